// The effect-type table, the slot type lists and the effects slots' re-ranging.

#include "model/console/cfxunit.h"
#include "model/console/fxtable.h"
#include "tests/model/record_capture.h"
#include "tests/model/save_load_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{
// Linear search that compares by content. An unknown keyword gives -1, which the table functions
// treat as a type with no parameters, so a misspelt keyword passed on to paramOf comes back as -1
// there too.
int typeOf (const std::string& keyword)
{
    for (int t = 0; t < kNumFxTypes; ++t)
        if (keyword == fxTypeKeyword (t))
            return t;
    return -1;
}

// Index of the first parameter of that name within one type. With type -1 the count is 0, the loop
// never runs and the result is -1, so callers need only check this one value before indexing.
int paramOf (int type, const std::string& name)
{
    for (int i = 0; i < fxParamCount (type); ++i)
        if (name == fxParamName (type, i))
            return i;
    return -1;
}

// The sign of steps picks the scale, positive for linear or enumerated and negative for
// logarithmic, and its magnitude is the number of values. The highest step is one less: 61 gives
// 60 and -51 gives 50.
int maxStepOf (const FxParamDescriptor& d) { return d.steps > 0 ? d.steps - 1 : -d.steps - 1; }

// Copies the entry texts so that whole lists can be compared by content. The table's array has no
// end mark that is used here; steps alone bounds the read. A missing descriptor or a parameter
// without texts gives an empty list.
std::vector<std::string> textsOf (int type, int parameter)
{
    std::vector<std::string> texts;
    const FxParamDescriptor* d = fxParamDescriptor (type, parameter);
    if (d != nullptr && d->texts != nullptr)
        for (int i = 0; i < d->steps; ++i)
            texts.emplace_back (d->texts[i]);
    return texts;
}

// Cuts at each separator through std::getline, so empty text gives no parts and a separator at the
// very end adds no empty last part.
std::vector<std::string> split (const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream in (text);
    for (std::string part; std::getline (in, part, separator);)
        parts.push_back (part);
    return parts;
}

//==============================================================================
TEST (FxTypeTable, TypesCategoriesCountsAndFlags)
{
    // The expected rows are grouped by category, not by index, so each one carries its own table
    // index.
    struct Row
    {
        int index;
        const char* keyword;
        int count;
        int category;
    };
    const Row rows[] = {
        { 0, "HALL", 12, 1 },   { 1, "CHAM", 16, 1 },  { 2, "ROOM", 16, 1 },   { 3, "RPLT", 16, 1 },  { 4, "PLAT", 12, 1 },
        { 5, "AMBI", 10, 1 },   { 6, "GATE", 10, 1 },  { 7, "RVRS", 9, 1 },    { 8, "VRM", 13, 2 },   { 9, "VREV", 10, 2 },
        { 10, "CRS", 11, 3 },   { 11, "FLNG", 12, 3 }, { 27, "PHAS", 12, 3 },  { 28, "ROTA", 8, 3 },  { 58, "DIMC", 7, 3 },
        { 12, "PIT", 6, 4 },    { 13, "PIT2", 12, 4 }, { 14, "CR/R", 12, 5 },  { 15, "FL/R", 12, 5 }, { 16, "D/RV", 12, 5 },
        { 17, "D/CR", 12, 5 },  { 18, "D/FL", 12, 5 }, { 19, "MODD", 13, 6 },  { 20, "DLY", 12, 7 },  { 21, "3TAP", 15, 7 },
        { 22, "4TAP", 15, 7 },  { 23, "GEQ", 32, 8 },  { 24, "GEQ2", 64, 8 },  { 25, "TEQ", 32, 8 },  { 26, "TEQ2", 64, 8 },
        { 29, "WAVD", 6, 9 },   { 30, "LIM", 8, 9 },   { 59, "CMB", 29, 9 },   { 60, "CMB2", 58, 9 }, { 31, "ENH", 9, 10 },
        { 32, "ENH2", 16, 10 }, { 33, "EXC", 7, 10 },  { 34, "EXC2", 14, 10 }, { 35, "AMP", 9, 10 }, { 36, "AMP2", 18, 10 },
        { 37, "DRV", 10, 10 },  { 38, "DRV2", 20, 10 }, { 39, "IMG", 7, 10 },  { 40, "PAN", 9, 10 },  { 41, "FILT", 14, 10 },
        { 42, "DES", 6, 10 },   { 43, "DES2", 6, 10 }, { 55, "SON", 8, 10 },   { 56, "EDI", 8, 10 },  { 57, "SUB", 10, 10 },
        { 44, "P1A", 11, 11 },  { 45, "P1A2", 22, 11 }, { 46, "PQ5", 9, 11 },  { 47, "PQ5S", 18, 11 }, { 48, "FAC", 7, 12 },
        { 49, "FAC1M", 13, 12 }, { 50, "FAC2", 14, 12 }, { 51, "LEC", 5, 12 }, { 52, "LEC2", 10, 12 }, { 53, "ULC", 6, 12 },
        { 54, "ULC2", 12, 12 },
    };
    // Together with the size of seen after the loop this proves that each row has its own index: a
    // duplicate would keep the array at 61 but leave the set smaller.
    ASSERT_EQ (std::size (rows), 61u);
    // Being dual follows neither from a 2 in the keyword nor from an even count: PIT2 and HALL,
    // both with 12 parameters, are not dual, while WAVD, SON and SUB are.
    const std::set<int> dual = { 24, 26, 29, 32, 34, 36, 38, 43, 45, 47, 50, 52, 54, 55, 57, 60 };
    std::set<int> seen;
    for (const Row& r : rows)
    {
        SCOPED_TRACE (r.keyword);
        seen.insert (r.index);
        const FxTypeRow& row = fxTypeTable[r.index];
        EXPECT_STREQ (row.keyword, r.keyword);
        EXPECT_STREQ (fxTypeKeyword (r.index), r.keyword);
        EXPECT_EQ (row.count, r.count);
        EXPECT_EQ (fxParamCount (r.index), r.count);
        EXPECT_EQ (row.category, r.category);
        // The two ranges hold 5 and 29 types, 34 together, which is the length of the type list
        // that FxSlotTypes expects for the later slots. ROTA (28) and 58 to 60 stay outside.
        const bool insertSlots = (r.index >= 23 && r.index <= 27) || (r.index >= 29 && r.index <= 57);
        EXPECT_EQ ((row.flags & FxFlags::SlotsFiveToEight) != 0, insertSlots);
        EXPECT_EQ (fxTypeIsDual (r.index), dual.count (r.index) == 1);
        // Masks out the two known flags; any other bit set in a row fails, so a new flag has to be
        // added here as well.
        EXPECT_EQ (row.flags & ~(FxFlags::SlotsFiveToEight | FxFlags::Dual), 0);
    }
    EXPECT_EQ (seen.size(), 61u);

    // Out of range reads as nothing.
    EXPECT_EQ (fxParamCount (-1), 0);
    EXPECT_EQ (fxParamCount (61), 0);
    EXPECT_STREQ (fxTypeKeyword (-1), "");
    // HALL has parameters 0 to 11, so 12 is the first index past its end. Names and keywords out
    // of range read as an empty string, whereas entry texts read as null.
    EXPECT_STREQ (fxParamName (0, 12), "");
    EXPECT_EQ (fxEnumTexts (0, -1), nullptr);
    EXPECT_FALSE (fxTypeIsDual (-1));
}

