#pragma once
// Pop-ups that show something about what the pointer rests on (the tooltip, a slider's value
// bubble) must never take the pointer from the control that opened them. The framework's
// "ignores mouse clicks" window style gives such a window no clicks but, on X11, the pointer still
// enters it: a pop-up that opens over the pointer takes it from its control, the control closes
// the pop-up, gets the pointer back and opens it again, hundreds of windows a second. Windows made
// here let the pointer through to whatever lies under them, as if they were not there.

#include <juce_gui_basics/juce_gui_basics.h>

// Makes the peer's native window transparent to the pointer: its moves, clicks and wheel go to the
// window below. Call it before the window is first shown. Where the framework's own style already
// does so (or the display cannot), nothing changes.
void letPointerThrough (juce::ComponentPeer& peer);

// A pop-up window class on a window that the pointer passes through.
template <typename Window>
class PointerPassing : public Window
{
public:
    using Window::Window;

protected:
    juce::ComponentPeer* createNewPeer (int styleFlags, void* nativeWindowToAttachTo) override
    {
        juce::ComponentPeer* peer = Window::createNewPeer (styleFlags, nativeWindowToAttachTo);
        if (peer != nullptr)
            letPointerThrough (*peer);
        return peer;
    }
};

// The editor's tooltip window.
using PassThroughTooltipWindow = PointerPassing<juce::TooltipWindow>;
