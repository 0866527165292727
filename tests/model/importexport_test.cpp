// Import and export: the show export with its companion files, both show generations on
// import, folder exports and their names, batch imports and library entries.

#include "model/files/channelpreset.h"
#include "model/files/filedialogs.h"
#include "model/files/importexport.h"
#include "tests/model/odd_files.h"
#include "tests/model/show_files_fixture.h"
#include "tests/model/text_lines.h"

#include <sstream>
#include <string>
#include <vector>

namespace
{
// Runs the show, preset, scene and snippet file operations against the show trees and files that
// the fixture supplies. A test first puts values in the tree and files in the data folder or the
// outside folder, then sets the dialog answers, and then makes the call, because the call asks for
// its path or files while it runs. Afterwards it compares three things that have to agree: the
// return value, the entries with their stored files, and the titles of the boxes shown. Entry flag
// and stored file are checked as a pair, since an import or export that fails must not leave one
// changed without the other.
class ImportExportTest : public ShowFilesTest
{
protected:
    // Scenes 0 and 12 and snippet 3 with data and files; cues 0-2 and 4 numbered.
    void buildShow()
    {
        // The show name ends up in the second line of the exported file, and the last test uses it
        // to see that a refused import left the show alone.
        local().header->name->setText ("live");
        for (int i : { 0, 12 })
        {
            local().scenes[static_cast<size_t> (i)]->name->setText (("S" + std::to_string (i)).c_str());
            local().scenes[static_cast<size_t> (i)]->hasdata->setValue (1);
            // The stored file goes with the hasdata flag set above: the export copies this file as
            // the companion, so a flag without a file would describe an entry that cannot be
            // exported.
            data.write (CfileStore::sceneFileName (i), headerLine ("\"S" + std::to_string (i) + "\" \"\" %000000000 1") + "/ch/01/mix/on ON\n");
        }
        local().snippets[3]->name->setText ("B3");
        local().snippets[3]->hasdata->setValue (1);
        data.write (CfileStore::snippetFileName (3), headerLine ("\"B3\" 0 0 0 0 1") + "/ch/02/mix/on ON\n");
        // Numbers are 100 * (c + 1), so cue 0 gets 100 and cue 4 gets 500. Cue 3 keeps 0, which
        // the export takes as not numbered.
        for (int c : { 0, 1, 2, 4 })
            local().cues[static_cast<size_t> (c)]->numb->setValue (100 * (c + 1));
    }

