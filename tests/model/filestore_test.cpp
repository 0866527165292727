// The data-folder file store: names, header reads, saves, copies and scene and snippet loads.

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filestore.h"
#include "model/files/startup.h"
#include "model/show/undo.h"
#include "tests/model/data_folder.h"
#include "tests/model/odd_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// A 128-byte header line of the current form with the given values.
std::string header (const std::string& values, const char* version = "#2.7#")
{
    std::string line = std::string (version) + " " + values;
    line.resize (127, ' ');
    return line + "\n";
}

class FileStoreTest : public ::testing::Test
{
protected:
    FileStoreTest()
    {
        createTrees();
        buildClipboards();
        // The copy-paste buffers live for the whole run (an export fills the scene's): keep them
        // as other tests expect them.
        savedScene.copyValuesFrom (*sceneClipboard);
        savedSnippet.copyValuesFrom (*snippetClipboard);
    }
    ~FileStoreTest() override
    {
        sceneClipboard->copyValuesFrom (savedScene);
        snippetClipboard->copyValuesFrom (savedSnippet);
        runBackgroundLoads (capture);
        setConsoleLinkSeam ({});
        resetUndoSnapshot();
        destroyTrees();
    }

    Cparam& leaf (const char* path)
    {
        Cparam* found = findParam (*consoleRoot, path + (path[0] == '/' ? 1 : 0));
        EXPECT_NE (found, nullptr) << path;
        return *found;
    }
    Cshowfile& localShow() { return *consoleRoot->localShow->showfile; }
    Cshowentry& safes() { return *consoleRoot->consoleShow->showfile->header; }

    TemporaryDataFolder data;
    RecordCapture capture;
    CfileStore store;
    Csceneentry savedScene { 0, "", "" };
    Cbitentry savedSnippet { 0, "" };
};

TEST_F (FileStoreTest, FileNames)
{
    EXPECT_EQ (CfileStore::sceneFileName (7), "Z74-Edit/Qshow/scene.007");
    EXPECT_EQ (CfileStore::snippetFileName (99), "Z74-Edit/Qshow/snippet.099");
    EXPECT_EQ (CfileStore::libraryFileName (0, 0), "Z74-Edit/Qlib/libchan.001");
    EXPECT_EQ (CfileStore::libraryFileName (1, 99), "Z74-Edit/Qlib/libfx.100");
    EXPECT_EQ (CfileStore::libraryFileName (2, 3), "Z74-Edit/Qlib/librout.004");
    EXPECT_EQ (CfileStore::resolve ("Z74-Edit/x", false), data.file ("Z74-Edit/x"));
}

TEST_F (FileStoreTest, SceneSaveAndReadKeepTextsLongerThanTheOldBuffer)
{
    Csceneentry& scene = *localShow().scenes[4];
    scene.name->setText ("Verse");
    scene.hasdata->setValue (1);
    std::string& text = store.store();
    text.assign (kFileHeaderSize, ' ');
    for (int i = 0; text.size() < 150000; ++i)
        text += "/ch/01/mix ON -10.0 ON +0 OFF -oo\n";
    const std::string body = text.substr (kFileHeaderSize);
    ASSERT_TRUE (store.saveSceneFile (4));

    const std::string saved = data.read (CfileStore::sceneFileName (4));
    EXPECT_EQ (saved.substr (0, 22), "#2.7# \"Verse\" \"\" %0000");
    EXPECT_EQ (saved[127], '\n');
    EXPECT_EQ (saved.substr (kFileHeaderSize), body);

    store.store().clear();
    ASSERT_TRUE (store.readSceneFile (4));
    EXPECT_EQ (store.store(), saved);

    // Nothing is written from an empty store.
    store.store().clear();
    EXPECT_FALSE (store.saveSceneFile (5));
    EXPECT_FALSE (data.file (CfileStore::sceneFileName (5)).exists());
}

