#pragma once
// The editor's windows going for good: the quit, once the message loop has ended and what it saves
// is saved, deletes every window and all that they hold. The framework asks the window system
// where the pointer is (XQueryPointer, a round trip) each time a global mouse listener is removed,
// whether or not it was ever added (Desktop::removeGlobalMouseListener, resetTimer), and every
// viewport removes its drag-to-scroll listener so as it goes, each text box's too: the windows'
// end asked some 550 times, seconds on a display far away. While a WindowsGoing exists, the
// pointer is asked once and every later question is answered with that answer: no event is
// handled any more, so nothing the pointer does from then on could reach anything.

namespace windowsystem
{
class WindowsGoing
{
public:
    // On the message thread, once no event will be handled any more. Without a display, nothing
    // changes.
    WindowsGoing();
    // The pointer is asked again from now on.
    ~WindowsGoing();
    WindowsGoing (const WindowsGoing&) = delete;
    WindowsGoing& operator= (const WindowsGoing&) = delete;

private:
    bool holding = false; // the framework's entry for XQueryPointer is replaced
};
} // namespace windowsystem
