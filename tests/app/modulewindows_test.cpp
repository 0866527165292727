// The module windows in the running editor: the window table (title, buttons, size, state node,
// always-on-top flag), one size for opening and for every reset, the flags kept by the maximise
// buttons, what closing stores and what reopens at the next start, the Recorder's new module,
// the user window's right edge, the analyser's compact size; the tab bars following the
// console's screen pages, the meter sets of the open windows and the modules built anew for a
// connection. Each window's picture goes into the gallery.

#include "tests/app/app_fixture.h"
#include "tests/app/xscreen.h"
#include "tests/model/scripted_dialogs.h"

#include "app/modules.h"
#include "app/modulewindows.h"
#include "effects/window/effectwindow.h"
#include "effects/window/fxslots.h"
#include "link/metersets.h"
#include "link/oscsub.h"
#include "model/console/clocal.h"
#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "model/console/cshow.h"
#include "model/console/cstate.h"
#include "routing/meters/mainsolometer.h"
#include "setup/pages/guisetup.h"
#include "widgets/controls/gmeter.h"
#include "link/discovery.h"
#include "model/console/cprefs.h"
#include "model/files/filestore.h"
#include "model/show/undo.h"
#include "link/osccom.h"
#include "tools/consolesim/consolesim.h"

#include <oscpack/osc/OscOutboundPacketStream.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace apptest
{
namespace
{
constexpr int kAll = juce::DocumentWindow::allButtons;
constexpr int kMinClose = juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton;

juce::File galleryFolder()
{
    const juce::File exe = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    juce::File folder = exe.getParentDirectory().getParentDirectory().getChildFile ("gallery").getChildFile ("app").getChildFile ("windows");
    folder.createDirectory();
    return folder;
}

void saveSnapshot (juce::Component& window, const juce::String& name)
{
    const juce::Image image = window.createComponentSnapshot (window.getLocalBounds());
    const juce::File file = galleryFolder().getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;
    EXPECT_TRUE (out.openedOk() && png.writeImageToStream (image, out)) << name;
}

int buttonsOf (juce::DocumentWindow& window)
{
    return (window.getMinimiseButton() != nullptr ? juce::DocumentWindow::minimiseButton : 0)
           | (window.getMaximiseButton() != nullptr ? juce::DocumentWindow::maximiseButton : 0)
           | (window.getCloseButton() != nullptr ? juce::DocumentWindow::closeButton : 0);
}

Cwindowstate& stateOf (int index) { return *consoleRoot->guiPrefs->windowStates[static_cast<size_t> (index)]; }
int openFlag (int index) { return stateOf (index).actpage->getValue(); }
Cparam& onTop (int flag) { return *consoleRoot->guiPrefs->winontop[static_cast<size_t> (flag)]; }

class ModuleWindowsTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        start();
    }

    void TearDown() override
    {
        goOffline();
        EditorTest::TearDown();
    }

    // The link as when a console session begins or ends: the connected flag, the held meter
    // sets subscribed with the default ones, then the status leaf whose record the editor follows.
    void goOnline()
    {
        content().getConsoleLink()->com.setConnected (true);
        subscribeHeldMeterSets (*oscSub.load());
        localTree()->setup->network->status->setValue (2);
    }

    void goOffline()
    {
        if (app == nullptr || ! content().getConsoleLink()->com.isConnected())
            return;
        content().getConsoleLink()->com.setConnected (false);
        localTree()->setup->network->status->setValue (1);
        settle();
    }

    static bool subscribed (int set) { return oscSub.load()->getSlot (set).count > 0; }
};

// Every window's row of the table, as its own operation opens it: no saved placement, so each is
// centred at its standard size (the strip windows fitted to their sections, the Setup window
// with its whole height below the title bar); a reset gives the same size again.
TEST_F (ModuleWindowsTest, EveryWindowOpensWithItsTitleButtonsSizeStateAndFlag)
{
    struct Row
    {
        int state;
        std::function<void()> open;
        const char* title;
        int buttons;
        int width, height; // 0: fitted to the section shown
        int flag;
    };
    const Row rows[] = {
        { WindowState::setup, [] { toggleSetupWindow (true); }, "Setup", kMinClose, 600, 406, -1 },
        { WindowState::routing, [] { toggleRoutingWindow (true); }, "Routing", kMinClose, 1002, 554, -1 },
        { WindowState::showControl, [] { toggleShowControlWindow (true); }, "Show Control", kAll, 880, 570, 2 },
        { WindowState::library, [] { toggleLibraryWindow (true); }, "Library", kAll, 680, 570, 5 },
        { WindowState::monitor, [] { toggleMonitorWindow (true); }, "Monitor", kAll, 700, 406, 6 },
        { WindowState::recorder, [] { toggleRecorderWindow (true); }, "Recorder", kAll, 880, 510, 1 },
        { WindowState::editAssigns, [] { toggleEditAssignWindow (true); }, "Edit Assigns", kMinClose, 800, 496, -1 },
        { WindowState::assignSetA, [] { showAssignSetWindow (0); }, "Assign Set A", kAll, 0, 0, 7 },
        { WindowState::assignSetB, [] { showAssignSetWindow (1); }, "Assign Set B", kAll, 0, 0, 7 },
        { WindowState::assignSetC, [] { showAssignSetWindow (2); }, "Assign Set C", kAll, 0, 0, 7 },
        { WindowState::meters, [] { toggleMeterWindow (true); }, "Meters", kAll, 810, 474, 3 },
        { WindowState::rta, [] { showRtaWindow(); }, "RTA", kAll, 780, 430, 4 },
        { WindowState::buses1, [] { showBusWindow (0); }, "Bus 1-8", kAll, 0, 0, 8 },
        { WindowState::buses2, [] { showBusWindow (1); }, "Bus 9-16", kAll, 0, 0, 9 },
        { WindowState::matrix, [] { showMatrixWindow(); }, "Matrix/Main", kAll, 0, 0, 10 },
        { WindowState::dcas, [] { showDcaWindow(); }, "DCA 1-8", kAll, 0, 0, 11 },
        { WindowState::user1, [] { showUserWindow (0); }, nullptr, kAll, 0, 0, 12 },
        { WindowState::user2, [] { showUserWindow (1); }, nullptr, kAll, 0, 0, 13 },
        { WindowState::mainMeter, [] { showMainMeterWindow(); }, "Main", kAll, 130, 270, 3 },
    };
    consoleRoot->guiPrefs->banks[7]->name->setText ("Drums");
    for (const Row& row : rows)
    {
        SCOPED_TRACE (row.state);
        ASSERT_EQ (getModuleWindow (row.state), nullptr);
        row.open();
        ModuleWindow* window = getModuleWindow (row.state);
        ASSERT_NE (window, nullptr);
        const juce::String title = row.title != nullptr ? juce::String (row.title)
                                                        : juce::String (consoleRoot->guiPrefs->banks[static_cast<size_t> (6 + row.state - WindowState::user1)]->name->getString());
        EXPECT_EQ (window->getName(), title);
        EXPECT_EQ (buttonsOf (*window), row.buttons);
        EXPECT_EQ (window->getStateIndex(), row.state);
        EXPECT_EQ (window->getOnTopFlag(), row.flag);
        EXPECT_EQ (openFlag (row.state), 1);
        EXPECT_TRUE (window->isVisible());
        EXPECT_FALSE (window->isUsingNativeTitleBar());
        EXPECT_EQ (window->isResizable(), row.state == WindowState::rta);
        EXPECT_EQ (window->findColour (juce::DocumentWindow::textColourId), juce::Colour (0xff63a9ff));
        EXPECT_EQ (window->getBackgroundColour(), juce::Colour (0xff2f2f2f));
        // Shown, never owned.
        juce::Component* shown = window->getContentComponent();
        ASSERT_NE (shown, nullptr);

        juce::Rectangle<int> size (row.width, row.height);
        if (row.width == 0)
            size = { shown->getWidth() + 2, shown->getHeight() + window->getTitleBarHeight() + 2 };
        EXPECT_EQ (window->getBounds().withPosition (0, 0), size);
        EXPECT_EQ (standardWindowSize (row.state).isEmpty(), false);

        // A reset keeps the position (a user window: its right edge) and gives the same standard
        // or fitted size.
        const auto placed = window->getBounds();
        window->setSize (placed.getWidth() + 30, placed.getHeight() + 20);
        const int right = window->getRight();
        resetWindowSizes();
        if (row.state == WindowState::user1 || row.state == WindowState::user2)
            EXPECT_EQ (window->getRight(), right);
        else
            EXPECT_EQ (window->getPosition(), placed.getPosition());
        if (row.state != WindowState::setup)
        {
            EXPECT_EQ (window->getBounds().withPosition (0, 0), placed.withPosition (0, 0));
        }
        settle();
        saveSnapshot (*window, juce::String (row.state).paddedLeft ('0', 2) + "-" + title.replaceCharacter ('/', '-').removeCharacters (" "));
    }
    EXPECT_EQ (getModuleWindow (WindowState::setup)->getContentComponent(), &content().getSetupModule());

    // Every window goes with the main window's close button; their open flags stay.
    window().closeButtonPressed();
    for (const Row& row : rows)
    {
        EXPECT_EQ (getModuleWindow (row.state), nullptr) << row.state;
        EXPECT_EQ (openFlag (row.state), 1) << row.state;
        EXPECT_GT (stateOf (row.state).state->getString().size(), 10u) << row.state;
    }
}

