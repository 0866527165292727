/*
 * Sorts each record by kind, container type and index, and passes it to the pages that show the
 * changed node. Change records (kind 'N') go through routeChange, which leaves selection,
 * connection and delay records to routeStatus. Meter sets depend on the current tab, and ticks
 * reach the effects pages alone. Nothing is remembered between records: the code reads the trees
 * and acts through the targets, but it also clears the edit-name leaf and notifies the selection
 * leaf itself.
 */
#include "mixer/channelrouting.h"

#include "mixer/strips/stripnodes.h"

namespace
{
using T = ChannelRecordTargets;

constexpr int kConnected = 2;
constexpr int kMixerMeters = 6;

void toPages (T& targets, const Cmessage& record, std::initializer_list<int> tabs)
{
    for (int tab : tabs)
        targets.pageRecord (tab, record);
}

// The "source/l" or "source/r" leaf of an effects unit 1-4.
bool isEffectsSource (const void* p)
{
    // A null record pointer must stop here, or it would match a source leaf that is null.
    if (p == nullptr)
        return false;
    for (const Cfxunit* unit : consoleRoot->fxUnits)
        if (const Cfxunitsrc* source = unit != nullptr ? unit->getSource() : nullptr)
            if (p == source->getLeft() || p == source->getRight())
                return true;
    return false;
}

// Types 46 and 49: the selection, the key solo, the connection and the delay mirrors; then the EQ
// page and both effects pages.
void routeStatus (const Cmessage& record, T& targets)
{
    const void* p = record.pointer;
    Cstate* stat = consoleRoot->stat;
    Clocal* local = localTree();
    // Without a local tree the network stays null, so both network branches are skipped and the
    // record falls to the last branch.
    Csetnetwork* network = local != nullptr ? local->setup->network : nullptr;

    if (p == stat->selidx)
    {
        const int selidx = stat->selidx->getValue();
        const int tab = targets.currentTab();
        // Only the visible strip page is bound here; ChannelSection binds a hidden one when its
        // tab becomes current. Tabs 0, 8 and 9 are not strip pages, hence the range 1 to 7.
        if (tab >= T::detailTab && tab <= T::mainTab)
            targets.bindPage (tab, selidx);
        targets.selectionMoved (selidx);
        toPages (targets, record, { T::eqTab });
    }
    else if (p == stat->keysolo)
    {
        toPages (targets, record, { T::gateTab, T::dynTab, T::eqTab });
    }
    else if (network != nullptr && p == network->status)
    {
        // Reaching the connected state reruns the tab reaction, which binds the visible strip page
        // and subscribes the meter sets again. The title is rebuilt for the other states too.
        if (network->status->getValue() == kConnected)
            targets.runTabReaction();
        targets.rebuildTitle();
        toPages (targets, record, { T::eqTab });
    }
    else if (network != nullptr && p == network->sync)
    {
        if (network->sync->getValue() != 0)
            targets.ownerToFront();
        toPages (targets, record, { T::eqTab });
    }
    else
    {
        if (local != nullptr && (p == local->delayMt || p == local->delayFt))
            toPages (targets, record, { T::configTab });
        toPages (targets, record, { T::eqTab });
    }
    toPages (targets, record, { T::fxLowTab, T::fxHighTab });
}

void routeChange (const Cmessage& record, T& targets)
{
    const int i = record.index;
    const void* p = record.pointer;
    // The detail page gets each change record first, and a type without a case below reaches no
    // other page.
    targets.pageRecord (T::detailTab, record);

    switch (record.type)
    {
        case NodeType::FxReturn:
        case NodeType::FxUnit:
        case NodeType::FxParams:
            toPages (targets, record, { T::fxLowTab, T::fxHighTab, T::configTab });
            // A unit switched to or from an insert changes what the Main page shows of its return.
            if (isEffectsSource (p))
                toPages (targets, record, { T::mainTab });
            break;
        case NodeType::StripConfig:
            // The two ranges overlap: index 40 reaches Config alone, 75 both Config and Main, 80
            // Main alone.
            if (i < 80)
                toPages (targets, record, { T::configTab });
            if (i > 71)
                toPages (targets, record, { T::mainTab });
            // A change to the selected strip is announced through the selection leaf instead of
            // going to the Sends page here.
            if (i == strips::selectedStrip())
                consoleRoot->stat->selidx->notify();
            else
                toPages (targets, record, { T::sendsTab });
            break;
        case NodeType::Delay:
        case NodeType::Headamp: toPages (targets, record, { T::configTab }); break;
        case NodeType::Preamp:
        case NodeType::Equaliser:
        case NodeType::EqBand: toPages (targets, record, { T::configTab, T::eqTab }); break;
        case NodeType::Gate: toPages (targets, record, { T::configTab, T::gateTab }); break;
        case NodeType::Dynamics: toPages (targets, record, { T::configTab, T::dynTab }); break;
        case NodeType::Insert: toPages (targets, record, { T::fxLowTab, T::fxHighTab, T::configTab, T::eqTab }); break;
        case NodeType::SideChainFilter: toPages (targets, record, { T::gateTab, T::dynTab }); break;
        case NodeType::Send: toPages (targets, record, { T::sendsTab }); break;
        case NodeType::Mix: toPages (targets, record, { T::fxLowTab, T::fxHighTab, T::mainTab }); break;
        case NodeType::Automix:
        case NodeType::Dca:
        case NodeType::MuteGroups:
        case NodeType::MonoBus:
        case NodeType::ConsolePrefs: toPages (targets, record, { T::mainTab }); break;
        case NodeType::LinkTable:
            toPages (targets, record, { T::sendsTab });
            // Index 10 reaches Sends, Config and Main, 66 Sends and Config, 75 Sends alone.
            if (i < 70)
                toPages (targets, record, { T::configTab });
            // A linked pair's main feed sits 3 dB lower on the Main page.
            if (i < 64)
                toPages (targets, record, { T::mainTab });
            break;
        // Tab 0 is the Mixer page, so the channel screen's value is shifted by one: 0 selects tab
        // 1 and 6 selects tab 7.
        case NodeType::ScreenPage:
            // The console's channel screen selects the page it shows (HOME "Channel" ... MAIN
            // "Main"); every other screen's page goes to the effects page that follows them.
            if (p == consoleRoot->stat->pages[0])
                targets.selectTab (consoleRoot->stat->pages[0]->getValue() + 1);
            else
                toPages (targets, record, { T::fxLowTab });
            break;
        case NodeType::Routing:
            if (i < 70)
                toPages (targets, record, { T::configTab });
            break;
        case NodeType::Actions:
        {
            Cparam* editname = consoleRoot->action->editname;
            // The leaf is a request flag. It is cleared before the pop-up is asked for, and a
            // record that finds it at 0 fails this test and opens nothing.
            if (p == editname && editname->getValue() != 0)
            {
                editname->setValue (0);
                targets.editName (strips::selectedStrip());
            }
            break;
        }
        case NodeType::EditorLocal:
        case NodeType::Group: routeStatus (record, targets); break;
        case NodeType::EditorPrefs:
            toPages (targets, record, { T::fxLowTab, T::sendsTab });
            if (p == consoleRoot->guiPrefs->activebank)
                targets.endMove();
            break;
        default: break;
    }
}
} // namespace

void routeChannelRecord (const Cmessage& record, ChannelRecordTargets& targets)
{
    // This check lets the helpers above use consoleRoot without testing it again.
    if (consoleRoot == nullptr)
        return;
    if (record.kind == 'N')
    {
        routeChange (record, targets);
        return;
    }
    if (strips::isMeterSet (record))
    {
        const int tab = targets.currentTab();
        if (tab == T::mixerTab)
        {
            // The Mixer tab uses set 6 and drops the others; its floats 0 and 3 are the input and
            // output level.
            if (record.index == kMixerMeters)
                targets.mixerMeter (strips::meterFloat (record, 0), strips::meterFloat (record, 3));
        }
        else if (tab <= T::mainTab)
        {
            targets.pageRecord (tab, record);
        }
        toPages (targets, record, { T::fxLowTab, T::fxHighTab });
        return;
    }
    if (isTick (record))
        toPages (targets, record, { T::fxLowTab, T::fxHighTab });
}
