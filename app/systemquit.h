#pragma once
// The system's request to quit on this platform: SIGTERM (a logout, a system shutdown, which ends
// a program with SIGKILL once its grace time has passed), SIGHUP (the terminal it was started
// from closed) and SIGINT (Ctrl+C in that terminal). By default SIGTERM and SIGHUP end the
// process at once and nothing is saved; the framework puts a handler of its own on SIGINT. While
// this object exists, each goes to the quit it is given instead, on the message thread, as
// Ctrl+Q's does: the signal's handler only raises a signal that the message loop watches (a
// write, which a signal handler may make), whichever thread the signal interrupts; the loop
// wakes, also inside a box or a progress window that runs a loop of its own, and calls the quit.
//
// A signal the program was started to ignore (nohup, a script's background job) stays ignored,
// also after this object has gone. Whether it was is read as the process starts, before the
// framework's initialisation, which puts its SIGINT handler over an ignored SIGINT too. From then
// on SIGPIPE is ignored as well: a write to a pipe or socket whose reader has gone (the standard
// error of a remote session whose link dropped, of a launcher that closed its end) fails instead
// of ending the editor before it has saved.

#include <functional>

class SystemQuitRequests
{
public:
    // On the message thread, with its loop made (the framework's initialisation).
    explicit SystemQuitRequests (std::function<void()> quit);
    // Puts back the handlers there were.
    ~SystemQuitRequests();
    SystemQuitRequests (const SystemQuitRequests&) = delete;
    SystemQuitRequests& operator= (const SystemQuitRequests&) = delete;

private:
    std::function<void()> quit;
    bool handling = false; // the handlers are installed and the loop watches the raised signal
};
