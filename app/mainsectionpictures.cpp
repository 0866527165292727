/*
 * Draws the main section's key pictures and its link symbol from lines, shapes and letters instead
 * of image files. A request enters through picture(), which clamps the key; drawKey() then chooses
 * the size and face, and drawSymbol() paints the symbol over it. Large keys borrow their face from
 * AppPictures, while the smaller ones get theirs here. Symbols are laid out in fractions of a
 * square, so one set of shapes serves both sizes. No state is held between calls in this code.
 */
#include "app/mainsectionpictures.h"

#include "app/apppictures.h"

namespace
{
using MainSectionPictures::Key;

// Alpha comes first in these values. The inks pair with the faces: light ink on the unlit face,
// dark ink on the lit one.
constexpr juce::uint32 kOffFace = 0xff3e3e3e, kLitFace = 0xff63a9ff, kRim = 0xff8a8a8a, kLightInk = 0xffededed,
                       kDarkInk = 0xff111111, kRed = 0xffff4243;

// Relies on the order of the enum: each key up to and including paste is large. A new key placed
// before paste becomes 36 x 36, and one placed after it becomes 20 x 20 unless it is named here.
juce::Rectangle<int> sizeOf (Key key)
{
    if (key <= MainSectionPictures::paste)
        return { 36, 36 };
    if (key == MainSectionPictures::undo || key == MainSectionPictures::go)
        return { 35, 20 };
    return { 20, 20 };
}

// Takes finished coordinates, not fractions; callers convert with px and py first.
juce::Path triangle (float x0, float y0, float x1, float y1, float x2, float y2)
{
    juce::Path p;
    p.addTriangle (x0, y0, x1, y1, x2, y2);
    return p;
}

// The symbol of a key inside the square s (the face's inner area), in the ink colour.
void drawSymbol (juce::Graphics& g, Key key, juce::Rectangle<float> s, juce::Colour ink, juce::Colour ground, bool lit)
{
    namespace P = MainSectionPictures;
    // Positions go through px and py, sizes are multiplied by w or h. On a large key s starts at
    // 3.7 and is 28.6 wide, so px (0.5f) is 3.7 + 14.3 = 18, the middle of the 36 pixels.
    const float x = s.getX(), y = s.getY(), w = s.getWidth(), h = s.getHeight();
    auto px = [&] (float f) { return x + f * w; };
    auto py = [&] (float f) { return y + f * h; };
    // The lower limit keeps strokes visible on small keys: 7% of a 15-pixel square would be about
    // 1.1, so 1.2 is used, while a large key gets 2.0.
    const juce::PathStrokeType thin (juce::jmax (1.2f, w * 0.07f), juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    // Set once for all symbols; a case that needs another colour changes it after its ink parts
    // are drawn.
    g.setColour (ink);
    switch (key)
    {
        case P::routing:
            // Three inputs crossing to three outputs.
            for (int i = 0; i < 3; ++i)
            {
                // The left end moves down as the right end moves up: the first line falls from
                // 0.25 to 0.75, the second is level and the third rises.
                juce::Path p;
                p.startNewSubPath (px (0.15f), py (0.25f + 0.25f * static_cast<float> (i)));
                p.lineTo (px (0.85f), py (0.75f - 0.25f * static_cast<float> (i)));
                g.strokePath (p, thin);
                // The dots are 0.12 across, so starting 0.06 higher, at 0.19 instead of 0.25,
                // centres them on the line's end.
                g.fillEllipse (px (0.08f), py (0.19f + 0.25f * static_cast<float> (i)), w * 0.12f, h * 0.12f);
                g.fillEllipse (px (0.8f), py (0.19f + 0.25f * static_cast<float> (i)), w * 0.12f, h * 0.12f);
            }
            break;
        case P::library:
            // Three books on a shelf.
            g.fillRect (px (0.18f), py (0.2f), w * 0.14f, h * 0.58f);
            g.fillRect (px (0.38f), py (0.26f), w * 0.14f, h * 0.52f);
            {
                // Built at the origin, then turned and moved. The turn is about the origin, so
                // moving the book first would swing it away from its place.
                juce::Path leaning;
                leaning.addRectangle (0.0f, 0.0f, w * 0.14f, h * 0.55f);
                leaning.applyTransform (juce::AffineTransform::rotation (-0.35f).translated (px (0.6f), py (0.26f)));
                g.fillPath (leaning);
            }
            g.fillRect (px (0.12f), py (0.8f), w * 0.76f, h * 0.06f);
            break;
        case P::meter:
            // Four bars of rising level.
            for (int i = 0; i < 4; ++i)
            {
                // The tops run 0.62, 0.48, 0.34 and 0.20, and the height is measured back from
                // 0.82 so that all four bars stand on one base line.
                const float top = 0.62f - 0.14f * static_cast<float> (i);
                g.fillRect (px (0.14f + 0.19f * static_cast<float> (i)), py (top), w * 0.13f, h * (0.82f - top));
            }
            break;
        case P::resize:
        {
            // A frame with a diagonal double arrow.
            g.drawRect (juce::Rectangle<float> (px (0.14f), py (0.14f), w * 0.72f, h * 0.72f), juce::jmax (1.2f, w * 0.06f));
            juce::Path arrow;
            // addArrow() puts a head at the end of its line and none at the start, so two opposite
            // arrows make the double one.
            arrow.addArrow ({ px (0.3f), py (0.7f), px (0.72f), py (0.28f) }, w * 0.06f, w * 0.2f, h * 0.18f);
            arrow.addArrow ({ px (0.7f), py (0.3f), px (0.28f), py (0.72f) }, w * 0.06f, w * 0.2f, h * 0.18f);
            g.fillPath (arrow);
            break;
        }
        case P::monitor:
        {
            // Headphones.
            juce::Path band;
            // JUCE measures arc angles in radians clockwise from the top, so -1.6 to 1.6 is a
            // little over the upper half, with the opening downwards where the ear pads sit.
            band.addCentredArc (px (0.5f), py (0.55f), w * 0.32f, h * 0.34f, 0.0f, -1.6f, 1.6f, true);
            g.strokePath (band, juce::PathStrokeType (w * 0.08f));
            g.fillRoundedRectangle (px (0.12f), py (0.5f), w * 0.16f, h * 0.3f, w * 0.04f);
            g.fillRoundedRectangle (px (0.72f), py (0.5f), w * 0.16f, h * 0.3f, w * 0.04f);
            break;
        }
        case P::assign:
            // Three knobs with their pointers.
            for (int i = 0; i < 3; ++i)
            {
                const float cx = px (0.22f + 0.28f * static_cast<float> (i)), cy = py (0.5f), r = w * 0.12f;
                g.drawEllipse (cx - r, cy - r, 2.0f * r, 2.0f * r, juce::jmax (1.2f, w * 0.05f));
                // The factor i - 1 runs -1, 0, 1, which tilts the pointers left, straight up and
                // right.
                g.drawLine (cx, cy, cx + r * 0.7f * static_cast<float> (i - 1), cy - r, juce::jmax (1.2f, w * 0.05f));
            }
            break;
        case P::utility:
        {
            // A wrench.
            juce::Path wrench;
            // Handle and head are placed around the origin so that the turn of 0.785, about 45
            // degrees, pivots where they join; the move to the key comes last.
            wrench.addRoundedRectangle (-w * 0.06f, 0.0f, w * 0.12f, h * 0.5f, w * 0.04f);
            wrench.addEllipse (-w * 0.15f, -h * 0.22f, w * 0.3f, h * 0.3f);
            wrench.applyTransform (juce::AffineTransform::rotation (0.785f).translated (px (0.58f), py (0.38f)));
            g.fillPath (wrench);
            // The jaw's opening is a disc in the face colour painted over the head. It needs the
            // ground that matches the face, or it would show as a spot.
            g.setColour (ground);
            g.fillEllipse (px (0.62f), py (0.22f), w * 0.12f, h * 0.12f);
            break;
        }
        case P::showLocal:
        case P::showCues:
        case P::showScenes:
        case P::showSnippets:
        {
            // A play triangle in a clapper board; the console's modes add their letter.
            g.drawRect (juce::Rectangle<float> (px (0.12f), py (0.3f), w * 0.76f, h * 0.52f), juce::jmax (1.2f, w * 0.05f));
            g.fillRect (px (0.12f), py (0.16f), w * 0.76f, h * 0.1f);
            // The local show has the triangle and no letter; the other three share the board and
            // differ by letter alone.
            if (key == P::showLocal)
            {
                g.fillPath (triangle (px (0.42f), py (0.42f), px (0.42f), py (0.72f), px (0.64f), py (0.57f)));
                break;
            }
            g.setFont (juce::Font (h * 0.4f, juce::Font::bold));
            const char* letter = key == P::showCues ? "Q" : key == P::showScenes ? "S" : "N";
            g.drawText (letter, juce::Rectangle<float> (px (0.12f), py (0.3f), w * 0.76f, h * 0.52f), juce::Justification::centred, false);
            break;
        }
        case P::recorderUsb:
        case P::recorderCard:
        {
            // Two reels over a tape; the card recorder has a card instead of the tape's base.
            const float r = w * 0.15f;
            // drawEllipse() takes the top left corner, hence the radius is subtracted from each
            // centre.
            g.drawEllipse (px (0.3f) - r, py (0.4f) - r, 2.0f * r, 2.0f * r, juce::jmax (1.2f, w * 0.06f));
            g.drawEllipse (px (0.7f) - r, py (0.4f) - r, 2.0f * r, 2.0f * r, juce::jmax (1.2f, w * 0.06f));
            if (key == P::recorderUsb)
            {
                // The tape runs between the two centres at the height of the reels' lower edge, so
                // it seems to hang from both.
                g.fillRect (px (0.3f), py (0.4f) + r - w * 0.03f, w * 0.4f, h * 0.06f);
                g.fillRect (px (0.14f), py (0.72f), w * 0.72f, h * 0.08f);
            }
            else
            {
                // Drawn as a path and not a rectangle for the cut corner, which goes from (0.64,
                // 0.64) to (0.72, 0.72).
                juce::Path card;
                card.startNewSubPath (px (0.3f), py (0.64f));
                card.lineTo (px (0.64f), py (0.64f));
                card.lineTo (px (0.72f), py (0.72f));
                card.lineTo (px (0.72f), py (0.88f));
                card.lineTo (px (0.3f), py (0.88f));
                card.closeSubPath();
                g.fillPath (card);
            }
            break;
        }
        case P::save:
        case P::load:
        {
            // A document with an arrow into it (save) or out of it (load).
            g.drawRect (juce::Rectangle<float> (px (0.2f), py (0.45f), w * 0.6f, h * 0.4f), juce::jmax (1.2f, w * 0.05f));
            juce::Path arrow;
            // The head sits at the second point and y grows downwards, so saving points down into
            // the box and loading points up out of it.
            if (key == P::save)
                arrow.addArrow ({ px (0.5f), py (0.12f), px (0.5f), py (0.7f) }, w * 0.08f, w * 0.26f, h * 0.2f);
            else
                arrow.addArrow ({ px (0.5f), py (0.72f), px (0.5f), py (0.1f) }, w * 0.08f, w * 0.26f, h * 0.2f);
            g.fillPath (arrow);
            break;
        }
        case P::copy:
            // Two overlapping sheets.
            g.drawRect (juce::Rectangle<float> (px (0.16f), py (0.14f), w * 0.44f, h * 0.52f), juce::jmax (1.2f, w * 0.05f));
            // Filled and drawn second, so it covers the corner of the outlined sheet and appears
            // to lie in front.
            g.fillRect (px (0.4f), py (0.34f), w * 0.44f, h * 0.52f);
            break;
        case P::paste:
            // A clipboard with its clip.
            g.drawRect (juce::Rectangle<float> (px (0.2f), py (0.18f), w * 0.6f, h * 0.68f), juce::jmax (1.2f, w * 0.05f));
            g.fillRect (px (0.36f), py (0.1f), w * 0.28f, h * 0.14f);
            for (int i = 0; i < 3; ++i)
                g.fillRect (px (0.3f), py (0.42f + 0.13f * static_cast<float> (i)), w * 0.4f, h * 0.05f);
            break;
        case P::previous:
            g.fillPath (triangle (px (0.72f), py (0.2f), px (0.72f), py (0.8f), px (0.28f), py (0.5f)));
            break;
        case P::next:
            g.fillPath (triangle (px (0.28f), py (0.2f), px (0.28f), py (0.8f), px (0.72f), py (0.5f)));
            break;
        case P::undo:
        {
            juce::Path back;
            back.addCentredArc (px (0.52f), py (0.58f), w * 0.2f, h * 0.24f, 0.0f, -1.6f, 1.6f, true);
            g.strokePath (back, juce::PathStrokeType (juce::jmax (1.5f, h * 0.1f)));
            // The arrow head covers the left end of the arc and points left; drawn before the arc,
            // it would have the stroke's end on top.
            g.fillPath (triangle (px (0.2f), py (0.58f), px (0.4f), py (0.44f), px (0.4f), py (0.72f)));
            break;
        }
        case P::go:
            // Sized by the height alone, because drawKey() leaves the area wide for this key.
            g.setFont (juce::Font (h * 0.62f, juce::Font::bold));
            g.drawText ("GO", s, juce::Justification::centred, false);
            break;
        case P::stop: g.fillRect (px (0.28f), py (0.28f), w * 0.44f, h * 0.44f); break;
        case P::play: g.fillPath (triangle (px (0.3f), py (0.2f), px (0.3f), py (0.8f), px (0.78f), py (0.5f))); break;
        case P::pause:
            g.fillRect (px (0.26f), py (0.22f), w * 0.16f, h * 0.56f);
            g.fillRect (px (0.58f), py (0.22f), w * 0.16f, h * 0.56f);
            break;
        case P::rewind:
            // The second triangle's tip touches the first one's base at 0.5, so the pair reads as
            // one symbol; forward mirrors it.
            g.fillPath (triangle (px (0.5f), py (0.24f), px (0.5f), py (0.76f), px (0.16f), py (0.5f)));
            g.fillPath (triangle (px (0.84f), py (0.24f), px (0.84f), py (0.76f), px (0.5f), py (0.5f)));
            break;
        case P::forward:
            g.fillPath (triangle (px (0.16f), py (0.24f), px (0.16f), py (0.76f), px (0.5f), py (0.5f)));
            g.fillPath (triangle (px (0.5f), py (0.24f), px (0.5f), py (0.76f), px (0.84f), py (0.5f)));
            break;
        case P::previousTrack:
            // The bar stands at the tip's side, which tells a step to another track from plain
            // winding.
            g.fillRect (px (0.22f), py (0.24f), w * 0.1f, h * 0.52f);
            g.fillPath (triangle (px (0.78f), py (0.24f), px (0.78f), py (0.76f), px (0.34f), py (0.5f)));
            break;
        case P::nextTrack:
            g.fillRect (px (0.68f), py (0.24f), w * 0.1f, h * 0.52f);
            g.fillPath (triangle (px (0.22f), py (0.24f), px (0.22f), py (0.76f), px (0.66f), py (0.5f)));
            break;
        case P::record:
        case P::recordPause:
            // Record ignores the ink it was given: red on the unlit face, dark on the lit one.
            // This is the one symbol that needs the lit flag itself.
            g.setColour (lit ? juce::Colour (kDarkInk) : juce::Colour (kRed));
            g.fillEllipse (px (0.26f), py (0.26f), w * 0.48f, h * 0.48f);
            if (key == P::recordPause)
            {
                // The pause bars are cut out of the disc by painting them in the face colour, so
                // they must come after it.
                g.setColour (ground);
                g.fillRect (px (0.4f), py (0.34f), w * 0.07f, h * 0.32f);
                g.fillRect (px (0.53f), py (0.34f), w * 0.07f, h * 0.32f);
            }
            break;
        // The number of keys, not a picture. It has a case so that the switch names it, and it
        // draws nothing.
        case P::count: break;
    }
}

juce::Image drawKey (Key key, bool lit)
{
    // The size decides the route: large keys hand a drawing callback to AppPictures, which
    // supplies the ink and ground for it, and the others are painted below.
    const auto size = sizeOf (key);
    // The window and preset keys share the main window's 36 x 36 key face.
    if (size.getHeight() == 36)
        return AppPictures::drawKey (lit, [key, lit] (juce::Graphics& g, juce::Colour ink, juce::Colour ground) {
            drawSymbol (g, key, juce::Rectangle<float> (1.0f, 1.0f, 34.0f, 34.0f).reduced (2.7f), ink, ground, lit);
        });
    // The image is cleared on creation, so the corners outside the rounded face stay transparent.
    juce::Image image (juce::Image::ARGB, size.getWidth(), size.getHeight(), true);
    juce::Graphics g (image);
    // One pixel is left free on each side, since the rim is stroked along the edge and half its
    // width falls outside the face.
    const juce::Rectangle<float> face (1.0f, 1.0f, static_cast<float> (size.getWidth()) - 2.0f, static_cast<float> (size.getHeight()) - 2.0f);
    const juce::Colour ground (lit ? kLitFace : kOffFace);
    g.setColour (ground);
    g.fillRoundedRectangle (face, 3.0f);
    g.setColour (juce::Colour (kRim));
    g.drawRoundedRectangle (face, 3.0f, 1.0f);
    // Square symbols keep their proportions on the wide keys, except the "GO" text.
    juce::Rectangle<float> area = face.reduced (face.getHeight() * 0.08f);
    // A 35 x 20 key has a face of 33 x 18 and an area of about 30.1 x 15.1. Undo gets the centred
    // 15.1 square, or its arc would be stretched; the text uses the full width.
    if (key != MainSectionPictures::go)
        area = area.withSizeKeepingCentre (area.getHeight(), area.getHeight());
    drawSymbol (g, key, area, juce::Colour (lit ? kDarkInk : kLightInk), ground, lit);
    return image;
}

juce::Image drawLink()
{
    juce::Image image (juce::Image::ARGB, 24, 24, true);
    juce::Graphics g (image);
    g.setColour (juce::Colour (kLitFace));
    // The loops span 3 to 13 and 11 to 21, so they overlap by two pixels like links of a chain and
    // leave a margin of 3 on both sides of the 24-pixel image.
    for (float x : { 3.0f, 11.0f })
        g.drawRoundedRectangle (x, 8.0f, 10.0f, 8.0f, 4.0f, 2.0f);
    return image;
}
} // namespace

namespace MainSectionPictures
{
// A value out of range is clamped, so count itself gives the last key's picture and not an empty
// face.
juce::Image picture (Key key, bool lit) { return drawKey (static_cast<Key> (juce::jlimit (0, count - 1, static_cast<int> (key))), lit); }
juce::Image linkSymbol() { return drawLink(); }
} // namespace MainSectionPictures
