/*
 * Keeps the console's reports coming and notices when they stop. Each subscription has a slot with
 * a count and the time of its last message; the thread's periodic pass renews slots that are due,
 * sends the keep-alive or search messages and measures how long the states report has been silent.
 * A short silence subscribes again, a longer one runs the lost-connection dialogue. Slots change
 * under subscriptionLock, which is held across the matching send and taken again by nested calls,
 * so it must stay re-entrant. The silence watch does nothing until noteStatesReport has armed it.
 */
#include "link/oscsub.h"

#include "link/decoders.h"
#include "link/linkleaves.h"
#include "link/metersets.h"
#include "link/osccom.h"
#include "link/platform.h"
#include "link/sync.h"

#include "model/queue/cmessage.h"
#include "model/queue/dispatcher.h"
#include "model/queue/threadstop.h"
#include "model/seams/dialogs.h"

#include <oscpack/osc/OscOutboundPacketStream.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

std::atomic<OscSub*> oscSub { nullptr };

namespace
{
// Loads the pointer once, so the null test and the call see the same object. No OSC object counts
// as not connected.
bool isConnected()
{
    osc::OscCom* com = oscCom.load();
    return com != nullptr && com->isConnected();
}

std::string meterAddress (int set) { return "/meters/" + std::to_string (set); }

// Milliseconds from a stamp to a pass's time on the wrapping counter. Other threads stamp
// reports and subscriptions while a pass runs, so a stamp may be newer than the time the pass
// read: that is no time at all, not a gap of 49 days.
uint32_t msSince (uint32_t stamp, uint32_t now)
{
    // Stamp 0xFFFFFFF0 and now 0x10 give 32 across the wrap. Stamp 1000 and now 990 give
    // 4294967286, which is over the half-way mark and so becomes 0.
    const uint32_t elapsed = now - stamp;
    return elapsed > 0x80000000u ? 0 : elapsed;
}

// Asks on the message thread and waits for the answer; a thread that is the message thread (or
// runs without one) asks directly. The wait is the subscription thread's own, so its stop ends
// it: at a quit the message loop has stopped and would never ask. A question given up so is not
// asked when the message thread comes to it; it goes unanswered, as one that the quit closed.
int askOnMessageThread (OscSub& sub, Dialogs::Icon icon, const std::string& title, const std::string& message,
                        const std::vector<std::string>& buttons)
{
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    if (messageManager == nullptr || messageManager->isThisTheMessageThread())
        return dialogs().ask (icon, title, message, buttons);

    // Shared with the call on the message thread, which may come after the waiter has gone on.
    struct Question
    {
        Dialogs::Icon icon;
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        // Guards waiter, answered and answer; the other fields are filled before the question is
        // posted and only read afterwards.
        std::mutex lock;
        OscSub* waiter; // null once it has given up
        bool answered = false;
        int answer = -1;
    };
    auto question = std::make_shared<Question>();
    question->icon = icon;
    question->title = title;
    question->message = message;
    question->buttons = buttons;
    question->waiter = &sub;

    const bool posted = juce::MessageManager::callAsync ([question] {
        {
            // The lock is released again before the dialog opens. Held through the dialog, it
            // would keep the waiting thread from seeing its own stop request.
            const std::lock_guard<std::mutex> lock (question->lock);
            if (question->waiter == nullptr)
                return;
        }
        const int answer = dialogs().ask (question->icon, question->title, question->message, question->buttons);
        // Notifying under the lock keeps the waiter pointer valid: the waiting thread needs the
        // same lock to return or to clear it.
        const std::lock_guard<std::mutex> lock (question->lock);
        question->answered = true;
        question->answer = answer;
        if (question->waiter != nullptr)
            question->waiter->notify();
    });
    // The call will never run, so waiting for its answer would not end.
    if (! posted)
        return Dialogs::kUnanswered;
    // Any notify wakes the wait, so both conditions are tested again each time round. The answer
    // is tested before the stop, so one that arrived together with a stop request is still
    // returned.
    for (;;)
    {
        {
            const std::lock_guard<std::mutex> lock (question->lock);
            if (question->answered)
                return question->answer;
            if (sub.threadShouldExit())
            {
                question->waiter = nullptr;
                return Dialogs::kUnanswered;
            }
        }
        // Woken by the answer, or by the stop.
        sub.wait (-1);
    }
}
} // namespace

