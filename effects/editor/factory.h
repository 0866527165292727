#pragma once
// The type-to-editor factory: which editor class and how many pages each of the 61 effect types
// has, its long name, and the operations that build a slot's editor and bind it to the slot's
// current page.

class CEffectContent;

// The long name of a type ("Hall Reverb"), shown after "FX n - " in its window's title; "" for
// an index outside 0-60.
const char* fxLongName (int fxType);
// The name of the editor class of a type; "" outside 0-60.
const char* fxEditorClassName (int fxType);
// The editor pages of a type: 1, 2 or 3; 1 outside 0-60.
int fxPageCount (int fxType);

// Makes the editor of the type (0-60) and stores it as the slot's editor, deleting the one
// there; it does not bind it.
void buildEffectEditor (int fxSlot, int fxType);
// Brings the slot's page ("fxlayer") into range for its type, binds the slot's editor (if any) to
// that page and tells the slot's right info box the page state.
void attachEffectEditor (int fxSlot);