TEST (FxTypeTable, LongNamesByTypeIndex)
{
    const std::pair<int, const char*> names[] = { { 0, "Hall Reverb" },    { 21, "3-Tap Delay" },       { 40, "Tremolo / Panner" },
                                                  { 49, "M/S Fair Compressor" }, { 56, "Halden HX1" }, { 60, "Dual Combinator" } };
    for (const auto& [type, name] : names)
        EXPECT_STREQ (fxTypeLongName (type), name) << type;
    EXPECT_STREQ (fxTypeLongName (61), "");
    EXPECT_STREQ (fxTypeLongName (-1), "");
}

// Checks the enumerations from both sides. Each use below is resolved to a type and parameter and
// its descriptor compared with the listed texts; then every parameter that was not listed must
// have a format and no entry texts. A new enumeration parameter therefore has to be added to this
// list and to the total.
TEST (FxTypeTable, EnumerationsCarryTheirEntryTexts)
{
    // Entry texts, then the parameters that use them ("TYPE:Param").
    const std::pair<const char*, const char*> uses[] = {
        { "OFF|ON",
          "VRM:Freeze VREV:Vintage 3TAP:X-Feed 3TAP:Mono 3TAP:Dry 4TAP:X-Feed 4TAP:Mono 4TAP:Dry LIM:STLink LIM:AutoGain "
          "ENH:Solo ENH2:SoloA ENH2:SoloB EXC:Solo EXC2:SoloA EXC2:SoloB AMP:Cabinet AMP2:CabinetA AMP2:CabinetB "
          "FILT:SideChain P1A:On P1A:Transf P1A2:OnA P1A2:TransfA P1A2:OnB P1A2:TransfB PQ5:On PQ5:Transf PQ5S:OnA "
          "PQ5S:TransfA PQ5S:OnB PQ5S:TransfB FAC:On FAC1M:On FAC2:OnA FAC2:OnB LEC:On LEC2:OnA LEC2:OnB ULC:On "
          "ULC2:OnA ULC2:OnB SON:OnA SON:OnB EDI:On SUB:OnA SUB:OnB DIMC:On DIMC:Dry DIMC:Sw1 DIMC:Sw2 DIMC:Sw3 "
          "DIMC:Sw4 CMB:On CMB:AutoRel CMB:SBCOn CMB2:OnA CMB2:AutoRelA CMB2:SBCOnA CMB2:OnB CMB2:AutoRelB CMB2:SBCOnB" },
        { "FRONT|REAR", "VREV:Output" },
        { "1/4|1/3|3/8|1/2|2/3|3/4|1|1/4X|1/3X|3/8X|1/2X|2/3X|3/4X|1X", "D/RV:Pattern D/CR:Pattern D/FL:Pattern" },
        { "1|1/2|2/3|3/2", "MODD:Factor" },
        { "PAR|SER", "MODD:Serial" },
        { "AMB|CLUB|HALL", "MODD:Rtype" },
        { "ST|X|M", "DLY:Mode" },
        { "1/4|3/8|1/2|2/3|1|4/3|3/2|2|3",
          "DLY:FactorL DLY:FactorR 3TAP:FactorA 3TAP:FactorB 4TAP:FactorA 4TAP:FactorB 4TAP:FactorC" },
        { "RUN|STOP", "ROTA:Stop" },
        { "SLOW|FAST", "ROTA:Fast" },
        { "LP|HP|BP|NO", "FILT:Mode" },
        { "TRI|SIN|SAW|SAW-|RMP|SQU|RND", "FILT:Wave" },
        { "2POL|4POL", "FILT:4-Pole" },
        // "MS" of "DES" (stereo / mid-side) carries the texts of "Male".
        { "FEM|MALE", "DES:Male DES:MS DES2:MaleA DES2:MaleB" },
        { "20|30|60|100", "P1A:LoFreq P1A2:LoFreqA P1A2:LoFreqB" },
        { "3k|4k|5k|8k|10k|12k|16k", "P1A:HiFreq P1A2:HiFreqA P1A2:HiFreqB" },
        { "5k|10k|20k", "P1A:HiAttenF P1A2:HiAttenFA P1A2:HiAttenFB" },
        { "200|300|500|700|1000", "PQ5:LoFreq PQ5S:LoFreqA PQ5S:LoFreqB" },
        { "200|300|500|700|1k|1k5|2k|3k|4k|5k|7k", "PQ5:MidFreq PQ5S:MidFreqA PQ5S:MidFreqB" },
        { "1k5|2k|3k|4k|5k", "PQ5:HiFreq PQ5S:HiFreqA PQ5S:HiFreqB" },
        { "COMP|LIM", "LEC:Mode LEC2:ModeA LEC2:ModeB" },
        { "4|8|12|20|ALL", "ULC:Ratio ULC2:RatioA ULC2:RatioB" },
        { "ST|M/S", "EDI:InMode EDI:OutMode" },
        { "LO|MID|HI", "SUB:RangeA SUB:RangeB" },
        { "M|ST", "DIMC:Mode" },
        { "OFF|Bd1|Bd2|Bd3|Bd4|Bd5", "CMB:SoloBd CMB2:SoloBdA CMB2:SoloBdB" },
        { "12|48", "CMB:Slope CMB2:SlopeA CMB2:SlopeB" },
        { "1.1|1.2|1.3|1.5|1.7|2|2.5|3|3.5|4|5|7|10|LIM", "CMB:Ratio CMB2:RatioA CMB2:RatioB" },
        { "GR|PEAK|SBC", "CMB:MeterSel CMB2:MeterSelA CMB2:MeterSelB" },
    };

    // Pairs of type and parameter already met. Inserting reports a use listed twice, and the
    // closing sweep skips whatever is in here.
    std::set<std::pair<int, int>> listed;
    for (const auto& [texts, users] : uses)
    {
        for (const std::string& use : split (users, ' '))
        {
            SCOPED_TRACE (use);
            // The first colon divides type from parameter, so "3TAP:X-Feed" gives type "3TAP" and
            // parameter "X-Feed". Uses are separated by blanks, hence no name in the list may
            // contain one.
            const auto colon = use.find (':');
            const int type = typeOf (use.substr (0, colon));
            const int parameter = paramOf (type, use.substr (colon + 1));
            // Stops the test instead of going on, because the descriptor pointer is dereferenced
            // just below. It catches a wrong type keyword as well as a wrong parameter name.
            ASSERT_GE (parameter, 0);
            EXPECT_TRUE (listed.insert ({ type, parameter }).second);
            const FxParamDescriptor* d = fxParamDescriptor (type, parameter);
            // An empty format is what marks an enumeration. Its value is the position in the list,
            // so the range runs from 0 to the number of entries less one: "LP|HP|BP|NO" has 4
            // steps and a maximum of 3.
            EXPECT_STREQ (d->format, "");
            EXPECT_EQ (d->unitFlags, 0);
            EXPECT_EQ (d->minimum, 0.0f);
            EXPECT_EQ (d->maximum, static_cast<float> (d->steps - 1));
            EXPECT_EQ (textsOf (type, parameter), split (texts, '|'));
            // Compares addresses, not texts: the function must hand out the table's own array. The
            // slot tests rely on the same identity when they compare a leaf's entries.
            EXPECT_EQ (fxEnumTexts (type, parameter), d->texts);
        }
    }
    EXPECT_EQ (listed.size(), 127u);

    // No other parameter is an enumeration.
    for (int t = 0; t < kNumFxTypes; ++t)
        for (int i = 0; i < fxParamCount (t); ++i)
            if (listed.count ({ t, i }) == 0)
            {
                EXPECT_STRNE (fxTypeTable[t].params[i].format, "") << fxTypeKeyword (t) << " " << fxParamName (t, i);
                EXPECT_EQ (fxEnumTexts (t, i), nullptr);
            }
}

