#include "modules.h"

#include "connectpage.h"

ModuleComponent::ModuleComponent (const juce::String& name)
{
    setName (name);
    setOpaque (true);
    tabs.setTabBarDepth (36);
    addAndMakeVisible (tabs);
    tabs.getTabbedButtonBar().addChangeListener (this);
    setWantsKeyboardFocus (true);
}

ModuleComponent::~ModuleComponent() { tabs.getTabbedButtonBar().removeChangeListener (this); }

void ModuleComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff111111));
    g.setColour (juce::Colour (0xffbdbbba));
    g.drawRect (getLocalBounds(), 2);
}

void ModuleComponent::resized() { tabs.setBounds (getLocalBounds().reduced (2)); }

AssignModule::AssignModule() : ModuleComponent ("AssignModule")
{
    for (const char* name : { "Set A", "Set B", "Set C" })
        getTabs().addTab (name, juce::Colour (0xff3e3e3e), nullptr, false);
}

RecorderModule::RecorderModule (MainContentComponent& ownerComponent) : ModuleComponent ("RecorderModule"), owner (ownerComponent) {}

UserAssigns::UserAssigns (int assignSet) : set (assignSet) { setName ("UserAssigns"); }

RtaModule::RtaModule (MainContentComponent& ownerComponent) : owner (ownerComponent) { setName ("RtaModule"); }

MainSoloMeter::MainSoloMeter() { setName ("MainSoloMeter"); }

void SetupModule::handleMessage (const Cmessage& record)
{
    if (connectPage != nullptr)
        connectPage->handleMessage (record);
}
