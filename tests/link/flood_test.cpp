// The receive thread under floods, over loopback: what a foreign host or a flooding console costs
// the message thread. What the message thread would drop is dropped before it, and meter sets
// stored while it is busy reach the windows once, from a buffer that the receive thread is not
// writing. The message loop does not run while a flood is read, as on a busy editor.

#include "link/decoders.h"
#include "link/osccom.h"
#include "tests/link/link_test_support.h"
#include "tests/queue/settle.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace
{
using linktest::countedBlob;
using linktest::dispatchUntil;
using linktest::Osc;
using linktest::RawUdp;

// Counts the datagrams that reach the message thread.
class CountingCom : public osc::OscCom
{
public:
    void handleMessage (const juce::Message& message) override
    {
        ++reached;
        OscCom::handleMessage (message);
    }
    int reached = 0;
};

// A meter report of the set whose every word is the value.
std::vector<char> meterReport (int set, int32_t value)
{
    const int words = reports::kMeterSetSizes[set];
    auto blob = countedBlob (4 * static_cast<size_t> (words + 1), words);
    for (int k = 1; k <= words; ++k)
        std::memcpy (blob.data() + 4 * k, &value, 4);
    return Osc (("meters/" + std::to_string (set)).c_str()).b (blob).bytes();
}

class Flood : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = buildConsoleTree();
        local = buildLocalTree();
        console = RawUdp::onFreeLoopback (kConsolePort);
        foreign = RawUdp::onFreeLoopback (kConsolePort);
        ASSERT_TRUE (console != nullptr && foreign != nullptr);
        osc::LinkHooks hooks;
        decoders.installInto (hooks);
        com = std::make_unique<CountingCom>();
        com->setHooks (std::move (hooks));
        com->setConsoleAddressText (console->boundAddress);
        com->reconnect();
        ASSERT_TRUE (udp().hasSocket());
        editorPort = udp().getLocalPort();
    }

    void TearDown() override
    {
        com.reset();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
        juce::MessageManager::deleteInstance();
    }

    UdpConnection& udp() { return *com->getUdpConnection(); }

    // Sends count datagrams from the peer without running the message loop, 32 at a time, each
    // burst once the connection has dealt with the one before (as dealtWith counts), so that
    // the kernel drops none.
    template <typename Make, typename DealtWith>
    bool sendInBursts (const RawUdp& from, int count, Make&& make, DealtWith&& dealtWith)
    {
        const uint64_t before = dealtWith();
        for (int k = 0; k < count; ++k)
        {
            if (! from.sendTo ("127.0.0.1", editorPort, make (k)))
                return false;
            if ((k + 1) % 32 == 0 || k + 1 == count)
                if (! linktest::waitUntil ([&] { return dealtWith() >= before + static_cast<uint64_t> (k + 1); }))
                    return false;
        }
        return true;
    }

    Cparam& leaf (const char* path) { return *findParam (*root, path); }

    juce::MessageManager* messageManager = juce::MessageManager::getInstance(); // before any listener
    std::unique_ptr<Croot> root;
    std::unique_ptr<Clocal> local;
    std::unique_ptr<RawUdp> console, foreign;
    std::vector<Cmessage> meterRecords;
    RecordListener meterListener { [this] (const Cmessage& r) { meterRecords.push_back (r); } };
    // Declared before the OSC object, whose receive thread stores into them.
    ReportDecoders decoders { &meterListener };
    std::unique_ptr<CountingCom> com;
    int editorPort = 0;
};

TEST_F (Flood, WhileConnectedOnlyTheConsoleReachesTheMessageThread)
{
    com->setConnected (true);
    const auto fader = Osc ("/ch/01/mix/fader").f (0.25f).bytes();
    const auto report = Osc ("hidden/prefs").b (countedBlob (60, 14)).bytes();
    RawUdp otherPort (console->boundAddress, 0);
    ASSERT_TRUE (otherPort.ok());

    // Console messages, reports and replies from another host, and from the console's address
    // on another port.
    constexpr int kFlood = 2000;
    const std::vector<char>* kinds[] = { &fader, &report, &fader };
    ASSERT_TRUE (sendInBursts (*foreign, kFlood, [&] (int k) { return *kinds[k % 3]; }, [&] { return udp().getReadCount(); }));
    ASSERT_TRUE (sendInBursts (otherPort, 10, [&] (int) { return report; }, [&] { return udp().getReadCount(); }));
    EXPECT_EQ (udp().getRefusedCount(), static_cast<uint64_t> (kFlood + 10));

    // The console's own report still reaches its decoder.
    auto prefs = countedBlob (60, 14);
    prefs[4] = 1; // "/-prefs/clockrate"
    ASSERT_TRUE (console->sendTo ("127.0.0.1", editorPort, Osc ("hidden/prefs").b (prefs).bytes()));
    ASSERT_TRUE (dispatchUntil ([&] { return leaf ("-prefs/clockrate").getValue() == 1; }));
    ASSERT_TRUE (queuetest::deliverPosted (std::chrono::steady_clock::now() + std::chrono::seconds (20)));
    EXPECT_EQ (com->reached, 1);
}

