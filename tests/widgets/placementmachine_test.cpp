// The window placement's machine, replayed without a window system: the event orders that the
// window managers produce, recorded from them (the files in windowevents/, quiet and busy
// machines alike), and the orders each rule is for, written out here. What each record expects is
// written in it (replay).

#include "widgets/windowsystem/placement.h"
#include "widgets/windowsystem/placementmachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace
{
using namespace placement;

std::string trimmed (std::string s)
{
    const auto first = s.find_first_not_of (" \t");
    const auto last = s.find_last_not_of (" \t\r");
    return first == std::string::npos ? std::string() : s.substr (first, last - first + 1);
}

// The saved text of the window at the reading, by the editor's own save (where nothing is known
// of its place, the framework's bounds, here none).
std::string savedText (const State& state, const Reading& now) { return savedStateOf (state, now, {}).toString().toStdString(); }

// Runs a record through one machine per window and checks what it expects; every failure names
// the line. A line is "<window> <event> | <reading>", optionally ending in "=> <requests>" (what
// the event must ask, as requestsText writes it; nothing after the arrow for nothing);
// "<window> save | <reading> => <text>" (what a save at that moment gives); or "restart" (a new
// start of the editor: every window's machine new). The tracer writes each line's arrow as "#=>":
// what the machine asked when the record was made, checked as "=>" is; any other "#" begins a
// comment. A record that expects nothing fails.
void replay (std::istream& in, const std::string& name)
{
    std::map<std::string, State> windows;
    int number = 0, expectations = 0;
    for (std::string line; std::getline (in, line);)
    {
        ++number;
        SCOPED_TRACE (name + ":" + std::to_string (number) + ": " + line);
        if (const auto traced = line.find ("#=>"); traced != std::string::npos)
            line.erase (traced, 1);
        line = trimmed (line.substr (0, line.find ('#')));
        if (line.empty())
            continue;
        if (line == "restart")
        {
            windows.clear();
            continue;
        }
        const auto space = line.find (' ');
        ASSERT_NE (space, std::string::npos);
        const std::string window = line.substr (0, space);
        std::string rest = trimmed (line.substr (space + 1));
        std::optional<std::string> expected;
        if (const auto arrow = rest.find ("=>"); arrow != std::string::npos)
        {
            expected = trimmed (rest.substr (arrow + 2));
            rest = trimmed (rest.substr (0, arrow));
        }
        State& state = windows[window];
        expectations += expected.has_value() ? 1 : 0;
        if (rest.rfind ("save", 0) == 0)
        {
            ASSERT_TRUE (expected.has_value()) << "a save names the text it gives";
            const auto now = parseReading (rest.substr (rest.find ('|') + 1));
            ASSERT_TRUE (now.has_value());
            EXPECT_EQ (savedText (state, *now), *expected);
            continue;
        }
        const auto event = parseEvent (rest);
        ASSERT_TRUE (event.has_value()) << "not an event";
        const auto t = transition (state, *event);
        state = t.state;
        if (expected.has_value())
            EXPECT_EQ (trimmed (requestsText (t.requests)), *expected);
    }
    EXPECT_GT (expectations, 0) << name << " expects nothing";
}

// Where a frame is kept (a restored window's, a first start's): moved onto the work area where it
// fits, its top edge on the area's where it is higher than the area.
TEST (PlacementMachine, AFrameIsKeptOnTheWorkArea)
{
    const Box area { 0, 0, 1400, 900 };
    struct Case
    {
        Box frame, kept;
    } const cases[] = {
        { { 100, 100, 600, 400 }, { 100, 100, 600, 400 } },    // on the area: left alone
        { { -85, 194, 1174, 737 }, { 0, 163, 1174, 737 } },    // past the left and bottom edges
        { { 900, -30, 600, 400 }, { 800, 0, 600, 400 } },      // past the right and top edges
        { { -472, 40, 2346, 1480 }, { -472, 0, 2346, 1480 } }, // larger than the area: its top on the area's
        { { 0, 19, 1922, 1086 }, { 0, 0, 1922, 1086 } },       // as an unmaximised maximised window on a smaller screen
    };
    for (const Case& c : cases)
        EXPECT_EQ (boxText (frameKeptOnArea (c.frame, area)), boxText (c.kept)) << boxText (c.frame);
}

TEST (PlacementMachine, AnEventReadsBackAsWritten)
{
    for (const char* line : { "show box=114,94,1172,712 logical=114,94,1172,712 managed maximises | content=114,94,1172,712",
                              "request box=450,300,1758,1084 logical=300,200,1172,723 | mapped viewable content=0,20,2560,1403 "
                              "frame=0,0,2560,1440 max=both extents=20,1,4,1 scale=1.5",
                              "reparent framed | mapped viewable minimised max=vert", "frame-configure | viewable max=horz", "fill-work-area box=0,0,1024,700 |" })
    {
        const auto event = parseEvent (line);
        ASSERT_TRUE (event.has_value()) << line;
        EXPECT_EQ (eventText (*event), line);
    }
    for (const char* line : { "", "show", "jump | viewable", "map | viewable content=1,2,3", "map | max=all", "request box=1,2,3,4 logical | mapped" })
        EXPECT_FALSE (parseEvent (line).has_value()) << line;
}

// Orders a busy machine can give that no record has caught yet, written out.
TEST (PlacementMachine, BusyOrdersWrittenOut)
{
    // The user makes the window larger by its frame, and before the editor reads the reports the
    // framework asks for the size it knows: nothing goes out. Then its content asks for a new
    // width: that goes out, with the height the window has now.
    std::istringstream resized (R"(
Z74 show box=100,100,800,600 logical=100,100,800,600 managed maximises | content=100,100,800,600 => hints
Z74 map | mapped viewable content=100,100,800,600 frame=99,80,802,621 extents=20,1,1,1 => refresh
Z74 framework-read | mapped viewable content=100,100,800,600 frame=99,80,802,621 extents=20,1,1,1
Z74 request box=100,100,800,600 logical=100,100,800,600 | mapped viewable content=100,100,900,650 frame=99,80,902,671 extents=20,1,1,1 => refresh
Z74 request box=100,100,1000,600 logical=100,100,1000,600 | mapped viewable content=100,100,900,650 frame=99,80,902,671 extents=20,1,1,1 => send=100,100,1000,650 refresh
)");
    replay (resized, "resized by the frame");

    // Maximised the moment it shows, heard of only once maximised (no normal place was ever
    // read), then its content asks for a new size (a scale change): that is the normal place's,
    // where it first showed, and the window goes there when it is unmaximised.
    std::istringstream maximised (R"(
Z74 request box=114,94,1172,712 logical=114,94,1172,712 | content=140,90,1172,712 => send=114,94,1172,712
Z74 show box=114,94,1172,712 logical=114,94,1172,712 managed maximises | content=114,94,1172,712 => hints
Z74 map | mapped viewable content=0,19,1400,858 frame=0,0,1400,880 max=both extents=19,0,3,0 => refresh
Z74 request box=0,19,1000,600 logical=0,19,1000,600 | mapped viewable content=0,19,1400,858 frame=0,0,1400,880 max=both extents=19,0,3,0 => refresh
Z74 save | mapped viewable content=0,19,1400,858 frame=0,0,1400,880 max=both extents=19,0,3,0 => fs 114 94 1000 600
Z74 state | mapped viewable content=0,19,1400,858 frame=0,0,1400,880 extents=19,0,3,0 => send=114,94,1000,600 refresh
)");
    replay (maximised, "maximised before it had a normal place");

    // Unmaximised in steps (fluxbox), read between two: the frame back at the normal place, the
    // content still as wide as the screen. That is no place of the window's: neither noted as its
    // normal place nor saved; maximised again, its normal place is still the one it had.
    std::istringstream steps (R"(
Z74 show box=200,150,1172,712 logical=200,150,1172,712 managed maximises | content=200,150,1172,712 area=0,0,1920,1080 => hints
Z74 map | mapped viewable content=200,150,1172,712 frame=199,130,1174,736 extents=20,1,4,1 area=0,0,1920,1080 => refresh
Z74 state | mapped viewable content=0,19,1920,1038 frame=0,0,1920,1060 max=both extents=19,0,3,0 area=0,0,1920,1080
Z74 state | mapped viewable content=200,150,1918,712 frame=199,130,1174,736 extents=20,1,4,1 area=0,0,1920,1080
Z74 save | mapped viewable content=200,150,1918,712 frame=199,130,1174,736 extents=20,1,4,1 area=0,0,1920,1080 => 200 150 1172 712 frame 20 1 4 1
Z74 state | mapped viewable content=0,19,1920,1038 frame=0,0,1920,1060 max=both extents=19,0,3,0 area=0,0,1920,1080
Z74 save | mapped viewable content=0,19,1920,1038 frame=0,0,1920,1060 max=both extents=19,0,3,0 area=0,0,1920,1080 => fs 200 150 1172 712 frame 20 1 4 1
)");
    replay (steps, "read between two steps of an unmaximise");

    // Maximised the moment it shows, the window manager's move and new size read before its
    // change of state (xfwm4): what was read on the way is no normal place; the one before it is.
    std::istringstream late (R"(
Z74 show box=114,94,1172,712 logical=114,94,1172,712 managed maximises | content=114,94,1172,712 area=0,0,1400,900 => hints
Z74 map | mapped viewable content=114,94,1172,712 frame=109,65,1182,746 extents=29,5,5,5 area=0,0,1400,900 => refresh
Z74 frame-configure | mapped viewable content=0,24,1400,876 frame=0,0,1400,900 extents=24,0,0,0 area=0,0,1400,900 => refresh
Z74 state | mapped viewable content=0,24,1400,876 frame=0,0,1400,900 max=both extents=24,0,0,0 area=0,0,1400,900 =>
Z74 save | mapped viewable content=0,24,1400,876 frame=0,0,1400,900 max=both extents=24,0,0,0 area=0,0,1400,900 => fs 114 94 1172 712 frame 29 5 5 5
)");
    replay (late, "maximised, its state read after its place");

    // As a busier editor reads it: first only once the window manager has put it at the maximised
    // place, before it says so. The normal place is the one it was asked to go to (its frame's
    // edges the only ones read: the maximised window's).
    std::istringstream first (R"(
Z74 request box=114,94,1172,712 logical=114,94,1172,712 | content=140,90,1172,712 area=0,0,1400,900 => send=114,94,1172,712
Z74 show box=114,94,1172,712 logical=114,94,1172,712 managed maximises | content=114,94,1172,712 area=0,0,1400,900 => hints
Z74 map | mapped viewable content=0,24,1400,876 frame=0,0,1400,900 extents=24,0,0,0 area=0,0,1400,900 => refresh
Z74 state | mapped viewable content=0,24,1400,876 frame=0,0,1400,900 max=both extents=24,0,0,0 area=0,0,1400,900 =>
Z74 save | mapped viewable content=0,24,1400,876 frame=0,0,1400,900 max=both extents=24,0,0,0 area=0,0,1400,900 => fs 114 94 1172 712 frame 24 0 0 0
)");
    replay (first, "first read at the maximised place before the state");
}

// Whether the window is maximised is read at each event and each save, never taken from what was
// read before: a busy editor reads the window manager's changes of state late.
TEST (PlacementMachine, MaximisedAsTheWindowSystemSaysItNow)
{
    // The window manager maximises the window, and before the editor reads its state the content
    // asks for a new size (a scale change): nothing goes out (some window managers take any request
    // as the end of the state), and the new size is the normal place's, where the window goes once
    // it is unmaximised.
    std::istringstream request (R"(
Z74 show box=100,100,800,600 logical=100,100,800,600 managed maximises | content=100,100,800,600 => hints
Z74 map | mapped viewable content=100,100,800,600 frame=99,80,802,621 extents=20,1,1,1 area=0,0,1400,900 => refresh
Z74 request box=100,100,1000,700 logical=100,100,1000,700 | mapped viewable content=1,20,1398,879 frame=0,0,1400,900 max=both extents=20,1,1,1 area=0,0,1400,900 => refresh
Z74 save | mapped viewable content=1,20,1398,879 frame=0,0,1400,900 max=both extents=20,1,1,1 area=0,0,1400,900 => fs 100 100 1000 700 frame 20 1 1 1
Z74 state | mapped viewable content=100,100,800,600 frame=99,80,802,621 extents=20,1,1,1 area=0,0,1400,900 => send=100,100,1000,700 refresh
)");
    replay (request, "a request while maximised, before the state is read");

    // The window manager unmaximises the window, and the editor saves before it reads the state:
    // saved where it shows, not maximised.
    std::istringstream unmaximised (R"(
Z74 show box=100,100,800,600 logical=100,100,800,600 managed maximises | content=100,100,800,600 => hints
Z74 map | mapped viewable content=100,100,800,600 frame=99,80,802,621 extents=20,1,1,1 area=0,0,1400,900 => refresh
Z74 state | mapped viewable content=1,20,1398,879 frame=0,0,1400,900 max=both extents=20,1,1,1 area=0,0,1400,900
Z74 save | mapped viewable content=120,90,800,600 frame=119,70,802,621 extents=20,1,1,1 area=0,0,1400,900 => 120 90 800 600 frame 20 1 1 1
)");
    replay (unmaximised, "unmaximised, saved before the state is read");

    // Maximised one way only (the window manager sets its height): the window is maximised, saved
    // so at its normal place, and a request then does not go out.
    std::istringstream oneWay (R"(
Z74 show box=100,100,800,600 logical=100,100,800,600 managed maximises | content=100,100,800,600 => hints
Z74 map | mapped viewable content=100,100,800,600 frame=99,80,802,621 extents=20,1,1,1 area=0,0,1400,900 => refresh
Z74 state | mapped viewable content=100,20,800,879 frame=99,0,802,900 max=vert extents=20,1,1,1 area=0,0,1400,900
Z74 request box=100,20,800,600 logical=100,20,800,600 | mapped viewable content=100,20,800,879 frame=99,0,802,900 max=vert extents=20,1,1,1 area=0,0,1400,900 => refresh
Z74 save | mapped viewable content=100,20,800,879 frame=99,0,802,900 max=vert extents=20,1,1,1 area=0,0,1400,900 => fs 100 100 800 600 frame 20 1 1 1
)");
    replay (oneWay, "maximised one way");
}

// Every record of the window managers, each with what it expects: the folder holds the records
// named here, no fewer and no others.
TEST (PlacementMachine, TheWindowManagersRecordedOrdersEndWhereTheyShould)
{
    const std::filesystem::path folder (Z74_WINDOW_EVENTS);
    const std::set<std::string> named {
        "fluxbox-first-start-higher-than-the-work-area.txt",
        "fluxbox-maximised-at-once.txt",
        "fluxbox-scale-change-while-maximised.txt",
        "fluxbox-toggled-while-busy.txt",
        "icewm-back-maximised-unmaximised.txt",
        "icewm-maximised-at-once.txt",
        "icewm-scale-change-while-maximised.txt",
        "icewm-unmaximised-before-it-was-read.txt",
        "jwm-maximised-at-once.txt",
        "jwm-restored-maximised-while-held-up.txt",
        "metacity-maximised-at-once.txt",
        "metacity-maximised-then-minimised.txt",
        "metacity-module-window-moved.txt",
        "metacity-scale-change-while-maximised.txt",
        "openbox-maximised-at-once-above-the-standard-scale.txt",
        "openbox-maximised-then-minimised.txt",
        "openbox-moved-slowly-then-maximised.txt",
        "openbox-moved-then-maximised.txt",
        "openbox-moved-while-busy.txt",
        "openbox-scale-change-while-maximised.txt",
        "openbox-small-screen.txt",
        "twm-first-start-higher-than-the-screen.txt",
        "twm-small-screen.txt",
        "xfwm4-maximised-at-once.txt",
        "xfwm4-module-window-moved.txt",
        "xfwm4-scale-change-while-maximised.txt",
    };
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator (folder))
        found.insert (entry.path().filename().string());
    std::vector<std::string> missing, unnamed;
    std::ranges::set_difference (named, found, std::back_inserter (missing));
    std::ranges::set_difference (found, named, std::back_inserter (unnamed));
    EXPECT_TRUE (missing.empty()) << ::testing::PrintToString (missing) << " missing from " << folder;
    EXPECT_TRUE (unnamed.empty()) << ::testing::PrintToString (unnamed) << " in " << folder << " but not named here";
    for (const auto& name : named)
    {
        std::ifstream in (folder / name);
        replay (in, name);
    }
}
} // namespace
