// The scene page on the PC show (files of the data folder) and on the console's show (commands
// to the simulator): saving, naming, loading, copying, marks, safes and the current row.

#include "show/cuecontrol.h"
#include "show/scenecontrol.h"
#include "show/snippetcontrol.h"
#include "tests/model/full_disk.h"
#include "tests/model/odd_files.h"
#include "tests/show/show_fixture.h"

#include "model/files/textformat.h"

namespace
{
using showtest::ConsoleRig;
using showtest::DamagedFile;
using showtest::damagedFiles;
using showtest::ShowRig;

class PcScenes : public ShowRig
{
protected:
    PcScenes()
    {
        scenes().tabidx->setValue (SceneControl::kPcTab);
        deliver();
    }

    // Types a name into the page's open name editor and commits it as Return does.
    void typeName (const char* text)
    {
        ASSERT_TRUE (page.getNameEditor().isVisible());
        page.getNameEditor().setText (text, juce::dontSendNotification);
        page.getNameEditor().commit();
        deliver();
    }

    void selectRow (int row)
    {
        page.cellClicked (row, 2, click (page.getTable()));
        deliver();
    }

    Csceneentry& scene (int i) { return *pcShow().scenes[static_cast<size_t> (i)]; }
    std::string sceneFile (int i) { return data.read (CfileStore::sceneFileName (i)); }

