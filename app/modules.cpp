/*
 * Builds each module's tab bar from a static table of rows and turns the records of the console's
 * screen page leaf into tab choices. A record enters through handleMessage, where the bar compares
 * its pointer with its own screen's page leaf; on a match tabForPage maps the value to a tab,
 * otherwise handOn passes the record to the pages. The numbers in the tabForPage methods rest on
 * the order of the rows, so a row and its mapping must change together. The modules register for
 * records only after their pages exist, and their tabChanged methods write the choice back to the
 * local tree or move the meter subscription.
 */
#include "app/modules.h"

#include "link/consolelink.h"
#include "link/oscsub.h"
#include "link/page/connectpage.h"
#include "model/console/clocal.h"
#include "model/console/clocalprefs.h"
#include "model/console/cprefs.h"
#include "model/console/croot.h"
#include "model/console/cstate.h"
#include "model/files/libraryentries.h"
#include "routing/meters/meterpages.h"
#include "routing/monitor/monitorcontrol.h"
#include "routing/monitor/osccontrol.h"
#include "routing/monitor/talkbackcontrol.h"
#include "routing/pages/routdelay.h"
#include "routing/pages/routrouting.h"
#include "routing/pages/routvqsetup.h"
#include "setup/pages/cardsetup.h"
#include "setup/pages/guisetup.h"
#include "setup/pages/midisetup.h"
#include "setup/pages/mixersetup.h"
#include "setup/pages/preampsetup.h"
#include "setup/pages/qlivecontrol.h"
#include "setup/pages/recordcontrol.h"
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
// The number of rows in localShow(), and so the index of the first console show tab: the local
// tabs are 0 to 3 and the console's are 4 to 7. A row added to localShow() needs this raised with
// it.
constexpr int kConsoleShowTabs = 4;

// Gives null while there is no console tree or when the screen number is out of range, so callers
// must test the result before they compare or read it.
Cparam* screenPage (int screen)
{
    return consoleRoot != nullptr && screen >= 0 && screen < Cstate::kScreenCount ? consoleRoot->stat->pages[static_cast<size_t> (screen)]
                                                                                   : nullptr;
}

// A null leaf is skipped, so callers need to test only the tree that holds it.
void setLocal (Cparam* leaf, int value)
{
    if (leaf != nullptr)
        leaf->setValue (value);
}

} // namespace

//==============================================================================
ScreenTabbedComponent::ScreenTabbedComponent (int screenNumber) : screen (screenNumber) {}

// May be called more than once; later rows are appended, which is how the console show and the
// card recorder follow the tabs before them. The tables are shared, but makePage runs here, so
// each bar gets pages of its own.
void ScreenTabbedComponent::addTabs (const std::vector<TabRow>& rows)
{
    for (const TabRow& row : rows)
    {
        TabPage tab = row.makePage();
        // One entry is pushed for each tab, in step with addPage, so that an index into
        // shownHandlers is also a tab index.
        shownHandlers.push_back (std::move (tab.shown));
        addPage (row.name, tab.page, true, TabPictures::draw (row.picture, false), TabPictures::draw (row.picture, true), std::move (tab.handler));
    }
}

void ScreenTabbedComponent::addSharedTab (const TabRow& row, juce::Component& page, PageHandler handler)
{
    // The empty entry holds this tab's place; without it the handlers of all later tabs would be
    // off by one.
    shownHandlers.emplace_back();
    addPage (row.name, &page, false, TabPictures::draw (row.picture, false), TabPictures::draw (row.picture, true), std::move (handler));
}

// The index is checked because no tab may be current, and the handler because most pages have
// none: calling an empty std::function throws.
void ScreenTabbedComponent::pageShown (int tab)
{
    if (tab >= 0 && tab < static_cast<int> (shownHandlers.size()) && shownHandlers[static_cast<size_t> (tab)])
        shownHandlers[static_cast<size_t> (tab)]();
}

