#pragma once
// The hooks placement.cpp puts in the framework's table of the client library's functions
// (windowsystem.h), for the files of this folder alone. The first placement installs them, and so
// does what follows the screen's properties (x11.h), which needs every event the framework reads
// whether or not a window has a placement.

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX || JUCE_BSD
namespace windowsystem::x11
{
// Every event the framework reads passes through followScreen from now on, and the placements'
// hooks are in place; once for the framework's connection, nothing before it has one.
void hookEventReading();
} // namespace windowsystem::x11
#endif
