// Meters of the fader section: every received meter set feeds all 80 strips' meters (two level
// bars, the automix gain bar and a gain-reduction meter per strip) and paints what changed. One
// iteration is one meter set: the setter calls of all 80 strips and painting their bars into an
// image, as the fader section does on every 'M' record. The levels move every set, so the bars
// really rise and fall.
//
// It paints with the GUI modules; on a machine without a display run it under a virtual one:
//   xvfb-run -a ./build/release/bench/widget_bench

#include "widgets/controls/gmeter.h"
#include "widgets/controls/mfader.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
constexpr int kStrips = 80;
constexpr int kStripWidth = 60;
constexpr int kStripHeight = 300;

struct Strip
{
    Strip()
    {
        fader.autoVisible = true;
        fader.setStereo (true);
        fader.setBounds (0, 0, 50, kStripHeight);
        reduction.setBounds (52, 10, 5, 100);
    }

    mFader fader { 0 };
    gMeter reduction { 5 };
};

// Repaints one bar at its place in the strip's column of the image, as a repaint of the bar's own
// bounds does: the strip's background under it, then the bar.
void paintBar (juce::Graphics& g, juce::Component& bar, juce::Point<int> origin)
{
    juce::Graphics::ScopedSaveState state (g);
    g.setOrigin (origin + bar.getPosition());
    g.reduceClipRegion (bar.getLocalBounds());
    g.setColour (juce::Colour (0xff000000));
    g.fillRect (bar.getLocalBounds());
    bar.paintEntireComponent (g, false);
}

bool alwaysConnected() { return true; }

void BM_MeterSetAllStrips (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    MeterConnection::setSource (&alwaysConnected);
    std::vector<std::unique_ptr<Strip>> strips;
    for (int i = 0; i < kStrips; ++i)
        strips.push_back (std::make_unique<Strip>());
    juce::Image image (juce::Image::ARGB, kStrips * kStripWidth, kStripHeight, true);

    // A table of levels that move by varying amounts between sets.
    std::array<float, 64> levels {};
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i] = std::pow (10.0f, (-60.0f + 60.0f * std::fabs (std::sin (0.37f * static_cast<float> (i)))) / 20.0f);

    size_t set = 0;
    for (auto _ : state)
    {
        {
            juce::Graphics g (image);
            for (int i = 0; i < kStrips; ++i)
            {
                Strip& s = *strips[static_cast<size_t> (i)];
                const size_t k = set + static_cast<size_t> (i) * 7;
                s.fader.setMeterLevel (levels[k % levels.size()], 0);
                s.fader.setMeterLevel (levels[(k + 3) % levels.size()], 1);
                s.fader.setGainReduction16 (static_cast<juce::int16> (-static_cast<int> ((k * 97) % 3072)));
                s.reduction.setLevel (levels[(k + 11) % levels.size()], 0);

                const juce::Point<int> origin (i * kStripWidth, 0);
                paintBar (g, s.fader.getLevelBar (0), origin);
                paintBar (g, s.fader.getLevelBar (1), origin);
                paintBar (g, s.fader.getGainBar(), origin);
                paintBar (g, s.reduction, origin);
            }
        }
        benchmark::DoNotOptimize (image.getPixelAt (10, 200));
        ++set;
    }
    MeterConnection::setSource (nullptr);
    // Seconds per strip, next to the time per meter set of all strips.
    state.counters["per_strip"] = benchmark::Counter (kStrips, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK (BM_MeterSetAllStrips)->Unit (benchmark::kMicrosecond);
} // namespace
