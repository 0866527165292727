// The mixer strip: the gain of a head-amp or the trim, phantom power, the send bars and their
// pairs, the matrix sends of buses and mains, the processing indicators and their clicks.

#include "mixer/channelsection.h"
#include "mixer/strips/mixerstrip.h"

#include "tests/mixer/mixer_fixture.h"

namespace mixertest
{
namespace
{
class MixerStripTest : public ::testing::Test
{
protected:
    std::unique_ptr<MixerStrip> makeStrip (int x)
    {
        auto strip = std::make_unique<MixerStrip> (owner, x);
        strip->setBounds (0, 0, MixerStrip::kWidth, MixerStrip::kHeight);
        strip->refresh();
        return strip;
    }

    Trees trees;
    RecordingOwner owner;
    Croot& root = *trees.root;
};
} // namespace

TEST_F (MixerStripTest, GainOfTheHeadAmpOrTheTrimAndPhantomPower)
{
    Cchannel& ch = *root.strips[0];
    root.headamps[0]->updateGainModel(); // as loading the console state does
    ch.config->source->setValue (1);     // local input 1: head-amp 0
    auto strip = makeStrip (0);
    EXPECT_EQ (strip->getGainBar()->getParam(), root.headamps[0]->gain);
    EXPECT_EQ (strip->getValueBox()->getParam(), root.headamps[0]->gain);
    EXPECT_EQ (strip->getGainBar()->findColour (juce::Slider::rotarySliderFillColourId), juce::Colour (MixerStrip::kHeadampGain));
    EXPECT_EQ (strip->getPhantomButton()->leaf, root.headamps[0]->phantom);
    EXPECT_TRUE (strip->getPhantomButton()->isEnabled());

    // No source: the trim in blue, phantom power disabled.
    ch.config->source->setValue (0);
    strip->handleMessage (recordOf (ch.config->source));
    EXPECT_EQ (strip->getGainBar()->getParam(), ch.preamp->trim);
    EXPECT_EQ (strip->getGainBar()->findColour (juce::Slider::rotarySliderFillColourId), juce::Colour (MixerStrip::kTrimGain));
    EXPECT_EQ (strip->getPhantomButton()->leaf, nullptr);
    EXPECT_FALSE (strip->getPhantomButton()->isEnabled());

    // The gain bar follows its leaf's records.
    ch.preamp->trim->setValue (40);
    strip->handleMessage (recordOf (ch.preamp->trim));
    EXPECT_EQ (static_cast<int> (strip->getGainBar()->getValue()), 40);
    EXPECT_EQ (strip->getValueBox()->getText(), strip->getValueBox()->valueText());
}

TEST_F (MixerStripTest, SendBarsTheirColoursPairsAndGroups)
{
    Cchannel& ch = *root.strips[4];
    root.strips[48]->config->color->setValue (2); // bus 1 green
    root.strips[49]->config->color->setValue (5); // bus 2
    ch.mix->sends[4]->on->setValue (0);            // send 05 off
    ch.mix->sends[0]->on->setValue (1);
    auto strip = makeStrip (4);
    EXPECT_EQ (strip->getSendBar (0)->getParam(), ch.mix->sends[0]->level);
    EXPECT_EQ (strip->getSendBarColour (0), juce::Colour (0xff63ff67));
    EXPECT_EQ (strip->getSendBarColour (4), juce::Colour (MixerStrip::kSendOff));

    // "GRP" on the pair 01/02: both bars give way to "On" buttons in the bus colours.
    ch.mix->sends[0]->type->setValue (5);
    strip->handleMessage (recordOf (ch.mix->sends[0]->type));
    for (int k : { 0, 1 })
    {
        EXPECT_FALSE (strip->getSendBar (k)->isVisible()) << k;
        EXPECT_TRUE (strip->getSendButton (k)->isVisible()) << k;
    }
    EXPECT_EQ (strip->getSendButton (1)->findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xfffb33f4));
    EXPECT_EQ (strip->getSendButton (0)->getParam(), ch.mix->sends[0]->on);

    // Buses 3/4 linked: a pan bar bound to the pair's pan stands in place of send 04's bar.
    root.config->linkLeaves[50]->setValue (1);
    strip->handleMessage (recordOf (root.config->linkLeaves[50]));
    EXPECT_FALSE (strip->getSendBar (3)->isVisible());
    EXPECT_TRUE (strip->getSendBar (2)->isVisible());
    ASSERT_TRUE (strip->getPairPanBar (1)->isVisible());
    EXPECT_EQ (strip->getPairPanBar (1)->getParam(), ch.mix->sends[2]->pan);
    EXPECT_EQ (strip->getPairPanBar (1)->getBounds(), strip->getSendBar (3)->getBounds().withHeight (8));
    EXPECT_FALSE (strip->getPairPanBar (0)->isVisible());

