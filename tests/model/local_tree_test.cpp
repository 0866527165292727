// The local tree "local": its children in order, its pointers, start values, change records,
// the recorder transport hook, and that none of it is ever sent or saved.

#include "model/console/cfxunit.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/showfile.h"
#include "model/files/textformat.h"
#include "model/queue/cmessagequeue.h"
#include "model/seams/surface.h"
#include "tests/model/record_capture.h"
#include "tests/model/tree_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Parents come before their children, and "-" containers are visited too, unlike in forEachLeaf.
void walk (Cnode& node, const std::function<void (Cnode&)>& visit)
{
    visit (node);
    for (Cnode* child = node.firstChildOrNull(); child != nullptr; child = child->nextSiblingOrNull())
        walk (*child, visit);
}

// The change sink is installed before either tree is built.
struct LocalTree : testing::Test
{
    // The links are global and building the local tree adds entries to them, so they are emptied
    // here for the next test. A destructor body runs before the members are destroyed, so both
    // trees still exist at this point.
    ~LocalTree() override { setFxUnitLinks ({}); }

    Cparam& leaf (const char* path) { return requireLeaf (*tree, path); }

    // The declaration order matters: members are built from top to bottom and destroyed in
    // reverse. The local tree copies console preferences while it is built, so the console tree
    // must exist first and go last.
    RecordCapture capture;
    std::unique_ptr<Croot> root = buildConsoleTree();
    std::unique_ptr<Clocal> tree = buildLocalTree();
};

TEST_F (LocalTree, RootHoldsItsNinetySixChildrenInOrderWithItsPointers)
{
    EXPECT_EQ (localRoot, tree.get());
    EXPECT_EQ (localTree(), tree.get());
    EXPECT_STREQ (tree->getName(), "local");
    EXPECT_EQ (tree->getType(), NodeType::EditorLocal);
    EXPECT_EQ (tree->getParent(), nullptr);

    // The list grows in child order: 9 containers, 8 effects units, 7 single leaves, 16 metre and
    // foot pairs, 2 monitor distances, 18 pairs of talk buttons and 2 last leaves, which makes 96.
    // Comparing pointers shows that each member names the child at that place, which the names
    // alone can't show where they repeat.
    std::vector<Cnode*> expected { tree->setup, tree->chan, tree->routing, tree->lib, tree->user,
                                   tree->rec,   tree->scenes, tree->midi,  tree->urec };
    expected.insert (expected.end(), tree->effects.begin(), tree->effects.end());
    expected.insert (expected.end(), { tree->sendsolo, tree->busmaster, tree->tryreconnect, tree->actrecpage, tree->activechannelsort,
                                       tree->delayMt, tree->delayFt });
    for (int i = 0; i < Clocal::kOutputDelays; ++i)
        expected.insert (expected.end(), { tree->outputdelayMt[static_cast<size_t> (i)], tree->outputdelayFt[static_cast<size_t> (i)] });
    expected.insert (expected.end(), { tree->mondelMt, tree->mondelFt });
    for (int i = 0; i < Clocal::kTalkDestinations; ++i)
        expected.insert (expected.end(), { tree->talkAdestBtn[static_cast<size_t> (i)], tree->talkBdestBtn[static_cast<size_t> (i)] });
    expected.insert (expected.end(), { tree->nodereqeuest, tree->undopoint });

    std::vector<Cnode*> children;
    for (Cnode* c = tree->firstChildOrNull(); c != nullptr; c = c->nextSiblingOrNull())
        children.push_back (c);
    ASSERT_EQ (children.size(), 96u);
    EXPECT_EQ (children, expected);
    EXPECT_EQ (childNames (*tree),
               "setup chan routing lib user rec scenes midi urec " + repeated ("effects", 8)
                   + " sendsolo busmaster tryreconnect actrecpage activechannelsort delay_mt delay_ft "
                   + repeated ("outputdelay_mt outputdelay_ft", 16) + " mondel_mt mondel_ft " + repeated ("talkAdest_btn talkBdest_btn", 18)
                   + " nodereqeuest undopoint");
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ (tree->effects[static_cast<size_t> (slot)]->getIndex(), slot);
}

