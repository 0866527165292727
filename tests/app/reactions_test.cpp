// The main content component's layout and its own reactions to the records that come back
// through the change queue: main-section width, fader layers and their names, the selection that
// follows a layer, and the console's screen.

#include "tests/app/app_fixture.h"

#include "model/console/clocal.h"
#include "model/console/clocalprefs.h"
#include "model/console/cprefs.h"
#include "model/console/croot.h"
#include "model/console/cstate.h"

namespace apptest
{
class ContentTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        start();
        prefs = consoleRoot->guiPrefs;
    }

    Clocalprefs* prefs = nullptr;
};

TEST_F (ContentTest, LayoutFollowsTheMainSectionWidth)
{
    auto& c = content();
    EXPECT_EQ (c.getViewport().getBounds(), juce::Rectangle<int> (45, 36, 1172 - 188 - 45, 712 - 36));
    EXPECT_EQ (c.getMainSection().getBounds(), juce::Rectangle<int> (1172 - 188, 0, 188, 712));
    EXPECT_EQ (c.getWidthButton().getBounds(), juce::Rectangle<int> (1172 - 188 - 12, 5, 14, 26));
    EXPECT_EQ (c.getLayerEditButton().getBounds(), juce::Rectangle<int> (3, 344, 36, 36));
    EXPECT_EQ (c.getTabButton (7).getBounds(), juce::Rectangle<int> (2, 412 + 36 * 7, 38, 32));
    EXPECT_EQ (c.getChannelSection().getBounds(), juce::Rectangle<int> (0, 0, 3926, 342));
    EXPECT_EQ (c.getFaderSection().getHeight(), 686);

    // Clicking the width button writes the setting; the layout changes when its record returns.
    c.getWidthButton().triggerClick();
    ASSERT_TRUE (runUntil ([&] { return c.getMainSection().getWidth() == 51; }));
    EXPECT_EQ (prefs->maincompact->getValue(), 1);
    EXPECT_EQ (c.getViewport().getWidth(), 1172 - 188 - 45 + 137);
    EXPECT_EQ (c.getWidthButton().getX(), 1172 - 51 - 12);
    EXPECT_TRUE (c.getWidthButton().getToggleState());
}

TEST_F (ContentTest, LayerTabsSwitchWhenTheRecordReturnsAndFollowTheirNames)
{
    auto& c = content();
    prefs->activebank->setValue (0);
    ASSERT_TRUE (runUntil ([&] { return c.getTabButton (0).getToggleState(); }));

    // Another tab: the layer changes, and that tab lights only when the record comes back.
    c.buttonClicked (&c.getTabButton (3));
    EXPECT_EQ (prefs->activebank->getValue(), 3);
    EXPECT_FALSE (c.getTabButton (3).getToggleState());
    ASSERT_TRUE (runUntil ([&] { return c.getTabButton (3).getToggleState(); }));
    EXPECT_FALSE (c.getTabButton (0).getToggleState());

    // The active tab again: back to the start of the fader area, the layer unchanged.
    c.getViewport().setViewPosition (400, 0);
    c.buttonClicked (&c.getTabButton (3));
    EXPECT_EQ (c.getViewport().getViewPositionX(), 0);
    EXPECT_EQ (prefs->activebank->getValue(), 3);

    prefs->banks[6]->name->setText ("Drums");
    ASSERT_TRUE (runUntil ([&] { return c.getTabButton (6).getButtonText() == "Drums"; }));
}

