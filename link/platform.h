#pragma once
// What the link needs from the operating system: the PC's IPv4 interfaces (for the directed
// broadcasts of discovery), its host name, and the one millisecond clock that every timing rule
// of the link reads. Tests replace the clock.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace platform
{
// One IPv4 address of this computer with its netmask, both in host byte order.
struct Ipv4Interface
{
    std::string name;
    uint32_t address = 0;
    uint32_t netmask = 0;
};

// The IPv4 addresses of the interfaces that are up, in the system's order, without loopback.
// Empty when the list cannot be read.
std::vector<Ipv4Interface> localIpv4Interfaces();

// The address with every bit that is 0 in the mask set to 1, as "%d.%d.%d.%d".
std::string directedBroadcast (uint32_t address, uint32_t netmask);

// A host-order IPv4 address as dotted text.
std::string dottedText (uint32_t address);

// This computer's host name; empty when it cannot be read.
std::string hostName();

// Milliseconds from a counter that never runs backwards; differences are taken as unsigned
// 32-bit values.
uint32_t millisecondCounter();

// Replaces the clock (null restores the system's). For tests; set it before the threads that
// read it start.
using MillisecondClock = uint32_t (*)();
void setMillisecondClock (MillisecondClock clock);

// The steady clock that paces sends finer than a millisecond (the synchronisation's), and a
// sleep to an absolute time on it. Tests replace both.
using SteadyTime = std::chrono::steady_clock::time_point;
SteadyTime steadyNow();
// Returns at the time or later; at once when it has passed.
void sleepUntil (SteadyTime deadline);
struct SteadyClock
{
    SteadyTime (*now)();
    void (*sleepUntil) (SteadyTime deadline);
};
// Replaces the steady clock (null restores the system's). For tests; set it before the threads
// that read it start.
void setSteadyClock (const SteadyClock* clock);

// A signal that another thread raises to end a waitReadable early. It stays raised until that
// wait takes it.
class WakeSignal
{
public:
    WakeSignal();
    ~WakeSignal();
    WakeSignal (const WakeSignal&) = delete;
    WakeSignal& operator= (const WakeSignal&) = delete;

    void raise();
    int handle() const { return fd; }

private:
    int fd = -1;
};

// A flag that one thread raises and one other thread waits for, with a time limit. A raise that
// comes while nobody waits ends the next wait at once. Each side makes at most one system call
// (a condition variable's woken waiter makes a second one to hand its mutex back), and raise()
// touches nothing of the event after the wait may have returned.
class WakeEvent
{
public:
    void raise();
    // True when raised (the raise is taken), false when the time ran out first. Real time: the
    // replaceable clocks above do not apply.
    bool wait (int timeoutMs);

private:
    static constexpr std::chrono::microseconds kSpinBeforeSleep { 200 };
    std::atomic<uint32_t> state { 0 }; // 0 clear, 1 raised, 2 the waiter sleeps
};

// Blocks until the socket has a datagram to read (1), the signal is raised (0, the signal is
// taken) or the time-out has passed (0); a negative time-out waits without one. -1 when the
// socket reports an error.
int waitReadable (int socketHandle, WakeSignal& wake, int timeoutMs = -1);
} // namespace platform
