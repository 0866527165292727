// The system's requests to quit (SIGTERM, SIGHUP, SIGINT) reach the quit on the message thread,
// a signal the program was started to ignore stays ignored, and SIGPIPE ends nothing.

#include "app/systemquit.h"
#include "tests/app/app_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <unistd.h>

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

// SIGINT quits as the others do, unless the program was started to ignore it (a script's
// background job): then it stays ignored, also once the object has gone, although the framework's
// initialisation put its own handler over the ignore before any of the program's code ran. The
// test program runs again for each case, started so.
TEST (SystemQuitRequests, SigintQuitsUnlessTheProgramWasStartedToIgnoreIt)
{
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    enum Outcome
    {
        kAsItShould = 0,
        kWrongHandler,      // while the object exists
        kWrongHandlerAfter, // once it has gone
        kNoQuit
    };
    // What the framework's initialisation left on SIGINT, in each run of the test program.
    struct sigaction framework {};
    sigaction (SIGINT, nullptr, &framework);
    for (const bool ignored : { false, true })
    {
        SCOPED_TRACE (ignored ? "started with SIGINT ignored" : "started with SIGINT's default");
        setHandler (SIGINT, ignored ? SIG_IGN : SIG_DFL);
        EXPECT_EXIT (
            {
                // As the program's own code finds it.
                sigaction (SIGINT, &framework, nullptr);
                Outcome outcome = kAsItShould;
                {
                    int quits = 0;
                    SystemQuitRequests requests ([&quits] { ++quits; });
                    if ((handlerOf (SIGINT) == SIG_IGN) != ignored || handlerOf (SIGINT) == framework.sa_handler)
                        outcome = kWrongHandler;
                    ::raise (SIGINT);
                    if (! ignored && ! apptest::runUntil ([&quits] { return quits > 0; }))
                        outcome = kNoQuit;
                }
                if (outcome == kAsItShould && handlerOf (SIGINT) != (ignored ? SIG_IGN : framework.sa_handler))
                    outcome = kWrongHandlerAfter;
                std::_Exit (outcome);
            },
            ::testing::ExitedWithCode (kAsItShould), "");
    }
    sigaction (SIGINT, &framework, nullptr);
}

// A write to a pipe whose reader has gone (the standard error of a remote session whose link
// dropped) fails, and the program goes on to save: SIGPIPE is ignored from the start, also where
// the program was started with its default, which ends the process. The test program runs again,
// started so: the second run goes through this test from its start up to the statement, and
// leaves SIGPIPE as its start made it.
TEST (SystemQuitRequests, AWriteToAPipeWithoutAReaderFailsInsteadOfEndingTheProgram)
{
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    constexpr const char* kRunAgain = "Z74_TEST_SIGPIPE_RUN_AGAIN";
    struct sigaction before {};
    sigaction (SIGPIPE, nullptr, &before);
    if (std::getenv (kRunAgain) == nullptr)
        setHandler (SIGPIPE, SIG_DFL);
    ::setenv (kRunAgain, "1", 1);
    EXPECT_EXIT (
        {
            int ends[2] {};
            if (::pipe (ends) != 0)
                std::_Exit (2);
            ::close (ends[0]);
            const char byte = 0;
            const bool failed = ::write (ends[1], &byte, 1) < 0 && errno == EPIPE;
            std::_Exit (failed ? 0 : 1);
        },
        ::testing::ExitedWithCode (0), "");
    ::unsetenv (kRunAgain);
    sigaction (SIGPIPE, &before, nullptr);
}
