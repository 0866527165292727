/*
 * Paints a single frame of a meter, a text strip or a delay diagram into a given rectangle.
 * drawPanelFrame is the way in: it picks a painter by the picture's shape and hands on the frame
 * number, which stands for a needle position, an index into a list of texts or a delay mode. The
 * painters share nothing but the graphics context and keep no data between calls, so frames can be
 * drawn in any order. The meter takes its arc from the height of the area, while the delay diagram
 * uses fixed pixel offsets.
 */
#include "effects/art/panelart.h"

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

constexpr float kPi = juce::MathConstants<float>::pi;

// A gain-reduction meter: a cream face with a scale from 20 dB of reduction on the left to 0 on
// the right; frame 0 rests right of 0, the needle swings left as the frame grows.
void drawVuFrame (Graphics& g, Rectangle<float> area, int frame, int frames)
{
    g.setColour (Colour (0xff0c0c0c));
    g.fillRoundedRectangle (area, 3.0f);
    const auto face = area.reduced (2.0f);
    juce::ColourGradient light (Colour (0xfff6ecd0), face.getCentreX(), face.getY(), Colour (0xffd8c79a), face.getCentreX(), face.getBottom(), false);
    g.setGradientFill (light);
    g.fillRoundedRectangle (face, 2.0f);

    // The pivot lies below the face, by 0.55 of its height, so only the upper part of the needle
    // is in view. With a radius of 1.2 heights the top of the arc comes 0.65 heights above the
    // bottom edge. For a face 40 high that is a pivot 22 below the edge, a radius of 48 and an arc
    // that peaks 26 above the edge.
    const float cx = face.getCentreX();
    const float cy = face.getBottom() + face.getHeight() * 0.55f;
    const float radius = face.getHeight() * 1.2f;
    const float left = -0.3f * kPi;
    const float right = 0.3f * kPi;
    // Angles count clockwise from straight up, as addCentredArc takes them, so marks and needle
    // line up with the arc.
    auto at = [&] (float angle, float r) { return juce::Point<float> (cx + r * std::sin (angle), cy - r * std::cos (angle)); };

    Path arc;
    arc.addCentredArc (cx, cy, radius, radius, 0.0f, left, right, true);
    g.setColour (Colour (0xff2a2118));
    g.strokePath (arc, juce::PathStrokeType (1.0f));
    Path red;
    red.addCentredArc (cx, cy, radius, radius, 0.0f, 0.18f * kPi, right, true);
    g.setColour (Colour (0xffc0281d));
    g.strokePath (red, juce::PathStrokeType (2.0f));

    // Marks at 20, 10, 6, 4, 2 and 0 dB of reduction.
    const float marks[] = { 20.0f, 10.0f, 6.0f, 4.0f, 2.0f, 0.0f };
    g.setFont (arialFont (7.0f, true));
    for (float db : marks)
    {
        // The square root spreads the small reductions and crowds the large ones. 20 dB gives t =
        // 0 and an angle of -0.264 pi, 6 dB gives t = 0.45 and about -0.04 pi, and 0 dB gives t =
        // 1 and 0.228 pi, inside the red part of the arc.
        const float t = 1.0f - std::sqrt (db / 20.0f);
        const float angle = left + (right - left) * (0.06f + 0.82f * t);
        g.setColour (Colour (0xff2a2118));
        g.drawLine ({ at (angle, radius), at (angle, radius + 3.0f) }, 1.0f);
        const auto p = at (angle, radius - 6.0f);
        g.drawText (juce::String (static_cast<int> (db)), Rectangle<float> (p.x - 8.0f, p.y - 4.0f, 16.0f, 8.0f), juce::Justification::centred, false);
    }
    g.setFont (arialFont (7.0f, false));
    g.drawText ("GR", Rectangle<float> (cx - 10.0f, face.getBottom() - 11.0f, 20.0f, 8.0f), juce::Justification::centred, false);

    // A strip of one frame would divide by zero here, so it stays at the rest position.
    const float fraction = frames > 1 ? static_cast<float> (frame) / static_cast<float> (frames - 1) : 0.0f;
    // Frame 0 stands at 0.34 pi, a little past the right end of the arc, and the last frame at
    // -0.3 pi, its left end. The steps between are equal in angle, not in dB: 22 frames move about
    // 0.03 pi each.
    const float needle = right + 0.04f * kPi - (right - left + 0.04f * kPi) * fraction;
    g.saveState();
    // Near both ends of the swing the inner end of the needle falls below the face, so the clip
    // keeps it off the border. The saved state brings the old clip back afterwards.
    g.reduceClipRegion (face.toNearestInt());
    g.setColour (Colour (0xff111111));
    g.drawLine ({ at (needle, radius * 0.62f), at (needle, radius + 2.0f) }, 1.2f);
    g.restoreState();
}

void drawTextFrame (Graphics& g, const Picture& p, Rectangle<float> area, int frame)
{
    // A null text counts as empty. Frame i takes the i-th piece, so "A|B|Stereo" shows "Stereo" in
    // frame 2; a frame past the last piece still gets its ground, but no text.
    const juce::StringArray texts = juce::StringArray::fromTokens (p.text != nullptr ? p.text : "", "|", "");
    const juce::String text = frame < texts.size() ? texts[frame] : juce::String();
    // The tone is read as a set of flags here, not as a colour.
    const bool plain = (p.tone & textStripPlain) != 0;
    if (! plain)
    {
        g.setColour (Colour (0xff1e1e1e));
        g.fillRoundedRectangle (area.reduced (1.5f), 3.0f);
        g.setColour (Colour (WidgetColours::accent));
        g.drawRoundedRectangle (area.reduced (1.5f), 3.0f, 1.0f);
    }
    g.setColour (plain ? Colour (0xffd8d8d8) : Colour (WidgetColours::accent));
    // The font shrinks with low areas to leave 4 pixels of height; a text too wide for its one
    // line is squeezed to 0.7 of its width at most.
    g.setFont (arialFont (juce::jmin (plain ? 11.0f : 16.0f, area.getHeight() - 4.0f), true));
    g.drawFittedText (text, area.toNearestInt(), juce::Justification::centred, 1, 0.7f);
}

