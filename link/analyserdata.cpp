/*
 * Turns the displays' needs, held as bits of one mask, into calls of the installed functions or
 * else of the subscription thread; with neither present, only the mask changes.
 */
#include "link/analyserdata.h"

#include "link/oscsub.h"

namespace
{
constexpr int kAnalyserSet = 15;
}

void AnalyserDataUsers::need (User user)
{
    users |= user;
    if (subscribe)
        subscribe();
    else if (OscSub* sub = oscSub.load())
        sub->subscribeMeterSet (kAnalyserSet);
}

void AnalyserDataUsers::release (User user)
{
    users &= ~static_cast<unsigned> (user);
    // With users at 3, releasing eqOverlay leaves 1 and the set stays subscribed.
    if (users != 0)
        return;
    if (unsubscribe)
        unsubscribe();
    else if (OscSub* sub = oscSub.load())
        sub->unsubscribeSlot (kAnalyserSet);
}

AnalyserDataUsers& analyserDataUsers()
{
    static AnalyserDataUsers list;
    return list;
}