TEST_F (FileStoreTest, HeaderReadsReportWhetherTheValuesApplied)
{
    Csceneentry& scene = *localShow().scenes[1];
    data.write (CfileStore::sceneFileName (1), header ("\"Intro\" \"Notes here\" %000000101 1") + "/ch/01/mix ON\n");
    EXPECT_TRUE (store.readSceneHeader (1));
    EXPECT_EQ (scene.name->getString(), "Intro");
    EXPECT_EQ (scene.notes->getString(), "Notes here");
    EXPECT_EQ (scene.safes->getValue(), 5);

    // The older form: through the legacy entry, whose name, notes and safes are taken over.
    data.write (CfileStore::sceneFileName (2), "# \"Old\" 1 \"older notes\" %000000011 0 1 0 0 1\n/ch/01/mix ON\n");
    EXPECT_TRUE (store.readSceneHeader (2));
    EXPECT_EQ (localShow().scenes[2]->name->getString(), "Old");
    EXPECT_EQ (localShow().scenes[2]->notes->getString(), "older notes");
    EXPECT_EQ (localShow().scenes[2]->safes->getValue(), 3);

    // A value that does not apply is a failure, though the scene scan still finds the file.
    data.write (CfileStore::sceneFileName (3), header ("\"Bad\" \"\" bogus 1"));
    EXPECT_FALSE (store.readSceneHeader (3));
    EXPECT_EQ (store.scanSceneFile (3), EntryFile::Read);
    // An older header that sets only some values leaves the others as the scene had them, not as
    // the last older header read left them.
    localShow().scenes[4]->notes->setText ("mine");
    localShow().scenes[4]->safes->setValue (7);
    data.write (CfileStore::sceneFileName (4), "# \"Partly\" bogus\n");
    EXPECT_FALSE (store.readSceneHeader (4));
    EXPECT_EQ (localShow().scenes[4]->name->getString(), "Partly");
    EXPECT_EQ (localShow().scenes[4]->notes->getString(), "mine");
    EXPECT_EQ (localShow().scenes[4]->safes->getValue(), 7);

    // The scan tells a file without a header from none.
    data.write (CfileStore::sceneFileName (6), "no header\n");
    EXPECT_FALSE (store.readSceneHeader (6));
    EXPECT_EQ (store.scanSceneFile (6), EntryFile::Unread);
    ASSERT_TRUE (data.file (CfileStore::sceneFileName (7)).create());
    EXPECT_EQ (store.scanSceneFile (7), EntryFile::Unread); // empty
    EXPECT_FALSE (store.readSceneHeader (8)); // no file
    EXPECT_EQ (store.scanSceneFile (8), EntryFile::Missing);
    data.file (CfileStore::sceneFileName (9)).createDirectory();
    EXPECT_EQ (store.scanSceneFile (9), EntryFile::Missing);

    // Snippets take the current form only.
    data.write (CfileStore::snippetFileName (0), header ("\"Horns\" 3 -2147483648 0 0 1"));
    EXPECT_TRUE (store.readSnippetHeader (0));
    EXPECT_EQ (localShow().snippets[0]->channels->getValue(), INT32_MIN);
    data.write (CfileStore::snippetFileName (1), "# \"Old\" 3 0 0 0 1\n");
    EXPECT_FALSE (store.readSnippetHeader (1));
    EXPECT_EQ (store.scanSnippetFile (1), EntryFile::Unread);
    EXPECT_EQ (store.scanSnippetFile (2), EntryFile::Missing);

    // Library headers: factory "#2.0#" lines (not padded) read like "#2.7#" ones.
    data.write (CfileStore::libraryFileName (1, 4), "#2.0# 61 \"Vocal Hall\" 1 %0000000000000000 1\ntype HALL\n");
    EXPECT_TRUE (store.readLibraryHeader (1, 4));
    Clibpreset& entry = *consoleRoot->libs->entry (1, 4);
    EXPECT_EQ (entry.name->getString(), "Vocal Hall");
    EXPECT_EQ (entry.pos->getValue(), 61);
    EXPECT_EQ (entry.hasdata->getValue(), 1);
    EXPECT_FALSE (store.readLibraryHeader (3, 4)); // no such library
    EXPECT_FALSE (store.readLibraryHeader (0, 100));
}

