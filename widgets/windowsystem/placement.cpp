#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/placement.h"

#include "widgets/windowsystem/displaylost.h"
#include "widgets/windowsystem/eventanswers.h"
#include "widgets/windowsystem/placementhooks.h"
#include "widgets/windowsystem/windowsystem.h"
#include "widgets/windowsystem/x11.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include <unistd.h>

namespace
{
// Every window that has a placement, in the order they were made; the message thread's alone.
std::vector<WindowPlacement*>& placements()
{
    static std::vector<WindowPlacement*> all;
    return all;
}

// Between a top-level window's bounds in the window system's pixels and the logical ones of the
// GUI scale, as the framework converts them.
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

[[maybe_unused]] placement::Box boxOf (juce::Rectangle<int> r) { return { r.getX(), r.getY(), r.getWidth(), r.getHeight() }; }
[[maybe_unused]] juce::Rectangle<int> rectangleOf (const placement::Box& b) { return { b.x, b.y, b.width, b.height }; }

// The work area of the display that holds the content (the window system's pixels), from its work
// area in logical pixels (the whole ones inside it).
std::optional<placement::Box> workAreaFromLogical (const placement::Box& content)
{
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (toLogical (rectangleOf (content))))
        return boxOf (toScreen (windowsystem::workArea (*display)));
    return std::nullopt;
}

// Where the layer writes what it sees and does, one line an event in the form the tests replay
// (placementmachine.h), when Z74_PLACEMENT_TRACE names a folder: a developer's record of a window
// manager's event orders. Nothing is written otherwise.
class Trace
{
public:
    static Trace& get()
    {
        static Trace trace;
        return trace;
    }

    bool on() const { return file != nullptr; }

    // A window by the first word of the title it was made with (its title changes).
    static std::string nameOf (const juce::Component& window)
    {
        const juce::String name = window.getName().trim().upToFirstOccurrenceOf (" ", false, false);
        return name.isEmpty() ? "window" : name.toStdString();
    }

    void line (const std::string& name, const std::string& text)
    {
        if (file == nullptr)
            return;
        std::fprintf (file, "%s %s\n", name.c_str(), text.c_str());
        std::fflush (file);
    }

private:
    Trace()
    {
        const char* folder = std::getenv ("Z74_PLACEMENT_TRACE");
        if (folder == nullptr || *folder == '\0')
            return;
        const juce::File path = juce::File (folder).getChildFile ("placement-" + juce::String (static_cast<int> (::getpid())) + ".txt");
        file = std::fopen (path.getFullPathName().toRawUTF8(), "a");
    }

    ~Trace()
    {
        if (file != nullptr)
            std::fclose (file);
    }

    std::FILE* file = nullptr;
};

} // namespace

#if JUCE_LINUX || JUCE_BSD
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

struct WindowPlacement::Limits
{
    XSizeHints hints {};
};

namespace
{
bool onMessageThread() { return juce::MessageManager::existsAndIsCurrentThread(); }

// An answer of the window system's XCB side, or none where it answered with an error (a window
// gone).
struct FreeAnswer
{
    void operator() (void* answer) const { std::free (answer); }
};
template <typename T>
using Answer = std::unique_ptr<T, FreeAnswer>;
// The answer to the request, taken with the reply function of its kind; an error in its place is
// freed here.
template <typename T, typename Cookie>
Answer<T> answer (T* (*reply) (xcb_connection_t*, Cookie, xcb_generic_error_t**), xcb_connection_t* c, Cookie asked)
{
    xcb_generic_error_t* error = nullptr;
    Answer<T> taken (reply (c, asked, &error));
    std::free (error);
    return taken;
}

// The framework's entries that the hooks below replace, as the framework loaded them.
struct Original
{
    int (*nextEvent) (::Display*, XEvent*) = nullptr;
    void (*moveResize) (::Display*, ::Window, int, int, unsigned int, unsigned int) = nullptr;
    void (*setHints) (::Display*, ::Window, XSizeHints*) = nullptr;
    void (*map) (::Display*, ::Window) = nullptr;
    int (*pending) (::Display*) = nullptr;
    Status (*geometry) (::Display*, ::Drawable, ::Window*, int*, int*, unsigned int*, unsigned int*, unsigned int*, unsigned int*) = nullptr;
    Bool (*translate) (::Display*, ::Window, ::Window, int, int, int*, int*, ::Window*) = nullptr;
    int (*property) (::Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*, unsigned long*, unsigned char**) = nullptr;
} original;

// The window system's answers to the last reading taken, as the framework's own reads of the
// window would have them: its geometry, its place on the screen and its minimised state.
struct LastAnswers
{
    const WindowPlacement* owner = nullptr;
    unsigned int first = 0; // the reading's first request
    ::Window root = 0;
    Atom iconic = 0;
    Answer<xcb_get_geometry_reply_t> geometry;
    Answer<xcb_translate_coordinates_reply_t> place;
    Answer<xcb_get_property_reply_t> minimised;
} lastAnswers;

// The window whose event the framework handles now, read for it with nothing gone out for the
// window since: the framework's reads of the window are answered from that reading.
const WindowPlacement* serving = nullptr;

// The work area of the display that holds the content, both in the window system's pixels, as
// the window system says it (a reading's).
std::optional<placement::Box> workAreaOf (::Display* d, const placement::Box& content)
{
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (toLogical (rectangleOf (content))))
        return boxOf (windowsystem::x11::workArea (d, toScreen (display->totalArea)));
    return std::nullopt;
}

