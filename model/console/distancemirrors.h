#pragma once
// A delay time shown as distances: two editor-local leaves (feet and metres) on the same step
// grid as the time leaf, so that equal steps mean equal delays. Pages keep the three in step by
// copying step indices, never values; a setter that finds its value unchanged posts nothing,
// which ends the exchange.

#include "model/tree/cnode.h"

struct DistanceMirrors
{
    Cparam* time = nullptr;
    Cparam* feet = nullptr;
    Cparam* metres = nullptr;

    // Copies the time's step into the feet mirror, then into the metre mirror.
    void followTime() const
    {
        if (time == nullptr)
            return;
        if (feet != nullptr)
            feet->setValue (time->getValue());
        if (metres != nullptr)
            metres->setValue (time->getValue());
    }

    // Sets the time to the step of a mirror that changed.
    void timeFollows (const Cparam& mirror) const
    {
        if (time != nullptr)
            time->setValue (mirror.getValue());
    }
};
