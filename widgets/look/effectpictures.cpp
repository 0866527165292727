/*
 * Paints a small picture for each effect type and serves them all from one tall image. drawStrip
 * stacks the pictures by type number, and areaOf gives the place of a type in that stack, so both
 * must use the same layout. The first picture asked for makes StripHolder draw the whole strip;
 * later calls only copy a part of it. Each picture takes its text and category from fxTypeTable,
 * and the category selects the accent colour and the pictogram.
 */
#include "widgets/look/effectpictures.h"

#include "model/console/fxtable.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

#include <cmath>

namespace EffectPictures
{
namespace
{
using juce::Colour;
using juce::Graphics;
using juce::Path;
using juce::Rectangle;

constexpr float kPi = juce::MathConstants<float>::pi;

struct Category
{
    const char* name;
    juce::uint32 colour;
};

// Categories 1-12 of the effect-type table.
const Category kCategories[13] = {
    { "", 0xff808080 },
    { "Reverb", 0xff4f8fe0 },        { "Vintage Reverb", 0xff8a6fe0 }, { "Modulation", 0xff3cc0b0 },
    { "Pitch", 0xffe07ab8 },         { "Combination", 0xff58b0e8 },    { "Modulated Delay", 0xff4cc87a },
    { "Delay", 0xff68d04a },         { "Graphic EQ", 0xffe0c040 },     { "Dynamics", 0xffe8883c },
    { "Processor", 0xffe05c5c },     { "Vintage EQ", 0xffd8a060 },     { "Compressor", 0xffc87850 },
};

// Rounded joints and ends keep the many short segments of a curve looking smooth. The stroke
// reaches half its width beyond the path.
void strokeLine (Graphics& g, const Path& p, float width)
{
    g.strokePath (p, juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

// A curve across part of the area: y(u) for u from 0 to 1 over the width fraction `span`,
// y(u) = 0 at the vertical middle, 1 at the top, -1 at the bottom.
template <typename Y>
Path curve (Rectangle<float> a, float span, Y y)
{
    Path p;
    constexpr int points = 48;
    // Runs to 48 inclusive, so that u reaches exactly 1 and the curve ends at the full span. The
    // waves below have two periods, which gives each 24 segments.
    for (int i = 0; i <= points; ++i)
    {
        const float u = static_cast<float> (i) / static_cast<float> (points);
        const juce::Point<float> at (a.getX() + a.getWidth() * span * u, a.getCentreY() - a.getHeight() * 0.5f * y (u));
        if (i == 0)
            p.startNewSubPath (at);
        else
            p.lineTo (at);
    }
    return p;
}

// The pictogram of a category in the area.
void drawPictogram (Graphics& g, int category, Rectangle<float> a, Colour ink)
{
    // Sets the colour for the cases that use plain ink. A case that fades it must set it again
    // before drawing in full ink.
    g.setColour (ink);
    const float l = a.getX(), t = a.getY(), w = a.getWidth(), h = a.getHeight(), b = a.getBottom();
    switch (category)
    {
        case 1: // a decaying impulse response
            for (int i = 0; i < 14; ++i)
            {
                const float x = l + w * (0.08f + 0.064f * static_cast<float> (i));
                // The first bar has full height and the others are lowered by a further 20%, which
                // sets it apart: the heights run 1, 0.64, 0.52 and so on down to about 0.05.
                const float level = std::exp (-0.22f * static_cast<float> (i)) * (i == 0 ? 1.0f : 0.8f);
                g.fillRect (x, b - h * level, 2.5f, h * level);
            }
            break;
        case 2: // a spring
        {
            Path p;
            p.startNewSubPath (l, t + h / 2);
            for (int i = 0; i <= 60; ++i)
            {
                const float x = l + w * static_cast<float> (i) / 60.0f;
                // Sine and cosine together trace a circle that moves to the right. The sideways
                // swing is faster than the advance of about 1.2 pixels per step, so the line turns
                // back on itself and forms loops, about 8.6 in all.
                p.lineTo (x + 3.0f * std::sin (static_cast<float> (i) * 0.9f), t + h / 2 + h * 0.35f * std::cos (static_cast<float> (i) * 0.9f));
            }
            strokeLine (g, p, 1.5f);
            break;
        }
        case 3: // two waves, one behind the other
        case 6:
            for (int k = 0; k < 2; ++k)
            {
                const float shift = static_cast<float> (k) * 1.2f;
                g.setColour (k == 0 ? ink : ink.withAlpha (0.45f));
                strokeLine (g, curve (a, 1.0f, [shift] (float u) { return 0.64f * std::sin (u * 4.0f * kPi + shift); }), 2.0f);
            }
            // Four marks along the bottom tell category 6 from category 3. They are drawn in the
            // faded ink that the second wave left set.
            if (category == 6)
                for (int i = 0; i < 4; ++i)
                    g.fillRect (l + w * (0.2f + 0.2f * static_cast<float> (i)), b - 6.0f, 3.0f, 6.0f);
            break;
        case 4: // up and down
        {
            const float cx = l + w / 2;
            Path up, down;
            up.addTriangle (cx - 16, t + h * 0.42f, cx - 4, t + h * 0.42f, cx - 10, t + 2);
            down.addTriangle (cx + 4, b - h * 0.42f, cx + 16, b - h * 0.42f, cx + 10, b - 2);
            g.fillPath (up);
            g.fillPath (down);
            g.fillRect (cx - 12.0f, t + h * 0.42f, 4.0f, h * 0.5f);
            g.fillRect (cx + 8.0f, t + h * 0.08f, 4.0f, h * 0.5f);
            break;
        }
        case 5: // a wave feeding a decay
        {
            // The wave stops at 45% of the width and the bars start at 55%, which keeps the two
            // halves apart.
            strokeLine (g, curve (a, 0.45f, [] (float u) { return 0.6f * std::sin (u * 4.0f * kPi); }), 2.0f);
            for (int i = 0; i < 7; ++i)
            {
                const float level = std::exp (-0.3f * static_cast<float> (i));
                g.fillRect (l + w * (0.55f + 0.065f * static_cast<float> (i)), b - h * level, 2.5f, h * level);
            }
            break;
        }
        case 7: // echoes
            for (int i = 0; i < 5; ++i)
            {
                // Each echo is lower and fainter than the one before: over five bars the height
                // falls from 1 to 0.28 and the opacity from 1 to 0.4.
                const float level = 1.0f - 0.18f * static_cast<float> (i);
                g.setColour (ink.withAlpha (1.0f - 0.15f * static_cast<float> (i)));
                g.fillRoundedRectangle (l + w * (0.06f + 0.19f * static_cast<float> (i)), b - h * level, 7.0f, h * level, 2.0f);
            }
            break;
        case 8: // the bands of a graphic EQ
            for (int i = 0; i < 12; ++i)
            {
                const float x = l + w * (0.04f + 0.08f * static_cast<float> (i));
                // Places the slider caps along a sine, between 15% and 85% of the height, so they
                // stay on their tracks.
                const float level = 0.5f + 0.35f * std::sin (static_cast<float> (i) * 0.8f);
                g.setColour (ink.withAlpha (0.35f));
                g.fillRect (x, t, 3.0f, h);
                g.setColour (ink);
                g.fillRect (x - 2.0f, b - h * level - 2.0f, 7.0f, 4.0f);
            }
            break;
        case 9: // a transfer curve with a knee
        case 12:
        {
            g.setColour (ink.withAlpha (0.35f));
            g.drawRect (a, 1.0f);
            Path p;
            p.startNewSubPath (l, b);
            p.lineTo (l + w * 0.55f, t + h * 0.45f);
            p.quadraticTo (l + w * 0.62f, t + h * 0.37f, l + w * 0.75f, t + h * 0.32f);
            // The only difference between the two categories: 12 ends higher than 9, so its line
            // is steeper after the knee.
            p.lineTo (l + w, t + h * (category == 9 ? 0.28f : 0.2f));
            g.setColour (ink);
            strokeLine (g, p, 2.0f);
            break;
        }
        case 10: // a wave driven into saturation
        {
            // tanh flattens the peaks of the sine. The largest value is 0.8 * tanh (2.2), about
            // 0.78, so the wave stays inside the area.
            strokeLine (g, curve (a, 1.0f, [] (float u) { return 0.8f * std::tanh (2.2f * std::sin (u * 4.0f * kPi)); }), 2.0f);
            break;
        }
        case 11: // a bell and a shelf
        {
            auto bellAndShelf = [] (float u)
            { return 0.6f * std::exp (-std::pow ((u - 0.35f) / 0.12f, 2.0f)) + 0.3f / (1.0f + std::exp (-(u - 0.8f) * 25.0f)); };
            // Scales and lowers the sum to use the height of the area: the flat parts lie at -0.7,
            // the top of the bell at about 0.2 and the shelf at about -0.25.
            strokeLine (g, curve (a, 1.0f, [&] (float u) { return 1.5f * bellAndShelf (u) - 0.7f; }), 2.0f);
            break;
        }
        default: break;
    }
}

// Reads the table without a range check, so fxType must be a valid row; drawStrip passes 0 to
// kCount - 1.
void drawOne (Graphics& g, int fxType, int x, int y)
{
    const FxTypeRow& row = fxTypeTable[fxType];
    // Keeps the index inside the 13 entries of kCategories. A category outside the range takes the
    // nearest end, and 0 gets the grey accent and no pictogram.
    const int category = juce::jlimit (0, 12, row.category);
    const Colour accent (kCategories[category].colour);
    const Rectangle<float> area (static_cast<float> (x), static_cast<float> (y), static_cast<float> (kWidth), static_cast<float> (kHeight));

    // Runs from a dimmed accent at the top left to near black at the bottom, 70% across, so the
    // text on the right stands on a darker ground.
    juce::ColourGradient panel (accent.withMultipliedBrightness (0.35f).withMultipliedSaturation (0.6f), area.getX(), area.getY(),
                                Colour (0xff141414), area.getX() + area.getWidth() * 0.7f, area.getBottom(), false);
    g.setGradientFill (panel);
    g.fillRoundedRectangle (area.reduced (1.0f), 5.0f);
    g.setColour (accent.withAlpha (0.8f));
    g.drawRoundedRectangle (area.reduced (1.5f), 5.0f, 1.0f);

    // The pictogram ends 82 pixels from the left, and the text starts at 96.
    drawPictogram (g, category, { area.getX() + 12.0f, area.getY() + 12.0f, 70.0f, 43.0f }, accent);

    g.setColour (Colour (WidgetColours::text));
    g.setFont (arialFont (24.0f, true));
    g.drawText (row.keyword, Rectangle<float> (area.getX() + 96.0f, area.getY() + 8.0f, 136.0f, 30.0f), juce::Justification::centredLeft, true);
    g.setColour (accent.brighter (0.4f));
    g.setFont (arialFont (12.0f, false));
    g.drawText (kCategories[category].name, Rectangle<float> (area.getX() + 96.0f, area.getY() + 38.0f, 100.0f, 16.0f),
                juce::Justification::centredLeft, true);

    // Tests a single bit, so other flags in the row don't affect the badge.
    if ((row.flags & FxFlags::Dual) != 0)
    {
        const Rectangle<float> badge (area.getRight() - 40.0f, area.getY() + 40.0f, 30.0f, 16.0f);
        g.setColour (accent);
        g.drawRoundedRectangle (badge, 3.0f, 1.0f);
        g.setFont (arialFont (11.0f, true));
        g.drawText ("A|B", badge, juce::Justification::centred, false);
    }
}
} // namespace

juce::Rectangle<int> areaOf (int fxType)
{
    // The empty rectangle is the sign for an unknown type, and drawPicture relies on it.
    if (fxType < 0 || fxType >= kCount)
        return {};
    return { 0, fxType * kHeight, kWidth, kHeight };
}

juce::Image drawStrip()
{
    juce::Image strip (juce::Image::ARGB, kWidth, kHeight * kCount, true);
    Graphics g (strip);
    // Puts type t at t * kHeight, the offset that areaOf returns.
    for (int t = 0; t < kCount; ++t)
        drawOne (g, t, 0, t * kHeight);
    return strip;
}

// Keeps the strip for the rest of the run (until the framework shuts down): drawing 61 pictures
// costs far more than a paint, and the image cache lets go of what nobody holds after a few
// seconds.
class StripHolder : public juce::DeletedAtShutdown
{
public:
    // The framework deletes the holder at shutdown. Clearing the pointer keeps a later get() from
    // using the deleted object.
    ~StripHolder() override { instance = nullptr; }

    static juce::Image get()
    {
        // Created on first use, so a run that shows no effect pictures never pays for the drawing.
        // There is no lock, so calls must come from one thread.
        if (instance == nullptr)
            instance = new StripHolder();
        // Returning the image by value is cheap: a juce::Image is a counted reference to shared
        // pixels.
        return instance->strip;
    }

private:
    StripHolder() : strip (drawStrip()) {}

    static inline StripHolder* instance = nullptr;
    juce::Image strip;
};

juce::Image getStrip() { return StripHolder::get(); }

void drawPicture (juce::Graphics& g, int fxType, int x, int y)
{
    const auto source = areaOf (fxType);
    // The check comes before getStrip(), so an unknown type draws nothing and doesn't cause the
    // strip to be made. Source and target have the same size, so the copy is not scaled.
    if (! source.isEmpty())
        g.drawImage (getStrip(), x, y, kWidth, kHeight, source.getX(), source.getY(), kWidth, kHeight);
}
} // namespace EffectPictures
