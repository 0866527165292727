#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/placement.h"

#include "widgets/windowsystem/windowsystem.h"
#include "widgets/windowsystem/x11.h"

#include <algorithm>
#include <vector>

namespace
{
// Every window that has a placement, in the order they were made; the message thread's alone.
std::vector<WindowPlacement*>& placements()
{
    static std::vector<WindowPlacement*> all;
    return all;
}

// Between a top-level window's bounds in the window system's pixels and the logical ones of the
// GUI scale, as the framework converts them (used by the X11 code below).
[[maybe_unused]] juce::Rectangle<int> toLogical (juce::Rectangle<int> screen)
{
    auto& desktop = juce::Desktop::getInstance();
    return (desktop.getDisplays().physicalToLogical (screen.toFloat()) / desktop.getGlobalScaleFactor()).toNearestInt();
}

[[maybe_unused]] juce::Rectangle<int> toScreen (juce::Rectangle<int> logical)
{
    auto& desktop = juce::Desktop::getInstance();
    return desktop.getDisplays().logicalToPhysical (logical.toFloat() * desktop.getGlobalScaleFactor()).toNearestInt();
}
} // namespace

#if JUCE_LINUX || JUCE_BSD
#include <X11/Xlib.h>
#include <X11/Xutil.h>

struct WindowPlacement::Limits
{
    XSizeHints hints {};
};

namespace
{
bool onMessageThread() { return juce::MessageManager::existsAndIsCurrentThread(); }

// The framework's entries that the hooks below replace, as the framework loaded them.
struct Original
{
    int (*nextEvent) (::Display*, XEvent*) = nullptr;
    void (*moveResize) (::Display*, ::Window, int, int, unsigned int, unsigned int) = nullptr;
    void (*setHints) (::Display*, ::Window, XSizeHints*) = nullptr;
    void (*map) (::Display*, ::Window) = nullptr;
} original;
} // namespace

// The framework asks the window system for everything through its table of the client library's
// functions, and reads every event with its entry for XNextEvent. Four entries of that table are
// replaced here, for the windows that have a placement (every other window goes on as before):
// - XNextEvent: every event the framework reads passes here first, so the placement follows the
//   window manager by the same events, in the same order, as the framework sees them;
// - XMoveResizeWindow, XSetWMNormalHints and XMapWindow: what the framework asks of the window
//   manager for such a window goes through here and is put in the form every window manager takes.
class WindowSystemHooks
{
public:
    static void install()
    {
        auto* windows = juce::XWindowSystem::getInstanceWithoutCreating();
        if (windows == nullptr || ! windows->isX11Available())
            return;
        auto& x = *juce::X11Symbols::getInstance();
        if (x.xNextEvent == &nextEvent)
            return;
        original = { x.xNextEvent, x.xMoveResizeWindow, x.xSetWMNormalHints, x.xMapWindow };
        x.xNextEvent = &nextEvent;
        x.xMoveResizeWindow = &moveResize;
        x.xSetWMNormalHints = &setHints;
        x.xMapWindow = &map;
    }

    //==============================================================================
    static int nextEvent (::Display* d, XEvent* event)
    {
        const int result = original.nextEvent (d, event);
        if (! placements().empty() && onMessageThread())
            follow (d, *event);
        return result;
    }

    static void moveResize (::Display* d, ::Window w, int x, int y, unsigned int width, unsigned int height)
    {
        WindowPlacement* p = onMessageThread() ? byHandle (w) : nullptr;
        juce::ComponentPeer* peer = p != nullptr ? p->window.getPeer() : nullptr;
        if (peer == nullptr)
            return original.moveResize (d, w, x, y, width, height);
        // The framework asks for the place of the frame it believes in, as a window manager puts a
        // frame by the default gravity; the request names where the content goes instead.
        juce::BorderSize<int> frame;
        if (const auto known = peer->getFrameSizeIfPresent())
            frame = known->multipliedBy (peer->getPlatformScaleFactor());
        request (d, *p, { x + frame.getLeft(), y + frame.getTop(), static_cast<int> (width), static_cast<int> (height) });
    }

