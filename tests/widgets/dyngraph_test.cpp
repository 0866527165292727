// Dynamics transfer curve: the points of every gate and compressor mode against the transfer
// functions they stand for, the knee, drawing, and the bounds of the point array.

#include "widgets/curves/curves_dyn.h"

#include "tests/widgets/meter_support.h"
#include "tests/widgets/widget_fixture.h"

#include <functional>

using namespace widgettest;
using namespace metertest;
using juce::Colour;

namespace
{
// Compares every column of a 100 × 100 graph with output = transfer(input), the input axis
// spanning `span` dB up to 0 dB.
void expectTransfer (const Cdyngraph& graph, float span, const std::function<float (float)>& transfer, float tolerance,
                     const std::string& what)
{
    for (int i = 0; i < 100; ++i)
    {
        const float level = span * (static_cast<float> (i) / 100.0f - 1.0f);
        const float y = 0.4f - transfer (level) * 100.0f / span;
        EXPECT_NEAR (graph.getPoint (i), y, tolerance) << what << " at " << level << " dB";
    }
}

void setGate (Cchgate& gate, int mode, float threshold, float range)
{
    gate.mode->setValue (mode);
    gate.thr->setFloat (threshold);
    gate.range->setFloat (range);
}

void setDyn (Cchcomp& dyn, int mode, float threshold, int ratioEntry, float knee)
{
    dyn.mode->setValue (mode);
    dyn.thr->setFloat (threshold);
    dyn.ratio->setValue (ratioEntry);
    dyn.knee->setFloat (knee);
}
} // namespace

TEST (Cdyngraph, GateModes)
{
    Trees trees;
    Cchgate& gate = *trees.console->strips[0]->gate;
    Cdyngraph graph (100);
    graph.setSize (100, 100);
    EXPECT_EQ (graph.getPoint (0), 100.0f);
    EXPECT_EQ (graph.getPoint (99), 1.0f);

    // GATE: identity above the threshold, the range lower below it. (Thresholds lie between
    // columns: exactly on one, rounding decides the side.)
    setGate (gate, 3, -40.5f, 60.0f);
    graph.computeGateCurve (0);
    expectTransfer (graph, 80.0f, [] (float l) { return l >= -40.5f ? l : l - 60.0f; }, 1e-3f, "GATE");

    // DUCK: identity below the threshold, lowered by the range above it.
    setGate (gate, 4, -30.0f, 20.0f);
    graph.computeGateCurve (0);
    expectTransfer (graph, 80.0f, [] (float l) { return l < -30.0f ? l : l - 20.0f; }, 1e-3f, "DUCK");

    // EXP2-4: slopes 2, 3 and 4 below the threshold until the floor of −range.
    for (int mode = 0; mode <= 2; ++mode)
    {
        setGate (gate, mode, -30.0f, 40.0f);
        graph.computeGateCurve (0);
        const float k = static_cast<float> (mode + 1);
        expectTransfer (graph, 80.0f, [k] (float l) { return l >= -30.0f ? l : std::max (l - 40.0f, l + k * (l + 30.0f)); }, 1e-3f,
                        "EXP" + std::to_string (mode + 2));
    }

    // Drawn as a line over the black background.
    setGate (gate, 3, -40.0f, 60.0f);
    graph.computeGateCurve (0);
    const juce::Image image = paintImage (graph);
    EXPECT_PIXEL (image, 5, 5, 0xff000000);
    EXPECT_GT (countNear (image, { 80, 18, 1, 5 }, Colour (0xff63a9ff), 60), 0); // −16 dB in, −16 out: y 20.4
}

TEST (Cdyngraph, CompressorAndExpanderModes)
{
    Trees trees;
    Cchcomp& dyn = *trees.console->strips[50]->dyn;
    Cdyngraph graph (100);
    graph.setSize (100, 100);
    // The curve's constants are rounded (a 6.02 dB unit against a sixth of the threshold): within
    // 0.25 dB of the ideal lines.
    const float tolerance = 0.25f * 100.0f / 60.0f;

    // COMP 4:1 at −24 dB, hard knee: identity below, thr + (L − thr)/4 above.
    setDyn (dyn, 0, -24.0f, 6, 0.0f);
    graph.computeDynCurve (50);
    expectTransfer (graph, 60.0f, [] (float l) { return l <= -24.0f ? l : -24.0f + (l + 24.0f) / 4.0f; }, tolerance, "COMP");

    // EXP 2:1 at −30 dB: thr + (L − thr)·2 below, identity above.
    setDyn (dyn, 1, -30.0f, 3, 0.0f);
    graph.computeDynCurve (50);
    expectTransfer (graph, 60.0f, [] (float l) { return l >= -30.0f ? l : -30.0f + (l + 30.0f) * 2.0f; }, tolerance, "EXP");

    // A soft knee (2): the straight lines more than the knee's half width away from the
    // threshold, and at the threshold itself the knee's depth of (1/r − 1)·W/8 with W the knee
    // width in dB.
    setDyn (dyn, 0, -24.0f, 6, 2.0f);
    graph.computeDynCurve (50);
    const float kneeWidth = 2.0f * 0.6f * 2.0f * 6.0206f;
    for (int i : { 0, 20, 30, 40, 76, 80, 99 })
    {
        const float l = 60.0f * (static_cast<float> (i) / 100.0f - 1.0f);
        const float out = l <= -24.0f ? l : -24.0f + (l + 24.0f) / 4.0f;
        EXPECT_NEAR (graph.getPoint (i), 0.4f - out * 100.0f / 60.0f, tolerance) << "knee, far from threshold at " << l;
    }
    const float atThreshold = -24.0f + (0.25f - 1.0f) * kneeWidth / 8.0f;
    EXPECT_NEAR (graph.getPoint (60), 0.4f - atThreshold * 100.0f / 60.0f, tolerance);
}

TEST (Cdyngraph, StaysWithinItsPointsAndDrawsNothingWithoutASection)
{
    Trees trees;
    // A size beyond the point array fills only the array.
    Cdyngraph large (500);
    EXPECT_EQ (large.getPoint (119), 381.0f);

    Cdyngraph wide (110);
    wide.setSize (300, 100);
    setGate (*trees.console->strips[0]->gate, 3, -40.0f, 60.0f);
    wide.computeGateCurve (0);
    EXPECT_NEAR (wide.getPoint (119), 0.4f - (80.0f * (119.0f / 100.0f - 1.0f)) * 100.0f / 80.0f, 1e-3f);
    EXPECT_GT (countNear (paintImage (wide), { 0, 0, 300, 100 }, Colour (0xff63a9ff), 60), 50);

    // A bus has no gate, a DCA has neither section: only the background.
    Cdyngraph graph (100);
    graph.setSize (100, 100);
    graph.computeGateCurve (50);
    EXPECT_FALSE (graph.hasCurve());
    EXPECT_EQ (countNear (paintImage (graph), { 0, 0, 100, 100 }, Colour (0xff000000), 0), 100 * 100);
    graph.computeDynCurve (50);
    EXPECT_TRUE (graph.hasCurve());
    graph.computeDynCurve (75);
    EXPECT_FALSE (graph.hasCurve());
    graph.computeGateCurve (-1);
    EXPECT_FALSE (graph.hasCurve());
}