    std::unique_ptr<SceneControl> pageHolder = std::make_unique<SceneControl> (1);
    SceneControl& page = receive (*pageHolder);
};

TEST_F (PcScenes, SavingAnEmptyRowAsksForANameAndSavesUnderIt)
{
    prefs().confirm_general->setValue (1);
    selectRow (5);
    press (*page.getSaveKey());
    EXPECT_TRUE (page.getNameEditor().isVisible());
    EXPECT_EQ (page.getNameEditor().getParam(), scenes().name);
    EXPECT_FALSE (data.file (CfileStore::sceneFileName (5)).exists());

    dialogs.answer (0);
    typeName ("Intro");
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Save scene?");
    EXPECT_EQ (shown[0].message, "5: Intro");

    const std::string file = sceneFile (5);
    ASSERT_GE (file.size(), 128u);
    EXPECT_EQ (file.rfind ("#2.7# \"Intro\" \"\" %000000000 1 ", 0), 0u) << file.substr (0, 60);
    EXPECT_EQ (file[127], '\n');
    EXPECT_NE (file.find ("/ch/01/mix "), std::string::npos);
    EXPECT_EQ (scene (5).name->getString(), "Intro");
    EXPECT_EQ (scene (5).hasdata->getValue(), 1);
    // The editors are closed and the typed name is gone.
    EXPECT_FALSE (page.getNameEditor().isVisible());
    EXPECT_EQ (scenes().name->getString(), "");

    // An empty name saves nothing.
    selectRow (6);
    press (*page.getSaveKey());
    typeName ("");
    EXPECT_FALSE (data.file (CfileStore::sceneFileName (6)).exists());
    EXPECT_TRUE (dialogs.takeShown().empty());
}

TEST_F (PcScenes, SavingARowWithDataWritesAtOnceUnlessOverwriteIsConfirmed)
{
    givePcScene (3, "Verse", "/ch/02/mix/fader -20\n");
    selectRow (3);

    prefs().confirm_overwrite->setValue (1);
    dialogs.answer (1);
    press (*page.getSaveKey());
    EXPECT_EQ (boxTitles(), std::vector<std::string> { "Overwrite scene: " });
    EXPECT_NE (sceneFile (3).find ("/ch/02/mix/fader -20"), std::string::npos) << "cancelled, so unchanged";
    EXPECT_FALSE (page.getNameEditor().isVisible());

    prefs().confirm_overwrite->setValue (0);
    press (*page.getSaveKey());
    EXPECT_TRUE (boxTitles().empty());
    const std::string file = sceneFile (3);
    EXPECT_EQ (file.rfind ("#2.7# \"Verse\" ", 0), 0u);
    EXPECT_EQ (file.find ("/ch/02/mix/fader -20"), std::string::npos);
    EXPECT_NE (file.find ("/ch/05/mix "), std::string::npos);
    // The name editor opens on the saved scene's own name.
    EXPECT_TRUE (page.getNameEditor().isVisible());
    EXPECT_EQ (page.getNameEditor().getParam(), scene (3).name);
}

TEST_F (PcScenes, AFailedSaveLeavesTheEntryAsItWasAndSaysSo)
{
    // A folder where the file should go cannot be replaced by it.
    ASSERT_TRUE (data.file (CfileStore::sceneFileName (4)).createDirectory());
    selectRow (4);
    press (*page.getSaveKey());
    typeName ("Lost");
    EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to save file..." });
    EXPECT_EQ (scene (4).hasdata->getValue(), 0);
    EXPECT_EQ (scene (4).name->getString(), "");

    // Pasting onto it fails the same way and keeps it empty.
    givePcScene (2, "Chorus");
    selectRow (2);
    press (*page.getCopyKey());
    selectRow (4);
    dialogs.answer (0);
    press (*page.getPasteKey());
    EXPECT_EQ (boxTitles(), (std::vector<std::string> { "Copy scene #2", "Failed to save file..." }));
    EXPECT_EQ (scene (4).hasdata->getValue(), 0);
    EXPECT_EQ (scene (4).name->getString(), "");

    // So does a scene with data whose file is a link to /dev/zero, which no save replaces: one
    // box, and the scene and the link stay.
    givePcScene (6, "Verse");
    scene (6).notes->setText ("slow");
    scene (6).safes->setValue (0b000001010);
    deliver();
    const EntryValues verse (scene (6));
    ASSERT_TRUE (oddfiles::make (data.file (CfileStore::sceneFileName (6)), oddfiles::Kind::LinkToDevZero));
    selectRow (6);
    dialogs.answer (0);
    press (*page.getPasteKey());
    EXPECT_EQ (boxTitles(), (std::vector<std::string> { "Copy scene #2", "Failed to save file..." }));
    EXPECT_TRUE (EntryValues (scene (6)) == verse);
    EXPECT_TRUE (oddfiles::is (data.file (CfileStore::sceneFileName (6)), oddfiles::Kind::LinkToDevZero));
}

// An edit of a scene's name, notes or safes whose file cannot be rewritten (here the disk is full)
// is reported once, and the value goes back to what the file holds: list, store and file agree.
// The same for a file of the older form.
TEST_F (PcScenes, AnEditWhoseFileCannotBeRewrittenIsReportedAndPutBack)
{
    std::string body;
    while (body.size() < 2048)
        body += "/ch/01/mix/fader -10\n";
    scene (3).notes->setText ("slow");
    scene (3).safes->setValue (0b000001010);
    givePcScene (3, "Verse", body);
    data.write (CfileStore::sceneFileName (4), "# \"Old\" 1 \"older\" %000000011 0 1 0 0 1\n" + body);
    scene (4).name->setText ("Old");
    scene (4).notes->setText ("older");
    scene (4).safes->setValue (0b000000011);
    scene (4).hasdata->setValue (1);
    deliver();

    auto rightClick = [this] (int row, int column) { page.cellClicked (row, column, click (page.getTable(), rightButton())); };
    const std::pair<const char*, std::function<void (int)>> edits[] = {
        { "name", [&] (int row) { rightClick (row, 2); typeName ("Renamed"); } },
        { "notes",
          [&] (int row)
          {
              rightClick (row, 3);
              page.getNotesEditor().setText ("new notes", juce::dontSendNotification);
              page.getNotesEditor().commit();
              deliver();
          } },
        { "safes toggle", [&] (int) { press (page.getSafeToggle (0)); } },
        { "safes column", [&] (int row) { rightClick (row, SceneControl::kFirstSafeColumn + 6); deliver(); } },
    };
    for (int row : { 3, 4 })
    {
        const std::string file = sceneFile (row);
        const std::string name = scene (row).name->getString();
        const std::string notes = scene (row).notes->getString();
        const int safes = scene (row).safes->getValue();
        for (const auto& [what, edit] : edits)
        {
            SCOPED_TRACE (std::to_string (row) + " " + what);
            selectRow (row);
            {
                FullDisk full (kFileHeaderSize);
                edit (row);
            }
            deliver();
            EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to save file..." });
            EXPECT_EQ (scene (row).name->getString(), name);
            EXPECT_EQ (scene (row).notes->getString(), notes);
            EXPECT_EQ (scene (row).safes->getValue(), safes);
            EXPECT_EQ (sceneFile (row), file);
        }
    }

    // With room on the disk again the edit is written.
    selectRow (3);
    rightClick (3, 2);
    typeName ("Chorus");
    EXPECT_TRUE (boxTitles().empty());
    EXPECT_EQ (scene (3).name->getString(), "Chorus");
    EXPECT_EQ (sceneFile (3).rfind ("#2.7# \"Chorus\" \"slow\" %000001010 1 ", 0), 0u) << sceneFile (3).substr (0, 50);
}

// An edit of a scene's name, notes or safes whose file does not read as a scene (random bytes,
// plain text, a header cut inside its line) or cannot be read (a named pipe in its place) is
// reported once, the value goes back, and the file keeps every byte: its load is still refused.
TEST_F (PcScenes, AnEditOfAFileThatIsNoSceneIsReportedAndPutBack)
{
    givePcScene (3, "Verse");
    scene (3).notes->setText ("slow");
    scene (3).safes->setValue (0b000001010);
    deliver();
    // Empty text: a named pipe.
    std::vector<DamagedFile> files = damagedFiles (sceneFile (3));
    files.push_back ({ "a named pipe", "" });
    auto rightClick = [this] (int row, int column) { page.cellClicked (row, column, click (page.getTable(), rightButton())); };
    const std::pair<const char*, std::function<void()>> edits[] = {
        { "name", [&] { rightClick (3, 2); typeName ("Renamed"); } },
        { "notes",
          [&]
          {
              rightClick (3, 3);
              page.getNotesEditor().setText ("new notes", juce::dontSendNotification);
              page.getNotesEditor().commit();
              deliver();
          } },
        { "safes toggle", [&] { press (page.getSafeToggle (0)); } },
        { "safes column", [&] { rightClick (3, SceneControl::kFirstSafeColumn + 6); deliver(); } },
    };
    const std::string sceneThree = data.file (CfileStore::sceneFileName (3)).getFullPathName().toStdString();
    for (const auto& file : files)
    {
        if (file.text.empty())
            ASSERT_TRUE (oddfiles::make (data.file (CfileStore::sceneFileName (3)), oddfiles::Kind::Fifo));
        else
            data.write (CfileStore::sceneFileName (3), file.text);
        for (const auto& [what, edit] : edits)
        {
            SCOPED_TRACE (std::string (file.what) + ", " + what);
            selectRow (3);
            edit();
            EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to save file..." });
            EXPECT_EQ (scene (3).name->getString(), "Verse");
            EXPECT_EQ (scene (3).notes->getString(), "slow");
            EXPECT_EQ (scene (3).safes->getValue(), 0b000001010);
            struct stat info {};
            ASSERT_EQ (::stat (sceneThree.c_str(), &info), 0);
            if (file.text.empty())
                EXPECT_TRUE (S_ISFIFO (info.st_mode));
            else
                EXPECT_EQ (sceneFile (3), file.text);
        }
        if (file.text.empty())
            continue;
        press (*page.getLoadKey());
        EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to open scene file..." });
        EXPECT_EQ (local->undopoint->getValue(), 0);
    }
}

TEST_F (PcScenes, ThePageKeepsItsOwnCopyThatPasteDoesNotUseUp)
{
    givePcScene (3, "Verse", "/ch/02/mix/fader -20\n");
    givePcScene (8, "Outro", "/ch/09/mix/fader -30\n");
    selectRow (3);
    press (*page.getCopyKey());
    EXPECT_TRUE (page.getPasteKey()->getToggleState());

    // Other users of the clipboard and the store buffer leave the page's copy alone.
    sceneClipboard->name->setText ("Other");
    ASSERT_TRUE (fileStore().readSceneFile (8));

    for (int target : { 10, 11 })
    {
        selectRow (target);
        dialogs.answer (0);
        press (*page.getPasteKey());
        EXPECT_EQ (scene (target).name->getString(), "Verse");
        EXPECT_EQ (scene (target).hasdata->getValue(), 1);
        const std::string file = sceneFile (target);
        EXPECT_EQ (file.rfind ("#2.7# \"Verse\" ", 0), 0u);
        EXPECT_NE (file.find ("/ch/02/mix/fader -20"), std::string::npos);
    }
    EXPECT_TRUE (page.getPasteKey()->getToggleState());
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 2u);
    EXPECT_EQ (shown[1].title, "Copy scene #3");
    EXPECT_EQ (shown[1].message, "to scene #11");
}

