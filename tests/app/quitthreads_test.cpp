// A quit while the editor's threads are busy: no thread is killed by force, whatever it is doing,
// and the quit still writes the console state, the preferences and the show store. The link's
// clock is the test's: it stands still, and it holds the subscription thread where the test
// asks for that.

#include "tests/app/app_fixture.h"
#include "tests/model/scripted_dialogs.h"

#include "link/osccom.h"
#include "link/oscsub.h"
#include "link/platform.h"
#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "model/console/cshow.h"
#include "model/queue/threadstop.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace apptest
{
namespace
{
// The link's clock during these tests. Read by the subscription thread while a hold is asked
// for, it keeps that thread until a stop has waited past its usual limit for it (at most a
// minute), as a thread held up on a busy machine would be.
struct HoldingClock
{
    static inline std::atomic<uint32_t> now { 100000 };
    static inline std::atomic<bool> holdAsked { false };
    static inline std::atomic<bool> holding { false };
    static inline std::atomic<int> stopsBefore { 0 };
    static inline std::atomic<bool> heldPastLimit { false };

    static uint32_t read()
    {
        const juce::Thread* sub = oscSub.load();
        if (sub != nullptr && juce::Thread::getCurrentThread() == sub && holdAsked.exchange (false))
        {
            holding.store (true);
            const auto end = std::chrono::steady_clock::now() + std::chrono::minutes (1);
            while (stopsPastUsualLimit() == stopsBefore.load() && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for (std::chrono::milliseconds (1));
            heldPastLimit.store (stopsPastUsualLimit() > stopsBefore.load());
            holding.store (false);
        }
        return now.load();
    }
};

const std::set<std::string> kSavedAtQuit = { ".config/Z74-Edit/Z74Edit.init", ".config/Z74-Edit/Z74Edit.prefs",
                                             ".config/Z74-Edit/Qshow/showfile.shw" };

class QuitWithBusyThreads : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        HoldingClock::now.store (100000);
        HoldingClock::holdAsked.store (false);
        HoldingClock::heldPastLimit.store (false);
        platform::setMillisecondClock (&HoldingClock::read);
    }

    void TearDown() override
    {
        EditorTest::TearDown();
        platform::setMillisecondClock (nullptr);
    }

    // A value in each of the three files that the quit writes.
    void changeEveryFile()
    {
        consoleRoot->strips[0]->config->name->setText ("Held1");
        consoleRoot->guiPrefs->banks[0]->name->setText ("Held2");
        consoleRoot->localShow->showfile->header->name->setText ("Held3");
    }

    void expectEveryFileSaved()
    {
        EXPECT_EQ (filesInHome(), kSavedAtQuit);
        EXPECT_TRUE (dataFolder().getChildFile ("Z74Edit.init").loadFileAsString().contains ("\"Held1\""));
        EXPECT_TRUE (dataFolder().getChildFile ("Z74Edit.prefs").loadFileAsString().contains ("\"Held2\""));
        EXPECT_TRUE (dataFolder().getChildFile ("Qshow/showfile.shw").loadFileAsString().contains ("\"Held3\""));
    }
};
} // namespace

// The subscription thread is held up when the quit comes, past the time its stop usually takes:
// the quit waits for it, and then saves.
TEST_F (QuitWithBusyThreads, AThreadHeldPastItsStopLimitIsWaitedForAndTheFilesAreSaved)
{
    start();
    changeEveryFile();
    HoldingClock::stopsBefore.store (stopsPastUsualLimit());
    HoldingClock::holdAsked.store (true);
    ASSERT_TRUE (waitWithoutMessages ([] { return HoldingClock::holding.load(); }));

    app->systemRequestedQuit();
    stop();

    EXPECT_TRUE (HoldingClock::heldPastLimit.load());
    EXPECT_FALSE (HoldingClock::holding.load());
    expectEveryFileSaved();
}

// The connection is lost just before the quit: the subscription thread asks "Try reconnect?"
// through the message thread, which no longer turns. The stop ends that wait, the question is
// never shown, and the files are saved. A stop that waits on fails the test within half a minute.
TEST_F (QuitWithBusyThreads, TheLostConnectionQuestionWaitingForTheMessageThreadEndsAtTheQuit)
{
    start();
    ScriptedDialogs dialogs;
    changeEveryFile();
    osc::OscCom* com = oscCom.load();
    ASSERT_NE (com, nullptr);
    // A console that has gone silent for longer than the watchdog allows.
    com->setConnected (true);
    oscSub.load()->armWatchdog();
    HoldingClock::now.fetch_add (OscSub::kLostMs + 1000);
    // The subscription thread resets the connection, then asks.
    ASSERT_TRUE (waitWithoutMessages ([com] { return ! com->isConnected(); }));

    app->systemRequestedQuit();
    endsWithinHalfAMinute ([this] { stop(); }, EXIT_FAILURE);
    expectEveryFileSaved();

    // The question that waited is dropped: it asks nothing once the message loop turns again.
    setDialogs (&dialogs);
    ASSERT_TRUE (runPosted());
    EXPECT_TRUE (dialogs.takeShown().empty());
}
} // namespace apptest
