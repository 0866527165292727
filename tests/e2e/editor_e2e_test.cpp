// A user's path through the running editor, step by step in run order: start-up and discovery,
// the Setup window, a console address typed by hand, connecting, both directions of the
// synchronisation, what shows the connection, disconnecting, a change made on the console, a
// lost connection and its reconnection, and both ways of quitting with the files they write.

#include "tests/e2e/session.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>


namespace e2e
{
namespace
{
using namespace places;

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kSubnetAddress = "10.74.0.1";
constexpr size_t kWalkLength = 2091;
constexpr const char* kPushedName = "E2E Kick";

std::string fileText (const std::string& path)
{
    std::ifstream in (path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool fileExists (const std::string& path) { return std::ifstream (path).good(); }

// The line of the console-state file that holds the name the console gave channel 1.
std::string pushedLine() { return std::string ("\nch/01/config \"") + kPushedName + "\""; }
} // namespace

TEST_F (EditorEndToEnd, StartsAndFindsTheConsoleByBroadcast)
{
    session().startEditor();
    ASSERT_TRUE (session().editor()->started());
    // Painted at its content's size, centred on the screen.
    ASSERT_TRUE (waitForMainWindow()) << "no main window";
    const Rect main = desktop().boundsOf (mainWindow());
    EXPECT_EQ (main.width, kMainWidth);
    EXPECT_EQ (main.height, kMainHeight);
    EXPECT_EQ (main.x, (desktop().screenWidth() - kMainWidth) / 2);
    EXPECT_EQ (main.y, (desktop().screenHeight() - kMainHeight) / 2);
    // Its title tells that no console is connected.
    EXPECT_TRUE (desktop().waitForTitle (mainWindow(), kMainTitleOffline, kLong)) << "title: \"" << desktop().titleOf (mainWindow()) << "\"";
    // The 8-byte probe (no type tags) reaches the console through the subnet's broadcast.
    EXPECT_TRUE (waitUntil (
        [] {
            return console().countReceived ([] (const consolesim::Received& d) {
                       return d.address == "/xinfo" && d.bytes.size() == 8 && d.fromAddress == kSubnetAddress;
                   })
                   > 0;
        },
        kLong))
        << "no discovery probe by broadcast";
}

TEST_F (EditorEndToEnd, SetupButtonOpensAndClosesTheSetupWindow)
{
    desktop().click (mainWindow(), kSetupButtonX, kSetupButtonY);
    const XWindow setup = desktop().waitForWindow (kSetupTitle, kLong);
    ASSERT_NE (setup, 0u) << "the Setup button opened no window";
    EXPECT_TRUE (desktop().waitForPixel (mainWindow(), kSetupButtonX, kSetupButtonMarkY, kAccent, kShort, 6)) << "the Setup button is not lit";
    const Rect r = desktop().boundsOf (setup);
    EXPECT_EQ (r.width, kSetupWidth);
    EXPECT_EQ (r.height, kSetupFirstHeight);
    EXPECT_EQ (r.x, (desktop().screenWidth() - r.width) / 2);
    // The console found by broadcast is listed.
    EXPECT_TRUE (waitUntil ([] { return pagePixels (rowIpCell (0), kText) > 20; }, kLong)) << "no row for the console found by broadcast";
    session().screenshot ("setup window opened by its button");

    desktop().click (mainWindow(), kSetupButtonX, kSetupButtonY);
    EXPECT_TRUE (desktop().waitForNoWindow (kSetupTitle, kLong)) << "a second click left the Setup window open";
    EXPECT_TRUE (desktop().waitForPixel (mainWindow(), kSetupButtonX, kSetupButtonMarkY, kButtonUnlit, kShort, 6)) << "the Setup button stays lit";
    desktop().click (mainWindow(), kSetupButtonX, kSetupButtonY);
    EXPECT_NE (desktop().waitForWindow (kSetupTitle, kLong), 0u);
    ASSERT_TRUE (waitUntil ([] { return pagePixels (rowIpCell (0), kText) > 20; }, kLong));
}

TEST_F (EditorEndToEnd, ManualAddressListsTheConsole)
{
    clickOnPage (kManualIpBox);
    desktop().typeText (kLoopback);
    clickOnPage (kManualIpButton);
    // The keep-alive "/xinfo" (with its type tags) goes to the typed address; the console's
    // answer adds the second row.
    EXPECT_TRUE (waitForReceived (1, "/xinfo", "", kLoopback)) << "nothing reached the typed address";
    EXPECT_TRUE (waitUntil ([] { return pagePixels (rowIpCell (1), kText) > 20; }, kLong)) << "no row for the typed address";
}

TEST_F (EditorEndToEnd, RowSelectedByOneClickConnects)
{
    clickOnPage (rowPoint (1));
    EXPECT_TRUE (waitUntil ([] { return pagePixel (rowMark (1)).near (kAccent, 30); }, kShort)) << "the row was not selected";
    ASSERT_TRUE (waitUntil ([] { return pagePixels (kConnectLabel, kText, 20) > 5; }, kShort)) << "Connect stays disabled";
    clickOnPage (kConnectButton);
    ASSERT_TRUE (waitForReceived (1, "/status", "", kLoopback)) << "Connect sent no \"/status\"";
    ASSERT_NE (desktop().waitForWindow (kSyncQuestion, kLong), 0u) << "no synchronisation question";
}

TEST_F (EditorEndToEnd, ConsoleToPcSynchronisationRunsInFront)
{
    ASSERT_TRUE (answer (kSyncQuestion, 0, 3)); // "Mixer -> PC"
    const XWindow progress = desktop().waitForWindow (kProgressTitle, kLong);
    ASSERT_NE (progress, 0u) << "no progress window";
    const XWindow setup = desktop().windowTitled (kSetupTitle);
    // In front of the Setup window: above it in the stacking order, and what shows at its
    // middle is the progress window's own background.
    EXPECT_TRUE (desktop().isAbove (progress, setup)) << "the progress window lies under the Setup window";
    const Rect p = desktop().boundsOf (progress);
    EXPECT_TRUE (desktop().waitForPixel (progress, p.width / 2, 8, kDialogBackground, kShort, 6)) << "the progress window does not show";
    session().screenshot ("transfer from the console");
    EXPECT_TRUE (waitForReceived (kWalkLength, "/node")) << "the walk did not end";
    EXPECT_TRUE (waitForReceived (1, "/showdump"));
    EXPECT_TRUE (desktop().waitForNoWindow (kProgressTitle, kLong));
}

TEST_F (EditorEndToEnd, ConnectionShowsOnThePageAndInTheTitle)
{
    const XWindow main = mainWindow();
    EXPECT_TRUE (desktop().waitForTitle (main, mainTitleConnected ("SimConsole", kLoopback), kLong))
        << "title: \"" << desktop().titleOf (main) << "\"";
    // The firmware of the chosen console, the status with the console's address, and the rename
    // box. (The grey panel shows a model's picture only while the console's text is a model's
    // name; once connected it is the console's own name.)
    EXPECT_TRUE (waitUntil ([] { return pagePixels (kFirmwareText, kText) > 10; }, kShort)) << "no firmware text";
    EXPECT_TRUE (waitUntil ([] { return pagePixels (kStatusTail, kAccent) > 10; }, kShort)) << "the status does not name the console";
    EXPECT_TRUE (waitUntil ([] { return pagePixel (kRenameBoxEdge).near (kOutline, 12); }, kShort)) << "no rename box";
    // The keep-alive of a connection.
    EXPECT_TRUE (waitForReceived (1, "/xremote", "", kLoopback));
}

TEST_F (EditorEndToEnd, ConnectAgainDisconnects)
{
    clickOnPage (kConnectButton);
    EXPECT_TRUE (waitForReceived (1, "/unsubscribe", "", kLoopback)) << "Connect did not end the connection";
    EXPECT_TRUE (desktop().waitForTitle (mainWindow(), kMainTitleOffline, kLong)) << "title: \"" << desktop().titleOf (mainWindow()) << "\"";
    EXPECT_TRUE (waitUntil ([] { return ! pagePixel (kRenameBoxEdge).near (kOutline, 12); }, kShort)) << "the rename box stays";
}


TEST_F (EditorEndToEnd, F9HeldDownTogglesTheSetupWindowOnce)
{
    // Held down, a key repeats; the window follows the press, not its repeats. The next press
    // comes after the console's next keep-alive, as a hand lets go and presses again.
    constexpr int kRepeats = 10;
    const XWindow before = desktop().windowTitled (kSetupTitle);
    ASSERT_NE (before, 0u);
    auto nextKeepAlive = [] { return waitForReceived (received ("/xinfo", "", kLoopback) + 1, "/xinfo", "", kLoopback); };
    // Every Setup window that shows while F9 is held, other than the one open before.
    auto holdF9 = [&] (std::set<XWindow>& opened) {
        desktop().focus (mainWindow());
        const bool repeated = desktop().holdKey ("F9", kRepeats, kLong, [&] {
            if (const XWindow setup = desktop().windowTitled (kSetupTitle); setup != 0 && setup != before)
                opened.insert (setup);
        });
        return repeated && nextKeepAlive();
    };
    std::set<XWindow> opened;
    ASSERT_TRUE (holdF9 (opened)) << "the key did not repeat, or no keep-alive followed";
    EXPECT_TRUE (opened.empty()) << opened.size() << " Setup windows came and went while F9 was held to close it";
    EXPECT_TRUE (desktop().waitForNoWindow (kSetupTitle, kShort));

    ASSERT_TRUE (holdF9 (opened));
    EXPECT_EQ (opened.size(), 1u) << "Setup windows opened while F9 was held to open it";
    const XWindow setup = desktop().windowTitled (kSetupTitle);
    EXPECT_TRUE (setup != 0 && opened.count (setup) == 1) << "the Setup window that opened did not stay";
    EXPECT_EQ (desktop().boundsOf (setup).width, kSetupWidth);

    // One key press sent to the main window by another client (as tools that type into a window
    // do) toggles once as well. The Setup button closes the window first: once that shows, the
    // editor has taken in the key's release too.
    desktop().click (mainWindow(), kSetupButtonX, kSetupButtonY);
    EXPECT_TRUE (desktop().waitForNoWindow (kSetupTitle, kLong));
    ASSERT_TRUE (nextKeepAlive());
    desktop().sendSyntheticKey (mainWindow(), "F9");
    EXPECT_NE (desktop().waitForWindow (kSetupTitle, kLong), 0u);
    ASSERT_TRUE (waitUntil ([] { return pagePixels (kConnectLabel, kText, 20) > 5; }, kShort)) << "Connect is not enabled";
}

TEST_F (EditorEndToEnd, PcToConsoleSynchronisation)
{
    clickOnPage (kConnectButton);
    ASSERT_TRUE (waitForReceived (1, "/status", "", kLoopback)) << "Connect sent no \"/status\"";
    ASSERT_TRUE (answer (kSyncQuestion, 1, 3));        // "PC -> Mixer"
    ASSERT_TRUE (answer (kSyncFromPcQuestion, 0, 2));  // "Continue"
    ASSERT_NE (desktop().waitForWindow (kProgressTitle, kLong), 0u) << "no progress window";
    session().screenshot ("transfer to the console");
    EXPECT_TRUE (waitForReceived (1, "/-action/undopt", "i"));
    EXPECT_TRUE (waitForReceived (1, "/showdump")) << "the walk did not end";
    EXPECT_GT (received ("/", "s"), kWalkLength / 2);
    EXPECT_TRUE (desktop().waitForNoWindow (kProgressTitle, kLong));
    EXPECT_TRUE (desktop().waitForTitle (mainWindow(), mainTitleConnected ("SimConsole", kLoopback), kLong));
}

TEST_F (EditorEndToEnd, ConsolePushesAChange)
{
    // The console sends its own changes to the clients that asked with "/xremote".
    ASSERT_TRUE (waitUntil ([] { return console().remoteClientCount() > 0; }, kLong)) << "the editor asked for no console changes";
    ASSERT_TRUE (console().setValueText ("ch/01/config/name", kPushedName));
    // By the next two keep-alives the editor has long taken the change in.
    EXPECT_TRUE (waitForReceived (2, "/xremote", "", kLoopback));
}

TEST_F (EditorEndToEnd, LostConnectionAndTryReconnect)
{
    console().faults.frozen = true;
    // Silent for 2 s the console is asked again for its reports; silent for 10 s it counts as
    // lost.
    EXPECT_TRUE (waitForReceived (2, "/formatsubscribe", "*", kLoopback)) << "no new subscription while the console was silent";
    ASSERT_NE (desktop().waitForWindow (kLostConnection, Millis (20000)), 0u) << "no lost-connection question";
    EXPECT_TRUE (desktop().waitForTitle (mainWindow(), kMainTitleOffline, kShort));
    console().faults.frozen = false;
    console().clearReceived();
    ASSERT_TRUE (answer (kLostConnection, 0, 2)); // "Try reconnect"
    // The editor searches again, finds the console it was connected to and connects without a
    // question of its own; then it asks for the direction of the transfer.
    EXPECT_TRUE (waitForReceived (1, "/status", "", kLoopback)) << "no reconnection";
    ASSERT_TRUE (answer (kSyncQuestion, 2, 3)); // "Cancel"
    EXPECT_TRUE (desktop().waitForTitle (mainWindow(), mainTitleConnected ("SimConsole", kLoopback), kLong));
    EXPECT_TRUE (waitForReceived (1, "/xremote", "", kLoopback));
}

TEST_F (EditorEndToEnd, EveryModuleWindowOpensAndClosesByItsKey)
{
    // Each window's default key in the main window opens it with its title in the accent colour
    // (the fixed windows at their width); the same key closes it again. A window toggles once per
    // press of its key, not per repeat of a held key: each press comes after the console's next
    // keep-alive, as a hand lets go and presses again; and without the keyboard's auto-repeat,
    // so that a press the driver is slow to let go of on a busy machine stays one press.
    desktop().setAutoRepeat (false);
    struct RepeatAgain
    {
        ~RepeatAgain() { desktop().setAutoRepeat (true); }
    } repeatAgain;
    auto press = [] (const char* keys) {
        ASSERT_TRUE (waitForReceived (received ("/xremote", "", kLoopback) + 1, "/xremote", "", kLoopback)) << "no keep-alive";
        desktop().focus (mainWindow());
        desktop().pressKeys (keys);
    };
    struct Opened
    {
        const char* keys;
        const char* title;
        int width; // 0: fitted to the section it shows
    };
    const Opened windows[] = {
        { "F10", "Routing", 1002 },           { "F11", "Library", 680 },          { "F12", "Monitor", 700 },
        { "shift+F2", "Show Control", 880 },  { "shift+F3", "Recorder", 880 },    { "shift+F4", "Meters", 810 },
        { "shift+F5", "Main", 130 },          { "shift+F6", "RTA", 780 },         { "shift+F7", "Bus 1-8", 0 },
        { "shift+F8", "Bus 9-16", 0 },        { "shift+F9", "Matrix/Main", 0 },   { "shift+F10", "DCA 1-8", 0 },
        { "shift+F11", "User 1", 0 },         { "shift+F12", "User 2", 0 },       { "shift+F1", "Edit Assigns", 800 },
        { "alt+F1", "Assign Set A", 252 },    { "alt+F2", "Assign Set B", 252 },  { "alt+F3", "Assign Set C", 252 },
        { "F1", "FX 1 - ", 854 },
    };
    // The window of a row, or 0.
    auto find = [] (const Opened& w) {
        const XWindow window = std::string (w.title).starts_with ("FX") ? desktop().windowTitledFrom (w.title) : desktop().windowTitled (w.title);
        return window != 0 && desktop().boundsOf (window).width > 0 ? window : XWindow (0);
    };
    // Presses the key until the window shows (or has gone): on a machine under heavy load a press
    // now and then does not toggle the window, so one more press (after the next keep-alive) is
    // allowed before the step fails.
    auto toggle = [&] (const Opened& w, bool open) {
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            press (w.keys);
            if (waitUntil ([&] { return (find (w) != 0) == open; }, attempt == 0 ? kShort : kLong))
                return true;
        }
        return false;
    };
    for (const Opened& w : windows)
    {
        SCOPED_TRACE (w.keys);
        ASSERT_TRUE (toggle (w, true)) << "no window \"" << w.title << "\"";
        const XWindow window = find (w);
        const Rect r = desktop().boundsOf (window);
        if (w.width != 0)
            EXPECT_EQ (r.width, w.width);
        EXPECT_TRUE (waitUntil ([&] { return desktop().countPixels (window, { 0, 0, r.width, 24 }, kAccent, 40) > 10; }, kShort))
            << "no title in the accent colour";
        session().screenshot (std::string ("window ") + w.title);
        EXPECT_TRUE (toggle (w, false)) << "the key left the window open";
    }
}

TEST_F (EditorEndToEnd, CtrlQQuitsAndSavesWhatTheConsoleChanged)
{
    desktop().focus (mainWindow());
    desktop().pressKeys ("ctrl+q");
    const auto status = session().editor()->waitForExit (kLong);
    ASSERT_TRUE (status.has_value()) << "the editor did not quit";
    EXPECT_EQ (*status, 0);
    const std::string data = session().dataFolder();
    for (const char* file : { "/Z74Edit.prefs", "/Z74Edit.init", "/Z74Edit.keys", "/Qshow/showfile.shw" })
        EXPECT_TRUE (fileExists (data + file)) << file;
    // The console state holds the console's change; the preferences the console's address.
    const std::string init = fileText (data + "/Z74Edit.init");
    EXPECT_NE (init.find (pushedLine()), std::string::npos) << "the console state lacks the console's change";
    EXPECT_NE (fileText (data + "/Z74Edit.prefs").find (std::string ("\"") + kLoopback + "\""), std::string::npos);
}

TEST_F (EditorEndToEnd, CloseButtonQuitsTheNextRun)
{
    session().startEditor();
    ASSERT_TRUE (waitForMainWindow()) << "no main window";
    const std::string keys = session().dataFolder() + "/Z74Edit.keys";
    std::remove (keys.c_str());
    // As a window manager does when the title bar's close button is pressed.
    desktop().requestClose (mainWindow());
    const auto status = session().editor()->waitForExit (kLong);
    ASSERT_TRUE (status.has_value()) << "the editor did not quit";
    EXPECT_EQ (*status, 0);
    EXPECT_NE (fileText (keys).find ("KEYMAPPINGS"), std::string::npos) << "no key map written";
    // The next run started from the state the first one saved, and saved it again.
    EXPECT_NE (fileText (session().dataFolder() + "/Z74Edit.init").find (pushedLine()), std::string::npos);
}
TEST_F (EditorEndToEnd, TheWindowsFollowTheConsolesScreen)
{
    // The editor follows the console's screen while "syncscreen" is on: switched on in the saved
    // preferences (as on the setup pages) before the next run starts.
    const std::string prefsPath = session().dataFolder() + "/Z74Edit.prefs";
    std::string prefs = fileText (prefsPath);
    const size_t line = prefs.find ("mixersync ");
    ASSERT_NE (line, std::string::npos) << "no \"mixersync\" line in the preferences";
    const size_t end = prefs.find ('\n', line);
    prefs.replace (line, end - line, "mixersync 0 1");
    std::ofstream (prefsPath, std::ios::trunc) << prefs;

    session().startEditor();
    ASSERT_TRUE (waitForMainWindow()) << "no main window";
    if (desktop().windowTitled (kSetupTitle) == 0)
        desktop().click (mainWindow(), kSetupButtonX, kSetupButtonY);
    ASSERT_NE (desktop().waitForWindow (kSetupTitle, kLong), 0u);
    ASSERT_TRUE (waitUntil ([] { return pagePixels (rowIpCell (0), kText) > 20; }, kLong)) << "no console found";
    // The list of a fresh start may still be settling: the row is clicked until it is selected.
    ASSERT_TRUE (waitUntil (
        [] {
            clickOnPage (rowPoint (0));
            return waitUntil ([] { return pagePixel (rowMark (0)).near (kAccent, 30); }, Millis (1000));
        },
        kLong))
        << "the row was not selected";
    ASSERT_TRUE (waitUntil ([] { return pagePixels (kConnectLabel, kText, 20) > 5; }, kShort)) << "Connect stays disabled";
    clickOnPage (kConnectButton);
    ASSERT_TRUE (answer (kSyncQuestion, 2, 3)); // "Cancel"
    ASSERT_TRUE (waitUntil ([] { return console().remoteClientCount() > 0; }, kLong)) << "the editor asked for no console changes";

    // The console shows its meters on the "AUX/FX" page: the Meters window opens on that tab.
    ASSERT_TRUE (console().setValueText ("-stat/screen/METER/page", "AUX/FX"));
    ASSERT_TRUE (console().setValueText ("-stat/screen/screen", "METER"));
    const XWindow meters = desktop().waitForWindow ("Meters", kLong);
    ASSERT_NE (meters, 0u) << "the console's METER screen opened no window";
    // The lit picture of the third tab ("Aux/FX").
    EXPECT_TRUE (waitUntil ([&] { return desktop().countPixels (meters, { 216, 32, 30, 30 }, kAccent, 30) > 100; }, kLong))
        << "the Meters window does not show the \"Aux/FX\" tab";
    session().screenshot ("meters following the console");

    // Its show control on the channel safes: the Show Control window, built while connected, on
    // "Mixer Safes".
    ASSERT_TRUE (console().setValueText ("-stat/screen/SCENE/page", "CHNSAFE"));
    ASSERT_TRUE (console().setValueText ("-stat/screen/screen", "SCENE"));
    const XWindow scenes = desktop().waitForWindow ("Show Control", kLong);
    ASSERT_NE (scenes, 0u) << "the console's SCENE screen opened no window";
    EXPECT_TRUE (waitUntil ([&] { return desktop().countPixels (scenes, { 300, 32, 30, 30 }, kAccent, 30) > 100; }, kLong))
        << "the Show Control window does not show \"Mixer Safes\"";
    session().screenshot ("show control following the console");

    // Back on the channel screen: the window the console opened closes again.
    ASSERT_TRUE (console().setValueText ("-stat/screen/screen", "CHAN"));
    EXPECT_TRUE (desktop().waitForNoWindow ("Show Control", kLong));

    desktop().focus (mainWindow());
    desktop().pressKeys ("ctrl+q");
    const auto status = session().editor()->waitForExit (kLong);
    ASSERT_TRUE (status.has_value()) << "the editor did not quit";
    EXPECT_EQ (*status, 0);
}
} // namespace e2e
