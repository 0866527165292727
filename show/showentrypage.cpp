/*
 * Carries the behaviour shared by the scene and snippet lists of a show: kind picks the entries,
 * files and clipboard, and pcShow decides whether an action works on local files or is asked of
 * the console. Buttons and table keys run through actOnKey, which puts the questions and then
 * saves, loads, copies, pastes or deletes. The follow and answer methods take changes of the
 * current entry, the cursor, the load request and a typed name. For edits and pastes an entry's
 * leaves and its file are kept in step: a snapshot from noteEditStart lets a failed write be
 * undone.
 */
#include "show/showentrypage.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filedialogs.h"
#include "model/files/filestore.h"
#include "model/files/importexport.h"
#include "model/show/showops.h"

namespace
{
Cscenenode& sceneNode() { return *localTree()->scenes; }

std::string rowText (int row) { return std::to_string (row); }
} // namespace

//==============================================================================
EntryValues::EntryValues (const Cnode& entry)
{
    // Only direct leaf children are recorded, in sibling order and without names. A snapshot
    // therefore fits just an entry with the same layout of children.
    for (const Cnode* child = entry.firstChildOrNull(); child != nullptr; child = child->nextSiblingOrNull())
    {
        if (! child->isLeaf())
            continue;
        const auto& leaf = static_cast<const Cparam&> (*child);
        Value v;
        v.isText = leaf.getLaw().kind == NodeType::Text;
        if (v.isText)
            v.text = leaf.getString();
        else
            v.step = leaf.getValue();
        values.push_back (std::move (v));
    }
}

// Skips the same children as the constructor, so the index stays aligned: for leaf, group, leaf
// the last leaf takes values[1]. An empty snapshot writes nothing.
void EntryValues::writeInto (Cnode& entry) const
{
    size_t i = 0;
    for (Cnode* child = entry.firstChildOrNull(); child != nullptr && i < values.size(); child = child->nextSiblingOrNull())
    {
        if (! child->isLeaf())
            continue;
        auto& leaf = static_cast<Cparam&> (*child);
        const Value& v = values[i++];
        if (v.isText)
            leaf.setTextExactly (v.text.data(), static_cast<int> (v.text.size()));
        else
            leaf.setValue (v.step);
    }
}

//==============================================================================
ShowEntryPage::ShowEntryPage (bool pc, int entryKind, Cparam& pos, Cparam& load)
    : pcShow (pc),
      kind (entryKind),
      word (entryKind == showpage::sceneMode ? "scene" : "snippet"),
      show (showpage::pageShow (pc)),
      cursorPos (pos),
      cursorLoad (load),
      table (word + " table", this)
{
    addAndMakeVisible (table);
}

//==============================================================================
namespace
{
// Clamps the row, so -1 reads entry 0. The accessors below thus stay inside the arrays, but code
// that changes an entry must check the row first or it would hit the wrong one.
size_t entryIndex (int row) { return static_cast<size_t> (juce::jlimit (0, ShowEntryPage::kRows - 1, row)); }
} // namespace

Cnode& ShowEntryPage::entry (int row) const
{
    if (kind == showpage::sceneMode)
        return *show.showfile->scenes[entryIndex (row)];
    return *show.showfile->snippets[entryIndex (row)];
}

Cparam& ShowEntryPage::hasDataLeaf (int row) const
{
    return kind == showpage::sceneMode ? *show.showfile->scenes[entryIndex (row)]->hasdata : *show.showfile->snippets[entryIndex (row)]->hasdata;
}

Cparam& ShowEntryPage::nameLeaf (int row) const
{
    return kind == showpage::sceneMode ? *show.showfile->scenes[entryIndex (row)]->name : *show.showfile->snippets[entryIndex (row)]->name;
}

// The cue's link to this page's kind of entry; followCurrent uses it directly as a row.
int ShowEntryPage::cueLink (const Ccueentry& cue) const { return (kind == showpage::sceneMode ? cue.scene : cue.bit)->getValue(); }

