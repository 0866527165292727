#pragma once
// The module windows and their saved state. Each window is one top-level window in a global slot
// that is empty until the window first opens and empty again once it is closed; it shows a module
// component, page or strip section that it does not own. Its open flag and placement live in the
// settings tree ("-guiprefs/windows"), so that the next run can reopen it where it was; its
// maximise button keeps it on top instead (the "-guiprefs/winontop" flags). Windows that show
// meters subscribe their meter set while they are open (on opening, and again when a connection
// is made) and unsubscribe it whenever they close.
//
// The window classes and their titles, title-bar buttons, sizes, state nodes and flags:
//   SetupWindow        "Setup"           min, close   600 x 406                 1   -
//   RoutingWindow      "Routing"         min, close   1002 x 554                2   -
//   SceneWindow        "Show Control"    all          880 x 570                 3   2
//   LibraryWindow      "Library"         all          680 x 570                 4   5
//   MonitorWindow      "Monitor"         all          700 x 406                 5   6
//   RecorderWindow     "Recorder"        all          880 x 510 (compact 380 x 410)  6  1
//   EditAssignWindow   "Edit Assigns"    min, close   800 x 496                 7   -
//   UserAssignWindow   "Assign Set A-C"  all          252 x 320                 8-10  7
//   MeterWindow        "Meters"          all          810 x 474                 11  3
//   RtaWindow          "RTA"             all          780 x 430, resizable      12  4
//   BusesWindow        "Bus 1-8/9-16"    all          fitted                    13-14  8-9
//   MatrixWindow       "Matrix/Main"     all          fitted                    15  10
//   DcasWindow         "DCA 1-8"         all          fitted                    16  11
//   UserWindow         layer 7 / 8 name  all          fitted                    17-18  12-13
//   MainMeterWindow    "Main"            all          130 x 270                 27  3
// (The effect windows, 19-26 with flag 0, are the effects library's.)

#include "widgets/frame/modulewindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MainContentComponent;

// Window-state indices ("-guiprefs/windows").
namespace WindowState
{
enum : int
{
    main = 0,
    setup = 1,
    routing = 2,
    showControl = 3,
    library = 4,
    monitor = 5,
    recorder = 6,
    editAssigns = 7,
    assignSetA = 8,
    assignSetB = 9,
    assignSetC = 10,
    meters = 11,
    rta = 12,
    buses1 = 13,
    buses2 = 14,
    matrix = 15,
    dcas = 16,
    user1 = 17,
    user2 = 18,
    firstEffect = 19,
    mainMeter = 27,
};
}

// A module window of the frame, built from its row of the table above. Its close button (and
// Escape) clears its open flag, empties its slot and deletes it, ending what it subscribed.
class FrameWindow : public ModuleWindow
{
public:
    // title: the table's title when empty (the user windows are titled by their layer).
    explicit FrameWindow (int stateIndex, const juce::String& title = {});

protected:
    void closed() override;
};

struct SetupWindow : FrameWindow
{
    static constexpr int kWidth = 600, kHeight = 406;
    SetupWindow() : FrameWindow (WindowState::setup) {}
};
struct RoutingWindow : FrameWindow { RoutingWindow() : FrameWindow (WindowState::routing) {} };
struct SceneWindow : FrameWindow { SceneWindow() : FrameWindow (WindowState::showControl) {} };
struct LibraryWindow : FrameWindow { LibraryWindow() : FrameWindow (WindowState::library) {} };
struct MonitorWindow : FrameWindow { MonitorWindow() : FrameWindow (WindowState::monitor) {} };
// Its size follows "-guiprefs/reccompact".
struct RecorderWindow : FrameWindow { RecorderWindow() : FrameWindow (WindowState::recorder) {} };
struct EditAssignWindow : FrameWindow { EditAssignWindow() : FrameWindow (WindowState::editAssigns) {} };
// set: 0 A, 1 B, 2 C.
struct UserAssignWindow : FrameWindow { explicit UserAssignWindow (int set) : FrameWindow (WindowState::assignSetA + set) {} };
struct MeterWindow : FrameWindow { MeterWindow() : FrameWindow (WindowState::meters) {} };
// Resizable; its size limits follow "-guiprefs/rtacompact".
struct RtaWindow : FrameWindow { RtaWindow(); };
// index: 0 "Bus 1-8", 1 "Bus 9-16".
struct BusesWindow : FrameWindow { explicit BusesWindow (int index) : FrameWindow (WindowState::buses1 + index) {} };
struct MatrixWindow : FrameWindow { MatrixWindow() : FrameWindow (WindowState::matrix) {} };
struct DcasWindow : FrameWindow { DcasWindow() : FrameWindow (WindowState::dcas) {} };
// index: 0 (fader layer 7) or 1 (fader layer 8), titled by the layer's name.
struct UserWindow : FrameWindow { explicit UserWindow (int index); };
struct MainMeterWindow : FrameWindow { MainMeterWindow() : FrameWindow (WindowState::mainMeter) {} };