TEST_F (FileStoreTest, CopyDeleteAndFileHead)
{
    data.write ("Z74-Edit/Qlib/libchan.001", "#2.7# preset\n");
    EXPECT_TRUE (store.copyFile ("Z74-Edit/Qlib/libchan.001", "Z74-Edit/Qlib/libchan.001", false, false));
    EXPECT_EQ (data.read ("Z74-Edit/Qlib/libchan.001"), "#2.7# preset\n");

    const juce::File outside = data.folder.getChildFile ("export/01-x.chn");
    EXPECT_TRUE (store.copyFile ("Z74-Edit/Qlib/libchan.001", outside.getFullPathName().toStdString(), false, true));
    EXPECT_EQ (data.read ("export/01-x.chn"), "#2.7# preset\n");

    EXPECT_FALSE (store.copyFile ("Z74-Edit/Qlib/libchan.002", "Z74-Edit/Qlib/libchan.003", false, false));
    data.write ("Z74-Edit/Qlib/libchan.004", "");
    EXPECT_FALSE (store.copyFile ("Z74-Edit/Qlib/libchan.004", "Z74-Edit/Qlib/libchan.003", false, false));

    // Only the first 2048 bytes of a preset file are read.
    data.write ("Z74-Edit/Qlib/libfx.001", std::string (3000, 'x'));
    std::vector<char> head (CfileStore::kFileHeadBytes);
    EXPECT_EQ (store.readFileHead ("Z74-Edit/Qlib/libfx.001", head.data()), 2048);
    EXPECT_EQ (store.readFileHead ("Z74-Edit/Qlib/libfx.002", head.data()), 0);

    EXPECT_TRUE (store.deleteFile ("Z74-Edit/Qlib/libchan.001"));
    EXPECT_FALSE (data.file ("Z74-Edit/Qlib/libchan.001").exists());
}

TEST_F (FileStoreTest, AWriteReachesTheDiskBeforeAndAfterItReplacesTheTarget)
{
    const juce::File target = data.file ("Z74-Edit/Qshow/scene.004");
    data.write ("Z74-Edit/Qshow/scene.004", "old");

    // At each flush: what was flushed, and what the target held then.
    static std::vector<std::pair<juce::File, std::string>> flushes;
    static juce::File watched;
    flushes.clear();
    watched = target;
    setFlushObserver ([] (const juce::File& flushed) { flushes.emplace_back (flushed, watched.loadFileAsString().toStdString()); });
    const bool written = replaceFileWith (target, "new", 3);
    setFlushObserver (nullptr);

    ASSERT_TRUE (written);
    EXPECT_EQ (data.read ("Z74-Edit/Qshow/scene.004"), "new");
    ASSERT_EQ (flushes.size(), 2u);
    // The new file, complete, beside the target that still holds the old text.
    EXPECT_EQ (flushes[0].first.getParentDirectory(), target.getParentDirectory());
    EXPECT_TRUE (flushes[0].first.getFileName().startsWith (".scene_temp")) << flushes[0].first.getFileName();
    EXPECT_EQ (flushes[0].second, "old");
    // Then the folder, once the rename has put the new file in place.
    EXPECT_EQ (flushes[1].first, target.getParentDirectory());
    EXPECT_EQ (flushes[1].second, "new");
    EXPECT_EQ (target.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles, "*"), 1);
}

TEST_F (FileStoreTest, SceneZeroLoadsWholeAndLaterScenesAreFiltered)
{
    const std::string body = "/ch/01/mix ON -10.0\n  /ch/02/mix ON -20.0\n\n/-prefs/name \"changed\"\n";
    data.write (CfileStore::sceneFileName (0), header ("\"All\" \"\" %000000000 1") + body);
    data.write (CfileStore::sceneFileName (1), header ("\"Some\" \"\" %000000000 1") + body);
    safes().chan16->setValue (0x0001); // channel 1 is safe

    ASSERT_TRUE (store.loadSceneFile (1));
    EXPECT_TRUE (hasUndoSnapshot());
    EXPECT_EQ (localTree()->undopoint->getValue(), 1);
    runBackgroundLoads (capture);
    EXPECT_EQ (leaf ("/ch/01/mix/fader").valueText(), "  -oo");
    EXPECT_EQ (leaf ("/ch/02/mix/fader").valueText(), "-20.0");
    EXPECT_EQ (leaf ("/-prefs/name").getString(), "");

    ASSERT_TRUE (store.loadSceneFile (0));
    runBackgroundLoads (capture);
    EXPECT_EQ (leaf ("/ch/01/mix/fader").valueText(), "-10.0");
    EXPECT_EQ (leaf ("/-prefs/name").getString(), "changed");

    // A scene opened from anywhere is always filtered.
    leaf ("/ch/01/mix/fader").parseValue ("-oo", 3);
    ASSERT_TRUE (store.loadSceneFileFrom (data.file (CfileStore::sceneFileName (0)).getFullPathName().toStdString()));
    runBackgroundLoads (capture);
    EXPECT_EQ (leaf ("/ch/01/mix/fader").valueText(), "  -oo");

    EXPECT_FALSE (store.loadSceneFile (2)); // no file
}

