/*
 * Routes each posted change record to the calling thread's own sink while a ScopedThreadChangeSink
 * lives there, otherwise to the installed one. The relabelling sinks pass records straight to the
 * installed sink. Wake-ups held back on a thread are settled when its outermost scope ends.
 */
#include "model/queue/cmessage.h"

#include <atomic>
#include <utility>

namespace
{
std::atomic<ChangeSink*> changeSink { nullptr };
thread_local ChangeSink* threadSink = nullptr;
// Kept apart from the pointer because an active null sink means drop, not fall back.
thread_local bool threadSinkActive = false;
thread_local bool wakeHeld = false;
thread_local bool wakeOwed = false;
} // namespace

ScopedHeldWake::ScopedHeldWake() : outermost (! wakeHeld) { wakeHeld = true; }

ScopedHeldWake::~ScopedHeldWake()
{
    if (! outermost)
        return;
    wakeHeld = false;
    // Clears the debt too, so the thread's next scope starts without one.
    if (std::exchange (wakeOwed, false))
        if (auto* sink = getChangeSink())
            sink->wakeConsumer();
}

bool ScopedHeldWake::isHolding() { return wakeHeld; }

void ScopedHeldWake::noteWakeOwed() { wakeOwed = true; }

ScopedThreadChangeSink::ScopedThreadChangeSink (ChangeSink* sinkForThisThread)
    : previousSink (threadSink), previousActive (threadSinkActive)
{
    threadSink = sinkForThisThread;
    threadSinkActive = true;
}

ScopedThreadChangeSink::~ScopedThreadChangeSink()
{
    // Restoring both values lets an enclosing scope resume, so scopes must end in reverse order.
    threadSink = previousSink;
    threadSinkActive = previousActive;
}

namespace
{
// Hands a change record on to the installed sink under another kind.
void repostAs (char kind, const Cmessage& record, bool dedupe)
{
    Cmessage marked = record;
    // Other kinds pass unchanged: an 'X' stays an 'X'.
    if (marked.kind == 'N')
        marked.kind = kind;
    // Going through postRecord here would re-enter the thread's sink endlessly.
    if (ChangeSink* sink = getChangeSink())
        sink->post (marked, dedupe);
}
} // namespace

void IncomingChangeSink::post (const Cmessage& record, bool dedupe) { repostAs ('I', record, dedupe); }

void LoadChangeSink::post (const Cmessage& record, bool dedupe) { repostAs ('L', record, dedupe); }

// Pairs with the acquire load: a thread that sees the pointer also sees the constructed sink.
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
