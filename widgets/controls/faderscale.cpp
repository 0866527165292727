/*
 * Draws a column of tick lines with optional text, in a fixed layout picked by number or with
 * labels supplied by the owner. Choosing a layout sets the number of divisions; together with the
 * component's height this gives one spacing in pixels, worked out again on each resize. Painting
 * turns mark numbers into y positions through that spacing, first for the text and then for the
 * ticks, so both passes must agree on marks and offsets. The setters do not trigger a repaint
 * themselves.
 */
#include "widgets/controls/faderscale.h"

#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

namespace
{
struct ScaleLayout
{
    int divisions;
    const char* const* labels; // one per mark j = 0 .. divisions (type 3: j = 1 .. 6)
};

const char* const kType0[] = { "60", "48", "36", "24", "12", " ", "-12" };
const char* const kType1[] = { "18", "12", "6", " ", "-6 ", "-12" };
const char* const kType2[] = { "18", "12", "+6", " ", "-6", "-12", "-18" };
const char* const kType3[] = { "230 Hz", "140 Hz", "90 Hz", "60 Hz", "40 Hz", "20 Hz" };
const char* const kType4[] = { "60", "50", "40", "30", "20", "10", " 0" };
const char* const kType5[] = { "5", "4", "3", "2", "1", "0" };
const char* const kType6[] = { "10", "5", "", "-5", "-10", "-20", "-30", "-50", "-oo" };
const char* const kType8[] = { "+12", "+8", "+4", "0", "-4", "-8", "-12" };
const char* const kType9[] = { "+24", "+18", "+12", "+6", "0", "-6" };

int truncInt (float v) { return static_cast<int> (v); }

// Ticks run from x to the right edge unless a width is given; only drawn with a positive width.
void tick (juce::Graphics& g, int x, int y, int width)
{
    if (width > 0)
        g.fillRect (x, y, width, 1);
}
} // namespace

FaderScale::FaderScale (int scaleType)
{
    light = true;
    setType (scaleType);
}

void FaderScale::setType (int scaleType)
{
    type = scaleType;
    // The count is one less than the number of marks: type 6 has 8 divisions and nine labels. Most
    // loops in paint() have fixed limits, so a count changed here must be changed there and in the
    // label table too.
    divisions = (type == 1 || type == 5 || type == 9) ? 5 : type == 6 ? 8 : 6;
    computeSpacing();
}

void FaderScale::setRangeScale (int newDivisions, const char** newLabels, int)
{
    type = 10;
    divisions = newDivisions;
    labels = newLabels;
    labelWidth = 20;
    computeSpacing();
}

void FaderScale::resized() { computeSpacing(); }

// Ten pixels are held back because ticks sit 5 below the top of their 11-pixel label boxes. For
// type 0 at height 130 the spacing is 120 / 6 = 20, which puts ticks at 5, 25 and so on to 125.
void FaderScale::computeSpacing()
{
    // A scale without divisions has every mark at the top.
    spacing = divisions > 0 ? static_cast<float> (getHeight() - 10) / static_cast<float> (divisions) : 0.0f;
}

