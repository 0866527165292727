// Solo keys, exclusive solo, the solo indicator and the key-solo reset.

#include "model/queue/dispatch_internal.h"
#include "model/queue/dispatcher.h"

#include <atomic>

using namespace dispatch;

namespace
{
// Turns presses of solo keys into solo switch values and keeps a list of soloed strips together
// with the indicator derived from it. A key press writes the switches in the console tree, sends
// them and may move the selection. Change records reach reactSoloAndTalkback, which decides
// whether the list must be rebuilt. The list is the shared state here: the derivation writes it,
// and soloSourceList and listsStrip read it entry by entry.
constexpr int kSoloSources = 16;
// The offset sits above the low 8 bits, so the strip index stays recoverable: strip 5 in AFL is
// stored as 261, and 261 & 0xff gives 5.
constexpr int kAfl = 256;

// The strips found by the last derivation (strip + 256 in AFL mode, -1 empty). Written by the
// queue thread only.
std::array<std::atomic<int>, kSoloSources> soloSources {};

// Rebuilds the solo-source list from the first group of soloed strips (channels and inputs,
// members of soloed DCAs, buses, matrices, mains) and sets "-stat/solo" from it.
void deriveSoloIndicator (const Croot& root)
{
    std::array<int, kSoloSources> found;
    found.fill (-1);
    int count = 0;
    auto add = [&found, &count] (int entry) {
        if (count < kSoloSources)
            found[static_cast<size_t> (count++)] = entry;
    };
    const int channelAfl = root.config->solo->chmode->getValue() == 1 ? kAfl : 0;
    const int busAfl = root.config->solo->busmode->getValue() == 1 ? kAfl : 0;

    for (int s = 0; s < 48; ++s)
        if (isOn (soloSwitch (root, s)))
            add (s + channelAfl);

    // Each later group is searched only while nothing was found, so one soloed channel hides
    // soloed DCAs, buses and mains.
    if (count == 0)
    {
        bool dcaSoloed = false;
        for (int j = 0; j < 8; ++j)
        {
            if (! isOn (soloSwitch (root, 72 + j)))
                continue;
            dcaSoloed = true;
            for (int s = 0; s < 64; ++s)
            {
                const Cchannel* st = strip (root, s);
                // Bit j of the mask is membership of DCA j: a mask of 5 puts the strip in DCAs 0
                // and 2, and with both soloed it is listed twice.
                if (st != nullptr && st->grp != nullptr && st->grp->dca != nullptr && (st->grp->dca->getValue() & (1 << j)) != 0)
                    add (s);
            }
        }
        // A soloed DCA counts even without members.
        if (dcaSoloed && count == 0)
            add (-1);
    }

    for (int first : { 48, 64 })
    {
        if (count != 0)
            break;
        for (int s = first; s < first + (first == 48 ? 16 : 6); ++s)
            if (isOn (soloSwitch (root, s)))
                add (s + busAfl);
    }

    if (count == 0)
    {
        if (isOn (soloSwitch (root, 71)))
            add (71 + busAfl);
        if (isOn (soloSwitch (root, 70)))
        {
            add (70 + busAfl);
            add (70 + busAfl);
        }
    }

    // Published only when complete; the entries are atomic one by one, so a reader may meet old
    // and new ones side by side.
    for (int k = 0; k < kSoloSources; ++k)
        soloSources[static_cast<size_t> (k)].store (found[static_cast<size_t> (k)], std::memory_order_relaxed);
    setOnOff (root.stat->solo, count > 0);
}

bool listsStrip (int index)
{
    // Drops the AFL offset; an empty entry of -1 becomes 255, which matches no strip.
    for (const auto& entry : soloSources)
        if ((entry.load (std::memory_order_relaxed) & 0xff) == index)
            return true;
    return false;
}

// Inverts the strip's switch and its linked partner's, without sending.
void invertSoloSwitch (const Croot& root, int s)
{
    Cparam* sw = soloSwitch (root, s);
    const bool now = ! isOn (sw);
    setOnOff (sw, now);
    // The partner takes the new value instead of inverting its own, so an unequal pair ends equal.
    if (pairLinked (root, s))
        setOnOff (soloSwitch (root, s ^ 1), now);
}

void toggleSoloSwitch (const Croot& root, int s)
{
    invertSoloSwitch (root, s);
    sendSoloSwitches();
}

// A DCA's solo key: the other DCAs' solos go off; one send of all switches.
void toggleDcaSolo (const Croot& root, int s)
{
    invertSoloSwitch (root, s);
    for (int d = 72; d < 80; ++d)
        if (d != s)
            setOnOff (soloSwitch (root, d), false);
    sendSoloSwitches();
}

void selectStrip (const Croot& root, int s) { root.stat->selidx->setValue (s); }
} // namespace

