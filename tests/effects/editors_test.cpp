// The knob editors, the paged reverb and the small mixed editors: binding, records, layout and
// pictures.

#include "tests/effects/effects_fixture.h"

namespace
{
using fxtest::typeOf;

using Editors = fxtest::EditorsTest;

// "GATE" binds knobs 0-9; knobs 10 and 11 stay unbound and without size.
TEST_F (Editors, GatedReverbBindsTenKnobs)
{
    FxTableEditor& e = open (0, "GATE");
    ASSERT_EQ (e.getNumControls(), 12);
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ (leafOf (e, i), i);
        EXPECT_EQ (e.getControl (i)->getWidth(), 55);
        EXPECT_EQ (e.getControl (i)->getHeight(), 50);
    }
    for (int i = 10; i < 12; ++i)
    {
        EXPECT_EQ (e.getBoundLeaf (i), nullptr);
        EXPECT_TRUE (e.getControl (i)->getBounds().isEmpty());
    }
    EXPECT_EQ (e.getControl (5)->getPosition(), juce::Point<int> (81, 30));
}

// The knob editors' places and frame sizes, one knob each.
TEST_F (Editors, KnobPlacesAndFrames)
{
    struct Case
    {
        const char* keyword;
        int row;
        juce::Rectangle<int> bounds;
        int leaf;
    };
    const Case cases[] = {
        { "PIT", 5, { 44, 30, 54, 47 }, 5 },     { "PIT", 4, { 350, 128, 54, 47 }, 4 },
        { "WAVD", 3, { 466, 37, 35, 35 }, 3 },   { "IMG", 6, { 625, 50, 38, 34 }, 6 },
        { "RVRS", 7, { 595, 130, 55, 50 }, 7 },  { "PAN", 8, { 475, 138, 35, 35 }, 8 },
        { "PLAT", 11, { 656, 128, 54, 47 }, 11 }, { "PIT2", 11, { 57, 81, 45, 45 }, 11 },
        { "PIT2", 5, { 650, 81, 45, 45 }, 5 },   { "CR/R", 10, { 380, 28, 54, 47 }, 10 },
        { "3TAP", 3, { 320, 49, 37, 37 }, 3 },   { "3TAP", 5, { 357, 129, 37, 37 }, 5 },
        { "ENH", 7, { 627, 47, 37, 37 }, 7 },    { "ROTA", 5, { 534, 74, 64, 63 }, 5 },
        { "FILT", 11, { 553, 127, 42, 43 }, 11 }, { "SON", 3, { 437, 44, 46, 46 }, 5 },
        { "SUB", 0, { 254, 44, 35, 35 }, 2 },    { "SUB", 4, { 166, 52, 18, 18 }, 0 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE (std::string (c.keyword) + " row " + std::to_string (c.row));
        FxTableEditor& e = open (0, c.keyword);
        EXPECT_EQ (e.getControl (c.row)->getBounds(), c.bounds);
        EXPECT_EQ (leafOf (e, c.row), c.leaf);
    }
}

// "4TAP" shows Time, Feedback, Spread, FactorA, FactorB, FactorC in its upper row; its three
// switches are X-Feed, Mono and Dry, lit while on.
TEST_F (Editors, RhythmDelayRowsAndSwitches)
{
    FxTableEditor& e = open (0, "4TAP");
    const int type = typeOf ("4TAP");
    std::vector<std::string> upper;
    for (int row = 0; row < 12; ++row)
        if (e.getControl (row)->getY() == 49)
            upper.push_back (fxParamName (type, leafOf (e, row)));
    EXPECT_EQ (upper, (std::vector<std::string> { "Time", "Feedback", "Spread", "FactorA", "FactorB", "FactorC" }));
    for (int j = 0; j < 3; ++j)
    {
        EXPECT_EQ (leafOf (e, 12 + j), 12 + j);
        EXPECT_EQ (e.getControl (12 + j)->getWidth(), 15);
    }
    EXPECT_STREQ (fxParamName (type, 13), "Mono");
    param (0, 13).setValue (1);
    deliver();
    EXPECT_TRUE (buttonOf (e, 13).getToggleState());
    buttonOf (e, 14).triggerClick();
    ASSERT_TRUE (widgettest::runPosted());
    EXPECT_EQ (param (0, 14).getValue(), 1);
}

// "CRS" shows 11 knobs; "FLNG" rebuilds the editor with 12 knobs and its own picture.
TEST_F (Editors, ChorusThenFlanger)
{
    FxTableEditor& chorus = open (0, "CRS");
    EXPECT_FALSE (chorus.getControl (11)->isVisible());
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE (chorus.getControl (i)->isVisible()) << i;
    const juce::Image chorusPicture = widgettest::paintImage (chorus);
    const CEffectContent* before = &chorus;

    setType (0, "FLNG");
    auto* flanger = dynamic_cast<Cfxchorus*> (gEffectEditors[0].get());
    ASSERT_NE (flanger, nullptr);
    EXPECT_NE (flanger, before);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE (flanger->getControl (i)->isVisible()) << i;
    EXPECT_EQ (flanger->getType(), typeOf ("FLNG"));
    const juce::Image flangerPicture = widgettest::paintImage (*flanger);
    int different = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 400; x < 750; ++x)
            different += chorusPicture.getPixelAt (x, y) != flangerPicture.getPixelAt (x, y) ? 1 : 0;
    EXPECT_GT (different, 50); // the title

    // Before it is bound, and for a type it does not serve, it paints no background.
    Cfxchorus unbound;
    unbound.setSize (758, 238);
    const juce::Image empty = widgettest::paintImage (unbound);
    EXPECT_EQ (empty.getPixelAt (300, 20).getAlpha(), 0);
}

