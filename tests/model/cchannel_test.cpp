// Channel strips: sections per strip kind, leaf definitions, change records and the hooks.

#include "model/console/cchannel.h"
#include "model/console/croot.h"
#include "model/seams/surface.h"
#include "tests/model/record_capture.h"
#include "tests/model/tree_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// Checks the channel strips of a console tree from three sides: which sections and leaves exist,
// how leaf values turn into text, and which change records an edit posts. Most tests edit a leaf
// found by its path and then drain the capture, so records left by the setup have to be taken out
// before the edit under test. Strips are addressed by a running index: 0 to 31 for ch, then auxin
// from 32, fxrtn from 40, bus from 48, mtx from 64, and main/st and main/m at 70 and 71. The last
// tests also need process-wide surface state, which their fixture or the test itself puts back.
struct StripTree : ConsoleTreeTest
{
};

// Builds the tail of an expected child list. Each number is padded to two digits and preceded by a
// space, so the result can be appended directly to the fixed names: a count of 2 gives " 01 02".
std::string sendNames (int count)
{
    std::string names;
    for (int n = 1; n <= count; ++n)
        names += (n < 10 ? " 0" : " ") + std::to_string (n);
    return names;
}

// Compares the child names of every strip with the list for its index range, including their
// order. It then checks that the section pointers kept in the strip agree with a search by name,
// so a section that is created but not stored, or stored under the wrong pointer, fails here.
TEST_F (StripTree, EachStripKindHasItsSections)
{
    for (Cchannel* strip : root->strips)
    {
        const int s = strip->getStrip();
        // The limits rise and the first match wins, so each line covers only the indexes left over
        // by the one before it. Strip 65 fails every test up to s < 64 and takes the list for s <
        // 70, the only one with both preamp and dyn but no gate.
        const char* expected = s < 32   ? "config delay preamp gate dyn insert eq mix grp automix"
                               : s < 40 ? "config preamp eq mix grp"
                               : s < 48 ? "config eq mix grp"
                               : s < 64 ? "config dyn insert eq mix grp"
                               : s < 70 ? "config preamp dyn insert eq mix grp"
                                        : "config dyn insert eq mix grp";
        EXPECT_EQ (childNames (*strip), expected) << strip->getPath();

        // The strip's references are its sections, null where absent.
        EXPECT_EQ (strip->config, strip->find ("config"));
        EXPECT_EQ (strip->delay, strip->find ("delay"));
        EXPECT_EQ (strip->preamp, strip->find ("preamp"));
        EXPECT_EQ (strip->gate, strip->find ("gate"));
        EXPECT_EQ (strip->dyn, strip->find ("dyn"));
        EXPECT_EQ (strip->insert, strip->find ("insert"));
        EXPECT_EQ (strip->eq, strip->find ("eq"));
        EXPECT_EQ (strip->mix, strip->find ("mix"));
        EXPECT_EQ (strip->grp, strip->find ("grp"));
        EXPECT_EQ (strip->automix, strip->find ("automix"));
        // Only the pairs have a stereo-link leaf (set by the configuration); the main strips none.
        EXPECT_EQ (strip->linkLeaf == nullptr, s >= 70) << strip->getPath();
    }
}

