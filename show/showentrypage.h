#pragma once
// The common half of the scene and snippet pages: a list of a show's 100 entries of one kind with
// marks, a cursor, a load request, a name typed for a new entry, and the keys Save, Load, Copy,
// Paste, Delete (and on the PC show Import, Export and Select) that act on the selected row.
//
// The page works on the PC show (its entries are files of the data folder) or on the console's
// show (its entries change by commands to the console, sent only while connected). A page keeps
// its own copy of an entry (the source row, the entry's values and, on the PC show, the file's
// text): only the next Copy or Export replaces it, and Paste does not use it up.

#include "show/showpage.h"

#include "model/files/importexport.h"
#include "model/queue/cmessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Cshow;
class Ccueentry;

// The values of an entry's leaves in child order, kept apart from the tree.
class EntryValues
{
public:
    EntryValues() = default;
    explicit EntryValues (const Cnode& entry);
    // Writes the values into an entry of the same shape through the setters.
    void writeInto (Cnode& entry) const;
    bool empty() const { return values.empty(); }
    bool operator== (const EntryValues&) const = default;

private:
    struct Value
    {
        bool isText = false;
        int step = 0;
        std::string text;
        bool operator== (const Value&) const = default;
    };
    std::vector<Value> values;
};

class ShowEntryPage : public juce::Component, public juce::TableListBoxModel, public juce::Button::Listener
{
public:
    static constexpr int kRows = 100;

    ~ShowEntryPage() override;

    int getNumRows() override { return kRows; }
    void selectedRowsChanged (int lastRowSelected) override;
    void returnKeyPressed (int) override;
    void deleteKeyPressed (int) override;
    void buttonClicked (juce::Button*) override;
    // A double click selects the row and asks for its load.
    void cellDoubleClicked (int row, int columnId, const juce::MouseEvent&) override;

    // For the owner and for tests.
    bool isPcShow() const { return pcShow; }
    juce::TableListBox& getTable() { return table; }
    int getSelectedRow() const { return selectedRow; }
    int getCurrentRow() const { return currentRow; }
    int getNamingRow() const { return namingRow; }
    int getCopySource() const { return copySource; }
    bool isMarked (int row) const { return row >= 0 && row < kRows && marks[static_cast<size_t> (row)] != 0; }
    iButton* getSaveKey() const { return saveKey; }
    iButton* getLoadKey() const { return loadKey; }
    iButton* getCopyKey() const { return copyKey; }
    iButton* getPasteKey() const { return pasteKey; }
    iButton* getDeleteKey() const { return deleteKey; }
    iButton* getImportKey() const { return importKey; }
    iButton* getExportKey() const { return exportKey; }
    iButton* getSelectKey() const { return selectKey; }

protected:
    // pcShow: the PC show, else the console's; kind: showpage::sceneMode or showpage::snippetMode.
    ShowEntryPage (bool pcShow, int kind, Cparam& cursorPos, Cparam& cursorLoad);

    // The entry of a row (a scene or a snippet of the page's show) and its leaves.
    Cnode& entry (int row) const;
    Cparam& hasDataLeaf (int row) const;
    Cparam& nameLeaf (int row) const;
    // The entry a cue of this show recalls (its scene or its snippet), -1 for none.
    int cueLink (const Ccueentry& cue) const;
    // The show's copy-paste buffer of this kind, and the PC show's entry files.
    Cnode& clipboard() const;
    bool readEntryFile (int row) const;
    bool writeEntryFile (int row) const;
    bool readEntryHeader (int row) const;
    bool entryFileHoldsEntry (int row) const;
    // Whether a file's text reads as an entry of the page's kind, by the test its load uses.
    bool readsAsEntry (std::string_view text) const;

    // The operations by show.
    virtual bool saveEntry (int row) = 0;
    virtual void loadEntry (int row) = 0;
    virtual void editName (int row) = 0;
    virtual void closeEditors() = 0;
    virtual void refresh() = 0;

    bool hasData (int row) const { return row >= 0 && row < kRows && hasDataLeaf (row).getValue() != 0; }
    std::string entryName (int row) const { return nameLeaf (row).getString(); }

