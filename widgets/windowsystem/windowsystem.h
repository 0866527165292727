#pragma once
// The editor's layer over the window system (X11): what its windows need of the display that the
// framework does not do, or does in a way that fails them. Every call to the window system
// outside the framework is made in this folder, through one lookup of the framework's own
// display connection (x11.h).
//
// Each piece, the framework behaviour it answers, and how to tell after an update of the
// framework whether it is still needed (the framework's files named are under juce_gui_basics/
// native/: x11/juce_linux_XWindowSystem.cpp, juce_linux_Windowing.cpp):
//
// placement.h: where a top-level window is and goes, one for the main window, each module and
// effect window and each box (a question, a message, the progress window). It replaces eight entries of the framework's table of the client library's
// functions (X11Symbols): XNextEvent, XMoveResizeWindow, XSetWMNormalHints and XMapWindow, so that it
// sees every event the framework reads, in the same order, and every request the framework makes
// for such a window; and XPending, XGetGeometry,
// XTranslateCoordinates and XGetWindowProperty, for the reads below. Each such event or request is read together with what the window system
// says of the window at that moment, and run through the placement's machine
// (placementmachine.h), whose requests it carries out; the tests replay the window managers'
// recorded event orders against that machine (tests/widgets/windowevents). Each round trip to the
// window system costs the latency of the link to a display far away (an "ssh -X" session), so a
// reading asks all its questions in one, the events of a window queued together are handled with
// the reading taken at the first of them (newer than each, while nothing has gone out for the
// window since), and what belongs to the screen is read once and followed by its change events
// (x11.h: the root window's event mask is the framework's with PropertyChangeMask added, and the
// window manager's check window is watched with StructureNotifyMask).
// - The framework reads a window's bounds anew at every report of its place (handleConfigureNotify-
//   Event and handleGravityNotify: updateWindowBounds, an XGetGeometry and an XTranslateCoordinates)
//   and its minimised state as the window's moved callbacks ask (isMinimised, WM_STATE), a round
//   trip each, several for every step of a drag. While the framework handles an event the layer
//   has just read the window for, and nothing has gone out for the window since, those reads are
//   answered from that reading (the framework handles one event between two XPending calls), so
//   that the framework and the machine also have the same place. Still needed while
//   updateWindowBounds and isMinimised ask the window system at every report.
// - The framework asks for a window's place as the place of the frame it believes in (setBounds
//   subtracts it), with size hints that name no gravity, and at every report and move writes size
//   hints without the place (updateConstraints). A window manager puts its frame, not the content,
//   at such a place, each by a frame of its own (one that says nothing of its frame, twm, moved
//   every window down by its title bar at every start), and places a window itself when it takes
//   it in after such a rewrite. Every request and size hint names the content's place, with
//   static gravity, which every window manager takes as the content's place. Still needed while
//   setBounds and updateConstraints write WM_NORMAL_HINTS without PWinGravity.
// - The framework takes in what the window system reports of a window before the window manager
//   has shown it (where the window was made, or where it is while the window manager takes it
//   in), and asks for that place again with its next request (a box with its first paint, as the
//   framework makes the window's image: a question showed at the screen's top left corner, where
//   openbox makes its frames). Those reports are kept from it until the window shows. Still
//   needed while handleConfigureNotifyEvent and handleGravityNotify read the window's bounds
//   whenever a report comes.
// - The framework hears of a move of the window manager's only from the report the window manager
//   sends (some send none until the move ends, some none at all), and meanwhile asks for the place
//   it last knew: with a new size, and whenever it makes a window's image anew, which it does 3 s
//   after the last paint (LinuxRepaintManager: lastTimeImageUsed + 3000, then forceSetBounds after
//   createImage). The window went back to where the move began. The frame's moves are followed
//   (the framework's own reports of the root window's children), the framework reads the place
//   anew at each, and what a request asks again of what the framework had (each of the place's
//   numbers by itself) is no news: the window keeps what it has there (what the layer asked of it,
//   where the window manager has not answered that yet: the size it is still read at, where it
//   was, is one the program has left behind; a move of the window manager's is its answer, and
//   stands). Still needed while performAnyPendingRepaintsNow calls forceSetBounds after
//   createImage.
// - The framework has a window's place in whole logical pixels (a component's bounds), and asks
//   for it times the GUI scale, rounded (LinuxComponentPeer::setBounds, through ScalingHelpers::
//   scaledScreenPosToUnscaled): above the standard scale a logical pixel spans more than one of the
//   screen's, and a window the window manager (or a new size kept on the work area) left between
//   two came back a pixel off, its saved place another at the next start. The saved place has a
//   decimal there (savedstate.h), a restore sends the place in the screen's pixels itself, kept on
//   the work area in them, and the framework's requests for the logical place it rounds to keep
//   it, before the window shows as after (its numbers asked again are no news). Still needed while
//   a component's bounds are whole logical pixels.
// - The framework knows nothing of the window manager's maximised state (isFullScreen is its own
//   full screen), and some window managers take any request as the end of it (jwm): a request
//   for the place the window has already does not go out, and none goes out while the window is
//   maximised either way; a new size asked for meanwhile (a change of the GUI scale) is the normal
//   place's, taken when the window is no longer maximised either way (also where the framework
//   asks for it at the maximised window's place only once the window is unmaximised, not having
//   read it since), and a size the framework asks for again as it read it is none (one read
//   between two steps of the window manager's). The state and the frame's
//   edges are read at each event, and the editor asks the layer alone whether a window is
//   maximised. Some window managers maximise in steps and say so only at the end (fluxbox moves
//   the frame to the top of the screen first, icewm makes it as large as the screen first): the
//   steps are not the normal place. A busy editor may read a move and the maximise that follows it
//   only once the window is maximised: the window manager's own reports of the move (sent as it
//   moved the window, naming the content's place on the screen) give the place it had. A window
//   shown maximised at the start goes to its normal place when first unmaximised where the window
//   manager leaves it as large as it was (some keep no place of their own for it: icewm). A window
//   manager that starts while a window is on the screen, or takes over from another, is followed
//   from the moment it frames the window, whatever it said as the window showed. This holds
//   whatever the framework does.
// - The framework keeps a window on top by making its native window anew (Component::
//   setAlwaysOnTop, where the peer's setAlwaysOnTop answers false, as on X11), carrying its place
//   over through whole screen pixels cut toward zero: the window crept up and left at every start
//   under a GUI scale. setAlwaysOnTop keeps the place, and shows the window once. Still needed
//   while LinuxComponentPeer::setAlwaysOnTop returns false.
//
// workarea.h (windowsystem::workArea below): the framework takes a display's whole area for its
// work area (its user area), under every window manager: a window centred on it or kept on it
// lay under a panel or task bar (fluxbox's, icewm's, jwm's). The work area is the one the window
// manager publishes (_NET_WORKAREA), else the display less the space that windows keep at the
// screen's edges (their struts). Still needed while findDisplays sets userArea to totalArea.
//
// eventpump.h: the framework dispatches the window system's events only when its connection
// becomes readable, and a paint that waits on the connection reads the events that arrive
// meanwhile into the client library's queue, where a click waits until the next event of any
// kind. The pump dispatches them at each vertical blank. Still needed while initialiseXDisplay's
// fd callback is the only place that dispatches.
//
// stacking.h: the framework raises a window only by asking a window manager (toFront sends
// _NET_ACTIVE_WINDOW): without one, a window shown while a box waits for an answer lies over the
// box. Still needed while XWindowSystem::toFront does not restack the window itself.
//
// pointerpass.h: a window of the "ignores mouse clicks" style still takes the pointer on X11 (it
// only leaves out the button events), so a pop-up opened over the pointer takes it from its
// control. Still needed while createWindow sets no input shape for that style.
//
// displaylost.h: the framework's handler of a lost connection to the display only asks the message
// loop to stop and returns, and the client library then ends the process with status 1: nothing
// was saved, nothing said. The program's own handler runs instead, and no call of this folder goes
// to the lost connection after it; while the framework connects (its handler installed just before
// it opens the connection, which then makes its first requests), it runs at the client library's
// exit. Still needed while X11ErrorHandling::ioErrorHandler returns. The framework also tries the
// connection twice (initialiseXDisplay), and a display that refuses it says why at each: what the
// client library says meanwhile is said once.
//
// windowsgoing.h: the framework asks the window system where the pointer is (XQueryPointer, a
// round trip) whenever a global mouse listener is removed, whether or not it was ever added
// (Desktop::removeGlobalMouseListener: resetTimer reads getMousePositionFloat), and every viewport
// removes its drag-to-scroll listener so at its end, each text box's too: the quit's end of the
// windows asked some 550 times, over 5 s at 5 ms each way. While the windows go (the quit, once
// the message loop has ended and the saves are made) the framework's entry for XQueryPointer
// (X11Symbols) is replaced: the first answer serves every question. Still needed while
// Desktop::resetTimer reads the mouse position and Viewport's DragToScrollListener removes itself
// as a global mouse listener at its end (the unit test's first check fails where the framework no
// longer asks at each text box's end).
//
// eventanswers.h: the framework asks the window system, a round trip each, what its events already
// say: a window's parent, up the tree from each of its windows at every report of a move of any
// window on the screen (windowMessageReceive: dismissBlockingModals, isParentWindowOf; with 18
// windows open some 50 questions a second for a while after they opened, and a quit then waited
// behind them for 18 to 32 s at 5 ms each way), and at each focus change (isFocused); a window's
// minimised state, at every check of whether it shows (isMinimised: the focus check every 1.7 s,
// each component removed as the windows go); and where the pointer is, at each mouse event
// (Desktop::getMouseListeners resets its timer) and at rest from the timers of the global mouse
// listeners (Desktop::timerCallback, every 100 ms while any is added: the tooltip window, text
// boxes, viewports) and of the tooltip window (every 123 ms). Five more entries of X11Symbols are
// replaced (XQueryTree, XGetWindowProperty, XQueryPointer, XDestroyWindow, XWarpPointer): each
// answer is the window system's own, kept while no event (handled or still queued) has said it
// changed. Still needed while windowMessageReceive asks isParentWindowOf for every peer at every
// ConfigureNotify of another window, isShowing asks isMinimised, and the timers read the pointer.
//
// windowmanagernames.h: the framework looks up the names a window manager makes known as it starts
// (its protocols, a window's state and type, the decorations asked for) only where they exist
// (XWindowSystemUtilities::Atoms::getIfExists, as it connects and as it makes each window), and
// names in a window's properties only those it found: under a window manager that started after
// the editor, on a display where none had run before, the editor's windows offered no close
// request (the close button ended the editor's connection) and a window with a title bar of its
// own got a second one. displayOpens makes those names on the framework's connection as soon as it
// is made, before any window, and gives the framework's own names of them (its Atoms, which it
// looked up as it connected, reached through getAtoms) what they name now: a connection of the
// editor's own beside it took a second client slot of the display. Still needed while the Atoms
// constructor, removeWindowDecorations, addWindowButtons and setWindowType use getIfExists (and
// while createWindow names the window's protocols and state with the XWindowSystem's Atoms).
//
// shiftedkeys.h: a key typed with Shift arrives as the character it types with Shift (the key
// symbol of its Shift level), where the default keys name the key itself with Shift. Still needed
// while handleKeyPressEvent takes the key symbol with the modifiers applied.

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>

namespace windowsystem
{
// The display the framework connects to: the one DISPLAY names, ":0.0" where it names none.
std::string displayName();

// The framework has a connection to the display (made now if it has none yet, the names a window
// manager makes known then made on it: windowmanagernames.h; a display lost meanwhile goes to the
// program's handler: displaylost.h). Without one it goes on all the same, and the first window
// fails: the editor asks first.
bool displayOpens();

// The work area of the display, in its logical pixels (as its user area): where a window manager
// publishes one, that; else the display less the space that windows keep at the screen's edges
// (x11.h). The framework's own user area is the display's whole area on X11.
juce::Rectangle<int> workArea (const juce::Displays::Display&);

// A window manager runs on the display, whether or not it follows the common desktop conventions.
bool windowManagerRuns();
} // namespace windowsystem