TEST_F (LocalTree, ContainersHoldTheirChildrenInOrder)
{
    struct Case
    {
        const char* path;
        std::string children;
    };
    // Entry names have at least two digits, so the list runs " 01", " 02" up to " 256". Each
    // brings its own leading space, which is why "dirpos maxpos" below ends without one.
    std::string dirEntries;
    for (int e = 1; e <= 256; ++e)
        dirEntries += (e < 10 ? " 0" : " ") + std::to_string (e);
    const Case cases[] = {
        { "setup", "network nodedata -prefs prefschanged closewindows preampblock madisrc1 madisrc2 " + repeated ("haflags", 4) + " " + repeated ("midiIO", 14) },
        { "setup/network", "connect sync console version status sync_dir serverv ipaddr" },
        { "chan", "eqband " + repeated ("cheqgain", 6) },
        { "routing", "intap usbtap maintap phontap " + repeated ("recalscope", 6) + " routtapsel" },
        { "lib", "chanscope routscope actfx channame fxname routname 000 " + repeated ("bchnscope", 7) + " " + repeated ("bfxactslot", 8) + " "
                     + repeated ("broutscope", 7) + " select" },
        { "lib/000", "pos name type flags hasdata" },
        { "user", repeated ("buttonstate", 24) },
        { "rec", "usb tape lr" },
        { "rec/usb", "name dir" },
        { "rec/usb/dir", "dirpos maxpos" + dirEntries },
        { "rec/usb/dir/256", "type name" },
        { "rec/tape", "stop play rec ff rew wav" },
        { "scenes", repeated ("cuecontrol scenecontrol bitcontrol", 2) + " savebits midicontrol " + repeated ("chansafebut", 88) + " "
                        + repeated ("paramsafebut", 36) + " name notes snippetname cuename tabidx select show 000" },
        { "scenes/cuecontrol", "pos scene bit go skip numbidx number" },
        { "scenes/scenecontrol", "pos load" },
        { "scenes/bitcontrol", "pos pos2 load" },
        { "scenes/savebits", repeated ("eventtyp", 25) + " " + repeated ("channels", 32) + " " + repeated ("auxbuses", 32) + " " + repeated ("maingrps", 16) },
        { "scenes/midicontrol", "pos type chan par1 par2" },
        { "scenes/show", "global A B C D" },
        { "scenes/show/global", "name inputs mxsends mxbuses console chan16 chan32 return buses lrmtxdca effects" },
        { "scenes/000", "name skip notes safes miditype midichan midipara1 midipara2 hasdata" },
        { "midi", "channel effect fxparam encoder par2fdr" },
        { "urec", "mktime spos mpos size1 size2 etime session marker" },
        { "effects", "fxlayer " + repeated ("fxbtn", 8) + " fxcombisel fxfaircomp_vu fxulticomp_vu fxAB" },
    };
    for (const auto& c : cases)
    {
        // A missing container ends the test here, since the next line dereferences the node.
        Cnode* node = tree->find (c.path);
        ASSERT_NE (node, nullptr) << c.path;
        EXPECT_EQ (childNames (*node), c.children) << c.path;
    }
    // The private preferences are compared with the console's own node instead of a written list,
    // so a leaf added to only one of them fails here.
    EXPECT_EQ (childNames (*tree->setup->prefs), childNames (*root->prefs));
    // The array counts from 0 and the names from 1, so entries[255] is the node "256", and its
    // leaves carry index 255.
    EXPECT_EQ (tree->rec->usb->entries[255], tree->find ("rec/usb/dir/256"));
    EXPECT_EQ (tree->rec->usb->entries[255]->type->getIndex(), 255);
    // The cue, scene and bit controls occur twice under the same names. The local three come first
    // and the console three follow directly, so the console cue control is the sibling after the
    // local bit control.
    EXPECT_EQ (tree->scenes->consoleCueControl, tree->scenes->localBitControl->nextSiblingOrNull());
}

