// The configuration, DCA, output, head-amp and loudspeaker nodes of the console tree: their
// shape, record tags, the shared link leaves, link copies, and the hooks that refresh preamps.

#include "model/console/croot.h"
#include "tests/model/record_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The fixture builds a new tree for each test, so values set in one test never reach the next.
// Members are constructed in declaration order and destroyed in reverse, so the capture exists
// before the tree is built and outlives it.
struct ConfigTree : testing::Test
{
    RecordCapture capture;
    std::unique_ptr<Croot> root = buildConsoleTree();

    // An unknown path is reported with its text, but the null is still returned, because EXPECT
    // does not end the test. Callers dereference the result at once, so a path given here has to
    // exist.
    Cparam* leaf (const char* path)
    {
        Cparam* p = findParam (*root, path);
        EXPECT_NE (p, nullptr) << path;
        return p;
    }

    // The records one change posts (a text leaf takes a text).
    std::vector<Cmessage> recordsOf (Cparam& p, int step)
    {
        // The result is dropped on purpose: it holds what earlier changes posted, and the records
        // returned below must belong to this one change.
        capture.take();
        if (p.getType() == NodeType::Text)
            p.setText ("x");
        else
            p.setValue (step);
        return capture.take();
    }
};

// Walks the sibling list from the first child, so the names come out in tree order and a
// comparison checks the order as well as the set. A node without children gives an empty list.
std::vector<std::string> childNames (const Cnode& node)
{
    std::vector<std::string> names;
    for (Cnode* c = node.firstChildOrNull(); c != nullptr; c = c->nextSiblingOrNull())
        names.emplace_back (c->getName());
    return names;
}

TEST_F (ConfigTree, ConfigChildrenAndTheirCodes)
{
    using V = std::vector<std::string>;
    EXPECT_EQ (childNames (*root->config), (V { "chlink", "auxlink", "fxlink", "buslink", "mtxlink", "mute", "linkcfg", "mono", "solo", "talk", "osc", "routing", "userctrl", "tape", "amixenable" }));
    struct Case
    {
        const char* path;
        int type;
        int index;
    };
    // Type and index are those of the node itself. An index may be a place among siblings:
    // mtxlink, fifth in the child list above, has 4, and talk/B has 1. PLAY and userctrl/C/btn
    // have 0 although they are not first.
    const Case cases[] = { { "config", 49, 0 },          { "config/chlink", 22, 0 },     { "config/mtxlink", 22, 4 },  { "config/mute", 25, 0 },
                           { "config/linkcfg", 28, 0 },  { "config/mono", 27, 0 },       { "config/solo", 32, 0 },     { "config/talk", 34, 0 },
                           { "config/talk/B", 34, 1 },   { "config/osc", 35, 0 },        { "config/routing", 31, 0 },  { "config/routing/PLAY", 31, 0 },
                           { "config/userctrl", 36, 0 }, { "config/userctrl/C/btn", 36, 0 }, { "config/tape", 49, 0 }, { "config/amixenable", 45, 0 } };
    for (const auto& c : cases)
    {
        Cnode* node = root->find (c.path);
        // ASSERT, not EXPECT, since the next lines dereference the node.
        ASSERT_NE (node, nullptr) << c.path;
        EXPECT_EQ (node->getType(), c.type) << c.path;
        EXPECT_EQ (node->getIndex(), c.index) << c.path;
    }
    EXPECT_EQ (childNames (*root->find ("config/solo")),
               (V { "level", "source", "sourcetrim", "chmode", "busmode", "dcamode", "exclusive", "followsel", "followsolo", "dimatt", "dim", "mono", "delay", "delaytime", "masterctrl", "mute", "dimpfl" }));
    EXPECT_EQ (childNames (*root->find ("config/talk")), (V { "enable", "source", "A", "B" }));
    EXPECT_EQ (childNames (*root->find ("config/talk/A")), (V { "level", "dim", "latch", "destmap" }));
    EXPECT_EQ (childNames (*root->find ("config/osc")), (V { "level", "f1", "f2", "fsel", "type", "dest" }));
    EXPECT_EQ (childNames (*root->find ("config/userctrl/B")), (V { "color", "enc", "btn" }));
    EXPECT_EQ (childNames (*root->find ("config/userctrl/B/btn")), (V { "5", "6", "7", "8", "9", "10", "11", "12" }));
    EXPECT_EQ (childNames (*root->find ("config/tape")), (V { "gainL", "gainR", "autoplay" }));
    EXPECT_EQ (childNames (*root->find ("config/buslink")), (V { "1-2", "3-4", "5-6", "7-8", "9-10", "11-12", "13-14", "15-16" }));

    // Laws that matter for the files and the wire.
    EXPECT_EQ (leaf ("config/talk/A/destmap")->getMaxStep(), 262143);
    // The map is written as a percent sign followed by binary digits. Its highest step, 262143, is
    // 2^18 - 1, so all 18 bits may be set at once.
    EXPECT_EQ (leaf ("config/talk/A/destmap")->valueText(), "%000000000000000000");
    EXPECT_EQ (leaf ("config/solo/delaytime")->getMaxStep(), 4997);
    EXPECT_EQ (leaf ("config/osc/f1")->getType(), NodeType::Logarithmic);
    EXPECT_EQ (leaf ("config/osc/f1")->getMaxStep(), 120);
    EXPECT_EQ (leaf ("config/osc/dest")->getMaxStep(), 25);
    EXPECT_EQ (leaf ("config/amixenable/Y")->getIndex(), 1);
}

