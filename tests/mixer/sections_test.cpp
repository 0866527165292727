// The sections that the module windows show: buses, matrices with both mains, the DCAs and the two
// user layers with their editing and dragging.

#include "mixer/channelsection.h"
#include "mixer/fadersection.h"
#include "mixer/sections/dcasection.h"
#include "mixer/sections/outputsections.h"
#include "mixer/sections/usersection.h"
#include "widgets/selectors/bankselector.h"

#include "tests/mixer/mixer_fixture.h"

namespace mixertest
{
namespace
{
// Records the user windows fitted to their sections: window index and width offset.
struct FittingFrame : RecordingFrame
{
    void fitUserWindow (int index, float widthOffset) override { fitted.emplace_back (index, widthOffset); }
    std::vector<std::pair<int, float>> fitted;
};

class SectionsTest : public ::testing::Test
{
protected:
    SectionsTest()
    {
        owner.channelSection = &channelSection;
        // Whatever the construction posted runs first.
        EXPECT_TRUE (runPosted());
    }
    ~SectionsTest() override { owner.channelSection = nullptr; }

    // Sets a fader layer's columns.
    void fillLayer (int bank, std::initializer_list<int> entries)
    {
        Cuserbank& layer = *root.guiPrefs->banks[static_cast<size_t> (bank)];
        int k = 0;
        for (int e : entries)
            layer.channels[static_cast<size_t> (k++)]->setValue (e);
        layer.count->setValue (k);
    }

    Trees trees;
    Croot& root = *trees.root;
    RecordingOwner owner;
    FittingFrame frame;
    ChannelSection channelSection { owner };
};
} // namespace

TEST_F (SectionsTest, BusSectionShowsItsBankAndOpensThePages)
{
    BusSection buses (owner, 1);
    EXPECT_EQ (buses.getBounds().getWidth(), 381);
    EXPECT_EQ (buses.getHeight(), 470);
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ (buses.stripAt (i), 56 + i);
        EXPECT_EQ (buses.getStrip (i).getStrip(), 56 + i);
        ASSERT_NE (buses.getPanBar (i), nullptr);
        EXPECT_EQ (buses.getPanBar (i)->getParam(), root.strips[static_cast<size_t> (56 + i)]->mix->pan);
    }
    buses.resized();
    EXPECT_EQ (buses.getEqButton (2).getBounds(), juce::Rectangle<int> (2 + 94 + 2, 4, 43, 32));
    EXPECT_EQ (buses.getStrip (2).getBounds(), juce::Rectangle<int> (96, 94, 47, 374));

    // A plain click on the third EQ header opens "EQ" and selects bus 11.
    const int fronts = owner.widthButtonFronts;
    clickWith (buses.getEqButton (2));
    // The channel section handles the tab change (it brings the width button to the front).
    ASSERT_TRUE (runUntil ([&] { return owner.widthButtonFronts > fronts; }));
    EXPECT_EQ (channelSection.getTabBar().getCurrentTabIndex(), 5);
    EXPECT_EQ (root.stat->selidx->getValue(), 58);
    // A Ctrl-click on a dynamics header switches it and leaves the selection.
    Cparam* dynOn = root.strips[60]->dyn->on;
    const int before = dynOn->getValue();
    clickWith (buses.getDynButton (4), kCtrl);
    EXPECT_EQ (dynOn->getValue(), 1 - before);
    EXPECT_EQ (root.stat->selidx->getValue(), 58);
    EXPECT_EQ (channelSection.getTabBar().getCurrentTabIndex(), 5);
    buses.handleMessage (recordOf (dynOn));
    EXPECT_EQ (buses.getDynGraph (4).curveColour, juce::Colour (before == 0 ? 0xff63a9ff : 0xff808080));

    // The selected bus is framed in its header; the meters of buses 9-16.
    buses.handleMessage (recordOf (root.stat->selidx));
    EXPECT_PIXEL (paintImage (buses), buses.columnX (2), 50, 0xff63a9ff);
    ConnectedScope online (true);
    MeterSet set5 (5), set16 (16);
    set5.setFloat (10, 1.0f);     // bus 11
    set16.setWord (64 + 10, -768); // bus 11: 3 dB of reduction
    buses.handleMessage (set5.record);
    buses.handleMessage (set16.record);
    EXPECT_NEAR (buses.getStrip (2).getFader().getHeld (0), 0.0f, 0.01f);
    EXPECT_NEAR (buses.getDynMeter (2).getHeld (0), -9.0f + 3.0f, 0.01f);
    saveGalleryPicture (paintImage (buses), "bus-section");
}

