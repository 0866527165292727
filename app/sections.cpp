#include "sections.h"

#include "apppictures.h"
#include "clocalprefs.h"
#include "croot.h"
#include "modulewindows.h"
#include "xbutton.h"

namespace
{
constexpr int kSetupWindowState = 1;

Cparam* setupOpenFlag()
{
    return consoleRoot != nullptr && consoleRoot->guiPrefs != nullptr ? consoleRoot->guiPrefs->windowStates[kSetupWindowState]->actpage : nullptr;
}

bool compactMode() { return consoleRoot != nullptr && consoleRoot->guiPrefs->maincompact->getValue() != 0; }
} // namespace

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
MainSection::MainSection (MainContentComponent& ownerComponent) : owner (ownerComponent)
{
    setName ("MainSection");
    setupButton = std::make_unique<iButton>();
    setupButton->setImages (AppPictures::setupNormal(), AppPictures::setupLit());
    setupButton->setClickingTogglesState (true);
    setupButton->addListener (this);
    if (Cparam* flag = setupOpenFlag())
        setupButton->setToggleState (flag->getValue() == 1, juce::dontSendNotification);
    addAndMakeVisible (*setupButton);
    resized();
}

MainSection::~MainSection() { setupButton->removeListener (this); }

bool MainSection::handleMessage (const Cmessage& record)
{
    if (Cparam* flag = setupOpenFlag(); record.kind == 'N' && flag != nullptr && record.pointer == flag)
        setupButton->setToggleState (flag->getValue() == 1, juce::dontSendNotification);
    return false;
}

void MainSection::resized() { setupButton->setBounds (10, 6, 36, 36); }

void MainSection::buttonClicked (juce::Button* button)
{
    if (button != setupButton.get())
        return;
    toggleSetupWindow (setupButton->getToggleState());
    juce::ModalComponentManager::getInstance()->bringModalComponentsToFront();
}

void MainSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff2f2f2f));
    g.setColour (juce::Colour (0xff8a8a8a));
    g.fillRect (0, 0, 2, getHeight());
    g.setColour (juce::Colour (0xffededed));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    const juce::Rectangle<int> caption = compactMode() ? juce::Rectangle<int> (8, 40, 40, 16) : juce::Rectangle<int> (8, 40, 36, 16);
    g.drawText ("Setup", caption, juce::Justification::centred, false);
}
