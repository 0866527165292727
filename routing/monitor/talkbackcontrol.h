#pragma once
// The "Talkback A" and "Talkback B" tabs of the Monitor window, and the one operation that turns a
// talk switch on or off, which the panels' talk buttons, the main section's talk buttons and the
// keyboard commands share.

#include "model/console/clocal.h"
#include "model/queue/cmessage.h"
#include "routing/common/panelcontrols.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class gMeter;
class talkButton;

// A press or release of a talk button of bus 0 (A) or 1 (B; only bit 0 counts): on a press the
// bus's talk switch ("/-stat/talk/A" or "B") goes on while talkback is enabled, or toggles when
// the bus latches; on a release it goes off unless the bus latches. The switch is sent to the
// console on every call, changed or not (nothing is sent while not connected).
void handleTalkButton (int bus, bool pressed);

// The keyboard's talkback command of a bus: a press when the bus latches, else a release.
void handleTalkCommand (int bus);

class TalkbackControl : public juce::Component, public juce::Button::Listener
{
public:
    explicit TalkbackControl (int bus);
    ~TalkbackControl() override;

    // Takes every record, whichever tab is shown; always false.
    bool handleMessage (const Cmessage& record);
    void buttonClicked (juce::Button*) override;

    int getBus() const { return bus; }
    tButton& getDestination (int k) { return *destinations[static_cast<size_t> (k)]; }
    talkButton& getTalkButton (int which) { return *talkButtons[static_cast<size_t> (which & 1)]; }
    xButton& getEnableButton() { return *enable; }
    gMeter& getLevelMeter() { return *levelMeter; }
    gMeter& getReductionMeter() { return *reductionMeter; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    // The mirror leaves of this bus's destination bits.
    const std::array<Cparam*, Clocal::kTalkDestinations>* mirrors() const;
    // The user ticked or unticked destination k's box: its bit of the map follows.
    void destinationClicked (int k);

    const int bus;
    PanelControls controls { *this };
    std::array<tButton*, Clocal::kTalkDestinations> destinations {};
    xButton* enable = nullptr;
    std::array<talkButton*, 2> talkButtons {};
    gMeter* reductionMeter = nullptr;
    gMeter* levelMeter = nullptr;
    Cparam* destmap = nullptr;
};
