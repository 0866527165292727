#pragma once
// The editor's only UDP socket. Its thread ("UDP connection") receives every datagram, asks the
// OSC object on that thread what becomes of it, and hands what the message thread must see to a
// bounded inbox there; every part of the link sends through it to one target host on the console
// port. The thread sleeps until a datagram arrives, deferred work is due or it is asked to stop.

#include "link/oscmessage.h"
#include "link/platform.h"
#include "link/receiveinbox.h"
#include "model/queue/cmessagequeue.h"
#include "model/queue/threadstop.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>
#include <string>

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

// What the receive thread asks about each datagram, on its own thread, so that only what the
// message thread must see is handed to it.
class DatagramReceiver
{
public:
    virtual ~DatagramReceiver() = default;

    struct Sender
    {
        uint32_t address = 0; // network order
        int port = 0;
        bool isTarget = false; // the target host's console port

        // The address in dotted-quad form ("192.168.1.1").
        std::string addressText() const;
    };

    enum class Route
    {
        handled,       // dealt with on the receive thread
        handledStored, // dealt with, and stored work that deliverStored hands on
        messageThread, // to be dispatched on the message thread
        dropped        // refused
    };

    virtual Route route (const char* data, int length, const Sender& from) = 0;
    // On the message thread, after the receive thread stored work (handledStored).
    virtual void deliverStored() = 0;
};

// Serialises every write to the socket; the sync request lock and the subscription lock are
// always taken before it, never after.
juce::CriticalSection& udpSendLock();

class UdpConnection : public juce::Thread, private juce::Thread::Listener, private juce::MessageListener
{
public:
    // Each kept datagram goes to the receiver first, when there is one, which decides where it
    // goes. Those for the message thread (all of them without a receiver) wait in a bounded
    // inbox and reach the listener's handleMessage there, one DatagramMessage each, in the order
    // they came.
    explicit UdpConnection (juce::MessageListener* listener, DatagramReceiver* receiver = nullptr);
    ~UdpConnection() override;

    // Creates a broadcast-enabled socket bound to any address and a new ephemeral port, aims it
    // at host:10023 and starts the thread. Does nothing while a socket exists.
    void connect (const juce::String& host);
    // Stops the thread (2000 ms), then deletes the socket.
    void disconnect();
    // Stops the thread (2000 ms) and keeps the socket: sends still go out, nothing is received
    // until the next connect.
    void stopReceiving() { stopThreadWithoutForce (*this, 2000); }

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

    // Datagrams read so far, kept or dropped. Each is counted once it has been dealt with: on
    // the receive thread when it was handled or dropped there, on the message thread once the
    // listener has handled it.
    uint64_t getReadCount() const { return readCount.load(); }
    // Datagrams that the receiver refused on the receive thread.
    uint64_t getRefusedCount() const { return refusedCount.load(); }
    // Datagrams for the message thread that were dropped because the inbox was full.
    uint64_t getOverflowCount() const { return inbox->overflowCount(); }
    // Datagrams waiting in the inbox for the message thread.
    size_t getWaitingCount() const { return inbox->waiting(); }

    void run() override;

private:
    void exitSignalSent() override { wake.raise(); }
    void readWaiting (juce::DatagramSocket& from);
    void giveUpSocket();
    void toMessageThread (const char* bytes, int length, const DatagramReceiver::Sender& from);
    void postRound();
    // The inbox's round, on the message thread.
    void handleMessage (const juce::Message& message) override;

    juce::MessageListener* const listener;
    DatagramReceiver* const receiver;
    // Shared with the posted message, which may outlive the connection.
    const std::shared_ptr<ReceiveInbox> inbox = std::make_shared<ReceiveInbox>();
    std::atomic<uint64_t> refusedCount { 0 };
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
