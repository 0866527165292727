/*
 * Turns key symbols into key codes of the server's current layout and injects them through XTest,
 * so they reach whichever window holds the focus. Without a display the calls do nothing or return
 * false. Those that send keys end with XSync, so the server has processed the events on return.
 */
#include "tests/app/xkeyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <vector>

namespace xkeyboard
{
bool Keyboard::usLayout() const
{
    if (display == nullptr)
        return false;
    const KeyCode zero = XKeysymToKeycode (display, XK_0);
    const KeyCode equal = XKeysymToKeycode (display, XK_equal);
    // Level 1 is what Shift gives on a key, and a key code of 0 means that no key carries the
    // symbol.
    return zero != 0 && equal != 0 && XkbKeycodeToKeysym (display, zero, 0, 1) == XK_parenright
           && XkbKeycodeToKeysym (display, equal, 0, 1) == XK_plus && XKeysymToKeycode (display, XK_KP_Add) != 0;
}

bool Keyboard::focus (void* nativeWindow)
{
    if (display == nullptr)
        return false;
    const Window window = reinterpret_cast<Window> (nativeWindow);
    XSetInputFocus (display, window, RevertToParent, CurrentTime);
    Window focused = 0;
    int revertTo = 0;
    // Waits for the server's answer, so the focus request before it has been handled, granted or
    // refused.
    XGetInputFocus (display, &focused, &revertTo);
    return focused == window;
}

void Keyboard::type (void* nativeWindow, std::initializer_list<unsigned long> keySymbols)
{
    if (display == nullptr)
        return;
    focus (nativeWindow);
    std::vector<KeyCode> codes;
    for (unsigned long symbol : keySymbols)
        codes.push_back (XKeysymToKeycode (display, symbol));
    for (KeyCode code : codes)
        XTestFakeKeyEvent (display, code, True, CurrentTime);
    // For Shift and 0, the 0 goes up first, while Shift is still held.
    for (auto it = codes.rbegin(); it != codes.rend(); ++it)
        XTestFakeKeyEvent (display, *it, False, CurrentTime);
    XSync (display, False);
}

void Keyboard::key (unsigned long keySymbol, bool down, unsigned long afterMs)
{
    if (display == nullptr)
        return;
    XTestFakeKeyEvent (display, XKeysymToKeycode (display, keySymbol), down ? True : False, afterMs);
    XSync (display, False);
}
} // namespace xkeyboard
