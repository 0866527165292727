#pragma once
// The editor's single OSC object: it owns the UDP connection, holds the connected flag and the
// pending request, puts tree leaves on the wire and routes every received datagram to the
// tree, the report decoders or the connection logic.

#include "link/nodereply.h"
#include "link/platform.h"
#include "link/udpconnection.h"
#include "model/queue/cmessagequeue.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Cnode;
class Cparam;

namespace osc
{
// Where accepted reports and connection replies go. The decoders and the connection start are
// installed by their owners; an empty hook drops what it would have received. Blob values are
// the blob's bytes after its count word, with their length in bytes.
struct LinkHooks
{
    // Called on the receive thread for the console's meter reports, and then, on the message
    // thread, deliverMeterSets hands the stored sets on.
    std::function<void (int set, const unsigned char* values, int byteLength, int count)> storeMeterBlob;
    std::function<void()> deliverMeterSets;
    std::function<void (const unsigned char* values, int byteLength)> applyStatesBlob;
    std::function<void (const unsigned char* values, int byteLength)> applyPrefsBlob;
    std::function<void (const unsigned char* values, int byteLength)> applySoloBlob;
    std::function<void (int chunk, const unsigned char* values, int byteLength, int count)> applyUsbDirNamesBlob;
    std::function<void (const juce::String& ip, const juce::String& name, const juce::String& model, const juce::String& firmware)> addDiscoveredConsole;
    std::function<void (const juce::String& ip, const juce::String& name)> checkConsoleStatus;
};

class OscCom : public juce::MessageListener, private DatagramReceiver
{
public:
    static constexpr int kAddressOnlyBufferBytes = 128;
    static constexpr int kMaxNodeTextLine = 511;

    // With a network, creates the UDP connection aimed at "255.255.255.255" and makes it the
    // run's udpConnection. Without one (tests, fuzzing) nothing is sent or received.
    explicit OscCom (bool withNetwork = true);
    ~OscCom() override;

    OscCom (const OscCom&) = delete;
    OscCom& operator= (const OscCom&) = delete;

    UdpConnection* getUdpConnection() const { return udp.get(); }

    // The console that the UDP connection targets once a device was chosen (empty before).
    juce::String getConsoleAddress() const;
    void setConsoleAddressText (const juce::String& address);
    // Stops the UDP thread (2000 ms), deletes its socket and connects again to the console
    // address with a new socket on a new local port, then waits 100 ms.
    void reconnect();
    // A socket that the receive loop gave up after a failed wait is made again, aimed at the
    // same target, so that searching goes on. True when a socket exists afterwards.
    bool ensureSocket();

    // The connected flag: set from the start of a console connection until it is reset.
    bool isConnected() const { return connected.load (std::memory_order_relaxed); }
    void setConnected (bool isNowConnected) { connected.store (isNowConnected, std::memory_order_relaxed); }

    void setHooks (LinkHooks newHooks) { hooks = std::move (newHooks); }

    // Sends: each only while the UDP connection exists.
    // One leaf at once while connected, "/-" paths included, then a 1 ms wait; nothing for a
    // container.
    bool sendNode (Cnode& leaf);
    // The same send without the pause after it, for a caller that paces its sends itself.
    bool sendNodeUnpaced (Cnode& leaf);
    // The change queue's send: a leaf whose path begins with "/" but not "/-", while connected.
    // The queue itself waits 1 ms after each send.
    bool sendNodeIfConsoleAddress (Cnode& leaf);
    // The address with an empty type-tag string, connected or not.
    bool sendAddressOnly (const char* address);
    // An already built message, while connected.
    bool sendIfConnected (const void* bytes, int length);

