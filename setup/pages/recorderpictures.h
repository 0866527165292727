#pragma once
// The pictures of the recorder and card pages, drawn by code at their pixel sizes: transport and
// edit keys, the USB recorder's deck with its reels and lamps, list icons, card, battery and state
// pictures, the activity phases and the digits of the large time display.

#include <juce_graphics/juce_graphics.h>

namespace RecorderPictures
{
enum class Symbol
{
    stop,
    play,
    pause,
    previous,
    next,
    record,
    recordPause,
    addMarker,
    rewind,
    forward,
    prelisten,
    remove,
    save,
    compact,
    folder,
    file,
    autoplay
};

// A square key of the given size with the symbol: grey, or lit blue.
juce::Image key (Symbol symbol, int size, bool lit);
// A 53 x 68 lamp of the USB recorder's transport bar, off or on.
juce::Image lamp (Symbol symbol, bool on);
// A 36 x 36 list icon (folder or file).
juce::Image listIcon (bool folder);

// The USB recorder's deck (315 x 190), the tape strip above the lamps (306 x 16), its record
// lamp (16 x 16) and the reels in one of three phases (184 x 42).
juce::Image deck();
juce::Image tapeStrip();
juce::Image recordLamp();
juce::Image reels (int phase);

// The recorder card: battery (GOOD or LOW, 24 x 12), an SD card (ready or not, 16 x 16), the
// recorder state (0-3, 24 x 24), the activity phase (0-3, 24 x 24), a digit 0-9 (16 x 26) and
// the separator between digit groups (8 x 14).
juce::Image battery (bool low);
juce::Image sdCard (bool ready);
juce::Image recorderState (int state);
juce::Image activity (int phase);
juce::Image digit (int value);
juce::Image digitSeparator();

// The picture of an expansion card type 1-12 (120 x 80).
juce::Image expansionCard (int type);
// The server network's picture beside the server card's notes (93 x 47): linked nodes.
juce::Image serverNetwork();
} // namespace RecorderPictures
