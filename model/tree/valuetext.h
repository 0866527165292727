#pragma once
// The editor's own number printer and parsers. Every value text shown in a control or
// written to a data file goes through these, so printing and parsing must agree exactly.

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

// One argument of formatText. Conversions take what they need from any argument:
// "d", "x", "b", "c" read the integer, "f" the real, "s" the text (empty for numbers).
class FmtArg
{
public:
    enum class Kind { Integer, Real, Text };

    template <typename T>
        requires std::is_integral_v<T>
    FmtArg (T v) : kind (Kind::Integer), i (static_cast<int64_t> (v)), d (static_cast<double> (v)) {}

    template <typename T>
        requires std::is_floating_point_v<T>
    FmtArg (T v) : kind (Kind::Real), d (static_cast<double> (v))
    {
        i = d != d ? 0 : (d >= 9.2e18 ? INT64_MAX : (d <= -9.2e18 ? INT64_MIN : static_cast<int64_t> (d)));
    }

    FmtArg (const char* t) : kind (Kind::Text), s (t != nullptr ? t : "") {}

    Kind kind;
    int64_t i = 0;
    double d = 0.0;
    const char* s = "";
};

// Longest text that one formatText call writes.
inline constexpr size_t kFormatTextLimit = 1000000;

// Writes the formatted text into out (capacity bytes, NUL included) and returns the number
// of characters written. Missing arguments count as 0 or empty text.
int formatTextArgs (char* out, size_t capacity, const char* format, std::span<const FmtArg> args);

template <typename... A>
int formatText (char* out, size_t capacity, const char* format, const A&... args)
{
    if constexpr (sizeof...(A) == 0)
    {
        return formatTextArgs (out, capacity, format, {});
    }
    else
    {
        const FmtArg list[] = { FmtArg (args)... };
        return formatTextArgs (out, capacity, format, list);
    }
}

// Reads a decimal integer (or, after a leading "%", a base-2 one) from at most length
// characters. Returns the number of characters used; 0, with value 0, when no digit was read.
int parseIntText (int& value, const char* text, int length);

// Reads a real number: "-" or "+" first, digits, "." or "," before the fraction, and "k" in place
// of the point for kilo values ("6k50" is 6500). Returns the characters used; 0 without a digit.
int parseFloatText (float& value, const char* text, int length);
