// The link against the console simulator over loopback: the UDP thread, the message thread and
// the change queue together.

#include "link/leafwire.h"
#include "link/osccom.h"
#include "tests/link/link_test_support.h"
#include "tests/queue/settle.h"
#include "tools/consolesim/consolesim.h"

#include "model/console/croot.h"
#include "model/tree/cnode.h"

#include <gtest/gtest.h>

namespace
{
using linktest::dispatchUntil;

class LinkWithSimulator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        juce::MessageManager::getInstance();
        root = buildConsoleTree();
        ASSERT_TRUE (sim.startOnFreeLoopbackAddress());
        com = std::make_unique<osc::OscCom>();
        // Aim the connection at the simulator before anything is sent.
        com->getUdpConnection()->disconnect();
        com->getUdpConnection()->connect (sim.getAddress());
        com->setConnected (true);
        selidx = findParam (*root, "-stat/selidx");
        ASSERT_NE (selidx, nullptr);
        queue = std::make_unique<ChangeQueueHost> (nullptr, com->makeQueueHooks());
    }

    void TearDown() override
    {
        // The receive thread posts the console's values into the queue: it stops before the
        // queue goes.
        if (com != nullptr)
            com->getUdpConnection()->disconnect();
        queue.reset();
        com.reset();
        sim.stop();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
        juce::MessageManager::deleteInstance();
    }

    // Everything the editor was to send has reached the simulator: the queue has handled every
    // record, and a marker sent after its messages has arrived (one socket's datagrams arrive in
    // order).
    void flushToConsole()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (20);
        ASSERT_TRUE (queuetest::dispatchUntil ([&] { return queue->getQueue().isIdle(); }, deadline));
        const std::string marker = "/flush" + std::to_string (++flushes);
        ASSERT_TRUE (com->sendAddressOnly (marker.c_str()));
        ASSERT_TRUE (sim.waitForReceived (marker, 1, 20000));
    }

    void registerForPushes()
    {
        ASSERT_TRUE (com->sendAddressOnly ("/xremote"));
        ASSERT_TRUE (sim.waitForReceived ("/xremote", 1, 20000));
    }

    std::vector<char> lastReceived (const char* address)
    {
        for (const auto& r : sim.received())
            if (r.address == address)
                return r.bytes;
        return {};
    }

    Cparam& leaf (const char* path) { return *findParam (*root, path); }

    std::unique_ptr<Croot> root;
    consolesim::ConsoleSim sim;
    std::unique_ptr<osc::OscCom> com;
    std::unique_ptr<ChangeQueueHost> queue;
    Cparam* selidx = nullptr;
    int flushes = 0;
};

TEST_F (LinkWithSimulator, EditsReachTheConsoleByteForByte)
{
    leaf ("ch/01/mix/fader").setValue (767);
    leaf ("ch/01/eq/1/type").setValue (3);
    leaf ("ch/01/config/name").setText ("Kick");
    ASSERT_TRUE (sim.waitForReceived ("/ch/01/config/name", 1, 20000));

    EXPECT_EQ (lastReceived ("/ch/01/mix/fader"), linktest::bytesOf ("/ch/01/mix/fader\0\0\0\0,f\0\0\x3f\x3f\xef\xfc", 28));
    EXPECT_EQ (lastReceived ("/ch/01/eq/1/type"), linktest::bytesOf ("/ch/01/eq/1/type\0\0\0\0,i\0\0\0\0\0\x03", 28));
    EXPECT_EQ (lastReceived ("/ch/01/config/name"), linktest::bytesOf ("/ch/01/config/name\0\0,s\0\0Kick\0\0\0\0", 32));
    EXPECT_EQ (sim.stepOf ("ch/01/mix/fader"), 767);
    EXPECT_EQ (sim.valueText ("ch/01/config/name"), "Kick");

    // Console-side preferences and status go only through sendNode.
    selidx->setValue (4);
    ASSERT_TRUE (com->sendNode (*selidx));
    ASSERT_TRUE (sim.waitForReceived ("/-stat/selidx", 1, 20000));
    EXPECT_EQ (sim.countReceived ("/-stat/selidx"), 1u);

    // Offline nothing goes out; the address-only messages still do.
    com->setConnected (false);
    leaf ("ch/01/mix/fader").setValue (100);
    EXPECT_FALSE (com->sendNode (leaf ("ch/01/mix/fader")));
    ASSERT_TRUE (com->sendAddressOnly ("/xinfo"));
    ASSERT_TRUE (sim.waitForReceived ("/xinfo", 1, 20000));
    EXPECT_EQ (lastReceived ("/xinfo"), linktest::bytesOf ("/xinfo\0\0,\0\0\0", 12));
    EXPECT_EQ (sim.countReceived ("/ch/01/mix/fader"), 1u);
}

