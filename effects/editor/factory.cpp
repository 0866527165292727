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
    const char* longName;
    const char* className;
    std::unique_ptr<CEffectContent> (*create)();
    int pages;
};

#define Z74_EDITOR(Class) #Class, &make<Class>

const FactoryRow kFactory[kNumFxTypes] = {
    { "HALL", "Hall Reverb", Z74_EDITOR (Cfxhallrev), 2 },
    { "CHAM", "Chamber Reverb", Z74_EDITOR (Cfxhallrev), 3 },
    { "ROOM", "Room Reverb", Z74_EDITOR (Cfxhallrev), 3 },
    { "RPLT", "Rich Plate Reverb", Z74_EDITOR (Cfxhallrev), 3 },
    { "PLAT", "Plate Reverb", Z74_EDITOR (Cfxrevplate), 1 },
    { "AMBI", "Ambience", Z74_EDITOR (Cfxhallrev), 2 },
    { "GATE", "Gated Reverb", Z74_EDITOR (Cfxrevgated), 1 },
    { "RVRS", "Reverse Reverb", Z74_EDITOR (Cfxrevrevers), 1 },
    { "VRM", "Vintage Room", Z74_EDITOR (Cfxvntroom), 1 },
    { "VREV", "Vintage Reverb", Z74_EDITOR (Cfxvntrev), 2 },
    { "CRS", "Stereo Chorus", Z74_EDITOR (Cfxchorus), 1 },
    { "FLNG", "Stereo Flanger", Z74_EDITOR (Cfxchorus), 1 },
    { "PIT", "Stereo Pitch Shifter", Z74_EDITOR (Cfxstpitch), 1 },
    { "PIT2", "Dual Pitch Shifter", Z74_EDITOR (Cfxdpitch), 1 },
    { "CR/R", "Chorus + Chamber", Z74_EDITOR (Cfxchamber), 1 },
    { "FL/R", "Flanger + Chamber", Z74_EDITOR (Cfxchamber), 1 },
    { "D/RV", "Delay + Chamber", Z74_EDITOR (Cfxchamber), 1 },
    { "D/CR", "Delay + Chorus", Z74_EDITOR (Cfxdualfx), 1 },
    { "D/FL", "Delay + Flanger", Z74_EDITOR (Cfxdualfx), 1 },
    { "MODD", "Modulation Delay", Z74_EDITOR (Cfxmoddelay), 1 },
    { "DLY", "Stereo Delay", Z74_EDITOR (Cfxstdelay), 1 },
    { "3TAP", "3-Tap Delay", Z74_EDITOR (Cfx3tapdelay), 1 },
    { "4TAP", "Rhythm Delay", Z74_EDITOR (Cfx4tapdelay), 1 },
    { "GEQ", "Stereo Graphic EQ", Z74_EDITOR (Cfxgeq), 1 },
    { "GEQ2", "Dual Graphic EQ", Z74_EDITOR (Cfxgeq), 2 },
    { "TEQ", "Stereo PureQ", Z74_EDITOR (Cfxgeq), 1 },
    { "TEQ2", "Dual PureQ", Z74_EDITOR (Cfxgeq), 2 },
    { "PHAS", "Stereo Phaser", Z74_EDITOR (Cfxchorus), 1 },
    { "ROTA", "Rotary Speaker", Z74_EDITOR (Cfxrotary), 1 },
    { "WAVD", "Wave Designer", Z74_EDITOR (Cfxwavdesign), 1 },
    { "LIM", "Precision Limiter", Z74_EDITOR (Cfxlimiter), 1 },
    { "ENH", "Stereo Enhancer", Z74_EDITOR (Cfxenhancer), 1 },
    { "ENH2", "Dual Enhancer", Z74_EDITOR (Cfxdenhancer), 2 },
    { "EXC", "Stereo Exciter", Z74_EDITOR (Cfxexciter), 1 },
    { "EXC2", "Dual Exciter", Z74_EDITOR (Cfxexciter), 2 },
    { "AMP", "Stereo Guitar Amp", Z74_EDITOR (Cfxrackamp), 1 },
    { "AMP2", "Dual Guitar Amp", Z74_EDITOR (Cfxrackamp), 2 },
    { "DRV", "Stereo Tube Stage", Z74_EDITOR (Cfxtubestage), 1 },
    { "DRV2", "Dual Tube Stage", Z74_EDITOR (Cfxtubestage), 2 },
    { "IMG", "Stereo Imager", Z74_EDITOR (Cfximager), 1 },
    { "PAN", "Tremolo / Panner", Z74_EDITOR (Cfxpan), 1 },
    { "FILT", "Mood Filter", Z74_EDITOR (Cfxmood), 1 },
    { "DES", "Stereo DeEsser", Z74_EDITOR (Cfxdeesser), 1 },
    { "DES2", "Dual DeEsser", Z74_EDITOR (Cfxdeesser), 1 },
    { "P1A", "Stereo Qtec EQ1", Z74_EDITOR (Cfxeq1qtec), 1 },
    { "P1A2", "Dual Qtec EQ1", Z74_EDITOR (Cfxeq1qtec), 2 },
    { "PQ5", "Stereo Qtec EQ5", Z74_EDITOR (Cfxeq5qtec), 1 },
    { "PQ5S", "Dual Qtec EQ5", Z74_EDITOR (Cfxeq5qtec), 2 },
    { "FAC", "Stereo Fair Compressor", Z74_EDITOR (Cfxfaircomp), 1 },
    { "FAC1M", "M/S Fair Compressor", Z74_EDITOR (Cfxfaircomp), 2 },
    { "FAC2", "Dual Fair Compressor", Z74_EDITOR (Cfxfaircomp), 2 },
    { "LEC", "Stereo Leisure Compressor", Z74_EDITOR (Cfxleiscomp), 1 },
    { "LEC2", "Dual Leisure Compressor", Z74_EDITOR (Cfxleiscomp), 2 },
    { "ULC", "Stereo Ultimo Compressor", Z74_EDITOR (Cfxulticomp), 1 },
    { "ULC2", "Dual Ultimo Compressor", Z74_EDITOR (Cfxulticomp), 2 },
    { "SON", "Sound Maxer", Z74_EDITOR (Cfxsonmax), 1 },
    { "EDI", "Halden HX1", Z74_EDITOR (Cfxhalden), 1 },
    { "SUB", "Suboctaver", Z74_EDITOR (Cfxsuboct), 1 },
    { "DIMC", "Dimensional Chorus", Z74_EDITOR (Cfxdimc), 1 },
    { "CMB", "Stereo Combinator", Z74_EDITOR (Cfxcombi), 1 },
    { "CMB2", "Dual Combinator", Z74_EDITOR (Cfxcombi), 2 },
};

