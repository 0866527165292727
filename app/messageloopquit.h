#pragma once
// The end of the message loop, made certain. The framework's loop on this platform looks at its
// quit flag only after a turn that found something to dispatch, and it judges that by what the
// last turn found, nested turns included. A loop nested in a message (a modal box, a progress
// window) whose last turn found nothing makes the outer turn that holds it look as if it had found
// nothing: when the quit is taken in within that same outer turn, the loop goes back to wait for
// the next event, and none comes, since nothing is posted once a quit is. A busy editor keeps one
// outer turn going for as long as messages keep arriving, so that a box answered long before the
// quit can still leave it so. The quit here keeps a signal raised that every later turn finds, so
// the loop ends at once.

#include "link/platform.h"

class MessageLoopQuit
{
public:
    // Asks the message loop to end. On the message thread; the loop stays awake until this is
    // destroyed.
    MessageLoopQuit();
    ~MessageLoopQuit();
    MessageLoopQuit (const MessageLoopQuit&) = delete;
    MessageLoopQuit& operator= (const MessageLoopQuit&) = delete;

private:
    platform::WakeSignal awake; // registered with the loop where it could be made
};
