/*
 * Turns leaf steps into display text and slider ranges. printedStep previews a step without
 * writing the leaf: it clamps the step, lets the leaf print its own current value, and otherwise
 * converts through realOfStep and formats by the leaf's law.
 */
#include "widgets/controls/leaftext.h"

#include "model/tree/valuetext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

const char* const kUnitSuffixes[kNumUnitSuffixes] = { " ", " ms", " s", " Hz", " dB", " %", " ft", " m", " kHz" };

const char* unitSuffix (int unitFlags)
{
    return unitFlags >= 0 && unitFlags < kNumUnitSuffixes ? kUnitSuffixes[unitFlags] : "";
}

juce::String printedValue (const Cparam& leaf) { return juce::String (leaf.valueText()); }

namespace
{
// The real value of a step, by the same arithmetic as the leaf's own printer.
float realOfStep (const LeafLaw& law, int step)
{
    switch (law.kind)
    {
        case NodeType::Linear:
            // With maxStep 0 the division below would be by zero.
            if (law.maxStep == 0)
                return law.minValue;
            return (law.maxValue - law.minValue) * static_cast<float> (step) / static_cast<float> (law.maxStep) + law.minValue;
        case NodeType::Logarithmic:
            // maxValue serves here as the exponent per step, not as the top of the range; step 0
            // gives minValue.
            return std::exp (static_cast<float> (step) * law.maxValue) * law.minValue;
        case NodeType::FaderLevel:
        case NodeType::Level:
        {
            if (step <= 0 || law.maxStep == 0)
                return -144.0f;
            const double s = static_cast<float> (step);
            const double n = static_cast<float> (law.maxStep);
            // Four straight segments meet near -10, -30 and -60 dB. With maxStep 1023 the joints
            // are steps 512, 256 and 64; step 1023 gives +10 dB and step 512 about -9.98 dB.
            const int half = (law.maxStep + 1) / 2, quarter = (law.maxStep + 1) / 4, sixteenth = (law.maxStep + 1) / 16;
            double db;
            if (step >= half)
                db = 40.0 * s / n - 30.0;
            else if (step >= quarter)
                db = 80.0 * s / n - 50.0;
            else if (step >= sixteenth)
                db = 160.0 * s / n - 70.0;
            else
                db = 480.0 * s / n - 90.0;
            return static_cast<float> (db);
        }
        default:
            return static_cast<float> (step);
    }
}
} // namespace

juce::String printedStep (const Cparam& leaf, int step)
{
    const LeafLaw& law = leaf.getLaw();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    step = std::clamp (step, law.minStep, std::max (law.minStep, law.maxStep));
    if (law.kind == NodeType::Text || step == leaf.getValue())
        return printedValue (leaf);

    char text[256] = {};
    int n = 0;
    switch (law.kind)
    {
        case NodeType::Integer:
            n = formatText (text, sizeof (text), law.format, step);
            break;
        case NodeType::Enumeration:
            return juce::String (leaf.getEnumText (step));
        case NodeType::Linear:
        case NodeType::Logarithmic:
            n = formatText (text, sizeof (text), law.format, realOfStep (law, step));
            break;
        case NodeType::FaderLevel:
        case NodeType::Level:
        {
            const float x = realOfStep (law, step);
            // Catches small negatives that would print as -0.0: step 767 of 1023 gives about -0.01
            // dB.
            if (x > -0.1f && x < 0.1f)
                return "  0.0";
            if (x <= -90.0f)
                return "  -oo";
            n = formatText (text, sizeof (text), "%+5.1f", x);
            break;
        }
        default:
            return {};
    }
    // A negative n would turn into a huge size_t.
    return juce::String (text, static_cast<size_t> (std::max (0, n)));
}

juce::Range<int> sliderRangeOf (const Cparam& leaf)
{
    const LeafLaw& law = leaf.getLaw();
    // A leaf fixed at step 5 yields 5 to 6; printedStep clamps 6 back to 5, so both positions show
    // the same text.
    const int top = law.maxStep > law.minStep ? law.maxStep : law.minStep + 1;
    return { law.minStep, top };
}
