/*
 * Decides for one scene line, from the safe masks, whether the recall must skip it. isSceneSafe
 * reads the masks, finds the kind of line by its prefix and turns a strip's name into a bit
 * number; a bit for the whole kind or the whole strip settles the matter before any section rule
 * is asked. Head-amp lines name no strip, so they are traced through source and input routing to
 * the strips that use them. Only mixLineSafe changes the text, and a line it has rewritten still
 * counts as not protected.
 */
#include "model/show/scenesafe.h"

#include "model/console/croot.h"

#include <cstdio>
#include <cstring>

namespace
{
bool bit (int mask, int k) { return ((mask >> k) & 1) != 0; }

bool beginsWith (const char* text, const char* prefix) { return std::strncmp (text, prefix, std::strlen (prefix)) == 0; }

// The masks the filter reads, all from the console's show.
struct SafeMasks
{
    int params = 0; // "safes" of scene 000
    int inputs = 0, mxsends = 0, mxbuses = 0, console = 0, chan16 = 0, chan32 = 0, returns = 0, buses = 0, lrmtxdca = 0, effects = 0;
};

// The console tree must already hold its show file, header and scene 000 when this runs.
SafeMasks readMasks (const Croot& root)
{
    SafeMasks m;
    const Cshowfile& show = *root.consoleShow->showfile;
    const Cshowentry& h = *show.header;
    m.params = show.scenes[0]->safes->getValue();
    m.inputs = h.inputs->getValue();
    m.mxsends = h.mxsends->getValue();
    m.mxbuses = h.mxbuses->getValue();
    m.console = h.console->getValue();
    m.chan16 = h.chan16->getValue();
    m.chan32 = h.chan32->getValue();
    m.returns = h.returns->getValue();
    m.buses = h.buses->getValue();
    m.lrmtxdca = h.lrmtxdca->getValue();
    m.effects = h.effects->getValue();
    return m;
}

// The strip named by the field that follows a prefix of the given length and its "/": the
// index 0..count-1 of the name ("01".. with twoDigits, "1".. otherwise), or -1 when no strip of
// that kind has the name. section is set to the text after the field and its "/" (empty when
// the field ends the path).
int stripOf (char* text, size_t prefixLength, int count, bool twoDigits, char*& section)
{
    char* field = text + prefixLength;
    if (*field != '/')
        return -1;
    ++field;
    size_t length = 0;
    while (field[length] != 0 && field[length] != '/' && field[length] != ' ')
        ++length;
    // On this return and the one above, section is not set, so callers test the result before they
    // read it.
    if (length < 1 || length > 2)
        return -1;
    // A field that ends at a space leaves section at the closing NUL, so values are not taken for
    // a section: "ch/01/mix ON" gives "mix ON", while "ch/01 ON" gives empty text.
    section = field[length] == '/' ? field + length + 1 : field + length + std::strlen (field + length);
    // Comparing with printed names makes the zero padding count: with twoDigits "01" is index 0,
    // while "1" matches nothing.
    for (int n = 0; n < count; ++n)
    {
        char name[12];
        std::snprintf (name, sizeof (name), twoDigits ? "%02d" : "%d", n + 1);
        if (std::strlen (name) == length && std::strncmp (name, field, length) == 0)
            return n;
    }
    return -1;
}

// A send named right after "mix/" in a section text: its number 0..count-1, or -1.
int sendOf (const char* section, int count)
{
    // "mix/03/pan" gives 2. The strip's own line "mix ON" has no "/" after "mix" and gives -1,
    // which sends it on to mixLineSafe.
    if (! beginsWith (section, "mix/"))
        return -1;
    const char* name = section + 4;
    size_t length = 0;
    while (name[length] != 0 && name[length] != '/' && name[length] != ' ')
        ++length;
    for (int n = 0; n < count; ++n)
    {
        char text[12];
        std::snprintf (text, sizeof (text), "%02d", n + 1);
        if (std::strlen (text) == length && std::strncmp (text, name, length) == 0)
            return n;
    }
    return -1;
}

// The strip's own mix line: with bits 6 and 7 of the mask it is dropped; bit 7 alone protects
// the first value ("ON"/"OFF") and bit 6 alone every value after it, by rewriting them to "\".
bool mixLineSafe (char* section, int mask)
{
    const bool level = bit (mask, 6);
    const bool mute = bit (mask, 7);
    if (level && mute)
        return true;
    if (! level && ! mute)
        return false;

    const size_t length = std::strlen (section);
    // Index 4 is the first character after "mix" and its separator; one extra space is skipped.
    size_t first = 4;
    if (first < length && section[first] == ' ')
        ++first;
    if (first >= length)
        return false;

    if (mute)
    {
        // Only the leading letter changes: "mix ON -3.0" becomes "mix \N -3.0", and the values
        // after it are recalled as they stand.
        if (section[first] == 'O')
            section[first] = '\\';
        return false;
    }
    size_t p = first;
    while (p < length && section[p] != ' ')
        ++p;
    if (p >= length)
        return false;
    // Starts after the space that ends the first value and overwrites later spaces too: in "mix ON
    // -3.0 ON" the last seven characters become "\". At most 99 are rewritten, and the length
    // stays the same, so the buffer needs no spare room.
    for (size_t k = p + 1, n = 0; k < length && n < 99; ++k, ++n)
        section[k] = '\\';
    return false;
}

// The rule for the sections of an input strip (sendCount 16, mask "inputs") or a bus (6 sends,
// mask "mxbuses").
bool stripSectionSafe (char* section, int mask, bool bus, int mxsends)
{
    // These are prefix tests, so a bit also covers the longer paths below a section, such as
    // "eq/1". A section that fits none of them passes.
    if (beginsWith (section, "preamp") || beginsWith (section, "delay"))
        return bit (mask, 0);
    if (beginsWith (section, "conf"))
        return bit (mask, 1);
    if (beginsWith (section, "eq"))
        return bit (mask, 2);
    if (beginsWith (section, "gate") || beginsWith (section, "dyn"))
        return bit (mask, 3);
    if (beginsWith (section, "ins"))
        return bit (mask, 4);
    if (beginsWith (section, "grp"))
        return bit (mask, 5);
    if (beginsWith (section, "mix"))
    {
        // Sends are told apart first, because they begin with "mix" like the strip's own line. For
        // an input, "mix/03" reads bit 2 of mxsends; the sends of a bus all share bit 0 of its
        // mask.
        const int send = sendOf (section, bus ? 6 : 16);
        if (send >= 0)
            return bus ? bit (mask, 0) : bit (mxsends, send);
        return mixLineSafe (section, mask);
    }
    return false;
}

// Whether a channel (0-31) or aux input (32-39) that the masks keep safe takes its input from
// head-amp n.
bool stripUsesHeadamp (const Croot& root, int strip, int n)
{
    const Cparam* source = root.strips[static_cast<size_t> (strip)]->config->source;
    if (source == nullptr)
        return false;
    // Only sources 1-32 are reached through the input blocks; with any other value the strip uses
    // no head-amp here.
    const int s = source->getValue();
    if (s < 1 || s > 32)
        return false;
    // Each routing leaf covers eight sources and holds the number of a block of eight head-amps.
    // Source 10 reads the second leaf; if that holds 2, the head-amp is 2 * 8 + 1 = 17.
    const int v = root.config->routingLeaves[static_cast<size_t> (Cconfig::kInBlock + (s - 1) / 8)]->getValue();
    return v * 8 + (s - 1) % 8 == n;
}

bool headampSafe (const Croot& root, const char* text, const SafeMasks& m)
{
    // Either bit protects all head-amps, whichever strips use them.
    if (bit (m.params, 6) || bit (m.inputs, 0))
        return true;
    const char* digits = text + 8; // after "headamp/"
    if (std::strncmp (text, "headamp/", 8) != 0 || digits[0] == 0 || digits[1] == 0 || digits[2] == 0)
        return false;
    // The low four bits of an ASCII digit are its value, so "017" gives 17. The number is only
    // compared, not used as an index.
    const int n = (digits[0] & 15) * 100 + (digits[1] & 15) * 10 + (digits[2] & 15);
    // Each channel mask holds 16 strips, so bit 0 of chan32 is strip index 16; the aux inputs
    // follow from index 32.
    for (int c = 0; c < 16; ++c)
        if (bit (m.chan16, c) && stripUsesHeadamp (root, c, n))
            return true;
    for (int c = 0; c < 16; ++c)
        if (bit (m.chan32, c) && stripUsesHeadamp (root, 16 + c, n))
            return true;
    for (int a = 0; a < 8; ++a)
        if (bit (m.returns, a) && stripUsesHeadamp (root, 32 + a, n))
            return true;
    return false;
}

bool configSafe (const char* text, const SafeMasks& m)
{
    const char* rest = text + 6; // after "config"
    if (*rest == '/')
        ++rest;
    else
        rest = "";
    // Talkback is decided before bit 5 is read, so that bit, which protects all other config
    // lines, leaves it alone.
    if (beginsWith (rest, "talk"))
        return bit (m.params, 1);
    if (bit (m.params, 5))
        return true;
    if (beginsWith (rest, "rout"))
        return bit (m.params, 8) || bit (m.console, 2);
    if (beginsWith (rest, "solo"))
        return bit (m.console, 1);
    return bit (m.console, 0);
}
} // namespace

