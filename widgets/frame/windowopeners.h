#pragma once
// What the selector pop-ups need from the application frame: the openers of its module windows
// and whether a console is connected. The frame installs its own implementation at start-up;
// until then (and in a program without a frame) every opener does nothing and no console is
// connected.

#include <juce_gui_basics/juce_gui_basics.h>

class WindowOpeners
{
public:
    virtual ~WindowOpeners() = default;

    // owner: the main content component, for the strip windows that show its sections.
    virtual void showMainMeterWindow() {}
    virtual void showRtaWindow() {}
    virtual void showBusWindow (juce::Component* /*owner*/, int /*which: 0 buses 1-8, 1 buses 9-16*/) {}
    virtual void showMatrixWindow (juce::Component* /*owner*/) {}
    virtual void showDcaWindow (juce::Component* /*owner*/) {}
    virtual void showUserWindow (juce::Component* /*owner*/, int /*which: 0 or 1*/) {}
    virtual void showAssignSetWindow (int /*set: 0 A, 1 B, 2 C*/) {}
    virtual void toggleEditAssignWindow (bool /*show*/) {}
};

// The installed openers (a do-nothing stand-in until one is installed).
WindowOpeners& windowOpeners();
// Installs openers (not owned); null restores the stand-in.
void setWindowOpeners (WindowOpeners* installed);

// The link's connected flag as the selectors see it.
namespace SelectorConnection
{
using Source = bool (*)();
// Installs the flag's reader; null restores "not connected".
void setSource (Source source);
bool isConnected();
} // namespace SelectorConnection
