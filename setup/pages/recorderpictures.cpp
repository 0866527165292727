/*
 * Paints small pictures in code, each into a fresh transparent image that the caller receives. A
 * function makes its canvas, paints from back to front, so that later shapes cover earlier ones,
 * and returns the image. Keys, lamps, list icons and recorder states share one symbol painter,
 * which scales its shapes to the square it is given. Nothing is kept between calls, so a call with
 * the same arguments draws the same picture again. Phases, recorder states and digits are clamped
 * to their range before use.
 */
#include "setup/pages/recorderpictures.h"

#include "setup/card/cardtypes.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

#include <cmath>

namespace
{
using juce::Colour;
using juce::Graphics;
using juce::Path;
using juce::Rectangle;
using RecorderPictures::Symbol;

// Besides being the unlit key face, this colours the details on the save and file symbols, which
// therefore look cut out on an unlit key.
constexpr juce::uint32 kKeyFace = 0xff3e3e3e;
constexpr juce::uint32 kRed = 0xffe02020;

// The symbol drawn into a square area.
void drawSymbol (Graphics& g, Symbol symbol, Rectangle<float> area, Colour colour)
{
    // Only the width sets the scale, so the area has to be square. Positions and sizes are
    // fractions of s: in the lamp's area, 33 wide at (10, 24), the stop square starts at (18.25,
    // 32.25) and is 16.5 wide.
    const float x = area.getX(), y = area.getY(), s = area.getWidth();
    g.setColour (colour);
    Path p;
    auto triangle = [&p] (float x0, float y0, float x1, float y1, float x2, float y2) { p.addTriangle (x0, y0, x1, y1, x2, y2); };
    // Cases that break leave their shape in p for the single fill after the switch. Cases that
    // return have done their own painting, and a second fill would spoil it.
    switch (symbol)
    {
        case Symbol::stop: p.addRectangle (x + 0.25f * s, y + 0.25f * s, 0.5f * s, 0.5f * s); break;
        case Symbol::play: triangle (x + 0.3f * s, y + 0.2f * s, x + 0.3f * s, y + 0.8f * s, x + 0.8f * s, y + 0.5f * s); break;
        case Symbol::pause:
            p.addRectangle (x + 0.27f * s, y + 0.22f * s, 0.16f * s, 0.56f * s);
            p.addRectangle (x + 0.57f * s, y + 0.22f * s, 0.16f * s, 0.56f * s);
            break;
        case Symbol::previous:
            p.addRectangle (x + 0.2f * s, y + 0.25f * s, 0.1f * s, 0.5f * s);
            triangle (x + 0.75f * s, y + 0.25f * s, x + 0.75f * s, y + 0.75f * s, x + 0.32f * s, y + 0.5f * s);
            break;
        case Symbol::next:
            p.addRectangle (x + 0.7f * s, y + 0.25f * s, 0.1f * s, 0.5f * s);
            triangle (x + 0.25f * s, y + 0.25f * s, x + 0.25f * s, y + 0.75f * s, x + 0.68f * s, y + 0.5f * s);
            break;
        case Symbol::rewind:
            triangle (x + 0.5f * s, y + 0.25f * s, x + 0.5f * s, y + 0.75f * s, x + 0.15f * s, y + 0.5f * s);
            triangle (x + 0.85f * s, y + 0.25f * s, x + 0.85f * s, y + 0.75f * s, x + 0.5f * s, y + 0.5f * s);
            break;
        case Symbol::forward:
            triangle (x + 0.15f * s, y + 0.25f * s, x + 0.15f * s, y + 0.75f * s, x + 0.5f * s, y + 0.5f * s);
            triangle (x + 0.5f * s, y + 0.25f * s, x + 0.5f * s, y + 0.75f * s, x + 0.85f * s, y + 0.5f * s);
            break;
        case Symbol::record:
            // Replaces the caller's colour before the shared fill, so a record symbol is red
            // whether its key or lamp is on or off.
            g.setColour (Colour (kRed));
            p.addEllipse (x + 0.25f * s, y + 0.25f * s, 0.5f * s, 0.5f * s);
            break;
        case Symbol::recordPause:
            g.setColour (Colour (kRed));
            p.addEllipse (x + 0.12f * s, y + 0.3f * s, 0.4f * s, 0.4f * s);
            p.addRectangle (x + 0.58f * s, y + 0.28f * s, 0.1f * s, 0.44f * s);
            p.addRectangle (x + 0.74f * s, y + 0.28f * s, 0.1f * s, 0.44f * s);
            break;
        case Symbol::addMarker:
            p.addRectangle (x + 0.45f * s, y + 0.2f * s, 0.1f * s, 0.6f * s);
            p.addRectangle (x + 0.2f * s, y + 0.45f * s, 0.6f * s, 0.1f * s);
            g.fillPath (p);
            // The frame is stroked, not filled, so it can't join the plus sign in p. Its line
            // stays at least 1 px thick, which matters once s is below 20.
            g.drawRect (area.reduced (0.12f * s), juce::jmax (1.0f, 0.05f * s));
            return;
        case Symbol::prelisten:
        {
            // Headphones.
            Path band;
            // JUCE measures arc angles clockwise from the top, so minus to plus a quarter turn
            // runs from the left over the top to the right. The ends, at 0.2 and 0.8 of the width,
            // land inside the two ear pads.
            band.addCentredArc (x + 0.5f * s, y + 0.55f * s, 0.3f * s, 0.3f * s, 0.0f, -juce::MathConstants<float>::halfPi,
                                juce::MathConstants<float>::halfPi, true);
            // The band has a path of its own because the final fill would turn an arc in p into a
            // solid half disc.
            g.strokePath (band, juce::PathStrokeType (juce::jmax (1.5f, 0.07f * s)));
            p.addRoundedRectangle (x + 0.16f * s, y + 0.52f * s, 0.14f * s, 0.26f * s, 0.04f * s);
            p.addRoundedRectangle (x + 0.7f * s, y + 0.52f * s, 0.14f * s, 0.26f * s, 0.04f * s);
            break;
        }
        case Symbol::remove:
            p.addRectangle (x + 0.3f * s, y + 0.32f * s, 0.4f * s, 0.48f * s);
            p.addRectangle (x + 0.22f * s, y + 0.22f * s, 0.56f * s, 0.07f * s);
            p.addRectangle (x + 0.42f * s, y + 0.16f * s, 0.16f * s, 0.06f * s);
            break;
        case Symbol::save:
            p.addRectangle (x + 0.22f * s, y + 0.22f * s, 0.56f * s, 0.56f * s);
            // The body must be filled before the colour changes, as the label and shutter go on
            // top of it. Breaking instead of returning would fill the body again in the key face
            // colour and hide them.
            g.fillPath (p);
            g.setColour (Colour (kKeyFace));
            g.fillRect (x + 0.32f * s, y + 0.26f * s, 0.36f * s, 0.18f * s);
            g.fillRect (x + 0.3f * s, y + 0.55f * s, 0.4f * s, 0.2f * s);
            return;
        case Symbol::compact:
            p.addRectangle (x + 0.2f * s, y + 0.2f * s, 0.6f * s, 0.08f * s);
            p.addRectangle (x + 0.2f * s, y + 0.2f * s, 0.08f * s, 0.6f * s);
            p.addRectangle (x + 0.2f * s, y + 0.72f * s, 0.6f * s, 0.08f * s);
            p.addRectangle (x + 0.72f * s, y + 0.2f * s, 0.08f * s, 0.6f * s);
            p.addRectangle (x + 0.2f * s, y + 0.46f * s, 0.3f * s, 0.34f * s);
            break;
        case Symbol::folder:
            p.addRoundedRectangle (x + 0.12f * s, y + 0.3f * s, 0.76f * s, 0.5f * s, 0.05f * s);
            p.addRoundedRectangle (x + 0.12f * s, y + 0.22f * s, 0.32f * s, 0.14f * s, 0.04f * s);
            break;
        case Symbol::file:
            p.addRectangle (x + 0.25f * s, y + 0.15f * s, 0.5f * s, 0.7f * s);
            g.fillPath (p);
            g.setColour (Colour (kKeyFace));
            // Three text lines, starting at 0.35, 0.50 and 0.65 of the height.
            for (int k = 0; k < 3; ++k)
                g.fillRect (x + 0.33f * s, y + (0.35f + 0.15f * static_cast<float> (k)) * s, 0.34f * s, 0.05f * s);
            return;
        case Symbol::autoplay:
            triangle (x + 0.18f * s, y + 0.25f * s, x + 0.18f * s, y + 0.75f * s, x + 0.5f * s, y + 0.5f * s);
            triangle (x + 0.52f * s, y + 0.25f * s, x + 0.52f * s, y + 0.75f * s, x + 0.84f * s, y + 0.5f * s);
            break;
    }
    g.fillPath (p);
}

// The last argument clears the pixels, so whatever a picture leaves unpainted, such as the corners
// outside a rounded face, stays transparent. juce::Image is a counted reference to its pixels, so
// returning one by value is cheap.
juce::Image canvas (int w, int h) { return juce::Image (juce::Image::ARGB, w, h, true); }

// The angle is in radians, clockwise, and turns only the spokes; disc, rim and hub look the same
// at any angle.
void drawReel (Graphics& g, float cx, float cy, float r, float angle)
{
    g.setColour (Colour (0xff2a2a2a));
    g.fillEllipse (cx - r, cy - r, 2 * r, 2 * r);
    g.setColour (Colour (0xff8a8a8a));
    g.drawEllipse (cx - r, cy - r, 2 * r, 2 * r, 2.0f);
    g.setColour (Colour (0xffededed));
    g.fillEllipse (cx - 0.3f * r, cy - 0.3f * r, 0.6f * r, 0.6f * r);
    for (int k = 0; k < 3; ++k)
    {
        const float a = angle + juce::MathConstants<float>::twoPi * static_cast<float> (k) / 3.0f;
        Path spoke;
        // The spoke is built pointing up from the origin, from 0.85 r in to the hub's edge at 0.3
        // r: with r = 20, from y = -17 to -6. It must be rotated before it is moved to the centre,
        // or it would swing around the image's corner.
        spoke.addRectangle (-1.5f, -0.85f * r, 3.0f, 0.55f * r);
        spoke.applyTransform (juce::AffineTransform::rotation (a).translated (cx, cy));
        g.fillPath (spoke);
    }
}
} // namespace

