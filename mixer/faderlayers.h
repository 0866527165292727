#pragma once
// The fader layers: the eight user banks of the editor preferences, of which "activebank" is the
// one the fader section shows. Stepping the selected channel through the active layer (the
// keyboard commands "Select next / previous / first / last Channel in fader layer").

class Cuserbank;

namespace FaderLayers
{
inline constexpr int kNext = 1, kPrevious = -1, kFirst = 0, kLast = 72;

// The active layer of the run's preferences, or null without a console tree.
Cuserbank* activeLayer();
// The value of entry k of a layer (80 = an empty column).
int entry (const Cuserbank& layer, int k);
} // namespace FaderLayers

// step +1 or -1 moves to the next or previous column of the active layer: a channel column
// selects its strip; over a DCA or an empty column only "-guiprefs/activechannel" moves, so that the
// next step continues from there. step 0 and 72 select the strip of the first or the last used
// column; on a DCA or an empty column they move "activechannel" there instead, and on a layer
// without columns they do nothing.
void selectChannelInFaderLayer (int step);
