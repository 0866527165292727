/*
 * Turns a received datagram into checked, typed arguments in two stages. parseOscMessage measures
 * the address, tags and argument sizes by hand and fills an OscMessageView, and only such a view
 * should go on to forEachOscArgument, where oscpack decodes the values and a callback receives
 * them in order. readSingleOscArgument is a thin layer over that second stage for messages with
 * one argument. Nothing is copied or kept between calls: views, strings and blobs point into the
 * caller's bytes, which must outlive them.
 */
#include "link/oscmessage.h"

#include <oscpack/osc/OscReceivedElements.h>

#include <cstring>

namespace
{
// 5 becomes 8, and 8 stays 8.
int roundUp4 (int n) { return (n + 3) & ~3; }

// Position just past the padded, NUL-terminated string that starts at pos, or -1 when the
// string has no NUL before the end or its padding is not all NUL. (oscpack finds a string's end
// by looking only at the last byte of each 4-byte group; with NUL padding both agree.)
int skipPaddedString (const char* data, int length, int pos)
{
    // An 's' tag with no bytes left arrives here with pos equal to length. Going on with a pos
    // beyond length would turn a negative count into a huge size_t for memchr.
    if (pos >= length)
        return -1;
    const void* nul = std::memchr (data + pos, 0, static_cast<size_t> (length - pos));
    if (nul == nullptr)
        return -1;
    const int end = static_cast<int> (static_cast<const char*> (nul) - data);
    // For "/abc" the NUL is at 4, so next is 8 and bytes 5 to 7 must be zero. The loop stays
    // inside the datagram because parseOscMessage has already required a length that is a multiple
    // of 4.
    const int next = roundUp4 (end + 1);
    for (int i = end + 1; i < next; ++i)
        if (data[i] != 0)
            return -1;
    return next;
}
} // namespace

// Checks neither the padding nor the tags, so an address found here says nothing about whether the
// rest of the message is well formed.
std::string_view oscAddressOf (const void* data, int length)
{
    if (data == nullptr || length <= 0)
        return {};
    const auto* bytes = static_cast<const char*> (data);
    const void* nul = std::memchr (bytes, 0, static_cast<size_t> (length));
    if (nul == nullptr)
        return {};
    return { bytes, static_cast<size_t> (static_cast<const char*> (nul) - bytes) };
}

bool parseOscMessage (const void* data, int length, OscMessageView& view)
{
    // An early refusal leaves an empty view, but one after the address was read leaves it partly
    // filled. Only the return value tells whether the view may be used.
    view = {};
    if (data == nullptr || length <= 0 || length % 4 != 0)
        return false;
    const auto* bytes = static_cast<const char*> (data);
    if (bytes[0] == '#')
        return false; // a bundle

    const int tagsAt = skipPaddedString (bytes, length, 0);
    if (tagsAt < 0)
        return false;
    view.data = bytes;
    view.length = length;
    view.address = oscAddressOf (bytes, length);
    if (tagsAt == length)
    {
        view.argumentsOffset = length;
        return true; // no type-tag string: no arguments
    }
    if (bytes[tagsAt] != ',')
        return false;
    int pos = skipPaddedString (bytes, length, tagsAt);
    if (pos < 0)
        return false;
    const char* tags = bytes + tagsAt + 1;
    const size_t tagCount = std::strlen (tags); // the NUL was found above
    view.typeTags = { tags, tagCount };
    view.argumentsOffset = pos;

    // Adds up argument sizes without decoding values. pos may overshoot within one step, but the
    // check at the end of each step keeps it at or below length when the next tag is handled.
    for (char tag : view.typeTags)
    {
        switch (tag)
        {
            case 'i':
            case 'f':
            case 'c':
            case 'r':
            case 'm':
                pos += 4;
                break;
            case 'h':
            case 't':
            case 'd':
                pos += 8;
                break;
            case 's':
            case 'S':
                pos = skipPaddedString (bytes, length, pos);
                if (pos < 0)
                    return false;
                break;
            case 'b':
            {
                if (length - pos < 4)
                    return false;
                const int32_t size = readBigEndian32 (reinterpret_cast<const unsigned char*> (bytes + pos));
                // Comparing with the space left avoids the overflow that adding 4 to a size near
                // the int maximum would cause. An accepted blob of 5 bytes moves pos by 4 + 8 =
                // 12.
                if (size < 0 || size > length - pos - 4)
                    return false;
                pos += 4 + roundUp4 (size);
                break;
            }
            // These tags are the whole argument and take no bytes in the argument area.
            case 'T':
            case 'F':
            case 'N':
            case 'I':
                break;
            default:
                return false; // unknown tags, and arrays
        }
        if (pos > length)
            return false;
    }
    return true;
}