bool isSceneSafe (char* t)
{
    const Croot* root = consoleRoot;
    if (t == nullptr || root == nullptr)
        return false;
    // Read afresh for each line, so a changed mask counts from the next line on.
    const SafeMasks m = readMasks (*root);
    char* section = nullptr;

    if (beginsWith (t, "ch"))
    {
        const int c = stripOf (t, 2, 32, true, section);
        if (c < 0)
            return false;
        // The whole-strip tests come before the section rules, so a fully protected line is
        // returned without being rewritten.
        if (bit (m.params, 4) || (beginsWith (section, "preamp") && bit (m.params, 6)))
            return true;
        if (c < 16 ? bit (m.chan16, c) : bit (m.chan32, c - 16))
            return true;
        return stripSectionSafe (section, m.inputs, false, m.mxsends);
    }
    if (beginsWith (t, "auxin"))
    {
        const int a = stripOf (t, 5, 8, true, section);
        if (a < 0)
            return false;
        if (bit (m.params, 4) || (beginsWith (section, "preamp") && bit (m.params, 6)) || bit (m.returns, a))
            return true;
        return stripSectionSafe (section, m.inputs, false, m.mxsends);
    }
    // Must come before the "fx" test, whose prefix fits these lines too: there "fxrtn/01" would
    // find no "/" after "fx" and pass unprotected.
    if (beginsWith (t, "fxrtn"))
    {
        const int r = stripOf (t, 5, 8, true, section);
        if (r < 0)
            return false;
        // The returns mask holds the aux inputs in bits 0-7 and these strips in bits 8-15:
        // "fxrtn/03" reads bit 10.
        if (bit (m.params, 4) || bit (m.returns, 8 + r))
            return true;
        return stripSectionSafe (section, m.inputs, false, m.mxsends);
    }
    if (beginsWith (t, "bus"))
    {
        const int u = stripOf (t, 3, 16, true, section);
        if (u < 0)
            return false;
        if (bit (m.params, 3) || bit (m.buses, u))
            return true;
        return stripSectionSafe (section, m.mxbuses, true, m.mxsends);
    }
    // Matrix, main and DCA lines share one mask: bits 0-5, 6-7 and 8-15. They are kept or passed
    // whole, without section rules.
    if (beginsWith (t, "mtx"))
    {
        const int x = stripOf (t, 3, 6, true, section);
        return x >= 0 && bit (m.lrmtxdca, x);
    }
    if (beginsWith (t, "main"))
    {
        // The name must end where the prefix does, so that a longer one such as "main/mx" is not
        // taken for "main/m".
        auto names = [t] (const char* strip) {
            const size_t n = std::strlen (strip);
            return std::strncmp (t, strip, n) == 0 && (t[n] == '/' || t[n] == ' ' || t[n] == 0);
        };
        if (names ("main/st"))
            return bit (m.lrmtxdca, 6);
        if (names ("main/m"))
            return bit (m.lrmtxdca, 7);
        return false;
    }
    if (beginsWith (t, "dca"))
    {
        const int d = stripOf (t, 3, 8, false, section);
        return d >= 0 && bit (m.lrmtxdca, 8 + d);
    }
    if (beginsWith (t, "fx"))
    {
        const int e = stripOf (t, 2, 8, false, section);
        if (e < 0)
            return false;
        return bit (m.params, 2) || bit (m.effects, e);
    }
    if (beginsWith (t, "config"))
        return configSafe (t, m);
    if (beginsWith (t, "outputs"))
        return bit (m.params, 7) || bit (m.console, 3);
    if (beginsWith (t, "headamp"))
        return headampSafe (*root, t, m);
    // A line that begins with "-" is protected whatever the masks hold; any other path that no
    // test above knows is recalled.
    return t[0] == '-';
}