TEST_F (FileStoreTest, OlderSceneStartsFromTheOldDefaults)
{
    for (int r = 0; r < 8; ++r)
        consoleRoot->fxReturns()[r]->eq->on->setValue (1);
    data.write (CfileStore::sceneFileName (3), "# \"Old\" 1 \"\" %000000000 0 1 0 0 1\n/fxrtn/02/eq ON\n");
    ASSERT_TRUE (store.loadSceneFile (3));
    // The repair is immediate; the file's own values follow in the background.
    EXPECT_EQ (leaf ("/fxrtn/02/eq/on").getValue(), 0);
    runBackgroundLoads (capture);
    EXPECT_EQ (leaf ("/fxrtn/01/eq/on").getValue(), 0);
    EXPECT_EQ (leaf ("/fxrtn/02/eq/on").getValue(), 1);
    EXPECT_EQ (toText (*consoleRoot->config->routing->find ("OUT"), 0), "/config/routing/OUT OUT1-4 OUT5-8 OUT9-12 OUT13-16\n");
}

// What an older scene's load and its repair set: the output routing, channel 1's mix and the
// effects returns' equalisers, as text.
std::string olderSceneState()
{
    std::string text = toText (*consoleRoot->config->routing->find ("OUT"), 0) + toText (*consoleRoot->strips[0]->mix, 0);
    for (int r = 0; r < 8; ++r)
        text += toText (*consoleRoot->fxReturns()[r]->eq, 0);
    return text;
}

// A rename of a scene of the older form rewrites its header line, whose place is shorter than the
// current header's, and an export gives it the current header: the body stays whole and the
// scene still loads as it did.
TEST_F (FileStoreTest, AnOlderSceneRewrittenKeepsItsBodyAndLoadsAsItDid)
{
    const auto loaded = [&] (const std::function<bool()>& load) {
        for (int r = 0; r < 8; ++r)
            consoleRoot->fxReturns()[r]->eq->on->setValue (1);
        leaf ("/config/routing/OUT/1-4").setValue (3);
        leaf ("/ch/01/mix/on").setValue (0);
        EXPECT_TRUE (load());
        runBackgroundLoads (capture);
        return olderSceneState();
    };
    for (const char* end : { "\n", "\r\n" })
    {
        SCOPED_TRACE (end == std::string ("\n") ? "LF" : "CRLF");
        const std::string body = std::string ("/fxrtn/02/eq ON") + end + "/ch/01/mix ON -10.0" + end;
        data.write (CfileStore::sceneFileName (3), "# \"Old\" 1 \"\" %000000000 0 1 0 0 1" + std::string (end) + body);
        const auto sceneThree = [&] { return store.loadSceneFile (3); };
        const std::string before = loaded (sceneThree);

        // Exported as it is.
        const std::string exported = data.file ("exported.scn").getFullPathName().toStdString();
        ASSERT_TRUE (store.readSceneFile (3));
        ASSERT_TRUE (store.saveSceneCopyAs (exported, "Exported", true));
        EXPECT_EQ (data.read ("exported.scn").substr (0, 17), "#2.7# \"Exported\" ");
        EXPECT_EQ (loaded ([&] { return store.loadSceneFileFrom (exported); }), before);

        ASSERT_TRUE (store.readSceneFile (3));
        localShow().scenes[3]->name->setText ("Renamed");
        ASSERT_TRUE (store.saveSceneFile (3));
        const std::string saved = data.read (CfileStore::sceneFileName (3));
        EXPECT_EQ (saved.substr (0, 16), "#2.7# \"Renamed\" ");
        EXPECT_EQ (saved[127], '\n');
        EXPECT_EQ (saved.substr (saved.size() - body.size()), body);
        EXPECT_EQ (loaded (sceneThree), before);
        EXPECT_EQ (store.scanSceneFile (3), EntryFile::Read);
        EXPECT_EQ (localShow().scenes[3]->name->getString(), "Renamed");
    }
}

