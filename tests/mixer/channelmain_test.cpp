// The "Main" page in-process: what each strip kind shows, an effects return used as an insert, the
// panning picture against gains worked out by hand (LR + Mono and LCR, links, assignments, the
// fader level), the group buttons and their writes, the DCA colours, the automix meter, the group
// editors and the gallery pictures.

#include "mixer/pages/channelmain.h"

#include "widgets/selectors/groupselector.h"
#include "widgets/selectors/namepopup.h"

#include "tests/mixer/mixer_fixture.h"

#include <cmath>

namespace mixertest
{
namespace
{
// The side boost of the pan laws: 3 dB (e^0.3453877568).
const double kBoost = std::exp (0.3453877568);
const double kMinus3dB = std::pow (10.0, -3.0 / 20.0);

class MainPage : public ::testing::Test
{
protected:
    MainPage()
    {
        page.setSize (800, 306);
        config().monoMode->setValue (0);
    }

    Cchannel& strip (int s) { return *trees.root->strips[static_cast<size_t> (s)]; }
    Cconfig& config() { return *trees.root->config; }
    void set (Cparam* leaf, int value)
    {
        change (leaf, value, [this] (const Cmessage& r) { page.handleMessage (r); });
    }
    // Main stereo on, mono as given, pan and mono level steps, fader at 0 dB, not linked.
    void feed (int s, bool st, bool mono, int panStep, int monoStep)
    {
        Cchmix& mix = *strip (s).mix;
        mix.st->setValue (st ? 1 : 0);
        mix.mono->setValue (mono ? 1 : 0);
        mix.pan->setValue (panStep);
        mix.mlevel->setValue (monoStep);
        mix.fader->setFloat (0.0);
        if (strip (s).linkLeaf != nullptr)
            strip (s).linkLeaf->setValue (0);
    }
    int barStep (int i) { return static_cast<int> (page.getBar (i).getFader().getValue()); }
    int textPixels (juce::Rectangle<int> area) { return pixels (paintImage (page), area, 0xffededed, 40); }

