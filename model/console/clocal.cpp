// Construction of the local tree ("local") and the recorder transport hook.

#include "model/console/clocal.h"

#include "model/console/cfxunit.h"
#include "model/console/croot.h"
#include "model/seams/surface.h"
#include "model/tree/leafbuild.h"

#include <iterator>

using namespace leafbuild;

namespace
{
// Flags are plain integer leaves of 0 or 1, without the OFF and ON texts of the console tree's
// switches.
Cparam* addFlag (Cnode& parent, const char* name, int index = 0) { return addInt (parent, name, index, 0, 1); }

// Fills a whole array with flags of one name. With indexed set, leaf i carries index i; otherwise
// all carry 0, and only the position in the array tells them apart.
template <size_t N>
void addFlags (Cnode& parent, const char* name, std::array<Cparam*, N>& leaves, bool indexed = false)
{
    for (size_t i = 0; i < N; ++i)
        leaves[i] = addFlag (parent, name, indexed ? static_cast<int> (i) : 0);
}

// Distances of a delay of 0.3 to 500 ms in 0.1 ms steps, in metres and in feet.
constexpr int kDistanceSteps = 4998;
constexpr int kDistanceIndex = 13;

Cparam* addMetres (Cnode& parent, const char* name)
{
    // The limits are the delay times 343 m/s: 0.0003 s gives 0.1029 m and 0.5 s gives 171.5 m. The
    // step count follows from (500 - 0.3) / 0.1 + 1 = 4998.
    return parent.add<Cparam> (name, kDistanceIndex, 0.1029f, 171.5f, kDistanceSteps, "%5.2f", Unit::Metres);
}

Cparam* addFeet (Cnode& parent, const char* name)
{
    // The same steps as the metre leaf, with both limits multiplied by 3.28094 (0.1029 m becomes
    // 0.3376 ft). A given step therefore means the same delay in both leaves, which holds only
    // while they share the step count.
    return parent.add<Cparam> (name, kDistanceIndex, 0.3376087f, 562.68115f, kDistanceSteps, "%5.1f", Unit::Feet);
}

const char* const kCombiBands[] = { "low", "lomid", "mid", "himid", "high" };
const char* const kMidiEventTypes[] = { "Off", "Prog", "Cntr", "Note" };

Cparam* nodeRequestLeaf()
{
    Clocal* tree = localTree();
    return tree != nullptr ? tree->nodereqeuest : nullptr;
}

Cnode* localMidiNode()
{
    Clocal* tree = localTree();
    return tree != nullptr ? tree->midi : nullptr;
}
} // namespace

//==============================================================================
Csetnetwork::Csetnetwork() : Cnode ("network", NodeType::EditorLocal, 0)
{
    connect = addFlag (*this, "connect");
    sync = addFlag (*this, "sync");
    console = addText (*this, "console", 0, 16);
    version = addText (*this, "version", 0, 32);
    status = addInt (*this, "status", 0, 0, 3);
    syncDir = addFlag (*this, "sync_dir");
    serverv = addText (*this, "serverv", 0, 16);
    ipaddr = addText (*this, "ipaddr", 0, 16);
}

// ioenable is a bit mask in which bit k gives the starting value of midiIO leaf k: a mask of 2
// starts leaf 1 at 1 and leaf 0 at 0. Later changes of the preference do not reach these leaves
// through this constructor.
Csetupnode::Csetupnode (int ioenable) : Cnode ("setup", NodeType::EditorLocal, 0)
{
    network = add<Csetnetwork>();
    nodedata = addFlag (*this, "nodedata");
    prefs = add<Cprefs>();
    prefschanged = addFlag (*this, "prefschanged");
    closewindows = addFlag (*this, "closewindows");
    preampblock = addInt (*this, "preampblock", 0, 0, 15);
    madisrc1 = addFlag (*this, "madisrc1");
    madisrc2 = addFlag (*this, "madisrc2");
    addFlags (*this, "haflags", haflags);
    // The MIDI ports as the console preferences enabled them when the trees were built.
    for (size_t k = 0; k < midiIO.size(); ++k)
        midiIO[k] = addStarting (*this, new Cparam ("midiIO", 0, 0, 1), (ioenable >> k) & 1);
}

Cchannode::Cchannode() : Cnode ("chan", NodeType::EditorLocal, 0)
{
    eqband = addInt (*this, "eqband", 0, 0, 5);
    for (size_t b = 0; b < cheqgain.size(); ++b)
    {
        // 121 steps over 30 dB make 0.25 dB a step, with 0 dB exactly on the middle one.
        auto* gain = new Cparam ("cheqgain", static_cast<int> (b), -15.0f, 15.0f, 121, "%+5.2f", Unit::Decibels);
        // Set before the leaf is appended, while it has no parent that could hear of the change.
        gain->setFloat (0.0);
        cheqgain[b] = appendChild (gain);
    }
}

