/*
 * Keeps the parameter leaves of an effects slot in step with its type. A type change re-ranges all
 * 64 leaves from the effect-type table, then either asks the console for the values or, without a
 * connection, loads the type's defaults. A parameter change goes only to the control surface, and
 * only for the slot selected there. The connection, the request leaf, the local "midi" node and
 * the remote switch are reached through function pointers that all slots share; until
 * setFxUnitLinks installs them, the slots work as if unconnected.
 */
#include "model/console/cfxunit.h"

#include "model/seams/surface.h"
#include "model/tree/valuetext.h"

#include <cstring>

namespace
{
// Each entry is atomic on its own, not the four as a set: a reader that runs during setFxUnitLinks
// can meet new entries beside old ones.
struct InstalledLinks
{
    std::atomic<bool (*)()> isConnected { nullptr };
    std::atomic<Cparam* (*)()> nodeRequest { nullptr };
    std::atomic<Cnode* (*)()> localMidi { nullptr };
    std::atomic<bool (*)()> remoteEnabled { nullptr };
};

InstalledLinks& installedLinks()
{
    static InstalledLinks links;
    return links;
}

bool linkConnected()
{
    // Loaded once into a local, so the null test and the call use the same pointer.
    auto* f = installedLinks().isConnected.load();
    return f != nullptr && f();
}

Cparam* nodeRequestLeaf()
{
    auto* f = installedLinks().nodeRequest.load();
    return f != nullptr ? f() : nullptr;
}

Cnode* localMidiNode()
{
    auto* f = installedLinks().localMidi.load();
    return f != nullptr ? f() : nullptr;
}

bool remoteEnabled()
{
    auto* f = installedLinks().remoteEnabled.load();
    return f != nullptr && f();
}

constexpr const char* kSourceTexts[] = { "INS",   "MIX1",  "MIX2",  "MIX3",  "MIX4",  "MIX5",
                                         "MIX6",  "MIX7",  "MIX8",  "MIX9",  "MIX10", "MIX11",
                                         "MIX12", "MIX13", "MIX14", "MIX15", "MIX16", "M/C" };
constexpr int kNumSourceTexts = static_cast<int> (std::size (kSourceTexts));

// A parameter that the current type does not use: a single value that prints as "0".
constexpr const char* kInertFormat = "0";
} // namespace

void setFxUnitLinks (const FxUnitLinks& links)
{
    InstalledLinks& installed = installedLinks();
    installed.isConnected.store (links.isConnected);
    installed.nodeRequest.store (links.nodeRequest);
    installed.localMidi.store (links.localMidi);
    installed.remoteEnabled.store (links.remoteEnabled);
}

FxUnitLinks getFxUnitLinks()
{
    const InstalledLinks& installed = installedLinks();
    FxUnitLinks links;
    links.isConnected = installed.isConnected.load();
    links.nodeRequest = installed.nodeRequest.load();
    links.localMidi = installed.localMidi.load();
    links.remoteEnabled = installed.remoteEnabled.load();
    return links;
}

//==============================================================================
Cfxpar::Cfxpar (const char* leafName, int leafIndex) : Cparam (leafName, leafIndex, 0, "%d") {}

void Cfxpar::changed()
{
    Cnode* midi = localMidiNode();
    if (midi == nullptr || ! remoteEnabled())
        return;
    const Cparam* effect = findParam (*midi, "effect");
    // "effect" counts slots from 1, so slot 2 is mirrored only while it reads 3, and 0 selects no
    // slot.
    if (effect != nullptr && effect->getValue() == getSlot() + 1)
        surfaceShowFxParam (getParameterNumber(), getStepAboveMin(), getNumSteps());
}

//==============================================================================
Cfxunitsrc::Cfxunitsrc (Cfxunit& unit, int slot) : Cnode ("source", NodeType::FxUnit, slot), owner (unit)
{
    left = add<Cparam> ("l", 0, kNumSourceTexts, kSourceTexts);
    right = add<Cparam> ("r", 1, kNumSourceTexts, kSourceTexts);
}

//==============================================================================
Cfxunit::Cfxunit (int slot, int numTypes, const char* const* keywords) : Cnode (slot + 1, "%1d", NodeType::FxUnit, slot)
{
    typeParam = add<Cparam> ("type", slot, numTypes, keywords);
    if (slot < 4)
        source = add<Cfxunitsrc> (*this, slot);
    parGroup = add<Cnode> ("par", NodeType::FxParams, slot);
    for (int i = 0; i < kFxParamsPerSlot; ++i)
    {
        char name[8];
        formatText (name, sizeof (name), "%02d", i + 1);
        // The index packs both numbers: parameter 3 of slot 2 gets 2 + 256 × 3 = 770, from which
        // getSlot takes 770 % 256 = 2 and getParameterNumber 770 / 256 = 3.
        params[i] = parGroup->add<Cfxpar> (name, slot + 256 * i);
    }
}

int Cfxunit::getEffectType() const { return fxSlotType (getSlot(), typeParam->getValue()); }

void Cfxunit::changed()
{
    const int type = getEffectType();
    const int count = fxParamCount (type);

    for (int i = 0; i < count; ++i)
        fxConfigureParam (type, i, *params[i]);
    // Leaves beyond the type's count shrink to the single value 0, so no range of the previous
    // type stays behind.
    for (int i = count; i < kFxParamsPerSlot; ++i)
        params[i]->configureFloat (0.0f, 0.0f, 1, kInertFormat, Unit::None);

    if (linkConnected())
    {
        // The console holds the values: ask it for the slot's parameters, once per new type.
        if (type != requestedType.load())
        {
            if (Cparam* request = nodeRequestLeaf())
            {
                // The request carries the group's path without a leading slash: "/fx/3/par" would
                // go out as "fx/3/par".
                const char* path = parGroup->getPath();
                if (path[0] == '/')
                    ++path;
                request->parseValue (path, static_cast<int> (std::strlen (path)));
            }
            requestedType.store (type);
        }
    }
    else
    {
        // Has to follow the re-ranging above, because the defaults belong to the new type's
        // ranges.
        for (int i = 0; i < count; ++i)
            fxSetParamDefault (type, i, *params[i]);
    }

    // A link between the halves was made for the earlier type, so it does not outlast a type
    // change.
    halvesLinked.store (0);
    surfaceFxTypeChanged();
}
