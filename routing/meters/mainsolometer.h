#pragma once
// The main meter: main L, main R and the meter labelled "M/C" over "Solo", from words 24, 25 and
// 26 of meter set 5. One instance for the whole run (gMainSoloMeter), made by the main content
// component at start-up; it gets every change record, whether its window is open or not. The
// "Main" window shows it, places its meters and resets their bars each time it opens.

#include "model/queue/cmessage.h"
#include "model/queue/receivers.h"
#include "widgets/controls/gmeter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class MainSoloMeter : public juce::Component
{
public:
    // The meters in the order the page owns them.
    enum Meter
    {
        monoSolo,
        left,
        right
    };
    static constexpr int kLeftWord = 24, kRightWord = 25, kMonoSoloWord = 26;

    // Registers with the record receivers and becomes gMainSoloMeter.
    MainSoloMeter();
    ~MainSoloMeter() override;

    // Feeds the words of set 5 to gMainSoloMeter's meters: L, then R, then M/C-Solo. Always false.
    static bool handleMessage (const Cmessage& record);

    gMeter& getMeter (Meter m) { return *meters[static_cast<size_t> (m)]; }
    // Both bars of every meter back to the bottom.
    void resetBars();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    std::array<std::unique_ptr<gMeter>, 3> meters;
    RecordReceivers::Registration registration;
};

// The instance of the run; null while there is none.
extern MainSoloMeter* gMainSoloMeter;
