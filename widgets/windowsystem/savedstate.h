#pragma once
// The text a window's placement is saved as from one start to the next, for the main window and
// every module and effect window alike: the framework's window state, "[fs ]x y w h[ frame t l b
// r]", the place and size of the window's content area in logical pixels, "fs" where the window
// was kept maximised and, where the window manager says which frame it puts around the window,
// the frame's edges in the window system's pixels. A number of the place has decimals where the
// window lies between two logical pixels (above the standard scale a logical pixel spans more than
// one of the window system's): the window goes back to its content's place to the window system's
// pixel (placement.h).

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

struct SavedWindowState
{
    bool maximised = false;
    juce::Rectangle<double> bounds; // the content area, logical pixels
    std::optional<juce::BorderSize<int>> frame;

    // A text of 10 characters or fewer counts as none: the window opens where a first start puts
    // it. The one test of whether a window has a saved placement, for every window.
    static bool isSaved (const juce::String& text) { return text.length() > 10; }
    // Empty when the text holds no usable place (fewer than four numbers, an empty area).
    static std::optional<SavedWindowState> parse (const juce::String& text);
    juce::String toString() const;
};
