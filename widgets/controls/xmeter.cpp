/*
 * Turns display values into a bar boundary and paints the bar from it; a replaceable function
 * pointer answers whether a console is connected.
 */
#include "widgets/controls/xmeter.h"

#include "widgets/look/widgetcolours.h"

#include <atomic>
#include <cmath>

namespace MeterConnection
{
namespace
{
std::atomic<Source> source { nullptr };
}

void setSource (Source newSource) { source.store (newSource, std::memory_order_relaxed); }

bool isConnected()
{
    // Loaded once, so the null test and the call use the same pointer even if setSource runs in
    // between.
    const Source s = source.load (std::memory_order_relaxed);
    return s != nullptr && s();
}
} // namespace MeterConnection

// Zero, negative and NaN input fail the comparison and give -127, so log10 sees only positive
// values. 0.5 gives about -6.
float meterDecibels (float v) { return v > 5e-7f ? 20.0f * std::log10 (v) : -127.0f; }

xMeter::xMeter (int barStyle) : style (barStyle) {}

void xMeter::setValue (float v)
{
    const float h = static_cast<float> (getHeight());
    // Needs a negative range. With range -80 and height 200, -20 gives 50. The height is read now,
    // so after a resize the boundary is stale until the next call.
    barTop = v <= range ? h : v / range * h;
    repaint();
}

void xMeter::paint (juce::Graphics& g)
{
    using juce::Colour;
    using juce::ColourGradient;
    const float w = static_cast<float> (getWidth());
    const float h = static_cast<float> (getHeight());
    const float y = barTop;

    switch (style)
    {
        case 0:
        case 2:
        {
            const Colour yellow (0xffffff00);
            const ColourGradient lower (colour, 0.0f, 0.9f * h, yellow, 0.0f, 0.1f, false);
            if (y < 0.1f * h)
            {
                g.setGradientFill (ColourGradient (yellow, 0.0f, 0.1f * h, Colour (0xffff0000), 0.0f, 0.0f, false));
                // The extra half pixel overlaps the lower part and leaves no seam.
                g.fillRect (juce::Rectangle<float> (0.0f, y, w, 0.1f * h + 0.5f - y));
                g.setGradientFill (lower);
                g.fillRect (juce::Rectangle<float> (0.0f, 0.1f * h, w, 0.9f * h));
            }
            else
            {
                g.setGradientFill (lower);
                g.fillRect (juce::Rectangle<float> (0.0f, y, w, h - y));
            }
            return;
        }
        case 1:
            g.setGradientFill (ColourGradient (colour, 0.0f, 0.0f, Colour (WidgetColours::accent), 0.0f, h, false));
            // Hangs from the top with length h - y: a boundary of 50 in 200 paints 150.
            g.fillRect (juce::Rectangle<float> (0.0f, 0.0f, w, h - y));
            return;
        case 3:
            g.setGradientFill (ColourGradient (Colour (0x00000000), 0.0f, -h, Colour (0xffff0000), 0.0f, h, false));
            g.fillRect (juce::Rectangle<float> (0.0f, 0.0f, w, h - y));
            return;
        default:
            return;
    }
}
