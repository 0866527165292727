#pragma once
// The film strips of the effect panels that show more than a control: VU meter faces with their
// needle, strips of texts (page labels, label rows) and the mode diagrams of the stereo delay.

#include "effects/art/fxart.h"

namespace FxArt
{
// Draws frame i of a vuMeter, textStrip or delayMode picture into the given area.
void drawPanelFrame (juce::Graphics& g, const Picture& picture, juce::Rectangle<float> area, int frame);
} // namespace FxArt