    Trees trees;
    RecordingOwner owner;
    ChannelMain page { owner };
};

TEST_F (MainPage, WhatEachStripKindShows)
{
    struct Case
    {
        int strip;
        bool page, output, monoLevel, groups, automix;
    };
    const Case cases[] = {
        { 0, true, true, true, true, true },      { 7, true, true, true, true, true },      { 8, true, true, true, true, false },
        { 31, true, true, true, true, false },    { 35, true, true, true, true, false },    { 41, true, true, true, true, false },
        { 48, true, true, true, true, false },    { 63, true, true, true, true, false },    { 64, false, false, false, false, false },
        { 69, false, false, false, false, false }, { 71, false, false, false, false, false }, { 70, true, false, false, false, false },
    };
    for (int side = 0; side < 4; ++side)
        trees.root->fxUnits[static_cast<size_t> (side)]->getSource()->getRight()->setValue (3); // no insert
    for (const Case& c : cases)
    {
        SCOPED_TRACE (c.strip);
        page.setChannel (c.strip);
        EXPECT_EQ (page.isVisible(), c.page);
        if (! c.page)
            continue;
        EXPECT_TRUE (page.getPanFader().isVisible());
        EXPECT_TRUE (page.getPanBox().isVisible());
        EXPECT_EQ (page.getPanFader().getParam(), strip (c.strip).mix->pan);
        EXPECT_EQ (page.getMainStereo().isVisible(), c.output);
        EXPECT_EQ (page.getMonoCentre().isVisible(), c.output);
        EXPECT_EQ (page.getMonoLevel().isVisible(), c.monoLevel);
        EXPECT_EQ (page.getBar (1).isVisible(), c.output);
        EXPECT_EQ (page.getPanMode().isVisible(), c.output);
        EXPECT_EQ (page.getDcaButton (7).isVisible(), c.groups);
        EXPECT_EQ (page.getMuteEdit().isVisible(), c.groups);
        EXPECT_EQ (page.getAutomixButton (1).isVisible(), c.automix);
        EXPECT_EQ (page.getWeightFader().isVisible(), c.automix);
        EXPECT_EQ (page.getAutomixMeter().isVisible(), c.automix);
        // Captions: "Balance" or "Panorama" in one place, "Main Stereo" only with the buttons.
        EXPECT_GT (textPixels ({ 116, 124, 100, 18 }), 20);
        EXPECT_EQ (textPixels ({ 116, 56, 100, 18 }) > 20, c.output);
        EXPECT_EQ (textPixels ({ 546, 16, 140, 18 }) > 20, c.groups);
    }
    // The picture's bars and the panning mode cannot be operated.
    EXPECT_FALSE (page.getBar (0).isEnabled());
    EXPECT_FALSE (page.getPanMode().isEnabled());
}

TEST_F (MainPage, AReturnUsedAsAnInsertKeepsOnlyItsGroups)
{
    Cparam* left = trees.root->fxUnits[0]->getSource()->getLeft();
    left->setValue (0); // "INS"
    strip (40).grp->dca->setValue (5);
    page.setChannel (40);
    EXPECT_TRUE (page.isInsertMode());
    for (juce::Component* part : std::initializer_list<juce::Component*> { &page.getMainStereo(), &page.getMonoCentre(), &page.getPanFader(),
                                                                         &page.getPanBox(), &page.getMonoLevel(), &page.getMonoBox(),
                                                                         &page.getBar (0), &page.getBar (2), &page.getPanMode() })
        EXPECT_FALSE (part->isVisible());
    EXPECT_EQ (textPixels ({ 116, 56, 320, 90 }), 0); // no output captions
    EXPECT_TRUE (page.getDcaButton (0).getToggleState());
    EXPECT_FALSE (page.getDcaButton (1).getToggleState());
    EXPECT_TRUE (page.getDcaButton (2).getToggleState());
    EXPECT_TRUE (page.getMuteButton (0).isVisible());

    // The unit taken off the insert while the page shows: the output comes back at once.
    set (left, 1);
    EXPECT_FALSE (page.isInsertMode());
    EXPECT_TRUE (page.getPanFader().isVisible());
    EXPECT_TRUE (page.getBar (1).isVisible());
    set (left, 0);
    EXPECT_TRUE (page.isInsertMode());
    EXPECT_FALSE (page.getMainStereo().isVisible());
}

TEST_F (MainPage, PanningPictureAgainstGainsWorkedOutByHand)
{
    // Law 2 at pan p (one side boosted by 3 dB at the far side): left = 1 - b p / 100 for p <= 0,
    // 1 - p / 100 above; right mirrored, b = kBoost - 1. Law 6 splits outwards from the centre,
    // law 7 is the centre's share.
    const double b = kBoost - 1.0;
    struct Case
    {
        bool lcr, st, mono;
        int panStep, monoStep;
        double left, centre, right;
    };
    strip (2).mix->mlevel->setValue (80);
    const double level80 = std::pow (10.0, strip (2).mix->mlevel->getFloat() / 20.0);
    const Case cases[] = {
        // LR + Mono
        { false, true, false, 50, 80, 1.0, 0.0, 1.0 },
        { false, true, true, 50, 80, 1.0, level80, 1.0 },
        { false, true, false, 100, 0, 0.0, 0.0, 1.0 + b },
        { false, true, false, 0, 0, 1.0 + b, 0.0, 0.0 },
        { false, true, false, 35, 0, 1.0 + b * 0.3, 0.0, 0.7 },
        { false, false, true, 50, 80, 0.0, level80, 0.0 },   // main stereo off: the sides drop
        // LCR: mono off keeps law 2; mono on at step 80 blends law 6 in by half, centre half law 7
        { true, true, false, 50, 80, 1.0, 0.0, 1.0 },
        { true, true, true, 50, 80, 0.5, 0.5 * kBoost, 0.5 },
        { true, true, true, 75, 80, 0.5 * 0.5, 0.5, 0.5 * (1.0 + b * 0.5) + 0.5 * 1.0 },
        { true, true, true, 50, 160, 0.0, kBoost, 0.0 },      // the top level blends wholly
        { true, false, true, 50, 80, 0.0, 0.0, 0.0 },         // main stereo off: all three drop
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "lcr " << c.lcr << " st " << c.st << " mono " << c.mono << " pan " << c.panStep << " level "
                                         << c.monoStep);
        config().monoMode->setValue (c.lcr ? 1 : 0);
        feed (2, c.st, c.mono, c.panStep, c.monoStep);
        page.setChannel (2);
        const PanPicture& p = page.getPanPicture();
        EXPECT_NEAR (p.left, c.left, 1e-3);
        EXPECT_NEAR (p.centre, c.centre, 1e-3);
        EXPECT_NEAR (p.right, c.right, 1e-3);
        // The bars at the fader's level (the step nearest 0 dB).
        const double g = std::pow (10.0, strip (2).mix->fader->getFloat() / 20.0);
        const double gains[3] = { c.left * g, c.centre * g, c.right * g };
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ (barStep (i), panBarPosition (gains[i] > 5e-7 ? 20.0 * std::log10 (gains[i]) : -127.0)) << i;
    }
}

TEST_F (MainPage, BarPositionsAndTheFaderLevel)
{
    const std::pair<double, int> cases[] = { { 10.0, 161 }, { 3.0, 133 }, { -10.0, 81 }, { -20.0, 60 }, { -30.0, 40 },
                                              { -60.0, 10 }, { -75.0, 5 },  { -90.0, 0 },   { -127.0, 0 } };
    for (auto [d, step] : cases)
        EXPECT_EQ (panBarPosition (d), step) << d;

    // Pan hard right at a fader of -10 dB: the right bar shows +3 - 10 dB, the left none.
    feed (3, true, false, 100, 0);
    strip (3).mix->fader->setFloat (-10.0);
    page.setChannel (3);
    const double right = 20.0 * std::log10 (kBoost) + strip (3).mix->fader->getFloat();
    EXPECT_EQ (barStep (2), panBarPosition (right));
    EXPECT_EQ (barStep (0), 0);
    // A fader change redraws the bars; a fader at the bottom drops them all.
    set (strip (3).mix->fader, 0);
    EXPECT_EQ (barStep (2), 0);
}

TEST_F (MainPage, ALinkedPairSitsThreeDecibelsLower)
{
    feed (4, true, false, 30, 0);
    page.setChannel (4);
    const float unlinked = page.getPanPicture().left;
    set (strip (4).linkLeaf, 1);
    EXPECT_NEAR (page.getPanPicture().left, unlinked * kMinus3dB, 1e-4);
    EXPECT_NEAR (page.getPanPicture().right, (1.0 - 0.4) * kMinus3dB, 1e-4);
    set (strip (4).linkLeaf, 0);
    EXPECT_NEAR (page.getPanPicture().left, unlinked, 1e-4);
}

TEST_F (MainPage, RecordsRefreshTheOutputAndTheMode)
{
    feed (5, true, true, 50, 80);
    page.setChannel (5);
    set (strip (5).mix->pan, 80);
    EXPECT_EQ (page.getPanFader().getValue(), 80.0);
    EXPECT_EQ (page.getPanBox().getText(), page.getPanBox().valueText());
    set (strip (5).mix->mono, 0);
    EXPECT_FALSE (page.getMonoCentre().getToggleState());
    EXPECT_EQ (page.getPanPicture().centre, 0.0f);
    set (strip (5).mix->st, 0);
    EXPECT_FALSE (page.getMainStereo().getToggleState());
    EXPECT_EQ (page.getPanPicture().left, 0.0f);
    set (config().monoMode, 1);
    EXPECT_TRUE (page.getPanMode().getButton (1)->getToggleState());
    set (strip (5).automix->weight, 30);
    EXPECT_EQ (page.getWeightFader().getValue(), 30.0);
    // Another strip's records change nothing here.
    set (strip (6).mix->pan, 10);
    EXPECT_EQ (page.getPanFader().getValue(), 80.0);
}

TEST_F (MainPage, GroupButtonsWriteTheirBits)
{
    page.setChannel (1);
    Cparam* group = strip (1).automix->group;
    set (group, 1); // X
    EXPECT_TRUE (page.getAutomixButton (0).getToggleState());
    clickWith (page.getAutomixButton (0));
    EXPECT_EQ (group->getValue(), 0);
    page.handleMessage (recordOf (group));
    EXPECT_FALSE (page.getAutomixButton (0).getToggleState());
    clickWith (page.getAutomixButton (1));
    EXPECT_EQ (group->getValue(), 2);

    Cparam* dca = strip (1).grp->dca;
    set (dca, 5); // groups 1 and 3
    EXPECT_TRUE (page.getDcaButton (2).getToggleState());
    trees.capture.take();
    clickWith (page.getDcaButton (2));
    EXPECT_EQ (dca->getValue(), 1);
    EXPECT_EQ (trees.takeLeaves(), std::vector<const Cnode*> { dca });
    clickWith (page.getDcaButton (7));
    EXPECT_EQ (dca->getValue(), 129);

    Cparam* mute = strip (1).grp->mute;
    set (mute, 0);
    clickWith (page.getMuteButton (5));
    EXPECT_EQ (mute->getValue(), 32);
    set (mute, 32);
    EXPECT_TRUE (page.getMuteButton (5).getToggleState());
}

TEST_F (MainPage, DcaButtonColours)
{
    struct Case
    {
        int colour;
        juce::uint32 on, text;
    };
    const Case cases[] = { { 0, 0xff000000, 0xff808080 },  { 3, kScribbleColours[3], 0xff000000 }, { 7, 0xffffffff, 0xff000000 },
                           { 8, 0xff808080, 0xff000000 },  { 12, 0xff000000, kScribbleColours[4] }, { 15, 0xff000000, 0xffffffff } };
    for (const Case& c : cases)
    {
        EXPECT_EQ (ChannelMain::dcaLook (c.colour).on, juce::Colour (c.on)) << c.colour;
        EXPECT_EQ (ChannelMain::dcaLook (c.colour).text, juce::Colour (c.text)) << c.colour;
    }
    page.setChannel (9);
    set (trees.root->dcas[2]->config->color, 12);
    EXPECT_EQ (page.getDcaButton (2).findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xff000000));
    EXPECT_EQ (page.getDcaButton (2).findColour (juce::TextButton::textColourOnId), juce::Colour (kScribbleColours[4]));
}

