// The fader section's hot paths: a meter set of each kind handed to the section (the setters of
// every strip it feeds), a fader-layer switch (showing, hiding, placing and re-binding its 160
// strips) and a head-amp change, which re-binds all 80 mixer strips and recomputes their curves.
// Painting is not included: the strips only mark what changed, the window paints it later.
//
// It builds components with the GUI modules; on a machine without a display run it under a
// virtual one: xvfb-run -a ./build/release/bench/mixer_bench

#include "mixer/fadersection.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "widgets/controls/xmeter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{
bool alwaysConnected() { return true; }

// The run's trees and a fader section over them, showing the "All" layer (80 columns).
struct Bench
{
    Bench()
    {
        MeterConnection::setSource (&alwaysConnected);
        for (int h = 0; h < Cheadamp::kLocalHeadamps; ++h)
            console->headamps[static_cast<size_t> (h)]->updateGainModel();
        for (int x = 0; x < 32; ++x)
            console->strips[static_cast<size_t> (x)]->config->source->setValue (x + 1);
        Cuserbank& all = *console->guiPrefs->banks[5];
        for (int k = 0; k < 80; ++k)
            all.channels[static_cast<size_t> (k)]->setValue (k);
        all.count->setValue (80);
        Cuserbank& first = *console->guiPrefs->banks[0];
        for (int k = 0; k < 32; ++k)
            first.channels[static_cast<size_t> (k)]->setValue (k);
        first.count->setValue (32);
        console->guiPrefs->activebank->setValue (5);
        section.setBounds (0, 0, FaderSection::kWidth, FaderSection::kHeight);
        section.showBank();
    }
    ~Bench() { MeterConnection::setSource (nullptr); }

    const juce::ScopedJuceInitialiser_GUI gui;
    std::unique_ptr<Croot> console = buildConsoleTree();
    std::unique_ptr<Clocal> local = buildLocalTree();
    MixerOwner owner;
    FaderSection section { owner };
};

// One meter set whose values move between calls, as the console's do.
void meterSet (benchmark::State& state, int set, bool words)
{
    Bench bench;
    std::array<int32_t, 100> buffer {};
    const Cmessage record { 'M', 1, static_cast<uint16_t> (set), buffer.data() };
    int n = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < 96; ++i)
        {
            if (words)
            {
                const auto v = static_cast<int16_t> (-((n * 97 + i * 131) % 3072));
                std::memcpy (reinterpret_cast<unsigned char*> (buffer.data()) + 2 * i, &v, sizeof v);
            }
            else if (i < 100)
            {
                const float v = std::pow (10.0f, -3.0f * static_cast<float> ((n * 7 + i * 13) % 64) / 64.0f);
                std::memcpy (buffer.data() + i, &v, sizeof v);
            }
        }
        bench.section.handleMessage (record);
        ++n;
    }
}

void BM_MeterSet0 (benchmark::State& state) { meterSet (state, 0, false); }
void BM_MeterSet2 (benchmark::State& state) { meterSet (state, 2, false); }
void BM_MeterSet5 (benchmark::State& state) { meterSet (state, 5, false); }
void BM_MeterSet16 (benchmark::State& state) { meterSet (state, 16, true); }
BENCHMARK (BM_MeterSet0)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_MeterSet2)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_MeterSet5)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_MeterSet16)->Unit (benchmark::kMicrosecond);

// Switching between the "1-32" and the "All" layers, as the layer tabs do.
void BM_LayerSwitch (benchmark::State& state)
{
    Bench bench;
    Cparam* activebank = bench.console->guiPrefs->activebank;
    int bank = 5;
    for (auto _ : state)
    {
        bank = bank == 5 ? 0 : 5;
        activebank->setValue (bank);
        bench.section.handleMessage (activebank->changeRecord (false));
    }
}
BENCHMARK (BM_LayerSwitch)->Unit (benchmark::kMillisecond);

// One step of a head-amp gain drag: its record re-binds every mixer strip.
void BM_HeadampRefresh (benchmark::State& state)
{
    Bench bench;
    Cparam* gain = bench.console->headamps[0]->gain;
    int step = 0;
    for (auto _ : state)
    {
        gain->setValue (step = (step + 1) % 100);
        bench.section.handleMessage (gain->changeRecord (false));
    }
}
BENCHMARK (BM_HeadampRefresh)->Unit (benchmark::kMillisecond);
} // namespace