TEST_F (SectionsTest, MatrixSectionPutsTheMainsAfterItsGap)
{
    MatrixSection matrices (owner);
    matrices.resized();
    EXPECT_EQ (matrices.getWidth(), 399);
    EXPECT_EQ (matrices.stripAt (6), 71); // M/C right of the gap
    EXPECT_EQ (matrices.stripAt (7), 70); // LR last
    EXPECT_EQ (matrices.getStrip (6).getX(), 2 + 47 * 6 + 18);
    EXPECT_EQ (matrices.getStrip (7).getX(), 2 + 47 * 7 + 18);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ (matrices.getPanBar (i), nullptr) << i;
    ASSERT_NE (matrices.getPanBar (7), nullptr);
    EXPECT_EQ (matrices.getPanBar (7)->getParam(), root.mainStereo->mix->pan);

    ConnectedScope online (true);
    MeterSet set16 (16), set0 (0), set2 (2);
    set16.setWord (86, -512);  // LR: 2 dB
    set16.setWord (87, -1280); // M/C: 5 dB
    set16.setWord (81, -256);  // matrix 2: 1 dB
    set0.setFloat (65, 1.0f);
    set2.setFloat (24, 0.1f);
    for (auto* s : { &set16, &set0, &set2 })
        matrices.handleMessage (s->record);
    EXPECT_NEAR (matrices.getDynMeter (7).getHeld (0), -7.0f, 0.01f);
    EXPECT_NEAR (matrices.getDynMeter (6).getHeld (0), -4.0f, 0.01f);
    EXPECT_NEAR (matrices.getDynMeter (1).getHeld (0), -8.0f, 0.01f);
    EXPECT_NEAR (matrices.getStrip (1).getFader().getHeld (0), 0.0f, 0.01f);
    EXPECT_NEAR (matrices.getStrip (6).getFader().getHeld (0), -20.0f, 0.01f);

    // The pan of LR re-reads; a link change reaches the strips' link symbols.
    root.mainStereo->mix->pan->setValue (80);
    matrices.handleMessage (recordOf (root.mainStereo->mix->pan));
    EXPECT_EQ (static_cast<int> (matrices.getPanBar (7)->getValue()), 80);
    const juce::Rectangle<int> link (matrices.columnX (0) + 32, 94 + 107, 14, 13);
    EXPECT_EQ (pixels (paintImage (matrices), link, 0xff63a9ff, 40), 0);
    root.config->linkLeaves[64]->setValue (1);
    matrices.handleMessage (recordOf (root.config->linkLeaves[64]));
    EXPECT_GT (pixels (paintImage (matrices), link, 0xff63a9ff, 40), 4);
    saveGalleryPicture (paintImage (matrices), "matrix-section");
}

TEST_F (SectionsTest, DcaSectionBindsItsEightStripsAgainOnEveryName)
{
    DcaSection dcas (owner);
    dcas.resized();
    EXPECT_EQ (dcas.getBounds(), juce::Rectangle<int> (0, 0, 381, 378));
    EXPECT_EQ (dcas.getStrip (7).getBounds(), juce::Rectangle<int> (2 + 47 * 7, 2, 47, 374));
    root.dcas[2]->config->name->setText ("Drums");
    dcas.handleMessage (recordOf (root.dcas[2]->config->name));
    EXPECT_EQ (dcas.getStrip (2).getNameField().getText(), "Drums");
    root.dcas[5]->on->setValue (0);
    dcas.handleMessage (recordOf (root.dcas[5]->on));
    EXPECT_FALSE (dcas.getStrip (5).getMuteButton().getToggleState());

    ConnectedScope online (true);
    MeterSet set5 (5);
    set5.setFloat (16 + 3, 1.0f);
    dcas.handleMessage (set5.record);
    EXPECT_NEAR (dcas.getStrip (3).getFader().getHeld (0), 0.0f, 0.01f);
    saveGalleryPicture (paintImage (dcas), "dca-section");
}

TEST_F (SectionsTest, UserSectionSizesItselfByItsLayer)
{
    for (int count : { 0, 1 })
    {
        fillLayer (6, {});
        if (count == 1)
            fillLayer (6, { 4 });
        UserSection user (owner, 6);
        user.showBank();
        EXPECT_EQ (user.getWidth(), 128) << count;
        EXPECT_EQ (user.getHeight(), 684);
    }
    fillLayer (7, { 2, 80, 74, 50 });
    UserSection user (owner, 7);
    user.showBank();
    EXPECT_EQ (user.getWidth(), 4 * 47 + 48);
    EXPECT_EQ (user.getEditButton().getBounds(), juce::Rectangle<int> (user.getWidth() - 42, 6, 36, 36));
    EXPECT_EQ (user.getMixerStrip (50).getBounds(), juce::Rectangle<int> (2 + 3 * 47, 2, 47, 306));
    EXPECT_EQ (user.getChannelStrip (50).getBounds(), juce::Rectangle<int> (2 + 3 * 47, 307, 47, 374));
    EXPECT_FALSE (user.getChannelStrip (3).isVisible());

    // "showmix" off: 378 px high, no upper strips, and a running move ends.
    user.getMoveButton().triggerClick();
    ASSERT_TRUE (runPosted());
    ASSERT_NE (user.getDragPad(), nullptr);
    EXPECT_EQ (user.getDragPad()->getBounds(), juce::Rectangle<int> (2, 2, 4 * 47, 684 - 2));
    Cuserbank& layer = *root.guiPrefs->banks[7];
    layer.showmix->setValue (0);
    user.handleMessage (recordOf (layer.showmix));
    EXPECT_EQ (user.getHeight(), 378);
    EXPECT_FALSE (user.getMixerStrip (50).isVisible());
    EXPECT_EQ (user.getChannelStrip (50).getBounds(), juce::Rectangle<int> (2 + 3 * 47, 2, 47, 374));
    EXPECT_EQ (user.getDragPad(), nullptr);
    EXPECT_FALSE (user.getMoveButton().getToggleState());
    EXPECT_EQ (trees.local->activechannelsort->getValue(), 0);
    // Layer 8 is user window 1; the window keeps its right edge by the section's width.
    EXPECT_EQ (frame.fitted, (std::vector<std::pair<int, float>> { { 1, static_cast<float> (user.getWidth()) } }));
    saveGalleryPicture (paintImage (user), "user-section-compact");
}

