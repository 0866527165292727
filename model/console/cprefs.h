#pragma once
// "-prefs": the console's preferences as the editor mirrors them: display, clock, confirmations,
// mute behaviour, network address, remote protocol, card settings and analyser settings.
// Console-side only: the change queue never sends it; the console-state file stores it. The
// local tree keeps a second, separate instance of the same class.

#include "model/tree/cnode.h"

#include <array>

// "card": settings of the expansion card and the recorder card.
class Ccardp : public Cnode
{
public:
    Ccardp();
    void changed() override {}

    Cparam* UFifc;
    Cparam* UFmode;
    Cparam* USBmode;
    Cparam* ADATwc;
    Cparam* ADATsync;
    Cparam* MADImode;
    Cparam* MADIin;
    Cparam* MADIout;
    Cparam* MADIsrc;
    Cparam* URECtracks;
    Cparam* URECplayb;
    Cparam* URECrout;
    Cparam* URECsdsel;
};

// "rta": the analyser's settings.
class Crtaprefs : public Cnode
{
public:
    Crtaprefs();

    Cparam* visibility;
    Cparam* gain;
    Cparam* autogain;
    Cparam* source;
    Cparam* pos;
    Cparam* mode;
    Cparam* options;
    Cparam* det;
    Cparam* decay;
    Cparam* peakhold;
    Cparam* rtaoneq;
    Cparam* rtaongeq;
    Cparam* range;
    Cparam* gain30;
};

class Cprefs : public Cnode
{
public:
    Cprefs();

    Cparam* style;
    Cparam* bright;
    Cparam* lcdcont;
    Cparam* ledbright;
    Cparam* lamp;
    Cparam* lampon;
    Cparam* clockrate;
    Cparam* clocksource;
    Cparam* confirm_general;
    Cparam* confirm_overwrite;
    Cparam* confirm_sceneload;
    Cparam* viewrtn;
    Cparam* selfollowsbank;
    Cparam* scene_advance;
    Cparam* safe_masterlevels;
    Cparam* haflags;
    Cparam* autosel;
    Cparam* show_control;
    Cparam* clockmode;
    Cparam* hardmute;
    Cparam* dcamute;
    Cparam* invertmutes;
    Cparam* name;
    Cparam* rec_control;

    // "ip": the four bytes of the console's address, mask and gateway.
    Cnode* ip;
    Cnode* ipAddr;
    Cnode* ipMask;
    Cnode* ipGateway;
    std::array<Cparam*, 4> addr {};
    std::array<Cparam*, 4> mask {};
    std::array<Cparam*, 4> gateway {};

    // "remote": the remote-control protocol.
    Cnode* remote;
    Cparam* remoteEnable;
    Cparam* remoteProtocol;
    Cparam* remotePort;
    Cparam* remoteIoenable;

    Ccardp* card;
    Crtaprefs* rta;
};
