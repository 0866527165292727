/*
 * Draws the page pictures with vector commands and hands them out by cache key. get, cabinet and
 * speakerEq turn their arguments into a key and give cachedPicture a lambda that calls the
 * matching draw function; draw, drawCabinet and drawSpeakerEq create a transparent image and pass
 * a Graphics on it to the helpers of the unnamed namespace. The helpers work in fixed pixel
 * coordinates of that image, so an image size and the numbers of its drawing have to change
 * together.
 */
#include "routing/common/routingpictures.h"

#include "routing/common/loudspeakers.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/look/cachedpicture.h"

#include <cmath>

using juce::Colour;
using juce::Graphics;
using juce::Path;
using juce::Rectangle;

namespace RoutingPictures
{
namespace
{
// The three key ranges must not meet: pictures by Id use the base plus 0 to 4, cabinets start
// 0x100 higher and EQ presets 0x200 higher, which leaves 256 keys for the cabinets.
constexpr juce::int64 kCacheBase = 0x5a373452500000LL; // distinct from the other cached pictures
constexpr juce::int64 kCabinetKeys = kCacheBase + 0x100;
constexpr juce::int64 kEqKeys = kCacheBase + 0x200;

const Colour kInk (WidgetColours::text);
const Colour kAccent (WidgetColours::accent);
const Colour kWood (0xff2a2b2e);
const Colour kWoodEdge (0xff111214);
const Colour kGrille (0xff1a1b1d);
const Colour kCone (0xff3b3d42);
const Colour kConeLight (0xff6a6e76);

// The last argument clears the pixels; without it a new image may hold random content around the
// drawn shapes.
juce::Image blank (int w, int h) { return juce::Image (juce::Image::ARGB, w, h, true); }

//==============================================================================
void drawPhase (Graphics& g)
{
    g.setColour (kInk);
    g.drawEllipse (10.0f, 10.0f, 28.0f, 28.0f, 4.0f);
    // The stroke runs through the circle's centre (24, 24) and ends about 8.6 pixels outside its
    // radius of 14 on either side.
    g.drawLine (8.0f, 40.0f, 40.0f, 8.0f, 4.0f);
}

void drawDelayButton (Graphics& g, bool on)
{
    const Rectangle<float> face (2.0f, 2.0f, 44.0f, 44.0f);
    g.setColour (on ? kAccent : Colour (0xff3e3e3e));
    g.fillRoundedRectangle (face, 7.0f);
    g.setColour (on ? kAccent.brighter (0.4f) : Colour (0xff5a5a5a));
    g.drawRoundedRectangle (face, 7.0f, 2.0f);
    const Colour ink = on ? Colour (0xff111111) : Colour (WidgetColours::offGrey);
    Path delta;
    delta.addTriangle (9.0f, 34.0f, 19.0f, 13.0f, 29.0f, 34.0f);
    g.setColour (ink);
    g.strokePath (delta, juce::PathStrokeType (3.0f, juce::PathStrokeType::mitered));
    g.setFont (arialFont (22.0f, true));
    g.drawText ("t", Rectangle<float> (28.0f, 12.0f, 14.0f, 24.0f), juce::Justification::centred, false);
}

void drawWaves (Graphics& g, Rectangle<float> area)
{
    // The arcs share the middle of the area's left edge as their centre, with radii 8, 16 and 24.
    // JUCE measures the angles clockwise from the top, so 0.35 pi to 0.65 pi is a slice around 90
    // degrees that opens to the right. The area's width has no effect.
    for (int k = 0; k < 3; ++k)
    {
        const float r = 8.0f + 8.0f * static_cast<float> (k);
        Path arc;
        arc.addCentredArc (area.getX(), area.getCentreY(), r, r, 0.0f, 0.35f * juce::MathConstants<float>::pi,
                           0.65f * juce::MathConstants<float>::pi, true);
        g.setColour (kAccent.withAlpha (1.0f - 0.25f * static_cast<float> (k)));
        g.strokePath (arc, juce::PathStrokeType (3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}

void drawBadge (Graphics& g)
{
    const Rectangle<float> plate (3.0f, 3.0f, 234.0f, 74.0f);
    g.setColour (Colour (0xff1b1c1f));
    g.fillRoundedRectangle (plate, 12.0f);
    g.setColour (kAccent);
    g.drawRoundedRectangle (plate, 12.0f, 3.0f);
    drawWaves (g, { 24.0f, 10.0f, 40.0f, 60.0f });
    // drawWaves leaves its own faded colour set, so the text colour has to be set after it.
    g.setColour (kInk);
    g.setFont (arialFont (46.0f, true));
    g.drawText ("Vq", Rectangle<float> (78.0f, 6.0f, 90.0f, 56.0f), juce::Justification::centredLeft, false);
    g.setFont (arialFont (16.0f, true));
    g.drawText ("SERIES", Rectangle<float> (150.0f, 44.0f, 80.0f, 20.0f), juce::Justification::centredLeft, false);
}

void drawBanner (Graphics& g)
{
    g.setColour (kInk.withAlpha (0.85f));
    g.setFont (arialFont (30.0f, true));
    g.drawText ("Vq", Rectangle<float> (8.0f, 8.0f, 70.0f, 40.0f), juce::Justification::centredLeft, false);
    g.setFont (arialFont (18.0f, false));
    g.drawText ("speaker control", Rectangle<float> (64.0f, 16.0f, 230.0f, 30.0f), juce::Justification::centredLeft, false);
    for (int k = 0; k < 8; ++k)
    {
        g.setColour (kAccent.withAlpha (0.3f + 0.08f * static_cast<float> (k)));
        const float x = 12.0f + 35.0f * static_cast<float> (k);
        // Bars stand on y = 92 and are 8 to 32 pixels high: the first is 8 + 24 * sin 0.4, about
        // 17. The last one ends at x = 279, inside the 300 pixel banner.
        const float h = 8.0f + 24.0f * std::abs (std::sin (0.7f * static_cast<float> (k) + 0.4f));
        g.fillRoundedRectangle (x, 92.0f - h, 22.0f, h, 3.0f);
    }
}

//==============================================================================
// Cabinets

void driver (Graphics& g, float cx, float cy, float r)
{
    // Painted from the back: rim, cone, ring, centre cap. The rim reaches 3 pixels beyond r, so a
    // caller has to leave r + 3 around the centre.
    g.setColour (kWoodEdge);
    g.fillEllipse (cx - r - 3.0f, cy - r - 3.0f, 2.0f * r + 6.0f, 2.0f * r + 6.0f);
    g.setGradientFill (juce::ColourGradient (kConeLight, cx - r * 0.4f, cy - r * 0.4f, kCone, cx + r, cy + r, true));
    g.fillEllipse (cx - r, cy - r, 2.0f * r, 2.0f * r);
    g.setColour (kWoodEdge);
    g.drawEllipse (cx - r * 0.9f, cy - r * 0.9f, 1.8f * r, 1.8f * r, 1.5f);
    g.setColour (kGrille);
    g.fillEllipse (cx - r * 0.28f, cy - r * 0.28f, 0.56f * r, 0.56f * r);
}

void horn (Graphics& g, Rectangle<float> mouth)
{
    g.setColour (kWoodEdge);
    g.fillRoundedRectangle (mouth.expanded (3.0f), 6.0f);
    g.setGradientFill (juce::ColourGradient (kConeLight, mouth.getCentreX(), mouth.getCentreY(), kCone, mouth.getX(), mouth.getY(), true));
    g.fillRoundedRectangle (mouth, 5.0f);
    g.setColour (kGrille);
    g.fillRect (mouth.getCentreX() - 3.0f, mouth.getY() + 4.0f, 6.0f, mouth.getHeight() - 8.0f);
}

void box (Graphics& g, Rectangle<float> body)
{
    g.setColour (kWoodEdge);
    g.fillRoundedRectangle (body.expanded (3.0f), 8.0f);
    g.setGradientFill (juce::ColourGradient (kWood.brighter (0.25f), body.getX(), body.getY(), kWood, body.getRight(), body.getBottom(), false));
    g.fillRoundedRectangle (body, 6.0f);
    g.setColour (kAccent.withAlpha (0.7f));
    g.fillRect (body.getCentreX() - 12.0f, body.getBottom() - 12.0f, 24.0f, 3.0f);
}

void drawCabinetPicture (Graphics& g, const Cabinet& c)
{
    // Five pixels per woofer unit, held to 20..80: 12 gives 60, while 18 would give 90 and becomes
    // 80. The styles limit it again for their bodies, so 15 gives 75 here but a radius of 66 in a
    // top.
    const float r = juce::jlimit (20.0f, 80.0f, 5.0f * static_cast<float> (c.woofer));
    switch (c.style)
    {
        case CabinetStyle::top:
        {
            const Rectangle<float> body (40.0f, 10.0f, 160.0f, 260.0f);
            box (g, body);
            // The centre is placed with the unlimited r, only the radius is capped. With r = 75
            // the centre is at y = 169 and the cone's upper edge at 103, clear of the horn, which
            // ends at 82.
            driver (g, body.getCentreX(), body.getBottom() - r - 26.0f, juce::jmin (r, 66.0f));
            // One horn takes x = 62 to 172, two take 62 to 120 and 128 to 186. The body ends at
            // 200, so there is no room for a third.
            const float hornW = c.horns > 1 ? 58.0f : 110.0f;
            for (int k = 0; k < c.horns; ++k)
                horn (g, { body.getX() + 22.0f + (hornW + 8.0f) * static_cast<float> (k), body.getY() + 18.0f, hornW, 54.0f });
            break;
        }
        case CabinetStyle::wedge:
        {
            // Seen from the front: a low, wide box whose top is drawn as the slanted face.
            Path face;
            face.startNewSubPath (14.0f, 260.0f);
            face.lineTo (226.0f, 260.0f);
            face.lineTo (214.0f, 110.0f);
            face.lineTo (26.0f, 110.0f);
            face.closeSubPath();
            g.setColour (kWoodEdge);
            // Stroked before the fill, which covers the inner half of the 6 pixel line and leaves
            // a rim of 3, as wide as the one box draws.
            g.strokePath (face, juce::PathStrokeType (6.0f));
            g.setColour (kWood.brighter (0.2f));
            g.fillPath (face);
            driver (g, 80.0f, 186.0f, juce::jmin (r, 62.0f));
            for (int k = 0; k < c.horns; ++k)
                horn (g, { 150.0f, 130.0f + 62.0f * static_cast<float> (k), 54.0f, c.horns > 1 ? 48.0f : 100.0f });
            break;
        }
        case CabinetStyle::coax:
        {
            const Rectangle<float> body (30.0f, 40.0f, 180.0f, 210.0f);
            box (g, body);
            driver (g, body.getCentreX(), body.getCentreY() - 6.0f, juce::jmin (r, 76.0f));
            // Has to follow the driver: both share one centre and the horn lies on the cone.
            horn (g, Rectangle<float> (0.0f, 0.0f, 40.0f, 40.0f).withCentre ({ body.getCentreX(), body.getCentreY() - 6.0f }));
            break;
        }
        case CabinetStyle::column:
        {
            const Rectangle<float> body (92.0f, 6.0f, 56.0f, 268.0f);
            box (g, body);
            // For a column, horns counts the drivers, with at least one drawn. Their centres start
            // at y = 32 and step by 38, so six fit; a seventh with its rim would pass the body's
            // bottom edge at 274.
            const int count = juce::jmax (1, c.horns);
            for (int k = 0; k < count; ++k)
                driver (g, body.getCentreX(), body.getY() + 26.0f + 38.0f * static_cast<float> (k), 15.0f);
            break;
        }
        case CabinetStyle::sub:
        {
            const Rectangle<float> body (12.0f, 50.0f, 216.0f, 220.0f);
            box (g, body);
            // For a sub, horns counts the slots at the right edge, and the driver moves left to
            // clear them: at r = 80 its rim ends at x = 185 and the slots start at 198. Unshifted
            // it would reach 203.
            driver (g, body.getCentreX() - (c.horns > 0 ? 18.0f : 0.0f), body.getCentreY() - 4.0f, juce::jmin (r, 84.0f));
            g.setColour (kGrille);
            for (int k = 0; k < c.horns; ++k)
                g.fillRoundedRectangle (body.getRight() - 30.0f, body.getY() + 30.0f + 90.0f * static_cast<float> (k), 16.0f, 70.0f, 6.0f);
            break;
        }
        case CabinetStyle::none:
            break;
    }
}

//==============================================================================
// EQ presets: a response curve over a small grid.

float presetGain (int preset, float x)
{
    // x runs 0..1 over the frequency axis; the result is in dB (-12..+12).
    auto bell = [x] (float centre, float width, float gain) { return gain * std::exp (-((x - centre) * (x - centre)) / (2.0f * width * width)); };
    // A bell gives its full gain at the centre and about 61 % of it one width away: preset 1
    // yields 6 dB at x = 0.12 and about 3.6 dB at x = 0.2.
    switch (preset)
    {
        case 1: return bell (0.12f, 0.08f, 6.0f) + bell (0.7f, 0.1f, 3.0f);                   // Live: low end and presence
        // The exponential term is a low cut: -10 dB at the left edge, about -3.7 dB at x = 0.08.
        case 2: return -10.0f * std::exp (-x / 0.08f) + bell (0.55f, 0.12f, 5.0f) - bell (0.95f, 0.08f, 3.0f); // Speech
        case 3: return bell (0.08f, 0.1f, 5.0f) - bell (0.5f, 0.15f, 2.0f) + bell (0.92f, 0.1f, 5.0f); // Playback
        case 4: return 3.0f * std::sin (x * 9.0f) * (1.0f - 0.5f * x);                          // User
        default: return 0.0f;
    }
}

void drawEqPicture (Graphics& g, int preset)
{
    const Rectangle<float> plot (4.0f, 4.0f, kEqWidth - 8.0f, kEqHeight - 8.0f);
    g.setColour (Colour (0xff1b1c1f));
    g.fillRoundedRectangle (plot, 6.0f);
    g.setColour (Colour (0xff3e3e3e));
    for (int k = 1; k < 4; ++k)
        g.fillRect (plot.getX(), plot.getY() + plot.getHeight() * static_cast<float> (k) / 4.0f, plot.getWidth(), 1.0f);
    for (int k = 1; k < 6; ++k)
        g.fillRect (plot.getX() + plot.getWidth() * static_cast<float> (k) / 6.0f, plot.getY(), 1.0f, plot.getHeight());
    Path curve;
    for (int i = 0; i <= 80; ++i)
    {
        const float x = static_cast<float> (i) / 80.0f;
        // Pixel y grows downward, so gain is subtracted. 12 dB spans half the plot less a 6 pixel
        // margin, here 50 pixels: 0 dB lies at y = 60, on the middle grid line, and +6 dB at 35.
        const float y = plot.getCentreY() - presetGain (preset, x) / 12.0f * (plot.getHeight() / 2.0f - 6.0f);
        const float px = plot.getX() + 6.0f + x * (plot.getWidth() - 12.0f);
        if (i == 0)
            curve.startNewSubPath (px, y);
        else
            curve.lineTo (px, y);
    }
    g.setColour (kAccent);
    g.strokePath (curve, juce::PathStrokeType (3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}
} // namespace

juce::Image draw (Id id)
{
    // A new Id needs its size here as well as a case below; without one it gets the banner's 300 x
    // 100.
    const bool small = id == Id::phase || id == Id::delayOff || id == Id::delayOn;
    juce::Image picture = small ? blank (48, 48) : id == Id::brandBadge ? blank (240, 80) : blank (300, 100);
    Graphics g (picture);
    switch (id)
    {
        case Id::phase: drawPhase (g); break;
        case Id::delayOff: drawDelayButton (g, false); break;
        case Id::delayOn: drawDelayButton (g, true); break;
        case Id::brandBadge: drawBadge (g); break;
        case Id::brandBanner: drawBanner (g); break;
    }
    return picture;
}

juce::Image drawCabinet (int type, int model)
{
    const Cabinet* c = type > 0 ? loudspeakerModel (type, model) : nullptr;
    if (c == nullptr || c->style == CabinetStyle::none)
        return {};
    juce::Image picture = blank (kCabinetWidth, kCabinetHeight);
    Graphics g (picture);
    drawCabinetPicture (g, *c);
    return picture;
}

juce::Image drawSpeakerEq (int preset)
{
    if (preset < 1 || preset > 4)
        return {};
    juce::Image picture = blank (kEqWidth, kEqHeight);
    Graphics g (picture);
    drawEqPicture (g, preset);
    return picture;
}

juce::Image get (Id id)
{
    return cachedPicture (kCacheBase + static_cast<juce::int64> (id), [id] { return draw (id); });
}

juce::Image cabinet (int type, int model)
{
    // Tested before the key is built, so that only existing models take a key. A model of style
    // none passes here and gets its invalid image from drawCabinet.
    if (type <= 0 || loudspeakerModel (type, model) == nullptr)
        return {};
    // Sixteen keys per type: type 3, model 2 is key 50 of the range. Models from 16 up would run
    // into the next type's keys, and types from 16 up into the EQ keys.
    return cachedPicture (kCabinetKeys + type * 16 + model, [type, model] { return drawCabinet (type, model); });
}

juce::Image speakerEq (int preset)
{
    if (preset < 1 || preset > 4)
        return {};
    return cachedPicture (kEqKeys + preset, [preset] { return drawSpeakerEq (preset); });
}
} // namespace RoutingPictures
