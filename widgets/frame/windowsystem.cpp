#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/frame/windowsystem.h"

#include <algorithm>
#include <array>
#include <vector>

namespace windowsystem
{
#if JUCE_LINUX || JUCE_BSD
namespace
{
using Atoms = juce::XWindowSystemUtilities::Atoms;

::Display* display()
{
    auto* windows = juce::XWindowSystem::getInstanceWithoutCreating();
    return windows != nullptr ? windows->getDisplay() : nullptr;
}

::Window handleOf (juce::ComponentPeer& peer) { return reinterpret_cast<::Window> (peer.getNativeHandle()); }

::Window rootOf (::Display* d)
{
    auto& x = *juce::X11Symbols::getInstance();
    return x.xRootWindow (d, x.xDefaultScreen (d));
}

// The 32-bit values of a property of the window, of the given type (atoms, windows, cardinals),
// read with the framework's own reader; empty when the window has no such property.
std::vector<unsigned long> valuesOf (::Display* d, ::Window window, const char* property, Atom type)
{
    const Atom name = Atoms::getIfExists (d, property);
    if (name == None)
        return {};
    const juce::XWindowSystemUtilities::GetXProperty read (d, window, name, 0, 64, false, type);
    if (! read.success || read.data == nullptr || read.actualType != type || read.actualFormat != 32)
        return {};
    const auto* values = reinterpret_cast<const unsigned long*> (read.data);
    return { values, values + read.numItems };
}

// The same for a window of the framework's; empty without a display.
std::vector<unsigned long> valuesOf (juce::ComponentPeer& peer, const char* property, Atom type)
{
    ::Display* d = display();
    if (d == nullptr)
        return {};
    juce::XWindowSystemUtilities::ScopedXLock lock;
    return valuesOf (d, handleOf (peer), property, type);
}

std::array<Atom, 2> maximisedAtoms (::Display* d)
{
    return { Atoms::getCreating (d, "_NET_WM_STATE_MAXIMIZED_VERT"), Atoms::getCreating (d, "_NET_WM_STATE_MAXIMIZED_HORZ") };
}

// A message to the window manager about the window, as the desktop conventions send them: to the
// root window, for those that redirect its children's requests.
void tellWindowManager (::Display* d, ::Window window, Atom type, std::array<long, 4> data)
{
    XClientMessageEvent message {};
    message.type = ClientMessage;
    message.display = d;
    message.window = window;
    message.message_type = type;
    message.format = 32;
    std::copy (data.begin(), data.end(), message.data.l);
    auto& x = *juce::X11Symbols::getInstance();
    x.xSendEvent (d, rootOf (d), False, SubstructureRedirectMask | SubstructureNotifyMask, reinterpret_cast<XEvent*> (&message));
    x.xFlush (d);
}
} // namespace

bool windowManagerRuns()
{
    ::Display* d = display();
    if (d == nullptr)
        return false;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    // The window manager names a window of its own on the root window, and that window names
    // itself: a name left behind by a window manager that has gone names no such window.
    const auto own = valuesOf (d, rootOf (d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return own.size() == 1 && valuesOf (d, static_cast<::Window> (own[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) == own;
}

bool isMaximised (juce::ComponentPeer& peer)
{
    const auto state = valuesOf (peer, "_NET_WM_STATE", XA_ATOM);
    if (state.empty())
        return false;
    const auto wanted = maximisedAtoms (display());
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
    if (! x.xTranslateCoordinates (d, window, rootOf (d), 0, 0, &screenX, &screenY, &child))
        return std::nullopt;
    const double native = peer.getPlatformScaleFactor();
    const auto toFramework = [native] (long v) { return juce::roundToInt (static_cast<double> (v) / native); };
    // The framework's own rounding from its pixels to logical ones.
    const float scale = juce::Desktop::getInstance().getGlobalScaleFactor();
    const auto toLogical = [scale] (int v) { return juce::roundToInt (static_cast<float> (v) / scale); };
    ScreenPlace place { { toLogical (toFramework (screenX)), toLogical (toFramework (screenY)) }, {} };
    // Left, right, top, bottom, as the window manager sets them on the window it frames.
    if (const auto e = valuesOf (d, window, "_NET_FRAME_EXTENTS", XA_CARDINAL); e.size() == 4)
        place.frame = { toFramework (static_cast<long> (e[2])), toFramework (static_cast<long> (e[0])), toFramework (static_cast<long> (e[3])),
                        toFramework (static_cast<long> (e[1])) };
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
    x.xChangeProperty (d, handleOf (peer), Atoms::getCreating (d, "_NET_WM_STATE"), XA_ATOM, 32, PropModeAppend,
                       reinterpret_cast<const unsigned char*> (wanted.data()), static_cast<int> (wanted.size()));
    x.xFlush (d);
}

void requestMaximised (juce::ComponentPeer& peer)
{
    ::Display* d = display();
    if (d == nullptr)
        return;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    const auto wanted = maximisedAtoms (d);
    // Add both states; the request comes from an application.
    tellWindowManager (d, handleOf (peer), Atoms::getCreating (d, "_NET_WM_STATE"),
                       { 1, static_cast<long> (wanted[0]), static_cast<long> (wanted[1]), 1 });
}

bool requestFrameEdges (juce::ComponentPeer& peer)
{
    ::Display* d = display();
    if (d == nullptr)
        return false;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    const Atom request = Atoms::getIfExists (d, "_NET_REQUEST_FRAME_EXTENTS");
    const auto supported = valuesOf (d, rootOf (d), "_NET_SUPPORTED", XA_ATOM);
    if (request == None || std::find (supported.begin(), supported.end(), request) == supported.end())
        return false;
    tellWindowManager (d, handleOf (peer), request, {});
    return true;
}

bool isShownByWindowManager (juce::ComponentPeer& peer)
{
    ::Display* d = display();
    if (d == nullptr)
        return false;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    // A window manager redirects a window's request to be shown: the window is mapped (and, in a
    // frame, viewable) only once the window manager has taken it in.
    XWindowAttributes attributes {};
    return juce::X11Symbols::getInstance()->xGetWindowAttributes (d, handleOf (peer), &attributes) != 0 && attributes.map_state == IsViewable;
}

bool hasFrameEdges (juce::ComponentPeer& peer) { return valuesOf (peer, "_NET_FRAME_EXTENTS", XA_CARDINAL).size() == 4; }

bool lastRequestWasFor (juce::ComponentPeer& peer)
{
    // Flags, then the place and size asked for, in the window system's pixels. The framework
    // writes them with the user's place and size flags at every placement it asks for, and leaves
    // them alone when it takes in what the window system reports (or only sets size limits).
    const auto hints = valuesOf (peer, "WM_NORMAL_HINTS", XA_WM_SIZE_HINTS);
    if (hints.size() < 5 || (hints[0] & (USPosition | USSize)) != (USPosition | USSize))
        return false;
    const auto asked = juce::Desktop::getInstance().getDisplays().logicalToPhysical (peer.getBounds());
    return static_cast<int> (static_cast<long> (hints[1])) == asked.getX() && static_cast<int> (static_cast<long> (hints[2])) == asked.getY()
           && static_cast<int> (hints[3]) == asked.getWidth() && static_cast<int> (hints[4]) == asked.getHeight();
}

void applySizeLimits (juce::ComponentPeer& peer)
{
    if (auto* windows = juce::XWindowSystem::getInstanceWithoutCreating())
        windows->updateConstraints (handleOf (peer));
}
#else
bool windowManagerRuns() { return false; }
std::optional<ScreenPlace> screenPlace (juce::ComponentPeer&) { return std::nullopt; }
bool isMaximised (juce::ComponentPeer&) { return false; }
void showMaximised (juce::ComponentPeer&) {}
void requestMaximised (juce::ComponentPeer&) {}
bool requestFrameEdges (juce::ComponentPeer&) { return false; }
bool isShownByWindowManager (juce::ComponentPeer&) { return false; }
bool hasFrameEdges (juce::ComponentPeer&) { return false; }
bool lastRequestWasFor (juce::ComponentPeer&) { return false; }
void applySizeLimits (juce::ComponentPeer&) {}
#endif

namespace
{
// How often the paint buffers are marked as used: well inside the three seconds after which the
// framework lets go of one, on a busy machine too.
constexpr juce::uint32 kMarkEveryMs = 1000;
} // namespace

PaintBufferKeeper::PaintBufferKeeper (juce::Component& window) : attachment (&window, [this] { tick(); }) {}

void PaintBufferKeeper::tick()
{
    const juce::uint32 now = juce::Time::getApproximateMillisecondCounter();
    if (now - lastMarked < kMarkEveryMs)
        return;
    lastMarked = now;
    // With nothing waiting to be painted this paints nothing, but marks the buffer as used; what
    // waits is painted now instead of at the window's own next blank.
    for (int i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
        if (juce::ComponentPeer* peer = juce::ComponentPeer::getPeer (i))
            peer->performAnyPendingRepaintsNow();
}
} // namespace windowsystem
