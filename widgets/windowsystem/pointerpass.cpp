#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/pointerpass.h"

#include "widgets/windowsystem/x11.h"

#if JUCE_LINUX || JUCE_BSD
#include <X11/extensions/shape.h>
#endif

void letPointerThrough (juce::ComponentPeer& peer)
{
#if JUCE_LINUX || JUCE_BSD
    ::Display* display = windowsystem::x11::display();
    const auto window = reinterpret_cast<::Window> (peer.getNativeHandle());
    if (display == nullptr || window == 0)
        return;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    // An empty input region (the shape extension's version 1.1, which every current server has):
    // the window still shows, the pointer no longer finds it.
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (! XShapeQueryExtension (display, &eventBase, &errorBase) || ! XShapeQueryVersion (display, &major, &minor)
        || major * 100 + minor < 101)
        return;
    XShapeCombineRectangles (display, window, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
#else
    juce::ignoreUnused (peer);
#endif
}
