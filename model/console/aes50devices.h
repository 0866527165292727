#pragma once
// The devices that the console reports on its two AES50 ports ("-stat/aes50/A" and "/B", one
// character per device). One row per device character 'A' to 'a'; the row of a character is
// (character - 'A').
//
// The columns serve different readers:
// - blocks, kind and sharesControl drive the head-amp bookkeeping: how many 8-input blocks the
//   device brings and which gain model their preamps follow (applyAes50DeviceKinds), and whether
//   head-amps routed out towards the device may be locked by it (findHeadampForSource);
// - pictureClass, nameIndex1, nameIndex2 and remoteFlag describe the device for the pages: its
//   picture, its entry in the main section's device name list, and whether its head-amps come
//   under remote preamp control.
// sharesControl and remoteFlag are different facts and differ on several rows; each reader takes
// its own column.

#include <array>

struct Aes50Device
{
    int blocks;        // 8-input blocks the device contributes
    int kind;          // gain model of those blocks (0: none the editor controls)
    int sharesControl; // non-zero: head-amps sent out to it may be controlled by the device
    int pictureClass;  // -1..-10 stage-box pictures, 1..8 other pictures, 0 none
    int nameIndex1;    // device name entry when the port text's second character is below 'A'
    int nameIndex2;    // device name entry when it is 'A' or above
    int remoteFlag;    // 1: its head-amps leave local control under remote preamp control
};

inline constexpr int kAes50DeviceRows = 33;

extern const std::array<Aes50Device, kAes50DeviceRows> aes50DeviceTable;

// The row of a device character 'A'..'a', or null for any other character.
const Aes50Device* aes50DeviceRow (char deviceCharacter);

// The entry of the main section's device name list (0 "-", 1 "n/n", 2-34 the device models)
// that names a port text: nameIndex1 of its first character's row while the second character
// is below 'A' (a digit, or the end of a one-character text), nameIndex2 from 'A' on; 1 when the
// first character has no row (an empty text included).
int aes50PortNameIndex (const char* portText);

// The console's own row, which stands for its local preamp blocks: the character of the console
// model (0-8) in "CLMBIHJKa"; null for any other model index.
const Aes50Device* consoleDeviceRow (int consoleModel);
