#pragma once
// The main window's content: it builds and owns everything the editor runs on (the link
// objects, the change queue, the sections, the module components and the fader-layer tabs), it is
// the single receiver of the change records that the queue hands to the message thread, passes
// each one to every section and module in a fixed order and then reacts itself to a few
// settings and to the console's screen. It is also the target of the keyboard commands.

#include "app/modules.h"
#include "app/modulewindows.h"
#include "app/progresswindow.h"
#include "app/queueguard.h"
#include "app/runobjects.h"
#include "app/sections.h"
#include "link/consolelink.h"
#include "link/page/connectpage.h"
#include "mixer/channelsection.h"
#include "mixer/fadersection.h"
#include "mixer/mixerowner.h"
#include "model/queue/cmessagequeue.h"
#include "routing/meters/mainsolometer.h"
#include "routing/rta/rtamodule.h"
#include "setup/midi/midicom.h"
#include "widgets/controls/xbutton.h"
#include "widgets/windowsystem/pointerpass.h"
#include "widgets/frame/xviewport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class DefaultLookAndFeel;
class MainContentComponent;

// The viewport of the fader section: every change of its visible area lays the owner out again.
class MainContentViewport : public juce::xViewport
{
public:
    explicit MainContentViewport (MainContentComponent& owner);
    void visibleAreaChanged (const juce::Rectangle<int>&) override;

private:
    MainContentComponent& owner;
};

// An invisible child that carries the save, load and fader-step commands.
class KeymapComponent : public juce::Component
{
public:
    explicit KeymapComponent (MainContentComponent& owner);

    // The save dialog of the channel section's current tab: on "Mixer" the whole console state
    // as a scene; on the tabs "Channel" to "Main" the channel preset of the strip (0-71) with that
    // tab's part as the save scope ("local/lib/chanscope" 1, 2, 4 ... 64); on the effects tabs
    // nothing.
    void saveForActiveTab (int strip);
    // The channel preset file dialog, with the paste scope ("local/lib/bchnscope") of the current
    // tab's part, or every part where the tab has none.
    void loadForActiveTab();
    // Moves what the strip's fader shows by one key step in the direction (+1 or -1): with sends
    // on fader the send to that bus (strips 0-47) or the M/C level (strips 0-63) by 2 of its
    // steps, else the strip's fader by 12; half that with "-guiprefs/fdrfine" on.
    void stepSelectedFader (int strip, int direction);

private:
    MainContentComponent& owner;
};

// The console screen whose window was opened by following the console (0 when none).
extern int gFollowedScreen;

