// The effect windows: opening, closing, rebuilding, placement, always-on-top, the console's FX
// screen and the keys.

#include "tests/effects/effects_fixture.h"

namespace
{
using fxtest::EffectsTest;
using fxtest::typeOf;

Cwindowstate& stateOf (Croot& root, int slot) { return *root.guiPrefs->windowStates[static_cast<size_t> (EffectWindow::kFirstStateIndex + slot)]; }

class EffectWindows : public EffectsTest
{
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        makePages();
    }
};

// The command key of FX 3 twice: the first press opens the window of slot 2, the second closes
// it and empties the slot's entries, so that a third press opens a new window.
TEST_F (EffectWindows, ToggleOpensAndCloses)
{
    toggleEffectWindow (2, false);
    ASSERT_NE (gEffectWindows[2], nullptr);
    EXPECT_NE (gEffectComponents[2], nullptr);
    EXPECT_EQ (stateOf (*root, 2).actpage->getValue(), 1);
    EXPECT_EQ (gEffectWindows[2]->getName(), "FX 3 - Hall Reverb");
    EXPECT_EQ (gEffectWindows[2]->getWidth(), EffectWindow::kWidth);
    EXPECT_EQ (gEffectWindows[2]->getHeight(), EffectWindow::kHeight);
    EXPECT_TRUE (gEffectWindows[2]->isVisible());

    toggleEffectWindow (2, false);
    EXPECT_EQ (gEffectWindows[2], nullptr);
    EXPECT_EQ (gEffectComponents[2], nullptr);
    EXPECT_EQ (stateOf (*root, 2).actpage->getValue(), 0);
    EXPECT_NE (gEffectEditors[2], nullptr); // the editor stays until the next build

    toggleEffectWindow (2, false);
    ASSERT_NE (gEffectWindows[2], nullptr);
    toggleEffectWindow (2, false);
}

// The host component shows the three panels at their places.
TEST_F (EffectWindows, HostComponentPlacesThePanels)
{
    toggleEffectWindow (0, true);
    CEffectComponent& host = *gEffectComponents[0];
    ASSERT_EQ (gEffectWindows[0]->getContentComponent(), &host);
    host.setSize (850, 240);
    EXPECT_EQ (gFxInfoBoxesLeft[0]->getBounds(), juce::Rectangle<int> (2, 0, 50, 240));
    EXPECT_EQ (gFxInfoBoxesRight[0]->getBounds(), juce::Rectangle<int> (850 - 46, 0, 44, 240));
    EXPECT_EQ (gEffectEditors[0]->getBounds(), juce::Rectangle<int> (50, 4, 758, 238));
    fxtest::saveToGallery (host, "effect-window-hall");
}

// A rebuild (the edit button of an open slot, or a type change) makes a new editor and host
// component in the same window; the old editor leaves the old host before it is deleted.
TEST_F (EffectWindows, RebuildKeepsTheWindow)
{
    toggleEffectWindow (1, true);
    EffectWindow* window = gEffectWindows[1].get();
    window->setTopLeftPosition (150, 160);
    const CEffectContent* oldEditor = gEffectEditors[1].get();
    toggleEffectWindow (1, true);
    EXPECT_EQ (gEffectWindows[1].get(), window);
    EXPECT_NE (gEffectEditors[1].get(), oldEditor);
    EXPECT_EQ (gEffectEditors[1]->getParentComponent(), gEffectComponents[1].get());
    EXPECT_EQ (window->getPosition(), juce::Point<int> (150, 160));

    setType (1, "PIT");
    EXPECT_EQ (gEffectWindows[1].get(), window);
    EXPECT_EQ (window->getName(), "FX 2 - Stereo Pitch Shifter");
    EXPECT_NE (dynamic_cast<Cfxstpitch*> (gEffectEditors[1].get()), nullptr);
}

