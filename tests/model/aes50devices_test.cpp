// The AES50 device table: its row lookup, and its two flag columns, which answer different
// questions and so differ on several rows.

#include "model/console/aes50devices.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST (Aes50Devices, RowLookupCoversTheLettersAToLowerA)
{
    EXPECT_EQ (aes50DeviceRow ('A'), &aes50DeviceTable[0]);
    EXPECT_EQ (aes50DeviceRow ('Z'), &aes50DeviceTable[25]);
    EXPECT_EQ (aes50DeviceRow ('`'), &aes50DeviceTable[31]);
    EXPECT_EQ (aes50DeviceRow ('a'), &aes50DeviceTable[32]);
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
        const Aes50Device& r = *aes50DeviceRow (c.letter);
        EXPECT_EQ (r.blocks, c.row.blocks) << c.letter;
        EXPECT_EQ (r.kind, c.row.kind) << c.letter;
        EXPECT_EQ (r.sharesControl, c.row.sharesControl) << c.letter;
        EXPECT_EQ (r.pictureClass, c.row.pictureClass) << c.letter;
        EXPECT_EQ (r.nameIndex1, c.row.nameIndex1) << c.letter;
        EXPECT_EQ (r.nameIndex2, c.row.nameIndex2) << c.letter;
        EXPECT_EQ (r.remoteFlag, c.row.remoteFlag) << c.letter;
    }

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
} // namespace
