#pragma once
// Where the MIDI input goes: every message that arrives on the open input is handed, as its raw
// bytes, to the surface input, which turns the surface's keys, faders and encoders into edits of
// the tree. The surface input installs its handler; until then incoming messages are dropped.

#include <cstdint>

using SurfaceInputHandler = void (*) (const uint8_t* bytes, int count);

// Installs the handler (null drops the input again). Install it before an input is opened.
void setSurfaceInputHandler (SurfaceInputHandler handler);

// Runs on the MIDI input's own thread.
void surfaceInputDispatcher (const uint8_t* bytes, int count);