// The older form's repair is applied before the safes filter the scene, and so it stays after a
// rename, a notes edit or an export has given the scene the current header: with safes over the
// output routing and effects return 1 the rewritten scene still sets both as the repair does.
TEST_F (FileStoreTest, AnOlderSceneRewrittenLoadsAsItDidUnderTheSafes)
{
    const auto loaded = [&] (const std::function<bool()>& load) {
        for (int r = 0; r < 8; ++r)
            consoleRoot->fxReturns()[r]->eq->on->setValue (1);
        for (const char* block : { "1-4", "5-8", "9-12", "13-16" })
            leaf (("/config/routing/OUT/" + std::string (block)).c_str()).parseValue (("AN" + std::string (block)).c_str(), static_cast<int> (std::strlen (block)) + 2);
        leaf ("/ch/01/mix/on").setValue (0);
        EXPECT_TRUE (load());
        runBackgroundLoads (capture);
        return olderSceneState();
    };
    const std::string older = "# \"Old20\" 1 \"old notes\" %000000000 0 1 0 0 1\n/ch/01/mix ON -10.0\n/fxrtn/02/eq ON\n/bus/01/mix ON -5.0\n";
    const std::string exported = data.file ("exported.scn").getFullPathName().toStdString();
    const auto sceneTwenty = [&] { return store.loadSceneFile (20); };
    const auto asExported = [&] { return store.loadSceneFileFrom (exported); };
    data.write (CfileStore::snippetFileName (2), header ("\"Horns\" 0 0 0 0 1") + "/ch/03/mix ON -5.0\n");

    for (const bool safe : { false, true })
    {
        SCOPED_TRACE (safe ? "safes on routing and effects return 1" : "no safes");
        safes().console->setValue (safe ? 4 : 0);
        safes().returns->setValue (safe ? 256 : 0);
        data.write (CfileStore::sceneFileName (20), older);
        const std::string before = loaded (sceneTwenty);
        EXPECT_EQ (before.substr (0, before.find ('\n')), "/config/routing/OUT OUT1-4 OUT5-8 OUT9-12 OUT13-16");
        EXPECT_EQ (consoleRoot->fxReturns()[0]->eq->on->getValue(), 0);

        ASSERT_TRUE (store.readSceneFile (20));
        ASSERT_TRUE (store.saveSceneCopyAs (exported, "Exported", true));
        EXPECT_EQ (loaded (asExported), before);

        // Renamed, then its notes edited: the second rewrite finds the scene of the current form.
        for (const char* notes : { "old notes", "new notes" })
        {
            SCOPED_TRACE (notes);
            ASSERT_TRUE (store.readSceneFile (20));
            localShow().scenes[20]->name->setText ("Renamed");
            localShow().scenes[20]->notes->setText (notes);
            ASSERT_TRUE (store.saveSceneFile (20));
            EXPECT_EQ (loaded (sceneTwenty), before);
            EXPECT_EQ (loaded ([&] { return store.loadSceneAndSnippetFiles (20, 2); }), before);
        }
    }
}

// A file that is not a scene (its first byte is not "#", or it ends inside its header line) is
// refused by every scene load before anything changes: no undo snapshot, no repair of the older
// form, nothing loaded.
TEST_F (FileStoreTest, AFileThatIsNotASceneIsRefusedBeforeAnythingChanges)
{
    std::string noise (300, ' ');
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char> ((i * 37 + 11) & 0xff);
    const std::string whole = header ("\"Cut\" \"\" %000001010 1") + "/ch/01/mix ON -10.0\n";
    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {
        { "random bytes", noise },
        { "two lines of plain text", "Shopping list\nmilk, bread\n" },
        { "cut inside its header line", whole.substr (0, 40) },
        { "an older header cut inside its line", "# \"Old\" 1 \"\" %0000" },
        { "a first line longer than a header", "#" + std::string (200, 'x') + "\n/ch/01/mix ON -10.0\n" },
    };
    for (int r = 0; r < 8; ++r)
        consoleRoot->fxReturns()[r]->eq->on->setValue (1);
    leaf ("/config/routing/OUT/1-4").setValue (0);
    const std::string routing = toText (*consoleRoot->config->routing->find ("OUT"), 0);
    data.write (CfileStore::snippetFileName (2), header ("\"Horns\" 0 0 0 0 1") + "/ch/03/mix ON -5.0\n");
    const std::string elsewhere = data.file ("elsewhere.scn").getFullPathName().toStdString();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        for (int i : { 0, 3 })
            data.write (CfileStore::sceneFileName (i), c.text);
        data.write ("elsewhere.scn", c.text);
        capture.take();
        EXPECT_FALSE (store.loadSceneFile (0));
        EXPECT_FALSE (store.loadSceneFile (3));
        EXPECT_FALSE (store.loadSceneFileFrom (elsewhere));
        EXPECT_FALSE (store.loadSceneAndSnippetFiles (3, 2));
        EXPECT_FALSE (hasUndoSnapshot());
        EXPECT_EQ (localTree()->undopoint->getValue(), 0);
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ (consoleRoot->fxReturns()[r]->eq->on->getValue(), 1) << r;
        EXPECT_EQ (toText (*consoleRoot->config->routing->find ("OUT"), 0), routing);
        EXPECT_TRUE (capture.take().empty()) << "nothing changed, nothing was loaded";
    }

    // A whole header with nothing after it is a scene that holds nothing.
    data.write (CfileStore::sceneFileName (3), whole.substr (0, kFileHeaderSize));
    EXPECT_TRUE (store.loadSceneFile (3));
    EXPECT_TRUE (hasUndoSnapshot());
}

