// A leaf's law changes as a whole, also for a reader on another thread.

#include "model/tree/cnode.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstring>
#include <thread>

namespace
{
TEST (LeafLaw, ReadersSeeAWholeLaw)
{
    // Distinct format texts, so that every configuration publishes a law not seen before.
    constexpr int kLaws = 400;
    static std::array<std::array<char, 8>, kLaws> formats;
    // All 400 texts read the same and differ only in address. A law keeps the pointer itself, so
    // the reader can tell from it which configuration it got.
    for (auto& f : formats)
        std::memcpy (f.data(), "%.1f", 5);

    Cparam leaf ("p", 0, 0.0f, 1.0f, 11, formats[0].data());
    std::atomic<bool> done { false };
    std::atomic<int> passes { 0 };
    std::atomic<int> mixed { 0 };
    std::thread reader ([&] {
        for (; ! done.load(); ++passes)
        {
            const LeafLaw& law = leaf.getLaw();
            // The distance from the first text gives the configuration number k, which must come
            // with maximum k + 1: formats[3] belongs with 4.0, and the starting law is k = 0 with
            // 1.0. Any other pairing is a mix of two laws. Eleven steps counted from 0 give the
            // fixed maxStep of 10.
            const auto k = (law.format - formats[0].data()) / static_cast<std::ptrdiff_t> (sizeof (formats[0]));
            if (law.kind != NodeType::Linear || law.maxValue != static_cast<float> (k + 1) || law.maxStep != 10)
                ++mixed;
            if (leaf.getType() != NodeType::Linear || leaf.valueText().empty())
                ++mixed;
        }
    });
    // Without this wait the loop below could finish before the reader's first pass, and nothing
    // would be tested.
    while (passes.load() == 0)
        std::this_thread::yield();
    for (int k = 1; k < kLaws; ++k)
        leaf.configureFloat (0.0f, static_cast<float> (k + 1), 11, formats[static_cast<size_t> (k)].data(), 0);
    done = true;
    reader.join();
    EXPECT_EQ (mixed.load(), 0);
    EXPECT_EQ (leaf.getFormat(), formats[kLaws - 1].data());
}

TEST (LeafLaw, EqualLawsAreShared)
{
    static const char* const kTexts[] = { "A", "B" };
    Cparam a ("a", 0, 1.0f, 100.0f, -51, "%.1f", 3);
    Cparam b ("b", 0, 0, 0);
    // Passing a's own format pointer makes the two laws equal in every field.
    b.configureFloat (1.0f, 100.0f, -51, a.getFormat(), 3);
    EXPECT_EQ (&a.getLaw(), &b.getLaw());
    b.setEnum (2, kTexts);
    EXPECT_NE (&a.getLaw(), &b.getLaw());
    EXPECT_EQ (b.getType(), NodeType::Enumeration);
    EXPECT_EQ (b.getEntries(), kTexts);
}
} // namespace
