/*
 * Runs a page that lists the preset positions of one library kind and saves, loads, deletes,
 * imports and exports them. Clicks and keys end in the same few actions, which work on
 * selectedRow, or for delete and export on the marked rows if there are some. A name typed for a
 * free position takes a detour: it goes into a parameter, comes back through handleMessage and
 * only then leads to savePreset. Building, reading and applying a preset's contents is left to
 * calls such as buildPresetText, readPreset and applyPreset.
 */
#include "show/library/librarypage.h"

#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filestore.h"
#include "model/seams/dialogs.h"

namespace
{
using juce::Colour;

constexpr juce::uint32 kMarkedRow = 0xff808080;
constexpr juce::uint32 kGreyedText = 0xff808080;

using Key = LibraryPictures::Key;

// The keys: picture, caption and place (the caption in a 36 x 16 box below).
struct KeyPlace
{
    Key key;
    const char* caption;
    int x, y;
};
// The order here is free, as the constructor files each key under its Key value.
constexpr KeyPlace kKeys[] = { { Key::save, "Save", 540, 10 },   { Key::load, "Load", 582, 10 },        { Key::erase, "Delete", 624, 10 },
                               { Key::import, "Import", 540, 62 }, { Key::exportFiles, "Export", 582, 62 }, { Key::select, "Select", 624, 62 } };

Clibnode& libNode() { return *localTree()->lib; }

// Any kind other than 0 and 1 gets routname.
Cparam* nameEntryLeaf (int kind)
{
    Clibnode& lib = libNode();
    return kind == 0 ? lib.channame : kind == 1 ? lib.fxname : lib.routname;
}

// Rows count from 0 and shown positions from 1, so row 4 reads as 5.
std::string positionMessage (const Clibpreset& entry, int row) { return entry.name->getString() + ": " + std::to_string (row + 1); }
} // namespace

//==============================================================================
LibraryPage::LibraryPage (Design d) : kind (d.kind), design (std::move (d)), table ("preset list table", this)
{
    table.setHeaderHeight (20);
    table.setRowHeight (20);
    table.setOutlineThickness (1);
    // The table itself has one selected row at most; choosing several is done with the page's own
    // marks.
    table.setMultipleSelectionEnabled (false);
    table.setColour (juce::ListBox::backgroundColourId, Colour (WidgetColours::listField));
    table.setColour (juce::ListBox::outlineColourId, Colour (WidgetColours::outline));
    table.setColour (juce::ListBox::textColourId, Colour (WidgetColours::text));
    // The same width as minimum and maximum keeps a column fixed. Ids 1 and 2 have to be the
    // position and the name, since paintCell and cellClicked test for them; other ids are painted
    // by paintDetailCell.
    for (const Column& c : design.columns)
        table.getHeader().addColumn (c.title, c.id, c.width, c.width, c.width, juce::TableHeaderComponent::notResizableOrSortable);
    addAndMakeVisible (table);
    // The selected row starts at the first position, and is drawn so from the start.
    table.updateContent();
    showSelection();

    for (const KeyPlace& place : kKeys)
    {
        auto key = std::make_unique<iButton>();
        key->setImages (LibraryPictures::key (place.key, false), LibraryPictures::key (place.key, true));
        key->setName (place.caption);
        key->setBounds (place.x, place.y, LibraryPictures::kKeySize, LibraryPictures::kKeySize);
        // The Select key works on a parameter, whose change reaches the page in handleMessage; the
        // other keys report to buttonClicked.
        if (place.key == Key::select)
            key->setParam (libNode().select);
        else
            key->addListener (this);
        addAndMakeVisible (*key);
        keys[static_cast<size_t> (place.key)] = std::move (key);
    }

    nameEditor.setFont (arialFont (16.0f, false));
    nameEditor.setColour (juce::TextEditor::backgroundColourId, Colour (WidgetColours::darkField));
    nameEditor.setColour (juce::TextEditor::outlineColourId, Colour (WidgetColours::outline));
    nameEditor.setColour (juce::TextEditor::focusedOutlineColourId, Colour (WidgetColours::outline));
    nameEditor.setIndents (4, 4);
    nameEditor.setInputRestrictions (31, "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz\n1234567890.:_-,!#$%&'()*+[]?");
    // Added without being shown; openNameEditor makes it visible.
    addChildComponent (nameEditor);

    setSize (680, 502);
}