TEST_F (StripTree, SectionsHoldTheirLeavesInOrder)
{
    struct Case
    {
        const char* path;
        std::string children;
    };
    // These dynamics leaves are common to all strips that have the section. The cases append the
    // rest, because keysrc is present on channels and buses but not on matrices and main strips.
    const std::string dyn = "on mode det env thr ratio knee mgain attack hold release pos";
    // The number of sends and bands depends on the strip: 16 sends up to the effect returns, 6 on
    // buses and main strips, none on matrices, and 4 or 6 equaliser bands. Odd sends have pan and
    // type, even ones only on and level.
    const Case cases[] = {
        { "ch/01/config", "name icon color source" },
        { "auxin/08/config", "name icon color source" },
        { "fxrtn/01/config", "name icon color" },
        { "main/m/config", "name icon color" },
        { "ch/01/delay", "on time" },
        { "ch/01/preamp", "trim invert hpon hpslope hpf" },
        { "auxin/01/preamp", "trim invert" },
        { "mtx/01/preamp", "invert" },
        { "ch/01/gate", "on mode thr range attack hold release keysrc filter" },
        { "ch/01/gate/filter", "on type f" },
        { "ch/01/dyn", dyn + " keysrc mix auto filter" },
        { "bus/16/dyn", dyn + " keysrc mix auto filter" },
        { "mtx/01/dyn", dyn + " mix auto filter" },
        { "main/st/dyn", dyn + " mix auto filter" },
        { "bus/01/dyn/filter", "on type f" },
        { "ch/01/insert", "on pos sel" },
        { "ch/01/eq", "on 1 2 3 4" },
        { "fxrtn/08/eq", "on 1 2 3 4" },
        { "bus/01/eq", "on 1 2 3 4 5 6" },
        { "main/m/eq", "on 1 2 3 4 5 6" },
        { "ch/01/eq/1", "type f g q" },
        { "ch/01/mix", "on fader st pan mono mlevel" + sendNames (16) },
        { "fxrtn/08/mix", "on fader st pan mono mlevel" + sendNames (16) },
        { "bus/01/mix", "on fader st pan mono mlevel" + sendNames (6) },
        { "main/st/mix", "on fader pan" + sendNames (6) },
        { "main/m/mix", "on fader" + sendNames (6) },
        { "mtx/01/mix", "on fader" },
        { "ch/01/mix/01", "on level pan type" },
        { "ch/01/mix/02", "on level" },
        { "bus/01/mix/05", "on level pan type" },
        { "ch/01/grp", "dca mute" },
        { "bus/16/grp", "dca mute" },
        { "mtx/01/grp", "" },
        { "main/st/grp", "" },
        { "ch/32/automix", "group weight" },
    };
    for (const auto& c : cases)
    {
        Cnode* node = root->find (c.path);
        ASSERT_NE (node, nullptr) << c.path;
        // An empty child list is a valid result, as for mtx/01/grp, so the node must also prove to
        // be a container. Otherwise a leaf without children would pass the comparison below.
        EXPECT_FALSE (node->isLeaf()) << c.path;
        EXPECT_EQ (childNames (*node), c.children) << c.path;
    }
}