TEST_F (MainPage, AutomixMeterOnlyWhileItsGroupIsEnabled)
{
    ConnectedScope online (true);
    page.setChannel (3);
    MeterSet set16 (16);
    set16.setWord (88 + 3, -6 * 256); // 6 dB of gain reduction in 1/256 dB: -12 - (-6) = -6
    struct Case
    {
        int group, enableX, enableY;
        bool shown;
    };
    const Case cases[] = { { 0, 1, 1, false }, { 1, 0, 1, false }, { 2, 1, 0, false }, { 1, 1, 0, true }, { 2, 0, 1, true } };
    for (const Case& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "group " << c.group);
        strip (3).automix->group->setValue (c.group);
        config().amixX->setValue (c.enableX);
        config().amixY->setValue (c.enableY);
        page.getAutomixMeter().resetBars();
        page.handleMessage (set16.record);
        EXPECT_EQ (page.getAutomixMeter().getHeld (0) > -11.0f, c.shown) << page.getAutomixMeter().getHeld (0);
    }

    // Set 6 feeds the in/out meters and the three bars by their gains.
    feed (3, true, false, 50, 0);
    page.setChannel (3);
    MeterSet set6 (6);
    set6.setFloat (0, 1.0f);
    set6.setFloat (3, 0.5f);
    page.handleMessage (set6.record);
    EXPECT_NEAR (page.getInputField().getInMeter().getHeld (0), 0.0f, 0.1f);
    EXPECT_NEAR (page.getInputField().getOutMeter().getHeld (0), -6.02f, 0.1f);
    EXPECT_NEAR (page.getBar (0).getHeld (0), -6.02f, 0.1f);
    EXPECT_LT (page.getBar (1).getHeld (0), -60.0f); // no centre feed
}