// A header stands only where its line is whole, as the editor writes it: one cut inside its line
// does not read, and the entry keeps what it held.
TEST_F (FileStoreTest, AHeaderCutInsideItsLineDoesNotRead)
{
    Csceneentry& scene = *localShow().scenes[3];
    scene.name->setText ("Kept");
    scene.notes->setText ("my notes");
    scene.safes->setValue (0b000001010);
    Cbitentry& snippet = *localShow().snippets[4];
    snippet.name->setText ("Kept");
    snippet.channels->setValue (6);
    const std::string sceneHeader = header ("\"Cut\" \"its notes\" %000000010 1");
    const std::string snippetHeader = header ("\"Cut\" 3 -2147483648 0 0 1");

    for (size_t cut : { size_t { 1 }, size_t { 12 }, size_t { 40 }, size_t { 126 } })
    {
        SCOPED_TRACE (cut);
        data.write (CfileStore::sceneFileName (3), sceneHeader.substr (0, cut));
        data.write (CfileStore::snippetFileName (4), snippetHeader.substr (0, cut));
        EXPECT_EQ (store.scanSceneFile (3), EntryFile::Unread);
        EXPECT_FALSE (store.readSceneHeader (3));
        EXPECT_EQ (store.scanSnippetFile (4), EntryFile::Unread);
        EXPECT_FALSE (store.readSnippetHeader (4));
        EXPECT_EQ (scene.name->getString(), "Kept");
        EXPECT_EQ (scene.notes->getString(), "my notes");
        EXPECT_EQ (scene.safes->getValue(), 0b000001010);
        EXPECT_EQ (snippet.name->getString(), "Kept");
        EXPECT_EQ (snippet.channels->getValue(), 6);
    }
    data.write (CfileStore::sceneFileName (3), "# \"Old\" 1 \"older notes\" %0000");
    EXPECT_EQ (store.scanSceneFile (3), EntryFile::Unread);
    EXPECT_EQ (scene.name->getString(), "Kept");

    // Whole, with nothing after it, it stands.
    data.write (CfileStore::sceneFileName (3), sceneHeader);
    data.write (CfileStore::snippetFileName (4), snippetHeader);
    EXPECT_EQ (store.scanSceneFile (3), EntryFile::Read);
    EXPECT_EQ (store.scanSnippetFile (4), EntryFile::Read);
    EXPECT_EQ (scene.safes->getValue(), 0b000000010);
    EXPECT_EQ (snippet.channels->getValue(), INT32_MIN);
}

TEST_F (FileStoreTest, SnippetsLoadWholeWithoutUndoSnapshot)
{
    data.write (CfileStore::snippetFileName (2), header ("\"Horns\" 0 0 0 0 1") + "/ch/03/mix ON -5.0\n");
    ASSERT_TRUE (store.loadSnippetFile (2));
    EXPECT_FALSE (hasUndoSnapshot());
    runBackgroundLoads (capture);
    EXPECT_EQ (leaf ("/ch/03/mix/fader").valueText(), " -5.0");

    data.write (CfileStore::snippetFileName (3), "# \"Old\"\n/ch/03/mix ON -7.0\n");
    EXPECT_FALSE (store.loadSnippetFile (3));
    EXPECT_FALSE (store.loadSceneAndSnippetFiles (1, 3));
    EXPECT_FALSE (hasUndoSnapshot());

    // A cue's scene and snippet load as one text, the scene filtered.
    data.write (CfileStore::sceneFileName (1), header ("\"S\" \"\" %000000000 1") + "/ch/01/mix ON -1.0\n/ch/04/mix ON -4.0");
    safes().chan16->setValue (0x0001);
    ASSERT_TRUE (store.loadSceneAndSnippetFiles (1, 2));
    EXPECT_TRUE (hasUndoSnapshot());
    runBackgroundLoads (capture);
    EXPECT_EQ (leaf ("/ch/01/mix/fader").valueText(), "  -oo");
    EXPECT_EQ (leaf ("/ch/04/mix/fader").valueText(), " -4.0");
}

