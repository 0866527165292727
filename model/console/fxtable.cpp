/*
 * Answers questions about the effect types: their names and parameter descriptors, the A and B
 * halves of dual types, and the types a slot offers. A slot and a list position become a global
 * type index through fxSlotType; the other accessors take that index and look it up in fxTypeTable
 * after a range check. The slot lists are kept as keywords, and SlotTypes translates them to
 * indices once, on first use. For a leaf, fxConfigureParam comes before fxSetParamDefault, because
 * the default is a real value within the range the first call sets.
 */
#include "model/console/fxtable.h"

#include "model/tree/cnode.h"

#include <array>
#include <cstring>
#include <string_view>

namespace
{
// Slots 1-4 offer every type, slots 5-8 those flagged for them; both in the console's order.
constexpr const char* kSlotKeywordsAll[] = {
    "HALL", "AMBI", "RPLT", "ROOM", "CHAM", "PLAT", "VREV", "VRM",  "GATE", "RVRS", "DLY",  "3TAP", "4TAP",
    "CRS",  "FLNG", "PHAS", "DIMC", "FILT", "ROTA", "PAN",  "SUB",  "D/RV", "CR/R", "FL/R", "D/CR", "D/FL",
    "MODD", "GEQ2", "GEQ",  "TEQ2", "TEQ",  "DES2", "DES",  "P1A",  "P1A2", "PQ5",  "PQ5S", "WAVD", "LIM",
    "CMB",  "CMB2", "FAC",  "FAC1M", "FAC2", "LEC", "LEC2", "ULC",  "ULC2", "ENH2", "ENH",  "EXC2", "EXC",
    "IMG",  "EDI",  "SON",  "AMP2", "AMP",  "DRV2", "DRV",  "PIT2", "PIT",
};

constexpr const char* kSlotKeywordsInsert[] = {
    "GEQ2", "GEQ", "TEQ2", "TEQ", "DES2", "DES", "P1A", "P1A2", "PQ5", "PQ5S", "WAVD", "LIM",
    "FAC",  "FAC1M", "FAC2", "LEC", "LEC2", "ULC", "ULC2", "ENH2", "ENH", "EXC2", "EXC", "IMG",
    "EDI",  "SON", "AMP2", "AMP", "DRV2", "DRV", "PHAS", "FILT", "PAN", "SUB",
};

constexpr int kCountAll = static_cast<int> (std::size (kSlotKeywordsAll));
constexpr int kCountInsert = static_cast<int> (std::size (kSlotKeywordsInsert));
// Catches a keyword lost from or added to a list, but not a misspelt one, which typeOfKeyword
// answers with -1.
static_assert (kCountAll == 61 && kCountInsert == 34);

int typeOfKeyword (const char* keyword)
{
    for (int t = 0; t < kNumFxTypes; ++t)
        if (std::strcmp (fxTypeTable[t].keyword, keyword) == 0)
            return t;
    // No table row has this index, so the accessors read it as no type.
    return -1;
}

// The lists as global type indices, resolved once.
struct SlotTypes
{
    std::array<int, kCountAll> all {};
    std::array<int, kCountInsert> insert {};

    SlotTypes()
    {
        // List order is kept: position 1 of the full list is "AMBI", global type 5.
        for (int i = 0; i < kCountAll; ++i)
            all[static_cast<size_t> (i)] = typeOfKeyword (kSlotKeywordsAll[i]);
        for (int i = 0; i < kCountInsert; ++i)
            insert[static_cast<size_t> (i)] = typeOfKeyword (kSlotKeywordsInsert[i]);
    }
};

const SlotTypes& slotTypes()
{
    // Built on the first call; the language guarantees a single construction even with several
    // threads.
    static const SlotTypes types;
    return types;
}

bool validType (int type) { return type >= 0 && type < kNumFxTypes; }
} // namespace

const char* fxTypeKeyword (int type) { return validType (type) ? fxTypeTable[type].keyword : ""; }

// Must run in the order of fxTypeTable. A name left out would shift those after it and leave a
// null pointer at the end without a compile error.
const char* const kFxTypeLongNames[kNumFxTypes] = {
    "Hall Reverb", "Chamber Reverb", "Room Reverb", "Rich Plate Reverb", "Plate Reverb", "Ambience",
    "Gated Reverb", "Reverse Reverb", "Vintage Room", "Vintage Reverb", "Stereo Chorus", "Stereo Flanger",
    "Stereo Pitch Shifter", "Dual Pitch Shifter", "Chorus + Chamber", "Flanger + Chamber", "Delay + Chamber",
    "Delay + Chorus", "Delay + Flanger", "Modulation Delay", "Stereo Delay", "3-Tap Delay", "Rhythm Delay",
    "Stereo Graphic EQ", "Dual Graphic EQ", "Stereo PureQ", "Dual PureQ", "Stereo Phaser", "Rotary Speaker",
    "Wave Designer", "Precision Limiter", "Stereo Enhancer", "Dual Enhancer", "Stereo Exciter",
    "Dual Exciter", "Stereo Guitar Amp", "Dual Guitar Amp", "Stereo Tube Stage", "Dual Tube Stage",
    "Stereo Imager", "Tremolo / Panner", "Mood Filter", "Stereo DeEsser", "Dual DeEsser", "Stereo Qtec EQ1",
    "Dual Qtec EQ1", "Stereo Qtec EQ5", "Dual Qtec EQ5", "Stereo Fair Compressor", "M/S Fair Compressor",
    "Dual Fair Compressor", "Stereo Leisure Compressor", "Dual Leisure Compressor",
    "Stereo Ultimo Compressor", "Dual Ultimo Compressor", "Sound Maxer", "Halden HX1", "Suboctaver",
    "Dimensional Chorus", "Stereo Combinator", "Dual Combinator",
};

