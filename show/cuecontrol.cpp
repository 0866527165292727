#include "show/cuecontrol.h"

#include "show/cuenumber.h"
#include "widgets/look/widgetfonts.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/importexport.h"
#include "model/queue/receivers.h"
#include "model/show/showops.h"
#include "model/show/undo.h"

namespace
{
using ShowPictures::Key;

Cscenenode& sceneNode() { return *localTree()->scenes; }
Ccuecontrol& cursorOf (bool pcShow) { return pcShow ? *sceneNode().localCueControl : *sceneNode().consoleCueControl; }

juce::Rectangle<int> captionUnder (int x, int y) { return { x - 4, y, 42, 16 }; }

void styleDropDown (xCombobox& box)
{
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (showpage::kPanel));
    box.setColour (juce::ComboBox::outlineColourId, juce::Colour (WidgetColours::outline));
    box.setColour (juce::ComboBox::textColourId, juce::Colour (showpage::kText));
    box.setColour (juce::ComboBox::arrowColourId, juce::Colour (showpage::kText));
    box.setVisible (false);
}

// The item text of a scene or snippet in a link editor: "7: name".
juce::String linkItemText (int i, const Cparam& name) { return juce::String (i) + ": " + juce::String (name.getString()); }
} // namespace

CueControl::CueControl (int pcShowFlag)
    : pcShow (pcShowFlag != 0), show (showpage::pageShow (pcShow)), cursor (cursorOf (pcShow)), table ("cue list", this)
{
    fillLinkEditor (sceneLinkEditor, true);
    fillLinkEditor (snippetLinkEditor, false);
    numberEditor.addItem ("1", 1);
    numberEditor.addItem ("1.0", 2);
    numberEditor.addItem ("1.0.0", 3);
    numberEditor.setEditableText (true);
    for (xCombobox* box : { &sceneLinkEditor, &snippetLinkEditor, &numberEditor })
    {
        styleDropDown (*box);
        box->addListener (this);
        addChildComponent (*box);
    }
    for (int i = 0; i < 8; ++i)
    {
        auto& box = safeBoxes[static_cast<size_t> (i)];
        box = std::make_unique<tButton> (showpage::sceneSafeLabels[i]);
        box->setEnabled (false);
        box->setBounds (740, 154 + 20 * i, 120, 26);
        addAndMakeVisible (*box);
    }

    // A page built anew (a connection came or went, another GUI scale) starts where its cursor
    // stands, on the cue the show line names and GO loads.
    selectedRow = juce::jlimit (0, kRows - 1, cursor.pos->getValue());
    renumberSource = -1;
    cueCount = 0;
    while (cueCount < kRows && inUse (cueCount))
        ++cueCount;
    if (pcShow)
        compactPcCues();
    offerCueNumbers (selectedRow);

    showpage::setUpTable (table, { { "Index", indexColumn, 80 }, { "Cue List", nameColumn, 200 }, { "Skip", skipColumn, 50 },
                                   { "Scenes", sceneColumn, 180 }, { "Snippets", snippetColumn, 180 } });
    addAndMakeVisible (table);
    table.selectRow (selectedRow);

    showpage::styleNameEditor (nameEditor);
    addChildComponent (nameEditor);
    showpage::styleNameEditor (showNameBox);
    showNameBox.setParam (show.showfile->header->name);
    showNameBox.setBounds (735, 458, 130, 24);
    addAndMakeVisible (showNameBox);

    loadKey = &keys.add (Key::load, "Load", { 740, 25, 36, 36 }, captionUnder (740, 58), *this, *this);
    if (pcShow)
        insertKey = &keys.add (Key::insert, "Insert", { 782, 25, 36, 36 }, captionUnder (782, 58), *this, *this);
    else
        copyKey = &keys.add (Key::copy, "Copy", { 782, 25, 36, 36 }, captionUnder (782, 58), *this, *this);
    undoKey = &keys.add (Key::undo, "Undo", { 824, 25, 36, 36 }, captionUnder (824, 58), *this, *this);
    addKey = &keys.add (Key::add, "Add", { 740, 77, 36, 36 }, captionUnder (740, 110), *this, *this);
    deleteKey = &keys.add (Key::erase, "Delete", { 824, 77, 36, 36 }, captionUnder (824, 110), *this, *this);
    if (pcShow)
    {
        importKey = &keys.add (Key::import, "Import", { 747, 404, 36, 36 }, { 730, 440, 70, 16 }, *this, *this);
        exportKey = &keys.add (Key::exportFiles, "Export", { 816, 404, 36, 36 }, { 800, 440, 70, 16 }, *this, *this);
    }
    constexpr Key columnPictures[5] = { Key::cueIndex, Key::cueName, Key::cueSkip, Key::cueScene, Key::cueSnippet };
    constexpr int columnX[5] = { 14, 94, 294, 344, 524 };
    for (size_t c = 0; c < 5; ++c)
        columnKeys[c] = &keys.add (columnPictures[c], {}, { columnX[c], 8, 26, 26 }, {}, *this, *this);
    undoKey->setToggleState (localTree()->undopoint->getValue() > 0, juce::dontSendNotification);

    setSize (880, 534);
}