OscSub::OscSub (juce::MessageListener* listener) : juce::Thread ("OSC subs"), guiListener (listener) { oscSub.store (this); }

OscSub::~OscSub()
{
    unsubscribeAll();
    stopThreadWithoutForce (*this, 2000);
    // Clears the global only while it still points to this object; a successor that has already
    // registered itself stays in place.
    OscSub* self = this;
    oscSub.compare_exchange_strong (self, nullptr);
}

// The one mapping from slot to the name used in subscribe, renew and unsubscribe messages; they
// must agree or a renewal would name a different subscription. Slot 19 gives "chnpage/0", slot 25
// "chnpage/6", and the first USB slot "usb/dirnames1". A slot without a name gives an empty
// string.
std::string OscSub::slotAlias (int slot)
{
    if (slot >= 0 && slot < kMeterSets)
        return "meters/" + std::to_string (slot);
    if (slot == 17)
        return "chnfaderL";
    if (slot == 18)
        return "chnfaderR";
    if (slot >= 19 && slot <= 25)
        return "chnpage/" + std::to_string (slot - 19);
    if (slot == kStatesSlot)
        return "hidden/states";
    if (slot == kPrefsSlot)
        return "hidden/prefs";
    if (slot == kSoloSlot)
        return "hidden/solo";
    if (slot >= kFirstUsbSlot && slot < kSlotCount)
        return "usb/dirnames" + std::to_string (slot - kFirstUsbSlot + 1);
    return {};
}

// Returns a copy taken under the lock; a slot out of range gives a default state.
OscSub::SlotState OscSub::getSlot (int slot) const
{
    if (slot < 0 || slot >= kSlotCount)
        return {};
    const juce::ScopedLock lock (subscriptionLock);
    return slots[static_cast<size_t> (slot)];
}

//==============================================================================
// Messages

bool OscSub::sendMessage (const void* bytes, int length)
{
    osc::OscCom* com = oscCom.load();
    return com != nullptr && com->sendIfConnected (bytes, length);
}

// The caller holds subscriptionLock and has checked the range. A count of 1 makes the slot live
// for renewDueSlots, and the stamp starts its renewal clock.
void OscSub::markSlot (int slot)
{
    slots[static_cast<size_t> (slot)] = { 1, platform::millisecondCounter() };
}

void OscSub::subscribeMeterSet (int set)
{
    if (set < 0 || set >= kMeterSets || ! isConnected())
        return;
    // Set 5 sends the fixed pair 3 and 0; every other set sends the selected index twice.
    int first = 3, second = 0;
    if (set != 5)
        first = second = linkleaves::valueOf (linkleaves::console ("-stat/selidx"));
    // The rate follows the editor's update-rate preference: its second leaf for set 15.
    const Cparam* updrate = nullptr;
    if (consoleRoot != nullptr && consoleRoot->guiPrefs != nullptr)
        updrate = consoleRoot->guiPrefs->updrate[set == 15 ? 1 : 0];
    // A preference value of 0 asks for rate 1, a value of 3 for rate 4.
    const int rate = linkleaves::valueOf (updrate) + 1;

    const std::string alias = slotAlias (set);
    const std::string address = meterAddress (set);
    char buffer[kMaxDatagramBytes];
    osc::OutboundPacketStream out (buffer, sizeof (buffer));
    out << osc::BeginMessage ("/batchsubscribe") << alias.c_str() << address.c_str() << static_cast<osc::int32> (first)
        << static_cast<osc::int32> (second) << static_cast<osc::int32> (rate) << osc::EndMessage;
    // Marking and sending under one lock keeps a renewal pass from slipping in between.
    // renewDueSlots already holds this lock when it calls here.
    const juce::ScopedLock lock (subscriptionLock);
    markSlot (set);
    sendMessage (out.Data(), static_cast<int> (out.Size()));
}

