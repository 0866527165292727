// Start-up load, exit save, factory defaults and the data folder.

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/console/userbanks.h"
#include "model/files/filestore.h"
#include "model/files/showfile.h"
#include "model/files/startup.h"
#include "model/show/undo.h"
#include "tests/model/data_folder.h"
#include "tests/model/failing_folder_reads.h"
#include "tests/model/odd_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
class StartupTest : public ::testing::Test
{
protected:
    ~StartupTest() override
    {
        setResourceLookup (nullptr);
        consoleModelIndex = 0;
        resetUndoSnapshot();
        destroyTrees();
    }

    static std::string partText (const Croot& root, const std::string& part)
    {
        const Cnode* node = const_cast<Croot&> (root).find (part.c_str());
        return node != nullptr ? toText (*node, 1) : "missing " + part;
    }
    static Cparam& leaf (const char* path) { return *findParam (*consoleRoot, path); }

    // The console state that the model's default configuration gives over the builders' start
    // values (one console tree at a time: call it before the editor's trees are made).
    static std::vector<std::string> defaultConsoleState()
    {
        std::vector<std::string> parts;
        auto reference = buildConsoleTree();
        const ResourceData config = resourceById (Resource::DefaultConfiguration);
        EXPECT_NE (config.data, nullptr);
        if (config.data != nullptr)
        {
            EXPECT_TRUE (loadText (*reference, config.data, config.size));
        }
        for (const std::string& part : consoleStateParts())
            parts.push_back (partText (*reference, part));
        return parts;
    }
    static void expectConsoleState (const std::vector<std::string>& expected, const std::string& context)
    {
        ASSERT_EQ (expected.size(), consoleStateParts().size());
        for (size_t p = 0; p < expected.size(); ++p)
            EXPECT_EQ (partText (*consoleRoot, consoleStateParts()[p]), expected[p]) << consoleStateParts()[p] << " " << context;
    }

    TemporaryDataFolder data;
};

TEST_F (StartupTest, FirstStartTakesTheDefaultsAndWritesNothing)
{
    const std::vector<std::string> expected = defaultConsoleState();

    RecordCapture capture;
    initialiseEditorData();
    EXPECT_TRUE (capture.take().empty()); // nothing posted before the queue exists
    expectConsoleState (expected, "first start");

    const Clocalprefs& prefs = *consoleRoot->guiPrefs;
    EXPECT_EQ (prefs.banks[0]->count->getValue(), 32);
    EXPECT_EQ (prefs.banks[5]->count->getValue(), 80);
    EXPECT_EQ (prefs.banks[1]->channels[16]->getValue(), 72);

    for (const Csceneentry* scene : consoleRoot->localShow->showfile->scenes)
        EXPECT_EQ (scene->hasdata->getValue(), 0);
    EXPECT_NE (sceneClipboard, nullptr);
    EXPECT_EQ (leaf ("-stat/aes50/state").getValue(), 31);
    EXPECT_EQ (localTree()->setup->network->ipaddr->getString(), "0.0.0.0");
    EXPECT_FALSE (data.file ("Z74-Edit").exists());
}

TEST_F (StartupTest, SavedFilesComeBackWithTheStartValuesReset)
{
    initialiseEditorData();
    leaf ("ch/05/mix/fader").parseValue ("-10.0", 5);
    leaf ("-prefs/ip/addr/0").setValue (10);
    leaf ("-prefs/ip/addr/3").setValue (7);
    leaf ("-prefs/remote/ioenable").setValue (3);
    consoleRoot->guiPrefs->banks[6]->name->setText ("Mine");
    consoleRoot->libs->entry (2, 3)->name->setText ("Patch");
    consoleRoot->libs->entry (2, 3)->hasdata->setValue (1);
    data.write (CfileStore::libraryFileName (2, 3), "#2.7# 4 \"Other\" 2 %0000000000000000 1\n");
    ASSERT_TRUE (saveInitFile());
    ASSERT_TRUE (savePrefsFile());

    // The console state is the 76 subtrees in order.
    const std::string state = data.read ("Z74-Edit/Z74Edit.init");
    EXPECT_EQ (state.substr (0, 7), "-prefs ");
    EXPECT_EQ (state.substr (state.rfind ('\n', state.size() - 2) + 1), "headamp/127 -12.0 OFF\n");
    size_t part = 0;
    for (size_t start = 0; start < state.size(); start = state.find ('\n', start) + 1)
    {
        while (part < consoleStateParts().size() && state.compare (start, consoleStateParts()[part].size(), consoleStateParts()[part]) != 0)
            ++part;
        ASSERT_LT (part, consoleStateParts().size()) << "out of order: " << state.substr (start, 40);
    }
    EXPECT_EQ (data.read ("Z74-Edit/Z74Edit.prefs").substr (0, 10), "-guiprefs ");

    // Status lines in the file do not survive the start values.
    data.write ("Z74-Edit/Z74Edit.init", state + "-stat/soloact ON\n-stat/autosave ON\n-stat/xcardtype 10\n-stat/aes50/state 2\n");
    initialiseEditorData();
    EXPECT_EQ (leaf ("ch/05/mix/fader").valueText(), "-10.0");
    EXPECT_EQ (consoleRoot->guiPrefs->banks[6]->name->getString(), "Mine");
    EXPECT_EQ (consoleRoot->libs->entry (2, 3)->name->getString(), "Patch");
    EXPECT_EQ (localTree()->setup->network->ipaddr->getString(), "10.0.0.7");
    EXPECT_EQ (leaf ("-prefs/remote/ioenable").getValue(), 0);
    EXPECT_EQ (leaf ("-stat/soloact").getValue(), 0);
    EXPECT_EQ (leaf ("-stat/autosave").getValue(), 0);
    EXPECT_EQ (leaf ("-stat/xcardtype").getValue(), 0);
    EXPECT_EQ (leaf ("-stat/aes50/state").getValue(), 31);
}

TEST_F (StartupTest, LibraryEntriesFollowTheLibraryFiles)
{
    // The console state was saved at the last exit; presets were saved and deleted since.
    initialiseEditorData();
    for (auto [kind, row, name] : { std::tuple { 0, 0, "Kept" }, { 0, 1, "Deleted" } })
    {
        consoleRoot->libs->entry (kind, row)->name->setText (name);
        consoleRoot->libs->entry (kind, row)->hasdata->setValue (1);
    }
    ASSERT_TRUE (saveInitFile());
    data.write (CfileStore::libraryFileName (0, 0), "#2.7# 1 \"Renamed\" 0 %0000000000000000 1\n");
    data.write (CfileStore::libraryFileName (1, 2), "#2.7# 3 \"Saved later\" 1 %0000000000000100 1\ntype PLAT\n");

    initialiseEditorData();
    const Clibs& now = *consoleRoot->libs;
    EXPECT_EQ (now.entry (0, 0)->name->getString(), "Kept");
    EXPECT_EQ (now.entry (0, 0)->hasdata->getValue(), 1);
    EXPECT_EQ (now.entry (0, 1)->name->getString(), "");
    EXPECT_EQ (now.entry (0, 1)->hasdata->getValue(), 0);
    EXPECT_EQ (now.entry (1, 2)->name->getString(), "Saved later");
    EXPECT_EQ (now.entry (1, 2)->flags->getValue(), 4);
    EXPECT_EQ (now.entry (1, 2)->hasdata->getValue(), 1);
}

