#include "modules.h"

#include "apppictures.h"
#include "connectpage.h"
#include "croot.h"
#include "cstate.h"
#include "xbutton.h"

namespace
{
constexpr int kTabDepth = 36;
constexpr int kPictureSize = 36;
const juce::Colour kTabColour (0xff3e3e3e);
constexpr int kScreenSetup = 3;
} // namespace

//==============================================================================
ModuleTabbedComponent::ModuleTabbedComponent() : juce::TabbedComponent (juce::TabbedButtonBar::TabsAtTop)
{
    setTabBarDepth (kTabDepth);
}

ModuleTabbedComponent::~ModuleTabbedComponent()
{
    for (iButton* picture : pictures)
        picture->removeListener (this);
}

void ModuleTabbedComponent::addPage (const juce::String& name, juce::Component* page, bool owned, const juce::Image& normal,
                                     const juce::Image& lit)
{
    addTab (name, kTabColour, page, owned);
    auto* picture = new iButton();
    picture->setImages (normal, lit);
    picture->setSize (kPictureSize, kPictureSize);
    picture->addListener (this);
    pictures.add (picture);
    getTabbedButtonBar().getTabButton (getNumTabs() - 1)->setExtraComponent (picture, juce::TabBarButton::beforeText);
    lightCurrentTab();
}

int ModuleTabbedComponent::findTab (const juce::String& name) const { return getTabNames().indexOf (name); }

iButton* ModuleTabbedComponent::getTabPicture (int index) const { return pictures[index]; }

void ModuleTabbedComponent::lightCurrentTab()
{
    const int current = getCurrentTabIndex();
    for (int i = 0; i < pictures.size(); ++i)
        pictures[i]->setToggleState (i == current, juce::dontSendNotification);
}

void ModuleTabbedComponent::buttonClicked (juce::Button* button)
{
    const int index = pictures.indexOf (static_cast<iButton*> (button));
    if (index >= 0)
    {
        setCurrentTabIndex (index, true);
        lightCurrentTab();
        return;
    }
    for (int i = 0; i < pictures.size(); ++i)
        pictures[i]->setToggleState (i == 0, juce::dontSendNotification);
}

//==============================================================================
SetupModuleTabbedComponent::SetupModuleTabbedComponent (ConnectPage* page) : connectPage (page)
{
    if (connectPage != nullptr)
        addPage ("Connection", connectPage, false, AppPictures::connectionTabNormal(), AppPictures::connectionTabLit());
}

juce::String SetupModuleTabbedComponent::tabForConsolePage (int page)
{
    switch (page)
    {
        case 0: // GLOB
        case 1: // CONF
            return "Mixer";
        case 2: return "Midi Control"; // REMOTE
        case 3: return "Connection";   // NETW
        case 4: return "GUI Prefs";    // NAMES
        case 5: return "Preamps";      // PREAMPS
        case 6: // CARD
        case 7: // the card's recorder page
            return "Card";
        default: return {};
    }
}

void SetupModuleTabbedComponent::handleMessage (const Cmessage& record)
{
    Cparam* pageLeaf = consoleRoot != nullptr ? consoleRoot->stat->pages[kScreenSetup] : nullptr;
    if (pageLeaf != nullptr && record.pointer == pageLeaf)
    {
        // A page whose tab this module does not have leaves the current tab shown.
        const int tab = findTab (tabForConsolePage (pageLeaf->getValue()));
        if (tab >= 0)
            setCurrentTabIndex (tab, true);
        return;
    }
    if (connectPage != nullptr)
        connectPage->handleMessage (record);
}

//==============================================================================
ModuleComponent::ModuleComponent (const juce::String& name, std::unique_ptr<ModuleTabbedComponent> tabbedComponent)
    : tabs (tabbedComponent != nullptr ? std::move (tabbedComponent) : std::make_unique<ModuleTabbedComponent>())
{
    setName (name);
    setOpaque (true);
    addAndMakeVisible (*tabs);
    tabs->getTabbedButtonBar().addChangeListener (this);
    setWantsKeyboardFocus (true);
}

ModuleComponent::~ModuleComponent() { tabs->getTabbedButtonBar().removeChangeListener (this); }

void ModuleComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff111111));
    g.setColour (juce::Colour (0xffbdbbba));
    g.drawRect (getLocalBounds(), 2);
}

void ModuleComponent::resized() { tabs->setBounds (getLocalBounds().reduced (2)); }

bool ModuleComponent::keyPressed (const juce::KeyPress& key)
{
    const bool left = key == juce::KeyPress (juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0);
    const bool right = key == juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0);
    if (! left && ! right)
        return false;
    const int next = tabs->getCurrentTabIndex() + (right ? 1 : -1);
    if (next >= 0 && next < tabs->getNumTabs())
        tabs->setCurrentTabIndex (next, true);
    return true;
}

void ModuleComponent::changeListenerCallback (juce::ChangeBroadcaster*)
{
    tabs->lightCurrentTab();
    tabChanged();
}

//==============================================================================
SetupModule::SetupModule (ConnectPage* page) : ModuleComponent ("SetupModule", std::make_unique<SetupModuleTabbedComponent> (page)) {}

void SetupModule::tabChanged()
{
    if (juce::Component* page = getTabs().getCurrentContentComponent())
        page->resized();
}

AssignModule::AssignModule() : ModuleComponent ("AssignModule")
{
    for (const char* name : { "Set A", "Set B", "Set C" })
        getTabs().addTab (name, kTabColour, nullptr, false);
}

RecorderModule::RecorderModule (MainContentComponent& ownerComponent) : ModuleComponent ("RecorderModule"), owner (ownerComponent) {}

UserAssigns::UserAssigns (int assignSet) : set (assignSet) { setName ("UserAssigns"); }

RtaModule::RtaModule (MainContentComponent& ownerComponent) : owner (ownerComponent) { setName ("RtaModule"); }

MainSoloMeter::MainSoloMeter() { setName ("MainSoloMeter"); }
