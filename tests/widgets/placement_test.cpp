// Where a window goes while a window manager takes it in. A window manager of the test's own, on
// a second connection to the test's X server, takes the window in as many do: it puts the window
// in a frame of its own at another place, and shows the frame only a while later. What the window
// system reports of the window meanwhile is where the frame has it, not the window's place; a
// request of the editor's in that while names the place the window was asked for.

// The test framework first: the X headers' macros (None, Bool) would clash with its names.
#include <gtest/gtest.h>

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "tests/widgets/tiny_window_manager.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/windowsystem/placement.h"
#include "widgets/windowsystem/windowsystem.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#if JUCE_LINUX || JUCE_BSD
namespace
{
using widgettest::frameworkDisplay;
using widgettest::frameworkReadAll;
using widgettest::TinyWindowManager;

// A window that runs a check of the test's the next time the framework tells it of a move (which
// it does as it handles the window manager's report of the window's place).
class WatchedWindow : public juce::DocumentWindow
{
public:
    using juce::DocumentWindow::DocumentWindow;

    std::function<void()> onMoved;

private:
    void moved() override
    {
        juce::DocumentWindow::moved();
        if (auto check = std::exchange (onMoved, nullptr))
            check();
    }
};

// A window of the test's and its placement, with the test's window manager on an X server of the
// test's own (without another window manager). The window and its placement go before the window
// manager, each once the framework has read what came before.
class FramedWindow : public ::testing::Test
{
protected:
    inline static const juce::Rectangle<int> kPlace { 300, 200, 400, 300 };

    void SetUp() override
    {
        ASSERT_NE (frameworkDisplay(), nullptr);
        if (windowsystem::windowManagerRuns())
            GTEST_SKIP() << "needs an X server of its own, without a window manager (scripts/own-display.sh)";
        manager = std::make_unique<TinyWindowManager>();
        ASSERT_NE (manager->display, nullptr);
    }

    void TearDown() override
    {
        if (manager != nullptr)
            endAll();
    }

    // The window and its placement go, then the window manager.
    void endAll()
    {
        placement.reset();
        window.reset();
        ASSERT_TRUE (frameworkReadAll());
        manager.reset();
        ASSERT_TRUE (frameworkReadAll());
    }

    // The window at kPlace, with the window manager's title bar, on the desktop with its placement,
    // not yet shown: the window manager's client, where one runs.
    void putOnDesktop (const char* name, bool resizable = false)
    {
        window = std::make_unique<WatchedWindow> (name, juce::Colours::black, juce::DocumentWindow::allButtons, false);
        if (resizable)
            window->setResizable (true, false);
        window->setUsingNativeTitleBar (true);
        window->setBounds (kPlace);
        window->addToDesktop (window->getDesktopWindowStyleFlags());
        placement = std::make_unique<WindowPlacement> (*window);
        ASSERT_NE (window->getPeer(), nullptr);
        if (manager != nullptr)
            manager->client = reinterpret_cast<::Window> (window->getPeer()->getNativeHandle());
    }

    // The window shown by the window manager, in its frame at the frame's corner of the screen.
    void showFramed (const char* name, bool resizable = false)
    {
        ASSERT_NO_FATAL_FAILURE (putOnDesktop (name, resizable));
        window->setVisible (true);
        ASSERT_TRUE (frameworkReadAll());
        manager->process();
        manager->show();
        ASSERT_TRUE (frameworkReadAll());
        manager->process();
        manager->asked.clear();
    }

