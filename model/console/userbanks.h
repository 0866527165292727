#pragma once
// The factory content of the user channel banks (fader layers): their names, and the strips of
// banks 0-5 that the preferences get when no preferences file exists yet.

#include <vector>

class Clocalprefs;

inline constexpr int kUserBankCount = 8;
inline constexpr const char* kUserBankNames[kUserBankCount] = { "1-32", "1-16 DCA", "17-32 DCA", "Aux FX", "Bus Mtx", "All", "User 1", "User 2" };

// The factory strip list of bank 0-5 (strip indices); empty for any other bank.
std::vector<int> defaultUserBankStrips (int bank);

// Writes the factory content of bank 0-5 through the setters: banks 0-4 get their list in
// entries 0-31 (filled up with 0; entries 32-79 keep their values), bank 5 gets every strip
// 0-79; then "count" is set to the list's length. Any other bank changes nothing.
void loadDefaultUserBank (Clocalprefs& prefs, int bank);
// The same on the editor preferences of the run's console tree (nothing without one).
void loadDefaultUserBank (int bank);
