#pragma once
// The library pages' own pictures, drawn by code at their pixel sizes and kept in the
// framework's image cache: the six 36 x 36 command keys (each with a normal and a pressed look)
// and the section pictures of the Channel page's "Flags" column (each with an on and an off
// look: 40 x 36, the EQ 84 x 36).

#include "show/keysymbols.h"

#include <juce_graphics/juce_graphics.h>

namespace LibraryPictures
{
using Key = KeySymbols::FileKey; // save, load, erase, import, exportFiles, select
inline constexpr int kKeySize = 36;
juce::Image key (Key which, bool pressed);

// The sections of a channel preset, in the order of their section flags (bits 8-13 present,
// bits 0-5 switched on).
enum class Section
{
    headamp,
    delay,
    preamp,
    gate,
    eq,
    dynamics
};
inline constexpr int kSectionCount = 6;
juce::Image section (Section which, bool on);
} // namespace LibraryPictures
