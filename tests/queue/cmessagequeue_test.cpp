// The change queue: order, de-duplication, capacity, sending rules, load steps and stopping.

#include "model/queue/cmessagequeue.h"
#include "model/tree/cnode.h"
#include "tests/queue/settle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;

// Drives the change queue with hand-made records and compares what its hooks or a message-thread
// listener hand on. Most tests share a Log: the dispatch hook appends to it on the queue thread
// while the test thread polls its count and then checks contents and order. Where a test builds a
// bare CmessageQueue, nothing is handled until startThread, so the ring can first be filled to an
// exact state. A ChangeQueueHost takes its place where records come through postRecord,
// getChangeSink or a leaf's setter. In both cases the objects the hooks refer to are declared
// before the queue and so outlive it.
Cmessage rec (char kind, uint16_t index, void* pointer = nullptr) { return { kind, 1, index, pointer }; }

// Collects what the queue thread hands on, and waits for it.
struct Log
{
    // Guards both vectors, since the queue thread appends while the test thread polls count().
    std::mutex mutex;
    std::vector<Cmessage> dispatched;
    // Load steps and dispatches as short texts in one sequence, so that a test can compare how the
    // two interleave.
    std::vector<std::string> events;

    void add (const Cmessage& r)
    {
        std::lock_guard<std::mutex> lock (mutex);
        dispatched.push_back (r);
    }
    void event (std::string e)
    {
        std::lock_guard<std::mutex> lock (mutex);
        events.push_back (std::move (e));
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock (mutex);
        return dispatched.size();
    }
    // Returns as soon as at least n records are in, so it cannot show that no more follow; tests
    // that need an exact number check the size as well.
    bool waitFor (size_t n, std::chrono::milliseconds limit = 20s)
    {
        return waitUntil ([&] { return count() >= n; }, limit);
    }

    // Polls about once a millisecond without holding a lock, so the condition must do its own
    // locking or read atomics. It is tested before the deadline, which means that a condition that
    // already holds succeeds whatever the limit.
    template <typename Condition>
    static bool waitUntil (Condition&& condition, std::chrono::milliseconds limit = 20s)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (! condition())
        {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for (1ms);
        }
        return true;
    }
};

// The hook keeps a reference to the log, so the log must outlive the queue. The other hooks stay
// unset for the caller to add.
QueueHooks logging (Log& log)
{
    QueueHooks h;
    h.dispatch = [&log] (const Cmessage& r) { log.add (r); };
    return h;
}

TEST (ChangeQueue, DedupeComparesTheFourNewestWaitingRecords)
{
    // The thread is never started, so nothing leaves the ring and waitingCount() is exactly the
    // number of accepted posts.
    CmessageQueue q (nullptr);
    int a, b, c, d, e;
    const Cmessage A = rec ('N', 0, &a);
    q.post (A, true);
    q.post (A, true); // back to back: one
    EXPECT_EQ (q.waitingCount(), 1);
    q.post (rec ('N', 0, &b), true);
    q.post (rec ('N', 0, &c), true);
    q.post (rec ('N', 0, &d), true);
    q.post (A, true); // A is the fourth newest: dropped
    EXPECT_EQ (q.waitingCount(), 4);
    // The four newest are now e, d, c and b, which pushes A out of the compared range; the next
    // post of A makes the count 4 + 1 + 1 = 6.
    q.post (rec ('N', 0, &e), true);
    q.post (A, true); // now fifth newest: accepted
    EXPECT_EQ (q.waitingCount(), 6);
    // Every field counts.
    q.post ({ 'N', 2, 0, &e }, true);
    // Differs from e's first record only in index, as the post before differs only in type. That
    // first record is still among the four newest both times, so a comparison that skipped either
    // field would drop one of the two.
    q.post ({ 'N', 1, 9, &e }, true);
    EXPECT_EQ (q.waitingCount(), 8);
    // Without de-duplication (packets, ticks, load steps) every record stays.
    q.post (rec ('T', 0), false);
    q.post (rec ('T', 0), false);
    EXPECT_EQ (q.waitingCount(), 10);
    Cmessage first;
    // With no queue thread running, the test may take the oldest record itself; it is the very
    // first A, not the one accepted later.
    ASSERT_TRUE (q.pop (first));
    EXPECT_EQ (first, A);
}

