#pragma once
// The full synchronisation: the walk of the console's node addresses in either direction, and
// the hand-over of a block of node text (a loaded scene, snippet or cue) to the console. It runs
// on its own thread behind the progress window "Transferring parameters...".
//
// Each request of a walk waits for its acknowledgement and is sent again every 500 ms until it
// arrives or the user cancels. The wait sleeps on the OSC object's acknowledgement signal, which
// the acknowledgement (on the thread that reads the reply) and a stop request raise, and wakes up
// by itself only to resend or to look at the clock.
//
// What goes to the console (PC to console, and a text transfer) is paced: each send is due 1 ms
// after the previous one (11 ms after the undo point: its millisecond and a 10 ms pause), and
// the thread sleeps to that time on the steady clock. A late wake-up delays that send only; the
// next is due 1 ms after it, so no two sends are ever closer than 1 ms, and the waiting for an
// acknowledgement falls within the millisecond instead of adding to it.

#include "link/osccom.h"
#include "link/platform.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace osc
{
class Synchroniser : public juce::Thread, private juce::Thread::Listener
{
public:
    static constexpr int kAddressCount = 2091;
    static constexpr uint32_t kResendMs = 500;
    static constexpr int kCancelWaitMs = 10000;
    // The longest single sleep while waiting for an acknowledgement: the clock is looked at
    // again after it, so a resend is never late by more than this.
    static constexpr int kWaitSliceMs = 20;
    static constexpr std::chrono::microseconds kSendGap { 1000 };
    static constexpr std::chrono::microseconds kUndoPause { 10000 };

    explicit Synchroniser (OscCom& com);
    ~Synchroniser() override;

    Synchroniser (const Synchroniser&) = delete;
    Synchroniser& operator= (const Synchroniser&) = delete;

    // One run: the text transfer when local/setup/nodedata is set, otherwise the walk in the
    // direction of local/setup/network/sync_dir; then "/showdump" (walks only), the default
    // meter subscriptions and, for a recorder card, its session and marker lists.
    void run() override;

    // The text that the next run with local/setup/nodedata hands to the console.
    void setPendingNodeText (std::string text);
    // The next walk takes the console's state whatever local/setup/network/sync_dir says (after
    // the console was initialised, sending the editor's state back would undo it).
    void fetchOnNextRun() { fetchNext.store (true); }

    const std::atomic<double>& getProgress() const { return progress; }
    // Requests made in the current or last run.
    int getRequestCount() const { return requestCount.load(); }
    // Lines of the last text transfer that were too long for one datagram and were not sent:
    // how many, and the path of the first.
    int getLinesTooLong() const { return linesTooLong.load(); }
    std::string getFirstLineTooLong() const;

private:
    // A stop request (Cancel) ends the wait for an acknowledgement at once.
    void exitSignalSent() override { com.wakeAcknowledgementWaiter(); }
    void requestAllNodes();
    void sendAllNodes();
    void sendClosingLeaves();
    void sendTransferText();
    void sendTextLine (std::string_view line);
    void requestRecorderCardLists();
    void requestList (const char* group, int count);
    bool acknowledgedSend();
    void countRequest();
    // Sleeps until the next paced send is due, and notes a paced send that has just gone out.
    void paceSend();
    void noteSent();

    OscCom& com;
    std::atomic<double> progress { 0.0 };
    std::atomic<int> requestCount { 0 };
    std::atomic<bool> fetchNext { false };
    bool syncRan = false;
    bool pacing = false;
    bool hasSent = false;
    platform::SteadyTime lastSend {};
    std::chrono::microseconds nextGap = kSendGap;

    mutable juce::CriticalSection textLock;
    std::string pendingNodeText;
    std::atomic<int> linesTooLong { 0 };
    std::string firstLineTooLong;
};
} // namespace osc

// The synchronisation thread of the run; null while there is none.
extern std::atomic<osc::Synchroniser*> synchroniser;

// The 2091 node paths of a full walk, in order.
const std::vector<std::string>& syncAddresses();

// Runs the synchronisation behind the progress window, on the message thread, and returns when
// it has ended. False when it was cancelled (or there is none).
bool runSynchronisation();

// Hands node text to the connected console line by line ("/" and the line), behind the progress
// window. Only for a non-empty text. The mirror takes every line sent, in the background, as
// values from the console (shown, never sent back), so that the two agree whether or not the
// console reports the changes. A line too long for one datagram is not sent, and the user is
// told; the result is then false.
bool transferTextToConsole (const char* text, int length);