TEST_F (StripTree, LeavesHaveTheirKindRangeFormatAndUnit)
{
    // The field formatOrTexts has two meanings, chosen by kind: the joined entry texts for an
    // enumeration, the number format for other kinds. Null skips the format check and is used for
    // the text leaf; an enumeration must not have null, since its texts are always compared.
    struct Case
    {
        const char* path;
        int kind;
        int steps;
        float low, high;
        const char* formatOrTexts; // enumerations: the entry texts joined by "|"
        int unit;
        bool locked;
    };
    // The step count includes both ends. Delay time runs from 0.3 to 500 in steps of 0.1, which
    // makes 4997 intervals and 4998 steps; trim covers 36 dB in 0.25 dB steps, which makes 145.
    // For q the range is given downwards, so low is 10 and high is 0.3.
    const Case cases[] = {
        { "ch/01/config/name", NodeType::Text, 12, 0, 0, nullptr, 0, true },
        { "ch/01/config/icon", NodeType::Integer, 74, 1, 74, "%d", 0, true },
        { "ch/01/config/color", NodeType::Enumeration, 16, 0, 15, "OFF|RD|GN|YE|BL|MG|CY|WH|OFFi|RDi|GNi|YEi|BLi|MGi|CYi|WHi", 0, false },
        { "auxin/01/config/source", NodeType::Integer, 65, 0, 64, "%d", 0, true },
        { "ch/01/delay/on", NodeType::Enumeration, 2, 0, 1, "OFF|ON", 0, false },
        { "ch/01/delay/time", NodeType::Linear, 4998, 0.3f, 500, "%5.1f", Unit::Milliseconds, false },
        { "ch/01/preamp/trim", NodeType::Linear, 145, -18, 18, "%+.1f", Unit::Decibels, false },
        { "ch/01/preamp/hpslope", NodeType::Enumeration, 3, 0, 2, "12|18|24", 0, false },
        { "ch/01/preamp/hpf", NodeType::Logarithmic, 101, 20, 400, "%3f", Unit::Hertz, false },
        { "ch/01/gate/mode", NodeType::Enumeration, 5, 0, 4, "EXP2|EXP3|EXP4|GATE|DUCK", 0, false },
        { "ch/01/gate/thr", NodeType::Linear, 161, -80, 0, "%.1f", Unit::Decibels, false },
        { "ch/01/gate/range", NodeType::Linear, 58, 3, 60, "%.1f", Unit::Decibels, false },
        { "ch/01/gate/attack", NodeType::Linear, 121, 0, 120, "%.0f", Unit::Milliseconds, false },
        { "ch/01/gate/hold", NodeType::Logarithmic, 101, 0.02f, 2000, "%4.2f", Unit::Milliseconds, false },
        { "ch/01/gate/release", NodeType::Logarithmic, 101, 5, 4000, "%4.0f", Unit::Milliseconds, false },
        { "ch/01/gate/keysrc", NodeType::Integer, 65, 0, 64, "%d", 0, true },
        { "ch/01/gate/filter/type", NodeType::Enumeration, 9, 0, 8, "LC6|LC12|HC6|HC12|1.0|2.0|3.0|5.0|10.0", 0, false },
        { "ch/01/dyn/filter/f", NodeType::Logarithmic, 201, 20, 20000, "%k1f", Unit::Hertz, false },
        { "ch/01/dyn/mode", NodeType::Enumeration, 2, 0, 1, "COMP|EXP", 0, false },
        { "ch/01/dyn/det", NodeType::Enumeration, 2, 0, 1, "PEAK|RMS", 0, false },
        { "ch/01/dyn/env", NodeType::Enumeration, 2, 0, 1, "LIN|LOG", 0, false },
        { "ch/01/dyn/thr", NodeType::Linear, 121, -60, 0, "%.1f", Unit::Decibels, false },
        { "ch/01/dyn/ratio", NodeType::Enumeration, 12, 0, 11, "1.1|1.3|1.5|2.0|2.5|3.0|4.0|5.0|7.0|10|20|100", 0, false },
        { "ch/01/dyn/knee", NodeType::Linear, 6, 0, 5, "%1f", 0, false },
        { "ch/01/dyn/mgain", NodeType::Linear, 49, 0, 24, "%4.2f", Unit::Decibels, false },
        { "ch/01/dyn/pos", NodeType::Enumeration, 2, 0, 1, "PRE|POST", 0, false },
        { "bus/01/dyn/keysrc", NodeType::Integer, 65, 0, 64, "%d", 0, true },
        { "ch/01/dyn/mix", NodeType::Linear, 21, 0, 100, "%.0f", Unit::Percent, false },
        { "main/st/dyn/auto", NodeType::Enumeration, 2, 0, 1, "OFF|ON", 0, false },
        { "ch/01/insert/pos", NodeType::Enumeration, 2, 0, 1, "PRE|POST", 0, false },
        { "main/st/insert/sel", NodeType::Enumeration, 23, 0, 22,
          "OFF|FX1L|FX1R|FX2L|FX2R|FX3L|FX3R|FX4L|FX4R|FX5L|FX5R|FX6L|FX6R|FX7L|FX7R|FX8L|FX8R|AUX1|AUX2|AUX3|AUX4|AUX5|AUX6", 0, true },
        { "ch/01/eq/on", NodeType::Enumeration, 2, 0, 1, "OFF|ON", 0, false },
        { "ch/01/eq/1/type", NodeType::Enumeration, 6, 0, 5, "LCut|LShv|PEQ|VEQ|HShv|HCut", 0, false },
        { "bus/01/eq/1/type", NodeType::Enumeration, 6, 0, 5, "LCut|LShv|PEQ|VEQ|HShv|HCut", 0, false },
        { "mtx/01/eq/2/type", NodeType::Enumeration, 6, 0, 5, "LCut|LShv|PEQ|VEQ|HShv|HCut", 0, false },
        { "mtx/01/eq/1/type", NodeType::Enumeration, 14, 0, 13, "LCut|LShv|PEQ|VEQ|HShv|HCut|BU6|BU12|BS12|LR12|BU18|BU24|BS24|LR24", 0, false },
        { "main/m/eq/6/type", NodeType::Enumeration, 14, 0, 13, "LCut|LShv|PEQ|VEQ|HShv|HCut|BU6|BU12|BS12|LR12|BU18|BU24|BS24|LR24", 0, false },
        { "ch/01/eq/4/f", NodeType::Logarithmic, 201, 20, 20000, "%k1f", Unit::Hertz, false },
        { "ch/01/eq/2/g", NodeType::Linear, 121, -15, 15, "%+5.2f", Unit::Decibels, false },
        { "ch/01/eq/3/q", NodeType::Logarithmic, 72, 10, 0.3f, "%3.1f", 0, false },
        { "ch/01/mix/fader", NodeType::FaderLevel, 1024, -144, 10, "#f", Unit::Decibels, false },
        { "ch/01/mix/st", NodeType::Enumeration, 2, 0, 1, "OFF|ON", 0, false },
        { "ch/01/mix/pan", NodeType::Linear, 101, -100, 100, "%+f", 0, true },
        { "main/st/mix/pan", NodeType::Linear, 101, -100, 100, "%+f", 0, false },
        { "ch/01/mix/mlevel", NodeType::Level, 161, -144, 10, "#l", Unit::Decibels, false },
        { "ch/01/mix/03/level", NodeType::Level, 161, -144, 10, "#l", Unit::Decibels, false },
        { "ch/01/mix/03/pan", NodeType::Linear, 101, -100, 100, "%+f", 0, true },
        { "fxrtn/01/mix/01/type", NodeType::Enumeration, 6, 0, 5, "IN/LC|<-EQ|EQ->|PRE|POST|GRP", 0, false },
        { "bus/01/mix/01/type", NodeType::Enumeration, 5, 0, 4, "IN/LC|<-EQ|EQ->|PRE|POST", 0, false },
        { "main/m/mix/05/type", NodeType::Enumeration, 5, 0, 4, "IN/LC|<-EQ|EQ->|PRE|POST", 0, false },
        { "ch/01/grp/dca", NodeType::Integer, 256, 0, 255, "%%%08b", 0, false },
        { "bus/01/grp/mute", NodeType::Integer, 64, 0, 63, "%%%06b", 0, false },
        { "ch/08/automix/group", NodeType::Enumeration, 3, 0, 2, "OFF|X|Y", 0, false },
        { "ch/09/automix/group", NodeType::Enumeration, 1, 0, 0, "OFF", 0, false },
        { "ch/32/automix/weight", NodeType::Linear, 49, -12, 12, "%+5.1f", Unit::Decibels, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        const Cparam& p = leaf (c.path);
        EXPECT_EQ (p.getType(), c.kind);
        EXPECT_EQ (p.getNumSteps(), c.steps);
        EXPECT_EQ (p.getUnitFlags(), c.unit);
        EXPECT_EQ (p.isLocked(), c.locked);
        // A text leaf has no numeric range to compare; its step count of 12 is still checked
        // above.
        if (c.kind != NodeType::Text)
        {
            const auto [low, high] = p.getRange();
            // The tolerance grows with the size of the bound but never falls below 0.001. For
            // 20000 Hz it is 20, while for 0.3 it stays at 0.001, so rounding in the logarithmic
            // ranges does not fail the test.
            EXPECT_NEAR (low, c.low, 1e-3f * std::max (1.0f, std::abs (c.low)));
            EXPECT_NEAR (high, c.high, 1e-3f * std::max (1.0f, std::abs (c.high)));
        }
        if (c.kind == NodeType::Enumeration)
        {
            // Joins the entries from step 0 to the last step, with the separator only between
            // them. A two-entry switch gives "OFF|ON", so one comparison covers the number, order
            // and spelling of the entries.
            std::string texts;
            for (int i = 0; i <= p.getMaxStep(); ++i)
                texts += (i > 0 ? "|" : "") + std::string (p.getEnumText (i));
            EXPECT_EQ (texts, c.formatOrTexts);
        }
        else if (c.formatOrTexts != nullptr)
        {
            EXPECT_STREQ (p.getFormat(), c.formatOrTexts);
        }
    }
}

// Sets leaves by step and compares the formatted text, mostly at the first or last step, where an
// error in the step count or in the direction of a range shows up.
TEST_F (StripTree, ValueLawsAndTextsAtTheEnds)
{
    struct Case
    {
        const char* path;
        int step;
        const char* text;
    };
    // The last step is the step count minus one, so 71 is the end of the 72 q steps. Pan moves by
    // 2 per step from -100, so step 50 is exactly 0 and prints as "+0". The padding is part of the
    // expected text, as in "  0.3".
    const Case cases[] = {
        { "ch/01/eq/1/q", 71, "0.3" },          { "ch/01/eq/1/f", 200, "20k00" },
        { "ch/01/delay/time", 4997, "500.0" },  { "ch/01/delay/time", 0, "  0.3" },     { "ch/01/preamp/trim", 144, "+18.0" },
        { "ch/01/mix/pan", 50, "+0" },          { "ch/01/mix/fader", 0, "  -oo" },      { "ch/01/mix/01/level", 160, "+10.0" },
        { "ch/01/grp/dca", 5, "%00000101" },    { "ch/01/automix/weight", 0, "-12.0" }, { "ch/01/dyn/knee", 5, "5" },
    };
    for (const auto& c : cases)
    {
        Cparam& p = leaf (c.path);
        p.setValue (c.step);
        EXPECT_EQ (p.valueText(), c.text) << c.path;
    }
    // This relies on the first case of the table, which left the leaf at step 71; no later case
    // touches it. Step 0 then gives 10, which confirms that q falls as the step rises.
    EXPECT_NEAR (leaf ("ch/01/eq/1/q").getFloat(), 0.3f, 1e-4f);
    leaf ("ch/01/eq/1/q").setValue (0);
    EXPECT_FLOAT_EQ (leaf ("ch/01/eq/1/q").getFloat(), 10.0f);
}

// Channel 8 has the entries OFF, X and Y, so "Y" sets value 2. Channel 9 has only OFF: another
// text is refused with false, and a step beyond the single entry still leaves the value at 0.
TEST_F (StripTree, AutomixGroupsOnlyOnChannelsOneToEight)
{
    EXPECT_TRUE (leaf ("ch/08/automix/group").setText ("Y"));
    EXPECT_EQ (leaf ("ch/08/automix/group").getValue(), 2);
    EXPECT_FALSE (leaf ("ch/09/automix/group").setText ("X"));
    EXPECT_TRUE (leaf ("ch/09/automix/group").setText ("OFF"));
    leaf ("ch/09/automix/group").setValue (2);
    EXPECT_EQ (leaf ("ch/09/automix/group").getValue(), 0);
}

// Visits each strip and everything below it with an explicit stack instead of recursion. The order
// of the visit does not matter, since every node is compared with the index of the strip it was
// reached from.
TEST_F (StripTree, EveryNodeOfAStripCarriesTheStripIndex)
{
    for (Cchannel* strip : root->strips)
    {
        const int s = strip->getStrip();
        std::vector<Cnode*> pending { strip };
        while (! pending.empty())
        {
            Cnode* node = pending.back();
            pending.pop_back();
            // The dynamics key filter is told apart from the gate's by 256.
            const bool dynFilter = std::string (node->getName()) == "filter" && std::string (node->getParent()->getName()) == "dyn";
            // Only the filter container itself is offset; the leaves under it keep the plain strip
            // index. For bus/03, strip 50, the container has 306 while its on, type and f leaves
            // have 50.
            EXPECT_EQ (node->getIndex(), dynFilter ? s + 256 : s) << node->getPath();
            for (Cnode* child = node->firstChildOrNull(); child != nullptr; child = child->nextSiblingOrNull())
                pending.push_back (child);
        }
    }
}

// Edits one leaf per case and checks that exactly one record comes out. Its type is that of the
// section and its index that of the strip, while the pointer names the edited leaf.
TEST_F (StripTree, ChangesAreRecordedWithTheirSection)
{
    struct Case
    {
        const char* path;
        int type;
        int index;
    };
    // The type is not always named after the section in the path: a grp leaf reports as Mix, and
    // an equaliser band differs from the equaliser's own switch. The index is the zero-based
    // strip, so ch/05/mix/03/level gives 4 whatever the send number.
    const Case cases[] = {
        { "ch/01/gate/filter/f", NodeType::Gate, 0 },     // transparent key filter
        { "ch/01/dyn/filter/f", NodeType::Dynamics, 0 },
        { "bus/03/dyn/filter/type", NodeType::Dynamics, 50 },
        { "main/st/mix/fader", NodeType::Mix, 70 },       // never the "main" group's code
        { "main/m/eq/2/g", NodeType::EqBand, 71 },
        { "main/st/eq/on", NodeType::Equaliser, 70 },
        { "ch/05/mix/03/level", NodeType::Send, 4 },
        { "ch/01/config/color", NodeType::StripConfig, 0 },
        { "ch/02/delay/time", NodeType::Delay, 1 },
        { "mtx/02/preamp/invert", NodeType::Preamp, 65 },
        { "auxin/01/preamp/trim", NodeType::Preamp, 32 },
        { "ch/03/gate/thr", NodeType::Gate, 2 },
        { "ch/32/automix/weight", NodeType::Automix, 31 },
        { "auxin/01/grp/dca", NodeType::Mix, 32 },
        { "fxrtn/08/mix/on", NodeType::Mix, 47 },
        { "ch/01/insert/pos", NodeType::Insert, 0 },
    };
    // Drops whatever has been captured so far, so that the count for the first case covers only
    // its own edit.
    capture.take();
    for (const auto& c : cases)
    {
        Cparam& p = leaf (c.path);
        p.setValue (p.getMaxStep());
        const auto records = capture.take();
        ASSERT_EQ (records.size(), 1u) << c.path;
        EXPECT_EQ (records[0].kind, 'N') << c.path;
        EXPECT_EQ (records[0].type, c.type) << c.path;
        EXPECT_EQ (records[0].index, c.index) << c.path;
        EXPECT_EQ (records[0].pointer, &p) << c.path;
    }
    // A name is a text leaf.
    leaf ("ch/07/config/name").setText ("Kick");
    // The text edit must post the same kind of record as a numeric one. Channel 7 has strip index
    // 6.
    const auto records = capture.take();
    ASSERT_EQ (records.size(), 1u);
    EXPECT_EQ (records[0], (Cmessage { 'N', NodeType::StripConfig, 6, &leaf ("ch/07/config/name") }));
}

// Sends are paired from the start of the list: 01 owns the pan and type leaves that 02 points to,
// and so on. The on and level leaves stay separate for each send. Matrices have no sends, so the
// inner loop does not run for them.
TEST_F (StripTree, SecondSendOfAPairSharesPanAndType)
{
    for (Cchannel* strip : root->strips)
    {
        const auto& sends = strip->mix->sends;
        ASSERT_EQ (static_cast<int> (sends.size()), strip->mix->sendCount);
        for (size_t n = 0; n < sends.size(); ++n)
        {
            Cchsend* send = sends[n];
            EXPECT_EQ (send->sendNumber, static_cast<int> (n));
            // At an odd position the owner is the send just before it: position 3, named 04,
            // points to position 2, named 03. An even position owns its leaves itself.
            Cchsend* owner = n % 2 == 0 ? send : sends[n - 1];
            EXPECT_EQ (send->pan, owner->find ("pan")) << send->getPath();
            EXPECT_EQ (send->type, owner->find ("type")) << send->getPath();
            EXPECT_EQ (send->pan->getParent(), owner);
            if (send != owner)
            {
                // The second send must hold only the pointer. With a pan child of its own, the
                // same setting would have two paths and could take two different values.
                EXPECT_EQ (send->find ("pan"), nullptr);
                EXPECT_NE (send->on, owner->on);
                EXPECT_NE (send->level, owner->level);
            }
        }
    }

    // A pan written through send 02 is send 01's leaf and reports as send 01's change.
    Cchsend* second = root->strips[9]->mix->sends[1];
    // Strip 9 is ch/10 and position 1 is its send 02. The value written through it must be
    // readable at ch/10/mix/01/pan, with a single record that carries strip index 9.
    capture.take();
    second->pan->setValue (10);
    const auto records = capture.take();
    ASSERT_EQ (records.size(), 1u);
    EXPECT_EQ (records[0], (Cmessage { 'N', NodeType::Send, 9, second->pan }));
    EXPECT_EQ (leaf ("ch/10/mix/01/pan").getValue(), 10);
}

// Selecting an insert on a strip must write the strip's code into the matching slot under -insert,
// and choosing OFF must set that slot back to 0. Each case starts from a free slot and leaves it
// free again.
TEST_F (StripTree, InsertSelectionKeepsTheMapInStep)
{
    struct Case
    {
        const char* strip;
        const char* sel;
        const char* slot;
        int code;
    };
    // The code is not the strip index. Channels count from 1, so ch/05 gives 5 and ch/32 gives 32.
    // Buses continue at 33, because auxin and fxrtn have no insert; from strip 48 on the code is
    // the index minus 15, so mtx/06 (69) gives 54. Code 0 means no strip.
    const Case cases[] = {
        { "ch/05", "FX2R", "fx2R", 5 },    { "ch/32", "FX1L", "fx1L", 32 },    { "bus/01", "AUX1", "aux1", 33 },
        { "mtx/06", "FX8R", "fx8R", 54 },  { "main/m", "FX4L", "fx4L", 56 },
    };
    // Main stereo (code 55) takes both slots of a pair: the insert map's own tests cover it.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.strip);
        Cparam& sel = leaf ((std::string (c.strip) + "/insert/sel").c_str());
        Cparam& slot = leaf ((std::string ("-insert/") + c.slot).c_str());
        capture.take();

        ASSERT_TRUE (sel.setText (c.sel));
        EXPECT_EQ (slot.getValue(), c.code);
        // The map's record comes first: the hook runs before the selection is posted.
        auto records = capture.take();
        ASSERT_EQ (records.size(), 2u);
        EXPECT_EQ (records[0], (Cmessage { 'N', NodeType::Group, 0, &slot }));
        EXPECT_EQ (records[1].pointer, &sel);

        ASSERT_TRUE (sel.setText ("OFF"));
        EXPECT_EQ (slot.getValue(), 0);
        // Clearing the selection also posts two records, one for the slot and one for the
        // selection.
        EXPECT_EQ (capture.take().size(), 2u);
    }

    // Switching the insert on or off leaves the map as it is.
    Cchinsert* insert = root->strips[2]->insert;
    // FX3L is entry 5 of the selection list, which is the value lastSel must still hold after the
    // switch has been turned on and off. Strip 2 is ch/03, so the slot keeps code 3.
    insert->sel->setText ("FX3L");
    insert->on->setValue (1);
    insert->on->setValue (0);
    EXPECT_EQ (leaf ("-insert/fx3L").getValue(), 3);
    EXPECT_EQ (insert->lastSel, 5);
}

