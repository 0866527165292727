#pragma once
// The display going away under the editor: its server ended (a session ended under it), crashed
// or stopped, or a remote display dropped. The client library then calls its handler of a lost
// connection, on the thread whose call found the loss, and ends the process with status 1 once
// the handler returns; the framework's handler only asks the message loop to stop, which never
// turns again. The handler here marks the framework's connection lost, so that no call of this
// folder goes to it any more (x11::display() is null from then on, and each window's placement
// answers with what the window system last said of the window), then runs the program's own,
// which ends the process itself.

namespace windowsystem
{
// Installs the program's handler (on the message thread, once the framework has its connection);
// null puts back the handler there was. A lost connection other than the framework's goes to the
// handler there was.
void onDisplayLost (void (*handler)());

// The framework's connection to the display has been lost.
bool displayLost();
} // namespace windowsystem
