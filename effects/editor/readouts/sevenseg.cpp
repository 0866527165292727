/*
 * Turns a parameter's real value into four digits, a decimal point and a sign, and draws them. A
 * changed leaf arrives through refresh, which calls the subclass's showLeaf; that picks the
 * conversion for its kind, and show stores the reading and repaints. Painting and the text form
 * both go through sevenSegGlyphs, so they agree on blanks and minus signs. The red readout also
 * works the other way: dragging its hidden rotary writes a step to the leaf.
 */
#include "effects/editor/readouts/sevenseg.h"

#include "model/tree/cnode.h"

#include <cmath>

namespace
{
// The limit comes before the cast because converting a double outside the range of int is
// undefined in C++. Callers that want rounding add 0.5 first.
int truncated (double x) { return static_cast<int> (std::trunc (juce::jlimit (-1.0e9, 1.0e9, x))); }

// Two decimals below 100, whole numbers from 100. A value that rounds up to 100.00 (99.995 and
// more) is shown as 100 without a point: four digits cannot hold 10000.
void twoDecimals (SevenSegReading& r, double x)
{
    // The point stays after the second digit: 9.7 gives 970, shown as 9.70. For 99.996 the sum
    // gives 10000, one digit too many, hence the switch to 100.
    if (x < 100.0)
    {
        r.dot = 2;
        r.number = truncated (x * 100.0 + 0.5);
        if (r.number > 9999)
        {
            r.dot = 4;
            r.number = 100;
        }
    }
    else
    {
        r.number = truncated (x + 0.5);
    }
}

// Called last by each conversion. Clamping at 0 keeps the digit arithmetic from producing negative
// glyph numbers, while the sign is taken from x as the conversion left it, so it survives even
// when the number is 0.
SevenSegReading finish (SevenSegReading r, double x)
{
    if (r.number < 0)
        r.number = 0;
    r.negative = x < 0.0;
    return r;
}
} // namespace

SevenSegReading green7segReading (int kind, float value)
{
    SevenSegReading r;
    double x = value;
    switch (kind)
    {
        case 0:
        {
            // Entries 7-13 repeat 0-6 and stand for the negative ratios. Index 9 gives 38 with the
            // point after the second digit, and x is then negated only so that finish sets the
            // sign: -0.38.
            static constexpr int patterns[14] = { 25, 33, 38, 50, 67, 75, 100, 25, 33, 38, 50, 67, 75, 100 };
            r.dot = 2;
            r.number = patterns[juce::jlimit (0, 13, truncated (x))];
            if (x > 6.0)
                x = -x;
            break;
        }
        case 1:
            x /= 1000.0;
            twoDecimals (r, x);
            break;
        case 2: twoDecimals (r, x); break;
        case 3: r.number = truncated (x + 0.5); break;
        // Drops the fraction instead of rounding and leaves x signed for finish: -12.7 shows 12
        // with a minus.
        case 4: r.number = truncated (std::abs (x)); break;
        default: break;
    }
    return finish (r, x);
}

SevenSegReading moddel7segReading (int kind, float value)
{
    SevenSegReading r;
    const double x = value;
    switch (kind)
    {
        case 1:
            // No special case is needed near 100 as with two decimals: 99.96 gives 1000, which
            // still fits as 100.0.
            if (x < 100.0)
            {
                r.dot = 3;
                r.number = truncated (x * 10.0 + 0.5);
            }
            else
            {
                r.number = truncated (x + 0.5);
            }
            break;
        case 2: twoDecimals (r, x); break;
        case 3: r.number = truncated (x + 0.5); break;
        default: break;
    }
    return finish (r, x);
}

SevenSegReading val7segReading (int kind, float value, int unit)
{
    // Maps the twelve kinds to four conversions; a kind outside 0-11 gets -1 and reads 0.
    static constexpr int classes[12] = { 0, 1, 0, 0, 0, 2, 1, 1, 0, 3, 0, 0 };
    SevenSegReading r;
    r.unit = unit;
    double x = value;
    switch (kind >= 0 && kind < 12 ? classes[kind] : -1)
    {
        case 0: r.number = truncated (x + 0.5); break;
        case 1: twoDecimals (r, x); break;
        case 2:
            r.dot = 3;
            // The half is added away from zero, so both signs round alike: -3.25 becomes -33 and
            // then 33, shown as 3.3 with a minus.
            r.number = truncated (std::abs (x * 10.0 + (x > 0.0 ? 0.5 : -0.5)));
            break;
        case 3:
            // Shown in thousands, so the caller's unit code is replaced as well: 4700 reads 4.70
            // with unit 8.
            x /= 1000.0;
            r.unit = 8;
            twoDecimals (r, x);
            break;
        default: break;
    }
    return finish (r, x);
}

std::array<int, 4> sevenSegGlyphs (const SevenSegReading& r)
{
    std::array<int, 4> glyphs {};
    const int places[3] = { 1000, 100, 10 };
    for (int i = 0; i < 3; ++i)
    {
        const int d = (r.number / places[i]) % 10;
        // Zeros on either side of the lit point are kept: the number 5 with point 2 reads 0.05,
        // its first digit blank. Without a point the same number has three blanks before it.
        const bool pointTouches = r.dot == i || r.dot == i + 1;
        glyphs[static_cast<size_t> (i)] = d == 0 && r.number < places[i] && ! pointTouches ? SegmentArt::blank : d;
    }
    glyphs[3] = r.number % 10;
    // The sign takes the place of the first digit, which leaves three digits for a negative
    // reading.
    if (r.negative)
        glyphs[0] = SegmentArt::minus;
    return glyphs;
}

