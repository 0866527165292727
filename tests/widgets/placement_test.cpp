// Where a window goes while a window manager takes it in. A window manager of the test's own, on
// a second connection to the test's X server, takes the window in as many do: it puts the window
// in a frame of its own at another place, and shows the frame only a while later. What the window
// system reports of the window meanwhile is where the frame has it, not the window's place; a
// request of the editor's in that while names the place the window was asked for.

// The test framework first: the X headers' macros (None, Bool) would clash with its names.
#include <gtest/gtest.h>

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "tests/widgets/widget_fixture.h"
#include "widgets/windowsystem/eventpump.h"
#include "widgets/windowsystem/placement.h"
#include "widgets/windowsystem/windowsystem.h"

#include <X11/Xlib.h>

#include <memory>
#include <vector>

#if JUCE_LINUX || JUCE_BSD
namespace
{
// A window manager at its least: it redirects what the root window's children ask, puts the
// editor's window (its client) in a frame of its own, below a title bar, when the window asks to be
// shown, and notes the places the window asks for from then on without moving it. Every other window's
// requests go through as asked. Its events are read only when the test asks (process).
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
    ::Window frame = 0;
    static constexpr int kFrameX = 0, kFrameY = 0, kTitleHeight = 20;
    // The places the client asked for once framed (relative to the frame, as the request names
    // them: with the static gravity, the content's place on the screen).
    std::vector<juce::Point<int>> asked;

private:
    void takeIn (::Window w)
    {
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
::Display* frameworkDisplay()
{
    auto* windows = juce::XWindowSystem::getInstanceWithoutCreating();
    return windows != nullptr ? windows->getDisplay() : nullptr;
}

// The framework has read and handled every event the server sent it before this call.
bool frameworkReadAll()
{
    ::Display* d = frameworkDisplay();
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        juce::X11Symbols::getInstance()->xSync (d, False);
    }
    return widgettest::runUntil ([] { return ! XEventPump::dispatchQueued(); });
}

TEST (WindowPlacement, AsksForItsPlaceWhileTheWindowManagerTakesItInUnshown)
{
    ASSERT_NE (frameworkDisplay(), nullptr);
    if (windowsystem::windowManagerRuns())
        GTEST_SKIP() << "needs an X server of its own, without a window manager (scripts/own-display.sh)";

    auto manager = std::make_unique<TinyWindowManager>();
    ASSERT_NE (manager->display, nullptr);
    ASSERT_TRUE (windowsystem::windowManagerRuns());
    {
        juce::DocumentWindow window ("placement", juce::Colours::black, juce::DocumentWindow::allButtons, false);
        window.setUsingNativeTitleBar (true);
        window.setResizable (true, false);
        const juce::Rectangle<int> place (300, 200, 400, 300);
        window.setBounds (place);
        window.addToDesktop (window.getDesktopWindowStyleFlags());
        WindowPlacement placement (window);
        ASSERT_NE (window.getPeer(), nullptr);
        manager->client = reinterpret_cast<::Window> (window.getPeer()->getNativeHandle());

        window.setVisible (true);
        ASSERT_TRUE (frameworkReadAll());
        manager->process();
        ASSERT_NE (manager->frame, 0u) << "the window asked to be shown";
        // The window is in the frame, below its title bar at the top left of the screen, unshown;
        // the framework reads what is reported of that.
        ASSERT_TRUE (frameworkReadAll());

        // A new size: the framework asks for the window's place with it (as it does with its first
        // paint, which may come before or after the window was framed: any such request is noted too).
        window.setSize (place.getWidth() + 20, place.getHeight());
        ASSERT_TRUE (frameworkReadAll());
        manager->process();
        const auto expected = juce::Desktop::getInstance().getDisplays().logicalToPhysical (place).getPosition();
        ASSERT_FALSE (manager->asked.empty()) << "no request for the new size";
        for (const auto at : manager->asked)
            EXPECT_EQ (at.toString(), expected.toString());

        manager->show();
        ASSERT_TRUE (frameworkReadAll());
    }
    ASSERT_TRUE (frameworkReadAll());
    manager.reset();
    ASSERT_TRUE (frameworkReadAll());
    EXPECT_FALSE (windowsystem::windowManagerRuns());
}
} // namespace
#endif
