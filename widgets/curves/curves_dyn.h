#pragma once
// The static transfer curve (output level over input level) of a strip's gate or of its
// compressor/expander, computed from the strip's leaves. It shows what the processor would do;
// it does not process audio.

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class Cdyngraph : public juce::Component
{
public:
    // The most columns a graph holds: a wider graph draws its first kMaxPoints columns.
    static constexpr int kMaxPoints = 120;

    // n: the graph's size in pixels; the points start as the diagonal n, n − 1, … 1.
    explicit Cdyngraph (int n);

    // Refill the points from strip 0-71's "gate" or "dyn" section, then repaint. A strip without
    // that section leaves no curve: only the background is drawn until the next computation.
    void computeGateCurve (int strip);
    void computeDynCurve (int strip);

    void paint (juce::Graphics&) override;

    // y of column i in pixels from the top.
    float getPoint (int i) const { return points[static_cast<size_t> (juce::jlimit (0, kMaxPoints - 1, i))]; }
    bool hasCurve() const { return curveShown; }

    float lineWidth = 1.8f;
    juce::Colour backgroundColour { 0xff000000 };
    juce::Colour secondColour { juce::Colours::darkgrey }; // kept for the owners; not drawn
    juce::Colour curveColour { 0xff63a9ff };

private:
    // Columns that the current width fills.
    int columns() const { return juce::jlimit (0, kMaxPoints, getWidth()); }

    std::array<float, kMaxPoints> points {};
    bool curveShown = true;
};
