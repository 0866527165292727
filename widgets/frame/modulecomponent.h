#pragma once
// The frame of a module: a tabbed component whose tabs carry picture buttons, inside a module
// component that module windows show. Pages of every library are hosted in them.

#include "model/queue/cmessage.h"
#include "model/queue/receivers.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

class iButton;

// The tab bar of a module: its pages as tabs (colour 0xff3e3e3e, bar depth 36), each tab with a
// 36 x 36 picture button whose lit picture marks the current tab; a click on a tab's picture
// selects that tab. Pages are owned by the tab bar unless added as not owned.
class ModuleTabbedComponent : public juce::TabbedComponent, public juce::Button::Listener
{
public:
    static constexpr juce::uint32 kTabColour = 0xff3e3e3e;

    ModuleTabbedComponent();
    ~ModuleTabbedComponent() override;

    // A page's record handler: what the tab bar hands it of the records it receives.
    using PageHandler = std::function<void (const Cmessage&)>;

    void addPage (const juce::String& name, juce::Component* page, bool owned, const juce::Image& normal, const juce::Image& lit,
                  PageHandler handler = {});
    // The index of the tab of that name, -1 when the module has no such tab.
    int findTab (const juce::String& name) const;
    // The picture button of tab i (null when there is no such tab).
    iButton* getTabPicture (int index) const;
    // Lights the picture of the current tab and switches the others off (without notification).
    void lightCurrentTab();

    void buttonClicked (juce::Button*) override;

    // One change record for the pages of this module: by default every page gets it.
    virtual void handleMessage (const Cmessage& record) { forwardToPages (record); }
    // Hands the record to every page's handler, in tab order.
    void forwardToPages (const Cmessage& record);
    // Hands the record to the handler of the current tab's page only.
    void forwardToCurrentPage (const Cmessage& record);

private:
    juce::Array<iButton*> pictures; // owned by their tab buttons
    std::vector<PageHandler> handlers;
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

    // Registers the module's handleMessage with the change-record receivers at that rank; the
    // registration ends with the module.
    void receiveRecords (int rank);

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

protected:
    // The module's own reaction to a change of its current tab.
    virtual void tabChanged() {}

private:
    std::unique_ptr<ModuleTabbedComponent> tabs;
    RecordReceivers::Registration registration;
};
