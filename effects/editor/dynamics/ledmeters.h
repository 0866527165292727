#pragma once
// The LED meters of the dynamics panels: a row of lamps (gui_meter_led) at fixed places, lit by
// a rule of each meter's own. A lamp repaints only when its state changes. Message thread only.

#include "model/queue/cmessage.h"
#include "widgets/controls/gmeter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

// The words of an effects meter set that belong to slot `slot` (wordsPerSlot of them, the
// slots' words one after the other): null unless the record is a block of that set.
const float* slotMeterWords (const Cmessage& record, int set, int wordsPerSlot, int slot);

// The lamps of one meter.
class FxLedMeter : public juce::Component
{
public:
    int getNumLeds() const { return static_cast<int> (leds.size()); }
    bool isLit (int led) const;
    // The lamps that are lit, lowest index first.
    std::vector<int> litLeds() const;
    gui_meter_led& getLed (int led) { return *leds[static_cast<size_t> (led)]; }

protected:
    // count lamps of the given type (or of type firstType + k for lamp k when `stepped`).
    FxLedMeter (int count, int type, bool stepped, int width, int height);
    void setLit (int led, bool on);
    // Places lamp k at its point; every lamp has the size given at construction.
    void placeLed (int led, int x, int y);

private:
    std::vector<std::unique_ptr<gui_meter_led>> leds;
    const int ledWidth;
    const int ledHeight;
};

// The band meter of the combinator: 21 lamps of 13 x 5 from the top, LED 10 the centre.
class Ccombimtr : public FxLedMeter
{
public:
    static constexpr int kLeds = 21;
    static constexpr int kCentre = 10;

    explicit Ccombimtr (int band);

    int getBand() const { return band; }
    int getPosition() const { return position; }

    // All off.
    void reset();
    // One lamp at trunc(x) + 10.
    void showDot (double x);
    // A bar from the band's gain (LED 10 - trunc(gain - 0.5)) down by trunc(x) lamps.
    void showGainReduction (double x, double gain);
    // A bar from the foot up to the level in dB.
    void showPeak (double level);

    void resized() override;

private:
    const int band;
    int position = kLeds - 1;
};

// An arc of seven lamps around a de-esser knob, the first for the highest level. Meters 0 and
// 1 curve one way, 2 and 3 the mirrored way.
class Cdeessermtr : public FxLedMeter
{
public:
    static constexpr int kLeds = 7;

    explicit Cdeessermtr (int meterIndex);

    int getMeterIndex() const { return meterIndex; }
    int getPosition() const { return position; }
    void setLevel (double x);

    void resized() override;

private:
    const int meterIndex;
    int position = kLeds - 1;
};

// The limiter's gain reduction: 20 lamps of 13 x 5 from the top, a bar growing downwards.
class Climitmtr : public FxLedMeter
{
public:
    static constexpr int kLeds = 20;

    explicit Climitmtr (int meterIndex);

    int getMeterIndex() const { return meterIndex; }
    void setLevel (double x);

    void resized() override;

private:
    const int meterIndex;
    int position = 0;
};