// The same where the framework is connected.
std::optional<placement::Box> workAreaOnScreen (const placement::Box& content)
{
    if (::Display* d = windowsystem::x11::display())
        return workAreaOf (d, content);
    return workAreaFromLogical (content);
}
} // namespace

// The framework asks the window system for everything through its table of the client library's
// functions, and reads every event with its entry for XNextEvent. Eight entries of that table are
// replaced here, for the windows that have a placement (every other window goes on as before):
// - XNextEvent: every event the framework reads passes here first, so the placement follows the
//   window manager by the same events, in the same order, as the framework sees them;
// - XMoveResizeWindow, XSetWMNormalHints and XMapWindow: what the framework asks of the window
//   manager for such a window goes through here and is put in the form every window manager takes;
// - XPending, XGetGeometry, XTranslateCoordinates and XGetWindowProperty: the framework's reads of
//   such a window as it handles an event are answered from the layer's reading of that event
//   (see pending).
// Each event is read together with what the window system says of the window as it is handled
// (the events of a window queued together with one reading, see step), run through the
// placement's machine, and its requests carried out. Every event also passes what follows the
// screen's properties (x11.h).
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
        // Beneath these: the framework's reads of this window answer from the layer's reading,
        // the others from the events where they can (eventanswers.h).
        windowsystem::x11::installEventAnswers();
        original = { x.xNextEvent, x.xMoveResizeWindow, x.xSetWMNormalHints, x.xMapWindow, x.xPending, x.xGetGeometry, x.xTranslateCoordinates, x.xGetWindowProperty };
        x.xNextEvent = &nextEvent;
        x.xMoveResizeWindow = &moveResize;
        x.xSetWMNormalHints = &setHints;
        x.xMapWindow = &map;
        x.xPending = &pending;
        x.xGetGeometry = &geometry;
        x.xTranslateCoordinates = &translate;
        x.xGetWindowProperty = &property;
    }

    //==============================================================================
    // The framework's reads of a window while it handles an event the layer has just read the
    // window for: the same questions the reading asked, answered from it. It reads the window's
    // bounds at every report of it (handleConfigureNotifyEvent, handleGravityNotify:
    // updateWindowBounds, XGetGeometry and XTranslateCoordinates) and the minimised state
    // (WM_STATE, isMinimised) as the window's moved() callbacks ask, each a round trip. The
    // framework handles one event between two calls of XPending (its dispatch loop).
    static int pending (::Display* d)
    {
        serving = nullptr;
        return original.pending (d);
    }

    static const LastAnswers* servedFor (::Window w)
    {
        if (serving == nullptr || lastAnswers.owner != serving || handleOf (*serving) != w || ! onMessageThread())
            return nullptr;
        return &lastAnswers;
    }

    static Status geometry (::Display* d, ::Drawable w, ::Window* root, int* x, int* y, unsigned int* width, unsigned int* height,
                            unsigned int* border, unsigned int* depth)
    {
        const LastAnswers* a = servedFor (w);
        if (a == nullptr || a->geometry == nullptr)
            return original.geometry (d, w, root, x, y, width, height, border, depth);
        const auto& g = *a->geometry;
        *root = g.root;
        *x = g.x;
        *y = g.y;
        *width = g.width;
        *height = g.height;
        *border = g.border_width;
        *depth = g.depth;
        return 1;
    }

    static Bool translate (::Display* d, ::Window from, ::Window to, int x, int y, int* toX, int* toY, ::Window* child)
    {
        const LastAnswers* a = servedFor (from);
        if (a == nullptr || a->place == nullptr || to != a->root || x != 0 || y != 0)
            return original.translate (d, from, to, x, y, toX, toY, child);
        *toX = a->place->dst_x;
        *toY = a->place->dst_y;
        *child = a->place->child;
        return a->place->same_screen != 0 ? True : False;
    }

    // As the client library answers: the values of a format-32 property as longs, in memory that
    // XFree releases; nothing for a window without the property.
    static int property (::Display* d, ::Window w, Atom name, long offset, long length, Bool remove, Atom type, Atom* actualType,
                         int* actualFormat, unsigned long* items, unsigned long* after, unsigned char** data)
    {
        const LastAnswers* a = servedFor (w);
        const xcb_get_property_reply_t* r = a != nullptr ? a->minimised.get() : nullptr;
        if (r == nullptr || name != a->iconic || type != a->iconic || offset != 0 || length != minimisedLength || remove
            || ! (r->type == XCB_NONE || r->format == 32))
            return original.property (d, w, name, offset, length, remove, type, actualType, actualFormat, items, after, data);
        *actualType = r->type;
        *actualFormat = r->format;
        *after = r->bytes_after;
        *items = 0;
        *data = nullptr;
        if (r->type == XCB_NONE)
            return Success;
        const auto count = static_cast<size_t> (xcb_get_property_value_length (r)) / 4;
        auto* values = static_cast<unsigned long*> (std::malloc (count * sizeof (unsigned long) + 1));
        if (values == nullptr)
            return BadAlloc;
        const auto* from = static_cast<const uint32_t*> (xcb_get_property_value (r));
        std::copy (from, from + count, values);
        *items = count;
        *data = reinterpret_cast<unsigned char*> (values);
        return Success;
    }

    // The length the framework reads the minimised state with (isMinimised), which the reading
    // asks for too.
    static constexpr long minimisedLength = 64;

    //==============================================================================
    static int nextEvent (::Display* d, XEvent* event)
    {
        serving = nullptr;
        const int result = original.nextEvent (d, event);
        if (! onMessageThread())
            return result;
        windowsystem::x11::followScreen (d, *event);
        windowsystem::x11::followForAnswers (d, *event);
        if (! placements().empty())
        {
            // A reading serves a window's events only while they come one after the other.
            const WindowPlacement* followed = follow (d, *event);
            for (WindowPlacement* p : placements())
                if (p != followed)
                {
                    p->readingServesBefore.reset();
                    if (p->refreshOwed && p->handle != nullptr)
                        refresh (d, *p);
                }
        }
        return result;
    }

    static void moveResize (::Display* d, ::Window w, int x, int y, unsigned int width, unsigned int height)
    {
        serving = nullptr;
        WindowPlacement* p = onMessageThread() ? byHandle (w) : nullptr;
        juce::ComponentPeer* peer = p != nullptr ? p->window.getPeer() : nullptr;
        if (peer == nullptr)
            return original.moveResize (d, w, x, y, width, height);
        // The framework asks for the place of the frame it believes in, as a window manager puts a
        // frame by the default gravity; the request names where the content goes instead.
        juce::BorderSize<int> frame;
        if (const auto known = peer->getFrameSizeIfPresent())
            frame = known->multipliedBy (peer->getPlatformScaleFactor());
        placement::Event e;
        e.kind = placement::EventKind::request;
        e.box = { x + frame.getLeft(), y + frame.getTop(), static_cast<int> (width), static_cast<int> (height) };
        e.logical = boxOf (p->window.getBounds());
        step (d, *p, e);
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
        serving = nullptr;
        if (WindowPlacement* p = onMessageThread() ? byHandle (w) : nullptr)
        {
            placement::Event e;
            e.kind = placement::EventKind::show;
            e.flag = windowsystem::x11::windowManagerRuns (d);
            e.flag2 = e.flag && windowsystem::x11::supports (d, "_NET_WM_STATE_MAXIMIZED_VERT");
            if (juce::ComponentPeer* peer = p->window.getPeer())
                e.box = boxOf (juce::Desktop::getInstance().getDisplays().logicalToPhysical (peer->getBounds()));
            e.logical = boxOf (p->window.getBounds());
            step (d, *p, e);
        }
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

    // The framework makes a window's native window anew (a change of the title bar or of the
    // on-top flag, a box put on the desktop again): what follows is of the new one, which starts
    // as the first did. Where the window was asked to go stays known.
    static WindowPlacement* current (WindowPlacement& p, juce::ComponentPeer& peer)
    {
        if (void* now = peer.getNativeHandle(); now != p.handle)
        {
            const bool renewed = p.handle != nullptr;
            p.handle = now;
            p.frame = 0;
            p.readingServesBefore.reset();
            p.refreshOwed = false;
            if (renewed)
            {
                placement::Event e;
                e.kind = placement::EventKind::renewed;
                if (Trace::get().on())
                    Trace::get().line (p.traceName, placement::eventText (e));
                p.state = placement::transition (p.state, e).state;
            }
        }
        return &p;
    }

    static ::Window handleOf (const WindowPlacement& p) { return reinterpret_cast<::Window> (p.handle); }

    //==============================================================================
    // The machine: the event with what the window system says now, its transition, its requests.
    // An event taken from the queue (queued) is read with the reading taken at an earlier event
    // of the window where that reading is newer than the event (the event had come before its
    // first request was handled) and nothing has gone out for the window since: the events of a
    // window queued together are handled with one reading, which is what reading each of them as
    // it is handled gives. The framework's own requests and the program's events read anew.
    static placement::Requests step (::Display* d, WindowPlacement& p, placement::Event e, const XEvent* queued = nullptr)
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        if (queued != nullptr && p.readingServesBefore.has_value() && cameBefore (queued->xany.serial, *p.readingServesBefore))
            e.reading = p.lastReading;
        else
        {
            unsigned int first = 0;
            e.reading = readNow (d, p, &first);
            p.lastReading = e.reading;
            p.readingServesBefore = first;
        }
        const auto t = placement::transition (p.state, e);
        if (Trace::get().on())
            Trace::get().line (p.traceName, placement::eventText (e) + " #=>" + placement::requestsText (t.requests));
        p.state = t.state;
        const auto& r = t.requests;
        const auto readFrom = p.readingServesBefore;
        serving = nullptr;
        perform (d, p, r, queued != nullptr);
        const bool wentOut = r.send.has_value() || r.nameMaximised || r.writeHints;
        if (queued == nullptr || wentOut)
            p.readingServesBefore.reset();
        // The framework handles the event next, its reads answered from the reading.
        if (queued != nullptr && ! wentOut && readFrom.has_value() && lastAnswers.owner == &p && lastAnswers.first == *readFrom)
            serving = &p;
        if (queued != nullptr && p.refreshOwed && ! nextIsOwn (d, p))
            refresh (d, p);
        return t.requests;
    }

    // The next event in the queue is one of the window's that the placement follows (a refresh
    // waiting there is not: it is the read the owed one asks for). Nothing is noted of the window
    // as the event is looked at.
    static bool nextIsOwn (::Display* d, WindowPlacement& p)
    {
        if (XEventsQueued (d, QueuedAlready) <= 0)
            return false;
        XEvent next;
        XPeekEvent (d, &next);
        const auto byWindow = [&p] (::Window w) { return w == handleOf (p) ? &p : nullptr; };
        const auto byItsFrame = [&p] (::Window w) { return p.frame != 0 && w == p.frame ? &p : nullptr; };
        const Followed of = followedBy (d, next, byWindow, byItsFrame);
        return of.placement == &p && of.kind != placement::EventKind::frameworkRead;
    }

    // The event came before the request of that number was handled: the window system numbers
    // each event with the last request it had handled (the low 32 bits, counted round).
    static bool cameBefore (unsigned long eventSerial, unsigned int request)
    {
        return static_cast<int32_t> (static_cast<uint32_t> (eventSerial) - static_cast<uint32_t> (request)) < 0;
    }

    // A refresh asked at an event taken from the queue is owed until the window's events queued
    // behind it have been handled: the framework reads the place once, after them (and the reading
    // serves them all meanwhile).
    static void perform (::Display* d, WindowPlacement& p, const placement::Requests& r, bool refreshAfterQueued = false)
    {
        if (r.send.has_value() || r.writeHints)
            writeHints (d, p);
        if (r.send.has_value())
            original.moveResize (d, handleOf (p), r.send->x, r.send->y, static_cast<unsigned int> (r.send->width),
                                 static_cast<unsigned int> (r.send->height));
        if (r.nameMaximised)
            nameMaximised (d, p);
        if (r.refresh && refreshAfterQueued)
            p.refreshOwed = true;
        else if (r.refresh)
            refresh (d, p);
    }

    // What the window system says of the window now. Its requests go out together, and one round
    // trip brings every answer (the client library's XCB side); what belongs to the screen (the
    // maximised states the window manager supports, the work area) is read once and followed by
    // its change events (x11.h), which that round trip has brought in.
    // The number of the reading's first request goes to first, where asked.
    static placement::Reading readNow (::Display* d, const WindowPlacement& p, unsigned int* first = nullptr)
    {
        placement::Reading r;
        r.scale = juce::Desktop::getInstance().getGlobalScaleFactor();
        if (d == nullptr || p.handle == nullptr)
            return r;
        using juce::XWindowSystemUtilities::Atoms;
        xcb_connection_t* c = XGetXCBConnection (d);
        const auto w = static_cast<xcb_window_t> (handleOf (p));
        const auto stateAtom = static_cast<xcb_atom_t> (Atoms::getCreating (d, "_NET_WM_STATE"));
        const auto extentsAtom = static_cast<xcb_atom_t> (Atoms::getCreating (d, "_NET_FRAME_EXTENTS"));
        const auto iconicAtom = static_cast<xcb_atom_t> (Atoms::getCreating (d, "WM_STATE"));
        const auto attributesAsked = xcb_get_window_attributes (c, w);
        const auto geometryAsked = xcb_get_geometry (c, w);
        const auto placeAsked = xcb_translate_coordinates (c, w, static_cast<xcb_window_t> (windowsystem::x11::rootOf (d)), 0, 0);
        const auto frameAsked = p.frame != 0 ? std::optional (xcb_get_geometry (c, static_cast<xcb_window_t> (p.frame))) : std::nullopt;
        const auto stateAsked = xcb_get_property (c, 0, w, stateAtom, XCB_ATOM_ATOM, 0, 1024);
        const auto extentsAsked = xcb_get_property (c, 0, w, extentsAtom, XCB_ATOM_CARDINAL, 0, 4);
        const auto iconicAsked = xcb_get_property (c, 0, w, iconicAtom, iconicAtom, 0, static_cast<uint32_t> (minimisedLength));
        if (first != nullptr)
            *first = attributesAsked.sequence;

        // A property's 32-bit values, where it has that type.
        const auto valuesOf = [] (const xcb_get_property_reply_t* reply, xcb_atom_t type) {
            std::vector<unsigned long> found;
            if (reply != nullptr && reply->type == type && reply->format == 32)
            {
                const auto* data = static_cast<const uint32_t*> (xcb_get_property_value (reply));
                found.assign (data, data + xcb_get_property_value_length (reply) / 4);
            }
            return found;
        };
        const auto attributes = answer (xcb_get_window_attributes_reply, c, attributesAsked);
        auto geometry = answer (xcb_get_geometry_reply, c, geometryAsked);
        auto place = answer (xcb_translate_coordinates_reply, c, placeAsked);
        Answer<xcb_get_geometry_reply_t> frame;
        if (frameAsked.has_value())
            frame = answer (xcb_get_geometry_reply, c, *frameAsked);
        const auto state = answer (xcb_get_property_reply, c, stateAsked);
        const auto extents = answer (xcb_get_property_reply, c, extentsAsked);
        auto iconic = answer (xcb_get_property_reply, c, iconicAsked);

        if (attributes != nullptr)
        {
            r.mapped = attributes->map_state != XCB_MAP_STATE_UNMAPPED;
            r.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        }
        if (geometry != nullptr && place != nullptr && place->same_screen != 0)
            r.content = placement::Box { place->dst_x, place->dst_y, geometry->width, geometry->height };
        // A child of the root window as it lies on the screen, its border included.
        if (frame != nullptr)
            r.frameWindow = placement::Box { frame->x, frame->y, frame->width + 2 * frame->border_width, frame->height + 2 * frame->border_width };
        if (windowsystem::x11::supports (d, "_NET_WM_STATE_MAXIMIZED_VERT"))
        {
            const auto named = valuesOf (state.get(), XCB_ATOM_ATOM);
            const auto atoms = windowsystem::x11::maximisedAtoms (d);
            const auto has = [&] (Atom a) { return std::find (named.begin(), named.end(), a) != named.end(); };
            r.maximisedVert = has (atoms[0]);
            r.maximisedHorz = has (atoms[1]);
        }
        if (const auto e = valuesOf (extents.get(), XCB_ATOM_CARDINAL); e.size() == 4)
            r.extents = placement::Edges { static_cast<int> (e[2]), static_cast<int> (e[0]), static_cast<int> (e[3]), static_cast<int> (e[1]) };
        // Minimised as the framework reads it (the window manager's WM_STATE iconic).
        if (juce::ComponentPeer* peer = p.window.getPeer(); peer != nullptr && peer->getNativeHandle() == p.handle)
            if (const auto v = valuesOf (iconic.get(), iconicAtom); ! v.empty())
                r.minimised = v[0] == IconicState;
        if (r.content.has_value())
            r.workArea = workAreaOf (d, *r.content);
        if (first != nullptr)
            lastAnswers = { &p, *first, windowsystem::x11::rootOf (d), iconicAtom, std::move (geometry), std::move (place), std::move (iconic) };
        return r;
    }

    //==============================================================================
    // Requests
    // The framework's size limits, with the place last asked for and the static gravity, which
    // every window manager takes as the content's place: a window manager that takes the window
    // in later puts the content at that place, not somewhere of its own choosing.
    static void writeHints (::Display* d, WindowPlacement& p)
    {
        XSizeHints hints = p.limits != nullptr ? p.limits->hints : XSizeHints {};
        hints.flags |= PWinGravity;
        hints.win_gravity = StaticGravity;
        if (const auto& asked = p.state.asked)
        {
            hints.flags |= USPosition | USSize;
            hints.x = asked->x;
            hints.y = asked->y;
            hints.width = asked->width;
            hints.height = asked->height;
        }
        original.setHints (d, handleOf (p), &hints);
    }

    // The maximised states named in the window's state before a window manager takes it in, each
    // once, beside any others.
    static void nameMaximised (::Display* d, WindowPlacement& p)
    {
        auto state = windowsystem::x11::values (d, handleOf (p), "_NET_WM_STATE", XA_ATOM);
        for (const Atom a : windowsystem::x11::maximisedAtoms (d))
            if (std::find (state.begin(), state.end(), a) == state.end())
                state.push_back (a);
        std::vector<long> atoms (state.begin(), state.end());
        juce::X11Symbols::getInstance()->xChangeProperty (d, handleOf (p), juce::XWindowSystemUtilities::Atoms::getCreating (d, "_NET_WM_STATE"),
                                                          XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*> (atoms.data()),
                                                          static_cast<int> (atoms.size()));
    }

    // Has the framework read the window's place anew: a report of it goes first in the queue,
    // where none waits there yet (frameworkRead follows it as the framework reads it). What the
    // window is read as then is read anew.
    static void refresh (::Display* d, WindowPlacement& p)
    {
        p.refreshOwed = false;
        p.readingServesBefore.reset();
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

    static bool isRefresh (const XEvent& e, ::Window w) { return e.type == GravityNotify && e.xgravity.send_event == True && e.xgravity.window == w; }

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
                l.found = l.found || isRefresh (*e, l.window);
                return False;
            },
            reinterpret_cast<XPointer> (&look));
        return look.found;
    }

    //==============================================================================
    // Events
    // The placement an event is of, and what it is to the placement's machine: the events the
    // placements follow, each by the window it names (the placement's window, found by byWindow,
    // or its frame, by byFrame); no placement for any other. The one list of them, for the events
    // taken from the queue and for a look at the next one there.
    struct Followed
    {
        WindowPlacement* placement = nullptr;
        placement::EventKind kind {};
    };

    template <typename ByWindow, typename ByFrame>
    static Followed followedBy (::Display* d, const XEvent& event, ByWindow&& byWindow, ByFrame&& byFrame)
    {
        using Kind = placement::EventKind;
        using juce::XWindowSystemUtilities::Atoms;
        const auto windowOrFrame = [&] (::Window w) {
            WindowPlacement* p = byWindow (w);
            return p != nullptr ? p : byFrame (w);
        };
        switch (event.type)
        {
            case ReparentNotify: return { byWindow (event.xreparent.window), Kind::reparent };
            case MapNotify: return { windowOrFrame (event.xmap.window), Kind::map };
            case UnmapNotify: return { windowOrFrame (event.xunmap.window), Kind::unmap };
            case ConfigureNotify:
                if (WindowPlacement* p = byWindow (event.xconfigure.window))
                    return { p, Kind::configure };
                return { byFrame (event.xconfigure.window), Kind::frameConfigure };
            case PropertyNotify:
                if (WindowPlacement* p = byWindow (event.xproperty.window))
                {
                    if (event.xproperty.atom == Atoms::getIfExists (d, "_NET_WM_STATE"))
                        return { p, Kind::stateChange };
                    if (event.xproperty.atom == Atoms::getIfExists (d, "_NET_FRAME_EXTENTS"))
                        return { p, Kind::extentsChange };
                }
                return {};
            case GravityNotify:
                if (WindowPlacement* p = byWindow (event.xgravity.window); p != nullptr && isRefresh (event, handleOf (*p)))
                    return { p, Kind::frameworkRead };
                return {};
            default: return {};
        }
    }

    // The placement whose machine the event ran through, if any.
    static WindowPlacement* follow (::Display* d, XEvent& event)
    {
        const Followed of = followedBy (d, event, byHandle, byFrame);
        if (of.placement == nullptr)
            return nullptr;
        WindowPlacement& p = *of.placement;
        placement::Event e;
        e.kind = of.kind;
        if (of.kind == placement::EventKind::reparent)
        {
            setFrame (p, frameAround (d, p, event.xreparent.parent));
            e.flag = p.frame != 0;
        }
        else if (of.kind == placement::EventKind::map && p.frame == 0 && p.state.managed())
            setFrame (p, frameAround (d, p, handleOf (p)));
        else if (of.kind == placement::EventKind::configure)
        {
            // A window manager's own report names the content's place on the screen.
            const auto& c = event.xconfigure;
            e.flag = c.send_event == True && c.event == c.window;
            if (e.flag)
                e.box = placement::Box { c.x, c.y, c.width, c.height };
        }
        // What the event reports is kept from the framework where the machine says so.
        if (step (d, p, e, &event).swallow)
            event.xany.window = None;
        return &p;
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

    // A reading taken without the frame serves nothing once the frame is known.
    static void setFrame (WindowPlacement& p, unsigned long frame)
    {
        if (frame != p.frame)
            p.readingServesBefore.reset();
        p.frame = frame;
    }

    static unsigned long frameAround (::Display* d, const WindowPlacement& p, ::Window from)
    {
        const ::Window top = topLevelOf (d, from);
        return top == handleOf (p) ? 0 : top;
    }

    //==============================================================================
    // The program's own events and questions.
    static void programEvent (WindowPlacement& p, placement::EventKind kind, juce::Rectangle<int> screen)
    {
        ::Display* d = windowsystem::x11::display();
        placement::Event e;
        e.kind = kind;
        e.box = boxOf (screen);
        if (d != nullptr)
        {
            if (juce::ComponentPeer* peer = p.window.getPeer())
                current (p, *peer);
            step (d, p, e);
            return;
        }
        p.state = placement::transition (p.state, e).state;
    }

    static placement::Reading readNow (const WindowPlacement& p)
    {
        if (windowsystem::displayLost())
            return p.lastReading;
        ::Display* d = windowsystem::x11::display();
        juce::ComponentPeer* peer = p.window.getPeer();
        if (d == nullptr || peer == nullptr || peer->getNativeHandle() != p.handle)
        {
            placement::Reading r;
            r.scale = juce::Desktop::getInstance().getGlobalScaleFactor();
            return r;
        }
        juce::XWindowSystemUtilities::ScopedXLock lock;
        return readNow (d, p);
    }

    // A placement that goes is no longer answered for.
    static void forget (const WindowPlacement& p)
    {
        if (serving == &p)
            serving = nullptr;
        if (lastAnswers.owner == &p)
            lastAnswers = {};
    }

    static std::optional<juce::BorderSize<int>> frameAnnounced (const WindowPlacement& p)
    {
        ::Display* d = windowsystem::x11::display();
        juce::ComponentPeer* peer = p.window.getPeer();
        if (d == nullptr || peer == nullptr)
            return std::nullopt;
        const auto e = windowsystem::x11::values (d, windowsystem::x11::handleOf (*peer), "_NET_FRAME_EXTENTS", XA_CARDINAL);
        if (e.size() != 4)
            return std::nullopt;
        return juce::BorderSize<int> (static_cast<int> (e[2]), static_cast<int> (e[0]), static_cast<int> (e[3]), static_cast<int> (e[1]));
    }
};

