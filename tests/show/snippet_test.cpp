// The snippet page and its filter: what a PC save captures, the masks, the shared toggles, and the
// console page's save (simulator).

#include "show/scenecontrol.h"
#include "show/showlabels.h"
#include "show/snippetcontrol.h"
#include "show/snippetfilter.h"
#include "tests/model/full_disk.h"
#include "tests/model/odd_files.h"
#include "tests/show/show_fixture.h"

namespace
{
using showtest::ConsoleRig;
using showtest::DamagedFile;
using showtest::damagedFiles;
using showtest::ShowRig;

// The lines of a file after its 128-byte header.
std::vector<std::string> bodyLines (const std::string& file)
{
    std::vector<std::string> lines;
    size_t start = std::min<size_t> (128, file.size());
    while (start < file.size())
    {
        size_t end = file.find ('\n', start);
        if (end == std::string::npos)
            end = file.size();
        if (end > start)
            lines.push_back (file.substr (start, end - start));
        start = end + 1;
    }
    return lines;
}

bool allBeginWith (const std::vector<std::string>& lines, const std::string& prefix)
{
    return std::all_of (lines.begin(), lines.end(), [&] (const std::string& l) { return l.rfind (prefix, 0) == 0; });
}

class PcSnippets : public ShowRig
{
protected:
    PcSnippets()
    {
        scenes().tabidx->setValue (SnippetControl::kPcTab);
        deliver();
    }

    // Switches on exactly these filter leaves (indices of the 105).
    void filterOn (std::initializer_list<int> toggles)
    {
        const std::vector<Cparam*> leaves = snippetFilterLeaves();
        for (Cparam* leaf : leaves)
            leaf->setValue (0);
        for (int t : toggles)
            leaves[static_cast<size_t> (t)]->setValue (1);
        deliver();
    }
    void selectRow (int row)
    {
        page.cellClicked (row, 2, click (page.getTable()));
        deliver();
    }
    // Saves the selected empty row under a name typed into the name editor.
    void saveAs (const char* name)
    {
        press (*page.getSaveKey());
        ASSERT_TRUE (page.getNameEditor().isVisible());
        page.getNameEditor().setText (name, juce::dontSendNotification);
        page.getNameEditor().commit();
        deliver();
    }

    Cbitentry& snippet (int i) { return *pcShow().snippets[static_cast<size_t> (i)]; }
    std::string snippetFile (int i) { return data.read (CfileStore::snippetFileName (i)); }

    static constexpr int kFaderPan = 6;
    static constexpr int kFx3 = 15;
    static constexpr int kCh01 = 25;
    static constexpr int kCh32 = 56;
    static constexpr int kBus16 = 88;