TEST_F (LinkWithSimulator, ANodeRequestFillsTheTreeWithoutEcho)
{
    leaf ("ch/05/mix/on").setValue (1);
    ASSERT_TRUE (sim.waitForReceived ("/ch/05/mix/on", 1, 20000));
    ASSERT_TRUE (sim.setValueText ("ch/05/mix/fader", "-10"));
    ASSERT_TRUE (sim.setValueText ("ch/05/mix/on", "OFF"));

    ASSERT_TRUE (com->queueNodeRequest ("ch/05/mix"));
    ASSERT_TRUE (com->sendPendingRequest());
    // The thread that reads the reply acknowledges it and hands its values to the change queue:
    // the message thread plays no part.
    ASSERT_TRUE (linktest::waitUntil ([&] { return ! com->isRequestPending() && leaf ("ch/05/mix/fader").valueText() == "-10.0"; }));
    ASSERT_TRUE (dispatchUntil ([&] { return leaf ("ch/05/mix/on").getValue() == 0; }));
    EXPECT_EQ (sim.countReceived ("/node"), 1u);

    // The applied values are the console's own: none of them goes back.
    flushToConsole();
    EXPECT_EQ (sim.countReceived ("/ch/05/mix/fader"), 0u);
    EXPECT_EQ (sim.countReceived ("/ch/05/mix/on"), 1u);
}

TEST_F (LinkWithSimulator, ConsoleChangesArriveWithoutEcho)
{
    registerForPushes();
    ASSERT_TRUE (sim.setValueText ("ch/02/mix/fader", "-20"));
    ASSERT_TRUE (sim.setValueText ("ch/02/config/name", "Vocal"));
    ASSERT_TRUE (dispatchUntil ([&] { return leaf ("ch/02/config/name").getString() == "Vocal"; }));
    EXPECT_EQ (leaf ("ch/02/mix/fader").valueText(), "-20.0");

    flushToConsole();
    for (const auto& r : sim.received())
        EXPECT_TRUE (r.address == "/xremote" || r.address.rfind ("/flush", 0) == 0) << r.address;
}

TEST_F (LinkWithSimulator, ForeignPortsAndMalformedPacketsAreIgnored)
{
    registerForPushes();
    const std::string editor = "127.0.0.1";
    const int editorPort = com->getUdpConnection()->getLocalPort();

    sim.faults.foreignPort = true;
    ASSERT_TRUE (sim.setValueText ("ch/03/mix/fader", "-30"));
    for (auto kind : { consolesim::Malformed::Truncated, consolesim::Malformed::OversizedBlob, consolesim::Malformed::BadTypeTags,
                       consolesim::Malformed::NoNulInAddress })
        sim.sendMalformed (kind, editor, editorPort);
    sim.faults.foreignPort = false;
    for (auto kind : { consolesim::Malformed::Truncated, consolesim::Malformed::OversizedBlob, consolesim::Malformed::BadTypeTags,
                       consolesim::Malformed::NoNulInAddress })
        sim.sendMalformed (kind, editor, editorPort);

    // The next good push from the console port is the first change to arrive.
    ASSERT_TRUE (sim.setValueText ("ch/03/config/name", "Guitar"));
    ASSERT_TRUE (dispatchUntil ([&] { return leaf ("ch/03/config/name").getString() == "Guitar"; }));
    EXPECT_NE (leaf ("ch/03/mix/fader").valueText(), "-30.0");
}

TEST_F (LinkWithSimulator, ANodeTextLineIsAcknowledgedByTheEcho)
{
    leaf ("ch/04/config/name").setText ("Keys");
    ASSERT_TRUE (sim.waitForReceived ("/ch/04/config/name", 1, 20000));
    ASSERT_TRUE (sim.setValueText ("ch/04/config/name", "Other"));

    sim.faults.noSlashEcho = true;
    ASSERT_TRUE (com->queueNodeTextSend ("/ch/04/config"));
    ASSERT_TRUE (com->sendPendingRequest());
    ASSERT_TRUE (sim.waitForReceived ("/", 1, 20000));
    // Whatever the simulator sent has been read and dispatched: nothing acknowledged the line.
    ASSERT_TRUE (dispatchUntil ([&] { return com->getUdpConnection()->getReadCount() >= sim.sentCount(); }));
    ASSERT_TRUE (queuetest::deliverPosted (std::chrono::steady_clock::now() + std::chrono::seconds (20)));
    EXPECT_TRUE (com->isRequestPending());

    sim.faults.noSlashEcho = false;
    ASSERT_TRUE (com->sendPendingRequest());
    ASSERT_TRUE (dispatchUntil ([&] { return ! com->isRequestPending(); }));
    EXPECT_EQ (sim.valueText ("ch/04/config/name"), "Keys");
    EXPECT_EQ (lastReceived ("/"), linktest::Osc ("/").s ("ch/04/config \"Keys\" 1 OFF 0\n").bytes());
}
} // namespace
