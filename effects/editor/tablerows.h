#pragma once
// Helpers that write the rows of the editor tables: film strips, knobs, toggles, lamps and the
// table itself.

#include "effects/editor/tableeditor.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace FxRows
{
using FxArt::Picture;
using FxArt::Shape;
using FxRow::Kind;

// A knob strip of `frames` frames of w x h, side by side.
constexpr Picture strip (int w, int h, int frames, int tone) { return { Shape::knob, w * frames, h, frames, tone }; }

inline FxControlRow knob (int leaf, int x, int y, Picture picture, unsigned flags = FxRow::none)
{
    return { Kind::knob, leaf, x, y, picture, {}, flags };
}

// count knobs on leaves first, first + 1, ... at x0 + step * i.
inline void knobRow (std::vector<FxControlRow>& rows, int first, int count, int x0, int step, int y, Picture picture)
{
    for (int i = 0; i < count; ++i)
        rows.push_back (knob (first + i, x0 + step * i, y, picture));
}

// Knobs on leaves first, first + 1, ... at the given x.
inline void knobsAt (std::vector<FxControlRow>& rows, int first, std::initializer_list<int> xs, int y, Picture picture)
{
    for (int x : xs)
        rows.push_back (knob (first++, x, y, picture));
}

// A toggle on a leaf, from two faces or from one two-frame strip (down.width 0).
inline FxControlRow toggle (int leaf, int x, int y, Picture normal, Picture down = {}, unsigned flags = FxRow::none)
{
    return { Kind::toggle, leaf, x, y, normal, down, flags };
}

inline Picture lamp (int size, int tone) { return { Shape::lamp, size, size, 1, tone }; }

// A plain switch face of w x h, dark or lit.
constexpr Picture face (int w, int h, bool lit) { return { Shape::button, w, h, 1, lit ? 1 : 0 }; }

// A switch of w x h on a leaf: dark, lit while the leaf is 1 or more.
inline FxControlRow onOff (int leaf, int x, int y, int w, int h, unsigned flags = FxRow::none)
{
    return toggle (leaf, x, y, face (w, h, false), face (w, h, true), flags);
}

// A caption of the background, w wide, with no control.
inline FxControlRow caption (int x, int y, int w, const char* text)
{
    FxControlRow row { Kind::text, -1, x, y };
    row.width = w;
    row.height = 13;
    row.caption = text;
    return row;
}

// A display of its maker over the area, on a leaf (-1: none), made with the variant.
inline FxControlRow display (int leaf, juce::Rectangle<int> area, FxDisplayMaker make, int variant, unsigned flags = FxRow::none)
{
    FxControlRow row { Kind::display, leaf, area.getX(), area.getY() };
    row.width = area.getWidth();
    row.height = area.getHeight();
    row.make = make;
    row.variant = variant;
    row.flags = flags;
    return row;
}

inline FxEditorTable table (const char* name, std::vector<int> types, int width, int height, std::vector<FxControlRow> rows)
{
    FxEditorTable t { .name = name, .types = std::move (types), .backgroundWidth = width, .backgroundHeight = height };
    t.controls = std::move (rows);
    return t;
}
} // namespace FxRows
