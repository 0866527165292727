#pragma once
// The narrow column at the left edge of the channel pages: the selected strip's scribble field
// (icon and name) above the strip's input and output level meters. The page that owns it binds it
// in its setChannel and feeds the two meters from meter set 6 (values 0 and 3) in its
// handleMessage; the field itself hears no change records and subscribes nothing.

#include "mixer/mixerowner.h"
#include "mixer/strips/namefield.h"
#include "widgets/controls/gmeter.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ChannelInputfield : public juce::Component
{
public:
    static constexpr int kX = 1, kY = 0, kWidth = 80, kHeight = 306;

    explicit ChannelInputfield (MixerOwner& owner);

    // Shows strip x; both meters drop to their bottom until the next meter set.
    void setChannel (int x);
    void setInLevel (float level) { inMeter.setLevel (level, 0); }
    void setOutLevel (float level) { outMeter.setLevel (level, 0); }

    int getStrip() const { return strip; }
    NameField& getNameField() { return nameField; }
    gMeter& getInMeter() { return inMeter; }
    gMeter& getOutMeter() { return outMeter; }

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    [[maybe_unused]] MixerOwner& owner;
    NameField nameField { 0, true };
    gMeter inMeter { 0 };
    gMeter outMeter { 0 };
    int strip = 0;
};
