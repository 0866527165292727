/*
 * Runs a job's thread to its end while the caller waits, and holds the pointer that decides which
 * progress window callers get.
 */
#include "link/progress.h"

#include "model/queue/threadstop.h"

#include <juce_events/juce_events.h>

namespace
{
// Not owned: whoever installs a window must reset this to null before destroying it.
std::atomic<ProgressWindow*> installedWindow { nullptr };
}

bool HeadlessProgressWindow::runThread (juce::Thread& job, const juce::String&, const std::atomic<double>&, int cancelWaitMs)
{
    // Drops a cancel left from an earlier job, which would otherwise stop this one at once.
    cancelRequested.store (false);
    job.startThread();
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    const bool onMessageThread = messageManager != nullptr && messageManager->isThisTheMessageThread();
    while (job.isThreadRunning())
    {
        // Looked at about once a millisecond; a cancel that comes after the thread has ended goes
        // unnoticed and the result is true.
        if (cancelRequested.exchange (false))
        {
            stopThreadWithoutForce (job, cancelWaitMs);
            return false;
        }
        if (onMessageThread)
            messageManager->runDispatchLoopUntil (1);
        else
            job.waitForThreadToExit (1);
    }
    return true;
}

ProgressWindow& progressWindow()
{
    ProgressWindow* window = installedWindow.load();
    return window != nullptr ? *window : headlessProgressWindow();
}

void setProgressWindow (ProgressWindow* installed) { installedWindow.store (installed); }

HeadlessProgressWindow& headlessProgressWindow()
{
    static HeadlessProgressWindow window;
    return window;
}