Croutnode::Croutnode() : Cnode ("routing", NodeType::EditorLocal, 0)
{
    intap = addStarting (*this, new Cparam ("intap", 0, 0, 15), 12);
    usbtap = addStarting (*this, new Cparam ("usbtap", 0, 0, 15), 14);
    maintap = addStarting (*this, new Cparam ("maintap", 0, 0, 15), 13);
    phontap = addStarting (*this, new Cparam ("phontap", 0, 0, 15), 15);
    for (size_t i = 0; i < recalscope.size(); ++i)
    {
        auto* scope = new Cparam ("recalscope", static_cast<int> (i), 0, 1);
        // The leaves share one name, so the index is what separates them. Entry 0 alone is given a
        // starting value of 1.
        recalscope[i] = i == 0 ? addStarting (*this, scope, 1) : appendChild (scope);
    }
    routtapsel = addInt (*this, "routtapsel", 0, 0, 9);
}

Clibnode::Clibnode() : Cnode ("lib", NodeType::EditorLocal, 0)
{
    // Both scopes are seven-bit masks, and 127 starts them with every bit set.
    chanscope = addStarting (*this, new Cparam ("chanscope", 0, 127, "%%%07b"), 127);
    routscope = addStarting (*this, new Cparam ("routscope", 0, 127, "%%%07b"), 127);
    actfx = addInt (*this, "actfx", 0, 0, 7);
    channame = addText (*this, "channame", 0, 16);
    fxname = addText (*this, "fxname", 0, 16);
    routname = addText (*this, "routname", 0, 16);
    // A preset entry of its own, outside the "-libs" index. Number 0 names it "000", which no
    // library row uses, as those begin at "001".
    temp = add<Clibpreset> (0, "temp", 0);
    addFlags (*this, "bchnscope", bchnscope);
    addFlags (*this, "bfxactslot", bfxactslot);
    addFlags (*this, "broutscope", broutscope);
    select = addFlag (*this, "select");
}

// The one flag array here whose leaves carry their position as index, so a button can be told from
// its leaf alone.
Cusernode::Cusernode() : Cnode ("user", NodeType::EditorLocal, 0) { addFlags (*this, "buttonstate", buttonstate, true); }

Crecdirentry::Crecdirentry (int entry) : Cnode (entry + 1, "%02d", NodeType::Group, entry)
{
    // The index of "type" is the entry number, while "name" below has the fixed index 1, so the
    // index of "name" does not say which entry it belongs to.
    type = addText (*this, "type", entry, 2);
    name = addText (*this, "name", 1, 32);
}

Crecorderhelper::Crecorderhelper() : Cnode ("usb", NodeType::Group, 0)
{
    name = addText (*this, "name", 1, 32);
    dir = add<Cnode> ("dir", NodeType::Group, 0);
    dirpos = addInt (*dir, "dirpos", 0, 0, 256);
    maxpos = addInt (*dir, "maxpos", 0, 0, 256);
    for (int e = 0; e < kDirEntries; ++e)
        entries[static_cast<size_t> (e)] = dir->add<Crecdirentry> (e);
}

Crectape::Crectape() : Cnode ("tape", NodeType::EditorLocal, 0)
{
    stop = addFlag (*this, "stop");
    play = addFlag (*this, "play");
    rec = addFlag (*this, "rec");
    ff = addFlag (*this, "ff");
    rew = addFlag (*this, "rew");
    wav = addText (*this, "wav", 0, 1);
}

// Sets the transport flags from the console's recorder state, whatever was written to them before.
// In state 2 play becomes 1 and rec, ff and rew 0; the pause states 1 and 3 leave all of them at
// 0. The results depend on the state and not on the flags, so a nested run caused by these setters
// arrives at the same values.
void Crectape::changed()
{
    // A change reported before the constructor has added all five leaves must not reach the
    // setters below.
    if (stop == nullptr || play == nullptr || rec == nullptr || ff == nullptr || rew == nullptr)
        return;
    // 0 stop, 1 pause, 2 play, 3 record-pause, 4 record, 5 forward, 6 rewind.
    const Cparam* state = consoleRoot != nullptr && consoleRoot->stat != nullptr && consoleRoot->stat->tape != nullptr
                              ? consoleRoot->stat->tape->state
                              : nullptr;
    // With no console tree, or no recorder state in it, the recorder counts as stopped and every
    // flag goes to 0.
    const int s = state != nullptr ? state->getValue() : 0;
    rec->setValue (s == 4 ? 1 : 0);
    play->setValue (s == 2 ? 1 : 0);
    ff->setValue (s == 5 ? 1 : 0);
    rew->setValue (s == 6 ? 1 : 0);
    // "stop" is a momentary button: it drops back to 0 in every state, even when the recorder has
    // stopped.
    stop->setValue (0);
}

