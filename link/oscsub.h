#pragma once
// The subscription thread ("OSC subs"): the tick record every 50 ms, renewals of the console's
// report subscriptions, the keep-alive, the lost-connection watchdog and single node requests.
// Also the subscription messages themselves, which pages, the connection start and the
// synchronisation send.

#include "link/platform.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class OscSub : public juce::Thread, public juce::ChangeBroadcaster
{
public:
    static constexpr int kSlotCount = 35;
    static constexpr int kMeterSets = 17;
    static constexpr int kStatesSlot = 26;
    static constexpr int kPrefsSlot = 27;
    static constexpr int kSoloSlot = 28;
    static constexpr int kFirstUsbSlot = 29;
    static constexpr int kUsbChunkEntries = 42;
    // The meter sets subscribed after every connection and synchronisation, in this order.
    static constexpr int kDefaultMeterSets[5] = { 0, 16, 5, 2, 6 };

    static constexpr uint32_t kTickMs = 50;
    static constexpr uint32_t kRenewMs = 2000;
    static constexpr uint32_t kKeepAliveMs = 2000;
    static constexpr uint32_t kStatesGapMs = 2000;
    static constexpr uint32_t kLostMs = 10000;
    static constexpr int kStartDelayMs = 1000;

    // guiListener receives the meter records (the main content component); not owned.
    explicit OscSub (juce::MessageListener* guiListener);
    // Sends "/unsubscribe" and stops the thread (2000 ms).
    ~OscSub() override;

    OscSub (const OscSub&) = delete;
    OscSub& operator= (const OscSub&) = delete;

    juce::MessageListener* getGuiListener() const { return guiListener; }

    // Sleeps 1000 ms, then beginLoop, then service at each tick until asked to exit. Its work
    // runs only once more than 50 ms have passed since the last tick, so the thread sleeps until
    // then (a stop request wakes it) instead of looking every few milliseconds.
    void run() override;
    // Milliseconds from now until the next tick is due (at least 1).
    int msUntilNextTick() const;
    // The keep-alive period starts now (the loop's start).
    void beginLoop() { lastKeepAlive = platform::millisecondCounter(); }
    // One pass of the loop at the clock's time: its work runs at most once per 50 ms.
    void service();

    // Subscription messages; each sends only while connected and marks its slot only then.
    void subscribeMeterSet (int set);
    void formatSubscribe (int slot, const std::vector<std::string>& addresses, int from, int to, int rate);
    void subscribeHiddenStates();
    void subscribeHiddenPrefs();
    void subscribeUsbDirNames (int count);
    // The default meter sets, then every set that a display holds (link/metersets.h).
    void subscribeDefaultMeters();
    void renewSubscription (int slot);
    void unsubscribeSlot (int slot);
    // "/unsubscribe" without arguments whenever the UDP connection exists; every slot inactive.
    void unsubscribeAll();
    // The editor's 80 solo switches, 1 ms apart; the next solo report is then ignored.
    void sendSoloSwitches();
    // "/-stat/tape/state" ,i while connected, then a 1 ms wait.
    void sendTapeState (int state);

    // The watchdog of the console's states reports: 0 is off. A report feeds it, from the moment
    // the receiving thread takes it in (OscCom::getStatesReportArrival) and again when it is
    // decoded; the start of a session arms it; a reset switches it off.
    void noteStatesReport();
    void armWatchdog() { noteStatesReport(); }
    void disarmWatchdog() { lastStatesReport.store (0); }
    uint32_t getLastStatesReport() const { return lastStatesReport.load(); }

    // The reset that every disconnect goes through, run first when the connection is lost (the
    // link installs it before the thread starts).
    void setConnectionReset (std::function<void()> reset) { connectionReset = std::move (reset); }

    struct SlotState
    {
        int count = 0;      // 0 inactive, 1-6 active
        uint32_t time = 0;  // last subscribe or renewal
    };
    SlotState getSlot (int slot) const;
    static std::string slotAlias (int slot);

private:
    void renewDueSlots (uint32_t now);
    void keepAlive (uint32_t now);
    void watchStatesReports (uint32_t now);
    void lostConnection();
    void sendSingleNodeRequest();
    void markSlot (int slot);
    bool sendMessage (const void* bytes, int length);

    juce::MessageListener* const guiListener;
    std::function<void()> connectionReset;
    std::atomic<uint32_t> lastStatesReport { 0 };
    uint32_t lastKeepAlive = 0;
    uint32_t lastTick = 0;

    // Guards the slot table and the sends of the loop.
    juce::CriticalSection subscriptionLock;
    std::array<SlotState, kSlotCount> slots {};
};

// The subscription thread of the run; null while there is none.
extern std::atomic<OscSub*> oscSub;
