#pragma once
// The editor's local tree "local": its own working state beside the console mirror. What the
// connection page shows, the library and show pages' cursors, the user-assign lights, the
// recorder pages, the MIDI surface's bank and mode, per-slot effects editor state, distances for
// the delays and the talkback destination buttons.
//
// Its paths read local/... and never begin with "/", so the change queue never sends any of it,
// and no data file holds it: it starts from the values below at every run. Pages reach its leaves
// through the pointers kept here.

#include "model/console/clibs.h"
#include "model/console/cprefs.h"
#include "model/console/cshow.h"
#include "model/tree/cnode.h"

#include <array>
#include <memory>

class Croot;

// "setup/network": the connection session's state.
class Csetnetwork : public Cnode
{
public:
    Csetnetwork();

    Cparam* connect;
    Cparam* sync;
    Cparam* console;
    Cparam* version;
    Cparam* status;  // 0 searching, 1 disconnected, 2 connected, 3 error
    Cparam* syncDir;
    Cparam* serverv;
    Cparam* ipaddr;  // the console's address as "%d.%d.%d.%d"
};

// "setup": connection and setup pages, with a private copy of the console preferences.
class Csetupnode : public Cnode
{
public:
    // ioenable: the console preference "-prefs/remote/ioenable"; "midiIO" k takes its bit k.
    explicit Csetupnode (int ioenable);

    Csetnetwork* network;
    Cparam* nodedata;
    Cprefs* prefs;
    Cparam* prefschanged;
    Cparam* closewindows;
    Cparam* preampblock;
    Cparam* madisrc1;
    Cparam* madisrc2;
    std::array<Cparam*, 4> haflags {};
    std::array<Cparam*, 14> midiIO {};
};

// "chan": the EQ band being edited and the gains shown while editing.
class Cchannode : public Cnode
{
public:
    Cchannode();

    Cparam* eqband;
    std::array<Cparam*, 6> cheqgain {};
};

// "routing": tap points and scopes of the routing pages.
class Croutnode : public Cnode
{
public:
    Croutnode();

    Cparam* intap;
    Cparam* usbtap;
    Cparam* maintap;
    Cparam* phontap;
    std::array<Cparam*, 6> recalscope {};
    Cparam* routtapsel;
};

// "lib": scopes, names and a scratch entry of the library pages.
class Clibnode : public Cnode
{
public:
    Clibnode();

    Cparam* chanscope;
    Cparam* routscope;
    Cparam* actfx;
    Cparam* channame;
    Cparam* fxname;
    Cparam* routname;
    Clibpreset* temp;
    std::array<Cparam*, 7> bchnscope {};
    std::array<Cparam*, 8> bfxactslot {};
    std::array<Cparam*, 7> broutscope {};
    Cparam* select;
};

// "user": the lights of buttons 1-8 of user sets A, B and C.
class Cusernode : public Cnode
{
public:
    Cusernode();

    std::array<Cparam*, 24> buttonstate {};
};

// One entry "01".."256" of the USB recorder's directory.
class Crecdirentry : public Cnode
{
public:
    explicit Crecdirentry (int entry);

    Cparam* type;
    Cparam* name;
};

// "usb": the USB recorder's name and directory.
class Crecorderhelper : public Cnode
{
public:
    static constexpr int kDirEntries = 256;

    Crecorderhelper();

    Cparam* name;
    Cnode* dir;
    Cparam* dirpos;
    Cparam* maxpos;
    std::array<Crecdirentry*, kDirEntries> entries {};
};

// "tape": the USB recorder's transport buttons. They always show the console's tape state: any
// change of them rewrites all of them from "-stat/tape/state", so a press only acts through the
// command its page sends.
class Crectape : public Cnode
{
public:
    Crectape();
    void changed() override;

    Cparam* stop;
    Cparam* play;
    Cparam* rec;
    Cparam* ff;
    Cparam* rew;
    Cparam* wav;
};

// "rec": the USB recorder page.
class Crecnode : public Cnode
{
public:
    Crecnode();

    Crecorderhelper* usb;
    Crectape* tape;
    Cparam* lr;
};

// "cuecontrol": a cue cursor and its go request.
class Ccuecontrol : public Cnode
{
public:
    Ccuecontrol();

    Cparam* pos;
    Cparam* scene;
    Cparam* bit;
    Cparam* go;
    Cparam* skip;
    Cparam* numbidx;
    Cparam* number;
};

// "scenecontrol": a scene cursor and its load request.
class Cscenecontrol : public Cnode
{
public:
    Cscenecontrol();

    Cparam* pos;
    Cparam* load;
};

// "bitcontrol": a snippet cursor and its load request.
class Cbitcontrol : public Cnode
{
public:
    Cbitcontrol();

