/*
 * Draws the fixed captions, scales and small indicator parts of the equaliser, band compressor,
 * de-esser and limiter panels. Each public picture function passes a name, a variant index, a size
 * and a painting lambda to cached(), which makes one hash of name and index for the shared image
 * cache. Functions with variants turn their arguments into the index and clamp numbers that select
 * a table entry first. The positions in the lambdas are pixel layouts tied to the image sizes
 * beside them, so the two have to change together.
 */
#include "effects/art/meterpanelart.h"

#include "widgets/look/cachedpicture.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

#include <array>

namespace PanelArt
{
namespace
{
using juce::Colour;
using juce::Graphics;
using juce::Justification;
using juce::Rectangle;

constexpr juce::int64 kCacheBase = 0x5a37345041000000LL;
const Colour kText (WidgetColours::text);
const Colour kDimText (0xffa8a8a8);

// The picture named `key`, drawn by `draw` into a transparent image of w x h on first use.
template <typename Draw>
juce::Image cached (const char* key, int index, int w, int h, Draw&& draw)
{
    // The size is not part of the hash, so a name and index must stand for one size and one
    // drawing. Variants of a picture need different indexes, or the first one drawn would be
    // returned for the others.
    return cachedPicture (kCacheBase ^ (juce::String (key).hashCode64() << 4) ^ index, w, h, std::forward<Draw> (draw));
}

// Text turned a quarter to the left (read from the bottom up), centred in the area.
void drawUpwards (Graphics& g, const juce::String& text, Rectangle<float> area, float height)
{
    // Restores the transform on return. Without it the rotations would add up when this is called
    // in a loop, as for the fader labels.
    Graphics::ScopedSaveState state (g);
    g.addTransform (juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi, area.getCentreX(), area.getCentreY()));
    g.setFont (arialFont (height, true));
    // Width and height are swapped about the same centre, so that the quarter turn brings the
    // rectangle back onto the area: 19 x 38 becomes 38 x 19 before turning.
    const auto turned = Rectangle<float> (area.getHeight(), area.getWidth()).withCentre (area.getCentre());
    // The left end of the turned rectangle is the bottom of the area, so texts of different length
    // all start at the foot.
    g.drawText (text, turned, Justification::centredLeft, false);
}

// In the order of the faders from left to right. The k also takes the place of the decimal point,
// so 1k25 is 1.25k.
constexpr const char* kBandNames[31] = { "20",  "25",  "31.5", "40",  "50",  "63",  "80",  "100", "125", "160", "200",
                                         "250", "315", "400",  "500", "630", "800", "1k",  "1k25", "1k6", "2k", "2k5",
                                         "3k15", "4k", "5k",   "6k3", "8k",  "10k", "12k5", "16k", "20k" };

// Indexed by band from low to high, in the same order as the row names below.
constexpr std::array<juce::uint32, 5> kBandColours { 0xfff98487, 0xffffc183, 0xfffabeff, 0xffb5b1ff, 0xff00ccc9 };
constexpr const char* kBandRowNames[5] = { "LOW", "LO-MID", "MID", "HI-MID", "HIGH" };

void plate (Graphics& g, Rectangle<float> r, Colour fill, Colour edge)
{
    g.setColour (fill);
    g.fillRoundedRectangle (r, 2.0f);
    g.setColour (edge);
    g.drawRoundedRectangle (r, 2.0f, 1.0f);
}
} // namespace

//==============================================================================
juce::Image geqLabelStrip()
{
    // The width is 31 columns of 21 pixels. The first label's box starts at x -4, but its 11 pixel
    // high text is centred on 5.5 and so stays within the image.
    return cached ("geq labels", 0, 651, 38, [] (Graphics& g) {
        g.setColour (kText);
        for (int i = 0; i < 31; ++i)
            // Centred under fader i, whose middle lies 5.5 pixels right of column i's start here.
            drawUpwards (g, kBandNames[i], { static_cast<float> (21 * i) - 4.0f, 0.0f, 19.0f, 38.0f }, 11.0f);
    });
}

