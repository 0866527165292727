#pragma once
// "-libs": the index of the three preset libraries (channel, effects, routing), 100 entries
// each. An entry says what a library position holds; the preset texts live in the library files.

#include "model/tree/cnode.h"

#include <array>

// One library position "001".."100": its number, the preset name, the library kind (0 channel,
// 1 effects, 2 routing), the section flags or effect type, and whether it holds a preset.
class Clibpreset : public Cnode
{
public:
    // The fourth argument is not used.
    Clibpreset (int number, const char* presetName, int kind, int unused = 0);

    // Empties the position: no name, no flags, no preset. Its pos and type stay.
    void clearLibraryEntry();

    Cparam* pos;
    Cparam* name;
    Cparam* type;
    Cparam* flags;
    Cparam* hasdata;
};

class Clibs : public Cnode
{
public:
    static constexpr int kLibraryCount = 3;
    static constexpr int kEntriesPerLibrary = 100;

    Clibs();

    // Row 0-99 of library 0 (channel), 1 (effects) or 2 (routing); null outside.
    Clibpreset* entry (int kind, int row) const;

    Cnode* ch;
    Cnode* fx;
    Cnode* r;
    // Entries 0-99 channel, 100-199 effects, 200-299 routing.
    std::array<Clibpreset*, kLibraryCount * kEntriesPerLibrary> entries {};
};
