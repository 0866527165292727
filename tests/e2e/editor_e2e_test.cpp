// A user's path through the running editor, step by step in run order: start-up and discovery,
// the mixer (selecting a strip, moving a fader, switching the fader layer, reordering a layer),
// the Setup window, a console address typed by hand, connecting, both directions of the
// synchronisation, what shows the connection, disconnecting, a change made on the console, a
// lost connection and its reconnection, the channel pages, the module windows and an edit on
// the pages inside them, both ways of quitting with the files they write, and the editor ended
// from outside (SIGTERM while it asks whether to connect; SIGTERM, SIGHUP, its X server's end,
// also with its standard error a pipe nobody reads) with the files it writes then.

#include "tests/e2e/session.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <vector>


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

// Clicks a point of a window until the condition holds, where one more click changes nothing once
// a click has taken (a tab, a row chosen). The main window now and then lets a click pass without
// a reaction (on the channel section's tab bar and pages alike, empty pages included), so a second
// and third click are allowed.
bool clickUntil (Desktop& desktop, XWindow window, PagePoint point, const std::function<bool()>& condition)
{
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        desktop.click (window, point.x, point.y);
        if (waitUntil (condition, kShort))
            return true;
    }
    return false;
}

// Clicks a control that a second click would undo or change again (a switch, a key that opens or
// closes a window, a control that opens a pop-up, which a click on it puts away again) once, and
// waits for the condition that shows its effect: a busy editor takes the click in late, and would
// take a second one too.
bool clickOnce (Desktop& desktop, XWindow window, PagePoint point, const std::function<bool()>& condition)
{
    desktop.click (window, point.x, point.y);
    return waitUntil (condition, kLong);
}

// The topmost window that is neither the main window nor the Setup window (a pop-up), 0 when none.
XWindow popUp (Desktop& desktop)
{
    const auto windows = desktop.stacking();
    for (auto w = windows.rbegin(); w != windows.rend(); ++w)
    {
        const std::string title = desktop.titleOf (*w);
        if (title.rfind ("Z74 EDIT", 0) != 0 && title != kSetupTitle)
            return *w;
    }
    return 0;
}

// Opens the GUI scale pop-up with the main section's Resize key (at the standard scale, in a main
// window of the design's width unless its place is given): the pop-up of that size (not a value
// bubble or tooltip still up), painted. 0 when none opened.
XWindow openScalePopUp (Desktop& desktop, XWindow main, PagePoint resizeKey = keyMiddle (kResizeKey))
{
    const auto opened = [&] {
        const XWindow box = popUp (desktop);
        return box != 0 && desktop.boundsOf (box).width == kGuiScaleWidth + 2 * kCallOutBorder;
    };
    if (! clickOnce (desktop, main, resizeKey, opened))
        return 0;
    const XWindow box = popUp (desktop);
    EXPECT_TRUE (desktop.waitForPixel (box, kPopUpFill.x, kPopUpFill.y, kPopUpColour, kLong, 6)) << "the pop-up is not painted";
    return box;
}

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
    expectShownOnceWhereItEnds (main);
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

TEST_F (EditorEndToEnd, ClickOnAStripsNameSelectsIt)
{
    // The third column of the first layer ("1-32") is channel 3.
    const XWindow main = mainWindow();
    desktop().click (main, columnX (2) + kColumnWidth / 2, kNameFieldY);
    EXPECT_TRUE (desktop().waitForPixel (main, columnX (2), kSelectionMarkY, kAccent, kShort, 12)) << "channel 3 is not framed";
    EXPECT_FALSE (desktop().pixel (main, columnX (0), kSelectionMarkY).near (kAccent, 12)) << "channel 1 stays framed";
    // The frame is painted from the selection itself; the level box's colour follows the selection
    // in turn with every change the editor has still to take in (just after its start, on a busy
    // machine, many).
    auto levelLit = [main] (int column) { return desktop().countPixels (main, valueBox (column), kAccent, 40) > 5; };
    EXPECT_TRUE (waitUntil ([&] { return levelLit (2) && ! levelLit (0); }, kLong)) << "the selection has not reached the level boxes";
    session().screenshot ("channel 3 selected");
}

TEST_F (EditorEndToEnd, DraggingAFaderChangesItsLevel)
{
    // Channel 1's fader (at -oo) pushed up by half its travel: its value box shows the new level.
    const XWindow main = mainWindow();
    auto levelText = [main] { return desktop().countPixels (main, kFirstValueBox, kText, 40); };
    const int before = levelText();
    desktop().drag (main, columnX (0) + kColumnWidth / 2, kFaderBottom - 30, columnX (0) + kColumnWidth / 2, kFaderTop + 70);
    EXPECT_TRUE (waitUntil ([&] { return levelText() > before + 5; }, kShort)) << "the level shown did not change";
}

TEST_F (EditorEndToEnd, LayerTabsSwitchTheFaderStrips)
{
    const XWindow main = mainWindow();
    auto tabLit = [main] (int layer) { return desktop().countPixels (main, { 2, layerTabY (layer) - 16, 38, 32 }, kAccent, 24) > 20; };
    // A channel's mixer strip shows its head-amp gain at the top; a bus's has none.
    auto showsGain = [main] { return desktop().countPixels (main, kFirstGainBox, kText, 40) > 8; };
    ASSERT_TRUE (tabLit (0));
    ASSERT_TRUE (showsGain());
    // "Bus Mtx": the buses take the columns.
    desktop().click (main, kLayerTabX, layerTabY (4));
    EXPECT_TRUE (waitUntil ([&] { return tabLit (4) && ! tabLit (0); }, kShort)) << "the tab did not switch";
    EXPECT_TRUE (waitUntil ([&] { return ! showsGain(); }, kShort)) << "the first column still shows channel 1";
    session().screenshot ("the bus and matrix layer");
    desktop().click (main, kLayerTabX, layerTabY (0));
    EXPECT_TRUE (waitUntil ([&] { return tabLit (0) && ! tabLit (4); }, kShort));
    EXPECT_TRUE (waitUntil (showsGain, kShort)) << "the first column does not show channel 1 again";
}

TEST_F (EditorEndToEnd, MoveReordersTheLayerByDraggingItsColumns)
{
    const XWindow main = mainWindow();
    const Rect& move = kMoveButton;
    auto moveLit = [&] { return desktop().countPixels (main, move, kAccent, 24) > 100; };
    auto clickMove = [&] { desktop().click (main, move.x + move.width / 2, move.y + move.height / 2); };
    // The drag pad dims the strips while Move is on; the selection frame shows once it is off.
    auto framed = [&] (int column) { return desktop().pixel (main, columnX (column), kSelectionMarkY).near (kAccent, 12); };
    // The pad lights the column picked up and marks with a red line where it would go.
    const Rect marks { kColumnsX, kDragY - 50, kColumnWidth * 6, 100 };
    auto marked = [&] { return desktop().countPixels (main, marks, Colour::fromRgb (0xff0000), 40) > 0; };

    ASSERT_TRUE (framed (2)) << "channel 3 is not the selected strip";
    clickMove();
    ASSERT_TRUE (waitUntil (moveLit, kLong)) << "Move did not light";
    // Channel 1 dragged onto the third column, watching the pad: channels 2 and 3 move one column
    // to the left, the selection frame with channel 3.
    const int from = columnX (0) + kColumnWidth / 2, to = columnX (2) + kColumnWidth / 2;
    const Colour unpicked = desktop().pixel (main, from, kDragY);
    desktop().press (main, from, kDragY);
    ASSERT_TRUE (waitUntil ([&] { return ! desktop().pixel (main, from, kDragY).near (unpicked, 4); }, kLong)) << "the column was not picked up";
    desktop().moveInSteps (main, from, kDragY, to, kDragY);
    ASSERT_TRUE (waitUntil (marked, kLong)) << "no mark where the column would go";
    desktop().release();
    ASSERT_TRUE (waitUntil ([&] { return ! marked(); }, kLong)) << "the column was not dropped";
    session().screenshot ("a column moved");
    clickMove();
    ASSERT_TRUE (waitUntil ([&] { return ! moveLit(); }, kLong)) << "Move stays lit";
    EXPECT_TRUE (waitUntil ([&] { return framed (1) && ! framed (2); }, kLong)) << "the columns did not move";
}

