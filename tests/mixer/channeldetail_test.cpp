// The channel detail page in-process: the panels by strip kind and their shifts with the insert
// and dynamics positions, the input, main, send and group controls, the re-bindings that routing
// and link changes cause, the meters, and the gallery pictures of the page.

#include "mixer/pages/channeldetail.h"

#include "mixer/strips/stripnodes.h"
#include "model/console/cconfig.h"
#include "model/console/cfxunit.h"
#include "model/console/cheadamp.h"
#include "widgets/selectors/namepopup.h"

#include "tests/mixer/page_fixture.h"

namespace mixertest
{
namespace
{
using CD = ChannelDetail;

class ChannelDetailTest : public ChannelPageTest<ChannelDetail>
{
protected:
    Cchsend& send (int s, int n) { return *strip (s).mix->sends[static_cast<size_t> (n)]; }
};
} // namespace

TEST_F (ChannelDetailTest, PanelsMoveWithTheInsertAndDynamicsPositions)
{
    struct Case
    {
        int insertPos, dynPos;
        int insertX, eqX, dynX, thresholdX, eqGraphX;
    };
    const Case cases[] = {
        { 0, 1, 320, 381, 500, 481, 355 },       // insert PRE, dynamics POST
        { 1, 1, 558, 354, 473, 444, 328 },       // insert POST
        { 0, 0, 320, 500, 381, 362, 474 },       // dynamics PRE: the dynamics panel first
        { 1, 0, 558, 473, 354, 325, 447 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.insertPos << c.dynPos);
        strip (4).insert->pos->setValue (c.insertPos);
        strip (4).dyn->pos->setValue (c.dynPos);
        bind (4);
        EXPECT_EQ (page.getImageButton (CD::insertButton).getX(), c.insertX);
        EXPECT_EQ (page.getEqButton().getX(), c.eqX);
        EXPECT_EQ (page.getDynButton().getX(), c.dynX);
        EXPECT_EQ (page.getDynThreshold().getX(), c.thresholdX);
        EXPECT_EQ (page.getEqGraph().getX(), c.eqGraphX);
    }
    // The positions follow their records.
    strip (4).insert->pos->setValue (0);
    pump();
    EXPECT_EQ (page.getInsertPosition(), 0);
    EXPECT_EQ (page.getImageButton (CD::insertButton).getX(), 320);
}

TEST_F (ChannelDetailTest, ControlsFollowTheStripKind)
{
    // Aux input 35: no gate, dynamics, insert or position buttons; trim.
    bind (34);
    EXPECT_FALSE (page.getGateButton().isVisible());
    EXPECT_FALSE (page.getDynButton().isVisible());
    EXPECT_FALSE (page.getInsertSelector().isVisible());
    EXPECT_FALSE (page.getInsertPositionButton().isVisible());
    EXPECT_FALSE (page.getDynPositionButton().isVisible());
    EXPECT_TRUE (page.getEqButton().isVisible());
    EXPECT_EQ (page.getEqButton().getX(), 381);
    EXPECT_TRUE (page.getImageButton (CD::polarityButton).isVisible());
    EXPECT_TRUE (page.getImageButton (CD::linkButton).isVisible());

    // Effects return 2 of unit 1 while its right side is an insert: no main assignment or pan;
    // back on a bus they show at the next binding.
    Cparam& right = *trees.root->fxUnits[0]->getSource()->getRight();
    right.setValue (0);
    bind (41);
    EXPECT_FALSE (page.getImageButton (CD::mainStereoButton).isVisible());
    EXPECT_FALSE (page.getImageButton (CD::monoButton).isVisible());
    EXPECT_FALSE (page.getPanFader().isVisible());
    right.setValue (2);
    bind (41);
    EXPECT_TRUE (page.getImageButton (CD::mainStereoButton).isVisible());
    EXPECT_TRUE (page.getPanFader().isVisible());

    // Matrix 67: no sends, pan, DCA or mute buttons.
    bind (66);
    EXPECT_FALSE (page.getPanFader().isVisible());
    EXPECT_FALSE (page.getDcaButton (0).isVisible());
    EXPECT_FALSE (page.getMuteGroupButton (0).isVisible());
    for (int n = 0; n < 16; ++n)
        EXPECT_FALSE (page.getSendFader (n).isVisible()) << n;
    EXPECT_TRUE (page.getImageButton (CD::polarityButton).isVisible());

    // Main M/C: no link; six matrix sends. Main LR has a pan.
    bind (71);
    EXPECT_FALSE (page.getImageButton (CD::linkButton).isVisible());
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ (page.getSendFader (n).isVisible(), n < 6) << n;
    EXPECT_FALSE (page.getPanFader().isVisible());
    bind (70);
    EXPECT_TRUE (page.getPanFader().isVisible());

    // A channel shows automix only on channels 1-8.
    bind (3);
    EXPECT_TRUE (page.getAutomixButton (0).isVisible());
    EXPECT_TRUE (page.getGateGraph().isVisible());
    bind (12);
    EXPECT_FALSE (page.getAutomixButton (0).isVisible());
}

TEST_F (ChannelDetailTest, SendsShowAsFadersButtonsOrPairPans)
{
    // "GRP" on send 3: sends 3 and 4 (one pair) show on buttons.
    send (5, 2).type->setValue (5);
    // Buses 1 and 2 linked: send 2's fader goes, the pair's pan shows.
    strips::linkLeafOf (48)->setValue (1);
    send (5, 5).on->setValue (0);
    send (5, 6).on->setValue (1);
    strips::config (54)->color->setValue (3);
    bind (5);
    for (int n : { 2, 3 })
    {
        EXPECT_FALSE (page.getSendFader (n).isVisible()) << n;
        EXPECT_TRUE (page.getSendButton (n).isVisible()) << n;
        EXPECT_EQ (page.getSendButton (n).getX(), 749);
    }
    EXPECT_FALSE (page.getSendFader (1).isVisible());
    EXPECT_FALSE (page.getSendButton (1).isVisible());
    EXPECT_TRUE (page.getSendPanFader (0).isVisible());
    EXPECT_EQ (page.getSendPanFader (0).getBounds(), juce::Rectangle<int> (715, 44, 92, 14));
    EXPECT_EQ (page.getSendPanFader (0).getParam(), send (5, 0).pan);
    // A send off is grey; on, it takes its bus's colour.
    EXPECT_EQ (page.getSendFader (5).findColour (juce::Slider::rotarySliderFillColourId), juce::Colour (0xff808080));
    EXPECT_EQ (page.getSendFader (6).findColour (juce::Slider::rotarySliderFillColourId), juce::Colour (kScribbleColours[3]));
    send (5, 5).on->setValue (1);
    pump();
    EXPECT_NE (page.getSendFader (5).findColour (juce::Slider::rotarySliderFillColourId), juce::Colour (0xff808080));

    // The pair unlinked: the page follows at once.
    strips::linkLeafOf (48)->setValue (0);
    pump();
    EXPECT_TRUE (page.getSendFader (1).isVisible());
    EXPECT_FALSE (page.getSendPanFader (0).isVisible());

    // A bus after a channel with buses 15 and 16 linked: only matrix pairs can show.
    strips::linkLeafOf (62)->setValue (1);
    bind (5);
    EXPECT_TRUE (page.getSendPanFader (7).isVisible());
    bind (50);
    EXPECT_FALSE (page.getSendPanFader (7).isVisible());
}

TEST_F (ChannelDetailTest, GroupAndAutomixButtons)
{
    // DCA colours: 0 black with grey text, 9 black with red text, 8 grey with black text.
    const std::tuple<int, juce::uint32, juce::uint32> colours[] = {
        { 0, 0xff000000, 0xff808080 }, { 9, 0xff000000, kScribbleColours[1] }, { 8, 0xff808080, 0xff000000 }, { 2, kScribbleColours[2], 0xff000000 }
    };
    for (const auto& [colour, on, text] : colours)
    {
        strips::config (72)->color->setValue (colour);
        bind (2);
        EXPECT_EQ (page.getDcaButton (0).findColour (juce::TextButton::buttonOnColourId), juce::Colour (on)) << colour;
        EXPECT_EQ (page.getDcaButton (0).findColour (juce::TextButton::textColourOnId), juce::Colour (text)) << colour;
    }

    page.getDcaButton (2).triggerClick();
    page.getMuteGroupButton (4).triggerClick();
    ASSERT_TRUE (runPosted());
    pump();
    EXPECT_EQ (strip (2).grp->dca->getValue() & 4, 4);
    EXPECT_EQ (strip (2).grp->mute->getValue() & 16, 16);
    EXPECT_TRUE (page.getDcaButton (2).getToggleState());
    EXPECT_TRUE (page.getMuteGroupButton (4).getToggleState());

    // "X" while the group is X clears it; "Y" then sets Y.
    strip (2).automix->group->setValue (1);
    pump();
    EXPECT_TRUE (page.getAutomixButton (0).getToggleState());
    page.getAutomixButton (0).triggerClick();
    ASSERT_TRUE (runPosted());
    pump();
    EXPECT_EQ (strip (2).automix->group->getValue(), 0);
    page.getAutomixButton (1).triggerClick();
    ASSERT_TRUE (runPosted());
    pump();
    EXPECT_EQ (strip (2).automix->group->getValue(), 2);
    EXPECT_TRUE (page.getAutomixButton (1).getToggleState());
    EXPECT_FALSE (page.getAutomixButton (0).getToggleState());
}

TEST_F (ChannelDetailTest, InputFollowsTheRoutingOfItsSource)
{
    // Channel 10 fed from input 1: the block of its source, not of its own strip, decides.
    Cconfig& config = *trees.root->config;
    strip (9).config->source->setValue (1);
    config.routingLeaves[0]->setValue (0);
    bind (9);
    ASSERT_TRUE (page.getInputFader (CD::gainFader).isVisible());
    EXPECT_EQ (page.getInputFader (CD::gainFader).getParam(), trees.root->headamps[0]->gain);
    config.routingLeaves[0]->setValue (1);
    pump();
    EXPECT_EQ (page.getInputFader (CD::gainFader).getParam(), trees.root->headamps[8]->gain);
    EXPECT_EQ (page.getImageButton (CD::phantomButton).leaf, trees.root->headamps[8]->phantom);
    // The routing switch moves to the play set.
    config.routingLeaves[Cconfig::kPlayBlock]->setValue (2);
    config.routswitch->setValue (1);
    pump();
    EXPECT_EQ (page.getInputFader (CD::gainFader).getParam(), trees.root->headamps[16]->gain);
    // A USB source: trim.
    strip (9).config->source->setValue (39);
    pump();
    EXPECT_FALSE (page.getInputFader (CD::gainFader).isVisible());
    EXPECT_TRUE (page.getInputFader (CD::trimFader).isVisible());
}

TEST_F (ChannelDetailTest, DynamicsTextGraphsAndMeters)
{
    strip (6).dyn->mode->setValue (1);
    bind (6);
    EXPECT_EQ (page.getDynButton().getButtonText(), "Exp");
    strip (6).dyn->mode->setValue (0);
    pump();
    EXPECT_EQ (page.getDynButton().getButtonText(), "Comp");

    // A band gain redraws the EQ graph at once; also band 5 of a bus.
    const double before = page.getEqGraph().responseAt (1000.0f);
    strip (6).eq->bands[2]->type->setValue (2);
    strip (6).eq->bands[2]->f->setFloat (1000.0);
    strip (6).eq->bands[2]->g->setFloat (9.0);
    pump();
    EXPECT_GT (page.getEqGraph().responseAt (1000.0f), before + 1.0);
    bind (52);
    strip (52).eq->bands[4]->type->setValue (2);
    strip (52).eq->bands[4]->f->setFloat (2000.0);
    strip (52).eq->bands[4]->g->setFloat (-9.0);
    pump();
    EXPECT_LT (page.getEqGraph().responseAt (2000.0f), -1.0);

    // Meter set 6: In, gate, dynamics and Out; binding another strip drops them.
    ConnectedScope connected (true);
    bind (6);
    gMeter* const meters[] = { &page.getInOutField().getInMeter(), &page.getGateMeter(), &page.getDynMeter(), &page.getInOutField().getOutMeter() };
    float bottom[4];
    for (int v = 0; v < 4; ++v)
        bottom[v] = meters[v]->getHeld (0);
    MeterSet levels (6);
    for (int v = 0; v < 4; ++v)
        levels.setFloat (v, 0.5f);
    page.handleMessage (levels.record);
    for (int v = 0; v < 4; ++v)
        EXPECT_GT (meters[v]->getHeld (0), bottom[v]) << v;
    bind (7);
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ (meters[v]->getHeld (0), bottom[v]) << v;
}

TEST_F (ChannelDetailTest, InsertChoiceAndLinkQuestion)
{
    strip (11).insert->sel->setValue (2);
    strip (3).insert->sel->setValue (0);
    bind (3);
    dialogs.answer (1);
    page.getInsertSelector().setSelectedItemIndex (2);
    ASSERT_TRUE (runPosted());
    pump();
    EXPECT_EQ (dialogs.takeBoxTitles(), std::vector<std::string> { "Insert position already in use!" });
    EXPECT_EQ (strip (3).insert->sel->getValue(), 0);
    EXPECT_EQ (page.getInsertSelector().getSelectedItemIndex(), 0);

    trees.root->prefs->confirm_general->setValue (1);
    bind (7);
    dialogs.answer (1);
    page.getImageButton (CD::linkButton).triggerClick();
    ASSERT_TRUE (runPosted());
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].message, "Channel 07 and Channel 08 ?");
    EXPECT_EQ (strips::linkLeafOf (7)->getValue(), 0);
    EXPECT_FALSE (page.getImageButton (CD::linkButton).getToggleState());
}

TEST_F (ChannelDetailTest, GalleryPictures)
{
    strip (0).config->source->setValue (1);
    strip (0).gate->on->setValue (1);
    strip (0).dyn->on->setValue (1);
    strip (0).eq->on->setValue (1);
    strip (0).grp->dca->setValue (5);
    for (int n = 0; n < 16; ++n)
        send (0, n).on->setValue (n % 3 != 0);
    bind (0);
    saveGalleryPicture (paintImage (page), "channel_detail_channel");
    strip (0).insert->pos->setValue (1);
    strip (0).dyn->pos->setValue (0);
    pump();
    const juce::Image shifted = paintImage (page);
    saveGalleryPicture (shifted, "channel_detail_channel_insert_post_dyn_pre");
    // The narrow insert panel stands after the processing panels.
    EXPECT_GT (pixels (shifted, { 560, 60, 20, 100 }, 0xff111111, 2), 1500);
    bind (48);
    saveGalleryPicture (paintImage (page), "channel_detail_bus");
}
} // namespace mixertest