// Every descriptor is well formed and its default is a value the leaf can hold.
TEST (FxTypeTable, DescriptorsAndDefaults)
{
    // One leaf is configured again for every parameter in turn, so the values read below also
    // depend on each configuration fully replacing the one before.
    Cparam leaf ("p", 0, 0, 0);
    for (int t = 0; t < kNumFxTypes; ++t)
    {
        for (int i = 0; i < fxParamCount (t); ++i)
        {
            const FxParamDescriptor& d = fxTypeTable[t].params[i];
            SCOPED_TRACE (std::string (fxTypeKeyword (t)) + " " + d.name);
            EXPECT_NE (d.name[0], 0);
            EXPECT_GE (d.unitFlags, 0);
            EXPECT_LE (d.unitFlags, 5);
            EXPECT_NE (d.steps, 0);
            // A count of -1 would be a logarithmic scale with a single value, and -steps - 1, the
            // divisor of the half ratio below, would be zero.
            EXPECT_NE (d.steps, -1);
            EXPECT_LT (d.minimum, d.maximum);
            EXPECT_GE (d.defaultValue, d.minimum);
            EXPECT_LE (d.defaultValue, d.maximum);
            if (d.steps < 0)
            {
                // A logarithmic range needs a minimum above zero, since the steps are spaced by
                // the ratio of maximum to minimum and the check below takes the logarithm of that
                // ratio.
                EXPECT_GT (d.minimum, 0.0f);
            }
            if (d.format[0] != 0)
            {
                EXPECT_NE (d.format[0], '#');
            }

            // The range must be in place before the default is set, because the leaf holds a step
            // of that range and not the default itself.
            fxConfigureParam (t, i, leaf);
            fxSetParamDefault (t, i, leaf);
            ASSERT_TRUE (leaf.isValid());
            const float value = leaf.getFloat();
            if (d.format[0] == 0)
            {
                // An enumeration default must be hit exactly: it is a whole position in the list,
                // so there is no step rounding to allow for.
                EXPECT_EQ (value, d.defaultValue);
            }
            else if (d.steps > 0)
            {
                // The stored value is the nearest step, so it may be off by half a step at most.
                // For -15 to 15 in 61 values a step is 30 / 60 = 0.5 and the allowance 0.25; the
                // factor 1.001 leaves room for float rounding.
                const float halfStep = (d.maximum - d.minimum) / static_cast<float> (d.steps - 1) / 2;
                EXPECT_NEAR (value, d.defaultValue, halfStep * 1.001f);
            }
            else
            {
                // Logarithmic steps are equal ratios, so the distance is measured between
                // logarithms. With -51 steps the span ln(maximum / minimum) is divided into 50
                // intervals, and half of one is the largest error allowed.
                const double halfRatio = std::log (d.maximum / d.minimum) / (-d.steps - 1) / 2;
                EXPECT_NEAR (std::log (value / d.defaultValue), 0.0, halfRatio * 1.001);
            }
        }
    }
}

