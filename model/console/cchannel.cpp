// Construction of the channel strips and their sections.

#include "model/console/cchannel.h"

#include <cstddef>

namespace
{
// In these tables the position of a text is the value of its leaf, so inserting one in the middle
// would renumber all that follow.
const char* const kOnOff[] = { "OFF", "ON" };
// The inverted colours stand exactly eight places after their plain forms (RD 1, RDi 9); NameField
// relies on this when it subtracts 8.
const char* const kColors[] = { "OFF", "RD", "GN", "YE", "BL", "MG", "CY", "WH", "OFFi", "RDi", "GNi", "YEi", "BLi", "MGi", "CYi", "WHi" };
const char* const kHpSlopes[] = { "12", "18", "24" };
const char* const kGateModes[] = { "EXP2", "EXP3", "EXP4", "GATE", "DUCK" };
const char* const kDynModes[] = { "COMP", "EXP" };
const char* const kDetectors[] = { "PEAK", "RMS" };
const char* const kEnvelopes[] = { "LIN", "LOG" };
// The ratio leaf therefore holds an index, not a ratio: value 3 means 2.0.
const char* const kRatios[] = { "1.1", "1.3", "1.5", "2.0", "2.5", "3.0", "4.0", "5.0", "7.0", "10", "20", "100" };
const char* const kPrePost[] = { "PRE", "POST" };
const char* const kKeyFilterTypes[] = { "LC6", "LC12", "HC6", "HC12", "1.0", "2.0", "3.0", "5.0", "10.0" };
// FX slot n has its left side at 2n - 1 and its right at 2n, so FX3L is 5; the AUX slots follow
// from 17.
const char* const kInsertSlots[] = { "OFF",  "FX1L", "FX1R", "FX2L", "FX2R", "FX3L", "FX3R", "FX4L", "FX4R", "FX5L", "FX5R", "FX6L",
                                     "FX6R", "FX7L", "FX7R", "FX8L", "FX8R", "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6" };
// The first six are the plain band types; the extended bands add the crossover filters.
const char* const kEqTypes[] = { "LCut", "LShv", "PEQ", "VEQ", "HShv", "HCut", "BU6", "BU12", "BS12", "LR12", "BU18", "BU24", "BS24", "LR24" };
// Strips 48-71 have no "GRP" tap.
const char* const kSendTypes[] = { "IN/LC", "<-EQ", "EQ->", "PRE", "POST", "GRP" };
// Only channels 1-8 can join an automix group.
const char* const kAutomixGroups[] = { "OFF", "X", "Y" };

// N comes from the array itself. A smaller count offers only the first texts of a table; it must
// not exceed N, which nothing here checks.
template <size_t N>
Cparam* addEnum (Cnode& parent, const char* name, int index, const char* const (&texts)[N], int count = static_cast<int> (N))
{
    return parent.add<Cparam> (name, index, count, texts);
}

Cparam* addOnOff (Cnode& parent, const char* name, int index) { return addEnum (parent, name, index, kOnOff); }

// Returns the same leaf, so that locking fits around the call that creates it.
Cparam* locked (Cparam* leaf)
{
    leaf->lock();
    return leaf;
}

// A starting value is written before the leaf is attached: it only marks the leaf valid, and
// neither a container hook nor a change record sees it.
Cparam* addStarting (Cnode& parent, Cparam* leaf, int start)
{
    leaf->setValue (start);
    return parent.appendChild (leaf);
}

// The send count of a strip: 16 up to the effects returns, 6 for buses and main strips, none
// for matrices.
int sendCountOf (int strip)
{
    if (strip < 48)
        return 16;
    if (strip < 64 || strip >= 70)
        return 6;
    return 0;
}
} // namespace

