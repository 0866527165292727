/*
 * Looks at windows from the server's side, over a connection separate from the toolkit's. Pixels,
 * map state and properties are asked for afresh on each call, while minimise requests and shown
 * windows are gathered from events that the constructor subscribes to. Those events wait in Xlib's
 * queue until readEvents() sorts them into the members, which askedToMinimise() and shownWindows()
 * do before they answer. The results pile up for the life of the object; nothing here clears them.
 */
#include "tests/app/xscreen.h"

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace xscreen
{
namespace
{
// The True asks only for an atom that already exists: a name no client has used gives None and is
// not created by the question, which knows() depends on.
Atom knownAtom (Display* display, const char* name) { return XInternAtom (display, name, True); }
} // namespace

Screen::Screen()
{
    // The requests to a window manager reach every client that listens to the root window's
    // children.
    if (display != nullptr)
    {
        XSelectInput (display, DefaultRootWindow (display), SubstructureNotifyMask);
        // Makes sure the server has the subscription before the constructor returns, so a window
        // shown right afterwards is not missed.
        XSync (display, False);
    }
}

int Screen::countPixels (void* nativeWindow, int x, int y, int width, int height, const std::function<bool (std::uint32_t rgb)>& test) const
{
    if (display == nullptr || width <= 0 || height <= 0)
        return -1;
    XImage* image = XGetImage (display, reinterpret_cast<Window> (nativeWindow), x, y, static_cast<unsigned> (width), static_cast<unsigned> (height),
                               AllPlanes, ZPixmap);
    // A window that is unmapped or gone makes the request fail; the base class's error handler
    // lets the call return null here, where Xlib's default handler would end the process.
    if (image == nullptr)
        return -1;
    int count = 0;
    // The mask keeps the low 24 bits, so the test never sees an alpha or padding byte.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if (test (static_cast<std::uint32_t> (XGetPixel (image, column, row)) & 0xffffffu))
                ++count;
    XDestroyImage (image);
    return count;
}

bool Screen::isViewable (void* nativeWindow) const
{
    XWindowAttributes attributes {};
    return display != nullptr && nativeWindow != nullptr
           && XGetWindowAttributes (display, reinterpret_cast<Window> (nativeWindow), &attributes) != 0 && attributes.map_state == IsViewable;
}

void Screen::click (int x, int y)
{
    if (display == nullptr)
        return;
    // Screen -1 stands for the screen the pointer is on.
    XTestFakeMotionEvent (display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent (display, 1, True, CurrentTime);
    XTestFakeButtonEvent (display, 1, False, CurrentTime);
    XSync (display, False);
}

bool Screen::isAbove (void* nativeWindow) const
{
    const auto states = values (nativeWindow, "_NET_WM_STATE");
    // If the atom does not exist on the server, no window can carry the state, so None already
    // means no.
    const Atom above = display != nullptr ? knownAtom (display, "_NET_WM_STATE_ABOVE") : None;
    return above != None && std::find (states.begin(), states.end(), above) != states.end();
}

std::vector<unsigned long> Screen::values (void* nativeWindow, const char* property) const
{
    std::vector<unsigned long> found;
    const Atom name = display != nullptr ? knownAtom (display, property) : None;
    if (name == None || nativeWindow == nullptr)
        return found;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // Reads at most 64 items of 32 bits from the start of the property; a longer list is cut
    // there.
    if (XGetWindowProperty (display, reinterpret_cast<Window> (nativeWindow), name, 0, 64, False, AnyPropertyType, &type, &format, &count,
                            &remaining, &data)
            == Success
        && format == 32 && data != nullptr)
    {
        // Xlib hands over items of format 32 as an array of long, which is 8 bytes each on 64-bit
        // Linux, so reading them as 32-bit integers would split them.
        const auto* items = reinterpret_cast<const unsigned long*> (data);
        found.assign (items, items + count);
    }
    if (data != nullptr)
        XFree (data);
    return found;
}

bool Screen::offersClose (void* nativeWindow) const { return offers (nativeWindow, "WM_DELETE_WINDOW"); }

bool Screen::offers (void* nativeWindow, const char* protocol) const
{
    const auto protocols = values (nativeWindow, "WM_PROTOCOLS");
    const Atom offered = display != nullptr ? knownAtom (display, protocol) : None;
    return offered != None && std::find (protocols.begin(), protocols.end(), offered) != protocols.end();
}

bool Screen::knows (const char* name) const { return display != nullptr && knownAtom (display, name) != None; }

std::optional<unsigned long> Screen::decorationsAsked (void* nativeWindow) const
{
    // Flags, functions, decorations, ...: the decorations count where the flags say so.
    const auto hints = values (nativeWindow, "_MOTIF_WM_HINTS");
    // Bit 2 of the flags marks the third value as set. Hints of 2, 0, 0 therefore return 0, a
    // request for no decorations, whereas flags of 1 return nothing.
    if (hints.size() < 3 || (hints[0] & 2) == 0)
        return std::nullopt;
    return hints[2];
}

bool Screen::askedToMinimise (void* nativeWindow)
{
    readEvents();
    return minimiseRequests.count (reinterpret_cast<Window> (nativeWindow)) > 0;
}

std::vector<Screen::Shown> Screen::shownWindows()
{
    readEvents();
    return shown;
}

void Screen::readEvents()
{
    if (display == nullptr)
        return;
    // Looked up on each call, as a client may create the atom only after this connection was made.
    const Atom changeState = knownAtom (display, "WM_CHANGE_STATE");
    XEvent event;
    // Takes just the events that have arrived and never waits for more, so a caller expecting a
    // window may have to ask again.
    while (XPending (display) > 0)
    {
        XNextEvent (display, &event);
        if (event.type == ClientMessage && changeState != None && event.xclient.message_type == changeState && event.xclient.data.l[0] == IconicState)
            minimiseRequests.insert (event.xclient.window);
        else if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow (display))
            places[event.xcreatewindow.window] = { event.xcreatewindow.x, event.xcreatewindow.y };
        else if (event.type == ConfigureNotify && event.xconfigure.event == DefaultRootWindow (display))
            places[event.xconfigure.window] = { event.xconfigure.x, event.xconfigure.y };
        else if (event.type == MapNotify && event.xmap.event == DefaultRootWindow (display) && ! event.xmap.override_redirect)
        {
            // A window neither created nor moved since the subscription has no entry yet, and the
            // lookup then adds one at (0, 0).
            const auto place = places[event.xmap.window];
            shown.push_back ({ event.xmap.window, place.first, place.second });
        }
    }
}
} // namespace xscreen