#undef Z74_EDITOR

const FactoryRow* rowOf (int fxType) { return fxType >= 0 && fxType < kNumFxTypes ? &kFactory[fxType] : nullptr; }

Cparam* fxLayerOf (int slot)
{
    Clocal* local = localTree();
    return local != nullptr && slot >= 0 && slot < kNumFxSlots ? local->effects[static_cast<size_t> (slot)]->fxlayer : nullptr;
}
} // namespace

const char* fxLongName (int fxType) { return rowOf (fxType) != nullptr ? rowOf (fxType)->longName : ""; }

const char* fxEditorClassName (int fxType) { return rowOf (fxType) != nullptr ? rowOf (fxType)->className : ""; }

int fxPageCount (int fxType) { return rowOf (fxType) != nullptr ? rowOf (fxType)->pages : 1; }

void buildEffectEditor (int fxSlot, int fxType)
{
    const FactoryRow* row = rowOf (fxType);
    if (row == nullptr || fxSlot < 0 || fxSlot >= kNumFxSlots)
        return;
    // The host component that shows the old editor, if any, lets it go first: it never owns it.
    auto& entry = gEffectEditors[static_cast<size_t> (fxSlot)];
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
    if (page >= pages)
    {
        if (layer != nullptr)
            layer->setValue (0);
        page = 0;
    }
    if (CEffectContent* editor = gEffectEditors[static_cast<size_t> (fxSlot)].get())
    {
        editor->attach (fxSlot, page, type);
        if (Cfxinfobox* box = gFxInfoBoxesRight[static_cast<size_t> (fxSlot)].get())
            box->setPage (pages - 1, page, type);
    }
}
