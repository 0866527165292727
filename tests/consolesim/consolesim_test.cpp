// The console simulator answers as a console does: a raw UDP client on loopback talks to it.

#include "link/decoders.h"
#include "link/oscmessage.h"
#include "tests/link/link_test_support.h"
#include "tools/consolesim/consolesim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace
{
using linktest::countedBlob;
using linktest::Datagram;
using linktest::Osc;
using linktest::RawUdp;

struct Message
{
    std::string address;
    std::string tags;
    std::vector<OscArgument> args;
    Datagram datagram;
};

class Simulator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (sim.startOnFreeLoopbackAddress());
        client = std::make_unique<RawUdp> ("127.0.0.1", 0);
        ASSERT_TRUE (client->ok());
    }

    void send (const std::vector<char>& bytes) { ASSERT_TRUE (client->sendTo (sim.getAddress(), sim.getPort(), bytes)); }

    // The next datagram with the given address, skipping others; nothing after the time-out.
    std::optional<Message> next (const std::string& address, int timeoutMs = 20000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (timeoutMs);
        while (std::chrono::steady_clock::now() < end)
        {
            auto d = client->receive (10);
            if (! d)
                continue;
            Message m;
            m.datagram = std::move (*d);
            OscMessageView view;
            if (! parseOscMessage (m.datagram.bytes.data(), static_cast<int> (m.datagram.bytes.size()), view))
                continue;
            m.address = view.address;
            m.tags = view.typeTags;
            forEachOscArgument (view, [&m] (const OscArgument& a) {
                m.args.push_back (a);
                return true;
            });
            if (m.address == address)
                return m;
        }
        return std::nullopt;
    }

    // The addresses of what arrives until the reply to a probe sent now: the simulator answers
    // in order, so whatever it answered to the datagrams sent before has arrived by then.
    std::vector<std::string> untilAnswered()
    {
        send (linktest::bytesOf ("/xinfo\0\0", 8));
        std::vector<std::string> addresses;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds (20);
        while (std::chrono::steady_clock::now() < end)
        {
            auto d = client->receive (10);
            if (! d)
                continue;
            OscMessageView view;
            if (! parseOscMessage (d->bytes.data(), static_cast<int> (d->bytes.size()), view))
                continue;
            if (view.address == "/xinfo")
                return addresses;
            addresses.emplace_back (view.address);
        }
        ADD_FAILURE() << "the probe was not answered";
        return addresses;
    }

    static bool contains (const std::vector<std::string>& addresses, const std::string& address)
    {
        return std::find (addresses.begin(), addresses.end(), address) != addresses.end();
    }

    // How many reports with this address come while the other one comes twice: the two are
    // sent in the same pass every period, so a report that still runs shows up at least once.
    size_t countWhileTwice (const std::string& address, const std::string& other)
    {
        size_t n = 0, others = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds (20);
        while (others < 2 && std::chrono::steady_clock::now() < end)
        {
            auto d = client->receive (10);
            OscMessageView view;
            if (! d || ! parseOscMessage (d->bytes.data(), static_cast<int> (d->bytes.size()), view))
                continue;
            n += view.address == address ? 1 : 0;
            others += view.address == other ? 1 : 0;
        }
        EXPECT_EQ (others, 2u) << other;
        return n;
    }

    consolesim::ConsoleSim sim;
    std::unique_ptr<RawUdp> client;
};

TEST_F (Simulator, AnswersDiscoveryAndStatus)
{
    send (linktest::bytesOf ("/xinfo\0\0", 8)); // the probe has no type-tag string
    auto m = next ("/xinfo");
    ASSERT_TRUE (m);
    ASSERT_EQ (m->tags, "ssss");
    EXPECT_EQ (m->args[0].s, sim.getAddress());
    EXPECT_EQ (m->args[1].s, "SimConsole");
    EXPECT_EQ (m->args[2].s, "Z74");
    EXPECT_EQ (m->args[3].s, "3.10");
    EXPECT_EQ (m->datagram.fromPort, 10023);

    send (Osc ("/status").bytes());
    m = next ("/status");
    ASSERT_TRUE (m);
    ASSERT_EQ (m->tags, "sss");
    EXPECT_EQ (m->args[1].s, sim.getAddress());
    EXPECT_EQ (m->args[2].s, "SimConsole");

    sim.faults.wrongAddress = true;
    sim.faults.wrongName = true;
    sim.faults.badFirmware = true;
    send (Osc ("/xinfo").bytes());
    m = next ("/xinfo");
    ASSERT_TRUE (m);
    EXPECT_NE (m->args[0].s, sim.getAddress());
    EXPECT_EQ (m->args[0].s.substr (0, 4), "127.");
    EXPECT_EQ (m->args[3].s, "3.07");
    send (Osc ("/status").bytes());
    m = next ("/status");
    ASSERT_TRUE (m);
    EXPECT_NE (m->args[2].s, "SimConsole");
}

