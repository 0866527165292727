/*
 * Builds the console-wide "config" subtree and derives answers from it. The Cconfig constructor
 * creates every section and keeps direct pointers to leaves, so later code reads a setting without
 * searching by name. Talkback changes are passed on to the solo section, and a routing change
 * re-runs the preamp hook of the strips it feeds. Routing leaves carry one running number across
 * all blocks, which the change hook and headampForSource use to locate a block. Strips must exist
 * before the constructor runs if they are to receive their link leaves.
 */
#include "model/console/cconfig.h"

#include "model/console/cchannel.h"
#include "model/console/croot.h"
#include "model/tree/valuetext.h"

#include <string_view>

namespace
{
// In this and the following tables a text's position is the leaf's value, so the order matters:
// code here compares with 1 to detect "ON" and "PLAY".
const char* const kOnOff[] = { "OFF", "ON" };
const char* const kColors[] = { "OFF", "RD", "GN", "YE", "BL", "MG", "CY", "WH", "OFFi", "RDi", "GNi", "YEi", "BLi", "MGi", "CYi", "WHi" };
const char* const kMonoModes[] = { "LR+M", "LCR" };
const char* const kSoloSources[] = { "OFF", "LR", "LR+C", "LRPFL", "LRAFL", "AUX56", "AUX78" };
const char* const kPflAfl[] = { "PFL", "AFL" };
const char* const kTalkSources[] = { "INT", "EXT" };
const char* const kOscSelect[] = { "F1", "F2" };
const char* const kOscTypes[] = { "SINE", "PINK", "WHITE" };
const char* const kRoutSwitch[] = { "REC", "PLAY" };

// Block lists of the routing. The input blocks take the first 20 entries of the output list.
const char* const kOutputBlocks[] = { "AN1-8",   "AN9-16",   "AN17-24",  "AN25-32",   "A1-8",      "A9-16",     "A17-24",
                                      "A25-32",  "A33-40",   "A41-48",   "B1-8",      "B9-16",     "B17-24",    "B25-32",
                                      "B33-40",  "B41-48",   "CARD1-8",  "CARD9-16",  "CARD17-24", "CARD25-32", "OUT1-8",
                                      "OUT9-16", "W711-8",   "W719-16",  "AUX/CR",    "AUX/TB" };
// Entry n here and entry n of kSecondHalves are the two halves of entry n in kOutputBlocks: entry
// 4 is "A1-4", "A5-8" and "A1-8". The three lists must stay the same length and in the same order.
const char* const kFirstHalves[] = { "AN1-4",   "AN9-12",   "AN17-20",  "AN25-28",   "A1-4",      "A9-12",     "A17-20",
                                     "A25-28",  "A33-36",   "A41-44",   "B1-4",      "B9-12",     "B17-20",    "B25-28",
                                     "B33-36",  "B41-44",   "CARD1-4",  "CARD9-12",  "CARD17-20", "CARD25-28", "OUT1-4",
                                     "OUT9-12", "W711-4",   "W719-12",  "AUX/CR",    "AUX/TB" };
const char* const kSecondHalves[] = { "AN5-8",    "AN13-16", "AN21-24",  "AN29-32",   "A5-8",      "A13-16",    "A21-24",
                                      "A29-32",   "A37-40",  "A45-48",   "B5-8",      "B13-16",    "B21-24",    "B29-32",
                                      "B37-40",   "B45-48",  "CARD5-8",  "CARD13-16", "CARD21-24", "CARD29-32", "OUT5-8",
                                      "OUT13-16", "W715-8",  "W7113-16", "AUX/CR",    "AUX/TB" };
// headampForSource computes with these positions: after entry 0 come three widths (2, 4, 6 inputs)
// for each of four devices. Reordering or inserting entries breaks that arithmetic.
const char* const kAuxBlocks[] = { "AUX1-4", "AN1-2", "AN1-4", "AN1-6",   "A1-2",    "A1-4",   "A1-6",
                                   "B1-2",   "B1-4",  "B1-6",  "CARD1-2", "CARD1-4", "CARD1-6" };
// Ends the input choice after "CARD25-32". Within these 20 entries, value times 8 is the block's
// first head-amp number, for example "A1-8" is entry 4 and starts at 32.
constexpr int kInputBlockCount = 20;

// N is deduced from the table, so the leaf's number of choices follows the table when entries are
// added. It works only with real arrays, not with pointers to them.
template <size_t N>
Cparam* addEnum (Cnode& parent, const char* name, int index, const char* const (&texts)[N])
{
    return parent.add<Cparam> (name, index, static_cast<int> (N), texts);
}

Cparam* addOnOff (Cnode& parent, const char* name, int index) { return addEnum (parent, name, index, kOnOff); }

// Gives the leaf a tag whose record index may differ from the leaf's own index, as for the user
// buttons. The index is narrowed to 16 bits, so it has to lie in 0-65535. Returns the leaf so that
// calls can be nested.
Cparam* tagged (Cparam* leaf, uint8_t type, int recordIndex)
{
    leaf->setTag ('N', type, static_cast<uint16_t> (recordIndex), leaf);
    return leaf;
}

// One family of stereo links: its pairs are consecutive strips starting at firstStrip, a strip
// index counted from 0.
struct LinkGroup
{
    const char* name;
    int firstStrip;
    int pairs;
};
// Covers strips 0-69 without gaps. The main strips 70 and 71 belong to no pair and therefore get
// no link leaf.
constexpr LinkGroup kLinkGroups[] = { { "chlink", 0, 16 }, { "auxlink", 32, 4 }, { "fxlink", 40, 4 }, { "buslink", 48, 8 }, { "mtxlink", 64, 3 } };

// A leaf name made of a number ("1", "12").
std::array<char, 8> numberName (int n)
{
    // Returned by value, so the text lives until the end of the caller's full statement; a pointer
    // to this local buffer would dangle.
    std::array<char, 8> text {};
    formatText (text.data(), text.size(), "%d", n);
    return text;
}
// The first four names stand for eight sources each, in order. The name "AUX" is also what
// inputList tests to pick the aux list, so renaming it changes the leaf's choices.
const char* const kInNames[] = { "1-8", "9-16", "17-24", "25-32", "AUX" };
const char* const kAesNames[] = { "1-8", "9-16", "17-24", "25-32", "33-40", "41-48" };
const char* const kOutNames[] = { "1-4", "5-8", "9-12", "13-16" };
} // namespace