TEST_F (ContentTest, SelectionFollowsTheLayerWithinItsCount)
{
    consoleRoot->prefs->selfollowsbank->setValue (1);
    Cuserbank& layer = *prefs->banks[5];
    layer.count->setValue (3);
    layer.channels[2]->setValue (75); // a DCA: the selection stops at strip 71
    prefs->activebank->setValue (0);
    ASSERT_TRUE (runUntil ([&] { return content().getTabButton (0).getToggleState(); }));

    struct Case
    {
        int position;
        int selected;       // expected "/-stat/selidx", or -1 when it must not change
        int positionAfter;  // expected "-guiprefs/activechannel"
    };
    const Case cases[] = { { 2, 71, 2 }, { 7, -1, 2 } };
    for (const auto& k : cases)
    {
        SCOPED_TRACE (k.position);
        prefs->activebank->setValue (0);
        ASSERT_TRUE (runUntil ([&] { return content().getTabButton (0).getToggleState(); }));
        consoleRoot->stat->selidx->setValue (4);
        prefs->activechannel->setValue (k.position);
        prefs->activebank->setValue (5);
        ASSERT_TRUE (runUntil ([&] { return content().getTabButton (5).getToggleState(); }));
        settle();
        EXPECT_EQ (consoleRoot->stat->selidx->getValue(), k.selected >= 0 ? k.selected : 4);
        EXPECT_EQ (prefs->activechannel->getValue(), k.positionAfter);
    }
}

TEST_F (ContentTest, FollowsTheConsoleScreen)
{
    Cstate& stat = *consoleRoot->stat;
    stat.screenLeaf->setValue (1); // METER
    ASSERT_TRUE (runUntil ([] { return gFollowedScreen == 1; }));
    stat.screenLeaf->setValue (5); // FX: no window, but followed
    ASSERT_TRUE (runUntil ([] { return gFollowedScreen == 5; }));
    stat.pages[5]->setValue (1);
    stat.pages[5]->setValue (0); // FX home page: the channel section shows "FX1 - 4"
    ASSERT_TRUE (runUntil ([&] { return content().getChannelSection().getTabBar().getCurrentTabIndex() == ChannelSection::kFxTab; }));
    stat.screenLeaf->setValue (0); // back to CHAN
    ASSERT_TRUE (runUntil ([] { return gFollowedScreen == 0; }));

    // The ASSIGN page switches the Edit Assigns tabs.
    stat.pages[9]->setValue (2);
    ASSERT_TRUE (runUntil ([&] { return content().getAssignModule().getTabBar().getCurrentTabIndex() == 1; }));
}

TEST_F (ContentTest, TheAssignPagesFollowTheCodes)
{
    // A code changed on the console reaches the set page and the configuration page of its set.
    consoleRoot->config->userEncoders[1][0]->setText ("F03");
    ASSERT_TRUE (runUntil ([&] { return content().getUserAssigns (1).getNameField (0).getText() == "Ch04: Fdr"; }));
    ASSERT_TRUE (runUntil ([&] { return content().getAssignModule().getUserControl (1).getSelector (0, 0).getText() == "Fader"; }));
    EXPECT_EQ (content().getAssignModule().getUserControl (1).getSelector (0, 1).getText(), "Channel 04");
}
} // namespace apptest

namespace apptest
{
// The channel section inside the editor: behind the fader viewport on its Mixer tab, in front of
// it on the others (the width button staying on top), and the main window's title.
TEST_F (ContentTest, ChannelSectionLayersAndTitlesTheMainWindow)
{
    auto& c = content();
    auto& section = c.getChannelSection();
    ASSERT_TRUE (runUntil ([&] { return c.getIndexOfChildComponent (&section) < c.getIndexOfChildComponent (&c.getViewport()); }));

    section.getTabBar().setCurrentTabIndex (5, true);
    ASSERT_TRUE (runUntil ([&] { return c.getIndexOfChildComponent (&section) > c.getIndexOfChildComponent (&c.getViewport()); }));
    EXPECT_GT (c.getIndexOfChildComponent (&c.getWidthButton()), c.getIndexOfChildComponent (&section));

    localTree()->setup->network->status->setValue (1);
    ASSERT_TRUE (runUntil ([&] { return window().getName() == "Z74 EDIT [Device: (Not Connected)]"; }));
}
} // namespace apptest
