/*
 * Builds each button picture from vector shapes on a fresh transparent image; nothing is cached,
 * so every call draws again and returns its own image. The layer and width pictures are each
 * painted whole by one function, whose flag picks the look. The setup pictures go through drawKey,
 * which paints the shared face and then hands its drawing context to drawCog for the symbol.
 */
#include "app/apppictures.h"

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
    // The outline is centred on the face's edge, so half of its 3 pixels fall outside: it reaches
    // from 2.5 to 69.5, within the 72.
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
    // The two triangles mirror each other about x = 14, the middle of the 28 pixels: 9 becomes 19
    // and 20 becomes 8.
    if (pressed)
        triangle.addTriangle (19.0f, 16.0f, 19.0f, 36.0f, 8.0f, 26.0f);
    else
        triangle.addTriangle (9.0f, 16.0f, 9.0f, 36.0f, 20.0f, 26.0f);
    g.setColour (juce::Colour (0xff63a9ff));
    g.fillPath (triangle);
    return image;
}
void drawCog (juce::Graphics& g, juce::Colour colour, juce::Colour)
{
    // Eight teeth around a wheel with a hole (the hole is cut out by the even-odd rule).
    constexpr int kTeeth = 8;
    const juce::Point<float> centre (18.0f, 18.0f);
    juce::Path cog;
    for (int i = 0; i < kTeeth; ++i)
    {
        const float angle = juce::MathConstants<float>::twoPi * static_cast<float> (i) / kTeeth;
        juce::Path tooth;
        tooth.addRectangle (-2.5f, -12.5f, 5.0f, 6.0f);
        // Each tooth is turned about the origin before it moves to the centre; the other order
        // would swing it off the wheel. For i = 2 the angle is a quarter turn, and the tip goes
        // from 12.5 above the centre to 12.5 right of it, at (30.5, 18).
        tooth.applyTransform (juce::AffineTransform::rotation (angle).translated (centre));
        cog.addPath (tooth);
    }
    // The wheel is a path apart from the teeth, which reach 2 pixels into it: under the even-odd
    // rule one joint path would cut holes at those overlaps.
    juce::Path wheel;
    wheel.addEllipse (centre.x - 8.5f, centre.y - 8.5f, 17.0f, 17.0f);
    wheel.addEllipse (centre.x - 3.5f, centre.y - 3.5f, 7.0f, 7.0f);
    wheel.setUsingNonZeroWinding (false);
    g.setColour (colour);
    g.fillPath (cog);
    g.fillPath (wheel);
}

} // namespace

namespace AppPictures
{
juce::Image layerEditNormal() { return drawLayerEdit (false); }
juce::Image layerEditPressed() { return drawLayerEdit (true); }
juce::Image widthNormal() { return drawWidth (false); }
juce::Image widthPressed() { return drawWidth (true); }
juce::Image setupNormal() { return drawKey (false, drawCog); }
juce::Image setupLit() { return drawKey (true, drawCog); }

juce::Image drawKey (bool lit, const KeySymbol& symbol)
{
    juce::Image image (juce::Image::ARGB, 36, 36, true);
    juce::Graphics g (image);
    const juce::Rectangle<float> face (1.0f, 1.0f, 34.0f, 34.0f);
    const juce::Colour ground (lit ? 0xff63a9ff : 0xff3e3e3e);
    g.setColour (ground);
    g.fillRoundedRectangle (face, 5.0f);
    g.setColour (juce::Colour (0xff8a8a8a));
    g.drawRoundedRectangle (face, 5.0f, 1.5f);
    // The symbol comes last, over the face, and must set the ink itself, as the context still
    // holds the outline's grey. An empty function would throw here.
    symbol (g, juce::Colour (lit ? 0xff111111 : 0xffededed), ground);
    return image;
}
} // namespace AppPictures
