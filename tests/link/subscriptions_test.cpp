// The subscription thread against the console simulator, driven pass by pass with a clock the
// test moves: subscription messages, renewals, keep-alive, the watchdog and the lost
// connection, single node requests, the solo and tape senders.

#include "tests/link/session_support.h"
#include "tests/model/record_capture.h"

#include "link/metersets.h"
#include "model/queue/threadstop.h"

#include <gtest/gtest.h>

namespace
{
using linktest::argumentsOf;
using linktest::dispatchUntil;
using linktest::firstString;
using linktest::receivedWith;

class Subscriptions : public linktest::SessionRig
{
protected:
    // Moves the clock in steps of 51 ms (each one a pass that works: the work runs when more
    // than 50 ms have passed) as far as it goes without passing the given time, and returns
    // what the simulator received on the way, each with the time of the pass that sent it.
    static constexpr uint32_t kStep = 51;
    std::vector<std::pair<uint32_t, std::string>> runUntil (linktest::FakeClock& clock, uint32_t end)
    {
        std::vector<std::pair<uint32_t, std::string>> sent;
        while (clock.get() + kStep <= end)
        {
            clock.advance (kStep);
            link->sub.service();
            flush();
            for (const auto& r : takeReceived())
                sent.emplace_back (clock.get(), r.address == "/renew" || r.address == "/batchsubscribe" || r.address == "/formatsubscribe"
                                                    ? r.address + " " + firstString (r)
                                                    : r.address);
        }
        return sent;
    }

