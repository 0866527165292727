#pragma once
// The loudspeaker types of the monitoring-network outputs (the values of a "Vq" node's "speaker"
// leaf) with the cabinets each type can imitate (its "model" leaf: 0 the type's own sound, k >= 1
// the cabinet of entry k), and how their pictures are drawn.

#include <array>

// How a cabinet looks.
enum class CabinetStyle
{
    none,
    top,    // a two-way box standing upright: woofer below, horn above
    wedge,  // a floor monitor: a low box with a slanted front
    coax,   // a box with one coaxial driver
    column, // a slim column of small drivers
    sub     // a bass box with one large driver
};

struct Cabinet
{
    const char* name;
    CabinetStyle style;
    int woofer; // the woofer's size in inches
    int horns;  // horn count (column: driver count)
};

struct LoudspeakerType
{
    const char* name; // the display name ("-" for none)
    int modelCount;   // entries of the model list, the type's own entry included
    std::array<Cabinet, 8> models;
};

inline constexpr int kLoudspeakerTypes = 7;
extern const std::array<LoudspeakerType, kLoudspeakerTypes> kLoudspeakerTypeTable;

// The cabinet of a model of a type, or null when the type has no such model (a model value left
// over from another type, or a type out of range).
const Cabinet* loudspeakerModel (int type, int model);
