#pragma once
// A scrolling table whose row count is one leaf's value and whose current row is a second leaf.
// Clicking a row writes its number into the current-row leaf.

#include "model/tree/cnode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class xTable : public juce::Component, public juce::TableListBoxModel
{
public:
    xTable();
    ~xTable() override;

    // Selects the row in the list (deselecting others), makes it current and scrolls to it.
    void selectRow (int row);
    int getCurrentRow() const { return currentRow; }
    // The list, to which the owner adds its columns (column id 2 is left-aligned).
    juce::TableListBox& getList() { return *list; }

    int getNumRows() override;
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool rowIsSelected) override;
    void paintCell (juce::Graphics&, int row, int columnId, int width, int height, bool rowIsSelected) override;
    void cellClicked (int row, int columnId, const juce::MouseEvent&) override;
    void cellDoubleClicked (int row, int columnId, const juce::MouseEvent&) override;

    // Takes the whole area, re-reads the row count and repaints.
    void resized() override;

    Cparam* rowCountLeaf = nullptr;
    Cparam* currentRowLeaf = nullptr;
    // Runs after the user's click has made another row current (never when the owner selects a
    // row, nor for a click on the current row: the further presses of a double click act once).
    std::function<void (int row)> onRowClicked;
    std::function<juce::String (int row, int columnId)> cellText;

private:
    bool isCurrent (int row) const;

    int currentRow = 0;
    std::unique_ptr<juce::TableListBox> list;
};
