#pragma once
// The pictures of the "Main" and "Sends" pages, drawn by code at their pixel sizes and kept in the
// framework's image cache: the main-stereo ("LR") and mono/centre ("M/C") keys (24 x 24, grey and
// orange), the "Edit" tick (24 x 24, grey and blue), the global taps globe (36 x 36, grey and
// blue), the send on key with its power symbol (36 x 36, faint and blue) and the chain link of a
// linked pair (48 x 48).

#include <juce_graphics/juce_graphics.h>

namespace PagePictures
{
enum class Key
{
    mainStereo,
    monoCentre,
    tick,
    globe,
    power
};

// The key's picture, normal or down (lit).
juce::Image key (Key which, bool down);
juce::Image chainLink();
} // namespace PagePictures
