#pragma once
// The main window's placement from one start to the next, with or without a window manager.
//
// The saved text is the framework's window state, "[fs ]x y w h[ frame t l b r]": the place and
// size of the window's content area in logical pixels and, where a window manager frames the
// window, the frame's edges in the window system's pixels. Two things the framework does not do
// are done here. A window manager puts a new window's frame, not its content, where the program
// asks; the framework reckons the saved frame in logical pixels there, so that under a GUI scale
// other than 1.0 the window rose at every start by the frame's top edge times (scale - 1). And a
// window maximised with the window manager's own button is not known to the framework as such:
// it came back at the maximised size, unmaximised, its frame past the screen's edge.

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

// Where to ask for a window that a window manager frames, in logical pixels at the scale, so that
// its content area lands at the given place: the window manager puts the frame's top left corner
// at the place asked for. Among the places that come back as the same logical place, the one
// nearest to where that place is in the window system's pixels.
juce::Point<int> frameOriginFor (juce::Point<int> content, const juce::BorderSize<int>& frame, float scale);

// The frame's area moved onto the work area where it fits there; where it is higher than the area,
// its top edge on the area's top edge, so that its title bar can be reached.
juce::Rectangle<int> frameKeptOnArea (juce::Rectangle<int> frameArea, juce::Rectangle<int> workArea);
