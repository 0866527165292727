/*
 * Runs a page that lists a show's scenes and turns clicks, typed names and console reports into
 * changes of the scene entries. One class serves both shows: the flag given at construction picks
 * the cursor leaves, the extra keys, and whether an action ends in a file or in a command to the
 * console. Edits go into parameter leaves first; their change records come back through
 * handleMessage, which stores or sends them and redraws. refresh() closes open editors, so an
 * editor has to be opened after it. Keys not handled here fall through to ShowEntryPage.
 */
#include "show/scenecontrol.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filedialogs.h"
#include "model/files/filestore.h"
#include "model/files/importexport.h"
#include "model/files/textformat.h"
#include "model/queue/receivers.h"
#include "model/show/showops.h"
#include "model/show/undo.h"

namespace
{
using ShowPictures::Key;

Cscenenode& sceneNode() { return *localTree()->scenes; }
Cscenecontrol& cursorOf (bool pcShow) { return pcShow ? *sceneNode().localSceneControl : *sceneNode().consoleSceneControl; }

constexpr const char* kSafeColumnNames[SceneControl::kSafeColumns] = { "Rou", "Out", "HA", "Con", "Ch", "Bus", "FX", "TB" };

// Toggle 0 is 256 and toggle 7 is 256 >> 7 = 2; bit 1 has no toggle, though toggleSafe leaves it
// as it is.
int safeBit (int toggle) { return 256 >> toggle; }

// A command key's caption box under a key at x: 44 wide, 16 high.
juce::Rectangle<int> captionUnder (int x, int y) { return { x - 4, y, 44, 16 }; }
} // namespace

SceneControl::SceneControl (int pcShowFlag)
    : ShowEntryPage (pcShowFlag != 0, showpage::sceneMode, *cursorOf (pcShowFlag != 0).pos, *cursorOf (pcShowFlag != 0).load),
      sceneZeroMark (ShowPictures::sceneZeroMark()),
      tick (ShowPictures::tickMark())
{
    showpage::setUpTable (table, { { "No", 1, 32 }, { "Name", 2, 180 }, { "Note", 3, 270 } });
    for (int c = 0; c < kSafeColumns; ++c)
        table.getHeader().addColumn (kSafeColumnNames[c], kFirstSafeColumn + c, 26, 26, 26, juce::TableHeaderComponent::notResizableOrSortable);

    saveKey = &keys.add (Key::save, "Save", { 740, 25, 36, 36 }, captionUnder (740, 58), *this, *this);
    loadKey = &keys.add (Key::load, "Load", { 782, 25, 36, 36 }, captionUnder (782, 58), *this, *this);
    undoKey = &keys.add (Key::undo, "Undo", { 824, 25, 36, 36 }, captionUnder (824, 58), *this, *this);
    copyKey = &keys.add (Key::copy, "Copy", { 740, 77, 36, 36 }, captionUnder (740, 110), *this, *this);
    pasteKey = &keys.add (Key::paste, "Paste", { 782, 77, 36, 36 }, captionUnder (782, 110), *this, *this);
    deleteKey = &keys.add (Key::erase, "Delete", { 824, 77, 36, 36 }, captionUnder (824, 110), *this, *this);
    // settingsSaveKey and settingsLoadKey stay null on the console's page, so their tests in
    // buttonClicked cannot match a real button there.
    if (pcShow)
    {
        importKey = &keys.add (Key::import, "Import", { 740, 129, 36, 36 }, captionUnder (740, 162), *this, *this);
        exportKey = &keys.add (Key::exportFiles, "Export", { 782, 129, 36, 36 }, captionUnder (782, 162), *this, *this);
        selectKey = &keys.add (Key::select, "Select", { 824, 129, 36, 36 }, captionUnder (824, 162), *this, *this);
        // The key is bound to the leaf that cellClicked reads, so while it is on, a plain click
        // marks rows.
        selectKey->setParam (sceneNode().select);
        settingsSaveKey = &keys.add (Key::save, "Save", { 747, 446, 36, 36 }, captionUnder (747, 480), *this, *this);
        settingsLoadKey = &keys.add (Key::load, "Load", { 816, 446, 36, 36 }, captionUnder (816, 480), *this, *this);
    }
    undoKey->setToggleState (localTree()->undopoint->getValue() > 0, juce::dontSendNotification);

    for (int i = 0; i < kSafeColumns; ++i)
    {
        auto& toggle = safeToggles[static_cast<size_t> (i)];
        toggle = std::make_unique<tButton> (showpage::sceneSafeLabels[i]);
        toggle->setBounds (740, 204 + 20 * i, 120, 26);
        // The toggles are bound to no leaf, because the scene they show changes with the
        // selection; refresh() sets them and buttonClicked passes their clicks to toggleSafe.
        toggle->addListener (this);
        addAndMakeVisible (*toggle);
    }

    for (xTextbox* editor : { &nameEditor, &notesEditor })
    {
        showpage::styleNameEditor (*editor);
        addChildComponent (*editor);
    }

    // A page built anew (a connection came or went, another GUI scale) starts where its cursor
    // stands, on the scene the show line names and GO loads.
    followCursor();
    setSize (880, 534);
}

