/*
 * Builds the editor's running parts in dependency order, routes change records through them and
 * takes them down again. A setter's post goes through the queue sink to the queue thread and
 * returns as a message to handleRecord(), which serves the registered receivers first and then
 * reacts to the compact width, the active layer, the layer names, the connection and the console's
 * screen. Clicks mostly just write a setting, and the visible change follows when its record comes
 * back. The destructor relies on stopThreads() having ended the threads before the objects they
 * use are freed.
 */
#include "app/maincontent.h"

#include "app/application.h"
#include "app/apppictures.h"
#include "app/modulewindows.h"
#include "effects/rack/chanfx.h"
#include "effects/window/effectwindow.h"
#include "model/console/clocal.h"
#include "model/console/clocalprefs.h"
#include "model/console/cprefs.h"
#include "model/console/croot.h"
#include "model/console/cstate.h"
#include "model/files/filestore.h"
#include "model/files/showfile.h"
#include "model/files/startup.h"
#include "model/queue/dispatcher.h"
#include "model/queue/threadstop.h"
#include "setup/assign/recorderlinks.h"
#include "setup/pages/preampsetup.h"
#include "setup/recorder/sdrecorder.h"
#include "setup/recorder/usbrecorder.h"
#include "widgets/controls/xmeter.h"
#include "widgets/frame/jucedialogs.h"
#include "widgets/frame/windowopeners.h"
#include "widgets/look/defaultlookandfeel.h"
#include "widgets/look/devicepictures.h"
#include "widgets/selectors/bankselector.h"
#include "widgets/selectors/utilityselector.h"

// Written only by followConsoleScreen(): it remembers which window to close when the console goes
// back to screen 0.
int gFollowedScreen = 0;

namespace
{
constexpr int kScreenMeter = 1, kScreenRoute = 2, kScreenSetup = 3, kScreenLib = 4, kScreenFx = 5, kScreenMon = 6,
              kScreenUsb = 7, kScreenScene = 8, kScreenAssign = 9;
constexpr int kScreenPageType = 23;
constexpr int kGuiPrefsType = 47;
// How long the exit waits for the change queue to apply what is waiting (background loads
// included) before it stops the queue anyway.
constexpr int kDrainLimitMs = 10000;

// A function-local static, built at the first call and still alive after the component is gone;
// the destructor only takes its address back out of setDialogs().
JuceDialogs& juceDialogs()
{
    static JuceDialogs instance;
    return instance;
}

// Dereferences consoleRoot unchecked, so callers need the editor data in place: the constructor
// calls it after initialiseEditorData(), and handleRecord() tests consoleRoot first.
Clocalprefs& guiPrefs() { return *consoleRoot->guiPrefs; }

// The toggle of the module window that shows console screen s (none for CHAN, FX and LOCK).
void toggleScreenWindow (int screen, bool show)
{
    switch (screen)
    {
        case kScreenMeter: toggleMeterWindow (show); break;
        case kScreenRoute: toggleRoutingWindow (show); break;
        case kScreenSetup: toggleSetupWindow (show); break;
        case kScreenLib: toggleLibraryWindow (show); break;
        case kScreenMon: toggleMonitorWindow (show); break;
        case kScreenUsb: toggleRecorderWindow (show); break;
        case kScreenScene: toggleShowControlWindow (show); break;
        case kScreenAssign: toggleEditAssignWindow (show); break;
        // The number comes from the console, so a screen without a window of its own, kScreenFx
        // among them, simply opens nothing.
        default: break;
    }
}
} // namespace

//==============================================================================
MainContentViewport::MainContentViewport (MainContentComponent& ownerComponent) : owner (ownerComponent) {}

// resized() sets the viewport's bounds in turn; the recursion ends because setting unchanged
// bounds causes no further resize. It can also arrive while the owner is being built or destroyed,
// which is why resized() tests its parts for null.
void MainContentViewport::visibleAreaChanged (const juce::Rectangle<int>&) { owner.resized(); }

