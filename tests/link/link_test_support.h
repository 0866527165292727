#pragma once
// Helpers for the tests that open sockets: a guard that refuses to run outside a private network
// namespace, a raw UDP peer on loopback, an OSC message builder and a message-loop wait.

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <oscpack/osc/OscOutboundPacketStream.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <cstring>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace linktest
{
// The name of an interface that is up and is neither loopback nor one of the allowed ones, or
// empty text when there is none.
inline std::string upInterfaceOutside (const std::set<std::string>& allowed = {})
{
    ifaddrs* list = nullptr;
    if (getifaddrs (&list) != 0)
        return "(interfaces unreadable)";
    std::string outside;
    for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next)
        if ((i->ifa_flags & IFF_UP) != 0 && (i->ifa_flags & IFF_LOOPBACK) == 0 && allowed.count (i->ifa_name) == 0)
            outside = i->ifa_name;
    freeifaddrs (list);
    return outside;
}

// Every socket test must run where nothing can leave the machine: only the loopback interface
// may be up (run the tests through ./test.sh, or under `unshare -n` after `ip link set lo up`).
class PrivateNetworkGuard : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const std::string outside = upInterfaceOutside();
        ASSERT_TRUE (outside.empty()) << "interface " << outside
                                      << " is up: run these tests inside a private network namespace (unshare -n)";
    }
};

inline const bool kGuardInstalled = (::testing::AddGlobalTestEnvironment (new PrivateNetworkGuard), true);

struct Datagram
{
    std::vector<char> bytes;
    std::string fromAddress;
    int fromPort = 0;
};

// A plain UDP socket on loopback.
class RawUdp
{
public:
    // Bound to address:port (port 0: any free port).
    RawUdp (const std::string& address, int port)
    {
        fd = ::socket (AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_port = htons (static_cast<uint16_t> (port));
        ::inet_pton (AF_INET, address.c_str(), &a.sin_addr);
        if (::bind (fd, reinterpret_cast<sockaddr*> (&a), sizeof (a)) != 0)
        {
            ::close (fd);
            fd = -1;
            return;
        }
        boundAddress = address;
        socklen_t len = sizeof (a);
        ::getsockname (fd, reinterpret_cast<sockaddr*> (&a), &len);
        boundPort = ntohs (a.sin_port);
    }

    // Bound to a random free 127.a.b.c on the given port.
    static std::unique_ptr<RawUdp> onFreeLoopback (int port)
    {
        std::random_device seed;
        std::mt19937 random (seed());
        std::uniform_int_distribution<int> byte (1, 254);
        for (int k = 0; k < 64; ++k)
        {
            auto peer = std::make_unique<RawUdp> ("127." + std::to_string (byte (random)) + "." + std::to_string (byte (random)) + "."
                                                      + std::to_string (byte (random)),
                                                  port);
            if (peer->ok())
                return peer;
        }
        return nullptr;
    }

    ~RawUdp()
    {
        if (fd >= 0)
            ::close (fd);
    }

    bool ok() const { return fd >= 0; }

    bool sendTo (const std::string& address, int port, const void* bytes, size_t length) const
    {
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_port = htons (static_cast<uint16_t> (port));
        ::inet_pton (AF_INET, address.c_str(), &a.sin_addr);
        return ::sendto (fd, bytes, length, 0, reinterpret_cast<sockaddr*> (&a), sizeof (a)) == static_cast<ssize_t> (length);
    }

    bool sendTo (const std::string& address, int port, const std::vector<char>& bytes) const
    {
        return sendTo (address, port, bytes.data(), bytes.size());
    }

    std::optional<Datagram> receive (int timeoutMs) const
    {
        pollfd p { fd, POLLIN, 0 };
        if (::poll (&p, 1, timeoutMs) <= 0)
            return std::nullopt;
        Datagram d;
        d.bytes.resize (65536);
        sockaddr_in from {};
        socklen_t len = sizeof (from);
        const ssize_t n = ::recvfrom (fd, d.bytes.data(), d.bytes.size(), 0, reinterpret_cast<sockaddr*> (&from), &len);
        if (n < 0)
            return std::nullopt;
        d.bytes.resize (static_cast<size_t> (n));
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop (AF_INET, &from.sin_addr, text, sizeof (text));
        d.fromAddress = text;
        d.fromPort = ntohs (from.sin_port);
        return d;
    }

    std::string boundAddress;
    int boundPort = 0;

private:
    int fd = -1;
};

// Builds one OSC message with oscpack.
class Osc
{
public:
    explicit Osc (const char* address) : out (buffer.data(), buffer.size()) { out << osc::BeginMessage (address); }
    Osc& i (int v)
    {
        out << static_cast<osc::int32> (v);
        return *this;
    }
    Osc& f (float v)
    {
        out << v;
        return *this;
    }
    Osc& s (const char* v)
    {
        out << v;
        return *this;
    }
    Osc& b (const std::vector<unsigned char>& blob)
    {
        out << osc::Blob (blob.data(), static_cast<osc::osc_bundle_element_size_t> (blob.size()));
        return *this;
    }
    std::vector<char> bytes()
    {
        out << osc::EndMessage;
        return std::vector<char> (out.Data(), out.Data() + out.Size());
    }

private:
    std::vector<char> buffer = std::vector<char> (65536);
    osc::OutboundPacketStream out;
};

inline std::vector<char> bytesOf (const char* text, size_t length) { return std::vector<char> (text, text + length); }

// A blob whose first word, little-endian, is count.
inline std::vector<unsigned char> countedBlob (size_t length, int count)
{
    std::vector<unsigned char> blob (length, 0);
    for (int k = 0; k < 4 && static_cast<size_t> (k) < length; ++k)
        blob[static_cast<size_t> (k)] = static_cast<unsigned char> (static_cast<uint32_t> (count) >> (8 * k));
    return blob;
}

// Checks the condition, running the step between checks, until it holds or time runs out.
template <typename Condition, typename Step>
bool pollUntil (Condition&& condition, Step&& step, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (timeoutMs);
    while (! condition())
    {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        step();
    }
    return true;
}

// Runs the JUCE message loop of the calling thread until the condition holds or time runs out.
template <typename Condition>
bool dispatchUntil (Condition&& condition, int timeoutMs = 20000)
{
    return pollUntil (condition, [] { juce::MessageManager::getInstance()->runDispatchLoopUntil (1); }, timeoutMs);
}

// Waits on the calling thread, without running its message loop, until the condition holds or
// time runs out.
template <typename Condition>
bool waitUntil (Condition&& condition, int timeoutMs = 20000)
{
    return pollUntil (condition, [] { std::this_thread::sleep_for (std::chrono::milliseconds (1)); }, timeoutMs);
}
} // namespace linktest
