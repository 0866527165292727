// The effect-type table: 61 types and the descriptor of every parameter.
//
// P (minimum, maximum, steps, format, unit flags, default, name): a real parameter; steps below 1
// make it logarithmic with -steps - 1 intervals. Unit flags: 0 none, 1 ms, 2 s, 3 Hz, 4 dB, 5 %.
// E (texts, default entry, name): an enumeration over the given entry texts.

#include "model/console/fxtable.h"

#include <cstddef>

namespace
{
// Builds the descriptor of a real-valued parameter; the sign of steps picks the scale. Linear: 0
// to 200 in 101 values moves by 200 / 100 = 2 a step. Logarithmic: 0.2 to 5 with -51 has 50
// intervals, each multiplying by 25^(1/50), about 1.066, so step 32 is 0.2 · 25^0.64, about 1.57,
// the default "Decay" of "HALL". A logarithmic range needs a minimum above zero; the ranges below
// that start at 0 or cross it are all linear.
constexpr FxParamDescriptor P (float minimum, float maximum, int steps, const char* format, int unitFlags, float defaultValue,
                               const char* name)
{
    // The null texts pointer is what fxEnumTexts returns for such a parameter. The format must not
    // be empty: fxConfigureParam looks only at its first character to tell the two kinds apart,
    // and an empty one would treat the parameter as an enumeration without texts. The default is a
    // real value, not a step index: 5740 in a range of 1000 to 20000 with -25 lies at step 14 of
    // 24, since 1000 · 20^(14/24) is about 5740.
    return { minimum, maximum, steps, format, unitFlags, defaultValue, name, nullptr };
}

// Builds the descriptor of an enumeration from the text array itself. Taking the array by
// reference lets N be deduced, so the entry count follows the list when a text is added or
// removed; a plain pointer would lose the length. The default is an entry number and must lie
// between 0 and N - 1. When a text is inserted ahead of a default entry, each E line that uses the
// list needs its default raised by one to keep showing the same text.
template <size_t N>
constexpr FxParamDescriptor E (const char* const (&texts)[N], int defaultEntry, const char* name)
{
    // Entry number and real value are the same, running from 0 to N - 1: the 14 texts of
    // kDelayPattern give a range of 0 to 13 in 14 steps, and default 3 becomes 3.0, the text
    // "1/2". The empty format marks the kind, and the unit is 0. Only a pointer to the texts is
    // kept, which works because the arrays have static storage. They carry no terminating null, so
    // a reader must stop after steps entries.
    return { 0.0f, static_cast<float> (N - 1), static_cast<int> (N), "", 0, static_cast<float> (defaultEntry), name, texts };
}

// Entry texts of the enumerated parameters.
constexpr const char* kOffOn[] = { "OFF", "ON" };
// Used for "Output" of "VREV" alone (parameter 4), with default 0, "FRONT". A text's position is
// the value the parameter takes, so E makes these two a range of 0 to 1 in two steps. Swapping
// them would still compile, but the default would then read "REAR" and 0 and 1 would trade
// meanings.
constexpr const char* kFrontRear[] = { "FRONT", "REAR" };
// Two runs of seven in the same order: entry i + 7 is entry i with an "X", so 3 is "1/2" and 10 is
// "1/2X". A fraction added to one run has to go into the other at the same place, or that distance
// no longer holds. "D/RV", "D/CR" and "D/FL" use the list for parameter 1, right after "Time", and
// start at 3. The numbering is not that of kDelayFactor, where "1/2" is entry 2.
constexpr const char* kDelayPattern[] = { "1/4", "1/3", "3/8", "1/2", "2/3", "3/4", "1", "1/4X", "1/3X", "3/8X", "1/2X", "2/3X", "3/4X", "1X" };
// The entries are not in order of size: "1" stands ahead of the fractions, which makes default 0
// of "Factor" in "MODD" read "1". Sorting them would move "1" to entry 2 and leave the default on
// "1/2". The numbers also differ from the other lists of fractions: "3/2" is 3 here and 6 in
// kDelayFactor, while kDelayPattern has no such entry.
constexpr const char* kModFactor[] = { "1", "1/2", "2/3", "3/2" };
// Texts of "Serial" in "MODD" (parameter 7). Entry 1, "SER", is the state the parameter is named
// after, and default 0 reads "PAR". The range is the same 0 to 1 as with kOffOn, and only the
// texts differ: fxEnumTexts hands out "PAR" and "SER" where an on/off parameter gives "OFF" and
// "ON".
constexpr const char* kParSer[] = { "PAR", "SER" };
// Texts of "Rtype" in "MODD" (parameter 8), starting at 0, "AMB"; three texts make a range of 0 to
// 2. They are values of that one parameter, not effect types: "HALL" is entry 2 here, while the
// type keyword "HALL" is global type 0, and nothing connects the two strings. typeOfKeyword
// searches the keywords of the type table and not these lists.
constexpr const char* kReverbType[] = { "AMB", "CLUB", "HALL" };
// Texts of "Mode" in "DLY" (parameter 2), default 0, "ST". Two more lists contain "ST" among other
// texts: kMonoStereo has "M" at 0 and "ST" at 1, and kStMs pairs "ST" with "M/S". An entry number
// therefore means nothing without its list, and none of the three can replace another: entry 0 is
// "ST" here but "M" in kMonoStereo.
constexpr const char* kDelayMode[] = { "ST", "X", "M" };
// Rises from a quarter to three, with "1" in the middle at entry 4. "DLY" starts both "FactorL"
// and "FactorR" there; "3TAP" starts "FactorA" and "FactorB" at 2 and 6, "1/2" and "3/2"; "4TAP"
// starts its three factors at 2, 4 and 6, "1/2", "1" and "3/2". A text inserted before "3/2"
// shifts at least one of these defaults, so the E lines of all three types have to be gone through
// together.
constexpr const char* kDelayFactor[] = { "1/4", "3/8", "1/2", "2/3", "1", "4/3", "3/2", "2", "3" };
// Texts of "Stop" in "ROTA" (parameter 6). The parameter is named after entry 1, so its default 0
// means not stopped and reads "RUN". The order carries that meaning: with "STOP" first, the same
// default would read as the opposite state, and code that treats a non-zero value as stopped would
// be wrong.
constexpr const char* kRunStop[] = { "RUN", "STOP" };
// Texts of "Fast" in "ROTA", the last of its eight parameters. Entry 1 is again the state in the
// name, and default 0 reads "SLOW". The speeds are separate real parameters of the same type,
// "LoSpeed" from 0.1 to 4 and "HiSpeed" from 2 to 10. Those ranges overlap between 2 and 4, so the
// descriptors alone do not keep the first below the second.
constexpr const char* kSlowFast[] = { "SLOW", "FAST" };
// Texts of "Mode" in "FILT" (parameter 4), default 0, "LP", with a range of 0 to 3. These numbers
// have nothing to do with the FilterShape numbers of the display maths, which run from 16 to 29.
// An entry number handed to computeBiquad as a shape would match no case and give a flat biquad,
// so a display needs its own mapping between the two.
constexpr const char* kFilterMode[] = { "LP", "HP", "BP", "NO" };
// Texts of "Wave" in "FILT" (parameter 6), seven entries numbered 0 to 6, default 0, "TRI". Other
// types have a "Wave" that is a real parameter: -50 to 50 in "PHAS" and "PAN", 0 to 100 in "CRS"
// and "D/CR". Code that finds a parameter by its name has to look at the descriptor too, where
// texts is null for those and set for this one. "SAW" and "SAW-" are separate entries, 2 and 3, so
// texts must be compared whole.
constexpr const char* kFilterWave[] = { "TRI", "SIN", "SAW", "SAW-", "RMP", "SQU", "RND" };
// Texts of "4-Pole" in "FILT" (parameter 12). Unlike "Stop" and "Fast" in "ROTA", this one starts
// in the state it is named after: default 1 reads "4POL". The parameter behind it, "SideChain",
// also has two entries but takes them from kOffOn and starts at 0, so the two defaults must not be
// evened out.
constexpr const char* kFilterPoles[] = { "2POL", "4POL" };
// Serves four parameters of two types, each starting at 0, "FEM": "Male" and "MS" in "DES",
// "MaleA" and "MaleB" in "DES2". Because "MS" shares the list, a text changed here changes that
// switch as well. In "DES2" the pair stands side by side at 4 and 5; fxTwinParam joins them by
// their final letter, whereas its place rule would give 4 - 3 = 1, "HighA".
constexpr const char* kFemMale[] = { "FEM", "MALE" };
// The parameter holds an entry number, not hertz: default 2 of "LoFreq" is the text "60", and E
// gives it unit 0 instead of the 3 that real frequencies carry. "P1A" uses the list once, "P1A2"
// twice, for "LoFreqA" and "LoFreqB" at 3 and 14. Both halves start on the same entry, so a change
// of default belongs in all three lines.
constexpr const char* kP1aLoFreq[] = { "20", "30", "60", "100" };
// Seven entries for "HiFreq" in "P1A" and for "HiFreqA" and "HiFreqB" in "P1A2" (7 and 18);
// default 3 is "8k". The spacing is uneven, 1k between the first three, then 3k, 2k, 2k and 4k,
// which no linear or logarithmic P range reproduces. "PQ5" has a "HiFreq" as well, but on
// kPq5HiFreq, where entry 3 is "4k".
constexpr const char* kP1aHiFreq[] = { "3k", "4k", "5k", "8k", "10k", "12k", "16k" };
// Texts of "HiAttenF" in "P1A", default 1, "10k". In "P1A2" the names become "HiAttenFA" and
// "HiAttenFB", at 9 and 20. The twin search drops only the last character, so it compares
// "HiAttenF" with "HiAttenF" and passes over "HiAttenB", which is one character shorter. "5k" and
// "10k" also occur in kP1aHiFreq, but at 2 and 4 instead of 0 and 1.
constexpr const char* kP1aAttenFreq[] = { "5k", "10k", "20k" };
// Texts of "LoFreq" in "PQ5" and of both halves in "PQ5S" (2 and 11), default 1, "300". The first
// five entries of kPq5MidFreq are the same frequencies under the same numbers, but the fifth is
// spelt "1000" here and "1k" there. A comparison of texts across the two lists would miss that
// match, although the entry number is 4 in both.
constexpr const char* kPq5LoFreq[] = { "200", "300", "500", "700", "1000" };
// Eleven entries, 0 to 10, for "MidFreq" in "PQ5" and for both halves of "PQ5S" (4 and 13);
// default 4 is "1k". In "1k5" the k takes the place of the decimal point, so it means 1.5 kHz and
// belongs between "1k" and "2k". A plain number parse would stop after the 1 and read both as the
// same. The band names of "GEQ" are spelt the same way, as in "3k15".
constexpr const char* kPq5MidFreq[] = { "200", "300", "500", "700", "1k", "1k5", "2k", "3k", "4k", "5k", "7k" };
// Five entries for "HiFreq" in "PQ5" and for both halves of "PQ5S" (6 and 15), default 1, "2k".
// Each of them also occurs in kPq5MidFreq, five places further on: "2k" is 1 here and 6 there,
// "5k" is 4 here and 9 there. Comparing the two frequencies of a type by entry number therefore
// needs that shift of five.
constexpr const char* kPq5HiFreq[] = { "1k5", "2k", "3k", "4k", "5k" };
// Texts of "Mode" in "LEC" and of "ModeA" and "ModeB" in "LEC2" (3 and 8), default 0, "COMP".
// Several types have a parameter called "Mode", each on its own list: entry 1 is "LIM" here, "X"
// in "DLY", "HP" in "FILT" and "ST" in "DIMC". Look the texts up by type and parameter through
// fxEnumTexts, not by the parameter's name.
constexpr const char* kCompLim[] = { "COMP", "LIM" };
// The last entry, "ALL", is no number, so the texts cannot all be parsed as ratios. "Ratio" in
// "ULC" starts at 0, "4", and so do "RatioA" and "RatioB" in "ULC2", at 5 and 11, each the last of
// its half. "CMB" also has a "Ratio", but on kCombRatio, where entry 0 is "1.1" and the text "4"
// is entry 9.
constexpr const char* kUlcRatio[] = { "4", "8", "12", "20", "ALL" };
// Shared by "InMode" and "OutMode" of "EDI" (1 and 2), both starting at 0, "ST". They have only
// the texts in common: each has its own descriptor and can stand on either entry, which makes four
// combinations. The parameter named "MS" in "DES" does not use this list but kFemMale, so a change
// here leaves it alone.
constexpr const char* kStMs[] = { "ST", "M/S" };
// Texts of "RangeA" and "RangeB" in "SUB", default 1, "MID", the middle of the three and not the
// first. "SUB" has ten parameters, five to a half in the same order, so both rules of fxTwinParam
// agree on the twin: by name, and by place as 1 + 5 = 6. A parameter added to one half only would
// break that agreement.
constexpr const char* kSubRange[] = { "LO", "MID", "HI" };
// Texts of "Mode" in "DIMC" (parameter 1), default 1, "ST". The order is the reverse of what
// kDelayMode would suggest, where "ST" comes first, so a default copied from there would come out
// as "M". The seven parameters of "DIMC" are all enumerations; this is the one that does not take
// its texts from kOffOn.
constexpr const char* kMonoStereo[] = { "M", "ST" };
// Entry 0 stands for no band and entry n for "Bd" with the number n, so 3 is "Bd3" and no offset
// is needed. The five numbers match those in the names "Thr1", "Gain1" and "Lock1" up to 5 in
// "CMB" and in each half of "CMB2"; a sixth would need a text here and three parameters in each
// set. "SoloBd" is parameter 1 of "CMB", its halves in "CMB2" are 1 and 30, and each starts at
// "OFF".
constexpr const char* kSoloBand[] = { "OFF", "Bd1", "Bd2", "Bd3", "Bd4", "Bd5" };
// The texts look like numbers, but the parameter holds 0 or 1: reading its value as the slope
// would give 1 where "48" is meant. Default 0 is "12", for "Slope" in "CMB" and both halves of
// "CMB2" (9 and 38). Nor is the entry a slope type of computeEqCascade, where 0 is "BU6" and 1 is
// "BU12".
constexpr const char* kCombSlope[] = { "12", "48" };
// Fourteen entries, 0 to 13, growing by 0.1 at the start and by 3 before "LIM", which is no number
// at all. Entry and ratio are easily confused: default 5 is the text "2", while a ratio of "5" is
// entry 10. "Ratio" is parameter 10 of "CMB"; in "CMB2" the halves have it at 10 and 39, 29 apart
// like their other pairs.
constexpr const char* kCombRatio[] = { "1.1", "1.2", "1.3", "1.5", "1.7", "2", "2.5", "3", "3.5", "4", "5", "7", "10", "LIM" };
// Texts of "MeterSel", the last parameter of "CMB" (28) and of each half of "CMB2" (28 and 57),
// default 0, "GR". "SBC" is also the name of a parameter in the same types, a real one from 1 to
// 10, and is merely entry 2 here. The "Lock" parameters of these types take 0 or 1 too, but are
// built with P: they have no texts, and fxEnumTexts returns null for them.
constexpr const char* kCombMeter[] = { "GR", "PEAK", "SBC" };

// "HALL"
constexpr FxParamDescriptor kHALL[] = {
    P (0, 200, 101, "%.0f", 1, 20, "PreDelay"),
    P (0.2, 5, -51, "%.2f", 2, 1.57, "Decay"),
    P (2, 100, 50, "%.0f", 0, 60, "Size"),
    P (1000, 20000, -25, "%.1kf", 3, 5740, "Damping"),
    P (1, 30, 30, "%.0f", 0, 25, "Diffusion"),
    P (-12, 12, 49, "%.1f", 4, 0, "Level"),
    P (10, 500, -51, "%.0f", 3, 83, "LoCut"),
    P (200, 20000, -51, "%.0kf", 3, 7200, "HiCut"),
    P (0.5, 2, -51, "%.2f", 0, 0.95, "BassMult"),
    P (0, 50, 51, "%.0f", 0, 25, "Spread"),
    P (0, 250, 51, "%.0f", 0, 50, "Shape"),
    P (0, 100, 21, "%.0f", 0, 30, "ModSpeed"),
};

// "CHAM"
constexpr FxParamDescriptor kCHAM[] = {
    P (0, 200, 101, "%.0f", 1, 20, "PreDelay"),
    P (0.3, 29, -51, "%.2f", 2, 1.56, "Decay"),
    P (4, 72, 35, "%.0f", 0, 40, "Size"),
    P (1000, 20000, -25, "%.1kf", 3, 5740, "Damping"),
    P (1, 30, 30, "%.0f", 0, 25, "Diffusion"),
    P (-12, 12, 49, "%.1f", 4, 0, "Level"),
    P (10, 500, -51, "%.0f", 3, 82.7, "LoCut"),
    P (200, 20000, -51, "%.0kf", 3, 7260, "HiCut"),
    P (0.5, 2, -51, "%.2f", 0, 1, "BassMult"),
    P (0, 50, 51, "%.0f", 0, 25, "Spread"),
    P (0, 250, 51, "%.0f", 0, 50, "Shape"),
    P (0, 100, 51, "%.0f", 0, 50, "Spin"),
    P (0, 500, 251, "%.0f", 1, 0, "ReflL"),
    P (0, 500, 251, "%.0f", 1, 0, "ReflR"),
    P (0, 100, 51, "%.0f", 5, 50, "ReflGainL"),
    P (0, 100, 51, "%.0f", 5, 50, "ReflGainR"),
};

// "ROOM"
constexpr FxParamDescriptor kROOM[] = {
    P (0, 200, 101, "%.0f", 1, 20, "PreDelay"),
    P (0.3, 29, -51, "%.2f", 2, 0.985, "Decay"),
    P (4, 76, 37, "%.0f", 0, 40, "Size"),
    P (1000, 20000, -25, "%.1kf", 3, 5740, "Damping"),
    P (1, 30, 30, "%.0f", 0, 25, "Diffusion"),
    P (-12, 12, 49, "%.1f", 4, 0, "Level"),
    P (10, 500, -51, "%.0f", 3, 82.7, "LoCut"),
    P (200, 20000, -51, "%.0kf", 3, 7260, "HiCut"),
    P (0.5, 2, -51, "%.2f", 0, 1, "BassMult"),
    P (0, 50, 51, "%.0f", 0, 25, "Spread"),
    P (0, 250, 51, "%.0f", 0, 50, "Shape"),
    P (0, 100, 51, "%.0f", 0, 50, "Spin"),
    P (0, 1200, 601, "%.0f", 1, 0, "EchoL"),
    P (0, 1200, 601, "%.0f", 1, 0, "EchoR"),
    P (-100, 100, 101, "%.0f", 5, 0, "FeedL"),
    P (-100, 100, 101, "%.0f", 5, 0, "FeedR"),
};

// "RPLT"
constexpr FxParamDescriptor kRPLT[] = {
    P (0, 200, 101, "%.0f", 1, 20, "PreDelay"),
    P (0.3, 29, -51, "%.2f", 2, 1.56, "Decay"),
    P (4, 39, 36, "%.0f", 0, 20, "Size"),
    P (1000, 20000, -25, "%.1kf", 3, 5740, "Damping"),
    P (1, 30, 30, "%.0f", 0, 25, "Diffusion"),
    P (-12, 12, 49, "%.1f", 4, 0, "Level"),
    P (10, 500, -51, "%.0f", 3, 82.7, "LoCut"),
    P (200, 20000, -51, "%.0kf", 3, 7260, "HiCut"),
    P (0.5, 2, -51, "%.2f", 0, 1, "BassMult"),
    P (0, 50, 51, "%.0f", 0, 25, "Spread"),
    P (0, 100, 51, "%.0f", 0, 50, "Attack"),
    P (0, 100, 51, "%.0f", 0, 50, "Spin"),
    P (0, 1200, 601, "%.0f", 1, 0, "EchoL"),
    P (0, 1200, 601, "%.0f", 1, 0, "EchoR"),
    P (-100, 100, 101, "%.0f", 5, 0, "FeedL"),
    P (-100, 100, 101, "%.0f", 5, 0, "FeedR"),
};

// "PLAT"
constexpr FxParamDescriptor kPLAT[] = {
    P (0, 200, 101, "%.0f", 1, 20, "PreDelay"),
    P (0.5, 10, -51, "%.2f", 2, 1.56, "Decay"),
    P (2, 100, 50, "%.0f", 0, 40, "Size"),
    P (1000, 20000, -25, "%.1kf", 3, 5740, "Damping"),
    P (1, 30, 30, "%.0f", 0, 25, "Diffusion"),
    P (-12, 12, 49, "%.1f", 4, 0, "Level"),
    P (10, 500, -51, "%.0f", 3, 82.7, "LoCut"),
    P (200, 20000, -51, "%.0kf", 3, 7260, "HiCut"),
    P (0.5, 2, -51, "%.2f", 0, 1, "BassMult"),
    P (10, 500, -51, "%.0f", 3, 96.7, "Xover"),
    P (1, 50, 50, "%.0f", 0, 20, "ModDepth"),
    P (0, 100, 21, "%.0f", 0, 30, "ModSpeed"),
};

// "AMBI"
constexpr FxParamDescriptor kAMBI[] = {
    P (0, 200, 101, "%.0f", 1, 20, "PreDelay"),
    P (0.2, 7.3, -51, "%.2f", 2, 0.974, "Decay"),
    P (2, 100, 50, "%.0f", 0, 40, "Size"),
    P (1000, 20000, -25, "%.1kf", 3, 5740, "Damping"),
    P (1, 30, 30, "%.0f", 0, 25, "Diffusion"),
    P (-12, 12, 49, "%.1f", 4, 0, "Level"),
    P (10, 500, -51, "%.0f", 3, 82.7, "LoCut"),
    P (200, 20000, -51, "%.0kf", 3, 7260, "HiCut"),
    P (0, 100, 51, "%.0f", 5, 50, "Mod"),
    P (0, 100, 51, "%.0f", 5, 50, "TailGain"),
};

// "GATE"
constexpr FxParamDescriptor kGATE[] = {
    P (0, 200, 101, "%.0f", 1, 20, "PreDelay"),
    P (140, 1000, -51, "%.0f", 1, 296, "Decay"),
    P (0, 30, 31, "%.0f", 0, 10, "Attack"),
    P (1, 50, 50, "%.0f", 0, 25, "Density"),
    P (0, 100, 51, "%.0f", 0, 50, "Spread"),
    P (-12, 12, 49, "%.1f", 4, 0, "Level"),
    P (10, 500, -51, "%.0f", 3, 82.7, "LoCut"),
    P (200, 20000, -51, "%.0kf", 3, 7260, "HiShvFreq"),
    P (-30, 0, 61, "%.1f", 4, 0, "HiShvGain"),
    P (1, 30, 30, "%.0f", 0, 25, "Diffusion"),
};

// "RVRS"
constexpr FxParamDescriptor kRVRS[] = {
    P (0, 200, 101, "%.0f", 1, 20, "PreDelay"),
    P (140, 1000, -51, "%.0f", 1, 296, "Decay"),
    P (0, 50, 51, "%.0f", 0, 25, "Rise"),
    P (1, 30, 30, "%.0f", 0, 25, "Diffusion"),
    P (0, 100, 51, "%.0f", 0, 50, "Spread"),
    P (-12, 12, 49, "%.1f", 4, 0, "Level"),
    P (10, 500, -51, "%.0f", 3, 82.7, "LoCut"),
    P (200, 20000, -51, "%.0kf", 3, 7260, "HiShvFreq"),
    P (-30, 0, 61, "%.1f", 4, 0, "HiShvGain"),
};

// "VRM"
constexpr FxParamDescriptor kVRM[] = {
    P (0, 200, 101, "%.0f", 1, 20, "RevDelay"),
    P (0.1, 20, -51, "%.2f", 2, 1.03, "Decay"),
    P (2, 100, 50, "%.0f", 0, 40, "Size"),
    P (1, 30, 30, "%.0f", 0, 20, "Density"),
    P (0, 100, 51, "%.0f", 5, 50, "ERLevel"),
    P (-12, 12, 49, "%.1f", 4, 0, "Level"),
    P (0.1, 10, -51, "%.2f", 0, 1, "LoMult"),
    P (0.1, 10, -51, "%.2f", 0, 1, "HiMult"),
    P (10, 500, -51, "%.0f", 3, 10, "LoCut"),
    P (200, 20000, -51, "%.0kf", 3, 20000, "HiCut"),
    P (0, 200, 101, "%.0f", 1, 10, "ERLeft"),
    P (0, 200, 101, "%.0f", 1, 12, "ERRight"),
    E (kOffOn, 0, "Freeze"),
};

// "VREV"
constexpr FxParamDescriptor kVREV[] = {
    P (0, 120, 61, "%.0f", 1, 20, "PreDelay"),
    P (0.4, 4.5, -51, "%.2f", 2, 1.48, "Decay"),
    P (0, 100, 51, "%.0f", 5, 50, "Mod"),
    E (kOffOn, 0, "Vintage"),
    E (kFrontRear, 0, "Output"),
    P (-12, 12, 49, "%.1f", 4, 0, "Level"),
    P (10, 500, -51, "%.0f", 3, 10, "LoCut"),
    P (10000, 20000, -51, "%.0kf", 3, 20000, "HiCut"),
    P (0.5, 2, -51, "%.2f", 0, 1, "LoMult"),
    P (0.25, 1, -51, "%.2f", 0, 0.5, "HiMult"),
};

// "CRS"
constexpr FxParamDescriptor kCRS[] = {
    P (0.05, 5, -51, "%.2f", 3, 0.5, "Speed"),
    P (0, 100, 51, "%.0f", 5, 40, "DepthL"),
    P (0, 100, 51, "%.0f", 5, 40, "DepthR"),
    P (0.5, 50, -51, "%.1f", 1, 15.1, "DelayL"),
    P (0.5, 50, -51, "%.1f", 1, 19.9, "DelayR"),
    P (10, 500, -51, "%.0f", 3, 10, "LoCut"),
    P (200, 20000, -51, "%.0kf", 3, 20000, "HiCut"),
    P (0, 180, 37, "%.0f", 0, 90, "Phase"),
    P (0, 100, 51, "%.0f", 5, 50, "Wave"),
    P (0, 100, 51, "%.0f", 5, 50, "Spread"),
    P (0, 100, 51, "%.0f", 5, 50, "Mix"),
};

// "FLNG"
constexpr FxParamDescriptor kFLNG[] = {
    P (0.05, 5, -51, "%.2f", 3, 0.5, "Speed"),
    P (0, 100, 51, "%.0f", 5, 40, "DepthL"),
    P (0, 100, 51, "%.0f", 5, 40, "DepthR"),
    P (0.5, 20, -51, "%.1f", 1, 2.03, "DelayL"),
    P (0.5, 20, -51, "%.1f", 1, 2.94, "DelayR"),
    P (10, 500, -51, "%.0f", 3, 10, "LoCut"),
    P (200, 20000, -51, "%.0kf", 3, 20000, "HiCut"),
    P (0, 180, 37, "%.0f", 0, 90, "Phase"),
    P (10, 500, -51, "%.0f", 3, 10, "FeedLC"),
    P (200, 20000, -51, "%.0kf", 3, 20000, "FeedHC"),
    P (-90, 90, 91, "%.0f", 5, 0, "Feed"),
    P (0, 100, 51, "%.0f", 5, 50, "Mix"),
};

// "PIT"
constexpr FxParamDescriptor kPIT[] = {
    P (-12, 12, 25, "%.0f", 0, 0, "Semi"),
    P (-50, 50, 101, "%.0f", 0, 0, "Cent"),
    P (1, 100, 100, "%.0f", 1, 10, "Delay"),
    P (10, 500, -51, "%.0f", 3, 10, "LoCut"),
    P (2000, 20000, -51, "%.0kf", 3, 20000, "HiCut"),
    P (0, 100, 51, "%.0f", 5, 50, "Mix"),
};

// "PIT2"
constexpr FxParamDescriptor kPIT2[] = {
    P (-12, 12, 25, "%.0f", 0, -12, "SemiA"),
    P (-50, 50, 101, "%.0f", 0, 0, "CentA"),
    P (1, 100, 100, "%.0f", 1, 10, "DelayA"),
    P (-12, 12, 49, "%.1f", 4, 0, "GainA"),
    P (-100, 100, 101, "%.0f", 0, -50, "PanA"),
    P (0, 100, 51, "%.0f", 5, 50, "Mix"),
    P (-12, 12, 25, "%.0f", 0, 12, "SemiB"),
    P (-50, 50, 101, "%.0f", 0, 0, "CentB"),
    P (1, 100, 100, "%.0f", 1, 20, "DelayB"),
    P (-12, 12, 49, "%.1f", 4, 0, "GainB"),
    P (-100, 100, 101, "%.0f", 0, 50, "PanB"),
    P (2000, 20000, -51, "%.0kf", 3, 20000, "HiCut"),
};

// "CR/R"
constexpr FxParamDescriptor kCR_R[] = {
    P (0.05, 4, -51, "%.2f", 3, 0.488, "Speed"),
    P (0, 100, 51, "%.0f", 5, 40, "Depth"),
    P (0.5, 50, -51, "%.1f", 1, 15.1, "Delay"),
    P (0, 180, 37, "%.0f", 0, 90, "Phase"),
    P (0, 100, 51, "%.0f", 5, 50, "Wide"),
    P (-100, 100, 101, "%.0f", 0, 0, "Balance"),
    P (0, 200, 101, "%.0f", 1, 20, "RevDelay"),
    P (0.1, 5, -51, "%.2f", 2, 1.55, "Decay"),
    P (2, 100, 50, "%.0f", 0, 40, "Size"),
    P (1000, 20000, -25, "%.1kf", 3, 5740, "Damping"),
    P (10, 500, -51, "%.0f", 3, 82.7, "LoCut"),
    P (0, 100, 51, "%.0f", 5, 50, "Mix"),
};

// "FL/R"
constexpr FxParamDescriptor kFL_R[] = {
    P (0.05, 4, -51, "%.2f", 3, 0.488, "Speed"),
    P (0, 100, 51, "%.0f", 5, 40, "Depth"),
    P (0.5, 20, -51, "%.1f", 1, 2.03, "Delay"),
    P (0, 180, 37, "%.0f", 0, 90, "Phase"),
    P (-90, 90, 91, "%.0f", 5, 0, "Feed"),
    P (-100, 100, 101, "%.0f", 0, 0, "Balance"),
    P (0, 200, 101, "%.0f", 1, 20, "RevDelay"),
    P (0.1, 5, -51, "%.2f", 2, 1.55, "Decay"),
    P (2, 100, 50, "%.0f", 0, 40, "Size"),
    P (1000, 20000, -25, "%.1kf", 3, 5740, "Damping"),
    P (10, 500, -51, "%.0f", 3, 82.7, "LoCut"),
    P (0, 100, 51, "%.0f", 5, 50, "Mix"),
};

// "D/RV"
constexpr FxParamDescriptor kD_RV[] = {
    P (1, 3000, 3000, "%.0f", 1, 500, "Time"),
    E (kDelayPattern, 3, "Pattern"),
    P (1000, 20000, -51, "%.1kf", 3, 9750, "FeedHC"),
    P (0, 100, 51, "%.0f", 5, 30, "Feedback"),
    P (0, 100, 51, "%.0f", 5, 0, "X-Feed"),
    P (-100, 100, 101, "%.0f", 0, 0, "Balance"),
    P (0, 200, 101, "%.0f", 1, 20, "RevDelay"),
    P (0.1, 5, -51, "%.2f", 2, 1.55, "Decay"),
    P (2, 100, 50, "%.0f", 0, 40, "Size"),
    P (1000, 20000, -25, "%.1kf", 3, 5740, "Damping"),
    P (10, 500, -51, "%.0f", 3, 82.7, "LoCut"),
    P (0, 100, 51, "%.0f", 5, 50, "Mix"),
};

// "D/CR"
constexpr FxParamDescriptor kD_CR[] = {
    P (1, 3000, 3000, "%.0f", 1, 500, "Time"),
    E (kDelayPattern, 3, "Pattern"),
    P (1000, 20000, -51, "%.1kf", 3, 9750, "FeedHC"),
    P (0, 100, 51, "%.0f", 5, 30, "Feedback"),
    P (0, 100, 51, "%.0f", 5, 0, "X-Feed"),
    P (-100, 100, 101, "%.0f", 0, 0, "Balance"),
    P (0.05, 4, -51, "%.2f", 3, 0.488, "Speed"),
    P (0, 100, 51, "%.0f", 5, 40, "Depth"),
    P (0.5, 50, -51, "%.1f", 1, 15.1, "Delay"),
    P (0, 180, 37, "%.0f", 0, 90, "Phase"),
    P (0, 100, 51, "%.0f", 5, 50, "Wave"),
    P (0, 100, 51, "%.0f", 5, 50, "Mix"),
};

// "D/FL"
constexpr FxParamDescriptor kD_FL[] = {
    P (1, 3000, 3000, "%.0f", 1, 500, "Time"),
    E (kDelayPattern, 3, "Pattern"),
    P (1000, 20000, -51, "%.1kf", 3, 9750, "FeedHC"),
    P (0, 100, 51, "%.0f", 5, 30, "Feedback"),
    P (0, 100, 51, "%.0f", 5, 0, "X-Feed"),
    P (-100, 100, 101, "%.0f", 0, 0, "Balance"),
    P (0.05, 4, -51, "%.2f", 3, 0.488, "Speed"),
    P (0, 100, 51, "%.0f", 5, 40, "Depth"),
    P (0.5, 20, -51, "%.1f", 1, 2.03, "Delay"),
    P (0, 180, 37, "%.0f", 0, 90, "Phase"),
    P (-90, 90, 91, "%.0f", 5, 0, "Feed"),
    P (0, 100, 51, "%.0f", 5, 50, "Mix"),
};

// "MODD"
constexpr FxParamDescriptor kMODD[] = {
    P (1, 3000, 3000, "%.0f", 1, 500, "Time"),
    E (kModFactor, 0, "Factor"),
    P (0, 100, 51, "%.0f", 5, 30, "Feed"),
    P (10, 500, -51, "%.0f", 3, 10, "FeedLC"),
    P (200, 20000, -51, "%.0kf", 3, 9570, "FeedHC"),
    P (0, 100, 51, "%.0f", 5, 30, "Depth"),
    P (0.05, 10, -51, "%.2f", 3, 0.515, "Speed"),
    E (kParSer, 0, "Serial"),
    E (kReverbType, 0, "Rtype"),
    P (1, 10, 91, "%.1f", 2, 3, "Decay"),
    P (1000, 20000, -25, "%.1kf", 3, 5740, "Damping"),
    P (-100, 100, 101, "%.0f", 0, 0, "Balance"),
    P (0, 100, 51, "%.0f", 5, 50, "Mix"),
};

// "DLY"
constexpr FxParamDescriptor kDLY[] = {
    P (0, 100, 51, "%.0f", 5, 50, "Mix"),
    P (1, 3000, 3000, "%.0f", 1, 500, "Time"),
    E (kDelayMode, 0, "Mode"),
    E (kDelayFactor, 4, "FactorL"),
    E (kDelayFactor, 4, "FactorR"),
    P (-100, 100, 201, "%.0f", 1, 0, "Offset"),
    P (10, 500, -51, "%.0f", 3, 10, "LoCut"),
    P (200, 20000, -51, "%.0kf", 3, 20000, "HiCut"),
    P (10, 500, -51, "%.0f", 3, 10, "FeedLC"),
    P (0, 100, 51, "%.0f", 5, 30, "FeedL"),
    P (0, 100, 51, "%.0f", 5, 30, "FeedR"),
    P (200, 20000, -51, "%.0kf", 3, 20000, "FeedHC"),
};

// "3TAP"
constexpr FxParamDescriptor k3TAP[] = {
    P (1, 3000, 3000, "%.0f", 1, 500, "Time"),
    P (0, 100, 51, "%.0f", 5, 100, "GainT"),
    P (-100, 100, 101, "%.0f", 0, 0, "PanT"),
    P (0, 100, 51, "%.0f", 5, 30, "Feedback"),
    P (10, 500, -51, "%.0f", 3, 10, "LC"),
    P (200, 20000, -51, "%.0kf", 3, 20000, "HC"),
    E (kDelayFactor, 2, "FactorA"),
    P (0, 100, 51, "%.0f", 5, 70, "GainA"),
    P (-100, 100, 101, "%.0f", 0, -50, "PanA"),
    E (kDelayFactor, 6, "FactorB"),
    P (0, 100, 51, "%.0f", 5, 70, "GainB"),
    P (-100, 100, 101, "%.0f", 0, 50, "PanB"),
    E (kOffOn, 0, "X-Feed"),
    E (kOffOn, 0, "Mono"),
    E (kOffOn, 0, "Dry"),
};

// "4TAP"
constexpr FxParamDescriptor k4TAP[] = {
    P (1, 3000, 3000, "%.0f", 1, 500, "Time"),
    P (0, 100, 51, "%.0f", 5, 100, "Gain"),
    P (0, 100, 51, "%.0f", 5, 30, "Feedback"),
    P (10, 500, -51, "%.0f", 3, 10, "LC"),
    P (200, 20000, -51, "%.0kf", 3, 20000, "HC"),
    P (0, 6, 7, "%.0f", 0, 3, "Spread"),
    E (kDelayFactor, 2, "FactorA"),
    P (0, 100, 51, "%.0f", 5, 70, "GainA"),
    E (kDelayFactor, 4, "FactorB"),
    P (0, 100, 51, "%.0f", 5, 60, "GainB"),
    E (kDelayFactor, 6, "FactorC"),
    P (0, 100, 51, "%.0f", 5, 50, "GainC"),
    E (kOffOn, 0, "X-Feed"),
    E (kOffOn, 0, "Mono"),
    E (kOffOn, 0, "Dry"),
};

// "GEQ" and "TEQ"
constexpr FxParamDescriptor kGEQ[] = {
    P (-15, 15, 61, "%.1f", 4, 0, "20"),
    P (-15, 15, 61, "%.1f", 4, 0, "25"),
    P (-15, 15, 61, "%.1f", 4, 0, "31.5"),
    P (-15, 15, 61, "%.1f", 4, 0, "40"),
    P (-15, 15, 61, "%.1f", 4, 0, "50"),
    P (-15, 15, 61, "%.1f", 4, 0, "63"),
    P (-15, 15, 61, "%.1f", 4, 0, "80"),
    P (-15, 15, 61, "%.1f", 4, 0, "100"),
    P (-15, 15, 61, "%.1f", 4, 0, "125"),
    P (-15, 15, 61, "%.1f", 4, 0, "160"),
    P (-15, 15, 61, "%.1f", 4, 0, "200"),
    P (-15, 15, 61, "%.1f", 4, 0, "250"),
    P (-15, 15, 61, "%.1f", 4, 0, "315"),
    P (-15, 15, 61, "%.1f", 4, 0, "400"),
    P (-15, 15, 61, "%.1f", 4, 0, "500"),
    P (-15, 15, 61, "%.1f", 4, 0, "630"),
    P (-15, 15, 61, "%.1f", 4, 0, "800"),
    P (-15, 15, 61, "%.1f", 4, 0, "1k"),
    P (-15, 15, 61, "%.1f", 4, 0, "1k25"),
    P (-15, 15, 61, "%.1f", 4, 0, "1k6"),
    P (-15, 15, 61, "%.1f", 4, 0, "2k"),
    P (-15, 15, 61, "%.1f", 4, 0, "2k5"),
    P (-15, 15, 61, "%.1f", 4, 0, "3k15"),
    P (-15, 15, 61, "%.1f", 4, 0, "4k"),
    P (-15, 15, 61, "%.1f", 4, 0, "5k"),
    P (-15, 15, 61, "%.1f", 4, 0, "6k3"),
    P (-15, 15, 61, "%.1f", 4, 0, "8k"),
    P (-15, 15, 61, "%.1f", 4, 0, "10k"),
    P (-15, 15, 61, "%.1f", 4, 0, "12k5"),
    P (-15, 15, 61, "%.1f", 4, 0, "16k"),
    P (-15, 15, 61, "%.1f", 4, 0, "20k"),
    P (-15, 15, 61, "%.1f", 4, 0, "Lvl"),
};

// "GEQ2" and "TEQ2"
constexpr FxParamDescriptor kGEQ2[] = {
    P (-15, 15, 61, "%.1f", 4, 0, "20"),
    P (-15, 15, 61, "%.1f", 4, 0, "25"),
    P (-15, 15, 61, "%.1f", 4, 0, "31.5"),
    P (-15, 15, 61, "%.1f", 4, 0, "40"),
    P (-15, 15, 61, "%.1f", 4, 0, "50"),
    P (-15, 15, 61, "%.1f", 4, 0, "63"),
    P (-15, 15, 61, "%.1f", 4, 0, "80"),
    P (-15, 15, 61, "%.1f", 4, 0, "100"),
    P (-15, 15, 61, "%.1f", 4, 0, "125"),
    P (-15, 15, 61, "%.1f", 4, 0, "160"),
    P (-15, 15, 61, "%.1f", 4, 0, "200"),
    P (-15, 15, 61, "%.1f", 4, 0, "250"),
    P (-15, 15, 61, "%.1f", 4, 0, "315"),
    P (-15, 15, 61, "%.1f", 4, 0, "400"),
    P (-15, 15, 61, "%.1f", 4, 0, "500"),
    P (-15, 15, 61, "%.1f", 4, 0, "630"),
    P (-15, 15, 61, "%.1f", 4, 0, "800"),
    P (-15, 15, 61, "%.1f", 4, 0, "1k"),
    P (-15, 15, 61, "%.1f", 4, 0, "1k25"),
    P (-15, 15, 61, "%.1f", 4, 0, "1k6"),
    P (-15, 15, 61, "%.1f", 4, 0, "2k"),
    P (-15, 15, 61, "%.1f", 4, 0, "2k5"),
    P (-15, 15, 61, "%.1f", 4, 0, "3k15"),
    P (-15, 15, 61, "%.1f", 4, 0, "4k"),
    P (-15, 15, 61, "%.1f", 4, 0, "5k"),
    P (-15, 15, 61, "%.1f", 4, 0, "6k3"),
    P (-15, 15, 61, "%.1f", 4, 0, "8k"),
    P (-15, 15, 61, "%.1f", 4, 0, "10k"),
    P (-15, 15, 61, "%.1f", 4, 0, "12k5"),
    P (-15, 15, 61, "%.1f", 4, 0, "16k"),
    P (-15, 15, 61, "%.1f", 4, 0, "20k"),
    P (-15, 15, 61, "%.1f", 4, 0, "LvlA"),
    P (-15, 15, 61, "%.1f", 4, 0, "20"),
    P (-15, 15, 61, "%.1f", 4, 0, "25"),
    P (-15, 15, 61, "%.1f", 4, 0, "31.5"),
    P (-15, 15, 61, "%.1f", 4, 0, "40"),
    P (-15, 15, 61, "%.1f", 4, 0, "50"),
    P (-15, 15, 61, "%.1f", 4, 0, "63"),
    P (-15, 15, 61, "%.1f", 4, 0, "80"),
    P (-15, 15, 61, "%.1f", 4, 0, "100"),
    P (-15, 15, 61, "%.1f", 4, 0, "125"),
    P (-15, 15, 61, "%.1f", 4, 0, "160"),
    P (-15, 15, 61, "%.1f", 4, 0, "200"),
    P (-15, 15, 61, "%.1f", 4, 0, "250"),
    P (-15, 15, 61, "%.1f", 4, 0, "315"),
    P (-15, 15, 61, "%.1f", 4, 0, "400"),
    P (-15, 15, 61, "%.1f", 4, 0, "500"),
    P (-15, 15, 61, "%.1f", 4, 0, "630"),
    P (-15, 15, 61, "%.1f", 4, 0, "800"),
    P (-15, 15, 61, "%.1f", 4, 0, "1k"),
    P (-15, 15, 61, "%.1f", 4, 0, "1k25"),
    P (-15, 15, 61, "%.1f", 4, 0, "1k6"),
    P (-15, 15, 61, "%.1f", 4, 0, "2k"),
    P (-15, 15, 61, "%.1f", 4, 0, "2k5"),
    P (-15, 15, 61, "%.1f", 4, 0, "3k15"),
    P (-15, 15, 61, "%.1f", 4, 0, "4k"),
    P (-15, 15, 61, "%.1f", 4, 0, "5k"),
    P (-15, 15, 61, "%.1f", 4, 0, "6k3"),
    P (-15, 15, 61, "%.1f", 4, 0, "8k"),
    P (-15, 15, 61, "%.1f", 4, 0, "10k"),
    P (-15, 15, 61, "%.1f", 4, 0, "12k5"),
    P (-15, 15, 61, "%.1f", 4, 0, "16k"),
    P (-15, 15, 61, "%.1f", 4, 0, "20k"),
    P (-15, 15, 61, "%.1f", 4, 0, "LvlB"),
};

// "PHAS"
constexpr FxParamDescriptor kPHAS[] = {
    P (0.05, 5, -51, "%.2f", 3, 0.5, "Speed"),
    P (0, 100, 51, "%.0f", 5, 50, "Depth"),
    P (0, 80, 41, "%.0f", 5, 20, "Reso"),
    P (1, 50, 50, "%.0f", 0, 10, "Base"),
    P (2, 12, 11, "%.0f", 0, 4, "Stages"),
    P (0, 100, 51, "%.0f", 5, 50, "Mix"),
    P (-50, 50, 51, "%.0f", 0, 0, "Wave"),
    P (0, 180, 37, "%.0f", 0, 0, "Phase"),
    P (-100, 100, 101, "%.0f", 5, 0, "EnvMod"),
    P (10, 1000, -51, "%.0f", 1, 20.9, "Attack"),
    P (1, 2000, -51, "%.0f", 1, 52.1, "Hold"),
    P (10, 1000, -51, "%.0f", 1, 209, "Release"),
};

// "ROTA"
constexpr FxParamDescriptor kROTA[] = {
    P (0.1, 4, -51, "%.2f", 3, 0.507, "LoSpeed"),
    P (2, 10, -51, "%.2f", 3, 4.93, "HiSpeed"),
    P (0, 100, 51, "%.0f", 5, 50, "Accel"),
    P (0, 100, 51, "%.0f", 0, 50, "Distance"),
    P (-100, 100, 101, "%.0f", 0, 0, "Balance"),
    P (0, 100, 51, "%.0f", 5, 100, "Mix"),
    E (kRunStop, 0, "Stop"),
    E (kSlowFast, 0, "Fast"),
};

// "WAVD"
constexpr FxParamDescriptor kWAVD[] = {
    P (-100, 100, 101, "%.0f", 5, 0, "AttackA"),
    P (-100, 100, 101, "%.0f", 5, 0, "SustainA"),
    P (-24, 24, 97, "%.1f", 4, 0, "GainA"),
    P (-100, 100, 101, "%.0f", 5, 0, "AttackB"),
    P (-100, 100, 101, "%.0f", 5, 0, "SustainB"),
    P (-24, 24, 97, "%.1f", 4, 0, "GainB"),
};

// "LIM"
constexpr FxParamDescriptor kLIM[] = {
    P (0, 18, 37, "%.1f", 4, 0, "InGain"),
    P (-18, 0, 37, "%.1f", 4, 0, "OutGain"),
    P (0, 100, 51, "%.0f", 0, 50, "Squeeze"),
    P (0, 10, 11, "%.0f", 0, 2, "Knee"),
    P (0.05, 1, -51, "%.2f", 1, 0.487, "Attack"),
    P (20, 2000, -51, "%.0f", 1, 200, "Release"),
    E (kOffOn, 1, "STLink"),
    E (kOffOn, 0, "AutoGain"),
};

// "ENH"
constexpr FxParamDescriptor kENH[] = {
    P (-12, 12, 49, "%.1f", 4, 0, "OutGain"),
    P (0, 100, 51, "%.0f", 0, 50, "Spread"),
    P (0, 100, 51, "%.0f", 0, 40, "BassGain"),
    P (1, 50, 50, "%.0f", 0, 20, "BassFreq"),
    P (0, 100, 51, "%.0f", 0, 40, "MidGain"),
    P (1, 50, 50, "%.0f", 0, 20, "MidQ"),
    P (0, 100, 51, "%.0f", 0, 40, "HiGain"),
    P (1, 50, 50, "%.0f", 0, 20, "HiFreq"),
    E (kOffOn, 0, "Solo"),
};

// "ENH2"
constexpr FxParamDescriptor kENH2[] = {
    P (-12, 12, 49, "%.1f", 4, 0, "OutGainA"),
    P (0, 100, 51, "%.0f", 0, 40, "BassGainA"),
    P (1, 50, 50, "%.0f", 0, 20, "BassFreqA"),
    P (0, 100, 51, "%.0f", 0, 40, "MidGainA"),
    P (1, 50, 50, "%.0f", 0, 20, "MidQA"),
    P (0, 100, 51, "%.0f", 0, 40, "HiGainA"),
    P (1, 50, 50, "%.0f", 0, 20, "HiFreqA"),
    E (kOffOn, 0, "SoloA"),
    P (-12, 12, 49, "%.1f", 4, 0, "OutGainB"),
    P (0, 100, 51, "%.0f", 0, 40, "BassGainB"),
    P (1, 50, 50, "%.0f", 0, 20, "BassFreqB"),
    P (0, 100, 51, "%.0f", 0, 40, "MidGainB"),
    P (1, 50, 50, "%.0f", 0, 20, "MidQB"),
    P (0, 100, 51, "%.0f", 0, 40, "HiGainB"),
    P (1, 50, 50, "%.0f", 0, 20, "HiFreqB"),
    E (kOffOn, 0, "SoloB"),
};

// "EXC"
constexpr FxParamDescriptor kEXC[] = {
    P (1000, 10000, -51, "%.0kf", 3, 5010, "Tune"),
    P (0, 100, 51, "%.0f", 5, 50, "Peak"),
    P (0, 100, 51, "%.0f", 5, 0, "ZeroFill"),
    P (-50, 50, 51, "%.0f", 0, 0, "Timbre"),
    P (0, 100, 51, "%.0f", 5, 50, "Harmonics"),
    P (0, 100, 51, "%.0f", 5, 50, "Mix"),
    E (kOffOn, 0, "Solo"),
};

// "EXC2"
constexpr FxParamDescriptor kEXC2[] = {
    P (1000, 10000, -51, "%.0kf", 3, 5010, "TuneA"),
    P (0, 100, 51, "%.0f", 5, 50, "PeakA"),
    P (0, 100, 51, "%.0f", 5, 0, "ZeroFillA"),
    P (-50, 50, 51, "%.0f", 0, 0, "TimbreA"),
    P (0, 100, 51, "%.0f", 5, 50, "HarmonicsA"),
    P (0, 100, 51, "%.0f", 5, 50, "MixA"),
    E (kOffOn, 0, "SoloA"),
    P (1000, 10000, -51, "%.0kf", 3, 5010, "TuneB"),
    P (0, 100, 51, "%.0f", 5, 50, "PeakB"),
    P (0, 100, 51, "%.0f", 5, 0, "ZeroFillB"),
    P (-50, 50, 51, "%.0f", 0, 0, "TimbreB"),
    P (0, 100, 51, "%.0f", 5, 50, "HarmonicsB"),
    P (0, 100, 51, "%.0f", 5, 50, "MixB"),
    E (kOffOn, 0, "SoloB"),
};

// "AMP"
constexpr FxParamDescriptor kAMP[] = {
    P (0, 10, 101, "%.1f", 0, 5, "PreAmp"),
    P (0, 10, 101, "%.1f", 0, 5, "Buzz"),
    P (0, 10, 101, "%.1f", 0, 5, "Punch"),
    P (0, 10, 101, "%.1f", 0, 5, "Crunch"),
    P (0, 10, 101, "%.1f", 0, 5, "Drive"),
    P (0, 10, 101, "%.1f", 0, 5, "Level"),
    P (0, 10, 101, "%.1f", 0, 5, "Low"),
    P (0, 10, 101, "%.1f", 0, 5, "High"),
    E (kOffOn, 1, "Cabinet"),
};

// "AMP2"
constexpr FxParamDescriptor kAMP2[] = {
    P (0, 10, 101, "%.1f", 0, 5, "PreAmpA"),
    P (0, 10, 101, "%.1f", 0, 5, "BuzzA"),
    P (0, 10, 101, "%.1f", 0, 5, "PunchA"),
    P (0, 10, 101, "%.1f", 0, 5, "CrunchA"),
    P (0, 10, 101, "%.1f", 0, 5, "DriveA"),
    P (0, 10, 101, "%.1f", 0, 5, "LevelA"),
    P (0, 10, 101, "%.1f", 0, 5, "LowA"),
    P (0, 10, 101, "%.1f", 0, 5, "HighA"),
    E (kOffOn, 1, "CabinetA"),
    P (0, 10, 101, "%.1f", 0, 5, "PreAmpB"),
    P (0, 10, 101, "%.1f", 0, 5, "BuzzB"),
    P (0, 10, 101, "%.1f", 0, 5, "PunchB"),
    P (0, 10, 101, "%.1f", 0, 5, "CrunchB"),
    P (0, 10, 101, "%.1f", 0, 5, "DriveB"),
    P (0, 10, 101, "%.1f", 0, 5, "LevelB"),
    P (0, 10, 101, "%.1f", 0, 5, "LowB"),
    P (0, 10, 101, "%.1f", 0, 5, "HighB"),
    E (kOffOn, 1, "CabinetB"),
};

// "DRV"
constexpr FxParamDescriptor kDRV[] = {
    P (0, 100, 51, "%.0f", 5, 20, "Drive"),
    P (0, 50, 51, "%.0f", 5, 25, "EvenEar"),
    P (0, 50, 51, "%.0f", 5, 25, "OddEar"),
    P (-12, 12, 49, "%.1f", 4, 0, "Gain"),
    P (10, 500, -51, "%.0f", 3, 10, "LoCut"),
    P (1000, 20000, -51, "%.0kf", 3, 20000, "HiCut"),
    P (-12, 12, 49, "%.1f", 4, 0, "LoGain"),
    P (50, 400, -51, "%.0f", 3, 101, "LoFreq"),
    P (-12, 12, 49, "%.1f", 4, 0, "HiGain"),
    P (1000, 10000, -51, "%.0kf", 3, 5010, "HiFreq"),
};

// "DRV2"
constexpr FxParamDescriptor kDRV2[] = {
    P (0, 100, 51, "%.0f", 5, 20, "DriveA"),
    P (0, 50, 51, "%.0f", 5, 25, "EvenEarA"),
    P (0, 50, 51, "%.0f", 5, 25, "OddEarA"),
    P (-12, 12, 49, "%.1f", 4, 0, "GainA"),
    P (10, 500, -51, "%.0f", 3, 10, "LoCutA"),
    P (1000, 20000, -51, "%.0kf", 3, 20000, "HiCutA"),
    P (-12, 12, 49, "%.1f", 4, 0, "LoGainA"),
    P (50, 400, -51, "%.0f", 3, 101, "LoFreqA"),
    P (-12, 12, 49, "%.1f", 4, 0, "HiGainA"),
    P (1000, 10000, -51, "%.0kf", 3, 5010, "HiFreqA"),
    P (0, 100, 51, "%.0f", 5, 20, "DriveB"),
    P (0, 50, 51, "%.0f", 5, 25, "EvenEarB"),
    P (0, 50, 51, "%.0f", 5, 25, "OddEarB"),
    P (-12, 12, 49, "%.1f", 4, 0, "GainB"),
    P (10, 500, -51, "%.0f", 3, 10, "LoCutB"),
    P (1000, 20000, -51, "%.0kf", 3, 20000, "HiCutB"),
    P (-12, 12, 49, "%.1f", 4, 0, "LoGainB"),
    P (50, 400, -51, "%.0f", 3, 101, "LoFreqB"),
    P (-12, 12, 49, "%.1f", 4, 0, "HiGainB"),
    P (1000, 10000, -51, "%.0kf", 3, 5010, "HiFreqB"),
};

// "IMG"
constexpr FxParamDescriptor kIMG[] = {
    P (-100, 100, 101, "%.0f", 0, 0, "Balance"),
    P (-100, 100, 101, "%.0f", 0, 0, "MonoPan"),
    P (-100, 100, 101, "%.0f", 0, 0, "StereoPan"),
    P (0, 12, 25, "%.1f", 4, 0, "ShvGain"),
    P (100, 1000, -51, "%.0f", 3, 302, "ShvFreq"),
    P (1, 10, 91, "%.1f", 0, 3, "ShvQ"),
    P (-12, 12, 49, "%.1f", 4, 0, "OutGain"),
};

// "PAN"
constexpr FxParamDescriptor kPAN[] = {
    P (0.05, 5, -51, "%.2f", 3, 1.04, "Speed"),
    P (0, 180, 37, "%.0f", 0, 0, "Phase"),
    P (-50, 50, 51, "%.0f", 0, 0, "Wave"),
    P (0, 100, 51, "%.0f", 5, 50, "Depth"),
    P (0, 100, 51, "%.0f", 5, 0, "EnvSpeed"),
    P (0, 100, 51, "%.0f", 5, 0, "EnvDepth"),
    P (10, 1000, -51, "%.0f", 1, 20.9, "Attack"),
    P (1, 2000, -51, "%.0f", 1, 52.1, "Hold"),
    P (10, 1000, -51, "%.0f", 1, 209, "Release"),
};

// "FILT"
constexpr FxParamDescriptor kFILT[] = {
    P (0.05, 20, -51, "%.2f", 3, 1, "Speed"),
    P (0, 100, 51, "%.0f", 5, 50, "Depth"),
    P (0, 100, 51, "%.0f", 5, 50, "Reso"),
    P (10, 15000, -51, "%.0kf", 3, 519, "Base"),
    E (kFilterMode, 0, "Mode"),
    P (0, 100, 51, "%.0f", 5, 0, "Drive"),
    E (kFilterWave, 0, "Wave"),
    P (0, 180, 37, "%.0f", 0, 0, "Phase"),
    P (-100, 100, 101, "%.0f", 5, 0, "EnvMod"),
    P (10, 250, -51, "%.0f", 1, 20.3, "Attack"),
    P (10, 500, -51, "%.0f", 1, 96.7, "Release"),
    P (0, 100, 51, "%.0f", 5, 100, "Mix"),
    E (kFilterPoles, 1, "4-Pole"),
    E (kOffOn, 0, "SideChain"),
};

// "DES"
constexpr FxParamDescriptor kDES[] = {
    P (0, 50, 51, "%.0f", 0, 20, "Low"),
    P (0, 50, 51, "%.0f", 0, 20, "High"),
    P (0, 50, 51, "%.0f", 0, 20, "LowS"),
    P (0, 50, 51, "%.0f", 0, 20, "HighS"),
    E (kFemMale, 0, "Male"),
    // The stereo / mid-side switch carries the texts of "Male" in files and displays.
    E (kFemMale, 0, "MS"),
};

// "DES2"
constexpr FxParamDescriptor kDES2[] = {
    P (0, 50, 51, "%.0f", 0, 20, "LowA"),
    P (0, 50, 51, "%.0f", 0, 20, "HighA"),
    P (0, 50, 51, "%.0f", 0, 20, "LowB"),
    P (0, 50, 51, "%.0f", 0, 20, "HighB"),
    E (kFemMale, 0, "MaleA"),
    E (kFemMale, 0, "MaleB"),
};

// "P1A"
constexpr FxParamDescriptor kP1A[] = {
    E (kOffOn, 1, "On"),
    P (-12, 12, 49, "%.1f", 4, 0, "Gain"),
    P (0, 10, 101, "%.1f", 0, 0, "LoBoost"),
    E (kP1aLoFreq, 2, "LoFreq"),
    P (0, 10, 101, "%.1f", 0, 0, "LoAtten"),
    P (0, 10, 101, "%.1f", 0, 5, "HiWidth"),
    P (0, 10, 101, "%.1f", 0, 0, "HiBoost"),
    E (kP1aHiFreq, 3, "HiFreq"),
    P (0, 10, 101, "%.1f", 0, 0, "HiAtten"),
    E (kP1aAttenFreq, 1, "HiAttenF"),
    E (kOffOn, 1, "Transf"),
};

// "P1A2"
constexpr FxParamDescriptor kP1A2[] = {
    E (kOffOn, 1, "OnA"),
    P (-12, 12, 49, "%.1f", 4, 0, "GainA"),
    P (0, 10, 101, "%.1f", 0, 0, "LoBoostA"),
    E (kP1aLoFreq, 2, "LoFreqA"),
    P (0, 10, 101, "%.1f", 0, 0, "LoAttenA"),
    P (0, 10, 101, "%.1f", 0, 5, "HiWidthA"),
    P (0, 10, 101, "%.1f", 0, 0, "HiBoostA"),
    E (kP1aHiFreq, 3, "HiFreqA"),
    P (0, 10, 101, "%.1f", 0, 0, "HiAttenA"),
    E (kP1aAttenFreq, 1, "HiAttenFA"),
    E (kOffOn, 1, "TransfA"),
    E (kOffOn, 1, "OnB"),
    P (-12, 12, 49, "%.1f", 4, 0, "GainB"),
    P (0, 10, 101, "%.1f", 0, 0, "LoBoostB"),
    E (kP1aLoFreq, 2, "LoFreqB"),
    P (0, 10, 101, "%.1f", 0, 0, "LoAttenB"),
    P (0, 10, 101, "%.1f", 0, 5, "HiWidthB"),
    P (0, 10, 101, "%.1f", 0, 0, "HiBoostB"),
    E (kP1aHiFreq, 3, "HiFreqB"),
    P (0, 10, 101, "%.1f", 0, 0, "HiAttenB"),
    E (kP1aAttenFreq, 1, "HiAttenFB"),
    E (kOffOn, 1, "TransfB"),
};

// "PQ5"
constexpr FxParamDescriptor kPQ5[] = {
    E (kOffOn, 1, "On"),
    P (-12, 12, 49, "%.1f", 4, 0, "Gain"),
    E (kPq5LoFreq, 1, "LoFreq"),
    P (0, 10, 101, "%.1f", 0, 0, "LoBoost"),
    E (kPq5MidFreq, 4, "MidFreq"),
    P (0, 10, 101, "%.1f", 0, 0, "MidCut"),
    E (kPq5HiFreq, 1, "HiFreq"),
    P (0, 10, 101, "%.1f", 0, 0, "HiBoost"),
    E (kOffOn, 1, "Transf"),
};

// "PQ5S"
constexpr FxParamDescriptor kPQ5S[] = {
    E (kOffOn, 1, "OnA"),
    P (-12, 12, 49, "%.1f", 4, 0, "GainA"),
    E (kPq5LoFreq, 1, "LoFreqA"),
    P (0, 10, 101, "%.1f", 0, 0, "LoBoostA"),
    E (kPq5MidFreq, 4, "MidFreqA"),
    P (0, 10, 101, "%.1f", 0, 0, "MidCutA"),
    E (kPq5HiFreq, 1, "HiFreqA"),
    P (0, 10, 101, "%.1f", 0, 0, "HiBoostA"),
    E (kOffOn, 1, "TransfA"),
    E (kOffOn, 1, "OnB"),
    P (-12, 12, 49, "%.1f", 4, 0, "GainB"),
    E (kPq5LoFreq, 1, "LoFreqB"),
    P (0, 10, 101, "%.1f", 0, 0, "LoBoostB"),
    E (kPq5MidFreq, 4, "MidFreqB"),
    P (0, 10, 101, "%.1f", 0, 0, "MidCutB"),
    E (kPq5HiFreq, 1, "HiFreqB"),
    P (0, 10, 101, "%.1f", 0, 0, "HiBoostB"),
    E (kOffOn, 1, "TransfB"),
};

// "FAC"
constexpr FxParamDescriptor kFAC[] = {
    E (kOffOn, 1, "On"),
    P (-20, 20, 81, "%.1f", 4, 0, "InGain"),
    P (0, 10, 101, "%.1f", 0, 5, "Thresh"),
    P (1, 6, 6, "%.0f", 0, 2, "Time"),
    P (0, 100, 51, "%.0f", 5, 50, "DCBias"),
    P (-18, 6, 49, "%.1f", 4, 0, "OutGain"),
    P (-100, 100, 101, "%.0f", 0, 0, "Balance"),
};

// "FAC1M"
constexpr FxParamDescriptor kFAC1M[] = {
    E (kOffOn, 1, "On"),
    P (-20, 20, 81, "%.1f", 4, 0, "InGainM"),
    P (0, 10, 101, "%.1f", 0, 5, "ThreshM"),
    P (1, 6, 6, "%.0f", 0, 2, "TimeM"),
    P (0, 100, 51, "%.0f", 5, 50, "DCBiasM"),
    P (-18, 6, 49, "%.1f", 4, 0, "OutGainM"),
    P (-100, 100, 101, "%.0f", 0, 0, "BalanceM"),
    P (-20, 20, 81, "%.1f", 4, 0, "InGainS"),
    P (0, 10, 101, "%.1f", 0, 5, "ThreshS"),
    P (1, 6, 6, "%.0f", 0, 2, "TimeS"),
    P (0, 100, 51, "%.0f", 5, 50, "DCBiasS"),
    P (-18, 6, 49, "%.1f", 4, 0, "OutGainS"),
    P (-100, 100, 101, "%.0f", 0, 0, "BalanceS"),
};

// "FAC2"
constexpr FxParamDescriptor kFAC2[] = {
    E (kOffOn, 1, "OnA"),
    P (-20, 20, 81, "%.1f", 4, 0, "InGainA"),
    P (0, 10, 101, "%.1f", 0, 5, "ThreshA"),
    P (1, 6, 6, "%.0f", 0, 2, "TimeA"),
    P (0, 100, 51, "%.0f", 5, 50, "DCBiasA"),
    P (-18, 6, 49, "%.1f", 4, 0, "OutGainA"),
    P (-100, 100, 101, "%.0f", 0, 0, "BalanceA"),
    E (kOffOn, 1, "OnB"),
    P (-20, 20, 81, "%.1f", 4, 0, "InGainB"),
    P (0, 10, 101, "%.1f", 0, 5, "ThreshB"),
    P (1, 6, 6, "%.0f", 0, 2, "TimeB"),
    P (0, 100, 51, "%.0f", 5, 50, "DCBiasB"),
    P (-18, 6, 49, "%.1f", 4, 0, "OutGainB"),
    P (-100, 100, 101, "%.0f", 0, 0, "BalanceB"),
};

// "LEC"
constexpr FxParamDescriptor kLEC[] = {
    E (kOffOn, 1, "On"),
    P (0, 100, 51, "%.0f", 0, 50, "Gain"),
    P (0, 100, 51, "%.0f", 0, 30, "PeakRed"),
    E (kCompLim, 0, "Mode"),
    P (-18, 6, 49, "%.1f", 4, 0, "OutGain"),
};

// "LEC2"
constexpr FxParamDescriptor kLEC2[] = {
    E (kOffOn, 1, "OnA"),
    P (0, 100, 51, "%.0f", 0, 50, "GainA"),
    P (0, 100, 51, "%.0f", 0, 30, "PeakRedA"),
    E (kCompLim, 0, "ModeA"),
    P (-18, 6, 49, "%.1f", 4, 0, "OutGainA"),
    E (kOffOn, 1, "OnB"),
    P (0, 100, 51, "%.0f", 0, 50, "GainB"),
    P (0, 100, 51, "%.0f", 0, 30, "PeakRedB"),
    E (kCompLim, 0, "ModeB"),
    P (-18, 6, 49, "%.1f", 4, 0, "OutGainB"),
};

// "ULC"
constexpr FxParamDescriptor kULC[] = {
    E (kOffOn, 1, "On"),
    P (-48, 0, 49, "%.0f", 4, -24, "InGain"),
    P (-48, 0, 49, "%.0f", 4, -23, "OutGain"),
    P (1, 7, 61, "%.1f", 0, 3.7, "Attack"),
    P (1, 7, 61, "%.1f", 0, 1.9, "Release"),
    E (kUlcRatio, 0, "Ratio"),
};

// "ULC2"
constexpr FxParamDescriptor kULC2[] = {
    E (kOffOn, 1, "OnA"),
    P (-48, 0, 49, "%.0f", 4, -24, "InGainA"),
    P (-48, 0, 49, "%.0f", 4, -23, "OutGainA"),
    P (1, 7, 61, "%.1f", 0, 3.7, "AttackA"),
    P (1, 7, 61, "%.1f", 0, 1.9, "ReleaseA"),
    E (kUlcRatio, 0, "RatioA"),
    E (kOffOn, 1, "OnB"),
    P (-48, 0, 49, "%.0f", 4, -24, "InGainB"),
    P (-48, 0, 49, "%.0f", 4, -23, "OutGainB"),
    P (1, 7, 61, "%.1f", 0, 3.7, "AttackB"),
    P (1, 7, 61, "%.1f", 0, 1.9, "ReleaseB"),
    E (kUlcRatio, 0, "RatioB"),
};

// "SON"
constexpr FxParamDescriptor kSON[] = {
    E (kOffOn, 1, "OnA"),
    P (0, 10, 101, "%.1f", 0, 5, "LoContA"),
    P (0, 10, 101, "%.1f", 0, 5, "ProcessA"),
    P (-12, 12, 49, "%.1f", 4, 0, "GainA"),
    E (kOffOn, 1, "OnB"),
    P (0, 10, 101, "%.1f", 0, 5, "LoContB"),
    P (0, 10, 101, "%.1f", 0, 5, "ProcessB"),
    P (-12, 12, 49, "%.1f", 4, 0, "GainB"),
};

// "EDI"
constexpr FxParamDescriptor kEDI[] = {
    E (kOffOn, 1, "On"),
    E (kStMs, 0, "InMode"),
    E (kStMs, 0, "OutMode"),
    P (-50, 50, 51, "%.0f", 0, 0, "StSpread"),
    P (-50, 50, 51, "%.0f", 0, 0, "LMFSpread"),
    P (-50, 50, 51, "%.0f", 0, 0, "Balance"),
    P (-50, 50, 51, "%.0f", 0, 0, "CntrDist"),
    P (-12, 12, 49, "%.1f", 4, 0, "Gain"),
};

// "SUB"
constexpr FxParamDescriptor kSUB[] = {
    E (kOffOn, 1, "OnA"),
    E (kSubRange, 1, "RangeA"),
    P (0, 100, 51, "%.0f", 5, 100, "DryA"),
    P (0, 100, 51, "%.0f", 5, 50, "Oct1A"),
    P (0, 100, 51, "%.0f", 5, 0, "Oct2A"),
    E (kOffOn, 1, "OnB"),
    E (kSubRange, 1, "RangeB"),
    P (0, 100, 51, "%.0f", 5, 100, "DryB"),
    P (0, 100, 51, "%.0f", 5, 50, "Oct1B"),
    P (0, 100, 51, "%.0f", 5, 0, "Oct2B"),
};

// "DIMC"
constexpr FxParamDescriptor kDIMC[] = {
    E (kOffOn, 1, "On"),
    E (kMonoStereo, 1, "Mode"),
    E (kOffOn, 0, "Dry"),
    E (kOffOn, 1, "Sw1"),
    E (kOffOn, 0, "Sw2"),
    E (kOffOn, 0, "Sw3"),
    E (kOffOn, 0, "Sw4"),
};

// "CMB"
constexpr FxParamDescriptor kCMB[] = {
    E (kOffOn, 1, "On"),
    E (kSoloBand, 0, "SoloBd"),
    P (0, 100, 51, "%.0f", 5, 100, "Mix"),
    P (0, 19, 20, "%.0f", 0, 10, "Attack"),
    P (20, 3000, -51, "%.0f", 1, 200, "Release"),
    E (kOffOn, 0, "AutoRel"),
    P (1, 10, 10, "%.0f", 0, 5, "SBC"),
    E (kOffOn, 0, "SBCOn"),
    P (-50, 50, 51, "%.0f", 0, 0, "XOSpc"),
    E (kCombSlope, 0, "Slope"),
    E (kCombRatio, 5, "Ratio"),
    P (-40, 0, 81, "%.1f", 4, -10, "Thresh"),
    P (-10, 10, 41, "%.1f", 4, 0, "Gain"),
    P (-10, 10, 41, "%.1f", 4, 0, "Thr1"),
    P (-10, 10, 41, "%.1f", 4, 0, "Gain1"),
    P (0, 1, 2, "%.0f", 0, 0, "Lock1"),
    P (-10, 10, 41, "%.1f", 4, 0, "Thr2"),
    P (-10, 10, 41, "%.1f", 4, 0, "Gain2"),
    P (0, 1, 2, "%.0f", 0, 0, "Lock2"),
    P (-10, 10, 41, "%.1f", 4, 0, "Thr3"),
    P (-10, 10, 41, "%.1f", 4, 0, "Gain3"),
    P (0, 1, 2, "%.0f", 0, 0, "Lock3"),
    P (-10, 10, 41, "%.1f", 4, 0, "Thr4"),
    P (-10, 10, 41, "%.1f", 4, 0, "Gain4"),
    P (0, 1, 2, "%.0f", 0, 0, "Lock4"),
    P (-10, 10, 41, "%.1f", 4, 0, "Thr5"),
    P (-10, 10, 41, "%.1f", 4, 0, "Gain5"),
    P (0, 1, 2, "%.0f", 0, 0, "Lock5"),
    E (kCombMeter, 0, "MeterSel"),
};

// "CMB2"
constexpr FxParamDescriptor kCMB2[] = {
    E (kOffOn, 1, "OnA"),
    E (kSoloBand, 0, "SoloBdA"),
    P (0, 100, 51, "%.0f", 5, 100, "MixA"),
    P (0, 19, 20, "%.0f", 0, 10, "AttackA"),
    P (20, 3000, -51, "%.0f", 1, 200, "ReleaseA"),
    E (kOffOn, 0, "AutoRelA"),
    P (1, 10, 10, "%.0f", 0, 5, "SBCA"),
    E (kOffOn, 0, "SBCOnA"),
    P (-50, 50, 51, "%.0f", 0, 0, "XOSpcA"),
    E (kCombSlope, 0, "SlopeA"),
    E (kCombRatio, 5, "RatioA"),
    P (-40, 0, 81, "%.1f", 4, -10, "ThreshA"),
    P (-10, 10, 41, "%.1f", 4, 0, "GainA"),
    P (-10, 10, 41, "%.1f", 4, 0, "Thr1A"),
    P (-10, 10, 41, "%.1f", 4, 0, "Gain1A"),
    P (0, 1, 2, "%.0f", 0, 0, "Lock1A"),
    P (-10, 10, 41, "%.1f", 4, 0, "Thr2A"),
    P (-10, 10, 41, "%.1f", 4, 0, "Gain2A"),
    P (0, 1, 2, "%.0f", 0, 0, "Lock2A"),
    P (-10, 10, 41, "%.1f", 4, 0, "Thr3A"),
    P (-10, 10, 41, "%.1f", 4, 0, "Gain3A"),
    P (0, 1, 2, "%.0f", 0, 0, "Lock3A"),
    P (-10, 10, 41, "%.1f", 4, 0, "Thr4A"),
    P (-10, 10, 41, "%.1f", 4, 0, "Gain4A"),
    P (0, 1, 2, "%.0f", 0, 0, "Lock4A"),
    P (-10, 10, 41, "%.1f", 4, 0, "Thr5A"),
    P (-10, 10, 41, "%.1f", 4, 0, "Gain5A"),
    P (0, 1, 2, "%.0f", 0, 0, "Lock5A"),
    E (kCombMeter, 0, "MeterSelA"),
    E (kOffOn, 1, "OnB"),
    E (kSoloBand, 0, "SoloBdB"),
    P (0, 100, 51, "%.0f", 5, 100, "MixB"),
    P (0, 19, 20, "%.0f", 0, 10, "AttackB"),
    P (20, 3000, -51, "%.0f", 1, 200, "ReleaseB"),
    E (kOffOn, 0, "AutoRelB"),
    P (1, 10, 10, "%.0f", 0, 5, "SBCB"),
    E (kOffOn, 0, "SBCOnB"),
    P (-50, 50, 51, "%.0f", 0, 0, "XOSpcB"),
    E (kCombSlope, 0, "SlopeB"),
    E (kCombRatio, 5, "RatioB"),
    P (-40, 0, 81, "%.1f", 4, -10, "ThreshB"),
    P (-10, 10, 41, "%.1f", 4, 0, "GainB"),
    P (-10, 10, 41, "%.1f", 4, 0, "Thr1B"),
    P (-10, 10, 41, "%.1f", 4, 0, "Gain1B"),
    P (0, 1, 2, "%.0f", 0, 0, "Lock1B"),
    P (-10, 10, 41, "%.1f", 4, 0, "Thr2B"),
    P (-10, 10, 41, "%.1f", 4, 0, "Gain2B"),
    P (0, 1, 2, "%.0f", 0, 0, "Lock2B"),
    P (-10, 10, 41, "%.1f", 4, 0, "Thr3B"),
    P (-10, 10, 41, "%.1f", 4, 0, "Gain3B"),
    P (0, 1, 2, "%.0f", 0, 0, "Lock3B"),
    P (-10, 10, 41, "%.1f", 4, 0, "Thr4B"),
    P (-10, 10, 41, "%.1f", 4, 0, "Gain4B"),
    P (0, 1, 2, "%.0f", 0, 0, "Lock4B"),
    P (-10, 10, 41, "%.1f", 4, 0, "Thr5B"),
    P (-10, 10, 41, "%.1f", 4, 0, "Gain5B"),
    P (0, 1, 2, "%.0f", 0, 0, "Lock5B"),
    E (kCombMeter, 0, "MeterSelB"),
};

} // namespace

