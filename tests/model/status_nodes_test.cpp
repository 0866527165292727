// Console-side containers of the console tree: status, preferences, commands, libraries, shows
// and recorder-card bookkeeping. Their shape, laws and starting values, and the user-parameter
// follow rule.

#include "model/console/croot.h"
#include "tests/model/record_capture.h"
#include "tests/model/tree_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

namespace
{
// Adds no members to the tree fixture it derives from. It gives these tests their own suite name
// and is the base on which UserParams builds its binding helpers.
struct ConsoleSide : ConsoleTreeTest
{
};

// Depth-first walk that visits a node before its children. The start node and the containers reach
// the visitor too, so a visitor interested in leaves has to filter with isLeaf(), as the validity
// count further down does.
void walk (Cnode& node, const std::function<void (Cnode&)>& visit)
{
    visit (node);
    // The next sibling is read only after the child's whole subtree has been visited. A visitor
    // must therefore not detach or delete the node it is given, or the loop loses its way to the
    // remaining siblings.
    for (Cnode* child = node.firstChildOrNull(); child != nullptr; child = child->nextSiblingOrNull())
        walk (*child, visit);
}

// Flattens an enumeration into one string, so a single comparison covers the number of entries,
// their spelling and their order. A leaf with the entries OFF and ON gives "OFF|ON"; a single
// entry, as on the LOCK page, gives just "LOCK" with no separator.
std::string enumTexts (const Cparam& p)
{
    std::string texts;
    // getMaxStep() is the index of the last entry, not the number of entries, hence the inclusive
    // bound. One operand of the concatenation has to be a std::string, because two C strings
    // cannot be added.
    for (int i = 0; i <= p.getMaxStep(); ++i)
        texts += (i > 0 ? "|" : "") + std::string (p.getEnumText (i));
    return texts;
}

// Compares the space-separated child names of each container as one string. A missing, additional,
// renamed or moved child therefore fails the test, and a deliberate change to the tree has to be
// repeated in this table at the same position.
TEST_F (ConsoleSide, ContainersHoldTheirChildrenInOrder)
{
    struct Case
    {
        const char* path;
        const char* children;
    };
    const Case cases[] = {
        { "-stat", "selidx chfaderbank grpfaderbank sendsonfader bussendbank eqband solo soloact keysolo userbank autosave lock "
                   "usbmounted remote rtamodeeq rtamodegeq rtaeqpre rtageqpost rtasource xcardtype xcardsync geqonfdr geqpos "
                   "screen aes50 solosw talk osc tape userpar urec" },
        { "-stat/screen", "screen mutegrp utils CHAN METER ROUTE SETUP LIB FX MON USB SCENE ASSIGN LOCK" },
        { "-stat/aes50", "A B state" },
        { "-stat/talk", "A B" },
        { "-stat/osc", "on" },
        { "-stat/tape", "state title path etime rtime" },
        { "-stat/urec", "state etime rtime" },
        { "-stat/userpar/01", "value" },
        { "-prefs", "style bright lcdcont ledbright lamp lampon clockrate clocksource confirm_general confirm_overwrite "
                    "confirm_sceneload viewrtn selfollowsbank scene_advance safe_masterlevels haflags autosel show_control "
                    "clockmode hardmute dcamute invertmutes name rec_control ip remote card rta" },
        { "-prefs/ip", "addr mask gateway" },
        { "-prefs/ip/gateway", "0 1 2 3" },
        { "-prefs/remote", "enable protocol port ioenable" },
        { "-prefs/card", "UFifc UFmode USBmode ADATwc ADATsync MADImode MADIin MADIout MADIsrc URECtracks URECplayb URECrout URECsdsel" },
        { "-prefs/rta", "visibility gain autogain source pos mode options det decay peakhold rtaoneq rtaongeq range gain30" },
        { "-action", "setip setclock initall initlib initshow savestate goscene gosnippet gocue undopt doundo playtrack recselect "
                     "homescreen clearsolo setprebus setsrate setrtasrc editname pastepreset selsession selmarker delsession "
                     "delmarker savemarker addmarker setposition clearalert formatcard" },
        { "-libs", "ch fx r" },
        { "-libs/r/042", "pos name type flags hasdata" },
        { "-show", "showfile prepos" },
        { "-show/prepos", "current" },
        { "-urec", "sessionmax markermax sessionlen sessionpos markerpos batterystate srate tracks sessionspan sessionoffs sd1state "
                   "sd2state sd1info sd2info errormessage errorcode session marker" },
        { "-urec/session/001", "name" },
        { "-urec/marker/100", "time" },
    };
    for (const auto& c : cases)
    {
        Cnode* node = root->find (c.path);
        // ASSERT rather than EXPECT, because the node is dereferenced on the next line. An unknown
        // path ends the whole test here, so the rows after it are not checked in that run.
        ASSERT_NE (node, nullptr) << c.path;
        EXPECT_EQ (childNames (*node), c.children) << c.path;
    }

    // Numbered children.
    auto numbered = [] (int count, const char* format) {
        // Builds the expected names of a numbered container, counting from 1. With count 3 and
        // "%02d" the result is "01 02 03".
        std::string names;
        for (int n = 1; n <= count; ++n)
        {
            // Room for seven characters and the terminator, while the longest name built here is
            // "100". A wider format would be cut by snprintf and not overflow the buffer.
            char name[8];
            std::snprintf (name, sizeof (name), format, n);
            names += (n > 1 ? " " : "") + std::string (name);
        }
        return names;
    };
    // The zero padding is part of the name and so of the path: two digits for the 80 solo switches
    // and the 36 user parameters, three for the containers with 100 children, even where the
    // number itself is small.
    EXPECT_EQ (childNames (*root->find ("-stat/solosw")), numbered (80, "%02d"));
    EXPECT_EQ (childNames (*root->find ("-stat/userpar")), numbered (36, "%02d"));
    for (const char* path : { "-libs/ch", "-libs/fx", "-libs/r", "-urec/session", "-urec/marker" })
        EXPECT_EQ (childNames (*root->find (path)), numbered (100, "%03d")) << path;
    // The local show is reached through its pointer because looking up "-show" from the root leads
    // to the console's copy. Both have the same child names.
    EXPECT_EQ (childNames (*root->localShow), "showfile prepos");
}

// Checks the type code and index that a container carries. These two values identify the container
// in change records, as the last part of the test shows, so changing them alters what is posted
// and not just how the tree looks.
TEST_F (ConsoleSide, ContainersCarryTheirTypeCodeAndIndex)
{
    struct Case
    {
        const char* path;
        int type;
        int index;
    };
    // Indexes count from zero although numbered names count from one: "-stat/userpar/36" has index
    // 35 and "-urec/marker/100" has 99. LOCK is the eleventh screen and so has index 10.
    // Containers without a meaningful position, library entries among them, simply carry 0.
    const Case cases[] = {
        { "-stat", NodeType::Group, 0 },           { "-stat/screen", NodeType::Screen, 0 },       { "-stat/screen/CHAN", NodeType::ScreenPage, 0 },
        { "-stat/screen/LOCK", NodeType::ScreenPage, 10 }, { "-stat/aes50", NodeType::Aes50Status, 0 }, { "-stat/solosw", NodeType::SoloSwitches, 0 },
        { "-stat/talk", NodeType::Talkback, 0 },   { "-stat/osc", NodeType::Oscillator, 0 },      { "-stat/tape", NodeType::Recorder, 0 },
        { "-stat/userpar", NodeType::Group, 0 },   { "-stat/userpar/01", NodeType::UserParams, 0 }, { "-stat/userpar/36", NodeType::UserParams, 35 },
        { "-stat/urec", NodeType::Recorder, 0 },   { "-prefs", NodeType::ConsolePrefs, 0 },       { "-prefs/ip", NodeType::ConsolePrefs, 0 },
        { "-prefs/ip/mask", NodeType::ConsolePrefs, 0 }, { "-prefs/remote", NodeType::ConsolePrefs, 0 }, { "-prefs/card", NodeType::CardPrefs, 0 },
        { "-prefs/rta", NodeType::Group, 0 },      { "-action", NodeType::Actions, 0 },           { "-libs", NodeType::Library, 0 },
        { "-libs/fx", NodeType::Library, 0 },      { "-libs/r/100", NodeType::Library, 0 },       { "-show", NodeType::Show, 0 },
        { "-show/prepos", NodeType::Show, 0 },     { "-insert", NodeType::Group, 0 },             { "-urec", NodeType::Group, 0 },
        { "-urec/session", NodeType::Group, 0 },   { "-urec/session/001", NodeType::Group, 0 },   { "-urec/marker/100", NodeType::Group, 99 },
    };
    for (const auto& c : cases)
    {
        Cnode* node = root->find (c.path);
        ASSERT_NE (node, nullptr) << c.path;
        EXPECT_FALSE (node->isLeaf()) << c.path;
        EXPECT_EQ (node->getType(), c.type) << c.path;
        EXPECT_EQ (node->getIndex(), c.index) << c.path;
    }

    // A leaf's change is recorded with its container: a page leaf names its screen.
    capture.take();
    // The records are drained just before this, so the count of one below measures this single
    // edit. Any record left over from earlier work would make the size check fail.
    Cparam& routePage = leaf ("-stat/screen/ROUTE/page");
    routePage.setText ("XLROUT");
    const auto records = capture.take();
    ASSERT_EQ (records.size(), 1u);
    // The type in the record is the container's ScreenPage, not the leaf's own Enumeration. The
    // index 2 is the place of ROUTE after CHAN and METER; the page leaf has the same index itself,
    // so it is the type code that shows whose identity was recorded.
    EXPECT_EQ (records[0], (Cmessage { 'N', NodeType::ScreenPage, 2, &routePage }));
}

// Pins down a sample of leaves of each kind: type, number of steps, range, text or format, index
// and unit. Each row is looked up by its path, so the order of the rows does not matter.
TEST_F (ConsoleSide, LeavesHaveTheirKindRangeFormatAndIndex)
{
    struct Case
    {
        const char* path;
        int kind;
        int steps;
        // Only compared for leaves that are not text. The zeros in the text rows are fillers, and
        // for those leaves the steps column is the only size that is checked.
        double low, high;
        // For other kinds this is the print format, compared by content. Text leaves hold a null
        // pointer here, which skips the comparison.
        const char* formatOrTexts; // enumerations: the entry texts joined by "|"
        int index;
        int unit;
    };
    // Both ends of a range count as steps. An integer from -1 to 73 has 75 steps, and the tape's
    // rtime from -1000 to 35999 has 37000. For a linear leaf the spacing follows from the same
    // rule: bright runs from 10 to 100 in 19 steps, which makes 18 gaps of 5. The index is not
    // unique among siblings: etime and rtime of the tape both have 2.
    const Case cases[] = {
        { "-stat/chfaderbank", NodeType::Integer, 80, 0, 79, "%d", 101, 0 },
        { "-stat/grpfaderbank", NodeType::Integer, 4, 0, 3, "%d", 102, 0 },
        { "-stat/sendsonfader", NodeType::Enumeration, 2, 0, 1, "OFF|ON", 103, 0 },
        { "-stat/eqband", NodeType::Integer, 6, 0, 5, "%d", 0, 0 },
        { "-stat/lock", NodeType::Enumeration, 3, 0, 2, "OFF|ON|PFL", 106, 0 },
        { "-stat/usbmounted", NodeType::Enumeration, 2, 0, 1, "OFF|ON", 1, 0 },
        { "-stat/remote", NodeType::Enumeration, 2, 0, 1, "OFF|ON", 104, 0 },
        { "-stat/rtamodegeq", NodeType::Enumeration, 2, 0, 1, "BAR|SPEC", 0, 0 },
        { "-stat/rtasource", NodeType::Integer, 196, 0, 195, "%d", 0, 0 },
        { "-stat/xcardtype", NodeType::Integer, 13, 0, 12, "%d", 0, 0 },
        { "-stat/geqpos", NodeType::Integer, 2104, 0, 2103, "%d", 105, 0 },
        { "-stat/screen/screen", NodeType::Enumeration, 11, 0, 10, "CHAN|METER|ROUTE|SETUP|LIB|FX|MON|USB|SCENE|ASSIGN|LOCK", 0, 0 },
        { "-stat/screen/utils", NodeType::Enumeration, 2, 0, 1, "OFF|ON", 0, 0 },
        { "-stat/aes50/B", NodeType::Text, 16, 0, 0, nullptr, 1, 0 },
        { "-stat/aes50/state", NodeType::Integer, 32, 0, 31, "%d", 2, 0 },
        { "-stat/solosw/80", NodeType::Enumeration, 2, 0, 1, "OFF|ON", 79, 0 },
        { "-stat/talk/B", NodeType::Enumeration, 2, 0, 1, "OFF|ON", 1, 0 },
        { "-stat/tape/state", NodeType::Enumeration, 7, 0, 6, "STOP|PPAUSE|PLAY|RPAUSE|REC|FF|REW", 0, 0 },
        { "-stat/tape/path", NodeType::Text, 32, 0, 0, nullptr, 1, 0 },
        { "-stat/tape/etime", NodeType::Integer, 36000, 0, 35999, "%d", 2, Unit::Seconds },
        { "-stat/tape/rtime", NodeType::Integer, 37000, -1000, 35999, "%d", 2, Unit::Seconds },
        { "-stat/urec/state", NodeType::Enumeration, 4, 0, 3, "STOP|PPAUSE|PLAY|REC", 0, 0 },
        { "-stat/urec/rtime", NodeType::Integer, 360000000, 0, 359999999, "%d", 2, Unit::Milliseconds },
        { "-stat/userpar/07/value", NodeType::Integer, 128, 0, 127, "%d", 6, 0 },
        { "-prefs/style", NodeType::Text, 64, 0, 0, nullptr, 0, 0 },
        { "-prefs/bright", NodeType::Linear, 19, 10, 100, "%f", 0, 0 },
        { "-prefs/lcdcont", NodeType::Linear, 51, 0, 100, "%f", 0, 0 },
        { "-prefs/lamp", NodeType::Linear, 10, 10, 100, "%f", 0, 0 },
        { "-prefs/clockrate", NodeType::Enumeration, 2, 0, 1, "48K|44K1", 0, 0 },
        { "-prefs/clocksource", NodeType::Enumeration, 4, 0, 3, "INT|AES50A|AES50B|CARD", 0, 0 },
        { "-prefs/haflags", NodeType::Integer, 16, 0, 15, "%%%04b", 0, 0 },
        { "-prefs/show_control", NodeType::Enumeration, 3, 0, 2, "CUES|SCENES|SNIPPETS", 0, 0 },
        { "-prefs/clockmode", NodeType::Enumeration, 2, 0, 1, "24h|12h", 0, 0 },
        { "-prefs/invertmutes", NodeType::Enumeration, 2, 0, 1, "NORM|INV", 0, 0 },
        { "-prefs/name", NodeType::Text, 24, 0, 0, nullptr, 0, 0 },
        { "-prefs/rec_control", NodeType::Enumeration, 2, 0, 1, "USB|UREC", 0, 0 },
        { "-prefs/ip/addr/3", NodeType::Integer, 256, 0, 255, "%d", 0, 0 },
        { "-prefs/remote/protocol", NodeType::Enumeration, 3, 0, 2, "MC|HUI|CC", 1, 0 },
        { "-prefs/remote/port", NodeType::Enumeration, 3, 0, 2, "MIDI|CARD|RTP", 2, 0 },
        { "-prefs/remote/ioenable", NodeType::Integer, 16384, 0, 16383, "%%%014b", 3, 0 },
        { "-prefs/card/UFifc", NodeType::Enumeration, 2, 0, 1, "FW|USB", 0, 0 },
        { "-prefs/card/UFmode", NodeType::Enumeration, 4, 0, 3, "32/32|16/16|32/8|8/32", 1, 0 },
        { "-prefs/card/USBmode", NodeType::Enumeration, 6, 0, 5, "32/32|16/16|32/8|8/32|8/8|2/2", 1, 0 },
        { "-prefs/card/ADATwc", NodeType::Enumeration, 2, 0, 1, "IN|OUT", 0, 0 },
        { "-prefs/card/ADATsync", NodeType::Enumeration, 5, 0, 4, "WC|ADAT1|ADAT2|ADAT3|ADAT4", 1, 0 },
        { "-prefs/card/MADImode", NodeType::Enumeration, 2, 0, 1, "56|64", 0, 0 },
        { "-prefs/card/MADIin", NodeType::Enumeration, 5, 0, 4, "1-32|9-40|17-48|25-56|33-64", 0, 0 },
        { "-prefs/card/MADIout", NodeType::Enumeration, 6, 0, 5, "NONE|1-32|9-40|17-48|25-56|33-64", 0, 0 },
        { "-prefs/card/MADIsrc", NodeType::Enumeration, 4, 0, 3, "OFF|OPT|COAX|BOTH", 0, 0 },
        { "-prefs/card/URECtracks", NodeType::Enumeration, 3, 0, 2, "32Ch|16Ch|8Ch", 0, 0 },
        { "-prefs/card/URECplayb", NodeType::Enumeration, 2, 0, 1, "SD|USB", 1, 0 },
        { "-prefs/card/URECrout", NodeType::Enumeration, 3, 0, 2, "REC|PLAY|AUTO", 2, 0 },
        { "-prefs/card/URECsdsel", NodeType::Enumeration, 2, 0, 1, "SD1|SD2", 3, 0 },
        { "-prefs/rta/visibility", NodeType::Enumeration, 13, 0, 12, "OFF|25%|30%|35%|40%|45%|50%|55%|60%|65%|70%|75%|80%", 0, 0 },
        { "-prefs/rta/gain", NodeType::Linear, 11, 0, 60, "%.0f", 0, Unit::Decibels },
        { "-prefs/rta/source", NodeType::Integer, 75, -1, 73, "%d", 0, 0 },
        { "-prefs/rta/pos", NodeType::Enumeration, 2, 0, 1, "PRE|POST", 0, 0 },
        { "-prefs/rta/mode", NodeType::Enumeration, 2, 0, 1, "BAR|SPEC", 0, 0 },
        { "-prefs/rta/options", NodeType::Integer, 64, 0, 63, "%%%06b", 0, 0 },
        { "-prefs/rta/det", NodeType::Enumeration, 2, 0, 1, "PEAK|RMS", 0, 0 },
        { "-prefs/rta/decay", NodeType::Logarithmic, 19, 0.25f, 16, "%.2f", 0, Unit::Seconds },
        { "-prefs/rta/peakhold", NodeType::Enumeration, 9, 0, 8, "OFF|1s|2s|3s|4s|5s|6s|7s|8s", 0, 0 },
        { "-prefs/rta/rtaoneq", NodeType::Integer, 2, 0, 1, "%d", 0, 0 },
        { "-prefs/rta/rtaongeq", NodeType::Integer, 9, -1, 7, "%d", 0, 0 },
        { "-prefs/rta/gain30", NodeType::Linear, 11, 0, 30, "%.0f", 0, Unit::Decibels },
        { "-action/setip", NodeType::Enumeration, 2, 0, 1, "-|GO", 0, 0 },
        { "-action/setclock", NodeType::Text, 14, 0, 0, nullptr, 1, 0 },
        { "-action/gocue", NodeType::Integer, 501, -1, 499, "%d", 0, 0 },
        { "-action/playtrack", NodeType::Integer, 3, -1, 1, "%d", 0, 0 },
        { "-action/recselect", NodeType::Integer, 257, 0, 256, "%d", 0, 0 },
        { "-action/setprebus", NodeType::Integer, 7, 0, 6, "%d", 0, 0 },
        { "-action/setrtasrc", NodeType::Integer, 197, -1, 195, "%d", 0, 0 },
        { "-action/formatcard", NodeType::Integer, 2, 0, 1, "%d", 0, 0 },
        { "-action/setposition", NodeType::Integer, 360000000, 0, 359999999, "%d", 0, Unit::Milliseconds },
        { "-libs/ch/001/pos", NodeType::Integer, 100, 1, 100, "%d", 0, 0 },
        { "-libs/ch/001/name", NodeType::Text, 16, 0, 0, nullptr, 0, 0 },
        { "-libs/ch/001/type", NodeType::Integer, 3, 0, 2, "%d", 0, 0 },
        { "-libs/ch/001/flags", NodeType::Integer, 65536, 0, 65535, "%%%016b", 0, 0 },
        { "-libs/ch/001/hasdata", NodeType::Integer, 2, 0, 1, "%d", 0, 0 },
        { "-show/prepos/current", NodeType::Integer, 501, -1, 499, "%d", 0, 0 },
        { "-insert/aux6", NodeType::Integer, 57, 0, 56, "%d", 21, 0 },
        { "-urec/sessionlen", NodeType::Integer, 360000000, 0, 359999999, "%d", 3, Unit::Milliseconds },
        { "-urec/batterystate", NodeType::Enumeration, 3, 0, 2, "NONE|GOOD|LOW", 6, 0 },
        { "-urec/tracks", NodeType::Integer, 33, 0, 32, "%d", 8, 0 },
        { "-urec/sessionoffs", NodeType::Integer, 360000000, 0, 359999999, "%d", 10, Unit::Milliseconds },
        { "-urec/sd2state", NodeType::Enumeration, 5, 0, 4, "NONE|READY|PROTECT|ERASE|ERROR", 0, 0 },
        { "-urec/errormessage", NodeType::Text, 32, 0, 0, nullptr, 0, 0 },
        { "-urec/errorcode", NodeType::Integer, 35, 0, 34, "%d", 0, 0 },
        { "-urec/session/100/name", NodeType::Text, 32, 0, 0, nullptr, 1, 0 },
        { "-urec/marker/001/time", NodeType::Integer, 360000000, 0, 359999999, "%d", 0, Unit::Milliseconds },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        const Cparam& p = leaf (c.path);
        EXPECT_EQ (p.getType(), c.kind);
        EXPECT_EQ (p.getNumSteps(), c.steps);
        EXPECT_EQ (p.getIndex(), c.index);
        EXPECT_EQ (p.getUnitFlags(), c.unit);
        if (c.kind != NodeType::Text)
        {
            const auto [low, high] = p.getRange();
            // The tolerance is 0.001 for limits up to 1 in size and a thousandth of the limit
            // above that, so 0.25 may differ by 0.001 and 16 by 0.016. The exact comparison of the
            // step count above complements it for the large integer ranges.
            EXPECT_NEAR (low, c.low, 1e-3 * std::max (1.0, std::abs (c.low)));
            EXPECT_NEAR (high, c.high, 1e-3 * std::max (1.0, std::abs (c.high)));
        }
        // For an enumeration the last text column holds the joined entries and not a print format,
        // so this branch has to come before the format comparison.
        if (c.kind == NodeType::Enumeration)
        {
            EXPECT_EQ (enumTexts (p), c.formatOrTexts);
        }
        else if (c.formatOrTexts != nullptr)
        {
            EXPECT_STREQ (p.getFormat(), c.formatOrTexts);
        }
    }

    // Binary formats print as the console writes them.
    leaf ("-prefs/haflags").setValue (5);
    // In the format "%%%04b" the first two percent signs print one literal "%", and the rest
    // prints four binary digits with leading zeros. The value 5 is 0101, so the text is "%0101".
    // The library flags work the same way with sixteen digits, where 4 sets the third digit from
    // the right.
    EXPECT_EQ (leaf ("-prefs/haflags").valueText(), "%0101");
    leaf ("-libs/fx/012/flags").setValue (4);
    EXPECT_EQ (leaf ("-libs/fx/012/flags").valueText(), "%0000000000000100");
}

// Checks the page leaf of each screen in three ways: the stored pointer, the lookup by path and
// the entry texts have to agree. Code that uses the pages array can then rely on reaching the same
// leaf as a path lookup.
TEST_F (ConsoleSide, ScreenPagesHaveTheirEnumerations)
{
    struct Case
    {
        const char* screen;
        const char* pages;
    };
    // The rows are read by screen number in the loop below, so they must stay in the order of the
    // screen enumeration and there must be at least kScreenCount of them. Inserting a screen in
    // the middle means inserting its row at the same place.
    const Case cases[] = {
        { "CHAN", "HOME|CONFIG|GATE|DYN|EQ|MIX|MAIN" },
        { "METER", "CHANNEL|MIXBUS|AUX/FX|IN/OUT|RTA" },
        { "ROUTE", "HOME|ANAOUT|AUXOUT|W71OUT|CARDOUT|AES50A|AES50B|XLROUT" },
        { "SETUP", "GLOB|CONF|REMOTE|NETW|NAMES|PREAMPS|CARD" },
        { "LIB", "CHAN|EFFECT|ROUTE" },
        { "FX", "HOME|FX1|FX2|FX3|FX4|FX5|FX6|FX7|FX8" },
        { "MON", "MONITOR|TALKA|TALKB|OSC" },
        { "USB", "HOME|CONFIG" },
        { "SCENE", "HOME|SCENES|BITS|PARSAFE|CHNSAFE|MIDI" },
        { "ASSIGN", "HOME|SETA|SETB|SETC" },
        { "LOCK", "LOCK" },
    };
    for (int s = 0; s < Cstate::kScreenCount; ++s)
    {
        const Case& c = cases[s];
        SCOPED_TRACE (c.screen);
        Cparam* page = root->stat->pages[static_cast<size_t> (s)];
        ASSERT_NE (page, nullptr);
        // Compares addresses, not contents: the array slot must be the very leaf that sits in the
        // tree under that screen's name. An array filled in another order would fail here even if
        // the leaves themselves were right.
        EXPECT_EQ (page, findParam (*root->stat, (std::string ("screen/") + c.screen + "/page").c_str()));
        EXPECT_EQ (page->getType(), NodeType::Enumeration);
        EXPECT_EQ (page->getIndex(), s);
        EXPECT_EQ (enumTexts (*page), c.pages);
        EXPECT_EQ (root->stat->screenPages[static_cast<size_t> (s)], page->getParent());
        // The page container is named like its screen's entry.
        EXPECT_STREQ (root->stat->screenLeaf->getEnumText (s), c.screen);
    }
}

// Builds the expected list group by group in strip order. The total is 32 channels, 8 auxes, 8
// effect returns, 16 buses, 6 matrices and the two mains, which makes 72. The order matters as
// much as the texts, because the position of a text is the value stored in the selection.
TEST_F (ConsoleSide, SelectionOffersTheSeventyTwoStripsButNoDca)
{
    std::string expected;
    auto add = [&expected] (const std::string& text) { expected += (expected.empty() ? "" : "|") + text; };
    char text[8];
    for (int n = 1; n <= 32; ++n)
        std::snprintf (text, sizeof (text), "Ch%02d", n), add (text);
    for (int n = 1; n <= 8; ++n)
        add ("Aux" + std::to_string (n));
    // Left and right of one effect return are neighbours, so the list runs Fx1L, Fx1R, Fx2L and so
    // on, and not all left sides first.
    for (int n = 1; n <= 4; ++n)
        add ("Fx" + std::to_string (n) + "L"), add ("Fx" + std::to_string (n) + "R");
    for (int n = 1; n <= 9; ++n)
        add ("Bus" + std::to_string (n));
    // From bus 10 on the prefix is shortened to "Bs", which keeps the text at four characters.
    // Looking for "Bus10" would therefore find no entry.
    for (int n = 10; n <= 16; ++n)
        add ("Bs" + std::to_string (n));
    for (int n = 1; n <= 6; ++n)
        add ("Mtx" + std::to_string (n));
    add ("LR");
    add ("M/C");

    Cparam& selidx = *root->stat->selidx;
    EXPECT_EQ (&selidx, &leaf ("-stat/selidx"));
    EXPECT_EQ (selidx.getType(), NodeType::Enumeration);
    EXPECT_EQ (selidx.getIndex(), 100);
    EXPECT_EQ (selidx.getNumSteps(), 72);
    EXPECT_EQ (enumTexts (selidx), expected);

    EXPECT_TRUE (selidx.setText ("M/C"));
    // "M/C" is the last of the 72 entries, so its value is 71 when counted from zero.
    EXPECT_EQ (selidx.getValue(), 71);
    // The number is past the last entry and must leave the selection on 71, the highest step.
    selidx.setValue (75); // a DCA's strip index
    EXPECT_EQ (selidx.getValue(), 71);
    // A text that is not among the entries is refused with a false result, so a caller can tell
    // that nothing was selected.
    EXPECT_FALSE (selidx.setText ("DCA1"));
}

// The validity flag separates leaves that hold a real value from those still waiting for one. The
// test first checks the leaves that must start valid, then counts the valid ones per container to
// show that no others do. The check for posted records has to stay at the top, before anything
// here changes a value.
TEST_F (ConsoleSide, ConstructionPostsNothingAndValidatesOnlyTheStartingValues)
{
    EXPECT_TRUE (capture.take().empty());

    struct Start
    {
        const char* path;
        const char* text;
    };
    // A starting value need not be the lower end of the range: rtime starts at 0 though it reaches
    // down to -1000, and undopt starts at GO, its second entry. A new row here also raises the
    // count expected for its container below.
    const Start starts[] = {
        { "-prefs/confirm_general", "ON" }, { "-prefs/confirm_overwrite", "ON" }, { "-prefs/confirm_sceneload", "ON" },
        { "-prefs/show_control", "SCENES" }, { "-prefs/rta/source", "-1" },       { "-prefs/rta/rtaongeq", "-1" },
        { "-stat/tape/rtime", "0" },         { "-action/goscene", "-1" },         { "-action/gosnippet", "-1" },
        { "-action/gocue", "-1" },           { "-action/undopt", "GO" },          { "-action/playtrack", "-1" },
        { "-action/setrtasrc", "-1" },       { "-show/prepos/current", "-1" },
    };
    for (const auto& s : starts)
    {
        const Cparam& p = leaf (s.path);
        EXPECT_TRUE (p.isValid()) << s.path;
        EXPECT_EQ (p.valueText(), s.text) << s.path;
    }
    EXPECT_EQ (root->localShow->current->getValue(), -1);
    EXPECT_TRUE (root->localShow->current->isValid());
    for (Cparam* sw : root->stat->soloSwitches)
    {
        EXPECT_TRUE (sw->isValid()) << sw->getPath();
        EXPECT_EQ (sw->getValue(), 0) << sw->getPath();
    }

    // Nothing else starts valid: the starting values above, the solo switches and the five
    // leaves of each of the 300 library entries.
    struct Count
    {
        Cnode* container;
        int valid;
    };
    // A show: its cue position, and the show store's starting values (the header's name and
    // version, 5 per cue, 4 per scene and 4 per snippet).
    const int kShowStarts = 1 + 2 + 500 * 5 + 100 * 4 + 100 * 4;
    // The 6 for preferences and the 6 for actions are exactly their rows in the table of starting
    // values. The 81 for status is the tape's rtime plus the 80 solo switches, and 1500 is five
    // leaves in each of 300 library entries.
    const Count counts[] = { { root->prefs, 6 }, { root->stat, 81 },       { root->action, 6 },    { root->libs, 1500 },
                             { root->consoleShow, kShowStarts }, { root->localShow, kShowStarts }, { root->insertHelper, 0 }, { root->urecHelper, 0 } };
    for (const auto& c : counts)
    {
        int valid = 0;
        // The leaf test must stand before the cast: the short circuit keeps containers, which are
        // not parameters, from being treated as Cparam. The conditional binds last, so each
        // visited node adds either 1 or 0.
        walk (*c.container, [&valid] (Cnode& node) { valid += node.isLeaf() && static_cast<Cparam&> (node).isValid() ? 1 : 0; });
        EXPECT_EQ (valid, c.valid) << c.container->getPath();
    }
    // The rewind time takes its lower end.
    leaf ("-stat/tape/rtime").setValue (-5000);
    // -5000 lies below the range and is limited to -1000. This is done after the counting, since
    // it writes to a leaf of the status container.
    EXPECT_EQ (leaf ("-stat/tape/rtime").getValue(), -1000);
}

// An entry is addressed by library number and a row counted from zero, while its name and its pos
// leaf count from one. Row 11 of library 1 is thus "/-libs/fx/012" with pos 12. The type leaf
// repeats the library number.
TEST_F (ConsoleSide, LibraryEntriesAreNumberedAndTypedByLibrary)
{
    Clibs& libs = *root->libs;
    const char* groups[] = { "ch", "fx", "r" };
    for (int kind = 0; kind < Clibs::kLibraryCount; ++kind)
    {
        for (int row = 0; row < Clibs::kEntriesPerLibrary; ++row)
        {
            Clibpreset* e = libs.entry (kind, row);
            ASSERT_NE (e, nullptr);
            char path[24];
            std::snprintf (path, sizeof (path), "/-libs/%s/%03d", groups[kind], row + 1);
            ASSERT_STREQ (e->getPath(), path);
            // All entries lie in one flat array, library after library with 100 each. Library 1,
            // row 11 is element 111.
            EXPECT_EQ (e, libs.entries[static_cast<size_t> (100 * kind + row)]);
            EXPECT_EQ (e->getType(), NodeType::Library);
            EXPECT_EQ (e->getIndex(), 0);
            EXPECT_EQ (e->pos->getValue(), row + 1) << path;
            EXPECT_EQ (e->type->getValue(), kind) << path;
            EXPECT_EQ (e->name->getString(), "") << path;
            EXPECT_EQ (e->flags->getValue(), 0) << path;
            EXPECT_EQ (e->hasdata->getValue(), 0) << path;
        }
    }
    // Library and row have to be checked separately, not just the flat position. Row 100 of
    // library 0 would compute to element 100, which exists but is the first entry of the next
    // library. The other two calls would land on 300, past the end, and on -95.
    EXPECT_EQ (libs.entry (3, 0), nullptr);
    EXPECT_EQ (libs.entry (0, 100), nullptr);
    EXPECT_EQ (libs.entry (-1, 5), nullptr);

    // An entry's change is recorded with the library code.
    capture.take();
    libs.entry (1, 11)->name->setText ("Hall");
    const auto records = capture.take();
    ASSERT_EQ (records.size(), 1u);
    // The record names the Library type and index 0, which is the same for all 300 entries. Only
    // the leaf pointer tells which entry was changed.
    EXPECT_EQ (records[0], (Cmessage { 'N', NodeType::Library, 0, libs.entry (1, 11)->name }));
}

// Builds entries on their own, outside any console tree, and so uses plain TEST with its own
// capture. Out-of-range arguments are brought into the leaf ranges and not rejected.
TEST (LibraryEntry, StartsFromItsArgumentsWithinTheLeafRanges)
{
    // Has to exist before the entries are built, so that a record posted by their constructors
    // would show up in the final check.
    RecordCapture capture;
    // The number 0 of a spare entry still gives position 1; a name is cut to 16 characters.
    Clibpreset temp (0, "temp", 0, 7);
    // The node name is formatted from the number as given, while the pos leaf is limited to its
    // range of 1 to 100. For the number 0 the two therefore differ: "000" against 1.
    EXPECT_STREQ (temp.getName(), "000");
    EXPECT_EQ (temp.pos->getValue(), 1);
    EXPECT_EQ (temp.name->getString(), "temp");
    EXPECT_EQ (temp.type->getValue(), 0);

    Clibpreset far (150, "A very long preset name", 2);
    // 150 is limited to 100, the upper end of pos. The name keeps its first 16 characters, the
    // size of the name leaf, and so ends in the middle of "preset".
    EXPECT_EQ (far.pos->getValue(), 100);
    EXPECT_EQ (far.name->getString(), "A very long pres");
    EXPECT_EQ (far.type->getValue(), 2);
    // Flags and hasdata count as valid from the start as well, which is why each library entry
    // contributes five valid leaves to the count in the construction test.
    EXPECT_TRUE (far.flags->isValid());
    EXPECT_TRUE (far.hasdata->isValid());
    EXPECT_TRUE (capture.take().empty());
}

// Two separate shows live under the same path text. A lookup from the root yields the console's
// one, so code that wants the local show must go through root->localShow.
TEST_F (ConsoleSide, BothShowsHaveTheirCuePositionAndLookupFindsTheConsoleMirror)
{
    ASSERT_NE (root->consoleShow, root->localShow);
    EXPECT_EQ (root->find ("-show/prepos/current"), root->consoleShow->current);
    EXPECT_EQ (root->consoleShow->prepos, root->consoleShow->current->getParent());
    // The local leaf reports the same path as its counterpart in the console's show. A path alone
    // is therefore not enough to tell which of the two a parameter belongs to.
    EXPECT_STREQ (root->localShow->current->getPath(), "/-show/prepos/current");
    EXPECT_EQ (root->localShow->current->getParent(), root->localShow->prepos);

    root->localShow->current->setValue (12);
    // The console's copy must still hold its starting value of -1 after the local position moved
    // to 12. The two leaves share a path but no value.
    EXPECT_EQ (root->consoleShow->current->getValue(), -1);
}

// The helper's arrays must point at the nodes that are also found by path. Slot e belongs to the
// name with number e + 1, so slot 0 is "001", and the container's own index equals the slot.
TEST_F (ConsoleSide, RecorderHelperKeepsItsSessionsAndMarkers)
{
    Curechelper& urec = *root->urecHelper;
    for (int e = 0; e < Curechelper::kEntryCount; ++e)
    {
        char path[32];
        std::snprintf (path, sizeof (path), "-urec/session/%03d/name", e + 1);
        EXPECT_EQ (urec.sessions[static_cast<size_t> (e)]->name, &leaf (path));
        EXPECT_EQ (urec.sessions[static_cast<size_t> (e)]->getIndex(), e);
        std::snprintf (path, sizeof (path), "-urec/marker/%03d/time", e + 1);
        EXPECT_EQ (urec.markers[static_cast<size_t> (e)]->time, &leaf (path));
        EXPECT_EQ (urec.markers[static_cast<size_t> (e)]->getIndex(), e);
    }
}

//==============================================================================
// User-assignable parameters bound to MIDI messages follow each other.
struct UserParams : ConsoleSide
{
    // Counts from zero, so entry (0) is "-stat/userpar/01". There is no range check; e has to stay
    // below Cuserpar::kCount.
    Cuserpar& entry (int e) { return *root->stat->userpars[static_cast<size_t> (e)]; }

