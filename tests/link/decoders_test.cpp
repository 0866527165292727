// The report decoders against hand-built blobs, through the OSC object's dispatch (no sockets):
// the sizes each report must have, and where each value lands.

#include "link/consolelink.h"
#include "tests/link/link_test_support.h"
#include "tests/model/record_capture.h"
#include "tests/queue/settle.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using linktest::countedBlob;
using linktest::dispatchUntil;
using linktest::Osc;

// Writes the value lowest byte first, whatever the host's byte order: 1234 is 0x4D2 and becomes D2
// 04 00 00. The cast to unsigned keeps the shift free of sign bits. The four bytes from at must
// lie inside the blob, as nothing checks them.
void putWord (std::vector<unsigned char>& blob, size_t at, int32_t value)
{
    for (int k = 0; k < 4; ++k)
        blob[at + static_cast<size_t> (k)] = static_cast<unsigned char> (static_cast<uint32_t> (value) >> (8 * k));
}

// Copies the characters without a terminating zero. The caller must keep the offset plus the text
// length inside the blob.
void putText (std::vector<unsigned char>& blob, size_t at, const std::string& text)
{
    std::memcpy (blob.data() + at, text.data(), text.size());
}

// Builds both parameter trees and a link that is marked connected by hand, as no session start
// runs here. Tests pass blobs to report() and then read the leaves, the decoder's buffers or the
// meter records.
class Decoders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = buildConsoleTree();
        local = buildLocalTree();
        link = std::make_unique<ConsoleLink> (&meterListener, false);
        link->com.setConnected (true);
    }

    void TearDown() override
    {
        // The link goes while the message manager still exists. The short dispatch loop then lets
        // messages it had already posted run before the manager is deleted.
        link.reset();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
        juce::MessageManager::deleteInstance();
    }

    // Wraps the blob in an OSC message and hands it to the dispatcher as if it had come from the
    // console port, with an empty sender address.
    void report (const char* address, const std::vector<unsigned char>& blob)
    {
        const auto m = Osc (address).b (blob).bytes();
        link->com.dispatchDatagram (m.data(), static_cast<int> (m.size()), "", kConsolePort);
    }

    // The result of findParam is dereferenced unchecked, so the path must exist in the tree.
    Cparam& leaf (const char* path) { return *findParam (*root, path); }
    Cparam& localLeaf (const char* path) { return *findParam (*local, path); }

    // Declared first so that the message manager exists before the members below are built.
    juce::MessageManager* messageManager = juce::MessageManager::getInstance();
    std::vector<Cmessage> meterRecords;
    RecordListener meterListener { [this] (const Cmessage& r) { meterRecords.push_back (r); } };
    std::unique_ptr<Croot> root;
    std::unique_ptr<Clocal> local;
    std::unique_ptr<ConsoleLink> link;
};

TEST_F (Decoders, MeterSetsMustHaveTheirSize)
{
    for (int set = 0; set < 17; ++set)
    {
        const int size = reports::kMeterSetSizes[set];
        // One word more than the set's size, for the leading count: the 49 values of set 2 make 4
        // * 50 = 200 bytes.
        auto blob = countedBlob (4 * static_cast<size_t> (size + 1), size);
        // Each value encodes its set and position, so a word stored in the wrong set or place is
        // noticed. The last word of set 2 is 2000 + 48 = 2048.
        for (int k = 0; k < size; ++k)
            putWord (blob, 4 + 4 * static_cast<size_t> (k), 1000 * set + k);
        report (("meters/" + std::to_string (set)).c_str(), blob);
    }
    ASSERT_TRUE (dispatchUntil ([&] { return meterRecords.size() == 17; }));
    for (int set = 0; set < 17; ++set)
    {
        const Cmessage& r = meterRecords[static_cast<size_t> (set)];
        EXPECT_EQ (r.kind, 'M');
        EXPECT_EQ (r.type, 1);
        EXPECT_EQ (r.index, set);
        // The record points at the decoder's own buffer for the set and carries no values, so the
        // values are read from that buffer below.
        EXPECT_EQ (r.pointer, link->decoders.meterBuffer (set));
        const int last = reports::kMeterSetSizes[set] - 1;
        EXPECT_EQ (link->decoders.meterBuffer (set)[last], 1000 * set + last);
    }

    // Set 2 is 49 words: 48 words with a matching count are still dropped, and so is a set 17.
    meterRecords.clear();
    report ("meters/2", countedBlob (196, 48));
    report ("meters/17", countedBlob (4 * 49, 48));
    // Calls the storing step directly, without an address to parse, so that its own check of the
    // set number is tested too.
    link->decoders.storeMeterBlob (17, reinterpret_cast<const unsigned char*> (link->decoders.meterBuffer (0)), 400, 100);
    // Dropped reports leave nothing to wait for. Whatever was posted is delivered first, so the
    // empty list below is a real result and not just an early look.
    ASSERT_TRUE (queuetest::deliverPosted (std::chrono::steady_clock::now() + std::chrono::seconds (20)));
    EXPECT_TRUE (meterRecords.empty());
    EXPECT_EQ (link->decoders.meterBuffer (2)[0], 2000);
}

