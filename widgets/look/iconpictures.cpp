/*
 * Draws the scribble pictograms by code and hands them out by index, together with the table of
 * their names. A request to getScribbleIcon is range-checked and passed to the picture cache with
 * a key made from the index; the callback given along with it runs draw, which prepares a
 * transparent image, wraps its graphics context in a Pen and lets drawPicture choose the drawing.
 * The pictures use fixed pixel coordinates, mostly laid out around the point (91, 36), and share a
 * few helpers for drums, keyboards, people, microphones and loudspeakers. The one state the
 * drawing steps share is the current colour of the context: white on entry, switched to black for
 * details on white areas, and set back to white before more shapes follow.
 */
#include "widgets/look/iconpictures.h"

#include "widgets/look/cachedpicture.h"
#include "widgets/look/widgetfonts.h"

#include <cmath>

// The position in this table is the picture index, so the names must stay in the order of the
// cases in drawPicture: "Kick" at 1 belongs to case 1, "Play" at 73 to case 73. Inserting a name
// means renumbering the cases behind it. The array has a fixed size, so one name too many does not
// compile, while one too few compiles and leaves a null pointer at the end.
const char* const kScribbleIcons[ScribbleIcons::kLastPicture + 1] = {
    "Blank",
    // Percussion 1-13
    "Kick", "Snare", "Tom", "Floor Tom", "Hi-Hat", "Cymbal", "Drum Kit", "Congas", "Bongos", "Cowbell", "Tambourine",
    "Maracas", "Mallets",
    // Basses, guitars and amplifiers 14-20
    "Electric Bass", "Electric Guitar", "Acoustic Guitar", "Double Bass", "Guitar Combo", "Amp Stack", "Bass Amp",
    // Keyboards 21-24
    "Keyboard", "Grand Piano", "Synth", "Organ",
    // Brass, wind and strings 25-30
    "Trumpet", "Trombone", "Saxophone", "Violin", "Flute", "Accordion",
    // Voices 31-36
    "Vocal", "Male Voice", "Female Voice", "Choir", "Speech", "Audience",
    // Microphones 37-45
    "Dynamic Mic", "Large Condenser", "Small Condenser", "Wireless Mic", "Headset Mic", "Lavalier", "Mic Stand",
    "Talkback", "Ambience",
    // Connectors and inputs 46-51
    "XLR", "Jack", "RCA", "DI Box", "Input", "Output",
    // Players and computers 52-57
    "Cassette", "Tape Reels", "Disc", "Laptop", "Phone", "USB",
    // Listening and loudspeakers 58-64
    "Headphones", "Wedge", "Speaker", "Line Array", "Subwoofer", "In-Ear", "Speaker Stand",
    // Processing and transport 65-73
    "Effects", "Reverb", "Delay", "Bus", "Matrix", "Fader", "Main LR", "Record", "Play",
};

namespace ScribbleIcons
{
namespace
{
using juce::Colour;
using juce::Graphics;
using juce::Path;

// Strokes are centred on their coordinates, so a shape drawn at this default width reaches 2
// pixels beyond the numbers given. Shapes near the image border need that margin.
constexpr float kStroke = 4.0f;
constexpr float kPi = juce::MathConstants<float>::pi;
const Colour kInk (0xffffffff);    // the pictogram
// Opaque black, not a hole: a detail stays black whatever the icon is later painted on, while the
// untouched background stays transparent.
const Colour kDetail (0xff000000); // details drawn inside white areas

// The drawing primitives of the pictograms, all in white unless a detail is drawn.
struct Pen
{
    // Starts in white, so a picture can draw at once without choosing a colour. The pen keeps a
    // reference to the context, which must therefore outlive it.
    explicit Pen (Graphics& graphics) : g (graphics) { ink(); }

    void ink() { g.setColour (kInk); }
    // Stays in force until ink() is called. A shape drawn in between without that call comes out
    // black and is lost on a dark background.
    void detail() { g.setColour (kDetail); }
    // Replaces the alpha of the white ink, so 0.5 gives half-transparent white. It lasts like a
    // colour change, and the plain ink() brings back full opacity.
    void ink (float alpha) { g.setColour (kInk.withAlpha (alpha)); }

