#pragma once
// The objects of the eight effects slots, one entry per slot 0-7: the effect window and its host
// component (while the window is open), the editor (from the first opening until it is
// replaced), and the two info boxes (made by the slot's rack page, for the page's life).

#include <array>
#include <memory>

class CEffectContent;
class CEffectComponent;
class Cfxinfobox;
class EffectWindow;

inline constexpr int kEffectSlots = 8;

extern std::array<std::unique_ptr<EffectWindow>, kEffectSlots> gEffectWindows;
extern std::array<std::unique_ptr<CEffectComponent>, kEffectSlots> gEffectComponents;
extern std::array<std::unique_ptr<CEffectContent>, kEffectSlots> gEffectEditors;
extern std::array<std::unique_ptr<Cfxinfobox>, kEffectSlots> gFxInfoBoxesLeft;
extern std::array<std::unique_ptr<Cfxinfobox>, kEffectSlots> gFxInfoBoxesRight;

// 0, or 1 + the slot whose window was opened by following the console's FX screen page.
extern int gFollowedFxWindow;

// Whether the slot's effect window is open.
bool isEffectWindowOpen (int fxSlot);
