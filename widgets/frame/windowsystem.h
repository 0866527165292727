#pragma once
// What the window system says of a top-level window, and the few requests a program makes of a
// window manager directly. A window manager frames the main window, places it and maximises it
// with its own button; the framework does not always hear of the window manager's first placement
// of a new window, and does not know of the maximising at all. Without a window manager (or a
// display) each answers false or nothing and asks nothing.

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace windowsystem
{
// A window manager of the common desktop conventions runs on the display.
bool windowManagerRuns();
// The window manager keeps the window maximised (both ways).
bool isMaximised (juce::ComponentPeer&);
// A window not shown yet is shown maximised by the window manager (it takes no request for a
// window it does not manage yet, only the window's own state).
void showMaximised (juce::ComponentPeer&);
// Asks the window manager to maximise a window it shows.
void requestMaximised (juce::ComponentPeer&);
// Asks the window manager to say which frame it will put around the window, before it shows it:
// it answers by setting the frame's edges on the window, where the framework reads them. False
// when the window manager does not take the request.
bool requestFrameEdges (juce::ComponentPeer&);
// The window manager has taken the window in: it shows it (in its frame, where it frames it).
bool isShownByWindowManager (juce::ComponentPeer&);
// The window manager has set the edges of the frame it puts around the window.
bool hasFrameEdges (juce::ComponentPeer&);
// The framework has read the window's frame (none for a window without the window manager's
// title bar): it places the window's content, not the frame, where it is asked to.
inline bool frameworkKnowsFrame (const juce::ComponentPeer& peer) { return static_cast<bool> (peer.getFrameSizeIfPresent()); }
// The window's last placement request (its size hints) asked for exactly the bounds that the
// framework now holds for it: the bounds are the program's own, not what the window system last
// reported.
bool lastRequestWasFor (juce::ComponentPeer&);
// Writes the size limits of the window's constrainer into its size hints, as the framework does.
void applySizeLimits (juce::ComponentPeer&);

// Where the window's content is on the screen, in logical pixels at the global GUI scale, and the
// window manager's frame around it in the framework's pixels at the display's own scale (no GUI
// scale); the frame is empty while no window manager frames the window.
struct ScreenPlace
{
    juce::Point<int> content;
    juce::BorderSize<int> frame;
};
std::optional<ScreenPlace> screenPlace (juce::ComponentPeer&);

// Keeps the paint buffer of every window of the program. The framework lets go of a window's
// buffer after three seconds without a paint, and the paint that makes it anew asks for the
// window's place again, at the bounds the framework holds. While the window manager moves a
// window (with Alt held, or by its frame) the framework hears of the move only once it ends: a
// paint in the middle of it (a control lit as the pointer passes, the focus coming in) asks for
// the place the move began at, and the window manager puts the window back there: for good where
// it takes the request once the move has ended. The keeper marks every buffer as used about once
// a second, at the vertical blanks of the given window: the tick on which the framework does its
// deferred paints, so the keeper adds no wake-up of its own. The window must outlive the keeper.
class PaintBufferKeeper
{
public:
    explicit PaintBufferKeeper (juce::Component& window);

private:
    void tick();

    juce::VBlankAttachment attachment;
    juce::uint32 lastMarked = 0;
};
} // namespace windowsystem