    std::vector<std::string> describe (const std::vector<consolesim::Received>& received)
    {
        std::vector<std::string> out;
        for (const auto& r : received)
        {
            std::string d = r.address + " ," + r.typeTags;
            for (const auto& a : argumentsOf (r.bytes))
                d += " " + (a.tag == 's' ? a.s : std::to_string (a.i));
            out.push_back (d);
        }
        return out;
    }
};

TEST_F (Subscriptions, MessagesFollowTheSlotTable)
{
    // Not connected: nothing goes out and no slot is marked; "/unsubscribe" goes out anyway.
    link->sub.subscribeMeterSet (0);
    link->sub.subscribeHiddenStates();
    link->sub.unsubscribeAll();
    flush();
    EXPECT_EQ (describe (takeReceived()), (std::vector<std::string> { "/unsubscribe ," }));
    EXPECT_EQ (link->sub.getSlot (0).count, 0);

    link->com.setConnected (true);
    leaf ("-stat/selidx").setValue (7);
    root->guiPrefs->updrate[0]->setValue (1);
    link->sub.subscribeHiddenStates();
    link->sub.subscribeHiddenPrefs();
    link->sub.subscribeMeterSet (2);
    link->sub.subscribeMeterSet (5);
    link->sub.subscribeMeterSet (15);
    link->sub.subscribeMeterSet (17);
    link->sub.formatSubscribe (35, { "/-stat/selidx" }, 0, 0, 1);
    link->sub.subscribeUsbDirNames (100);
    link->sub.subscribeUsbDirNames (0);
    link->sub.renewSubscription (28);
    link->sub.unsubscribeSlot (2);
    flush();

    const std::string states = "/formatsubscribe ,sssssssssssssssssssssssiii hidden/states /-stat/tape/state /-usb/path /-usb/title "
                               "/-stat/tape/etime /-stat/tape/rtime /-stat/aes50/state /-stat/aes50/A /-stat/aes50/B "
                               "/-show/prepos/current /-stat/usbmounted /-usb/dir/dirpos /-usb/dir/maxpos /-stat/xcardtype "
                               "/-stat/xcardsync /-stat/rtasource /-stat/talk/A /-stat/talk/B /-stat/osc/on /-stat/keysolo "
                               "/-stat/urec/state /-stat/urec/etime /-stat/urec/rtime 0 0 4";
    const std::string prefs = "/formatsubscribe ,sssssssssssssssiii hidden/prefs /-prefs/clockrate /-prefs/clocksource "
                              "/-prefs/scene_advance /-prefs/safe_masterlevels /-prefs/clockmode /-prefs/show_control /-prefs/haflags "
                              "/-prefs/hardmute /-prefs/dcamute /-prefs/invertmutes /-prefs/remote/ioenable /-prefs/rta/source "
                              "/-prefs/rta/pos /-prefs/rta/det 0 0 10";
    EXPECT_EQ (describe (takeReceived()), (std::vector<std::string> {
                                              states,
                                              "/formatsubscribe ,ssiii hidden/solo /-stat/solosw/** 1 80 20",
                                              prefs,
                                              "/batchsubscribe ,ssiii meters/2 /meters/2 7 7 2",
                                              "/batchsubscribe ,ssiii meters/5 /meters/5 3 0 2",
                                              "/batchsubscribe ,ssiii meters/15 /meters/15 7 7 1",
                                              "/formatsubscribe ,ssiii usb/dirnames1 /-usb/dir/***/name 1 43 20",
                                              "/formatsubscribe ,ssiii usb/dirnames2 /-usb/dir/***/name 43 85 20",
                                              "/formatsubscribe ,ssiii usb/dirnames3 /-usb/dir/***/name 85 101 20",
                                              "/renew ,s hidden/solo",
                                              "/unsubscribe ,s meters/2",
                                          }));
    for (int slot : { 5, 15, 26, 27, 28, 29, 30, 31 })
        EXPECT_EQ (link->sub.getSlot (slot).count, 1) << slot;
    for (int slot : { 2, 32 })
        EXPECT_EQ (link->sub.getSlot (slot).count, 0) << slot;

    link->sub.unsubscribeAll();
    for (int slot = 0; slot < OscSub::kSlotCount; ++slot)
        EXPECT_EQ (link->sub.getSlot (slot).count, 0) << slot;
}

// A set that several displays show is asked for while any of them holds it, dropped with the
// last one, and asked for again when the link subscribes its default sets (a new connection).
TEST_F (Subscriptions, HeldMeterSetsHaveOneCount)
{
    link->com.setConnected (true);
    {
        MeterSetUse analyser (15), overlay (15), extra (3), mixBus (2);
        analyser.hold();
        analyser.hold(); // counted once
        overlay.hold();
        EXPECT_EQ (metersets::holders (15), 2);
        analyser.release();
        analyser.release();
        mixBus.hold();
        mixBus.release(); // a default set stays with the link
        flush();
        EXPECT_EQ (describe (takeReceived()), (std::vector<std::string> { "/batchsubscribe ,ssiii meters/15 /meters/15 0 0 1",
                                                                          "/batchsubscribe ,ssiii meters/15 /meters/15 0 0 1",
                                                                          "/batchsubscribe ,ssiii meters/15 /meters/15 0 0 1",
                                                                          "/batchsubscribe ,ssiii meters/2 /meters/2 0 0 1" }));

        // Held while the connection is down: asked for again after the default sets.
        link->com.setConnected (false);
        extra.hold();
        link->com.setConnected (true);
        link->sub.subscribeDefaultMeters();
        flush();
        const auto sent = describe (takeReceived());
        ASSERT_EQ (sent.size(), 7u);
        EXPECT_EQ (sent[4], "/batchsubscribe ,ssiii meters/6 /meters/6 0 0 1");
        EXPECT_EQ (sent[5], "/batchsubscribe ,ssiii meters/3 /meters/3 0 0 1");
        EXPECT_EQ (sent[6], "/batchsubscribe ,ssiii meters/15 /meters/15 0 0 1");
        // The uses end with their owners: the last one of each set unsubscribes it.
    }
    flush();
    EXPECT_EQ (describe (takeReceived()), (std::vector<std::string> { "/unsubscribe ,s meters/3", "/unsubscribe ,s meters/15" }));
    EXPECT_EQ (metersets::holders (15), 0);
    EXPECT_EQ (metersets::holders (3), 0);
}

TEST_F (Subscriptions, RenewalsAndKeepAliveFollowTheirPeriods)
{
    linktest::FakeClock clock;
    link->com.setConnected (true);
    link->sub.beginLoop();
    link->sub.subscribeMeterSet (2);
    link->sub.subscribeHiddenStates();
    flush();
    takeReceived();
    const uint32_t start = clock.get();

    const auto sent = runUntil (clock, start + 11 * 2040);
    std::vector<std::string> meters, states;
    std::vector<uint32_t> keepAlives;
    for (const auto& [t, what] : sent)
    {
        if (what.find ("meters/2") != std::string::npos)
            meters.push_back (what.substr (0, what.find (' ')));
        else if (what.find ("hidden/states") != std::string::npos)
            states.push_back (what.substr (0, what.find (' ')));
        else if (what == "/xremote")
            keepAlives.push_back (t);
    }
    // Five renewals, the full subscription again, then four renewals between full ones.
    EXPECT_EQ (meters, (std::vector<std::string> { "/renew", "/renew", "/renew", "/renew", "/renew", "/batchsubscribe", "/renew", "/renew",
                                                   "/renew", "/renew", "/batchsubscribe" }));
    EXPECT_EQ (states, std::vector<std::string> (11, "/renew"));
    ASSERT_GE (keepAlives.size(), 10u);
    for (size_t k = 1; k < keepAlives.size(); ++k)
        EXPECT_EQ (keepAlives[k] - keepAlives[k - 1], 2040u);

    // A renewal is due only when more than 2000 ms have passed.
    const auto slot = link->sub.getSlot (2);
    clock.set (slot.time + 2000);
    link->sub.service();
    flush();
    EXPECT_EQ (receivedWith (sim, "/renew").size(), 0u);
}

TEST_F (Subscriptions, SearchingSendsXinfoAndRescansOnlyWhileStatusIsZero)
{
    linktest::FakeClock clock;
    RecordCapture capture; // ticks and re-posts land here instead of the queue
    Cparam& status = localLeaf ("setup/network/status");
    auto statusReposts = [&] {
        int n = 0, ticks = 0;
        for (const auto& r : capture.take())
        {
            n += r.kind == 'N' && r.pointer == &status ? 1 : 0;
            ticks += r.kind == 'T' && r.type == 3 ? 1 : 0;
        }
        return std::make_pair (n, ticks);
    };
    link->sub.beginLoop();
    const auto whileSearching = runUntil (clock, clock.get() + 4100);
    EXPECT_EQ (whileSearching, (std::vector<std::pair<uint32_t, std::string>> { { 102040, "/xinfo" }, { 104080, "/xinfo" } }));
    EXPECT_EQ (statusReposts(), std::make_pair (2, 80));

    status.setValue (1);
    capture.take();
    const auto found = runUntil (clock, clock.get() + 4100);
    EXPECT_EQ (found.size(), 2u);
    EXPECT_EQ (statusReposts().first, 0);
}

TEST_F (Subscriptions, ASocketThatFailedWhileSearchingIsMadeAgain)
{
    linktest::FakeClock clock;
    UdpConnection& udp = *link->com.getUdpConnection();
    udp.failReceiveForTesting();
    ASSERT_TRUE (dispatchUntil ([&] { return ! udp.hasSocket(); }));
    EXPECT_FALSE (link->com.sendAddressOnly ("/before"));

    // The keep-alive makes a new socket aimed at the same console.
    clock.advance (2100);
    link->sub.service();
    ASSERT_TRUE (udp.hasSocket());
    ASSERT_TRUE (sim.waitForReceived ("/xinfo", 1, 20000));
    EXPECT_EQ (udp.getHost(), juce::String (sim.getAddress()));

    // So does a rescan.
    udp.failReceiveForTesting();
    ASSERT_TRUE (dispatchUntil ([&] { return ! udp.hasSocket(); }));
    discoverConsoles();
    EXPECT_TRUE (udp.hasSocket());
}

class Watchdog : public Subscriptions
{
protected:
    void SetUp() override
    {
        Subscriptions::SetUp();
        clock = std::make_unique<linktest::FakeClock>();
        link->sub.beginLoop();
        localLeaf ("setup/network/status").setValue (1);
        // A session whose synchronisation question is answered with Cancel.
        dialogs.answer (2);
        beginConsoleSession();
        ASSERT_TRUE (link->com.isConnected());
        dialogs.takeShown();
        // The console sends no states report of its own: each test feeds the watchdog itself.
        // The reports already on their way are taken in before the test begins.
        sim.faults.stopStatesReports = true;
        flush();
        ASSERT_TRUE (linktest::readAllSent (*link->com.getUdpConnection(), { &sim }));
        takeReceived();
    }