//==============================================================================
MainContentComponent::MainContentComponent (juce::DocumentWindow* window) : mainWindow (window)
{
    const juce::Image editNormal = AppPictures::layerEditNormal();
    const juce::Image editPressed = AppPictures::layerEditPressed();
    const juce::Image widthNormal = AppPictures::widthNormal();
    const juce::Image widthPressed = AppPictures::widthPressed();

    setOpaque (true);

    look = std::make_unique<DefaultLookAndFeel>();
    setLookAndFeelColours (*look);
    // Set before the first child exists, so that the children are created under this look. The
    // framework does not take ownership, so the destructor has to withdraw it before freeing it.
    juce::LookAndFeel::setDefaultLookAndFeel (look.get());
    setDialogs (&juceDialogs());
    progress = std::make_unique<JuceProgressWindow>();

    layerEditButton = std::make_unique<iButton>();
    addAndMakeVisible (*layerEditButton);
    layerEditButton->setImages (editNormal, editPressed);
    layerEditButton->addListener (this);

    // The OSC object with its UDP connection, and the subscription thread; then the seams through
    // which the model and the widgets reach the link.
    link = std::make_unique<ConsoleLink> (this);
    setConsoleLinkSeam ({ &consoleLinkConnected,
                          [] (std::string text) { transferTextToConsole (text.data(), static_cast<int> (text.size())); },
                          [] (Cparam& leaf) { return consoleLinkSendNode (leaf); } });
    MeterConnection::setSource (&consoleLinkConnected);
    SelectorConnection::setSource (&consoleLinkConnected);
    // The connection page shows the link's device list, so it comes right after the link.
    connectPage = std::make_unique<ConnectPage> (link->devices);

    showExport = std::make_unique<Preset>();
    midi = std::make_unique<CMidiCom>();

    // Has to come before guiPrefs() and everything below that reads settings, such as the layer
    // names on the tabs.
    initialiseEditorData();
    Clocalprefs& prefs = guiPrefs();

    for (int i = 0; i < kFaderLayers; ++i)
    {
        auto& tab = tabButtons[static_cast<size_t> (i)];
        tab = std::make_unique<xButton>();
        addAndMakeVisible (*tab);
        tab->addListener (this);
        // One shared radio group: switching a tab on switches the other seven off, so the code
        // never has to clear the previous tab.
        tab->setRadioGroupId (1);
        tab->setButtonText (prefs.banks[static_cast<size_t> (i)]->name->getString());
    }

    channelSection = std::make_unique<ChannelSection> (*this);
    addAndMakeVisible (*channelSection);
    viewport = std::make_unique<MainContentViewport> (*this);
    addAndMakeVisible (*viewport);
    mainSection = std::make_unique<MainSection> (*this);
    addAndMakeVisible (*mainSection);
    // Not added as a child here, unlike its neighbours: it becomes the viewport's content further
    // down.
    faderSection = std::make_unique<FaderSection> (*this);
    mainSection->setAlwaysOnTop (true);

    widthButton = std::make_unique<iButton>();
    addAndMakeVisible (*widthButton);
    widthButton->setImages (widthNormal, widthPressed);
    widthButton->setParam (prefs.maincompact);

    // The change queue becomes the destination of every setter's post; the subscription thread
    // starts first, then the queue thread.
    QueueHooks hooks = link->com.makeQueueHooks();
    hooks.dispatch = changeDispatchHook();
    // The hooks are still whole here; the next statement moves them into the queue, so this call
    // cannot come after it.
    queueSink.installLoadHooks (hooks);
    queue = std::make_unique<CmessageQueue> (this, std::move (hooks));
    // Attached before either thread starts, so that the first record a thread posts already finds
    // the queue.
    queueSink.attach (*queue);
    link->startSubscriptions();
    queue->startThread();

    faderSection->setOpaque (true);
    mainSection->setOpaque (true);
    channelSection->setSize (ChannelSection::kWidth, ChannelSection::kHeight);
    faderSection->setSize (FaderSection::kWidth, FaderSection::kHeight);
    mainSection->setSize (prefs.maincompact->getValue() != 0 ? MainSection::kCompactWidth : MainSection::kWidth, MainSection::kHeight);

    // False keeps ownership with faderSection. The destructor therefore takes the content out of
    // the viewport before it frees the section.
    viewport->setViewedComponent (faderSection.get(), false);
    viewport->setWantsKeyboardFocus (false);
    viewport->setViewPosition (0, 0);
    viewport->setScrollBarsShown (false, true);
    viewport->setScrollBarThickness (16);
    auto& bar = viewport->getHorizontalScrollBar();
    bar.setColour (juce::ScrollBar::thumbColourId, juce::Colour (0xff63a9ff).withAlpha (0.2f));
    bar.setColour (juce::ScrollBar::backgroundColourId, juce::Colours::transparentBlack);
    bar.setColour (juce::ScrollBar::trackColourId, juce::Colour (0xfffffaf8));
    viewport->setScrollOnDragEnabled (true);

    // Triggers resized(), which by now has all the parts it tests for and can lay them out at the
    // real size.
    setSize (kWidth, kHeight);

    notifyFxSourceNodes();
    resendShowSafes();

    // What the pages of other libraries reach through seams: the AES50 device pictures of the
    // preamp page, the recorder operations of the surface's keys and the user buttons.
    PreampSetup::setDevicePictures ([] (int pictureClass) { return DevicePictures::aes50Device (pictureClass); });
    RecorderOperations recorder;
    recorder.tapeTransport = tapeTransport;
    recorder.selectSdSession = selectSdSession;
    recorder.selectSdMarker = selectSdMarker;
    recorder.previousSdMarker = previousSdMarker;
    recorder.nextSdMarker = nextSdMarker;
    recorder.addSdMarker = addSdMarker;
    setRecorderOperations (recorder);

    // The setup module shows the connection page without owning it, so the page is built earlier
    // and freed later than the module.
    setupModule = std::make_unique<SetupModule> (connectPage.get());
    routingModule = std::make_unique<RoutingModule>();
    sceneModule = std::make_unique<SceneModule>();
    libraryModule = std::make_unique<LibraryModule>();
    monitorModule = std::make_unique<MonitorModule>();
    assignModule = std::make_unique<AssignModule>();
    for (int set = 0; set < 3; ++set)
        userAssigns[static_cast<size_t> (set)] = std::make_unique<UserAssigns> (set);
    recorderModule = std::make_unique<RecorderModule> (*this);
    meterModule = std::make_unique<MeterModule>();
    rtaModule = std::make_unique<RtaModule> (this);
    mainSoloMeter = std::make_unique<MainSoloMeter>();

    faderSection->showBank();
    // Called directly to bring the section up to date once; there is no broadcaster, hence the
    // null.
    channelSection->changeListenerCallback (nullptr);
    // A stored layer outside 0 to 7 is pulled to the nearest end, as it is used as an index into
    // the tabs.
    const int bank = juce::jlimit (0, kFaderLayers - 1, prefs.activebank->getValue());
    tabButtons[static_cast<size_t> (bank)]->setToggleState (true, juce::dontSendNotification);
    widthButton->toFront (false);

    keymapComponent = std::make_unique<KeymapComponent> (*this);
    addChildComponent (*keymapComponent);

    // Comes last because the openers lead to the modules and pages built above; the destructor
    // withdraws them first for the same reason.
    installWindowOpeners (this);
}