// Leaf numbers run on from one block to the next, and the configuration's flat array of routing
// leaves is indexed by that same number. Inserting a leaf in one block therefore shifts the number
// of every leaf after it.
TEST_F (ConfigTree, RoutingLeavesAreNumberedOverAllBlocksWithTheirLists)
{
    struct Block
    {
        const char* name;
        std::vector<std::string> leaves;
        int firstIndex;
    };
    // Each firstIndex is the previous one plus that block's leaf count: 0 + 5 = 5, 5 + 6 = 11, 11
    // + 6 = 17, 17 + 4 = 21, 21 + 4 = 25. PLAY ends at 29, which leaves 30 for routswitch.
    const Block blocks[] = { { "IN", { "1-8", "9-16", "17-24", "25-32", "AUX" }, 0 },
                             { "AES50A", { "1-8", "9-16", "17-24", "25-32", "33-40", "41-48" }, 5 },
                             { "AES50B", { "1-8", "9-16", "17-24", "25-32", "33-40", "41-48" }, 11 },
                             { "CARD", { "1-8", "9-16", "17-24", "25-32" }, 17 },
                             { "OUT", { "1-4", "5-8", "9-12", "13-16" }, 21 },
                             { "PLAY", { "1-8", "9-16", "17-24", "25-32", "AUX" }, 25 } };
    for (const auto& b : blocks)
    {
        const std::string blockPath = std::string ("config/routing/") + b.name;
        EXPECT_EQ (childNames (*root->find (blockPath.c_str())), b.leaves);
        for (size_t i = 0; i < b.leaves.size(); ++i)
        {
            Cparam* p = leaf ((blockPath + "/" + b.leaves[i]).c_str());
            EXPECT_EQ (p->getIndex(), b.firstIndex + static_cast<int> (i));
            // Compares pointers, so the array entry has to be the very leaf found by path, not
            // just one with the same number.
            EXPECT_EQ (root->config->routingLeaves[static_cast<size_t> (p->getIndex())], p);
        }
    }
    Cparam* sw = leaf ("config/routing/routswitch");
    EXPECT_EQ (sw->getIndex(), 30);
    EXPECT_EQ (root->config->routswitch, sw);
    EXPECT_EQ (childNames (*root->config->routing).back(), "routswitch");

    struct ListCase
    {
        const char* path;
        int count;
        const char* first;
        const char* last;
    };
    // The choices depend on the leaf, not just on its block: the AUX leaf of PLAY has 13, and the
    // OUT leaves alternate between a list starting at "AN1-4" and one starting at "AN5-8".
    const ListCase lists[] = { { "config/routing/IN/1-8", 20, "AN1-8", "CARD25-32" },     { "config/routing/PLAY/AUX", 13, "AUX1-4", "CARD1-6" },
                               { "config/routing/AES50B/41-48", 26, "AN1-8", "AUX/TB" }, { "config/routing/CARD/1-8", 26, "AN1-8", "AUX/TB" },
                               { "config/routing/OUT/1-4", 26, "AN1-4", "AUX/TB" },      { "config/routing/OUT/5-8", 26, "AN5-8", "AUX/TB" },
                               { "config/routing/OUT/9-12", 26, "AN1-4", "AUX/TB" },     { "config/routing/OUT/13-16", 26, "AN5-8", "AUX/TB" },
                               { "config/routing/routswitch", 2, "REC", "PLAY" } };
    for (const auto& l : lists)
    {
        Cparam* p = leaf (l.path);
        // A step is a position in the list counted from 0, so the highest step is one less than
        // the number of choices.
        EXPECT_EQ (p->getMaxStep() + 1, l.count) << l.path;
        EXPECT_STREQ (p->getEnumText (0), l.first) << l.path;
        EXPECT_STREQ (p->getEnumText (l.count - 1), l.last) << l.path;
    }
    // The result of setText tells whether the leaf's own list holds the name, so a name can be
    // valid on one leaf and refused on another. Both leaves here use a list that starts at
    // "AN5-8".
    EXPECT_TRUE (leaf ("config/routing/OUT/13-16")->setText ("W7113-16"));
    EXPECT_TRUE (leaf ("config/routing/OUT/5-8")->setText ("OUT13-16"));
    EXPECT_FALSE (leaf ("config/routing/IN/9-16")->setText ("OUT1-8")); // beyond the input list
}