// Bound to every address (to hear broadcasts), it claims the local address each request reached,
// never "0.0.0.0", and answers from it.
TEST (SimulatorOnEveryAddress, ClaimsTheAddressTheRequestReached)
{
    consolesim::Options options;
    options.bindAddress = "0.0.0.0";
    options.port = 0;
    consolesim::ConsoleSim sim (options);
    ASSERT_TRUE (sim.start());
    RawUdp client ("127.0.0.1", 0);
    ASSERT_TRUE (client.ok());
    for (const std::string reached : { "127.0.0.1", "127.5.6.7" })
    {
        for (const auto& request : { linktest::bytesOf ("/xinfo\0\0", 8), Osc ("/status").bytes() })
        {
            ASSERT_TRUE (client.sendTo (reached, sim.getPort(), request));
            auto reply = client.receive (2000);
            ASSERT_TRUE (reply);
            EXPECT_EQ (reply->fromAddress, reached);
            OscMessageView view;
            ASSERT_TRUE (parseOscMessage (reply->bytes.data(), static_cast<int> (reply->bytes.size()), view));
            std::vector<std::string> strings;
            forEachOscArgument (view, [&strings] (const OscArgument& a) {
                strings.emplace_back (a.s);
                return true;
            });
            ASSERT_GE (strings.size(), 3u) << view.address;
            EXPECT_EQ (strings[std::string (view.address) == "/xinfo" ? 0 : 1], reached) << view.address;
        }
    }
}

TEST_F (Simulator, FrozenItSendsNothingButStillListens)
{
    send (Osc ("/xremote").bytes());
    ASSERT_TRUE (sim.waitForReceived ("/xremote", 1, 2000));
    sim.faults.frozen = true;
    send (Osc ("/xinfo").bytes());
    // Logged once handled: a reply would be waiting by then.
    ASSERT_TRUE (sim.waitForReceived ("/xinfo", 1, 2000));
    ASSERT_TRUE (sim.setValueText ("ch/01/mix/on", "OFF"));
    EXPECT_FALSE (client->receive (0));

    sim.faults.frozen = false;
    send (Osc ("/xinfo").bytes());
    EXPECT_TRUE (next ("/xinfo"));
}

TEST_F (Simulator, RepliesToNodeRequestsWithTheNodeLine)
{
    ASSERT_TRUE (sim.setValueText ("ch/01/mix/fader", "-10"));
    ASSERT_TRUE (sim.setValueText ("ch/01/config/name", "Kick"));
    send (Osc ("/node").s ("ch/01/mix").bytes());
    auto m = next ("node");
    ASSERT_TRUE (m);
    ASSERT_EQ (m->tags, "s");
    EXPECT_EQ (m->args[0].s, "/ch/01/mix ON -10.0 ON +0 OFF -oo\n");
    send (Osc ("/node").s ("ch/01/config/name").bytes());
    m = next ("node");
    ASSERT_TRUE (m);
    EXPECT_EQ (m->args[0].s, "/ch/01/config/name \"Kick\"\n");

    // An unknown path gets no answer.
    send (Osc ("/node").s ("ch/99/mix").bytes());
    EXPECT_FALSE (contains (untilAnswered(), "node"));
}