Cnode& ShowEntryPage::clipboard() const
{
    if (kind == showpage::sceneMode)
        return *sceneClipboard;
    return *snippetClipboard;
}

bool ShowEntryPage::readEntryFile (int row) const
{
    return kind == showpage::sceneMode ? fileStore().readSceneFile (row) : fileStore().readSnippetFile (row);
}

bool ShowEntryPage::writeEntryFile (int row) const
{
    return kind == showpage::sceneMode ? fileStore().saveSceneFile (row) : fileStore().saveSnippetFile (row);
}

bool ShowEntryPage::readEntryHeader (int row) const
{
    return kind == showpage::sceneMode ? fileStore().readSceneHeader (row) : fileStore().readSnippetHeader (row);
}

bool ShowEntryPage::entryFileHoldsEntry (int row) const
{
    return kind == showpage::sceneMode ? fileStore().sceneFileHoldsEntry (row) : fileStore().snippetFileHoldsEntry (row);
}

bool ShowEntryPage::readsAsEntry (std::string_view text) const
{
    return kind == showpage::sceneMode ? opensWithWholeHeader (text) : opensWithSnippetHeader (text);
}

// The table outlives this body, so its pointer to the page as model is cleared before the members
// are destroyed.
ShowEntryPage::~ShowEntryPage() { table.setModel (nullptr); }

void ShowEntryPage::selectedRowsChanged (int lastRowSelected)
{
    // A press moves the table's selection before the page hears of the click: cellClicked decides
    // whether the selection moves.
    if (table.movingByKeys)
        selectedRow = lastRowSelected;
}

// Return acts as a click on the load key, with the same question; where the page has no such key
// it does nothing.
void ShowEntryPage::returnKeyPressed (int)
{
    if (loadKey != nullptr)
        buttonClicked (loadKey);
}

void ShowEntryPage::deleteKeyPressed (int)
{
    if (deleteKey != nullptr)
        buttonClicked (deleteKey);
}

void ShowEntryPage::buttonClicked (juce::Button* button)
{
    actWithTableKeys ([this, button] { actOnKey (button); });
}

// Whether the page had the keyboard is noted before the action, since a question box may take it
// away. The table gets the keys back afterwards, unless the action opened a name editor, which
// must keep them.
void ShowEntryPage::actWithTableKeys (const std::function<void()>& action)
{
    const bool pageHadKeys = hasKeyboardFocus (true);
    if (pageHadKeys)
        giveTableTheKeys();
    action();
    if (pageHadKeys && ! editorShows())
        giveTableTheKeys();
}

void ShowEntryPage::giveTableTheKeys()
{
    // JUCE expects a component to be on screen when it grabs the focus, so a hidden page leaves it
    // alone.
    if (isShowing())
        table.grabKeyboardFocus();
}

// Looks at direct children only; an editor nested deeper would not be found and would lose the
// keys to the table.
bool ShowEntryPage::editorShows() const
{
    for (const juce::Component* child : getChildren())
        if (dynamic_cast<const juce::TextEditor*> (child) != nullptr && child->isVisible())
            return true;
    return false;
}

