#pragma once
// The meter set that the Meters window keeps subscribed for the tab it shows. The set of tab t
// is t + 1; the "Mix Bus" tab shows set 2, which the link subscribes by default, so that tab
// holds nothing. The window opens on a tab, changes tabs and closes; a set it holds is subscribed
// again after every connection (link/metersets.h).

#include "link/metersets.h"

#include <memory>

class MeterTabSubscription
{
public:
    static constexpr int kMixBusTab = 1;

    // The set that tab t keeps subscribed, or -1 for "Mix Bus" and tabs that do not exist.
    static int setOfTab (int tab);

    // The window opened (or its content was built) showing the tab.
    void open (int tab);
    // Another tab is shown: the old tab's set is let go (unsubscribed while connected), then the
    // new tab's set is held (subscribed).
    void changeTab (int tab);
    // The window closed: its set is let go.
    void close();

    int getTab() const { return tab; }
    // The set held now, or -1.
    int getHeldSet() const { return use != nullptr ? use->getSet() : -1; }

private:
    int tab = -1;
    std::unique_ptr<MeterSetUse> use;
};
