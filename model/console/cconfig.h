#pragma once
// "config": the console-wide settings of the console tree: stereo links of strip pairs, mute
// groups, what a link copies, the mono bus, solo and monitoring, talkback, the oscillator, the
// input and output routing blocks, the user-assignable controls, the two-track recorder and the
// automix groups.

#include "model/tree/cnode.h"

#include <array>

class Cchannel;

// "solo": monitoring and solo settings.
class Csolo : public Cnode
{
public:
    Csolo();
    void changed() override {}

    Cparam* level;
    Cparam* source;
    Cparam* sourcetrim;
    Cparam* chmode;
    Cparam* busmode;
    Cparam* dcamode;
    Cparam* exclusive;
    Cparam* followsel;
    Cparam* followsolo;
    Cparam* dimatt;
    Cparam* dim;
    Cparam* mono;
    Cparam* delay;
    Cparam* delaytime;
    Cparam* masterctrl;
    Cparam* mute;
    Cparam* dimpfl;
};

class Ctalkback;

// A talkback destination "A" or "B". Transparent: its changes are reported as changes of "talk".
class Ctalkscn : public Cnode
{
public:
    Ctalkscn (const char* name, Ctalkback& owner, int destination);
    // Passes the change on to the talkback container.
    void changed() override;

    Ctalkback& owner;
    Cparam* level;
    Cparam* dim;
    Cparam* latch;
    Cparam* destmap;
};

// "talk": the talkback switch and source, and its two destinations.
class Ctalkback : public Cnode
{
public:
    Ctalkback();
    // Passes the change on to the solo container (set by the configuration).
    void changed() override;

    Cparam* enable;
    Cparam* source;
    Ctalkscn* destinations[2];
    // The leaves of both destinations, by destination (0 "A", 1 "B").
    Cparam* level[2];
    Cparam* dim[2];
    Cparam* latch[2];
    Cparam* destmap[2];
    Csolo* solo = nullptr;
};

// "osc": the oscillator.
class Cosc : public Cnode
{
public:
    Cosc();
    void changed() override {}

    Cparam* level;
    Cparam* f1;
    Cparam* f2;
    Cparam* fsel;
    Cparam* type;
    Cparam* dest;
};

// A leaf of a routing block. Its hook takes the place of the leaf's own (the block group does
// not hear of its changes): it refreshes the preamps of the strips whose local input it feeds.
class Crouting : public Cparam
{
public:
    Crouting (int routingIndex, const char* name, int count, const char* const* texts);
    void changed() override;

    int getRoutingIndex() const { return getIndex(); }
};

// "tape": the two-track recorder settings.
class Ctapecfg : public Cnode
{
public:
    Ctapecfg();
    void changed() override {}

    Cparam* gainL;
    Cparam* gainR;
    Cparam* autoplay;
};

class Cconfig : public Cnode
{
public:
    static constexpr int kRoutingLeaves = 30;
    // Routing indices of the blocks that feed the local inputs.
    static constexpr int kInBlock = 0, kPlayBlock = 25, kAuxBlock = 4;

    // strips: the console tree's 72 strips; each pair's link leaf is stored in both strips.
    explicit Cconfig (Cchannel* const* strips);

    // The head-amp (0-159) behind an input source s (a strip's config "source", 1-64) through
    // the routing block that is in use ("IN" for "REC", "PLAY" for "PLAY"), or -1 for none.
    int headampForSource (int source) const;

    // Link groups "chlink", "auxlink", "fxlink", "buslink", "mtxlink".
    std::array<Cnode*, 5> linkGroups {};
    // The link leaf of each strip 0-69 (both strips of a pair share one).
    std::array<Cparam*, 70> linkLeaves {};
    std::array<Cparam*, 6> muteGroups {};
    Cparam* linkHadly;
    Cparam* linkEq;
    Cparam* linkDyn;
    Cparam* linkFdrmute;
    Cparam* monoMode;
    Cparam* monoLink;
    Csolo* solo;
    Ctalkback* talk;
    Cosc* osc;
    Cnode* routing;
    std::array<Crouting*, kRoutingLeaves> routingLeaves {}; // by routing index
    Cparam* routswitch;
    // User-assignable sets A-C: colour, encoders 1-4 and buttons 5-12.
    std::array<Cparam*, 3> userColor {};
    std::array<std::array<Cparam*, 4>, 3> userEncoders {};
    std::array<std::array<Cparam*, 8>, 3> userButtons {};
    Ctapecfg* tape;
    Cparam* amixX;
    Cparam* amixY;
};

// The console tree's link configuration ("config/linkcfg"), read by stereo-link copies; every
// flag is off while there is no console tree.
LinkCopyFlags consoleLinkCopyFlags();
