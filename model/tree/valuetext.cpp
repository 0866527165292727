/*
 * Prints values with a small printf-like format language and reads typed text back into numbers.
 * formatTextArgs walks the format once, gathers the flags of each conversion in a Spec, takes the
 * next argument and hands it to writeInteger or writeReal, or writes it directly. Output goes
 * through one Writer, whose count decides when the walk stops and where the closing NUL lands.
 * Reals are rounded and split as strings of decimal digits, not by arithmetic. The two parsers
 * share no state with the printer and return the number of characters used, with 0 as the failure
 * result.
 */
#include "model/tree/valuetext.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace
{
// Bounded writer: never writes past the caller's buffer or the per-call limit.
struct Writer
{
    char* out;
    size_t limit;
    size_t count = 0;

    void put (char c)
    {
        if (count < limit)
            out[count++] = c;
    }

    void repeat (char c, size_t n)
    {
        while (n-- > 0 && count < limit)
            out[count++] = c;
    }

    void text (const char* s, size_t n)
    {
        for (size_t k = 0; k < n && count < limit; ++k)
            out[count++] = s[k];
    }
};

struct Spec
{
    bool plus = false;
    bool zeroFill = false;
    bool point = false;   // "." given
    bool kilo = false;    // "k" given
    bool widthGiven = false;
    size_t width = 0;
    size_t precision = 0;
};

constexpr size_t kNumberCap = kFormatTextLimit + 1;

void addDigit (size_t& field, char c)
{
    // Clamping after each digit keeps field small enough that the next multiplication by ten
    // cannot overflow, however long the number in the format is.
    field = field * 10 + static_cast<size_t> (c - '0');
    if (field > kNumberCap)
        field = kNumberCap;
}

void writeInteger (Writer& w, const Spec& spec, uint32_t magnitude, unsigned base, char sign)
{
    char digits[40];
    int n = 0;
    do
    {
        digits[n++] = "0123456789ABCDEF"[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);

    const size_t used = static_cast<size_t> (n) + (sign != 0 ? 1 : 0);
    const size_t pad = spec.width > used ? spec.width - used : 0;

    // The sign goes before zeros but after spaces: -42 at width 5 has two places to fill and gives
    // "-0042" or "  -42". A number wider than the width is printed in full.
    if (spec.zeroFill)
    {
        if (sign != 0)
            w.put (sign);
        w.repeat ('0', pad);
    }
    else
    {
        w.repeat (' ', pad);
        if (sign != 0)
            w.put (sign);
    }
    while (n > 0)
        w.put (digits[--n]);
}

// The exact decimal digits of a real: the shortest text that reads back as the same number,
// taken from the 32-bit value when the number is one (values of leaves are 32-bit reals), so
// that 2.25 rounds to 2.3 at one decimal as it does on paper.
void decimalDigits (double x, std::string& integer, std::string& fraction)
{
    char buf[64];
    std::to_chars_result res;
    const float f = static_cast<float> (x);
    if (static_cast<double> (f) == x)
        res = std::to_chars (buf, buf + sizeof (buf), f, std::chars_format::scientific);
    else
        res = std::to_chars (buf, buf + sizeof (buf), x, std::chars_format::scientific);
    *res.ptr = 0;

    // Keeps just the digits, so "1.5e+03" becomes "15" with exponent 3; the branches below then
    // place the point, here by adding two zeros for 1500.
    std::string mantissa;
    const char* p = buf;
    for (; *p != 0 && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            mantissa.push_back (*p);
    const int exponent = (*p == 'e') ? std::atoi (p + 1) : 0;

    if (exponent >= 0)
    {
        const size_t intCount = static_cast<size_t> (exponent) + 1;
        if (mantissa.size() <= intCount)
        {
            integer = mantissa;
            integer.append (intCount - mantissa.size(), '0');
            fraction.clear();
        }
        else
        {
            integer = mantissa.substr (0, intCount);
            fraction = mantissa.substr (intCount);
        }
    }
    else
    {
        // 0.05 arrives as "5e-02", so one zero goes in front of the mantissa and the fraction is
        // "05".
        integer.assign (1, '0');
        fraction.assign (static_cast<size_t> (-exponent - 1), '0');
        fraction.append (mantissa);
    }
}

// Adds one unit at the given fraction position and carries to the left.
void carryFrom (std::string& integer, std::string& fraction, size_t position)
{
    // position is the first digit to be dropped, so the carry starts one place to its left.
    // Rounding 9.97 to one decimal turns the 9 after the point into 0, then the integer 9 into 0,
    // and the insert at the end makes it 10.
    for (size_t k = position; k-- > 0;)
    {
        if (fraction[k] != '9')
        {
            ++fraction[k];
            return;
        }
        fraction[k] = '0';
    }
    for (size_t k = integer.size(); k-- > 0;)
    {
        if (integer[k] != '9')
        {
            ++integer[k];
            return;
        }
        integer[k] = '0';
    }
    integer.insert (integer.begin(), '1');
}

// The order of steps matters: rounding comes before the kilo split and the fitting to the width,
// so decimals dropped by the fitting are cut, not rounded again. 123.456 with "%5.2f" is rounded
// to 123.46 and then printed as "123.4".
void writeReal (Writer& w, const Spec& spec, double x)
{
    char sign = 0;
    if (x < 0)
    {
        x = -x;
        sign = '-';
    }
    else if (spec.plus)
    {
        sign = '+';
    }

    // Infinity and NaN have no digits to lay out, so they print as one "?" without sign or fill.
    if (! std::isfinite (x))
    {
        w.put ('?');
        return;
    }

    std::string integer, fraction;
    decimalDigits (x, integer, fraction);
    // A precision of four or more passes the rounding step by; surplus digits are then cut when
    // the fraction is written.
    size_t precision = spec.precision;

    // Rounding: add half a unit of the last printed place, for up to three decimals.
    if (precision < 4 && fraction.size() > precision)
    {
        if (fraction[precision] >= '5')
            carryFrom (integer, fraction, precision);
        fraction.resize (precision);
    }

    size_t firstDigit = integer.find_first_not_of ('0');
    integer = firstDigit == std::string::npos ? std::string ("0") : integer.substr (firstDigit);

    bool kiloUsed = false;
    if (spec.kilo && integer.size() >= 4)
    {
        // The last three integer digits move to the front of the fraction: 6500 becomes "6" and
        // "500", and precision grows by three to match. Values under 1000 keep their normal form.
        fraction.insert (0, integer.substr (integer.size() - 3));
        integer.resize (integer.size() - 3);
        ++precision;
        kiloUsed = true;
    }

    size_t fill = 0, fractionCount = precision;
    if (spec.widthGiven)
    {
        // The places left for decimals after the sign, the point or "k", and the integer part. It
        // is signed because a long integer part can make it negative.
        const long long room = static_cast<long long> (spec.width) - (sign != 0 ? 1 : 0)
                               - ((spec.point || spec.kilo) ? 1 : 0) - static_cast<long long> (integer.size());
        if (room > static_cast<long long> (precision))
        {
            fill = static_cast<size_t> (room) - precision;
        }
        else if (room >= 1)
        {
            // The width wins over the precision: 6500 with "%4kf" has room for two of its three
            // decimals and prints "6k50".
            fractionCount = static_cast<size_t> (room);
        }
        else
        {
            // No decimals fit, so the point goes too, and at room 0 its place becomes fill: -12.5
            // with "%4.1f" gives " -12".
            fractionCount = 0;
            if (room == 0 && spec.point && ! spec.kilo)
                fill = 1;
        }
    }

    const char fillChar = spec.zeroFill ? '0' : ' ';
    if (spec.zeroFill)
    {
        if (sign != 0)
            w.put (sign);
        w.repeat (fillChar, fill);
    }
    else
    {
        w.repeat (fillChar, fill);
        if (sign != 0)
            w.put (sign);
    }
    w.text (integer.data(), integer.size());
    if (fractionCount > 0)
    {
        w.put (kiloUsed ? 'k' : '.');
        const size_t have = std::min (fractionCount, fraction.size());
        w.text (fraction.data(), have);
        w.repeat ('0', fractionCount - have);
    }
}
} // namespace

int formatTextArgs (char* out, size_t capacity, const char* format, std::span<const FmtArg> args)
{
    if (out == nullptr || capacity == 0)
        return 0;

    // One place is kept back for the NUL, so the write after the loop stays in range even when the
    // output is full.
    Writer w { out, std::min (capacity - 1, kFormatTextLimit) };
    size_t nextArg = 0;
    static const FmtArg none { 0 };
    auto takeArg = [&]() -> const FmtArg& { return nextArg < args.size() ? args[nextArg++] : none; };

    const char* p = format != nullptr ? format : "";
    while (*p != 0 && w.count < w.limit)
    {
        if (*p != '%')
        {
            w.put (*p++);
            continue;
        }
        ++p;

        Spec spec;
        bool inPrecision = false;
        // Flags may stand before or after the width, and digits after "." or "k" belong to the
        // precision. A 0 ahead of the width asks for zero fill, while later ones are digits:
        // "%05d" is width 5 with zeros, "%10d" width 10 with spaces.
        for (;; ++p)
        {
            const char c = *p;
            if (c == '+')
                spec.plus = true;
            else if (c == '.')
                spec.point = inPrecision = true;
            else if (c == 'k')
                spec.kilo = inPrecision = true;
            else if (c >= '0' && c <= '9')
            {
                if (inPrecision)
                    addDigit (spec.precision, c);
                else if (c == '0' && ! spec.widthGiven)
                    spec.zeroFill = true;
                else
                {
                    spec.widthGiven = true;
                    addDigit (spec.width, c);
                }
            }
            else
                break;
        }

        const char conversion = *p;
        // A format that ends inside a conversion stops here, before p could move past the NUL.
        if (conversion == 0)
            break;
        ++p;

        switch (conversion)
        {
            case '%':
                w.put ('%');
                break;
            case 'd':
            {
                // The integer is cut to 32 bits. Negating it as unsigned also gives the right
                // magnitude for INT32_MIN, 2147483648, which a signed negation could not hold.
                const auto v = static_cast<int32_t> (takeArg().i);
                const uint32_t magnitude = v < 0 ? 0u - static_cast<uint32_t> (v) : static_cast<uint32_t> (v);
                writeInteger (w, spec, magnitude, 10, v < 0 ? '-' : (spec.plus ? '+' : 0));
                break;
            }
            case 'x':
            case 'X':
                // Negative values show as their 32-bit pattern, so -1 prints as FFFFFFFF, in
                // capitals for "x" too.
                writeInteger (w, spec, static_cast<uint32_t> (takeArg().i), 16, 0);
                break;
            case 'b':
                writeInteger (w, spec, static_cast<uint32_t> (takeArg().i), 2, 0);
                break;
            case 'c':
                w.put (static_cast<char> (takeArg().i));
                break;
            case 's':
            {
                const FmtArg& a = takeArg();
                const char* s = a.kind == FmtArg::Kind::Text ? a.s : "";
                const size_t len = std::strlen (s);
                if (spec.widthGiven)
                {
                    // For text the width is exact: width 4 cuts "Groups" to "Grou" and fills "Bus"
                    // on the right to "Bus ".
                    const size_t take = std::min (len, spec.width);
                    w.text (s, take);
                    w.repeat (' ', spec.width - take);
                }
                else
                {
                    w.text (s, len);
                }
                break;
            }
            case 'f':
                writeReal (w, spec, takeArg().d);
                break;
            case 'n':
                // Repeats the next character of the format and uses it up, so "%5n-" gives five
                // dashes. No argument is taken.
                if (spec.width > 0 && *p != 0)
                    w.repeat (*p++, spec.width);
                break;
            default:
                w.put ('?');
                break;
        }
    }

    out[w.count] = 0;
    return static_cast<int> (w.count);
}

int parseIntText (int& value, const char* text, int length)
{
    value = 0;
    if (text == nullptr || length < 1)
        return 0;

    int pos = 0;
    bool negative = false;
    unsigned base = 10;
    // The prefixes exclude each other, so a base-2 number has no sign: "%101" gives 5 with four
    // characters used.
    if (text[0] == '-')
        negative = true, pos = 1;
    else if (text[0] == '+')
        pos = 1;
    else if (text[0] == '%')
        base = 2, pos = 1;

    // Accumulate beyond 32 bits and saturate, so an over-long number cannot overflow.
    const int64_t cap = negative ? int64_t (INT32_MAX) + 1 : INT32_MAX;
    int64_t magnitude = 0;
    int digits = 0;
    for (; pos < length; ++pos)
    {
        const char c = text[pos];
        const unsigned d = static_cast<unsigned> (c - '0');
        if (c < '0' || d >= base)
            break;
        // Digits past the cap are still consumed: "3000000000" gives 2147483647 and returns 10, so
        // the caller goes on after the whole number.
        magnitude = std::min<int64_t> (magnitude * base + d, cap);
        ++digits;
    }
    if (digits == 0)
        return 0;

    value = static_cast<int> (negative ? -magnitude : magnitude);
    return pos;
}

int parseFloatText (float& value, const char* text, int length)
{
    value = 0;
    if (text == nullptr || length < 1)
        return 0;

    int pos = 0;
    bool negative = false;
    if (text[0] == '-')
        negative = true, pos = 1;
    else if (text[0] == '+')
        pos = 1;

    double sum = 0.0;
    double place = 0.0;
    bool inFraction = false;
    int digits = 0;
    // inFraction admits one mark, whichever comes first: "6.5k" stops at the k, gives 6.5 and
    // returns 3.
    for (; pos < length; ++pos)
    {
        const char c = text[pos];
        if (c >= '0' && c <= '9')
        {
            if (! inFraction)
                sum = sum * 10.0 + (c - '0');
            else
            {
                sum += (c - '0') * place;
                place /= 10.0;
            }
            ++digits;
        }
        else if ((c == '.' || c == ',') && ! inFraction)
        {
            inFraction = true;
            place = 0.1;
        }
        else if (c == 'k' && ! inFraction)
        {
            // The digits so far become thousands and the next digit counts hundreds: "6k5" is 6 *
            // 1000 + 5 * 100 = 6500.
            sum *= 1000.0;
            inFraction = true;
            place = 100.0;
        }
        else
            break;
    }
    if (digits == 0)
        return 0;

    value = static_cast<float> (negative ? -sum : sum);
    return pos;
}