    std::unique_ptr<SnippetControl> pageHolder = std::make_unique<SnippetControl> (1);
    SnippetControl& page = receive (*pageHolder);
};

TEST_F (PcSnippets, FilterLabelsFollowTheLeaves)
{
    ASSERT_EQ (snippetFilterLabels.size(), 105u);
    EXPECT_EQ (snippetFilterLabels[kFaderPan], "Fader,Pan");
    EXPECT_EQ (snippetFilterLabels[kFx3], "FX 3");
    EXPECT_EQ (snippetFilterLabels[kCh01], "Ch 01");
    EXPECT_EQ (snippetFilterLabels[kCh32], "Ch 32");
    EXPECT_EQ (snippetFilterLabels[57 + 8], "FX 1L");
    EXPECT_EQ (snippetFilterLabels[kBus16], "Bus 16");
    EXPECT_EQ (snippetFilterLabels[89 + 7], "Center/Mono");
    EXPECT_EQ (snippetFilterLabels[104], "DCA 8 Group");
    EXPECT_EQ (page.getFilterToggle (kCh32).getButtonText(), "Ch 32");
}

TEST_F (PcSnippets, ASaveCapturesOnlyWhatTheFilterChooses)
{
    filterOn ({ kFaderPan, kCh01 });
    selectRow (3);
    saveAs ("Kick");
    const std::string file = snippetFile (3);
    ASSERT_GE (file.size(), 128u);
    EXPECT_EQ (file.rfind ("#2.7# \"Kick\" 64 1 0 0 1 ", 0), 0u) << file.substr (0, 60);
    const auto lines = bodyLines (file);
    ASSERT_EQ (lines.size(), 2u);
    EXPECT_EQ (lines[0].rfind ("/ch/01/mix/fader ", 0), 0u) << lines[0];
    EXPECT_EQ (lines[1].rfind ("/ch/01/mix/pan ", 0), 0u) << lines[1];
    EXPECT_EQ (snippet (3).hasdata->getValue(), 1);

    // Only "FX 3": effects slot 3 alone.
    filterOn ({ kFx3 });
    selectRow (4);
    saveAs ("Reverb");
    const auto fx = bodyLines (snippetFile (4));
    ASSERT_FALSE (fx.empty());
    EXPECT_TRUE (allBeginWith (fx, "/fx/3")) << fx[0];

    // The strip sections without a strip capture nothing: the save fails and stores nothing.
    filterOn ({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 });
    selectRow (6);
    saveAs ("Nothing");
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Sorry, Snippet has no data!");
    EXPECT_EQ (shown[0].message, "Please check filter settings...");
    EXPECT_EQ (snippet (6).hasdata->getValue(), 0);
    EXPECT_FALSE (data.file (CfileStore::snippetFileName (6)).exists());
    EXPECT_FALSE (page.getNameEditor().isVisible());
}

TEST_F (PcSnippets, MasksWithTheTopBitSurviveTheFileAndComeBackAsTheFilter)
{
    filterOn ({ kFaderPan, kCh32, kBus16 });
    const SnippetMasks masks = computeSnippetMasks();
    EXPECT_EQ (masks.channels, 0x80000000u);
    EXPECT_EQ (masks.auxbuses, 0x80000000u);
    selectRow (5);
    saveAs ("Edges");
    EXPECT_EQ (snippetMasksOf (snippet (5)), masks);
    EXPECT_EQ (snippetFile (5).rfind ("#2.7# \"Edges\" 64 -2147483648 -2147483648 0 1 ", 0), 0u) << snippetFile (5).substr (0, 60);

    // The header read back into a cleared entry, and the entry shown as the filter.
    writeSnippetMasks (snippet (5), {});
    ASSERT_TRUE (fileStore().readSnippetHeader (5));
    EXPECT_EQ (snippetMasksOf (snippet (5)), masks);
    filterOn ({});
    selectRow (1);
    selectRow (5);
    EXPECT_EQ (computeSnippetMasks(), masks);
    EXPECT_TRUE (page.getFilterToggle (kCh32).getToggleState());
    EXPECT_TRUE (page.getFilterToggle (kBus16).getToggleState());

    // An empty snippet leaves the filter as it is.
    filterOn ({ kCh01 });
    selectRow (7);
    EXPECT_EQ (computeSnippetMasks().channels, 1u);
}

// The cursor moved by the show keys while a name box is open closes the box uncommitted: a
// rename is taken only for the selected row, whose file it rewrites.
TEST_F (PcSnippets, ACursorMoveClosesTheNameBoxUncommitted)
{
    filterOn ({ kFaderPan, kCh01 });
    selectRow (5);
    saveAs ("Five");
    page.cellClicked (5, 2, click (page.getTable(), rightButton()));
    deliver();
    ASSERT_TRUE (page.getNameEditor().isVisible());
    page.getNameEditor().setText ("Renamed", juce::dontSendNotification);
    scenes().localBitControl->pos->setValue (6);
    deliver();
    EXPECT_FALSE (page.getNameEditor().isVisible());
    page.getNameEditor().commit(); // as the box's lost focus does
    deliver();
    EXPECT_EQ (snippet (5).name->getString(), "Five");
    EXPECT_EQ (snippetFile (5).rfind ("#2.7# \"Five\" ", 0), 0u) << snippetFile (5).substr (0, 40);
}

TEST_F (PcSnippets, AnAllButtonSetsItsGroupToItsOwnNewState)
{
    constexpr int kChannelsGroup = 3; // "Ch 01" .. "Ch 16"
    const std::vector<Cparam*> leaves = snippetFilterLeaves();
    for (int round = 0; round < 3; ++round)
    {
        leaves[kCh01 + 4]->setValue (round == 1 ? 1 : 0);
        deliver();
        press (page.getAllButton (kChannelsGroup));
        const bool on = round != 1;
        EXPECT_EQ (page.getAllButton (kChannelsGroup).getToggleState(), on) << round;
        for (int k = 0; k < 16; ++k)
        {
            EXPECT_EQ (leaves[static_cast<size_t> (kCh01 + k)]->getValue(), on ? 1 : 0) << round << " " << k;
            EXPECT_EQ (page.getFilterToggle (kCh01 + k).getToggleState(), on);
        }
        EXPECT_EQ (leaves[kCh01 + 16]->getValue(), 0) << "Ch 17 is in the next group";
    }
}

TEST_F (PcSnippets, AFailedSaveKeepsTheEntry)
{
    filterOn ({ kFaderPan, kCh01 });
    ASSERT_TRUE (data.file (CfileStore::snippetFileName (2)).createDirectory());
    selectRow (2);
    saveAs ("Lost");
    EXPECT_EQ (dialogs.takeBoxTitles(), std::vector<std::string> { "Failed to save file..." });
    EXPECT_EQ (snippet (2).hasdata->getValue(), 0);
    EXPECT_EQ (snippet (2).name->getString(), "");
    EXPECT_EQ (snippetMasksOf (snippet (2)), SnippetMasks {});

    // A copy pasted onto a snippet whose file is a link to /dev/zero, which no save replaces: one
    // box, and the snippet and the link stay.
    selectRow (4);
    saveAs ("Four");
    filterOn ({ kFx3 });
    selectRow (5);
    saveAs ("Five");
    const EntryValues five (snippet (5));
    ASSERT_TRUE (oddfiles::make (data.file (CfileStore::snippetFileName (5)), oddfiles::Kind::LinkToDevZero));
    selectRow (4);
    press (*page.getCopyKey());
    selectRow (5);
    dialogs.answer (0);
    press (*page.getPasteKey());
    EXPECT_EQ (dialogs.takeBoxTitles(), (std::vector<std::string> { "Copy snippet #4", "Failed to save file..." }));
    EXPECT_TRUE (EntryValues (snippet (5)) == five);
    EXPECT_TRUE (oddfiles::is (data.file (CfileStore::snippetFileName (5)), oddfiles::Kind::LinkToDevZero));
}

// A rename of a snippet whose file cannot be rewritten (here the disk is full) is reported once,
// and the name goes back to what the file holds; a save over it keeps its masks as well.
TEST_F (PcSnippets, ARenameWhoseFileCannotBeRewrittenIsReportedAndPutBack)
{
    filterOn ({ kFaderPan, kCh01 });
    selectRow (5);
    saveAs ("Five");
    const std::string file = snippetFile (5);
    const SnippetMasks masks = snippetMasksOf (snippet (5));

    page.cellClicked (5, 2, click (page.getTable(), rightButton()));
    deliver();
    ASSERT_TRUE (page.getNameEditor().isVisible());
    {
        FullDisk full (kFileHeaderSize);
        page.getNameEditor().setText ("Renamed", juce::dontSendNotification);
        page.getNameEditor().commit();
        deliver();
    }
    deliver();
    EXPECT_EQ (dialogs.takeBoxTitles(), std::vector<std::string> { "Failed to save file..." });
    EXPECT_EQ (snippet (5).name->getString(), "Five");
    EXPECT_EQ (snippetFile (5), file);

    filterOn ({ kFaderPan, kCh32 });
    {
        FullDisk full (kFileHeaderSize);
        press (*page.getSaveKey());
    }
    EXPECT_EQ (dialogs.takeBoxTitles(), std::vector<std::string> { "Failed to save file..." });
    EXPECT_EQ (snippetMasksOf (snippet (5)), masks);
    EXPECT_EQ (snippetFile (5), file);
}

// A snippet file cut inside its header line is none: its load is refused with the box of a
// snippet that does not open, and nothing changes, nor the current entry or the cursor.
TEST_F (PcSnippets, ALoadOfAFileCutInsideItsHeaderIsRefusedAndChangesNothing)
{
    filterOn ({ kFaderPan, kCh01 });
    leaf ("ch/01/mix/pan").setValue (25);
    selectRow (2);
    saveAs ("Two");
    selectRow (3);
    saveAs ("Three");
    data.write (CfileStore::snippetFileName (3), snippetFile (3).substr (0, 40));
    root->guiPrefs->showControl[0]->setValue (2);
    prefs().scene_advance->setValue (1);
    page.cellDoubleClicked (2, 2, click (page.getTable()));
    deliver();
    ASSERT_EQ (root->localShow->current->getValue(), 2);
    ASSERT_EQ (scenes().localBitControl->pos->getValue(), 3);

    leaf ("ch/01/mix/pan").setValue (0);
    deliver();
    press (*page.getLoadKey());
    EXPECT_EQ (dialogs.takeBoxTitles(), std::vector<std::string> { "Failed to open file..." });
    EXPECT_EQ (leaf ("ch/01/mix/pan").getValue(), 0);
    EXPECT_EQ (root->localShow->current->getValue(), 2);
    EXPECT_EQ (page.getCurrentRow(), 2);
    EXPECT_EQ (scenes().localBitControl->pos->getValue(), 3);
}

// A rename of a snippet whose file does not read as a snippet (cut inside its header line, plain
// text) or cannot be read (a named pipe in its place) is reported, the name goes back and the file
// keeps every byte.
TEST_F (PcSnippets, ARenameOfAFileThatIsNoSnippetIsReportedAndPutBack)
{
    filterOn ({ kFaderPan, kCh01 });
    selectRow (3);
    saveAs ("Three");
    const std::string snippetThree = data.file (CfileStore::snippetFileName (3)).getFullPathName().toStdString();
    for (const std::string& text : { snippetFile (3).substr (0, 40), std::string ("Shopping list\nmilk, bread\n"), std::string() })
    {
        SCOPED_TRACE (text.empty() ? "a named pipe" : text);
        if (text.empty())
            ASSERT_TRUE (oddfiles::make (data.file (CfileStore::snippetFileName (3)), oddfiles::Kind::Fifo));
        else
            data.write (CfileStore::snippetFileName (3), text);
        page.cellClicked (3, 2, click (page.getTable(), rightButton()));
        deliver();
        ASSERT_TRUE (page.getNameEditor().isVisible());
        page.getNameEditor().setText ("Renamed", juce::dontSendNotification);
        page.getNameEditor().commit();
        deliver();
        EXPECT_EQ (dialogs.takeBoxTitles(), std::vector<std::string> { "Failed to save file..." });
        EXPECT_EQ (snippet (3).name->getString(), "Three");
        struct stat info {};
        ASSERT_EQ (::stat (snippetThree.c_str(), &info), 0);
        if (text.empty())
            EXPECT_TRUE (S_ISFIFO (info.st_mode));
        else
            EXPECT_EQ (snippetFile (3), text);
    }
}

// An export of a snippet whose file does not read as a snippet or gives no text at all, or a copy
// of it pasted onto another row, is reported and writes nothing: no exported file, and the target
// rows keep their entries and files. Marked with a good snippet after it, it is left out of the
// folder (and stays marked) while the good one is exported, and the box is shown once.
TEST_F (PcSnippets, AnExportOrPasteOfAFileThatIsNoSnippetIsReportedAndWritesNothing)
{
    filterOn ({ kFaderPan, kCh01 });
    selectRow (3);
    saveAs ("Three");
    selectRow (5);
    saveAs ("Five");
    const std::string five = snippetFile (5);
    const EntryValues fiveEntry (snippet (5)), emptyEntry (snippet (6));
    const std::vector<DamagedFile> files = showtest::damagedOrTextlessFiles (snippetFile (3));
    const juce::File snippetThree = data.file (CfileStore::snippetFileName (3));
    const juce::File exported = data.folder.getChildFile ("out/three.snp");
    ASSERT_TRUE (exported.getParentDirectory().createDirectory());
    const juce::File folder = data.folder.getChildFile ("marked");
    ASSERT_TRUE (folder.createDirectory());
    for (const auto& file : files)
    {
        SCOPED_TRACE (file.what);
        ASSERT_TRUE (showtest::put (snippetThree, file));
        const oddfiles::WithoutReadOverride asAnyUser;
        selectRow (3);
        dialogs.answerPath (exported.getFullPathName().toStdString());
        press (*page.getExportKey());
        EXPECT_EQ (dialogs.takeBoxTitles(), std::vector<std::string> { "Failed to save file..." });
        EXPECT_FALSE (exported.exists());
        exported.deleteFile(); // so that each kind of file is judged alone
        for (int target : { 5, 6 })
        {
            selectRow (3);
            press (*page.getCopyKey());
            selectRow (target);
            dialogs.answer (0);
            press (*page.getPasteKey());
            EXPECT_EQ (dialogs.takeBoxTitles(), (std::vector<std::string> { "Copy snippet #3", "Failed to save file..." })) << target;
        }
        EXPECT_TRUE (EntryValues (snippet (5)) == fiveEntry);
        EXPECT_EQ (snippetFile (5), five);
        EXPECT_TRUE (EntryValues (snippet (6)) == emptyEntry);
        EXPECT_FALSE (data.file (CfileStore::snippetFileName (6)).exists());

        for (int row : { 3, 5 })
            if (! page.isMarked (row))
                page.cellClicked (row, 1, click (page.getTable(), ctrl()));
        dialogs.answerPath (folder.getFullPathName().toStdString());
        press (*page.getExportKey());
        EXPECT_EQ (dialogs.takeBoxTitles(), std::vector<std::string> { "Failed to save file..." });
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1);
        EXPECT_EQ (folder.getChildFile ("05-Five.snp").loadFileAsString().toStdString(), five);
        EXPECT_TRUE (page.isMarked (3));
        EXPECT_FALSE (page.isMarked (5));
        if (page.isMarked (3))
            page.cellClicked (3, 1, click (page.getTable(), ctrl()));
        ASSERT_TRUE (folder.deleteRecursively() && folder.createDirectory());
        EXPECT_TRUE (showtest::isStill (snippetThree, file));
    }
}