    // Goes through a stroked path to get round ends, which add half the width at both ends: a 3
    // wide line from x 18 to 40 covers 16.5 to 41.5. Adjoining lines therefore join without
    // notches.
    void line (float x1, float y1, float x2, float y2, float w = kStroke)
    {
        Path p;
        p.startNewSubPath (x1, y1);
        p.lineTo (x2, y2);
        stroke (p, w);
    }
    // The outline straddles the rectangle's edge. A box at y 3 with a width of 3 starts at 1.5 and
    // has its inner edge at 4.5.
    void box (float x, float y, float w, float h, float corner = 0.0f, float width = kStroke)
    {
        g.drawRoundedRectangle (x, y, w, h, corner, width);
    }
    void fillBox (float x, float y, float w, float h, float corner = 0.0f) { g.fillRoundedRectangle (x, y, w, h, corner); }
    // Takes the centre and the two radii, where the JUCE call wants the corner and the full size.
    // The stroke lies half inside and half outside the radius.
    void oval (float cx, float cy, float rx, float ry, float width = kStroke) { g.drawEllipse (cx - rx, cy - ry, 2 * rx, 2 * ry, width); }
    void ring (float cx, float cy, float r, float width = kStroke) { oval (cx, cy, r, r, width); }
    // The fourth number is the vertical radius here, but the stroke width in ring: disc (91, 36,
    // 8, 5) is a flat ellipse, ring (91, 36, 8, 5) a thick circle.
    void disc (float cx, float cy, float rx, float ry) { g.fillEllipse (cx - rx, cy - ry, 2 * rx, 2 * ry); }
    void disc (float cx, float cy, float r) { disc (cx, cy, r, r); }
    void stroke (const Path& p, float w = kStroke)
    {
        // Curved joints and rounded ends soften the corners of open zigzags and bent tubes, and
        // let a stroke run into a neighbouring shape without a visible edge.
        g.strokePath (p, juce::PathStrokeType (w, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
    void fill (const Path& p) { g.fillPath (p); }
    // An arc of a circle; angles run clockwise from twelve o'clock.
    void arc (float cx, float cy, float r, float from, float to, float w = kStroke)
    {
        Path p;
        // The last argument starts a new sub-path at the arc's first point; without it the path
        // would be joined to that point by a line. From -kPi / 2 to kPi / 2 the arc covers the
        // upper half of the circle, from kPi / 4 to 3 * kPi / 4 the quarter facing right.
        p.addCentredArc (cx, cy, r, r, 0.0f, from, to, true);
        stroke (p, w);
    }
    void triangle (float x1, float y1, float x2, float y2, float x3, float y3)
    {
        Path p;
        p.addTriangle (x1, y1, x2, y2, x3, y3);
        fill (p);
    }
    void text (const juce::String& t, float x, float y, float w, float h, float height)
    {
        g.setFont (arialFont (height, true));
        // The text is centred in the rectangle and not shortened with an ellipsis, so the caller
        // has to pick a height at which it fits.
        g.drawText (t, juce::Rectangle<float> (x, y, w, h), juce::Justification::centred, false);
    }

    Graphics& g;
};

// A drum seen from the side: the top head as an ellipse, the shell and the lower rim.
void drum (Pen& p, float cx, float top, float rx, float ry, float bottom)
{
    // The rim's centre line reaches ry below bottom, which callers must allow for: with bottom 46
    // and ry 8 the lowest point is at 54, plus half the stroke.
    p.oval (cx, top, rx, ry);
    p.line (cx - rx, top, cx - rx, bottom);
    p.line (cx + rx, top, cx + rx, bottom);
    Path lower;
    // Clockwise from three o'clock through six to nine, so just the front half of the lower edge
    // is drawn and the rear half stays hidden as on a solid shell.
    lower.addCentredArc (cx, bottom, rx, ry, 0.0f, kPi / 2, 3 * kPi / 2, true);
    p.stroke (lower);
}

// The feet stand on the fixed line y 68, so y has to lie above it. Spread is the distance of the
// outer feet from the middle leg, not the full width.
void tripod (Pen& p, float x, float y, float spread)
{
    p.line (x, y, x - spread, 68.0f, 3.0f);
    p.line (x, y, x + spread, 68.0f, 3.0f);
    p.line (x, y, x, 68.0f, 3.0f);
}

// A piano keyboard in a frame: keys white keys wide, the black keys by the octave pattern.
void keys (Pen& p, float x, float y, float w, float h, int count)
{
    // A keyboard 154 wide with 14 keys gives keys of 11 pixels. The count must be at least 1,
    // since it divides the width.
    const float kw = w / static_cast<float> (count);
    p.box (x, y, w, h, 1.0f, 3.0f);
    for (int k = 1; k < count; ++k)
        p.line (x + kw * static_cast<float> (k), y, x + kw * static_cast<float> (k), y + h, 1.5f);
    // Black keys sit on the boundary to the right of white key k, so the last white key has none
    // and the loop stops one early.
    for (int k = 0; k < count - 1; ++k)
    {
        // Counting from C, boundary 2 is E to F and boundary 6 is B to C, where a piano has no
        // black key. With 14 white keys the 13 boundaries lose 2, 6 and 9, leaving 10 black keys.
        const int inOctave = k % 7;
        if (inOctave == 2 || inOctave == 6)
            continue;
        // Centred on the boundary: 0.32 of a key to the left, 0.64 wide. For an 11 pixel key that
        // is 7.04 wide, and the first one in a keyboard at x 14 starts at 21.48. They are filled
        // in the current white ink; the white keys are the empty spaces between the lines.
        p.fillBox (x + kw * static_cast<float> (k + 1) - kw * 0.32f, y, kw * 0.64f, h * 0.6f);
    }
}

// A head and shoulders, the shoulders ending at the bottom line.
void bust (Pen& p, float cx, float headY, float headR, float shoulderW, float bottom)
{
    p.disc (cx, headY, headR);
    Path s;
    // This is the height of the curve's control points, not of the shoulders. The curve climbs
    // three quarters of the way to it: with the head at 22, radius 12 and bottom 68, top is 37 and
    // the shoulders peak at 44.75, clear of the head that ends at 34.
    const float top = headY + headR + 3.0f;
    s.startNewSubPath (cx - shoulderW / 2, bottom);
    s.cubicTo (cx - shoulderW / 2, top, cx + shoulderW / 2, top, cx + shoulderW / 2, bottom);
    s.closeSubPath();
    p.fill (s);
}

// Sound waves to the right of a point.
void waves (Pen& p, float cx, float cy, int count, float first, float step, float width = 3.0f)
{
    // The arcs share one centre and grow by step: a count of 3 with first 6 and step 7 gives radii
    // 6, 13 and 20. The centre itself stays unmarked, so callers place it at the mouth or antenna
    // the sound comes from.
    for (int i = 0; i < count; ++i)
        p.arc (cx, cy, first + step * static_cast<float> (i), kPi / 4, 3 * kPi / 4, width);
}

// A handheld microphone lying to the right: ball grille at x, tapered handle to handleEnd.
void handheld (Pen& p, float x, float cy, float ball, float handleEnd)
{
    Path handle;
    // The handle starts inside the ball, 0.6 of the radius right of its centre, so that the round
    // head covers the joint. With a ball radius of 17 the handle narrows from 18.7 pixels to 10.2
    // at its end.
    handle.startNewSubPath (x + ball * 0.6f, cy - ball * 0.55f);
    handle.lineTo (handleEnd, cy - ball * 0.3f);
    handle.lineTo (handleEnd, cy + ball * 0.3f);
    handle.lineTo (x + ball * 0.6f, cy + ball * 0.55f);
    handle.closeSubPath();
    p.fill (handle);
    p.disc (x, cy, ball);
    // The grille is drawn over the white ball, so it has to follow the fill. The diagonals end at
    // 0.7 of the radius in both directions, which is just about on the circle.
    p.detail();
    p.line (x - ball * 0.7f, cy - ball * 0.7f, x + ball * 0.7f, cy + ball * 0.7f, 1.5f);
    p.line (x - ball * 0.7f, cy + ball * 0.7f, x + ball * 0.7f, cy - ball * 0.7f, 1.5f);
    p.line (x - ball, cy, x + ball, cy, 1.5f);
    // Callers go on drawing after this helper, such as the antenna of the wireless microphone, and
    // rely on the ink being white again.
    p.ink();
}

// A guitar-like body: two bouts and a neck with a head and pegs on both sides.
void stringed (Pen& p, float lowerX, float lowerW, float upperW, float neckEnd, int pegsPerSide, bool soundHole)
{
    // The height follows the width up to a limit of 56, so that a wide body still fits the
    // picture; the limit takes hold above a width of about 62. For the acoustic guitar, 50 wide,
    // the height is 45 and the upper bout gets 32.4.
    const float lowerH = juce::jmin (lowerW * 0.9f, 56.0f);
    const float upperH = lowerH * 0.72f;
    p.disc (lowerX + lowerW / 2, 36.0f, lowerW / 2, lowerH / 2);
    // The upper bout begins at 78 percent of the lower one, so the two ellipses overlap and leave
    // a waist. With x 14 and width 50 it starts at 53.
    const float upperX = lowerX + lowerW * 0.78f;
    p.disc (upperX + upperW / 2, 36.0f, upperW / 2, upperH / 2);
    // The neck begins 2 pixels inside the body so that no gap shows at the curved end. NeckEnd is
    // where the neck meets the head, which takes another 22 pixels to the right.
    const float neckStart = upperX + upperW - 2.0f;
    p.fillBox (neckStart, 33.0f, neckEnd - neckStart, 6.0f);
    p.fillBox (neckEnd, 29.0f, 22.0f, 14.0f, 3.0f);
    for (int i = 0; i < pegsPerSide; ++i)
    {
        // Spreads the pegs over 14 pixels of the head: three land 5, 12 and 19 pixels from its
        // start. The jmax keeps the division valid for a single peg, which then sits at 5.
        const float x = neckEnd + 5.0f + static_cast<float> (i) * (14.0f / static_cast<float> (juce::jmax (1, pegsPerSide - 1)));
        p.line (x, 29.0f, x, 23.0f, 3.0f);
        p.line (x, 43.0f, x, 49.0f, 3.0f);
    }
    p.detail();
    if (soundHole)
        p.disc (upperX + upperW * 0.2f, 36.0f, 7.0f);
    // The bridge, drawn with or without a sound hole. It needs the detail colour, so it stays
    // before the return to ink.
    p.fillBox (lowerX + lowerW * 0.25f, 31.0f, 4.0f, 10.0f);
    p.ink();
}

// A four-pointed star.
void sparkle (Pen& p, float cx, float cy, float s)
{
    Path star;
    star.startNewSubPath (cx, cy - s);
    // Using the centre as control point pulls the edges inwards and makes the points sharp.
    // Halfway between two tips the edge is a quarter of s from the centre in both directions: 7
    // pixels for a size of 28, against 14 for a straight edge.
    star.quadraticTo (cx, cy, cx + s, cy);
    star.quadraticTo (cx, cy, cx, cy + s);
    star.quadraticTo (cx, cy, cx - s, cy);
    star.quadraticTo (cx, cy, cx, cy - s);
    star.closeSubPath();
    p.fill (star);
}

// A loudspeaker box seen from the front with a woofer and a tweeter.
void speakerBox (Pen& p, float x, float y, float w, float h)
{
    p.box (x, y, w, h, 4.0f);
    const float cx = x + w / 2;
    // The sizes follow the box width, the positions its height. The woofer keeps 6 pixels to the
    // lower edge: in a box at y 3, 54 wide and 66 high, its radius is 16.2 and its centre at y
    // 46.8, with the tweeter above at about 17.5.
    const float woofer = w * 0.3f;
    p.ring (cx, y + h - woofer - 6.0f, woofer, 3.0f);
    p.disc (cx, y + h - woofer - 6.0f, woofer * 0.3f);
    p.ring (cx, y + h * 0.22f, w * 0.13f, 2.5f);
}

// Draws one pictogram at absolute coordinates into the pen's context, which must have white ink
// set. Later shapes cover earlier ones, so within a case the white areas come first and their
// black details after them. Index 0 and numbers without a case draw nothing. A new picture needs a
// case here, a name at the same position in the table and a matching kLastPicture.
void drawPicture (Pen& p, int index)
{
    switch (index)
    {
        case 1: // Kick: the front head with its lugs and spurs
            p.ring (91, 36, 29);
            p.ring (91, 36, 21, 2.0f);
            p.disc (91, 36, 8);
            for (int k = 0; k < 8; ++k)
            {
                // The half step turns the lugs by 22.5 degrees, so that none sits exactly at the
                // top, the bottom or the sides. The angle runs clockwise from the top, hence the
                // sine for x and the subtracted cosine for y, which grows downwards.
                const float a = (static_cast<float> (k) + 0.5f) * kPi / 4;
                p.line (91 + 29 * std::sin (a), 36 - 29 * std::cos (a), 91 + 34 * std::sin (a), 36 - 34 * std::cos (a), 3.0f);
            }
            // The spurs start on the hoop: (70, 56) is 21 left of and 20 below the centre, a
            // distance of 29.
            p.line (70, 56, 58, 68);
            p.line (112, 56, 124, 68);
            break;
        case 2: // Snare: a flat drum with two sticks
            drum (p, 91, 30, 36, 7, 52);
            // The tension rods start at 39, just below the head that ends at 37, and stop near the
            // curve of the lower rim.
            for (float x : { 66.0f, 81.0f, 101.0f, 116.0f })
                p.line (x, 39, x, 56, 2.5f);
            p.line (46, 6, 86, 22, 3.5f);
            p.line (136, 6, 96, 22, 3.5f);
            break;
        case 3: // Tom: a small drum on its mount
            drum (p, 91, 20, 26, 8, 46);
            // The mount starts at 55 because the rim of this drum reaches down to 54.
            p.line (91, 55, 91, 68);
            p.line (80, 68, 102, 68, 3.0f);
            break;
        case 4: // Floor tom: a deep drum on three legs
            drum (p, 91, 14, 30, 7, 50);
            p.line (61, 40, 50, 68, 3.0f);
            p.line (121, 40, 132, 68, 3.0f);
            break;
        case 5: // Hi-hat: two cymbals on a stand
            p.line (91, 6, 91, 60, 3.0f);
            p.disc (91, 20, 46, 4);
            p.disc (91, 16, 9, 5);
            p.disc (91, 30, 46, 4);
            tripod (p, 91, 58, 22);
            break;
        case 6: // Cymbal: a wide cymbal on a stand
            p.line (91, 20, 91, 60, 3.0f);
            p.disc (91, 20, 52, 6);
            p.disc (91, 14, 10, 6);
            tripod (p, 91, 58, 22);
            break;
        case 7: // Drum kit: kick, two toms, a cymbal and a hi-hat
            p.ring (91, 46, 19);
            p.disc (91, 46, 6);
            p.oval (72, 18, 12, 8, 3.0f);
            p.oval (110, 18, 12, 8, 3.0f);
            p.line (40, 16, 40, 66, 3.0f);
            p.disc (40, 15, 22, 4);
            p.line (146, 30, 146, 66, 3.0f);
            p.disc (146, 29, 18, 3);
            p.disc (146, 35, 18, 3);
            break;
        case 8: // Congas: two tall barrels
            for (float cx : { 72.0f, 110.0f })
            {
                Path barrel;
                barrel.startNewSubPath (cx - 14, 10);
                // The control points at 23 are not reached: the side bulges to about 17.5 pixels
                // from the axis at mid height, between 14 at the top and 10 at the foot. The path
                // stays open at the top, where the oval closes it.
                barrel.quadraticTo (cx - 23, 38, cx - 10, 66);
                barrel.lineTo (cx + 10, 66);
                barrel.quadraticTo (cx + 23, 38, cx + 14, 10);
                p.stroke (barrel);
                p.oval (cx, 10, 14, 4, 3.0f);
            }
            break;
        case 9: // Bongos: two small drums joined
            for (auto d : { juce::Point<float> (68, 18), juce::Point<float> (114, 22) })
            {
                // The left drum is the larger one. Its shell narrows from 20 to 12 pixels either
                // side of the axis at y 60, that of the right drum from 16 to 9.6.
                const float r = d.x < 91 ? 20.0f : 16.0f;
                Path shell;
                shell.startNewSubPath (d.x - r, d.y);
                shell.lineTo (d.x - r * 0.6f, 60);
                shell.lineTo (d.x + r * 0.6f, 60);
                shell.lineTo (d.x + r, d.y);
                p.stroke (shell);
                p.oval (d.x, d.y, r, 6, 3.0f);
            }
            // The block fills the space between the shells, whose facing sides are at about x 84
            // and 101 at this height.
            p.fillBox (86, 34, 14, 8);
            break;
        case 10: // Cowbell: the bell with its handle
        {
            Path bell;
            bell.startNewSubPath (72, 14);
            bell.lineTo (110, 14);
            bell.lineTo (122, 60);
            bell.lineTo (60, 60);
            bell.closeSubPath();
            p.stroke (bell);
            // The radius of 31 is half the bell's lower edge from 60 to 122, so the opening meets
            // both corners.
            p.oval (91, 60, 31, 4, 3.0f);
            p.box (83, 5, 16, 9, 2.0f, 3.0f);
            break;
        }
        case 11: // Tambourine: a frame with jingles
            p.ring (91, 36, 27, 5.0f);
            for (int k = 0; k < 6; ++k)
            {
                // Steps of 60 degrees, turned by 30, put one jingle exactly right (k 1, at x 118)
                // and one exactly left (k 4, at x 64).
                const float a = static_cast<float> (k) * kPi / 3 + kPi / 6;
                p.disc (91 + 27 * std::sin (a), 36 - 27 * std::cos (a), 6);
            }
            break;
        case 12: // Maracas: two crossed shakers
            p.line (80, 30, 110, 64, 5.0f);
            p.line (102, 30, 72, 64, 5.0f);
            p.disc (70, 20, 16, 13);
            p.disc (112, 20, 16, 13);
            p.detail();
            // A shallow band across the shaker: the circle's centre lies below it at y 42, so the
            // arc peaks at 18, and 0.45 radians to either side keep it within about 10 pixels of
            // the middle, inside the head's radius of 16.
            p.arc (70, 42, 24, -0.45f, 0.45f, 2.0f);
            p.arc (112, 42, 24, -0.45f, 0.45f, 2.0f);
            p.ink();
            break;
        case 13: // Mallets: tuned bars and two mallets
            for (int k = 0; k < 8; ++k)
            {
                // The bars shrink from 56 to 28 pixels and are centred on y 36, so they taper
                // equally at the top and bottom.
                const float h = 56.0f - 4.0f * static_cast<float> (k);
                p.fillBox (22.0f + 13.0f * static_cast<float> (k), 36 - h / 2, 9, h, 2);
            }
            p.line (130, 64, 150, 18, 3.0f);
            p.disc (151, 15, 6);
            p.line (146, 66, 170, 24, 3.0f);
            p.disc (171, 21, 6);
            break;
        case 14: // Electric bass: long neck, four pegs
            p.disc (40, 38, 24, 19);
            p.disc (60, 24, 13, 8);
            // The neck starts at 58, inside the body that ends at 64, so the two white shapes
            // merge.
            p.fillBox (58, 33, 92, 6);
            p.fillBox (150, 29, 24, 14, 3);
            for (float x : { 157.0f, 167.0f })
            {
                p.line (x, 29, x, 22, 3.0f);
                p.line (x, 43, x, 50, 3.0f);
            }
            // Pickup and bridge lie on the filled body and have to come after it.
            p.detail();
            p.fillBox (30, 32, 14, 8, 2);
            p.fillBox (18, 34, 4, 8);
            p.ink();
            break;
        case 15: // Electric guitar: short neck, six pegs
            p.disc (44, 38, 27, 22);
            p.disc (68, 22, 13, 8);
            p.fillBox (66, 33, 64, 6);
            p.fillBox (130, 28, 30, 16, 3);
            // Three positions with a peg above and one below the head make the six.
            for (float x : { 136.0f, 145.0f, 154.0f })
            {
                p.line (x, 28, x, 21, 3.0f);
                p.line (x, 44, x, 51, 3.0f);
            }
            p.detail();
            p.fillBox (36, 31, 6, 14, 1);
            p.fillBox (50, 31, 6, 14, 1);
            p.fillBox (24, 33, 4, 10);
            p.ink();
            break;
        case 16: // Acoustic guitar: round sound hole
            stringed (p, 14, 50, 36, 146, 3, true);
            break;
        case 17: // Double bass: deep body, f-holes, endpin and scroll
        {
            p.disc (44, 36, 34, 31);
            p.disc (86, 36, 22, 24);
            p.fillBox (104, 33, 52, 6);
            p.ring (164, 36, 7, 3.0f);
            // The instrument lies on its side with the scroll to the right, so the endpin leaves
            // the body at its left end, x 10.
            p.line (10, 36, 2, 36, 3.0f);
            p.detail();
            for (float y : { 22.0f, 50.0f })
            {
                // An f-hole is reduced to a thin line with a dot at both ends, one on either side
                // of the strings.
                p.line (36, y, 58, y, 2.0f);
                p.disc (36, y, 2.5f);
                p.disc (58, y, 2.5f);
            }
            p.fillBox (44, 28, 4, 16);
            p.line (60, 36, 104, 36, 1.5f);
            p.ink();
            break;
        }
        case 18: // Guitar combo: one speaker, knobs, handle
            p.box (46, 8, 90, 58, 4.0f);
            p.ring (91, 42, 17);
            p.disc (91, 42, 5);
            for (int k = 0; k < 6; ++k)
                p.disc (62.0f + 11.6f * static_cast<float> (k), 17, 3);
            p.line (78, 3, 104, 3);
            break;
        case 19: // Amp stack: a head on a four-speaker cabinet
            p.box (46, 3, 90, 16, 3.0f, 3.0f);
            for (int k = 0; k < 5; ++k)
                p.disc (62.0f + 9.0f * static_cast<float> (k), 11, 2.5f);
            // The knobs stop at 98 to leave room for this plate at the right end of the head.
            p.fillBox (116, 8, 12, 6, 1);
            p.box (46, 22, 90, 47, 3.0f);
            for (auto c : { juce::Point<float> (70, 34), juce::Point<float> (112, 34), juce::Point<float> (70, 57), juce::Point<float> (112, 57) })
                p.ring (c.x, c.y, 8, 3.0f);
            break;
        case 20: // Bass amp: a head on a cabinet with one large speaker
            p.box (54, 3, 74, 14, 3.0f, 3.0f);
            for (int k = 0; k < 4; ++k)
                p.disc (66.0f + 10.0f * static_cast<float> (k), 10, 2.5f);
            p.box (50, 20, 82, 49, 4.0f);
            p.ring (91, 44, 19);
            p.disc (91, 44, 7);
            break;
        case 21: // Keyboard
            keys (p, 14, 16, 154, 40, 14);
            break;
        case 22: // Grand piano: the body with its lid open
        {
            Path body;
            body.startNewSubPath (22, 30);
            body.lineTo (112, 30);
            body.cubicTo (140, 30, 160, 32, 162, 40);
            body.lineTo (162, 46);
            body.lineTo (22, 46);
            body.closeSubPath();
            p.fill (body);
            p.line (26, 28, 116, 6);
            // The prop ends at y 13, just under the lid, whose centre line passes x 98 at about
            // 10.4. Moving the lid means moving this end as well.
            p.line (84, 30, 98, 13, 2.5f);
            for (float x : { 30.0f, 92.0f, 152.0f })
                p.line (x, 46, x, 66);
            p.line (10, 38, 22, 38, 3.0f);
            break;
        }
        case 23: // Synth: a keyboard with a row of knobs
            p.box (12, 8, 158, 58, 4.0f, 3.0f);
            for (int k = 0; k < 8; ++k)
                p.ring (28.0f + 18.0f * static_cast<float> (k), 21, 5, 2.5f);
            keys (p, 22, 34, 138, 26, 14);
            break;
        case 24: // Organ: two manuals and drawbars
            // Nine drawbars of alternating length, 12 for even and 8 for odd positions, ending
            // above the upper manual at y 16.
            for (int k = 0; k < 9; ++k)
                p.line (56.0f + 9.0f * static_cast<float> (k), 2, 56.0f + 9.0f * static_cast<float> (k), k % 2 == 0 ? 12.0f : 8.0f,
                        3.0f);
            keys (p, 18, 16, 146, 22, 14);
            // Two keys fewer on a narrower frame keep the keys about as wide as on the upper
            // manual: 122 / 12 is 10.2 against 146 / 14 at 10.4.
            keys (p, 30, 42, 122, 22, 12);
            break;
        case 25: // Trumpet: mouthpiece, valves and bell
        {
            p.line (8, 36, 18, 36, 6.0f);
            p.line (16, 36, 122, 36);
            p.box (44, 36, 64, 18, 9.0f);
            for (int k = 0; k < 3; ++k)
            {
                const float x = 60.0f + 13.0f * static_cast<float> (k);
                p.fillBox (x, 20, 7, 18, 1);
                p.disc (x + 3.5f, 17, 5, 3);
            }
            Path bell;
            // The flare opens evenly from the tube's axis at y 36 and starts 2 pixels before the
            // tube ends, which hides the joint.
            bell.startNewSubPath (120, 33);
            bell.quadraticTo (150, 30, 172, 14);
            bell.lineTo (172, 58);
            bell.quadraticTo (150, 42, 120, 39);
            bell.closeSubPath();
            p.fill (bell);
            break;
        }
        case 26: // Trombone: the slide and the bell
        {
            p.box (12, 40, 112, 12, 6.0f);
            p.line (40, 24, 128, 24);
            Path bow;
            // Joins the upper tube at y 24 to the slide's upper edge at y 40. The bend reaches x
            // 33, halfway to its control point at 26.
            bow.startNewSubPath (40, 24);
            bow.quadraticTo (26, 32, 40, 40);
            p.stroke (bow);
            Path bell;
            bell.startNewSubPath (126, 21);
            bell.quadraticTo (150, 18, 172, 6);
            bell.lineTo (172, 42);
            bell.quadraticTo (150, 30, 126, 27);
            bell.closeSubPath();
            p.fill (bell);
            p.line (132, 46, 146, 46, 5.0f);
            break;
        }
        case 27: // Saxophone: neck, keyed body and bell
        {
            p.line (62, 8, 80, 12, 4.0f);
            p.line (56, 6, 64, 8, 6.0f);
            Path body;
            body.startNewSubPath (82, 12);
            body.lineTo (86, 46);
            body.quadraticTo (88, 64, 104, 62);
            body.quadraticTo (118, 60, 120, 36);
            // The body is an open line stroked 10 wide, which gives a tube of even thickness round
            // the bend without an outline of its own.
            p.stroke (body, 10.0f);
            Path bell;
            bell.startNewSubPath (114, 40);
            bell.lineTo (110, 22);
            bell.lineTo (136, 22);
            bell.lineTo (126, 40);
            bell.closeSubPath();
            p.fill (bell);
            p.detail();
            for (float y : { 20.0f, 29.0f, 38.0f, 47.0f })
                p.disc (84.0f + (y - 12.0f) * 0.1f, y, 2.5f);
            p.ink();
            break;
        }
        case 28: // Violin with its bow
        {
            p.ring (80, 6, 4, 3.0f);
            p.fillBox (77, 9, 6, 20);
            p.disc (80, 34, 14, 11);
            p.disc (80, 55, 18, 13);
            p.detail();
            p.line (72, 44, 74, 54, 1.5f);
            p.line (88, 44, 86, 54, 1.5f);
            p.fillBox (75, 49, 10, 3);
            p.ink();
            p.line (110, 6, 152, 66, 3.0f);
            p.line (116, 6, 158, 64, 1.5f);
            p.fillBox (146, 58, 10, 8, 2);
            break;
        }
        case 29: // Flute: a long tube with keys
            p.fillBox (12, 32, 158, 9, 4);
            p.disc (32, 36, 6, 8);
            p.detail();
            p.disc (32, 36, 2.5f);
            for (int k = 0; k < 8; ++k)
                p.disc (62.0f + 13.0f * static_cast<float> (k), 36.5f, 2.5f);
            p.ink();
            break;
        case 30: // Accordion: bellows between two keyed ends
        {
            p.fillBox (24, 12, 30, 50, 3);
            p.fillBox (128, 12, 30, 50, 3);
            Path bellows;
            // Nine points at steps of 8.25 span 58 to 124, leaving 4 pixels to both end pieces.
            // Odd points are inset by 5, which makes the folds.
            for (int k = 0; k <= 8; ++k)
            {
                const float x = 58.0f + 8.25f * static_cast<float> (k);
                const float inset = k % 2 == 0 ? 0.0f : 5.0f;
                if (k == 0)
                    bellows.startNewSubPath (x, 14 + inset);
                else
                    bellows.lineTo (x, 14 + inset);
            }
            p.stroke (bellows, 3.0f);
            for (int k = 0; k <= 8; ++k)
            {
                const float x = 58.0f + 8.25f * static_cast<float> (k);
                // The fold lines repeat the alternation of the zigzag: 14 to 60 at even points, 19
                // to 55 at odd ones. The two loops must use the same spacing and inset, or the
                // lines miss the corners.
                p.line (x, k % 2 == 0 ? 14.0f : 19.0f, x, k % 2 == 0 ? 60.0f : 55.0f, 2.0f);
            }
            p.detail();
            for (int k = 0; k < 5; ++k)
                p.fillBox (132, 17.0f + 9.0f * static_cast<float> (k), 22, 3);
            for (int k = 0; k < 4; ++k)
                p.disc (39, 20.0f + 11.0f * static_cast<float> (k), 3);
            p.ink();
            break;
        }
        case 31: // Vocal: a singer with a note
        {
            bust (p, 70, 22, 12, 58, 68);
            waves (p, 84, 24, 2, 10, 8);
            p.disc (136, 50, 8, 6);
            // The stem stands at the right edge of the note head, 136 plus radius 8, less its own
            // half width.
            p.line (143, 50, 143, 14, 3.0f);
            Path flag;
            flag.startNewSubPath (143, 14);
            flag.quadraticTo (150, 22, 160, 24);
            p.stroke (flag, 3.0f);
            break;
        }
        case 32: // Male voice: a standing figure speaking
            p.disc (76, 10, 7);
            p.fillBox (64, 20, 24, 26, 5);
            p.fillBox (66, 40, 8, 28, 3);
            p.fillBox (78, 40, 8, 28, 3);
            waves (p, 90, 12, 3, 8, 7, 3.0f);
            break;
        case 33: // Female voice: a figure in a dress speaking
        {
            p.disc (76, 10, 7);
            Path dress;
            dress.startNewSubPath (70, 20);
            dress.lineTo (82, 20);
            dress.lineTo (94, 52);
            dress.lineTo (58, 52);
            dress.closeSubPath();
            p.fill (dress);
            p.fillBox (67, 50, 6, 18, 2);
            p.fillBox (79, 50, 6, 18, 2);
            waves (p, 90, 12, 3, 8, 7, 3.0f);
            break;
        }
        case 34: // Choir: three singers
            bust (p, 56, 30, 10, 40, 68);
            // The shoulders of neighbouring singers overlap at the bottom line, where the left one
            // ends at 76 and the middle one begins at 68. Being all white they merge into one
            // group, so the heads are what tells them apart.
            bust (p, 126, 30, 10, 40, 68);
            p.ink();
            bust (p, 91, 20, 11, 46, 68);
            break;
        case 35: // Speech: a speaker behind a lectern with its microphone
        {
            bust (p, 80, 13, 9, 40, 40);
            Path plate;
            plate.startNewSubPath (56, 30);
            plate.lineTo (124, 30);
            plate.lineTo (118, 40);
            plate.lineTo (62, 40);
            plate.closeSubPath();
            p.fill (plate);
            p.fillBox (82, 40, 16, 22);
            p.fillBox (66, 62, 48, 6, 2);
            Path neck;
            neck.startNewSubPath (114, 30);
            neck.quadraticTo (118, 16, 102, 14);
            p.stroke (neck, 2.5f);
            p.disc (99, 14, 4);
            break;
        }
        case 36: // Audience: rows of heads
            for (int k = 0; k < 5; ++k)
                bust (p, 44.0f + 23.5f * static_cast<float> (k), 30, 6, 20, 52);
            // The front row has the same pitch of 23.5 but starts 12 pixels further left, about
            // half a step, so its heads fill the gaps of the row behind.
            for (int k = 0; k < 6; ++k)
                bust (p, 32.0f + 23.5f * static_cast<float> (k), 46, 7, 22, 68);
            break;
        case 37: // Dynamic mic: a handheld lying down
            handheld (p, 36, 36, 17, 160);
            break;
        case 38: // Large condenser: the capsule in its yoke
        {
            p.fillBox (76, 4, 30, 48, 12);
            p.detail();
            for (float y : { 12.0f, 18.0f, 24.0f, 30.0f })
                p.line (80, y, 102, y, 1.5f);
            p.ink();
            Path yoke;
            yoke.startNewSubPath (64, 22);
            yoke.lineTo (64, 38);
            yoke.quadraticTo (64, 58, 91, 58);
            yoke.quadraticTo (118, 58, 118, 38);
            yoke.lineTo (118, 22);
            p.stroke (yoke, 3.0f);
            p.line (91, 58, 91, 68);
            p.line (76, 68, 106, 68, 3.0f);
            break;
        }
        case 39: // Small condenser: a pencil microphone
            p.fillBox (20, 30, 140, 12, 4);
            p.line (160, 36, 176, 36, 3.0f);
            p.detail();
            for (float x : { 26.0f, 30.0f, 34.0f })
                p.line (x, 30, x, 42, 1.5f);
            p.line (48, 30, 48, 42, 1.5f);
            p.ink();
            break;
        case 40: // Wireless mic: a handheld with its antenna and waves
            handheld (p, 32, 36, 16, 128);
            p.line (128, 36, 146, 36, 3.0f);
            waves (p, 150, 36, 3, 6, 7, 3.0f);
            break;
        case 41: // Headset mic: the headband, ear pieces and boom
        {
            // The ends of this half circle, at x 61 and 121, are where the ear pieces are centred.
            p.arc (91, 42, 30, -kPi / 2, kPi / 2);
            p.disc (61, 44, 7, 11);
            p.disc (121, 44, 7, 11);
            Path boom;
            boom.startNewSubPath (61, 52);
            boom.quadraticTo (66, 66, 96, 64);
            p.stroke (boom, 3.0f);
            p.disc (98, 64, 5);
            break;
        }
        case 42: // Lavalier: a clip microphone and its cable
        {
            p.fillBox (70, 10, 18, 30, 7);
            p.box (88, 16, 14, 22, 2.0f, 3.0f);
            Path cable;
            // The cable leaves the middle of the capsule's lower end: 70 plus half of 18, and 10
            // plus 30.
            cable.startNewSubPath (79, 40);
            cable.quadraticTo (80, 62, 110, 60);
            cable.lineTo (166, 60);
            p.stroke (cable, 3.0f);
            p.detail();
            p.line (72, 16, 86, 16, 1.5f);
            p.line (72, 21, 86, 21, 1.5f);
            p.ink();
            break;
        }
        case 43: // Mic stand with boom and microphone
            p.line (70, 30, 70, 60, 3.0f);
            tripod (p, 70, 60, 16);
            p.line (44, 42, 132, 16, 3.0f);
            p.disc (44, 43, 5);
            p.line (132, 16, 150, 11, 7.0f);
            p.disc (156, 10, 7);
            break;
        case 44: // Talkback: a microphone and a speech bubble
        {
            handheld (p, 22, 52, 11, 86);
            p.box (98, 6, 72, 38, 10.0f, 3.0f);
            // The tail starts at y 42, slightly above the bubble's lower edge at 44, so that it
            // joins the outline without a gap.
            p.triangle (108, 42, 124, 42, 102, 56);
            // The letters use the bubble's own rectangle to be centred in it. They can be white
            // because the bubble is an outline and not filled.
            p.text ("TB", 98, 6, 72, 38, 24.0f);
            break;
        }
        case 45: // Ambience: a small capsule hearing all around
            p.disc (91, 36, 6);
            p.oval (91, 36, 24, 13, 2.5f);
            p.oval (91, 36, 46, 22, 2.5f);
            p.oval (91, 36, 70, 31, 2.5f);
            break;
        case 46: // XLR: three pins in a round shell
            p.ring (91, 36, 28);
            p.disc (79, 31, 4.5f);
            p.disc (103, 31, 4.5f);
            p.disc (91, 50, 4.5f);
            p.fillBox (87, 4, 8, 7, 1);
            break;
        case 47: // Jack: a quarter-inch plug
            p.disc (18, 36, 4);
            p.fillBox (18, 32, 22, 8, 2);
            p.fillBox (44, 32, 12, 8);
            p.fillBox (60, 31, 30, 10, 1);
            // The spaces of 4 pixels, here and before the previous segment, stand for the
            // insulating rings between the contacts. Closing them would turn the plug into a plain
            // rod.
            p.fillBox (90, 26, 60, 20, 6);
            p.triangle (150, 28, 150, 44, 166, 37);
            p.line (160, 36, 178, 36, 3.0f);
            break;
        case 48: // RCA: two cinch plugs
            for (float y : { 22.0f, 50.0f })
            {
                p.line (18, y, 40, y, 3.0f);
                p.box (40, y - 7, 20, 14, 2.0f, 3.0f);
                p.fillBox (60, y - 8, 72, 16, 5);
                p.line (130, y, 176, y, 3.0f);
            }
            break;
        case 49: // DI box: jack in, XLR out
            p.box (36, 10, 110, 52, 6.0f);
            p.ring (62, 36, 9, 3.0f);
            p.disc (62, 36, 3);
            p.ring (120, 36, 12, 3.0f);
            p.disc (115, 33, 2.5f);
            p.disc (125, 33, 2.5f);
            p.disc (120, 42, 2.5f);
            p.line (78, 36, 96, 36, 3.0f);
            p.triangle (94, 30, 104, 36, 94, 42);
            break;
        case 50: // Input: an arrow into a box
            p.box (98, 10, 60, 52, 6.0f);
            // The shaft ends at 108, under the base of the arrowhead at 106, so the blunt end of
            // the thick line does not show.
            p.line (16, 36, 108, 36, 6.0f);
            p.triangle (106, 22, 128, 36, 106, 50);
            break;
        case 51: // Output: an arrow out of a box
            p.box (24, 10, 60, 52, 6.0f);
            p.line (56, 36, 148, 36, 6.0f);
            p.triangle (146, 22, 168, 36, 146, 50);
            break;
        case 52: // Cassette
        {
            p.box (34, 6, 114, 60, 6.0f);
            p.box (56, 18, 70, 22, 3.0f, 3.0f);
            p.ring (72, 29, 7, 3.0f);
            p.ring (110, 29, 7, 3.0f);
            Path base;
            // Left open because the box's lower edge at y 66 already closes the shape.
            base.startNewSubPath (54, 66);
            base.lineTo (62, 52);
            base.lineTo (120, 52);
            base.lineTo (128, 66);
            p.stroke (base, 3.0f);
            break;
        }
        case 53: // Tape reels
            for (float cx : { 56.0f, 126.0f })
            {
                p.ring (cx, 30, 25, 3.5f);
                p.disc (cx, 30, 5);
                for (int k = 0; k < 3; ++k)
                {
                    // Three holes 120 degrees apart, the first straight up at y 16.
                    const float a = static_cast<float> (k) * 2 * kPi / 3;
                    p.ring (cx + 14 * std::sin (a), 30 - 14 * std::cos (a), 5, 2.5f);
                }
            }
            // The tape leaves both reels at their lowest point, 30 plus radius 25, and meets in
            // the middle.
            p.line (56, 55, 91, 66, 3.0f);
            p.line (91, 66, 126, 55, 3.0f);
            break;
        case 54: // Disc
            p.disc (91, 36, 31);
            p.detail();
            p.disc (91, 36, 5);
            p.ring (91, 36, 11, 1.5f);
            // A short arc in the upper left, from nine to eleven o'clock, reads as a reflection.
            p.arc (91, 36, 22, -kPi / 2, -kPi / 6, 2.0f);
            p.ink();
            break;
        case 55: // Laptop
        {
            p.box (50, 6, 82, 46, 3.0f);
            Path base;
            base.startNewSubPath (40, 56);
            base.lineTo (142, 56);
            base.lineTo (156, 66);
            base.lineTo (26, 66);
            base.closeSubPath();
            p.fill (base);
            break;
        }
        case 56: // Phone: a handheld player
            p.box (72, 3, 38, 66, 7.0f);
            p.fillBox (78, 11, 26, 44, 1);
            p.ring (91, 61, 3, 2.0f);
            p.detail();
            p.disc (88, 40, 4, 3);
            p.line (91, 40, 91, 22, 2.0f);
            p.line (91, 22, 97, 26, 2.0f);
            p.ink();
            break;
        case 57: // USB: the trident
            p.disc (26, 36, 8);
            p.line (26, 36, 150, 36, 4.0f);
            p.triangle (148, 27, 168, 36, 148, 45);
            p.line (62, 36, 84, 16, 3.5f);
            p.line (84, 16, 116, 16, 3.5f);
            p.disc (121, 16, 6);
            p.line (80, 36, 102, 56, 3.5f);
            p.line (102, 56, 124, 56, 3.5f);
            p.fillBox (122, 50, 12, 12);
            break;
        case 58: // Headphones
            // The band ends at x 57 and 125, the middles of the two 18 wide cushions.
            p.arc (91, 44, 34, -kPi / 2, kPi / 2, 5.0f);
            p.fillBox (48, 36, 18, 30, 6);
            p.fillBox (116, 36, 18, 30, 6);
            break;
        case 59: // Wedge: a floor monitor seen from the side
        {
            Path wedge;
            wedge.startNewSubPath (30, 64);
            wedge.lineTo (152, 64);
            wedge.lineTo (152, 52);
            wedge.lineTo (44, 20);
            wedge.lineTo (30, 30);
            wedge.closeSubPath();
            p.stroke (wedge);
            Path cone;
            // Built around the origin so that the rotation turns it about its own centre; the
            // translation comes second. The angle comes from the sloping face, which drops 32 over
            // 108 pixels (about 16.5 degrees), so a change to those corners has to be made here
            // too.
            cone.addEllipse (-24, -6, 48, 12);
            cone.applyTransform (juce::AffineTransform::rotation (std::atan2 (32.0f, 108.0f)).translated (96, 44));
            p.fill (cone);
            break;
        }
        case 60: // Speaker: woofer and tweeter in a box
            speakerBox (p, 64, 3, 54, 66);
            break;
        case 61: // Line array: a curved hang of boxes
            p.line (58, 3, 122, 3, 3.0f);
            p.line (70, 3, 70, 8, 2.0f);
            p.line (110, 3, 110, 8, 2.0f);
            for (int k = 0; k < 5; ++k)
            {
                const float kf = static_cast<float> (k);
                Path cab;
                cab.addRoundedRectangle (-30, -4.5f, 60, 9, 2);
                // The offset grows with the square of the position, which bends the hang: x goes
                // 88, 89.6, 94.4, 102.4, 113.6 while y advances evenly by 11.5. The tilt rises to
                // 0.2 radians at the lowest box. The path is moved before it is stroked, so the
                // outline stays 3 wide.
                cab.applyTransform (juce::AffineTransform::rotation (kf * 0.05f).translated (88 + kf * kf * 1.6f, 13 + kf * 11.5f));
                p.stroke (cab, 3.0f);
            }
            break;
        case 62: // Subwoofer: a wide box with one big cone and ports
            p.box (28, 8, 126, 58, 4.0f);
            p.ring (91, 37, 22);
            p.disc (91, 37, 8);
            p.box (38, 24, 12, 26, 3.0f, 3.0f);
            p.box (132, 24, 12, 26, 3.0f, 3.0f);
            break;
        case 63: // In-ear: an earpiece and its cable
        {
            p.disc (82, 26, 16, 12);
            p.disc (100, 22, 9, 6);
            Path cable;
            cable.startNewSubPath (76, 36);
            cable.quadraticTo (84, 62, 120, 60);
            cable.lineTo (170, 60);
            p.stroke (cable, 3.0f);
            p.detail();
            p.disc (104, 22, 2.5f);
            p.ink();
            break;
        }
        case 64: // Speaker on a stand
            speakerBox (p, 70, 2, 42, 40);
            // Starts at 42, the lower edge of the box (2 plus 40).
            p.line (91, 42, 91, 60, 3.0f);
            tripod (p, 91, 60, 22);
            break;
        case 65: // Effects: sparkles
            sparkle (p, 78, 36, 28);
            sparkle (p, 124, 18, 13);
            sparkle (p, 130, 52, 10);
            break;
        case 66: // Reverb: a decaying response
            p.line (22, 66, 164, 66, 2.0f);
            for (int k = 0; k < 14; ++k)
            {
                // Every bar is about 0.8 times the one before: 58, 46.5, and so on down to 3.3 at
                // the fourteenth. They hang upwards from y 64, just above the base line.
                const float h = 58.0f * std::exp (-0.22f * static_cast<float> (k));
                p.fillBox (26.0f + 10.0f * static_cast<float> (k), 64 - h, 5, h);
            }
            break;
        case 67: // Delay: fading repeats
        {
            // Both arrays need one entry per repeat, five here. Spacing, size and opacity shrink
            // together: the gaps go 38, 34, 30, 24 and the radii from 14 down to 4.4.
            const float alpha[] = { 1.0f, 0.8f, 0.62f, 0.46f, 0.32f };
            const float x[] = { 32, 70, 104, 134, 158 };
            for (int k = 0; k < 5; ++k)
            {
                p.ink (alpha[k]);
                p.disc (x[k], 36, 14.0f - 2.4f * static_cast<float> (k));
            }
            p.ink();
            break;
        }
        case 68: // Bus: many signals joined into one
            for (float y : { 10.0f, 27.0f, 45.0f, 62.0f })
                p.line (18, y, 104, 36, 3.0f);
            p.line (104, 36, 150, 36, 6.0f);
            p.triangle (148, 24, 170, 36, 148, 48);
            break;
        case 69: // Matrix: a grid with crossing points
            for (int k = 0; k < 4; ++k)
            {
                // One loop draws both directions because the grid has as many rows as columns.
                const float y = 12.0f + 16.0f * static_cast<float> (k);
                const float x = 58.0f + 22.0f * static_cast<float> (k);
                p.line (46, y, 136, y, 2.5f);
                p.line (x, 4, x, 68, 2.5f);
            }
            // These points are column and row numbers, not pixels: (1, 2) lands at x 80, y 44. The
            // factors must match the spacing of the lines above.
            for (auto c : { juce::Point<int> (0, 0), juce::Point<int> (1, 2), juce::Point<int> (2, 1), juce::Point<int> (3, 3),
                            juce::Point<int> (2, 3), juce::Point<int> (0, 2) })
                p.disc (58.0f + 22.0f * static_cast<float> (c.x), 12.0f + 16.0f * static_cast<float> (c.y), 5);
            break;
        case 70: // Fader: a slot with its scale and cap
            p.line (91, 6, 91, 66, 3.0f);
            for (int k = 0; k < 8; ++k)
            {
                const float y = 8.0f + 8.0f * static_cast<float> (k);
                p.line (62, y, 74, y, 2.0f);
                p.line (108, y, 120, y, 2.0f);
            }
            // The cap comes after the slot and scale so that it covers them where they meet; its
            // black groove at 37 marks the middle of its height.
            p.fillBox (72, 30, 38, 14, 3);
            p.detail();
            p.line (74, 37, 108, 37, 2.0f);
            p.ink();
            break;
        case 71: // Main LR: a left and a right loudspeaker
            for (float x : { 38.0f, 108.0f })
            {
                p.box (x, 6, 36, 60, 4.0f);
                // The side is told from the x position: the box at 38 lies left of the middle and
                // gets the L. The boxes mirror each other about 91.
                p.text (x < 91 ? "L" : "R", x, 6, 36, 60, 34.0f);
            }
            break;
        case 72: // Record
            p.ring (91, 36, 30, 3.0f);
            p.disc (91, 36, 23);
            break;
        case 73: // Play
            p.ring (91, 36, 30);
            // The triangle reaches 17 pixels right of the centre but 11 left, since most of its
            // area lies near the upright side; this makes it look centred in the ring.
            p.triangle (80, 20, 108, 36, 80, 52);
            break;
        default:
            break;
    }
}

// The low 16 bits are zero, so adding an index changes nothing above them: picture 73 gets a key
// ending in 0x0049. The range of base plus index must not be used for other pictures in the same
// cache.
constexpr juce::int64 kCacheBase = 0x5a3734494330000LL; // cache keys of these pictures
} // namespace

juce::Image draw (int index)
{
    // Checked here as well as in getScribbleIcon, because draw can also be called directly. An
    // index out of range yields a null image, not a blank one of full size.
    if (index < kFirstPicture || index > kLastPicture)
        return {};
    // The last argument clears the image, so the parts a pictogram leaves out stay transparent.
    juce::Image image (juce::Image::ARGB, kWidth, kHeight, true);
    juce::Graphics g (image);
    Pen pen (g);
    drawPicture (pen, index);
    return image;
}
} // namespace ScribbleIcons

juce::Image getScribbleIcon (int index)
{
    using namespace ScribbleIcons;
    // Rejects the index before the cache is asked, so no key outside the range of real pictures is
    // formed. Callers must be ready for a null image.
    if (index < kFirstPicture || index > kLastPicture)
        return {};
    // The callback holds its own copy of the index and so does not depend on this call's
    // variables.
    return cachedPicture (kCacheBase + index, [index] { return draw (index); });
}
