#include "model/queue/cmessagequeue.h"

#include "model/queue/threadstop.h"
#include "model/tree/cnode.h"

#include <cstdlib>
#include <cstring>

Cmessage MyMessage::getRecord() const
{
    Cmessage record;
    if (kind == ChangeRecord && data.getSize() == sizeof (Cmessage))
        std::memcpy (&record, data.getData(), sizeof (Cmessage));
    return record;
}

bool isConsoleAddress (const char* path) { return path != nullptr && path[0] == '/' && path[1] != '-'; }

void* makeDatagramCopy (const void* data, int length)
{
    if (data == nullptr || length <= 0)
        return nullptr;
    void* copy = std::malloc (static_cast<size_t> (length));
    if (copy != nullptr)
        std::memcpy (copy, data, static_cast<size_t> (length));
    return copy;
}

void freeDatagramCopy (void* copy) { std::free (copy); }

//==============================================================================

CmessageQueue::CmessageQueue (juce::MessageListener* fanOut, QueueHooks queueHooks)
    : juce::Thread ("messagequeue"), listener (fanOut), hooks (std::move (queueHooks))
{
    addListener (this);
}

CmessageQueue::~CmessageQueue()
{
    stopQueue (2000);
    removeListener (this);

    // Records still waiting are discarded; the datagram copies and a pending load go with them.
    Cmessage record;
    while (pop (record))
    {
        if (record.kind == 'O')
            freeDatagramCopy (record.pointer);
        else if (record.kind == 'X' && record.pointer != nullptr && record.pointer != pendingLoad && hooks.discardLoadJob)
            hooks.discardLoadJob (record.pointer);
    }
    if (pendingLoad != nullptr && hooks.discardLoadJob)
        hooks.discardLoadJob (pendingLoad);
}

int CmessageQueue::ringCountLocked() const { return (writePos - readPos + kRingSlots) % kRingSlots; }

bool CmessageQueue::isDuplicateLocked (const Cmessage& record) const
{
    int compared = 0;
    for (auto it = overflow.rbegin(); it != overflow.rend() && compared < kDedupeDepth; ++it, ++compared)
        if (*it == record)
            return true;
    const int inRing = ringCountLocked();
    for (int k = 1; k <= inRing && compared < kDedupeDepth; ++k, ++compared)
        if (ring[static_cast<size_t> ((writePos - k + kRingSlots) % kRingSlots)] == record)
            return true;
    return false;
}

void CmessageQueue::post (const Cmessage& record, bool dedupe)
{
    std::unique_lock<std::mutex> lock (queueLock);
    const bool fromQueueThread = std::this_thread::get_id() == queueThreadId;
    for (;;)
    {
        if (dedupe && isDuplicateLocked (record))
            return;

        if (overflow.empty() && ringCountLocked() < kMaxWaiting)
        {
            ring[static_cast<size_t> (writePos)] = record;
            writePos = (writePos + 1) % kRingSlots;
            break;
        }
        if (fromQueueThread)
        {
            // The queue thread cannot wait for itself to free a slot.
            overflow.push_back (record);
            break;
        }
        if (stopping || threadShouldExit())
        {
            // Dropped: the queue owned the datagram copy from the moment it was posted.
            if (record.kind == 'O')
                freeDatagramCopy (record.pointer);
            return;
        }
        ++waitingPosters;
        spaceFreed.wait (lock);
        --waitingPosters;
    }
    lock.unlock();
    if (ScopedHeldWake::isHolding())
    {
        ScopedHeldWake::noteWakeOwed();
        return;
    }
    wakeConsumer();
}

void CmessageQueue::wakeConsumer()
{
    // Wakes the thread if it sleeps for want of records. While it paces a background load it lets
    // a lone load step wait, so that the load advances about one line per millisecond.
    recordPosted.notify_one();
}

bool CmessageQueue::popLocked (Cmessage& record)
{
    if (ringCountLocked() == 0)
        return false;
    record = ring[static_cast<size_t> (readPos)];
    readPos = (readPos + 1) % kRingSlots;
    if (! overflow.empty())
    {
        ring[static_cast<size_t> (writePos)] = overflow.front();
        writePos = (writePos + 1) % kRingSlots;
        overflow.pop_front();
    }
    return true;
}

bool CmessageQueue::pop (Cmessage& record)
{
    bool taken;
    bool posterWaiting;
    {
        std::lock_guard<std::mutex> lock (queueLock);
        taken = popLocked (record);
        posterWaiting = waitingPosters > 0 && overflow.empty() && ringCountLocked() <= kMaxWaiting - kWakeBatch;
    }
    // Posters waiting on a full ring go on together once a batch of slots is free, rather than
    // one wake-up per record.
    if (taken && posterWaiting)
        spaceFreed.notify_all();
    return taken;
}

bool CmessageQueue::hasWaiting() const
{
    std::lock_guard<std::mutex> lock (queueLock);
    return ringCountLocked() > 0;
}