void windowsystem::x11::hookEventReading() { WindowSystemHooks::install(); }

WindowPlacement::WindowPlacement (juce::TopLevelWindow& w)
    : window (w), resizable (dynamic_cast<juce::ResizableWindow*> (&w)), traceName (Trace::nameOf (w))
{
    WindowSystemHooks::install();
    placements().push_back (this);
}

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

std::optional<juce::BorderSize<int>> WindowPlacement::frameAnnounced() const { return WindowSystemHooks::frameAnnounced (*this); }

bool WindowPlacement::showMaximised (const placement::Box& normal)
{
    ::Display* d = windowsystem::x11::display();
    if (d == nullptr || ! windowsystem::x11::windowManagerRuns (d) || ! windowsystem::x11::supports (d, "_NET_WM_STATE_MAXIMIZED_VERT"))
        return false;
    WindowSystemHooks::programEvent (*this, placement::EventKind::showMaximised, rectangleOf (normal));
    return true;
}

void WindowPlacement::place (const placement::Box& content)
{
    WindowSystemHooks::programEvent (*this, placement::EventKind::place, rectangleOf (content));
}

void WindowPlacement::fillWorkArea()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (window.getScreenBounds());
    if (display == nullptr)
        return;
    const auto area = windowsystem::workArea (*display);
    if (! windowsystem::windowManagerRuns())
    {
        // Nothing frames the window: its content covers the work area, and the framework keeps it
        // full screen (it does not move it for that).
        window.setBounds (area);
        goFullScreen();
        return;
    }
    // Its normal place where it is now, its frame kept on the work area as a restore keeps it.
    if (showMaximised (boxOf (toScreen (keptOnWorkArea (window.getBounds(), std::nullopt)))))
        return;
    // A window manager that keeps no maximised state: once it has framed the window, the window
    // and its frame lie whole on the work area.
    WindowSystemHooks::programEvent (*this, placement::EventKind::fillWorkArea, toScreen (area));
}

