// What the framework asks the window system again and again, answered from its events: a window's
// parent, its minimised state and where the pointer is. Each answer is checked against what the
// window system says, as a window manager of the test's own (started after the window showed)
// frames the window, minimises it and as the pointer moves, read before the framework has handled
// the events and after; and what is asked is counted by the requests the framework's connection
// sends (a question answered from the events sends none).

// The test framework first: the X headers' macros (None, Bool) would clash with its names.
#include <gtest/gtest.h>

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "tests/widgets/tiny_window_manager.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/windowsystem/placement.h"
#include "widgets/windowsystem/windowsystem.h"

#include <X11/Xlib.h>

#include <memory>

#if JUCE_LINUX || JUCE_BSD
namespace
{
using widgettest::frameworkDisplay;
using widgettest::frameworkReadAll;
using widgettest::TinyWindowManager;

// The requests the framework's connection has sent so far.
unsigned long requestsSent()
{
    juce::XWindowSystemUtilities::ScopedXLock lock;
    return NextRequest (frameworkDisplay());
}

// The window system's own answers, asked on a connection of the test's.
::Window parentOnServer (::Display* d, ::Window w)
{
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree (d, w, &root, &parent, &children, &count) == 0)
        return 0;
    if (children != nullptr)
        XFree (children);
    return parent;
}

juce::Point<int> pointerOnServer (::Display* d)
{
    ::Window root = 0, child = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    XQueryPointer (d, DefaultRootWindow (d), &root, &child, &x, &y, &wx, &wy, &mask);
    return { x, y };
}

// Every event the server has sent the framework's connection is in its queue, none handled yet.
void queueAll()
{
    juce::XWindowSystemUtilities::ScopedXLock lock;
    XSync (frameworkDisplay(), False);
}

// The framework's own questions.
::Window parentAsked (::Window w)
{
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    if (juce::X11Symbols::getInstance()->xQueryTree (frameworkDisplay(), w, &root, &parent, &children, &count) == 0)
        return 0;
    if (children != nullptr)
        juce::X11Symbols::getInstance()->xFree (children);
    return parent;
}

bool minimisedAsked (::Window w) { return juce::XWindowSystem::getInstance()->isMinimised (w); }

juce::Point<int> pointerAsked() { return juce::XWindowSystem::getInstance()->getCurrentMousePosition().roundToInt(); }

// A window with its placement (which puts the answers in place), shown on an X server of the
// test's own, and a window manager of the test's that starts after it showed.
class AnswersFromEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE (frameworkDisplay(), nullptr);
        if (windowsystem::windowManagerRuns())
            GTEST_SKIP() << "needs an X server of its own, without a window manager (scripts/own-display.sh)";
        window = std::make_unique<juce::DocumentWindow> ("Answers", juce::Colours::black, juce::DocumentWindow::allButtons, false);
        window->setUsingNativeTitleBar (true);
        window->setBounds (300, 200, 400, 300);
        window->addToDesktop (window->getDesktopWindowStyleFlags());
        placement = std::make_unique<WindowPlacement> (*window);
        window->setVisible (true);
        ASSERT_TRUE (frameworkReadAll());
        handle = reinterpret_cast<::Window> (window->getPeer()->getNativeHandle());
        manager = std::make_unique<TinyWindowManager>();
        ASSERT_NE (manager->display, nullptr);
        manager->client = handle;
    }

    void TearDown() override
    {
        placement.reset();
        window.reset();
        ASSERT_TRUE (frameworkReadAll());
        manager.reset();
        ASSERT_TRUE (frameworkReadAll());
    }

    std::unique_ptr<juce::DocumentWindow> window;
    std::unique_ptr<WindowPlacement> placement;
    std::unique_ptr<TinyWindowManager> manager;
    ::Window handle = 0;
};

TEST_F (AnswersFromEvents, AWindowsParentFollowsAWindowManagerThatStartsLaterAndIsAskedOnce)
{
    ::Display* own = manager->display;
    const ::Window root = DefaultRootWindow (own);
    EXPECT_EQ (parentAsked (handle), root);
    auto sent = requestsSent();
    EXPECT_EQ (parentAsked (handle), root);
    EXPECT_EQ (requestsSent(), sent) << "asked again with nothing changed";

    // Framed: the report of it is on its way or in the queue, not handled yet.
    manager->takeInShown();
    ASSERT_NE (manager->frame, 0u);
    queueAll();
    EXPECT_EQ (parentAsked (handle), manager->frame) << "before the framework has handled the report";
    EXPECT_EQ (parentOnServer (own, handle), manager->frame);
    ASSERT_TRUE (frameworkReadAll());
    EXPECT_EQ (parentAsked (handle), manager->frame);
    EXPECT_EQ (parentAsked (manager->frame), root) << "the frame, a child of the root";
    sent = requestsSent();
    EXPECT_EQ (parentAsked (handle), manager->frame);
    EXPECT_EQ (parentAsked (manager->frame), root);
    EXPECT_TRUE (juce::XWindowSystem::getInstance()->isParentWindowOf (manager->frame, handle));
    EXPECT_FALSE (juce::XWindowSystem::getInstance()->isParentWindowOf (handle, manager->frame));
    EXPECT_EQ (requestsSent(), sent) << "asked again with nothing changed";

    // Back on the root window, as a window manager that ends leaves it.
    XReparentWindow (own, handle, root, 300, 200);
    XSync (own, False);
    queueAll();
    EXPECT_EQ (parentAsked (handle), root) << "before the framework has handled the report";
    ASSERT_TRUE (frameworkReadAll());
    EXPECT_EQ (parentAsked (handle), root);
    EXPECT_EQ (parentOnServer (own, handle), root);
}

