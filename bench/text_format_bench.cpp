// Writing the whole console state as text and loading it back, as the console-state file and the
// undo snapshot do.

#include "model/console/croot.h"
#include "model/files/textformat.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace
{
// A console state with every leaf away from its start value.
std::unique_ptr<Croot> busyConsole()
{
    auto root = buildConsoleTree();
    std::mt19937 rng (7);
    std::vector<Cnode*> stack { root.get() };
    while (! stack.empty())
    {
        Cnode* node = stack.back();
        stack.pop_back();
        for (Cnode* c = node->firstChildOrNull(); c != nullptr; c = c->nextSiblingOrNull())
        {
            if (! c->isLeaf())
            {
                if (c->getName()[0] != '-')
                    stack.push_back (c);
                continue;
            }
            auto* p = static_cast<Cparam*> (c);
            if (p->getType() == NodeType::Text)
                p->setText ("Vocal 1");
            else
                p->setValue (std::uniform_int_distribution<int> (p->getMinStep(), p->getMaxStep()) (rng));
        }
    }
    return root;
}

void BM_ConsoleStateToText (benchmark::State& state)
{
    auto root = busyConsole();
    std::vector<char> buffer (200000);
    int length = 0;
    for (auto _ : state)
    {
        bool complete = false;
        length = toText (*root, buffer.data(), 0, 0, static_cast<int> (buffer.size()), complete);
        benchmark::DoNotOptimize (buffer.data());
    }
    state.counters["bytes"] = length;
}
BENCHMARK (BM_ConsoleStateToText)->Unit (benchmark::kMillisecond);

void BM_ConsoleStateLoadText (benchmark::State& state)
{
    auto source = busyConsole();
    const std::string text = toText (*source, 0);
    auto root = buildConsoleTree();
    // Each timed load changes nearly every leaf: an untimed load of the start state comes between.
    const std::string start = toText (*root, 0);
    for (auto _ : state)
    {
        loadText (*root, text.data(), static_cast<int> (text.size()));
        state.PauseTiming();
        loadText (*root, start.data(), static_cast<int> (start.size()));
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double> (text.size());
}
BENCHMARK (BM_ConsoleStateLoadText)->Unit (benchmark::kMillisecond);
} // namespace