// The effect windows open at 854 x 246; a reset of the window sizes makes them 854 x 240 where
// they are.
TEST_F (ModuleWindowsTest, AResetGivesTheEffectWindowsTheirResetSizeWhereTheyAre)
{
    toggleEffectWindow (0, false);
    ASSERT_NE (gEffectWindows[0], nullptr);
    EXPECT_EQ (gEffectWindows[0]->getHeight(), EffectWindow::kHeight);
    gEffectWindows[0]->setBounds (120, 90, 300, 300);
    resetWindowSizes();
    EXPECT_EQ (gEffectWindows[0]->getBounds(), juce::Rectangle<int> (120, 90, 854, 240));
}

TEST_F (ModuleWindowsTest, TheMaximiseButtonKeepsAWindowOnTopByItsFlagAndNeverMaximises)
{
    toggleMeterWindow (true);
    ModuleWindow* meters = getModuleWindow (WindowState::meters);
    ASSERT_NE (meters, nullptr);
    const auto bounds = meters->getBounds();
    ASSERT_EQ (onTop (3).getValue(), 0);
    // (The framework enables the title-bar buttons of the active window only: the press itself.)
    meters->maximiseButtonPressed();
    EXPECT_EQ (onTop (3).getValue(), 1);
    EXPECT_TRUE (meters->isAlwaysOnTop());
    EXPECT_TRUE (meters->getMaximiseButton()->getToggleState());
    EXPECT_EQ (meters->getBounds(), bounds);

    // The main meter shares flag 3: it opens on top.
    showMainMeterWindow();
    ModuleWindow* mainMeter = getModuleWindow (WindowState::mainMeter);
    ASSERT_NE (mainMeter, nullptr);
    EXPECT_TRUE (mainMeter->isAlwaysOnTop());
    EXPECT_TRUE (mainMeter->getMaximiseButton()->getToggleState());
    // Its three meters in their places.
    EXPECT_EQ (content().getMainSoloMeter().getMeter (MainSoloMeter::left).getBounds(), juce::Rectangle<int> (46, 8, 41, 200));

    meters->maximiseButtonPressed();
    EXPECT_EQ (onTop (3).getValue(), 0);
    EXPECT_FALSE (meters->isAlwaysOnTop());
    EXPECT_FALSE (meters->getMaximiseButton()->getToggleState());
}

// A window kept on top shows once, on top from the start: the window system makes a window anew
// for the flag, and one made anew after it showed would show twice, the second time off its
// place for a moment (where a move the user begins is lost). Each way of opening a window.
TEST_F (ModuleWindowsTest, AWindowKeptOnTopShowsOnceAndOnTop)
{
    xscreen::Screen screen;
    ASSERT_TRUE (screen.connected());
    struct Row
    {
        int state, flag;
        void (*open)();
    };
    const Row rows[] = { { WindowState::library, 5, [] { toggleLibraryWindow (true); } },
                         { WindowState::rta, 4, [] { showRtaWindow(); } },
                         { WindowState::mainMeter, 3, [] { showMainMeterWindow(); } },
                         { WindowState::assignSetA, 7, [] { showAssignSetWindow (0); } },
                         { WindowState::buses1, 8, [] { showBusWindow (0); } },
                         { WindowState::user1, 12, [] { showUserWindow (0); } } };
    for (const Row& row : rows)
    {
        SCOPED_TRACE (row.state);
        onTop (row.flag).setValue (1);
        settle();
        const size_t before = screen.shownWindows().size();
        row.open();
        ModuleWindow* window = getModuleWindow (row.state);
        ASSERT_NE (window, nullptr);
        ASSERT_NE (window->getPeer(), nullptr);
        const auto native = reinterpret_cast<unsigned long> (window->getPeer()->getNativeHandle());
        EXPECT_TRUE (window->isAlwaysOnTop());
        EXPECT_TRUE (screen.isAbove (window->getPeer()->getNativeHandle()));
        ASSERT_TRUE (runUntil ([&] { return screen.shownWindows().size() > before; }));
        settle();
        const auto shown = screen.shownWindows();
        ASSERT_EQ (shown.size(), before + 1);
        EXPECT_EQ (shown.back().window, native);
    }
}

