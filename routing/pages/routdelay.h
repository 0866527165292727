#pragma once
// The "Output Delay" tab of the Routing window: the delays of main outputs 1-16, each with an on
// button, a fader and the delay shown in feet, metres and milliseconds. The distances are
// editor-local leaves that follow the time; typing a distance sets the delay.

#include "model/console/distancemirrors.h"
#include "model/queue/cmessage.h"
#include "routing/common/panelcontrols.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class iButton;

class RoutDelay : public juce::Component
{
public:
    static constexpr int kOutputs = 16;

    RoutDelay();
    ~RoutDelay() override;

    // Keeps controls and distances in step; always false.
    bool handleMessage (const Cmessage& record);

    xFader& getFader (int output) { return *faders[static_cast<size_t> (output)]; }
    iButton& getOnButton (int output) { return *onButtons[static_cast<size_t> (output)]; }
    xTextbox& getTimeBox (int output) { return *timeBoxes[static_cast<size_t> (output)]; }
    xTextbox& getFeetBox (int output) { return *feetBoxes[static_cast<size_t> (output)]; }
    xTextbox& getMetreBox (int output) { return *metreBoxes[static_cast<size_t> (output)]; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    PanelControls controls { *this };
    std::array<xFader*, kOutputs> faders {};
    std::array<iButton*, kOutputs> onButtons {};
    std::array<xTextbox*, kOutputs> timeBoxes {};
    std::array<xTextbox*, kOutputs> feetBoxes {};
    std::array<xTextbox*, kOutputs> metreBoxes {};
    std::array<DistanceMirrors, kOutputs> mirrors {};
};
