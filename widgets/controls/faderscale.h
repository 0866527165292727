#pragma once
// A passive scale beside a fader, knob or meter: tick lines and dB, frequency or count labels in
// one of twelve fixed layouts (types 0-11); type 10 shows labels that its owner supplies.

#include <juce_gui_basics/juce_gui_basics.h>

class FaderScale : public juce::Component
{
public:
    explicit FaderScale (int type);

    // Stores the type; 5 divisions for types 1, 5 and 9, 8 for type 6, 6 for the others.
    void setType (int type);
    // Type 10 with the owner's labels (kept by pointer; one per division). The last argument is
    // not used.
    void setRangeScale (int divisions, const char** labels, int);
    void setLight() { light = true; }

    void resized() override;
    void paint (juce::Graphics&) override;

    int getType() const { return type; }
    int getDivisions() const { return divisions; }
    float getSpacing() const { return spacing; }

    // Labels and ticks in light colours (on) or dark (off).
    bool light = true;

private:
    void computeSpacing();

    int type = 0;
    int divisions = 6;
    float spacing = 0.0f;
    int labelWidth = 20;
    const char** labels = nullptr;
};
