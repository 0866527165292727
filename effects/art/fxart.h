#pragma once
// The artwork of the effects editors and their frame: knob film strips, switch and lamp faces,
// the buttons of the info boxes and the rack page, and editor backgrounds with their labels.
// Everything is drawn by code at exactly the size asked for and kept in the framework's image
// cache, so that editors of the same shape share one copy.

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace FxArt
{
// What a picture shows.
enum class Shape : unsigned char
{
    knob,        // film strip of a rotary knob, frames side by side
    rangeSwitch, // film strip of a rotary switch with one position per frame
    button,      // a square push button, dark (tone 0) or lit (tone 1)
    lamp,        // a round lamp in the colour of its tone
    slideSwitch, // a small slide switch: tone 0 left, tone 1 right
    onSwitch,    // film strip of two frames: an on switch, dark and lit
    icon,        // 72 x 72 info box buttons: tone 0 save, 1 load, 2 A/B link; +10 for the pressed face
    power,       // insert and return on buttons: tone 0 off, 1 on
    label,       // a small plate with the picture's text
    typeButton,  // a push button with the picture's text: tone 0 dark, 1 lit
    vuMeter,     // film strip of a VU meter face, its needle from rest (frame 0) to full
    textStrip,   // film strip of the texts of the picture's text split at "|"; tone: textStrip* bits
    delayMode,   // film strip of the modes of a stereo delay: stereo, cross, mono
};

// Tone bits of a text strip.
enum TextStrip : int
{
    textStripStacked = 1, // frames one below the other (else side by side)
    textStripPlain = 2,   // plain text (else a plate)
};

// Lamp and knob tones.
enum Tone : int
{
    red = 0,
    white = 1,
    dark = 2,
    blue = 3,
    green = 4,
    amber = 5,
};

struct Picture
{
    Shape shape;
    int width;      // the whole strip for film strips
    int height;
    int frames = 1; // frames of a film strip
    int tone = 0;
    const char* text = nullptr; // label plates

    bool operator== (const Picture&) const = default;
};

// The picture, from the image cache (drawn again when the cache has let it go).
juce::Image get (const Picture& picture);
juce::Image draw (const Picture& picture);
// Where frame i of a film strip lies in its picture.
juce::Rectangle<int> frameArea (const Picture& picture, int frame);

// A text drawn into a background.
struct Label
{
    juce::String text;
    juce::Rectangle<int> area;
    float height = 12.0f;
    bool bold = false;
    juce::uint32 colour = 0xffd8d8d8;
};

// An editor background: a dark panel with a title at the top left, engraved areas behind the
// given controls and the labels. `key` names the background in the cache (editor and type).
juce::Image background (const juce::String& key, int width, int height, const juce::String& title,
                        const std::vector<juce::Rectangle<int>>& wells, const std::vector<Label>& labels);
} // namespace FxArt
