#include "model/console/croot.h"

#include "model/console/cfxunit.h"
#include "model/queue/dispatcher.h"
#include "model/tree/valuetext.h"

Croot* consoleRoot = nullptr;
Cnode* localRoot = nullptr;

namespace
{
Cnode* group (const char* name, int type = NodeType::Group) { return new Cnode (name, type, 0); }

// Strips "01".. of one strip range.
Cnode* stripGroup (Croot& root, const char* name, int kind, int firstStrip, int count)
{
    Cnode* g = group (name);
    for (int n = 1; n <= count; ++n)
    {
        char stripName[8];
        formatText (stripName, sizeof (stripName), "%02d", n);
        const int strip = firstStrip + n - 1;
        root.strips[static_cast<size_t> (strip)] = g->add<Cchannel> (stripName, strip, kind);
    }
    return g;
}
} // namespace

Croot::Croot() : Cnode ("/", NodeType::Root, 0)
{
    // Strips, in strip index order.
    Cnode* ch = stripGroup (*this, "ch", NodeType::Channel, 0, 32);
    Cnode* auxin = stripGroup (*this, "auxin", NodeType::AuxIn, kFirstAuxIn, 8);
    Cnode* fxrtn = stripGroup (*this, "fxrtn", NodeType::FxReturn, kFirstFxReturn, 8);
    Cnode* bus = stripGroup (*this, "bus", NodeType::Bus, kFirstBus, 16);
    Cnode* mtx = stripGroup (*this, "mtx", NodeType::Matrix, kFirstMatrix, 6);

    Cnode* mainGroup = group ("main", NodeType::Main);
    strips[70] = mainStereo = mainGroup->add<Cchannel> ("st", 70, NodeType::Main);
    strips[71] = mainMono = mainGroup->add<Cchannel> ("m", 71, NodeType::Main);

    // DCAs 1-8 (strips 72-79).
    Cnode* dcaGroup = group ("dca");
    for (int n = 0; n < 8; ++n)
        dcas[static_cast<size_t> (n)] = dcaGroup->add<Cdca> (n);

    // Console configuration (built after the strips, whose link leaves it attaches).
    config = new Cconfig (strips.data());

    appendChild (config);
    appendChild (ch);
    appendChild (auxin);
    appendChild (fxrtn);
    appendChild (bus);
    appendChild (mtx);
    appendChild (mainGroup);
    appendChild (dcaGroup);

    // Effects slots 1-8.
    Cnode* fxGroup = group ("fx");
    for (int slot = 0; slot < 8; ++slot)
        fxUnits[static_cast<size_t> (slot)] = fxGroup->add<Cfxunit> (slot, fxSlotTypeCount (slot), fxSlotTypeKeywords (slot));
    appendChild (fxGroup);

    // Outputs 0-41 in their five groups, numbered within each group.
    struct OutputGroup
    {
        const char* name;
        int first;
        int count;
    };
    static constexpr OutputGroup kOutputGroups[] = { { "main", 0, 16 }, { "aux", 16, 6 }, { "w71", 22, 16 }, { "aes", 38, 2 }, { "rec", 40, 2 } };
    Cnode* outputsGroup = group ("outputs");
    for (const auto& og : kOutputGroups)
    {
        Cnode* g = outputsGroup->add<Cnode> (og.name, NodeType::Group, 0);
        for (int n = 0; n < og.count; ++n)
        {
            // Output (index first + n).
            outputs[static_cast<size_t> (og.first + n)] = g->add<Coutputs> (og.first + n, n + 1);
        }
    }
    appendChild (outputsGroup);

    // Head-amps 0-159; only 0-127 have an address.
    Cnode* headampGroup = group ("headamp");
    for (int h = 0; h < kHeadampCount; ++h)
    {
        auto* headamp = new Cheadamp (h);
        headamps[static_cast<size_t> (h)] = headamp;
        if (h < kLinkedHeadamps)
            headampGroup->appendChild (headamp);
    }
    appendChild (headampGroup);

    // Console preferences.
    prefs = add<Cprefs>();

    // Mirror of the console's show.
    consoleShow = add<Cshow>();

    // Library index.
    libs = add<Clibs>();

    // Console status.
    stat = add<Cstate>();

    // Console commands.
    action = add<Caction>();

    // Insert assignment map: for each insert slot, the code of the strip that uses it.
    insertHelper = add<Cinshelper>();

    // Recorder-card sessions and markers.
    urecHelper = add<Curechelper>();

    // The editor's local working show.
    localShow = add<Cshow>();

    // The editor's own preferences.
    guiPrefs = add<Clocalprefs>();
}

Croot::~Croot()
{
    if (consoleRoot == this)
        consoleRoot = nullptr;
    for (int h = kLinkedHeadamps; h < kHeadampCount; ++h)
        delete headamps[static_cast<size_t> (h)];
}

std::unique_ptr<Croot> buildConsoleTree()
{
    auto root = std::make_unique<Croot>();
    root->buildPaths();
    consoleRoot = root.get();
    // Stereo-link copies follow the tree's "config/linkcfg".
    setLinkCopyFlagsSource (&consoleLinkCopyFlags);
    // The strips find their head-amps through the routing of this tree.
    prepareChangeDispatcher();
    return root;
}
