// Tree shape, paths, lookup, change posting and the subtree copies.

#include "model/tree/cnode.h"
#include "tests/model/record_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Checks the node class on small trees built by hand: the paths it makes, how it finds nodes by
// text, what it reports when a leaf changes, and how values move between two subtrees of the same
// shape. Most tests build their own Tree, so steps, tags and locks start afresh. The change sink
// and the link flags source are set outside the tree and outlive it, so a test that installs one
// must also take it away. A write starts at a leaf, goes up to a container, and ends as a record
// that the test reads from RecordCapture.
const char* const kOnOff[] = { "OFF", "ON" };

// Counts the container hooks.
class Counting : public Cnode
{
public:
    using Cnode::Cnode;
    // Runs for a write to a direct child, even when no change sink is installed.
    void changed() override { ++changes; }
    void childChanged (int index) override { lastChild = index; }
    int changes = 0;
    // Starts at -1 so that a hook that never ran can't be mistaken for a change of child 0.
    int lastChild = -1;
};

// A small console-like tree:
//   /ch/01/{eq/1/{f,g}, dyn/{on, filter/{type}}, mix/{fader, on}, config/name}, /ch/02 (same shape), /-prefs/x
struct Strip
{
    // The pointers are borrowed: the nodes belong to the Tree, and nothing here deletes them.
    Cnode* strip;
    Counting* eq;
    Cparam* f;
    Cparam* g;
    Cparam* dynOn;
    Cparam* filterType;
    Cparam* fader;
    Cparam* mixOn;
    Cparam* name;
};

struct Tree
{
    Cnode root { "/", NodeType::Root, 0 };
    // A second root, named without a slash, so its leaf's path is "local/distance" and not
    // "/distance".
    Cnode local { "local", NodeType::Root, 0 };
    Strip ch1, ch2;
    Cparam* prefs = nullptr;
    Cparam* localLeaf = nullptr;

    Tree()
    {
        auto* ch = root.add<Cnode> ("ch", NodeType::Group, 0);
        ch1 = makeStrip (*ch, 0);
        ch2 = makeStrip (*ch, 1);
        prefs = root.add<Cnode> ("-prefs", NodeType::ConsolePrefs, 0)->add<Cparam> ("x", 0, 0, 10);
        localLeaf = local.add<Cparam> ("distance", 0, 0, 100);
        // Paths are joined from the names of the ancestors, so this comes after the last add.
        root.buildPaths();
        local.buildPaths();
    }

    static Strip makeStrip (Cnode& parent, int number)
    {
        Strip s {};
        // The name counts from one and the index from zero: number 0 gives "01" with index 0.
        // Change records carry the index, so a record from the second strip shows 1.
        s.strip = parent.add<Cnode> (number + 1, "%02d", NodeType::Channel, number);
        s.eq = s.strip->add<Counting> ("eq", NodeType::Equaliser, number);
        auto* band = s.eq->add<Cnode> (1, "%d", NodeType::EqBand, 0);
        // The negative count picks the logarithmic law; its size, 201, is the number of steps.
        s.f = band->add<Cparam> ("f", 0, 20.0f, 20000.0f, -201, "%k1f");
        s.g = band->add<Cparam> ("g", 1, -15.0f, 15.0f, 121, "%+.2f");
        auto* dyn = s.strip->add<Cnode> ("dyn", NodeType::Dynamics, number);
        s.dynOn = dyn->add<Cparam> ("on", 0, 2, kOnOff);
        auto* filter = dyn->add<Cnode> ("filter", NodeType::SideChainFilter, number);
        // A transparent container is passed over when a change looks for the container to name, so
        // a write to type is reported as Dynamics.
        filter->setTransparent();
        s.filterType = filter->add<Cparam> ("type", 0, 0, 8);
        auto* mix = s.strip->add<Cnode> ("mix", NodeType::Mix, number);
        s.fader = mix->add<Cparam> ("fader", 0, -90.0f, 10.0f, 1024, "#f");
        s.mixOn = mix->add<Cparam> ("on", 1, 2, kOnOff);
        s.name = s.strip->add<Cnode> ("config", NodeType::StripConfig, number)->add<Cparam> ("name", 0, 12);
        return s;
    }
};

