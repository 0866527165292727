#pragma once
// Complete meters: gMeter, a level or gain-reduction meter of one of seven kinds with its own
// scale, and gui_meter_led, one lamp of the LED-segment meters of the effects editors.
//
// Meters have no timer: values arrive through the setters, one call per meter per received meter
// set, and every call rises or falls the meter by a fixed law. While no console is connected a
// setter parks its meter at the bottom.

#include "widgets/controls/xmeter.h"

#include <array>

// Bottom of each gMeter kind in dB.
inline constexpr float kMeterScaleBottoms[7] = { -70.0f, -70.0f, -60.0f, -18.0f, -12.0f, -9.0f, -30.0f };

// Kinds: 0 level with a labelled scale on the left; 1 compact level; 2, 3 and 4 gain reduction
// of 60, 18 and 12 dB with labels; 5 and 6 gain reduction of 9 and 30 dB, a thin bar on black.
class gMeter : public juce::Component
{
public:
    explicit gMeter (int kind);

    // Linear level (1.0 = 0 dB) of channel 0 or 1. Level kinds rise at once and fall by 3 or 1 dB
    // per call; gain-reduction kinds show bottom − dB directly.
    void setLevel (float v, int channel);
    // A 16-bit level word (amplitude × 32767) on channel 0; the first argument is not used.
    void setLevel16 (int, juce::int16 v);
    // A gain-reduction word in 1/256 dB on channel 0, shown on a 12 dB scale.
    void setGainReduction16 (juce::int16 v);
    void resetBars();
    void setStereo() { barCount = 2; }
    void setLight() { lightScale = true; }

    void resized() override;
    void paint (juce::Graphics&) override;

    int getKind() const { return kind; }
    float getHeld (int channel) const { return held[static_cast<size_t> (channel & 1)]; }
    float getDivisionPixels() const { return divisionPixels; }
    xMeter& getBar (int i) { return *bars[static_cast<size_t> (i & 1)]; }

    // Written by the owning page after construction, before the first layout.
    bool lightScale;
    bool levelLabels;
    bool gainLabels;
    int barCount = 1;

private:
    float bottom() const { return kMeterScaleBottoms[kind]; }
    bool isLevelKind() const { return kind <= 1; }
    void show (int channel);

    const int kind;
    std::array<float, 2> held {};
    const int scaleOffset;
    const int divisions;
    float divisionPixels = 0.0f;
    std::array<std::unique_ptr<xMeter>, 2> bars;
};

// One lamp. Types 0-4 are plain red blocks; types 5-9 draw a lit or an unlit picture; types 10-24
// draw a frame of a two-frame picture (unlit above, lit below); higher types draw nothing.
class gui_meter_led : public juce::Component
{
public:
    gui_meter_led (int type, int index);

    // Repaints only when the state changes.
    void setLit (bool on);
    bool isLit() const { return lit; }
    int getType() const { return type; }
    int getIndex() const { return index; }

    void paint (juce::Graphics&) override;

    // The lamp pictures: for types 5-9 the lit or unlit picture, for types 10-24 the two-frame
    // picture (lit is ignored); an invalid image for other types.
    static juce::Image pictureOf (int type, bool lit);

private:
    int type;
    bool lit = false;
    int index;
};