TEST_F (EditorEndToEnd, SetupButtonOpensAndClosesTheSetupWindow)
{
    desktop().click (mainWindow(), kSetupButtonX, kSetupButtonY);
    const XWindow setup = desktop().waitForWindow (kSetupTitle, kLong);
    ASSERT_NE (setup, 0u) << "the Setup button opened no window";
    EXPECT_TRUE (desktop().waitForPixel (mainWindow(), kSetupButtonX, kSetupButtonMarkY, kAccent, kShort, 6)) << "the Setup button is not lit";
    const Rect r = desktop().boundsOf (setup);
    EXPECT_EQ (r.width, kSetupWidth);
    EXPECT_EQ (r.height, kSetupHeight);
    EXPECT_EQ (r.x, (desktop().screenWidth() - r.width) / 2);
    // The console found by broadcast is listed.
    EXPECT_TRUE (waitUntil ([] { return pagePixels (rowIpCell (0), kText) > 20; }, kLong)) << "no row for the console found by broadcast";
    session().screenshot ("setup window opened by its button");

    desktop().click (mainWindow(), kSetupButtonX, kSetupButtonY);
    EXPECT_TRUE (desktop().waitForNoWindow (kSetupTitle, kLong)) << "a second click left the Setup window open";
    EXPECT_TRUE (desktop().waitForPixel (mainWindow(), kSetupButtonX, kSetupButtonMarkY, kButtonUnlit, kShort, 6)) << "the Setup button stays lit";
    desktop().click (mainWindow(), kSetupButtonX, kSetupButtonY);
    const XWindow again = desktop().waitForWindow (kSetupTitle, kLong);
    ASSERT_NE (again, 0u);
    // Where it was, at the same size.
    const Rect reopened = desktop().boundsOf (again);
    EXPECT_EQ (reopened.x, r.x);
    EXPECT_EQ (reopened.y, r.y);
    EXPECT_EQ (reopened.width, kSetupWidth);
    EXPECT_EQ (reopened.height, kSetupHeight);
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
    // The console holds back its answers while the window is looked at: the walk, and its
    // window, wait for them however quick the walk would be.
    console().faults.withholdCount = 1 << 30;
    console().faults.withholdReply = console().replyCountSoFar() + 1;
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
    console().faults.withholdReply = 0;
    console().faults.withholdCount = 1;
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
    // Every Setup window that shows while F9 is held, other than the one open before, and after
    // its release until the window is open (or closed) as the press asks: a busy editor takes the
    // key's events in after they were sent.
    auto holdF9 = [&] (std::set<XWindow>& opened, bool open) {
        auto look = [&] {
            const XWindow setup = desktop().windowTitled (kSetupTitle);
            if (setup != 0 && setup != before)
                opened.insert (setup);
            return (setup != 0) == open;
        };
        desktop().focus (mainWindow());
        const bool repeated = desktop().holdKey ("F9", kRepeats, kLong, [&] { look(); });
        return repeated && waitUntil (look, kLong) && nextKeepAlive();
    };
    std::set<XWindow> opened;
    ASSERT_TRUE (holdF9 (opened, false)) << "the key did not repeat, the window stayed, or no keep-alive followed";
    EXPECT_TRUE (opened.empty()) << opened.size() << " Setup windows came and went while F9 was held to close it";
    EXPECT_TRUE (desktop().waitForNoWindow (kSetupTitle, kShort));

    ASSERT_TRUE (holdF9 (opened, true)) << "the key did not repeat, no window opened, or no keep-alive followed";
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
    // The walk waits for the console's answers while its window is looked at, as above.
    console().faults.withholdCount = 1 << 30;
    console().faults.withholdReply = console().replyCountSoFar() + 1;
    ASSERT_TRUE (answer (kSyncFromPcQuestion, 0, 2));  // "Continue"
    ASSERT_NE (desktop().waitForWindow (kProgressTitle, kLong), 0u) << "no progress window";
    session().screenshot ("transfer to the console");
    console().faults.withholdReply = 0;
    console().faults.withholdCount = 1;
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

// The strip the earlier steps left selected (a click on its name selected channel 3): the channel
// pages edit it.
const std::string kSelectedChannel = "/ch/03/";

TEST_F (EditorEndToEnd, ChannelEqPageSwitchesTheEq)
{
    // The Setup window stands over the channel pages: the Setup button puts it away first.
    desktop().click (mainWindow(), kSetupButtonX, kSetupButtonY);
    ASSERT_TRUE (desktop().waitForNoWindow (kSetupTitle, kLong));
    const PagePoint tab = kEqTab, bar = onChannelPage (kEqBand1Bar), eq = onChannelPage (kEqSwitch);
    ASSERT_TRUE (clickUntil (desktop(), mainWindow(), tab, [&] { return desktop().pixel (mainWindow(), bar.x, bar.y).near (kEqBand1Colour); }))
        << "the EQ page does not show";
    const size_t before = received (kSelectedChannel + "eq/on");
    EXPECT_TRUE (clickOnce (desktop(), mainWindow(), eq, [&] { return received (kSelectedChannel + "eq/on") > before; })) << "the EQ switch sent nothing";
    session().screenshot ("channel EQ page");
}

TEST_F (EditorEndToEnd, ChannelConfigPageSwitchesThePolarity)
{
    const PagePoint tab = kConfigTab, button = onChannelPage (kPolaritySwitch), face = onChannelPage (kPolarityFace);
    ASSERT_TRUE (clickUntil (desktop(), mainWindow(), tab, [&] { return desktop().pixel (mainWindow(), face.x, face.y).near (Colour::fromRgb (0x3e3e3e)); }))
        << "the Config page does not show";
    const size_t before = received (kSelectedChannel + "preamp/invert");
    EXPECT_TRUE (clickOnce (desktop(), mainWindow(), button, [&] { return received (kSelectedChannel + "preamp/invert") > before; }))
        << "the polarity switch sent nothing";
    EXPECT_TRUE (desktop().waitForPixel (mainWindow(), face.x, face.y, kAccent, kShort, 12)) << "the polarity switch does not light";
    session().screenshot ("channel Config page");
}

TEST_F (EditorEndToEnd, ChannelDetailPageSetsAMuteGroup)
{
    const PagePoint tab = kChannelTab, button = onChannelPage (kMuteGroup1), frame = onChannelPage (kGateGraphFrame);
    ASSERT_TRUE (clickUntil (desktop(), mainWindow(), tab, [&] { return desktop().pixel (mainWindow(), frame.x, frame.y).near (kOutline, 4); }))
        << "the Channel page does not show";
    const size_t before = received (kSelectedChannel + "grp/mute");
    EXPECT_TRUE (clickOnce (desktop(), mainWindow(), button, [&] { return received (kSelectedChannel + "grp/mute") > before; }))
        << "the mute group button sent nothing";
    session().screenshot ("channel detail page");
    // The Setup window back as the later steps expect it.
    desktop().click (mainWindow(), kSetupButtonX, kSetupButtonY);
    EXPECT_NE (desktop().waitForWindow (kSetupTitle, kLong), 0u);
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

//==============================================================================
// The channel section's pages of the selected channel, while connected: each tab opens its page
// and one change on it reaches the console.
namespace
{
// What the steps on the channel pages do in the main window.
struct ChannelPages
{
    Desktop& screen;
    XWindow main;
    consolesim::ConsoleSim& sim;

    // Datagrams that reached the console at an address ending so (any strip).
    size_t receivedEnding (const std::string& ending) const
    {
        return sim.countReceived ([&] (const consolesim::Received& d) {
            return d.address.size() >= ending.size() && d.address.compare (d.address.size() - ending.size(), ending.size(), ending) == 0;
        });
    }
    int pixels (Rect area, Colour colour, int tolerance = 40) const { return screen.countPixels (main, area, colour, tolerance); }
    void click (Rect r) { screen.click (main, r.x + r.width / 2, r.y + r.height / 2); }
    // Opens a channel tab as a user does and waits for its icon to light. A user whose click
    // did not take (the first click into the window after another one closed) clicks again.
    ::testing::AssertionResult open (ChannelTab tab)
    {
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            screen.click (main, tabTextX (tab), kTabBarHeight / 2);
            if (waitUntil ([&] { return pixels (tabIcon (tab), kAccent, 20) > 100; }, kShort))
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the tab's icon did not light";
    }
};
} // namespace

TEST_F (EditorEndToEnd, DynPageSwitchesTheCompressor)
{
    // The Setup window would cover the pages.
    if (desktop().windowTitled (kSetupTitle) != 0)
    {
        desktop().click (mainWindow(), kSetupButtonX, kSetupButtonY);
        ASSERT_TRUE (desktop().waitForNoWindow (kSetupTitle, kLong));
    }
    ChannelPages c { desktop(), mainWindow(), console() };
    ASSERT_TRUE (c.open (kDynTab));
    EXPECT_TRUE (waitUntil ([&] { return c.pixels (onChannelPage (kTransferFrame), kOutline, 6) == 1; }, kShort)) << "no transfer graph";
    EXPECT_TRUE (waitUntil ([&] { return c.pixels (onChannelPage (kAutoTimeButton), kText) > 20; }, kShort)) << "no \"Auto Time\"";
    const int lit = c.pixels (onChannelPage (kActiveButton), kAccent);
    c.click (onChannelPage (kActiveButton));
    EXPECT_TRUE (waitUntil ([&] { return c.receivedEnding ("/dyn/on") > 0; }, kLong)) << "\"Active\" sent nothing";
    EXPECT_TRUE (waitUntil ([&] { return c.pixels (onChannelPage (kActiveButton), kAccent) != lit; }, kShort)) << "\"Active\" did not change";
}

TEST_F (EditorEndToEnd, GatePageSendsTheKeySolo)
{
    ChannelPages c { desktop(), mainWindow(), console() };
    ASSERT_TRUE (c.open (kGateTab));
    EXPECT_TRUE (waitUntil ([&] { return c.pixels (onChannelPage (kAutoTimeButton), kText) == 0; }, kShort)) << "the Dyn page stays";
    EXPECT_TRUE (waitUntil ([&] { return c.pixels (onChannelPage (kTransferFrame), kOutline, 6) == 1; }, kShort)) << "no transfer graph";
    c.click (onChannelPage (kSoloButton));
    // A status leaf, which the change queue never sends: the page sends it itself.
    EXPECT_TRUE (waitForReceived (1, "/-stat/keysolo", "i")) << "the key solo was not sent";
    EXPECT_TRUE (waitUntil ([&] { return c.pixels (onChannelPage (kSoloButton), kKeySoloOn) > 50; }, kShort)) << "\"Solo\" is not lit";
    c.click (onChannelPage (kSoloButton));
    EXPECT_TRUE (waitForReceived (2, "/-stat/keysolo", "i"));
}

TEST_F (EditorEndToEnd, SendsPageChoosesATap)
{
    ChannelPages c { desktop(), mainWindow(), console() };
    ASSERT_TRUE (c.open (kSendsTab));
    EXPECT_TRUE (waitUntil ([&] { return c.pixels (onChannelPage (kSubGroupCaption), kText) > 20; }, kShort)) << "no tap captions";
    c.click (onChannelPage (kFirstSendPreFader));
    EXPECT_TRUE (waitUntil ([&] { return c.receivedEnding ("/mix/01/type") > 0; }, kLong)) << "the tap was not sent";
}

TEST_F (EditorEndToEnd, MainPageAssignsADca)
{
    ChannelPages c { desktop(), mainWindow(), console() };
    ASSERT_TRUE (c.open (kMainTab));
    EXPECT_TRUE (waitUntil ([&] { return c.pixels (onChannelPage (kMainOutputCaption), kText) > 20; }, kShort)) << "no main output";
    const int lit = c.pixels (onChannelPage (kFirstDcaButton), kText);
    c.click (onChannelPage (kFirstDcaButton));
    EXPECT_TRUE (waitUntil ([&] { return c.receivedEnding ("/grp/dca") > 0; }, kLong)) << "the DCA assignment was not sent";
    EXPECT_TRUE (waitUntil ([&] { return c.pixels (onChannelPage (kFirstDcaButton), kText) != lit; }, kShort)) << "the button did not change";
    session().screenshot ("main page with DCA 1");
    // Back to the mixer, as the later steps expect.
    ASSERT_TRUE (c.open (kMixerTab));
}

TEST_F (EditorEndToEnd, KeysStepTheLayersAndTheChannelTabsAndMuteTheSelectedChannel)
{
    // Each press after the console's next keep-alive, as a hand lets go and presses again.
    const XWindow main = mainWindow();
    auto press = [main] (const char* keys) {
        ASSERT_TRUE (waitForReceived (received ("/xremote", "", kLoopback) + 1, "/xremote", "", kLoopback)) << "no keep-alive";
        desktop().focus (main);
        desktop().pressKeys (keys);
    };
    auto layerLit = [main] (int layer) { return desktop().countPixels (main, { 2, layerTabY (layer) - 16, 38, 32 }, kAccent, 24) > 20; };
    ASSERT_TRUE (waitUntil ([&] { return layerLit (0); }, kShort)) << "the first layer is not the one shown";

    // Alt+Down: the next fader layer; Alt+Up back, and on the first layer nothing more.
    press ("alt+Down");
    EXPECT_TRUE (waitUntil ([&] { return layerLit (1) && ! layerLit (0); }, kLong)) << "Alt+Down did not step to the next layer";
    session().screenshot ("the next fader layer by its key");
    press ("alt+Up");
    EXPECT_TRUE (waitUntil ([&] { return layerLit (0) && ! layerLit (1); }, kLong)) << "Alt+Up did not step back";
    press ("alt+Up");
    EXPECT_TRUE (waitForReceived (received ("/xremote", "", kLoopback) + 1, "/xremote", "", kLoopback));
    EXPECT_TRUE (layerLit (0) && ! layerLit (7)) << "Alt+Up on the first layer wrapped round";

    // Shift+Right: the channel section's next tab ("Channel") over the mixer, then "Config";
    // Shift+Left back to "Channel"; Escape, wherever the tab steps left the keyboard focus, back
    // to the mixer.
    const PagePoint frame = onChannelPage (kGateGraphFrame);
    auto mixerLit = [main] { return desktop().countPixels (main, tabIcon (kMixerTab), kAccent, 20) > 100; };
    auto channelPage = [&] { return ! mixerLit() && desktop().pixel (main, frame.x, frame.y).near (kOutline, 4); };
    press ("shift+Right");
    EXPECT_TRUE (waitUntil (channelPage, kLong)) << "Shift+Right did not open the Channel page";
    session().screenshot ("the next channel tab by its key");
    press ("shift+Right");
    EXPECT_TRUE (waitUntil ([&] { return ! mixerLit() && ! channelPage(); }, kLong)) << "the second Shift+Right did not step on";
    press ("shift+Left");
    EXPECT_TRUE (waitUntil (channelPage, kLong)) << "Shift+Left did not go back to the Channel page";
    press ("Escape");
    EXPECT_TRUE (waitUntil (mixerLit, kLong)) << "Escape did not go back to the mixer";

    // Shift+M: the selected channel's mute switches on the console and on its strip, and back.
    auto mutes = [] {
        return console().countReceived ([] (const consolesim::Received& d) { return d.address.ends_with ("/mix/on") && d.typeTags == "i"; });
    };
    auto red = [main] { return desktop().countPixels (main, kMuteRow, kMuteRed, 30); };
    const size_t before = mutes();
    const int unswitched = red();
    press ("shift+m");
    EXPECT_TRUE (waitUntil ([&] { return mutes() == before + 1; }, kLong)) << "Shift+M sent nothing";
    EXPECT_TRUE (waitUntil ([&] { return std::abs (red() - unswitched) > 100; }, kShort)) << "no Mute button changed";
    session().screenshot ("the selected channel muted by its key");
    press ("shift+m");
    EXPECT_TRUE (waitUntil ([&] { return mutes() == before + 2; }, kLong)) << "the second Shift+M sent nothing";
    EXPECT_TRUE (waitUntil ([&] { return std::abs (red() - unswitched) < 10; }, kShort)) << "the Mute button did not change back";
}

//==============================================================================
// The module windows, opened by their keys in the main window while connected.
namespace
{
// Opens and closes module windows as a user does with their keys. A window toggles once per press
// of its key, not per repeat of a held key: each press comes after the console's next keep-alive,
// as a hand lets go and presses again; and without the keyboard's auto-repeat, so that a press
// the driver is slow to let go of on a busy machine stays one press.
class WindowKeys
{
public:
    WindowKeys (Desktop& d, consolesim::ConsoleSim& s, XWindow m) : screen (d), sim (s), main (m) { screen.setAutoRepeat (false); }
    ~WindowKeys() { screen.setAutoRepeat (true); }
    WindowKeys (const WindowKeys&) = delete;
    WindowKeys& operator= (const WindowKeys&) = delete;

    // The window of that title (an effect window's by the beginning of its title), or 0.
    XWindow find (const std::string& title) const
    {
        const XWindow window = title.starts_with ("FX") ? screen.windowTitledFrom (title) : screen.windowTitled (title);
        return window != 0 && screen.boundsOf (window).width > 0 ? window : XWindow (0);
    }
    // Presses the keys once and waits until the window shows (or has gone): a busy editor takes
    // the press in late, and would take a second one too, which toggles the window back. The
    // window, or 0 once it has gone; nullopt when it did not follow.
    std::optional<XWindow> toggle (const char* keys, const std::string& title, bool open)
    {
        if (! press (keys) || ! waitUntil ([&] { return (find (title) != 0) == open; }, kLong))
            return std::nullopt;
        return find (title);
    }
    XWindow open (const char* keys, const std::string& title) { return toggle (keys, title, true).value_or (0); }
    bool close (const char* keys, const std::string& title) { return toggle (keys, title, false).has_value(); }

private:
    bool press (const char* keys)
    {
        auto keepAlives = [this] {
            return sim.countReceived ([] (const consolesim::Received& d) { return d.address == "/xremote" && d.fromAddress == kLoopback; });
        };
        const size_t before = keepAlives();
        if (! waitUntil ([&] { return keepAlives() > before; }, kLong))
            return false;
        screen.focus (main);
        screen.pressKeys (keys);
        return true;
    }

    Desktop& screen;
    consolesim::ConsoleSim& sim;
    XWindow main;
};

// What a page shows: more than this many pixels of a colour in an area.
struct Shows
{
    Rect area;
    Colour colour;
    int atLeast;
};

bool shows (Desktop& screen, XWindow window, const Shows& s)
{
    return screen.countPixels (window, s.area, s.colour, 40) > s.atLeast;
}

// A pop-up that a window opened (a list, a call-out box): the topmost window, when it is
// another one than the window and the main window below it; else 0.
XWindow popupAbove (Desktop& screen, XWindow window)
{
    const auto windows = screen.stacking();
    if (windows.size() < 3 || windows.back() == window)
        return 0;
    return std::find (windows.begin(), windows.end(), window) != windows.end() ? windows.back() : XWindow (0);
}

// Datagrams that reached the console at an address beginning so, holding that text (if any).
size_t receivedFrom (consolesim::ConsoleSim& sim, const std::string& address, const std::string& text = "")
{
    return sim.countReceived ([&] (const consolesim::Received& d) {
        return d.address.starts_with (address)
               && (text.empty() || std::search (d.bytes.begin(), d.bytes.end(), text.begin(), text.end()) != d.bytes.end());
    });
}
} // namespace

TEST_F (EditorEndToEnd, EveryModuleWindowOpensAndClosesByItsKey)
{
    // Each window's default key in the main window opens it with its title in the accent colour
    // (the fixed windows at their width); the same key closes it again.
    WindowKeys keys (desktop(), console(), mainWindow());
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
    for (const Opened& w : windows)
    {
        SCOPED_TRACE (w.keys);
        const XWindow window = keys.open (w.keys, w.title);
        ASSERT_NE (window, 0u) << "no window \"" << w.title << "\"";
        const Rect r = desktop().boundsOf (window);
        if (w.width != 0)
        {
            EXPECT_EQ (r.width, w.width);
        }
        EXPECT_TRUE (waitUntil ([&] { return desktop().countPixels (window, { 0, 0, r.width, 24 }, kAccent, 40) > 10; }, kShort))
            << "no title in the accent colour";
        session().screenshot (std::string ("window ") + w.title);
        EXPECT_TRUE (keys.close (w.keys, w.title)) << "the key left the window open";
    }
}

TEST_F (EditorEndToEnd, ModuleWindowPagesTakeAnEdit)
{
    // A window opened by its key, a tab of its module chosen (its picture lights), one control
    // of the page clicked: the edit reaches the console (or, on a page of the editor's own, shows
    // on the page), and the control or the tab shows it in a colour of its own.
    WindowKeys keys (desktop(), console(), mainWindow());
    struct PageEdit
    {
        const char* keys;
        const char* title;
        int tab;             // the left edge of the tab's picture; -1: the module has no tab bar
        Rect control;        // window points; empty: choosing the tab is the edit
        const char* address; // what reaches the console; null: a page of the editor's own
        const char* text;    // ... holding this text (empty: any)
        Rect look;           // where a control's edit shows: the pixels of the colour there change
        Colour colour;       // (choosing a tab shows in its lit picture)
        // A choice that a second click keeps, clicked again where the first did not show: the
        // console's hidden-preferences report (the analyser's tap among it) that was on its way
        // as the click was made sets the choice back as it comes in.
        bool clickedAgain = false;
    };
    const Rect routingCell = onModulePage (routingInputCell (3, 0)), libraryRowTop = onModulePage (libraryRow (2));
    const PageEdit edits[] = {
        // A patch: input block 1-8 from the fourth source.
        { "F10", "Routing", kFirstTab, routingCell, "/config/routing/IN/", "", routingCell, kAccent },
        { "F12", "Monitor", kFirstTab, onModulePage (kMonoSwitch), "/config/solo/mono", "", onModulePage (kMonoSwitch), kAccent },
        { "shift+F3", "Recorder", kFirstTab, onModulePage (kPlayFolder), "/config/tape/autoplay", "", onModulePage (kPlayFolder), kAccent },
        // The "In/Out" tab: its meter set is asked for while the window is open.
        { "shift+F4", "Meters", kMetersInOutTab, {}, "/batchsubscribe", "/meters/4", {}, {} },
        { "shift+F6", "RTA", -1, onContent (kRtaPost), "/-prefs/rta/pos", "", onContent (kRtaPost), kAccent, true },
        // The routing presets, their third row chosen.
        { "F11", "Library", kLibraryRoutingTab, onModulePage (libraryRow (2)), nullptr, "",
          { libraryRowTop.x, libraryRowTop.y, libraryRowTop.width, 1 }, kAccent },
        // The console show's scenes.
        { "shift+F2", "Show Control", kConsoleScenesTab, {}, nullptr, "", {}, {} },
    };
    for (const PageEdit& e : edits)
    {
        SCOPED_TRACE (e.title);
        const XWindow window = keys.open (e.keys, e.title);
        ASSERT_NE (window, 0u) << "no window \"" << e.title << "\"";
        const size_t before = e.address != nullptr ? receivedFrom (console(), e.address, e.text) : 0;
        auto reachedTheConsole = [&] { return e.address == nullptr || receivedFrom (console(), e.address, e.text) > before; };
        if (e.tab >= 0)
        {
            const Shows lit { tabPicture (e.tab), kAccent, 100 };
            EXPECT_TRUE (clickUntil (desktop(), window, tabPoint (e.tab), [&] { return shows (desktop(), window, lit); })) << "the tab did not light";
        }
        // The page shows (a window without a tab bar: its whole content).
        const Rect r = desktop().boundsOf (window);
        const Rect page = e.tab >= 0 ? modulePage (r.width, r.height) : Rect { kContentX, kContentY, r.width - 2, r.height - kContentY - 1 };
        EXPECT_TRUE (waitUntil ([&] { return desktop().countPixels (window, page, kText, 40) > 100; }, kShort)) << "the page shows no text";
        auto look = [&] { return desktop().countPixels (window, e.look, e.colour, 40); };
        if (e.control.width > 0)
        {
            const int shown = look();
            const auto took = [&] { return reachedTheConsole() && look() != shown; };
            EXPECT_TRUE (e.clickedAgain ? clickUntil (desktop(), window, centre (e.control), took) : clickOnce (desktop(), window, centre (e.control), took))
                << "the control did not take the click";
        }
        EXPECT_TRUE (waitUntil (reachedTheConsole, kLong)) << "nothing reached the console at " << e.address;
        session().screenshot (std::string ("edit in ") + e.title);
        EXPECT_TRUE (keys.close (e.keys, e.title)) << "the key left the window open";
    }
}

namespace
{
// A strip window's Mute button at the rectangle shows the strip muted (red) or sounding (its label
// on grey, no red).
bool muteShows (Desktop& desktop, XWindow window, const Rect& mute, bool muted)
{
    const int red = desktop.countPixels (window, mute, kMuteRed, 40);
    return muted ? red > 100 : red < 20 && desktop.countPixels (window, mute, kMuteOffLabel, 8) > 20;
}
} // namespace

TEST_F (EditorEndToEnd, StripWindowsMuteTheirStrips)
{
    // The first strip's "Mute" in each strip window reaches the console and changes its look; a
    // second click unmutes the strip again.
    WindowKeys keys (desktop(), console(), mainWindow());
    struct StripMute
    {
        const char* keys;
        const char* title;
        int stripTop;
        const char* address;
    };
    const StripMute mutes[] = {
        { "shift+F7", "Bus 1-8", kOutputStripTop, "/bus/01/mix/on" },
        { "shift+F9", "Matrix/Main", kOutputStripTop, "/mtx/01/mix/on" },
        { "shift+F10", "DCA 1-8", kDcaStripTop, "/dca/1/on" },
    };
    for (const StripMute& m : mutes)
    {
        SCOPED_TRACE (m.title);
        const XWindow window = keys.open (m.keys, m.title);
        ASSERT_NE (window, 0u) << "no window \"" << m.title << "\"";
        const Rect mute = onContent (stripMute (0, m.stripTop));
        // The strips start unmuted, as on a console at rest: once the label shows so, the window
        // is painted.
        auto shownMuted = [&] { return muteShows (desktop(), window, mute, true); };
        auto unmuted = [&] { return muteShows (desktop(), window, mute, false); };
        ASSERT_TRUE (waitUntil (unmuted, kShort)) << "\"Mute\" does not show";
        const size_t before = received (m.address);
        EXPECT_TRUE (clickOnce (desktop(), window, centre (mute), [&] { return received (m.address) > before; })) << "\"Mute\" sent nothing";
        EXPECT_TRUE (waitUntil (shownMuted, kShort)) << "\"Mute\" did not change";
        session().screenshot (std::string ("mute in ") + m.title);
        const size_t muted = received (m.address);
        EXPECT_TRUE (clickOnce (desktop(), window, centre (mute), [&] { return received (m.address) > muted; })) << "the second \"Mute\" sent nothing";
        EXPECT_TRUE (waitUntil (unmuted, kShort)) << "the second \"Mute\" did not change";
        EXPECT_TRUE (keys.close (m.keys, m.title)) << "the key left the window open";
    }
}

TEST_F (EditorEndToEnd, UserWindowTakesAStripAndMutesIt)
{
    // The user layer starts empty: its "Edit" key opens the bank pop-up, where channel 1 joins the
    // layer; the window shows its strip (unmuted, as on a console at rest), whose "Mute" reaches
    // the console; a second click unmutes it again.
    WindowKeys keys (desktop(), console(), mainWindow());
    const XWindow window = keys.open ("shift+F11", "User 1");
    ASSERT_NE (window, 0u) << "no window \"User 1\"";
    const Rect edit = onContent (userEditKey (desktop().boundsOf (window).width - 2));
    auto popup = [&] { return popupAbove (desktop(), window); };
    ASSERT_TRUE (clickOnce (desktop(), window, centre (edit), [&] { return popup() != 0; })) << "\"Edit\" opened no pop-up";
    const XWindow bank = popup();
    const Rect mute = onContent (stripMute (0, kUserStripTop));
    auto unmuted = [&] { return muteShows (desktop(), window, mute, false); };
    ASSERT_TRUE (clickOnce (desktop(), bank, centre (bankStripToggle (0)), unmuted)) << "no strip in the window";
    session().screenshot ("user bank pop-up");
    // The pop-up goes with a click outside it, on a place of the window where nothing takes the
    // click: a click on "Mute" might or might not reach it as well.
    ASSERT_TRUE (clickOnce (desktop(), window, centre (onContent (userEmptyPlace (desktop().boundsOf (window).width - 2))), [&] { return popup() == 0; }))
        << "the pop-up stays";
    const size_t before = received ("/ch/01/mix/on");
    EXPECT_TRUE (clickOnce (desktop(), window, centre (mute), [&] { return received ("/ch/01/mix/on") > before; })) << "\"Mute\" sent nothing";
    EXPECT_TRUE (waitUntil ([&] { return muteShows (desktop(), window, mute, true); }, kShort)) << "\"Mute\" did not change";
    session().screenshot ("user window with channel 1");
    const size_t muted = received ("/ch/01/mix/on");
    EXPECT_TRUE (clickOnce (desktop(), window, centre (mute), [&] { return received ("/ch/01/mix/on") > muted; })) << "the second \"Mute\" sent nothing";
    EXPECT_TRUE (waitUntil (unmuted, kShort)) << "the second \"Mute\" did not change";
    EXPECT_TRUE (keys.close ("shift+F11", "User 1")) << "the key left the window open";
}

TEST_F (EditorEndToEnd, EditAssignsGivesAnAssignSetButtonACode)
{
    // Set A's button 5 gets the type "Mutes" (two items down the chooser's list): its code
    // reaches the console, and in the Assign Set A window the button then mutes.
    WindowKeys keys (desktop(), console(), mainWindow());
    XWindow window = keys.open ("shift+F1", "Edit Assigns");
    ASSERT_NE (window, 0u) << "no window \"Edit Assigns\"";
    const Shows lit { tabPicture (kFirstTab), kAccent, 100 };
    EXPECT_TRUE (clickUntil (desktop(), window, tabPoint (kFirstTab), [&] { return shows (desktop(), window, lit); })) << "\"Set A\" is not lit";
    const Rect chooser = onModulePage (targetTypeChooser (4));
    const size_t before = receivedFrom (console(), "/config/userctrl/A/btn/5");
    auto menu = [&] { return popupAbove (desktop(), window); };
    ASSERT_TRUE (clickOnce (desktop(), window, centre (chooser), [&] { return menu() != 0; })) << "the chooser showed no list";
    session().screenshot ("target types");
    desktop().pressKeys ("Down");
    desktop().pressKeys ("Down");
    desktop().pressKeys ("Return");
    EXPECT_TRUE (waitUntil ([&] { return receivedFrom (console(), "/config/userctrl/A/btn/5") > before; }, kLong)) << "the code was not sent";
    EXPECT_TRUE (waitUntil ([&] { return menu() == 0; }, kShort)) << "the list stays";
    session().screenshot ("button 5 mutes");
    EXPECT_TRUE (keys.close ("shift+F1", "Edit Assigns")) << "the key left the window open";

    window = keys.open ("alt+F1", "Assign Set A");
    ASSERT_NE (window, 0u) << "no window \"Assign Set A\"";
    // The button lights while its channel is on.
    const Rect button = onContent (assignSetButton (5));
    auto accent = [&] { return desktop().countPixels (window, button, kAccent, 40); };
    ASSERT_TRUE (waitUntil ([&] { return desktop().countPixels (window, button, kText, 40) > 20; }, kShort)) << "button 5 does not show";
    const int shown = accent();
    const size_t mutes = received ("/ch/01/mix/on");
    EXPECT_TRUE (clickOnce (desktop(), window, centre (button), [&] { return received ("/ch/01/mix/on") > mutes; })) << "button 5 sent nothing";
    EXPECT_TRUE (waitUntil ([&] { return accent() != shown; }, kShort)) << "button 5 did not change";
    session().screenshot ("assign set button");
    EXPECT_TRUE (keys.close ("alt+F1", "Assign Set A")) << "the key left the window open";
}

TEST_F (EditorEndToEnd, SetupWindowTabsShowTheirPages)
{
    // Each tab of the Setup window shows its page; "Hard Mutes" on "Mixer" reaches the console.
    desktop().click (mainWindow(), kSetupButtonX, kSetupButtonY);
    const XWindow setup = desktop().waitForWindow (kSetupTitle, kLong);
    ASSERT_NE (setup, 0u) << "the Setup button opened no window";
    struct SetupTab
    {
        const char* name;
        int picture;
    };
    const SetupTab tabs[] = { { "Mixer", kSetupMixerTab }, { "GUI Prefs", kSetupGuiPrefsTab }, { "Midi Control", kSetupMidiTab },
                              { "Preamps", kSetupPreampsTab }, { "Card", kSetupCardTab }, { "Connection", kFirstTab } };
    for (const SetupTab& t : tabs)
    {
        SCOPED_TRACE (t.name);
        const Shows lit { tabPicture (t.picture), kAccent, 100 };
        ASSERT_TRUE (clickUntil (desktop(), setup, tabPoint (t.picture), [&] { return shows (desktop(), setup, lit); })) << "the tab did not light";
        const Rect r = desktop().boundsOf (setup);
        EXPECT_TRUE (waitUntil ([&] { return desktop().countPixels (setup, modulePage (r.width, r.height), kText, 40) > 100; }, kShort))
            << "the page shows no text";
        if (t.picture == kSetupMixerTab)
        {
            // Its tick shows in the accent colour.
            const Rect box = onModulePage (kHardMutesBox);
            auto ticked = [&] { return desktop().countPixels (setup, box, kAccent, 40); };
            const int shown = ticked();
            const size_t before = received ("/-prefs/hardmute");
            EXPECT_TRUE (clickOnce (desktop(), setup, centre (box), [&] { return received ("/-prefs/hardmute") > before; }))
                << "\"Hard Mutes\" sent nothing";
            EXPECT_TRUE (waitUntil ([&] { return ticked() > shown + 20; }, kShort)) << "\"Hard Mutes\" is not ticked";
        }
        session().screenshot (std::string ("setup ") + t.name);
    }
    // The window put away again, on its first tab, as the later steps expect it.
    desktop().click (mainWindow(), kSetupButtonX, kSetupButtonY);
    EXPECT_TRUE (desktop().waitForNoWindow (kSetupTitle, kLong));
}

TEST_F (EditorEndToEnd, MainSectionShowsTheRecorderWhileConnected)
{
    for (SectionKey key : { kRecorderKey, kStopKey })
    {
        const PagePoint face = keyFace (key);
        EXPECT_TRUE (desktop().waitForPixel (mainWindow(), face.x, face.y, kKeyFace, kLong, 6)) << "no recorder key at " << key.x << ", " << key.y;
    }
    session().screenshot ("main section while connected");
}

TEST_F (EditorEndToEnd, SaveKeyOpensThePresetPopUp)
{
    // The scope follows the channel section's tab: the Gate page's.
    ChannelPages c { desktop(), mainWindow(), console() };
    ASSERT_TRUE (c.open (kGateTab));
    const PagePoint save = keyMiddle (kSaveKey);
    ASSERT_TRUE (clickOnce (desktop(), mainWindow(), save, [&] {
        const XWindow box = popUp (desktop());
        return box != 0 && desktop().boundsOf (box).height == kPresetSaveHeight + 2 * kCallOutBorder;
    })) << "Save opened no preset pop-up";
    EXPECT_TRUE (desktop().waitForPixel (popUp (desktop()), kPopUpFill.x, kPopUpFill.y, kPopUpColour, kLong, 6)) << "the pop-up is not painted";
    session().screenshot ("channel preset save pop-up");
    // A click elsewhere puts it away.
    desktop().click (mainWindow(), kLeftColumnX, kLeftColumnY);
    EXPECT_TRUE (waitUntil ([&] { return popUp (desktop()) == 0; }, kLong)) << "the pop-up stays";
}

TEST_F (EditorEndToEnd, ResizeKeyOffersTheGuiScales)
{
    const XWindow box = openScalePopUp (desktop(), mainWindow());
    ASSERT_NE (box, 0u) << "Resize opened no GUI scale pop-up";
    EXPECT_EQ (desktop().boundsOf (box).height, kGuiScaleHeight + 2 * kCallOutBorder);
    session().screenshot ("GUI scale pop-up");
    // "Standard" at the standard scale: the pop-up closes and the main window keeps its size.
    desktop().click (box, kStandardScale.x, kStandardScale.y);
    EXPECT_TRUE (waitUntil ([&] { return popUp (desktop()) == 0; }, kLong)) << "the pop-up stays after a choice";
    const Rect main = desktop().boundsOf (mainWindow());
    EXPECT_EQ (main.width, kMainWidth);
    EXPECT_EQ (main.height, kMainHeight);
    const PagePoint face = keyFace (kResizeKey);
    EXPECT_TRUE (desktop().waitForPixel (mainWindow(), face.x, face.y, kKeyFace, kShort, 6)) << "the Resize key is lit at the standard scale";
}

// A pop-up that shows what the pointer rests on (a slider's value bubble, a tooltip) never takes
// the pointer from its control, which would close it and open it again, hundreds of windows a
// second, with every key unanswered: resting on any point makes at most one window, at the
// standard scale on the strips' meters and an effect window's controls, and at GUI scale 2.0 (the
// main window larger than the screen) around the screen's centre, where a key is still answered.
TEST_F (EditorEndToEnd, PopUpsNeverTakeThePointerFromTheirControls)
{
    WindowKeys keys (desktop(), console(), mainWindow());
    const MapWatch& windows = session().shownWindows();
    auto keepAlives = [&] { return received ("/xremote", "", kLoopback); };
    // Rests on each point until the console's second keep-alive since (2 s or more, well past the
    // tooltip delay); counts the windows made meanwhile. The last point of each list opens a
    // pop-up (a meter's bubble, a fader's): where no point before has opened one yet (a busy
    // editor opens it later), the pointer rests there until it opens, then for the two
    // keep-alives. The pointer first waits off the windows (the screen's corner) for a keep-alive,
    // so that nothing it rested on before opens meanwhile. How many points opened a pop-up.
    auto restOn = [&] (XWindow window, const std::string& where, std::initializer_list<PagePoint> points) {
        const Rect at = desktop().boundsOf (window);
        const size_t parked = keepAlives();
        desktop().moveTo (window, -at.x, -at.y);
        EXPECT_TRUE (waitForReceived (parked + 1, "/xremote", "", kLoopback));
        int opened = 0;
        for (const PagePoint& p : points)
        {
            const size_t before = windows.created();
            desktop().moveTo (window, p.x, p.y);
            if (&p == std::prev (points.end()) && opened == 0)
                waitUntil ([&] { return windows.created() > before; }, kLong);
            EXPECT_TRUE (waitForReceived (keepAlives() + 2, "/xremote", "", kLoopback));
            const size_t made = windows.created() - before;
            EXPECT_LE (made, 1u) << where << " (" << p.x << ", " << p.y << "): " << made << " windows made";
            opened += made > 0 ? 1 : 0;
        }
        session().screenshot ("pointer resting on " + where);
        return opened;
    };

    // A column through a strip's upper part, the Mixer tab current, last on its meter.
    ChannelPages pages { desktop(), mainWindow(), console() };
    ASSERT_TRUE (pages.open (kMixerTab));
    EXPECT_GT (restOn (mainWindow(), "the meters", { { 212, 60 }, { 212, 220 }, { 212, 100 } }), 0)
        << "no point opened a bubble";

    // Along the faders of effect window 1 (its first type, a hall reverb: the first, the fourth and
    // the sixth of its six faders).
    const XWindow fx = keys.open ("F1", "FX 1 - ");
    ASSERT_NE (fx, 0u) << "F1 opened no effect window";
    EXPECT_GT (restOn (fx, "an effect window", { { 97, 140 }, { 488, 140 }, { 750, 140 } }), 0)
        << "no point opened a bubble";
    EXPECT_TRUE (keys.close ("F1", "FX 1 - ")) << "the key left the window open";

    // GUI scale 2.0: the main window is larger than the screen. The click goes to the scale
    // pop-up, not to a bubble or tooltip still up from the resting above.
    const XWindow scales = openScalePopUp (desktop(), mainWindow());
    ASSERT_NE (scales, 0u) << "Resize opened no GUI scale pop-up";
    desktop().click (scales, kUltraScale.x, kUltraScale.y);
    ASSERT_TRUE (waitUntil ([&] { return desktop().boundsOf (mainWindow()).width == kUltraWidth; }, kLong)) << "the scale did not change";
    const Rect main = desktop().boundsOf (mainWindow());
    EXPECT_EQ (main.height, kUltraHeight);
    const int cx = desktop().screenWidth() / 2 - main.x, cy = desktop().screenHeight() / 2 - main.y;
    EXPECT_GT (restOn (mainWindow(), "scale 2.0", { { cx - 150, cy - 150 }, { cx + 150, cy + 150 }, { cx, cy } }), 0)
        << "no point opened a bubble";
    // With the pointer still resting there, Ctrl+Minus brings the standard scale back.
    desktop().focus (mainWindow());
    desktop().pressKeys ("ctrl+minus");
    EXPECT_TRUE (waitUntil ([&] { return desktop().boundsOf (mainWindow()).width == kMainWidth; }, kLong)) << "the key was not answered";
    EXPECT_EQ (desktop().boundsOf (mainWindow()).height, kMainHeight);
}

TEST_F (EditorEndToEnd, WindowKeysOpenAndCloseTheirWindows)
{
    struct Opened
    {
        SectionKey key;
        const char* title;
    };
    for (const Opened& w : { Opened { kRoutingKey, "Routing" }, Opened { kLibraryKey, "Library" } })
    {
        const PagePoint middle = keyMiddle (w.key), face = keyFace (w.key);
        ASSERT_TRUE (clickOnce (desktop(), mainWindow(), middle, [&] { return desktop().windowTitled (w.title) != 0; })) << "no window " << w.title;
        EXPECT_TRUE (desktop().waitForPixel (mainWindow(), face.x, face.y, kAccent, kShort, 12)) << "the key of " << w.title << " is not lit";
        session().screenshot (std::string ("window key ") + w.title);
        ASSERT_TRUE (clickOnce (desktop(), mainWindow(), middle, [&] { return desktop().windowTitled (w.title) == 0; })) << w.title << " stays open";
        EXPECT_TRUE (desktop().waitForPixel (mainWindow(), face.x, face.y, kKeyFace, kShort, 6)) << "the key of " << w.title << " stays lit";
    }
}

namespace
{
// The fader of a channel that the editor last sent to the console ("ch/02/mix/fader"), and how
// many the console has received.
std::string lastFaderSent (consolesim::ConsoleSim& sim)
{
    std::string path;
    for (const auto& d : sim.received())
        if (d.address.starts_with ("/ch/") && d.address.ends_with ("/mix/fader"))
            path = d.address.substr (1);
    return path;
}

size_t fadersSent (consolesim::ConsoleSim& sim)
{
    return sim.countReceived ([] (const consolesim::Received& d) { return d.address.starts_with ("/ch/") && d.address.ends_with ("/mix/fader"); });
}

// The value text that a saved file gives a node's leaf: the line of the node ("ch/02/mix", with or
// without its leading "/"), its value number n (0 first).
std::string savedValue (const std::string& text, const std::string& node, int n)
{
    for (const std::string& start : { "\n" + node + " ", "\n/" + node + " " })
    {
        const size_t at = text.find (start);
        if (at == std::string::npos)
            continue;
        std::istringstream values (text.substr (at + start.size(), text.find ('\n', at + 1) - at - start.size()));
        std::string value;
        for (int i = 0; i <= n && (values >> value); ++i)
        {
        }
        return value;
    }
    return {};
}

// Drags the fader of the main window's first column from one height to another; true once the
// console has received a level of it.
bool dragFader (Desktop& desktop, consolesim::ConsoleSim& sim, XWindow main, int fromY, int toY)
{
    const int x = columnX (0) + kColumnWidth / 2;
    const size_t before = fadersSent (sim);
    desktop.drag (main, x, fromY, x, toY);
    return waitUntil ([&] { return fadersSent (sim) > before; }, kShort);
}

// The channel whose fader the scene step moved.
std::string sceneFader;
} // namespace

TEST_F (EditorEndToEnd, ASceneLoadedWhileConnectedLeavesTheConsoleAndTheEditorAlike)
{
    // A fader moved in the editor, a PC scene saved, the fader moved again, the scene loaded: the
    // console has the scene's level again (and, as the quit below shows, so has the editor).
    const XWindow main = mainWindow();
    // A drag sends the fader's level step by step: once the second keep-alive after it has come,
    // its last level has come too.
    auto moveFader = [&] (int fromY, int toY) {
        return dragFader (desktop(), console(), main, fromY, toY)
               && waitForReceived (received ("/xremote", "", kLoopback) + 2, "/xremote", "", kLoopback);
    };
    ASSERT_TRUE (moveFader (kFaderTop + 120, kFaderTop + 80)) << "the fader sent nothing";
    sceneFader = lastFaderSent (console());
    ASSERT_FALSE (sceneFader.empty());
    const std::string saved = console().valueText (sceneFader.c_str());

    WindowKeys keys (desktop(), console(), main);
    const XWindow window = keys.open ("shift+F2", "Show Control");
    ASSERT_NE (window, 0u) << "no window \"Show Control\"";
    const Shows lit { tabPicture (kPcScenesTab), kAccent, 100 };
    ASSERT_TRUE (clickUntil (desktop(), window, tabPoint (kPcScenesTab), [&] { return shows (desktop(), window, lit); })) << "\"Scenes\" is not lit";
    const Rect row = onModulePage (sceneRow (2));
    auto rowChosen = [&] { return desktop().countPixels (window, { row.x, row.y, row.width, 1 }, kAccent, 40) > 100; };
    ASSERT_TRUE (clickUntil (desktop(), window, centre (row), rowChosen)) << "scene 2 was not chosen";
    // An empty scene is saved once it has a name.
    const std::string sceneFile = session().dataFolder() + "/Qshow/scene.002";
    const Rect nameCell { row.x + 32, row.y, 180, row.height };
    auto nameEditor = [&] { return desktop().countPixels (window, nameCell, kOutline, 4) > 100; };
    const PagePoint save = centre (onModulePage (kSceneSaveKey));
    ASSERT_TRUE (clickOnce (desktop(), window, save, nameEditor)) << "Save opened no name editor";
    desktop().typeText ("E2E");
    desktop().pressKeys ("Return");
    ASSERT_TRUE (answer ("Save scene?", 0, 2)); // "Ok"
    ASSERT_TRUE (waitUntil ([&] { return fileExists (sceneFile); }, kLong)) << "scene 2 was not saved";
    const std::string node = sceneFader.substr (0, sceneFader.rfind ('/'));
    EXPECT_EQ (savedValue (fileText (sceneFile), node, 1), saved);
    session().screenshot ("scene 2 saved");

    ASSERT_TRUE (moveFader (kFaderTop + 80, kFaderTop + 160)) << "the fader sent nothing";
    ASSERT_NE (console().valueText (sceneFader.c_str()), saved);

    const PagePoint load = centre (onModulePage (kSceneLoadKey));
    desktop().click (window, load.x, load.y);
    ASSERT_TRUE (answer ("Load scene: ", 0, 2)); // "Ok"
    EXPECT_TRUE (waitUntil ([&] { return console().valueText (sceneFader.c_str()) == saved; }, kLong)) << "the console did not get the scene";
    EXPECT_TRUE (desktop().waitForNoWindow (kProgressTitle, kLong));
    session().screenshot ("scene 2 loaded");
    EXPECT_TRUE (keys.close ("shift+F2", "Show Control")) << "the key left the window open";
}

TEST_F (EditorEndToEnd, CtrlQQuitsAndSavesWhatTheConsoleChanged)
{
    desktop().focus (mainWindow());
    desktop().pressKeys ("ctrl+q");
    const auto status = session().editor()->waitForExit (kLong);
    ASSERT_TRUE (status.has_value()) << "the editor did not quit";
    EXPECT_EQ (*status, 0);
    const std::string data = session().dataFolder();
    for (const char* file : { "/Z74Edit.prefs", "/Z74Edit.init", "/Qshow/showfile.shw" })
        EXPECT_TRUE (fileExists (data + file)) << file;
    // The quit command writes no key map.
    EXPECT_FALSE (fileExists (data + "/Z74Edit.keys"));
    // The console state holds the console's change, and the level of the loaded scene as the
    // console has it; the preferences the console's address.
    const std::string init = fileText (data + "/Z74Edit.init");
    EXPECT_NE (init.find (pushedLine()), std::string::npos) << "the console state lacks the console's change";
    if (! sceneFader.empty())
    {
        const std::string node = sceneFader.substr (0, sceneFader.rfind ('/'));
        EXPECT_EQ (savedValue (init, node, 1), console().valueText (sceneFader.c_str())) << node;
    }
    EXPECT_NE (fileText (data + "/Z74Edit.prefs").find (std::string ("\"") + kLoopback + "\""), std::string::npos);
}

TEST_F (EditorEndToEnd, CloseButtonQuitsTheNextRun)
{
    // The main window placed elsewhere at the last exit, as the saved preferences keep it.
    const std::string prefsPath = session().dataFolder() + "/Z74Edit.prefs";
    std::string prefs = fileText (prefsPath);
    const size_t line = prefs.find ("\n-guiprefs/windows/main ");
    ASSERT_NE (line, std::string::npos) << "no main window line in the preferences";
    prefs.replace (line + 1, prefs.find ('\n', line + 1) - line - 1, "-guiprefs/windows/main OFF \"150 100 1172 712\"");
    std::ofstream (prefsPath, std::ios::trunc) << prefs;

    session().startEditor();
    ASSERT_TRUE (waitForMainWindow()) << "no main window";
    const Rect placed { 150, 100, kMainWidth, kMainHeight };
    EXPECT_EQ (desktop().boundsOf (mainWindow()), placed) << desktop().boundsOf (mainWindow()).text();
    expectShownOnceWhereItEnds (placed);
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

    // Ctrl+Q leaves the key map file as the close button of the run before wrote it.
    const std::string keys = session().dataFolder() + "/Z74Edit.keys";
    const std::string keysBefore = fileText (keys);
    ASSERT_NE (keysBefore.find ("KEYMAPPINGS"), std::string::npos);
    desktop().focus (mainWindow());
    desktop().pressKeys ("ctrl+q");
    const auto status = session().editor()->waitForExit (kLong);
    ASSERT_TRUE (status.has_value()) << "the editor did not quit";
    EXPECT_EQ (*status, 0);
    EXPECT_EQ (fileText (keys), keysBefore);
}

namespace
{
// Sets value number n (0 first) of the line that begins with the path in a saved file's text.
bool setSavedValue (std::string& text, const std::string& path, int n, const std::string& value)
{
    size_t at = text.starts_with (path + " ") ? 0 : text.find ("\n" + path + " ");
    if (at == std::string::npos)
        return false;
    // The blank before value 0, then the one before value n.
    at = text.find (' ', at + 1);
    for (int i = 0; i < n && at != std::string::npos; ++i)
        at = text.find (' ', at + 1);
    const size_t end = at == std::string::npos ? at : text.find_first_of (" \n", at + 1);
    if (end == std::string::npos)
        return false;
    text.replace (at + 1, end - at - 1, value);
    return true;
}
// Sets the whole line of window node in "-guiprefs/windows": its open flag and its placement text
// (empty for none).
bool setWindowLine (std::string& text, const std::string& node, bool open, const std::string& placement)
{
    const std::string path = "-guiprefs/windows/" + node + " ";
    const size_t at = text.find ("\n" + path);
    if (at == std::string::npos)
        return false;
    const size_t end = text.find ('\n', at + 1);
    text.replace (at + 1, end - at - 1, path + (open ? "ON" : "OFF") + " \"" + placement + "\"");
    return true;
}
} // namespace

TEST_F (EditorEndToEnd, TheQuestionAtStartStaysInFrontOfTheReopenedWindows)
{
    // Windows reopen at the start ("winrestore" on, as on the GUI Prefs page, and their open flags
    // set), and the console found by broadcast is the one of the last connection: the editor asks
    // whether to connect to it. The question stays in front of every window, which it blocks,
    // also of the Library window kept always on top (its flag, value 9 + 5, on): the window
    // system makes such a window anew, in front of everything.
    ASSERT_NO_FATAL_FAILURE (ensurePreferences());
    const std::string prefsPath = session().dataFolder() + "/Z74Edit.prefs";
    std::string prefs = fileText (prefsPath);
    ASSERT_TRUE (setSavedValue (prefs, "-guiprefs", 4, "ON")) << "no \"-guiprefs\" line";
    ASSERT_TRUE (setSavedValue (prefs, "-guiprefs", 9 + 5, "ON"));
    for (const char* window : { "setup", "rout", "libs", "mon", "meter" })
        ASSERT_TRUE (setSavedValue (prefs, std::string ("-guiprefs/windows/") + window, 0, "ON")) << window;
    ASSERT_TRUE (setSavedValue (prefs, "-guiprefs/ipaddress", 0, std::string ("\"") + kSubnetAddress + "\""));
    std::ofstream (prefsPath, std::ios::trunc) << prefs;

    session().startEditor();
    ASSERT_TRUE (waitForMainWindow()) << "no main window";
    const XWindow question = desktop().waitForWindow ("Connect to Z74", kStart);
    ASSERT_NE (question, 0u) << "no question whether to connect";
    std::vector<XWindow> windows { mainWindow() };
    for (const char* title : { "Setup", "Routing", "Library", "Monitor", "Meters" })
    {
        windows.push_back (desktop().waitForWindow (title, kLong));
        EXPECT_NE (windows.back(), 0u) << title << " did not reopen";
    }
    auto inFront = [&] {
        return std::all_of (windows.begin(), windows.end(), [&] (XWindow w) { return w == 0 || desktop().isAbove (question, w); });
    };
    EXPECT_TRUE (waitUntil (inFront, kShort)) << "the question is not in front of every window";
    // Painted, its buttons showing.
    EXPECT_TRUE (waitUntil ([&] { return desktop().dialogButtons (question).size() == 2; }, kLong));
    session().screenshot ("the question in front of the reopened windows");

    ASSERT_TRUE (answer ("Connect to Z74", 1, 2)); // "Cancel"
    EXPECT_TRUE (desktop().waitForNoWindow ("Connect to Z74", kLong));
    ASSERT_NO_FATAL_FAILURE (quitAfterABox());
}

namespace
{
// The windows that the placement step reopens at every start, by the beginning of their titles.
constexpr const char* kReopened[] = { "Setup", "Library", "FX 1 - " };

struct Placements
{
    Rect main;
    std::vector<Rect> reopened;
    bool operator== (const Placements&) const = default;
    std::string text() const
    {
        std::string t = "main " + main.text();
        for (size_t i = 0; i < reopened.size(); ++i)
            t += std::string (", ") + kReopened[i] + " " + reopened[i].text();
        return t;
    }
};
} // namespace

// Under any GUI scale, every window (main, module and effect windows) reopens at the size and place
// it had at exit, start after start, whether the editor was quit with Ctrl+Q or with the close
// button; and the main window shows its whole content at the scale: its width is the scaled width
// of the design, and the Resize key, which is lit at every scale but the standard one, sits at the
// scaled place of the design's top right corner. Each scale begins with the main window placed
// at the top right of the screen (its right edge on the screen's) and the three windows to reopen
// without a placement, so that they open centred the first time.
TEST_F (EditorEndToEnd, EveryWindowKeepsItsPlaceFromStartToStartUnderAGuiScale)
{
    struct Scale
    {
        const char* text; // as the preferences keep it
        double value;
    };
    // The three presets above the standard one (whose placements the steps before keep from run
    // to run), and what "Window Width" gives for a main window 1398 pixels wide.
    const Scale scales[] = { { "1.351", 1.351 }, { "1.702", 1.702 }, { "2.000", 2.0 }, { "1.193", 1.193 } };
    ASSERT_NO_FATAL_FAILURE (ensurePreferences());
    const std::string prefsPath = session().dataFolder() + "/Z74Edit.prefs";
    const PagePoint resizeFace = keyFace (kResizeKey);
    int keysSeen = 0;

    for (const Scale& scale : scales)
    {
        SCOPED_TRACE (scale.text);
        const int width = static_cast<int> (kMainWidth * scale.value);
        std::string prefs = fileText (prefsPath);
        ASSERT_TRUE (setSavedValue (prefs, "-guiprefs", 0, scale.text)) << "no \"-guiprefs\" line";
        ASSERT_TRUE (setSavedValue (prefs, "-guiprefs", 4, "ON"));
        // No console to ask about at the start.
        ASSERT_TRUE (setSavedValue (prefs, "-guiprefs/ipaddress", 0, "\"\""));
        const std::string mainState = "\"" + std::to_string (static_cast<int> ((desktop().screenWidth() - width) / scale.value)) + " 0 "
                                      + std::to_string (kMainWidth) + " " + std::to_string (kMainHeight) + "\"";
        ASSERT_TRUE (setSavedValue (prefs, "-guiprefs/windows/main", 1, mainState));
        for (const char* window : { "setup", "libs", "fx1" })
        {
            ASSERT_TRUE (setSavedValue (prefs, std::string ("-guiprefs/windows/") + window, 0, "ON")) << window;
            ASSERT_TRUE (setSavedValue (prefs, std::string ("-guiprefs/windows/") + window, 1, "\"\"")) << window;
        }
        // The other windows that the steps before left open stay shut.
        for (const char* window : { "rout", "mon", "meter" })
            ASSERT_TRUE (setSavedValue (prefs, std::string ("-guiprefs/windows/") + window, 0, "OFF")) << window;
        std::ofstream (prefsPath, std::ios::trunc) << prefs;

        std::optional<Placements> first;
        for (int start = 1; start <= 4; ++start)
        {
            SCOPED_TRACE ("start " + std::to_string (start));
            session().startEditor();
            // Up once the windows of the last exit are back, and the main window painted.
            const bool up = waitUntil (
                [&] {
                    return mainWindow() != 0
                           && std::all_of (std::begin (kReopened), std::end (kReopened), [] (const char* t) { return desktop().windowTitledFrom (t) != 0; });
                },
                kStart);
            ASSERT_TRUE (up) << "the main window or a window of the last exit did not show";
            Placements now { desktop().boundsOf (mainWindow()), {} };
            for (const char* title : kReopened)
                now.reopened.push_back (desktop().boundsOf (desktop().windowTitledFrom (title)));
            // Where no other window covers it (the Library window is kept on top).
            const int keyX = static_cast<int> (resizeFace.x * scale.value), keyY = static_cast<int> (resizeFace.y * scale.value);
            if (std::none_of (now.reopened.begin(), now.reopened.end(), [&] (const Rect& r) { return r.contains (now.main.x + keyX, now.main.y + keyY); }))
            {
                ++keysSeen;
                EXPECT_TRUE (desktop().waitForPixel (mainWindow(), keyX, keyY, kAccent, kShort, 12))
                    << "the Resize key is not at the scaled top right of the content";
            }
            EXPECT_EQ (now.main.width, width) << now.text();
            EXPECT_NEAR (now.main.height, kMainHeight * scale.value, 1.0) << now.text();
            if (! first.has_value())
            {
                first = now;
                EXPECT_NEAR (now.main.x + now.main.width, desktop().screenWidth(), 2) << now.text();
                EXPECT_EQ (now.main.y, 0) << now.text();
                // The picture once the effect window (the last to open) and the main window's
                // left column and main section are painted where they can be seen.
                const Rect library = now.reopened[1], fx = now.reopened[2];
                auto onMain = [&] (int x, int y) { return std::pair { now.main.x + static_cast<int> (x * scale.value), static_cast<int> (y * scale.value) }; };
                for (const auto& [px, py] : { std::pair { fx.x + 4, fx.y + fx.height / 2 }, std::pair { fx.x + fx.width - 4, fx.y + fx.height / 2 },
                                              onMain (kLeftColumnX, kLeftColumnY), onMain (kMainSectionX + 20, 600) })
                    if (px >= 0 && px < desktop().screenWidth() && py < desktop().screenHeight() && ! library.contains (px, py))
                        EXPECT_TRUE (waitUntil ([&, px = px, py = py] { return ! desktop().pixelAt (px, py).near (Colour {}, 4); }, kShort))
                            << "nothing painted at (" << px << ", " << py << ")";
                session().screenshot (std::string ("windows at scale ") + scale.text);
            }
            EXPECT_EQ (now, *first) << "now " << now.text() << "; at the first start " << first->text();

            // Ctrl+Q after the odd starts, the close button after the even ones.
            ASSERT_NO_FATAL_FAILURE (quitWith (start % 2 == 1));
        }
    }
    EXPECT_GE (keysSeen, 12) << "the Resize key was covered at most starts";
}

namespace
{
// The windows of the window manager step: the main window and two module windows, by the
// beginning of their titles, and their nodes in "-guiprefs/windows"; where they are now, as the
// X server reports them.
constexpr const char* kManaged[] = { "Z74 EDIT", "Setup", "Library" };
constexpr const char* kManagedNodes[] = { "main", "setup", "libs" };

std::vector<Rect> managedPlaces (Desktop& desktop)
{
    std::vector<Rect> places;
    for (const char* title : kManaged)
        places.push_back (desktop.boundsOf (desktop.windowTitledFrom (title)));
    return places;
}

std::string placesText (const std::vector<Rect>& places)
{
    std::string t;
    for (size_t i = 0; i < places.size(); ++i)
        t += std::string (i > 0 ? ", " : "") + kManaged[i] + " " + places[i].text();
    return t;
}

// The same sizes, each place within the slack.
bool samePlaces (const std::vector<Rect>& a, const std::vector<Rect>& b, int slack)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].width != b[i].width || a[i].height != b[i].height || std::abs (a[i].x - b[i].x) > slack || std::abs (a[i].y - b[i].y) > slack)
            return false;
    return true;
}

