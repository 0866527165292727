// The insert assignment map "-insert": one strip per slot, one slot per strip, and main stereo
// on both slots of a pair.

#include "model/console/croot.h"
#include "tests/model/record_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
enum Slot
{
    fx1L,
    fx1R,
    fx2L,
    fx2R,
    fx3L,
    fx3R,
    aux5 = 20,
    aux6 = 21
};

struct InsertMap : testing::Test
{
    RecordCapture capture;
    std::unique_ptr<Croot> root = buildConsoleTree();
    Cinshelper& map = *root->insertHelper;

    Cparam& slot (int s) { return *map.slots[static_cast<size_t> (s)]; }
    Cchinsert& insert (int strip) { return *root->strips[static_cast<size_t> (strip)]->insert; }
    std::string sel (int strip) { return insert (strip).sel->valueText(); }
    int on (int strip) { return insert (strip).on->getValue(); }

    // How many records name this leaf.
    static long count (const std::vector<Cmessage>& records, const Cparam* leaf)
    {
        return std::count_if (records.begin(), records.end(), [leaf] (const Cmessage& r) { return r.pointer == leaf; });
    }
};

TEST_F (InsertMap, EverySlotStartsFreeAndInItsPlace)
{
    for (int s = 0; s < Cinshelper::kSlotCount; ++s)
    {
        EXPECT_EQ (map.insertSlotStrip[static_cast<size_t> (s)], -1) << s;
        EXPECT_EQ (slot (s).getValue(), 0) << s;
        EXPECT_FALSE (slot (s).isValid()) << s;
        EXPECT_EQ (slot (s).getIndex(), s);
    }
    EXPECT_EQ (&slot (aux6), root->find ("-insert/aux6"));
}

TEST_F (InsertMap, SecondStripTakingASlotReleasesTheFirst)
{
    // Channel 2 uses "fx2L" with its insert on; the map then gives the slot to channel 7.
    insert (1).sel->setText ("FX2L");
    insert (1).on->setValue (1);
    EXPECT_EQ (slot (fx2L).getValue(), 2);
    EXPECT_EQ (map.insertSlotStrip[fx2L], 1);

    capture.take();
    slot (fx2L).setValue (7);
    EXPECT_EQ (slot (fx2L).getValue(), 7);
    EXPECT_EQ (map.insertSlotStrip[fx2L], 6);
    EXPECT_EQ (sel (6), "FX2L");
    EXPECT_EQ (on (1), 0);
    EXPECT_EQ (sel (1), "OFF");
    EXPECT_EQ (insert (1).lastSel, 0);
    // The released strip reports each of its two changes once.
    const auto records = capture.take();
    EXPECT_EQ (count (records, insert (1).sel), 1);
    EXPECT_EQ (count (records, insert (1).on), 1);
    EXPECT_EQ (count (records, insert (6).sel), 1);

    // Clearing the slot releases channel 7 in the same way.
    slot (fx2L).setValue (0);
    EXPECT_EQ (map.insertSlotStrip[fx2L], -1);
    EXPECT_EQ (sel (6), "OFF");
}

TEST_F (InsertMap, StripGivenASecondSlotLeavesItsFirst)
{
    // Through the map: the reset of "fx1L" releases channel 5, whose selection moves on.
    insert (4).sel->setText ("FX1L");
    insert (4).on->setValue (1);
    slot (fx3L).setValue (5);
    EXPECT_EQ (slot (fx1L).getValue(), 0);
    EXPECT_EQ (slot (fx3L).getValue(), 5);
    EXPECT_EQ (on (4), 0);
    EXPECT_EQ (sel (4), "FX3L");
    EXPECT_EQ (map.insertSlotStrip[fx1L], -1);
    EXPECT_EQ (map.insertSlotStrip[fx3L], 4);

    // Through the strip: its selection has already moved, so its insert stays on.
    insert (2).sel->setText ("AUX1");
    insert (2).on->setValue (1);
    insert (2).sel->setText ("FX2R");
    EXPECT_EQ (slot (16).getValue(), 0);
    EXPECT_EQ (slot (fx2R).getValue(), 3);
    EXPECT_EQ (on (2), 1);
    EXPECT_EQ (sel (2), "FX2R");
}

