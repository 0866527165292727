#pragma once
// The analyser's compact button: 72 x 72 pictures of four diagonal arrows, drawn by code. They
// point out to the corners while the page is full (off) and in to the centre while it is compact
// (on).

#include <juce_graphics/juce_graphics.h>

namespace RtaPictures
{
inline constexpr int kSize = 72;
// Arrows pointing outward (compact mode off).
juce::Image compactOff();
// Arrows pointing inward (compact mode on).
juce::Image compactOn();
} // namespace RtaPictures