TEST_F (PcSnippets, ExportWithoutMarksTakesTheSelectedRow)
{
    filterOn ({ kFaderPan, kCh01 });
    selectRow (2);
    saveAs ("Two");
    filterOn ({ kFx3 });
    selectRow (4);
    saveAs ("Four");
    selectRow (2);
    // The arrow keys move the table's selection, not the cursor.
    for (int press = 0; press < 2; ++press)
        page.getTable().keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    ASSERT_EQ (page.getSelectedRow(), 4);
    ASSERT_EQ (scenes().localBitControl->pos->getValue(), 2);
    const juce::File target = data.folder.getChildFile ("out/four.snp");
    ASSERT_TRUE (target.getParentDirectory().createDirectory());
    dialogs.answerPath (target.getFullPathName().toStdString());
    press (*page.getExportKey());
    const std::string text = target.loadFileAsString().toStdString();
    EXPECT_EQ (text.rfind ("#2.7# \"four\" ", 0), 0u) << text.substr (0, 40);
    EXPECT_TRUE (allBeginWith (bodyLines (text), "/fx/3"));
}

TEST_F (PcSnippets, MarksLoadsAndTheRowMarker)
{
    filterOn ({ kFaderPan, kCh01 });
    leaf ("ch/01/mix/pan").setValue (25);
    selectRow (2);
    saveAs ("Two");
    selectRow (3);
    saveAs ("Three");

    // A right click on "No" marks a snippet with data, and only selects an empty one.
    page.cellClicked (2, 1, click (page.getTable(), rightButton()));
    page.cellClicked (8, 1, click (page.getTable(), rightButton()));
    EXPECT_TRUE (page.isMarked (2));
    EXPECT_FALSE (page.isMarked (8));
    EXPECT_EQ (page.getSelectedRow(), 8);

    // Select off clears the marks of the scene page too.
    SceneControl scenePage (1);
    receive (scenePage);
    givePcScene (4, "Four");
    scenePage.cellClicked (4, 1, click (scenePage.getTable(), ctrl()));
    ASSERT_TRUE (scenePage.isMarked (4));
    scenes().select->setValue (1);
    deliver();
    scenes().select->setValue (0);
    deliver();
    EXPECT_FALSE (page.isMarked (2));
    EXPECT_FALSE (scenePage.isMarked (4));

    // A load makes the snippet current in snippet mode, takes no undo snapshot and steps on.
    root->guiPrefs->showControl[0]->setValue (2);
    prefs().scene_advance->setValue (1);
    leaf ("ch/01/mix/pan").setValue (0);
    page.cellDoubleClicked (2, 2, click (page.getTable()));
    deliver();
    EXPECT_EQ (root->localShow->current->getValue(), 2);
    EXPECT_EQ (page.getCurrentRow(), 2);
    EXPECT_EQ (scenes().localBitControl->pos->getValue(), 3);
    EXPECT_EQ (local->undopoint->getValue(), 0);
    EXPECT_EQ (leaf ("ch/01/mix/pan").getValue(), 25) << "the snippet's pan is back";

    // In cue mode the marker is the current cue's snippet; in scene mode there is none.
    root->guiPrefs->showControl[0]->setValue (0);
    pcShow().cues[5]->numb->setValue (100);
    pcShow().cues[5]->bit->setValue (3);
    root->localShow->current->setValue (5);
    deliver();
    EXPECT_EQ (page.getCurrentRow(), 3);
    root->guiPrefs->showControl[0]->setValue (1);
    root->localShow->current->notify();
    deliver();
    EXPECT_EQ (page.getCurrentRow(), -1);
    // "Use mixer setting" with the console counting cues: the current cue's snippet again.
    root->guiPrefs->showControl[0]->setValue (3);
    prefs().show_control->setValue (0);
    root->localShow->current->notify();
    deliver();
    EXPECT_EQ (page.getCurrentRow(), 3);

    // An empty snippet is no load.
    page.cellDoubleClicked (8, 2, click (page.getTable()));
    deliver();
    EXPECT_EQ (dialogs.takeBoxTitles(), std::vector<std::string> { "Sorry, Snippet is empty!" });
}