TEST_F (MainPage, EditButtonsOpenTheGroupEditors)
{
    page.setChannel (2);
    page.addToDesktop (0);
    page.setVisible (true);
    for (bool mute : { false, true })
    {
        clickWith (mute ? page.getMuteEdit() : page.getDcaEdit());
        auto* popup = openPopup<GroupSelect>();
        ASSERT_NE (popup, nullptr) << mute;
        EXPECT_EQ (popup->getNumGroups(), mute ? 6 : 8);
        dismissCallOut();
    }
    page.removeFromDesktop();
}

TEST_F (MainPage, GalleryPictures)
{
    config().monoMode->setValue (1);
    feed (0, true, true, 70, 120);
    strip (0).grp->dca->setValue (0b00100101);
    strip (0).grp->mute->setValue (0b000010);
    strip (0).automix->group->setValue (1);
    trees.root->dcas[2]->config->color->setValue (3);
    trees.root->dcas[5]->config->color->setValue (12);
    strip (0).config->name->setText ("Lead Vox");
    page.setChannel (0);
    EXPECT_TRUE (page.getPanMode().getButton (1)->getToggleState()); // "LCR"
    for (int i = 0; i < 3; ++i)
        EXPECT_GT (barStep (i), 60) << i;
    saveGalleryPicture (paintImage (page), "channel-main");
    page.setChannel (70);
    saveGalleryPicture (paintImage (page), "channel-main-balance");
}
} // namespace
} // namespace mixertest
