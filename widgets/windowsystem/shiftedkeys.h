#pragma once
// Keys typed with Shift. On this platform a key pressed with Shift arrives as the character it
// types (Shift+0 as ")" on many layouts, Shift+= as "+"), where the editor's default keys name the
// key itself with Shift (Shift+0, Shift+Plus), as other platforms report it. The command keys
// first look the press up as it came and then, if no key map entry took it, as the character the
// same key types without Shift in the keyboard layout in use.

#include <juce_gui_basics/juce_gui_basics.h>

// The character that the key typing c with Shift types without it, in the current keyboard layout;
// 0 when c is not typed with Shift (or the layout cannot be read).
juce::juce_wchar unshiftedCharacter (juce::juce_wchar c);

// The press with the key's character without Shift, the modifiers kept; the same press when it
// has none other.
juce::KeyPress withUnshiftedKey (const juce::KeyPress& key);
