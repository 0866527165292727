/*
 * Starts a throwaway Xvfb server and works it through Xlib as a test's eyes and hands.
 * VirtualDisplay forks the server and learns its name; Desktop and the watches each open their own
 * connection to a display by that name, so the server has to outlive them. Desktop looks
 * everything up afresh on the server, and its waits repeat those lookups through waitUntil. Input
 * goes out through XTest and is followed by a sync, so that steps reach the server in order. The
 * watches instead collect events on a thread of their own, beginning before the windows of
 * interest are made.
 */
#include "tests/e2e/desktop.h"

#include <X11/Xatom.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/record.h>
#include <png.h>

#include <algorithm>
#include <initializer_list>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <set>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace e2e
{
namespace
{
// Also the unit of two longer waits: 20 of these (100 ms) for the server's answer in start, and 4
// (20 ms) for RootWatch's thread. Changing it changes those too.
constexpr Millis kPollInterval { 5 };
// Holds for each display number tried, not for all the tries together.
constexpr Millis kServerStartLimit { 10000 };
constexpr Millis kServerStopLimit { 5000 };

// X errors (a window that went away between two requests) are expected while windows come and
// go; the default handler would end the process.
int ignoreXErrors (Display*, XErrorEvent*) { return 0; }

// "ctrl+q" gives "ctrl" and "q". An empty text gives no parts, and a separator at the very end
// adds no empty part.
std::vector<std::string> split (const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream (text);
    std::string part;
    while (std::getline (stream, part, separator))
        parts.push_back (part);
    return parts;
}

// The X key name of a combination part ("ctrl" is the left Control key, and so on).
std::string keyName (const std::string& part)
{
    if (part == "ctrl")
        return "Control_L";
    if (part == "shift")
        return "Shift_L";
    if (part == "alt")
        return "Alt_L";
    if (part == "super")
        return "Super_L";
    // Other names pass through unchanged, so they have to be spelled as X spells them, capitals
    // included: "F9", "Escape", "q".
    return part;
}

// Success also reaps the child, after which its process number may be given to another process and
// must not be signalled again. An error from waitpid does not count as an exit, so the wait then
// runs to its limit.
bool waitForExit (pid_t pid, Millis limit)
{
    return waitUntil ([pid] { return ::waitpid (pid, nullptr, WNOHANG) == pid; }, limit);
}
} // namespace

// The condition is tried before the clock is looked at, so it runs at least once even with a limit
// of zero, and once more after the last sleep. A condition that is slow itself can overrun the
// limit, as it is not interrupted.
bool waitUntil (const std::function<bool()>& condition, Millis limit)
{
    // The steady clock keeps the limit right when the system's time of day is set meanwhile.
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;)
    {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for (kPollInterval);
    }
}

bool Colour::near (Colour o, int tolerance) const
{
    // The channels are widened to int before the subtraction, so a difference may be negative
    // without wrapping. With a tolerance of 6, 250 is near 244 but not 243.
    return std::abs (r - o.r) <= tolerance && std::abs (g - o.g) <= tolerance && std::abs (b - o.b) <= tolerance;
}

std::string Colour::text() const
{
    char buffer[16];
    // Two hex digits for each channel: 255, 128, 0 becomes "#ff8000".
    std::snprintf (buffer, sizeof (buffer), "#%02x%02x%02x", r, g, b);
    return buffer;
}

//==============================================================================
VirtualDisplay::VirtualDisplay (int width, int height)
{
    // Each run has a network namespace of its own, and with it its own abstract sockets: a server
    // left to choose its display number (-displayfd alone) takes :0 in every one of them, and
    // servers starting side by side then overwrite each other's compiled keymap (named by the
    // display number) and fail. A number of its own for each, from a place of the process
    // number on: the lock files in /tmp, which every namespace shares, tell a taken one, and its
    // server ends at once, so that the next is tried.
    const int first = 100 + static_cast<int> (::getpid() % 400) * 8;
    // Up to 64 numbers are tried in turn. Process 1234 gives 1234 % 400 = 34, so it starts at 100
    // + 34 * 8 = 372 and goes no further than 435. When none works the name stays empty, which
    // started() reports.
    for (int number = first; number < first + 64 && name.empty(); ++number)
        start (number, width, height);
}

