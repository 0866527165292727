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
// comment. A record that expects nothing fails, and so does one with a line whose arrow was not
// checked. A record the tracer wrote (Written::byTheTracer) has the arrow on every line but a
// restart and a native window made anew, as the tracer writes them.
enum class Written
{
    byHand,
    byTheTracer,
};

void replay (std::istream& in, const std::string& name, Written written = Written::byHand)
{
    std::map<std::string, State> windows;
    int number = 0, expectations = 0, arrows = 0, checked = 0;
    for (std::string line; std::getline (in, line);)
    {
        ++number;
        SCOPED_TRACE (name + ":" + std::to_string (number) + ": " + line);
        if (const auto text = trimmed (line); text.find ("=>") != std::string::npos && text.front() != '#')
            ++arrows;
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
            ++checked;
            continue;
        }
        const auto event = parseEvent (rest);
        ASSERT_TRUE (event.has_value()) << "not an event";
        EXPECT_TRUE (expected.has_value() || written == Written::byHand || event->kind == EventKind::renewed)
            << "a line of the tracer's without what the machine asked";
        const auto t = transition (state, *event);
        state = t.state;
        if (expected.has_value())
        {
            EXPECT_EQ (trimmed (requestsText (t.requests)), *expected);
            ++checked;
        }
    }
    EXPECT_GT (expectations, 0) << name << " expects nothing";
    EXPECT_EQ (checked, arrows) << name << ": lines with an arrow that were not checked";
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
        { { -12, 30, 1400, 400 }, { 0, 30, 1400, 400 } },      // exactly as wide as the area: onto it
        { { 40, 25, 600, 900 }, { 40, 0, 600, 900 } },         // exactly as high as the area: onto it
    };
    for (const Case& c : cases)
        EXPECT_EQ (boxText (frameKeptOnArea (c.frame, area)), boxText (c.kept)) << boxText (c.frame);
}

// A place is saved in logical pixels: every pixel of the window system's lands back on itself,
// at every scale (as the editor derives it from the content's width in screen pixels), with one
// decimal at most, and none at or below the standard scale.
TEST (PlacementMachine, EveryPixelOfTheScreenIsSavedSoThatItLandsBackOnItself)
{
    for (const int contentWidth : { 586, 1172, 1398, 1583, 1758, 1994, 2344, 3516 })
    {
        const double scale = static_cast<float> (contentWidth) / 1172.0f;
        SCOPED_TRACE ("scale " + std::to_string (scale));
        int fractions = 0;
        for (int pixel = -300; pixel <= 4000; ++pixel)
        {
            const double saved = savedLogical (pixel, scale);
            ASSERT_EQ (onScreen (saved, scale), pixel) << saved;
            const double tenths = saved * 10.0;
            ASSERT_NEAR (tenths, std::round (tenths), 1e-6) << saved;
            fractions += saved != std::round (saved) ? 1 : 0;
        }
        if (scale <= 1.0)
            EXPECT_EQ (fractions, 0);
    }
}