// Under a GUI scale the pin keeps the window where it is: the window made anew for the flag shows
// once, at the window's place (the framework carries the place over to the new window cut
// toward zero, 245, 90 here), each way.
TEST_F (ModuleWindowsTest, ThePinUnderAGuiScaleShowsTheWindowAgainAtItsPlace)
{
    xscreen::Screen screen;
    ASSERT_TRUE (screen.connected());
    juce::Desktop::getInstance().setGlobalScaleFactor (1.1f);
    toggleLibraryWindow (true);
    ModuleWindow* window = getModuleWindow (WindowState::library);
    ASSERT_NE (window, nullptr);
    window->setTopLeftPosition (247, 92);
    settle();
    for (const bool on : { true, false })
    {
        SCOPED_TRACE (on);
        const size_t before = screen.shownWindows().size();
        window->maximiseButtonPressed();
        EXPECT_EQ (window->isAlwaysOnTop(), on);
        EXPECT_EQ (window->getPosition(), juce::Point<int> (247, 92));
        ASSERT_TRUE (runUntil ([&] { return screen.shownWindows().size() > before; }));
        settle();
        const auto shown = screen.shownWindows();
        ASSERT_EQ (shown.size(), before + 1);
        // 247 x 1.1 = 271.7 and 92 x 1.1 = 101.2, to the nearest screen pixel.
        EXPECT_EQ (shown.back(), (xscreen::Screen::Shown { reinterpret_cast<unsigned long> (window->getPeer()->getNativeHandle()), 272, 101 }));
    }
    juce::Desktop::getInstance().setGlobalScaleFactor (1.0f);
}

// The title-bar buttons clicked with the pointer, as a user clicks them (the press brings the
// window to the front and gives it the focus, which enables its buttons): the pin keeps the
// window on top by its flag and lets it go again, the minimise button asks the window system to
// minimise it, the close button stores the placement and clears the open flag. The narrow Main
// meter window, whose meters take no keyboard focus, as the others.
TEST_F (ModuleWindowsTest, TitleBarButtonsDoTheirWorkWhenClicked)
{
    xscreen::Screen screen;
    ASSERT_TRUE (screen.connected());
    struct Row
    {
        int state;
        void (*open)();
    };
    const Row rows[] = { { WindowState::meters, [] { toggleMeterWindow (true); } },
                         { WindowState::user1, [] { showUserWindow (0); } },
                         { WindowState::mainMeter, [] { showMainMeterWindow(); } } };
    using ButtonOf = juce::Button* (*) (ModuleWindow&);
    const ButtonOf pin = [] (ModuleWindow& w) { return w.getMaximiseButton(); };
    const ButtonOf minimise = [] (ModuleWindow& w) { return w.getMinimiseButton(); };
    const ButtonOf close = [] (ModuleWindow& w) { return w.getCloseButton(); };
    for (const Row& row : rows)
    {
        SCOPED_TRACE (row.state);
        row.open();
        auto window = [&] { return getModuleWindow (row.state); };
        auto native = [&] { return window()->getPeer()->getNativeHandle(); };
        // The centre of the button, once the window system shows the window (at the standard
        // scale a logical pixel is a screen pixel).
        auto click = [&] (ButtonOf button) {
            ASSERT_TRUE (runUntil ([&] { return window() != nullptr && window()->getPeer() != nullptr && screen.isViewable (native()); }));
            const auto at = button (*window())->getScreenBounds().getCentre();
            screen.click (at.x, at.y);
        };
        Cparam& flag = onTop (window()->getOnTopFlag());
        for (const bool on : { true, false })
        {
            click (pin);
            EXPECT_TRUE (runUntil ([&] {
                return (flag.getValue() != 0) == on && window()->isAlwaysOnTop() == on && window()->getMaximiseButton()->getToggleState() == on
                       && window()->getPeer() != nullptr && screen.isAbove (native()) == on;
            })) << "the pin, " << on;
        }
        click (minimise);
        EXPECT_TRUE (runUntil ([&] { return screen.askedToMinimise (native()); })) << "minimise";
        const juce::Point<int> at = window()->getPosition();
        click (close);
        ASSERT_TRUE (runUntil ([&] { return window() == nullptr; })) << "close";
        EXPECT_EQ (openFlag (row.state), 0);
        EXPECT_TRUE (juce::String (stateOf (row.state).state->getString()).startsWith (juce::String (at.x) + " " + juce::String (at.y) + " "));
    }
}

// An always-on-top flag changed while its windows are open (its box on the Setup window's GUI
// Prefs page ticked, then cleared): every open window of that flag is on top exactly while its
// pin shows it, as the window system has it. The effect windows keep their state and their pins
// until they open again.
TEST_F (ModuleWindowsTest, AFlagChangedWhileItsWindowsAreOpenKeepsThemOnTopAsTheirPinsShow)
{
    xscreen::Screen screen;
    ASSERT_TRUE (screen.connected());
    using namespace WindowState;
    struct Flag
    {
        int flag;
        std::vector<int> windows;
    };
    const Flag flags[] = { { 1, { recorder } },     { 2, { showControl } },
                           { 3, { meters, mainMeter } }, { 4, { rta } },
                           { 5, { library } },      { 6, { monitor } },
                           { 7, { assignSetA, assignSetB, assignSetC } }, { 8, { buses1 } },
                           { 9, { buses2 } },       { 10, { matrix } },
                           { 11, { dcas } },        { 12, { user1 } },
                           { 13, { user2 } } };
    toggleSetupWindow (true);
    toggleRecorderWindow (true);
    toggleShowControlWindow (true);
    toggleMeterWindow (true);
    showMainMeterWindow();
    showRtaWindow();
    toggleLibraryWindow (true);
    toggleMonitorWindow (true);
    for (int set = 0; set < 3; ++set)
        showAssignSetWindow (set);
    showBusWindow (0);
    showBusWindow (1);
    showMatrixWindow();
    showDcaWindow();
    showUserWindow (0);
    showUserWindow (1);
    toggleEffectWindow (0, false);
    ASSERT_NE (gEffectWindows[0], nullptr);

    ModuleTabbedComponent& setupTabs = content().getSetupModule().getTabs();
    auto* page = dynamic_cast<GuiSetup*> (setupTabs.getTabContentComponent (setupTabs.findTab ("GUI Prefs")));
    ASSERT_NE (page, nullptr);
    auto shows = [&] (ModuleWindow& window, bool on) {
        return window.isAlwaysOnTop() == on && window.getMaximiseButton()->getToggleState() == on && window.getPeer() != nullptr
               && screen.isAbove (window.getPeer()->getNativeHandle()) == on;
    };
    for (const Flag& f : flags)
    {
        SCOPED_TRACE (f.flag);
        for (const bool on : { true, false })
        {
            page->getOnTopBox (f.flag).triggerClick();
            ASSERT_TRUE (runUntil ([&] { return (onTop (f.flag).getValue() != 0) == on; }));
            for (int state : f.windows)
                EXPECT_TRUE (runUntil ([&] { return getModuleWindow (state) != nullptr && shows (*getModuleWindow (state), on); }))
                    << "window " << state << ", " << on;
        }
    }

    page->getOnTopBox (0).triggerClick();
    ASSERT_TRUE (runUntil ([&] { return onTop (0).getValue() != 0; }));
    settle();
    EXPECT_TRUE (shows (*gEffectWindows[0], false));
}

