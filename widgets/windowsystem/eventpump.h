#pragma once
// Hands the window system's input to the windows even when it has already been read off the
// display connection. The message loop dispatches window-system events only when the
// connection becomes readable; a paint that waits on the connection (its completion check, a
// sync) reads every event that has arrived meanwhile into the client library's own queue. A
// click that arrives during a paint, with nothing after it, would then wait there until the
// next event of any kind, and an idle editor has none: the click is lost to the user. The pump
// looks at that queue on the message thread and dispatches what waits.
//
// It looks at every vertical blank of the window's display: a tick on which the window system
// already runs (it is where its deferred paints, and their completion checks, are done), so the
// pump adds no wake-up of its own to an idle editor. Looking costs no system call.

#include <juce_gui_basics/juce_gui_basics.h>

class XEventPump
{
public:
    // The window must outlive the pump.
    explicit XEventPump (juce::Component& window) : attachment (&window, [] { dispatchQueued(); }) {}

    // Dispatches the events already queued by the client library; true if there were any.
    static bool dispatchQueued();

    // Asks the window system to send a held key's repeats as presses alone, without a key-up
    // before each, so that every key-up the windows see is a finger letting go. True if it does
    // (false without a display, or where the window system cannot).
    static bool useDetectableKeyRepeat();

private:
    juce::VBlankAttachment attachment;
};
