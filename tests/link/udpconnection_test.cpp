// The UDP connection over loopback: which datagrams are posted, the send rules and reconnects.

#include "link/udpconnection.h"
#include "tests/link/link_test_support.h"
#include "tests/queue/settle.h"

#include <gtest/gtest.h>

namespace
{
using linktest::dispatchUntil;
using linktest::RawUdp;

// Collects the datagrams posted to the message thread.
struct Collector : public juce::MessageListener
{
    // Runs on the message thread and copies the payload into a vector of its own, so the tests can
    // compare bytes after the message is gone. Messages of another type fall through the cast and
    // leave the list as it was.
    void handleMessage (const juce::Message& message) override
    {
        if (const auto* d = dynamic_cast<const DatagramMessage*> (&message))
            received.push_back ({ std::vector<char> (static_cast<const char*> (d->data.getData()),
                                                     static_cast<const char*> (d->data.getData()) + d->data.getSize()),
                                  d->senderAddress.toStdString(), d->senderPort });
    }
    // Filled in the order of delivery. The tests read it on the thread that runs the dispatch
    // loop, so it needs no lock.
    std::vector<linktest::Datagram> received;
};

// Each test starts with a bound console socket and a connection that is not yet connected; the
// test calls connect itself, which lets one of them check sends made before it.
class Udp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The thread that creates the message manager becomes the message thread, so this comes
        // before the listener and the connection that posts to it.
        juce::MessageManager::getInstance();
        collector = std::make_unique<Collector>();
        connection = std::make_unique<UdpConnection> (collector.get());
        // The port is fixed because the connection sends to kConsolePort; what varies is the
        // loopback address, which the tests read from boundAddress.
        console = RawUdp::onFreeLoopback (kConsolePort);
        ASSERT_NE (console, nullptr);
    }

    void TearDown() override
    {
        // The connection goes first because it holds a bare pointer to the collector. The short
        // dispatch run then takes what is still queued before the message manager is deleted.
        connection.reset();
        collector.reset();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
        juce::MessageManager::deleteInstance();
    }

    std::unique_ptr<RawUdp> console;
    std::unique_ptr<Collector> collector;
    std::unique_ptr<UdpConnection> connection;
};

TEST_F (Udp, KeepsOnlyWholeDatagramsOfFourByteWords)
{
    connection->connect (console->boundAddress);
    ASSERT_TRUE (connection->hasSocket());
    const int localPort = connection->getLocalPort();
    ASSERT_GT (localPort, 0);

    // Kept are 4, 1500 and 8. 0 is empty, 2 and 1498 are no multiple of four, and 1504 and 65000
    // are whole words but too long. The 8 at the end shows that reading goes on after an oversized
    // datagram.
    const std::initializer_list<size_t> sizes { 0, 2, 1498, 4, 1504, 1500, 65000, 8 };
    for (size_t size : sizes)
        ASSERT_TRUE (console->sendTo ("127.0.0.1", localPort, std::vector<char> (size, 'x')));
    // Every datagram has been read and what was kept has been delivered.
    ASSERT_TRUE (dispatchUntil ([&] { return connection->getReadCount() == sizes.size(); }));
    // The read count includes dropped datagrams and says nothing of delivery, so the posted
    // messages are run through before the list is checked.
    ASSERT_TRUE (queuetest::deliverPosted (std::chrono::steady_clock::now() + std::chrono::seconds (20)));

    ASSERT_EQ (collector->received.size(), 3u);
    EXPECT_EQ (collector->received[0].bytes.size(), 4u);
    EXPECT_EQ (collector->received[1].bytes, std::vector<char> (1500, 'x'));
    EXPECT_EQ (collector->received[2].bytes.size(), 8u);
    EXPECT_EQ (collector->received[0].fromAddress, console->boundAddress);
    EXPECT_EQ (collector->received[0].fromPort, kConsolePort);
}

TEST_F (Udp, ABurstOfDatagramsIsReadWholeAndInTheOrderSent)
{
    connection->connect (console->boundAddress);
    const int localPort = connection->getLocalPort();
    ASSERT_GT (localPort, 0);

    // More than the receive loop takes from the kernel in one read.
    constexpr int kCount = 50;
    for (int k = 0; k < kCount; ++k)
    {
        // Four bytes, so the datagram passes the whole-word rule, and the number tells its place:
        // k = 37 gives 'n', '3', '7', 0.
        const char word[4] = { 'n', static_cast<char> ('0' + k / 10), static_cast<char> ('0' + k % 10), 0 };
        ASSERT_TRUE (console->sendTo ("127.0.0.1", localPort, word, 4));
    }
    ASSERT_TRUE (dispatchUntil ([&] { return connection->getReadCount() == kCount; }));
    ASSERT_TRUE (queuetest::deliverPosted (std::chrono::steady_clock::now() + std::chrono::seconds (20)));

    ASSERT_EQ (collector->received.size(), static_cast<size_t> (kCount));
    for (int k = 0; k < kCount; ++k)
    {
        const char word[4] = { 'n', static_cast<char> ('0' + k / 10), static_cast<char> ('0' + k % 10), 0 };
        EXPECT_EQ (collector->received[static_cast<size_t> (k)].bytes, std::vector<char> (word, word + 4)) << k;
    }
}