    void TearDown() override
    {
        clock.reset();
        Subscriptions::TearDown();
    }

    size_t statesSubscriptions (const std::vector<std::pair<uint32_t, std::string>>& sent)
    {
        return static_cast<size_t> (std::count_if (sent.begin(), sent.end(), [] (const auto& s) { return s.second == "/formatsubscribe hidden/states"; }));
    }

    bool lostBoxShown()
    {
        for (const auto& s : dialogs.takeShown())
            if (s.title == "       Lost connection!" && s.message == "         Try to reconnect?"
                && s.buttons == std::vector<std::string> { "Try reconnect", "Cancel" })
                return true;
        return false;
    }

    std::unique_ptr<linktest::FakeClock> clock;
};

TEST_F (Watchdog, ResubscribesAfterTwoSecondsAndDropsTheConnectionAfterTen)
{
    link->sub.noteStatesReport();
    const uint32_t report = clock->get();
    EXPECT_EQ (statesSubscriptions (runUntil (*clock, report + 2000)), 0u);
    // Every pass after 2000 ms resends the states and solo subscriptions, until a report comes.
    EXPECT_EQ (statesSubscriptions (runUntil (*clock, report + 2200)), 4u);
    link->sub.noteStatesReport();
    EXPECT_EQ (statesSubscriptions (runUntil (*clock, report + 4000)), 0u);

    const uint32_t last = clock->get();
    link->sub.noteStatesReport();
    runUntil (*clock, last + 10000);
    EXPECT_TRUE (link->com.isConnected());
    EXPECT_FALSE (lostBoxShown());

    dialogs.answer (0); // "Try reconnect"
    const auto lost = runUntil (*clock, last + 10050);
    EXPECT_FALSE (link->com.isConnected());
    EXPECT_TRUE (lostBoxShown());
    EXPECT_EQ (std::count_if (lost.begin(), lost.end(), [] (const auto& m) { return m.second == "/unsubscribe"; }), 1);
    EXPECT_EQ (localLeaf ("setup/network/status").getValue(), 0);
    EXPECT_EQ (localLeaf ("tryreconnect").getValue(), 1);
    EXPECT_EQ (localLeaf ("setup/network/sync").getValue(), 0);
}

TEST_F (Watchdog, AStampNewerThanThePassIsNoGap)
{
    // The reading thread takes in a report, and the states subscription goes out again, just
    // after a pass has read the clock: the pass sees stamps a millisecond newer than its time.
    dialogs.answer (1);
    runUntil (*clock, clock->get() + 500);
    clock->advance (kStep + 1);
    link->sub.noteStatesReport();
    link->sub.subscribeHiddenStates();
    flush();
    takeReceived();
    clock->set (clock->get() - 1);
    link->sub.service();
    flush();
    std::vector<std::string> sent;
    for (const auto& r : takeReceived())
        sent.push_back (r.address);
    EXPECT_TRUE (link->com.isConnected());
    EXPECT_FALSE (lostBoxShown());
    EXPECT_EQ (std::count (sent.begin(), sent.end(), "/formatsubscribe"), 0) << "resubscribed as if the console were silent";
    EXPECT_EQ (std::count (sent.begin(), sent.end(), "/renew"), 0) << "renewed a subscription just made";
}

TEST_F (Watchdog, CancelAfterALostConnectionSearchesAgainWithoutReconnecting)
{
    link->sub.noteStatesReport();
    dialogs.answer (1); // "Cancel"
    runUntil (*clock, clock->get() + 10050);
    EXPECT_TRUE (lostBoxShown());
    EXPECT_FALSE (link->com.isConnected());
    EXPECT_EQ (localLeaf ("setup/network/status").getValue(), 0);
    EXPECT_EQ (localLeaf ("tryreconnect").getValue(), 0);
    EXPECT_EQ (link->sub.getLastStatesReport(), 0u);
}

TEST_F (Watchdog, IsArmedAtTheStartOfEverySession)
{
    // A lost connection answered with "Try reconnect" leaves the watchdog running while the
    // editor searches.
    link->sub.noteStatesReport();
    dialogs.answer (0);
    runUntil (*clock, clock->get() + 10050);
    ASSERT_TRUE (lostBoxShown());
    runUntil (*clock, clock->get() + 9900);

    // The console is found again 9.9 s later: the new session has its full ten seconds.
    localLeaf ("setup/network/status").setValue (1);
    dialogs.answer (2);
    beginConsoleSession();
    dialogs.takeShown();
    const uint32_t start = clock->get();
    runUntil (*clock, start + 10000);
    EXPECT_TRUE (link->com.isConnected());
    EXPECT_FALSE (lostBoxShown());
    dialogs.answer (1);
    runUntil (*clock, start + 10050);
    EXPECT_TRUE (lostBoxShown());
}

TEST_F (Watchdog, TryReconnectStopsAWalkThatIsStillRunning)
{
    // The console stops answering in the middle of a walk.
    sim.faults.withholdReply = 1;
    sim.faults.withholdCount = 1000000;
    link->sync.startThread();
    ASSERT_TRUE (sim.waitForReceived ("/node", 1, 20000));
    link->sub.noteStatesReport();
    dialogs.answer (0);
    runUntil (*clock, clock->get() + 10050);
    EXPECT_TRUE (lostBoxShown());
    EXPECT_FALSE (link->sync.isThreadRunning());
    EXPECT_EQ (localLeaf ("setup/network/sync").getValue(), 0);
}

// The running thread asks its question through the message thread and goes on with the answer.
// Asked to stop while it waits for one (at a quit the message loop no longer turns), it gives the
// question up, which is then never shown; unanswered, it changes nothing that an answer would
// (the state stays as the loss left it).
TEST_F (Watchdog, TheRunningThreadWaitsForItsAnswerOnTheMessageThreadUntilItIsStopped)
{
    link->sub.noteStatesReport();
    dialogs.answer (0); // "Try reconnect"
    link->sub.startThread();
    clock->advance (OscSub::kLostMs + 100);
    ASSERT_TRUE (linktest::dispatchUntil ([&] { return localLeaf ("tryreconnect").getValue() == 1; }));
    EXPECT_TRUE (lostBoxShown());
    EXPECT_TRUE (link->sub.isThreadRunning());

    // Lost again, while nothing turns the message loop.
    link->com.setConnected (true);
    link->sub.noteStatesReport();
    clock->advance (OscSub::kLostMs + 100);
    ASSERT_TRUE (linktest::waitUntil ([&] { return ! link->com.isConnected(); }));
    stopThreadWithoutForce (link->sub, 2000);
    EXPECT_FALSE (link->sub.isThreadRunning());
    ASSERT_TRUE (queuetest::deliverPosted (std::chrono::steady_clock::now() + std::chrono::seconds (20)));
    EXPECT_FALSE (lostBoxShown());
    EXPECT_EQ (localLeaf ("setup/network/status").getValue(), 1);
}

// The console is alive when its states report arrives, not when the message thread, busy
// elsewhere (a burst of changes after a walk, a long paint, a loaded machine), gets round to
// decoding it: reports that the receiving thread has taken in keep the connection, although the
// message thread does not run at all. A report that did not come from the console, or is not
// one, still does not count.
class WatchdogOnArrival : public Subscriptions
{
protected:
    void SetUp() override
    {
        Subscriptions::SetUp();
        console = linktest::RawUdp::onFreeLoopback (kConsolePort);
        ASSERT_NE (console, nullptr);
        elsewhere = std::make_unique<linktest::RawUdp> (console->boundAddress, 0);
        setConsoleAddress (console->boundAddress);
        clock = std::make_unique<linktest::FakeClock>();
        link->sub.beginLoop();
    }

