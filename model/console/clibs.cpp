// Construction of the library index ("-libs") and its entries.

#include "model/console/clibs.h"

#include "model/tree/leafbuild.h"

#include <algorithm>

using namespace leafbuild;

Clibpreset::Clibpreset (int number, const char* presetName, int kind, int /*unused*/)
    : Cnode (number, "%03d", NodeType::Library, 0)
{
    // The clamp matters for an entry numbered 0, such as "temp" in the local tree: its pos starts
    // at 1, the lowest the leaf holds.
    pos = addStarting (*this, new Cparam ("pos", 0, 1, 100), std::clamp (number, 1, 100));
    name = addStartingText (*this, new Cparam ("name", 0, 16), presetName != nullptr ? presetName : "");
    type = addStarting (*this, new Cparam ("type", 0, 0, 2), kind);
    flags = addStarting (*this, new Cparam ("flags", 0, 65535, "%%%016b"), 0);
    hasdata = addStarting (*this, new Cparam ("hasdata", 0, 0, 1), 0);
}

void Clibpreset::clearLibraryEntry()
{
    name->setText ("");
    flags->setValue (0);
    hasdata->setValue (0);
}

Clibs::Clibs() : Cnode ("-libs", NodeType::Library, 0)
{
    ch = add<Cnode> ("ch", NodeType::Library, 0);
    fx = add<Cnode> ("fx", NodeType::Library, 0);
    r = add<Cnode> ("r", NodeType::Library, 0);
    // The order must match the library kinds 0, 1 and 2, since the kind picks the group here, the
    // block in entries and the entry's type leaf.
    Cnode* groups[kLibraryCount] = { ch, fx, r };
    // Names count from 1 and rows from 0: effects row 4 is stored at 1 × 100 + 4 = 104 and named
    // "005".
    for (int kind = 0; kind < kLibraryCount; ++kind)
        for (int row = 0; row < kEntriesPerLibrary; ++row)
            entries[static_cast<size_t> (kind * kEntriesPerLibrary + row)] = groups[kind]->add<Clibpreset> (row + 1, "", kind);
}

Clibpreset* Clibs::entry (int kind, int row) const
{
    // Both limits are needed: without the row test, row 100 of the channel library would return
    // the first effects entry.
    if (kind < 0 || kind >= kLibraryCount || row < 0 || row >= kEntriesPerLibrary)
        return nullptr;
    return entries[static_cast<size_t> (kind * kEntriesPerLibrary + row)];
}
