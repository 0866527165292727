#include "setup/surface/surfacetext.h"

#include <array>
#include <cstdio>

namespace surfacetext
{
namespace
{
std::string twoDigits (int n)
{
    char text[8];
    std::snprintf (text, sizeof (text), "%02d", n);
    return text;
}

// Fixed labels of the sources from aux input 5 on, in the order of a strip's "config/source".
const std::array<const char*, 28> kFarSources = { "Au 5", "Au 6", "USBL", "USBR", "F 1L", "F 1R", "F 2L", "F 2R", "F 3L", "F 3R",
                                                  "F 4L", "F 4R", "Bu 1", "Bu 2", "Bu 3", "Bu 4", "Bu 5", "Bu 6", "Bu 7", "Bu 8",
                                                  "Bu 9", "Bu10", "Bu11", "Bu12", "Bu13", "Bu14", "Bu15", "Bu16" };

// The device letters of the routing blocks: local inputs, AES50 A, AES50 B, the card.
constexpr const char kDeviceLetters[] = "IABC";
} // namespace

int ringValue (int v, int n, bool centred)
{
    if (n <= 0)
        n = 1;
    int ring = static_cast<int> ((static_cast<long long> (v) * 11 / n + 1) & 15);
    if (centred && ring == 6)
    {
        const int middle = n / 2;
        ring = v < middle ? 5 : v == middle ? 6 : 7;
    }
    return ring;
}

std::string displayText (const std::string& text, int width)
{
    std::string out;
    bool inSequence = false;
    for (const char ch : text)
    {
        if (static_cast<int> (out.size()) >= width)
            break;
        const auto byte = static_cast<unsigned char> (ch);
        if (byte < 0x80)
        {
            out += ch;
            inSequence = false;
        }
        else if ((byte & 0xC0) != 0x80 || ! inSequence)
        {
            // The lead byte of a sequence (or a stray byte) stands for one character.
            out += '?';
            inSequence = (byte & 0xC0) == 0xC0;
        }
    }
    out.resize (static_cast<size_t> (width > 0 ? width : 0), ' ');
    return out;
}

const char* unitSuffix (int unitCode)
{
    static const char* const kSuffixes[] = { " ", " ms", " s", " Hz", " dB", " %", " ft", " m", " kHz" };
    return unitCode >= 0 && unitCode < static_cast<int> (std::size (kSuffixes)) ? kSuffixes[unitCode] : " ";
}

std::string dropFirstBlank (std::string text)
{
    if (text.size() > 6)
        if (const size_t blank = text.find (' ', 1); blank != std::string::npos)
            text.erase (blank, 1);
    return text;
}

std::string dropSeparators (std::string text)
{
    if (text.size() <= 6)
        return text;
    std::string out = text.substr (0, 1);
    for (size_t i = 1; i < text.size(); ++i)
        if (text[i] != ':' && text[i] != '.' && text[i] != ' ')
            out += text[i];
    return out;
}

std::string selectedStripLabel (int strip)
{
    char text[8];
    if (strip >= 0 && strip < 32)
        std::snprintf (text, sizeof (text), strip < 9 ? "Ch %d" : "Ch%d", strip + 1);
    else if (strip >= 32 && strip < 40)
        std::snprintf (text, sizeof (text), "Au %d", strip - 31);
    else if (strip >= 40 && strip < 48)
        std::snprintf (text, sizeof (text), "F %d%c", (strip - 40) / 2 + 1, strip % 2 == 0 ? 'L' : 'R');
    else if (strip >= 48 && strip < 64)
        std::snprintf (text, sizeof (text), strip < 57 ? "Bu %d" : "Bu%d", strip - 47);
    else if (strip >= 64 && strip < 70)
        std::snprintf (text, sizeof (text), "Mt %d", strip - 63);
    else if (strip == 70)
        return "LR  ";
    else if (strip == 71)
        return "M/C ";
    else
        return "    ";
    return text;
}

std::string sourceLabel (int selected, int source, int inputBlock)
{
    const int b = selected < 40 ? source - 1 : selected;
    if (b < 0)
        return {};

    if (b >= 36)
    {
        const size_t k = static_cast<size_t> (b - 36);
        return b == selected || k >= kFarSources.size() ? std::string() : std::string (kFarSources[k]);
    }

    if (b < 32)
    {
        // Blocks 0-3 are the local inputs, 4-9 AES50 A, 10-15 AES50 B, 16-19 the card, each of
        // eight inputs.
        const int r = inputBlock;
        if (r < 0 || r > 19)
            return {};
        const int device = r <= 3 ? 0 : r <= 9 ? 1 : r <= 15 ? 2 : 3;
        static constexpr int kFirstBlock[] = { 0, 4, 10, 16 };
        const int c = b % 8 + 8 * (r - kFirstBlock[device]);
        if (r == selected / 8 && c == selected)
            return {}; // the channel's own local input
        std::string label (1, kDeviceLetters[device]);
        if (device == 0)
            label += 'n';
        if (c != selected)
            label += twoDigits (c + 1);
        return label;
    }

    // Aux inputs 1-4: the aux block takes the first 2, 4 or 6 inputs of one device (choices
    // 1-12, three per device); choice 0, or an aux input beyond the choice, is the aux input itself.
    const int k = b - 32;
    const int choice = inputBlock;
    const bool routed = choice >= 1 && choice <= 12 && k < ((choice - 1) % 3 + 1) * 2;
    if (! routed)
        return b == selected ? std::string() : "Au " + std::to_string (k + 1);
    const int device = (choice - 1) / 3;
    if (device == 0 && selected == k)
        return {};
    std::string label (1, kDeviceLetters[device]);
    if (device == 0)
        label += 'n';
    return label + twoDigits (k + 1);
}
} // namespace surfacetext
