// The control surface's feedback per leaf change: the time from the setter to the last MIDI
// message of the hooks it runs, and the messages that one change sends ("msgs/change"). The
// ports count what is sent and keep nothing; no change record is posted anywhere.
//   ./build/release/bench/surface_bench

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "setup/midi/midicom.h"
#include "setup/surface/surfacefeedback.h"

#include <benchmark/benchmark.h>

#include <atomic>

namespace
{
class CountingPorts : public MidiPorts
{
public:
    juce::StringArray inputNames() override { return {}; }
    juce::StringArray outputNames() override { return { "Surface Out" }; }
    void selectOutput (const juce::String& name) override { open = name == "Surface Out"; }
    bool outputIsOpen() override { return open; }
    void sendNow (const uint8_t*, int) override { sent.fetch_add (1, std::memory_order_relaxed); }
    bool enableInput (const juce::String&, juce::MidiInputCallback&) override { return false; }
    void disableInput (const juce::String&, juce::MidiInputCallback&) override {}
    bool inputIsEnabled (const juce::String&) override { return false; }

    std::atomic<int64_t> sent { 0 };

private:
    bool open = false;
};

// Both trees and a switched-on surface showing strips 1-8 in pan mode.
struct Rig
{
    std::unique_ptr<Croot> root = buildConsoleTree();
    std::unique_ptr<Clocal> local = buildLocalTree();
    CountingPorts* ports = nullptr;
    std::unique_ptr<CMidiCom> midi;

    Rig()
    {
        auto owned = std::make_unique<CountingPorts>();
        ports = owned.get();
        midi = std::make_unique<CMidiCom> (std::move (owned));
        midi->midiSelectOutput ("Surface Out");
        root->prefs->remoteEnable->setValue (1);
        for (int s = 0; s < 8; ++s)
            root->strips[static_cast<size_t> (s)]->mix->on->setValue (1);
        midi->getSurface().setEnabled (true);
    }
};

// Alternates the leaf between two steps; reports messages per change.
void runChanges (benchmark::State& state, Rig& rig, Cparam& leaf, int a, int b)
{
    const int64_t before = rig.ports->sent.load();
    int64_t changes = 0;
    for (auto _ : state)
    {
        leaf.setValue ((changes & 1) != 0 ? a : b);
        ++changes;
    }
    state.SetItemsProcessed (changes);
    state.counters["msgs/change"] = static_cast<double> (rig.ports->sent.load() - before) / static_cast<double> (changes);
}

void BM_SurfaceFaderChange (benchmark::State& state)
{
    Rig rig;
    runChanges (state, rig, *rig.root->strips[2]->mix->fader, 300, 700);
}
BENCHMARK (BM_SurfaceFaderChange);

void BM_SurfacePanChange (benchmark::State& state)
{
    Rig rig;
    runChanges (state, rig, *rig.root->strips[2]->mix->pan, 20, 80);
}
BENCHMARK (BM_SurfacePanChange);

void BM_SurfaceMuteChange (benchmark::State& state)
{
    Rig rig;
    runChanges (state, rig, *rig.root->strips[2]->mix->on, 0, 1);
}
BENCHMARK (BM_SurfaceMuteChange);

void BM_SurfaceStripOffTheBank (benchmark::State& state)
{
    Rig rig;
    runChanges (state, rig, *rig.root->strips[20]->mix->fader, 300, 700);
}
BENCHMARK (BM_SurfaceStripOffTheBank);

// Effects slot 1 on the faders: ring, fader and the queued bottom row per change.
void BM_SurfaceFlippedEffectsValue (benchmark::State& state)
{
    Rig rig;
    rig.root->fxUnits[0]->getTypeParam()->setValue (1);
    rig.root->fxUnits[0]->getTypeParam()->setValue (0);
    rig.local->midi->effect->setValue (1);
    rig.local->midi->par2fdr->setValue (1);
    rig.midi->getSurface().refreshEncoders();
    runChanges (state, rig, *rig.root->fxUnits[0]->getParam (0), 10, 60);
}
BENCHMARK (BM_SurfaceFlippedEffectsValue);
} // namespace
