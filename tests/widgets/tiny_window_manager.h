#pragma once
// A window manager at its least, for the widget tests that need one on a second connection to
// their own X server (include after the test framework and with the framework's X headers).

#include "tests/widgets/widget_fixture.h"
#include "widgets/windowsystem/eventpump.h"

#include <X11/Xlib.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace widgettest
{
// It redirects what the root window's children ask, puts the editor's window (its client: the one
// the test names, or the first that asks to be shown where frameNext is set) in a frame of its own,
// below a title bar, when the window asks to be shown, and notes the places the window asks for
// from then on without moving it. Every other window's requests go through as asked. Its events
// are read only when the test asks (process).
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
        if (display != nullptr)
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
        }
        XSync (display, False);
    }

    // Shows the frame and the window in it.
    void show()
    {
        XMapWindow (display, client);
        XMapWindow (display, frame);
        XSync (display, False);
    }

    ::Display* display = nullptr;
    ::Window root = 0;
    ::Window client = 0; // the window to frame, set by the test
    bool frameNext = false; // or the next window that asks to be shown
    ::Window frame = 0;
    static constexpr int kFrameX = 0, kFrameY = 0, kTitleHeight = 20;
    // The places the client asked for once framed (relative to the frame, as the request names
    // them: with the static gravity, the content's place on the screen).
    std::vector<juce::Point<int>> asked;

private:
    void takeIn (::Window w)
    {
        if (frameNext && client == 0)
            client = w;
        if (w != client || frame != 0)
        {
            XMapWindow (display, w);
            return;
        }
        XWindowAttributes a {};
        XGetWindowAttributes (display, w, &a);
        frame = XCreateSimpleWindow (display, root, kFrameX, kFrameY, static_cast<unsigned int> (a.width),
                                     static_cast<unsigned int> (a.height + kTitleHeight), 0, 0, 0);
        XSelectInput (display, frame, SubstructureRedirectMask | SubstructureNotifyMask);
        XReparentWindow (display, w, frame, 0, kTitleHeight);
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
