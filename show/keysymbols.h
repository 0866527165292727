#pragma once
// The strokes the show and library pages' key pictures are drawn with, and the symbols of the file
// keys both have (save, load, delete, import, export, select), drawn in a 36 x 36 space in the
// graphics context's colour.

#include <juce_graphics/juce_graphics.h>

namespace KeySymbols
{
// A stroke with round joins and ends.
void stroke (juce::Graphics& g, const juce::Path& p, float width = 2.2f);
// A straight line from (x1, y1) to (x2, y2).
juce::Path line (float x1, float y1, float x2, float y2);
// An arrow from (x1, y1) to (x2, y2) with an open head.
void arrow (juce::Graphics& g, float x1, float y1, float x2, float y2);

enum class FileKey
{
    save,
    load,
    erase,
    import,
    exportFiles,
    select
};
// drop: how much lower the tray of import and export sits and how much longer the arrows of
// load, import and export reach (0 on the show pages, 1 on the library pages).
void drawFileKey (juce::Graphics& g, FileKey which, float drop);
} // namespace KeySymbols