TEST (PlacementMachine, AnEventReadsBackAsWritten)
{
    for (const char* line : { "show box=114,94,1172,712 logical=114,94,1172,712 managed maximises | content=114,94,1172,712",
                              "request box=450,300,1758,1084 logical=300,200,1172,723 | mapped viewable content=0,20,2560,1403 "
                              "frame=0,0,2560,1440 max=both extents=20,1,4,1 scale=1.5",
                              "reparent framed | mapped viewable minimised max=vert", "frame-configure | viewable max=horz", "fill-work-area box=0,0,1024,700 |", "place box=337,107,1583,973 | scale=1.35068262" })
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

    // A new size goes out (the standard scale chosen at 1.5), and the editor saves, and asks
    // again for what it had, before the window manager has taken it (jwm, busy): the window is
    // still read at the old size, which the program has left behind. It is saved at the size
    // asked, and nothing goes out again; once taken, it is saved where it is, also where the user
    // then gives it the old size again (the window manager's size, no request left pending).
    std::istringstream pending (R"(
Z74 show box=450,300,1758,1084 logical=300,200,1172,723 managed maximises | content=450,300,1758,1084 area=0,0,2560,1415 scale=1.5 => hints
Z74 map | mapped viewable content=450,300,1758,1084 frame=446,273,1766,1115 extents=27,4,4,4 area=0,0,2560,1415 scale=1.5 => refresh
Z74 request box=450,300,1172,712 logical=450,300,1172,712 | mapped viewable content=450,300,1758,1084 frame=446,273,1766,1115 extents=27,4,4,4 area=0,0,2560,1415 => send=450,300,1172,712
Z74 save | mapped viewable content=450,300,1758,1084 frame=446,273,1766,1115 extents=27,4,4,4 area=0,0,2560,1415 => 450 300 1172 712 frame 27 4 4 4
Z74 request box=450,300,1172,712 logical=450,300,1172,712 | mapped viewable content=450,300,1758,1084 frame=446,273,1766,1115 extents=27,4,4,4 area=0,0,2560,1415 =>
Z74 configure | mapped viewable content=450,300,1172,712 frame=446,273,1180,743 extents=27,4,4,4 area=0,0,2560,1415 =>
Z74 save | mapped viewable content=450,300,1172,712 frame=446,273,1180,743 extents=27,4,4,4 area=0,0,2560,1415 => 450 300 1172 712 frame 27 4 4 4
Z74 configure | mapped viewable content=500,320,1758,1084 frame=496,293,1766,1115 extents=27,4,4,4 area=0,0,2560,1415 =>
Z74 save | mapped viewable content=500,320,1758,1084 frame=496,293,1766,1115 extents=27,4,4,4 area=0,0,2560,1415 => 500 320 1758 1084 frame 27 4 4 4
)");
    replay (pending, "a new size the window manager has not taken yet");

    // Maximised at GUI scale 1.5, unmaximised by the window manager, its change of state read
    // (nothing was to happen then), and the standard scale chosen before the framework has read
    // the window since it was maximised (xfwm4, busy): the framework asks again for the maximised
    // bounds (nothing goes out), then for the new size at the maximised window's place. The window
    // goes to its normal place at the new size.
    std::istringstream unmaximisedFirst (R"(
Z74 show box=450,300,1758,1084 logical=300,200,1172,723 managed maximises | content=450,300,1758,1084 area=0,0,2560,1440 scale=1.5 => hints
Z74 map | mapped viewable content=450,300,1758,1084 frame=445,271,1768,1118 extents=29,5,5,5 area=0,0,2560,1440 scale=1.5 => refresh
Z74 state | mapped viewable content=0,24,2560,1416 frame=0,0,2560,1440 max=both extents=24,0,0,0 area=0,0,2560,1440 scale=1.5 =>
Z74 configure | mapped viewable content=0,24,2560,1416 frame=0,0,2560,1440 max=both extents=24,0,0,0 area=0,0,2560,1440 scale=1.5 =>
Z74 state | mapped viewable content=450,300,1758,1084 frame=445,271,1768,1118 extents=29,5,5,5 area=0,0,2560,1440 scale=1.5 =>
Z74 request box=0,24,2560,1416 logical=0,16,1707,944 | mapped viewable content=450,300,1758,1084 frame=445,271,1768,1118 extents=29,5,5,5 area=0,0,2560,1440 scale=1.5 => refresh
Z74 request box=0,24,1172,712 logical=0,24,1172,712 | mapped viewable content=450,300,1758,1084 frame=445,271,1768,1118 extents=29,5,5,5 area=0,0,2560,1440 => send=450,300,1172,712 refresh
)");
    replay (unmaximisedFirst, "unmaximised, then a scale change before the framework read the window");

    // Maximised at GUI scale 1.5; "Initialize windows" (the standard scale, then the window
    // centred) read by a busy editor only after the window manager unmaximised the window, and
    // before its change of state (jwm, the user unmaximising it at once): the scale's new size
    // asked while maximised does not go out; the centred place asked after is news for the window,
    // size and all, and stands over the normal place it had before.
    std::istringstream initialised (R"(
Z74 show box=450,300,1758,1084 logical=300,200,1172,723 managed maximises | content=450,300,1758,1084 area=0,0,2560,1415 scale=1.5 => hints
Z74 map | mapped viewable content=450,300,1758,1084 frame=446,273,1766,1115 extents=27,4,4,4 area=0,0,2560,1415 scale=1.5 => refresh
Z74 state | mapped viewable content=4,27,2552,1384 frame=0,0,2560,1415 max=both extents=27,4,4,4 area=0,0,2560,1415 scale=1.5 =>
Z74 request box=4,27,1172,712 logical=4,27,1172,712 | mapped viewable content=4,27,2552,1384 frame=0,0,2560,1415 max=both extents=27,4,4,4 area=0,0,2560,1415 => refresh
Z74 request box=694,351,1172,712 logical=694,351,1172,712 | mapped viewable content=450,300,1758,1084 frame=446,273,1766,1115 extents=27,4,4,4 area=0,0,2560,1415 => send=694,351,1172,712
Z74 framework-read | mapped viewable content=694,351,1172,712 frame=690,324,1180,743 extents=27,4,4,4 area=0,0,2560,1415 =>
Z74 state | mapped viewable content=694,351,1172,712 frame=690,324,1180,743 extents=27,4,4,4 area=0,0,2560,1415 =>
Z74 save | mapped viewable content=694,351,1172,712 frame=690,324,1180,743 extents=27,4,4,4 area=0,0,2560,1415 => 694 351 1172 712 frame 27 4 4 4
)");
    replay (initialised, "centred after a scale change, read unmaximised before its state");

    // A first start higher than the work area (fluxbox at GUI scale 2.0), to show maximised,
    // maximised and unmaximised at once (the user) before the busy editor read the window on the
    // screen: fluxbox has it at a place of its own, its title bar above the screen. Once framed, it
    // is kept on the work area where it is, and saved there.
    std::istringstream unmaximisedUnread (R"(
Z74 request box=108,0,2344,1458 logical=54,0,1172,729 | content=256,144,2344,1458 area=0,0,2560,1420 scale=2 => send=108,0,2344,1458
Z74 keep-on-work-area box=0,0,2560,1420 | content=108,0,2344,1458 area=0,0,2560,1420 scale=2 =>
Z74 show-maximised box=108,0,2344,1458 | content=108,0,2344,1458 area=0,0,2560,1420 scale=2 =>
Z74 show box=108,0,2344,1458 logical=54,0,1172,729 managed maximises | content=108,0,2344,1458 area=0,0,2560,1420 scale=2 => name-maximised hints
Z74 show box=108,0,2344,1458 logical=54,0,1172,729 managed maximises | mapped viewable content=1,-42,2344,1458 extents=20,1,4,1 area=0,0,2560,1420 scale=2 =>
Z74 state | mapped viewable content=1,-42,2344,1458 extents=20,1,4,1 area=0,0,2560,1420 scale=2 =>
Z74 reparent framed | mapped viewable content=1,-42,2344,1458 frame=0,-62,2346,1482 extents=20,1,4,1 area=0,0,2560,1420 scale=2 => swallow
Z74 map | mapped viewable content=1,-42,2344,1458 frame=0,-62,2346,1482 extents=20,1,4,1 area=0,0,2560,1420 scale=2 => send=1,20,2344,1458 refresh
Z74 framework-read | mapped viewable content=1,20,2344,1458 frame=0,0,2346,1482 extents=20,1,4,1 area=0,0,2560,1420 scale=2 =>
Z74 save | mapped viewable content=1,20,2344,1458 frame=0,0,2346,1482 extents=20,1,4,1 area=0,0,2560,1420 scale=2 => 0.5 10 1172 729 frame 20 1 4 1
)");
    replay (unmaximisedUnread, "higher than the work area, unmaximised before it was read");
}