TEST_F (AnswersFromEvents, AWindowsMinimisedStateFollowsItsPropertyAndIsAskedOnce)
{
    manager->takeInShown();
    ASSERT_TRUE (frameworkReadAll());
    EXPECT_FALSE (minimisedAsked (handle));
    auto sent = requestsSent();
    EXPECT_FALSE (minimisedAsked (handle));
    EXPECT_EQ (requestsSent(), sent) << "asked again with nothing changed";

    manager->minimise();
    queueAll();
    EXPECT_TRUE (minimisedAsked (handle)) << "before the framework has handled the change";
    ASSERT_TRUE (frameworkReadAll());
    EXPECT_TRUE (minimisedAsked (handle));
    sent = requestsSent();
    EXPECT_TRUE (minimisedAsked (handle));
    EXPECT_EQ (requestsSent(), sent) << "asked again with nothing changed";

    manager->show();
    queueAll();
    EXPECT_FALSE (minimisedAsked (handle)) << "shown again, before the framework has handled the change";
}

TEST_F (AnswersFromEvents, ThePointerIsFollowedInTheWindowAndAskedOutsideIt)
{
    ::Display* own = manager->display;
    const ::Window root = DefaultRootWindow (own);
    // In the window: every move is reported.
    XWarpPointer (own, None, root, 0, 0, 0, 0, 350, 250);
    XSync (own, False);
    ASSERT_TRUE (frameworkReadAll());
    EXPECT_EQ (pointerAsked(), juce::Point<int> (350, 250));
    auto sent = requestsSent();
    EXPECT_EQ (pointerAsked(), juce::Point<int> (350, 250));
    EXPECT_EQ (requestsSent(), sent) << "asked again with the pointer at rest in the window";

    XWarpPointer (own, None, root, 0, 0, 0, 0, 420, 330);
    XSync (own, False);
    queueAll();
    EXPECT_EQ (pointerAsked(), juce::Point<int> (420, 330)) << "moved in the window, before the framework has handled the move";
    ASSERT_TRUE (frameworkReadAll());
    EXPECT_EQ (pointerAsked(), juce::Point<int> (420, 330));

    // The program's own move.
    juce::Desktop::setMousePosition ({ 360, 260 });
    EXPECT_EQ (pointerAsked(), juce::Point<int> (360, 260));

    // Outside every window of the framework's: asked each time, as nothing reports a move there.
    XWarpPointer (own, None, root, 0, 0, 0, 0, 20, 20);
    XSync (own, False);
    ASSERT_TRUE (frameworkReadAll());
    EXPECT_EQ (pointerAsked(), juce::Point<int> (20, 20));
    XWarpPointer (own, None, root, 0, 0, 0, 0, 30, 40);
    XSync (own, False);
    EXPECT_EQ (pointerAsked(), juce::Point<int> (30, 40));
    EXPECT_EQ (pointerOnServer (own), juce::Point<int> (30, 40));

    // A grab by another program takes the pointer's reports away from the window.
    XWarpPointer (own, None, root, 0, 0, 0, 0, 350, 250);
    XSync (own, False);
    ASSERT_TRUE (frameworkReadAll());
    EXPECT_EQ (pointerAsked(), juce::Point<int> (350, 250));
    ASSERT_EQ (XGrabPointer (own, root, False, PointerMotionMask, GrabModeAsync, GrabModeAsync, None, None, CurrentTime), GrabSuccess);
    XWarpPointer (own, None, root, 0, 0, 0, 0, 380, 270);
    XSync (own, False);
    ASSERT_TRUE (frameworkReadAll());
    EXPECT_EQ (pointerAsked(), juce::Point<int> (380, 270)) << "moved while another program holds the pointer";
    XUngrabPointer (own, CurrentTime);
    XSync (own, False);
}

// At rest: a report of another window's move (which the framework answers by asking whether each
// of its windows is inside the window moved), the focus check's minimised state and the pointer
// at rest in the window ask nothing.
TEST_F (AnswersFromEvents, AtRestNothingIsAsked)
{
    ::Display* own = manager->display;
    manager->takeInShown();
    XWarpPointer (own, None, DefaultRootWindow (own), 0, 0, 0, 0, 350, 250);
    XSync (own, False);
    ASSERT_TRUE (frameworkReadAll());
    // Each asked once.
    (void) juce::XWindowSystem::getInstance()->isParentWindowOf (manager->frame, handle);
    (void) minimisedAsked (handle);
    (void) pointerAsked();

    const ::Window other = XCreateSimpleWindow (own, DefaultRootWindow (own), 10, 10, 50, 50, 0, 0, 0);
    XMapWindow (own, other);
    XSync (own, False);
    ASSERT_TRUE (frameworkReadAll());
    const auto sent = requestsSent();
    for (int i = 0; i < 5; ++i)
        XMoveWindow (own, other, 10 + i, 10);
    XSync (own, False);
    ASSERT_TRUE (frameworkReadAll());
    EXPECT_FALSE (minimisedAsked (handle));
    EXPECT_EQ (pointerAsked(), juce::Point<int> (350, 250));
    // The one request is the read's own (a round trip that brings every event in).
    EXPECT_EQ (requestsSent() - sent, 1u) << "asked while another window moved";
    XDestroyWindow (own, other);
    XSync (own, False);
}
} // namespace
#endif