juce::Image geqLevelCaption()
{
    return cached ("geq level", 0, 14, 40, [] (Graphics& g) {
        g.setColour (Colour (WidgetColours::accent));
        drawUpwards (g, "LEVEL", { 0.0f, 0.0f, 14.0f, 40.0f }, 11.0f);
    });
}

juce::Image geqCorner (bool upper)
{
    return cached ("geq corner", upper ? 1 : 0, 17, 24, [upper] (Graphics& g) {
        plate (g, { 0.5f, 0.5f, 16.0f, 23.0f }, Colour (0xff202224), Colour (0xff3a3c3e));
        g.setColour (kDimText);
        g.setFont (arialFont (10.0f, true));
        g.drawText (upper ? "+" : "-", 0, 1, 17, 11, Justification::centred, false);
        g.drawText ("dB", 0, 12, 17, 11, Justification::centred, false);
    });
}

juce::Image geqTitle (bool dual, bool trueEq)
{
    // One bit for each choice gives four separate cache entries: 0 stereo graphic, 1 dual graphic,
    // 2 stereo pure and 3 dual pure.
    const int index = (dual ? 1 : 0) + (trueEq ? 2 : 0);
    return cached ("geq title", index, kGeqTitleWidth, kGeqTitleHeight, [dual, trueEq] (Graphics& g) {
        const juce::String kind = trueEq ? "PURE EQ" : "GRAPHIC EQ";
        const juce::String text = (dual ? "DUAL " : "STEREO ") + kind;
        g.setFont (arialFont (17.0f, true));
        g.setColour (kText);
        g.drawText (text, 0, 0, kGeqTitleWidth, kGeqTitleHeight, Justification::centredLeft, false);
        // A thin rule in the accent colour after the words.
        const int end = juce::jmin (kGeqTitleWidth - 4, 8 + static_cast<int> (arialFont (17.0f, true).getStringWidthFloat (text)));
        g.setColour (Colour (WidgetColours::accent));
        g.fillRect (end, kGeqTitleHeight / 2, kGeqTitleWidth - end, 2);
    });
}

//==============================================================================
Colour combiBandColour (int band) { return Colour (kBandColours[static_cast<size_t> (juce::jlimit (0, 4, band))]); }

juce::Image combiRow (int band, int state)
{
    // Clamped before use, because the band goes into the cache index as well as the tables.
    band = juce::jlimit (0, 4, band);
    // Four indexes are set aside per band, so band 2 in state 1 is 9. The state is not clamped and
    // has to stay within 0 to 3, or it would run into another band's entries.
    return cached ("combi row", band * 4 + state, 80, 13, [band, state] (Graphics& g) {
        const Colour colour = combiBandColour (band);
        const Rectangle<float> lamp (1.5f, 1.5f, 10.0f, 10.0f);
        g.setColour (Colour (0xff0c0c0c));
        g.fillRect (lamp.expanded (1.0f));
        // State 1 lights the lamp fully. The others dim it to 30 percent brightness, and state 2
        // adds the padlock in the full colour so that it stands out.
        g.setColour (state == 1 ? colour : colour.withMultipliedBrightness (0.3f));
        g.fillRect (lamp);
        if (state == 2)
        {
            // A small padlock on the lamp.
            g.setColour (colour);
            g.fillRect (4.0f, 6.0f, 5.0f, 4.0f);
            g.drawRoundedRectangle (4.5f, 3.0f, 4.0f, 5.0f, 1.5f, 1.0f);
        }
        g.setFont (arialFont (10.0f, true));
        g.setColour (state == 1 ? colour : state == 2 ? colour.withMultipliedBrightness (0.8f) : kDimText);
        g.drawText (kBandRowNames[band], 16, 0, 64, 13, Justification::centredLeft, false);
    });
}