// Each producer marks its records with its own number as the type and a rising sequence number as
// the pointer. The four streams may interleave freely, but within one type the sequence must rise.
TEST (ChangeQueue, KeepsEachProducersOrder)
{
    Log log;
    CmessageQueue q (nullptr, logging (log));
    q.startThread();
    constexpr int kThreads = 4, kEach = 20000;
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back ([&q, t] {
            // The pointer is a plain number, never an address to follow. It starts at 1 so that
            // the first record exceeds the initial 0 in last, and it makes each of a producer's
            // records distinct, so de-duplication drops none of the 80000.
            for (int i = 0; i < kEach; ++i)
                q.post ({ 'T', static_cast<uint8_t> (t), static_cast<uint16_t> (i & 0xffff), reinterpret_cast<void*> (static_cast<uintptr_t> (i + 1)) }, true);
        });
    for (auto& p : producers)
        p.join();
    ASSERT_TRUE (log.waitFor (kThreads * kEach));
    // Once the thread has stopped, the log can be read without its mutex.
    q.stopQueue (2000);

    std::vector<uintptr_t> last (kThreads, 0);
    for (const auto& r : log.dispatched)
    {
        const auto seq = reinterpret_cast<uintptr_t> (r.pointer);
        // Strictly greater catches a swapped or repeated record; a lost one shows in the total
        // below.
        EXPECT_GT (seq, last[r.type]);
        last[r.type] = seq;
    }
    EXPECT_EQ (log.dispatched.size(), static_cast<size_t> (kThreads * kEach));
}

TEST (ChangeQueue, SleepsUntilARecordComesAndHandsEachOnInOrder)
{
    Log log;
    CmessageQueue q (nullptr, logging (log));
    q.startThread();
    ASSERT_TRUE (Log::waitUntil ([&] { return q.isIdle(); }));
    // The thread has gone to sleep once, before any record came; the count in the loop builds on
    // this 1.
    EXPECT_EQ (q.idleSleepCount(), 1u);

    // Each record wakes the idle thread once; nothing else does, however long it sleeps.
    constexpr uint16_t kRecords = 200;
    for (uint16_t i = 0; i < kRecords; ++i)
    {
        q.post (rec ('N', i), true);
        ASSERT_TRUE (log.waitFor (i + 1u));
        // The next post must find the thread asleep. Otherwise two records could be handled in one
        // waking and the total would fall short of 200 + 1 = 201 sleeps.
        ASSERT_TRUE (Log::waitUntil ([&] { return q.isIdle(); }));
    }
    EXPECT_EQ (q.idleSleepCount(), kRecords + 1u);
    EXPECT_EQ (q.handledCount(), static_cast<uint32_t> (kRecords));
    q.stopQueue (2000);
    for (uint16_t i = 0; i < kRecords; ++i)
        EXPECT_EQ (log.dispatched[i], rec ('N', i));
}

TEST (ChangeQueue, RecordsPostedUnderAHeldWakeKeepTheirPlaceAndTheScopesEndWakesTheThread)
{
    Log log;
    ChangeQueueHost host (nullptr, logging (log));
    CmessageQueue& q = host.getQueue();
    // The thread has to be asleep before the hold begins; a running thread could take the records
    // without being woken.
    ASSERT_TRUE (Log::waitUntil ([&] { return q.isIdle(); }));

    // Round 1, for example, posts 10, 11 and 12, with 11 inside the inner scope, and then waits
    // for 3 * 2 = 6 records in all. Repeating it shows that the hold is fully released each time.
    for (uint16_t round = 0; round < 3; ++round)
    {
        const uint16_t first = static_cast<uint16_t> (round * 10);
        {
            const ScopedHeldWake outer;
            postRecord (rec ('N', first), false);
            {
                const ScopedHeldWake inner;
                postRecord (rec ('N', first + 1), false);
            }
            postRecord (rec ('N', first + 2), false);
            // Waiting records make the queue count as not idle, even though its thread has not
            // been woken for them.
            EXPECT_FALSE (q.isIdle());
        }
        // Only the outermost scope's end wakes the sleeping thread; without it nothing would.
        ASSERT_TRUE (log.waitFor (3u * (round + 1u)));
        ASSERT_TRUE (Log::waitUntil ([&] { return q.isIdle(); }));
    }
    for (uint16_t round = 0; round < 3; ++round)
        for (uint16_t k = 0; k < 3; ++k)
            EXPECT_EQ (log.dispatched[round * 3u + k], rec ('N', static_cast<uint16_t> (round * 10 + k)));
}

