// The user-assign engine: codes decoded into targets, encoder turns, button presses with what
// they ask of the console and the recorders, lit states, tap tempo and its flashing, and the jumps
// between console screens. Codes and inputs as tables.

#include "tests/setup/assign_fixture.h"

#include <cstring>

using namespace assigntest;

namespace
{
using Calls = std::vector<std::string>;

struct UserAssign : AssignTest
{
    // Sets the type of effects slot 1-8 by its keyword.
    void fxType (int slot, const char* keyword)
    {
        Cparam& type = *root->fxUnits[static_cast<size_t> (slot - 1)]->getTypeParam();
        ASSERT_TRUE (type.parseValue (keyword, static_cast<int> (std::strlen (keyword))));
        play();
    }

    void turnEncoder (int set, int encoder, int delta)
    {
        turnAssignEncoder (set, encoder, delta);
        play();
    }

    void pressButton (int set, int button)
    {
        userButtonPressed (button, set);
        play();
    }
};

TEST_F (UserAssign, EncoderCodesTurnTheirTargets)
{
    fxType (4, "DLY");
    struct Case
    {
        const char* code;
        const char* path; // null: no target
        int from;
        int to; // after one tick
    };
    const Case cases[] = {
        { "F72", "dca/1/fader", 500, 506 }, // a fader moves 6 of its 1024 steps a tick
        { "F05", "ch/06/mix/fader", 500, 506 },
        { "F80", nullptr, 0, 0 },
        { "P70", "main/st/mix/pan", 50, 51 },
        { "P64", nullptr, 0, 0 }, // matrices have no pan
        { "S0715", "ch/08/mix/16/level", 10, 11 },
        { "S4805", "bus/01/mix/06/level", 10, 11 },
        { "S4806", nullptr, 0, 0 },
        { "S6400", nullptr, 0, 0 },
        { "X301", "fx/4/par/02", 100, 101 },
        { "U2", "local/urec/session", 3, 4 },
        { "F7", nullptr, 0, 0 },
        { "F072", nullptr, 0, 0 },
        { "Q12", nullptr, 0, 0 },
    };
    for (const Case& c : cases)
    {
        code (1, false, 2, c.code);
        const UserEncoderEntry entry = userEncoderTable (1, 2);
        if (c.path == nullptr)
        {
            EXPECT_FALSE (entry.valid) << c.code;
            EXPECT_EQ (entry.target, nullptr) << c.code;
            turnEncoder (1, 2, 1); // nothing to turn, nothing happens
            continue;
        }
        Cparam& target = leaf (c.path);
        EXPECT_EQ (entry.target, &target) << c.code;
        target.setValue (c.from);
        turnEncoder (1, 2, 1);
        EXPECT_EQ (target.getValue(), c.to) << c.code;
    }
    EXPECT_EQ (userEncoderTable (1, 2).kind, 'Q');
}

TEST_F (UserAssign, AMidiEncoderBindsItsUserparAndTurnsByTheWholeDelta)
{
    code (0, false, 0, "MC05007");
    const Cuserpar& userpar = *root->stat->userpars[24];
    EXPECT_EQ (userpar.midiType.load(), 'C');
    EXPECT_EQ (userpar.midiChannel.load(), 5);
    EXPECT_EQ (userpar.midiNumber.load(), 7);
    // A button bound to the same message follows the encoder.
    code (0, true, 3, "MC05007");
    takeCalls();

    turnEncoder (0, 0, 3);
    EXPECT_EQ (userpar.value->getValue(), 3);
    EXPECT_EQ (root->stat->userpars[3]->value->getValue(), 3);
    // The value lives under "/-": the engine sends it itself.
    EXPECT_EQ (takeCalls(), Calls { "/-stat/userpar/25/value 3" });
    turnEncoder (0, 0, -2);
    EXPECT_EQ (userpar.value->getValue(), 1);

    // Another code takes the binding away again.
    code (0, false, 0, "F01");
    EXPECT_EQ (userpar.midiType.load(), ' ');
    EXPECT_EQ (userpar.midiChannel.load(), 0);
    // A remote encoder: type 'E', channel 0, its number.
    code (0, false, 0, "R008");
    EXPECT_EQ (userpar.midiType.load(), 'E');
    EXPECT_EQ (userpar.midiNumber.load(), 8);
}

TEST_F (UserAssign, ASelectedChannelEncoderFollowsTheSelection)
{
    struct Case
    {
        const char* code;
        int selected;
        const char* path; // null: none on that strip
    };
    const Case cases[] = {
        { "DC", 0, "ch/01/gate/attack" }, // parameter 3 of the gate
        { "DC", 32, nullptr },            // aux inputs have no gate
        { "DC", 50, nullptr },            // nor buses
        { "DG", 50, "bus/03/dyn/ratio" }, // parameter 7 of the dynamics
        { "DG", 40, nullptr },            // effects returns have none
        { "D@", 65, "mtx/02/mix/fader" }, // parameter 0, the fader
        { "DM", 0, nullptr },             // 13 is out of range
    };
    for (const Case& c : cases)
    {
        put ("-stat/selidx", c.selected);
        code (2, false, 1, c.code);
        EXPECT_EQ (userEncoderTable (2, 1).target, c.path != nullptr ? &leaf (c.path) : nullptr) << c.code << " on " << c.selected;
    }

    // A new selection alone re-resolves it: turning then moves the new channel.
    code (2, false, 1, "D@");
    put ("-stat/selidx", 4);
    leaf ("ch/05/mix/fader").setValue (100);
    leaf ("ch/04/mix/fader").setValue (100);
    turnEncoder (2, 1, 1);
    EXPECT_EQ (leaf ("ch/05/mix/fader").getValue(), 106);
    EXPECT_EQ (leaf ("ch/04/mix/fader").getValue(), 100);
}

TEST_F (UserAssign, ALeafOfFewValuesNeedsManyTicksPerStep)
{
    fxType (1, "ROTA"); // parameter 7, "Stop", has two values
    code (0, false, 1, "X006");
    Cparam& stop = leaf ("fx/1/par/07");
    ASSERT_EQ (stop.getNumSteps(), 2);
    for (int i = 0; i < 32; ++i)
        turnEncoder (0, 1, 1);
    EXPECT_EQ (stop.getValue(), 0);
    turnEncoder (0, 1, 1);
    EXPECT_EQ (stop.getValue(), 1);
    // The count starts again after a step.
    turnEncoder (0, 1, -1);
    EXPECT_EQ (stop.getValue(), 1);
}

TEST_F (UserAssign, TapsSetTheDelayTimeAndFlashSixTimes)
{
    fxType (2, "DLY"); // parameter 2: time, 1-3000 ms
    code (0, true, 4, "X101");
    Cparam& time = leaf ("fx/2/par/02");
    time.setFloat (1000.0);
    play();
    ASSERT_TRUE (userButtonTable (0, 4).tap.tappable);

    struct Tap
    {
        uint32_t after; // ms since the tap before
        double time;    // the parameter afterwards
    };
    const Tap taps[] = {
        { 60000, 1000.0 }, // after a pause the first tap only starts the timing
        { 500, 500.0 },
        { 500, 500.0 },
        { 800, 500.0 },    // far off: the timing starts again, nothing changes
        { 800, 800.0 },
    };
    for (const Tap& t : taps)
    {
        clockNow += t.after;
        pressButton (0, 4);
        EXPECT_NEAR (time.getFloat(), t.time, 0.01) << "after " << t.after;
    }

    // The button flashes at the new period, six times, each flash two ticks long.
    std::vector<int> states;
    for (int i = 0; i < 120; ++i)
    {
        tick();
        states.push_back (buttonState (0, 4));
    }
    int flashes = 0;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i] == 1 && (i == 0 || states[i - 1] == 0))
        {
            ++flashes;
            EXPECT_TRUE (i + 2 < states.size() && states[i + 1] == 1 && states[i + 2] == 0) << "flash at tick " << i;
        }
    EXPECT_EQ (flashes, 6);

    // With "tapflash" on the flashing never ends.
    put ("-guiprefs/tapflash", 1);
    EXPECT_EQ (userButtonTable (0, 4).tap.flashesLeft, -1);
}