// Builds a strip with no parent next to a complete tree and edits leaves that have hooks. The
// hooks must cope with a strip that has no root above it and must not reach into the unrelated
// tree.
TEST (StripOutsideATree, HooksTouchNothingElse)
{
    RecordCapture capture;
    auto tree = buildConsoleTree();
    Cchannel loose ("05", 4, NodeType::Channel);
    loose.insert->sel->setText ("FX2R");
    loose.grp->dca->setValue (3);
    loose.config->source->setValue (9);
    // FX2R is entry 4, so the strip still remembers its own selection although there is no insert
    // map to update.
    EXPECT_EQ (loose.insert->lastSel, 4);
    EXPECT_FALSE (findParam (*tree, "-insert/fx2R")->isValid());
    // Only the edited leaves report.
    const auto records = capture.take();
    // The capture was not drained before this point, so the count of three also shows that
    // building the tree and the loose strip posts nothing.
    ASSERT_EQ (records.size(), 3u);
    EXPECT_EQ (records[0].pointer, loose.insert->sel);
    EXPECT_EQ (records[1].pointer, loose.grp->dca);
    EXPECT_EQ (records[2].pointer, loose.config->source);
}

// Console-side state that the hooks read: added when the tree does not hold it yet.
Cparam& leafOrAdd (Cnode& container, const char* name, int index)
{
    // The table is static because the new leaf may refer to it after this function has returned.
    static const char* const onOff[] = { "OFF", "ON" };
    // A leaf that is already there is returned as it is, with its current value, and the index
    // argument is then not used. Callers therefore set the value themselves.
    if (Cparam* p = findParam (container, name))
        return *p;
    return *container.add<Cparam> (name, index, 2, onOff);
}

