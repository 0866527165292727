#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/x11.h"

#include "widgets/windowsystem/displaylost.h"
#include "widgets/windowsystem/windowsystem.h"
#include "widgets/windowsystem/workarea.h"

#include <algorithm>
#include <cmath>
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
    // The whole list, however long: a window manager may name its work area past the first values
    // of what it supports (icewm's is its 81st).
    long length = 64;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const juce::XWindowSystemUtilities::GetXProperty read (d, window, name, 0, length, false, type);
        if (! read.success || read.data == nullptr || read.actualType != type || read.actualFormat != 32)
            return {};
        if (read.bytesLeft > 0 && attempt == 0)
        {
            length = static_cast<long> (read.numItems + (read.bytesLeft + 3) / 4);
            continue;
        }
        const auto* data = reinterpret_cast<const unsigned long*> (read.data);
        return { data, data + read.numItems };
    }
    return {};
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

namespace
{
// A window manager of the desktop conventions runs: the window the root names as its check window
// names itself so. What one that has ended left on the root window (its work area among it) holds
// no more.
bool conventionsFollowed (::Display* d)
{
    const auto check = values (d, rootOf (d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.size() != 1)
        return false;
    const auto itself = values (d, static_cast<::Window> (check[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return itself.size() == 1 && itself[0] == check[0];
}

// The work area the window manager publishes for the current desktop, where it does.
std::optional<juce::Rectangle<int>> publishedWorkArea (::Display* d)
{
    if (! conventionsFollowed (d) || ! supports (d, "_NET_WORKAREA"))
        return std::nullopt;
    const ::Window root = rootOf (d);
    const auto areas = values (d, root, "_NET_WORKAREA", XA_CARDINAL);
    const auto current = values (d, root, "_NET_CURRENT_DESKTOP", XA_CARDINAL);
    size_t desktop = current.size() == 1 ? static_cast<size_t> (current[0]) : 0;
    if (areas.size() < 4 * (desktop + 1))
        desktop = 0;
    if (areas.size() < 4)
        return std::nullopt;
    const auto* a = &areas[4 * desktop];
    const juce::Rectangle<int> area (static_cast<int> (a[0]), static_cast<int> (a[1]), static_cast<int> (a[2]), static_cast<int> (a[3]));
    if (area.isEmpty())
        return std::nullopt;
    return area;
}

// The struts of the windows shown on the screen: the root window's children and the windows in
// them (a window manager's frame holds the window that keeps the space).
std::vector<Strut> struts (::Display* d, juce::Rectangle<int> screen)
{
    auto& x = *juce::X11Symbols::getInstance();
    const auto children = [&x, d] (::Window w) {
        ::Window root = 0, parent = 0, *list = nullptr;
        unsigned int count = 0;
        std::vector<::Window> found;
        if (x.xQueryTree (d, w, &root, &parent, &list, &count) != 0 && list != nullptr)
        {
            found.assign (list, list + count);
            x.xFree (list);
        }
        return found;
    };
    const auto shown = [&x, d] (::Window w) {
        XWindowAttributes attributes {};
        return x.xGetWindowAttributes (d, w, &attributes) != 0 && attributes.map_state == IsViewable;
    };
    const auto strutOf = [d, screen] (::Window w) {
        auto found = Strut::fromValues (values (d, w, "_NET_WM_STRUT_PARTIAL", XA_CARDINAL), screen);
        return found.has_value() ? found : Strut::fromValues (values (d, w, "_NET_WM_STRUT", XA_CARDINAL), screen);
    };
    std::vector<Strut> found;
    for (const ::Window top : children (rootOf (d)))
    {
        if (! shown (top))
            continue;
        if (const auto s = strutOf (top))
        {
            found.push_back (*s);
            continue;
        }
        for (const ::Window inside : children (top))
            if (const auto s = strutOf (inside); s.has_value() && shown (inside))
                found.push_back (*s);
    }
    return found;
}
} // namespace

juce::Rectangle<int> workArea (::Display* d, juce::Rectangle<int> monitor)
{
    juce::XWindowSystemUtilities::ScopedXLock lock;
    if (const auto published = publishedWorkArea (d))
        return publishedOn (monitor, *published);
    auto& x = *juce::X11Symbols::getInstance();
    const int screen = x.xDefaultScreen (d);
    const juce::Rectangle<int> whole (0, 0, x.xDisplayWidth (d, screen), x.xDisplayHeight (d, screen));
    return areaLessStruts (monitor, whole, struts (d, whole));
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

juce::Rectangle<int> workArea (const juce::Displays::Display& shown)
{
#if JUCE_LINUX || JUCE_BSD
    if (::Display* d = x11::display())
    {
        // Between the display's logical pixels and the window system's, as the framework
        // converts them; the area in logical pixels is the whole ones inside it.
        const auto origin = shown.totalArea.getPosition().toDouble();
        const auto physical = shown.topLeftPhysical.toDouble();
        const auto monitor = (shown.totalArea.withZeroOrigin().toDouble() * shown.scale + physical).toNearestInt();
        const auto area = (x11::workArea (d, monitor).toDouble() - physical) / shown.scale + origin;
        const int left = static_cast<int> (std::ceil (area.getX())), top = static_cast<int> (std::ceil (area.getY()));
        return { left, top, static_cast<int> (std::floor (area.getRight())) - left, static_cast<int> (std::floor (area.getBottom())) - top };
    }
#endif
    return shown.userArea;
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
