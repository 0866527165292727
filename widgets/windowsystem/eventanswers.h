#pragma once
// What the framework asks the window system again and again that its events already say, answered
// from them (for the files of this folder alone; windowsystem.h lists why). Each answer is the
// window system's own, taken by one question, and kept only while no event has said, or could
// have said, that it changed: an event that could change it, handled or still in the queue,
// drops it, and so does what goes out for the window (its end), and the next question asks again.
// - A window's parent (XQueryTree, which the framework asks up the tree from each of its windows
//   at every report of a move of any window on the screen, to see whether the window moved holds
//   one of its own, and at each focus change), for the framework's windows, whose reparenting
//   and end they report themselves, and for the root window's children, whose the root's reports
//   say (the framework watches the root's children). The answer names the parent and the root,
//   no children: the framework reads only the parent of a window other than the root, which is
//   asked on as before, and so is every window the events say nothing of.
// - A window's minimised state (WM_STATE, XGetWindowProperty as isMinimised reads it, at every
//   check of whether a window shows: the focus check every 1.7 s, each component removed as the
//   windows go), for the framework's windows, whose property changes they report.
// - Where the pointer is (XQueryPointer of the root window, which the framework asks at each mouse
//   event, and at rest from the timers of its global mouse listeners, every 100 ms, and of the
//   tooltip window, every 123 ms), while the pointer is in one of the framework's windows: there
//   every move, press, release and crossing is reported. Outside them, or once another program
//   has taken the pointer (a grab), it is asked as before.

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX || JUCE_BSD
namespace windowsystem::x11
{
// The framework's entries for those questions (and XDestroyWindow, after which nothing about the
// window is answered) are replaced, once for the framework's connection; the hook of the framework's
// reading of events (placementhooks.h) installs them.
void installEventAnswers();

// An event the framework reads, before it handles it.
void followForAnswers (::Display*, const XEvent&);

// The answers kept, as a test sees them: the windows whose parent and minimised state are known,
// and whether the pointer is.
struct KeptAnswers
{
    int parents = 0;
    int minimised = 0;
    bool pointer = false;
};
KeptAnswers keptAnswers();
} // namespace windowsystem::x11
#endif