const char* fxTypeLongName (int type) { return validType (type) ? kFxTypeLongNames[type] : ""; }

int fxParamCount (int type) { return validType (type) ? fxTypeTable[type].count : 0; }

const FxParamDescriptor* fxParamDescriptor (int type, int parameter)
{
    // The type is tested first because the count is read from its row.
    if (! validType (type) || parameter < 0 || parameter >= fxTypeTable[type].count)
        return nullptr;
    return &fxTypeTable[type].params[parameter];
}

const char* fxParamName (int type, int parameter)
{
    const FxParamDescriptor* d = fxParamDescriptor (type, parameter);
    return d != nullptr ? d->name : "";
}

const char* const* fxEnumTexts (int type, int parameter)
{
    const FxParamDescriptor* d = fxParamDescriptor (type, parameter);
    return d != nullptr ? d->texts : nullptr;
}

bool fxTypeIsDual (int type) { return validType (type) && (fxTypeTable[type].flags & FxFlags::Dual) != 0; }

namespace
{
// The parameter whose name differs only in a final "A" against "B"; -1 for none.
int namedTwin (int type, int parameter)
{
    const std::string_view name = fxParamName (type, parameter);
    // The length test comes first: back() on an empty view is undefined.
    if (name.size() < 2 || (name.back() != 'A' && name.back() != 'B'))
        return -1;
    const char other = name.back() == 'A' ? 'B' : 'A';
    for (int i = 0; i < fxParamCount (type); ++i)
    {
        const std::string_view candidate = fxParamName (type, i);
        if (i != parameter && candidate.size() == name.size() && candidate.back() == other
            && candidate.substr (0, name.size() - 1) == name.substr (0, name.size() - 1))
            return i;
    }
    return -1;
}
} // namespace

int fxTwinParam (int type, int parameter, int count)
{
    if (parameter < 0 || parameter >= count)
        return -1;
    // The name wins over the place: "LowA" of "DES2" is 0 and pairs with 2, where the place rule
    // would give 3, "HighB". A named twin beyond count yields -1 without falling back to the
    // place.
    if (const int named = namedTwin (type, parameter); named >= 0)
        return named < count ? named : -1;
    // With count 64, band "1k" at 17 pairs with 49. With count 1 half is 0 and the parameter would
    // pair with itself, hence the test below.
    const int half = count / 2;
    const int twin = parameter < half ? parameter + half : parameter - half;
    return twin < count && twin != parameter ? twin : -1;
}

bool fxParamOnSideB (int type, int parameter, int count)
{
    // A named twin implies at least two characters, so the last one exists; count plays no part
    // here.
    if (namedTwin (type, parameter) >= 0)
        return fxParamName (type, parameter)[std::strlen (fxParamName (type, parameter)) - 1] == 'B';
    return parameter >= count / 2;
}

void fxConfigureParam (int type, int parameter, Cparam& leaf)
{
    const FxParamDescriptor* d = fxParamDescriptor (type, parameter);
    if (d == nullptr)
        return;
    // An empty format marks an enumeration, whose steps field is its number of texts.
    if (d->format[0] != 0)
        leaf.configureFloat (d->minimum, d->maximum, d->steps, d->format, d->unitFlags);
    else
        leaf.setEnum (d->steps, d->texts);
}

void fxSetParamDefault (int type, int parameter, Cparam& leaf)
{
    // For an enumeration the default is the entry number as a float.
    if (const FxParamDescriptor* d = fxParamDescriptor (type, parameter))
        leaf.setFloat (d->defaultValue);
}

int fxSlotTypeCount (int slot)
{
    if (slot >= 0 && slot < 4)
        return kCountAll;
    if (slot >= 4 && slot < kNumFxSlots)
        return kCountInsert;
    return 0;
}

int fxSlotType (int slot, int position)
{
    // A slot outside 0-7 has a count of 0 and is rejected here too, so slot < 4 below means 0 to
    // 3.
    if (position < 0 || position >= fxSlotTypeCount (slot))
        return -1;
    const SlotTypes& types = slotTypes();
    return slot < 4 ? types.all[static_cast<size_t> (position)] : types.insert[static_cast<size_t> (position)];
}

const char* const* fxSlotTypeKeywords (int slot)
{
    if (fxSlotTypeCount (slot) == 0)
        return nullptr;
    return slot < 4 ? kSlotKeywordsAll : kSlotKeywordsInsert;
}
