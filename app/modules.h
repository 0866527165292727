#pragma once
// The module components that the module windows show (the user-assign pages are setup/'s, the
// analyser page and the main meter routing/'s). Each has its final class, name and record
// handler. The Setup module shows the connection page; the other modules' pages are added by
// their own work.

#include "model/queue/cmessage.h"
#include "setup/pages/assign/usercontrol.h"
#include "setup/pages/assign/userassigns.h"
#include "widgets/frame/modulecomponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class ConnectPage;
class MainContentComponent;

// The Setup module's tab bar. The console's SETUP screen page chooses the tab; every other record
// goes to the pages.
class SetupModuleTabbedComponent : public ModuleTabbedComponent
{
public:
    explicit SetupModuleTabbedComponent (ConnectPage* connectPage);
    void handleMessage (const Cmessage& record) override;
    // The tab that a SETUP screen page shows ("" for none).
    static juce::String tabForConsolePage (int page);

private:
    ConnectPage* const connectPage;
};

// The Setup module: the connection page (shown, not owned) and the setup pages.
class SetupModule : public ModuleComponent
{
public:
    explicit SetupModule (ConnectPage* page);

protected:
    // The page of the new tab is laid out again.
    void tabChanged() override;
};

class RoutingModule : public ModuleComponent
{
public:
    RoutingModule() : ModuleComponent ("RoutingModule") { receiveRecords (RecordReceivers::routingModule); }
};

class SceneModule : public ModuleComponent
{
public:
    SceneModule() : ModuleComponent ("SceneModule") { receiveRecords (RecordReceivers::showControlModule); }
};

class LibraryModule : public ModuleComponent
{
public:
    LibraryModule() : ModuleComponent ("LibraryModule") { receiveRecords (RecordReceivers::libraryModule); }
};

class MonitorModule : public ModuleComponent
{
public:
    MonitorModule() : ModuleComponent ("MonitorModule") { receiveRecords (RecordReceivers::monitorModule); }
};

// Edit Assigns: one tab per user-assign set. A record of the console's ASSIGN screen page above 0
// switches its tab bar to that set; every other record goes to the three pages.
class AssignModule : public ModuleComponent
{
public:
    AssignModule();
    ~AssignModule() override;
    juce::TabbedButtonBar& getTabBar() { return getTabs().getTabbedButtonBar(); }
    void handleMessage (const Cmessage& record) override;
    // The three "UserControl" pages, set A, B and C.
    void handleUserControls (const Cmessage& record);
    UserControl& getUserControl (int set) { return *userControls[static_cast<size_t> (set)]; }

private:
    std::array<std::unique_ptr<UserControl>, 3> userControls;
};

class RecorderModule : public ModuleComponent
{
public:
    explicit RecorderModule (MainContentComponent& owner);

private:
    [[maybe_unused]] MainContentComponent& owner;
};

class MeterModule : public ModuleComponent
{
public:
    MeterModule() : ModuleComponent ("MeterModule") { receiveRecords (RecordReceivers::meterModule); }
};

