#include "app/application.h"

#include "app/guiscale.h"
#include "app/keymapfile.h"
#include "app/maincontent.h"
#include "app/modulewindows.h"
#include "widgets/windowsystem/savedstate.h"
#include "link/discovery.h"
#include "link/platform.h"
#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "model/files/filestore.h"
#include "model/files/startup.h"
#include "widgets/frame/frameservices.h"
#include "widgets/windowsystem/displaylost.h"
#include "widgets/windowsystem/shiftedkeys.h"
#include "widgets/windowsystem/windowsgoing.h"
#include "widgets/windowsystem/windowsystem.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <utility>

namespace
{
std::unique_ptr<juce::ApplicationCommandManager> commandManager;

// A held key sends its press again and again at the keyboard's repeat pace. So a press counts as
// a repeat when the key was pressed before, within the longest repeat delay, and has not been
// seen going up since. A key-up that went to another program is not waited for longer than that
// delay. Where the window system sends repeats as presses alone (XEventPump::useDetectableKeyRepeat)
// every key-up is a finger letting go, however late a busy editor takes the events in. Elsewhere
// a repeat may bring a key-up that arrives together with the next press (the framework cannot
// always tell those apart from a real one): a key-up only just before the press counts as none
// there (no finger lets go and presses again that fast).
constexpr juce::uint32 kRepeatDelayMs = 2000;
constexpr juce::uint32 kRepeatKeyUpMs = 25;

class CommandKeys : public juce::KeyListener
{
public:
    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override
    {
        const juce::uint32 now = platform::millisecondCounter();
        Held& held = keys[key.getKeyCode()];
        const bool letGo = held.released && (detectableRepeat || now - held.releasedAt > kRepeatKeyUpMs);
        repeat = held.pressed && now - held.pressedAt < kRepeatDelayMs && ! letGo;
        held = { true, now, false, 0 };
        lastKey = key;
        if (commandManager == nullptr)
            return false;
        juce::KeyPressMappingSet& mappings = *commandManager->getKeyMappings();
        if (mappings.keyPressed (key, origin))
            return true;
        // A key typed with Shift, by the key's own character (Shift+0 arrives as ")").
        const juce::KeyPress plain = withUnshiftedKey (key);
        if (plain == key)
            return false;
        lastKey = plain;
        return mappings.keyPressed (plain, origin);
    }

    bool keyStateChanged (bool isKeyDown, juce::Component* origin) override
    {
        if (! isKeyDown)
        {
            const juce::uint32 now = platform::millisecondCounter();
            for (auto& [code, held] : keys)
                if (held.pressed && ! held.released && ! juce::KeyPress::isKeyCurrentlyDown (code))
                    held.released = true, held.releasedAt = now;
        }
        return commandManager != nullptr && commandManager->getKeyMappings()->keyStateChanged (isKeyDown, origin);
    }

    bool isRepeat (const juce::KeyPress& key) const { return repeat && key == lastKey; }

    bool detectableRepeat = false;

private:
    struct Held
    {
        bool pressed = false;
        juce::uint32 pressedAt = 0;
        bool released = false;
        juce::uint32 releasedAt = 0;
    };
    std::map<int, Held> keys; // by key code
    juce::KeyPress lastKey;
    bool repeat = false;
};

CommandKeys theCommandKeys;

// What the pages of the other libraries reach of the frame: the command manager (while it
// exists), the key listener of the windows, the main window's title and the refitting of the
// module windows.
class ApplicationFrameServices : public FrameServices
{
public:
    juce::ApplicationCommandManager* getCommandManager() override { return commandManager.get(); }
    juce::KeyListener* getCommandKeys() override { return &theCommandKeys; }

    void setMainWindowTitle (const juce::String& title) override
    {
        if (auto* app = dynamic_cast<K47EditApplication*> (juce::JUCEApplication::getInstance()))
            if (auto* window = app->getMainWindow())
                window->setName (title);
    }

