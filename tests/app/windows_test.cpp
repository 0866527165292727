// The Setup window: opened and closed by F9, by the main section's Setup button and by the
// console's SETUP screen; its placement and open flag kept in the settings and restored at the
// next start; the Setup module's tab for the console's page; and a screenshot of the window with
// two consoles found.

#include "tests/app/app_fixture.h"
#include "tests/app/xscreen.h"

#include "app/apppictures.h"
#include "app/modulewindows.h"
#include "app/tabpictures.h"
#include "link/discovery.h"
#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "model/console/cstate.h"
#include "widgets/controls/xbutton.h"

namespace apptest
{
namespace
{
constexpr int kSetupState = 1;

juce::File galleryFolder()
{
    const juce::File exe = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    juce::File folder = exe.getParentDirectory().getParentDirectory().getChildFile ("gallery").getChildFile ("app");
    folder.createDirectory();
    return folder;
}

class SetupWindowTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        start();
    }

    Cwindowstate& setupState() { return *consoleRoot->guiPrefs->windowStates[kSetupState]; }
    int openFlag() { return setupState().actpage->getValue(); }
    std::string savedPlacement() { return setupState().state->getString(); }

    // A key press as the main window receives it: through the command manager's key mappings.
    bool pressKey (const juce::KeyPress& key, juce::Component& where)
    {
        return getCommandManager().getKeyMappings()->keyPressed (key, &where);
    }
};
} // namespace

TEST_F (SetupWindowTest, F9OpensTheWindowCentredAndAgainClosesItKeepingItsPlacement)
{
    ASSERT_EQ (getSetupWindow(), nullptr);
    ASSERT_TRUE (pressKey (juce::KeyPress (juce::KeyPress::F9Key), window()));
    SetupWindow* setup = getSetupWindow();
    ASSERT_NE (setup, nullptr);
    EXPECT_EQ (setup->getName(), "Setup");
    EXPECT_TRUE (setup->isVisible());
    EXPECT_FALSE (setup->isUsingNativeTitleBar());
    EXPECT_FALSE (setup->isResizable());
    EXPECT_EQ (setup->getContentComponent(), &content().getSetupModule());
    EXPECT_EQ (setup->findColour (juce::DocumentWindow::textColourId), juce::Colour (0xff63a9ff));
    // At its standard size, the first time as every time; centred on its display as if the title
    // bar came on top of that height.
    EXPECT_EQ (setup->getWidth(), SetupWindow::kWidth);
    EXPECT_EQ (setup->getHeight(), SetupWindow::kHeight);
    const auto area = juce::Desktop::getInstance().getDisplays().getDisplayForRect (setup->getScreenBounds())->userArea;
    EXPECT_LE (std::abs (setup->getBounds().getCentreX() - area.getCentreX()), 1);
    EXPECT_EQ (setup->getY(), area.getY() + area.getHeight() / 2 - (SetupWindow::kHeight + setup->getTitleBarHeight()) / 2);
    EXPECT_EQ (openFlag(), 1);

    // The module shows the connection page on its first tab, with that tab's picture lit.
    ModuleTabbedComponent& tabs = content().getSetupModule().getTabs();
    EXPECT_EQ (tabs.getTabNames(), juce::StringArray ({ "Connection", "Mixer", "GUI Prefs", "Midi Control", "Preamps", "Card" }));
    EXPECT_EQ (tabs.getCurrentContentComponent(), content().getConnectPage());
    EXPECT_TRUE (tabs.getTabPicture (0)->getToggleState());
    EXPECT_GT (content().getConnectPage()->getWidth(), 500);

    // The second F9 in the Setup window itself closes it and stores where it was.
    setup->setTopLeftPosition (123, 77);
    ASSERT_TRUE (pressKey (juce::KeyPress (juce::KeyPress::F9Key), *setup));
    EXPECT_EQ (getSetupWindow(), nullptr);
    EXPECT_EQ (openFlag(), 0);
    EXPECT_GT (savedPlacement().size(), 10u);
    EXPECT_EQ (content().getSetupModule().getParentComponent(), nullptr); // shown, never owned

    // Opened again: where it was, at its standard size.
    toggleSetupWindow (true);
    setup = getSetupWindow();
    ASSERT_NE (setup, nullptr);
    EXPECT_EQ (setup->getBounds(), juce::Rectangle<int> (123, 77, SetupWindow::kWidth, SetupWindow::kHeight));
    EXPECT_EQ (openFlag(), 1);
    // Opening an open window again keeps it, its place and its size.
    toggleSetupWindow (true);
    EXPECT_EQ (getSetupWindow(), setup);
    EXPECT_EQ (setup->getBounds(), juce::Rectangle<int> (123, 77, SetupWindow::kWidth, SetupWindow::kHeight));
}

