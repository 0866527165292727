#pragma once
// Both trees, the MIDI object on ports held in memory ("Surface In", "Surface Out"), and a clock
// that the test sets by hand. The change records that setters post are played through the change
// dispatcher on request, in posting order, the way the queue thread plays them.

#include "link/platform.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/queue/dispatcher.h"
#include "setup/midi/midicom.h"
#include "setup/midi/recordingmidiports.h"
#include "setup/surface/surfacefeedback.h"
#include "tests/model/record_capture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace surfacetest
{
inline std::atomic<uint32_t> clockNow { 1000 };
inline uint32_t testClock() { return clockNow.load(); }

// "E0 70 7F".
inline std::string hex (const std::vector<uint8_t>& bytes)
{
    std::string out;
    for (const uint8_t b : bytes)
    {
        char text[4];
        std::snprintf (text, sizeof (text), out.empty() ? "%02X" : " %02X", b);
        out += text;
    }
    return out;
}

inline std::vector<std::string> hexAll (const std::vector<std::vector<uint8_t>>& messages)
{
    std::vector<std::string> out;
    for (const auto& m : messages)
        out.push_back (hex (m));
    return out;
}

// Waits up to five seconds for the condition.
inline bool waitFor (const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (5);
    while (! condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// The MIDI object on ports in memory, with the clock set by hand; no trees.
struct MidiTest : testing::Test
{
    RecordingMidiPorts* ports = nullptr;
    std::unique_ptr<CMidiCom> midi;

    MidiTest()
    {
        clockNow = 1000;
        platform::setMillisecondClock (&testClock);
        auto owned = std::make_unique<RecordingMidiPorts> (juce::StringArray { "Surface In", "Keys In" },
                                                           juce::StringArray { "Surface Out", "Synth Out" });
        ports = owned.get();
        midi = std::make_unique<CMidiCom> (std::move (owned));
    }

    ~MidiTest() override
    {
        midi.reset();
        platform::setMillisecondClock (nullptr);
    }

    // Queues a row whose cells all show the character, and returns it.
    std::vector<uint8_t> queueRow (char c)
    {
        uint8_t row[CMidiCom::kLcdRowLength];
        for (int i = 0; i < CMidiCom::kLcdRowLength; ++i)
            row[i] = static_cast<uint8_t> (c);
        row[0] = 0xF0;
        row[63] = 0xF7;
        midi->midiQueueLcdRow (row);
        return { row, row + CMidiCom::kLcdRowLength };
    }

    // Moves the clock on by a period and waits until the thread has made its pass at that time:
    // a row queued first goes out with it. From then on the thread sends nothing before the clock
    // has moved another 100 ms.
    void passPeriodWithMarker()
    {
        const std::vector<uint8_t> marker = queueRow ('#');
        clockNow += CMidiCom::kLcdRowPeriodMs;
        ASSERT_TRUE (waitFor ([&] {
            const auto sent = ports->sent();
            return ! sent.empty() && sent.back() == marker;
        }));
        ports->takeSent();
    }
};

// Both trees, remote control on and the surface switched on, its opening messages taken.
struct SurfaceTest : MidiTest
{
    RecordCapture capture;
    std::unique_ptr<Croot> root = buildConsoleTree();
    std::unique_ptr<Clocal> local = buildLocalTree();

    SurfaceTest()
    {
        midi->midiSelectOutput ("Surface Out");
        root->prefs->remoteEnable->setValue (1);
        settle();
        surface().setEnabled (true);
        settle();
        ports->takeSent();
    }

    ~SurfaceTest() override
    {
        // The surface goes before the trees it reads.
        midi.reset();
    }

    SurfaceFeedback& surface() { return midi->getSurface(); }

    // A console path, or a local one beginning "local/".
    Cparam& leaf (const char* path)
    {
        const std::string text (path);
        Cparam* p = text.rfind ("local/", 0) == 0 ? findParam (*local, path + 6) : findParam (*root, path);
        if (p == nullptr)
            throw std::runtime_error (std::string ("no leaf ") + path);
        return *p;
    }

    // Plays every waiting record, and those it posts, through the dispatcher.
    void settle() { EXPECT_TRUE (capture.playAll ([] (const Cmessage& r) { dispatchChange (r); })) << "the records never settle"; }

    // Sets the leaf, plays the records through, and returns what the surface was sent.
    std::vector<std::string> set (const char* path, int step)
    {
        ports->takeSent();
        leaf (path).setValue (step);
        settle();
        return hexAll (ports->takeSent());
    }

    std::vector<std::string> setText (const char* path, const char* text)
    {
        ports->takeSent();
        leaf (path).setText (text);
        settle();
        return hexAll (ports->takeSent());
    }
};
} // namespace surfacetest
