// The start-up load of a full data folder and the exit save of the console state, in a
// temporary folder that stands in for the user's application-data folder.

#include "model/console/croot.h"
#include "model/files/filestore.h"
#include "model/files/showfile.h"
#include "model/files/startup.h"
#include "model/files/textformat.h"

#include <benchmark/benchmark.h>

#include <juce_core/juce_core.h>

#include <random>

namespace
{
// A data folder whose console-state file holds a state with every leaf away from its start
// value, with preferences and a show store beside it.
class BenchDataFolder
{
public:
    BenchDataFolder()
        : folder (juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("z74-bench", "", false))
    {
        folder.createDirectory();
        setApplicationDataFolder (folder);
        initialiseEditorData();
        std::mt19937 rng (11);
        for (const std::string& part : consoleStateParts())
            scramble (*consoleRoot->find (part.c_str()), rng);
        saveInitFile();
        savePrefsFile();
        saveLocalShowFile();
    }
    ~BenchDataFolder()
    {
        destroyTrees();
        setApplicationDataFolder ({});
        folder.deleteRecursively();
    }

private:
    static void scramble (Cnode& node, std::mt19937& rng)
    {
        for (Cnode* c = node.firstChildOrNull(); c != nullptr; c = c->nextSiblingOrNull())
        {
            if (! c->isLeaf())
                scramble (*c, rng);
            else if (c->getType() == NodeType::Text)
                static_cast<Cparam*> (c)->setText ("Vocal 1");
            else
            {
                auto* p = static_cast<Cparam*> (c);
                p->setValue (std::uniform_int_distribution<int> (p->getMinStep(), p->getMaxStep()) (rng));
            }
        }
    }

    const juce::File folder;
};

// The whole start-up sequence: both trees built, preferences, console state and show loaded.
void BM_InitialiseEditorData (benchmark::State& state)
{
    BenchDataFolder data;
    for (auto _ : state)
        initialiseEditorData();
    state.counters["bytes"] = static_cast<double> (initFile().getSize());
}
BENCHMARK (BM_InitialiseEditorData)->Unit (benchmark::kMillisecond);

// The console-state file alone, loaded into the built tree.
void BM_LoadConsoleStateFile (benchmark::State& state)
{
    BenchDataFolder data;
    for (auto _ : state)
        benchmark::DoNotOptimize (loadFile (*consoleRoot, initFile()));
}
BENCHMARK (BM_LoadConsoleStateFile)->Unit (benchmark::kMillisecond);

// The exit save of the console state: 76 subtrees written through a temporary file.
void BM_SaveInitFile (benchmark::State& state)
{
    BenchDataFolder data;
    for (auto _ : state)
        benchmark::DoNotOptimize (saveInitFile());
}
BENCHMARK (BM_SaveInitFile)->Unit (benchmark::kMillisecond);
} // namespace