LibraryPage::~LibraryPage()
{
    for (auto& key : keys)
        key->removeListener (this);
}

// Does not check the row, so callers have to keep it within 0 and kRows - 1.
Clibpreset& LibraryPage::entry (int row) const { return *consoleRoot->libs->entry (kind, row); }

// The range is tested before the entry is touched, so a selectedRow of -1 simply gives false.
bool LibraryPage::holdsPreset (int row) const { return row >= 0 && row < kRows && entry (row).hasdata->getValue() != 0; }

Cparam& LibraryPage::nameEntry() const { return *nameEntryLeaf (kind); }

// Row 4 gives "05"; the padding is to two digits and longer numbers stay whole.
juce::String LibraryPage::positionText (int row) { return juce::String (row + 1).paddedLeft ('0', 2); }

bool LibraryPage::anyMarked() const
{
    for (auto m : marks)
        if (m != 0)
            return true;
    return false;
}

// The answer is the index of the button, so "Ok" has to stay first.
bool LibraryPage::askOk (const std::string& title, const std::string& message)
{
    return dialogs().ask (Dialogs::Icon::Question, title, message, { "Ok", "Cancel" }) == 0;
}

//==============================================================================
void LibraryPage::addScopeBoxes (const std::array<Cparam*, 7>& toggles, int count, const char* const* labels, int top)
{
    // Box k has to end up at index k of scopeBoxes, because followToggle refreshes a box by its
    // toggle's index. count may not exceed the seven toggles.
    for (int k = 0; k < count; ++k)
    {
        auto box = std::make_unique<tButton> (labels[k]);
        box->setParam (toggles[static_cast<size_t> (k)]);
        box->setBounds (540, top + 20 * k, 120, 26);
        addAndMakeVisible (*box);
        scopeBoxes.push_back (std::move (box));
    }
}

void LibraryPage::setTogglesFromScope (const std::array<Cparam*, 7>& toggles, int scope)
{
    // Bit i of the scope belongs to toggle i: a scope of 5 turns on toggles 0 and 2 and turns the
    // others off.
    for (size_t i = 0; i < toggles.size(); ++i)
        toggles[i]->setValue ((scope >> i) & 1);
}

// The way back from setTogglesFromScope: with a scope of 5, turning toggle 1 on gives 7, and then
// turning toggle 0 off gives 6. True tells the caller that the record was one of these toggles.
bool LibraryPage::followToggle (const Cmessage& record, const std::array<Cparam*, 7>& toggles, Cparam& scope)
{
    for (size_t i = 0; i < toggles.size(); ++i)
    {
        if (record.pointer != toggles[i])
            continue;
        const int bit = 1 << i;
        scope.setValue (toggles[i]->getValue() != 0 ? (scope.getValue() | bit) : (scope.getValue() & ~bit));
        // There can be fewer boxes than toggles, as addScopeBoxes makes only count of them.
        if (i < scopeBoxes.size())
            scopeBoxes[i]->refresh();
        return true;
    }
    return false;
}

//==============================================================================
bool LibraryPage::handleMessage (const Cmessage& record)
{
    // The trees are tested first because libNode and entry dereference them.
    if (record.kind != 'N' || consoleRoot == nullptr || localTree() == nullptr)
        return false;
    Cparam& select = *libNode().select;
    if (record.type == NodeType::EditorLocal && record.pointer == &nameEntry())
    {
        // closeNameEditor empties this parameter, and an empty name must not raise the save
        // question.
        if (! nameEntry().getString().empty())
            nameTyped();
        return false;
    }
    if (record.pointer == &select)
    {
        // Leaving the select mode drops the marks, including those made with Ctrl or the right
        // button.
        if (select.getValue() == 0)
            marks.fill (0);
        getKey (Key::select).setToggleState (select.getValue() == 1, juce::dontSendNotification);
        repaintTable();
        return false;
    }
    // Entries change through this page, the other pages' imports and the factory restore.
    if (record.type == NodeType::Library)
    {
        repaintTable();
        return false;
    }
    return handlePageRecord (record);
}