//==============================================================================
Cchconfig::Cchconfig (int strip) : Cnode ("config", NodeType::StripConfig, strip)
{
    name = locked (add<Cparam> ("name", strip, 12));
    // The range begins at 1, so the leaf must start there and not at 0; readers subtract 1 for the
    // picture index.
    icon = locked (addStarting (*this, new Cparam ("icon", strip, 1, 74), 1));
    color = addEnum (*this, "color", strip, kColors);
    // Only strips below 40 have a source leaf, and readers must keep to that range.
    if (strip < 40)
        source = locked (add<Cparam> ("source", strip, 0, 64));
}

Cchdelay::Cchdelay (int delayIndex) : Cnode ("delay", NodeType::Delay, delayIndex)
{
    on = addOnOff (*this, "on", delayIndex);
    // 4998 values make 4997 steps: 499.7 / 4997 = 0.1 ms each. The other linear ranges divide the
    // same way, with one step fewer than the count.
    time = add<Cparam> ("time", delayIndex, 0.3f, 500.0f, 4998, "%5.1f", Unit::Milliseconds);
}

// What a preamp holds depends on the strip: below 32 trim, polarity and low cut, for 32-39 trim
// and polarity, and for the matrices polarity alone.
Cchpreamp::Cchpreamp (int strip) : Cnode ("preamp", NodeType::Preamp, strip)
{
    if (strip < 40)
        trim = add<Cparam> ("trim", strip, -18.0f, 18.0f, 145, "%+.1f", Unit::Decibels);
    invert = addOnOff (*this, "invert", strip);
    if (strip < 32)
    {
        hpon = addOnOff (*this, "hpon", strip);
        hpslope = addEnum (*this, "hpslope", strip, kHpSlopes);
        hpf = add<Cparam> ("hpf", strip, 20.0f, 400.0f, -101, "%3f", Unit::Hertz);
    }
}

// The node index carries both strip and owner: for strip 5 the gate's filter gets 5 and the
// dynamics' filter 5 + 256 = 261, so the two stay distinct. The leaves inside keep the plain strip
// number.
Cscfilter::Cscfilter (int strip, int which) : Cnode ("filter", NodeType::SideChainFilter, strip + 256 * which)
{
    setTransparent();
    on = addOnOff (*this, "on", strip);
    type = addEnum (*this, "type", strip, kKeyFilterTypes);
    f = add<Cparam> ("f", strip, 20.0f, 20000.0f, -201, "%k1f", Unit::Hertz);
}

Cchgate::Cchgate (int strip) : Cnode ("gate", NodeType::Gate, strip)
{
    on = addOnOff (*this, "on", strip);
    mode = addEnum (*this, "mode", strip, kGateModes);
    thr = add<Cparam> ("thr", strip, -80.0f, 0.0f, 161, "%.1f", Unit::Decibels);
    // 58 values from 3 to 60 give steps of exactly 1 dB.
    range = add<Cparam> ("range", strip, 3.0f, 60.0f, 58, "%.1f", Unit::Decibels);
    attack = add<Cparam> ("attack", strip, 0.0f, 120.0f, 121, "%.0f", Unit::Milliseconds);
    hold = add<Cparam> ("hold", strip, 0.02f, 2000.0f, -101, "%4.2f", Unit::Milliseconds);
    release = add<Cparam> ("release", strip, 5.0f, 4000.0f, -101, "%4.0f", Unit::Milliseconds);
    keysrc = locked (add<Cparam> ("keysrc", strip, 0, 64));
    filter = add<Cscfilter> (strip, 0);
}