class MainContentComponent : public juce::Component,
                             public juce::ChangeListener,
                             public juce::MessageListener,
                             public juce::Button::Listener,
                             public juce::ApplicationCommandTarget,
                             public MixerOwner
{
public:
    static constexpr int kWidth = 1172, kHeight = 712;
    static constexpr int kFaderLayers = 8;

    // window: the main window that creates the component (not owned).
    explicit MainContentComponent (juce::DocumentWindow* window);
    ~MainContentComponent() override;

    // Stops the subscription thread and lets the change queue finish every record already waiting
    // (a background load included) before its thread stops, so that what is saved next is a
    // complete state. The threads do not run again; safe to call more than once.
    // False when a background load was still running after the wait and was cut short.
    bool stopThreads();

    // Hands one change record to every registered receiver (recordReceivers()), then the
    // component's own reactions. fromConsole: a value the console reported.
    void handleRecord (const Cmessage& record, ChangeOrigin origin = ChangeOrigin::edit);

    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void handleMessage (const juce::Message&) override;
    void buttonClicked (juce::Button*) override;

    // What the mixer's sections and pages reach of their owner.
    ChannelSection* getChannelSectionOrNull() override { return channelSection.get(); }
    FaderSection* getFaderSectionOrNull() override { return faderSection.get(); }
    void bringWidthButtonToFront() override;
    void bringOwnerToFront() override { toFront (true); }
    void repaintOwner() override { repaint(); }

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>&) override;
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo&) override;
    bool perform (const InvocationInfo&) override;
    // The commands that getAllCommands and getCommandInfo give, without a component (the key map
    // file's tests and fuzz target register the editor's commands with them).
    static void listCommands (juce::Array<juce::CommandID>&);
    static void describeCommand (juce::CommandID, juce::ApplicationCommandInfo&);

    juce::DocumentWindow* getMainWindow() const { return mainWindow; }
    ChannelSection& getChannelSection() { return *channelSection; }
    FaderSection& getFaderSection() { return *faderSection; }
    MainSection& getMainSection() { return *mainSection; }
    MainContentViewport& getViewport() { return *viewport; }
    iButton& getWidthButton() { return *widthButton; }
    iButton& getLayerEditButton() { return *layerEditButton; }
    xButton& getTabButton (int layer) { return *tabButtons[static_cast<size_t> (layer)]; }
    ConsoleLink* getConsoleLink() { return link.get(); }
    CmessageQueue* getQueue() { return queue.get(); }
    ConnectPage* getConnectPage() { return connectPage.get(); }
    // The modules and pages that the module windows show (they own none of them).
    SetupModule& getSetupModule() { return *setupModule; }
    RoutingModule& getRoutingModule() { return *routingModule; }
    SceneModule& getSceneModule() { return *sceneModule; }
    LibraryModule& getLibraryModule() { return *libraryModule; }
    MonitorModule& getMonitorModule() { return *monitorModule; }
    AssignModule& getAssignModule() { return *assignModule; }
    UserAssigns& getUserAssigns (int set) { return *userAssigns[static_cast<size_t> (juce::jlimit (0, 2, set))]; }
    RecorderModule& getRecorderModule() { return *recorderModule; }
    MeterModule& getMeterModule() { return *meterModule; }
    RtaModule& getRtaModule() { return *rtaModule; }
    MainSoloMeter& getMainSoloMeter() { return *mainSoloMeter; }
    // Builds the Recorder module anew (its window must not show the old one any more).
    RecorderModule& renewRecorderModule();
    // Builds the Show Control and Routing modules anew, for a connection that came or went (their
    // windows must not show the old ones any more). The new ones take the records at once: the
    // show line's GO and its keys are answered by the Show Control pages, open or not.
    void renewSceneAndRoutingModules();

    KeymapComponent& getKeymapComponent() { return *keymapComponent; }
    // For the main window: hands the channel section the keys that it did not see itself (Escape
    // returns it to "Mixer" wherever the keyboard focus is in the window); the key goes on.
    juce::KeyListener& getChannelSectionKeys() { return channelSectionKeys; }

    // The keyboard commands that the editor offers.
    enum CommandIds
    {
        homeMixerCommand = 0x2000,
        effectWindow1Command = 0x2001,
        effectWindow2Command = 0x2002,
        effectWindow3Command = 0x2003,
        effectWindow4Command = 0x2004,
        effectWindow5Command = 0x2005,
        effectWindow6Command = 0x2006,
        effectWindow7Command = 0x2007,
        effectWindow8Command = 0x2008,
        toggleSetupWindowCommand = 0x2009,
        routingWindowCommand = 0x2010,
        meterWindowCommand = 0x2011,
        mainMeterWindowCommand = 0x2012,
        libraryWindowCommand = 0x2013,
        editAssignsWindowCommand = 0x2014,
        monitorWindowCommand = 0x2015,
        showControlWindowCommand = 0x2016,
        recorderWindowCommand = 0x2017,
        rtaWindowCommand = 0x2018,
        buses1WindowCommand = 0x2019,
        buses2WindowCommand = 0x201A,
        matrixWindowCommand = 0x201B,
        dcaWindowCommand = 0x201C,
        user1WindowCommand = 0x201D,
        user2WindowCommand = 0x201E,
        mainSectionWidthCommand = 0x201F,
        nextTabCommand = 0x2020,
        previousTabCommand = 0x2021,
        nextChannelCommand = 0x2023,
        previousChannelCommand = 0x2024,
        firstChannelCommand = 0x2025,
        lastChannelCommand = 0x2026,
        nextFaderLayerCommand = 0x2027,
        previousFaderLayerCommand = 0x2028,
        muteCommand = 0x2029,
        soloCommand = 0x202A,
        editNameCommand = 0x202B,
        eqOnCommand = 0x202C,
        gateOnCommand = 0x202D,
        dynOnCommand = 0x202E,
        saveForTabCommand = 0x2030,
        loadForTabCommand = 0x2031,
        faderUpCommand = 0x2032,
        faderDownCommand = 0x2033,
        standardScaleCommand = 0x2034,
        showNextCommand = 0x2035,
        showPreviousCommand = 0x2036,
        showGoCommand = 0x2037,
        showUndoCommand = 0x2038,
        assignSetAWindowCommand = 0x2040,
        assignSetBWindowCommand = 0x2041,
        assignSetCWindowCommand = 0x2042,
        recorderStopCommand = 0x2043,
        recorderPlayCommand = 0x2044,
        recorderRewindCommand = 0x2045,
        recorderForwardCommand = 0x2046,
        recorderRecordCommand = 0x2047,
        talkbackACommand = 0x2048,
        talkbackBCommand = 0x2049,
    };