// An edit of a dca or mute membership must also post the hardmute leaf again when either of the
// two preferences is on. The dcamute preference alone is enough, although the leaf that is posted
// is still hardmute.
TEST_F (StripTree, GroupChangeRepostsHardMuteWhileGroupMutesApply)
{
    Cparam& hardmute = leafOrAdd (*root->prefs, "hardmute", 0);
    Cparam& dcamute = leafOrAdd (*root->prefs, "dcamute", 0);
    Cparam& dca = leaf ("ch/04/grp/dca");
    Cparam& mute = leaf ("bus/02/grp/mute");

    struct Case
    {
        int hard, dcaMute;
        bool reposted;
    };
    const Case cases[] = { { 0, 0, false }, { 1, 0, true }, { 0, 1, true }, { 1, 1, true } };
    // The counter gives each of the eight edits a new value, 1 to 8, so every one is a real
    // change. Both leaves can hold these values, since the smaller of them goes up to 63.
    int step = 0;
    for (const auto& c : cases)
    {
        hardmute.setValue (c.hard);
        dcamute.setValue (c.dcaMute);
        for (Cparam* member : { &dca, &mute })
        {
            // On the first pass this also removes the records posted by setting the two
            // preferences above.
            capture.take();
            member->setValue (++step);
            const auto records = capture.take();
            ASSERT_EQ (records.size(), c.reposted ? 2u : 1u) << c.hard << c.dcaMute;
            if (c.reposted)
            {
                // The repeated hardmute record comes before the record of the edited leaf, so the
                // latter is checked through back() and the same check serves both counts.
                EXPECT_EQ (records[0].pointer, &hardmute);
            }
            EXPECT_EQ (records.back().pointer, member);
        }
    }
}

