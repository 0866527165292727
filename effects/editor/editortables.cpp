// The tables of the effect editors: one row per control, in the order of the effect table's
// parameters. Knob strips, switch faces and lamps come from the effects artwork at the sizes the
// panels give; editors of one family share a strip.

#include "effects/editor/editors.h"
#include "effects/editor/tablerows.h"

#include "effects/editor/factory.h"
#include "model/console/fxtable.h"
#include "widgets/look/cachedpicture.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

namespace
{
using namespace FxRows;

// The knob strips. The pitch, plate and chamber editors share one; the reverse and gated reverbs
// another; the two tap delays a third; the others have strips of their own.
constexpr Picture kPlateKnob = strip (54, 47, 65, FxArt::dark);
constexpr Picture kReverbKnob = strip (55, 50, 65, FxArt::dark);
constexpr Picture kTapKnob = strip (37, 37, 65, FxArt::green);
constexpr Picture kWaveKnob = strip (35, 35, 65, FxArt::amber);
constexpr Picture kImagerKnob = strip (38, 34, 65, FxArt::blue);
constexpr Picture kPanKnob = strip (35, 35, 65, FxArt::red);
constexpr Picture kPitchKnob = strip (45, 45, 65, FxArt::blue);
constexpr Picture kChorusKnob = strip (35, 35, 65, FxArt::green);
// From here the pictures are spelled out field by field, and the width is that of the whole strip
// rather than of one frame: 2405 is 65 frames of 37 pixels, 4160 is 65 of 64, and 2944 is 64 of
// 46. A change of the frame count therefore needs a new width too.
constexpr Picture kEnhancerKnob = { Shape::knob, 2405, 37, 65, FxArt::amber };
constexpr Picture kRotaryKnob = { Shape::knob, 4160, 63, 65, FxArt::red };
constexpr Picture kMoodKnob = { Shape::knob, 2730, 43, 65, FxArt::blue };
constexpr Picture kSonKnob = { Shape::knob, 2944, 46, 64, FxArt::amber };
constexpr Picture kSubKnob = { Shape::knob, 2275, 35, 64, FxArt::green };
constexpr Picture kSubRange = { Shape::rangeSwitch, 66, 37, 3 };

//==============================================================================
// Knob editors.

const FxEditorTable kStpitch = []
{
    // Each table is built once, during static initialisation, by a lambda called where it is
    // defined. knobRow takes the first leaf, the count, the first x, the step and y, so leaves 0
    // to 4 stand at x = 106, 167, 228, 289 and 350.
    std::vector<FxControlRow> rows;
    knobRow (rows, 0, 5, 106, 61, 128, kPlateKnob);
    rows.push_back (knob (5, 44, 30, kPlateKnob));
    return table ("Cfxstpitch", { 12 }, 753, 209, rows);
}();

const FxEditorTable kWavdesign = []
{
    std::vector<FxControlRow> rows;
    // The positions are listed because the step is not even: it is 80 pixels within each group of
    // three, but 166 between the third knob (300) and the fourth (466).
    knobsAt (rows, 0, { 140, 220, 300, 466, 546, 626 }, 37, kWaveKnob);
    return table ("Cfxwavdesign", { 29 }, 753, 131, rows);
}();

const FxEditorTable kImager = []
{
    std::vector<FxControlRow> rows;
    knobRow (rows, 0, 7, 103, 87, 50, kImagerKnob);
    return table ("Cfximager", { 39 }, 759, 133, rows);
}();

const FxEditorTable kRevrevers = []
{
    std::vector<FxControlRow> rows;
    knobsAt (rows, 0, { 154, 227, 301, 374, 448 }, 130, kReverbKnob);
    // Leaf 5 stands alone in the upper row, so the lower row is given in two runs and its second
    // run resumes at leaf 6. Keep the leaf numbers when moving a knob: they decide which parameter
    // it edits, whatever its place.
    rows.push_back (knob (5, 81, 30, kReverbKnob));
    knobsAt (rows, 6, { 522, 595, 669 }, 130, kReverbKnob);
    return table ("Cfxrevrevers", { 7 }, 753, 209, rows);
}();

const FxEditorTable kPan = []
{
    std::vector<FxControlRow> rows;
    knobRow (rows, 0, 4, 167, 77, 43, kPanKnob);
    knobRow (rows, 4, 4, 167, 77, 138, kPanKnob);
    // The ninth knob takes the fifth column of the lower row: 167 + 4 × 77 = 475.
    rows.push_back (knob (8, 475, 138, kPanKnob));
    FxEditorTable t = table ("Cfxpan", { 40 }, 754, 209, rows);
    t.hideUnbound = true;
    return t;
}();

const FxEditorTable kRevgated = []
{
    std::vector<FxControlRow> rows;
    knobsAt (rows, 0, { 81, 154, 228, 301, 375 }, 130, kReverbKnob);
    rows.push_back (knob (5, 81, 30, kReverbKnob));
    knobsAt (rows, 6, { 449, 522, 596, 669 }, 130, kReverbKnob);
    // Two more knobs are made but never bound or placed: the type has ten parameters.
    rows.push_back (knob (10, 0, 0, kReverbKnob, FxRow::never));
    rows.push_back (knob (11, 0, 0, kReverbKnob, FxRow::never));
    return table ("Cfxrevgated", { 6 }, 753, 209, rows);
}();

const FxEditorTable kRevplate = []
{
    std::vector<FxControlRow> rows;
    knobRow (rows, 0, 5, 46, 61, 128, kPlateKnob);
    rows.push_back (knob (5, 46, 30, kPlateKnob));
    // The lower row carries on at the same step after leaf 5 has been placed above it: 46 + 5 × 61
    // = 351. Moving one run means moving the other.
    knobRow (rows, 6, 6, 351, 61, 128, kPlateKnob);
    return table ("Cfxrevplate", { 4 }, 753, 209, rows);
}();

const FxEditorTable kDpitch = []
{
    std::vector<FxControlRow> rows;
    knobRow (rows, 0, 5, 157, 99, 24, kPitchKnob);
    // Leaves fall into two sixes, 0 to 5 and 6 to 11. The first five of each form a row, while the
    // sixth goes to the side at y = 81: leaf 5 on the right, leaf 11 on the left.
    rows.push_back (knob (5, 650, 81, kPitchKnob));
    knobRow (rows, 6, 5, 157, 99, 120, kPitchKnob);
    rows.push_back (knob (11, 57, 81, kPitchKnob));
    return table ("Cfxdpitch", { 13 }, 753, 209, rows);
}();

const FxEditorTable kChorus = []
{
    std::vector<FxControlRow> rows;
    knobRow (rows, 0, 6, 167, 77, 43, kChorusKnob);
    knobRow (rows, 6, 6, 167, 77, 137, kChorusKnob);
    // One table serves three effect types, so its twelve knobs are laid out for all of them and
    // the flags below deal with what differs by type.
    FxEditorTable t = table ("Cfxchorus", { 10, 11, 27 }, 754, 209, rows);
    t.hideUnbound = true;
    t.backgroundByType = true;
    return t;
}();

const FxEditorTable kChamber = []
{
    std::vector<FxControlRow> rows;
    knobRow (rows, 0, 5, 44, 68, 128, kPlateKnob);
    rows.push_back (knob (5, 44, 28, kPlateKnob));
    knobRow (rows, 6, 4, 452, 68, 128, kPlateKnob);
    // Leaves 10 and 11 join leaf 5 in the upper row at y = 28; the lower row holds 0 to 4 and 6 to
    // 9.
    rows.push_back (knob (10, 380, 28, kPlateKnob));
    rows.push_back (knob (11, 451, 28, kPlateKnob));
    FxEditorTable t = table ("Cfxchamber", { 14, 15, 16 }, 753, 209, rows);
    t.backgroundByType = true;
    return t;
}();

// The three switches of the tap delays ("X-Feed", "Mono", "Dry"), bound only with two values.
void tapToggles (std::vector<FxControlRow>& rows, std::array<juce::Point<int>, 3> at)
{
    // The two pictures differ only in the last field, which picks the unlit (0) or the lit (1)
    // face. The switches take leaves 12, 13 and 14, right after the twelve knobs of either tap
    // delay.
    const Picture off { Shape::button, 15, 15, 1, 0 };
    const Picture on { Shape::button, 15, 15, 1, 1 };
    for (int j = 0; j < 3; ++j)
        rows.push_back (toggle (12 + j, at[static_cast<size_t> (j)].x, at[static_cast<size_t> (j)].y, off, on, FxRow::needsRange | FxRow::labelRight));
}

const FxEditorTable k3tapdelay = []
{
    std::vector<FxControlRow> rows;
    for (int g = 0; g < 4; ++g)
    {
        // Each group has three leaves and is 151 pixels from the next: one knob above, two below
        // it. For g = 2, b is 433, so leaf 6 stands at x = 471 between leaf 7 at 433 and leaf 8 at
        // 508.
        const int b = 131 + 151 * g;
        rows.push_back (knob (3 * g, b + 38, 49, kTapKnob));
        rows.push_back (knob (3 * g + 1, b, 129, kTapKnob));
        rows.push_back (knob (3 * g + 2, b + 75, 129, kTapKnob));
    }
    tapToggles (rows, { juce::Point<int> { 242, 50 }, { 242, 70 }, { 56, 140 } });
    return table ("Cfx3tapdelay", { 21 }, 753, 209, rows);
}();

const FxEditorTable k4tapdelay = []
{
    std::vector<FxControlRow> rows;
    const int upper[6] = { 0, 2, 5, 6, 8, 10 };
    const int lower[6] = { 1, 3, 4, 7, 9, 11 };
    // The outer loop runs over the leaves so that the rows come out in leaf order although the
    // columns are not. Leaf 4, for example, is found in lower[2] and goes to x = 352, y = 129,
    // under leaf 5. The two arrays together must hold each of 0 to 11 exactly once, or a knob is
    // lost or doubled.
    for (int leaf = 0; leaf < 12; ++leaf)
        for (int c = 0; c < 6; ++c)
        {
            if (upper[c] == leaf)
                rows.push_back (knob (leaf, 152 + 100 * c, 49, kTapKnob));
            if (lower[c] == leaf)
                rows.push_back (knob (leaf, 152 + 100 * c, 129, kTapKnob));
        }
    tapToggles (rows, { juce::Point<int> { 49, 78 }, { 49, 94 }, { 49, 120 } });
    return table ("Cfx4tapdelay", { 22 }, 753, 210, rows);
}();

//==============================================================================
// The paged reverb: six faders a page, of track types 5, 6, 7, 7, 6, 5.

constexpr int kHallFaderX[6] = { 26, 156, 287, 417, 548, 678 };
// The buttons end at the panel's lower edge: 175 + 34 = 209, the height given to the table.
constexpr int kTypeButtonY = 175;
constexpr int kTypeButtonWidth = 85, kTypeButtonHeight = 34;
// The reverbs of the type buttons, left to right; the sixth button is never lit.
constexpr int kTypeButtonTypes[6] = { 0, 5, 3, 2, 1, -1 };
// Runs parallel to kTypeButtonTypes: entry b of both describes the same button, so the two must be
// reordered together.
constexpr int kTypeButtonXs[6] = { 8, 139, 270, 401, 532, 663 };

const FxEditorTable kHallrev = []
{
    std::vector<FxControlRow> rows;
    const int faderTypes[6] = { 5, 6, 7, 7, 6, 5 };
    for (int i = 0; i < 6; ++i)
        rows.push_back ({ Kind::fader, i, kHallFaderX[i], 60, {}, {}, FxRow::none, 0, 0, faderTypes[i] });
    // The type buttons of the background: pictures, not controls.
    for (int b = 0; b < 6; ++b)
    {
        const int type = kTypeButtonTypes[b];
        // These rows have leaf -1, as they show no parameter. They draw the unlit face; paintOver
        // later puts the lit one of the current type on the same spot.
        rows.push_back ({ Kind::label, -1, kTypeButtonXs[b], kTypeButtonY,
                          { Shape::typeButton, kTypeButtonWidth, kTypeButtonHeight, 1, 0, type >= 0 ? fxTypeKeyword (type) : "" } });
    }
    FxEditorTable t = table ("Cfxhallrev", { 0, 1, 2, 3, 5 }, 753, 209, rows);
    // With six controls a page, fader i of page p shows leaf 6p + i. labelStrip names the
    // parameters by the same formula, so both must change together.
    t.perPage = 6;
    return t;
}();

//==============================================================================
// Small mixed editors.

const FxEditorTable kEnhancer = []
{
    std::vector<FxControlRow> rows;
    knobRow (rows, 0, 8, 151, 68, 47, kEnhancerKnob);
    rows.push_back (toggle (8, 99, 55, { Shape::button, 21, 21, 1, 0 }, { Shape::button, 21, 21, 1, 1 }));
    return table ("Cfxenhancer", { 31 }, 753, 131, rows);
}();

const FxEditorTable kRotary = []
{
    std::vector<FxControlRow> rows;
    knobRow (rows, 0, 6, 154, 76, 74, kRotaryKnob);
    // Both speed lamps show "Fast": the slow one red while it is 0, the fast one red while it is 1.
    FxControlRow slow = toggle (7, 176, 165, lamp (16, FxArt::red), lamp (16, FxArt::white));
    FxControlRow fast = toggle (7, 252, 165, lamp (16, FxArt::white), lamp (16, FxArt::red));
    FxControlRow stop = toggle (6, 365, 165, lamp (16, FxArt::white), lamp (16, FxArt::red));
    // The captions are set before the rows are pushed, since push_back stores copies and a later
    // change would not reach the table. Slow and fast both sit on leaf 7, with their lamp colours
    // exchanged.
    slow.caption = "SLOW";
    fast.caption = "FAST";
    stop.caption = "STOP";
    rows.push_back (slow);
    rows.push_back (fast);
    rows.push_back (stop);
    return table ("Cfxrotary", { 28 }, 753, 209, rows);
}();

const FxEditorTable kMood = []
{
    std::vector<FxControlRow> rows;
    // Two rows of six at the same columns: knob k above edits leaf k, the one below it leaf k + 6.
    for (int k = 0; k < 6; ++k)
        rows.push_back (knob (k, 58 + 99 * k, 44, kMoodKnob));
    for (int k = 0; k < 6; ++k)
        rows.push_back (knob (6 + k, 58 + 99 * k, 127, kMoodKnob));
    const Picture left { Shape::slideSwitch, 43, 19, 1, 0 };
    const Picture right { Shape::slideSwitch, 43, 19, 1, 1 };
    rows.push_back (toggle (12, 642, 110, left, right));
    rows.push_back (toggle (13, 642, 164, left, right));
    // Indicator lamps without a leaf of their own.
    const Picture dim = lamp (9, FxArt::dark);
    const Picture lit = lamp (9, FxArt::red);
    rows.push_back ({ Kind::lamp, 12, 688, 114, dim, lit, FxRow::noLabel });
    // This lamp and the one before it flank the switch of leaf 12, which spans x = 642 to 685: one
    // starts at 688, the other ends at 639. The inverted flag makes them show opposite states of
    // the one leaf.
    rows.push_back ({ Kind::lamp, 12, 630, 114, dim, lit, FxRow::noLabel | FxRow::inverted });
    rows.push_back ({ Kind::lamp, 13, 688, 168, dim, lit, FxRow::noLabel });
    return table ("Cfxmood", { 41 }, 753, 209, rows);
}();

const FxEditorTable kSonmax = []
{
    std::vector<FxControlRow> rows;
    const int xs[6] = { 141, 224, 307, 437, 520, 603 };
    // Leaves 0 and 4 are left out here because they are the on switches of the two sides, added by
    // the loop below. The rows are thus not in leaf order; each carries its own leaf number.
    const int leaves[6] = { 1, 2, 3, 5, 6, 7 };
    for (int k = 0; k < 6; ++k)
        rows.push_back (knob (leaves[k], xs[k], 44, kSonKnob));
    for (int side = 0; side < 2; ++side)
    {
        FxControlRow on = toggle (side * 4, side == 0 ? 100 : 396, 32, lamp (13, FxArt::dark), lamp (13, FxArt::red));
        // The row gets a size of its own, 13 by 52, four times as high as its lamp.
        on.width = 13;
        on.height = 52;
        on.caption = side == 0 ? "ON A" : "ON B";
        rows.push_back (on);
    }
    return table ("Cfxsonmax", { 55 }, 762, 133, rows);
}();

const FxEditorTable kSuboct = []
{
    std::vector<FxControlRow> rows;
    const int xs[3] = { 254, 394, 464 };
    for (int side = 0; side < 2; ++side)
    {
        const int y = side == 0 ? 44 : 130;
        // Each side owns five leaves in a row: the switch, the range, then three knobs. For side
        // B, first is 5, so the switch is leaf 5, the range leaf 6 and the knobs leaves 7, 8 and
        // 9.
        const int first = side * 5;
        for (int k = 0; k < 3; ++k)
            rows.push_back (knob (first + 2 + k, xs[k], y, kSubKnob));
        rows.push_back (knob (first + 1, 343, y - 1, kSubRange, FxRow::anyRange));
        rows.push_back (toggle (first, 166, y + 8, { Shape::onSwitch, 18, 36 }));
        rows.push_back ({ Kind::label, -1, 200, y + 6, { Shape::label, 22, 20, 1, 0, side == 0 ? "A" : "B" } });
    }
    return table ("Cfxsuboct", { 57 }, 754, 210, rows);
}();

const FxEditorTable kDimc = []
{
    std::vector<FxControlRow> rows;
    rows.push_back (toggle (0, 638, 48, { Shape::onSwitch, 74, 62, 1, 0 }));
    rows.push_back (toggle (1, 97, 28, { Shape::onSwitch, 60, 23, 1, 0 }));
    rows.push_back (toggle (2, 97, 83, { Shape::onSwitch, 60, 23, 1, 0 }));
    // Leaves 3 to 6 are the four mode switches. Cfxdimc loops over the same numbers to switch them
    // off and to test them, so renumbering here must be carried over there.
    for (int k = 0; k < 4; ++k)
        rows.push_back (toggle (3 + k, 193 + 32 * k, 28, { Shape::onSwitch, 60, 23, 1, 1 }, {}, FxRow::group));
    // The OFF button's label; the button itself belongs to the editor.
    rows.push_back ({ Kind::label, -1, 161, 53, { Shape::label, 30, 14, 1, 0, "OFF" } });
    return table ("Cfxdimc", { 58 }, 759, 132, rows);
}();

} // namespace

