/*
 * Makes and binds the editor of an effects slot from one table indexed by effect type.
 * buildEffectEditor replaces the slot's entry in gEffectEditors, which owns the editor, but leaves
 * the new one unbound; attachEffectEditor then reads the unit's current type and the page held in
 * the slot's layer, and binds the editor to them. Run them in that order after a change of type,
 * because attaching never checks that the editor's class suits the type.
 */
#include "effects/editor/factory.h"

#include "effects/editor/editors.h"
#include "effects/rack/fxinfobox.h"
#include "effects/window/fxslots.h"
#include "model/console/clocal.h"
#include "model/console/fxtable.h"

#include <memory>

namespace
{
template <typename Editor>
std::unique_ptr<CEffectContent> make()
{
    return std::make_unique<Editor>();
}

struct FactoryRow
{
    const char* keyword;
    const char* className;
    std::unique_ptr<CEffectContent> (*create)();
    int pages;
};

// Fills className and create from one token, so the name and the class made cannot drift apart.
#define Z74_EDITOR(Class) #Class, &make<Class>

// The position in the array is the effect type: row 12 makes Cfxstpitch, whose table lists type
// 12. A row inserted or moved shifts the types after it. Too many rows fail to compile, but too
// few leave a null create at the end.
const FactoryRow kFactory[kNumFxTypes] = {
    { "HALL", Z74_EDITOR (Cfxhallrev), 2 },
    { "CHAM", Z74_EDITOR (Cfxhallrev), 3 },
    { "ROOM", Z74_EDITOR (Cfxhallrev), 3 },
    { "RPLT", Z74_EDITOR (Cfxhallrev), 3 },
    { "PLAT", Z74_EDITOR (Cfxrevplate), 1 },
    { "AMBI", Z74_EDITOR (Cfxhallrev), 2 },
    { "GATE", Z74_EDITOR (Cfxrevgated), 1 },
    { "RVRS", Z74_EDITOR (Cfxrevrevers), 1 },
    { "VRM", Z74_EDITOR (Cfxvntroom), 1 },
    { "VREV", Z74_EDITOR (Cfxvntrev), 2 },
    { "CRS", Z74_EDITOR (Cfxchorus), 1 },
    { "FLNG", Z74_EDITOR (Cfxchorus), 1 },
    { "PIT", Z74_EDITOR (Cfxstpitch), 1 },
    { "PIT2", Z74_EDITOR (Cfxdpitch), 1 },
    { "CR/R", Z74_EDITOR (Cfxchamber), 1 },
    { "FL/R", Z74_EDITOR (Cfxchamber), 1 },
    { "D/RV", Z74_EDITOR (Cfxchamber), 1 },
    { "D/CR", Z74_EDITOR (Cfxdualfx), 1 },
    { "D/FL", Z74_EDITOR (Cfxdualfx), 1 },
    { "MODD", Z74_EDITOR (Cfxmoddelay), 1 },
    { "DLY", Z74_EDITOR (Cfxstdelay), 1 },
    { "3TAP", Z74_EDITOR (Cfx3tapdelay), 1 },
    { "4TAP", Z74_EDITOR (Cfx4tapdelay), 1 },
    { "GEQ", Z74_EDITOR (Cfxgeq), 1 },
    { "GEQ2", Z74_EDITOR (Cfxgeq), 2 },
    { "TEQ", Z74_EDITOR (Cfxgeq), 1 },
    { "TEQ2", Z74_EDITOR (Cfxgeq), 2 },
    { "PHAS", Z74_EDITOR (Cfxchorus), 1 },
    { "ROTA", Z74_EDITOR (Cfxrotary), 1 },
    { "WAVD", Z74_EDITOR (Cfxwavdesign), 1 },
    { "LIM", Z74_EDITOR (Cfxlimiter), 1 },
    { "ENH", Z74_EDITOR (Cfxenhancer), 1 },
    { "ENH2", Z74_EDITOR (Cfxdenhancer), 2 },
    { "EXC", Z74_EDITOR (Cfxexciter), 1 },
    { "EXC2", Z74_EDITOR (Cfxexciter), 2 },
    { "AMP", Z74_EDITOR (Cfxrackamp), 1 },
    { "AMP2", Z74_EDITOR (Cfxrackamp), 2 },
    { "DRV", Z74_EDITOR (Cfxtubestage), 1 },
    { "DRV2", Z74_EDITOR (Cfxtubestage), 2 },
    { "IMG", Z74_EDITOR (Cfximager), 1 },
    { "PAN", Z74_EDITOR (Cfxpan), 1 },
    { "FILT", Z74_EDITOR (Cfxmood), 1 },
    { "DES", Z74_EDITOR (Cfxdeesser), 1 },
    { "DES2", Z74_EDITOR (Cfxdeesser), 1 },
    { "P1A", Z74_EDITOR (Cfxeq1qtec), 1 },
    { "P1A2", Z74_EDITOR (Cfxeq1qtec), 2 },
    { "PQ5", Z74_EDITOR (Cfxeq5qtec), 1 },
    { "PQ5S", Z74_EDITOR (Cfxeq5qtec), 2 },
    { "FAC", Z74_EDITOR (Cfxfaircomp), 1 },
    { "FAC1M", Z74_EDITOR (Cfxfaircomp), 2 },
    { "FAC2", Z74_EDITOR (Cfxfaircomp), 2 },
    { "LEC", Z74_EDITOR (Cfxleiscomp), 1 },
    { "LEC2", Z74_EDITOR (Cfxleiscomp), 2 },
    { "ULC", Z74_EDITOR (Cfxulticomp), 1 },
    { "ULC2", Z74_EDITOR (Cfxulticomp), 2 },
    { "SON", Z74_EDITOR (Cfxsonmax), 1 },
    { "EDI", Z74_EDITOR (Cfxhalden), 1 },
    { "SUB", Z74_EDITOR (Cfxsuboct), 1 },
    { "DIMC", Z74_EDITOR (Cfxdimc), 1 },
    { "CMB", Z74_EDITOR (Cfxcombi), 1 },
    { "CMB2", Z74_EDITOR (Cfxcombi), 2 },
};

#undef Z74_EDITOR

const FactoryRow* rowOf (int fxType) { return fxType >= 0 && fxType < kNumFxTypes ? &kFactory[fxType] : nullptr; }

Cparam* fxLayerOf (int slot)
{
    Clocal* local = localTree();
    return local != nullptr && slot >= 0 && slot < kNumFxSlots ? local->effects[static_cast<size_t> (slot)]->fxlayer : nullptr;
}
} // namespace

