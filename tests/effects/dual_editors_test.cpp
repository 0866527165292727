// The editors of the stereo and dual effect pairs and of the three compressors: which half each
// control shows, the A/B controls, the stepped knobs, the VU needles fed by meter set 14 and the
// ultimo compressor's ratio buttons.

#include "tests/effects/effects_fixture.h"

namespace
{
using fxtest::typeOf;

class DualEditors : public fxtest::EditorsTest
{
protected:
    // Opens the slot on the given page (side B of a dual type is page 1).
    FxTableEditor& openOn (int slot, const std::string& keyword, int page)
    {
        FxTableEditor& e = open (slot, keyword);
        fxlayer (slot).setValue (page);
        deliver();
        EXPECT_EQ (e.getPage(), page);
        return e;
    }

    std::vector<int> leavesOf (FxTableEditor& e, int firstRow, int count)
    {
        std::vector<int> leaves;
        for (int row = firstRow; row < firstRow + count; ++row)
            leaves.push_back (leafOf (e, row));
        return leaves;
    }

    static std::vector<int> range (int first, int count)
    {
        std::vector<int> out;
        for (int i = 0; i < count; ++i)
            out.push_back (first + i);
        return out;
    }

    Cparam& localButton (int slot, int i) { return *local->effects[static_cast<size_t> (slot)]->fxbtn[static_cast<size_t> (i)]; }

    // Meter set 14 with value v for the slot's page.
    void gainReduction (int slot, int page, float v)
    {
        std::array<float, 80> words {};
        words[static_cast<size_t> (slot * 10 + page)] = v;
        pages[0]->handleMessage ({ 'M', 1, 14, words.data() });
        deliver();
    }

