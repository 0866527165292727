// Drains the client library's event queue through the message loop's own callback and switches on
// detectable key repeat, each answering false without a display.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/eventpump.h"

#include "widgets/windowsystem/x11.h"

#if JUCE_LINUX || JUCE_BSD
#include <X11/XKBlib.h>
#include <juce_events/native/juce_linux_EventLoopInternal.h>
#endif

bool XEventPump::dispatchQueued()
{
#if JUCE_LINUX || JUCE_BSD
    ::Display* display = windowsystem::x11::display();
    if (display == nullptr)
        return false;
    int queued = 0;
    int connection = -1;
    {
        // Covers the two queries alone and is released before the dispatch, so no window's event
        // handler runs under it.
        juce::XWindowSystemUtilities::ScopedXLock lock;
        auto* x = juce::X11Symbols::getInstance();
        // Counts only events already read, without flushing or reading the connection.
        queued = x->xEventsQueued (display, QueuedAlready);
        connection = x->xConnectionNumber (display);
    }
    if (queued <= 0)
        return false;
    // The same handler the loop runs when the connection is readable: it dispatches every
    // queued event.
    juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (connection);
    return true;
#else
    return false;
#endif
}

bool XEventPump::useDetectableKeyRepeat()
{
#if JUCE_LINUX || JUCE_BSD
    ::Display* display = windowsystem::x11::display();
    if (display == nullptr)
        return false;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    Bool supported = False;
    // The call returns the setting now in force, so true needs both that and the server's support.
    return XkbSetDetectableAutoRepeat (display, True, &supported) && supported;
#else
    return false;
#endif
}
