#pragma once
// Where a top-level window of the editor is on the screen, and where it goes, with or without a
// window manager, whichever one. The main window and every module window have one; it owns what
// the window asks of the window manager and follows what the window manager does by its events
// (the window shown, its frame moved, its maximised state and frame edges changed), so that the
// place the editor stores is the place the window has on the screen. What it answers of the
// framework, one by one, is listed in windowsystem.h.
//
// Places are those of the window's content (inside any frame), in logical pixels at the global
// GUI scale; a window is asked for where its content goes, and the window manager puts its
// frame around it.

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>

class WindowPlacement : private juce::AsyncUpdater
{
public:
    explicit WindowPlacement (juce::ResizableWindow& window);
    ~WindowPlacement() override;

    struct Place
    {
        juce::Rectangle<int> content;
        // The window manager's frame around the content, in the framework's pixels at the
        // display's own scale (no GUI scale); empty where no window manager says it frames the
        // window (one that follows the common desktop conventions does).
        juce::BorderSize<int> frame;
        bool framed = false;
    };

    // The place to store: the one the window has on the screen now where the window manager shows
    // it neither maximised nor minimised; else the last one it had so; before it first showed so,
    // where the window was asked to go (a window maximised before it ever had a normal place keeps
    // the place it first showed at). Without a window manager, where the framework has the window.
    // A question: nothing is asked of the window manager, and nothing noted.
    Place normalPlace() const;

    // The window is maximised, the one answer for the whole editor: the window manager keeps it
    // maximised, as its state says now; or the window is to show maximised (showMaximised) and has
    // not shown yet; or, where no window manager runs, the framework keeps it full screen.
    bool isMaximised() const;

    // The window shows maximised, its normal place the given one: called before
    // it is shown, where a window manager that knows a maximised state runs. The first time the
    // window is unmaximised after that it goes to that place, whatever place the window manager
    // remembers for it. False where no such window manager runs (nothing changes).
    bool showMaximised (const Place& normal);

    // Asks the window manager which frame it will put around the window, before it shows it
    // (frameAnnounced reads its answer). False where it takes no such request.
    bool askForFrame();
    // The frame the window manager puts, or will put, around the window, where it says so.
    std::optional<juce::BorderSize<int>> frameAnnounced();

    // Keeps the window in front of the others, or no longer, where it is on the screen.
    void setAlwaysOnTop (bool onTop);

private:
    // What follows the framework's requests and the window system's events (placement.cpp).
    friend class WindowSystemHooks;
    friend bool isMaximised (const juce::ResizableWindow&);
    void handleAsyncUpdate() override;

    juce::ResizableWindow& window;
    void* handle = nullptr; // the native window last heard of
    unsigned long frame = 0; // the window manager's top-level window around it, 0 for none
    bool managed = false; // a window manager ran as the window was last shown
    bool held = false; // shown by the program, not yet by the window manager
    bool shown = false;
    bool maximised = false;
    bool partlyMaximised = false; // either way
    bool toShowMaximised = false;
    bool putBackWhenUnmaximised = false;
    // The framework asked for another size while the window manager kept the window maximised:
    // the normal place has that size, and the window takes it when it is unmaximised.
    bool resizeWhenUnmaximised = false;
    juce::Point<int> maximisedSize; // as the window was last seen maximised (the window system's pixels)
    // The place the window was last asked for (the window system's pixels), and the size limits
    // the framework gives it.
    std::optional<juce::Rectangle<int>> asked;
    struct Limits;
    std::unique_ptr<Limits> limits;
    // The normal place (its content in the window system's pixels, so that it holds across a
    // change of the GUI scale).
    std::optional<Place> normal;
};

// Whether the window is maximised, as its placement answers (WindowPlacement::isMaximised); a
// window without one, as the framework keeps it full screen.
bool isMaximised (const juce::ResizableWindow& window);
