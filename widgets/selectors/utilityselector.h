#pragma once
// The utility pop-up of the main section: a column of eight buttons that open the auxiliary
// windows (main meters, analyser, bus, matrix/main, DCA and the two user strip windows). The
// analyser needs a console: without a connection the pop-up says so instead. Any click closes it.

#include "widgets/controls/xbutton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class UtilitySelect : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kWidth = 72;
    static constexpr int kHeight = 256;
    static constexpr int kButtons = 8;

    // owner: the main content component, handed to the window openers that need it.
    explicit UtilitySelect (juce::Component* owner);
    ~UtilitySelect() override;

    void resized() override;
    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override;

    xButton& getButton (int k) { return *buttons[static_cast<size_t> (k)]; }

private:
    juce::Component* owner;
    std::array<std::unique_ptr<xButton>, kButtons> buttons;
};
