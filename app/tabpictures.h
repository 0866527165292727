#pragma once
// The pictures of the module tabs: one 36 x 36 key per tab, in a normal and a lit look, drawn by
// code with a symbol of the tab's page. The console show's tabs of the Show Control window carry
// the local show's symbols beside a small console.

#include <juce_graphics/juce_graphics.h>

namespace TabPictures
{
enum Tab : int
{
    // Setup
    connection, mixerSetup, guiPrefs, midiControl, preamps, card,
    // Routing
    inputs, outputs, outputDelay, auxOutput, tressbus, vqSetup, cardOutput, aes50, xlrOutput,
    // Show Control: the local show, its safes, then the console's show
    cues, scenes, snippets, mixerSafes, consoleCues, consoleScenes, consoleSnippets, cueMidi,
    // Library
    channelPresets, effectsPresets, routingPresets,
    // Monitor
    monitor, talkbackA, talkbackB, oscillator,
    // Edit Assigns
    setA, setB, setC,
    // Recorder
    usbRecorder, sdRecorder,
    // Meters
    channelMeters, mixBusMeters, auxFxMeters, inOutMeters,
    count
};

// A fresh drawing of the tab's picture.
juce::Image draw (Tab tab, bool lit);
// The picture's name (for the gallery).
const char* name (Tab tab);
} // namespace TabPictures
