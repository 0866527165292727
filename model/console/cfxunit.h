#pragma once
// The eight effects slots of the console tree ("fx/1" to "fx/8"). A slot runs one effect type;
// its 64 parameter leaves take their ranges, steps, formats and texts from the effect-type table
// whenever the type changes.

#include "model/console/fxtable.h"
#include "model/tree/cnode.h"

#include <atomic>
#include <cstdint>

// What a slot needs from the console link and the editor's local tree. Installed once at
// start-up; every entry may be left null, which reads as: not connected, no request leaf, no
// local tree, remote control off.
struct FxUnitLinks
{
    bool (*isConnected)() = nullptr;   // the link's connected flag
    Cparam* (*nodeRequest)() = nullptr; // the local "nodereqeuest" leaf
    Cnode* (*localMidi)() = nullptr;    // the local "midi" node; null while there is no local tree
    bool (*remoteEnabled)() = nullptr;  // the console preference "-prefs/remote/enable" is ON
};

void setFxUnitLinks (const FxUnitLinks& links);
// The links installed now (to change some entries and keep the others).
FxUnitLinks getFxUnitLinks();

// One parameter leaf of a slot: index = slot + 256 × parameter number (0-63). Its hook takes the
// place of the leaf's own: neither the "par" group nor the slot hears of its changes; it only
// mirrors the value onto the control surface.
class Cfxpar : public Cparam
{
public:
    Cfxpar (const char* name, int index);
    void changed() override;

    int getSlot() const { return getIndex() % 256; }
    int getParameterNumber() const { return getIndex() / 256; }
};

// The input sources of slots 1-4: leaves "l" and "r", each "INS", "MIX1" to "MIX16" or "M/C".
class Cfxunit;

class Cfxunitsrc : public Cnode
{
public:
    Cfxunitsrc (Cfxunit& owner, int slot);
    void changed() override {}

    Cfxunit& getOwner() const { return owner; }
    Cparam* getLeft() const { return left; }
    Cparam* getRight() const { return right; }

private:
    Cfxunit& owner;
    Cparam* left;
    Cparam* right;
};

class Cfxunit : public Cnode
{
public:
    // slot 0-7; the "type" leaf enumerates the slot's type list (numTypes keywords, which must
    // outlive the slot: fxSlotTypeCount and fxSlotTypeKeywords give them).
    Cfxunit (int slot, int numTypes, const char* const* keywords);

    // Runs when the "type" leaf changes: re-ranges every parameter for the new type.
    void changed() override;

    int getSlot() const { return getIndex(); }
    // The global type index that the "type" leaf names.
    int getEffectType() const;

    Cparam* getTypeParam() const { return typeParam; }
    Cfxunitsrc* getSource() const { return source; } // null for slots 5-8
    Cnode* getParGroup() const { return parGroup; }
    Cfxpar* getParam (int parameter) const
    {
        return parameter >= 0 && parameter < kFxParamsPerSlot ? params[parameter] : nullptr;
    }

    // The A/B halves of a dual type are linked by the effects editor.
    std::atomic<uint8_t> halvesLinked { 0 };
    // The global type for which the console was last asked for this slot's parameters.
    std::atomic<int> requestedType { -1 };

private:
    Cparam* typeParam = nullptr;
    Cfxunitsrc* source = nullptr;
    Cnode* parGroup = nullptr;
    Cfxpar* params[kFxParamsPerSlot] = {};
};