// It starts as a console at rest, as the editor does: from the default configuration of the
// model it plays, chosen by the model's name (a name that is no model's plays a Z74).
TEST_F (Simulator, StartsFromTheDefaultConfigurationOfItsModel)
{
    send (Osc ("/node").s ("ch/01/config").bytes());
    auto m = next ("node");
    ASSERT_TRUE (m);
    EXPECT_EQ (m->args[0].s, "/ch/01/config \"\" 1 YE 1\n");
    send (Osc ("/node").s ("ch/01/mix").bytes());
    m = next ("node");
    ASSERT_TRUE (m);
    EXPECT_EQ (m->args[0].s, "/ch/01/mix ON -oo ON +0 OFF -oo\n");

    // The models differ in their input blocks.
    EXPECT_EQ (sim.valueText ("config/routing/IN/17-24"), "AN17-24");
    const struct
    {
        const char* model;
        const char* inputs;
    } models[] = { { "Z74R", "A1-8" }, { "V8", "A17-24" }, { "Z99", "AN17-24" } };
    for (const auto& c : models)
    {
        consolesim::Options options;
        options.model = c.model;
        const consolesim::ConsoleSim console (options);
        EXPECT_EQ (console.valueText ("config/routing/IN/17-24"), c.inputs) << c.model;
        EXPECT_EQ (console.valueText ("ch/32/config/source"), "32") << c.model;
    }
}

TEST_F (Simulator, WithholdsAndDelaysReplies)
{
    sim.faults.withholdReply = 1;
    sim.faults.delayReply = 2;
    sim.faults.delayMs = 300;
    send (Osc ("/node").s ("ch/01/mix/fader").bytes());
    EXPECT_FALSE (contains (untilAnswered(), "node"));
    const auto sent = std::chrono::steady_clock::now();
    send (Osc ("/node").s ("ch/01/mix/fader").bytes());
    ASSERT_TRUE (next ("node"));
    EXPECT_GE (std::chrono::steady_clock::now() - sent, std::chrono::milliseconds (300));
    send (Osc ("/node").s ("ch/01/mix/fader").bytes());
    EXPECT_TRUE (next ("node"));
}

TEST_F (Simulator, AppliesNodeTextLinesAndEchoesThem)
{
    const auto line = Osc ("/").s ("ch/02/config \"Snare\" 3 RD\n").bytes();
    send (line);
    auto m = next ("/");
    ASSERT_TRUE (m);
    EXPECT_EQ (m->datagram.bytes, line);
    EXPECT_EQ (sim.valueText ("ch/02/config/name"), "Snare");
    EXPECT_EQ (sim.valueText ("ch/02/config/color"), "RD");

    sim.faults.noSlashEcho = true;
    send (Osc ("/").s ("ch/02/config \"Tom\"").bytes());
    EXPECT_FALSE (contains (untilAnswered(), "/"));
    EXPECT_EQ (sim.valueText ("ch/02/config/name"), "Tom");
}

