#pragma once
// "-action": the console's command leaves. A page triggers a console command by setting one of
// them and sending it explicitly; the change queue never sends them.

#include "model/tree/cnode.h"

class Caction : public Cnode
{
public:
    Caction();

    Cparam* setip;
    Cparam* setclock;
    Cparam* initall;
    Cparam* initlib;
    Cparam* initshow;
    Cparam* savestate;
    Cparam* goscene;
    Cparam* gosnippet;
    Cparam* gocue;
    Cparam* undopt;
    Cparam* doundo;
    Cparam* playtrack;
    Cparam* recselect;
    Cparam* homescreen;
    Cparam* clearsolo;
    Cparam* setprebus;
    Cparam* setsrate;
    Cparam* setrtasrc;
    Cparam* editname;
    Cparam* pastepreset;
    Cparam* selsession;
    Cparam* selmarker;
    Cparam* delsession;
    Cparam* delmarker;
    Cparam* savemarker;
    Cparam* addmarker;
    Cparam* setposition;
    Cparam* clearalert;
    Cparam* formatcard;
};