TEST_F (LocalTree, StartsFromItsStartingValuesWithoutPostingAnything)
{
    // This has to run before anything is changed: the capture was in place before the trees were
    // built, so a start value that posted a record would show up here.
    EXPECT_TRUE (capture.take().empty());

    struct Start
    {
        const char* path;
        const char* text;
        bool valid;
    };
    // Value and validity are separate: a leaf can show a text such as "-1" or "Off" and still not
    // be valid.
    const Start starts[] = {
        { "busmaster", "16", true },          { "routing/intap", "12", true },         { "routing/usbtap", "14", true },
        { "routing/maintap", "13", true },    { "routing/phontap", "15", true },       { "routing/recalscope", "1", true },
        { "lib/chanscope", "%1111111", true }, { "lib/routscope", "%1111111", true },  { "lib/000/name", "temp", true },
        { "chan/cheqgain", "+0.00", true },   { "scenes/cuecontrol/scene", "-1", false }, { "scenes/cuecontrol/bit", "-1", false },
        { "scenes/cuecontrol/number", "1", false }, { "scenes/scenecontrol/pos", "0", true }, { "scenes/midicontrol/chan", "1", false },
        { "scenes/midicontrol/type", "Off", false }, { "urec/mktime", "-1", false },   { "urec/spos", "-1", false },
        { "effects/fxcombisel", "low", true }, { "scenes/show/global/name", "QShow", true }, { "undopoint", "0", false },
    };
    for (const auto& s : starts)
    {
        EXPECT_EQ (leaf (s.path).valueText(), s.text) << s.path;
        EXPECT_EQ (leaf (s.path).isValid(), s.valid) << s.path;
    }
    // Step 60 is the middle of the range 0 to 120 and reads "+0.00". The loop covers all six
    // gains, while the path in the table reaches just one of them.
    for (Cparam* gain : tree->chan->cheqgain)
        EXPECT_EQ (gain->getValue(), 60);
    // The table found the leaf at "routing/recalscope" valid. That path leads to the first of the
    // six, so the check of the others starts at 1.
    for (size_t i = 1; i < tree->routing->recalscope.size(); ++i)
        EXPECT_FALSE (tree->routing->recalscope[i]->isValid());

    // Nothing else starts valid: busmaster 1, cheqgain 6, routing 5, lib 2 + its entry 5, the two
    // scene cursors 2, midiIO 14, fxcombisel 8, the legacy show 1 + 100 × 5 and its loose scene 5,
    // and the 6 starting values of the private console preferences.
    int valid = 0;
    // Containers are visited as well, so isLeaf() must be tested before the cast to Cparam.
    walk (*tree, [&valid] (Cnode& node) { valid += node.isLeaf() && static_cast<Cparam&> (node).isValid() ? 1 : 0; });
    // The sum is 555. The 7 is lib's 2 plus the 5 leaves of its entry, and 501 is the show's
    // single leaf plus 100 entries of 5. A new start value anywhere in the tree changes this
    // total.
    EXPECT_EQ (valid, 1 + 6 + 5 + 7 + 2 + 14 + 8 + 501 + 5 + 6);
}