// Closing Meters by its close button clears its flag and stores where it was; a window open at the
// main window's close reopens at the next start, but the Recorder and the analyser never do.
TEST_F (ModuleWindowsTest, ClosedWindowsStayClosedAndTheRecorderAndAnalyserNeverReopen)
{
    consoleRoot->guiPrefs->winrestore->setValue (1);
    toggleMeterWindow (true);
    getModuleWindow (WindowState::meters)->setTopLeftPosition (140, 90);
    getModuleWindow (WindowState::meters)->closeButtonPressed();
    EXPECT_EQ (getModuleWindow (WindowState::meters), nullptr);
    EXPECT_EQ (openFlag (WindowState::meters), 0);
    EXPECT_TRUE (juce::String (stateOf (WindowState::meters).state->getString()).contains ("140 90"));

    toggleMeterWindow (true);
    EXPECT_EQ (getModuleWindow (WindowState::meters)->getPosition(), juce::Point<int> (140, 90));
    toggleRecorderWindow (true);
    showRtaWindow();
    showDcaWindow();
    showAssignSetWindow (1);
    window().closeButtonPressed();
    stop();

    start();
    ASSERT_TRUE (runUntil ([] { return getModuleWindow (WindowState::meters) != nullptr; }));
    ASSERT_TRUE (runUntil ([] { return getModuleWindow (WindowState::dcas) != nullptr; }));
    EXPECT_NE (getModuleWindow (WindowState::assignSetB), nullptr);
    EXPECT_EQ (getModuleWindow (WindowState::meters)->getBounds(), juce::Rectangle<int> (140, 90, 810, 474));
    EXPECT_EQ (getModuleWindow (WindowState::recorder), nullptr);
    EXPECT_EQ (getModuleWindow (WindowState::rta), nullptr);
    EXPECT_EQ (openFlag (WindowState::recorder), 0);
    EXPECT_EQ (openFlag (WindowState::rta), 0);

    // closeAllWindows (true) forgets every window, the main window's too.
    closeAllWindows (true);
    EXPECT_EQ (getModuleWindow (WindowState::meters), nullptr);
    for (int i = 0; i < Clocalprefs::kWindows; ++i)
    {
        EXPECT_EQ (openFlag (i), 0) << i;
        EXPECT_EQ (stateOf (i).state->getString(), "") << i;
    }
}

TEST_F (ModuleWindowsTest, ReopeningTheRecorderReplacesItsModule)
{
    toggleRecorderWindow (true);
    ModuleWindow* recorder = getModuleWindow (WindowState::recorder);
    ASSERT_NE (recorder, nullptr);
    const RecorderModule* first = &content().getRecorderModule();
    EXPECT_EQ (recorder->getContentComponent(), first);
    toggleRecorderWindow (true);
    EXPECT_EQ (getModuleWindow (WindowState::recorder), recorder);
    EXPECT_NE (&content().getRecorderModule(), first);
    EXPECT_EQ (recorder->getContentComponent(), &content().getRecorderModule());
    // The toggle closes it.
    toggleRecorderWindow (false);
    EXPECT_EQ (getModuleWindow (WindowState::recorder), nullptr);

    // Without a saved placement: the compact setting's size.
    consoleRoot->guiPrefs->reccompact->setValue (1);
    stateOf (WindowState::recorder).state->setText ("");
    toggleRecorderWindow (true);
    EXPECT_EQ (getModuleWindow (WindowState::recorder)->getBounds().withPosition (0, 0), juce::Rectangle<int> (0, 0, 380, 410));
}

TEST_F (ModuleWindowsTest, AGrowingUserLayerKeepsItsWindowsRightEdgeAndTheLayerNameIsItsTitle)
{
    Cuserbank& layer = *consoleRoot->guiPrefs->banks[6];
    layer.count->setValue (2);
    settle();
    showUserWindow (0);
    ModuleWindow* user = getModuleWindow (WindowState::user1);
    ASSERT_NE (user, nullptr);
    const int right = user->getRight();
    const int width = user->getWidth();
    layer.count->setValue (6);
    ASSERT_TRUE (runUntil ([&] { return user->getWidth() > width; }));
    EXPECT_EQ (user->getRight(), right);
    layer.count->setValue (3);
    ASSERT_TRUE (runUntil ([&] { return user->getWidth() < width + 4 * 47; }));
    EXPECT_EQ (user->getRight(), right);

    layer.name->setText ("Vocals");
    ASSERT_TRUE (runUntil ([&] { return user->getName() == "Vocals"; }));
}

TEST_F (ModuleWindowsTest, TheAnalysersCompactSizeComesBack)
{
    showRtaWindow();
    ModuleWindow* rta = getModuleWindow (WindowState::rta);
    ASSERT_NE (rta, nullptr);
    Cparam& compact = *consoleRoot->guiPrefs->rtacompact;
    compact.setValue (1);
    updateRtaWindowLayout();
    rta->setSize (400, 200);
    compact.setValue (0);
    updateRtaWindowLayout();
    EXPECT_EQ (rta->getWidth(), 780);
    EXPECT_EQ (rta->getHeight(), 430);
    EXPECT_EQ (rta->getConstrainer()->getMinimumWidth(), 620);
    compact.setValue (1);
    updateRtaWindowLayout();
    EXPECT_EQ (rta->getWidth(), 400);
    EXPECT_EQ (rta->getHeight(), 200);
    EXPECT_EQ (rta->getConstrainer()->getMinimumWidth(), 300);
}