TEST_F (StartupTest, AFailedWriteLeavesTheOldFile)
{
    initialiseEditorData();
    ASSERT_TRUE (saveInitFile());
    const std::string before = data.read ("Z74-Edit/Z74Edit.init");
    leaf ("ch/01/mix/fader").parseValue ("0.0", 3);

    // The file system refuses anything beyond 4 KiB.
    const auto previousHandler = std::signal (SIGXFSZ, SIG_IGN);
    rlimit limit {};
    getrlimit (RLIMIT_FSIZE, &limit);
    const rlimit small { 4096, limit.rlim_max };
    setrlimit (RLIMIT_FSIZE, &small);
    const bool saved = saveInitFile();
    setrlimit (RLIMIT_FSIZE, &limit);
    std::signal (SIGXFSZ, previousHandler);

    EXPECT_FALSE (saved);
    EXPECT_EQ (data.read ("Z74-Edit/Z74Edit.init"), before);
    EXPECT_EQ (data.file ("Z74-Edit").getNumberOfChildFiles (juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, "*"), 1);
    EXPECT_EQ (data.file ("Z74-Edit").getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1);
}

TEST_F (StartupTest, AnEmptyTextDeletesTheFile)
{
    data.write ("Z74-Edit/Z74Edit.prefs", "-guiprefs 1\n");
    EXPECT_TRUE (saveTextFile (prefsFile(), ""));
    EXPECT_FALSE (prefsFile().exists());
    EXPECT_TRUE (saveTextFile (prefsFile(), "")); // already gone
}

TEST_F (StartupTest, ARejectedShowStoreIsKeptAside)
{
    const std::string broken = "showfile/show \"Mine\" 0 0 0 0 0 0 0 0 0 0 \"v\"\nshowfile/cue/000 not a cue\n";
    data.write ("Z74-Edit/Qshow/showfile.shw", broken);
    data.write ("Z74-Edit/Qshow/showfile.shw.bad", "an older rejected store\n");
    data.write (CfileStore::sceneFileName (3), "#2.7# \"Found\" \"\" %000000000 1\n/ch/01/mix ON\n");
    initialiseEditorData();

    EXPECT_EQ (consoleRoot->localShow->showfile->header->name->getString(), "MyShow");
    EXPECT_EQ (consoleRoot->localShow->showfile->scenes[3]->hasdata->getValue(), 1); // found by its header
    EXPECT_EQ (consoleRoot->localShow->showfile->scenes[3]->name->getString(), "Found");
    EXPECT_EQ (data.read ("Z74-Edit/Qshow/showfile.shw.bad"), "an older rejected store\n");
    EXPECT_EQ (data.read ("Z74-Edit/Qshow/showfile.shw.bad.2"), broken);
    EXPECT_FALSE (data.file ("Z74-Edit/Qshow/showfile.shw").exists());

    ASSERT_TRUE (saveLocalShowFile());
    EXPECT_EQ (data.read ("Z74-Edit/Qshow/showfile.shw.bad.2"), broken);
}

TEST_F (StartupTest, ADamagedConsoleStateIsKeptAsideAndTheDefaultsLoad)
{
    const std::vector<std::string> defaults = defaultConsoleState();
    std::string noise (4096, 0);
    juce::Random random (25);
    for (char& c : noise)
        c = static_cast<char> (random.nextInt (256));
    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {
        { "random bytes", noise },
        { "empty", "" },
        { "blank lines and comments only", "\n  \n\t\n# nothing\n" },
        { "a line that does not parse", "-prefs/name \"Desk\"\nch/05/mix ON -10.0 OFF\nch/05/mix ON banana\n" },
        { "a path that does not exist", "ch/05/mix ON -10.0\nch/99/mix ON\n" },
        { "zeroed", std::string (4096, 0) },
        { "a NUL byte in a line", std::string ("ch/05/mix ON -10.0\0 OFF\nch/06/mix ON\n", 37) },
    };
    for (const auto& c : cases)
    {
        data.write ("Z74-Edit/Z74Edit.init.bad", "an older damaged file\n");
        data.file ("Z74-Edit/Z74Edit.init.bad.2").deleteFile();
        data.write ("Z74-Edit/Z74Edit.init", c.text);
        ASSERT_TRUE (data.file ("Z74-Edit/Z74Edit.init").create()); // writing nothing deletes
        initialiseEditorData();
        expectConsoleState (defaults, c.what);
        EXPECT_EQ (data.read ("Z74-Edit/Z74Edit.init.bad"), "an older damaged file\n") << c.what;
        EXPECT_EQ (data.read ("Z74-Edit/Z74Edit.init.bad.2"), c.text) << c.what;
        EXPECT_FALSE (data.file ("Z74-Edit/Z74Edit.init").exists()) << c.what;
    }

    // The next exit writes a good file, which the next start takes whole.
    leaf ("ch/05/mix/fader").parseValue ("-20.0", 5);
    ASSERT_TRUE (saveInitFile());
    const std::string saved = data.read ("Z74-Edit/Z74Edit.init");
    initialiseEditorData();
    EXPECT_EQ (leaf ("ch/05/mix/fader").valueText(), "-20.0");
    EXPECT_EQ (data.read ("Z74-Edit/Z74Edit.init"), saved);
    EXPECT_EQ (data.read ("Z74-Edit/Z74Edit.init.bad.2"), cases[std::size (cases) - 1].text);
}

// A preferences file that the editor saved, with changes from the defaults, and the preferences of
// a first start.
class PreferencesFileTest : public StartupTest
{
protected:
    void SetUp() override
    {
        initialiseEditorData();
        defaults = toText (*consoleRoot->guiPrefs, 1);
        Clocalprefs& prefs = *consoleRoot->guiPrefs;
        prefs.banks[6]->name->setText ("Mine");
        prefs.banks[6]->count->setValue (3);
        prefs.fdrfine->setValue (1);
        prefs.guiscale->setFloat (1.5);
        prefs.windowStates[0]->state->setText ("3 137 91 1180 760");
        ASSERT_TRUE (savePrefsFile());
        sound = data.read ("Z74-Edit/Z74Edit.prefs");
        ASSERT_NE (sound, "");
    }

    std::string defaults, sound;
};

