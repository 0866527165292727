#pragma once
// Decoders of the console's periodic blob reports: meter sets go straight to the windows, the
// hidden states, preferences and solo reports and the USB folder names are written into leaves.
// The meter sets are stored on the receive thread and handed to the windows on the message
// thread; every other decoder runs on the message thread. Blob integers are 32-bit
// little-endian; the values handed in are the blob's bytes after its count word.

#include "link/osccom.h"

#include <juce_events/juce_events.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

namespace reports
{
// One value of the states report: the address it is subscribed by, the bytes it takes in the
// report (4 for an integer, 32 for a text) and where it is kept: a console leaf, or a local one
// (the USB folder's cursor and size), by its path without the leading "/"; without a path, the
// console leaf that the address names.
struct StatesField
{
    const char* address;
    int bytes = 4;
    bool inLocalTree = false;
    const char* keptAt = nullptr;

    constexpr const char* path() const { return keptAt != nullptr ? keptAt : address + 1; }
};
// The states report's values, in its order: 18 integers and 4 texts, 200 bytes. The table's
// length is its own, so that a line dropped or added fails to build.
inline constexpr int kStatesValues = 22;
inline constexpr StatesField kStatesFields[] = {
    { .address = "/-stat/tape/state" },
    { .address = "/-usb/path", .bytes = 32, .keptAt = "-stat/tape/path" },
    { .address = "/-usb/title", .bytes = 32, .keptAt = "-stat/tape/title" },
    { .address = "/-stat/tape/etime" },
    { .address = "/-stat/tape/rtime" },
    { .address = "/-stat/aes50/state" },
    { .address = "/-stat/aes50/A", .bytes = 32 },
    { .address = "/-stat/aes50/B", .bytes = 32 },
    { .address = "/-show/prepos/current" },
    { .address = "/-stat/usbmounted" },
    { .address = "/-usb/dir/dirpos", .inLocalTree = true, .keptAt = "rec/usb/dir/dirpos" },
    { .address = "/-usb/dir/maxpos", .inLocalTree = true, .keptAt = "rec/usb/dir/maxpos" },
    { .address = "/-stat/xcardtype" },
    { .address = "/-stat/xcardsync" },
    { .address = "/-stat/rtasource" },
    { .address = "/-stat/talk/A" },
    { .address = "/-stat/talk/B" },
    { .address = "/-stat/osc/on" },
    { .address = "/-stat/keysolo" },
    { .address = "/-stat/urec/state" },
    { .address = "/-stat/urec/etime" },
    { .address = "/-stat/urec/rtime" },
};
static_assert (std::size (kStatesFields) == kStatesValues, "the states report holds 22 values");
// The addresses of the states subscription, in the report's order.
std::vector<std::string> statesAddresses();
// The addresses of the preferences subscription, in the order of the report's values.
inline constexpr int kPrefsValues = 14;
extern const char* const kPrefsAddresses[kPrefsValues];
inline constexpr int kSoloValues = 80;
inline constexpr int kNameBytes = 32;

inline constexpr int kMeterSets = 17;
inline constexpr int kMeterBufferWords = 100;
inline constexpr int kMeterSetSizes[kMeterSets] = { 70, 96, 49, 22, 82, 27, 4, 16, 6, 32, 32, 5, 4, 48, 80, 50, 48 };
} // namespace reports

class ReportDecoders
{
public:
    // guiListener receives the meter records; not owned, may be set later.
    explicit ReportDecoders (juce::MessageListener* guiListener = nullptr);

    void setGuiListener (juce::MessageListener* listener) { guiListener.store (listener); }

    // Copies a meter set whose count equals its size into the set's back buffer, on any thread;
    // a set stored again before it was delivered keeps only its latest values. Anything else is
    // dropped.
    void storeMeterBlob (int set, const unsigned char* values, int byteLength, int count);
    // On the message thread: each set stored since it was last delivered becomes the set's front
    // buffer, and {'M', 1, set, front buffer} goes to the GUI listener's handleMessage at once.
    // The windows read the front buffer while they handle the record; the receive thread writes
    // only the back one.
    void deliverMeterSets();
    // Stored sets that were replaced by a later report of the same set before delivery.
    uint64_t replacedMeterSets() const { return replaced.load(); }
    // The 22 status values into their leaves, then feeds the connection watchdog.
    void applyStatesBlob (const unsigned char* values, int byteLength);
    // The 14 preference values into their leaves.
    void applyPrefsBlob (const unsigned char* values, int byteLength);
    // The 80 solo switches, unless the editor has just sent its own (then the report is skipped).
    void applySoloBlob (const unsigned char* values, int byteLength);
    // Names of 32 bytes into the USB recorder's folder list, 42 entries per report (chunk 0-5).
    void applyUsbDirNamesBlob (int chunk, const unsigned char* values, int byteLength, int count);

    // The set's front buffer: the values last delivered. Message thread.
    const int32_t* meterBuffer (int set) const;

    // Makes these decoders the OSC object's report hooks.
    void installInto (osc::LinkHooks& hooks);

private:
    struct MeterSet
    {
        std::mutex lock; // guards which buffer is the front and the fresh flag
        std::array<std::array<int32_t, reports::kMeterBufferWords>, 2> buffers {};
        int front = 0;
        bool fresh = false; // the back buffer holds values not yet delivered
    };

    std::atomic<juce::MessageListener*> guiListener;
    std::array<MeterSet, reports::kMeterSets> meterSets {};
    std::atomic<uint64_t> replaced { 0 };
};