// The tab bars follow the console's screen pages (each page leaf's record chooses a tab).
TEST_F (ModuleWindowsTest, TabBarsFollowTheConsolesScreenPages)
{
    Cstate& stat = *consoleRoot->stat;
    auto follow = [&] (ModuleComponent& module, int screen, int page, const char* tab) {
        stat.pages[static_cast<size_t> (screen)]->setValue (page);
        return runUntil ([&] { return module.getTabs().getCurrentTabName() == tab; });
    };
    // ROUTE: both AES50 ports show the one "AES50 A/B" tab.
    RoutingModule& routing = content().getRoutingModule();
    const std::pair<int, const char*> routePages[] = { { 0, "Inputs" },      { 1, "Output 1-16" }, { 2, "Aux Output" },
                                                       { 3, "Tressbus" },    { 4, "Card Output" }, { 5, "AES50 A/B" },
                                                       { 0, "Inputs" },      { 6, "AES50 A/B" },   { 7, "XLR Output" } };
    for (const auto& [page, tab] : routePages)
        EXPECT_TRUE (follow (routing, 2, page, tab)) << page << " " << routing.getTabs().getCurrentTabName();

    // SCENE offline: the pages choose nothing; the Show Control window has the local show's four
    // tabs.
    SceneModule& scenes = content().getSceneModule();
    EXPECT_EQ (scenes.getTabs().getNumTabs(), 4);
    scenes.getTabs().setCurrentTabIndex (0);
    stat.pages[8]->setValue (4);
    settle();
    EXPECT_EQ (scenes.getTabs().getCurrentTabIndex(), 0);

    // LIB, MON and ASSIGN pages are tab indices (ASSIGN's first page is its home).
    EXPECT_TRUE (follow (content().getLibraryModule(), 4, 2, "Routing"));
    EXPECT_TRUE (follow (content().getMonitorModule(), 6, 3, "Oscillator"));
    EXPECT_TRUE (follow (content().getAssignModule(), 9, 2, "Set B"));

    // METER: the first four pages choose the tabs; the analyser's pages open the RTA window.
    EXPECT_TRUE (follow (content().getMeterModule(), 1, 2, "Aux/FX"));
    stat.pages[1]->setValue (4);
    ASSERT_TRUE (runUntil ([] { return getModuleWindow (WindowState::rta) != nullptr; }));
    EXPECT_EQ (content().getMeterModule().getTabs().getCurrentTabName(), "Aux/FX");
}

// Connected: the Show Control module has the console show's tabs too, and its SCENE pages choose
// tabs; the meter sets of the open windows follow their tabs and end with their windows.
TEST_F (ModuleWindowsTest, WhileConnectedTheWindowsSubscribeTheirMeterSetsAndTheShowControlWindowGrows)
{
    toggleShowControlWindow (true);
    toggleMonitorWindow (true);
    toggleMeterWindow (true);
    ASSERT_NE (getModuleWindow (WindowState::showControl), nullptr);
    EXPECT_EQ (content().getSceneModule().getTabs().getNumTabs(), 4);
    EXPECT_FALSE (subscribed (1));

    goOnline();
    // The connection closes the Show Control window and builds its module anew, with eight tabs.
    ASSERT_TRUE (runUntil ([] { return getModuleWindow (WindowState::showControl) == nullptr; }));
    EXPECT_EQ (openFlag (WindowState::showControl), 0);
    SceneModule& scenes = content().getSceneModule();
    EXPECT_EQ (scenes.getTabs().getNumTabs(), 8);
    consoleRoot->stat->pages[8]->setValue (4); // CHNSAFE
    ASSERT_TRUE (runUntil ([&] { return scenes.getTabs().getCurrentTabName() == "Mixer Safes"; }));
    consoleRoot->stat->pages[8]->setValue (1); // SCENES: the console's
    ASSERT_TRUE (runUntil ([&] { return scenes.getTabs().getCurrentTabIndex() == 5; }));

    // The open Monitor and Meters windows subscribed their sets again once connected.
    ASSERT_TRUE (runUntil ([] { return subscribed (11) && subscribed (1); }));

    // Channel to Aux/FX: set 1 goes, set 3 comes; "Mix Bus" subscribes nothing of its own.
    MeterModule& meters = content().getMeterModule();
    meters.getTabs().setCurrentTabIndex (2);
    ASSERT_TRUE (runUntil ([] { return subscribed (3); }));
    EXPECT_FALSE (subscribed (1));
    meters.getTabs().setCurrentTabIndex (MeterModule::kMixBusTab);
    ASSERT_TRUE (runUntil ([] { return ! subscribed (3); }));
    EXPECT_FALSE (subscribed (2));
    meters.getTabs().setCurrentTabIndex (3);
    ASSERT_TRUE (runUntil ([] { return subscribed (4); }));

    // Every close ends its set: the close button, and the close of every window at once.
    getModuleWindow (WindowState::monitor)->closeButtonPressed();
    EXPECT_FALSE (subscribed (11));
    toggleRecorderWindow (true);
    EXPECT_TRUE (subscribed (12));
    closeAllWindows (true);
    EXPECT_FALSE (subscribed (4));
    EXPECT_FALSE (subscribed (12));
}

namespace
{
// A message from the console with one string or int32 argument, as the datagram that carries it.
std::vector<char> consoleMessage (const char* address, const std::string& text)
{
    std::vector<char> buffer (512);
    osc::OutboundPacketStream out (buffer.data(), buffer.size());
    out << osc::BeginMessage (address) << text.c_str() << osc::EndMessage;
    return { out.Data(), out.Data() + out.Size() };
}

std::vector<char> consoleMessage (const char* address, int value)
{
    std::vector<char> buffer (512);
    osc::OutboundPacketStream out (buffer.data(), buffer.size());
    out << osc::BeginMessage (address) << static_cast<osc::int32> (value) << osc::EndMessage;
    return { out.Data(), out.Data() + out.Size() };
}
} // namespace

