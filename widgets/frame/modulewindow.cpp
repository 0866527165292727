#include "widgets/frame/modulewindow.h"

#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "widgets/frame/frameservices.h"
#include "widgets/windowsystem/stacking.h"

namespace
{
const juce::Colour kWindowBackground (0xff2f2f2f);
const juce::Colour kTitleColour (0xff63a9ff);

juce::KeyListener* keyMappings() { return frameServices().getCommandKeys(); }
} // namespace

ModuleWindow::ModuleWindow (const juce::String& title, int buttons, int width, int height, int stateIndexToUse, int onTopFlagToUse)
    : juce::DocumentWindow (title, kWindowBackground, buttons, true), stateIndex (stateIndexToUse), onTopFlag (onTopFlagToUse)
{
    setColour (juce::DocumentWindow::textColourId, kTitleColour);
    setSize (width, height);
}

ModuleWindow::~ModuleWindow()
{
    if (juce::KeyListener* mappings = keyMappings())
        removeKeyListener (mappings);
    storePlacement();
}

void ModuleWindow::storePlacement()
{
    if (Cwindowstate* state = stateNode (stateIndex))
    {
        const juce::String text = placementText();
        state->state->parseValue (text.toRawUTF8(), static_cast<int> (text.getNumBytesAsUTF8()));
    }
}

juce::String ModuleWindow::placementText() const { return placement.savedState().toString(); }

bool ModuleWindow::restorePlacement (const juce::String& text) { return placement.restore (text, WindowPlacement::Reach::partOnScreen); }

Cwindowstate* ModuleWindow::stateNode (int index)
{
    Clocalprefs* prefs = consoleRoot != nullptr ? consoleRoot->guiPrefs : nullptr;
    return prefs != nullptr && index >= 0 && index < Clocalprefs::kWindows ? prefs->windowStates[static_cast<size_t> (index)] : nullptr;
}

Cparam* ModuleWindow::onTopLeaf (int flag)
{
    Clocalprefs* prefs = consoleRoot != nullptr ? consoleRoot->guiPrefs : nullptr;
    return prefs != nullptr && flag >= 0 && flag < Clocalprefs::kOnTop ? prefs->winontop[static_cast<size_t> (flag)] : nullptr;
}

void ModuleWindow::maximiseButtonPressed()
{
    Cparam* flag = onTopLeaf (onTopFlag);
    if (flag == nullptr)
        return;
    const bool onTop = flag->toggle() != 0;
    placement.setAlwaysOnTop (onTop);
    if (juce::Button* button = getMaximiseButton())
        button->setToggleState (onTop, juce::dontSendNotification);
    raiseModalWindows();
}

void ModuleWindow::applyOnTopFlag() { showOnTopFlag (false); }

void ModuleWindow::followOnTopFlag() { showOnTopFlag (true); }

void ModuleWindow::showOnTopFlag (bool clearWhenOff)
{
    Cparam* flag = onTopLeaf (onTopFlag);
    if (flag == nullptr)
        return;
    const bool onTop = flag->getValue() != 0;
    if (onTop)
    {
        placement.setAlwaysOnTop (true);
        // The window system makes such a window anew, in front of everything: a box that waits
        // for an answer comes back in front of it.
        raiseModalWindows();
    }
    else if (clearWhenOff)
    {
        placement.setAlwaysOnTop (false);
    }
    if (juce::Button* button = getMaximiseButton())
        button->setToggleState (onTop, juce::dontSendNotification);
}

int ModuleWindow::fittedTitleBarHeight() const
{
    if (isUsingNativeTitleBar())
        return 0;
    return juce::jmin (getTitleBarHeight(), getHeight() - 4);
}

void ModuleWindow::visibilityChanged()
{
    // Shown without taking the keyboard focus, which the framework's top-level windows take when
    // they appear: key presses stay with the window the user was typing in (and a key that
    // opened this window is let go there, not here). A click in the window gives it the focus.
    juce::Component::visibilityChanged();
}

void ModuleWindow::resized()
{
    juce::DocumentWindow::resized();
    if (juce::Button* button = getMaximiseButton())
        if (Cparam* flag = onTopLeaf (onTopFlag))
            button->setToggleState (flag->getValue() != 0, juce::dontSendNotification);
}

bool ModuleWindow::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() == juce::KeyPress::escapeKey && ! key.getModifiers().isAnyModifierKeyDown())
    {
        closeButtonPressed();
        return true;
    }
    return false;
}

void ModuleWindow::closeButtonPressed()
{
    if (Cwindowstate* state = stateNode (stateIndex))
        state->actpage->setValue (0);
    closed();
}

void ModuleWindow::bringUp()
{
    setWantsKeyboardFocus (false);
    // The on-top flag before the window shows: the window system makes the window anew for it,
    // and a window made anew once shown would show twice, a move the user begins on the first
    // lost with it.
    if (! isVisible())
        applyOnTopFlag();
    setVisible (true);
    toFront (false);
    if (juce::KeyListener* mappings = keyMappings())
    {
        removeKeyListener (mappings);
        addKeyListener (mappings);
    }
    // A box that waits for an answer stays in front of a window that opens meanwhile.
    raiseModalWindows();
}

void centreOnDisplay (juce::DocumentWindow& window, int width, int height)
{
    juce::Rectangle<int> area (0, 0, width, height);
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (window.getScreenBounds()))
        area = display->userArea;
    // A window taller than the area starts at its top, as a restored placement does.
    const int y = juce::jmax (area.getY(), area.getY() + area.getHeight() / 2 - height / 2);
    window.setBounds (area.getX() + area.getWidth() / 2 - width / 2, y, width, height);
}