std::string sevenSegText (const SevenSegReading& r)
{
    std::string text;
    const auto glyphs = sevenSegGlyphs (r);
    for (int i = 0; i < 4; ++i)
    {
        const int g = glyphs[static_cast<size_t> (i)];
        text += g == SegmentArt::blank ? '_' : g == SegmentArt::minus ? '-' : static_cast<char> ('0' + g);
        if (i < 3 && r.dot == i + 1)
            text += '.';
    }
    return text;
}

//==============================================================================
SevenSegDisplay::SevenSegDisplay (int k, SegmentArt::Style s, int digitPitch, juce::Point<int> first)
    : kind (k), style (s), pitch (digitPitch), firstPoint (first)
{
    setOpaque (false);
}

void SevenSegDisplay::bind (Cparam* newLeaf)
{
    leaf = newLeaf;
    refresh();
}

void SevenSegDisplay::refresh()
{
    if (leaf != nullptr)
        showLeaf (*leaf);
}

void SevenSegDisplay::show (const SevenSegReading& r)
{
    reading = r;
    repaint();
}

void SevenSegDisplay::paint (juce::Graphics& g)
{
    const auto glyphs = sevenSegGlyphs (reading);
    for (int i = 0; i < 4; ++i)
        g.drawImageAt (SegmentArt::digit (style, glyphs[static_cast<size_t> (i)]), pitch * i, 0);
    // All three points are drawn, lit or dark; a dot of 4 matches none of them and leaves them all
    // dark.
    for (int k = 1; k <= 3; ++k)
        g.drawImageAt (SegmentArt::point (style, reading.dot == k), firstPoint.x + pitch * (k - 1), firstPoint.y);
}

//==============================================================================
Cgreen7seg::Cgreen7seg (int k) : SevenSegDisplay (k, SegmentArt::Style::green, 12, { 11, 16 }) {}

void Cgreen7seg::setValue (float x) { show (green7segReading (getKind(), x)); }

void Cgreen7seg::showLeaf (const Cparam& l) { setValue (l.getFloat()); }

Cmoddel7seg::Cmoddel7seg (int k) : SevenSegDisplay (k, SegmentArt::Style::green, 12, { 11, 16 }) {}

void Cmoddel7seg::setValue (float x) { show (moddel7segReading (getKind(), x)); }

void Cmoddel7seg::showLeaf (const Cparam& l) { setValue (l.getFloat()); }

//==============================================================================
Cval7seg::Cval7seg (int k) : SevenSegDisplay (k, SegmentArt::Style::red, 20, { 15, 20 })
{
    rotary.addListener (this);
    addChildComponent (rotary);
}

Cval7seg::~Cval7seg() { rotary.removeListener (this); }

void Cval7seg::setValue (float x, int unit)
{
    show (val7segReading (getKind(), x, unit));
    // Without notification, or showing a value would call sliderValueChanged and write the leaf
    // again.
    if (leaf != nullptr)
        rotary.setValue (leaf->getValue(), juce::dontSendNotification);
}

void Cval7seg::setParam (Cparam* newLeaf)
{
    leaf = newLeaf;
    // Without a leaf the rotary is hidden, so there is nothing to drag.
    rotary.setVisible (leaf != nullptr);
    if (leaf == nullptr)
        return;
    rotary.setBounds (0, 0, 100, 22);
    // The range ends one step above the leaf's highest, which sliderValueChanged cuts back: with a
    // highest step of 100 the rotary reaches 101 and the leaf gets 100.
    rotary.setRange (0.0, static_cast<double> (leaf->getMaxStep() + 1), 1.0);
    rotary.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    rotary.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    for (int id : { juce::Slider::thumbColourId, juce::Slider::rotarySliderFillColourId, juce::Slider::rotarySliderOutlineColourId })
        rotary.setColour (id, juce::Colours::transparentBlack);
    rotary.setValue (leaf->getValue(), juce::dontSendNotification);
}

void Cval7seg::bind (Cparam* newLeaf)
{
    // The rotary needs its range before refresh puts the step into it, since a slider limits a
    // value to its current range.
    setParam (newLeaf);
    refresh();
}

void Cval7seg::showLeaf (const Cparam& l) { setValue (l.getFloat(), l.getUnitFlags()); }

void Cval7seg::sliderValueChanged (juce::Slider*)
{
    if (leaf == nullptr)
        return;
    const int step = juce::jlimit (leaf->getMinStep(), leaf->getMaxStep(), static_cast<int> (rotary.getValue()));
    leaf->setValue (step);
}

void Cval7seg::paint (juce::Graphics& g)
{
    // The background must be filled before the digits are drawn; the unit sign then starts at x
    // 80, just past four digits of 20 pixels.
    g.fillAll (juce::Colour (0xff160606));
    SevenSegDisplay::paint (g);
    g.drawImageAt (SegmentArt::unit (getReading().unit), 80, 10);
}