void FaderScale::paint (juce::Graphics& g)
{
    if (type < 0 || type > 11)
        return;

    const int w = getWidth();
    const float s = spacing;
    const juce::Colour labelColour (light ? WidgetColours::text : WidgetColours::darkField);
    const juce::Colour tickColour (light ? WidgetColours::offGrey : WidgetColours::darkField);
    // Each position is cut down from j times the spacing, not summed from a rounded step, so
    // errors do not build up. A spacing of 14.8 puts mark 3 at 44, where steps of 14 would reach
    // 42.
    auto at = [s] (int j) { return truncInt (static_cast<float> (j) * s); };
    auto label = [&] (const char* text, int x, int y, int width, juce::Justification just)
    {
        if (text != nullptr)
            g.drawText (text, x, y, width, 11, just, false);
    };
    const auto right = juce::Justification::centredRight;

    g.setFont (arialFont (10.0f, false));

    // Labels.
    g.setColour (labelColour);
    switch (type)
    {
        case 0: for (int j = 0; j <= 6; ++j) label (kType0[j], 0, at (j), 15, right); break;
        // Type 1 is squeezed from the top: mark 0 starts 5 pixels lower and each step is one pixel
        // shorter, so mark 5 lands on plain at (5) again. Its ticks repeat the shift.
        case 1: for (int j = 0; j <= 5; ++j) label (kType1[j], 0, at (j) - j + 5, 15, right); break;
        case 2: for (int j = 0; j <= 6; ++j) label (kType2[j], w - 15, at (j), 15, right); break;
        case 3: for (int j = 1; j <= 6; ++j) label (kType3[j - 1], w - 30, at (j), 30, right); break;
        case 4: for (int j = 0; j <= 6; ++j) label (kType4[j], w - 15, at (j), 15, right); break;
        case 5: for (int j = 0; j <= 5; ++j) label (kType5[j], w - 6, at (j), 6, right); break;
        case 6: for (int j = 0; j <= 8; ++j) label (kType6[j], 0, at (j), 15, right); break;
        case 7: for (int j = 0; j <= 6; ++j) label (kType2[j], 0, at (j), 15, right); break;
        case 8: for (int j = 0; j <= 6; ++j) label (kType8[j], w - 15, at (j), 15, right); break;
        case 9: for (int j = 0; j <= 5; ++j) label (kType9[j], 0, at (j), 15, right); break;
        case 10:
            if (labels != nullptr)
                for (int j = 0; j < divisions; ++j)
                    label (labels[j], w - labelWidth, at (j), labelWidth, juce::Justification::centredLeft);
            break;
        default: break;
    }

    // Ticks.
    g.setColour (tickColour);
    switch (type)
    {
        case 0:
            for (int j = 0; j <= 6; ++j)
                tick (g, 16, at (j) + 5, w - 16);
            tick (g, 4, at (5) + 5, w - 4);
            break;
        case 1:
            for (int j = 0; j <= 5; ++j)
                tick (g, 16, at (j) - j + 10, w - 16);
            // This is mark 3 with the loop's shift: -3 + 10 gives 7.
            tick (g, 4, at (3) + 7, w - 4);
            break;
        case 2:
            for (int j = 0; j <= 6; ++j)
                tick (g, 0, at (j) + 5, w - 15);
            tick (g, 0, at (3) + 5, w);
            break;
        case 3:
            for (int j = 1; j <= 6; ++j)
                tick (g, 0, at (j) + 5, w - 30);
            tick (g, 0, 5, w - 15);
            break;
        case 4:
        case 8:
            for (int j = 0; j <= 6; ++j)
                tick (g, 0, at (j) + 5, w - 15);
            break;
        case 5:
            for (int j = 0; j <= 5; ++j)
                tick (g, 0, at (j) + 5, w - 8);
            break;
        case 6:
            for (int j = 0; j <= 8; ++j)
                tick (g, j == 2 ? 4 : 16, at (j) + 5, j == 2 ? w - 4 : w - 16);
            break;
        case 7:
            for (int j = 0; j <= 6; ++j)
                tick (g, 16, at (j) + 5, w - 16);
            tick (g, 4, at (3) + 5, w - 4);
            break;
        case 9:
            for (int j = 0; j <= 5; ++j)
                tick (g, 16, at (j) + 5, w - 16);
            break;
        case 10:
            for (int j = 0; j < divisions; ++j)
                tick (g, 0, at (j) + 5, w - labelWidth - 1);
            // At width 60 with 20-pixel labels, the ticks above are 39 wide and stop just before
            // the text at 40. The closing mark has no label, so its tick can be 45 wide.
            tick (g, 0, at (divisions) + 5, w - 15);
            break;
        case 11:
            for (int j = 0; j <= divisions; ++j)
                tick (g, 0, at (j) + 5, w);
            break;
        default: break;
    }
}