TEST_F (Simulator, SendsSubscribedReportsUntilUnsubscribed)
{
    send (Osc ("/formatsubscribe").s ("hidden/states").s ("/-stat/tape/state").s ("/-usb/path").i (0).i (0).i (1).bytes());
    send (Osc ("/formatsubscribe").s ("hidden/solo").s ("/-stat/solosw/**").i (1).i (80).i (1).bytes());
    send (Osc ("/formatsubscribe").s ("hidden/prefs").s ("/-prefs/clockrate").i (0).i (0).i (1).bytes());
    send (Osc ("/formatsubscribe").s ("usb/dirnames2").s ("/-usb/dir/***/name").i (43).i (85).i (1).bytes());
    const struct
    {
        const char* alias;
        int size;
    } reports[] = { { "hidden/states", 204 }, { "hidden/solo", 324 }, { "hidden/prefs", 60 }, { "usb/dirnames2", 4 + 42 * 32 } };
    for (const auto& r : reports)
    {
        auto m = next (r.alias);
        ASSERT_TRUE (m) << r.alias;
        ASSERT_EQ (m->tags, "b");
        ASSERT_EQ (m->args[0].blobSize, r.size) << r.alias;
        EXPECT_EQ (readLittleEndian32 (m->args[0].blob), r.size / 4 - 1);
    }
    // It holds no folder on a stick: the names are empty.
    auto names = next ("usb/dirnames2");
    ASSERT_TRUE (names);
    EXPECT_TRUE (std::all_of (names->args[0].blob + 4, names->args[0].blob + names->args[0].blobSize, [] (char c) { return c == 0; }));

    // Reports repeat every rate × 50 ms; the states report stops on its fault switch.
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE (next ("hidden/states")) << k;
    sim.faults.stopStatesReports = true;
    untilAnswered();
    EXPECT_EQ (countWhileTwice ("hidden/states", "hidden/prefs"), 0u);
    sim.faults.stopStatesReports = false;

    // Reports already on their way were made before the switch: the next ones come after a reply.
    sim.faults.wrongBlobSizes = true;
    untilAnswered();
    auto m = next ("hidden/prefs");
    ASSERT_TRUE (m);
    EXPECT_NE (m->args[0].blobSize, 60);
    sim.faults.wrongBlobSizes = false;

    send (Osc ("/renew").s ("hidden/prefs").bytes());
    send (Osc ("/unsubscribe").s ("hidden/solo").bytes());
    untilAnswered();
    EXPECT_EQ (countWhileTwice ("hidden/solo", "hidden/prefs"), 0u);
    EXPECT_EQ (sim.subscriptionCount(), 3u);
    send (Osc ("/unsubscribe").bytes());
    ASSERT_TRUE (sim.waitForReceived ("/unsubscribe", 2, 20000));
    EXPECT_EQ (sim.subscriptionCount(), 0u);
}

TEST_F (Simulator, StatesReportsCarryTheValuesItHolds)
{
    // A key solo switched on shows in every later report, as on a console; the AES50 ports idle.
    send (Osc ("/-stat/keysolo").i (1).bytes());
    send (Osc ("/-stat/tape/state").i (2).bytes());
    send (Osc ("/-stat/tape/title").s ("Encore.wav").bytes());
    send (Osc ("/-stat/aes50/B").s ("Stage box").bytes());
    untilAnswered();
    send (Osc ("/formatsubscribe").s ("hidden/states").s ("/-stat/tape/state").s ("/-usb/path").i (0).i (0).i (1).bytes());
    auto m = next ("hidden/states");
    ASSERT_TRUE (m);
    ASSERT_EQ (m->args[0].blobSize, 204);
    const unsigned char* values = m->args[0].blob + 4;
    EXPECT_EQ (readLittleEndian32 (values), 2);        // tape state
    EXPECT_STREQ (reinterpret_cast<const char*> (values + 36), "Encore.wav");
    EXPECT_EQ (readLittleEndian32 (values + 76), 31);  // AES50 state
    EXPECT_STREQ (reinterpret_cast<const char*> (values + 112), "Stage box");
    EXPECT_EQ (readLittleEndian32 (values + 184), 1);  // key solo
    EXPECT_EQ (readLittleEndian32 (values + 188), 0);  // recorder state

    // The AES50 state is one it holds like the others.
    ASSERT_TRUE (sim.setValueText ("-stat/aes50/state", "6"));
    m = next ("hidden/states");
    ASSERT_TRUE (m);
    EXPECT_EQ (readLittleEndian32 (m->args[0].blob + 4 + 76), 6);
}

TEST_F (Simulator, SoloAndPreferenceReportsCarryTheValuesItHolds)
{
    // A solo switch, and every preference of the report on a step of its own as far as its range
    // goes; the show control stays on SCENES, where the console starts.
    send (Osc ("/-stat/solosw/05").i (1).bytes());
    for (int k = 0; k < reports::kPrefsValues; ++k)
        if (std::string (reports::kPrefsAddresses[k]) != "/-prefs/show_control")
            send (Osc (reports::kPrefsAddresses[k]).i (k + 2).bytes());
    untilAnswered();
    ASSERT_EQ (sim.valueText ("-prefs/show_control"), "SCENES");
    send (Osc ("/formatsubscribe").s ("hidden/solo").s ("/-stat/solosw/**").i (1).i (80).i (1).bytes());
    send (Osc ("/formatsubscribe").s ("hidden/prefs").s ("/-prefs/clockrate").i (0).i (0).i (1).bytes());

    auto solo = next ("hidden/solo");
    ASSERT_TRUE (solo);
    ASSERT_EQ (solo->args[0].blobSize, 324);
    for (int k = 0; k < reports::kSoloValues; ++k)
        EXPECT_EQ (readLittleEndian32 (solo->args[0].blob + 4 + 4 * k), k == 4 ? 1 : 0) << "solo switch " << k + 1;

    auto prefs = next ("hidden/prefs");
    ASSERT_TRUE (prefs);
    ASSERT_EQ (prefs->args[0].blobSize, 60);
    for (int k = 0; k < reports::kPrefsValues; ++k)
    {
        const int held = sim.stepOf (reports::kPrefsAddresses[k]);
        EXPECT_NE (held, 0) << reports::kPrefsAddresses[k];
        EXPECT_EQ (readLittleEndian32 (prefs->args[0].blob + 4 + 4 * k), held) << reports::kPrefsAddresses[k];
    }
}