    std::unique_ptr<TinyWindowManager> manager;
    std::unique_ptr<WatchedWindow> window;
    std::unique_ptr<WindowPlacement> placement;
};

TEST_F (FramedWindow, AsksForItsPlaceWhileTheWindowManagerTakesItInUnshown)
{
    ASSERT_TRUE (windowsystem::windowManagerRuns());
    ASSERT_NO_FATAL_FAILURE (putOnDesktop ("placement", true));

    window->setVisible (true);
    ASSERT_TRUE (frameworkReadAll());
    manager->process();
    ASSERT_NE (manager->frame, 0u) << "the window asked to be shown";
    // The window is in the frame, below its title bar at the top left of the screen, unshown;
    // the framework reads what is reported of that.
    ASSERT_TRUE (frameworkReadAll());

    // A new size: the framework asks for the window's place with it (as it does with its first
    // paint, which may come before or after the window was framed: any such request is noted too).
    window->setSize (kPlace.getWidth() + 20, kPlace.getHeight());
    ASSERT_TRUE (frameworkReadAll());
    manager->process();
    const auto expected = juce::Desktop::getInstance().getDisplays().logicalToPhysical (kPlace).getPosition();
    ASSERT_FALSE (manager->asked.empty()) << "no request for the new size";
    for (const auto at : manager->asked)
        EXPECT_EQ (at.toString(), expected.toString());

    manager->show();
    ASSERT_TRUE (frameworkReadAll());
    ASSERT_NO_FATAL_FAILURE (endAll());
    EXPECT_FALSE (windowsystem::windowManagerRuns());
}

// A window dragged by its window manager in many steps, all of them queued before the framework
// reads any (a busy editor, or one on a display far away, whose events are handled together):
// the framework, what the layer saves and the window system end with the place of the last step,
// and nothing is asked of the window manager on the way.
TEST_F (FramedWindow, AWindowMovedInStepsQueuedTogetherEndsWhereTheLastStepLeftIt)
{
    ASSERT_NO_FATAL_FAILURE (showFramed ("dragged"));
    for (int step = 1; step <= 20; ++step)
        XMoveWindow (manager->display, manager->frame, TinyWindowManager::kFrameX + 7 * step, TinyWindowManager::kFrameY + 3 * step);
    XSync (manager->display, False);
    ASSERT_TRUE (frameworkReadAll());
    manager->process();

    const juce::Point<int> last (TinyWindowManager::kFrameX + 140, TinyWindowManager::kFrameY + 60 + TinyWindowManager::kTitleHeight);
    const auto logical = juce::Desktop::getInstance().getDisplays().physicalToLogical (last);
    EXPECT_EQ (window->getScreenPosition().toString(), logical.toString()) << "the framework's place";
    EXPECT_EQ (placement->savedState().bounds.getPosition().toString(), logical.toString()) << "the place saved";
    ::Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates (manager->display, manager->client, manager->root, 0, 0, &x, &y, &child);
    EXPECT_EQ (juce::Point<int> (x, y).toString(), last.toString()) << "the window system's place";
    EXPECT_TRUE (manager->asked.empty()) << "a request went out: " << manager->asked.front().toString();
}

// The requests the framework's connection has sent so far.
unsigned long requestsSent()
{
    juce::XWindowSystemUtilities::ScopedXLock lock;
    return XNextRequest (frameworkDisplay());
}

// The steps of a move queued together (the window manager's report of each beside its frame's
// move) cost one reading of the window, and the framework's reads of the window as it handles
// each report (its bounds, its minimised state) are answered from it: the requests sent while the
// framework handles them come to those of one step and fewer than two for each further step (the
// framework asks once a step itself whether the frame holds one of its windows, where the events
// have not said so yet: eventanswers.h; the first step may cost more than the others), where each step
// read alone, or the framework's reads of each sent out, cost several. Steps that come after the
// framework has handled the first ones are read anew, and the framework ends with the place of
// the last step each time.
TEST_F (FramedWindow, StepsQueuedTogetherAreReadOnceAndTheFrameworksReadsAnsweredFromThatReading)
{
    ASSERT_NO_FATAL_FAILURE (showFramed ("dragged"));

    // The frame moved in steps, all queued before the framework reads any: the requests the
    // framework's connection sends as it handles them, and it ends at the last step's place.
    int moves = 0;
    const auto moveInSteps = [&] (int steps) {
        for (int step = 0; step < steps; ++step)
        {
            ++moves;
            manager->moveFrame (TinyWindowManager::kFrameX + 3 * moves, TinyWindowManager::kFrameY + moves);
        }
        XSync (manager->display, False);
        const unsigned long before = requestsSent();
        EXPECT_TRUE (frameworkReadAll());
        const unsigned long sent = requestsSent() - before;
        const juce::Point<int> last (TinyWindowManager::kFrameX + 3 * moves, TinyWindowManager::kFrameY + moves + TinyWindowManager::kTitleHeight);
        const auto logical = juce::Desktop::getInstance().getDisplays().physicalToLogical (last);
        EXPECT_EQ (window->getScreenPosition().toString(), logical.toString()) << "the framework's place";
        EXPECT_EQ (placement->savedState().bounds.getPosition().toString(), logical.toString()) << "the place saved";
        return sent;
    };
    // What one step costs, its readings included (they cost as many requests as the windows
    // on the screen ask of them).
    const unsigned long one = moveInSteps (1);
    constexpr int steps = 60;
    for (const int batch : { 1, 2 })
    {
        SCOPED_TRACE ("batch " + std::to_string (batch));
        EXPECT_LT (static_cast<long> (moveInSteps (steps)) - static_cast<long> (one), 2L * (steps - 1))
            << "requests sent for " << steps << " steps beyond those of one step";
    }
    manager->process();
    EXPECT_TRUE (manager->asked.empty()) << "a request went out: " << manager->asked.front().toString();
}

// What the framework's table of the client library's functions answers, on its connection.
struct TableAnswers
{
    ::Display* d = frameworkDisplay();
    juce::X11Symbols& x = *juce::X11Symbols::getInstance();