// An export of a scene whose file does not read as a scene (random bytes, plain text, cut inside
// its header line, a header line that lost its line end) or gives no text at all (empty, over
// the size limit, a link to /dev/zero, unreadable), or a copy of it pasted onto another row, is
// reported and writes nothing: no exported file, and the target rows keep their entries and
// files. Marked with a good scene after it, it is left out of the folder (and stays marked) while
// the good one is exported, and the box is shown once. A scene of the older form reads as one: it
// still exports and pastes.
TEST_F (PcScenes, AnExportOrPasteOfAFileThatIsNoSceneIsReportedAndWritesNothing)
{
    givePcScene (3, "Verse");
    givePcScene (5, "Outro", "/ch/09/mix/fader -30\n");
    const std::string outro = sceneFile (5);
    const EntryValues outroEntry (scene (5)), emptyEntry (scene (6));
    const std::vector<DamagedFile> files = showtest::damagedOrTextlessFiles (sceneFile (3));
    const juce::File sceneThree = data.file (CfileStore::sceneFileName (3));
    const juce::File exported = data.folder.getChildFile ("out/verse.scn");
    ASSERT_TRUE (exported.getParentDirectory().createDirectory());
    const auto exportRowThree = [&]
    {
        selectRow (3);
        dialogs.answerPath (exported.getFullPathName().toStdString());
        press (*page.getExportKey());
    };
    const auto pasteRowThreeOnto = [&] (int target)
    {
        selectRow (3);
        press (*page.getCopyKey());
        selectRow (target);
        dialogs.answer (0);
        press (*page.getPasteKey());
    };
    const juce::File folder = data.folder.getChildFile ("marked");
    ASSERT_TRUE (folder.createDirectory());
    const auto exportMarkedThreeAndFive = [&]
    {
        for (int row : { 3, 5 })
            if (! page.isMarked (row))
                page.cellClicked (row, 1, click (page.getTable(), ctrl()));
        dialogs.answerPath (folder.getFullPathName().toStdString());
        press (*page.getExportKey());
    };
    for (const auto& file : files)
    {
        SCOPED_TRACE (file.what);
        ASSERT_TRUE (showtest::put (sceneThree, file));
        const oddfiles::WithoutReadOverride asAnyUser;
        exportRowThree();
        EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to save file..." });
        EXPECT_FALSE (exported.exists());
        exported.deleteFile(); // so that each kind of file is judged alone
        for (int target : { 5, 6 })
        {
            pasteRowThreeOnto (target);
            EXPECT_EQ (boxTitles(), (std::vector<std::string> { "Copy scene #3", "Failed to save file..." })) << target;
        }
        EXPECT_TRUE (EntryValues (scene (5)) == outroEntry);
        EXPECT_EQ (sceneFile (5), outro);
        EXPECT_TRUE (EntryValues (scene (6)) == emptyEntry);
        EXPECT_FALSE (data.file (CfileStore::sceneFileName (6)).exists());

        exportMarkedThreeAndFive();
        EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to save file..." });
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1);
        EXPECT_EQ (folder.getChildFile ("05-Outro.scn").loadFileAsString().toStdString(), outro);
        EXPECT_TRUE (page.isMarked (3));
        EXPECT_FALSE (page.isMarked (5));
        if (page.isMarked (3))
            page.cellClicked (3, 1, click (page.getTable(), ctrl()));
        ASSERT_TRUE (folder.deleteRecursively() && folder.createDirectory());
        EXPECT_TRUE (showtest::isStill (sceneThree, file));
    }

    data.write (CfileStore::sceneFileName (3), "# \"Verse\" 1 \"\" %000000000 0 1 0 0 1\n/ch/01/mix ON -10.0\n");
    exportRowThree();
    EXPECT_TRUE (boxTitles().empty());
    const std::string text = exported.loadFileAsString().toStdString();
    EXPECT_EQ (text.rfind ("#2.7# \"Verse\" ", 0), 0u) << text.substr (0, 40);
    EXPECT_NE (text.find ("/ch/01/mix ON -10.0\n"), std::string::npos);
    pasteRowThreeOnto (6);
    EXPECT_EQ (boxTitles(), std::vector<std::string> { "Copy scene #3" });
    EXPECT_EQ (scene (6).name->getString(), "Verse");
    EXPECT_EQ (sceneFile (6).substr (kFileHeaderSize), text.substr (kFileHeaderSize));
    const std::string older = sceneFile (3);
    exportMarkedThreeAndFive();
    EXPECT_TRUE (boxTitles().empty());
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 2);
    EXPECT_EQ (folder.getChildFile ("03-Verse.scn").loadFileAsString().toStdString(), older);
    EXPECT_EQ (folder.getChildFile ("05-Outro.scn").loadFileAsString().toStdString(), outro);
    EXPECT_FALSE (page.isMarked (3));
}

