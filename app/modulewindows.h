#pragma once
// The module windows and their saved state. Each window is one top-level window in a global slot
// that is empty until the window first opens and empty again once it is closed; it shows a module
// component that the main content component owns. Its open flag and placement live in the
// settings tree ("-guiprefs/windows"), so that the next run can reopen it where it was.
// The Setup window is built; the other windows' toggles do nothing until their modules have
// pages to show.

#include "widgets/frame/modulewindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ModuleComponent;

// What the module windows show: the module components, which the main content component owns
// and hands over once they exist.
struct WindowContents
{
    ModuleComponent* setupModule = nullptr;
};

class SetupWindow : public ModuleWindow
{
public:
    static constexpr int kWidth = 600, kHeight = 406;
    SetupWindow();

protected:
    void closed() override;
};

// The open Setup window, or null.
SetupWindow* getSetupWindow();

// Places a window from its saved state: centred on its display at its current size when there is
// none, else where it was (the fixed windows at their standard size). Sets its open flag.
void restoreWindowState (int stateIndex, juce::DocumentWindow& window);

// Deletes every open module window without changing the open flags (each stores its
// placement): for the end of the main content component, whose modules the windows show.
void deleteModuleWindows();

// Gives every open window its standard or fitted size (keeping positions); the link's progress
// window, which always exists, 350 x 160.
void resetWindowSizes();

// Sets the global scale back to 1.0, resets the sizes and deletes every module and effects
// window (each stores its placement). With clearStates every window's open flag and placement
// are cleared too, the main window's included.
void closeAllWindows (bool clearStates);

// Reopens the windows that were open at the last exit (only while "-guiprefs/winrestore" is on;
// otherwise every module window's open flag is cleared). The Recorder and analyser windows are
// never reopened: their open flags are cleared at every start.
void restoreWindowsAtStartup();

// The toggles that the console's screen follows (show false closes an open window and opens a
// closed one; show true opens it or brings it to the front).
void toggleSetupWindow (bool show);
void toggleRoutingWindow (bool show);
void toggleShowControlWindow (bool show);
void toggleLibraryWindow (bool show);
void toggleMonitorWindow (bool show);
void toggleRecorderWindow (bool show);
void toggleEditAssignWindow (bool show);
void toggleMeterWindow (bool show);
void showRtaWindow();

// Installs the frame's window openers for the selector pop-ups (null: the do-nothing stand-in)
// and what the windows show; null also deletes the open windows.
void installWindowOpeners (const WindowContents* contents);