void OscSub::formatSubscribe (int slot, const std::vector<std::string>& addresses, int from, int to, int rate)
{
    if (slot < 0 || slot >= kSlotCount || addresses.empty() || ! isConnected())
        return;
    const std::string alias = slotAlias (slot);
    char buffer[kMaxDatagramBytes];
    // The caller decides how many addresses there are, and oscpack throws when they overflow the
    // buffer. The slot is marked only after the message is complete, so an overflow sends nothing
    // and leaves the slot as it was.
    try
    {
        osc::OutboundPacketStream out (buffer, sizeof (buffer));
        out << osc::BeginMessage ("/formatsubscribe") << alias.c_str();
        for (const auto& address : addresses)
            out << address.c_str();
        out << static_cast<osc::int32> (from) << static_cast<osc::int32> (to) << static_cast<osc::int32> (rate) << osc::EndMessage;
        const juce::ScopedLock lock (subscriptionLock);
        markSlot (slot);
        sendMessage (out.Data(), static_cast<int> (out.Size()));
    }
    catch (const osc::Exception&)
    {
    }
}

// Also called by watchStatesReports on each pass of a long silence, which restarts the count and
// stamp of both slots.
void OscSub::subscribeHiddenStates()
{
    formatSubscribe (kStatesSlot, reports::statesAddresses(), 0, 0, 4);
    formatSubscribe (kSoloSlot, { "/-stat/solosw/**" }, 1, 80, 20);
}

void OscSub::subscribeHiddenPrefs()
{
    formatSubscribe (kPrefsSlot, std::vector<std::string> (std::begin (reports::kPrefsAddresses), std::end (reports::kPrefsAddresses)), 0, 0, 10);
}

void OscSub::subscribeUsbDirNames (int count)
{
    // Were kUsbChunkEntries 100, a count of 250 would give the ranges 1 to 101, 101 to 201 and 201
    // to 251, each in its own slot. A count of 0 subscribes nothing, and entries beyond the last
    // slot are left out.
    for (int chunk = 0; kFirstUsbSlot + chunk < kSlotCount && chunk * kUsbChunkEntries < count; ++chunk)
        formatSubscribe (kFirstUsbSlot + chunk, { "/-usb/dir/***/name" }, chunk * kUsbChunkEntries + 1,
                         std::min (count, (chunk + 1) * kUsbChunkEntries) + 1, 20);
}

void OscSub::subscribeDefaultMeters()
{
    for (int set : kDefaultMeterSets)
        subscribeMeterSet (set);
    subscribeHeldMeterSets (*this);
}

void OscSub::renewSubscription (int slot)
{
    if (slot < 0 || slot >= kSlotCount || ! isConnected())
        return;
    const std::string alias = slotAlias (slot);
    char buffer[128];
    osc::OutboundPacketStream out (buffer, sizeof (buffer));
    out << osc::BeginMessage ("/renew") << alias.c_str() << osc::EndMessage;
    const juce::ScopedLock lock (subscriptionLock);
    // Only the stamp moves here; the count belongs to renewDueSlots, which raises it after this
    // call.
    slots[static_cast<size_t> (slot)].time = platform::millisecondCounter();
    sendMessage (out.Data(), static_cast<int> (out.Size()));
}

void OscSub::unsubscribeSlot (int slot)
{
    if (slot < 0 || slot >= kSlotCount || ! isConnected())
        return;
    const std::string alias = slotAlias (slot);
    char buffer[128];
    osc::OutboundPacketStream out (buffer, sizeof (buffer));
    out << osc::BeginMessage ("/unsubscribe") << alias.c_str() << osc::EndMessage;
    const juce::ScopedLock lock (subscriptionLock);
    // Cleared under the same lock as the send, so no renewal can follow the unsubscribe.
    slots[static_cast<size_t> (slot)] = {};
    sendMessage (out.Data(), static_cast<int> (out.Size()));
}

