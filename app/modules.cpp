#include "app/modules.h"

#include "link/consolelink.h"
#include "link/oscsub.h"
#include "link/page/connectpage.h"
#include "model/console/clocal.h"
#include "model/console/clocalprefs.h"
#include "model/console/cprefs.h"
#include "model/console/croot.h"
#include "model/console/cstate.h"
#include "routing/monitor/monitorcontrol.h"
#include "routing/monitor/osccontrol.h"
#include "routing/monitor/talkbackcontrol.h"
#include "routing/pages/routdelay.h"
#include "routing/pages/routrouting.h"
#include "routing/pages/routvqsetup.h"
#include "show/cuecontrol.h"
#include "show/library/librarypages.h"
#include "show/scenecontrol.h"
#include "show/scenesafes.h"
#include "show/scenesmidi.h"
#include "show/snippetcontrol.h"

namespace
{
// The console's screens whose pages the modules follow.
constexpr int kScreenMeter = 1, kScreenRoute = 2, kScreenSetup = 3, kScreenLib = 4, kScreenMon = 6, kScreenUsb = 7, kScreenScene = 8,
              kScreenAssign = 9;
// The tab of the Show Control module whose first tab is chosen by the console's show-control mode.
constexpr int kShowControlAuto = 3;
constexpr int kConsoleShowTabs = 4;

Cparam* screenPage (int screen)
{
    return consoleRoot != nullptr && screen >= 0 && screen < Cstate::kScreenCount ? consoleRoot->stat->pages[static_cast<size_t> (screen)]
                                                                                   : nullptr;
}

void setLocal (Cparam* leaf, int value)
{
    if (leaf != nullptr)
        leaf->setValue (value);
}

void subscribeMeters (int set)
{
    if (OscSub* sub = oscSub.load(); sub != nullptr && set >= 0)
        sub->subscribeMeterSet (set);
}

void unsubscribeMeters (int set)
{
    if (OscSub* sub = oscSub.load(); sub != nullptr && set >= 0)
        sub->unsubscribeSlot (set);
}
} // namespace

//==============================================================================
ScreenTabbedComponent::ScreenTabbedComponent (int screenNumber) : screen (screenNumber) {}

void ScreenTabbedComponent::handleMessage (const Cmessage& record)
{
    if (Cparam* page = screenPage (screen); page != nullptr && record.pointer == page)
    {
        const int tab = tabForPage (page->getValue());
        if (tab == kNoTabChange)
        {
            handOn (record);
            return;
        }
        // An index that names no tab leaves the tab bar without a current tab.
        if (tab != kKeepTab)
            setCurrentTabIndex (tab, true);
        return;
    }
    handOn (record);
}

//==============================================================================
SetupModuleTabbedComponent::SetupModuleTabbedComponent (ConnectPage* connectPage) : ScreenTabbedComponent (kScreenSetup)
{
    if (connectPage != nullptr)
        add ("Connection", connectPage, TabPictures::connection, false);
    add ("Mixer", new MixerSetup(), TabPictures::mixerSetup);
    add ("GUI Prefs", new GuiSetup(), TabPictures::guiPrefs);
    add ("Midi Control", new MidiSetup(), TabPictures::midiControl);
    add ("Preamps", new PreampSetup(), TabPictures::preamps);
    add ("Card", new CardSetup(), TabPictures::card);
}

int SetupModuleTabbedComponent::tabForPage (int page) const
{
    const char* tab = nullptr;
    switch (page)
    {
        case 0: // GLOB
        case 1: // CONF
            tab = "Mixer";
            break;
        case 2: tab = "Midi Control"; break; // REMOTE
        case 3: tab = "Connection"; break;   // NETW
        case 4: tab = "GUI Prefs"; break;    // NAMES
        case 5: tab = "Preamps"; break;      // PREAMPS
        case 6: // CARD
        case 7: // SD1, the recorder card's own page
            tab = "Card";
            break;
        default: return kKeepTab;
    }
    const int index = findTab (tab);
    return index >= 0 ? index : kKeepTab;
}

SetupModule::SetupModule (ConnectPage* page) : ModuleComponent ("SetupModule", std::make_unique<SetupModuleTabbedComponent> (page))
{
    receiveRecords (RecordReceivers::setupModule);
}

void SetupModule::tabChanged()
{
    if (juce::Component* page = getTabs().getCurrentContentComponent())
        page->resized();
}

