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

inline FxEditorTable table (const char* name, std::vector<int> types, int width, int height, std::vector<FxControlRow> rows)
{
    FxEditorTable t { .name = name, .types = std::move (types), .backgroundWidth = width, .backgroundHeight = height };
    t.controls = std::move (rows);
    return t;
}
} // namespace FxRows
