#pragma once
// The show pages' own pictures, drawn by code at their pixel sizes: the 36 x 36 command keys
// (save, load, undo, copy, paste, delete, import, export, select, insert, add), the 26 x 26 keys
// above the cue list's columns, and the two 20 x 20 marks of the scene table (the icon of scene 0's
// safes cells and the tick of a set safe). Each key has a normal and a lit (pressed) look.

#include <juce_graphics/juce_graphics.h>

namespace ShowPictures
{
enum class Key
{
    save,
    load,
    undo,
    copy,
    paste,
    erase,
    import,
    exportFiles,
    select,
    insert,
    add,
    cueIndex,
    cueName,
    cueSkip,
    cueScene,
    cueSnippet,
};

// A key picture at size × size pixels (36 for the command keys, 26 for the column keys).
juce::Image key (Key which, bool lit, int size);
// The 20 x 20 marks.
juce::Image sceneZeroMark();
juce::Image tickMark();
} // namespace ShowPictures