void ShowEntryPage::actOnKey (juce::Button* button)
{
    const Cprefs& prefs = *consoleRoot->prefs;
    // The row is read once, so the question and the action after it concern the same entry even if
    // the selection moves in between.
    const int row = selectedRow;
    if (button == importKey)
    {
        importEntries();
        return;
    }
    if (button == exportKey)
    {
        exportEntries();
        return;
    }
    // Marks go before the selected row: with any row marked, delete removes the marked entries and
    // leaves an unmarked selected one.
    if (button == deleteKey && anyMarked())
    {
        if (showpage::askOk ("Delete selected " + word + "s?", ""))
            deleteSelectedEntries();
        return;
    }
    // The keys below act on one entry, so a row outside the list, such as -1, ends here.
    if (row < 0 || row >= kRows)
        return;
    const std::string label = rowText (row) + ": " + entryName (row);

    if (button == saveKey)
    {
        // With the preference set, an entry with data is saved after a yes, and its name editor
        // opens only if the save succeeded. Without it, the same save runs below with no question.
        if (prefs.confirm_overwrite->getValue() != 0 && hasData (row))
        {
            if (showpage::askOk ("Overwrite " + word + ": ", label) && saveEntry (row))
                editName (row);
            return;
        }
        // An empty entry is saved once a name has been typed for it.
        if (hasData (row) && ! saveEntry (row))
            return;
        editName (row);
    }
    else if (button == loadKey)
    {
        // The data test comes first, so an empty row raises no question.
        if (hasData (row) && (prefs.confirm_sceneload->getValue() == 0 || showpage::askOk ("Load " + word + ": ", label)))
            loadEntry (row);
    }
    else if (button == copyKey)
    {
        if (! hasData (row))
            return;
        copyEntry (row);
    }
    else if (button == pasteKey)
    {
        // A paste is asked about whatever the preferences say, unlike a save, a load or the delete
        // of a single entry.
        if (copySource >= 0 && showpage::askOk ("Copy " + word + " #" + rowText (copySource), "to " + word + " #" + rowText (row)))
            pasteEntry (row);
    }
    else if (button == deleteKey)
    {
        if (hasData (row) && (prefs.confirm_overwrite->getValue() == 0 || showpage::askOk ("Delete " + word + "? ", entryName (row))))
            deleteEntry (row);
    }
}

//==============================================================================
bool ShowEntryPage::followCurrent (const Cmessage& record)
{
    if (record.pointer != show.current)
        return false;
    // In this page's own mode the current number is the row itself. In cue mode it is a cue: with
    // current at 12, the row is the entry that cue 12 links to. Otherwise -1 leaves no row
    // highlighted as current.
    const int mode = showpage::followedMode (pcShow);
    const int current = show.current->getValue();
    if (mode == kind)
        currentRow = current;
    else if (mode == showpage::cueMode && current >= 0 && current < Cshowfile::kCueCount)
        currentRow = cueLink (*show.showfile->cues[static_cast<size_t> (current)]);
    else
        currentRow = -1;
    return true;
}

// Returns true only if the table's highlight had to move. selectedRow is set in either case, since
// the table may already stand on the row.
bool ShowEntryPage::followCursor()
{
    selectedRow = cursorPos.getValue();
    if (table.getSelectedRow() == selectedRow)
        return false;
    table.selectRow (selectedRow);
    return true;
}

void ShowEntryPage::answerLoadRequest (const char* askTitle, const char* emptyTitle, const Cparam& goLeaf)
{
    if (cursorLoad.getValue() == 0)
        return;
    // The request is cleared before any box opens, so another call made meanwhile finds 0 and does
    // not load twice.
    cursorLoad.setValue (0);
    // The boxes below come after the press that asked for the load: the keys go back to the table
    // after them as after a key's.
    actWithTableKeys ([&] {
        const int row = selectedRow;
        if (row < 0 || row >= kRows)
            return;
        if (! hasData (row))
        {
            showpage::warn (emptyTitle, " ");
            return;
        }
        // Under another mode the current number belongs to a different list, so it is set to -1
        // before this entry is loaded.
        if (showpage::followedMode (pcShow) != kind)
            show.current->setValue (-1);
        // A goLeaf of 0 or more skips the question, even when the preference asks for one.
        if (consoleRoot->prefs->confirm_sceneload->getValue() != 0 && goLeaf.getValue() < 0)
        {
            // Row 7 gives "#07: " and row 100 gives "#100: "; even the longest int needs 15 bytes,
            // so the buffer holds it.
            char number[16];
            std::snprintf (number, sizeof (number), "#%02d: ", row);
            if (! showpage::askOk (askTitle, number + entryName (row)))
                return;
        }
        loadEntry (row);
    });
}

