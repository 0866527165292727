#pragma once
// Sliders bound to a leaf. Slider position and leaf step are the same number: a bound slider
// runs from the leaf's minimum to its maximum step in steps of 1. While the mouse is over a
// slider, a bubble shows the leaf's value text with its unit.

#include "model/tree/cnode.h"
#include "widgets/windowsystem/pointerpass.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The value bubble of a slider, on a window that the pointer passes through.
class FaderPopupDisplayComponent : public PointerPassing<juce::BubbleComponent>
{
public:
    explicit FaderPopupDisplayComponent (juce::Slider& owner);

    // Stores the text, places the bubble next to its slider and repaints.
    void updatePosition (const juce::String& text);
    const juce::String& getText() const { return text; }

    void getContentSize (int& width, int& height) override;
    void paintContent (juce::Graphics&, int width, int height) override;

private:
    juce::Slider& owner;
    juce::Font font;
    juce::String text;
};

// The knob's bubble is the same component.
using PopupDisplayComponent = FaderPopupDisplayComponent;

// What xFader and xRotary share: the leaf, the writes, the bubble and its mouse handling.
class BoundSlider : public juce::Slider, public juce::Slider::Listener
{
public:
    ~BoundSlider() override;

    Cparam* getParam() const { return leaf; }
    // Shows the leaf's step without notification.
    void refresh();
    FaderPopupDisplayComponent& getBubble() { return *bubble; }

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    // The leaf's text of the value with its unit suffix (always appended; unit 0 gives one
    // blank). The leaf is only read: asking for a text never writes.
    juce::String getTextFromValue (double value) override;
    void sliderValueChanged (juce::Slider*) override;

protected:
    explicit BoundSlider (const juce::String& name);
    // Stores the leaf and, when it is not null, takes over its range and step.
    void bind (Cparam* newLeaf);

    Cparam* leaf = nullptr;
    std::unique_ptr<FaderPopupDisplayComponent> bubble;
};

// Linear fader. Style 1 is horizontal, any other vertical; style 2 also hides the thumb (the
// moving part of FxFader). Holding Ctrl or Alt while dragging gives fine steps.
class xFader : public BoundSlider
{
public:
    explicit xFader (int style);

    void setParam (Cparam* leaf);
    // Moves the fader without a leaf, without notification.
    void setPosition (int step);
    int getStyle() const { return style; }

private:
    int style;
};

// Rotary knob; only used as the invisible, mouse-handling part of FxRotary.
class xRotary : public BoundSlider
{
public:
    xRotary();

    void setParam (Cparam* leaf);
};

//==============================================================================
// Fader of the effects editors: draws the track and cap pictures of its type (0-11) and lays a
// transparent xFader over them.
class FxFader : public juce::Component
{
public:
    FxFader (int type, int maximumStep);

    // Sets the top step (the bottom one is 0) and the cap travel per step.
    void update (int maximumStep);
    void setParam (Cparam* leaf);
    void refresh();
    void setDoubleClickValue (int step);

    // The cap's y offset for the leaf's current step (0 at the top step).
    int getCapOffset();
    float getPixelsPerStep() const { return pixelsPerStep; }
    xFader& getFader() { return fader; }
    // The size its type gives once bound (0 x 0 before): the owner sizes the fader with it.
    int getBoundWidth() const { return faderWidth; }
    int getBoundHeight() const { return faderY + faderHeight; }

    void paint (juce::Graphics&) override;

private:
    const int type;
    int maximumStep = 0;
    const int minimumStep = 0;
    float pixelsPerStep = 0.0f;
    int shownStep = 0;
    xFader fader { 2 };
    int faderWidth = 0;
    int faderHeight = 0;
    int faderY = 0;
};

// Knob of the effects editors: shows one frame of a horizontal film strip and lays a transparent
// xRotary over it.
class FxRotary : public juce::Component
{
public:
    FxRotary (const juce::Image& strip, int frameCount, int multiplier = 1, int offset = 0);

    void setParam (Cparam* leaf);
    void refresh();

    int getFrame() const { return frame; }
    int getFrameWidth() const { return frameWidth; }
    int getFrameHeight() const { return frameHeight; }
    xRotary& getKnob() { return knob; }

    void paint (juce::Graphics&) override;

private:
    int frameWidth = 0;
    int frameHeight = 0;
    int frameCount;
    int multiplier;
    int offset;
    int frame = 0;
    juce::Image strip;
    xRotary knob;
};
