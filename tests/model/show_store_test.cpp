// The show store: both shows' nodes, the store file, its validated load, the scene-safe copies
// between the shows, the legacy layout and the copy-paste buffers.

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/showfile.h"
#include "model/files/textformat.h"
#include "tests/model/data_folder.h"
#include "tests/model/record_capture.h"
#include "tests/model/text_lines.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
juce::File& testDataFolder()
{
    static juce::File folder;
    return folder;
}
juce::File currentDataFolder() { return testDataFolder(); }

// What the scenes' and snippets' files are, by entry (no file where none is given); a header
// that reads names the entry "From file".
std::map<int, EntryFile>& entryFiles()
{
    static std::map<int, EntryFile> files;
    return files;
}
template <typename Entry, size_t count>
EntryFile fakeScanFile (std::array<Entry*, count> Cshowfile::*entries, int i)
{
    const auto found = entryFiles().find (i);
    if (found == entryFiles().end())
        return EntryFile::Missing;
    if (found->second == EntryFile::Read)
        (consoleRoot->localShow->showfile->*entries)[static_cast<size_t> (i)]->name->setText ("From file");
    return found->second;
}
EntryFile fakeScanSceneFile (int scene) { return fakeScanFile (&Cshowfile::scenes, scene); }
EntryFile fakeScanSnippetFile (int snippet) { return fakeScanFile (&Cshowfile::snippets, snippet); }

// The change sink is installed before the trees are built, so anything construction posts is kept.
struct ShowStore : testing::Test
{
    ShowStore()
    {
        testDataFolder() = uniqueTemporaryFolder ("z74-show-store");
        ShowFileStore store;
        store.dataFolder = &currentDataFolder;
        store.scanSceneFile = &fakeScanSceneFile;
        store.scanSnippetFile = &fakeScanSnippetFile;
        setShowFileStore (store);
    }
    ~ShowStore() override
    {
        setShowFileStore ({});
        entryFiles().clear();
        testDataFolder().deleteRecursively();
    }

    Cshowfile& local() { return *root->localShow->showfile; }
    Cshowfile& console() { return *root->consoleShow->showfile; }
    std::string storeFileText() { return showStoreFile().loadFileAsString().toStdString(); }
    void writeStoreFile (const std::string& text)
    {
        ASSERT_TRUE (showStoreFile().getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (showStoreFile().replaceWithText (text));
    }

    RecordCapture capture;
    std::unique_ptr<Croot> root = buildConsoleTree();
};

TEST_F (ShowStore, BothShowsHoldTheWholeStoreAndLookupFindsTheConsolesShow)
{
    EXPECT_TRUE (capture.take().empty());

    for (Cshow* show : { root->consoleShow, root->localShow })
    {
        Cshowfile& s = *show->showfile;
        EXPECT_EQ (show->firstChildOrNull(), &s);
        EXPECT_EQ (s.nextSiblingOrNull(), show->prepos);
        EXPECT_EQ (s.header->nextSiblingOrNull(), s.cueGroup);
        EXPECT_EQ (s.cueGroup->nextSiblingOrNull(), s.sceneGroup);
        EXPECT_EQ (s.sceneGroup->nextSiblingOrNull(), s.snippetGroup);
        EXPECT_STREQ (s.cues[123]->numb->getPath(), "/-show/showfile/cue/123/numb");
        EXPECT_STREQ (s.cues[499]->getPath(), "/-show/showfile/cue/499");
        EXPECT_STREQ (s.scenes[42]->safes->getPath(), "/-show/showfile/scene/042/safes");
        EXPECT_STREQ (s.snippets[7]->eventtyp->getPath(), "/-show/showfile/snippet/007/eventtyp");
        EXPECT_STREQ (s.header->name->getPath(), "/-show/showfile/show/name");
    }
    EXPECT_EQ (root->find ("-show/showfile/scene/000/safes"), console().scenes[0]->safes);
    EXPECT_EQ (root->find ("-show/showfile/cue/499/midipara2"), console().cues[499]->midipara2);

    // Every show leaf reports as {41, 0}; the pages tell entries apart by the leaf.
    local().cues[77]->name->setText ("Intro");
    const auto records = capture.take();
    ASSERT_EQ (records.size(), 1u);
    EXPECT_EQ (records[0], (Cmessage { 'N', NodeType::Show, 0, local().cues[77]->name }));
}

TEST_F (ShowStore, SavedStoreHasItsSevenHundredAndOneLines)
{
    ASSERT_TRUE (saveLocalShowFile());
    const std::string text = storeFileText();
    const auto lines = linesOf (text);
    ASSERT_EQ (lines.size(), 701u);
    EXPECT_EQ (text.back(), '\n');
    EXPECT_EQ (lines[0], "showfile/show \"MyShow\" 0 0 0 0 0 0 0 0 0 0 \"Z74-Edit 3.00\"");
    EXPECT_EQ (lines[1], "showfile/cue/000 0 \"\" 0 -1 -1 0 1 0 0");
    EXPECT_EQ (lines[500], "showfile/cue/499 0 \"\" 0 -1 -1 0 1 0 0");
    EXPECT_EQ (lines[501], "showfile/scene/000 \"\" \"\" %000000000 0");
    EXPECT_EQ (lines[601], "showfile/snippet/000 \"\" 0 0 0 0 0");
    EXPECT_EQ (lines[700], "showfile/snippet/099 \"\" 0 0 0 0 0");
    for (const auto& line : lines)
        EXPECT_EQ (line.rfind ("showfile/", 0), 0u) << line;

    // The write went through a temporary file that replaced the target: nothing else is left.
    EXPECT_EQ (showStoreFile().getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, "*"), 1);
    EXPECT_EQ (showStoreFile().getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1);
}