// The constructors only hand over their tables. As those are filled during static initialisation,
// no editor may be created by a static object of another file.
Cfxhallrev::Cfxhallrev() : FxTableEditor (kHallrev) {}
Cfxrevplate::Cfxrevplate() : FxTableEditor (kRevplate) {}
Cfxrevgated::Cfxrevgated() : FxTableEditor (kRevgated) {}
Cfxrevrevers::Cfxrevrevers() : FxTableEditor (kRevrevers) {}
Cfxchorus::Cfxchorus() : FxTableEditor (kChorus) {}
Cfxstpitch::Cfxstpitch() : FxTableEditor (kStpitch) {}
Cfxdpitch::Cfxdpitch() : FxTableEditor (kDpitch) {}
Cfxchamber::Cfxchamber() : FxTableEditor (kChamber) {}
Cfx3tapdelay::Cfx3tapdelay() : FxTableEditor (k3tapdelay) {}
Cfx4tapdelay::Cfx4tapdelay() : FxTableEditor (k4tapdelay) {}
Cfxrotary::Cfxrotary() : FxTableEditor (kRotary) {}
Cfxwavdesign::Cfxwavdesign() : FxTableEditor (kWavdesign) {}
Cfxenhancer::Cfxenhancer() : FxTableEditor (kEnhancer) {}
Cfximager::Cfximager() : FxTableEditor (kImager) {}
Cfxpan::Cfxpan() : FxTableEditor (kPan) {}
Cfxmood::Cfxmood() : FxTableEditor (kMood) {}
Cfxsonmax::Cfxsonmax() : FxTableEditor (kSonmax) {}
Cfxsuboct::Cfxsuboct() : FxTableEditor (kSuboct) {}