    void fitUserWindow (int index, float widthOffset) override { ::fitUserWindow (index, widthOffset); }
    void updateRtaWindowLayout() override { ::updateRtaWindowLayout(); }
    void resetWindowSizes() override { ::resetWindowSizes(); }
};

ApplicationFrameServices applicationFrameServices;

// With this variable set the editor quits by itself once its main window is up and reports, on
// the standard error, when the window was up, when the quit began and when the saves were done
// (milliseconds since the epoch), and its resident memory: the start-up benchmark reads them.
bool benchmarkRun() { return std::getenv ("Z74_EDIT_QUIT_AFTER_START") != nullptr; }

double epochMs()
{
    using namespace std::chrono;
    return static_cast<double> (duration_cast<microseconds> (system_clock::now().time_since_epoch()).count()) / 1000.0;
}

long residentKb()
{
    const juce::StringArray lines = juce::StringArray::fromLines (juce::File ("/proc/self/status").loadFileAsString());
    for (const auto& line : lines)
        if (line.startsWith ("VmRSS:"))
            return line.fromFirstOccurrenceOf (":", false, false).trim().getLargeIntValue();
    return -1;
}

void saveMainWindowState (K47EditApplication::MainWindow& window)
{
    if (consoleRoot == nullptr || consoleRoot->guiPrefs == nullptr)
        return;
    const juce::String state = window.placementText();
    Cparam* leaf = consoleRoot->guiPrefs->windowStates[0]->state;
    leaf->parseValue (state.toRawUTF8(), static_cast<int> (state.getNumBytesAsUTF8()));
}
} // namespace

juce::KeyListener& commandKeys() { return theCommandKeys; }

bool isHeldKeyRepeat (const juce::ApplicationCommandTarget::InvocationInfo& info)
{
    return info.invocationMethod == juce::ApplicationCommandTarget::InvocationInfo::fromKeyPress && theCommandKeys.isRepeat (info.keyPress);
}

juce::ApplicationCommandManager& getCommandManager()
{
    if (commandManager == nullptr)
        commandManager = std::make_unique<juce::ApplicationCommandManager>();
    return *commandManager;
}

void deleteCommandManager() { commandManager.reset(); }

bool commandManagerExists() { return commandManager != nullptr; }

juce::File keyMapFile() { return applicationDataFolder().getChildFile ("Z74-Edit/Z74Edit.keys"); }

juce::File rejectedKeyMapFile() { return applicationDataFolder().getChildFile ("Z74-Edit/Z74Edit.keys.bad"); }

//==============================================================================
K47EditApplication::~K47EditApplication()
{
    eventPump.reset();
    mainWindow.reset();
    windowsystem::onDisplayLost (nullptr);
}

void K47EditApplication::initialise (const juce::String&)
{
    // From the moment the framework connects, a display lost ends the editor with its status.
    windowsystem::onDisplayLost (&K47EditApplication::displayLost);
    if (! windowsystem::displayOpens())
    {
        // Nothing is loaded and nothing is saved: the quit finds no main window.
        std::fprintf (stderr, "Z74Edit: cannot open display \"%s\"\n", windowsystem::displayName().c_str());
        setApplicationReturnValue (kNoDisplayExitStatus);
        quit();
        return;
    }
    systemQuit = std::make_unique<SystemQuitRequests> ([this] { systemRequestedQuit(); });
    mainWindow.reset();
    mainWindow = std::make_unique<MainWindow>();
    eventPump = std::make_unique<XEventPump> (*mainWindow);
    theCommandKeys.detectableRepeat = XEventPump::useDetectableKeyRepeat();
}

void K47EditApplication::systemRequestedQuit()
{
    // The quit command and a request of the system leave the module windows open and the key map
    // file as it is; only the main window's close button closes the one and writes the other.
    // The data files are saved in either case, by shutdown.
    if (benchmarkRun())
        std::fprintf (stderr, "z74: quit-begin-ms=%.3f\n", epochMs());
    stopMessageLoop();
}