// The console's show name, a cue's MIDI command and the names of its cues, scenes and snippets as
// the console reports them reach the editor through its incoming dispatch with every window open:
// shown, and never sent back (nor renamed), also when a name had to be cleaned. The same leaves
// changed in the editor go to the console.
TEST_F (ModuleWindowsTest, WhatTheConsoleReportsOfItsShowIsShownAndNeverSentBack)
{
    consolesim::ConsoleSim sim;
    ASSERT_TRUE (sim.startOnFreeLoopbackAddress());
    setConsoleAddress (sim.getAddress());
    goOnline();
    ASSERT_TRUE (runUntil ([&] { return content().getSceneModule().getTabs().getNumTabs() == 8; }));
    for (const auto& open : std::initializer_list<std::function<void()>> {
             [] { toggleSetupWindow (true); }, [] { toggleRoutingWindow (true); }, [] { toggleShowControlWindow (true); },
             [] { toggleLibraryWindow (true); }, [] { toggleMonitorWindow (true); }, [] { toggleRecorderWindow (true); },
             [] { toggleEditAssignWindow (true); }, [] { showAssignSetWindow (0); }, [] { showAssignSetWindow (1); },
             [] { showAssignSetWindow (2); }, [] { toggleMeterWindow (true); }, [] { showRtaWindow(); }, [] { showBusWindow (0); },
             [] { showBusWindow (1); }, [] { showMatrixWindow(); }, [] { showDcaWindow(); }, [] { showUserWindow (0); },
             [] { showUserWindow (1); }, [] { showMainMeterWindow(); } })
        open();
    for (int slot = 0; slot < 8; ++slot)
        toggleEffectWindow (slot, true);
    SceneModule& scenes = content().getSceneModule();
    scenes.getTabs().setCurrentTabIndex (4); // the console's cues
    ASSERT_NE (getModuleWindow (WindowState::showControl), nullptr);
    settle();

    Cparam& showName = *consoleRoot->consoleShow->showfile->header->name;
    Cparam& midiType = *consoleRoot->consoleShow->showfile->cues[0]->miditype;
    auto fromConsole = [&] (const std::vector<char>& m) {
        content().getConsoleLink()->com.dispatchDatagram (m.data(), static_cast<int> (m.size()), sim.getAddress(), sim.getPort());
    };
    int flushes = 0;
    // Every datagram the editor sent before has arrived once the marker has.
    auto sent = [&] (const char* address) {
        settle();
        const std::string marker = "/flush" + std::to_string (++flushes);
        EXPECT_TRUE (content().getConsoleLink()->com.sendAddressOnly (marker.c_str()));
        EXPECT_TRUE (sim.waitForReceived (marker, 1, 20000));
        return sim.countReceived (address);
    };

    const struct
    {
        const char* what;
        std::string reported;
        std::string shown;
    } names[] = {
        { "a plain name", "Abc Show", "Abc Show" },
        { "invalid UTF-8", "\xc3\x28\xff\xfe Live \xe2\x82", "?(?? Live ??" },
        { "a path", "../../x/../..\\y", "../../x/../..\\y" },
    };
    for (const auto& n : names)
    {
        SCOPED_TRACE (n.what);
        fromConsole (consoleMessage ("/-show/showfile/show/name", n.reported));
        ASSERT_TRUE (runUntil ([&] { return showName.getString() == validUtf8 (n.reported); }));
        EXPECT_EQ (validUtf8 (n.reported), n.shown) << showName.getString();
        EXPECT_EQ (sent ("/-show/showfile/show/name"), 0u);
    }
    fromConsole (consoleMessage ("/-show/showfile/cue/000/miditype", 2));
    ASSERT_TRUE (runUntil ([&] { return midiType.getValue() == 2; }));
    EXPECT_EQ (sent ("/-show/showfile/cue/000/miditype"), 0u);

    // The names of the cue, scene and snippet at the selected rows, each in use (cues in use lead
    // the list): shown, no rename sent back (a cleaned name would rename the console's entry).
    Cshowfile& file = *consoleRoot->consoleShow->showfile;
    Cscenenode& cursors = *localTree()->scenes;
    file.cues[0]->numb->setValue (100);
    file.scenes[2]->hasdata->setValue (1);
    file.snippets[2]->hasdata->setValue (1);
    cursors.consoleCueControl->pos->setValue (0);
    cursors.consoleSceneControl->pos->setValue (2);
    cursors.consoleBitControl->pos->setValue (2);
    settle();
    const size_t renamesBefore = sent ("/rename");
    const struct
    {
        const char* address;
        Cparam& leaf;
    } entryNames[] = {
        { "/-show/showfile/cue/000/name", *file.cues[0]->name },
        { "/-show/showfile/scene/002/name", *file.scenes[2]->name },
        { "/-show/showfile/scene/002/notes", *file.scenes[2]->notes },
        { "/-show/showfile/snippet/002/name", *file.snippets[2]->name },
    };
    for (const auto& entry : entryNames)
        for (const auto& n : names)
        {
            SCOPED_TRACE (std::string (entry.address) + ", " + n.what);
            fromConsole (consoleMessage (entry.address, n.reported));
            const std::string shown = validUtf8 (n.reported).substr (0, static_cast<size_t> (entry.leaf.getMaxStep()));
            ASSERT_TRUE (runUntil ([&] { return entry.leaf.getString() == shown; })) << entry.leaf.getString();
            EXPECT_EQ (sent ("/rename"), renamesBefore);
        }
    fromConsole (consoleMessage ("/-show/showfile/scene/002/safes", 5));
    ASSERT_TRUE (runUntil ([&] { return file.scenes[2]->safes->getValue() == 5; }));
    EXPECT_EQ (sent ("/rename"), renamesBefore);
    EXPECT_EQ (sent ("/-show/showfile/scene/002/safes"), 0u);

    // Changed in the editor, each goes to the console.
    showName.setText ("Typed Show");
    EXPECT_TRUE (runUntil ([&] { return sim.countReceived ("/-show/showfile/show/name") == 1; }));
    midiType.setValue (3);
    EXPECT_TRUE (runUntil ([&] { return sim.countReceived ("/-show/showfile/cue/000/miditype") == 1; }));
    size_t renames = renamesBefore;
    for (Cparam* name : { file.cues[0]->name, file.scenes[2]->name, file.snippets[2]->name })
    {
        name->setText ("Typed");
        ++renames;
        EXPECT_TRUE (runUntil ([&] { return sim.countReceived ("/rename") == renames; })) << name->getPath() << ": " << sim.countReceived ("/rename");
    }
    closeAllWindows (true);
}