TEST (TreePaths, BuiltFromNames)
{
    Tree t;
    EXPECT_STREQ (t.root.getPath(), "/");
    EXPECT_STREQ (t.ch1.strip->getPath(), "/ch/01");
    EXPECT_STREQ (t.ch1.f->getPath(), "/ch/01/eq/1/f");
    // The length counts the leading slash and leaves out the terminator: "/ch/01/eq/1/f" is 13
    // characters.
    EXPECT_EQ (t.ch1.f->getPathLength(), 13);
    EXPECT_STREQ (t.prefs->getPath(), "/-prefs/x");
    EXPECT_STREQ (t.localLeaf->getPath(), "local/distance");
    EXPECT_EQ (t.ch1.strip->getParent()->getParent(), &t.root);
    // The ring: the last child points back to the parent; a leaf's first child is itself.
    EXPECT_EQ (t.ch1.mixOn->getNext(), t.ch1.fader->getParent());
    EXPECT_EQ (t.ch1.f->getFirstChild(), t.ch1.f);
}

TEST (TreeLookup, Table)
{
    Tree t;
    Cnode* band = t.ch1.f->getParent();
    struct Case
    {
        Cnode* from;
        const char* path;
        Cnode* expected;
    };
    // Names must match whole and in case, so "ch/1" misses "01". A blank ends the path, which lets
    // a line with a value after it be looked up as it stands. Each leading dot climbs one level:
    // from f, "..." goes to the band, the eq and then the strip, where "mix/fader" is found. From
    // the band, "./g" looks in the eq, which has no g of its own.
    const Case cases[] = {
        { &t.root, "ch/01/eq/1/f", t.ch1.f },
        { &t.root, "ch/01/", t.ch1.strip },
        { &t.root, "ch/01", t.ch1.strip },
        { &t.root, "ch/1", nullptr },
        { &t.root, "CH/01", nullptr },
        { &t.root, "ch/01/mix/fader/x", nullptr },
        { &t.root, "ch/01/mix/fader -10.0", t.ch1.fader },
        { &t.root, "ch/02/config/name \"x\"", t.ch2.name },
        { &t.root, "", &t.root },
        { &t.root, "nothing", nullptr },
        { &t.root, "-prefs/x", t.prefs },
        { t.ch1.f, "./g", t.ch1.g },          // "." climbs to the parent first
        { t.ch1.f, ".g", t.ch1.g },
        { band, "./1/f", t.ch1.f },
        { band, "./g", nullptr },
        { t.ch1.f, ".../mix/fader", t.ch1.fader },
        { &t.local, "distance", t.localLeaf },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.from->find (c.path), c.expected) << c.path;

    // The length wins over the terminator: 12 characters cover "ch/01/eq/1/f" and the rest is
    // ignored.
    EXPECT_EQ (t.root.find ("ch/01/eq/1/fXXXX", 12), t.ch1.f);
    // A null path names the starting node, like an empty one, whatever length comes with it.
    EXPECT_EQ (t.root.find (nullptr, 10), &t.root);
    EXPECT_EQ (band->findExact ("./g", 3), nullptr);
    EXPECT_EQ (t.root.findExact ("ch/01/eq/1/g", 12), t.ch1.g);
    // The mix node exists but is a container, and findParam returns leaves only.
    EXPECT_EQ (findParam (t.root, "ch/01/mix"), nullptr);
    EXPECT_EQ (findParam (t.root, "ch/01/mix/on"), t.ch1.mixOn);
}

// A container with many children finds each by its whole name, whatever the order they were
// added in: the first of two that share a name, and one added after the paths were made.
TEST (TreeLookup, ManyChildrenByName)
{
    Cnode root ("/", NodeType::Root, 0);
    auto* group = root.add<Cnode> ("bus", NodeType::Group, 0);
    std::vector<Cnode*> children;
    // Added in falling order, so the order of the children is the reverse of the order of their
    // names.
    for (int n = 40; n >= 1; --n)
        children.push_back (group->add<Cnode> (n, "%02d", NodeType::Channel, n));
    // Shares its name with the child of index 7 but comes later, so a lookup must not return it.
    Cnode* twin = group->add<Cnode> ("07", NodeType::Channel, 99);
    root.buildPaths();
    Cnode* late = group->add<Cnode> ("zz", NodeType::Channel, 100);

    for (Cnode* child : children)
    {
        const std::string path = std::string ("bus/") + child->getName();
        EXPECT_EQ (root.find (path.c_str()), child) << path;
        const std::string address = "/" + path + "/";
        // The length leaves out the trailing slash: of the 8 characters in "/bus/07/" only 7 are
        // passed.
        EXPECT_EQ (root.findAddress (address.data(), static_cast<int> (address.size()) - 1), child) << address;
    }
    EXPECT_NE (root.find ("bus/07"), twin);
    EXPECT_EQ (root.find ("bus/07")->getIndex(), 7);
    EXPECT_EQ (root.find ("bus/zz"), late);
    // The misses lie close to real names: a prefix, a longer name, one below the lowest, one
    // between "40" and "zz", and one above the highest.
    for (const char* miss : { "bus/0", "bus/010", "bus/41", "bus/00", "bus/z", "bus/zzz", "bus/~" })
        EXPECT_EQ (root.find (miss), nullptr) << miss;
}

