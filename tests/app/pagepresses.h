#pragma once
// A page pressed as a user presses it, for the in-process tests: in a window of its own, clicked
// and typed on through the window system (XTest) and read back from the screen; the editor's real
// boxes, whose buttons are clicked with the pointer; and a window manager that focuses the windows
// it shows. Include after the test framework and with the framework's X headers
// (JUCE_GUI_BASICS_INCLUDE_XHEADERS).

// Before the X headers, whose macros (None) would clash with their names.
#include "tests/widgets/widget_fixture.h"
#include "widgets/frame/jucedialogs.h"
#include "widgets/windowsystem/eventpump.h"

#include "tests/app/xkeyboard.h"
#include "tests/app/xscreen.h"
#include "tests/widgets/tiny_window_manager.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <X11/keysym.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace pagepresses
{
using widgettest::runUntil;

// The window, its connections to the display, and the presses. As in the editor's module windows,
// the page fills a component that takes the keyboard focus (the window's module): where the window
// gets the focus back and no control of its own is remembered, that one takes it.
class PageWindow : private juce::MouseListener
{
public:
    ~PageWindow() override { closeWindow(); }

    // Takes the page out of the window (a test whose pages go before it calls this first).
    void closeWindow()
    {
        pump.reset();
        if (inWindow != nullptr)
        {
            inWindow->removeMouseListener (this);
            module.removeChildComponent (inWindow);
            inWindow = nullptr;
        }
    }

    // Puts the page in the window and waits until the server shows it and the screen shows what
    // drawn says.
    void showPage (juce::Component& page, const std::function<bool()>& drawn)
    {
        ASSERT_TRUE (screen.connected() && keyboard.connected());
        module.setWantsKeyboardFocus (true);
        module.setBounds (0, 0, page.getWidth(), page.getHeight());
        page.setTopLeftPosition (0, 0);
        module.addAndMakeVisible (page);
        window.setBounds (100, 100, page.getWidth(), page.getHeight());
        window.addAndMakeVisible (module);
        window.addToDesktop (0);
        window.setVisible (true);
        page.addMouseListener (this, true);
        inWindow = &page;
        // As the editor's main window does: events read off the connection during a paint are
        // handed on (a box's click would wait for the next event otherwise).
        pump = std::make_unique<XEventPump> (window);
        ASSERT_TRUE (runUntil ([&] { return screen.isViewable (window.getWindowHandle()) && drawn(); })) << "the page did not show";
    }

    // A click with the pointer (Ctrl held where asked), and its press and release handled by the
    // page, whatever they set off (a box included).
    void clickAt (juce::Point<int> at, bool ctrl = false)
    {
        const int before = released;
        if (ctrl)
            keyboard.key (XK_Control_L, true);
        screen.click (at.x, at.y);
        if (ctrl)
            keyboard.key (XK_Control_L, false);
        ASSERT_TRUE (runUntil ([&] { return released > before; })) << "the click did not reach the page";
    }

    // One key of the keyboard pressed and let go, where the window system has the focus.
    void type (unsigned long keySymbol)
    {
        keyboard.key (keySymbol, true);
        keyboard.key (keySymbol, false);
    }

    // What the screen shows of a table's rows 0-19: whether each is drawn on one of the row grounds
    // (0x2a2a2a, the selected one 0x3e3e3e, a marked one 0x808080, read at the right end of the
    // ground column's cell), the row drawn selected (-1 for none, -2 for more than one: a marked row
    // is drawn selected where its number cell holds text that selectedText takes) and the rows
    // drawn marked.
    struct DrawnRows
    {
        bool rows = false;
        int selected = -1;
        std::set<int> marked;
        bool operator== (const DrawnRows&) const = default;
        friend void PrintTo (const DrawnRows& d, std::ostream* out)
        {
            *out << (d.rows ? "" : "not every row drawn, ") << "row " << d.selected << " selected, marked {";
            for (int row : d.marked)
                *out << ' ' << row;
            *out << " }";
        }
    };
    DrawnRows drawnRows (const juce::TableListBox& table, int groundColumn, int numberColumn, const std::function<bool (std::uint32_t)>& selectedText) const
    {
        DrawnRows d;
        d.rows = true;
        auto near = [] (std::uint32_t rgb, std::uint32_t want) {
            for (int shift : { 0, 8, 16 })
                if (std::abs (static_cast<int> ((rgb >> shift) & 0xff) - static_cast<int> ((want >> shift) & 0xff)) > 6)
                    return false;
            return true;
        };
        for (int row = 0; row < 20; ++row)
        {
            const juce::Rectangle<int> cell = table.getCellPosition (groundColumn, row, true) + table.getPosition();
            const juce::Rectangle<int> number = table.getCellPosition (numberColumn, row, true) + table.getPosition();
            std::uint32_t ground = 0;
            if (screen.countPixels (window.getWindowHandle(), cell.getRight() - 6, cell.getCentreY(), 1, 1, [&] (std::uint32_t rgb) {
                    ground = rgb;
                    return true;
                })
                != 1)
                return {};
            const bool marked = near (ground, 0x808080);
            const bool selected = near (ground, 0x3e3e3e);
            d.rows = d.rows && (marked || selected || near (ground, 0x2a2a2a));
            if (marked)
                d.marked.insert (row);
            if (selected
                || (marked && screen.countPixels (window.getWindowHandle(), number.getX(), number.getY() + 3, number.getWidth(), number.getHeight() - 6, selectedText) > 0))
                d.selected = d.selected == -1 ? row : -2;
        }
        return d;
    }

    xscreen::Screen screen;
    xkeyboard::Keyboard keyboard;
    juce::Component window, module;

private:
    juce::Component* inWindow = nullptr;
    std::unique_ptr<XEventPump> pump;
    void mouseUp (const juce::MouseEvent&) override { ++released; }
    int released = 0;
};

// The editor's real boxes, whose buttons the test clicks with the pointer once the screen shows
// them; the folder chooser answers as told.
class RealBoxes : public JuceDialogs, private juce::Timer
{
public:
    RealBoxes (xscreen::Screen& s, Dialogs& previous) : screen (s), restore (previous)
    {
        setDialogs (this);
        startTimer (20);
    }
    ~RealBoxes() override
    {
        stopTimer();
        setDialogs (&restore);
    }

    void showMessage (Icon icon, const std::string& title, const std::string& message, const std::string& button) override
    {
        titles.push_back (title);
        JuceDialogs::showMessage (icon, title, message, button);
    }
    int ask (Icon icon, const std::string& title, const std::string& message, const std::vector<std::string>& buttons) override
    {
        titles.push_back (title);
        return JuceDialogs::ask (icon, title, message, buttons);
    }
    std::string chooseFolder (const std::string&, const std::string&) override { return folder; }
    std::string chooseFileToSave (const std::string&, const std::string&, const std::string&) override { return file; }

    std::string folder, file;
    juce::String answer;            // the text of the button to click
    std::vector<std::string> titles; // of the boxes shown

private:
    void timerCallback() override
    {
        auto* box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
        if (box == nullptr || box == clicked || box->getPeer() == nullptr || ! screen.isViewable (box->getWindowHandle()))
            return;
        for (juce::Component* child : box->getChildren())
            if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getButtonText() == answer)
            {
                const juce::Point<int> at = button->getScreenBounds().getCentre();
                clicked = box;
                screen.click (at.x, at.y);
            }
    }

    xscreen::Screen& screen;
    Dialogs& restore;
    juce::Component::SafePointer<juce::Component> clicked;
};

// A window manager on a second connection that shows every window as it asks, a moment later (its
// events are handled on every tick of the message loop, also inside a box's), gives it the keyboard
// focus, and gives the focus back to the window that had it when that window goes.
struct FocusingWindowManager : private juce::Timer
{
    FocusingWindowManager()
    {
        manager.focusesWindows = true;
        startTimer (5);
    }
    ~FocusingWindowManager() override { stopTimer(); }
    void timerCallback() override { manager.process(); }

    widgettest::TinyWindowManager manager;
};
} // namespace pagepresses
