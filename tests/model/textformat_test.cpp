// The tree text format: writing, the header line, the three readers and background loads.

#include "model/console/croot.h"
#include "model/files/textformat.h"
#include "model/queue/cmessagequeue.h"
#include "tests/model/leaf_walk.h"
#include "tests/model/record_capture.h"
#include "tests/model/tree_fixture.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace
{
std::vector<Cparam*> leavesOf (Cnode& node)
{
    std::vector<Cparam*> leaves;
    forEachLeaf (node, [&] (Cparam& p) { leaves.push_back (&p); });
    return leaves;
}

// Every leaf at a random step; text leaves take texts that need care in the format.
void randomise (Cnode& node, unsigned seed)
{
    std::mt19937 rng (seed);
    const char* const texts[] = { "Kick In", "  two blanks", "\\back slash", "x", "", "a-b_c.d", "#hash", "1-2 3" };
    forEachLeaf (node, [&] (Cparam& p) {
        if (p.getType() == NodeType::Text)
            p.setTextExactly (texts[rng() % std::size (texts)], 12);
        else
            p.setValue (std::uniform_int_distribution<int> (p.getMinStep(), p.getMaxStep()) (rng));
    });
}

struct TextFormat : testing::Test
{
    RecordCapture capture;
    std::unique_ptr<Croot> root = buildConsoleTree();

    Cparam& leaf (const char* path) { return requireLeaf (*root, path); }
    std::string text (const char* path) { return leaf (path).valueText(); }
    bool load (const std::string& t) { return loadText (*root, t.data(), static_cast<int> (t.size())); }
};

//==============================================================================
// Round trips: the value text of every leaf survives toText -> loadText. A format coarser than the
// steps (fader levels, some logarithmic leaves) may move a leaf to a neighbouring step that prints
// the same text; nothing else moves.
TEST_F (TextFormat, RoundTripsTheWholeConsoleState)
{
    for (unsigned seed : { 74u, 2091u })
    {
        randomise (*root, seed);
        leaf ("config/routing/routswitch").setText ("PLAY"); // the line after the routing blocks
        leaf ("ch/05/config/name").setTextExactly ("  lead", 12);
        leaf ("dca/2/config/name").setTextExactly ("\\lead", 12);
        const std::string state = toText (*root, 0);

        auto fresh = buildConsoleTree();
        EXPECT_TRUE (loadText (*fresh, state.data(), static_cast<int> (state.size())));

        const auto before = leavesOf (*root);
        const auto after = leavesOf (*fresh);
        ASSERT_EQ (before.size(), after.size());
        int moved = 0;
        for (size_t i = 0; i < before.size(); ++i)
        {
            ASSERT_STREQ (before[i]->getPath(), after[i]->getPath());
            EXPECT_EQ (before[i]->valueText(), after[i]->valueText()) << before[i]->getPath();
            if (before[i]->getValue() != after[i]->getValue())
            {
                ++moved;
                const int kind = before[i]->getType();
                EXPECT_TRUE (kind == NodeType::FaderLevel || kind == NodeType::Logarithmic) << before[i]->getPath();
            }
        }
        EXPECT_GT (moved, 0);
        EXPECT_EQ (fresh->config->routswitch->valueText(), "PLAY");
        EXPECT_EQ (findParam (*fresh, "ch/05/config/name")->getString(), "  lead");
        EXPECT_EQ (findParam (*fresh, "dca/2/config/name")->getString(), "\\lead");
        // The state is written again exactly as it was read.
        EXPECT_EQ (toText (*fresh, 0), state);
        root = std::move (fresh);
    }
}

TEST_F (TextFormat, RoundTripsSubtreesOfEachStripKindWithACut)
{
    // Each strip kind, a DCA, an output with its delay and one with its loudspeaker, a head-amp,
    // and the configuration, written relative to themselves and loaded with themselves as root.
    const char* const subtrees[] = { "ch/07", "auxin/03", "fxrtn/08", "bus/12", "mtx/02", "main/st", "main/m", "dca/5",
                                     "outputs/main/04", "outputs/w71/02", "headamp/100", "config", "ch/01/eq" };
    auto fresh = buildConsoleTree();
    for (const char* path : subtrees)
    {
        Cnode& from = *root->find (path);
        Cnode& to = *fresh->find (path);
        randomise (from, 5);
        const std::string relative = toText (from, from.getPathLength());
        EXPECT_TRUE (loadText (to, relative.data(), static_cast<int> (relative.size()))) << path << "\n" << relative;
        const auto a = leavesOf (from), b = leavesOf (to);
        ASSERT_EQ (a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ (a[i]->valueText(), b[i]->valueText()) << a[i]->getPath();
    }
}

//==============================================================================
TEST_F (TextFormat, WriterPathsAndCuts)
{
    Cnode& eq = *root->find ("ch/01/eq");
    leaf ("ch/01/eq/on").setText ("ON");
    leaf ("ch/01/eq/2/type").setText ("PEQ");
    const std::string absolute = toText (eq, 0);
    EXPECT_EQ (absolute.substr (0, 61), "/ch/01/eq ON\n/ch/01/eq/1 LCut 20.0 -15.0  10\n/ch/01/eq/2 PEQ ");
    EXPECT_EQ (toText (eq, 1).substr (0, 28), "ch/01/eq ON\nch/01/eq/1 LCut ");

    // With the cut at the container's own path length, each of its leaves stands on a line of its
    // own by name, and its descendants' lines read relative to it.
    EXPECT_EQ (toText (*root->find ("ch/01/config"), 13), "name \"\"\nicon 1\ncolor OFF\nsource 0\n");
    EXPECT_EQ (toText (eq, 9).substr (0, 32), "on ON\n/1 LCut 20.0 -15.0  10\n/2 ");
    // Past the path length as well.
    EXPECT_EQ (toText (*root->find ("config/mono"), 40), "mode LR+M\nlink OFF\n");

    // A leaf writes itself; a container with leaves after a child container gets a second line.
    EXPECT_EQ (toText (leaf ("ch/01/mix/fader"), 0), "/ch/01/mix/fader   -oo\n");
    const std::string routing = toText (*root->config->routing, 0);
    EXPECT_EQ (routing.substr (routing.rfind ("\n/config/routing ")), "\n/config/routing REC\n");

    // Children named with "-" are left out of every walk but are written when asked for.
    const std::string state = toText (*root, 0);
    EXPECT_EQ (state.find ("/-"), std::string::npos);
    EXPECT_EQ (state.substr (0, 15), "/config/chlink ");
    EXPECT_EQ (toText (*root->insertHelper, 0).substr (0, 16), "/-insert 0 0 0 0");

    // Every line of the state fits the readers' line length, and the whole fits the 100,000-byte
    // buffers of the undo snapshot and the file store.
    randomise (*root, 1);
    const std::string full = toText (*root, 0);
    EXPECT_LT (full.size(), 100000u);
    size_t start = 0, longest = 0;
    for (size_t nl; (nl = full.find ('\n', start)) != std::string::npos; start = nl + 1)
        longest = std::max (longest, nl - start);
    EXPECT_LE (longest, static_cast<size_t> (kMaxTextLine));
    EXPECT_EQ (start, full.size());
}

TEST_F (TextFormat, SmallBuffersReportThatTheTextDidNotFit)
{
    randomise (*root, 9);
    Cnode& strip = *root->find ("ch/01");
    const std::string whole = toText (strip, 0);

    std::vector<char> buffer (whole.size() + 1000, '@');
    bool complete = false;
    int end = toText (strip, buffer.data(), 0, 0, static_cast<int> (buffer.size()), complete);
    EXPECT_TRUE (complete);
    EXPECT_EQ (std::string (buffer.data(), static_cast<size_t> (end)), whole);
    EXPECT_EQ (buffer[static_cast<size_t> (end)], 0);

    // Too small, at a start position: whole lines only, nothing past the size, and the caller knows.
    for (int size : { 20, 530, 700, static_cast<int> (whole.size()) })
    {
        std::fill (buffer.begin(), buffer.end(), '@');
        complete = true;
        end = toText (strip, buffer.data(), 10, 0, size, complete);
        EXPECT_FALSE (complete) << size;
        EXPECT_LE (end, size);
        EXPECT_TRUE (end == 10 || buffer[static_cast<size_t> (end - 1)] == '\n') << size;
        EXPECT_EQ (whole.compare (0, static_cast<size_t> (end - 10), buffer.data() + 10, static_cast<size_t> (end - 10)), 0) << size;
        for (size_t i = static_cast<size_t> (size); i < buffer.size(); ++i)
            ASSERT_EQ (buffer[i], '@') << "written past the size at " << i;
    }
}

TEST_F (TextFormat, HeaderLineIsExactly128Bytes)
{
    struct Case
    {
        const char* entry;
        std::string values;
    };
    leaf ("dca/1/config/name").setText ("Drums");
    leaf ("config/linkcfg/dyn").setText ("ON");
    const Case cases[] = { { "config/linkcfg", " OFF OFF ON OFF" },
                           { "dca/1/config", " \"Drums\" 1 OFF" },
                           // Leaves before a child container: only the entry's own line.
                           { "config/talk", " OFF INT" },
                           { "ch/01/mix/fader", "   -oo" } };
    for (const auto& c : cases)
    {
        char header[kFileHeaderSize + 8];
        std::memset (header, '@', sizeof (header));
        makeFileHeader (header, *root->find (c.entry));
        const std::string line (header, kFileHeaderSize);
        EXPECT_EQ (line.substr (0, 5 + c.values.size()), "#2.7#" + c.values) << c.entry;
        EXPECT_EQ (line.find_first_not_of (' ', 5 + c.values.size()), static_cast<size_t> (kFileHeaderSize - 1)) << c.entry;
        EXPECT_EQ (line.find ('\n'), static_cast<size_t> (kFileHeaderSize - 1)) << c.entry;
        EXPECT_EQ (header[kFileHeaderSize], '@');
    }

    // Values that need more room are cut at byte 126.
    Cnode entry ("/", NodeType::Root, 0);
    Cnode* e = entry.add<Cnode> ("e", NodeType::Library, 0);
    for (int i = 0; i < 3; ++i)
        e->add<Cparam> ("t", i, 60)->setText (std::string (60, static_cast<char> ('a' + i)).c_str());
    entry.buildPaths();
    char header[kFileHeaderSize];
    makeFileHeader (header, *e);
    const std::string expected = "#2.7# \"" + std::string (60, 'a') + "\" \"" + std::string (57, 'b');
    EXPECT_EQ (std::string (header, kFileHeaderSize - 1), expected);
    EXPECT_EQ (header[kFileHeaderSize - 1], '\n');
}

//==============================================================================
TEST_F (TextFormat, ReadingExamples)
{
    // A path alone sets the base; "fader -10.0" then sets step 512.
    EXPECT_TRUE (load ("/ch/01/mix\nfader -10.0\n"));
    EXPECT_EQ (leaf ("ch/01/mix/fader").getValue(), 512);

    // Two leaves of a band; the others keep their values.
    leaf ("ch/01/eq/1/g").setValue (77);
    EXPECT_TRUE (load ("/ch/01/eq/1 PEQ 1k00"));
    EXPECT_EQ (text ("ch/01/eq/1/type"), "PEQ");
    EXPECT_EQ (leaf ("ch/01/eq/1/f").getValue(), 113); // the step nearest 1 kHz (990.9 Hz)
    EXPECT_EQ (leaf ("ch/01/eq/1/g").getValue(), 77);

    // Comments, blank lines and CR LF line ends; relative paths and "." climbing from the base.
    EXPECT_TRUE (load ("  # a comment\r\n\r\n   \n/ch/02\nmix/fader +5.0\r\n./03/mix/on ON\n"));
    EXPECT_EQ (text ("ch/02/mix/fader"), " +5.0");
    EXPECT_EQ (text ("ch/03/mix/on"), "ON");

    // An unknown path fails the line; the following lines still apply.
    EXPECT_FALSE (load ("/ch/01/mix/fader 0\n/ch/33/mix/fader 0\n/ch/01/mix on\nnothing\n/ch/04/mix/on ON\n"));
    EXPECT_EQ (text ("ch/04/mix/on"), "ON");

    // Quoted texts keep their blanks; a missing closing quote takes the rest of the line.
    EXPECT_TRUE (load ("/ch/05/config \"a b  c\" 7 GN"));
    EXPECT_EQ (text ("ch/05/config/name"), "a b  c");
    EXPECT_EQ (text ("ch/05/config/icon"), "7");
    EXPECT_EQ (text ("ch/05/config/color"), "GN");
    EXPECT_TRUE (load ("/ch/06/config/name \"open end"));
    EXPECT_EQ (text ("ch/06/config/name"), "open end");

    // A 600-character line in memory is read as two lines: 512 characters, then the rest.
    std::string line = "/ch/07/mix/fader -10.0";
    line.resize (512, ' ');
    line += "/ch/08/mix/fader -20.0";
    line.resize (600, ' ');
    EXPECT_TRUE (load (line));
    EXPECT_EQ (text ("ch/07/mix/fader"), "-10.0");
    EXPECT_EQ (text ("ch/08/mix/fader"), "-20.0");
}

TEST_F (TextFormat, TheRoutingSwitchLineReloads)
{
    // "routswitch" follows the six routing blocks, so the writer gives it a second
    // "/config/routing" line; read back, its value goes to the switch, not to "IN/1-8".
    leaf ("config/routing/IN/1-8").setText ("A1-8");
    leaf ("config/routing/routswitch").setText ("PLAY");
    const std::string saved = toText (*root->config->routing, 0);
    leaf ("config/routing/routswitch").setText ("REC");
    EXPECT_TRUE (load (saved));
    EXPECT_EQ (text ("config/routing/routswitch"), "PLAY");
    EXPECT_EQ (text ("config/routing/IN/1-8"), "A1-8");
    EXPECT_TRUE (load ("/config/routing REC"));
    EXPECT_EQ (text ("config/routing/routswitch"), "REC");
    EXPECT_FALSE (load ("/config/routing AN1-8"));

    // A container whose first child is a leaf keeps filling from its first leaf: its second line
    // (leaves after a child container) lands in the first leaves again, as the format has it.
    Cnode tree ("/", NodeType::Root, 0);
    Cnode* c = tree.add<Cnode> ("c", NodeType::Group, 0);
    Cparam* a = c->add<Cparam> ("a", 0, 0, 9);
    c->add<Cnode> ("sub", NodeType::Group, 0)->add<Cparam> ("s", 0, 0, 9);
    Cparam* b = c->add<Cparam> ("b", 0, 0, 9);
    tree.buildPaths();
    a->setValue (1);
    b->setValue (2);
    EXPECT_EQ (toText (tree, 0), "/c 1\n/c/sub 0\n/c 2\n");
    EXPECT_TRUE (loadText (tree, "/c 1\n/c 2\n", 10));
    EXPECT_EQ (a->getValue(), 2);
    EXPECT_EQ (b->getValue(), 2);
}

TEST_F (TextFormat, ValueListRules)
{
    // A trailing blank gives an empty value: it empties a text leaf ...
    findParam (*root, "config/userctrl/A/enc/2")->setText ("old");
    findParam (*root, "config/userctrl/A/enc/3")->setText ("kept");
    EXPECT_TRUE (load ("/config/userctrl/A/enc \"x\" "));
    EXPECT_EQ (text ("config/userctrl/A/enc/1"), "x");
    EXPECT_EQ (text ("config/userctrl/A/enc/2"), "");
    EXPECT_EQ (text ("config/userctrl/A/enc/3"), "kept");
    // ... and fails any other kind.
    EXPECT_FALSE (load ("/ch/01/config \"y\" "));
    EXPECT_EQ (text ("ch/01/config/name"), "y");

    // A container stops at its first failing child; earlier values stay.
    EXPECT_FALSE (load ("/ch/01/gate ON BOGUS -50.0"));
    EXPECT_EQ (text ("ch/01/gate/on"), "ON");
    EXPECT_EQ (text ("ch/01/gate/mode"), "EXP2");
    EXPECT_EQ (text ("ch/01/gate/thr"), "-80.0");
    // Values run on depth first into child containers.
    EXPECT_TRUE (load ("/ch/01/gate ON GATE -50.0 10.0 5 1.00 100 3 ON HC12 1k00"));
    EXPECT_EQ (text ("ch/01/gate/filter/type"), "HC12");

    // Dynamics values that stop right before "mix" set it to 100 %; stopping earlier does not.
    leaf ("ch/01/dyn/mix").setFloat (50.0);
    EXPECT_TRUE (load ("/ch/01/dyn ON COMP PEAK LIN -10.0 3.0 2 0.00 10 0.02 5 POST"));
    EXPECT_EQ (text ("ch/01/dyn/mix"), "50");
    EXPECT_TRUE (load ("/ch/01/dyn ON COMP PEAK LIN -10.0 3.0 2 0.00 10 0.02 5 POST 0"));
    EXPECT_EQ (text ("ch/01/dyn/mix"), "100");
    leaf ("bus/01/dyn/mix").setFloat (50.0);
    EXPECT_TRUE (load ("/bus/01 \"b\" 1 OFF ON COMP PEAK LIN -10.0 3.0 2 0.00 10 0.02 5 POST 0"));
    EXPECT_EQ (text ("bus/01/dyn/mix"), "100");

    // "\" keeps the old value of any leaf; a quoted text is taken as it is.
    leaf ("ch/02/config/color").setText ("RD");
    EXPECT_TRUE (load ("/ch/02/config \"\\x\" \\ \\"));
    EXPECT_EQ (text ("ch/02/config/name"), "\\x");
    EXPECT_EQ (text ("ch/02/config/color"), "RD");
}

TEST_F (TextFormat, OutsideTextIsMadeSafeToWriteBack)
{
    // A double quote or a control character would break the line the text is saved in.
    Cparam& name = leaf ("ch/01/config/name");
    name.setText ("a\"b\tc\x01");
    EXPECT_EQ (name.getString(), "a'b c ");
    EXPECT_TRUE (load ("/ch/02/config/name ab\"c"));
    EXPECT_EQ (text ("ch/02/config/name"), "ab'c");

    const std::string saved = toText (*root->find ("ch/01/config"), 0);
    EXPECT_EQ (saved, "/ch/01/config \"a'b c \" 1 OFF 0\n");
    name.setText ("");
    EXPECT_TRUE (load (saved));
    EXPECT_EQ (name.getString(), "a'b c ");
}

TEST_F (TextFormat, LinesStayInsideTheirLoadRoot)
{
    Cnode& strip = *root->find ("ch/01");
    auto loadInto = [] (Cnode& r, const std::string& t) { return loadText (r, t.data(), static_cast<int> (t.size())); };

    // Absolute paths are taken from the load root.
    EXPECT_TRUE (loadInto (strip, "/mix/fader +10.0\nmix/on ON\n"));
    EXPECT_EQ (text ("ch/01/mix/fader"), "+10.0");
    EXPECT_EQ (text ("ch/01/mix/on"), "ON");

    // Climbing out of the load root fails, as a value line and as a base.
    EXPECT_FALSE (loadInto (strip, "./02/mix/fader +10.0\n"));
    EXPECT_FALSE (loadInto (strip, "./02\nmix/fader +10.0\n"));
    EXPECT_FALSE (loadInto (strip, "/ch/02/mix/fader +10.0\n"));
    EXPECT_FALSE (loadInto (*root->find ("ch/01/mix"), "..\n/ch/02/mix/on ON\n"));
    EXPECT_EQ (text ("ch/02/mix/fader"), "  -oo");
    EXPECT_EQ (text ("ch/02/mix/on"), "OFF");
    // Climbing within it is fine.
    EXPECT_TRUE (loadInto (strip, "/mix\n./eq/on ON\n"));
    EXPECT_EQ (text ("ch/01/eq/on"), "ON");

    // From the console root anything below it can be addressed, "-" subtrees included.
    EXPECT_TRUE (load ("/-insert/fx1L 3\n-insert/fx1R 4\n"));
    EXPECT_EQ (text ("-insert/fx1L"), "3");
    EXPECT_EQ (text ("-insert/fx1R"), "4");

    Cnode* base = &strip;
    EXPECT_FALSE (applyLine (strip, "../..", base));
    EXPECT_EQ (base, &strip);
}

TEST_F (TextFormat, LoadsFiles)
{
    juce::TemporaryFile temp;
    const juce::File file = temp.getFile();
    const std::string content = "\xEF\xBB\xBF/ch/01/mix\r\nfader -10.0\ron\tON\n/ch/01/config \"tab\there\"\n"
                                + std::string (700, 'x') + "\n/ch/02/mix/on ON";
    ASSERT_TRUE (file.replaceWithData (content.data(), content.size()));
    // The 700-character line fails as a whole; lines after it still apply.
    EXPECT_FALSE (loadFile (*root, file));
    EXPECT_EQ (leaf ("ch/01/mix/fader").getValue(), 512);
    EXPECT_EQ (text ("ch/01/mix/on"), "ON");
    EXPECT_EQ (text ("ch/01/config/name"), "tab here");
    EXPECT_EQ (text ("ch/02/mix/on"), "ON");

    ASSERT_TRUE (file.replaceWithText ("/ch/03/mix/on ON\n\n", false, false, nullptr));
    EXPECT_TRUE (loadFile (*root, file));
    EXPECT_EQ (text ("ch/03/mix/on"), "ON");

    // A file that cannot be read applies nothing and says so.
    EXPECT_FALSE (loadFile (*root, file.getSiblingFile ("missing-file")));
    EXPECT_FALSE (loadFile (*root, file.getParentDirectory()));
}

//==============================================================================
// Background loads: one line per step, the base kept between steps.
TEST_F (TextFormat, BackgroundLoadAppliesOneLinePerStep)
{
    const std::string t = "/ch/01/mix/fader -10.0\n\n\n/ch/02/mix\nfader +5.0\nbogus 1\r\n/ch/03/mix/on ON";
    capture.take();
    ASSERT_TRUE (startTextLoad (*root, t));
    auto records = capture.take();
    ASSERT_EQ (records.size(), 1u);
    EXPECT_EQ (records[0].kind, 'X');
    EXPECT_EQ (records[0].type, 0);
    EXPECT_EQ (records[0].index, 0);
    void* job = records[0].pointer;
    EXPECT_EQ (text ("ch/01/mix/fader"), "  -oo"); // nothing runs before the queue steps the job

    std::vector<std::string> afterEachStep;
    int steps = 0;
    while (job != nullptr)
    {
        runLoadJobStep (job);
        ++steps;
        job = nullptr;
        for (const Cmessage& r : capture.take())
            if (r.kind == 'X')
                job = r.pointer;
        afterEachStep.push_back (text ("ch/01/mix/fader") + "|" + text ("ch/02/mix/fader") + "|" + text ("ch/03/mix/on"));
    }
    EXPECT_EQ (steps, 5);
    EXPECT_EQ (afterEachStep, (std::vector<std::string> { "-10.0|  -oo|OFF", "-10.0|  -oo|OFF", "-10.0| +5.0|OFF", "-10.0| +5.0|OFF", "-10.0| +5.0|ON" }));

    // A load root keeps the lines inside it in the background too.
    ASSERT_TRUE (startTextLoad (*root->find ("ch/04"), "/mix/on ON\n./05/mix/on ON"));
    for (int i = 0; i < 2; ++i)
    {
        records = capture.take();
        ASSERT_FALSE (records.empty());
        ASSERT_EQ (records.back().kind, 'X');
        runLoadJobStep (records.back().pointer);
    }
    EXPECT_EQ (text ("ch/04/mix/on"), "ON");
    EXPECT_EQ (text ("ch/05/mix/on"), "OFF");
    EXPECT_TRUE (capture.take().empty());

    // A job the queue drops is freed with its text; bad input queues nothing.
    ASSERT_TRUE (startTextLoad (*root, "/ch/06/mix/on ON"));
    discardLoadJob (capture.take().at (0).pointer);
    EXPECT_FALSE (startTextLoad (*root, nullptr, 3, false));
    EXPECT_FALSE (startTextLoad (*root, new char[4] { 'a', 'b', 'c', 0 }, -1, true));
    EXPECT_TRUE (capture.take().empty());
}

// A background load posts its changes by what its text is: values the console holds already
// are shown ('I'), never sent back; a whole state posts loaded values ('L'), sent like edits but
// copied nowhere; a preset applied to one strip posts the user's edits of it ('N').
TEST_F (TextFormat, ABackgroundLoadPostsItsChangesByWhatItHolds)
{
    const struct
    {
        char kind;
        std::function<bool (const std::string&)> start;
        const char* fader;
    } cases[] = {
        { 'I', [this] (const std::string& line) { return startIncomingTextLoad (*root, "/ch/01" + line); }, "-10.0" },
        { 'L', [this] (const std::string& line) { return startTextLoad (*root, "/ch/01" + line); }, "-20.0" },
        { 'N', [this] (const std::string& line) { return startPresetLoad (*root->strips[0], line); }, "-30.0" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.kind);
        capture.take();
        ASSERT_TRUE (c.start (std::string ("/mix ON ") + c.fader));
        auto records = capture.take();
        ASSERT_EQ (records.size(), 1u);
        runLoadJobStep (records[0].pointer);
        records = capture.take();
        ASSERT_FALSE (records.empty());
        for (const Cmessage& r : records)
            EXPECT_EQ (r.kind, c.kind);
        EXPECT_EQ (text ("ch/01/mix/fader"), c.fader);
    }
}

TEST (TextLoadQueue, WithoutAQueueNothingIsPosted)
{
    auto root = buildConsoleTree();
    EXPECT_FALSE (startTextLoad (*root, new char[3] { 'x', ' ', '1' }, 3, true));
}

TEST (TextLoadQueue, RunsThroughTheChangeQueue)
{
    auto root = buildConsoleTree();
    QueueHooks hooks;
    setTextLoadHooks (hooks);
    std::string t;
    for (int s = 1; s <= 32; ++s)
        t += "/ch/" + std::string (s < 10 ? "0" : "") + std::to_string (s) + "/mix/on ON\n";
    {
        ChangeQueueHost host (nullptr, hooks);
        ASSERT_TRUE (startTextLoad (*root, t));
        const Cparam* last = findParam (*root, "ch/32/mix/on");
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds (10);
        while (last->getValue() != 1 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        EXPECT_EQ (last->getValue(), 1);
        for (int s = 0; s < 32; ++s)
            EXPECT_EQ (root->strips[static_cast<size_t> (s)]->mix->on->getValue(), 1) << s;

        // A job still waiting when the queue stops is discarded, not leaked.
        ASSERT_TRUE (startTextLoad (*root, t));
    }
}
} // namespace
