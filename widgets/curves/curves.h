#pragma once
// Curve displays of the channel editor: the envelope times of a gate or dynamics section
// (CtimeCurve), the response of its side-chain key filter (CenvCurve) and the equaliser response
// with draggable band handles (CeqCurve, FilterDrag).
//
// The frequency axis of every curve is logarithmic from 20 Hz to 20 kHz. A response value R is
// twice the response in dB (20·log10 of the squared magnitude); it sits at
// y(R) = h − (R / range + 1) × h × centre.

#include "model/console/filtermath.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

// Fraction of the width at which a frequency stands: 0 at 20 Hz, 1 at 20 kHz.
double curveXFraction (double frequency);
// The frequency shown at fraction x of the width (clamped to 1 at the right).
double curveFrequencyAt (double fraction);

//==============================================================================
// The envelope as a trapezoid: attack rising, a centred hold, release falling. The times are read
// from the strip's leaves at every repaint.
class CtimeCurve : public juce::Component
{
public:
    // section: 0 the gate, 1 the dynamics.
    explicit CtimeCurve (int section);

    void setLineColour (juce::Colour c) { lineColour = c; }
    void setFillColour (juce::Colour c) { fillColour = c; }

    // The corners of the trapezoid for the current leaves; valid is false when the strip has no
    // such section (then only the background is drawn).
    struct Shape
    {
        bool valid = false;
        int attackStart = 0, holdStart = 0, holdEnd = 0, releaseEnd = 0, top = 0;
    };
    Shape computeShape() const;

    void paint (juce::Graphics&) override;

    const int section;
    int channel = 0; // strip index 0-79 whose leaves are drawn
    juce::Colour backgroundColour { 0xff000000 };
    juce::Colour lineColour { 0xff63a9ff };
    juce::Colour fillColour { juce::Colour (0xff63a9ff).withAlpha (0.5f) };
    int drawMode = 2; // 0 stroke only, 1 fill only, 2 both
    float lineThickness = 1.8f;
};

//==============================================================================
// The response of a side-chain key filter with a marker at its frequency.
class CenvCurve : public juce::Component
{
public:
    explicit CenvCurve (int section);

    void setLineColour (juce::Colour c) { lineColour = c; }
    void setFillColour (juce::Colour c) { fillColour = c; }

    // type: the key filter's type leaf, 0-8 ("LC6", "LC12", "HC6", "HC12", then band-passes of Q
    // 1, 2, 3, 5 and 10). Computes the filter and repaints; a type above 8 shows a flat line.
    void setKeyFilter (float frequency, int type);
    // The response value R at a frequency.
    double responseAt (float frequency) const;
    // The y coordinate of a response value at the current height.
    float yOf (double r) const;

    void paint (juce::Graphics&) override;

    DisplayBiquad slot;
    float keyFrequency = 0.0f;
    float centre = 0.7f; // fraction of the height, from the bottom, where R = 0 lies
    int range = 40;
    const int section;
    juce::Colour backgroundColour { 0xff000000 };
    juce::Colour lineColour { 0xff808080 };
    juce::Colour fillColour { juce::Colour (0xff808080).withAlpha (0.5f) };
    int drawMode = 2;
    float lineThickness = 1.8f;
};

//==============================================================================
class CeqCurve;

// A round band handle. Dragging sideways moves the band's frequency, up and down its gain, with
// Ctrl or the right button its Q; the wheel steps the Q.
class FilterDrag : public juce::Component
{
public:
    FilterDrag (CeqCurve& curve, int band);

    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;

    int getBand() const { return band; }
    juce::Point<int> getLastPosition() const { return { lastX, lastY }; }

private:
    friend class CeqCurve;
    int lastX = 0, lastY = 0; // screen position at the last processed event
    int width = 0, height = 0;
    CeqCurve& curve;
    const int band;
};

