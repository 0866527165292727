#pragma once
// The "Mixer" page of the channel section. While its tab is shown the section lies behind the
// fader viewport, so only a 43 px column at its left edge is seen beside the strips: the selected
// strip's scribble field and level meter. The channel section drives it from outside: it binds
// the name field on a selection change, feeds the meter from meter set 6 and ends the move mode
// on every tab or fader-layer change.

#include "mixer/mixerowner.h"
#include "mixer/strips/namefield.h"
#include "widgets/controls/gmeter.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ChannelMixer : public juce::Component, private juce::AsyncUpdater
{
public:
    static constexpr int kColumnWidth = 43;
    // Where the selected strip's default name stands, under the name field.
    static juce::Rectangle<int> defaultNameArea() { return { 0, 30, 43, 20 }; }

    explicit ChannelMixer (MixerOwner& owner);
    ~ChannelMixer() override;

    // The name field shows the selected strip and the default name under it is repainted. A run
    // of selection changes is shown once, when the message loop gets to it.
    void showSelectedStrip (int strip);
    // Ends the move mode of the active fader layer (nothing while it is off).
    void endMove();

    NameField& getNameField() { return nameField; }
    gMeter& getMeter() { return meter; }

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    void handleAsyncUpdate() override;

    [[maybe_unused]] MixerOwner& owner;
    NameField nameField { 0, false };
    gMeter meter { 0 };
    int shownStrip = 0;
};