// A saved parameter text loads back as a step that prints the same text, for every step of
// every parameter of every type: saving and loading again never moves a value.
TEST (FxTypeTable, EveryStepKeepsItsTextThroughSaveAndLoad)
{
    int movedParams = 0;
    std::set<std::string> movedTypes;
    for (int t = 0; t < kNumFxTypes; ++t)
    {
        for (int i = 0; i < fxParamCount (t); ++i)
        {
            Cparam leaf ("p", 0, 0, 0);
            fxConfigureParam (t, i, leaf);
            const SaveLoadMoves moves = saveLoadMoves (leaf);
            // The message counts parameters from one, as the leaves in a slot's "par" group are
            // named, so "parameter 3" is leaf "03" and index 2. The expectation does not stop the
            // loop, so one run reports every parameter that moves.
            EXPECT_EQ (moves.steps, 0) << fxTypeKeyword (t) << " parameter " << i + 1 << " (" << fxParamName (t, i)
                                       << ", format " << fxParamDescriptor (t, i)->format << "): " << moves.first;
            if (moves.steps > 0)
            {
                ++movedParams;
                movedTypes.insert (fxTypeKeyword (t));
            }
        }
    }
    EXPECT_EQ (movedParams, 0) << "parameters of " << movedTypes.size() << " types";
}

// Compares everything but the name, which the halves of a dual type are allowed to differ in.
// Formats are compared by content but entry texts by address, so both halves have to share one
// array; an equal copy would not do.
bool sameDescriptor (const FxParamDescriptor& a, const FxParamDescriptor& b)
{
    return a.minimum == b.minimum && a.maximum == b.maximum && a.steps == b.steps && std::strcmp (a.format, b.format) == 0
           && a.unitFlags == b.unitFlags && a.defaultValue == b.defaultValue && a.texts == b.texts;
}