// A record of knob 3 of "PIT2" moves knob 3 only.
TEST_F (Editors, RecordMovesOnlyItsKnob)
{
    FxTableEditor& e = open (0, "PIT2");
    std::array<int, 12> frames {};
    for (int i = 0; i < 12; ++i)
        frames[static_cast<size_t> (i)] = knobOf (e, i).getFrame();
    Cfxpar& leaf = param (0, 3);
    leaf.setValue (leaf.getValue() == leaf.getMaxStep() ? 0 : leaf.getMaxStep());
    deliver();
    for (int i = 0; i < 12; ++i)
    {
        if (i == 3)
            EXPECT_NE (knobOf (e, i).getFrame(), frames[3]);
        else
            EXPECT_EQ (knobOf (e, i).getFrame(), frames[static_cast<size_t> (i)]) << i;
    }
}

// A closed "PAN" window's editor gets no records; reopening shows the current values.
TEST_F (Editors, ClosedWindowGoesStaleUntilReopened)
{
    FxTableEditor& e = open (6, "PAN");
    const int before = knobOf (e, 2).getFrame();
    toggleEffectWindow (6, false);
    ASSERT_FALSE (isEffectWindowOpen (6));
    Cfxpar& leaf = param (6, 2);
    leaf.setValue (leaf.getValue() == 0 ? leaf.getMaxStep() : 0);
    deliver();
    EXPECT_EQ (knobOf (e, 2).getFrame(), before);
    toggleEffectWindow (6, false);
    auto& reopened = *dynamic_cast<FxTableEditor*> (gEffectEditors[6].get());
    EXPECT_EQ (knobOf (reopened, 2).getFrame(), leaf.getValue() == 0 ? 0 : 64);
}

// The paged reverb: six faders a page, hidden where the page runs past the type's parameters.
TEST_F (Editors, PagedReverbFaders)
{
    struct Case
    {
        const char* keyword;
        int page;
        std::array<int, 6> leaves; // -1: hidden
    };
    const Case cases[] = {
        { "CHAM", 2, { 12, 13, 14, 15, -1, -1 } },
        { "AMBI", 1, { 6, 7, 8, 9, -1, -1 } },
        { "HALL", 1, { 6, 7, 8, 9, 10, 11 } },
        { "ROOM", 0, { 0, 1, 2, 3, 4, 5 } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE (c.keyword);
        FxTableEditor& e = open (0, c.keyword);
        fxlayer (0).setValue (c.page);
        deliver();
        ASSERT_EQ (e.getPage(), c.page);
        for (int i = 0; i < 6; ++i)
        {
            EXPECT_EQ (leafOf (e, i), c.leaves[static_cast<size_t> (i)]) << i;
            EXPECT_EQ (e.getControl (i)->isVisible(), c.leaves[static_cast<size_t> (i)] >= 0) << i;
            if (c.leaves[static_cast<size_t> (i)] >= 0)
            {
                EXPECT_EQ (e.getControl (i)->getBounds(), juce::Rectangle<int> (std::array { 26, 156, 287, 417, 548, 678 }[static_cast<size_t> (i)], 60, 47, 114));
            }
        }
    }

    // "CHAM" page 2 switched to "HALL" goes back to page 0 and shows faders 4 and 5 again.
    FxTableEditor& cham = open (1, "CHAM");
    fxlayer (1).setValue (2);
    deliver();
    EXPECT_FALSE (cham.getControl (5)->isVisible());
    setType (1, "HALL");
    auto& hall = *dynamic_cast<FxTableEditor*> (gEffectEditors[1].get());
    EXPECT_EQ (fxlayer (1).getValue(), 0);
    EXPECT_EQ (hall.getPage(), 0);
    EXPECT_TRUE (hall.getControl (4)->isVisible());
    EXPECT_TRUE (hall.getControl (5)->isVisible());
    EXPECT_EQ (leafOf (hall, 5), 5);
}

// "HALL" page 1 shows the second row of its label strip, which names the faders' parameters,
// and the lit "HALL" button.
TEST_F (Editors, PagedReverbLabelsAndTypeButton)
{
    FxTableEditor& e = open (0, "HALL");
    const juce::Image strip = Cfxhallrev::labelStrip (typeOf ("HALL"));
    EXPECT_EQ (strip.getWidth(), 735);
    EXPECT_EQ (strip.getHeight(), 26);
    EXPECT_EQ (Cfxhallrev::labelStrip (typeOf ("CHAM")).getHeight(), 39);
    EXPECT_EQ (Cfxhallrev::litTypeButton (typeOf ("HALL")).getBounds(), juce::Rectangle<int> (0, 0, 85, 34));
    EXPECT_EQ (Cfxhallrev::typeButtonX (typeOf ("HALL")), 8);
    EXPECT_EQ (Cfxhallrev::typeButtonX (typeOf ("CHAM")), 532);

    fxlayer (0).setValue (1);
    deliver();
    const juce::Image shown = widgettest::paintImage (e);
    // The label row at (9, 28) is the strip's second row.
    int same = 0, inked = 0;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 735; ++x)
        {
            const juce::Colour label = strip.getPixelAt (x, 13 + y);
            if (label.getAlpha() > 200)
            {
                ++inked;
                same += widgettest::near (shown.getPixelAt (9 + x, 28 + y), label, 30) ? 1 : 0;
            }
        }
    EXPECT_GT (inked, 50);
    EXPECT_GT (same, inked * 8 / 10);
    // The lit button: the accent face at x 8.
    EXPECT_GT (widgettest::countNear (shown, { 8, 175, 85, 34 }, juce::Colour (0xff5a9ae8), 40), 200);
    EXPECT_LT (widgettest::countNear (shown, { 139, 175, 85, 34 }, juce::Colour (0xff5a9ae8), 40), 50);
}

