// Stopping a thread without force: what the thread waits on is woken, and a thread that takes
// longer than its usual limit is waited for, never killed.

#include "model/queue/threadstop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace
{
using namespace std::chrono_literals;

// A thread whose run and whose answer to the request to exit are the test's.
class TestThread : public juce::Thread, private juce::Thread::Listener
{
public:
    TestThread (std::function<void (TestThread&)> body, std::function<void()> onExitSignal = {})
        : juce::Thread ("stop test"), runBody (std::move (body)), exitSignal (std::move (onExitSignal))
    {
        addListener (this);
    }
    ~TestThread() override
    {
        stopThreadWithoutForce (*this, -1);
        removeListener (this);
    }

    void run() override
    {
        runBody (*this);
        ranToTheEnd.store (true);
    }

    std::atomic<bool> ranToTheEnd { false };

private:
    void exitSignalSent() override
    {
        if (exitSignal)
            exitSignal();
    }

    std::function<void (TestThread&)> runBody;
    std::function<void()> exitSignal;
};

// Each wait gives up by itself after a while, so that a stop that fails to wake it shows as a
// stop past its limit rather than as a test that never ends.
constexpr int kUsualLimitMs = 20000;
constexpr auto kBackstop = 40s;
} // namespace

TEST (ThreadStop, WakesWhatTheThreadWaitsOn)
{
    // Its own wait, woken by the stop itself.
    {
        TestThread thread ([] (TestThread& self) { self.wait (static_cast<int> (std::chrono::milliseconds (kBackstop).count())); });
        ASSERT_TRUE (thread.startThread());
        EXPECT_TRUE (stopThreadWithoutForce (thread, kUsualLimitMs));
        EXPECT_FALSE (thread.isThreadRunning());
        EXPECT_TRUE (thread.ranToTheEnd.load());
    }
    // A wait of its own kind, woken by its answer to the request to exit.
    {
        std::mutex lock;
        std::condition_variable woken;
        bool stopping = false;
        TestThread thread (
            [&] (TestThread&) {
                std::unique_lock<std::mutex> held (lock);
                woken.wait_for (held, kBackstop, [&] { return stopping; });
            },
            [&] {
                {
                    const std::lock_guard<std::mutex> held (lock);
                    stopping = true;
                }
                woken.notify_all();
            });
        ASSERT_TRUE (thread.startThread());
        EXPECT_TRUE (stopThreadWithoutForce (thread, kUsualLimitMs));
        EXPECT_FALSE (thread.isThreadRunning());
        EXPECT_TRUE (thread.ranToTheEnd.load());
    }
}

// The thread stays busy until its stop has waited past the usual limit: the stop waits on, and
// the thread runs to its end.
TEST (ThreadStop, AThreadBusyPastItsLimitIsWaitedForNotKilled)
{
    const int before = stopsPastUsualLimit();
    std::atomic<bool> busy { false };
    TestThread thread ([&] (TestThread&) {
        busy.store (true);
        const auto end = std::chrono::steady_clock::now() + kBackstop;
        while (stopsPastUsualLimit() == before && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for (1ms);
    });
    ASSERT_TRUE (thread.startThread());
    const auto end = std::chrono::steady_clock::now() + kBackstop;
    while (! busy.load() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for (1ms);
    ASSERT_TRUE (busy.load());

    EXPECT_FALSE (stopThreadWithoutForce (thread, 50));
    EXPECT_FALSE (thread.isThreadRunning());
    EXPECT_TRUE (thread.ranToTheEnd.load());
    EXPECT_EQ (stopsPastUsualLimit(), before + 1);
}
