#pragma once
// The scribble-strip icon pictures: small pictograms of common sources (drums, instruments,
// voices, microphones, connectors, players, loudspeakers, processing), drawn in white on a
// transparent ground by code at start of use and kept in the framework's image cache.
//
// Icon numbers are the console's 1-74. Icon 1 is the console's blank icon and has no picture;
// icon n (2-74) shows picture n - 1. kScribbleIcons names the pictures by index and fixes their
// order: percussion first, then basses and guitars with their amplifiers, keyboards, brass, wind
// and strings, voices, microphones, connectors and inputs, players and computers, listening and
// loudspeakers, and last processing and transport symbols.

#include <juce_graphics/juce_graphics.h>

namespace ScribbleIcons
{
inline constexpr int kWidth = 182;
inline constexpr int kHeight = 72;
// Pictures 1-73 (index 0 and 74 have none).
inline constexpr int kFirstPicture = 1;
inline constexpr int kLastPicture = 73;
// A fresh drawing of picture 1-73; an empty image for any other index.
juce::Image draw (int index);
} // namespace ScribbleIcons

// Names of the pictures by index: 0 is the blank icon, 1-73 the pictures.
extern const char* const kScribbleIcons[ScribbleIcons::kLastPicture + 1];

// The picture of an index, from the image cache (drawn again when the cache has let it go): 1-73
// a 182 x 72 picture, 0, 74 and any other index an empty image.
juce::Image getScribbleIcon (int index);
