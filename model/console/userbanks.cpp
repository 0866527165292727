#include "model/console/userbanks.h"

#include "model/console/clocalprefs.h"
#include "model/console/croot.h"

#include <iterator>

namespace
{
struct StripRange
{
    int first;
    int last; // below first: no range
};

struct UserBankDefault
{
    StripRange ranges[2];
};

// Strip indices: 0-31 channels, 32-39 aux inputs, 40-47 effects returns, 48-63 buses,
// 64-69 matrices, 70-71 mains, 72-79 DCAs.
constexpr UserBankDefault kDefaultUserBanks[] = {
    { { { 0, 31 }, { 0, -1 } } },   // "1-32": channels
    { { { 0, 15 }, { 72, 79 } } },  // "1-16 DCA": channels 1-16, DCAs
    { { { 16, 31 }, { 72, 79 } } }, // "17-32 DCA": channels 17-32, DCAs
    { { { 32, 47 }, { 60, 63 } } }, // "Aux FX": aux inputs, effects returns, buses 13-16
    { { { 48, 63 }, { 64, 69 } } }, // "Bus Mtx": buses, matrices
    { { { 0, 79 }, { 0, -1 } } },   // "All": every strip in order
};
constexpr int kDefaultBanks = static_cast<int> (std::size (kDefaultUserBanks));
constexpr int kListedPlaces = 32; // banks 0-4 rewrite this many places
} // namespace

std::vector<int> defaultUserBankStrips (int bank)
{
    std::vector<int> strips;
    if (bank < 0 || bank >= kDefaultBanks)
        return strips;
    for (const StripRange& r : kDefaultUserBanks[bank].ranges)
        for (int s = r.first; s <= r.last; ++s)
            strips.push_back (s);
    return strips;
}

void loadDefaultUserBank (Clocalprefs& prefs, int bank)
{
    if (bank < 0 || bank >= kDefaultBanks)
        return;
    Cuserbank& target = *prefs.banks[static_cast<size_t> (bank)];
    const std::vector<int> strips = defaultUserBankStrips (bank);
    const int places = bank == kDefaultBanks - 1 ? Cuserbank::kPlaces : kListedPlaces;
    for (int i = 0; i < places; ++i)
        target.channels[static_cast<size_t> (i)]->setValue (i < static_cast<int> (strips.size()) ? strips[static_cast<size_t> (i)] : 0);
    target.count->setValue (static_cast<int> (strips.size()));
}

void loadDefaultUserBank (int bank)
{
    if (consoleRoot != nullptr && consoleRoot->guiPrefs != nullptr)
        loadDefaultUserBank (*consoleRoot->guiPrefs, bank);
}
