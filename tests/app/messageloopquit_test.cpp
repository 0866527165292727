// The quit ends the message loop even where a loop nested in a message (a modal box, a progress
// window) turned last before the quit was taken in, and found nothing to do: the outer turn then
// seems to have found nothing, and no message comes after a quit to wake the loop.

#include "app/application.h"
#include "app/messageloopquit.h"
#include "tests/app/app_fixture.h"

#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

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
// process with kEnded once the loop has ended, or with kStillRunning when it has not within half
// a minute.
[[noreturn]] void runLoopAfter (std::function<void()> message)
{
    juce::MessageManager::callAsync (std::move (message));
    apptest::endsWithinHalfAMinute ([] { juce::MessageManager::getInstance()->runDispatchLoop(); }, kStillRunning);
    std::_Exit (kEnded);
}

// A loop nested in a message (a box's, as one answered long before) whose turn found nothing, then
// the quit within the same outer turn.
void quitAfterANestedLoop (const std::function<void()>& quit)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (0);
    quit();
}
} // namespace

TEST_F (MessageLoopQuitTest, AQuitAfterALoopNestedInTheSameTurnFoundNothingEndsTheLoop)
{
    EXPECT_EXIT (
        {
            std::unique_ptr<MessageLoopQuit> quit;
            runLoopAfter ([&quit] { quitAfterANestedLoop ([&quit] { quit = std::make_unique<MessageLoopQuit>(); }); });
        },
        ::testing::ExitedWithCode (kEnded), "");
}

// The application's own quit (every way of quitting comes to it) ends the loop so too. Only its
// quit is used: it is not initialised.
TEST_F (MessageLoopQuitTest, TheApplicationsQuitEndsTheLoopAfterANestedLoopFoundNothing)
{
    EXPECT_EXIT (
        {
            K47EditApplication app;
            runLoopAfter ([&app] { quitAfterANestedLoop ([&app] { app.systemRequestedQuit(); }); });
        },
        ::testing::ExitedWithCode (kEnded), "");
}