// The summed response of up to six filter slots over a logarithmic axis, with a grid and one
// handle per band. The owner pushes band settings and repaints; the handles edit the selected
// strip's band leaves directly.
class CeqCurve : public juce::Component
{
public:
    static constexpr int kSlots = 6;
    // Equaliser type 0-13 to a filter shape (types 0-5) or a slope type of the cascade (6-13).
    static constexpr int kEqTypeShapes[14] = { 16, 17, 18, 19, 20, 21, 0, 1, 2, 3, 4, 5, 6, 7 };

    CeqCurve();
    ~CeqCurve() override;

    void setBand (int channel, int band, int type, float frequency, float gain, float q);
    // Slots 4 and 5 become the two halves of the channel's fourth-order low cut.
    void setLowCut (float frequency);
    // Lays out and shows handles 0 .. n − 1; takes the message-manager lock itself.
    void setBandCount (int n);
    // The summed response value R of slots firstSlot .. endSlot − 1 (paint sets the range for
    // each curve it draws).
    double responseAt (float frequency) const;
    void setSlotRange (int first, int end)
    {
        firstSlot = juce::jlimit (0, kSlots, first);
        endSlot = juce::jlimit (firstSlot, kSlots, end);
    }
    // The edit behind the handles on the selected strip: what 1 frequency, 2 gain, 3 Q.
    void adjustBand (int band, int what, int delta);
    void resetBand (int slot);

    void setBandFrequency (int index, float frequency) { bandFrequency[clampBand (index)] = frequency; }
    void setBandGain (int index, float gain) { bandGain[clampBand (index)] = gain; }
    void setBandColour (int index, juce::Colour c) { bandColours[clampBand (index)] = c; }
    void setLineColour (int index, juce::Colour c) { lineColours[static_cast<size_t> (index & 1)] = c; }
    void setFillColour (int index, juce::Colour c) { fillColours[static_cast<size_t> (index & 1)] = c; }
    // Also writes the local "chan/eqband" leaf.
    void setSelectedBand (int band);
    void setFillOnly() { drawMode = 1; }

    // The y coordinate of a response value at the current height.
    float yOf (double r) const;
    FilterDrag& getHandle (int band) { return *handles[clampBand (band)]; }
    const DisplayBiquad& getSlot (int s) const { return slots[clampBand (s)]; }
    float getPixelsPerStep() const { return pixelsPerStep; }
    int getSelectedBand() const { return selectedBand; }
    int getBandCount() const { return bandCount; }
    int getChannel() const { return channel; }

    void resized() override;
    void paint (juce::Graphics&) override;

    // Fraction of a frequency step left over from the last drag, per band, shared by every curve.
    static std::array<float, kSlots> frequencyRemainder;

    int range = 40;
    int mode = 0; // bit 0 the equaliser is on, bit 1 the preamp low cut is on
    float centre = 0.5f;
    int curveCount = 2;
    int firstHandle = 0;
    int handleOffset = 20;
    juce::Colour backgroundColour { 0x00000000 };
    juce::Colour gridColour { juce::Colours::darkgrey };
    std::array<juce::Colour, 2> lineColours;
    std::array<juce::Colour, 2> fillColours;
    std::array<juce::Colour, kSlots> bandColours;
    int drawMode = 2;
    float lineThickness = 1.8f;

private:
    friend class FilterDrag;
    static size_t clampBand (int i) { return static_cast<size_t> (juce::jlimit (0, kSlots - 1, i)); }
    void drawGrid (juce::Graphics&, int w, int h);
    void drawCurve (juce::Graphics&, int w, int h, juce::Colour line, juce::Colour fill);
    // Writes the selected band to the local "chan/eqband" leaf.
    static void writeEditedBand (int band);

    std::array<DisplayBiquad, kSlots> slots {};
    int selectedBand = 0;
    int firstSlot = 0;
    int endSlot = kSlots;
    int channel = 0;
    float pixelsPerStep = 0.0f;
    int bandCount = 0;
    std::array<float, kSlots> bandFrequency {};
    std::array<float, kSlots> bandGain {};
    std::array<std::unique_ptr<FilterDrag>, kSlots> handles;
};
