#pragma once
// The module windows and their saved state. The windows themselves (and their show and toggle
// operations) arrive with the module windows' own work; what the main window already relies on
// is here: the standard sizes, closing every window at exit, and the restore at start-up with
// its rules for the flags that are never restored.

#include <juce_gui_basics/juce_gui_basics.h>

class MainContentComponent;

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
void restoreWindowsAtStartup (MainContentComponent& owner);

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

// Installs the frame's window openers for the selector pop-ups (null: the do-nothing stand-in).
void installWindowOpeners (MainContentComponent* owner);
