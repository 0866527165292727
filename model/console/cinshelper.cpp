// The insert assignment map ("-insert") and its hook.

#include "model/console/cinshelper.h"

#include "model/console/cchannel.h"
#include "model/console/croot.h"

#include <iterator>

namespace
{
const char* const kSlotNames[] = { "fx1L", "fx1R", "fx2L", "fx2R", "fx3L", "fx3R", "fx4L", "fx4R", "fx5L", "fx5R", "fx6L",
                                   "fx6R", "fx7L", "fx7R", "fx8L", "fx8R", "aux1", "aux2", "aux3", "aux4", "aux5", "aux6" };
static_assert (std::size (kSlotNames) == Cinshelper::kSlotCount);

int partnerOf (int slot) { return slot % 2 == 1 ? slot - 1 : slot + 1; }
} // namespace

Cinshelper::Cinshelper() : Cnode ("-insert", NodeType::Group, 0)
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        slots[static_cast<size_t> (slot)] = add<Cparam> (kSlotNames[slot], slot, 0, 56);
    insertSlotStrip.fill (-1);
}

int Cinshelper::stripOfCode (int code)
{
    if (code <= 0)
        return -1;
    return code <= 32 ? code - 1 : code + 15;
}

Cchinsert* Cinshelper::insertOf (int strip) const
{
    const Croot* root = consoleTreeOf (*this);
    if (root == nullptr || strip < 0 || strip >= Croot::kStripCount)
        return nullptr;
    const Cchannel* channel = root->strips[static_cast<size_t> (strip)];
    return channel != nullptr ? channel->insert : nullptr;
}

// Every write below goes through the setters, so the strips' insert hooks and this hook run
// again for what they touch; each nested call finds the map a step further along and stops.
void Cinshelper::childChanged (int i)
{
    if (i < 0 || i >= kSlotCount)
        return;
    Cparam& slot = *slots[static_cast<size_t> (i)];
    Cparam& partner = *slots[static_cast<size_t> (partnerOf (i))];
    const int v = slot.getValue();
    const int old = insertSlotStrip[static_cast<size_t> (i)];

    // Release the strip that held the slot.
    if (old >= 0)
    {
        if (old == kMainStereoStrip && partner.getValue() == kMainStereoCode)
            partner.setValue (0);
        Cchinsert* insert = insertOf (old);
        if (insert != nullptr && insert->sel->getValue() == i + 1)
        {
            // "sel" goes first: its hook clears this slot. Switching "on" first would let the
            // strip's hook write the strip back into the slot, and main stereo would then
            // refill the pair over the strip that just took it.
            insert->sel->setValue (0);
            insert->on->setValue (0);
            slot.setValue (v);
        }
    }

    const int now = slot.getValue();
    if (now == 0)
    {
        insertSlotStrip[static_cast<size_t> (i)] = -1;
        return;
    }
    const int strip = stripOfCode (now);

    // The strip leaves the first other slot it held; main stereo keeps its partner slot.
    for (int j = 0; j < kSlotCount; ++j)
    {
        Cparam& other = *slots[static_cast<size_t> (j)];
        if (j == i || other.getValue() != now)
            continue;
        if (! (strip == kMainStereoStrip && j == partnerOf (i)))
        {
            if (insertSlotStrip[static_cast<size_t> (j)] == kMainStereoStrip)
                slots[static_cast<size_t> (partnerOf (j))]->setValue (0);
            other.setValue (other.getMinStep());
        }
        break;
    }

    if (strip == kMainStereoStrip)
        partner.setValue (kMainStereoCode);

    if (Cchinsert* insert = insertOf (strip))
        insert->sel->setValue (i + 1);
    insertSlotStrip[static_cast<size_t> (i)] = strip;
}