TEST_F (ShowStore, SaveTakesTheConsolesSceneSafesIntoTheLocalHeader)
{
    const int values[kShowSafeMaskCount] = { 200, 65535, 7, 15, 1, 2, 3, 4, 5, 255 };
    for (int m = 0; m < kShowSafeMaskCount; ++m)
        console().header->masks[m]->setValue (values[m]);
    ASSERT_TRUE (saveLocalShowFile());
    for (int m = 0; m < kShowSafeMaskCount; ++m)
        EXPECT_EQ (local().header->masks[m]->getValue(), values[m]) << kShowSafeMaskNames[m];
    EXPECT_EQ (linesOf (storeFileText())[0], "showfile/show \"MyShow\" 200 65535 7 15 1 2 3 4 5 255 \"Z74-Edit 3.00\"");
}

TEST_F (ShowStore, LastCueSceneAndSnippetSurviveASaveAndLoad)
{
    local().header->name->setText ("Tour 2024");
    Ccueentry& cue = *local().cues[499];
    for (auto [leaf, value] : { std::pair { cue.numb, 123 }, { cue.skip, 1 }, { cue.scene, 99 }, { cue.bit, 98 },
                                { cue.miditype, 3 }, { cue.midichan, 16 }, { cue.midipara1, 127 }, { cue.midipara2, 64 } })
        leaf->setValue (value);
    cue.name->setText ("Last cue");
    Csceneentry& scene = *local().scenes[99];
    scene.name->setText ("Finale");
    scene.notes->setText ("two  blanks inside");
    scene.safes->setValue (0x1FF);
    scene.hasdata->setValue (1);
    // Bit 31 alone is channel 32: the mask prints as a negative decimal and must read back.
    Cbitentry& snippet = *local().snippets[99];
    snippet.name->setText ("Bits");
    snippet.eventtyp->setValue ((1 << 25) - 1);
    snippet.channels->setValue (static_cast<int> (0x80000000u));
    snippet.auxbuses->setValue (-1);
    snippet.maingrps->setValue (65535);
    snippet.hasdata->setValue (1);
    ASSERT_TRUE (saveLocalShowFile());

    const std::string saved = storeFileText();
    const auto lines = linesOf (saved);
    EXPECT_EQ (lines[500], "showfile/cue/499 123 \"Last cue\" 1 99 98 3 16 127 64");
    EXPECT_EQ (lines[600], "showfile/scene/099 \"Finale\" \"two  blanks inside\" %111111111 1");
    EXPECT_EQ (lines[700], "showfile/snippet/099 \"Bits\" 33554431 -2147483648 -1 65535 1");

    // A fresh run reads it back into its own local show.
    root.reset();
    root = buildConsoleTree();
    ASSERT_TRUE (loadLocalShowFile());
    EXPECT_EQ (local().header->name->getString(), "Tour 2024");
    EXPECT_EQ (local().cues[499]->numb->getValue(), 123);
    EXPECT_EQ (local().cues[499]->bit->getValue(), 98);
    EXPECT_EQ (local().cues[499]->midipara2->getValue(), 64);
    EXPECT_EQ (local().scenes[99]->notes->getString(), "two  blanks inside");
    EXPECT_EQ (local().scenes[99]->safes->getValue(), 0x1FF);
    EXPECT_EQ (local().snippets[99]->channels->getValue(), INT_MIN);
    EXPECT_EQ (static_cast<uint32_t> (local().snippets[99]->channels->getValue()), 0x80000000u);
    EXPECT_EQ (local().snippets[99]->auxbuses->getValue(), -1);
    EXPECT_EQ (showStoreText (*root->localShow), saved);
    // The console's show is not touched by the load.
    EXPECT_EQ (console().cues[499]->numb->getValue(), 0);
}