    static void setHints (::Display* d, ::Window w, XSizeHints* hints)
    {
        WindowPlacement* p = onMessageThread() ? byHandle (w) : nullptr;
        if (p == nullptr || hints == nullptr)
            return original.setHints (d, w, hints);
        if (p->limits == nullptr)
            p->limits = std::make_unique<WindowPlacement::Limits>();
        p->limits->hints = *hints;
        p->limits->hints.flags &= ~(USPosition | USSize | PPosition | PSize | PWinGravity);
        writeHints (d, *p);
    }

    static void map (::Display* d, ::Window w)
    {
        if (WindowPlacement* p = onMessageThread() ? byHandle (w) : nullptr)
            willShow (d, *p);
        original.map (d, w);
    }

    //==============================================================================
    // The placement of the window.
    static WindowPlacement* byHandle (::Window w)
    {
        for (WindowPlacement* p : placements())
            if (juce::ComponentPeer* peer = p->window.getPeer(); peer != nullptr && windowsystem::x11::handleOf (*peer) == w)
                return current (*p, *peer);
        return nullptr;
    }

    static WindowPlacement* byFrame (::Window w)
    {
        if (w == 0)
            return nullptr;
        for (WindowPlacement* p : placements())
            if (juce::ComponentPeer* peer = p->window.getPeer(); peer != nullptr && current (*p, *peer)->frame == w)
                return p;
        return nullptr;
    }

    // The framework makes a window's native window anew only while it is hidden (a change of
    // the title bar or of the on-top flag): what follows is of the new one.
    static WindowPlacement* current (WindowPlacement& p, juce::ComponentPeer& peer)
    {
        p.handle = peer.getNativeHandle();
        return &p;
    }

    static ::Window handleOf (const WindowPlacement& p) { return reinterpret_cast<::Window> (p.handle); }