// The test's display is one where no window manager has run: the editor makes each name that one
// makes known as it starts and that the framework looks up only where it exists (as it connects
// and as it makes each window: its protocols, a window's state and type, the decorations asked
// for), before its first window, and its windows are named with them.
TEST_F (EditorTest, TheEditorMakesTheNamesAWindowManagerMakesKnownBeforeItsFirstWindow)
{
    const char* const names[] = {
        "WM_PROTOCOLS", "WM_DELETE_WINDOW", "WM_TAKE_FOCUS", "_NET_WM_PING", "WM_CHANGE_STATE", "WM_STATE", "_NET_WM_STATE",
        "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL",
        "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_FULLSCREEN",
        "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE", "_MOTIF_WM_HINTS",
    };
    if (! startedBefore())
    {
        const xscreen::Screen screen;
        for (const char* name : names)
            EXPECT_FALSE (screen.knows (name)) << name << " was known before the editor started";
    }
    start();
    const xscreen::Screen screen;
    for (const char* name : names)
        EXPECT_TRUE (screen.knows (name)) << name;
    void* main = window().getPeer()->getNativeHandle();
    EXPECT_TRUE (screen.offers (main, "WM_DELETE_WINDOW"));
    EXPECT_TRUE (screen.offers (main, "WM_TAKE_FOCUS"));
}

// A window manager that starts after the editor, on a display where none has run before, finds the
// windows asking what they ask of one there from the start: the main window offers the close
// request (without it a window manager's close button ends the editor's connection), and the Setup
// window, whose title bar is the editor's own, asks for no decorations (it got a second title bar).
TEST_F (SetupWindowTest, TheWindowsAskAWindowManagerThatStartsLaterWhatTheyAskOneThereFromTheStart)
{
    toggleSetupWindow (true);
    SetupWindow* setup = getSetupWindow();
    ASSERT_NE (setup, nullptr);
    ASSERT_NE (setup->getPeer(), nullptr);
    const xscreen::Screen screen;
    EXPECT_TRUE (screen.offersClose (window().getPeer()->getNativeHandle()));
    EXPECT_EQ (screen.decorationsAsked (setup->getPeer()->getNativeHandle()), std::optional<unsigned long> (0));
}

TEST_F (SetupWindowTest, EscapeClosesTheWindowButNotWithAModifier)
{
    toggleSetupWindow (true);
    SetupWindow* setup = getSetupWindow();
    ASSERT_NE (setup, nullptr);
    for (auto modifier : { juce::ModifierKeys::shiftModifier, juce::ModifierKeys::ctrlModifier, juce::ModifierKeys::altModifier })
    {
        EXPECT_FALSE (setup->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey, modifier, 0)));
        EXPECT_EQ (getSetupWindow(), setup);
    }
    EXPECT_FALSE (setup->keyPressed (juce::KeyPress ('a')));
    EXPECT_TRUE (setup->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_EQ (getSetupWindow(), nullptr);
    EXPECT_EQ (openFlag(), 0);
}

TEST_F (SetupWindowTest, TheMainSectionSetupButtonOpensTheWindowAndFollowsItsOpenFlag)
{
    iButton& button = content().getMainSection().getSetupButton();
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (10, 6, 36, 36));
    EXPECT_FALSE (button.getToggleState());

    button.triggerClick();
    ASSERT_TRUE (runUntil ([] { return getSetupWindow() != nullptr; }));
    EXPECT_TRUE (button.getToggleState());

    // Closed by its own close button: the flag's record switches the button off.
    getSetupWindow()->closeButtonPressed();
    ASSERT_TRUE (runUntil ([&] { return ! button.getToggleState(); }));

    // Opened by F9: the button lights when the flag's record comes back; a click closes it.
    pressKey (juce::KeyPress (juce::KeyPress::F9Key), window());
    ASSERT_TRUE (runUntil ([&] { return button.getToggleState(); }));
    button.triggerClick();
    ASSERT_TRUE (runUntil ([] { return getSetupWindow() == nullptr; }));
    EXPECT_FALSE (button.getToggleState());
}

TEST_F (SetupWindowTest, TheConsoleSetupScreenOpensTheWindowOnTheTabOfItsPage)
{
    Cstate& stat = *consoleRoot->stat;
    stat.screenLeaf->setValue (3); // SETUP
    ASSERT_TRUE (runUntil ([] { return getSetupWindow() != nullptr; }));
    ModuleTabbedComponent& tabs = content().getSetupModule().getTabs();

    // The tab each page chooses (the recorder card's page shows "Card" too).
    const std::pair<int, const char*> pages[] = { { 0, "Mixer" },     { 1, "Mixer" },   { 2, "Midi Control" }, { 3, "Connection" },
                                                  { 4, "GUI Prefs" }, { 5, "Preamps" }, { 6, "Card" },         { 7, "Card" } };
    for (const auto& [page, tab] : pages)
    {
        stat.pages[3]->setValue (page);
        ASSERT_TRUE (runUntil ([&, tab = tab] { return tabs.getCurrentTabName() == tab; })) << page;
    }
    EXPECT_EQ (static_cast<SetupModuleTabbedComponent&> (tabs).tabForPage (8), ScreenTabbedComponent::kKeepTab);

    // Back to the console's home screen: the followed window closes again.
    stat.screenLeaf->setValue (0);
    ASSERT_TRUE (runUntil ([] { return getSetupWindow() == nullptr; }));
}

