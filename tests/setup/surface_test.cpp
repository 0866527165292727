// The control surface's feedback as the bytes on its output: faders, rings, lights, strip cells
// and the assignment display, driven by tree changes through the hooks and the dispatcher.

#include "setup/surface/surfacetext.h"
#include "tests/setup/surface_fixture.h"

#include <algorithm>
#include <set>

using namespace surfacetest;

namespace
{
using Sent = std::vector<std::string>;

int countOf (const Sent& sent, const std::string& message) { return static_cast<int> (std::count (sent.begin(), sent.end(), message)); }

bool contains (const Sent& sent, const std::string& message) { return countOf (sent, message) > 0; }

TEST_F (SurfaceTest, FaderAndSendPositionsAreFourteenBitPitchBends)
{
    EXPECT_EQ (set ("ch/01/mix/fader", 1023), Sent { "E0 70 7F" });
    EXPECT_EQ (set ("ch/01/mix/fader", 512), Sent { "E0 00 40" });
    // The same value again is no change at all; the mix hook run again sends nothing either.
    EXPECT_EQ (set ("ch/01/mix/fader", 512), Sent {});
    root->strips[0]->mix->changed();
    EXPECT_TRUE (ports->takeSent().empty());

    // The main stereo fader goes to the master fader, whether or not the strip is on the bank.
    EXPECT_EQ (set ("main/st/mix/fader", 1023), Sent { "E8 70 7F" });

    // Sends on fader with channel 1 selected: the bank moves to the buses, whose faders show
    // channel 1's sends (level 160 of 161 is 16282).
    set ("-stat/sendsonfader", 1);
    EXPECT_EQ (local->midi->channel->getValue(), 48);
    EXPECT_EQ (set ("ch/01/mix/01/level", 160), Sent { "E0 1A 7F" });
    EXPECT_EQ (set ("ch/01/mix/03/level", 100), Sent { "E2 40 4F" });
}

TEST_F (SurfaceTest, PanRingsAreCentred)
{
    // Pan mode is the mode the surface starts in.
    const std::pair<int, const char*> cases[] = { { 49, "B0 30 05" }, { 50, "B0 30 06" }, { 51, "B0 30 07" },
                                                   { 100, "B0 30 0B" }, { 0, "B0 30 01" } };
    for (const auto& [pan, ring] : cases)
        EXPECT_EQ (set ("ch/01/mix/pan", pan), Sent { ring }) << pan;
    // A strip off the bank sends nothing.
    EXPECT_EQ (set ("ch/09/mix/pan", 10), Sent {});
}

TEST_F (SurfaceTest, StripCellsCarryTheLabelOverTheScribbleName)
{
    EXPECT_EQ (setText ("ch/04/config/name", "Kick"), (Sent { "F0 00 00 66 14 12 15 43 68 30 34 20 20 7C F7",
                                                              "F0 00 00 66 14 12 4D 4B 69 63 6B 20 20 7C F7" }));
    // Text beyond 7-bit ASCII would break the message: each such character shows as one '?'.
    EXPECT_EQ (setText ("ch/04/config/name", "Caf\xC3\xA9"), (Sent { "F0 00 00 66 14 12 15 43 68 30 34 20 20 7C F7",
                                                                      "F0 00 00 66 14 12 4D 43 61 66 3F 20 20 7C F7" }));

    // On the DCA bank, each DCA's name at its own position.
    set ("local/midi/channel", 72);
    EXPECT_EQ (setText ("dca/3/config/name", "Drums"), (Sent { "F0 00 00 66 14 12 0E 44 43 41 33 20 20 7C F7",
                                                               "F0 00 00 66 14 12 46 44 72 75 6D 73 20 7C F7" }));
}

TEST_F (SurfaceTest, AMuteByAnActiveGroupFlashesAndReturns)
{
    // A fresh tree starts with every strip muted: the key is lit; unmuting darkens it.
    EXPECT_EQ (set ("ch/01/mix/on", 1), Sent { "90 10 00" });
    EXPECT_EQ (set ("ch/02/mix/on", 1), Sent { "90 11 00" });
    EXPECT_EQ (set ("ch/02/mix/on", 0), Sent { "90 11 7F" });

    // With hard mutes, channel 1 in mute group 1 stays on while the group mutes it: it flashes.
    set ("-prefs/hardmute", 1);
    set ("ch/01/grp/mute", 1);
    EXPECT_EQ (countOf (set ("config/mute/1", 1), "90 10 01"), 1);
    EXPECT_EQ (leaf ("ch/01/mix/on").getValue(), 1);
    const Sent back = set ("config/mute/1", 0);
    EXPECT_EQ (countOf (back, "90 10 00"), 1);
    EXPECT_FALSE (contains (back, "90 10 01"));
}

TEST_F (SurfaceTest, TheAssignmentDisplayShowsTheModeAndTheSelection)
{
    const Sent eq = set ("local/midi/encoder", SurfaceFeedback::Eq);
    EXPECT_TRUE (contains (eq, "B0 4B 05") && contains (eq, "B0 4A 11")) << "EQ";
    EXPECT_TRUE (contains (eq, "90 2C 7F") && contains (eq, "90 2A 00"));

    const Sent fx = set ("local/midi/effect", 3);
    EXPECT_TRUE (contains (fx, "B0 4B 06") && contains (fx, "B0 4A 33")) << "F3";
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE (contains (fx, hex ({ 0x90, static_cast<uint8_t> (0x28 + k), 0 })));

    // Characters 2-5 the selected strip, 6-11 where its signal comes from: channel 6 fed by
    // local input 8 shows "In08".
    set ("local/midi/effect", 0);
    set ("ch/06/config/source", 8);
    const Sent selected = set ("-stat/selidx", 5);
    const Sent expected = { "B0 49 03", "B0 48 08", "B0 47 20", "B0 46 36",  // "Ch 6"
                            "B0 45 20", "B0 44 20", "B0 43 20", "B0 42 20", "B0 41 20", "B0 40 20",
                            "B0 43 09", "B0 42 0E", "B0 41 30", "B0 40 38" }; // "In08"
    ASSERT_GE (selected.size(), expected.size());
    EXPECT_EQ (Sent (selected.begin(), selected.begin() + static_cast<long> (expected.size())), expected);
    // The SELECT light moves from strip 1 to strip 6.
    EXPECT_TRUE (contains (selected, "90 18 00") && contains (selected, "90 1D 7F"));
}

TEST_F (SurfaceTest, EffectsReturnBandsShowOnTheEncoders)
{
    set ("-stat/selidx", 40);
    set ("local/midi/encoder", SurfaceFeedback::Eq);
    const Sent sent = set ("fxrtn/01/eq/2/g", 10);
    // Band 2 is on encoders 3 and 4: a ring reset, the ring and the value cell for each.
    ASSERT_EQ (sent.size(), 8u);
    EXPECT_EQ (sent[0], "B0 32 00");
    EXPECT_EQ (sent[4], "B0 33 00");
}

TEST_F (SurfaceTest, SendsOnFaderReturnsToTheBankFromBeforeIt)
{
    set ("local/midi/channel", 8);
    set ("-stat/selidx", 2);
    set ("-stat/sendsonfader", 1);
    EXPECT_EQ (local->midi->channel->getValue(), 48);
    // Another selection while sends on fader is on keeps the bank to return to.
    set ("-stat/selidx", 5);
    EXPECT_EQ (local->midi->channel->getValue(), 48);
    set ("-stat/sendsonfader", 0);
    EXPECT_EQ (local->midi->channel->getValue(), 8);

    // A selected bus shows its sends from the channels, from the first bank.
    set ("-stat/selidx", 50);
    set ("-stat/sendsonfader", 1);
    EXPECT_EQ (local->midi->channel->getValue(), 0);
    EXPECT_EQ (set ("ch/02/mix/03/level", 160), Sent { "E1 1A 7F" });
    set ("-stat/sendsonfader", 0);
    EXPECT_EQ (local->midi->channel->getValue(), 8);
}

TEST_F (SurfaceTest, FlippedEffectsValuesShareOneQueuedRowPerPeriod)
{
    set ("fx/1/type", 1);
    set ("fx/1/type", 0); // "HALL": parameter 1 is the pre-delay
    set ("local/midi/effect", 1);
    set ("local/midi/par2fdr", 1);
    passPeriodWithMarker();

    Cparam& predelay = leaf ("fx/1/par/01");
    for (int step = 1; step <= 20; ++step)
        predelay.setValue (step);
    const std::vector<std::vector<uint8_t>> immediate = ports->takeSent();
    // Each change moves the ring and the fader at once; the name did not change, so no cell.
    EXPECT_EQ (immediate.size(), 40u);
    for (const auto& m : immediate)
        EXPECT_EQ (m.size(), 3u);
    EXPECT_EQ (hex (immediate[38]), hex ({ 0xB0, 0x30, static_cast<uint8_t> (surfacetext::ringValue (20, predelay.getNumSteps(), false)) }));
    EXPECT_EQ (hex (immediate[39]), hex ({ 0xE0, static_cast<uint8_t> ((20 * 16384 / predelay.getNumSteps()) & 0x7F),
                                           static_cast<uint8_t> ((20 * 16384 / predelay.getNumSteps()) >> 7) }));

    clockNow += CMidiCom::kLcdRowPeriodMs;
    ASSERT_TRUE (waitFor ([&] { return ports->sentCount() > 0; }));
    const std::vector<std::vector<uint8_t>> rows = ports->takeSent();
    ASSERT_EQ (rows.size(), 1u);
    ASSERT_EQ (rows[0].size(), 64u);
    EXPECT_EQ (hex ({ rows[0].begin(), rows[0].begin() + 7 }), "F0 00 00 66 14 12 38");
    EXPECT_EQ (std::string (rows[0].begin() + 7, rows[0].begin() + 13), surfacetext::displayText (predelay.valueText() + " ms", 6));
    EXPECT_EQ (rows[0][63], 0xF7);
}

TEST_F (SurfaceTest, ATypeChangeRedrawsTheEncodersAndForgetsEveryBank)
{
    surface().setFxParamBank (2, 8);
    surface().setFxParamBank (5, 16);
    set ("local/midi/effect", 2);
    const Sent sent = set ("fx/2/type", 4);
    std::set<std::string> rings;
    for (const std::string& m : sent)
        if (m.rfind ("B0 3", 0) == 0)
            rings.insert (m.substr (0, 5));
    EXPECT_EQ (rings.size(), 8u);
    EXPECT_EQ (surface().getFxParamBank (2), 0);
    EXPECT_EQ (surface().getFxParamBank (5), 0);
}

TEST_F (SurfaceTest, AUserLayerMapsSlotsAndLeavesTheRestEmpty)
{
    Cuserbank& layer = *root->guiPrefs->banks[6];
    layer.count->setValue (3);
    layer.channels[0]->setValue (5);
    layer.channels[1]->setValue (72);
    layer.channels[2]->setValue (5);
    set ("-guiprefs/midibank", 1);
    settle();

    EXPECT_EQ (surface().channelOfSlot (0), 5);
    EXPECT_EQ (surface().channelOfSlot (1), 72);
    EXPECT_EQ (surface().channelOfSlot (3), SurfaceFeedback::kEmptySlot);
    EXPECT_EQ (surface().stripOfChannel (5), 0); // only the first of two places
    EXPECT_EQ (surface().stripOfChannel (72), 1);
    EXPECT_EQ (surface().stripOfChannel (0), -1);

    EXPECT_EQ (set ("ch/06/mix/fader", 100), Sent { "E0 40 0C" });
    EXPECT_EQ (set ("dca/1/fader", 1023), Sent { "E1 70 7F" });
    EXPECT_EQ (set ("ch/01/mix/fader", 300), Sent {});

    // Switched off, the surface has no positions and sends nothing.
    surface().setEnabled (false);
    EXPECT_EQ (surface().stripOfChannel (5), -1);
    EXPECT_EQ (set ("ch/06/mix/fader", 200), Sent {});
}

TEST_F (SurfaceTest, SwitchingOnRedrawsAndAsksForTheUserEncoders)
{
    surface().setEnabled (false);
    set ("main/st/mix/fader", 512);
    capture.take();
    ports->takeSent();

    surface().setEnabled (true);
    const std::vector<Cmessage> posted = capture.take();
    EXPECT_TRUE (std::any_of (posted.begin(), posted.end(), [&] (const Cmessage& r) { return r.pointer == root->stat->userbank; }));
    const Sent sent = hexAll (ports->takeSent());
    EXPECT_TRUE (contains (sent, "E8 00 40"));
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE (contains (sent, hex ({ 0x90, static_cast<uint8_t> (24 + i), 0 })));
    // The modes were already set, yet the mode display shows "PA" again.
    EXPECT_TRUE (contains (sent, "B0 4B 10") && contains (sent, "B0 4A 01"));
}
} // namespace
