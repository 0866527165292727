#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/x11.h"

#include "widgets/windowsystem/displaylost.h"
#include "widgets/windowsystem/windowsystem.h"

#include <algorithm>
#include <cstdlib>

#if JUCE_LINUX || JUCE_BSD
namespace windowsystem::x11
{
using Atoms = juce::XWindowSystemUtilities::Atoms;

::Display* display()
{
    if (displayLost())
        return nullptr;
    auto* windows = juce::XWindowSystem::getInstanceWithoutCreating();
    return windows != nullptr ? windows->getDisplay() : nullptr;
}

::Window rootOf (::Display* d)
{
    auto& x = *juce::X11Symbols::getInstance();
    return x.xRootWindow (d, x.xDefaultScreen (d));
}

std::vector<unsigned long> values (::Display* d, ::Window window, const char* property, Atom type)
{
    const Atom name = Atoms::getIfExists (d, property);
    if (name == None)
        return {};
    juce::XWindowSystemUtilities::ScopedXLock lock;
    const juce::XWindowSystemUtilities::GetXProperty read (d, window, name, 0, 64, false, type);
    if (! read.success || read.data == nullptr || read.actualType != type || read.actualFormat != 32)
        return {};
    const auto* data = reinterpret_cast<const unsigned long*> (read.data);
    return { data, data + read.numItems };
}

bool windowManagerRuns (::Display* d)
{
    juce::XWindowSystemUtilities::ScopedXLock lock;
    XWindowAttributes attributes {};
    return juce::X11Symbols::getInstance()->xGetWindowAttributes (d, rootOf (d), &attributes) != 0
           && (attributes.all_event_masks & SubstructureRedirectMask) != 0;
}

bool supports (::Display* d, const char* atom)
{
    const Atom wanted = Atoms::getIfExists (d, atom);
    const auto supported = values (d, rootOf (d), "_NET_SUPPORTED", XA_ATOM);
    return wanted != None && std::find (supported.begin(), supported.end(), wanted) != supported.end();
}

std::array<Atom, 2> maximisedAtoms (::Display* d)
{
    return { Atoms::getCreating (d, "_NET_WM_STATE_MAXIMIZED_VERT"), Atoms::getCreating (d, "_NET_WM_STATE_MAXIMIZED_HORZ") };
}

void tellWindowManager (::Display* d, ::Window window, Atom type, std::array<long, 4> data)
{
    XClientMessageEvent message {};
    message.type = ClientMessage;
    message.display = d;
    message.window = window;
    message.message_type = type;
    message.format = 32;
    std::copy (data.begin(), data.end(), message.data.l);
    juce::XWindowSystemUtilities::ScopedXLock lock;
    auto& x = *juce::X11Symbols::getInstance();
    x.xSendEvent (d, rootOf (d), False, SubstructureRedirectMask | SubstructureNotifyMask, reinterpret_cast<XEvent*> (&message));
    x.xFlush (d);
}
} // namespace windowsystem::x11
#endif

namespace windowsystem
{
bool windowManagerRuns()
{
#if JUCE_LINUX || JUCE_BSD
    ::Display* d = x11::display();
    return d != nullptr && x11::windowManagerRuns (d);
#else
    return false;
#endif
}

std::string displayName()
{
    // As the framework names it when it connects.
    const char* name = std::getenv ("DISPLAY");
    return name != nullptr && *name != 0 ? std::string (name) : std::string (":0.0");
}

bool displayOpens()
{
#if JUCE_LINUX || JUCE_BSD
    auto* windows = juce::XWindowSystem::getInstance();
    return windows != nullptr && windows->getDisplay() != nullptr;
#else
    return true;
#endif
}
} // namespace windowsystem