// The tag in a record need not be the leaf's own index. For example, routswitch is leaf number 30,
// yet its change is reported as type 31 with index 0, and a leaf under talk/B reports 0 although
// talk/B has index 1.
TEST_F (ConfigTree, TaggedLeavesReportTheirOwnRecords)
{
    struct Case
    {
        const char* path;
        int type;
        int index;
    };
    // Link leaves report the first strip of their pair: auxlink/7-8 is 32 + 6 = 38 and mtxlink/5-6
    // is 64 + 4 = 68. User buttons start at 256 with eight to a set, so B/btn/7 is 256 + 8 + 2 =
    // 266. Colours start at 512, so C gives 514.
    const Case cases[] = { { "config/chlink/5-6", 22, 4 },         { "config/chlink/1-2", 22, 0 },       { "config/buslink/1-2", 22, 48 },
                           { "config/mtxlink/5-6", 22, 68 },       { "config/auxlink/7-8", 22, 38 },     { "config/mute/1", 25, 0 },
                           { "config/mute/6", 25, 5 },             { "config/userctrl/B/btn/7", 36, 266 }, { "config/userctrl/C/enc/3", 36, 10 },
                           { "config/userctrl/C/color", 36, 514 }, { "config/userctrl/A/btn/5", 36, 256 }, { "config/talk/A/level", 34, 0 },
                           { "config/talk/B/latch", 34, 0 },       { "config/talk/enable", 34, 0 },      { "config/routing/IN/1-8", 31, 0 },
                           { "config/routing/routswitch", 31, 0 }, { "config/linkcfg/eq", 28, 0 },       { "config/osc/f2", 35, 0 },
                           { "dca/3/fader", 19, 2 },               { "dca/3/config/color", 7, 74 },       { "outputs/main/01/delay/time", 8, 80 },
                           { "outputs/w71/16/Vq/model", 44, 15 },  { "outputs/rec/02/src", 26, 41 },     { "headamp/127/phantom", 30, 127 } };
    for (const auto& c : cases)
    {
        Cparam* p = leaf (c.path);
        const auto records = recordsOf (*p, 1);
        // One change must post exactly one record; a second one fails the case too. ASSERT guards
        // the reads of records[0] below.
        ASSERT_EQ (records.size(), 1u) << c.path;
        EXPECT_EQ (records[0].kind, 'N') << c.path;
        EXPECT_EQ (records[0].type, c.type) << c.path;
        EXPECT_EQ (records[0].index, c.index) << c.path;
        // Whatever the tag says, the pointer names the leaf that changed.
        EXPECT_EQ (records[0].pointer, p) << c.path;
    }
}