void K47EditApplication::stopMessageLoop()
{
    if (loopQuit == nullptr)
        loopQuit = std::make_unique<MessageLoopQuit>();
}

void K47EditApplication::shutdown()
{
    saveAtQuit();
    // The windows go with all they hold, asking the window system once where the pointer is
    // (the framework asks at each viewport's end).
    const windowsystem::WindowsGoing going;
    eventPump.reset();
    mainWindow.reset();
    deleteCommandManager();
    loopQuit.reset();
    // Until the saves are done, a request of the system is one more request to quit.
    systemQuit.reset();
    if (benchmarkRun())
        std::fprintf (stderr, "z74: saved-ms=%.3f\n", epochMs());
}

void K47EditApplication::saveAtQuit()
{
    if (mainWindow == nullptr || savedAtQuit)
        return;
    saveMainWindowState (*mainWindow);
    // The quit command leaves the module windows open: where they are now is kept all the same.
    storeWindowPlacements();
    // The threads stop before anything is saved, so that no change is half applied in what is
    // written. A background load that could not finish leaves the console-state file as it was.
    // A save that fails says so on the standard error stream.
    const bool complete = mainWindow->getContent().stopThreads();
    runExitSaves (complete, std::cerr);
    savedAtQuit = true;
}

void K47EditApplication::displayLost()
{
    // On the message thread, the only one that talks to the display, at whatever it was doing
    // (a box, a progress window, a paint): the loop never turns again, so no thread may wait for
    // it from now on. The one that asks through it (the subscription thread's lost-connection
    // question) waits on its own wait, which its stop ends. The windows' places are those the
    // window system last reported. A loss during the quit's own saves makes them again. The saves
    // come before the message: the standard error stream may go nowhere any more (a remote
    // session's link that dropped with the display), and a write to it must not stand in their way.
    if (auto* app = dynamic_cast<K47EditApplication*> (juce::JUCEApplication::getInstance()))
        app->saveAtQuit();
    std::fprintf (stderr, "Z74Edit: lost the display \"%s\": saving and quitting\n", windowsystem::displayName().c_str());
    std::fflush (nullptr);
    std::_Exit (kDisplayLostExitStatus);
}

//==============================================================================
K47EditApplication::MainWindow::MainWindow()
    : juce::DocumentWindow ("Z74 EDIT ", juce::Colour (0xff111111), juce::DocumentWindow::allButtons, true)
{
    setResizable (true, false);
    setResizeLimits (kMinWidth, kMinHeight, kMaxSize, kMaxSize);
    setColour (juce::DocumentWindow::textColourId, juce::Colour (0xff63a9ff));

    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (getScreenBounds()))
    {
        const auto area = display->userArea;
        const int w = area.getWidth();
        const int h = area.getHeight();
        setBounds (static_cast<int> (w * 0.1), static_cast<int> (h * 0.1), juce::jmax (900, static_cast<int> (w * 0.5)),
                   juce::jmax (500, static_cast<int> (h * 0.6)));
    }

    // The switch to the native title bar makes the window anew and brings it to the front, which
    // shows it on some window systems (X11) long before it has its content and place: the
    // window leaves the desktop for the switch and comes back hidden, to show once, in step 10.
    removeFromDesktop();
    setUsingNativeTitleBar (true);
    addToDesktop (getDesktopWindowStyleFlags());
    setFrameServices (&applicationFrameServices);
    // Asked now, the window manager says which frame it puts around the window while the content
    // is built: the restore keeps that frame on the work area.
    placement.askForFrame();

    content = std::make_unique<MainContentComponent> (this);
    setContentNonOwned (content.get(), true);

    Clocalprefs& prefs = *consoleRoot->guiPrefs;
    // The stored scale comes first: the saved placement is in the logical pixels of the scale in
    // force when it was saved, so it is read back under that same scale, and a first start
    // centres the content at its scaled size.
    const float scale = prefs.guiscale->getFloat();
    if (scale != 1.0f || juce::Desktop::getInstance().getGlobalScaleFactor() != 1.0f)
        scaleMainContent (*content, scale);

    const juce::String saved (prefs.windowStates[0]->state->getString());
    if (! SavedWindowState::isSaved (saved))
    {
        const auto* main = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
        const auto area = main != nullptr ? windowsystem::workArea (*main) : juce::Rectangle<int>();
        const bool small = main != nullptr && (area.getWidth() < MainContentComponent::kWidth || area.getHeight() < MainContentComponent::kHeight);
        setBounds (placement.centredOnWorkArea (getWidth(), getHeight()));
        // Where the window manager says nothing of its frame before it shows the window, the
        // frame is kept on the work area once it is there.
        placement.keepFrameOnWorkArea();
        // A work area smaller than the content: the window covers it, maximised by the window
        // manager where it keeps that state, else lying whole on it with its frame.
        if (small)
            placement.fillWorkArea();
    }
    else
    {
        placement.restore (saved, WindowPlacement::Reach::frameOnWorkArea);
    }

    resetWindowSizes();
    setVisible (true);
    toFront (true);
    setWantsKeyboardFocus (true);

    prefs.maincompact->postChange();
    prefs.showControl[0]->postChange();
    prefs.busselect->postChange();
    consoleRoot->prefs->remoteEnable->postChange();

    discoverConsoles();

    addKeyListener (&content->getChannelSectionKeys());
    addKeyListener (&commandKeys());
    triggerAsyncUpdate();
}