void WindowPlacement::keepFrameOnWorkArea()
{
    if (! windowsystem::windowManagerRuns())
        return;
    if (const auto area = workAreaOnScreen (boxOf (toScreen (window.getScreenBounds()))))
        WindowSystemHooks::programEvent (*this, placement::EventKind::keepOnWorkArea, rectangleOf (*area));
}

void WindowPlacement::setNormalPlace (juce::Rectangle<int> content)
{
    if (isMaximised())
        WindowSystemHooks::programEvent (*this, placement::EventKind::setNormal, toScreen (content));
    else
        window.setBounds (content);
}

SavedWindowState WindowPlacement::savedState() const
{
    // One reading for the whole save: the place and "maximised" of the same moment.
    const placement::Reading now = WindowSystemHooks::readNow (*this);
    SavedWindowState saved = savedStateOf (state, now, window.getBounds());
    // Without a window manager, the framework keeps a maximised window full screen; one that starts
    // later takes the window in as it is, still maximised for the editor.
    saved.maximised = saved.maximised || (state.manager != placement::Manager::maximises && fullScreen());
    if (Trace::get().on())
        Trace::get().line (traceName, "save |" + placement::readingText (now) + " #=> " + saved.toString().toStdString());
    return saved;
}

bool WindowPlacement::isMaximised() const
{
    return placement::isMaximised (state, WindowSystemHooks::readNow (*this)) || (state.manager != placement::Manager::maximises && fullScreen());
}
#else
struct WindowPlacement::Limits
{
};

