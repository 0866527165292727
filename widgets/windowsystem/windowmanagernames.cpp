#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/windowmanagernames.h"

#include <array>

#if JUCE_LINUX || JUCE_BSD
#include <X11/Xlib.h>

void windowsystem::makeWindowManagersNames (::Display* d)
{
    // What the framework names a window's properties and messages with where a window manager has
    // made them known (the older desktops' own hints left out: a window manager that wants them
    // makes them).
    std::array<const char*, 19> names {
        "WM_PROTOCOLS", "WM_DELETE_WINDOW", "WM_TAKE_FOCUS", "_NET_WM_PING", "WM_CHANGE_STATE", "WM_STATE", "_NET_WM_STATE",
        "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL",
        "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_FULLSCREEN",
        "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE", "_MOTIF_WM_HINTS",
    };
    std::array<Atom, names.size()> made {};
    XInternAtoms (d, const_cast<char**> (names.data()), static_cast<int> (names.size()), False, made.data());
}
#endif
