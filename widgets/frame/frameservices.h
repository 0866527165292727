#pragma once
// What pages and windows of the other libraries need of the application frame: the command
// manager, the key listener every window carries, the main window's title, the refitting of the
// windows that follow a page's compact mode, and fitting a window to its content. The frame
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
    // Gives the analyser window, when it exists, the size of the analyser's compact mode.
    virtual void updateRtaWindowLayout() {}
    // Gives every open module window its standard size (the Recorder window follows its
    // compact mode).
    virtual void resetWindowSizes() {}
    // Fits the window that shows this content to the content's new size.
    virtual void fitWindowToContent (juce::Component& /*content*/) {}
};

// The installed services (a do-nothing stand-in until one is installed).
FrameServices& frameServices();
// Installs services (not owned); null restores the stand-in.
void setFrameServices (FrameServices* installed);
