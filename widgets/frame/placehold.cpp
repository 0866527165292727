#include "widgets/frame/placehold.h"

#include "widgets/frame/windowsystem.h"

#include <cstdlib>

namespace
{
// How often a held window is looked at between the window system's reports: the window manager
// shows it without a report of a new place where it shows it where it was asked to.
constexpr int kLookMs = 50;
// Requests for the place once the window manager shows the window elsewhere: one, for a frame
// the framework did not know when it first asked; a window manager that puts it elsewhere again
// has its reasons.
constexpr int kCorrections = 1;
} // namespace

PlaceHold::PlaceHold (juce::ResizableWindow& w) : window (w) {}

PlaceHold::~PlaceHold() { stopTimer(); }

void PlaceHold::hold (juce::Rectangle<int> content, juce::Rectangle<int> untilFramed)
{
    if (! windowsystem::windowManagerRuns())
        return;
    target = content;
    askedUnframed = untilFramed;
    corrections = 0;
    handle = nullptr;
    held = true;
    startTimer (kLookMs);
    check();
}

juce::Rectangle<int> PlaceHold::wanted (juce::ComponentPeer& peer) const
{
    // Once the framework knows the frame, it puts the content itself where it is asked to.
    return windowsystem::frameworkKnowsFrame (peer) ? target : askedUnframed;
}

bool PlaceHold::landed (juce::ComponentPeer& peer) const
{
    const auto place = windowsystem::screenPlace (peer);
    if (! place.has_value())
        return true;
    if (window.getWidth() != target.getWidth() || window.getHeight() != target.getHeight())
        return false;
    if (place->content == target.getPosition())
        return true;
    if (askedUnframed != target)
        return false;
    // Asked for without a frame in mind: where the window manager put the frame's corner.
    const float scale = juce::Desktop::getInstance().getGlobalScaleFactor();
    const juce::Point<int> corner (place->content.x - juce::roundToInt (static_cast<float> (place->frame.getLeft()) / scale),
                                   place->content.y - juce::roundToInt (static_cast<float> (place->frame.getTop()) / scale));
    return std::abs (corner.x - target.getX()) <= 1 && std::abs (corner.y - target.getY()) <= 1;
}

bool PlaceHold::limitsHints() const { return window.isUsingNativeTitleBar() && window.isResizable(); }

bool PlaceHold::check()
{
    if (! held)
        return false;
    if (checking)
        return true;
    const juce::ScopedValueSetter<bool> guard (checking, true);
    juce::ComponentPeer* peer = window.getPeer();
    if (peer == nullptr)
        return true;
    if (peer->getNativeHandle() != handle)
    {
        // A window made anew is held anew.
        handle = peer->getNativeHandle();
        corrections = 0;
    }
    // The framework rewrites a resizable framed window's size hints from its size limits at every
    // report, without the place: a window manager that takes the window in after that puts it
    // where it likes. The window gives its limits to the framework again at every move.
    if (limitsHints())
        peer->setConstrainer (nullptr);
    const bool shown = windowsystem::isShownByWindowManager (*peer);
    // The framework reads the frame's edges as it takes in a report: until then it would ask for
    // a place without them.
    const bool frameKnown = windowsystem::frameworkKnowsFrame (*peer) || (shown && ! windowsystem::hasFrameEdges (*peer));
    if (! shown || ! frameKnown)
    {
        // Where it was asked to go, before or after the framework learnt the frame.
        const juce::Rectangle<int> here = window.getBounds();
        if (here == target || here == askedUnframed)
            return true;
        if (windowsystem::lastRequestWasFor (*peer))
            target = askedUnframed = here; // the program placed it anew
        else
            window.setBounds (wanted (*peer)); // a report from before the window manager answered
        return true;
    }
    if (windowsystem::isMaximised (*peer) || landed (*peer) || corrections >= kCorrections)
    {
        letGo (*peer);
        return false;
    }
    ++corrections;
    window.setBounds (wanted (*peer));
    return true;
}

void PlaceHold::letGo (juce::ComponentPeer& peer)
{
    held = false;
    stopTimer();
    if (limitsHints())
    {
        peer.setConstrainer (window.getConstrainer());
        windowsystem::applySizeLimits (peer);
    }
    if (onLetGo)
        onLetGo();
}
