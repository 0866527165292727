/*
 * Holds the fixed table of loudspeaker types with their cabinets, and a checked lookup into it.
 * The row order gives the type numbers and the order inside a row the model numbers, so an entry
 * inserted in the middle shifts the meaning of the values after it. Each row's count is written by
 * hand and must match its entries: the array has eight places, and those beyond the entries are
 * zero-filled with a null name.
 */
#include "routing/common/loudspeakers.h"

#include <cstddef>

namespace
{
using S = CabinetStyle;
}

// clang-format off
const std::array<LoudspeakerType, kLoudspeakerTypes> kLoudspeakerTypeTable { {
    { "-", 1, { { { "-", S::none, 0, 0 } } } },
    { "Vq8", 6, { { { "Vq8", S::top, 8, 1 },
                    { "Compact 8 Coax", S::coax, 8, 1 },
                    { "Bookshelf 8", S::top, 8, 1 },
                    { "Install 8", S::top, 8, 2 },
                    { "Slim Column", S::column, 4, 6 },
                    { "Studio 8 Nearfield", S::top, 8, 1 } } } },
    { "Vq10", 5, { { { "Vq10", S::top, 10, 1 },
                     { "Classic 10 Wedge", S::wedge, 10, 1 },
                     { "Club 10 Top", S::top, 10, 1 },
                     { "Theatre 10 Coax", S::coax, 10, 1 },
                     { "Vintage 10 Box", S::top, 10, 2 } } } },
    { "Vq12", 8, { { { "Vq12", S::top, 12, 1 },
                     { "Classic 12 Wedge", S::wedge, 12, 1 },
                     { "Low 12 Wedge", S::wedge, 12, 2 },
                     { "Arena 12 Top", S::top, 12, 1 },
                     { "Club 12 Top", S::top, 12, 2 },
                     { "Coax 12 Wedge", S::coax, 12, 1 },
                     { "Vintage 12 Box", S::top, 12, 2 },
                     { "Studio 12 Main", S::top, 12, 1 } } } },
    { "Vq15", 8, { { { "Vq15", S::top, 15, 1 },
                     { "Classic 15 Wedge", S::wedge, 15, 1 },
                     { "Drum 15 Wedge", S::wedge, 15, 2 },
                     { "Arena 15 Top", S::top, 15, 1 },
                     { "Club 15 Top", S::top, 15, 2 },
                     { "Horn 15 Top", S::top, 15, 2 },
                     { "Coax 15 Wedge", S::coax, 15, 1 },
                     { "Theatre 15 Top", S::top, 15, 1 } } } },
    { "Vq15B", 4, { { { "Vq15B", S::sub, 15, 0 },
                      { "Classic 15 Sub", S::sub, 15, 0 },
                      { "Club 15 Sub", S::sub, 15, 0 },
                      { "Bandpass 15 Sub", S::sub, 15, 1 } } } },
    { "Vq18B", 5, { { { "Vq18B", S::sub, 18, 0 },
                      { "Classic 18 Sub", S::sub, 18, 0 },
                      { "Club 18 Sub", S::sub, 18, 0 },
                      { "Arena 18 Sub", S::sub, 18, 1 },
                      { "Horn 18 Sub", S::sub, 18, 2 } } } },
} };
// clang-format on

const Cabinet* loudspeakerModel (int type, int model)
{
    if (type < 0 || type >= kLoudspeakerTypes)
        return nullptr;
    const LoudspeakerType& t = kLoudspeakerTypeTable[static_cast<std::size_t> (type)];
    // The limit is the row's own count, not the array's eight places, so unused places are not
    // handed out. Model 7 exists for type 3, which has eight entries, but gives null for type 1,
    // which has six.
    if (model < 0 || model >= t.modelCount)
        return nullptr;
    // Points into the constant table, so the caller must not free it.
    return &t.models[static_cast<std::size_t> (model)];
}