// Restored maximised at GUI scale 1.5 and unmaximised by fluxbox, which does it in steps: the
// height first (its state still both ways), then the frame moved and the content sized the other
// way (its state one way), and its state cleared last. The framework reads the first step (as
// wide as the screen, as high as the normal place) and asks for that again (as it makes its paint
// buffer anew) only once the content has its normal size, the state not yet cleared. That is no
// new size of the normal place's: the window stays at its normal place, and is saved there (the
// window went to the first step's width at the screen's left edge, and was saved so).
TEST (PlacementMachine, ASizeReadBetweenTwoStepsOfAnUnmaximiseIsNoNewSize)
{
    std::istringstream steps (R"(
Z74 show-maximised box=400,168,1758,1084 | content=0,0,1,1 area=0,0,2560,1420 scale=1.5 =>
Z74 place box=400,168,1758,1084 | content=0,0,1,1 area=0,0,2560,1420 scale=1.5 => send=400,168,1758,1084
Z74 show box=400,168,1758,1084 logical=267,112,1172,723 managed maximises | content=400,168,1758,1084 area=0,0,2560,1420 scale=1.5 => name-maximised hints
Z74 map | mapped viewable content=0,19,2560,1398 frame=0,0,2560,1420 max=both extents=19,0,3,0 area=0,0,2560,1420 scale=1.5 => refresh
Z74 save | mapped viewable content=0,19,2560,1398 frame=0,0,2560,1420 max=both extents=19,0,3,0 area=0,0,2560,1420 scale=1.5 => fs 267 112 1172 723
Z74 frame-configure | mapped viewable content=1,168,2558,1084 frame=0,148,2560,1108 max=both extents=20,1,4,1 area=0,0,2560,1420 scale=1.5 => refresh
Z74 framework-read | mapped viewable content=1,168,2558,1084 frame=0,148,2560,1108 max=both extents=20,1,4,1 area=0,0,2560,1420 scale=1.5 =>
Z74 request box=2,168,2558,1084 logical=1,112,1705,723 | mapped viewable content=400,168,1758,1084 frame=399,148,1760,1108 max=horz extents=20,1,4,1 area=0,0,2560,1420 scale=1.5 => refresh
Z74 save | mapped viewable content=400,168,1758,1084 frame=399,148,1760,1108 max=horz extents=20,1,4,1 area=0,0,2560,1420 scale=1.5 => fs 267 112 1172 723
Z74 state | mapped viewable content=400,168,1758,1084 frame=399,148,1760,1108 extents=20,1,4,1 area=0,0,2560,1420 scale=1.5 =>
Z74 save | mapped viewable content=400,168,1758,1084 frame=399,148,1760,1108 extents=20,1,4,1 area=0,0,2560,1420 scale=1.5 => 267 112 1172 723 frame 20 1 4 1
)");
    replay (steps, "a size read between two steps of an unmaximise");
}

