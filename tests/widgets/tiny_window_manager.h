#pragma once
// A window manager at its least, for the widget tests that need one on a second connection to
// their own X server (include after the test framework and with the framework's X headers).

#include "tests/widgets/widget_fixture.h"
#include "widgets/windowsystem/eventpump.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>
#include <vector>

namespace widgettest
{
// It redirects what the root window's children ask, puts the editor's window (its client: the one
// the test names, or the first that asks to be shown where frameNext is set) in a frame of its own,
// below a title bar (whose edges it names on the window), when the window asks to be shown, and
// notes the places the window asks for from then on without moving it. Every other window's
// requests go through as asked. Its events are read only when the test asks (process); it moves,
// maximises and minimises the window when the test asks, as a user asks a window manager. Started
// after the window shows, it takes the window in when the test asks (takeInShown).
class TinyWindowManager
{
public:
    TinyWindowManager() : display (XOpenDisplay (nullptr))
    {
        if (display == nullptr)
            return;
        root = DefaultRootWindow (display);
        XSelectInput (display, root, SubstructureRedirectMask | SubstructureNotifyMask);
        XSync (display, False);
    }

    // Closing the connection ends the redirect, and destroys the frame.
    ~TinyWindowManager()
    {
        if (display == nullptr)
            return;
        if (saysItMaximises)
            XDeleteProperty (display, root, atom ("_NET_SUPPORTED"));
        XCloseDisplay (display);
    }

    TinyWindowManager (const TinyWindowManager&) = delete;
    TinyWindowManager& operator= (const TinyWindowManager&) = delete;

    // Handles every event that has come so far (all that the server sent before this call).
    void process()
    {
        XSync (display, False);
        while (XPending (display) > 0)
        {
            XEvent event {};
            XNextEvent (display, &event);
            if (event.type == MapRequest)
                takeIn (event.xmaprequest.window);
            else if (event.type == ConfigureRequest)
                configure (event.xconfigurerequest);
            else if (event.type == UnmapNotify)
                focusBackFrom (event.xunmap.window);
            else if (event.type == DestroyNotify)
                focusBackFrom (event.xdestroywindow.window);
        }
        XSync (display, False);
    }

    // Shows the frame and the window in it, its state normal (WM_STATE, as every window manager
    // sets it on a window it shows).
    void show()
    {
        mapClient();
        mapFrame();
    }

    // The two steps of show, which a program may read apart: the window mapped in its frame (not
    // on the screen yet), its state normal; then the frame.
    void mapClient()
    {
        setState (NormalState);
        XMapWindow (display, client);
        XSync (display, False);
    }

    void mapFrame()
    {
        XMapWindow (display, frame);
        XSync (display, False);
    }

    // Takes in the window, which shows already (the window manager started after it), as a window
    // manager takes in the windows it finds on the screen as it starts: in a frame that keeps the
    // content where it is, shown at once.
    void takeInShown()
    {
        XWindowAttributes a {};
        XGetWindowAttributes (display, client, &a);
        frameAt (client, a.x, a.y - kTitleHeight, a.width, a.height);
        show();
    }

    // Moves the frame, and tells the window where its content is now, as a window manager does
    // for a move that leaves the window's size (a report of its own, sent to the window).
    void moveFrame (int x, int y)
    {
        XMoveWindow (display, frame, x, y);
        XWindowAttributes a {};
        XGetWindowAttributes (display, client, &a);
        XEvent report {};
        report.xconfigure.type = ConfigureNotify;
        report.xconfigure.event = client;
        report.xconfigure.window = client;
        report.xconfigure.x = x;
        report.xconfigure.y = y + kTitleHeight;
        report.xconfigure.width = a.width;
        report.xconfigure.height = a.height;
        XSendEvent (display, client, False, StructureNotifyMask, &report);
    }

    // Moves the window inside its frame (the frame where it is), as a window manager whose title
    // bar changes its height.
    void moveInFrame (int x, int y)
    {
        XMoveWindow (display, client, x, y);
        XSync (display, False);
    }

    // Gives the window a size of its own, its frame as it was.
    void resize (int width, int height)
    {
        XResizeWindow (display, client, static_cast<unsigned int> (width), static_cast<unsigned int> (height));
        XSync (display, False);
    }

    // Says it keeps windows maximised (_NET_SUPPORTED on the root window, taken away again as it
    // ends), as a window manager of the desktop conventions does.
    void sayItMaximises()
    {
        std::vector<long> supported;
        for (const char* name : { "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ" })
            supported.push_back (static_cast<long> (atom (name)));
        setProperty (root, "_NET_SUPPORTED", XA_ATOM, supported);
        saysItMaximises = true;
        XSync (display, False);
    }

