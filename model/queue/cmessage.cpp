#include "model/queue/cmessage.h"

#include <atomic>

namespace
{
std::atomic<ChangeSink*> changeSink { nullptr };
thread_local ChangeSink* threadSink = nullptr;
thread_local bool threadSinkActive = false;
} // namespace

ScopedThreadChangeSink::ScopedThreadChangeSink (ChangeSink* sinkForThisThread)
    : previousSink (threadSink), previousActive (threadSinkActive)
{
    threadSink = sinkForThisThread;
    threadSinkActive = true;
}

ScopedThreadChangeSink::~ScopedThreadChangeSink()
{
    threadSink = previousSink;
    threadSinkActive = previousActive;
}

void setChangeSink (ChangeSink* sink) { changeSink.store (sink, std::memory_order_release); }

ChangeSink* getChangeSink() { return changeSink.load (std::memory_order_acquire); }

void postRecord (const Cmessage& record, bool dedupe)
{
    if (record.kind == 0)
        return;
    if (threadSinkActive)
    {
        if (threadSink != nullptr)
            threadSink->post (record, dedupe);
        return;
    }
    if (auto* sink = getChangeSink())
        sink->post (record, dedupe);
}
