// Building the console tree with every path, as start-up does once, and resolving the
// addresses of values that come from the console.

#include "model/console/croot.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
void BM_BuildConsoleTree (benchmark::State& state)
{
    for (auto _ : state)
    {
        auto root = buildConsoleTree();
        benchmark::DoNotOptimize (root.get());
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
}
BENCHMARK (BM_BuildConsoleTree)->Unit (benchmark::kMillisecond);

void collectLeafPaths (Cnode& node, std::vector<std::string>& paths)
{
    for (Cnode* child = node.firstChildOrNull(); child != nullptr; child = child->nextSiblingOrNull())
    {
        if (child->isLeaf())
            paths.emplace_back (child->getPath());
        else
            collectLeafPaths (*child, paths);
    }
}

// Every leaf of the tree looked up by its network address, as each value from the console is.
void BM_FindEveryLeafAddress (benchmark::State& state)
{
    auto root = buildConsoleTree();
    std::vector<std::string> paths;
    collectLeafPaths (*root, paths);
    for (auto _ : state)
        for (const std::string& p : paths)
            benchmark::DoNotOptimize (root->findAddress (p.data(), static_cast<int> (p.size())));
    state.SetItemsProcessed (state.iterations() * static_cast<int64_t> (paths.size()));
}
BENCHMARK (BM_FindEveryLeafAddress)->Unit (benchmark::kMicrosecond);
} // namespace
