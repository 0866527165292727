/*
 * Shows levels or gain reduction as bars beside a painted scale, and draws small lamps that are
 * lit or dark. Readings arrive as float or 16-bit values, are kept per channel in held and passed
 * on to the child bars. Resizing places the bars, sets the pixel step that paint() needs for ticks
 * and text, and returns the bars to the bottom. The lamps work separately, taking most of their
 * pictures from a cache keyed by type and, for some types, by state.
 */
#include "widgets/controls/gmeter.h"

#include "widgets/look/cachedpicture.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

using juce::Colour;

namespace
{
constexpr int kBarStyles[7] = { 2, 2, 3, 3, 1, 3, 3 };
constexpr juce::uint32 kBarColours[7] = { 0xff00ec27, 0xff00ec27, 0xffff0000, 0xffff0000, 0xff2070ff, 0xffff0000, 0xffff0000 };

const char* const kLevelLabels[7] = { " 0", " -5", "-10", "-20", "-30", "-40", "-50" };
const char* const kGainLabels[3][6] = { { " 10", " 20", " 30", " 40", " 50", " 60" },
                                        { "  3", "  6", "  9", " 12", " 15", " 18" },
                                        { "  2", "  4", "  6", "  8", " 10", " 12" } };

// A 1-pixel-high tick or line, only when it has a width.
void tick (juce::Graphics& g, int x, int y, int width)
{
    if (width > 0)
        g.fillRect (x, y, width, 1);
}

int truncInt (float v) { return static_cast<int> (v); }
} // namespace

//==============================================================================
gMeter::gMeter (int meterKind)
    : lightScale (meterKind == 1),
      levelLabels (meterKind == 0),
      gainLabels (meterKind != 1),
      kind (juce::jlimit (0, 6, meterKind)),
      scaleOffset (kind <= 4 ? 5 : 0),
      divisions (kind <= 1 ? 7 : 6)
{
    // The scale flags above test the argument as passed in, while kind is the limited value that
    // can index the tables. scaleOffset and divisions read kind, so it has to be declared before
    // them in the class.
    Colour colour (kBarColours[kind]);
    if (kind <= 1)
        colour = colour.withAlpha (0.5f);
    for (auto& bar : bars)
    {
        bar = std::make_unique<xMeter> (kBarStyles[kind]);
        bar->setColour (colour);
        bar->setRange (bottom());
        bar->setValue (bottom());
        bar->setEnabled (false);
        addAndMakeVisible (*bar);
    }
    held.fill (bottom());
}

// held and the bars go back together because setLevel() returns early when a reading matches held;
// a bar moved alone would stay out of step until the reading changed.
void gMeter::resetBars()
{
    held.fill (bottom());
    for (auto& bar : bars)
        bar->setValue (bottom());
}

// Level kinds give the top 10 dB twice the room: -5 becomes -10, -30 becomes -40, and both
// branches meet at -20 for an input of -10. That is why the labels 0, -5, -10, -20 down to -50 can
// stand at equal distances in paint(), so this formula and kLevelLabels must change together.
void gMeter::show (int channel)
{
    const float h = held[static_cast<size_t> (channel)];
    if (isLevelKind())
        bars[static_cast<size_t> (channel)]->setValue (h > -10.0f ? 2.0f * h : h - 10.0f);
    else
        bars[static_cast<size_t> (channel)]->setValue (h);
}

// A level kind rises at once but falls by 3 or 1 per call, so its fall speed depends on how often
// this is called. From -10 with a steady reading of -20 it goes to -13, -16 and -19, then stays,
// since the gap left is not more than 1. Only the lowest bit of channel counts, which keeps the
// index at 0 or 1.
void gMeter::setLevel (float v, int channel)
{
    channel &= 1;
    const float d = meterDecibels (v);
    const float b = bottom();
    float& h = held[static_cast<size_t> (channel)];

    // Without a console every call parks the meter; one already parked is left alone.
    if (! MeterConnection::isConnected())
    {
        if (held[0] != b || held[1] != b)
            resetBars();
        return;
    }

    if (isLevelKind())
    {
        if (d > h)
            h = d;
        else if (h <= b)
            return;
        else if (h - 3.0f > d)
            h -= 3.0f;
        else if (h - 1.0f > d)
            h -= 1.0f;
        else
            return;
    }
    else
    {
        // The other kinds turn the scale over: a reading of 0 lands on the bottom value, and lower
        // readings push the bar up, at most to 0. With a bottom of -12, a reading of -3 would give
        // -9. The bottom must not be above 0, because jlimit needs ordered bounds.
        const float x = juce::jlimit (b, 0.0f, b - d);
        if (x == h)
            return;
        h = x;
    }
    show (channel);
}

void gMeter::setLevel16 (int, juce::int16 v) { setLevel (static_cast<float> (v) / 32767.0f, 0); }

void gMeter::setGainReduction16 (juce::int16 v)
{
    // The input counts in steps of 1/256 and a reduction is negative: -1536 means -6, so x is -12
    // + 6 = -6. Zero or more gives -12, and -3072 or less gives 0.
    const float x = juce::jlimit (-12.0f, 0.0f, -12.0f - static_cast<float> (v) / 256.0f);
    if (x == held[0])
        return;
    held[0] = x;
    bars[0]->setValue (MeterConnection::isConnected() ? x : -12.0f);
}

