// Feeds arbitrary text to the value parsers, the path lookup and the number printer.
// Built as a libFuzzer target with clang, or as a corpus replayer elsewhere.

#include "model/tree/cnode.h"
#include "model/tree/valuetext.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
const char* const kEntries[] = { "OFF", "ON", "L", "R" };
// Case 2 picks an entry by mode / 4, which runs from 0 to 63, so each of the 31 formats can be
// reached from the mode byte.
const char* const kFormatsInUse[] = { "%d",     "%1d",    "%02d",   "%03d",    "%f",      "%1f",     "%3f",     "%+f",
                                      "%.0f",   "%.1f",   "%.2f",   "%+.1f",   "%3.1f",   "%4.0f",   "%4.2f",   "%5.1f",
                                      "%5.2f",  "%5.3f",  "%+5.1f", "%+5.2f",  "%k1f",    "%.1kf",   "%.0kf",   "%%%04b",
                                      "%%%06b", "%%%07b", "%%%08b", "%%%09b",  "%%%014b", "%%%016b", "%%%018b" };

struct Fixture
{
    Cnode root { "/", NodeType::Root, 0 };
    std::vector<Cparam*> leaves;

    Fixture()
    {
        auto* strip = root.add<Cnode> ("ch", NodeType::Group, 0)->add<Cnode> (1, "%02d", NodeType::Channel, 0);
        auto* eq = strip->add<Cnode> ("eq", NodeType::Equaliser, 0);
        leaves = {
            eq->add<Cparam> ("n", 0, -12, 12),
            eq->add<Cparam> ("e", 1, 4, kEntries),
            eq->add<Cparam> ("name", 2, 12),
            eq->add<Cparam> ("g", 3, -15.0f, 15.0f, 121, "%+.2f"),
            eq->add<Cparam> ("f", 4, 20.0f, 20000.0f, -201, "%k1f"),
            eq->add<Cparam> ("fader", 5, -90.0f, 10.0f, 1024, "#f"),
            eq->add<Cparam> ("level", 6, -90.0f, 10.0f, 161, "#l"),
            eq->add<Cparam> ("bits", 7, 65535, "%%%016b"),
        };
        root.buildPaths();
    }
};

std::vector<char>& outputBuffer()
{
    // Kept across inputs at one size; each print call is handed that size as its limit.
    static std::vector<char> buffer (kFormatTextLimit + 1);
    return buffer;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Built on the first input and kept, so what parseValue stores in a leaf carries over to later
    // inputs.
    static Fixture fixture;
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    // The text is copied into an exactly sized heap block so that a read past its end is caught.
    const size_t textSize = size - 1;
    auto text = std::make_unique<char[]> (textSize > 0 ? textSize : 1);
    std::memcpy (text.get(), data + 1, textSize);
    // The block has no terminating zero, so the parsers and lookups must stop at this length.
    const int length = static_cast<int> (textSize);
    auto& out = outputBuffer();

    // The low two bits choose the case, and the rest of the byte stays free for it: mode 14 gives
    // case 2 with format 14 / 4 = 3, "%03d".
    switch (mode % 4)
    {
        case 0:
            // The same text goes to a leaf of every kind, and printing straight after the parse
            // shows that whatever value the leaf now holds can be printed.
            for (Cparam* leaf : fixture.leaves)
            {
                leaf->parseValue (text.get(), length);
                leaf->printValue (out.data(), out.size());
            }
            break;
        case 1:
            fixture.root.find (text.get(), length);
            // The lookup also starts from a leaf, which has no children here. Results are dropped,
            // as only crashes and bad reads count.
            fixture.leaves[0]->find (text.get(), length);
            fixture.root.findExact (text.get(), length);
            break;
        case 2:
        {
            // A format in use with an arbitrary value.
            double real = 0;
            int64_t integer = 0;
            // A text shorter than eight bytes fills the first bytes and leaves the rest zero. Any
            // bit pattern can arise, NaN and infinity included.
            std::memcpy (&real, text.get(), std::min (textSize, sizeof (real)));
            std::memcpy (&integer, text.get(), std::min (textSize, sizeof (integer)));
            const char* format = kFormatsInUse[(mode / 4) % std::size (kFormatsInUse)];
            // Each format gets both kinds of value, so "%d" also meets a double and "%f" an
            // integer.
            formatText (out.data(), out.size(), format, real);
            formatText (out.data(), out.size(), format, integer);
            break;
        }
        default:
        {
            // An arbitrary format with a few arguments of each kind.
            const std::string format (text.get(), textSize);
            const FmtArg args[] = { FmtArg (static_cast<int> (mode)), FmtArg (-1.5e9), FmtArg ("text"), FmtArg (7.25f) };
            // c_str() supplies the terminator that the block lacks, and a zero byte in the input
            // ends the format early. The format may ask for more values than the four given, or
            // for other kinds.
            formatTextArgs (out.data(), out.size(), format.c_str(), args);
            break;
        }
    }
    return 0;
}
