#pragma once
// The "Mixer Safes" page of the Show Control window: the scene-recall safes of the console's show,
// ten bit masks in its header, as 36 protected parameter groups and 88 protected channels. Each
// check box is bound to a local toggle that follows its mask bit; a mask changes, and goes to the
// console (while connected), only when the user changes it here, by a box or an All button, so
// that a toggle that differs from the console never overwrites its safes.

#include "show/togglegroups.h"

#include "model/queue/cmessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SceneSafes : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kParamToggles = 36;
    static constexpr int kChannelToggles = 88;
    static constexpr int kMasks = 10;

    SceneSafes();
    ~SceneSafes() override;

    void handleMessage (const Cmessage& record);
    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;

    // For the owner and for tests: toggles 0-35 are the parameter boxes, 36-123 the channel boxes.
    tButton& getParamBox (int i) { return toggles->toggle (i); }
    tButton& getChannelBox (int i) { return toggles->toggle (kParamToggles + i); }
    xButton& getAllButton (int mask) { return toggles->allButton (mask); }

private:
    // Mask m of the console show's header, its bits' first toggle and its full value.
    Cparam& mask (int m) const;
    int fullMask (int m) const;
    // Sets the toggles of a mask from its bits.
    void showMask (int m);
    // Sets or clears the mask bit that a toggle stands for.
    void setMaskBit (int toggle, bool on);

    std::unique_ptr<ToggleGroups> toggles;
};