CueControl::~CueControl()
{
    table.setModel (nullptr);
    for (xCombobox* box : { &sceneLinkEditor, &snippetLinkEditor, &numberEditor })
        box->removeListener (this);
}

//==============================================================================
Ccueentry& CueControl::cue (int row) const { return *show.showfile->cues[static_cast<size_t> (juce::jlimit (0, kRows - 1, row))]; }

int CueControl::numberAt (int row) const { return rowInRange (row) ? cue (row).numb->getValue() : 0; }

void CueControl::fillLinkEditor (xCombobox& editor, bool scenes)
{
    editor.addItem ("- none -", 1);
    for (int i = 0; i < 100; ++i)
    {
        const Cparam& name = scenes ? *show.showfile->scenes[static_cast<size_t> (i)]->name : *show.showfile->snippets[static_cast<size_t> (i)]->name;
        editor.addItem (linkItemText (i, name), i + 2);
    }
    editor.setSelectedItemIndex (0, juce::dontSendNotification);
}

void CueControl::hideEditors()
{
    for (juce::Component* editor : std::initializer_list<juce::Component*> { &sceneLinkEditor, &snippetLinkEditor, &numberEditor, &nameEditor })
        editor->setVisible (false);
}

void CueControl::showEditor (juce::Component& editor, int columnId, int row)
{
    hideEditors();
    editor.setBounds (table.getCellPosition (columnId, row, true).translated (table.getX(), table.getY()));
    editor.setVisible (true);
    editor.toFront (true);
    // A list opens only where it can be seen.
    if (auto* box = dynamic_cast<juce::ComboBox*> (&editor); box != nullptr && box->isShowing())
        box->showPopup();
}

void CueControl::editName (int row)
{
    if (! rowInRange (row))
        return;
    nameEditor.setParam (cue (row).name);
    showEditor (nameEditor, nameColumn, row);
}

void CueControl::editSceneLink (int row)
{
    if (! rowInRange (row))
        return;
    sceneLinkEditor.setSelectedItemIndex (cue (row).scene->getValue() + 1, juce::dontSendNotification);
    showEditor (sceneLinkEditor, sceneColumn, row);
}

void CueControl::editSnippetLink (int row)
{
    if (! rowInRange (row))
        return;
    snippetLinkEditor.setSelectedItemIndex (cue (row).bit->getValue() + 1, juce::dontSendNotification);
    showEditor (snippetLinkEditor, snippetColumn, row);
}

void CueControl::editNumber (int row)
{
    if (rowInRange (row))
        showEditor (numberEditor, indexColumn, row);
}

//==============================================================================
void CueControl::refresh()
{
    if (! isEnabled())
        return;
    hideEditors();
    refreshView();
}

void CueControl::refreshView()
{
    if (! isEnabled())
        return;
    if (! inUse (selectedRow))
    {
        int row = juce::jlimit (0, kRows - 1, selectedRow);
        while (row > 0 && ! inUse (row))
            --row;
        selectedRow = row;
        cursor.pos->setValue (row);
    }
    const Ccueentry& selected = cue (selectedRow);
    cursor.skip->setValue (selected.skip->getValue());
    const int scene = selected.scene->getValue();
    const int safes = scene >= 1 && scene < 100 ? show.showfile->scenes[static_cast<size_t> (scene)]->safes->getValue() : 0;
    for (int i = 0; i < 8; ++i)
        safeBoxes[static_cast<size_t> (i)]->setToggleState ((safes & (256 >> i)) != 0, juce::dontSendNotification);
    table.updateContent();
    table.repaint();
    recountCues();
}

void CueControl::recountCues()
{
    if (pcShow || localTree()->setup->network->sync->getValue() != 1)
        return;
    int count = 0;
    while (count < kRows && inUse (count))
        ++count;
    cueCount = count;
}

