#pragma once
// The main section: the panel at the right edge of the main window. It has its Setup button; the
// other controls are added by their own work. The channel and fader sections are in mixer/.

#include "model/queue/cmessage.h"
#include "model/queue/receivers.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MainContentComponent;
class iButton;

class MainSection : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kWidth = 188, kCompactWidth = 51, kHeight = 712;

    explicit MainSection (MainContentComponent& owner);
    ~MainSection() override;

    bool handleMessage (const Cmessage& record);

    // Opens the Setup window while on, closes it while off; it follows the window's open flag.
    iButton& getSetupButton() { return *setupButton; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

private:
    [[maybe_unused]] MainContentComponent& owner;
    std::unique_ptr<iButton> setupButton;
    RecordReceivers::Registration registration;
};
