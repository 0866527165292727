/*
 * Builds the small pictures of a readout: digits, decimal points and unit signs. Each public
 * function limits or folds its arguments into a key, then hands cachedPicture the key, the size
 * and a painter that fills the ground and draws the ink. The three colour helpers give the
 * painters one palette per style, and digit composes its glyph from seven calls of bar. Keys must
 * differ between any two different pictures, so the functions set separate bits of a common base.
 */
#include "effects/art/segmentart.h"

#include "widgets/look/cachedpicture.h"
#include "widgets/look/widgetfonts.h"

namespace SegmentArt
{
namespace
{
using juce::Colour;

// The low 48 bits are zero, which leaves room to mix in the kind of picture, the style and the
// glyph.
constexpr juce::int64 kCacheBase = 0x5e67000000000000LL;

// Segments a (top), b (top right), c (bottom right), d (bottom), e (bottom left), f (top left),
// g (middle) of each glyph.
constexpr unsigned char kSegments[12] = {
    0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f, 0x00, 0x40,
};

Colour ground (Style s) { return s == Style::green ? Colour (0xff7fc25a) : Colour (0xff160606); }
Colour litInk (Style s) { return s == Style::green ? Colour (0xff10240c) : Colour (0xffff3a24); }
// Close to the ground colour, so that segments that are off remain faintly visible.
Colour unlitInk (Style s) { return s == Style::green ? Colour (0xff72ae51) : Colour (0xff2e0d0a); }

// A horizontal or vertical bar with bevelled ends between two points.
void bar (juce::Graphics& g, juce::Point<float> a, juce::Point<float> b, float thick)
{
    // Both ends of a horizontal segment use the same height, while the upright ones lean a little
    // and so cannot be told by equal x.
    const bool horizontal = std::abs (a.y - b.y) < 0.01f;
    const float t = thick * 0.5f;
    juce::Path p;
    if (horizontal)
    {
        // The bar is a hexagon with its points exactly at a and b, so bars that share a corner
        // meet there with their bevels. The offsets expect a to be the left end, or the top end in
        // the other branch, and the bar to be longer than it is thick.
        p.startNewSubPath (a.x, a.y);
        p.lineTo (a.x + t, a.y - t);
        p.lineTo (b.x - t, b.y - t);
        p.lineTo (b.x, b.y);
        p.lineTo (b.x - t, b.y + t);
        p.lineTo (a.x + t, a.y + t);
    }
    else
    {
        p.startNewSubPath (a.x, a.y);
        p.lineTo (a.x + t, a.y + t);
        p.lineTo (b.x + t, b.y - t);
        p.lineTo (b.x, b.y);
        p.lineTo (b.x - t, b.y - t);
        p.lineTo (a.x - t, a.y + t);
    }
    p.closeSubPath();
    g.fillPath (p);
}
} // namespace

juce::Image digit (Style style, int glyph)
{
    const int w = 12;
    const int h = style == Style::green ? 17 : 22;
    // Limited before the key is built, so the table index stays in range and out-of-range values
    // share a picture: -1 gives glyph 0 and 15 gives the minus sign.
    glyph = juce::jlimit (0, 11, glyph);
    // The style sits in bit 8, above the glyph's four bits: red glyph 5 adds 0x105 to the base.
    const juce::int64 key = kCacheBase ^ (static_cast<juce::int64> (style) << 8) ^ glyph;
    return cachedPicture (key, w, h,
                          [&] (juce::Graphics& g)
                          {
                              g.fillAll (ground (style));
                              const float thick = style == Style::green ? 2.0f : 2.4f;
                              // For the green digit, 17 high, bottom is 14.5 and mid 8.25; for the
                              // red one, 22 high, they are 19.5 and 10.75.
                              const float l = 2.5f, r = static_cast<float> (w) - 2.0f;
                              const float top = 2.0f, bottom = static_cast<float> (h) - 2.5f, mid = (top + bottom) * 0.5f;
                              // A slight lean, as on a real readout.
                              const float lean = 0.6f;
                              const juce::Point<float> tl (l + lean, top), tr (r + lean, top), ml (l, mid), mr (r, mid), bl (l - lean, bottom),
                                  br (r - lean, bottom);
                              const std::pair<juce::Point<float>, juce::Point<float>> seg[7] = {
                                  { tl, tr }, { tr, mr }, { mr, br }, { bl, br }, { ml, bl }, { tl, ml }, { ml, mr },
                              };
                              for (int s = 0; s < 7; ++s)
                              {
                                  // Bit s of the glyph belongs to entry s of seg, so the order of
                                  // seg must stay that of the segment letters a to g.
                                  const bool on = (kSegments[glyph] >> s) & 1;
                                  g.setColour (on ? litInk (style) : unlitInk (style));
                                  auto [a, b] = seg[s];
                                  // Puts the left or upper end first, as bar expects; with the
                                  // ends reversed its bevels would stick out past them.
                                  if (a.y > b.y || (std::abs (a.y - b.y) < 0.01f && a.x > b.x))
                                      std::swap (a, b);
                                  bar (g, a, b, thick);
                              }
                          });
}

juce::Image point (Style style, bool lit)
{
    // Bit 20 keeps points apart from digits, which use only the bits up to 8.
    const juce::int64 key = kCacheBase ^ 0x100000 ^ (static_cast<juce::int64> (style) << 8) ^ (lit ? 1 : 0);
    return cachedPicture (key, 3, 3,
                          [&] (juce::Graphics& g)
                          {
                              g.fillAll (ground (style));
                              g.setColour (lit ? litInk (style) : unlitInk (style));
                              g.fillEllipse (0.0f, 0.0f, 3.0f, 3.0f);
                          });
}

juce::Image unit (int code)
{
    static const char* const texts[10] = { "", "ms", "s", "Hz", "dB", "%", "", "m", "kHz", "x" };
    code = juce::jlimit (0, 9, code);
    // Bit 21 marks the units. No style goes into the key, as units are drawn in red only.
    const juce::int64 key = kCacheBase ^ 0x200000 ^ code;
    return cachedPicture (key, 24, 12,
                          [&] (juce::Graphics& g)
                          {
                              g.fillAll (ground (Style::red));
                              g.setColour (litInk (Style::red));
                              g.setFont (arialFont (10.0f, true));
                              g.drawText (texts[code], 0, 0, 24, 12, juce::Justification::centredLeft, false);
                          });
}
} // namespace SegmentArt
