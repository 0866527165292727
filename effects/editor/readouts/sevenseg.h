#pragma once
// The digital readouts of the effect editors: four seven-segment digits, three decimal points and
// a minus sign. A readout turns the real value it is given into an integer of up to four digits,
// a point and a sign, by the kind it was made with. Cgreen7seg and Cmoddel7seg only show what
// their owner passes in; Cval7seg adds a unit sign and an invisible rotary over its digits through
// which the user drags the bound parameter.

#include "effects/art/segmentart.h"
#include "effects/editor/fxdisplay.h"

#include <array>
#include <string>

struct SevenSegReading
{
    int number = 0;        // 0-9999
    int dot = 4;           // the lit point 1-3 (after digit dot - 1); 4: none
    bool negative = false; // the first digit shows the minus sign
    int unit = 0;          // Cval7seg: the unit code
};

// The conversions by kind.
SevenSegReading green7segReading (int kind, float x);
SevenSegReading moddel7segReading (int kind, float x);
SevenSegReading val7segReading (int kind, float x, int unit);
// The glyphs of the four digits (SegmentArt: 0-9, blank, minus), leading zeros blanked.
std::array<int, 4> sevenSegGlyphs (const SevenSegReading& reading);
// The reading as text, "_" a blank digit: "-0.38", "_9.70".
std::string sevenSegText (const SevenSegReading& reading);

// Digits and points of one style, drawn from the reading.
class SevenSegDisplay : public FxDisplay
{
public:
    int getKind() const { return kind; }
    const SevenSegReading& getReading() const { return reading; }
    std::string getText() const { return sevenSegText (reading); }

    // Shows the bound leaf's real value (FxDisplay).
    void bind (Cparam* leaf) override;
    void refresh() override;

    void paint (juce::Graphics&) override;

protected:
    SevenSegDisplay (int kind, SegmentArt::Style style, int digitPitch, juce::Point<int> firstPoint);
    void show (const SevenSegReading& r);
    virtual void showLeaf (const Cparam& leaf) = 0;

    Cparam* leaf = nullptr;

private:
    const int kind;
    const SegmentArt::Style style;
    const int pitch;
    const juce::Point<int> firstPoint;
    SevenSegReading reading;
};

// Green readout of the delay with chorus or flanger; kinds 0-4.
class Cgreen7seg : public SevenSegDisplay
{
public:
    explicit Cgreen7seg (int kind);
    void setValue (float x);

protected:
    void showLeaf (const Cparam& leaf) override;
};

// Green readout of the modulation delay; kinds 1-3.
class Cmoddel7seg : public SevenSegDisplay
{
public:
    explicit Cmoddel7seg (int kind);
    void setValue (float x);

protected:
    void showLeaf (const Cparam& leaf) override;
};

// The rotary over a Cval7seg: a plain slider, drawn by the look and feel with nothing visible.
class jRotary : public juce::Slider
{
public:
    jRotary() : juce::Slider ("Rotary") {}
};

// Red readout with a unit sign, kinds 0-11; the user drags the bound parameter on it.
class Cval7seg : public SevenSegDisplay, private juce::Slider::Listener
{
public:
    explicit Cval7seg (int kind);
    ~Cval7seg() override;

    // Shows x with the unit code; puts the bound leaf's step into the rotary without notification.
    void setValue (float x, int unit);
    void setParam (Cparam* leaf);
    jRotary& getRotary() { return rotary; }

    void bind (Cparam* leaf) override;
    void paint (juce::Graphics&) override;

protected:
    void showLeaf (const Cparam& leaf) override;

private:
    void sliderValueChanged (juce::Slider*) override;
    jRotary rotary;
};
