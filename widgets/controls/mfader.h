#pragma once
// The channel fader of the mixer strips: a vertical slider bound to a fader leaf, its printed
// scale, one or two level bars and, where a channel uses it, a three-value auto slider with a
// small gain-reduction bar.
//
// Styles: 0 the strip fader (cap picture, slider "main"); 1, 2 and 3 page faders (slider "knob")
// with their own scales; 4 a fader of 161 steps (slider "lcr").

#include "model/tree/cnode.h"
#include "widgets/controls/xmeter.h"

#include <array>
#include <memory>

class mFader : public juce::Component, public juce::Slider::Listener
{
public:
    explicit mFader (int style);
    ~mFader() override;

    // Binds the fader (null unbinds): range 0 .. steps − 1, shows the leaf's step without
    // notification and makes the component visible.
    void setParam (Cparam* leaf);
    // The same for the auto slider, without changing visibility.
    void setAutoParam (Cparam* leaf);
    void refresh();
    void refreshAuto();
    // Show a step without a leaf and without notification; the second argument is not used.
    void setFaderPosition (int step, int);
    void setAutoPosition (int step, int);
    void setFaderColour (juce::Colour colour);

    // Linear level of level bar 0 or 1: rises at once, falls by 3 dB per call.
    void setMeterLevel (float v, int bar);
    // Gain reduction in 1/256 dB for the gain bar.
    void setGainReduction16 (juce::int16 v);
    void resetMeters();
    void setStereo (bool stereo);

    void sliderValueChanged (juce::Slider*) override;
    void resized() override;
    void paint (juce::Graphics&) override;

    int getStyle() const { return style; }
    Cparam* getParam() const { return faderParam; }
    Cparam* getAutoParam() const { return autoParam; }
    float getHeld (int bar) const { return held[static_cast<size_t> (bar & 1)]; }
    float getHeldGain() const { return heldGain; }
    juce::Slider& getFader() { return *fader; }
    juce::Slider& getAutoSlider() { return *autoSlider; }
    xMeter& getLevelBar (int i) { return *levelBars[static_cast<size_t> (i & 1)]; }
    xMeter& getGainBar() { return *gainBar; }

    // Written by the owners, who then lay the component out again.
    int meterCount = 1;
    bool lightScale;
    bool autoVisible = false;
    bool showLabels = true;

private:
    // The floor of a falling level: −80 dB for style 1, −70 dB for the others.
    float floorLevel() const { return style == 1 ? -80.0f : -70.0f; }
    // Selects the strip whose mix fader this fader is bound to, when the console asks for it.
    void selectOwnStrip();

    const int style;
    Cparam* faderParam = nullptr;
    Cparam* autoParam = nullptr;
    std::array<float, 2> held {};
    float heldGain = -80.0f;
    std::unique_ptr<juce::Slider> fader;
    std::unique_ptr<juce::Slider> autoSlider;
    std::array<std::unique_ptr<xMeter>, 2> levelBars;
    std::unique_ptr<xMeter> gainBar;
};
