#pragma once
// The signal tap positions of an output (the values of its "pos" leaf), their names and colours,
// and the pop-up in which the user picks one.

#include "model/tree/cnode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

inline constexpr int kTapPositions = 9;

// The display names of the nine tap positions; odd values are the "+ Mute" variants.
extern const char* const kTapPositionNames[kTapPositions];

// The colour of a tap position: one per pair (value / 2): input, pre EQ, post EQ, pre fader,
// post fader.
juce::Colour tapColour (int position);

// The marker of a tap position: a circle of the position's colour, filled for the "+ Mute"
// variants (odd values) and outlined for the others.
void drawTapMarker (juce::Graphics& g, int position, juce::Rectangle<float> circle);

// The pop-up list of the nine tap positions, for one output's "pos" leaf. It lives in a call-out
// box: a click on a line writes that position and closes the box.
class TapSelector : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kWidth = 136;
    static constexpr int kHeight = 194;

    explicit TapSelector (Cparam* tapLeaf);
    ~TapSelector() override;

    int getCurrentValue() const { return currentValue; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    // The line under a position of the pop-up: (y - 2) / 21, limited to the nine lines.
    static int lineAt (int y);

    // The invisible surface over the list that reports clicks; it keeps where the mouse was.
    class tapButton : public juce::Button
    {
    public:
        tapButton();
        void paintButton (juce::Graphics&, bool, bool) override {}
        void mouseDown (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;
        // The mouse position of the latest press or release, in the button's coordinates.
        juce::Point<int> lastPosition;
    };

    tapButton& getClickSurface() { return *clickSurface; }

private:
    std::unique_ptr<tapButton> clickSurface;
    Cparam* const leaf;
    int currentValue = 0;
    int lineHeight = 21;
};