// Makes one attempt with one number. It ends either with the name set and the server running under
// pid, or with the name empty and pid at -1, ready for the next attempt.
void VirtualDisplay::start (int number, int width, int height)
{
    int fds[2];
    // Close-on-exec keeps other programs this process starts from inheriting the pipe: a write end
    // left open elsewhere would hide the server's exit from the read below.
    if (::pipe2 (fds, O_CLOEXEC) != 0)
        return;
    const std::string display = ":" + std::to_string (number);
    const std::string screen = std::to_string (width) + "x" + std::to_string (height) + "x24";
    pid = ::fork();
    if (pid == 0)
    {
        // The server writes its display number to this descriptor once it accepts clients.
        ::dup2 (fds[1], 3);
        const int devNull = ::open ("/dev/null", O_WRONLY);
        ::dup2 (devNull, 1);
        ::dup2 (devNull, 2);
        ::execlp ("Xvfb", "Xvfb", display.c_str(), "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset", nullptr);
        ::_exit (127);
    }
    ::close (fds[1]);
    if (pid < 0)
    {
        ::close (fds[0]);
        return;
    }
    std::string reported;
    const auto end = std::chrono::steady_clock::now() + kServerStartLimit;
    while (std::chrono::steady_clock::now() < end)
    {
        // Waits in slices of 100 ms, so that the overall limit is checked between them. A slice
        // cut short by a signal simply leads to another.
        pollfd p { fds[0], POLLIN, 0 };
        if (::poll (&p, 1, static_cast<int> (kPollInterval.count() * 20)) <= 0)
            continue;
        char c = 0;
        // A server that exits closes the last write end of the pipe, since this process has closed
        // its own. The read then returns 0 and the loop ends at once, without waiting out the
        // limit.
        if (::read (fds[0], &c, 1) != 1)
            break;
        if (c == '\n')
        {
            // Set only when the whole line has arrived, so a number cut off halfway is never taken
            // for the display's name.
            name = ":" + reported;
            break;
        }
        reported += c;
    }
    ::close (fds[0]);
    if (name.empty())
    {
        // Ended (the number was taken) or did not answer: gone before the next is tried.
        ::kill (pid, SIGKILL);
        // Reaps the killed child, so that failed attempts leave no zombies behind.
        waitForExit (pid, kServerStopLimit);
        pid = -1;
    }
}

// Asks with SIGTERM first, which lets the server clean up after itself. The wait without a limit
// comes only after SIGKILL, which the server cannot ignore.
VirtualDisplay::~VirtualDisplay()
{
    if (pid <= 0)
        return;
    ::kill (pid, SIGTERM);
    if (! waitForExit (pid, kServerStopLimit))
    {
        ::kill (pid, SIGKILL);
        ::waitpid (pid, nullptr, 0);
    }
}

std::string Rect::text() const
{
    // For example "640 x 480 at (10, 20)".
    return std::to_string (width) + " x " + std::to_string (height) + " at (" + std::to_string (x) + ", " + std::to_string (y) + ")";
}

//==============================================================================
RootWatch::RootWatch (const std::string& displayName, std::function<bool (const XEvent&)> onEvent)
{
    // After the constructor this connection belongs to the thread alone; the destructor touches it
    // again only once the thread has ended. On failure no thread is started and the watch reports
    // nothing.
    display = XOpenDisplay (displayName.c_str());
    if (display == nullptr)
        return;
    // This mask on the root window reports what happens to its direct children: creation, moves,
    // mapping, reparenting and destruction.
    XSelectInput (display, DefaultRootWindow (display), SubstructureNotifyMask);
    // Waits until the server has taken the selection, so that a window made right after the
    // constructor returns is already watched. False keeps the events that have arrived in the
    // queue.
    XSync (display, False);
    thread = std::thread ([this, onEvent = std::move (onEvent)] {
        while (! stopping)
        {
            // XNextEvent would block while nothing happens and the thread would never look at
            // stopping. It is therefore called only when an event is waiting; otherwise the thread
            // sleeps on the socket for at most 20 ms.
            if (XPending (display) == 0)
            {
                pollfd p { ConnectionNumber (display), POLLIN, 0 };
                ::poll (&p, 1, static_cast<int> (kPollInterval.count() * 4));
                continue;
            }
            XEvent e {};
            XNextEvent (display, &e);
            // False from the function ends the thread early. It stays joinable, and the destructor
            // still joins it.
            if (! onEvent (e))
                return;
        }
    });
}

RootWatch::~RootWatch()
{
    // The order matters: the thread uses the display until it has been joined, so the connection
    // is closed last.
    stopping = true;
    if (thread.joinable())
        thread.join();
    if (display != nullptr)
        XCloseDisplay (display);
}

//==============================================================================
MapWatch::MapWatch (const std::string& displayName) : watch (displayName, [this] (const XEvent& e) { return take (e); }) {}

// Runs on the watch's thread. Only this method touches geometry and seen, so they need no lock;
// the list of showings is read by other threads and has one. The true it returns keeps the watch
// going until its destructor.
bool MapWatch::take (const XEvent& e)
{
    switch (e.type)
    {
        case CreateNotify:
            // Events arrive in the server's order, so by the time a window is mapped its entry
            // holds the last place and size it had before that.
            geometry[e.xcreatewindow.window] = { e.xcreatewindow.x, e.xcreatewindow.y, e.xcreatewindow.width, e.xcreatewindow.height };
            ++made;
            break;
        case ConfigureNotify:
            geometry[e.xconfigure.window] = { e.xconfigure.x, e.xconfigure.y, e.xconfigure.width, e.xconfigure.height };
            break;
        case DestroyNotify:
            geometry.erase (e.xdestroywindow.window);
            break;
        case MapNotify:
            // The insertion succeeds only the first time, so a window hidden and shown again is
            // listed once. A window made before the watch began and not changed since has no entry
            // in geometry, and is listed with an all-zero rectangle.
            if (seen.insert (e.xmap.window).second)
            {
                std::lock_guard<std::mutex> guard (lock);
                first.push_back ({ e.xmap.window, geometry[e.xmap.window], e.xmap.override_redirect != 0 });
            }
            break;
        default:
            break;
    }
    return true;
}

