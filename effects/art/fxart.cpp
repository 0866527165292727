/*
 * Paints the faces of knobs, switches, buttons and lamps with vector drawing and hands them out
 * through an image cache. get() turns a Picture into a hash and gives it to cachedPicture()
 * together with a call to draw(), which picks a painter by shape and runs it frame by frame for
 * film strips. frameArea() computes a frame's rectangle, for callers and for the panel shapes
 * drawn here. background() takes a similar path with a hash of its own, but paints straight into
 * the Graphics it receives. The painters keep no state between calls.
 */
#include "effects/art/fxart.h"

#include "effects/art/panelart.h"

#include "widgets/look/cachedpicture.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

#include <cmath>

namespace FxArt
{
namespace
{
using juce::Colour;
using juce::Graphics;
using juce::Path;
using juce::Rectangle;

constexpr juce::int64 kCacheBase = 0x5a37344678000000LL;
constexpr float kPi = juce::MathConstants<float>::pi;

// Packs the fields into separate bit ranges: tone from bit 0, frames from bit 8, height from 18,
// width from 32 and shape from 48. They stay apart while tone is below 256, frames below 1024,
// height below 16384 and width below 65536. A new Picture field that changes the drawing has to be
// mixed in here too, or two different pictures would share one cache entry.
juce::int64 cacheKey (const Picture& p)
{
    juce::int64 key = kCacheBase;
    key ^= static_cast<juce::int64> (p.shape) << 48;
    key ^= static_cast<juce::int64> (p.width) << 32;
    key ^= static_cast<juce::int64> (p.height) << 18;
    key ^= static_cast<juce::int64> (p.frames) << 8;
    key ^= static_cast<juce::int64> (p.tone);
    // The text's hash spreads over the ranges of the other fields, so pictures with text are told
    // apart by hash and not by an exact packing.
    if (p.text != nullptr)
        key ^= static_cast<juce::int64> (juce::String (p.text).hashCode64()) << 3;
    return key;
}

// Values outside the Tone list give a neutral grey instead of failing. Blue follows the widgets'
// accent colour, while the other tones are fixed.
Colour toneColour (int tone)
{
    switch (tone)
    {
        case red: return Colour (0xffff3b30);
        case white: return Colour (0xfff2f2f2);
        case dark: return Colour (0xff3a3a3a);
        case blue: return Colour (WidgetColours::accent);
        case green: return Colour (0xff3ddc6a);
        case amber: return Colour (0xffffb020);
        default: return Colour (0xff808080);
    }
}

// One frame of a knob: a dark body with a value arc from 7:30 to 4:30 and a pointer.
void drawKnobFrame (Graphics& g, Rectangle<float> area, float fraction, int tone)
{
    const float size = juce::jmin (area.getWidth(), area.getHeight());
    const float radius = size * 0.5f - 1.5f;
    const auto centre = area.getCentre();
    // Angles count clockwise from straight up, as addCentredArc() does. A fraction of 0 gives -135
    // degrees, 0.5 gives 0 (pointer upright) and 1 gives +135 degrees, which leaves the bottom
    // quarter of the circle open.
    const float start = -0.75f * kPi;
    const float end = 0.75f * kPi;
    const float angle = start + (end - start) * fraction;

    // The track and the value arc.
    const float arcRadius = radius - 1.0f;
    const float arcWidth = juce::jmax (1.5f, size * 0.06f);
    Path track;
    track.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, start, end, true);
    g.setColour (Colour (0xff262626));
    g.strokePath (track, juce::PathStrokeType (arcWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    // At zero the bare track shows, with no stub of colour from the rounded line ends.
    if (fraction > 0.0f)
    {
        Path value;
        value.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, start, angle, true);
        // The dark tone would hardly stand out from the track's near-black grey, so a dark knob
        // gets its value arc in the accent colour.
        g.setColour (tone == dark ? Colour (WidgetColours::accent) : toneColour (tone));
        g.strokePath (value, juce::PathStrokeType (arcWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }

    // The body.
    const float body = radius - arcWidth - 1.5f;
    juce::ColourGradient shade (Colour (0xff6a6a6a), centre.x - body, centre.y - body, Colour (0xff1c1c1c), centre.x + body,
                                centre.y + body, false);
    g.setGradientFill (shade);
    g.fillEllipse (centre.x - body, centre.y - body, 2.0f * body, 2.0f * body);
    g.setColour (Colour (0xff0a0a0a));
    g.drawEllipse (centre.x - body, centre.y - body, 2.0f * body, 2.0f * body, 1.0f);
    const float cap = body * 0.72f;
    g.setColour (Colour (0xff303030));
    g.fillEllipse (centre.x - cap, centre.y - cap, 2.0f * cap, 2.0f * cap);

    // The pointer.
    const float inner = body * 0.25f;
    const float outer = body * 0.95f;
    Path pointer;
    // With 0 pointing up and y growing downwards, x takes the sine and y subtracts the cosine. At
    // -135 degrees this lands at the lower left, where the value arc begins.
    pointer.startNewSubPath (centre.x + inner * std::sin (angle), centre.y - inner * std::cos (angle));
    pointer.lineTo (centre.x + outer * std::sin (angle), centre.y - outer * std::cos (angle));
    g.setColour (Colour (0xfff0f0f0));
    g.strokePath (pointer, juce::PathStrokeType (juce::jmax (1.5f, size * 0.05f), juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

// One frame of a rotary switch: a small knob whose pointer stands at position i of n, with a
// lit dot at each position.
void drawSwitchFrame (Graphics& g, Rectangle<float> area, int position, int positions)
{
    // The centre moves down 3 pixels and the radius is taken from a height 6 pixels smaller, which
    // makes room for the dots above the knob. In a 40 x 40 frame the radius is 14 and the dots
    // reach up to y 5.
    const auto centre = area.getCentre().translated (0.0f, 3.0f);
    const float radius = juce::jmin (area.getWidth(), area.getHeight() - 6.0f) * 0.5f - 3.0f;
    const float span = 0.5f * kPi;
    // Positions spread evenly over a quarter turn about the top: four of them stand at -45, -15,
    // 15 and 45 degrees. A single position points straight up, which also avoids dividing by zero.
    auto angleOf = [&] (int i) { return positions > 1 ? -span / 2.0f + span * static_cast<float> (i) / static_cast<float> (positions - 1) : 0.0f; };
    for (int i = 0; i < positions; ++i)
    {
        const float a = angleOf (i);
        const float r = radius + 2.5f;
        g.setColour (i == position ? Colour (WidgetColours::accent) : Colour (0xff5a5a5a));
        g.fillEllipse (centre.x + r * std::sin (a) - 1.5f, centre.y - r * std::cos (a) - 1.5f, 3.0f, 3.0f);
    }
    const float body = radius - 1.0f;
    g.setColour (Colour (0xff2c2c2c));
    g.fillEllipse (centre.x - body, centre.y - body, 2.0f * body, 2.0f * body);
    g.setColour (Colour (0xff777777));
    g.drawEllipse (centre.x - body, centre.y - body, 2.0f * body, 2.0f * body, 1.0f);
    const float a = angleOf (position);
    g.setColour (Colour (0xfff0f0f0));
    g.drawLine (centre.x, centre.y, centre.x + body * std::sin (a), centre.y - body * std::cos (a), 2.0f);
}

// Also the base of the on switch, the icons and the type button, which paint over it. Any change
// to the insets or colours here shows in those as well.
void drawButton (Graphics& g, Rectangle<float> area, bool lit)
{
    area = area.reduced (0.5f);
    g.setColour (Colour (0xff0c0c0c));
    g.fillRoundedRectangle (area, 3.0f);
    const auto face = area.reduced (1.5f);
    juce::ColourGradient shade (lit ? Colour (0xff7fb9ff) : Colour (0xff4a4a4a), face.getX(), face.getY(),
                                lit ? Colour (0xff2f6fc0) : Colour (0xff262626), face.getX(), face.getBottom(), false);
    g.setGradientFill (shade);
    g.fillRoundedRectangle (face, 2.5f);
    g.setColour (Colour (lit ? 0xffbfe0ffu : 0xff5e5e5eu));
    g.drawRoundedRectangle (face, 2.5f, 1.0f);
}

void drawLamp (Graphics& g, Rectangle<float> area, int tone)
{
    // The smaller side sets the diameter, so an oblong area still gets a round lamp, centred in
    // it.
    const float d = juce::jmin (area.getWidth(), area.getHeight()) - 1.0f;
    const auto r = Rectangle<float> (d, d).withCentre (area.getCentre());
    const Colour c = toneColour (tone);
    g.setColour (Colour (0xff050505));
    g.fillEllipse (r);
    const auto inner = r.reduced (juce::jmax (0.5f, d * 0.1f));
    // The last argument makes this gradient radial. Its bright centre lies a fifth of the width
    // and height up and left of the middle, so the lamp looks lit from that side.
    juce::ColourGradient glow (c.brighter (0.6f), inner.getCentreX() - inner.getWidth() * 0.2f, inner.getCentreY() - inner.getHeight() * 0.2f,
                               c.darker (0.4f), inner.getRight(), inner.getBottom(), true);
    g.setGradientFill (glow);
    g.fillEllipse (inner);
}

void drawSlideSwitch (Graphics& g, Rectangle<float> area, bool right)
{
    const auto slot = area.reduced (1.0f);
    g.setColour (Colour (0xff060606));
    g.fillRoundedRectangle (slot, slot.getHeight() * 0.5f);
    g.setColour (Colour (0xff5a5a5a));
    g.drawRoundedRectangle (slot, slot.getHeight() * 0.5f, 1.0f);
    const float knobWidth = slot.getWidth() * 0.45f;
    // The knob keeps 1.5 pixels from the slot's edge at either end. In a slot 40 wide it is 18
    // wide and starts 1.5 from the left edge, or 20.5 when it stands on the right.
    const auto knob = Rectangle<float> (right ? slot.getRight() - knobWidth - 1.5f : slot.getX() + 1.5f, slot.getY() + 1.5f, knobWidth,
                                        slot.getHeight() - 3.0f);
    juce::ColourGradient shade (Colour (0xffd0d0d0), knob.getX(), knob.getY(), Colour (0xff7a7a7a), knob.getX(), knob.getBottom(), false);
    g.setGradientFill (shade);
    g.fillRoundedRectangle (knob, knob.getHeight() * 0.5f);
}

void drawOnSwitch (Graphics& g, Rectangle<float> area, bool lit)
{
    // The button face stays dark in both states, because the LED alone shows whether the switch is
    // on.
    drawButton (g, area, false);
    const float d = juce::jmin (area.getWidth(), area.getHeight()) * 0.32f;
    const auto led = Rectangle<float> (d, d).withCentre (area.getCentre());
    g.setColour (lit ? Colour (WidgetColours::accent) : Colour (0xff1b2a3a));
    g.fillEllipse (led);
    if (lit)
    {
        // The halo is painted over the LED in the same colour, so the LED keeps its look and just
        // the ring around it appears as a glow.
        g.setColour (Colour (WidgetColours::accent).withAlpha (0.35f));
        g.fillEllipse (led.expanded (d * 0.3f));
    }
}

void drawIcon (Graphics& g, Rectangle<float> area, int which, bool pressed)
{
    drawButton (g, area, pressed);
    const auto box = area.reduced (area.getWidth() * 0.24f);
    g.setColour (Colour (0xffededed));
    const float w = area.getWidth() * 0.06f;
    if (which == 0 || which == 1)
    {
        // A document with an arrow out of it (save) or into it (load).
        Path doc;
        doc.addRoundedRectangle (box.getX(), box.getY() + box.getHeight() * 0.35f, box.getWidth(), box.getHeight() * 0.65f, 3.0f);
        g.strokePath (doc, juce::PathStrokeType (w));
        const float cx = box.getCentreX();
        const float top = box.getY() - area.getHeight() * 0.06f;
        const float bottom = box.getY() + box.getHeight() * 0.6f;
        g.drawLine (cx, top, cx, bottom, w);
        Path head;
        const float hs = box.getWidth() * 0.22f;
        // Both icons share the shaft, and the head alone tells them apart: at the top pointing up
        // for 0, at the bottom pointing down for 1.
        if (which == 0)
            head.addTriangle (cx - hs, top + hs, cx + hs, top + hs, cx, top - hs * 0.3f);
        else
            head.addTriangle (cx - hs, bottom - hs, cx + hs, bottom - hs, cx, bottom + hs * 0.3f);
        g.fillPath (head);
    }
    else
    {
        // Two chain links.
        const float lw = box.getWidth() * 0.62f;
        // Two links of 62 percent of the box's width overlap by 24 percent in the middle. The
        // second also starts a fifth of a link's height above the first one's lower edge, so the
        // two look joined.
        const float lh = box.getHeight() * 0.34f;
        g.drawRoundedRectangle (box.getX(), box.getCentreY() - lh * 0.9f, lw, lh, lh * 0.5f, w);
        g.drawRoundedRectangle (box.getRight() - lw, box.getCentreY() - lh * 0.1f, lw, lh, lh * 0.5f, w);
    }
}

void drawPower (Graphics& g, Rectangle<float> area, bool on)
{
    const auto r = area.reduced (1.0f);
    g.setColour (Colour (0xff0c0c0c));
    g.fillEllipse (r);
    g.setColour (on ? Colour (WidgetColours::accent) : Colour (0xff3a3a3a));
    g.fillEllipse (r.reduced (1.5f));
    const auto c = r.getCentre();
    const float rad = r.getWidth() * 0.26f;
    Path ring;
    // The arc runs from 36 to 324 degrees clockwise and leaves a gap of 72 degrees at the top,
    // through which the upright line passes. The radius comes from the width, so the area should
    // be square.
    ring.addCentredArc (c.x, c.y, rad, rad, 0.0f, 0.2f * kPi, 1.8f * kPi, true);
    g.setColour (on ? Colour (0xff0b1b2e) : Colour (0xff9a9a9a));
    const float w = juce::jmax (1.5f, r.getWidth() * 0.08f);
    g.strokePath (ring, juce::PathStrokeType (w, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    g.drawLine (c.x, c.y - rad * 1.25f, c.x, c.y, w);
}

void drawLabelPlate (Graphics& g, Rectangle<float> area, const char* text)
{
    g.setColour (Colour (0xff1e1e1e));
    g.fillRoundedRectangle (area.reduced (0.5f), 2.0f);
    g.setColour (Colour (WidgetColours::accent));
    g.drawRoundedRectangle (area.reduced (0.5f), 2.0f, 1.0f);
    // Low plates get a smaller font: a height of 16 gives 12, and from 18 upwards it stays at 14.
    g.setFont (arialFont (juce::jmin (14.0f, area.getHeight() - 4.0f), true));
    g.drawText (text != nullptr ? text : "", area, juce::Justification::centred, false);
}
} // namespace

juce::Image draw (const Picture& p)
{
    // At least one pixel each way keeps the image valid for a zero or negative size. It starts out
    // transparent, so whatever a painter leaves free shows what lies behind.
    juce::Image image (juce::Image::ARGB, juce::jmax (1, p.width), juce::jmax (1, p.height), true);
    Graphics g (image);
    const int frames = juce::jmax (1, p.frames);
    // The division is done in whole numbers before the cast, so frames start on whole pixels. A
    // strip 100 wide with 3 frames has frames of 33 and leaves the last column empty.
    const float frameWidth = static_cast<float> (p.width / frames);
    auto frameArea = [&] (int i) { return Rectangle<float> (frameWidth * static_cast<float> (i), 0.0f, frameWidth, static_cast<float> (p.height)); };

    switch (p.shape)
    {
        case Shape::knob:
            // The first frame stands at 0 and the last at 1, so 31 frames put the middle position
            // at index 15. A lone frame shows the knob at its minimum.
            for (int i = 0; i < frames; ++i)
                drawKnobFrame (g, frameArea (i), frames > 1 ? static_cast<float> (i) / static_cast<float> (frames - 1) : 0.0f, p.tone);
            break;
        case Shape::rangeSwitch:
            for (int i = 0; i < frames; ++i)
                drawSwitchFrame (g, frameArea (i), i, frames);
            break;
        case Shape::button: drawButton (g, image.getBounds().toFloat(), p.tone != 0); break;
        case Shape::lamp: drawLamp (g, image.getBounds().toFloat(), p.tone); break;
        case Shape::slideSwitch: drawSlideSwitch (g, image.getBounds().toFloat(), p.tone != 0); break;
        case Shape::onSwitch:
            // The proportions decide the layout, not the frame count: 30 x 60 gives two 30 x 30
            // frames, dark above lit. A square picture counts as side by side.
            if (p.height > p.width) // two frames stacked
            {
                drawOnSwitch (g, { 0.0f, 0.0f, static_cast<float> (p.width), static_cast<float> (p.height / 2) }, false);
                drawOnSwitch (g, { 0.0f, static_cast<float> (p.height / 2), static_cast<float> (p.width), static_cast<float> (p.height / 2) }, true);
            }
            else
            {
                drawOnSwitch (g, { 0.0f, 0.0f, static_cast<float> (p.width / 2), static_cast<float> (p.height) }, false);
                drawOnSwitch (g, { static_cast<float> (p.width / 2), 0.0f, static_cast<float> (p.width / 2), static_cast<float> (p.height) }, true);
            }
            break;
        // The units digit picks the icon and a tone of 10 or more the pressed face, so 12 is the
        // link icon pressed.
        case Shape::icon: drawIcon (g, image.getBounds().toFloat(), p.tone % 10, p.tone >= 10); break;
        case Shape::power: drawPower (g, image.getBounds().toFloat(), p.tone != 0); break;
        case Shape::label: drawLabelPlate (g, image.getBounds().toFloat(), p.text); break;
        case Shape::typeButton:
            drawButton (g, image.getBounds().toFloat(), p.tone != 0);
            g.setColour (p.tone != 0 ? Colour (0xff0b1b2e) : Colour (0xffb0b0b0));
            g.setFont (arialFont (14.0f, true));
            // A text wider than a small button is narrowed to fit it.
            g.drawFittedText (p.text != nullptr ? p.text : "", image.getBounds().reduced (2, 0), juce::Justification::centred, 1, 0.6f);
            break;
        case Shape::vuMeter:
        case Shape::textStrip:
        case Shape::delayMode:
            // The qualified name is needed because the local lambda hides the function, and the
            // lambda knows no stacked strips.
            for (int i = 0; i < frames; ++i)
                drawPanelFrame (g, p, FxArt::frameArea (p, i).toFloat(), i);
            break;
    }
    return image;
}

juce::Rectangle<int> frameArea (const Picture& p, int frame)
{
    const int frames = juce::jmax (1, p.frames);
    // The bit is tested for text strips alone, since in other shapes the same value means a colour
    // or a state. With 3 frames in 90 x 60, stacked frame 2 is 90 x 20 at y 40; side by side it is
    // 30 x 60 at x 60. The frame index is not checked against the count.
    if (p.shape == Shape::textStrip && (p.tone & textStripStacked) != 0)
        return { 0, frame * (p.height / frames), p.width, p.height / frames };
    return { frame * (p.width / frames), 0, p.width / frames, p.height };
}

juce::Image get (const Picture& p)
{
    return cachedPicture (cacheKey (p), [&p] { return draw (p); });
}

juce::Image background (const juce::String& key, int width, int height, const juce::String& title,
                        const std::vector<juce::Rectangle<int>>& wells, const std::vector<Label>& labels)
{
    // Title, wells and labels are not part of the hash, so a caller that changes one of them has
    // to change the key as well, or it may get the earlier picture back.
    const juce::int64 hash = kCacheBase ^ 0x0077000000000000LL ^ key.hashCode64() ^ (static_cast<juce::int64> (width) << 20) ^ height;
    const int w = juce::jmax (1, width), h = juce::jmax (1, height);
    return cachedPicture (hash, w, h, [&] (Graphics& g) {
        const auto all = juce::Rectangle<int> (w, h).toFloat();
        juce::ColourGradient panel (Colour (0xff2e2e2e), 0.0f, 0.0f, Colour (0xff1a1a1a), 0.0f, all.getBottom(), false);
        g.setGradientFill (panel);
        g.fillRoundedRectangle (all.reduced (0.5f), 6.0f);
        g.setColour (Colour (0xff4b4b4b));
        g.drawRoundedRectangle (all.reduced (0.5f), 6.0f, 1.0f);

        // Engraved wells behind the controls.
        for (const auto& well : wells)
        {
            // The well reaches 3 pixels beyond the control on each side, so its rim stays visible
            // around it: a 40 x 40 control gets a well of 46 x 46.
            const auto r = well.toFloat().expanded (3.0f);
            g.setColour (Colour (0xff141414));
            g.fillRoundedRectangle (r, 4.0f);
            g.setColour (Colour (0xff3a3a3a));
            g.drawRoundedRectangle (r, 4.0f, 1.0f);
        }

        g.setColour (Colour (0xffededed));
        g.setFont (arialFont (14.0f, true));
        // Drawn after the wells so that none covers it. A title too long for the width less 20
        // pixels ends in an ellipsis.
        g.drawText (title, 10, 4, width - 20, 18, juce::Justification::centredRight, true);

        for (const auto& label : labels)
        {
            g.setColour (Colour (label.colour));
            g.setFont (arialFont (label.height, label.bold));
            g.drawFittedText (label.text, label.area, juce::Justification::centred, 1, 0.8f);
        }
    });
}
} // namespace FxArt
