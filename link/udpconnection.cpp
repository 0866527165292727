#include "link/udpconnection.h"

std::atomic<UdpConnection*> udpConnection { nullptr };

juce::CriticalSection& udpSendLock()
{
    static juce::CriticalSection lock;
    return lock;
}

UdpConnection::UdpConnection (juce::MessageListener* datagramListener)
    : juce::Thread ("UDP connection"), listener (datagramListener)
{
}

UdpConnection::~UdpConnection()
{
    stopThread (2000);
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
        // Waits for data at most kIdleWaitMs, so a reply is read as soon as it arrives and a
        // stop request is seen within one wait.
        const int ready = receiveFailed.load() ? -1 : from->waitUntilReady (true, kIdleWaitMs);
        if (ready < 0)
        {
            giveUpSocket();
            return;
        }
        if (ready > 0)
            readDatagram (*from);
    }
}

void UdpConnection::readDatagram (juce::DatagramSocket& from)
{
    // Room beyond the largest datagram we keep, so that a longer one shows as too long rather
    // than arriving cut to 1500 bytes.
    char buffer[kMaxDatagramBytes + 4] = {};
    if (threadShouldExit() || from.getBoundPort() < 0)
        return;
    juce::String senderAddress;
    int senderPort = 0;
    const int count = from.read (buffer, static_cast<int> (sizeof (buffer)), false, senderAddress, senderPort);
    if (count < 0)
        return;
    if (count > 0 && count <= kMaxDatagramBytes && count % 4 == 0 && listener != nullptr)
        listener->postMessage (new DatagramMessage (juce::MemoryBlock (buffer, static_cast<size_t> (count)), senderAddress, senderPort));
    ++readCount;
}