std::vector<MapWatch::Shown> MapWatch::shown() const
{
    // The caller gets a copy made under the lock and can walk through it while the watch's thread
    // adds more.
    std::lock_guard<std::mutex> guard (lock);
    return first;
}

// Showings from before the call count as well, so a window that came up early is found at the
// first look. The result is empty when the limit passes.
std::optional<MapWatch::Shown> MapWatch::firstWindow (Millis limit) const
{
    std::optional<Shown> found;
    waitUntil (
        [&] {
            for (const Shown& s : shown())
                if (! s.popUp)
                {
                    found = s;
                    return true;
                }
            return false;
        },
        limit);
    return found;
}

//==============================================================================
FrameWatch::FrameWatch (const std::string& displayName, std::function<void()> onFramed)
    : watch (displayName, [this, onFramed = std::move (onFramed)] (const XEvent& e) {
          // A move into the root window is a window being let out of a frame, not taken into one,
          // so it is passed over.
          if (e.type != ReparentNotify || e.xreparent.parent == DefaultRootWindow (e.xreparent.display))
              return true;
          // Called before the flag is set: once framed() is true, the function has already
          // returned. The false below then ends the watch, so it is called once at most.
          onFramed();
          seen = true;
          return false;
      })
{
}

//==============================================================================
Desktop::Desktop (const std::string& displayName) : name (displayName)
{
    // The handler is one for the whole process, so it also covers the watches' connections. A
    // request on a window that has gone then just fails, and the methods below report that as an
    // empty or zero result.
    XSetErrorHandler (ignoreXErrors);
    display = XOpenDisplay (displayName.c_str());
    // Most methods use the connection without looking at it, so check connected() before calling
    // them.
    if (display == nullptr)
        return;
    root = DefaultRootWindow (display);
    int event = 0, error = 0, major = 0, minor = 0;
    xtest = XTestQueryExtension (display, &event, &error, &major, &minor) != 0;
}

Desktop::~Desktop()
{
    if (display != nullptr)
        XCloseDisplay (display);
}

int Desktop::screenWidth() const { return DisplayWidth (display, DefaultScreen (display)); }
int Desktop::screenHeight() const { return DisplayHeight (display, DefaultScreen (display)); }

// Returns when the server has processed everything sent so far. Programs that receive the
// resulting events may not have acted on them yet, which is what the waits are for.
void Desktop::sync() const { XSync (display, False); }

// Creates the name on the server when it is new. Each lookup through this method therefore makes
// its own name known, and knowsName answers true for it from then on.
unsigned long Desktop::atom (const char* atomName) const { return XInternAtom (display, atomName, False); }

// True here asks only for an existing name, so the question does not create what it asks about.
bool Desktop::knowsName (const char* atomName) const { return XInternAtom (display, atomName, True) != None; }

//==============================================================================
namespace
{
// In the server's stacking order, bottom first, which stacking relies on. A window that has gone
// gives an empty list.
std::vector<Window> childrenOf (Display* display, Window w)
{
    std::vector<Window> list;
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree (display, w, &rootReturn, &parent, &children, &count) != 0)
        list.assign (children, children + count);
    if (children != nullptr)
        XFree (children);
    return list;
}

// A length of 0 asks for no data, only for the type, which stays None when the window lacks the
// property or is gone.
bool hasProperty (Display* display, Window w, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty (display, w, property, 0, 0, False, AnyPropertyType, &type, &format, &items, &after, &data);
    if (data != nullptr)
        XFree (data);
    return type != None;
}

// The program's own window in a window manager's frame: the one in the tree that the window
// manager has given a state (WM_STATE); 0 when there is none.
Window clientIn (Display* display, Window w, Atom wmState)
{
    // The search goes depth first from the window itself, so a window that carries the state is
    // returned before its children are looked at.
    if (hasProperty (display, w, wmState))
        return w;
    for (Window child : childrenOf (display, w))
        if (const Window client = clientIn (display, child, wmState); client != 0)
            return client;
    return 0;
}

// Xlib hands over 32-bit properties as an array of C long, even where a long has 64 bits, hence
// the cast to long. A missing property, one of another format and a vanished window all give an
// empty list.
std::vector<long> cardinals (Display* display, Window w, Atom property)
{
    std::vector<long> values;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty (display, w, property, 0, 64, False, AnyPropertyType, &type, &format, &items, &after, &data) == Success
        && data != nullptr && format == 32)
        values.assign (reinterpret_cast<const long*> (data), reinterpret_cast<const long*> (data) + items);
    if (data != nullptr)
        XFree (data);
    return values;
}
} // namespace

