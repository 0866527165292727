// The vintage room (twelve red readouts the user drags, four level meters) and the vintage reverb
// (four faders that serve one parameter a page, eight LED columns that always show all eight
// parameters, the input LEDs and the Vintage and Output switches).

#include "effects/editor/editors.h"
#include "effects/editor/readouts/sevenseg.h"
#include "effects/editor/readouts/vintageleds.h"
#include "effects/editor/tablerows.h"

namespace
{
using namespace FxRows;

std::unique_ptr<FxDisplay> valueReadout (int kind) { return std::make_unique<Cval7seg> (kind); }
std::unique_ptr<FxDisplay> roomMeter (int meter) { return std::make_unique<Cvntroommtr> (meter); }
std::unique_ptr<FxDisplay> ledColumn (int column) { return std::make_unique<VintageLedColumn> (column); }
std::unique_ptr<FxDisplay> inputLed (int which) { return std::make_unique<VintageInputLed> (which); }

// Readout k shows leaf k (counted from 0: "RevDelay" is 0), in three columns; "Freeze" has no
// control here.
const FxEditorTable kVntroom = []
{
    std::vector<FxControlRow> rows;
    // Position i on the panel shows leaf order[i], because the layout departs from leaf order: i =
    // 4 opens the second column with leaf 6, and i = 10 stands third in the last column with leaf
    // 4.
    const int order[12] = { 0, 1, 2, 3, 6, 7, 10, 11, 8, 9, 4, 5 };
    for (int i = 0; i < 12; ++i)
    {
        const int kind = order[i];
        const int x = i < 4 ? 181 : i < 8 ? 463 : 605;
        // The leaf number doubles as the Cval7seg kind, so an edit to the order moves both
        // together. The four places in a column fall at y 20, 67, 114 and 161.
        rows.push_back (display (kind, { x, 20 + 47 * (i % 4), 120, 22 }, valueReadout, kind));
    }
    // Leaf -1 gives the meters no parameter: they live on meter records, and j picks the word each
    // one reads.
    const int meterX[4] = { 53, 72, 104, 123 };
    for (int j = 0; j < 4; ++j)
        rows.push_back (display (-1, { meterX[j], 44, 15, 140 }, roomMeter, j, FxRow::noLabel));
    rows.push_back (caption (44, 188, 56, "IN"));
    rows.push_back (caption (95, 188, 56, "OUT"));
    rows.push_back (caption (44, 24, 120, "LEVEL"));
    return table ("Cfxvntroom", { 8 }, 753, 209, rows);
}();
} // namespace

// Indexed by 4 x page + fader: page 0 serves leaves 1, 8, 9 and 2, page 1 serves 0, 6, 7 and 5.
// Fader 2 of page 1 reads entry 6, which is leaf 7. Leaves 3 and 4 are absent because the switches
// serve them.
const std::array<int, 8> kVintageReverbParamMap = { 1, 8, 9, 2, 0, 6, 7, 5 };

namespace
{
constexpr Picture kSwitchOff = { Shape::button, 28, 12, 1, 0 };
constexpr Picture kSwitchOn = { Shape::button, 28, 12, 1, 1 };

// The fixed flag keeps the leaf number out of the page arithmetic; without it leaf 3 on page 0
// would go through the map and become leaf 2.
FxControlRow fixedSwitch (int leaf, int x, int y, Picture normal, Picture down, const char* text)
{
    FxControlRow row = toggle (leaf, x, y, normal, down, FxRow::fixed | FxRow::labelRight);
    row.caption = text;
    return row;
}

// Fader i shows leaf kVintageReverbParamMap[4 x page + i]; column c always shows its own leaf.
const FxEditorTable kVntrev = []
{
    std::vector<FxControlRow> rows;
    const juce::Point<int> faders[4] = { { 159, 10 }, { 289, 36 }, { 438, 36 }, { 587, 36 } };
    for (int i = 0; i < 4; ++i)
    {
        FxControlRow fader { Kind::fader, i, faders[i].x, faders[i].y };
        fader.faderType = 8;
        rows.push_back (fader);
    }
    struct Column
    {
        int leaf;
        juce::Rectangle<int> area;
        const char* caption;
    };
    // The place in this list is the column number that vintageLedIndex() receives, and its marks
    // follow the same order, so moving an entry means moving its marks too.
    const Column columns[8] = {
        { 1, { 143, 10, 9, 190 }, "DECAY" },  { 0, { 204, 28, 9, 154 }, "PRE DLY" }, { 8, { 274, 69, 9, 118 }, "LO MULT" },
        { 6, { 334, 69, 9, 118 }, "LO CUT" }, { 9, { 424, 69, 9, 118 }, "HI MULT" }, { 7, { 484, 69, 9, 118 }, "HI CUT" },
        { 2, { 574, 69, 9, 118 }, "MOD" },    { 5, { 634, 69, 9, 118 }, "LEVEL" },
    };
    for (int c = 0; c < 8; ++c)
    {
        FxControlRow row = display (columns[c].leaf, columns[c].area, ledColumn, c, FxRow::fixed | FxRow::labelAbove);
        row.caption = columns[c].caption;
        // A label above column 0 would start at y 10 - 15 = -5, off the panel, so the first two
        // columns get separate captions beside them.
        if (c < 2)
            row.flags = FxRow::fixed | FxRow::noLabel;
        rows.push_back (row);
    }
    for (int k = 0; k < 3; ++k)
        rows.push_back (display (-1, { 37, 60 + 12 * k, 11, 11 }, inputLed, k, FxRow::noLabel));
    rows.push_back (fixedSwitch (3, 37, 37, kSwitchOff, kSwitchOn, "VINTAGE"));
    // REAR and FRONT share leaf 4 with their pictures swapped, so while one shows the on picture
    // the other shows the off one.
    rows.push_back (fixedSwitch (4, 37, 119, kSwitchOff, kSwitchOn, "REAR"));
    rows.push_back (fixedSwitch (4, 37, 107, kSwitchOn, kSwitchOff, "FRONT"));
    rows.push_back (caption (50, 59, 30, "0"));
    rows.push_back (caption (50, 71, 30, "-6"));
    rows.push_back (caption (50, 83, 30, "-12"));
    rows.push_back (caption (95, 14, 44, "DECAY"));
    rows.push_back (caption (214, 14, 60, "PRE DLY"));
    FxEditorTable t = table ("Cfxvntrev", { 9 }, 753, 209, rows);
    t.perPage = 4;
    t.leafMap = { kVintageReverbParamMap.begin(), kVintageReverbParamMap.end() };
    return t;
}();
} // namespace

Cfxvntroom::Cfxvntroom() : FxTableEditor (kVntroom) {}
Cfxvntrev::Cfxvntrev() : FxTableEditor (kVntrev) {}
