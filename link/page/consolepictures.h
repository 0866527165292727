#pragma once
// Pictures of the console models for the connection page. They are drawn by code on first use,
// 300 x 190 pixels on a transparent ground, and kept in the framework's image cache; the page
// shows them at half size.

#include <juce_graphics/juce_graphics.h>

namespace ConsolePictures
{
inline constexpr int kWidth = 300;
inline constexpr int kHeight = 190;
// Models 0-7 have a picture (K47, Z74, Z74R, K47C, K47P, V8, K47RACK, K47CORE).
inline constexpr int kCount = 8;

// The picture of a model from the image cache (drawn again when the cache let it go); an
// invalid image for any other number.
juce::Image get (int model);

// A fresh drawing.
juce::Image draw (int model);
} // namespace ConsolePictures