juce::Image combiLegend (int mode)
{
    mode = juce::jlimit (0, 2, mode);
    return cached ("combi legend", mode, 180, 12, [mode] (Graphics& g) {
        static const char* const kLegends[3] = { "GAIN REDUCTION", "PEAK LEVEL", "SIDE CHAIN (SBC)" };
        g.setFont (arialFont (11.0f, true));
        g.setColour (kText);
        g.drawText (kLegends[mode], 0, 0, 180, 12, Justification::centred, false);
    });
}

juce::Image combiScale (bool peak)
{
    // The height holds 22 LEDs at 6 pixel steps, which is the grid that mark() places its lines
    // on.
    return cached ("combi scale", peak ? 1 : 0, 26, 132, [peak] (Graphics& g) {
        g.setFont (arialFont (8.5f, false));
        // LED j is centred at y 5.5 + 6j.
        auto mark = [&] (int j, const juce::String& text) {
            const float y = 5.5f + 6.0f * static_cast<float> (j);
            g.setColour (Colour (0xff6a6a6a));
            g.drawHorizontalLine (static_cast<int> (y), 0.0f, 3.0f);
            g.setColour (kDimText);
            // Clear of the next band's strip, 18 pixels in.
            g.drawFittedText (text, 3, static_cast<int> (y) - 4, 15, 9, Justification::centred, 1, 0.6f);
        };
        if (peak)
        {
            const char* const texts[] = { "0", "-6", "-12", "-21", "-30", "-39", "-48" };
            // The steps between marks are 3 LEDs, but not the same in level: 2 dB per LED down to
            // -12, then 3 dB per LED. LED 7 therefore carries -12 and LED 10 carries -21.
            const int leds[] = { 1, 4, 7, 10, 13, 16, 19 };
            for (int k = 0; k < 7; ++k)
                mark (leds[k], texts[k]);
        }
        else
        {
            // Here one LED is 1 dB, so a mark stands at every fifth LED and 0 falls on LED 10, at
            // y 65.5.
            const char* const texts[] = { "+10", "+5", "0", "-5", "-10" };
            for (int k = 0; k < 5; ++k)
                mark (5 * k, texts[k]);
        }
    });
}

juce::Image combiGainMarker (int band)
{
    band = juce::jlimit (0, 4, band);
    return cached ("combi marker", band, 7, 5, [band] (Graphics& g) {
        juce::Path arrow;
        // The tip lies at the middle of the right edge, so the marker points to the right.
        arrow.addTriangle (0.0f, 0.0f, 7.0f, 2.5f, 0.0f, 5.0f);
        g.setColour (combiBandColour (band));
        g.fillPath (arrow);
    });
}

juce::Image combiCover()
{
    return cached ("combi cover", 0, kCombiButtonWidth, kCombiButtonHeight, [] (Graphics& g) {
        plate (g, { 0.5f, 0.5f, kCombiButtonWidth - 1.0f, kCombiButtonHeight - 1.0f }, Colour (0xff1c1c1c), Colour (0xff343434));
        g.setColour (Colour (0xff4a4a4a));
        // The right dot starts 10 pixels before the edge because it is 4 wide, which leaves the
        // same 6 pixel margin as on the left.
        for (float x : { 6.0f, kCombiButtonWidth - 10.0f })
            g.fillEllipse (x, 12.0f, 4.0f, 4.0f);
    });
}

//==============================================================================
juce::Image deesserTitle()
{
    // Two captions share this picture, in halves of 14 pixels each. Both may be narrowed to 60
    // percent to fit the width.
    return cached ("deesser title", 0, 80, 28, [] (Graphics& g) {
        g.setFont (arialFont (12.0f, true));
        g.setColour (kText);
        g.drawFittedText ("DE-ESSER", 0, 0, 80, 14, Justification::centred, 1, 0.6f);
        g.drawFittedText ("DUAL DE-ESSER", 0, 14, 80, 14, Justification::centred, 1, 0.6f);
    });
}

