// Asks the X server about a top-level window and marks a window as maximised before it is shown.
// The macro has to be defined before the JUCE headers are included, because they then bring in the
// X11 types used below. Each public function fetches the display first, gives up with a neutral
// answer when there is none, and holds the X lock for the rest of its work. The helpers in the
// unnamed namespace take no lock and count on the caller's. On platforms without X11 the same
// functions exist with fixed answers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "app/windowsystem.h"

#include <algorithm>
#include <array>
#include <vector>

namespace windowsystem
{
#if JUCE_LINUX || JUCE_BSD
namespace
{
::Display* display()
{
    // Does not create the window system, so asking in a process without one has no side effect and
    // gives null.
    auto* windows = juce::XWindowSystem::getInstanceWithoutCreating();
    return windows != nullptr ? windows->getDisplay() : nullptr;
}

::Window handleOf (juce::ComponentPeer& peer) { return reinterpret_cast<::Window> (peer.getNativeHandle()); }

// The atoms of a property of the window (type ATOM), empty when it has none.
std::vector<Atom> atomsOf (::Display* d, ::Window window, const char* property)
{
    auto& x = *juce::X11Symbols::getInstance();
    // True means look up only: if no client has ever created the name, the answer is None, and no
    // window can have the property.
    const Atom name = x.xInternAtom (d, property, True);
    std::vector<Atom> atoms;
    if (name == None)
        return atoms;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads at most 64 items. The call also succeeds when the property is absent, leaving data
    // null, so both are tested.
    if (x.xGetWindowProperty (d, window, name, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) == Success && data != nullptr)
    {
        // Items of format 32 arrive as an array of long, also where long has 64 bits; reading them
        // as 32-bit integers would give wrong atoms there.
        if (type == XA_ATOM && format == 32)
            for (unsigned long i = 0; i < count; ++i)
                atoms.push_back (reinterpret_cast<const unsigned long*> (data)[i]);
        // Xlib allocated the buffer, so it is freed whatever type the property turned out to have.
        x.xFree (data);
    }
    return atoms;
}

// The window that a property of the window names (type WINDOW), 0 when it names none.
::Window windowNamedBy (::Display* d, ::Window window, Atom name)
{
    auto& x = *juce::X11Symbols::getInstance();
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window named = 0;
    if (x.xGetWindowProperty (d, window, name, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success && data != nullptr)
    {
        // Just one window is accepted as an answer; another type or an empty property leaves 0.
        if (type == XA_WINDOW && format == 32 && count == 1)
            named = static_cast<::Window> (reinterpret_cast<const unsigned long*> (data)[0]);
        x.xFree (data);
    }
    return named;
}

std::array<Atom, 2> maximisedAtoms (::Display* d)
{
    auto& x = *juce::X11Symbols::getInstance();
    // False creates the atoms if they are missing. showMaximised() writes them and needs real ones
    // even when nobody has used the names before.
    return { x.xInternAtom (d, "_NET_WM_STATE_MAXIMIZED_VERT", False), x.xInternAtom (d, "_NET_WM_STATE_MAXIMIZED_HORZ", False) };
}
} // namespace

bool windowManagerRuns()
{
    ::Display* d = display();
    if (d == nullptr)
        return false;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    auto& x = *juce::X11Symbols::getInstance();
    const Atom check = x.xInternAtom (d, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    // The window manager names a window of its own on the root window, and that window names
    // itself: a name left behind by a window manager that has gone names no such window.
    const ::Window own = windowNamedBy (d, x.xRootWindow (d, x.xDefaultScreen (d)), check);
    // The test for 0 comes first, so that no property is asked of a window that does not exist.
    return own != 0 && windowNamedBy (d, own, check) == own;
}

bool isMaximised (juce::ComponentPeer& peer)
{
    ::Display* d = display();
    if (d == nullptr)
        return false;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    const auto state = atomsOf (d, handleOf (peer), "_NET_WM_STATE");
    const auto wanted = maximisedAtoms (d);
    // Both atoms must be present: a window maximised only vertically gives false, as does one
    // without the property.
    return std::all_of (wanted.begin(), wanted.end(), [&] (Atom a) { return std::find (state.begin(), state.end(), a) != state.end(); });
}

std::optional<ScreenPlace> screenPlace (juce::ComponentPeer& peer)
{
    ::Display* d = display();
    if (d == nullptr)
        return std::nullopt;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    auto& x = *juce::X11Symbols::getInstance();
    const ::Window window = handleOf (peer);
    int screenX = 0, screenY = 0;
    ::Window child = 0;
    // Translates the window's own origin (0, 0) to the root window, which gives the content's
    // corner even when a window manager has put the window inside a frame.
    if (! x.xTranslateCoordinates (d, window, x.xRootWindow (d, x.xDefaultScreen (d)), 0, 0, &screenX, &screenY, &child))
        return std::nullopt;
    const double native = peer.getPlatformScaleFactor();
    // The first of two steps: the display's scale is divided out here and the GUI scale in
    // toLogical. The content goes through both, the frame through this one alone. With a display
    // scale of 2 and a GUI scale of 1.5, screen x 300 becomes 150 and then 100, while a frame edge
    // of 60 stays at 30.
    const auto toFramework = [native] (long v) { return juce::roundToInt (static_cast<double> (v) / native); };
    // The framework's own rounding from its pixels to logical ones.
    const float scale = juce::Desktop::getInstance().getGlobalScaleFactor();
    const auto toLogical = [scale] (int v) { return juce::roundToInt (static_cast<float> (v) / scale); };
    ScreenPlace place { { toLogical (toFramework (screenX)), toLogical (toFramework (screenY)) }, {} };
    // Left, right, top, bottom, as the window manager sets them on the window it frames.
    const Atom extents = x.xInternAtom (d, "_NET_FRAME_EXTENTS", True);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // None is tested first because the lookup above does not create the name. When any test fails,
    // the frame keeps its zero edges and the content's place is still returned.
    if (extents != None && x.xGetWindowProperty (d, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success
        && data != nullptr)
    {
        if (type == XA_CARDINAL && format == 32 && count == 4)
        {
            const auto* e = reinterpret_cast<const long*> (data);
            // BorderSize takes top, left, bottom, right, hence the changed order: extents of 1, 2,
            // 30, 3 at scale 1 give top 30, left 1, bottom 3, right 2.
            place.frame = { toFramework (e[2]), toFramework (e[0]), toFramework (e[3]), toFramework (e[1]) };
        }
        x.xFree (data);
    }
    return place;
}

void showMaximised (juce::ComponentPeer& peer)
{
    ::Display* d = display();
    if (d == nullptr)
        return;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    auto& x = *juce::X11Symbols::getInstance();
    const auto wanted = maximisedAtoms (d);
    // Appending keeps the states already set on the window. Format 32 expects long-sized items,
    // which Atom is, so the array can be passed as it stands.
    x.xChangeProperty (d, handleOf (peer), x.xInternAtom (d, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeAppend,
                       reinterpret_cast<const unsigned char*> (wanted.data()), static_cast<int> (wanted.size()));
    // Xlib buffers requests; the flush sends this one now instead of leaving it until some later
    // call does.
    x.xFlush (d);
}
#else
// The same answers as on X11 without a display, so callers need no platform test of their own.
bool windowManagerRuns() { return false; }
std::optional<ScreenPlace> screenPlace (juce::ComponentPeer&) { return std::nullopt; }
bool isMaximised (juce::ComponentPeer&) { return false; }
void showMaximised (juce::ComponentPeer&) {}
#endif
} // namespace windowsystem
