#pragma once
// What the gate and dynamics pages share about the key (side-chain) input: the names of the 65
// key sources, the combo box that lists them, and the key solo switch, which the page sends to the
// console itself because the change queue never sends "/-" leaves.

#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"

inline constexpr int kKeySources = 65;
// Item n stands for the key source value n (item id n + 1).
extern const char* const kKeySourceNames[kKeySources];

// Fills a key-source box with the 65 names (separators before "Channel 01", "Aux 1" and
// "Bus 01") in its page look: transparent, outline 0xff4b4b4b, light text and arrow.
void fillKeySourceBox (xCombobox& box);

// Toggles "/-stat/keysolo" and sends it to the console at once (nothing goes out while not
// connected).
void toggleKeySolo();

// Switches entry `value` of a radio group on without notification; a value without an entry
// switches every entry off.
void lightRadioEntry (rButton& group, int value);