std::vector<XWindow> Desktop::stacking() const
{
    std::vector<XWindow> windows;
    const Atom wmState = atom ("WM_STATE");
    // Visibility is judged on the root's child (the frame, where there is one), but the program's
    // own window is listed in its place. Windows without a managed one inside, such as menus, are
    // listed as themselves.
    for (Window w : childrenOf (display, root))
        if (isViewable (w))
        {
            const Window client = clientIn (display, w, wmState);
            windows.push_back (client != 0 ? client : w);
        }
    return windows;
}

std::vector<XWindow> Desktop::windowsTitled (const std::string& title) const
{
    std::vector<XWindow> found;
    for (XWindow w : stacking())
        if (titleOf (w) == title)
            found.push_back (w);
    return found;
}

XWindow Desktop::windowTitled (const std::string& title) const
{
    const auto windows = windowsTitled (title);
    // The list runs bottom to top, so the last one is the topmost.
    return windows.empty() ? 0 : windows.back();
}

XWindow Desktop::windowTitledFrom (const std::string& beginning) const
{
    XWindow found = 0;
    for (XWindow w : stacking())
        if (titleOf (w).rfind (beginning, 0) == 0)
            found = w;
    return found;
}

XWindow Desktop::madeWindowTitledFrom (const std::string& beginning) const
{
    const Atom wmState = atom ("WM_STATE");
    // Unlike the lookups above, this one does not ask whether the window is viewable, and takes
    // the lowest match in the stacking order, not the topmost.
    for (Window w : childrenOf (display, root))
    {
        const Window client = clientIn (display, w, wmState);
        if (titleOf (client != 0 ? client : w).rfind (beginning, 0) == 0)
            return client != 0 ? client : w;
    }
    return 0;
}

std::string Desktop::titleOf (XWindow w) const
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length is counted in units of four bytes, so up to 4096 bytes of the title are read. The
    // text is returned as stored, with no conversion between encodings.
    if (XGetWindowProperty (display, w, XA_WM_NAME, 0, 1024, False, AnyPropertyType, &type, &format, &items, &after, &data) == Success
        && data != nullptr)
        title.assign (reinterpret_cast<const char*> (data), items);
    if (data != nullptr)
        XFree (data);
    return title;
}

Rect Desktop::boundsOf (XWindow w) const
{
    XWindowAttributes a {};
    // A window that has gone gives an all-zero rectangle; waitForWindow relies on its width being
    // 0.
    if (XGetWindowAttributes (display, w, &a) == 0)
        return {};
    int x = 0, y = 0;
    Window child = 0;
    // The position in the attributes is relative to the parent, which may be a frame. Translating
    // the window's own corner to the root gives its place on the screen.
    XTranslateCoordinates (display, w, root, 0, 0, &x, &y, &child);
    return { x, y, a.width, a.height };
}

Rect Desktop::frameOf (XWindow w) const
{
    Rect r = boundsOf (w);
    const auto extents = cardinals (display, w, atom ("_NET_FRAME_EXTENTS")); // left, right, top, bottom
    // A window of 640 x 480 at (104, 130) with extents 4, 4, 26, 4 has its frame at (100, 104),
    // 648 wide and 510 high.
    if (extents.size() == 4)
        return { r.x - int (extents[0]), r.y - int (extents[2]), r.width + int (extents[0] + extents[1]), r.height + int (extents[2] + extents[3]) };
    // The root's child that holds the window, with its border.
    Window top = w;
    // Climbs from parent to parent until the next one up is the root. If a window disappears on
    // the way, the window's own bounds are the answer.
    for (;;)
    {
        Window rootOfTree = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree (display, top, &rootOfTree, &parent, &children, &count) == 0)
            return r;
        if (children != nullptr)
            XFree (children);
        if (parent == root || parent == 0)
            break;
        top = parent;
    }
    XWindowAttributes a {};
    // No climb means the window is a direct child of the root and has no frame around it.
    if (top == w || XGetWindowAttributes (display, top, &a) == 0)
        return r;
    // A child of the root has its position in screen coordinates already, measured at the outside
    // of its border. The width and height leave the border out, so it is added for both sides.
    return { a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width };
}

bool Desktop::windowsAreManaged() const
{
    XWindowAttributes a {};
    // The server lets only one client at a time select this redirection on a window, and
    // all_event_masks joins the selections of all clients, so another program's shows up here.
    return XGetWindowAttributes (display, root, &a) != 0 && (a.all_event_masks & SubstructureRedirectMask) != 0;
}

bool Desktop::maximiseIsSupported() const
{
    // The property on the root window can outlast the window manager that wrote it, so a running
    // one is required first.
    if (! windowManagerRuns())
        return false;
    const auto supported = cardinals (display, root, atom ("_NET_SUPPORTED"));
    return std::find (supported.begin(), supported.end(), long (atom ("_NET_WM_STATE_MAXIMIZED_VERT"))) != supported.end();
}

