/*
 * Finds device rows by character, for a port text or for the console's own model. Both lookups go
 * through aes50DeviceRow, which turns the character into a row index and checks its range. The
 * position in the table is therefore the key: inserting or moving a row would assign later
 * characters to the wrong devices.
 */
#include "model/console/aes50devices.h"

#include <cstddef>

// clang-format off
const std::array<Aes50Device, kAes50DeviceRows> aes50DeviceTable { {
    //  blocks kind shares  class name1 name2 remote
    { 2, 2, 0,  -1,  2,  3, 1 }, // A
    { 0, 0, 1,   2,  4,  4, 1 }, // B
    { 0, 0, 1,   1,  5,  5, 0 }, // C
    { 0, 0, 0,   3,  6,  6, 0 }, // D
    { 6, 3, 0,   3,  7,  7, 1 }, // E
    { 0, 0, 1,  -1,  8,  8, 0 }, // F
    { 4, 4, 0,  -2,  9,  9, 1 }, // G
    { 0, 0, 1,   4, 10, 10, 1 }, // H
    { 0, 0, 1,   5, 11, 11, 1 }, // I
    { 0, 0, 1,  -3, 12, 12, 1 }, // J
    { 0, 0, 1,  -4, 13, 13, 1 }, // K
    { 0, 0, 1,   6, 14, 14, 1 }, // L
    { 0, 0, 1,   7, 15, 15, 0 }, // M
    { 2, 3, 0,  -1, 16, 17, 1 }, // N
    { 0, 0, 1,  -1, 18, 18, 0 }, // O
    { 2, 2, 0,  -5, 19, 20, 1 }, // P
    { 0, 0, 1,  -5, 21, 21, 0 }, // Q
    { 1, 2, 0,  -6, 22, 23, 1 }, // R
    { 0, 0, 1,  -6, 24, 24, 0 }, // S
    { 0, 0, 0,  -7, 25, 25, 0 }, // T
    { 3, 3, 0,  -7, 26, 26, 0 }, // U
    { 3, 3, 0,   8, 28, 28, 0 }, // V
    { 4, 2, 0,  -9, 29, 30, 0 }, // W
    { 4, 0, 0,  -9, 31, 31, 0 }, // X
    { 4, 3, 0, -10, 32, 33, 0 }, // Y
    { 4, 0, 0, -10, 34, 34, 0 }, // Z
    { 0, 0, 0,   0,  0,  0, 0 }, // [
    { 0, 0, 0,   0,  0,  0, 0 }, // '\'
    { 0, 0, 0,   0,  0,  0, 0 }, // ]
    { 0, 0, 0,   0,  0,  0, 0 }, // ^
    { 0, 0, 0,   0,  0,  0, 0 }, // _
    { 0, 0, 0,   0,  0,  0, 1 }, // `
    { 0, 0, 1,  -8, 27, 27, 1 }, // a
} };
// clang-format on

const Aes50Device* aes50DeviceRow (char deviceCharacter)
{
    // 'C' gives 67 - 65 = 2 and 'a' gives 32, the last row. The unsigned cast turns bytes above
    // 127 into large rows, which the upper bound rejects.
    const int row = static_cast<unsigned char> (deviceCharacter) - 'A';
    if (row < 0 || row >= kAes50DeviceRows)
        return nullptr;
    return &aes50DeviceTable[static_cast<size_t> (row)];
}

int aes50PortNameIndex (const char* portText)
{
    const Aes50Device* row = portText != nullptr ? aes50DeviceRow (portText[0]) : nullptr;
    if (row == nullptr)
        return 1;
    // "N1" gives entry 16 and "NA" entry 17. A one-character text compares its terminating zero,
    // and bytes from 128 up count as negative, so both take nameIndex1.
    return static_cast<signed char> (portText[1]) < 'A' ? row->nameIndex1 : row->nameIndex2;
}

const Aes50Device* consoleDeviceRow (int consoleModel)
{
    static constexpr char kConsoleDevices[] = "CLMBIHJKa";
    // sizeof counts the terminating zero, hence the - 1: nine characters, models 0-8. Model 3
    // picks 'B', row 1.
    if (consoleModel < 0 || consoleModel >= static_cast<int> (sizeof (kConsoleDevices)) - 1)
        return nullptr;
    return aes50DeviceRow (kConsoleDevices[consoleModel]);
}