void CueControl::selectedRowsChanged (int lastRowSelected)
{
    // A press moves the table's selection before the page hears of the click: cellClicked decides
    // whether the selection moves (a click on a free row leaves it where it was).
    if (table.movingByKeys && rowInRange (lastRowSelected))
        selectedRow = lastRowSelected;
}

void CueControl::returnKeyPressed (int) { buttonClicked (loadKey); }
void CueControl::deleteKeyPressed (int) { buttonClicked (deleteKey); }

void CueControl::cellClicked (int row, int columnId, const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown() || ! inUse (row))
    {
        // The click does not move the selection.
        table.selectRow (selectedRow);
        hideEditors();
        return;
    }
    selectedRow = row;
    cursor.pos->setValue (row);
    offerCueNumbers (row);
    if (e.getNumberOfClicks() > 1)
    {
        cursor.go->setValue (1);
        refresh();
        hideEditors();
        return;
    }
    if (! e.mods.isCtrlDown() && ! e.mods.isRightButtonDown())
    {
        refresh();
        return;
    }
    if (columnId != skipColumn)
    {
        openEditor (columnId, row);
        return;
    }
    toggleSkip (row);
    refresh();
}

void CueControl::toggleSkip (int row)
{
    if (! inUse (row))
        return;
    cue (row).skip->toggle();
    if (! pcShow)
        showpage::sendLeaf (*cue (row).skip);
}

void CueControl::comboBoxChanged (juce::ComboBox* box)
{
    const int k = box->getSelectedItemIndex();
    if (box == &numberEditor)
        numberChosen();
    else if ((box == &sceneLinkEditor || box == &snippetLinkEditor) && rowInRange (selectedRow))
    {
        Cparam& link = box == &sceneLinkEditor ? *cue (selectedRow).scene : *cue (selectedRow).bit;
        link.setValue (k - 1);
        if (! pcShow)
            showpage::sendLeaf (link);
    }
    box->setVisible (false);
}

void CueControl::buttonClicked (juce::Button* button)
{
    if (! rowInRange (selectedRow))
        return;
    // A column key that opens its editor, and an Add that adds, leave it open; every other key
    // closes the editors (so a column key pressed again closes its own).
    juce::Component* keptOpen = nullptr;
    for (int c = 0; c < 5; ++c)
        if (button == columnKeys[static_cast<size_t> (c)] && columnEditor (c + 1) != nullptr && ! columnEditor (c + 1)->isVisible())
            keptOpen = columnEditor (c + 1);
    // The press gave the key the keyboard focus. A box that the action shows takes it, and its
    // window gets it back as the box goes: from a window manager, to the control that had it as
    // the box took it; without one, from nobody. So the table takes it before the action and again
    // after it (unless an editor stays open): after any box the keys move the selection again.
    const bool pageHadKeys = hasKeyboardFocus (true);
    if (pageHadKeys)
        giveTableTheKeys();
    const int countBefore = cueCount;
    buttonAction (button);
    if (button == addKey && cueCount > countBefore)
        keptOpen = &numberEditor;
    for (juce::Component* editor : std::initializer_list<juce::Component*> { &sceneLinkEditor, &snippetLinkEditor, &numberEditor, &nameEditor })
        if (editor != keptOpen)
            editor->setVisible (false);
    if (pageHadKeys && keptOpen == nullptr)
        giveTableTheKeys();
}

void CueControl::giveTableTheKeys()
{
    if (isShowing())
        table.grabKeyboardFocus();
}

