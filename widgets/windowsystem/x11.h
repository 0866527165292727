#pragma once
// The window system's own calls, for the files of this folder alone: the framework's connection
// to the display, and the few reads and messages they share. A file that includes this header
// asks the framework for its X headers before anything includes the framework
// ("#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1" first), and uses what it declares only under
// "#if JUCE_LINUX || JUCE_BSD".

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <vector>

#if JUCE_LINUX || JUCE_BSD
namespace windowsystem::x11
{
// The framework's connection to the display: null before its first window, without a display, or
// once the display is lost (displaylost.h).
::Display* display();

::Window rootOf (::Display*);
inline ::Window handleOf (const juce::ComponentPeer& peer) { return reinterpret_cast<::Window> (peer.getNativeHandle()); }

// The 32-bit values of a property of the window, of the given type (atoms, windows, cardinals);
// empty when the window has no such property.
std::vector<unsigned long> values (::Display*, ::Window, const char* property, Atom type);

// A window manager runs: a program has taken the right to redirect what the root window's
// children ask (every window manager does, whether or not it follows the common desktop
// conventions).
bool windowManagerRuns (::Display*);

// The window manager that runs says it supports the named atom (in "_NET_SUPPORTED"); false for
// one that does not follow the common desktop conventions.
bool supports (::Display*, const char* atom);

// What belongs to the screen (the window manager's supported hints and check window, the work
// area it publishes, the current desktop) is read once for the connection and read again once its
// change events come: each event the framework reads passes here first (placement.cpp hooks the
// framework's reading of events, placementhooks.h), and what is still in the queue is looked
// through at each use. A round trip made just before a use brings in every change the window
// system made before it.
void followScreen (::Display*, const XEvent&);

std::array<Atom, 2> maximisedAtoms (::Display*);

// The work area of the monitor (the window system's pixels, as the monitor's area): the one the
// window manager publishes, where one that follows the desktop conventions runs; else the monitor
// less the struts of the windows that keep space at the screen's edges (workarea.h), read anew
// each time (they belong to other windows).
juce::Rectangle<int> workArea (::Display*, juce::Rectangle<int> monitor);

// A message to the window manager about the window, as the desktop conventions send them: to the
// root window, for those that redirect its children's requests.
void tellWindowManager (::Display*, ::Window, Atom type, std::array<long, 4> data);
} // namespace windowsystem::x11
#endif