//==============================================================================
RoutingModuleTabbedComponent::RoutingModuleTabbedComponent() : ScreenTabbedComponent (kScreenRoute)
{
    add ("Inputs", new RoutRouting (0), TabPictures::inputs);
    add ("Output 1-16", new RoutRouting (1), TabPictures::outputs);
    add ("Output Delay", new RoutDelay(), TabPictures::outputDelay);
    add ("Aux Output", new RoutRouting (3), TabPictures::auxOutput);
    add ("Tressbus", new RoutRouting (4), TabPictures::tressbus);
    add ("Vq Setup", new RoutVqSetup(), TabPictures::vqSetup);
    add ("Card Output", new RoutRouting (5), TabPictures::cardOutput);
    add ("AES50 A/B", new RoutRouting (6), TabPictures::aes50);
    add ("XLR Output", new RoutRouting (7), TabPictures::xlrOutput);
}

int RoutingModuleTabbedComponent::tabForPage (int page) const
{
    // HOME, ANAOUT, AUXOUT, W71OUT, CARDOUT, AES50A, AES50B, XLROUT: both AES50 ports share the
    // "AES50 A/B" tab.
    static constexpr int kTabs[] = { 0, 1, 3, 4, 6, 7, 7, 8 };
    return page >= 0 && page < static_cast<int> (std::size (kTabs)) ? kTabs[page] : page + 1;
}

RoutingModule::RoutingModule() : ModuleComponent ("RoutingModule", std::make_unique<RoutingModuleTabbedComponent>())
{
    receiveRecords (RecordReceivers::routingModule);
}

void RoutingModule::tabChanged()
{
    if (Clocal* local = localTree())
        setLocal (local->routing->routtapsel, 0);
}

//==============================================================================
SceneModuleTabbedComponent::SceneModuleTabbedComponent (bool withConsoleShow) : ScreenTabbedComponent (kScreenScene)
{
    add ("Cues", new CueControl (1), TabPictures::cues);
    add ("Scenes", new SceneControl (1), TabPictures::scenes);
    add ("Snippets", new SnippetControl (1), TabPictures::snippets);
    add ("Mixer Safes", new SceneSafes(), TabPictures::mixerSafes);
    if (! withConsoleShow)
        return;
    add ("Cues", new CueControl (0), TabPictures::consoleCues);
    add ("Scenes", new SceneControl (0), TabPictures::consoleScenes);
    add ("Snippets", new SnippetControl (0), TabPictures::consoleSnippets);
    add ("Midi", new ScenesMidi(), TabPictures::cueMidi);
}

int SceneModuleTabbedComponent::tabForPage (int page) const
{
    if (! consoleLinkConnected())
        return kKeepTab;
    switch (page)
    {
        case 0: return kConsoleShowTabs;     // HOME: the console's cues
        case 1: return kConsoleShowTabs + 1; // SCENES
        case 2: return kConsoleShowTabs + 2; // BITS: snippets
        case 3: // PARSAFE
        case 4: // CHNSAFE
            return 3;                        // "Mixer Safes"
        case 5: return kConsoleShowTabs + 3; // MIDI
        default: return kKeepTab;            // PEAK and beyond: no page of this window
    }
}

int SceneModule::firstTab (bool connected)
{
    if (consoleRoot == nullptr)
        return 0;
    int tab = consoleRoot->guiPrefs->showControl[0]->getValue();
    if (tab >= kShowControlAuto)
        tab = consoleRoot->prefs->show_control->getValue() + (connected ? kConsoleShowTabs : 0);
    return tab;
}

SceneModule::SceneModule() : ModuleComponent ("SceneModule", std::make_unique<SceneModuleTabbedComponent> (consoleLinkConnected()))
{
    const int tab = firstTab (getTabs().getNumTabs() > kConsoleShowTabs);
    getTabs().setCurrentTabIndex (tab, false);
    getTabs().lightCurrentTab();
    if (Clocal* local = localTree())
        setLocal (local->scenes->tabidx, tab);
    receiveRecords (RecordReceivers::showControlModule);
}

void SceneModule::tabChanged()
{
    if (Clocal* local = localTree())
    {
        setLocal (local->scenes->select, 0);
        setLocal (local->scenes->tabidx, getTabs().getCurrentTabIndex());
    }
}

//==============================================================================
LibraryModuleTabbedComponent::LibraryModuleTabbedComponent() : ScreenTabbedComponent (kScreenLib)
{
    add ("Channel", new LibraryChannel(), TabPictures::channelPresets);
    add ("Effects", new LibraryEffects(), TabPictures::effectsPresets);
    add ("Routing", new LibraryRouting(), TabPictures::routingPresets);
}

LibraryModule::LibraryModule() : ModuleComponent ("LibraryModule", std::make_unique<LibraryModuleTabbedComponent>())
{
    receiveRecords (RecordReceivers::libraryModule);
}

