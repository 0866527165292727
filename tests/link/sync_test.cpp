// The full synchronisation against the console simulator: the address walk in both directions,
// resends of an unanswered request, Cancel, and the text transfer of the file loaders.

#include "link/progress.h"
#include "link/sync.h"
#include "tests/link/session_support.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace
{
using linktest::dispatchUntil;
using linktest::firstString;
using linktest::receivedWith;

TEST (SyncAddresses, FollowTheGroupRulesAndNameNodesOfTheTree)
{
    const auto& a = syncAddresses();
    ASSERT_EQ (a.size(), 2091u);
    EXPECT_EQ (std::set<std::string> (a.begin(), a.end()).size(), a.size());
    EXPECT_EQ (a[0], "/-prefs/rta/visibility");
    EXPECT_EQ (a[9], "/-prefs/rta/peakhold");
    EXPECT_EQ (a[10], "/-urec");
    EXPECT_EQ (a[11], "/config/chlink");
    EXPECT_EQ (a[43], "/ch/01/config");
    EXPECT_EQ (a[43 + 31], "/ch/01/automix");
    EXPECT_EQ (a[43 + 32], "/ch/02/config");
    EXPECT_EQ (a[43 + 1000 - 1], "/ch/32/grp");
    EXPECT_EQ (a[1043], "/auxin/01/config");
    EXPECT_EQ (a[1817], "/main/st/config");
    EXPECT_EQ (a[1853], "/dca/1");
    EXPECT_EQ (a[1869], "/fx/1");
    EXPECT_EQ (a[1889], "/outputs/main/01");
    EXPECT_EQ (a[1926], "/outputs/aux/06");
    EXPECT_EQ (a[1927], "/outputs/w71/01");
    EXPECT_EQ (a[1959], "/outputs/aes/01");
    EXPECT_EQ (a[1962], "/outputs/rec/02");
    EXPECT_EQ (a[1963], "/headamp/000");
    EXPECT_EQ (a.back(), "/headamp/127");

    auto root = buildConsoleTree();
    for (const auto& path : a)
        EXPECT_NE (root->findExact (path.c_str() + 1, static_cast<int> (path.size()) - 1), nullptr) << path;
}

class Sync : public linktest::SessionRig
{
protected:
    void SetUp() override
    {
        SessionRig::SetUp();
        link->com.setConnected (true);
        localLeaf ("setup/network/sync").setValue (1);
    }

    // The "/node" requests in the order they were sent, as their paths.
    std::vector<std::string> nodeRequests()
    {
        std::vector<std::string> paths;
        for (const auto& r : receivedWith (sim, "/node"))
            paths.push_back (firstString (r));
        return paths;
    }

    // The received addresses from the first one with this address on.
    std::vector<std::string> addressesFrom (const std::string& first)
    {
        std::vector<std::string> out;
        for (const auto& r : sim.received())
            if ((! out.empty() || r.address == first) && r.address.rfind ("/flush", 0) != 0)
                out.push_back (r.address == "/node" ? "/node " + firstString (r) : r.address);
        return out;
    }

    std::vector<std::string> meterAliases()
    {
        std::vector<std::string> out;
        for (const auto& r : receivedWith (sim, "/batchsubscribe"))
            out.push_back (firstString (r));
        return out;
    }

    // The resend rule's clock: it stands still unless a test moves it, so that a request is
    // never sent again only because the machine was slow to answer.
    linktest::FakeClock clock;
};

TEST_F (Sync, MixerToPcRequestsEveryNodeOnceThenTheTail)
{
    ASSERT_TRUE (sim.setValueText ("ch/05/mix/fader", "-12.5"));
    ASSERT_TRUE (sim.setValueText ("ch/07/config/name", "Snare"));
    ASSERT_TRUE (sim.setValueText ("headamp/127/gain", "20.0"));
    ASSERT_TRUE (sim.setValueText ("-prefs/card/UFmode", "16/16"));
    // A recorder card with two sessions and one marker.
    ASSERT_TRUE (sim.setValueText ("-urec/sessionmax", "2"));
    ASSERT_TRUE (sim.setValueText ("-urec/markermax", "1"));
    leaf ("-stat/xcardtype").setValue (10);

    EXPECT_TRUE (runSynchronisation());
    // The simulator logs a request after it answered it: let it log the last ones.
    flush();

    const auto paths = nodeRequests();
    ASSERT_GE (paths.size(), 2091u);
    const auto& a = syncAddresses();
    for (size_t k = 0; k < 2091; ++k)
        ASSERT_EQ ("/" + paths[k], a[k]) << k;
    EXPECT_EQ (addressesFrom ("/showdump"), (std::vector<std::string> { "/showdump", "/batchsubscribe", "/batchsubscribe", "/batchsubscribe",
                                                                        "/batchsubscribe", "/batchsubscribe", "/node -urec/session/001",
                                                                        "/node -urec/session/002", "/node -urec/marker/001" }));
    EXPECT_EQ (paths[2091], "-prefs/card");
    EXPECT_EQ (paths.size(), 2091u + 4u);
    EXPECT_EQ (meterAliases(), (std::vector<std::string> { "meters/0", "meters/16", "meters/5", "meters/2", "meters/6" }));

    // The console's values reach the tree through the change queue.
    ASSERT_TRUE (dispatchUntil ([&] { return leaf ("-prefs/card/UFmode").getValue() == 1; }));
    EXPECT_EQ (leaf ("ch/05/mix/fader").valueText(), "-12.5");
    EXPECT_EQ (leaf ("ch/07/config/name").getString(), "Snare");
    EXPECT_EQ (leaf ("headamp/127/gain").valueText(), sim.valueText ("headamp/127/gain"));
    EXPECT_EQ (link->sync.getRequestCount(), 2091);
    EXPECT_EQ (link->sync.getProgress().load(), 0.0);
    EXPECT_EQ (localLeaf ("setup/network/sync").getValue(), 1);
    EXPECT_FALSE (link->com.isRequestPending());
}

TEST_F (Sync, AnUnansweredRequestIsSentAgainEvery500Ms)
{
    // The twelfth request and its first resend go unanswered.
    sim.faults.withholdReply = 12;
    sim.faults.withholdCount = 2;
    link->sync.startThread();
    auto countOf12th = [&] {
        int n = 0;
        for (const auto& p : nodeRequests())
            n += p == "config/chlink" ? 1 : 0;
        return n;
    };
    ASSERT_TRUE (dispatchUntil ([&] { return countOf12th() == 1; }));

    // The walk has looked at the clock twice since now, so it has acted on what it read the
    // first time; a flush then brings to the console whatever it sent.
    auto walkHasSeenTheClock = [&] {
        const uint64_t reads = clock.readCount();
        ASSERT_TRUE (dispatchUntil ([&] { return clock.readCount() >= reads + 2; }));
        flush();
    };

    // Time stands still: nothing is sent again, however long the real wait.
    walkHasSeenTheClock();
    clock.advance (500);
    walkHasSeenTheClock();
    EXPECT_EQ (countOf12th(), 1);
    EXPECT_EQ (nodeRequests().size(), 12u);
    EXPECT_DOUBLE_EQ (link->sync.getProgress().load(), 10.0 / 2091.0); // updated every tenth request

    clock.advance (1);
    ASSERT_TRUE (dispatchUntil ([&] { return countOf12th() == 2; }));
    walkHasSeenTheClock();
    EXPECT_EQ (countOf12th(), 2);
    clock.advance (501);
    ASSERT_TRUE (dispatchUntil ([&] { return countOf12th() == 3; }));

    // The third send is answered and the walk goes on to its end.
    ASSERT_TRUE (dispatchUntil ([&] { return ! link->sync.isThreadRunning(); }, 60000));
    // The simulator reads the last datagrams on its own thread: let them arrive before counting.
    flush();
    const auto paths = nodeRequests();
    EXPECT_EQ (paths.size(), 2091u + 2u + 1u);
    EXPECT_EQ (paths[12], "config/chlink");
    EXPECT_EQ (paths[13], "config/chlink");
    EXPECT_EQ (paths[14], "config/auxlink");
}

TEST_F (Sync, PcToMixerSendsEveryNodeLineThenTheClosingLeaves)
{
    localLeaf ("setup/network/sync_dir").setValue (1);
    leaf ("ch/03/config/name").setText ("Bass");
    leaf ("-prefs/hardmute").setValue (1);
    ASSERT_TRUE (sim.waitForReceived ("/ch/03/config/name", 1, 20000));
    ASSERT_TRUE (sim.setValueText ("ch/03/config/name", "Old"));
    sim.clearReceived();

    EXPECT_TRUE (runSynchronisation());
    // The closing messages wait for no answer: let the simulator read the last of them.
    flush();

    const auto all = sim.received();
    ASSERT_FALSE (all.empty());
    EXPECT_EQ (all[0].address, "/-action/undopt");
    EXPECT_EQ (all[0].typeTags, "i");
    ASSERT_GE (all.size(), 2u);
    EXPECT_EQ (all[1].address, "/");
    EXPECT_EQ (firstString (all[1]).rfind ("-prefs/rta/visibility ", 0), 0u) << firstString (all[1]);
    EXPECT_GE (all[1].time - all[0].time, std::chrono::milliseconds (10));

    const auto lines = receivedWith (sim, "/");
    EXPECT_EQ (lines.size(), 2091u);
    EXPECT_EQ (firstString (lines[43]).rfind ("ch/01/config ", 0), 0u);
    EXPECT_EQ (firstString (lines.back()).rfind ("headamp/127 ", 0), 0u);
    EXPECT_EQ (sim.valueText ("ch/03/config/name"), "Bass");

    const std::vector<std::string> tail {
        "/-show/showfile/show/inputs", "/-show/showfile/show/mxsends", "/-show/showfile/show/mxbuses", "/-show/showfile/show/console",
        "/-show/showfile/show/chan16", "/-show/showfile/show/chan32", "/-show/showfile/show/return", "/-show/showfile/show/buses",
        "/-show/showfile/show/lrmtxdca", "/-show/showfile/show/effects", "/-prefs/safe_masterlevels", "/-prefs/show_control",
        "/-prefs/haflags", "/-prefs/hardmute", "/-prefs/dcamute", "/-prefs/invertmutes",
        "/-prefs/card/UFifc", "/-prefs/card/UFmode", "/-prefs/card/USBmode", "/-prefs/card/ADATwc", "/-prefs/card/ADATsync",
        "/showdump", "/batchsubscribe", "/batchsubscribe", "/batchsubscribe", "/batchsubscribe", "/batchsubscribe",
    };
    const auto afterWalk = addressesFrom ("/-show/showfile/show/inputs");
    EXPECT_EQ (afterWalk, tail);
    EXPECT_EQ (sim.stepOf ("-prefs/hardmute"), 1);
    EXPECT_EQ (localLeaf ("setup/network/sync").getValue(), 1);
}

TEST_F (Sync, PacedSendsAreDueOneMillisecondAfterThePreviousSendAndNeverCloser)
{
    // Every fifth wake-up comes 300 µs late; the walk runs on the test's steady clock.
    linktest::FakeSteadyClock steady;
    steady.setLateWakeUps (5, std::chrono::microseconds (300));
    localLeaf ("setup/network/sync_dir").setValue (1);
    EXPECT_TRUE (runSynchronisation());
    flush();
    EXPECT_EQ (receivedWith (sim, "/").size(), 2091u);

    // The undo point, 2091 lines, 21 closing leaves and "/showdump": each send but the first is
    // preceded by a sleep to its deadline and followed by a reading of the clock.
    const auto events = steady.events();
    ASSERT_EQ (events.size(), 2u * (1 + 2091 + 21 + 1) - 1);
    ASSERT_FALSE (events[0].isSleep);
    using std::chrono::microseconds;
    int late = 0;
    for (size_t k = 1; k + 1 < events.size(); k += 2)
    {
        const auto previousSend = events[k - 1].time;
        const auto deadline = events[k].time;
        const auto send = events[k + 1].time;
        ASSERT_TRUE (events[k].isSleep && ! events[k + 1].isSleep) << k;
        // Due 1 ms after the previous send (the first line 11 ms: the undo point's millisecond
        // and the 10 ms pause), never earlier; a late wake-up moves the next deadline with it.
        EXPECT_EQ (deadline - previousSend, microseconds (k == 1 ? 11000 : 1000)) << k;
        EXPECT_GE (send, deadline) << k;
        late += send > deadline ? 1 : 0;
    }
    EXPECT_EQ (late, (1 + 2091 + 21) / 5);
}

TEST_F (Sync, AConsoleThatAnswersEveryLineTwiceStillReceivesEveryLine)
{
    // The second copy of each answer arrives while the walk makes its next request: it must not
    // count as that request's answer, or the request would never be sent.
    localLeaf ("setup/network/sync_dir").setValue (1);
    sim.faults.duplicateReplies = true;

    EXPECT_TRUE (runSynchronisation());
    flush();

    const auto lines = receivedWith (sim, "/");
    ASSERT_EQ (lines.size(), 2091u);
    const auto& a = syncAddresses();
    for (size_t k = 0; k < lines.size(); ++k)
    {
        const std::string text = firstString (lines[k]);
        ASSERT_EQ ("/" + text.substr (0, text.find_first_of (" \n")), a[k]) << k;
    }
}

TEST_F (Sync, CancelEndsTheWalkButNotItsClosingSteps)
{
    ASSERT_TRUE (sim.setValueText ("-urec/sessionmax", "3"));
    leaf ("-stat/xcardtype").setValue (12);
    std::thread canceller ([&] {
        if (sim.waitForReceived ("/node", 100, 20000))
            headlessProgressWindow().cancel();
    });
    EXPECT_FALSE (runSynchronisation());
    canceller.join();
    flush();

    const auto paths = [&] {
        std::vector<std::string> p;
        for (const auto& r : receivedWith (sim, "/node"))
            p.push_back (firstString (r));
        return p;
    }();
    EXPECT_GE (paths.size(), 100u);
    EXPECT_LT (paths.size(), 2091u);
    for (const auto& p : paths)
        EXPECT_TRUE (p != "-prefs/card" && p.rfind ("-urec/session", 0) != 0) << p;
    EXPECT_EQ (sim.countReceived ("/showdump"), 1u);
    EXPECT_EQ (meterAliases(), (std::vector<std::string> { "meters/0", "meters/16", "meters/5", "meters/2", "meters/6" }));
    EXPECT_EQ (localLeaf ("setup/network/sync").getValue(), 0);
    EXPECT_FALSE (link->com.isRequestPending());
}

TEST_F (Sync, TextTransferSendsTheConsoleLinesAndReportsOneTooLong)
{
    const std::string tooLong = "/ch/04/config \"" + std::string (1600, 'x') + "\" 1 RED 4";
    const std::string text = "/ch/01/config \"Kick\" 1 RED 1\n"
                             "/-prefs/name \"Hacked\"\n"
                             "not a node line\r\n"
                             "/no/such/node 1\n"
                             + tooLong + "\n/ch/02/mix OFF -10.0 ON +0 OFF -oo";
    EXPECT_FALSE (transferTextToConsole (text.data(), static_cast<int> (text.size())));
    // Nothing of a text transfer is answered: let the simulator read the last messages.
    flush();

    const auto lines = receivedWith (sim, "/");
    ASSERT_EQ (lines.size(), 2u);
    EXPECT_EQ (lines[0].bytes, linktest::Osc ("/").s ("ch/01/config \"Kick\" 1 RED 1").bytes());
    EXPECT_EQ (firstString (lines[1]), "ch/02/mix OFF -10.0 ON +0 OFF -oo");
    EXPECT_EQ (sim.valueText ("ch/01/config/name"), "Kick");
    EXPECT_EQ (sim.countReceived ("/showdump"), 0u);
    EXPECT_EQ (sim.countReceived ("/batchsubscribe"), 5u);
    EXPECT_EQ (localLeaf ("setup/nodedata").getValue(), 0);

    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Transfer incomplete!");
    EXPECT_NE (shown[0].message.find ("/ch/04/config"), std::string::npos);

    // Nothing to transfer, nothing sent.
    EXPECT_FALSE (transferTextToConsole (text.data(), 0));
}
TEST_F (Sync, TheMirrorTakesWhatATextTransferSentAsTheConsolesValues)
{
    // A console need not report back what a client set: the mirror takes every line sent, and
    // none of it goes back to the console as an edit of the editor's.
    leaf ("ch/02/mix/fader").setValue (200);
    const std::string text = "/ch/01/config \"Kick\" 1 RD 1\n"
                             "/-prefs/name \"Hacked\"\n"
                             "/ch/02/mix OFF -10.0 ON +0 OFF -oo";
    ASSERT_TRUE (dispatchUntil ([&] { return sim.countReceived ("/ch/02/mix/fader") == 1; }));
    flush();
    takeReceived();

    ASSERT_TRUE (transferTextToConsole (text.data(), static_cast<int> (text.size())));
    // The transfer hands the lines over without waiting for the console to take them in.
    ASSERT_TRUE (dispatchUntil ([&] { return leaf ("ch/02/mix/fader").valueText() == "-10.0" && sim.valueText ("ch/02/mix/fader") == "-10.0"; }));
    EXPECT_EQ (leaf ("ch/02/mix/on").getValue(), 0);
    EXPECT_EQ (leaf ("ch/01/config/name").getString(), "Kick");
    EXPECT_EQ (leaf ("ch/01/config/color").valueText(), "RD");
    // A line the console was not sent is not taken either.
    EXPECT_NE (leaf ("-prefs/name").getString(), "Hacked");

    flush();
    std::vector<std::string> sent;
    for (const auto& r : takeReceived())
        if (r.address != "/batchsubscribe")
            sent.push_back (r.address);
    EXPECT_EQ (sent, (std::vector<std::string> { "/", "/" }));
}
} // namespace
