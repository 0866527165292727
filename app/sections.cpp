#include "sections.h"

#include "croot.h"
#include "clocalprefs.h"

//==============================================================================
ChannelSection::ChannelSection (MainContentComponent& ownerComponent) : owner (ownerComponent)
{
    setName ("ChannelSection");
    static const char* const tabNames[kTabs] = { "Mixer", "Channel", "Config", "Gate", "Dyn", "EQ", "Sends", "Main", "FX1 - 4", "FX5 - 8" };
    tabs.setTabBarDepth (36);
    for (const char* name : tabNames)
        tabs.addTab (name, juce::Colour (0xff3e3e3e), nullptr, false);
    addAndMakeVisible (tabs);
    getTabBar().addChangeListener (this);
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

//==============================================================================
FaderSection::FaderSection (MainContentComponent& ownerComponent) : owner (ownerComponent) { setName ("FaderSection"); }

bool FaderSection::handleMessage (const Cmessage&) { return false; }

void FaderSection::showBank()
{
    if (consoleRoot == nullptr || consoleRoot->guiPrefs == nullptr)
        return;
    const Clocalprefs& prefs = *consoleRoot->guiPrefs;
    const int bank = juce::jlimit (0, Clocalprefs::kUserBanks - 1, prefs.activebank->getValue());
    const int count = prefs.banks[static_cast<size_t> (bank)]->count->getValue();
    if (count != shownCount)
    {
        shownCount = count;
        setBounds (getX(), getY(), count * kStripWidth, kHeight);
    }
    else
    {
        resized();
    }
}

void FaderSection::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xff111111)); }

//==============================================================================
MainSection::MainSection (MainContentComponent& ownerComponent) : owner (ownerComponent) { setName ("MainSection"); }

bool MainSection::handleMessage (const Cmessage&) { return false; }

void MainSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff2f2f2f));
    g.setColour (juce::Colour (0xff4b4b4b));
    g.drawRect (getLocalBounds());
}
