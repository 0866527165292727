#pragma once
// A delay time shown as distances: two editor-local leaves (feet and metres) on the same step
// grid as the time leaf, so that equal steps mean equal delays. Pages copy step indices, never
// values: the mirrors follow every record of the time, and the time follows a mirror only when
// the user edits its box. A mirror's own record never writes the time: it may come back after
// the time has changed again (a load right after an edit) and would put the older time back.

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

    // Sets the time to the step of a mirror whose box the user edited.
    void timeFollows (const Cparam& mirror) const
    {
        if (time != nullptr)
            time->setValue (mirror.getValue());
    }

    // Makes the user's edits of the distance boxes (value boxes with onEdited, bound to the
    // mirrors) set the time. The boxes and this object must stay where they are.
    template <typename... Box>
    void timeFollowsEdits (Box&... boxes) const
    {
        (followEdits (boxes), ...);
    }

private:
    template <typename Box>
    void followEdits (Box& box) const
    {
        box.onEdited = [this, &box] {
            if (const Cparam* mirror = box.getParam())
                timeFollows (*mirror);
        };
    }
};