TEST_F (LocalTree, LeavesHaveTheirRangesAndDistancesTheirLaw)
{
    struct Range
    {
        const char* path;
        int kind;
        int min;
        int max;
        int index;
        int unit;
    };
    const Range ranges[] = {
        { "busmaster", NodeType::Integer, 0, 17, 1, 0 },         { "midi/channel", NodeType::Integer, 0, 72, 0, 0 },
        { "midi/effect", NodeType::Integer, 0, 8, 1, 0 },         { "midi/fxparam", NodeType::Integer, 0, 64, 2, 0 },
        { "midi/encoder", NodeType::Integer, 0, 5, 0, 0 },        { "urec/mktime", NodeType::Integer, -1, 359999999, 0, Unit::Milliseconds },
        { "urec/etime", NodeType::Integer, -1, 359999999, 0, Unit::Milliseconds }, { "nodereqeuest", NodeType::Text, 0, 128, 0, 0 },
        { "setup/network/ipaddr", NodeType::Text, 0, 16, 0, 0 },  { "setup/network/version", NodeType::Text, 0, 32, 0, 0 },
        { "setup/preampblock", NodeType::Integer, 0, 15, 0, 0 },  { "rec/usb/name", NodeType::Text, 0, 32, 1, 0 },
        { "rec/usb/dir/dirpos", NodeType::Integer, 0, 256, 0, 0 }, { "rec/tape/wav", NodeType::Text, 0, 1, 0, 0 },
        { "chan/cheqgain", NodeType::Linear, 0, 120, 0, Unit::Decibels }, { "effects/fxcombisel", NodeType::Enumeration, 0, 4, 0, 0 },
        { "effects/fxulticomp_vu", NodeType::Integer, 0, 31, 0, 0 }, { "scenes/cuecontrol/number", NodeType::Integer, 1, 50000, 0, 0 },
        { "scenes/midicontrol/type", NodeType::Enumeration, 0, 3, 0, 0 }, { "user/buttonstate", NodeType::Integer, 0, 1, 0, 0 },
    };
    for (const auto& r : ranges)
    {
        const Cparam& p = leaf (r.path);
        EXPECT_EQ (p.getType(), r.kind) << r.path;
        EXPECT_EQ (p.getMinStep(), r.min) << r.path;
        EXPECT_EQ (p.getMaxStep(), r.max) << r.path;
        EXPECT_EQ (p.getIndex(), r.index) << r.path;
        EXPECT_EQ (p.getUnitFlags(), r.unit) << r.path;
    }
    EXPECT_EQ (tree->user->buttonstate[23]->getIndex(), 23);

    // 36 distance leaves: one step per 0.1 ms of a 0.3-500 ms delay.
    std::vector<Cparam*> metres { tree->delayMt, tree->mondelMt }, feet { tree->delayFt, tree->mondelFt };
    // Each list ends up with 18 leaves: the general delay, the monitor delay and the 16 outputs.
    metres.insert (metres.end(), tree->outputdelayMt.begin(), tree->outputdelayMt.end());
    feet.insert (feet.end(), tree->outputdelayFt.begin(), tree->outputdelayFt.end());
    // The limits are the delay times multiplied by the speed of sound. At 343 m/s, 0.3 ms is
    // 0.1029 m and 500 ms is 171.5 m; the feet follow from about 1125.36 ft/s. From 0.3 to 500 ms
    // in steps of 0.1 ms there are 4997 steps. The ranges are compared exactly, so a limit that is
    // rounded differently fails.
    for (auto [leaves, unit, low, high] : { std::tuple { metres, Unit::Metres, 0.1029f, 171.5f }, { feet, Unit::Feet, 0.3376087f, 562.68115f } })
        for (Cparam* d : leaves)
        {
            EXPECT_EQ (d->getType(), NodeType::Linear) << d->getName();
            EXPECT_EQ (d->getMaxStep(), 4997) << d->getName();
            EXPECT_EQ (d->getIndex(), 13) << d->getName();
            EXPECT_EQ (d->getUnitFlags(), unit) << d->getName();
            EXPECT_EQ (d->getRange(), std::make_pair (low, high)) << d->getName();
            EXPECT_FALSE (d->isValid()) << d->getName();
        }
    // The two ends of the law are read back as text: the top step gives the full 171.5 m, and step
    // 0 gives 0.3376 ft, shown with one decimal and padded to five characters.
    tree->delayMt->setValue (4997);
    EXPECT_EQ (tree->delayMt->valueText(), "171.5");
    tree->mondelFt->setValue (0);
    EXPECT_EQ (tree->mondelFt->valueText(), "  0.3");
}