TEST_F (ShowStore, AFileThatDoesNotLoadWhollyLeavesTheLocalShowAsItWas)
{
    local().cues[0]->numb->setValue (10);
    local().scenes[5]->name->setText ("Keep");
    const std::string before = showStoreText (*root->localShow);
    // A whole store, as the editor writes it, that differs in two entries.
    Cshow other;
    other.buildPaths();
    other.showfile->cues[0]->numb->setValue (200);
    other.showfile->cues[0]->name->setText ("New");
    other.showfile->scenes[5]->name->setText ("Changed");
    const std::string good = showStoreText (other);
    ASSERT_EQ (linesOf (good).size(), 701u);

    struct Case
    {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        { "unknown entry", good + "showfile/cue/500 1\n" },
        { "value that does not parse", good + "showfile/cue/001 many\n" },
        { "path outside the show", good + "/ch/01/mix -10.0\n" },
        { "path climbing out of the show", good + "./-prefs/remote ON\n" },
        { "trailing blank before a number leaf", "showfile/cue/000 5 \"x\" \n" + good },
        { "only the entries that differ", "showfile/cue/000 200 \"New\"\nshowfile/scene/005 \"Changed\"\n" },
    };
    for (const auto& c : cases)
    {
        writeStoreFile (c.text);
        capture.take();
        EXPECT_FALSE (loadLocalShowFile()) << c.what;
        EXPECT_EQ (showStoreText (*root->localShow), before) << c.what;
        EXPECT_TRUE (capture.take().empty()) << c.what;
    }

    // Missing, or a folder in its place: nothing is read.
    showStoreFile().deleteFile();
    EXPECT_FALSE (loadLocalShowFile());
    ASSERT_TRUE (showStoreFile().createDirectory().wasOk());
    EXPECT_FALSE (loadLocalShowFile());
    EXPECT_EQ (showStoreText (*root->localShow), before);
    ASSERT_TRUE (showStoreFile().deleteRecursively());

    // A whole file whose every line applies is taken, lines with CR LF and comments included.
    std::string edited = "# comment\r\n";
    for (const std::string& line : linesOf (good))
        edited += line + "\r\n";
    writeStoreFile (edited);
    EXPECT_TRUE (loadLocalShowFile());
    EXPECT_EQ (local().cues[0]->numb->getValue(), 200);
    EXPECT_EQ (local().cues[0]->name->getString(), "New");
    EXPECT_EQ (local().scenes[5]->name->getString(), "Changed");
    EXPECT_EQ (showStoreText (*root->localShow), good);
}