namespace RecorderPictures
{
juce::Image key (Symbol symbol, int size, bool lit)
{
    juce::Image image = canvas (size, size);
    Graphics g (image);
    const float s = static_cast<float> (size);
    // The 1 px inset leaves room for the outer half of the border, which is centred on the face's
    // edge. The border is s / 24 thick, so its outer half fits up to a size of 48.
    const Rectangle<float> face (1.0f, 1.0f, s - 2.0f, s - 2.0f);
    g.setColour (Colour (lit ? WidgetColours::accent : kKeyFace));
    g.fillRoundedRectangle (face, s / 7.0f);
    g.setColour (Colour (WidgetColours::offGrey));
    g.drawRoundedRectangle (face, s / 7.0f, juce::jmax (1.0f, s / 24.0f));
    drawSymbol (g, symbol, face, Colour (lit ? WidgetColours::darkField : WidgetColours::text));
    return image;
}

juce::Image lamp (Symbol symbol, bool on)
{
    // The width equals RecordControl::kLampWidth; change the two together.
    juce::Image image = canvas (53, 68);
    Graphics g (image);
    g.setColour (Colour (0xff1c1c1c));
    g.fillRoundedRectangle (2.0f, 2.0f, 49.0f, 64.0f, 5.0f);
    // The strip at the top and the symbol's brightness show the state. Record symbols ignore the
    // colour passed to them, so for those the strip alone tells on from off.
    g.setColour (Colour (on ? 0xff63a9ff : 0xff4b4b4b));
    g.fillRoundedRectangle (8.0f, 8.0f, 37.0f, 8.0f, 3.0f);
    drawSymbol (g, symbol, { 10.0f, 24.0f, 33.0f, 33.0f }, Colour (on ? 0xffededed : 0xff8a8a8a));
    return image;
}

juce::Image listIcon (bool folder)
{
    juce::Image image = canvas (36, 36);
    Graphics g (image);
    drawSymbol (g, folder ? Symbol::folder : Symbol::file, { 0.0f, 0.0f, 36.0f, 36.0f }, Colour (folder ? 0xffe0b040 : 0xffededed));
    return image;
}

juce::Image deck()
{
    juce::Image image = canvas (315, 190);
    Graphics g (image);
    g.setColour (Colour (0xffb8b8b8));
    g.fillRoundedRectangle (0.0f, 0.0f, 315.0f, 190.0f, 8.0f);
    g.setColour (Colour (0xff8a8a8a));
    g.drawRoundedRectangle (1.0f, 1.0f, 313.0f, 188.0f, 8.0f, 2.0f);
    // The label field that carries the file name.
    g.setColour (Colour (0xfff4f0e0));
    // The field is left blank here; the name has to be drawn over it, within x 30 to 285 and y 20
    // to 52.
    g.fillRoundedRectangle (30.0f, 20.0f, 255.0f, 32.0f, 4.0f);
    // The window over the reels.
    g.setColour (Colour (0xff4b4b4b));
    // The reels picture, 184 x 42, fits this window with 8 px to spare at each side and 9 px above
    // and below when centred.
    g.fillRoundedRectangle (56.0f, 58.0f, 200.0f, 60.0f, 6.0f);
    // Screws in the corners.
    g.setColour (Colour (0xff6a6a6a));
    // Each screw is 6 px wide and sits 10 px from its two edges, for example 299 + 6 = 305 = 315 -
    // 10. The first pair names its type so that the others can be plain braces.
    for (auto [x, y] : { std::pair { 10.0f, 10.0f }, { 299.0f, 10.0f }, { 10.0f, 174.0f }, { 299.0f, 174.0f } })
        g.fillEllipse (x, y, 6.0f, 6.0f);
    return image;
}

juce::Image tapeStrip()
{
    juce::Image image = canvas (306, 16);
    Graphics g (image);
    g.setColour (Colour (0xff2a2a2a));
    g.fillRoundedRectangle (0.0f, 0.0f, 306.0f, 16.0f, 4.0f);
    g.setColour (Colour (0xff6a4a2a));
    g.fillRect (8.0f, 6.0f, 260.0f, 4.0f);
    return image;
}

juce::Image recordLamp()
{
    juce::Image image = canvas (16, 16);
    Graphics g (image);
    g.setColour (Colour (kRed));
    g.fillEllipse (1.0f, 1.0f, 14.0f, 14.0f);
    return image;
}

juce::Image reels (int phase)
{
    juce::Image image = canvas (184, 42);
    Graphics g (image);
    // One phase is a ninth of a turn, 40 degrees. The three spokes look the same after 120
    // degrees, so going from phase 2 (80 degrees) back to 0 continues the motion evenly. Phases
    // are clamped, not wrapped: a caller that counts on to 3 would see phase 2 again.
    const float angle = juce::MathConstants<float>::twoPi * static_cast<float> (juce::jlimit (0, 2, phase)) / 9.0f;
    g.setColour (Colour (0xff6a4a2a));
    // The tape runs from one reel centre to the other and is drawn first, so the reels cover its
    // ends.
    g.fillRect (21.0f, 36.0f, 142.0f, 3.0f);
    drawReel (g, 21.0f, 21.0f, 20.0f, angle);
    drawReel (g, 163.0f, 21.0f, 20.0f, angle);
    return image;
}

juce::Image battery (bool low)
{
    juce::Image image = canvas (24, 12);
    Graphics g (image);
    g.setColour (Colour (0xffededed));
    g.drawRect (0, 0, 21, 12, 1);
    g.fillRect (21, 3, 3, 6);
    g.setColour (Colour (low ? kRed : 0xff00c020));
    // Two fixed levels, not a measured charge. The full bar ends at x = 19, 1 px short of the
    // outline's right side.
    g.fillRect (2, 2, low ? 5 : 17, 8);
    return image;
}

juce::Image sdCard (bool ready)
{
    juce::Image image = canvas (16, 16);
    Graphics g (image);
    Path p;
    // The outline runs clockwise from the top left; the step from (11, 1) to (14, 4) is the card's
    // cut corner.
    p.startNewSubPath (3.0f, 1.0f);
    p.lineTo (11.0f, 1.0f);
    p.lineTo (14.0f, 4.0f);
    p.lineTo (14.0f, 15.0f);
    p.lineTo (3.0f, 15.0f);
    p.closeSubPath();
    g.setColour (Colour (ready ? 0xff00c020 : kRed));
    g.fillPath (p);
    g.setColour (Colour (0xff111111));
    for (int k = 0; k < 3; ++k)
        g.fillRect (5 + 3 * k, 2, 2, 4);
    return image;
}

juce::Image recorderState (int state)
{
    juce::Image image = canvas (24, 24);
    Graphics g (image);
    // The position in this array is the state number, so the order must not change. Values outside
    // 0 to 3 show the nearest end: -1 gives stop, 7 gives record.
    const Symbol symbols[4] = { Symbol::stop, Symbol::pause, Symbol::play, Symbol::record };
    drawSymbol (g, symbols[juce::jlimit (0, 3, state)], { 0.0f, 0.0f, 24.0f, 24.0f }, Colour (0xffededed));
    return image;
}

juce::Image activity (int phase)
{
    juce::Image image = canvas (24, 24);
    Graphics g (image);
    // Four dots around a circle; the phase's dot is lit.
    for (int k = 0; k < 4; ++k)
    {
        // Angles start at the top and go clockwise, as y grows downwards: the dots for k = 0 to 3
        // are centred at (12, 5), (19, 12), (12, 19) and (5, 12). Rising phases therefore move the
        // light clockwise.
        const float a = juce::MathConstants<float>::halfPi * static_cast<float> (k);
        const float cx = 12.0f + 7.0f * std::sin (a), cy = 12.0f - 7.0f * std::cos (a);
        g.setColour (Colour (k == juce::jlimit (0, 3, phase) ? WidgetColours::accent : 0xff4b4b4b));
        g.fillEllipse (cx - 3.0f, cy - 3.0f, 6.0f, 6.0f);
    }
    return image;
}

juce::Image digit (int value)
{
    // Seven segments: a top, b top right, c bottom right, d bottom, e bottom left, f top left,
    // g middle.
    static const char* const kSegments[10] = { "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg" };
    juce::Image image = canvas (16, 26);
    Graphics g (image);
    g.setColour (Colour (0xfffffaf8));
    // The clamp keeps the index inside the table; 12 would show as 9.
    const juce::String on (kSegments[juce::jlimit (0, 9, value)]);
    const float t = 2.5f;
    // Draws a segment only if its letter is in the digit's string. For 4, "bcfg", the calls for a,
    // d and e paint nothing.
    auto seg = [&] (char c, float x, float y, float w, float h) {
        if (on.containsChar (c))
            g.fillRoundedRectangle (x, y, w, h, 1.0f);
    };
    seg ('a', 3.0f, 1.0f, 10.0f, t);
    seg ('b', 13.0f, 2.0f, t, 10.5f);
    seg ('c', 13.0f, 13.5f, t, 10.5f);
    seg ('d', 3.0f, 22.5f, 10.0f, t);
    seg ('e', 0.5f, 13.5f, t, 10.5f);
    seg ('f', 0.5f, 2.0f, t, 10.5f);
    // Centred on half the height: 11.75 + 1.25 = 13 of 26.
    seg ('g', 3.0f, 11.75f, 10.0f, t);
    return image;
}

juce::Image digitSeparator()
{
    juce::Image image = canvas (8, 14);
    Graphics g (image);
    g.setColour (Colour (0xfffffaf8));
    g.fillEllipse (2.5f, 2.0f, 3.0f, 3.0f);
    g.fillEllipse (2.5f, 9.0f, 3.0f, 3.0f);
    return image;
}

// The type selects only the label; board, contacts and chip are the same for all types.
juce::Image expansionCard (int type)
{
    juce::Image image = canvas (120, 80);
    Graphics g (image);
    g.setColour (Colour (0xff1e5a2a));
    g.fillRoundedRectangle (0.0f, 8.0f, 120.0f, 64.0f, 4.0f);
    g.setColour (Colour (0xffd0b060));
    // Contacts repeat every 7 px, the last from x = 99 to 103, and end on the board's lower edge
    // at y = 72.
    for (int k = 0; k < 14; ++k)
        g.fillRect (8 + 7 * k, 66, 4, 6);
    g.setColour (Colour (0xff2a2a2a));
    g.fillRect (10.0f, 16.0f, 40.0f, 30.0f);
    g.setColour (Colour (0xffededed));
    g.setFont (arialFont (14.0f, true));
    g.drawText (cards::labelOf (type), juce::Rectangle<int> (54, 20, 62, 24), juce::Justification::centred, false);
    return image;
}

juce::Image serverNetwork()
{
    juce::Image image = canvas (93, 47);
    Graphics g (image);
    const juce::Point<float> nodes[4] = { { 14.0f, 23.0f }, { 46.0f, 10.0f }, { 46.0f, 37.0f }, { 79.0f, 23.0f } };
    g.setColour (Colour (WidgetColours::offGrey));
    // Starting b at a + 1 visits each pair once. Of the six pairs, the upper and lower middle
    // nodes (1 and 2) stay unlinked, which leaves five lines.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            if (! (a == 1 && b == 2))
                g.drawLine ({ nodes[a], nodes[b] }, 2.0f);
    // Nodes come after the lines so that their discs cover the line ends.
    for (const auto& n : nodes)
    {
        g.setColour (Colour (WidgetColours::accent));
        g.fillEllipse (n.x - 6.0f, n.y - 6.0f, 12.0f, 12.0f);
        g.setColour (Colour (WidgetColours::text));
        g.drawEllipse (n.x - 6.0f, n.y - 6.0f, 12.0f, 12.0f, 1.5f);
    }
    return image;
}
} // namespace RecorderPictures
