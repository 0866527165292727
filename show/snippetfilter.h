#pragma once
// The snippet filter: which parameter groups (25 event types) and which strips (32 channels, 32
// aux inputs, effects returns and buses, 16 matrices, mains and DCA groups) a snippet stores. The
// filter being edited is the local "savebits" node, 105 leaves of 0 or 1 shared by both snippet
// pages; a snippet entry keeps the same filter as four masks, bit k standing for leaf k of its
// group. On the PC show the filter also decides what of the present state a save captures.

#include <cstdint>
#include <vector>

class Cbitentry;
class Cparam;

struct SnippetMasks
{
    uint32_t eventtyp = 0;
    uint32_t channels = 0;
    uint32_t auxbuses = 0;
    uint32_t maingrps = 0;

    bool operator== (const SnippetMasks&) const = default;
};

// Event types: 0-12 the strip sections, 13-20 effects slots 1-8, then these.
enum SnippetEvent : int
{
    sourceScribbleEvent = 1,
    faderPanEvent = 6,
    muteEvent = 7,
    firstFxEvent = 13,
    monitorEvent = 21,
    talkbackEvent = 22,
    routingEvent = 23,
    outPatchEvent = 24
};

// The 105 filter leaves in order: event types, channels, aux buses, main groups.
std::vector<Cparam*> snippetFilterLeaves();

// The masks of the filter leaves.
SnippetMasks computeSnippetMasks();
// The masks of an entry, and writing masks into an entry through its setters.
SnippetMasks snippetMasksOf (const Cbitentry& entry);
void writeSnippetMasks (Cbitentry& entry, const SnippetMasks& masks);
// Sets the filter leaves from an entry's masks.
void showSnippetFilter (const Cbitentry& entry);

// Writes the filtered parts of the present state, with full paths, into the file store's buffer
// from byte 128 on (the header's room): effects slots, monitor, talkback, the routing selections,
// outputs 1-40, then each chosen strip's chosen sections, then the chosen DCA groups. The end
// position; 128 when nothing was captured.
int captureSnippet();
