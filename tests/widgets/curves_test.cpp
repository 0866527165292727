// Envelope time, key filter and EQ curves: trapezoid corners from the strip's leaves, filter
// responses against independent prototypes, drawing, and the band handles' edits.

#include "widgets/curves/curves.h"
#include "widgets/look/widgetcolours.h"

#include "tests/model/filter_reference.h"
#include "tests/widgets/meter_support.h"
#include "tests/widgets/widget_fixture.h"

using namespace widgettest;
using namespace metertest;
using juce::Colour;

namespace
{
constexpr double kFrequencies[] = { 30.0, 100.0, 500.0, 1000.0, 3000.0, 8000.0, 16000.0 };

// Column of a frequency on a curve of width w.
int columnOf (double f, int w) { return static_cast<int> (curveXFraction (f) * w); }

// Number of pixels of a column, within rows from .. to, near a colour.
int inColumn (const juce::Image& image, int x, int from, int to, Colour colour, int tolerance = 40)
{
    return countNear (image, { x, from, 1, to - from }, colour, tolerance);
}
} // namespace

TEST (CtimeCurve, TrapezoidFromTheStripLeaves)
{
    Trees trees;
    Cchgate& gate = *trees.console->strips[3]->gate;
    CtimeCurve curve (0);
    curve.setSize (150, 100);
    curve.channel = 3;

    const struct
    {
        int attack, hold, release;
        CtimeCurve::Shape shape;
    } cases[] = {
        { 60, 50, 100, { true, 38, 63, 87, 137, 50 } },
        { 0, 0, 0, { true, 75, 75, 75, 75, 50 } },      // collapses to a vertical stroke at the middle
        { 120, 100, 100, { true, 0, 50, 100, 150, 50 } }, // spans the whole width
    };
    for (const auto& c : cases)
    {
        gate.attack->setValue (c.attack);
        gate.hold->setValue (c.hold);
        gate.release->setValue (c.release);
        const CtimeCurve::Shape s = curve.computeShape();
        EXPECT_TRUE (s.valid);
        EXPECT_EQ (s.attackStart, c.shape.attackStart) << c.attack;
        EXPECT_EQ (s.holdStart, c.shape.holdStart) << c.hold;
        EXPECT_EQ (s.holdEnd, c.shape.holdEnd) << c.hold;
        EXPECT_EQ (s.releaseEnd, c.shape.releaseEnd) << c.release;
        EXPECT_EQ (s.top, c.shape.top);
    }

    // Drawn: background, filled trapezoid, hold markers over the full height.
    gate.attack->setValue (60);
    gate.hold->setValue (50);
    gate.release->setValue (100);
    const juce::Image image = paintImage (curve);
    EXPECT_PIXEL (image, 2, 2, 0xff000000);
    EXPECT_PIXEL (image, 75, 80, 0xff315580);
    for (int x : { 63, 86 })
        EXPECT_EQ (inColumn (image, x, 0, 100, Colour (0xff63a9ff), 8), 100) << x;

    // The dynamics section of a bus has times; its gate does not exist, nor a DCA's sections.
    CtimeCurve busDyn (1);
    busDyn.setSize (90, 60);
    busDyn.channel = 50;
    EXPECT_TRUE (busDyn.computeShape().valid);
    CtimeCurve busGate (0);
    busGate.setSize (90, 60);
    busGate.channel = 50;
    EXPECT_FALSE (busGate.computeShape().valid);
    busGate.channel = 75;
    EXPECT_FALSE (busGate.computeShape().valid);
    EXPECT_EQ (countNear (paintImage (busGate), { 0, 0, 90, 60 }, Colour (0xff000000), 0), 90 * 60);
}

