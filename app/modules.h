#pragma once
// The module components that the module windows show, and the pages of other areas that the
// main content component creates once and hands every change record: the user-assign sets, the
// analyser and the main meter. Each has its final class, name and record handler. The Setup
// module shows the connection page; the other modules' pages are added by their own work.

#include "cmessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class ConnectPage;
class MainContentComponent;
class iButton;

// The tab bar of a module: its pages as tabs (colour 0xff3e3e3e, bar depth 36), each tab with a
// 36 x 36 picture button whose lit picture marks the current tab; a click on a tab's picture
// selects that tab. Pages are owned by the tab bar unless added as not owned.
class ModuleTabbedComponent : public juce::TabbedComponent, public juce::Button::Listener
{
public:
    ModuleTabbedComponent();
    ~ModuleTabbedComponent() override;

    void addPage (const juce::String& name, juce::Component* page, bool owned, const juce::Image& normal, const juce::Image& lit);
    // The index of the tab of that name, -1 when the module has no such tab.
    int findTab (const juce::String& name) const;
    // The picture button of tab i (null when there is no such tab).
    iButton* getTabPicture (int index) const;
    // Lights the picture of the current tab and switches the others off (without notification).
    void lightCurrentTab();

    void buttonClicked (juce::Button*) override;

    // One change record for the pages of this module.
    virtual void handleMessage (const Cmessage&) {}

private:
    juce::Array<iButton*> pictures; // owned by their tab buttons
};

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

// A module component: a frame around the tabbed component of one area. Shift+Left and
// Shift+Right step through its tabs.
class ModuleComponent : public juce::Component, public juce::ChangeListener
{
public:
    ModuleComponent (const juce::String& name, std::unique_ptr<ModuleTabbedComponent> tabs = {});
    ~ModuleComponent() override;

    virtual void handleMessage (const Cmessage& record) { tabs->handleMessage (record); }

    ModuleTabbedComponent& getTabs() { return *tabs; }

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

protected:
    // The module's own reaction to a change of its current tab.
    virtual void tabChanged() {}

private:
    std::unique_ptr<ModuleTabbedComponent> tabs;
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
    RoutingModule() : ModuleComponent ("RoutingModule") {}
};

class SceneModule : public ModuleComponent
{
public:
    SceneModule() : ModuleComponent ("SceneModule") {}
};

class LibraryModule : public ModuleComponent
{
public:
    LibraryModule() : ModuleComponent ("LibraryModule") {}
};

class MonitorModule : public ModuleComponent
{
public:
    MonitorModule() : ModuleComponent ("MonitorModule") {}
};

// Edit Assigns: one tab per user-assign set; the main content component switches its tab bar when
// the console shows the ASSIGN screen's page, and hands every other record to the three pages.
class AssignModule : public ModuleComponent
{
public:
    AssignModule();
    juce::TabbedButtonBar& getTabBar() { return getTabs().getTabbedButtonBar(); }
    // The three "UserControl" pages, set A, B and C.
    void handleUserControls (const Cmessage&) {}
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
    MeterModule() : ModuleComponent ("MeterModule") {}
};

// The page of one user-assign set (0 A, 1 B, 2 C).
class UserAssigns : public juce::Component
{
public:
    explicit UserAssigns (int set);
    void handleMessage (const Cmessage&) {}
    int getSet() const { return set; }

private:
    const int set;
};

// The analyser page.
class RtaModule : public juce::Component
{
public:
    explicit RtaModule (MainContentComponent& owner);
    void handleMessage (const Cmessage&) {}
    // Called each time the analyser window is shown.
    void start() {}

private:
    [[maybe_unused]] MainContentComponent& owner;
};

// The main meter: three level meters.
class MainSoloMeter : public juce::Component
{
public:
    MainSoloMeter();
    void handleMessage (const Cmessage&) {}
};
