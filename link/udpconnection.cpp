#include "link/udpconnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>

std::atomic<UdpConnection*> udpConnection { nullptr };

juce::CriticalSection& udpSendLock()
{
    static juce::CriticalSection lock;
    return lock;
}

UdpConnection::UdpConnection (juce::MessageListener* datagramListener, DatagramReceiver* datagramReceiver)
    : juce::Thread ("UDP connection"), listener (datagramListener), receiver (datagramReceiver)
{
    addListener (this);
}

UdpConnection::~UdpConnection()
{
    stopThreadWithoutForce (*this, 2000);
    removeListener (this);
    const juce::ScopedLock lock (udpSendLock());
    receiveSocket.store (nullptr);
    socket.reset();
}

void UdpConnection::connect (const juce::String& targetHost)
{
    {
        const juce::ScopedLock lock (udpSendLock());
        if (socket != nullptr)
            return;
    }
    // A loop that gave up its socket may still be on its way out.
    stopThreadWithoutForce (*this, 2000);

    auto fresh = std::make_unique<juce::DatagramSocket> (true);
    if (! fresh->bindToPort (0))
        return;
    if (fresh->getBoundPort() == lastLocalPort)
    {
        // A reconnect always gets a new local port: the kernel cannot hand out the one that the
        // first new socket still holds.
        auto another = std::make_unique<juce::DatagramSocket> (true);
        if (! another->bindToPort (0))
            return;
        fresh = std::move (another);
    }
    lastLocalPort = fresh->getBoundPort();
    {
        const juce::ScopedLock lock (udpSendLock());
        socket = std::move (fresh);
        receiveSocket.store (socket.get());
        host = targetHost;
        in_addr parsed {};
        hostAddress.store (::inet_pton (AF_INET, targetHost.toRawUTF8(), &parsed) == 1 ? parsed.s_addr : 0);
        port.store (kConsolePort);
    }
    receiveFailed.store (false);
    startThread();
}

void UdpConnection::disconnect()
{
    stopThreadWithoutForce (*this, 2000);
    const juce::ScopedLock lock (udpSendLock());
    receiveSocket.store (nullptr);
    socket.reset();
}

bool UdpConnection::sendDatagram (const void* bytes, int length)
{
    const juce::ScopedLock lock (udpSendLock());
    if (socket == nullptr || length <= 0)
        return length == 0;
    return socket->write (host, port.load(), bytes, length) == length;
}

bool UdpConnection::sendToHost (const juce::String& toHost, const void* bytes, int length)
{
    const juce::ScopedLock lock (udpSendLock());
    if (socket == nullptr || length <= 0)
        return false;
    return socket->write (toHost, port.load(), bytes, length) == length;
}

juce::String UdpConnection::getHost() const
{
    const juce::ScopedLock lock (udpSendLock());
    return host;
}

bool UdpConnection::hasSocket() const
{
    const juce::ScopedLock lock (udpSendLock());
    return socket != nullptr;
}

int UdpConnection::getLocalPort() const
{
    const juce::ScopedLock lock (udpSendLock());
    return socket != nullptr ? socket->getBoundPort() : -1;
}

void UdpConnection::giveUpSocket()
{
    const juce::ScopedLock lock (udpSendLock());
    receiveSocket.store (nullptr);
    socket.reset();
}

void UdpConnection::run()
{
    while (! threadShouldExit())
    {
        juce::DatagramSocket* from = receiveSocket.load();
        if (from == nullptr)
            break;
        // Sleeps until a datagram arrives, deferred work for the message thread is due, or the
        // wake signal is raised (a stop request, or a round that left work).
        const int timeout = inbox->msUntilDue (ReceiveInbox::Clock::now());
        const int ready = receiveFailed.load() ? -1 : platform::waitReadable (from->getRawSocketHandle(), wake, timeout);
        if (ready < 0)
        {
            giveUpSocket();
            break;
        }
        if (ready > 0)
            readWaiting (*from);
        if (inbox->takeDue (ReceiveInbox::Clock::now()))
            postRound();
    }
    // What still waits for its gap goes now: no receive loop would post it before the next
    // connect.
    if (inbox->takeDeferred())
        postRound();
}

