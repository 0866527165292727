#pragma once
// The laws and texts of the surface's displays: encoder ring values, the 7-bit display text, the
// unit suffixes of effects values, the shortening of long texts, and the labels of the
// 12-character assignment display. Pure functions of their arguments.

#include <string>

namespace surfacetext
{
// Ring value 1-11 of a leaf at step offset v of n steps: v × 11 / n + 1. A centred leaf shows
// 5 below its middle step (n / 2), 6 exactly at it and 7 above it where the plain law gives 6.
int ringValue (int v, int n, bool centred);

// The text as the surface can show it: exactly width characters, cut or padded with blanks,
// every character outside 7-bit ASCII (a whole UTF-8 sequence) shown as one '?'.
std::string displayText (const std::string& text, int width);

// The suffix that follows an effects value of the given unit code (" ms", " dB", ...).
const char* unitSuffix (int unitCode);

// A text longer than six characters loses its first blank after the first character.
std::string dropFirstBlank (std::string text);
// A text longer than six characters loses every ':', '.' and blank after its first character.
std::string dropSeparators (std::string text);

// The 4-character label of the selected strip on the assignment display ("Ch 1", "Au 1", "F 1L",
// "Bu16", "Mt 6", "LR  ", "M/C "); blanks outside 0-71.
std::string selectedStripLabel (int strip);

// Where the selected strip's signal comes from, for the assignment display: empty for none (no
// source, or the strip's own local input). selected: the selected strip 0-71; source: its
// "config/source" (0 none, 1-32 inputs, 33-38 aux inputs, 39-40 USB, 41-48 effects returns,
// 49-64 buses; ignored for strips 40 and above); inputBlock: the routing of the input block the
// source lies in (0-19 for inputs 1-32; for aux inputs 1-4 the aux block's choice 0-12).
std::string sourceLabel (int selected, int source, int inputBlock);
} // namespace surfacetext
