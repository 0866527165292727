/*
 * Runs the snippet page for either show: a table of entries, a name editor, the command keys and
 * the filter's check boxes. Presses and keys mostly change leaves, and the records of those
 * changes come back through handleMessage, which updates the selection, files, console and
 * display. Saving on the PC show captures the filtered values first and then stores entry and file
 * together, while the console's show gets the entry's leaves and then a save command. The typed
 * name, the select switch and the filter live in the local tree and are shared with the other
 * snippet page, so local records are acted on only while this page's tab shows.
 */
#include "show/snippetcontrol.h"

#include "show/showlabels.h"
#include "show/snippetfilter.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filedialogs.h"
#include "model/files/filestore.h"
#include "model/files/importexport.h"
#include "model/files/textformat.h"
#include "model/queue/receivers.h"
#include "model/show/showops.h"

namespace
{
using ShowPictures::Key;

Cscenenode& sceneNode() { return *localTree()->scenes; }
// Each show has its own cursor, so moving in one list leaves the other where it is.
Cbitcontrol& cursorOf (bool pcShow) { return pcShow ? *sceneNode().localBitControl : *sceneNode().consoleBitControl; }

// The filter's groups: the channel sections, effects, mixer, then the strips.
const std::vector<ToggleGroup> kFilterGroups {
    { 0, 13, 280, 22, 140, { 280, 296 } }, { 13, 8, 376, 292, 80, { 376, 466 } }, { 21, 4, 280, 372, 80, { 280, 466 } },
    { 25, 16, 450, 132, 80, { 450, 466 } }, { 41, 16, 524, 132, 80, { 524, 466 } }, { 57, 16, 600, 132, 80, { 600, 466 } },
    { 73, 16, 680, 132, 80, { 680, 466 } }, { 89, 16, 760, 132, 110, { 760, 466 } },
};

// The caption is 48 wide under a 36 wide key, so it starts 6 to the left: a key at 454 gets 448 to
// 496, and both are centred on 472.
juce::Rectangle<int> captionUnder (int x) { return { x - 6, 65, 48, 16 }; }
} // namespace

// The base class needs the cursor leaves, so the local tree must exist before a page is made.
SnippetControl::SnippetControl (int pcShowFlag)
    : ShowEntryPage (pcShowFlag != 0, showpage::snippetMode, *cursorOf (pcShowFlag != 0).pos, *cursorOf (pcShowFlag != 0).load)
{
    // The column ids 1 and 2 are used again in cellClicked, editName and paintCell.
    showpage::setUpTable (table, { { "No", 1, 32 }, { "Snippet", 2, 200 } });
    showpage::styleNameEditor (nameEditor);
    nameEditor.setParam (sceneNode().snippetname);
    nameEditor.setVisible (false);
    addChildComponent (nameEditor);
    filter = std::make_unique<ToggleGroups> (*this, *this, snippetFilterLeaves(), snippetFilterLabels, kFilterGroups);

    saveKey = &keys.add (Key::save, "Save", { 454, 30, 36, 36 }, captionUnder (454), *this, *this);
    loadKey = &keys.add (Key::load, "Load", { 504, 30, 36, 36 }, captionUnder (504), *this, *this);
    copyKey = &keys.add (Key::copy, "Copy", { 562, 30, 36, 36 }, captionUnder (562), *this, *this);
    pasteKey = &keys.add (Key::paste, "Paste", { 612, 30, 36, 36 }, captionUnder (612), *this, *this);
    deleteKey = &keys.add (Key::erase, "Delete", { 662, 30, 36, 36 }, captionUnder (662), *this, *this);
    // On the console's page these three key pointers stay null.
    if (pcShow)
    {
        importKey = &keys.add (Key::import, "Import", { 720, 30, 36, 36 }, captionUnder (720), *this, *this);
        exportKey = &keys.add (Key::exportFiles, "Export", { 770, 30, 36, 36 }, captionUnder (770), *this, *this);
        selectKey = &keys.add (Key::select, "Select", { 820, 30, 36, 36 }, captionUnder (820), *this, *this);
        // Tied to the same leaf that cellClicked reads to decide whether a plain press marks.
        selectKey->setParam (sceneNode().select);
    }
    // Where the cursor stands, as on the scene page.
    followCursor();
    setSize (880, 534);
}

SnippetControl::~SnippetControl() = default;

//==============================================================================
Cbitentry& SnippetControl::snippet (int row) const { return static_cast<Cbitentry&> (entry (row)); }

