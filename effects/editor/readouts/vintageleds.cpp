/*
 * Turns parameter values and meter words into lit LEDs by comparing them with fixed marks, and
 * redraws only what has changed. The reverb columns read their leaf on bind and refresh, and hand
 * the resulting LED number to their base class, which paints it. The input LEDs and the room
 * meters take no value from a leaf; they read the words of meter set 9, four to a slot, and leave
 * their state alone when the record or slot does not fit.
 */
#include "effects/editor/readouts/vintageleds.h"

#include "model/tree/cnode.h"

#include <cmath>
#include <vector>

Cledrnd::Cledrnd (int t, int n) : type (t), count (n) { setInterceptsMouseClicks (false, false); }

// An index outside 0 to count - 1 is kept as it is and simply matches no LED in paint(), which is
// how a column goes dark.
void Cledrnd::setLitIndex (int index)
{
    if (index == lit)
        return;
    lit = index;
    repaint();
}

void Cledrnd::paint (juce::Graphics& g)
{
    const float pitch = type <= 1 ? 11.7f : 29.0f;
    const juce::Colour on = type % 2 == 0 ? juce::Colour (0xffff4030) : juce::Colour (0xffffb020);
    const juce::Colour off = on.darker (2.2f).withSaturation (0.5f);
    const float d = static_cast<float> (juce::jmin (getWidth(), 9));
    for (int i = 0; i < count; ++i)
    {
        // Cutting to whole pixels keeps the LEDs sharp at the 11.7 pitch: LEDs 1, 2 and 3 start at
        // 11, 23 and 35.
        const float y = std::trunc (static_cast<float> (i) * pitch);
        const juce::Rectangle<float> led (0.0f, y, d, d);
        // The halo goes down first so that the LED body and its rim cover its middle.
        if (i == lit)
        {
            g.setColour (on.withAlpha (0.35f));
            g.fillEllipse (led.expanded (1.0f));
        }
        g.setColour (i == lit ? on : off);
        g.fillEllipse (led.reduced (0.5f));
        g.setColour (juce::Colour (0xff0a0a0a));
        g.drawEllipse (led.reduced (0.5f), 0.8f);
    }
}

// The marks of a column fall from top to bottom, so the first one the value reaches is the LED to
// light: 60 in column 1 passes 55 and gives 6. A value below the last mark, such as -10 there,
// gives 13, one past the last LED. The number of marks must agree with ledCount().
int vintageLedIndex (int column, float value)
{
    static const std::array<std::vector<float>, 8> marks = { {
        { 4.3f, 3.8f, 3.5f, 3.2f, 2.9f, 2.7f, 2.4f, 2.1f, 1.9f, 1.7f, 1.4f, 1.1f, 0.9f, 0.7f, 0.5f, 0.4f },
        { 115, 105, 95, 85, 75, 65, 55, 45, 35, 25, 15, 5, -5 },
        { 1.75f, 1.25f, 0.75f, 0.5f },
        { 350, 125, 30, 10 },
        { 0.75f, 0.4f, 0.3f, 0.25f },
        { 16400, 13800, 11800, 10000 },
        { 88, 63, 38, 13 },
        { 8, 0, -8, -16 },
    } };
    if (column < 0 || column > 7)
        return -1;
    // Without this test a value of 0 would reach the mark 0 and light LED 1; at 0.2 it does so.
    if (column == 7 && value > -0.2f && value < 0.2f)
        return -1;
    const auto& m = marks[static_cast<size_t> (column)];
    for (size_t k = 0; k < m.size(); ++k)
        if (value >= m[k])
            return static_cast<int> (k);
    return static_cast<int> (m.size());
}

namespace
{
int ledType (int column) { return column == 0 ? 0 : column == 1 ? 1 : column % 2 == 0 ? 2 : 3; }
int ledCount (int column) { return column == 0 ? 16 : column == 1 ? 13 : 4; }
} // namespace

VintageLedColumn::VintageLedColumn (int c) : Cledrnd (ledType (c), ledCount (c)), column (c) {}

void VintageLedColumn::bind (Cparam* newLeaf)
{
    leaf = newLeaf;
    refresh();
}

// Without a leaf the column keeps the LED it last showed.
void VintageLedColumn::refresh()
{
    if (leaf != nullptr)
        setLitIndex (vintageLedIndex (column, leaf->getFloat()));
}

//==============================================================================
VintageInputLed::VintageInputLed (int w) : which (w) { setInterceptsMouseClicks (false, false); }

void VintageInputLed::bind (Cparam*)
{
    if (lit)
    {
        lit = false;
        repaint();
    }
}

void VintageInputLed::meters (const Cmessage& record, int slot)
{
    const float* words = meterWords (record, 9);
    if (words == nullptr || slot < 0 || slot >= 8)
        return;
    const float v = juce::jmax (words[4 * slot], words[4 * slot + 1]);
    static constexpr float thresholds[3] = { 0.9f, 0.5f, 0.25f };
    // The LEDs work independently, so the louder the input the more are lit: 0.6 lights 1 and 2
    // but not 0.
    const bool on = v >= thresholds[juce::jlimit (0, 2, which)];
    if (on != lit)
    {
        lit = on;
        repaint();
    }
}

void VintageInputLed::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat().reduced (1.0f);
    const juce::Colour on = which == 0 ? juce::Colour (0xffff3a24) : juce::Colour (0xff5ee04a);
    g.setColour (lit ? on : on.darker (2.5f).withSaturation (0.4f));
    g.fillEllipse (area);
    g.setColour (juce::Colour (0xff0a0a0a));
    g.drawEllipse (area, 0.8f);
}

//==============================================================================
Cvntroommtr::Cvntroommtr (int m) : meter (m)
{
    for (int k = 0; k < 20; ++k)
    {
        leds[static_cast<size_t> (k)] = std::make_unique<gui_meter_led> (4, k);
        addAndMakeVisible (*leds[static_cast<size_t> (k)]);
    }
    setInterceptsMouseClicks (false, false);
}

void Cvntroommtr::resized()
{
    for (int k = 0; k < 20; ++k)
        leds[static_cast<size_t> (k)]->setBounds (0, 7 * k, 15, 3);
}

void Cvntroommtr::setLevel (float x)
{
    static constexpr float marks[20] = { 0.1f, 1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 22, 26, 30, 34, 36, 42, 48, 54, 60 };
    // Silence and non-finite input become -127 dB, below the lowest mark, which also keeps zero
    // away from the logarithm. For x = 0.5 the level is about -6.02 dB: it misses the mark at -6,
    // passes the one at -8, and n becomes 5.
    const double db = std::isfinite (x) && x > 5.0e-7f ? 20.0 * std::log10 (static_cast<double> (x)) : -127.0;
    int n = 20;
    for (int k = 0; k < 20; ++k)
        if (db > -static_cast<double> (marks[k]))
        {
            n = k;
            break;
        }
    // The LEDs from position down to 19 are the lit ones, and 20 means none. Walking position to n
    // switches just the LEDs in between, so the lit state and position stay in step.
    while (n > position)
    {
        if (position < 20)
            leds[static_cast<size_t> (position)]->setLit (false);
        ++position;
    }
    while (n < position)
    {
        leds[static_cast<size_t> (position - 1)]->setLit (true);
        --position;
    }
}

void Cvntroommtr::meters (const Cmessage& record, int slot)
{
    // Slot 2 with meter 3 reads word 11.
    if (const float* words = meterWords (record, 9); words != nullptr && slot >= 0 && slot < 8)
        setLevel (words[4 * slot + meter]);
}