TEST_F (Simulator, SendsMeterSetsOfTheirSize)
{
    send (Osc ("/batchsubscribe").s ("meters/5").s ("/meters/5").i (3).i (0).i (1).bytes());
    send (Osc ("/batchsubscribe").s ("meters/17").s ("/meters/17").i (0).i (0).i (1).bytes());
    auto m = next ("meters/5");
    ASSERT_TRUE (m);
    ASSERT_EQ (m->tags, "b");
    EXPECT_EQ (m->args[0].blobSize, 4 * (27 + 1));
    EXPECT_EQ (readLittleEndian32 (m->args[0].blob), 27);
    // There is no set 17.
    ASSERT_TRUE (sim.waitForReceived ("/batchsubscribe", 2, 20000));
    EXPECT_EQ (sim.subscriptionCount(), 1u);

    sim.faults.wrongBlobSizes = true;
    untilAnswered();
    m = next ("meters/5");
    ASSERT_TRUE (m);
    EXPECT_NE (readLittleEndian32 (m->args[0].blob), m->args[0].blobSize / 4 - 1);
}

// A console at rest reports silence and no gain reduction, each word as the editor reads it:
// levels of 0 and, where a float set carries gain reduction, gains of 1; the analyser's bands
// (two 16-bit halves to a word) at their floor; set 16's 16-bit gains and set 14's effect meters
// at 0. With the switch for changing meters every report differs from the one before.
TEST_F (Simulator, MetersReadAsAConsoleAtRestUnlessAskedToChange)
{
    struct Words
    {
        int set, first, end;
    };
    // The gain-reduction words of the float sets: channels' gates and dynamics, the dynamics of
    // buses, matrices and mains, the selected strip's gate and dynamics, the talkback's.
    const Words gains[] = { { 1, 32, 96 }, { 2, 25, 49 }, { 6, 1, 3 }, { 11, 3, 4 } };
    auto atRest = [&] (int set, int k) {
        if (set == 15)
            return 0x80008000u;
        for (const Words& g : gains)
            if (g.set == set && k >= g.first && k < g.end)
                return std::bit_cast<uint32_t> (1.0f);
        return 0u;
    };
    auto words = [] (const Message& m) {
        std::vector<uint32_t> w (static_cast<size_t> (m.args[0].blobSize / 4 - 1));
        for (size_t k = 0; k < w.size(); ++k)
            w[k] = static_cast<uint32_t> (readLittleEndian32 (m.args[0].blob + 4 * (k + 1)));
        return w;
    };
    auto subscribe = [this] (int set) {
        const std::string alias = "meters/" + std::to_string (set);
        send (Osc ("/batchsubscribe").s (alias.c_str()).s (("/" + alias).c_str()).i (0).i (0).i (1).bytes());
    };
    const int sets = static_cast<int> (std::size (consolesim::ConsoleSim::kMeterSetSizes));
    for (int set = 0; set < sets; ++set)
        subscribe (set);
    for (int set = 0; set < sets; ++set)
    {
        const std::string alias = "meters/" + std::to_string (set);
        auto m = next (alias);
        ASSERT_TRUE (m) << set;
        send (Osc ("/unsubscribe").s (alias.c_str()).bytes());
        const auto w = words (*m);
        ASSERT_EQ (w.size(), static_cast<size_t> (consolesim::ConsoleSim::kMeterSetSizes[set]));
        for (int k = 0; k < static_cast<int> (w.size()); ++k)
            EXPECT_EQ (w[static_cast<size_t> (k)], atRest (set, k)) << "set " << set << " word " << k;
    }

    sim.faults.changingMeters = true;
    subscribe (16);
    untilAnswered();
    auto first = next ("meters/16");
    auto second = next ("meters/16");
    ASSERT_TRUE (first && second);
    EXPECT_NE (words (*first), words (*second));
    EXPECT_NE (words (*first), std::vector<uint32_t> (48, 0u));
}

