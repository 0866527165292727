#pragma once
// The main window's own pictures, drawn by code at their pixel sizes: the fader-layer edit button
// (a check mark, 72 x 72), the main-section width button (a small triangle, 28 x 52) and the main
// section's Setup button (a cog wheel, 36 x 36), each in a normal and a pressed (lit) look; and
// the 36 x 36 key face that the window buttons and the module tabs share.

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace AppPictures
{
juce::Image layerEditNormal();
juce::Image layerEditPressed();
juce::Image widthNormal();
juce::Image widthPressed();
juce::Image setupNormal();
juce::Image setupLit();

// A 36 x 36 key: a rounded face, grey when off and blue when lit, with a symbol that the function
// draws in the ink colour (light on the grey face, dark on the lit one); ground is the face's own
// colour, for details cut out of the symbol.
using KeySymbol = std::function<void (juce::Graphics&, juce::Colour ink, juce::Colour ground)>;
juce::Image drawKey (bool lit, const KeySymbol& symbol);
} // namespace AppPictures