TEST_F (PcScenes, MarksTakeOnlyScenesWithDataAndDeleteOnlyThem)
{
    givePcScene (1, "One");
    givePcScene (2, "Two");
    givePcScene (3, "Three");
    page.cellClicked (5, 1, click (page.getTable(), ctrl()));
    EXPECT_FALSE (page.isMarked (5)) << "an empty scene cannot be marked";
    page.cellClicked (1, 1, click (page.getTable(), ctrl()));
    scenes().select->setValue (1);
    deliver();
    page.cellClicked (3, 2, click (page.getTable()));
    EXPECT_TRUE (page.isMarked (1));
    EXPECT_TRUE (page.isMarked (3));

    // The cursor on an unmarked scene (arrow keys and the console move it too).
    scenes().localSceneControl->pos->setValue (2);
    deliver();
    EXPECT_EQ (page.getSelectedRow(), 2);
    dialogs.answer (0);
    press (*page.getDeleteKey());
    EXPECT_EQ (boxTitles(), std::vector<std::string> { "Delete selected scenes?" });
    EXPECT_EQ (scene (1).hasdata->getValue(), 0);
    EXPECT_EQ (scene (3).hasdata->getValue(), 0);
    EXPECT_EQ (scene (2).name->getString(), "Two");
    EXPECT_FALSE (data.file (CfileStore::sceneFileName (1)).exists());
    EXPECT_TRUE (data.file (CfileStore::sceneFileName (2)).exists());
    EXPECT_FALSE (page.isMarked (1));

    // Switching Select off clears the marks.
    page.cellClicked (2, 1, click (page.getTable(), ctrl()));
    EXPECT_TRUE (page.isMarked (2));
    scenes().select->setValue (0);
    deliver();
    EXPECT_FALSE (page.isMarked (2));
}