// A head-amp lookup that remembers what the preamp hook asked for.
struct LookupLog
{
    // The members are static because the lookup is installed as a plain function pointer and has
    // no object to write to. They outlive a single test, so the fixture clears them before each
    // one.
    static inline std::vector<std::pair<int, bool>> calls;
    static inline Cnode* answer = nullptr;
    static Cnode* lookup (int source, bool controllableOnly)
    {
        // Records the arguments before answering, so a call that is answered with null is still
        // counted.
        calls.emplace_back (source, controllableOnly);
        return answer;
    }
};

// Prepares the preferences and the head-amp lookup that the remote branch of the preamp hook
// needs. It does not set localRoot; a test points it at the local node itself, so that it can
// first check the behaviour without it.
struct RemoteSurface : StripTree
{
    Cnode local { "local", NodeType::EditorLocal, 0 };
    Cnode headamp { 7, "%03d", NodeType::Headamp, 7 };

    // Adds the remote container and its enable leaf only where the tree lacks them, so the fixture
    // works with either form of the tree. The log is reset before the lookup is installed, so
    // calls of an earlier test are not counted.
    RemoteSurface()
    {
        static const char* const onOff[] = { "OFF", "ON" };
        Cnode* remote = root->prefs->find ("remote");
        if (remote == nullptr)
            remote = root->prefs->add<Cnode> ("remote", NodeType::ConsolePrefs, 0);
        if (findParam (*remote, "enable") == nullptr)
            remote->add<Cparam> ("enable", 0, 2, onOff);
        headamp.add<Cparam> ("gain", 0, -12.0f, 60.0f, 145, "%+.1f", Unit::Decibels);
        headamp.add<Cparam> ("phantom", 0, 2, onOff);
        LookupLog::calls.clear();
        LookupLog::answer = nullptr;
        setHeadampLookup (&LookupLog::lookup);
    }
    // Both are globals that outlive the fixture. localRoot may point to the member local, which is
    // destroyed right after this body, so it has to be cleared here.
    ~RemoteSurface() override
    {
        setHeadampLookup (nullptr);
        localRoot = nullptr;
    }
    // May dereference the result directly because the constructor has made sure that the leaf
    // exists.
    Cparam& remoteEnable() { return *findParam (*root->prefs, "remote/enable"); }
};

