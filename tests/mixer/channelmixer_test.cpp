// The Mixer page: its column of controls, saving and loading the active fader layer, and the move
// mode with its drag pad in the fader section.

#include "mixer/channelsection.h"
#include "mixer/fadersection.h"
#include "mixer/pages/channelmixer.h"

#include "tests/mixer/mixer_fixture.h"
#include "tests/model/scripted_dialogs.h"

namespace mixertest
{
namespace
{
class ChannelMixerTest : public ::testing::Test
{
protected:
    ChannelMixerTest()
    {
        owner.faderSection = &faders;
        owner.channelSection = &section;
        faders.setSize (FaderSection::kWidth, FaderSection::kHeight);
        section.setSize (ChannelSection::kWidth, ChannelSection::kHeight);
        // Whatever the construction posted runs first.
        EXPECT_TRUE (runPosted());
    }
    ~ChannelMixerTest() override
    {
        owner.faderSection = nullptr;
        owner.channelSection = nullptr;
    }

    ChannelMixer& page() { return section.getMixerPage(); }
    Cuserbank& activeLayer() { return *root.guiPrefs->banks[static_cast<size_t> (root.guiPrefs->activebank->getValue())]; }
    void clickMove()
    {
        page().getMoveButton().triggerClick();
        EXPECT_TRUE (runPosted());
    }
    // Selects a tab and waits until the section has handled the change (each one brings the
    // width button to the front).
    void selectTab (int t)
    {
        const int fronts = owner.widthButtonFronts;
        section.getTabBar().setCurrentTabIndex (t, true);
        EXPECT_TRUE (runUntil ([&] { return owner.widthButtonFronts > fronts; }));
    }

    Trees trees;
    Croot& root = *trees.root;
    RecordingOwner owner;
    FaderSection faders { owner };
    ChannelSection section { owner };
};
} // namespace

TEST_F (ChannelMixerTest, MoveMakesAndRemovesTheDragPad)
{
    page().resized();
    EXPECT_EQ (page().getMoveButton().getBounds(), juce::Rectangle<int> (2, 254, 36, 36));
    activeLayer().count->setValue (0);
    clickMove();
    ASSERT_NE (page().getDragPad(), nullptr);
    EXPECT_EQ (page().getDragPad()->getParentComponent(), &faders);
    EXPECT_EQ (page().getDragPad()->getBounds(), juce::Rectangle<int> (0, 0, 0, 660));
    EXPECT_EQ (trees.local->activechannelsort->getValue(), 1);
    clickMove();
    EXPECT_EQ (page().getDragPad(), nullptr);
    EXPECT_FALSE (page().getMoveButton().getToggleState());
    EXPECT_EQ (trees.local->activechannelsort->getValue(), 0);

    // A tab change ends the move; so does a change of the active layer.
    activeLayer().count->setValue (5);
    clickMove();
    EXPECT_EQ (page().getDragPad()->getWidth(), 5 * 47);
    selectTab (3);
    EXPECT_EQ (page().getDragPad(), nullptr);
    EXPECT_FALSE (page().getMoveButton().getToggleState());
    selectTab (0);
    clickMove();
    ASSERT_NE (page().getDragPad(), nullptr);
    root.guiPrefs->activebank->setValue (2);
    section.handleMessage (recordOf (root.guiPrefs->activebank));
    EXPECT_EQ (page().getDragPad(), nullptr);
    EXPECT_EQ (trees.local->activechannelsort->getValue(), 0);
}

TEST_F (ChannelMixerTest, SaveAndLoadTheActiveLayer)
{
    ScriptedDialogs dialogs;
    root.guiPrefs->activebank->setValue (3);
    activeLayer().name->setText ("Drums");
    page().getSaveButton().triggerClick();
    ASSERT_TRUE (runPosted());
    auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].kind, "save");
    EXPECT_EQ (shown[0].title, "Save as bank preset...");
    EXPECT_TRUE (juce::String (shown[0].message).endsWith ("Drums.bnk")) << shown[0].message;

    // Load cancelled: the layer's record still follows at once, so every view shows it again.
    trees.capture.take();
    page().getLoadButton().triggerClick();
    ASSERT_TRUE (runPosted());
    shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Please select bank preset...");
    const auto leaves = trees.takeLeaves();
    ASSERT_EQ (leaves.size(), 1u);
    EXPECT_EQ (leaves[0], root.guiPrefs->activebank);
}

TEST_F (ChannelMixerTest, TheSelectionShowsUnderTheNameField)
{
    selectTab (5);
    root.strips[20]->config->name->setText ("Piano");
    root.stat->selidx->setValue (20);
    section.handleMessage (recordOf (root.stat->selidx));
    ASSERT_TRUE (runUntil ([&] { return page().getNameField().getStrip() == 20; }));
    EXPECT_EQ (page().getNameField().getText(), "Piano");
    page().setSize (43, 320);
    const juce::Image image = paintImage (page());
    EXPECT_GT (pixels (image, ChannelMixer::defaultNameArea(), 0xffededed, 60), 5); // "Ch 21"
    saveGalleryPicture (image, "channel-mixer-page");
}
} // namespace mixertest