WindowPlacement::WindowPlacement (juce::TopLevelWindow& w)
    : window (w), resizable (dynamic_cast<juce::ResizableWindow*> (&w)), traceName (Trace::nameOf (w))
{
    placements().push_back (this);
}

bool WindowPlacement::askForFrame() { return false; }
std::optional<juce::BorderSize<int>> WindowPlacement::frameAnnounced() const { return std::nullopt; }
bool WindowPlacement::showMaximised (const placement::Box&) { return false; }
void WindowPlacement::place (const placement::Box&) {}

namespace
{
std::optional<placement::Box> workAreaOnScreen (const placement::Box& content) { return workAreaFromLogical (content); }
} // namespace

void WindowPlacement::fillWorkArea()
{
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (window.getScreenBounds()))
    {
        window.setBounds (display->userArea);
        goFullScreen();
    }
}

void WindowPlacement::keepFrameOnWorkArea() {}
void WindowPlacement::setNormalPlace (juce::Rectangle<int> content) { window.setBounds (content); }

SavedWindowState WindowPlacement::savedState() const { return { fullScreen(), window.getBounds().toDouble(), std::nullopt }; }
bool WindowPlacement::isMaximised() const { return fullScreen(); }
#endif

SavedWindowState savedStateOf (const placement::State& state, const placement::Reading& now, juce::Rectangle<int> bounds)
{
    SavedWindowState saved;
    saved.maximised = placement::isMaximised (state, now);
    const auto place = placement::placeToSave (state, now);
    saved.bounds = bounds.toDouble();
    if (place.has_value())
    {
        // To the window system's pixel: decimals where the place lies between two logical pixels.
        const placement::Box& c = place->content;
        saved.bounds = { placement::savedLogical (c.x, now.scale), placement::savedLogical (c.y, now.scale), placement::savedLogical (c.width, now.scale),
                         placement::savedLogical (c.height, now.scale) };
    }
    if (place.has_value() && place->frame.has_value())
        saved.frame = juce::BorderSize<int> (place->frame->top, place->frame->left, place->frame->bottom, place->frame->right);
    return saved;
}

