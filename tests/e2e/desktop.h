#pragma once
// The end-to-end harness's view of the screen: a virtual X server of its own, and a client of it
// that does what a user does and sees what a user sees. It finds top-level windows by their
// title (a program's own window, inside a window manager's frame where one runs), reads their placement and the pixels on screen, moves the pointer, clicks and types
// through the XTest extension (real input, as from a keyboard and mouse), and saves the whole
// screen as a PNG file. Without a window manager, it also plays the window manager's one part a
// user relies on: asking a window to close (WM_DELETE_WINDOW), as a title bar's close button
// does; like a window manager it makes the names of that request known on the server before any
// program connects (programs offer the request only where they are known).
//
// Every wait takes a limit and polls the condition; nothing here sleeps a fixed time.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

using XDisplay = struct _XDisplay;
using XEvent = union _XEvent;

namespace e2e
{
using Millis = std::chrono::milliseconds;
using XWindow = unsigned long;

// Polls the condition (every few milliseconds) until it holds or the limit has passed; true when
// it held.
bool waitUntil (const std::function<bool()>& condition, Millis limit);

struct Rect
{
    int x = 0, y = 0, width = 0, height = 0;
    bool contains (int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool within (const Rect& o) const { return x >= o.x && y >= o.y && x + width <= o.x + o.width && y + height <= o.y + o.height; }
    bool operator== (const Rect&) const = default;
    std::string text() const;
};

struct Colour
{
    uint8_t r = 0, g = 0, b = 0;
    static Colour fromRgb (uint32_t rgb) { return { uint8_t (rgb >> 16), uint8_t (rgb >> 8), uint8_t (rgb) }; }
    // Each channel within the tolerance.
    bool near (Colour other, int tolerance = 8) const;
    std::string text() const;
};

// An X server on a free display number with one screen of the given size, no window manager and
// no TCP listener. It ends with the object.
class VirtualDisplay
{
public:
    VirtualDisplay (int width, int height);
    ~VirtualDisplay();
    VirtualDisplay (const VirtualDisplay&) = delete;
    VirtualDisplay& operator= (const VirtualDisplay&) = delete;

    bool started() const { return ! name.empty(); }
    const std::string& displayName() const { return name; }

private:
    void start (int number, int width, int height);

    pid_t pid = -1;
    std::string name;
};

// Watches the root window's children on an X connection and a thread of its own: each one made,
// changed, shown, moved into another window or gone is handed to the function, on that thread,
// the moment it arrives (before anything else is asked of the server), until the function says
// it has seen enough or the watch ends.
class RootWatch
{
public:
    RootWatch (const std::string& displayName, std::function<bool (const XEvent&)> onEvent);
    ~RootWatch();
    RootWatch (const RootWatch&) = delete;
    RootWatch& operator= (const RootWatch&) = delete;

private:
    XDisplay* display = nullptr;
    std::atomic<bool> stopping { false };
    std::thread thread;
};

// Watches the screen for top-level windows being shown (mapped): from the moment it is made, each
// window's first showing with the place and size the window system gave it then (the window
// system's own record of its creation and every change before the showing, not what a program
// says of its windows).
class MapWatch
{
public:
    struct Shown
    {
        XWindow window = 0;
        Rect bounds;
        bool popUp = false; // a window the window manager leaves alone (menus, tooltips)
    };

    explicit MapWatch (const std::string& displayName);

    // Every first showing so far, in order.
    std::vector<Shown> shown() const;
    // The first window shown that is not a pop-up, once there is one (within the limit).
    std::optional<Shown> firstWindow (Millis limit) const;
    // How many top-level windows the window system has made so far (shown or not).
    size_t created() const { return made.load(); }

private:
    bool take (const XEvent&);

    std::map<XWindow, Rect> geometry; // as the window system has each window now (the watch's thread)
    std::set<XWindow> seen;           // shown once already (the watch's thread)
    std::atomic<size_t> made { 0 };
    mutable std::mutex lock;
    std::vector<Shown> first;
    RootWatch watch; // last: it stops before the rest goes
};

// Watches the screen for the first window that a window manager takes into a frame of its own
// (moves from the root window into another) after the watch begins, and calls the function the
// moment it sees it, on the watch's thread: a step stops the window manager there, in the midst
// of taking the window in, as a busy machine leaves a window manager without a turn.
class FrameWatch
{
public:
    FrameWatch (const std::string& displayName, std::function<void()> onFramed);

    bool framed() const { return seen.load(); }

private:
    std::atomic<bool> seen { false };
    RootWatch watch; // last: it stops before the rest goes
};

class Desktop
{
public:
    explicit Desktop (const std::string& displayName);
    ~Desktop();
    Desktop (const Desktop&) = delete;
    Desktop& operator= (const Desktop&) = delete;

    bool connected() const { return display != nullptr; }
    const std::string& displayName() const { return name; }
    // Whether the server offers the XTest extension (real input).
    bool hasXTest() const { return xtest; }
    int screenWidth() const;
    int screenHeight() const;
    Rect screen() const { return { 0, 0, screenWidth(), screenHeight() }; }

