/*
 * Sends leaves and requests to the console over UDP and sorts what comes back. A received datagram
 * is handled or dropped in route, or left for handleMessage on the message thread, and both ways
 * share dispatchConsoleMessage. Parameter messages and node replies do not change the tree here:
 * they are posted to the change queue, whose hook from makeQueueHooks applies them. One pending
 * request at a time, guarded by syncRequestLock, ties the two directions together: it is queued,
 * sent and waited for, and the matching reply clears it and wakes the waiter.
 */
#include "link/osccom.h"

#include "link/leafwire.h"
#include "model/console/croot.h"
#include "model/tree/cnode.h"

#include <oscpack/osc/OscOutboundPacketStream.h>

#include <cctype>
#include <cstring>
#include <vector>

std::atomic<osc::OscCom*> oscCom { nullptr };

namespace
{
// A text shorter than the prefix gives a shorter substr and so compares unequal. The match need
// not end at a segment, so "/-show" also matches longer names that begin with it.
bool startsWith (std::string_view text, std::string_view prefix) { return text.substr (0, prefix.size()) == prefix; }

// Null for a missing tree, a missing node and a container alike; the cast is valid only because
// isLeaf was tested.
Cparam* leafAt (Cnode* root, const char* path)
{
    if (root == nullptr)
        return nullptr;
    Cnode* node = root->findExact (path, static_cast<int> (std::strlen (path)));
    return node != nullptr && node->isLeaf() ? static_cast<Cparam*> (node) : nullptr;
}

int leafValue (Cnode* root, const char* path, int absent)
{
    const Cparam* leaf = leafAt (root, path);
    return leaf != nullptr ? leaf->getValue() : absent;
}

Cnode* guiPrefsNode() { return consoleRoot != nullptr ? consoleRoot->guiPrefs : nullptr; }

// Of the console-side status addresses only these reach the tree: the console's show, the
// recorder card and the card preferences, and the screen and selection while the editor is
// set to follow them. The test is made on the path of the node the address resolves to.
bool isAcceptedStatusAddress (std::string_view address)
{
    if (consoleRoot == nullptr || address.size() < 2)
        return false;
    const Cnode* node = consoleRoot->findAddress (address.data(), static_cast<int> (address.size()));
    if (node == nullptr)
        return false;
    const std::string_view path = node->getPath();
    if (startsWith (path, "/-show") || startsWith (path, "/-urec") || startsWith (path, "/-prefs/card"))
        return true;
    // A missing preference reads as 0, which counts as not following the console.
    if (startsWith (path, "/-stat/screen"))
        return leafValue (guiPrefsNode(), "mixersync/syncscreen", 0) == 1;
    if (startsWith (path, "/-stat/selidx"))
        return leafValue (guiPrefsNode(), "mixersync/synchannel", 0) == 1;
    return false;
}

// Hands an accepted datagram to the change queue as an 'O' record; the queue owns the copy.
void postDatagramRecord (const char* data, int length)
{
    ChangeSink* sink = getChangeSink();
    // The upper limit comes from the record, whose index field carries the length in 16 bits.
    if (sink == nullptr || length <= 0 || length > 0xffff)
        return;
    void* copy = makeDatagramCopy (data, length);
    if (copy == nullptr)
        return;
    Cmessage record;
    record.kind = 'O';
    record.index = static_cast<uint16_t> (length);
    record.pointer = copy;
    sink->post (record, false);
}

// Text from the network as a JUCE string; bytes that are not valid UTF-8 become '?'.
juce::String networkText (std::string_view text)
{
    const std::string valid = validUtf8 (text);
    return juce::String::fromUTF8 (valid.data(), static_cast<int> (valid.size()));
}

// Four decimal numbers 0-255 without leading zeros, separated by dots.
bool isDottedQuad (std::string_view text)
{
    int parts = 0;
    size_t pos = 0;
    while (parts < 4)
    {
        size_t digits = 0;
        int value = 0;
        // Up to four digits are read so that "1234" shows itself as too long; the value then stays
        // at or below 9999 and cannot overflow.
        while (pos + digits < text.size() && digits < 4 && std::isdigit (static_cast<unsigned char> (text[pos + digits])))
            value = value * 10 + (text[pos + digits++] - '0');
        // "0" passes, while "01", "256" and an empty part fail.
        if (digits == 0 || digits > 3 || value > 255 || (digits > 1 && text[pos] == '0'))
            return false;
        pos += digits;
        ++parts;
        // A dot is required after the first three parts only, so the fourth is followed directly
        // by the test for the end of the text.
        if (parts < 4)
        {
            if (pos >= text.size() || text[pos] != '.')
                return false;
            ++pos;
        }
    }
    return pos == text.size();
}

// Succeeds only for exactly count string arguments, and out must have room for that many. The
// results are views, not copies, so they must not outlive the datagram.
bool readStrings (const OscMessageView& view, std::string_view* out, size_t count)
{
    if (view.typeTags.size() != count || view.typeTags.find_first_not_of ('s') != std::string_view::npos)
        return false;
    size_t n = 0;
    const bool parsed = forEachOscArgument (view, [&] (const OscArgument& a) {
        out[n++] = a.s;
        return n < count;
    });
    return parsed && n == count;
}

// A console's "/xinfo" reply: four strings, sent from the console port, the first of them the
// dotted-quad address that it came from.
bool readDiscoveryReply (const OscMessageView& view, std::string_view senderAddress, int senderPort, std::string_view (&s)[4])
{
    return readStrings (view, s, 4) && senderPort == kConsolePort && isDottedQuad (s[0]) && s[0] == senderAddress;
}

// One blob argument of at least its count word, with a length in the given range.
bool readReportBlob (const OscMessageView& view, int minLength, int maxLength, OscArgument& blob)
{
    // The lower bound of 4 holds whatever minimum the caller gives, so callers can skip the count
    // word with blob + 4 and blobSize - 4 without getting a negative length.
    return readSingleOscArgument (view, 'b', blob) && blob.blobSize >= std::max (4, minLength) && blob.blobSize <= maxLength;
}

// A "hidden/states" report: one blob of 204 to 207 bytes.
bool readStatesReport (const OscMessageView& view, OscArgument& blob)
{
    return startsWith (view.address, "hidden/states") && readReportBlob (view, 204, 207, blob);
}
} // namespace

