#pragma once
// A connection of its own to the display the editor runs on, for the in-process tests that act
// or look as a user does. A request about a window that the server does not show (yet) is
// refused quietly: the caller sees that it got nothing. (Kept apart from the framework's
// headers, whose names clash with the window system's.)

using XDisplay = struct _XDisplay;

namespace xdisplay
{
class Connection
{
public:
    Connection();
    ~Connection();
    Connection (const Connection&) = delete;
    Connection& operator= (const Connection&) = delete;

    bool connected() const { return display != nullptr; }

protected:
    XDisplay* display = nullptr;

private:
    void* previousHandler = nullptr;
};
} // namespace xdisplay