TEST (CenvCurve, KeyFilterResponses)
{
    CenvCurve curve (0);
    curve.setSize (200, 100);
    // Types 0-3: first and second order low and high cuts.
    const int shapes[] = { 22, 16, 26, 21 };
    for (int type = 0; type < 4; ++type)
    {
        curve.setKeyFilter (1000.0f, type);
        for (double f : kFrequencies)
            EXPECT_NEAR (curve.responseAt (static_cast<float> (f)), 2.0 * filterref::shapeDb (shapes[type], f, 1000.0, 0, 0), 0.02)
                << "type " << type << " at " << f;
    }
    // A second-order low cut is 3 dB (6.02 response units) down at its frequency.
    curve.setKeyFilter (1000.0f, 1);
    EXPECT_NEAR (curve.responseAt (1000.0f), -6.02, 0.01);

    // Types 4-8: band-passes of Q 1, 2, 3, 5, 10 centred on the frequency.
    const double qs[] = { 1.0, 2.0, 3.0, 5.0, 10.0 };
    for (int type = 4; type <= 8; ++type)
    {
        curve.setKeyFilter (2500.0f, type);
        EXPECT_NEAR (curve.responseAt (2500.0f), 0.0, 0.001) << type;
        for (double f : kFrequencies)
            EXPECT_NEAR (curve.responseAt (static_cast<float> (f)), 2.0 * filterref::shapeDb (29, f, 2500.0, 0, qs[type - 4]), 0.02)
                << "type " << type << " at " << f;
    }

    // Response 0 at 30 % of the height from the top; the marker at the frequency's column.
    EXPECT_FLOAT_EQ (curve.yOf (0.0), 30.0f);
    EXPECT_FLOAT_EQ (curve.yOf (40.0), -40.0f);
    curve.setKeyFilter (2500.0f, 4);
    const juce::Image image = paintImage (curve);
    const int marker = columnOf (2500.0, 200);
    EXPECT_EQ (inColumn (image, marker, 0, 100, Colour (0xff808080), 8), 100);
    EXPECT_GT (inColumn (image, marker - 1, 27, 33, Colour (0xff808080), 60), 0) << "the band-pass peaks on the zero line";
    EXPECT_PIXEL (image, 5, 5, 0xff000000);
}

TEST (CeqCurve, SummedResponsesMatchThePrototypes)
{
    CeqCurve curve;
    curve.setSize (400, 200);
    // Channel bands: low shelf, peak, reciprocal peak, high shelf.
    curve.setBand (5, 0, 1, 100.0f, 9.0f, 1.0f);
    curve.setBand (5, 1, 2, 1000.0f, -6.0f, 1.4f);
    curve.setBand (5, 2, 3, 3000.0f, 10.0f, 3.0f);
    curve.setBand (5, 3, 4, 8000.0f, -4.0f, 1.0f);
    curve.setSlotRange (0, 4);
    for (double f : kFrequencies)
    {
        const double expected = filterref::shapeDb (17, f, 100.0, 9.0, 1.0) + filterref::shapeDb (18, f, 1000.0, -6.0, 1.4)
                                + filterref::shapeDb (19, f, 3000.0, 10.0, 3.0) + filterref::shapeDb (20, f, 8000.0, -4.0, 1.0);
        EXPECT_NEAR (curve.responseAt (static_cast<float> (f)), 2.0 * expected, 0.04) << f;
    }

    // A +6 dB peak reads 12 at its centre; cuts are second-order Butterworth.
    curve.setBand (5, 1, 2, 1000.0f, 6.0f, 2.0f);
    curve.setSlotRange (1, 2);
    EXPECT_NEAR (curve.responseAt (1000.0f), 12.0, 1e-4);
    curve.setBand (5, 0, 0, 80.0f, 0.0f, 1.0f);
    curve.setBand (5, 3, 5, 12000.0f, 0.0f, 1.0f);
    for (double f : kFrequencies)
    {
        curve.setSlotRange (0, 1);
        EXPECT_NEAR (curve.responseAt (static_cast<float> (f)), 2.0 * filterref::shapeDb (16, f, 80.0, 0, 0), 0.02) << f;
        curve.setSlotRange (3, 4);
        EXPECT_NEAR (curve.responseAt (static_cast<float> (f)), 2.0 * filterref::shapeDb (21, f, 12000.0, 0, 0), 0.02) << f;
    }

    // The channel's low cut is a fourth-order Butterworth pair in slots 4 and 5.
    curve.setLowCut (120.0f);
    curve.setSlotRange (4, 6);
    for (double f : kFrequencies)
        EXPECT_NEAR (curve.responseAt (static_cast<float> (f)), 2.0 * filterref::cascadeDb (5, false, f, 120.0), 0.02) << f;
    curve.resetBand (4);
    curve.resetBand (5);
    EXPECT_NEAR (curve.responseAt (50.0f), 0.0, 1e-12);
}