TEST (FxTypeTable, DualHalvesMatch)
{
    for (int t = 0; t < kNumFxTypes; ++t)
    {
        if (! fxTypeIsDual (t))
            continue;
        const std::string keyword = fxTypeKeyword (t);
        SCOPED_TRACE (keyword);
        const int count = fxParamCount (t);
        // An odd count could not be cut into halves, and the pairing of i with i + half below
        // would no longer match like with like.
        ASSERT_EQ (count % 2, 0);
        const FxParamDescriptor* p = fxTypeTable[t].params;

        if (keyword == "DES2")
        {
            // Its halves interleave: pair them by name.
            for (const char* stem : { "Low", "High", "Male" })
            {
                // Three stems with two halves each make up all 6 parameters of the type. A stem
                // that is not found gives -1, which the assertions stop before it is used as an
                // index.
                const int a = paramOf (t, std::string (stem) + "A"), b = paramOf (t, std::string (stem) + "B");
                ASSERT_GE (a, 0);
                ASSERT_GE (b, 0);
                EXPECT_TRUE (sameDescriptor (p[a], p[b])) << stem;
            }
            continue;
        }

        // In the other dual types the second half follows the first as a block: with 16
        // parameters, 0 is paired with 8 and 7 with 15.
        const int half = count / 2;
        int differingNames = 0;
        for (int i = 0; i < half; ++i)
        {
            const std::string a = p[i].name, b = p[i + half].name;
            SCOPED_TRACE (a + " / " + b);
            EXPECT_TRUE (sameDescriptor (p[i], p[i + half]));
            // Names may be equal, as the equaliser types below need. If they differ, the first
            // must end in A and the second be the same name ending in B, as in "LvlA" and "LvlB".
            if (a != b)
            {
                ++differingNames;
                ASSERT_EQ (a.back(), 'A');
                EXPECT_EQ (b, a.substr (0, a.size() - 1) + "B");
            }
        }
        // Both types have 32 parameters per half, and 31 of those names are the same in each half.
        // Only the last one, at 31 and 63, tells the halves apart by name.
        if (keyword == "GEQ2" || keyword == "TEQ2")
        {
            EXPECT_EQ (differingNames, 1);
            EXPECT_STREQ (p[31].name, "LvlA");
            EXPECT_STREQ (p[63].name, "LvlB");
        }
        else
        {
            EXPECT_EQ (differingNames, half);
        }
    }
}

TEST (FxSlotTypes, ListsResolveToTableRows)
{
    for (int slot = 0; slot < kNumFxSlots; ++slot)
    {
        SCOPED_TRACE (slot);
        const int count = fxSlotTypeCount (slot);
        // Slots count from zero here: 0 to 3 offer all 61 types, the remaining slots only the 34
        // that carry the flag.
        EXPECT_EQ (count, slot < 4 ? 61 : 34);
        const char* const* keywords = fxSlotTypeKeywords (slot);
        ASSERT_NE (keywords, nullptr);
        std::set<int> types;
        for (int position = 0; position < count; ++position)
        {
            const int type = fxSlotType (slot, position);
            ASSERT_GE (type, 0);
            EXPECT_STREQ (fxTypeKeyword (type), keywords[position]);
            types.insert (type);
        }
        EXPECT_EQ (static_cast<int> (types.size()), count); // no type twice
        if (slot >= 4)
        {
            // Works in both directions: a flagged type missing from the list fails, and so does a
            // type in the list without the flag.
            for (int t = 0; t < kNumFxTypes; ++t)
                EXPECT_EQ (types.count (t) == 1, (fxTypeTable[t].flags & FxFlags::SlotsFiveToEight) != 0) << fxTypeKeyword (t);
        }
        EXPECT_EQ (fxSlotType (slot, -1), -1);
        EXPECT_EQ (fxSlotType (slot, count), -1);
    }
    // A position in a slot's list is not a type index. Type 24 stands at position 0 in slot 4 but
    // at position 27 in slot 0, so the value of a type leaf must go through fxSlotType before it
    // is used with the table.
    EXPECT_EQ (fxSlotType (4, 0), 24); // "GEQ2"
    EXPECT_EQ (fxSlotType (0, 0), 0);  // "HALL"
    EXPECT_EQ (fxSlotType (0, 27), 24);
    EXPECT_EQ (fxSlotTypeCount (8), 0);
    EXPECT_EQ (fxSlotTypeKeywords (-1), nullptr);
}

//==============================================================================
// What the slots see of the link and the local tree.
struct TestLinks
{
    // Static because the link functions capture nothing. They read these members at each call, so
    // a test can switch connected after the links are installed.
    static inline bool connected = false;
    static inline Cparam* request = nullptr;

    static void install()
    {
        FxUnitLinks links;
        links.isConnected = [] { return connected; };
        links.nodeRequest = [] { return request; };
        setFxUnitLinks (links);
    }
};

class FxUnitTest : public ::testing::Test
{
protected:
    // Builds two separate trees: root with the effects slots, and local with the text leaf that
    // receives requests to the console. The pointers in units and request only refer to nodes in
    // these trees; the fixture never deletes them.
    FxUnitTest()
    {
        auto* fx = root.add<Cnode> ("fx", NodeType::Group, 0);
        for (int slot = 0; slot < kNumFxSlots; ++slot)
            units[slot] = fx->add<Cfxunit> (slot, fxSlotTypeCount (slot), fxSlotTypeKeywords (slot));
        request = local.add<Cparam> ("nodereqeuest", 95, 128);
        // Paths are built once every node has been added; Shape reads them back, such as "/fx/1"
        // for slot 0.
        root.buildPaths();
        local.buildPaths();
        // These statics outlive a test. Without the reset a test could start connected, or with
        // request pointing into the tree of a fixture that is gone.
        TestLinks::connected = false;
        TestLinks::request = request;
        TestLinks::install();
    }

    // The destructor body runs before the members are destroyed, so the links are cleared while
    // the local tree still exists and no unit is left with a way to a dead request leaf.
    ~FxUnitTest() override { setFxUnitLinks ({}); }

    // Goes through the type leaf's text, so the keyword must be in that slot's list. A failed
    // ASSERT leaves only this helper; the calling test carries on.
    void setType (int slot, const char* keyword) { ASSERT_TRUE (units[slot]->getTypeParam()->setText (keyword)); }

