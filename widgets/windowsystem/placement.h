#pragma once
// Where a top-level window of the editor is on the screen, and where it goes, with or without a
// window manager, whichever one. The main window, every module and effect window and every box
// have one; it
// owns what the window asks of the window manager and follows what the window manager does by its
// events (the window shown, its frame moved, its maximised state and frame edges changed), so that
// the place the editor stores is the place the window has on the screen. Its state is one machine
// (placementmachine.h); what it answers of the framework, one by one, is listed in windowsystem.h.
//
// Places here are those of the window's content (inside any frame), in logical pixels at the
// global GUI scale; a window is asked for where its content goes, and the window manager puts its
// frame around it.

#include "widgets/windowsystem/placementmachine.h"
#include "widgets/windowsystem/savedstate.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>

class WindowPlacement
{
public:
    // A main, module or effect window, or a box (a question, a message, the progress window).
    explicit WindowPlacement (juce::TopLevelWindow& window);
    ~WindowPlacement();

    WindowPlacement (const WindowPlacement&) = delete;
    WindowPlacement& operator= (const WindowPlacement&) = delete;

    // What to save for the window, asked of the window system now: the place its content has on
    // the screen where it shows neither maximised nor minimised, else the last it had so (a window
    // maximised before it ever had such a place keeps the one it first showed at), "maximised"
    // where the window manager keeps it so, and the frame's edges where the window manager says
    // them. Nothing is asked of the window manager, and nothing noted. Once the display is lost
    // (displaylost.h), what the window system last said of the window stands for now.
    SavedWindowState savedState() const;

    // Places the window (before it shows) at a saved state: its content at the saved place, to the
    // window system's pixel at any scale (the framework would round it to a whole logical pixel),
    // maximised where the state says so (without a window manager, full screen). How much of it
    // is kept on the screen: its frame whole on the work area (the frame the window manager says
    // it will put, else the saved one), or, as the framework keeps a window, a part of it large
    // enough to take hold of. False where the text holds no place.
    enum class Reach
    {
        frameOnWorkArea,
        partOnScreen,
    };
    bool restore (const juce::String& savedText, Reach reach);

    // The window is maximised, the one answer for the whole editor: the window manager keeps it
    // maximised, as its state says now, or the window is to show maximised and has not shown yet;
    // without a window manager (or under one that took the window in since it showed), the
    // framework keeps it full screen.
    bool isMaximised() const;

    // The window is to cover the work area of its display as it shows: maximised where a window
    // manager that keeps that state runs (its normal place where the window is now), lying whole
    // on the work area, its frame included, under one that keeps none, and full screen over the
    // work area without one.
    void fillWorkArea();

    // A window of that size centred on the work area of the main display, its frame (as the
    // window manager says it will put it) kept on the area as a restore keeps it: its title bar on
    // the area where it is higher than the area. Where a first start and "Initialize windows" put
    // the main window.
    juce::Rectangle<int> centredOnWorkArea (int width, int height) const;

    // Once the window manager has framed the window, its frame lies on the work area of its
    // display (its title bar on the area where it is higher): for a first start, where the window
    // manager may say nothing of the frame it puts before it shows the window.
    void keepFrameOnWorkArea();

    // The normal place from now on: where the window is maximised, the place it goes when it is
    // unmaximised; else where it goes now.
    void setNormalPlace (juce::Rectangle<int> content);

    // Asks the window manager which frame it will put around the window, before it shows it.
    // False where it takes no such request.
    bool askForFrame();

    // Keeps the window in front of the others, or no longer, where it is on the screen.
    void setAlwaysOnTop (bool onTop);

private:
    // What follows the framework's requests and the window system's events (placement.cpp).
    friend class WindowSystemHooks;
    friend bool isMaximised (const juce::ResizableWindow&);
    friend void setNormalPlace (juce::ResizableWindow&, juce::Rectangle<int>);
    friend juce::Rectangle<int> centredOnWorkArea (const juce::ResizableWindow&, int, int);

    // The frame the window manager puts, or will put, around the window, where it says so.
    std::optional<juce::BorderSize<int>> frameAnnounced() const;
    // Shows the window maximised, its normal place the given content (the window system's pixels),
    // where a window manager that keeps that state runs; false elsewhere.
    bool showMaximised (const placement::Box& normal);
    // The content goes to that place (the window system's pixels) before the framework is asked
    // for the logical place it rounds to, whose requests keep it.
    void place (const placement::Box& content);
    // The frame the window will have: as the window manager says it will put it, else the saved
    // one; none without a window manager.
    juce::BorderSize<int> frameToKeep (std::optional<juce::BorderSize<int>> savedFrame) const;
    // The content moved so that its frame (as the window manager says it will put it, else the
    // saved one) lies on the work area of its display: whole where it fits, its top edge on the
    // area's where it is higher than the area.
    juce::Rectangle<int> keptOnWorkArea (juce::Rectangle<int> content, std::optional<juce::BorderSize<int>> savedFrame) const;
    static juce::Rectangle<int> partOnScreen (juce::Rectangle<int> content);

    // Whether the framework keeps the window full screen (only a resizable window can be), and
    // has it so.
    bool fullScreen() const { return resizable != nullptr && resizable->isFullScreen(); }
    void goFullScreen();

    juce::TopLevelWindow& window;
    juce::ResizableWindow* const resizable;
    const std::string traceName; // the window in a record of its events
    void* handle = nullptr; // the native window last heard of
    unsigned long frame = 0; // the window manager's top-level window around it, 0 for none
    placement::State state;
    placement::Reading lastReading; // what the window system said of the window at the last event
    // The first request of the last reading, while that reading still serves the window's events
    // that had come before it (placement.cpp); none once a request for the window has gone out
    // since, or an event of anything else has come between.
    std::optional<unsigned int> readingServesBefore;
    bool refreshOwed = false; // the framework to read the place once the window's queued events are handled
    // The size limits the framework gives the window, as the window system takes them.
    struct Limits;
    std::unique_ptr<Limits> limits;
};

// What is saved for a window whose placement's machine is in the state, the window system read once,
// now: the place to save in logical pixels, "maximised" as the machine answers it, and the frame's
// edges where the window manager says them; where nothing is known of its place, the framework's
// bounds. The one save of the editor (WindowPlacement::savedState), which the tests replay.
SavedWindowState savedStateOf (const placement::State& state, const placement::Reading& now, juce::Rectangle<int> bounds);

// Whether the window is maximised, as its placement answers (WindowPlacement::isMaximised); a
// window without one, as the framework keeps it full screen.
bool isMaximised (const juce::ResizableWindow& window);
// The window's normal place from now on, as its placement takes it (WindowPlacement::
// setNormalPlace); a window without one goes there.
void setNormalPlace (juce::ResizableWindow& window, juce::Rectangle<int> content);
// A window of that size centred on the work area of the main display, as the window's placement
// puts it (WindowPlacement::centredOnWorkArea); for a window without one, as for one without a
// frame.
juce::Rectangle<int> centredOnWorkArea (const juce::ResizableWindow& window, int width, int height);