private:
    struct ChannelSectionKeys : juce::KeyListener
    {
        explicit ChannelSectionKeys (MainContentComponent& o) : owner (o) {}
        bool keyPressed (const juce::KeyPress& key, juce::Component*) override;
        MainContentComponent& owner;
    };

    void applyMainCompact (int value);
    void applyActiveBank (int bank);
    void followConsoleScreen (const Cmessage& record);
    // The connection came or went: the modules that depend on it are built anew, and once
    // connected the open windows' meter sets are subscribed.
    void followConnection();

    juce::DocumentWindow* const mainWindow;
    ChannelSectionKeys channelSectionKeys { *this };

    std::unique_ptr<DefaultLookAndFeel> look;
    std::unique_ptr<JuceProgressWindow> progress;
    std::unique_ptr<ConnectPage> connectPage;
    std::unique_ptr<ConsoleLink> link;
    std::unique_ptr<Preset> showExport;
    std::unique_ptr<CMidiCom> midi;
    GuardedQueueSink queueSink;
    std::unique_ptr<CmessageQueue> queue;
    bool threadsStopped = false;
    bool drainedCompletely = true;

    std::unique_ptr<KeymapComponent> keymapComponent;
    std::unique_ptr<MainContentViewport> viewport;
    std::unique_ptr<ChannelSection> channelSection;
    std::unique_ptr<FaderSection> faderSection;
    std::unique_ptr<MainSection> mainSection;
    std::unique_ptr<iButton> widthButton;
    std::unique_ptr<iButton> layerEditButton;
    std::array<std::unique_ptr<xButton>, kFaderLayers> tabButtons;
    PassThroughTooltipWindow tooltipWindow;

    std::unique_ptr<SetupModule> setupModule;
    std::unique_ptr<RoutingModule> routingModule;
    std::unique_ptr<SceneModule> sceneModule;
    std::unique_ptr<LibraryModule> libraryModule;
    std::unique_ptr<MonitorModule> monitorModule;
    std::unique_ptr<AssignModule> assignModule;
    std::array<std::unique_ptr<UserAssigns>, 3> userAssigns;
    std::unique_ptr<RecorderModule> recorderModule;
    std::unique_ptr<MeterModule> meterModule;
    std::unique_ptr<RtaModule> rtaModule;
    std::unique_ptr<MainSoloMeter> mainSoloMeter;
    bool connected = false;
};
