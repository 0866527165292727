#pragma once
// The editor's only UDP socket. Its thread ("UDP connection") receives every datagram and posts
// it, unparsed, to the OSC object on the message thread; every part of the link sends through
// it to one target host on the console port. The thread sleeps until a datagram arrives or it is
// asked to stop.

#include "link/oscmessage.h"
#include "link/platform.h"
#include "model/queue/cmessagequeue.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>

inline constexpr int kConsolePort = 10023;

// A received datagram (MyMessage kind 3) with the address and port it came from.
class DatagramMessage : public MyMessage
{
public:
    DatagramMessage (juce::MemoryBlock bytes, juce::String fromAddress, int fromPort)
        : MyMessage (MyMessage::Datagram, std::move (bytes)), senderAddress (std::move (fromAddress)), senderPort (fromPort)
    {
    }

    const juce::String senderAddress;
    const int senderPort;
};

// What the receive thread may hand a datagram from the target to at once, on its own thread,
// instead of posting it to the message thread.
class DatagramReceiver
{
public:
    virtual ~DatagramReceiver() = default;
    // A datagram from the target host's console port; true when it has been dealt with.
    virtual bool receiveFromTarget (const char* data, int length) = 0;
};

// Serialises every write to the socket; the sync request lock and the subscription lock are
// always taken before it, never after.
juce::CriticalSection& udpSendLock();

class UdpConnection : public juce::Thread, private juce::Thread::Listener
{
public:
    // Each kept datagram from the target host's console port goes to the receiver first, when
    // there is one; the others, and those the receiver did not take, are posted to the listener.
    explicit UdpConnection (juce::MessageListener* listener, DatagramReceiver* receiver = nullptr);
    ~UdpConnection() override;

    // Creates a broadcast-enabled socket bound to any address and a new ephemeral port, aims it
    // at host:10023 and starts the thread. Does nothing while a socket exists.
    void connect (const juce::String& host);
    // Stops the thread (2000 ms), then deletes the socket.
    void disconnect();

    // One datagram to the target host. True only when the socket took every byte; without a
    // socket nothing is sent and only a length of 0 succeeds.
    bool sendDatagram (const void* bytes, int length);
    // One datagram to another host on the same port (the discovery probes); false without a
    // socket.
    bool sendToHost (const juce::String& host, const void* bytes, int length);

    juce::String getHost() const;
    int getPort() const { return port.load(); }
    bool hasSocket() const;
    int getLocalPort() const;

    // Makes the receive loop behave as after a failed wait: it gives up the socket and ends, so
    // that sends fail until the next connect.
    void failReceiveForTesting()
    {
        receiveFailed.store (true);
        wake.raise();
    }

    // Datagrams read so far, kept or dropped; each is counted once it has been handed on.
    uint64_t getReadCount() const { return readCount.load(); }

    void run() override;

private:
    void exitSignalSent() override { wake.raise(); }
    void readWaiting (juce::DatagramSocket& from);
    void giveUpSocket();

    juce::MessageListener* const listener;
    DatagramReceiver* const receiver;
    // Replaced only under the UDP send lock; read by the receive thread, which alone deletes it
    // while it runs.
    std::unique_ptr<juce::DatagramSocket> socket;
    std::atomic<juce::DatagramSocket*> receiveSocket { nullptr };
    juce::String host;
    std::atomic<uint32_t> hostAddress { 0 }; // the host in network order, 0 when it is no address
    std::atomic<int> port { 0 };
    std::atomic<bool> receiveFailed { false };
    std::atomic<uint64_t> readCount { 0 };
    platform::WakeSignal wake; // a stop request ends the receive loop's wait
    int lastLocalPort = -1;
};

// The single UDP connection of the run, set by the OSC object; null while there is none, and
// then every sender skips sending.
extern std::atomic<UdpConnection*> udpConnection;
