/*
 * Keeps one bit per view in a mask, so a view that starts twice still needs only one stop.
 */
#include "link/analysermeters.h"

#include "link/oscsub.h"

namespace AnalyserMeters
{
namespace
{
unsigned users = 0;

void subscribe()
{
    if (OscSub* sub = oscSub.load())
        sub->subscribeMeterSet (kMeterSet);
}
} // namespace

void setShowing (User user, bool showing)
{
    if (showing)
    {
        users |= user;
        subscribe();
        return;
    }
    // Without this test, a stop from a view that never started could find the mask empty and
    // unsubscribe.
    if ((users & user) == 0)
        return;
    users &= ~static_cast<unsigned> (user);
    if (users == 0)
        if (OscSub* sub = oscSub.load())
            sub->unsubscribeSlot (kMeterSet);
}

bool isShowing (User user) { return (users & user) != 0; }

bool isInUse() { return users != 0; }

void resubscribe()
{
    if (users != 0)
        subscribe();
}
} // namespace AnalyserMeters
