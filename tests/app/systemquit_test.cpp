// The system's requests to quit (SIGTERM, SIGHUP) reach the quit on the message thread, and a
// signal the program was started to ignore stays ignored.

#include "app/systemquit.h"
#include "tests/app/app_fixture.h"

#include <gtest/gtest.h>

#include <csignal>

namespace
{
using SignalHandler = void (*) (int);

SignalHandler handlerOf (int number)
{
    struct sigaction now {};
    sigaction (number, nullptr, &now);
    return now.sa_handler;
}

void setHandler (int number, SignalHandler handler)
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigaction (number, &action, nullptr);
}
} // namespace

TEST (SystemQuitRequests, EachRequestQuitsOnTheMessageThreadAndTheHandlersThereWereComeBack)
{
    for (const bool hangUpIgnored : { false, true })
    {
        SCOPED_TRACE (hangUpIgnored ? "SIGHUP ignored, as under nohup" : "default handlers");
        setHandler (SIGHUP, hangUpIgnored ? SIG_IGN : SIG_DFL);
        int quits = 0;
        {
            SystemQuitRequests requests ([&quits] {
                EXPECT_TRUE (juce::MessageManager::existsAndIsCurrentThread());
                ++quits;
            });
            EXPECT_NE (handlerOf (SIGTERM), SIG_DFL);
            EXPECT_EQ (handlerOf (SIGHUP) == SIG_IGN, hangUpIgnored);
            ::raise (SIGTERM);
            ASSERT_TRUE (apptest::runUntil ([&quits] { return quits == 1; }));
            if (! hangUpIgnored)
            {
                ::raise (SIGHUP);
                ASSERT_TRUE (apptest::runUntil ([&quits] { return quits == 2; }));
            }
        }
        EXPECT_EQ (handlerOf (SIGTERM), SIG_DFL);
        EXPECT_EQ (handlerOf (SIGHUP), hangUpIgnored ? SIG_IGN : SIG_DFL);
    }
    setHandler (SIGHUP, SIG_DFL);
}