// Undoes the constructor in stages: entry points from outside, threads, modules, queue and link,
// then the visible sections and the look. Moving a step up can leave a later one with a freed
// object.
MainContentComponent::~MainContentComponent()
{
    installWindowOpeners (nullptr);
    setRecorderOperations ({});
    PreampSetup::setDevicePictures ({});
    stopThreads();

    // The pages and modules go first: nothing they might reach at their end is gone yet.
    setupModule.reset();
    routingModule.reset();
    sceneModule.reset();
    libraryModule.reset();
    recorderModule.reset();
    meterModule.reset();
    monitorModule.reset();
    rtaModule.reset();
    mainSoloMeter.reset();
    assignModule.reset();
    for (auto& page : userAssigns)
        page.reset();
    connectPage.reset();

    // No thread posts any more: the queue leaves the setters' way, then goes; then the link.
    queueSink.detach();
    // The queue's hooks were made from link->com, so the queue has to be gone before the link is.
    queue.reset();
    setConsoleLinkSeam ({});
    MeterConnection::setSource (nullptr);
    SelectorConnection::setSource (nullptr);
    link.reset();
    showExport.reset();
    midi.reset();

    for (auto& tab : tabButtons)
        tab.reset();
    layerEditButton.reset();
    widthButton.reset();
    mainSection.reset();
    // This can call resized() through the viewport. The main section and the width button are
    // already null by now, so the layout returns at once.
    viewport->setViewedComponent (nullptr, false);
    faderSection.reset();
    channelSection.reset();
    releaseEffectSlots();
    viewport.reset();
    keymapComponent.reset();

    progress.reset();
    setDialogs (nullptr);
    // Puts the framework back on its built-in look first; otherwise it would keep a pointer to the
    // freed one.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    look.reset();
}

