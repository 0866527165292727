#pragma once
// Helpers for the tests of discovery, synchronisation and subscriptions: a clock that tests set
// by hand, a rig with both trees, the link objects, the change queue and the console simulator
// on a loopback address, and readers for what the simulator received.

#include "link/consolelink.h"
#include "link/platform.h"
#include "tests/link/link_test_support.h"
#include "tests/model/scripted_dialogs.h"
#include "tests/queue/settle.h"
#include "tools/consolesim/consolesim.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/textformat.h"
#include "model/queue/cmessagequeue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace linktest
{
// The link's millisecond clock, frozen until a test moves it.
class FakeClock
{
public:
    explicit FakeClock (uint32_t start = 100000)
    {
        now().store (start);
        platform::setMillisecondClock ([] {
            ++reads();
            return now().load();
        });
    }
    ~FakeClock() { platform::setMillisecondClock (nullptr); }

    uint32_t get() const { return now().load(); }
    void set (uint32_t t) { now().store (t); }
    void advance (uint32_t ms) { now().fetch_add (ms); }
    // How often the clock has been read: a thread that waits on it reads it again and again.
    uint64_t readCount() const { return reads().load(); }

private:
    static std::atomic<uint32_t>& now()
    {
        static std::atomic<uint32_t> value { 0 };
        return value;
    }
    static std::atomic<uint64_t>& reads()
    {
        static std::atomic<uint64_t> value { 0 };
        return value;
    }
};

// The steady clock that paces sends, moved by the test's own rules: a sleep returns at once,
// with the clock at the deadline (or later, when the wake-up is to be late), and every deadline
// asked for and every reading are recorded. No real time passes.
class FakeSteadyClock
{
public:
    using Time = platform::SteadyTime;

    FakeSteadyClock()
    {
        auto& s = state();
        const std::lock_guard<std::mutex> lock (s.mutex);
        s.now = Time() + std::chrono::hours (1);
        s.sleeps = 0;
        s.lateEvery = 0;
        s.late = {};
        s.events.clear();
        platform::setSteadyClock (&clock);
    }
    ~FakeSteadyClock() { platform::setSteadyClock (nullptr); }

    // Every lateEvery-th sleep wakes this much after its deadline (0: never).
    void setLateWakeUps (int every, std::chrono::microseconds by)
    {
        const std::lock_guard<std::mutex> lock (state().mutex);
        state().lateEvery = every;
        state().late = by;
    }

    struct Event
    {
        bool isSleep; // a sleep to this deadline, or a reading of the clock
        Time time;
    };
    std::vector<Event> events() const
    {
        const std::lock_guard<std::mutex> lock (state().mutex);
        return state().events;
    }

private:
    struct State
    {
        std::mutex mutex;
        Time now = Time() + std::chrono::hours (1);
        int sleeps = 0;
        int lateEvery = 0;
        std::chrono::microseconds late {};
        std::vector<Event> events;
    };

    static State& state()
    {
        static State s;
        return s;
    }

    static Time readNow()
    {
        auto& s = state();
        const std::lock_guard<std::mutex> lock (s.mutex);
        s.events.push_back ({ false, s.now });
        return s.now;
    }

    static void sleepUntil (Time deadline)
    {
        auto& s = state();
        const std::lock_guard<std::mutex> lock (s.mutex);
        s.events.push_back ({ true, deadline });
        ++s.sleeps;
        s.now = std::max (s.now, deadline);
        if (s.lateEvery > 0 && s.sleeps % s.lateEvery == 0)
            s.now += s.late;
    }

    const platform::SteadyClock clock { &FakeSteadyClock::readNow, &FakeSteadyClock::sleepUntil };
};

// One argument of a received message, as text ("s"), number ("i") or float.
struct Arg
{
    char tag = 0;
    std::string s;
    int i = 0;
    float f = 0.0f;
};

inline std::vector<Arg> argumentsOf (const std::vector<char>& bytes)
{
    std::vector<Arg> args;
    OscMessageView view;
    if (! parseOscMessage (bytes.data(), static_cast<int> (bytes.size()), view))
        return args;
    forEachOscArgument (view, [&] (const OscArgument& a) {
        args.push_back ({ a.tag, std::string (a.s), a.i, a.f });
        return true;
    });
    return args;
}

inline std::string firstString (const consolesim::Received& r)
{
    const auto args = argumentsOf (r.bytes);
    return ! args.empty() && args[0].tag == 's' ? args[0].s : std::string();
}

// The received messages with this address, oldest first.
inline std::vector<consolesim::Received> receivedWith (const consolesim::ConsoleSim& sim, const std::string& address)
{
    std::vector<consolesim::Received> out;
    for (auto& r : sim.received())
        if (r.address == address)
            out.push_back (std::move (r));
    return out;
}

// What the simulator received since it was last cleared, without the "/flush" markers that
// tests send to know that everything before them has arrived; clears it.
inline std::vector<consolesim::Received> takeReceivedWithoutFlushes (consolesim::ConsoleSim& sim)
{
    std::vector<consolesim::Received> out;
    for (auto& r : sim.received())
        if (r.address.rfind ("/flush", 0) != 0)
            out.push_back (std::move (r));
    sim.clearReceived();
    return out;
}

// Waits until the editor's connection has read every datagram that the simulators have sent so
// far, and the message thread has run what those posted: a reply that was to be dropped has
// then been dropped.
inline bool readAllSent (const UdpConnection& udp, std::initializer_list<const consolesim::ConsoleSim*> sims, int timeoutMs = 20000)
{
    uint64_t sent = 0;
    for (const auto* sim : sims)
        sent += sim->sentCount();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds (timeoutMs);
    return queuetest::dispatchUntil ([&] { return udp.getReadCount() >= sent; }, deadline) && queuetest::deliverPosted (deadline);
}

// The editor's side with the simulator on a free 127.a.b.c: trees, scripted dialogs, the link
// aimed at the simulator, and the change queue.
class SessionRig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        juce::MessageManager::getInstance();
        root = buildConsoleTree();
        local = buildLocalTree();
        ASSERT_TRUE (sim.startOnFreeLoopbackAddress());
        link = std::make_unique<ConsoleLink> (nullptr);
        setConsoleAddress (sim.getAddress());
        ASSERT_TRUE (link->com.getUdpConnection()->hasSocket());
        // As in the editor: the queue runs the background text loads.
        QueueHooks hooks = link->com.makeQueueHooks();
        setTextLoadHooks (hooks);
        queue = std::make_unique<ChangeQueueHost> (nullptr, std::move (hooks));
    }

    void TearDown() override
    {
        // The receive thread posts the console's values into the queue: it stops before the
        // queue goes.
        if (link != nullptr)
            link->com.getUdpConnection()->disconnect();
        queue.reset();
        link.reset();
        sim.stop();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
        local.reset();
        root.reset();
        juce::MessageManager::deleteInstance();
    }

    // Every datagram sent before this call has reached the simulator once it returns: the
    // connection's datagrams arrive in order.
    void flush()
    {
        const std::string marker = "/flush" + std::to_string (++flushes);
        ASSERT_TRUE (link->com.sendAddressOnly (marker.c_str()));
        ASSERT_TRUE (sim.waitForReceived (marker, 1, 20000));
    }

    // What arrived since the last call, without the flush markers.
    std::vector<consolesim::Received> takeReceived() { return takeReceivedWithoutFlushes (sim); }

    Cparam& leaf (const char* path) { return *findParam (*root, path); }
    Cparam& localLeaf (const char* path) { return *findParam (*local, path); }

    ScriptedDialogs dialogs;
    std::unique_ptr<Croot> root;
    std::unique_ptr<Clocal> local;
    consolesim::ConsoleSim sim;
    std::unique_ptr<ConsoleLink> link;
    std::unique_ptr<ChangeQueueHost> queue;
    int flushes = 0;
};
} // namespace linktest