TEST_F (UserAssign, RecallButtonsLoadOnTheConsole)
{
    Cshowfile& show = *root->consoleShow->showfile;
    show.snippets[5]->hasdata->setValue (1);
    show.scenes[12]->hasdata->setValue (1);
    show.cues[7]->numb->setValue (120);
    play();
    const std::pair<const char*, Calls> cases[] = {
        { "S205", { "load snippet 5" } },
        { "S012", { "load scene 12" } },
        { "S407", { "load cue 7" } },
        { "S350", {} }, // between the ranges
        { "S206", {} }, // no data there
    };
    for (const auto& [text, expected] : cases)
    {
        code (1, true, 0, text);
        takeCalls();
        pressButton (1, 0);
        EXPECT_EQ (takeCalls(), expected) << text;
    }

    // Lit while the console's show stands on that entry, by the show-control mode.
    code (1, true, 0, "S205");
    put ("-prefs/show_control", 2);
    put ("-show/prepos/current", 5);
    EXPECT_EQ (buttonState (1, 0), 1);
    put ("-prefs/show_control", 1);
    put ("-show/prepos/current", 4);
    EXPECT_EQ (buttonState (1, 0), 0);
}

TEST_F (UserAssign, UsbRecorderButtonsAskForTheNextState)
{
    struct Case
    {
        const char* code;
        int state; // "/-stat/tape/state": 0 stop, 1 pause, 2 play, 3 record pause, 4 record
        Calls sent;
        int lit;
    };
    const Case cases[] = {
        { "T1", 4, {}, 0 },             // play does nothing while recording
        { "T1", 0, { "tape 2" }, 0 },
        { "T4", 2, { "tape 0" }, 1 },   // play/stop stops while playing
        { "T3", 4, { "tape 3" }, 0 },   // pause while recording: record pause
        { "T3", 1, {}, 1 },             // already paused: nothing to ask
        { "T6", 4, { "tape 0" }, 1 },
        { "T7", 3, { "tape 4" }, 0 },
        { "T0", 0, {}, 1 },
        { "T8", 2, {}, 0 },             // previous and next track: nothing, never lit
        { "T9", 0, {}, 0 },
    };
    for (const Case& c : cases)
    {
        code (0, true, 6, c.code);
        put ("-stat/tape/state", c.state);
        EXPECT_EQ (buttonState (0, 6), c.lit) << c.code << " in " << c.state;
        takeCalls();
        pressButton (0, 6);
        EXPECT_EQ (takeCalls(), c.sent) << c.code << " in " << c.state;
    }
    // Without a console nothing is asked.
    connected = false;
    code (0, true, 6, "T1");
    put ("-stat/tape/state", 0);
    pressButton (0, 6);
    EXPECT_TRUE (takeCalls().empty());
}

