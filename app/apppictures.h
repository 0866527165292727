#pragma once
// The main window's own pictures, drawn by code at their pixel sizes: the fader-layer edit button
// (a check mark, 72 x 72) and the main-section width button (a small triangle, 28 x 52), each in
// a normal and a pressed look.

#include <juce_graphics/juce_graphics.h>

namespace AppPictures
{
juce::Image layerEditNormal();
juce::Image layerEditPressed();
juce::Image widthNormal();
juce::Image widthPressed();
} // namespace AppPictures
