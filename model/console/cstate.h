#pragma once
// "-stat": the console's status as the editor mirrors it: the selected strip, fader banks, solo,
// the screen and page the console shows, AES50 and card state, solo switches, the two-track and
// recorder-card transports and the user-assignable parameters. Console-side only: the change
// queue never sends it and no file stores it.

#include "model/tree/cnode.h"

#include <array>
#include <atomic>

// Transport of the two-track recorder ("tape").
class Ctape : public Cnode
{
public:
    Ctape();

    Cparam* state;
    Cparam* title;
    Cparam* path;
    Cparam* etime;
    Cparam* rtime;
};

// Transport of the recorder card ("urec").
class Curec : public Cnode
{
public:
    Curec();

    Cparam* state;
    Cparam* etime;
    Cparam* rtime;
};

// One user-assignable parameter "01".."36" with its MIDI binding. Entries bound to the same MIDI
// message follow each other.
class Cuserpar : public Cnode
{
public:
    static constexpr int kCount = 36;
    // Entries from here on are the program-change targets.
    static constexpr int kFirstProgramTarget = 24;

    explicit Cuserpar (int entry);
    void changed() override;

    Cparam* value;
    // The binding that the user-assign code sets: 'C'/'c' control change, 'N'/'n' note,
    // 'P' program change, blank for none; channel 1-16 (0 for none); number 0-127.
    std::atomic<char> midiType { ' ' };
    std::atomic<int> midiChannel { 0 };
    std::atomic<int> midiNumber { 0 };
};

class Cstate : public Cnode
{
public:
    static constexpr int kScreenCount = 11;
    static constexpr int kSoloSwitchCount = 80;

    Cstate();

    Cparam* selidx;
    Cparam* chfaderbank;
    Cparam* grpfaderbank;
    Cparam* sendsonfader;
    Cparam* bussendbank;
    Cparam* eqband;
    Cparam* solo;
    Cparam* soloact;
    Cparam* keysolo;
    Cparam* userbank;
    Cparam* autosave;
    Cparam* lock;
    Cparam* usbmounted;
    Cparam* remote;
    Cparam* rtamodeeq;
    Cparam* rtamodegeq;
    Cparam* rtaeqpre;
    Cparam* rtageqpost;
    Cparam* rtasource;
    Cparam* xcardtype;
    Cparam* xcardsync;
    Cparam* geqonfdr;
    Cparam* geqpos;

    // "screen": the screen shown, the mute-group and utility views, and the page of each screen.
    Cnode* screen;
    Cparam* screenLeaf;
    Cparam* mutegrp;
    Cparam* utils;
    std::array<Cnode*, kScreenCount> screenPages {};
    std::array<Cparam*, kScreenCount> pages {};

    Cnode* aes50;
    Cparam* aes50A;
    Cparam* aes50B;
    Cparam* aes50State;

    Cnode* solosw;
    std::array<Cparam*, kSoloSwitchCount> soloSwitches {};

    Cnode* talk;
    Cparam* talkA;
    Cparam* talkB;

    Cnode* osc;
    Cparam* oscOn;

    Ctape* tape;
    Cnode* userpar;
    std::array<Cuserpar*, Cuserpar::kCount> userpars {};
    Curec* urec;
};
