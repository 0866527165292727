/*
 * Hands the setters' records to the attached queue and keeps the number of loads still running. A
 * load enters the count when its 'X' record is posted from outside its own step, and leaves it
 * after a step that posted nothing again, or when it is discarded. post and runLoadStep share this
 * through two thread-local marks, which works because a job reposts itself on the thread that runs
 * its step.
 */
#include "app/queueguard.h"

#include "model/files/textformat.h"

#include <mutex>

namespace
{
// The job whose step the queue thread is running, and whether it posted itself again.
thread_local void* jobInStep = nullptr;
thread_local bool jobPostedAgain = false;
} // namespace

GuardedQueueSink::~GuardedQueueSink() { detach(); }

void GuardedQueueSink::attach (CmessageQueue& target)
{
    {
        std::unique_lock<std::shared_mutex> exclusive (lock);
        queue = &target;
    }
    detaching.store (false);
    setChangeSink (this);
}

void GuardedQueueSink::detach()
{
    detaching.store (true);
    // A sink installed by someone else in the meantime stays in place.
    if (getChangeSink() == this)
        setChangeSink (nullptr);
    std::unique_lock<std::shared_mutex> exclusive (lock);
    queue = nullptr;
}

void GuardedQueueSink::post (const Cmessage& record, bool dedupe)
{
    if (detaching.load())
        return;
    std::shared_lock<std::shared_mutex> shared (lock);
    if (queue == nullptr)
        return;
    if (record.kind == 'X' && record.pointer != nullptr)
    {
        // A load that takes three steps posts itself three times but counts once.
        if (record.pointer == jobInStep)
            jobPostedAgain = true;
        else
            ++activeLoads;
    }
    queue->post (record, dedupe);
}

void GuardedQueueSink::wakeConsumer()
{
    if (detaching.load())
        return;
    std::shared_lock<std::shared_mutex> shared (lock);
    if (queue != nullptr)
        queue->wakeConsumer();
}

void GuardedQueueSink::installLoadHooks (QueueHooks& hooks)
{
    hooks.runLoadStep = [this] (void* job) { runLoadStep (job); };
    hooks.discardLoadJob = [this] (void* job) { discardLoadJob (job); };
}

void GuardedQueueSink::runLoadStep (void* job)
{
    jobInStep = job;
    jobPostedAgain = false;
    runLoadJobStep (job);
    jobInStep = nullptr;
    // A job that did not post itself again has applied its last line and is gone.
    if (! jobPostedAgain)
        --activeLoads;
}

void GuardedQueueSink::discardLoadJob (void* job)
{
    ::discardLoadJob (job);
    --activeLoads;
}