TEST_F (Flood, WhileSearchingOnlyDiscoveryAndStatusRepliesReachTheMessageThread)
{
    ASSERT_FALSE (com->isConnected());
    RawUdp foreignOtherPort (foreign->boundAddress, 0);
    ASSERT_TRUE (foreignOtherPort.ok());
    const char* const own = foreign->boundAddress.c_str();
    const auto xinfo = [] (const char* address, int strings) {
        Osc m ("/xinfo");
        const char* const texts[] = { address, "Desk", "Z74", "3.10", "extra" };
        for (int k = 0; k < strings; ++k)
            m.s (texts[k]);
        return m.bytes();
    };
    const struct
    {
        const RawUdp* from;
        std::vector<char> message;
        bool reaches;
    } cases[] = {
        { foreign.get(), xinfo (own, 4), true },                          // a console found
        { foreign.get(), xinfo (own, 3), false },                         // too few strings
        { foreign.get(), xinfo (own, 5), false },                         // too many
        { foreign.get(), xinfo (console->boundAddress.c_str(), 4), false }, // another host's address
        { foreign.get(), xinfo ("1.2.3", 4), false },                     // no address
        { &foreignOtherPort, xinfo (own, 4), false },                     // not from the console port
        { foreign.get(), Osc ("/status").s ("active").s (own).s ("Desk").bytes(), false }, // not the target
        { console.get(), Osc ("/status").s ("active").s ("x").s ("Desk").bytes(), true },  // the target
        { console.get(), Osc ("/status").s ("active").s ("x").bytes(), false },
        { console.get(), Osc ("/ch/01/mix/fader").f (0.5f).bytes(), false },
        { console.get(), meterReport (2, 7), false },
        { console.get(), Osc ("hidden/states").b (countedBlob (204, 50)).bytes(), false },
    };
    int reaching = 0;
    for (const auto& c : cases)
    {
        ASSERT_TRUE (c.from->sendTo ("127.0.0.1", editorPort, c.message));
        reaching += c.reaches ? 1 : 0;
    }
    ASSERT_TRUE (dispatchUntil ([&] { return udp().getReadCount() >= std::size (cases); }));
    ASSERT_TRUE (queuetest::deliverPosted (std::chrono::steady_clock::now() + std::chrono::seconds (20)));
    EXPECT_EQ (com->reached, reaching);
    EXPECT_EQ (udp().getRefusedCount(), std::size (cases) - static_cast<size_t> (reaching));
}

TEST_F (Flood, MeterSetsStoredWhileTheMessageThreadIsBusyReachItOnceWithTheirLatestValues)
{
    com->setConnected (true);
    constexpr int kReports = 300;
    ASSERT_TRUE (sendInBursts (*console, kReports, [] (int k) { return meterReport (k % 2 == 0 ? 2 : 16, k); },
                               [&] { return udp().getReadCount(); }));

    ASSERT_TRUE (dispatchUntil ([&] { return meterRecords.size() >= 2; }));
    ASSERT_TRUE (queuetest::deliverPosted (std::chrono::steady_clock::now() + std::chrono::seconds (20)));
    ASSERT_EQ (meterRecords.size(), 2u);
    const struct
    {
        int set;
        int32_t latest;
    } expected[] = { { 2, kReports - 2 }, { 16, kReports - 1 } };
    for (size_t k = 0; k < 2; ++k)
    {
        const Cmessage& r = meterRecords[k];
        EXPECT_EQ (r.kind, 'M');
        EXPECT_EQ (r.index, expected[k].set);
        ASSERT_EQ (r.pointer, decoders.meterBuffer (expected[k].set));
        const auto* words = static_cast<const int32_t*> (r.pointer);
        EXPECT_EQ (words[0], expected[k].latest);
        EXPECT_EQ (words[reports::kMeterSetSizes[expected[k].set] - 1], expected[k].latest);
    }
    EXPECT_EQ (decoders.replacedMeterSets(), static_cast<uint64_t> (kReports - 2));
    EXPECT_EQ (com->reached, 0);
}

// Run again under ThreadSanitizer: the receive thread writes one buffer of a set while the
// message thread reads the other.
TEST_F (Flood, TheWindowsReadEveryMeterSetWholeWhileTheNextIsWritten)
{
    com->setConnected (true);
    constexpr int kReports = 2000;
    const int words = reports::kMeterSetSizes[2];
    int32_t latest = 0;
    int torn = 0;
    RecordListener check { [&] (const Cmessage& r) {
        const auto* values = static_cast<const int32_t*> (r.pointer);
        for (int k = 1; k < words; ++k)
            torn += values[k] != values[0] ? 1 : 0;
        torn += values[0] < latest ? 1 : 0;
        latest = values[0];
    } };
    decoders.setGuiListener (&check);

    // The console sends while the message thread takes the sets; it stays at most 64 reports
    // ahead of the receive thread, so that the kernel drops none.
    std::atomic<bool> sent { false };
    std::thread sender ([&] {
        for (int k = 1; k <= kReports; ++k)
        {
            if (! linktest::waitUntil ([&] { return udp().getReadCount() + 64 >= static_cast<uint64_t> (k); })
                || ! console->sendTo ("127.0.0.1", editorPort, meterReport (2, k)))
                return;
        }
        sent = true;
    });
    const bool all = dispatchUntil ([&] { return latest == kReports; }, 60000);
    sender.join();
    decoders.setGuiListener (&meterListener);
    ASSERT_TRUE (sent);
    ASSERT_TRUE (all);
    EXPECT_EQ (torn, 0);
}
} // namespace
