#pragma once
// Pictures of fader tracks, fader caps and slider thumbs. They are drawn by code at start of use,
// at exactly their pixel sizes, and kept in the framework's image cache.

#include <juce_graphics/juce_graphics.h>

namespace WidgetPictures
{
enum class Id
{
    narrowTrack,     // 19 x 126
    wideTrack1,      // 49 x 114, scale on both sides
    wideTrack2,      // 49 x 114, centred scale
    wideTrack3,      // 49 x 114, tinted slot, scale on the left
    tallTrack,       // 41 x 185
    mediumTrack,     // 41 x 157
    slimTrack,       // 20 x 145
    smallCap,        // 18 x 26
    wideCap,         // 47 x 18
    largeCap1,       // 23 x 32, grey
    largeCap2,       // 23 x 32, blue
    slimCap,         // 20 x 36
    horizontalThumb, // 30 x 48, drawn at 15 x 20
    mainFaderCap,    // 46 x 80, drawn at 23 x 40
    knobCap,         // 56 x 30, drawn at 28 x 15
};

inline constexpr int kNumPictures = static_cast<int> (Id::knobCap) + 1;

// Pixel size of a picture.
juce::Rectangle<int> sizeOf (Id id);

// The picture, from the image cache (drawn again when the cache has let it go).
juce::Image get (Id id);

// A fresh drawing of the picture.
juce::Image draw (Id id);
} // namespace WidgetPictures
