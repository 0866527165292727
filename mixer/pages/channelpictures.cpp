/*
 * Draws the small key and icon pictures in code and hands them out through an image cache. Each
 * public function turns its arguments into a number added to one base key, then gives
 * cachedPicture that key and a lambda that draws the picture. The lambdas capture by value, so
 * they hold their own copy of the arguments. The draw functions start from a transparent image and
 * share a few path helpers. Two pictures must not end up with the same key, because the key is
 * what tells them apart in the cache.
 */
#include "mixer/pages/channelpictures.h"

#include "widgets/look/cachedpicture.h"
#include "widgets/look/widgetfonts.h"

namespace
{
constexpr juce::int64 kCacheBase = 0x5a37345047000000LL; // cache keys of these pictures

using juce::Colour;
using P = ChannelPictures::Switch;
using C = ChannelPictures::Chain;

// Rounded caps carry the line half its width past the path's end points, so a path has to keep
// that distance from the picture's edge.
void stroke (juce::Graphics& g, const juce::Path& p, float width)
{
    g.strokePath (p, juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

// The low-cut slope: flat on the right, falling to the left, in a box of size s at (x, y).
juce::Path lowCutPath (float x, float y, float s)
{
    // All points are fractions of s, so one shape serves every size. With (4, 6, 40) it starts at
    // (10, 38), bends towards (18, 18), reaches the flat part at (26, 18) and ends at (38, 18).
    juce::Path p;
    p.startNewSubPath (x + 0.15f * s, y + 0.8f * s);
    p.quadraticTo (x + 0.35f * s, y + 0.3f * s, x + 0.55f * s, y + 0.3f * s);
    p.lineTo (x + 0.85f * s, y + 0.3f * s);
    return p;
}

juce::Image drawLowCutSwitch (bool on)
{
    juce::Image image (juce::Image::ARGB, 48, 48, true);
    juce::Graphics g (image);
    const juce::Rectangle<float> face (2.0f, 2.0f, 44.0f, 44.0f);
    g.setColour (Colour (on ? 0xff00ccc9 : 0xff2a2a2a));
    g.fillRoundedRectangle (face, 6.0f);
    g.setColour (Colour (0xff5e5e5e));
    g.drawRoundedRectangle (face, 6.0f, 1.5f);
    g.setColour (Colour (on ? 0xff111111 : 0xff8a8a8a));
    stroke (g, lowCutPath (4.0f, 6.0f, 40.0f), 3.0f);
    return image;
}

// The power symbol: an open ring with a bar through its gap.
void drawPower (juce::Graphics& g, juce::Rectangle<float> box, Colour c, float width)
{
    g.setColour (c);
    juce::Path ring;
    const auto centre = box.getCentre();
    const float r = box.getWidth() * 0.36f;
    // JUCE measures arc angles clockwise from the top, so running from 0.6 to two pi minus 0.6
    // leaves a gap of 1.2 radians centred at twelve o'clock, where the bar goes. In a 24 px box
    // the radius is 8.64 and the ring sits 0.86 px below the centre.
    ring.addCentredArc (centre.x, centre.y + r * 0.1f, r, r, 0.0f, 0.6f, juce::MathConstants<float>::twoPi - 0.6f, true);
    stroke (g, ring, width);
    juce::Path bar;
    bar.startNewSubPath (centre.x, box.getY() + box.getHeight() * 0.12f);
    bar.lineTo (centre.x, centre.y);
    stroke (g, bar, width);
}

juce::Image drawBandOnSwitch (bool on)
{
    juce::Image image (juce::Image::ARGB, 36, 36, true);
    // The off state is an empty transparent picture of full size, so what lies behind shows
    // through and the picture's size is the same in both states.
    if (! on)
        return image;
    juce::Graphics g (image);
    g.setColour (Colour (0xff2e79ff));
    g.fillEllipse (2.0f, 2.0f, 32.0f, 32.0f);
    drawPower (g, { 6.0f, 6.0f, 24.0f, 24.0f }, Colour (0xffededed), 2.6f);
    return image;
}

// A 24 x 24 key with its symbol, lit in accent blue when pressed.
juce::Image drawSwitch (P which, bool pressed)
{
    juce::Image image (juce::Image::ARGB, 24, 24, true);
    juce::Graphics g (image);
    const juce::Rectangle<float> face (1.0f, 1.0f, 22.0f, 22.0f);
    // Phantom lights red and insert green; the other switches light blue, insertPosition among
    // them.
    const juce::uint32 lit = which == P::phantom ? 0xfffb3333 : which == P::insert ? 0xff2fbf4f : 0xff63a9ff;
    g.setColour (Colour (pressed ? lit : 0xff3e3e3e));
    g.fillRoundedRectangle (face, 3.0f);
    g.setColour (Colour (0xff6e6e6e));
    g.drawRoundedRectangle (face, 3.0f, 1.0f);
    const Colour symbol (pressed ? 0xff111111 : 0xffd0d0d0);
    g.setColour (symbol);
    switch (which)
    {
        case P::linkToRight:
        case P::linkToLeft:
        {
            // The ring on the side the link points to is drawn second and so lies on top, in blue.
            // When pressed both rings are dark, since that blue is also the colour of the lit key
            // and would vanish on it.
            const bool right = which == P::linkToRight;
            g.drawRoundedRectangle (right ? 3.5f : 9.5f, 8.5f, 11.0f, 7.0f, 3.5f, 1.8f);
            g.setColour (pressed ? symbol : Colour (0xff63a9ff));
            g.drawRoundedRectangle (right ? 9.5f : 3.5f, 8.5f, 11.0f, 7.0f, 3.5f, 1.8f);
            break;
        }
        case P::phantom:
            g.setFont (arialFont (11.0f, true));
            g.drawText ("48V", face, juce::Justification::centred, false);
            break;
        case P::polarity:
            g.drawEllipse (6.5f, 6.5f, 11.0f, 11.0f, 1.6f);
            g.drawLine (5.5f, 18.5f, 18.5f, 5.5f, 1.6f);
            break;
        case P::lowCut: stroke (g, lowCutPath (2.0f, 3.0f, 20.0f), 1.8f); break;
        case P::delay:
        {
            g.drawEllipse (5.0f, 5.0f, 14.0f, 14.0f, 1.6f);
            juce::Path hands;
            hands.startNewSubPath (12.0f, 7.5f);
            hands.lineTo (12.0f, 12.0f);
            hands.lineTo (15.5f, 14.0f);
            stroke (g, hands, 1.6f);
            break;
        }
        case P::insert:
        case P::insertPosition:
        {
            juce::Path loop;
            loop.startNewSubPath (4.0f, 16.0f);
            loop.lineTo (8.0f, 16.0f);
            loop.lineTo (8.0f, 7.0f);
            loop.lineTo (16.0f, 7.0f);
            loop.lineTo (16.0f, 16.0f);
            loop.lineTo (20.0f, 16.0f);
            stroke (g, loop, 1.8f);
            // Both insert switches share the loop; the position switch adds a dot inside it.
            if (which == P::insertPosition)
                g.fillEllipse (10.0f, 9.0f, 4.0f, 4.0f);
            break;
        }
        case P::pre:
        case P::post:
            g.setFont (arialFont (9.0f, true));
            g.drawText (which == P::pre ? "PRE" : "POST", face, juce::Justification::centred, false);
            break;
        case P::mainStereo:
        case P::mono:
            g.setFont (arialFont (10.0f, true));
            g.drawText (which == P::mainStereo ? "LR" : "M/C", face, juce::Justification::centred, false);
            break;
    }
    return image;
}

// A chain block: a rounded box with its name, lit while on.
juce::Image drawChainIcon (C which, bool on)
{
    const int w = which == C::eq ? 84 : 40;
    juce::Image image (juce::Image::ARGB, w, 36, true);
    juce::Graphics g (image);
    const juce::Rectangle<float> face (1.0f, 3.0f, static_cast<float> (w) - 2.0f, 30.0f);
    g.setColour (Colour (on ? 0xff63a9ff : 0xff2a2a2a));
    g.fillRoundedRectangle (face, 4.0f);
    g.setColour (Colour (on ? 0xffa8ceff : 0xff5e5e5e));
    g.drawRoundedRectangle (face, 4.0f, 1.2f);
    // Indexed by the value of Chain, so the order here must follow the enumerators, from phantom
    // at 0 to dyn at 5.
    static const char* const names[] = { "48V", "DLY", "LC", "GATE", "EQ", "DYN" };
    g.setColour (Colour (on ? 0xff111111 : 0xff9a9a9a));
    g.setFont (arialFont (which == C::eq ? 18.0f : 13.0f, true));
    g.drawText (names[static_cast<int> (which)], face, juce::Justification::centred, false);
    return image;
}

// Each picture takes two neighbouring keys, off and on. The 12 switches use 16 to 39, so polarity
// (3) pressed is 16 + 6 + 1 = 23, and the chain icons use 64 to 75. A 25th switch would run into
// the chain keys.
enum Key : int
{
    kLowCut = 0,   // + on
    kBandOn = 2,   // + on
    kSwitch = 16,  // + 2 x switch + pressed
    kChain = 64,   // + 2 x chain + on
};
} // namespace

namespace ChannelPictures
{
juce::Image lowCutSwitch (bool on) { return cachedPicture (kCacheBase + kLowCut + (on ? 1 : 0), [=] { return drawLowCutSwitch (on); }); }
juce::Image bandOnSwitch (bool on) { return cachedPicture (kCacheBase + kBandOn + (on ? 1 : 0), [=] { return drawBandOnSwitch (on); }); }
juce::Image switchPicture (Switch which, bool pressed)
{
    return cachedPicture (kCacheBase + kSwitch + 2 * static_cast<int> (which) + (pressed ? 1 : 0), [=] { return drawSwitch (which, pressed); });
}
juce::Image chainIcon (Chain which, bool on)
{
    return cachedPicture (kCacheBase + kChain + 2 * static_cast<int> (which) + (on ? 1 : 0), [=] { return drawChainIcon (which, on); });
}
} // namespace ChannelPictures
