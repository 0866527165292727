// Construction of the show nodes: both "-show" instances, their show store, the legacy show
// layout and the copy-paste buffers.

#include "model/console/cshow.h"

#include "model/tree/leafbuild.h"

#include <cstdint>
#include <memory>

using namespace leafbuild;

namespace
{
// One row per mask, shared by both layouts: Cshowentry takes the name and the range, while
// Cshowfile_V1 also takes the format. A new row therefore changes both trees.
struct MaskSpec
{
    const char* name;
    // Largest value with all bits of the mask set. The digit count in the format matches it: 255
    // needs 8 binary digits, 15 needs 4.
    int max;
    const char* legacyFormat;
};

// The ten scene-safe masks in leaf order, with their ranges and the base-2 formats of the
// legacy layout.
constexpr MaskSpec kMasks[kShowSafeMaskCount] = {
    { "inputs", 255, "%%%08b" },      { "mxsends", 65535, "%%%016b" }, { "mxbuses", 255, "%%%08b" },    { "console", 15, "%%%04b" },
    { "chan16", 65535, "%%%016b" },   { "chan32", 65535, "%%%016b" },  { "return", 65535, "%%%016b" },  { "buses", 65535, "%%%016b" },
    { "lrmtxdca", 65535, "%%%016b" }, { "effects", 255, "%%%08b" },
};

// Adds a text leaf of the given length that already holds its first text. A null text becomes an
// empty one, so the helper below is never handed a null pointer.
Cparam* addStartingName (Cnode& parent, const char* leafName, int length, const char* text)
{
    return addStartingText (parent, new Cparam (leafName, 0, length), text != nullptr ? text : "");
}
} // namespace

//==============================================================================
Cshowentry::Cshowentry() : Cnode ("show", NodeType::Show, 0)
{
    name = addStartingName (*this, "name", 32, "MyShow");
    // The masks are added between "name" and "version", so the table order is also their order
    // among the header's children.
    for (size_t m = 0; m < masks.size(); ++m)
        masks[m] = addInt (*this, kMasks[m].name, 0, 0, kMasks[m].max);
    // These are second names for the same leaves, not further ones. They go by position, so
    // reordering kMasks without changing these lines would make a member point to the wrong mask.
    // "return" is a C++ keyword, hence the member returns.
    inputs = masks[0];
    mxsends = masks[1];
    mxbuses = masks[2];
    console = masks[3];
    chan16 = masks[4];
    chan32 = masks[5];
    returns = masks[6];
    buses = masks[7];
    lrmtxdca = masks[8];
    effects = masks[9];
    version = addStartingName (*this, "version", 16, "Z74-Edit 3.00");
}

// The entry index only makes the node's name, so entry 7 is "007". The last argument stays 0 for
// each entry, which is why entries cannot be told apart by it.
Ccueentry::Ccueentry (int entryIndex, const char* entryName) : Cnode (entryIndex, "%03d", NodeType::Show, 0)
{
    // With the numbering major × 100 + minor × 10 + sub-cue, cue 12.3.4 is stored as 1234, and the
    // limit 50000 is cue 500.0.0.
    numb = addStarting (*this, new Cparam ("numb", 0, 0, 50000), 0);
    name = addStartingName (*this, "name", 16, entryName);
    skip = addStarting (*this, new Cparam ("skip", 0, 0, 1), 0);
    // 0 is a real scene, "000", so "none" needs a value of its own. The range begins at -1 and the
    // leaf starts there; the same holds for "bit".
    scene = addStarting (*this, new Cparam ("scene", 0, -1, 99), -1);
    bit = addStarting (*this, new Cparam ("bit", 0, -1, 99), -1);
    miditype = addInt (*this, "miditype", 0, 0, 3);
    midichan = addInt (*this, "midichan", 0, 1, 16);
    midipara1 = addInt (*this, "midipara1", 0, 0, 127);
    midipara2 = addInt (*this, "midipara2", 0, 0, 127);
}

Csceneentry::Csceneentry (int entryIndex, const char* entryName, const char* entryNotes)
    : Cnode (entryIndex, "%03d", NodeType::Show, 0)
{
    name = addStartingName (*this, "name", 16, entryName);
    notes = addStartingName (*this, "notes", 32, entryNotes);
    // 511 is nine set bits, matching the nine binary digits of the format.
    safes = addStarting (*this, new Cparam ("safes", 0, 511, "%%%09b"), 0);
    hasdata = addStarting (*this, new Cparam ("hasdata", 0, 0, 1), 0);
}

// Only the leaf values are cleared. The node and its leaves stay in place, so pointers to them
// remain valid.
void Csceneentry::makeEmpty()
{
    name->setText ("");
    notes->setText ("");
    safes->setValue (0);
    hasdata->setValue (0);
}

Cbitentry::Cbitentry (int entryIndex, const char* entryName) : Cnode (entryIndex, "%03d", NodeType::Show, 0)
{
    name = addStartingName (*this, "name", 16, entryName);
    // 25 filter bits, so the largest value is 33554431.
    eventtyp = addInt (*this, "eventtyp", 0, 0, (1 << 25) - 1);
    // The full signed range is needed because bit 31 is in use: a mask with only that bit set is
    // held as -2147483648.
    channels = addStarting (*this, new Cparam ("channels", 0, INT32_MIN, INT32_MAX), 0);
    auxbuses = addStarting (*this, new Cparam ("auxbuses", 0, INT32_MIN, INT32_MAX), 0);
    maingrps = addInt (*this, "maingrps", 0, 0, 65535);
    hasdata = addStarting (*this, new Cparam ("hasdata", 0, 0, 1), 0);
}