SceneControl::~SceneControl()
{
    for (auto& toggle : safeToggles)
        toggle->removeListener (this);
}

//==============================================================================
Csceneentry& SceneControl::scene (int row) const { return static_cast<Csceneentry&> (entry (row)); }

//==============================================================================
void SceneControl::handleMessage (const Cmessage& record)
{
    if (record.kind != 'N')
        return;
    if (followCurrent (record))
    {
        refresh();
        return;
    }
    if (record.pointer == &cursorPos)
    {
        if (followCursor())
            refresh();
        return;
    }
    if (record.pointer == &cursorLoad)
    {
        answerLoadRequest ("Load Scene?", "Sorry, scene is empty!", *consoleRoot->action->goscene);
        return;
    }
    // Changes to the selected scene's leaves end up here. Those of the PC show are always stored
    // through renameScene, those of the console's show only if they did not come from the console,
    // which would otherwise get its own report back. An entry without data is just redrawn.
    if (selectedRow >= 0 && selectedRow < kRows)
    {
        const Csceneentry& selected = scene (selectedRow);
        if (record.pointer == selected.name || record.pointer == selected.notes || record.pointer == selected.safes)
        {
            // What the console reported of its scene stays as it is there.
            if (hasData (selectedRow) && (pcShow || ! recordReceivers().isConsoleReport()))
                renameScene (selectedRow);
            refresh();
            return;
        }
    }
    if (followSelect (record) || record.type == NodeType::Show)
    {
        refresh();
        return;
    }
    Cscenenode& scenes = sceneNode();
    if (record.pointer == scenes.name)
    {
        // This leaf receives the name typed for a row without data, see editName. It is answered
        // only while the page's tab is showing, so a page out of view does not ask to save.
        if (pageTabShows (kPcTab, kConsoleTab))
            answerNameEntry (*scenes.name, "Save scene?");
        return;
    }
    if (record.pointer == localTree()->undopoint)
        undoKey->setToggleState (localTree()->undopoint->getValue() > 0, juce::dontSendNotification);
}

void SceneControl::closeEditors()
{
    // Empties the leaves that hold a name and notes typed for a new scene, so the next empty row
    // starts blank. saveScene reads them for such a row and so must run before this.
    Cscenenode& scenes = sceneNode();
    scenes.name->parseValue ("", 0);
    scenes.notes->parseValue ("", 0);
    for (xTextbox* editor : { &nameEditor, &notesEditor })
    {
        // The box shows its leaf again before it goes, so that losing the focus commits nothing.
        editor->refresh();
        editor->setVisible (false);
    }
}

void SceneControl::refresh()
{
    closeEditors();
    // Without a valid row all toggles go off. A value of 288 is 256 + 32 and lights toggles 0 and
    // 3, the columns "Rou" and "Con" of the table.
    const int safes = selectedRow >= 0 && selectedRow < kRows ? scene (selectedRow).safes->getValue() : 0;
    for (int i = 0; i < kSafeColumns; ++i)
        safeToggles[static_cast<size_t> (i)]->setToggleState ((safes & safeBit (i)) != 0, juce::dontSendNotification);
    table.updateContent();
    table.repaint();
}

