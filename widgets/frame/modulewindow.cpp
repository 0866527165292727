#include "widgets/frame/modulewindow.h"

#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "widgets/frame/frameservices.h"
#include "widgets/windowsystem/stacking.h"
#include "widgets/windowsystem/windowsystem.h"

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

juce::String ModuleWindow::placementText()
{
    const juce::String text = getWindowStateAsString();
    if (! windowsystem::windowManagerRuns())
        return text;
    // The framework does not always hear of a move the window manager made.
    const auto place = placement.normalPlace().content;
    juce::StringArray tokens;
    tokens.addTokens (text, false);
    tokens.removeEmptyStrings();
    const int first = tokens[0].startsWithIgnoreCase ("fs") ? 1 : 0;
    if (tokens.size() < first + 4)
        return text;
    tokens.set (first, juce::String (place.getX()));
    tokens.set (first + 1, juce::String (place.getY()));
    return tokens.joinIntoString (" ");
}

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
    setOnTopInPlace (onTop);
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
        setOnTopInPlace (true);
        // The window system makes such a window anew, in front of everything: a box that waits
        // for an answer comes back in front of it.
        raiseModalWindows();
    }
    else if (clearWhenOff)
    {
        setOnTopInPlace (false);
    }
    if (juce::Button* button = getMaximiseButton())
        button->setToggleState (onTop, juce::dontSendNotification);
}

void ModuleWindow::setOnTopInPlace (bool onTop)
{
    // Already so: nothing changes. Held again at the bounds the framework has, the window would
    // go back to where a move by the window manager began, if the flag is applied again (as the
    // window opens, or as its value comes again) before the framework hears of the move.
    if (isAlwaysOnTop() == onTop)
        return;
    // The window system makes the window anew for the change, and the framework carries its place
    // over through whole screen pixels, cut toward zero: under a GUI scale other than 1.0 that
    // moves the window up and left each time, and so at every start that reopens it. A window
    // on show is hidden across the change, so that the new one shows once, at the place.
    const juce::Rectangle<int> bounds = getBounds();
    const bool shown = isVisible();
    if (shown)
        setVisible (false);
    setAlwaysOnTop (onTop);
    if (getBounds() != bounds)
        setBounds (bounds);
    if (shown)
        setVisible (true);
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