bool CmessageQueue::isIdle() const
{
    std::lock_guard<std::mutex> lock (queueLock);
    return waitingForWork && ringCountLocked() == 0;
}

int CmessageQueue::blockedPosterCount() const
{
    std::lock_guard<std::mutex> lock (queueLock);
    return waitingPosters;
}

int CmessageQueue::waitingCount() const
{
    std::lock_guard<std::mutex> lock (queueLock);
    return ringCountLocked() + static_cast<int> (overflow.size());
}

void CmessageQueue::releaseWaiting()
{
    {
        std::lock_guard<std::mutex> lock (queueLock);
        stopping = true;
    }
    spaceFreed.notify_all();
    recordPosted.notify_all();
}

void CmessageQueue::exitSignalSent() { releaseWaiting(); }

bool CmessageQueue::stopQueue (int timeoutMs)
{
    releaseWaiting();
    return stopThreadWithoutForce (*this, timeoutMs);
}

void CmessageQueue::handle (Cmessage record)
{
    ChangeOrigin origin = ChangeOrigin::edit;
    // The dispatcher tells a loaded value from a single edit; everything else sees a change.
    Cmessage dispatched = record;
    switch (record.kind)
    {
        case 'I':
            // A value the console reported: shown, never echoed back.
            record.kind = dispatched.kind = 'N';
            origin = ChangeOrigin::console;
            break;
        case 'L':
            record.kind = 'N';
            origin = ChangeOrigin::load;
            [[fallthrough]];
        case 'N':
        {
            auto* node = static_cast<Cnode*> (record.pointer);
            if (hooks.sendLeaf && hooks.isConnected && hooks.isConnected() && node != nullptr && node->isLeaf()
                && isConsoleAddress (node->getPath()))
            {
                hooks.sendLeaf (*static_cast<Cparam*> (node));
                juce::Thread::sleep (1);
            }
            break;
        }
        case 'O':
            if (hooks.applyPacket && record.pointer != nullptr)
                hooks.applyPacket (static_cast<const char*> (record.pointer), record.index);
            freeDatagramCopy (record.pointer);
            return; // applied, not fanned out
        default:
            break;
    }

    if (listener != nullptr)
    {
        // A tick tells the windows that time has passed: one waiting is as good as many. Windows
        // slower than the ticks (a long paint on a busy machine) would otherwise take in more of
        // them with every paint, and the message loop, which takes every waiting message before
        // it looks at the window system again, would never get back to the user's input.
        if (isTick (record))
        {
            if (! tickPending->exchange (true))
                listener->postMessage (new MyMessage (record, tickPending));
        }
        else
        {
            listener->postMessage (new MyMessage (record, origin));
        }
    }
    if (hooks.dispatch)
        hooks.dispatch (dispatched);
}

void CmessageQueue::run()
{
    {
        std::lock_guard<std::mutex> lock (queueLock);
        queueThreadId = std::this_thread::get_id();
    }

    while (! threadShouldExit())
    {
        Cmessage record;
        const bool taken = pop (record);

        if (taken && record.kind != 'X')
        {
            if (threadShouldExit())
            {
                // Dropped at the stop: the queue owns a datagram copy from the moment it was posted.
                if (record.kind == 'O')
                    freeDatagramCopy (record.pointer);
                break;
            }
            handle (record);
            if (record.kind != 'T')
                ++handled;
            continue;
        }

        const bool stepped = pendingLoad != nullptr;
        if (stepped)
        {
            void* job = pendingLoad;
            pendingLoad = nullptr;
            if (hooks.runLoadStep)
                hooks.runLoadStep (job);
        }

        if (taken)
        {
            pendingLoad = record.pointer;
            continue;
        }

        std::unique_lock<std::mutex> lock (queueLock);
        if (stepped)
        {
            // A load goes on one line per millisecond while nothing else happens: any record but
            // a lone load step ends the pause at once.
            recordPosted.wait_for (lock, std::chrono::milliseconds (1), [this] {
                const int waiting = ringCountLocked();
                return stopping || waiting > 1 || (waiting == 1 && ring[static_cast<size_t> (readPos)].kind != 'X');
            });
        }
        else
        {
            // Nothing to do: sleep until a record arrives or the thread is asked to stop.
            waitingForWork = true;
            ++idleSleeps;
            recordPosted.wait (lock, [this] { return stopping || ringCountLocked() > 0; });
            waitingForWork = false;
        }
    }
}

//==============================================================================

ChangeQueueHost::ChangeQueueHost (juce::MessageListener* listener, QueueHooks hooks)
    : queue (std::make_unique<CmessageQueue> (listener, std::move (hooks)))
{
    setChangeSink (queue.get());
    queue->startThread();
}

ChangeQueueHost::~ChangeQueueHost()
{
    setChangeSink (nullptr);
    queue->stopQueue (2000);
    queue.reset();
}

void RecordListener::handleMessage (const juce::Message& message)
{
    if (auto* m = dynamic_cast<const MyMessage*> (&message); m != nullptr && m->kind == MyMessage::ChangeRecord && handler)
        handler (m->getRecord());
}
