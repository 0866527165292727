/*
 * Builds small line pictures from a few shared strokes. drawFileKey picks the picture and composes
 * it from stroke, line, arrow and tray at fixed coordinates, with drop stretching some of them.
 * Nothing here sets a colour or keeps state, so the caller chooses the colour first.
 */
#include "show/keysymbols.h"

#include <cmath>

namespace KeySymbols
{
using juce::Graphics;
using juce::Path;
using juce::PathStrokeType;

void stroke (Graphics& g, const Path& p, float width)
{
    g.strokePath (p, PathStrokeType (width, PathStrokeType::curved, PathStrokeType::rounded));
}

Path line (float x1, float y1, float x2, float y2)
{
    Path p;
    p.startNewSubPath (x1, y1);
    p.lineTo (x2, y2);
    return p;
}

void arrow (Graphics& g, float x1, float y1, float x2, float y2)
{
    stroke (g, line (x1, y1, x2, y2));
    // The head's two sides run back from the tip, 0.6 radians either side of the shaft and 6 units
    // long. For an arrow down to (18, 21) they end near (14.6, 16) and (21.4, 16).
    const float angle = std::atan2 (y2 - y1, x2 - x1);
    for (float side : { -1.0f, 1.0f })
    {
        const float a = angle + juce::MathConstants<float>::pi + side * 0.6f;
        stroke (g, line (x2, y2, x2 + 6.0f * std::cos (a), y2 + 6.0f * std::sin (a)));
    }
}

namespace
{
// The open box that files go into and come out of.
void tray (Graphics& g, float drop)
{
    // The path is left open at the top, where the arrow passes through.
    Path p;
    p.startNewSubPath (8.0f, 20.0f + drop);
    p.lineTo (8.0f, 28.0f + drop);
    p.lineTo (28.0f, 28.0f + drop);
    p.lineTo (28.0f, 20.0f + drop);
    stroke (g, p);
}
} // namespace

void drawFileKey (Graphics& g, FileKey which, float drop)
{
    switch (which)
    {
        case FileKey::save:
        {
            // A floppy disk.
            Path body;
            body.startNewSubPath (9.0f, 8.0f);
            body.lineTo (24.0f, 8.0f);
            body.lineTo (28.0f, 12.0f);
            body.lineTo (28.0f, 28.0f);
            body.lineTo (9.0f, 28.0f);
            body.closeSubPath();
            stroke (g, body);
            g.fillRect (13.0f, 8.0f, 9.0f, 6.0f);
            g.drawRect (13.0f, 19.0f, 11.0f, 9.0f, 1.8f);
            break;
        }
        case FileKey::load:
            // Into the console: an arrow down onto a fader cap.
            arrow (g, 18.0f, 7.0f - drop, 18.0f, 21.0f);
            // The arrow's tip stays at 21 whatever drop is, just above this cap; only its tail
            // moves up.
            g.fillRoundedRectangle (10.0f, 24.0f, 16.0f, 5.0f, 1.5f);
            break;
        case FileKey::erase:
            stroke (g, line (10.0f, 10.0f, 26.0f, 26.0f), 3.0f);
            stroke (g, line (26.0f, 10.0f, 10.0f, 26.0f), 3.0f);
            break;
        case FileKey::import:
            tray (g, drop);
            arrow (g, 18.0f, 6.0f - drop, 18.0f, 22.0f + drop);
            break;
        case FileKey::exportFiles:
            tray (g, drop);
            // The same two points as for import, in reverse, so only the head changes ends.
            arrow (g, 18.0f, 22.0f + drop, 18.0f, 6.0f - drop);
            break;
        case FileKey::select:
            // A list with check marks: several rows chosen at once.
            for (float y : { 10.0f, 18.0f, 26.0f })
            {
                stroke (g, line (8.0f, y, 11.0f, y + 3.0f), 1.8f);
                stroke (g, line (11.0f, y + 3.0f, 15.0f, y - 3.0f), 1.8f);
                stroke (g, line (18.0f, y, 29.0f, y), 1.8f);
            }
            break;
    }
}
} // namespace KeySymbols
