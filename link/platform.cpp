#include "link/platform.h"

#include <juce_core/juce_core.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <linux/futex.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <type_traits>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace platform
{
namespace
{
uint32_t systemClock() { return juce::Time::getMillisecondCounter(); }

std::atomic<MillisecondClock> installedClock { &systemClock };

SteadyTime systemSteadyNow() { return std::chrono::steady_clock::now(); }

void systemSleepUntil (SteadyTime deadline)
{
    // An absolute wake-up time: the time the thread took to get here is not added to the sleep.
    static_assert (std::is_same_v<std::chrono::steady_clock::duration, std::chrono::nanoseconds>);
    const auto since = deadline.time_since_epoch().count();
    if (since <= 0)
        return;
    const timespec at { static_cast<time_t> (since / 1000000000), static_cast<long> (since % 1000000000) };
    while (::clock_nanosleep (CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR)
    {
    }
}

const SteadyClock systemSteadyClock { &systemSteadyNow, &systemSleepUntil };
std::atomic<const SteadyClock*> installedSteadyClock { &systemSteadyClock };
} // namespace

std::vector<Ipv4Interface> localIpv4Interfaces()
{
    std::vector<Ipv4Interface> interfaces;
    ifaddrs* list = nullptr;
    if (getifaddrs (&list) != 0)
        return interfaces;
    for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next)
    {
        if (i->ifa_addr == nullptr || i->ifa_netmask == nullptr || i->ifa_addr->sa_family != AF_INET)
            continue;
        // A loopback address has no network to search, and a probe to the broadcast address of
        // an interface that is down would follow the default route instead.
        if ((i->ifa_flags & IFF_LOOPBACK) != 0 || (i->ifa_flags & IFF_UP) == 0)
            continue;
        Ipv4Interface entry;
        entry.name = i->ifa_name != nullptr ? i->ifa_name : "";
        entry.address = ntohl (reinterpret_cast<const sockaddr_in*> (i->ifa_addr)->sin_addr.s_addr);
        entry.netmask = ntohl (reinterpret_cast<const sockaddr_in*> (i->ifa_netmask)->sin_addr.s_addr);
        if ((entry.address >> 24) == 127)
            continue;
        interfaces.push_back (entry);
    }
    freeifaddrs (list);
    return interfaces;
}

std::string dottedText (uint32_t address)
{
    char text[16];
    std::snprintf (text, sizeof (text), "%d.%d.%d.%d", static_cast<int> ((address >> 24) & 0xff), static_cast<int> ((address >> 16) & 0xff),
                   static_cast<int> ((address >> 8) & 0xff), static_cast<int> (address & 0xff));
    return text;
}

std::string directedBroadcast (uint32_t address, uint32_t netmask) { return dottedText (address | ~netmask); }

std::string hostName()
{
    char name[256] = {};
    if (gethostname (name, sizeof (name) - 1) != 0)
        return {};
    return name;
}

uint32_t millisecondCounter() { return installedClock.load (std::memory_order_relaxed)(); }

void setMillisecondClock (MillisecondClock clock) { installedClock.store (clock != nullptr ? clock : &systemClock); }

SteadyTime steadyNow() { return installedSteadyClock.load (std::memory_order_relaxed)->now(); }

void sleepUntil (SteadyTime deadline) { installedSteadyClock.load (std::memory_order_relaxed)->sleepUntil (deadline); }

void setSteadyClock (const SteadyClock* clock) { installedSteadyClock.store (clock != nullptr ? clock : &systemSteadyClock); }

WakeSignal::WakeSignal() : fd (::eventfd (0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

WakeSignal::~WakeSignal()
{
    if (fd >= 0)
        ::close (fd);
}

void WakeSignal::raise()
{
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write (fd, &one, sizeof (one));
}

namespace
{
void futexWake (std::atomic<uint32_t>& word)
{
    ::syscall (SYS_futex, reinterpret_cast<uint32_t*> (&word), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

// Sleeps while the word holds the value, at most the time given; returns early when woken.
void futexWait (std::atomic<uint32_t>& word, uint32_t value, std::chrono::nanoseconds timeout)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds> (timeout);
    timespec relative {};
    relative.tv_sec = static_cast<time_t> (seconds.count());
    relative.tv_nsec = static_cast<long> ((timeout - seconds).count());
    ::syscall (SYS_futex, reinterpret_cast<uint32_t*> (&word), FUTEX_WAIT_PRIVATE, value, &relative, nullptr, 0);
}

static_assert (sizeof (std::atomic<uint32_t>) == sizeof (uint32_t) && std::atomic<uint32_t>::is_always_lock_free);

void relaxCpu()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile ("yield");
#endif
}
} // namespace

void WakeEvent::raise()
{
    if (state.exchange (1) == 2)
        futexWake (state);
}

bool WakeEvent::wait (int timeoutMs)
{
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::milliseconds (std::max (0, timeoutMs));
    // A raise that comes within a round trip's time is caught awake: going to sleep and being
    // woken costs more than the whole exchange it waits for.
    const auto spinEnd = std::min (deadline, start + kSpinBeforeSleep);
    while (state.load (std::memory_order_relaxed) != 1 && std::chrono::steady_clock::now() < spinEnd)
        relaxCpu();
    for (;;)
    {
        uint32_t seen = 1;
        if (state.compare_exchange_strong (seen, 0))
            return true;
        // Not raised: announce the sleep, unless a raise came in between.
        if (seen == 0 && ! state.compare_exchange_strong (seen, 2))
            continue;
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::nanoseconds::zero())
        {
            uint32_t sleeping = 2;
            if (state.compare_exchange_strong (sleeping, 0))
                return false;
            continue; // raised at the last moment: taken above
        }
        futexWait (state, 2, left);
    }
}

int waitReadable (int socketHandle, WakeSignal& wake, int timeoutMs)
{
    if (socketHandle < 0 || wake.handle() < 0)
        return -1;
    pollfd fds[2] = { { socketHandle, POLLIN, 0 }, { wake.handle(), POLLIN, 0 } };
    for (;;)
    {
        const int ready = ::poll (fds, 2, timeoutMs < 0 ? -1 : timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return -1;
        if (ready == 0)
            return 0;
        if ((fds[1].revents & POLLIN) != 0)
        {
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t taken = ::read (wake.handle(), &count, sizeof (count));
            return 0;
        }
        // An error waiting on the socket gives it up. A pending socket error shows as POLLERR,
        // so a plain POLLIN needs no further question to the kernel.
        if ((fds[0].revents & (POLLERR | POLLNVAL)) != 0)
            return -1;
        if ((fds[0].revents & (POLLIN | POLLHUP)) != 0)
            return 1;
    }
}
} // namespace platform