//==============================================================================
void SnippetControl::handleMessage (const Cmessage& record)
{
    if (record.kind != 'N')
        return;
    // The branches run from the particular to the general, and each returns, so one record causes
    // one reaction.
    if (followCurrent (record))
    {
        refresh();
        return;
    }
    if (record.pointer == &cursorLoad)
    {
        answerLoadRequest ("Load Snippet?", "Sorry, Snippet is empty!", *consoleRoot->action->gosnippet);
        return;
    }
    if (record.pointer == &cursorPos)
    {
        // A name box open on the row that the cursor leaves goes without committing, as on the
        // scene page: a name never changes without its file.
        if (followCursor())
            closeEditors();
        // A snippet with data brings its own filter; an empty one leaves the filter alone.
        if (hasData (selectedRow))
            showSnippetFilter (snippet (selectedRow));
        return;
    }
    // The range test comes first because no row may be selected (-1). A changed name is carried on
    // to the file or to the console only for a snippet with data.
    if (selectedRow >= 0 && selectedRow < kRows && record.pointer == snippet (selectedRow).name)
    {
        if (hasData (selectedRow))
        {
            if (pcShow)
                rewriteEntryFile (selectedRow);
            else if (! recordReceivers().isConsoleReport()) // what the console reported stays
                renameSnippetOnConsole (entryName (selectedRow), selectedRow);
        }
        closeEditors();
        refresh();
        return;
    }
    if (followSelect (record) || record.type == NodeType::Show)
    {
        refresh();
        return;
    }
    // Both snippet pages hear the shared local leaves. Without the tab test, one typed name would
    // be answered by both.
    if (record.type != NodeType::EditorLocal || ! pageTabShows (kPcTab, kConsoleTab))
        return;
    if (record.pointer == sceneNode().snippetname)
        answerNameEntry (*sceneNode().snippetname, "Save snippet?");
    else
        filter->refresh (filter->toggleOfLeaf (record.pointer));
}

void SnippetControl::refresh()
{
    // The row count is a constant 100, so the repaint is there to show changed names, marks and
    // colours.
    table.updateContent();
    table.repaint();
}

void SnippetControl::visibilityChanged()
{
    // The filter is shared: the other snippet page may have changed it meanwhile.
    if (isVisible())
        filter->refreshAll();
}

void SnippetControl::closeEditors()
{
    // This resets the shared leaf for new names, so a name typed for an empty row must be read
    // before the editors are closed.
    sceneNode().snippetname->parseValue ("", 0);
    nameEditor.refresh();
    nameEditor.setVisible (false);
}

void SnippetControl::editName (int row)
{
    if (row < 0 || row >= kRows)
        return;
    // A snippet with data is edited directly in its name leaf, and the record of that change leads
    // to the file or the console. An empty row has its name typed into the local leaf instead,
    // with namingRow telling which row it is for.
    if (hasData (row))
    {
        // Must come before the editor can change the name, as these are the values put back if the
        // file cannot be rewritten.
        noteEditStart (row);
        nameEditor.setParam (snippet (row).name);
    }
    else
    {
        nameEditor.setParam (sceneNode().snippetname);
        namingRow = row;
    }
    // The cell's position is relative to the table but the editor is a child of the page, so the
    // table's offset is added.
    nameEditor.setBounds (table.getCellPosition (2, row, true).translated (table.getX(), table.getY()));
    nameEditor.setVisible (true);
    // Also takes the keyboard focus, which works only once the editor is visible.
    nameEditor.toFront (true);
}

//==============================================================================
bool SnippetControl::saveSnippet (int row)
{
    if (row < 0 || row >= kRows)
        return false;
    Cbitentry& s = snippet (row);
    if (pcShow)
    {
        // A capture no longer than the header means that the filter let nothing through. The
        // capture has to run before storeCapturedSnippet.
        if (captureSnippet() == kFileHeaderSize)
        {
            showpage::warn ("Sorry, Snippet has no data!", "Please check filter settings...");
            closeEditors();
            return false;
        }
        return storeCapturedSnippet (row);
    }
    writeSnippetMasks (s, computeSnippetMasks());
    // Saving over an existing snippet keeps its name; the typed name counts only for an empty row.
    const std::string name = hasData (row) ? s.name->getString() : sceneNode().snippetname->getString();
    // The leaves go out ahead of the save command, so the new filter masks are sent before the
    // console is told to save.
    for (Cparam* leaf : { s.name, s.eventtyp, s.channels, s.auxbuses, s.maingrps, s.hasdata })
        showpage::sendLeaf (*leaf);
    saveOnConsole ("snippet", row, name, "");
    return true;
}

