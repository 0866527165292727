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
    stopThread (2000);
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
    stopThread (2000);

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
    stopThread (2000);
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
            return;
        // Sleeps until a datagram arrives or a stop request raises the wake signal.
        const int ready = receiveFailed.load() ? -1 : platform::waitReadable (from->getRawSocketHandle(), wake);
        if (ready < 0)
        {
            giveUpSocket();
            return;
        }
        if (ready > 0)
            readWaiting (*from);
    }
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
        const bool fromTarget = ntohs (sender.sin_port) == kConsolePort && sender.sin_addr.s_addr == hostAddress.load();
        if (kept && fromTarget && receiver != nullptr && receiver->receiveFromTarget (buffer, count))
        {
            ++readCount;
            continue;
        }
        if (kept && listener != nullptr)
        {
            char address[INET_ADDRSTRLEN] = {};
            ::inet_ntop (AF_INET, &sender.sin_addr, address, sizeof (address));
            listener->postMessage (new DatagramMessage (juce::MemoryBlock (buffer, static_cast<size_t> (count)), juce::String (address),
                                                        ntohs (sender.sin_port)));
        }
        ++readCount;
    }
}
