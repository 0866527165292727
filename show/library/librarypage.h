#pragma once
// The design that the Library window's three pages share: a table of the 100 positions of one
// preset library, a name editor over the table, marks for several positions at once, and the six
// keys Save, Load, Delete, Import, Export and Select. A save takes the mixer's current state into
// the selected position (entry and library file), a load applies a position's preset to the
// mixer in the background; questions and failures go through the Dialogs seam.
//
// Each page differs only in its design (the table's columns, panels and headings), in its preset
// text (built from and applied to the console tree) and in its middle controls; LibraryChannel,
// LibraryEffects and LibraryRouting (librarypages.h) supply those. The Library window feeds every
// change record to handleMessage, whether it is open or not. Message thread only.

#include "show/library/librarypictures.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xtextbox.h"

#include "model/files/importexport.h"
#include "model/queue/cmessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

class Clibpreset;
class Cparam;

class LibraryPage : public juce::Component, public juce::TableListBoxModel, public juce::Button::Listener
{
public:
    static constexpr int kRows = 100;

    // What tells the pages apart: panels, table, columns, headings and the load question.
    struct Column
    {
        int id;
        const char* title;
        int width;
    };
    struct Design
    {
        int kind;                                // 0 channel, 1 effects, 2 routing
        juce::Rectangle<int> tablePanel, sidePanel;
        juce::Rectangle<int> tableArea;
        std::vector<Column> columns;
        std::vector<const char*> headings;       // bold, from (540, 116) down by 20
        const char* loadQuestion;                // the title of the load question
    };

    ~LibraryPage() override;

    // One change record; true only when it turned a scope toggle into a scope bit.
    bool handleMessage (const Cmessage& record);

    void paint (juce::Graphics&) override;
    void resized() override;

    int getNumRows() override { return kRows; }
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics&, int row, int columnId, int width, int height, bool selected) override;
    void cellClicked (int row, int columnId, const juce::MouseEvent&) override;
    void cellDoubleClicked (int row, int columnId, const juce::MouseEvent&) override;
    void selectedRowsChanged (int lastRowSelected) override;
    void deleteKeyPressed (int) override;
    void returnKeyPressed (int) override;
    void listWasScrolled() override;

    void buttonClicked (juce::Button*) override;

    // The page operations on a position (row 0-99).
    void openNameEditor (int row, int column);
    void closeNameEditor();
    // Stores the mixer's state in the position under the typed name (or, when none was typed,
    // the name the position has: an overwritten preset keeps its name).
    bool savePreset (int row);
    // Applies the position's preset; false for a position without one or a file that reads empty.
    bool loadPreset (int row);
    bool deletePreset (int row);
    void deleteMarkedPresets();
    void exportPresets();
    void importPresets();

    // For the window and for tests.
    int getKind() const { return kind; }
    int getSelectedRow() const { return selectedRow; }
    int getNameRow() const { return nameRow; }
    bool isMarked (int row) const { return row >= 0 && row < kRows && marks[static_cast<size_t> (row)] != 0; }
    bool anyMarked() const;
    juce::TableListBox& getTable() { return table; }
    xTextbox& getNameEditor() { return nameEditor; }
    iButton& getKey (LibraryPictures::Key key) { return *keys[static_cast<size_t> (key)]; }
    Clibpreset& entry (int row) const;
    bool holdsPreset (int row) const;
    // The page's name-entry leaf ("channame", "fxname" or "routname").
    Cparam& nameEntry() const;
    // Whether a row's text is greyed (a preset that the page's target cannot take).
    virtual bool rowGreyed (int) const { return false; }
    // The position text of a row: "01" .. "99", "100".
    static juce::String positionText (int row);

protected:
    explicit LibraryPage (Design design);

    // What a page builds and applies. The text of a save, with the 128-byte header room first.
    virtual std::string buildPresetText() = 0;
    // The flags stored with a saved text; -1 leaves the entry's flags alone.
    virtual int presetFlags (const std::string& text) = 0;
    // Reads the position's file into the page's buffer; false when nothing was read.
    virtual bool readPreset (int row) = 0;
    // Applies the page's buffer to the mixer.
    virtual void applyPreset() = 0;
    // A record for the page's own controls; true when it became a scope bit.
    virtual bool handlePageRecord (const Cmessage&) { return false; }
    // Column 3 of a row that holds a preset.
    virtual void paintDetailCell (juce::Graphics&, int /*row*/, int /*width*/, int /*height*/, juce::Colour) {}
    virtual void paintSidePanel (juce::Graphics&) {}
    // After a delete: the entry's fields beyond name and hasdata.
    virtual void clearDeletedEntry (Clibpreset&) {}

    // Check boxes bound to toggle leaves, laid out from (540, top) down by 20.
    void addScopeBoxes (const std::array<Cparam*, 7>& toggles, int count, const char* const* labels, int top);
    // Sets each toggle from its bit of the scope value (when the page is built).
    static void setTogglesFromScope (const std::array<Cparam*, 7>& toggles, int scope);
    // A record of one of the toggles: its bit of the scope leaf follows, its box too.
    bool followToggle (const Cmessage& record, const std::array<Cparam*, 7>& toggles, Cparam& scope);

    void repaintTable() { table.repaint(); }
    static bool askOk (const std::string& title, const std::string& message);

private:
    // The table of positions. It moves its selection with the keys and with every press on a
    // row; the page takes the moves of the keys at once, and decides on a press in cellClicked
    // (a press that marks leaves the selection where it was).
    class PositionTable : public juce::TableListBox
    {
    public:
        using juce::TableListBox::TableListBox;
        bool keyPressed (const juce::KeyPress& key) override;
        bool movingByKeys = false;
    };

    // Draws the page's selected row as the table's selection.
    void showSelection() { table.selectRow (selectedRow, true, true); }
    // Gives the table the keyboard focus (around an action that may show a box).
    void giveTableTheKeys();

    void saveClicked();
    void loadClicked();
    void deleteClicked();
    void nameTyped();

    const int kind;
    const Design design;
    PositionTable table;
    xTextbox nameEditor;
    std::array<std::unique_ptr<iButton>, 6> keys;
    std::vector<std::unique_ptr<tButton>> scopeBoxes;
    EntrySelection marks {};
    int selectedRow = 0;
    int nameRow = 0;
};
