#pragma once
// The "Mixer" page of the channel section. While its tab is shown the section lies behind the
// fader viewport, so only a 43 px column at its left edge is seen beside the strips: the selected
// strip's scribble field and level meter, and three buttons acting on the active fader layer:
// save it to a bank preset file, load it from one, and reorder its columns by dragging ("Move",
// a drag pad over the fader section's columns). The channel section drives it from outside: it
// shows the selection in the name field, feeds the meter from meter set 6 and ends the move mode
// on every tab or fader-layer change.

#include "mixer/mixerowner.h"
#include "mixer/mousepad.h"
#include "mixer/strips/namefield.h"
#include "widgets/controls/gmeter.h"
#include "widgets/controls/xbutton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class ChannelMixer : public juce::Component, public juce::Button::Listener, private juce::AsyncUpdater
{
public:
    static constexpr int kColumnWidth = 43;
    static constexpr int kPadHeight = 660;

    explicit ChannelMixer (MixerOwner& owner);
    ~ChannelMixer() override;

    // The name field shows the selected strip and the default name under it is repainted. A run
    // of selection changes is shown once, when the message loop gets to it.
    void showSelectedStrip (int strip);
    // Ends the move mode: deletes the drag pad and shows the Move button off.
    void endMove();

    NameField& getNameField() { return nameField; }
    gMeter& getMeter() { return meter; }
    iButton& getSaveButton() { return saveButton; }
    iButton& getLoadButton() { return loadButton; }
    iButton& getMoveButton() { return moveButton; }
    MousePad* getDragPad() { return dragPad.get(); }

    // Where the selected strip's default name stands, under the name field.
    static juce::Rectangle<int> defaultNameArea() { return { 0, 30, 43, 20 }; }

    void resized() override;
    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override;

private:
    void handleAsyncUpdate() override;

    MixerOwner& owner;
    NameField nameField { 0, false };
    gMeter meter { 0 };
    iButton moveButton;
    iButton saveButton;
    iButton loadButton;
    std::unique_ptr<MousePad> dragPad;
    int shownStrip = 0;
};
