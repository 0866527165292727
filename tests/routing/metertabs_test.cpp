// The Meters window's subscriptions as its pages use them, against the console simulator: the
// visible tab's set is asked for on open, on a tab change and after a new connection, and let go
// on a tab change and on close; "Mix Bus" (a default set) is never subscribed or unsubscribed.

#include "tests/routing/meter_fixture.h"

#include "routing/meters/meterpages.h"
#include "routing/meters/metertabs.h"

namespace
{
using Strings = std::vector<std::string>;

class MeterTabs : public routingtest::SimRig
{
protected:
    // What the Meters window does on a tab change: the subscriptions, then the new page's reset.
    void showTab (int tab)
    {
        tabs.changeTab (tab);
        pages[static_cast<size_t> (tab)]->updateMeterScales();
    }

    std::vector<std::unique_ptr<MeterPage>> pages = makeMeterPages();
    MeterTabSubscription tabs;
};

TEST_F (MeterTabs, TheVisibleTabsSetIsSubscribedMixBusNever)
{
    leaf ("-stat/selidx").setValue (6);
    root->guiPrefs->updrate[0]->setValue (1);

    tabs.open (0);
    EXPECT_EQ (takeReceived(), (Strings { "/batchsubscribe ,ssiii meters/1 /meters/1 6 6 2" }));

    // "Channel" to "Aux/FX".
    showTab (2);
    EXPECT_EQ (takeReceived(), (Strings { "/unsubscribe ,s meters/1", "/batchsubscribe ,ssiii meters/3 /meters/3 6 6 2" }));
    EXPECT_EQ (tabs.getHeldSet(), 3);

    showTab (1);
    EXPECT_EQ (takeReceived(), (Strings { "/unsubscribe ,s meters/3" }));
    EXPECT_EQ (tabs.getHeldSet(), -1);
    showTab (3);
    EXPECT_EQ (takeReceived(), (Strings { "/batchsubscribe ,ssiii meters/4 /meters/4 6 6 2" }));
    showTab (1);
    tabs.close();
    EXPECT_EQ (takeReceived(), (Strings { "/unsubscribe ,s meters/4" }));

    // Opened while offline on "Aux/FX": nothing goes out until the connection's default sets,
    // which bring the tab's set along.
    link->com.setConnected (false);
    tabs.open (2);
    EXPECT_TRUE (takeReceived().empty());
    link->com.setConnected (true);
    link->sub.subscribeDefaultMeters();
    const Strings afterConnect = takeReceived();
    ASSERT_FALSE (afterConnect.empty());
    EXPECT_EQ (afterConnect.back(), "/batchsubscribe ,ssiii meters/3 /meters/3 6 6 2");
    tabs.close();
    EXPECT_EQ (takeReceived(), (Strings { "/unsubscribe ,s meters/3" }));

    // Set 2 only ever came with the default sets.
    for (const auto& message : afterConnect)
        if (message.find ("meters/2 ") != std::string::npos)
        {
            EXPECT_EQ (message.rfind ("/batchsubscribe", 0), 0u) << message;
        }
}

TEST_F (MeterTabs, TheSetOfEachTab)
{
    EXPECT_EQ (MeterTabSubscription::setOfTab (0), 1);
    EXPECT_EQ (MeterTabSubscription::setOfTab (1), -1);
    EXPECT_EQ (MeterTabSubscription::setOfTab (2), 3);
    EXPECT_EQ (MeterTabSubscription::setOfTab (3), 4);
    EXPECT_EQ (MeterTabSubscription::setOfTab (4), -1);
    for (int tab = 0; tab < 4; ++tab)
    {
        const metersets::Entry* entry = metersets::find (pages[static_cast<size_t> (tab)]->getSet());
        ASSERT_NE (entry, nullptr);
        EXPECT_EQ (entry->subscriber == metersets::Subscriber::metersWindowTab, MeterTabSubscription::setOfTab (tab) >= 0);
    }
}
} // namespace
