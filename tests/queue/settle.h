#pragma once
// Waits, with a deadline, until the change queue and the message thread have done everything
// that was set off so far: every record posted has been handled, its fan-out message has
// reached the message thread, and the reactions there posted nothing new. Tests use it before
// they check that something did not happen, or that a page shows what the records told it.

#include "model/queue/cmessagequeue.h"

#include <juce_events/juce_events.h>

#include <chrono>
#include <memory>

namespace queuetest
{
// Runs the message loop until the condition holds; false when the deadline passed first.
template <typename Condition>
bool dispatchUntil (Condition&& condition, std::chrono::steady_clock::time_point deadline)
{
    while (! condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }
    return true;
}

// Runs the message loop until every message posted to it before this call has been delivered.
inline bool deliverPosted (std::chrono::steady_clock::time_point deadline)
{
    auto delivered = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });
    return dispatchUntil ([&] { return *delivered; }, deadline);
}

// The default deadline is generous: a sanitized editor beside a loaded suite can be starved for
// many seconds.
inline bool settle (const CmessageQueue& queue, int timeoutMs = 60000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds (timeoutMs);
    // Messages already posted (an asynchronous click, say) run first; what they post is then
    // handled by the queue, whose fan-out runs on this thread and may post again: repeat until a
    // round ends with the queue still idle.
    for (;;)
    {
        if (! deliverPosted (deadline) || ! dispatchUntil ([&] { return queue.isIdle(); }, deadline))
            return false;
        const uint32_t handled = queue.handledCount();
        if (! deliverPosted (deadline))
            return false;
        if (queue.isIdle() && queue.handledCount() == handled)
            return true;
    }
}
} // namespace queuetest