    static void click (juce::Button& button)
    {
        button.triggerClick();
        ASSERT_TRUE (widgettest::runPosted());
    }
};

// "EXC": knobs on 0-5, Solo on 6, no A/B button. "EXC2" side B: knobs 7-12, Solo 13, the A/B
// button lit; a click on it goes back to side A.
TEST_F (DualEditors, ExciterHalves)
{
    FxTableEditor& stereo = open (0, "EXC");
    EXPECT_EQ (leavesOf (stereo, 0, 7), range (0, 7));
    EXPECT_TRUE (stereo.getControl (7)->getBounds().isEmpty());
    EXPECT_EQ (stereo.getControl (0)->getBounds(), juce::Rectangle<int> (174, 38, 58, 57));
    EXPECT_EQ (stereo.getControl (5)->getPosition(), juce::Point<int> (609, 38));
    EXPECT_EQ (stereo.getControl (6)->getBounds(), juce::Rectangle<int> (100, 50, 25, 27));

    FxTableEditor& dual = openOn (0, "EXC2", 1);
    EXPECT_EQ (leavesOf (dual, 0, 7), range (7, 7));
    FxButton& ab = buttonOf (dual, 7);
    EXPECT_EQ (ab.getBounds(), juce::Rectangle<int> (44, 46, 39, 39));
    EXPECT_EQ (ab.getParam(), &fxlayer (0));
    EXPECT_TRUE (ab.getToggleState());
    click (ab);
    deliver();
    EXPECT_EQ (fxlayer (0).getValue(), 0);
    EXPECT_EQ (leavesOf (dual, 0, 7), range (0, 7));
    EXPECT_FALSE (ab.getToggleState());
}

// The guitar amp, the tube stage and the dual enhancer bind their halves by N = 9, 10 and 8; the
// stereo types have no A/B button.
TEST_F (DualEditors, AmpTubeAndEnhancerHalves)
{
    FxTableEditor& drv = open (0, "DRV");
    EXPECT_EQ (leavesOf (drv, 0, 10), range (0, 10));
    EXPECT_TRUE (drv.getControl (10)->getBounds().isEmpty());
    EXPECT_EQ (drv.getControl (6)->getBounds(), juce::Rectangle<int> (350, 131, 54, 48));

    FxTableEditor& drv2 = openOn (0, "DRV2", 1);
    EXPECT_EQ (leavesOf (drv2, 0, 10), range (10, 10));
    EXPECT_EQ (drv2.getControl (10)->getBounds(), juce::Rectangle<int> (40, 14, 37, 40));

    FxTableEditor& amp = open (1, "AMP");
    EXPECT_EQ (leavesOf (amp, 0, 9), range (0, 9));
    EXPECT_EQ (amp.getControl (7)->getPosition(), juce::Point<int> (506, 50));
    EXPECT_TRUE (amp.getControl (9)->getBounds().isEmpty());
    FxTableEditor& amp2 = openOn (1, "AMP2", 1);
    EXPECT_EQ (leavesOf (amp2, 0, 9), range (9, 9));
    EXPECT_EQ (amp2.getControl (9)->getBounds(), juce::Rectangle<int> (658, 20, 19, 20));

    FxTableEditor& enh = openOn (2, "ENH2", 1);
    EXPECT_EQ (leavesOf (enh, 0, 8), range (8, 8));
    EXPECT_EQ (enh.getControl (1)->getPosition(), juce::Point<int> (287, 47));
    EXPECT_TRUE (buttonOf (enh, 8).getToggleState());
}

// The dual enhancer binds itself again on its page's record: even a record that reaches it
// alone (the rack page binds it too) leaves it on the page the leaf holds.
TEST_F (DualEditors, DualEnhancerFollowsItsPageRecord)
{
    FxTableEditor& e = open (0, "ENH2");
    ASSERT_EQ (e.getPage(), 0);
    fxlayer (0).setValue (1);
    capture.take();
    e.handleMessage (fxlayer (0).changeRecord (false));
    EXPECT_EQ (e.getPage(), 1);
    EXPECT_EQ (leafOf (e, 0), 8);
    EXPECT_TRUE (buttonOf (e, 8).getToggleState());
}

// "P1A2" side B: On toggle and lamp on 11, knobs on 12-20, Transf on 21, the label shows B. A
// click on the lamp toggles On, and both show the record.
TEST_F (DualEditors, ProgramEqSideB)
{
    FxTableEditor& e = openOn (0, "P1A2", 1);
    EXPECT_EQ (leafOf (e, 0), 11);
    EXPECT_EQ (leafOf (e, 1), 11);
    EXPECT_EQ (leavesOf (e, 2, 9), range (12, 9));
    EXPECT_EQ (leafOf (e, 11), 21);
    EXPECT_EQ (e.getShownFrame (13), 1);
    EXPECT_EQ (e.getControl (0)->getBounds(), juce::Rectangle<int> (164, 137, 28, 41));
    EXPECT_EQ (e.getControl (1)->getBounds(), juce::Rectangle<int> (100, 147, 19, 18));
    EXPECT_EQ (e.getControl (11)->getBounds(), juce::Rectangle<int> (650, 129, 51, 58));

    param (0, 11).setValue (1);
    deliver();
    ASSERT_TRUE (buttonOf (e, 0).getToggleState());
    click (buttonOf (e, 1));
    EXPECT_EQ (param (0, 11).getValue(), 0);
    deliver();
    EXPECT_FALSE (buttonOf (e, 0).getToggleState());
    EXPECT_FALSE (buttonOf (e, 1).getToggleState());

    // The click area at the top left goes back to side A.
    auto* area = dynamic_cast<juce::Button*> (e.getComponentAt (10, 10));
    ASSERT_NE (area, nullptr);
    click (*area);
    deliver();
    EXPECT_EQ (fxlayer (0).getValue(), 0);
    EXPECT_EQ (e.getShownFrame (13), 0);
    EXPECT_EQ (leafOf (e, 0), 0);
}

// "PQ5": the label shows Stereo, and the top left corner has nothing to click.
TEST_F (DualEditors, StereoMidEqHasNoPageControl)
{
    FxTableEditor& e = open (0, "PQ5");
    EXPECT_EQ (e.getShownFrame (11), 2);
    EXPECT_EQ (e.getComponentAt (10, 10), &e);
    EXPECT_TRUE (e.getControl (10)->getBounds().isEmpty());
    EXPECT_EQ (leafOf (e, 9), 8); // Transf

    FxTableEditor& dual = openOn (1, "PQ5S", 1);
    EXPECT_EQ (leafOf (dual, 0), 9);
    EXPECT_EQ (leavesOf (dual, 2, 7), range (10, 7));
    EXPECT_EQ (leafOf (dual, 9), 17);
}

// The stepped knobs: EQ1 LoFreq at 3 shows frame 34 (16 + 6 x 3), EQ5 MidFreq at 10 frame 50,
// the last one.
TEST_F (DualEditors, SteppedKnobFrames)
{
    FxTableEditor& eq1 = open (0, "P1A");
    param (0, 3).setValue (3);
    deliver();
    EXPECT_EQ (knobOf (eq1, 4).getFrame(), 34);
    EXPECT_EQ (knobOf (eq1, 4).getBounds(), juce::Rectangle<int> (230, 122, 56, 56));
    param (0, 7).setValue (2); // HiFreq: 7 + 6 x 2
    deliver();
    EXPECT_EQ (knobOf (eq1, 8).getFrame(), 19);
    param (0, 9).setValue (2); // HiAttenF: three positions
    deliver();
    EXPECT_EQ (knobOf (eq1, 10).getFrame(), 2);

    FxTableEditor& eq5 = open (1, "PQ5");
    param (1, 4).setValue (10);
    deliver();
    EXPECT_EQ (knobOf (eq5, 5).getFrame(), 50);
    param (1, 2).setValue (4); // LoFreq: 13 + 6 x 4
    deliver();
    EXPECT_EQ (knobOf (eq5, 3).getFrame(), 37);
}

// The fair compressor: "FAC1M" side has knobs on 7-12 and its one On on 0; "FAC2" side B knobs on
// 8-13 and On on 7.
TEST_F (DualEditors, FairCompressorPages)
{
    FxTableEditor& ms = openOn (0, "FAC1M", 1);
    EXPECT_EQ (leavesOf (ms, 0, 6), range (7, 6));
    EXPECT_EQ (leafOf (ms, 8), 0);
    EXPECT_EQ (ms.getBoundLeaf (7), nullptr);
    EXPECT_TRUE (ms.getControl (7)->getBounds().isEmpty());
    EXPECT_EQ (ms.getControl (10)->getBounds(), juce::Rectangle<int> (25, 10, 77, 20)); // mid/side
    EXPECT_TRUE (buttonOf (ms, 10).getToggleState());
    EXPECT_TRUE (ms.getControl (9)->getBounds().isEmpty());

    FxTableEditor& dual = openOn (1, "FAC2", 1);
    EXPECT_EQ (leavesOf (dual, 0, 6), range (8, 6));
    EXPECT_EQ (leafOf (dual, 7), 7);
    EXPECT_EQ (dual.getControl (9)->getBounds(), juce::Rectangle<int> (18, 8, 28, 29));
    EXPECT_EQ (dual.getControl (0)->getBounds(), juce::Rectangle<int> (307, 52, 91, 91));
    EXPECT_EQ (dual.getControl (2)->getBounds(), juce::Rectangle<int> (545, 48, 89, 79));

    FxTableEditor& lec = openOn (2, "LEC2", 1);
    EXPECT_EQ ((std::vector<int> { leafOf (lec, 0), leafOf (lec, 1), leafOf (lec, 2), leafOf (lec, 3), leafOf (lec, 4) }),
               (std::vector<int> { 5, 6, 7, 8, 9 }));
}

// The needle: gain reduction 0 gives 1 (frame 1), 0.7 gives 1 + 23 = 24, kept at 22 and stored as
// 21, the last frame. The needle cannot be dragged, and a record of another page's value leaves
// it alone.
TEST_F (DualEditors, VuNeedleFromMeterSet14)
{
    FxTableEditor& e = openOn (3, "FAC2", 1);
    FxRotary& needle = knobOf (e, 6);
    Cparam& vu = *local->effects[3]->fxfaircompVu;
    EXPECT_EQ (needle.getBounds(), juce::Rectangle<int> (145, 61, 102, 44));
    EXPECT_FALSE (needle.getKnob().isVisible());
    EXPECT_FALSE (needle.getKnob().isEnabled());

    gainReduction (3, 1, 0.0f);
    EXPECT_EQ (vu.getValue(), 1);
    EXPECT_EQ (needle.getFrame(), 1);
    gainReduction (3, 1, 0.7f);
    EXPECT_EQ (vu.getValue(), 21);
    EXPECT_EQ (needle.getFrame(), 21);
    gainReduction (3, 1, 0.25f); // 1 + trunc(8.53)
    EXPECT_EQ (vu.getValue(), 9);
    fxtest::saveToGallery (e, "editor-fac2-needle");
    gainReduction (3, 0, 0.3f); // the value of side A
    EXPECT_EQ (vu.getValue(), 1);

    FxTableEditor& ulc = open (4, "ULC");
    gainReduction (4, 0, 0.5f); // 1 + trunc(16.25)
    EXPECT_EQ (local->effects[4]->fxulticompVu->getValue(), 17);
    EXPECT_EQ (knobOf (ulc, 12).getFrame(), 32 * 17 / 31);
    gainReduction (4, 0, 2.0f);
    EXPECT_EQ (local->effects[4]->fxulticompVu->getValue(), 31);
}

// The ultimo compressor's ratio buttons: ratio 2 lights button 2 only; a click on it relights it;
// All sets 4 and lights all four, All again sets 3; Off switches a running unit off.
TEST_F (DualEditors, UltimoRatioButtons)
{
    FxTableEditor& e = open (0, "ULC");
    Cparam& ratio = param (0, 5);
    auto lit = [&]
    {
        std::vector<bool> out;
        for (int i = 0; i < 4; ++i)
            out.push_back (buttonOf (e, 4 + 2 * i).getToggleState());
        out.push_back (buttonOf (e, 13).getToggleState());
        return out;
    };
    ratio.setValue (2);
    deliver();
    EXPECT_EQ (lit(), (std::vector<bool> { false, false, true, false, false }));
    EXPECT_EQ (e.getControl (8)->getBounds(), juce::Rectangle<int> (504, 77, 14, 33));

    click (buttonOf (e, 8));
    deliver();
    EXPECT_EQ (ratio.getValue(), 2);
    EXPECT_EQ (lit(), (std::vector<bool> { false, false, true, false, false }));

    click (buttonOf (e, 4));
    deliver();
    EXPECT_EQ (ratio.getValue(), 0);
    EXPECT_EQ (lit(), (std::vector<bool> { true, false, false, false, false }));

    click (buttonOf (e, 13)); // All
    deliver();
    EXPECT_EQ (ratio.getValue(), 4);
    EXPECT_EQ (lit(), (std::vector<bool> { true, true, true, true, true }));
    click (buttonOf (e, 13));
    deliver();
    EXPECT_EQ (ratio.getValue(), 3);
    EXPECT_EQ (lit(), (std::vector<bool> { false, false, false, true, false }));

    // One button off of a full row: three stay lit and the ratio stays 4.
    click (buttonOf (e, 13));
    deliver();
    click (buttonOf (e, 6));
    deliver();
    EXPECT_EQ (ratio.getValue(), 4);
    EXPECT_EQ (lit(), (std::vector<bool> { true, false, true, true, true }));
    // Lighting it again makes a full row: ratio 4.
    click (buttonOf (e, 6));
    deliver();
    EXPECT_EQ (ratio.getValue(), 4);

    param (0, 0).setValue (1);
    deliver();
    EXPECT_FALSE (buttonOf (e, 15).getToggleState());
    click (buttonOf (e, 15)); // Off
    deliver();
    EXPECT_EQ (param (0, 0).getValue(), 0);
    EXPECT_TRUE (buttonOf (e, 15).getToggleState());
    EXPECT_FALSE (buttonOf (e, 14).getToggleState());
    click (buttonOf (e, 14)); // On
    deliver();
    EXPECT_EQ (param (0, 0).getValue(), 1);
    EXPECT_FALSE (buttonOf (e, 15).getToggleState());
}

// A ratio that leaves 4 (from the console, a scene, a preset) keeps its new value: the All
// button's own change, which the editor derived, does not write the ratio back. Likewise "ULC2"
// switched from a side at 4 to a side at 1.
TEST_F (DualEditors, RatioLeavingFourStays)
{
    FxTableEditor& e = open (0, "ULC");
    Cparam& ratio = param (0, 5);
    ratio.setIntFromConsole (4);
    deliver();
    ASSERT_EQ (localButton (0, 4).getValue(), 1);
    ratio.setIntFromConsole (1);
    deliver();
    EXPECT_EQ (ratio.getValue(), 1);
    EXPECT_EQ (localButton (0, 4).getValue(), 0);
    EXPECT_TRUE (buttonOf (e, 6).getToggleState());
    EXPECT_FALSE (buttonOf (e, 13).getToggleState());

    FxTableEditor& dual = open (1, "ULC2");
    param (1, 5).setValue (4);
    param (1, 11).setValue (1);
    param (1, 6).setValue (0); // side B off
    deliver();
    ASSERT_EQ (localButton (1, 4).getValue(), 1);
    fxlayer (1).setValue (1);
    deliver();
    EXPECT_EQ (param (1, 5).getValue(), 4);
    EXPECT_EQ (param (1, 11).getValue(), 1);
    EXPECT_EQ (leafOf (dual, 14), 6);
    EXPECT_TRUE (buttonOf (dual, 6).getToggleState());
    EXPECT_FALSE (buttonOf (dual, 4).getToggleState());
    EXPECT_TRUE (buttonOf (dual, 15).getToggleState()); // Off: side B is off
    EXPECT_TRUE (buttonOf (dual, 16).getToggleState());  // A/B lit on side B
}
} // namespace
