#pragma once
// A module window: a framework-drawn document window in the editor's colours that shows a module
// component (or a section) without owning it. Its open flag and placement live in the settings
// tree ("-guiprefs/windows"), so that the next run can reopen it where it was. Escape (without
// Shift, Ctrl or Alt) closes it like its close button; its destructor stores its placement.

#include "widgets/windowsystem/placement.h"

#include <juce_gui_basics/juce_gui_basics.h>

class Cparam;
class Cwindowstate;

class ModuleWindow : public juce::DocumentWindow
{
public:
    // stateIndex: its node in "-guiprefs/windows"; onTopFlag: its "-guiprefs/winontop" leaf, or -1
    // for a window without a maximise button.
    ModuleWindow (const juce::String& title, int buttons, int width, int height, int stateIndex, int onTopFlag = -1);
    ~ModuleWindow() override;

    int getStateIndex() const { return stateIndex; }
    int getOnTopFlag() const { return onTopFlag; }

    // The maximise button keeps the window on top instead: it toggles the window's always-on-top
    // flag, applies it and shows it on the button. The window never maximises.
    void maximiseButtonPressed() override;
    // Keeps the window on top while its flag is on (a flag that is off does not clear it) and shows
    // the flag on the maximise button: what a window does as it opens.
    void applyOnTopFlag();
    // The flag changed while the window is open: the window is on top exactly while the flag is
    // on, as its maximise button shows.
    void followOnTopFlag();
    // The height of the title bar for windows fitted to their content: 0 with a native title bar,
    // else the framework's title-bar height, at most the window's height less 4.
    int fittedTitleBarHeight() const;

    void visibilityChanged() override;
    // The framework shows the maximise button lit for a window it keeps full screen, at every new
    // size: it shows the on-top flag instead.
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    // Clears the open flag, then lets the owner of the window's slot delete it (closed()).
    void closeButtonPressed() override;

    // Shows the window without taking the keyboard focus, in front, listening to the key mappings
    // of the command manager, so that key presses reach the commands; a window that was hidden
    // takes its on-top flag first (applyOnTopFlag), so that callers need not.
    void bringUp();

    // Stores the window's placement in its state node, as its destructor does.
    void storePlacement();
    // The placement as stored: the place the window has on the screen, asked of the window system
    // now (widgets/windowsystem/savedstate.h, placement.h).
    juce::String placementText() const;
    // Places the window (before it shows) where a stored placement says; false where the text
    // holds no place.
    bool restorePlacement (const juce::String& text);

    // The state node of window i, or null when there is no settings tree or no such window.
    static Cwindowstate* stateNode (int index);
    // The always-on-top flag leaf i, or null.
    static Cparam* onTopLeaf (int flag);

protected:
    // Called last by closeButtonPressed: the owner of the window's slot empties it and deletes the
    // window. Nothing may touch the window after this returns.
    virtual void closed() {}

private:
    // Shows the flag on the window and its maximise button; a flag that is off clears the
    // window's state only when asked to.
    void showOnTopFlag (bool clearWhenOff);

    const int stateIndex;
    const int onTopFlag;
    WindowPlacement placement { *this };
};

// Centres the window at the given size on the work area of its display; one taller than the area
// starts at the area's top, where its title bar can be reached (and where a start that restores its
// placement puts it).
void centreOnDisplay (juce::DocumentWindow& window, int width, int height);