//==============================================================================
Csolo::Csolo() : Cnode ("solo", NodeType::SoloConfig, 0)
{
    level = add<Cparam> ("level", 0, -90.0f, 10.0f, 161, "#l");
    source = addEnum (*this, "source", 1, kSoloSources);
    // 73 values across 36 dB work out at 0.5 dB a step.
    sourcetrim = add<Cparam> ("sourcetrim", 2, -18.0f, 18.0f, 73, "%.1f", Unit::Decibels);
    chmode = addEnum (*this, "chmode", 3, kPflAfl);
    busmode = addEnum (*this, "busmode", 4, kPflAfl);
    dcamode = addEnum (*this, "dcamode", 5, kPflAfl);
    exclusive = addOnOff (*this, "exclusive", 6);
    followsel = addOnOff (*this, "followsel", 7);
    followsolo = addOnOff (*this, "followsolo", 8);
    dimatt = add<Cparam> ("dimatt", 9, -40.0f, 0.0f, 41, "%f", Unit::Decibels);
    dim = addOnOff (*this, "dim", 10);
    mono = addOnOff (*this, "mono", 11);
    delay = addOnOff (*this, "delay", 12);
    // 4998 values from 0.3 to 500 ms work out at 0.1 ms a step.
    delaytime = add<Cparam> ("delaytime", 13, 0.3f, 500.0f, 4998, "%5.1f", Unit::Milliseconds);
    masterctrl = addOnOff (*this, "masterctrl", 14);
    mute = addOnOff (*this, "mute", 15);
    dimpfl = addOnOff (*this, "dimpfl", 16);
}

//==============================================================================
Ctalkscn::Ctalkscn (const char* scnName, Ctalkback& talkback, int destination)
    : Cnode (scnName, NodeType::Talkback, destination), owner (talkback)
{
    // Transparent, so a change in "A" or "B" is reported as a change of "talk". The leaves carry
    // the destination number as their index, which tells the two apart.
    setTransparent();
    level = add<Cparam> ("level", destination, -90.0f, 10.0f, 161, "#l");
    dim = addOnOff (*this, "dim", destination);
    latch = addOnOff (*this, "latch", destination);
    // 262143 is 2^18 - 1: a mask of 18 bits, shown as 18 binary digits after a percent sign.
    destmap = add<Cparam> ("destmap", destination, 262143, "%%%018b");
}

// Hands the change to the talkback section, which in turn runs the solo section's hook.
void Ctalkscn::changed() { owner.changed(); }