TEST_F (InsertMap, MainStereoTakesBothSlotsOfAPair)
{
    const int mainStereo = Cinshelper::kMainStereoStrip;
    slot (fx1L).setValue (Cinshelper::kMainStereoCode);
    EXPECT_EQ (slot (fx1R).getValue(), 55);
    EXPECT_EQ (sel (mainStereo), "FX1L");
    EXPECT_EQ (map.insertSlotStrip[fx1L], mainStereo);
    EXPECT_EQ (map.insertSlotStrip[fx1R], mainStereo);

    // Moving main stereo to another pair frees both slots of the old one.
    insert (mainStereo).sel->setText ("FX2L");
    EXPECT_EQ (slot (fx1L).getValue(), 0);
    EXPECT_EQ (slot (fx1R).getValue(), 0);
    EXPECT_EQ (slot (fx2L).getValue(), 55);
    EXPECT_EQ (slot (fx2R).getValue(), 55);
    EXPECT_EQ (sel (mainStereo), "FX2L");
    EXPECT_EQ (map.insertSlotStrip[fx1L], -1);

    // A channel taking one slot of the pair releases main stereo from both.
    insert (mainStereo).on->setValue (1);
    slot (fx2R).setValue (9);
    EXPECT_EQ (slot (fx2L).getValue(), 0);
    EXPECT_EQ (slot (fx2R).getValue(), 9);
    EXPECT_EQ (sel (mainStereo), "OFF");
    EXPECT_EQ (on (mainStereo), 0);
    EXPECT_EQ (sel (8), "FX2R");
    EXPECT_EQ (map.insertSlotStrip[fx2L], -1);
    EXPECT_EQ (map.insertSlotStrip[fx2R], 8);

    // Chosen on the strip, the pair is filled too and the strip keeps its choice.
    insert (mainStereo).sel->setText ("AUX6");
    EXPECT_EQ (slot (aux5).getValue(), 55);
    EXPECT_EQ (slot (aux6).getValue(), 55);
    EXPECT_EQ (sel (mainStereo), "AUX6");
    EXPECT_EQ (insert (mainStereo).lastSel, 22);
}

TEST_F (InsertMap, LoadedStripKeepsItsInsertOn)
{
    // A loaded state sets a strip's leaves in order: "on", "pos", then "sel".
    insert (0).on->setText ("ON");
    insert (0).pos->setText ("POST");
    insert (0).sel->setText ("AUX6");
    EXPECT_EQ (on (0), 1);
    EXPECT_EQ (slot (aux6).getValue(), 1);
    EXPECT_EQ (map.insertSlotStrip[aux6], 0);
}

TEST (InsertMapAlone, KeepsOneSlotPerStripWithoutStrips)
{
    RecordCapture capture;
    Cinshelper map;
    map.slots[fx1L]->setValue (5);
    EXPECT_EQ (map.insertSlotStrip[fx1L], 4);
    map.slots[fx3R]->setValue (5);
    EXPECT_EQ (map.slots[fx1L]->getValue(), 0);
    EXPECT_EQ (map.insertSlotStrip[fx1L], -1);
    EXPECT_EQ (map.insertSlotStrip[fx3R], 4);
    map.slots[fx3R]->setValue (40);
    EXPECT_EQ (map.insertSlotStrip[fx3R], 55); // strip code 40 is strip 55 (bus 8)

    EXPECT_EQ (Cinshelper::stripOfCode (0), -1);
    EXPECT_EQ (Cinshelper::stripOfCode (32), 31);
    EXPECT_EQ (Cinshelper::stripOfCode (33), 48);
    EXPECT_EQ (Cinshelper::stripOfCode (56), 71);
}
} // namespace
