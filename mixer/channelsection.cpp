#include "mixer/channelsection.h"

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

bool ChannelSection::handleMessage (const Cmessage&) { return false; }

void ChannelSection::resized() { tabs.setBounds (0, 0, 2258, kHeight); }

void ChannelSection::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // On the Mixer tab the section lies behind the fader viewport below its tab bar.
    if (getTabBar().getCurrentTabIndex() == 0)
        toBack();
    else
        toFront (false);
}