namespace
{
// A message to the window manager about the window, as the desktop conventions send them: to the
// root window, for those that redirect its children's requests.
void tellWindowManager (Display* display, Window root, Window w, Atom type, std::initializer_list<long> data)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    // The message has room for five long values; those not given stay zero from the
    // initialisation.
    std::copy (data.begin(), data.end(), event.xclient.data.l);
    XSendEvent (display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}
} // namespace

// Both directions go in one message, so the window manager can change them together. The call
// returns when the message is with the server, not when the window has changed: poll isMaximised
// for that.
void Desktop::requestMaximised (XWindow w, bool maximised)
{
    // As a pager or the user asks (the last value).
    tellWindowManager (display, root, w, atom ("_NET_WM_STATE"),
                       { maximised ? 1 : 0, static_cast<long> (atom ("_NET_WM_STATE_MAXIMIZED_VERT")),
                         static_cast<long> (atom ("_NET_WM_STATE_MAXIMIZED_HORZ")), 2 });
    sync();
}

void Desktop::requestMinimised (XWindow w)
{
    tellWindowManager (display, root, w, atom ("WM_CHANGE_STATE"), { IconicState });
    sync();
}

bool Desktop::isMinimised (XWindow w) const
{
    // The first value is the state. A window without the property, which no window manager has
    // taken in, does not count as minimised.
    const auto state = cardinals (display, w, atom ("WM_STATE"));
    return ! state.empty() && state[0] == IconicState;
}

bool Desktop::windowManagerRuns() const
{
    // The root names a small window of the window manager's, and that window has to name itself in
    // the same property. If the window manager has died, its window is gone with it, the second
    // read is empty, and a name left on the root does not count.
    const auto own = cardinals (display, root, atom ("_NET_SUPPORTING_WM_CHECK"));
    return own.size() == 1 && cardinals (display, Window (own[0]), atom ("_NET_SUPPORTING_WM_CHECK")) == own;
}

Rect Desktop::workArea() const
{
    const auto areas = cardinals (display, root, atom ("_NET_WORKAREA"));
    if (! windowManagerRuns() || areas.size() < 4)
        return screen();
    const auto current = cardinals (display, root, atom ("_NET_CURRENT_DESKTOP"));
    // The areas come as four values for each desktop. Desktop 1 needs at least 8 values and starts
    // at index 4; a current desktop that is missing or beyond the list falls back to the first.
    const size_t desktop = current.size() == 1 && areas.size() >= 4 * (size_t (current[0]) + 1) ? size_t (current[0]) : 0;
    const long* a = &areas[4 * desktop];
    return { int (a[0]), int (a[1]), int (a[2]), int (a[3]) };
}

bool Desktop::isMaximised (XWindow w) const
{
    const auto state = cardinals (display, w, atom ("_NET_WM_STATE"));
    auto has = [&] (const char* name) { return std::find (state.begin(), state.end(), long (atom (name))) != state.end(); };
    // A window maximised in one direction only does not count.
    return has ("_NET_WM_STATE_MAXIMIZED_VERT") && has ("_NET_WM_STATE_MAXIMIZED_HORZ");
}

bool Desktop::statesNamedOnce (XWindow w) const
{
    auto state = cardinals (display, w, atom ("_NET_WM_STATE"));
    // Sorting the copy brings equal names next to each other, where one pass finds them. A window
    // without states passes.
    std::sort (state.begin(), state.end());
    return std::adjacent_find (state.begin(), state.end()) == state.end();
}

bool Desktop::isViewable (XWindow w) const
{
    XWindowAttributes a {};
    // Viewable means that the window and all its ancestors are mapped, so a mapped window inside a
    // hidden frame is not.
    return XGetWindowAttributes (display, w, &a) != 0 && a.map_state == IsViewable;
}

bool Desktop::isAbove (XWindow upper, XWindow lower) const
{
    // Both windows have to be given as stacking lists them: a program's own window, not the frame
    // around it. One that is not listed makes the answer false, whichever it is.
    const auto order = stacking();
    int upperAt = -1, lowerAt = -1;
    for (size_t i = 0; i < order.size(); ++i)
    {
        if (order[i] == upper)
            upperAt = static_cast<int> (i);
        if (order[i] == lower)
            lowerAt = static_cast<int> (i);
    }
    return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
}

XWindow Desktop::waitForWindow (const std::string& title, Millis limit) const
{
    XWindow found = 0;
    waitUntil (
        [&] {
            // Looked up anew each time, so a window replaced by another of the same title is
            // followed. The width check passes over one that vanished between the two requests.
            found = windowTitled (title);
            return found != 0 && boundsOf (found).width > 0;
        },
        limit);
    return found;
}

bool Desktop::waitForNoWindow (const std::string& title, Millis limit) const
{
    return waitUntil ([&] { return windowsTitled (title).empty(); }, limit);
}