// The lookup must run only when remote/enable is on and localRoot is set. The test switches on one
// condition at a time and counts the calls after each stage.
TEST_F (RemoteSurface, PreampAsksForTheControllableHeadampOfTheSourceOnlyWithRemote)
{
    Cparam& source = leaf ("ch/05/config/source");

    // Without the remote protocol or without the local tree the lookup is not needed.
    source.setValue (9);
    remoteEnable().setValue (1);
    source.setValue (10);
    EXPECT_TRUE (LookupLog::calls.empty());

    localRoot = &local;
    source.setValue (11);
    ASSERT_EQ (LookupLog::calls.size(), 1u);
    // Sources are numbered from 1 with 0 as off, while the lookup expects a zero-based number:
    // source 11 is asked for as 10. The second value asks for controllable head-amps only.
    EXPECT_EQ (LookupLog::calls[0], std::make_pair (10, true));

    // A found head-amp and the aux inputs' preamps take the same road; matrices have no source.
    LookupLog::answer = &headamp;
    leaf ("auxin/03/preamp/invert").setValue (1);
    leaf ("mtx/01/preamp/invert").setValue (1);
    // Two edits were made but only the auxin one adds a call. Its source is still 0, so the lookup
    // gets -1, which shows that a strip without a chosen source asks as well.
    ASSERT_EQ (LookupLog::calls.size(), 2u);
    EXPECT_EQ (LookupLog::calls[1], std::make_pair (-1, true));

    // Switching the protocol off again must stop the lookups although localRoot is still set, so
    // the count stays at 2.
    remoteEnable().setValue (0);
    source.setValue (12);
    EXPECT_EQ (LookupLog::calls.size(), 2u);
}