// The rules that the records do not reach (no window manager tried gives these orders on its own,
// or only now and then), each in an order that needs it.
TEST (PlacementMachine, RulesTheRecordsDoNotReach)
{
    // A first start under a window manager that says nothing of its frame before it shows the
    // window (twm): once framed, its frame is kept on the work area, that once; a move by the user
    // afterwards, its title bar past the screen's top, is the user's.
    std::istringstream keptOnce (R"(
Z74 request box=114,94,1172,712 logical=114,94,1172,712 | content=0,0,1172,712 area=0,0,1400,900 => send=114,94,1172,712
Z74 keep-on-work-area box=0,0,1400,900 | content=114,94,1172,712 area=0,0,1400,900 =>
Z74 show box=114,94,1172,712 logical=114,94,1172,712 managed | content=114,94,1172,712 area=0,0,1400,900 => hints
Z74 reparent framed | mapped content=114,94,1172,712 frame=112,68,1176,740 area=0,0,1400,900 => swallow
Z74 map | mapped viewable content=114,94,1172,712 frame=112,68,1176,740 area=0,0,1400,900 => refresh
Z74 frame-configure | mapped viewable content=114,10,1172,712 frame=112,-16,1176,740 area=0,0,1400,900 => refresh
Z74 save | mapped viewable content=114,10,1172,712 frame=112,-16,1176,740 area=0,0,1400,900 => 114 10 1172 712
)");
    replay (keptOnce, "the frame kept on the work area once");

    // A window restored maximised whose native window the framework makes anew before it shows (a
    // module window kept on top): it is maximised all along, saved so before it shows, and shows
    // maximised.
    std::istringstream renewed (R"(
Fx show-maximised box=300,200,854,246 | content=0,0,1,1 area=0,0,1400,900 =>
Fx request box=300,200,854,246 logical=300,200,854,246 | content=0,0,1,1 area=0,0,1400,900 => send=300,200,854,246
Fx save | content=300,200,854,246 area=0,0,1400,900 => fs 300 200 854 246
Fx renewed |
Fx save | content=0,0,1,1 area=0,0,1400,900 => fs 300 200 854 246
Fx request box=300,200,854,246 logical=300,200,854,246 | content=0,0,1,1 area=0,0,1400,900 => send=300,200,854,246
Fx show box=300,200,854,246 logical=300,200,854,246 managed maximises | content=300,200,854,246 area=0,0,1400,900 => name-maximised hints
)");
    replay (renewed, "made anew before it shows maximised");

    // Maximised, then minimised: a new size asked for meanwhile (a scale change) does not go out,
    // it is the normal place's; saved maximised with it, and the window goes there once shown
    // again and unmaximised.
    std::istringstream minimised (R"(
Z74 show box=100,100,800,600 logical=100,100,800,600 managed maximises | content=100,100,800,600 => hints
Z74 map | mapped viewable content=100,100,800,600 frame=99,80,802,621 extents=20,1,1,1 area=0,0,1400,900 => refresh
Z74 state | mapped viewable content=1,20,1398,879 frame=0,0,1400,900 max=both extents=20,1,1,1 area=0,0,1400,900 =>
Z74 unmap | minimised content=1,20,1398,879 frame=0,0,1400,900 max=both extents=20,1,1,1 area=0,0,1400,900 =>
Z74 request box=100,100,1000,700 logical=100,100,1000,700 | minimised content=1,20,1398,879 frame=0,0,1400,900 max=both extents=20,1,1,1 area=0,0,1400,900 => refresh
Z74 save | minimised content=1,20,1398,879 frame=0,0,1400,900 max=both extents=20,1,1,1 area=0,0,1400,900 => fs 100 100 1000 700 frame 20 1 1 1
Z74 map | mapped viewable content=1,20,1398,879 frame=0,0,1400,900 max=both extents=20,1,1,1 area=0,0,1400,900 => refresh
Z74 state | mapped viewable content=100,100,800,600 frame=99,80,802,621 extents=20,1,1,1 area=0,0,1400,900 => send=100,100,1000,700 refresh
)");
    replay (minimised, "a new size while minimised maximised");

    // Minimised and read so while still on the screen, where the window manager shows it going
    // (openbox draws it shrinking toward the bottom): no place of the window's, neither noted nor
    // saved.
    std::istringstream goingAway (R"(
Z74 show box=100,100,800,600 logical=100,100,800,600 managed maximises | content=100,100,800,600 => hints
Z74 map | mapped viewable content=100,100,800,600 frame=99,80,802,621 extents=20,1,1,1 area=0,0,1400,900 => refresh
Z74 frame-configure | mapped viewable minimised content=400,700,800,600 frame=399,680,802,621 extents=20,1,1,1 area=0,0,1400,900 => refresh
Z74 save | mapped viewable minimised content=400,700,800,600 frame=399,680,802,621 extents=20,1,1,1 area=0,0,1400,900 => 100 100 800 600 frame 20 1 1 1
Z74 unmap | minimised content=400,700,800,600 frame=399,680,802,621 extents=20,1,1,1 area=0,0,1400,900 =>
Z74 save | minimised content=400,700,800,600 frame=399,680,802,621 extents=20,1,1,1 area=0,0,1400,900 => 100 100 800 600 frame 20 1 1 1
)");
    replay (goingAway, "minimised while on the screen");

    // A new size for a window whose frame lies on the work area keeps it there, also where the
    // frame touches the area's edges: at the left edge made higher, at the bottom edge made wider.
    std::istringstream atTheEdges (R"(
L show box=1,100,800,600 logical=1,100,800,600 managed maximises | content=1,100,800,600 area=0,0,1400,900 => hints
L map | mapped viewable content=1,100,800,600 frame=0,80,802,621 extents=20,1,1,1 area=0,0,1400,900 => refresh
L request box=1,100,800,800 logical=1,100,800,800 | mapped viewable content=1,100,800,600 frame=0,80,802,621 extents=20,1,1,1 area=0,0,1400,900 => send=1,99,800,800 refresh
B show box=599,299,800,600 logical=599,299,800,600 managed maximises | content=599,299,800,600 area=0,0,1400,900 => hints
B map | mapped viewable content=599,299,800,600 frame=598,279,802,621 extents=20,1,1,1 area=0,0,1400,900 => refresh
B request box=599,299,900,600 logical=599,299,900,600 | mapped viewable content=599,299,800,600 frame=598,279,802,621 extents=20,1,1,1 area=0,0,1400,900 => send=499,299,900,600 refresh
)");
    replay (atTheEdges, "a new size at the work area's edges");

    // Maximised one way in steps (moved to the edge, then sized), the maximised frame exactly
    // across the work area that way: the move was a step, not the normal place.
    std::istringstream oneWaySteps (R"(
V show box=300,200,800,600 logical=300,200,800,600 managed maximises | content=300,200,800,600 area=0,0,1400,900 => hints
V map | mapped viewable content=300,200,800,600 frame=299,180,802,621 extents=20,1,1,1 area=0,0,1400,900 => refresh
V frame-configure | mapped viewable content=300,20,800,600 frame=299,0,802,621 extents=20,1,1,1 area=0,0,1400,900 => refresh
V state | mapped viewable content=300,20,800,879 frame=299,0,802,900 max=vert extents=20,1,1,1 area=0,0,1400,900 =>
V save | mapped viewable content=300,20,800,879 frame=299,0,802,900 max=vert extents=20,1,1,1 area=0,0,1400,900 => fs 300 200 800 600 frame 20 1 1 1
H show box=300,200,800,600 logical=300,200,800,600 managed maximises | content=300,200,800,600 area=0,0,1400,900 => hints
H map | mapped viewable content=300,200,800,600 frame=299,180,802,621 extents=20,1,1,1 area=0,0,1400,900 => refresh
H frame-configure | mapped viewable content=1,200,800,600 frame=0,180,802,621 extents=20,1,1,1 area=0,0,1400,900 => refresh
H state | mapped viewable content=1,200,1398,600 frame=0,180,1400,621 max=horz extents=20,1,1,1 area=0,0,1400,900 =>
H save | mapped viewable content=1,200,1398,600 frame=0,180,1400,621 max=horz extents=20,1,1,1 area=0,0,1400,900 => fs 300 200 800 600 frame 20 1 1 1
)");
    replay (oneWaySteps, "maximised one way in steps");

    // A step of a maximise whose frame has lost its borders on the way (a few pixels narrower):
    // still a step.
    std::istringstream edgesOnTheWay (R"(
Z74 show box=300,200,800,600 logical=300,200,800,600 managed maximises | content=300,200,800,600 area=0,0,1400,900 => hints
Z74 map | mapped viewable content=300,200,800,600 frame=299,180,802,621 extents=20,1,1,1 area=0,0,1400,900 => refresh
Z74 frame-configure | mapped viewable content=300,19,800,600 frame=300,0,800,620 extents=19,0,1,0 area=0,0,1400,900 => refresh
Z74 state | mapped viewable content=0,19,1400,880 frame=0,0,1400,900 max=both extents=19,0,1,0 area=0,0,1400,900 =>
Z74 save | mapped viewable content=0,19,1400,880 frame=0,0,1400,900 max=both extents=19,0,1,0 area=0,0,1400,900 => fs 300 200 800 600 frame 20 1 1 1
)");
    replay (edgesOnTheWay, "a step whose frame lost its borders");

    // A window to show maximised that the window manager first shows at another size than asked
    // (fitting it in), not across the work area: it waits for the maximise, nothing is sent.
    std::istringstream fittedFirst (R"(
Z74 show-maximised box=300,200,800,600 | content=0,0,1,1 area=0,0,1400,900 =>
Z74 request box=300,200,800,600 logical=300,200,800,600 | content=0,0,1,1 area=0,0,1400,900 => send=300,200,800,600
Z74 show box=300,200,800,600 logical=300,200,800,600 managed maximises | content=300,200,800,600 area=0,0,1400,900 => name-maximised hints
Z74 map | mapped viewable content=300,200,800,560 frame=299,180,802,581 extents=20,1,1,1 area=0,0,1400,900 => refresh
Z74 save | mapped viewable content=300,200,800,560 frame=299,180,802,581 extents=20,1,1,1 area=0,0,1400,900 => 300 200 800 560 frame 20 1 1 1
)");
    replay (fittedFirst, "shown at another size before the maximise");

    // The save converts the place at the scale the window system is read at, not the one the
    // framework last read a place at: quit right after a scale change.
    std::istringstream scaleChanged (R"(
Z74 show box=450,300,1758,1084 logical=300,200,1172,723 managed maximises | content=450,300,1758,1084 area=0,0,2560,1440 scale=1.5 => hints
Z74 map | mapped viewable content=450,300,1758,1084 frame=449,280,1760,1105 extents=20,1,1,1 area=0,0,2560,1440 scale=1.5 => refresh
Z74 save | mapped viewable content=450,300,1758,1084 frame=449,280,1760,1105 extents=20,1,1,1 area=0,0,2560,1440 scale=1.5 => 300 200 1172 723 frame 20 1 1 1
Z74 save | mapped viewable content=450,300,1172,712 frame=449,280,1174,733 extents=20,1,1,1 area=0,0,2560,1440 => 450 300 1172 712 frame 20 1 1 1
)");
    replay (scaleChanged, "saved right after a scale change");

    // Shown maximised at the start, then unmaximised in steps (one way first): read between two
    // steps, the window as high as the maximised one and as wide as its normal place is not left
    // as large as it was maximised (both ways), so it is not sent back: the window manager has it.
    std::istringstream unmaximisedInSteps (R"(
Z74 show-maximised box=300,200,800,600 | content=0,0,1,1 area=0,0,1400,900 =>
Z74 request box=300,200,800,600 logical=300,200,800,600 | content=0,0,1,1 area=0,0,1400,900 => send=300,200,800,600
Z74 show box=300,200,800,600 logical=300,200,800,600 managed maximises | content=300,200,800,600 area=0,0,1400,900 => name-maximised hints
Z74 map | mapped viewable content=1,20,1398,879 frame=0,0,1400,900 max=both extents=20,1,1,1 area=0,0,1400,900 => refresh
Z74 state | mapped viewable content=1,20,800,879 frame=0,0,802,900 max=vert extents=20,1,1,1 area=0,0,1400,900 =>
Z74 state | mapped viewable content=1,20,800,879 frame=0,0,802,900 extents=20,1,1,1 area=0,0,1400,900 =>
)");
    replay (unmaximisedInSteps, "unmaximised one way first");

    // What the program asked of a window before it shows (to lie on the work area once framed, to
    // fill it) holds for a native window made anew meanwhile.
    std::istringstream askedBeforeRenewed (R"(
K request box=114,94,1172,712 logical=114,94,1172,712 | content=0,0,1172,712 area=0,0,1400,900 => send=114,94,1172,712
K keep-on-work-area box=0,0,1400,900 | content=114,94,1172,712 area=0,0,1400,900 =>
K renewed |
K show box=114,94,1172,712 logical=114,94,1172,712 managed | content=114,94,1172,712 area=0,0,1400,900 => hints
K map | mapped viewable content=114,10,1172,712 frame=112,-16,1176,740 area=0,0,1400,900 => send=114,26,1172,712 refresh
F request box=0,0,1172,712 logical=0,0,1172,712 | content=0,0,1172,712 area=0,0,1024,700 => send=0,0,1172,712
F fill-work-area box=0,0,1024,700 | content=0,0,1172,712 area=0,0,1024,700 =>
F renewed |
F show box=0,0,1172,712 logical=0,0,1172,712 managed | content=0,0,1172,712 area=0,0,1024,700 => hints
F map | mapped viewable content=2,26,1172,712 frame=0,0,1176,740 area=0,0,1024,700 => send=2,26,1020,672 refresh
)");
    replay (askedBeforeRenewed, "asked before the native window was made anew");

    // A first start higher than the work area, maximised at once, framed before the window manager
    // maximises it: the frame is kept on the area at the normal place, nothing is sent (the window
    // shows maximised), and that place is saved.
    std::istringstream keptWhileToShow (R"(
Z74 request box=114,-10,1172,900 logical=114,-10,1172,900 | content=0,0,1172,900 area=0,0,1400,880 => send=114,-10,1172,900
Z74 keep-on-work-area box=0,0,1400,880 | content=114,-10,1172,900 area=0,0,1400,880 =>
Z74 show-maximised box=114,-10,1172,900 | content=114,-10,1172,900 area=0,0,1400,880 =>
Z74 show box=114,-10,1172,900 logical=114,-10,1172,900 managed maximises | content=114,-10,1172,900 area=0,0,1400,880 => name-maximised hints
Z74 map | mapped viewable content=114,-10,1172,900 frame=113,-31,1174,925 extents=21,1,4,1 area=0,0,1400,880 => refresh
Z74 state | mapped viewable content=0,21,1400,855 frame=0,0,1400,880 max=both extents=21,0,4,0 area=0,0,1400,880 =>
Z74 save | mapped viewable content=0,21,1400,855 frame=0,0,1400,880 max=both extents=21,0,4,0 area=0,0,1400,880 => fs 114 21 1172 900 frame 21 1 4 1
)");
    replay (keptWhileToShow, "kept on the work area while it is to show maximised");

    // A window to show maximised that the window manager shows first as it is (icewm, busy), its
    // content asking for a new size meanwhile: that goes out, and the window is still to show
    // maximised; maximised, then unmaximised and left as large, it goes back to its normal place.
    std::istringstream newSizeBeforeTheMaximise (R"(
Z74 show-maximised box=300,200,800,600 | content=0,0,1,1 area=0,0,1400,900 =>
Z74 request box=300,200,800,600 logical=300,200,800,600 | content=0,0,1,1 area=0,0,1400,900 => send=300,200,800,600
Z74 show box=300,200,800,600 logical=300,200,800,600 managed maximises | content=300,200,800,600 area=0,0,1400,900 => name-maximised hints
Z74 map | mapped viewable content=300,200,800,600 frame=299,180,802,621 extents=20,1,1,1 area=0,0,1400,900 => refresh
Z74 request box=300,200,900,600 logical=300,200,900,600 | mapped viewable content=300,200,800,600 frame=299,180,802,621 extents=20,1,1,1 area=0,0,1400,900 => send=300,200,900,600
Z74 configure | mapped viewable content=300,200,900,600 frame=299,180,902,621 extents=20,1,1,1 area=0,0,1400,900 =>
Z74 state | mapped viewable content=1,20,1398,879 frame=0,0,1400,900 max=both extents=20,1,1,1 area=0,0,1400,900 =>
Z74 state | mapped viewable content=1,20,1398,879 frame=0,0,1400,900 extents=20,1,1,1 area=0,0,1400,900 => send=300,200,900,600 refresh
)");
    replay (newSizeBeforeTheMaximise, "a new size before the maximise");

    // A window the window manager maximises without making it larger (its size is fixed) only
    // moves to the corner of the work area, never across it; the window manager names the state
    // first (openbox): its report of the move that follows is of the maximised window, no normal
    // place.
    std::istringstream fixedSize (R"(
M show box=300,200,600,406 logical=300,200,600,406 managed maximises | content=300,200,600,406 area=0,0,1400,900 => hints
M map | mapped viewable content=300,200,600,406 frame=299,180,602,431 extents=20,1,5,1 area=0,0,1400,900 => refresh
M state | mapped viewable content=300,200,600,406 frame=299,180,602,431 max=both extents=19,0,0,0 area=0,0,1400,900 =>
M configure reported=0,19,600,406 | mapped viewable content=0,19,600,406 frame=0,0,600,425 max=both extents=19,0,0,0 area=0,0,1400,900 =>
M save | mapped viewable content=0,19,600,406 frame=0,0,600,425 max=both extents=19,0,0,0 area=0,0,1400,900 => fs 300 200 600 406 frame 20 1 5 1
)");
    replay (fixedSize, "maximised without a new size");
}