TEST_F (ConfigTree, PairsShareOneLinkLeaf)
{
    // Covers strips 0 to 69, the ones that have a partner. s ^ 1 flips the lowest bit and so gives
    // the other strip of the pair (40 and 41 give each other), while s & ~1 gives the even one,
    // whose number the leaf carries.
    for (int s = 0; s < 70; ++s)
    {
        Cparam* link = root->strips[static_cast<size_t> (s)]->linkLeaf;
        // Without this check two missing leaves would compare equal below, and getIndex would be
        // called on null.
        ASSERT_NE (link, nullptr) << s;
        EXPECT_EQ (link, root->strips[static_cast<size_t> (s ^ 1)]->linkLeaf) << s;
        EXPECT_EQ (link->getIndex(), s & ~1) << s;
        EXPECT_EQ (link, root->config->linkLeaves[static_cast<size_t> (s)]);
    }
    EXPECT_EQ (root->strips[0]->linkLeaf, leaf ("config/chlink/1-2"));
    EXPECT_EQ (root->strips[41]->linkLeaf, leaf ("config/fxlink/1-2"));
    // Pairs start on even strip numbers, so strips 1 and 2 are neighbours but not partners.
    EXPECT_NE (root->strips[1]->linkLeaf, root->strips[2]->linkLeaf);
    EXPECT_EQ (root->mainStereo->linkLeaf, nullptr);
    EXPECT_EQ (root->mainMono->linkLeaf, nullptr);
}

TEST_F (ConfigTree, LinkedCopiesFollowTheLinkConfiguration)
{
    Cchannel& from = *root->strips[0];
    Cchannel& to = *root->strips[1];
    // The source strip gets values that differ from those the target starts with, so a copied
    // value can be told from an untouched one.
    from.eq->bands[0]->g->setValue (100);
    from.gate->thr->setValue (20);
    from.mix->fader->setValue (300);
    from.preamp->hpf->setValue (40);
    from.config->color->setValue (3);

    // Only two of the four switches used here are turned on. The checks for "dyn" and "hadly"
    // below rely on both being off in a newly built tree.
    leaf ("config/linkcfg/eq")->setText ("ON");
    leaf ("config/linkcfg/fdrmute")->setText ("ON");
    to.copyLinkedValuesFrom (from);
    EXPECT_EQ (to.eq->bands[0]->g->getValue(), 100);
    EXPECT_EQ (to.mix->fader->getValue(), 300);
    EXPECT_EQ (to.gate->thr->getValue(), 0);      // "dyn" off
    EXPECT_EQ (to.preamp->hpf->getValue(), 0);    // "hadly" off
    EXPECT_EQ (to.config->color->getValue(), 3); // always copied

    leaf ("config/linkcfg/dyn")->setText ("ON");
    leaf ("config/linkcfg/hadly")->setText ("ON");
    // Nothing on the source strip has changed since the first copy, so the two values that arrive
    // now can only be due to the two switches.
    to.copyLinkedValuesFrom (from);
    EXPECT_EQ (to.gate->thr->getValue(), 20);
    EXPECT_EQ (to.preamp->hpf->getValue(), 40);
}

//==============================================================================
// Preamp refreshes: the head-amp lookup runs on every preamp hook while remote control is on,
// so the sources it is asked for tell which preamps were refreshed.
std::vector<int> lookedUp;
// Sources arrive counted from 0 and are logged counted from 1, to match the values of the source
// leaves. Returning null means that no head-amp node is offered; the tests only look at which
// sources were asked for.
Cnode* recordLookup (int source, bool)
{
    lookedUp.push_back (source + 1);
    return nullptr;
}

struct PreampRefresh : ConfigTree
{
    Cnode local { "local", NodeType::EditorLocal, 0 };