    juce::Point<int> translated (::Window from, ::Window to, int atX, int atY)
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        int toX = 0, toY = 0;
        ::Window child = 0;
        x.xTranslateCoordinates (d, from, to, atX, atY, &toX, &toY, &child);
        return { toX, toY };
    }

    juce::Point<int> placeInParent (::Window w)
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        ::Window root = 0;
        int atX = 0, atY = 0;
        unsigned int width = 0, height = 0, border = 0, depth = 0;
        x.xGetGeometry (d, w, &root, &atX, &atY, &width, &height, &border, &depth);
        return { atX, atY };
    }

    // The property's type and first value (-1 for none).
    std::pair<Atom, long> property (::Window w, const char* name, long length, Atom type)
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        Atom actualType = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        x.xGetWindowProperty (d, w, XInternAtom (d, name, False), 0, length, False, type, &actualType, &format, &items, &after, &data);
        const long first = data != nullptr && items > 0 ? static_cast<long> (reinterpret_cast<unsigned long*> (data)[0]) : -1;
        if (data != nullptr)
            XFree (data);
        return { actualType, first };
    }
};

// The framework's reads of the window as it handles a report of the window's place are answered
// from the layer's reading of that report only where they ask what the reading asked (the
// window's geometry, its place on the screen, its WM_STATE as the framework reads it) of that
// window on the message thread: a read of another window, of other coordinates, of another
// property or of the state in another form, or one from another thread, goes to the window
// system, and so does every read after a request for the window. The window manager moves the
// window on, and minimises it, as the framework handles the report: the reading knows nothing of
// that, the window system does.
TEST_F (FramedWindow, TheFrameworksReadsAreAnsweredFromTheReadingOnlyWhereTheyAskWhatItAsked)
{
    ASSERT_NO_FATAL_FAILURE (showFramed ("watched"));

    const ::Window w = manager->client, frame = manager->frame;
    const juce::Point<int> reported (100, 80), movedOn (160, 110);
    const Atom wmState = XInternAtom (manager->display, "WM_STATE", False);
    bool checked = false;
    window->onMoved = [&] {
        checked = true;
        XMoveWindow (manager->display, frame, movedOn.x, movedOn.y);
        manager->minimise();
        TableAnswers table;
        const ::Window root = manager->root;
        const juce::Point<int> inFrame (0, TinyWindowManager::kTitleHeight);
        EXPECT_EQ (table.translated (w, root, 0, 0).toString(), (reported + inFrame).toString()) << "the window's place: the reading's";
        EXPECT_EQ (table.property (w, "WM_STATE", 64, wmState), std::make_pair (wmState, static_cast<long> (NormalState)))
            << "the state as the framework reads it: the reading's";
        EXPECT_EQ (table.translated (w, root, 10, 5).toString(), (movedOn + inFrame + juce::Point<int> (10, 5)).toString())
            << "other coordinates";
        EXPECT_EQ (table.translated (w, frame, 0, 0).toString(), inFrame.toString()) << "to another window";
        EXPECT_EQ (table.placeInParent (frame).toString(), movedOn.toString()) << "another window's geometry";
        EXPECT_EQ (table.property (w, "WM_STATE", 1, wmState).second, IconicState) << "the state, read at another length";
        EXPECT_EQ (table.property (w, "WM_STATE", 64, AnyPropertyType).second, IconicState) << "the state, read of any type";
        EXPECT_EQ (table.property (w, "_NET_FRAME_EXTENTS", 64, wmState).first, XA_CARDINAL) << "another property";
        juce::Point<int> fromAnotherThread;
        std::thread ([&] { fromAnotherThread = TableAnswers().translated (w, root, 0, 0); }).join();
        EXPECT_EQ (fromAnotherThread.toString(), (movedOn + inFrame).toString()) << "read from another thread";
        // A request of the framework's for the window (its place as it has it): what it reads
        // after it goes to the window system.
        const auto asked = juce::Desktop::getInstance().getDisplays().logicalToPhysical (window->getScreenBounds());
        {
            juce::XWindowSystemUtilities::ScopedXLock lock;
            table.x.xMoveResizeWindow (table.d, w, asked.getX(), asked.getY() - TinyWindowManager::kTitleHeight,
                                       static_cast<unsigned int> (asked.getWidth()), static_cast<unsigned int> (asked.getHeight()));
        }
        EXPECT_EQ (table.translated (w, root, 0, 0).toString(), (movedOn + inFrame).toString()) << "read after a request";
    };
    manager->moveFrame (reported.x, reported.y);
    XSync (manager->display, False);
    ASSERT_TRUE (frameworkReadAll());
    EXPECT_TRUE (checked) << "the framework told the window of no move";
}

