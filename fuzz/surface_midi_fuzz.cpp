// Feeds arbitrary bytes from a control surface to the editor's MIDI input: cut into messages the
// way a port delivers a device's byte stream (running status, system-exclusive messages, real-time
// bytes in between), or handed over as messages of any length and content, each through the
// surface's input dispatch with the records it posts played to the end. The user keys and
// encoders run codes of every kind, and the strips carry names of every sort. Built as a libFuzzer target with clang, or as a corpus
// replayer elsewhere.
//
// Byte 0 chooses: bit 0 the bytes come as messages of their own (a length byte, then that many
// bytes) rather than as a stream; bits 1-2 the surface walks the strips (0, 3) or user fader
// layer 7 or 8 (1, 2), whose strips the input's first bytes choose; bit 3 the link is connected.
// The clock moves 7 ms with every message.

#include "fuzz/surface_rig.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_audio_basics/midi/juce_MidiDataConcatenator.h>

#include <cstdint>
#include <iterator>
#include <vector>

namespace
{
using namespace fuzzsupport;

// A code of every kind for each set: encoders first, then buttons.
const char* const kCodes[kUserSets][SurfaceRig::kUserControls] = {
    { "F00", "P05", "S0102", "X102", "P0010", "P030S", "O03", "I05", "X100", "MN01064", "R100", "S005" },
    { "MC01007", "R005", "DF", "U1", "T1", "U09", "L100", "A0", "Mc02010", "O81", "S205", "U12" },
    { "D@", "U0", "F75", "S7001", "P1052", "S400", "T4", "U13", "L005", "A1", "I50", "O79" },
};

// Names as the console or a file may give them: of the longest length, with characters beyond
// 7-bit ASCII, quotes and blanks.
const char* const kNames[] = { "Lead Vox", "Ölçü ÄÖÜ ß", "日本語テキスト", "\"Quoted\"", "123456789012", "€ 𝄞 ♪", "  pad  ", "" };

// Takes each message a device's byte stream holds, as a port does.
struct Delivery
{
    SurfaceRig& rig;
    void handleIncomingMidiMessage (void*, const juce::MidiMessage& message)
    {
        rig.input (message.getRawData(), static_cast<size_t> (message.getRawDataSize()));
        rig.advance (7);
    }
    void handlePartialSysexMessage (void*, const uint8_t*, int, double) {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    const uint8_t* bytes = data + 1;
    size_t count = size - 1;

    SurfaceRig rig;
    if ((mode & 8) != 0)
    {
        setConsoleLink ([] { return true; }, [] (Cnode&) { return true; });
        setConsoleLinkSeam ({ [] { return true; }, nullptr, [] (Cparam&) { return true; } });
    }
    for (int set = 0; set < kUserSets; ++set)
        for (int control = 0; control < SurfaceRig::kUserControls; ++control)
            SurfaceRig::codeLeaf (set, control).setText (kCodes[set][control]);
    for (size_t i = 0; i < std::size (kNames); ++i)
    {
        consoleRoot->strips[i]->config->name->setText (kNames[i]);
        consoleRoot->dcas[i]->config->name->setText (kNames[std::size (kNames) - 1 - i]);
    }
    rig.play();
    rig.decodeSets();

    const int layer = (mode >> 1) & 3;
    if (layer == 1 || layer == 2)
    {
        // The layer's strips: as many as the first byte says, numbered by the bytes after it.
        Cuserbank& bank = *consoleRoot->guiPrefs->banks[static_cast<size_t> (layer + 5)];
        const size_t strips = count > 0 ? std::min<size_t> (bytes[0], Cuserbank::kPlaces) : 0;
        bank.count->setValue (static_cast<int> (strips));
        for (size_t i = 0; i < strips && 1 + i < count; ++i)
            bank.channels[i]->setValue (bytes[1 + i]);
        consoleRoot->guiPrefs->midibank->setValue (layer);
        rig.play();
    }

    if ((mode & 1) == 0)
    {
        juce::MidiDataConcatenator concatenator (128);
        Delivery delivery { rig };
        concatenator.pushMidiData (bytes, static_cast<int> (count), 0.0, static_cast<void*> (nullptr), delivery);
        return 0;
    }
    while (count > 0)
    {
        const size_t length = std::min<size_t> (bytes[0], count - 1);
        rig.input (bytes + 1, length);
        rig.advance (7);
        bytes += 1 + length;
        count -= 1 + length;
    }
    return 0;
}
