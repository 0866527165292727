/*
 * Opens a display connection and, while the object lives, replaces the process-wide X error
 * handler with one that ignores errors.
 */
#include "tests/app/xconnection.h"

#include <X11/Xlib.h>

namespace xdisplay
{
Connection::Connection() : display (XOpenDisplay (nullptr))
{
    previousHandler = reinterpret_cast<void*> (XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; }));
}

Connection::~Connection()
{
    if (display != nullptr)
        XCloseDisplay (display);
    XSetErrorHandler (reinterpret_cast<XErrorHandler> (previousHandler));
}
} // namespace xdisplay