    Cparam* pos;
    Cparam* pos2;
    Cparam* load;
};

// "savebits": the snippet filter bits being edited.
class Csavebits : public Cnode
{
public:
    Csavebits();

    std::array<Cparam*, 25> eventtyp {};
    std::array<Cparam*, 32> channels {};
    std::array<Cparam*, 32> auxbuses {};
    std::array<Cparam*, 16> maingrps {};
};

// "midicontrol": the MIDI event of the cue being edited.
class Cmidicontrol : public Cnode
{
public:
    Cmidicontrol();

    Cparam* pos;
    Cparam* type;
    Cparam* chan;
    Cparam* par1;
    Cparam* par2;
};

// "scenes": the show pages' cursors (local show first, then the console's), the edited snippet
// filter, scene safes and names, and the legacy show layout that older show files fill.
class Cscenenode : public Cnode
{
public:
    Cscenenode();

    Ccuecontrol* localCueControl;
    Cscenecontrol* localSceneControl;
    Cbitcontrol* localBitControl;
    Ccuecontrol* consoleCueControl;
    Cscenecontrol* consoleSceneControl;
    Cbitcontrol* consoleBitControl;
    Csavebits* savebits;
    Cmidicontrol* midicontrol;
    std::array<Cparam*, 88> chansafebut {};
    std::array<Cparam*, 36> paramsafebut {};
    Cparam* name;
    Cparam* notes;
    Cparam* snippetname;
    Cparam* cuename;
    Cparam* tabidx;
    Cparam* select;
    Cshowfile_V1* legacyShow;
    Csceneentry_V1* legacyScene;
};

// "midi": the MIDI surface's bank and mode. Building it resets the surface.
class Cmidinode : public Cnode
{
public:
    Cmidinode();

    Cparam* channel; // first strip of the surface bank
    Cparam* effect;  // 0 no effects slot on the surface, n slot n
    Cparam* fxparam; // first effects parameter shown
    Cparam* encoder; // 0 gain, 1 user set A, 2 pan, 3 user set B, 4 EQ, 5 user set C
    Cparam* par2fdr; // effects parameters on the faders
};

// "urec": the card recorder page.
class Curecnode : public Cnode
{
public:
    Curecnode();

    Cparam* mktime;
    Cparam* spos;
    Cparam* mpos;
    Cparam* size1;
    Cparam* size2;
    Cparam* etime;
    Cparam* session;
    Cparam* marker;
};

// "effects": the editor state of one effects slot (index 0-7).
class Cfxnode : public Cnode
{
public:
    explicit Cfxnode (int slot);

    Cparam* fxlayer;
    std::array<Cparam*, 8> fxbtn {};
    Cparam* fxcombisel;
    Cparam* fxfaircompVu;
    Cparam* fxulticompVu;
    Cparam* fxAB;
};

class Clocal : public Cnode
{
public:
    static constexpr int kOutputDelays = 16;
    static constexpr int kTalkDestinations = 18;

    // console: the console tree whose "-prefs/remote/ioenable" the "midiIO" leaves copy (none:
    // all off).
    explicit Clocal (const Croot* console);
    ~Clocal() override;

    Csetupnode* setup;
    Cchannode* chan;
    Croutnode* routing;
    Clibnode* lib;
    Crecnode* rec;
    Cscenenode* scenes;
    Cusernode* user;
    Curecnode* urec;
    std::array<Cfxnode*, 8> effects {};
    Cmidinode* midi;
    Cparam* sendsolo;
    Cparam* busmaster;
    Cparam* tryreconnect;
    Cparam* actrecpage;
    Cparam* activechannelsort;
    Cparam* delayMt;
    Cparam* delayFt;
    Cparam* mondelMt;
    Cparam* mondelFt;
    std::array<Cparam*, kOutputDelays> outputdelayMt {};
    std::array<Cparam*, kOutputDelays> outputdelayFt {};
    std::array<Cparam*, kTalkDestinations> talkAdestBtn {};
    std::array<Cparam*, kTalkDestinations> talkBdestBtn {};
    Cparam* nodereqeuest; // the address (without "/") of a node the console should send in full
    Cparam* undopoint;    // 0 none, 1 a local undo snapshot, 2 the console holds the undo point
};

// The local tree of the run (localRoot as its class), or null.
Clocal* localTree();

// Builds the local tree with its paths after the console tree (consoleRoot), makes it the run's
// localRoot and installs its entries of the effects units' links (the request leaf and the
// "midi" node; the other entries are kept). Deleting the returned tree clears localRoot; the
// installed entries then find nothing.
std::unique_ptr<Clocal> buildLocalTree();
