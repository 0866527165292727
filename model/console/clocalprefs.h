#pragma once
// "-guiprefs": the editor's own preferences, the last child of the console root. Its path begins
// with "/-", so the change queue never sends it, and its name begins with "-", so no scene,
// snippet, preset or console-state text includes it. It is the whole content of the preferences
// file, which is read back by position: the child order below is the order of the file's values.

#include "model/tree/cnode.h"

#include <array>

// One user channel bank "bank1".."bank8" (index 1-8): the strips of a fader layer in order.
class Cuserbank : public Cnode
{
public:
    static constexpr int kPlaces = 80;
    static constexpr int kEmptyPlace = 80; // a "channel" value that marks an empty column

    // n: 1-8.
    explicit Cuserbank (int n);

    Cparam* count;   // number of strips in the bank
    Cparam* showmix;
    Cparam* name;
    Cnode* channelGroup;
    std::array<Cparam*, kPlaces> channels {};
};

// The saved state of one window (index 0-27): open at exit, and its placement text.
class Cwindowstate : public Cnode
{
public:
    Cwindowstate (int position, const char* windowName);

    Cparam* actpage;
    Cparam* state;
};

class Clocalprefs : public Cnode
{
public:
    static constexpr int kUserBanks = 8;
    static constexpr int kWindows = 28;
    static constexpr int kOnTop = 14;
    // Names of the saved windows, in the order of their index.
    static const char* const kWindowNames[kWindows];

    Clocalprefs();

    Cparam* guiscale;
    Cparam* ipaddr;
    Cparam* sendslink;
    Cparam* fdrfine;
    Cparam* tapflash;
    std::array<Cparam*, 2> updrate {};
    Cparam* winrestore;
    Cparam* busselect;
    Cparam* rtacompact;
    Cparam* reccompact;
    Cparam* maincompact;
    std::array<Cparam*, kOnTop> winontop {};
    // Two leaves share the name "show_control": the mode (0-3) first, then its second option.
    std::array<Cparam*, 2> showControl {};
    Cparam* synchannel;
    Cparam* syncscreen;
    Cparam* activebank;
    Cparam* activechannel;
    Cparam* midibank;
    Cparam* midiout;
    Cparam* midiin;
    std::array<Cuserbank*, kUserBanks> banks {};
    std::array<Cwindowstate*, kWindows> windowStates {};
};