const char* fxLongName (int fxType) { return fxTypeLongName (fxType); }

const char* fxEditorClassName (int fxType) { return rowOf (fxType) != nullptr ? rowOf (fxType)->className : ""; }

// An unknown type counts as one page, so attachEffectEditor can work out a page even for type -1.
int fxPageCount (int fxType) { return rowOf (fxType) != nullptr ? rowOf (fxType)->pages : 1; }

void buildEffectEditor (int fxSlot, int fxType)
{
    const FactoryRow* row = rowOf (fxType);
    if (row == nullptr || fxSlot < 0 || fxSlot >= kNumFxSlots)
        return;
    // The host component that shows the old editor, if any, lets it go first: it never owns it.
    auto& entry = gEffectEditors[static_cast<size_t> (fxSlot)];
    // The old editor is kept alive in a local until its parent has let it go, and is destroyed on
    // return, when the slot already holds its successor.
    std::unique_ptr<CEffectContent> old = std::move (entry);
    entry = row->create();
    if (old != nullptr)
        if (juce::Component* parent = old->getParentComponent())
            parent->removeChildComponent (old.get());
}

void attachEffectEditor (int fxSlot)
{
    if (fxSlot < 0 || fxSlot >= kNumFxSlots)
        return;
    Cfxunit* unit = fxUnitOf (fxSlot);
    Cparam* layer = fxLayerOf (fxSlot);
    const int type = unit != nullptr ? unit->getEffectType() : -1;
    const int pages = fxPageCount (type);
    int page = layer != nullptr ? layer->getValue() : 0;
    // The layer may still hold a page of the previous type: page 2 of a three-page reverb is out
    // of range for type 0, which has pages 0 and 1. The layer is set to 0 too, so that it agrees
    // with the page shown.
    if (page >= pages)
    {
        if (layer != nullptr)
            layer->setValue (0);
        page = 0;
    }
    if (CEffectContent* editor = gEffectEditors[static_cast<size_t> (fxSlot)].get())
    {
        editor->attach (fxSlot, page, type);
        // The info box gets the index of the last page, not the count, and is updated only when
        // the slot has an editor.
        if (Cfxinfobox* box = gFxInfoBoxesRight[static_cast<size_t> (fxSlot)].get())
            box->setPage (pages - 1, page, type);
    }
}