Ctalkback::Ctalkback() : Cnode ("talk", NodeType::Talkback, 0)
{
    enable = addOnOff (*this, "enable", 0);
    source = addEnum (*this, "source", 0, kTalkSources);
    destinations[0] = add<Ctalkscn> ("A", *this, 0);
    destinations[1] = add<Ctalkscn> ("B", *this, 1);
    // Aliases of the leaves owned by the two destination nodes, not copies: a value set through
    // either path is the same value.
    for (int d = 0; d < 2; ++d)
    {
        level[d] = destinations[d]->level;
        dim[d] = destinations[d]->dim;
        latch[d] = destinations[d]->latch;
        destmap[d] = destinations[d]->destmap;
    }
}

// The solo pointer is set by Cconfig after both sections exist; while it is null a talkback change
// goes no further.
void Ctalkback::changed()
{
    if (solo != nullptr)
        solo->changed();
}

//==============================================================================
Cosc::Cosc() : Cnode ("osc", NodeType::Oscillator, 0)
{
    level = add<Cparam> ("level", 0, -90.0f, 10.0f, 161, "#l");
    f1 = add<Cparam> ("f1", 1, 20.0f, 20000.0f, -121, "%k1f", Unit::Hertz);
    f2 = add<Cparam> ("f2", 1, 20.0f, 20000.0f, -121, "%k1f", Unit::Hertz);
    fsel = addEnum (*this, "fsel", 2, kOscSelect);
    type = addEnum (*this, "type", 3, kOscTypes);
    dest = add<Cparam> ("dest", 4, 0, 25);
}

//==============================================================================
Crouting::Crouting (int routingIndex, const char* leafName, int count, const char* const* texts)
    : Cparam (leafName, routingIndex, count, texts)
{
}

// Refreshes the preamps of strips whose input source is fed by this block, since a new block
// choice can put another head-amp behind them. Only the IN leaves count while the switch is at
// "REC", and only the PLAY leaves at "PLAY"; output blocks are ignored.
void Crouting::changed()
{
    // leaf -> block -> "routing" -> "config"
    Cnode* block = getParent();
    // Each step up tolerates a missing parent, so a leaf outside a complete "config" tree does
    // nothing.
    Cnode* routingNode = block != nullptr ? block->getParent() : nullptr;
    auto* config = routingNode != nullptr ? dynamic_cast<Cconfig*> (routingNode->getParent()) : nullptr;
    if (config == nullptr)
        return;

    // The index is the running number over all blocks, not the position within this block.
    // routswitch is created after the last routing leaf, so no routing leaf may run this hook
    // before then.
    const int r = getIndex();
    const bool playing = config->routswitch->getValue() == 1;
    int block8;
    if (r >= Cconfig::kInBlock && r <= Cconfig::kInBlock + 4 && ! playing)
        block8 = r - Cconfig::kInBlock;
    else if (r >= Cconfig::kPlayBlock && r <= Cconfig::kPlayBlock + 4 && playing)
        block8 = r - Cconfig::kPlayBlock;
    else
        return;

    // The sources this block feeds: local inputs 8b+1 to 8b+8, or the aux inputs 33-38.
    const int first = block8 < 4 ? block8 * 8 + 1 : 33;
    // Leaf "9-16" of IN has block8 = 1 and gives sources 9 to 16; the aux leaf has block8 = 4 and
    // gives 33 to 38.
    const int last = block8 < 4 ? block8 * 8 + 8 : 38;

    Croot* root = consoleTreeOf (*this);
    if (root == nullptr)
        return;
    // Only strips 0-39 have an input source.
    for (int s = 0; s < 40; ++s)
    {
        Cchannel* strip = root->strips[static_cast<size_t> (s)];
        if (strip == nullptr || strip->config == nullptr || strip->config->source == nullptr || strip->preamp == nullptr)
            continue;
        // The source value counts from 1, like first and last; 0 never matches a block.
        const int source = strip->config->source->getValue();
        if (source >= first && source <= last)
            strip->preamp->changed();
    }
}

//==============================================================================
Ctapecfg::Ctapecfg() : Cnode ("tape", NodeType::Group, 0)
{
    gainL = add<Cparam> ("gainL", 0, -6.0f, 24.0f, 61, "%.1f", Unit::Decibels);
    gainR = add<Cparam> ("gainR", 1, -6.0f, 24.0f, 61, "%.1f", Unit::Decibels);
    autoplay = addOnOff (*this, "autoplay", 2);
}

