#pragma once
// Tap tempo of the effects slots: the tap buttons of the rack pages and of the left info boxes
// set the slot's time or speed parameter from the interval between taps, and flash at the period
// the parameter gives. Times come from the millisecond clock (link/platform.h).

#include "model/console/taptimer.h"
#include "model/tree/cnode.h"

#include <array>

namespace juce
{
class Button;
}

// A slot's tap timing (model/console/taptimer.h) with the leaf a tap sets.
struct TapTempoRecord : TapTimer
{
    Cparam* tapParam = nullptr; // the leaf a tap sets, or none
    Cparam* typeLeaf = nullptr; // the slot's "type" leaf
};

extern std::array<TapTempoRecord, 8> gTapTempoState;

// The tap parameter (0-based) of a global type index, or -1 for none. The mood filter taps its
// LFO speed (parameter 0).
int tapParameterOf (int fxType);

// One tap of the slot's tap button.
void tapTempo (int fxSlot);
// Points the slot's tap record at parameter n (0-63) of the slot, or clears it for n above 63;
// slots above 7 are ignored.
void setTapParam (int fxSlot, int parameter);
// Looks up the tap parameter of the slot's type, points the record at it and shows the tap
// buttons (page and left info box) only when there is one.
void updateTapParamVisibility (int fxSlot);
// Derives the flash period from the tap parameter's value.
void updateTapFlash (int fxSlot);
// One 50 ms tick of the flashing of slots first to first + 3.
void flashTapLeds (int firstSlot);
// Sets flashes-left of every slot from "-guiprefs/tapflash": -1 when it is on, 6 when off.
void applyTapFlashPreference();

// The rack page's tap button of a slot (null: none); the left info box's is found by the slot.
void setPageTapButton (int fxSlot, juce::Button* button);
