#include "app/messageloopquit.h"

#include <juce_events/juce_events.h>

MessageLoopQuit::MessageLoopQuit()
{
    juce::JUCEApplicationBase::quit();
#if JUCE_LINUX || JUCE_BSD
    if (awake.handle() < 0)
        return;
    // Raised and never taken: the loop finds it at every turn from now on.
    awake.raise();
    juce::LinuxEventLoop::registerFdCallback (awake.handle(), [] (int) {});
#endif
}

MessageLoopQuit::~MessageLoopQuit()
{
#if JUCE_LINUX || JUCE_BSD
    if (awake.handle() >= 0)
        juce::LinuxEventLoop::unregisterFdCallback (awake.handle());
#endif
}
