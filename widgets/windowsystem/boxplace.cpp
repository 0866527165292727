// Asks the X server whether a window is viewable, and falls back on the component's own state when
// there is no X11, display or peer.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/boxplace.h"

#include "widgets/windowsystem/x11.h"

namespace windowsystem
{
bool shownOnScreen (const juce::Component& window)
{
#if JUCE_LINUX || JUCE_BSD
    ::Display* d = x11::display();
    const juce::ComponentPeer* peer = window.getPeer();
    if (d == nullptr || peer == nullptr)
        return window.isShowing();
    juce::XWindowSystemUtilities::ScopedXLock lock;
    XWindowAttributes attributes {};
    // A mapped window inside an unmapped frame reports IsUnviewable, so it counts as not shown.
    return juce::X11Symbols::getInstance()->xGetWindowAttributes (d, x11::handleOf (*peer), &attributes) != 0
           && attributes.map_state == IsViewable;
#else
    return window.isShowing();
#endif
}
} // namespace windowsystem
