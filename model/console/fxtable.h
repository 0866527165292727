#pragma once
// The effect-type table: the 61 effect types the console runs in its eight effects slots and
// the descriptor of every parameter of each. The slots re-range their parameter leaves from it;
// the effects editors and the control surface read the names, ranges and texts.

class Cparam;

// One parameter of an effect type.
struct FxParamDescriptor
{
    float minimum;             // real value at step 0
    float maximum;             // real value at the highest step
    int steps;                 // linear: number of values; below 1: logarithmic, -steps - 1 intervals;
                               // enumeration: number of entries
    const char* format;        // print format; "" marks an enumeration
    int unitFlags;             // unit code of the leaf (0-5)
    float defaultValue;        // starting value; for an enumeration the entry number
    const char* name;          // name shown by the editors
    const char* const* texts;  // entry texts of an enumeration, else null
};

namespace FxFlags
{
enum : int
{
    SlotsFiveToEight = 0x1, // offered in slots 5-8
    Dual = 0x100,           // two independent halves A and B
};
}

struct FxTypeRow
{
    const char* keyword; // "HALL", "GEQ2", ...: the text of a slot's "type" leaf
    int category;        // 1-12
    int flags;           // FxFlags
    int count;           // number of parameters, 5 to 64
    const FxParamDescriptor* params;
};

inline constexpr int kNumFxTypes = 61;
inline constexpr int kNumFxSlots = 8;
inline constexpr int kFxParamsPerSlot = 64;

// Indexed by the global type index 0-60.
extern const FxTypeRow fxTypeTable[kNumFxTypes];

// Accessors by global type index. An index outside 0-60 (or a parameter outside the type's
// count) reads as nothing: an empty text, a count of 0, no entry texts.
const char* fxTypeKeyword (int type);
// The long names by global type index ("Hall Reverb"), as effects windows and libraries show
// them; fxTypeLongName gives "" for an index outside 0-60.
extern const char* const kFxTypeLongNames[kNumFxTypes];
const char* fxTypeLongName (int type);
int fxParamCount (int type);
const char* fxParamName (int type, int parameter);
const FxParamDescriptor* fxParamDescriptor (int type, int parameter);
// Entry texts of an enumeration parameter; null for a parameter that is not one.
const char* const* fxEnumTexts (int type, int parameter);
bool fxTypeIsDual (int type);

// The halves of a dual type. A parameter's twin is the parameter of the other half that it
// pairs with: the one whose name swaps a final "A" for "B" or back ("LowA" and "LowB", wherever
// they stand), else the one at the same place in the other half of the first count parameters
// (n + count / 2 below the middle, n - count / 2 from it; the bands of the dual graphic
// equalisers). -1 for none.
int fxTwinParam (int type, int parameter, int count);
// Whether the parameter belongs to half B: by its name where it has a named twin, else by its
// place among the first count parameters.
bool fxParamOnSideB (int type, int parameter, int count);

// Makes the leaf describe the parameter: its kind, steps, range, format and unit. The leaf is
// left at step 0 and not valid.
void fxConfigureParam (int type, int parameter, Cparam& leaf);
// Sets the leaf to the parameter's default through the setter protocol.
void fxSetParamDefault (int type, int parameter, Cparam& leaf);

// The type lists of the slots. A slot's "type" leaf counts positions in its slot's list:
// slots 0-3 offer all 61 types, slots 4-7 the 34 types flagged for them.
int fxSlotTypeCount (int slot);
// Global type index at a position of the slot's list; -1 outside the list.
int fxSlotType (int slot, int position);
// The slot's list as keywords, in list order (fxSlotTypeCount entries).
const char* const* fxSlotTypeKeywords (int slot);
