/*
 * Defines the slot arrays that own the effects objects; the headers included here complete the
 * forward-declared types, which the unique_ptr destructors need.
 */
#include "effects/window/fxslots.h"

#include "effects/editor/effectcontent.h"
#include "effects/rack/fxinfobox.h"
#include "effects/window/effectwindow.h"

std::array<std::unique_ptr<EffectWindow>, kEffectSlots> gEffectWindows;
std::array<std::unique_ptr<CEffectComponent>, kEffectSlots> gEffectComponents;
std::array<std::unique_ptr<CEffectContent>, kEffectSlots> gEffectEditors;
std::array<std::unique_ptr<Cfxinfobox>, kEffectSlots> gFxInfoBoxesLeft;
std::array<std::unique_ptr<Cfxinfobox>, kEffectSlots> gFxInfoBoxesRight;
int gFollowedFxWindow = 0;

// The range test comes first, so -1 or 8 gives false without indexing the array.
bool isEffectWindowOpen (int fxSlot) { return fxSlot >= 0 && fxSlot < kEffectSlots && gEffectWindows[static_cast<size_t> (fxSlot)] != nullptr; }