TEST_F (PcScenes, ClicksSelectOpenEditorsAndToggleSafes)
{
    givePcScene (4, "Drums");
    // A right click on "No" only selects.
    page.cellClicked (4, 1, click (page.getTable(), rightButton()));
    deliver();
    EXPECT_EQ (page.getSelectedRow(), 4);
    EXPECT_EQ (scenes().localSceneControl->pos->getValue(), 4);
    EXPECT_FALSE (page.getNameEditor().isVisible());
    EXPECT_FALSE (page.getNotesEditor().isVisible());
    EXPECT_FALSE (page.isMarked (4));
    EXPECT_EQ (scene (4).safes->getValue(), 0);

    // Right clicks on the safes columns flip bits 256 .. 2; bit 1 is never touched.
    page.cellClicked (4, SceneControl::kFirstSafeColumn, click (page.getTable(), rightButton()));
    page.cellClicked (4, SceneControl::kFirstSafeColumn + 7, click (page.getTable(), rightButton()));
    deliver();
    EXPECT_EQ (scene (4).safes->getValue(), 256 + 2);
    EXPECT_TRUE (page.getSafeToggle (0).getToggleState());
    EXPECT_TRUE (page.getSafeToggle (7).getToggleState());
    EXPECT_FALSE (page.getSafeToggle (1).getToggleState());
    // The safes change of a scene with data rewrites its file's header.
    EXPECT_EQ (sceneFile (4).rfind ("#2.7# \"Drums\" \"\" %100000010 1 ", 0), 0u) << sceneFile (4).substr (0, 50);

    // A notes click on a scene with data opens the notes editor on its notes; a committed text
    // renames the file's header too.
    page.cellClicked (4, 3, click (page.getTable(), rightButton()));
    ASSERT_TRUE (page.getNotesEditor().isVisible());
    page.getNotesEditor().setText ("loud", juce::dontSendNotification);
    page.getNotesEditor().commit();
    deliver();
    EXPECT_EQ (scene (4).notes->getString(), "loud");
    EXPECT_EQ (sceneFile (4).rfind ("#2.7# \"Drums\" \"loud\" ", 0), 0u);
    EXPECT_FALSE (page.getNotesEditor().isVisible());

    // Every refresh drops what was typed but not committed.
    page.cellClicked (7, 2, click (page.getTable(), rightButton()));
    ASSERT_TRUE (page.getNameEditor().isVisible());
    page.getNameEditor().setText ("half", juce::dontSendNotification);
    page.refresh();
    deliver();
    EXPECT_FALSE (page.getNameEditor().isVisible());
    EXPECT_EQ (scenes().name->getString(), "");
    EXPECT_EQ (scene (7).hasdata->getValue(), 0);
}