namespace dispatch
{
void resetSoloSources()
{
    for (auto& entry : soloSources)
        entry.store (0, std::memory_order_relaxed);
}

void reactSoloAndTalkback (Croot& root, int type, int index, Cparam* leaf)
{
    Cstate& stat = *root.stat;
    const Csolo& solo = *root.config->solo;

    // A value written to the indicator from elsewhere is replaced by the one the switches give.
    if (leaf != nullptr && (leaf == stat.solo || leaf == stat.keysolo))
        deriveSoloIndicator (root);

    // Key solo belongs to the channel's gate and dynamics pages.
    if (type == NodeType::ScreenPage || type == NodeType::Screen)
    {
        const int page = stat.pages[0]->getValue();
        if (! (stat.screenLeaf->getValue() == 0 && (page == 2 || page == 3)))
            stat.keysolo->setValue (0);
    }

    if (leaf != nullptr && leaf == stat.selidx)
    {
        // Forced, because selecting a strip that is already soloed must keep its solo, not clear
        // it.
        if (isOn (stat.solo) && isOn (solo.followsel))
            soloExclusive (stat.selidx->getValue(), true);
        if (stat.keysolo->getValue() > 0)
            deriveSoloIndicator (root);
    }

    if (type == NodeType::SoloSwitches || type == NodeType::SoloConfig)
        deriveSoloIndicator (root);

    // While solo is on, a mix change matters only for a listed strip; a DCA change rebuilds the
    // list without that test.
    if (type == NodeType::Mix && isOn (stat.solo) && listsStrip (index))
        deriveSoloIndicator (root);
    else if (type == NodeType::Dca && isOn (stat.solo))
        deriveSoloIndicator (root);

    if (leaf != nullptr && (leaf == stat.talkA || leaf == stat.talkB))
        root.config->talk->changed();

    if (leaf != nullptr && (leaf == solo.dimpfl || (leaf == solo.dimatt && isOn (solo.dimpfl))))
        deriveSoloIndicator (root);
}
} // namespace dispatch

//==============================================================================
std::array<int, 16> soloSourceList()
{
    std::array<int, 16> list {};
    for (size_t k = 0; k < list.size(); ++k)
        list[k] = soloSources[k].load (std::memory_order_relaxed);
    return list;
}

void soloExclusive (int s, bool forced)
{
    const Croot* root = consoleRoot;
    if (root == nullptr)
        return;
    // With -1 the loop below matches no switch and clears them all, as when the key of soloed
    // strip 5 is pressed unforced.
    if (s < 0 || s >= Cstate::kSoloSwitchCount || (! forced && isOn (soloSwitch (*root, s))))
        s = -1;
    for (int k = 0; k < Cstate::kSoloSwitchCount; ++k)
        setOnOff (soloSwitch (*root, k), k == s);
    // Comes after the loop, which has just switched the partner off.
    if (pairLinked (*root, s))
        setOnOff (soloSwitch (*root, s ^ 1), true);
    sendSoloSwitches();
}

void toggleSolo (int s)
{
    const Croot* root = consoleRoot;
    if (root == nullptr || s < 0 || s >= Cstate::kSoloSwitchCount)
        return;
    if (isOn (root->config->solo->exclusive))
        soloExclusive (s, false);
    else if (s >= 72)
    {
        toggleDcaSolo (*root, s);
        return;
    }
    else
        toggleSoloSwitch (*root, s);

    // Only strips 0-71 can be selected.
    if (s < 72 && isOn (root->config->solo->followsolo) && isOn (soloSwitch (*root, s)))
        selectStrip (*root, s);
}

void toggleSoloFromSurface (int s)
{
    const Croot* root = consoleRoot;
    if (root == nullptr || s < 0 || s >= Cstate::kSoloSwitchCount)
        return;
    if (isOn (root->config->solo->exclusive))
        soloExclusive (s, false);
    else if (s >= 72)
        toggleDcaSolo (*root, s);
    else
        toggleSoloSwitch (*root, s);

    // Unlike toggleSolo, this selects the strip even when the press switched its solo off.
    if (s < 72 && isOn (root->config->solo->followsolo))
        selectStrip (*root, s);
}
