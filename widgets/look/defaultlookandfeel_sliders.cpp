// Slider drawing of the look: fader caps chosen by the slider's name ("main", "knob", "lcr"),
// value bars, the pan display, level and gain-reduction bars and pie-shaped knobs.

#include "widgets/look/defaultlookandfeel.h"

#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/look/widgetpictures.h"

using juce::Colour;
using juce::Graphics;
using juce::Path;
using juce::Rectangle;
using juce::Slider;

namespace
{
// A disabled slider never counts as hovered, even under the mouse, so it keeps its idle look and
// gets none of the pictures that appear only on hover.
bool isHovered (Slider& slider)
{
    return slider.isEnabled() && (slider.isMouseOverOrDragging() || slider.isMouseButtonDown());
}

// The thumb colour made lighter and less saturated while the slider is hovered.
Colour knobColour (Slider& slider)
{
    const bool hovered = isHovered (slider);
    // Keyboard focus alone drops the saturation boost but keeps full alpha; only hovering also
    // fades the colour to 0.7, which lets the background show through and makes it look lighter.
    const float saturation = (slider.hasKeyboardFocus (false) || hovered) ? 1.0f : 1.3f;
    return slider.findColour (Slider::thumbColourId).withMultipliedSaturation (saturation).withMultipliedAlpha (hovered ? 0.7f : 1.0f);
}

void drawPicture (Graphics& g, WidgetPictures::Id id, int x, int y, int w, int h)
{
    // The whole picture is scaled into the target rectangle. Drawing an image uses the current
    // opacity, so it is reset first, or a translucent colour set earlier would fade the picture.
    // Callers set their own colour again afterwards.
    const juce::Image picture = WidgetPictures::get (id);
    g.setOpacity (1.0f);
    g.drawImage (picture, x, y, w, h, 0, 0, picture.getWidth(), picture.getHeight());
}

// Level bar rising from the bottom (ordinary thumb colour), or one of the two bars hanging from
// the top (red and gain-reduction blue).
void drawVerticalBar (Graphics& g, int x, int width, int height, float p, Colour thumb)
{
    const float fx = static_cast<float> (x);
    const float w = static_cast<float> (width);
    const float h = static_cast<float> (height);
    using juce::ColourGradient;

    // The bar's kind is chosen by an exact ARGB match, so a slightly different red is drawn as a
    // level bar. Here p is the slider position measured from the top, and a smaller p gives a
    // longer bar: with h = 100 and p = 30 it covers 71 pixels from the top. The gradient starts
    // one height above the bar, so the red is already about half strength at the top edge.
    if (thumb.getARGB() == 0xffff0000)
    {
        g.setGradientFill (ColourGradient (Colour (0x00000000), 0.0f, -h, thumb, 0.0f, h, false));
        g.fillRect (Rectangle<float> (fx, 0.0f, w, h + 1.0f - p));
        return;
    }
    if (thumb.getARGB() == 0xff2070ff)
    {
        g.setGradientFill (ColourGradient (thumb, 0.0f, 0.0f, Colour (WidgetColours::accent), 0.0f, h, false));
        g.fillRect (Rectangle<float> (fx, 0.0f, w, h + 1.0f - p));
        return;
    }

    const Colour yellow (0xffffff00);
    const ColourGradient level (thumb, 0.0f, 0.9f * h, yellow, 0.0f, 0.1f, false);
    // Only a level reaching into the top tenth needs the second gradient towards red. With h = 200
    // and p = 10, the red part covers 10 to 20 and the level gradient everything from 20 down;
    // with p = 50 a single fill starts at 50.
    if (0.1f * h > p)
    {
        g.setGradientFill (ColourGradient (yellow, 0.0f, 0.1f * h, Colour (0xffff0000), 0.0f, 0.0f, false));
        g.fillRect (Rectangle<float> (fx, p, w, 0.1f * h - p));
        g.setGradientFill (level);
        g.fillRect (Rectangle<float> (fx, 0.1f * h, w, 0.9f * h + 1.0f));
    }
    else
    {
        g.setGradientFill (level);
        g.fillRect (Rectangle<float> (fx, p, w, h + 1.0f - p));
    }
}

// Pan display of a LinearBar slider with a transparent background: two wedges meeting in the
// middle, the value as a triangle out of the centre and a marker line.
void drawPanDisplay (Graphics& g, Slider& slider, int y, int width, int height, float p, Colour fill)
{
    const float w = static_cast<float> (width);
    const float h = static_cast<float> (height);
    const float cx = 0.5f * w + 0.5f;
    const float cy = 0.5f * h + 0.5f;
    const Colour outline = slider.findColour (Slider::rotarySliderOutlineColourId);
    const Colour dark (0xff212121);

    Path left;
    left.addTriangle (1.0f, 1.0f, 1.0f, h + 1.0f, cx, cy);
    Path right;
    right.addTriangle (w + 1.0f, 1.0f, w + 1.0f, h + 1.0f, cx, cy);

    Path value;
    // Which half the value lies in: -1 left, 1 right, 0 centred. Positions from cx to cx + 1 count
    // as centred, so neither wedge lights up and no value triangle is drawn.
    int side = 0;
    if (cx > p)
    {
        side = -1;
        // Scaling the half height by the distance from the centre keeps the triangle's edges along
        // those of the wedge. With w = 100, h = 20 and p = 25.25, cx is 50.5, cy is 10.5 and t is
        // 5.25, so the triangle's open side runs from 5.75 to 15.75.
        const float t = (cx - p) / cx * cy;
        value.addTriangle (p, cy - t + 0.5f, p, cy + t, cx, cy);
    }
    else if (p > cx + 1.0f)
    {
        side = 1;
        const float t = (p - cx) / cx * cy;
        value.addTriangle (p, cy - t + 0.5f, p, cy + t, cx, cy);
    }

    // The wedge on the value's side takes the outline colour, the other stays dark. The value is
    // filled last because it lies on top of its wedge.
    g.setColour (side < 0 ? outline : dark);
    g.fillPath (left);
    g.setColour (side > 0 ? outline : dark);
    g.fillPath (right);
    g.setColour (fill);
    g.fillPath (value);

    if (height > 0)
    {
        g.setColour (Colour (0xff5e5e5e));
        const int marker = static_cast<int> (p);
        g.drawVerticalLine (marker, static_cast<float> (y), static_cast<float> (y + height));
        // Off centre the marker becomes two pixels wide, growing away from the middle: at p =
        // 25.25 it takes columns 25 and 24.
        if (side != 0)
            g.drawVerticalLine (marker + side, static_cast<float> (y), static_cast<float> (y + height));
    }
}
} // namespace

