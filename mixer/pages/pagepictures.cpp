/*
 * Draws the page keys and the chain link with JUCE graphics on transparent images and hands them
 * out through the mixer's picture cache. key() turns a picture and its state into a cache number
 * and passes the matching drawing along with it; chainLink() does the same with one fixed number.
 * The drawing functions depend on nothing but their arguments, so one image per number is enough.
 */
#include "mixer/pages/pagepictures.h"

#include "mixer/mixerpictures.h"
#include "widgets/look/widgetfonts.h"

namespace
{
using juce::Colour;
using juce::Rectangle;

constexpr juce::uint32 kGreyFace = 0xff3e3e3e, kGreyEdge = 0xff8a8a8a, kGreyMark = 0xffbdbbba;
constexpr juce::uint32 kOrange = 0xffff9a1f, kBlue = 0xff63a9ff, kDark = 0xff111111, kFaint = 0xff5e5e5e;

void stroke (juce::Graphics& g, const juce::Path& p, float width)
{
    g.strokePath (p, juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

// A round 24 x 24 key with a short text: grey, or orange when down.
juce::Image drawTextKey (const char* text, bool down)
{
    // The last argument clears the image to transparent, so the page shows through in the corners
    // outside the circle.
    juce::Image image (juce::Image::ARGB, 24, 24, true);
    juce::Graphics g (image);
    g.setColour (Colour (down ? kOrange : kGreyFace));
    g.fillEllipse (1.0f, 1.0f, 22.0f, 22.0f);
    g.setColour (Colour (down ? kOrange : kGreyEdge));
    g.drawEllipse (1.0f, 1.0f, 22.0f, 22.0f, 1.2f);
    g.setColour (Colour (down ? kDark : kGreyMark));
    // Longer text needs the smaller font to fit the circle: "LR" is drawn at 10, "M/C" at 8.5.
    g.setFont (arialFont (juce::String (text).length() > 2 ? 8.5f : 10.0f, true));
    g.drawText (text, Rectangle<float> (1.0f, 1.0f, 22.0f, 22.0f), juce::Justification::centred, false);
    return image;
}

juce::Image drawTick (bool down)
{
    juce::Image image (juce::Image::ARGB, 24, 24, true);
    juce::Graphics g (image);
    const Colour c (down ? kBlue : kGreyEdge);
    g.setColour (c);
    g.drawRoundedRectangle (1.0f, 1.0f, 22.0f, 22.0f, 4.0f, 1.2f);
    juce::Path tick;
    tick.startNewSubPath (6.0f, 12.5f);
    tick.lineTo (10.0f, 17.0f);
    tick.lineTo (18.0f, 7.0f);
    stroke (g, tick, 2.4f);
    return image;
}

juce::Image drawGlobe (bool down)
{
    juce::Image image (juce::Image::ARGB, 36, 36, true);
    juce::Graphics g (image);
    const Colour c (down ? kBlue : kGreyEdge);
    g.setColour (c);
    g.drawEllipse (5.0f, 5.0f, 26.0f, 26.0f, 1.8f);
    g.drawEllipse (12.0f, 5.0f, 12.0f, 26.0f, 1.4f);
    g.drawLine (18.0f, 5.0f, 18.0f, 31.0f, 1.4f);
    g.drawLine (5.0f, 18.0f, 31.0f, 18.0f, 1.4f);
    // The ring has radius 13 around (18, 18), so 6.5 above the centre it reaches about 11.3 to
    // each side; this line reaches 10.5 and stays inside.
    g.drawLine (7.5f, 11.5f, 28.5f, 11.5f, 1.2f);
    g.drawLine (7.5f, 24.5f, 28.5f, 24.5f, 1.2f);
    return image;
}

// The power symbol in a ring; drawn at 36 x 36 and shown smaller where the button is.
juce::Image drawPower (bool down)
{
    juce::Image image (juce::Image::ARGB, 36, 36, true);
    juce::Graphics g (image);
    g.setColour (Colour (down ? kBlue : kGreyFace));
    g.fillEllipse (2.0f, 2.0f, 32.0f, 32.0f);
    g.setColour (Colour (down ? kBlue : kFaint));
    g.drawEllipse (2.0f, 2.0f, 32.0f, 32.0f, 2.0f);
    // The raised mark starts from the same kFaint as the ring's edge and is lightened to stand
    // out; brighter (0) leaves the dark mark as it is.
    g.setColour (Colour (down ? kDark : kFaint).brighter (down ? 0.0f : 0.4f));
    juce::Path ring;
    // JUCE measures arc angles clockwise from 12 o'clock, so 0.75 to 2 pi - 0.75 leaves a gap of
    // 1.5 radians at the top, where the bar goes.
    ring.addCentredArc (18.0f, 19.0f, 9.0f, 9.0f, 0.0f, 0.75f, juce::MathConstants<float>::twoPi - 0.75f, true);
    stroke (g, ring, 3.0f);
    g.fillRoundedRectangle (16.5f, 7.0f, 3.0f, 12.0f, 1.5f);
    return image;
}

// Two interlocked links, leaning.
juce::Image drawChain()
{
    juce::Image image (juce::Image::ARGB, 48, 48, true);
    juce::Graphics g (image);
    const auto turn = juce::AffineTransform::rotation (-juce::MathConstants<float>::pi / 4.0f, 24.0f, 24.0f);
    juce::Path first, second;
    first.addRoundedRectangle (4.0f, 17.0f, 24.0f, 14.0f, 7.0f);
    second.addRoundedRectangle (20.0f, 17.0f, 24.0f, 14.0f, 7.0f);
    g.setColour (Colour (kBlue));
    // Before the 45 degree turn the links span x 4-28 and 20-44, an overlap of 8; the white one is
    // stroked second and lies on top.
    g.strokePath (first, juce::PathStrokeType (4.5f), turn);
    g.setColour (Colour (0xffededed));
    g.strokePath (second, juce::PathStrokeType (4.5f), turn);
    return image;
}

// Keys in the mixer's picture cache.
constexpr int kFirstKey = 256, kChainKey = kFirstKey + 100;
} // namespace

namespace PagePictures
{
juce::Image key (Key which, bool down)
{
    // Two numbers per key: "LR" up is 256 and power down is 256 + 8 + 1 = 265. The chain's 356
    // leaves room for 50 keys; past that two pictures would share a number.
    return MixerPictures::cachedPicture (kFirstKey + 2 * static_cast<int> (which) + (down ? 1 : 0), [=] {
        switch (which)
        {
            case Key::mainStereo: return drawTextKey ("LR", down);
            case Key::monoCentre: return drawTextKey ("M/C", down);
            case Key::tick: return drawTick (down);
            case Key::globe: return drawGlobe (down);
            case Key::power: break;
        }
        return drawPower (down);
    });
}

juce::Image chainLink() { return MixerPictures::cachedPicture (kChainKey, drawChain); }
} // namespace PagePictures