// The window manager resizes the window (its frame as it was) while the framework handles the event
// before (its move inside the frame, as the framework tells the window of the move): that resize
// came after the reading the layer took for the event before, and is read anew. The framework,
// whose reads are answered from the layer's reading, has the new size.
TEST_F (FramedWindow, AnEventThatCameAfterTheReadingIsReadAnew)
{
    ASSERT_NO_FATAL_FAILURE (showFramed ("resized", true));

    bool resized = false;
    window->onMoved = [&] {
        manager->resize (440, 320);
        resized = true;
    };
    manager->moveInFrame (0, TinyWindowManager::kTitleHeight + 2);
    ASSERT_TRUE (frameworkReadAll());
    ASSERT_TRUE (resized) << "the framework told the window of no move";

    const auto size = juce::Desktop::getInstance().getDisplays().physicalToLogical (juce::Rectangle<int> (440, 320)).getWidth();
    EXPECT_EQ (window->getWidth(), size) << "the framework's width";
}

// A window whose window manager keeps it maximised is saved maximised at its normal place, also
// once minimised (the window manager's WM_STATE iconic): it comes back maximised, not minimised.
// Whether it is minimised, asked of the framework between two events, is the window system's
// answer, not the last reading's.
TEST_F (FramedWindow, AMaximisedWindowMinimisedIsSavedMaximisedAtItsNormalPlace)
{
    manager->sayItMaximises();
    ASSERT_NO_FATAL_FAILURE (showFramed ("maximised"));
    manager->moveFrame (100, 80);
    ASSERT_TRUE (frameworkReadAll());
    const auto normal = juce::Desktop::getInstance().getDisplays().physicalToLogical (
        juce::Rectangle<int> (100, 80 + TinyWindowManager::kTitleHeight, 400, 300));
    EXPECT_FALSE (placement->savedState().maximised);
    EXPECT_EQ (placement->savedState().bounds.toString(), normal.toString()) << "moved by the user";

    manager->maximise();
    ASSERT_TRUE (frameworkReadAll());
    EXPECT_TRUE (placement->isMaximised());
    const auto savedMaximised = placement->savedState();
    EXPECT_TRUE (savedMaximised.maximised) << "maximised";
    EXPECT_EQ (savedMaximised.bounds.toString(), normal.toString()) << "maximised";

    manager->minimise();
    EXPECT_TRUE (window->getPeer()->isMinimised()) << "asked before the framework has read the change: the window system answers";
    ASSERT_TRUE (frameworkReadAll());
    EXPECT_TRUE (placement->isMaximised());
    const auto savedMinimised = placement->savedState();
    EXPECT_TRUE (savedMinimised.maximised) << "minimised";
    EXPECT_EQ (savedMinimised.bounds.toString(), normal.toString()) << "minimised";
}