TEST_F (Decoders, StatesReportWritesItsTwentyTwoLeavesAndFeedsTheWatchdog)
{
    // 204 bytes are 51 words: the count and the 50 words it announces.
    auto blob = countedBlob (204, 50);
    // Pairs of byte offset and value. The gaps at 8, 40, 84 and 116 are four text fields of 32
    // bytes each, filled separately below.
    const int32_t words[][2] = { { 4, 2 },      { 72, 1234 }, { 76, 99 },  { 80, 5 },   { 148, 17 }, { 152, 1 },  { 156, 12 }, { 160, 40 },
                                 { 164, 10 },   { 168, 1 },   { 172, 33 }, { 176, 1 },  { 180, 1 },  { 184, 1 },  { 188, 1 },  { 192, 3 },
                                 { 196, 6000 }, { 200, 7000 } };
    for (const auto& w : words)
        putWord (blob, static_cast<size_t> (w[0]), w[1]);
    putText (blob, 8, "/usb/show");
    putText (blob, 40, "Take 3.wav");
    putText (blob, 84, std::string (31, 'A'));
    std::memset (blob.data() + 116, 'B', 32); // no zero byte: the field ends where it ends
    report ("hidden/states", blob);

    EXPECT_EQ (leaf ("-stat/tape/state").getValue(), 2);
    EXPECT_EQ (leaf ("-stat/tape/path").getString(), "/usb/show");
    EXPECT_EQ (leaf ("-stat/tape/title").getString(), "Take 3.wav");
    EXPECT_EQ (leaf ("-stat/tape/etime").getValue(), 1234);
    EXPECT_EQ (leaf ("-stat/tape/rtime").getValue(), 99);
    EXPECT_EQ (leaf ("-stat/aes50/state").getValue(), 5);
    EXPECT_EQ (leaf ("-stat/aes50/A").getString(), std::string (16, 'A')); // up to the leaf's length
    EXPECT_EQ (leaf ("-stat/aes50/B").getString(), std::string (16, 'B'));
    EXPECT_EQ (root->consoleShow->current->getValue(), 17);
    // The reported index belongs to the console's show; the local show must keep its own.
    EXPECT_EQ (root->localShow->current->getValue(), -1);
    EXPECT_EQ (leaf ("-stat/usbmounted").getValue(), 1);
    EXPECT_EQ (localLeaf ("rec/usb/dir/dirpos").getValue(), 12);
    EXPECT_EQ (localLeaf ("rec/usb/dir/maxpos").getValue(), 40);
    EXPECT_EQ (leaf ("-stat/xcardtype").getValue(), 10);
    EXPECT_EQ (leaf ("-stat/xcardsync").getValue(), 1);
    EXPECT_EQ (leaf ("-stat/rtasource").getValue(), 33);
    EXPECT_EQ (leaf ("-stat/talk/A").getValue(), 1);
    EXPECT_EQ (leaf ("-stat/talk/B").getValue(), 1);
    EXPECT_EQ (leaf ("-stat/osc/on").getValue(), 1);
    EXPECT_EQ (leaf ("-stat/keysolo").getValue(), 1);
    EXPECT_EQ (leaf ("-stat/urec/state").getValue(), 3);
    EXPECT_EQ (leaf ("-stat/urec/etime").getValue(), 6000);
    EXPECT_EQ (leaf ("-stat/urec/rtime").getValue(), 7000);
    EXPECT_NE (link->sub.getLastStatesReport(), 0u);

    // 200 bytes is too short, 208 too long: nothing changes.
    link->sub.disarmWatchdog();
    for (size_t length : { 200u, 208u })
    {
        // The count is made to match each length, 49 words for 200 bytes and 51 for 208, so the
        // reports are consistent in themselves and are refused for their size.
        auto other = countedBlob (length, static_cast<int> (length / 4 - 1));
        putWord (other, 4, 0);
        report ("hidden/states", other);
    }
    EXPECT_EQ (leaf ("-stat/tape/state").getValue(), 2);
    // Disarming set this to 0, so it also shows that a refused report does not feed the watchdog.
    EXPECT_EQ (link->sub.getLastStatesReport(), 0u);
}

