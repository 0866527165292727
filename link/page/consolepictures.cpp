/*
 * Paints simplified pictures of the consoles from code and keeps them in an image cache. A request
 * passes through get, which asks the cache under a key per model and hands it draw as the way to
 * make the picture; draw can also be called directly for an uncached copy. It picks a desk or a
 * rack front, with proportions written as literals in its switch, and the shared helpers add
 * screen, knobs, faders and name. Coordinates are pixels of the fixed kWidth by kHeight canvas,
 * and later shapes cover earlier ones, so the drawing order matters.
 */
#include "link/page/consolepictures.h"

#include "model/console/consolemodel.h"
#include "widgets/look/cachedpicture.h"
#include "widgets/look/widgetfonts.h"

using juce::Colour;
using juce::Graphics;
using juce::Rectangle;

namespace ConsolePictures
{
namespace
{
// The model number is added to this, so the pictures take kCount consecutive keys from here;
// another picture's key must stay out of that whole range.
constexpr juce::int64 kCacheBase = 0x5a3734436f6e00; // distinct from the other cached pictures

const Colour kBody (0xff3a3d42);
const Colour kBodyEdge (0xff1c1d20);
const Colour kPanel (0xff26282c);
const Colour kSlot (0xff0c0c0d);
const Colour kCap (0xffd8d8d8);
const Colour kCapRed (0xffd94a3a);
const Colour kScreen (0xff1d3f66);
const Colour kScreenLight (0xff63a9ff);
const Colour kKnob (0xff5a5e66);
const Colour kLabel (0xffededed);

// A desk: the bank layout (fader counts of the banks, left to right), the screen width as a
// fraction of the body and the rows of knobs above the faders.
struct Desk
{
    // Only the first bankCount entries are read, the rest are padding. Those entries must not add
    // up to zero, because drawDesk divides by their sum.
    int banks[4];
    int bankCount;
    float screenWidth;
    int knobRows;
    float bodyWidth; // fraction of the picture
};

// A rack front: its height in units, a screen or not, and the knob count in a row.
struct Rack
{
    // Each unit is 40 pixels high in drawRack, so four units would fill 160 of the 190 pixels and
    // five would overrun the picture.
    int units;
    bool screen;
    int knobs;
    int faders;
};

void drawScreen (Graphics& g, Rectangle<float> area)
{
    g.setColour (kBodyEdge);
    g.fillRoundedRectangle (area.expanded (2.0f), 2.0f);
    g.setColour (kScreen);
    g.fillRect (area);
    // A few meter bars and a title line on the screen.
    g.setColour (kScreenLight.withAlpha (0.8f));
    g.fillRect (area.getX() + 3.0f, area.getY() + 3.0f, area.getWidth() * 0.45f, 3.0f);
    // About one bar for each 6 pixels, at least four: a screen 103.2 wide gets 17.
    const int bars = juce::jmax (4, static_cast<int> (area.getWidth() / 6.0f));
    for (int k = 0; k < bars; ++k)
    {
        // The term (k * 7) % 5 runs 0, 2, 4, 1, 3, which gives uneven bars that are the same on
        // every drawing. The tallest takes 0.78 of the height less 12, so it stays below the title
        // line.
        const float h = (area.getHeight() - 12.0f) * (0.3f + 0.6f * static_cast<float> ((k * 7) % 5) / 5.0f);
        const float x = area.getX() + 3.0f + static_cast<float> (k) * (area.getWidth() - 6.0f) / static_cast<float> (bars);
        g.setColour (Colour (0xff00ec27).withAlpha (0.85f));
        g.fillRect (x, area.getBottom() - 3.0f - h, juce::jmax (1.5f, (area.getWidth() - 6.0f) / static_cast<float> (bars) - 2.0f), h);
    }
}

// Splits the width into count equal cells and centres a knob in each; y is the top of the knobs,
// not their middle. The dark ellipse, one pixel larger all round, must come first to remain
// visible as a rim.
void drawKnobRow (Graphics& g, float x, float y, float width, int count, float size)
{
    for (int k = 0; k < count; ++k)
    {
        const float cx = x + (static_cast<float> (k) + 0.5f) * width / static_cast<float> (count);
        g.setColour (kBodyEdge);
        g.fillEllipse (cx - size / 2.0f - 1.0f, y - 1.0f, size + 2.0f, size + 2.0f);
        g.setColour (kKnob);
        g.fillEllipse (cx - size / 2.0f, y, size, size);
        g.setColour (kLabel);
        g.drawLine (cx, y + size / 2.0f, cx, y + 1.0f, 1.0f);
    }
}

// count fader slots with caps across the area; the last cap of a master bank is red.
void drawFaderBank (Graphics& g, Rectangle<float> area, int count, bool master)
{
    const float pitch = area.getWidth() / static_cast<float> (count);
    for (int k = 0; k < count; ++k)
    {
        const float cx = area.getX() + (static_cast<float> (k) + 0.5f) * pitch;
        g.setColour (kSlot);
        g.fillRect (cx - 1.0f, area.getY(), 2.0f, area.getHeight());
        // Here (k * 3) % 4 runs 0, 3, 2, 1, so the caps sit at 0.35, 0.575, 0.5 and 0.425 of the
        // slot height and then repeat.
        const float capY = area.getY() + area.getHeight() * (0.35f + 0.3f * static_cast<float> ((k * 3) % 4) / 4.0f);
        // Caps shrink with the pitch so that neighbours never touch, and stop growing at 9 pixels.
        const float capW = juce::jmin (pitch * 0.7f, 9.0f);
        g.setColour (master && k == count - 1 ? kCapRed : kCap);
        g.fillRoundedRectangle (cx - capW / 2.0f, capY - 4.0f, capW, 8.0f, 1.5f);
        g.setColour (kBodyEdge);
        g.drawHorizontalLine (static_cast<int> (capY), cx - capW / 2.0f, cx + capW / 2.0f);
    }
}

// The final false turns the ellipsis off, so a name too long for the area is cut rather than
// shortened with dots.
void drawName (Graphics& g, const char* name, Rectangle<float> area)
{
    g.setColour (kLabel);
    g.setFont (arialFont (13.0f, true));
    g.drawText (name, area, juce::Justification::centredLeft, false);
}

void drawDesk (Graphics& g, const Desk& desk, const char* name)
{
    const float w = kWidth * desk.bodyWidth;
    const float left = (kWidth - w) / 2.0f;
    // The body in a slight perspective: the far edge is narrower than the near one.
    juce::Path body;
    // The far corners are drawn in by 14 pixels on each side. The panel and strips below are inset
    // far enough to stay inside these slanted edges, so a larger slant needs larger insets.
    body.startNewSubPath (left + 14.0f, 12.0f);
    body.lineTo (left + w - 14.0f, 12.0f);
    body.lineTo (left + w, 178.0f);
    body.lineTo (left, 178.0f);
    body.closeSubPath();
    g.setColour (kBody);
    g.fillPath (body);
    g.setColour (kBodyEdge);
    g.strokePath (body, juce::PathStrokeType (2.0f));
    g.setColour (kBodyEdge.brighter (0.2f));
    g.fillRect (left, 178.0f, w, 6.0f);

    // Upper panel: screen and knobs.
    const Rectangle<float> panel (left + 18.0f, 18.0f, w - 36.0f, 56.0f);
    g.setColour (kPanel);
    g.fillRoundedRectangle (panel, 3.0f);
    const float screenW = panel.getWidth() * desk.screenWidth;
    drawScreen (g, { panel.getCentreX() - screenW / 2.0f, panel.getY() + 6.0f, screenW, panel.getHeight() - 12.0f });
    // What is left on each side of the centred screen, less 8 pixels of margin. A wide screen on a
    // narrow body can use it up, hence the test that follows.
    const float sideW = (panel.getWidth() - screenW) / 2.0f - 8.0f;
    if (sideW > 12.0f)
    {
        // One knob per 14 pixels, but at least two. A body width of 0.98 with a 0.40 screen leaves
        // 69.4 pixels and gets 4 knobs; 0.56 with 0.56 leaves about 21 and is raised from 1 to 2.
        drawKnobRow (g, panel.getX() + 4.0f, panel.getY() + 10.0f, sideW, juce::jmax (2, static_cast<int> (sideW / 14.0f)), 8.0f);
        drawKnobRow (g, panel.getRight() - sideW - 4.0f, panel.getY() + 30.0f, sideW, juce::jmax (2, static_cast<int> (sideW / 14.0f)), 8.0f);
    }

    // Knob rows over the strips, then the fader banks.
    int faders = 0;
    for (int b = 0; b < desk.bankCount; ++b)
        faders += desk.banks[b];
    const Rectangle<float> strips (left + 10.0f, 82.0f, w - 20.0f, 90.0f);
    for (int r = 0; r < desk.knobRows; ++r)
        drawKnobRow (g, strips.getX(), strips.getY() + static_cast<float> (r) * 11.0f, strips.getWidth(), faders, 6.0f);
    // Each knob row pushes the faders down by 11 pixels and shortens them: three rows start the
    // slots at 121 and leave 47 pixels, one row starts them at 99 and leaves 69.
    const float fadersTop = strips.getY() + static_cast<float> (desk.knobRows) * 11.0f + 6.0f;
    float x = strips.getX();
    const float gap = 6.0f;
    // The gaps come off before the width is shared by fader count, so every fader of a desk has
    // the same pitch and the banks end exactly at the strip's edge. For banks 8, 8, 8, 1 on 274
    // pixels, 256 remain: 81.92 for each eight and 10.24 for the single one.
    const float usable = strips.getWidth() - gap * static_cast<float> (desk.bankCount - 1);
    for (int b = 0; b < desk.bankCount; ++b)
    {
        const float bankW = usable * static_cast<float> (desk.banks[b]) / static_cast<float> (faders);
        drawFaderBank (g, { x, fadersTop, bankW, strips.getBottom() - fadersTop - 4.0f }, desk.banks[b], b == desk.bankCount - 1);
        x += bankW + gap;
    }
    drawName (g, name, { left + 20.0f, 160.0f, 90.0f, 16.0f });
}

// Centres the front vertically and fills it from the left: an optional screen, then knobs, then
// either faders or connectors with lights in the remaining width. A rack with faders gets no
// connectors.
void drawRack (Graphics& g, const Rack& rack, const char* name)
{
    const float unitH = 40.0f;
    const float h = unitH * static_cast<float> (rack.units);
    const Rectangle<float> front (20.0f, (kHeight - h) / 2.0f, kWidth - 40.0f, h);
    // Rack ears with their holes.
    g.setColour (kBody.brighter (0.15f));
    g.fillRect (front.getX() - 14.0f, front.getY(), 14.0f, h);
    g.fillRect (front.getRight(), front.getY(), 14.0f, h);
    g.setColour (kSlot);
    for (int u = 0; u < rack.units; ++u)
    {
        const float y = front.getY() + static_cast<float> (u) * unitH + unitH / 2.0f - 3.0f;
        g.fillRoundedRectangle (front.getX() - 10.0f, y, 6.0f, 6.0f, 2.0f);
        g.fillRoundedRectangle (front.getRight() + 4.0f, y, 6.0f, 6.0f, 2.0f);
    }
    g.setColour (kBody);
    g.fillRect (front);
    g.setColour (kBodyEdge);
    g.drawRect (front, 2.0f);

    float x = front.getX() + 10.0f;
    if (rack.screen)
    {
        drawScreen (g, { x, front.getY() + 10.0f, 78.0f, juce::jmin (h - 20.0f, 62.0f) });
        x += 90.0f;
    }
    const float right = front.getRight() - 10.0f;
    if (rack.knobs > 0)
        drawKnobRow (g, x, front.getY() + 10.0f, right - x, rack.knobs, 11.0f);
    if (rack.faders > 0)
        drawFaderBank (g, { x, front.getY() + 30.0f, right - x, h - 40.0f }, rack.faders, true);
    else
    {
        // A row of connectors and status lights.
        for (int k = 0; k < 12; ++k)
        {
            const float cx = x + (static_cast<float> (k) + 0.5f) * (right - x) / 12.0f;
            g.setColour (kSlot);
            g.fillEllipse (cx - 5.0f, front.getBottom() - 16.0f, 10.0f, 10.0f);
            g.setColour (k % 3 == 0 ? Colour (0xff00ec27) : kScreenLight.withAlpha (0.6f));
            g.fillEllipse (cx - 2.0f, front.getY() + 8.0f, 4.0f, 4.0f);
        }
    }
    // Without a screen the connectors start at the same x as the name, so the name moves up 16
    // pixels to clear them. With a screen they start 90 pixels further right, just past the name's
    // area.
    drawName (g, name, { front.getX() + 10.0f, front.getBottom() - 18.0f - (rack.screen ? 0.0f : 16.0f), 90.0f, 16.0f });
}
} // namespace

juce::Image draw (int model)
{
    if (model < 0 || model >= kCount)
        return {};
    // Cleared to transparent, so whatever the body does not cover lets the page show through.
    juce::Image picture (juce::Image::ARGB, kWidth, kHeight, true);
    Graphics g (picture);
    const char* name = kConsoleModelNames[model];
    switch (model)
    {
        case 0: drawDesk (g, { { 8, 8, 8, 1 }, 4, 0.40f, 3, 0.98f }, name); break;  // full desk
        case 1: drawDesk (g, { { 8, 8, 8, 1 }, 4, 0.34f, 2, 0.98f }, name); break;  // full desk, second family
        case 2: drawRack (g, { 3, true, 8, 8 }, name); break;                        // rack with faders
        case 3: drawDesk (g, { { 8, 8, 1, 0 }, 3, 0.46f, 2, 0.80f }, name); break;  // compact desk
        case 4: drawDesk (g, { { 8, 1, 0, 0 }, 2, 0.50f, 3, 0.66f }, name); break;  // producer desk
        case 5: drawDesk (g, { { 8, 1, 0, 0 }, 2, 0.56f, 1, 0.56f }, name); break;  // small desk
        case 6: drawRack (g, { 3, true, 6, 0 }, name); break;                        // rack with screen
        case 7: drawRack (g, { 1, false, 0, 0 }, name); break;                       // core box
        // Reached only if kCount grows without a case here; the picture then stays fully
        // transparent but is still a valid image.
        default: break;
    }
    return picture;
}

juce::Image get (int model)
{
    // Checked before the key is formed, so a bad number cannot reach a key outside this range.
    if (model < 0 || model >= kCount)
        return {};
    return cachedPicture (kCacheBase + model, [model] { return draw (model); });
}
} // namespace ConsolePictures
