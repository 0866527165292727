#pragma once
// What the window system itself sees of the editor's windows, for the in-process tests: a
// connection of its own to the display the editor runs on, that clicks with the pointer through
// XTest, as a user does, reads back the pixels the toolkit has put on the screen (not a fresh
// picture of the components) and the state a window has on the server, and hears what windows
// ask of a window manager.

#include "tests/app/xconnection.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

namespace xscreen
{
class Screen : public xdisplay::Connection
{
public:
    Screen();

    // Counts the pixels of the area (in the window's pixels) for which the test holds, given
    // each pixel as 0xRRGGBB; -1 when the window does not show (not mapped, or gone).
    int countPixels (void* nativeWindow, int x, int y, int width, int height, const std::function<bool (std::uint32_t rgb)>& test) const;
    // Whether the server shows the window (mapped, with its parents).
    bool isViewable (void* nativeWindow) const;
    // Moves the pointer to the point (screen pixels), presses the left button and lets it go;
    // returns once the server has sent the events.
    void click (int x, int y);
    // Whether the top-level window is marked to stay above the others ("_NET_WM_STATE_ABOVE" in
    // its "_NET_WM_STATE").
    bool isAbove (void* nativeWindow) const;
    // Whether the window offers the close request (WM_DELETE_WINDOW among its WM_PROTOCOLS), which
    // a window manager's close button sends; a window manager ends the connection of a window that
    // does not offer it.
    bool offersClose (void* nativeWindow) const;
    // Whether the window offers the protocol (among its WM_PROTOCOLS).
    bool offers (void* nativeWindow, const char* protocol) const;
    // Whether some client has made the name known on the server (an atom).
    bool knows (const char* name) const;
    // The decorations the window asks a window manager for (in its "_MOTIF_WM_HINTS"), where it asks.
    std::optional<unsigned long> decorationsAsked (void* nativeWindow) const;
    // Whether the window has asked to be minimised since this connection was made (a request to
    // the screen's root window, which only a window manager would carry out).
    bool askedToMinimise (void* nativeWindow);
    // The top-level windows shown (mapped) since this connection was made, in order, each with
    // the place (screen pixels) it had on the server as it showed; a window shown again comes
    // again.
    struct Shown
    {
        unsigned long window = 0;
        int x = 0, y = 0;
        bool operator== (const Shown&) const = default;
        friend void PrintTo (const Shown& s, std::ostream* out) { *out << "window " << s.window << " at (" << s.x << ", " << s.y << ")"; }
    };
    std::vector<Shown> shownWindows();

private:
    void readEvents();
    // The 32-bit values of the window's property, whatever their type; empty without it.
    std::vector<unsigned long> values (void* nativeWindow, const char* property) const;

    std::set<unsigned long> minimiseRequests;
    std::vector<Shown> shown;
    std::map<unsigned long, std::pair<int, int>> places; // of the root's children, as last reported
};
} // namespace xscreen