    //==============================================================================
    // Requests
    // Asks for the window's content at the place (the window system's pixels). With the static
    // gravity that every request names (writeHints), a window manager puts the content there and
    // its frame around it, whatever frame it is; without one the window goes there as it is.
    static void request (::Display* d, WindowPlacement& p, juce::Rectangle<int> content)
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        const auto here = p.managed && p.shown ? contentOnScreen (d, p) : std::nullopt;
        // The framework asks for the place it has again, with a paint that makes the window's
        // image anew: where the window is already, nothing goes out.
        if (here == content)
            return;
        // While the window manager keeps the window maximised it sets the window's place and size,
        // and some take any request as the end of the state (jwm). A new size (the GUI scale or
        // the content changed) is the normal place's, for when the window is unmaximised; the
        // framework reads the place the window has. Sizes are compared as the framework has them,
        // in logical pixels: it asks for the size it has read again, rounded through them.
        if (here.has_value() && p.partlyMaximised)
        {
            const auto size = [] (juce::Rectangle<int> r) { return toLogical (r).withZeroOrigin(); };
            // A window maximised before it ever had a normal place has the one it was asked for.
            if (! p.normal.has_value() && p.asked.has_value())
                p.normal = WindowPlacement::Place { *p.asked, {}, false };
            if (p.maximised && p.normal.has_value() && size (content) != size (*here) && size (content) != size (p.normal->content))
            {
                p.normal->content.setSize (content.getWidth(), content.getHeight());
                p.resizeWhenUnmaximised = true;
            }
            return refresh (d, p);
        }
        p.asked = content;
        writeHints (d, p);
        original.moveResize (d, handleOf (p), content.getX(), content.getY(), static_cast<unsigned int> (content.getWidth()),
                             static_cast<unsigned int> (content.getHeight()));
    }

    // The framework's size limits, with the place last asked for and the static gravity: a window
    // manager that takes the window in later puts the content at that place, not somewhere of its
    // own choosing.
    static void writeHints (::Display* d, WindowPlacement& p)
    {
        XSizeHints hints = p.limits != nullptr ? p.limits->hints : XSizeHints {};
        hints.flags |= PWinGravity;
        hints.win_gravity = StaticGravity;
        if (p.asked.has_value())
        {
            hints.flags |= USPosition | USSize;
            hints.x = p.asked->getX();
            hints.y = p.asked->getY();
            hints.width = p.asked->getWidth();
            hints.height = p.asked->getHeight();
        }
        original.setHints (d, handleOf (p), &hints);
    }

    // The program shows the window: a window manager shows it once it has taken it in. (The
    // framework asks to show a window that shows already, as it brings it to the front.)
    static void willShow (::Display* d, WindowPlacement& p)
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        XWindowAttributes attributes {};
        if (p.shown || (juce::X11Symbols::getInstance()->xGetWindowAttributes (d, handleOf (p), &attributes) != 0 && attributes.map_state != IsUnmapped))
            return;
        p.managed = windowsystem::x11::windowManagerRuns (d);
        if (! p.asked.has_value())
            if (juce::ComponentPeer* peer = p.window.getPeer())
                p.asked = juce::Desktop::getInstance().getDisplays().logicalToPhysical (peer->getBounds());
        writeHints (d, p);
        if (! p.managed)
            return;
        p.held = true;
        p.shown = false;
        if (p.toShowMaximised)
        {
            // The framework shows a window again as it brings it to the front, before the window
            // manager has taken it in: each state is named once.
            auto state = windowsystem::x11::values (d, handleOf (p), "_NET_WM_STATE", XA_ATOM);
            for (const Atom a : windowsystem::x11::maximisedAtoms (d))
                if (std::find (state.begin(), state.end(), a) == state.end())
                    state.push_back (a);
            std::vector<long> atoms (state.begin(), state.end());
            juce::X11Symbols::getInstance()->xChangeProperty (d, handleOf (p), juce::XWindowSystemUtilities::Atoms::getCreating (d, "_NET_WM_STATE"),
                                                              XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*> (atoms.data()),
                                                              static_cast<int> (atoms.size()));
        }
    }

    //==============================================================================
    // Events
    static void follow (::Display* d, XEvent& event)
    {
        switch (event.type)
        {
            case ReparentNotify:
                if (WindowPlacement* p = byHandle (event.xreparent.window))
                {
                    p->frame = frameAround (d, *p, event.xreparent.parent);
                    hideFromFrameworkWhileHeld (*p, event, event.xreparent.window);
                }
                break;
            case MapNotify:
                if (WindowPlacement* p = byHandle (event.xmap.window); p != nullptr || (p = byFrame (event.xmap.window)) != nullptr)
                    lookWhetherShown (d, *p);
                break;
            case UnmapNotify:
                if (WindowPlacement* p = byHandle (event.xunmap.window); p != nullptr || (p = byFrame (event.xunmap.window)) != nullptr)
                    p->shown = false;
                break;
            case ConfigureNotify:
                if (WindowPlacement* p = byHandle (event.xconfigure.window))
                {
                    hideFromFrameworkWhileHeld (*p, event, event.xconfigure.window);
                    if (p->shown)
                        p->triggerAsyncUpdate();
                }
                else if ((p = byFrame (event.xconfigure.window)) != nullptr && p->shown)
                {
                    // The window manager moved its frame, and the window in it: the framework does
                    // not hear of that from every window manager, nor from any until a move ends.
                    refresh (d, *p);
                    p->triggerAsyncUpdate();
                }
                break;
            case PropertyNotify:
                if (WindowPlacement* p = byHandle (event.xproperty.window); p != nullptr && p->shown)
                {
                    if (event.xproperty.atom == juce::XWindowSystemUtilities::Atoms::getIfExists (d, "_NET_WM_STATE"))
                        readMaximised (d, *p);
                    p->triggerAsyncUpdate();
                }
                break;
            default:
                break;
        }
    }

    // What the window system reports of a window that the window manager has not shown yet is
    // where the window was made, or where the window manager has it while it takes it in: not
    // the window's place. The framework would take it for that, and send it back with its next
    // paint. It reads the window's place once the window shows.
    static void hideFromFrameworkWhileHeld (const WindowPlacement& p, XEvent& event, ::Window about)
    {
        if (p.held && event.xany.window == about)
            event.xany.window = None;
    }

    static void lookWhetherShown (::Display* d, WindowPlacement& p)
    {
        XWindowAttributes attributes {};
        const bool viewable = juce::X11Symbols::getInstance()->xGetWindowAttributes (d, handleOf (p), &attributes) != 0
                              && attributes.map_state == IsViewable;
        if (! viewable || p.shown)
            return;
        p.shown = true;
        p.held = false;
        if (p.managed && p.frame == 0)
            p.frame = frameAround (d, p, handleOf (p));
        readMaximised (d, p);
        refresh (d, p);
    }

    static void readMaximised (::Display* d, WindowPlacement& p)
    {
        if (! windowsystem::x11::supports (d, "_NET_WM_STATE_MAXIMIZED_VERT"))
            return;
        const auto [both, either] = maximisedNow (d, p);
        const bool was = std::exchange (p.maximised, both);
        // Some window managers maximise one way, then the other.
        p.partlyMaximised = either;
        p.toShowMaximised = false;
        const auto here = contentOnScreen (d, p);
        if (p.maximised && here.has_value())
            p.maximisedSize = here->withZeroOrigin().getBottomRight();
        // A window that showed maximised at the start goes to its normal place when it is first
        // unmaximised, where the window manager leaves it as large as it was maximised: some keep
        // no place of their own for such a window (icewm). One the window manager has made
        // smaller is where the window manager put it, and a busy editor hears of the state only
        // once the user may be moving the window already: a request then would take it back.
        // A window whose normal size changed while it was maximised takes it now.
        if (! was || p.maximised || ! p.normal.has_value() || ! here.has_value())
            return;
        const bool putBack = std::exchange (p.putBackWhenUnmaximised, false) && here->withZeroOrigin().getBottomRight() == p.maximisedSize;
        if (std::exchange (p.resizeWhenUnmaximised, false) || putBack)
            request (d, p, p.normal->content);
    }

    // Has the framework read the window's place anew: a report of it goes first in the queue,
    // where none waits there yet.
    static void refresh (::Display* d, WindowPlacement& p)
    {
        if (refreshWaits (d, p))
            return;
        XEvent event {};
        event.xgravity.type = GravityNotify;
        event.xgravity.send_event = True;
        event.xgravity.display = d;
        event.xgravity.event = handleOf (p);
        event.xgravity.window = handleOf (p);
        XPutBackEvent (d, &event);
    }

    // The report that refresh puts in the queue waits there still.
    static bool refreshWaits (::Display* d, const WindowPlacement& p)
    {
        struct Look
        {
            ::Window window;
            bool found;
        } look { handleOf (p), false };
        XEvent unused;
        XCheckIfEvent (
            d, &unused,
            [] (::Display*, XEvent* e, XPointer arg) -> Bool {
                auto& l = *reinterpret_cast<Look*> (arg);
                l.found = l.found || (e->type == GravityNotify && e->xgravity.window == l.window);
                return False;
            },
            reinterpret_cast<XPointer> (&look));
        return look.found;
    }

    // The window's content on the screen (the window system's pixels).
    static std::optional<juce::Rectangle<int>> contentOnScreen (::Display* d, const WindowPlacement& p)
    {
        auto& x = *juce::X11Symbols::getInstance();
        ::Window root = 0, child = 0;
        int wx = 0, wy = 0, sx = 0, sy = 0;
        unsigned int w = 0, h = 0, border = 0, depth = 0;
        if (! x.xGetGeometry (d, handleOf (p), &root, &wx, &wy, &w, &h, &border, &depth)
            || ! x.xTranslateCoordinates (d, handleOf (p), root, 0, 0, &sx, &sy, &child))
            return std::nullopt;
        return juce::Rectangle<int> (sx, sy, static_cast<int> (w), static_cast<int> (h));
    }

    // The root window's child that holds the window: the window manager's frame, or the window
    // itself where none frames it.
    static ::Window topLevelOf (::Display* d, ::Window w)
    {
        auto& x = *juce::X11Symbols::getInstance();
        const ::Window root = windowsystem::x11::rootOf (d);
        for (int depth = 0; depth < 16 && w != 0 && w != root; ++depth)
        {
            ::Window r = 0, parent = 0, *children = nullptr;
            unsigned int count = 0;
            if (! x.xQueryTree (d, w, &r, &parent, &children, &count))
                return 0;
            if (children != nullptr)
                x.xFree (children);
            if (parent == root)
                return w;
            w = parent;
        }
        return 0;
    }

    static unsigned long frameAround (::Display* d, const WindowPlacement& p, ::Window from)
    {
        const ::Window top = topLevelOf (d, from);
        return top == handleOf (p) ? 0 : top;
    }

    // The frame's edges around the window as the window manager says (_NET_FRAME_EXTENTS), in the
    // framework's pixels at the display's own scale; none where it does not say.
    static std::optional<juce::BorderSize<int>> frameEdges (::Display* d, ::Window w, const juce::ComponentPeer& peer)
    {
        const auto e = windowsystem::x11::values (d, w, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        if (e.size() != 4)
            return std::nullopt;
        const double native = peer.getPlatformScaleFactor();
        const auto toFramework = [native] (unsigned long v) { return juce::roundToInt (static_cast<double> (v) / native); };
        return juce::BorderSize<int> (toFramework (e[2]), toFramework (e[0]), toFramework (e[3]), toFramework (e[1]));
    }

    // The place the window has on the screen now (the window system's pixels), where it is shown
    // neither maximised (either way, as the state says now) nor minimised.
    static std::optional<WindowPlacement::Place> placeNow (::Display* d, const WindowPlacement& p)
    {
        juce::ComponentPeer* peer = p.window.getPeer();
        if (d == nullptr || peer == nullptr || ! p.shown || peer->getNativeHandle() != p.handle || peer->isMinimised())
            return std::nullopt;
        juce::XWindowSystemUtilities::ScopedXLock lock;
        if (maximisedNow (d, p).second)
            return std::nullopt;
        const auto here = contentOnScreen (d, p);
        if (! here.has_value())
            return std::nullopt;
        WindowPlacement::Place place { *here, {}, false };
        if (p.managed)
            if (const auto edges = frameEdges (d, handleOf (p), *peer))
            {
                place.frame = *edges;
                place.framed = true;
            }
        return place;
    }

    // Whether the window manager's state says the window is maximised both ways, and either way.
    static std::pair<bool, bool> maximisedNow (::Display* d, const WindowPlacement& p)
    {
        if (! windowsystem::x11::supports (d, "_NET_WM_STATE_MAXIMIZED_VERT"))
            return { false, false };
        const auto state = windowsystem::x11::values (d, handleOf (p), "_NET_WM_STATE", XA_ATOM);
        const auto wanted = windowsystem::x11::maximisedAtoms (d);
        const auto has = [&] (Atom a) { return std::find (state.begin(), state.end(), a) != state.end(); };
        return { std::all_of (wanted.begin(), wanted.end(), has), std::any_of (wanted.begin(), wanted.end(), has) };
    }

    // Notes the place the window has now.
    static void settle (WindowPlacement& p)
    {
        ::Display* d = windowsystem::x11::display();
        juce::ComponentPeer* peer = p.window.getPeer();
        if (d == nullptr || peer == nullptr || ! p.shown || peer->getNativeHandle() != p.handle)
            return;
        juce::XWindowSystemUtilities::ScopedXLock lock;
        readMaximised (d, p);
        if (const auto place = placeNow (d, p))
            p.normal = place;
    }
};

