// The change dispatcher on the queue thread: the reactions to a record come back through the
// queue as later records, each dispatched in turn.

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/queue/cmessagequeue.h"
#include "model/queue/dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;

// Sets a solo switch, a send level and a link leaf on the console tree, then checks that the
// changes the dispatcher makes in response come back as records of their own. A wrapper around the
// dispatch hook notes each record and its thread before passing it on, so a cause is logged ahead
// of its reactions. The test waits for the queue to settle, destroys the host and then compares
// first positions and final values.
TEST (DispatchOnQueue, ReactionsArriveAsLaterRecords)
{
    std::unique_ptr<Croot> root = buildConsoleTree();
    std::unique_ptr<Clocal> local = buildLocalTree();
    setConsoleLink (nullptr, nullptr);

    std::mutex mutex;
    std::vector<Cmessage> dispatched;
    std::vector<std::thread::id> threads;
    QueueHooks hooks;
    const auto dispatch = changeDispatchHook();
    hooks.dispatch = [&] (const Cmessage& record) {
        {
            std::lock_guard<std::mutex> lock (mutex);
            dispatched.push_back (record);
            threads.push_back (std::this_thread::get_id());
        }
        // Called after the lock is released, so the mutex guards only the two lists and is not
        // held while the reactions run.
        dispatch (record);
    };

    Cparam* link = root->config->linkLeaves[0];
    Cparam* panA = root->strips[0]->mix->pan;
    Cparam* panB = root->strips[1]->mix->pan;
    Cparam* levelB = root->strips[1]->mix->sends[4]->level;
    {
        ChangeQueueHost host (nullptr, hooks);
        root->stat->soloSwitches[0]->setValue (1);
        // Set before the link, so that linking has a level to carry over: the partner's same send
        // must end at 99.
        root->strips[0]->mix->sends[4]->level->setValue (99);
        link->setValue (1);

        // Every reaction has come back through the queue once it sleeps with nothing waiting.
        const auto end = std::chrono::steady_clock::now() + 20s;
        // Idle alone could be seen between two reactions, so two expected end values are awaited
        // as well; the deadline ends the wait if they never come.
        while ((panB->getFloat() != 100.0f || root->stat->soloSwitches[1]->getValue() != 1 || ! host.getQueue().isIdle())
               && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for (1ms);
        ASSERT_TRUE (host.getQueue().isIdle());
    }

    std::lock_guard<std::mutex> lock (mutex);
    // Gives the first place where a leaf was dispatched, or -1. A missing reaction thus fails the
    // comparisons with linkAt, which is at least 0.
    auto position = [&] (const Cparam* leaf) {
        const auto it = std::find_if (dispatched.begin(), dispatched.end(), [leaf] (const Cmessage& r) { return r.pointer == leaf; });
        return it == dispatched.end() ? -1 : static_cast<int> (it - dispatched.begin());
    };
    const int linkAt = position (link);
    ASSERT_GE (linkAt, 0);
    EXPECT_EQ (dispatched[static_cast<size_t> (linkAt)].type, NodeType::LinkTable);
    EXPECT_GT (position (panA), linkAt);
    EXPECT_GT (position (panB), linkAt);
    EXPECT_GT (position (levelB), linkAt);
    EXPECT_EQ (levelB->getValue(), 99);
    // The partner's solo switch follows the link; the indicator follows the first switch.
    EXPECT_GT (position (root->stat->soloSwitches[1]), linkAt);
    EXPECT_GT (position (root->stat->solo), position (root->stat->soloSwitches[0]));
    EXPECT_EQ (root->stat->solo->getValue(), 1);
    ASSERT_FALSE (threads.empty());
    // One thread dispatched everything, and it was not the thread that set the values.
    EXPECT_TRUE (std::all_of (threads.begin(), threads.end(), [&] (std::thread::id id) { return id == threads.front(); }));
    EXPECT_NE (threads.front(), std::this_thread::get_id());
}
} // namespace