TEST_F (SectionsTest, DraggingReordersAUserLayerAndTheFaderSectionFollowsOnlyWhenActive)
{
    FaderSection faders (owner);
    faders.setSize (FaderSection::kWidth, FaderSection::kHeight);
    fillLayer (7, { 10, 11, 12 });
    fillLayer (0, { 1, 2 });
    root.guiPrefs->activebank->setValue (0);
    faders.showBank();
    UserSection user (owner, 7);
    user.showBank();
    auto deliver = [&] (const Cmessage& record) {
        faders.handleMessage (record);
        user.handleMessage (record);
    };

    for (int active : { 0, 7 })
    {
        SCOPED_TRACE (active);
        root.guiPrefs->activebank->setValue (active);
        faders.showBank();
        user.getMoveButton().triggerClick();
        ASSERT_TRUE (runPosted());
        ASSERT_NE (user.getDragPad(), nullptr);
        MousePad& pad = *user.getDragPad();
        trees.capture.take();
        widgettest::mouseDown (pad, widgettest::mouseEvent (pad, { 2.0f + 5.0f, 10.0f }));
        widgettest::mouseDrag (pad, widgettest::mouseEvent (pad, { 2.0f + 94.0f + 5.0f, 10.0f }));
        widgettest::mouseUp (pad, widgettest::mouseEvent (pad, {}));
        for (const Cmessage& record : trees.capture.take())
            deliver (record);
        // Column 0 went to column 2 in the user section...
        EXPECT_EQ (user.getChannelStrip (10).getX(), 2 + 2 * 47);
        // ... and in the fader section only while layer 8 is the active one.
        EXPECT_EQ (faders.getChannelStrip (10).isVisible(), active == 7);
        if (active == 7)
        {
            EXPECT_EQ (faders.getChannelStrip (10).getX(), 2 * 47);
        }
        user.getMoveButton().triggerClick(); // off
        ASSERT_TRUE (runPosted());
        fillLayer (7, { 10, 11, 12 });
        user.showBank();
    }
}

TEST_F (SectionsTest, UserSectionRecordsReachOnlyListedStrips)
{
    fillLayer (6, { 74, 80, 5 });
    UserSection user (owner, 6);
    user.showBank();
    // Renaming DCA 3 renames only a listed DCA 3 strip.
    root.dcas[2]->config->name->setText ("Drums");
    root.dcas[3]->config->name->setText ("Keys");
    user.handleMessage (recordOf (root.dcas[2]->config->name));
    user.handleMessage (recordOf (root.dcas[3]->config->name));
    EXPECT_EQ (user.getChannelStrip (74).getNameField().getText(), "Drums");
    EXPECT_EQ (user.getChannelStrip (75).getNameField().getText(), "DCA 4");
    // An unlisted strip (the empty column's neighbours included) hears nothing.
    for (int x : { 5, 6 })
    {
        Cparam* on = root.strips[static_cast<size_t> (x)]->mix->on;
        const bool shown = user.getChannelStrip (x).getMuteButton().getToggleState();
        on->setValue (shown ? 0 : 1);
        user.handleMessage (recordOf (on));
        EXPECT_EQ (user.getChannelStrip (x).getMuteButton().getToggleState(), x == 5 ? ! shown : shown) << x;
    }
    // A listed bus hears its matrix sends.
    fillLayer (6, { 50 });
    user.showBank();
    root.strips[50]->mix->sends[1]->level->setValue (100);
    user.handleMessage (recordOf (root.strips[50]->mix->sends[1]->level));
    EXPECT_EQ (static_cast<int> (user.getMixerStrip (50).getSendBar (1)->getValue()), 100);

    // "Edit" opens the layer editor for this layer.
    user.getEditButton().triggerClick();
    auto* editor = openPopup<UserChannelSelect>();
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getBank(), root.guiPrefs->banks[6]);
    dismissCallOut();
}
} // namespace mixertest
