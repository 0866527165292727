/*
 * Checks the formatter and the two number parsers, mainly through tables of input and expected
 * result. The formatter cases go through one helper that also compares the returned length with
 * the text. The parser cases check both the value and the number of characters used, where 0 used
 * means that no number was found. Separate tests cover buffer limits, missing arguments,
 * non-finite values and extreme lengths.
 */
#include "model/tree/valuetext.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <ostream>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Formats a single argument. The length check means that the return value counts the characters
// stored, without the terminating zero.
std::string fmt (const char* format, FmtArg arg)
{
    char buf[256];
    const FmtArg args[] = { arg };
    const int n = formatTextArgs (buf, sizeof (buf), format, args);
    EXPECT_EQ (static_cast<size_t> (n), std::strlen (buf));
    return buf;
}

struct FormatCase
{
    const char* format;
    double value;
    const char* expected;
};

// GoogleTest finds this through the namespace of the type and uses it to name a failing case, in
// place of a dump of its bytes.
void PrintTo (const FormatCase& c, std::ostream* os) { *os << c.format << " of " << c.value; }

class RealFormat : public ::testing::TestWithParam<FormatCase>
{
};

// Ties round away from zero, so 2.25 gives 2.3 and -0.25 gives -0.3, where the usual printf
// rounding to even would give 2.2 and -0.2.
TEST_P (RealFormat, PrintsAsOnPaper)
{
    const auto& c = GetParam();
    EXPECT_EQ (fmt (c.format, c.value), c.expected) << c.format << " of " << c.value;
}

// Width also limits decimals: 1234.5 at "%5.1f" needs six characters, so the fraction is cut, not
// rounded, and a blank pads " 1234". Whole digits are kept even when too wide, as with 123456. The
// kilo form is chosen after rounding: 999.96 becomes 1000.0 at one decimal and so prints as 1k00.
// Without a precision, "%f" prints no decimals.
INSTANTIATE_TEST_SUITE_P (
    Examples, RealFormat,
    ::testing::Values (FormatCase { "%k1f", 6500, "6k50" }, FormatCase { "%k1f", 20000, "20k00" },
                       FormatCase { "%k1f", 440, "440.0" }, FormatCase { "%k1f", 999.96, "1k00" },
                       FormatCase { "%5.1f", 2.25, "  2.3" }, FormatCase { "%5.1f", 1234.5, " 1234" },
                       FormatCase { "%5.1f", 123456, "123456" }, FormatCase { "%4.2f", 1.5, "1.50" },
                       FormatCase { "%.0f", 2.5, "3" }, FormatCase { "%3f", 7.6, "  8" }, FormatCase { "%f", 0.49, "0" },
                       FormatCase { "%1f", 12.5, "13" }, FormatCase { "%.1f", 9.96, "10.0" }, FormatCase { "%.2f", 0.999, "1.00" },
                       FormatCase { "%.1f", -0.25, "-0.3" }, FormatCase { "%+f", 3, "+3" }, FormatCase { "%+.1f", 0, "+0.0" },
                       FormatCase { "%+5.1f", -89.53079, "-89.5" }, FormatCase { "%+5.1f", 10, "+10.0" },
                       FormatCase { "%+5.1f", 0.5, " +0.5" }, FormatCase { "%+5.2f", -1.5, "-1.50" },
                       FormatCase { "%3.1f", 0.3, "0.3" }, FormatCase { "%4.0f", 12, " 12" }, FormatCase { "%5.2f", 12.345, "12.35" },
                       FormatCase { "%5.3f", 0.0625, "0.063" }, FormatCase { "%06.1f", -2.25, "-002.3" },
                       // Four or more decimals truncate without rounding.
                       FormatCase { "%.4f", 0.1, "0.1000" }, FormatCase { "%.4f", 1.99999, "1.9999" },
                       // The precision before a "k" is kept: three significant digits for kilo values.
                       FormatCase { "%.1kf", 5740, "5k74" }, FormatCase { "%.0kf", 5740, "5k7" }, FormatCase { "%.1kf", 574, "574.0" },
                       FormatCase { "%.0kf", 20, "20" }));