void WindowPlacement::goFullScreen()
{
    if (resizable != nullptr)
        resizable->setFullScreen (true);
}

WindowPlacement::~WindowPlacement()
{
#if JUCE_LINUX || JUCE_BSD
    WindowSystemHooks::forget (*this);
#endif
    auto& all = placements();
    all.erase (std::remove (all.begin(), all.end(), this), all.end());
}

juce::BorderSize<int> WindowPlacement::frameToKeep (std::optional<juce::BorderSize<int>> savedFrame) const
{
    return windowsystem::windowManagerRuns() ? frameAnnounced().value_or (savedFrame.value_or (juce::BorderSize<int>())) : juce::BorderSize<int>();
}

juce::Rectangle<int> WindowPlacement::keptOnWorkArea (juce::Rectangle<int> content, std::optional<juce::BorderSize<int>> savedFrame) const
{
    // The frame the window will have, kept on the work area whole: its edges in logical pixels
    // rounded up.
    const juce::BorderSize<int> frame = frameToKeep (savedFrame);
    const float scale = juce::Desktop::getInstance().getGlobalScaleFactor();
    const auto edge = [scale] (int screen) { return static_cast<int> (std::ceil (static_cast<float> (screen) / scale)); };
    const juce::Rectangle<int> frameArea (content.getX() - edge (frame.getLeft()), content.getY() - edge (frame.getTop()),
                                          content.getWidth() + edge (frame.getLeftAndRight()), content.getHeight() + edge (frame.getTopAndBottom()));
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (content))
    {
        const placement::Box kept = placement::frameKeptOnArea (boxOf (frameArea), boxOf (windowsystem::workArea (*display)));
        content.translate (kept.x - frameArea.getX(), kept.y - frameArea.getY());
    }
    return content;
}

