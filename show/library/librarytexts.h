#pragma once
// The preset texts of the effects and routing libraries: what a save takes from the console
// tree, and what a load gives back to it. (The channel preset text is the model's, shared with
// the main section: model/files/channelpreset.h.)
//
// Both texts begin with the 128-byte placeholder header line that a library save replaces with
// the entry's values.
//   Effects: the slot's lines "type", "source" and "par" relative to the slot; a load takes only
//   "type" and "par", and only when the type is one that the slot offers.
//   Routing: "/config/routing" and the first 40 outputs with absolute paths; a load takes the
//   groups in the recall scope, the seven "broutscope" toggles of the local "lib" node.

#include <string>
#include <string_view>

namespace EffectsPreset
{
inline constexpr int kMaxBytes = 2048;
}
namespace RoutingPreset
{
inline constexpr int kMaxBytes = 4096;
// The seven groups of the recall scope.
enum : int
{
    ChannelIn = 0x01,
    AnalogOut = 0x02,
    AuxOut = 0x04, // with the AES/EBU outputs
    W71Out = 0x08,
    CardOut = 0x10,
    Aes50Out = 0x20,
    XlrOut = 0x40,
    All = 0x7f
};
inline constexpr int kGroups = 7;
} // namespace RoutingPreset

// The labels of the seven routing scope toggles.
extern const char* const kRoutingScopeLabels[RoutingPreset::kGroups];

// The 128-byte placeholder header line: "#", 126 blanks and a line feed.
std::string presetHeaderPlaceholder();

// The text of effects slot 0-7 (empty for another slot), at most EffectsPreset::kMaxBytes.
std::string buildEffectsPresetText (int slot);
// The global effect type index (0-60) that slot 0-7 runs; -1 for another slot.
int effectsSlotType (int slot);
// Whether the slot offers the global effect type: it is among the entries of the slot's type
// leaf.
bool effectsSlotOffers (int slot, int fxType);

enum class EffectsApply
{
    started,   // the type and parameter lines go to the slot in the background
    wrongType, // the preset's type is not one the slot offers: nothing changed
    nothing    // no slot, or no line the slot takes
};
// Applies an effects preset to slot 0-7: its "type" and "par" lines only, and only when a
// "type" line names, exactly, a type of the slot's list. They count as the user's edits of the
// slot, which linked halves of a dual effect follow.
EffectsApply applyEffectsPreset (int slot, std::string_view text);

// The routing text, at most RoutingPreset::kMaxBytes.
std::string buildRoutingPresetText();
// The routing recall scope, read from the seven "broutscope" toggles themselves.
int routingRecallScope();
// Whether a line body (the line without one leading "/") belongs to a group in the scope.
bool routingScopeKeepsLine (std::string_view body, int scope);
// Applies the lines of a routing text that the scope keeps, as a background load into the
// console tree. False when no line was kept.
bool applyRoutingPreset (std::string_view text, int scope);
