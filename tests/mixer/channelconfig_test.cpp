// The channel Config page in-process: gain or trim by the source's head amp, the controls of each
// strip kind, the delay's distance mirrors, the link question, the insert choice and its
// conflicts, the source and insert texts as the routing and the effects slots change, and the
// gallery pictures of the page.

#include "mixer/pages/channelconfig.h"

#include "mixer/pages/channelinputs.h"
#include "mixer/strips/stripnodes.h"
#include "model/console/cconfig.h"
#include "model/console/cfxunit.h"
#include "model/console/cheadamp.h"
#include "model/console/fxtable.h"

#include "tests/mixer/page_fixture.h"

namespace mixertest
{
namespace
{
using CC = ChannelConfig;
using ChannelInputs::getSourceText;

class ChannelConfigTest : public ChannelPageTest<ChannelConfig>
{
protected:
    Cparam& routing (int r) { return *trees.root->config->routingLeaves[static_cast<size_t> (r)]; }
    void typeInto (xTextbox& box, const juce::String& text)
    {
        box.setText (text, false);
        box.commit();
        pump();
    }

};
} // namespace

TEST_F (ChannelConfigTest, GainAndPhantomOnlyForAControllableHeadAmp)
{
    strip (0).config->source->setValue (1); // local input 1
    bind (0);
    EXPECT_TRUE (page.getFader (CC::gainFader).isVisible());
    EXPECT_FALSE (page.getFader (CC::trimFader).isVisible());
    EXPECT_TRUE (page.getButton (CC::phantomButton).isVisible());
    EXPECT_EQ (page.getFader (CC::gainFader).getParam(), trees.root->headamps[0]->gain);
    EXPECT_EQ (page.getButton (CC::phantomButton).leaf, trees.root->headamps[0]->phantom);

    // A USB or bus source has no head amp: trim.
    for (int source : { 39, 50 })
    {
        page.getSourceList().setSelectedItemIndex (source);
        ASSERT_TRUE (runPosted());
        pump();
        EXPECT_EQ (strip (0).config->source->getValue(), source);
        EXPECT_FALSE (page.getFader (CC::gainFader).isVisible()) << source;
        EXPECT_TRUE (page.getFader (CC::trimFader).isVisible()) << source;
        EXPECT_FALSE (page.getButton (CC::phantomButton).isVisible()) << source;
        EXPECT_EQ (page.getValueBox (CC::trimFader).getParam(), strip (0).preamp->trim);
    }
}

TEST_F (ChannelConfigTest, ControlsFollowTheStripKind)
{
    struct Case
    {
        int strip;
        bool link, source, polarity, lowCut, delay, insert;
    };
    const Case cases[] = {
        { 4, true, true, true, true, true, true },       // a channel
        { 33, true, true, true, false, false, false },   // an aux input
        { 50, true, false, false, false, false, true },  // a bus
        { 65, true, false, true, false, false, true },   // a matrix
        { 70, false, false, false, false, false, true }, // main LR
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE (c.strip);
        bind (c.strip);
        EXPECT_EQ (page.getButton (CC::linkButton).isVisible(), c.link);
        EXPECT_EQ (page.getSourceList().isVisible(), c.source);
        EXPECT_EQ (page.getButton (CC::polarityButton).isVisible(), c.polarity);
        EXPECT_EQ (page.getButton (CC::lowCutButton).isVisible(), c.lowCut);
        EXPECT_EQ (page.getFader (CC::lowCutFader).isVisible(), c.lowCut);
        EXPECT_EQ (page.getButton (CC::delayButton).isVisible(), c.delay);
        EXPECT_EQ (page.getMetreBox().isVisible(), c.delay);
        EXPECT_EQ (page.getInsertList().isVisible(), c.insert);
        EXPECT_EQ (page.getButton (CC::insertOnButton).isVisible(), c.insert);
        EXPECT_EQ (page.getInsertPreButton().isVisible(), c.insert);
        const bool input = page.getFader (CC::gainFader).isVisible() || page.getFader (CC::trimFader).isVisible();
        EXPECT_EQ (input, c.source);
    }
}

TEST_F (ChannelConfigTest, DistanceMirrorsShareTheDelayStep)
{
    bind (3);
    Cparam& time = *strip (3).delay->time;
    typeInto (page.getMetreBox(), "10.00");
    EXPECT_EQ (time.getValue(), trees.local->delayMt->getValue());
    EXPECT_EQ (trees.local->delayFt->getValue(), time.getValue());
    EXPECT_NEAR (trees.local->delayMt->getFloat(), 10.0f, 0.2f);
    EXPECT_TRUE (page.getFeetBox().getText().startsWith ("32.") || page.getFeetBox().getText().startsWith (" 32.")) << page.getFeetBox().getText();
    EXPECT_EQ (page.getFader (CC::delayFader).getValue(), time.getValue());

    // The delay time moved elsewhere: both mirrors follow.
    time.setValue (time.getValue() + 40);
    pump();
    EXPECT_EQ (trees.local->delayMt->getValue(), time.getValue());
    EXPECT_EQ (trees.local->delayFt->getValue(), time.getValue());

    // The mirrors' records of a copy come back after the time has changed again (a scene load
    // right after an edit): the newer time stays, and the mirrors follow it.
    time.setValue (time.getValue() + 40);
    const Cmessage edited = recordOf (&time);
    trees.capture.take();
    page.handleMessage (edited);
    const int loaded = time.getValue() - 25;
    time.setValue (loaded);
    pump();
    EXPECT_EQ (time.getValue(), loaded);
    EXPECT_EQ (trees.local->delayMt->getValue(), loaded);
    EXPECT_EQ (trees.local->delayFt->getValue(), loaded);
}

TEST_F (ChannelConfigTest, LinkingAsksWhileConfirmationIsOnUnlinkingNever)
{
    trees.root->prefs->confirm_general->setValue (1);
    Cparam& link = *strips::linkLeafOf (7);
    bind (7);
    dialogs.answer (1);
    page.getButton (CC::linkButton).triggerClick();
    ASSERT_TRUE (runPosted());
    pump();
    auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Do you want to LINK ");
    EXPECT_EQ (shown[0].message, "Channel 07 and Channel 08 ?");
    EXPECT_EQ (link.getValue(), 0);
    EXPECT_FALSE (page.getButton (CC::linkButton).getToggleState());

    dialogs.answer (0);
    page.getButton (CC::linkButton).triggerClick();
    ASSERT_TRUE (runPosted());
    pump();
    EXPECT_EQ (link.getValue(), 1);
    EXPECT_TRUE (page.getButton (CC::linkButton).getToggleState());
    dialogs.takeShown();
    page.getButton (CC::linkButton).triggerClick();
    ASSERT_TRUE (runPosted());
    pump();
    EXPECT_EQ (link.getValue(), 0);
    EXPECT_TRUE (dialogs.takeShown().empty());
}

TEST_F (ChannelConfigTest, AnInsertPointInUseAsksAndTheMapFreesTheOtherUser)
{
    Cparam& sel2 = *strip (2).insert->sel;
    Cparam& sel11 = *strip (11).insert->sel;
    sel2.setValue (5);
    sel11.setValue (1); // Fx1L
    bind (2);

    // Cancel: nothing written, the list shows channel 3's entry again.
    dialogs.answer (1);
    page.getInsertList().setSelectedItemIndex (1);
    ASSERT_TRUE (runPosted());
    pump();
    auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Insert position already in use!");
    EXPECT_EQ (shown[0].message, "Do you want to overwrite?");
    EXPECT_EQ (sel2.getValue(), 5);
    EXPECT_EQ (page.getInsertList().getSelectedItemIndex(), 5);

    // Ok: the page writes its own strip; the insert map takes the point from channel 12.
    dialogs.answer (0);
    page.getInsertList().setSelectedItemIndex (1);
    ASSERT_TRUE (runPosted());
    pump();
    EXPECT_EQ (dialogs.takeShown().size(), 1u);
    EXPECT_EQ (sel2.getValue(), 1);
    EXPECT_EQ (sel11.getValue(), 0);
    EXPECT_EQ (ChannelInputs::findInsertUser (2, 1), ChannelInputs::kNoUser);
    EXPECT_EQ (ChannelInputs::findInsertUser (5, 1), 2);

    // Main LR at Fx2L takes the pair: Fx2R counts as taken; a free entry does not ask.
    strip (70).insert->sel->setValue (3);
    EXPECT_FALSE (ChannelInputs::insertIsFree (2, 4));
    EXPECT_FALSE (ChannelInputs::insertIsFree (70, 2)); // the twin of Fx1L, which channel 3 uses
    dialogs.answer (1);
    page.getInsertList().setSelectedItemIndex (4);
    ASSERT_TRUE (runPosted());
    pump();
    EXPECT_EQ (dialogs.takeShown().size(), 1u);
    EXPECT_EQ (sel2.getValue(), 1);
    page.getInsertList().setSelectedItemIndex (8);
    ASSERT_TRUE (runPosted());
    pump();
    EXPECT_TRUE (dialogs.takeShown().empty());
    EXPECT_EQ (sel2.getValue(), 8);
}

TEST_F (ChannelConfigTest, SourceTextsFollowTheRouting)
{
    struct Case
    {
        int block, value, entry;
        const char* text;
    };
    const Case cases[] = {
        { 0, 0, 5, "05 : In05" },  { 0, 5, 5, "05 : A13" },   { 1, 11, 9, "09 : B09" },
        { 3, 17, 32, "32 : Crd16" }, { 2, 3, 20, "20 : In28" },
    };
    for (const Case& c : cases)
    {
        routing (c.block).setValue (c.value);
        EXPECT_EQ (getSourceText (0, c.entry), c.text) << c.entry;
    }
    // Aux inputs: routed ones name their device's input, the rest stay plain.
    routing (Cconfig::kAuxBlock).setValue (5); // AES50 A, four inputs
    EXPECT_EQ (getSourceText (0, 33), "A1 : A01");
    EXPECT_EQ (getSourceText (0, 36), "A4 : A04");
    EXPECT_EQ (getSourceText (0, 37), "Aux 5");
    routing (Cconfig::kAuxBlock).setValue (0);
    EXPECT_EQ (getSourceText (0, 33), "Aux 1");
    const std::pair<int, const char*> plain[] = { { 0, "OFF" }, { 39, "USB L" }, { 41, "Fx 1L" }, { 48, "Fx 4R" }, { 49, "Bus 01" }, { 64, "Bus 16" } };
    for (const auto& [entry, text] : plain)
        EXPECT_EQ (getSourceText (0, entry), text);

    // A routing change of the channel's block, or the routing switch, rewrites the texts.
    strip (4).config->source->setValue (5);
    routing (0).setValue (0);
    bind (4);
    EXPECT_EQ (page.getSourceList().getItemText (5), "05 : In05");
    routing (0).setValue (5);
    pump();
    EXPECT_EQ (page.getSourceList().getItemText (5), "05 : A13");
    routing (Cconfig::kPlayBlock).setValue (10);
    trees.root->config->routswitch->setValue (1);
    pump();
    EXPECT_EQ (page.getSourceList().getItemText (5), "05 : B05");
}

TEST_F (ChannelConfigTest, InsertTextsAndTheInsertedEffect)
{
    Cfxunit& unit1 = *trees.root->fxUnits[0];
    Cparam& left = *unit1.getSource()->getLeft();
    left.setValue (0);
    const std::string type = unit1.getTypeParam()->valueText();
    EXPECT_EQ (getSourceText (1, 1), juce::String ("Fx1L:") + type);
    left.setValue (3);
    EXPECT_EQ (getSourceText (1, 1), juce::String ("[Fx1L:") + type + "]");
    EXPECT_EQ (getSourceText (1, 0), "OFF");
    EXPECT_EQ (getSourceText (1, 16).substring (0, 5), "Fx8R:");
    trees.root->outputs[16]->src->setValue (0);
    EXPECT_EQ (getSourceText (1, 17), "Aux 1");
    trees.root->outputs[16]->src->setValue (4);
    EXPECT_EQ (getSourceText (1, 17), "[Aux 1]");

    // The inserted slot's type shows at once.
    Cfxunit& unit3 = *trees.root->fxUnits[2];
    strip (0).insert->sel->setValue (5); // Fx3L
    bind (0);
    EXPECT_EQ (page.getInsertSlot(), 2);
    EXPECT_EQ (page.getInsertType(), unit3.getEffectType());
    unit3.getTypeParam()->setValue ((unit3.getTypeParam()->getValue() + 3) % unit3.getTypeParam()->getNumSteps());
    pump();
    EXPECT_EQ (page.getInsertType(), unit3.getEffectType());
    EXPECT_TRUE (page.getInsertList().getItemText (5).startsWith ("Fx3L:" + juce::String (unit3.getTypeParam()->valueText())));

    // An aux output has no effects slot, OFF none at all.
    strip (0).insert->sel->setValue (17);
    pump();
    EXPECT_EQ (page.getInsertType(), -1);
    unit3.getTypeParam()->setValue (0);
    pump();
    strip (0).insert->sel->setValue (0);
    pump();
    EXPECT_EQ (page.getInsertSlot(), -1);
    EXPECT_EQ (page.getInsertType(), -1);
}

TEST_F (ChannelConfigTest, GalleryPictures)
{
    strip (0).config->source->setValue (1);
    strip (0).insert->sel->setValue (3);
    strip (0).insert->on->setValue (1);
    strip (0).preamp->hpon->setValue (1);
    trees.root->headamps[0]->phantom->setValue (1);
    strip (0).eq->on->setValue (1);
    bind (0);
    const juce::Image channel = paintImage (page);
    saveGalleryPicture (channel, "channel_config_channel");
    // The effect's picture stands in its place.
    EXPECT_LT (pixels (channel, { 538, 180, 240, 67 }, 0xff111111, 2), 240 * 67 / 2);

    bind (50);
    saveGalleryPicture (paintImage (page), "channel_config_bus");
}
} // namespace mixertest