namespace osc
{
// Without the network udp stays null, and the send methods then return false. With it, the socket
// starts out aimed at the broadcast address, before any console is selected. The global oscCom is
// set last, when the members are ready for whoever loads it.
OscCom::OscCom (bool withNetwork)
{
    if (withNetwork)
    {
        udp = std::make_unique<UdpConnection> (this, static_cast<DatagramReceiver*> (this));
        udpConnection.store (udp.get());
        udp->connect ("255.255.255.255");
    }
    oscCom.store (this);
}

// The connection is marked as closed first, then the global udpConnection is withdrawn before the
// object behind it is destroyed. Both exchanges clear a global only while it still points to this
// object's own, so a successor that has already registered itself stays in place.
OscCom::~OscCom()
{
    connected.store (false);
    UdpConnection* own = udp.get();
    udpConnection.compare_exchange_strong (own, nullptr);
    udp.reset();
    OscCom* self = this;
    oscCom.compare_exchange_strong (self, nullptr);
}

//==============================================================================
// The target

juce::String OscCom::getConsoleAddress() const
{
    // The address is copied out under the lock, so a caller never works on the member while
    // another thread replaces it.
    const juce::ScopedLock lock (consoleAddressLock);
    return consoleAddress;
}

void OscCom::setConsoleAddressText (const juce::String& address)
{
    const juce::ScopedLock lock (consoleAddressLock);
    consoleAddress = address;
}

// Aims the socket at the stored console address. The caller is blocked for about 100 ms after the
// connect.
void OscCom::reconnect()
{
    if (udp == nullptr)
        return;
    udp->disconnect();
    udp->connect (getConsoleAddress());
    juce::Thread::sleep (100);
}

// Opens a socket only when there is none, towards the last host or, if there was none, the
// broadcast address. The result tells whether a socket exists afterwards, not whether a console
// answers.
bool OscCom::ensureSocket()
{
    if (udp == nullptr)
        return false;
    if (! udp->hasSocket())
    {
        const juce::String host = udp->getHost();
        udp->connect (host.isNotEmpty() ? host : juce::String ("255.255.255.255"));
    }
    return udp->hasSocket();
}

//==============================================================================
// Sends

bool OscCom::sendLeaf (Cnode& leaf)
{
    // The callers have already checked that udp is not null. A size of 0 means that the leaf gave
    // no message, and then nothing is sent.
    char buffer[kMaxDatagramBytes];
    const int size = toOscMessage (leaf, buffer, sizeof (buffer));
    return size > 0 && udp->sendDatagram (buffer, size);
}

bool OscCom::sendNode (Cnode& leaf)
{
    if (udp == nullptr || ! isConnected() || ! leaf.isLeaf())
        return false;
    const bool sent = sendLeaf (leaf);
    // Paces a run of sends by giving up the thread for at least a millisecond after each one, also
    // when the send failed.
    juce::Thread::sleep (1);
    return sent;
}

bool OscCom::sendNodeUnpaced (Cnode& leaf)
{
    if (udp == nullptr || ! isConnected() || ! leaf.isLeaf())
        return false;
    return sendLeaf (leaf);
}

// The variant behind the change queue's sendLeaf hook: it adds the address test, so that a leaf
// whose path is not a console address is not sent.
bool OscCom::sendNodeIfConsoleAddress (Cnode& leaf)
{
    if (udp == nullptr || ! isConnected() || ! leaf.isLeaf() || ! isConsoleAddress (leaf.getPath()))
        return false;
    return sendLeaf (leaf);
}

// Works without a connection, unlike the leaf sends, so it can be used while a console is still
// being looked for. An address too long for the buffer throws inside the stream and ends as false.
bool OscCom::sendAddressOnly (const char* address)
{
    if (udp == nullptr || address == nullptr)
        return false;
    char buffer[kAddressOnlyBufferBytes];
    try
    {
        osc::OutboundPacketStream out (buffer, sizeof (buffer));
        out << osc::BeginMessage (address) << osc::EndMessage;
        return udp->sendDatagram (out.Data(), static_cast<int> (out.Size()));
    }
    catch (const osc::Exception&)
    {
        return false;
    }
}

bool OscCom::sendIfConnected (const void* bytes, int length)
{
    if (udp == nullptr || ! isConnected())
        return false;
    return udp->sendDatagram (bytes, length);
}

//==============================================================================
// The pending request

bool OscCom::makePending (const char* address, const std::string& argument, bool isNodeRequest)
{
    // There is one slot: a new request replaces an earlier one that was never answered. The lock
    // keeps a reply on another thread from being compared with a half-written request.
    const juce::ScopedLock lock (syncRequestLock);
    try
    {
        osc::OutboundPacketStream out (pendingMessage.data(), pendingMessage.size());
        out << osc::BeginMessage (address) << argument.c_str() << osc::EndMessage;
        pendingLength = static_cast<int> (out.Size());
    }
    catch (const osc::Exception&)
    {
        // The stream may have overwritten part of the earlier message, so that request cannot be
        // kept either.
        forgetPendingRequest();
        return false;
    }
    pendingAddress = address;
    // Decides how the request is acknowledged: a node request by the path in its reply, since the
    // reply's address is "node" and not "/node"; the others by their address alone, with this left
    // empty.
    pendingNodePath = isNodeRequest ? argument : std::string();
    pendingSent = false;
    // Logged once per queued request, not per send, so resending the same request does not make it
    // wait for two replies. The entry also survives clearPendingRequest, so a late reply can still
    // reach the tree.
    if (isNodeRequest)
        nodeRequests.add (argument);
    // Set after the other fields, because the acknowledge methods read this flag without the lock
    // as a first quick test.
    requestPending.store (true);
    return true;
}

bool OscCom::queueNodeRequest (const char* path)
{
    if (! isConnected() || path == nullptr)
        return false;
    // Paths are logged and compared without their leading "/": "/ch/01/eq" becomes "ch/01/eq", and
    // a lone "/" is refused as empty.
    if (path[0] == '/')
        ++path;
    if (path[0] == 0)
        return false;
    return makePending ("/node", path, true);
}

bool OscCom::queueNodeTextSend (const char* path)
{
    if (consoleRoot == nullptr || path == nullptr)
        return false;
    if (path[0] == '/')
        ++path;
    const Cnode* node = consoleRoot->findExact (path, static_cast<int> (std::strlen (path)));
    if (node == nullptr || ! isConnected())
        return false;
    const std::string line = nodeTextLine (*node);
    if (line.size() < 1 || line.size() > kMaxNodeTextLine)
        return false;
    // The line's own "/" moves into the message address: "/ch/01/mix ON" is sent as address "/"
    // with the text "ch/01/mix ON".
    return makePending ("/", line.substr (1), false);
}

// Sends a copy and leaves the request pending, so it can be called again to repeat a request that
// got no answer. False when nothing is pending or the send failed.
bool OscCom::sendPendingRequest()
{
    std::array<char, kMaxDatagramBytes> message;
    int length = 0;
    {
        const juce::ScopedLock lock (syncRequestLock);
        if (! requestPending.load() || pendingLength <= 0)
            return false;
        // From now on a reply may answer it; one that came earlier answered an older request.
        pendingSent = true;
        length = pendingLength;
        std::memcpy (message.data(), pendingMessage.data(), static_cast<size_t> (length));
    }
    // Sent outside the lock, so that the reply, which can be read before the send returns, is
    // not held up by it.
    return udp != nullptr && udp->sendDatagram (message.data(), length);
}

void OscCom::clearPendingRequest()
{
    const juce::ScopedLock lock (syncRequestLock);
    forgetPendingRequest();
}

// The caller must hold syncRequestLock. The log of node requests is left alone, and pendingSent
// needs no reset because makePending clears it for the next request.
void OscCom::forgetPendingRequest()
{
    requestPending.store (false);
    pendingLength = 0;
    pendingAddress.clear();
    pendingNodePath.clear();
}

void OscCom::acknowledgeReply (std::string_view address)
{
    // Spares the lock for the many messages that arrive while nothing is pending. The flag can
    // change before the lock is taken, so it is tested again inside.
    if (! requestPending.load())
        return;
    {
        const juce::ScopedLock lock (syncRequestLock);
        if (! requestPending.load() || ! pendingSent || pendingAddress != address)
            return;
        forgetPendingRequest();
    }
    // Outside the lock: the woken walk takes it at once to queue its next request.
    acknowledged();
}

// The text comes without its leading "/", to match the stored path. Only its beginning is
// compared, so the first line of a reply decides.
void OscCom::acknowledgeNodeReply (const char* text, int length)
{
    if (! requestPending.load() || text == nullptr || length < 0)
        return;
    {
        const juce::ScopedLock lock (syncRequestLock);
        const size_t n = pendingNodePath.size();
        if (! requestPending.load() || ! pendingSent || n == 0 || static_cast<size_t> (length) < n
            || std::memcmp (text, pendingNodePath.data(), n) != 0)
            return;
        // The path must end where the requested one does: for "ch/01/eq" the character at index 8
        // must be a blank, a line feed or a zero. "ch/01/eq/1 ..." has a "/" there and does not
        // answer it.
        if (static_cast<size_t> (length) > n && text[n] != ' ' && text[n] != '\n' && text[n] != 0)
            return;
        forgetPendingRequest();
    }
    acknowledged();
}

void OscCom::acknowledged() { wakeAcknowledgementWaiter(); }

// Wakes the waiter without touching the pending request, so a wake-up alone does not prove that a
// reply came.
void OscCom::wakeAcknowledgementWaiter() { acknowledgementWake.raise(); }

bool OscCom::waitForAcknowledgement (int timeoutMs) { return acknowledgementWake.wait (timeoutMs); }

size_t OscCom::outstandingNodeRequests() const
{
    const juce::ScopedLock lock (syncRequestLock);
    return nodeRequests.size();
}

//==============================================================================
// Incoming dispatch

void OscCom::handleMessage (const juce::Message& message)
{
    // Messages of other types are ignored. One that is not a datagram goes on with an empty sender
    // and port 0, and both branches of dispatchDiscovery then turn it away.
    const auto* received = dynamic_cast<const MyMessage*> (&message);
    if (received == nullptr)
        return;
    const auto* datagram = dynamic_cast<const DatagramMessage*> (received);
    const bool isDatagram = received->kind == MyMessage::Datagram && datagram != nullptr;
    dispatchDatagram (static_cast<const char*> (received->data.getData()), static_cast<int> (received->data.getSize()),
                      datagram != nullptr ? datagram->senderAddress : juce::String(), datagram != nullptr ? datagram->senderPort : 0,
                      isDatagram);
}

bool OscCom::isFromConsole (const juce::String& senderAddress, int senderPort) const
{
    const juce::String host = udp != nullptr ? udp->getHost() : juce::String();
    // Both parts must match, and the addresses are compared as text with the host the socket is
    // aimed at.
    return senderPort == kConsolePort && senderAddress == host;
}

void OscCom::dispatchDatagram (const char* data, int length, const juce::String& senderAddress, int senderPort, bool isDatagram)
{
    OscMessageView view;
    if (length > kMaxDatagramBytes || ! parseOscMessage (data, length, view))
        return;
    if (isDatagram && isConnected())
    {
        // While connected only the console's own address and port are listened to.
        if (! isFromConsole (senderAddress, senderPort))
            return;
        // This is already the message thread, so stored meters are delivered at once. A malformed
        // meter report falls through to dispatchConsoleMessage, which has no branch for it and so
        // drops it.
        if (storeMeters (view))
            deliverStored();
        else
            dispatchConsoleMessage (view);
        return;
    }
    dispatchDiscovery (view, senderAddress, senderPort, isDatagram);
}

DatagramReceiver::Route OscCom::route (const char* data, int length, const Sender& from)
{
    // While connected only the console's own address and port are listened to.
    const bool connectedNow = isConnected();
    // connectedNow is read once, so the sender test and the choice of branch below agree even if
    // the connection changes meanwhile.
    if (connectedNow && ! from.isTarget)
        return Route::dropped;
    OscMessageView view;
    if (length > kMaxDatagramBytes || ! parseOscMessage (data, length, view))
        return Route::dropped;
    const std::string_view a = view.address;
    if (connectedNow)
    {
        // Handled at once instead of waiting for the message thread; this only posts records and
        // wakes the waiting walk, which keeps request and reply round trips short.
        if (startsWith (a, "/") || startsWith (a, "node"))
        {
            dispatchConsoleMessage (view);
            return Route::handled;
        }
        // Only the storing happens here; handing the values on is left to deliverStored.
        if (storeMeters (view))
            return Route::handledStored;
        // The console is alive now; the report's values wait for the message thread.
        if (OscArgument blob; readStatesReport (view, blob))
        {
            const uint32_t now = platform::millisecondCounter();
            // A counter that reads exactly 0 is stored as 1, so 0 never stands for an arrival. The
            // price is an error of one millisecond.
            statesReportArrival.store (now != 0 ? now : 1);
            return Route::messageThread;
        }
        // A states report of the wrong size also comes this way, but without an arrival time, and
        // is rejected in dispatchConsoleMessage.
        if (startsWith (a, "hidden/states") || startsWith (a, "hidden/prefs") || startsWith (a, "hidden/solo")
            || startsWith (a, "usb/dirnames"))
            return Route::messageThread;
        return Route::dropped;
    }
    if (startsWith (a, "/xinfo"))
    {
        std::string_view s[4];
        // The reply is checked in full before it is passed on, so unrelated traffic does not load
        // the message thread. dispatchDiscovery makes the same check again.
        return readDiscoveryReply (view, from.addressText(), from.port, s) ? Route::messageThread : Route::dropped;
    }
    if (startsWith (a, "/status"))
    {
        // Only the selected console, which the UDP connection targets, may answer.
        std::string_view s[3];
        return from.isTarget && readStrings (view, s, 3) ? Route::messageThread : Route::dropped;
    }
    return Route::dropped;
}

void OscCom::deliverStored()
{
    if (hooks.deliverMeterSets)
        hooks.deliverMeterSets();
}

// Returns true for a well-formed meter report even when no hook is set, so that the callers do not
// try it as another kind of message.
bool OscCom::storeMeters (const OscMessageView& view)
{
    const std::string_view a = view.address;
    // "meters/", one or two digits, then the end of the address.
    if (! startsWith (a, "meters/") || a.size() < 8 || a.size() > 9 || ! std::isdigit (static_cast<unsigned char> (a[7])))
        return false;
    int set = a[7] - '0';
    if (a.size() == 9)
    {
        if (! std::isdigit (static_cast<unsigned char> (a[8])))
            return false;
        // "meters/15" gives 1 and then 1 * 10 + 5 = 15. The hook can therefore receive any number
        // from 0 to 99.
        set = set * 10 + (a[8] - '0');
    }
    OscArgument blob;
    if (! readReportBlob (view, 4, kMaxDatagramBytes, blob))
        return false;
    const int count = readLittleEndian32 (blob.blob);
    // The count word must agree with the size: a blob of 204 bytes must say 204 / 4 - 1 = 50
    // words. The division rounds down, so one to three extra bytes at the end are tolerated.
    if (count != blob.blobSize / 4 - 1)
        return false;
    if (hooks.storeMeterBlob)
        hooks.storeMeterBlob (set, blob.blob + 4, blob.blobSize - 4, count);
    return true;
}

void OscCom::dispatchConsoleMessage (const OscMessageView& view)
{
    const std::string_view a = view.address;
    OscArgument blob;

    if (startsWith (a, "/"))
    {
        // Only addresses that begin with "/-" need the status test. One that fails it is neither
        // posted nor acknowledged.
        if (a.size() > 1 && a[1] == '-' && ! isAcceptedStatusAddress (a))
            return;
        // Posted before the acknowledgement, so that a walk woken by it finds the value already in
        // the queue.
        postDatagramRecord (view.data, view.length);
        acknowledgeReply (a);
    }
    else if (startsWith (a, "hidden/states"))
    {
        if (readStatesReport (view, blob) && hooks.applyStatesBlob)
            hooks.applyStatesBlob (blob.blob + 4, blob.blobSize - 4);
    }
    else if (startsWith (a, "hidden/prefs"))
    {
        // Less the count word, the hook gets 56 to 59 bytes.
        if (readReportBlob (view, 60, 63, blob) && hooks.applyPrefsBlob)
            hooks.applyPrefsBlob (blob.blob + 4, blob.blobSize - 4);
    }
    else if (startsWith (a, "hidden/solo"))
    {
        if (readReportBlob (view, 4, kMaxDatagramBytes, blob) && hooks.applySoloBlob)
            hooks.applySoloBlob (blob.blob + 4, blob.blobSize - 4);
    }
    else if (startsWith (a, "usb/dirnames"))
    {
        // The name is 12 characters long, so index 12 is the digit after it; "1" to "6" become the
        // indexes 0 to 5.
        if (a.size() < 13 || a[12] < '1' || a[12] > '6')
            return;
        // The last argument is the number of words that the size allows, not the count word in the
        // blob: 44 bytes give 10.
        if (readReportBlob (view, 4, kMaxDatagramBytes, blob) && hooks.applyUsbDirNamesBlob)
            hooks.applyUsbDirNamesBlob (a[12] - '1', blob.blob + 4, blob.blobSize - 4, blob.blobSize / 4 - 1);
    }
    else if (startsWith (a, "node"))
    {
        dispatchNodeReply (view);
    }
}

void OscCom::dispatchNodeReply (const OscMessageView& view)
{
    OscArgument text;
    if (! readSingleOscArgument (view, 's', text))
        return;
    const int length = static_cast<int> (text.s.size());

    // The walk waiting for this reply is woken before the change queue's thread: the values
    // are in the queue before the acknowledgement, but the queue's wake-up waits for it.
    const ScopedHeldWake queueWakeAfterAcknowledgement;

    // Only the lines under a path that was asked for and not yet answered reach the tree.
    std::string accepted;
    {
        // NodeRequestLog has no lock of its own, and another thread may be adding a request
        // through makePending.
        const juce::ScopedLock lock (syncRequestLock);
        accepted = nodeRequests.takeAnsweredLines (text.s.data(), length);
    }
    if (! accepted.empty())
    {
        // The message needs at most 16 bytes beyond the text: 8 for the padded address, 4 for the
        // type tags and up to 4 closing zeros. The spare 32 cover that.
        std::vector<char> buffer (accepted.size() + 32);
        try
        {
            osc::OutboundPacketStream out (buffer.data(), buffer.size());
            out << osc::BeginMessage ("node") << accepted.c_str() << osc::EndMessage;
            postDatagramRecord (out.Data(), static_cast<int> (out.Size()));
        }
        catch (const osc::Exception&)
        {
        }
    }
    // Done even when no line was accepted, because the console has answered and the walk should
    // not wait for its timeout. The offset skips the leading "/", which the pending path does not
    // have.
    if (length >= 1)
        acknowledgeNodeReply (text.s.data() + 1, length - 1);
}

void OscCom::dispatchDiscovery (const OscMessageView& view, const juce::String& senderAddress, int senderPort, bool isDatagram)
{
    const std::string_view a = view.address;
    if (startsWith (a, "/xinfo"))
    {
        std::string_view s[4];
        // A console answers from the console port with its own address.
        if (! isDatagram || ! readDiscoveryReply (view, senderAddress.toStdString(), senderPort, s))
            return;
        // Marks that a console was found; the "/status" branch below does nothing until this leaf
        // is 1.
        if (Cparam* status = leafAt (localRoot, "setup/network/status"))
            status->setValue (1);
        if (hooks.addDiscoveredConsole)
            hooks.addDiscoveredConsole (networkText (s[0]), networkText (s[1]), networkText (s[2]), networkText (s[3]));
    }
    else if (startsWith (a, "/status"))
    {
        std::string_view s[3];
        if (! readStrings (view, s, 3) || ! isDatagram)
            return;
        // A missing leaf reads as 0 and so also stops the check. statusCheckOpen keeps a second
        // reply from starting another check inside the first.
        if (leafValue (localRoot, "setup/network/connect", 0) != 1 || leafValue (localRoot, "setup/network/status", 0) != 1
            || statusCheckOpen)
            return;
        // Only the selected console, which the UDP connection targets, may answer.
        if (! isFromConsole (senderAddress, senderPort))
            return;
        // The check shows modal boxes, during which further datagrams are dispatched.
        statusCheckOpen = true;
        // The first string has to be present but is not passed on.
        if (hooks.checkConsoleStatus)
            hooks.checkConsoleStatus (networkText (s[1]), networkText (s[2]));
        statusCheckOpen = false;
    }
}

// Two of the hooks capture this object, so the queue must stop calling them before it is
// destroyed. applyPacket captures nothing and works on the global tree.
QueueHooks OscCom::makeQueueHooks()
{
    QueueHooks queueHooks;
    queueHooks.isConnected = [this] { return isConnected(); };
    queueHooks.sendLeaf = [this] (Cparam& leaf) { sendNodeIfConsoleAddress (leaf); };
    queueHooks.applyPacket = [] (const char* data, int length) { applyReceivedDatagram (data, length); };
    return queueHooks;
}
} // namespace osc
