#pragma once
// The change queue as the setters' destination, guarded for the end of the run. Every post goes
// through this sink, which hands it to the queue under a shared lock; detaching takes the lock
// exclusively, so once detach returns no thread is inside the queue's post any more and the
// queue can be deleted. It also counts the background text loads that are still running, so that
// the owner can let them finish before it saves the state.

#include "model/queue/cmessagequeue.h"

#include <atomic>
#include <shared_mutex>

class GuardedQueueSink : public ChangeSink
{
public:
    GuardedQueueSink() = default;
    ~GuardedQueueSink() override;

    // Makes the queue the destination and installs this sink as the setters' one.
    void attach (CmessageQueue& queue);
    // Uninstalls the sink, then waits until no post is inside the queue and forgets it. The
    // queue's thread should be stopped first, which also releases posters waiting on a full ring.
    void detach();

    void post (const Cmessage& record, bool dedupe) override;
    void wakeConsumer() override;

    // The load hooks of the queue, wrapped so that finished and discarded loads are counted.
    void installLoadHooks (QueueHooks& hooks);
    // Background loads posted and not yet finished or discarded.
    int loadsInProgress() const { return activeLoads.load(); }

private:
    void runLoadStep (void* job);
    void discardLoadJob (void* job);

    std::shared_mutex lock;
    CmessageQueue* queue = nullptr;
    // Set first by detach: posts stop taking the shared lock, so a thread that posts without
    // pause cannot keep detach waiting.
    std::atomic<bool> detaching { false };
    std::atomic<int> activeLoads { 0 };
};
