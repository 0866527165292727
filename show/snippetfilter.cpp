/*
 * Converts the filter leaves to four bit masks and back, moves masks in and out of a snippet
 * entry, and writes the console state they select as text into the file store's shared buffer.
 * Capture reads the leaves once at its start, so the wanted filter must be in them by then. The
 * same bit order serves every direction, which lets a filter stored in an entry come back to the
 * leaves unchanged.
 */
#include "show/snippetfilter.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filestore.h"
#include "model/files/textformat.h"
#include "model/show/showops.h"

namespace
{
const Csavebits& filter() { return *localTree()->scenes->savebits; }

// Any nonzero leaf counts as chosen: leaves 0 and 2 set give 1 + 4 = 5. The mask has room for 32
// leaves at most.
template <size_t N>
uint32_t maskOf (const std::array<Cparam*, N>& leaves)
{
    uint32_t mask = 0;
    for (size_t k = 0; k < N; ++k)
        if (leaves[k]->getValue() != 0)
            mask |= uint32_t { 1 } << k;
    return mask;
}

// Clear bits are written too, so nothing of the previous filter stays: mask 5 sets leaves 0 and 2
// to 1 and the others to 0.
template <size_t N>
void setFrom (const std::array<Cparam*, N>& leaves, uint32_t mask)
{
    for (size_t k = 0; k < N; ++k)
        leaves[k]->setValue (static_cast<int> ((mask >> k) & 1u));
}

bool on (uint32_t mask, int bit) { return ((mask >> bit) & 1u) != 0; }

// The 32-bit masks are kept as the leaves' signed steps.
uint32_t stepBits (const Cparam& leaf) { return static_cast<uint32_t> (leaf.getValue()); }
// With bit 31 set the step is negative, yet the cast in stepBits gives the same 32 bits back.
int bitsStep (uint32_t mask) { return static_cast<int> (mask); }
} // namespace

// With 25, 32, 32 and 16 leaves, the groups start at indexes 0, 25, 57 and 89.
std::vector<Cparam*> snippetFilterLeaves()
{
    const Csavebits& f = filter();
    std::vector<Cparam*> leaves (f.eventtyp.begin(), f.eventtyp.end());
    leaves.insert (leaves.end(), f.channels.begin(), f.channels.end());
    leaves.insert (leaves.end(), f.auxbuses.begin(), f.auxbuses.end());
    leaves.insert (leaves.end(), f.maingrps.begin(), f.maingrps.end());
    return leaves;
}

SnippetMasks computeSnippetMasks()
{
    const Csavebits& f = filter();
    return { maskOf (f.eventtyp), maskOf (f.channels), maskOf (f.auxbuses), maskOf (f.maingrps) };
}

SnippetMasks snippetMasksOf (const Cbitentry& entry)
{
    return { stepBits (*entry.eventtyp), stepBits (*entry.channels), stepBits (*entry.auxbuses), stepBits (*entry.maingrps) };
}

void writeSnippetMasks (Cbitentry& entry, const SnippetMasks& masks)
{
    entry.eventtyp->setValue (bitsStep (masks.eventtyp));
    entry.channels->setValue (bitsStep (masks.channels));
    entry.auxbuses->setValue (bitsStep (masks.auxbuses));
    entry.maingrps->setValue (bitsStep (masks.maingrps));
}

// Overwrites the one filter that both pages share, so choices not yet stored in an entry are lost.
void showSnippetFilter (const Cbitentry& entry)
{
    const Csavebits& f = filter();
    const SnippetMasks m = snippetMasksOf (entry);
    setFrom (f.eventtyp, m.eventtyp);
    setFrom (f.channels, m.channels);
    setFrom (f.auxbuses, m.auxbuses);
    setFrom (f.maingrps, m.maingrps);
}

int captureSnippet()
{
    constexpr int kRoutingSelections = 25;
    constexpr int kPatchedOutputs = 40;
    const Croot& root = *consoleRoot;
    const SnippetMasks m = computeSnippetMasks();
    // Each flag is rewritten, 0 included, so no choice of an earlier capture remains when the
    // strips are written.
    for (size_t i = 0; i < snippetChannelFlags.size(); ++i)
        snippetChannelFlags[i] = on (m.eventtyp, static_cast<int> (i)) ? 1 : 0;

    std::string& text = fileStore().store();
    text.assign (kFileHeaderSize, ' ');
    auto add = [&text] (const Cnode& node) { toText (node, text, 0); };

    // Slot 2, for example, is chosen by event bit 13 + 2 = 15.
    for (int slot = 0; slot < 8; ++slot)
        if (on (m.eventtyp, firstFxEvent + slot))
            add (*root.fxUnits[static_cast<size_t> (slot)]);
    if (on (m.eventtyp, monitorEvent))
        add (*root.config->solo);
    if (on (m.eventtyp, talkbackEvent))
        add (*root.config->talk);
    if (on (m.eventtyp, routingEvent))
        for (int r = 0; r < kRoutingSelections; ++r)
            add (*root.config->routingLeaves[static_cast<size_t> (r)]);
    if (on (m.eventtyp, outPatchEvent))
        for (int o = 0; o < kPatchedOutputs; ++o)
            add (*root.outputs[static_cast<size_t> (o)]);

    // Strips start where the parts above ended; each call takes the position and returns the next
    // one.
    int position = static_cast<int> (text.size());
    for (int strip = 0; strip < Croot::kStripCount; ++strip)
    {
        // Strip 40 tests bit 8 of auxbuses, and strip 70 bit 6 of maingrps.
        const bool chosen = strip < 32 ? on (m.channels, strip) : strip < 64 ? on (m.auxbuses, strip - 32) : on (m.maingrps, strip - 64);
        if (chosen)
            position = writeSnippetChannel (strip, position);
    }
    for (int dca = 0; dca < 8; ++dca)
    {
        // DCA groups follow in the same mask from bit 8: dca 3 tests bit 11.
        if (! on (m.maingrps, 8 + dca))
            continue;
        const Cdca& group = *root.dcas[static_cast<size_t> (dca)];
        if (on (m.eventtyp, sourceScribbleEvent))
            add (*group.config);
        if (on (m.eventtyp, faderPanEvent))
            add (*group.fader);
        if (on (m.eventtyp, muteEvent))
            add (*group.on);
    }
    return static_cast<int> (text.size());
}
