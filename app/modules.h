#pragma once
// The module components that the module windows show, and the pages of other areas that the
// main content component creates once and hands every change record: the user-assign sets, the
// analyser and the main meter. Each has its final class, name and record handler; their tabs and
// pages are added by their own work.

#include "cmessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ConnectPage;
class MainContentComponent;

// A module component: a frame around the tabbed component of one area.
class ModuleComponent : public juce::Component, public juce::ChangeListener
{
public:
    explicit ModuleComponent (const juce::String& name);
    ~ModuleComponent() override;

    virtual void handleMessage (const Cmessage&) {}

    juce::TabbedComponent& getTabs() { return tabs; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

private:
    juce::TabbedComponent tabs { juce::TabbedButtonBar::TabsAtTop };
};

// The Setup module hands every record to the connection page (which it shows without owning).
class SetupModule : public ModuleComponent
{
public:
    explicit SetupModule (ConnectPage* page) : ModuleComponent ("SetupModule"), connectPage (page) {}
    void handleMessage (const Cmessage& record) override;

private:
    ConnectPage* const connectPage;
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