// The row position is the global type index, and kFxTypeLongNames runs in the same order, so a row
// inserted or moved here needs the same change there. The count is written by hand and is the
// bound fxParamDescriptor checks, so it must equal the length of the array beside it: 64 for
// "GEQ2", two halves of 32. Flags add up: 0x101 is dual and offered in slots 5-8, 0x100 as in
// "CMB2" dual only. The 0x1 rows must agree with kSlotKeywordsInsert. "TEQ" and "TEQ2" share the
// descriptors of "GEQ" and "GEQ2".
const FxTypeRow fxTypeTable[kNumFxTypes] = {
    { "HALL", 1, 0x0, 12, kHALL }, // 0
    { "CHAM", 1, 0x0, 16, kCHAM }, // 1
    { "ROOM", 1, 0x0, 16, kROOM }, // 2
    { "RPLT", 1, 0x0, 16, kRPLT }, // 3
    { "PLAT", 1, 0x0, 12, kPLAT }, // 4
    { "AMBI", 1, 0x0, 10, kAMBI }, // 5
    { "GATE", 1, 0x0, 10, kGATE }, // 6
    { "RVRS", 1, 0x0, 9, kRVRS }, // 7
    { "VRM", 2, 0x0, 13, kVRM }, // 8
    { "VREV", 2, 0x0, 10, kVREV }, // 9
    { "CRS", 3, 0x0, 11, kCRS }, // 10
    { "FLNG", 3, 0x0, 12, kFLNG }, // 11
    { "PIT", 4, 0x0, 6, kPIT }, // 12
    { "PIT2", 4, 0x0, 12, kPIT2 }, // 13
    { "CR/R", 5, 0x0, 12, kCR_R }, // 14
    { "FL/R", 5, 0x0, 12, kFL_R }, // 15
    { "D/RV", 5, 0x0, 12, kD_RV }, // 16
    { "D/CR", 5, 0x0, 12, kD_CR }, // 17
    { "D/FL", 5, 0x0, 12, kD_FL }, // 18
    { "MODD", 6, 0x0, 13, kMODD }, // 19
    { "DLY", 7, 0x0, 12, kDLY }, // 20
    { "3TAP", 7, 0x0, 15, k3TAP }, // 21
    { "4TAP", 7, 0x0, 15, k4TAP }, // 22
    { "GEQ", 8, 0x1, 32, kGEQ }, // 23
    { "GEQ2", 8, 0x101, 64, kGEQ2 }, // 24
    { "TEQ", 8, 0x1, 32, kGEQ }, // 25
    { "TEQ2", 8, 0x101, 64, kGEQ2 }, // 26
    { "PHAS", 3, 0x1, 12, kPHAS }, // 27
    { "ROTA", 3, 0x0, 8, kROTA }, // 28
    { "WAVD", 9, 0x101, 6, kWAVD }, // 29
    { "LIM", 9, 0x1, 8, kLIM }, // 30
    { "ENH", 10, 0x1, 9, kENH }, // 31
    { "ENH2", 10, 0x101, 16, kENH2 }, // 32
    { "EXC", 10, 0x1, 7, kEXC }, // 33
    { "EXC2", 10, 0x101, 14, kEXC2 }, // 34
    { "AMP", 10, 0x1, 9, kAMP }, // 35
    { "AMP2", 10, 0x101, 18, kAMP2 }, // 36
    { "DRV", 10, 0x1, 10, kDRV }, // 37
    { "DRV2", 10, 0x101, 20, kDRV2 }, // 38
    { "IMG", 10, 0x1, 7, kIMG }, // 39
    { "PAN", 10, 0x1, 9, kPAN }, // 40
    { "FILT", 10, 0x1, 14, kFILT }, // 41
    { "DES", 10, 0x1, 6, kDES }, // 42
    { "DES2", 10, 0x101, 6, kDES2 }, // 43
    { "P1A", 11, 0x1, 11, kP1A }, // 44
    { "P1A2", 11, 0x101, 22, kP1A2 }, // 45
    { "PQ5", 11, 0x1, 9, kPQ5 }, // 46
    { "PQ5S", 11, 0x101, 18, kPQ5S }, // 47
    { "FAC", 12, 0x1, 7, kFAC }, // 48
    { "FAC1M", 12, 0x1, 13, kFAC1M }, // 49
    { "FAC2", 12, 0x101, 14, kFAC2 }, // 50
    { "LEC", 12, 0x1, 5, kLEC }, // 51
    { "LEC2", 12, 0x101, 10, kLEC2 }, // 52
    { "ULC", 12, 0x1, 6, kULC }, // 53
    { "ULC2", 12, 0x101, 12, kULC2 }, // 54
    { "SON", 10, 0x101, 8, kSON }, // 55
    { "EDI", 10, 0x1, 8, kEDI }, // 56
    { "SUB", 10, 0x101, 10, kSUB }, // 57
    { "DIMC", 3, 0x0, 7, kDIMC }, // 58
    { "CMB", 9, 0x0, 29, kCMB }, // 59
    { "CMB2", 9, 0x100, 58, kCMB2 }, // 60
};
