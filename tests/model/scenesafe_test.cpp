// The scene-safe filter over lines of a scene being recalled.

#include "model/console/croot.h"
#include "model/show/scenesafe.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Puts console lines through isSceneSafe and checks which ones it drops and how it rewrites those
// it lets pass. The answer depends on the tree: the fixture builds one, and the tests set bits in
// the console show's header masks and in the safes of its scene 0, then hand a line to dropped.
// The filter edits the text it is given, so dropped works on a copy and can return that copy to
// the test. Masks keep their bits until set again, so a test that uses several puts the earlier
// ones back to 0.
class SceneSafeTest : public ::testing::Test
{
protected:
    // Must stay declared before the two references below: members initialise in declaration order,
    // and both references are taken through root.
    std::unique_ptr<Croot> root = buildConsoleTree();
    Cshowentry& header = *root->consoleShow->showfile->header;
    Cparam& params = *root->consoleShow->showfile->scenes[0]->safes;

    // Offers the line and returns whether it was dropped; rewritten gets the line afterwards.
    bool dropped (const std::string& line, std::string* rewritten = nullptr)
    {
        std::string text = line;
        const bool safe = isSceneSafe (text.data());
        if (rewritten != nullptr)
            *rewritten = text;
        return safe;
    }
};

TEST_F (SceneSafeTest, WithoutMasksOnlyConsoleSideLinesAreDropped)
{
    // With the masks as built, strip, routing, head-amp, effect and output lines pass, and so does
    // text that is no console path at all. Comparing the copy with the line shows that passing did
    // not alter a character.
    for (const char* line : { "ch/01/mix ON -10.0 ON +0 OFF -oo", "bus/16/config \"B\" 1 CY", "main/st/mix ON 0.0 +0", "config/routing/IN AN1-8",
                              "headamp/000 +20.0 ON", "fx/1/type HALL", "outputs/main/01 1 POST", "dca/8 ON -oo", "anything else" })
    {
        std::string after;
        EXPECT_FALSE (dropped (line, &after)) << line;
        EXPECT_EQ (after, line);
    }
    // These paths are dropped with no mask set, so no choice of safes decides about them here.
    EXPECT_TRUE (dropped ("-prefs/name \"x\""));
    EXPECT_TRUE (dropped ("-stat/solosw/01 ON"));
}

TEST_F (SceneSafeTest, MasksDropTheirLines)
{
    struct Case
    {
        const char* line;
        Cparam* mask;
        int value;
        bool drop;
    };
    // Mask bits count from 0 while strip names count from 1: ch/17 is bit 0 of chan32, fxrtn/02 is
    // bit 9 of returns (8 + 2 - 1), and in lrmtxdca mtx/02 is bit 1, main/st bit 6, main/m bit 7
    // and dca/3 bit 10 (8 + 3 - 1).
    const Case cases[] = {
        { "ch/01/eq/1 PEQ 1k00", header.chan16, 0x0001, true },
        { "ch/02/eq/1 PEQ 1k00", header.chan16, 0x0001, false },
        { "ch/17/eq ON", header.chan32, 0x0001, true },
        { "ch/05/preamp +0.0", &params, 1 << 6, true },
        { "ch/05/eq ON", &params, 1 << 6, false },
        { "ch/05/eq ON", &params, 1 << 4, true },
        { "auxin/03/eq ON", header.returns, 1 << 2, true },
        { "fxrtn/02/mix ON", header.returns, 1 << 9, true },
        { "fxrtn/02/mix ON", header.returns, 1 << 1, false },
        { "bus/03/eq ON", header.buses, 1 << 2, true },
        { "bus/03/eq ON", &params, 1 << 3, true },
        { "bus/03/mix/02 ON -oo", header.mxbuses, 0x01, true },
        { "ch/01/mix/03 ON -oo", header.mxsends, 1 << 2, true },
        { "ch/01/mix/04 ON -oo", header.mxsends, 1 << 2, false },
        { "ch/07/config \"A\" 1 YE 7", header.inputs, 0x02, true },
        { "ch/07/gate ON", header.inputs, 0x08, true },
        { "ch/07/insert ON", header.inputs, 0x10, true },
        { "ch/07/grp %00000000", header.inputs, 0x20, true },
        { "ch/07/delay ON", header.inputs, 0x01, true },
        { "mtx/02/mix ON", header.lrmtxdca, 1 << 1, true },
        { "main/st/mix ON", header.lrmtxdca, 1 << 6, true },
        { "main/m/mix ON", header.lrmtxdca, 1 << 6, false },
        { "main/m/mix ON", header.lrmtxdca, 1 << 7, true },
        { "dca/3 ON -oo", header.lrmtxdca, 1 << 10, true },
        { "fx/4/par 1 2 3", header.effects, 1 << 3, true },
        { "fx/4/par 1 2 3", &params, 1 << 2, true },
        { "outputs/aux/01 1 POST", header.console, 1 << 3, true },
        { "outputs/aux/01 1 POST", &params, 1 << 7, true },
        { "headamp/010 +20.0 ON", header.inputs, 0x01, true },
        { "headamp/010 +20.0 ON", &params, 1 << 6, true },
        // Config: talk only by parameter bit 1; the rest by bit 5, then routing, solo, other.
        { "config/talk OFF INT", &params, 1 << 1, true },
        { "config/talk OFF INT", &params, 1 << 5, false },
        { "config/chlink ON", &params, 1 << 5, true },
        { "config/routing/IN AN1-8", &params, 1 << 8, true },
        { "config/routing/IN AN1-8", header.console, 1 << 2, true },
        { "config/routing/IN AN1-8", header.console, 1 << 0, false },
        { "config/solo -oo", header.console, 1 << 1, true },
        { "config/mute ON", header.console, 1 << 0, true },
        // Names of strips that do not exist pass.
        { "ch/33/eq ON", &params, 1 << 4, false },
        { "dca/01 ON", header.lrmtxdca, 0xFF00, false },
        { "fx/9/type HALL", header.effects, 0xFF, false },
    };
    for (const Case& c : cases)
    {
        c.mask->setValue (c.value);
        EXPECT_EQ (dropped (c.line), c.drop) << c.line << " with " << c.mask->getName() << " " << c.value;
        // Without this reset a bit left in one mask would go on dropping lines in later cases, and
        // those that expect a pass would fail.
        c.mask->setValue (0);
    }
}

