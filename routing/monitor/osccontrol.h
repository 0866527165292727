#pragma once
// The "Oscillator" tab of the Monitor window: the console's test tone (destination, signal type,
// level, two frequencies and which one is used), its on switch and its level meter.

#include "model/queue/cmessage.h"
#include "routing/common/panelcontrols.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class gMeter;
class rButton;

class OscControl : public juce::Component
{
public:
    OscControl();
    ~OscControl() override;

    // Takes every record, whichever tab is shown; always false.
    bool handleMessage (const Cmessage& record);

    xButton& getToneSwitch() { return *tone; }
    xCombobox& getDestination() { return *destination; }
    rButton& getSignalType() { return *signalType; }
    rButton& getFrequencySelect() { return *frequencySelect; }
    gMeter& getMeter() { return *meter; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    PanelControls controls { *this };
    rButton* signalType = nullptr;
    rButton* frequencySelect = nullptr;
    xCombobox* destination = nullptr;
    xButton* tone = nullptr;
    gMeter* meter = nullptr;
};
