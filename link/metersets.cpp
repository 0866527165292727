/*
 * Keeps one count of holders per meter set for the whole program and turns changes of it into
 * subscriptions. A hold subscribes through whatever OscSub exists at that moment, while a release
 * unsubscribes only when the count falls to zero. Without an OscSub the counts still move, and
 * subscribeHeldMeterSets later hands the held sets to the link.
 */
#include "link/metersets.h"

#include "link/oscsub.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <iterator>

namespace
{
// Holds are taken on the message thread; the link reads the counts from its synchronisation
// thread too.
std::array<std::atomic<int>, reports::kMeterSets> holderCounts {};

// Guards the index into holderCounts; release needs no test of its own, because held becomes true
// only after this one has passed.
bool inRange (int set) { return set >= 0 && set < reports::kMeterSets; }

bool isDefaultSet (int set)
{
    return std::find (std::begin (OscSub::kDefaultMeterSets), std::end (OscSub::kDefaultMeterSets), set)
           != std::end (OscSub::kDefaultMeterSets);
}
} // namespace

namespace metersets
{
const Entry* find (int set)
{
    for (const Entry& entry : kTable)
        if (entry.set == set)
            return &entry;
    return nullptr;
}

float wordAsFloat (const void* buffer, int word)
{
    float value = 0.0f;
    // Copied bytewise because the buffer need not be aligned for a float. Word 24 starts at byte
    // 96; the caller must know that the word lies inside the buffer.
    std::memcpy (&value, static_cast<const char*> (buffer) + 4 * static_cast<size_t> (word), sizeof (value));
    return value;
}

int holders (int set) { return inRange (set) ? holderCounts[static_cast<size_t> (set)].load() : 0; }
} // namespace metersets

MeterSetUse::MeterSetUse (int meterSet) : set (meterSet) {}

MeterSetUse::~MeterSetUse() { release(); }

void MeterSetUse::hold()
{
    if (! inRange (set))
        return;
    if (! held)
    {
        held = true;
        ++holderCounts[static_cast<size_t> (set)];
    }
    if (OscSub* sub = oscSub.load())
        sub->subscribeMeterSet (set);
}

void MeterSetUse::release()
{
    if (! held)
        return;
    held = false;
    // The link keeps its default sets subscribed whoever else shows them.
    if (--holderCounts[static_cast<size_t> (set)] > 0 || isDefaultSet (set))
        return;
    if (OscSub* sub = oscSub.load())
        sub->unsubscribeSlot (set);
}

void subscribeHeldMeterSets (OscSub& sub)
{
    for (int set = 0; set < reports::kMeterSets; ++set)
        if (metersets::holders (set) > 0 && ! isDefaultSet (set))
            sub.subscribeMeterSet (set);
}
