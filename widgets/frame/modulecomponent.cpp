/*
 * Builds the tabbed frame of a module and routes change records into its pages. Once
 * receiveRecords has registered the module, a record goes to handleMessage, which by default
 * passes it through the tab bar to the page handlers. A tab change, whether from a picture click
 * or from Shift with an arrow key, ends in the bar's change message, which relights the pictures
 * and then calls tabChanged. Tabs, pictures and handlers share one index, so pages must be added
 * through addPage.
 */
#include "widgets/frame/modulecomponent.h"

#include "widgets/controls/xbutton.h"

namespace
{
constexpr int kTabDepth = 36;
constexpr int kPictureSize = 36;
} // namespace

//==============================================================================
ModuleTabbedComponent::ModuleTabbedComponent() : juce::TabbedComponent (juce::TabbedButtonBar::TabsAtTop)
{
    setTabBarDepth (kTabDepth);
}

ModuleTabbedComponent::~ModuleTabbedComponent()
{
    // The base class deletes the tab buttons, and the pictures with them, only after this body, so
    // the pointers still hold here.
    for (iButton* picture : pictures)
        picture->removeListener (this);
}

void ModuleTabbedComponent::addPage (const juce::String& name, juce::Component* page, bool owned, const juce::Image& normal,
                                     const juce::Image& lit, PageHandler handler)
{
    // An empty handler is stored too: skipping it would shift later handlers onto the wrong tabs.
    handlers.push_back (std::move (handler));
    addTab (name, juce::Colour (kTabColour), page, owned);
    auto* picture = new iButton();
    picture->setImages (normal, lit);
    picture->setSize (kPictureSize, kPictureSize);
    picture->addListener (this);
    pictures.add (picture);
    getTabbedButtonBar().getTabButton (getNumTabs() - 1)->setExtraComponent (picture, juce::TabBarButton::beforeText);
    lightCurrentTab();
}

void ModuleTabbedComponent::forwardToPages (const Cmessage& record)
{
    for (const PageHandler& handler : handlers)
        if (handler)
            handler (record);
}

void ModuleTabbedComponent::forwardToCurrentPage (const Cmessage& record)
{
    const int current = getCurrentTabIndex();
    if (current >= 0 && current < static_cast<int> (handlers.size()) && handlers[static_cast<size_t> (current)])
        handlers[static_cast<size_t> (current)](record);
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
        // The bar's change message arrives later, and not at all when this tab was already
        // current, so the pictures are set here.
        lightCurrentTab();
        return;
    }
    for (int i = 0; i < pictures.size(); ++i)
        pictures[i]->setToggleState (i == 0, juce::dontSendNotification);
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

void ModuleComponent::receiveRecords (int rank)
{
    // The lambda keeps this; registration is declared after tabs and so is destroyed before the
    // tabs that a record would reach.
    registration = recordReceivers().add (rank, [this] (const Cmessage& record) { handleMessage (record); });
}

void ModuleComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff111111));
    g.setColour (juce::Colour (0xffbdbbba));
    g.drawRect (getLocalBounds(), 2);
}

// The inset of 2 matches the border that paint draws, which the tabs would otherwise cover.
void ModuleComponent::resized() { tabs->setBounds (getLocalBounds().reduced (2)); }

bool ModuleComponent::keyPressed (const juce::KeyPress& key)
{
    const bool left = key == juce::KeyPress (juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0);
    const bool right = key == juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0);
    if (! left && ! right)
        return false;
    // With three tabs, Shift+Right on index 2 gives 3, which is out of range: the tab stays, but
    // the key still counts as handled.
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
