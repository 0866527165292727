#pragma once
// Small builders for the console-side containers: leaves appended in order, and leaves that
// start with a value. A starting value is written before the leaf is attached, so it only marks
// the leaf valid: no container hook runs and no change record is posted, even while a change
// sink is installed.

#include "model/tree/cnode.h"

#include <cstddef>
#include <cstring>

namespace leafbuild
{
inline const char* const kOnOff[] = { "OFF", "ON" };

template <size_t N>
Cparam* addEnum (Cnode& parent, const char* name, int index, const char* const (&texts)[N])
{
    return parent.add<Cparam> (name, index, static_cast<int> (N), texts);
}

inline Cparam* addOnOff (Cnode& parent, const char* name, int index = 0) { return addEnum (parent, name, index, kOnOff); }

// Integer from min to max, printed with "%d".
inline Cparam* addInt (Cnode& parent, const char* name, int index, int min, int max, int unitFlags = 0)
{
    return parent.add<Cparam> (name, index, min, max, unitFlags);
}

// Integer from 0 to max with its own print format.
inline Cparam* addFormatted (Cnode& parent, const char* name, int index, int max, const char* format)
{
    return parent.add<Cparam> (name, index, max, format);
}

inline Cparam* addText (Cnode& parent, const char* name, int index, int length) { return parent.add<Cparam> (name, index, length); }

inline Cparam* addStarting (Cnode& parent, Cparam* leaf, int start)
{
    leaf->setValue (start);
    return parent.appendChild (leaf);
}

inline Cparam* addStartingText (Cnode& parent, Cparam* leaf, const char* text)
{
    leaf->parseValue (text, static_cast<int> (std::strlen (text)));
    return parent.appendChild (leaf);
}
} // namespace leafbuild