void UdpConnection::readWaiting (juce::DatagramSocket& from)
{
    // Room beyond the largest datagram we keep, so that a longer one shows as too long rather
    // than arriving cut to 1500 bytes.
    constexpr int kRoom = kMaxDatagramBytes + 4;
    // Every datagram that waits, taken from the kernel a batch at a time without blocking and
    // handed on one at a time; the next wait returns at once while more are waiting.
    constexpr unsigned kBatch = 8;
    char buffers[kBatch][kRoom];
    const int handle = from.getRawSocketHandle();
    if (handle < 0)
        return;
    sockaddr_in senders[kBatch] {};
    iovec pieces[kBatch] {};
    mmsghdr messages[kBatch] {};
    for (unsigned k = 0; k < kBatch; ++k)
    {
        pieces[k] = { buffers[k], sizeof (buffers[k]) };
        messages[k].msg_hdr.msg_name = &senders[k];
        messages[k].msg_hdr.msg_namelen = sizeof (senders[k]);
        messages[k].msg_hdr.msg_iov = &pieces[k];
        messages[k].msg_hdr.msg_iovlen = 1;
    }
    int taken = -1;
    do
        taken = ::recvmmsg (handle, messages, kBatch, MSG_DONTWAIT, nullptr);
    while (taken < 0 && errno == EINTR);

    for (int k = 0; k < taken && ! threadShouldExit(); ++k)
    {
        const char* const buffer = buffers[k];
        const sockaddr_in& sender = senders[k];
        const auto count = static_cast<int> (messages[k].msg_len);
        const bool kept = count > 0 && count <= kMaxDatagramBytes && count % 4 == 0;
        if (! kept)
        {
            ++readCount;
            continue;
        }
        DatagramReceiver::Sender from;
        from.address = sender.sin_addr.s_addr;
        from.port = ntohs (sender.sin_port);
        from.isTarget = from.port == kConsolePort && from.address == hostAddress.load();
        const auto route = receiver != nullptr ? receiver->route (buffer, count, from) : DatagramReceiver::Route::messageThread;
        switch (route)
        {
            case DatagramReceiver::Route::messageThread:
                // Counted once the message thread has handled it.
                toMessageThread (buffer, count, from);
                continue;
            case DatagramReceiver::Route::handledStored:
            {
                bool post = false;
                inbox->addStored (ReceiveInbox::Clock::now(), post);
                if (post)
                    postRound();
                break;
            }
            case DatagramReceiver::Route::dropped:
                ++refusedCount;
                break;
            case DatagramReceiver::Route::handled:
                break;
        }
        ++readCount;
    }
}

std::string DatagramReceiver::Sender::addressText() const
{
    in_addr a {};
    a.s_addr = address;
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop (AF_INET, &a, text, sizeof (text));
    return text;
}

void UdpConnection::toMessageThread (const char* bytes, int length, const DatagramReceiver::Sender& from)
{
    bool post = false;
    if (! inbox->add (std::make_unique<DatagramMessage> (juce::MemoryBlock (bytes, static_cast<size_t> (length)), juce::String (from.addressText()), from.port),
                      ReceiveInbox::Clock::now(), post))
        ++readCount; // dropped: the inbox is full
    if (post)
        postRound();
}

namespace
{
// The one message of the inbox's round; while it is on its way, new work joins it.
class RoundMessage : public juce::Message
{
public:
    explicit RoundMessage (std::shared_ptr<ReceiveInbox> box) : inbox (std::move (box)) {}
    ~RoundMessage() override
    {
        if (! taken)
            inbox->lost();
    }

    const std::shared_ptr<ReceiveInbox> inbox;
    mutable bool taken = false;
};

// A round's datagrams are handled until this much time has gone; the rest wait for the next round,
// so that a round stays well inside the gap between rounds.
constexpr auto kRoundBudget = std::chrono::milliseconds (4);
} // namespace

void UdpConnection::postRound() { postMessage (new RoundMessage (inbox)); }

void UdpConnection::handleMessage (const juce::Message& message)
{
    const auto* round = dynamic_cast<const RoundMessage*> (&message);
    if (round == nullptr)
        return;
    round->taken = true;
    const auto start = ReceiveInbox::Clock::now();
    const ReceiveInbox::Round taken = inbox->beginRound (start);
    if (taken.stored && receiver != nullptr)
        receiver->deliverStored();
    for (size_t k = 0; k < taken.datagrams; ++k)
    {
        if (k > 0 && ReceiveInbox::Clock::now() - start >= kRoundBudget)
            break;
        const std::unique_ptr<juce::Message> datagram = inbox->next();
        if (datagram == nullptr)
            break;
        if (listener != nullptr)
            listener->handleMessage (*datagram);
        ++readCount;
    }
    if (inbox->endRound (ReceiveInbox::Clock::now()))
        wake.raise();
}
