// The AES50 device table: its row lookup, and its two flag columns, which answer different
// questions and so differ on several rows.

#include "model/console/aes50devices.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Checks that a letter leads to its table row, a port text to a name index, and a console model
// number to the row of its own letter. The column checks go through the letter lookup, while the
// flag summary walks the table by index, with row 0 standing for 'A'. The table is only read here,
// so the tests do not depend on their order.
TEST (Aes50Devices, RowLookupCoversTheLettersAToLowerA)
{
    EXPECT_EQ (aes50DeviceRow ('A'), &aes50DeviceTable[0]);
    EXPECT_EQ (aes50DeviceRow ('Z'), &aes50DeviceTable[25]);
    EXPECT_EQ (aes50DeviceRow ('`'), &aes50DeviceTable[31]);
    EXPECT_EQ (aes50DeviceRow ('a'), &aes50DeviceTable[32]);
    // '@' and 'b' sit just outside the two ends of the range. 0xc1 is 'A' (0x41) with the top bit
    // set, so it would match row 0 if that bit were dropped.
    for (char c : { '@', 'b', '0', ' ', '\0', static_cast<char> (0xc1) })
        EXPECT_EQ (aes50DeviceRow (c), nullptr) << static_cast<int> (c);
}

TEST (Aes50Devices, RowsHoldBothSetsOfColumns)
{
    struct Case
    {
        char letter;
        Aes50Device row;
    };
    const Case cases[] = {
        { 'A', { 2, 2, 0, -1, 2, 3, 1 } },  { 'E', { 6, 3, 0, 3, 7, 7, 1 } },   { 'G', { 4, 4, 0, -2, 9, 9, 1 } },
        { 'B', { 0, 0, 1, 2, 4, 4, 1 } },   { 'X', { 4, 0, 0, -9, 31, 31, 0 } }, { '[', { 0, 0, 0, 0, 0, 0, 0 } },
        { 'a', { 0, 0, 1, -8, 27, 27, 1 } },
    };
    for (const Case& c : cases)
    {
        // The result is dereferenced without a null check, so a letter added to the cases must
        // have a row.
        const Aes50Device& r = *aes50DeviceRow (c.letter);
        EXPECT_EQ (r.blocks, c.row.blocks) << c.letter;
        EXPECT_EQ (r.kind, c.row.kind) << c.letter;
        EXPECT_EQ (r.sharesControl, c.row.sharesControl) << c.letter;
        EXPECT_EQ (r.pictureClass, c.row.pictureClass) << c.letter;
        EXPECT_EQ (r.nameIndex1, c.row.nameIndex1) << c.letter;
        EXPECT_EQ (r.nameIndex2, c.row.nameIndex2) << c.letter;
        EXPECT_EQ (r.remoteFlag, c.row.remoteFlag) << c.letter;
    }

    // One changed flag shows up as a missing or extra letter. Row 'A' has sharesControl 0 and
    // remoteFlag 1, so it enters remote and differ but not shares.
    std::string shares, remote, differ;
    for (int row = 0; row < kAes50DeviceRows; ++row)
    {
        const char letter = static_cast<char> ('A' + row);
        const Aes50Device& r = aes50DeviceTable[static_cast<size_t> (row)];
        if (r.sharesControl != 0)
            shares += letter;
        if (r.remoteFlag != 0)
            remote += letter;
        if ((r.sharesControl != 0) != (r.remoteFlag != 0))
            differ += letter;
    }
    EXPECT_EQ (shares, "BCFHIJKLMOQSa");
    EXPECT_EQ (remote, "ABEGHIJKLNPR`a");
    EXPECT_EQ (differ, "ACEFGMNOPQRS`");
}
TEST (Aes50Devices, PortTextNamesByItsSecondCharacter)
{
    struct Case
    {
        const char* text;
        int nameIndex;
    };
    // 'A' holds the name indexes 2 and 3: "A1" keeps 2, while the letter in "AB" selects 3. The
    // literal "\xc1" "A" is split because the hex escape would otherwise take the A as another
    // digit.
    const Case cases[] = {
        { "A", 2 },   { "A1", 2 },  { "AB", 3 },  { "N7", 16 }, { "NN", 17 }, { "Y", 32 }, { "YZ", 33 }, // two entries
        { "C", 5 },   { "CC", 5 },  { "a", 27 },  { "aA", 27 },                                        // one entry
        { "[", 0 },   { "[A", 0 },                                                                     // no device: "-"
        { "", 1 },    { "1A", 1 },  { "@", 1 },   { "b", 1 },  { "\xc1" "A", 1 },                        // no row: "n/n"
    };
    for (const Case& c : cases)
        EXPECT_EQ (aes50PortNameIndex (c.text), c.nameIndex) << '"' << c.text << '"';
    EXPECT_EQ (aes50PortNameIndex (nullptr), 1);
}

TEST (Aes50Devices, TheConsoleHasARowOfItsModel)
{
    // The position in the string is the model number, so 4 gives 'I' and 8 gives 'a'.
    const std::string letters = "CLMBIHJKa";
    for (int model = 0; model < 9; ++model)
        EXPECT_EQ (consoleDeviceRow (model), aes50DeviceRow (letters[static_cast<size_t> (model)])) << model;
    EXPECT_EQ (consoleDeviceRow (4), aes50DeviceRow ('I'));
    EXPECT_EQ (consoleDeviceRow (8), aes50DeviceRow ('a'));
    EXPECT_EQ (consoleDeviceRow (-1), nullptr);
    EXPECT_EQ (consoleDeviceRow (9), nullptr);
}
} // namespace
