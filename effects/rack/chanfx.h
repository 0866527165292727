#pragma once
// The channel section's effects rack page: half 0 shows effects slots 1-4 ("FX1 - 4"), half 1
// slots 5-8 ("FX5 - 8"). It gets the change records that the channel section routes to it.

#include "model/queue/cmessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

class Cchanfx : public juce::Component
{
public:
    explicit Cchanfx (int half);

    int getHalf() const { return half; }

    // Refreshes what the page shows of the record's node; the result is ignored by the caller.
    bool handleMessage (const Cmessage& record);

private:
    const int half;
};
