// The surface fed from three threads at once, as in the editor: edits on one thread (the
// windows), the change dispatcher on another (the queue), and the surface input on the MIDI
// input's thread, while the "MidiCom" thread sends the queued display rows. Every message must
// come out whole; ./test.sh --tsan runs this under ThreadSanitizer.

#include "setup/midi/surfaceinput.h"
#include "tests/setup/surface_fixture.h"

#include <atomic>
#include <thread>

using namespace surfacetest;

namespace
{
std::atomic<int> inputMessages { 0 };

// What the surface input does with a fader move: writes the strip's fader and shows a value on
// the strip's cells, both from the MIDI input's thread.
void surfaceInputLikeHandler (const uint8_t* bytes, int count)
{
    if (count != 3 || (bytes[0] & 0xF0) != 0xE0)
        return;
    const int position = bytes[0] & 0x0F;
    const int value = bytes[1] + 128 * bytes[2];
    if (Croot* root = consoleRoot)
        root->strips[static_cast<size_t> (position)]->mix->fader->setValue (value * 1024 / 16384);
    surfaceWriteLcd (position, " GAIN ", std::to_string (value));
    surfaceBlankStrip (position);
    inputMessages.fetch_add (1);
}

bool wellFormed (const std::vector<uint8_t>& m)
{
    if (m.size() == 3)
        return m[0] >= 0x80 && m[1] < 0x80 && m[2] < 0x80;
    if (m.size() != CMidiCom::kSysexLength && m.size() != CMidiCom::kLcdRowLength)
        return false;
    if (m.front() != 0xF0 || m.back() != 0xF7)
        return false;
    return std::all_of (m.begin() + 1, m.end() - 1, [] (uint8_t b) { return b < 0x80; });
}

struct SurfaceThreads : SurfaceTest
{
    ~SurfaceThreads() override { setSurfaceInputHandler (nullptr); }
};

TEST_F (SurfaceThreads, FeedbackFromThreeThreadsComesOutWhole)
{
    set ("fx/1/type", 1);
    set ("fx/1/type", 0);
    set ("local/midi/effect", 1);
    set ("local/midi/par2fdr", 1);
    inputMessages = 0;
    setSurfaceInputHandler (&surfaceInputLikeHandler);
    midi->midiSelectInput ("Surface In");
    ports->takeSent();

    constexpr int kRounds = 300;
    std::atomic<bool> done { false };

    // The change queue's thread: plays the records through the dispatcher as they come.
    std::thread queueThread ([&] {
        while (! done.load())
        {
            for (Cmessage r : capture.take())
            {
                if (r.kind == 'I')
                    r.kind = 'N';
                dispatchChange (r);
            }
            std::this_thread::yield();
        }
    });
    // The MIDI input's thread: fader moves from the surface.
    std::thread inputThread ([&] {
        for (int i = 0; i < kRounds; ++i)
            ports->inject ("Surface In", { static_cast<uint8_t> (0xE0 + i % 8), static_cast<uint8_t> (i % 128), static_cast<uint8_t> (i % 100) });
    });
    // The clock runs, so the "MidiCom" thread sends the queued rows.
    std::thread clockThread ([&] {
        while (! done.load())
        {
            clockNow += 7;
            std::this_thread::yield();
        }
    });

    // The windows' thread: effects values (queued rows), names, selection, bank and flip.
    for (int i = 0; i < kRounds; ++i)
    {
        leaf ("fx/1/par/01").setValue (i % 100);
        leaf ("fx/1/par/02").setValue (i % 50);
        root->strips[static_cast<size_t> (i % 8)]->config->name->setText (("n" + std::to_string (i)).c_str());
        root->stat->selidx->setValue (i % 72);
        if (i % 50 == 0)
            local->midi->par2fdr->setValue ((i / 50) % 2);
        if (i % 75 == 0)
            root->stat->sendsonfader->setValue ((i / 75) % 2);
    }
    inputThread.join();
    EXPECT_EQ (inputMessages.load(), kRounds);
    // The last effects values were queued as a row; the running clock lets the thread send it.
    EXPECT_TRUE (waitFor ([&] { return ! midi->lcdRowPending(); }));
    done = true;
    queueThread.join();
    clockThread.join();

    const auto sent = ports->takeSent();
    EXPECT_GT (sent.size(), static_cast<size_t> (kRounds));
    for (const auto& m : sent)
        ASSERT_TRUE (wellFormed (m)) << hex (m);
    EXPECT_TRUE (std::any_of (sent.begin(), sent.end(), [] (const auto& m) { return m.size() == CMidiCom::kLcdRowLength; }))
        << "the MidiCom thread sent no row";
}
} // namespace