    Cnode root { "/", NodeType::Root, 0 };
    Cnode local { "local", NodeType::Root, 0 };
    Cfxunit* units[kNumFxSlots] {};
    Cparam* request = nullptr;
};

// The state of a parameter that the current type does not use: a range of 0 to 0 with one step, no
// value received and no lock. Any law, text or lock left from the previous type shows up here.
void expectInert (const Cparam& p)
{
    EXPECT_EQ (p.getType(), NodeType::Linear);
    EXPECT_EQ (p.getMinStep(), 0);
    EXPECT_EQ (p.getMaxStep(), 0);
    EXPECT_EQ (p.getRange(), std::make_pair (0.0f, 0.0f));
    EXPECT_STREQ (p.getFormat(), "0");
    EXPECT_EQ (p.getUnitFlags(), 0);
    EXPECT_EQ (p.getValue(), 0);
    EXPECT_FALSE (p.isValid());
    EXPECT_FALSE (p.isLocked());
    EXPECT_EQ (p.valueText(), "0");
}

TEST_F (FxUnitTest, Shape)
{
    for (int slot = 0; slot < kNumFxSlots; ++slot)
    {
        SCOPED_TRACE (slot);
        Cfxunit& unit = *units[slot];
        // Paths count slots from one while every index counts from zero, so unit 1 is "/fx/2".
        EXPECT_EQ (std::string (unit.getPath()), "/fx/" + std::to_string (slot + 1));
        EXPECT_EQ (unit.getType(), NodeType::FxUnit);
        EXPECT_EQ (unit.getIndex(), slot);
        EXPECT_EQ (unit.halvesLinked.load(), 0);
        EXPECT_EQ (unit.requestedType.load(), -1);

        Cparam* type = unit.getTypeParam();
        EXPECT_EQ (type, findParam (unit, "type"));
        EXPECT_EQ (type->getIndex(), slot);
        EXPECT_EQ (type->getNumSteps(), fxSlotTypeCount (slot));
        EXPECT_EQ (type->getString(), slot < 4 ? "HALL" : "GEQ2");
        EXPECT_EQ (unit.getEffectType(), slot < 4 ? 0 : 24);

        Cnode* source = unit.find ("source");
        EXPECT_EQ (source != nullptr, slot < 4);
        EXPECT_EQ (source, unit.getSource());
        if (source != nullptr)
        {
            EXPECT_EQ (source->getType(), NodeType::FxUnit);
            EXPECT_EQ (source->getIndex(), slot);
            for (const char* side : { "l", "r" })
            {
                Cparam* leaf = findParam (*source, side);
                ASSERT_NE (leaf, nullptr);
                // One insert entry, 16 mixes and "M/C" make 18; entry n is mix n for 1 to 16.
                ASSERT_EQ (leaf->getNumSteps(), 18);
                EXPECT_STREQ (leaf->getEnumText (0), "INS");
                EXPECT_STREQ (leaf->getEnumText (1), "MIX1");
                EXPECT_STREQ (leaf->getEnumText (16), "MIX16");
                EXPECT_STREQ (leaf->getEnumText (17), "M/C");
            }
        }

        Cnode* par = unit.getParGroup();
        EXPECT_EQ (par->getType(), NodeType::FxParams);
        EXPECT_EQ (par->getIndex(), slot);
        int n = 0;
        for (Cnode* child = par->firstChildOrNull(); child != nullptr; child = child->nextSiblingOrNull(), ++n)
        {
            // Names have two digits and count from one: n = 8 gives "09" and n = 9 gives "10".
            EXPECT_EQ (child->getName(), (n < 9 ? "0" : "") + std::to_string (n + 1));
            EXPECT_EQ (child, unit.getParam (n));
            // The index packs both numbers, the slot in the low part and the parameter above it in
            // units of 256: parameter 2 of slot 1 is 1 + 512 = 513.
            EXPECT_EQ (child->getIndex(), slot + 256 * n);
            const auto* p = static_cast<Cparam*> (child);
            // Before any type is written the parameters have their built state, an integer leaf
            // printing "%d". This differs from the inert state that a type change leaves behind,
            // which is linear with format "0".
            EXPECT_EQ (p->getType(), NodeType::Integer);
            EXPECT_EQ (p->getMaxStep(), 0);
            EXPECT_STREQ (p->getFormat(), "%d");
        }
        EXPECT_EQ (n, 64);
    }
    // The children's order.
    EXPECT_STREQ (units[0]->getFirstChild()->getName(), "type");
    EXPECT_STREQ (units[0]->getFirstChild()->getNext()->getName(), "source");
    EXPECT_STREQ (units[4]->getFirstChild()->getNext()->getName(), "par");
}

