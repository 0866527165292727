#pragma once
// The "Cues" page of the Show Control window: the 500 cues of a show, numbered X.Y.Z, each with a
// name, a skip flag and a link to a scene and a snippet of the same show. The page loads the
// selected cue, edits its name, skip flag and links, names the show, undoes the last load, and
// adds, copies, inserts, renumbers and deletes cues.
//
// With argument 1 the page works on the PC show and rearranges its cue entries itself, keeping
// the cues in use at the front in ascending order; with 0 on the console's show, where it sends
// "/add", "/copy" and "/delete" (only while connected) and shows what the console reports back.
// Its owner hands it every change record through handleMessage, on the message thread.

#include "show/showpage.h"
#include "widgets/controls/xcombobox.h"

#include "model/queue/cmessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

class Cshow;
class Ccuecontrol;
class Ccueentry;

class CueControl : public juce::Component,
                   public juce::TableListBoxModel,
                   public juce::Button::Listener,
                   public juce::ComboBox::Listener
{
public:
    static constexpr int kRows = 500;
    // Column ids.
    enum Column : int
    {
        indexColumn = 1,
        nameColumn,
        skipColumn,
        sceneColumn,
        snippetColumn
    };

    // 1: the PC show; 0: the console's show.
    explicit CueControl (int pcShowFlag);
    ~CueControl() override;

    void handleMessage (const Cmessage& record);
    void refresh();
    void recountCues();
    void loadCue (int row);

    // Numbering and editing.
    void offerCueNumbers (int row);
    void offerAddNumbers (int row);
    void editNumber (int row);
    void editName (int row);
    void editSceneLink (int row);
    void editSnippetLink (int row);
    void addCue (int position, bool copy);
    void insertCue (int row);
    void renumberCue (int row);
    void deleteCue (int row);
    void blankCueClipboard();
    void takeCueForRenumber (int row);
    void setTargetNumber (int number);

    int getNumRows() override { return kRows; }
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool rowIsSelected) override;
    void paintCell (juce::Graphics&, int row, int columnId, int width, int height, bool rowIsSelected) override;
    void cellClicked (int row, int columnId, const juce::MouseEvent&) override;
    void selectedRowsChanged (int lastRowSelected) override;
    void deleteKeyPressed (int) override;
    void returnKeyPressed (int) override;
    void listWasScrolled() override { hideEditors(); }
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

    void paint (juce::Graphics&) override;
    void resized() override;

    // The Index, Cue List, Scenes and Snippets texts of a row.
    juce::String cellText (int row, int columnId) const;

    // For the owner and for tests.
    bool isPcShow() const { return pcShow; }
    int getSelectedRow() const { return selectedRow; }
    int getCurrentRow() const { return currentRow; }
    int getCueCount() const { return cueCount; }
    int getRenumberSource() const { return renumberSource; }
    juce::TableListBox& getTable() { return table; }
    xCombobox& getNumberEditor() { return numberEditor; }
    xCombobox& getSceneLinkEditor() { return sceneLinkEditor; }
    xCombobox& getSnippetLinkEditor() { return snippetLinkEditor; }
    xTextbox& getNameEditor() { return nameEditor; }
    xTextbox& getShowNameBox() { return showNameBox; }
    tButton& getSafeBox (int i) { return *safeBoxes[static_cast<size_t> (i)]; }
    iButton* getLoadKey() const { return loadKey; }
    iButton* getAddKey() const { return addKey; }
    iButton* getDeleteKey() const { return deleteKey; }
    iButton* getUndoKey() const { return undoKey; }
    iButton* getInsertKey() const { return insertKey; }
    iButton* getCopyKey() const { return copyKey; }
    iButton* getImportKey() const { return importKey; }
    iButton* getExportKey() const { return exportKey; }
    iButton* getColumnKey (int columnId) const { return columnKeys[static_cast<size_t> (juce::jlimit (1, 5, columnId) - 1)]; }

private:
    Ccueentry& cue (int row) const;
    int numberAt (int row) const;
    bool inUse (int row) const { return numberAt (row) != 0; }
    bool rowInRange (int row) const { return row >= 0 && row < kRows; }
    void hideEditors();
    // The in-place editor of a column (none for Skip), and opening it over a row.
    juce::Component* columnEditor (int columnId);
    void openEditor (int columnId, int row);
    // refresh without closing the editors.
    void refreshView();
    void showEditor (juce::Component& editor, int columnId, int row);
    void fillLinkEditor (xCombobox& editor, bool scenes);
    void useNumberChoices (const std::array<int, 3>& numbers, const std::array<std::string, 3>& texts);
    bool anyFrom (int first, int number) const;
    void answerLoadRequest();
    void numberChosen();
    void buttonAction (juce::Button* button);
    // The user's toggle of a cue's skip flag, sent on the console page.
    void toggleSkip (int row);
    void giveTableTheKeys();

    // The PC show's entry moves.
    void copyEntry (int from, int to);
    void closeGapAt (int row);
    void makeRoomAt (int row);
    void moveTailFrom (int first);
    // Moves entries behind a free one forward, in order, and empties the rest.
    void compactPcCues();
    // Keeps the PC show's current cue on its entry as entries move (map: old row to new, -1 gone).
    void keepCurrent (const std::function<int (int)>& map);

    // The question before a point or whole run moves: true for "Increment"; "Add Cue" adds a cue
    // after the row instead.
    bool askIncrement (int row, const std::string& runText);
    // The insert runs of the three levels; false when the user cancelled (or chose Add Cue).
    bool insertSubRun (int row, int number);
    bool insertPointRun (int row, int number);
    bool insertWholeRun (int row, int number);
    // Room for a run of m cues from row r to move one row on (or, with lastGone, onto its last
    // cue); the number of run entries to move.
    int makeRunRoom (int r, int m, bool lastGone);

    const bool pcShow;
    Cshow& show;
    Ccuecontrol& cursor;

    int selectedRow = 0;
    int currentRow = -1;
    int renumberSource = -1;
    int cueCount = 0;
    std::array<int, 3> choices {};

    showpage::PageTable table;
    xCombobox sceneLinkEditor;
    xCombobox snippetLinkEditor;
    xCombobox numberEditor;
    xTextbox nameEditor;
    xTextbox showNameBox;
    showpage::KeyPad keys;
    iButton* loadKey = nullptr;
    iButton* addKey = nullptr;
    iButton* deleteKey = nullptr;
    iButton* undoKey = nullptr;
    iButton* insertKey = nullptr;
    iButton* copyKey = nullptr;
    iButton* importKey = nullptr;
    iButton* exportKey = nullptr;
    std::array<iButton*, 5> columnKeys {};
    std::array<std::unique_ptr<tButton>, 8> safeBoxes;
};