TEST_F (ShowStore, SceneSafesMoveBetweenTheShows)
{
    // Local to console: clamped through the setters, each change posted; nothing else.
    local().header->chan16->setValue (0x8001);
    local().header->effects->setValue (3);
    capture.take();
    copyLocalShowSafesToConsole();
    EXPECT_EQ (console().header->chan16->getValue(), 0x8001);
    EXPECT_EQ (console().header->effects->getValue(), 3);
    auto records = capture.take();
    // The first write of a leaf always posts: ten records, in leaf order.
    ASSERT_EQ (records.size(), 10u);
    for (int m = 0; m < kShowSafeMaskCount; ++m)
        EXPECT_EQ (records[static_cast<size_t> (m)], (Cmessage { 'N', NodeType::Show, 0, console().header->masks[m] }));

    // resendShowSafes re-posts the console's ten masks in leaf order without changing them.
    resendShowSafes();
    EXPECT_EQ (capture.take(), records);
    EXPECT_EQ (console().header->chan16->getValue(), 0x8001);

    // The legacy show's masks (base 2) reach the local header and then the console.
    auto tree = buildLocalTree();
    Cshowfile_V1& legacy = *tree->scenes->legacyShow;
    ASSERT_TRUE (legacy.masks[0]->setText ("%00000101"));
    ASSERT_TRUE (legacy.masks[9]->setText ("%11111111"));
    applyLegacyShowSafes();
    EXPECT_EQ (local().header->inputs->getValue(), 5);
    EXPECT_EQ (local().header->effects->getValue(), 255);
    EXPECT_EQ (local().header->chan16->getValue(), 0);
    EXPECT_EQ (console().header->inputs->getValue(), 5);
    EXPECT_EQ (console().header->effects->getValue(), 255);
    EXPECT_EQ (console().header->chan16->getValue(), 0);
}

// Each scene and snippet ends as its file leaves it: a header that reads stands over the store
// and the entry holds data; an entry whose file is gone is emptied, unless the store holds it as
// empty already (safes set on an empty row stay); a file whose header does not read leaves the
// store's values. The console's show is not touched.
TEST_F (ShowStore, EntriesFollowTheirFiles)
{
    // Every entry of the table starts with its scene's safes and its snippet's channels at 5.
    const struct
    {
        const char* what;
        int entry;
        bool held; // with data in the store, named "Stored"
        std::optional<EntryFile> file;
        bool holds;
        const char* name;
        int mask; // the scene's safes and the snippet's channels after the start
    } cases[] = {
        { "saved after the store's last write", 0, false, EntryFile::Read, true, "From file", 5 },
        { "saved again since", 7, true, EntryFile::Read, true, "From file", 5 },
        { "deleted since", 8, true, std::nullopt, false, "", 0 },
        { "its header does not read", 9, true, EntryFile::Unread, true, "Stored", 5 },
        { "empty, no file", 10, false, std::nullopt, false, "", 5 },
        { "empty, its header does not read", 11, false, EntryFile::Unread, false, "", 5 },
        { "the last, deleted since", 99, true, std::nullopt, false, "", 0 },
    };
    for (const auto& c : cases)
    {
        if (c.file)
            entryFiles()[c.entry] = *c.file;
        const auto at = static_cast<size_t> (c.entry);
        local().scenes[at]->safes->setValue (5);
        local().snippets[at]->channels->setValue (5);
        if (c.held)
            for (Cnode* entry : std::initializer_list<Cnode*> { local().scenes[at], local().snippets[at] })
            {
                findParam (*entry, "name")->setText ("Stored");
                findParam (*entry, "hasdata")->setValue (1);
            }
    }
    restoreSceneEntriesFromFiles();
    restoreSnippetEntriesFromFiles();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto at = static_cast<size_t> (c.entry);
        EXPECT_EQ (local().scenes[at]->hasdata->getValue(), c.holds ? 1 : 0);
        EXPECT_EQ (local().scenes[at]->name->getString(), c.name);
        EXPECT_EQ (local().scenes[at]->safes->getValue(), c.mask);
        EXPECT_EQ (local().snippets[at]->hasdata->getValue(), c.holds ? 1 : 0);
        EXPECT_EQ (local().snippets[at]->name->getString(), c.name);
        EXPECT_EQ (local().snippets[at]->channels->getValue(), c.mask);
        EXPECT_EQ (console().scenes[at]->hasdata->getValue(), 0);
        EXPECT_EQ (console().snippets[at]->hasdata->getValue(), 0);
    }

    // Without a file store nothing can be looked at: a held entry stays.
    setShowFileStore ({});
    restoreSceneEntriesFromFiles();
    restoreSnippetEntriesFromFiles();
    EXPECT_EQ (local().scenes[7]->hasdata->getValue(), 1);
    EXPECT_EQ (local().snippets[7]->hasdata->getValue(), 1);
}