TEST_F (PreferencesFileTest, ADamagedFileIsKeptAsideAndTheDefaultsLoad)
{
    std::string binary (4096, 0);
    juce::Random random (74);
    for (char& c : binary)
        c = static_cast<char> (random.nextInt (256));
    const size_t windows = sound.find ("\n-guiprefs/windows/");
    ASSERT_NE (windows, std::string::npos);
    std::string withNul = sound;
    withNul.insert (withNul.find ('\n'), std::string ("\0\0\0 unread", 10));
    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {
        { "truncated inside a path", sound.substr (0, windows + 15) },
        { "binary", binary },
        { "zeroed", std::string (sound.size(), '\0') },
        { "NUL bytes in a line", withNul },
        { "a 1 MB line", "-guiprefs/bank8/name \"" + std::string (1 << 20, 'x') + "\"\n" + sound },
        { "empty", "" },
        { "a line that names the root", sound + "/ 2.000\n" },
        { "a line outside the preferences", sound + "ch/05/mix ON -10.0\n" },
    };
    for (const auto& c : cases)
    {
        data.write ("Z74-Edit/Z74Edit.prefs.bad", "an older damaged file\n");
        data.file ("Z74-Edit/Z74Edit.prefs.bad.2").deleteFile();
        data.write ("Z74-Edit/Z74Edit.prefs", c.text);
        ASSERT_TRUE (data.file ("Z74-Edit/Z74Edit.prefs").create()); // writing nothing deletes
        initialiseEditorData();
        EXPECT_TRUE (toText (*consoleRoot->guiPrefs, 1) == defaults) << c.what;
        EXPECT_EQ (data.read ("Z74-Edit/Z74Edit.prefs.bad"), "an older damaged file\n") << c.what;
        EXPECT_TRUE (data.read ("Z74-Edit/Z74Edit.prefs.bad.2") == c.text) << c.what;
        EXPECT_FALSE (data.file ("Z74-Edit/Z74Edit.prefs").exists()) << c.what;
    }

    // The next exit writes a sound file, which the next start takes whole.
    consoleRoot->guiPrefs->banks[7]->name->setText ("Later");
    ASSERT_TRUE (savePrefsFile());
    initialiseEditorData();
    EXPECT_EQ (consoleRoot->guiPrefs->banks[7]->name->getString(), "Later");
    EXPECT_TRUE (data.read ("Z74-Edit/Z74Edit.prefs.bad.2") == std::end (cases)[-1].text);
}

TEST_F (PreferencesFileTest, ASoundFileLoadsWhole)
{
    // Also with a byte order mark, CR LF line ends, comments and blank lines.
    std::string edited = "\xEF\xBB\xBF# saved by hand\r\n\r\n";
    for (size_t start = 0; start < sound.size();)
    {
        const size_t end = sound.find ('\n', start);
        edited += sound.substr (start, end - start) + "\r\n";
        start = end + 1;
    }
    for (const std::string& text : { sound, edited })
    {
        data.write ("Z74-Edit/Z74Edit.prefs", text);
        initialiseEditorData();
        const Clocalprefs& prefs = *consoleRoot->guiPrefs;
        EXPECT_EQ (prefs.banks[6]->name->getString(), "Mine");
        EXPECT_EQ (prefs.banks[6]->count->getValue(), 3);
        EXPECT_EQ (prefs.fdrfine->getValue(), 1);
        EXPECT_FLOAT_EQ (prefs.guiscale->getFloat(), 1.5f);
        EXPECT_EQ (prefs.windowStates[0]->state->getString(), "3 137 91 1180 760");
        EXPECT_TRUE (toText (prefs, 1) == sound);
        EXPECT_TRUE (data.read ("Z74-Edit/Z74Edit.prefs") == text);
        EXPECT_FALSE (data.file ("Z74-Edit/Z74Edit.prefs.bad").exists());
    }
}

TEST_F (StartupTest, StaleTemporaryFilesAreRemovedAtStart)
{
    // What a save that was cut short leaves beside its target, and files that only look alike.
    const char* const stale[] = {
        "Z74-Edit/.Z74Edit_temp1a2b3c4d.init",  "Z74-Edit/.Z74Edit_tempffffffff.prefs", "Z74-Edit/.Z74Edit_temp0.keys",
        "Z74-Edit/Qshow/.showfile_temp9e8d7c6b.shw", "Z74-Edit/Qshow/.scene_tempabc.007",  "Z74-Edit/Qshow/.snippet_temp12345678.099",
        "Z74-Edit/Qlib/.libchan_temp7fffffff.001",   "Z74-Edit/Qlib/.libfx_temp80000000.100", "Z74-Edit/Qlib/.librout_tempdeadbeef.004",
    };
    const char* const kept[] = {
        "Z74-Edit/Z74Edit.keys",
        "Z74-Edit/Qlib/libchan.001",
        "Z74-Edit/.Z74Edit_template.init",     // not hex after "_temp"
        "Z74-Edit/.Z74Edit_temp1a2b.txt",       // not one of the editor's files
        "Z74-Edit/Z74Edit_temp1a2b3c4d.init",   // not hidden
        "Z74-Edit/.notes_temp1234.init",
        "Z74-Edit/Qshow/.scene_temp1234.7",     // not a scene number
        "Z74-Edit/Qshow/.libchan_temp1234.001", // a library file belongs in Qlib
        "Z74-Edit/Qlib/.scene_temp1234.001",
        "Z74-Edit/Qlib/.libchan_temp1234.001.old",
        "Z74-Edit/Other/.scene_temp1234.001",   // another folder
        "Z74-Edit/Qshow/.showfile_temp12g4.shw",
    };
    for (const char* name : stale)
        data.write (name, "partial");
    for (const char* name : kept)
        data.write (name, "mine");
    initialiseEditorData();
    for (const char* name : stale)
        EXPECT_FALSE (data.file (name).exists()) << name;
    for (const char* name : kept)
        EXPECT_EQ (data.read (name), "mine") << name;
}

TEST_F (StartupTest, EachFailedExitSaveLeavesOneLineOnTheErrorStream)
{
    initialiseEditorData();
    std::ostringstream errors;
    runExitSaves (true, errors);
    EXPECT_EQ (errors.str(), "");
    EXPECT_TRUE (data.file ("Z74-Edit/Z74Edit.init").existsAsFile());

    // A data folder that cannot be written: each of the three saves reports its own file.
    data.file ("Z74-Edit").deleteRecursively();
    data.write ("Z74-Edit", "a file where the folder should be");
    runExitSaves (true, errors);
    const juce::StringArray lines = juce::StringArray::fromLines (juce::String (errors.str()).trimEnd());
    ASSERT_EQ (lines.size(), 3) << errors.str();
    EXPECT_TRUE (lines[0].contains ("Z74Edit.init")) << lines[0];
    EXPECT_TRUE (lines[1].contains ("Z74Edit.prefs")) << lines[1];
    EXPECT_TRUE (lines[2].contains ("showfile.shw")) << lines[2];

    // Without the console state (a load that could not finish), only the other two.
    errors.str ("");
    runExitSaves (false, errors);
    EXPECT_EQ (juce::StringArray::fromLines (juce::String (errors.str()).trimEnd()).size(), 2);
}

TEST_F (StartupTest, AStoredShowBringsItsSafesToTheConsoleShow)
{
    initialiseEditorData();
    consoleRoot->consoleShow->showfile->header->chan16->setValue (0x00F0);
    consoleRoot->localShow->showfile->cues[2]->numb->setValue (120);
    ASSERT_TRUE (saveLocalShowFile());

    initialiseEditorData();
    EXPECT_EQ (consoleRoot->localShow->showfile->cues[2]->numb->getValue(), 120);
    EXPECT_EQ (consoleRoot->consoleShow->showfile->header->chan16->getValue(), 0x00F0);
}

