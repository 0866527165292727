// The type-to-editor factory, the binding rule and the page handling of attachEffectEditor.

#include "effects/editor/editors.h"
#include "tests/effects/effects_fixture.h"

#include <numeric>

namespace
{
using fxtest::EffectsTest;
using fxtest::typeOf;

// Checks the static type tables by type number, without the fixture's trees. Row t of the list
// below must describe type t, so a type inserted in the middle needs its row at the same position,
// or each later row is compared with the wrong type.
TEST (EffectFactory, ClassAndPagesOfEveryType)
{
    struct Row
    {
        const char* keyword;
        const char* longName;
        const char* className;
        int pages;
    };
    // The page counts are those of the editor, not of the sides: "DES2" is dual but has one page,
    // while "CHAM" has three and "GEQ2" two.
    const Row rows[kNumFxTypes] = {
        { "HALL", "Hall Reverb", "Cfxhallrev", 2 },          { "CHAM", "Chamber Reverb", "Cfxhallrev", 3 },
        { "ROOM", "Room Reverb", "Cfxhallrev", 3 },          { "RPLT", "Rich Plate Reverb", "Cfxhallrev", 3 },
        { "PLAT", "Plate Reverb", "Cfxrevplate", 1 },        { "AMBI", "Ambience", "Cfxhallrev", 2 },
        { "GATE", "Gated Reverb", "Cfxrevgated", 1 },        { "RVRS", "Reverse Reverb", "Cfxrevrevers", 1 },
        { "VRM", "Vintage Room", "Cfxvntroom", 1 },          { "VREV", "Vintage Reverb", "Cfxvntrev", 2 },
        { "CRS", "Stereo Chorus", "Cfxchorus", 1 },          { "FLNG", "Stereo Flanger", "Cfxchorus", 1 },
        { "PIT", "Stereo Pitch Shifter", "Cfxstpitch", 1 },  { "PIT2", "Dual Pitch Shifter", "Cfxdpitch", 1 },
        { "CR/R", "Chorus + Chamber", "Cfxchamber", 1 },     { "FL/R", "Flanger + Chamber", "Cfxchamber", 1 },
        { "D/RV", "Delay + Chamber", "Cfxchamber", 1 },      { "D/CR", "Delay + Chorus", "Cfxdualfx", 1 },
        { "D/FL", "Delay + Flanger", "Cfxdualfx", 1 },       { "MODD", "Modulation Delay", "Cfxmoddelay", 1 },
        { "DLY", "Stereo Delay", "Cfxstdelay", 1 },          { "3TAP", "3-Tap Delay", "Cfx3tapdelay", 1 },
        { "4TAP", "Rhythm Delay", "Cfx4tapdelay", 1 },       { "GEQ", "Stereo Graphic EQ", "Cfxgeq", 1 },
        { "GEQ2", "Dual Graphic EQ", "Cfxgeq", 2 },          { "TEQ", "Stereo PureQ", "Cfxgeq", 1 },
        { "TEQ2", "Dual PureQ", "Cfxgeq", 2 },               { "PHAS", "Stereo Phaser", "Cfxchorus", 1 },
        { "ROTA", "Rotary Speaker", "Cfxrotary", 1 },        { "WAVD", "Wave Designer", "Cfxwavdesign", 1 },
        { "LIM", "Precision Limiter", "Cfxlimiter", 1 },     { "ENH", "Stereo Enhancer", "Cfxenhancer", 1 },
        { "ENH2", "Dual Enhancer", "Cfxdenhancer", 2 },      { "EXC", "Stereo Exciter", "Cfxexciter", 1 },
        { "EXC2", "Dual Exciter", "Cfxexciter", 2 },         { "AMP", "Stereo Guitar Amp", "Cfxrackamp", 1 },
        { "AMP2", "Dual Guitar Amp", "Cfxrackamp", 2 },      { "DRV", "Stereo Tube Stage", "Cfxtubestage", 1 },
        { "DRV2", "Dual Tube Stage", "Cfxtubestage", 2 },    { "IMG", "Stereo Imager", "Cfximager", 1 },
        { "PAN", "Tremolo / Panner", "Cfxpan", 1 },          { "FILT", "Mood Filter", "Cfxmood", 1 },
        { "DES", "Stereo DeEsser", "Cfxdeesser", 1 },        { "DES2", "Dual DeEsser", "Cfxdeesser", 1 },
        { "P1A", "Stereo Qtec EQ1", "Cfxeq1qtec", 1 },       { "P1A2", "Dual Qtec EQ1", "Cfxeq1qtec", 2 },
        { "PQ5", "Stereo Qtec EQ5", "Cfxeq5qtec", 1 },       { "PQ5S", "Dual Qtec EQ5", "Cfxeq5qtec", 2 },
        { "FAC", "Stereo Fair Compressor", "Cfxfaircomp", 1 }, { "FAC1M", "M/S Fair Compressor", "Cfxfaircomp", 2 },
        { "FAC2", "Dual Fair Compressor", "Cfxfaircomp", 2 }, { "LEC", "Stereo Leisure Compressor", "Cfxleiscomp", 1 },
        { "LEC2", "Dual Leisure Compressor", "Cfxleiscomp", 2 }, { "ULC", "Stereo Ultimo Compressor", "Cfxulticomp", 1 },
        { "ULC2", "Dual Ultimo Compressor", "Cfxulticomp", 2 }, { "SON", "Sound Maxer", "Cfxsonmax", 1 },
        { "EDI", "Halden HX1", "Cfxhalden", 1 },             { "SUB", "Suboctaver", "Cfxsuboct", 1 },
        { "DIMC", "Dimensional Chorus", "Cfxdimc", 1 },      { "CMB", "Stereo Combinator", "Cfxcombi", 1 },
        { "CMB2", "Dual Combinator", "Cfxcombi", 2 },
    };
    // A set, because several types share a class: "HALL", "CHAM", "ROOM", "RPLT" and "AMBI" add
    // Cfxhallrev once between them.
    std::set<std::string> classes;
    int pageSum = 0;
    for (int t = 0; t < kNumFxTypes; ++t)
    {
        SCOPED_TRACE (rows[t].keyword);
        EXPECT_STREQ (fxTypeKeyword (t), rows[t].keyword);
        EXPECT_STREQ (fxLongName (t), rows[t].longName);
        EXPECT_STREQ (fxEditorClassName (t), rows[t].className);
        EXPECT_EQ (fxPageCount (t), rows[t].pages);
        classes.insert (fxEditorClassName (t));
        pageSum += fxPageCount (t);
    }
    EXPECT_EQ (classes.size(), 38u);
    // 61 types give one page each, the 16 two-page types add 16 and the three three-page types add
    // 6: 61 + 16 + 6 = 83. A change to a type's page count must be carried into this sum as well
    // as into its row.
    EXPECT_EQ (pageSum, 83);
    // Outside the table: no name, one page.
    EXPECT_STREQ (fxLongName (61), "");
    // The valid types are 0 to 60, so -1 and 61 are the nearest numbers outside on either side.
    EXPECT_EQ (fxPageCount (-1), 1);
    EXPECT_EQ (fxPageCount (61), 1);
}

// The factory makes the class its table names, and a new editor replaces the old one.
TEST_F (EffectsTest, BuildMakesTheClassOfTheType)
{
    // The type is passed straight to the factory; the slot's own type parameter is not set and
    // nothing is attached. The casts check the real class of the object, where the test above
    // compares only names.
    buildEffectEditor (3, typeOf ("PIT"));
    ASSERT_NE (gEffectEditors[3], nullptr);
    EXPECT_NE (dynamic_cast<Cfxstpitch*> (gEffectEditors[3].get()), nullptr);
    buildEffectEditor (3, typeOf ("GEQ2"));
    // The slot is read again after each build, since a pointer kept from the "PIT" editor would
    // not follow the replacement.
    EXPECT_NE (dynamic_cast<Cfxgeq*> (gEffectEditors[3].get()), nullptr);
    buildEffectEditor (3, 61); // outside the table: nothing changes
    EXPECT_NE (dynamic_cast<Cfxgeq*> (gEffectEditors[3].get()), nullptr);
}

// The binding rule: control i of page p on leaf p x N + i, bound only with more than one value.
TEST_F (EffectsTest, ControlsBindToTheirLeaves)
{
    // Two rows on leaves 0 and 1 with six leaves to a page, so page p binds them to leaves 6p and
    // 6p + 1. Being static, the table outlives the editor built from it.
    static const FxEditorTable table {
        .name = "test",
        .types = { 0 },
        .controls = { { FxRow::Kind::knob, 0, 10, 10, { FxArt::Shape::knob, 650, 50, 13 } },
                      { FxRow::Kind::fader, 1, 80, 10, {}, {}, FxRow::none, 0, 0, 5 } },
        .perPage = 6,
    };
    // No rack pages are built here, so delivery only empties the queue. The editor below is a
    // local object outside gEffectEditors and gets only the records the test hands it.
    setType (0, "CHAM"); // 16 parameters
    FxTableEditor editor (table);
    editor.attach (0, 0, typeOf ("CHAM"));
    ASSERT_NE (editor.getBoundLeaf (0), nullptr);
    // Paths count from 1 while slots and leaves count from 0: slot 0, leaf 0 is "/fx/1/par/01".
    EXPECT_STREQ (editor.getBoundLeaf (0)->getPath(), "/fx/1/par/01");
    EXPECT_STREQ (editor.getBoundLeaf (1)->getPath(), "/fx/1/par/02");
    // The knob's strip is 650 pixels wide with 13 frames, and 650 / 13 = 50.
    EXPECT_EQ (editor.getControl (0)->getWidth(), 50); // one frame
    EXPECT_EQ (editor.getControl (1)->getWidth(), 47);

    // Page 2 starts at leaf 2 x 6 = 12, whose path ends in 13.
    editor.attach (0, 2, typeOf ("CHAM"));
    EXPECT_STREQ (editor.getBoundLeaf (0)->getPath(), "/fx/1/par/13");
    EXPECT_STREQ (editor.getBoundLeaf (1)->getPath(), "/fx/1/par/14");

    // Leaves 18 and 19 lie beyond the 16 parameters: a single value, so nothing is bound.
    editor.attach (0, 3, typeOf ("CHAM"));
    EXPECT_EQ (editor.getBoundLeaf (0), nullptr);
    EXPECT_FALSE (editor.getControl (1)->isVisible());

    // A record of a bound leaf reaches its control; another leaf's record does not.
    param (0, 0).setValue (0);
    // Attaching again on page 0 binds leaf 0 and shows its present value, 0, which gives the known
    // starting frame.
    editor.attach (0, 0, typeOf ("CHAM"));
    param (0, 0).setValue (param (0, 0).getMaxStep());
    auto* knob = static_cast<FxRotary*> (editor.getControl (0));
    // Setting the leaf does not move the knob by itself: its record is still waiting in the
    // capture, so the old frame stays until handleMessage is called.
    EXPECT_EQ (knob->getFrame(), 0);
    EXPECT_TRUE (editor.handleMessage (param (0, 0).changeRecord (false)));
    // The highest step shows the last of the 13 frames, number 12.
    EXPECT_EQ (knob->getFrame(), 12);
    // Leaf 5 belongs to page 0 by number, but the table has no row for it, so the record is
    // reported as not handled.
    EXPECT_FALSE (editor.handleMessage (param (0, 5).changeRecord (false)));
}

// A page beyond the type's pages goes back to page 0: "CHAM" page 2, then "HALL" (2 pages).
TEST_F (EffectsTest, PageBeyondTheTypeReturnsToTheFirst)
{
    makePages();
    setType (0, "CHAM");
    fxlayer (0).setValue (2);
    deliver();
    // Page 2 is the last of the three "CHAM" pages and must be kept; without this check the final
    // 0 could come from a page that was never set.
    EXPECT_EQ (fxlayer (0).getValue(), 2);
    setType (0, "HALL");
    attachEffectEditor (0);
    deliver();
    EXPECT_EQ (fxlayer (0).getValue(), 0);
}

// A dual type always opens on side A.
TEST_F (EffectsTest, DualTypeOpensOnSideA)
{
    makePages();
    setType (1, "GEQ2");
    fxlayer (1).setValue (1);
    deliver();
    // Side B is a valid page of "GEQ2" and stays selected while the window is closed, so the
    // return to 0 below comes from opening the window and not from the page limit.
    EXPECT_EQ (fxlayer (1).getValue(), 1);
    toggleEffectWindow (1, false);
    deliver();
    EXPECT_EQ (fxlayer (1).getValue(), 0);
    // The info box must follow the page parameter back, so its button reads "A" again.
    EXPECT_EQ (gFxInfoBoxesRight[1]->getPageButton()->getButtonText(), "A");
}
} // namespace
