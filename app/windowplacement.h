#pragma once
// The main window's placement from one start to the next, with or without a window manager.
//
// The saved text is the framework's window state, "[fs ]x y w h[ frame t l b r]": the place and
// size of the window's content area in logical pixels, "fs" where the window manager kept it
// maximised and, where a window manager frames the window, the frame's edges in the window
// system's pixels. The window goes back to its content's place (widgets/windowsystem/placement.h)
// with its frame kept on the work area.

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

struct MainWindowState
{
    bool maximised = false;
    juce::Rectangle<int> bounds; // the content area, logical pixels
    std::optional<juce::BorderSize<int>> frame;

    // Empty when the text holds no usable place (fewer than four numbers, an empty area).
    static std::optional<MainWindowState> parse (const juce::String& text);
    juce::String toString() const;
};

// The frame's area moved onto the work area where it fits there; where it is higher than the area,
// its top edge on the area's top edge, so that its title bar can be reached.
juce::Rectangle<int> frameKeptOnArea (juce::Rectangle<int> frameArea, juce::Rectangle<int> workArea);
