#pragma once
// The LED displays of the vintage reverb and vintage room panels: LED columns that show where a
// parameter stands, the input level LEDs and the 20-LED level meters, all fed by their editor.

#include "effects/editor/fxdisplay.h"
#include "widgets/controls/gmeter.h"

#include <array>
#include <memory>

// A column of round LEDs, one lit (or none). Types 0 and 1 stand 11.7 pixels apart, 2 and 3 29
// pixels; odd and even types light in two colours.
class Cledrnd : public FxDisplay
{
public:
    Cledrnd (int type, int count);

    void setLitIndex (int index);
    int getLitIndex() const { return lit; }
    int getCount() const { return count; }

    void paint (juce::Graphics&) override;

private:
    const int type;
    const int count;
    int lit = -1;
};

// The LED of column c (0-7) of the vintage reverb that the real value h lights; the column's LED
// count for none of its marks, -1 for none at all ("Level" near 0 dB).
int vintageLedIndex (int column, float h);

// A column of the vintage reverb: follows its parameter whatever page the faders show.
class VintageLedColumn : public Cledrnd
{
public:
    explicit VintageLedColumn (int column);

    void bind (Cparam* leaf) override;
    void refresh() override;

private:
    const int column;
    Cparam* leaf = nullptr;
};

// An input level LED of the vintage reverb (0: 0 dB at 0.9, 1: -6 dB at 0.5, 2: -12 dB at 0.25),
// fed by meter set 9: the larger of the slot's first two words.
class VintageInputLed : public FxDisplay
{
public:
    explicit VintageInputLed (int which);

    // Binding the editor switches the LED off until the next meter set.
    void bind (Cparam*) override;
    void refresh() override {}
    void meters (const Cmessage& record, int slot) override;
    bool isLit() const { return lit; }

    void paint (juce::Graphics&) override;

private:
    const int which;
    bool lit = false;
};

// A level meter of the vintage room: 20 LEDs, LED 0 at the top, lit while the level exceeds its
// mark (-0.1 dB at the top to -60 dB at the bottom). Meter j shows word 4 x slot + j of meter set 9.
class Cvntroommtr : public FxDisplay
{
public:
    explicit Cvntroommtr (int meter);

    void setLevel (float x);
    int getPosition() const { return position; }
    bool isLedLit (int k) const { return leds[static_cast<size_t> (k)]->isLit(); }

    void bind (Cparam*) override {}
    void refresh() override {}
    void meters (const Cmessage& record, int slot) override;
    void resized() override;

private:
    const int meter;
    std::array<std::unique_ptr<gui_meter_led>, 20> leds;
    int position = 20;
};