TEST (CeqCurve, TwoBiquadTypesOnBandsZeroAndFive)
{
    Trees trees;
    CeqCurve curve;
    curve.setSize (400, 200);
    // A matrix: band 1 in LR24 low cut, band 6 in LR12 high cut.
    trees.console->strips[64]->eq->bands[0]->type->setValue (13);
    trees.console->strips[64]->eq->bands[5]->type->setValue (9);
    curve.setBand (64, 0, 13, 200.0f, 0.0f, 1.0f);
    curve.setBand (64, 5, 9, 5000.0f, 0.0f, 1.0f);
    curve.setSlotRange (0, 6);
    for (double f : kFrequencies)
        EXPECT_NEAR (curve.responseAt (static_cast<float> (f)),
                     2.0 * (filterref::cascadeDb (7, false, f, 200.0) + filterref::cascadeDb (3, true, f, 5000.0)), 0.04)
            << f;

    // Bands 2 and 5 carry the second halves: pushes for them are ignored.
    const DisplayBiquad second = curve.getSlot (1);
    const DisplayBiquad fifth = curve.getSlot (4);
    curve.setBand (64, 1, 2, 1000.0f, 12.0f, 1.0f);
    curve.setBand (64, 4, 2, 1000.0f, 12.0f, 1.0f);
    EXPECT_EQ (curve.getSlot (1).b0, second.b0);
    EXPECT_EQ (curve.getSlot (1).na1, second.na1);
    EXPECT_EQ (curve.getSlot (4).b0, fifth.b0);
    // Once band 1 is a plain type again, band 2 is its own.
    trees.console->strips[64]->eq->bands[0]->type->setValue (2);
    curve.setBand (64, 1, 2, 1000.0f, 12.0f, 1.0f);
    curve.setSlotRange (1, 2);
    EXPECT_NEAR (curve.responseAt (1000.0f), 24.0, 1e-4);
}

TEST (CeqCurve, DrawingCurvesHandlesAndGrid)
{
    const Colour blue (0xff2e79ff);
    CeqCurve curve;
    curve.backgroundColour = Colour (0xff000000);
    curve.setSize (400, 200);
    curve.mode = 1;

    // A fresh curve draws its main line in a visible colour: all flat, the centre line.
    juce::Image flat = paintImage (curve);
    EXPECT_GT (inColumn (flat, 300, 97, 103, blue), 0);
    EXPECT_EQ (inColumn (flat, 300, 0, 95, blue), 0);
    EXPECT_EQ (inColumn (flat, 300, 105, 200, blue), 0);

    // +6 dB at 1 kHz reaches h/2 − 0.15h = 70 at the 1 kHz column, where its handle is centred.
    curve.setBand (5, 0, 2, 1000.0f, 6.0f, 2.0f);
    curve.setBandColour (0, Colour (0xffffd800));
    curve.setBandCount (1);
    const juce::Image peak = paintImage (curve);
    const int x = columnOf (1000.0, 400);
    EXPECT_GT (inColumn (peak, x, 68, 73, blue), 0);
    EXPECT_EQ (curve.getHandle (0).getBounds(), juce::Rectangle<int> (x - 20, 50, 40, 40));
    EXPECT_FALSE (curve.getHandle (1).isVisible());
    EXPECT_GT (countNear (peak, curve.getHandle (0).getBounds(), Colour (0xffffd800), 40), 20);

    // Mode 2 (low cut on, equaliser off): the low cut in its colour, the equaliser in grey.
    const Colour red (0xffff0000), green (0xff00ff00), grey (0xff808080);
    curve.setLineColour (0, red);
    curve.setLineColour (1, green);
    curve.setLowCut (200.0f);
    curve.mode = 2;
    juce::Image two = paintImage (curve);
    const int lowCutRow = static_cast<int> (200 - (-6.02 / 40 + 1) * 100); // −3 dB at 200 Hz
    EXPECT_GT (inColumn (two, columnOf (200.0, 400), lowCutRow - 3, lowCutRow + 3, red), 0);
    EXPECT_GT (inColumn (two, x, 68, 73, grey), 0);
    EXPECT_EQ (countNear (two, two.getBounds(), green, 40), 0);
    // Mode 3: one coloured curve over all six slots.
    curve.mode = 3;
    juce::Image three = paintImage (curve);
    EXPECT_EQ (countNear (three, three.getBounds(), red, 40), 0);
    EXPECT_EQ (countNear (three, three.getBounds(), grey, 10), 0);
    EXPECT_GT (inColumn (three, columnOf (200.0, 400), lowCutRow - 3, lowCutRow + 3, green), 0);

    // The grid needs more than 200 pixels; 43 or fewer get a centre line and an outline.
    const Colour gridGrey (0xff555555);
    for (int w : { 201, 200, 40 })
    {
        CeqCurve small;
        small.backgroundColour = Colour (0xff000000);
        small.setSize (w, 100);
        const juce::Image image = paintImage (small);
        const int gridInTopRow = countNear (image, { 0, 2, w, 1 }, gridGrey, 4);
        if (w > 200)
            EXPECT_GT (gridInTopRow, 15) << w;
        else
            EXPECT_EQ (gridInTopRow, 0) << w;
        if (w <= 43)
        {
            EXPECT_PIXEL (image, 0, 0, WidgetColours::outline);
            EXPECT_PIXEL (image, 20, 99, WidgetColours::outline);
            EXPECT_PIXEL (image, 10, 50, 0xff555555);
        }
    }
}

