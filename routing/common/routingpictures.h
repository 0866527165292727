#pragma once
// The pictures of the routing, delay and loudspeaker pages, drawn by code on first use on a
// transparent ground and kept in the framework's image cache.

#include <juce_graphics/juce_graphics.h>

namespace RoutingPictures
{
enum class Id
{
    phase,       // 48 x 48: the sign of an inverted output, drawn scaled into a grid cell
    delayOff,    // 48 x 48: the delay on button, off
    delayOn,     // 48 x 48: the delay on button, on
    brandBadge,  // 240 x 80: the loudspeaker series badge, drawn at half size
    brandBanner, // 300 x 100: the loudspeaker series banner, drawn at half size
};

inline constexpr int kCabinetWidth = 240;
inline constexpr int kCabinetHeight = 280;
inline constexpr int kEqWidth = 180;
inline constexpr int kEqHeight = 120;

juce::Image get (Id id);

// A loudspeaker cabinet: model 0 is the type's own cabinet, k >= 1 the cabinet it imitates. An
// invalid image for type 0 ("-") and for a model the type does not have.
juce::Image cabinet (int type, int model);

// The response curve of a loudspeaker EQ preset 1-4 ("Live", "Speech", "Playback", "User"); an
// invalid image for 0 ("Linear") and any other number.
juce::Image speakerEq (int preset);

// Fresh drawings.
juce::Image draw (Id id);
juce::Image drawCabinet (int type, int model);
juce::Image drawSpeakerEq (int preset);
} // namespace RoutingPictures