TEST_F (RemoteSurface, MirrorHooksRunWithEveryStateAndPostOnlyTheirOwnRecord)
{
    // With the remote protocol, a selection, sends on faders and the surface modes set, the
    // surface hooks take every branch; the tree sees nothing but the edited leaves.
    localRoot = &local;
    remoteEnable().setValue (1);
    // The midi container gives the surface hooks an encoder and an effect value to read under
    // localRoot.
    Cnode* midi = local.add<Cnode> ("midi", NodeType::EditorMidi, 0);
    midi->add<Cparam> ("encoder", 0, 0, 5)->setValue (4);
    midi->add<Cparam> ("effect", 1, 0, 8);
    // Keeps the previous state while switching the surface on, so that the end of the test can
    // restore it for others in the same process.
    const bool wasEnabled = surfaceEnabled.exchange (true);

    Cparam* selidx = findParam (*root->stat, "selidx");
    // The range 0 to 71 covers every strip index, from ch/01 to main/m.
    if (selidx == nullptr)
        selidx = root->stat->add<Cparam> ("selidx", 100, 0, 71);
    Cparam& sendsOnFader = leafOrAdd (*root->stat, "sendsonfader", 103);

    const char* edits[] = { "ch/03/mix/05/level", "bus/05/mix/fader", "ch/03/mix/fader", "main/st/mix/fader", "ch/03/eq/2/g",
                            "bus/01/eq/6/f",      "ch/03/eq/on",      "ch/03/config/name", "fxrtn/01/eq/1/g", "mtx/01/eq/5/q" };
    int step = 1;
    // Strip 2 is ch/03 and strip 52 is bus/05, so some of the edited paths belong to the selected
    // strip. Strip 66 is mtx/03, which none of the paths belongs to, so there each edit falls on a
    // strip that is not selected.
    for (int selected : { 2, 52, 66 })
    {
        selidx->setValue (selected);
        for (int onFader = 0; onFader < 2; ++onFader)
        {
            sendsOnFader.setValue (onFader);
            for (const char* path : edits)
            {
                Cparam& p = leaf (path);
                // Takes out the records of the selection and of the sends-on-fader switch as well,
                // which are posted before the first edit of a round.
                capture.take();
                // Each edit has to change the value. Names get a running number, n1 to n6 over the
                // six rounds, and numeric leaves move up one step and wrap to 0 after the last, so
                // a switch goes from 1 back to 0.
                if (p.getType() == NodeType::Text)
                    p.setText (("n" + std::to_string (step++)).c_str());
                else
                    p.setValue ((p.getValue() + 1) % (p.getMaxStep() + 1));
                const auto records = capture.take();
                // A hook that wrote to another leaf of the tree would add a second record here.
                ASSERT_EQ (records.size(), 1u) << path;
                EXPECT_EQ (records[0].pointer, &p) << path;
            }
        }
    }
    surfaceEnabled.store (wasEnabled);
}
} // namespace