TEST_F (PcScenes, LoadRequestsLoadScenesWithDataAndRefuseEmptyOnes)
{
    givePcScene (2, "Band", "/ch/03/mix/fader -5\n");
    selectRow (6);
    scenes().localSceneControl->load->setValue (1);
    deliver();
    EXPECT_EQ (boxTitles(), std::vector<std::string> { "Sorry, scene is empty!" });
    EXPECT_EQ (scenes().localSceneControl->load->getValue(), 0);

    prefs().confirm_sceneload->setValue (1);
    page.cellDoubleClicked (2, 2, click (page.getTable()));
    dialogs.answer (0);
    deliver();
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Load Scene?");
    EXPECT_EQ (shown[0].message, "#02: Band");
    deliver();
    EXPECT_NEAR (leaf ("ch/03/mix/fader").getFloat(), -5.0f, 0.1f);
    EXPECT_EQ (local->undopoint->getValue(), 1) << "a load takes the undo snapshot";

    // A scene whose file has gone is reported, not loaded.
    ASSERT_TRUE (data.file (CfileStore::sceneFileName (2)).deleteFile());
    prefs().confirm_sceneload->setValue (0);
    press (*page.getLoadKey());
    EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to open scene file..." });
}

// A scene whose file is no scene (plain text, or cut inside its header line) is refused with the
// failure box, and the mixer stays as it was: no older form's repair, no undo snapshot.
TEST_F (PcScenes, AFileThatIsNoSceneIsRefusedAndChangesNothing)
{
    givePcScene (2, "Two");
    givePcScene (3, "Verse");
    const std::string cut = sceneFile (3).substr (0, 40);
    for (int r = 0; r < 8; ++r)
        root->fxReturns()[r]->eq->on->setValue (1);
    // In scene mode with advance on, scene 2 is current and the cursor stepped on to 3.
    root->guiPrefs->showControl[0]->setValue (1);
    prefs().scene_advance->setValue (1);
    selectRow (2);
    press (*page.getLoadKey());
    ASSERT_EQ (root->localShow->current->getValue(), 2);
    ASSERT_EQ (scenes().localSceneControl->pos->getValue(), 3);
    local->undopoint->setValue (0);
    resetUndoSnapshot();
    deliver();
    for (const std::string& text : { std::string ("Shopping list\nmilk, bread\n"), cut })
    {
        SCOPED_TRACE (text);
        data.write (CfileStore::sceneFileName (3), text);
        selectRow (3);
        press (*page.getLoadKey());
        EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to open scene file..." });
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ (root->fxReturns()[r]->eq->on->getValue(), 1) << r;
        EXPECT_EQ (local->undopoint->getValue(), 0);
        // The current entry and the cursor stay where they were.
        EXPECT_EQ (root->localShow->current->getValue(), 2);
        EXPECT_EQ (page.getCurrentRow(), 2);
        EXPECT_EQ (scenes().localSceneControl->pos->getValue(), 3);
    }
}