bool SnippetControl::storeCapturedSnippet (int row)
{
    Cbitentry& s = snippet (row);
    // Read before the values are set, because the lambda itself sets hasdata.
    const bool holds = hasData (row);
    const SnippetMasks masks = computeSnippetMasks();
    // The values are set inside the callback so that storeEntryWithFile can restore the entry when
    // its file cannot be written.
    return storeEntryWithFile (row, [&] {
        writeSnippetMasks (s, masks);
        if (holds)
            return;
        s.name->setText (sceneNode().snippetname->getString().c_str());
        s.hasdata->setValue (1);
    });
}

void SnippetControl::loadSnippet (int row)
{
    if (row < 0 || row >= kRows)
        return;
    selectedRow = row;
    if (! hasData (row))
        return;
    if (! pcShow)
        loadSnippetOnConsole (row);
    else if (fileStore().loadSnippetFile (row))
        table.selectRow (row);
    else
    {
        // A refused load leaves the current entry and the cursor where they were.
        showpage::reportOpenFailure();
        return;
    }
    // "Current" counts entries of the followed kind. In scene mode, marking snippet 5 as current
    // would point at scene 5 instead.
    if (showpage::followedMode (pcShow) == showpage::snippetMode)
    {
        setCurrentEntry (show, row);
        // The step comes after the new current entry is set, and only if the console's preference
        // asks for it.
        if (consoleRoot->prefs->scene_advance->getValue() != 0)
            showpage::stepAfterLoad (pcShow);
    }
}

//==============================================================================
void SnippetControl::cellClicked (int row, int columnId, const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown() || row < 0 || row >= kRows)
    {
        // The table may have moved its selection on the press already, so it is set back to the
        // page's row.
        showSelection();
        closeEditors();
        return;
    }
    if (e.mods.isCtrlDown() || sceneNode().select->getValue() != 0)
    {
        // Marking leaves the selection where it was.
        flipMark (row);
        showSelection();
    }
    else
    {
        chooseRow (row);
        if (e.mods.isRightButtonDown() && columnId == 2)
        {
            editName (row);
            // Returns early, since closeEditors below would hide the editor just opened.
            return;
        }
        // A right press on the number both selects the row and flips its mark.
        if (e.mods.isRightButtonDown() && columnId == 1)
            flipMark (row);
    }
    closeEditors();
    refresh();
}

void SnippetControl::buttonClicked (juce::Button* button)
{
    const int group = filter->groupOfAllButton (button);
    if (group >= 0)
    {
        // The button has already toggled when this runs, so its new state is the value for the
        // whole group.
        filter->setGroup (group, button->getToggleState() ? 1 : 0);
        return;
    }
    // The filter's boxes write their own leaves.
    if (filter->toggleOfButton (button) >= 0)
        return;
    ShowEntryPage::buttonClicked (button);
}

//==============================================================================
void SnippetControl::paint (juce::Graphics& g)
{
    using showpage::paintPanel;
    using showpage::paintTitle;
    paintPanel (g, { 5, 5, 262, 492 });
    paintPanel (g, { 273, 5, 162, 492 });
    paintPanel (g, { 441, 113, 426, 384 });
    paintPanel (g, { 441, 5, 426, 100 });
    paintTitle (g, "Snippet", { 614, 6, 200, 20 }, juce::Justification::centredLeft);
    const struct
    {
        const char* text;
        int x, y;
    } titles[] = { { "Param. Filter", 280, 6 }, { "Effects", 376, 275 },  { "Mixer", 280, 355 },   { "Channels", 450, 115 },
                   { "Channels", 524, 115 },    { "Returns", 600, 115 }, { "Buses", 680, 115 }, { "Matrix/Main/Groups", 746, 115 } };
    for (const auto& t : titles)
        paintTitle (g, t.text, { t.x, t.y, 150, 18 }, juce::Justification::centredLeft);
    // Captions come after the panels, whose fill would cover them.
    keys.paintCaptions (g);
}

// Leaves a 5 pixel rim of the panel that paint draws at (5, 5), 262 x 492.
void SnippetControl::resized() { table.setBounds (10, 10, 252, 482); }

void SnippetControl::paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool)
{
    if (row < 0 || row >= kRows)
        return;
    juce::uint32 colour = showpage::kText;
    // Follows the row backgrounds: accent text would vanish on the current row's accent fill, so
    // that row keeps the normal colour, and a marked row's grey takes dark text.
    if (row == selectedRow && row != currentRow)
        colour = isMarked (row) ? showpage::kDarkText : showpage::kAccent;
    const juce::String text = columnId == 1 ? juce::String (row) : juce::String (entryName (row));
    showpage::paintCellText (g, text, width, height, juce::Colour (colour), columnId == 1 ? juce::Justification::centred : juce::Justification::centredLeft);
}
