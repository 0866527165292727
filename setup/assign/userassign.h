#pragma once
// The user-assign engine behind the three sets A, B and C of four encoders and eight buttons:
// it decodes each control's code (setup/assign/usercode.h) into a table of targets, turns an
// encoder's ticks into parameter steps, performs a button press and computes each button's lit
// state (the local "user" leaves "buttonstate", index set × 8 + button). The set pages host it:
// each decodes its set when it is built and hands the engine every change record
// (userAssignHandleRecord); the control surface turns encoders and presses buttons of the active
// set ("/-stat/userbank").
//
// Threads: the surface calls in on the MIDI input's thread, the pages and the tick on the message
// thread, and the surface feedback asks for encoder targets (resolveAssignTarget) from whichever
// thread redraws it. One lock guards the tables, the tap timing and the saved views; it is never
// held while a leaf is set, a message is sent or the surface is called, so it nests inside the
// surface's lock and the change queue's posts.

#include "model/console/taptimer.h"
#include "model/queue/cmessage.h"

#include <cstdint>

class Cnode;
class Cparam;

inline constexpr int kUserSets = 3;
inline constexpr int kUserEncoders = 4;
inline constexpr int kUserButtons = 8;
inline constexpr int kSavedScreenViews = 11;

struct UserEncoderEntry
{
    char kind = 0;           // the code's first character, 0 for none
    bool valid = false;      // the code names something (its numbers are in range)
    int sub = 0;             // 'D': the selected channel's parameter number
    int id = 0;              // the code's numbers ('X': 256 × slot + parameter)
    Cparam* target = nullptr; // what the encoder turns and shows
    Cparam* aux = nullptr;    // 'X': the slot's "type"
    int ticks = 0;           // ticks gathered towards one step
};

struct UserButtonEntry
{
    char kind = 0;
    bool valid = false;
    uint8_t lit = 0;          // page buttons: the last computed state
    int id = 0;               // 'P': 65536 × nn + 256 × page + screen (0xFF00 for sends on fader)
    Cparam* target = nullptr; // the toggled or tapped leaf, or the userpar "value"
    Cparam* aux = nullptr;    // 'X': the slot's "type"
    TapTimer tap;             // 'X': tap timing and flashing ("tappable": tap enabled)
};

// Copies of the tables and of the saved views (screen + 256 × page per console screen 0-10).
UserEncoderEntry userEncoderTable (int set, int encoder);
UserButtonEntry userButtonTable (int set, int button);
int savedScreenViews (int screen);

// Decodes the code of encoder 0-3 or button 0-7 of set 0-2 into its entry and writes the MIDI
// binding of its userpar ("/-stat/userpar": buttons set × 8 + button + 1, encoders
// 24 + set × 4 + encoder + 1); codes other than 'M' and 'R' clear it. Encoders then resolve their
// target, buttons their lit state.
void decodeUserControl (bool button, int set, int control);
// Resolves encoder 0-3 of the active set again ('D' follows the selected channel) and, while
// remote control is on and the surface is in a user mode, shows it on the surface. This is the
// surface feedback's user encoder resolver: it writes no leaf.
void resolveAssignTarget (int encoder);

// One turn of encoder 0-3 of a set by delta ticks.
void turnAssignEncoder (int set, int encoder, int delta);
// A press of button 0-7 of a set, and its release (push-type MIDI and remote keys go back to 0).
void userButtonPressed (int button, int set);
void userButtonReleased (int button, int set);
// The same for the active set (the surface's user keys).
void runUserButton (int button);
void runUserButtonRelease (int button);

// Computes the lit state of a button into its "buttonstate" leaf.
void userButtonRefreshState (int set, int button);
// Recomputes every page button of every set.
void userRefreshPageButtons();
// Console screen s (0-10) on page g; remembers the screen and page shown before so that
// returnToSavedView(s) can go back to them. Both 0 forget every saved view.
void jumpToScreenPage (int screen, int page);
void returnToSavedView (int screen);

// Reacts to a change record of a set's page ('N': type, index and leaf of the record): decodes a
// changed code, follows the tap flash preference, the shows' cue positions, the recorders'
// states and position, the selection, the active set and the console screen, and re-resolves
// every control whose target changed. True when the set's codes or targets changed (the page
// then shows them again).
bool userAssignNodeChanged (int set, int type, int index, Cnode* leaf);
// One 50 ms tick of the set's tap flashing.
void userTapFlashTick (int set);

// What a set page runs for the engine: at its start, and with every record it is handed (ticks
// and 'N' records; others are ignored). The result is userAssignNodeChanged's.
void userAssignDecodeSet (int set);
bool userAssignHandleRecord (int set, const Cmessage& record);

// Forgets every table, timing and saved view (a new tree, or tests).
void resetUserAssignEngine();