TEST_F (LocalTree, ChangesReportTheirNearestContainer)
{
    struct Case
    {
        const char* path;
        int type;
        int index;
    };
    const Case cases[] = {
        { "busmaster", NodeType::EditorLocal, 0 },          { "setup/network/status", NodeType::EditorLocal, 0 },
        { "midi/encoder", NodeType::EditorMidi, 0 },        { "rec/lr", NodeType::Group, 0 },
        { "rec/usb/name", NodeType::Group, 0 },             { "rec/usb/dir/maxpos", NodeType::Group, 0 },
        { "rec/usb/dir/256/name", NodeType::Group, 255 },   { "urec/size1", NodeType::Group, 0 },
        { "setup/-prefs/remote/enable", NodeType::ConsolePrefs, 0 }, { "lib/000/flags", NodeType::Library, 0 },
        { "scenes/show/B/026/hasdata", NodeType::Show, 0 }, { "scenes/000/safes", NodeType::Show, 0 },
        { "scenes/savebits/channels", NodeType::EditorLocal, 0 },
    };
    for (const auto& c : cases)
    {
        // The change must be a real one to be reported. Adding 1 works because the start values
        // leave room above them: busmaster goes from 16 to 17, which is its maximum.
        Cparam& p = leaf (c.path);
        if (p.getType() == NodeType::Text)
            p.setText ("x");
        else
            p.setValue (p.getValue() + 1);
        // Taking the records also empties the capture, so each case sees only its own change.
        const auto records = capture.take();
        ASSERT_EQ (records.size(), 1u) << c.path;
        // The record points to the leaf but carries the type and index of a container above it.
        // For "rec/usb/dir/256/name" that is the entry's Group with index 255, while
        // "rec/usb/dir/maxpos" gives index 0.
        EXPECT_EQ (records[0], (Cmessage { 'N', static_cast<uint8_t> (c.type), static_cast<uint16_t> (c.index), &p })) << c.path;
    }
    // The eight effects units share one name, so the fourth is reached through its pointer. Its
    // slot number 3 becomes the index in the record.
    tree->effects[3]->fxAB->setValue (1);
    EXPECT_EQ (capture.take(), (std::vector<Cmessage> { { 'N', NodeType::EditorLocal, 3, tree->effects[3]->fxAB } }));
}

TEST_F (LocalTree, NothingOfItIsEverSentOrSaved)
{
    // The queue sends only addresses that begin with "/" but not "/-".
    int nodes = 0;
    // Searching backwards from position 0 makes rfind a prefix test. Paths start with "local" and
    // have no leading slash, which is what keeps them from being console addresses.
    walk (*tree, [&nodes] (Cnode& node) {
        ++nodes;
        const std::string path = node.getPath();
        EXPECT_TRUE (path == "local" || path.rfind ("local/", 0) == 0) << path;
        EXPECT_LE (path.size(), static_cast<size_t> (kMaxPathLength)) << path;
        EXPECT_FALSE (isConsoleAddress (path.c_str())) << path;
    });
    // The checks in the walk would also pass if it visited hardly anything, so the count proves
    // that it went through the tree.
    EXPECT_GT (nodes, 2000);

    // The data files are texts of the console tree: the local tree is no part of them.
    tree->busmaster->setValue (3);
    // The marker is a text that the console's data would not hold by itself, so finding it in one
    // of the texts below would mean that a local value got in.
    tree->scenes->name->setText ("marker-text");
    for (const std::string& text : { toText (*root, 1), toText (*root->guiPrefs, 1), showStoreText (*root->localShow),
                                     toText (*root->prefs, 1) })
    {
        EXPECT_EQ (text.find ("local"), std::string::npos);
        EXPECT_EQ (text.find ("marker-text"), std::string::npos);
    }
}

TEST_F (LocalTree, TapeButtonsAlwaysShowTheConsolesTapeState)
{
    Crectape& tape = *tree->rec->tape;
    Cparam& state = *root->stat->tape->state;

    // A written button does not keep its value: the write sets the buttons from the console's tape
    // state. No state has been set yet, so play falls back to 0.
    tape.play->setValue (1);
    EXPECT_EQ (tape.play->getValue(), 0);

    state.setText ("PLAY");
    // Stop is written but play lights up, because the state says PLAY and not because of the
    // button used.
    tape.stop->setValue (1);
    EXPECT_EQ (tape.play->getValue(), 1);
    EXPECT_EQ (tape.stop->getValue(), 0);
    EXPECT_EQ (tape.rec->getValue(), 0);

    state.setText ("REC");
    // The text leaf "wav" has the same effect as a button. Play, lit in the step before, goes out
    // again.
    tape.wav->setText ("x");
    EXPECT_EQ (tape.rec->getValue(), 1);
    EXPECT_EQ (tape.play->getValue(), 0);

    state.setText ("REW");
    tape.ff->setValue (1);
    EXPECT_EQ (tape.ff->getValue(), 0);
    EXPECT_EQ (tape.rew->getValue(), 1);
    EXPECT_EQ (tape.rec->getValue(), 0);
}

