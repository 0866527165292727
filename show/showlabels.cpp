/*
 * Builds three lists of label texts once, during static initialisation, by appending fixed names
 * and numbered runs in a set order. A label belongs to a leaf only by its position, so inserting,
 * dropping or moving a text shifts the labels after it. The blocks for returns and for mains and
 * groups are shared, which keeps the strips in the same order in the channel safes and the snippet
 * filter.
 */
#include "show/showlabels.h"

#include <cstdio>

namespace
{
using Labels = std::vector<std::string>;

// prefix + n for n = first .. last, with two digits when wide.
void numbered (Labels& out, const char* prefix, int first, int last, bool wide, const char* suffix = "")
{
    for (int n = first; n <= last; ++n)
    {
        char text[32];
        // Wide with prefix "Bus ", n = 3 and suffix " Send" gives "Bus 03 Send". A text over 31
        // characters would be cut to fit the buffer.
        std::snprintf (text, sizeof (text), wide ? "%s%02d%s" : "%s%d%s", prefix, n, suffix);
        out.emplace_back (text);
    }
}

void append (Labels& out, std::initializer_list<const char*> texts) { out.insert (out.end(), texts.begin(), texts.end()); }

// Aux inputs 1-8 and the effects returns 1L .. 4R.
void returns (Labels& out)
{
    numbered (out, "Aux ", 1, 8, true);
    for (int fx = 1; fx <= 4; ++fx)
        for (const char* side : { "L", "R" })
            out.push_back ("FX " + std::to_string (fx) + side);
}

// Matrices 1-6, the two mains and DCA groups 1-8.
void mainsAndGroups (Labels& out)
{
    numbered (out, "Matrix ", 1, 6, false);
    append (out, { "Left/Right", "Center/Mono" });
    numbered (out, "DCA ", 1, 8, false, " Group");
}

Labels makeParamSafeLabels()
{
    Labels out { "HA Config", "Scribble Strip", "Eq", "Gate & Comp", "Insert", "Groups", "Fader, Pan", "Mute" };
    numbered (out, "Bus ", 1, 16, true, " Send");
    append (out, { "Matrix Sends", "Config", "Eq", "Gate & Comp", "Insert", "Groups", "Fader, Pan", "Mute" });
    append (out, { "Configuration", "Monitor", "Routing", "Out Patch" });
    return out;
}

Labels makeChannelSafeLabels()
{
    Labels out;
    numbered (out, "Ch ", 1, 32, true);
    returns (out);
    numbered (out, "Bus ", 1, 16, true);
    mainsAndGroups (out);
    // The effects start at index 80, after 32 channels and three runs of 16.
    numbered (out, "FX ", 1, 8, false);
    return out;
}

// The snippet page cuts this list by index: 13 sections from 0, 8 effects from 13, 4 mixer entries
// from 21, then five runs of 16 from 25, which ends at 105.
Labels makeSnippetFilterLabels()
{
    Labels out { "HA Config", "Source, Scribble", "Eq",          "Gate&Comp",       "Insert",    "Groups", "Fader,Pan",
                 "Mute",      "Bus 1-8 Sends",    "Bus 9-12 Sends", "Bus 13-16 Sends", "M/C Sends", "Mtx Sends" };
    numbered (out, "FX ", 1, 8, false);
    append (out, { "Monitor", "Talkback", "Routing", "Out Patch" });
    numbered (out, "Ch ", 1, 32, true);
    returns (out);
    numbered (out, "Bus ", 1, 16, true);
    mainsAndGroups (out);
    return out;
}
} // namespace

// Static initialisers in other files must not read these lists, as the order between files is not
// fixed.
const std::vector<std::string> paramSafeLabels = makeParamSafeLabels();
const std::vector<std::string> channelSafeLabels = makeChannelSafeLabels();
const std::vector<std::string> snippetFilterLabels = makeSnippetFilterLabels();