// The block diagram of a delay mode: the two inputs on the left, the delays in the middle, the
// two outputs on the right. Mode 0 keeps the sides apart, mode 1 crosses the feedback, mode 2
// feeds both delays from the sum.
void drawModeFrame (Graphics& g, Rectangle<float> area, int mode)
{
    g.setColour (Colour (0xff0d0d0d));
    g.fillRoundedRectangle (area.reduced (1.0f), 4.0f);
    g.setColour (Colour (0xff3a3a3a));
    g.drawRoundedRectangle (area.reduced (1.0f), 4.0f, 1.0f);

    const Colour ink (0xff9fd4ff);
    const float x0 = area.getX() + 20.0f;
    const float x1 = area.getX() + 58.0f;
    const float x2 = area.getX() + 92.0f;
    const float x3 = area.getRight() - 20.0f;
    const float yl = area.getY() + 30.0f;
    const float yr = area.getY() + 70.0f;
    // A delay box runs from x1 - 14 to x1 + 18 and 9 pixels above and below its row, so its centre
    // is x1 + 2. The arrows below are set to these edges, and a change of box has to be carried
    // over to them.
    const float box = 14.0f;

    g.setFont (arialFont (11.0f, true));
    g.setColour (Colour (0xffd8d8d8));
    g.drawText ("L", Rectangle<float> (area.getX() + 4.0f, yl - 7.0f, 12.0f, 14.0f), juce::Justification::centred, false);
    g.drawText ("R", Rectangle<float> (area.getX() + 4.0f, yr - 7.0f, 12.0f, 14.0f), juce::Justification::centred, false);
    g.drawText ("L", Rectangle<float> (x3 + 4.0f, yl - 7.0f, 12.0f, 14.0f), juce::Justification::centred, false);
    g.drawText ("R", Rectangle<float> (x3 + 4.0f, yr - 7.0f, 12.0f, 14.0f), juce::Justification::centred, false);

    g.setColour (ink);
    auto arrow = [&] (juce::Point<float> a, juce::Point<float> b)
    {
        juce::Line<float> line (a, b);
        Path head;
        head.addArrow (line, 1.4f, 6.0f, 5.0f);
        g.fillPath (head);
    };
    if (mode == 2)
    {
        // Both inputs summed into one line that feeds both delays.
        const float ym = (yl + yr) * 0.5f;
        // Both lines end at x1 - 14, the centre of the small circle, and the arrows leave from its
        // right edge at x1 - 10.
        g.drawLine (x0, yl, x1 - 14.0f, ym, 1.4f);
        g.drawLine (x0, yr, x1 - 14.0f, ym, 1.4f);
        g.drawEllipse (x1 - 18.0f, ym - 4.0f, 8.0f, 8.0f, 1.4f);
        arrow ({ x1 - 10.0f, ym }, { x1 + 2.0f, yl + box * 0.5f });
        arrow ({ x1 - 10.0f, ym }, { x1 + 2.0f, yr - box * 0.5f });
    }
    else
    {
        arrow ({ x0, yl }, { x1 - box, yl });
        arrow ({ x0, yr }, { x1 - box, yr });
    }
    for (float y : { yl, yr })
    {
        g.drawRect (Rectangle<float> (x1 - box, y - box * 0.5f - 2.0f, 2.0f * box + 4.0f, box + 4.0f), 1.4f);
        g.setFont (arialFont (10.0f, true));
        g.drawText ("DLY", Rectangle<float> (x1 - box, y - box * 0.5f - 2.0f, 2.0f * box + 4.0f, box + 4.0f), juce::Justification::centred, false);
    }
    if (mode == 1)
    {
        // The arrows start at the right edge of the boxes. The crossed ones stop 4 pixels short of
        // the other row's height, on the side they come from.
        arrow ({ x1 + box + 4.0f, yl }, { x3 - 2.0f, yr - 4.0f });
        arrow ({ x1 + box + 4.0f, yr }, { x3 - 2.0f, yl + 4.0f });
    }
    else
    {
        arrow ({ x1 + box + 4.0f, yl }, { x3 - 2.0f, yl });
        arrow ({ x1 + box + 4.0f, yr }, { x3 - 2.0f, yr });
    }
    juce::ignoreUnused (x2);
    const char* names[] = { "STEREO", "CROSS", "MONO" };
    g.setColour (Colour (WidgetColours::accent));
    g.setFont (arialFont (12.0f, true));
    // The index is limited to the three names. The strip takes the lowest 24 pixels, and as the
    // lower box ends 79 below the top, the two stay apart from a height of 103 up.
    g.drawText (names[juce::jlimit (0, 2, mode)], area.withTop (area.getBottom() - 24.0f), juce::Justification::centred, false);
}
} // namespace

// Shapes other than these three draw nothing. Only the meter needs the frame count, to turn the
// frame into a fraction of the swing.
void drawPanelFrame (Graphics& g, const Picture& p, Rectangle<float> area, int frame)
{
    switch (p.shape)
    {
        case Shape::vuMeter: drawVuFrame (g, area, frame, p.frames); break;
        case Shape::textStrip: drawTextFrame (g, p, area, frame); break;
        case Shape::delayMode: drawModeFrame (g, area, frame); break;
        default: break;
    }
}
} // namespace FxArt
