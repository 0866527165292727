#pragma once
// What pages and windows of the other libraries need of the application frame: the command
// manager, the key listener every window carries, the main window's title and the refitting of
// the windows that show them. The frame
// installs its own implementation at start-up; until then (and in a program without a frame,
// such as a test of one page) there is no command manager and the title goes nowhere.

#include <juce_gui_basics/juce_gui_basics.h>

class FrameServices
{
public:
    virtual ~FrameServices() = default;

    // The command manager of the run, or null when there is none.
    virtual juce::ApplicationCommandManager* getCommandManager() { return nullptr; }
    // The key listener that every window carries: it hands key presses to the command manager's
    // key mappings (telling a held key's repeats from new presses); null when there is none.
    virtual juce::KeyListener* getCommandKeys() { return nullptr; }
    // Sets the title of the main window.
    virtual void setMainWindowTitle (const juce::String& /*title*/) {}
    // Fits user window 0 or 1 to its user section, whose width is the offset: the window keeps its
    // right edge (a user section calls it after its layer changed).
    virtual void fitUserWindow (int /*index*/, float /*widthOffset*/) {}
    // Applies the analyser's compact setting to the open analyser window (its page calls it).
    virtual void updateRtaWindowLayout() {}
    // Gives every open window its standard or fitted size (the recorder pages call it when their
    // compact setting changes).
    virtual void resetWindowSizes() {}
};

// The installed services (a do-nothing stand-in until one is installed).
FrameServices& frameServices();
// Installs services (not owned); null restores the stand-in.
void setFrameServices (FrameServices* installed);