void Cbitentry::makeEmpty()
{
    name->setText ("");
    for (Cparam* leaf : { eventtyp, channels, auxbuses, maingrps, hasdata })
        leaf->setValue (0);
}

Cshowfile::Cshowfile() : Cnode ("showfile", NodeType::Show, 0)
{
    header = add<Cshowentry>();
    cueGroup = add<Cnode> ("cue", NodeType::Show, 0);
    // The array position equals the number in the entry's name, so cues[12] is "cue/012". Scenes
    // and snippets below follow the same rule.
    for (int i = 0; i < kCueCount; ++i)
        cues[static_cast<size_t> (i)] = cueGroup->add<Ccueentry> (i, "");
    sceneGroup = add<Cnode> ("scene", NodeType::Show, 0);
    for (int i = 0; i < kSceneCount; ++i)
        scenes[static_cast<size_t> (i)] = sceneGroup->add<Csceneentry> (i, "", "");
    snippetGroup = add<Cnode> ("snippet", NodeType::Show, 0);
    for (int i = 0; i < kSnippetCount; ++i)
        snippets[static_cast<size_t> (i)] = snippetGroup->add<Cbitentry> (i, "");
}

Cshow::Cshow() : Cnode ("-show", NodeType::Show, 0)
{
    showfile = add<Cshowfile>();
    prepos = add<Cnode> ("prepos", NodeType::Show, 0);
    // The upper limit is the last cue index, kCueCount - 1, and has to follow that constant if it
    // changes.
    current = addStarting (*prepos, new Cparam ("current", 0, -1, 499), -1);
}

//==============================================================================
Csceneentry_V1::Csceneentry_V1 (int number, const char* entryName, const char* entryNotes)
    : Cnode (number, "%03d", NodeType::Show, 0)
{
    name = addStartingName (*this, "name", 16, entryName);
    // A legacy scene carries the skip and MIDI leaves that the current layout keeps in the cue.
    // Its skip starts at 1, while a current cue starts at 0.
    skip = addStarting (*this, new Cparam ("skip", 0, 0, 1), 1);
    notes = addStartingName (*this, "notes", 32, entryNotes);
    safes = addStarting (*this, new Cparam ("safes", 0, 511, "%%%09b"), 0);
    miditype = addInt (*this, "miditype", 0, 0, 3);
    midichan = addInt (*this, "midichan", 0, 1, 16);
    midipara1 = addInt (*this, "midipara1", 0, 0, 127);
    midipara2 = addInt (*this, "midipara2", 0, 0, 127);
    hasdata = addStarting (*this, new Cparam ("hasdata", 0, 0, 1), 0);
}

Cshowfile_V1::Cshowfile_V1() : Cnode ("show", NodeType::Show, 0)
{
    global = add<Cnode> ("global", NodeType::Show, 0);
    name = addStartingName (*global, "name", 32, "QShow");
    for (size_t m = 0; m < masks.size(); ++m)
        masks[m] = addFormatted (*global, kMasks[m].name, 0, kMasks[m].max, kMasks[m].legacyFormat);

    // Legacy scene k (1-100) lives in bank (k - 1) div 25.
    static const char* const kBanks[] = { "A", "B", "C", "D" };
    for (int b = 0; b < 4; ++b)
    {
        Cnode* bank = add<Cnode> (kBanks[b], NodeType::Show, 0);
        // Scene numbers start at 1 and run on across the banks, while the array starts at 0. For b
        // = 1, bank "B" gets k = 26 to 50, stored in scenes[25] to scenes[49].
        for (int k = b * 25 + 1; k <= b * 25 + 25; ++k)
            scenes[static_cast<size_t> (k - 1)] = bank->add<Csceneentry_V1> (k, "", "");
    }
}

//==============================================================================
Ccueentry* cueClipboard = nullptr;
Csceneentry* sceneClipboard = nullptr;
Cbitentry* snippetClipboard = nullptr;

void buildClipboards()
{
    // Built once and kept for the whole run: pages hold pointers to their leaves.
    static std::unique_ptr<Ccueentry> cue;
    static std::unique_ptr<Csceneentry> scene;
    static std::unique_ptr<Cbitentry> snippet;
    // Testing the cue is enough, since the three buffers are built together.
    if (cue == nullptr)
    {
        cue = std::make_unique<Ccueentry> (0, "cuecopy");
        // Each buffer is a root of its own, so building the paths of another tree does not reach
        // it.
        cue->buildPaths();
        scene = std::make_unique<Csceneentry> (0, "scncopy", "copy-paste-buffer");
        scene->buildPaths();
        snippet = std::make_unique<Cbitentry> (0, "bitcopy");
        snippet->buildPaths();
    }
    // The globals only borrow the entries; the static pointers above own them. Later calls store
    // the same addresses again.
    cueClipboard = cue.get();
    sceneClipboard = scene.get();
    snippetClipboard = snippet.get();
}