TEST_F (UserAssign, CardRecorderButtons)
{
    struct Case
    {
        const char* code;
        int state; // "/-stat/urec/state": 0 stop, 1 pause, 2 play, 3 record
        Calls sent;
    };
    const Case cases[] = {
        { "U01", 0, { "/-stat/urec/state PLAY" } },
        { "U01", 3, {} },
        { "U04", 2, { "/-stat/urec/state STOP" } },
        { "U02", 0, { "/-stat/urec/state REC" } },
        { "U06", 3, { "add" } },
        { "U07", 3, {} }, // marker steps wait while recording
        { "U08", 2, { "next" } },
        { "U10", 0, { "marker 3" } },
        { "U11", 1, { "session 2" } },
        { "U12", 0, { "/-prefs/card/URECplayb USB" } }, // a card preference: sent by the button
        { "L100", 0, { "marker 1" } },                  // the button reads "Marker   1"
        { "L199", 0, { "marker 100" } },
        { "L005", 0, { "session 6" } },
        { "L200", 0, {} },
    };
    put ("local/urec/marker", 3);
    put ("local/urec/session", 2);
    for (const Case& c : cases)
    {
        code (2, true, 7, c.code);
        root->stat->urec->state->setValue (c.state);
        play();
        takeCalls();
        pressButton (2, 7);
        EXPECT_EQ (takeCalls(), c.sent) << c.code << " in " << c.state;
    }

    // "Chn. Routing" switches the routing between recording and playback.
    code (2, true, 7, "U13");
    put ("-stat/urec/state", 0);
    pressButton (2, 7);
    EXPECT_EQ (leaf ("config/routing/routswitch").getValue(), 1);
    EXPECT_EQ (buttonState (2, 7), 1);

    // Without a console the editor's own state follows, and nothing is sent.
    connected = false;
    code (2, true, 7, "U01");
    takeCalls();
    pressButton (2, 7);
    EXPECT_EQ (root->stat->urec->state->getValue(), 2);
    EXPECT_TRUE (takeCalls().empty());
}

TEST_F (UserAssign, MidiAndRemoteButtonsSendTheirValues)
{
    struct Step
    {
        const char* code;
        bool press; // else release
        Calls sent;
        int lit;
    };
    const Step steps[] = {
        { "MC01010", true, { "/-stat/userpar/02/value 127" }, 1 }, // push: down while held
        { "MC01010", false, { "/-stat/userpar/02/value 0" }, 0 },
        { "Mc01010", true, { "/-stat/userpar/02/value 127" }, 1 }, // toggle: on, then off
        { "Mc01010", false, {}, 1 },
        { "Mc01010", true, { "/-stat/userpar/02/value 0" }, 0 },
        { "R012", true, { "/-stat/userpar/02/value 127" }, 1 },    // a remote key likewise
        { "R012", false, { "/-stat/userpar/02/value 0" }, 0 },
    };
    for (const Step& s : steps)
    {
        code (0, true, 1, s.code);
        takeCalls();
        if (s.press)
            userButtonPressed (1, 0);
        else
            userButtonReleased (1, 0);
        play();
        EXPECT_EQ (takeCalls(), s.sent) << s.code << (s.press ? " press" : " release");
        EXPECT_EQ (buttonState (0, 1), s.lit) << s.code;
    }
    EXPECT_EQ (root->stat->userpars[1]->midiType.load(), 'B');
}