TEST_F (LocalTree, MidiPortsCopyTheConsolesEnableBitsWhenBuilt)
{
    // The ports are valid from the start even though they are 0, because building the tree sets
    // them from the console's bits.
    for (Cparam* port : tree->setup->midiIO)
    {
        EXPECT_TRUE (port->isValid());
        EXPECT_EQ (port->getValue(), 0);
    }

    // The old tree is destroyed before the new one is built. A plain assignment would build the
    // second while the first still exists, and both use the one localRoot pointer.
    tree.reset();
    // The rightmost digit is bit 0. The 14 digits therefore set bits 0, 2 and 13, which are the
    // ports expected to be 1 below.
    ASSERT_TRUE (root->prefs->remoteIoenable->setText ("%10000000000101"));
    tree = buildLocalTree();
    for (int k = 0; k < 14; ++k)
        EXPECT_EQ (tree->setup->midiIO[static_cast<size_t> (k)]->getValue(), k == 0 || k == 2 || k == 13 ? 1 : 0) << k;

    // They do not follow later changes by themselves.
    root->prefs->remoteIoenable->setValue (0);
    EXPECT_EQ (tree->setup->midiIO[13]->getValue(), 1);
}

// A plain function with an address of its own lets the test recognise its entry among the links
// afterwards.
bool alwaysConnected() { return true; }

TEST_F (LocalTree, HooksFindWhatTheyLookUpAndTheEffectsUnitsAreLinked)
{
    // Lookups made by the hooks and the link by path.
    struct Lookup
    {
        const char* path;
        Cparam* leaf;
    };
    const Lookup lookups[] = {
        { "midi/effect", tree->midi->effect },   { "midi/encoder", tree->midi->encoder },
        { "midi/fxparam", tree->midi->fxparam }, { "midi/channel", tree->midi->channel },
        { "midi/par2fdr", tree->midi->par2fdr }, { "setup/network/status", tree->setup->network->status },
        { "setup/network/connect", tree->setup->network->connect }, { "nodereqeuest", tree->nodereqeuest },
        { "activechannelsort", tree->activechannelsort },
    };
    // The paths are matched as written, including the spelling "nodereqeuest", so renaming a node
    // without its lookups fails here.
    for (const auto& l : lookups)
        EXPECT_EQ (findParam (*localRoot, l.path), l.leaf) << l.path;

    // Building the tree installs its entries and keeps the others.
    tree.reset();
    EXPECT_EQ (localRoot, nullptr);
    FxUnitLinks links;
    // Only this entry is filled in before the build. It must survive, while the build adds
    // nodeRequest and localMidi beside it.
    links.isConnected = &alwaysConnected;
    setFxUnitLinks (links);
    tree = buildLocalTree();
    const FxUnitLinks installed = getFxUnitLinks();
    EXPECT_EQ (installed.isConnected, &alwaysConnected);
    // Both entries are called further down, and calling a null function pointer would crash the
    // test program instead of failing the test.
    ASSERT_NE (installed.nodeRequest, nullptr);
    ASSERT_NE (installed.localMidi, nullptr);
    EXPECT_EQ (installed.nodeRequest(), tree->nodereqeuest);
    EXPECT_EQ (installed.localMidi(), tree->midi);

    // Once the tree is gone they find nothing.
    tree.reset();
    EXPECT_EQ (localRoot, nullptr);
    // The copied entries are still callable. They look for the tree at the time of the call, so
    // they return null instead of a pointer into the destroyed tree.
    EXPECT_EQ (installed.nodeRequest(), nullptr);
    EXPECT_EQ (installed.localMidi(), nullptr);
}

TEST_F (LocalTree, BuildingTheMidiNodeResetsTheSurface)
{
    // The fixture has already built a tree once, so that one is removed and the flag set to true
    // first. Only the second build can then have turned it off.
    tree.reset();
    surfaceEnabled.store (true);
    tree = buildLocalTree();
    EXPECT_FALSE (surfaceEnabled.load());
}
} // namespace
