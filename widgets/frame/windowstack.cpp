#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/frame/windowstack.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
void raise (juce::ComponentPeer& peer)
{
#if JUCE_LINUX || JUCE_BSD
    // Stacked by the window system itself (through a window manager where there is one).
    auto* windows = juce::XWindowSystem::getInstanceWithoutCreating();
    ::Display* display = windows != nullptr ? windows->getDisplay() : nullptr;
    if (display == nullptr)
        return;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    auto* x = juce::X11Symbols::getInstance();
    x->xMapRaised (display, reinterpret_cast<::Window> (peer.getNativeHandle()));
    x->xFlush (display);
#else
    peer.toFront (false);
#endif
}
} // namespace

void raiseModalWindows()
{
    auto* modal = juce::ModalComponentManager::getInstanceWithoutCreating();
    if (modal == nullptr)
        return;
    // Index 0 is the topmost: raised last.
    for (int i = modal->getNumModalComponents(); --i >= 0;)
        if (juce::Component* c = modal->getModalComponent (i))
            if (juce::ComponentPeer* peer = c->getTopLevelComponent()->getPeer())
                raise (*peer);
}