void SceneControl::toggleSafe (int toggle, int row)
{
    if (row < 0 || row >= kRows || toggle < 0 || toggle >= kSafeColumns)
        return;
    noteEditStart (row);
    Cparam& safes = *scene (row).safes;
    // Exclusive or flips the one bit and leaves the others: 256 with toggle 3 (32) becomes 288,
    // and a second flip gives 256 again. The limit keeps the value within nine bits. Nothing is
    // stored here; that follows when handleMessage gets the change record of the selected scene's
    // leaf.
    safes.setValue (juce::jlimit (0, 511, safes.getValue() ^ safeBit (toggle)));
}

void SceneControl::editName (int row)
{
    if (row < 0 || row >= kRows)
        return;
    if (hasData (row))
    {
        noteEditStart (row);
        nameEditor.setParam (scene (row).name);
    }
    else
    {
        // A row without data has no entry to rename, so the text goes to the shared name leaf of
        // the scenes node, and namingRow remembers which row it is meant for.
        nameEditor.setParam (sceneNode().name);
        namingRow = row;
    }
    // The cell position is relative to the table, so it is shifted by the table's own position to
    // get page coordinates.
    nameEditor.setBounds (table.getCellPosition (2, row, true).translated (table.getX(), table.getY()));
    nameEditor.setVisible (true);
    nameEditor.toFront (true);
    notesEditor.setVisible (false);
}

void SceneControl::editNotes (int row)
{
    if (row < 0 || row >= kRows)
        return;
    // Notes need a scene to belong to, so an empty row asks for its name first.
    if (! hasData (row))
    {
        editName (row);
        return;
    }
    noteEditStart (row);
    notesEditor.setParam (scene (row).notes);
    notesEditor.setBounds (table.getCellPosition (3, row, true).translated (table.getX(), table.getY()));
    notesEditor.setVisible (true);
    notesEditor.toFront (true);
    nameEditor.setVisible (false);
}

void SceneControl::renameScene (int row)
{
    if (pcShow)
    {
        rewriteEntryFile (row);
        return;
    }
    const Csceneentry& s = scene (row);
    showpage::sendLeaf (*s.safes);
    renameSceneOnConsole (s.name->getString(), s.notes->getString(), row);
}

//==============================================================================
bool SceneControl::saveScene (int row)
{
    if (row < 0 || row >= kRows)
        return false;
    Csceneentry& s = scene (row);
    const Cscenenode& scenes = sceneNode();
    // Taken before anything is written, because the callback below sets hasdata, and an
    // overwritten scene must keep its own name and notes.
    const bool holds = hasData (row);
    if (! pcShow)
    {
        const std::string name = holds ? s.name->getString() : scenes.name->getString();
        const std::string notes = holds ? s.notes->getString() : scenes.notes->getString();
        saveOnConsole ("scene", row, name, notes);
        // True means that the command was handed over, not that the console has stored the scene.
        return true;
    }

    // The whole console state after the header's room; a new scene takes the typed name and notes.
    std::string& text = fileStore().store();
    text.assign (kFileHeaderSize, ' ');
    toText (*consoleRoot, text, 0);
    return storeEntryWithFile (row, [&] {
        if (holds)
            return;
        s.name->setText (scenes.name->getString().c_str());
        s.notes->setText (scenes.notes->getString().c_str());
        s.hasdata->setValue (1);
    });
}

void SceneControl::loadScene (int row)
{
    if (row < 0 || row >= kRows)
        return;
    selectedRow = row;
    if (! hasData (row))
        return;
    // A refused load leaves the current entry and the cursor where they were.
    if (pcShow && ! fileStore().loadSceneFile (row))
    {
        showpage::reportSceneOpenFailure();
        return;
    }
    // The current entry and the cursor move here only when the show follows scenes; in another
    // mode the scene is loaded without this step.
    if (showpage::followedMode (pcShow) == showpage::sceneMode)
    {
        setCurrentEntry (show, row);
        if (consoleRoot->prefs->scene_advance->getValue() != 0)
            showpage::stepAfterLoad (pcShow);
    }
    // The PC scene is already loaded at this point, so just its row is highlighted; the console's
    // scene is requested here, as the last step.
    if (pcShow)
        table.selectRow (row);
    else
        loadSceneOnConsole (row);
}

void SceneControl::saveCurrentSettings()
{
    if (pcShow)
        saveConsoleStateAsScene();
}