TEST_F (FxUnitTest, ReRangingFollowsTheType)
{
    Cfxunit& unit = *units[0];
    setType (0, "HALL");
    const Cparam& decay = *unit.getParam (1);
    EXPECT_EQ (decay.getType(), NodeType::Logarithmic);
    EXPECT_EQ (decay.getMaxStep(), 50); // -51 steps: 51 values
    EXPECT_EQ (decay.getUnitFlags(), Unit::Seconds);
    // The address is kept for the last check of this test, after three other types have been set
    // in between.
    const LeafLaw* hallDecay = &decay.getLaw();
    for (int i = 12; i < 64; ++i)
        expectInert (*unit.getParam (i));

    // HALL uses parameter 10 but PIT, with 6 parameters, does not. The lock set here must
    // therefore be gone when expectInert looks at it after the change.
    unit.getParam (10)->lock();
    setType (0, "PIT");
    EXPECT_EQ (unit.getEffectType(), 12);
    for (int i = 0; i < 6; ++i)
    {
        const FxParamDescriptor& d = fxTypeTable[12].params[i];
        const Cparam& p = *unit.getParam (i);
        EXPECT_EQ (p.getType(), d.steps > 0 ? NodeType::Linear : NodeType::Logarithmic) << d.name;
        EXPECT_EQ (p.getMaxStep(), maxStepOf (d)) << d.name;
        EXPECT_FLOAT_EQ (p.getRange().first, d.minimum);
        EXPECT_NEAR (p.getRange().second, d.maximum, d.maximum * 1e-5f);
        EXPECT_STREQ (p.getFormat(), d.format);
        EXPECT_EQ (p.getUnitFlags(), d.unitFlags);
    }
    for (int i = 6; i < 64; ++i)
    {
        SCOPED_TRACE (i);
        expectInert (*unit.getParam (i));
    }

    setType (0, "GEQ2");
    for (int i = 0; i < 64; ++i)
    {
        const Cparam& p = *unit.getParam (i);
        EXPECT_EQ (p.getType(), NodeType::Linear);
        // A highest step of 60 over -15 to 15 gives steps of 0.5. The default stands in the
        // middle, at step 30, and prints as "0.0".
        EXPECT_EQ (p.getMaxStep(), 60);
        EXPECT_EQ (p.getRange(), std::make_pair (-15.0f, 15.0f));
        EXPECT_EQ (p.valueText(), "0.0");
    }

    // An enumeration parameter.
    setType (0, "ULC2");
    // The entries are "4|8|12|20|ALL", so texts and values are easily confused: the text "4" is
    // step 0, while a value of 4 is the entry "ALL".
    const Cparam& ratio = *unit.getParam (11);
    EXPECT_EQ (ratio.getType(), NodeType::Enumeration);
    EXPECT_EQ (ratio.getMaxStep(), 4);
    EXPECT_EQ (ratio.getEntries(), fxEnumTexts (54, 11));
    EXPECT_EQ (ratio.getString(), "4");
    EXPECT_TRUE (unit.getParam (11)->setText ("ALL"));
    EXPECT_EQ (ratio.getValue(), 4);

    // Coming back to a type shares the laws published before.
    setType (0, "HALL");
    EXPECT_EQ (&decay.getLaw(), hallDecay);
}

TEST_F (FxUnitTest, OfflineTypeChangeSetsEveryDefault)
{
    RecordCapture capture;
    // Set beforehand so that the check below shows the type change clearing it; it is zero in a
    // fresh unit.
    units[1]->halvesLinked = 1;
    setType (1, "HALL"); // the first write of the leaf runs the hook although the position is the same

    const char* const expected[] = { "20", "1.57", "60", "5k74", "25", "0.0", "83", "7k2", "0.95", "25", "50", "30" };
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ (units[1]->getParam (i)->valueText(), expected[i]) << fxParamName (0, i);
        EXPECT_TRUE (units[1]->getParam (i)->isValid());
    }
    // Without a connection nobody is asked: the defaults are filled in locally, requestedType
    // stays at -1 and the request leaf stays empty.
    EXPECT_EQ (units[1]->halvesLinked.load(), 0);
    EXPECT_EQ (units[1]->requestedType.load(), -1);
    EXPECT_EQ (request->getString(), "");

    // One record per parameter (named by the "par" group), then the type leaf's own.
    const auto records = capture.take();
    // 12 parameters and the type leaf. The leaf's own record comes last, so whoever reads the
    // records in order has the new parameters before the type change itself. The assertion guards
    // the indexing below.
    ASSERT_EQ (records.size(), 13u);
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ (records[static_cast<size_t> (i)].type, NodeType::FxParams);
        EXPECT_EQ (records[static_cast<size_t> (i)].index, 1);
        EXPECT_EQ (records[static_cast<size_t> (i)].pointer, units[1]->getParam (i));
    }
    EXPECT_EQ (records[12].type, NodeType::FxUnit);
    EXPECT_EQ (records[12].pointer, units[1]->getTypeParam());
}

TEST_F (FxUnitTest, ConnectedTypeChangeAsksTheConsoleOncePerType)
{
    TestLinks::connected = true;
    Cfxunit& unit = *units[1];
    unit.halvesLinked = 1;
    RecordCapture capture;

    setType (1, "PIT");
    // The request names the whole parameter group by its path without the leading slash, again
    // counting slots from one: unit 1 asks for "fx/2/par".
    EXPECT_EQ (request->getString(), "fx/2/par");
    EXPECT_EQ (unit.requestedType.load(), 12);
    EXPECT_EQ (unit.halvesLinked.load(), 0);
    for (int i = 0; i < 6; ++i)
    {
        // The new ranges apply at once, but the values are still awaited: each parameter is at
        // step 0 and not valid, unlike the offline case, where the defaults make it valid.
        EXPECT_EQ (unit.getParam (i)->getMaxStep(), maxStepOf (*fxParamDescriptor (12, i)));
        EXPECT_FALSE (unit.getParam (i)->isValid());
        EXPECT_EQ (unit.getParam (i)->getValue(), 0);
    }
    // No parameter is posted: the console sends the values.
    for (const Cmessage& r : capture.take())
        EXPECT_NE (r.type, NodeType::FxParams);

    // The link takes the request and empties the box; the same type asks nothing again.
    request->setText ("");
    // Runs the unit's hook again with the type unchanged. As requestedType is already 12, the
    // emptied box must stay empty; otherwise every further notification would ask for the same
    // group again.
    unit.changed();
    EXPECT_EQ (request->getString(), "");

    setType (1, "HALL");
    EXPECT_EQ (request->getString(), "fx/2/par");
    // A different type asks again and replaces the remembered one, here with HALL, index 0. That
    // is why "nothing requested yet" has to be -1 and not 0.
    EXPECT_EQ (unit.requestedType.load(), 0);
}