TEST (TreeLookup, HostileInputFailsCleanly)
{
    Tree t;
    const std::string huge (100000, 'a');
    EXPECT_EQ (t.root.find (huge.c_str()), nullptr);
    const std::string deep = [] {
        std::string s;
        // The first "ch" is found; the second is not a child of it, so the lookup ends there.
        for (int i = 0; i < 5000; ++i)
            s += "ch/";
        return s;
    }();
    EXPECT_EQ (t.root.find (deep.c_str()), nullptr);
    // Far more dots than there are levels: climbing past the root gives null.
    std::string dots (10000, '.');
    EXPECT_EQ (t.ch1.f->find (dots.c_str()), nullptr);
    EXPECT_EQ (t.root.find ("ch/\xc3\xa4/\xff"), nullptr);
    // An empty name between two slashes ends the lookup at the node reached so far, just as a
    // trailing slash does; "01" is not looked at.
    EXPECT_EQ (t.root.find ("ch//01"), t.root.find ("ch/"));
    char unterminated[4] = { 'c', 'h', '/', '0' };
    // The array has no terminator, so the length alone bounds the read. "0" is only the start of
    // "01" and finds nothing.
    EXPECT_EQ (t.root.find (unterminated, 4), nullptr);
}

TEST (ChangePosting, NamesTheNearestContainerOrTag)
{
    Tree t;
    RecordCapture capture;

    t.ch1.g->setValue (3);
    t.ch1.filterType->setValue (2);   // transparent filter: reported by the dynamics container
    t.ch2.fader->setValue (100);
    // Taking the records also empties the capture, so each later count covers only the writes
    // since the last take.
    auto posted = capture.take();
    ASSERT_EQ (posted.size(), 3u);
    EXPECT_EQ (posted[0], (Cmessage { 'N', NodeType::EqBand, 0, t.ch1.g }));
    EXPECT_EQ (posted[1], (Cmessage { 'N', NodeType::Dynamics, 0, t.ch1.filterType }));
    EXPECT_EQ (posted[2], (Cmessage { 'N', NodeType::Mix, 1, t.ch2.fader }));

    // An explicit tag replaces the walk; a leaf's own tag wins over its container.
    t.ch1.mixOn->setTag ('N', NodeType::MuteGroups, 4, t.ch1.mixOn);
    t.ch1.mixOn->setValue (1);
    // An incoming change uses the same tag but turns its kind 'N' into 'I'. The 'Q' tag below
    // shows that another kind is kept as it is.
    t.ch1.mixOn->postIncomingChange();
    // The record carries the tag's own pointer, here null, and not the leaf that changed.
    t.ch1.fader->setTag ('Q', 9, 7, nullptr);
    t.ch1.fader->postIncomingChange();
    posted = capture.take();
    ASSERT_EQ (posted.size(), 3u);
    EXPECT_EQ (posted[0], (Cmessage { 'N', NodeType::MuteGroups, 4, t.ch1.mixOn }));
    EXPECT_EQ (posted[1], (Cmessage { 'I', NodeType::MuteGroups, 4, t.ch1.mixOn }));
    EXPECT_EQ (posted[2], (Cmessage { 'Q', 9, 7, nullptr }));

    // A tag whose kind byte is 0 posts nothing; so does a leaf without any container above it.
    t.ch1.fader->setTag (0, 5, 5, t.ch1.fader);
    t.ch1.fader->setValue (10);
    Cparam lonely ("lonely", 0, 0, 5);
    lonely.setValue (4);
    EXPECT_TRUE (capture.take().empty());
}

TEST (ChangePosting, ContainerHooksRunWithoutAQueue)
{
    Tree t;
    // The hooks have to work without a sink, so this test makes no RecordCapture and first makes
    // sure that none is left installed.
    ASSERT_EQ (getChangeSink(), nullptr);
    t.ch1.g->setValue (7);   // g sits under the band, whose parent is the counting eq
    // Only the direct parent's hook runs; the change does not travel on from the band to the eq.
    EXPECT_EQ (t.ch1.eq->changes, 0);
    Cparam* direct = t.ch1.eq->add<Cparam> ("mode", 5, 0, 3);
    direct->setValue (2);
    EXPECT_EQ (t.ch1.eq->changes, 1);
    // The hook receives the leaf's index, 5, and not its position among the children or its value.
    EXPECT_EQ (t.ch1.eq->lastChild, 5);
    EXPECT_EQ (direct->getValue(), 2);
}

