#pragma once
// The "Vq Setup" tab of the Routing window: the loudspeakers on the 16 outputs of the monitoring
// network. A table lists each output's loudspeaker group, type, source and tap position; for the
// output chosen in the table the page offers the group, the loudspeaker type, an EQ preset and the
// cabinet the type imitates, and shows their pictures.

#include "model/queue/cmessage.h"
#include "model/tree/cnode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class rButton;
class xCombobox;
class CVqspeaker;

class RoutVqSetup : public juce::Component, public juce::TableListBoxModel
{
public:
    static constexpr int kOutputs = 16;

    RoutVqSetup();
    ~RoutVqSetup() override;

    // Refreshes the table and the controls of the chosen output; always false.
    bool handleMessage (const Cmessage& record);

    int getSelectedRow() const { return selectedRow; }
    juce::TableListBox& getTable() { return *table; }
    rButton& getGroupSelector() { return *groupSelector; }
    xCombobox& getTypeCombo() { return *typeCombo; }
    xCombobox& getEqCombo() { return *eqCombo; }
    xCombobox& getModelCombo() { return *modelCombo; }

    // The text of a cell (column ids 1 "Ch" .. 5 "Tap Position").
    juce::String cellText (int row, int columnId) const;

    int getNumRows() override;
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool rowIsSelected) override;
    void paintCell (juce::Graphics&, int row, int columnId, int width, int height, bool rowIsSelected) override;
    void cellClicked (int row, int columnId, const juce::MouseEvent&) override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    CVqspeaker* speakerOf (int row) const;
    void fillModels();
    void bindControls();

    std::unique_ptr<juce::TableListBox> table;
    std::unique_ptr<rButton> groupSelector;
    std::unique_ptr<xCombobox> typeCombo;
    std::unique_ptr<xCombobox> eqCombo;
    std::unique_ptr<xCombobox> modelCombo;
    int selectedRow = 0;
};