TEST_F (FxUnitTest, ParameterRecordsNameTheParGroup)
{
    RecordCapture capture;
    setType (1, "HALL");
    // Discards the records of the type change, so that the single write below is the only one left
    // to count.
    capture.take();

    Cfxpar& p = *units[1]->getParam (2);
    EXPECT_EQ (p.getIndex(), 1 + 256 * 2);
    EXPECT_EQ (p.getSlot(), 1);
    EXPECT_EQ (p.getParameterNumber(), 2);
    p.setFloat (80);
    const auto records = capture.take();
    ASSERT_EQ (records.size(), 1u);
    EXPECT_EQ (records[0].kind, 'N');
    EXPECT_EQ (records[0].type, 21);
    // The record carries the slot, not the packed index 513 of the leaf. Which parameter changed
    // is told only by the pointer.
    EXPECT_EQ (records[0].index, 1);
    EXPECT_EQ (records[0].pointer, &p);
}

// Counts the hooks of a container.
class Counting : public Cnode
{
public:
    using Cnode::Cnode;
    // Both hooks add to one counter, so a test sees the total number of calls and not which hook
    // was called.
    void changed() override { ++changes; }
    void childChanged (int) override { ++changes; }
    int changes = 0;
};

TEST (FxParam, ItsHookReplacesTheLeafHook)
{
    Counting parent ("par", NodeType::FxParams, 0);
    auto* p = parent.add<Cfxpar> ("01", 0);
    p->configureFloat (0, 10, 11, "%.0f", 0);
    p->setValue (3);
    EXPECT_EQ (p->getValue(), 3);
    // The value is stored, yet the container hears nothing: Cfxpar does not pass the write on as a
    // plain leaf does.
    EXPECT_EQ (parent.changes, 0);

    // The counterpart that shows the counter works: under the same parent, a write to an ordinary
    // leaf is noticed.
    parent.appendChild (new Cparam ("02", 1, 0, 10))->setValue (2);
    EXPECT_EQ (parent.changes, 2); // a plain leaf reaches its container
}

// A reader on another thread sees each parameter's law whole while the slot is re-ranged.
TEST_F (FxUnitTest, ReRangingIsSafeForReaders)
{
    // The types differ in count, from 6 to 64 parameters, and mix linear, logarithmic and
    // enumerated ones, so the same parameter keeps switching between quite different laws and the
    // inert state.
    const char* const types[] = { "HALL", "PIT", "GEQ2", "ULC2", "CMB2", "DES" };
    Cfxunit& unit = *units[0];

    // Every law a parameter may show: the one it was built with and those of each type.
    std::vector<std::set<const LeafLaw*>> allowed (64);
    auto collect = [&] {
        for (int i = 0; i < 64; ++i)
            allowed[static_cast<size_t> (i)].insert (&unit.getParam (i)->getLaw());
    };
    // Taken once before the first type is set, for the built law, and then after each type. The
    // sets stay complete only because a type that returns shares its earlier laws. They are not
    // modified once the reader runs, so they need no lock.
    collect();
    for (const char* keyword : types)
    {
        setType (0, keyword);
        collect();
    }

    std::atomic<bool> done { false };
    // The reader only counts what is wrong, and the test thread judges the total at the end.
    std::atomic<int> mixed { 0 };
    std::atomic<int> passes { 0 };
    std::thread reader ([&] {
        for (; ! done.load(); ++passes)
        {
            for (int i = 0; i < 64; ++i)
            {
                const Cparam& p = *unit.getParam (i);
                const LeafLaw& law = p.getLaw();
                // A law that is in no set was never published for this parameter. The length check
                // after it catches a text produced from parts that do not belong together.
                if (allowed[static_cast<size_t> (i)].count (&law) == 0)
                    ++mixed;
                if (p.valueText().size() > 32)
                    ++mixed;
            }
        }
    });
    // Waits for one full pass, so that the changes below really overlap with a running reader;
    // otherwise all rounds could be over before the thread had started.
    while (passes.load() == 0)
        std::this_thread::yield();
    // 300 rounds over 6 types run the whole sequence 50 times, including the step from the last
    // type back to the first.
    for (int round = 0; round < 300; ++round)
        setType (0, types[round % std::size (types)]);
    // The flag has to be set before the join, or the reader would never leave its loop. The join
    // in turn comes before mixed is read and before the locals that the thread refers to go out of
    // scope.
    done = true;
    reader.join();
    EXPECT_EQ (mixed.load(), 0);
}
} // namespace
