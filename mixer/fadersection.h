#pragma once
// The fader section: the strips of the active fader layer, side by side inside the main window's
// drag-scrolling viewport.

#include "model/queue/cmessage.h"
#include "model/queue/receivers.h"

#include <juce_gui_basics/juce_gui_basics.h>

class FaderSection : public juce::Component
{
public:
    static constexpr int kWidth = 3760, kHeight = 686;
    static constexpr int kStripWidth = 47;

    FaderSection();

    bool handleMessage (const Cmessage& record);
    // Shows the active fader layer ("-guiprefs/activebank"): the section is as wide as the
    // layer's strip count.
    void showBank();
    int getShownCount() const { return shownCount; }

    void paint (juce::Graphics&) override;

private:
    int shownCount = 80;
    RecordReceivers::Registration registration;
};