TEST_F (FileStoreTest, ConnectedLoadsSendOnlyConsoleLines)
{
    std::vector<std::string> sent;
    setConsoleLinkSeam ({ [] { return true; }, [&sent] (std::string text) { sent.push_back (std::move (text)); }, nullptr });
    const std::string body = "/ch/01/mix ON -10.0\n/-prefs/name \"x\"\n/ch/99/mix ON\n/-show/showfile/show \"x\"\n/ch/01/../../-prefs/name \"y\"\n";
    data.write (CfileStore::sceneFileName (0), header ("\"S\" \"\" %000000000 1") + body);
    data.write (CfileStore::snippetFileName (0), header ("\"N\" 0 0 0 0 1") + body);

    ASSERT_TRUE (store.loadSceneFile (0));
    ASSERT_TRUE (store.loadSnippetFile (0));
    ASSERT_EQ (sent.size(), 2u);
    EXPECT_EQ (sent[0], "/ch/01/mix ON -10.0\n");
    EXPECT_EQ (sent[1], "/ch/01/mix ON -10.0\n");
    EXPECT_EQ (localTree()->setup->nodedata->getValue(), 1);
    // Nothing reached the mirror: the console reports its changes itself.
    runBackgroundLoads (capture);
    EXPECT_EQ (leaf ("/ch/01/mix/fader").valueText(), "  -oo");
}

TEST_F (FileStoreTest, LoadFileIntoNodeIsRelativeToTheNode)
{
    data.write ("bank.bnk", "eq ON\nmix ON -3.0\n");
    ASSERT_TRUE (store.loadFileIntoNode (data.file ("bank.bnk"), *consoleRoot->strips[5]));
    runBackgroundLoads (capture);
    EXPECT_EQ (leaf ("/ch/06/eq/on").getValue(), 1);
    EXPECT_EQ (leaf ("/ch/06/mix/fader").valueText(), " -3.0");
    EXPECT_FALSE (store.loadFileIntoNode (data.file ("missing"), *consoleRoot));
}
} // namespace