bool Desktop::waitForTitle (XWindow w, const std::string& title, Millis limit) const
{
    return waitUntil ([&] { return isViewable (w) && titleOf (w) == title; }, limit);
}

//==============================================================================
void Desktop::focus (XWindow w)
{
    // The server refuses the focus to a window that is not viewable, and the error is swallowed,
    // so wait for the window before this call.
    XSetInputFocus (display, w, RevertToParent, CurrentTime);
    sync();
}

void Desktop::moveTo (XWindow w, int x, int y)
{
    // Read at every call, so the point follows a window that has moved since the last one.
    const Rect r = boundsOf (w);
    pointerTo (r.x + x, r.y + y);
}

void Desktop::pointerTo (int screenX, int screenY)
{
    // -1 stands for the screen the pointer is on already.
    XTestFakeMotionEvent (display, -1, screenX, screenY, CurrentTime);
    sync();
}

void Desktop::click (XWindow w, int x, int y)
{
    moveTo (w, x, y);
    XTestFakeButtonEvent (display, 1, True, CurrentTime);
    // The press is with the server before the release is sent.
    sync();
    XTestFakeButtonEvent (display, 1, False, CurrentTime);
    sync();
}

void Desktop::doubleClick (XWindow w, int x, int y)
{
    // No pause between the two, so that they fall within a program's double-click time.
    click (w, x, y);
    click (w, x, y);
}

void Desktop::drag (XWindow w, int fromX, int fromY, int toX, int toY)
{
    press (w, fromX, fromY);
    moveInSteps (w, fromX, fromY, toX, toY);
    release();
}

void Desktop::press (XWindow w, int x, int y)
{
    moveTo (w, x, y);
    XTestFakeButtonEvent (display, 1, True, CurrentTime);
    sync();
}

void Desktop::moveInSteps (XWindow w, int fromX, int fromY, int toX, int toY)
{
    constexpr int kSteps = 8;
    // From 0 to 100 the steps are 12, 25, 37, 50, 62, 75, 87 and 100: multiplying before dividing
    // makes the last one exact. The start itself is left out, as press has put the pointer there.
    for (int i = 1; i <= kSteps; ++i)
        moveTo (w, fromX + (toX - fromX) * i / kSteps, fromY + (toY - fromY) * i / kSteps);
}

void Desktop::release()
{
    XTestFakeButtonEvent (display, 1, False, CurrentTime);
    sync();
}

unsigned Desktop::keycodeFor (unsigned long keysym, bool& needsShift) const
{
    const KeyCode code = XKeysymToKeycode (display, keysym);
    // Compares the key's symbol without Shift (level 0) and with it (level 1). On a common layout
    // "a" and "A" share a key: "a" is on level 0 and needs no Shift, "A" is on level 1 and does. A
    // symbol that no key has gives the code 0.
    needsShift = code != 0 && XkbKeycodeToKeysym (display, code, 0, 0) != keysym && XkbKeycodeToKeysym (display, code, 0, 1) == keysym;
    return code;
}

void Desktop::key (unsigned keycode, bool down)
{
    XTestFakeKeyEvent (display, keycode, down ? True : False, CurrentTime);
    sync();
}

void Desktop::typeText (const std::string& text)
{
    bool unused = false;
    const unsigned shift = keycodeFor (XK_Shift_L, unused);
    for (char c : text)
    {
        bool needsShift = false;
        // For printable ASCII the X key symbol has the same number as the character, so the
        // character serves as the symbol. Characters without a key on the current layout are
        // skipped.
        const unsigned code = keycodeFor (static_cast<unsigned char> (c), needsShift);
        if (code == 0)
            continue;
        if (needsShift)
            key (shift, true);
        key (code, true);
        key (code, false);
        if (needsShift)
            key (shift, false);
    }
}

// "ctrl+q" sends Control_L down, q down, q up, Control_L up. Parts that name no known key are left
// out and the rest is still pressed. Shift has to be named: a capital letter does not add it.
void Desktop::pressKeys (const std::string& combination)
{
    std::vector<unsigned> codes;
    for (const std::string& part : split (combination, '+'))
    {
        bool unused = false;
        const KeySym sym = XStringToKeysym (keyName (part).c_str());
        if (sym != NoSymbol)
            if (const unsigned code = keycodeFor (sym, unused))
                codes.push_back (code);
    }
    for (unsigned code : codes)
        key (code, true);
    for (auto it = codes.rbegin(); it != codes.rend(); ++it)
        key (*it, false);
}

namespace
{
// Counts the presses of one key among the key events the server sends to any client.
struct KeyPressCounter
{
    unsigned keycode = 0;
    int presses = 0;