bool MainContentComponent::stopThreads()
{
    // A later call, such as the destructor's after an explicit stop, waits for nothing and repeats
    // the first result.
    if (threadsStopped)
        return drainedCompletely;
    threadsStopped = true;

    if (link != nullptr)
    {
        // The link's threads stop before the queue is drained, so that they do not keep adding
        // records while the loop below waits for it to empty.
        stopThreadWithoutForce (link->sub, 500);
        stopThreadWithoutForce (link->sync, osc::Synchroniser::kCancelWaitMs);
    }
    if (queue != nullptr)
    {
        // Everything already waiting is applied, a background load to its last line.
        const auto start = juce::Time::getMillisecondCounter();
        // Ends when nothing waits and no load runs, when the queue thread has ended, or after 10
        // seconds. The unsigned subtraction survives a wrap of the counter: from 0xffffff00 to
        // 0x00000100 it still gives 512 ms. The calling thread sleeps meanwhile.
        while ((queue->waitingCount() > 0 || queueSink.loadsInProgress() > 0) && queue->isThreadRunning()
               && juce::Time::getMillisecondCounter() - start < static_cast<juce::uint32> (kDrainLimitMs))
            juce::Thread::sleep (1);
        // Only an unfinished load makes the result false; single records still waiting at the time
        // limit do not.
        drainedCompletely = queueSink.loadsInProgress() == 0;
        queue->stopQueue (2000);
    }
    return drainedCompletely;
}

//==============================================================================
void MainContentComponent::handleMessage (const juce::Message& message)
{
    // The cast gives null for a message of another class, so foreign messages and other kinds are
    // dropped here.
    if (auto* m = dynamic_cast<const MyMessage*> (&message); m != nullptr && m->kind == MyMessage::ChangeRecord)
        handleRecord (m->getRecord(), m->origin);
}

void MainContentComponent::handleRecord (const Cmessage& record, ChangeOrigin origin)
{
    if (consoleRoot == nullptr)
        return;

    // Receivers get records of every kind, and before the reactions below, which may replace whole
    // modules. Only kind 'N' goes further.
    recordReceivers().deliver (record, origin);

    if (record.kind != 'N')
        return;

    if (record.type == kGuiPrefsType)
    {
        Clocalprefs& prefs = guiPrefs();
        if (record.pointer == prefs.maincompact)
        {
            // Takes the setting's value at this moment, not one carried by the record, so several
            // waiting records for one leaf all apply the latest value.
            applyMainCompact (prefs.maincompact->getValue());
            return;
        }
        if (record.pointer == prefs.activebank)
        {
            applyActiveBank (prefs.activebank->getValue());
            return;
        }
        for (int k = 0; k < kFaderLayers; ++k)
        {
            Cparam* name = prefs.banks[static_cast<size_t> (k)]->name;
            if (record.pointer == name)
            {
                const juce::String text (name->getString());
                if (tabButtons[static_cast<size_t> (k)]->getButtonText() != text)
                    tabButtons[static_cast<size_t> (k)]->setButtonText (text);
                // Fader layers 7 and 8 name the user windows.
                if (k >= kFaderLayers - 2)
                    renameUserWindow (k - (kFaderLayers - 2), text);
                return;
            }
        }
        // A record of this type that matches no leaf above ends here and is not tried as a
        // connection or screen change.
        return;
    }

    if (Clocal* local = localTree(); local != nullptr && record.pointer == local->setup->network->status)
    {
        followConnection();
        return;
    }
    followConsoleScreen (record);
}

