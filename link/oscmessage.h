#pragma once
// Received OSC messages are checked here, with bounded reads only, before oscpack sees them:
// oscpack trusts a blob's size word and can read past a string that has no terminating NUL.

#include <cstdint>
#include <functional>
#include <string_view>

inline constexpr int kMaxDatagramBytes = 1500;

struct OscMessageView
{
    const char* data = nullptr;
    int length = 0;
    std::string_view address;       // the bytes before the first NUL
    std::string_view typeTags;      // the tags after ','; empty when the message has none
    int argumentsOffset = 0;        // where the first argument starts
};

// True when the bytes hold exactly one well-formed OSC message: a length above 0 and a multiple
// of 4, a NUL-terminated address, an optional type-tag string that begins with ',', and every
// argument inside the datagram. A message without a type-tag string has no arguments.
// Bundles and arrays are refused.
bool parseOscMessage (const void* data, int length, OscMessageView& view);

// The address alone (the bytes up to the first NUL), or an empty view when the datagram holds no
// NUL. Never reads past length.
std::string_view oscAddressOf (const void* data, int length);

// Big-endian and little-endian 32-bit words.
inline int32_t readBigEndian32 (const unsigned char* p)
{
    return static_cast<int32_t> ((static_cast<uint32_t> (p[0]) << 24) | (static_cast<uint32_t> (p[1]) << 16)
                                 | (static_cast<uint32_t> (p[2]) << 8) | static_cast<uint32_t> (p[3]));
}

inline int32_t readLittleEndian32 (const unsigned char* p)
{
    return static_cast<int32_t> (static_cast<uint32_t> (p[0]) | (static_cast<uint32_t> (p[1]) << 8)
                                 | (static_cast<uint32_t> (p[2]) << 16) | (static_cast<uint32_t> (p[3]) << 24));
}

// One argument of a message that parseOscMessage accepted, read with oscpack. The string of an
// 's' argument and the bytes of a 'b' argument point into the datagram.
struct OscArgument
{
    char tag = 0;
    int32_t i = 0;
    float f = 0.0f;
    std::string_view s;
    const unsigned char* blob = nullptr;
    int blobSize = 0;
};

// Reads every argument of an accepted message in order with oscpack, stopping early when visit
// returns false. False when oscpack rejects the message (its exceptions stay inside).
bool forEachOscArgument (const OscMessageView& view, const std::function<bool (const OscArgument&)>& visit);

// The single argument of a message whose type tags are exactly the given one ("s", "b").
bool readSingleOscArgument (const OscMessageView& view, char tag, OscArgument& argument);
