// Feeds arbitrary bytes as preset files: library files of the data folder (their 128-byte header
// lines read into the library entries, their texts loaded as the library pages load them: a
// channel preset onto a strip within the recall scope, its EQ bands renumbered between 4- and
// 6-band strips; an effects preset's "type" and "par" lines onto a slot; the routing groups in the
// recall scope), and preset files that the user opens or imports through the file choosers (a
// channel preset to paste, an effects preset, a user bank). Background loads run line by line as
// the queue thread runs them. Built as a libFuzzer target with clang, or as a corpus replayer
// elsewhere.
//
// Byte 0 chooses: bits 0-2 what is read (below), bits 3-4 the library row (0, 1, 50 or 99) or
// the first row of an import, bits 5-7 the user bank (1-8) of a bank file. Byte 1 is the recall
// scope (the seven channel or routing scope toggles). Byte 2 chooses the target strip (0-71) of a
// channel preset or the slot (0-7) of an effects preset. The rest is the file; where several
// files are read a form feed separates them.

#include "fuzz/fuzz_support.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/channelpreset.h"
#include "model/files/filedialogs.h"
#include "model/files/filestore.h"
#include "model/files/importexport.h"
#include "model/files/libraryentries.h"
#include "show/library/librarytexts.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace
{
using namespace fuzzsupport;

enum Action
{
    ChannelLibrary = 0, // library file of a channel preset, loaded onto a strip
    EffectsLibrary,     // library file of an effects preset, loaded into a slot
    RoutingLibrary,     // library file of a routing preset, loaded within the scope
    PastedChannel,      // a ".chn" file opened to paste, then pasted onto a strip
    OpenedEffects,      // a ".efx" file opened into a slot
    OpenedBank,         // a ".bnk" file opened into a user bank
    ImportedPresets,    // preset files imported (up to four) of the kind byte 2 chooses, the first one then loaded
    LibraryScan         // library files 0-3 of the kind byte 2 chooses, their entries rebuilt
};

constexpr int kRows[] = { 0, 1, 50, 99 };

struct Fixture
{
    DataFolder data;
    AnsweringDialogs dialogs;
};

void setScope (int scope)
{
    Clibnode& lib = *localTree()->lib;
    for (int i = 0; i < ChannelScope::kParts; ++i)
    {
        lib.bchnscope[static_cast<size_t> (i)]->setValue ((scope >> i) & 1);
        lib.broutscope[static_cast<size_t> (i)]->setValue ((scope >> i) & 1);
    }
}

// What a library page does to load row of kind onto the strip or slot.
void loadLibraryPreset (int kind, int row, int target)
{
    switch (kind)
    {
        case CfileStore::ChannelLibrary:
            channelPresetLength = readPresetHead (CfileStore::libraryFileName (kind, row), channelPresetBuffer, false);
            scanChannelPresetFlags();
            applyChannelPreset (target % Croot::kStripCount);
            break;
        case CfileStore::EffectsLibrary:
        {
            char head[kChannelPresetBufferSize];
            const int count = readPresetHead (CfileStore::libraryFileName (kind, row), head, false);
            const int slot = target % kNumFxSlots;
            effectsSlotOffers (slot, consoleRoot->libs->entry (kind, row)->flags->getValue());
            applyEffectsPreset (slot, std::string_view (head, static_cast<size_t> (count)));
            break;
        }
        default:
        {
            std::string text;
            readLibraryPresetFile (kind, row, text);
            applyRoutingPreset (text, routingRecallScope());
            break;
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static Fixture fixture;
    if (size < 3)
        return 0;
    const uint8_t mode = data[0];
    const int target = data[2];
    const std::string_view body (reinterpret_cast<const char*> (data) + 3, size - 3);
    const int row = kRows[(mode >> 3) & 3];

    fixture.data.clear();
    freshTrees();
    channelPresetLength = 0;
    setScope (data[1]);

    LoadSteps loads;
    const std::vector<std::string_view> files = splitInput (body, '\f', 4);
    auto chosen = [&] (const char* extension) {
        std::vector<std::string> paths;
        for (size_t f = 0; f < files.size(); ++f)
            paths.push_back (fixture.data.write ("chosen/" + std::to_string (f) + extension, files[f]).getFullPathName().toStdString());
        return paths;
    };

    const int action = mode & 7;
    switch (action)
    {
        case ChannelLibrary:
        case EffectsLibrary:
        case RoutingLibrary:
            fixture.data.write (CfileStore::libraryFileName (action, row), body);
            fileStore().readLibraryHeader (action, row);
            libraryFileHoldsPreset (action, row);
            loadLibraryPreset (action, row, target);
            break;
        case PastedChannel:
            fixture.dialogs.answer (0, chosen (".chn"));
            if (loadChannelPresetFile())
                applyChannelPreset (target % Croot::kStripCount);
            break;
        case OpenedEffects:
            fixture.dialogs.answer (0, chosen (".efx"));
            openEffectsPreset (target % kNumFxSlots);
            break;
        case OpenedBank:
            fixture.dialogs.answer (0, chosen (".bnk"));
            openBankPreset (1 + (mode >> 5));
            break;
        case ImportedPresets:
        {
            const int kind = target % 3;
            fixture.dialogs.answer (0, chosen (kind == 0 ? ".chn" : kind == 1 ? ".efx" : ".rou"));
            importPresetFiles (kind, row);
            loadLibraryPreset (kind, row, target);
            break;
        }
        default:
        {
            const int kind = target % 3;
            for (size_t f = 0; f < files.size(); ++f)
                fixture.data.write (CfileStore::libraryFileName (kind, static_cast<int> (f)), files[f]);
            refreshLibraryEntries();
            reconcileLibraryEntries();
            break;
        }
    }
    loads.runAll();
    return 0;
}