void MainContentComponent::followConnection()
{
    const bool nowConnected = consoleLinkConnected();
    // The status leaf can change while the link stays up or stays down; only a real change of
    // state rebuilds the modules.
    if (nowConnected == connected)
        return;
    // Stored before the rebuild, so that a status record handled during it finds no difference and
    // does not start a second one.
    connected = nowConnected;
    rebuildSceneAndRoutingModules();
}

RecorderModule& MainContentComponent::renewRecorderModule()
{
    // The new one first: the old one goes once its successor exists.
    auto fresh = std::make_unique<RecorderModule> (*this);
    // The assignment frees the old module, so a reference taken earlier from getRecorderModule()
    // is invalid from here on.
    recorderModule = std::move (fresh);
    return *recorderModule;
}

// Here each old module is freed before its successor is built, so the two never exist side by
// side. In between, its pointer is null and its getter must not be used.
void MainContentComponent::renewSceneAndRoutingModules()
{
    sceneModule.reset();
    sceneModule = std::make_unique<SceneModule>();
    routingModule.reset();
    routingModule = std::make_unique<RoutingModule>();
}

void MainContentComponent::applyMainCompact (int value)
{
    mainSection->setSize (value != 0 ? MainSection::kCompactWidth : MainSection::kWidth, MainSection::kHeight);
    // Without notification, so that following the setting is not reported back as a change by the
    // button.
    widthButton->setToggleState (value != 0, juce::dontSendNotification);
    // Only a child changed its size, which does not lay out this component by itself; the viewport
    // and the width button are both placed from the main section's width.
    resized();
    widthButton->toFront (false);
}

void MainContentComponent::applyActiveBank (int bank)
{
    Clocalprefs& prefs = guiPrefs();
    bank = juce::jlimit (0, kFaderLayers - 1, bank);
    // Lights the tab without a click notification; the radio group turns the former one off.
    tabButtons[static_cast<size_t> (bank)]->setToggleState (true, juce::dontSendNotification);
    if (consoleRoot->prefs->selfollowsbank->getValue() <= 0)
        return;
    const Cuserbank& layer = *prefs.banks[static_cast<size_t> (bank)];
    const int count = layer.count->getValue();
    const int position = prefs.activechannel->getValue();
    // The place in the layer is kept where the new layer has it. With 8 strips, place 5 selects
    // the channel stored there; place 9 instead sets activechannel to 7 and leaves the selection
    // index as it is.
    if (position <= count - 1)
        consoleRoot->stat->selidx->setValue (layer.channels[static_cast<size_t> (juce::jlimit (0, Cuserbank::kPlaces - 1, position))]->getValue());
    else
        prefs.activechannel->setValue (count - 1);
}

// Handles two kinds of record: the screen leaf opens or closes a module window, and a screen's
// page leaf may bring up the RTA window or the FX tab.
void MainContentComponent::followConsoleScreen (const Cmessage& record)
{
    Cstate& stat = *consoleRoot->stat;
    if (record.pointer == stat.screenLeaf)
    {
        const int screen = stat.screenLeaf->getValue();
        // Screen 0 closes the window that following opened last. If none was followed, the code
        // goes on, opens nothing and leaves gFollowedScreen at 0.
        if (gFollowedScreen != 0 && screen == 0)
        {
            toggleScreenWindow (gFollowedScreen, false);
            gFollowedScreen = 0;
            return;
        }
        toggleScreenWindow (screen, true);
        gFollowedScreen = screen;
        // The bounds test guards the index, as the console supplies the number. Posting the page
        // leaf unchanged gives the page reaction below a record for the screen that was just
        // opened.
        if (screen >= 0 && screen < Cstate::kScreenCount && stat.pages[static_cast<size_t> (screen)] != nullptr)
            stat.pages[static_cast<size_t> (screen)]->postChange();
        return;
    }
    if (record.type == kScreenPageType && record.index < Cstate::kScreenCount)
    {
        auto* page = static_cast<Cparam*> (record.pointer);
        // The pointer is used only once it is known to be this screen's own page leaf; type and
        // index alone do not settle that.
        if (page == nullptr || page != stat.pages[record.index])
            return;
        const int value = page->getValue();
        if (record.index == kScreenMeter && value >= 4)
            showRtaWindow();
        else if (record.index == kScreenFx && value == 0)
            channelSection->getTabBar().setCurrentTabIndex (ChannelSection::kFxTab, true);
    }
}