void CueControl::buttonAction (juce::Button* button)
{
    const int row = selectedRow;
    const Cprefs& prefs = *consoleRoot->prefs;
    if (button == loadKey)
        cursor.go->setValue (1);
    else if (button == addKey)
    {
        if (row >= kRows - 1)
            return;
        if (cueCount >= kRows)
        {
            showpage::warn ("Sorry, the cue list is full!", "A show holds at most 500 cues.");
            return;
        }
        offerAddNumbers (row);
        blankCueClipboard();
        addCue (cueCount == 0 ? row : row + 1, false);
    }
    else if (button == copyKey)
    {
        if (row < kRows - 1 && cueCount < kRows && inUse (row))
        {
            offerAddNumbers (row);
            addCue (row + 1, true);
        }
    }
    else if (button == insertKey)
    {
        if (! inUse (row))
            return;
        if (cueCount >= kRows)
        {
            showpage::warn ("Sorry, the cue list is full!", "A show holds at most 500 cues.");
            return;
        }
        offerCueNumbers (row);
        insertCue (row);
    }
    else if (button == deleteKey)
    {
        if (inUse (row) && (prefs.confirm_overwrite->getValue() == 0 || showpage::askOk ("Delete Cue? ", cueLabel (numberAt (row), cue (row).name->getString()))))
            deleteCue (row);
        refresh();
    }
    else if (button == undoKey)
        runShowControlCommand (ShowUndo);
    else if (button == importKey)
    {
        importShowFile();
        cueCount = 0;
        compactPcCues();
        refresh();
    }
    else if (button == exportKey)
        exportShowFile();
    else
        for (int c = 0; c < 5; ++c)
            if (button == columnKeys[static_cast<size_t> (c)])
            {
                // A key opens its column's editor, or flips the skip flag.
                if (c + 1 == skipColumn)
                {
                    toggleSkip (row);
                    table.updateContent();
                    table.repaint();
                }
                else if (! columnEditor (c + 1)->isVisible())
                    openEditor (c + 1, row);
            }
}

juce::Component* CueControl::columnEditor (int columnId)
{
    switch (columnId)
    {
        case indexColumn: return &numberEditor;
        case nameColumn: return &nameEditor;
        case sceneColumn: return &sceneLinkEditor;
        case snippetColumn: return &snippetLinkEditor;
        default: return nullptr;
    }
}

void CueControl::openEditor (int columnId, int row)
{
    switch (columnId)
    {
        case indexColumn: editNumber (row); break;
        case nameColumn: editName (row); break;
        case sceneColumn: editSceneLink (row); break;
        case snippetColumn: editSnippetLink (row); break;
        default: break;
    }
}

//==============================================================================
void CueControl::answerLoadRequest()
{
    // One request, one answer: the request is taken back before any box opens, so that a record
    // of it delivered while the question is open (a request still standing is posted again)
    // finds nothing to answer. The cue loaded is the one asked about.
    if (cursor.go->getValue() == 0)
        return;
    cursor.go->setValue (0);
    const int row = selectedRow;
    if (! inUse (row))
        return;
    // The boxes below come after the press that asked for the load (Load, a double click): the
    // keys go back to the table after them as after a key's.
    const bool pageHadKeys = hasKeyboardFocus (true);
    if (pageHadKeys)
        giveTableTheKeys();
    const Ccueentry& selected = cue (row);
    if (consoleRoot->prefs->confirm_sceneload->getValue() == 0 || consoleRoot->action->gocue->getValue() >= 0)
        loadCue (row);
    else if (selected.scene->getValue() < 0 && selected.bit->getValue() < 0)
        showpage::warn ("Load empty Cue?", " ");
    else if (showpage::askOk ("Load Cue (scene and snippet)?", cueLabel (selected.numb->getValue(), selected.name->getString())))
        loadCue (row);
    if (pageHadKeys)
        giveTableTheKeys();
}

void CueControl::loadCue (int row)
{
    if (! rowInRange (row))
        return;
    selectedRow = row;
    if (! inUse (row))
        return;
    if (pcShow)
    {
        // A cue whose scene or snippet holds data but whose files do not load is reported, and
        // the current entry and the cursor stay where they were.
        if (! loadLocalCue (row) && localCueRecalls (row))
        {
            showpage::reportSceneOpenFailure();
            return;
        }
    }
    else
        loadCueOnConsole (row);
    if (showpage::followedMode (pcShow) == showpage::cueMode)
    {
        setCurrentEntry (show, row);
        if (consoleRoot->prefs->scene_advance->getValue() != 0)
            showpage::stepAfterLoad (pcShow);
    }
}

