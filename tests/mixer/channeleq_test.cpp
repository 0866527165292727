// The channel EQ page in-process: band selection and its clamping, the crossover columns of
// matrices and mains, the band on buttons that park a gain, RESET, the analyser source and the
// shared analyser meter set, and the gallery pictures of the page.

#include "mixer/pages/channeleq.h"

#include "link/metersets.h"
#include "mixer/channelsection.h"
#include "mixer/strips/stripnodes.h"
#include "model/files/textformat.h"
#include "resources/resources.h"

#include "tests/mixer/page_fixture.h"

namespace mixertest
{
namespace
{
// Records the leaves the page sends to the console at once.
struct SendingOwner : RecordingOwner
{
    void sendNow (Cnode& leaf) override
    {
        auto& param = static_cast<Cparam&> (leaf);
        sent.push_back (std::string (leaf.getPath()) + " " + param.valueText());
    }
    std::vector<std::string> sent;
};

class ChannelEqTest : public ChannelPageTest<ChannelEq, SendingOwner>
{
protected:
    // The strip selected and shown, as the channel section binds it.
    void bind (int s)
    {
        stat.selidx->setValue (s);
        page.setChannel (s);
        pump();
    }
    Cpeqband& band (int s, int b) { return *strip (s).eq->bands[static_cast<size_t> (b)]; }
    Cparam& eqband() { return *trees.local->chan->eqband; }
    float parked (int b) { return trees.local->chan->cheqgain[static_cast<size_t> (b)]->getFloat(); }