// The open module window of that state index, or null.
ModuleWindow* getModuleWindow (int stateIndex);
// The open Setup window, or null.
SetupWindow* getSetupWindow();

// A window's standard size (its size at construction; the fitted windows: their size for the
// section they show now, empty while it has none).
juce::Rectangle<int> standardWindowSize (int stateIndex);

// Places a window from its saved state: centred on its display at its current size when there is
// none, else where it was (the fixed windows at their standard size). Sets its open flag.
void restoreWindowState (int stateIndex, ModuleWindow& window);

// Gives every open window its standard or fitted size (keeping positions); the link's progress
// window, which always exists, 350 x 160.
void resetWindowSizes();

// Resets the sizes and deletes every module and effects window (each stores its placement and
// ends its meter subscription). With clearStates the global scale goes back to 1.0 first, and
// every window's open flag and placement are cleared too, the main window's included. Without it
// (the main window's close button) the scale stays, so that the placements are stored in the
// logical pixels of the scale that the next start restores them under.
void closeAllWindows (bool clearStates);

// Stores the placement of every open module and effects window, which stay open: a quit that
// does not close them keeps where they are for the next start.
void storeWindowPlacements();

// Reopens the windows that were open at the last exit (only while "-guiprefs/winrestore" is on;
// otherwise every module window's open flag is cleared). The Recorder and analyser windows are
// never reopened: their open flags are cleared at every start.
void restoreWindowsAtStartup();

// The toggles (show false closes an open window and opens a closed one; show true opens it or
// brings it to the front). Opening the Recorder window always builds its module anew.
void toggleSetupWindow (bool show);
void toggleRoutingWindow (bool show);
void toggleShowControlWindow (bool show);
void toggleLibraryWindow (bool show);
void toggleMonitorWindow (bool show);
void toggleRecorderWindow (bool show);
void toggleEditAssignWindow (bool show);
void toggleMeterWindow (bool show);

// The show operations: open the window or bring it to the front. The strip windows build their
// section with the window (a user section only once) and hand it every record while it exists.
void showRtaWindow();
void showMainMeterWindow();
void showAssignSetWindow (int set);
void showBusWindow (int index);
void showMatrixWindow();
void showDcaWindow();
void showUserWindow (int index);

// An always-on-top flag ("-guiprefs/winontop") changed: every open module window of that flag is
// on top exactly while it is on, as its maximise button shows. (The effect windows' flag is theirs:
// they keep their state until they are opened again.)
void followOnTopFlag (int flag);

// Fits user window 0 or 1 to its section, whose width is the offset, keeping its right edge.
void fitUserWindow (int index, float widthOffset);
// A fader layer's name changed: user window 0 (layer 7) or 1 (layer 8) takes it as its title.
void renameUserWindow (int index, const juce::String& name);
// Applies "-guiprefs/rtacompact" to the open analyser window.
void updateRtaWindowLayout();
// The connection came or went: the Show Control, Routing, Recorder and Edit Assigns windows
// close, and the Show Control and Routing modules are built anew for the new state. (The meter
// sets that open windows hold are subscribed again by the link after each connection.)
void rebuildSceneAndRoutingModules();

// Installs the frame's window openers for the selector pop-ups and the owner whose modules the
// windows show (null: the do-nothing stand-in; every window and strip section is deleted).
void installWindowOpeners (MainContentComponent* owner);
