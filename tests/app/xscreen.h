#pragma once
// What the window system itself sees of the editor's windows, for the in-process tests: a
// connection of its own to the display the editor runs on, that clicks with the pointer through
// XTest, as a user does, reads back the pixels the toolkit has put on the screen (not a fresh
// picture of the components) and the state a window has on the server, and hears what windows
// ask of a window manager.

#include "tests/app/xconnection.h"

#include <cstdint>
#include <functional>
#include <set>

namespace xscreen
{
// Makes the names of the window states and of the minimise request known on the server, as a
// window manager does, before the framework connects: it reads them once, and without them marks
// no window "above" and asks for nothing. The connection that made them stays open for the rest
// of the program, so that a server that resets when its last client goes keeps them.
void announceWindowStates();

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
    // Whether the window has asked to be minimised since this connection was made (a request to
    // the screen's root window, which only a window manager would carry out).
    bool askedToMinimise (void* nativeWindow);

private:
    std::set<unsigned long> minimiseRequests;
};
} // namespace xscreen