void LibraryModule::tabChanged()
{
    if (Clocal* local = localTree())
        setLocal (local->lib->select, 0);
}

//==============================================================================
MonitorModuleTabbedComponent::MonitorModuleTabbedComponent() : ScreenTabbedComponent (kScreenMon)
{
    add ("Monitor", new MonitorControl(), TabPictures::monitor);
    add ("Talkback A", new TalkbackControl (0), TabPictures::talkbackA);
    add ("Talkback B", new TalkbackControl (1), TabPictures::talkbackB);
    add ("Oscillator", new OscControl(), TabPictures::oscillator);
}

MonitorModule::MonitorModule() : ModuleComponent ("MonitorModule", std::make_unique<MonitorModuleTabbedComponent>())
{
    receiveRecords (RecordReceivers::monitorModule);
}

//==============================================================================
AssignModuleTabbedComponent::AssignModuleTabbedComponent() : ScreenTabbedComponent (kScreenAssign)
{
    add ("Set A", new UserControl (0), TabPictures::setA);
    add ("Set B", new UserControl (1), TabPictures::setB);
    add ("Set C", new UserControl (2), TabPictures::setC);
}

AssignModule::AssignModule() : ModuleComponent ("AssignModule", std::make_unique<AssignModuleTabbedComponent>())
{
    receiveRecords (RecordReceivers::assignModule);
}

//==============================================================================
RecorderModuleTabbedComponent::RecorderModuleTabbedComponent (bool withCardRecorder) : ScreenTabbedComponent (kScreenUsb)
{
    add ("USB Recorder", new RecordControl(), TabPictures::usbRecorder);
    if (withCardRecorder)
        add ("Live SD-Recorder", new QliveControl(), TabPictures::sdRecorder);
}

void RecorderModuleTabbedComponent::handleMessage (const Cmessage& record)
{
    if (Cparam* option = consoleRoot != nullptr ? consoleRoot->guiPrefs->showControl[1] : nullptr; option != nullptr && record.pointer == option)
    {
        const int value = option->getValue();
        setCurrentTabIndex (value >= 0 && value < getNumTabs() ? value : 0, true);
        return;
    }
    ScreenTabbedComponent::handleMessage (record);
}

RecorderModule::RecorderModule (MainContentComponent& ownerComponent)
    : ModuleComponent ("RecorderModule",
                       std::make_unique<RecorderModuleTabbedComponent> (consoleRoot != nullptr
                                                                        && isRecorderCard (consoleRoot->stat->xcardtype->getValue()))),
      owner (ownerComponent)
{
    receiveRecords (RecordReceivers::recorderModule);
    // The card's page shows its session and times at once.
    if (getTabs().getNumTabs() > 1)
    {
        consoleRoot->urecHelper->sessionpos->postChange();
        consoleRoot->urecHelper->sessionlen->postChange();
        consoleRoot->stat->urec->etime->postChange();
    }
}

//==============================================================================
MeterModuleTabbedComponent::MeterModuleTabbedComponent() : ScreenTabbedComponent (kScreenMeter)
{
    input = add ("Channel", new Meterinput(), TabPictures::channelMeters);
    output = add ("Mix Bus", new Meteroutput(), TabPictures::mixBusMeters);
    returns = add ("Aux/FX", new Meterreturn(), TabPictures::auxFxMeters);
    io = add ("In/Out", new Meterio(), TabPictures::inOutMeters);
}

void MeterModuleTabbedComponent::updateMeterScales (int tab)
{
    switch (tab)
    {
        case 0: input->updateMeterScales(); break;
        case 1: output->updateMeterScales(); break;
        case 2: returns->updateMeterScales(); break;
        case 3: io->updateMeterScales(); break;
        default: break;
    }
}

MeterModule::MeterModule()
    : ModuleComponent ("MeterModule", std::make_unique<MeterModuleTabbedComponent>()),
      meterTabs (static_cast<MeterModuleTabbedComponent&> (getTabs()))
{
    receiveRecords (RecordReceivers::meterModule);
}

MeterModule::~MeterModule() { stopMeters(); }

void MeterModule::startMeters()
{
    running = true;
    subscribeMeters (meterSetOf (meterTab));
}

void MeterModule::stopMeters()
{
    if (! running)
        return;
    running = false;
    unsubscribeMeters (meterSetOf (meterTab));
}

void MeterModule::tabChanged()
{
    const int current = getTabs().getCurrentTabIndex();
    if (current < 0 || current == meterTab)
        return;
    if (running)
        unsubscribeMeters (meterSetOf (meterTab));
    meterTab = current;
    if (running)
        subscribeMeters (meterSetOf (meterTab));
    meterTabs.updateMeterScales (meterTab);
}