// The place a window was saved at, read at GUI scale 1.0 (where logical pixels are the screen's):
// the first four numbers of its node's state text in the preferences file, after the "fs" of a
// maximised window, each to the nearest whole logical pixel (above the standard scale a number
// has a decimal where the window lay between two); maximised tells whether the text has one.
Rect savedPlace (const std::string& prefs, const std::string& node, bool& maximised)
{
    const std::string path = "\n-guiprefs/windows/" + node + " ";
    const size_t line = prefs.find (path);
    const size_t quote = line == std::string::npos ? line : prefs.find ('"', line + path.size());
    std::istringstream text (quote == std::string::npos ? std::string() : prefs.substr (quote + 1, prefs.find ('"', quote + 1) - quote - 1));
    maximised = text.peek() == 'f';
    if (maximised)
    {
        std::string fs;
        text >> fs;
    }
    double x = 0, y = 0, width = 0, height = 0;
    text >> x >> y >> width >> height;
    const auto whole = [] (double v) { return static_cast<int> (std::lround (v)); };
    return { whole (x), whole (y), whole (width), whole (height) };
}

// The places the windows were saved at; maximised tells whether the main window's text says so.
std::vector<Rect> savedPlaces (const std::string& prefs, bool& maximised)
{
    std::vector<Rect> places;
    for (const char* node : kManagedNodes)
    {
        bool fs = false;
        places.push_back (savedPlace (prefs, node, fs));
        if (node == kManagedNodes[0])
            maximised = fs;
    }
    return places;
}