void gMeter::resized()
{
    const int h = getHeight();
    const int o = scaleOffset;
    const int top = o + 1;
    // In kinds 0 and 1 the bar fits between the lines painted at o and h - 1. At height 145 with
    // offset 5 it covers rows 6 to 143, and the half step is 140 / 14 = 10 pixels.
    const int barHeight = h - o - 2;

    switch (kind)
    {
        case 0:
            if (barCount == 1)
                bars[0]->setBounds (15, top, 12, barHeight);
            else
            {
                bars[0]->setBounds (12, top, 8, barHeight);
                bars[1]->setBounds (22, top, 8, barHeight);
            }
            divisionPixels = static_cast<float> (h - o) / static_cast<float> (2 * divisions);
            break;
        case 1:
            if (barCount == 1)
                bars[0]->setBounds (levelLabels ? 15 : 5, top, 12, barHeight);
            else
            {
                bars[0]->setBounds (levelLabels ? 14 : 3, top, 8, barHeight);
                bars[1]->setBounds (levelLabels ? 16 : 13, top, 8, barHeight);
            }
            divisionPixels = static_cast<float> (h - o) / static_cast<float> (2 * divisions);
            break;
        case 2:
        case 3:
        case 4:
            if (barCount == 1)
                bars[0]->setBounds (10, 1, 10, barHeight);
            // This scale starts at y = 0, and the offset leaves room below for the last label. At
            // height 125 the step is 20, the last tick is at 120 and its label covers rows 114 to
            // 124.
            divisionPixels = static_cast<float> (h - o) / static_cast<float> (divisions);
            break;
        default:
            bars[0]->setBounds (1, top, 3, barHeight);
            break;
    }
    resetBars();
}

void gMeter::paint (juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const float p = divisionPixels;
    const int o = scaleOffset;
    const Colour tickColour (lightScale ? WidgetColours::offGrey : WidgetColours::darkField);
    const Colour labelColour (lightScale ? WidgetColours::text : WidgetColours::darkField);
    if (kind <= 4)
        g.setFont (arialFont (10.0f, false));

    auto levelLabel = [&] (int i)
    {
        g.setColour (labelColour);
        g.drawText (kLevelLabels[i], 0, o + truncInt (2.0f * static_cast<float> (i) * p) - 5, 12, 11,
                    juce::Justification::centredRight, false);
    };

    switch (kind)
    {
        case 0:
            g.setColour (tickColour);
            for (int i = 0; i < divisions; ++i)
            {
                tick (g, 13, truncInt (2.0f * static_cast<float> (i) * p + static_cast<float> (o)), w - 23);
                tick (g, 13, truncInt (static_cast<float> (2 * i + 1) * p + static_cast<float> (o)), w - 25);
            }
            tick (g, 5, o, w - 10);
            tick (g, 5, h - 1, w - 10);
            if (levelLabels)
                for (int i = 1; i < divisions; ++i)
                    levelLabel (i);
            return;

        case 1:
            g.setColour (tickColour);
            if (levelLabels)
            {
                for (int i = 0; i < divisions; ++i)
                    tick (g, 13, truncInt (2.0f * static_cast<float> (i) * p + static_cast<float> (o)), barCount == 1 ? w - 17 : w - 15);
                tick (g, 14, o, w - 14);
                tick (g, 8, h - 1, w - 8);
                for (int i = 0; i < divisions; ++i)
                    levelLabel (i);
            }
            else
            {
                for (int i = 0; i < divisions; ++i)
                    tick (g, 2, truncInt (2.0f * static_cast<float> (i) * p + static_cast<float> (o)), barCount == 1 ? 18 : 20);
                tick (g, 0, o, w);
                tick (g, 0, h - 1, w);
            }
            return;

        case 2:
        case 3:
        case 4:
            g.setColour (tickColour);
            for (int i = 1; i <= divisions; ++i)
                tick (g, 6, truncInt (static_cast<float> (i) * p), w - 20);
            tick (g, 0, 0, w);
            if (gainLabels)
            {
                g.setColour (labelColour);
                for (int j = 0; j < divisions; ++j)
                    g.drawText (kGainLabels[kind - 2][j], w - 14, truncInt (static_cast<float> (j + 1) * p) - 6, 12, 11,
                                juce::Justification::centredLeft, false);
            }
            return;

        default:
            g.fillAll (Colour (WidgetColours::black));
            return;
    }
}

