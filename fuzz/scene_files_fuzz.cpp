// Feeds arbitrary bytes as scene and snippet files: those of the data folder (their 128-byte
// header lines read into the local show's entries, their texts loaded into the console state
// offline with the undo snapshot, the older format's repair and the scene-safe filter, run line
// by line as the queue thread runs a background load), the show store file, and files that the
// user opens or imports through the file choosers. With the link connected, what would go to the
// console is kept to its lines. Built as a libFuzzer target with clang, or as a corpus replayer
// elsewhere.
//
// Byte 0 chooses: bits 0-2 what is read (below), bits 3-4 the entry (0, 1, 50 or 99), bit 5 the
// link connected. Bytes 1 and 2 are the scene-safe masks of the console's show (every mask, and
// the safes of its scene 000, take them). The rest is the file; where two or more files are read
// a form feed separates them.

#include "fuzz/fuzz_support.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/console/cshow.h"
#include "model/files/filedialogs.h"
#include "model/files/filestore.h"
#include "model/files/importexport.h"
#include "model/files/showfile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{
using namespace fuzzsupport;

enum Action
{
    SceneFile = 0,       // scene file of the data folder: header, then the scene load
    SnippetFile,         // snippet file: header, then the snippet load
    SceneAndSnippet,     // a scene file and a snippet file loaded together (a cue)
    OpenedScene,         // a scene file the user opens anywhere
    ImportedScenes,      // scene files the user imports (up to four), then the first one loaded
    ImportedSnippets,    // snippet files the user imports (up to four), then the first one loaded
    ShowStore,           // the show store file, then its scenes and snippets matched to their files
                         // (there are none: those it holds with data are emptied)
    SceneScan            // scene and snippet files 0-3 of the data folder (the same texts) looked at
                         // by the start, over a store that holds entries 0-7 with data
};

// Entries that the scan finds held with data: those whose files it wrote (an empty one is none),
// and the others without a file.
constexpr int kHeldEntries = 8;

constexpr int kEntries[] = { 0, 1, 50, 99 };

struct Fixture
{
    DataFolder data;
    AnsweringDialogs dialogs;
    std::string sent;

    Fixture() { installShowFileStore(); }
};

void setSafes (int masks)
{
    Cshowfile& show = *consoleRoot->consoleShow->showfile;
    for (Cparam* mask : show.header->masks)
        mask->setValue (masks);
    show.scenes[0]->safes->setValue (masks);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static Fixture fixture;
    if (size < 3)
        return 0;
    const uint8_t mode = data[0];
    const std::string_view body (reinterpret_cast<const char*> (data) + 3, size - 3);
    const int entry = kEntries[(mode >> 3) & 3];
    const bool connected = (mode & 0x20) != 0;

    fixture.data.clear();
    freshTrees();
    setSafes (data[1] | data[2] << 8);
    fixture.sent.clear();
    ConsoleLinkSeam link;
    if (connected)
    {
        link.isConnected = [] { return true; };
        link.transferText = [] (std::string text) { fixture.sent += text; };
    }
    setConsoleLinkSeam (link);

    {
        LoadSteps loads;
        CfileStore& store = fileStore();
        const std::vector<std::string_view> files = splitInput (body, '\f', 4);
        // The files as the user chose them, anywhere on the disk.
        auto chosen = [&files] {
            std::vector<std::string> paths;
            for (size_t f = 0; f < files.size(); ++f)
                paths.push_back (fixture.data.write ("chosen/" + std::to_string (f) + ".scn", files[f]).getFullPathName().toStdString());
            return paths;
        };

        switch (mode & 7)
        {
            case SceneFile:
                fixture.data.write (CfileStore::sceneFileName (entry), body);
                store.readSceneHeader (entry);
                store.loadSceneFile (entry);
                break;
            case SnippetFile:
                fixture.data.write (CfileStore::snippetFileName (entry), body);
                store.readSnippetHeader (entry);
                store.loadSnippetFile (entry);
                break;
            case SceneAndSnippet:
            {
                const std::vector<std::string_view> two = splitInput (body, '\f', 2);
                fixture.data.write (CfileStore::sceneFileName (entry), two[0]);
                fixture.data.write (CfileStore::snippetFileName (entry), two.size() > 1 ? two[1] : std::string_view());
                store.readSceneHeader (entry);
                store.readSnippetHeader (entry);
                store.loadSceneAndSnippetFiles (entry, entry);
                break;
            }
            case OpenedScene:
                fixture.dialogs.answer (0, { chosen()[0] });
                openSceneFile();
                break;
            case ImportedScenes:
                fixture.dialogs.answer (0, chosen());
                importSceneFiles (entry);
                store.loadSceneFile (entry);
                break;
            case ImportedSnippets:
                fixture.dialogs.answer (0, chosen());
                importSnippetFiles (entry);
                store.loadSnippetFile (entry);
                break;
            case ShowStore:
                fixture.data.write ("Z74-Edit/Qshow/showfile.shw", body);
                loadLocalShowFile();
                restoreSceneEntriesFromFiles();
                restoreSnippetEntriesFromFiles();
                for (const Csceneentry* scene : consoleRoot->localShow->showfile->scenes)
                    if (scene->hasdata->getValue() != 0)
                        std::abort();
                for (const Cbitentry* snippet : consoleRoot->localShow->showfile->snippets)
                    if (snippet->hasdata->getValue() != 0)
                        std::abort();
                break;
            default:
            {
                Cshowfile& show = *consoleRoot->localShow->showfile;
                for (size_t f = 0; f < kHeldEntries; ++f)
                {
                    show.scenes[f]->name->setText ("Held");
                    show.scenes[f]->hasdata->setValue (1);
                    show.snippets[f]->name->setText ("Held");
                    show.snippets[f]->hasdata->setValue (1);
                }
                for (size_t f = 0; f < files.size(); ++f)
                {
                    fixture.data.write (CfileStore::sceneFileName (static_cast<int> (f)), files[f]);
                    fixture.data.write (CfileStore::snippetFileName (static_cast<int> (f)), files[f]);
                }
                restoreSceneEntriesFromFiles();
                restoreSnippetEntriesFromFiles();
                // Whatever the files hold, an entry with a file still holds data; one without is empty.
                for (size_t f = 0; f < kHeldEntries; ++f)
                {
                    const int holds = fixture.data.folder.getChildFile (CfileStore::sceneFileName (static_cast<int> (f))).existsAsFile() ? 1 : 0;
                    if (show.scenes[f]->hasdata->getValue() != holds || show.snippets[f]->hasdata->getValue() != holds
                        || (holds == 0 && (! show.scenes[f]->name->getString().empty() || ! show.snippets[f]->name->getString().empty())))
                        std::abort();
                }
                break;
            }
        }
        loads.runAll();
    }
    setConsoleLinkSeam ({});
    // What goes to the console is the console's own lines: none under "/-".
    for (const std::string_view line : splitInput (fixture.sent, '\n', fixture.sent.size() + 1))
        if (! line.empty() && (line[0] != '/' || line.substr (0, 2) == "/-"))
            std::abort();
    return 0;
}
