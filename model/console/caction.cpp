// Construction of the console command leaves ("-action").

#include "model/console/caction.h"

#include "model/tree/leafbuild.h"

using namespace leafbuild;

namespace
{
// Value 0 is the idle state "-" and 1 is "GO".
const char* const kGo[] = { "-", "GO" };

Cparam* addGo (Cnode& parent, const char* name) { return addEnum (parent, name, 0, kGo); }

// A command leaf whose idle value is -1 (nothing chosen).
Cparam* addIdleMinusOne (Cnode& parent, const char* name, int max) { return addStarting (parent, new Cparam (name, 0, -1, max), -1); }
} // namespace

// The members are plain pointers without a default, so each leaf declared in the header has to be
// created here before anything reads it.
Caction::Caction() : Cnode ("-action", NodeType::Actions, 0)
{
    setip = addGo (*this, "setip");
    setclock = addText (*this, "setclock", 1, 14);
    initall = addGo (*this, "initall");
    initlib = addGo (*this, "initlib");
    initshow = addGo (*this, "initshow");
    savestate = addGo (*this, "savestate");
    // 0 is a valid choice in these leaves, so idle needs a value outside the choices: -1 here,
    // with 0-99 left for scenes.
    goscene = addIdleMinusOne (*this, "goscene", 99);
    gosnippet = addIdleMinusOne (*this, "gosnippet", 99);
    gocue = addIdleMinusOne (*this, "gocue", 499);
    // Uses the same two texts as the other switches but starts at 1 instead of 0, which addGo
    // cannot do; hence the leaf is built by hand and passed through addStarting.
    undopt = addStarting (*this, new Cparam ("undopt", 0, 2, kGo), 1);
    doundo = addGo (*this, "doundo");
    playtrack = addIdleMinusOne (*this, "playtrack", 1);
    recselect = addInt (*this, "recselect", 0, 0, 256);
    homescreen = addInt (*this, "homescreen", 0, 0, 1);
    clearsolo = addInt (*this, "clearsolo", 0, 0, 1);
    setprebus = addInt (*this, "setprebus", 0, 0, 6);
    setsrate = addInt (*this, "setsrate", 0, 0, 2);
    setrtasrc = addIdleMinusOne (*this, "setrtasrc", 195);
    editname = addInt (*this, "editname", 0, 0, 1);
    pastepreset = addInt (*this, "pastepreset", 0, 0, 1);
    selsession = addInt (*this, "selsession", 0, 0, 100);
    selmarker = addInt (*this, "selmarker", 0, 0, 100);
    delsession = addInt (*this, "delsession", 0, 0, 100);
    delmarker = addInt (*this, "delmarker", 0, 0, 100);
    savemarker = addInt (*this, "savemarker", 0, 0, 100);
    addmarker = addInt (*this, "addmarker", 0, 0, 1);
    // The limit is one millisecond short of 100 hours: 100 * 3,600,000 - 1 = 359,999,999, or
    // 99:59:59.999.
    setposition = addInt (*this, "setposition", 0, 0, 359999999, Unit::Milliseconds);
    clearalert = addInt (*this, "clearalert", 0, 0, 1);
    formatcard = addInt (*this, "formatcard", 0, 0, 1);
}