TEST (SubtreeCopies, CopyValuesPairsByPosition)
{
    Tree t;
    t.ch1.f->setValue (150);
    t.ch1.g->setValue (9);
    t.ch1.dynOn->setValue (1);
    t.ch1.fader->setValue (700);
    t.ch1.name->setText ("Kick In");

    // Both strips come from makeStrip, so the nth child of one matches the nth child of the other
    // at each level.
    t.ch2.strip->copyValuesFrom (*t.ch1.strip);
    EXPECT_EQ (t.ch2.f->getValue(), 150);
    EXPECT_EQ (t.ch2.g->getValue(), 9);
    EXPECT_EQ (t.ch2.dynOn->getValue(), 1);
    EXPECT_EQ (t.ch2.fader->getValue(), 700);
    EXPECT_EQ (t.ch2.name->getString(), "Kick In");

    // A text leaf takes an enumeration's entry text; a shorter ring ends the walk; a leaf
    // facing a container is skipped.
    Cnode a ("a", NodeType::Group, 0), b ("b", NodeType::Group, 0);
    auto* aText = a.add<Cparam> ("t", 0, 8);
    auto* aSkip = a.add<Cparam> ("n", 0, 0, 9);
    auto* aTail = a.add<Cparam> ("tail", 0, 0, 9);
    auto* bEnum = b.add<Cparam> ("e", 0, 2, kOnOff);
    // The inner value 5 would show up in a's "n", which holds 3, if the copy took a value out of
    // the box.
    b.add<Cnode> ("box", NodeType::Group, 0)->add<Cparam> ("n", 0, 0, 9)->setValue (5);
    bEnum->setValue (1);
    aSkip->setValue (3);
    // The pairs are t with e, n with box, and tail with nothing, as b has only two children. The
    // tail was never written and so stays invalid.
    a.copyValuesFrom (b);
    EXPECT_EQ (aText->getString(), "ON");
    EXPECT_EQ (aSkip->getValue(), 3);
    EXPECT_FALSE (aTail->isValid());
}

LinkCopyFlags eqOffMixOn()
{
    // The dyn flag keeps its default, which the test below expects to be off.
    LinkCopyFlags f;
    f.eq = false;
    f.fdrmute = true;
    return f;
}

TEST (SubtreeCopies, LinkedCopyFollowsLinkConfiguration)
{
    Tree t;
    setLinkCopyFlagsSource (&eqOffMixOn);
    t.ch1.g->setValue (9);
    t.ch1.fader->setValue (700);
    t.ch1.mixOn->setValue (1);
    t.ch1.dynOn->setValue (1);
    t.ch1.filterType->setValue (4);
    t.ch1.name->setText ("Left");
    // The lock is on the target, so the copy must pass over this leaf although its section is
    // switched on.
    t.ch2.mixOn->lock();

    t.ch2.strip->copyLinkedValuesFrom (*t.ch1.strip);
    // Reset before the checks, since the source is shared with the tests that follow and the last
    // part of this one needs it gone.
    setLinkCopyFlagsSource (nullptr);

    EXPECT_FALSE (t.ch2.g->isValid()) << "eq off: not copied";
    EXPECT_EQ (t.ch2.fader->getValue(), 700) << "fdrmute on: copied";
    EXPECT_EQ (t.ch2.mixOn->getValue(), 0) << "locked: not copied";
    EXPECT_EQ (t.ch2.dynOn->getValue(), 0) << "dyn off: not copied";
    // The filter lies inside dyn but counts as a section of its own, so the dyn flag does not hold
    // it back.
    EXPECT_EQ (t.ch2.filterType->getValue(), 4) << "other sections always copy";
    EXPECT_EQ (t.ch2.name->getString(), "") << "a link copies steps, not names";

    // Without a flags source every switchable section stays apart.
    t.ch1.fader->setValue (100);
    t.ch2.strip->copyLinkedValuesFrom (*t.ch1.strip);
    // Still the 700 of the first copy, not the 100 just written to the source.
    EXPECT_EQ (t.ch2.fader->getValue(), 700);
}

} // namespace