    // Installs a lookup and a local root that are global, so the destructor has to take both back.
    // The base fixture has already built the tree when this body runs.
    PreampRefresh()
    {
        localRoot = &local;
        setHeadampLookup (&recordLookup);
        leaf ("-prefs/remote/enable")->setText ("ON");
        // Sources: channels 1-4 on inputs 1, 8, 9 and 33; aux inputs 1 and 2 on 35 and 38.
        const int sources[][2] = { { 0, 1 }, { 1, 8 }, { 2, 9 }, { 3, 33 }, { 32, 35 }, { 33, 38 } };
        // Each pair is a strip number counted from 0 and a source counted from 1. Sources 8 and 9
        // lie on either side of a block border, and 33, 35 and 38 all fall in the AUX block.
        for (const auto& s : sources)
            root->strips[static_cast<size_t> (s[0])]->config->source->setValue (s[1]);
        // The log is global and may hold calls made by an earlier test or by the setup above.
        lookedUp.clear();
    }
    // The body runs before the members are destroyed, so the global root is cleared while the node
    // it points to still exists, and the tree is later torn down without the recording lookup.
    ~PreampRefresh() override
    {
        setHeadampLookup (nullptr);
        localRoot = nullptr;
    }
};

TEST_F (PreampRefresh, RoutingBlocksRefreshThePreampsTheyFeed)
{
    struct Case
    {
        const char* leaf;
        const char* routswitch;
        std::vector<int> refreshed; // sources of the refreshed strips, in strip order
    };
    // Only the blocks chosen by routswitch feed the strips: IN for "REC", PLAY for "PLAY". IN/1-8
    // covers sources 1 and 8 but not 9, and IN/AUX covers 33, 35 and 38. AES50A and OUT blocks
    // feed no preamp.
    const Case cases[] = {
        { "config/routing/IN/1-8", "REC", { 1, 8 } },
        { "config/routing/IN/1-8", "PLAY", {} },
        { "config/routing/PLAY/1-8", "PLAY", { 1, 8 } },
        { "config/routing/PLAY/1-8", "REC", {} },
        { "config/routing/IN/9-16", "REC", { 9 } },
        { "config/routing/IN/AUX", "REC", { 33, 35, 38 } },
        { "config/routing/PLAY/AUX", "PLAY", { 33, 35, 38 } },
        { "config/routing/AES50A/1-8", "REC", {} },
        { "config/routing/OUT/1-4", "REC", {} },
    };
    for (const auto& c : cases)
    {
        // The switch is set before the log is cleared, so refreshes caused by the switch itself
        // are not counted for the block.
        leaf ("config/routing/routswitch")->setText (c.routswitch);
        Cparam* block = leaf (c.leaf);
        lookedUp.clear();
        // Picks whichever of steps 0 and 1 is not set, so the value really changes whatever it
        // was.
        block->setValue (block->getValue() == 0 ? 1 : 0);
        // Comparing whole lists also fails when a preamp is refreshed twice or out of strip order.
        EXPECT_EQ (lookedUp, c.refreshed) << c.leaf << " " << c.routswitch;
    }
}