//==============================================================================
void LibraryPage::paint (juce::Graphics& g)
{
    g.setColour (Colour (WidgetColours::darkField));
    g.fillRect (design.tablePanel);
    g.fillRect (design.sidePanel);

    g.setFont (arialFont (12.0f, false));
    g.setColour (Colour (WidgetColours::text));
    for (const KeyPlace& place : kKeys)
        g.drawText (place.caption, place.x, place.y + 35, 36, 16, juce::Justification::centred, false);

    g.setFont (arialFont (15.0f, true));
    for (size_t i = 0; i < design.headings.size(); ++i)
        g.drawText (design.headings[i], 540, 116 + 20 * static_cast<int> (i), 124, 18, juce::Justification::centredLeft, false);
    paintSidePanel (g);
}

void LibraryPage::resized() { table.setBounds (design.tableArea); }

void LibraryPage::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected)
{
    // A mark hides the selection's background and lines; on such a row only the text colour still
    // shows the selection.
    if (isMarked (row))
        g.fillAll (Colour (kMarkedRow));
    else if (selected)
    {
        g.fillAll (Colour (WidgetColours::rowField));
        g.setColour (Colour (WidgetColours::accent));
        g.drawHorizontalLine (0, 0.0f, static_cast<float> (width));
        g.drawHorizontalLine (height - 1, 0.0f, static_cast<float> (width));
    }
}

void LibraryPage::paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool selected)
{
    if (row < 0 || row >= kRows)
        return;
    Colour colour (WidgetColours::text);
    if (selected)
        colour = Colour (isMarked (row) ? WidgetColours::darkField : WidgetColours::accent);
    // Comes last so that grey wins over the selection's colours.
    if (rowGreyed (row))
        colour = Colour (kGreyedText);

    const Clibpreset& e = entry (row);
    g.setFont (arialFont (14.0f, false));
    g.setColour (colour);
    if (columnId == 1)
        g.drawText (positionText (row), 2, 0, width - 4, height, juce::Justification::centred, true);
    else if (columnId == 2)
        g.drawText (juce::String::fromUTF8 (e.name->getString().c_str()), 2, 0, width - 4, height, juce::Justification::centredLeft, true);
    else if (holdsPreset (row))
        paintDetailCell (g, row, width, height, colour);

    // Drawn after the text, along the right and bottom edges only, so neighbouring cells do not
    // double their lines.
    g.setColour (Colour (WidgetColours::offGrey));
    g.drawVerticalLine (width - 1, 0.0f, static_cast<float> (height));
    g.drawHorizontalLine (height - 1, 0.0f, static_cast<float> (width));
}

bool LibraryPage::PositionTable::keyPressed (const juce::KeyPress& key)
{
    // The flag is set just while the table handles the key, so selectedRowsChanged can tell a move
    // by keys from one by the mouse. It is reset on every way out.
    const juce::ScopedValueSetter<bool> byKeys (movingByKeys, true);
    return juce::TableListBox::keyPressed (key);
}

void LibraryPage::selectedRowsChanged (int lastRowSelected)
{
    // A press moves the table's selection before the page hears of the click: cellClicked
    // decides whether the selection moves.
    if (table.movingByKeys && lastRowSelected >= 0)
        selectedRow = lastRowSelected;
}

void LibraryPage::cellClicked (int row, int columnId, const juce::MouseEvent& e)
{
    // The press may already have moved the table's own selection, so a drag or a click outside the
    // rows puts the page's selectedRow back.
    if (e.mouseWasDraggedSinceMouseDown() || row < 0 || row >= kRows)
    {
        showSelection();
        closeNameEditor();
        return;
    }
    if (e.mods.isCtrlDown() || libNode().select->getValue() == 1)
    {
        // Only a position that holds a preset can be marked; a second click takes the mark off.
        if (holdsPreset (row))
            marks[static_cast<size_t> (row)] ^= 1;
        // Marking leaves the selection where it was, also on the selected row itself.
        showSelection();
        closeNameEditor();
        repaintTable();
        return;
    }
    selectedRow = row;
    showSelection();
    // Outside the select mode the right button also selects the row: on the position it flips the
    // mark, on the name it opens the editor.
    if (e.mods.isRightButtonDown() && columnId == 1)
    {
        if (holdsPreset (row))
            marks[static_cast<size_t> (row)] ^= 1;
        repaintTable();
        return;
    }
    if (e.mods.isRightButtonDown() && columnId == 2)
    {
        openNameEditor (row, 2);
        return;
    }
    closeNameEditor();
}