//==============================================================================
Cconfig::Cconfig (Cchannel* const* strips) : Cnode ("config", NodeType::Group, 0)
{
    // Stereo links: one leaf per strip pair, shared by both strips of the pair.
    for (size_t g = 0; g < std::size (kLinkGroups); ++g)
    {
        // The pair names restart at "1-2" in each group while the strip index runs on: the second
        // pair of "auxlink" is named "3-4" and links strips 34 and 35.
        const LinkGroup& lg = kLinkGroups[g];
        Cnode* group = linkGroups[g] = add<Cnode> (lg.name, NodeType::LinkTable, static_cast<int> (g));
        for (int p = 0; p < lg.pairs; ++p)
        {
            char pairName[8];
            formatText (pairName, sizeof (pairName), "%d-%d", 2 * p + 1, 2 * p + 2);
            const int strip = lg.firstStrip + 2 * p;
            Cparam* leaf = tagged (addOnOff (*group, pairName, strip), NodeType::LinkTable, strip);
            // Both strips of a pair point to the same leaf, so a lookup by either strip finds the
            // link without rounding down to the first.
            linkLeaves[static_cast<size_t> (strip)] = linkLeaves[static_cast<size_t> (strip + 1)] = leaf;
            // strips may be null, in which case only the table above is filled. Otherwise it must
            // have at least 70 entries, of which single ones may be null.
            if (strips != nullptr)
            {
                if (Cchannel* a = strips[strip])
                    a->linkLeaf = leaf;
                if (Cchannel* b = strips[strip + 1])
                    b->linkLeaf = leaf;
            }
        }
    }

    Cnode* mute = add<Cnode> ("mute", NodeType::MuteGroups, 0);
    for (int g = 0; g < 6; ++g)
    {
        // Named "1" to "6" but indexed and tagged 0 to 5.
        muteGroups[static_cast<size_t> (g)] = tagged (addOnOff (*mute, numberName (g + 1).data(), g), NodeType::MuteGroups, g);
    }

    Cnode* linkcfg = add<Cnode> ("linkcfg", NodeType::LinkConfig, 0);
    linkHadly = addOnOff (*linkcfg, "hadly", 0);
    linkEq = addOnOff (*linkcfg, "eq", 1);
    linkDyn = addOnOff (*linkcfg, "dyn", 2);
    linkFdrmute = addOnOff (*linkcfg, "fdrmute", 3);

    Cnode* mono = add<Cnode> ("mono", NodeType::MonoBus, 0);
    monoMode = addEnum (*mono, "mode", 0, kMonoModes);
    monoLink = addOnOff (*mono, "link", 1);

    solo = add<Csolo>();
    talk = add<Ctalkback>();
    // Both sections have to exist by now; this connects the talkback hook to solo.
    talk->solo = solo;
    osc = add<Cosc>();

    // Routing: six blocks whose leaves are numbered over all blocks, then the switch.
    routing = add<Cnode> ("routing", NodeType::Routing, 0);
    int r = 0;
    // r is captured by reference and keeps counting from one call to the next. listOf returns the
    // texts for leaf i and writes their number to entries.
    auto addBlock = [this, &r] (const char* blockName, int count, const char* const* names, auto listOf) {
        Cnode* block = routing->add<Cnode> (blockName, NodeType::Routing, 0);
        for (int i = 0; i < count; ++i, ++r)
        {
            int entries = 0;
            const char* const* texts = listOf (i, names[i], entries);
            routingLeaves[static_cast<size_t> (r)] = block->add<Crouting> (r, names[i], entries, texts);
        }
    };
    auto inputList = [] (int, const char* leafName, int& entries) -> const char* const* {
        if (std::string_view (leafName) == "AUX")
        {
            entries = static_cast<int> (std::size (kAuxBlocks));
            return kAuxBlocks;
        }
        entries = kInputBlockCount;
        return kOutputBlocks;
    };
    auto outputList = [] (int, const char*, int& entries) -> const char* const* {
        entries = static_cast<int> (std::size (kOutputBlocks));
        return kOutputBlocks;
    };
    // The OUT leaves cover four outputs each, so even leaves offer the first halves and odd ones
    // the second: value 0 is "AN1-4" on leaf "1-4" and "AN5-8" on leaf "5-8".
    auto halfList = [] (int i, const char*, int& entries) -> const char* const* {
        entries = static_cast<int> (std::size (kFirstHalves));
        return i % 2 == 0 ? kFirstHalves : kSecondHalves;
    };
    // The order of these calls fixes the numbers: IN 0-4, AES50A 5-10, AES50B 11-16, CARD 17-20,
    // OUT 21-24, PLAY 25-29. kInBlock and kPlayBlock must match it, so a new or moved block means
    // adjusting them.
    addBlock ("IN", 5, kInNames, inputList);
    addBlock ("AES50A", 6, kAesNames, outputList);
    addBlock ("AES50B", 6, kAesNames, outputList);
    addBlock ("CARD", 4, kAesNames, outputList);
    addBlock ("OUT", 4, kOutNames, halfList);
    addBlock ("PLAY", 5, kInNames, inputList);
    routswitch = addEnum (*routing, "routswitch", kRoutingLeaves, kRoutSwitch);

    // User-assignable controls: sets A-C with a colour, encoders 1-4 and buttons 5-12.
    Cnode* userctrl = add<Cnode> ("userctrl", NodeType::UserControls, 0);
    const char* const setNames[] = { "A", "B", "C" };
    for (int set = 0; set < 3; ++set)
    {
        const auto s = static_cast<size_t> (set);
        Cnode* userSet = userctrl->add<Cnode> (setNames[set], NodeType::UserControls, 0);
        // Colours, encoders and buttons share one tag type, so their record indices use separate
        // ranges: encoders 0-11, buttons 256-279, colours 512-514.
        userColor[s] = tagged (addEnum (*userSet, "color", 512 + set, kColors), NodeType::UserControls, 512 + set);
        Cnode* enc = userSet->add<Cnode> ("enc", NodeType::UserControls, 0);
        for (int k = 0; k < 4; ++k)
        {
            const int leafIndex = set * 4 + k;
            userEncoders[s][static_cast<size_t> (k)] = tagged (enc->add<Cparam> (numberName (k + 1).data(), leafIndex, 12), NodeType::UserControls, leafIndex);
        }
        Cnode* btn = userSet->add<Cnode> ("btn", NodeType::UserControls, 0);
        for (int k = 0; k < 8; ++k)
        {
            const int leafIndex = set * 8 + k;
            // The leaf index counts from 0 over all sets and only the tag adds 256: button 12 of
            // set C has leaf index 23 and record index 279.
            userButtons[s][static_cast<size_t> (k)] = tagged (btn->add<Cparam> (numberName (k + 5).data(), leafIndex, 12), NodeType::UserControls, 256 + leafIndex);
        }
    }

    tape = add<Ctapecfg>();

    Cnode* amixenable = add<Cnode> ("amixenable", NodeType::AutomixEnable, 0);
    amixX = addOnOff (*amixenable, "X", 1);
    amixY = addOnOff (*amixenable, "Y", 1);
}