struct IntFormatCase
{
    const char* format;
    long long value;
    const char* expected;
};

void PrintTo (const IntFormatCase& c, std::ostream* os) { *os << c.format << " of " << c.value; }

class IntegerFormat : public ::testing::TestWithParam<IntFormatCase>
{
};

TEST_P (IntegerFormat, Prints)
{
    const auto& c = GetParam();
    EXPECT_EQ (fmt (c.format, c.value), c.expected) << c.format << " of " << c.value;
}

// The sign counts towards the width, so -42 at "%05d" is -0042, while 123 at "%02d" is not cut.
// "%5n-" repeats the character after the n five times, whatever the argument. An unknown letter
// prints a question mark and the text goes on; a lone percent sign at the end is dropped.
INSTANTIATE_TEST_SUITE_P (
    Examples, IntegerFormat,
    ::testing::Values (IntFormatCase { "%d", 0, "0" }, IntFormatCase { "%1d", 7, "7" }, IntFormatCase { "%02d", 5, "05" },
                       IntFormatCase { "%03d", 7, "007" }, IntFormatCase { "%02d", 123, "123" }, IntFormatCase { "%+d", 3, "+3" },
                       IntFormatCase { "%d", -42, "-42" }, IntFormatCase { "%5d", -42, "  -42" }, IntFormatCase { "%05d", -42, "-0042" },
                       IntFormatCase { "%d", INT_MIN, "-2147483648" }, IntFormatCase { "%x", 255, "FF" },
                       IntFormatCase { "%X", 0xbeef, "BEEF" }, IntFormatCase { "%b", 6, "110" },
                       IntFormatCase { "%%%07b", 5, "%0000101" }, IntFormatCase { "%%%016b", 5, "%0000000000000101" },
                       IntFormatCase { "%%%04b", 0, "%0000" }, IntFormatCase { "%c", 'A', "A" }, IntFormatCase { "a%%b", 0, "a%b" },
                       IntFormatCase { "%5n-|", 0, "-----|" }, IntFormatCase { "%n-|", 0, "-|" }, IntFormatCase { "%q|", 1, "?|" },
                       IntFormatCase { "x%", 1, "x" }));

// For text the width is exact: longer text is cut and shorter text is padded on the right, unlike
// printf, where width is only a minimum. A number given to "%s" prints nothing.
TEST (FormatText, TextWidthCutsOrPads)
{
    EXPECT_EQ (fmt ("[%5s]", "ab"), "[ab   ]");
    EXPECT_EQ (fmt ("[%2s]", "abcd"), "[ab]");
    EXPECT_EQ (fmt ("[%s]", "abcd"), "[abcd]");
    EXPECT_EQ (fmt ("[%s]", 12), "[]");
}

TEST (FormatText, SeveralArgumentsAndMissingOnes)
{
    char buf[64];
    EXPECT_EQ (formatText (buf, sizeof (buf), "%s/%02d/%.1f", "ch", 3, 2.25), 9);
    EXPECT_STREQ (buf, "ch/03/2.3");
    // Missing arguments count as zero or as empty text, so the two blanks around the empty "%s"
    // stand side by side.
    formatText (buf, sizeof (buf), "%d %s %f");
    EXPECT_STREQ (buf, "0  0");
}

TEST (FormatText, OutputIsBoundedByBufferAndLimit)
{
    char small[4];
    // Four bytes hold three characters and the terminator. The result is the length stored, not
    // the full length that snprintf would report.
    EXPECT_EQ (formatText (small, sizeof (small), "%d", 123456), 3);
    EXPECT_STREQ (small, "123");
    EXPECT_EQ (formatText (small, 0, "%d", 1), 0);

    // The buffer is larger than the limit, so the limit is what stops the output. The filling of
    // 'x' shows that the terminator is really written at that index.
    std::vector<char> big (kFormatTextLimit + 16, 'x');
    EXPECT_EQ (formatText (big.data(), big.size(), "%99999999999n-"), static_cast<int> (kFormatTextLimit));
    EXPECT_EQ (big[kFormatTextLimit], 0);
    EXPECT_EQ (formatText (big.data(), big.size(), "%.999999999f", 1.0), static_cast<int> (kFormatTextLimit));
    // 1e300 has 301 whole digits, which must all fit below the limit.
    EXPECT_EQ (formatText (big.data(), big.size(), "%f", 1e300), 301);
}