// "ROTA" with Fast 0: the slow lamp red, the fast lamp white; a click on the slow lamp sets Fast.
TEST_F (Editors, RotarySpeedLamps)
{
    FxTableEditor& e = open (0, "ROTA");
    param (0, 7).setValue (0);
    deliver();
    FxButton& slow = buttonOf (e, 6);
    FxButton& fast = buttonOf (e, 7);
    EXPECT_EQ (slow.getPosition(), juce::Point<int> (176, 165));
    const juce::Image before = widgettest::paintImage (e);
    auto redAt = [] (const juce::Image& image, juce::Point<int> p) { return image.getPixelAt (p.x + 8, p.y + 8).getRed() > 200 && image.getPixelAt (p.x + 8, p.y + 8).getGreen() < 150; };
    EXPECT_TRUE (redAt (before, slow.getPosition()));
    EXPECT_FALSE (redAt (before, fast.getPosition()));

    slow.triggerClick();
    ASSERT_TRUE (widgettest::runPosted());
    EXPECT_EQ (param (0, 7).getValue(), 1);
    deliver();
    const juce::Image after = widgettest::paintImage (e);
    EXPECT_FALSE (redAt (after, slow.getPosition()));
    EXPECT_TRUE (redAt (after, fast.getPosition()));
}

// "FILT": the pole lamps follow 4-Pole, which has no lamp leaf of its own; the Mode knob (four
// values) shows frames 0, 21, 43 and 64.
TEST_F (Editors, MoodFilterLampsAndMode)
{
    FxTableEditor& e = open (0, "FILT");
    const int type = typeOf ("FILT");
    EXPECT_STREQ (fxParamName (type, 12), "4-Pole");
    param (0, 12).setValue (0);
    deliver();
    FxButton& fourPole = buttonOf (e, 14);
    FxButton& twoPole = buttonOf (e, 15);
    FxButton& sideChain = buttonOf (e, 16);
    EXPECT_FALSE (fourPole.getToggleState());
    EXPECT_TRUE (twoPole.getToggleState());
    param (0, 12).setValue (1);
    param (0, 13).setValue (1);
    deliver();
    EXPECT_TRUE (fourPole.getToggleState());
    EXPECT_FALSE (twoPole.getToggleState());
    EXPECT_TRUE (sideChain.getToggleState());
    twoPole.triggerClick(); // a lamp without a leaf changes nothing
    ASSERT_TRUE (widgettest::runPosted());
    EXPECT_EQ (param (0, 12).getValue(), 1);

    int modeRow = -1;
    for (int row = 0; row < 12; ++row)
        if (leafOf (e, row) >= 0 && std::string (fxParamName (type, leafOf (e, row))) == "Mode")
            modeRow = row;
    ASSERT_GE (modeRow, 0);
    std::vector<int> frames;
    for (int v = 0; v < 4; ++v)
    {
        param (0, modeRow).setValue (v);
        deliver();
        frames.push_back (knobOf (e, modeRow).getFrame());
    }
    EXPECT_EQ (frames, (std::vector<int> { 0, 21, 43, 64 }));
}

