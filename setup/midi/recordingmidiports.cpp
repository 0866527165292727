#include "setup/midi/recordingmidiports.h"

#include <algorithm>

RecordingMidiPorts::RecordingMidiPorts (juce::StringArray inputNamesToOffer, juce::StringArray outputNamesToOffer)
    : inputs (std::move (inputNamesToOffer)), outputs (std::move (outputNamesToOffer))
{
}

juce::StringArray RecordingMidiPorts::inputNames()
{
    std::lock_guard<std::mutex> lock (mutex);
    return inputs;
}

juce::StringArray RecordingMidiPorts::outputNames()
{
    std::lock_guard<std::mutex> lock (mutex);
    return outputs;
}

void RecordingMidiPorts::selectOutput (const juce::String& name)
{
    std::lock_guard<std::mutex> lock (mutex);
    // The empty string doubles as the mark for no open output, so an unknown name closes the one
    // that was open instead of keeping it.
    openOutput = name.isNotEmpty() && outputs.contains (name) ? name : juce::String();
}

bool RecordingMidiPorts::outputIsOpen()
{
    std::lock_guard<std::mutex> lock (mutex);
    return openOutput.isNotEmpty();
}

void RecordingMidiPorts::sendNow (const uint8_t* bytes, int count)
{
    std::lock_guard<std::mutex> lock (mutex);
    if (openOutput.isEmpty() || count <= 0)
        return;
    // Both logs grow under the same lock, so entry i of one always belongs to entry i of the
    // other.
    log.emplace_back (bytes, bytes + count);
    logOutputs.push_back (openOutput.toStdString());
}

bool RecordingMidiPorts::enableInput (const juce::String& name, juce::MidiInputCallback& callback)
{
    std::lock_guard<std::mutex> lock (mutex);
    if (name.isEmpty() || ! inputs.contains (name))
        return false;
    events.push_back ("enable " + name.toStdString());
    auto& callbacks = enabled[name];
    // Enabling twice with the same callback keeps one registration, so a message is not delivered
    // twice, yet both events are logged again.
    if (std::find (callbacks.begin(), callbacks.end(), &callback) == callbacks.end())
        callbacks.push_back (&callback);
    events.push_back ("add " + name.toStdString());
    return true;
}

void RecordingMidiPorts::disableInput (const juce::String& name, juce::MidiInputCallback& callback)
{
    std::lock_guard<std::mutex> lock (mutex);
    const auto it = enabled.find (name);
    if (it == enabled.end())
        return;
    auto& callbacks = it->second;
    callbacks.erase (std::remove (callbacks.begin(), callbacks.end(), &callback), callbacks.end());
    events.push_back ("remove " + name.toStdString());
    // The whole entry goes, along with callbacks that others added to this input.
    enabled.erase (it);
    events.push_back ("disable " + name.toStdString());
}

bool RecordingMidiPorts::inputIsEnabled (const juce::String& name)
{
    std::lock_guard<std::mutex> lock (mutex);
    return enabled.count (name) != 0;
}

bool RecordingMidiPorts::inject (const juce::String& input, const std::vector<uint8_t>& bytes)
{
    // The list is copied because the mutex is not recursive: a callback that answers with sendNow
    // would deadlock if it ran under the lock.
    std::vector<juce::MidiInputCallback*> callbacks;
    {
        std::lock_guard<std::mutex> lock (mutex);
        const auto it = enabled.find (input);
        if (it == enabled.end())
            return false;
        callbacks = it->second;
    }
    // Like a device's own input thread: the callbacks run without the ports' lock.
    const juce::MidiMessage message (bytes.data(), static_cast<int> (bytes.size()));
    for (juce::MidiInputCallback* callback : callbacks)
        callback->handleIncomingMidiMessage (nullptr, message);
    return true;
}

std::vector<std::vector<uint8_t>> RecordingMidiPorts::sent() const
{
    std::lock_guard<std::mutex> lock (mutex);
    return log;
}

std::vector<std::vector<uint8_t>> RecordingMidiPorts::takeSent()
{
    std::lock_guard<std::mutex> lock (mutex);
    auto out = std::move (log);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly.
    log.clear();
    logOutputs.clear();
    return out;
}

size_t RecordingMidiPorts::sentCount() const
{
    std::lock_guard<std::mutex> lock (mutex);
    return log.size();
}

std::vector<std::string> RecordingMidiPorts::sentTo() const
{
    std::lock_guard<std::mutex> lock (mutex);
    return logOutputs;
}

std::vector<std::string> RecordingMidiPorts::inputEvents() const
{
    std::lock_guard<std::mutex> lock (mutex);
    return events;
}

int RecordingMidiPorts::callbackCount (const juce::String& input) const
{
    std::lock_guard<std::mutex> lock (mutex);
    const auto it = enabled.find (input);
    return it != enabled.end() ? static_cast<int> (it->second.size()) : 0;
}
