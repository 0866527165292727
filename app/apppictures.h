#pragma once
// The main window's own pictures, drawn by code at their pixel sizes: the fader-layer edit button
// (a check mark, 72 x 72), the main-section width button (a small triangle, 28 x 52), the main
// section's Setup button (a cog wheel, 36 x 36) and the Setup window's tab pictures (36 x 36),
// each in a normal and a pressed (lit) look.

#include <juce_graphics/juce_graphics.h>

namespace AppPictures
{
juce::Image layerEditNormal();
juce::Image layerEditPressed();
juce::Image widthNormal();
juce::Image widthPressed();
juce::Image setupNormal();
juce::Image setupLit();
// The "Connection" tab: two linked network sockets.
juce::Image connectionTabNormal();
juce::Image connectionTabLit();
} // namespace AppPictures
