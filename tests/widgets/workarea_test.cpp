// The work area of a display: the one the window manager publishes, else the display less the
// space that windows keep at the screen's edges; and a window centred on it.

// The test framework first: the X headers' macros (None, Bool) would clash with its names.
#include <gtest/gtest.h>

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "tests/widgets/tiny_window_manager.h"
#include "widgets/windowsystem/placement.h"
#include "widgets/windowsystem/windowsystem.h"
#include "widgets/windowsystem/workarea.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace
{
using windowsystem::Strut;

TEST (WorkArea, TheMonitorLessTheStrutsAcrossIt)
{
    // Two monitors side by side on a screen of 3840 x 1080.
    const juce::Rectangle<int> screen (0, 0, 3840, 1080), left (0, 0, 1920, 1080), right (1920, 0, 1920, 1080);
    const auto strut = [&screen] (std::vector<unsigned long> values) { return *Strut::fromValues (values, screen); };
    struct Case
    {
        const char* what;
        std::vector<Strut> struts;
        juce::Rectangle<int> monitor, area;
    } const cases[] = {
        { "none", {}, left, left },
        { "a panel along the whole bottom", { strut ({ 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 3839 }) }, left, { 0, 0, 1920, 1060 } },
        { "a task bar along the left monitor's bottom only", { strut ({ 0, 0, 0, 26, 0, 0, 0, 0, 0, 0, 0, 1919 }) }, right, right },
        { "the same, on the left monitor", { strut ({ 0, 0, 0, 26, 0, 0, 0, 0, 0, 0, 0, 1919 }) }, left, { 0, 0, 1920, 1054 } },
        { "a dock at the left and a bar at the top", { strut ({ 48, 0, 0, 0, 0, 1079, 0, 0, 0, 0, 0, 0 }), strut ({ 0, 0, 24, 0, 0, 0, 0, 0, 0, 3839, 0, 0 }) },
          left, { 48, 24, 1872, 1056 } },
        { "the older form: the whole right edge", { strut ({ 0, 30, 0, 0 }) }, right, { 1920, 0, 1890, 1080 } },
        { "a strut that leaves nothing", { strut ({ 1920, 0, 0, 0 }) }, left, left },
    };
    for (const Case& c : cases)
        EXPECT_EQ (windowsystem::areaLessStruts (c.monitor, screen, c.struts), c.area) << c.what;
    EXPECT_FALSE (Strut::fromValues ({ 0, 0, 20 }, screen).has_value()) << "three values are no strut";
    // Two monitors one above the other: a strut's range names its first and last pixel, both
    // kept, so a dock whose range ends on the lower monitor's first row cuts that monitor too.
    const juce::Rectangle<int> tall (0, 0, 1920, 2160), upper (0, 0, 1920, 1080), lower (0, 1080, 1920, 1080);
    const auto dock = *Strut::fromValues ({ 64, 0, 0, 0, 0, 1080, 0, 0, 0, 0, 0, 0 }, tall);
    EXPECT_EQ (windowsystem::areaLessStruts (lower, tall, { dock }), (juce::Rectangle<int> (64, 1080, 1856, 1080)));
    EXPECT_EQ (windowsystem::areaLessStruts (upper, tall, { dock }), (juce::Rectangle<int> (64, 0, 1856, 1080)));
    EXPECT_EQ (windowsystem::publishedOn (right, { 0, 0, 3840, 1050 }), (juce::Rectangle<int> (1920, 0, 1920, 1050)));
    EXPECT_EQ (windowsystem::publishedOn (right, { 0, 0, 1900, 1050 }), right) << "a published area beside the monitor";
}

#if JUCE_LINUX || JUCE_BSD
// What a window manager says on the root window, set on a second connection to the test's own X
// server, and taken away again.
class RootSays
{
public:
    RootSays() : display (XOpenDisplay (nullptr)), root (display != nullptr ? DefaultRootWindow (display) : 0) {}

    ~RootSays()
    {
        if (display == nullptr)
            return;
        for (const char* name : { "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_WORKAREA", "_NET_CURRENT_DESKTOP" })
            XDeleteProperty (display, root, atom (name));
        XCloseDisplay (display);
    }

    Atom atom (const char* name) { return XInternAtom (display, name, False); }

    void set (::Window w, const char* name, Atom type, const std::vector<long>& values)
    {
        XChangeProperty (display, w, atom (name), type, 32, PropModeReplace, reinterpret_cast<const unsigned char*> (values.data()),
                         static_cast<int> (values.size()));
        XSync (display, False);
    }

    // A window manager of the desktop conventions: its check window (a child of the root window,
    // else of the given window), and the work area it publishes, named after many other atoms in
    // what it supports (as icewm names it).
    ::Window followConventions (juce::Rectangle<int> area, ::Window checkParent = 0)
    {
        const ::Window check = XCreateSimpleWindow (display, checkParent != 0 ? checkParent : root, -10, -10, 1, 1, 0, 0, 0);
        set (check, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, { static_cast<long> (check) });
        set (root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, { static_cast<long> (check) });
        std::vector<long> supported;
        for (int i = 0; i < 80; ++i)
            supported.push_back (static_cast<long> (atom (("_Z74_TEST_SUPPORTED_" + std::to_string (i)).c_str())));
        supported.push_back (static_cast<long> (atom ("_NET_WORKAREA")));
        set (root, "_NET_SUPPORTED", XA_ATOM, supported);
        set (root, "_NET_WORKAREA", XA_CARDINAL, { area.getX(), area.getY(), area.getWidth(), area.getHeight() });
        set (root, "_NET_CURRENT_DESKTOP", XA_CARDINAL, { 0 });
        return check;
    }

    ::Display* display = nullptr;
    ::Window root = 0;
};

// The test's own X server's main display; none where a window manager runs on it.
const juce::Displays::Display* displayWithoutWindowManager()
{
    return windowsystem::windowManagerRuns() ? nullptr : juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
}

// The published work area where a window manager of the desktop conventions runs; where none
// runs (one has ended, leaving its work area behind), the screen less the struts of the windows
// shown; and the main window of a first start centred on it.
TEST (WorkArea, AsTheWindowManagerPublishesItElseTheScreenLessTheStruts)
{
    ASSERT_NE (widgettest::frameworkDisplay(), nullptr);
    const auto* main = displayWithoutWindowManager();
    if (main == nullptr)
        GTEST_SKIP() << "needs an X server of its own, without a window manager (scripts/own-display.sh)";
    ASSERT_EQ (main->scale, 1.0) << "the test's display has no scale of its own";
    const juce::Rectangle<int> whole = main->totalArea;
    EXPECT_EQ (windowsystem::workArea (*main).toString(), whole.toString()) << "nothing said: the whole display";

    RootSays says;
    ASSERT_NE (says.display, nullptr);
    const juce::Rectangle<int> published (0, 0, whole.getWidth(), whole.getHeight() - 20);
    const ::Window check = says.followConventions (published);
    EXPECT_EQ (windowsystem::workArea (*main).toString(), published.toString());
    juce::DocumentWindow window ("centred", juce::Colours::black, juce::DocumentWindow::allButtons, false);
    EXPECT_EQ (centredOnWorkArea (window, 400, 300).toString(), published.withSizeKeepingCentre (400, 300).toString());

    // The window manager has ended; a dock keeps 50 pixels at the left edge, all the way down.
    XDestroyWindow (says.display, check);
    const ::Window dock = XCreateSimpleWindow (says.display, says.root, 0, 0, 50, 200, 0, 0, 0);
    says.set (dock, "_NET_WM_STRUT_PARTIAL", XA_CARDINAL, { 50, 0, 0, 0, 0, whole.getHeight() - 1, 0, 0, 0, 0, 0, 0 });
    XMapWindow (says.display, dock);
    XSync (says.display, False);
    EXPECT_EQ (windowsystem::workArea (*main).toString(), whole.withTrimmedLeft (50).toString());
    XDestroyWindow (says.display, dock);
    XSync (says.display, False);
}

// The layer reads what the window manager says on the root window once (asked again, it reads
// nothing of it) and follows its changes: each change is seen once the framework has taken its
// event from the queue (as its message loop does before the work area is next asked for), when
// window managers end and start (also one whose check window is no child of the root window),
// when one publishes another work area or stops publishing one, and when the user changes the
// current desktop of one that publishes a work area for each desktop.
TEST (WorkArea, FollowsWhatTheWindowManagerSaysOnceTheFrameworkHasReadItsEvents)
{
    ASSERT_NE (widgettest::frameworkDisplay(), nullptr);
    const auto* main = displayWithoutWindowManager();
    if (main == nullptr)
        GTEST_SKIP() << "needs an X server of its own, without a window manager (scripts/own-display.sh)";
    const juce::Rectangle<int> whole = main->totalArea;
    // The framework takes every event that has come and handles it, as its message loop does.
    const auto frameworkReads = [] { ASSERT_TRUE (widgettest::frameworkReadAll()); };

    RootSays says;
    ASSERT_NE (says.display, nullptr);
    const juce::Rectangle<int> first (0, 0, whole.getWidth(), whole.getHeight() - 20);
    ::Window check = says.followConventions (first);
    EXPECT_EQ (windowsystem::workArea (*main).toString(), first.toString());
    // Asked again with nothing changed since it was read after the framework took the events of
    // the changes made: nothing is read again, only the round trip that brings in changes goes out.
    frameworkReads();
    EXPECT_EQ (windowsystem::workArea (*main).toString(), first.toString());
    ::Display* const d = widgettest::frameworkDisplay();
    const unsigned long before = XNextRequest (d);
    EXPECT_EQ (windowsystem::workArea (*main).toString(), first.toString());
    EXPECT_LE (XNextRequest (d) - before, 1u) << "requests sent for a work area known already";

    const juce::Rectangle<int> second (0, 30, whole.getWidth(), whole.getHeight() - 30);
    says.set (says.root, "_NET_WORKAREA", XA_CARDINAL, { second.getX(), second.getY(), second.getWidth(), second.getHeight() });
    frameworkReads();
    EXPECT_EQ (windowsystem::workArea (*main).toString(), second.toString()) << "another work area published";

    says.set (says.root, "_NET_SUPPORTED", XA_ATOM, { static_cast<long> (says.atom ("_NET_WM_STATE")) });
    frameworkReads();
    EXPECT_EQ (windowsystem::workArea (*main).toString(), whole.toString()) << "the work area no longer among what it supports";

    says.set (says.root, "_NET_SUPPORTED", XA_ATOM, { static_cast<long> (says.atom ("_NET_WORKAREA")) });
    frameworkReads();
    EXPECT_EQ (windowsystem::workArea (*main).toString(), second.toString()) << "the work area among what it supports again";

    // A work area for each desktop: the current desktop's, the first one's where the current one
    // has none published.
    says.set (says.root, "_NET_WORKAREA", XA_CARDINAL,
              { second.getX(), second.getY(), second.getWidth(), second.getHeight(), first.getX(), first.getY(), first.getWidth(), first.getHeight() });
    for (const auto& [desktop, area] : { std::pair (1L, first), std::pair (0L, second), std::pair (1L, first), std::pair (2L, second) })
    {
        says.set (says.root, "_NET_CURRENT_DESKTOP", XA_CARDINAL, { desktop });
        frameworkReads();
        EXPECT_EQ (windowsystem::workArea (*main).toString(), area.toString()) << "on desktop " << desktop;
    }

    XDestroyWindow (says.display, check);
    XSync (says.display, False);
    frameworkReads();
    EXPECT_EQ (windowsystem::workArea (*main).toString(), whole.toString()) << "the window manager ended, its work area left behind";

    const juce::Rectangle<int> third (40, 0, whole.getWidth() - 40, whole.getHeight());
    check = says.followConventions (third);
    frameworkReads();
    EXPECT_EQ (windowsystem::workArea (*main).toString(), third.toString()) << "another window manager started";
    XDestroyWindow (says.display, check);
    XSync (says.display, False);
    frameworkReads();
    EXPECT_EQ (windowsystem::workArea (*main).toString(), whole.toString()) << "that one ended too";

    // One whose check window is no child of the root window.
    const ::Window holder = XCreateSimpleWindow (says.display, says.root, -10, -10, 1, 1, 0, 0, 0);
    check = says.followConventions (first, holder);
    frameworkReads();
    EXPECT_EQ (windowsystem::workArea (*main).toString(), first.toString()) << "its check window inside another window";
    XDestroyWindow (says.display, check);
    XSync (says.display, False);
    frameworkReads();
    EXPECT_EQ (windowsystem::workArea (*main).toString(), whole.toString()) << "the check window inside another window destroyed";
    XDestroyWindow (says.display, holder);
    XSync (says.display, False);
}
#endif
} // namespace
