// The delay editors with readouts: the delay with chorus or flanger (a readout over each knob),
// the modulation delay (knobs through a map, radio buttons for its three choices, three
// readouts) and the stereo delay (its mode shown as a diagram the user clicks through).

#include "effects/editor/editors.h"
#include "effects/editor/readouts/sevenseg.h"
#include "effects/editor/tablerows.h"

namespace
{
using namespace FxRows;

constexpr Picture kDualFxKnob = { Shape::knob, 3185, 43, 65, FxArt::green };
constexpr Picture kModDelayKnob = { Shape::knob, 3575, 50, 65, FxArt::blue };
constexpr Picture kStDelayKnob = { Shape::knob, 2730, 41, 65, FxArt::green };
constexpr Picture kDelayModes = { Shape::delayMode, 441, 110, 3 };
constexpr Picture kReverbTypeLabel = { Shape::textStrip, 79, 48, 3, FxArt::textStripStacked | FxArt::textStripPlain, "AMB|CLUB|HALL" };

FxControlRow readout (FxDisplayMaker make, int kind, int leaf, int x, int y, unsigned flags = FxRow::none)
{
    return display (leaf, { x, y, 48, 18 }, make, kind, flags);
}

std::unique_ptr<FxDisplay> green (int kind) { return std::make_unique<Cgreen7seg> (kind); }
std::unique_ptr<FxDisplay> moddel (int kind) { return std::make_unique<Cmoddel7seg> (kind); }

// Knob i and readout i show leaf i; the background names each readout's parameter above it.
const FxEditorTable kDualfx = []
{
    static constexpr int kinds[11] = { 2, 0, 1, 3, 3, 4, 2, 3, 2, 3, 4 };
    std::vector<FxControlRow> rows;
    for (int i = 0; i < 12; ++i)
        rows.push_back (knob (i, 37 + static_cast<int> (57.273 * i), 120, kDualFxKnob, i < 11 ? FxRow::noLabel : FxRow::none));
    for (int i = 0; i < 11; ++i)
        rows.push_back (readout (green, kinds[i], i, 35 + static_cast<int> (57.273 * i), 70, FxRow::labelAbove));
    return table ("Cfxdualfx", { 17, 18 }, 753, 209, rows);
}();

// A button of a radio row or a switch: a 29 x 30 face with its text, lit when pressed.
FxControlRow textButton (int button, int x, int y, const char* text)
{
    return toggle (FxLeaf::button + button, x, y, { Shape::typeButton, 29, 30, 1, 0, text }, { Shape::typeButton, 29, 30, 1, 1, text },
                   FxRow::noLabel);
}

} // namespace

// The parameters of the modulation delay's knobs; Factor (1), Serial (7) and the reverb type (8)
// are buttons.
const std::array<int, 10> kModDelayParamMap = { 0, 2, 3, 4, 5, 6, 9, 10, 11, 12 };

namespace
{
const FxEditorTable kModdelay = []
{
    std::vector<FxControlRow> rows;
    const int xs[10] = { 48, 121, 195, 268, 384, 457, 573, 646, 86, 610 };
    for (int i = 0; i < 10; ++i)
        rows.push_back (knob (kModDelayParamMap[static_cast<size_t> (i)], xs[i], i < 8 ? 130 : 30, kModDelayKnob));
    const char* const texts[8] = { "1", "1/2", "2/3", "3/2", "SER", "AMB", "CLUB", "HALL" };
    for (int k = 0; k < 8; ++k)
        rows.push_back (textButton (k, 170 + 32 * (k % 4), k < 4 ? 25 : 57, texts[k]));
    rows.push_back (readout (moddel, 2, 0, 342, 62));
    rows.push_back (readout (moddel, 2, 6, 422, 62));
    rows.push_back (readout (moddel, 1, 9, 496, 62));
    rows.push_back ({ Kind::picture, 8, 493, 43, kReverbTypeLabel });
    rows.push_back (caption (130, 31, 38, "FACTOR"));
    rows.push_back (caption (130, 66, 38, "REVERB"));
    FxEditorTable t = table ("Cfxmoddelay", { 19 }, 753, 209, rows);
    using Rule = FxButtonGroup::Rule;
    t.groups = {
        { Rule::radio, 1, 0, 4 },
        { Rule::mirror, 7, 4, 1, -1, 1, 0 },
        { Rule::radio, 8, 5, 3 },
    };
    // The buttons start from the parameters' own records, sent to the console again as well.
    t.repostGroupLeaves = true;
    return t;
}();

// Knob 2 is made but never bound or placed: the mode is the diagram, which a click steps through
// its three modes.
const FxEditorTable kStdelay = []
{
    std::vector<FxControlRow> rows;
    const std::array<juce::Point<int>, 12> at = { {
        { 111, 55 }, { 185, 55 }, { 0, 0 }, { 453, 55 }, { 547, 55 }, { 641, 55 },
        { 111, 123 }, { 185, 123 }, { 435, 123 }, { 509, 123 }, { 583, 123 }, { 657, 123 },
    } };
    for (int i = 0; i < 12; ++i)
        rows.push_back (knob (i, at[static_cast<size_t> (i)].x, at[static_cast<size_t> (i)].y, kStDelayKnob, i == 2 ? FxRow::never : FxRow::none));
    FxControlRow area { Kind::clickArea, 2, 254, 57 };
    area.width = 150;
    area.height = 110;
    area.flags = FxRow::cycle;
    rows.push_back (area);
    rows.push_back ({ Kind::picture, 2, 254, 57, kDelayModes });
    return table ("Cfxstdelay", { 20 }, 753, 209, rows);
}();
} // namespace

Cfxdualfx::Cfxdualfx() : FxTableEditor (kDualfx) {}
Cfxmoddelay::Cfxmoddelay() : FxTableEditor (kModdelay) {}
Cfxstdelay::Cfxstdelay() : FxTableEditor (kStdelay) {}