    // Sets the path answer before the call, as the export asks for its target while running.
    // Returns the result of the export itself, so a test can expect failure as well as success.
    bool exportTo (const std::string& path)
    {
        dialogs.answerPath (path);
        return exportShowFile();
    }
};

TEST_F (ImportExportTest, ShowExportWritesEveryNumberedCueAndTheCompanions)
{
    buildShow();
    ASSERT_TRUE (exportTo (outsidePath ("live.txt"))); // the extension becomes ".shw"
    // The remembered path has no extension, neither the one typed nor the one written.
    EXPECT_EQ (lastChosenPath, juce::String (outsidePath ("live")));
    EXPECT_TRUE (boxTitles().empty());

    const std::vector<std::string> lines = linesOf (readOutside ("live.shw"));
    // Nine lines: version, show, cues 0, 1, 2 and 4, scenes 0 and 12, and snippet 3. The order is
    // fixed, so lines[5] is cue 4 and lines[8] is the snippet.
    ASSERT_EQ (lines.size(), 1u + 1u + 4u + 2u + 1u);
    EXPECT_EQ (lines[0], "#2.7#");
    // rfind with position 0 can match only at the start of the line, so a result of 0 means
    // "begins with". The rest of the line is left unchecked here and below.
    EXPECT_EQ (lines[1].rfind ("show \"live\"", 0), 0u) << lines[1];
    // The gap at cue 3 does not end the list.
    EXPECT_EQ (lines[2].rfind ("cue/000 100", 0), 0u) << lines[2];
    EXPECT_EQ (lines[4].rfind ("cue/002 ", 0), 0u);
    EXPECT_EQ (lines[5].rfind ("cue/004 500", 0), 0u) << lines[5];
    EXPECT_EQ (lines[6].rfind ("scene/000 \"S0\"", 0), 0u) << lines[6];
    EXPECT_EQ (lines[7].rfind ("scene/012 \"S12\"", 0), 0u);
    EXPECT_EQ (lines[8].rfind ("snippet/003 \"B3\"", 0), 0u);

    // Companions are exact copies of the stored files, named after the show with the entry index
    // in three digits: scene 12 of "live" becomes live.012.scn.
    EXPECT_EQ (readOutside ("live.000.scn"), data.read (CfileStore::sceneFileName (0)));
    EXPECT_EQ (readOutside ("live.012.scn"), data.read (CfileStore::sceneFileName (12)));
    EXPECT_EQ (readOutside ("live.003.snp"), data.read (CfileStore::snippetFileName (3)));
    // Scene 1 has no data, so it gets neither a line in the show file nor a companion.
    EXPECT_FALSE (outside.getChildFile ("live.001.scn").exists());

    // A target that cannot be written is reported.
    writeOutside ("blocker", "a file, not a folder");
    // "blocker" is a plain file, so no folder can exist at that path to hold x.shw.
    EXPECT_FALSE (exportTo (outsidePath ("blocker/x.shw")));
    EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to save file..." });
}

TEST_F (ImportExportTest, ShowImportRestoresTheExportedShowAfterAsking)
{
    buildShow();
    ASSERT_TRUE (exportTo (outsidePath ("live.shw")));
    // Empties the show, so that what is found after the import can only have come from the
    // exported files.
    ASSERT_TRUE (initialiseShowData());
    // Scene 50 is not part of the exported show. It stands for old data that must survive a
    // declined import and vanish with an accepted one.
    local().scenes[50]->hasdata->setValue (1);
    data.write (CfileStore::sceneFileName (50), "left over");
    // Takes the boxes shown so far, so that the check after the declined import sees just its
    // question.
    dialogs.takeShown();

    // Declined: nothing changes.
    dialogs.answerPath (outsidePath ("live.shw"));
    // Choice 1 declines the question and choice 0, used further down, accepts it.
    dialogs.answer (1);
    EXPECT_FALSE (importShowFile());
    EXPECT_EQ (local().scenes[50]->hasdata->getValue(), 1);
    EXPECT_EQ (boxTitles(), std::vector<std::string> { "Import showfile..." });

    dialogs.answerPath (outsidePath ("live.shw"));
    dialogs.answer (0);
    ASSERT_TRUE (importShowFile());
    EXPECT_EQ (lastChosenPath, juce::String (outsidePath ("live")));
    // Goes through the whole range of 100 entries, not just the imported ones, to prove that the
    // import clears the rest. For i = 50 both the flag and the file from above must be gone.
    for (int i = 0; i < 100; ++i)
    {
        const bool scene = i == 0 || i == 12;
        EXPECT_EQ (local().scenes[static_cast<size_t> (i)]->hasdata->getValue(), scene ? 1 : 0) << i;
        EXPECT_EQ (data.file (CfileStore::sceneFileName (i)).exists(), scene) << i;
        EXPECT_EQ (local().snippets[static_cast<size_t> (i)]->hasdata->getValue(), i == 3 ? 1 : 0) << i;
    }
    EXPECT_EQ (local().scenes[12]->name->getString(), "S12");
    EXPECT_EQ (local().cues[4]->numb->getValue(), 500);
    // Cue 3 had no line in the show file, so it stays without a number.
    EXPECT_EQ (local().cues[3]->numb->getValue(), 0);
    EXPECT_EQ (data.read (CfileStore::snippetFileName (3)), readOutside ("live.003.snp"));
}

TEST_F (ImportExportTest, ShowImportRefusesAnInvalidFileBeforeClearingAnything)
{
    local().scenes[5]->hasdata->setValue (1);
    data.write (CfileStore::sceneFileName (5), "keep");
    // Well formed, but as a scene: a proper header line alone does not make a show file.
    writeOutside ("scene.shw", headerLine ("\"S\" \"\" %000000000 1") + "/ch/01/mix/on ON\n");
    writeOutside ("empty.shw", "");
    // The version and show lines are right and only the third line is unknown, so the check has to
    // read past the start of the file.
    writeOutside ("junk.shw", "#2.7#\nshow \"x\"\nnothing/here 1\n");
    // The last name is never written, which covers a file that does not exist.
    for (const char* name : { "scene.shw", "empty.shw", "junk.shw", "missing.shw" })
    {
        dialogs.answerPath (outsidePath (name));
        dialogs.answer (0);
        EXPECT_FALSE (importShowFile()) << name;
        // The failure box is the only one, so the file is checked before the question about
        // replacing the show is asked. The exact match in each round also relies on boxTitles
        // giving just the titles since its last call.
        EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to open showfile..." }) << name;
    }
    EXPECT_EQ (local().scenes[5]->hasdata->getValue(), 1);
    EXPECT_EQ (data.read (CfileStore::sceneFileName (5)), "keep");
}

TEST_F (ImportExportTest, FirstGenerationShowNumbersSnippetFilesFromOne)
{
    // The version mark #2.0# is what selects the numbering: snippet/003 then belongs to file 004,
    // one above its index. In a #2.7# show the same entry uses file 003.
    writeOutside ("old2.shw", "#2.0#\nshow \"Old\"\nsnippet/003 \"B\" 0 0 0 0 1\n");
    writeOutside ("old2.004.snp", headerLine ("\"B\" 0 0 0 0 1", "#2.0#") + "/ch/01/mix/on ON\n");
    // A decoy under the number that the newer numbering would pick. Reading it would make the
    // comparison at the end fail.
    writeOutside ("old2.003.snp", "the wrong file");
    dialogs.answerPath (outsidePath ("old2.shw"));
    dialogs.answer (0);
    ASSERT_TRUE (importShowFile());
    EXPECT_EQ (local().snippets[3]->hasdata->getValue(), 1);
    EXPECT_EQ (data.read (CfileStore::snippetFileName (3)), readOutside ("old2.004.snp"));
}

TEST_F (ImportExportTest, OlderShowFillsScenesFromTheLegacyLayout)
{
    // In this layout scene lines read show/A/NNN and the companions are named older.NNN without
    // .scn. Three scenes are listed, but companions are written just for the first two.
    writeOutside ("older.shw", "show/global \"Legacy\" %1 %0 %0 %0 %0 %0 %0 %0 %0 %0\n"
                               "show/A/001 \"One\" 0 \"first\" %000000011 0 1 0 0 1\n"
                               "show/A/002 \"Two\" 0 \"second\" %000000001 0 1 0 0 1\n"
                               "show/A/003 \"Three\" 0 \"\" %000000000 0 1 0 0 1\n");
    writeOutside ("older.001", "# scene one\n");
    writeOutside ("older.002", "# scene two\n");
    dialogs.answerPath (outsidePath ("older.shw"));
    dialogs.answer (0);
    ASSERT_TRUE (importShowFile());
    EXPECT_EQ (local().scenes[1]->name->getString(), "One");
    EXPECT_EQ (local().scenes[1]->notes->getString(), "first");
    // The field %000000011 is read as binary, so the safes value is 3.
    EXPECT_EQ (local().scenes[1]->safes->getValue(), 3);
    EXPECT_EQ (local().scenes[2]->name->getString(), "Two");
    // The companion's text is stored as it was, without a new header line.
    EXPECT_EQ (data.read (CfileStore::sceneFileName (1)), "# scene one\n");
    EXPECT_EQ (data.read (CfileStore::sceneFileName (2)), "# scene two\n");
    // Scene 3 has no companion file: cleared.
    EXPECT_EQ (local().scenes[3]->hasdata->getValue(), 0);
    // The first %1 after the show name gives inputs. Both the local and the console tree must
    // receive it, so the two do not drift apart.
    EXPECT_EQ (local().header->inputs->getValue(), 1);
    EXPECT_EQ (console().header->inputs->getValue(), 1);
}

TEST_F (ImportExportTest, FolderExportNamesStayInsideTheFolder)
{
    Clibs& libs = *consoleRoot->libs;
    // Rows are spread out and names include both kinds of slash and a climb to the parent folder,
    // since entry names become part of file names.
    for (auto [row, name] : { std::pair { 0, "Kick" }, std::pair { 4, "Voc/1" }, std::pair { 6, "../../x" }, std::pair { 7, "a\\b" } })
    {
        libs.entry (0, row)->name->setText (name);
        libs.entry (0, row)->hasdata->setValue (1);
        data.write (CfileStore::libraryFileName (0, row), "#2.7# preset\n");
    }
    // Set to 1 so that the check after the export can see it put back to 0.
    consoleRoot->stat->utils->setValue (1);
    EntrySelection selection {};
    selection[0] = selection[4] = selection[6] = selection[7] = 1;
    // Two levels down on purpose: a name such as ../../x, if followed from here, leads back to the
    // outside folder, where the recursive count below would still find the file.
    const juce::File folder = outside.getChildFile ("deep/out");
    folder.createDirectory();
    dialogs.answerPath (folder.getFullPathName().toStdString());
    ASSERT_TRUE (exportSelectedPresets (0, selection));

    EXPECT_TRUE (folder.getChildFile ("01-Kick.chn").existsAsFile());
    // The prefix is the row plus one in two digits, so row 4 gives 05, and the slash in the name
    // becomes an underscore.
    EXPECT_TRUE (folder.getChildFile ("05-Voc_1.chn").existsAsFile());
    EXPECT_EQ (folder.findChildFiles (juce::File::findFiles, false).size(), 4);
    EXPECT_EQ (outside.findChildFiles (juce::File::findFiles, true).size(), 4); // nothing outside
    // Exported entries are taken out of the selection, so after a full success nothing is left
    // selected.
    EXPECT_EQ (selection, EntrySelection {});
    EXPECT_EQ (consoleRoot->stat->utils->getValue(), 0);

    for (const char* name : { "../../x", "a\\b", "..", "x/../../y", "C:\\evil", "ok (1) + &.-_" })
    {
        const std::string safe = sanitizeFileName (name);
        EXPECT_EQ (safe.find ('/'), std::string::npos) << name;
        EXPECT_EQ (safe.find ('\\'), std::string::npos) << name;
        EXPECT_EQ (safe.find (".."), std::string::npos) << name;
        // fileInFolder gets the raw name here, not the cleaned one, so it has to keep the result
        // directly inside the folder by itself.
        EXPECT_EQ (fileInFolder (folder, name).getParentDirectory(), folder) << name;
    }
    // A name made of allowed characters must come back unchanged: a single dot is kept, while the
    // pair of dots checked above is not.
    EXPECT_EQ (sanitizeFileName ("ok (1) + &.-_"), "ok (1) + &.-_");

    // Snippets are numbered by their own index.
    local().snippets[0]->name->setText ("A");
    local().snippets[0]->hasdata->setValue (1);
    data.write (CfileStore::snippetFileName (0), "#2.7# A\n");
    // The preset export emptied the selection, so it has to be marked again before it can be used
    // for the snippets.
    selection[0] = 1;
    dialogs.answerPath (folder.getFullPathName().toStdString());
    ASSERT_TRUE (exportSelectedSnippets (selection));
    // Index 0 gives 00 here, whereas the preset in row 0 was written with 01.
    EXPECT_TRUE (folder.getChildFile ("00-A.snp").existsAsFile());
}

// An entry that cannot be exported is left out and stays selected, whatever the reason (scene 0's
// file does not read as a scene, scene 3 holds nothing, scene 4's file is gone); the export goes
// on to its end, and one box reports them.
TEST_F (ImportExportTest, FolderExportLeavesOutWhatItCannotExportAndGoesOn)
{
    for (int i : { 0, 1, 5 })
    {
        local().scenes[static_cast<size_t> (i)]->name->setText ("S");
        local().scenes[static_cast<size_t> (i)]->hasdata->setValue (1);
        // Scenes 1 and 5 get a file starting with #, which is enough for the export to take it.
        // Scene 0 gets plain text, which is not.
        data.write (CfileStore::sceneFileName (i), i == 0 ? "Shopping list\n" : "#x\n");
    }
    // Flag and name are set but no file is written, so scene 4 claims data that the store does not
    // have.
    local().scenes[4]->name->setText ("S");
    local().scenes[4]->hasdata->setValue (1);
    consoleRoot->stat->utils->setValue (1);
    EntrySelection selection {};
    selection[0] = selection[1] = selection[3] = selection[4] = selection[5] = 1;
    dialogs.answerPath (outside.getFullPathName().toStdString());
    EXPECT_FALSE (exportSelectedScenes (selection));
    EntrySelection leftOut {};
    leftOut[0] = leftOut[3] = leftOut[4] = 1;
    // Scenes 1 and 5 were written and lost their mark. The three that failed keep theirs, so the
    // user can see which they were.
    EXPECT_EQ (selection, leftOut);
    EXPECT_EQ (outside.findChildFiles (juce::File::findFiles, false).size(), 2);
    EXPECT_TRUE (outside.getChildFile ("01-S.scn").existsAsFile());
    EXPECT_TRUE (outside.getChildFile ("05-S.scn").existsAsFile());
    // Reset even though the export returned false.
    EXPECT_EQ (consoleRoot->stat->utils->getValue(), 0);
    EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to save file..." });
}

TEST_F (ImportExportTest, PresetImportStopsAtABadHeaderAndKeepsEntryAndFileInStep)
{
    writeOutside ("good.chn", headerLine ("1 \"Good\" 0 %0000000000010000 1") + "/eq ON\n");
    writeOutside ("plain.chn", "/eq ON\n"); // a single-file preset: no header
    Clibpreset& five = *consoleRoot->libs->entry (0, 5);
    five.name->setText ("Mine");
    five.hasdata->setValue (1);
    data.write (CfileStore::libraryFileName (0, 5), "#2.7# mine\n");

    // The bad file comes first, so a good file left untaken shows that the import stopped there.
    dialogs.answerFiles ({ outsidePath ("plain.chn"), outsidePath ("good.chn") });
    EXPECT_FALSE (importPresetFiles (0, 5));
    EXPECT_EQ (dialogs.filesTitles.back(), "Please select preset(s) you want to import...");
    EXPECT_EQ (dialogs.filesPatterns.back(), "*.chn");
    // Entry 5 and its file are as they were; the second file was not taken.
    EXPECT_EQ (five.name->getString(), "Mine");
    EXPECT_EQ (data.read (CfileStore::libraryFileName (0, 5)), "#2.7# mine\n");
    EXPECT_FALSE (data.file (CfileStore::libraryFileName (0, 6)).exists());
    EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to open file..." });

    dialogs.answerFiles ({ outsidePath ("good.chn"), outsidePath ("missing.chn"), outsidePath ("good.chn") });
    // A missing file does not end the batch and uses up no row: the first good file goes to 98 and
    // the next one to 99. A bad header, as above, does end it.
    EXPECT_FALSE (importPresetFiles (0, 98)); // the missing file is reported
    EXPECT_EQ (consoleRoot->libs->entry (0, 98)->name->getString(), "Good");
    EXPECT_EQ (consoleRoot->libs->entry (0, 99)->name->getString(), "Good");
    EXPECT_EQ (consoleRoot->libs->entry (0, 99)->hasdata->getValue(), 1);
    // The file is copied as it is, so the number 1 in its header stays 1 although the entry sits
    // in row 99.
    EXPECT_EQ (data.read (CfileStore::libraryFileName (0, 99)), readOutside ("good.chn"));
}

TEST_F (ImportExportTest, SceneAndSnippetImportsGoOnToTheNextFile)
{
    writeOutside ("a.scn", headerLine ("\"A\" \"\" %000000000 1") + "/ch/01/mix/on ON\n");
    writeOutside ("bad.scn", "no header\n");
    // A scene with the older header, which starts with a bare # and no version. Its extension .007
    // does not choose the entry.
    writeOutside ("old.007", "# \"Old\" 0 \"notes\" %000000011 0 1 0 0 1\n");
    local().scenes[97]->name->setText ("Keep");

    // The target is the start plus the place in the list: 96, 97, 98 and 99. The bad second file
    // leaves 97 untouched and the files after it do not move up, unlike the preset import, where a
    // missing file uses no row.
    dialogs.answerFiles ({ outsidePath ("a.scn"), outsidePath ("bad.scn"), outsidePath ("old.007"), outsidePath ("a.scn") });
    EXPECT_FALSE (importSceneFiles (96));
    EXPECT_EQ (local().scenes[96]->name->getString(), "A");
    EXPECT_EQ (local().scenes[96]->hasdata->getValue(), 1);
    EXPECT_EQ (local().scenes[97]->name->getString(), "Keep"); // the bad file took no entry
    EXPECT_EQ (local().scenes[97]->hasdata->getValue(), 0);
    EXPECT_FALSE (data.file (CfileStore::sceneFileName (97)).exists());
    EXPECT_EQ (local().scenes[98]->name->getString(), "Old");
    EXPECT_EQ (local().scenes[99]->name->getString(), "A");
    EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to open file..." });

    const std::string patterns = dialogs.filesPatterns.back();
    EXPECT_EQ (patterns.rfind ("*.scn,", 0), 0u);
    EXPECT_NE (patterns.find ("*.001;*.002;"), std::string::npos);
    // The numbered patterns are split into groups by a comma, here after *.010, while a semicolon
    // joins those within a group.
    EXPECT_NE (patterns.find ("*.010,  *.011;"), std::string::npos);
    // The last six characters are ";*.100", so the numbered patterns run up to 100.
    EXPECT_EQ (patterns.substr (patterns.size() - 6), ";*.100");

    // Three files from 98: the third is ignored.
    writeOutside ("s.snp", headerLine ("\"Snip\" 0 0 0 0 1") + "/ch/01/mix/on ON\n");
    dialogs.answerFiles ({ outsidePath ("s.snp"), outsidePath ("s.snp"), outsidePath ("s.snp") });
    // Files 98 and 99 fill the last two entries. Running out of entries is not counted as a
    // failure, so the result is still true.
    EXPECT_TRUE (importSnippetFiles (98));
    EXPECT_EQ (local().snippets[98]->name->getString(), "Snip");
    EXPECT_EQ (local().snippets[99]->hasdata->getValue(), 1);
    EXPECT_EQ (local().snippets[97]->hasdata->getValue(), 0);
}

// A file cut inside its header line is no scene or snippet: it takes no entry, and the entry with
// data that it would have replaced keeps its values and its file.
TEST_F (ImportExportTest, AFileCutInsideItsHeaderLineTakesNoEntry)
{
    const std::string sceneText = headerLine ("\"Keep\" \"\" %000000000 1") + "/ch/01/mix/on ON\n";
    const std::string snippetText = headerLine ("\"Keep\" 0 0 0 0 1") + "/ch/01/mix/on ON\n";
    data.write (CfileStore::sceneFileName (5), sceneText);
    data.write (CfileStore::snippetFileName (5), snippetText);
    // The list names the base type because one loop handles a scene and a snippet. The fields are
    // therefore looked up by name through findParam.
    for (Cnode* entry : std::initializer_list<Cnode*> { local().scenes[5], local().snippets[5] })
    {
        findParam (*entry, "name")->setText ("Keep");
        findParam (*entry, "hasdata")->setValue (1);
    }
    // The field texts take 21 and 15 characters, less than the 40 and 30 kept here. A header line
    // with room for its fields is therefore still refused when its end is missing.
    writeOutside ("cut.scn", headerLine ("\"Cut\" \"\" %000000000 1").substr (0, 40));
    writeOutside ("cut.snp", headerLine ("\"Cut\" 0 0 0 0 1").substr (0, 30));

    dialogs.answerFiles ({ outsidePath ("cut.scn") });
    EXPECT_FALSE (importSceneFiles (5));
    dialogs.answerFiles ({ outsidePath ("cut.snp") });
    EXPECT_FALSE (importSnippetFiles (5));
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ (boxTitles(), (std::vector<std::string> { "Failed to open file...", "Failed to open file..." }));
    EXPECT_EQ (local().scenes[5]->name->getString(), "Keep");
    EXPECT_EQ (local().scenes[5]->hasdata->getValue(), 1);
    EXPECT_EQ (data.read (CfileStore::sceneFileName (5)), sceneText);
    EXPECT_EQ (local().snippets[5]->name->getString(), "Keep");
    EXPECT_EQ (local().snippets[5]->hasdata->getValue(), 1);
    EXPECT_EQ (data.read (CfileStore::snippetFileName (5)), snippetText);
}

TEST_F (ImportExportTest, LibraryEntryAndFileChangeTogether)
{
    // The text must start with kFileHeaderSize characters of room, since the header is written
    // into that space and the content begins right after it.
    std::string text (kFileHeaderSize, ' ');
    text += "/eq ON\n";
    ASSERT_TRUE (writeLibraryPreset (0, 2, text, "Kick", 0x10));
    Clibpreset& entry = *consoleRoot->libs->entry (0, 2);
    EXPECT_EQ (entry.hasdata->getValue(), 1);
    EXPECT_EQ (entry.flags->getValue(), 0x10);
    const std::string saved = data.read (CfileStore::libraryFileName (0, 2));
    // The header number is the row plus one, so row 2 gives 3. The flags are written as 16 binary
    // digits: 0x10 is 16, so only the fifth digit from the right is 1.
    EXPECT_EQ (saved.rfind ("#2.7# 3 \"Kick\" 0 %0000000000010000 1", 0), 0u) << saved;
    EXPECT_EQ (saved.substr (kFileHeaderSize), "/eq ON\n");
    // Rows run from 0 to 99, so 100 is refused.
    EXPECT_FALSE (writeLibraryPreset (0, 100, text, "x", 0));

    // A write that fails leaves the entry as it was.
    data.file (CfileStore::libraryFileName (0, 3)).createDirectory();
    std::string other (kFileHeaderSize, ' ');
    EXPECT_FALSE (writeLibraryPreset (0, 3, other, "Snare", 1));
    EXPECT_EQ (consoleRoot->libs->entry (0, 3)->hasdata->getValue(), 0);
    EXPECT_EQ (consoleRoot->libs->entry (0, 3)->name->getString(), "");
    // Two calls returned false in this test, but just one box is expected.
    EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to save file..." });
}
} // namespace