// A scene or snippet file cut inside its header line (while the editor was closed) does not stand
// over the show store: the entry comes back as the store holds it.
TEST_F (StartupTest, AHeaderCutInsideItsLineLeavesTheStoresValues)
{
    initialiseEditorData();
    Cshowfile& show = *consoleRoot->localShow->showfile;
    Csceneentry& scene = *show.scenes[3];
    // Cut at 40 bytes, the header line ends inside the safes, or inside the snippet's channels.
    scene.name->setText ("Verse");
    scene.notes->setText ("Slow start, the band");
    scene.safes->setValue (0b000001010);
    scene.hasdata->setValue (1);
    Cbitentry& snippet = *show.snippets[3];
    snippet.name->setText ("Horns and brass");
    snippet.eventtyp->setValue (33554431);
    snippet.channels->setValue (1234567890);
    snippet.hasdata->setValue (1);
    for (bool sceneFile : { true, false })
    {
        std::string& text = fileStore().store();
        text.assign (kFileHeaderSize, ' ');
        text += "/ch/01/mix ON -10.0\n";
        ASSERT_TRUE (sceneFile ? fileStore().saveSceneFile (3) : fileStore().saveSnippetFile (3));
    }
    ASSERT_TRUE (saveLocalShowFile());
    for (const std::string& name : { CfileStore::sceneFileName (3), CfileStore::snippetFileName (3) })
        ASSERT_EQ (::truncate (data.file (name).getFullPathName().toRawUTF8(), 40), 0);

    initialiseEditorData();
    const Cshowfile& now = *consoleRoot->localShow->showfile;
    EXPECT_EQ (now.scenes[3]->name->getString(), "Verse");
    EXPECT_EQ (now.scenes[3]->safes->getValue(), 0b000001010);
    EXPECT_EQ (now.scenes[3]->hasdata->getValue(), 1);
    EXPECT_EQ (now.snippets[3]->name->getString(), "Horns and brass");
    EXPECT_EQ (now.snippets[3]->channels->getValue(), 1234567890);
    EXPECT_EQ (now.snippets[3]->hasdata->getValue(), 1);
}

// Texts that the file format prints coarser than the step ("2k3" for 2399 Hz, "-0.1" for
// -0.127 dB) come back as the same texts however often the editor quits and starts again.
TEST_F (StartupTest, ValueTextsStayTheSameOverRepeatedExitsAndStarts)
{
    initialiseEditorData();
    ASSERT_TRUE (leaf ("fx/1/type").setText ("DRV"));
    Cparam& hiFreq = leaf ("fx/1/par/10");
    for (int step = 0; step <= hiFreq.getMaxStep() && hiFreq.valueText() != "2k3"; ++step)
        hiFreq.setValue (step);
    ASSERT_EQ (hiFreq.valueText(), "2k3");
    leaf ("ch/01/mix/fader").setValue (764);
    ASSERT_EQ (leaf ("ch/01/mix/fader").valueText(), " -0.1");

    for (int start = 1; start <= 3; ++start)
    {
        ASSERT_TRUE (saveInitFile());
        initialiseEditorData();
        EXPECT_EQ (leaf ("fx/1/type").valueText(), "DRV") << "start " << start;
        EXPECT_EQ (leaf ("fx/1/par/10").valueText(), "2k3") << "start " << start;
        EXPECT_EQ (leaf ("ch/01/mix/fader").valueText(), " -0.1") << "start " << start;
    }
}

TEST_F (StartupTest, FactoryInitFollowsTheConsoleModel)
{
    createTrees();
    consoleModelIndex = 5; // no local inputs
    EXPECT_TRUE (loadFactoryInit());
    EXPECT_EQ (toText (*consoleRoot->config->routing->find ("IN"), 0), "/config/routing/IN A1-8 A9-16 A17-24 A25-32 AUX1-4\n");
    consoleModelIndex = 9;
    EXPECT_FALSE (loadFactoryInit());
}

TEST_F (StartupTest, RestoreFactoryLibrariesWritesTheListedFilesOnly)
{
    data.write ("Z74-Edit/Qlib/libchan.001", "old\n");
    data.write ("Z74-Edit/Qlib/libchan.077", "mine\n");
    data.write ("Z74-Edit/Qlib/libfx.100", "mine too\n");
    ASSERT_TRUE (restoreFactoryLibraries());

    const struct
    {
        int kind, base, count;
    } kinds[] = { { 0, 101, 76 }, { 1, 201, 54 }, { 2, 301, 4 } };
    for (const auto& kind : kinds)
        for (int i = 0; i < kind.count; ++i)
        {
            const ResourceData preset = resourceById (kind.base + i);
            ASSERT_EQ (data.read (CfileStore::libraryFileName (kind.kind, i)), std::string (preset.data, static_cast<size_t> (preset.size)));
        }
    EXPECT_EQ (data.read ("Z74-Edit/Qlib/libchan.077"), "mine\n");
    EXPECT_EQ (data.read ("Z74-Edit/Qlib/libfx.100"), "mine too\n");
    EXPECT_FALSE (data.file ("Z74-Edit/Qlib/libfx.055").exists());
    EXPECT_FALSE (data.file ("Z74-Edit/Qlib/librout.005").exists());
    EXPECT_EQ (data.file ("Z74-Edit/Qlib").getNumberOfChildFiles (juce::File::findFiles), 76 + 54 + 4 + 2);

    // A preset missing from the program ends its kind and is reported.
    data.file ("Z74-Edit/Qlib").deleteRecursively();
    setResourceLookup ([] (int id) { return id == 103 ? ResourceData {} : resourceById (id); });
    EXPECT_FALSE (restoreFactoryLibraries());
    EXPECT_TRUE (data.file ("Z74-Edit/Qlib/libchan.002").existsAsFile());
    EXPECT_FALSE (data.file ("Z74-Edit/Qlib/libchan.003").exists());
    EXPECT_FALSE (data.file ("Z74-Edit/Qlib/libchan.004").exists());
    EXPECT_TRUE (data.file ("Z74-Edit/Qlib/libfx.054").existsAsFile());
    EXPECT_TRUE (data.file ("Z74-Edit/Qlib/librout.004").existsAsFile());
}
} // namespace

namespace
{
// The first count lines of a text, each with its line feed.
std::string firstLines (const std::string& text, size_t count)
{
    size_t end = 0;
    for (size_t n = 0; n < count && end < text.size(); ++n)
        end = text.find ('\n', end) + 1;
    return text.substr (0, end);
}

size_t lineCount (const std::string& text) { return static_cast<size_t> (std::count (text.begin(), text.end(), '\n')); }

// The text with line in place of its line that begins with the path.
std::string withLine (const std::string& text, const std::string& path, const std::string& line)
{
    const size_t start = text.find ("\n" + path + " ") + 1;
    EXPECT_NE (start, 0u) << path;
    return text.substr (0, start) + line + text.substr (text.find ('\n', start));
}

// The text up to and with the first value of the line that begins with the path: cut inside its
// value list.
std::string cutAfterFirstValue (const std::string& text, const std::string& path)
{
    const size_t line = text.find ("\n" + path + " ");
    EXPECT_NE (line, std::string::npos) << path;
    const size_t firstValue = line + 1 + path.size() + 1;
    return text.substr (0, text.find (' ', firstValue));
}
} // namespace

