#pragma once
// The module components that the module windows show: each a frame around a tab bar whose tabs
// hold the pages of one area (setup, routing, show control, libraries, monitor, user assigns,
// recorders, meters), each tab with a picture of its own. A tab bar follows the console's screen
// of its area: a record of that screen's page leaf chooses a tab and goes to no page; every
// other record goes to its pages, whether its window is open or not (the Meters module: only to
// the page of the current tab). The main content component creates the modules once (the
// Recorder module anew at each opening of its window, the Show Control and Routing modules anew
// when a connection comes or goes) and hands them every record through their registrations.

#include "app/tabpictures.h"
#include "model/queue/cmessage.h"
#include "routing/meters/metertabs.h"
#include "setup/pages/assign/userassigns.h"
#include "setup/pages/assign/usercontrol.h"
#include "widgets/frame/modulecomponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

class ConnectPage;
class MainContentComponent;

// A page as a tab holds it: the component, the handler that takes its share of the records, and
// what it does when its tab is shown (may be empty).
struct TabPage
{
    juce::Component* page = nullptr;
    ModuleTabbedComponent::PageHandler handler;
    std::function<void()> shown;
};

// One tab of a module: its name, its picture and how its page is built. Each module's tabs are a
// table of these rows, in the order of its tab bar.
struct TabRow
{
    const char* name;
    TabPictures::Tab picture;
    std::function<TabPage()> makePage;
};

// The factory of a page of that class, built with those arguments: the page takes the records
// through its handleMessage, and a meter page resets its scales when its tab is shown.
template <typename Page, typename... Args>
std::function<TabPage()> pageOf (Args... args)
{
    return [=] {
        auto* page = new Page (args...);
        TabPage tab { page, [page] (const Cmessage& record) { page->handleMessage (record); }, {} };
        if constexpr (requires (Page& p) { p.updateMeterScales(); })
            tab.shown = [page] { page->updateMeterScales(); };
        return tab;
    };
}

// A tab bar that follows one console screen ("/-stat/screen/<name>/page").
class ScreenTabbedComponent : public ModuleTabbedComponent
{
public:
    // What a page value chooses besides a tab index (an index that names no tab leaves no tab
    // shown): nothing (the record is taken), or no tab change at all (the pages get the record).
    static constexpr int kKeepTab = -1;
    static constexpr int kNoTabChange = -2;

    explicit ScreenTabbedComponent (int screen);

    void handleMessage (const Cmessage& record) override;
    // The tab that the screen's page value chooses.
    virtual int tabForPage (int page) const = 0;
    int getScreen() const { return screen; }
    // The page of that tab was shown.
    void pageShown (int tab);

protected:
    // Adds a tab for each row, each page owned by its tab.
    void addTabs (const std::vector<TabRow>& rows);
    // Adds a tab for a page that the tab does not own.
    void addSharedTab (const TabRow& row, juce::Component& page, PageHandler handler);
    // The pages' share of the records that choose no tab.
    virtual void handOn (const Cmessage& record) { forwardToPages (record); }

private:
    const int screen;
    std::vector<std::function<void()>> shownHandlers;
};

//==============================================================================
// Setup: "Connection" (the connection page, shown but not owned), "Mixer", "GUI Prefs", "Midi
// Control", "Preamps", "Card".
class SetupModuleTabbedComponent : public ScreenTabbedComponent
{
public:
    explicit SetupModuleTabbedComponent (ConnectPage* connectPage);
    int tabForPage (int page) const override;
};

class SetupModule : public ModuleComponent
{
public:
    explicit SetupModule (ConnectPage* page);

protected:
    // The page of the new tab is laid out again.
    void tabChanged() override;
};

//==============================================================================
// Routing: the nine patch bay, delay and loudspeaker pages.
class RoutingModuleTabbedComponent : public ScreenTabbedComponent
{
public:
    RoutingModuleTabbedComponent();
    int tabForPage (int page) const override;
};

class RoutingModule : public ModuleComponent
{
public:
    RoutingModule();

protected:
    // The tap position pop-up's choice starts again from the first.
    void tabChanged() override;
};