TEST_F (UserAssign, ToggleButtonsAndTheirLights)
{
    struct Case
    {
        const char* code;
        const char* path;
        int litAt; // the value at which the button lights
    };
    const Case cases[] = {
        { "O03", "ch/04/mix/on", 0 }, // a strip lights while muted
        { "O75", "dca/4/on", 0 },
        { "O81", "config/mute/2", 1 }, // a mute group while on
        { "I49", "bus/02/insert/on", 1 },
        { "A1", "config/amixenable/Y", 1 },
    };
    for (const Case& c : cases)
    {
        code (1, true, 2, c.code);
        for (int press = 0; press < 2; ++press)
        {
            const int before = leaf (c.path).getValue();
            pressButton (1, 2);
            EXPECT_EQ (leaf (c.path).getValue(), 1 - before) << c.code;
            EXPECT_EQ (buttonState (1, 2), before == c.litAt ? 0 : 1) << c.code;
        }
    }
    for (const char* text : { "O86", "I35", "A2", "X812" })
    {
        code (1, true, 2, text);
        EXPECT_FALSE (userButtonTable (1, 2).valid) << text;
        EXPECT_EQ (buttonState (1, 2), 0) << text;
    }
}

TEST_F (UserAssign, PageButtonsJumpAndReturn)
{
    Cstate& stat = *root->stat;
    put ("-prefs/viewrtn", 1);
    put ("-stat/screen/CHAN/page", 3);
    code (0, true, 0, "P0010"); // METER, page 0
    pressButton (0, 0);
    EXPECT_EQ (stat.screenLeaf->getValue(), 1);
    EXPECT_EQ (buttonState (0, 0), 1);
    pressButton (0, 0);
    EXPECT_EQ (stat.screenLeaf->getValue(), 0);
    EXPECT_EQ (stat.pages[0]->getValue(), 3);
    EXPECT_EQ (buttonState (0, 0), 0);

    // FX page 3 with layer 2; pressed again it returns to the CHAN screen.
    code (0, true, 1, "P0253");
    pressButton (0, 1);
    EXPECT_EQ (stat.screenLeaf->getValue(), 5);
    EXPECT_EQ (stat.pages[5]->getValue(), 3);
    EXPECT_EQ (local->effects[2]->fxlayer->getValue(), 1);
    EXPECT_EQ (buttonState (0, 1), 1);
    pressButton (0, 1);
    EXPECT_EQ (stat.screenLeaf->getValue(), 0);

    // CHAN home with strip 7 selects it; without "viewrtn" a second press stays.
    put ("-prefs/viewrtn", 0);
    code (0, true, 2, "P0700");
    pressButton (0, 2);
    pressButton (0, 2);
    EXPECT_EQ (stat.selidx->getValue(), 7);
    EXPECT_EQ (stat.screenLeaf->getValue(), 0);
    EXPECT_EQ (buttonState (0, 2), 1);
    // Screen 0 page 0 forgets the views to return to.
    EXPECT_EQ (savedScreenViews (1), 0);
}

TEST_F (UserAssign, SendsOnFaderButtons)
{
    Cstate& stat = *root->stat;
    code (1, true, 5, "P050S");
    pressButton (1, 5);
    EXPECT_EQ (stat.selidx->getValue(), 5);
    EXPECT_EQ (stat.screenLeaf->getValue(), 0);
    EXPECT_EQ (stat.pages[0]->getValue(), 5); // MIX
    EXPECT_EQ (local->busmaster->getValue(), 16);
    EXPECT_EQ (stat.sendsonfader->getValue(), 1);
    EXPECT_EQ (buttonState (1, 5), 1);
    pressButton (1, 5);
    EXPECT_EQ (stat.sendsonfader->getValue(), 0);
    EXPECT_EQ (buttonState (1, 5), 0);

    code (1, true, 5, "P530S");
    pressButton (1, 5);
    EXPECT_EQ (local->busmaster->getValue(), 5);
    put ("-stat/sendsonfader", 0);

    // The main stereo strip has no sends on fader.
    code (1, true, 5, "P700S");
    pressButton (1, 5);
    EXPECT_EQ (stat.sendsonfader->getValue(), 0);
    EXPECT_EQ (stat.selidx->getValue(), 53);
}
} // namespace
