#pragma once
// Hands the window system's input to the windows even when it has already been read off the
// display connection. The message loop dispatches window-system events only when the
// connection becomes readable; a paint that waits on the connection (its completion check, a
// sync) reads every event that has arrived meanwhile into the client library's own queue. A
// click that arrives during a paint, with nothing after it, would then wait there until the
// next event of any kind, and an idle editor has none: the click is lost to the user. The pump
// looks at that queue on the message thread a few times a second and dispatches what waits.

#include <juce_events/juce_events.h>

class XEventPump : private juce::Timer
{
public:
    static constexpr int kIntervalMs = 40;

    XEventPump() { startTimer (kIntervalMs); }
    ~XEventPump() override { stopTimer(); }

    // Dispatches the events already queued by the client library; true if there were any.
    static bool dispatchQueued();

private:
    void timerCallback() override { dispatchQueued(); }
};