void LibraryPage::cellDoubleClicked (int row, int, const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown() || row < 0 || row >= kRows)
        return;
    selectedRow = row;
    showSelection();
    // Loads at once; the question of loadClicked is not asked here.
    loadPreset (row);
    closeNameEditor();
}

void LibraryPage::deleteKeyPressed (int) { deleteClicked(); }

void LibraryPage::returnKeyPressed (int) { loadClicked(); }

void LibraryPage::listWasScrolled() { closeNameEditor(); }

//==============================================================================
void LibraryPage::openNameEditor (int row, int column)
{
    if (row < 0 || row >= kRows)
        return;
    // The editor is tied to one of two parameters. On a preset it is the entry's own name; on a
    // free position it is the page's name entry, whose change leads through handleMessage to
    // nameTyped.
    if (holdsPreset (row))
    {
        // Typing renames the preset in place; its file is not touched.
        nameEditor.setParam (entry (row).name);
    }
    else
    {
        nameEditor.setParam (&nameEntry());
        // Kept apart from selectedRow, so the name is saved to the position it was typed for even
        // if the selection moves.
        nameRow = row;
    }
    // The cell's place is relative to the table, but the editor is a child of the page, hence the
    // shift by the table's corner.
    nameEditor.setBounds (table.getCellPosition (column, row, true).translated (design.tableArea.getX(), design.tableArea.getY()));
    nameEditor.setVisible (true);
    nameEditor.toFront (false);
    if (isShowing())
        nameEditor.grabKeyboardFocus();
}

void LibraryPage::closeNameEditor()
{
    // savePreset prefers the name held here, so one left behind would rename the next preset that
    // is overwritten.
    nameEntry().setText ("");
    nameEditor.refresh();
    nameEditor.setVisible (false);
}

void LibraryPage::nameTyped()
{
    // Typed with Return: the editor, closed after the question, leaves the keys to the table.
    const bool typing = nameEditor.hasKeyboardFocus (true);
    // Copied and asked about before closeNameEditor, which empties the parameter; savePreset reads
    // it there as well.
    const std::string name = nameEntry().getString();
    if (askOk ("Save preset?", name + ": " + std::to_string (nameRow + 1)))
        savePreset (nameRow);
    closeNameEditor();
    if (typing)
        giveTableTheKeys();
}

void LibraryPage::giveTableTheKeys()
{
    if (isShowing())
        table.grabKeyboardFocus();
}

//==============================================================================
void LibraryPage::buttonClicked (juce::Button* button)
{
    // The press gave the key the keyboard focus. A box that the action shows takes it, and its
    // window gets it back as the box goes: from a window manager, to the control that had it as
    // the box took it; without one, from nobody. So the table takes it before the action and again
    // after it (unless a name is to be typed): after any box the keys move the selection again.
    const bool pageHadKeys = hasKeyboardFocus (true);
    if (pageHadKeys)
        giveTableTheKeys();
    if (button == keys[static_cast<size_t> (Key::save)].get())
        saveClicked();
    else if (button == keys[static_cast<size_t> (Key::load)].get())
        loadClicked();
    else if (button == keys[static_cast<size_t> (Key::erase)].get())
        deleteClicked();
    else if (button == keys[static_cast<size_t> (Key::import)].get())
        importPresets();
    else if (button == keys[static_cast<size_t> (Key::exportFiles)].get())
        exportPresets();
    if (pageHadKeys && ! nameEditor.isVisible())
        giveTableTheKeys();
}

