#pragma once
// The 77 sources an output can take ("src" 0-76: off, main L, R, M/C, mix buses 1-16, matrices
// 1-6, the direct outputs of channels 1-32, aux inputs 1-8 and effects returns 1L-4R, monitor L,
// R and talkback) and their names as the routing pages show them.

#include <juce_core/juce_core.h>

inline constexpr int kOutputSources = 77;

// The full names of the sources in source order ("OFF", "Main L" ... "Talkback").
extern const char* const kOutputSourceNames[kOutputSources];

// The names of the nine tap positions as the loudspeaker table shows them ("IN/LC" ...
// "Post Fader").
extern const char* const kTapPositionShortNames[9];

// The strip (0-71) whose name a source carries: 70 for main L and R, 71 for M/C, the bus and
// matrix strips for 4-25, the channel, aux input and effects return strips for 26-73; -1 for off,
// the monitor and talkback, and any other value.
int sourceStrip (int source);

// A source as a row label names it: offName for 0, "Monitor L", "Monitor R" or "Talkback" for
// 74-76, otherwise the name of the source strip in the console tree, as it stands (also empty).
juce::String sourceLabel (int source, const char* offName);
