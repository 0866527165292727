#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/stacking.h"

#include "widgets/windowsystem/x11.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
void raise (juce::ComponentPeer& peer)
{
#if JUCE_LINUX || JUCE_BSD
    // Stacked by the window system itself (through a window manager where there is one).
    ::Display* display = windowsystem::x11::display();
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

// Whether a window other than the modal ones is kept always on top.
bool anyWindowAlwaysOnTop (const juce::ModalComponentManager& modal)
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (juce::Component* c = desktop.getComponent (i); c != nullptr && c->isVisible() && c->isAlwaysOnTop() && ! modal.isModal (c))
            return true;
    return false;
}
} // namespace

void raiseModalWindows()
{
    auto* modal = juce::ModalComponentManager::getInstanceWithoutCreating();
    if (modal == nullptr || modal->getNumModalComponents() == 0)
        return;
    // The framework keeps a window that is always on top in front of every other one, also where
    // it looks for the window under a click: a box behind such a window takes no click, even where
    // it shows. So beside such a window the boxes are kept always on top too.
    const bool besideOnTop = anyWindowAlwaysOnTop (*modal);
    // Index 0 is the topmost: raised last.
    for (int i = modal->getNumModalComponents(); --i >= 0;)
    {
        juce::Component* c = modal->getModalComponent (i);
        if (c == nullptr)
            continue;
        juce::Component* box = c->getTopLevelComponent();
        if (besideOnTop && ! box->isAlwaysOnTop())
        {
            // Made anew by the window system: the box that waits for the answer takes the keys.
            box->setAlwaysOnTop (true);
            if (i == 0)
                box->toFront (true);
        }
        if (juce::ComponentPeer* peer = box->getPeer())
            raise (*peer);
    }
}