// The editor writes every line of the console state, of the preferences and of the show store, in
// the same order, each ending with a line feed. A file cut anywhere is not whole: it is kept aside
// whole and the start goes on as without it, so that no leaf keeps the value the tree is built
// with where the cut file lacked its line (the main bus muted and panned hard left, user banks 5
// and 6 without channels, scenes no longer listed though their files are there). So is a whole
// file with a line that does not apply, or with a line that the text format cannot hold. Without
// the show store, the scenes and snippets are found by their file headers. A whole show store
// that holds as empty a scene and a snippet whose files are there (saved after its last write,
// before a crash) loads, and those entries come from their files' headers; an entry that it holds
// with data keeps the store's values.
TEST_F (StartupTest, ACutStartFileIsKeptAsideAndTheStartGoesOnWithoutIt)
{
    const std::vector<std::string> defaults = defaultConsoleState();
    initialiseEditorData();
    const std::string defaultPrefs = toText (*consoleRoot->guiPrefs, 1);
    leaf ("ch/28/preamp/trim").parseValue ("6.5", 3);
    consoleRoot->guiPrefs->banks[6]->name->setText ("Mine");
    // Scenes 1-3 saved through Show Control, a snippet, and cues that recall them.
    Cshowfile* show = consoleRoot->localShow->showfile;
    const char* const sceneNames[] = { "", "Intro", "Verse", "Finale" };
    for (int i = 1; i <= 3; ++i)
    {
        show->scenes[static_cast<size_t> (i)]->name->setText (sceneNames[i]);
        show->scenes[static_cast<size_t> (i)]->hasdata->setValue (1);
        fileStore().store() = std::string (kFileHeaderSize, ' ') + "/ch/0" + std::to_string (i) + "/mix/fader -10.0\n";
        ASSERT_TRUE (fileStore().saveSceneFile (i));
        Ccueentry& cue = *show->cues[static_cast<size_t> (i - 1)];
        cue.numb->setValue (100 * i);
        cue.name->setText (sceneNames[i]);
        cue.scene->setValue (i);
        cue.bit->setValue (4);
    }
    show->snippets[4]->name->setText ("Drums");
    show->snippets[4]->channels->setValue (0xFF);
    show->snippets[4]->hasdata->setValue (1);
    fileStore().store() = std::string (kFileHeaderSize, ' ') + "/ch/01/mix/on OFF\n";
    ASSERT_TRUE (fileStore().saveSnippetFile (4));
    ASSERT_TRUE (saveInitFile());
    ASSERT_TRUE (savePrefsFile());
    ASSERT_TRUE (saveLocalShowFile());
    const std::string state = data.read ("Z74-Edit/Z74Edit.init");
    const std::string prefs = data.read ("Z74-Edit/Z74Edit.prefs");
    const std::string store = data.read ("Z74-Edit/Qshow/showfile.shw");
    ASSERT_GT (state.size(), 20000u);
    ASSERT_GT (prefs.size(), 1000u);
    ASSERT_EQ (lineCount (store), 701u);

    // The local show of a start without the store: the scenes and the snippet found by their file
    // headers alone.
    ASSERT_TRUE (data.file ("Z74-Edit/Qshow/showfile.shw").deleteFile());
    initialiseEditorData();
    const std::string fromHeaders = showStoreText (*consoleRoot->localShow);
    show = consoleRoot->localShow->showfile;
    for (int i = 1; i <= 3; ++i)
    {
        EXPECT_EQ (show->scenes[static_cast<size_t> (i)]->name->getString(), sceneNames[i]);
        EXPECT_EQ (show->scenes[static_cast<size_t> (i)]->hasdata->getValue(), 1);
    }
    EXPECT_EQ (show->snippets[4]->name->getString(), "Drums");
    EXPECT_EQ (show->snippets[4]->channels->getValue(), 0xFF);
    EXPECT_EQ (show->snippets[4]->hasdata->getValue(), 1);
    EXPECT_EQ (show->cues[0]->numb->getValue(), 0);

    std::string nulInLine = store;
    nulInLine.insert (nulInLine.find ("\nshowfile/scene/002 ") + 1, 1, '\0');
    const std::string heldEmpty = withLine (withLine (store, "showfile/scene/002", "showfile/scene/002 \"\" \"\" %000000000 0"),
                                            "showfile/snippet/004", "showfile/snippet/004 \"\" 0 0 0 0 0");
    // The values scene 2 and snippet 4 had before their files were saved again.
    const std::string heldOtherwise = withLine (withLine (store, "showfile/scene/002", "showfile/scene/002 \"Kept\" \"mine\" %000000011 1"),
                                                "showfile/snippet/004", "showfile/snippet/004 \"Mine\" 3 1 0 0 1");
    const std::string sceneFile = CfileStore::sceneFileName (2);
    const std::string snippetFile = CfileStore::snippetFileName (4);
    const std::string sceneText = data.read (sceneFile);
    const std::string snippetText = data.read (snippetFile);
    const struct
    {
        const char* what;
        const char* file;
        std::string text;
        // Set for a file that loads (it stays where it is): the local show it gives.
        std::optional<std::string> showLoaded = std::nullopt;
        // The texts of scene 2's and snippet 4's files, where they are not those saved above
        // (empty: no file).
        std::optional<std::pair<std::string, std::string>> entryFiles = std::nullopt;
    } cases[] = {
        { "state: half the lines", "Z74-Edit/Z74Edit.init", firstLines (state, lineCount (state) / 2) },
        { "state: 20,000 bytes, inside a line", "Z74-Edit/Z74Edit.init", state.substr (0, 20000) },
        { "state: inside a value list", "Z74-Edit/Z74Edit.init", cutAfterFirstValue (state, "main/st/mix") },
        { "state: 9 lines", "Z74-Edit/Z74Edit.init", firstLines (state, 9) },
        { "state: all but the last line", "Z74-Edit/Z74Edit.init", firstLines (state, lineCount (state) - 1) },
        { "state: the last line end", "Z74-Edit/Z74Edit.init", state.substr (0, state.size() - 1) },
        { "preferences: half the lines", "Z74-Edit/Z74Edit.prefs", firstLines (prefs, lineCount (prefs) / 2) },
        { "preferences: 1,000 bytes, inside a line", "Z74-Edit/Z74Edit.prefs", prefs.substr (0, 1000) },
        { "preferences: inside a value list", "Z74-Edit/Z74Edit.prefs", cutAfterFirstValue (prefs, "-guiprefs/bank6/channels") },
        { "preferences: 9 lines", "Z74-Edit/Z74Edit.prefs", firstLines (prefs, 9) },
        { "state: a value that does not parse", "Z74-Edit/Z74Edit.init", withLine (state, "ch/05/mix", "ch/05/mix ON banana") },
        { "preferences: a value that does not parse", "Z74-Edit/Z74Edit.prefs", withLine (prefs, "-guiprefs/bank6", "-guiprefs/bank6 banana") },
        { "show store: 300 lines", "Z74-Edit/Qshow/showfile.shw", firstLines (store, 300) },
        { "show store: the last line end", "Z74-Edit/Qshow/showfile.shw", store.substr (0, store.size() - 1) },
        { "show store: empty", "Z74-Edit/Qshow/showfile.shw", "" },
        { "show store: a NUL at the start of a line", "Z74-Edit/Qshow/showfile.shw", nulInLine },
        { "show store: a value that does not parse", "Z74-Edit/Qshow/showfile.shw", withLine (store, "showfile/cue/001", "showfile/cue/001 banana") },
        { "show store: a scene and a snippet held as empty, their files there", "Z74-Edit/Qshow/showfile.shw", heldEmpty, store },
        { "show store: a scene and a snippet saved again since, held with their old values", "Z74-Edit/Qshow/showfile.shw", heldOtherwise,
          store },
        { "show store: a scene and a snippet deleted since, held with data", "Z74-Edit/Qshow/showfile.shw", store, heldEmpty,
          std::pair { std::string(), std::string() } },
        { "show store: a scene and a snippet whose headers do not read", "Z74-Edit/Qshow/showfile.shw", heldOtherwise, heldOtherwise,
          std::pair { std::string ("no header\n") + sceneText, std::string ("# \"Mine\" 3 1 0 0 1\n") } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        data.write ("Z74-Edit/Z74Edit.init", state);
        data.write ("Z74-Edit/Z74Edit.prefs", prefs);
        data.write ("Z74-Edit/Qshow/showfile.shw", store);
        data.write (sceneFile, c.entryFiles ? c.entryFiles->first : sceneText);
        data.write (snippetFile, c.entryFiles ? c.entryFiles->second : snippetText);
        data.write (c.file, c.text);
        if (c.text.empty())
            ASSERT_TRUE (data.file (c.file).create()); // writing nothing deletes
        for (const char* name : { "Z74-Edit/Z74Edit.init.bad", "Z74-Edit/Z74Edit.prefs.bad", "Z74-Edit/Qshow/showfile.shw.bad" })
            data.file (name).deleteFile();
        initialiseEditorData();

        const std::string_view file = c.file;
        if (c.showLoaded)
        {
            EXPECT_TRUE (data.read (c.file) == c.text);
            EXPECT_FALSE (data.file (std::string (file) + ".bad").exists());
        }
        else
        {
            EXPECT_TRUE (data.read (std::string (file) + ".bad") == c.text);
            EXPECT_FALSE (data.file (c.file).exists());
        }
        // The file that was cut starts as without it, the others whole.
        if (file.ends_with (".init"))
        {
            expectConsoleState (defaults, c.what);
            EXPECT_EQ (leaf ("main/st/mix/on").valueText(), "ON");
            EXPECT_EQ (leaf ("main/st/mix/pan").valueText(), "+0");
        }
        else
        {
            EXPECT_EQ (leaf ("ch/28/preamp/trim").valueText(), "+6.5");
        }
        if (file.ends_with (".prefs"))
        {
            EXPECT_TRUE (toText (*consoleRoot->guiPrefs, 1) == defaultPrefs);
            EXPECT_EQ (consoleRoot->guiPrefs->banks[4]->count->getValue(), 22);
            EXPECT_EQ (consoleRoot->guiPrefs->banks[5]->count->getValue(), 80);
        }
        else
        {
            EXPECT_EQ (consoleRoot->guiPrefs->banks[6]->name->getString(), "Mine");
        }
        EXPECT_TRUE (showStoreText (*consoleRoot->localShow) == c.showLoaded.value_or (file.ends_with (".shw") ? fromHeaders : store));
    }

    // Whole files still load, with a comment and a blank line added by hand.
    data.write (sceneFile, sceneText);
    data.write (snippetFile, snippetText);
    data.write ("Z74-Edit/Z74Edit.init", "# kept by hand\n\n" + state);
    data.write ("Z74-Edit/Z74Edit.prefs", prefs);
    data.write ("Z74-Edit/Qshow/showfile.shw", "# kept by hand\n\n" + store);
    ASSERT_TRUE (data.file ("Z74-Edit/Qshow/showfile.shw.bad").deleteFile());
    initialiseEditorData();
    EXPECT_EQ (leaf ("ch/28/preamp/trim").valueText(), "+6.5");
    EXPECT_EQ (consoleRoot->guiPrefs->banks[6]->name->getString(), "Mine");
    EXPECT_TRUE (showStoreText (*consoleRoot->localShow) == store);
    for (const char* name : { "Z74-Edit/Z74Edit.init", "Z74-Edit/Z74Edit.prefs", "Z74-Edit/Qshow/showfile.shw" })
    {
        EXPECT_TRUE (data.file (name).existsAsFile()) << name;
        EXPECT_FALSE (data.file (std::string (name) + ".bad").exists()) << name;
    }
}

// A start file that is a pipe nobody writes, a link to an endless device, far too large or a
// socket is refused unread and kept aside (the link itself, not what it names), the editor starts
// as without it, and the exit saves write sound files in its place; library, scene and snippet
// files of the kind are passed over.
TEST_F (StartupTest, OddStartFilesAreKeptAsideUnreadAndNothingWaits)
{
    const std::vector<std::string> defaults = defaultConsoleState();
    initialiseEditorData();
    const std::string defaultPrefs = toText (*consoleRoot->guiPrefs, 1);
    for (oddfiles::Kind kind : oddfiles::kAll)
    {
        SCOPED_TRACE (oddfiles::name (kind));
        for (const char* name : { "Z74-Edit/Z74Edit.init", "Z74-Edit/Z74Edit.prefs", "Z74-Edit/Qshow/showfile.shw" })
        {
            data.file (std::string (name) + ".bad").deleteFile();
            ASSERT_TRUE (oddfiles::make (data.file (name), kind)) << name;
        }
        for (const std::string& name : { CfileStore::sceneFileName (2), CfileStore::snippetFileName (2), CfileStore::libraryFileName (1, 2) })
            ASSERT_TRUE (oddfiles::make (data.file (name), kind)) << name;

        initialiseEditorData();
        expectConsoleState (defaults, oddfiles::name (kind));
        EXPECT_TRUE (toText (*consoleRoot->guiPrefs, 1) == defaultPrefs);
        EXPECT_EQ (consoleRoot->localShow->showfile->scenes[2]->hasdata->getValue(), 0);
        EXPECT_EQ (consoleRoot->libs->entry (1, 2)->hasdata->getValue(), 0);
        for (const char* name : { "Z74-Edit/Z74Edit.init", "Z74-Edit/Z74Edit.prefs", "Z74-Edit/Qshow/showfile.shw" })
        {
            EXPECT_FALSE (data.file (name).exists() || oddfiles::is (data.file (name), kind)) << name;
            EXPECT_TRUE (oddfiles::is (data.file (std::string (name) + ".bad"), kind)) << name;
        }

        // The exit saves write sound files in their place.
        ASSERT_TRUE (saveInitFile());
        ASSERT_TRUE (savePrefsFile());
        ASSERT_TRUE (saveLocalShowFile());
        EXPECT_GT (data.file ("Z74-Edit/Z74Edit.init").getSize(), 20000);
        for (const char* name : { "Z74-Edit/Z74Edit.init", "Z74-Edit/Z74Edit.prefs", "Z74-Edit/Qshow/showfile.shw" })
            data.file (name).deleteFile();
    }
}

namespace
{
// The start files that the exit saves write (runExitSaves).
const char* const kSavedStartFiles[] = { "Z74-Edit/Z74Edit.init", "Z74-Edit/Z74Edit.prefs", "Z74-Edit/Qshow/showfile.shw" };

std::string fileName (const std::string& path) { return path.substr (path.rfind ('/') + 1); }

bool makeLink (const juce::String& to, const juce::File& at)
{
    at.getParentDirectory().createDirectory();
    return ::symlink (to.toRawUTF8(), at.getFullPathName().toRawUTF8()) == 0;
}

// What the link at the path names; empty when no link is there.
std::string linkTarget (const juce::File& link)
{
    char to[4096];
    const ssize_t length = ::readlink (link.getFullPathName().toRawUTF8(), to, sizeof (to));
    return length > 0 ? std::string (to, static_cast<size_t> (length)) : std::string();
}

// The permission bits of a regular file (through links); -1 for anything else.
int modeOf (const juce::File& file)
{
    struct stat info {};
    if (::stat (file.getFullPathName().toRawUTF8(), &info) != 0 || ! S_ISREG (info.st_mode))
        return -1;
    return static_cast<int> (info.st_mode & 07777);
}
} // namespace

// A start file refused at start after start: each copy is kept beside those kept before, byte for
// byte, under the first free of "X.bad", "X.bad.2", "X.bad.3"...; a name already taken, even by a
// link that names nothing, is passed over.
TEST_F (StartupTest, EveryRefusedStartFileIsKeptBesideTheOnesBefore)
{
    const std::string refused[] = { std::string ("first refused\0\xff\n", 16), "second refused\n", "third refused\n" };
    for (const char* name : kSavedStartFiles)
        ASSERT_TRUE (makeLink ("/nonexistent", data.file (std::string (name) + ".bad.2")));
    for (const std::string& text : refused)
    {
        for (const char* name : kSavedStartFiles)
            data.write (name, text);
        initialiseEditorData();
    }
    for (const char* name : kSavedStartFiles)
    {
        SCOPED_TRACE (name);
        const std::string bad = std::string (name) + ".bad";
        EXPECT_FALSE (data.file (name).exists());
        EXPECT_EQ (data.read (bad), refused[0]);
        EXPECT_EQ (linkTarget (data.file (bad + ".2")), "/nonexistent");
        EXPECT_EQ (data.read (bad + ".3"), refused[1]);
        EXPECT_EQ (data.read (bad + ".4"), refused[2]);
        EXPECT_FALSE (data.file (bad + ".5").exists());
    }
}

// The exit saves keep the mode of the files they replace: preferences kept private stay private.
TEST_F (StartupTest, TheExitSavesKeepTheModeOfTheFilesTheyReplace)
{
    initialiseEditorData();
    std::ostringstream errors;
    runExitSaves (true, errors);
    for (const int mode : { 0600, 0640, 0604 })
    {
        for (const char* name : kSavedStartFiles)
            ASSERT_EQ (::chmod (data.file (name).getFullPathName().toRawUTF8(), static_cast<mode_t> (mode)), 0);
        runExitSaves (true, errors);
        for (const char* name : kSavedStartFiles)
            EXPECT_EQ (modeOf (data.file (name)), mode) << name;
    }
    EXPECT_EQ (errors.str(), "");
}

// A start file that is a symbolic link is read through it, and the exit save writes the file it
// names (which keeps its mode) while the link stays: a link to a file elsewhere, a relative one, a
// chain of two, and one that names no file yet (the save makes the file). A chain that loops
// fails the save, which says so, and nothing is written.
TEST_F (StartupTest, AStartFileThatIsALinkIsSavedThroughIt)
{
    initialiseEditorData();
    leaf ("ch/05/mix/fader").parseValue ("-20.0", 5);
    consoleRoot->guiPrefs->banks[6]->name->setText ("Linked");
    consoleRoot->localShow->showfile->cues[2]->numb->setValue (120);
    std::ostringstream errors;
    runExitSaves (true, errors);
    std::map<std::string, std::string> saved;
    for (const char* name : kSavedStartFiles)
        saved[name] = data.read (name);

    enum class Way
    {
        Absolute,
        Relative,
        Chain,
        NoFileYet
    };
    const juce::File elsewhere = data.file ("elsewhere");
    for (const Way way : { Way::Absolute, Way::Relative, Way::Chain, Way::NoFileYet })
    {
        SCOPED_TRACE (static_cast<int> (way));
        data.file ("Z74-Edit").deleteRecursively();
        elsewhere.deleteRecursively();
        ASSERT_TRUE (elsewhere.createDirectory());
        std::map<std::string, std::string> targets;
        for (const char* name : kSavedStartFiles)
        {
            const juce::File link = data.file (name);
            const juce::File named = elsewhere.getChildFile (fileName (name));
            if (way != Way::NoFileYet)
            {
                ASSERT_TRUE (named.replaceWithData (saved[name].data(), saved[name].size()));
                ASSERT_EQ (::chmod (named.getFullPathName().toRawUTF8(), 0640), 0);
            }
            juce::String to = named.getFullPathName();
            if (way == Way::Relative)
                to = named.getRelativePathFrom (link.getParentDirectory());
            if (way == Way::Chain)
            {
                to = elsewhere.getChildFile ("hop-" + fileName (name)).getFullPathName();
                ASSERT_TRUE (makeLink (fileName (name), juce::File (to)));
            }
            ASSERT_TRUE (makeLink (to, link));
            targets[name] = to.toStdString();
        }

        initialiseEditorData();
        if (way != Way::NoFileYet)
        {
            EXPECT_EQ (leaf ("ch/05/mix/fader").valueText(), "-20.0");
            EXPECT_EQ (consoleRoot->guiPrefs->banks[6]->name->getString(), "Linked");
            EXPECT_EQ (consoleRoot->localShow->showfile->cues[2]->numb->getValue(), 120);
        }
        leaf ("ch/05/mix/fader").parseValue ("-30.0", 5);
        consoleRoot->guiPrefs->banks[7]->name->setText ("Saved");
        consoleRoot->localShow->showfile->cues[3]->numb->setValue (130);
        runExitSaves (true, errors);
        EXPECT_EQ (errors.str(), "");
        for (const char* name : kSavedStartFiles)
        {
            EXPECT_EQ (linkTarget (data.file (name)), targets[name]) << name;
            const juce::File named = elsewhere.getChildFile (fileName (name));
            EXPECT_TRUE (named.existsAsFile() && data.read (name) == data.read ("elsewhere/" + fileName (name))) << name;
            if (way != Way::NoFileYet)
                EXPECT_EQ (modeOf (named), 0640) << name;
        }
        // The next start reads what was saved, through the links.
        initialiseEditorData();
        EXPECT_EQ (leaf ("ch/05/mix/fader").valueText(), "-30.0");
        EXPECT_EQ (consoleRoot->guiPrefs->banks[7]->name->getString(), "Saved");
        EXPECT_EQ (consoleRoot->localShow->showfile->cues[3]->numb->getValue(), 130);
    }

    // Links that go round in a loop.
    for (const char* name : kSavedStartFiles)
    {
        ::unlink (data.file (name).getFullPathName().toRawUTF8());
        ASSERT_TRUE (makeLink (elsewhere.getChildFile ("loop-a").getFullPathName(), data.file (name)));
    }
    elsewhere.deleteRecursively();
    ASSERT_TRUE (makeLink ("loop-b", elsewhere.getChildFile ("loop-a")));
    ASSERT_TRUE (makeLink ("loop-a", elsewhere.getChildFile ("loop-b")));
    runExitSaves (true, errors);
    EXPECT_EQ (juce::StringArray::fromLines (juce::String (errors.str()).trimEnd()).size(), 3) << errors.str();
    for (const char* name : kSavedStartFiles)
        EXPECT_EQ (linkTarget (data.file (name)), elsewhere.getChildFile ("loop-a").getFullPathName().toStdString()) << name;
    const auto left = std::filesystem::directory_iterator (elsewhere.getFullPathName().toStdString());
    EXPECT_EQ (std::distance (std::filesystem::begin (left), std::filesystem::end (left)), 2); // the two links alone
}

namespace
{
// The temporary files of the whole-file writes made while it is the flush observer, each kept under
// a second name (".kept" appended) while it exists, so that it can be put back as a save that was
// cut short leaves it.
std::vector<std::string>& keptTemporaryFiles()
{
    static std::vector<std::string> files;
    return files;
}

void keepTemporaryFile (const juce::File& flushed)
{
    const std::string path = flushed.getFullPathName().toStdString();
    if (flushed.getFileName().startsWith (".") && ::link (path.c_str(), (path + ".kept").c_str()) == 0)
        keptTemporaryFiles().push_back (path);
}
} // namespace

// Saves through symbolic links that were cut short leave their temporary files beside the files
// the links name, wherever they are; the next start removes them there (of the start files, a scene
// file and a preset, named otherwise than the links, one through a chain of two links), and
// nothing else: not the files themselves, nor files that only look alike, nor the temporary files
// of a file that a link of another name than the editor's names.
TEST_F (StartupTest, StaleTemporaryFilesBesideTheFilesThatLinksNameAreRemovedAtStart)
{
    const juce::File elsewhere = data.file ("elsewhere");
    const std::pair<std::string, const char*> links[] = {
        { "Z74-Edit/Z74Edit.init", "state.txt" },         { "Z74-Edit/Z74Edit.prefs", "my prefs" },
        { "Z74-Edit/Z74Edit.keys", "keys.xml" },          { "Z74-Edit/Qshow/showfile.shw", "show.v2.shw" },
        { CfileStore::sceneFileName (5), "scene.005" },   { CfileStore::libraryFileName (0, 1), "kick.chn" },
        { "Z74-Edit/notes.txt", "notes.txt" },
    };
    for (const auto& [link, name] : links)
        ASSERT_TRUE (makeLink (elsewhere.getChildFile (name).getFullPathName(), data.file (link)));
    // The state through a chain: its link names another link, beside it.
    ::unlink (data.file ("Z74-Edit/Z74Edit.init").getFullPathName().toRawUTF8());
    ASSERT_TRUE (makeLink ("hop.txt", data.file ("Z74-Edit/Z74Edit.init")));
    ASSERT_TRUE (makeLink (elsewhere.getChildFile ("state.txt").getFullPathName(), data.file ("Z74-Edit/hop.txt")));
    ASSERT_TRUE (elsewhere.createDirectory());

    initialiseEditorData();
    keptTemporaryFiles().clear();
    setFlushObserver (&keepTemporaryFile);
    std::ostringstream errors;
    runExitSaves (true, errors);
    EXPECT_TRUE (replaceFileWith (data.file ("Z74-Edit/Z74Edit.keys"), "<KEYMAPPINGS/>\n", 15));
    fileStore().store() = std::string (kFileHeaderSize, ' ') + "/ch/01/mix/fader -10.0\n";
    EXPECT_TRUE (fileStore().saveSceneFile (5));
    const std::string preset = "#2.7# 2 \"Kick\" 0 %0000000000000000 1\n";
    EXPECT_TRUE (fileStore().writeFile (CfileStore::libraryFileName (0, 1), preset.data(), preset.size(), false));
    EXPECT_TRUE (replaceFileWith (data.file ("Z74-Edit/notes.txt"), "mine\n", 5));
    setFlushObserver (nullptr);
    EXPECT_EQ (errors.str(), "");
    ASSERT_EQ (keptTemporaryFiles().size(), std::size (links));
    for (const std::string& path : keptTemporaryFiles())
    {
        EXPECT_EQ (juce::File (path).getParentDirectory(), elsewhere) << path;
        ASSERT_EQ (::rename ((path + ".kept").c_str(), path.c_str()), 0) << path;
    }
    const char* const lookAlikes[] = { ".state_template.txt", ".state_temp1a2b.txt.old", "state_temp1a2b.txt", ".other_temp1a2b.txt",
                                       ".Z74Edit_temp1a2b.init", ".kick_temp1a2b.chn.1", ".my prefs_temp.x" };
    for (const char* name : lookAlikes)
        ASSERT_TRUE (elsewhere.getChildFile (name).replaceWithText ("mine"));
    std::map<std::string, std::string> saved;
    for (const auto& [link, name] : links)
        saved[name] = data.read ("elsewhere/" + std::string (name));

    initialiseEditorData();
    for (const std::string& path : keptTemporaryFiles())
        EXPECT_EQ (juce::File (path).exists(), juce::File (path).getFileName().startsWith (".notes_temp")) << path;
    for (const char* name : lookAlikes)
        EXPECT_EQ (data.read ("elsewhere/" + std::string (name)), "mine") << name;
    for (const auto& [link, name] : links)
    {
        EXPECT_EQ (data.read ("elsewhere/" + std::string (name)), saved[name]) << name;
        EXPECT_FALSE (linkTarget (data.file (link)).empty()) << link;
    }
}

// A folder of the data folder that fails part way through its listing (a file system error) keeps
// its own stale temporary files: the start goes on, and removes those beside the files that the
// links of the other folders name.
TEST_F (StartupTest, AFolderWhoseListingFailsOnlyKeepsItsOwnStaleTemporaryFiles)
{
    const juce::File elsewhere = data.file ("elsewhere");
    const struct
    {
        std::string link;
        const char* folder;
        const char* named;
        const char* stale;
    } links[] = {
        { "Z74-Edit/Z74Edit.init", "Z74-Edit", "state.txt", ".state_temp1a2b3c4d.txt" },
        { CfileStore::sceneFileName (5), "Z74-Edit/Qshow", "scene.005", ".scene_temp1a2b3c4d.005" },
        { CfileStore::libraryFileName (0, 1), "Z74-Edit/Qlib", "kick.chn", ".kick_temp1a2b3c4d.chn" },
    };
    for (const char* failing : { "Z74-Edit", "Z74-Edit/Qshow", "Z74-Edit/Qlib" })
    {
        SCOPED_TRACE (failing);
        data.file ("Z74-Edit").deleteRecursively();
        elsewhere.deleteRecursively();
        ASSERT_TRUE (elsewhere.createDirectory());
        for (const auto& l : links)
        {
            ASSERT_TRUE (makeLink (elsewhere.getChildFile (l.named).getFullPathName(), data.file (l.link)));
            ASSERT_TRUE (elsewhere.getChildFile (l.stale).replaceWithText ("partial"));
        }
        ASSERT_TRUE (elsewhere.getChildFile ("scene.005").replaceWithText ("#2.7# \"Found\" \"\" %000000000 1\n/ch/01/mix ON\n"));

        const FailingFolderReads reads (data.file (failing));
        initialiseEditorData();
        EXPECT_GT (reads.failures(), 0);
        for (const auto& l : links)
            if (std::string_view (l.folder) != failing)
                EXPECT_FALSE (elsewhere.getChildFile (l.stale).exists()) << l.stale;
        EXPECT_EQ (consoleRoot->localShow->showfile->scenes[5]->name->getString(), "Found");
        EXPECT_EQ (consoleRoot->localShow->showfile->scenes[5]->hasdata->getValue(), 1);
    }
}