// The windows of the last exit shown, the main window in the window manager's frame.
bool windowsUp (Desktop& desktop)
{
    return waitUntil (
        [&] {
            const XWindow main = desktop.windowTitledFrom (kManaged[0]);
            return main != 0 && desktop.frameOf (main) != desktop.boundsOf (main)
                   && std::all_of (std::begin (kManaged), std::end (kManaged), [&] (const char* t) { return desktop.windowTitledFrom (t) != 0; });
        },
        kStart);
}

// True once the window is painted: the lit first tab at the top left of each window
// ("Connection", "Channel", the main window's "Mixer") is in the accent blue. No other window
// covers it there once the windows are apart. The first paint after a start comes as late as the
// start itself on a busy machine: the start's limit.
bool painted (Desktop& desktop, size_t which)
{
    const Rect tab { 0, 0, 180, 70 };
    return waitUntil ([&] { return desktop.countPixels (desktop.windowTitledFrom (kManaged[which]), tab, kAccent, 24) > 0; }, kStart);
}

// Moves a window as the user does, by the offset: by the title bar that the window manager gives
// it (the main window's, and under a window manager that frames every window, each window's),
// else (the module windows, whose title bars are the editor's own) with the window manager's key
// for moving held (Alt, or another). A module window is moved by the editor's own title bar,
// which moves the window itself, where moveKey is "title". Busy: the editor is stopped from
// the moment the pointer comes over the window until the window follows the pointer, as a busy
// machine holds it back, and it paints what it missed (the pointer come in, the focus moved)
// while the move goes on: the window stays where the pointer takes it. Stopped: the caller has
// stopped the editor already, and it goes on as with busy. Near: the window manager
// holds a window moved near an edge of another to that edge, or follows the pointer in steps of
// its own (most do): the window has moved, and stays where the window manager left it.
enum class EditorTurn
{
    running,
    busy,
    stopped
};

