#pragma once
// The placement of one top-level window as a state machine: what the layer (placement.h) knows of
// the window, the events it follows, and what it asks of the window system in answer. Nothing here
// talks to the window system: the layer reads it at each event (a Reading, asked of the window
// system as the event is handled, not taken from reports still on their way), runs the event
// through transition() and carries out the requests that come back. The tests replay the event
// orders that window managers produce, recorded from them (eventText and parseEvent are the
// record's form).
//
// Places are those of the window's content (inside any frame) in the window system's pixels;
// "logical" places are the framework's, at the GUI scale, rounded as the framework rounds them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace placement
{
struct Box
{
    int x = 0, y = 0, width = 0, height = 0;

    bool operator== (const Box&) const = default;
    bool sameSize (const Box& other) const { return width == other.width && height == other.height; }
};

// A frame's edges around the content.
struct Edges
{
    int top = 0, left = 0, bottom = 0, right = 0;

    bool operator== (const Edges&) const = default;
};

struct Place
{
    Box content;
    // The frame's edges as the window manager says it puts them (_NET_FRAME_EXTENTS); none where
    // it does not say.
    std::optional<Edges> frame;

    bool operator== (const Place&) const = default;
};

// What the window system says of the window as an event is handled.
struct Reading
{
    bool mapped = false; // the program has it mapped (a window manager may not show it yet)
    bool viewable = false; // it shows on the screen
    bool minimised = false;
    std::optional<Box> content; // where its content is on the screen
    std::optional<Box> frameWindow; // the window manager's frame around it, where one frames it
    bool maximisedVert = false, maximisedHorz = false; // the window manager's state
    std::optional<Edges> extents; // the frame's edges, where the window manager says them
    std::optional<Box> workArea; // the work area of the display that holds the window
    double scale = 1.0; // the GUI scale

    bool operator== (const Reading&) const = default;
    bool maximisedEither() const { return maximisedVert || maximisedHorz; }
    bool maximisedBoth() const { return maximisedVert && maximisedHorz; }
    // The content's place as the framework reads it (its logical pixels).
    std::optional<Box> logical() const;
    // The frame lies around the content as it does once the window manager has done what it does
    // in one step: where it changes a window in steps (fluxbox), the window may be read between
    // two, its content moved or sized and its frame not yet, or the other way round. No place it
    // has.
    bool settled() const;
    // The frame's edges: as the window manager says them, else as its frame window lies around
    // the content.
    std::optional<Edges> frameEdges() const;
};

// A place in the framework's logical pixels at the scale, rounded as the framework rounds them.
Box toLogical (const Box& screen, double scale);

// A number of the window system's pixels in logical ones at the scale, as a window's place is
// saved: the whole logical pixel where that lands back on the same pixel of the window system's
// (onScreen), else the fewest decimals that do. Above the standard scale a logical pixel spans
// more than one of the window system's, and a window may lie at any of them (moved by the window
// manager, kept on the work area at a new size).
double savedLogical (int screen, double scale);
// The pixel of the window system's that a logical number (whole, or as saved) lands on at the
// scale, rounded as the framework rounds a place times the scale.
int onScreen (double logical, double scale);

// The frame's box moved onto the work area where it fits there; where it is higher than the area,
// its top edge on the area's top edge, so that its title bar can be reached.
Box frameKeptOnArea (Box frame, const Box& area);
// The content moved so that its frame, with these edges, lies on the work area so.
Box frameOnArea (const Box& content, const Edges& edges, const Box& area);

enum class Phase
{
    unshown, // not on the screen: not yet shown, hidden again, or minimised
    held, // the program has asked to show it; a window manager takes it in, and shows it later
    shown,
};

// Who frames the window, as it was last shown, or since taken into a frame by a window manager that
// started while it was on the screen. Whether the window manager keeps the window maximised is read
// at each event (Reading).
enum class Manager
{
    none, // no window manager: the window goes where the program puts it
    // A window manager that frames windows and said it keeps no maximised state as the window was
    // shown (twm), or that took the window in while it was on the screen.
    frames,
    maximises, // one that said it keeps a maximised state as well as the window was shown
};

// The window's maximise, beside its showing phases: what the layer has followed of the window
// manager's maximised state. Maximised means either way: window managers pass through one way on
// their way to both and back (fluxbox), and whichever way it is, the window manager sets the size
// the window has that way. Each change of phase is a case of transition().
enum class Maximise
{
    none, // not maximised, as last read
    // The program asked for the window to show maximised; it has not been read maximised yet.
    toShow,
    // Read maximised, and the window manager's change of its state not read yet: its reports of a
    // move made before the maximise still give the normal place.
    unannounced,
    // Read maximised, and the window manager's state read so since.
    announced,
};

// What happens once the window is no longer maximised, by the window manager's hand.
enum class Pending
{
    none,
    // It goes to its normal place where the window manager leaves it as large as it was
    // maximised (some keep no place of their own for a window that showed maximised).
    putBackIfLeftLarge,
    // It goes to its normal place, whose size or place the program changed while it was maximised.
    goToNormal,
};

struct State
{
    Phase phase = Phase::unshown;
    Manager manager = Manager::none;
    std::optional<Box> asked; // the place last asked of the window system
    // Where the window was as that place went out with another size, until it is read elsewhere or
    // at another size (the window manager's answer): read there, it has not answered yet.
    std::optional<Box> leftBehind;
    // Where the framework has the content, and the scale it had then: it reads the place at each
    // report it is given, and has the place of each request it makes.
    std::optional<Box> believed;
    double believedScale = 1.0;
    std::optional<Place> normal; // the place the window has when not maximised
    std::optional<Box> normalFrame; // the frame window around it there, where one frames it
    // The places noted as normal before the latest, newest first (a few), until the window is read
    // maximised across the work area: where the maximise turns out to have come in steps, its
    // steps are taken back (see transition()).
    struct Noted
    {
        Place place;
        std::optional<Box> frameWindow;

        bool operator== (const Noted&) const = default;
    };
    std::vector<Noted> earlier;
    std::optional<Box> fillArea; // to lie whole on this work area once framed
    std::optional<Box> keepArea; // its frame to lie on this work area once framed

    Maximise maximise = Maximise::none;
    Pending then = Pending::none; // once it is unmaximised: always none in the phase none
    Box maximisedSize; // as last read maximised both ways

    bool operator== (const State&) const = default;
    bool managed() const { return manager != Manager::none; }
};

enum class EventKind
{
    show, // the program asks to show the window: box, logical = where the framework has it
    request, // the framework asks for the content's place: box; logical = its own bounds
    reparent, // the window was put in a frame (flag), or back on the root window
    map, // the window or its frame was mapped
    unmap, // the window or its frame was unmapped
    configure, // the window's own report of its place or size (flag: the window manager's, box the
               // content's place on the screen as it sent it)
    frameConfigure, // the frame moved or changed its size
    stateChange, // the window manager's state of the window changed
    extentsChange, // the frame's edges changed
    frameworkRead, // the framework read the place anew, as asked
    showMaximised, // the program: show maximised, box the normal place (before it shows)
    fillWorkArea, // the program: lie whole on the work area box, where no maximised state is kept
    keepOnWorkArea, // the program: once framed, the frame on the work area box (its title bar where it is higher)
    setNormal, // the program: box is the normal place from now on, maximised or not
    renewed, // the framework made the window's native window anew: nothing of the old is on the screen
    // the program asks for the content's place (a restore), box in the window system's pixels: it
    // may lie between two of the framework's logical places, which the framework's requests for the
    // logical place it rounds to keep
    place,
};

struct Event
{
    EventKind kind = EventKind::map;
    Reading reading;
    Box box;
    Box logical;
    bool flag = false; // show: a window manager runs; reparent: into a frame
    bool flag2 = false; // show: the window manager keeps a maximised state

    bool operator== (const Event&) const = default;
};

// What the layer asks of the window system after an event.
struct Requests
{
    std::optional<Box> send; // the content to this place (with the size hints naming it)
    bool refresh = false; // the framework to read the window's place anew
    bool swallow = false; // the event kept from the framework
    bool nameMaximised = false; // the maximised states named in the window's state, before it shows
    bool writeHints = false; // the size hints written, naming the place last asked for

    bool operator== (const Requests&) const = default;
};

struct Transition
{
    State state;
    Requests requests;
};

// The one transition function: the state after the event, and the requests it makes.
Transition transition (const State& state, const Event& event);

// The place to save for the window, read now: the place it has on the screen where it shows
// neither maximised nor minimised (and is not read between two steps of the window manager; the
// place last asked where the window manager has not taken it yet), else
// its normal place; before it first showed, where it was
// asked to go; empty where nothing is known (the framework's bounds stand).
std::optional<Place> placeToSave (const State& state, const Reading& now);

// Whether the window is maximised, read now (the one answer for the whole editor): the window
// manager keeps it maximised (either way), whether it shows or is minimised, or it is to show
// maximised and has not shown yet.
bool isMaximised (const State& state, const Reading& now);

// The record's form of an event: one line, and back; empty where the line is no event.
std::string eventText (const Event& event);
std::optional<Event> parseEvent (std::string_view line);
// The requests an event made, as a record notes them (" send=x,y,w,h refresh swallow ...").
std::string requestsText (const Requests& requests);
// A reading alone, as it follows the "|" of an event's line.
std::string readingText (const Reading& reading);
std::optional<Reading> parseReading (std::string_view text);
std::string boxText (const Box& box);
} // namespace placement
