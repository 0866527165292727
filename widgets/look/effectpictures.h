#pragma once
// The effect pictures: one 240 x 67 picture per effect type, stacked in type order into one
// strip 240 pixels wide (61 pictures), as the effects rack, its type chooser and the effects
// library show them. Drawn by code at first use and kept until the framework shuts down.

#include <juce_graphics/juce_graphics.h>

namespace EffectPictures
{
inline constexpr int kWidth = 240;
inline constexpr int kHeight = 67;
inline constexpr int kCount = 61;

// The whole strip, drawn at the first call of the run.
juce::Image getStrip();
// A fresh drawing of the strip.
juce::Image drawStrip();
// The rectangle of a type's picture in the strip; empty for an index outside 0-60.
juce::Rectangle<int> areaOf (int fxType);
// Draws the picture of a type at the given place (nothing for an index outside 0-60).
void drawPicture (juce::Graphics& g, int fxType, int x, int y);
} // namespace EffectPictures
