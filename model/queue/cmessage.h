#pragma once
// The change record: the unit of the change queue and of every page's change handler.

#include <cstdint>

struct Cmessage
{
    char kind = 0;           // 'N' node changed, 'I' received from the console, 'L' applied by a load, 'O' packet,
                             // 'X' load step, 'M' meters, 'T' tick
    uint8_t type = 0;        // 'N'/'I'/'L': type code of the named container; 1 for 'M'; 3 for 'T'
    uint16_t index = 0;      // 'N'/'I'/'L': container index; 'O': datagram length; 'M': meter set
    void* pointer = nullptr; // the leaf, the datagram copy, the load job or the meter buffer

    bool operator== (const Cmessage&) const = default;
};

static_assert (sizeof (void*) != 8 || sizeof (Cmessage) == 16, "a change record is 16 bytes on 64-bit builds");

// Where the change that a record reports comes from, as the windows are told: an edit, a value
// the console reported ('I'), or a value that a load applied ('L'). Both of the latter reach the
// windows as 'N'.
enum class ChangeOrigin
{
    edit,
    console,
    load
};

// The type of the link's periodic tick ('T'), which the windows take as "time has passed".
inline constexpr uint8_t kTickType = 3;
inline bool isTick (const Cmessage& record) { return record.kind == 'T' && record.type == kTickType; }

// Where setters deliver their records. The change queue installs itself here once it exists;
// before that (start-up loading) every post is dropped.
class ChangeSink
{
public:
    virtual ~ChangeSink() = default;
    virtual void post (const Cmessage& record, bool dedupe) = 0;
    // Wakes the thread that takes the records, for posts made under a ScopedHeldWake.
    virtual void wakeConsumer() {}
};

void setChangeSink (ChangeSink* sink);
ChangeSink* getChangeSink();

// Posts through the installed sink; nothing happens without one or when the kind byte is 0.
// A thread that holds a ScopedThreadChangeSink posts to that sink instead.
void postRecord (const Cmessage& record, bool dedupe);

// While it lives, the posts made on the constructing thread leave the change queue's thread
// asleep; at its end the installed sink is asked once to wake it, if anything was posted. For a
// thread with a more urgent wake-up to give first: the records keep their place in the queue,
// only the wake-up comes later. Scopes nest; the outermost gives the wake-up.
class ScopedHeldWake
{
public:
    ScopedHeldWake();
    ~ScopedHeldWake();
    ScopedHeldWake (const ScopedHeldWake&) = delete;
    ScopedHeldWake& operator= (const ScopedHeldWake&) = delete;

    // True on a thread inside such a scope; the queue then notes the wake-up as owed.
    static bool isHolding();
    static void noteWakeOwed();

private:
    bool outermost = false;
};

// Re-posts every 'N' record as 'I' to the installed sink: values that came from the console are
// shown but never sent back. Hold it on a thread with ScopedThreadChangeSink.
class IncomingChangeSink : public ChangeSink
{
public:
    void post (const Cmessage& record, bool dedupe) override;
};

// Re-posts every 'N' record as 'L' to the installed sink: values that a background load of a
// whole state applied. They go to the console and the windows like any change; the editor's
// imitation of the console's reactions to single edits (linked copies, loudspeaker groups) leaves
// them alone, so that such a load ends with exactly the values it holds. (A preset applied to one
// target posts its changes as edits.) Hold it on a thread with ScopedThreadChangeSink.
class LoadChangeSink : public ChangeSink
{
public:
    void post (const Cmessage& record, bool dedupe) override;
};

// While it lives, the posts made on the constructing thread go to the given sink, or nowhere
// when it is null; other threads keep the installed sink. Scopes nest.
class ScopedThreadChangeSink
{
public:
    explicit ScopedThreadChangeSink (ChangeSink* sinkForThisThread);
    ~ScopedThreadChangeSink();

    ScopedThreadChangeSink (const ScopedThreadChangeSink&) = delete;
    ScopedThreadChangeSink& operator= (const ScopedThreadChangeSink&) = delete;

private:
    ChangeSink* const previousSink;
    const bool previousActive;
};