void moveByWindowManager (Session& session, size_t which, int dx, int dy, const std::string& moveKey = "alt",
                          EditorTurn turn = EditorTurn::running, bool near = false)
{
    const bool busy = turn != EditorTurn::running;
    Desktop& desktop = session.desktop();
    const XWindow w = desktop.windowTitledFrom (kManaged[which]);
    const Rect before = desktop.boundsOf (w);
    const int titleBar = desktop.frameOf (w).y - before.y;
    const bool ownTitle = which != 0 && moveKey == "title";
    const bool byTitle = titleBar < -2 && ! ownTitle;
    // Clear of the other windows: the main window's title bar a third of the way along, a module
    // window near its left edge (in its title bar where it has one of the window manager's).
    const int grabX = which == 0 ? before.width / 3 : 30, grabY = byTitle ? titleBar / 2 : ownTitle ? 8 : before.height / 2;
    const Rect wanted { before.x + dx, before.y + dy, before.width, before.height };
    // Painted first: a window's first paint puts it back where the editor last placed it, and on
    // a busy machine that can come after a move the editor has not heard of yet (as with a user's
    // move in the first moments after the start).
    if (turn != EditorTurn::stopped)
        EXPECT_TRUE (painted (desktop, which)) << kManaged[which] << " was not painted";
    if (! byTitle && ! ownTitle)
        desktop.holdKey (moveKey, true);
    if (busy)
    {
        desktop.pointerTo (before.x + grabX, before.y + grabY);
        session.editor()->pause (true);
    }
    desktop.press (w, grabX, grabY);
    // In steps over the screen (the window follows the pointer). The window manager starts the
    // move on a motion that comes once it has taken the press (it drops the earlier ones), and
    // that goes further than a few pixels: the pointer goes back and forth over the first quarter
    // of the way until the window follows. The button is let go once the window is where the
    // pointer took it: a move let go early is dropped too.
    const int x0 = before.x + grabX, y0 = before.y + grabY;
    int wiggle = 0;
    const bool started = waitUntil (
        [&] {
            desktop.pointerTo (x0 + dx / 4 + wiggle++ % 2, y0 + dy / 4);
            return desktop.boundsOf (w) != before;
        },
        kShort);
    for (int step = 3; step <= 8 && started; ++step)
        desktop.pointerTo (x0 + dx * step / 8, y0 + dy * step / 8);
    Rect seen = before; // where the window was last seen on its way
    const auto there = [&] {
        const Rect now = desktop.boundsOf (w);
        seen = now;
        return near ? std::abs (now.x - wanted.x) <= 12 && std::abs (now.y - wanted.y) <= 12 && now.width == wanted.width && now.height == wanted.height
                    : now == wanted;
    };
    // Some window managers take only the newest of the pointer's moves they find waiting: the
    // pointer stirs at the end of the way until the window has come after it.
    bool followed = waitUntil (
        [&] {
            if (near)
                desktop.pointerTo (x0 + dx + wiggle++ % 2, y0 + dy);
            return there();
        },
        kShort);
    if (busy)
    {
        session.editor()->pause (false);
        // A spell for the editor's paints of what it missed, not a wait for a condition.
        std::this_thread::sleep_for (std::chrono::milliseconds (500));
        followed = followed && there();
    }
    desktop.release();
    if (! byTitle && ! ownTitle)
        desktop.holdKey (moveKey, false);
    // Let go, it stays where the window manager puts it: the same place at five looks in a row.
    if (near)
    {
        Rect last = desktop.boundsOf (w);
        int same = 0;
        waitUntil (
            [&] {
                const Rect now = desktop.boundsOf (w);
                same = now == last ? same + 1 : 0;
                last = now;
                return same >= 5;
            },
            kShort);
        followed = followed && there();
    }
    EXPECT_TRUE (followed) << kManaged[which] << " was not moved to " << wanted.text() << ": " << desktop.boundsOf (w).text()
                           << (started ? "; the move began, the window last seen at " + seen.text() + " on its way" : "; the move never began");
    if (! followed)
        session.screenshot (std::string (kManaged[which]) + " not moved");
}
} // namespace

// Under a window manager, which frames the main window (its title bar is the window manager's)
// and moves windows as the user asks: every window comes back where it was left, start after
// start, at a GUI scale above 1.0 and at 1.0, whichever way the editor was quit. Before each
// quit the window manager moves the windows to new places, so that a place not stored at the quit
// cannot pass for a window put back at its old place or centred. A main window maximised with the
// window manager's title bar comes back maximised, and goes back to its place when unmaximised.
// The restore puts no frame past the screen's edges. The same holds where the window manager
// answers late, as a busy one does: stopped from the moment the editor's main window exists until
// the windows to reopen exist and two seconds more, while the editor places and shows them; and
// where the editor is busy as the window manager moves its windows.
TEST_F (EditorEndToEnd, UnderAWindowManagerEveryWindowComesBackWhereItWasLeft)
{
    ASSERT_NO_FATAL_FAILURE (ensurePreferences());
    const auto manager = session().startWindowManager();
    ASSERT_NE (manager, nullptr) << "no window manager (openbox) runs on the display";
    const std::string prefsPath = session().dataFolder() + "/Z74Edit.prefs";
    int quits = 0;
    auto up = [&] { return windowsUp (desktop()); };
    // A start while the window manager lags: stopped from the moment the editor's main window
    // exists (with the place and size it is made with) until the windows to reopen exist and two
    // seconds more. The pause is what a busy machine does to the window manager, not a wait for
    // the editor: however long it lasts, the windows end where they were.
    auto startLagging = [&] {
        session().startEditor();
        ASSERT_TRUE (waitUntil ([&] { return desktop().boundsOf (desktop().madeWindowTitledFrom (kManaged[0])).width > 1; }, kStart))
            << "the editor made no main window";
        manager->pause (true);
        const bool made = waitUntil (
            [&] { return std::all_of (std::begin (kManaged), std::end (kManaged), [] (const char* t) { return desktop().madeWindowTitledFrom (t) != 0; }); },
            kStart);
        std::this_thread::sleep_for (std::chrono::seconds (2));
        manager->pause (false);
        ASSERT_TRUE (made) << "the windows to reopen were not made";
    };
    // Ctrl+Q and the close button by turns.
    auto quit = [&] { quitWith (quits++ % 2 == 0); };
    auto frameOnScreen = [&] {
        const Rect frame = desktop().frameOf (mainWindow());
        EXPECT_TRUE (frame.within (desktop().screen())) << "the main window's frame is past the screen's edge: " << frame.text();
    };
    auto painted = [&] (size_t which) { return ::e2e::painted (desktop(), which); };
    // Maximises or unmaximises the main window by a double click on its title bar.
    auto toggleMaximised = [&] (bool maximised) {
        const XWindow main = mainWindow();
        const int titleY = (desktop().frameOf (main).y - desktop().boundsOf (main).y) / 2;
        desktop().doubleClick (main, desktop().boundsOf (main).width / 3, titleY);
        return waitUntil ([&] { return desktop().isMaximised (main) == maximised; }, kShort);
    };
    auto move = [&] (size_t which, int dx, int dy, bool busy = false) {
        moveByWindowManager (session(), which, dx, dy, "alt", busy ? EditorTurn::busy : EditorTurn::running);
    };
    // At GUI scale 1.0: the places saved at the last exit are those the windows had.
    auto expectSaved = [&] (const std::vector<Rect>& left, bool maximised) {
        bool savedMaximised = false;
        const auto saved = savedPlaces (fileText (prefsPath), savedMaximised);
        EXPECT_EQ (savedMaximised, maximised);
        EXPECT_TRUE (samePlaces (saved, left, 0)) << "saved " << placesText (saved) << "; at the exit " << placesText (left);
    };

    struct Scale
    {
        const char* text;
        double value;
    };
    std::vector<Rect> unmaximised; // the places before the main window was maximised
    for (const Scale& scale : { Scale { "1.100", 1.1 }, Scale { "1.000", 1.0 } })
    {
        SCOPED_TRACE (scale.text);
        std::string prefs = fileText (prefsPath);
        ASSERT_TRUE (setSavedValue (prefs, "-guiprefs", 0, scale.text)) << "no \"-guiprefs\" line";
        ASSERT_TRUE (setSavedValue (prefs, "-guiprefs", 4, "ON"));
        ASSERT_TRUE (setSavedValue (prefs, "-guiprefs/ipaddress", 0, "\"\""));
        for (const char* window : { "setup", "libs" })
            ASSERT_TRUE (setSavedValue (prefs, std::string ("-guiprefs/windows/") + window, 0, "ON")) << window;
        for (const char* window : { "fx1", "rout", "mon", "meter" })
            ASSERT_TRUE (setSavedValue (prefs, std::string ("-guiprefs/windows/") + window, 0, "OFF")) << window;
        // First, the main window saved at the screen's top edge without a window manager (no
        // frame): the window manager's frame must not go past the edge.
        if (scale.value != 1.0)
            ASSERT_TRUE (setWindowLine (prefs, "main", false, "80 0 1172 712"));
        std::ofstream (prefsPath, std::ios::trunc) << prefs;

        // Above the standard scale too, a window the window manager left between two logical
        // pixels comes back to the pixel.
        const int slack = 0;
        const bool last = scale.value == 1.0;
        std::optional<std::vector<Rect>> left; // at the last exit
        for (int start = 1; start <= 3; ++start)
        {
            SCOPED_TRACE ("start " + std::to_string (start));
            if (last && start == 3)
                ASSERT_NO_FATAL_FAILURE (startLagging());
            else
                session().startEditor();
            ASSERT_TRUE (up()) << "the main window or a window of the last exit did not show: " << placesText (managedPlaces (desktop()));
            if (left.has_value())
                EXPECT_TRUE (waitUntil ([&] { return samePlaces (managedPlaces (desktop()), *left, slack); }, kShort))
                    << "now " << placesText (managedPlaces (desktop())) << "; at the last exit " << placesText (*left);
            frameOnScreen();
            if (start == 1)
            {
                // Apart, clear of one another: the Library window (kept on top) first.
                const auto now = managedPlaces (desktop());
                move (2, 590 - now[2].x, 139 - now[2].y);
                move (1, 33 - now[1].x, 287 - now[1].y);
                move (0, 71 - now[0].x, 64 - now[0].y);
            }
            else if (start == 2)
            {
                for (size_t which = 0; which < std::size (kManaged); ++which)
                    EXPECT_TRUE (painted (which)) << kManaged[which] << " was not painted";
                session().screenshot (std::string ("back where the window manager left them at scale ") + scale.text);
                move (2, 23, -17);
                move (1, 23, 17);
                // At the standard scale the main window, which the window manager gives the focus
                // as the move begins, is moved while the editor is busy, after a spell without a
                // paint longer than the framework keeps a window's paint buffer: the paint that
                // makes a buffer anew asks for the window's place again, at the place the editor
                // last heard of. A stimulus, not a wait for a condition.
                if (last)
                    std::this_thread::sleep_for (std::chrono::milliseconds (3500));
                move (0, -23, 17, last);
            }
            left = managedPlaces (desktop());
            if (last && start == 3)
            {
                unmaximised = *left;
                EXPECT_TRUE (toggleMaximised (true)) << "the main window was not maximised";
            }
            ASSERT_NO_FATAL_FAILURE (quit());
        }
        if (last)
            expectSaved (unmaximised, true);
    }

    // The main window maximised at the last exit comes back maximised, its frame on the screen,
    // and unmaximised it is where it was before, also once the editor has painted it anew after a
    // pause: the framework lets go of a window's paint buffer after three seconds without a paint
    // and places the window again with its next paint, by the frame it knows, which must be the
    // frame of the window unmaximised.
    ASSERT_NO_FATAL_FAILURE (startLagging());
    ASSERT_TRUE (up()) << "the main window did not show";
    const XWindow main = mainWindow();
    EXPECT_TRUE (waitUntil ([&] { return desktop().isMaximised (main); }, kShort)) << "the main window is not maximised";
    frameOnScreen();
    for (size_t which = 0; which < std::size (kManaged); ++which)
        EXPECT_TRUE (painted (which)) << kManaged[which] << " was not painted";
    session().screenshot ("maximised again at the start");
    // A spell without a paint, longer than the framework keeps its paint buffer: what it leads to
    // is checked below, this is no wait for a condition.
    std::this_thread::sleep_for (std::chrono::milliseconds (3500));
    EXPECT_TRUE (toggleMaximised (false)) << "the main window was not unmaximised";
    EXPECT_TRUE (waitUntil ([&] { return samePlaces (managedPlaces (desktop()), unmaximised, 0); }, kShort))
        << "unmaximised " << placesText (managedPlaces (desktop())) << "; before it was maximised " << placesText (unmaximised);
    EXPECT_TRUE (painted (0)) << "the main window was not painted";
    // Maximised and unmaximised again: the window manager has taken every request of that paint.
    EXPECT_TRUE (toggleMaximised (true));
    EXPECT_TRUE (toggleMaximised (false));
    EXPECT_TRUE (waitUntil ([&] { return samePlaces (managedPlaces (desktop()), unmaximised, 0); }, kShort))
        << "unmaximised " << placesText (managedPlaces (desktop())) << "; before it was maximised " << placesText (unmaximised);
    ASSERT_NO_FATAL_FAILURE (quit());
    expectSaved (unmaximised, false);

    // Maximised, then minimised, and ended as a logout ends it (SIGTERM): the window manager keeps
    // the minimised window maximised, and so it is saved, at its normal place; the next start
    // shows it maximised, not minimised. (The close button closed the other windows.)
    auto mainUp = [&] { return waitUntil ([&] { return mainWindow() != 0 && desktop().frameOf (mainWindow()) != desktop().boundsOf (mainWindow()); }, kStart); };
    session().startEditor();
    ASSERT_TRUE (mainUp()) << "the main window did not show";
    EXPECT_TRUE (toggleMaximised (true)) << "the main window was not maximised";
    desktop().requestMinimised (mainWindow());
    EXPECT_TRUE (waitUntil ([&] { return desktop().isMinimised (mainWindow()) && ! desktop().isViewable (mainWindow()); }, kShort))
        << "the main window was not minimised";
    session().editor()->signal (SIGTERM);
    const auto status = session().editor()->waitForExit (kLong);
    ASSERT_TRUE (status.has_value()) << "the editor did not end";
    EXPECT_EQ (*status, 0);
    expectSaved (unmaximised, true);
    session().startEditor();
    ASSERT_TRUE (mainUp()) << "the main window did not show";
    EXPECT_TRUE (waitUntil ([&] { return desktop().isMaximised (mainWindow()); }, kShort)) << "the main window did not come back maximised";
    EXPECT_FALSE (desktop().isMinimised (mainWindow()));
    EXPECT_TRUE (painted (0)) << "the main window was not painted";
    session().screenshot ("maximised at the start after it was ended minimised");
    ASSERT_NO_FATAL_FAILURE (quit());
    expectSaved (unmaximised, true);
}

