// The surface's ring law, display text and assignment-display labels.

#include "setup/surface/surfacetext.h"

#include <gtest/gtest.h>

using namespace surfacetext;

namespace
{
TEST (SurfaceText, RingLaw)
{
    struct Case
    {
        int v, n;
        bool centred;
        int ring;
    };
    const Case cases[] = {
        { 50, 101, true, 6 },  { 49, 101, true, 5 },  { 51, 101, true, 7 }, { 100, 101, true, 11 }, { 0, 101, true, 1 },
        { 0, 145, false, 1 },  { 72, 145, false, 6 }, { 144, 145, false, 11 }, { 55, 101, false, 6 }, { 0, 0, false, 1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ (ringValue (c.v, c.n, c.centred), c.ring) << c.v << " of " << c.n;
}

TEST (SurfaceText, DisplayTextIsSevenBitAndOfFixedWidth)
{
    EXPECT_EQ (displayText ("Kick", 6), "Kick  ");
    EXPECT_EQ (displayText ("Overheads", 6), "Overhe");
    EXPECT_EQ (displayText ("Caf\xC3\xA9 \xE2\x82\xAC", 6), "Caf? ?");
    EXPECT_EQ (displayText ("\x80\xFFx", 4), "??x ");
    EXPECT_EQ (displayText ("", 2), "  ");
}

TEST (SurfaceText, LongTextsAreShortened)
{
    EXPECT_EQ (dropFirstBlank ("12.5 kHz"), "12.5kHz");
    EXPECT_EQ (dropFirstBlank ("250 ms"), "250 ms");
    EXPECT_EQ (dropFirstBlank (" 1.20 s"), " 1.20s");
    EXPECT_EQ (dropSeparators ("Ch.1: Gain"), "Ch1Gain");
    EXPECT_EQ (dropSeparators ("A: B"), "A: B");
    EXPECT_STREQ (unitSuffix (8), " kHz");
    EXPECT_STREQ (unitSuffix (42), " ");
}

TEST (SurfaceText, SelectedStripLabels)
{
    const std::pair<int, const char*> cases[] = { { 0, "Ch 1" }, { 31, "Ch32" }, { 32, "Au 1" }, { 41, "F 1R" }, { 47, "F 4R" },
                                                   { 48, "Bu 1" }, { 57, "Bu10" }, { 69, "Mt 6" }, { 70, "LR  " }, { 71, "M/C " } };
    for (const auto& [strip, label] : cases)
        EXPECT_EQ (selectedStripLabel (strip), label) << strip;
}

TEST (SurfaceText, SourceLabels)
{
    struct Case
    {
        int selected, source, block;
        const char* label;
    };
    const Case cases[] = {
        { 3, 0, -1, "" },      // no source
        { 3, 4, 0, "" },       // its own local input
        { 3, 6, 0, "In06" },   // another local input
        { 3, 4, 4, "A" },      // AES50 A input 4 on the channel's own number
        { 3, 14, 5, "A14" },   // block "A9-16" for inputs 9-16
        { 9, 10, 11, "B" },    // "B9-16" on channel 10's own number
        { 9, 11, 11, "B11" },
        { 0, 1, 16, "C" },
        { 0, 1, 19, "C25" },
        { 34, 35, 0, "" },     // aux input 3 on its own
        { 0, 35, 0, "Au 3" },
        { 0, 33, 2, "" },      // aux 1 from local input 1, on channel 1
        { 5, 34, 2, "In02" },  // "AN1-4": local inputs
        { 5, 34, 5, "A02" },   // "A1-4"
        { 5, 35, 4, "Au 3" },  // "A1-2" carries aux 1-2 only
        { 5, 33, 11, "C01" },  // "CARD1-4"
        { 5, 37, -1, "Au 5" },
        { 36, 37, -1, "" },
        { 5, 39, -1, "USBL" },
        { 5, 48, -1, "F 4R" },
        { 5, 64, -1, "Bu16" },
        { 50, 0, -1, "" },     // strips from 40 on show no source
    };
    for (const Case& c : cases)
        EXPECT_EQ (sourceLabel (c.selected, c.source, c.block), c.label) << c.selected << " " << c.source << " " << c.block;
}
} // namespace