WindowPlacement::WindowPlacement (juce::ResizableWindow& w) : window (w)
{
    WindowSystemHooks::install();
    placements().push_back (this);
}

WindowPlacement::~WindowPlacement()
{
    cancelPendingUpdate();
    auto& all = placements();
    all.erase (std::remove (all.begin(), all.end(), this), all.end());
}

void WindowPlacement::handleAsyncUpdate() { WindowSystemHooks::settle (*this); }

bool WindowPlacement::askForFrame()
{
    ::Display* d = windowsystem::x11::display();
    juce::ComponentPeer* peer = window.getPeer();
    if (d == nullptr || peer == nullptr || ! windowsystem::x11::supports (d, "_NET_REQUEST_FRAME_EXTENTS"))
        return false;
    windowsystem::x11::tellWindowManager (d, windowsystem::x11::handleOf (*peer),
                                          juce::XWindowSystemUtilities::Atoms::getCreating (d, "_NET_REQUEST_FRAME_EXTENTS"), {});
    return true;
}

std::optional<juce::BorderSize<int>> WindowPlacement::frameAnnounced()
{
    ::Display* d = windowsystem::x11::display();
    juce::ComponentPeer* peer = window.getPeer();
    if (d == nullptr || peer == nullptr)
        return std::nullopt;
    return WindowSystemHooks::frameEdges (d, windowsystem::x11::handleOf (*peer), *peer);
}

