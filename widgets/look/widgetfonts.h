#pragma once
// The UI font. Pages ask for "Arial"; the editor ships Liberation Sans (metric-compatible) inside
// the program, so text looks and measures the same on every machine.

#include <juce_graphics/juce_graphics.h>

// The embedded regular or bold typeface, loaded once.
juce::Typeface::Ptr getUiTypeface (bool bold);

// "Arial" of the given height, plain or bold, without going through the typeface lookup.
juce::Font arialFont (float height, bool bold);
