#pragma once
// What the receive thread hands to the message thread, kept in one place with a limit: the
// datagrams to be dispatched there (at most kLimit wait; the others are dropped and counted) and
// a flag for work that the receiver stored itself (the latest meter sets). One message at a time
// goes to the message thread for all of it, and the next one no sooner than kGap after the
// previous one was taken. The message loop takes every waiting message before it looks at the
// window system again: a flood that posted again as soon as its message was taken would keep
// that loop from ever returning, and the windows would stop reading their input.
//
// The receive thread adds and, when told to, posts; the message thread runs rounds on the
// posted message. Work that is added while the gap runs waits (it is "deferred"), and the
// receive thread posts it once the gap has passed.

#include <juce_events/juce_events.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

class ReceiveInbox
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr size_t kLimit = 64;
    static constexpr Clock::duration kGap = std::chrono::milliseconds (10);

    // Receive thread. A datagram for the message thread; false when the inbox is full and the
    // datagram was dropped. post is set when the caller must now post the message.
    bool add (std::unique_ptr<juce::Message> datagram, Clock::time_point now, bool& post);
    // Receive thread: the receiver has stored work of its own for the message thread.
    void addStored (Clock::time_point now, bool& post);
    // Receive thread: true when deferred work's gap has passed; the caller must then post.
    bool takeDue (Clock::time_point now);
    // Receive thread, as it stops: true when work is deferred, whether or not its gap has
    // passed; the caller must then post.
    bool takeDeferred();
    // Receive thread: how long it may wait before deferred work is due (at least 1 ms), or -1
    // when nothing is deferred.
    int msUntilDue (Clock::time_point now) const;

    // Message thread. A round begins when the posted message is taken: from then on new work
    // needs a new message.
    struct Round
    {
        size_t datagrams = 0; // waiting when the round began: the most it takes
        bool stored = false;
    };
    Round beginRound (Clock::time_point now);
    // The oldest waiting datagram, or null.
    std::unique_ptr<juce::Message> next();
    // Ends the round: work that it left, or that came meanwhile, waits for the gap. True when
    // work waits, so that the receive thread, which may be asleep without a time-out, must look.
    bool endRound (Clock::time_point now);
    // The posted message was dropped unhandled (the message loop ended first).
    void lost();

    size_t waiting() const;
    uint64_t overflowCount() const;

private:
    // The caller holds the lock.
    bool requestPost (Clock::time_point now);

    mutable std::mutex lock;
    std::deque<std::unique_ptr<juce::Message>> datagrams;
    bool stored = false;
    bool pending = false;  // a message is posted and not yet taken
    bool deferred = false; // work waits for the gap, with no message pending
    Clock::time_point lastTaken {};
    uint64_t overflow = 0;
};
