#pragma once
// The editor of one user-assign set's codes ("Edit Assigns", a tab per set): twelve rows, the
// four encoders and the eight buttons, each with a target type and up to three value selectors,
// and a column of the sixteen set colours. Choosing an item writes the control's code into its
// "/config/userctrl" leaf, which goes to the console like any edit; the rows always show the
// codes in the tree, so changes made on the console show here too.
//
// Message thread only.

#include "model/queue/cmessage.h"
#include "setup/assign/usertexts.h"
#include "widgets/controls/xbutton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

// A selector of a row: refilled only when its list or item count changes; item i has the id
// i + 1, and the selection is an item index.
class UserComboBox : public juce::ComboBox
{
public:
    explicit UserComboBox (int row);

    // Shows the selector's list (hidden for none) with its value, without notification.
    void show (const usertexts::Selector& selector);
    int getRow() const { return row; }
    int getList() const { return list; }
    int getCount() const { return count; }
    int getSelectedIndex() const { return getSelectedId() - 1; }
    // Chooses item index as the user would (the listener hears it).
    void choose (int index) { setSelectedId (index + 1, juce::sendNotificationSync); }

private:
    const int row;
    int list = -2;
    int count = -1;
};

class UserControl : public juce::Component, public juce::ComboBox::Listener, public juce::Button::Listener
{
public:
    static constexpr int kRows = 12, kColumns = 5;

    explicit UserControl (int set);
    ~UserControl() override;

    bool handleMessage (const Cmessage& record);
    int getSet() const { return set; }
    int getColour() const { return colour; }
    UserComboBox& getSelector (int row, int column) { return *selectors[static_cast<size_t> (row)][static_cast<size_t> (column)]; }
    juce::Button& getColourButton() { return colourButton; }
    // A click at page height y in the colour column.
    void colourClickedAt (int y);

    void paint (juce::Graphics&) override;
    void resized() override;
    void comboBoxChanged (juce::ComboBox*) override;
    void buttonClicked (juce::Button*) override;

private:
    // The colour column: remembers where it was pressed.
    class ColourColumn : public jButton
    {
    public:
        void mouseDown (const juce::MouseEvent& e) override
        {
            lastY = e.getPosition().y;
            jButton::mouseDown (e);
        }
        int lastY = 0;
    };

    void refreshRow (int row);
    Cparam* codeLeaf (int row) const;

    const int set;
    int colour = 0;
    std::array<std::array<std::unique_ptr<UserComboBox>, kColumns>, kRows> selectors;
    std::array<usertexts::Row, kRows> rows {};
    ColourColumn colourButton;
};
