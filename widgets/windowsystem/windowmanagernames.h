#pragma once
// The names a window manager makes known on the display as it starts (atoms: its protocols, a
// window's state and type, the decorations asked for), which the framework looks up only where
// they exist already: made on the display by the editor itself, so that a window manager that
// starts after the editor finds the editor's windows named as one there from the start does
// (windowsystem.h says why).

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX || JUCE_BSD
namespace windowsystem
{
// Makes them on the display of the connection (one round trip).
void makeWindowManagersNames (::Display*);
} // namespace windowsystem
#endif
