#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/displaylost.h"

#include "widgets/windowsystem/x11.h"

#include <atomic>

namespace windowsystem
{
namespace
{
std::atomic<bool> lost { false };

#if JUCE_LINUX || JUCE_BSD
void (*programHandler)() = nullptr;
XIOErrorHandler before = nullptr;
bool installed = false;

int onLostConnection (::Display* d)
{
    if (! lost.load() && d == x11::display())
    {
        lost.store (true);
        if (programHandler != nullptr)
            programHandler();
    }
    return before != nullptr ? before (d) : 0;
}
#endif
} // namespace

void onDisplayLost (void (*handler)())
{
#if JUCE_LINUX || JUCE_BSD
    programHandler = handler;
    auto* x = x11::display() != nullptr ? juce::X11Symbols::getInstance() : nullptr;
    if (x == nullptr)
        return;
    if (handler != nullptr && ! installed)
        before = x->xSetIOErrorHandler (&onLostConnection);
    else if (handler == nullptr && installed)
        x->xSetIOErrorHandler (before);
    installed = handler != nullptr;
#else
    (void) handler;
#endif
}

bool displayLost() { return lost.load(); }
} // namespace windowsystem
