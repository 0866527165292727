#pragma once
// What the engine's files share: the tables under their lock and small readers of the trees.

#include "setup/assign/userassign.h"

#include <array>
#include <mutex>

class Clocal;
class Croot;

namespace userassign
{
struct Tables
{
    std::mutex mutex;
    std::array<std::array<UserEncoderEntry, kUserEncoders>, kUserSets> encoders {};
    std::array<std::array<UserButtonEntry, kUserButtons>, kUserSets> buttons {};
    std::array<int, kSavedScreenViews> savedViews {};
};
Tables& tables();

inline bool validSet (int set) { return set >= 0 && set < kUserSets; }

// "/-stat/userbank" (0-2).
int activeSet (const Croot& root);
// Flash count after taps: -1 (for good) with "-guiprefs/tapflash" on, else 6.
int flashesAfterTap (const Croot& root);
// Writes a button's "buttonstate".
void showButtonState (int set, int button, bool lit);
// Sends a leaf under "/-" to the console (nothing while not connected).
void sendToConsole (Cparam& leaf);
bool consoleConnected();

// Lit state of a page button ('P') by the console's screen, page, selection and layers.
bool pageButtonLit (const Croot& root, const Clocal* local, int id);
} // namespace userassign
