// The editors of the three vintage-style compressors. Each shows a VU needle of its gain
// reduction, fed by meter set 14 (value slot x 10 + page); the ultimo compressor shows its ratio
// as four radio buttons with an All button, and its On switch twice: as On and as Off.

#include "effects/editor/editors.h"
#include "effects/editor/tablerows.h"

namespace
{
using namespace FxRows;

constexpr Picture kFairBigKnob = { Shape::knob, 5824, 91, 64, FxArt::dark };
constexpr Picture kFairTime = { Shape::rangeSwitch, 534, 79, 6 };
constexpr Picture kFairTrim = { Shape::knob, 1152, 18, 64, FxArt::amber };
constexpr Picture kFairOutKnob = { Shape::knob, 3136, 48, 64, FxArt::dark };
constexpr Picture kLeisureKnob = { Shape::knob, 3200, 50, 64, FxArt::dark };
constexpr Picture kUltimoBigKnob = { Shape::knob, 6016, 96, 64, FxArt::blue };
constexpr Picture kUltimoKnob = { Shape::knob, 3392, 54, 64, FxArt::blue };
constexpr Picture kFairNeedle = { Shape::vuMeter, 2244, 44, 22 };
constexpr Picture kUltimoNeedle = { Shape::vuMeter, 3264, 44, 32 };

// The gain-reduction scale of the needles: value n = 1 + trunc(K x v).
constexpr float kFairNeedleScale = 34.1333f;
constexpr float kUltimoNeedleScale = 32.5f;

FxControlRow pageButton (int x, int y, int w, int h, const char* normal, const char* down, int type)
{
    FxControlRow row = toggle (FxLeaf::layer, x, y, { Shape::typeButton, w, h, 1, 0, normal }, { Shape::typeButton, w, h, 1, 1, down });
    row.types = FxRow::onlyFor ({ type });
    return row;
}

FxControlRow needle (int leaf, int x, int y, Picture picture) { return knob (leaf, x, y, picture, FxRow::needle | FxRow::noLabel); }

FxControlRow plate (int x, int y, int w, int h, const char* text, int type)
{
    FxControlRow row { Kind::label, -1, x, y, { Shape::label, w, h, 1, 0, text } };
    row.types = FxRow::onlyFor ({ type });
    return row;
}

// Fair: the first knob is leaf 1 of the page; "FAC1M" has one On for both its pages (mid and
// side, six knobs each), the others an On per half.
const FxEditorTable kFaircomp = []
{
    std::vector<FxControlRow> rows;
    rows.push_back (knob (1, 307, 52, kFairBigKnob));
    rows.push_back (knob (2, 435, 52, kFairBigKnob));
    rows.push_back (knob (3, 545, 48, kFairTime));
    rows.push_back (knob (4, 408, 160, kFairTrim));
    rows.push_back (knob (5, 651, 56, kFairOutKnob));
    rows.push_back (knob (6, 537, 160, kFairTrim));
    rows.push_back (needle (FxLeaf::faircompVu, 145, 61, kFairNeedle));
    FxControlRow on = onOff (0, 62, 80, 25, 42);
    on.types = FxRow::onlyFor ({ 48, 50 });
    rows.push_back (on);
    FxControlRow msOn = onOff (0, 62, 80, 25, 42, FxRow::fixed);
    msOn.types = FxRow::onlyFor ({ 49 });
    rows.push_back (msOn);
    rows.push_back (pageButton (18, 8, 28, 29, "A/B", "A/B", 50));
    rows.push_back (pageButton (25, 10, 77, 20, "MIDDLE", "SIDES", 49));
    rows.push_back (plate (22, 164, 80, 41, "STEREO", 48));
    rows.push_back (plate (22, 173, 76, 20, "M/S", 49));
    rows.push_back (plate (22, 173, 76, 20, "DUAL", 50));
    FxEditorTable t = table ("Cfxfaircomp", { 48, 49, 50 }, 754, 212, rows);
    t.perPage = 7;
    t.perPageOf = { { 49, 6 } };
    t.needleScale = kFairNeedleScale;
    return t;
}();

const FxEditorTable kLeiscomp = []
{
    std::vector<FxControlRow> rows;
    rows.push_back (onOff (0, 99, 128, 22, 37));
    rows.push_back (knob (1, 192, 103, kLeisureKnob));
    rows.push_back (knob (2, 520, 103, kLeisureKnob));
    rows.push_back (onOff (3, 642, 128, 22, 37));
    rows.push_back (knob (4, 594, 36, kLeisureKnob));
    rows.push_back (needle (FxLeaf::faircompVu, 334, 72, kFairNeedle));
    FxControlRow ab = onOff (FxLeaf::layer, 74, 68, 23, 20, FxRow::labelRight);
    ab.caption = "A/B";
    ab.types = FxRow::onlyFor ({ 52 });
    rows.push_back (ab);
    rows.push_back (plate (74, 10, 56, 23, "LEC", 51));
    FxEditorTable t = table ("Cfxleiscomp", { 51, 52 }, 762, 213, rows);
    t.perPage = 5;
    t.needleScale = kFairNeedleScale;
    return t;
}();

// Ultimo: the ratio (leaf 5 of the half) is not a control of its own; buttons 0-3 show it (4
// lights all four), All is button 4 and Off button 5, the opposite of On.
const FxEditorTable kUlticomp = []
{
    std::vector<FxControlRow> rows;
    rows.push_back (knob (1, 89, 59, kUltimoBigKnob));
    rows.push_back (knob (2, 250, 59, kUltimoBigKnob));
    rows.push_back (knob (3, 402, 36, kUltimoKnob));
    rows.push_back (knob (4, 402, 123, kUltimoKnob));
    const char* const ratios[4] = { "4", "8", "12", "20" };
    for (int i = 0; i < 4; ++i)
    {
        rows.push_back (onOff (FxLeaf::button + i, 504, 143 - 33 * i, 14, 33));
        rows.push_back (caption (470, 143 - 33 * i + 10, 30, ratios[i]));
    }
    rows.push_back (needle (FxLeaf::ulticompVu, 549, 76, kUltimoNeedle));
    FxControlRow all = onOff (FxLeaf::button + 4, 682, 75, 14, 33, FxRow::labelRight);
    all.caption = "ALL";
    rows.push_back (all);
    FxControlRow on = onOff (0, 682, 108, 14, 33, FxRow::labelRight);
    on.caption = "ON";
    rows.push_back (on);
    FxControlRow off = onOff (FxLeaf::button + 5, 682, 141, 14, 33, FxRow::labelRight);
    off.caption = "OFF";
    rows.push_back (off);
    rows.push_back (pageButton (0, 0, 89, 29, "A/B", "A/B", 54));
    rows.push_back (plate (0, 0, 89, 29, "ULC", 53));
    // A lamp that is always on, beside the meter's label.
    rows.push_back ({ Kind::label, -1, 682, 42, face (14, 33, true) });
    rows.push_back (caption (700, 52, 50, "GR"));
    rows.push_back (caption (466, 20, 60, "RATIO"));
    FxEditorTable t = table ("Cfxulticomp", { 53, 54 }, 761, 212, rows);
    t.perPage = 6;
    t.needleScale = kUltimoNeedleScale;
    using Rule = FxButtonGroup::Rule;
    t.groups = {
        { Rule::radio, 5, 0, 4, 4 },
        { Rule::mirror, 5, 4, 1, -1, 4, 3 },
        { Rule::mirror, 0, 5, 1, -1, 0, 1 },
    };
    return t;
}();
} // namespace

Cfxfaircomp::Cfxfaircomp() : FxTableEditor (kFaircomp) {}
Cfxleiscomp::Cfxleiscomp() : FxTableEditor (kLeiscomp) {}
Cfxulticomp::Cfxulticomp() : FxTableEditor (kUlticomp) {}