// Under openbox, with the windows of the last exit reopened (Setup and Library) and connected to
// the console: an effect window opened by a click on its slot's picture in the main window's
// effects rack comes up in front of the editor's windows; and after a lost connection, the
// question of the transfer's direction that "Try reconnect" leads to shows over the main window,
// where the editor puts it, also where the window manager is held up as it takes the question in
// (stopped the moment it moves the question's window into a frame of its own, at the screen's top
// left corner, for longer than the framework keeps a window's image without a paint).
TEST_F (EditorEndToEnd, UnderAWindowManagerAWindowTheUserOpensIsInFrontAndAQuestionWhereItIsPut)
{
    ASSERT_NO_FATAL_FAILURE (ensurePreferences());
    const auto manager = session().startWindowManager();
    ASSERT_NE (manager, nullptr) << "no window manager (openbox) runs on the display";
    const std::string prefsPath = session().dataFolder() + "/Z74Edit.prefs";
    std::string prefs = fileText (prefsPath);
    ASSERT_TRUE (setSavedValue (prefs, "-guiprefs", 4, "ON")) << "no \"-guiprefs\" line";
    ASSERT_TRUE (setSavedValue (prefs, "-guiprefs/ipaddress", 0, std::string ("\"") + kSubnetAddress + "\""));
    for (const char* window : { "setup", "libs" })
        ASSERT_TRUE (setSavedValue (prefs, std::string ("-guiprefs/windows/") + window, 0, "ON")) << window;
    for (const char* window : { "fx1", "rout", "mon", "meter" })
        ASSERT_TRUE (setSavedValue (prefs, std::string ("-guiprefs/windows/") + window, 0, "OFF")) << window;
    std::ofstream (prefsPath, std::ios::trunc) << prefs;

    session().startEditor();
    ASSERT_TRUE (windowsUp (desktop())) << "the main window or a window of the last exit did not show";
    ASSERT_TRUE (answer ("Connect to Z74", 0, 2)); // "Connect"
    ASSERT_TRUE (answer (kSyncQuestion, 2, 3)); // "Cancel"
    const XWindow main = mainWindow();
    ASSERT_TRUE (desktop().waitForTitle (main, mainTitleConnected ("SimConsole", kSubnetAddress), kLong));

    ASSERT_TRUE (clickUntil (desktop(), main, { tabTextX (kFx1To4Tab), kTabBarHeight / 2 },
                             [&] { return desktop().countPixels (main, tabIcon (kFx1To4Tab), kAccent, 20) > 100; }))
        << "the FX1 - 4 tab did not open";
    XWindow fx = 0;
    ASSERT_TRUE (clickOnce (desktop(), main, centre (kFxSlot1Picture), [&] { return (fx = desktop().windowTitledFrom ("FX 1 - ")) != 0; }))
        << "a click on the slot's picture opened no effect window";
    const XWindow setup = desktop().windowTitled (kSetupTitle), library = desktop().windowTitled ("Library");
    EXPECT_TRUE (waitUntil ([&] { return desktop().isAbove (fx, main) && desktop().isAbove (fx, setup) && desktop().isAbove (fx, library); }, kShort))
        << "the effect window is not in front of the main, Setup and Library windows";
    session().screenshot ("effect window opened by its picture");

    console().faults.frozen = true;
    ASSERT_NE (desktop().waitForWindow (kLostConnection, Millis (20000)), 0u) << "no lost-connection question";
    console().faults.frozen = false;
    {
        FrameWatch watch (desktop().displayName(), [&] { manager->pause (true); });
        ASSERT_TRUE (answer (kLostConnection, 0, 2)); // "Try reconnect"
        const bool held = waitUntil ([&] { return watch.framed(); }, kLong);
        // A spell of a busy machine, not a wait for a condition.
        if (held)
            std::this_thread::sleep_for (std::chrono::seconds (4));
        manager->pause (false);
        ASSERT_TRUE (held) << "the window manager took no window in after \"Try reconnect\"";
    }
    const XWindow question = desktop().waitForWindow (kSyncQuestion, kLong);
    ASSERT_NE (question, 0u) << "no question of the transfer's direction";
    // Where the editor put it, centred over the main window; not in the screen's corner.
    const Rect m = desktop().boundsOf (main);
    EXPECT_TRUE (waitUntil (
        [&] {
            const Rect q = desktop().boundsOf (question);
            return m.contains (q.x + q.width / 2, q.y + q.height / 2);
        },
        kShort))
        << "the question shows at " << desktop().boundsOf (question).text() << ", not over the main window at " << m.text();
    ASSERT_TRUE (answer (kSyncQuestion, 2, 3)); // "Cancel"
    EXPECT_TRUE (desktop().waitForNoWindow (kSyncQuestion, kLong));
    ASSERT_NO_FATAL_FAILURE (quitAfterABox());
}

// A window manager that starts after the editor (an autostart that runs before the desktop's window
// manager is up, a window manager restarted or changed) is followed as one that was there from the
// start: the editor shows its main and Setup windows without one, on a display where none has run
// yet, openbox starts and frames them where they are (the Setup window, which has a title bar of
// its own, without one of openbox's), and both maximised by openbox (as a pager asks) are saved
// maximised at the places they had as the main window's close button quits the editor: the next
// start shows them maximised, and unmaximised they go to those places. A main window saved
// maximised, which the editor keeps so without a window manager, is still saved so once openbox has
// taken it in.
TEST_F (EditorEndToEnd, AWindowManagerThatStartsAfterTheEditorIsFollowed)
{
    ASSERT_NO_FATAL_FAILURE (ensurePreferences());
    const std::string prefsPath = session().dataFolder() + "/Z74Edit.prefs";
    const Rect mainPlace { 200, 150, kMainWidth, kMainHeight }, setupPlace { 700, 300, kSetupWidth, kSetupHeight };
    const auto placeText = [] (const Rect& r) {
        return std::to_string (r.x) + " " + std::to_string (r.y) + " " + std::to_string (r.width) + " " + std::to_string (r.height);
    };
    std::string prefs = fileText (prefsPath);
    ASSERT_TRUE (setSavedValue (prefs, "-guiprefs", 0, "1.000")) << "no \"-guiprefs\" line";
    ASSERT_TRUE (setSavedValue (prefs, "-guiprefs", 4, "ON"));
    ASSERT_TRUE (setSavedValue (prefs, "-guiprefs/ipaddress", 0, "\"\""));
    ASSERT_TRUE (setWindowLine (prefs, "main", false, placeText (mainPlace)));
    ASSERT_TRUE (setWindowLine (prefs, "setup", true, placeText (setupPlace)));
    for (const char* window : { "libs", "fx1", "rout", "mon", "meter" })
        ASSERT_TRUE (setSavedValue (prefs, std::string ("-guiprefs/windows/") + window, 0, "OFF")) << window;
    std::ofstream (prefsPath, std::ios::trunc) << prefs;
    const auto expectSaved = [&] (const char* node, const Rect& place, bool maximised) {
        bool savedMaximised = false;
        const Rect saved = savedPlace (fileText (prefsPath), node, savedMaximised);
        EXPECT_EQ (savedMaximised, maximised) << node << (maximised ? " not saved maximised" : " saved maximised");
        EXPECT_EQ (saved.text(), place.text()) << node << "'s saved place";
    };
    const auto setupWindow = [] { return desktop().windowTitled (kSetupTitle); };
    const auto framed = [] (XWindow w) { return w != 0 && desktop().frameOf (w) != desktop().boundsOf (w); };
    // The window in front painted (each maximised, the one in front covers the other).
    const auto frontPainted = [&] { return painted (desktop(), desktop().isAbove (setupWindow(), mainWindow()) ? 1 : 0); };

    ASSERT_TRUE (waitUntil ([] { return ! desktop().windowsAreManaged(); }, kLong)) << "a window manager still runs";
    // A display that has not known a window manager: nothing has made the names of its conventions.
    ASSERT_TRUE (session().replaceDisplay()) << "no new X server";
    for (const char* name : { "WM_PROTOCOLS", "WM_DELETE_WINDOW", "_MOTIF_WM_HINTS" })
        ASSERT_FALSE (desktop().knowsName (name)) << name << " is known on a new display";
    session().startEditor();
    ASSERT_TRUE (waitForMainWindow()) << "the main window did not show";
    ASSERT_TRUE (waitUntil ([&] { return setupWindow() != 0; }, kStart)) << "the Setup window did not show";
    EXPECT_TRUE (waitUntil ([&] { return desktop().boundsOf (mainWindow()) == mainPlace && desktop().boundsOf (setupWindow()) == setupPlace; }, kShort))
        << "without a window manager the main window is at " << desktop().boundsOf (mainWindow()).text() << ", the Setup window at "
        << desktop().boundsOf (setupWindow()).text();
    {
        // The windows as they are now: each is hidden for a moment as the window manager takes it in.
        const XWindow main = mainWindow(), setup = setupWindow();
        const auto manager = session().startWindowManager();
        ASSERT_NE (manager, nullptr) << "no window manager (openbox) runs on the display";
        // It takes in every window there as it starts, before it reads any request (the Setup window,
        // which has a title bar of its own, has no frame where openbox ran on the display before).
        ASSERT_TRUE (waitUntil ([&] { return framed (main); }, kLong)) << "openbox did not frame the main window";
        for (const XWindow w : { main, setup })
            desktop().requestMaximised (w, true);
        ASSERT_TRUE (waitUntil ([&] { return desktop().isMaximised (main) && desktop().isMaximised (setup); }, kShort))
            << "openbox did not maximise the windows";
        EXPECT_TRUE (frontPainted()) << "the window in front was not painted";
        // The Setup window in front painted at its maximised size, down to its bottom right corner.
        if (desktop().isAbove (setup, main))
            EXPECT_TRUE (waitUntil (
                [&] {
                    const Rect b = desktop().boundsOf (setup);
                    return desktop().countPixels (setup, { b.width - 60, b.height - 60, 40, 40 }, kSetupPageBackground) == 40 * 40;
                },
                kLong))
                << "the maximised Setup window was not painted";
        EXPECT_EQ (desktop().frameOf (setup).text(), desktop().boundsOf (setup).text()) << "openbox gave the Setup window a title bar";
        session().screenshot ("maximised by a window manager started after the editor");
        // The close button: the window manager's close request.
        ASSERT_NO_FATAL_FAILURE (quitWith (false));
        expectSaved ("main", mainPlace, true);
        expectSaved ("setup", setupPlace, true);

        // The next start, openbox there from the start: both maximised; unmaximised, where they were.
        session().startEditor();
        ASSERT_TRUE (waitUntil ([&] { return framed (mainWindow()) && setupWindow() != 0; }, kStart)) << "the main or the Setup window did not show";
        EXPECT_TRUE (waitUntil ([&] { return desktop().isMaximised (mainWindow()) && desktop().isMaximised (setupWindow()); }, kShort))
            << "the windows did not come back maximised";
        EXPECT_TRUE (frontPainted()) << "the window in front was not painted";
        session().screenshot ("maximised at the next start");
        for (const XWindow w : { mainWindow(), setupWindow() })
            desktop().requestMaximised (w, false);
        EXPECT_TRUE (waitUntil ([&] { return desktop().boundsOf (mainWindow()) == mainPlace && desktop().boundsOf (setupWindow()) == setupPlace; }, kShort))
            << "unmaximised, the main window is at " << desktop().boundsOf (mainWindow()).text() << ", the Setup window at "
            << desktop().boundsOf (setupWindow()).text();
        ASSERT_NO_FATAL_FAILURE (quitWith (true));
        expectSaved ("main", mainPlace, false);
        expectSaved ("setup", setupPlace, false);
    }

    // Saved maximised, started without a window manager, then openbox: still saved maximised.
    prefs = fileText (prefsPath);
    ASSERT_TRUE (setWindowLine (prefs, "main", false, "fs " + placeText (mainPlace)));
    std::ofstream (prefsPath, std::ios::trunc) << prefs;
    ASSERT_TRUE (waitUntil ([] { return ! desktop().windowsAreManaged(); }, kLong)) << "the window manager did not end";
    session().startEditor();
    ASSERT_TRUE (waitForMainWindow()) << "the main window did not show";
    const auto manager = session().startWindowManager();
    ASSERT_NE (manager, nullptr) << "no window manager (openbox) runs on the display";
    ASSERT_TRUE (waitUntil ([&] { return framed (mainWindow()); }, kLong)) << "openbox did not frame the main window";
    ASSERT_NO_FATAL_FAILURE (quitWith (true));
    expectSaved ("main", mainPlace, true);
}

// Under each window manager of another kind (some follow the common desktop conventions in part,
// twm not at all; each frames windows its own way, and maximises and unmaximises its own way):
// the windows come back where they were left, the main window maximised where it was, and no
// window moves from start to start. A main window maximised as soon as it first shows keeps the
// place it showed at as its normal place: it comes back maximised and unmaximises to that place.
// The user's ways of moving windows move them: the title bar the window manager gives a window,
// the key it takes for a move anywhere in a window (Super under metacity), or the title bar of the
// editor's own on a module window (under jwm, which takes no such key, and twm). Where
// Z74_E2E_WINDOW_MANAGERS names some of them, under those alone.
TEST_F (EditorEndToEnd, UnderEveryKindOfWindowManagerTheWindowsComeBackWhereTheyWereLeft)
{
    ASSERT_NO_FATAL_FAILURE (ensurePreferences());
    const std::string prefsPath = session().dataFolder() + "/Z74Edit.prefs";
    struct Manager
    {
        const char* name;
        const char* moveKey;
        // It unmaximises a window shown maximised at the start to the place the window showed
        // at by itself (icewm keeps none: the editor sends the window there).
        bool keepsPlace;
    };
    const Manager managers[] = { { "xfwm4", "alt", true },    { "metacity", "super", true }, { "jwm", "title", true },
                                 { "fluxbox", "alt", true }, { "icewm", "alt", false },     { "twm", "title", true } };
    ASSERT_TRUE (std::any_of (std::begin (managers), std::end (managers), [] (const Manager& m) { return session().windowManagerChosen (m.name); }))
        << "Z74_E2E_WINDOW_MANAGERS names none of this step's window managers";
    auto places = [&] { return managedPlaces (desktop()); };
    auto expectSaved = [&] (const std::vector<Rect>& left, bool maximised) {
        bool savedMaximised = false;
        const auto saved = savedPlaces (fileText (prefsPath), savedMaximised);
        EXPECT_EQ (savedMaximised, maximised);
        EXPECT_TRUE (samePlaces (saved, left, 0)) << "saved " << placesText (saved) << "; on the screen " << placesText (left);
    };
    auto maximised = [&] (bool state) { return waitUntil ([&] { return desktop().isMaximised (mainWindow()) == state; }, kShort); };
    for (const Manager& kind : managers)
    {
        if (! session().windowManagerChosen (kind.name))
            continue;
        SCOPED_TRACE (kind.name);
        const auto manager = session().startWindowManager (kind.name);
        ASSERT_NE (manager, nullptr) << kind.name << " does not manage the screen";
        // A first start of the main window (no placement), the Setup and Library windows open
        // apart where the main window's title bar stays clear, at the standard scale.
        std::string prefs = fileText (prefsPath);
        ASSERT_TRUE (setSavedValue (prefs, "-guiprefs", 0, "1.000")) << "no \"-guiprefs\" line";
        ASSERT_TRUE (setSavedValue (prefs, "-guiprefs", 4, "ON"));
        ASSERT_TRUE (setSavedValue (prefs, "-guiprefs/ipaddress", 0, "\"\""));
        ASSERT_TRUE (setWindowLine (prefs, "main", false, ""));
        ASSERT_TRUE (setWindowLine (prefs, "setup", true, "60 440 600 406"));
        ASSERT_TRUE (setWindowLine (prefs, "libs", true, "700 300 680 570"));
        for (const char* window : { "fx1", "rout", "mon", "meter" })
            ASSERT_TRUE (setSavedValue (prefs, std::string ("-guiprefs/windows/") + window, 0, "OFF")) << window;
        std::ofstream (prefsPath, std::ios::trunc) << prefs;

        // 1: maximised as soon as it shows, where the window manager knows the maximised state.
        session().startEditor();
        ASSERT_TRUE (windowsUp (desktop())) << "the windows did not show: " << placesText (places());
        const bool maximises = desktop().maximiseIsSupported();
        const auto first = places();
        // Centred on the work area, which a panel or task bar makes smaller than the screen under
        // some (fluxbox, icewm, jwm).
        const Rect area = desktop().workArea();
        const Rect centred { area.x + (area.width - kMainWidth) / 2, area.y + (area.height - kMainHeight) / 2, kMainWidth, kMainHeight };
        EXPECT_EQ (first[0].text(), centred.text()) << "the work area " << area.text();
        // At once, before it is maximised: the frames show the place, the content may be unpainted.
        session().screenshot (std::string ("a first start on the work area under ") + kind.name);
        if (maximises)
        {
            desktop().requestMaximised (mainWindow(), true);
            EXPECT_TRUE (maximised (true)) << "the main window was not maximised";
        }
        ASSERT_NO_FATAL_FAILURE (quitWith (true));
        expectSaved (first, maximises);

        // 2: back maximised, and unmaximised where it first showed; moved by the window manager.
        // Where the window manager unmaximises it to that place by itself, the editor is busy from
        // before the unmaximise until the user's move has begun: the window goes where the user
        // takes it, whenever the editor hears of the unmaximise.
        session().startEditor();
        ASSERT_TRUE (windowsUp (desktop())) << "the windows did not show: " << placesText (places());
        const bool busy = maximises && kind.keepsPlace;
        if (maximises)
        {
            EXPECT_TRUE (maximised (true)) << "the main window did not come back maximised";
            EXPECT_TRUE (painted (desktop(), 0)) << "the main window was not painted";
            session().screenshot (std::string ("maximised again under ") + kind.name);
            if (busy)
                session().editor()->pause (true);
            desktop().requestMaximised (mainWindow(), false);
            EXPECT_TRUE (maximised (false)) << "the main window was not unmaximised";
        }
        EXPECT_TRUE (waitUntil ([&] { return samePlaces (places(), first, 0); }, kShort))
            << "now " << placesText (places()) << "; as they first showed " << placesText (first);
        moveByWindowManager (session(), 0, 37, 29, kind.moveKey, busy ? EditorTurn::stopped : EditorTurn::running, true);
        // Up: some window managers keep a window off a panel at the bottom of the screen. By its
        // own title bar the window goes exactly where the pointer takes it.
        moveByWindowManager (session(), 1, -23, -31, kind.moveKey, EditorTurn::running, std::string (kind.moveKey) != "title");
        const auto left = places();
        ASSERT_NO_FATAL_FAILURE (quitWith (false));
        expectSaved (left, false);

        // 3: every window where it was left, and saved there again.
        session().startEditor();
        ASSERT_TRUE (windowsUp (desktop())) << "the windows did not show: " << placesText (places());
        EXPECT_TRUE (waitUntil ([&] { return samePlaces (places(), left, 0); }, kShort))
            << "now " << placesText (places()) << "; at the last exit " << placesText (left);
        for (size_t which = 0; which < std::size (kManaged); ++which)
            EXPECT_TRUE (painted (desktop(), which)) << kManaged[which] << " was not painted";
        session().screenshot (std::string ("back where they were left under ") + kind.name);
        ASSERT_NO_FATAL_FAILURE (quitWith (true));
        expectSaved (left, false);
    }
}
namespace
{
// The main window's saved text: whether it says maximised ("fs"), and its place (logical pixels).
Rect savedMainPlace (const std::string& prefs, bool& maximised)
{
    return savedPlaces (prefs, maximised)[0];
}

// A logical place on the screen at the scale, to the nearest pixel.
Rect onScreen (const Rect& logical, double scale)
{
    const auto px = [scale] (int v) { return static_cast<int> (std::lround (v * scale)); };
    return { px (logical.x), px (logical.y), px (logical.width), px (logical.height) };
}

bool near (const Rect& a, const Rect& b, int slack)
{
    return std::abs (a.x - b.x) <= slack && std::abs (a.y - b.y) <= slack && std::abs (a.width - b.width) <= slack
           && std::abs (a.height - b.height) <= slack;
}
} // namespace

