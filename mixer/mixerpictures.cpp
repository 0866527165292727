/*
 * Draws the mixer's small buttons and symbols as vector shapes into transparent images and hands
 * them out through an image cache. Each public function turns the wanted picture and its state
 * into an integer key and passes it on with a lambda that can draw exactly that picture, so key
 * and lambda must be built from the same values. Tab icons and panel buttons share one key face
 * and differ in the symbol painted over it; the strip buttons, the send-on button and the link
 * symbols paint their own ground. Coordinates are pixels of the fixed image sizes, with y growing
 * downwards.
 */
#include "mixer/mixerpictures.h"

#include "widgets/look/cachedpicture.h"
#include "widgets/look/widgetfonts.h"

#include <functional>

namespace
{
// The low 24 bits are zero, so adding one of the small keys below changes only those bits and two
// different keys cannot meet.
constexpr juce::int64 kCacheBase = 0x5a37344d58000000LL; // cache keys of these pictures

using juce::Colour;
using Symbol = std::function<void (juce::Graphics&, Colour)>;

// The shared 36 x 36 key face: grey when off, blue when lit, the symbol light on grey and dark on
// blue.
juce::Image drawFace (bool lit, const Symbol& symbol)
{
    // The last argument clears the image to transparent, which keeps the corners outside the
    // rounded face see-through.
    juce::Image image (juce::Image::ARGB, 36, 36, true);
    juce::Graphics g (image);
    // Inset by one pixel because the 1.5 pixel outline reaches 0.75 pixels beyond this rectangle
    // and would otherwise be cut at the image edge.
    const juce::Rectangle<float> face (1.0f, 1.0f, 34.0f, 34.0f);
    g.setColour (Colour (lit ? 0xff63a9ff : 0xff3e3e3e));
    g.fillRoundedRectangle (face, 5.0f);
    g.setColour (Colour (0xff8a8a8a));
    g.drawRoundedRectangle (face, 5.0f, 1.5f);
    // Drawn last so that it lies on top. The symbol must set the passed colour itself, since the
    // outline's grey is still active.
    symbol (g, Colour (lit ? 0xff111111 : 0xffededed));
    return image;
}

// Uses the colour already set in g. The rounded ends reach half the width beyond the path's end
// points.
void stroke (juce::Graphics& g, const juce::Path& p, float width = 2.0f)
{
    g.strokePath (p, juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

// Three fader slots with their caps at different heights.
void drawFaders (juce::Graphics& g, Colour c)
{
    g.setColour (c);
    const float capY[3] = { 20.0f, 11.0f, 16.0f };
    for (int i = 0; i < 3; ++i)
    {
        // The slots are centred at x = 10, 18 and 26, evenly about the middle of the 36 pixel
        // face; the shapes below start half their width further left.
        const float x = 10.0f + 8.0f * static_cast<float> (i);
        g.fillRect (x - 0.75f, 7.0f, 1.5f, 22.0f);
        g.fillRoundedRectangle (x - 3.0f, capY[i] - 2.0f, 6.0f, 4.0f, 1.0f);
    }
}

// An input connector: a circle with three pins.
void drawInput (juce::Graphics& g, Colour c)
{
    g.setColour (c);
    g.drawEllipse (8.0f, 8.0f, 20.0f, 20.0f, 2.0f);
    g.fillEllipse (12.5f, 15.0f, 3.5f, 3.5f);
    g.fillEllipse (20.0f, 15.0f, 3.5f, 3.5f);
    g.fillEllipse (16.25f, 21.0f, 3.5f, 3.5f);
}

// A knob with its pointer and scale marks (the preamp and routing settings).
void drawKnob (juce::Graphics& g, Colour c)
{
    g.setColour (c);
    g.drawEllipse (11.0f, 11.0f, 14.0f, 14.0f, 2.0f);
    juce::Path pointer;
    pointer.startNewSubPath (18.0f, 18.0f);
    pointer.lineTo (22.5f, 13.5f);
    stroke (g, pointer);
    for (int i = 0; i < 7; ++i)
    {
        // Seven marks 45 degrees apart from 0.75 pi to 2.25 pi. With y downwards that runs from
        // lower left over the top (i = 3, 1.5 pi) to lower right and leaves the gap at the bottom.
        const float a = juce::MathConstants<float>::pi * (0.75f + 0.25f * static_cast<float> (i));
        juce::Path mark;
        mark.startNewSubPath (18.0f + 10.5f * std::cos (a), 18.0f + 10.5f * std::sin (a));
        mark.lineTo (18.0f + 13.0f * std::cos (a), 18.0f + 13.0f * std::sin (a));
        stroke (g, mark, 1.5f);
    }
}

// Transfer curves over a frame: a gate (steep step at the threshold) or a compressor (knee).
void drawTransfer (juce::Graphics& g, Colour c, bool gate)
{
    // The frame is fainter than the curve. The full colour must be set again afterwards because
    // stroke paints in the current one.
    g.setColour (c.withMultipliedAlpha (0.6f));
    g.drawRect (8.0f, 8.0f, 20.0f, 20.0f, 1.0f);
    g.setColour (c);
    juce::Path curve;
    if (gate)
    {
        // The frame's diagonal from (8, 28) to (28, 8) stands for output equal to input. The gate
        // stays on the floor up to x = 16, then jumps to (16, 20), which lies on that diagonal,
        // and follows it.
        curve.startNewSubPath (8.0f, 28.0f);
        curve.lineTo (16.0f, 28.0f);
        curve.lineTo (16.0f, 20.0f);
        curve.lineTo (28.0f, 8.0f);
    }
    else
    {
        // Follows the diagonal to the middle at (18, 18), then bends away and ends at y = 13
        // instead of 8, so that loud input comes out reduced.
        curve.startNewSubPath (8.0f, 28.0f);
        curve.lineTo (18.0f, 18.0f);
        curve.quadraticTo (20.0f, 16.5f, 28.0f, 13.0f);
    }
    stroke (g, curve);
}

// An equaliser response with a bell and a shelf.
void drawEq (juce::Graphics& g, Colour c)
{
    g.setColour (c.withMultipliedAlpha (0.6f));
    g.fillRect (7.0f, 18.0f, 22.0f, 1.0f);
    g.setColour (c);
    juce::Path curve;
    // The control points on both sides of a joint share its y, so the pieces meet with a level
    // tangent and show no corner. The bell peaks at (19, 9), nine pixels above the zero line, and
    // the end drops below it.
    curve.startNewSubPath (6.0f, 22.0f);
    curve.cubicTo (10.0f, 22.0f, 10.0f, 18.0f, 13.0f, 18.0f);
    curve.cubicTo (16.0f, 18.0f, 16.0f, 9.0f, 19.0f, 9.0f);
    curve.cubicTo (22.0f, 9.0f, 22.0f, 18.0f, 25.0f, 18.0f);
    curve.cubicTo (27.0f, 18.0f, 28.0f, 24.0f, 30.0f, 25.0f);
    stroke (g, curve);
}

// Three arrows fanning out to the buses.
void drawSends (juce::Graphics& g, Colour c)
{
    g.setColour (c);
    g.fillEllipse (6.0f, 15.5f, 5.0f, 5.0f);
    for (float y : { 9.0f, 18.0f, 27.0f })
    {
        juce::Path arrow;
        // The shaft stops at x = 27, inside the head that spans 25.5 to 30, so its rounded end
        // does not blunt the tip.
        arrow.startNewSubPath (10.0f, 18.0f);
        arrow.lineTo (27.0f, y);
        stroke (g, arrow, 1.8f);
        juce::Path head;
        head.addTriangle (30.0f, y, 25.5f, y - 3.0f, 25.5f, y + 3.0f);
        g.fillPath (head);
    }
}

// Left and right loudspeakers: the main stereo bus.
void drawMain (juce::Graphics& g, Colour c)
{
    g.setColour (c);
    for (float x : { 7.0f, 21.0f })
    {
        g.drawRoundedRectangle (x, 8.0f, 9.0f, 20.0f, 1.5f, 1.6f);
        g.drawEllipse (x + 1.5f, 18.0f, 6.0f, 6.0f, 1.4f);
        g.fillEllipse (x + 3.0f, 10.5f, 3.0f, 3.0f);
    }
}

// "FX" over the slots it covers.
void drawFx (juce::Graphics& g, Colour c, const char* slots)
{
    // The two text boxes stack without overlap, y 5 to 19 and 19 to 30. The final false keeps JUCE
    // from shortening a text with dots.
    g.setColour (c);
    g.setFont (arialFont (14.0f, true));
    g.drawText ("FX", juce::Rectangle<float> (2.0f, 5.0f, 32.0f, 14.0f), juce::Justification::centred, false);
    g.setFont (arialFont (10.0f, false));
    g.drawText (slots, juce::Rectangle<float> (2.0f, 19.0f, 32.0f, 11.0f), juce::Justification::centred, false);
}

// Symbols that need an extra argument are wrapped in lambdas to fit the Symbol signature. The
// default case serves tab 9, as tabIcon limits the number to 0-9 beforehand.
juce::Image drawTabIcon (int tab, bool lit)
{
    switch (tab)
    {
        case 0: return drawFace (lit, drawFaders);
        case 1: return drawFace (lit, drawInput);
        case 2: return drawFace (lit, drawKnob);
        case 3: return drawFace (lit, [] (juce::Graphics& g, Colour c) { drawTransfer (g, c, true); });
        case 4: return drawFace (lit, [] (juce::Graphics& g, Colour c) { drawTransfer (g, c, false); });
        case 5: return drawFace (lit, drawEq);
        case 6: return drawFace (lit, drawSends);
        case 7: return drawFace (lit, drawMain);
        case 8: return drawFace (lit, [] (juce::Graphics& g, Colour c) { drawFx (g, c, "1-4"); });
        default: return drawFace (lit, [] (juce::Graphics& g, Colour c) { drawFx (g, c, "5-8"); });
    }
}

// The send-on button: a round key with a power symbol, green when pressed.
juce::Image drawSendOn (bool pressed)
{
    juce::Image image (juce::Image::ARGB, 24, 24, true);
    juce::Graphics g (image);
    g.setColour (Colour (pressed ? 0xff2fbf4f : 0xff3e3e3e));
    g.fillEllipse (1.0f, 1.0f, 22.0f, 22.0f);
    g.setColour (Colour (0xff8a8a8a));
    g.drawEllipse (1.0f, 1.0f, 22.0f, 22.0f, 1.2f);
    const Colour symbol (pressed ? 0xff111111 : 0xffededed);
    g.setColour (symbol);
    juce::Path ring;
    // JUCE counts arc angles clockwise from the top, so starting at 0.7 and ending 0.7 short of a
    // full turn leaves a gap of 1.4 radians, about 80 degrees, centred at the top for the bar.
    ring.addCentredArc (12.0f, 12.5f, 6.0f, 6.0f, 0.0f, 0.7f, juce::MathConstants<float>::twoPi - 0.7f, true);
    stroke (g, ring, 1.8f);
    g.fillRoundedRectangle (11.1f, 5.0f, 1.8f, 7.5f, 0.9f);
    return image;
}

// Two chain links, the open end towards the partner strip.
juce::Image drawLink (bool toRight)
{
    juce::Image image (juce::Image::ARGB, 14, 13, true);
    juce::Graphics g (image);
    g.setColour (Colour (0xff63a9ff));
    // The two positions mirror each other in the 14 pixel width (14 - 0.8 - 8 = 5.2). The light
    // link is drawn second and so covers the blue one where they overlap, from x = 5.2 to 8.8.
    g.drawRoundedRectangle (toRight ? 0.8f : 5.2f, 3.5f, 8.0f, 6.0f, 3.0f, 1.6f);
    g.setColour (Colour (0xffededed));
    g.drawRoundedRectangle (toRight ? 5.2f : 0.8f, 3.5f, 8.0f, 6.0f, 3.0f, 1.6f);
    return image;
}

// The small switches of the mixer strip: a rounded key with its symbol, lit in its own colour
// when pressed (insert green, polarity blue, phantom power red).
juce::Image drawStripButton (MixerPictures::StripButton which, bool pressed)
{
    using B = MixerPictures::StripButton;
    const int w = which == B::phantom ? 15 : 14;
    juce::Image image (juce::Image::ARGB, w, 14, true);
    juce::Graphics g (image);
    const juce::uint32 lit = which == B::insert ? 0xff2fbf4f : which == B::polarity ? 0xff63a9ff : 0xfffb3333;
    // The half-pixel inset puts the one-pixel outline exactly on the outermost pixels instead of
    // half outside the image.
    const juce::Rectangle<float> face (0.5f, 0.5f, static_cast<float> (w) - 1.0f, 13.0f);
    g.setColour (Colour (pressed ? lit : 0xff3e3e3e));
    g.fillRoundedRectangle (face, 2.0f);
    g.setColour (Colour (0xff5e5e5e));
    g.drawRoundedRectangle (face, 2.0f, 1.0f);
    const Colour symbol (pressed ? 0xff111111 : 0xffbdbbba);
    g.setColour (symbol);
    switch (which)
    {
        case B::insert:
        {
            // A loop out of the signal line and back into it.
            juce::Path loop;
            loop.startNewSubPath (2.5f, 9.5f);
            loop.lineTo (4.5f, 9.5f);
            loop.lineTo (4.5f, 4.0f);
            loop.lineTo (9.5f, 4.0f);
            loop.lineTo (9.5f, 9.5f);
            loop.lineTo (11.5f, 9.5f);
            stroke (g, loop, 1.3f);
            break;
        }
        case B::polarity:
            // The phase symbol: a circle struck through.
            g.drawEllipse (3.5f, 3.5f, 7.0f, 7.0f, 1.2f);
            // The stroke is longer than the circle is wide, so it sticks out by about two pixels
            // at both ends.
            g.drawLine (3.0f, 11.0f, 11.0f, 3.0f, 1.2f);
            break;
        case B::phantom:
            g.setFont (arialFont (9.0f, true));
            g.drawText ("48", juce::Rectangle<float> (0.0f, 1.0f, 15.0f, 12.0f), juce::Justification::centred, false);
            break;
    }
    return image;
}

// The layer buttons: the key face with a tray and an arrow into it (save) or out of it (load),
// arrows both ways (move), a pencil (edit) or a strip with its knobs (the upper strips).
juce::Image drawPanelButton (MixerPictures::PanelButton which, bool pressed)
{
    using B = MixerPictures::PanelButton;
    return drawFace (pressed, [which] (juce::Graphics& g, Colour c) {
        g.setColour (c);
        // Draws from y0 to y1, pointing down where y1 is larger. The tip lies 2 pixels beyond y1
        // and the base 0.9 before it: for save (7 to 20) the tip is at 22 and the base at 19.1,
        // for load (22 to 9) they are at 7 and 9.9.
        auto arrow = [&] (float x, float y0, float y1) {
            juce::Path shaft;
            shaft.startNewSubPath (x, y0);
            shaft.lineTo (x, y1);
            stroke (g, shaft);
            const float d = y1 > y0 ? -4.5f : 4.5f;
            juce::Path head;
            head.addTriangle (x, y1 + (y1 > y0 ? 2.0f : -2.0f), x - 4.5f, y1 + d * 0.2f, x + 4.5f, y1 + d * 0.2f);
            g.fillPath (head);
        };
        switch (which)
        {
            case B::save:
            case B::load:
            {
                juce::Path tray;
                tray.startNewSubPath (9.0f, 21.0f);
                tray.lineTo (9.0f, 27.0f);
                tray.lineTo (27.0f, 27.0f);
                tray.lineTo (27.0f, 21.0f);
                stroke (g, tray);
                if (which == B::save)
                    arrow (18.0f, 7.0f, 20.0f);
                else
                    arrow (18.0f, 22.0f, 9.0f);
                break;
            }
            case B::move:
            {
                juce::Path line;
                line.startNewSubPath (9.0f, 18.0f);
                line.lineTo (27.0f, 18.0f);
                stroke (g, line);
                juce::Path heads;
                heads.addTriangle (6.0f, 18.0f, 11.0f, 13.5f, 11.0f, 22.5f);
                heads.addTriangle (30.0f, 18.0f, 25.0f, 13.5f, 25.0f, 22.5f);
                g.fillPath (heads);
                g.fillRect (12.0f, 8.0f, 3.0f, 6.0f);
                g.fillRect (21.0f, 22.0f, 3.0f, 6.0f);
                break;
            }
            case B::edit:
            {
                juce::Path pencil;
                // Built upright around the origin with the tip at (0, 11), because the rotation
                // below turns about the origin. The shift must therefore come after it; the tip
                // then lands at about (10, 25), the lower left.
                pencil.addRectangle (-2.5f, -9.0f, 5.0f, 15.0f);
                pencil.addTriangle (-2.5f, 6.5f, 2.5f, 6.5f, 0.0f, 11.0f);
                pencil.applyTransform (juce::AffineTransform::rotation (juce::MathConstants<float>::pi * 0.25f).translated (18.0f, 17.0f));
                g.fillPath (pencil);
                break;
            }
            case B::showMixer:
                g.drawRoundedRectangle (12.0f, 6.0f, 12.0f, 24.0f, 2.0f, 1.6f);
                for (float y : { 11.0f, 17.0f })
                    g.fillEllipse (15.5f, y - 2.5f, 5.0f, 5.0f);
                g.fillRect (14.0f, 23.0f, 8.0f, 2.0f);
                break;
        }
    });
}

// Each group owns a range of its own: tabs 0-9 and 16-25, single pictures 32-35, strip buttons
// 48-53, panel buttons 64-73. Overlapping ranges would return one picture for another, and new
// keys here must stay below 256, where the pages' own begin.
enum Key : int
{
    kTabNormal = 0, // + tab
    kTabLit = 16,   // + tab
    kSendOnNormal = 32,
    kSendOnPressed,
    kLinkToRight,
    kLinkToLeft,
    kStripButtons = 48, // + 2 x button + pressed
    kPanelButtons = 64, // + 2 x button + pressed
};

} // namespace

namespace MixerPictures
{
// The leading colons are needed: without them the name would resolve to this very function, the
// sum would be narrowed to int and the call would recurse without end.
juce::Image cachedPicture (int key, const std::function<juce::Image()>& draw) { return ::cachedPicture (kCacheBase + key, draw); }

juce::Image tabIcon (int tab, bool lit)
{
    // Limited before the key is formed, so that a tab of 12 becomes 9 and cannot run into the next
    // range of keys.
    tab = juce::jlimit (0, kTabIcons - 1, tab);
    return cachedPicture ((lit ? kTabLit : kTabNormal) + tab, [=] { return drawTabIcon (tab, lit); });
}

juce::Image sendOnNormal() { return cachedPicture (kSendOnNormal, [] { return drawSendOn (false); }); }
juce::Image sendOnPressed() { return cachedPicture (kSendOnPressed, [] { return drawSendOn (true); }); }
juce::Image linkToRight() { return cachedPicture (kLinkToRight, [] { return drawLink (true); }); }
juce::Image linkToLeft() { return cachedPicture (kLinkToLeft, [] { return drawLink (false); }); }

juce::Image panelButton (PanelButton which, bool pressed)
{
    // Two keys per button, the odd one for pressed: move is 2, so pressed gives 64 + 4 + 1 = 69.
    return cachedPicture (kPanelButtons + 2 * static_cast<int> (which) + (pressed ? 1 : 0), [=] { return drawPanelButton (which, pressed); });
}

juce::Image stripButton (StripButton which, bool pressed)
{
    // The phantom button is 2, so its normal picture has the key 48 + 4 = 52 and its pressed one
    // 53.
    return cachedPicture (kStripButtons + 2 * static_cast<int> (which) + (pressed ? 1 : 0), [=] { return drawStripButton (which, pressed); });
}
} // namespace MixerPictures