//==============================================================================
// The paged reverb's labels and type buttons.

juce::Image Cfxhallrev::labelStrip (int fxType)
{
    const int pages = fxPageCount (fxType);
    // The drawing depends on nothing but the type, so constant plus type is enough to tell the
    // strips apart. A type with three pages gets a strip 39 pixels high.
    return cachedPicture (0x5a37344648524c00LL + fxType, 735, 13 * pages, [=] (juce::Graphics& g) {
        g.setFont (arialFont (11.0f, true));
        g.setColour (juce::Colour (WidgetColours::text));
        for (int page = 0; page < pages; ++page)
            for (int i = 0; i < 6; ++i)
            {
                // The faders' x is in panel coordinates, while the strip is drawn at x = 9, hence
                // the 9 taken off. For fader 0 the centre is 26 + 23 - 9 = 40, which is 49 on the
                // panel. Text boxes 120 wide fit the fader step of 130 or 131 without overlapping.
                const int centre = kHallFaderX[i] + 47 / 2 - 9;
                g.drawText (fxParamName (fxType, page * 6 + i), centre - 60, page * 13, 120, 13, juce::Justification::centred, false);
            }
    });
}

int Cfxhallrev::typeButtonX (int fxType)
{
    for (int b = 0; b < 6; ++b)
        if (kTypeButtonTypes[b] == fxType)
            return kTypeButtonXs[b];
    // A negative x tells paintOver that the type has no button, as for type 4.
    return -1;
}