// Returns the head-amp number, counted from 0, that feeds a source counted from 1, or -1 for none.
// Numbers 0-31 are local, 32-79 AES50 A, 80-127 AES50 B and 128-159 the card.
int Cconfig::headampForSource (int source) const
{
    const int block = routswitch->getValue() == 1 ? kPlayBlock : kInBlock;
    // Source 12 uses the second leaf; if that is set to "A1-8" (value 4), the result is 4 * 8 + 3
    // = 35.
    if (source >= 1 && source <= 32)
        return routingLeaves[static_cast<size_t> (block + (source - 1) / 8)]->getValue() * 8 + (source - 1) % 8;
    if (source >= 33 && source <= 38)
    {
        // "AUX1-4" takes nothing from a block; the others come in threes (1-2, 1-4, 1-6) per
        // device: local inputs, AES50 A, AES50 B, card.
        const int choice = routingLeaves[static_cast<size_t> (block + kAuxBlock)]->getValue();
        // Besides sorting out "AUX1-4", this keeps the index into kBases within 0-3.
        if (choice < 1 || choice > 12)
            return -1;
        static constexpr int kBases[] = { 0, 32, 80, 128 };
        const int base = kBases[(choice - 1) / 3];
        const int count = ((choice - 1) % 3 + 1) * 2;
        const int k = source - 33;
        // With "A1-4" (choice 5) the base is 32 and the count 4: source 35 gives 34, while source
        // 37 lies beyond the block and gives -1.
        return k < count ? base + k : -1;
    }
    return -1;
}

// Reads the link preferences of the global console tree at the time of the call. Without a tree or
// its "config" node the caller gets the default-constructed flags.
LinkCopyFlags consoleLinkCopyFlags()
{
    LinkCopyFlags flags;
    const Croot* root = consoleRoot;
    const Cconfig* config = root != nullptr ? root->config : nullptr;
    if (config == nullptr)
        return flags;
    flags.hadly = config->linkHadly->getValue() == 1;
    flags.eq = config->linkEq->getValue() == 1;
    flags.dyn = config->linkDyn->getValue() == 1;
    flags.fdrmute = config->linkFdrmute->getValue() == 1;
    return flags;
}
