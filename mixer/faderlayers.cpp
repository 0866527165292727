/*
 * Finds the active user bank and steps the selection through its columns. A step works out a
 * target column from the stored position and the column count, then either selects the strip there
 * or moves the position alone. Without a console tree nothing happens.
 */
#include "mixer/faderlayers.h"

#include "mixer/strips/stripnodes.h"

#include <algorithm>

namespace FaderLayers
{
Cuserbank* activeLayer()
{
    Clocalprefs* prefs = strips::guiPrefs();
    if (prefs == nullptr)
        return nullptr;
    // A stored bank number out of range is clamped: with eight banks, 9 gives index 7.
    return prefs->banks[static_cast<size_t> (std::clamp (prefs->activebank->getValue(), 0, Clocalprefs::kUserBanks - 1))];
}

int entry (const Cuserbank& layer, int k)
{
    return k >= 0 && k < Cuserbank::kPlaces ? layer.channels[static_cast<size_t> (k)]->getValue() : Cuserbank::kEmptyPlace;
}
} // namespace FaderLayers

void selectChannelInFaderLayer (int step)
{
    Cuserbank* layer = FaderLayers::activeLayer();
    Cparam* selidx = strips::selidxLeaf();
    if (layer == nullptr || selidx == nullptr)
        return;
    Cparam& position = *strips::guiPrefs()->activechannel;
    // On an empty layer this is -1 and no step finds a target: even kPrevious from column 3 takes
    // min (2, -1).
    const int last = layer->count->getValue() - 1;
    const int p = position.getValue();

    int target = -1;
    if (step == FaderLayers::kNext && p < last)
        target = p + 1;
    else if (step == FaderLayers::kPrevious && p > 0)
        target = std::min (p - 1, last); // from beyond the layer's end: its last column
    else if (step == FaderLayers::kFirst && last >= 0)
        target = 0;
    else if (step == FaderLayers::kLast && last >= 0)
        target = last;
    if (target < 0)
        return;

    const int e = FaderLayers::entry (*layer, target);
    if (e < strips::kConsoleStrips)
        selidx->setValue (e); // the fader section then moves "activechannel" to its column
    else
        position.setValue (target);
}
