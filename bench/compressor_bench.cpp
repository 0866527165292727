// The compressor editors' gain-reduction needles: every meter set 14 moves the VU leaf of each
// open compressor editor, and each leaf that moves posts a change record that goes through the
// whole fan-out (every receiver, here the two rack pages that route records to the open
// editors). One iteration is one meter set handed to the rack pages, then every record it caused
// delivered until none is left, with eight compressor windows open.
//
// It builds windows with the GUI modules; on a machine without a display run it under a virtual
// one: xvfb-run -a ./build/release/bench/effects_bench

#include "effects/editor/factory.h"
#include "effects/rack/chanfx.h"
#include "effects/window/effectwindow.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/console/fxtable.h"
#include "model/queue/receivers.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
class Collect : public ChangeSink
{
public:
    Collect() { setChangeSink (this); }
    ~Collect() override { setChangeSink (nullptr); }
    void post (const Cmessage& record, bool) override { records.push_back (record); }
    std::vector<Cmessage> records;
};

int positionOf (int slot, const std::string& keyword)
{
    for (int i = 0; i < fxSlotTypeCount (slot); ++i)
        if (keyword == fxTypeKeyword (fxSlotType (slot, i)))
            return i;
    return 0;
}

void BM_CompressorNeedles (benchmark::State& state)
{
    // As a stand-alone application, so that JUCE installs its own X error handlers.
    if (juce::JUCEApplicationBase::createInstance == nullptr)
        juce::JUCEApplicationBase::createInstance = [] () -> juce::JUCEApplicationBase* { return nullptr; };
    const juce::ScopedJuceInitialiser_GUI gui;
    Collect sink;
    auto root = buildConsoleTree();
    auto local = buildLocalTree();
    RecordReceivers receivers;
    std::array<std::unique_ptr<Cchanfx>, 2> pages;
    std::vector<RecordReceivers::Registration> registrations;
    for (int half = 0; half < 2; ++half)
    {
        pages[static_cast<size_t> (half)] = std::make_unique<Cchanfx> (half);
        pages[static_cast<size_t> (half)]->setBounds (0, 0, 984, 306);
        registrations.push_back (receivers.add (RecordReceivers::channelSection,
                                                [page = pages[static_cast<size_t> (half)].get()] (const Cmessage& r) { page->handleMessage (r); }));
    }
    auto drain = [&]
    {
        size_t handled = 0;
        while (! sink.records.empty())
        {
            std::vector<Cmessage> batch;
            batch.swap (sink.records);
            for (Cmessage r : batch)
            {
                if (r.kind == 'I')
                    r.kind = 'N';
                receivers.deliver (r);
                ++handled;
            }
        }
        return handled;
    };

    // Slots 1-4 offer every type; 5-8 the types flagged for them, among which the compressors.
    const char* const keywords[8] = { "FAC", "FAC2", "LEC2", "ULC", "FAC1M", "LEC", "ULC2", "FAC2" };
    for (int slot = 0; slot < kNumFxSlots; ++slot)
    {
        root->fxUnits[static_cast<size_t> (slot)]->getTypeParam()->setValue (positionOf (slot, keywords[slot]));
        drain();
        toggleEffectWindow (slot, true);
        drain();
    }

    std::array<float, 80> words {};
    size_t records = 0;
    int tick = 0;
    for (auto _ : state)
    {
        // Every slot's reduction swings so that each needle moves on every set.
        for (size_t i = 0; i < words.size(); ++i)
            words[i] = 0.3f + 0.3f * std::sin (0.7f * static_cast<float> (tick) + 0.1f * static_cast<float> (i));
        ++tick;
        receivers.deliver ({ 'M', 1, 14, words.data() });
        records += drain();
    }
    state.counters["records/set"] = benchmark::Counter (static_cast<double> (records) / static_cast<double> (juce::jmax<int64_t> (1, state.iterations())));

    for (int slot = 0; slot < kNumFxSlots; ++slot)
        toggleEffectWindow (slot, false);
    drain();
    registrations.clear();
    pages = {};
    releaseEffectSlots();
}
BENCHMARK (BM_CompressorNeedles)->Unit (benchmark::kMicrosecond);
} // namespace
