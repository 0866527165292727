/*
 * Provides the LED meters of the dynamics editors and the function that finds a slot's words in a
 * meter record. The base class owns the LEDs and offers range-checked access; the derived meters
 * place them and turn a level into lit LEDs. Some displays set every LED afresh, while others step
 * from the position kept since the last call, so that position has to agree with what is lit.
 */
#include "effects/editor/dynamics/ledmeters.h"

#include "model/console/fxtable.h"

#include <cmath>

namespace
{
// trunc toward zero of a real, as an int (values far out of range saturate).
int truncated (double x) { return static_cast<int> (juce::jlimit (-1.0e6, 1.0e6, std::trunc (x))); }
} // namespace

FxLedMeter::FxLedMeter (int count, int type, bool stepped, int width, int height) : ledWidth (width), ledHeight (height)
{
    for (int k = 0; k < count; ++k)
    {
        // A stepped meter gives LED k its own type, counting up from the first; otherwise all
        // share one.
        leds.push_back (std::make_unique<gui_meter_led> (stepped ? type + k : type, k));
        addAndMakeVisible (*leds.back());
    }
    // Clicks pass through to whatever lies behind, such as a button covering the meter area.
    setInterceptsMouseClicks (false, false);
}

bool FxLedMeter::isLit (int led) const { return led >= 0 && led < getNumLeds() && leds[static_cast<size_t> (led)]->isLit(); }

std::vector<int> FxLedMeter::litLeds() const
{
    std::vector<int> lit;
    for (int k = 0; k < getNumLeds(); ++k)
        if (isLit (k))
            lit.push_back (k);
    return lit;
}

// Numbers outside the meter are ignored, which the meters below rely on when a computed start
// falls outside the column.
void FxLedMeter::setLit (int led, bool on)
{
    if (led >= 0 && led < getNumLeds())
        leds[static_cast<size_t> (led)]->setLit (on);
}

void FxLedMeter::placeLed (int led, int x, int y)
{
    if (led >= 0 && led < getNumLeds())
        leds[static_cast<size_t> (led)]->setBounds (x, y, ledWidth, ledHeight);
}

// Returns a pointer into the record's own data, not a copy, or null if the record is of another
// set or the slot is invalid. With ten words per slot, slot 3 starts at float 30.
const float* slotMeterWords (const Cmessage& record, int set, int wordsPerSlot, int slot)
{
    if (record.kind != 'M' || record.type != 1 || record.index != set || record.pointer == nullptr || slot < 0 || slot >= kNumFxSlots)
        return nullptr;
    return static_cast<const float*> (record.pointer) + wordsPerSlot * slot;
}

//==============================================================================
Ccombimtr::Ccombimtr (int meterBand) : FxLedMeter (kLeds, 5 + meterBand, false, 13, 5), band (meterBand) {}

void Ccombimtr::resized()
{
    for (int k = 0; k < kLeds; ++k)
        placeLed (k, 0, 6 * k);
}

void Ccombimtr::reset()
{
    for (int k = 0; k < kLeds; ++k)
        setLit (k, false);
    position = kLeds - 1;
}

void Ccombimtr::showDot (double x)
{
    // A position outside the column matches no LED, so the meter goes dark.
    position = truncated (x) + kCentre;
    for (int k = 0; k < kLeds; ++k)
        setLit (k, k == position);
}

void Ccombimtr::showGainReduction (double x, double gain)
{
    const int start = kCentre - truncated (gain - 0.5);
    // Negative x lengthens the bar towards higher numbers: with gain 0 and x = -8.5 it runs from
    // kCentre to kCentre + 8, cut off at the last LED.
    const int end = juce::jlimit (0, kLeds - 1, start - truncated (x));
    setLit (start, true);
    for (int k = start + 1; k <= end; ++k)
        setLit (k, true);
    // Taking the larger of the two keeps the starting LED on when x is positive and the end lies
    // before the start.
    for (int k = juce::jmax (start, end) + 1; k < kLeds; ++k)
        setLit (k, false);
    position = end;
}

void Ccombimtr::showPeak (double level)
{
    static constexpr double kThresholds[kLeds] = { 0.2, 2, 4, 6, 8, 10, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48, 51, 54 };
    int k = kLeds;
    // Finds the first threshold the level exceeds: -7 passes -8 and gives k = 4. After a reset the
    // loops below then light LEDs 20 down to 5 and leave the position at 4.
    for (int i = 0; i < kLeds; ++i)
        if (level > -kThresholds[i])
        {
            k = i;
            break;
        }
    position = juce::jlimit (-1, kLeds, position);
    while (k < position)
        setLit (position--, true);
    while (k > position)
        setLit (position++, false);
    // A level below every threshold ends one past the last LED; this brings the position back to a
    // real one for the next call.
    position = juce::jmin (position, kLeds - 1);
}

//==============================================================================
Cdeessermtr::Cdeessermtr (int index) : FxLedMeter (kLeds, index % 2 == 0 ? 10 : 17, true, 8, 8), meterIndex (index)
{
    setAlwaysOnTop (true);
}

void Cdeessermtr::resized()
{
    static constexpr int kY[kLeds] = { 0, 10, 20, 28, 34, 38, 40 };
    static constexpr int kX[kLeds] = { 0, 2, 6, 12, 21, 30, 41 };
    static constexpr int kMirroredX[kLeds] = { 40, 38, 34, 28, 20, 11, 0 };
    // Meters 0 and 1 curve one way, 2 and 3 are their mirror image.
    for (int k = 0; k < kLeds; ++k)
        placeLed (k, meterIndex < 2 ? kX[k] : kMirroredX[k], kY[k]);
}

void Cdeessermtr::setLevel (double x)
{
    static constexpr double kThresholds[kLeds] = { 0.8, 0.5, 0.3, 0.2, 0.1, 0.05, 0.01 };
    int n = kLeds;
    for (int k = 0; k < kLeds; ++k)
        if (x > kThresholds[k])
        {
            n = k;
            break;
        }
    // The stepping loop below stops before LED n, so it is lit once the same reading comes again.
    // Going from position 6 to x = 0.25 lights 6, 5 and 4, and a repeat lights 3.
    if (n == position)
        setLit (n, true);
    while (n < position)
        setLit (position--, true);
    while (n > position)
        setLit (position++, false);
    if (position >= kLeds)
        position = kLeds - 1;
}

//==============================================================================
Climitmtr::Climitmtr (int index) : FxLedMeter (kLeds, 24, false, 13, 5), meterIndex (index) {}

void Climitmtr::resized()
{
    for (int k = 0; k < kLeds; ++k)
        placeLed (k, 0, 6 * k);
}

void Climitmtr::setLevel (double x)
{
    // Here the position is a count, not an index: x = 0.05 gives 10.1, so LEDs 0 to 9 light, and
    // the clamp allows an empty or a full column.
    position = juce::jlimit (0, kLeds, truncated (x * 32.0 * 6.0 + 0.5));
    for (int k = 0; k < kLeds; ++k)
        setLit (k, k < position);
}