// A page built anew while its cursor stands on an entry (a connection came or went, another GUI
// scale) starts there, on the entry the show line names: GO loads that one, not the first.
TEST_F (ShowRig, PagesBuiltAnewStartAtTheirCursor)
{
    givePcScene (3, "Three", "/ch/03/mix/fader -5\n");
    for (int row = 0; row <= 3; ++row)
        pcShow().cues[static_cast<size_t> (row)]->numb->setValue (100 * (row + 1));
    scenes().localCueControl->pos->setValue (3);
    scenes().localSceneControl->pos->setValue (3);
    scenes().localBitControl->pos->setValue (3);
    deliver();

    CueControl cues (1);
    SceneControl sceneList (1);
    SnippetControl snippets (1);
    EXPECT_EQ (cues.getSelectedRow(), 3);
    EXPECT_EQ (sceneList.getSelectedRow(), 3);
    EXPECT_EQ (snippets.getSelectedRow(), 3);

    receive (sceneList);
    scenes().localSceneControl->load->setValue (1);
    deliver();
    EXPECT_TRUE (boxTitles().empty());
    EXPECT_NEAR (leaf ("ch/03/mix/fader").getFloat(), -5.0f, 0.1f);
}

TEST_F (PcScenes, TheCurrentRowFollowsTheModeTheEditorSteps)
{
    givePcScene (2, "Two");
    givePcScene (5, "Five");
    Cparam& editorMode = *root->guiPrefs->showControl[0];

    // In scene mode a load makes the scene current and, with advance on, steps the cursor.
    editorMode.setValue (1);
    prefs().scene_advance->setValue (1);
    selectRow (2);
    page.loadScene (2);
    deliver();
    EXPECT_EQ (root->localShow->current->getValue(), 2);
    EXPECT_EQ (page.getCurrentRow(), 2);
    EXPECT_EQ (scenes().localSceneControl->pos->getValue(), 5);

    // In cue mode the marker is the scene of the current cue.
    editorMode.setValue (0);
    Ccueentry& cue = *pcShow().cues[3];
    cue.numb->setValue (300);
    cue.scene->setValue (5);
    root->localShow->current->setValue (3);
    deliver();
    EXPECT_EQ (page.getCurrentRow(), 5);

    // The console in scene mode does not make a PC scene current: the PC page follows the
    // editor, which steps PC cues here.
    prefs().show_control->setValue (1);
    scenes().localCueControl->pos->setValue (0);
    deliver();
    page.loadScene (2);
    deliver();
    EXPECT_EQ (root->localShow->current->getValue(), 3);
    EXPECT_EQ (scenes().localCueControl->pos->getValue(), 0);

    // "Use mixer setting": the console's scene mode makes the PC scene current, and the PC
    // scenes' cursor steps on.
    editorMode.setValue (3);
    scenes().localSceneControl->pos->setValue (2);
    deliver();
    page.loadScene (2);
    deliver();
    EXPECT_EQ (root->localShow->current->getValue(), 2);
    EXPECT_EQ (page.getCurrentRow(), 2);
    EXPECT_EQ (scenes().localSceneControl->pos->getValue(), 5);
}