// True also when visit ended the walk early. False can come after some arguments were already
// visited, so a visitor with side effects must allow for a partial run.
bool forEachOscArgument (const OscMessageView& view, const std::function<bool (const OscArgument&)>& visit)
{
    if (view.data == nullptr)
        return false;
    try
    {
        const osc::ReceivedPacket packet (view.data, static_cast<std::size_t> (view.length));
        const osc::ReceivedMessage message (packet);
        const char* const begin = view.data;
        const char* const end = view.data + view.length;
        // What oscpack hands out must lie inside the datagram, whatever it made of the bytes.
        auto inside = [begin, end] (const void* p, size_t size) {
            const auto* c = static_cast<const char*> (p);
            // The position is tested first, so end - c cannot be negative; comparing sizes avoids
            // forming a pointer past the datagram. An empty blob right at the end passes.
            return c >= begin && c <= end && size <= static_cast<size_t> (end - c);
        };
        for (auto it = message.ArgumentsBegin(); it != message.ArgumentsEnd(); ++it)
        {
            OscArgument argument;
            argument.tag = it->TypeTag();
            switch (argument.tag)
            {
                case 'i':
                case 'f':
                    // AsStringUnchecked gives where the argument starts, whatever its type.
                    if (! inside (it->AsStringUnchecked(), 4))
                        return false;
                    if (argument.tag == 'i')
                        argument.i = it->AsInt32Unchecked();
                    else
                        argument.f = it->AsFloatUnchecked();
                    break;
                case 's':
                {
                    const char* text = it->AsStringUnchecked();
                    if (! inside (text, 1))
                        return false;
                    const void* nul = std::memchr (text, 0, static_cast<size_t> (end - text));
                    if (nul == nullptr)
                        return false;
                    argument.s = std::string_view (text, static_cast<size_t> (static_cast<const char*> (nul) - text));
                    break;
                }
                case 'b':
                {
                    const void* blob = nullptr;
                    osc::osc_bundle_element_size_t size = 0;
                    it->AsBlobUnchecked (blob, size);
                    if (size < 0 || ! inside (blob, static_cast<size_t> (size)))
                        return false;
                    argument.blob = static_cast<const unsigned char*> (blob);
                    argument.blobSize = static_cast<int> (size);
                    break;
                }
                // Other tags are still visited, with only the tag filled in, so a visitor that
                // counts arguments keeps its place.
                default:
                    break;
            }
            if (! visit (argument))
                break;
        }
        return true;
    }
    catch (const osc::Exception&)
    {
        return false;
    }
}

// The argument is written only on success. The tag test comes first, so a message with two
// arguments is refused without decoding either.
bool readSingleOscArgument (const OscMessageView& view, char tag, OscArgument& argument)
{
    if (view.typeTags.size() != 1 || view.typeTags[0] != tag)
        return false;
    bool found = false;
    const bool parsed = forEachOscArgument (view, [&] (const OscArgument& a) {
        argument = a;
        found = true;
        // Stops after the first argument, which forEachOscArgument still reports as true.
        return false;
    });
    return parsed && found;
}