// A window manager that maps the window in its frame first and the frame after it (openbox does):
// an editor may read the window's own map while the frame is not on the screen yet, and the
// frame's map is what shows the window. From then on the window's place is followed: the place
// saved, and the framework's, are where the frame has the window, also once the window manager
// has moved it.
TEST_F (FramedWindow, AWindowShowsWhenItsFrameIsMappedAfterIt)
{
    ASSERT_NO_FATAL_FAILURE (putOnDesktop ("mapped"));
    window->setVisible (true);
    ASSERT_TRUE (frameworkReadAll());
    manager->process();
    ASSERT_NE (manager->frame, 0u) << "the window asked to be shown";
    ASSERT_TRUE (frameworkReadAll());
    manager->mapClient();
    ASSERT_TRUE (frameworkReadAll());
    XWindowAttributes a {};
    XGetWindowAttributes (manager->display, manager->client, &a);
    ASSERT_EQ (a.map_state, IsUnviewable) << "the window read mapped, its frame not";

    manager->mapFrame();
    ASSERT_TRUE (frameworkReadAll());
    const auto& displays = juce::Desktop::getInstance().getDisplays();
    const auto framed = displays.physicalToLogical (
        juce::Rectangle<int> (TinyWindowManager::kFrameX, TinyWindowManager::kFrameY + TinyWindowManager::kTitleHeight, kPlace.getWidth(), kPlace.getHeight()));
    EXPECT_EQ (placement->savedState().bounds.toString(), framed.toString()) << "the place saved once the frame shows";
    EXPECT_EQ (window->getScreenBounds().toString(), framed.toString()) << "the framework's place once the frame shows";

    manager->moveFrame (100, 80);
    ASSERT_TRUE (frameworkReadAll());
    const auto moved = displays.physicalToLogical (juce::Rectangle<int> (100, 80 + TinyWindowManager::kTitleHeight, kPlace.getWidth(), kPlace.getHeight()));
    EXPECT_EQ (placement->savedState().bounds.toString(), moved.toString()) << "the place saved once the window manager moved it";
    EXPECT_EQ (window->getScreenBounds().toString(), moved.toString()) << "the framework's place once the window manager moved it";
}