TEST_F (SetupWindowTest, ModuleKeysStepThroughTheTabsWithoutWrapping)
{
    AssignModule& module = content().getAssignModule();
    auto& bar = module.getTabBar();
    const juce::KeyPress right (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0);
    const juce::KeyPress left (juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0);
    bar.setCurrentTabIndex (1);
    EXPECT_TRUE (module.keyPressed (right));
    EXPECT_EQ (bar.getCurrentTabIndex(), 2);
    EXPECT_TRUE (module.keyPressed (right)); // the last tab: consumed, nothing changes
    EXPECT_EQ (bar.getCurrentTabIndex(), 2);
    bar.setCurrentTabIndex (0);
    EXPECT_TRUE (module.keyPressed (left));
    EXPECT_EQ (bar.getCurrentTabIndex(), 0);
    EXPECT_FALSE (module.keyPressed (juce::KeyPress (juce::KeyPress::rightKey)));

    // A click on a tab's picture selects that tab and lights only its picture.
    ModuleTabbedComponent& tabs = content().getSetupModule().getTabs();
    tabs.getTabPicture (0)->setToggleState (false, juce::dontSendNotification);
    tabs.getTabPicture (0)->triggerClick();
    settle();
    EXPECT_TRUE (tabs.getTabPicture (0)->getToggleState());
}

TEST_F (SetupWindowTest, AnOpenWindowReopensAtTheNextStartUnlessRestoringIsOff)
{
    consoleRoot->guiPrefs->winrestore->setValue (1);
    toggleSetupWindow (true);
    getSetupWindow()->setTopLeftPosition (211, 133);
    // The main window's close button closes every window but keeps their open flags.
    window().closeButtonPressed();
    EXPECT_EQ (getSetupWindow(), nullptr);
    stop();

    start();
    ASSERT_TRUE (runUntil ([] { return getSetupWindow() != nullptr; }));
    EXPECT_EQ (getSetupWindow()->getBounds(), juce::Rectangle<int> (211, 133, SetupWindow::kWidth, SetupWindow::kHeight));
    EXPECT_TRUE (content().getMainSection().getSetupButton().getToggleState());

    // With restoring off every window's flag is cleared at start and nothing reopens.
    consoleRoot->guiPrefs->winrestore->setValue (0);
    consoleRoot->guiPrefs->windowStates[0]->actpage->setValue (1);
    window().closeButtonPressed();
    stop();
    start();
    settle();
    EXPECT_EQ (getSetupWindow(), nullptr);
    EXPECT_EQ (openFlag(), 0);
    EXPECT_EQ (consoleRoot->guiPrefs->windowStates[0]->actpage->getValue(), 1); // the main window's own flag stays
}

TEST_F (SetupWindowTest, ScreenshotWithTwoConsolesFound)
{
    addDiscoveredConsole ("192.168.1.20", "FOH Desk", "Z74", "4.06");
    addDiscoveredConsole ("192.168.1.31", "Monitor World", "Z74C", "4.04");
    toggleSetupWindow (true);
    SetupWindow* setup = getSetupWindow();
    ASSERT_NE (setup, nullptr);
    ASSERT_TRUE (runUntil ([&] { return content().getConnectPage()->getNumRows() == 2; }));

    const juce::Image image = setup->createComponentSnapshot (setup->getLocalBounds());
    // The module's frame around the tab bar, and the lit picture of the Connection tab.
    SetupModule& module = content().getSetupModule();
    const auto moduleArea = setup->getLocalArea (&module, module.getLocalBounds());
    EXPECT_EQ (image.getPixelAt (moduleArea.getCentreX(), moduleArea.getY()), juce::Colour (0xffbdbbba));
    const iButton& picture = *content().getSetupModule().getTabs().getTabPicture (0);
    const auto pictureArea = setup->getLocalArea (&picture, picture.getLocalBounds());
    EXPECT_EQ (image.getPixelAt (pictureArea.getX() + 6, pictureArea.getY() + 30), TabPictures::draw (TabPictures::connection, true).getPixelAt (6, 30));

    // The main window behind it, with the Setup button lit.
    const juce::Image main = window().createComponentSnapshot (window().getLocalBounds());
    for (const auto& [picture, name] : { std::pair (image, "setup-window.png"), std::pair (main, "main-window.png") })
    {
        const juce::File file = galleryFolder().getChildFile (name);
        file.deleteFile();
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        juce::PNGImageFormat png;
        ASSERT_TRUE (png.writeImageToStream (picture, out));
    }
}
} // namespace apptest