juce::Image Cfxhallrev::litTypeButton (int fxType)
{
    // Same shape, size and keyword as the button in the table, with only the face changed, so it
    // covers the unlit one exactly.
    return FxArt::get ({ Shape::typeButton, kTypeButtonWidth, kTypeButtonHeight, 1, 1, fxTypeKeyword (fxType) });
}

void Cfxhallrev::paintOver (juce::Graphics& g)
{
    const int type = getType();
    const int x = typeButtonX (type);
    if (x < 0)
        return;
    // Only the current page's row is copied out of the strip: page 2 reads from y = 26. The page
    // must be below fxPageCount for the type, which attachEffectEditor sees to by falling back to
    // 0.
    g.drawImage (labelStrip (type), 9, 28, 735, 13, 0, getPage() * 13, 735, 13);
    g.drawImageAt (litTypeButton (type), x, kTypeButtonY);
}

//==============================================================================
Cfxdimc::Cfxdimc() : FxTableEditor (kDimc), offButton (FxArt::get ({ Shape::onSwitch, 60, 23, 1, 2 }))
{
    addAndMakeVisible (offButton);
    // The slot is read at the time of the click, so the button follows the editor when it is
    // attached elsewhere. Leaves already at 0 are not written again.
    offButton.onClick = [this]
    {
        // Every switch off; the records of the changes light the button.
        for (int k = 3; k <= 6; ++k)
            if (Cfxpar* leaf = fxParamLeaf (slot, k); leaf != nullptr && leaf->getValue() != 0)
                leaf->setValue (0);
        // Called directly as well, because with all four already off no leaf changes and no record
        // would arrive to set the button's state.
        controlsRefreshed();
    };
}

void Cfxdimc::controlsRefreshed()
{
    // A missing leaf counts as off, so an editor not yet attached (slot -1) shows the button lit.
    bool allOff = true;
    for (int k = 3; k <= 6; ++k)
        if (const Cfxpar* leaf = fxParamLeaf (slot, k); leaf != nullptr && leaf->getValue() != 0)
            allOff = false;
    // Without dontSendNotification the change of state would count as a click and run onClick,
    // which writes the leaves and calls this method again.
    offButton.setToggleState (allOff, juce::dontSendNotification);
}

void Cfxdimc::resized()
{
    // The base class lays out the table's rows; the button is no row, so it is placed here by
    // hand.
    FxTableEditor::resized();
    // One step of 32 to the left of the first mode switch: 193 - 32 = 161.
    offButton.setBounds (161, 28, offButton.getFrameWidth(), offButton.getFrameHeight());
}
