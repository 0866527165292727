#pragma once
// The pictures of the routing pages, drawn by code on first use on a transparent ground and kept
// in the framework's image cache.

#include <juce_graphics/juce_graphics.h>

namespace RoutingPictures
{
enum class Id
{
    phase, // 48 x 48: the sign of an inverted output, drawn scaled into a grid cell
};

juce::Image get (Id id);

// A fresh drawing.
juce::Image draw (Id id);
} // namespace RoutingPictures
