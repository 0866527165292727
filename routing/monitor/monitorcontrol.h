#pragma once
// The "Monitor" tab of the Monitor window: the console's solo and monitor settings (source and
// trim, level, dim, mono, mute, the monitor delay and eight solo options) and the monitor's stereo
// meter. The monitor delay also shows in metres and feet, two editor-local leaves that follow the
// delay time in both directions.

#include "model/console/distancemirrors.h"
#include "model/queue/cmessage.h"
#include "routing/common/panelcontrols.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class gMeter;

class MonitorControl : public juce::Component
{
public:
    MonitorControl();
    ~MonitorControl() override;

    // Takes every record, whichever tab is shown; always false.
    bool handleMessage (const Cmessage& record);
    // Copies the delay time's step to the feet, then to the metre leaf.
    void updateDelayMirrors();

    gMeter& getMeter() { return *meter; }
    xCombobox& getSourceCombo() { return *source; }
    tButton& getSoloOption (int k) { return *options[static_cast<size_t> (k)]; }
    xFader& getFader (int k) { return *faders[static_cast<size_t> (k)]; } // level, trim, dim, delay
    xTextbox& getFeetBox() { return *feetBox; }
    xTextbox& getMetreBox() { return *metreBox; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    PanelControls controls { *this };
    gMeter* meter = nullptr;
    xCombobox* source = nullptr;
    std::array<tButton*, 8> options {};
    std::array<xFader*, 4> faders {};
    xTextbox* feetBox = nullptr;
    xTextbox* metreBox = nullptr;
    DistanceMirrors mirrors;
};