TEST (ChangeQueue, FullRingMakesAProducerWaitButNeverTheQueueThread)
{
    Log log;
    QueueHooks hooks = logging (log);
    // The hook has to exist before the queue it posts to, so it reaches the queue through this
    // pointer, set before the thread starts.
    CmessageQueue* self = nullptr;
    std::atomic<bool> burstDone { false };
    // The burst is posted before the record that caused it is logged. Were a post from the queue
    // thread handled on the spot, burst records would come first in the log and the check of d[0]
    // at the end would fail. The exchange keeps the burst to one, even if index 0 comes round
    // again through i % 50000.
    hooks.dispatch = [&] (const Cmessage& r) {
        // The first record makes the queue thread post a burst into the full ring.
        if (r.index == 0 && r.kind == 'T' && ! burstDone.exchange (true))
            for (int i = 0; i < 10; ++i)
                self->post (rec ('N', static_cast<uint16_t> (60000 + i)), false);
        log.add (r);
    };
    CmessageQueue q (nullptr, hooks);
    self = &q;
    // The index ranges keep the sources apart: originals below 50000, the burst from 60000 to
    // 60009 and the producer's 65000, all within 16 bits.
    for (int i = 0; i < CmessageQueue::kMaxWaiting; ++i)
        q.post (rec ('T', static_cast<uint16_t> (i % 50000)), false);
    EXPECT_EQ (q.waitingCount(), CmessageQueue::kMaxWaiting);

    std::atomic<bool> posted { false };
    std::thread producer ([&] {
        q.post (rec ('T', 65000), false);
        posted = true;
    });
    // Waits until the producer is known to be held inside post; checking posted alone could pass
    // merely because the producer had not started yet.
    ASSERT_TRUE (Log::waitUntil ([&] { return q.blockedPosterCount() == 1; }));
    EXPECT_FALSE (posted.load()) << "a post into a full ring waits";

    q.startThread();
    producer.join();
    EXPECT_TRUE (posted.load());
    // The full ring, plus ten burst records, plus the producer's one.
    ASSERT_TRUE (log.waitFor (CmessageQueue::kMaxWaiting + 11));
    q.stopQueue (2000);

    // The originals keep their order; the burst keeps its own and comes after the record that
    // posted it; the producer's record arrives once.
    const auto& d = log.dispatched;
    ASSERT_EQ (d.size(), static_cast<size_t> (CmessageQueue::kMaxWaiting + 11));
    std::vector<int> originals, burst;
    int producerRecords = 0;
    for (const auto& r : d)
    {
        if (r.index >= 60000 && r.index < 60010)
            burst.push_back (r.index);
        else if (r.index == 65000)
            ++producerRecords;
        else
            originals.push_back (r.index);
    }
    // Only the number is checked, because the producer's place among the others depends on when it
    // gets a free slot.
    EXPECT_EQ (producerRecords, 1);
    ASSERT_EQ (originals.size(), static_cast<size_t> (CmessageQueue::kMaxWaiting));
    for (int i = 0; i < CmessageQueue::kMaxWaiting; ++i)
        ASSERT_EQ (originals[static_cast<size_t> (i)], i % 50000);
    ASSERT_EQ (burst.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ (burst[static_cast<size_t> (i)], 60000 + i);
    EXPECT_EQ (d[0].index, 0);
}

// A small console tree and a separate local tree, with one leaf or container for each case of the
// sending rules. The connection flag is atomic because the test changes it while the queue thread
// reads it.
struct SendFixture
{
    Cnode root { "/", NodeType::Root, 0 };
    Cnode local { "local", NodeType::Root, 0 };
    Cparam* fader;
    Cparam* pref;
    Cparam* localLeaf;
    Cnode* container;
    std::atomic<bool> connected { true };
    std::mutex mutex;
    std::vector<std::string> sent;

    SendFixture()
    {
        container = root.add<Cnode> ("ch", NodeType::Channel, 0);
        fader = container->add<Cparam> ("fader", 0, -90.0f, 10.0f, 1024, "#f");
        pref = root.add<Cnode> ("-prefs", NodeType::ConsolePrefs, 0)->add<Cparam> ("x", 0, 0, 9);
        localLeaf = local.add<Cnode> ("midi", NodeType::EditorMidi, 0)->add<Cparam> ("y", 0, 0, 9);
        // The send hook records leaves by path and the rules look at the address, so the paths
        // must be built before a record is posted.
        root.buildPaths();
        local.buildPaths();
    }

    // Sending and dispatching are logged separately, so a test can see a record shown but not
    // sent. The hooks refer to this fixture and the log, which must both outlive the queue.
    QueueHooks hooks (Log& log)
    {
        QueueHooks h = logging (log);
        h.isConnected = [this] { return connected.load(); };
        h.sendLeaf = [this] (Cparam& leaf) {
            std::lock_guard<std::mutex> lock (mutex);
            sent.emplace_back (leaf.getPath());
        };
        return h;
    }
};

TEST (ChangeQueue, SendsOnlyConsoleLeavesWhileConnectedAndNeverEchoes)
{
    SendFixture f;
    Log log;
    CmessageQueue q (nullptr, f.hooks (log));
    q.post (rec ('N', 0, f.fader), true);
    q.post (rec ('I', 0, f.fader), true);     // from the console: not echoed
    q.post (rec ('L', 0, f.fader), true);     // applied by a load: sent like an edit
    q.post (rec ('N', 0, f.pref), true);      // "/-" address: shown, never sent
    q.post (rec ('N', 0, f.localLeaf), true); // the editor's own tree
    q.post (rec ('N', 0, f.container), true); // a container, not a leaf
    // A record without a node must still reach the dispatcher, with nothing to send.
    q.post (rec ('N', 0, nullptr), true);
    q.startThread();
    ASSERT_TRUE (log.waitFor (7));
    // Changed only after all seven are logged; any earlier, and the first fader records might
    // already find the console disconnected.
    f.connected = false;
    q.post (rec ('N', 7, f.fader), true);
    ASSERT_TRUE (log.waitFor (8));
    q.stopQueue (2000);

    // One send each for the 'N' and the 'L'. The 'I' is not sent back, and the eighth record came
    // while disconnected.
    EXPECT_EQ (f.sent, (std::vector<std::string> { "/ch/fader", "/ch/fader" }));
    ASSERT_EQ (log.dispatched.size(), 8u);
    EXPECT_EQ (log.dispatched[1].kind, 'N') << "a received change reaches the pages as 'N'";
    EXPECT_EQ (log.dispatched[2].kind, 'L') << "the dispatcher tells a loaded value from an edit";
    for (size_t i = 0; i < log.dispatched.size(); ++i)
        if (i != 2)
            EXPECT_EQ (log.dispatched[i].kind, 'N') << i;
}

TEST (ChangeQueue, PacketsAreAppliedNotFannedOut)
{
    Log log;
    QueueHooks hooks = logging (log);
    std::vector<std::string> applied;
    hooks.applyPacket = [&] (const char* data, int length) {
        applied.emplace_back (data, static_cast<size_t> (length));
        // Applying a packet posts the changes it makes as 'I'.
        getChangeSink()->post (rec ('I', 1), true);
    };
    ChangeQueueHost host (nullptr, hooks);
    const char text[] = "/ch/01/mix/fader";
    // The index field carries the length, here 16 without the terminator, and the pointer carries
    // a copy of the bytes.
    host.getQueue().post ({ 'O', 0, static_cast<uint16_t> (sizeof (text) - 1), makeDatagramCopy (text, sizeof (text) - 1) }, false);
    ASSERT_TRUE (log.waitFor (1));
    EXPECT_EQ (applied, std::vector<std::string> { text });
    // The first dispatched record is the change that applying made, with 'I' turned into 'N'; the
    // packet record itself does not reach the dispatch hook.
    EXPECT_EQ (log.dispatched[0], rec ('N', 1));
}

TEST (ChangeQueue, LoadStepsRunWhenIdleOrOnAnotherLoad)
{
    Log log;
    QueueHooks hooks = logging (log);
    struct Job
    {
        char name;
        int line = 0;
        int lines;
    };
    CmessageQueue* queue = nullptr;
    // Each step posts the job again until its last line, and only that last step logs a record. A
    // waiting test can thus count finished loads instead of steps.
    hooks.runLoadStep = [&] (void* p) {
        auto* job = static_cast<Job*> (p);
        ++job->line;
        log.event (std::string (1, job->name) + std::to_string (job->line));
        if (job->name == 'A' && job->line == 2)
            queue->post (rec ('N', 99), true); // a change arriving during the load
        if (job->line < job->lines)
            queue->post ({ 'X', 0, 0, job }, false);
        else
            log.add (rec ('X', 0, job));
    };
    hooks.dispatch = [&] (const Cmessage& r) {
        log.event ("N" + std::to_string (r.index));
        log.add (r);
    };

    {
        Job a { 'A', 0, 4 };
        CmessageQueue q (nullptr, hooks);
        queue = &q;
        q.post ({ 'X', 0, 0, &a }, false);
        q.startThread();
        // Two records: the change 99 posted during step A2, and the end of the load. The change is
        // shown before A3.
        ASSERT_TRUE (log.waitFor (2));
        q.stopQueue (2000);
        EXPECT_EQ (log.events, (std::vector<std::string> { "A1", "A2", "N99", "A3", "A4" }));
    }

    // The first queue is gone by now, so nothing else touches the log; waitFor counts from zero
    // again.
    log.events.clear();
    log.dispatched.clear();
    {
        // Two loads: each arriving step advances the other one.
        Job a { 'a', 0, 3 }, b { 'b', 0, 3 };
        // The lower-case names keep the extra change of job 'A' out of this run, so only the two
        // loads take turns.
        CmessageQueue q (nullptr, hooks);
        queue = &q;
        q.post ({ 'X', 0, 0, &a }, false);
        q.post ({ 'X', 0, 0, &b }, false);
        q.startThread();
        ASSERT_TRUE (log.waitFor (2));
        q.stopQueue (2000);
        EXPECT_EQ (log.events, (std::vector<std::string> { "a1", "b1", "a2", "b2", "a3", "b3" }));
    }
}

TEST (ChangeQueue, StopsWithRecordsWaitingAndReleasesBlockedPosters)
{
    Log log;
    QueueHooks hooks = logging (log);
    std::unique_ptr<CmessageQueue> q;
    // The first record is still being handled when the stop comes.
    hooks.dispatch = [&] (const Cmessage& r) {
        log.add (r);
        // Holds the queue thread inside its first record until the stop is requested, which leaves
        // the rest of the ring waiting.
        Log::waitUntil ([&] { return q->threadShouldExit(); });
    };
    int discarded = 0;
    hooks.discardLoadJob = [&] (void*) { ++discarded; };
    // The hook looks through q, so q must be set before the thread starts; constructing the queue
    // does not start it.
    q = std::make_unique<CmessageQueue> (nullptr, hooks);
    for (int i = 0; i < CmessageQueue::kMaxWaiting; ++i)
        q->post (rec ('T', static_cast<uint16_t> (i)), false);
    std::thread blocked ([&] { q->post (rec ('T', 1), false); });
    ASSERT_TRUE (Log::waitUntil ([&] { return q->blockedPosterCount() == 1; }));
    q->startThread();
    ASSERT_TRUE (log.waitFor (1));

    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE (q->stopQueue (2000));
    // The stop must end because the thread exits, not because the 2000 ms run out.
    EXPECT_LT (std::chrono::steady_clock::now() - start, 2s);
    // Would hang if a poster that found the ring full were still waiting after the stop.
    blocked.join();
    EXPECT_GT (q->waitingCount(), 0);
    q->post ({ 'O', 0, 4, makeDatagramCopy ("abcd", 4) }, false); // freed with the queue
    q.reset();
    // Only the first record was ever dispatched; neither the stop nor the destructor works through
    // the rest.
    EXPECT_EQ (log.count(), 1u);
}

TEST (ChangeQueue, SettersPostThroughTheHostOnlyWhileItExists)
{
    SendFixture f;
    f.connected = false;
    Log log;
    f.fader->setValue (100); // before the queue exists: stored, not posted
    {
        ChangeQueueHost host (nullptr, f.hooks (log));
        f.fader->setValue (200);
        ASSERT_TRUE (log.waitFor (1));
        // The record names the leaf itself as pointer but carries the type of the node that holds
        // it, here the channel.
        EXPECT_EQ (log.dispatched[0], (Cmessage { 'N', NodeType::Channel, 0, f.fader }));
    }
    // With the host gone there is no sink, so the value is set without a record and the count
    // stays at 1.
    f.fader->setValue (300);
    EXPECT_EQ (log.count(), 1u);
    EXPECT_EQ (getChangeSink(), nullptr);
}

TEST (ChangeQueue, FansOutToTheMessageThreadInOrder)
{
    // Makes this test's thread the message thread. The listener therefore runs only while the test
    // runs the message loop, and received needs no lock.
    juce::MessageManager::getInstance();
    std::vector<Cmessage> received;
    RecordListener listener ([&] (const Cmessage& r) { received.push_back (r); });
    {
        ChangeQueueHost host (&listener);
        for (uint16_t i = 0; i < 100; ++i)
            host.getQueue().post (rec (i % 2 == 0 ? 'N' : 'I', i), true);
        host.getQueue().post (rec ('T', 0), false);
        queuetest::dispatchUntil ([&] { return received.size() >= 101; }, std::chrono::steady_clock::now() + 20s);
    }
    // Delivers messages still under way after the host has gone, while the listener and the
    // message manager both exist.
    queuetest::deliverPosted (std::chrono::steady_clock::now() + 20s);
    juce::MessageManager::deleteInstance();
    ASSERT_EQ (received.size(), 101u);
    // Odd indexes were posted as 'I', yet all hundred arrive as 'N' in posting order.
    for (uint16_t i = 0; i < 100; ++i)
        EXPECT_EQ (received[i], rec ('N', i));
    EXPECT_EQ (received.back().kind, 'T');
}

TEST (ChangeQueue, AtMostOneTickWaitsForTheMessageThread)
{
    // Ticks posted while the message thread is busy reach it once; other records all do. A tick
    // after the message thread took the waiting one goes on again.
    juce::MessageManager::getInstance();
    std::vector<Cmessage> received;
    RecordListener listener ([&] (const Cmessage& r) { received.push_back (r); });
    const Cmessage tick { 'T', kTickType, 0, nullptr };
    {
        ChangeQueueHost host (&listener);
        CmessageQueue& q = host.getQueue();
        for (uint16_t i = 0; i < 10; ++i)
        {
            q.post (tick, false);
            q.post (rec ('N', i), false);
        }
        // The message loop stays unrun until the queue is idle, so the first tick is still untaken
        // when the other nine are handled.
        ASSERT_TRUE (Log::waitUntil ([&] { return q.handledCount() >= 10 && q.isIdle(); }));
        ASSERT_TRUE (queuetest::deliverPosted (std::chrono::steady_clock::now() + 20s));
        EXPECT_EQ (std::count (received.begin(), received.end(), tick), 1);
        // Ten 'N' records and one tick out of twenty posts.
        EXPECT_EQ (received.size(), 11u);

        // The waiting tick has been delivered, so this one is passed on and makes twelve.
        q.post (tick, false);
        ASSERT_TRUE (queuetest::dispatchUntil ([&] { return received.size() == 12u; }, std::chrono::steady_clock::now() + 20s));
        EXPECT_EQ (received.back(), tick);
    }
    queuetest::deliverPosted (std::chrono::steady_clock::now() + 20s);
    juce::MessageManager::deleteInstance();
}

} // namespace