    // The pending request. Each makes the request and sets request pending; the caller sends it
    // with sendPendingRequest. "/node" with the path (its leading "/" dropped), while connected;
    // the path is also remembered as asked for, so that its reply may be applied.
    bool queueNodeRequest (const char* path);
    // "/" with the node's own text line (1-511 characters) without its leading "/", while
    // connected.
    bool queueNodeTextSend (const char* path);
    // Sends the pending request: marks it sent under the sync request lock, then sends a copy
    // under the UDP send lock. Only a request that has been marked sent can be acknowledged: a
    // reply handled before that answers an earlier request of the same address.
    bool sendPendingRequest();
    bool isRequestPending() const { return requestPending.load(); }
    void clearPendingRequest();
    // The wait for the pending request's acknowledgement, which every acknowledgement ends, so
    // that the waiting thread need not poll. True when woken (by an acknowledgement or by
    // wakeAcknowledgementWaiter) within the time; a wake that came while nobody waited ends the
    // next wait at once.
    bool waitForAcknowledgement (int timeoutMs);
    void wakeAcknowledgementWaiter();

    // Acknowledgements, on the message thread. An accepted message whose address equals the
    // pending message's address; a "node" reply (from its second character) whose path equals
    // the pending "/node" path, followed by a blank, a line feed or the end.
    void acknowledgeReply (std::string_view address);
    void acknowledgeNodeReply (const char* text, int length);

    // The incoming dispatch of one datagram (MyMessage kind 3 when isDatagram), on the message
    // thread.
    void dispatchDatagram (const char* data, int length, const juce::String& senderAddress, int senderPort, bool isDatagram = true);
    void handleMessage (const juce::Message& message) override;

    // When the receiving thread last took in a well-formed states report from the connected
    // console (0: none yet). The report shows the console alive from the moment it arrives,
    // however long the message thread takes to decode it; the watchdog counts it.
    uint32_t getStatesReportArrival() const { return statesReportArrival.load(); }

    // The change queue's hooks: the connected flag, the leaf send and the packet handler.
    QueueHooks makeQueueHooks();

    // Paths asked for with "/node" and not yet answered (for tests and the synchronisation).
    size_t outstandingNodeRequests() const;

private:
    bool sendLeaf (Cnode& leaf);
    bool makePending (const char* address, const std::string& argument, bool isNodeRequest);
    // Decided on the receive thread. While connected only the console's own address and port
    // are listened to: its values and the replies to the pending request are dispatched there
    // (the acknowledgement wakes a waiting walk without a turn of the message thread, and the
    // values reach the change queue in the order they came), its meter sets are stored there, a
    // states report's arrival is noted there, and only its other reports go on to the message
    // thread. While not connected only
    // well-formed discovery replies, and status replies from the target, go on. Everything
    // else is dropped before it costs the message thread anything.
    Route route (const char* data, int length, const Sender& from) override;
    void deliverStored() override;
    // True for a meter report that reached storeMeterBlob.
    bool storeMeters (const OscMessageView& view);
    void dispatchConsoleMessage (const OscMessageView& view);
    void dispatchNodeReply (const OscMessageView& view);
    void dispatchDiscovery (const OscMessageView& view, const juce::String& senderAddress, int senderPort, bool isDatagram);
    bool isFromConsole (const juce::String& senderAddress, int senderPort) const;
    void acknowledged();
    // Clears the pending request; the caller holds the sync request lock.
    void forgetPendingRequest();

    std::unique_ptr<UdpConnection> udp;
    std::atomic<bool> connected { false };
    std::atomic<uint32_t> statesReportArrival { 0 };
    LinkHooks hooks;

    // The sync request lock guards the pending request and the log of node requests.
    mutable juce::CriticalSection syncRequestLock;
    std::array<char, kMaxDatagramBytes> pendingMessage {};
    int pendingLength = 0;
    std::string pendingAddress;
    std::string pendingNodePath; // the argument of a pending "/node"
    std::atomic<bool> requestPending { false };
    bool pendingSent = false;
    NodeRequestLog nodeRequests;
    platform::WakeEvent acknowledgementWake;

    mutable juce::CriticalSection consoleAddressLock;
    juce::String consoleAddress;

    bool statusCheckOpen = false;
};
} // namespace osc

// The OSC object of the run; null while there is none.
extern std::atomic<osc::OscCom*> oscCom;
