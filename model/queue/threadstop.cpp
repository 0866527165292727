/*
 * Stops a thread with two waits: a limited one that decides the result and an endless one that
 * sees the thread end.
 */
#include "model/queue/threadstop.h"

#include <atomic>

namespace
{
std::atomic<int> pastLimit { 0 };
}

bool stopThreadWithoutForce (juce::Thread& thread, int usualLimitMs)
{
    jassert (juce::Thread::getCurrentThread() != &thread);
    if (! thread.isThreadRunning())
        return true;
    thread.signalThreadShouldExit();
    thread.notify();
    if (thread.waitForThreadToExit (usualLimitMs))
        return true;
    // Counted before the endless wait, so another thread can see the overrun while this call still
    // blocks.
    ++pastLimit;
    thread.waitForThreadToExit (-1);
    return false;
}

int stopsPastUsualLimit() { return pastLimit.load(); }
