/*
 * Turns the console's report blobs into buffers and leaves. Meter sets go through a pair of
 * buffers each: the receive thread fills the back one, the message thread swaps the pair and
 * passes on a pointer to the new front one. The other decoders pair values with addresses purely
 * by position, so their tables must keep the order in which the addresses were subscribed. The
 * states report also feeds the watchdog of the subscription thread.
 */
#include "link/decoders.h"

#include "link/linkleaves.h"
#include "link/oscsub.h"

#include "model/queue/cmessagequeue.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace reports
{
// Value k of the report goes to address k, so moving a line here moves a value to another leaf.
const char* const kPrefsAddresses[kPrefsValues] = {
    "/-prefs/clockrate", "/-prefs/clocksource", "/-prefs/scene_advance",  "/-prefs/safe_masterlevels", "/-prefs/clockmode",
    "/-prefs/show_control", "/-prefs/haflags", "/-prefs/hardmute",       "/-prefs/dcamute",           "/-prefs/invertmutes",
    "/-prefs/remote/ioenable", "/-prefs/rta/source", "/-prefs/rta/pos",   "/-prefs/rta/det",
};

std::vector<std::string> statesAddresses()
{
    std::vector<std::string> addresses;
    for (const StatesField& field : kStatesFields)
        addresses.emplace_back (field.address);
    return addresses;
}
} // namespace reports

namespace
{
using namespace linkleaves;

// The bytes of every states field: 18 integers and 4 texts.
constexpr int statesBytes()
{
    // Summed at build time from the table: 18 * 4 + 4 * 32 = 72 + 128 = 200.
    int total = 0;
    for (const reports::StatesField& field : reports::kStatesFields)
        total += field.bytes;
    return total;
}
static_assert (statesBytes() == 200, "the states report holds 200 bytes of values");

// A text field up to its first zero byte, never past the field.
void setFieldText (Cparam* leaf, const unsigned char* field, int width)
{
    if (leaf == nullptr)
        return;
    const auto* text = reinterpret_cast<const char*> (field);
    // A field filled to its last byte has no zero, and then all of its bytes are the text.
    const void* zero = std::memchr (text, 0, static_cast<size_t> (width));
    const int length = zero != nullptr ? static_cast<int> (static_cast<const char*> (zero) - text) : width;
    leaf->setTextExactly (text, length);
}
} // namespace

ReportDecoders::ReportDecoders (juce::MessageListener* listener) : guiListener (listener) {}

void ReportDecoders::storeMeterBlob (int set, const unsigned char* values, int byteLength, int count)
{
    // The count has to match exactly: set 6 is taken only with 4 values and at least 16 bytes. As
    // no size exceeds the buffer's 100 words, the copy below always fits.
    if (set < 0 || set >= reports::kMeterSets || values == nullptr || count != reports::kMeterSetSizes[set] || byteLength < 4 * count)
        return;
    MeterSet& meters = meterSets[static_cast<size_t> (set)];
    const std::lock_guard<std::mutex> guard (meters.lock);
    // The lock is held during the copy, so the buffers cannot be swapped halfway through it.
    std::memcpy (meters.buffers[static_cast<size_t> (1 - meters.front)].data(), values, 4 * static_cast<size_t> (count));
    if (meters.fresh)
        ++replaced;
    meters.fresh = true;
}

void ReportDecoders::deliverMeterSets()
{
    for (int set = 0; set < reports::kMeterSets; ++set)
    {
        MeterSet& meters = meterSets[static_cast<size_t> (set)];
        {
            const std::lock_guard<std::mutex> guard (meters.lock);
            if (! meters.fresh)
                continue;
            // Only this line changes the front index. The set just stored becomes readable, and
            // the former front buffer becomes the one to be overwritten next.
            meters.front = 1 - meters.front;
            meters.fresh = false;
        }
        // The lock is released by now, so a slow window does not hold up the receive thread.
        // Without a listener the set still counts as delivered.
        if (juce::MessageListener* listener = guiListener.load())
        {
            Cmessage record;
            record.kind = 'M';
            record.type = 1;
            record.index = static_cast<uint16_t> (set);
            record.pointer = meters.buffers[static_cast<size_t> (meters.front)].data();
            listener->handleMessage (MyMessage (record));
        }
    }
}

