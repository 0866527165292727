#pragma once
// The pictures of the digital readouts: seven-segment digits, decimal points and unit signs, drawn
// by our code into the image cache.

#include <juce_graphics/juce_graphics.h>

namespace SegmentArt
{
enum class Style : unsigned char
{
    green, // dark segments on a green ground, digits 12 x 17
    red,   // red segments on a dark ground, digits 12 x 22
};

constexpr int blank = 10; // glyph of a blank digit
constexpr int minus = 11; // glyph of the minus sign

// Glyph 0-9 (the digits), blank or minus.
juce::Image digit (Style style, int glyph);
// A decimal point, 3 x 3.
juce::Image point (Style style, bool lit);
// The unit sign of a unit code 0-9 (0 and 6 blank, 1 ms, 2 s, 3 Hz, 4 dB, 5 %, 7 m, 8 kHz, 9 x),
// 24 x 12.
juce::Image unit (int code);
} // namespace SegmentArt
