#pragma once
// One run of the end-to-end test: an X server, the console simulator and the editor program with
// a fresh home folder, shared by the steps of the run in order. Each step is one test of the
// EditorEndToEnd fixture; it acts only as a user would (pointer, keyboard, a window manager's
// close request) and checks only what a user can see or what reaches the console: window titles
// and placement, pixels at known places, the files in the data folder, the datagrams the
// simulator received. After every step the whole screen goes into the gallery
// (NNN-Step.png); once a step fails, the later ones are skipped.
//
// CTest runs the steps as several tests of this one program (tests/e2e/CMakeLists.txt), each a
// group of steps chosen by --gtest_filter and run in a session of its own: a group must pass
// alone, so a step that needs what an earlier group did (preferences written by a first run, say)
// brings it about itself through the fixture's helpers (ensurePreferences). The environment of
// such a test sets up its session:
//   Z74_E2E_GALLERY          the folder of its screenshots and logs (default <build>/gallery/e2e),
//                            one per CTest test, since a session empties its folder as it starts;
//   Z74_E2E_SCREEN           the X server's screen size, as in 2560x1440 (default 1400x900);
//   Z74_E2E_WINDOW_MANAGERS  the window managers, by name and separated by commas, that the steps
//                            trying several run under (default all of them: windowManagerChosen);
//   Z74_E2E_EDITOR           another build of the editor program (default the test build's).
//
// Adding a page: write a step (a TEST_F of EditorEndToEnd in run order) that opens the page the
// way a user does, acts on it and waits for what shows the action took effect; the driver below
// and the places of the editor's controls (editor_places.h) are the pieces to build it from.
// Such a step joins the user's path, the CTest test of every step that no other test names.

#include "tests/e2e/desktop.h"
#include "tests/e2e/editor_places.h"
#include "tests/e2e/process.h"

#include "tools/consolesim/consolesim.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>

namespace e2e
{
// Limits for the waits of the steps: long enough for a sanitizer build on a busy machine, short
// enough that a fault shows within the run.
inline constexpr Millis kShort { 15000 };
inline constexpr Millis kLong { 30000 };
// The editor's start under the sanitizers (its data loaded, every page built) beside a loaded
// suite: more than half a minute at a load of 35 on 8 cores.
inline constexpr Millis kStart { 120000 };

class Session
{
public:
    Session();
    ~Session();

    // Why the run cannot take place (no X server, no XTest, no simulator), or empty.
    const std::string& problem() const { return why; }

    Desktop& desktop() { return *screen; }
    consolesim::ConsoleSim& console() { return *sim; }
    const std::string& homeFolder() const { return home; }
    // The editor's data folder in the fresh home folder.
    std::string dataFolder() const { return home + "/.config/Z74-Edit"; }

    // Starts the editor program (again); its output goes to <gallery>/editor-N.log, its standard
    // error there too unless given elsewhere. The windows shown from then on are watched
    // (shownWindows).
    void startEditor (Process::Errors errors = Process::Errors::toLog);
    Process* editor() { return program.get(); }
    // The windows shown since the editor last started.
    const MapWatch& shownWindows() const { return *maps; }

    // Starts a window manager on the display (openbox, xfwm4, metacity, jwm, fluxbox, icewm or
    // twm), its output in <gallery>/<name>.log; it ends with the object. Empty when none manages
    // the screen within the limit.
    std::unique_ptr<Process> startWindowManager (const std::string& name = "openbox");

    // Whether the steps that try several window managers run under this one: every one they know
    // unless Z74_E2E_WINDOW_MANAGERS names some.
    bool windowManagerChosen (const std::string& name) const;

    // Ends the X server under the programs on it, as the end of a desktop session does (the
    // harness's own connections close first), and starts a new one of the same size in its place
    // for the steps after. False where the new one does not start.
    bool replaceDisplay();

    // Saves the screen into the gallery as NNN-name.png.
    void screenshot (const std::string& name);
    double secondsSinceStart() const;

private:
    std::string why;
    std::chrono::steady_clock::time_point began;
    std::string gallery;
    std::string home;
    int shots = 0;
    int runs = 0;
    int width = 0, height = 0; // of the screen
    std::set<std::string> managers; // chosen by name; empty for all
    std::unique_ptr<VirtualDisplay> server;
    std::unique_ptr<Desktop> screen;
    std::unique_ptr<MapWatch> maps;
    std::unique_ptr<consolesim::ConsoleSim> sim;
    std::unique_ptr<Process> program;
};

// The fixture of the steps: one session for the whole run.
class EditorEndToEnd : public ::testing::Test
{
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;

    static Session& session() { return *run; }
    static Desktop& desktop() { return run->desktop(); }
    static consolesim::ConsoleSim& console() { return run->console(); }

    // The editor's main window (whatever its title says of the connection), 0 when none shows.
    static XWindow mainWindow();
    // True once the main window of a program that has just started shows at its final size (the
    // native window first made is made anew once the content is known) and is painted.
    static bool waitForMainWindow();
    // The editor's first window shown since it started is its main window, where and as large as
    // it ends up (final): no window shows first elsewhere and then jumps.
    static void expectShownOnceWhereItEnds (const Rect& final);
    // Where no run of the editor has written its preferences yet (a step run alone), one start
    // and quit writes them.
    static void ensurePreferences();
    // Quits the editor with Ctrl+Q (in its main window, once it shows) or with the close button
    // (a window manager's close request), and expects it to end well.
    static void quitWith (bool ctrlQ);
    // Quits the editor with Ctrl+Q once a box has gone: a busy editor can still be handing the
    // keyboard focus back to the window that had it, so the main window is focused and the key
    // pressed again (three times at most) until the editor quits; expects it to end well.
    static void quitAfterABox();
    // Clicks a point of the connection page in the open Setup window.
    static void clickOnPage (places::PagePoint point);
    static Colour pagePixel (places::PagePoint point);
    static int pagePixels (Rect area, Colour colour, int tolerance = 40);
    // Waits for the message box of that title (and its buttons), then clicks the button with
    // that number, counted from the left.
    static ::testing::AssertionResult answer (const std::string& title, size_t button, size_t buttonCount);
    // Datagrams the console received with that address (and type tags, unless "*"), from that
    // address (unless empty).
    static size_t received (const std::string& address, const std::string& typeTags = "*", const std::string& from = "");
    static bool waitForReceived (size_t count, const std::string& address, const std::string& typeTags = "*", const std::string& from = "",
                                 Millis limit = kLong);

private:
    static std::unique_ptr<Session> run;
    static bool broken;
};
} // namespace e2e
