#pragma once
// Real key events for the in-process tests: a connection of its own to the display the editor
// runs on, that gives a window the keyboard focus and types on the keyboard through XTest, as a
// user does.

#include "tests/app/xconnection.h"

#include <initializer_list>

namespace xkeyboard
{
class Keyboard : public xdisplay::Connection
{
public:
    // A layout on which Shift+0 types ")", Shift+= types "+", with a number pad "+".
    bool usLayout() const;
    // Gives the top-level window the keyboard focus (as a window manager does on a click); true
    // once it has it. A window that the server does not show yet cannot take it: on a busy
    // machine that can be a while after the toolkit showed it.
    bool focus (void* nativeWindow);
    // Gives the window the focus, then presses the keys (key symbols) in order and lets them go
    // in reverse.
    void type (void* nativeWindow, std::initializer_list<unsigned long> keySymbols);
    // Presses or lets go one key (a key symbol), the given time after the previous event; returns
    // once the server has sent the event.
    void key (unsigned long keySymbol, bool down, unsigned long afterMs = 0);
};
} // namespace xkeyboard
