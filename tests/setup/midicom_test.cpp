// The MIDI port bridge: ports chosen by name, sends, the input handed to the surface input, and
// the "MidiCom" thread's queued display row paced by the clock.

#include "model/queue/threadstop.h"
#include "setup/midi/surfaceinput.h"
#include "tests/setup/surface_fixture.h"

#include <mutex>
#include <thread>

using namespace surfacetest;

namespace
{
std::mutex receivedMutex;
std::vector<std::vector<uint8_t>> received;

void collectInput (const uint8_t* bytes, int count)
{
    std::lock_guard<std::mutex> lock (receivedMutex);
    received.emplace_back (bytes, bytes + count);
}

std::vector<std::vector<uint8_t>> takeReceived()
{
    std::lock_guard<std::mutex> lock (receivedMutex);
    return std::exchange (received, {});
}

struct PortBridge : MidiTest
{
    PortBridge() { takeReceived(); }
    ~PortBridge() override { setSurfaceInputHandler (nullptr); }
};

TEST_F (PortBridge, NothingIsSentWithoutAnOutputAndTheOutputCanBeSwitched)
{
    midi->midiSendShort (0x90, 16, 127);
    EXPECT_FALSE (midi->midiOutputIsOpen());
    EXPECT_EQ (ports->sentCount(), 0u);

    // A name that names no device opens nothing; sends are dropped.
    midi->midiSelectOutput ("Gone");
    EXPECT_FALSE (midi->midiOutputIsOpen());
    midi->midiSendShort (0x90, 16, 127);
    EXPECT_EQ (ports->sentCount(), 0u);

    midi->midiSelectOutput ("Surface Out");
    EXPECT_TRUE (midi->midiOutputIsOpen());
    EXPECT_EQ (midi->getOutputName(), "Surface Out");
    midi->midiSendShort (0x90, 16, 127);
    const uint8_t cell[CMidiCom::kSysexLength] = { 0xF0, 0, 0, 0x66, 0x14, 0x12, 0, 'A', 'B', 'C', 'D', 'E', 'F', 0x7C, 0xF7 };
    midi->midiSendSysex (cell);
    midi->midiSelectOutput ("Synth Out");
    midi->midiSendShort (0xE0, 0x70, 0x7F);

    EXPECT_EQ (hexAll (ports->sent()),
               (std::vector<std::string> { "90 10 7F", "F0 00 00 66 14 12 00 41 42 43 44 45 46 7C F7", "E0 70 7F" }));
    EXPECT_EQ (ports->sentTo(), (std::vector<std::string> { "Surface Out", "Surface Out", "Synth Out" }));
    EXPECT_TRUE (midi->isThreadRunning());
}

// Ports like the system's: switching the output destroys the one that other threads send on, so
// the bridge must never let the two overlap. This one keeps its open output unguarded and counts
// overlaps (ThreadSanitizer also sees any).
class UnguardedPorts : public RecordingMidiPorts
{
public:
    UnguardedPorts() : RecordingMidiPorts ({}, { "A", "B" }) {}

    void selectOutput (const juce::String& name) override
    {
        enter();
        current = name.toStdString();
        RecordingMidiPorts::selectOutput (name);
        leave();
    }
    void sendNow (const uint8_t* bytes, int count) override
    {
        enter();
        if (! current.empty())
            RecordingMidiPorts::sendNow (bytes, count);
        leave();
    }

    std::atomic<int> overlaps { 0 };

private:
    void enter()
    {
        if (busy.exchange (true))
            overlaps.fetch_add (1);
    }
    void leave() { busy = false; }

