// Printing and parsing of leaf values, and lookup of a leaf by its address.

#include "model/tree/cnode.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
// Each benchmark builds its leaf or tree once, outside the timed loop, then varies the input from
// one iteration to the next, except for the enumeration, which parses one fixed word. The print
// loops also time the setter that moves the leaf to its next step. Results go to DoNotOptimize so
// that the calls are not optimised away.
void BM_PrintFader (benchmark::State& state)
{
    Cparam fader ("fader", 0, -90.0f, 10.0f, 1024, "#f");
    char buf[32];
    int step = 0;
    for (auto _ : state)
    {
        // 37 shares no factor with 1024, so the walk (37, 74, ... 999, then 12) meets all steps 0
        // to 1023 before it repeats.
        fader.setValue (step = (step + 37) % 1024);
        benchmark::DoNotOptimize (fader.printValue (buf, sizeof (buf)));
    }
}
BENCHMARK (BM_PrintFader);

void BM_PrintKiloFrequency (benchmark::State& state)
{
    Cparam freq ("f", 0, 20.0f, 20000.0f, -201, "%k1f");
    char buf[32];
    int step = 0;
    for (auto _ : state)
    {
        // 7 and 201 share no factor either, so all steps 0 to 200 are printed in turn.
        freq.setValue (step = (step + 7) % 201);
        benchmark::DoNotOptimize (freq.printValue (buf, sizeof (buf)));
    }
}
BENCHMARK (BM_PrintKiloFrequency);

void BM_ParseFader (benchmark::State& state)
{
    Cparam fader ("fader", 0, -90.0f, 10.0f, 1024, "#f");
    const char* texts[] = { "-10.0", "+5.2", "-oo", "  0.0", "-89.5" };
    size_t i = 0;
    for (auto _ : state)
    {
        const char* t = texts[i++ % std::size (texts)];
        benchmark::DoNotOptimize (fader.setText (t));
    }
}
BENCHMARK (BM_ParseFader);

void BM_ParseEnumeration (benchmark::State& state)
{
    static const char* const entries[] = { "OFF", "IN", "LC", "LR", "RC", "RR", "AUX", "BUS", "FX", "MTX", "MAIN", "ON" };
    Cparam e ("src", 0, 12, entries);
    // MAIN is entry 10 of 0 to 11, so a search from the front would pass ten other names first.
    for (auto _ : state)
        benchmark::DoNotOptimize (e.setText ("MAIN"));
}
BENCHMARK (BM_ParseEnumeration);

// A tree the size of the console's strips: 80 strips of 12 sections with 8 leaves each.
struct BigTree
{
    Cnode root { "/", NodeType::Root, 0 };
    BigTree()
    {
        static const char* const sections[] = { "config", "delay", "preamp", "gate", "dyn", "insert", "eq", "mix", "grp", "automix", "fx", "src" };
        static const char* const leaves[] = { "on", "mode", "type", "thr", "f", "g", "q", "level" };
        auto* ch = root.add<Cnode> ("ch", NodeType::Group, 0);
        for (int s = 0; s < 80; ++s)
        {
            // Strip names count from 1 with two digits, "01" to "80", which the looked-up paths
            // must match.
            auto* strip = ch->add<Cnode> (s + 1, "%02d", NodeType::Channel, s);
            for (const char* section : sections)
            {
                auto* c = strip->add<Cnode> (section, NodeType::Group, s);
                for (int l = 0; l < 8; ++l)
                    c->add<Cparam> (leaves[l], l, 0, 100);
            }
        }
        // Called once all 7680 leaves (80 x 12 x 8) are in place.
        root.buildPaths();
    }
};

void BM_FindByPath (benchmark::State& state)
{
    BigTree tree;
    // The paths reach from the first leaf added to the last, so the time is an average over near
    // and far positions.
    const std::vector<std::string> paths = { "ch/01/config/on", "ch/40/eq/level", "ch/80/src/level", "ch/17/mix/q" };
    size_t i = 0;
    for (auto _ : state)
    {
        const std::string& p = paths[i++ % paths.size()];
        benchmark::DoNotOptimize (tree.root.find (p.c_str(), static_cast<int> (p.size())));
    }
}
BENCHMARK (BM_FindByPath);
} // namespace
