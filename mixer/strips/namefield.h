#pragma once
// The scribble strip of a strip index: the strip's name on its scribble colour, as the console
// shows it. A plain click selects the channel; a click with Ctrl or the right mouse button opens
// the name and colour pop-up. In icon mode the strip's scribble icon stands above the name and a
// click opens the icon picker.

#include "widgets/controls/xbutton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// A click with Ctrl held or with the right mouse button (the switching click of the strips).
bool isSwitchingClick();

class NameField : public juce::Component, public juce::Button::Listener
{
public:
    // strip: 0-79; iconMode is fixed for the field's life.
    NameField (int strip, bool iconMode);
    ~NameField() override;

    // Shows strip x (0-71 a console strip, 72-79 a DCA): its name, or its default name when the
    // name is empty, and its colour. Other indices only change the stored index.
    void setChannel (int x);
    void setText (const juce::String& text);
    // Scribble colour 0-15: 0-7 plain, 8-15 the inverted forms (coloured text on black).
    void setColour (int colourIndex);
    using juce::Component::setColour;
    // False paints the whole field black (an input without a source).
    void setShown (bool shown);

    int getStrip() const { return strip; }
    int getColourIndex() const { return colour; }
    bool isFieldShown() const { return shown; }
    bool isIconMode() const { return iconMode; }
    juce::String getText() const { return button->getButtonText(); }
    jButton& getButton() { return *button; }

    // Whether clicks act (true at construction).
    bool clickable = true;

    // The table of the scribble colours: background, outline (transparent for none) and text.
    static juce::Colour backgroundOf (int colourIndex);
    static juce::Colour outlineOf (int colourIndex);
    static juce::Colour textOf (int colourIndex);

    void resized() override;
    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override;

private:
    std::unique_ptr<jButton> button;
    int strip;
    int colour = 0;
    const bool iconMode;
    bool shown = true;
    bool coloured = false; // the button's text colours are set
};