TEST_F (Udp, AtMostTheInboxLimitWaitsForTheMessageThreadAndTheRestIsCounted)
{
    connection->connect (console->boundAddress);
    const int localPort = connection->getLocalPort();
    ASSERT_GT (localPort, 0);

    // A flood while the message thread is busy: sent 32 at a time, each burst once the receive
    // thread has taken the one before, so that the kernel drops none.
    constexpr int kFlood = 1000;
    // Three digits fill the word without a closing zero: k = 407 gives "n407". This is unique up
    // to 999, the last of the flood.
    const auto word = [] (int k) {
        return std::vector<char> { 'n', static_cast<char> ('0' + k / 100), static_cast<char> ('0' + k / 10 % 10),
                                   static_cast<char> ('0' + k % 10) };
    };
    for (int k = 0; k < kFlood; ++k)
    {
        ASSERT_TRUE (console->sendTo ("127.0.0.1", localPort, word (k)));
        // 1000 is no multiple of 32: the last full burst ends at 992, so the second condition
        // waits for the remaining eight.
        if ((k + 1) % 32 == 0 || k + 1 == kFlood)
            ASSERT_TRUE (linktest::waitUntil ([&] {
                // Each datagram taken is either waiting or counted as overflow, so the sum equals
                // the number sent. The wait must not dispatch messages, or the inbox would drain
                // and the limit would not be reached.
                return connection->getWaitingCount() + connection->getOverflowCount() == static_cast<uint64_t> (k + 1);
            }));
    }
    EXPECT_EQ (connection->getWaitingCount(), ReceiveInbox::kLimit);
    EXPECT_EQ (connection->getOverflowCount(), kFlood - ReceiveInbox::kLimit);

    // The first ones reach the message thread, in order; the dropped ones count as read.
    ASSERT_TRUE (dispatchUntil ([&] { return connection->getReadCount() == kFlood; }));
    ASSERT_TRUE (queuetest::deliverPosted (std::chrono::steady_clock::now() + std::chrono::seconds (20)));
    ASSERT_EQ (collector->received.size(), ReceiveInbox::kLimit);
    // The oldest are kept: a full inbox refuses the newcomer instead of pushing out an earlier
    // datagram.
    for (size_t k = 0; k < ReceiveInbox::kLimit; ++k)
        EXPECT_EQ (collector->received[k].bytes, word (static_cast<int> (k))) << k;

    // Once drained, the inbox takes datagrams again.
    ASSERT_TRUE (console->sendTo ("127.0.0.1", localPort, word (999)));
    ASSERT_TRUE (dispatchUntil ([&] { return collector->received.size() == ReceiveInbox::kLimit + 1; }));
    EXPECT_EQ (collector->received.back().bytes, word (999));
}

TEST_F (Udp, SendsGoToTheTargetOnTheConsolePort)
{
    // An empty send succeeds even without a socket, while four bytes before connect are refused.
    EXPECT_TRUE (connection->sendDatagram ("", 0));
    EXPECT_FALSE (connection->sendDatagram ("abcd", 4));
    EXPECT_FALSE (connection->sendToHost (console->boundAddress, "abcd", 4));

    connection->connect (console->boundAddress);
    EXPECT_EQ (connection->getPort(), kConsolePort);
    ASSERT_TRUE (connection->sendDatagram ("abcd", 4));
    auto got = console->receive (20000);
    ASSERT_TRUE (got.has_value());
    EXPECT_EQ (got->bytes, linktest::bytesOf ("abcd", 4));
    // Sending and receiving share one socket, so a console that answers the sender's port reaches
    // the receive loop.
    EXPECT_EQ (got->fromPort, connection->getLocalPort());

    // A connect while a socket exists changes nothing.
    const int localPort = connection->getLocalPort();
    // A different host is passed on purpose: both the old target and the old local port must
    // survive the call.
    connection->connect ("127.0.0.1");
    EXPECT_EQ (connection->getHost(), juce::String (console->boundAddress));
    EXPECT_EQ (connection->getLocalPort(), localPort);

    // Probes go to the given host on the same port.
    auto other = RawUdp::onFreeLoopback (kConsolePort);
    ASSERT_NE (other, nullptr);
    ASSERT_TRUE (connection->sendToHost (other->boundAddress, "efgh", 4));
    got = other->receive (20000);
    ASSERT_TRUE (got.has_value());
    EXPECT_EQ (got->bytes, linktest::bytesOf ("efgh", 4));
}

TEST_F (Udp, AFailedReceiveEndsSendingUntilTheNextConnect)
{
    connection->connect (console->boundAddress);
    const int firstPort = connection->getLocalPort();
    connection->failReceiveForTesting();
    // The receive loop ends on its own thread, so the loss of the socket is waited for, not
    // checked at once.
    ASSERT_TRUE (dispatchUntil ([&] { return ! connection->hasSocket(); }));
    EXPECT_FALSE (connection->sendDatagram ("abcd", 4));

    // A reconnect sends and receives on a new local port.
    connection->disconnect();
    connection->connect (console->boundAddress);
    ASSERT_TRUE (connection->hasSocket());
    EXPECT_NE (connection->getLocalPort(), firstPort);
    ASSERT_TRUE (connection->sendDatagram ("abcd", 4));
    const auto got = console->receive (20000);
    ASSERT_TRUE (got.has_value());
    // The answer goes to the port the console saw, which proves that the new socket is being read
    // as well as written.
    ASSERT_TRUE (console->sendTo ("127.0.0.1", got->fromPort, "wxyz", 4));
    EXPECT_TRUE (dispatchUntil ([&] { return collector->received.size() == 1; }));
}

} // namespace
