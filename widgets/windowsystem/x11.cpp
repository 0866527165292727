#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/x11.h"

#include "widgets/windowsystem/displaylost.h"
#include "widgets/windowsystem/placementhooks.h"
#include "widgets/windowsystem/windowmanagernames.h"
#include "widgets/windowsystem/windowsystem.h"
#include "widgets/windowsystem/workarea.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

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

namespace
{
// What belongs to the screen, read once for a connection and followed by its change events: the
// window manager's supported hints, its check window, the work areas it publishes and the current
// desktop. A property of the root window is read again once a change of it has come (the root's
// PropertyNotify, selected here), the check window once it is destroyed (its DestroyNotify comes
// to the framework's watch of the root's children, and to a watch of its own here for one that is
// no child of the root): a window manager that starts or ends while the editor runs is followed.
class Screen
{
public:
    // The screen's properties for the connection, what has changed since they were read dropped
    // first: the changes in the events read so far (those the framework has taken, and those
    // still in the queue, with what has arrived on the connection meanwhile).
    static Screen& of (::Display* d)
    {
        Screen& screen = instance();
        if (screen.display != d)
            screen.watch (d);
        screen.dropChanged();
        return screen;
    }

    // An event the framework reads, before it handles it.
    static void follow (::Display* d, const XEvent& event)
    {
        if (Screen& screen = instance(); screen.display == d)
            screen.drop (event);
    }

    const std::vector<unsigned long>& supported() { return read (supportedHints, XA_ATOM); }
    const std::vector<unsigned long>& workAreas() { return read (publishedAreas, XA_CARDINAL); }
    const std::vector<unsigned long>& currentDesktop() { return read (desktop, XA_CARDINAL); }

    // The check window of a window manager of the desktop conventions (the window the root names
    // as its check window names itself so); 0 where none runs. What one that has ended left on
    // the root window (its work area among it) holds no more.
    ::Window check()
    {
        if (checkWindow.has_value())
            return *checkWindow;
        checkWindow = 0;
        const auto& named = read (checkHint, XA_WINDOW);
        if (named.size() != 1)
            return 0;
        const auto w = static_cast<::Window> (named[0]);
        // Watched before it is read: a window destroyed after the read tells so.
        juce::X11Symbols::getInstance()->xSelectInput (display, w, StructureNotifyMask);
        const auto itself = values (display, w, names[checkHint], XA_WINDOW);
        checkWindow = itself.size() == 1 && itself[0] == named[0] ? w : 0;
        return *checkWindow;
    }

private:
    // The root window's properties followed, by their place in names.
    enum Property
    {
        supportedHints,
        checkHint,
        publishedAreas,
        desktop,
    };

    static Screen& instance()
    {
        static Screen& screen = *new Screen();
        return screen;
    }

    // The property's values, read where they are not known (or have changed since).
    const std::vector<unsigned long>& read (Property which, Atom type)
    {
        auto& values = knownValues[which];
        if (! values.has_value())
            values = x11::values (display, root, names[which], type);
        return *values;
    }

    void watch (::Display* d)
    {
        hookEventReading();
        *this = Screen();
        display = d;
        root = rootOf (d);
        auto& x = *juce::X11Symbols::getInstance();
        for (size_t i = 0; i < names.size(); ++i)
            atoms[i] = Atoms::getCreating (d, names[i]);
        // The root's changes are watched beside what the framework watches there.
        XWindowAttributes attributes {};
        if (x.xGetWindowAttributes (d, root, &attributes) != 0)
            x.xSelectInput (d, root, attributes.your_event_mask | PropertyChangeMask);
    }

    void drop (const XEvent& e)
    {
        if (e.type == PropertyNotify && e.xproperty.window == root)
        {
            for (size_t i = 0; i < names.size(); ++i)
                if (e.xproperty.atom == atoms[i])
                    knownValues[i].reset();
            if (e.xproperty.atom == atoms[checkHint])
                checkWindow.reset();
        }
        else if (e.type == DestroyNotify && checkWindow.has_value() && *checkWindow != 0 && e.xdestroywindow.window == *checkWindow)
            checkWindow.reset();
    }

    // The changes among the events in the queue, and those that have arrived on the connection:
    // the queue is looked through, nothing taken from it.
    void dropChanged()
    {
        if (! checkWindow.has_value() && std::none_of (knownValues.begin(), knownValues.end(), [] (const auto& v) { return v.has_value(); }))
            return;
        XEvent unused;
        XCheckIfEvent (
            display, &unused,
            [] (::Display*, XEvent* e, XPointer self) -> Bool {
                reinterpret_cast<Screen*> (self)->drop (*e);
                return False;
            },
            reinterpret_cast<XPointer> (this));
    }

    static constexpr std::array<const char*, 4> names { "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_WORKAREA", "_NET_CURRENT_DESKTOP" };
    ::Display* display = nullptr;
    ::Window root = 0;
    std::array<Atom, 4> atoms {};
    std::array<std::optional<std::vector<unsigned long>>, 4> knownValues; // by Property, where read
    std::optional<::Window> checkWindow; // where found (0: none runs)
};
} // namespace

bool supports (::Display* d, const char* atom)
{
    juce::XWindowSystemUtilities::ScopedXLock lock;
    const Atom wanted = Atoms::getIfExists (d, atom);
    const auto& supported = Screen::of (d).supported();
    return wanted != None && std::find (supported.begin(), supported.end(), wanted) != supported.end();
}

void followScreen (::Display* d, const XEvent& event) { Screen::follow (d, event); }

std::array<Atom, 2> maximisedAtoms (::Display* d)
{
    return { Atoms::getCreating (d, "_NET_WM_STATE_MAXIMIZED_VERT"), Atoms::getCreating (d, "_NET_WM_STATE_MAXIMIZED_HORZ") };
}

namespace
{
// The work area the window manager publishes for the current desktop, where one of the desktop
// conventions runs and does.
std::optional<juce::Rectangle<int>> publishedWorkArea (::Display* d)
{
    Screen& screen = Screen::of (d);
    if (screen.check() == 0 || ! supports (d, "_NET_WORKAREA"))
        return std::nullopt;
    const auto& areas = screen.workAreas();
    const auto& current = screen.currentDesktop();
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
    // Asked of the window system itself: the framework's entry answers a window's parent alone
    // where the events say it (eventanswers.h).
    const auto children = [d] (::Window w) {
        ::Window root = 0, parent = 0, *list = nullptr;
        unsigned int count = 0;
        std::vector<::Window> found;
        if (XQueryTree (d, w, &root, &parent, &list, &count) != 0 && list != nullptr)
        {
            found.assign (list, list + count);
            XFree (list);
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
        // What the window system has changed up to now has come in before the work area is read.
        {
            juce::XWindowSystemUtilities::ScopedXLock lock;
            juce::X11Symbols::getInstance()->xSync (d, False);
        }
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
    auto* windows = juce::XWindowSystem::getInstanceWithoutCreating();
    if (windows == nullptr)
    {
        {
            const FrameworkConnecting connecting;
            windows = juce::XWindowSystem::getInstance();
        }
        // The framework has looked them up as it connected; no window is made yet.
        if (windows->getDisplay() != nullptr && ! displayLost())
            makeWindowManagersNames (*windows);
    }
    return windows->getDisplay() != nullptr;
#else
    return true;
#endif
}
} // namespace windowsystem