    //==========================================================================
    // Windows
    // The viewable top-level windows, bottom to top.
    std::vector<XWindow> stacking() const;
    std::vector<XWindow> windowsTitled (const std::string& title) const;
    // The topmost viewable window of that title, 0 when there is none.
    XWindow windowTitled (const std::string& title) const;
    // The topmost viewable window whose title begins with the text, 0 when there is none.
    XWindow windowTitledFrom (const std::string& beginning) const;
    // A top-level window whose title begins with the text, shown or not (as a window is before a
    // window manager has taken it in); 0 when there is none.
    XWindow madeWindowTitledFrom (const std::string& beginning) const;
    std::string titleOf (XWindow) const;
    // The window's place on the screen (its own edge, inside a window manager's frame).
    Rect boundsOf (XWindow) const;
    // The place of the window with the window manager's frame around it (the window's own place
    // where it has none): as the window manager says, or the window manager's own window that
    // holds it where it does not say.
    Rect frameOf (XWindow) const;
    // A window manager of the common desktop conventions runs on the display, and says the
    // window is maximised (both ways).
    bool windowManagerRuns() const;
    bool isMaximised (XWindow) const;
    // The window's state ("_NET_WM_STATE") names each of its states once.
    bool statesNamedOnce (XWindow) const;
    // Some program (a window manager, whichever conventions it follows) has taken the right to
    // redirect what windows ask of the screen.
    bool windowsAreManaged() const;
    // Some program has made the name (an atom) known on the display, as a window manager makes
    // those of its conventions known as it starts.
    bool knowsName (const char* name) const;
    // The work area that a window manager of the common desktop conventions publishes for its
    // current desktop ("_NET_WORKAREA": the screen less its panels and task bars), else the screen.
    Rect workArea() const;
    // The window manager says it knows the maximised state ("_NET_SUPPORTED").
    bool maximiseIsSupported() const;
    // Asks the window manager to maximise or unmaximise the window, as a pager or a tool such as
    // wmctrl does (a request of the desktop conventions); the window manager does it.
    void requestMaximised (XWindow, bool maximised);
    // Asks the window manager to minimise the window, as a task bar does (WM_CHANGE_STATE), and
    // whether it keeps the window minimised (its WM_STATE iconic).
    void requestMinimised (XWindow);
    bool isMinimised (XWindow) const;
    bool isViewable (XWindow) const;
    // Above in the stacking order (both viewable).
    bool isAbove (XWindow upper, XWindow lower) const;

    // The first viewable window of that title once it appears; 0 when none did within the limit.
    XWindow waitForWindow (const std::string& title, Millis limit) const;
    // True once no viewable window has that title.
    bool waitForNoWindow (const std::string& title, Millis limit) const;
    // True once the window's title is the text (a window that goes away fails).
    bool waitForTitle (XWindow, const std::string& title, Millis limit) const;

    //==========================================================================
    // Input through XTest, at points relative to a window's top-left corner
    // Gives the window the keyboard focus, as a window manager does on a click.
    void focus (XWindow);
    void moveTo (XWindow, int x, int y);
    // The pointer to a point of the screen.
    void pointerTo (int screenX, int screenY);
    void click (XWindow, int x, int y);
    void doubleClick (XWindow, int x, int y);
    // Presses the button at one point, moves the pointer to the other in a few steps with the
    // button held, and lets it go there.
    void drag (XWindow, int fromX, int fromY, int toX, int toY);
    // The pieces of a drag, for a step that watches the screen between them: the button pressed
    // at a point, the pointer moved in a few steps with it held, the button let go.
    void press (XWindow, int x, int y);
    void moveInSteps (XWindow, int fromX, int fromY, int toX, int toY);
    void release();
    // Presses a key (down) or lets it go, such as "alt" held through a window manager's move.
    void holdKey (const std::string& keyName, bool down);
    // Types printable ASCII text, with Shift where a character needs it.
    void typeText (const std::string& text);
    // Presses and releases a key combination such as "F9", "ctrl+q", "shift+Escape": the
    // modifiers go down first and come up last. Key names are X key names.
    void pressKeys (const std::string& combination);
    // Holds a key down until the keyboard's auto-repeat has sent it the given number of times
    // more (as the server reports its key events), calling watch while it waits, then lets it
    // go. False when the repeats did not come within the limit (the key is let go all the same).
    bool holdKey (const std::string& keyName, int repeats, Millis limit, const std::function<void()>& watch = {});
    // One key press and release sent to the window as events of another client (XSendEvent), as
    // tools that type into a window they do not focus do; not real input.
    void sendSyntheticKey (XWindow, const std::string& keyName);
    // The message a window manager sends when the title bar's close button is pressed.
    void requestClose (XWindow);
    // Switches the keyboard's auto-repeat off or on again: off, a key that the driver is slow to
    // let go of (on a busy machine) still sends one press.
    void setAutoRepeat (bool on);

    //==========================================================================
    // What is on the screen
    Colour pixelAt (int screenX, int screenY) const;
    Colour pixel (XWindow, int x, int y) const;
    // True once the pixel at the point (relative to the window) is near the colour.
    bool waitForPixel (XWindow, int x, int y, Colour colour, Millis limit, int tolerance = 8) const;
    // The same for the topmost window of that title, looked up anew at every look (a window that
    // is made again under the same title is followed).
    bool waitForPixel (const std::string& title, int x, int y, Colour colour, Millis limit, int tolerance = 8) const;
    // How many pixels of the area (relative to the window) are near the colour.
    int countPixels (XWindow, Rect area, Colour colour, int tolerance = 8) const;
    // The buttons of a message box, left to right: the runs of other colours than the box's
    // background along the row where its buttons sit (relative to the window).
    std::vector<Rect> dialogButtons (XWindow) const;
    // The whole screen as a PNG file; false when it could not be written.
    bool saveScreen (const std::string& path) const;

private:
    void sync() const;
    unsigned keycodeFor (unsigned long keysym, bool& needsShift) const;
    void key (unsigned keycode, bool down);
    unsigned long atom (const char* name) const;

    std::string name;
    XDisplay* display = nullptr;
    XWindow root = 0;
    bool xtest = false;
};
} // namespace e2e
