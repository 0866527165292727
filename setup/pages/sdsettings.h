#pragma once
// What the SD-card recorder page and the card setup page share of the recorder card: its four
// settings as radio groups (playback source, channel routing, SD-card choice, track count), the
// three guarded ones written through the recorder's writers, and the panel of the two cards'
// states.

#include "widgets/controls/xbutton.h"

#include <juce_gui_basics/juce_gui_basics.h>

struct SdSettingGroups
{
    SdSettingGroups();

    // Binds the routing group to its leaf (it writes it, then sends it) and the other three to
    // their guarded writers, and makes them children of the page.
    void addTo (juce::Component& page);
    // Every group shows its leaf's value.
    void showSettings();
    // A change record of one of the four leaves: its group shows the value. True when it was one.
    bool refresh (const void* leaf);
    // Playback source at (left, top), channel routing 80 px below it; SD-card choice at
    // (right, top), track count 80 px below it.
    void place (int left, int right, int top, int cardWidth, int tracksWidth);

    rButton playback;
    rButton routing;
    rButton card;
    rButton tracks;
};

// Each card that is present: its picture (ready or not) at picture + 20 px per card, its info
// text at text + 20 px per card, textWidth wide.
void paintSdCardStates (juce::Graphics& g, juce::Point<int> picture, juce::Point<int> text, int textWidth);
