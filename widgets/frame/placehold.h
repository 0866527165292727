#pragma once
// Holds a top-level window at the place the program gave it until the window manager has taken
// the window in. A window manager that answers late (a busy machine) leaves the window where it
// was made while the program's requests wait on it; the framework then takes in what the window
// system reports of it, stale, as the window's bounds, and its first paint asks for those again:
// the window came up at the place it had before it was placed, and that was saved over the
// user's. While held, every stale report puts the window back at its place and is not the user's
// (holding() tells the owner); once the window manager shows the window, it is checked against
// the place, asked for once more where it is not there, and let go.
//
// Only under a window manager: without one the window system takes every request at once.

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class PlaceHold : private juce::Timer
{
public:
    explicit PlaceHold (juce::ResizableWindow& window);
    ~PlaceHold() override;

    // Holds the window at the given content bounds (logical pixels). untilFramed: the bounds to
    // ask for while the framework does not know the window manager's frame, where the window
    // manager puts the frame's corner; where it equals content, a frame whose corner lands there
    // counts as the place too. Nothing happens without a window manager.
    void hold (juce::Rectangle<int> content, juce::Rectangle<int> untilFramed);
    void hold (juce::Rectangle<int> content) { hold (content, content); }
    bool holding() const { return held; }

    // From the window's moved() and resized(); also called on a timer while held. True while the
    // window is held (what the window system reported is not the user's).
    bool check();

    // Called once when the window is let go, shown by the window manager.
    std::function<void()> onLetGo;

private:
    void timerCallback() override { check(); }
    juce::Rectangle<int> wanted (juce::ComponentPeer&) const;
    bool landed (juce::ComponentPeer&) const;
    void letGo (juce::ComponentPeer&);
    // The framework writes the window's size limits into its size hints (a resizable window in a
    // frame of the window manager's).
    bool limitsHints() const;

    juce::ResizableWindow& window;
    bool held = false;
    bool checking = false;
    void* handle = nullptr; // the native window held; a new one is held anew
    juce::Rectangle<int> target, askedUnframed;
    int corrections = 0;
};