// Above the standard scale, on a screen larger than the main window at that scale (or, at 2.0 on
// 2560x1440, higher than it only by what the scale adds), under window managers that maximise a
// window in steps of their own:
// - a main window maximised the moment it first shows (before it ever had another place) keeps the
//   place it first showed at, its title bar on the work area: saved so, and unmaximised to it at
//   the next start;
// - a change of the scale while the window manager keeps the main window maximised leaves it
//   maximised and gives it the new scale's size at its normal place: saved so when the editor is
//   quit while it is still maximised, and unmaximised to it in the same session, as a window that
//   is not maximised takes it;
// - under openbox, "Initialize windows" while it is maximised leaves it maximised, and centres its
//   normal place on the work area at the design size.
// The session's screen (Z74_E2E_SCREEN) chooses the cases: 2560x1440 at 1.5 and 2.0, 3840x2160 at
// 2.0;
// Z74_E2E_WINDOW_MANAGERS the window managers.
TEST_F (EditorEndToEnd, AboveTheStandardScaleAMaximisedMainWindowKeepsItsNormalPlace)
{
    struct Case
    {
        const char* manager;
        const char* scale; // as the preferences keep it
        double value;
        int screenWidth;
    };
    // fluxbox last: it leaves a window of its own on the screen. At 2.0 on 2560x1440 the content
    // is higher than the screen (it fits the screen at the standard scale, so it is not maximised).
    const Case cases[] = { { "openbox", "1.500", 1.5, 2560 }, { "metacity", "1.500", 1.5, 2560 }, { "xfwm4", "1.500", 1.5, 2560 },
                           { "openbox", "2.000", 2.0, 2560 }, { "fluxbox", "1.500", 1.5, 2560 },  { "openbox", "2.000", 2.0, 3840 } };
    if (std::none_of (std::begin (cases), std::end (cases), [] (const Case& c) { return c.screenWidth == desktop().screenWidth(); }))
        GTEST_SKIP() << "a screen 2560 or 3840 pixels wide is needed (Z74_E2E_SCREEN)";
    ASSERT_NO_FATAL_FAILURE (ensurePreferences());
    const std::string prefsPath = session().dataFolder() + "/Z74Edit.prefs";
    auto writePrefs = [&] (const char* scale, const std::string& mainPlace) {
        std::string prefs = fileText (prefsPath);
        ASSERT_TRUE (setSavedValue (prefs, "-guiprefs", 0, scale)) << "no \"-guiprefs\" line";
        ASSERT_TRUE (setSavedValue (prefs, "-guiprefs", 4, "OFF"));
        ASSERT_TRUE (setSavedValue (prefs, "-guiprefs/ipaddress", 0, "\"\""));
        ASSERT_TRUE (setWindowLine (prefs, "main", false, mainPlace));
        std::ofstream (prefsPath, std::ios::trunc) << prefs;
    };
    auto maximised = [&] (bool state) { return waitUntil ([&] { return desktop().isMaximised (mainWindow()) == state; }, kShort); };
    auto up = [&] { return waitUntil ([&] { return mainWindow() != 0 && desktop().frameOf (mainWindow()) != desktop().boundsOf (mainWindow()); }, kStart); };

    for (const Case& c : cases)
    {
        if (c.screenWidth != desktop().screenWidth() || ! session().windowManagerChosen (c.manager))
            continue;
        SCOPED_TRACE (std::string (c.manager) + " at " + c.scale);
        const auto manager = session().startWindowManager (c.manager);
        ASSERT_NE (manager, nullptr) << c.manager << " does not manage the screen";
        const int width = static_cast<int> (kMainWidth * c.value);
        const int height = static_cast<int> (kMainHeight * c.value + 34.0 * (c.value - 1.0));

        // A first start, maximised the moment the main window is viewable.
        ASSERT_NO_FATAL_FAILURE (writePrefs (c.scale, ""));
        session().startEditor();
        XWindow main = 0;
        ASSERT_TRUE (waitUntil (
            [&] {
                main = desktop().madeWindowTitledFrom ("Z74 EDIT");
                return main != 0 && desktop().isViewable (main);
            },
            kStart))
            << "the main window did not show";
        desktop().requestMaximised (main, true);
        EXPECT_TRUE (maximised (true)) << "the main window was not maximised";
        ASSERT_NO_FATAL_FAILURE (quitWith (true));
        bool savedMaximised = false;
        const Rect saved = savedMainPlace (fileText (prefsPath), savedMaximised);
        EXPECT_TRUE (savedMaximised);
        // Where it first showed: its scaled size, centred across the screen.
        EXPECT_EQ (saved.width, kMainWidth) << "saved " << saved.text();
        EXPECT_NEAR (saved.height * c.value, height, 1.0) << "saved " << saved.text();
        EXPECT_NEAR ((saved.x + saved.width / 2.0) * c.value, desktop().screenWidth() / 2.0, 2.0) << "saved " << saved.text();

        // Back maximised (each state named once), and unmaximised to that place.
        session().startEditor();
        ASSERT_TRUE (up()) << "the main window did not show";
        EXPECT_TRUE (maximised (true)) << "the main window did not come back maximised";
        EXPECT_TRUE (desktop().statesNamedOnce (mainWindow())) << "a state of the main window is named twice";
        desktop().requestMaximised (mainWindow(), false);
        EXPECT_TRUE (maximised (false)) << "the main window was not unmaximised";
        EXPECT_TRUE (waitUntil ([&] { return near (desktop().boundsOf (mainWindow()), onScreen (saved, c.value), 1); }, kShort))
            << "unmaximised to " << desktop().boundsOf (mainWindow()).text() << "; saved " << saved.text();
        EXPECT_EQ (desktop().boundsOf (mainWindow()).width, width);
        EXPECT_NEAR (desktop().boundsOf (mainWindow()).height, height, 1);
        // Its title bar on the work area, also where the window is higher than the area.
        EXPECT_GE (desktop().frameOf (mainWindow()).y, desktop().workArea().y) << "the frame " << desktop().frameOf (mainWindow()).text();
        EXPECT_TRUE (painted (desktop(), 0)) << "the main window was not painted";
        session().screenshot (std::string ("first maximised, unmaximised under ") + c.manager + " at " + c.scale);
        ASSERT_NO_FATAL_FAILURE (quitWith (true));

        if (c.value != 1.5)
            continue;
        // The standard scale chosen (Ctrl+Minus) while the window is maximised, placed 300, 200
        // (450, 300 on the screen): it stays maximised and is saved maximised with the standard
        // size at that place, quit while still maximised.
        ASSERT_NO_FATAL_FAILURE (writePrefs (c.scale, "300 200 1172 723"));
        session().startEditor();
        ASSERT_TRUE (up()) << "the main window did not show";
        const Rect placed = desktop().boundsOf (mainWindow());
        EXPECT_TRUE (near (placed, Rect { 450, 300, width, height }, 1)) << placed.text();
        desktop().requestMaximised (mainWindow(), true);
        // At its maximised size and place: metacity and openbox name the state before they resize
        // the window, and openbox resizes it before it moves it.
        ASSERT_TRUE (waitUntil (
            [&] {
                const Rect now = desktop().boundsOf (mainWindow()), frame = desktop().frameOf (mainWindow());
                return desktop().isMaximised (mainWindow()) && now.width > placed.width && now.height > placed.height
                       && frame.within (desktop().screen());
            },
            kShort))
            << "the main window was not maximised: " << desktop().boundsOf (mainWindow()).text();
        const Rect whole = desktop().boundsOf (mainWindow());
        // The Resize key, lit above the standard scale, at the top right of the content, which
        // the main section keeps at the right edge of the wider window.
        const PagePoint face = keyFace (kResizeKey);
        const int keyX = whole.width - static_cast<int> ((kMainWidth - face.x) * c.value), keyY = static_cast<int> (face.y * c.value);
        auto standardScale = [&] {
            ASSERT_TRUE (desktop().waitForPixel (mainWindow(), keyX, keyY, kAccent, kLong, 12)) << "the Resize key is not lit at its place";
            desktop().focus (mainWindow());
            desktop().pressKeys ("ctrl+minus");
            // The content at the standard scale: the lit key is gone from its scaled place.
            EXPECT_TRUE (waitUntil ([&] { return ! desktop().pixel (mainWindow(), keyX, keyY).near (kAccent, 12); }, kLong))
                << "the standard scale was not taken";
            EXPECT_TRUE (desktop().isMaximised (mainWindow())) << "the scale change unmaximised the main window";
            EXPECT_EQ (desktop().boundsOf (mainWindow()), whole);
        };
        EXPECT_TRUE (painted (desktop(), 0)) << "the main window was not painted";
        session().screenshot (std::string ("maximised above the standard scale under ") + c.manager);
        ASSERT_NO_FATAL_FAILURE (standardScale());
        EXPECT_TRUE (painted (desktop(), 0)) << "the main window was not painted";
        session().screenshot (std::string ("maximised at the standard scale after a change under ") + c.manager);
        ASSERT_NO_FATAL_FAILURE (quitWith (true));
        const Rect standard = savedMainPlace (fileText (prefsPath), savedMaximised);
        EXPECT_TRUE (savedMaximised);
        EXPECT_EQ (standard, (Rect { 450, 300, kMainWidth, kMainHeight }));

        // Back maximised at the scale, the standard scale chosen again, then unmaximised in the
        // same session: the window takes the standard size at its normal place, as a window that
        // is not maximised takes it, and is saved there.
        ASSERT_NO_FATAL_FAILURE (writePrefs (c.scale, "fs 300 200 1172 723"));
        session().startEditor();
        ASSERT_TRUE (up()) << "the main window did not show";
        EXPECT_TRUE (maximised (true)) << "the main window did not come back maximised";
        ASSERT_NO_FATAL_FAILURE (standardScale());
        desktop().requestMaximised (mainWindow(), false);
        EXPECT_TRUE (maximised (false)) << "the main window was not unmaximised";
        const Rect normal { 450, 300, kMainWidth, kMainHeight };
        EXPECT_TRUE (waitUntil ([&] { return desktop().boundsOf (mainWindow()) == normal; }, kShort))
            << "unmaximised to " << desktop().boundsOf (mainWindow()).text();
        EXPECT_TRUE (painted (desktop(), 0)) << "the main window was not painted";
        session().screenshot (std::string ("unmaximised at the standard size under ") + c.manager);
        Rect left = normal;
        if (std::string (c.manager) == "openbox")
        {
            // "Initialize windows" while maximised: the window stays maximised, and its normal
            // place is centred on the work area at the design size, where it goes when unmaximised.
            desktop().requestMaximised (mainWindow(), true);
            ASSERT_TRUE (maximised (true)) << "the main window was not maximised";
            desktop().focus (mainWindow());
            desktop().pressKeys ("F9");
            const XWindow setup = desktop().waitForWindow (kSetupTitle, kLong);
            ASSERT_NE (setup, 0u) << "F9 opened no Setup window";
            const Shows lit { tabPicture (kSetupGuiPrefsTab), kAccent, 100 };
            ASSERT_TRUE (clickUntil (desktop(), setup, tabPoint (kSetupGuiPrefsTab), [&] { return shows (desktop(), setup, lit); }))
                << "the GUI Prefs tab did not light";
            desktop().click (setup, kPageX + kInitializeWindows.x, kPageY + kInitializeWindows.y);
            ASSERT_TRUE (answer ("Initialize windows?", 0, 2));
            EXPECT_TRUE (desktop().waitForNoWindow (kSetupTitle, kLong)) << "the Setup window stayed open";
            EXPECT_TRUE (desktop().isMaximised (mainWindow())) << "the main window was unmaximised";
            desktop().requestMaximised (mainWindow(), false);
            EXPECT_TRUE (maximised (false)) << "the main window was not unmaximised";
            const Rect area = desktop().workArea();
            left = { area.x + (area.width - kMainWidth) / 2, area.y + (area.height - kMainHeight) / 2, kMainWidth, kMainHeight };
            EXPECT_TRUE (waitUntil ([&] { return desktop().boundsOf (mainWindow()) == left; }, kShort))
                << "unmaximised to " << desktop().boundsOf (mainWindow()).text() << "; centred " << left.text();
            EXPECT_TRUE (painted (desktop(), 0)) << "the main window was not painted";
            session().screenshot ("unmaximised after the windows were initialized");
        }
        ASSERT_NO_FATAL_FAILURE (quitWith (true));
        bool stillMaximised = true;
        EXPECT_EQ (savedMainPlace (fileText (prefsPath), stillMaximised), left);
        EXPECT_FALSE (stillMaximised);
    }
}

