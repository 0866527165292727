#include "apppictures.h"

namespace
{
juce::Image drawLayerEdit (bool pressed)
{
    juce::Image image (juce::Image::ARGB, 72, 72, true);
    juce::Graphics g (image);
    const juce::Rectangle<float> face (4.0f, 4.0f, 64.0f, 64.0f);
    g.setColour (juce::Colour (pressed ? 0xff63a9ff : 0xff3e3e3e));
    g.fillRoundedRectangle (face, 8.0f);
    g.setColour (juce::Colour (0xff8a8a8a));
    g.drawRoundedRectangle (face, 8.0f, 3.0f);
    juce::Path tick;
    tick.startNewSubPath (20.0f, 37.0f);
    tick.lineTo (31.0f, 49.0f);
    tick.lineTo (53.0f, 23.0f);
    g.setColour (juce::Colour (pressed ? 0xff111111 : 0xffededed));
    g.strokePath (tick, juce::PathStrokeType (7.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    return image;
}

juce::Image drawWidth (bool pressed)
{
    juce::Image image (juce::Image::ARGB, 28, 52, true);
    juce::Graphics g (image);
    g.setColour (juce::Colour (0xff2f2f2f));
    g.fillRoundedRectangle (1.0f, 1.0f, 26.0f, 50.0f, 5.0f);
    g.setColour (juce::Colour (0xff8a8a8a));
    g.drawRoundedRectangle (1.0f, 1.0f, 26.0f, 50.0f, 5.0f, 2.0f);
    // Pointing right (narrow the panel); the pressed look points left (widen it again).
    juce::Path triangle;
    if (pressed)
        triangle.addTriangle (19.0f, 16.0f, 19.0f, 36.0f, 8.0f, 26.0f);
    else
        triangle.addTriangle (9.0f, 16.0f, 9.0f, 36.0f, 20.0f, 26.0f);
    g.setColour (juce::Colour (0xff63a9ff));
    g.fillPath (triangle);
    return image;
}
} // namespace

namespace AppPictures
{
juce::Image layerEditNormal() { return drawLayerEdit (false); }
juce::Image layerEditPressed() { return drawLayerEdit (true); }
juce::Image widthNormal() { return drawWidth (false); }
juce::Image widthPressed() { return drawWidth (true); }
} // namespace AppPictures
