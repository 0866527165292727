// The event a walk waits on for its acknowledgement: a raise is kept until a wait takes it, is
// taken once however often it came, and wakes a waiter that sleeps with a long limit.

#include "link/platform.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
constexpr int kLongMs = 60000; // a wait that only a raise ends in time

TEST (WakeEvent, ARaiseIsKeptUntilAWaitTakesItAndIsTakenOnce)
{
    platform::WakeEvent event;
    EXPECT_FALSE (event.wait (0));
    EXPECT_FALSE (event.wait (1));

    event.raise();
    EXPECT_TRUE (event.wait (kLongMs));
    EXPECT_FALSE (event.wait (0));

    // Two raises before a wait are one.
    event.raise();
    event.raise();
    EXPECT_TRUE (event.wait (kLongMs));
    EXPECT_FALSE (event.wait (0));
}

TEST (WakeEvent, ARaiseFromAnotherThreadWakesTheWaiterWhetherItCameBeforeOrDuringTheWait)
{
    platform::WakeEvent event;
    for (int round = 0; round < 500; ++round)
    {
        std::thread raiser ([&event] { event.raise(); });
        const bool woken = event.wait (kLongMs);
        raiser.join();
        ASSERT_TRUE (woken) << round;
    }
    EXPECT_FALSE (event.wait (0));
}
} // namespace