    // A bus colour change recolours the bars.
    root.strips[48]->config->color->setValue (1);
    ch.mix->sends[0]->type->setValue (0);
    strip->handleMessage (recordOf (root.strips[48]->config->color));
    EXPECT_EQ (strip->getSendBarColour (0), juce::Colour (0xfffb3333));
}

TEST_F (MixerStripTest, MatrixSendsOfBusesAndMains)
{
    auto bus = makeStrip (50);
    EXPECT_EQ (bus->getSendBar (5)->getParam(), root.strips[50]->mix->sends[5]->level);
    EXPECT_EQ (bus->getSendBar (6), nullptr);
    EXPECT_EQ (bus->matrixSendLabel (0), "Mtx 1");
    root.config->linkLeaves[64]->setValue (1); // matrices 1/2
    bus->handleMessage (recordOf (root.config->linkLeaves[64]));
    EXPECT_EQ (bus->matrixSendLabel (0), "Mtx 1-2");
    EXPECT_EQ (bus->matrixSendLabel (1), "Pan");
    EXPECT_EQ (bus->matrixSendLabel (2), "Mtx 3");
    EXPECT_FALSE (bus->getSendBar (1)->isVisible());
    EXPECT_EQ (bus->getPairPanBar (0)->getParam(), root.strips[50]->mix->sends[0]->pan);
    EXPECT_NE (makeStrip (70)->getSendBar (0), nullptr);
    EXPECT_NE (makeStrip (71)->getSendBar (0), nullptr);

    // Matrices: no sends, no pan, no gain; a polarity switch. DCAs: nothing at all.
    auto matrix = makeStrip (66);
    EXPECT_EQ (matrix->getSendBar (0), nullptr);
    EXPECT_EQ (matrix->getPanBar(), nullptr);
    EXPECT_EQ (matrix->getGainBar(), nullptr);
    EXPECT_NE (matrix->getPolarityButton(), nullptr);
    EXPECT_NE (matrix->getDynButton(), nullptr);
    EXPECT_EQ (makeStrip (70)->getPolarityButton(), nullptr);
    auto dca = makeStrip (75);
    EXPECT_EQ (dca->getNumChildComponents(), 0);
}

TEST_F (MixerStripTest, IndicatorClicksSwitchOrOpenTheirPage)
{
    ChannelSection section (owner);
    owner.channelSection = &section;
    auto strip = makeStrip (7);
    Cparam* eqOn = root.strips[7]->eq->on;
    const int before = eqOn->getValue();

    // With the right button (or Ctrl) the EQ switches; the selection and the tab stay.
    clickWith (*strip->getEqButton(), kRightButton);
    EXPECT_EQ (eqOn->getValue(), 1 - before);
    EXPECT_EQ (section.getTabBar().getCurrentTabIndex(), 0);
    EXPECT_NE (root.stat->selidx->getValue(), 7);
    clickWith (*strip->getInsertButton(), kCtrl);
    EXPECT_EQ (root.strips[7]->insert->on->getValue(), 1);
    EXPECT_TRUE (strip->getInsertButton()->getToggleState());

    // A plain click opens the strip's page and selects it.
    clickWith (*strip->getEqButton());
    EXPECT_EQ (eqOn->getValue(), 1 - before);
    EXPECT_EQ (section.getTabBar().getCurrentTabIndex(), 5);
    EXPECT_EQ (root.stat->selidx->getValue(), 7);
    const std::pair<juce::Button*, int> pages[] = { { strip->getGateButton(), 3 }, { strip->getDynButton(), 4 }, { strip->getPolarityButton(), 2 } };
    for (const auto& [button, tab] : pages)
    {
        clickWith (*button);
        EXPECT_EQ (section.getTabBar().getCurrentTabIndex(), tab);
    }
    owner.channelSection = nullptr;
}

TEST_F (MixerStripTest, CurvesFollowTheirLeaves)
{
    Cchannel& ch = *root.strips[3];
    auto strip = makeStrip (3);
    ch.gate->on->setValue (1);
    strip->handleMessage (recordOf (ch.gate->on));
    EXPECT_TRUE (strip->getGateButton()->getToggleState());
    EXPECT_FLOAT_EQ (strip->getGateGraph()->lineWidth, 2.2f);
    EXPECT_EQ (strip->getGateGraph()->curveColour, juce::Colour (0xff63a9ff));
    ch.dyn->thr->setValue (20);
    strip->handleMessage (recordOf (ch.dyn->thr));
    EXPECT_FLOAT_EQ (strip->getDynGraph()->lineWidth, 1.0f);
    EXPECT_TRUE (strip->getDynGraph()->hasCurve());

    ch.eq->on->setValue (1);
    ch.preamp->hpon->setValue (1);
    strip->handleMessage (recordOf (ch.eq->on));
    EXPECT_EQ (strip->getEqCurve()->mode, 3);
}
} // namespace mixertest
