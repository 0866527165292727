// The console tree: the root's children, its references, addresses and the path rules.

#include "model/console/cfxunit.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "tests/model/record_capture.h"
#include "tests/model/save_load_steps.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace
{
// The change sink is installed before the tree is built, so anything construction posts is kept.
struct ConsoleTree : testing::Test
{
    // Must stay above root: members are built in this order and destroyed in reverse, so the sink
    // is there for the whole life of the tree.
    RecordCapture capture;
    std::unique_ptr<Croot> root = buildConsoleTree();
};

// Visits a subtree depth first; the visitor returns false to skip a node's children.
void walk (Cnode& node, const std::function<bool (Cnode&)>& visit)
{
    // Returning false skips what lies below this node; its siblings are still visited.
    if (! visit (node))
        return;
    // The OrNull calls turn the ring of children into a list that ends. With getFirstChild a leaf
    // would return itself and the recursion would not stop.
    for (Cnode* child = node.firstChildOrNull(); child != nullptr; child = child->nextSiblingOrNull())
        walk (*child, visit);
}

struct TopChild
{
    const char* name;
    int type;
};

TEST_F (ConsoleTree, RootHasItsTwentyChildrenInOrder)
{
    // The order is part of the check. "-show" stands here twice, at positions 12 and 18, so a
    // lookup by name cannot tell the two apart.
    const TopChild expected[] = {
        { "config", NodeType::Group },     { "ch", NodeType::Group },        { "auxin", NodeType::Group },    { "fxrtn", NodeType::Group },
        { "bus", NodeType::Group },        { "mtx", NodeType::Group },       { "main", NodeType::Main },      { "dca", NodeType::Group },
        { "fx", NodeType::Group },         { "outputs", NodeType::Group },   { "headamp", NodeType::Group },  { "-prefs", NodeType::ConsolePrefs },
        { "-show", NodeType::Show },       { "-libs", NodeType::Library },   { "-stat", NodeType::Group },    { "-action", NodeType::Actions },
        { "-insert", NodeType::Group },    { "-urec", NodeType::Group },     { "-show", NodeType::Show },     { "-guiprefs", NodeType::EditorPrefs },
    };
    EXPECT_STREQ (root->getName(), "/");
    EXPECT_EQ (root->getType(), NodeType::Root);
    // Building the tree also sets the global pointer to it.
    EXPECT_EQ (consoleRoot, root.get());

    Cnode* child = root->firstChildOrNull();
    for (const auto& e : expected)
    {
        // Stops the test if the tree has too few children, before the null would be used.
        ASSERT_NE (child, nullptr) << e.name;
        EXPECT_STREQ (child->getName(), e.name);
        EXPECT_EQ (child->getType(), e.type) << e.name;
        EXPECT_EQ (child->getIndex(), 0) << e.name;
        EXPECT_EQ (child->getPath(), "/" + std::string (e.name));
        child = child->nextSiblingOrNull();
    }
    // After the last expected child there must be no further one.
    EXPECT_EQ (child, nullptr);

    // The references name the children of the table; the first "-show" is the console mirror.
    const Cnode* refs[] = { root->config, root->prefs, root->consoleShow, root->libs,       root->stat,
                            root->action, root->insertHelper, root->urecHelper, root->localShow, root->guiPrefs };
    // Positions count from zero and run in the same order as refs; the two lists have to be
    // changed together.
    const int positions[] = { 0, 11, 12, 13, 14, 15, 16, 17, 18, 19 };
    for (size_t i = 0; i < std::size (refs); ++i)
    {
        Cnode* atPosition = root->firstChildOrNull();
        for (int p = 0; p < positions[i]; ++p)
            atPosition = atPosition->nextSiblingOrNull();
        EXPECT_EQ (refs[i], atPosition) << "reference " << i;
    }
    // A lookup returns the first child of that name, so the local show can only be reached through
    // its reference.
    EXPECT_EQ (root->find ("-show"), root->consoleShow);
}

TEST_F (ConsoleTree, ReferencesReachEveryStripDcaSlotOutputAndHeadamp)
{
    for (int s = 0; s < Croot::kStripCount; ++s)
    {
        // The strips form one numbered row: 0-31 channels, 32-39 aux inputs, 40-47 effect returns,
        // 48-63 buses, 64-69 matrices, then the two mains. A strip's index is its place in this
        // row and not its number within its own kind.
        const int kind = s < 32 ? NodeType::Channel : s < 40 ? NodeType::AuxIn : s < 48 ? NodeType::FxReturn : s < 64 ? NodeType::Bus : s < 70 ? NodeType::Matrix : NodeType::Main;
        ASSERT_NE (root->strips[s], nullptr);
        EXPECT_EQ (root->strips[s]->getIndex(), s);
        EXPECT_EQ (root->strips[s]->getType(), kind) << s;
    }
    EXPECT_EQ (root->mainStereo, root->strips[70]);
    EXPECT_EQ (root->mainMono, root->strips[71]);
    EXPECT_STREQ (root->mainStereo->getPath(), "/main/st");
    EXPECT_STREQ (root->mainMono->getPath(), "/main/m");
    // These accessors count from zero within their kind, while the names in the tree start at one:
    // buses()[15] is "bus/16".
    EXPECT_EQ (root->auxIns()[0], root->find ("auxin/01"));
    EXPECT_EQ (root->fxReturns()[7], root->find ("fxrtn/08"));
    EXPECT_EQ (root->buses()[15], root->find ("bus/16"));
    EXPECT_EQ (root->matrices()[5], root->find ("mtx/06"));

    for (int n = 0; n < 8; ++n)
    {
        // The names have no leading zero here, unlike those of the strips.
        const std::string number = std::to_string (n + 1);
        EXPECT_EQ (root->dcas[n]->getPath(), "/dca/" + number);
        EXPECT_EQ (root->dcas[n]->getType(), NodeType::Dca);
        EXPECT_EQ (root->dcas[n]->getIndex(), n);
        EXPECT_EQ (root->fxUnits[n]->getPath(), "/fx/" + number);
        EXPECT_EQ (root->fxUnits[n]->getType(), NodeType::FxUnit);
        EXPECT_EQ (root->fxUnits[n]->getIndex(), n);
        // Each slot holds its type, 64 parameters, and for slots 1-4 its sources.
        EXPECT_EQ (root->find (("fx/" + number + "/type").c_str()), root->fxUnits[n]->getTypeParam());
        // Parameters count from zero in the code and from one in the path, so getParam (63) is
        // "par/64".
        EXPECT_EQ (root->find (("fx/" + number + "/par/64").c_str()), root->fxUnits[n]->getParam (63));
        // Checks both ways: the first four slots must have a source and the other four must not.
        EXPECT_EQ (root->find (("fx/" + number + "/source/l").c_str()) != nullptr, n < 4);
    }

    struct OutputCase
    {
        int index;
        const char* path;
    };
    // The first and last output of each group, which pins the group sizes: 16 + 6 + 16 + 2 + 2 =
    // 42 outputs in one row of indices.
    const OutputCase outputs[] = { { 0, "/outputs/main/01" },  { 15, "/outputs/main/16" }, { 16, "/outputs/aux/01" }, { 21, "/outputs/aux/06" },
                                   { 22, "/outputs/w71/01" },  { 37, "/outputs/w71/16" },  { 38, "/outputs/aes/01" }, { 39, "/outputs/aes/02" },
                                   { 40, "/outputs/rec/01" },  { 41, "/outputs/rec/02" } };
    for (const auto& o : outputs)
    {
        EXPECT_STREQ (root->outputs[o.index]->getPath(), o.path);
        EXPECT_EQ (root->outputs[o.index]->getType(), NodeType::Output);
        EXPECT_EQ (root->outputs[o.index]->getIndex(), o.index);
    }

    for (int h = 0; h < Croot::kHeadampCount; ++h)
    {
        Cnode* headamp = root->headamps[h];
        // Each place in the array must be filled, including those past the linked ones, which
        // still carry their index and type.
        ASSERT_NE (headamp, nullptr);
        EXPECT_EQ (headamp->getIndex(), h);
        EXPECT_EQ (headamp->getType(), NodeType::Headamp);
        if (h < Croot::kLinkedHeadamps)
        {
            // Room enough: "/headamp/127" needs 12 characters and the terminator.
            char path[16];
            std::snprintf (path, sizeof (path), "/headamp/%03d", h);
            EXPECT_STREQ (headamp->getPath(), path);
        }
        else
        {
            // Created but without a place in the tree.
            EXPECT_EQ (headamp->getParent(), nullptr) << h;
            // A path is made from a node's place in the tree, so a node without a parent keeps an
            // empty one.
            EXPECT_STREQ (headamp->getPath(), "") << h;
        }
    }
}

TEST_F (ConsoleTree, AddressesResolveExactly)
{
    struct Case
    {
        const char* address;
        bool hit;
    };
    // Pairs of hits and misses mark where the strip kinds differ. In the sends tested, pan and
    // type sit on the odd number only: "mix/01/pan" exists and "mix/02/pan" does not. Numbers must
    // be written as the tree names them, so "/ch/1", "/dca/08" and "/headamp/0" all miss.
    const Case cases[] = {
        { "/ch/01/eq/1/f", true }, { "/ch/32/automix/weight", true }, { "/ch/1", false },
        { "/ch/33", false }, { "/ch/01/mix/fader/x", false }, { "/ch/01/config/source", true },
        { "/ch/01/gate/filter/f", true }, { "/ch/01/dyn/filter/type", true }, { "/ch/01/mix/16/level", true },
        { "/ch/01/mix/01/pan", true }, { "/ch/01/mix/02/pan", false }, { "/ch/01/mix/02/type", false },
        { "/ch/01/eq/5", false }, { "/auxin/08/config/source", true }, { "/auxin/01/preamp/trim", true },
        { "/auxin/01/preamp/hpf", false }, { "/auxin/01/automix", false }, { "/auxin/01/dyn", false },
        { "/fxrtn/01/preamp", false }, { "/fxrtn/01/gate", false }, { "/fxrtn/01/dyn", false },
        { "/fxrtn/01/insert", false }, { "/fxrtn/08/mix/16/on", true }, { "/bus/01/dyn/keysrc", true },
        { "/bus/01/config/source", false }, { "/bus/16/eq/6/q", true }, { "/bus/16/mix/07", false },
        { "/bus/16/mix/05/type", true }, { "/bus/16/mix/06/type", false }, { "/bus/01/delay", false },
        { "/mtx/01/preamp/invert", true }, { "/mtx/01/preamp/trim", false }, { "/mtx/01/dyn/keysrc", false },
        { "/mtx/06/mix/01", false }, { "/mtx/01/grp", true }, { "/mtx/01/grp/dca", false },
        { "/mtx/07", false }, { "/main/st/mix/pan", true }, { "/main/m/mix/pan", false },
        { "/main/st/mix/st", false }, { "/main/m/mix/06/level", true }, { "/main/st/dyn/keysrc", false },
        { "/main/st/insert/sel", true }, { "/main/st/preamp", false }, { "/main/c", false },
        { "/dca/8", true }, { "/dca/9", false }, { "/dca/08", false },
        { "/fx/1", true }, { "/fx/9", false }, { "/outputs/rec/02", true },
        { "/outputs/aes/03", false }, { "/outputs/aux/07", false }, { "/headamp/000", true },
        { "/headamp/127", true }, { "/headamp/128", false }, { "/headamp/0", false },
        { "/-insert/fx1L", true }, { "/-insert/aux6", true }, { "/-insert/aux7", false },
        { "/-guiprefs", true },
    };
    for (const auto& c : cases)
    {
        // The search starts at the root, so the leading slash is skipped.
        Cnode* node = root->find (c.address + 1);
        EXPECT_EQ (node != nullptr, c.hit) << c.address;
        if (node != nullptr)
        {
            // The way back must agree: the node found reports the very address that was asked for.
            EXPECT_STREQ (node->getPath(), c.address);
        }
    }
}

TEST_F (ConsoleTree, EveryPathIsShortAndUniqueButTheLocalShow)
{
    std::set<std::string> seen;
    std::map<std::string, int> repeats;
    int nodes = 0;
    walk (*root, [&] (Cnode& node) {
        ++nodes;
        const std::string path = node.getPath();
        // The limit holds for each node, containers included, and not just for leaves.
        EXPECT_LE (path.size(), static_cast<size_t> (kMaxPathLength)) << path;
        EXPECT_FALSE (path.empty());
        if (&node == root->localShow)
        {
            // The local working show repeats the console mirror's addresses.
            EXPECT_EQ (seen.count (path), 1u);
            // Leaves out everything below; otherwise each address in it would count as a repeat.
            return false;
        }
        // Counts only the second and later uses of a path, so 14 leaves of one name give 13.
        if (! seen.insert (path).second)
            ++repeats[path];
        return true;
    });
    // Only the editor preferences repeat leaf names, exactly these (their users hold pointers):
    // 14 "winontop", 2 "updrate", 2 "show_control" and the 80 "channel" places of each user bank.
    std::map<std::string, int> expected { { "/-guiprefs/winontop", 13 }, { "/-guiprefs/updrate", 1 }, { "/-guiprefs/show_control", 1 } };
    for (int bank = 1; bank <= 8; ++bank)
        expected["/-guiprefs/bank" + std::to_string (bank) + "/channels/channel"] = 79;
    // Compares the whole map, so a new repeated path fails just as a missing one does.
    EXPECT_EQ (repeats, expected);
    // Makes sure the walk went through the tree; with an almost empty one the checks above would
    // pass without testing much.
    EXPECT_GT (nodes, 4000);
}

TEST_F (ConsoleTree, ConstructionPostsNothingAndValidatesOnlyStartingValues)
{
    // The records are read before anything else touches the tree, so whatever is found here came
    // from building it.
    EXPECT_TRUE (capture.take().empty());

    // In the strips only the icons have a starting value.
    int valid = 0;
    for (Cchannel* strip : root->strips)
    {
        walk (*strip, [&] (Cnode& node) {
            // The cast holds only for leaves, so isLeaf has to be asked first.
            if (node.isLeaf() && static_cast<Cparam&> (node).isValid())
            {
                ++valid;
                EXPECT_STREQ (node.getName(), "icon") << node.getPath();
                EXPECT_EQ (static_cast<Cparam&> (node).getValue(), 1) << node.getPath();
            }
            return true;
        });
    }
    // Together with the name check above, this means one icon for each strip: none is missing and
    // none has two.
    EXPECT_EQ (valid, Croot::kStripCount);
}

// Every real value law of the console tree and the local tree (faders, levels, distances, ...)
// keeps every step's text through saves and loads, and through a value box that reads back the
// text it shows.
TEST_F (ConsoleTree, EveryStepOfEveryRealLeafKeepsItsTextThroughSaveAndLoad)
{
    const std::unique_ptr<Clocal> local = buildLocalTree();
    // Holds the laws by address, so leaves that share a law object are tested once, through the
    // first of them the walk meets.
    std::set<const LeafLaw*> laws;
    for (Cnode* tree : { static_cast<Cnode*> (root.get()), static_cast<Cnode*> (local.get()) })
    {
        walk (*tree, [&laws] (Cnode& node) {
            if (! node.isLeaf())
                return true;
            auto& leaf = static_cast<Cparam&> (node);
            // Only the laws with real numbers are tried; integers, enumerations and texts are left
            // out.
            const int kind = leaf.getLaw().kind;
            if ((kind == NodeType::Linear || kind == NodeType::Logarithmic || kind == NodeType::FaderLevel || kind == NodeType::Level)
                && laws.insert (&leaf.getLaw()).second)
            {
                // Steps through the leaf and counts the steps that do not come back from their own
                // text. The first of them goes into the failure message.
                const SaveLoadMoves moves = saveLoadMoves (leaf);
                EXPECT_EQ (moves.steps, 0) << leaf.getPath() << " (format " << leaf.getFormat() << "): " << moves.first;
            }
            return true;
        });
    }
    // Without this the test would also pass if the walk found no laws at all. Only real laws enter
    // the set, because the insert comes after the kind check.
    EXPECT_GT (laws.size(), 30u);
    setFxUnitLinks ({});
}

TEST_F (ConsoleTree, InsertMapHasItsTwentyTwoSlots)
{
    // Two entries for each of eight effect units, then six aux entries. The place in the list is
    // the leaf's index: "fx3R" is 2 * 2 + 1 = 5, and "aux1" follows the sixteen effect entries at
    // 16.
    const char* names[] = { "fx1L", "fx1R", "fx2L", "fx2R", "fx3L", "fx3R", "fx4L", "fx4R", "fx5L", "fx5R", "fx6L",
                            "fx6R", "fx7L", "fx7R", "fx8L", "fx8R", "aux1", "aux2", "aux3", "aux4", "aux5", "aux6" };
    Cnode* leaf = root->insertHelper->firstChildOrNull();
    for (int slot = 0; slot < 22; ++slot)
    {
        // Both checks have to end the test when they fail, since the cast below needs a node that
        // exists and is a leaf.
        ASSERT_NE (leaf, nullptr);
        ASSERT_TRUE (leaf->isLeaf());
        auto* p = static_cast<Cparam*> (leaf);
        EXPECT_STREQ (p->getName(), names[slot]);
        EXPECT_EQ (p->getIndex(), slot);
        EXPECT_EQ (p->getType(), NodeType::Integer);
        EXPECT_EQ (p->getMinStep(), 0);
        EXPECT_EQ (p->getMaxStep(), 56);
        leaf = leaf->nextSiblingOrNull();
    }
    // The list must end here, so an added slot fails the test until the table is extended.
    EXPECT_EQ (leaf, nullptr);
}

TEST_F (ConsoleTree, DeletingTheTreeClearsTheGlobal)
{
    // Deletes the tree while the fixture is still alive; the fixture's own clean-up then finds an
    // empty pointer and does nothing. The global must not be left pointing at the deleted root.
    root.reset();
    EXPECT_EQ (consoleRoot, nullptr);
}
} // namespace
