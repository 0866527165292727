// Swaps the framework's XQueryPointer entry for queryPointer while a WindowsGoing holds it. The
// constructor saves the old entry in original, queryPointer keeps the window system's answer in
// first and repeats it, and the destructor undoes both. The two are file-level because a plain
// function pointer carries no object.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/windowsgoing.h"

#include "widgets/windowsystem/x11.h"

#include <optional>

#if JUCE_LINUX || JUCE_BSD
namespace
{
using QueryPointer = juce::X11Symbols::XQueryPointer;

// The framework's entry, as it was before the windows began to go.
QueryPointer original = nullptr;

// The window system's answer to the first question while the windows go, for the window asked about.
struct PointerAnswer
{
    ::Display* display = nullptr;
    ::Window asked = 0;
    Bool result = False;
    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
};
std::optional<PointerAnswer> first;

Bool queryPointer (::Display* d, ::Window w, ::Window* root, ::Window* child, int* rootX, int* rootY, int* x, int* y, unsigned int* mask)
{
    // Other threads ask the window system directly, which leaves first to the message thread and
    // in no need of a lock.
    if (! juce::MessageManager::existsAndIsCurrentThread())
        return original (d, w, root, child, rootX, rootY, x, y, mask);
    if (! first.has_value() || first->display != d || first->asked != w)
    {
        PointerAnswer a;
        a.display = d;
        a.asked = w;
        a.result = original (d, w, &a.root, &a.child, &a.rootX, &a.rootY, &a.x, &a.y, &a.mask);
        first = a;
    }
    *root = first->root;
    *child = first->child;
    *rootX = first->rootX;
    *rootY = first->rootY;
    *x = first->x;
    *y = first->y;
    *mask = first->mask;
    return first->result;
}
} // namespace
#endif

windowsystem::WindowsGoing::WindowsGoing()
{
#if JUCE_LINUX || JUCE_BSD
    if (x11::display() == nullptr)
        return;
    auto& x = *juce::X11Symbols::getInstance();
    // Saving the entry a second time would make original point to queryPointer, which would then
    // call itself without end. holding stays false, so this object's end changes nothing.
    if (x.xQueryPointer == &queryPointer)
        return;
    original = x.xQueryPointer;
    first.reset();
    x.xQueryPointer = &queryPointer;
    holding = true;
#endif
}

windowsystem::WindowsGoing::~WindowsGoing()
{
#if JUCE_LINUX || JUCE_BSD
    if (! holding)
        return;
    // Put back only while the table exists and still has this entry, so a later replacement is not
    // overwritten.
    if (auto* symbols = juce::X11Symbols::getInstanceWithoutCreating(); symbols != nullptr && symbols->xQueryPointer == &queryPointer)
        symbols->xQueryPointer = original;
    first.reset();
#endif
}