void CueControl::handleMessage (const Cmessage& record)
{
    if (record.kind != 'N')
        return;
    const void* leaf = record.pointer;
    if (leaf == show.current)
    {
        currentRow = showpage::followedMode (pcShow) == showpage::cueMode ? show.current->getValue() : -1;
        refresh();
        return;
    }
    if (leaf == cursor.pos)
    {
        selectedRow = cursor.pos->getValue();
        if (table.getSelectedRow() != selectedRow)
            table.selectRow (selectedRow);
        return;
    }
    if (leaf == cursor.go)
    {
        answerLoadRequest();
        return;
    }
    // The cursor's skip only shows the selected cue's: its record may come back after the cue's
    // skip has changed again, so it never writes the cue (the user's toggles do, toggleSkip).
    if (leaf == cursor.skip)
        return;
    if (leaf == localTree()->setup->network->sync)
    {
        recountCues();
        return;
    }
    if (! pcShow && rowInRange (selectedRow) && leaf == cue (selectedRow).name)
    {
        // A name given here renames the console's cue; one the console reported stays as it is.
        if (! recordReceivers().isConsoleReport())
            renameCueOnConsole (selectedRow, cue (selectedRow).name->getString());
        if (leaf == nameEditor.getParam())
            nameEditor.setVisible (false);
        refreshView();
        return;
    }
    if (record.type == NodeType::Show)
    {
        const Cshowfile& file = *show.showfile;
        if (leaf == file.header->name)
        {
            showNameBox.refresh();
            // The console's show: a name given here goes to the console; one it reported stays
            // (sent back, a name that had to be cleaned would rename its show).
            if (! pcShow && ! recordReceivers().isConsoleReport())
                showpage::sendLeaf (*file.header->name);
        }
        for (int i = 0; i < 100; ++i)
        {
            if (leaf == file.scenes[static_cast<size_t> (i)]->name)
                sceneLinkEditor.changeItemText (i + 2, linkItemText (i, *file.scenes[static_cast<size_t> (i)]->name));
            else if (leaf == file.snippets[static_cast<size_t> (i)]->name)
                snippetLinkEditor.changeItemText (i + 2, linkItemText (i, *file.snippets[static_cast<size_t> (i)]->name));
        }
        // Show records follow every edit, the page's own too: they redraw the list but leave an
        // editor that was just opened, except the name editor whose name was committed.
        if (leaf == nameEditor.getParam())
            nameEditor.setVisible (false);
        refreshView();
        return;
    }
    if (leaf == localTree()->undopoint)
        undoKey->setToggleState (localTree()->undopoint->getValue() > 0, juce::dontSendNotification);
}

//==============================================================================
juce::String CueControl::cellText (int row, int columnId) const
{
    if (! rowInRange (row))
        return {};
    const Ccueentry& c = cue (row);
    auto linkText = [] (int link, const Cparam* name) {
        if (link < 0 || link > 99)
            return juce::String();
        char number[8];
        std::snprintf (number, sizeof (number), "%02d: ", link);
        return juce::String (number) + juce::String (name->getString());
    };
    switch (columnId)
    {
        case indexColumn: return cueIndexText (c.numb->getValue(), 3, 5);
        case nameColumn: return c.name->getString();
        case skipColumn: return c.skip->getValue() == 1 ? "Skip" : "";
        case sceneColumn:
        {
            const int s = c.scene->getValue();
            return linkText (s, s >= 0 && s < 100 ? show.showfile->scenes[static_cast<size_t> (s)]->name : nullptr);
        }
        case snippetColumn:
        {
            const int b = c.bit->getValue();
            return linkText (b, b >= 0 && b < 100 ? show.showfile->snippets[static_cast<size_t> (b)]->name : nullptr);
        }
        default: return {};
    }
}

void CueControl::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool)
{
    showpage::paintRowBackground (g, width, height, row == currentRow, false, row == selectedRow);
}

void CueControl::paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool)
{
    juce::uint32 colour = showpage::kText;
    if (row == selectedRow)
        colour = row == currentRow ? showpage::kDarkText : showpage::kAccent;
    showpage::paintCellText (g, cellText (row, columnId), width, height, juce::Colour (colour),
                             columnId == skipColumn ? juce::Justification::centred : juce::Justification::centredLeft);
}

void CueControl::paint (juce::Graphics& g)
{
    using showpage::paintPanel;
    using showpage::paintTitle;
    paintPanel (g, { 5, 5, 720, 492 });
    paintPanel (g, { 732, 5, 136, 124 });
    paintPanel (g, { 732, 134, 136, 190 });
    paintPanel (g, { 732, 380, 136, 117 });
    paintTitle (g, "Cue", { 730, 6, 140, 20 }, juce::Justification::centred);
    paintTitle (g, "Scene Safes", { 740, 136, 128, 20 }, juce::Justification::centredLeft);
    paintTitle (g, "Current Show", { 730, 382, 140, 20 }, juce::Justification::centred);
    keys.paintCaptions (g);
    g.setFont (arialFont (12.0f, false));
    g.drawText ("Show Name", juce::Rectangle<int> (735, 480, 160, 16), juce::Justification::centredLeft, false);
}

void CueControl::resized() { table.setBounds (10, 36, 710, 456); }
