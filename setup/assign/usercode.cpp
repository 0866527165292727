/*
 * Splits a control's text code into a kind letter and up to three numbers, without looking up what
 * they refer to. The kind and whether the control is a button choose the digit widths, readFields
 * fills the numbers in order through readDigits, and leftover text makes the code malformed. The
 * kind is kept even then, so callers must check wellFormed before using the numbers.
 */
#include "setup/assign/usercode.h"

namespace
{
// Reads a number of exactly width digits (width 0: one to six digits) at position; false when
// the digits are not there.
bool readDigits (const std::string& text, size_t& position, int width, int& out)
{
    // Six digits keep the value at 999999 or less, well inside an int. A seventh is left unread
    // and fails readFields' end test.
    const size_t most = width > 0 ? static_cast<size_t> (width) : 6;
    size_t count = 0;
    int value = 0;
    while (count < most && position + count < text.size() && text[position + count] >= '0' && text[position + count] <= '9')
    {
        value = value * 10 + (text[position + count] - '0');
        ++count;
    }
    // On failure neither position nor out is touched.
    if (count == 0 || (width > 0 && count != static_cast<size_t> (width)))
        return false;
    position += count;
    out = value;
    return true;
}

// Reads the numbers of the given widths after the kind letter; the code must end after them.
bool readFields (const std::string& text, size_t position, UserCode& code, int w1, int w2 = -1, int w3 = -1)
{
    int* const fields[] = { &code.a, &code.b, &code.c };
    const int widths[] = { w1, w2, w3 };
    // A negative width ends the list, so unused fields keep their defaults.
    for (int i = 0; i < 3 && widths[i] >= 0; ++i)
        if (! readDigits (text, position, widths[i], *fields[i]))
            return false;
    return position == text.size();
}
} // namespace

UserCode parseUserCode (const std::string& text, bool button)
{
    UserCode code;
    if (text.empty())
        return code;
    code.kind = text[0];
    switch (code.kind)
    {
        case 'F':
            code.wellFormed = ! button && readFields (text, 1, code, 2);
            break;
        case 'P':
            // Both button forms have five characters: P1225 gives 12, 2 and 5, while P120S is
            // sends on fader for 12, parsed from its first three characters.
            if (! button)
                code.wellFormed = readFields (text, 1, code, 2);
            else if (text.size() == 5 && text.compare (3, 2, "0S") == 0)
                code.wellFormed = code.sendsOnFader = readFields (text.substr (0, 3), 1, code, 2);
            else
                code.wellFormed = readFields (text, 1, code, 2, 1, 1);
            break;
        case 'S':
            code.wellFormed = button ? readFields (text, 1, code, 3) : readFields (text, 1, code, 2, 2);
            break;
        case 'X':
            code.wellFormed = readFields (text, 1, code, 1, 2);
            break;
        case 'M':
            if (text.size() >= 2)
            {
                code.letter = text[1];
                code.wellFormed = readFields (text, 2, code, 2, 3);
            }
            break;
        case 'R':
        case 'L':
            code.wellFormed = (code.kind == 'R' || button) && readFields (text, 1, code, 3);
            break;
        case 'D':
            if (! button && text.size() == 2)
            {
                // A gives 1 and B gives 2. No range is checked here, so other characters can give
                // zero or negative numbers.
                code.a = static_cast<unsigned char> (text[1]) - 64;
                code.wellFormed = true;
            }
            break;
        case 'U':
            code.wellFormed = readFields (text, 1, code, button ? 2 : 1);
            break;
        case 'O':
        case 'I':
            code.wellFormed = button && readFields (text, 1, code, 2);
            break;
        case 'T':
        case 'A':
            // Width 0 accepts one to six digits, so T5 and T05 both give 5.
            code.wellFormed = button && readFields (text, 1, code, 0);
            break;
        default:
            break;
    }
    return code;
}