// In inputs, bit 0x80 holds back the mute and 0x40 the rest of a channel's mix line. Held-back
// values are marked by backslashes written over their text, so the line keeps its length; with
// both bits set nothing is left to send and the line is dropped.
TEST_F (SceneSafeTest, MixLineKeepsWhatItsBitsLeave)
{
    const std::string line = "ch/05/mix ON -10.0 ON +0 OFF -oo";
    std::string after;

    header.inputs->setValue (0x80); // the mute alone
    EXPECT_FALSE (dropped (line, &after));
    EXPECT_EQ (after, "ch/05/mix \\N -10.0 ON +0 OFF -oo");

    header.inputs->setValue (0x40); // the levels alone
    EXPECT_FALSE (dropped (line, &after));
    // The kept part, up to the blank after ON, is 13 of the line's 32 characters, so 19
    // backslashes follow; they cover the blanks between the values too.
    EXPECT_EQ (after, "ch/05/mix ON " + std::string (line.size() - 13, '\\'));

    header.inputs->setValue (0xC0);
    EXPECT_TRUE (dropped (line));

    // Bus mix lines follow "mxbuses".
    header.inputs->setValue (0);
    // With inputs back at 0, the backslash expected below can come only from this mask.
    header.mxbuses->setValue (0x80);
    EXPECT_FALSE (dropped ("bus/02/mix OFF -oo", &after));
    EXPECT_EQ (after, "bus/02/mix \\FF -oo");
}

TEST_F (SceneSafeTest, HeadampLineFollowsTheSafeChannelsSource)
{
    // Channel 1 on source 1: head-amp 0 with input block 1-8 on the local inputs, head-amp 32
    // with the block on AES50 A 1-8.
    root->strips[0]->config->source->setValue (1);
    // Channel 2 takes head-amp 1, but its bit in chan16 stays clear, so headamp/001 has to pass.
    root->strips[1]->config->source->setValue (2);
    header.chan16->setValue (0x0001);
    EXPECT_TRUE (dropped ("headamp/000 +20.0 ON"));
    EXPECT_FALSE (dropped ("headamp/001 +20.0 ON"));

    Cparam* block = root->config->routingLeaves[Cconfig::kInBlock];
    // Moves sources 1 to 8 to AES50 A: the same safe channel now guards head-amp 32 + 0 and gives
    // up head-amp 0.
    block->parseValue ("A1-8", 4);
    EXPECT_FALSE (dropped ("headamp/000 +20.0 ON"));
    EXPECT_TRUE (dropped ("headamp/032 +20.0 ON"));

    // An aux input kept safe by "return" guards its head-amp too.
    header.chan16->setValue (0);
    // The aux inputs follow the 32 channels, so index 32 is the first of them. The block still
    // points at A1-8, which makes source 3 head-amp 32 + 2 = 34.
    root->strips[32]->config->source->setValue (3);
    header.returns->setValue (0x01);
    EXPECT_TRUE (dropped ("headamp/034 +20.0 ON"));
}
} // namespace
