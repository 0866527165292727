#pragma once
// The display going away under the editor: its server ended (a session ended under it), crashed
// or stopped, or a remote display dropped, also while the editor starts. The client library then
// calls its handler of a lost connection, on the thread whose call found the loss, and ends the
// process with status 1 once the handler returns; the framework's handler only asks the message
// loop to stop, which never turns again. The handler here marks the framework's connection lost,
// so that no call of this folder goes to it any more (x11::display() is null from then on, and
// each window's placement answers with what the window system last said of the window), then runs
// the program's own, which ends the process itself.

namespace windowsystem
{
// Installs the program's handler (on the message thread), from the moment the framework connects
// (displayOpens) or now where it has; null puts back the handler there was. A lost connection
// other than the framework's goes to the handler there was.
void onDisplayLost (void (*handler)());

// The framework's connection to the display has been lost.
bool displayLost();

// While the framework connects (XWindowSystem's constructor, for displayOpens): its own handler
// of a lost connection is the one the client library calls there (installed just before it
// connects), so a connection lost there ends the process through the client library's exit, which
// runs the program's handler first. What the client library writes on the standard error stream
// meanwhile is held back and written once at the end: a display that refuses the connection
// (a wrong cookie, no authorisation, no free client slot) says why at each of the framework's two
// attempts.
class FrameworkConnecting
{
public:
    FrameworkConnecting();
    ~FrameworkConnecting();
    FrameworkConnecting (const FrameworkConnecting&) = delete;
    FrameworkConnecting& operator= (const FrameworkConnecting&) = delete;
};
} // namespace windowsystem
