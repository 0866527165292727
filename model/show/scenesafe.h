#pragma once
// The scene-safe filter: for every line of a scene being recalled, whether the scene safes of
// the console's show protect it.

// text: a NUL-terminated line of the tree text format without its leading "/". True when the
// line is protected and must be left out of the recall. A mix line of a strip whose mute or
// fader is protected alone passes with the protected values rewritten in place to "\" runs,
// which the value parser takes without changing the leaf; the caller applies the rewritten
// line. The masks are read from the console's show: the "safes" of its scene 000 and the ten
// masks of its header. Without a console tree nothing is protected.
bool isSceneSafe (char* text);
