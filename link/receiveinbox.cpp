/*
 * Collects received work under one lock and limits how often its consumer is woken. When post
 * comes back true the caller must post one message; until beginRound or lost clears pending,
 * further work rides on it. Work arriving within kGap of the last round is marked deferred, and
 * takeDue or takeDeferred claims it later.
 */
#include "link/receiveinbox.h"

#include <algorithm>

// Takes no lock itself; the caller must hold it.
bool ReceiveInbox::requestPost (Clock::time_point now)
{
    if (pending)
        return false; // the message on its way takes this work too
    if (now - lastTaken >= kGap)
    {
        pending = true;
        deferred = false;
        return true;
    }
    deferred = true;
    return false;
}

bool ReceiveInbox::add (std::unique_ptr<juce::Message> datagram, Clock::time_point now, bool& post)
{
    const std::lock_guard<std::mutex> guard (lock);
    post = false;
    // When full, the new datagram is dropped and counted, and the older ones stay.
    if (datagrams.size() >= kLimit)
    {
        ++overflow;
        return false;
    }
    datagrams.push_back (std::move (datagram));
    post = requestPost (now);
    return true;
}

void ReceiveInbox::addStored (Clock::time_point now, bool& post)
{
    const std::lock_guard<std::mutex> guard (lock);
    stored = true;
    post = requestPost (now);
}

bool ReceiveInbox::takeDue (Clock::time_point now)
{
    const std::lock_guard<std::mutex> guard (lock);
    return deferred && requestPost (now);
}

// Unlike takeDue, this does not wait for kGap to pass.
bool ReceiveInbox::takeDeferred()
{
    const std::lock_guard<std::mutex> guard (lock);
    if (! deferred || pending)
        return false;
    deferred = false;
    pending = true;
    return true;
}

int ReceiveInbox::msUntilDue (Clock::time_point now) const
{
    const std::lock_guard<std::mutex> guard (lock);
    if (! deferred || pending)
        return -1;
    // Rounded up so that a wait does not end early: 0.2 ms left gives 1, and so does an overdue
    // time.
    const auto left = std::chrono::ceil<std::chrono::milliseconds> (lastTaken + kGap - now).count();
    return static_cast<int> (std::max<decltype (left)> (1, left));
}

ReceiveInbox::Round ReceiveInbox::beginRound (Clock::time_point now)
{
    const std::lock_guard<std::mutex> guard (lock);
    pending = false;
    lastTaken = now;
    Round round;
    round.datagrams = datagrams.size();
    round.stored = std::exchange (stored, false);
    return round;
}

std::unique_ptr<juce::Message> ReceiveInbox::next()
{
    const std::lock_guard<std::mutex> guard (lock);
    if (datagrams.empty())
        return nullptr;
    auto first = std::move (datagrams.front());
    datagrams.pop_front();
    return first;
}

bool ReceiveInbox::endRound (Clock::time_point now)
{
    const std::lock_guard<std::mutex> guard (lock);
    // The gap counts from the end of the round, so a long round still leaves a pause.
    lastTaken = now;
    if (pending || (datagrams.empty() && ! stored))
        return false;
    deferred = true;
    return true;
}

void ReceiveInbox::lost()
{
    const std::lock_guard<std::mutex> guard (lock);
    // Left set, this would make requestPost refuse every later post.
    pending = false;
    deferred = ! datagrams.empty() || stored;
}

size_t ReceiveInbox::waiting() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return datagrams.size();
}

uint64_t ReceiveInbox::overflowCount() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return overflow;
}
