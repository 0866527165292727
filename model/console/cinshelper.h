#pragma once
// "-insert": the insert assignment map. For each of the 22 insert slots it holds the code of the
// strip that uses the slot (0 none, 1-32 channels 1-32, 33-56 strips 48-71; 55 is main stereo),
// and it keeps each slot used by at most one strip and each strip on at most one slot. Slot s is
// entry s + 1 of a strip's insert "sel"; slots 2k and 2k + 1 form a stereo pair, both of which
// main stereo takes.

#include "model/tree/cnode.h"

#include <array>

class Cchinsert;

class Cinshelper : public Cnode
{
public:
    static constexpr int kSlotCount = 22;
    static constexpr int kMainStereoCode = 55;
    static constexpr int kMainStereoStrip = 70;

    Cinshelper();

    // A slot leaf changed.
    void childChanged (int slot) override;

    // The strip of a strip code (1-56), or -1 for 0.
    static int stripOfCode (int code);

    std::array<Cparam*, kSlotCount> slots {};
    // For each slot the strip it last assigned, -1 for none.
    std::array<int, kSlotCount> insertSlotStrip {};

private:
    Cchinsert* insertOf (int strip) const;
};
