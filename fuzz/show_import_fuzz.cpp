// Feeds arbitrary bytes as a show file (".shw") with its companion scene and snippet files to the
// show import, which the user starts through the file chooser and confirms in a question box.
// The files are written to a folder of their own and the dialogs answer from the input. After an
// import the local show must survive the show store's save and reload (what the next start
// does), and the first imported scene and snippet are loaded into the console state offline.
// Built as a libFuzzer target with clang, or as a corpus replayer elsewhere.
//
// Byte 0 chooses: bit 0 the question is answered "Cancel" rather than "Ok", bit 1 the chosen file
// is named without the ".shw" extension. The rest is the show file, then any number of companion
// files, each after a form feed: a first line naming it ("005.scn", "012.snp", or "007" for the
// older layout's scene files), then its bytes. A part whose first line names nothing else is
// left out.

#include "fuzz/fuzz_support.h"
#include "model/console/croot.h"
#include "model/console/cshow.h"
#include "model/files/filestore.h"
#include "model/files/importexport.h"
#include "model/files/showexport.h"
#include "model/files/showfile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{
using namespace fuzzsupport;

struct Fixture
{
    DataFolder data;
    AnsweringDialogs dialogs;

    Fixture() { installShowFileStore(); }
};

// Whether a companion's name is three digits, alone or followed by ".scn" or ".snp".
bool companionName (std::string_view name)
{
    if (name.size() != 3 && name.size() != 7)
        return false;
    for (size_t i = 0; i < 3; ++i)
        if (name[i] < '0' || name[i] > '9')
            return false;
    return name.size() == 3 || name.substr (3) == ".scn" || name.substr (3) == ".snp";
}

void loadFirstHeld()
{
    const Cshowfile& show = *consoleRoot->localShow->showfile;
    for (int i = 0; i < Cshowfile::kSceneCount; ++i)
        if (show.scenes[static_cast<size_t> (i)]->hasdata->getValue() != 0)
        {
            fileStore().loadSceneFile (i);
            break;
        }
    for (int j = 0; j < Cshowfile::kSnippetCount; ++j)
        if (show.snippets[static_cast<size_t> (j)]->hasdata->getValue() != 0)
        {
            fileStore().loadSnippetFile (j);
            break;
        }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static Fixture fixture;
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    const std::string_view body (reinterpret_cast<const char*> (data) + 1, size - 1);

    fixture.data.clear();
    freshTrees();
    lastChosenPath = {};

    const std::vector<std::string_view> parts = splitInput (body, '\f', 256);
    const std::string show = (mode & 2) != 0 ? "import/show" : "import/show.shw";
    const std::string path = fixture.data.write (show, parts[0]).getFullPathName().toStdString();
    for (size_t p = 1; p < parts.size(); ++p)
    {
        const size_t end = parts[p].find ('\n');
        const std::string_view name = parts[p].substr (0, end);
        if (end != std::string_view::npos && companionName (name))
            fixture.data.write ("import/show." + std::string (name), parts[p].substr (end + 1));
    }

    LoadSteps loads;
    fixture.dialogs.answer ((mode & 1) != 0 ? 1 : 0, { path });
    if (importShowFile())
    {
        // What the exit save writes, the next start must read back.
        if (! saveLocalShowFile() || ! loadLocalShowFile())
            std::abort();
        loadFirstHeld();
    }
    loads.runAll();
    return 0;
}