    // Sets only the three binding fields and leaves the value alone. The tests bind all entries
    // involved first and then trigger the follow rule by setting a value.
    void bind (int e, char type, int channel, int number)
    {
        entry (e).midiType = type;
        entry (e).midiChannel = channel;
        entry (e).midiNumber = number;
    }
    int value (int e) { return entry (e).value->getValue(); }
};

// An entry starts with a blank message type, channel 0 and number 0. The type and the channel each
// keep it from acting as a source, whereas number 0 would be an ordinary note or controller
// number.
TEST_F (UserParams, EntriesStartUnboundAndInTheirPlaces)
{
    for (int e = 0; e < Cuserpar::kCount; ++e)
    {
        char path[24];
        std::snprintf (path, sizeof (path), "-stat/userpar/%02d", e + 1);
        EXPECT_EQ (&entry (e), root->find (path));
        EXPECT_EQ (entry (e).midiType.load(), ' ');
        EXPECT_EQ (entry (e).midiChannel.load(), 0);
        EXPECT_EQ (entry (e).midiNumber.load(), 0);
    }
}

// Entry 4 is the source that gets moved and entry 9 the possible follower. Kind, channel and
// number must all match for the value to be passed on, and the source's binding must be usable in
// itself.
TEST_F (UserParams, EntriesOnTheSameMessageFollow)
{
    struct Case
    {
        const char* what;
        char typeA;
        int channelA, numberA;
        char typeB;
        int channelB, numberB;
        bool follows;
    };
    // The valid limits show in the rows: channel 16 with number 0 works, while channels 0 and 17
    // and number 128 do not, even though both entries are bound alike. Upper and lower case are
    // equal for control changes and notes, but a lower-case "p" does not act as a program change.
    const Case cases[] = {
        { "same control change", 'c', 3, 7, 'c', 3, 7, true },
        { "upper and lower case", 'C', 3, 7, 'c', 3, 7, true },
        { "notes", 'N', 16, 0, 'n', 16, 0, true },
        { "other number", 'c', 3, 7, 'c', 3, 8, false },
        { "other channel", 'c', 3, 7, 'c', 4, 7, false },
        { "other message kind", 'c', 3, 7, 'n', 3, 7, false },
        { "unbound source", ' ', 3, 7, 'c', 3, 7, false },
        { "source without channel", 'c', 0, 7, 'c', 0, 7, false },
        { "source channel out of range", 'c', 17, 7, 'c', 17, 7, false },
        { "source number out of range", 'c', 3, 128, 'c', 3, 128, false },
        { "lower-case program change", 'p', 3, 7, 'p', 3, 7, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Clears what the previous case left behind. Each entry is unbound before its value is set
        // to 0, so the reset itself is not passed on to other entries.
        for (int e = 0; e < Cuserpar::kCount; ++e)
            bind (e, ' ', 0, 0), entry (e).value->setValue (0);
        bind (4, c.typeA, c.channelA, c.numberA);
        bind (9, c.typeB, c.channelB, c.numberB);
        bind (10, 'c', 5, 7); // a bystander on another channel

        entry (4).value->setValue (100);
        EXPECT_EQ (value (9), c.follows ? 100 : 0);
        EXPECT_EQ (value (10), 0);
    }

    // Three entries on one message all follow, whichever of them moves.
    for (int e : { 1, 20, 30 })
        bind (e, 'c', 3, 7);
    // The last table row left entries 4 and 9 bound; clearing them leaves only 1, 20 and 30 on
    // this message. The source 30 comes after both followers, so passing on does not depend on the
    // order of entries. It also crosses the boundary at entry 24, which matters only for program
    // changes.
    bind (4, ' ', 0, 0);
    bind (9, ' ', 0, 0);
    entry (30).value->setValue (55);
    EXPECT_EQ (value (1), 55);
    EXPECT_EQ (value (20), 55);
}

// Program changes follow their own rule. A switch, among entries 0 to 23, sends its program number
// to the targets, entries 24 to 35, on the same channel once its value reaches 64. The targets'
// own numbers, here 0 and 77, play no part in the match.
TEST_F (UserParams, ProgramChangeSwitchesActFromSixtyFourAndSetTheTargetsToTheirProgram)
{
    bind (2, 'P', 3, 9);   // a switch (entries 0-23)
    bind (5, 'P', 3, 40);  // another switch: left alone
    bind (24, 'P', 3, 0);  // targets (entries 24-35)
    bind (35, 'P', 3, 77);
    bind (30, 'P', 4, 0);  // a target on another channel
    bind (31, 'C', 3, 9);  // another message kind

    // 63 is the highest value that still counts as off, so the targets keep their 0.
    entry (2).value->setValue (63);
    EXPECT_EQ (value (24), 0);
    EXPECT_EQ (value (35), 0);

    entry (2).value->setValue (64);
    // The targets receive 9, the number bound to the switch, and not the 64 that was set on it.
    EXPECT_EQ (value (24), 9);
    EXPECT_EQ (value (35), 9);
    EXPECT_EQ (value (5), 0);
    EXPECT_EQ (value (30), 0);
    EXPECT_EQ (value (31), 0);

    // A target passes its own value to the other targets, never to the switches.
    entry (35).value->setValue (90);
    // A target passes on its value itself: entry 24 takes 90 and not 77, the number bound to entry
    // 35. Entry 30 stays at 0 because it listens on channel 4.
    EXPECT_EQ (value (24), 90);
    EXPECT_EQ (value (2), 64);
    EXPECT_EQ (value (5), 0);
    EXPECT_EQ (value (30), 0);
}
} // namespace