//==============================================================================
void SceneControl::cellClicked (int row, int columnId, const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown())
    {
        showSelection();
        refresh();
        return;
    }
    if (row < 0 || row >= kRows)
        return;
    // Marking comes before the right-button test, so with Ctrl held or Select on, a right click
    // marks the row and opens no editor.
    if (e.mods.isCtrlDown() || sceneNode().select->getValue() != 0)
    {
        // Only scenes with data can be marked; marking leaves the selection where it was.
        flipMark (row);
        showSelection();
        refresh();
        return;
    }
    chooseRow (row);
    // Has to come before the editors open, because refresh() closes them.
    refresh();
    if (! e.mods.isRightButtonDown())
        return;
    if (columnId == 2)
        editName (row);
    else if (columnId == 3)
        editNotes (row);
    else if (columnId >= kFirstSafeColumn && columnId < kFirstSafeColumn + kSafeColumns)
    {
        toggleSafe (columnId - kFirstSafeColumn, row);
        refresh();
    }
}

void SceneControl::buttonClicked (juce::Button* button)
{
    if (button == undoKey)
    {
        actWithTableKeys ([] { runShowControlCommand (ShowUndo); });
        return;
    }
    if (button == settingsSaveKey)
    {
        actWithTableKeys ([this] { saveCurrentSettings(); });
        return;
    }
    if (button == settingsLoadKey)
    {
        actWithTableKeys ([] { openSceneFile(); });
        return;
    }
    for (int i = 0; i < kSafeColumns; ++i)
        if (button == safeToggles[static_cast<size_t> (i)].get())
        {
            // The toggles act on the selected row; without one toggleSafe returns at once and no
            // scene changes.
            toggleSafe (i, selectedRow);
            return;
        }
    ShowEntryPage::buttonClicked (button);
}

//==============================================================================
void SceneControl::paint (juce::Graphics& g)
{
    using showpage::paintPanel;
    using showpage::paintTitle;
    paintPanel (g, { 5, 5, 720, 492 });
    paintPanel (g, { 732, 5, 136, 174 });
    paintPanel (g, { 732, 184, 136, 190 });
    paintTitle (g, "Scene", { 730, 6, 140, 20 }, juce::Justification::centred);
    paintTitle (g, "Scene Safes", { 740, 186, 128, 20 }, juce::Justification::centredLeft);
    if (pcShow)
    {
        paintPanel (g, { 732, 422, 136, 75 });
        paintTitle (g, "Current Settings", { 730, 423, 140, 20 }, juce::Justification::centred);
    }
    keys.paintCaptions (g);
}

// The columns take 32 + 180 + 270 + 8 x 26 = 690 of the 710 pixels, and the table sits 5 pixels
// inside its panel.
void SceneControl::resized() { table.setBounds (10, 10, 710, 482); }

void SceneControl::paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool)
{
    if (row < 0 || row >= kRows)
        return;
    const Csceneentry& s = scene (row);
    if (columnId >= kFirstSafeColumn)
    {
        // Scene 0 shows its mark in every safe column in place of ticks, whatever its safes hold.
        if (row == 0)
            g.drawImageAt (sceneZeroMark, 5, (height - sceneZeroMark.getHeight()) / 2);
        else if ((s.safes->getValue() & safeBit (columnId - kFirstSafeColumn)) != 0)
            g.drawImageAt (tick, 3, (height - tick.getHeight()) / 2);
        showpage::paintCellBorder (g, width, height);
        return;
    }
    // The current row's text stays dark on its accent ground, also while the row is selected.
    juce::uint32 colour = showpage::kText;
    // The first match wins: current, then selected, then marked. A row both selected and marked
    // therefore gets the accent colour.
    if (row == currentRow)
        colour = showpage::kDarkText;
    else if (row == selectedRow)
        colour = showpage::kAccent;
    else if (isMarked (row))
        colour = showpage::kDarkText;
    const juce::String text = columnId == 1 ? juce::String (row) : juce::String (columnId == 2 ? s.name->getString() : s.notes->getString());
    showpage::paintCellText (g, text, width, height, juce::Colour (colour), columnId == 1 ? juce::Justification::centred : juce::Justification::centredLeft);
}
