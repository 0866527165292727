#pragma once
// What the window system says of a top-level window, and the one state a program sets on a window
// before showing it. A window manager frames the main window, places it and maximises it with its
// own button; the framework does not always hear of the window manager's first placement of a new
// window, and does not know of the maximising at all. Without a window manager (or a display) each
// answers false or nothing and asks nothing.

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace windowsystem
{
// A window manager of the common desktop conventions runs on the display.
bool windowManagerRuns();
// The window manager keeps the window maximised (both ways).
bool isMaximised (juce::ComponentPeer&);
// A window not shown yet is shown maximised by the window manager (it takes no request for a
// window it does not manage yet, only the window's own state).
void showMaximised (juce::ComponentPeer&);

// Where the window's content is on the screen, in logical pixels at the global GUI scale, and the
// window manager's frame around it in the framework's pixels at the display's own scale (no GUI
// scale); the frame is empty while no window manager frames the window.
struct ScreenPlace
{
    juce::Point<int> content;
    juce::BorderSize<int> frame;
};
std::optional<ScreenPlace> screenPlace (juce::ComponentPeer&);
} // namespace windowsystem