TEST_F (Decoders, PrefsReportWritesItsFourteenLeaves)
{
    auto blob = countedBlob (60, 14);
    const int values[14] = { 1, 2, 1, 1, 1, 2, 5, 1, 1, 1, 300, 12, 1, 1 };
    for (int k = 0; k < 14; ++k)
        putWord (blob, 4 + 4 * static_cast<size_t> (k), values[k]);
    // 56 bytes hold only 13 values: dropped.
    const int before = leaf ("-prefs/remote/ioenable").getValue();
    auto shortBlob = blob;
    shortBlob.resize (56);
    // The count is lowered to 13 to agree with the shorter length, so that a mismatch between the
    // two is not what gets the report dropped.
    putWord (shortBlob, 0, 13);
    report ("hidden/prefs", shortBlob);
    EXPECT_EQ (leaf ("-prefs/remote/ioenable").getValue(), before);
    EXPECT_EQ (leaf ("-prefs/clockrate").getValue(), 0);
    report ("hidden/prefs", blob);
    // The + 1 skips the first character of the listed address, since leaf paths are given without
    // a leading slash.
    for (int k = 0; k < 14; ++k)
        EXPECT_EQ (leaf (reports::kPrefsAddresses[k] + 1).getValue(), values[k]) << reports::kPrefsAddresses[k];
}

TEST_F (Decoders, SoloReportIsSkippedOnceAfterTheEditorSentItsOwn)
{
    // 324 bytes hold the count and 80 switches. Word k belongs to switch k + 1, so k = 4 at offset
    // 20 is solosw/05 and k = 79 at offset 320 is solosw/80.
    auto blob = countedBlob (324, 80);
    putWord (blob, 4 + 4 * 4, 1);
    putWord (blob, 4 + 4 * 79, 1);

    link->sub.sendSoloSwitches(); // not connected to anything: only the flag is set
    ASSERT_EQ (localLeaf ("sendsolo").getValue(), 1);
    report ("hidden/solo", blob);
    EXPECT_EQ (leaf ("-stat/solosw/05").getValue(), 0);
    // The skipped report uses up the flag, so the same blob is taken when it arrives again.
    EXPECT_EQ (localLeaf ("sendsolo").getValue(), 0);

    report ("hidden/solo", blob);
    EXPECT_EQ (leaf ("-stat/solosw/05").getValue(), 1);
    EXPECT_EQ (leaf ("-stat/solosw/80").getValue(), 1);

    // A short report writes what it holds and reads nothing beyond.
    auto shortBlob = countedBlob (24, 5);
    putWord (shortBlob, 4 + 4 * 4, 0);
    report ("hidden/solo", shortBlob);
    EXPECT_EQ (leaf ("-stat/solosw/05").getValue(), 0);
    EXPECT_EQ (leaf ("-stat/solosw/80").getValue(), 1);
}

TEST_F (Decoders, UsbNamesFillFortyTwoEntriesPerReport)
{
    // Made before the report so that it catches the records the report posts.
    RecordCapture capture;
    // 42 names of 32 bytes are 336 words; with the count that makes 4 + 1344 = 1348 bytes.
    auto blob = countedBlob (1348, 336);
    for (int i = 0; i < 42; ++i)
        putText (blob, 4 + 32 * static_cast<size_t> (i), "Folder " + std::to_string (i));
    report ("usb/dirnames2", blob);
    // Report 2 starts at entry 42 + 1 = 43 and ends at 84, so the neighbours 42 and 85 must stay
    // empty.
    EXPECT_EQ (localLeaf ("rec/usb/dir/42/name").getString(), "");
    EXPECT_EQ (localLeaf ("rec/usb/dir/43/name").getString(), "Folder 0");
    EXPECT_EQ (localLeaf ("rec/usb/dir/84/name").getString(), "Folder 41");
    EXPECT_EQ (localLeaf ("rec/usb/dir/85/name").getString(), "");
    bool titleReposted = false;
    for (const auto& r : capture.take())
        titleReposted |= r.kind == 'N' && r.pointer == &leaf ("-stat/tape/title");
    EXPECT_TRUE (titleReposted);

    // Report 7, and a count beyond 349 words, are dropped.
    report ("usb/dirnames7", blob);
    // 1404 bytes are 351 words, which agrees with the count of 350; the report is refused because
    // that count is too large.
    auto tooMany = countedBlob (1404, 350);
    putText (tooMany, 4, "Other");
    report ("usb/dirnames1", tooMany);
    EXPECT_EQ (localLeaf ("rec/usb/dir/01/name").getString(), "");
}
} // namespace
