#pragma once
// The user channel bank pop-up: edits one of the eight fader layers of the editor preferences.
// 80 strip toggles in strip order, "Blank" for an empty column, a button that restores the bank's
// factory content ("Init Bank", banks 0-5) or its factory name ("Init Name", banks 6-7),
// "Clear All" and the bank's name. Switching a strip on appends it to the bank; switching it off
// removes it and closes the gap. While the pop-up exists the local "activechannelsort" leaf is 1.

#include "model/console/clocalprefs.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xtextbox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class UserChannelSelect : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kWidth = 722;
    static constexpr int kHeight = 212;
    static constexpr int kBlank = Cuserbank::kEmptyPlace; // the "Blank" button, and the empty column
    static constexpr int kButtons = kBlank + 1;

    // bank: 0-7 (the preferences' "bank1".."bank8").
    explicit UserChannelSelect (int bank);
    ~UserChannelSelect() override;

    // Opens the pop-up for a bank in a call-out box pointing at a screen area and marks the bank
    // as being edited.
    static void launch (int bank, juce::Rectangle<int> screenArea);

    void resized() override;
    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override;

    // The edited bank of the run's editor preferences, or null.
    Cuserbank* getBank() const;

    xButton& getStripButton (int k) { return *stripButtons[static_cast<size_t> (k)]; }
    xButton& getInitButton() { return *initButton; }
    xButton& getClearButton() { return *clearButton; }
    xTextbox& getNameBox() { return *nameBox; }

private:
    void addEntry (Cuserbank& b, int k);
    void removeEntry (Cuserbank& b, int k);

    int bank;
    std::array<std::unique_ptr<xButton>, kButtons> stripButtons;
    std::unique_ptr<xButton> initButton;
    std::unique_ptr<xButton> clearButton;
    std::unique_ptr<xTextbox> nameBox;
};

// Sets the local leaf that tells the editor a user bank is being edited (1) or not (0).
void setActiveChannelSort (int value);
