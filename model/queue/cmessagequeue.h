#pragma once
// The change queue: every change record travels through one ring and one thread, which sends
// changed leaves to the console, applies received packets, steps background text loads and
// hands each record, in one global order, to the message thread (a tick only when none waits
// there already).

#include "model/queue/cmessage.h"

#include <juce_events/juce_events.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class Cparam;

// The JUCE message that carries one change record (kind 0) or one received datagram (kind 3)
// to the message thread.
class MyMessage : public juce::Message
{
public:
    enum Kind
    {
        ChangeRecord = 0,
        Datagram = 3
    };

    MyMessage (int messageKind, juce::MemoryBlock payload) : kind (messageKind), data (std::move (payload)) {}
    // origin: where the change comes from ('I' and 'L' records are handed on as 'N').
    explicit MyMessage (const Cmessage& record, ChangeOrigin changeOrigin = ChangeOrigin::edit)
        : kind (ChangeRecord), data (&record, sizeof (record)), origin (changeOrigin)
    {
    }
    // A record whose flag stays set until the message has been handled (or dropped unhandled).
    MyMessage (const Cmessage& record, std::shared_ptr<std::atomic<bool>> pendingFlag)
        : kind (ChangeRecord), data (&record, sizeof (record)), pending (std::move (pendingFlag))
    {
    }
    ~MyMessage() override
    {
        if (pending != nullptr)
            pending->store (false);
    }

    // The record of a kind-0 message; an empty record for any other message.
    Cmessage getRecord() const;

    const int kind;
    const juce::MemoryBlock data;
    // A value the console reported: the windows show it and never send it back. A value that a
    // load applied: the windows show it, and copy it nowhere else.
    const ChangeOrigin origin = ChangeOrigin::edit;

private:
    const std::shared_ptr<std::atomic<bool>> pending;
};

// What the queue thread calls on the rest of the program. Every hook may be left empty.
struct QueueHooks
{
    std::function<bool()> isConnected;                       // the link's connected flag
    std::function<void (Cparam& leaf)> sendLeaf;             // one message to the console
    std::function<void (const char* data, int length)> applyPacket; // a received datagram
    std::function<void (void* job)> runLoadStep;             // one line of a background text load
    std::function<void (void* job)> discardLoadJob;          // a load job left when the queue stops
    // The console-behaviour dispatcher: every record handed on ('I' as 'N'; 'L' as it is).
    std::function<void (const Cmessage& record)> dispatch;
};

// True for addresses that go to the console: they begin with "/" but not with "/-".
bool isConsoleAddress (const char* path);

// Received datagrams travel through the queue as heap copies made and freed by these two.
void* makeDatagramCopy (const void* data, int length);
void freeDatagramCopy (void* copy);

class CmessageQueue : public juce::Thread, public juce::ChangeBroadcaster, public ChangeSink, private juce::Thread::Listener
{
public:
    static constexpr int kRingSlots = 20480; // one slot stays free
    static constexpr int kMaxWaiting = kRingSlots - 1;
    static constexpr int kDedupeDepth = 4;
    static constexpr int kWakeBatch = 1024; // free slots before waiting posters are woken

    // listener receives the fan-out messages on the message thread (may be null).
    explicit CmessageQueue (juce::MessageListener* listener, QueueHooks hooks = {});
    ~CmessageQueue() override;

    // Puts one record into the ring; with dedupe, a record equal to one of the four newest
    // waiting ones is dropped. A full ring makes the poster wait, except the queue thread.
    void post (const Cmessage& record, bool dedupe) override;
    void wakeConsumer() override;

    // Consumer-side plain operations.
    bool pop (Cmessage& record);
    bool hasWaiting() const;
    int waitingCount() const;
    // True while the thread sleeps for want of records: every record posted so far has been
    // handled, and its fan-out message posted.
    bool isIdle() const;
    // How many records the thread has handled, ticks aside (they come by themselves every 50 ms).
    uint32_t handledCount() const { return handled.load(); }
    // How often the thread has gone to sleep for want of records. It sleeps until the next record
    // or the stop, so this counts idle periods, not time.
    uint32_t idleSleepCount() const { return idleSleeps.load(); }
    // Posters waiting for room in a full ring.
    int blockedPosterCount() const;

    // Asks the thread to stop, wakes every waiting poster and waits up to the time-out.
    bool stopQueue (int timeoutMs);

    void run() override;

private:
    void exitSignalSent() override;
    bool popLocked (Cmessage& record);
    bool isDuplicateLocked (const Cmessage& record) const;
    int ringCountLocked() const;
    void handle (Cmessage record);
    void releaseWaiting();

    juce::MessageListener* const listener;
    const QueueHooks hooks;

    mutable std::mutex queueLock;
    std::condition_variable spaceFreed;   // posters waiting on a full ring
    std::condition_variable recordPosted; // the idle queue thread
    std::array<Cmessage, kRingSlots> ring {};
    int readPos = 0;
    int writePos = 0;
    std::deque<Cmessage> overflow; // records the queue thread posted while the ring was full
    int waitingPosters = 0;
    std::thread::id queueThreadId;
    bool stopping = false;
    bool waitingForWork = false;
    std::atomic<uint32_t> handled { 0 };
    // Set while a tick waits for the message thread (shared with that message, which may outlive
    // the queue).
    const std::shared_ptr<std::atomic<bool>> tickPending = std::make_shared<std::atomic<bool>> (false);
    std::atomic<uint32_t> idleSleeps { 0 };
    void* pendingLoad = nullptr;
};

// The owner's side: creates the queue after the trees are loaded, makes it the destination of
// every setter's post, starts its thread, and stops and deletes it at exit. Every other thread
// that posts (the link's receive thread among them) must have stopped before it goes.
class ChangeQueueHost
{
public:
    ChangeQueueHost (juce::MessageListener* listener, QueueHooks hooks = {});
    ~ChangeQueueHost();

    CmessageQueue& getQueue() { return *queue; }

private:
    std::unique_ptr<CmessageQueue> queue;
};

// A message listener that hands every record to a function on the message thread.
class RecordListener : public juce::MessageListener
{
public:
    explicit RecordListener (std::function<void (const Cmessage&)> onRecord) : handler (std::move (onRecord)) {}
    void handleMessage (const juce::Message& message) override;

private:
    std::function<void (const Cmessage&)> handler;
};