const int32_t* ReportDecoders::meterBuffer (int set) const
{
    const MeterSet& meters = meterSets[static_cast<size_t> (set)];
    return meters.buffers[static_cast<size_t> (meters.front)].data();
}

void ReportDecoders::applyStatesBlob (const unsigned char* values, int byteLength)
{
    // A short report is dropped whole and does not feed the watchdog; bytes beyond the 200 are
    // ignored.
    if (values == nullptr || byteLength < statesBytes())
        return;
    int offset = 0;
    for (const reports::StatesField& field : reports::kStatesFields)
    {
        Cparam* leaf = field.inLocalTree ? local (field.path()) : console (field.path());
        if (field.bytes == 4)
            setValue (leaf, readLittleEndian32 (values + offset));
        else
            setFieldText (leaf, values + offset, field.bytes);
        // The offset advances by the field's own width: the first four fields start at 0, 4, 36
        // and 68.
        offset += field.bytes;
    }
    if (OscSub* sub = oscSub.load())
        sub->noteStatesReport();
}

void ReportDecoders::applyPrefsBlob (const unsigned char* values, int byteLength)
{
    if (values == nullptr || byteLength < 4 * reports::kPrefsValues)
        return;
    for (int k = 0; k < reports::kPrefsValues; ++k)
        setValue (console (reports::kPrefsAddresses[k] + 1), readLittleEndian32 (values + 4 * k));
}

void ReportDecoders::applySoloBlob (const unsigned char* values, int byteLength)
{
    // The first report after the editor sent its own switches may still carry the old ones.
    Cparam* sendsolo = local ("sendsolo");
    if (valueOf (sendsolo) != 0)
    {
        // The flag is used up by one report, even an empty one, so the next report is applied
        // again.
        setValue (sendsolo, 0);
        return;
    }
    if (values == nullptr || consoleRoot == nullptr || consoleRoot->stat == nullptr)
        return;
    // A shorter report updates only the switches it holds: 100 bytes set the first 25.
    const int count = std::min (reports::kSoloValues, byteLength / 4);
    for (int k = 0; k < count; ++k)
        setValue (consoleRoot->stat->soloSwitches[static_cast<size_t> (k)], readLittleEndian32 (values + 4 * k));
}

void ReportDecoders::applyUsbDirNamesBlob (int chunk, const unsigned char* values, int byteLength, int count)
{
    if (chunk < 0 || chunk > 5 || values == nullptr || count < 1 || count > 349)
        return;
    // The count is in 32-bit words, 8 to a name, so 336 words give 42 names. The byte length
    // limits it too, so that no name is read past the blob.
    const int names = std::min (count / 8, byteLength / reports::kNameBytes);
    for (int i = 0; i < names; ++i)
    {
        char path[40];
        // Entries are numbered from 1 across the reports: the first name of chunk 1 is 42 * 1 + 0
        // + 1 = 43.
        std::snprintf (path, sizeof (path), "rec/usb/dir/%02d/name", 42 * chunk + i + 1);
        setFieldText (local (path), values + reports::kNameBytes * i, reports::kNameBytes);
    }
    repost (console ("-stat/tape/title"));
}

void ReportDecoders::installInto (osc::LinkHooks& hooks)
{
    // Each hook captures this object, so no hook may be called once it is destroyed.
    hooks.storeMeterBlob = [this] (int set, const unsigned char* v, int n, int count) { storeMeterBlob (set, v, n, count); };
    hooks.deliverMeterSets = [this] { deliverMeterSets(); };
    hooks.applyStatesBlob = [this] (const unsigned char* v, int n) { applyStatesBlob (v, n); };
    hooks.applyPrefsBlob = [this] (const unsigned char* v, int n) { applyPrefsBlob (v, n); };
    hooks.applySoloBlob = [this] (const unsigned char* v, int n) { applySoloBlob (v, n); };
    hooks.applyUsbDirNamesBlob = [this] (int chunk, const unsigned char* v, int n, int count) { applyUsbDirNamesBlob (chunk, v, n, count); };
}