Cchcomp::Cchcomp (int strip) : Cnode ("dyn", NodeType::Dynamics, strip)
{
    on = addOnOff (*this, "on", strip);
    mode = addEnum (*this, "mode", strip, kDynModes);
    det = addEnum (*this, "det", strip, kDetectors);
    env = addEnum (*this, "env", strip, kEnvelopes);
    thr = add<Cparam> ("thr", strip, -60.0f, 0.0f, 121, "%.1f", Unit::Decibels);
    ratio = addEnum (*this, "ratio", strip, kRatios);
    knee = add<Cparam> ("knee", strip, 0.0f, 5.0f, 6, "%1f", Unit::None);
    mgain = add<Cparam> ("mgain", strip, 0.0f, 24.0f, 49, "%4.2f", Unit::Decibels);
    attack = add<Cparam> ("attack", strip, 0.0f, 120.0f, 121, "%.0f", Unit::Milliseconds);
    hold = add<Cparam> ("hold", strip, 0.02f, 2000.0f, -101, "%4.2f", Unit::Milliseconds);
    release = add<Cparam> ("release", strip, 5.0f, 4000.0f, -101, "%4.0f", Unit::Milliseconds);
    pos = addEnum (*this, "pos", strip, kPrePost);
    // Matrices and main strips (64 and up) have no key source, so a reader must check the strip
    // before using it.
    if (strip < 64)
        keysrc = locked (add<Cparam> ("keysrc", strip, 0, 64));
    mix = add<Cparam> ("mix", strip, 0.0f, 100.0f, 21, "%.0f", Unit::Percent);
    // The member cannot carry the leaf's name, since auto is a C++ keyword.
    autoOn = addOnOff (*this, "auto", strip);
    filter = add<Cscfilter> (strip, 1);
}

Cchinsert::Cchinsert (int strip) : Cnode ("insert", NodeType::Insert, strip)
{
    on = addOnOff (*this, "on", strip);
    pos = addEnum (*this, "pos", strip, kPrePost);
    sel = locked (addEnum (*this, "sel", strip, kInsertSlots));
}

// Packs the strips that have an insert into one gapless run: 0-31 become 1-32 and 48-71 become
// 33-56 (48 - 15 = 33). 0 means no insert, as for strips 32-47 and indices out of range.
int Cchinsert::insertCode (int strip)
{
    if (strip >= 0 && strip < 32)
        return strip + 1;
    if (strip >= 48 && strip < 72)
        return strip - 15;
    return 0;
}

// bandNumber counts from 0 while the node's name counts from 1: band 0 is "1" in the tree.
Cpeqband::Cpeqband (int bandNumber, int strip, bool extended)
    : Cnode (bandNumber + 1, "%d", NodeType::EqBand, strip), band (bandNumber), extendedTypes (extended)
{
    // Both variants share one table, so a type keeps its value in either; a plain band just stops
    // after the sixth.
    type = addEnum (*this, "type", strip, kEqTypes, extended ? 14 : 6);
    f = add<Cparam> ("f", strip, 20.0f, 20000.0f, -201, "%k1f", Unit::Hertz);
    g = add<Cparam> ("g", strip, -15.0f, 15.0f, 121, "%+5.2f", Unit::Decibels);
    // Q falls from 10 at step 0 to 0.3 at step 71.
    q = add<Cparam> ("q", strip, 10.0f, 0.3f, -72, "%3.1f", Unit::None);
}

Cchpeq::Cchpeq (int bandCount, int strip) : Cnode ("eq", NodeType::Equaliser, strip)
{
    on = addOnOff (*this, "on", strip);
    // Bands are appended in order, so a position in the vector is the band number, as loadEqCurve
    // expects.
    for (int b = 0; b < bandCount; ++b)
    {
        // Band 1 and band 6 of the matrices and main strips also offer the crossover filters.
        const bool extended = strip >= 64 && (b == 0 || b == 5);
        bands.push_back (add<Cpeqband> (b, strip, extended));
    }
}

// Sends come in pairs. The first of a pair creates pan and type; the second borrows those pointers
// and adds only its own switch and level. Changing the pan through either send therefore changes
// it for both, and the tree holds one pan leaf, under the first.
Cchsend::Cchsend (int strip, int number, Cchsend* partner)
    : Cnode (number + 1, "%02d", NodeType::Send, strip), sendNumber (number)
{
    on = addOnOff (*this, "on", strip);
    level = add<Cparam> ("level", strip, -90.0f, 10.0f, 161, "#l");
    if (partner != nullptr)
    {
        pan = partner->pan;
        type = partner->type;
        return;
    }
    pan = locked (add<Cparam> ("pan", strip, -100.0f, 100.0f, 101, "%+f"));
    // Strips from 48 up get five types, which cuts off the last one, "GRP".
    type = addEnum (*this, "type", strip, kSendTypes, strip < 48 ? 6 : 5);
}

