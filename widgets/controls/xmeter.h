#pragma once
// One meter bar: a gradient-filled rectangle whose extent follows a value in display units, and
// the connection seam that every meter reads before it shows a value.

#include <juce_gui_basics/juce_gui_basics.h>

// Whether a console is connected, as the meters see it. The application installs the link's
// connected flag; until then (and in a program without a link) every meter reads "not connected"
// and parks at its bottom.
namespace MeterConnection
{
using Source = bool (*)();
// Installs the flag's reader; null restores "never connected".
void setSource (Source source);
bool isConnected();
} // namespace MeterConnection

// Level bar. Styles: 0 and 2 a level gradient rising from the bottom (green, yellow, red at the
// top); 1 a colour gradient hanging from the top; 3 a fading red hanging from the top; any other
// style draws nothing.
class xMeter : public juce::Component
{
public:
    explicit xMeter (int style);

    // A display value v sets the bar's boundary: at or below the range the bar is empty, 0 puts
    // the boundary at the top and a positive value above it (clipped). Repaints the bar.
    void setValue (float v);
    // Store only; the next setValue uses them.
    void setRange (float bottom) { range = bottom; }
    using juce::Component::setColour;
    void setColour (juce::Colour c) { colour = c; }

    int getStyle() const { return style; }
    juce::Colour getColour() const { return colour; }
    // The bar's boundary in pixels from the top edge.
    float getBarTop() const { return barTop; }
    float getRange() const { return range; }

    void paint (juce::Graphics&) override;

private:
    int style;
    juce::Colour colour { 0xff00ec27 };
    float barTop = -80.0f;
    float range = -80.0f;
};

// dB of a linear level as the meters count it: 20·log10(v), −127 at or below 5e-7.
float meterDecibels (float v);
