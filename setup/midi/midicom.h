#pragma once
// The editor's one owner of MIDI ports. It opens one output and one input by device name, hands
// every message that arrives on the input to the surface input, sends the control surface's
// feedback on the output, and runs the thread "MidiCom", which sends the queued bottom row of
// the surface's strip display at most once every 100 ms (by the millisecond clock of
// link/platform.h, so tests can drive it). It also owns the surface feedback and installs it as
// the surface that the tree hooks and the change dispatcher talk to while it exists.
//
// Threads: the message thread selects and queries the ports; sends come from the message thread,
// the change-queue thread and the MIDI input's thread; the "MidiCom" thread sends the queued row.
// midiLock serialises every send, the output switch and the queued row, and is held only around
// one of them; nothing else is locked inside it.

#include "setup/midi/midiports.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_core/juce_core.h>

#include <atomic>
#include <cstdint>
#include <memory>

class SurfaceFeedback;

// Registered with the open input: passes each message's bytes to the surface input.
class CMidiInputCb : public juce::MidiInputCallback
{
public:
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
    void handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double) override {}
};

class CMidiCom : public juce::Thread
{
public:
    static constexpr int kSysexLength = 15;
    static constexpr int kLcdRowLength = 64;
    static constexpr uint32_t kLcdRowPeriodMs = 100;
    static constexpr int kStopWaitMs = 200;

    // The system's MIDI devices.
    CMidiCom();
    // The given ports (tests, benchmarks).
    explicit CMidiCom (std::unique_ptr<MidiPorts> ports);
    // Uninstalls the surface, stops the thread (it ends within 200 ms; it is waited for, never
    // killed), closes the input and the output.
    ~CMidiCom() override;

    CMidiCom (const CMidiCom&) = delete;
    CMidiCom& operator= (const CMidiCom&) = delete;

    // The device names a ports chooser offers (message thread).
    juce::StringArray midiInputNames();
    juce::StringArray midiOutputNames();

    // Makes the named device the output (none for a name that names no device) and starts the
    // thread. Always true.
    bool midiSelectOutput (const juce::String& name);
    bool midiOutputIsOpen();
    const juce::String& getOutputName() const { return outputName; }

    // Moves the input to the named device: the old one loses the callback and is closed first.
    // The same name again changes nothing. Always true.
    bool midiSelectInput (const juce::String& name);
    bool midiInputIsOpen();
    const juce::String& getInputName() const { return inputName; }

    // One 3-byte message, or one 15-byte system-exclusive message, sent now; nothing without an
    // output.
    void midiSendShort (int status, int data1, int data2);
    void midiSendSysex (const uint8_t (&bytes)[kSysexLength]);
    // Queues the bottom display row for the thread, replacing a row that still waits.
    void midiQueueLcdRow (const uint8_t (&row)[kLcdRowLength]);
    bool lcdRowPending() const;

    // One pass of the thread at the clock's time: when 100 ms have gone since the last pass that
    // could send (or there was none), the waiting row goes out. Returns the milliseconds to wait
    // before the next pass.
    int serviceLcdRow (uint32_t now);

    SurfaceFeedback& getSurface() { return *feedback; }

private:
    void run() override;

    std::unique_ptr<MidiPorts> ports;
    CMidiInputCb inputCallback;
    juce::String inputName, outputName;

    juce::CriticalSection midiLock;
    uint8_t pendingLcdRow[kLcdRowLength] {};
    int pendingLcdRowLength = 0;
    bool pendingLcdRowFlag = false;
    bool rowPassDone = false;
    uint32_t lastRowPass = 0;

    std::unique_ptr<SurfaceFeedback> feedback;
};

// The MIDI object of the run; null while there is none.
extern std::atomic<CMidiCom*> midiCom;
