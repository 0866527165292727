// Building the console tree with every path, as start-up does once.

#include "model/console/croot.h"

#include <benchmark/benchmark.h>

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
} // namespace
