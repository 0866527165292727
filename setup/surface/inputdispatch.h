#pragma once
// The control surface's input: every message from the surface (faders, V-pots, keys, jog wheel)
// becomes an edit of the tree, as if the user had moved the matching control in a window. The
// edits travel the normal road (change record, console, windows) and the surface learns the
// results through its feedback. The surface's bank, effects slot, parameter bank, encoder mode
// and flip live in the local "midi" node; its per-position flags (V-pot held, value shown) and
// each effects slot's remembered parameter bank in the surface feedback.
//
// Messages are acted on only while the surface is switched on, and only the surface's own:
// exactly 3 bytes, pitch bend on MIDI channels 1-9 (faders 1-8 and the master), note on and
// control change on MIDI channel 1.
//
// Threads: runs on the MIDI input's thread and writes the tree through its setters.

#include <cstdint>

// The handler that the MIDI bridge hands every incoming message to.
void dispatchSurfaceInput (const uint8_t* bytes, int count);

// The surface is switched on and its encoders are in EQ mode.
bool surfaceEqModeActive();

// Cursor keys and jog wheel: direction 0 up, 1 down, 2 left, 3 right, 4 zoom; the jog wheel
// passes 1 turning clockwise and 0 anticlockwise.
void surfaceNavigate (int direction, bool jog);

// The highest bank start: 72 while the surface walks the strips in order, else the count of the
// chosen user fader layer less the surface's eight strips (at least 0).
int surfaceBankLimit();
