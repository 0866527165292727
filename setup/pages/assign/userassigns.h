#pragma once
// The page of one user-assign set (A, B or C): its four encoders as faders with their target's
// name and value, and its eight buttons with their target's text. The page hosts the user-assign
// engine (setup/assign/userassign.h) for its set: it decodes the set's codes when built, hands
// the engine every change record, drives the tap flashing from the tick and mirrors its buttons
// to the surface's user keys while its set is the active one.
//
// A button lights by the engine's "buttonstate" (a strip's mute button while the strip is
// muted); only the automix and insert buttons are bound to their leaf and toggle it themselves.
// Every other press goes through the engine, so MIDI and remote buttons reach the console too.
//
// Message thread only.

#include "model/queue/cmessage.h"
#include "model/queue/receivers.h"
#include "widgets/controls/faderscale.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

// The name field of an encoder: filled and bordered in the set colour (0-15).
class UserTextField : public juce::Component
{
public:
    UserTextField();

    void setColourIndex (int index);
    int getColourIndex() const { return colourIndex; }
    void setText (const juce::String& text);
    juce::String getText() const { return button.getButtonText(); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    // The name: text only, on the field's own colours.
    class NameButton : public juce::Button
    {
    public:
        NameButton() : juce::Button ("name") {}
        void paintButton (juce::Graphics&, bool, bool) override;
        juce::Colour textColour;
    };

    int colourIndex = 0;
    NameButton button;
};

class UserAssigns : public juce::Component, public juce::Slider::Listener, public juce::Button::Listener
{
public:
    static constexpr int kWidth = 252, kHeight = 320;

    explicit UserAssigns (int set);
    ~UserAssigns() override;

    bool handleMessage (const Cmessage& record);
    int getSet() const { return set; }

    xFader& getKnob (int encoder) { return *knobs[static_cast<size_t> (encoder)]; }
    juce::Label& getValueLabel (int encoder) { return *valueLabels[static_cast<size_t> (encoder)]; }
    UserTextField& getNameField (int encoder) { return *nameFields[static_cast<size_t> (encoder)]; }
    xButton& getButton (int button) { return *buttons[static_cast<size_t> (button)]; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;

private:
    void refreshKnobs();
    void refreshButtonTexts();
    void refreshColour();
    void showValue (int encoder);
    void mirrorLeds();
    bool isActiveRemoteSet() const;

    const int set;
    std::array<std::unique_ptr<xFader>, 4> knobs;
    std::array<std::unique_ptr<FaderScale>, 4> scales;
    std::array<std::unique_ptr<juce::Label>, 4> valueLabels;
    std::array<std::unique_ptr<xButton>, 8> buttons;
    std::array<std::unique_ptr<UserTextField>, 4> nameFields;
    std::array<Cparam*, 4> knobLeaves {};
    std::array<Cparam*, 8> buttonLeaves {};
    int positionKnob = -1; // the card recorder's position knob, or -1
    int markerKnob = -1;
    int sessionKnob = -1;
    RecordReceivers::Registration registration;
};
