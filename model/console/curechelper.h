#pragma once
// "-urec": the recorder card's state, its sessions and its markers, as the console reports them.
// Console-side only: the change queue never sends it and no file stores it.

#include "model/tree/cnode.h"

#include <array>

// Session "001".."100": its name.
class Curecsession : public Cnode
{
public:
    explicit Curecsession (int entry);

    Cparam* name;
};

// Marker "001".."100": its time in milliseconds.
class Curecmarker : public Cnode
{
public:
    explicit Curecmarker (int entry);

    Cparam* time;
};

class Curechelper : public Cnode
{
public:
    static constexpr int kEntryCount = 100;

    Curechelper();

    Cparam* sessionmax;
    Cparam* markermax;
    Cparam* sessionlen;
    Cparam* sessionpos;
    Cparam* markerpos;
    Cparam* batterystate;
    Cparam* srate;
    Cparam* tracks;
    Cparam* sessionspan;
    Cparam* sessionoffs;
    Cparam* sd1state;
    Cparam* sd2state;
    Cparam* sd1info;
    Cparam* sd2info;
    Cparam* errormessage;
    Cparam* errorcode;

    Cnode* session;
    Cnode* marker;
    std::array<Curecsession*, kEntryCount> sessions {};
    std::array<Curecmarker*, kEntryCount> markers {};
};