    static void intercept (XPointer closure, XRecordInterceptData* data)
    {
        auto* self = reinterpret_cast<KeyPressCounter*> (closure);
        // The record holds the event as sent over the wire: its type in the first byte and the key
        // code in the second. The category check leaves out the notices that mark the start and
        // end of recording.
        if (data->category == XRecordFromServer && data->data_len > 0 && data->data[0] == KeyPress && data->data[1] == self->keycode)
            ++self->presses;
        // The callback owns the data and has to free it on every call, counted or not.
        XRecordFreeData (data);
    }
};
} // namespace

bool Desktop::holdKey (const std::string& keyNameText, int repeats, Millis limit, const std::function<void()>& watch)
{
    bool unused = false;
    const KeySym sym = XStringToKeysym (keyName (keyNameText).c_str());
    const unsigned code = sym != NoSymbol ? keycodeFor (sym, unused) : 0;
    // Recording takes two connections: this one carries the stream of recorded events, while the
    // main one controls the recording and presses the key. An unknown key or a failed connection
    // returns false with nothing pressed.
    Display* data = code != 0 ? XOpenDisplay (name.c_str()) : nullptr;
    if (data == nullptr)
        return false;
    KeyPressCounter counter { code, 0 };
    XRecordRange* range = XRecordAllocRange();
    range->device_events.first = KeyPress;
    range->device_events.last = KeyPress;
    XRecordClientSpec clients = XRecordAllClients;
    const XRecordContext context = XRecordCreateContext (display, 0, &clients, 1, &range, 1);
    XFree (range);
    // The server does not order requests between two connections, so the context has to exist
    // there before the other connection enables it.
    sync();
    bool repeated = false;
    if (context != 0 && XRecordEnableContextAsync (data, context, &KeyPressCounter::intercept, reinterpret_cast<XPointer> (&counter)) != 0)
    {
        key (code, true);
        repeated = waitUntil (
            [&] {
                // Handles what has arrived without blocking and calls intercept on this thread, so
                // the counter needs no lock.
                XRecordProcessReplies (data);
                if (watch)
                    watch();
                // The first press is the key going down, not a repeat: 3 repeats are reached at
                // the fourth press.
                return counter.presses > repeats;
            },
            limit);
        key (code, false);
        // Recording is stopped through the controlling connection. The records still on their way
        // are handled after it, while the counter they point to exists.
        XRecordDisableContext (display, context);
        sync();
        XRecordProcessReplies (data);
    }
    if (context != 0)
        XRecordFreeContext (display, context);
    XCloseDisplay (data);
    return repeated;
}