TEST_F (ShowStore, LegacyLayoutTakesOlderShowFiles)
{
    auto tree = buildLocalTree();
    Cscenenode& scenes = *tree->scenes;
    Cshowfile_V1& legacy = *scenes.legacyShow;
    EXPECT_STREQ (legacy.getPath(), "local/scenes/show");
    EXPECT_STREQ (scenes.legacyScene->getPath(), "local/scenes/000");
    EXPECT_EQ (legacy.name->getString(), "QShow");
    EXPECT_EQ (legacy.masks[1]->valueText(), "%0000000000000000");
    EXPECT_EQ (legacy.masks[3]->valueText(), "%0000");
    EXPECT_STREQ (legacy.scenes[0]->getPath(), "local/scenes/show/A/001");
    EXPECT_STREQ (legacy.scenes[25]->getPath(), "local/scenes/show/B/026");
    EXPECT_STREQ (legacy.scenes[99]->getPath(), "local/scenes/show/D/100");
    EXPECT_EQ (legacy.scenes[0]->skip->getValue(), 1);

    // An older show file is read relative to "scenes".
    const std::string older = "show/global \"Old\" %00000011 %0000000000000001\nshow/A/001 \"Intro\" 0 \"first\" %000000011 0 1 0 0 1\n";
    Cnode* base = &scenes;
    for (const auto& line : linesOf (older))
        EXPECT_TRUE (applyLine (scenes, line.c_str(), base)) << line;
    EXPECT_EQ (legacy.name->getString(), "Old");
    EXPECT_EQ (legacy.masks[0]->getValue(), 3);
    EXPECT_EQ (legacy.masks[1]->getValue(), 1);
    EXPECT_EQ (legacy.scenes[0]->name->getString(), "Intro");
    EXPECT_EQ (legacy.scenes[0]->safes->getValue(), 3);
    EXPECT_EQ (legacy.scenes[0]->hasdata->getValue(), 1);
}

TEST_F (ShowStore, CopyPasteBuffersAreDetachedEntries)
{
    buildClipboards();
    ASSERT_NE (cueClipboard, nullptr);
    Ccueentry* const cue = cueClipboard;
    buildClipboards(); // built once: pointers stay
    EXPECT_EQ (cueClipboard, cue);

    EXPECT_EQ (cueClipboard->getParent(), nullptr);
    EXPECT_STREQ (cueClipboard->getPath(), "000");
    EXPECT_STREQ (cueClipboard->name->getPath(), "000/name");
    EXPECT_EQ (cueClipboard->name->getString(), "cuecopy");
    EXPECT_EQ (sceneClipboard->name->getString(), "scncopy");
    EXPECT_EQ (sceneClipboard->notes->getString(), "copy-paste-buffer");
    EXPECT_EQ (snippetClipboard->name->getString(), "bitcopy");

    // Entries copy into a buffer and out again with the whole-subtree copy; the buffer, which
    // lives for the whole run, is put back after.
    Cbitentry kept (0, "");
    kept.copyValuesFrom (*snippetClipboard);
    local().snippets[3]->name->setText ("Drums");
    local().snippets[3]->channels->setValue (INT_MIN);
    snippetClipboard->copyValuesFrom (*local().snippets[3]);
    local().snippets[4]->copyValuesFrom (*snippetClipboard);
    EXPECT_EQ (local().snippets[4]->name->getString(), "Drums");
    EXPECT_EQ (local().snippets[4]->channels->getValue(), INT_MIN);
    snippetClipboard->copyValuesFrom (kept);
}
} // namespace