// A window the editor keeps maximised where no window manager runs (the framework's full screen,
// which leaves the window where it is: a restore of a window saved maximised) is still maximised
// once a window manager that started later has taken it in, and saved so at its place: it comes
// back maximised at the next start.
TEST_F (FramedWindow, AWindowKeptMaximisedWithoutAWindowManagerStaysSoOnceOneThatStartedLaterTakesItIn)
{
    manager.reset();
    ASSERT_TRUE (frameworkReadAll());
    ASSERT_FALSE (windowsystem::windowManagerRuns());
    ASSERT_NO_FATAL_FAILURE (putOnDesktop ("maximised", true));
    const juce::String saved = "fs " + kPlace.toString();
    ASSERT_TRUE (placement->restore (saved, WindowPlacement::Reach::frameOnWorkArea));
    window->setVisible (true);
    ASSERT_TRUE (frameworkReadAll());
    EXPECT_TRUE (placement->isMaximised()) << "without a window manager";
    EXPECT_EQ (placement->savedState().toString(), saved) << "without a window manager";

    manager = std::make_unique<TinyWindowManager>();
    ASSERT_NE (manager->display, nullptr);
    manager->client = reinterpret_cast<::Window> (window->getPeer()->getNativeHandle());
    manager->takeInShown();
    ASSERT_TRUE (frameworkReadAll());
    ASSERT_TRUE (windowsystem::windowManagerRuns());
    EXPECT_TRUE (placement->isMaximised()) << "taken in by the window manager";
    const auto taken = placement->savedState();
    EXPECT_TRUE (taken.maximised) << "taken in by the window manager, saved as " << taken.toString();
    EXPECT_EQ (taken.bounds.toString(), kPlace.toString()) << "taken in by the window manager";
}

// A new size asked of a window manager that never takes it (the window is still read at the old
// size), and meanwhile the user moves the window through the window manager: the move is kept.
// The window is saved where the user left it, not at the place last asked, and the next new size
// goes out at that place.
TEST_F (FramedWindow, AMoveByTheUserWhileANewSizeIsNotTakenIsKept)
{
    ASSERT_NO_FATAL_FAILURE (showFramed ("moved", true));
    window->setSize (kPlace.getWidth() + 100, kPlace.getHeight());
    ASSERT_TRUE (frameworkReadAll());
    manager->process();
    ASSERT_FALSE (manager->asked.empty()) << "no request for the new size";

    manager->moveFrame (100, 80);
    ASSERT_TRUE (frameworkReadAll());
    const juce::Point<int> movedTo (100, 80 + TinyWindowManager::kTitleHeight);
    const auto logical = juce::Desktop::getInstance().getDisplays().physicalToLogical (movedTo);
    EXPECT_EQ (placement->savedState().bounds.getPosition().toString(), logical.toString()) << "the place saved";

    manager->asked.clear();
    window->setSize (kPlace.getWidth() + 200, kPlace.getHeight());
    ASSERT_TRUE (frameworkReadAll());
    manager->process();
    ASSERT_FALSE (manager->asked.empty()) << "no request for the next size";
    EXPECT_EQ (manager->asked.back().toString(), movedTo.toString()) << "the place the next size went out at";
}

// A window destroyed by another program while it shows (a window manager's kill): the reading of
// its last events has only errors for answers (each freed), and what is saved for it is where it
// was.
TEST_F (FramedWindow, AWindowDestroyedFromOutsideIsSavedWhereItWas)
{
    ASSERT_NO_FATAL_FAILURE (showFramed ("destroyed"));
    manager->moveFrame (100, 80);
    ASSERT_TRUE (frameworkReadAll());
    const auto place = placement->savedState().toString();

    XDestroyWindow (manager->display, manager->client);
    XSync (manager->display, False);
    ASSERT_TRUE (frameworkReadAll());
    EXPECT_EQ (placement->savedState().toString(), place);
}

// A window that notes its first paint: the framework asks for its place again as it makes the
// window's first image.
class PaintedWindow : public juce::DocumentWindow
{
public:
    using juce::DocumentWindow::DocumentWindow;

    bool painted = false;

private:
    void paint (juce::Graphics& g) override
    {
        juce::DocumentWindow::paint (g);
        painted = true;
    }
};