    // Record handling shared by both pages. Each answers whether the record was its own.
    // The show's "current": the row drawn as current.
    bool followCurrent (const Cmessage& record);
    // The cursor's "pos": the selected row; true when the table's selection had to follow.
    bool followCursor();
    // The cursor's "load": the load request.
    void answerLoadRequest (const char* askTitle, const char* emptyTitle, const Cparam& goLeaf);
    // A name typed for a new entry into the local leaf, acted on while the page's tab shows.
    void answerNameEntry (const Cparam& typed, const char* askTitle);
    // The local "select": off clears the marks.
    bool followSelect (const Cmessage& record);
    bool pageTabShows (int pcTab, int consoleTab) const;

    // The PC show's operations on entry files, keeping the entry when its file cannot be
    // written (the failure box is shown then, once). Notes the edit start as noteEditStart does.
    bool storeEntryWithFile (int row, const std::function<void()>& setValues);
    // Before the page edits a row's header values (name, notes, safes): notes the entry's values,
    // which rewriteEntryFile puts back where the file's header does not read.
    void noteEditStart (int row);
    // After an edit of a row's header values: writes its file anew with a header of the entry's
    // present values, unless the file's header holds them already or the entry holds again the
    // values noted before the edit (so the records of a value put back write nothing). Only a file
    // that reads as a scene or snippet, by the test its load uses, is rewritten; a file that is
    // gone has nothing to rewrite. A file that cannot be read (refused), does not read so, or
    // cannot be written is reported and keeps every byte, and the entry takes again what its
    // header holds, or where that does not read the values noted before the edit: list, store
    // and file agree.
    void rewriteEntryFile (int row) const;
    // Copy: the entry into the show's clipboard and the page's copy (with the file's text on the
    // PC show, where the file reads as an entry); the Paste key shows pressed from then on.
    void copyEntry (int row);
    void pasteEntry (int row);
    void deleteSelectedEntries();
    // Delete: the PC show's entry and file, or "/delete" of an entry with data on the console.
    void deleteEntry (int row);
    // The PC show's Export (the marked entries into a folder, else the selected one as a file)
    // and Import (chosen files from the cursor's entry on).
    void exportEntries();
    void importEntries();
    // Puts the page's copy text into the store buffer for a save as a file.
    void putCopyTextInStore() const;

    // Selects the row in the table and makes it the selected row and the cursor's position.
    void chooseRow (int row);
    // Draws the page's selected row as the table's selection (after a press that marks, which the
    // table took as a move of its selection).
    void showSelection() { table.selectRow (selectedRow); }
    // Runs a key's action with the keyboard focus on the table. The press gave the key the focus;
    // a box that the action shows takes it, and its window gets it back as the box goes: from a
    // window manager, to the control that had it as the box took it; without one, from nobody. So
    // the table takes it before the action and again after it, unless the action left an editor
    // open: after any box the keys move the selection again.
    void actWithTableKeys (const std::function<void()>& action);
    void flipMark (int row);
    bool anyMarked() const;

    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool rowIsSelected) override;

    const bool pcShow;
    const int kind;
    const std::string word;
    Cshow& show;
    Cparam& cursorPos;
    Cparam& cursorLoad;

    showpage::PageTable table;
    showpage::KeyPad keys;
    iButton* saveKey = nullptr;
    iButton* loadKey = nullptr;
    iButton* copyKey = nullptr;
    iButton* pasteKey = nullptr;
    iButton* deleteKey = nullptr;
    iButton* importKey = nullptr;
    iButton* exportKey = nullptr;
    iButton* selectKey = nullptr;

    int currentRow = -1;
    int selectedRow = -1;
    int namingRow = 0;
    int copySource = -1;
    EntrySelection marks {};
    EntryValues copyValues;
    std::string copyText;
    int editedRow = -1;
    EntryValues editedValues;

private:
    // The actions of the keys Save, Load, Copy, Paste, Delete, Import and Export.
    void actOnKey (juce::Button*);
    void giveTableTheKeys();
    bool editorShows() const;
};