namespace
{
// Every data file is read through readDataFile: only a regular file within the limit is read,
// and the read never waits on a pipe or a device (a pipe that nobody writes returns at once).
TEST (DataFileRead, OnlyARegularFileWithinTheLimitIsRead)
{
    TemporaryDataFolder data;
    using oddfiles::Kind;
    const size_t limit = 1000;
    data.write ("plain", "#2.7# text\n");
    data.write ("at-limit", std::string (limit, 'x'));
    data.write ("over-limit", std::string (limit + 1, 'x'));
    ASSERT_TRUE (data.file ("empty").create());
    data.file ("folder").createDirectory();
    ASSERT_EQ (::symlink (data.file ("plain").getFullPathName().toRawUTF8(), data.file ("link").getFullPathName().toRawUTF8()), 0);
    ASSERT_EQ (::symlink ("/nowhere/at/all", data.file ("dangling").getFullPathName().toRawUTF8()), 0);
    for (Kind kind : oddfiles::kAll)
        ASSERT_TRUE (oddfiles::make (data.file (oddfiles::name (kind)), kind)) << oddfiles::name (kind);

    struct Case
    {
        std::string file;
        FileRead found;
        std::string text;
    };
    const Case cases[] = {
        { "plain", FileRead::Read, "#2.7# text\n" },
        { "at-limit", FileRead::Read, std::string (limit, 'x') },
        { "empty", FileRead::Read, "" },
        { "link", FileRead::Read, "#2.7# text\n" }, // a link counts as what it names
        { "missing", FileRead::Missing, "" },
        { "dangling", FileRead::Missing, "" },
        { "folder", FileRead::Missing, "" },
        { "over-limit", FileRead::Refused, "" },
        { oddfiles::name (Kind::Fifo), FileRead::Refused, "" },
        { oddfiles::name (Kind::LinkToDevZero), FileRead::Refused, "" },
        { oddfiles::name (Kind::Sparse), FileRead::Refused, "" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE (c.file);
        std::string out = "old";
        EXPECT_EQ (readDataFile (data.file (c.file), limit, out), c.found);
        EXPECT_EQ (out, c.text);
        char head[4] = {};
        size_t count = 99;
        EXPECT_EQ (readDataFileStart (data.file (c.file), limit, head, sizeof (head), count), c.found);
        EXPECT_EQ (std::string (head, count), c.text.substr (0, sizeof (head)));
    }
    // With the editor's own limit, the sparse file is still far over it.
    std::string out;
    EXPECT_EQ (readDataFile (data.file (oddfiles::name (Kind::Sparse)), kMaxDataFileBytes, out), FileRead::Refused);
}
} // namespace

namespace
{
// A file system without a rename that never replaces, on which one name cannot be removed.
std::string& busyName()
{
    static std::string path;
    return path;
}
int cannotRenameWithoutReplacing (const char*, const char*)
{
    errno = EINVAL;
    return -1;
}
int unlinkUnlessBusy (const char* path)
{
    if (path == busyName())
    {
        errno = EBUSY;
        return -1;
    }
    return ::unlink (path);
}
struct ScopedKeepAsideCalls
{
    explicit ScopedKeepAsideCalls (KeepAsideCalls calls) { setKeepAsideCalls (calls); }
    ~ScopedKeepAsideCalls() { setKeepAsideCalls ({}); }
};

// The number of names of a file.
int namesOf (const juce::File& file)
{
    struct stat info {};
    return ::lstat (file.getFullPathName().toRawUTF8(), &info) == 0 ? static_cast<int> (info.st_nlink) : 0;
}

// Where the file system cannot rename without replacing, a file is kept aside by a second name,
// then its first name removed: beside the one kept before, byte for byte. Where the first name
// cannot be removed, the file has not moved: the keeping aside fails, and the file keeps its one
// name, with no second one left beside it.
TEST (KeepAside, WithoutARenameThatNeverReplacesTheFileTakesASecondNameAndLosesItsFirst)
{
    TemporaryDataFolder data;
    const std::string refused ("refused\0\xff\n", 10);
    data.write ("X", refused);
    data.write ("X.bad", "kept before\n");
    const ScopedKeepAsideCalls calls ({ &cannotRenameWithoutReplacing, &unlinkUnlessBusy });

    busyName() = data.file ("X").getFullPathName().toStdString();
    EXPECT_FALSE (keepAside (data.file ("X"), data.file ("X.bad")));
    EXPECT_EQ (data.read ("X"), refused);
    EXPECT_EQ (namesOf (data.file ("X")), 1);
    EXPECT_FALSE (data.file ("X.bad.2").exists());
    EXPECT_EQ (data.read ("X.bad"), "kept before\n");

    busyName().clear();
    EXPECT_TRUE (keepAside (data.file ("X"), data.file ("X.bad")));
    EXPECT_FALSE (data.file ("X").exists());
    EXPECT_EQ (data.read ("X.bad.2"), refused);
    EXPECT_EQ (namesOf (data.file ("X.bad.2")), 1);
    EXPECT_EQ (data.read ("X.bad"), "kept before\n");
}
} // namespace

// Scene, snippet and library files that are pipes, links to a device or far too large are none:
// no header, no load, no copy, and nothing waits.
TEST_F (FileStoreTest, OddSceneSnippetAndLibraryFilesAreRefusedUnread)
{
    for (oddfiles::Kind kind : oddfiles::kAll)
    {
        SCOPED_TRACE (oddfiles::name (kind));
        for (const std::string& name : { CfileStore::sceneFileName (3), CfileStore::snippetFileName (4), CfileStore::libraryFileName (0, 5) })
            ASSERT_TRUE (oddfiles::make (data.file (name), kind));
        EXPECT_EQ (store.scanSceneFile (3), EntryFile::Unread);
        EXPECT_EQ (store.scanSnippetFile (4), EntryFile::Unread);
        EXPECT_FALSE (store.readSceneHeader (3));
        EXPECT_FALSE (store.readSceneFile (3));
        EXPECT_FALSE (store.loadSceneFile (3));
        EXPECT_FALSE (store.readSnippetHeader (4));
        EXPECT_FALSE (store.loadSnippetFile (4));
        EXPECT_FALSE (store.readLibraryHeader (0, 5));
        std::vector<char> head (CfileStore::kFileHeadBytes);
        EXPECT_EQ (store.readFileHead (CfileStore::libraryFileName (0, 5), head.data()), 0);
        EXPECT_FALSE (store.copyFile (CfileStore::sceneFileName (3), CfileStore::sceneFileName (6), false, false));
        EXPECT_FALSE (data.file (CfileStore::sceneFileName (6)).exists());
    }
}