void Desktop::sendSyntheticKey (XWindow w, const std::string& name)
{
    bool unused = false;
    // Takes the X name as it is: the short forms such as "ctrl" are not translated here.
    const KeySym sym = XStringToKeysym (name.c_str());
    const unsigned code = sym != NoSymbol ? keycodeFor (sym, unused) : 0;
    if (code == 0)
        return;
    for (const int type : { KeyPress, KeyRelease })
    {
        XEvent event {};
        XKeyEvent& k = event.xkey;
        k.type = type;
        k.display = display;
        k.window = w;
        k.root = root;
        k.subwindow = None;
        k.time = CurrentTime;
        k.x = k.y = k.x_root = k.y_root = 1;
        k.same_screen = True;
        k.keycode = code;
        k.state = 0;
        // True lets the event go on to an ancestor when no client has selected it on the window
        // itself. The server marks it as sent by a client, which lets programs tell it from real
        // input.
        XSendEvent (display, w, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    }
    sync();
}

// The setting belongs to the server's keyboard, not to this connection: it holds for every program
// on the display until it is switched back. The holdKey that counts repeats needs it on.
void Desktop::setAutoRepeat (bool on)
{
    if (on)
        XAutoRepeatOn (display);
    else
        XAutoRepeatOff (display);
    sync();
}

void Desktop::holdKey (const std::string& keyNameText, bool down)
{
    bool unused = false;
    const KeySym sym = XStringToKeysym (keyName (keyNameText).c_str());
    // A key put down stays down through whatever input follows, until a second call with down
    // false. A name without a key does nothing.
    if (const unsigned code = sym != NoSymbol ? keycodeFor (sym, unused) : 0; code != 0)
        key (code, down);
}

void Desktop::requestClose (XWindow w)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = atom ("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long> (atom ("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that made the window. The program
    // decides what to do with it, so follow with waitForNoWindow to see it close.
    XSendEvent (display, w, False, NoEventMask, &event);
    sync();
}

//==============================================================================
Colour Desktop::pixelAt (int x, int y) const
{
    // The server refuses to read outside the screen. The default colour returned instead is black,
    // which a caller cannot tell from a black pixel.
    if (x < 0 || y < 0 || x >= screenWidth() || y >= screenHeight())
        return {};
    // Read from the root window, so the colour is what is seen at that point, even where another
    // window covers the one of interest.
    XImage* image = XGetImage (display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    const unsigned long p = XGetPixel (image, 0, 0);
    XDestroyImage (image);
    // Relies on the 24-bit layout with red in the high byte: 0xff8000 becomes 255, 128, 0.
    return Colour::fromRgb (static_cast<uint32_t> (p));
}

Colour Desktop::pixel (XWindow w, int x, int y) const
{
    const Rect r = boundsOf (w);
    return pixelAt (r.x + x, r.y + y);
}

bool Desktop::waitForPixel (XWindow w, int x, int y, Colour colour, Millis limit, int tolerance) const
{
    return waitUntil ([&] { return pixel (w, x, y).near (colour, tolerance); }, limit);
}

bool Desktop::waitForPixel (const std::string& title, int x, int y, Colour colour, Millis limit, int tolerance) const
{
    return waitUntil (
        [&] {
            const XWindow w = windowTitled (title);
            // A missing window fails the look instead of being read, and the next look searches
            // for it again.
            return w != 0 && pixel (w, x, y).near (colour, tolerance);
        },
        limit);
}

int Desktop::countPixels (XWindow w, Rect area, Colour colour, int tolerance) const
{
    const Rect r = boundsOf (w);
    // One request fetches the whole area, not one for each pixel. The area has to lie fully on the
    // screen, as otherwise the server refuses it and the count is 0.
    XImage* image = XGetImage (display, root, r.x + area.x, r.y + area.y, static_cast<unsigned> (area.width),
                               static_cast<unsigned> (area.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return 0;
    int count = 0;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            if (Colour::fromRgb (static_cast<uint32_t> (XGetPixel (image, x, y))).near (colour, tolerance))
                ++count;
    XDestroyImage (image);
    return count;
}

std::vector<Rect> Desktop::dialogButtons (XWindow w) const
{
    // A message box puts its buttons, 28 high, with their bottoms at 95 % of its height, and
    // leaves a margin of its background at both ends of their row.
    constexpr int kButtonHeight = 28, kShortestButton = 20, kMargin = 8;
    const Rect r = boundsOf (w);
    // The middle of the button row. In a box 200 high the bottoms are at 190 and the row at 176,
    // so the buttons returned reach from 162 to 190.
    const int row = r.height * 95 / 100 - kButtonHeight / 2;
    const Colour background = pixel (w, kMargin, row);
    std::vector<Rect> buttons;
    int runStart = -1;
    // The box's own outline lies on its edges: the scan stays inside them.
    for (int x = 2; x <= r.width - 2; ++x)
    {
        const bool inButton = x < r.width - 2 && ! pixel (w, x, row).near (background, 6);
        if (inButton && runStart < 0)
            runStart = x;
        if (! inButton && runStart >= 0)
        {
            // Shorter runs are too narrow to be buttons and are dropped; the start is reset either
            // way.
            if (x - runStart >= kShortestButton)
                buttons.push_back ({ runStart, row - kButtonHeight / 2, x - runStart, kButtonHeight });
            runStart = -1;
        }
    }
    return buttons;
}

bool Desktop::saveScreen (const std::string& path) const
{
    const int width = screenWidth(), height = screenHeight();
    XImage* image = XGetImage (display, root, 0, 0, static_cast<unsigned> (width), static_cast<unsigned> (height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    // Three bytes a pixel, row after row without padding, as the PNG rows below expect. The image
    // is copied out and freed before any file is opened.
    std::vector<png_byte> rows (static_cast<size_t> (width) * static_cast<size_t> (height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const Colour c = Colour::fromRgb (static_cast<uint32_t> (XGetPixel (image, x, y)));
            png_byte* p = &rows[(static_cast<size_t> (y) * static_cast<size_t> (width) + static_cast<size_t> (x)) * 3];
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
        }
    XDestroyImage (image);

    // Written under another name and renamed when complete, so a reader never finds half a picture
    // under the path, and a failed attempt leaves an earlier one there as it was.
    const std::string temporary = path + ".part";
    FILE* file = std::fopen (temporary.c_str(), "wb");
    if (file == nullptr)
        return false;
    png_structp png = png_create_write_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct (png) : nullptr;
    volatile bool written = false; // set after setjmp, read after a longjmp
    // An error inside libpng jumps back here with a value other than 0. The block is then skipped,
    // and the clean-up below runs in both cases.
    if (info != nullptr && setjmp (png_jmpbuf (png)) == 0)
    {
        png_init_io (png, file);
        // A low level, which favours speed over file size.
        png_set_compression_level (png, 3);
        png_set_IHDR (png, info, static_cast<png_uint_32> (width), static_cast<png_uint_32> (height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                      PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info (png, info);
        for (int y = 0; y < height; ++y)
            png_write_row (png, &rows[static_cast<size_t> (y) * static_cast<size_t> (width) * 3]);
        png_write_end (png, nullptr);
        written = true;
    }
    png_destroy_write_struct (&png, &info);
    // fclose comes first in the condition, so the file is closed even when writing failed. It also
    // reports errors that show only when the last buffered bytes go out.
    written = std::fclose (file) == 0 && written;
    return written && std::rename (temporary.c_str(), path.c_str()) == 0;
}
} // namespace e2e