Crecnode::Crecnode() : Cnode ("rec", NodeType::Group, 0)
{
    usb = add<Crecorderhelper>();
    tape = add<Crectape>();
    lr = addFlag (*this, "lr");
}

Ccuecontrol::Ccuecontrol() : Cnode ("cuecontrol", NodeType::EditorLocal, 0)
{
    pos = addInt (*this, "pos", 0, 0, 499);
    // The ranges of scene and bit begin at -1, so code that uses either as a list position has to
    // test for that value first.
    scene = addInt (*this, "scene", 0, -1, 99);
    bit = addInt (*this, "bit", 0, -1, 99);
    go = addFlag (*this, "go");
    skip = addFlag (*this, "skip");
    numbidx = addInt (*this, "numbidx", 0, 0, 2);
    number = addInt (*this, "number", 0, 1, 50000);
}

Cscenecontrol::Cscenecontrol() : Cnode ("scenecontrol", NodeType::EditorLocal, 0)
{
    pos = addStarting (*this, new Cparam ("pos", 0, 0, 99), 0);
    load = addFlag (*this, "load");
}

Cbitcontrol::Cbitcontrol() : Cnode ("bitcontrol", NodeType::EditorLocal, 0)
{
    pos = addInt (*this, "pos", 0, 0, 99);
    pos2 = addInt (*this, "pos2", 0, 0, 99);
    load = addFlag (*this, "load");
}

Csavebits::Csavebits() : Cnode ("savebits", NodeType::EditorLocal, 0)
{
    addFlags (*this, "eventtyp", eventtyp);
    addFlags (*this, "channels", channels);
    addFlags (*this, "auxbuses", auxbuses);
    addFlags (*this, "maingrps", maingrps);
}

Cmidicontrol::Cmidicontrol() : Cnode ("midicontrol", NodeType::EditorLocal, 0)
{
    pos = addInt (*this, "pos", 0, 0, 499);
    type = addEnum (*this, "type", 0, kMidiEventTypes);
    // The ranges below follow MIDI: chan counts the sixteen channels from 1, where a status byte
    // holds 0-15, and par1 and par2 span the seven bits of a data byte.
    chan = addInt (*this, "chan", 0, 1, 16);
    par1 = addInt (*this, "par1", 0, 0, 127);
    par2 = addInt (*this, "par2", 0, 0, 127);
}

Cscenenode::Cscenenode() : Cnode ("scenes", NodeType::EditorLocal, 0)
{
    localCueControl = add<Ccuecontrol>();
    localSceneControl = add<Cscenecontrol>();
    localBitControl = add<Cbitcontrol>();
    // The console side reuses the classes of the local side, and those fix their node names, so
    // each name occurs twice under "scenes". Use the members to tell the two sides apart, not the
    // names.
    consoleCueControl = add<Ccuecontrol>();
    consoleSceneControl = add<Cscenecontrol>();
    consoleBitControl = add<Cbitcontrol>();
    savebits = add<Csavebits>();
    midicontrol = add<Cmidicontrol>();
    addFlags (*this, "chansafebut", chansafebut);
    addFlags (*this, "paramsafebut", paramsafebut);
    name = addText (*this, "name", 0, 16);
    notes = addText (*this, "notes", 0, 32);
    snippetname = addText (*this, "snippetname", 0, 16);
    cuename = addText (*this, "cuename", 0, 16);
    tabidx = addInt (*this, "tabidx", 0, 0, 7);
    select = addFlag (*this, "select");
    legacyShow = add<Cshowfile_V1>();
    legacyScene = add<Csceneentry_V1> (0, "", "");
}

Cmidinode::Cmidinode() : Cnode ("midi", NodeType::EditorMidi, 0)
{
    channel = addInt (*this, "channel", 0, 0, 72);
    // Holds the slot number plus one, with 0 for none; the hook of the effects parameters compares
    // it with their own slot before it sends anything to the surface.
    effect = addInt (*this, "effect", 1, 0, 8);
    fxparam = addInt (*this, "fxparam", 2, 0, 64);
    encoder = addInt (*this, "encoder", 0, 0, 5);
    par2fdr = addFlag (*this, "par2fdr");
    // Runs each time this node is built, so building a new local tree also resets the surface
    // state.
    surfaceResetState();
}