// The name belongs to namingRow, which need not be the selected row by now. An empty text saves
// nothing and just closes the editor. The focus is read first, because closing the editor gives it
// up.
void ShowEntryPage::answerNameEntry (const Cparam& typed, const char* askTitle)
{
    // Typed with Return: the editor, closed after the question, leaves the keys to the table.
    const bool typing = hasKeyboardFocus (true);
    const std::string text = typed.getString();
    if (! text.empty())
    {
        if (consoleRoot->prefs->confirm_general->getValue() == 0 || showpage::askOk (askTitle, rowText (namingRow) + ": " + text))
            saveEntry (namingRow);
    }
    closeEditors();
    if (typing)
        giveTableTheKeys();
}

bool ShowEntryPage::followSelect (const Cmessage& record)
{
    Cparam& select = *sceneNode().select;
    if (record.pointer != &select)
        return false;
    // Leaving select mode drops all marks, so that a later delete or export does not act on rows
    // marked earlier.
    if (select.getValue() == 0)
        marks.fill (0);
    if (selectKey != nullptr)
        selectKey->refresh();
    return true;
}

bool ShowEntryPage::pageTabShows (int pcTab, int consoleTab) const { return sceneNode().tabidx->getValue() == (pcShow ? pcTab : consoleTab); }

//==============================================================================
bool ShowEntryPage::storeEntryWithFile (int row, const std::function<void()>& setValues)
{
    // Noted as an edit of the row, so that the records of the values put back after a failed
    // write rewrite nothing (rewriteEntryFile) and the one box below is all the user sees.
    noteEditStart (row);
    // setValues must change the leaves and also fill the file store, as pasteEntry does, because
    // the write follows at once and works from the store's text.
    setValues();
    if (writeEntryFile (row))
        return true;
    editedValues.writeInto (entry (row));
    showpage::reportSaveFailure();
    return false;
}

// Call this before the first leaf of the row changes: a later snapshot would already hold the new
// values and rewriteEntryFile would see no edit. There is one snapshot, so a call for another row
// replaces it.
void ShowEntryPage::noteEditStart (int row)
{
    editedRow = row;
    editedValues = EntryValues (entry (row));
}

void ShowEntryPage::rewriteEntryFile (int row) const
{
    // Nothing is written when the edited row is back at its snapshot or the file already holds the
    // entry. The comparison in memory comes first and can spare the look at the file.
    if ((row == editedRow && EntryValues (entry (row)) == editedValues) || entryFileHoldsEntry (row))
        return;
    // A file that is gone has nothing to rewrite: its entry is empty at the next start.
    const std::string name = kind == showpage::sceneMode ? CfileStore::sceneFileName (row) : CfileStore::snippetFileName (row);
    if (! CfileStore::resolve (name, false).existsAsFile())
        return;
    // A reference to the store, so after readEntryFile it shows the text just read.
    const std::string& text = fileStore().store();
    const bool reads = readEntryFile (row) && readsAsEntry (text);
    // The read has to come before the write, which reuses the file's text from the store; without
    // a readable text nothing is written.
    if (reads && writeEntryFile (row))
        return;
    // The file keeps what it held: the entry takes it again.
    if (reads)
        readEntryHeader (row);
    else if (row == editedRow)
        editedValues.writeInto (entry (row));
    showpage::reportSaveFailure();
}

void ShowEntryPage::copyEntry (int row)
{
    // On the PC a paste writes copyValues and copyText, so it gives the entry as it was when
    // copied, even if the source has changed since. A console paste uses only copySource.
    clipboard().copyValuesFrom (entry (row));
    copyValues = EntryValues (entry (row));
    copySource = row;
    // A file that does not read as an entry gives no text, as one that cannot be read: a paste
    // or an export of the copy then writes nothing and says so.
    copyText.clear();
    if (pcShow && readEntryFile (row) && readsAsEntry (fileStore().store()))
        copyText = fileStore().store();
    // The paste key is lit to show that a copy is waiting, without a notification that listeners
    // could take for a click.
    if (pasteKey != nullptr)
        pasteKey->setToggleState (true, juce::dontSendNotification);
}

