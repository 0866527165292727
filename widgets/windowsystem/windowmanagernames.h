#pragma once
// The names a window manager makes known on the display as it starts (atoms: its protocols, a
// window's state and type, the decorations asked for), which the framework looks up only where
// they exist already: made on the display by the editor itself, so that a window manager that
// starts after the editor finds the editor's windows named as one there from the start does
// (windowsystem.h says why).

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace windowsystem
{
// What the framework names a window's properties and messages with where a window manager has
// made them known (the older desktops' own hints left out: a window manager that wants them
// makes them).
inline constexpr std::array windowManagersNames {
    "WM_PROTOCOLS", "WM_DELETE_WINDOW", "WM_TAKE_FOCUS", "_NET_WM_PING", "WM_CHANGE_STATE", "WM_STATE", "_NET_WM_STATE",
    "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_FULLSCREEN",
    "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE", "_MOTIF_WM_HINTS",
};

#if JUCE_LINUX || JUCE_BSD
}

namespace juce
{
class XWindowSystem;
}

namespace windowsystem
{
// Makes them on the display of the framework's connection (one round trip), and gives the
// framework's own names of them (those it looked up as it connected, None where no window manager
// had made them) what they are now: the windows it makes from then on are named with them.
void makeWindowManagersNames (juce::XWindowSystem&);
#endif
} // namespace windowsystem
