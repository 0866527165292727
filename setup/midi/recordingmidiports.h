#pragma once
// MIDI ports that exist in memory only: devices with the names given, a log of every message
// sent on the open output (with the name of that output), a log of how inputs were opened and
// closed, and input injected by hand into whatever callbacks an input holds. Tests and
// benchmarks use it in place of the system's devices; every member may be called from any thread.

#include "setup/midi/midiports.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class RecordingMidiPorts : public MidiPorts
{
public:
    RecordingMidiPorts (juce::StringArray inputs, juce::StringArray outputs);

    juce::StringArray inputNames() override;
    juce::StringArray outputNames() override;
    void selectOutput (const juce::String& name) override;
    bool outputIsOpen() override;
    void sendNow (const uint8_t* bytes, int count) override;
    bool enableInput (const juce::String& name, juce::MidiInputCallback& callback) override;
    void disableInput (const juce::String& name, juce::MidiInputCallback& callback) override;
    bool inputIsEnabled (const juce::String& name) override;

    // Hands the bytes, as one message, to every callback that the named input holds; false when
    // the input is not enabled.
    bool inject (const juce::String& input, const std::vector<uint8_t>& bytes);

    // Every message sent so far, oldest first.
    std::vector<std::vector<uint8_t>> sent() const;
    // The messages sent so far, and forgets them.
    std::vector<std::vector<uint8_t>> takeSent();
    size_t sentCount() const;
    // The output each message went to, in the order of sent().
    std::vector<std::string> sentTo() const;
    // "enable NAME", "add NAME", "remove NAME", "disable NAME" in the order they happened.
    std::vector<std::string> inputEvents() const;
    // How many callbacks the named input holds.
    int callbackCount (const juce::String& input) const;

private:
    mutable std::mutex mutex;
    juce::StringArray inputs, outputs;
    juce::String openOutput;
    std::map<juce::String, std::vector<juce::MidiInputCallback*>> enabled;
    std::vector<std::vector<uint8_t>> log;
    std::vector<std::string> logOutputs;
    std::vector<std::string> events;
};