namespace
{
// The window at that size centred on the work area of the main display (where it is, without one).
juce::Rectangle<int> centredOnMainWorkArea (const juce::Component& window, int width, int height)
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    if (display == nullptr)
        return window.getBounds().withSize (width, height);
    const auto area = windowsystem::workArea (*display);
    return { area.getCentreX() - width / 2, area.getCentreY() - height / 2, width, height };
}
} // namespace

juce::Rectangle<int> WindowPlacement::centredOnWorkArea (int width, int height) const
{
    return keptOnWorkArea (centredOnMainWorkArea (window, width, height), std::nullopt);
}

bool WindowPlacement::restore (const juce::String& savedText, Reach reach)
{
    const auto saved = SavedWindowState::parse (savedText);
    if (! saved.has_value())
        return false;
    // The saved place on the screen, to the window system's pixel (the framework would round it
    // to a whole logical one), its frame kept on the work area there.
    const double scale = juce::Desktop::getInstance().getGlobalScaleFactor();
    const auto& b = saved->bounds;
    placement::Box content { placement::onScreen (b.getX(), scale), placement::onScreen (b.getY(), scale), placement::onScreen (b.getWidth(), scale),
                             placement::onScreen (b.getHeight(), scale) };
    if (reach == Reach::frameOnWorkArea)
    {
        if (const auto area = workAreaOnScreen (content))
        {
            const auto f = frameToKeep (saved->frame);
            content = placement::frameOnArea (content, { f.getTop(), f.getLeft(), f.getBottom(), f.getRight() }, *area);
        }
    }
    else if (const auto logical = rectangleOf (placement::toLogical (content, scale)); partOnScreen (logical) != logical)
        content = boxOf (toScreen (partOnScreen (logical)));
    const bool shownMaximised = saved->maximised && showMaximised (content);
    place (content);
    window.setBounds (rectangleOf (placement::toLogical (content, scale)));
    // The frame the window manager puts may be another than the one it said or was saved (some
    // say none: twm, fluxbox): once framed, the frame lies on the work area all the same.
    if (reach == Reach::frameOnWorkArea)
        keepFrameOnWorkArea();
    if (saved->maximised && ! shownMaximised && ! windowsystem::windowManagerRuns())
        goFullScreen();
    return true;
}

