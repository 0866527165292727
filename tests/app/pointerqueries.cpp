// Swaps the framework's XQueryPointer entry for a function that counts and forwards each call,
// until the destructor restores the saved entry.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "tests/app/pointerqueries.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace xdisplay
{
namespace
{
using QueryPointer = juce::X11Symbols::XQueryPointer;

// File-wide, since a plain function pointer carries no object.
int questions = 0;
QueryPointer passOn = nullptr; // the entry there was

Bool counted (::Display* d, ::Window w, ::Window* root, ::Window* child, int* rootX, int* rootY, int* x, int* y, unsigned int* mask)
{
    ++questions;
    return passOn (d, w, root, child, rootX, rootY, x, y, mask);
}
} // namespace

PointerQueries::PointerQueries()
{
    auto& x = *juce::X11Symbols::getInstance();
    // One instance at a time: a second would save counted here, which would then call itself
    // without end.
    passOn = x.xQueryPointer;
    x.xQueryPointer = &counted;
    questions = 0;
}

PointerQueries::~PointerQueries() { juce::X11Symbols::getInstance()->xQueryPointer = passOn; }

int PointerQueries::made() const { return questions; }
} // namespace xdisplay
