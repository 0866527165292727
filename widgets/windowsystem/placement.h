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
#include <vector>

class WindowPlacement : private juce::AsyncUpdater
{
public:
    explicit WindowPlacement (juce::ResizableWindow& window);
    ~WindowPlacement() override;

    struct Place
    {
        juce::Rectangle<int> content;
        // The window manager's frame around the content, in the framework's pixels at the
        // display's own scale (no GUI scale); empty where none frames the window.
        juce::BorderSize<int> frame;
        bool framed = false;
    };

    // The place to store: the last one the window had on the screen while the window manager
    // showed it neither maximised nor minimised; before it first showed so, where the window was
    // asked to go (a window maximised before it ever had a normal place keeps the place it first
    // showed at). Without a window manager, where the framework has the window. What the window
    // system has reported so far is taken in first.
    Place normalPlace();

    // The window manager keeps the window maximised, as its state says; or the window is to show
    // maximised (showMaximised) and has not shown yet.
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

    // The window manager has taken the window in and shows it (in its frame, where it frames it);
    // without a window manager, the window is on the screen.
    bool isShown() const { return shown; }

private:
    // What follows the framework's requests and the window system's events (placement.cpp).
    friend class WindowSystemHooks;
    void handleAsyncUpdate() override;

    juce::ResizableWindow& window;
    void* handle = nullptr; // the native window the state below is of
    unsigned long frame = 0; // the window manager's top-level window around it, 0 for none
    bool managed = false; // a window manager ran as the window was last shown
    bool held = false; // shown by the program, not yet by the window manager
    bool shown = false;
    bool maximised = false;
    bool partlyMaximised = false; // either way
    bool toShowMaximised = false;
    bool putBackWhenUnmaximised = false;
    juce::Point<int> maximisedSize; // as the window was last seen maximised (the window system's pixels)
    // The place the window was last asked for (the window system's pixels), and the size limits
    // the framework gives it.
    std::optional<juce::Rectangle<int>> asked;
    struct Limits;
    std::unique_ptr<Limits> limits;
    std::optional<Place> normal;
    // The places noted lately, with the times they were noted (milliseconds).
    struct Note
    {
        juce::uint32 at;
        Place place;
    };
    std::vector<Note> notes;
};
