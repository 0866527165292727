// The control surface's input as bytes on its MIDI input: faders, V-pots, keys and the jog wheel
// become edits of the tree in every mode and key range.

#include "setup/surface/inputdispatch.h"
#include "tests/setup/assign_fixture.h"

#include <algorithm>

using namespace assigntest;

namespace
{
using Bytes = std::vector<uint8_t>;

struct SurfaceInput : AssignTest
{
    int value (const char* path) { return leaf (path).getValue(); }

    // A user fader layer of the given strips for the surface.
    void userLayer (std::initializer_list<int> strips)
    {
        Cuserbank& layer = *root->guiPrefs->banks[6];
        layer.count->setValue (static_cast<int> (strips.size()));
        int place = 0;
        for (const int s : strips)
            layer.channels[static_cast<size_t> (place++)]->setValue (s);
        put ("-guiprefs/midibank", 1);
    }
};

TEST_F (SurfaceInput, OnlyTheSurfacesOwnThreeByteMessagesAct)
{
    put ("ch/01/mix/fader", 100);
    put ("ch/01/mix/pan", 50);
    const Bytes ignored[] = {
        { 0xE0, 0x7F },             // too short
        { 0xE0, 0x7F, 0x7F, 0x00 }, // too long
        { 0xE9, 0x7F, 0x7F },       // pitch bend on MIDI channel 10
        { 0x91, 0x10, 0x7F },       // a key on MIDI channel 2
        { 0xB1, 0x10, 0x01 },       // a V-pot on MIDI channel 2
        { 0x80, 0x10, 0x7F },       // note off
        { 0xA0, 0x10, 0x7F },
    };
    for (const Bytes& bytes : ignored)
    {
        ASSERT_TRUE (ports->inject ("Surface In", bytes));
        EXPECT_TRUE (capture.take().empty()) << hex (bytes);
    }
    input ({ 0xE0, 0x7F, 0x7F });
    EXPECT_EQ (value ("ch/01/mix/fader"), 1023);

    // Switched off, the surface moves nothing.
    surface().setEnabled (false);
    play();
    ASSERT_TRUE (ports->inject ("Surface In", { 0xE0, 0x00, 0x40 }));
    EXPECT_TRUE (capture.take().empty());
}

TEST_F (SurfaceInput, FadersMoveStripsDcasSendsAndEffectsParameters)
{
    struct Case
    {
        std::vector<std::pair<const char*, int>> before; // leaves set first
        Bytes bytes;
        const char* path;
        int expected;
    };
    const Case cases[] = {
        { {}, { 0xE0, 0x7F, 0x7F }, "ch/01/mix/fader", 1023 },
        { {}, { 0xE3, 0x00, 0x40 }, "ch/04/mix/fader", 512 },
        { {}, { 0xE8, 0x7F, 0x7F }, "main/st/mix/fader", 1023 }, // the master fader
        { { { "local/midi/channel", 72 } }, { 0xE1, 0x00, 0x20 }, "dca/2/fader", 256 },
        // Sends on fader with channel 3 selected: the bus strips move its sends.
        { { { "-stat/selidx", 2 }, { "-stat/sendsonfader", 1 } }, { 0xE0, 0x7F, 0x7F }, "ch/03/mix/01/level", 160 },
        // With bus 2 selected, the channel strips move their sends to bus 2.
        { { { "-stat/selidx", 49 } }, { 0xE4, 0x7F, 0x7F }, "ch/05/mix/02/level", 160 },
        { { { "-stat/sendsonfader", 0 }, { "local/midi/effect", 1 }, { "local/midi/par2fdr", 1 } }, { 0xE2, 0x7F, 0x7F }, "fx/1/par/03", -1 },
    };
    for (const Case& c : cases)
    {
        for (const auto& [path, step] : c.before)
            put (path, step);
        input (c.bytes);
        Cparam& target = leaf (c.path);
        EXPECT_EQ (target.getValue(), c.expected < 0 ? target.getMaxStep() : c.expected) << hex (c.bytes);
    }

    // Beyond the effect's parameters (12 for the first slot's type) a fader moves nothing.
    put ("local/midi/fxparam", 8);
    ASSERT_TRUE (ports->inject ("Surface In", { 0xE4, 0x00, 0x40 }));
    EXPECT_TRUE (capture.take().empty());
}

TEST_F (SurfaceInput, VpotTurnsStepByTheirTicks)
{
    // Pan mode is the mode the surface starts in.
    const std::pair<uint8_t, int> cases[] = { { 0x45, -3 }, { 0x01, 1 }, { 0x40, 0 }, { 0x03, 3 }, { 0x0F, 3 }, { 0x42, -2 } };
    for (const auto& [data, delta] : cases)
    {
        put ("ch/02/mix/pan", 50);
        const auto sent = input ({ 0xB0, 0x11, data });
        EXPECT_EQ (value ("ch/02/mix/pan"), 50 + delta) << static_cast<int> (data);
        // The strip shows the value under " PAN " until it is redrawn.
        EXPECT_TRUE (std::any_of (sent.begin(), sent.end(), [] (const std::string& m) { return m.rfind ("F0 00 00 66 14 12 07 20 50 41 4E 20", 0) == 0; }));
        EXPECT_TRUE (surface().isValueShown (1));
    }

    // Gain mode: the channel's head-amp (a controllable one), then the trim of a strip without one.
    root->headamps[0]->gainModel = 1;
    put ("ch/01/config/source", 1); // input 1: head-amp 0
    press (40);
    ASSERT_EQ (local->midi->encoder->getValue(), SurfaceFeedback::Gain);
    const int gain = value ("headamp/000/gain");
    turn (0, 2);
    EXPECT_EQ (value ("headamp/000/gain"), gain + 2);
    put ("local/midi/channel", 32);
    put ("auxin/01/preamp/trim", 20);
    const int trim = value ("auxin/01/preamp/trim");
    turn (0, -1);
    EXPECT_EQ (value ("auxin/01/preamp/trim"), trim - 1);
    // Strips from the effects returns on have neither.
    put ("local/midi/channel", 40);
    turn (0, 1);
    EXPECT_TRUE (capture.take().empty());
}

TEST_F (SurfaceInput, EqModeTurnsTheSelectedChannelsBands)
{
    press (44);
    struct Case
    {
        int selected;
        int vpot; // 0-7
        const char* path;
    };
    const Case cases[] = {
        { 0, 0, "ch/01/eq/1/g" },
        { 0, 3, "ch/01/eq/2/f" },
        { 50, 6, "bus/03/eq/6/g" }, // 6-band: V-pot 7 turns band 6
        { 50, 2, "bus/03/eq/3/g" },
        { 50, 5, "bus/03/eq/4/f" },
    };
    for (const Case& c : cases)
    {
        put ("-stat/selidx", c.selected);
        const int before = value (c.path);
        turn (c.vpot, 1);
        EXPECT_NE (value (c.path), before) << c.path;
    }

    // Held down, the V-pot turns the band's type (even) or Q (odd).
    press (32 + 6);
    EXPECT_TRUE (surfaceEqModeActive());
    put ("bus/03/eq/6/type", 3);
    const int type = value ("bus/03/eq/6/type");
    turn (6, -1);
    EXPECT_EQ (value ("bus/03/eq/6/type"), type - 1);
    release (32 + 6);
    const int g = value ("bus/03/eq/6/g");
    turn (6, 1);
    EXPECT_EQ (value ("bus/03/eq/6/g"), g + 1);
}

TEST_F (SurfaceInput, StripKeysInEachMode)
{
    struct Case
    {
        int encoderKey; // 40 gain, 42 pan, 44 EQ
        int note;
        const char* path;
    };
    root->headamps[1]->gainModel = 1; // channel 2's head-amp (input 2) is controllable
    put ("ch/02/config/source", 2);
    const Case cases[] = {
        { 42, 2, "ch/03/mix/st" },          // REC in pan mode: main assign
        { 40, 1, "headamp/001/phantom" },   // REC in gain mode: phantom power
        { 44, 3, "ch/04/eq/on" },           // REC in EQ mode
        { 42, 9, "-stat/solosw/02" },       // SOLO
        { 42, 17, "ch/02/mix/on" },         // MUTE
    };
    for (const Case& c : cases)
    {
        press (c.encoderKey);
        const int before = value (c.path);
        press (c.note);
        EXPECT_EQ (value (c.path), 1 - before) << c.note << " " << c.path;
    }
    press (24 + 5);
    EXPECT_EQ (value ("-stat/selidx"), 5);

    // On the DCA bank: MUTE switches the DCA, SELECT selects nothing.
    put ("local/midi/channel", 72);
    const int on = value ("dca/3/on");
    press (16 + 2);
    EXPECT_EQ (value ("dca/3/on"), 1 - on);
    press (24 + 2);
    EXPECT_EQ (value ("-stat/selidx"), 5);

    // Under sends on fader, MUTE on a bus strip switches the selected channel's send.
    put ("local/midi/channel", 0);
    put ("-stat/sendsonfader", 1);
    ASSERT_EQ (local->midi->channel->getValue(), 48);
    const int sendOn = value ("ch/06/mix/04/on");
    press (16 + 3);
    EXPECT_EQ (value ("ch/06/mix/04/on"), 1 - sendOn);

    // With "followsel" and a solo active, SELECT also solos the strip.
    put ("-stat/sendsonfader", 0);
    put ("config/solo/followsel", 1);
    put ("-stat/solo", 1);
    press (24 + 7);
    EXPECT_EQ (value ("-stat/solosw/08"), 1);
    EXPECT_EQ (value ("-stat/selidx"), 7);
}

TEST_F (SurfaceInput, AnEmptySlotIgnoresEveryControl)
{
    userLayer ({ 3, 72, 9 }); // slots 3-7 are empty
    put ("config/solo/followsel", 1);
    put ("-stat/solo", 1);
    for (const Bytes& bytes : { Bytes { 0x90, 5, 0x7F }, Bytes { 0x90, 8 + 5, 0x7F }, Bytes { 0x90, 16 + 5, 0x7F }, Bytes { 0x90, 24 + 5, 0x7F },
                                Bytes { 0xE5, 0x7F, 0x7F }, Bytes { 0xB0, 16 + 5, 0x01 } })
    {
        ASSERT_TRUE (ports->inject ("Surface In", bytes));
        EXPECT_TRUE (capture.take().empty()) << hex (bytes);
    }
    // Slot 1 is DCA 1.
    input ({ 0xE1, 0x7F, 0x7F });
    EXPECT_EQ (value ("dca/1/fader"), 1023);
}

TEST_F (SurfaceInput, BankKeysStopAtTheLastBank)
{
    struct Step
    {
        int note;
        int channel; // afterwards
    };
    put ("local/midi/channel", 70);
    for (const Step& s : { Step { 47, 72 }, Step { 47, 72 }, Step { 48, 71 }, Step { 46, 63 }, Step { 49, 64 } })
    {
        press (s.note);
        EXPECT_EQ (local->midi->channel->getValue(), s.channel) << s.note;
    }
    // A user fader layer of 12 strips has its last bank at 4.
    userLayer ({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 });
    put ("local/midi/channel", 0);
    for (const Step& s : { Step { 47, 4 }, Step { 47, 4 }, Step { 49, 4 }, Step { 46, 0 }, Step { 48, 0 } })
    {
        press (s.note);
        EXPECT_EQ (local->midi->channel->getValue(), s.channel) << s.note;
    }
}

TEST_F (SurfaceInput, EffectsSlotKeysRememberTheirParameterBanks)
{
    Cmidinode& midi = *local->midi;
    Cstate& stat = *root->stat;
    Cparam& type = *root->fxUnits[2]->getTypeParam();
    ASSERT_TRUE (type.parseValue ("DLY", 3)); // 12 parameters
    play();
    press (56); // slot 3
    EXPECT_EQ (midi.effect->getValue(), 3);
    EXPECT_EQ (stat.screenLeaf->getValue(), 5);
    EXPECT_EQ (stat.pages[5]->getValue(), 3);
    EXPECT_EQ (local->lib->actfx->getValue(), 2);
    press (50); // flip
    press (56); // the same slot: back to the channel modes
    EXPECT_EQ (midi.effect->getValue(), 0);
    EXPECT_EQ (midi.par2fdr->getValue(), 0);
    EXPECT_EQ (stat.pages[5]->getValue(), 0);
    EXPECT_EQ (stat.screenLeaf->getValue(), 5);

    // Slot 3's type has 12 parameters: the parameter bank goes to 8 and no further.
    press (56);
    press (53);
    EXPECT_EQ (midi.fxparam->getValue(), 8);
    press (53);
    EXPECT_EQ (midi.fxparam->getValue(), 8);
    press (58); // slot 5 starts at its own bank
    EXPECT_EQ (midi.fxparam->getValue(), 0);
    press (56);
    EXPECT_EQ (midi.fxparam->getValue(), 8);
    press (52);
    EXPECT_EQ (midi.fxparam->getValue(), 0);

    // A push sets the parameter to the middle of its range; a turn steps it.
    Cparam& param = leaf ("fx/3/par/02");
    press (33);
    EXPECT_EQ (param.getValue(), param.getMinStep() + param.getNumSteps() / 2);
    const int before = param.getValue();
    turn (1, -2);
    EXPECT_EQ (param.getValue(), before - 2);
}

TEST_F (SurfaceInput, CursorKeysAndJogWheel)
{
    Cstate& stat = *root->stat;
    Cparam* dirpos = local->rec->usb->dirpos;
    Cparam* chanPage = stat.pages[0];
    Cparam* layer = local->effects[1]->fxlayer; // of effects slot 2
    struct Step
    {
        int screen, page; // shown first
        Bytes bytes;
        Cparam* leaf;
        int expected;
    };
    const Step steps[] = {
        { 7, 0, { 0xB0, 0x3C, 0x01 }, dirpos, 1 }, // jog below 64: forward in the USB file list
        { 7, 0, { 0xB0, 0x3C, 0x41 }, dirpos, 0 },
        { 7, 0, { 0x90, 97, 0x7F }, dirpos, 0 },   // the down key is not the jog
        { 0, 0, { 0xB0, 0x3C, 0x01 }, chanPage, 0 },
        { 0, 2, { 0x90, 99, 0x7F }, chanPage, 3 }, // right: next page
        { 0, 2, { 0x90, 98, 0x7F }, chanPage, 1 }, // left
        { 5, 2, { 0x90, 97, 0x7F }, layer, 1 },    // down on FX2: its next layer
        { 5, 2, { 0xB0, 0x3C, 0x41 }, layer, 0 },
    };
    for (const Step& s : steps)
    {
        stat.pages[static_cast<size_t> (s.screen)]->setValue (s.page);
        stat.screenLeaf->setValue (s.screen);
        play();
        input (s.bytes);
        EXPECT_EQ (s.leaf->getValue(), s.expected) << hex (s.bytes) << " on screen " << s.screen;
    }
}

TEST_F (SurfaceInput, FunctionKeys)
{
    struct Step
    {
        int note;
        const char* path;
        int expected;
    };
    const Step steps[] = {
        { 63, "-stat/screen/screen", 2 }, { 63, "-stat/screen/screen", 0 }, // a screen's key again: CHAN
        { 69, "-stat/screen/screen", 8 },
        { 75, "config/mute/2", 1 },
        { 51, "-action/homescreen", 1 },
        { 101, "-stat/sendsonfader", 1 },
        { 50, "local/midi/par2fdr", 1 },
        { 45, "local/midi/encoder", 5 },
        { 45, "-stat/userbank", 2 },
    };
    for (const Step& s : steps)
    {
        press (s.note);
        EXPECT_EQ (value (s.path), s.expected) << s.note;
    }
    // The flip ends with the encoder assignment.
    EXPECT_EQ (value ("local/midi/par2fdr"), 0);

    takeCalls();
    for (const int note : { 91, 92, 93, 94, 95 })
        press (note);
    EXPECT_EQ (takeCalls(), (std::vector<std::string> { "transport 2", "transport 3", "transport 0", "transport 1", "transport 4" }));
}

TEST_F (SurfaceInput, UserModesTurnAndPressTheActiveSet)
{
    code (0, false, 0, "F00");
    code (1, false, 0, "F01");
    code (0, true, 0, "O00");
    code (0, false, 1, "D@");
    put ("ch/01/mix/fader", 512);
    put ("ch/02/mix/fader", 512);

    // User set A: its encoder 1 shows channel 1's fader on the first ring.
    const auto sent = input ({ 0x90, 41, 0x7F });
    EXPECT_EQ (value ("-stat/userbank"), 0);
    EXPECT_NE (std::find (sent.begin(), sent.end(), "B0 30 06"), sent.end());
    turn (0, 1);
    EXPECT_EQ (value ("ch/01/mix/fader"), 518);
    // Encoders 5-8 have nothing in the user modes.
    turn (5, 1);
    EXPECT_TRUE (capture.take().empty());

    // Its 'D' encoder follows the selection, from the surface too.
    press (24 + 4);
    put ("ch/05/mix/fader", 100);
    turn (1, 1);
    EXPECT_EQ (value ("ch/05/mix/fader"), 106);

    // User key 1 presses button 1 of the active set.
    const int on = value ("ch/01/mix/on");
    press (84);
    EXPECT_EQ (value ("ch/01/mix/on"), 1 - on);

    // User set B.
    press (43);
    EXPECT_EQ (value ("-stat/userbank"), 1);
    turn (0, -1);
    EXPECT_EQ (value ("ch/02/mix/fader"), 506);
    press (84); // set B has no button 1
    EXPECT_EQ (value ("ch/01/mix/on"), 1 - on);
}

TEST_F (SurfaceInput, PushAndZoomShowTheStripsAgain)
{
    turn (0, 1);
    ASSERT_TRUE (surface().isValueShown (0));
    press (32); // push: the strips show their names again
    EXPECT_FALSE (surface().isValueShown (0));
    turn (2, 1);
    ASSERT_TRUE (surface().isValueShown (2));
    const auto sent = input ({ 0x90, 100, 0x7F }); // zoom: the encoders redrawn
    EXPECT_FALSE (surface().isValueShown (2));
    EXPECT_NE (std::find (sent.begin(), sent.end(), "B0 4B 10"), sent.end()); // "PA" on the mode display
}
} // namespace