// Under icewm, which keeps a window's frame off its task bar (the work area the editor reads is the
// whole screen), a larger GUI scale chosen while the main window is maximised gives the normal
// place the new size where icewm puts a window that is not maximised: the same change made to the
// window as it is, and made while it is maximised and quit so, save the same place. Placed at
// 300, 200 at the standard scale on a 2560x1440 screen, "High" makes the window tall enough that
// its frame would reach under the task bar; icewm puts it higher.
TEST_F (EditorEndToEnd, UnderIcewmALargerScaleChosenWhileMaximisedKeepsTheNormalPlaceOffTheTaskBar)
{
    if (desktop().screenWidth() != 2560 || ! session().windowManagerChosen ("icewm"))
        GTEST_SKIP() << "a screen 2560 pixels wide (Z74_E2E_SCREEN) and icewm (Z74_E2E_WINDOW_MANAGERS) are needed";
    ASSERT_NO_FATAL_FAILURE (ensurePreferences());
    const auto manager = session().startWindowManager ("icewm");
    ASSERT_NE (manager, nullptr) << "icewm does not manage the screen";
    const std::string prefsPath = session().dataFolder() + "/Z74Edit.prefs";
    const double high = 1.702; // "High"
    // The scale chosen with the window maximised or not, then Ctrl+Q: the saved place, and whether
    // it was saved maximised.
    auto highScaleSaved = [&] (bool maximise, bool& savedMaximised) {
        std::string prefs = fileText (prefsPath);
        EXPECT_TRUE (setSavedValue (prefs, "-guiprefs", 0, "1.000")) << "no \"-guiprefs\" line";
        EXPECT_TRUE (setSavedValue (prefs, "-guiprefs", 4, "OFF"));
        EXPECT_TRUE (setSavedValue (prefs, "-guiprefs/ipaddress", 0, "\"\""));
        EXPECT_TRUE (setWindowLine (prefs, "main", false, "300 200 1172 712"));
        std::ofstream (prefsPath, std::ios::trunc) << prefs;
        session().startEditor();
        EXPECT_TRUE (waitUntil ([&] { return mainWindow() != 0 && desktop().frameOf (mainWindow()) != desktop().boundsOf (mainWindow()); }, kStart))
            << "the main window did not show";
        EXPECT_TRUE (waitUntil ([&] { return desktop().boundsOf (mainWindow()) == Rect { 300, 200, kMainWidth, kMainHeight }; }, kShort))
            << "placed at " << desktop().boundsOf (mainWindow()).text();
        if (maximise)
        {
            desktop().requestMaximised (mainWindow(), true);
            EXPECT_TRUE (waitUntil ([&] { return desktop().isMaximised (mainWindow()); }, kShort)) << "the main window was not maximised";
        }
        // The Resize key at the right edge of the content, where the main section stays.
        const int width = desktop().boundsOf (mainWindow()).width;
        const PagePoint key = keyMiddle (kResizeKey), face = keyFace (kResizeKey);
        const XWindow box = openScalePopUp (desktop(), mainWindow(), { width - (kMainWidth - key.x), key.y });
        EXPECT_NE (box, 0u) << "Resize opened no GUI scale pop-up";
        desktop().click (box, kHighScale.x, kHighScale.y);
        // Taken: the Resize key lit at its scaled place.
        const bool taken = waitUntil (
            [&] {
                const int w = desktop().boundsOf (mainWindow()).width;
                const int x = w - static_cast<int> ((kMainWidth - face.x) * high), y = static_cast<int> (face.y * high);
                return desktop().pixel (mainWindow(), x, y).near (kAccent, 12);
            },
            kLong);
        EXPECT_TRUE (taken) << "the scale was not taken";
        EXPECT_EQ (desktop().isMaximised (mainWindow()), maximise);
        session().screenshot (std::string ("High chosen under icewm") + (maximise ? " while maximised" : ""));
        quitWith (true);
        return savedMainPlace (fileText (prefsPath), savedMaximised);
    };
    bool maximised = true;
    const Rect asItIs = highScaleSaved (false, maximised);
    EXPECT_FALSE (maximised);
    ASSERT_FALSE (HasFailure());
    const Rect whileMaximised = highScaleSaved (true, maximised);
    EXPECT_TRUE (maximised);
    EXPECT_EQ (whileMaximised, asItIs) << "saved maximised " << whileMaximised.text() << "; not maximised " << asItIs.text();
}

// At GUI scale 2.0 on a 2560x1440 screen the main window's content is higher than the work area:
// its title bar stays on the work area from start to start, also under window managers that say
// nothing of the frame they put before they frame the window. Under fluxbox a first start is
// maximised (the content is larger than the work area); unmaximised, fluxbox puts the frame's
// bottom on the work area's, and the window goes to its normal place, its frame's top on the
// area's. Under twm (no maximised state) the first start lies with its frame's top on the area.
// Saved so, the next start puts it back there and saves the same.
TEST_F (EditorEndToEnd, AMainWindowHigherThanTheWorkAreaKeepsItsTitleBarOnIt)
{
    if (desktop().screenWidth() != 2560)
        GTEST_SKIP() << "a screen 2560 pixels wide is needed (Z74_E2E_SCREEN)";
    ASSERT_NO_FATAL_FAILURE (ensurePreferences());
    const std::string prefsPath = session().dataFolder() + "/Z74Edit.prefs";
    auto up = [&] { return waitUntil ([&] { return mainWindow() != 0 && desktop().frameOf (mainWindow()) != desktop().boundsOf (mainWindow()); }, kStart); };
    auto titleBarOnArea = [&] { return waitUntil ([&] { return desktop().frameOf (mainWindow()).y == desktop().workArea().y; }, kShort); };
    for (const char* name : { "fluxbox", "twm" })
    {
        if (! session().windowManagerChosen (name))
            continue;
        SCOPED_TRACE (name);
        const auto manager = session().startWindowManager (name);
        ASSERT_NE (manager, nullptr) << name << " does not manage the screen";
        std::string prefs = fileText (prefsPath);
        ASSERT_TRUE (setSavedValue (prefs, "-guiprefs", 0, "2.000")) << "no \"-guiprefs\" line";
        ASSERT_TRUE (setSavedValue (prefs, "-guiprefs", 4, "OFF"));
        ASSERT_TRUE (setSavedValue (prefs, "-guiprefs/ipaddress", 0, "\"\""));
        ASSERT_TRUE (setWindowLine (prefs, "main", false, ""));
        std::ofstream (prefsPath, std::ios::trunc) << prefs;

        session().startEditor();
        ASSERT_TRUE (up()) << "the main window did not show";
        if (desktop().maximiseIsSupported())
        {
            EXPECT_TRUE (waitUntil ([&] { return desktop().isMaximised (mainWindow()); }, kShort)) << "the first start was not maximised";
            desktop().requestMaximised (mainWindow(), false);
            EXPECT_TRUE (waitUntil ([&] { return ! desktop().isMaximised (mainWindow()); }, kShort)) << "the main window was not unmaximised";
        }
        EXPECT_TRUE (titleBarOnArea()) << "the frame " << desktop().frameOf (mainWindow()).text() << "; the work area " << desktop().workArea().text();
        const Rect first = desktop().boundsOf (mainWindow());
        EXPECT_TRUE (painted (desktop(), 0)) << "the main window was not painted";
        session().screenshot (std::string ("higher than the work area at a first start under ") + name);
        ASSERT_NO_FATAL_FAILURE (quitWith (true));
        bool maximised = true;
        const Rect saved = savedMainPlace (fileText (prefsPath), maximised);
        EXPECT_FALSE (maximised);
        EXPECT_TRUE (near (onScreen (saved, 2.0), first, 1)) << "saved " << saved.text() << "; on the screen " << first.text();

        session().startEditor();
        ASSERT_TRUE (up()) << "the main window did not show";
        EXPECT_TRUE (titleBarOnArea()) << "the frame " << desktop().frameOf (mainWindow()).text() << "; the work area " << desktop().workArea().text();
        // Also a window left on an odd screen pixel (half a logical one) comes back to the pixel.
        EXPECT_TRUE (waitUntil ([&] { return desktop().boundsOf (mainWindow()) == first; }, kShort))
            << "at the next start " << desktop().boundsOf (mainWindow()).text() << "; at the first " << first.text();
        EXPECT_TRUE (painted (desktop(), 0)) << "the main window was not painted";
        session().screenshot (std::string ("higher than the work area at the next start under ") + name);
        ASSERT_NO_FATAL_FAILURE (quitWith (true));
        const Rect again = savedMainPlace (fileText (prefsPath), maximised);
        EXPECT_EQ (again, saved) << "saved " << again.text() << "; at the first start " << saved.text();
    }
}

// On a screen smaller than the main window's content, a first start covers the screen: without a
// window manager the window lies over the whole screen; under one that keeps no maximised state
// (twm) the window and its frame lie whole on the screen, the title bar on it; under one that does
// (openbox) the window is maximised. Each comes back so at the next start.
TEST_F (EditorEndToEnd, OnAScreenSmallerThanTheContentAFirstStartCoversIt)
{
    if (desktop().screenWidth() >= kMainWidth && desktop().screenHeight() >= kMainHeight)
        GTEST_SKIP() << "a screen smaller than " << kMainWidth << "x" << kMainHeight << " is needed (Z74_E2E_SCREEN)";
    const std::string prefsPath = session().dataFolder() + "/Z74Edit.prefs";
    const Rect screen = desktop().screen();
    // Shown and painted, at whatever size.
    auto shown = [&] { return waitUntil ([&] { return mainWindow() != 0; }, kStart) && painted (desktop(), 0); };
    // The first start of a fresh home, then as one: without a placement of the main window.
    auto firstStart = [&] {
        if (std::string prefs = fileText (prefsPath); ! prefs.empty())
        {
            ASSERT_TRUE (setSavedValue (prefs, "-guiprefs", 0, "1.000")) << "no \"-guiprefs\" line";
            ASSERT_TRUE (setSavedValue (prefs, "-guiprefs/ipaddress", 0, "\"\""));
            ASSERT_TRUE (setWindowLine (prefs, "main", false, ""));
            std::ofstream (prefsPath, std::ios::trunc) << prefs;
        }
        session().startEditor();
        ASSERT_TRUE (shown()) << "the main window did not show";
    };
    auto settled = [&] (const std::function<bool (const Rect&, const Rect&)>& where) {
        return waitUntil ([&] { return mainWindow() != 0 && where (desktop().boundsOf (mainWindow()), desktop().frameOf (mainWindow())); }, kShort);
    };
    for (const char* manager : { "", "twm", "openbox" })
    {
        SCOPED_TRACE (*manager != '\0' ? manager : "no window manager");
        std::unique_ptr<Process> wm;
        if (*manager != '\0')
        {
            wm = session().startWindowManager (manager);
            ASSERT_NE (wm, nullptr) << manager << " does not manage the screen";
        }
        ASSERT_NO_FATAL_FAILURE (firstStart());
        std::function<bool (const Rect&, const Rect&)> covers;
        if (*manager == '\0')
            covers = [&] (const Rect& content, const Rect&) { return content == screen; };
        else if (std::string (manager) == "twm")
            covers = [&] (const Rect&, const Rect& frame) { return frame == screen; };
        else
            covers = [&] (const Rect&, const Rect&) { return desktop().isMaximised (mainWindow()); };
        EXPECT_TRUE (settled (covers)) << "the main window does not cover the screen: " << desktop().boundsOf (mainWindow()).text() << " in the frame "
                                       << desktop().frameOf (mainWindow()).text();
        const Rect first = desktop().boundsOf (mainWindow());
        session().screenshot (std::string ("a first start on a small screen under ") + (*manager != '\0' ? manager : "no window manager"));
        ASSERT_NO_FATAL_FAILURE (quitWith (true));
        session().startEditor();
        ASSERT_TRUE (shown()) << "the main window did not show";
        EXPECT_TRUE (settled ([&] (const Rect& content, const Rect& frame) { return content == first && covers (content, frame); }))
            << "at the next start " << desktop().boundsOf (mainWindow()).text() << "; at the first " << first.text();
        ASSERT_NO_FATAL_FAILURE (quitWith (true));
    }
}

// Ended from outside while connected, with a change made: by the system's request to quit (SIGTERM
// at a logout or a system shutdown, SIGHUP when its terminal closes) the editor quits as Ctrl+Q
// does and exits with status 0; when its X server ends under it (a desktop session that ends, a
// server that crashes), it saves what needs no display, with its windows' places as the window
// system last reported them (the second time under openbox, the main window maximised), says which
// display it lost and exits with a status of its own, also where its standard error goes to a pipe
// that nobody reads any more (the first time: a remote session whose link dropped with the display). Each run starts
// without a console state and a show store, and with the Routing window closed without a place:
// then the console state holds the fader moved as the console got it, the preferences the Routing
// window open where it was, and the show store is there again. Before them, the system's request
// to quit while the editor asks whether to connect to the console of the last connection leaves
// the question unanswered: the console is still the last one, and the next start asks again.
TEST_F (EditorEndToEnd, EndedFromOutsideItSavesWhatTheSessionChanged)
{
    ASSERT_NO_FATAL_FAILURE (ensurePreferences());
    const std::string data = session().dataFolder();
    const std::string initPath = data + "/Z74Edit.init", prefsPath = data + "/Z74Edit.prefs", showPath = data + "/Qshow/showfile.shw";
    // The console found by broadcast is the one of the last connection: the editor asks whether
    // to connect to it. Each run below connects to it, so that it is the last one at the next.
    const std::string lastConsole = std::string ("\"") + kSubnetAddress + "\"";
    std::string prefs = fileText (prefsPath);
    ASSERT_TRUE (setSavedValue (prefs, "-guiprefs/ipaddress", 0, lastConsole));
    std::ofstream (prefsPath, std::ios::trunc) << prefs;
    {
        SCOPED_TRACE ("SIGTERM while the question is up");
        session().startEditor();
        ASSERT_TRUE (waitForMainWindow()) << "no main window";
        const XWindow question = desktop().waitForWindow ("Connect to Z74", kStart);
        ASSERT_NE (question, 0u) << "no question whether to connect";
        ASSERT_TRUE (waitUntil ([&] { return desktop().dialogButtons (question).size() == 2; }, kLong)) << "the question shows no buttons";
        session().editor()->signal (SIGTERM);
        const auto status = session().editor()->waitForExit (kLong);
        ASSERT_TRUE (status.has_value()) << "the editor did not end";
        EXPECT_EQ (*status, 0);
        EXPECT_EQ (savedValue (fileText (prefsPath), "-guiprefs/ipaddress", 0), lastConsole) << "the last console was forgotten";
    }
    struct End
    {
        const char* how;
        int signal; // 0: the X server ends
        int status;
        bool openbox = false; // the main window maximised under openbox before the end
        Process::Errors errors = Process::Errors::toLog;
    };
    // The display's own status is K47EditApplication::kDisplayLostExitStatus.
    for (const End& end : { End { "SIGTERM", SIGTERM, 0 }, End { "SIGHUP", SIGHUP, 0 },
                            End { "the X server's end, the standard error a pipe nobody reads", 0, 4, false, Process::Errors::toPipeWithoutReader },
                            End { "the X server's end", 0, 4, true } })
    {
        SCOPED_TRACE (end.how);
        prefs = fileText (prefsPath);
        ASSERT_TRUE (setWindowLine (prefs, "rout", false, ""));
        std::ofstream (prefsPath, std::ios::trunc) << prefs;
        std::remove (initPath.c_str());
        std::remove (showPath.c_str());
        std::unique_ptr<Process> wm;
        if (end.openbox)
        {
            wm = session().startWindowManager();
            ASSERT_NE (wm, nullptr) << "openbox does not manage the screen";
        }

        session().startEditor (end.errors);
        ASSERT_TRUE (waitForMainWindow()) << "no main window";
        ASSERT_TRUE (answer ("Connect to Z74", 0, 2)); // "Connect"
        ASSERT_TRUE (answer (kSyncQuestion, 2, 3));     // "Cancel"
        ASSERT_TRUE (desktop().waitForTitle (mainWindow(), mainTitleConnected ("SimConsole", kSubnetAddress), kLong));
        ASSERT_TRUE (dragFader (desktop(), console(), mainWindow(), kFaderTop + 120, kFaderTop + 60)) << "the fader sent nothing";
        const std::string fader = lastFaderSent (console());
        ASSERT_TRUE (clickOnce (desktop(), mainWindow(), keyMiddle (kRoutingKey), [] { return desktop().windowTitled ("Routing") != 0; }))
            << "the Routing key opened no window";
        const Rect routing = desktop().boundsOf (desktop().windowTitled ("Routing"));
        if (wm != nullptr)
        {
            desktop().requestMaximised (mainWindow(), true);
            ASSERT_TRUE (waitUntil ([] { return desktop().isMaximised (mainWindow()); }, kLong)) << "openbox did not maximise the main window";
            // A key pressed after the maximise: once the editor answers it, it has read the
            // window manager's report of the maximise too.
            desktop().focus (mainWindow());
            desktop().pressKeys ("F9");
            ASSERT_NE (desktop().waitForWindow (kSetupTitle, kLong), 0u) << "F9 opened no Setup window";
        }
        session().screenshot (std::string ("connected and changed, before ") + end.how);

        const std::string display = desktop().displayName();
        if (end.signal != 0)
            session().editor()->signal (end.signal);
        else
            ASSERT_TRUE (session().replaceDisplay()) << "no X server after the first";
        const auto status = session().editor()->waitForExit (kLong);
        if (! status.has_value())
            session().editor()->printStacks();
        ASSERT_TRUE (status.has_value()) << "the editor did not end";
        EXPECT_EQ (*status, end.status);

        const std::string node = fader.substr (0, fader.rfind ('/'));
        EXPECT_EQ (savedValue (fileText (initPath), node, 1), console().valueText (fader.c_str())) << node;
        prefs = fileText (prefsPath);
        bool maximised = false;
        EXPECT_NE (prefs.find ("\n-guiprefs/windows/rout ON "), std::string::npos) << "the Routing window is not saved open";
        EXPECT_EQ (savedPlace (prefs, "rout", maximised), routing) << savedPlace (prefs, "rout", maximised).text();
        savedPlace (prefs, "main", maximised);
        EXPECT_EQ (maximised, wm != nullptr) << "the main window's maximised state";
        const std::string show = fileText (showPath);
        EXPECT_TRUE (show.starts_with ("showfile/show ") && show.ends_with ("\n")) << "no show store";
        if (end.signal == 0 && end.errors == Process::Errors::toLog)
            EXPECT_NE (fileText (session().editor()->logPath()).find ("lost the display \"" + display + "\""), std::string::npos)
                << session().editor()->logTail();
    }
}
} // namespace e2e
