/*
 * Holds at most one meter set at a time, letting the old one go before taking the next.
 */
#include "routing/meters/metertabs.h"

int MeterTabSubscription::setOfTab (int tab) { return tab >= 0 && tab < 4 && tab != kMixBusTab ? tab + 1 : -1; }

void MeterTabSubscription::open (int newTab)
{
    close();
    tab = newTab;
    if (const int set = setOfTab (tab); set >= 0)
    {
        use = std::make_unique<MeterSetUse> (set);
        use->hold();
    }
}

void MeterTabSubscription::changeTab (int newTab)
{
    // On "Mix Bus" nothing is held, so choosing it again passes this test and simply reopens it.
    if (newTab == tab && use != nullptr)
        return;
    open (newTab);
}

void MeterTabSubscription::close()
{
    use.reset();
    tab = -1;
}