// Where the window's content is on the screen, as the window system says (another program's
// connection).
juce::Rectangle<int> placeOnScreen (::Display* d, ::Window w)
{
    ::Window root = 0, child = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry (d, w, &root, &x, &y, &width, &height, &border, &depth);
    XTranslateCoordinates (d, w, root, 0, 0, &x, &y, &child);
    return { x, y, static_cast<int> (width), static_cast<int> (height) };
}

// Above the standard scale a logical pixel spans more than one of the window system's, and a
// window lies wherever the window manager or a new size puts it: a window left at a place on the
// screen at any scale (the presets, 1.5 and a scale fitted to a window's width, as the editor
// derives each from the content's width in screen pixels) is saved, restored by a new start's
// window, shown and painted there to the pixel, and saved the same again. Without a window
// manager: another program moves the window, as one would. Each place lies between two logical
// pixels somewhere (a half at 2.0, at the screen's edge, a place whose whole logical pixel lands on
// a half at 1.5).
TEST (WindowPlacementScales, AWindowComesBackToThePixelItWasLeftAtAtEveryScale)
{
    ASSERT_NE (frameworkDisplay(), nullptr);
    if (windowsystem::windowManagerRuns())
        GTEST_SKIP() << "needs an X server of its own, without a window manager (scripts/own-display.sh)";
    ::Display* other = XOpenDisplay (nullptr);
    ASSERT_NE (other, nullptr);
    auto& desktop = juce::Desktop::getInstance();
    struct Scale
    {
        const char* name;
        int contentWidth; // the main content's width in screen pixels, 1172 logical ones
    } const scales[] = { { "Standard", 1172 }, { "Medium", 1583 }, { "High", 1994 }, { "Ultra", 2344 }, { "1.5", 1758 }, { "fitted", 1398 } };
    const juce::Rectangle<int> places[] = { { 336, 102, 1583, 973 }, { 337, 107, 1583, 973 }, { 1, 1, 855, 241 }, { 401, 168, 1001, 701 } };
    for (const Scale& scale : scales)
    {
        desktop.setGlobalScaleFactor (static_cast<float> (scale.contentWidth) / 1172.0f);
        for (const auto& place : places)
        {
            SCOPED_TRACE (std::string (scale.name) + " at " + place.toString().toStdString());
            juce::String saved;
            for (int start = 1; start <= 2; ++start)
            {
                SCOPED_TRACE ("start " + std::to_string (start));
                PaintedWindow window ("scaled", juce::Colours::black, juce::DocumentWindow::allButtons, false);
                window.setUsingNativeTitleBar (true);
                window.setBounds (300, 200, 400, 300);
                window.addToDesktop (window.getDesktopWindowStyleFlags());
                WindowPlacement placement (window);
                const auto w = reinterpret_cast<::Window> (window.getPeer()->getNativeHandle());
                if (start > 1)
                    ASSERT_TRUE (placement.restore (saved, WindowPlacement::Reach::frameOnWorkArea));
                window.setVisible (true);
                ASSERT_TRUE (widgettest::runUntil ([&] { return window.painted; }, 15000)) << "not painted";
                ASSERT_TRUE (frameworkReadAll());
                if (start == 1)
                {
                    XMoveResizeWindow (other, w, place.getX(), place.getY(), static_cast<unsigned int> (place.getWidth()),
                                       static_cast<unsigned int> (place.getHeight()));
                    XSync (other, False);
                    ASSERT_TRUE (frameworkReadAll());
                }
                EXPECT_EQ (placeOnScreen (other, w).toString(), place.toString());
                const juce::String now = placement.savedState().toString();
                if (start == 1)
                    saved = now;
                else
                    EXPECT_EQ (now, saved) << "saved anew";
                window.setVisible (false);
            }
        }
    }
    desktop.setGlobalScaleFactor (1.0f);
    ASSERT_TRUE (frameworkReadAll());
    XCloseDisplay (other);
}
} // namespace
#endif