void ShowEntryPage::pasteEntry (int row)
{
    if (copySource < 0 || row < 0 || row >= kRows)
        return;
    // For the console the copy is only requested, by row numbers; the local leaves and files are
    // not touched here.
    if (! pcShow)
    {
        copyOnConsole (word, copySource, row);
        return;
    }
    // A copy whose file could not be read, or did not read as an entry, has no text: the write
    // then fails and the entry stays.
    storeEntryWithFile (row, [this, row] {
        copyValues.writeInto (entry (row));
        putCopyTextInStore();
    });
    refresh();
}

void ShowEntryPage::deleteSelectedEntries()
{
    for (int row = 0; row < kRows; ++row)
        if (isMarked (row))
        {
            // The mark is cleared along with its entry, because flipMark ignores empty rows and
            // the user could not take it off again.
            deleteEntry (row);
            marks[static_cast<size_t> (row)] = 0;
        }
    refresh();
}

void ShowEntryPage::deleteEntry (int row)
{
    if (row < 0 || row >= kRows)
        return;
    if (! pcShow)
    {
        // The console is asked only for rows that hold data, so deleting an empty row sends
        // nothing.
        if (hasData (row))
            deleteOnConsole (word, row);
        return;
    }
    if (kind == showpage::sceneMode)
        clearLocalScene (row);
    else
        clearLocalSnippet (row);
    refresh();
}

void ShowEntryPage::exportEntries()
{
    if (! pcShow)
        return;
    if (anyMarked())
    {
        if (kind == showpage::sceneMode)
            exportSelectedScenes (marks);
        else
            exportSelectedSnippets (marks);
        refresh();
        return;
    }
    // The selected row (the arrow keys move it, not the cursor).
    const int row = selectedRow;
    if (! hasData (row))
        return;
    // A single export goes by way of the copy, so it also replaces what a later paste would write.
    copyEntry (row);
    putCopyTextInStore();
    if (kind == showpage::sceneMode)
        saveSceneAsFile (false, entryName (row));
    else
        saveSnippetAsFile (entryName (row));
}

void ShowEntryPage::importEntries()
{
    if (! pcShow)
        return;
    // Import is given the cursor row, not selectedRow, which the arrow keys can move away from it.
    if (kind == showpage::sceneMode)
        importSceneFiles (cursorPos.getValue());
    else
        importSnippetFiles (cursorPos.getValue());
    refresh();
}

// An empty copyText is stored too, so that text left from an earlier read is not written in its
// place.
void ShowEntryPage::putCopyTextInStore() const { fileStore().store() = copyText; }

// The cursor leaf is written last: whoever follows it finds the table and selectedRow already on
// the row, and followCursor reports no move.
void ShowEntryPage::chooseRow (int row)
{
    table.selectRow (row);
    selectedRow = row;
    cursorPos.setValue (row);
}

void ShowEntryPage::cellDoubleClicked (int row, int, const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown() || row < 0 || row >= kRows)
        return;
    chooseRow (row);
    // A double click only requests the load; answerLoadRequest carries it out with its checks and
    // question. The row must be chosen first, because the load takes selectedRow.
    cursorLoad.setValue (1);
    closeEditors();
    refresh();
}

// Flips the mark between 0 and 1; a row without data cannot be marked.
void ShowEntryPage::flipMark (int row)
{
    if (hasData (row))
        marks[static_cast<size_t> (row)] ^= 1;
}

bool ShowEntryPage::anyMarked() const
{
    for (auto m : marks)
        if (m != 0)
            return true;
    return false;
}

void ShowEntryPage::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool)
{
    // The table's own selected flag is ignored, since a press moves it before the page has
    // accepted the click; selectedRow is what the keys act on.
    showpage::paintRowBackground (g, width, height, row == currentRow, isMarked (row), row == selectedRow);
}
