#pragma once
// The effect type chooser of a slot: a table with one row per type the slot offers (its picture
// and long name), opened in a call-out box by the type button of the rack page. A click sets the
// slot's type; a double click sets it and closes the box.

#include <juce_gui_basics/juce_gui_basics.h>

class Cfxrackselect : public juce::Component, public juce::TableListBoxModel
{
public:
    static constexpr int kWidth = 450, kHeight = 750;

    explicit Cfxrackselect (int fxSlot);
    ~Cfxrackselect() override;

    int getNumRows() override;
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics&, int row, int column, int width, int height, bool selected) override;
    void cellClicked (int row, int column, const juce::MouseEvent&) override;
    void cellDoubleClicked (int row, int column, const juce::MouseEvent&) override;

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::TableListBox& getTable() { return table; }
    int getSlot() const { return slot; }
    // The global type index that row r shows.
    int typeOfRow (int row) const;

    // Opens the chooser of a slot in a call-out box pointing at the area (screen coordinates).
    static void launch (int fxSlot, juce::Rectangle<int> targetArea);

private:
    void choose (int row);

    const int slot;
    juce::TableListBox table { "Effects rack", this };
};