bool WindowPlacement::showMaximised (const Place& normalPlace)
{
    ::Display* d = windowsystem::x11::display();
    if (d == nullptr || ! windowsystem::x11::windowManagerRuns (d) || ! windowsystem::x11::supports (d, "_NET_WM_STATE_MAXIMIZED_VERT"))
        return false;
    normal = normalPlace;
    normal->content = toScreen (normalPlace.content);
    toShowMaximised = true;
    putBackWhenUnmaximised = true;
    return true;
}

WindowPlacement::Place WindowPlacement::normalPlace() const
{
    auto place = WindowSystemHooks::placeNow (windowsystem::x11::display(), *this);
    if (! place.has_value())
        place = normal;
    if (place.has_value())
        return { toLogical (place->content), place->frame, place->framed };
    if (asked.has_value())
        return { toLogical (*asked), {}, false };
    return { window.getBounds(), {}, false };
}

bool WindowPlacement::isMaximised() const
{
    if (::Display* d = windowsystem::x11::display(); d != nullptr && managed && shown)
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        return WindowSystemHooks::maximisedNow (d, *this).first;
    }
    return (toShowMaximised && ! shown) || window.isFullScreen();
}
#else
struct WindowPlacement::Limits
{
};

WindowPlacement::WindowPlacement (juce::ResizableWindow& w) : window (w) { placements().push_back (this); }