// The show line's keys while connected, before the Show Control window was ever opened and after:
// Alt+Right selects the next PC scene with data (also before the connection) and Alt+G loads it
// (asked first when the console's preference says so), in the mirror and on the console.
TEST_F (ModuleWindowsTest, GoLoadsTheSelectedPcSceneWhileConnectedWithTheWindowNeverOpenedOrOpen)
{
    ScriptedDialogs dialogs;
    consolesim::ConsoleSim sim;
    ASSERT_TRUE (sim.startOnFreeLoopbackAddress());
    setConsoleAddress (sim.getAddress());
    Cshowfile& show = *consoleRoot->localShow->showfile;
    for (const auto& [row, name, fader] : { std::tuple (2, "Verse", "-5"), std::tuple (5, "Chorus", "-20") })
    {
        show.scenes[static_cast<size_t> (row)]->name->setText (name);
        show.scenes[static_cast<size_t> (row)]->hasdata->setValue (1);
        fileStore().store().assign (128, ' ');
        fileStore().store() += std::string ("/ch/03/mix/fader ") + fader + "\n";
        ASSERT_TRUE (fileStore().saveSceneFile (row));
    }
    auto press = [&] (int key, const char* what) {
        SCOPED_TRACE (what);
        EXPECT_TRUE (getCommandManager().getKeyMappings()->keyPressed (juce::KeyPress (key, juce::ModifierKeys::altModifier, 0), &window()));
    };
    // Offline, GO on the console's scenes: no page of the console's show exists to answer it yet.
    Cparam& showMode = *consoleRoot->guiPrefs->showControl[0];
    Cscenecontrol& consoleScenes = *localTree()->scenes->consoleSceneControl;
    consoleRoot->prefs->show_control->setValue (1);
    consoleScenes.pos->setValue (4);
    showMode.setValue (3);
    press ('G', "Alt+G offline");
    settle();

    // PC scenes: the first scene with data chosen offline, then the connection.
    showMode.setValue (1);
    consoleRoot->prefs->confirm_sceneload->setValue (0);
    Cparam& fader = *findParam (*consoleRoot, "ch/03/mix/fader");
    Cparam& cursor = *localTree()->scenes->localSceneControl->pos;
    press (juce::KeyPress::rightKey, "Alt+Right");
    ASSERT_TRUE (runUntil ([&] { return cursor.getValue() == 2; }));
    goOnline();
    settle();
    ASSERT_EQ (getModuleWindow (WindowState::showControl), nullptr);

    // Loaded: the mirror and the console hold the scene's level.
    auto loaded = [&] (float level) {
        return runUntil ([&] { return std::abs (fader.getFloat() - level) < 0.1f && sim.valueText ("/ch/03/mix/fader") == fader.valueText(); });
    };
    press ('G', "Alt+G");
    EXPECT_TRUE (loaded (-5.0f)) << "no page answered GO: " << fader.getFloat();
    EXPECT_TRUE (dialogs.takeShown().empty());

    // Asked first, "Ok".
    consoleRoot->prefs->confirm_sceneload->setValue (1);
    dialogs.answer (0);
    press (juce::KeyPress::rightKey, "Alt+Right");
    ASSERT_TRUE (runUntil ([&] { return cursor.getValue() == 5; }));
    press ('G', "Alt+G");
    EXPECT_TRUE (loaded (-20.0f)) << fader.getFloat() << ", the console: " << sim.valueText ("/ch/03/mix/fader");
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Load Scene?");

    // With the window open, the same keys again.
    toggleShowControlWindow (true);
    ASSERT_NE (getModuleWindow (WindowState::showControl), nullptr);
    dialogs.answer (0);
    press (juce::KeyPress::leftKey, "Alt+Left");
    ASSERT_TRUE (runUntil ([&] { return cursor.getValue() == 2; }));
    press ('G', "Alt+G");
    EXPECT_TRUE (loaded (-5.0f)) << fader.getFloat() << ", the console: " << sim.valueText ("/ch/03/mix/fader");
    EXPECT_EQ (localTree()->scenes->localSceneControl->load->getValue(), 0);

    // The console's scenes again (the console reported scene 4): the GO pressed offline does not
    // leave the key dead.
    consoleRoot->consoleShow->showfile->scenes[4]->hasdata->setIntFromConsole (1);
    showMode.setValue (3);
    dialogs.takeShown();
    dialogs.answer (0);
    press ('G', "Alt+G connected");
    EXPECT_TRUE (runUntil ([&] { return sim.countReceived ("/load") == 1; }));
    EXPECT_EQ (consoleScenes.load->getValue(), 0);
    closeAllWindows (true);
}

// One GO, one question, one load on the cue pages. GO pressed again while its request still
// stands posts the request again; the page sees that second record while its question is open
// (the editor delivers records during a modal box, as the dialogs here do): it asks nothing more,
// the cue asked about is loaded once, and the cursor steps on once.
TEST_F (ModuleWindowsTest, ASecondRecordOfOneGoIsNotAnsweredAgainWhileTheCuePageAsks)
{
    struct ModalDialogs : ScriptedDialogs
    {
        std::function<void()> whileOpen;
        int ask (Icon icon, const std::string& title, const std::string& message, const std::vector<std::string>& buttons) override
        {
            const int answer = ScriptedDialogs::ask (icon, title, message, buttons);
            if (whileOpen)
                whileOpen();
            return answer;
        }
    } dialogs;
    dialogs.whileOpen = [this] { EXPECT_TRUE (queuetest::settle (*content().getQueue())); };
    consolesim::ConsoleSim sim;
    ASSERT_TRUE (sim.startOnFreeLoopbackAddress());
    setConsoleAddress (sim.getAddress());

    // Three cues on each show: the PC cues recall scenes 2, 5 and 2, whose files set a fader.
    Cshowfile& pc = *consoleRoot->localShow->showfile;
    Cshowfile& console = *consoleRoot->consoleShow->showfile;
    for (const auto& [row, fader] : { std::pair (2, "-5"), std::pair (5, "-20") })
    {
        pc.scenes[static_cast<size_t> (row)]->name->setText ("Scene");
        pc.scenes[static_cast<size_t> (row)]->hasdata->setValue (1);
        fileStore().store().assign (128, ' ');
        fileStore().store() += std::string ("/ch/03/mix/fader ") + fader + "\n";
        ASSERT_TRUE (fileStore().saveSceneFile (row));
    }
    const int links[] = { 2, 5, 2 };
    for (size_t i = 0; i < 3; ++i)
    {
        pc.cues[i]->numb->setValue (static_cast<int> (i + 1) * 100);
        pc.cues[i]->scene->setValue (links[i]);
        console.cues[i]->numb->setIntFromConsole (static_cast<int> (i + 1) * 100);
        console.cues[i]->scene->setIntFromConsole (links[i]);
    }
    Cprefs& prefs = *consoleRoot->prefs;
    prefs.confirm_sceneload->setValue (1);
    prefs.scene_advance->setValue (1);
    prefs.show_control->setValue (0);
    Cparam& fader = *findParam (*consoleRoot, "ch/03/mix/fader");

    // GO twice, with other changes between (the queue folds a record into an equal one only
    // among the newest few), then everything delivered.
    auto goTwice = [&] {
        dialogs.answer (0);
        dialogs.answer (0);
        runShowControlCommand (ShowGo);
        for (const char* on : { "ch/05/mix/on", "ch/06/mix/on", "ch/07/mix/on", "ch/08/mix/on" })
            findParam (*consoleRoot, on)->toggle();
        runShowControlCommand (ShowGo);
        settle();
        EXPECT_EQ (dialogs.takeBoxTitles(), std::vector<std::string> { "Load Cue (scene and snippet)?" });
    };

    // The PC show's cue page.
    Ccuecontrol& pcCursor = *localTree()->scenes->localCueControl;
    consoleRoot->guiPrefs->showControl[0]->setValue (0);
    pcCursor.pos->setValue (0);
    settle();
    goTwice();
    EXPECT_EQ (consoleRoot->localShow->current->getValue(), 0);
    EXPECT_EQ (pcCursor.pos->getValue(), 1);
    EXPECT_EQ (pcCursor.go->getValue(), 0);
    EXPECT_NEAR (fader.getFloat(), -5.0f, 0.1f) << "not the first cue's scene, or the next cue's too";

    // The console's cue page.
    goOnline();
    Ccuecontrol& consoleCursor = *localTree()->scenes->consoleCueControl;
    consoleRoot->guiPrefs->showControl[0]->setValue (3);
    consoleCursor.pos->setValue (0);
    settle();
    goTwice();
    EXPECT_EQ (consoleRoot->consoleShow->current->getValue(), 0);
    EXPECT_EQ (consoleCursor.pos->getValue(), 1);
    EXPECT_EQ (consoleCursor.go->getValue(), 0);
    ASSERT_TRUE (content().getConsoleLink()->com.sendAddressOnly ("/flush"));
    ASSERT_TRUE (sim.waitForReceived ("/flush", 1, 20000));
    EXPECT_EQ (sim.countReceived ("/load"), 1u);
}

