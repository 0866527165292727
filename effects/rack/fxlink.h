#pragma once
// The A/B link of a dual effect: while a slot's halves are linked, a change of a parameter of
// one half is copied to its twin in the other half (fxTwinParam: by name where the names tell
// the halves apart).

#include "model/tree/cnode.h"

// Copies the changed leaf's value onto its twin. The record that the copy posts for the twin
// comes back here as the twin's own change; it is recognised as the echo of the copy (the twin
// still holds the copied value) and copies nothing back, so that an echo arriving after the
// first leaf moved on cannot pull it back to an older value.
void linkDualFxParam (int fxSlot, Cparam* leaf);

// Forgets the copies whose echo is still awaited (the slot's type changed).
void forgetLinkEchoes (int fxSlot);
