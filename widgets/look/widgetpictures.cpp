/*
 * Draws fader tracks, caps and thumbs into transparent images and serves them through the image
 * cache. get() forms a cache key from the id and passes draw() along as the way to make the
 * picture; draw() takes the size from sizeOf() and picks a drawing routine. Both switches name the
 * caps and thumbs and let everything else fall through to the track code, so the tracks' sizes and
 * geometry live in trackShapeOf() alone. The drawing routines use fixed pixel positions or ones
 * derived from the picture's size, so sizes and drawings must change together.
 */
#include "widgets/look/widgetpictures.h"

#include "widgets/look/cachedpicture.h"
#include "widgets/look/widgetcolours.h"

namespace WidgetPictures
{
namespace
{
using juce::Colour;
using juce::Graphics;
using juce::Rectangle;

// The id is added to this base, so the pictures take consecutive keys from here upwards. Other
// pictures in the same cache must stay out of that range.
constexpr juce::int64 kCacheBase = 0x5a37344650000000LL; // cache keys of these pictures

// Track geometry: where the slot runs and where the cap's centre line can be.
struct TrackShape
{
    int width, height;
    float slotCentreX;
    float top, bottom;   // range of the cap's centre line
    int scale;           // 0 both sides, 1 centred (bipolar), 2 tinted slot with left scale
};

TrackShape trackShapeOf (Id id)
{
    switch (id)
    {
        case Id::narrowTrack: return { 19, 126, 9.0f, 13.0f, 115.0f, 0 };
        case Id::wideTrack1: return { 49, 114, 23.5f, 9.0f, 105.0f, 0 };
        case Id::wideTrack2: return { 49, 114, 23.5f, 9.0f, 105.0f, 1 };
        case Id::wideTrack3: return { 49, 114, 23.5f, 9.0f, 105.0f, 2 };
        case Id::tallTrack: return { 41, 185, 19.5f, 20.0f, 162.0f, 0 };
        case Id::mediumTrack: return { 41, 157, 20.5f, 20.0f, 136.0f, 0 };
        case Id::slimTrack: return { 20, 145, 10.0f, 18.0f, 127.0f, 0 };
        // An id without a case here or in sizeOf() ends up as a 1 x 1 picture, so a new track
        // needs its own row above.
        default: return { 1, 1, 0.0f, 0.0f, 0.0f, 0 };
    }
}

void drawTrack (Graphics& g, const TrackShape& t)
{
    const float slotWidth = t.width >= 40 ? 5.0f : 4.0f;
    // The slot runs 2 pixels past the cap's travel at each end: for narrowTrack the travel is 13
    // to 115 and the slot 11 to 117.
    const Rectangle<float> slot (t.slotCentreX - slotWidth / 2.0f, t.top - 2.0f, slotWidth, t.bottom - t.top + 4.0f);

    // Scale marks: eleven steps over the travel, the longer ones at the ends and the middle.
    const float room = t.slotCentreX - slotWidth / 2.0f - 2.0f;
    for (int i = 0; i <= 10; ++i)
    {
        // For narrowTrack the travel of 102 pixels gives marks 10.2 apart, the middle one at 13 +
        // 51 = 64.
        const float y = t.top + (t.bottom - t.top) * static_cast<float> (i) / 10.0f;
        const bool major = i == 0 || i == 5 || i == 10;
        // The marks must fit between the picture's left edge and the slot. narrowTrack has 9 - 2 -
        // 2 = 5 pixels of room, so its long marks shrink to 5 and differ from the short ones by
        // colour alone; wideTrack1 has 19 and keeps the full 8.
        const float length = juce::jmin (room, major ? 8.0f : 5.0f);
        Colour mark (major ? 0xffb0b0b0u : 0xff6a6a6au);
        if (t.scale == 1 && i == 5)
            mark = Colour (WidgetColours::accent);
        g.setColour (mark);
        const float left = slot.getX() - 2.0f;
        const float right = slot.getRight() + 2.0f;
        // The room can be negative, as in the 1 x 1 fallback shape (0 - 2 - 2 = -4), and then no
        // marks are drawn.
        if (length > 0.5f)
        {
            g.fillRect (left - length, y - 0.5f, length, 1.0f);
            if (t.scale != 2)
                g.fillRect (right, y - 0.5f, length, 1.0f);
        }
    }

    g.setColour (Colour (0xff050505));
    g.fillRoundedRectangle (slot, slotWidth / 2.0f);
    if (t.scale == 2)
    {
        // The tint is inset by one pixel, with the corner radius reduced to match, so a dark rim
        // stays around it.
        g.setColour (Colour (0xff1c3552));
        g.fillRoundedRectangle (slot.reduced (1.0f), slotWidth / 2.0f - 1.0f);
    }
    g.setColour (Colour (WidgetColours::outline));
    g.drawRoundedRectangle (slot, slotWidth / 2.0f, 1.0f);
}

// A fader cap: a shaded body with grip ridges and a light centre line across.
void drawCap (Graphics& g, Rectangle<float> area, Colour body, bool horizontalLine, float corner)
{
    // The half-pixel inset puts the 1 pixel outline exactly on the outermost pixels; without it
    // half of the stroke would fall outside the picture.
    const Rectangle<float> shape = area.reduced (0.5f);
    juce::ColourGradient shade (body.brighter (0.45f), 0.0f, shape.getY(), body.darker (0.55f), 0.0f, shape.getBottom(), false);
    // Two stops close together around the middle make a quick step from light to dark there, which
    // reads as an edge across the cap.
    shade.addColour (0.48, body.brighter (0.1f));
    shade.addColour (0.52, body.darker (0.25f));
    g.setGradientFill (shade);
    g.fillRoundedRectangle (shape, corner);

    g.setColour (Colour (0xff141414));
    g.drawRoundedRectangle (shape, corner, 1.0f);

    const float cx = shape.getCentreX();
    const float cy = shape.getCentreY();
    // Ridges go outwards in pairs from the centre until they would reach the rounded corners.
    // smallCap has a 25 pixel high shape, so the step is about 2.8 and three pairs fit into 12.5 -
    // 2.5 = 10 pixels.
    const float ridgeStep = juce::jmax (2.0f, shape.getHeight() / 9.0f);
    g.setColour (Colour (0x55000000));
    if (horizontalLine)
    {
        for (float dy = ridgeStep; dy < shape.getHeight() / 2.0f - corner; dy += ridgeStep)
        {
            g.fillRect (shape.getX() + corner, cy - dy - 0.5f, shape.getWidth() - 2.0f * corner, 1.0f);
            g.fillRect (shape.getX() + corner, cy + dy - 0.5f, shape.getWidth() - 2.0f * corner, 1.0f);
        }
        g.setColour (Colour (0xfff4f4f4));
        const float lineHeight = juce::jmax (1.0f, shape.getHeight() / 16.0f);
        g.fillRect (shape.getX() + 1.0f, cy - lineHeight / 2.0f, shape.getWidth() - 2.0f, lineHeight);
    }
    else
    {
        // The step still comes from the height here: wideCap's shape is 46 x 17, so the step is
        // the minimum of 2 and nine pairs fit below the limit of 20.
        for (float dx = ridgeStep; dx < shape.getWidth() / 2.0f - corner; dx += ridgeStep)
        {
            g.fillRect (cx - dx - 0.5f, shape.getY() + corner, 1.0f, shape.getHeight() - 2.0f * corner);
            g.fillRect (cx + dx - 0.5f, shape.getY() + corner, 1.0f, shape.getHeight() - 2.0f * corner);
        }
        g.setColour (Colour (0xfff4f4f4));
        const float lineWidth = juce::jmax (1.0f, shape.getWidth() / 16.0f);
        g.fillRect (cx - lineWidth / 2.0f, shape.getY() + 1.0f, lineWidth, shape.getHeight() - 2.0f);
    }
}

// The main fader cap at twice its drawn size: a tall body, darker in the waist, with a light
// line at the height of the cap's centre (the look adds two marks above and below it).
void drawMainCap (Graphics& g)
{
    // The 2 pixel outline is centred on this edge and so covers rows 0 to 80 of the 46 x 80
    // picture; a taller body would be cut off.
    const Rectangle<float> body (2.0f, 1.0f, 42.0f, 78.0f);
    juce::ColourGradient shade (Colour (0xff9a9a9a), 0.0f, body.getY(), Colour (0xff2a2a2a), 0.0f, body.getBottom(), false);
    shade.addColour (0.30, Colour (0xff6a6a6a));
    shade.addColour (0.47, Colour (0xff3a3a3a));
    shade.addColour (0.53, Colour (0xff5a5a5a));
    shade.addColour (0.75, Colour (0xff3e3e3e));
    g.setGradientFill (shade);
    g.fillRoundedRectangle (body, 6.0f);
    g.setColour (Colour (0xff101010));
    g.drawRoundedRectangle (body, 6.0f, 2.0f);

    g.setColour (Colour (0x40ffffff));
    for (int i = 0; i < 5; ++i)
    {
        // The two groups of ridges start at 6 and 50, which leaves the rows around the centre line
        // at 37 to 41 free.
        g.fillRect (6.0f, 6.0f + 5.0f * static_cast<float> (i), 34.0f, 1.0f);
        g.fillRect (6.0f, 50.0f + 5.0f * static_cast<float> (i), 34.0f, 1.0f);
    }
    // The cap's centre is 19 drawn pixels below its top edge.
    g.setColour (Colour (0xfff4f4f4));
    g.fillRect (4.0f, 37.0f, 38.0f, 4.0f);
}

void drawHorizontalThumb (Graphics& g)
{
    const Rectangle<float> body (3.0f, 2.0f, 24.0f, 44.0f);
    juce::ColourGradient shade (Colour (0xffb8b8b8), body.getX(), 0.0f, Colour (0xff3a3a3a), body.getRight(), 0.0f, false);
    shade.addColour (0.5, Colour (0xff707070));
    g.setGradientFill (shade);
    g.fillRoundedRectangle (body, 6.0f);
    g.setColour (Colour (0xff101010));
    g.drawRoundedRectangle (body, 6.0f, 2.0f);
    g.setColour (Colour (0xfff4f4f4));
    // The line is centred on the body: 13 + 2 = 15 across, the same as 3 + 12.
    g.fillRect (13.0f, 6.0f, 4.0f, 36.0f);
}

void drawKnobCap (Graphics& g)
{
    const Rectangle<float> body (2.0f, 2.0f, 52.0f, 26.0f);
    juce::ColourGradient shade (Colour (0xffa8a8a8), 0.0f, body.getY(), Colour (0xff303030), 0.0f, body.getBottom(), false);
    shade.addColour (0.5, Colour (0xff5c5c5c));
    g.setGradientFill (shade);
    g.fillRoundedRectangle (body, 5.0f);
    g.setColour (Colour (0xff101010));
    g.drawRoundedRectangle (body, 5.0f, 2.0f);
    g.setColour (Colour (0xfff4f4f4));
    // The line's middle, 13 + 2 = 15, is also the middle of the body, which runs from 2 to 28.
    g.fillRect (6.0f, 13.0f, 44.0f, 4.0f);
}
} // namespace

Rectangle<int> sizeOf (Id id)
{
    switch (id)
    {
        case Id::smallCap: return { 18, 26 };
        case Id::wideCap: return { 47, 18 };
        case Id::largeCap1:
        case Id::largeCap2: return { 23, 32 };
        case Id::slimCap: return { 20, 36 };
        case Id::horizontalThumb: return { 30, 48 };
        case Id::mainFaderCap: return { 46, 80 };
        case Id::knobCap: return { 56, 30 };
        default:
        {
            const TrackShape t = trackShapeOf (id);
            return { t.width, t.height };
        }
    }
}

juce::Image draw (Id id)
{
    const Rectangle<int> size = sizeOf (id);
    // The image is cleared to transparent on creation, because the drawing leaves the corners and
    // margins untouched.
    juce::Image picture (juce::Image::ARGB, size.getWidth(), size.getHeight(), true);
    Graphics g (picture);
    const Rectangle<float> area = size.toFloat();

    switch (id)
    {
        case Id::smallCap: drawCap (g, area, Colour (0xff6e6e6e), true, 2.5f); break;
        case Id::wideCap: drawCap (g, area, Colour (0xff6e6e6e), false, 3.0f); break;
        case Id::largeCap1: drawCap (g, area, Colour (0xff707070), true, 3.0f); break;
        case Id::largeCap2: drawCap (g, area, Colour (0xff3d6fa8), true, 3.0f); break;
        case Id::slimCap: drawCap (g, area, Colour (0xff5e5e5e), true, 2.5f); break;
        case Id::horizontalThumb: drawHorizontalThumb (g); break;
        case Id::mainFaderCap: drawMainCap (g); break;
        case Id::knobCap: drawKnobCap (g); break;
        default: drawTrack (g, trackShapeOf (id)); break;
    }
    return picture;
}

juce::Image get (Id id)
{
    return cachedPicture (kCacheBase + static_cast<juce::int64> (id), [id] { return draw (id); });
}
} // namespace WidgetPictures
