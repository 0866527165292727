#include "routing/rta/rtapictures.h"

#include "widgets/look/widgetcolours.h"

namespace
{
// One arrow along the diagonal from the centre towards a corner, its head at the corner end
// (outward) or at the centre end (inward).
void drawArrow (juce::Graphics& g, juce::Point<float> centreEnd, juce::Point<float> cornerEnd, bool outward)
{
    const juce::Line<float> line = outward ? juce::Line<float> (centreEnd, cornerEnd) : juce::Line<float> (cornerEnd, centreEnd);
    juce::Path arrow;
    arrow.addArrow (line, 5.0f, 15.0f, 13.0f);
    g.fillPath (arrow);
}

juce::Image draw (bool inward)
{
    constexpr float size = static_cast<float> (RtaPictures::kSize);
    juce::Image image (juce::Image::ARGB, RtaPictures::kSize, RtaPictures::kSize, true);
    juce::Graphics g (image);
    const juce::Rectangle<float> face (3.0f, 3.0f, size - 6.0f, size - 6.0f);
    g.setColour (juce::Colour (WidgetColours::rowField));
    g.fillRoundedRectangle (face, 8.0f);
    g.setColour (juce::Colour (WidgetColours::offGrey));
    g.drawRoundedRectangle (face, 8.0f, 3.0f);

    g.setColour (juce::Colour (inward ? WidgetColours::accent : WidgetColours::text));
    const float c = size / 2.0f;
    const float near = 6.0f;  // distance of the centre ends from the middle
    const float far = 23.0f;  // distance of the corner ends from the middle
    for (const auto& d : { juce::Point<float> (-1.0f, -1.0f), juce::Point<float> (1.0f, -1.0f), juce::Point<float> (-1.0f, 1.0f),
                           juce::Point<float> (1.0f, 1.0f) })
        drawArrow (g, { c + d.x * near, c + d.y * near }, { c + d.x * far, c + d.y * far }, ! inward);
    return image;
}
} // namespace

namespace RtaPictures
{
juce::Image compactOff() { return draw (false); }
juce::Image compactOn() { return draw (true); }
} // namespace RtaPictures