//==============================================================================
class ConsoleScenes : public ConsoleRig
{
protected:
    void SetUp() override
    {
        ConsoleRig::SetUp();
        scenes().tabidx->setValue (SceneControl::kConsoleTab);
        for (int i : { 3, 7 })
        {
            Csceneentry& s = *consoleShow().scenes[static_cast<size_t> (i)];
            s.name->setText (i == 3 ? "Three" : "Seven");
            s.hasdata->setValue (1);
        }
        deliver();
        page = std::make_unique<SceneControl> (0);
        receive (*page);
    }
    void TearDown() override
    {
        page.reset();
        ConsoleRig::TearDown();
    }

    void selectRow (int row)
    {
        page->cellClicked (row, 2, click (page->getTable()));
        deliver();
    }

    std::unique_ptr<SceneControl> page;
};

TEST_F (ConsoleScenes, LoadPasteSaveAndDeleteGoToTheConsole)
{
    selectRow (7);
    press (*page->getLoadKey());
    EXPECT_EQ (describeReceived(), std::vector<std::string> { "/load ,siii scene 7 0 0" });
    EXPECT_EQ (local->undopoint->getValue(), 2);

    selectRow (3);
    press (*page->getCopyKey());
    selectRow (7);
    dialogs.answer (0);
    press (*page->getPasteKey());
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Copy scene #3");
    EXPECT_EQ (shown[0].message, "to scene #7");
    EXPECT_EQ (describeReceived(), std::vector<std::string> { "/copy ,siii scene 3 7 0" });

    // Save of a scene with data keeps its name; the name editor then opens on it.
    press (*page->getSaveKey());
    EXPECT_EQ (describeReceived(), std::vector<std::string> { "/save ,sissi scene 7 Seven  0" });

    // An empty scene is saved under the typed name.
    selectRow (9);
    press (*page->getSaveKey());
    page->getNameEditor().setText ("Nine", juce::dontSendNotification);
    page->getNameEditor().commit();
    deliver();
    EXPECT_EQ (describeReceived(), std::vector<std::string> { "/save ,sissi scene 9 Nine  0" });

    selectRow (3);
    press (*page->getDeleteKey());
    EXPECT_EQ (describeReceived(), std::vector<std::string> { "/delete ,si scene 3" });
}

TEST_F (ConsoleScenes, ALoadStepsTheConsolesShowInTheConsolesMode)
{
    // The editor steps PC cues; the console counts scenes.
    root->guiPrefs->showControl[0]->setValue (0);
    prefs().show_control->setValue (1);
    prefs().scene_advance->setValue (1);
    selectRow (3);
    press (*page->getLoadKey());
    EXPECT_EQ (root->consoleShow->current->getValue(), 3);
    EXPECT_EQ (page->getCurrentRow(), 3);
    EXPECT_EQ (scenes().consoleSceneControl->pos->getValue(), 7);
    EXPECT_EQ (page->getSelectedRow(), 7);
    EXPECT_EQ (scenes().localCueControl->pos->getValue(), 0);
    EXPECT_EQ (describeReceived(), std::vector<std::string> { "/load ,siii scene 3 0 0" });
}

TEST_F (ConsoleScenes, RenamesSendTheSafesThenTheNames)
{
    selectRow (7);
    page->cellClicked (7, SceneControl::kFirstSafeColumn + 1, click (page->getTable(), rightButton()));
    deliver();
    EXPECT_EQ (describeReceived(), (std::vector<std::string> { "/-show/showfile/scene/007/safes ,i 128", "/rename ,siss scene 7 Seven " }));
}

TEST_F (ConsoleScenes, NothingGoesOutOffline)
{
    disconnect();
    selectRow (3);
    press (*page->getCopyKey());
    for (iButton* key : { page->getLoadKey(), page->getSaveKey(), page->getDeleteKey(), page->getPasteKey() })
    {
        dialogs.answer (0);
        press (*key);
    }
    page->cellClicked (3, SceneControl::kFirstSafeColumn, click (page->getTable(), rightButton()));
    deliver();
    EXPECT_TRUE (describeReceived().empty());
    EXPECT_EQ (local->undopoint->getValue(), 0);
    EXPECT_EQ (consoleShow().scenes[3]->hasdata->getValue(), 1);
}
} // namespace
