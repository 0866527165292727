// The editors of the effects that come as a stereo and a dual type (exciter, guitar amp, tube
// stage, the two vintage equalisers) and of the dual enhancer. A dual type shows one half at a
// time: page 0 is side A, page 1 side B, and the A/B control switches the slot's page.

#include "effects/editor/editors.h"
#include "effects/editor/tablerows.h"

namespace
{
using namespace FxRows;

// The first number is the width of the whole strip and the third its frame count: 3770 / 65 makes
// each exciter knob 58 wide, at a height of 57. A new width has to stay a multiple of the frame
// count.
constexpr Picture kExciterKnob = { Shape::knob, 3770, 57, 65, FxArt::amber };
constexpr Picture kEnhancerKnob = { Shape::knob, 2405, 37, 65, FxArt::amber };
constexpr Picture kAmpKnob = { Shape::knob, 3510, 47, 65, FxArt::red };
constexpr Picture kTubeKnob = { Shape::knob, 3510, 48, 65, FxArt::amber };
constexpr Picture kQtecKnob = { Shape::knob, 3200, 51, 64, FxArt::dark };
constexpr Picture kQtecStepKnob = { Shape::knob, 2856, 56, 51, FxArt::blue };
constexpr Picture kQtecRange = { Shape::rangeSwitch, 156, 55, 3 };
constexpr Picture kQtecOn = { Shape::onSwitch, 56, 41, 2 };
constexpr Picture kQtecTransf = { Shape::onSwitch, 102, 58, 2 };
// One text per frame, split at the bars: frame 0 is A, 1 is B and 2 is Stereo, each 64 x 32.
constexpr Picture kQtecPageLabel = { Shape::textStrip, 192, 32, 3, 0, "A|B|Stereo" };


// The A/B button of a dual type: lit while side B is shown.
FxControlRow abButton (int x, int y, int w, int h, unsigned long long types)
{
    // From a width of 28 the caption is part of the button picture. Narrower buttons, such as the
    // 19-pixel one of kRackamp, are plain faces with the caption set to their right.
    FxControlRow row = w >= 28 ? toggle (FxLeaf::layer, x, y, { Shape::typeButton, w, h, 1, 0, "A/B" }, { Shape::typeButton, w, h, 1, 1, "A/B" })
                               : toggle (FxLeaf::layer, x, y, face (w, h, false), face (w, h, true), FxRow::labelRight);
    // Left null for the wide form, whose picture already carries the text.
    row.caption = w >= 28 ? nullptr : "A/B";
    row.types = types;
    return row;
}

FxEditorTable paged (FxEditorTable t, int perPage)
{
    // The number of leaves in one half, which is the highest leaf number used by its rows plus
    // one. It has to grow with each control added to a half.
    t.perPage = perPage;
    return t;
}

// The lambda is called on the spot, so the table is filled once, during static initialisation, and
// is constant from then on. The other tables here are built in the same phase.
const FxEditorTable kExciter = []
{
    std::vector<FxControlRow> rows;
    // Leaves 0 to 5, from x 174 in steps of 87, so the last knob stands at 609. The On switch
    // follows as leaf 6, which makes 7 leaves per page.
    knobRow (rows, 0, 6, 174, 87, 38, kExciterKnob);
    rows.push_back (onOff (6, 100, 50, 25, 27));
    // Type 33 has no second half to switch to, so the button is limited to type 34.
    rows.push_back (abButton (44, 46, 39, 39, FxRow::onlyFor ({ 34 })));
    return paged (table ("Cfxexciter", { 33, 34 }, 753, 131, rows), 7);
}();

const FxEditorTable kDenhancer = []
{
    std::vector<FxControlRow> rows;
    rows.push_back (knob (0, 151, 47, kEnhancerKnob));
    // Leaf 0 stands apart on the left; these are leaves 1 to 6, and the On switch is leaf 7.
    knobRow (rows, 1, 6, 287, 68, 47, kEnhancerKnob);
    rows.push_back (onOff (7, 99, 55, 21, 21));
    // It binds itself again when its page changes.
    FxControlRow ab = abButton (48, 48, 35, 32, 0);
    // Added to the flags rather than assigned, so those set by abButton are kept.
    ab.flags |= FxRow::reattach;
    rows.push_back (ab);
    return paged (table ("Cfxdenhancer", { 32 }, 753, 131, rows), 8);
}();

const FxEditorTable kRackamp = []
{
    std::vector<FxControlRow> rows;
    // The product is cut to whole pixels before 83 is added, so the gaps alternate between 60 and
    // 61: the knobs stand at 83, 143, 204, 264 and so on up to 506.
    for (int k = 0; k < 8; ++k)
        rows.push_back (knob (k, 83 + static_cast<int> (60.5 * k), 50, kAmpKnob));
    rows.push_back (onOff (8, 578, 50, 26, 26));
    rows.push_back (abButton (658, 20, 19, 20, FxRow::onlyFor ({ 36 })));
    return paged (table ("Cfxrackamp", { 35, 36 }, 753, 131, rows), 9);
}();

const FxEditorTable kTubestage = []
{
    std::vector<FxControlRow> rows;
    // The upper row holds leaves 0 to 5 and the lower one 6 to 9. All ten leaves are knobs, and
    // this table has no On switch.
    knobsAt (rows, 0, { 125, 200, 275, 350, 500, 575 }, 38, kTubeKnob);
    knobsAt (rows, 6, { 350, 425, 500, 575 }, 131, kTubeKnob);
    rows.push_back (abButton (40, 14, 37, 40, FxRow::onlyFor ({ 38 })));
    return paged (table ("Cfxtubestage", { 37, 38 }, 753, 209, rows), 10);
}();

// The vintage equalisers: the On switch and its lamp on leaf 0 of the half, the knobs after it,
// the transformer switch last; the page label under the A/B click area at the top left.
struct QtecKnob
{
    int x, y;
    Picture picture;
    // With these defaults a plain knob needs only its place and picture in the lists below.
    int multiplier = 1, offset = 0;
};

FxEditorTable qtec (const char* name, int stereo, int dual, juce::Point<int> on, std::initializer_list<QtecKnob> knobs, juce::Point<int> transf)
{
    std::vector<FxControlRow> rows;
    // The switch and the lamp are both bound to leaf 0, so the lamp follows the switch without a
    // rule of its own.
    rows.push_back (toggle (0, on.x, on.y, kQtecOn));
    FxControlRow lamp = toggle (0, 100, 147, { Shape::lamp, 19, 18, 1, FxArt::dark }, { Shape::lamp, 19, 18, 1, FxArt::red }, FxRow::noLabel);
    rows.push_back (lamp);
    // Knobs take their leaves from their order in the list, starting after the On switch.
    // Reordering the list would bind the knobs to other parameters, even with their positions
    // unchanged.
    int leaf = 1;
    for (const QtecKnob& k : knobs)
    {
        FxControlRow row = knob (leaf++, k.x, k.y, k.picture);
        row.multiplier = k.multiplier;
        row.offset = k.offset;
        rows.push_back (row);
    }
    // The loop leaves the counter one past the last knob, which is the leaf of the transformer
    // switch. The page size below is therefore leaf + 1.
    rows.push_back (toggle (leaf, transf.x, transf.y, kQtecTransf));
    FxControlRow area { Kind::clickArea, FxLeaf::layer, 0, 0 };
    // The area covers exactly one frame of the page label, 192 / 3 = 64 by 32. It is limited to
    // the dual type, whereas the label row carries no such limit.
    area.width = 64;
    area.height = 32;
    area.types = FxRow::onlyFor ({ dual });
    rows.push_back (area);
    rows.push_back ({ Kind::picture, FxLeaf::page, 0, 0, kQtecPageLabel });
    return paged (table (name, { stereo, dual }, 761, 212, rows), leaf + 1);
}

// Nine entries take leaves 1 to 9, the range switch among them as the last, so the transformer
// switch is leaf 10 and a page has 11 leaves.
const FxEditorTable kEq1qtec = qtec ("Cfxeq1qtec", 44, 45, { 164, 137 },
                                     {
                                         { 84, 25, kQtecKnob },
                                         { 182, 25, kQtecKnob },
                                         { 230, 122, kQtecStepKnob, 6, 16 },
                                         { 282, 25, kQtecKnob },
                                         { 355, 124, kQtecKnob },
                                         { 428, 25, kQtecKnob },
                                         { 476, 122, kQtecStepKnob, 6, 7 },
                                         { 528, 25, kQtecKnob },
                                         { 646, 27, kQtecRange },
                                     },
                                     { 650, 129 });

// Seven knobs take leaves 1 to 7, the transformer switch is leaf 8 and a page has 9 leaves. The
// middle step knob keeps multiplier 1 and offset 0, unlike its two neighbours in the row.
const FxEditorTable kEq5qtec = qtec ("Cfxeq5qtec", 46, 47, { 157, 138 },
                                     {
                                         { 91, 26, kQtecKnob },
                                         { 237, 23, kQtecStepKnob, 6, 13 },
                                         { 240, 125, kQtecKnob },
                                         { 353, 23, kQtecStepKnob },
                                         { 356, 125, kQtecKnob },
                                         { 469, 23, kQtecStepKnob, 6, 13 },
                                         { 472, 125, kQtecKnob },
                                     },
                                     { 652, 130 });
} // namespace

// The classes add no code of their own here; each hands its table to FxTableEditor. As the tables
// are filled at run time, an editor must not be created before this file's static initialisation
// is done.
Cfxexciter::Cfxexciter() : FxTableEditor (kExciter) {}
Cfxdenhancer::Cfxdenhancer() : FxTableEditor (kDenhancer) {}
Cfxrackamp::Cfxrackamp() : FxTableEditor (kRackamp) {}
Cfxtubestage::Cfxtubestage() : FxTableEditor (kTubestage) {}
Cfxeq1qtec::Cfxeq1qtec() : FxTableEditor (kEq1qtec) {}
Cfxeq5qtec::Cfxeq5qtec() : FxTableEditor (kEq5qtec) {}