// "SON": knobs on leaves 1-3 and 5-7; leaf 4 lights on lamp B in its tall button.
TEST_F (Editors, SoundMaxerHalves)
{
    FxTableEditor& e = open (0, "SON");
    EXPECT_EQ ((std::vector<int> { leafOf (e, 0), leafOf (e, 1), leafOf (e, 2), leafOf (e, 3), leafOf (e, 4), leafOf (e, 5) }),
               (std::vector<int> { 1, 2, 3, 5, 6, 7 }));
    EXPECT_EQ (e.getControl (7)->getBounds(), juce::Rectangle<int> (396, 32, 13, 52));
    param (0, 4).setValue (0);
    deliver();
    EXPECT_FALSE (buttonOf (e, 7).getToggleState());
    param (0, 4).setValue (1);
    deliver();
    EXPECT_TRUE (buttonOf (e, 7).getToggleState());
    EXPECT_FALSE (buttonOf (e, 6).getToggleState() && param (0, 0).getValue() == 0);
}

// "SUB": knob frames of 2275 / 64 = 35 pixels; range A at 2 shows frame 2 of its switch.
TEST_F (Editors, SuboctaverRangeSwitch)
{
    FxTableEditor& e = open (0, "SUB");
    EXPECT_EQ (knobOf (e, 0).getFrameWidth(), 35);
    FxRotary& rangeA = knobOf (e, 3);
    EXPECT_EQ (leafOf (e, 3), 1);
    EXPECT_EQ (rangeA.getBounds(), juce::Rectangle<int> (343, 43, 22, 37));
    param (0, 1).setValue (2);
    deliver();
    EXPECT_EQ (rangeA.getFrame(), 2);
    param (0, 5).setValue (1);
    deliver();
    EXPECT_TRUE (buttonOf (e, 10).getToggleState()); // on button B
}

// "DIMC": a change of one switch refreshes all four; the OFF button is lit while all are off and
// switches them all off.
TEST_F (Editors, DimensionalChorusSwitches)
{
    FxTableEditor& e = open (0, "DIMC");
    auto& dimc = dynamic_cast<Cfxdimc&> (e);
    for (int k = 3; k <= 6; ++k)
        param (0, k).setValue (0);
    deliver();
    EXPECT_TRUE (dimc.getOffButton().getToggleState());
    EXPECT_EQ (dimc.getOffButton().getBounds(), juce::Rectangle<int> (161, 28, 30, 23));

    param (0, 5).setValue (1); // switch 3
    deliver();
    EXPECT_TRUE (buttonOf (e, 5).getToggleState());
    EXPECT_FALSE (dimc.getOffButton().getToggleState());

    // Switch 4's button fell behind; a record of switch 1 refreshes all four.
    param (0, 6).setValue (1);
    buttonOf (e, 6).setToggleState (false, juce::dontSendNotification);
    e.handleMessage (param (0, 3).changeRecord (false));
    EXPECT_TRUE (buttonOf (e, 6).getToggleState());
    deliver();

    dimc.getOffButton().triggerClick();
    ASSERT_TRUE (widgettest::runPosted());
    deliver();
    for (int k = 3; k <= 6; ++k)
        EXPECT_EQ (param (0, k).getValue(), 0) << k;
    EXPECT_TRUE (dimc.getOffButton().getToggleState());
}

// Every editor of these families at its size, into the gallery.
TEST_F (Editors, Gallery)
{
    for (const char* keyword : { "PIT", "WAVD", "IMG", "RVRS", "PAN", "GATE", "PLAT", "PIT2", "CRS", "FLNG", "PHAS", "CR/R", "FL/R", "D/RV",
                                 "3TAP", "4TAP", "HALL", "CHAM", "ROOM", "RPLT", "AMBI", "ENH", "ROTA", "FILT", "SON", "SUB", "DIMC",
                                 "EXC", "EXC2", "ENH2", "AMP", "AMP2", "DRV", "DRV2", "P1A", "P1A2", "PQ5", "PQ5S", "FAC", "FAC1M", "FAC2",
                                 "LEC", "LEC2", "ULC", "ULC2", "D/CR", "D/FL", "MODD", "DLY", "VRM", "VREV" })
    {
        SCOPED_TRACE (keyword);
        setType (0, keyword);
        buildEffectEditor (0, typeOf (keyword));
        attachEffectEditor (0);
        CEffectContent& e = *gEffectEditors[0];
        e.setBounds (0, 0, 758, 238);
        juce::String name (keyword);
        fxtest::saveToGallery (e, "editor-" + name.replace ("/", "-").toLowerCase());
    }
}
} // namespace