void ScreenTabbedComponent::handleMessage (const Cmessage& record)
{
    // Compared by address: the record must come from this very leaf, not merely from one with the
    // same value. With no console tree the page is null and the record goes straight to the pages.
    if (Cparam* page = screenPage (screen); page != nullptr && record.pointer == page)
    {
        const int tab = tabForPage (page->getValue());
        if (tab == kNoTabChange)
        {
            // The value is about this screen but chooses no tab, such as 0 on the ASSIGN screen or
            // 4 on the METER screen, so the pages get the record after all.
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
// The tabs of every module, in their order.
namespace ModuleTabs
{
// After "Connection", the connection page, which the main content component owns.
const std::vector<TabRow>& setup()
{
    // Built once, at the first call. The rows hold factories and not pages, so nothing of the user
    // interface is created until addTabs runs them.
    static const std::vector<TabRow> rows {
        { "Mixer", TabPictures::mixerSetup,
          []
          {
              // The first pair of brackets makes the factory, the second runs it. The cast below
              // is sound because this factory has just built a MixerSetup.
              TabPage tab = pageOf<MixerSetup>()();
              // After a restore of the factory libraries the library pages read their entries again.
              static_cast<MixerSetup*> (tab.page)->onLibrariesRestored = [] { refreshLibraryEntries(); };
              return tab;
          } },
        { "GUI Prefs", TabPictures::guiPrefs, pageOf<GuiSetup>() },
        { "Midi Control", TabPictures::midiControl, pageOf<MidiSetup>() },
        { "Preamps", TabPictures::preamps, pageOf<PreampSetup>() },
        { "Card", TabPictures::card, pageOf<CardSetup>() },
    };
    return rows;
}

const std::vector<TabRow>& routing()
{
    // RoutingModuleTabbedComponent::tabForPage counts on this order. The number given to
    // RoutRouting is not the tab index: "Aux Output" is tab 3 with number 3, but "Card Output" is
    // tab 6 with number 5, since the delay and Vq pages are of other classes.
    static const std::vector<TabRow> rows {
        { "Inputs", TabPictures::inputs, pageOf<RoutRouting> (0) },
        { "Output 1-16", TabPictures::outputs, pageOf<RoutRouting> (1) },
        { "Output Delay", TabPictures::outputDelay, pageOf<RoutDelay>() },
        { "Aux Output", TabPictures::auxOutput, pageOf<RoutRouting> (3) },
        { "Tressbus", TabPictures::tressbus, pageOf<RoutRouting> (4) },
        { "Vq Setup", TabPictures::vqSetup, pageOf<RoutVqSetup>() },
        { "Card Output", TabPictures::cardOutput, pageOf<RoutRouting> (5) },
        { "AES50 A/B", TabPictures::aes50, pageOf<RoutRouting> (6) },
        { "XLR Output", TabPictures::xlrOutput, pageOf<RoutRouting> (7) },
    };
    return rows;
}

// The local show's tabs and its safes.
const std::vector<TabRow>& localShow()
{
    static const std::vector<TabRow> rows {
        { "Cues", TabPictures::cues, pageOf<CueControl> (1) },
        { "Scenes", TabPictures::scenes, pageOf<SceneControl> (1) },
        { "Snippets", TabPictures::snippets, pageOf<SnippetControl> (1) },
        { "Mixer Safes", TabPictures::mixerSafes, pageOf<SceneSafes>() },
    };
    return rows;
}

// The console show's tabs, while connected.
const std::vector<TabRow>& consoleShow()
{
    static const std::vector<TabRow> rows {
        { "Cues", TabPictures::consoleCues, pageOf<CueControl> (0) },
        { "Scenes", TabPictures::consoleScenes, pageOf<SceneControl> (0) },
        { "Snippets", TabPictures::consoleSnippets, pageOf<SnippetControl> (0) },
        { "Midi", TabPictures::cueMidi, pageOf<ScenesMidi>() },
    };
    return rows;
}

const std::vector<TabRow>& library()
{
    // The console's page value is used unchanged as the tab index, so the rows must stay in the
    // order of its pages: 0 is "Channel", 2 is "Routing".
    static const std::vector<TabRow> rows {
        { "Channel", TabPictures::channelPresets, pageOf<LibraryChannel>() },
        { "Effects", TabPictures::effectsPresets, pageOf<LibraryEffects>() },
        { "Routing", TabPictures::routingPresets, pageOf<LibraryRouting>() },
    };
    return rows;
}

const std::vector<TabRow>& monitor()
{
    // As with the libraries, the console's page value is the row's index, so 3 opens "Oscillator".
    static const std::vector<TabRow> rows {
        { "Monitor", TabPictures::monitor, pageOf<MonitorControl>() },
        { "Talkback A", TabPictures::talkbackA, pageOf<TalkbackControl> (0) },
        { "Talkback B", TabPictures::talkbackB, pageOf<TalkbackControl> (1) },
        { "Oscillator", TabPictures::oscillator, pageOf<OscControl>() },
    };
    return rows;
}

const std::vector<TabRow>& assign()
{
    // The row index is the set number, which getUserControl relies on; the console's page is one
    // higher, so page 2 opens "Set B".
    static const std::vector<TabRow> rows {
        { "Set A", TabPictures::setA, pageOf<UserControl> (0) },
        { "Set B", TabPictures::setB, pageOf<UserControl> (1) },
        { "Set C", TabPictures::setC, pageOf<UserControl> (2) },
    };
    return rows;
}

// The USB recorder; the card's recorder only with a recorder card.
const std::vector<TabRow>& usbRecorder()
{
    static const std::vector<TabRow> rows { { "USB Recorder", TabPictures::usbRecorder, pageOf<RecordControl>() } };
    return rows;
}

const std::vector<TabRow>& cardRecorder()
{
    // The cast gives the argument that pageOf stores the type of a component pointer; a bare
    // nullptr would be deduced as std::nullptr_t.
    static const std::vector<TabRow> rows { { "Live SD-Recorder", TabPictures::sdRecorder, pageOf<QliveControl> (static_cast<juce::Component*> (nullptr)) } };
    return rows;
}

// Tab i shows meter set i + 1 (the "Mix Bus" tab: see MeterModule).
const std::vector<TabRow>& meters()
{
    static const std::vector<TabRow> rows {
        { "Channel", TabPictures::channelMeters, pageOf<Meterinput>() },
        { "Mix Bus", TabPictures::mixBusMeters, pageOf<Meteroutput>() },
        { "Aux/FX", TabPictures::auxFxMeters, pageOf<Meterreturn>() },
        { "In/Out", TabPictures::inOutMeters, pageOf<Meterio>() },
    };
    return rows;
}
} // namespace ModuleTabs

//==============================================================================
SetupModuleTabbedComponent::SetupModuleTabbedComponent (ConnectPage* connectPage) : ScreenTabbedComponent (kScreenSetup)
{
    // Without a connection page the bar starts at "Mixer" and every later index is one lower. The
    // row's factory stays empty because addSharedTab never runs it. The handler keeps the plain
    // pointer, so the page must outlive this bar.
    if (connectPage != nullptr)
        addSharedTab ({ "Connection", TabPictures::connection, {} }, *connectPage,
                      [connectPage] (const Cmessage& record) { connectPage->handleMessage (record); });
    addTabs (ModuleTabs::setup());
}

// Looks tabs up by name because the "Connection" tab may be absent: page 4 gives "GUI Prefs",
// which is tab 2 with the connection page and tab 1 without it. The names here must match those of
// the rows exactly.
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
    // Page 3 in a bar without "Connection" ends here: the record is taken and the current tab
    // stays.
    return index >= 0 ? index : kKeepTab;
}

SetupModule::SetupModule (ConnectPage* page) : ModuleComponent ("SetupModule", std::make_unique<SetupModuleTabbedComponent> (page))
{
    receiveRecords (RecordReceivers::setupModule);
}

void SetupModule::tabChanged()
{
    // There is no content component while no tab is current, for example after a page value that
    // names no tab.
    if (juce::Component* page = getTabs().getCurrentContentComponent())
        page->resized();
}

//==============================================================================
RoutingModuleTabbedComponent::RoutingModuleTabbedComponent() : ScreenTabbedComponent (kScreenRoute) { addTabs (ModuleTabs::routing()); }

int RoutingModuleTabbedComponent::tabForPage (int page) const
{
    // HOME, ANAOUT, AUXOUT, W71OUT, CARDOUT, AES50A, AES50B, XLROUT: both AES50 ports share the
    // "AES50 A/B" tab.
    static constexpr int kTabs[] = { 0, 1, 3, 4, 6, 7, 7, 8 };
    // Page 5 gives tab 7. "Output Delay" (2) and "Vq Setup" (5) are reached by none of the listed
    // pages. Page 8 gives 9, past the last tab 8, so the bar is left without a current tab.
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
    // The local tabs come first in either case, so their indices are the same with and without the
    // console show.
    addTabs (ModuleTabs::localShow());
    if (withConsoleShow)
        addTabs (ModuleTabs::consoleShow());
}

int SceneModuleTabbedComponent::tabForPage (int page) const
{
    // Asked anew for each record, whereas the console tabs were added or left out at construction.
    // Offline the record is taken without effect and does not reach the pages.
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

// A preference of 0 to 2 is itself the tab index. From 3 on the console's mode decides: mode 1
// gives tab 5, the console's scenes, when connected and tab 1, the local scenes, when not. Without
// a console tree the first tab is used.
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
    // Whether the console show is there is read from the tabs just built (8 against 4) and not
    // from the link, so the index fits this bar even if the link has changed in the meantime.
    const int tab = firstTab (getTabs().getNumTabs() > kConsoleShowTabs);
    getTabs().setCurrentTabIndex (tab, false);
    getTabs().lightCurrentTab();
    // The starting tab is chosen without a change message, so its index is written to the local
    // tree here.
    if (Clocal* local = localTree())
        setLocal (local->scenes->tabidx, tab);
    receiveRecords (RecordReceivers::showControlModule);
}

void SceneModule::tabChanged()
{
    if (Clocal* local = localTree())
    {
        // The selection is cleared before the new tab index is written, so whoever reacts to the
        // index finds the selection already at 0.
        setLocal (local->scenes->select, 0);
        setLocal (local->scenes->tabidx, getTabs().getCurrentTabIndex());
    }
}

//==============================================================================
LibraryModuleTabbedComponent::LibraryModuleTabbedComponent() : ScreenTabbedComponent (kScreenLib) { addTabs (ModuleTabs::library()); }

LibraryModule::LibraryModule() : ModuleComponent ("LibraryModule", std::make_unique<LibraryModuleTabbedComponent>())
{
    receiveRecords (RecordReceivers::libraryModule);
}

void LibraryModule::tabChanged()
{
    // An entry number chosen in one library does not carry over to the next one.
    if (Clocal* local = localTree())
        setLocal (local->lib->select, 0);
}

//==============================================================================
MonitorModuleTabbedComponent::MonitorModuleTabbedComponent() : ScreenTabbedComponent (kScreenMon) { addTabs (ModuleTabs::monitor()); }

MonitorModule::MonitorModule() : ModuleComponent ("MonitorModule", std::make_unique<MonitorModuleTabbedComponent>())
{
    receiveRecords (RecordReceivers::monitorModule);
}

//==============================================================================
AssignModuleTabbedComponent::AssignModuleTabbedComponent() : ScreenTabbedComponent (kScreenAssign) { addTabs (ModuleTabs::assign()); }

AssignModule::AssignModule() : ModuleComponent ("AssignModule", std::make_unique<AssignModuleTabbedComponent>())
{
    receiveRecords (RecordReceivers::assignModule);
}

UserControl& AssignModule::getUserControl (int set)
{
    // Out-of-range sets are clamped: -1 gives set A and 5 gives set C. The reference is valid only
    // while the bar has its three tabs and each holds a UserControl, as the table in assign()
    // provides.
    return *dynamic_cast<UserControl*> (getTabs().getTabContentComponent (juce::jlimit (0, 2, set)));
}

//==============================================================================
RecorderModuleTabbedComponent::RecorderModuleTabbedComponent (bool withCardRecorder) : ScreenTabbedComponent (kScreenUsb)
{
    // The USB recorder is tab 0 with or without a card, which makes 0 a sound fallback for the
    // preference.
    addTabs (ModuleTabs::usbRecorder());
    if (withCardRecorder)
        addTabs (ModuleTabs::cardRecorder());
}

void RecorderModuleTabbedComponent::handleMessage (const Cmessage& record)
{
    // The preference is handled before the screen's page and its record is taken here. A value
    // without a tab falls back to 0: with the USB tab alone, a 1 still shows the USB recorder,
    // where the base class would leave no tab current.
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
    // Must come before the posts below, so that the module is registered when their records are
    // handed out.
    receiveRecords (RecordReceivers::recorderModule);
    // The card's page shows its session and times at once.
    if (getTabs().getNumTabs() > 1)
    {
        // consoleRoot needs no test here: a second tab is added only when the tree existed and its
        // card type was a recorder's.
        consoleRoot->urecHelper->sessionpos->postChange();
        consoleRoot->urecHelper->sessionlen->postChange();
        consoleRoot->stat->urec->etime->postChange();
    }
}

//==============================================================================
MeterModuleTabbedComponent::MeterModuleTabbedComponent() : ScreenTabbedComponent (kScreenMeter) { addTabs (ModuleTabs::meters()); }

MeterModule::MeterModule() : ModuleComponent ("MeterModule", std::make_unique<MeterModuleTabbedComponent>())
{
    receiveRecords (RecordReceivers::meterModule);
}

// Closes a subscription that is still open when the module goes; after an earlier stop this does
// nothing.
MeterModule::~MeterModule() { stopMeters(); }

// Not guarded by running, because it is called again when a connection is made while the window is
// open and must then open the set once more.
void MeterModule::startMeters()
{
    running = true;
    subscription.open (meterTab);
}

void MeterModule::stopMeters()
{
    // Keeps the subscription from being closed twice, as when the window closes and the module is
    // destroyed afterwards.
    if (! running)
        return;
    running = false;
    subscription.close();
}

// Acts only on a real change: with no current tab, or the same one again, the subscription and the
// scales are left alone.
void MeterModule::tabChanged()
{
    const int current = getTabs().getCurrentTabIndex();
    if (current < 0 || current == meterTab)
        return;
    meterTab = current;
    // While the window is closed only meterTab moves on; the next startMeters opens the set of
    // that tab.
    if (running)
        subscription.changeTab (meterTab);
    // The cast holds because the constructor hands the base a MeterModuleTabbedComponent. The new
    // page's scales are reset whether or not the meters are running.
    static_cast<ScreenTabbedComponent&> (getTabs()).pageShown (meterTab);
}
