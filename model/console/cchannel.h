#pragma once
// Channel strips of the console tree: channels, aux inputs, effects returns, buses, matrices and
// the two main strips, with their sections. Every node of a strip carries the strip index
// (0-71) as its index, except the dynamics key filter (strip + 256).

#include "model/tree/cnode.h"

#include <vector>

class Cchannel;
class Croot;

// The console tree a node belongs to, or null for a node outside one (clipboards, tests).
Croot* consoleTreeOf (const Cnode& node);

// The head-amp behind an input source (a strip's config "source" minus 1), counting only head-amps
// that the editor can control; null for none. The change dispatcher installs the routing lookup;
// until then no source has a head-amp. The head-amp node holds the leaves "gain" and "phantom".
using HeadampLookup = Cnode* (*) (int source, bool controllableOnly);
void setHeadampLookup (HeadampLookup lookup);
Cnode* lookupHeadampForSource (int source, bool controllableOnly);

// "config": scribble name, icon, colour and, for strips 0-39, the input source. The DCAs use it
// too (index 72-79, no source).
class Cchconfig : public Cnode
{
public:
    explicit Cchconfig (int strip);
    void changed() override;

    Cparam* name;
    Cparam* icon;
    Cparam* color;
    Cparam* source = nullptr;
};

// "delay" of a channel; the main outputs use it too (index 80-95).
class Cchdelay : public Cnode
{
public:
    explicit Cchdelay (int index);
    void changed() override {}

    Cparam* on;
    Cparam* time;
};

// "preamp": trim (strips 0-39), polarity, and the low cut (channels only).
class Cchpreamp : public Cnode
{
public:
    explicit Cchpreamp (int strip);
    void changed() override;

    Cparam* trim = nullptr;
    Cparam* invert;
    Cparam* hpon = nullptr;
    Cparam* hpslope = nullptr;
    Cparam* hpf = nullptr;
};

// Key filter of a gate (which 0) or dynamics section (which 1). Transparent: its changes are
// reported as changes of the section above it.
class Cscfilter : public Cnode
{
public:
    Cscfilter (int strip, int which);
    void changed() override {}

    Cparam* on;
    Cparam* type;
    Cparam* f;
};

class Cchgate : public Cnode
{
public:
    explicit Cchgate (int strip);
    void changed() override {}

    Cparam* on;
    Cparam* mode;
    Cparam* thr;
    Cparam* range;
    Cparam* attack;
    Cparam* hold;
    Cparam* release;
    Cparam* keysrc;
    Cscfilter* filter;
};

class Cchcomp : public Cnode
{
public:
    explicit Cchcomp (int strip);
    void changed() override {}

    Cparam* on;
    Cparam* mode;
    Cparam* det;
    Cparam* env;
    Cparam* thr;
    Cparam* ratio;
    Cparam* knee;
    Cparam* mgain;
    Cparam* attack;
    Cparam* hold;
    Cparam* release;
    Cparam* pos;
    Cparam* keysrc = nullptr; // strips 0-63
    Cparam* mix;
    Cparam* autoOn; // "auto"
    Cscfilter* filter;
};

// "insert": keeps the console tree's insert assignment map ("-insert") in step with "sel".
class Cchinsert : public Cnode
{
public:
    explicit Cchinsert (int strip);
    void changed() override;

    Cparam* on;
    Cparam* pos;
    Cparam* sel;
    int lastSel = 0; // the "sel" value last reported to the map

    // The strip's code in the insert map: 1-32 for channels 1-32, 33-56 for strips 48-71.
    static int insertCode (int strip);
};

class Cpeqband : public Cnode
{
public:
    // band 0-5; extendedTypes adds the eight crossover filter types.
    Cpeqband (int band, int strip, bool extendedTypes);
    void changed() override;

    int band;
    bool extendedTypes;
    Cparam* type;
    Cparam* f;
    Cparam* g;
    Cparam* q;
};

class Cchpeq : public Cnode
{
public:
    Cchpeq (int bandCount, int strip);
    void changed() override;

    Cparam* on;
    std::vector<Cpeqband*> bands;
};

// One send "NN". Sends come in pairs: the first of a pair owns "pan" and "type", the second
// shares its partner's leaves (and has no such children of its own).
class Cchsend : public Cnode
{
public:
    // partner: the first send of the pair, for the second one; null for the first.
    Cchsend (int strip, int sendNumber, Cchsend* partner = nullptr);
    void changed() override;

    int sendNumber; // 0-15
    Cparam* on;
    Cparam* level;
    Cparam* pan;
    Cparam* type;
};

class Cchmix : public Cnode
{
public:
    Cchmix (int strip, int sendCount);
    void changed() override;

    Cparam* on;
    Cparam* fader;
    Cparam* st = nullptr;     // strips 0-63
    Cparam* pan = nullptr;    // strips 0-63 and 70
    Cparam* mono = nullptr;   // strips 0-63
    Cparam* mlevel = nullptr; // strips 0-63
    int sendCount;
    std::vector<Cchsend*> sends;
};

// "grp": DCA and mute group membership as bit fields (empty for strips 64-71).
class Cgrpmap : public Cnode
{
public:
    explicit Cgrpmap (int strip);
    void changed() override;

    Cparam* dca = nullptr;
    Cparam* mute = nullptr;
};

class Cchautomix : public Cnode
{
public:
    explicit Cchautomix (int strip);
    void changed() override {}

    Cparam* group;
    Cparam* weight;
};

class Cchannel : public Cnode
{
public:
    // kind: NodeType::Channel, AuxIn, FxReturn, Bus, Main or Matrix.
    Cchannel (const char* name, int strip, int kind);

    int getStrip() const { return index; }

    Cchconfig* config = nullptr;
    Cchdelay* delay = nullptr;
    Cchpreamp* preamp = nullptr;
    Cchgate* gate = nullptr;
    Cchcomp* dyn = nullptr;
    Cchinsert* insert = nullptr;
    Cchpeq* eq = nullptr;
    Cchmix* mix = nullptr;
    Cgrpmap* grp = nullptr;
    Cchautomix* automix = nullptr;
    // The stereo-link leaf of this strip's pair (set by the console configuration; null for the
    // main strips).
    Cparam* linkLeaf = nullptr;
};
