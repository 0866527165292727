#pragma once
// "-show": a show with its cue position. The console tree holds two: the mirror of the console's
// show and the editor's local working show (both have the path /-show; a lookup finds the
// console's, the local one is reached by reference). Console-side only: the change queue never
// sends them.
//
// A show is a header with the show's name and its ten scene-safe masks, 500 cues, 100 scenes and
// 100 snippets. Every show container and entry has the type code 41 and index 0, so a change
// record of any show leaf carries {41, 0}; pages tell entries apart by their leaf pointers.

#include "model/tree/cnode.h"

#include <array>

// The ten scene-safe masks of a show header, in leaf order.
inline constexpr int kShowSafeMaskCount = 10;
inline constexpr const char* kShowSafeMaskNames[kShowSafeMaskCount] = { "inputs", "mxsends", "mxbuses", "console", "chan16",
                                                                         "chan32", "return", "buses", "lrmtxdca", "effects" };

// "show": the show header.
class Cshowentry : public Cnode
{
public:
    Cshowentry();

    Cparam* name;
    Cparam* inputs;
    Cparam* mxsends;
    Cparam* mxbuses;
    Cparam* console;
    Cparam* chan16;
    Cparam* chan32;
    Cparam* returns;
    Cparam* buses;
    Cparam* lrmtxdca;
    Cparam* effects;
    Cparam* version;
    // The ten masks in leaf order: inputs, mxsends, mxbuses, console, chan16, chan32, return,
    // buses, lrmtxdca, effects.
    std::array<Cparam*, kShowSafeMaskCount> masks {};
};

// A cue "000".."499". "numb" is the cue number (major × 100 + minor × 10 + sub-cue), 0 for an
// empty slot; "scene" and "bit" are the scene and snippet it recalls, -1 for none.
class Ccueentry : public Cnode
{
public:
    Ccueentry (int index, const char* entryName);

    Cparam* numb;
    Cparam* name;
    Cparam* skip;
    Cparam* scene;
    Cparam* bit;
    Cparam* miditype;
    Cparam* midichan;
    Cparam* midipara1;
    Cparam* midipara2;
};

// A scene "000".."099": its name, notes, 9-bit parameter-safe mask and whether it holds data.
class Csceneentry : public Cnode
{
public:
    Csceneentry (int index, const char* entryName, const char* entryNotes);

    // Empties the entry through the setters: name and notes empty, safes 0, hasdata 0.
    void makeEmpty();

    Cparam* name;
    Cparam* notes;
    Cparam* safes;
    Cparam* hasdata;
};

// A snippet "000".."099": its name and parameter filter. "channels" and "auxbuses" use all 32
// bits and print in signed decimal, so a mask with bit 31 set is written as a negative number.
class Cbitentry : public Cnode
{
public:
    Cbitentry (int index, const char* entryName);

    // Empties the entry through the setters: name empty, the four masks and hasdata 0.
    void makeEmpty();

    Cparam* name;
    Cparam* eventtyp;
    Cparam* channels;
    Cparam* auxbuses;
    Cparam* maingrps;
    Cparam* hasdata;
};

// "showfile": the header, then "cue" (500 entries), "scene" (100) and "snippet" (100).
class Cshowfile : public Cnode
{
public:
    static constexpr int kCueCount = 500;
    static constexpr int kSceneCount = 100;
    static constexpr int kSnippetCount = 100;

    Cshowfile();

    Cshowentry* header;
    Cnode* cueGroup;
    Cnode* sceneGroup;
    Cnode* snippetGroup;
    std::array<Ccueentry*, kCueCount> cues {};
    std::array<Csceneentry*, kSceneCount> scenes {};
    std::array<Cbitentry*, kSnippetCount> snippets {};
};

class Cshow : public Cnode
{
public:
    Cshow();

    Cshowfile* showfile;
    // "prepos": the cue position "current", -1 for none.
    Cnode* prepos;
    Cparam* current;
};

//==============================================================================
// The layout of an older show file version, kept only so that such files can still be read.
// They live in the local tree under "scenes".

// A legacy scene, named with "%03d".
class Csceneentry_V1 : public Cnode
{
public:
    Csceneentry_V1 (int number, const char* entryName, const char* entryNotes);

    Cparam* name;
    Cparam* skip;
    Cparam* notes;
    Cparam* safes;
    Cparam* miditype;
    Cparam* midichan;
    Cparam* midipara1;
    Cparam* midipara2;
    Cparam* hasdata;
};

// "show": "global" with the name and the ten masks (printed in base 2), then the banks "A" to
// "D" of 25 legacy scenes each, "001" to "100".
class Cshowfile_V1 : public Cnode
{
public:
    static constexpr int kSceneCount = 100;

    Cshowfile_V1();

    Cnode* global;
    Cparam* name;
    // The ten masks in the order of the current header's masks (inputs ... effects).
    std::array<Cparam*, kShowSafeMaskCount> masks {};
    std::array<Csceneentry_V1*, kSceneCount> scenes {};
};

//==============================================================================
// The copy-paste buffers of the show pages: detached entries, each the root of its own small
// tree (paths "000/name" ...), so nothing of them is ever sent or saved. Null until built.
extern Ccueentry* cueClipboard;
extern Csceneentry* sceneClipboard;
extern Cbitentry* snippetClipboard;

// Builds the three buffers and their paths; later calls keep the buffers already built.
void buildClipboards();