juce::Image deesserCaption()
{
    return cached ("deesser caption", 0, 104, 24, [] (Graphics& g) {
        g.setFont (arialFont (10.0f, true));
        g.setColour (kDimText);
        g.drawText ("TWO CHANNELS", 0, 0, 104, 12, Justification::centred, false);
        g.drawText ("STEREO / MID-SIDE", 0, 12, 104, 12, Justification::centred, false);
    });
}

juce::Image deesserSectionLabels()
{
    // Six rows of 7 pixels fill the height of 42, so another row needs a taller image.
    return cached ("deesser sections", 0, 60, 42, [] (Graphics& g) {
        static const char* const kRows[6] = { "SIDE A", "SIDE B", "LEFT", "RIGHT", "MID", "SIDES" };
        g.setFont (arialFont (8.0f, true));
        g.setColour (Colour (WidgetColours::accent));
        for (int row = 0; row < 6; ++row)
            g.drawText (kRows[row], 0, 7 * row, 60, 7, Justification::centred, false);
    });
}

juce::Image deesserMsLabel()
{
    return cached ("deesser ms", 0, 52, 10, [] (Graphics& g) {
        g.setFont (arialFont (9.0f, true));
        g.setColour (kDimText);
        g.drawText ("ST / MS", 0, 0, 52, 10, Justification::centred, false);
    });
}

//==============================================================================
juce::Image limiterScale()
{
    return cached ("limiter scale", 0, 16, 101, [] (Graphics& g) {
        g.setFont (arialFont (8.0f, false));
        // The reduction grows downwards from the meters' top: 3 dB at the top, 18 dB at the foot.
        for (int db = 3; db <= 18; db += 3)
        {
            // At 5.4 pixels per dB, 3 dB lies at y 16 and 18 dB at y 97. The last label's box then
            // runs from 92 to 101 and just ends at the foot of the image.
            const int y = juce::roundToInt (static_cast<float> (db) * 5.4f);
            g.setColour (kDimText);
            g.drawText (juce::String (db), 0, y - 5, 16, 9, Justification::centred, false);
        }
    });
}

juce::Image haldenSegment (int look)
{
    look = juce::jlimit (0, 2, look);
    return cached ("halden segment", look, 12, 10, [look] (Graphics& g) {
        static const juce::uint32 kLooks[3] = { 0xff00ec27, 0xffffd800, 0xffff2020 };
        const Colour c (kLooks[look]);
        g.setColour (Colour (0xff0a0a0a));
        // The dark ground stays visible as a one pixel border around the coloured face, which
        // separates neighbouring segments.
        g.fillRect (0, 0, 12, 10);
        g.setGradientFill (juce::ColourGradient (c.brighter (0.4f), 1.0f, 1.0f, c.darker (0.2f), 1.0f, 9.0f, false));
        g.fillRect (1, 1, 10, 8);
    });
}

juce::Image haldenScale()
{
    return cached ("halden scale", 0, 170, 14, [] (Graphics& g) {
        g.setFont (arialFont (9.0f, true));
        // Segments stand at 14-pixel steps, level 0 (correlated) on the left.
        static const char* const kMarks[3] = { "+1", "0", "-1" };
        const int levels[3] = { 0, 5, 10 };
        for (int k = 0; k < 3; ++k)
        {
            // The 6 is half the width of a 12 pixel segment, so the marks stand at the middle of
            // segments 0, 5 and 10, at x 6, 76 and 146.
            const int x = 14 * levels[k] + 6;
            g.setColour (Colour (0xff6a6a6a));
            g.drawVerticalLine (x, 0.0f, 3.0f);
            g.setColour (kDimText);
            g.drawText (kMarks[k], x - 12, 3, 24, 11, Justification::centred, false);
        }
    });
}
} // namespace PanelArt