void LibraryPage::saveClicked()
{
    if (selectedRow < 0)
        return;
    // With the question switched on, a held position is overwritten after "Ok" and keeps its name.
    // A free position gets the name editor instead, and saving follows from nameTyped.
    if (consoleRoot->prefs->confirm_overwrite->getValue() != 0 && holdsPreset (selectedRow))
    {
        if (askOk ("Overwrite preset: ", positionMessage (entry (selectedRow), selectedRow)))
            savePreset (selectedRow);
        return;
    }
    openNameEditor (selectedRow, 2);
}

void LibraryPage::loadClicked()
{
    if (! holdsPreset (selectedRow))
        return;
    // With the preference at 0 the question is skipped and the preset loads directly.
    if (consoleRoot->prefs->confirm_sceneload->getValue() == 0 || askOk (design.loadQuestion, positionMessage (entry (selectedRow), selectedRow)))
        loadPreset (selectedRow);
}

void LibraryPage::deleteClicked()
{
    // Marks go before the selection: while a row is marked, the selected row is deleted only if it
    // is marked too.
    if (anyMarked())
    {
        // Asked whatever the preferences say.
        if (askOk ("Delete selected presets?", ""))
            deleteMarkedPresets();
        return;
    }
    if (! holdsPreset (selectedRow))
        return;
    if (consoleRoot->prefs->confirm_overwrite->getValue() == 0 || askOk ("Delete preset? ", positionMessage (entry (selectedRow), selectedRow)))
        deletePreset (selectedRow);
}

//==============================================================================
bool LibraryPage::savePreset (int row)
{
    if (row < 0 || row >= kRows)
        return false;
    std::string text = buildPresetText();
    // An empty text ends the save before the file or the entry is touched.
    if (text.empty())
        return false;
    // A name typed for the position, else the one it has: overwriting keeps the preset's name.
    std::string name = nameEntry().getString();
    if (name.empty())
        name = entry (row).name->getString();
    // A negative result means the text gives no flags, and the entry keeps those it has.
    const int flags = presetFlags (text);
    const bool saved = writeLibraryPreset (kind, row, text, name, flags < 0 ? entry (row).flags->getValue() : flags);
    repaintTable();
    return saved;
}

bool LibraryPage::loadPreset (int row)
{
    // The contents are applied only after they were read; a failed read changes nothing through
    // applyPreset.
    if (! holdsPreset (row) || ! readPreset (row))
        return false;
    applyPreset();
    return true;
}

bool LibraryPage::deletePreset (int row)
{
    // The file goes first: if it cannot be deleted, the entry stays, so the list does not show a
    // free position whose file is still there.
    if (! holdsPreset (row) || ! fileStore().deleteFile (CfileStore::libraryFileName (kind, row)))
        return false;
    Clibpreset& e = entry (row);
    e.hasdata->setValue (0);
    e.name->setText ("");
    clearDeletedEntry (e);
    repaintTable();
    return true;
}

void LibraryPage::deleteMarkedPresets()
{
    // Deleting empties a position without moving the others, so the marks still fit while the loop
    // runs. They are all cleared afterwards, also where a deletion failed.
    for (int row = 0; row < kRows; ++row)
        if (isMarked (row))
            deletePreset (row);
    marks.fill (0);
    repaintTable();
}

void LibraryPage::importPresets()
{
    // With nothing selected, row 0 is passed as the position.
    importPresetFiles (kind, std::max (0, selectedRow));
    repaintTable();
}

void LibraryPage::exportPresets()
{
    if (anyMarked())
    {
        // The marks are handed over as the selection, and the selected row plays no part.
        exportSelectedPresets (kind, marks);
        repaintTable();
        return;
    }
    // The selected position alone, whatever comes of it: the marks stay as they were (none).
    if (! holdsPreset (selectedRow))
        return;
    Clibpreset& temp = *libNode().temp;
    // temp gets a copy of the entry with its position counted from 1: row 4 is stored as 5.
    temp.copyValuesFrom (entry (selectedRow));
    temp.pos->setValue (selectedRow + 1);
    // A selection of its own with just this row set, so marks need not be changed for a single
    // export.
    EntrySelection selected {};
    selected[static_cast<size_t> (selectedRow)] = 1;
    exportSelectedPresets (kind, selected);
    repaintTable();
}