    Cstate& stat = *trees.root->stat;
    Crtaprefs& rta = *trees.root->prefs->rta;
};
} // namespace

TEST_F (ChannelEqTest, BandsAndControlsFollowTheStripKind)
{
    struct Case
    {
        int strip, bands;
        bool lowCut;
        int handles;
        const char* secondText;
    };
    // A channel, an aux input, a bus, a matrix and a main.
    for (const Case& c : { Case { 3, 4, true, 5, "LoMid" }, Case { 33, 4, false, 4, "LoMid" }, Case { 50, 6, false, 6, "Low2" },
                           Case { 65, 6, false, 6, "Low2" }, Case { 70, 6, false, 6, "Low2" } })
    {
        SCOPED_TRACE (c.strip);
        bind (c.strip);
        EXPECT_EQ (page.getBandCount(), c.bands);
        EXPECT_EQ (page.getLowCutButton().isVisible(), c.lowCut);
        EXPECT_EQ (page.getLowCutBox().isVisible(), c.lowCut);
        EXPECT_EQ (page.getCurve().getBandCount(), c.handles);
        EXPECT_EQ (page.getSelectButton (1).getButtonText(), c.secondText);
        EXPECT_EQ (page.getCurve().bandColours[4], juce::Colour (c.lowCut ? ChannelEq::kLowCutHandleColour : kBandColours[4]));
        for (int i = 0; i < 6; ++i)
        {
            EXPECT_EQ (page.getSelectButton (i).isVisible(), i < c.bands) << i;
            EXPECT_EQ (page.getGainBox (i).isVisible(), i < c.bands) << i;
            EXPECT_EQ (page.getModeBox (i).isVisible(), i < c.bands) << i;
        }
        // The Mode boxes hold as many types as the leaf: 14 only on bands 1 and 6 of matrices and mains.
        EXPECT_EQ (page.getModeBox (0).getNumItems(), c.strip >= 64 ? 14 : 6);
        EXPECT_EQ (page.getModeBox (2).getNumItems(), 6);
        EXPECT_EQ (page.getGainBox (0).getParam(), band (c.strip, 0).g);
    }
    // A bus never gets crossover columns: its bands 1 and 6 have only six types.
    bind (50);
    band (50, 0).type->setValue (5);
    pump();
    EXPECT_FALSE (page.hasCrossover (0));
    EXPECT_TRUE (page.getGainBox (1).isVisible());
}

TEST_F (ChannelEqTest, SelectedBandIsClampedToTheStripsBands)
{
    bind (4);
    // Band 5 or 6 (the curve's low-cut handle, or the tree) on a 4-band strip selects band 4.
    for (int chosen : { 4, 5 })
    {
        eqband().setValue (chosen);
        pump();
        EXPECT_EQ (page.getSelectedBand(), 3);
        EXPECT_EQ (eqband().getValue(), 3);
        EXPECT_TRUE (page.getSelectButton (3).getToggleState());
        EXPECT_EQ (page.getFader (0).getParam(), band (4, 3).g);
        EXPECT_EQ (page.getFader (1).getParam(), band (4, 3).f);
        EXPECT_EQ (page.getFader (2).getParam(), band (4, 3).q);
        EXPECT_EQ (page.getFader (0).findColour (juce::Slider::rotarySliderFillColourId), juce::Colour (kBandColours[3]));
    }
    // A select button writes the band; the boxes of the selected band turn blue.
    page.getSelectButton (1).triggerClick();
    ASSERT_TRUE (runPosted());
    pump();
    EXPECT_EQ (page.getSelectedBand(), 1);
    EXPECT_EQ (page.getFreqBox (1).findColour (juce::TextEditor::textColourId), juce::Colour (0xff63a9ff));
    EXPECT_EQ (page.getFreqBox (3).findColour (juce::TextEditor::textColourId), juce::Colour (0xffededed));

    // A 6-band strip with band 5 or 6 selected, then a 4-band strip: band 1.
    bind (52);
    eqband().setValue (5);
    pump();
    EXPECT_EQ (page.getSelectedBand(), 5);
    bind (6);
    EXPECT_EQ (page.getSelectedBand(), 0);
    EXPECT_EQ (eqband().getValue(), 0);
}

TEST_F (ChannelEqTest, MatrixCrossoverTakesTheSecondColumnAndBackToPeqRebinds)
{
    const int matrix = 64;
    bind (matrix);
    eqband().setValue (1);
    pump();
    ASSERT_EQ (page.getSelectedBand(), 1);

    band (matrix, 0).type->setValue (13); // "LR24"
    pump();
    EXPECT_TRUE (page.hasCrossover (0));
    for (juce::Component* c : { static_cast<juce::Component*> (&page.getGainBox (1)), static_cast<juce::Component*> (&page.getFreqBox (1)),
                                static_cast<juce::Component*> (&page.getQualBox (1)), static_cast<juce::Component*> (&page.getModeBox (1)),
                                static_cast<juce::Component*> (&page.getBandOnButton (1)) })
        EXPECT_FALSE (c->isVisible()) << c->getName();
    EXPECT_EQ (page.getFreqBox (1).getParam(), band (matrix, 0).f);
    EXPECT_EQ (page.getSelectedBand(), 0);
    EXPECT_EQ (page.getModeBox (0).getText(), "LR24");

    // Band 6 crossing over moves a selected band 5 to band 6.
    eqband().setValue (4);
    pump();
    band (matrix, 5).type->setValue (9);
    pump();
    EXPECT_TRUE (page.hasCrossover (5));
    EXPECT_FALSE (page.getGainBox (4).isVisible());
    EXPECT_EQ (page.getSelectedBand(), 5);

    band (matrix, 0).type->setValue (2); // "PEQ"
    pump();
    EXPECT_FALSE (page.hasCrossover (0));
    EXPECT_TRUE (page.getGainBox (1).isVisible());
    EXPECT_TRUE (page.getModeBox (1).isVisible());
    EXPECT_EQ (page.getGainBox (1).getParam(), band (matrix, 1).g);
    EXPECT_EQ (page.getFreqBox (1).getParam(), band (matrix, 1).f);
}

TEST_F (ChannelEqTest, BandOnParksTheGainWhileTheSameStripStaysSelected)
{
    for (int b = 0; b < 4; ++b)
    {
        band (2, b).type->setValue (2); // "PEQ"
        band (2, b).g->setFloat (0.0);
    }
    bind (2);
    Cparam& gain = *band (2, 1).g;
    iButton& on = page.getBandOnButton (1);
    ASSERT_TRUE (on.isVisible());
    ASSERT_TRUE (on.getToggleState());

    // At 0 dB nothing visible happens.
    on.triggerClick();
    ASSERT_TRUE (runPosted());
    pump();
    EXPECT_EQ (gain.getValue(), 60);
    EXPECT_TRUE (on.getToggleState());

    // At +3 dB: parks +3 dB, flat, off; a second click restores it.
    gain.setFloat (3.0);
    pump();
    on.triggerClick();
    ASSERT_TRUE (runPosted());
    pump();
    EXPECT_FLOAT_EQ (parked (1), 3.0f);
    EXPECT_EQ (gain.getValue(), 60);
    EXPECT_FALSE (on.getToggleState());
    on.triggerClick();
    ASSERT_TRUE (runPosted());
    pump();
    EXPECT_FLOAT_EQ (gain.getFloat(), 3.0f);
    EXPECT_FLOAT_EQ (parked (1), 0.0f);
    EXPECT_TRUE (on.getToggleState());

    // Parked again; a rename of the selected channel re-posts selidx: the parked gain stays.
    on.triggerClick();
    ASSERT_TRUE (runPosted());
    pump();
    ASSERT_FALSE (on.getToggleState());
    page.addToDesktop (0);
    page.setVisible (true);
    ASSERT_TRUE (page.isShowing());
    strips::config (2)->name->setText ("Vox");
    stat.selidx->notify();
    pump();
    EXPECT_FLOAT_EQ (parked (1), 3.0f);
    EXPECT_FALSE (page.getBandOnButton (1).getToggleState());

    page.removeFromDesktop();

    // Another strip drops every parked gain; the flattened band stays flat.
    bind (5);
    EXPECT_FLOAT_EQ (parked (1), 0.0f);
    EXPECT_TRUE (page.getBandOnButton (1).getToggleState());
    bind (2);
    EXPECT_EQ (gain.getValue(), 60);
    page.getBandOnButton (1).triggerClick();
    ASSERT_TRUE (runPosted());
    pump();
    EXPECT_EQ (gain.getValue(), 60);

    // Cut filters have no band on button.
    band (2, 3).type->setValue (5); // "HCut"
    pump();
    EXPECT_FALSE (page.getBandOnButton (3).isVisible());
}

TEST_F (ChannelEqTest, ResetAsksAndLoadsTheDefaultBands)
{
    bind (1);
    band (1, 3).type->setValue (2);
    band (1, 3).f->setValue (20);
    trees.capture.take();

    // Cancel changes nothing.
    dialogs.answer (1);
    page.getResetButton().triggerClick();
    ASSERT_TRUE (runPosted());
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Reset all bands and ");
    EXPECT_EQ (shown[0].message, "lose current settings?");
    EXPECT_EQ (shown[0].buttons, (std::vector<std::string> { "Ok", "Cancel" }));
    EXPECT_TRUE (trees.capture.take().empty());
    EXPECT_EQ (band (1, 3).type->valueText(), "PEQ");

    dialogs.answer (0);
    page.getResetButton().triggerClick();
    ASSERT_TRUE (runPosted());
    pump();
    EXPECT_EQ (band (1, 3).type->valueText(), "HShv");
    EXPECT_NEAR (band (1, 3).f->getFloat(), 10000.0f, 300.0f);
    EXPECT_EQ (page.getModeBox (3).getText(), "HShv");

    // A bus takes the six-band text.
    bind (49);
    band (49, 0).type->setValue (2);
    dialogs.answer (0);
    page.getResetButton().triggerClick();
    ASSERT_TRUE (runPosted());
    pump();
    EXPECT_EQ (band (49, 0).type->valueText(), "LShv");
    EXPECT_NEAR (band (49, 0).f->getFloat(), 80.0f, 2.0f);
    EXPECT_EQ (band (49, 5).type->valueText(), "HShv");
}

TEST_F (ChannelEqTest, OverlayPointsTheAnalyserAtTheChannelAndSharesItsMeterSet)
{
    stat.rtaeqpre->setValue (0);
    rta.rtaoneq->setValue (1);
    bind (4);
    EXPECT_TRUE (page.getOverlay().isVisible());
    ASSERT_FALSE (owner.sent.empty());
    EXPECT_EQ (owner.sent.back(), "/-action/setrtasrc 102");
    EXPECT_EQ (stat.rtasource->getValue(), 102);
    EXPECT_TRUE (page.getAnalyserUse().isHeld());

    // Sent every time, changed or not.
    const size_t before = owner.sent.size();
    page.setRtaSource();
    EXPECT_EQ (owner.sent.size(), before + 1);

    // With the monitor option and a solo: the monitor, after the EQ.
    rta.options->setValue (32);
    stat.solo->setValue (1);
    pump();
    EXPECT_EQ (owner.sent.back(), "/-action/setrtasrc 170");
    // "Pre": before the EQ.
    stat.rtaeqpre->setValue (1);
    pump();
    EXPECT_EQ (owner.sent.back(), "/-action/setrtasrc 72");
    EXPECT_TRUE (page.getPreButton().getToggleState());

    // Set 15 reaches the overlay.
    MeterSet spectrum (15);
    for (int i = 0; i < 100; ++i)
        spectrum.setWord (i, static_cast<int16_t> (-256 * (i % 30)));
    page.handleMessage (spectrum.record);
    EXPECT_EQ (page.rtaData()[29], -256 * 29);

    // Off while another display (the analyser window) holds the set: the page lets go, the set
    // stays held by the other one.
    MeterSetUse window (metersets::kAnalyserSet);
    window.hold();
    EXPECT_EQ (metersets::holders (metersets::kAnalyserSet), 2);
    rta.rtaoneq->setValue (0);
    pump();
    EXPECT_FALSE (page.getOverlay().isVisible());
    EXPECT_FALSE (page.getAnalyserUse().isHeld());
    EXPECT_EQ (metersets::holders (metersets::kAnalyserSet), 1);
    window.release();
    EXPECT_EQ (metersets::holders (metersets::kAnalyserSet), 0);
}

TEST_F (ChannelEqTest, AnalyserSetReachesThePageOnlyOnTheEqTab)
{
    ChannelSection section (owner);
    section.setSize (ChannelSection::kWidth, ChannelSection::kHeight);
    ASSERT_TRUE (runPosted());
    // Each tab change the section handles brings the width button to the front.
    int fronts = owner.widthButtonFronts;
    const auto tabChangeHandled = [&] {
        const bool handled = runUntil ([&] { return owner.widthButtonFronts > fronts; });
        fronts = owner.widthButtonFronts;
        return handled;
    };
    ChannelEq& eq = section.getEqPage();
    MeterSet spectrum (15);
    for (int i = 0; i < 100; ++i)
        spectrum.setWord (i, -1000);

    section.getTabBar().setCurrentTabIndex (ChannelRecordTargets::gateTab, true);
    ASSERT_TRUE (tabChangeHandled());
    section.handleMessage (spectrum.record);
    EXPECT_EQ (eq.rtaData()[0], static_cast<int16_t> (0x8000));
    // The selection reaches the page on every tab; it stays behind the current one.
    stat.selidx->setValue (3);
    section.handleMessage (stat.selidx->changeRecord (false));
    EXPECT_FALSE (eq.isVisible());
    EXPECT_TRUE (section.getGatePage().isVisible());

    section.getTabBar().setCurrentTabIndex (ChannelRecordTargets::eqTab, true);
    ASSERT_TRUE (tabChangeHandled());
    section.handleMessage (spectrum.record);
    EXPECT_EQ (eq.rtaData()[0], -1000);
}

TEST_F (ChannelEqTest, GalleryPictures)
{
    // A channel with a boosted mid, its low cut on and the analyser behind the curve.
    for (int strip : { 0, 64 })
    {
        const ResourceData text = resourceById (strip < 48 ? Resource::EqDefault4Band : Resource::EqDefault6Band);
        loadText (*strips::channel (strip), text.data, text.size);
    }
    rta.rtaoneq->setValue (1);
    rta.visibility->setValue (6);
    bind (0);
    strips::channel (0)->preamp->hpon->setValue (1);
    band (0, 2).g->setFloat (6.0);
    band (0, 1).g->setFloat (-4.5);
    eqband().setValue (2);
    pump();
    MeterSet spectrum (15);
    for (int i = 0; i < 100; ++i)
        spectrum.setWord (i, static_cast<int16_t> (-256 * (22 + (i * 7) % 25 + i / 4)));
    page.handleMessage (spectrum.record);
    const juce::Image channel = paintImage (page);
    saveGalleryPicture (channel, "channel_eq_channel");
    // The band colour bars left of the columns and the black curve area.
    for (int i = 0; i < 4; ++i)
        EXPECT_GT (pixels (channel, { 216 + 82 * i, 200, 2, 90 }, kBandColours[i]), 100) << i;
    EXPECT_EQ (pixels (channel, { 216 + 82 * 4, 200, 2, 90 }, kBandColours[4]), 0);

    // A matrix with a crossover on band 1.
    rta.rtaoneq->setValue (0);
    bind (64);
    band (64, 0).type->setValue (13);
    band (64, 3).g->setFloat (-6.0);
    pump();
    const juce::Image matrix = paintImage (page);
    saveGalleryPicture (matrix, "channel_eq_matrix_crossover");
    EXPECT_GT (pixels (matrix, { 216 + 82 * 5, 200, 2, 90 }, kBandColours[5]), 100);
}
} // namespace mixertest
