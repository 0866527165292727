/*
 * Turns the leaves of a strip's gate or dynamics section into one y coordinate per pixel column.
 * Both compute methods look the strip up, derive a gain in dB for each column's input level, store
 * the height of level plus gain and ask for a repaint. paint reads only the stored points, so a
 * changed leaf or size shows after the next compute call. Both axes are scaled by the height, so a
 * square component shows the whole level span.
 */
#include "widgets/curves/curves_dyn.h"

#include "model/console/croot.h"

#include <cmath>

namespace
{
constexpr float kRatios[12] = { 1.1f, 1.3f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f, 7.0f, 10.0f, 20.0f, 100.0f };

// dB of an amplitude, −127 at or below 5e-7.
float dbOf (float amplitude) { return amplitude > 5e-7f ? 20.0f * std::log10 (amplitude) : -127.0f; }
float amplitudeOf (float db) { return std::pow (10.0f, db / 20.0f); }

const Cchannel* stripOf (int index)
{
    const Croot* root = consoleRoot;
    if (root == nullptr || index < 0 || index >= Croot::kStripCount)
        return nullptr;
    return root->strips[static_cast<size_t> (index)];
}
} // namespace

Cdyngraph::Cdyngraph (int n)
{
    const int count = juce::jlimit (0, kMaxPoints, n);
    for (int i = 0; i < count; ++i)
        points[static_cast<size_t> (i)] = static_cast<float> (n - i);
}

void Cdyngraph::computeGateCurve (int strip)
{
    const Cchannel* s = stripOf (strip);
    const int h = getHeight();
    curveShown = s != nullptr && s->gate != nullptr;
    if (curveShown && h > 0)
    {
        const int mode = s->gate->mode->getValue();
        // Going to an amplitude and back keeps the value down to about −126 dB; below that dbOf
        // answers −127.
        const float threshold = dbOf (amplitudeOf (s->gate->thr->getFloat()));
        const float rangeDb = s->gate->range->getFloat();
        const float slope = mode <= 2 ? static_cast<float> (mode + 1) : 0.0f; // EXP2, EXP3, EXP4; GATE and DUCK none
        const bool duck = mode == 4;
        const float floorGain = duck ? dbOf (1.0f) : dbOf (amplitudeOf (-rangeDb));
        const float aboveGain = duck ? dbOf (amplitudeOf (-rangeDb)) : dbOf (1.0f);

        const int w = columns();
        const auto fh = static_cast<float> (h);
        for (int i = 0; i < w; ++i)
        {
            const float level = 80.0f * (static_cast<float> (i) / fh - 1.0f);
            float gain = aboveGain;
            // EXP2 has slope 1: with a threshold of −40, a level of −50 gets a gain of −10 dB and
            // leaves at −60. floorGain limits the drop.
            if (level < threshold)
                gain = slope == 0.0f ? floorGain : juce::jmax (floorGain, slope * (level - threshold));
            points[static_cast<size_t> (i)] = 0.4f - (level + gain) * fh / 80.0f;
        }
    }
    repaint();
}

void Cdyngraph::computeDynCurve (int strip)
{
    const Cchannel* s = stripOf (strip);
    const int h = getHeight();
    curveShown = s != nullptr && s->dyn != nullptr;
    if (curveShown && h > 0)
    {
        const bool expander = s->dyn->mode->getValue() == 1;
        const float threshold = s->dyn->thr->getFloat();
        const float ratio = kRatios[juce::jlimit (0, 11, s->dyn->ratio->getValue())];
        const float knee = s->dyn->knee->getFloat();

        // Values shared by every column.
        const float sign = expander ? -1.0f : 1.0f;
        const float thresholdTerm = sign * threshold * -0.16666667f;
        const float c2 = -0.3f * knee;
        const float c3 = knee > 0.1f ? -1.0f / (1.2f * knee) : 1.0f;
        const float halfWidth = 0.6f * knee;
        const float q = expander ? 1.0f - ratio : 1.0f / ratio - 1.0f;

        const int w = columns();
        const auto fh = static_cast<float> (h);
        for (int i = 0; i < w; ++i)
        {
            const float level = 60.0f * (static_cast<float> (i) / fh - 1.0f);
            // u is the distance from the threshold in steps of about 6 dB, negative where the gain
            // changes: above the threshold for the compressor, below it for the expander. With
            // threshold −24, level −12 and ratio 4, u is about −2, q is −0.75 and the gain about
            // −9 dB.
            const float u = sign * (-0.1660964f * level) - thresholdTerm;
            // For a knee above 0.1 the parabola meets both straight parts: it equals u at
            // −halfWidth and 0 at +halfWidth.
            float c = u < -halfWidth ? u : 0.5f * (c3 * u * u + u + c2);
            c *= q;
            if (u >= halfWidth)
                c = 0.0f;
            const float gain = -6.0206f * c;
            points[static_cast<size_t> (i)] = 0.4f - (level + gain) * fh / 60.0f;
        }
    }
    repaint();
}

void Cdyngraph::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    if (! curveShown)
        return;
    g.setColour (curveColour);

    juce::Path path;
    path.startNewSubPath (1.0f, points[0]);
    const int w = columns();
    // A segment is left out when the column before it already reached the top, so no line runs
    // along the upper edge.
    for (int i = 1; i <= w - 2; ++i)
        if (points[static_cast<size_t> (i - 1)] > 1.0f)
            path.lineTo (static_cast<float> (i), juce::jmax (points[static_cast<size_t> (i)], 1.0f));
    g.strokePath (path, juce::PathStrokeType (lineWidth, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}