TEST_F (Simulator, PushesChangesToRemoteClientsOnly)
{
    // A leaf message is applied and answered with nothing.
    send (Osc ("/ch/01/mix/fader").f (0.75f).bytes());
    send (Osc ("/load").s ("scene").i (7).i (0).i (0).bytes());
    EXPECT_TRUE (untilAnswered().empty());
    EXPECT_EQ (sim.stepOf ("ch/01/mix/fader"), 767);

    // A change on the console goes to no one yet: setValueText sends before it returns.
    const size_t sentBefore = sim.sentCount();
    ASSERT_TRUE (sim.setValueText ("ch/01/mix/on", "ON"));
    EXPECT_EQ (sim.sentCount(), sentBefore);

    send (Osc ("/xremote").bytes());
    ASSERT_TRUE (sim.waitForReceived ("/xremote", 1, 20000));
    ASSERT_TRUE (sim.setValueText ("ch/01/mix/fader", "0"));
    auto m = next ("/ch/01/mix/fader");
    ASSERT_TRUE (m);
    ASSERT_EQ (m->tags, "f");
    EXPECT_FLOAT_EQ (m->args[0].f, static_cast<float> (sim.stepOf ("ch/01/mix/fader")) / 1023.0f);

    // With the echo switch, every received change comes back to the remote clients.
    sim.faults.echoChanges = true;
    send (Osc ("/ch/01/config/name").s ("Echo").bytes());
    m = next ("/ch/01/config/name");
    ASSERT_TRUE (m);
    EXPECT_EQ (m->args[0].s, "Echo");

    // From the foreign port when that fault is on.
    sim.faults.foreignPort = true;
    ASSERT_TRUE (sim.setValueText ("ch/01/mix/on", "OFF"));
    m = next ("/ch/01/mix/on");
    ASSERT_TRUE (m);
    EXPECT_EQ (m->datagram.fromPort, sim.getForeignPort());
    EXPECT_NE (sim.getForeignPort(), 10023);

    send (Osc ("/unsubscribe").bytes());
    ASSERT_TRUE (sim.waitForReceived ("/unsubscribe", 1, 20000));
    EXPECT_EQ (sim.remoteClientCount(), 0u);
}

TEST_F (Simulator, DumpsTheShowHeaderAndTheEntriesWithData)
{
    ASSERT_TRUE (sim.setValueText ("-show/showfile/scene/003/hasdata", "1"));
    ASSERT_TRUE (sim.setValueText ("-show/showfile/scene/003/name", "Verse"));
    send (Osc ("/showdump").bytes());
    const auto addresses = untilAnswered();
    EXPECT_EQ (addresses, (std::vector<std::string> { "/-show/showfile/show", "/-show/showfile/scene/003", "/-show/prepos" }));
}

TEST_F (Simulator, SendsMalformedPacketsOnRequest)
{
    for (auto kind : { consolesim::Malformed::Truncated, consolesim::Malformed::OversizedBlob, consolesim::Malformed::BadTypeTags,
                       consolesim::Malformed::NoNulInAddress })
    {
        sim.sendMalformed (kind, "127.0.0.1", client->boundPort);
        const auto d = client->receive (20000);
        ASSERT_TRUE (d);
        OscMessageView view;
        EXPECT_FALSE (parseOscMessage (d->bytes.data(), static_cast<int> (d->bytes.size()), view));
        EXPECT_EQ (d->bytes.size() % 4, 0u);
    }
}
} // namespace