TEST_F (PcSnippets, ThePagesShareTheFilterAndAShownPageShowsItWhole)
{
    SnippetControl consolePage (0);
    receive (consolePage);
    consolePage.setVisible (false);
    filterOn ({ kCh01, kFx3 });
    // Only the page on its tab follows each change at once.
    EXPECT_TRUE (page.getFilterToggle (kCh01).getToggleState());
    EXPECT_FALSE (consolePage.getFilterToggle (kCh01).getToggleState());
    consolePage.setVisible (true);
    EXPECT_TRUE (consolePage.getFilterToggle (kCh01).getToggleState());
    EXPECT_TRUE (consolePage.getFilterToggle (kFx3).getToggleState());
}

//==============================================================================
class ConsoleSnippets : public ConsoleRig
{
protected:
    void SetUp() override
    {
        ConsoleRig::SetUp();
        scenes().tabidx->setValue (SnippetControl::kConsoleTab);
        Cbitentry& s = *consoleShow().snippets[4];
        s.name->setText ("Horns");
        s.hasdata->setValue (1);
        deliver();
        page = std::make_unique<SnippetControl> (0);
        receive (*page);
        received();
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

    std::unique_ptr<SnippetControl> page;
};

TEST_F (ConsoleSnippets, SaveSendsTheEntryThenAsksTheConsoleToCapture)
{
    const std::vector<Cparam*> leaves = snippetFilterLeaves();
    leaves[6]->setValue (1);
    leaves[25]->setValue (1);
    selectRow (9);
    press (*page->getSaveKey());
    page->getNameEditor().setText ("Pads", juce::dontSendNotification);
    page->getNameEditor().commit();
    deliver();
    EXPECT_EQ (describeReceived(), (std::vector<std::string> { "/-show/showfile/snippet/009/name ,s ", "/-show/showfile/snippet/009/eventtyp ,i 64",
                                                               "/-show/showfile/snippet/009/channels ,i 1", "/-show/showfile/snippet/009/auxbuses ,i 0",
                                                               "/-show/showfile/snippet/009/maingrps ,i 0", "/-show/showfile/snippet/009/hasdata ,i 0",
                                                               "/save ,sissi snippet 9 Pads  0" }));

    // Load, copy, paste and delete of a snippet with data.
    selectRow (4);
    press (*page->getLoadKey());
    press (*page->getCopyKey());
    selectRow (7);
    dialogs.answer (0);
    press (*page->getPasteKey());
    selectRow (4);
    press (*page->getDeleteKey());
    EXPECT_EQ (describeReceived(), (std::vector<std::string> { "/load ,siii snippet 4 0 0", "/copy ,siii snippet 4 7 0", "/delete ,si snippet 4" }));

    disconnect();
    press (*page->getSaveKey());
    press (*page->getDeleteKey());
    EXPECT_TRUE (describeReceived().empty());
}
} // namespace