// Strips below 64 get the full set, the matrices only switch and fader, and of the two main strips
// just 70 has a pan. That pan is left unlocked, unlike the others.
Cchmix::Cchmix (int strip, int count) : Cnode ("mix", NodeType::Mix, strip), sendCount (count)
{
    on = addOnOff (*this, "on", strip);
    fader = add<Cparam> ("fader", strip, -90.0f, 10.0f, 1024, "#f");
    if (strip < 64)
        st = addOnOff (*this, "st", strip);
    if (strip < 64)
        pan = locked (add<Cparam> ("pan", strip, -100.0f, 100.0f, 101, "%+f"));
    else if (strip == 70)
        pan = add<Cparam> ("pan", strip, -100.0f, 100.0f, 101, "%+f");
    if (strip < 64)
    {
        mono = addOnOff (*this, "mono", strip);
        mlevel = add<Cparam> ("mlevel", strip, -90.0f, 10.0f, 161, "#l");
    }
    // The partner must already exist, so the sends are built in ascending order: n = 2 gets null
    // and creates its own leaves, n = 3 gets sends[2].
    for (int n = 0; n < count; ++n)
        sends.push_back (add<Cchsend> (strip, n, n % 2 == 1 ? sends[static_cast<size_t> (n - 1)] : nullptr));
}

Cgrpmap::Cgrpmap (int strip) : Cnode ("grp", NodeType::Mix, strip)
{
    // Matrices and main strips keep an empty "grp" node whose two leaves are not created.
    if (strip >= 64)
        return;
    // Both leaves are bit masks, eight bits (255) and six bits (63). The format writes a percent
    // sign and binary digits: 5 in the first becomes %00000101.
    dca = add<Cparam> ("dca", strip, 255, "%%%08b");
    mute = add<Cparam> ("mute", strip, 63, "%%%06b");
}

Cchautomix::Cchautomix (int strip) : Cnode ("automix", NodeType::Automix, strip)
{
    // Channels from the ninth on still get the leaf, but with "OFF" as its only value.
    group = addEnum (*this, "group", strip, kAutomixGroups, strip < 8 ? 3 : 1);
    weight = add<Cparam> ("weight", strip, -12.0f, 12.0f, 49, "%+5.1f", Unit::Decibels);
}

//==============================================================================
Cchannel::Cchannel (const char* stripName, int strip, int kind) : Cnode (stripName, kind, strip)
{
    // The kind decides which sections exist, while the strip number decides what each section
    // contains, so the two arguments have to match. A kind named in none of these tests gets just
    // config, equaliser, mix and groups; the pointers of the other sections must be checked before
    // use.
    const bool channel = kind == NodeType::Channel;
    const bool hasDynamics = channel || kind == NodeType::Bus || kind == NodeType::Main || kind == NodeType::Matrix;

    config = add<Cchconfig> (strip);
    if (channel)
        delay = add<Cchdelay> (strip);
    if (channel || kind == NodeType::AuxIn || kind == NodeType::Matrix)
        preamp = add<Cchpreamp> (strip);
    if (channel)
        gate = add<Cchgate> (strip);
    if (hasDynamics)
    {
        dyn = add<Cchcomp> (strip);
        insert = add<Cchinsert> (strip);
    }
    // Inputs below 48 have four bands, buses, matrices and main strips six.
    eq = add<Cchpeq> (strip < 48 ? 4 : 6, strip);
    mix = add<Cchmix> (strip, sendCountOf (strip));
    grp = add<Cgrpmap> (strip);
    if (channel)
        automix = add<Cchautomix> (strip);
}