Curecnode::Curecnode() : Cnode ("urec", NodeType::Group, 0)
{
    // The upper limit is one millisecond short of 100 hours: 100 × 3600 × 1000 - 1, or
    // 99:59:59.999. The lower limit, -1, lies below any real time.
    mktime = addInt (*this, "mktime", 0, -1, 359999999, Unit::Milliseconds);
    spos = addInt (*this, "spos", 0, -1, 99);
    mpos = addInt (*this, "mpos", 0, -1, 99);
    size1 = addInt (*this, "size1", 0, 0, 5000);
    size2 = addInt (*this, "size2", 0, 0, 5000);
    etime = addInt (*this, "etime", 0, -1, 359999999, Unit::Milliseconds);
    session = addInt (*this, "session", 0, 0, 100);
    marker = addInt (*this, "marker", 0, 0, 100);
}

// The eight effects nodes have the same name, and the slot passed on as node index tells them
// apart.
Cfxnode::Cfxnode (int slot) : Cnode ("effects", NodeType::EditorLocal, slot)
{
    fxlayer = addInt (*this, "fxlayer", 0, 0, 3);
    addFlags (*this, "fxbtn", fxbtn);
    // The step count is taken from the table, so a band added there extends the leaf as well.
    fxcombisel = addStarting (*this, new Cparam ("fxcombisel", 0, static_cast<int> (std::size (kCombiBands)), kCombiBands), 0);
    fxfaircompVu = addInt (*this, "fxfaircomp_vu", 0, 0, 21);
    fxulticompVu = addInt (*this, "fxulticomp_vu", 0, 0, 31);
    fxAB = addFlag (*this, "fxAB");
}

//==============================================================================
Clocal::Clocal (const Croot* console) : Cnode ("local", NodeType::EditorLocal, 0)
{
    // Read once, at construction: the console tree and its preferences have to exist by now, or
    // the mask is 0 and all MIDI port flags start off.
    const int ioenable = console != nullptr && console->prefs != nullptr ? console->prefs->remoteIoenable->getValue() : 0;
    setup = add<Csetupnode> (ioenable);
    chan = add<Cchannode>();
    routing = add<Croutnode>();
    lib = add<Clibnode>();
    user = add<Cusernode>();
    rec = add<Crecnode>();
    scenes = add<Cscenenode>();
    midi = add<Cmidinode>();
    urec = add<Curecnode>();
    for (int slot = 0; slot < 8; ++slot)
        effects[static_cast<size_t> (slot)] = add<Cfxnode> (slot);

    sendsolo = addFlag (*this, "sendsolo");
    busmaster = addStarting (*this, new Cparam ("busmaster", 1, 0, 17), 16);
    tryreconnect = addFlag (*this, "tryreconnect");
    actrecpage = addFlag (*this, "actrecpage");
    activechannelsort = addFlag (*this, "activechannelsort");

    delayMt = addMetres (*this, "delay_mt");
    delayFt = addFeet (*this, "delay_ft");
    for (int i = 0; i < kOutputDelays; ++i)
    {
        outputdelayMt[static_cast<size_t> (i)] = addMetres (*this, "outputdelay_mt");
        outputdelayFt[static_cast<size_t> (i)] = addFeet (*this, "outputdelay_ft");
    }
    mondelMt = addMetres (*this, "mondel_mt");
    mondelFt = addFeet (*this, "mondel_ft");

    for (int i = 0; i < kTalkDestinations; ++i)
    {
        talkAdestBtn[static_cast<size_t> (i)] = addFlag (*this, "talkAdest_btn");
        talkBdestBtn[static_cast<size_t> (i)] = addFlag (*this, "talkBdest_btn");
    }

    // Takes the path that an effects slot wants the console to send, written by the slot through
    // nodeRequestLeaf when its type changes.
    nodereqeuest = addText (*this, "nodereqeuest", 0, 128);
    undopoint = addInt (*this, "undopoint", 0, 0, 2);
}

Clocal::~Clocal()
{
    // Cleared only if it still points here, so destroying an old tree after a new one was built
    // leaves the new one in place.
    if (localRoot == this)
        localRoot = nullptr;
}

// The result is null when there is no local tree and also when localRoot is some other kind of
// node, so callers have to test it.
Clocal* localTree() { return dynamic_cast<Clocal*> (localRoot); }

// The caller becomes the owner. localRoot only points at the tree, so dropping the returned
// pointer ends the local tree for everyone.
std::unique_ptr<Clocal> buildLocalTree()
{
    auto tree = std::make_unique<Clocal> (consoleRoot);
    // Done before localRoot is set, so whoever finds the tree through it also finds the paths
    // built.
    tree->buildPaths();
    localRoot = tree.get();

    // The effects units reach the request leaf and the surface modes through these; they read
    // the run's local tree, so they find nothing once it is gone.
    FxUnitLinks links = getFxUnitLinks();
    // The set was read back first because setFxUnitLinks overwrites all four entries: isConnected
    // and remoteEnabled would otherwise be reset to null.
    links.nodeRequest = &nodeRequestLeaf;
    links.localMidi = &localMidiNode;
    setFxUnitLinks (links);
    return tree;
}
