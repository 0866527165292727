#pragma once
// The application object, its one main window, the command manager of the run and the key map
// file. The main window builds the main content component (which builds everything else), shows
// itself, starts the search for consoles and, on the first turn of the message loop, registers
// the keyboard commands, reads the key map (a file that is not sound is put aside) and reopens
// the windows of the last run. The main window's close button closes the module windows (keeping
// their open flags) and writes the key map before the loop stops; the quit command and a request
// of the system leave both alone. Shutdown then stops the worker threads, saves the console
// state, the preferences and the show store, in that order, and deletes the window. Where the
// display goes away under it, the editor saves the same (the windows' places as last known), says
// so and ends with its own exit status.

#include "app/messageloopquit.h"
#include "app/systemquit.h"
#include "widgets/windowsystem/savedstate.h"
#include "widgets/windowsystem/eventpump.h"
#include "widgets/windowsystem/placement.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MainContentComponent;

// The command manager of the run, created on first use.
juce::ApplicationCommandManager& getCommandManager();
// Deletes the command manager (a later call creates a new one).
void deleteCommandManager();
bool commandManagerExists();

// The key listener of every editor window (the main window and each module window): it hands
// key presses and key state changes to the command manager's key mappings, while that exists,
// and keeps track of the keys held down.
juce::KeyListener& commandKeys();
// True when the command was invoked by a press that a held key's auto-repeat added, so that a
// command that opens or closes a window acts once per press however long the key is held.
bool isHeldKeyRepeat (const juce::ApplicationCommandTarget::InvocationInfo& info);

// "Z74-Edit/Z74Edit.keys" in the data folder, and "Z74-Edit/Z74Edit.keys.bad", where a key map
// file that is not sound (keymapfile.h) is kept aside at start (keepAside: beside any kept before,
// under the first free of ".bad.2", ".bad.3"...).
juce::File keyMapFile();
juce::File rejectedKeyMapFile();

class K47EditApplication : public juce::JUCEApplication
{
public:
    K47EditApplication() = default;
    ~K47EditApplication() override;

    // The exit status where the display cannot be opened (the editor says which on the standard
    // error stream).
    static constexpr int kNoDisplayExitStatus = 3;
    // The exit status where the display goes away under the editor, once it has saved what needs
    // no display (it says which display on the standard error stream).
    static constexpr int kDisplayLostExitStatus = 4;

    const juce::String getApplicationName() override { return "Z74-Edit"; }
    const juce::String getApplicationVersion() override { return "3.2.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }
    void anotherInstanceStarted (const juce::String&) override {}

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    // Every quit (the close button, the quit command, a request of the system: SIGTERM, SIGHUP or
    // SIGINT, systemquit.h) comes here, on the message thread: the message loop is asked to stop.
    void systemRequestedQuit() override;

    class MainWindow : public juce::DocumentWindow, public juce::AsyncUpdater
    {
    public:
        static constexpr int kMinWidth = 400, kMinHeight = 400, kMaxSize = 10000;

        MainWindow();
        ~MainWindow() override;

        void closeButtonPressed() override;
        void handleAsyncUpdate() override;

        MainContentComponent& getContent() { return *content; }
        const juce::XmlElement* getKeyMap() const { return keyMap.get(); }

        // The window's state as it is saved at exit: the place its content has on the screen
        // unmaximised, whether the window manager keeps it maximised, and the window manager's
        // frame (widgets/windowsystem/savedstate.h).
        juce::String placementText() const;

    private:
        void writeKeyMap();
        void readKeyMap();

        WindowPlacement placement { *this };
        std::unique_ptr<MainContentComponent> content;
        std::unique_ptr<juce::XmlElement> keyMap;
    };

    MainWindow* getMainWindow() const { return mainWindow.get(); }

    // Asks the message loop to stop (app/messageloopquit.h); tests replace it.
    virtual void stopMessageLoop();

private:
    // The saves of every quit, once: the windows' places, then the threads stopped, then the data
    // files.
    void saveAtQuit();
    // The display has gone away under the editor (widgets/windowsystem/displaylost.h): what needs
    // no display is saved, and the process ends.
    [[noreturn]] static void displayLost();

    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<XEventPump> eventPump;
    std::unique_ptr<MessageLoopQuit> loopQuit;
    std::unique_ptr<SystemQuitRequests> systemQuit;
    bool savedAtQuit = false;
};
