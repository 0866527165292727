#include "widgets/windowsystem/placementmachine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace placement
{
namespace
{
// As the framework rounds a place divided by the scale: in single precision, to the nearest
// whole pixel, halves to even.
int roundedDown (int value, double scale) { return static_cast<int> (std::nearbyint (static_cast<float> (value) / static_cast<float> (scale))); }

// How many earlier normal places are kept: more than the steps any window manager maximises in.
constexpr size_t kEarlierPlaces = 8;
// How far a step of a maximise may lie from the place before it or the maximised one.
constexpr int kStepSlack = 4;

void believe (State& state, const Box& logical, double scale)
{
    state.believed = logical;
    state.believedScale = scale;
}

// A place that a maximise passes through on its way (the frame's, which may keep its place as the
// window manager changes its edges): each of its numbers the one the place before it had or the
// one the window has maximised (some window managers move a window to the top of the screen
// first, then make it higher, then wider, and say so only at the end).
bool isStepOfMaximise (const Box& place, const Box& before, const Box& maximised)
{
    // To a few pixels: a window manager may change its frame's edges on the way.
    const auto near = [] (int v, int a) { return std::abs (v - a) <= kStepSlack; };
    const auto either = [&] (int v, int a, int b) { return near (v, a) || near (v, b); };
    if (! (either (place.x, before.x, maximised.x) && either (place.y, before.y, maximised.y) && either (place.width, before.width, maximised.width)
           && either (place.height, before.height, maximised.height)))
        return false;
    // A move that keeps the size (the frame's edges as they were) goes where the maximised window
    // is, or it is the user's: one dragged slowly moves by a few pixels at a time.
    if (place.width == before.width && place.height == before.height)
        return (place.x == before.x || near (place.x, maximised.x)) && (place.y == before.y || near (place.y, maximised.y));
    return true;
}

// The frame's box around the content, with these edges.
Box around (const Box& content, const Edges& e)
{
    return { content.x - e.left, content.y - e.top, content.width + e.left + e.right, content.height + e.top + e.bottom };
}

void noteNormal (State& state, const Place& place, const std::optional<Box>& frameWindow)
{
    // Before the first place read, the window was where it was asked to go (its frame lying
    // around it with the edges the window manager says, else as around this one): a busy editor
    // may first read it on the way to a maximise.
    if (! state.normal.has_value() && state.asked.has_value() && *state.asked != place.content)
    {
        const Box& a = *state.asked;
        std::optional<Box> askedFrame;
        if (const auto& e = place.frame)
            askedFrame = around (a, *e);
        else if (frameWindow.has_value())
        {
            const Box& f = *frameWindow;
            const Box& c = place.content;
            askedFrame = Box { a.x + f.x - c.x, a.y + f.y - c.y, a.width + f.width - c.width, a.height + f.height - c.height };
        }
        state.normal = Place { a, place.frame };
        state.normalFrame = askedFrame;
    }
    // The same place read again, with what more is known of its frame now.
    if (state.normal.has_value() && state.normal->content == place.content)
    {
        state.normal = place;
        state.normalFrame = frameWindow.has_value() ? frameWindow : state.normalFrame;
        return;
    }
    if (state.normal.has_value())
    {
        state.earlier.insert (state.earlier.begin(), { *state.normal, state.normalFrame });
        if (state.earlier.size() > kEarlierPlaces)
            state.earlier.pop_back();
    }
    state.normal = place;
    state.normalFrame = frameWindow;
}

// The window lies across the work area one way or both, as a maximised one does (so where the
// work area is not known). Some window managers keep a panel off it without saying so: across one
// way is enough.
bool acrossWorkArea (const Box& outer, const std::optional<Box>& area)
{
    if (! area.has_value())
        return true;
    return (outer.y <= area->y && outer.y + outer.height >= area->y + area->height)
           || (outer.x <= area->x && outer.x + outer.width >= area->x + area->width);
}

// Where the window manager has the window, as it moves it: its frame, else the content.
Box outer (const Place& place, const std::optional<Box>& frameWindow) { return frameWindow.value_or (place.content); }

void sendTo (State& state, Requests& requests, const Box& content)
{
    requests.send = content;
    state.asked = content;
}

// The window manager keeps the window maximised, either way, as read now. The reading names the
// maximised states only where the window manager that runs says it keeps them, which one that frames
// the window may say only after the window showed: one that started while the window was on the
// screen, or took over from one that keeps no such state (fluxbox says so only after it has framed
// the windows already there).
bool maximisedNow (const State& state, const Reading& now) { return state.managed() && now.maximisedEither(); }

// The window is read where it was, at the size it had, as the last place asked of it went out with
// another size: the window manager has not answered that request yet (it answers later, a busy one
// much later), and the window goes where it was asked, at the size asked. That size is what it
// has: one asked with the size it is read at would leave the old size on the screen (jwm would
// also move a frame that no longer fits on the work area up, and the window would stay there).
// Read anywhere else, the window manager has answered, with the request or with a move or size of
// its own (the user's), which stands.
bool requestPending (const State& state, const Reading& now)
{
    return state.leftBehind.has_value() && state.asked.has_value() && now.content.has_value() && *now.content == *state.leftBehind;
}

// The window manager's report of where it put the window's content, sent as it moved it (the
// place then, whenever the editor reads it): until the layer has read the window manager's change
// of state to maximised, a place it had unmaximised. A busy editor may read the window's place
// only once it is maximised already, after a move it has not read. (Where it has read no place of
// the window at all, the move is not known.)
void noteReported (State& state, const Box& content)
{
    // Only a move (a window manager reports a maximise's steps as it makes them too), of a
    // window whose frame is known: its frame as the last one read lay around the content.
    if (state.phase != Phase::shown || ! state.managed() || state.maximise == Maximise::announced || ! state.normal.has_value()
        || ! state.normalFrame.has_value() || ! content.sameSize (state.normal->content))
        return;
    const Box& c = state.normal->content;
    const Box& f = *state.normalFrame;
    noteNormal (state, { content, state.normal->frame }, Box { content.x + f.x - c.x, content.y + f.y - c.y, f.width, f.height });
}

// The maximise's phases as the window is read maximised and no longer so.
// Read maximised: from none or toShow the maximise begins, unannounced until the window manager's
// change of state is read (what the program asked for the end of it holds).
void beginMaximise (State& state)
{
    if (state.maximise == Maximise::none || state.maximise == Maximise::toShow)
        state.maximise = Maximise::unannounced;
}

// The window is higher than the work area and its frame's top edge lies above the area's: its title
// bar cannot be reached. (Not as read between two steps of the window manager.)
bool titleBarAboveArea (const Reading& now)
{
    const auto edges = now.frameEdges();
    if (! edges.has_value() || ! now.workArea.has_value() || ! now.content.has_value() || ! now.settled())
        return false;
    const Box frame = around (*now.content, *edges);
    return frame.height > now.workArea->height && frame.y < now.workArea->y;
}

// Read no longer maximised either way: the maximise ends, with what was to happen then. A window
// that showed maximised at the start goes to its normal place where the window manager leaves it
// as large as it was maximised: some keep no place of their own for it. One the window manager
// has made smaller stays where it was put: a busy editor hears of the state only once the user may
// be moving the window, and a request then would take it back. A window whose normal place the
// program changed meanwhile goes there.
// A window still to show maximised waits for the window manager to maximise it, unless it shows as
// large as a maximised one (across the work area, not at its normal size): the window manager
// maximised it and was asked to end that before a busy editor read the window on the screen at
// all. It is left large then.
// A window higher than the work area keeps its title bar on the area: one that the window manager
// unmaximises with its title bar above the area (fluxbox puts such a frame's bottom edge on the
// area's) goes to its normal place, kept on the area with the frame it has now.
void endMaximise (State& state, Requests& requests, const Reading& now)
{
    const Box& here = *now.content;
    bool leftLarge = false, titleBarAbove = false;
    switch (state.maximise)
    {
        case Maximise::none:
            return;
        case Maximise::toShow:
            if (! state.normal.has_value() || here.sameSize (state.normal->content) || ! acrossWorkArea (now.frameWindow.value_or (here), now.workArea))
                return;
            leftLarge = true;
            break;
        case Maximise::unannounced:
        case Maximise::announced:
            leftLarge = here.sameSize (state.maximisedSize);
            titleBarAbove = titleBarAboveArea (now);
            break;
    }
    if (state.normal.has_value() && titleBarAbove)
        state.normal->content = frameOnArea (state.normal->content, *now.frameEdges(), *now.workArea);
    if (state.normal.has_value()
        && (titleBarAbove || state.then == Pending::goToNormal || (state.then == Pending::putBackIfLeftLarge && leftLarge)))
    {
        sendTo (state, requests, state.normal->content);
        requests.refresh = true;
    }
    state.maximise = Maximise::none;
    state.then = Pending::none;
}

// A new size for a window whose frame lies whole on the work area keeps it there: the place moves
// by what the frame would stick out. Some window managers move such a window back onto their work
// area themselves (icewm keeps it off its task bar), others leave it past the edge: the program
// asks for the place that every one of them keeps, whether the window is maximised (its normal
// place) or not. A window the user put partly off the work area stays where it is.
Box keptOnArea (const Box& before, const Box& after, const std::optional<Edges>& edges, const std::optional<Box>& area)
{
    if (! area.has_value())
        return after;
    const Edges e = edges.value_or (Edges {});
    const Box& a = *area;
    const Box was = around (before, e);
    if (was.x < a.x || was.y < a.y || was.x + was.width > a.x + a.width || was.y + was.height > a.y + a.height)
        return after;
    return frameOnArea (after, e, a);
}

// Once framed, a window that is to keep its frame on the work area has it there (a first start,
// where the window manager said nothing of its frame before it showed the window: fluxbox, twm):
// its normal place where it is maximised or to show so, else where it is. A window to show
// maximised that shows elsewhere than it was asked to go, not maximised and its title bar above
// the area, was maximised and unmaximised before a busy editor read it (fluxbox unmaximises such
// a window to a place of its own): it is kept on the area where it is, as one not maximised.
void keepFramedOnArea (State& state, Requests& requests, const Reading& now)
{
    const auto edges = now.frameEdges();
    if (! state.keepArea.has_value() || ! edges.has_value() || requests.send.has_value())
        return;
    const Box area = *state.keepArea;
    state.keepArea.reset();
    const bool shownElsewhere = state.asked.has_value() && ! (*state.asked == *now.content) && titleBarAboveArea (now);
    if (maximisedNow (state, now) || (state.maximise == Maximise::toShow && ! shownElsewhere))
    {
        if (state.normal.has_value())
            state.normal->content = frameOnArea (state.normal->content, *edges, area);
        return;
    }
    const Box& here = *now.content;
    if (const Box kept = frameOnArea (here, *edges, area); ! (kept == here))
    {
        sendTo (state, requests, kept);
        requests.refresh = true;
    }
}

// What the window shows now, as read while it shows: its maximised state and its normal place.
void observe (State& state, Requests& requests, const Reading& now)
{
    if (state.phase != Phase::shown || ! now.viewable || ! now.content.has_value())
        return;
    const Box here = *now.content;
    if (! maximisedNow (state, now))
    {
        endMaximise (state, requests, now);
        if (! now.minimised && ! requests.send.has_value() && now.settled())
            noteNormal (state, { here, now.extents }, now.frameWindow);
        keepFramedOnArea (state, requests, now);
        return;
    }
    beginMaximise (state);
    const Box maximisedOuter = now.frameWindow.value_or (here);
    if (acrossWorkArea (maximisedOuter, now.workArea))
    {
        // The places noted on the way to this one were the maximise's own steps, where the window
        // manager says it maximised only after it moved the window (its frame, whose edges may
        // change as it maximises): the normal place is the one before them. (Where it says so
        // before it moves the window, the window is read across the work area only later.) Each
        // place is looked at so once: the places before it are no longer kept.
        while (state.normal.has_value() && ! state.earlier.empty()
               && isStepOfMaximise (outer (*state.normal, state.normalFrame), outer (state.earlier.front().place, state.earlier.front().frameWindow),
                                    maximisedOuter))
        {
            state.normal = state.earlier.front().place;
            state.normalFrame = state.earlier.front().frameWindow;
            state.earlier.erase (state.earlier.begin());
        }
        state.earlier.clear();
    }
    if (now.maximisedBoth())
        state.maximisedSize = here;
    keepFramedOnArea (state, requests, now);
}

// What the framework asks again of what it had is no news: each of the place's numbers by itself
// that it asks as it had it (at the same scale) is the one the window has. A new width with the
// height the framework had is a new width for the window as it is, and a logical place the
// framework rounds stands for the window system's pixel the window is at, also one between two
// of its logical places.
Box newsOnly (const State& state, const Event& event, const Box& has)
{
    const auto& had = state.believed;
    const Box& asked = event.logical;
    const Box& box = event.box;
    if (! had.has_value() || state.believedScale != event.reading.scale)
        return box;
    return { asked.x == had->x ? has.x : box.x, asked.y == had->y ? has.y : box.y, asked.width == had->width ? has.width : box.width,
             asked.height == had->height ? has.height : box.height };
}

// The framework asks for the content's place: whenever it places or sizes the window, and again
// with the place it has (at a new paint buffer, 3 s after the last paint, and at a new size).
void answerRequest (State& state, Requests& requests, const Event& event)
{
    const Reading& now = event.reading;
    const bool following = state.phase == Phase::shown && state.managed() && now.viewable && now.content.has_value();
    // Minimised, a window keeps its maximised state: a request then is one made of a maximised
    // window, which would end that state under some window managers.
    const bool minimisedMaximised = now.minimised && now.content.has_value() && maximisedNow (state, now);
    if (! following && ! minimisedMaximised && state.phase == Phase::held && state.maximise == Maximise::toShow && state.manager == Manager::maximises)
    {
        // A window to show maximised that the window manager is taking in: it maximises the window
        // as it takes it in, and some take any request that reaches them after that as the end of
        // the state (jwm, held up by a busy machine). Nothing goes out; a new size is the normal
        // place's, taken when the window is unmaximised.
        if (state.normal.has_value() && ! event.box.sameSize (state.normal->content))
        {
            state.normal->content.width = event.box.width;
            state.normal->content.height = event.box.height;
            state.then = Pending::goToNormal;
        }
        believe (state, event.logical, now.scale);
        return;
    }
    if (! following && ! minimisedMaximised)
    {
        // Not on the screen yet, or no window manager: the window goes where it is asked to, as
        // far as that is news: where the program put it stands (a restore may put it between
        // two logical places).
        const Box target = state.asked.has_value() ? newsOnly (state, event, *state.asked) : event.box;
        believe (state, event.logical, now.scale);
        sendTo (state, requests, target);
        return;
    }
    const Box here = *now.content;
    if (maximisedNow (state, now))
    {
        // The window manager sets the place and size of a maximised window, and some take any
        // request as the end of the state. A new size (the GUI scale or the content changed) is
        // the normal place's, taken when the window is unmaximised. Sizes are compared as the
        // framework has them: it asks for the size it has read again, rounded through them, also
        // one it read between two steps of the window manager's (fluxbox unmaximises one way,
        // moves the frame the other and sizes the content after it): that is no size of the
        // window's, nor of its normal place.
        beginMaximise (state);
        if (! state.normal.has_value() && state.asked.has_value())
            noteNormal (state, { *state.asked, std::nullopt }, std::nullopt);
        if (state.normal.has_value())
        {
            const Box asked = event.logical;
            const bool readBefore = state.believed.has_value() && state.believedScale == now.scale && asked.sameSize (*state.believed);
            if (! readBefore && ! asked.sameSize (toLogical (here, now.scale)) && ! asked.sameSize (toLogical (state.normal->content, now.scale)))
            {
                Place& normal = *state.normal;
                const Box resized { normal.content.x, normal.content.y, event.box.width, event.box.height };
                normal.content = keptOnArea (normal.content, resized, normal.frame.has_value() ? normal.frame : now.extents, now.workArea);
                state.then = Pending::goToNormal;
            }
        }
        // Nothing goes out: the framework reads the window as it is (maximised), which is what
        // it has from now on, not the place it asked for.
        believe (state, toLogical (here, now.scale), now.scale);
        requests.refresh = true;
        return;
    }
    // What the framework asks again of what it has is not news (newsOnly): the window manager may
    // have moved or sized the window since, and the framework not heard of it yet (some tell it
    // only when a move ends, some never). Only what it changes goes out. A window that has not
    // taken the last request yet is as it was asked to be: the size it is read at is one the
    // program has left behind.
    const Box has = requestPending (state, now) ? *state.asked : here;
    Box target = event.box;
    // A framework that has not read the window since it was maximised asks at the maximised
    // window's place: read unmaximised already (the window manager asked to unmaximise it before a
    // busy editor took in a change of the GUI scale), the window goes to its normal place, and a
    // new size it asks is the normal place's, as it is while the window is maximised.
    const Box maximised = toLogical (state.maximisedSize, now.scale);
    if (state.normal.has_value() && state.believed == toLogical (state.maximisedSize, state.believedScale) && event.logical.x == maximised.x
        && event.logical.y == maximised.y && ! event.logical.sameSize (maximised)
        && ! event.logical.sameSize (toLogical (state.normal->content, now.scale)))
    {
        const Place& normal = *state.normal;
        target = keptOnArea (normal.content, { normal.content.x, normal.content.y, event.box.width, event.box.height },
                             normal.frame.has_value() ? normal.frame : now.extents, now.workArea);
    }
    else
        target = newsOnly (state, event, has);
    if (! target.sameSize (has))
        target = keptOnArea (has, target, now.frameEdges(), now.workArea);
    believe (state, event.logical, now.scale);
    if (target == has)
    {
        requests.refresh = ! (toLogical (has, now.scale) == event.logical);
        return;
    }
    // Read no longer maximised before the window manager's change of state is read: a new place
    // the program asks for is newer than what was to happen once unmaximised, and stands.
    if (state.maximise == Maximise::unannounced || state.maximise == Maximise::announced)
    {
        state.maximise = Maximise::none;
        state.then = Pending::none;
    }
    sendTo (state, requests, target);
    requests.refresh = ! (target == event.box);
}
} // namespace

Box toLogical (const Box& screen, double scale)
{
    if (scale == 1.0)
        return screen;
    return { roundedDown (screen.x, scale), roundedDown (screen.y, scale), roundedDown (screen.width, scale), roundedDown (screen.height, scale) };
}

int onScreen (double logical, double scale)
{
    // As the framework: in single precision, to the nearest whole pixel, halves to even.
    return static_cast<int> (std::nearbyint (static_cast<double> (static_cast<float> (logical) * static_cast<float> (scale))));
}

double savedLogical (int screen, double scale)
{
    const double exact = static_cast<double> (screen) / scale;
    double saved = roundedDown (screen, scale);
    // One decimal is enough at every scale below 10; the second only in case.
    for (double tenths = 10.0; onScreen (saved, scale) != screen && tenths <= 100.0; tenths *= 10.0)
        saved = std::round (exact * tenths) / tenths;
    return saved;
}

std::optional<Box> Reading::logical() const
{
    if (! content.has_value())
        return std::nullopt;
    return toLogical (*content, scale);
}

Box frameKeptOnArea (Box frame, const Box& area)
{
    if (frame.width <= area.width)
        frame.x = std::clamp (frame.x, area.x, area.x + area.width - frame.width);
    frame.y = frame.height <= area.height ? std::clamp (frame.y, area.y, area.y + area.height - frame.height) : area.y;
    return frame;
}

// Whole where it fits, its top edge on the area's where it is higher than the area.
Box frameOnArea (const Box& content, const Edges& e, const Box& a)
{
    const Box f = frameKeptOnArea (around (content, e), a);
    return { f.x + e.left, f.y + e.top, content.width, content.height };
}

bool Reading::settled() const
{
    if (! content.has_value() || ! frameWindow.has_value())
        return true;
    const Box& f = *frameWindow;
    const Box& c = *content;
    if (f.x > c.x || f.y > c.y || c.x + c.width > f.x + f.width || c.y + c.height > f.y + f.height)
        return false;
    if (! extents.has_value())
        return true;
    // Past the edges the window manager says, a frame window may have margins of its own
    // (metacity's borders that show nothing), as wide across as down; a frame sized one way and
    // not yet the other has hundreds of pixels more one way.
    const int across = f.width - c.width - extents->left - extents->right;
    const int down = f.height - c.height - extents->top - extents->bottom;
    return std::abs (across - down) <= kStepSlack;
}

std::optional<Edges> Reading::frameEdges() const
{
    if (extents.has_value())
        return extents;
    if (! frameWindow.has_value() || ! content.has_value())
        return std::nullopt;
    const Box& f = *frameWindow;
    const Box& c = *content;
    const Edges edges { c.y - f.y, c.x - f.x, f.y + f.height - c.y - c.height, f.x + f.width - c.x - c.width };
    if (edges.top < 0 || edges.left < 0 || edges.bottom < 0 || edges.right < 0)
        return std::nullopt;
    return edges;
}

Transition transition (const State& state, const Event& event)
{
    Transition t { state, {} };
    State& next = t.state;
    Requests& requests = t.requests;
    const Reading& now = event.reading;
    // Read at another size or place, the window manager has answered the last request: it has
    // taken it, or sized or moved the window otherwise (the user moved it): what it shows now is
    // news.
    if (next.leftBehind.has_value() && now.content.has_value() && ! (*now.content == *next.leftBehind))
        next.leftBehind.reset();
    switch (event.kind)
    {
        case EventKind::show:
            // The framework shows a window again as it brings it to the front: nothing changes.
            if (state.phase == Phase::shown || now.mapped)
                break;
            next.manager = ! event.flag ? Manager::none : event.flag2 ? Manager::maximises : Manager::frames;
            if (! next.asked.has_value())
                next.asked = event.box;
            believe (next, event.logical, now.scale);
            requests.writeHints = true;
            if (! next.managed())
                break;
            // A window manager shows it once it has taken it in: until then, what is reported of
            // the window is where it was made, or where the window manager has it meanwhile, not
            // its place, and is kept from the framework, which would ask for that place again.
            next.phase = Phase::held;
            // The framework shows a window again before the window manager has taken it in: each
            // state is named once.
            requests.nameMaximised = next.maximise == Maximise::toShow && next.manager == Manager::maximises;
            break;
        case EventKind::request:
            answerRequest (next, requests, event);
            break;
        case EventKind::place:
        {
            // As a request of the framework's for the logical place it rounds the box to, every
            // number of it news: the box itself goes where a request goes. The framework's requests
            // for that logical place keep it from then on.
            Event asked = event;
            asked.logical = toLogical (event.box, now.scale);
            next.believed.reset();
            answerRequest (next, requests, asked);
            break;
        }
        case EventKind::reparent:
            // A window manager that starts while the window is on the screen frames it as it takes
            // it in: from then on the window is followed by its conventions, as where it was there
            // when the window was shown. (Put back on the root window by one that ends, the window
            // keeps what it had: one that takes over reads the maximised state the other left.)
            if (event.flag && ! state.managed())
                next.manager = Manager::frames;
            [[fallthrough]];
        case EventKind::configure:
            if (state.phase == Phase::held)
            {
                requests.swallow = true;
                break;
            }
            // The framework reads the place at this report.
            if (const auto logical = now.logical())
                believe (next, *logical, now.scale);
            if (event.kind == EventKind::configure && event.flag)
                noteReported (next, event.box);
            observe (next, requests, now);
            break;
        case EventKind::map:
            if (! now.viewable)
                break;
            if (state.phase != Phase::shown)
            {
                // Shown at last: the framework reads the place the window has.
                next.phase = Phase::shown;
                requests.refresh = true;
            }
            observe (next, requests, now);
            if (next.fillArea.has_value() && ! requests.send.has_value())
            {
                // Whole on the work area, its frame (as it lies around the window) included.
                const Edges e = now.frameEdges().value_or (Edges {});
                const Box& area = *next.fillArea;
                sendTo (next, requests, { area.x + e.left, area.y + e.top, area.width - e.left - e.right, area.height - e.top - e.bottom });
                requests.refresh = true;
                next.fillArea.reset();
            }
            break;
        case EventKind::unmap:
            next.phase = Phase::unshown;
            break;
        case EventKind::frameConfigure:
            // The window manager moved its frame, and the window in it: the framework does not
            // hear of that from every window manager, nor from any until a move ends.
            if (state.phase != Phase::shown)
                break;
            requests.refresh = true;
            observe (next, requests, now);
            break;
        case EventKind::stateChange:
            observe (next, requests, now);
            // The window manager's word that it maximised the window: what it reports from now on
            // is of the maximised window.
            if (next.maximise == Maximise::unannounced)
                next.maximise = Maximise::announced;
            break;
        case EventKind::extentsChange:
            observe (next, requests, now);
            break;
        case EventKind::frameworkRead:
            if (const auto logical = now.logical())
                believe (next, *logical, now.scale);
            break;
        case EventKind::showMaximised:
            next.normal = Place { event.box, std::nullopt };
            next.normalFrame.reset();
            next.earlier.clear();
            next.maximise = Maximise::toShow;
            next.then = Pending::putBackIfLeftLarge;
            break;
        case EventKind::fillWorkArea:
            next.fillArea = event.box;
            break;
        case EventKind::keepOnWorkArea:
            next.keepArea = event.box;
            break;
        case EventKind::renewed:
            // A new window, unshown, as the first was: what the program asked of the old holds.
            next = State {};
            next.asked = state.asked;
            next.normal = state.normal;
            next.fillArea = state.fillArea;
            next.keepArea = state.keepArea;
            if (state.maximise == Maximise::toShow)
            {
                next.maximise = Maximise::toShow;
                next.then = state.then;
            }
            break;
        case EventKind::setNormal:
            // The program's own place, no step of a maximise; it goes there once unmaximised.
            if (state.normal.has_value())
                next.normal->content = event.box;
            else
                next.normal = Place { event.box, std::nullopt };
            next.normalFrame.reset();
            next.earlier.clear();
            if (state.phase == Phase::shown && now.viewable && maximisedNow (state, now))
                beginMaximise (next);
            if (next.maximise != Maximise::none)
                next.then = Pending::goToNormal;
            break;
    }
    // A place that goes out with a new size leaves the size the window is read at behind.
    if (requests.send.has_value())
    {
        if (now.content.has_value() && ! now.content->sameSize (*requests.send))
            next.leftBehind = now.content;
        else
            next.leftBehind.reset();
    }
    return t;
}

std::optional<Place> placeToSave (const State& state, const Reading& now)
{
    if (state.phase == Phase::shown && now.viewable && now.content.has_value() && ! now.minimised && ! maximisedNow (state, now) && now.settled())
        return Place { requestPending (state, now) ? *state.asked : *now.content, now.extents };
    if (state.normal.has_value())
        return state.normal;
    if (state.asked.has_value())
        return Place { *state.asked, std::nullopt };
    return std::nullopt;
}

bool isMaximised (const State& state, const Reading& now)
{
    if (state.phase == Phase::shown)
        return maximisedNow (state, now);
    // Minimised (off the screen, to come back as it was), it keeps the maximised state the window
    // manager has for it.
    return (now.minimised && maximisedNow (state, now)) || state.maximise == Maximise::toShow;
}

//==============================================================================
namespace
{
struct KindName
{
    EventKind kind;
    const char* name;
};

constexpr std::array<KindName, 16> kKindNames { {
    { EventKind::show, "show" },
    { EventKind::request, "request" },
    { EventKind::reparent, "reparent" },
    { EventKind::map, "map" },
    { EventKind::unmap, "unmap" },
    { EventKind::configure, "configure" },
    { EventKind::frameConfigure, "frame-configure" },
    { EventKind::stateChange, "state" },
    { EventKind::extentsChange, "extents" },
    { EventKind::frameworkRead, "framework-read" },
    { EventKind::showMaximised, "show-maximised" },
    { EventKind::fillWorkArea, "fill-work-area" },
    { EventKind::keepOnWorkArea, "keep-on-work-area" },
    { EventKind::setNormal, "set-normal" },
    { EventKind::renewed, "renewed" },
    { EventKind::place, "place" },
} };

std::string edgesText (const Edges& e)
{
    return std::to_string (e.top) + "," + std::to_string (e.left) + "," + std::to_string (e.bottom) + "," + std::to_string (e.right);
}

// Four integers separated by commas.
std::optional<std::array<int, 4>> fourNumbers (std::string_view text)
{
    std::array<int, 4> v {};
    const std::string s (text);
    char tail = 0;
    if (std::sscanf (s.c_str(), "%d,%d,%d,%d%c", &v[0], &v[1], &v[2], &v[3], &tail) != 4)
        return std::nullopt;
    return v;
}

std::optional<Box> boxFrom (std::string_view text)
{
    const auto v = fourNumbers (text);
    if (! v.has_value())
        return std::nullopt;
    return Box { (*v)[0], (*v)[1], (*v)[2], (*v)[3] };
}
} // namespace

std::string boxText (const Box& b)
{
    return std::to_string (b.x) + "," + std::to_string (b.y) + "," + std::to_string (b.width) + "," + std::to_string (b.height);
}

std::string eventText (const Event& e)
{
    std::string text;
    for (const auto& k : kKindNames)
        if (k.kind == e.kind)
            text = k.name;
    switch (e.kind)
    {
        case EventKind::show:
            text += " box=" + boxText (e.box) + " logical=" + boxText (e.logical) + (e.flag ? " managed" : "") + (e.flag2 ? " maximises" : "");
            break;
        case EventKind::request:
            text += " box=" + boxText (e.box) + " logical=" + boxText (e.logical);
            break;
        case EventKind::reparent:
            text += e.flag ? " framed" : " root";
            break;
        case EventKind::configure:
            if (e.flag)
                text += " reported=" + boxText (e.box);
            break;
        case EventKind::showMaximised:
        case EventKind::fillWorkArea:
        case EventKind::keepOnWorkArea:
        case EventKind::setNormal:
        case EventKind::place:
            text += " box=" + boxText (e.box);
            break;
        default:
            break;
    }
    return text + " |" + readingText (e.reading);
}

std::string requestsText (const Requests& r)
{
    std::string text;
    if (r.send.has_value())
        text += " send=" + boxText (*r.send);
    if (r.refresh)
        text += " refresh";
    if (r.swallow)
        text += " swallow";
    if (r.nameMaximised)
        text += " name-maximised";
    if (r.writeHints)
        text += " hints";
    return text;
}

std::string readingText (const Reading& r)
{
    std::string text;
    if (r.mapped)
        text += " mapped";
    if (r.viewable)
        text += " viewable";
    if (r.minimised)
        text += " minimised";
    if (r.content.has_value())
        text += " content=" + boxText (*r.content);
    if (r.frameWindow.has_value())
        text += " frame=" + boxText (*r.frameWindow);
    if (r.maximisedEither())
        text += std::string (" max=") + (r.maximisedBoth() ? "both" : r.maximisedVert ? "vert" : "horz");
    if (r.extents.has_value())
        text += " extents=" + edgesText (*r.extents);
    if (r.workArea.has_value())
        text += " area=" + boxText (*r.workArea);
    if (r.scale != 1.0)
    {
        std::ostringstream scale;
        scale.precision (9);
        scale << r.scale;
        text += " scale=" + scale.str();
    }
    return text;
}

std::optional<Event> parseEvent (std::string_view line)
{
    const auto bar = line.find ('|');
    if (bar == std::string_view::npos)
        return std::nullopt;
    std::istringstream head { std::string (line.substr (0, bar)) };
    Event e;
    std::string word;
    if (! (head >> word))
        return std::nullopt;
    const auto kind = std::find_if (kKindNames.begin(), kKindNames.end(), [&] (const KindName& k) { return word == k.name; });
    if (kind == kKindNames.end())
        return std::nullopt;
    e.kind = kind->kind;
    while (head >> word)
    {
        const auto eq = word.find ('=');
        const std::string key = word.substr (0, eq), value = eq == std::string::npos ? "" : word.substr (eq + 1);
        std::optional<Box> box;
        if (key == "box" && (box = boxFrom (value)))
            e.box = *box;
        else if (key == "logical" && (box = boxFrom (value)))
            e.logical = *box;
        else if (key == "managed" || key == "framed")
            e.flag = true;
        else if (key == "reported" && (box = boxFrom (value)))
            e.box = *box, e.flag = true;
        else if (key == "maximises")
            e.flag2 = true;
        else if (key != "root")
            return std::nullopt;
    }
    const auto reading = parseReading (line.substr (bar + 1));
    if (! reading.has_value())
        return std::nullopt;
    e.reading = *reading;
    return e;
}

std::optional<Reading> parseReading (std::string_view text)
{
    std::istringstream tail { std::string (text) };
    std::string word;
    Reading r;
    while (tail >> word)
    {
        const auto eq = word.find ('=');
        const std::string key = word.substr (0, eq), value = eq == std::string::npos ? "" : word.substr (eq + 1);
        std::optional<Box> box;
        if (key == "mapped")
            r.mapped = true;
        else if (key == "viewable")
            r.viewable = true;
        else if (key == "minimised")
            r.minimised = true;
        else if (key == "content" && (box = boxFrom (value)))
            r.content = box;
        else if (key == "frame" && (box = boxFrom (value)))
            r.frameWindow = box;
        else if (key == "max" && (value == "both" || value == "vert" || value == "horz"))
            r.maximisedVert = value != "horz", r.maximisedHorz = value != "vert";
        else if (const auto v = key == "extents" ? fourNumbers (value) : std::nullopt)
            r.extents = Edges { (*v)[0], (*v)[1], (*v)[2], (*v)[3] };
        else if (key == "area" && (box = boxFrom (value)))
            r.workArea = box;
        else if (key == "scale" && ! value.empty())
            r.scale = std::strtod (value.c_str(), nullptr);
        else
            return std::nullopt;
    }
    return r;
}
} // namespace placement