    // Maximises the window: its frame across the screen, the state named on the window.
    void maximise()
    {
        const int width = DisplayWidth (display, DefaultScreen (display)), height = DisplayHeight (display, DefaultScreen (display));
        XMoveResizeWindow (display, frame, 0, 0, static_cast<unsigned int> (width), static_cast<unsigned int> (height));
        XResizeWindow (display, client, static_cast<unsigned int> (width), static_cast<unsigned int> (height - kTitleHeight));
        setProperty (client, "_NET_WM_STATE", XA_ATOM,
                     { static_cast<long> (atom ("_NET_WM_STATE_MAXIMIZED_VERT")), static_cast<long> (atom ("_NET_WM_STATE_MAXIMIZED_HORZ")) });
        XSync (display, False);
    }

    // Minimises the window: its state iconic, the window and its frame off the screen (its
    // maximised state kept).
    void minimise()
    {
        setState (IconicState);
        XUnmapWindow (display, client);
        XUnmapWindow (display, frame);
        XSync (display, False);
    }

    ::Display* display = nullptr;
    ::Window root = 0;
    ::Window client = 0; // the window to frame, set by the test
    bool frameNext = false; // or the next window that asks to be shown
    // Where set (by the test), it gives every other window the keyboard focus as it shows it, and
    // gives it back to the window that had it before when that window goes, as window managers do.
    bool focusesWindows = false;
    ::Window frame = 0;
    static constexpr int kFrameX = 0, kFrameY = 0, kTitleHeight = 20;
    // The places the client asked for once framed (relative to the frame, as the request names
    // them: with the static gravity, the content's place on the screen).
    std::vector<juce::Point<int>> asked;

private:
    Atom atom (const char* name) { return XInternAtom (display, name, False); }

    void setProperty (::Window w, const char* name, Atom type, const std::vector<long>& values)
    {
        XChangeProperty (display, w, atom (name), type, 32, PropModeReplace, reinterpret_cast<const unsigned char*> (values.data()),
                         static_cast<int> (values.size()));
    }

    void setState (long state)
    {
        const Atom wmState = atom ("WM_STATE");
        const long values[] = { state, 0 };
        XChangeProperty (display, client, wmState, wmState, 32, PropModeReplace, reinterpret_cast<const unsigned char*> (values), 2);
    }

    bool saysItMaximises = false;
    std::vector<std::pair<::Window, ::Window>> focusedFrom; // each window focused, and the one that had the focus

    void focusBackFrom (::Window gone)
    {
        for (auto it = focusedFrom.begin(); it != focusedFrom.end(); ++it)
        {
            if (it->first != gone)
                continue;
            const ::Window before = it->second;
            focusedFrom.erase (it);
            XWindowAttributes a {};
            if (before > PointerRoot && XGetWindowAttributes (display, before, &a) != 0 && a.map_state == IsViewable)
                XSetInputFocus (display, before, RevertToParent, CurrentTime);
            return;
        }
    }

    void takeIn (::Window w)
    {
        if (frameNext && client == 0)
            client = w;
        if (w != client || frame != 0)
        {
            XMapWindow (display, w);
            if (focusesWindows)
            {
                ::Window before = 0;
                int revertTo = 0;
                XGetInputFocus (display, &before, &revertTo);
                focusedFrom.emplace_back (w, before);
                XSetInputFocus (display, w, RevertToParent, CurrentTime);
            }
            return;
        }
        XWindowAttributes a {};
        XGetWindowAttributes (display, w, &a);
        frameAt (w, kFrameX, kFrameY, a.width, a.height);
    }

    // The window put in a new frame at that place, below its title bar, whose edges it names on
    // the window.
    void frameAt (::Window w, int x, int y, int width, int height)
    {
        frame = XCreateSimpleWindow (display, root, x, y, static_cast<unsigned int> (width), static_cast<unsigned int> (height + kTitleHeight), 0, 0, 0);
        XSelectInput (display, frame, SubstructureRedirectMask | SubstructureNotifyMask);
        XReparentWindow (display, w, frame, 0, kTitleHeight);
        setProperty (w, "_NET_FRAME_EXTENTS", XA_CARDINAL, { 0, 0, kTitleHeight, 0 });
    }

    void configure (const XConfigureRequestEvent& r)
    {
        if (r.window == client && frame != 0)
        {
            if ((r.value_mask & (CWX | CWY)) != 0)
                asked.emplace_back (r.x, r.y);
            return;
        }
        XWindowChanges changes {};
        changes.x = r.x;
        changes.y = r.y;
        changes.width = r.width;
        changes.height = r.height;
        changes.border_width = r.border_width;
        changes.sibling = r.above;
        changes.stack_mode = r.detail;
        XConfigureWindow (display, r.window, static_cast<unsigned int> (r.value_mask), &changes);
    }
};

// The framework's connection to the display.
inline ::Display* frameworkDisplay()
{
    auto* windows = juce::XWindowSystem::getInstanceWithoutCreating();
    return windows != nullptr ? windows->getDisplay() : nullptr;
}

// The framework has read and handled every event the server sent it before this call.
inline bool frameworkReadAll()
{
    ::Display* d = frameworkDisplay();
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        juce::X11Symbols::getInstance()->xSync (d, False);
    }
    return widgettest::runUntil ([] { return ! XEventPump::dispatchQueued(); });
}

} // namespace widgettest
