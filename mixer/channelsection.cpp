#include "mixer/channelsection.h"

#include "link/consolelink.h"
#include "link/linkleaves.h"
#include "widgets/frame/frameservices.h"

ChannelSection::ChannelSection()
{
    setName ("ChannelSection");
    static const char* const tabNames[kTabs] = { "Mixer", "Channel", "Config", "Gate", "Dyn", "EQ", "Sends", "Main", "FX1 - 4", "FX5 - 8" };
    tabs.setTabBarDepth (36);
    for (const char* name : tabNames)
        tabs.addTab (name, juce::Colour (0xff3e3e3e), nullptr, false);
    addAndMakeVisible (tabs);
    getTabBar().addChangeListener (this);
    registration = recordReceivers().add (RecordReceivers::channelSection, [this] (const Cmessage& record) { handleMessage (record); });
}

ChannelSection::~ChannelSection() { getTabBar().removeChangeListener (this); }

bool ChannelSection::handleMessage (const Cmessage& record)
{
    if (record.kind == 'N' && record.pointer != nullptr && record.pointer == linkleaves::local ("setup/network/status"))
        updateTitle();
    return false;
}

void ChannelSection::updateTitle()
{
    using namespace linkleaves;
    title = "Z74 EDIT ";
    if (consoleLinkConnected())
        title << "[" << juce::String (textOf (local ("setup/network/console"))) << ", IP: " << juce::String (textOf (local ("setup/network/ipaddr")))
              << "]";
    else
        title << "[Device: (Not Connected)]";
    frameServices().setMainWindowTitle (title);
}

void ChannelSection::resized() { tabs.setBounds (0, 0, 2258, kHeight); }

void ChannelSection::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // On the Mixer tab the section lies behind the fader viewport below its tab bar.
    if (getTabBar().getCurrentTabIndex() == 0)
        toBack();
    else
        toFront (false);
}