    void TearDown() override
    {
        clock.reset();
        Subscriptions::TearDown();
    }

    // Sends the datagram to the editor and waits until its receiving thread has taken it in:
    // handled there, refused, or waiting for the message thread (which does not run here).
    void deliver (const linktest::RawUdp& from, const std::vector<char>& message)
    {
        UdpConnection& udp = *link->com.getUdpConnection();
        auto takenIn = [&udp] { return udp.getReadCount() + udp.getRefusedCount() + udp.getWaitingCount() + udp.getOverflowCount(); };
        const uint64_t before = takenIn();
        ASSERT_TRUE (from.sendTo ("127.0.0.1", udp.getLocalPort(), message));
        ASSERT_TRUE (linktest::waitUntil ([&] { return takenIn() > before; }));
    }

    // The addresses the editor sent the console since the last call (its sends are on their way
    // once the pass that made them has returned).
    std::vector<std::string> sentToConsole()
    {
        std::vector<std::string> addresses;
        while (const auto d = console->receive (0))
        {
            OscMessageView view;
            if (parseOscMessage (d->bytes.data(), static_cast<int> (d->bytes.size()), view))
                addresses.emplace_back (view.address);
        }
        return addresses;
    }

    std::unique_ptr<linktest::RawUdp> console, elsewhere;
    std::unique_ptr<linktest::FakeClock> clock;
};

TEST_F (WatchdogOnArrival, ReportsTakenInKeepTheConnectionWhileTheMessageThreadIsBusy)
{
    auto states = [] (size_t length) {
        auto blob = linktest::countedBlob (length, static_cast<int> (length / 4 - 1));
        blob[4] = 2; // the tape state
        return linktest::Osc ("hidden/states").b (blob).bytes();
    };
    const struct
    {
        const char* what;
        bool fromConsole;
        size_t length;
        bool kept;
    } cases[] = {
        { "the console's report", true, 204, true },
        { "a report from another port", false, 204, false },
        { "a report too short", true, 200, false },
    };
    for (const auto& c : cases)
    {
        link->com.setConnected (true);
        link->sub.armWatchdog();
        sentToConsole();
        // A report every second for eleven seconds, the clock moved pass by pass.
        std::vector<std::string> sent;
        for (int second = 0; second < 11; ++second)
        {
            deliver (c.fromConsole ? *console : *elsewhere, states (c.length));
            for (int pass = 0; pass < 19; ++pass)
            {
                clock->advance (kStep);
                link->sub.service();
            }
            for (auto& a : sentToConsole())
                sent.push_back (std::move (a));
        }
        const auto resubscriptions = std::count (sent.begin(), sent.end(), "/formatsubscribe");
        EXPECT_EQ (link->com.isConnected(), c.kept) << c.what;
        EXPECT_EQ (resubscriptions == 0, c.kept) << c.what << ": " << resubscriptions << " subscriptions sent again";
        // The values of the reports kept still reach the tree once the message thread runs.
        if (c.kept)
            EXPECT_TRUE (dispatchUntil ([&] { return leaf ("-stat/tape/state").getValue() == 2; })) << c.what;
    }
}

TEST_F (Subscriptions, TheLoopSleepsUntilTheNextTickIsDue)
{
    // Its work runs once more than 50 ms have passed since the last tick: it sleeps until then.
    linktest::FakeClock clock;
    link->sub.service();
    EXPECT_EQ (link->sub.msUntilNextTick(), 51);
    clock.advance (20);
    link->sub.service(); // nothing due yet
    EXPECT_EQ (link->sub.msUntilNextTick(), 31);
    clock.advance (30);
    EXPECT_EQ (link->sub.msUntilNextTick(), 1);
    clock.advance (1);
    EXPECT_EQ (link->sub.msUntilNextTick(), 1); // overdue: at once
    link->sub.service();
    EXPECT_EQ (link->sub.msUntilNextTick(), 51);
}

TEST_F (Subscriptions, SingleNodeRequestsGoOutOnlyBetweenWalks)
{
    linktest::FakeClock clock;
    {
        // The slot's effect type as the editor starts with it, from the same default
        // configuration as the console: both hold the parameters in that type's ranges.
        const ScopedThreadChangeSink silent (nullptr);
        ASSERT_TRUE (leaf ("fx/1/type").setText (sim.valueText ("fx/1/type").c_str()));
    }
    link->com.setConnected (true);
    Cparam& request = localLeaf ("nodereqeuest");
    ASSERT_TRUE (sim.setValueText ("fx/1/par/01", "3.0"));

    request.setText ("fx/1/par");
    link->sub.service();
    EXPECT_EQ (request.getString(), "");
    ASSERT_TRUE (sim.waitForReceived ("/node", 1, 20000));
    EXPECT_EQ (firstString (receivedWith (sim, "/node")[0]), "fx/1/par");
    ASSERT_TRUE (dispatchUntil ([&] { return leaf ("fx/1/par/01").valueText() == sim.valueText ("fx/1/par/01"); }));

    // While a walk runs the request is dropped.
    sim.faults.withholdReply = 1;
    sim.faults.withholdCount = 1000000;
    link->sync.startThread();
    ASSERT_TRUE (sim.waitForReceived ("/node", 1, 20000));
    request.setText ("fx/2/par");
    link->sub.service();
    clock.advance (60);
    link->sub.service();
    EXPECT_EQ (request.getString(), "");
    stopThreadWithoutForce (link->sync, 2000);
    flush();
    for (const auto& r : receivedWith (sim, "/node"))
        EXPECT_NE (firstString (r), "fx/2/par");
}

TEST_F (Subscriptions, SoloSwitchesAndTapeState)
{
    link->com.setConnected (true);
    leaf ("-stat/solosw/05").setValue (1);
    link->sub.sendSoloSwitches();
    link->sub.sendTapeState (2);
    flush();
    const auto sent = takeReceived();
    ASSERT_EQ (sent.size(), 81u);
    EXPECT_EQ (sent[0].address, "/-stat/solosw/01");
    EXPECT_EQ (sent[79].address, "/-stat/solosw/80");
    EXPECT_EQ (argumentsOf (sent[4].bytes)[0].i, 1);
    EXPECT_EQ (sent[80].bytes, linktest::Osc ("/-stat/tape/state").i (2).bytes());
    EXPECT_EQ (localLeaf ("sendsolo").getValue(), 1);
}
} // namespace
