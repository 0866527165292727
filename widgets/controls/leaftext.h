#pragma once
// Value texts of bound controls: the leaf's printed value and the unit suffixes.

#include "model/tree/cnode.h"

#include <juce_core/juce_core.h>

// Suffix of each unit code (Unit::None .. Unit::Kilohertz).
inline constexpr int kNumUnitSuffixes = 9;
extern const char* const kUnitSuffixes[kNumUnitSuffixes];

// The suffix of a unit code; an empty text for a code outside the table.
const char* unitSuffix (int unitFlags);

// The leaf's own text of its current value.
juce::String printedValue (const Cparam& leaf);

// The text the leaf would print at the given step (clamped to its range), without writing it.
juce::String printedStep (const Cparam& leaf, int step);

// Slider range of a leaf: its minimum to maximum step. A leaf with a single value gets one step
// more at the top, so that the slider never has an empty range.
juce::Range<int> sliderRangeOf (const Cparam& leaf);