// Unlike unsubscribeSlot, this sends whether or not the connected flag is set, and clears the
// slots even without an OSC object. The message carries no alias.
void OscSub::unsubscribeAll()
{
    const juce::ScopedLock lock (subscriptionLock);
    if (osc::OscCom* com = oscCom.load())
        com->sendAddressOnly ("/unsubscribe");
    slots.fill ({});
}

// The leading :: picks the free function; without it the method would call itself without end.
void OscSub::sendSoloSwitches() { ::sendSoloSwitches(); }

void OscSub::sendTapeState (int state)
{
    if (! isConnected())
        return;
    char buffer[128];
    osc::OutboundPacketStream out (buffer, sizeof (buffer));
    out << osc::BeginMessage ("/-stat/tape/state") << static_cast<osc::int32> (state) << osc::EndMessage;
    sendMessage (out.Data(), static_cast<int> (out.Size()));
    juce::Thread::sleep (1);
}

void OscSub::noteStatesReport()
{
    // 0 means off, so a clock that reads 0 arms with 1.
    const uint32_t now = platform::millisecondCounter();
    lastStatesReport.store (now != 0 ? now : 1);
}

//==============================================================================
// The loop

void OscSub::run()
{
    // A stop request (which notifies the thread) ends either wait at once.
    wait (kStartDelayMs);
    // A stop during the start delay leaves before beginLoop has run.
    if (threadShouldExit())
        return;
    beginLoop();
    while (! threadShouldExit())
    {
        service();
        wait (msUntilNextTick());
    }
}

int OscSub::msUntilNextTick() const
{
    const uint32_t since = platform::millisecondCounter() - lastTick;
    // service wants strictly more than kTickMs to have passed, hence the 1 added. Were kTickMs 50,
    // 0 ms elapsed would wait 51 and 50 ms would wait 1. The result is never 0, which would make
    // the loop spin, nor negative, which JUCE takes as waiting for ever.
    return since > kTickMs ? 1 : static_cast<int> (kTickMs + 1 - since);
}

void OscSub::service()
{
    const uint32_t now = platform::millisecondCounter();
    // An early wake-up, by a notify for instance, does no work. The unsigned difference stays
    // right when the counter wraps.
    if (now - lastTick <= kTickMs)
        return;
    lastTick = now;

    Cmessage tick;
    tick.kind = 'T';
    tick.type = kTickType;
    if (ChangeSink* queue = getChangeSink())
        queue->post (tick, false);

    renewDueSlots (now);
    keepAlive (now);
    watchStatesReports (now);
    // Read afresh after the watch, which may just have handled a lost connection.
    if (isConnected())
        sendSingleNodeRequest();
}

void OscSub::renewDueSlots (uint32_t now)
{
    for (int slot = 0; slot < kSlotCount; ++slot)
    {
        // Taken for each slot in turn, so other threads can get at the subscriptions between two
        // slots.
        const juce::ScopedLock lock (subscriptionLock);
        SlotState& s = slots[static_cast<size_t> (slot)];
        if (s.count <= 0 || msSince (s.time, now) <= kRenewMs)
            continue;
        // Meter sets get their full subscription again after five renewals.
        if (s.count <= 5)
        {
            renewSubscription (slot);
        }
        else
        {
            if (slot < kMeterSets)
                subscribeMeterSet (slot);
            else
                renewSubscription (slot);
            // Needed for the slots that were only renewed, as subscribing has already set a meter
            // slot to 1. The increment below then leaves 2, so a first round has five renewals
            // (counts 1 to 5) and later rounds four (2 to 5).
            s.count = 1;
        }
        ++s.count;
    }
}