// The mark ignores the width: "%5.1f" gives a single character without padding.
TEST (FormatText, NonFiniteRealsPrintAMark)
{
    EXPECT_EQ (fmt ("%5.1f", std::numeric_limits<double>::infinity()), "?");
    EXPECT_EQ (fmt ("%f", std::numeric_limits<double>::quiet_NaN()), "?");
}

struct IntParseCase
{
    const char* text;
    int value;
    int used;
};

TEST (ParseIntText, Table)
{
    // A leading percent sign switches to binary digits: "%102" reads 1 and 0, stops at the 2 and
    // yields 2 with three characters used. No sign may follow it. Values out of range are clamped
    // to the int limits, yet all their digits still count as used.
    const IntParseCase cases[] = {
        { "123", 123, 3 },         { "-5x", -5, 2 },   { "+7", 7, 2 },       { "%101", 5, 4 },
        { "%102", 2, 3 },          { "", 0, 0 },       { "-", 0, 0 },        { "%", 0, 0 },
        { "x1", 0, 0 },            { "%-1", 0, 0 },    { "12dB", 12, 2 },    { "99999999999", INT_MAX, 11 },
        { "-99999999999", INT_MIN, 12 }, { "%0000000000000101", 5, 17 },
    };
    for (const auto& c : cases)
    {
        // The start value differs from every expected one, so a 0 proves that the parser stores a
        // result even when it finds no number.
        int value = 99;
        EXPECT_EQ (parseIntText (value, c.text, static_cast<int> (std::strlen (c.text))), c.used) << c.text;
        EXPECT_EQ (value, c.value) << c.text;
    }
    int value = 9;
    // The given length bounds the reading, not the terminator: two characters of "123" give 12.
    EXPECT_EQ (parseIntText (value, "123", 2), 2);
    EXPECT_EQ (value, 12);
    EXPECT_EQ (parseIntText (value, nullptr, 5), 0);
}

struct FloatParseCase
{
    const char* text;
    float value;
    int used;
};

TEST (ParseFloatText, Table)
{
    // A k acts as the decimal point of a number in thousands, so the digits after it are worth
    // 100, 10, 1 and 0.1: "1k2345" is 1000 + 200 + 30 + 4 + 0.5. Once a point has been read, a k
    // or a second point ends the number, so "6.5k" stays 6.5 with three characters used. A comma
    // serves as a point.
    const FloatParseCase cases[] = {
        { "6k50", 6500.0f, 4 }, { "6k5", 6500.0f, 3 },   { "6500", 6500.0f, 4 }, { "2k69", 2690.0f, 4 },
        { "1k2345", 1234.5f, 6 }, { "6.5k", 6.5f, 3 },  { "1,5", 1.5f, 3 },     { "-0.25", -0.25f, 5 },
        { "+3", 3.0f, 2 },      { "k5", 500.0f, 2 },    { ".", 0.0f, 0 },       { "-", 0.0f, 0 },
        { "-oo", 0.0f, 0 },     { "1.2.3", 1.2f, 3 },   { "12dB", 12.0f, 2 },   { "", 0.0f, 0 },
    };
    for (const auto& c : cases)
    {
        float value = 99;
        EXPECT_EQ (parseFloatText (value, c.text, static_cast<int> (std::strlen (c.text))), c.used) << c.text;
        EXPECT_FLOAT_EQ (value, c.value) << c.text;
    }
}

TEST (ParseFloatText, LongFractionsStayFractions)
{
    // The value is 5e-401, too small even for a double, and a divisor of that size would overflow
    // one. All 403 characters must still be used and the result must be plain zero.
    std::string text = "0." + std::string (400, '0') + "5";
    float value = 1;
    EXPECT_EQ (parseFloatText (value, text.c_str(), static_cast<int> (text.size())), static_cast<int> (text.size()));
    EXPECT_EQ (value, 0.0f);
}

} // namespace