//==============================================================================
namespace
{
constexpr juce::int64 kLampCacheBase = 0x5a3734464c000000LL; // cache keys of the lamp pictures

// The lamps are drawn at the sizes of the effects editors' LED meters that use them.
// Types 5-9: the band meters' segments, 13 x 5, one colour per band (low to high).
constexpr juce::uint32 kBandLampColours[5] = { 0xfff98487, 0xffffc183, 0xfffabeff, 0xffb5b1ff, 0xff00ccc9 };
constexpr int kBarWidth = 13, kBarHeight = 5;
// Types 10-16 and 17-23: round lamps of 8 x 8 on the arcs of the de-esser meters, lamp k of an
// arc from the highest level (red) down to the lowest (green).
constexpr juce::uint32 kArcLampColours[7] = { 0xffff2020, 0xffff9a00, 0xffffd800, 0xff00ec27, 0xff00ec27, 0xff00ec27, 0xff00ec27 };
constexpr int kArcLampSize = 8;
// Type 24: the limiter's gain-reduction segment, 13 x 5.
constexpr juce::uint32 kReductionColour = 0xffffb020;

// The lamp is painted one pixel smaller than the dark ellipse beneath it, which leaves a rim. The
// radial gradient starts above and left of the centre to place the highlight there.
void drawRoundLamp (juce::Graphics& g, juce::Rectangle<float> frame, Colour colour, bool on)
{
    g.setColour (Colour (0xff151515));
    g.fillEllipse (frame);
    const Colour body = on ? colour : colour.withMultipliedBrightness (0.3f);
    const auto inner = frame.reduced (1.0f);
    g.setGradientFill (juce::ColourGradient (body.brighter (on ? 0.6f : 0.1f), inner.getX() + inner.getWidth() * 0.35f,
                                             inner.getY() + inner.getHeight() * 0.3f, body, inner.getCentreX(), inner.getBottom(), true));
    g.fillEllipse (inner);
}

void drawSegment (juce::Graphics& g, juce::Rectangle<float> frame, Colour colour, bool on)
{
    g.setColour (Colour (0xff101010));
    g.fillRect (frame);
    const Colour body = on ? colour : colour.withMultipliedBrightness (0.25f);
    const juce::Rectangle<float> inner = frame.reduced (1.0f);
    g.setGradientFill (juce::ColourGradient (body.brighter (on ? 0.35f : 0.05f), inner.getX(), inner.getY(), body, inner.getRight(),
                                             inner.getBottom(), false));
    g.fillRect (inner);
}

// Types 5 to 9 get one picture per state; the others ignore the flag and hold both states. The
// caller must keep out types outside 5 to 24, as pictureOf() does: type 4 would index the arc
// colours with -6.
juce::Image drawLampPicture (int type, bool on)
{
    if (type >= 5 && type <= 9)
    {
        juce::Image picture (juce::Image::ARGB, kBarWidth, kBarHeight, true);
        juce::Graphics g (picture);
        drawSegment (g, { 0.0f, 0.0f, static_cast<float> (kBarWidth), static_cast<float> (kBarHeight) }, Colour (kBandLampColours[type - 5]), on);
        return picture;
    }
    // Two frames stacked: unlit above, lit below.
    const bool arc = type < 24;
    const int w = arc ? kArcLampSize : kBarWidth;
    const int h = arc ? kArcLampSize : kBarHeight;
    const Colour colour (arc ? kArcLampColours[(type - 10) % 7] : kReductionColour);
    juce::Image picture (juce::Image::ARGB, w, 2 * h, true);
    juce::Graphics g (picture);
    const float fw = static_cast<float> (w), fh = static_cast<float> (h);
    for (int lit = 0; lit < 2; ++lit)
    {
        const juce::Rectangle<float> frame (0.0f, fh * static_cast<float> (lit), fw, fh);
        if (arc)
            drawRoundLamp (g, frame, colour, lit != 0);
        else
            drawSegment (g, frame, colour, lit != 0);
    }
    return picture;
}
} // namespace

gui_meter_led::gui_meter_led (int lampType, int lampIndex) : type (lampType), index (lampIndex) {}

juce::Image gui_meter_led::pictureOf (int lampType, bool on)
{
    if (lampType < 5 || lampType > 24)
        return {};
    const bool pair = lampType <= 9;
    // Each type has two neighbouring keys. Type 7 uses base + 14 when dark and base + 15 when lit,
    // but type 12 uses base + 24 for both, because its one picture contains both frames.
    return cachedPicture (kLampCacheBase + lampType * 2 + (pair && on ? 1 : 0), [=] { return drawLampPicture (lampType, on); });
}

void gui_meter_led::setLit (bool on)
{
    if (on == lit)
        return;
    lit = on;
    repaint();
}

void gui_meter_led::paint (juce::Graphics& g)
{
    if (type >= 0 && type <= 4)
    {
        g.fillAll (Colour (lit ? 0xffff0000 : 0xff4d0000));
        return;
    }
    const juce::Image picture = pictureOf (type, lit);
    if (! picture.isValid())
        return;
    if (type <= 9)
    {
        g.drawImageAt (picture, 0, 0);
        return;
    }
    const int frameHeight = picture.getHeight() / 2;
    // A lit lamp reads the lower half: for type 24 the picture is 13 x 10, so its source starts at
    // row 5. The frame keeps its own size whatever the component's bounds are.
    g.drawImage (picture, 0, 0, picture.getWidth(), frameHeight, 0, lit ? frameHeight : 0, picture.getWidth(), frameHeight);
}
