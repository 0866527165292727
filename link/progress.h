#pragma once
// The modal progress window that long link jobs run behind ("Transferring parameters..."): a
// title, a progress fraction and a Cancel button. The application installs a window; until
// then a headless stand-in runs the job while the message loop keeps dispatching.

#include <juce_core/juce_core.h>

#include <atomic>

class ProgressWindow
{
public:
    virtual ~ProgressWindow() = default;

    // Called on the message thread. Starts the job's thread and shows the title and the fraction
    // (0 to 1) with a Cancel button until the thread ends. Cancel asks the thread to exit and
    // waits up to cancelWaitMs for it. True when the thread ended by itself.
    virtual bool runThread (juce::Thread& job, const juce::String& title, const std::atomic<double>& fraction, int cancelWaitMs) = 0;
};

// Runs the job without a window: on the message thread it keeps dispatching messages (the job
// may wait for replies that arrive there), elsewhere it just waits. cancel() plays the Cancel
// button, from any thread, for the job that is running.
class HeadlessProgressWindow : public ProgressWindow
{
public:
    bool runThread (juce::Thread& job, const juce::String& title, const std::atomic<double>& fraction, int cancelWaitMs) override;
    void cancel() { cancelRequested.store (true); }

private:
    std::atomic<bool> cancelRequested { false };
};

// The installed window, or the headless stand-in.
ProgressWindow& progressWindow();
void setProgressWindow (ProgressWindow* installed);
HeadlessProgressWindow& headlessProgressWindow();