// The analyser's set stays while another view still shows it.
TEST_F (ModuleWindowsTest, ClosingTheAnalyserKeepsItsSetForTheEqOverlay)
{
    goOnline();
    MeterSetUse eqOverlay (metersets::kAnalyserSet);
    eqOverlay.hold();
    showRtaWindow();
    EXPECT_TRUE (subscribed (metersets::kAnalyserSet));
    getModuleWindow (WindowState::rta)->closeButtonPressed();
    EXPECT_TRUE (subscribed (metersets::kAnalyserSet));
    eqOverlay.release();
    EXPECT_FALSE (subscribed (metersets::kAnalyserSet));
}

// The Recorder's second tab only for the recorder cards.
TEST_F (ModuleWindowsTest, TheRecorderShowsTheCardsTabOnlyForARecorderCard)
{
    for (const auto& [card, tabs] : { std::pair (10, 2), std::pair (11, 1), std::pair (12, 2), std::pair (0, 1) })
    {
        consoleRoot->stat->xcardtype->setValue (card);
        toggleRecorderWindow (true);
        EXPECT_EQ (content().getRecorderModule().getTabs().getNumTabs(), tabs) << card;
    }
}
} // namespace
} // namespace apptest

namespace apptest
{
namespace
{
// The window commands: each default key opens its window once per press (a second press of the
// same key closes it again).
TEST_F (ModuleWindowsTest, EachWindowCommandsDefaultKeyOpensItsWindow)
{
    struct Command
    {
        juce::CommandID id;
        juce::KeyPress key;
        int state;
    };
    const auto shift = juce::ModifierKeys::shiftModifier;
    const auto alt = juce::ModifierKeys::altModifier;
    const Command commands[] = {
        { 0x2010, juce::KeyPress (juce::KeyPress::F10Key), WindowState::routing },
        { 0x2013, juce::KeyPress (juce::KeyPress::F11Key), WindowState::library },
        { 0x2015, juce::KeyPress (juce::KeyPress::F12Key), WindowState::monitor },
        { 0x2016, juce::KeyPress (juce::KeyPress::F2Key, shift, 0), WindowState::showControl },
        { 0x2017, juce::KeyPress (juce::KeyPress::F3Key, shift, 0), WindowState::recorder },
        { 0x2011, juce::KeyPress (juce::KeyPress::F4Key, shift, 0), WindowState::meters },
        { 0x2012, juce::KeyPress (juce::KeyPress::F5Key, shift, 0), WindowState::mainMeter },
        { 0x2018, juce::KeyPress (juce::KeyPress::F6Key, shift, 0), WindowState::rta },
        { 0x2019, juce::KeyPress (juce::KeyPress::F7Key, shift, 0), WindowState::buses1 },
        { 0x201A, juce::KeyPress (juce::KeyPress::F8Key, shift, 0), WindowState::buses2 },
        { 0x201B, juce::KeyPress (juce::KeyPress::F9Key, shift, 0), WindowState::matrix },
        { 0x201C, juce::KeyPress (juce::KeyPress::F10Key, shift, 0), WindowState::dcas },
        { 0x201D, juce::KeyPress (juce::KeyPress::F11Key, shift, 0), WindowState::user1 },
        { 0x201E, juce::KeyPress (juce::KeyPress::F12Key, shift, 0), WindowState::user2 },
        { 0x2014, juce::KeyPress (juce::KeyPress::F1Key, shift, 0), WindowState::editAssigns },
        { 0x2040, juce::KeyPress (juce::KeyPress::F1Key, alt, 0), WindowState::assignSetA },
        { 0x2041, juce::KeyPress (juce::KeyPress::F2Key, alt, 0), WindowState::assignSetB },
        { 0x2042, juce::KeyPress (juce::KeyPress::F3Key, alt, 0), WindowState::assignSetC },
    };
    auto* mappings = getCommandManager().getKeyMappings();
    for (const Command& command : commands)
    {
        SCOPED_TRACE (command.id);
        EXPECT_TRUE (mappings->getKeyPressesAssignedToCommand (command.id).contains (command.key));
        ASSERT_TRUE (mappings->keyPressed (command.key, &window()));
        EXPECT_NE (getModuleWindow (command.state), nullptr);
        ASSERT_TRUE (getCommandManager().invokeDirectly (command.id, false));
        EXPECT_EQ (getModuleWindow (command.state), nullptr);
    }
    // The effect windows: F1 to F8.
    ASSERT_TRUE (mappings->keyPressed (juce::KeyPress (juce::KeyPress::F4Key), &window()));
    EXPECT_NE (gEffectWindows[3], nullptr);
}
} // namespace
} // namespace apptest

