#pragma once
// The console tree: the editor's mirror of the console's whole parameter space. A node's path
// is its OSC address. The shape never changes after construction; only leaf values do.

#include "model/console/caction.h"
#include "model/console/cchannel.h"
#include "model/console/cconfig.h"
#include "model/console/cdca.h"
#include "model/console/cfxunit.h"
#include "model/console/cheadamp.h"
#include "model/console/cinshelper.h"
#include "model/console/clibs.h"
#include "model/console/clocalprefs.h"
#include "model/console/coutputs.h"
#include "model/console/cprefs.h"
#include "model/console/cshow.h"
#include "model/console/cstate.h"
#include "model/console/curechelper.h"
#include "model/tree/cnode.h"

#include <array>
#include <memory>

class Croot : public Cnode
{
public:
    static constexpr int kStripCount = 72;
    static constexpr int kOutputCount = 42;
    static constexpr int kHeadampCount = 160;
    static constexpr int kLinkedHeadamps = 128;
    // First strip of each strip range in `strips`.
    static constexpr int kFirstAuxIn = 32, kFirstFxReturn = 40, kFirstBus = 48, kFirstMatrix = 64;
    // Strip indices of the two main strips (they are also strips[70] and strips[71]).
    static constexpr int kMainStereo = 70, kMainMono = 71;

    Croot();
    ~Croot() override;

    Cchannel** auxIns() { return strips.data() + kFirstAuxIn; }
    Cchannel** fxReturns() { return strips.data() + kFirstFxReturn; }
    Cchannel** buses() { return strips.data() + kFirstBus; }
    Cchannel** matrices() { return strips.data() + kFirstMatrix; }

    std::array<Cchannel*, kStripCount> strips {};
    Cchannel* mainStereo = nullptr;
    Cchannel* mainMono = nullptr;
    std::array<Cdca*, 8> dcas {};
    std::array<Cfxunit*, 8> fxUnits {};
    Cconfig* config = nullptr;
    std::array<Coutputs*, kOutputCount> outputs {};
    // 0-127 are linked under "headamp"; 128-159 have no place in the tree (owned by the root).
    std::array<Cheadamp*, kHeadampCount> headamps {};
    Cprefs* prefs = nullptr;
    Cshow* consoleShow = nullptr;
    Clibs* libs = nullptr;
    Cstate* stat = nullptr;
    Caction* action = nullptr;
    Cinshelper* insertHelper = nullptr;
    Curechelper* urecHelper = nullptr;
    Cshow* localShow = nullptr;
    Clocalprefs* guiPrefs = nullptr;
};

// The console tree of the run; null until it is built.
extern Croot* consoleRoot;
// The editor's local tree (the "local" root, a Clocal: buildLocalTree and localTree in clocal.h);
// null until it is built.
extern Cnode* localRoot;

// Builds the console tree with every path and makes it the run's consoleRoot. Deleting the
// returned root clears consoleRoot again.
std::unique_ptr<Croot> buildConsoleTree();