TEST (CeqCurve, HandleDragsEditTheSelectedStrip)
{
    Trees trees;
    Cparam* selidx = trees.console->stat->selidx;
    Cparam* eqband = trees.local->chan->eqband;
    selidx->setValue (48);
    Cpeqband& band = *trees.console->strips[48]->eq->bands[1];
    band.f->setValue (100);
    band.g->setValue (60); // 0 dB
    band.q->setValue (30);
    CeqCurve::frequencyRemainder = {};

    CeqCurve curve;
    curve.setSize (201, 120); // one frequency step per pixel
    EXPECT_FLOAT_EQ (curve.getPixelsPerStep(), 1.0f);
    FilterDrag& handle = curve.getHandle (1);
    auto at = [&] (float px, float py) { return juce::Point<float> (px, py); };
    auto move = [&] (juce::Point<float> p, juce::ModifierKeys mods = {}) { handle.mouseDrag (mouseEvent (handle, p, mods, at (20, 20), true)); };

    handle.mouseDown (mouseEvent (handle, at (20, 20)));
    EXPECT_EQ (eqband->getValue(), 1);
    move (at (30, 20));
    EXPECT_EQ (band.f->getValue(), 110);
    move (at (30, 21)); // one pixel down is not a move
    EXPECT_EQ (band.g->getValue(), 60);
    move (at (30, 24)); // four down from the last move: half a dB per two pixels
    EXPECT_FLOAT_EQ (band.g->getFloat(), -1.0f);
    move (at (30, 18)); // six up
    EXPECT_FLOAT_EQ (band.g->getFloat(), 0.5f);
    move (at (30, 22), juce::ModifierKeys::ctrlModifier);
    EXPECT_EQ (band.q->getValue(), 32);
    move (at (30, 16), juce::ModifierKeys::rightButtonModifier);
    EXPECT_EQ (band.q->getValue(), 29);
    handle.mouseUp (mouseEvent (handle, at (30, 16)));
    EXPECT_EQ (handle.getLastPosition(), juce::Point<int> (0, 0));

    // Fractions of a step carry over between events: half a step per pixel.
    curve.setSize (402, 120);
    handle.mouseDown (mouseEvent (handle, at (20, 20)));
    move (at (23, 20));
    EXPECT_EQ (band.f->getValue(), 111);
    move (at (24, 20));
    EXPECT_EQ (band.f->getValue(), 112);

    // The wheel steps the Q and selects the band.
    curve.setSelectedBand (0);
    handle.mouseWheelMove (mouseEvent (handle, at (20, 20)), juce::MouseWheelDetails { 0.0f, 0.5f, false, false, false });
    EXPECT_EQ (band.q->getValue(), 30);
    handle.mouseWheelMove (mouseEvent (handle, at (20, 20)), juce::MouseWheelDetails { 0.0f, -0.5f, false, false, false });
    EXPECT_EQ (band.q->getValue(), 29);
    EXPECT_EQ (curve.getSelectedBand(), 1);
    EXPECT_EQ (eqband->getValue(), 1);

    // On a channel the handle of band 5 is the preamp low cut: sideways only, 1.15 times faster;
    // its wheel changes nothing but selects the band.
    selidx->setValue (0);
    curve.setSize (201, 120);
    Cparam* hpf = trees.console->strips[0]->preamp->hpf;
    hpf->setValue (20);
    CeqCurve::frequencyRemainder = {};
    FilterDrag& lowCut = curve.getHandle (4);
    lowCut.mouseDown (mouseEvent (lowCut, at (20, 20)));
    lowCut.mouseDrag (mouseEvent (lowCut, at (30, 30), {}, at (20, 20), true));
    EXPECT_EQ (hpf->getValue(), 31);
    EXPECT_NEAR (CeqCurve::frequencyRemainder[4], 0.5f, 1e-4f);
    lowCut.mouseWheelMove (mouseEvent (lowCut, at (20, 20)), juce::MouseWheelDetails { 0.0f, 1.0f, false, false, false });
    EXPECT_EQ (hpf->getValue(), 31);
    EXPECT_EQ (curve.getSelectedBand(), 4);
    EXPECT_EQ (eqband->getValue(), 4);
}