void OscSub::keepAlive (uint32_t now)
{
    if (now - lastKeepAlive <= kKeepAliveMs)
        return;
    lastKeepAlive = now;
    const juce::ScopedLock lock (subscriptionLock);
    osc::OscCom* com = oscCom.load();
    if (com == nullptr)
        return;
    // Connected and searching exclude each other: the early return keeps the discovery message and
    // the socket repair out of a running connection.
    if (com->isConnected())
    {
        com->sendAddressOnly ("/xremote");
        return;
    }
    // A socket that failed while searching is made again, or discovery would go silent.
    com->ensureSocket();
    com->sendAddressOnly ("/xinfo");
    // Notifies without changing the value, and only while the status is 0 or below.
    Cparam* status = linkleaves::local ("setup/network/status");
    if (status != nullptr && status->getValue() <= 0)
        status->notify();
}

void OscSub::watchStatesReports (uint32_t now)
{
    // A local copy: a newer arrival noted by the receive thread replaces it for this pass only,
    // and lastStatesReport keeps its value.
    uint32_t last = lastStatesReport.load();
    if (last == 0)
        return;
    // A report counts from its arrival: the message thread may decode it much later.
    if (osc::OscCom* com = oscCom.load())
        if (const uint32_t arrived = com->getStatesReportArrival(); arrived != 0 && msSince (last, arrived) > 0)
            last = arrived;
    // The two limits are tested independently, so one pass can both subscribe again and declare
    // the connection lost.
    const uint32_t silent = msSince (last, now);
    if (silent > kStatesGapMs)
        subscribeHiddenStates();
    if (silent > kLostMs)
    {
        // Without a connection there is nothing to lose, so the silence clock starts over.
        if (! isConnected())
            noteStatesReport();
        else
            lostConnection();
    }
}

void OscSub::lostConnection()
{
    // Runs before the question, so the reset does not wait for the user.
    if (connectionReset)
        connectionReset();
    // Blocks the subscription thread: until the answer or a stop, no ticks, renewals or
    // keep-alives go out.
    const int answer = askOnMessageThread (*this, Dialogs::Icon::Question, "       Lost connection!", "         Try to reconnect?",
                                           { "Try reconnect", "Cancel" });
    // Whichever the answer, a walk that is still running stops: the console it talks to is gone.
    osc::Synchroniser* walk = synchroniser.load();
    // Remembered before the stop, because the Cancel path below still needs to know that a walk
    // was under way.
    const bool walkRunning = walk != nullptr && walk->isThreadRunning();
    if (walkRunning)
        stopThreadWithoutForce (*walk, 1000);

    // Unanswered (the editor is quitting), the connection's state stays as the loss left it.
    if (answer == Dialogs::kUnanswered)
        return;
    Cparam* status = linkleaves::local ("setup/network/status");
    // 0 is the index of "Try reconnect" in the button list. If the status has already dropped
    // below 1, even that answer takes the path at the end.
    if (answer == 0 && linkleaves::valueOf (status) >= 1)
    {
        // Sync and status are cleared before tryreconnect is raised, so whatever reacts to that
        // leaf finds both already at 0.
        linkleaves::setValue (linkleaves::local ("setup/network/sync"), 0);
        linkleaves::setValue (status, 0);
        linkleaves::setValue (linkleaves::local ("tryreconnect"), 1);
        // Restarts the silence clock, or the old gap would count against the new attempt.
        noteStatesReport();
        return;
    }
    if (walkRunning)
        noteStatesReport();
    linkleaves::setValue (status, 0);
}

void OscSub::sendSingleNodeRequest()
{
    Cparam* request = linkleaves::local ("nodereqeuest");
    if (request == nullptr)
        return;
    const std::string path = request->getString();
    if (path.empty())
        return;
    osc::Synchroniser* walk = synchroniser.load();
    // OscCom holds a single pending request, so queueing one here during a walk would overwrite
    // the walk's own.
    if (walk == nullptr || ! walk->isThreadRunning())
    {
        const juce::ScopedLock lock (subscriptionLock);
        if (osc::OscCom* com = oscCom.load(); com != nullptr && com->queueNodeRequest (path.c_str()))
            com->sendPendingRequest();
    }
    // Cleared whether or not the request went out, so one text is tried at most once.
    request->setTextExactly ("", 0);
}