namespace
{
// A file the user opens or imports that is a pipe nobody writes, a link to an endless device or a
// sparse file far over the size limit: refused unread, with the failure box, and nothing changes.
TEST_F (ImportExportTest, OddFilesOpenedOrImportedAreRefusedWithTheFailureBox)
{
    buildShow();
    Clibpreset& five = *consoleRoot->libs->entry (0, 5);
    for (oddfiles::Kind kind : oddfiles::kAll)
    {
        SCOPED_TRACE (oddfiles::name (kind));
        // The same six names are made anew for each kind, so one round's files do not serve the
        // next.
        for (const char* name : { "odd.shw", "odd.chn", "odd.scn", "odd.snp", "odd.efx", "odd.bnk" })
            ASSERT_TRUE (oddfiles::make (juce::File (outsidePath (name)), kind)) << name;

        dialogs.answerPath (outsidePath ("odd.shw"));
        // The question is answered with yes in advance: if the import got as far as asking, it
        // would go on, and the title check below would show it.
        dialogs.answer (0);
        EXPECT_FALSE (importShowFile());
        EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to open showfile..." });
        EXPECT_EQ (local().header->name->getString(), "live");

        dialogs.answerFiles ({ outsidePath ("odd.chn") });
        EXPECT_FALSE (importPresetFiles (0, 5));
        dialogs.answerFiles ({ outsidePath ("odd.scn") });
        EXPECT_FALSE (importSceneFiles (40));
        dialogs.answerFiles ({ outsidePath ("odd.snp") });
        EXPECT_FALSE (importSnippetFiles (40));
        // One box for each of the three imports. The parentheses build a vector of three equal
        // strings.
        EXPECT_EQ (boxTitles(), std::vector<std::string> (3, "Failed to open file..."));
        EXPECT_EQ (five.hasdata->getValue(), 0);
        EXPECT_FALSE (data.file (CfileStore::libraryFileName (0, 5)).exists());
        EXPECT_EQ (local().scenes[40]->hasdata->getValue(), 0);
        EXPECT_EQ (local().snippets[40]->hasdata->getValue(), 0);

        dialogs.answerPath (outsidePath ("odd.scn"));
        EXPECT_FALSE (openSceneFile());
        dialogs.answerPath (outsidePath ("odd.efx"));
        EXPECT_FALSE (openEffectsPreset (0));
        dialogs.answerPath (outsidePath ("odd.bnk"));
        EXPECT_FALSE (openBankPreset (1));
        // Scene, effects and bank files share one failure title, so the three calls are checked
        // together. The channel preset below has its own.
        EXPECT_EQ (boxTitles(), std::vector<std::string> (3, "Failed to open scene file..."));
        dialogs.answerPath (outsidePath ("odd.chn"));
        EXPECT_FALSE (loadChannelPresetFile());
        EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to open preset file..." });
    }
}
} // namespace