TEST_F (PreampRefresh, HeadampChangesRefreshThePreampsOfTheirStrips)
{
    // IN/1-8 on "A1-8" (head-amps 32-39), IN/2 on local inputs, aux inputs from "B1-4" (80-83).
    leaf ("config/routing/IN/1-8")->setText ("A1-8");
    leaf ("config/routing/IN/9-16")->setText ("AN9-16");
    leaf ("config/routing/IN/AUX")->setText ("B1-4");
    // Sources count from 1 and head-amps from 0: source 8 is the eighth input of "A1-8", so 32 + 7
    // = 39, and source 9 on local input 9 is head-amp 8. The result is -1 when no head-amp feeds
    // the source.
    EXPECT_EQ (root->config->headampForSource (1), 32);
    EXPECT_EQ (root->config->headampForSource (8), 39);
    EXPECT_EQ (root->config->headampForSource (9), 8);
    EXPECT_EQ (root->config->headampForSource (33), 80);
    EXPECT_EQ (root->config->headampForSource (36), 83);
    EXPECT_EQ (root->config->headampForSource (37), -1); // "1-4" feeds aux inputs 1-4 only
    EXPECT_EQ (root->config->headampForSource (39), -1);
    EXPECT_EQ (root->config->headampForSource (0), -1);

    // Returns the strips whose preamp was reported after one gain change, in the order posted.
    // Both logs are emptied first. Calls on the same head-amp pass a new step each time, so that
    // the gain really changes.
    auto preampRecords = [this] (Cheadamp& h, int step) {
        capture.take();
        lookedUp.clear();
        h.gain->setValue (step);
        std::vector<int> strips;
        for (const Cmessage& r : capture.take())
            if (r.type == NodeType::Preamp)
            {
                // The index of a preamp record is the strip number, and its pointer must be the
                // preamp of that same strip.
                EXPECT_EQ (r.pointer, root->strips[r.index]->preamp);
                strips.push_back (r.index);
            }
        return strips;
    };

    // Head-amp 32 feeds channel 1 (source 1), but its model is 0 until the device update.
    Cheadamp& h32 = *root->headamps[32];
    // With model 0 the gain change ends early: no preamp record is posted and the lookup is not
    // even asked.
    EXPECT_TRUE (preampRecords (h32, 10).empty());
    EXPECT_TRUE (lookedUp.empty());
    h32.gainModel = 3;
    EXPECT_EQ (preampRecords (h32, 11), (std::vector<int> { 0 }));
    EXPECT_EQ (lookedUp, (std::vector<int> { 1 }));

    // Head-amp 8 (local, always model 2) feeds channel 3 (source 9); head-amp 80 feeds channel 4
    // (source 33, aux input 1 of "B1-4"); head-amp 83 would feed source 36, which no strip uses.
    EXPECT_EQ (preampRecords (*root->headamps[8], 5), (std::vector<int> { 2 }));
    root->headamps[80]->gainModel = 1;
    EXPECT_EQ (preampRecords (*root->headamps[80], 5), (std::vector<int> { 3 }));
    // The model is set first so that the empty result below comes from the routing and not from
    // model 0.
    root->headamps[83]->gainModel = 1;
    EXPECT_TRUE (preampRecords (*root->headamps[83], 5).empty()); // source 38 is beyond "1-4"

    // Switching to the PLAY block, whose blocks all start on "AN1-8" (head-amps 0-7), puts
    // channels 1 and 3 (sources 1 and 9) on head-amp 0.
    leaf ("config/routing/routswitch")->setText ("PLAY");
    EXPECT_TRUE (preampRecords (h32, 12).empty());
    // Source 9 is the first input of its own block, so it lands on head-amp 0 just like source 1.
    // Channel 2 uses source 8, the last of its block, and is therefore not in the list.
    EXPECT_EQ (preampRecords (*root->headamps[0], 3), (std::vector<int> { 0, 2 }));
}