//==============================================================================
void MainContentComponent::buttonClicked (juce::Button* button)
{
    Clocalprefs& prefs = guiPrefs();
    if (button == layerEditButton.get())
    {
        prefs.activebank->postChange();
        const int bank = juce::jlimit (0, kFaderLayers - 1, prefs.activebank->getValue());
        UserChannelSelect::launch (bank, layerEditButton->getScreenBounds());
        localTree()->activechannelsort->setValue (1);
        return;
    }
    for (int i = 0; i < kFaderLayers; ++i)
    {
        if (button != tabButtons[static_cast<size_t> (i)].get())
            continue;
        // A click on the lit tab scrolls the strips back to the left end. Another tab only writes
        // the setting, and applyActiveBank() lights it when the record returns.
        if (button->getToggleState())
            viewport->setViewPosition (0, 0);
        else
            prefs.activebank->setValue (i);
        return;
    }
}

// Ignores which broadcaster called: any change simply redraws the whole component.
void MainContentComponent::changeListenerCallback (juce::ChangeBroadcaster*) { repaint(); }

bool MainContentComponent::ChannelSectionKeys::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    ChannelSection* section = owner.channelSection.get();
    if (section == nullptr)
        return false;
    // A key typed inside the section has been through its own handler on its way here.
    juce::Component* focused = juce::Component::getCurrentlyFocusedComponent();
    // With the focus inside the section, the key has already been handled there; passing it on
    // again would run its action twice.
    if (focused == nullptr || (focused != section && ! section->isParentOf (focused)))
        section->keyPressed (key);
    // Never claims the key, so the keyboard commands still get their turn.
    return false;
}

void MainContentComponent::bringWidthButtonToFront()
{
    // Callers may ask before the button is built. True also gives it the keyboard focus, unlike
    // the toFront (false) calls in the constructor and applyMainCompact().
    if (widthButton != nullptr)
        widthButton->toFront (true);
}

//==============================================================================
void MainContentComponent::resized()
{
    // Layout calls arrive from the viewport during construction and destruction too, when some of
    // these do not exist.
    if (mainSection == nullptr || viewport == nullptr || channelSection == nullptr || widthButton == nullptr)
        return;
    const int w = getWidth();
    const int h = getHeight();
    const int m = mainSection->getWidth();
    viewport->setBounds (45, 36, w - m - 45, h - 36);
    // The main section keeps to the right edge until the window is wide enough, then stops 121
    // pixels short of the channel section's width and no longer follows the edge.
    const int mainX = juce::jmin (w - m, channelSection->getWidth() - 121);
    mainSection->setTopLeftPosition (mainX, 0);
    widthButton->setBounds (mainX - 12, 5, 14, 26);
    layerEditButton->setBounds (3, 344, 36, 36);
    for (int i = 0; i < kFaderLayers; ++i)
        if (tabButtons[static_cast<size_t> (i)] != nullptr)
            tabButtons[static_cast<size_t> (i)]->setBounds (2, 412 + 36 * i, 38, 32);
}

// The component is opaque, so the first fill has to cover it all. The grey strip and its two lines
// end at x 44, just before the viewport's left edge at 45.
void MainContentComponent::paint (juce::Graphics& g)
{
    const int h = getHeight();
    g.fillAll (juce::Colour (0xff000000));
    g.setColour (juce::Colour (0xff2f2f2f));
    g.fillRect (0, 0, 44, h);
    g.setColour (juce::Colour (0xff8a8a8a));
    g.fillRect (43, 0, 1, h);
    g.fillRect (44, 0, 1, h);
    g.setColour (juce::Colour (0xffededed));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    g.drawText ("Edit", juce::Rectangle<int> (3, 378, 36, 16), juce::Justification::centred, false);
}
