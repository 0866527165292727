/*
 * Paints pictures of stage boxes, mixers and expansion cards from constant tables, so a new
 * variant is mostly a new table row. A cached getter checks its number, forms a cache key and
 * passes cachedPicture a lambda that calls the matching draw function. That function makes a
 * transparent image and hands one table row to a painter, which builds the front out of shared
 * primitives such as sockets, knobs and LEDs. Primitives paint straight over what is there, so the
 * order of calls decides what stays visible. The index tables, the picture tables and the key
 * offsets depend on each other and must change together.
 */
#include "widgets/look/devicepictures.h"

#include "widgets/look/widgetfonts.h"
#include "widgets/look/cachedpicture.h"

#include <array>

using juce::Colour;
using juce::Graphics;
using juce::Rectangle;

namespace DevicePictures
{
namespace
{
constexpr juce::int64 kCacheBase = 0x5a373444657600LL; // distinct from the other cached pictures
// Device keys use offsets 0 to 8 and 16 to 21 from kCacheBase, and cards use 0x101 to 0x10c, so
// the two groups cannot collide. Growing either group must keep that distance.
constexpr juce::int64 kCardCacheBase = kCacheBase + 0x100;

const Colour kMetal (0xff46494f);
const Colour kMetalLight (0xff5c6068);
const Colour kEdge (0xff18191c);
const Colour kHole (0xff0b0b0c);
const Colour kSilver (0xffb9bcc2);
const Colour kSilverDark (0xff8c9097);
const Colour kLabel (0xffededed);
const Colour kLabelDark (0xff202226);
const Colour kLedGreen (0xff00ec27);
const Colour kLedBlue (0xff63a9ff);
const Colour kScreen (0xff1d3f66);

//==============================================================================
// Primitives

// A filled circle of radius r around (cx, cy).
void dot (Graphics& g, float cx, float cy, float r, Colour colour)
{
    g.setColour (colour);
    g.fillEllipse (cx - r, cy - r, 2.0f * r, 2.0f * r);
}

// An XLR socket seen from the front: a ring with three pins.
void xlr (Graphics& g, float cx, float cy, float r)
{
    // Three discs of shrinking radius, painted from the outside in: the edge, the ring and the
    // dark opening. The outermost reaches one pixel beyond r, so the socket needs r + 1 on every
    // side.
    dot (g, cx, cy, r + 1.0f, kEdge);
    dot (g, cx, cy, r, kSilverDark);
    dot (g, cx, cy, 0.72f * r, kHole);
    // The pin radius stops shrinking at half a pixel. That floor takes effect below r of about
    // 5.6, where 0.09 * r would make the pins too faint to see.
    const float p = juce::jmax (0.5f, 0.09f * r);
    dot (g, cx - 0.35f * r, cy - 0.1f * r, p, kSilver);
    dot (g, cx + 0.35f * r, cy - 0.1f * r, p, kSilver);
    dot (g, cx, cy + 0.35f * r, p, kSilver);
}

void led (Graphics& g, float cx, float cy, Colour colour) { dot (g, cx, cy, 1.8f, colour); }

// A lit display with two text-like bars. The frame is painted 1.5 pixels beyond the area, so
// callers must leave that margin around it.
void screen (Graphics& g, Rectangle<float> area)
{
    g.setColour (kEdge);
    g.fillRoundedRectangle (area.expanded (1.5f), 2.0f);
    g.setColour (kScreen);
    g.fillRect (area);
    g.setColour (kLedBlue.withAlpha (0.8f));
    g.fillRect (area.getX() + 2.0f, area.getY() + 2.0f, area.getWidth() * 0.5f, 2.0f);
    g.fillRect (area.getX() + 2.0f, area.getY() + 6.0f, area.getWidth() * 0.3f, 2.0f);
}

// A knob whose pointer has a fixed direction, up and slightly to the right. The pointer's tip lies
// about 0.94 * r from the centre, so it stays on the cap.
void knob (Graphics& g, float cx, float cy, float r)
{
    dot (g, cx, cy, r + 1.0f, kEdge);
    dot (g, cx, cy, r, kMetalLight);
    g.setColour (kLabel);
    g.drawLine (cx, cy, cx + 0.5f * r, cy - 0.8f * r, 1.0f);
}

// A rack front with its ears and screw holes over the given body area.
void rackFront (Graphics& g, Rectangle<float> body, Colour accent)
{
    // The ears lie outside the body, so a caller must leave 10 pixels free on both sides.
    // drawStageBox does this by starting its body at x = 10 in a 320-pixel picture and making it
    // 300 wide.
    const float ear = 10.0f;
    g.setColour (kMetalLight);
    g.fillRect (body.getX() - ear, body.getY(), ear, body.getHeight());
    g.fillRect (body.getRight(), body.getY(), ear, body.getHeight());
    g.setColour (kHole);
    // The values are the top edges of holes 5 pixels high: 6 below the top, and 11 above the
    // bottom, which leaves the same 6-pixel margin at both ends.
    for (const float y : { body.getY() + 6.0f, body.getBottom() - 11.0f })
    {
        g.fillRoundedRectangle (body.getX() - ear + 2.0f, y, 6.0f, 5.0f, 2.0f);
        g.fillRoundedRectangle (body.getRight() + 2.0f, y, 6.0f, 5.0f, 2.0f);
    }
    // Both gradient points have the same x, so the shade changes only from top to bottom. The
    // outline and the accent stripe follow because this fill would cover them.
    g.setGradientFill (juce::ColourGradient (kMetalLight, 0.0f, body.getY(), kMetal, 0.0f, body.getBottom(), false));
    g.fillRect (body);
    g.setColour (kEdge);
    g.drawRect (body, 1.5f);
    g.setColour (accent);
    g.fillRect (body.getX() + 2.0f, body.getY() + 2.0f, 3.0f, body.getHeight() - 4.0f);
}

// count XLR sockets in rows across an area, left to right and top to bottom.
void socketField (Graphics& g, Rectangle<float> area, int count, int rows)
{
    // An empty field is normal here, since some stage boxes have no inputs or no outputs.
    // Returning now also avoids dividing by zero rows or zero sockets per row below.
    if (count <= 0 || rows <= 0)
        return;
    // Rounds up so that every socket finds a place: 48 in 3 rows gives 16 per row, while 7 in 2
    // rows would give 4 and leave the last row one short.
    const int perRow = (count + rows - 1) / rows;
    const float pitchX = area.getWidth() / static_cast<float> (perRow);
    const float pitchY = area.getHeight() / static_cast<float> (rows);
    // The smaller pitch sets the size, so the sockets stay round and fit in both directions. The
    // factor 0.4 makes the diameter 80% of that pitch and leaves the rest as a gap.
    const float r = juce::jmin (pitchX, pitchY) * 0.4f;
    // Counts along a row first: with 8 per row, socket 9 lands in column 1 of row 1. The added 0.5
    // puts each socket in the middle of its cell.
    for (int k = 0; k < count; ++k)
        xlr (g, area.getX() + (static_cast<float> (k % perRow) + 0.5f) * pitchX,
             area.getY() + (static_cast<float> (k / perRow) + 0.5f) * pitchY, r);
}

// One line of bold text, centred vertically and starting at the area's left edge. The final false
// turns off the ellipsis for text that is too wide.
void caption (Graphics& g, const juce::String& text, Rectangle<float> area, Colour colour, float size = 11.0f)
{
    g.setColour (colour);
    g.setFont (arialFont (size, true));
    g.drawText (text, area, juce::Justification::centredLeft, false);
}

//==============================================================================
// Stage boxes: a two-unit rack front with inputs, outputs, an optional screen and knobs.

struct StageBox
{
    int inputs;
    // Also limits the rows of outputs, so it matters for a box without inputs: the "16 OUT" entry
    // has 1 here and therefore gets all its outputs in a single row.
    int inputRows;
    int outputs;
    bool withScreen;
    int knobs;
    // Colour as 0xAARRGGBB. The top byte must be ff for an opaque stripe.
    juce::uint32 accent;
    const char* label;
};

// By picture index 0-8 (classes -1, -2/-9, -3 .. -8, -10).
constexpr std::array<StageBox, 9> kStageBoxes { {
    { 16, 2, 8, false, 0, 0xff63a9ff, "16 / 8" },
    { 32, 2, 16, true, 0, 0xff00c4a0, "32 / 16" },
    { 8, 1, 8, false, 4, 0xffe6fb33, "8 / 8" },
    { 16, 2, 0, false, 8, 0xfffb33f4, "16 IN" },
    { 8, 1, 0, false, 8, 0xfffb3333, "8 PRE" },
    { 0, 1, 16, false, 0, 0xff63ff67, "16 OUT" },
    { 24, 2, 8, true, 2, 0xff0060ff, "24 / 8" },
    { 12, 2, 4, false, 6, 0xffff9a3a, "12 / 4" },
    { 48, 3, 16, true, 0, 0xffc0c0ff, "48 / 16" },
} };

// Lays the front out from left to right. x marks the next free position and moves past the screen
// and the knobs when they are present; the sockets then share whatever width is left.
void drawStageBox (Graphics& g, const StageBox& box)
{
    const Rectangle<float> body (10.0f, 1.0f, kStageBoxWidth - 20.0f, kStageBoxHeight - 2.0f);
    rackFront (g, body, Colour (box.accent));
    float x = body.getX() + 10.0f;
    const float right = body.getRight() - 8.0f;
    if (box.withScreen)
    {
        screen (g, { x, body.getY() + 8.0f, 40.0f, 22.0f });
        x += 48.0f;
    }
    // Knobs fill columns of two, the upper one first: k / 2 is the column and k % 2 the row. Knob
    // 3 is therefore the lower one in the second column.
    for (int k = 0; k < box.knobs; ++k)
        knob (g, x + 8.0f + 16.0f * static_cast<float> (k / 2), body.getY() + (k % 2 == 0 ? 13.0f : 33.0f), 5.0f);
    // An odd knob still takes a whole column, hence the rounding up. Eight knobs move x by 4 * 16
    // + 6 = 70 pixels.
    if (box.knobs > 0)
        x += 16.0f * static_cast<float> ((box.knobs + 1) / 2) + 6.0f;
    const float span = right - x;
    // A box with one kind of socket gives it the full width, otherwise the inputs get 66%. For "16
    // / 8" the span is 302 - 20 = 282 pixels, so the inputs take about 186.
    const float inputShare = box.outputs == 0 ? 1.0f : box.inputs == 0 ? 0.0f : 0.66f;
    socketField (g, { x, body.getY() + 3.0f, span * inputShare, body.getHeight() - 16.0f }, box.inputs, box.inputRows);
    // With no outputs the share is 1 and this width becomes -4, which does no harm because
    // socketField returns on a zero count before using the area. Outputs take at most two rows,
    // even on the box with three rows of inputs.
    socketField (g, { x + span * inputShare + 4.0f, body.getY() + 3.0f, span * (1.0f - inputShare) - 4.0f, body.getHeight() - 16.0f },
                 box.outputs, juce::jmin (2, box.inputRows));
    // The socket fields end 13 pixels above the bottom of the body, which leaves a strip for these
    // LEDs and the caption beside them.
    for (int k = 0; k < 3; ++k)
        led (g, x + 4.0f + 8.0f * static_cast<float> (k), body.getBottom() - 6.0f, k == 0 ? kLedGreen : kLedBlue);
    caption (g, box.label, { x + 30.0f, body.getBottom() - 13.0f, 80.0f, 12.0f }, kLabel, 10.0f);
}

//==============================================================================
// Other devices: consoles and large boxes.

enum class DeviceKind
{
    desk,       // a mixing desk seen from above: screen, knob rows, fader banks
    rackMixer,  // a rack mixer: screen, knob grid, a few faders
    tallBox,    // a tall stage box with a field of sockets
    splitter    // a signal splitter or network box: sockets and network ports
};

struct Device
{
    DeviceKind kind;
    int faders;  // desks and rack mixers: fader count; boxes: socket count
    int rows;    // desks: knob rows; boxes: socket rows
    // The rest of the width is left transparent, half on each side: 0.6 gives a body 192 pixels
    // wide that starts at x = 64.
    float width; // fraction of the picture's width
    juce::uint32 accent;
};

// By picture index 0-5 (classes 1/4/7, 2, 3, 5, 6, 8).
constexpr std::array<Device, 6> kDevices { {
    { DeviceKind::desk, 25, 3, 1.0f, 0xff63a9ff },
    { DeviceKind::rackMixer, 8, 3, 0.9f, 0xff00c4a0 },
    { DeviceKind::tallBox, 48, 6, 0.8f, 0xfffb33f4 },
    { DeviceKind::desk, 17, 2, 0.78f, 0xffe6fb33 },
    { DeviceKind::splitter, 32, 4, 0.9f, 0xfffb3333 },
    { DeviceKind::desk, 9, 1, 0.6f, 0xff0060ff },
} };

void faderRow (Graphics& g, Rectangle<float> area, int count)
{
    const float pitch = area.getWidth() / static_cast<float> (count);
    for (int k = 0; k < count; ++k)
    {
        const float cx = area.getX() + (static_cast<float> (k) + 0.5f) * pitch;
        g.setColour (kHole);
        g.fillRect (cx - 1.0f, area.getY(), 2.0f, area.getHeight());
        // Spreads the caps without a random source, so that every redraw looks the same. (k * 5) %
        // 7 runs 0, 5, 3, 1, 6, 4, 2 and repeats, which keeps the caps between 25% and about 68%
        // of the slot's height.
        const float capY = area.getY() + area.getHeight() * (0.25f + 0.5f * static_cast<float> ((k * 5) % 7) / 7.0f);
        // Narrow pitches shrink the caps so that neighbours don't touch: 25 faders over 304 pixels
        // have a pitch of 12.16 and caps about 9.1 wide. Wide pitches stop at 10.
        const float capW = juce::jmin (pitch * 0.75f, 10.0f);
        // The last fader gets a red cap to set it apart from the others.
        g.setColour (k == count - 1 ? Colour (0xffd94a3a) : kSilver);
        g.fillRect (cx - capW / 2.0f, capY - 3.5f, capW, 7.0f);
    }
}

// Centres the body in the picture and then paints by kind. The coordinates below are relative to
// the body or the rack front, so a narrower device needs only a smaller width in its table row.
void drawDevice (Graphics& g, const Device& d)
{
    const float w = kDeviceWidth * d.width;
    const Rectangle<float> body ((kDeviceWidth - w) / 2.0f, 4.0f, w, kDeviceHeight - 8.0f);
    const Colour accent (d.accent);
    switch (d.kind)
    {
        case DeviceKind::desk:
        {
            g.setColour (kMetal);
            g.fillRoundedRectangle (body, 6.0f);
            g.setColour (kEdge);
            g.drawRoundedRectangle (body, 6.0f, 2.0f);
            // Limits the screen to 110 pixels, or to 40% of a narrow desk: a body of 192 gets
            // about 77.
            const float screenW = juce::jmin (110.0f, body.getWidth() * 0.4f);
            screen (g, { body.getCentreX() - screenW / 2.0f, body.getY() + 8.0f, screenW, 40.0f });
            // One knob per fader in each row. The 8-pixel inset and the pitch are the same as
            // those of the fader row below, which keeps each knob in line with its fader; change
            // them together.
            for (int r = 0; r < d.rows; ++r)
                for (int k = 0; k < d.faders; ++k)
                    knob (g, body.getX() + 8.0f + (static_cast<float> (k) + 0.5f) * (body.getWidth() - 16.0f) / static_cast<float> (d.faders),
                          body.getY() + 60.0f + 12.0f * static_cast<float> (r), 3.5f);
            // The faders begin below the last knob row and take the height that remains. Three
            // rows put the top 96 pixels down the body of 168, which leaves 64 for the slots after
            // the 8-pixel margin.
            const float top = body.getY() + 60.0f + 12.0f * static_cast<float> (d.rows);
            faderRow (g, { body.getX() + 8.0f, top, body.getWidth() - 16.0f, body.getBottom() - top - 8.0f }, d.faders);
            g.setColour (accent);
            g.fillRect (body.getX() + 8.0f, body.getBottom() - 5.0f, body.getWidth() - 16.0f, 2.0f);
            break;
        }
        case DeviceKind::rackMixer:
        {
            // The 10 pixels taken off each side are the room that rackFront needs for its ears.
            const Rectangle<float> front = body.reduced (10.0f, 20.0f);
            rackFront (g, front, accent);
            screen (g, { front.getX() + 12.0f, front.getY() + 10.0f, 90.0f, 60.0f });
            // Here the table's rows value counts knob rows, while the six columns are fixed: 3
            // rows make 18 knobs.
            for (int r = 0; r < d.rows; ++r)
                for (int k = 0; k < 6; ++k)
                    knob (g, front.getX() + 122.0f + 18.0f * static_cast<float> (k), front.getY() + 16.0f + 18.0f * static_cast<float> (r), 5.5f);
            faderRow (g, { front.getX() + 12.0f, front.getBottom() - 46.0f, 90.0f, 40.0f }, d.faders);
            break;
        }
        case DeviceKind::tallBox:
        case DeviceKind::splitter:
        {
            const Rectangle<float> front = body.reduced (10.0f, 6.0f);
            rackFront (g, front, accent);
            const bool ports = d.kind == DeviceKind::splitter;
            // A splitter gives up 60 pixels so that the sockets end 8 pixels before its column of
            // ports, which starts 42 from the right edge. A tall box only keeps a small margin.
            const float fieldW = front.getWidth() - (ports ? 60.0f : 16.0f);
            // For boxes the faders field holds the number of sockets: 48 in 6 rows gives 8 per
            // row.
            socketField (g, { front.getX() + 10.0f, front.getY() + 8.0f, fieldW, front.getHeight() - 28.0f }, d.faders, d.rows);
            if (ports)
                for (int k = 0; k < 4; ++k)
                {
                    const Rectangle<float> port (front.getRight() - 42.0f, front.getY() + 12.0f + 30.0f * static_cast<float> (k), 28.0f, 20.0f);
                    g.setColour (kHole);
                    g.fillRect (port);
                    g.setColour (k < 2 ? kLedGreen : kLedBlue);
                    g.fillRect (port.getX() + 3.0f, port.getY() + 2.0f, 5.0f, 3.0f);
                }
            for (int k = 0; k < 4; ++k)
                led (g, front.getX() + 14.0f + 8.0f * static_cast<float> (k), front.getBottom() - 10.0f, k == 0 ? kLedGreen : kLedBlue);
            break;
        }
    }
}

//==============================================================================
// Expansion cards: a front plate with screws, connectors and their labels.

enum Connector : char
{
    // The values are the letters used in the connector strings of kCards, so a character from a
    // string can be compared with them directly. A new kind needs a letter here, a width in
    // connectorWidth and a case in connector.
    usb = 'U',
    firewire = 'F',
    network = 'N',
    bnc = 'B',
    optical = 'O',
    sdSlot = 'S',
    pair = ' ' // a gap between groups
};

struct Card
{
    const char* connectors; // one letter per connector, left to right
    // Labels match groups by position, so there should be as many as there are groups between the
    // spaces of the connector string. Spaces inside a label are kept and push its words apart,
    // under their own connectors.
    const char* labels;     // one label per connector group, separated by '|'
    bool darkPlate;
};

// By card type 1-12.
constexpr std::array<Card, 12> kCards { {
    { "FF U", "1394|USB", false },
    { "U", "USB", false },
    { "NN", "PRI  SEC", false },
    { "OOOO OOOO BB", "IN|OUT|WCLK", false },
    { "BB OO", "COAX|OPT", false },
    { "U", "USB", true },
    { "NN", "PRI  SEC", true },
    { "OOOO OOOO BB", "IN|OUT|WCLK", true },
    { "BB OO", "COAX|OPT", true },
    { "SS U", "SD 1  SD 2|USB", false },
    { "NN", "NET", false },
    { "SS U", "SD 1  SD 2|USB", true },
} };

// The width that a connector takes on the plate.
float connectorWidth (char kind)
{
    // These are the widths of the cells, a little more than the shapes drawn in them, so the
    // surplus forms the gap between neighbours: a USB socket is 16 wide in a cell of 24.
    switch (kind)
    {
        case usb: return 24.0f;
        case firewire: return 28.0f;
        case network: return 30.0f;
        case bnc: return 22.0f;
        case optical: return 16.0f;
        case sdSlot: return 48.0f;
        default: return 14.0f;
    }
}

// Draws one connector centred at (cx, cy).
void connector (Graphics& g, char kind, float cx, float cy)
{
    // Draws within the cell that connectorWidth reserves around cx. A letter without a case draws
    // nothing but still takes the default width.
    switch (kind)
    {
        case usb:
            g.setColour (kHole);
            g.fillRoundedRectangle (cx - 8.0f, cy - 8.0f, 16.0f, 15.0f, 2.0f);
            g.setColour (kSilver);
            g.fillRect (cx - 4.0f, cy - 3.0f, 8.0f, 5.0f);
            return;
        case firewire:
        {
            juce::Path p;
            p.addRoundedRectangle (cx - 10.0f, cy - 6.0f, 20.0f, 12.0f, 2.0f);
            g.setColour (kHole);
            g.fillPath (p);
            g.setColour (kSilverDark);
            g.fillRect (cx - 6.0f, cy - 1.0f, 12.0f, 3.0f);
            return;
        }
        case network:
            g.setColour (kHole);
            g.fillRect (cx - 11.0f, cy - 9.0f, 22.0f, 18.0f);
            g.setColour (kSilverDark);
            g.fillRect (cx - 5.0f, cy + 5.0f, 10.0f, 4.0f);
            led (g, cx - 8.0f, cy - 6.0f, kLedGreen);
            led (g, cx + 8.0f, cy - 6.0f, Colour (0xffffb000));
            return;
        case bnc:
            g.setColour (kSilverDark);
            g.fillEllipse (cx - 8.0f, cy - 8.0f, 16.0f, 16.0f);
            g.setColour (kSilver);
            g.fillEllipse (cx - 5.0f, cy - 5.0f, 10.0f, 10.0f);
            g.setColour (kHole);
            g.fillEllipse (cx - 1.5f, cy - 1.5f, 3.0f, 3.0f);
            return;
        case optical:
            g.setColour (kHole);
            g.fillRoundedRectangle (cx - 6.0f, cy - 6.0f, 12.0f, 12.0f, 3.0f);
            g.setColour (Colour (0xff7a2020));
            g.fillEllipse (cx - 2.5f, cy - 2.5f, 5.0f, 5.0f);
            return;
        case sdSlot:
            g.setColour (kHole);
            g.fillRect (cx - 16.0f, cy - 3.0f, 32.0f, 6.0f);
            // The LED sits to the right of the slot, which ends at cx + 16. It still fits, as the
            // cell reaches to cx + 24.
            led (g, cx + 20.0f, cy, kLedGreen);
            return;
        default:
            return;
    }
}

void drawCardPlate (Graphics& g, const Card& card)
{
    // The 2-pixel inset keeps the outline, which is stroked around the plate's edge, inside the
    // image.
    const Rectangle<float> plate (2.0f, 2.0f, kCardWidth - 4.0f, kCardHeight - 4.0f);
    const Colour face = card.darkPlate ? Colour (0xff2b2d31) : kSilver;
    g.setGradientFill (juce::ColourGradient (face.brighter (0.15f), 0.0f, plate.getY(), face.darker (0.15f), 0.0f, plate.getBottom(), false));
    g.fillRoundedRectangle (plate, 3.0f);
    g.setColour (kEdge);
    g.drawRoundedRectangle (plate, 3.0f, 1.5f);
    // x is the left edge of a screw 10 pixels wide, so 20 from the right side gives the same
    // 10-pixel margin as on the left.
    for (const float x : { plate.getX() + 10.0f, plate.getRight() - 20.0f })
    {
        g.setColour (face.darker (0.5f));
        g.fillEllipse (x, plate.getCentreY() - 5.0f, 10.0f, 10.0f);
        g.setColour (face.brighter (0.4f));
        g.drawLine (x + 2.0f, plate.getCentreY(), x + 8.0f, plate.getCentreY(), 1.5f);
    }

    // The connectors, centred on the plate; each group's label underneath.
    const juce::String connectors (card.connectors);
    // Measures the whole row before drawing, because centring needs the total. "FF U" takes 28 +
    // 28 + 14 + 24 = 94 pixels and so starts at 210 - 47 = 163.
    float total = 0.0f;
    for (auto c : connectors)
        total += static_cast<char> (c) == pair ? 14.0f : connectorWidth (static_cast<char> (c));
    float x = plate.getCentreX() - total / 2.0f;
    const float cy = plate.getY() + 30.0f;
    const juce::StringArray labels = juce::StringArray::fromTokens (card.labels, "|", "");
    int group = 0;
    float groupStart = x;
    const Colour ink = card.darkPlate ? kLabel : kLabelDark;
    // Writes the next label under the connectors from groupStart to end, with 10 extra pixels on
    // each side for text wider than its group. It captures by reference, so it must run before
    // groupStart moves to the next group.
    auto endGroup = [&] (float end) {
        g.setColour (ink);
        g.setFont (arialFont (11.0f, true));
        g.drawText (labels[group++], Rectangle<float> (groupStart - 10.0f, cy + 14.0f, end - groupStart + 20.0f, 14.0f),
                    juce::Justification::centred, false);
    };
    for (int i = 0; i < connectors.length(); ++i)
    {
        const char kind = static_cast<char> (connectors[i]);
        if (kind == pair)
        {
            // Closes the group before the gap is added, so that the label is centred under its
            // connectors alone. The 14 must equal the gap counted in the total above, or the row
            // would be off centre.
            endGroup (x);
            x += 14.0f;
            groupStart = x;
            continue;
        }
        const float w = connectorWidth (kind);
        connector (g, kind, x + w / 2.0f, cy);
        x += w;
    }
    // No space follows the last group, so its label is written here.
    endGroup (x);
}

} // namespace

int pictureIndexOfClass (int pictureClass)
{
    // Stage boxes: -9 shares the picture of -2, and -10 takes the place that -9 leaves.
    static constexpr int kStageBoxIndex[10] = { 0, 1, 2, 3, 4, 5, 6, 7, 1, 8 };
    // Devices: 4 and 7 share the picture of 1.
    static constexpr int kDeviceIndex[8] = { 0, 1, 2, 0, 3, 4, 0, 5 };
    // The range check comes first because it keeps the table index between 0 and 9: class -9 reads
    // entry 8 and gets picture 1, class -10 reads entry 9 and gets picture 8.
    if (isStageBoxClass (pictureClass))
        return kStageBoxIndex[-pictureClass - 1];
    if (isDeviceClass (pictureClass))
        return kDeviceIndex[pictureClass - 1];
    return -1;
}

juce::Image drawAes50Device (int pictureClass)
{
    const int index = pictureIndexOfClass (pictureClass);
    if (index < 0)
        return {};
    // The index alone is not enough, as 0 to 5 occur in both tables. The class decides which table
    // and which picture size apply.
    if (isStageBoxClass (pictureClass))
    {
        juce::Image picture (juce::Image::ARGB, kStageBoxWidth, kStageBoxHeight, true);
        Graphics g (picture);
        drawStageBox (g, kStageBoxes[static_cast<size_t> (index)]);
        return picture;
    }
    juce::Image picture (juce::Image::ARGB, kDeviceWidth, kDeviceHeight, true);
    Graphics g (picture);
    drawDevice (g, kDevices[static_cast<size_t> (index)]);
    return picture;
}

juce::Image drawCard (int cardType)
{
    // The upper limit follows the size of the table. Types count from 1, so type 1 is entry 0 and
    // type 0 is refused.
    if (cardType < 1 || cardType > static_cast<int> (kCards.size()))
        return {};
    juce::Image picture (juce::Image::ARGB, kCardWidth, kCardHeight, true);
    Graphics g (picture);
    drawCardPlate (g, kCards[static_cast<size_t> (cardType - 1)]);
    return picture;
}

juce::Image aes50Device (int pictureClass)
{
    const int index = pictureIndexOfClass (pictureClass);
    // Leaves before a key is formed, so an unknown class never takes up a cache entry.
    if (index < 0)
        return {};
    // Classes that share a picture share its cache entry.
    const juce::int64 key = kCacheBase + (isStageBoxClass (pictureClass) ? index : 16 + index);
    // Classes -2 and -9 both arrive with offset 1, and classes 1, 4 and 7 with offset 16. It
    // doesn't matter which of them causes the drawing, because the result depends only on the
    // shared table row.
    return cachedPicture (key, [pictureClass] { return drawAes50Device (pictureClass); });
}

juce::Image card (int cardType)
{
    if (cardType < 1 || cardType > static_cast<int> (kCards.size()))
        return {};
    return cachedPicture (kCardCacheBase + cardType, [cardType] { return drawCard (cardType); });
}
} // namespace DevicePictures
