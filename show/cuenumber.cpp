/*
 * Converts cue numbers to display text and typed text back to cue numbers. A cue number is a
 * single int, X * 100 + Y * 10 + Z, so 7.2.5 is stored as 725, and 0 gives an empty index text.
 * The text functions split the int through CueNumber, while the parser rebuilds it and returns
 * nothing for input out of range.
 */
#include "show/cuenumber.h"

#include <cctype>
#include <cstdio>

std::string cueIndexText (int numb, int pointIndent, int subIndent)
{
    if (numb == 0)
        return {};
    const CueNumber n = CueNumber::of (numb);
    char text[40];
    if (n.level() == 0)
        std::snprintf (text, sizeof (text), " %d", n.x);
    else if (n.level() == 1)
        std::snprintf (text, sizeof (text), "%*s%d.%d", pointIndent, "", n.x, n.y);
    else
        std::snprintf (text, sizeof (text), "%*s%d.%d.%d", subIndent, "", n.x, n.y, n.z);
    return text;
}

std::string cueNumberText (int numb)
{
    const CueNumber n = CueNumber::of (numb);
    char text[32];
    std::snprintf (text, sizeof (text), "#%d.%01d.%01d", n.x, n.y, n.z);
    return text;
}

std::string cueLabel (int numb, const std::string& name) { return cueNumberText (numb) + ": " + name; }

namespace
{
// The value of the leading digits from position on; nothing when there is no digit. pos moves
// past the digits.
std::optional<long> leadingNumber (const std::string& text, size_t& pos)
{
    long value = 0;
    const size_t start = pos;
    while (pos < text.size() && std::isdigit (static_cast<unsigned char> (text[pos])) != 0)
    {
        value = value * 10 + (text[pos] - '0');
        if (value > 1000000)
            value = 1000000; // far beyond every valid part; keeps the sum in range
        ++pos;
    }
    if (pos == start)
        return std::nullopt;
    return value;
}
} // namespace

// Missing parts count as 0 and text after a part's digits is ignored: "12.3" gives 1230, "7."
// gives 700, ".5" is refused.
std::optional<int> parseTypedCueNumber (const std::string& text)
{
    size_t pos = 0;
    const auto x = leadingNumber (text, pos);
    const size_t firstDot = text.find ('.');
    long y = 0, z = 0;
    if (firstDot != std::string::npos)
    {
        size_t p = firstDot + 1;
        y = leadingNumber (text, p).value_or (0);
        const size_t secondDot = text.find ('.', firstDot + 1);
        if (secondDot != std::string::npos)
        {
            size_t q = secondDot + 1;
            z = leadingNumber (text, q).value_or (0);
        }
    }
    const long whole = x.value_or (0);
    // Y and Z must stay single digits, or 1.10 would become 200, the number of 2.0.0.
    if (whole < 1 || whole > 500 || y > 9 || z > 9)
        return std::nullopt;
    const long value = whole * 100 + y * 10 + z;
    if (value > kMaxCueNumber)
        return std::nullopt;
    return static_cast<int> (value);
}
