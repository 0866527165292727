// The quit ends the message loop even where a loop nested in a message (a modal box, a progress
// window) turned last before the quit was taken in, and found nothing to do: the outer turn then
// seems to have found nothing, and no message comes after a quit to wake the loop.

#include "app/messageloopquit.h"
#include "tests/app/app_fixture.h"

#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

namespace
{
// A quit ends the message loop for good, for the whole process: the loop runs in a child process.
class MessageLoopQuitTest : public ::testing::Test
{
protected:
    void SetUp() override { GTEST_FLAG_SET (death_test_style, "threadsafe"); }
};

constexpr int kEnded = 0, kStillRunning = 2;

// Runs the application's message loop, as the program does, after posting the message; exits the
// process with kEnded once the loop has ended, or with kStillRunning when it has not within a
// minute.
[[noreturn]] void runLoopAfter (std::function<void()> message)
{
    std::atomic<bool> ended { false };
    std::thread watch ([&ended] {
        if (! apptest::waitWithoutMessages ([&ended] { return ended.load(); }))
            std::_Exit (kStillRunning);
    });
    juce::MessageManager::callAsync (std::move (message));
    juce::MessageManager::getInstance()->runDispatchLoop();
    ended.store (true);
    watch.join();
    std::_Exit (kEnded);
}
} // namespace

TEST_F (MessageLoopQuitTest, AQuitAfterALoopNestedInTheSameTurnFoundNothingEndsTheLoop)
{
    EXPECT_EXIT (
        {
            std::unique_ptr<MessageLoopQuit> quit;
            runLoopAfter ([&quit] {
                // A nested loop's turn that finds nothing waiting, as a box's loop does between
                // events, then the quit within the same outer turn.
                juce::MessageManager::getInstance()->runDispatchLoopUntil (0);
                quit = std::make_unique<MessageLoopQuit>();
            });
        },
        ::testing::ExitedWithCode (kEnded), "");
}