// The bar styles are finished first and return, so a transparent thumb colour does not hide them.
// The background and thumb calls are qualified with the class name and therefore bypass virtual
// dispatch: a subclass overriding those two methods does not change what is drawn here.
void DefaultLookAndFeel::drawLinearSlider (Graphics& g, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                                           float maxSliderPos, const Slider::SliderStyle style, Slider& slider)
{
    const Colour thumb = slider.findColour (Slider::thumbColourId);

    if (style == Slider::LinearBarVertical)
    {
        drawVerticalBar (g, x, width, height, sliderPos, thumb);
        return;
    }

    if (style == Slider::LinearBar)
    {
        const Colour background = slider.findColour (Slider::backgroundColourId);
        g.fillAll (background);
        const Colour fill = slider.findColour (Slider::rotarySliderFillColourId).withMultipliedSaturation (slider.isEnabled() ? 1.0f : 0.5f);
        g.setColour (fill);
        // A fully transparent background selects the pan display. Otherwise the value is a plain
        // bar from the left, one pixel short at top and bottom; at or left of x there is nothing
        // to fill.
        if (background.getARGB() == 0x00000000)
            drawPanDisplay (g, slider, y, width, height, sliderPos, fill);
        else if (sliderPos > static_cast<float> (x))
            g.fillRect (Rectangle<float> (static_cast<float> (x), static_cast<float> (y + 1), sliderPos - static_cast<float> (x),
                                          static_cast<float> (height - 2)));
        // The frame comes last so that neither the bar nor the pan wedges cover it.
        g.setColour (slider.findColour (Slider::rotarySliderOutlineColourId));
        g.drawRect (slider.getLocalBounds());
        return;
    }

    // A fully transparent thumb colour hides the whole slider, track included.
    if (thumb.getARGB() == 0x00000000)
        return;
    const juce::String name = slider.getName();
    // Sliders with these three names get no track, only their cap.
    if (name != "main" && name != "knob" && name != "lcr")
        DefaultLookAndFeel::drawLinearSliderBackground (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
    DefaultLookAndFeel::drawLinearSliderThumb (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
}

void DefaultLookAndFeel::drawLinearSliderBackground (Graphics& g, int x, int y, int width, int height, float, float, float,
                                                     const Slider::SliderStyle style, Slider& slider)
{
    // The fill follows the slider's value, not the pixel position passed in, and
    // valueToProportionOfLength takes a skewed range into account.
    const float q = static_cast<float> (slider.valueToProportionOfLength (slider.getValue()));
    const Colour fill = slider.findColour (Slider::rotarySliderFillColourId);
    const Colour track = slider.findColour (Slider::trackColourId);
    const float fx = static_cast<float> (x);
    const float fy = static_cast<float> (y);
    const float w = static_cast<float> (width);
    const float h = static_cast<float> (height);

    const bool horizontal = style == Slider::LinearHorizontal || style == Slider::LinearBar || style == Slider::TwoValueHorizontal
                            || style == Slider::ThreeValueHorizontal;
    if (horizontal)
    {
        const float d = 0.7f * h;
        const Rectangle<float> bar (fx, fy + (h - d) / 2.0f, w, d);
        // Both parts share one edge, so they meet without gap or overlap: with w = 100 and q =
        // 0.25 the fill is 25 wide and the track takes the remaining 75.
        const Rectangle<float> filled = bar.withWidth (q * w);
        const Rectangle<float> rest = bar.withLeft (filled.getRight());
        g.setColour (fill);
        g.fillRect (filled);
        g.setColour (track);
        g.fillRect (rest);

        // The circle is centred on the bar's left end and reaches d / 2 left of x, so that much
        // room must exist there. For a height of 20, d is 14 and it sticks out 7 pixels. It is
        // painted after the bar to cover its start, and carries the slider's name.
        const Rectangle<float> knob (fx - d / 2.0f, bar.getY(), d, d);
        g.setColour (Colour (WidgetColours::darkField));
        g.fillEllipse (knob);

        g.setColour (slider.findColour (Slider::backgroundColourId));
        g.drawRect (rest, 1.0f);
        g.drawEllipse (knob, 1.0f);

        g.setColour (fill);
        g.setFont (arialFont (d - 2.0f, false));
        g.drawText (slider.getName(),
                    Rectangle<int> (x - static_cast<int> (d / 2.0f) + 1, static_cast<int> (bar.getY()) + 1, static_cast<int> (d) - 1,
                                    static_cast<int> (d) - 1),
                    juce::Justification::centred, false);
        return;
    }

    // This style has no track; its pointer alone shows the value.
    if (style == Slider::ThreeValueVertical)
        return;
    const float e = 0.7f * w;
    const Rectangle<float> bar (fx + (w - e) / 2.0f, fy, e, h);
    // The fill grows from the bottom: with h = 200 and q = 0.25 it takes the lowest 50 pixels and
    // the track the 150 above.
    const float filledHeight = q * h;
    g.setColour (fill);
    g.fillRect (bar.withTop (bar.getBottom() - filledHeight));
    g.setColour (track);
    g.fillRect (bar.withHeight (h - filledHeight));
}

void DefaultLookAndFeel::drawLinearSliderThumb (Graphics& g, int x, int y, int width, int height, float sliderPos,
                                                float minSliderPos, float maxSliderPos, const Slider::SliderStyle style,
                                                Slider& slider)
{
    const bool hovered = isHovered (slider);
    const Colour knob = knobColour (slider);
    const juce::String name = slider.getName();
    using Id = WidgetPictures::Id;

    switch (style)
    {
        case Slider::LinearHorizontal:
            // The thumb picture appears only on hover; at other times the end of the fill marks
            // the value.
            if (hovered)
                drawPicture (g, Id::horizontalThumb, static_cast<int> (sliderPos) - ((height >> 2) + 1), y, 15, 20);
            return;

        case Slider::LinearVertical:
        {
            // The cap follows the framework's thumb position; at the top end it moves up one
            // pixel more so that it stays inside the slider.
            int top = static_cast<int> (sliderPos);
            if (sliderPos == maxSliderPos)
                --top;
            if (name == "main")
            {
                const int centreX = x + width / 2;
                // Positions from 0 to height are squeezed into 9 to height - 9, which keeps the
                // cap's centre off the ends: for a height of 218, position 0 gives 9 and 218 gives
                // 209.
                const int centreY = static_cast<int> (sliderPos / static_cast<float> (height) * static_cast<float> (height - 18)) + 9;
                drawPicture (g, Id::mainFaderCap, centreX - 12, centreY - 19, 23, 40);
                // The colour must be set after the picture, since the two marks are painted on the
                // cap, at equal distances above and below its centre row.
                g.setColour (knob);
                g.fillRect (centreX - 2, centreY - 13, 3, 9);
                g.fillRect (centreX - 2, centreY + 5, 3, 9);
            }
            else if (hovered || name == "knob")
            {
                drawPicture (g, Id::knobCap, x + 2, top - ((width >> 2) - 1), 28, 15);
            }
            else if (name == "lcr")
            {
                g.setColour (knob);
                g.fillRect (x, top - 1, width, 3);
            }
            return;
        }

        case Slider::ThreeValueVertical:
            drawGlassPointer (g, static_cast<float> (x), static_cast<float> (static_cast<int> (sliderPos - static_cast<float> (width) / 2.0f)),
                              static_cast<float> (width), knob, 1.0f, -1);
            return;

        // Styles without a cap of their own, such as the two-value ones, keep the base class's
        // thumb.
        default:
            LookAndFeel_V3::drawLinearSliderThumb (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
            return;
    }
}

void DefaultLookAndFeel::drawRotarySlider (Graphics& g, int x, int y, int width, int height, float proportion, float startAngle,
                                           float endAngle, Slider& slider)
{
    // Two pixels are left free around the circle for the outline stroke. A side below 6 gives a
    // radius of 0 or less, and nothing is drawn.
    const int radius = juce::jmin (width / 2, height / 2) - 2;
    const float cx = static_cast<float> (x) + 0.5f * static_cast<float> (width);
    const float cy = static_cast<float> (y) + 0.5f * static_cast<float> (height);
    const float angle = startAngle + proportion * (endAngle - startAngle);

    // withAlpha replaces the colour's own alpha, so an enabled knob is at 0.7 when idle and opaque
    // under the mouse, whatever alpha was configured.
    const Colour colour = slider.isEnabled()
                              ? slider.findColour (Slider::rotarySliderFillColourId).withAlpha (slider.isMouseOverOrDragging() ? 1.0f : 0.7f)
                              : Colour (0x80808080);
    if (slider.findColour (Slider::thumbColourId).getARGB() == 0x00000000 || radius <= 0)
        return;

    const float r = static_cast<float> (radius);
    g.setColour (colour);
    Path filled;
    // The inner size of 0 makes a full pie slice down to the centre, from the start angle to the
    // value; the outline below spans the whole range up to the end angle.
    filled.addPieSegment (cx - r, cy - r, 2.0f * r, 2.0f * r, startAngle, angle, 0.0f);
    g.fillPath (filled);

    Path outline;
    outline.addPieSegment (cx - r, cy - r, 2.0f * r, 2.0f * r, startAngle, endAngle, 0.0f);
    // The stroke grows with the smaller side up to 1.5 pixels: a side of 20 gives 0.9, and from
    // about 34 on the limit applies.
    const float thickness = juce::jmin (static_cast<float> (juce::jmin (width, height)) * 0.45f, 15.0f) * 0.1f;
    g.strokePath (outline, juce::PathStrokeType (thickness));
}