    std::atomic<bool> busy { false };
    std::string current;
};

TEST (PortBridgeThreads, OutputSwitchesNeverOverlapSends)
{
    auto owned = std::make_unique<UnguardedPorts>();
    UnguardedPorts& ports = *owned;
    CMidiCom bridge (std::move (owned));
    bridge.midiSelectOutput ("A");

    std::atomic<bool> done { false };
    std::vector<std::thread> senders;
    for (int t = 0; t < 2; ++t)
        senders.emplace_back ([&, t] {
            while (! done.load())
                bridge.midiSendShort (0x90, t, 127);
        });
    // At least 500 switches, and on until the senders have got some messages through.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (5);
    for (int i = 0; i < 500 || (ports.sentCount() < 100 && std::chrono::steady_clock::now() < deadline); ++i)
        bridge.midiSelectOutput (i % 2 == 0 ? "B" : "A");
    done = true;
    for (auto& s : senders)
        s.join();
    EXPECT_EQ (ports.overlaps.load(), 0);
    EXPECT_GT (ports.sentCount(), 0u);
}

TEST_F (PortBridge, InputsAreOpenedOnceAndClosedBeforeTheNextOpens)
{
    setSurfaceInputHandler (&collectInput);

    midi->midiSelectInput ("Surface In");
    midi->midiSelectInput ("Surface In");
    EXPECT_TRUE (midi->midiInputIsOpen());
    EXPECT_EQ (ports->callbackCount ("Surface In"), 1);
    EXPECT_EQ (ports->inputEvents(), (std::vector<std::string> { "enable Surface In", "add Surface In" }));

    ASSERT_TRUE (ports->inject ("Surface In", { 0x90, 0x18, 0x7F }));
    ASSERT_TRUE (ports->inject ("Surface In", { 0xE0, 0x70, 0x7F }));
    EXPECT_EQ (hexAll (takeReceived()), (std::vector<std::string> { "90 18 7F", "E0 70 7F" }));

    midi->midiSelectInput ("Keys In");
    EXPECT_EQ (ports->inputEvents(), (std::vector<std::string> { "enable Surface In", "add Surface In", "remove Surface In",
                                                                  "disable Surface In", "enable Keys In", "add Keys In" }));
    EXPECT_FALSE (ports->inject ("Surface In", { 0x90, 0x18, 0x7F }));
    EXPECT_EQ (ports->callbackCount ("Keys In"), 1);

    // A name that names no input: the old one closes, nothing opens.
    midi->midiSelectInput ("Gone");
    EXPECT_FALSE (midi->midiInputIsOpen());
    EXPECT_FALSE (ports->inputIsEnabled ("Keys In"));
    EXPECT_EQ (midi->getInputName(), "Gone");
}

TEST_F (PortBridge, InputWithoutASurfaceInputIsDropped)
{
    midi->midiSelectInput ("Surface In");
    ASSERT_TRUE (ports->inject ("Surface In", { 0x90, 0x18, 0x7F }));
    EXPECT_TRUE (takeReceived().empty());
}

TEST_F (PortBridge, TheThreadSendsTheLatestQueuedRowOncePerPeriod)
{
    midi->midiSelectOutput ("Surface Out");
    passPeriodWithMarker();

    // Three rows queued within one period: one goes out, the latest, and only once the clock
    // has moved on by the period.
    queueRow ('a');
    queueRow ('b');
    const std::vector<uint8_t> latest = queueRow ('c');
    clockNow += CMidiCom::kLcdRowPeriodMs - 1;
    EXPECT_TRUE (midi->lcdRowPending());
    EXPECT_EQ (ports->sentCount(), 0u);

    clockNow += 1;
    ASSERT_TRUE (waitFor ([&] { return ! midi->lcdRowPending(); }));
    EXPECT_EQ (ports->takeSent(), (std::vector<std::vector<uint8_t>> { latest }));
}

TEST_F (PortBridge, TheThreadStopsAtOnceWhileItWaits)
{
    midi->midiSelectOutput ("Surface Out");
    passPeriodWithMarker();
    // The thread now waits out its period; asked to stop, it ends well within the limit.
    EXPECT_TRUE (stopThreadWithoutForce (*midi, CMidiCom::kStopWaitMs));
}

// The system's own devices through JUCE's virtual ports. Machines without a MIDI sequencer (no
// ALSA sequencer here, nor in CI) cannot make them, and the test says so.
TEST (DevicePorts, VirtualPortsCarryMessagesBothWays)
{
    if (! juce::File ("/dev/snd/seq").exists())
        GTEST_SKIP() << "no MIDI sequencer on this machine (/dev/snd/seq): virtual MIDI ports cannot be made";
    juce::ScopedJuceInitialiser_GUI juce;
    struct Sink : juce::MidiInputCallback
    {
        std::mutex mutex;
        std::vector<std::vector<uint8_t>> messages;
        void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& m) override
        {
            std::lock_guard<std::mutex> lock (mutex);
            messages.emplace_back (m.getRawData(), m.getRawData() + m.getRawDataSize());
        }
    } sink;

    auto surfaceSide = juce::MidiInput::createNewDevice ("Z74 test surface", &sink);
    auto keysSide = juce::MidiOutput::createNewDevice ("Z74 test keys");
    if (surfaceSide == nullptr || keysSide == nullptr)
        GTEST_SKIP() << "the MIDI sequencer refused virtual ports";
    surfaceSide->start();

    takeReceived();
    setSurfaceInputHandler (&collectInput);
    {
        CMidiCom bridge;
        bridge.midiSelectOutput ("Z74 test surface");
        bridge.midiSelectInput ("Z74 test keys");
        EXPECT_TRUE (bridge.midiOutputIsOpen());
        EXPECT_TRUE (bridge.midiInputIsOpen());

        bridge.midiSendShort (0x90, 24, 127);
        EXPECT_TRUE (waitFor ([&] {
            std::lock_guard<std::mutex> lock (sink.mutex);
            return ! sink.messages.empty();
        }));
        keysSide->sendMessageNow (juce::MidiMessage (0xB0, 16, 65));
        EXPECT_TRUE (waitFor ([&] {
            std::lock_guard<std::mutex> lock (receivedMutex);
            return ! received.empty();
        }));
    }
    setSurfaceInputHandler (nullptr);
    EXPECT_EQ (hex (sink.messages.at (0)), "90 18 7F");
    EXPECT_EQ (hex (takeReceived().at (0)), "B0 10 41");
}
} // namespace
