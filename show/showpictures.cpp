/*
 * Draws the key faces and table marks into new transparent images with vector shapes, so no
 * picture files are needed. A key is made in two stages: the face in real pixels, then the symbol
 * under a scale that maps a 36 unit square onto the key. Symbols set no colour themselves but use
 * the one chosen just before, which is how one drawing serves the normal and the lit look. The two
 * marks skip the scaling and are drawn directly in 20 x 20 pixels.
 */
#include "show/showpictures.h"

#include "show/keysymbols.h"
#include "widgets/look/widgetfonts.h"

#include <cmath>

namespace ShowPictures
{
namespace
{
using juce::Graphics;
using juce::Path;
using KeySymbols::arrow;
using KeySymbols::line;
using KeySymbols::stroke;

constexpr float kUnit = 36.0f; // symbols are drawn in a 36 × 36 space and scaled to the key

// A sheet of paper with a folded corner.
void sheet (Graphics& g, float x, float y, float w, float h)
{
    // The top right corner is cut by 5 units: the sheet at (8, 7), 14 wide, runs from (17, 7) down
    // to (22, 12).
    Path p;
    p.startNewSubPath (x, y);
    p.lineTo (x + w - 5.0f, y);
    p.lineTo (x + w, y + 5.0f);
    p.lineTo (x + w, y + h);
    p.lineTo (x, y + h);
    p.closeSubPath();
    stroke (g, p, 1.8f);
}

void drawSymbol (Graphics& g, Key which)
{
    // There is no default case, so a new Key without a case here would give a face with no symbol.
    switch (which)
    {
        case Key::save: KeySymbols::drawFileKey (g, KeySymbols::FileKey::save, 0.0f); break;
        case Key::load: KeySymbols::drawFileKey (g, KeySymbols::FileKey::load, 0.0f); break;
        case Key::undo:
        {
            Path p;
            // Angles are radians clockwise from twelve o'clock, so the arc runs from the lower
            // left over the top to the lower right.
            p.addCentredArc (19.0f, 19.0f, 8.5f, 8.5f, 0.0f, -2.2f, 2.6f, true);
            stroke (g, p);
            // The arc's start point, worked out with the same centre, radius and angle so that the
            // arrow head sits on it: about (12.1, 24.0). Change the arc and these two lines
            // together.
            const float x = 19.0f + 8.5f * std::sin (-2.2f);
            const float y = 19.0f - 8.5f * std::cos (-2.2f);
            stroke (g, line (x, y, x - 0.5f, y - 7.0f));
            stroke (g, line (x, y, x + 6.5f, y + 1.0f));
            break;
        }
        case Key::copy:
            sheet (g, 8.0f, 7.0f, 14.0f, 17.0f);
            // The second sheet lies 6 to the right and 5 down, so both outlines stay readable.
            sheet (g, 14.0f, 12.0f, 14.0f, 17.0f);
            break;
        case Key::paste:
            g.drawRoundedRectangle (9.0f, 9.0f, 18.0f, 20.0f, 2.0f, 1.8f);
            // The clip spans 13.5 to 22.5, centred on the board's middle at 18.
            g.fillRoundedRectangle (13.5f, 6.0f, 9.0f, 5.0f, 1.5f);
            for (float y : { 16.0f, 20.0f, 24.0f })
                stroke (g, line (13.0f, y, 23.0f, y), 1.6f);
            break;
        case Key::erase: KeySymbols::drawFileKey (g, KeySymbols::FileKey::erase, 0.0f); break;
        case Key::import: KeySymbols::drawFileKey (g, KeySymbols::FileKey::import, 0.0f); break;
        case Key::exportFiles: KeySymbols::drawFileKey (g, KeySymbols::FileKey::exportFiles, 0.0f); break;
        case Key::select: KeySymbols::drawFileKey (g, KeySymbols::FileKey::select, 0.0f); break;
        case Key::insert:
            for (float y : { 9.0f, 27.0f })
                stroke (g, line (14.0f, y, 29.0f, y), 1.8f);
            arrow (g, 6.0f, 18.0f, 16.0f, 18.0f);
            stroke (g, line (20.0f, 18.0f, 29.0f, 18.0f), 2.6f);
            break;
        case Key::add:
            stroke (g, line (18.0f, 8.0f, 18.0f, 28.0f), 3.0f);
            stroke (g, line (8.0f, 18.0f, 28.0f, 18.0f), 3.0f);
            break;
        case Key::cueIndex:
            g.setFont (arialFont (16.0f, true));
            g.drawText ("#", juce::Rectangle<float> (0.0f, 0.0f, kUnit, kUnit), juce::Justification::centred);
            break;
        case Key::cueName:
            g.setFont (arialFont (15.0f, true));
            g.drawText ("Ab", juce::Rectangle<float> (0.0f, 0.0f, kUnit, kUnit), juce::Justification::centred);
            break;
        case Key::cueSkip:
            arrow (g, 8.0f, 24.0f, 28.0f, 24.0f);
            {
                // The braces around this path are needed, as the case labels below may not jump
                // over its initialisation. The hop peaks near (18, 9.25), well clear of the arrow
                // at 24.
                Path hop;
                hop.startNewSubPath (9.0f, 20.0f);
                hop.cubicTo (12.0f, 6.0f, 24.0f, 6.0f, 27.0f, 18.0f);
                stroke (g, hop, 1.8f);
            }
            break;
        case Key::cueScene:
            g.drawRoundedRectangle (8.0f, 9.0f, 20.0f, 18.0f, 2.0f, 1.8f);
            // Each x is a bar's middle, so the bar starts 1 to its left.
            for (float x : { 13.0f, 18.0f, 23.0f })
                g.fillRect (x - 1.0f, 13.0f, 2.0f, 10.0f);
            break;
        case Key::cueSnippet:
            g.drawRoundedRectangle (8.0f, 9.0f, 20.0f, 18.0f, 2.0f, 1.8f);
            g.fillRect (17.0f, 13.0f, 2.0f, 10.0f);
            break;
    }
}
} // namespace

// Returns a new image on each call, so callers should keep it rather than ask again in every
// paint.
juce::Image key (Key which, bool lit, int size)
{
    juce::Image image (juce::Image::ARGB, size, size, true);
    Graphics g (image);
    const float s = static_cast<float> (size);
    const juce::Rectangle<float> face (1.0f, 1.0f, s - 2.0f, s - 2.0f);
    g.setColour (juce::Colour (lit ? 0xff63a9ff : 0xff3e3e3e));
    g.fillRoundedRectangle (face, s / 7.0f);
    g.setColour (juce::Colour (0xff8a8a8a));
    g.drawRoundedRectangle (face, s / 7.0f, 1.5f);
    // Set only after the face, whose inset and 1.5 outline therefore stay the same in pixels at
    // any size. At size 26 the factor is about 0.72, and the symbol's line widths shrink with it.
    g.addTransform (juce::AffineTransform::scale (s / kUnit));
    g.setColour (juce::Colour (lit ? 0xff111111 : 0xffededed));
    drawSymbol (g, which);
    return image;
}

namespace
{
// A 20 x 20 mark drawn in one colour.
template <typename Draw>
juce::Image mark (juce::uint32 colour, Draw&& draw)
{
    // Cleared to transparent, so the row's colour shows around the mark.
    juce::Image image (juce::Image::ARGB, 20, 20, true);
    Graphics g (image);
    g.setColour (juce::Colour (colour));
    draw (g);
    return image;
}
} // namespace

juce::Image sceneZeroMark()
{
    // A padlock: scene 0 is recalled whole, its safes are not applied to it.
    return mark (0xff8a8a8a, [] (Graphics& g) {
        Path shackle;
        // The upper half of a circle, ending at x = 5.5 and 14.5 on y = 9. The two short lines
        // carry it down to the body at y = 10.
        shackle.addCentredArc (10.0f, 9.0f, 4.5f, 4.5f, 0.0f, -juce::MathConstants<float>::halfPi, juce::MathConstants<float>::halfPi, true);
        stroke (g, shackle, 1.8f);
        stroke (g, line (5.5f, 9.0f, 5.5f, 10.0f), 1.8f);
        stroke (g, line (14.5f, 9.0f, 14.5f, 10.0f), 1.8f);
        g.fillRoundedRectangle (3.5f, 10.0f, 13.0f, 8.0f, 1.5f);
    });
}

juce::Image tickMark()
{
    return mark (0xff63a9ff, [] (Graphics& g) {
        Path tick;
        tick.startNewSubPath (4.0f, 10.5f);
        tick.lineTo (8.5f, 15.0f);
        tick.lineTo (16.0f, 5.0f);
        stroke (g, tick, 2.6f);
    });
}
} // namespace ShowPictures