//==============================================================================
TEST_F (ConfigTree, HeadampGainModels)
{
    // The hook splits the gain into base + step * stepSize + trim. The step is rounded down and
    // kept within the model's range, and the trim takes up the rest: 30 dB on model 2 gives (30 +
    // 2) / 2.5 = 12.8, so step 12, which is 28 dB, and a trim of 2.
    struct Case
    {
        int headamp;
        int model;
        float gainDb;
        int step;
        float trim;
        float base;
        float stepSize;
    };
    const Case cases[] = {
        { 5, 0, 30.0f, 12, 2.0f, -2.0f, 2.5f },      // 0-31 always use model 2
        { 31, 4, -12.0f, 0, -10.0f, -2.0f, 2.5f },   // ... whatever was set
        { 40, 1, -12.0f, 2, -10.0f, -14.0f, 6.0f },  // clamps to the lowest step
        { 40, 1, 60.0f, 11, 8.0f, -14.0f, 6.0f },    // and to the highest
        { 40, 1, 4.0f, 3, 0.0f, -14.0f, 6.0f },
        { 41, 2, -12.0f, 0, -10.0f, -2.0f, 2.5f },
        { 42, 3, 45.5f, 19, 0.5f, -2.5f, 2.5f },
        { 43, 3, 10.0f, 5, 0.0f, -2.5f, 2.5f },
        { 44, 4, 20.0f, 7, 2.0f, -3.0f, 3.0f },
        { 45, 4, 60.0f, 15, 18.0f, -3.0f, 3.0f },
        { 46, 0, 30.0f, 84, 0.0f, -12.0f, 0.5f },    // continuous: the leaf's own steps, unclamped
        { 150, 7, 60.0f, 144, 0.0f, -12.0f, 0.5f },
    };
    for (const auto& c : cases)
    {
        Cheadamp& h = *root->headamps[static_cast<size_t> (c.headamp)];
        h.gainModel = c.model;
        h.gain->setFloat (c.gainDb);
        h.changed(); // the model may have changed without the gain
        EXPECT_FLOAT_EQ (h.gain->getFloat(), c.gainDb) << c.headamp;
        EXPECT_EQ (h.gainStep, c.step) << c.headamp << " model " << c.model << " at " << c.gainDb;
        // The trim is a small difference of larger floats, often close to 0, where the relative
        // tolerance of EXPECT_FLOAT_EQ would be too strict.
        EXPECT_NEAR (h.gainTrim, c.trim, 1e-4) << c.headamp << " model " << c.model << " at " << c.gainDb;
        EXPECT_FLOAT_EQ (h.gainBase, c.base) << c.headamp;
        EXPECT_FLOAT_EQ (h.gainStepSize, c.stepSize) << c.headamp;
    }
    // The rows above stored 0 and 4 in these two fields; the hook has written the fixed model
    // back.
    EXPECT_EQ (root->headamps[5]->gainModel, 2);
    EXPECT_EQ (root->headamps[31]->gainModel, 2);

    // A gain change runs the hook by itself.
    Cheadamp& h = *root->headamps[50];
    h.gainModel = 2;
    h.gain->setText ("+30.0");
    EXPECT_EQ (h.gainStep, 12);
    EXPECT_NEAR (h.gainTrim, 2.0f, 1e-4);
}

TEST_F (ConfigTree, OutputsDcasAndLoudspeakers)
{
    using V = std::vector<std::string>;
    EXPECT_EQ (childNames (*root->outputs[0]), (V { "src", "pos", "invert", "delay" }));
    EXPECT_EQ (childNames (*root->outputs[16]), (V { "src", "pos", "invert" }));
    EXPECT_EQ (childNames (*root->outputs[22]), (V { "src", "pos", "invert", "Vq" }));
    EXPECT_EQ (childNames (*root->outputs[39]), (V { "src", "pos", "invert" }));
    EXPECT_EQ (childNames (*root->outputs[40]), (V { "src", "pos" }));
    EXPECT_EQ (childNames (*root->find ("outputs/w71/05/Vq")), (V { "group", "speaker", "eq", "model" }));
    // Counted within the w71 group, so speaker 05 has 4, whatever its place in the flat outputs
    // array.
    EXPECT_EQ (root->find ("outputs/w71/05/Vq")->getIndex(), 4);
    EXPECT_EQ (leaf ("outputs/w71/05/Vq/eq")->getIndex(), 2);
    EXPECT_STREQ (leaf ("outputs/w71/05/Vq/speaker")->getEnumText (6), "Vq18B");
    EXPECT_STREQ (leaf ("outputs/aux/01/pos")->getEnumText (8), "POST");
    EXPECT_EQ (leaf ("outputs/aux/01/src")->getMaxStep(), 76);
    // Delays are numbered from 80, so the sixteenth main output has 80 + 15 = 95.
    EXPECT_EQ (root->find ("outputs/main/16/delay")->getIndex(), 95);

    EXPECT_EQ (childNames (*root->dcas[0]), (V { "on", "fader", "config" }));
    EXPECT_EQ (childNames (*root->dcas[7]->config), (V { "name", "icon", "color" }));
    // DCA strips are numbered from 72: the eighth has 72 + 7 = 79, in line with 74 for the third
    // in the record test.
    EXPECT_EQ (root->dcas[7]->config->getIndex(), 79);
    EXPECT_EQ (root->dcas[7]->fader->getMaxStep(), 1023);
    EXPECT_EQ (childNames (*root->headamps[0]), (V { "gain", "phantom" }));
    EXPECT_EQ (root->headamps[0]->gain->valueText(), "-12.0");
}

} // namespace
