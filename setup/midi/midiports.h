#pragma once
// The MIDI ports as the bridge uses them: the devices' names, one output that sends raw bytes at
// once, and inputs enabled by name with a callback. The editor reaches the system's devices
// through JUCE's audio device manager (makeDeviceMidiPorts); RecordingMidiPorts holds devices in
// memory only, for tests and benchmarks. The bridge serialises every call; an implementation
// needs no lock of its own against the bridge.

#include <juce_audio_devices/juce_audio_devices.h>

#include <cstdint>
#include <memory>

class MidiPorts
{
public:
    virtual ~MidiPorts() = default;

    // The names of the devices there are now, in the system's order (a name may repeat).
    virtual juce::StringArray inputNames() = 0;
    virtual juce::StringArray outputNames() = 0;

    // Makes the named device the open output, closing the one before; a name that names no
    // device (the empty one included) leaves no output open.
    virtual void selectOutput (const juce::String& name) = 0;
    virtual bool outputIsOpen() = 0;
    // Sends the bytes as one message on the open output, at once; nothing without one.
    virtual void sendNow (const uint8_t* bytes, int count) = 0;

    // Enables the named input and adds the callback to it; false (and nothing enabled) when no
    // input has that name.
    virtual bool enableInput (const juce::String& name, juce::MidiInputCallback& callback) = 0;
    // Removes the callback from the named input, then disables it.
    virtual void disableInput (const juce::String& name, juce::MidiInputCallback& callback) = 0;
    virtual bool inputIsEnabled (const juce::String& name) = 0;
};

// The system's MIDI devices through an audio device manager opened with no audio channels.
std::unique_ptr<MidiPorts> makeDeviceMidiPorts();