//==============================================================================
// Show Control: the local show's cues, scenes and snippets and the console show's safes; built
// while connected also the console show's cues, scenes, snippets and cue MIDI.
class SceneModuleTabbedComponent : public ScreenTabbedComponent
{
public:
    explicit SceneModuleTabbedComponent (bool withConsoleShow);
    // Only while connected; offline the console's SCENE pages choose nothing.
    int tabForPage (int page) const override;
};

class SceneModule : public ModuleComponent
{
public:
    SceneModule();
    // The first tab: the show-control preference, or the console's show-control mode.
    static int firstTab (bool connected);

protected:
    void tabChanged() override;
};

//==============================================================================
// Library: the channel, effects and routing preset libraries.
class LibraryModuleTabbedComponent : public ScreenTabbedComponent
{
public:
    LibraryModuleTabbedComponent();
    int tabForPage (int page) const override { return page; }
};

class LibraryModule : public ModuleComponent
{
public:
    LibraryModule();

protected:
    void tabChanged() override;
};

//==============================================================================
// Monitor: the monitor, talkback A and B and oscillator panels.
class MonitorModuleTabbedComponent : public ScreenTabbedComponent
{
public:
    MonitorModuleTabbedComponent();
    int tabForPage (int page) const override { return page; }
};

class MonitorModule : public ModuleComponent
{
public:
    MonitorModule();
};

//==============================================================================
// Edit Assigns: one tab per user-assign set. The console's ASSIGN page above 0 chooses the set;
// every other record goes to the three pages.
class AssignModuleTabbedComponent : public ScreenTabbedComponent
{
public:
    AssignModuleTabbedComponent();
    int tabForPage (int page) const override { return page > 0 ? page - 1 : kNoTabChange; }
};

class AssignModule : public ModuleComponent
{
public:
    AssignModule();
    juce::TabbedButtonBar& getTabBar() { return getTabs().getTabbedButtonBar(); }
    // The codes page of set 0 (A), 1 or 2.
    UserControl& getUserControl (int set);
};

//==============================================================================
// Recorder: the USB recorder, and the recorder card's page when the console's card is one of the
// two recorder cards at construction. The second show-control preference also chooses the tab.
class RecorderModuleTabbedComponent : public ScreenTabbedComponent
{
public:
    explicit RecorderModuleTabbedComponent (bool withCardRecorder);
    void handleMessage (const Cmessage& record) override;
    int tabForPage (int page) const override { return page; }
};

class RecorderModule : public ModuleComponent
{
public:
    explicit RecorderModule (MainContentComponent& owner);
    // Whether a card of that type records ("/-stat/xcardtype" 10 or 12).
    static bool isRecorderCard (int cardType) { return cardType == 10 || cardType == 12; }

private:
    [[maybe_unused]] MainContentComponent& owner;
};

//==============================================================================
// Meters: one page per meter set, and only the current tab's page gets the records. The METER
// page values 4 and up (the analyser) choose no tab and go on like any record.
class MeterModuleTabbedComponent : public ScreenTabbedComponent
{
public:
    MeterModuleTabbedComponent();
    int tabForPage (int page) const override { return page < 4 ? page : kNoTabChange; }

protected:
    void handOn (const Cmessage& record) override { forwardToCurrentPage (record); }
};

// The meter set of the current tab (tab + 1; the "Mix Bus" tab uses one of the default sets,
// which is never subscribed or unsubscribed here) is subscribed while the Meters window is open:
// when it opens, when a connection is made while it is open and when the tab changes; it is
// unsubscribed (while connected) when the tab changes and when the window closes.
class MeterModule : public ModuleComponent
{
public:
    static constexpr int kMixBusTab = 1;

    MeterModule();
    ~MeterModule() override;

    // The Meters window opened (or a connection was made while it is open): subscribes the
    // current tab's set.
    void startMeters();
    // The Meters window closed: unsubscribes the current tab's set.
    void stopMeters();
    bool metersRunning() const { return running; }
    int getMeterTab() const { return meterTab; }
    // The meter set of a tab, or -1 for the "Mix Bus" tab.
    static int meterSetOf (int tab) { return MeterTabSubscription::setOfTab (tab); }

protected:
    void tabChanged() override;

private:
    int meterTab = 0;
    bool running = false;
    MeterTabSubscription subscription;
};