// The frame's edges as the window manager says them, else as its frame window lies around the
// content; none where the content lies outside it (read between two steps of the window manager).
TEST (PlacementMachine, TheFramesEdges)
{
    struct Case
    {
        const char* reading;
        std::optional<Edges> edges;
    } const cases[] = {
        { "mapped viewable content=100,100,800,600 frame=99,80,802,621 extents=20,1,1,1", Edges { 20, 1, 1, 1 } },
        { "mapped viewable content=100,100,800,600 frame=98,76,804,626", Edges { 24, 2, 2, 2 } },
        { "mapped viewable content=100,100,800,600 frame=300,80,802,621", std::nullopt },
        { "mapped viewable content=100,100,800,600", std::nullopt },
    };
    for (const Case& c : cases)
    {
        const auto reading = parseReading (c.reading);
        ASSERT_TRUE (reading.has_value()) << c.reading;
        EXPECT_EQ (reading->frameEdges(), c.edges) << c.reading;
    }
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
        "fluxbox-higher-than-the-work-area-unmaximised.txt",
        "fluxbox-maximised-at-once.txt",
        "fluxbox-scale-change-while-maximised.txt",
        "fluxbox-toggled-while-busy.txt",
        "icewm-back-maximised-unmaximised.txt",
        "icewm-maximised-at-once.txt",
        "icewm-scale-change-while-maximised.txt",
        "icewm-unmaximised-before-it-was-read.txt",
        "jwm-initialised-above-the-standard-scale.txt",
        "jwm-maximised-at-once.txt",
        "jwm-restored-maximised-while-held-up.txt",
        "jwm-started-after-the-editor.txt",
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
        "openbox-started-after-the-editor.txt",
        "twm-first-start-higher-than-the-screen.txt",
        "twm-higher-than-the-screen-restored.txt",
        "twm-replaced-by-jwm.txt",
        "twm-small-screen.txt",
        "xfwm4-maximised-at-once.txt",
        "xfwm4-module-window-moved.txt",
        "xfwm4-scale-change-while-maximised.txt",
        "xfwm4-unmaximised-as-the-scale-changes.txt",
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
        replay (in, name, Written::byTheTracer);
    }
}
} // namespace