// A stored placement of more than 10 characters gives the position; the size is always 854 x 246.
TEST_F (EffectWindows, StoredPlacementReopensAtTheStandardSize)
{
    stateOf (*root, 4).state->setText ("130 140 600 300");
    toggleEffectWindow (4, false);
    ASSERT_NE (gEffectWindows[4], nullptr);
    EXPECT_EQ (gEffectWindows[4]->getPosition(), juce::Point<int> (130, 140));
    EXPECT_EQ (gEffectWindows[4]->getWidth(), EffectWindow::kWidth);
    EXPECT_EQ (gEffectWindows[4]->getHeight(), EffectWindow::kHeight);

    // Closing stores the placement, which the next opening uses.
    gEffectWindows[4]->setTopLeftPosition (210, 220);
    toggleEffectWindow (4, false);
    EXPECT_GT (juce::String (stateOf (*root, 4).state->getString()).length(), 10);
    toggleEffectWindow (4, false);
    EXPECT_EQ (gEffectWindows[4]->getPosition(), juce::Point<int> (210, 220));

    // Ten characters or fewer count as none.
    toggleEffectWindow (4, false);
    stateOf (*root, 4).state->setText ("1 2 3 4");
    toggleEffectWindow (4, false);
    EXPECT_NE (gEffectWindows[4]->getPosition(), juce::Point<int> (1, 2));
}

// The maximise button of one effect window keeps all of them on top; a window opened afterwards
// opens on top.
TEST_F (EffectWindows, MaximiseKeepsEveryWindowOnTop)
{
    toggleEffectWindow (0, false);
    gEffectWindows[0]->maximiseButtonPressed();
    EXPECT_EQ (root->guiPrefs->winontop[0]->getValue(), 1);
    EXPECT_TRUE (gEffectWindows[0]->isAlwaysOnTop());
    EXPECT_TRUE (gEffectWindows[0]->getMaximiseButton()->getToggleState());
    toggleEffectWindow (6, false);
    EXPECT_TRUE (gEffectWindows[6]->isAlwaysOnTop());
    gEffectWindows[6]->maximiseButtonPressed();
    EXPECT_EQ (root->guiPrefs->winontop[0]->getValue(), 0);
    EXPECT_FALSE (gEffectWindows[6]->isAlwaysOnTop());
}

// Escape closes the window; with Shift it does not.
TEST_F (EffectWindows, EscapeClosesShiftEscapeDoesNot)
{
    toggleEffectWindow (3, false);
    EXPECT_FALSE (gEffectWindows[3]->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::shiftModifier, 0)));
    ASSERT_NE (gEffectWindows[3], nullptr);
    EXPECT_TRUE (gEffectWindows[3]->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_EQ (gEffectWindows[3], nullptr);
    EXPECT_EQ (gEffectComponents[3], nullptr);
}

// The console going from FX3 to FX5 opens both windows; HOME closes only the one it opened last.
TEST_F (EffectWindows, FollowsTheConsoleFxScreen)
{
    Cparam& fxPage = *root->stat->pages[5];
    fxPage.setValue (3);
    deliver();
    EXPECT_NE (gEffectWindows[2], nullptr);
    fxPage.setValue (5);
    deliver();
    EXPECT_NE (gEffectWindows[4], nullptr);
    EXPECT_EQ (gFollowedFxWindow, 5);
    fxPage.setValue (0);
    deliver();
    EXPECT_EQ (gEffectWindows[4], nullptr);
    EXPECT_NE (gEffectWindows[2], nullptr);
    EXPECT_EQ (gFollowedFxWindow, 0);
}

// Closing every window keeps the open flags for the next start, which reopens them.
TEST_F (EffectWindows, DeleteAndRestoreAtStart)
{
    toggleEffectWindow (0, false);
    toggleEffectWindow (7, false);
    deleteEffectWindows();
    EXPECT_EQ (gEffectWindows[0], nullptr);
    EXPECT_EQ (gEffectWindows[7], nullptr);
    EXPECT_EQ (stateOf (*root, 0).actpage->getValue(), 1);
    restoreEffectWindows();
    EXPECT_NE (gEffectWindows[0], nullptr);
    EXPECT_NE (gEffectWindows[7], nullptr);
    EXPECT_EQ (gEffectWindows[3], nullptr);
}
} // namespace
