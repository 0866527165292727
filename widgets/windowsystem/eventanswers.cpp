#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/eventanswers.h"

#include "widgets/windowsystem/x11.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#if JUCE_LINUX || JUCE_BSD
namespace windowsystem::x11
{
namespace
{
// The framework's entries replaced here, as they were.
struct Original
{
    Status (*queryTree) (::Display*, ::Window, ::Window*, ::Window*, ::Window**, unsigned int*) = nullptr;
    int (*property) (::Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*, unsigned long*, unsigned char**) = nullptr;
    Bool (*queryPointer) (::Display*, ::Window, ::Window*, ::Window*, int*, int*, int*, int*, unsigned int*) = nullptr;
    void (*destroy) (::Display*, ::Window) = nullptr;
    void (*warp) (::Display*, ::Window, ::Window, int, int, unsigned int, unsigned int, int, int) = nullptr;
} original;

struct Parent
{
    ::Window root = 0, parent = 0;
};

// The WM_STATE of a window as the window system answered the framework's question.
struct MinimisedAnswer
{
    long length = 0; // the length asked for
    Atom type = None;
    int format = 0;
    unsigned long bytesAfter = 0;
    std::vector<unsigned long> values;
};

struct PointerAnswer
{
    Bool result = False;
    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
};

// What is known, for the framework's connection alone (the message thread's).
struct Known
{
    ::Display* display = nullptr;
    Atom wmState = None;
    std::map<::Window, Parent> parents;
    std::map<::Window, MinimisedAnswer> minimised;
    ::Window pointerIn = 0; // the framework's window the pointer is in, by its crossing events
    std::optional<PointerAnswer> pointer;
} known;

bool answering (::Display* d) { return d != nullptr && d == known.display && juce::MessageManager::existsAndIsCurrentThread(); }

bool isFrameworkWindow (::Window w)
{
    for (int i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
        if (const auto* peer = juce::ComponentPeer::getPeer (i); peer != nullptr && handleOf (*peer) == w)
            return true;
    return false;
}

void forgetWindow (::Window w)
{
    known.parents.erase (w);
    known.minimised.erase (w);
    if (known.pointerIn == w)
        known.pointerIn = 0;
    known.pointer.reset();
}

// The type of a key press (the framework's headers take the client library's name for it).
constexpr int keyPressType = 2;

bool movesPointer (int type)
{
    return type == MotionNotify || type == ButtonPress || type == ButtonRelease || type == keyPressType || type == KeyRelease || type == EnterNotify
           || type == LeaveNotify;
}

// What the event says has changed, dropped.
void drop (const XEvent& e)
{
    switch (e.type)
    {
        case ReparentNotify: known.parents.erase (e.xreparent.window); break;
        case DestroyNotify: forgetWindow (e.xdestroywindow.window); break;
        case PropertyNotify:
            if (e.xproperty.atom == known.wmState)
                known.minimised.erase (e.xproperty.window);
            break;
        case EnterNotify:
            known.pointer.reset();
            // Every move in the window is reported from now on, unless a grab has taken the pointer.
            known.pointerIn = (e.xcrossing.mode == NotifyNormal || e.xcrossing.mode == NotifyUngrab) && isFrameworkWindow (e.xcrossing.window)
                                  ? e.xcrossing.window
                                  : 0;
            break;
        case LeaveNotify:
            known.pointer.reset();
            known.pointerIn = 0;
            break;
        default:
            if (movesPointer (e.type))
                known.pointer.reset();
            break;
    }
}

// An event still in the queue (or arrived on the connection) for which the test holds: the queue
// is looked through, nothing taken from it.
template <typename Test>
bool queued (::Display* d, Test&& test)
{
    struct Look
    {
        Test* test;
        bool found;
    } look { &test, false };
    XEvent unused;
    XCheckIfEvent (
        d, &unused,
        [] (::Display*, XEvent* e, XPointer arg) -> Bool {
            auto& l = *reinterpret_cast<Look*> (arg);
            l.found = l.found || (*l.test) (*e);
            return False;
        },
        reinterpret_cast<XPointer> (&look));
    return look.found;
}

//==============================================================================
Status queryTree (::Display* d, ::Window w, ::Window* root, ::Window* parent, ::Window** children, unsigned int* count)
{
    if (! answering (d) || w == rootOf (d))
        return original.queryTree (d, w, root, parent, children, count);
    const bool changing = queued (d, [w] (const XEvent& e) {
        return (e.type == ReparentNotify && e.xreparent.window == w) || (e.type == DestroyNotify && e.xdestroywindow.window == w);
    });
    if (changing)
        known.parents.erase (w);
    if (const auto found = known.parents.find (w); found != known.parents.end())
    {
        *root = found->second.root;
        *parent = found->second.parent;
        *children = nullptr;
        *count = 0;
        return 1;
    }
    const Status status = original.queryTree (d, w, root, parent, children, count);
    // Kept where every change is reported: the framework's windows report their own reparenting
    // and end, the root's children theirs through the root (whose children the framework watches).
    if (status != 0 && ! changing && (*parent == *root || isFrameworkWindow (w)))
        known.parents[w] = { *root, *parent };
    return status;
}

int property (::Display* d, ::Window w, Atom name, long offset, long length, Bool remove, Atom type, Atom* actualType, int* actualFormat,
              unsigned long* items, unsigned long* after, unsigned char** data)
{
    if (! answering (d) || known.wmState == None || name != known.wmState || type != known.wmState || offset != 0 || remove)
        return original.property (d, w, name, offset, length, remove, type, actualType, actualFormat, items, after, data);
    const bool changing = queued (d, [w] (const XEvent& e) {
        return (e.type == PropertyNotify && e.xproperty.window == w && e.xproperty.atom == known.wmState)
               || (e.type == DestroyNotify && e.xdestroywindow.window == w);
    });
    if (changing)
        known.minimised.erase (w);
    if (const auto found = known.minimised.find (w); found != known.minimised.end() && found->second.length == length)
    {
        // As the client library answers: format-32 values as longs, in memory that XFree releases.
        const MinimisedAnswer& a = found->second;
        *actualType = a.type;
        *actualFormat = a.format;
        *after = a.bytesAfter;
        *items = 0;
        *data = nullptr;
        if (a.type == None)
            return Success;
        auto* values = static_cast<unsigned long*> (std::malloc (a.values.size() * sizeof (unsigned long) + 1));
        if (values == nullptr)
            return BadAlloc;
        std::copy (a.values.begin(), a.values.end(), values);
        *items = a.values.size();
        *data = reinterpret_cast<unsigned char*> (values);
        return Success;
    }
    const int result = original.property (d, w, name, offset, length, remove, type, actualType, actualFormat, items, after, data);
    // Kept for the framework's windows, whose property changes they report.
    if (result == Success && ! changing && (*actualType == None || *actualFormat == 32) && isFrameworkWindow (w))
    {
        MinimisedAnswer a;
        a.length = length;
        a.type = *actualType;
        a.format = *actualFormat;
        a.bytesAfter = *after;
        if (*actualType != None && *data != nullptr)
        {
            const auto* v = reinterpret_cast<const unsigned long*> (*data);
            a.values.assign (v, v + *items);
        }
        known.minimised[w] = std::move (a);
    }
    return result;
}

Bool queryPointer (::Display* d, ::Window w, ::Window* root, ::Window* child, int* rootX, int* rootY, int* x, int* y, unsigned int* mask)
{
    if (! answering (d) || w != rootOf (d))
        return original.queryPointer (d, w, root, child, rootX, rootY, x, y, mask);
    const bool moving = queued (d, [] (const XEvent& e) {
        return movesPointer (e.type) || (e.type == DestroyNotify && e.xdestroywindow.window == known.pointerIn);
    });
    if (moving)
        known.pointer.reset();
    if (! known.pointer.has_value() || known.pointerIn == 0)
    {
        PointerAnswer a;
        a.result = original.queryPointer (d, w, &a.root, &a.child, &a.rootX, &a.rootY, &a.x, &a.y, &a.mask);
        *root = a.root;
        *child = a.child;
        *rootX = a.rootX;
        *rootY = a.rootY;
        *x = a.x;
        *y = a.y;
        *mask = a.mask;
        // Kept while the pointer is in one of the framework's windows, where every move, press,
        // release and crossing is reported.
        if (known.pointerIn != 0 && ! moving && a.result == True)
            known.pointer = a;
        return a.result;
    }
    const PointerAnswer& a = *known.pointer;
    *root = a.root;
    *child = a.child;
    *rootX = a.rootX;
    *rootY = a.rootY;
    *x = a.x;
    *y = a.y;
    *mask = a.mask;
    return a.result;
}

void destroy (::Display* d, ::Window w)
{
    // The framework takes the window's events from the queue after its end, unseen here.
    if (answering (d))
        forgetWindow (w);
    original.destroy (d, w);
}

void warp (::Display* d, ::Window from, ::Window to, int fromX, int fromY, unsigned int width, unsigned int height, int toX, int toY)
{
    if (answering (d))
        known.pointer.reset();
    original.warp (d, from, to, fromX, fromY, width, height, toX, toY);
}
} // namespace

void installEventAnswers()
{
    auto* windows = juce::XWindowSystem::getInstanceWithoutCreating();
    ::Display* d = windows != nullptr ? windows->getDisplay() : nullptr;
    if (d == nullptr)
        return;
    auto& x = *juce::X11Symbols::getInstance();
    if (x.xQueryTree == &queryTree)
        return;
    known = {};
    known.display = d;
    known.wmState = juce::XWindowSystemUtilities::Atoms::getCreating (d, "WM_STATE");
    original = { x.xQueryTree, x.xGetWindowProperty, x.xQueryPointer, x.xDestroyWindow, x.xWarpPointer };
    x.xQueryTree = &queryTree;
    x.xGetWindowProperty = &property;
    x.xQueryPointer = &queryPointer;
    x.xDestroyWindow = &destroy;
    x.xWarpPointer = &warp;
}

void followForAnswers (::Display* d, const XEvent& event)
{
    if (answering (d))
        drop (event);
}

KeptAnswers keptAnswers()
{
    return { static_cast<int> (known.parents.size()), static_cast<int> (known.minimised.size()), known.pointerIn != 0 && known.pointer.has_value() };
}
} // namespace windowsystem::x11
#endif
