// The system's MIDI devices through JUCE's audio device manager, used for MIDI only. The manager
// opens devices by identifier; users choose them by name, so each call maps the name to the
// identifier of the last device that carries it (the one a rescan of the setup page leaves
// chosen when names repeat).

#include "setup/midi/midiports.h"

#include <map>

namespace
{
juce::String identifierOf (const juce::Array<juce::MidiDeviceInfo>& devices, const juce::String& name)
{
    juce::String identifier;
    if (name.isNotEmpty())
        for (const auto& device : devices)
            if (device.name == name)
                identifier = device.identifier;
    return identifier;
}

juce::StringArray namesOf (const juce::Array<juce::MidiDeviceInfo>& devices)
{
    juce::StringArray names;
    for (const auto& device : devices)
        names.add (device.name);
    return names;
}

class DeviceMidiPorts : public MidiPorts
{
public:
    DeviceMidiPorts()
    {
        // No audio channels, no saved state, no fallback device: the manager serves MIDI only.
        // Its error text (no audio device at all, say) concerns nothing the bridge uses.
        manager.initialise (0, 0, nullptr, false);
    }

    juce::StringArray inputNames() override { return namesOf (juce::MidiInput::getAvailableDevices()); }
    juce::StringArray outputNames() override { return namesOf (juce::MidiOutput::getAvailableDevices()); }

    void selectOutput (const juce::String& name) override
    {
        manager.setDefaultMidiOutputDevice (identifierOf (juce::MidiOutput::getAvailableDevices(), name));
    }

    bool outputIsOpen() override { return manager.getDefaultMidiOutput() != nullptr; }

    void sendNow (const uint8_t* bytes, int count) override
    {
        if (juce::MidiOutput* output = manager.getDefaultMidiOutput(); output != nullptr && count > 0)
            output->sendMessageNow (juce::MidiMessage (bytes, count));
    }

    bool enableInput (const juce::String& name, juce::MidiInputCallback& callback) override
    {
        // An empty identifier would make the callback hear every enabled input: refuse it.
        const juce::String identifier = identifierOf (juce::MidiInput::getAvailableDevices(), name);
        if (identifier.isEmpty())
            return false;
        manager.setMidiInputDeviceEnabled (identifier, true);
        if (! manager.isMidiInputDeviceEnabled (identifier))
            return false;
        manager.addMidiInputDeviceCallback (identifier, &callback);
        enabledInputs[name] = identifier;
        return true;
    }

    void disableInput (const juce::String& name, juce::MidiInputCallback& callback) override
    {
        const auto it = enabledInputs.find (name);
        if (it == enabledInputs.end())
            return;
        manager.removeMidiInputDeviceCallback (it->second, &callback);
        manager.setMidiInputDeviceEnabled (it->second, false);
        enabledInputs.erase (it);
    }

    bool inputIsEnabled (const juce::String& name) override
    {
        const auto it = enabledInputs.find (name);
        return it != enabledInputs.end() && manager.isMidiInputDeviceEnabled (it->second);
    }

private:
    juce::AudioDeviceManager manager;
    // The identifier that each enabled input was opened by.
    std::map<juce::String, juce::String> enabledInputs;
};
} // namespace

std::unique_ptr<MidiPorts> makeDeviceMidiPorts() { return std::make_unique<DeviceMidiPorts>(); }