K47EditApplication::MainWindow::~MainWindow()
{
    cancelPendingUpdate();
    setFrameServices (nullptr);
    removeKeyListener (&commandKeys());
    removeKeyListener (&content->getChannelSectionKeys());
    keyMap.reset();
    clearContentComponent();
    content.reset();
}

void K47EditApplication::MainWindow::handleAsyncUpdate()
{
    auto& commands = getCommandManager();
    commands.registerAllCommandsForTarget (content.get());
    commands.registerAllCommandsForTarget (juce::JUCEApplication::getInstance());
    commands.getKeyMappings()->resetToDefaultMappings();
    commands.setFirstCommandTarget (content.get());
    readKeyMap();
    restoreWindowsAtStartup();

    if (benchmarkRun())
    {
        std::fprintf (stderr, "z74: shown-ms=%.3f rss-kb=%ld\n", epochMs(), residentKb());
        juce::MessageManager::callAsync ([] {
            if (auto* app = juce::JUCEApplication::getInstance())
                app->systemRequestedQuit();
        });
    }
}

void K47EditApplication::MainWindow::readKeyMap()
{
    const juce::File file = keyMapFile();
    auto& commands = getCommandManager();
    FileRead found = FileRead::Missing;
    std::unique_ptr<juce::XmlElement> element = readKeyMapFile (file, commands, &found);
    if (element == nullptr)
    {
        // Not a sound key map: the default keys stay, and the file is kept aside (beside any kept
        // before), so that the write at quit cannot overwrite it.
        if (found != FileRead::Missing)
            keepAside (file, rejectedKeyMapFile());
        return;
    }
    keyMap = std::move (element);
    commands.getKeyMappings()->restoreFromXml (*keyMap);
}

void K47EditApplication::MainWindow::writeKeyMap()
{
    if (! commandManagerExists())
        return;
    keyMap = keyMapElement (*getCommandManager().getKeyMappings());
    if (keyMap == nullptr)
        return;
    const std::string bytes = keyMapText (*keyMap);
    if (! replaceFileWith (keyMapFile(), bytes.data(), bytes.size()))
        reportFailedSave (keyMapFile(), std::cerr);
}

juce::String K47EditApplication::MainWindow::placementText() const { return placement.savedState().toString(); }

void K47EditApplication::MainWindow::closeButtonPressed()
{
    closeAllWindows (false);
    writeKeyMap();
    if (auto* app = dynamic_cast<K47EditApplication*> (juce::JUCEApplication::getInstance()))
        app->systemRequestedQuit();
    removeKeyListener (&commandKeys());
    deleteCommandManager();
}
