/*
 * Draws the picture of a module tab from vector shapes whenever it is asked for, and stores none.
 * draw() finds the tab's row in kTabs and passes that row's symbol function to
 * AppPictures::drawKey inside a callback, which receives a Graphics and two colours. These travel
 * together in a Pen, and the symbols draw through its helpers at fixed coordinates. No state is
 * kept between calls; within a symbol the order of painting matters, because later shapes cover
 * earlier ones. The enum Tab is the index into the table, so the two must keep the same order.
 */
#include "app/tabpictures.h"

#include "app/apppictures.h"

#include <cmath>

namespace TabPictures
{
namespace
{
using juce::Colour;
using juce::Graphics;
using juce::Path;

constexpr float kPi = juce::MathConstants<float>::pi;

// Drawing in the key's inner square, in its ink or ground colour.
struct Pen
{
    // A reference, so a Pen may be used only while the Graphics it was made with exists. Each
    // helper sets its colour itself or through another helper, so none depends on what was drawn
    // before it.
    Graphics& g;
    Colour ink;
    Colour ground;

    void line (float x1, float y1, float x2, float y2, float width = 1.8f) const
    {
        Path p;
        p.startNewSubPath (x1, y1);
        p.lineTo (x2, y2);
        stroke (p, width);
    }
    void stroke (const Path& p, float width = 1.8f) const
    {
        g.setColour (ink);
        // The rounded ends reach half the width past the end points: a 1.2 wide line from 8 to 28
        // covers 7.4 to 28.6.
        g.strokePath (p, juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
    void fill (const Path& p) const
    {
        g.setColour (ink);
        g.fillPath (p);
    }
    void box (float x, float y, float w, float h, float width = 1.6f) const
    {
        g.setColour (ink);
        // The outline grows inwards from the rectangle, so x, y, w and h are its outer edge
        // whatever the width.
        g.drawRect (juce::Rectangle<float> (x, y, w, h), width);
    }
    void block (float x, float y, float w, float h) const
    {
        g.setColour (ink);
        g.fillRect (juce::Rectangle<float> (x, y, w, h));
    }
    // Makes a hole by painting the ground colour over what is there, so it has to come after the
    // ink it opens.
    void cut (float x, float y, float w, float h) const
    {
        g.setColour (ground);
        g.fillRect (juce::Rectangle<float> (x, y, w, h));
    }
    void ring (float cx, float cy, float r, float width = 1.6f) const
    {
        g.setColour (ink);
        // The stroke lies half inside and half outside the radius: r 10.5 with width 1.6 reaches
        // 11.3 from the centre.
        g.drawEllipse (cx - r, cy - r, 2.0f * r, 2.0f * r, width);
    }
    void dot (float cx, float cy, float r) const
    {
        g.setColour (ink);
        g.fillEllipse (cx - r, cy - r, 2.0f * r, 2.0f * r);
    }
    // An arc around (cx, cy) from angle a to b (radians, clockwise from twelve o'clock).
    void arc (float cx, float cy, float r, float a, float b, float width = 1.8f) const
    {
        Path p;
        p.addCentredArc (cx, cy, r, r, 0.0f, a, b, true);
        stroke (p, width);
    }
    void arrow (float x1, float y, float x2) const
    {
        // The shaft stops 3 short of the tip so that its rounded end stays hidden in the head.
        // From 6 to 23 it ends at 20, and the head covers 17 to 23.
        line (x1, y, x2 - 3.0f, y);
        const float d = x2 > x1 ? 1.0f : -1.0f;
        Path head;
        head.addTriangle (x2, y, x2 - 6.0f * d, y - 4.0f, x2 - 6.0f * d, y + 4.0f);
        fill (head);
    }
    void letter (const char* text, float x, float y, float size = 11.0f) const
    {
        g.setColour (ink);
        g.setFont (juce::Font ("Arial", size, juce::Font::bold));
        // The cell is a fixed 10 by 11 with the text centred in it, which suits a single
        // character; x and y are the cell's top left corner, not a baseline.
        g.drawText (text, juce::Rectangle<float> (x, y, 10.0f, 11.0f), juce::Justification::centred, false);
    }
};

//==============================================================================
// The symbols, each in the square (6, 6) to (30, 30).

void sockets (const Pen& p)
{
    // Two network sockets joined by a cable.
    for (float x : { 6.0f, 20.0f })
    {
        p.box (x, 19.0f, 10.0f, 9.0f);
        p.block (x + 3.0f, 17.0f, 4.0f, 2.5f);
    }
    Path cable;
    // The cable ends at the middle of each plug, 6 + 5 = 11 and 20 + 5 = 25, on the plugs' top
    // edge at 17. The control points at 6 only pull the curve: its highest point is at 8.75.
    cable.startNewSubPath (11.0f, 17.0f);
    cable.cubicTo (11.0f, 6.0f, 25.0f, 6.0f, 25.0f, 17.0f);
    p.stroke (cable, 2.0f);
}

void faders (const Pen& p)
{
    const float caps[] = { 20.0f, 11.0f, 16.0f };
    for (int i = 0; i < 3; ++i)
    {
        const float x = 11.0f + 7.0f * static_cast<float> (i);
        p.line (x, 8.0f, x, 28.0f, 1.2f);
        // The values in caps are top edges; taking 3.5 off x centres the 7 wide cap on its track.
        p.block (x - 3.5f, caps[i], 7.0f, 4.0f);
    }
}

void screen (const Pen& p)
{
    p.box (7.0f, 8.0f, 22.0f, 15.0f);
    p.block (7.0f, 8.0f, 22.0f, 4.0f);
    p.box (10.0f, 15.0f, 7.0f, 5.0f, 1.2f);
    p.line (18.0f, 23.0f, 18.0f, 27.0f);
    p.line (12.0f, 28.0f, 24.0f, 28.0f);
}

void dinSocket (const Pen& p, float cx, float cy, float r)
{
    p.ring (cx, cy, r);
    for (int i = 0; i < 5; ++i)
    {
        const float a = kPi * (1.0f + static_cast<float> (i) / 4.0f); // the upper half, left to right
        // y grows downwards, so the negative sines from pi to 2 pi put the dots above the centre,
        // and the 1.0 lowers the whole row a little. With r 10.5 at (18, 18) the first dot is at
        // (11.7, 19), the third at (18, 12.7) and the last at (24.3, 19).
        p.dot (cx + 0.6f * r * std::cos (a), cy + 0.6f * r * std::sin (a) + 1.0f, 1.4f);
    }
    p.block (cx - 2.0f, cy + r - 3.0f, 4.0f, 3.0f);
}

void midiSocket (const Pen& p) { dinSocket (p, 18.0f, 18.0f, 10.5f); }

void knob (const Pen& p, float cx, float cy, float r)
{
    p.ring (cx, cy, r);
    // Angles here run clockwise from twelve o'clock, which is why x takes the sine and y the
    // negative cosine. -0.75 pi is the lower left, the same angle as the first tick, so the knob
    // points to the start of its scale.
    const float a = -0.75f * kPi;
    p.line (cx, cy, cx + (r - 1.5f) * std::sin (a), cy - (r - 1.5f) * std::cos (a), 2.0f);
    for (int i = 0; i <= 6; ++i)
    {
        // Seven ticks over 270 degrees, 45 degrees apart: i 0 is at -135 degrees, i 3 straight up
        // and i 6 at +135. They lie from 2.5 to 4.5 outside the radius, clear of the ring.
        const float t = -0.75f * kPi + 1.5f * kPi * static_cast<float> (i) / 6.0f;
        p.line (cx + (r + 2.5f) * std::sin (t), cy - (r + 2.5f) * std::cos (t), cx + (r + 4.5f) * std::sin (t),
                cy - (r + 4.5f) * std::cos (t), 1.2f);
    }
}

void preampKnob (const Pen& p) { knob (p, 18.0f, 19.0f, 7.0f); }

void cardShape (const Pen& p, float x, float y, float w, float h)
{
    p.box (x, y, w, h);
    p.block (x + w * 0.25f, y + h * 0.2f, w * 0.5f, h * 0.35f);
    // One contact, 2 wide, for each full 4 of width; the cast drops the rest. A width of 20 gives
    // five, the last ending on the right edge, and a width of 14 gives three.
    const int contacts = static_cast<int> (w / 4.0f);
    for (int i = 0; i < contacts; ++i)
        p.block (x + 2.0f + 4.0f * static_cast<float> (i), y + h - 4.0f, 2.0f, 4.0f);
}

void expansionCard (const Pen& p) { cardShape (p, 8.0f, 8.0f, 20.0f, 20.0f); }

void input (const Pen& p)
{
    p.box (18.0f, 9.0f, 11.0f, 18.0f);
    p.arrow (6.0f, 18.0f, 23.0f);
}

void output (const Pen& p)
{
    p.box (7.0f, 9.0f, 11.0f, 18.0f);
    p.arrow (13.0f, 18.0f, 30.0f);
}

void clock (const Pen& p)
{
    p.ring (18.0f, 18.0f, 10.5f);
    p.line (18.0f, 18.0f, 18.0f, 11.0f);
    p.line (18.0f, 18.0f, 23.5f, 18.0f);
    p.dot (18.0f, 18.0f, 1.6f);
}

void jackPlug (const Pen& p)
{
    p.block (6.0f, 14.0f, 9.0f, 8.0f);
    p.box (15.0f, 16.0f, 10.0f, 4.0f, 1.4f);
    p.dot (27.5f, 18.0f, 2.5f);
    p.line (20.0f, 16.0f, 20.0f, 20.0f, 1.2f);
}

void network (const Pen& p)
{
    const float x[] = { 18.0f, 9.0f, 27.0f }, y[] = { 9.0f, 26.0f, 26.0f };
    // The remainder joins the last corner back to the first, closing the triangle.
    for (int i = 0; i < 3; ++i)
        p.line (x[i], y[i], x[(i + 1) % 3], y[(i + 1) % 3], 1.4f);
    // The nodes come after the lines so that they cover the line ends; the ground-coloured centre
    // then turns each into a ring.
    for (int i = 0; i < 3; ++i)
    {
        p.dot (x[i], y[i], 3.8f);
        p.g.setColour (p.ground);
        p.g.fillEllipse (x[i] - 1.5f, y[i] - 1.5f, 3.0f, 3.0f);
    }
}

void loudspeaker (const Pen& p)
{
    p.box (10.0f, 7.0f, 16.0f, 22.0f);
    p.ring (18.0f, 22.0f, 4.5f);
    p.dot (18.0f, 22.0f, 1.2f);
    p.ring (18.0f, 12.5f, 2.2f, 1.4f);
}

void cardOut (const Pen& p)
{
    cardShape (p, 6.0f, 9.0f, 14.0f, 18.0f);
    p.arrow (21.0f, 18.0f, 31.0f);
}

void aesPorts (const Pen& p)
{
    for (float x : { 6.0f, 19.0f })
    {
        p.box (x, 8.0f, 11.0f, 10.0f);
        p.block (x + 3.5f, 16.0f, 4.0f, 2.0f);
    }
    // The 10 wide cells start 0.5 inside the 11 wide ports, so each letter is centred below its
    // port (11.5 and 24.5).
    p.letter ("A", 6.5f, 19.5f);
    p.letter ("B", 19.5f, 19.5f);
}

void xlr (const Pen& p)
{
    p.ring (18.0f, 18.0f, 10.5f);
    p.ring (14.0f, 15.0f, 1.9f, 1.3f);
    p.ring (22.0f, 15.0f, 1.9f, 1.3f);
    p.ring (18.0f, 22.5f, 1.9f, 1.3f);
    p.block (16.5f, 6.5f, 3.0f, 3.5f);
}

void cueList (const Pen& p)
{
    for (int i = 0; i < 3; ++i)
        p.line (15.0f, 10.0f + 8.0f * static_cast<float> (i), 29.0f, 10.0f + 8.0f * static_cast<float> (i));
    Path play;
    // The triangle is centred on y 10, the first row, and takes the place of the dots that start
    // the rows at 18 and 26.
    play.addTriangle (7.0f, 6.5f, 7.0f, 13.5f, 12.5f, 10.0f);
    p.fill (play);
    p.dot (9.0f, 18.0f, 1.3f);
    p.dot (9.0f, 26.0f, 1.3f);
}

void clapperboard (const Pen& p)
{
    p.box (8.0f, 15.0f, 20.0f, 13.0f);
    Path board;
    board.startNewSubPath (8.0f, 13.0f);
    board.lineTo (27.0f, 8.0f);
    board.lineTo (28.0f, 11.5f);
    board.lineTo (9.0f, 16.5f);
    board.closeSubPath();
    p.fill (board);
    for (float x : { 13.0f, 18.5f, 24.0f })
        p.line (x, 13.0f, x - 1.5f, 10.5f, 1.0f);
}

void scissors (const Pen& p)
{
    p.ring (10.0f, 11.0f, 3.5f);
    p.ring (10.0f, 25.0f, 3.5f);
    p.line (13.0f, 13.0f, 29.0f, 24.0f);
    p.line (13.0f, 23.0f, 29.0f, 12.0f);
}

void padlock (const Pen& p)
{
    // From nine o'clock over the top to three o'clock: the ends are at 18 - 5.5 = 12.5 and 18 +
    // 5.5 = 23.5, where the two straight legs go on downwards. These run to 18, past the body's
    // top at 17.5, so no gap shows.
    p.arc (18.0f, 16.0f, 5.5f, -0.5f * kPi, 0.5f * kPi, 2.2f);
    p.line (12.5f, 16.0f, 12.5f, 18.0f, 2.2f);
    p.line (23.5f, 16.0f, 23.5f, 18.0f, 2.2f);
    p.block (10.5f, 17.5f, 15.0f, 11.0f);
    p.cut (17.0f, 21.0f, 2.0f, 4.5f);
}

// A symbol of the local show drawn smaller, beside a small console: the same page for the
// console's own show.
template <void (*Symbol) (const Pen&)>
void onConsole (const Pen& p)
{
    {
        // The state is restored at the end of this block, so only the symbol is made smaller; the
        // console below is drawn at full size.
        juce::Graphics::ScopedSaveState save (p.g);
        // Scales first, then moves: the square's corner (30, 30) lands at (20.6, 20.1), which
        // leaves the lower right to the console.
        p.g.addTransform (juce::AffineTransform::scale (0.72f).translated (-1.0f, -1.5f));
        Symbol (p);
    }
    p.block (19.0f, 21.0f, 12.0f, 9.0f);
    for (int i = 0; i < 3; ++i)
    {
        const float x = 21.5f + 3.5f * static_cast<float> (i);
        p.cut (x, 23.0f, 1.0f, 5.0f);
        // The gap for each cap is 3 wide and centred on its 1 wide slot. The remainder by 2
        // staggers them: tops at 24, 26 and 24.
        p.cut (x - 1.0f, 24.0f + static_cast<float> (i % 2) * 2.0f, 3.0f, 1.5f);
    }
}

void note (const Pen& p)
{
    Path head;
    head.addEllipse (9.0f, 21.0f, 8.0f, 6.0f);
    // Turns the head about its own centre, (9 + 4, 21 + 3). A negative angle is anticlockwise on
    // the screen, so the end at the stem rises.
    head.applyTransform (juce::AffineTransform::rotation (-0.35f, 13.0f, 24.0f));
    p.fill (head);
    p.line (16.5f, 23.0f, 16.5f, 8.0f);
    Path flag;
    flag.startNewSubPath (16.5f, 8.0f);
    flag.cubicTo (19.0f, 12.0f, 26.0f, 12.0f, 24.0f, 19.0f);
    p.stroke (flag);
}

void channelStrip (const Pen& p)
{
    p.box (12.0f, 6.0f, 12.0f, 24.0f, 1.4f);
    p.ring (18.0f, 11.0f, 2.5f, 1.4f);
    p.line (18.0f, 16.0f, 18.0f, 27.0f, 1.0f);
    p.block (14.5f, 20.0f, 7.0f, 3.5f);
}

void reflections (const Pen& p, float x, float y, float scale)
{
    p.dot (x, y, 2.2f * scale);
    // The arcs are centred on three o'clock (0.5 pi), so they open to the right. The scale changes
    // the radii and the dot but not the stroke: at 0.55 the radii are 3.3, 6.05 and 8.8, still 1.6
    // thick.
    for (float r : { 6.0f, 11.0f, 16.0f })
        p.arc (x, y, r * scale, 0.22f * kPi, 0.78f * kPi, 1.6f);
}

void effects (const Pen& p) { reflections (p, 8.0f, 18.0f, 1.0f); }

void patch (const Pen& p)
{
    p.line (9.0f, 10.0f, 27.0f, 26.0f);
    p.line (9.0f, 26.0f, 27.0f, 10.0f);
    p.line (9.0f, 18.0f, 27.0f, 18.0f);
    for (float y : { 10.0f, 18.0f, 26.0f })
    {
        p.dot (8.0f, y, 2.3f);
        p.dot (28.0f, y, 2.3f);
    }
}

void headphones (const Pen& p)
{
    p.arc (18.0f, 19.0f, 9.5f, -0.5f * kPi, 0.5f * kPi, 2.2f);
    p.block (6.5f, 18.0f, 5.0f, 10.0f);
    p.block (24.5f, 18.0f, 5.0f, 10.0f);
}

void microphone (const Pen& p, const char* bus)
{
    const float x = 15.0f;
    Path capsule;
    // The corner radius is half the width, which makes both ends of the capsule round.
    capsule.addRoundedRectangle (x - 4.0f, 6.0f, 8.0f, 13.0f, 4.0f);
    p.fill (capsule);
    // From three o'clock through six to nine, a cradle under the capsule. Its lowest point is 15 +
    // 7 = 22, where the stand begins.
    p.arc (x, 15.0f, 7.0f, 0.5f * kPi, 1.5f * kPi, 1.6f);
    p.line (x, 22.0f, x, 27.0f);
    p.line (x - 5.0f, 28.0f, x + 5.0f, 28.0f);
    p.letter (bus, 22.0f, 5.0f);
}

void talkA (const Pen& p) { microphone (p, "A"); }
void talkB (const Pen& p) { microphone (p, "B"); }

void sine (const Pen& p)
{
    Path wave;
    // 48 steps of 0.5 fill the width from 6 to 30, and 32 steps make one period, so one and a half
    // periods show. The sine is subtracted to start upwards: i 8 is the crest at y 10, i 24 the
    // trough at y 26, and i 48 is back on the axis.
    for (int i = 0; i <= 48; ++i)
    {
        const float x = 6.0f + 0.5f * static_cast<float> (i);
        const float y = 18.0f - 8.0f * std::sin (2.0f * kPi * static_cast<float> (i) / 32.0f);
        if (i == 0)
            wave.startNewSubPath (x, y);
        else
            wave.lineTo (x, y);
    }
    p.stroke (wave);
    p.line (6.0f, 18.0f, 30.0f, 18.0f, 0.8f);
}

void encoder (const Pen& p, const char* set)
{
    knob (p, 14.0f, 20.0f, 6.0f);
    p.letter (set, 21.5f, 5.0f);
}

void assignA (const Pen& p) { encoder (p, "A"); }
void assignB (const Pen& p) { encoder (p, "B"); }
void assignC (const Pen& p) { encoder (p, "C"); }

void usb (const Pen& p)
{
    p.line (18.0f, 27.0f, 18.0f, 10.0f);
    Path head;
    head.addTriangle (18.0f, 6.0f, 14.5f, 11.0f, 21.5f, 11.0f);
    p.fill (head);
    p.line (18.0f, 22.0f, 11.0f, 17.5f);
    p.line (11.0f, 17.5f, 11.0f, 14.5f);
    p.dot (11.0f, 13.5f, 2.2f);
    p.line (18.0f, 19.0f, 25.0f, 15.0f);
    p.block (23.0f, 11.0f, 4.0f, 4.0f);
    p.dot (18.0f, 27.5f, 2.6f);
}

void sdCard (const Pen& p)
{
    Path card;
    card.startNewSubPath (9.0f, 6.0f);
    card.lineTo (23.0f, 6.0f);
    card.lineTo (27.0f, 10.0f);
    card.lineTo (27.0f, 30.0f);
    card.lineTo (9.0f, 30.0f);
    card.closeSubPath();
    p.stroke (card, 1.6f);
    for (int i = 0; i < 4; ++i)
        p.block (12.0f + 3.0f * static_cast<float> (i), 8.0f, 1.5f, 5.0f);
    p.dot (18.0f, 22.0f, 3.5f);
}

// Bars stand on y 29 and grow upwards, so a height of 22 starts at y 7. The array must hold at
// least count heights, as the pointer carries no length. This count is the parameter, which hides
// the enumerator of the same name.
void bars (const Pen& p, int count, float x, float step, float width, const float* heights)
{
    for (int i = 0; i < count; ++i)
        p.block (x + step * static_cast<float> (i), 29.0f - heights[i], width, heights[i]);
}

void channelMeterBars (const Pen& p)
{
    const float h[] = { 14.0f, 19.0f, 11.0f, 22.0f, 16.0f, 9.0f, 18.0f, 13.0f };
    bars (p, 8, 6.0f, 3.0f, 2.0f, h);
}

void busMeterBars (const Pen& p)
{
    const float h[] = { 17.0f, 21.0f, 12.0f, 19.0f };
    bars (p, 4, 7.0f, 6.0f, 4.0f, h);
}

void auxFxMeterBars (const Pen& p)
{
    const float h[] = { 12.0f, 20.0f, 16.0f };
    bars (p, 3, 6.0f, 4.5f, 3.0f, h);
    // The last bar ends at 6 + 2 * 4.5 + 3 = 18, so the small reflections have the right side to
    // themselves.
    reflections (p, 22.0f, 12.0f, 0.55f);
}

void inOutMeterBars (const Pen& p)
{
    const float left[] = { 15.0f }, right[] = { 20.0f };
    // With a single bar the step is multiplied by 0 only, so its value has no effect.
    bars (p, 1, 7.0f, 0.0f, 5.0f, left);
    bars (p, 1, 24.0f, 0.0f, 5.0f, right);
    p.arrow (13.5f, 20.0f, 22.5f);
}

struct Entry
{
    const char* name;
    // A plain function pointer; onConsole takes its symbol as a template argument so that each use
    // of it is a function that fits here.
    void (*symbol) (const Pen&);
};

// Indexed by Tab, so a new enumerator needs its row at the same position: cues is 15, after six
// Setup and nine Routing tabs. Too many rows do not compile, but a missing one leaves null
// pointers at the end, which valid() does not detect.
const Entry kTabs[count] = {
    { "connection", sockets },
    { "mixer-setup", faders },
    { "gui-prefs", screen },
    { "midi-control", midiSocket },
    { "preamps", preampKnob },
    { "card", expansionCard },
    { "inputs", input },
    { "outputs", output },
    { "output-delay", clock },
    { "aux-output", jackPlug },
    { "tressbus", network },
    { "vq-setup", loudspeaker },
    { "card-output", cardOut },
    { "aes50", aesPorts },
    { "xlr-output", xlr },
    { "cues", cueList },
    { "scenes", clapperboard },
    { "snippets", scissors },
    { "mixer-safes", padlock },
    { "console-cues", onConsole<cueList> },
    { "console-scenes", onConsole<clapperboard> },
    { "console-snippets", onConsole<scissors> },
    { "cue-midi", note },
    { "channel-presets", channelStrip },
    { "effects-presets", effects },
    { "routing-presets", patch },
    { "monitor", headphones },
    { "talkback-a", talkA },
    { "talkback-b", talkB },
    { "oscillator", sine },
    { "set-a", assignA },
    { "set-b", assignB },
    { "set-c", assignC },
    { "usb-recorder", usb },
    { "sd-recorder", sdCard },
    { "channel-meters", channelMeterBars },
    { "mix-bus-meters", busMeterBars },
    { "aux-fx-meters", auxFxMeterBars },
    { "in-out-meters", inOutMeterBars },
};

// A Tab can be cast from any int, and count is itself a Tab, so both ends are checked before the
// table is read.
bool valid (Tab tab) { return tab >= 0 && tab < count; }
} // namespace

juce::Image draw (Tab tab, bool lit)
{
    if (! valid (tab))
        return {};
    const auto symbol = kTabs[tab].symbol;
    // The symbol never learns whether the key is lit; that reaches it only through the colours
    // drawKey passes.
    return AppPictures::drawKey (lit, [symbol] (Graphics& g, Colour ink, Colour ground) { symbol (Pen { g, ink, ground }); });
}

const char* name (Tab tab) { return valid (tab) ? kTabs[tab].name : ""; }
} // namespace TabPictures
