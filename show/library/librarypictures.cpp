/*
 * Paints the small pictures of the Library window in code and hands them out as images through
 * key() and section(). Each of these turns the enum value and the state into a cache number and
 * gives cachedPicture that number with a function that draws the picture. The drawing functions
 * start from a cleared image, lay down a plate and its border, and put the mark on top.
 */
#include "show/library/librarypictures.h"

#include "show/keysymbols.h"
#include "widgets/look/cachedpicture.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

#include <cmath>

namespace LibraryPictures
{
namespace
{
using juce::Colour;
using juce::Graphics;
using juce::Path;
using KeySymbols::line;
using KeySymbols::stroke;

constexpr juce::int64 kCacheBase = 0x5a37344c49420000LL; // cache keys of these pictures

// A line through the points.
void polyline (Graphics& g, std::initializer_list<juce::Point<float>> points)
{
    Path p;
    // Needs at least one point, since the first is read before the loop.
    p.startNewSubPath (*points.begin());
    for (auto point = points.begin() + 1; point != points.end(); ++point)
        p.lineTo (*point);
    stroke (g, p, 1.8f);
}

juce::Image drawKey (Key which, bool pressed)
{
    juce::Image image (juce::Image::ARGB, kKeySize, kKeySize, true);
    Graphics g (image);
    // The half-pixel inset lets the border, 1 wide and centred on its path, cover whole pixels
    // instead of smearing over two.
    const juce::Rectangle<float> area (0.5f, 0.5f, kKeySize - 1.0f, kKeySize - 1.0f);
    g.setColour (Colour (pressed ? WidgetColours::accent : WidgetColours::rowField));
    g.fillRoundedRectangle (area, 4.0f);
    g.setColour (Colour (pressed ? WidgetColours::text : WidgetColours::outline));
    g.drawRoundedRectangle (area, 4.0f, 1.0f);
    g.setColour (Colour (pressed ? WidgetColours::darkField : WidgetColours::text));
    KeySymbols::drawFileKey (g, which, 1.0f);
    return image;
}

// A section picture: a rounded plate with the section's mark and a lamp that is lit when the
// section is switched on.
juce::Image drawSection (Section which, bool on)
{
    const int width = which == Section::eq ? 84 : 40;
    juce::Image image (juce::Image::ARGB, width, 36, true);
    Graphics g (image);
    const juce::Rectangle<float> plate (1.0f, 1.0f, static_cast<float> (width) - 2.0f, 34.0f);
    g.setColour (Colour (on ? 0xff24476cu : 0xff2e2e2eu));
    g.fillRoundedRectangle (plate, 5.0f);
    g.setColour (Colour (on ? WidgetColours::accent : WidgetColours::offGrey));
    // Reduced so that the border, 2 wide, runs from 0.5 to 2.5 and stays inside the image.
    g.drawRoundedRectangle (plate.reduced (0.5f), 5.0f, 2.0f);

    const Colour ink (on ? WidgetColours::text : WidgetColours::offGrey);
    g.setColour (ink);
    g.setFont (arialFont (13.0f, true));
    auto text = [&g] (const char* t, juce::Rectangle<float> r) { g.drawText (t, r, juce::Justification::centred, false); };
    // The section's name under its mark.
    auto label = [&text, width] (const char* t) { text (t, { 0.0f, 20.0f, static_cast<float> (width), 13.0f }); };
    switch (which)
    {
        case Section::headamp:
            text ("48V", { 0.0f, 4.0f, 40.0f, 14.0f });
            text ("HA", { 0.0f, 18.0f, 40.0f, 14.0f });
            break;
        case Section::delay:
            g.drawEllipse (13.0f, 5.0f, 14.0f, 14.0f, 1.8f);
            stroke (g, line (20.0f, 12.0f, 20.0f, 7.5f), 1.6f);
            stroke (g, line (20.0f, 12.0f, 23.5f, 12.0f), 1.6f);
            label ("DLY");
            break;
        case Section::preamp:
        {
            // The low cut: a slope rising into a flat line.
            Path p;
            p.startNewSubPath (8.0f, 19.0f);
            // The control point lies level with the end point, so the curve arrives flat and joins
            // the line without a kink.
            p.quadraticTo (15.0f, 7.0f, 22.0f, 7.0f);
            p.lineTo (33.0f, 7.0f);
            stroke (g, p, 1.8f);
            label ("LC");
            break;
        }
        case Section::gate:
            polyline (g, { { 7, 19 }, { 14, 19 }, { 14, 7 }, { 26, 7 }, { 26, 19 }, { 33, 19 } });
            label ("GATE");
            break;
        case Section::dynamics:
            polyline (g, { { 8, 20 }, { 20, 9 }, { 32, 6 } });
            label ("DYN");
            break;
        case Section::eq:
        {
            // Four bands: a shelf, a bell up, a bell down and a shelf.
            Path p;
            p.startNewSubPath (6.0f, 20.0f);
            for (int x = 6; x <= 78; ++x)
            {
                const float fx = static_cast<float> (x);
                // y grows downwards, so the subtracted terms lift the curve from its base of 14.
                // The bells give y 8 at x 32 and y 19 at x 52, just above the label at 20; both
                // shelves bring the ends to about 10.
                const float y = 14.0f - 4.0f / (1.0f + std::exp ((fx - 14.0f) * 0.5f)) - 6.0f * std::exp (-std::pow ((fx - 32.0f) / 6.0f, 2.0f))
                                + 5.0f * std::exp (-std::pow ((fx - 52.0f) / 5.0f, 2.0f)) - 4.0f / (1.0f + std::exp (-(fx - 70.0f) * 0.5f));
                p.lineTo (fx, y);
            }
            stroke (g, p, 1.8f);
            label ("EQ");
            break;
        }
    }
    return image;
}
} // namespace

juce::Image key (Key which, bool pressed)
{
    return cachedPicture (kCacheBase + static_cast<int> (which) * 2 + (pressed ? 1 : 0), [=] { return drawKey (which, pressed); });
}

juce::Image section (Section which, bool on)
{
    // The 0x100 keeps sections clear of the keys: value 1 switched on gives 0x103, while a key of
    // value 1 pressed gives 3. Two pictures with one number would be mistaken for each other.
    return cachedPicture (kCacheBase + 0x100 + static_cast<int> (which) * 2 + (on ? 1 : 0), [=] { return drawSection (which, on); });
}
} // namespace LibraryPictures
