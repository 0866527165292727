// Feeds arbitrary text to the tree text readers: the console tree as load root, a subtree as load
// root (nothing outside it may change), a background load stepped line by line, and the writer
// into buffers of any size. Built as a libFuzzer target with clang, or as a corpus replayer
// elsewhere.

#include "model/console/croot.h"
#include "model/files/textformat.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
const char* const kEntries[] = { "OFF", "ON", "L", "R" };

// Two sibling subtrees of every leaf kind: loads go into "a", "b" must stay as it was.
struct SmallTree
{
    Cnode root { "/", NodeType::Root, 0 };
    Cnode* a;
    Cnode* b;

    SmallTree()
    {
        a = root.add<Cnode> ("a", NodeType::Group, 0);
        b = root.add<Cnode> ("b", NodeType::Group, 0);
        for (Cnode* side : { a, b })
        {
            Cnode* dyn = side->add<Cnode> ("dyn", NodeType::Dynamics, 0);
            dyn->add<Cparam> ("n", 0, -12, 12);
            dyn->add<Cparam> ("name", 1, 12);
            dyn->add<Cparam> ("mix", 2, 0.0f, 100.0f, 21, "%.0f");
            Cnode* sub = side->add<Cnode> ("sub", NodeType::Group, 0);
            sub->add<Cparam> ("e", 0, 4, kEntries);
            sub->add<Cparam> ("f", 1, 20.0f, 20000.0f, -201, "%k1f");
            sub->add<Cparam> ("fader", 2, -90.0f, 10.0f, 1024, "#f");
            side->add<Cparam> ("bits", 0, 65535, "%%%016b");
        }
        root.buildPaths();
    }
};

// Keeps the last load step posted, so that a job can be stepped here.
struct StepSink : ChangeSink
{
    void* job = nullptr;
    void post (const Cmessage& record, bool) override
    {
        if (record.kind == 'X')
            job = record.pointer;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static std::unique_ptr<Croot> console = buildConsoleTree();
    static SmallTree small;
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    // The text is copied into an exactly sized heap block so that a read past its end is caught.
    const size_t textSize = size - 1;
    auto text = std::make_unique<char[]> (textSize > 0 ? textSize : 1);
    std::memcpy (text.get(), data + 1, textSize);
    const int length = static_cast<int> (textSize);

    switch (mode % 4)
    {
        case 0:
            loadText (*console, text.get(), length);
            break;
        case 1:
        {
            const std::string before = toText (*small.b, 0);
            loadText (*small.a, text.get(), length);
            if (toText (*small.b, 0) != before)
                std::abort(); // a line reached outside its load root
            break;
        }
        case 2:
        {
            StepSink sink;
            setChangeSink (&sink);
            Cnode& root = mode & 4 ? *small.a : *console->strips[static_cast<size_t> (mode / 8 % 72)];
            startTextLoad (root, text.get(), length, false);
            for (void* job = sink.job; job != nullptr; job = sink.job)
            {
                sink.job = nullptr;
                runLoadJobStep (job);
            }
            setChangeSink (nullptr);
            break;
        }
        default:
        {
            // Load, then write back into a buffer of a size taken from the input.
            loadText (small.root, text.get(), length);
            const int bufferSize = textSize > 0 ? static_cast<uint8_t> (text[0]) * 4 : 0;
            std::vector<char> buffer (static_cast<size_t> (bufferSize) + 1);
            bool complete = false;
            const int end = toText (small.root, buffer.data(), 0, mode / 4 % 6, bufferSize, complete);
            if (end < 0 || end > bufferSize)
                std::abort();
            char header[kFileHeaderSize];
            makeFileHeader (header, *small.a->getFirstChild());
            if (header[kFileHeaderSize - 1] != '\n')
                std::abort();
            break;
        }
    }
    return 0;
}
