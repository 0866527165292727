#pragma once
// The "Midi" page of the Show Control window: the console show's 500 cues with the MIDI command
// each sends when recalled (off, program change, control change or note), and the editing of the
// selected cue's command. The page exists only while a console is connected; every change of a
// command field is sent to the console at once (the show's leaves are never sent by the change
// queue itself). Its owner hands it every change record through handleMessage.

#include "show/showpage.h"

#include "model/queue/cmessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class Ccueentry;
class Cshow;

// The mode names of the list and of the radio group.
extern const char* const cueMidiModeShortNames[4];
extern const char* const cueMidiModeLabels[4];

class ScenesMidi : public juce::Component, public juce::TableListBoxModel
{
public:
    static constexpr int kRows = 500;

    ScenesMidi();
    ~ScenesMidi() override;

    void handleMessage (const Cmessage& record);
    // Binds the mode group and the value boxes to the selected cue and shows the boxes its mode
    // uses; painting does it each time.
    void bindControls();
    // The captions over the fields for the selected cue's mode.
    juce::StringArray fieldCaptions() const;

    int getNumRows() override { return kRows; }
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool rowIsSelected) override;
    void paintCell (juce::Graphics&, int row, int columnId, int width, int height, bool rowIsSelected) override;
    void cellClicked (int row, int columnId, const juce::MouseEvent&) override;
    juce::String cellText (int row, int columnId) const;

    void paint (juce::Graphics&) override;
    void resized() override;

    // For the owner and for tests.
    int getSelectedRow() const { return selectedRow; }
    int getCurrentRow() const { return currentRow; }
    juce::TableListBox& getTable() { return table; }
    rButton& getModeGroup() { return *modeGroup; }
    xTextbox& getValueBox (int i) { return valueBoxes[static_cast<size_t> (i)]; }

private:
    Ccueentry& cue (int row) const;

    Cshow& show;
    int selectedRow = 0;
    int currentRow = -1;
    juce::TableListBox table;
    std::array<xTextbox, 3> valueBoxes;
    std::unique_ptr<rButton> modeGroup;
};