WindowPlacement::~WindowPlacement()
{
    cancelPendingUpdate();
    auto& all = placements();
    all.erase (std::remove (all.begin(), all.end(), this), all.end());
}

void WindowPlacement::handleAsyncUpdate() {}
bool WindowPlacement::showMaximised (const Place&) { return false; }
bool WindowPlacement::askForFrame() { return false; }
std::optional<juce::BorderSize<int>> WindowPlacement::frameAnnounced() { return std::nullopt; }
WindowPlacement::Place WindowPlacement::normalPlace() const { return { window.getBounds(), {}, false }; }
bool WindowPlacement::isMaximised() const { return window.isFullScreen(); }
#endif

void WindowPlacement::setAlwaysOnTop (bool onTop)
{
    // Already so: nothing changes. Held again at the bounds the framework has, the window would
    // go back to where a move by the window manager began, if the flag is applied again (as the
    // window opens, or as its value comes again) before the framework hears of the move.
    if (window.isAlwaysOnTop() == onTop)
        return;
    // The window system makes the window anew for the change, and the framework carries its place
    // over through whole screen pixels, cut toward zero: under a GUI scale other than 1.0 that
    // moves the window up and left each time, and so at every start that reopens it. A window
    // on show is hidden across the change, so that the new one shows once, at the place.
    const juce::Rectangle<int> bounds = window.getBounds();
    const bool visible = window.isVisible();
    if (visible)
        window.setVisible (false);
    window.setAlwaysOnTop (onTop);
    if (window.getBounds() != bounds)
        window.setBounds (bounds);
    if (visible)
        window.setVisible (true);
}

bool isMaximised (const juce::ResizableWindow& window)
{
    for (const WindowPlacement* p : placements())
        if (&p->window == &window)
            return p->isMaximised();
    return window.isFullScreen();
}