juce::Rectangle<int> WindowPlacement::partOnScreen (juce::Rectangle<int> content)
{
    // As the framework restores a window: where less than 32 x 32 pixels of it are on the screens,
    // it is moved onto the work area of its display (made smaller where it is larger).
    auto& displays = juce::Desktop::getInstance().getDisplays();
    auto monitors = displays.getRectangleList (true);
    monitors.clipTo (content);
    const auto onScreen = monitors.getBounds();
    if (onScreen.getWidth() * onScreen.getHeight() >= 32 * 32)
        return content;
    const auto* display = displays.getDisplayForRect (content);
    if (display == nullptr)
        return content;
    const auto area = display->userArea;
    content.setSize (juce::jmin (content.getWidth(), area.getWidth()), juce::jmin (content.getHeight(), area.getHeight()));
    content.setPosition (juce::jlimit (area.getX(), area.getRight() - content.getWidth(), content.getX()),
                         juce::jlimit (area.getY(), area.getBottom() - content.getHeight(), content.getY()));
    return content;
}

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

void setNormalPlace (juce::ResizableWindow& window, juce::Rectangle<int> content)
{
    for (WindowPlacement* p : placements())
        if (&p->window == &window)
            return p->setNormalPlace (content);
    window.setBounds (content);
}

juce::Rectangle<int> centredOnWorkArea (const juce::ResizableWindow& window, int width, int height)
{
    for (const WindowPlacement* p : placements())
        if (&p->window == &window)
            return p->centredOnWorkArea (width, height);
    return centredOnMainWorkArea (window, width, height);
}
