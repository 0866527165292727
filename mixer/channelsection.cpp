/*
 * Builds the ten tabbed pages, feeds them change records and reacts to tab changes. Records arrive
 * through the registration, pass through routeChannelRecord and come back as calls to the target
 * methods, which pick a page by tab number. A change of tab ends in changeListenerCallback, which
 * binds the new strip page, subscribes the meter sets and puts the section in front of or behind
 * its siblings. Tab numbers index the names, the contents and, less one, the strip pages, so these
 * must keep the same order.
 */
#include "mixer/channelsection.h"

#include "mixer/mixerpictures.h"
#include "mixer/strips/stripnodes.h"
#include "model/queue/dispatcher.h"
#include "widgets/controls/xbutton.h"
#include "widgets/frame/frameservices.h"
#include "widgets/selectors/namepopup.h"
#include "widgets/selectors/selectorpopup.h"

namespace
{
constexpr const char* kTabNames[ChannelSection::kTabs] = { "Mixer", "Channel", "Config", "Gate", "Dyn", "EQ", "Sends", "Main", "FX1 - 4", "FX5 - 8" };
// The meter sets of the selected channel and of the effects pages, subscribed on every tab change.
constexpr int kSectionMeterSets[] = { 6, 9, 14, 10 };

// The first name field below a component that is on screen and opens the pop-up when clicked
// (the Sends page's destination names do not).
NameField* showingNameField (juce::Component& parent)
{
    // The search runs depth first, so a field nested in an earlier child wins over a later
    // sibling.
    for (auto* child : parent.getChildren())
    {
        if (auto* field = dynamic_cast<NameField*> (child); field != nullptr && field->isShowing() && field->clickable)
            return field;
        if (NameField* found = showingNameField (*child))
            return found;
    }
    return nullptr;
}
} // namespace

ChannelSection::ChannelSection (MixerOwner& ownerComponent) : owner (ownerComponent)
{
    setName ("ChannelSection");
    tabs.setTabBarDepth (36);
    addAndMakeVisible (tabs);

    mixerPage = std::make_unique<ChannelMixer> (owner);
    detailPage = std::make_unique<ChannelDetail> (owner);
    configPage = std::make_unique<ChannelConfig> (owner);
    gatePage = std::make_unique<ChannelGate> (owner);
    dynPage = std::make_unique<ChannelComp> (owner);
    eqPage = std::make_unique<ChannelEq> (owner);
    sendsPage = std::make_unique<ChannelSends> (owner);
    mainPage = std::make_unique<ChannelMain> (owner);
    fxLowPage = std::make_unique<Cchanfx> (0);
    fxHighPage = std::make_unique<Cchanfx> (1);
    // Entry 0 is tab 1, as the Mixer is not a strip page; channelPage relies on this offset.
    pages = { detailPage.get(), configPage.get(), gatePage.get(), dynPage.get(), eqPage.get(), sendsPage.get(), mainPage.get() };
    juce::Component* const contents[kTabs] = { mixerPage.get(), pages[0], pages[1], pages[2], pages[3],
                                               pages[4],         pages[5], pages[6], fxLowPage.get(), fxHighPage.get() };
    for (int i = 0; i < kTabs; ++i)
        tabs.addPage (kTabNames[i], contents[i], false, MixerPictures::tabIcon (i, false), MixerPictures::tabIcon (i, true));

    getTabBar().addChangeListener (this);
    // The framework made the first tab added current while nobody listened: its change is
    // announced now, so that the whole reaction to it follows once the owner is built.
    if (getTabBar().getCurrentTabIndex() == mixerTab)
        getTabBar().sendChangeMessage();
    else
        getTabBar().setCurrentTabIndex (mixerTab, true);
    // The change message is delivered later by the message loop, so the first tab's picture is lit
    // here without waiting for it.
    tabs.lightCurrentTab();
    // Registered last, so that no record can reach a page before it exists.
    registration = recordReceivers().add (RecordReceivers::channelSection, [this] (const Cmessage& record) { handleMessage (record); });
}

ChannelSection::~ChannelSection()
{
    // Record delivery ends first, before the pages that handleMessage reaches are destroyed.
    registration.reset();
    getTabBar().removeChangeListener (this);
}

bool ChannelSection::handleMessage (const Cmessage& record)
{
    routeChannelRecord (record, *this);
    return false;
}

void ChannelSection::resized() { tabs.setBounds (0, 0, 2258, kHeight); }

bool ChannelSection::keyPressed (const juce::KeyPress& key)
{
    const juce::ModifierKeys mods = key.getModifiers();
    if (key.getKeyCode() == juce::KeyPress::escapeKey && ! mods.isShiftDown() && ! mods.isCtrlDown() && ! mods.isAltDown())
        getTabBar().setCurrentTabIndex (mixerTab, true);
    // Escape returns false too, so the key press still travels on to the parent components.
    return false;
}

void ChannelSection::changeListenerCallback (juce::ChangeBroadcaster*)
{
    const int tab = currentTab();
    mixerPage->endMove();
    tabs.lightCurrentTab();
    const int selidx = strips::selectedStrip();
    // Without a selected strip (a negative index) the page keeps its earlier binding.
    if (tab >= detailTab && tab <= mainTab && selidx >= 0)
        bindPage (tab, selidx);
    for (int set : kSectionMeterSets)
        owner.subscribeMeterSet (set);
    if (tab == mixerTab)
        toBack();
    else
        toFront (false);
    // Raised last, since bringing the section to the front could cover it.
    owner.bringWidthButtonToFront();
}

//==============================================================================
int ChannelSection::currentTab() const { return tabs.getCurrentTabIndex(); }

ChannelPage* ChannelSection::channelPage (int tab) const
{
    // For example, tab 5 (EQ) is entry 4; the Mixer, the effects tabs and -1 (no tab) give null.
    return tab >= detailTab && tab <= mainTab ? pages[static_cast<size_t> (tab - detailTab)] : nullptr;
}

void ChannelSection::pageRecord (int tab, const Cmessage& record)
{
    if (ChannelPage* page = channelPage (tab))
        page->handleMessage (record);
    else if (tab == fxLowTab || tab == fxHighTab)
        (tab == fxLowTab ? fxLowPage : fxHighPage)->handleMessage (record);
}

void ChannelSection::bindPage (int tab, int strip)
{
    if (ChannelPage* page = channelPage (tab))
        page->setChannel (strip);
}

void ChannelSection::selectTab (int tab)
{
    // The number can come from the console's screen value, and JUCE would take an index outside
    // the bar as no tab at all. Choosing the tab that is already current announces no change.
    if (tab >= 0 && tab < kTabs)
        getTabBar().setCurrentTabIndex (tab, true);
}

void ChannelSection::selectionMoved (int strip)
{
    owner.refreshRtaOnGeqEditor();
    mixerPage->showSelectedStrip (strip);
}

void ChannelSection::mixerMeter (float inputLevel, float outputLevel)
{
    gMeter& meter = mixerPage->getMeter();
    meter.setLevel (inputLevel, 0);
    meter.setLevel (outputLevel, 1);
}

void ChannelSection::rebuildTitle()
{
    juce::String text = kNotConnectedTitle;
    Clocal* local = localTree();
    if (isConsoleConnected() && local != nullptr)
    {
        const Csetnetwork& network = *local->setup->network;
        text = "Z74 EDIT [" + juce::String (network.console->getString()) + ", IP: " + juce::String (network.ipaddr->getString()) + "]";
    }
    // While no console answers, the link announces the same status again every few seconds (the
    // search starts again): the main window then has nothing new to show.
    const int status = local != nullptr ? local->setup->network->status->getValue() : -1;
    // Compared before the stored values are overwritten. The status counts as well as the text: a
    // step between two unconnected states leaves the text as it is but still repaints the owner.
    const bool changed = text != title || status != titleStatus;
    title = text;
    titleStatus = status;
    frameServices().setMainWindowTitle (title);
    if (changed)
        owner.repaintOwner();
}

juce::Component& ChannelSection::editNameAnchor()
{
    NameField& mixerField = mixerPage->getNameField();
    if (mixerField.isShowing())
        return mixerField;
    if (auto* page = tabs.getCurrentContentComponent())
        if (NameField* field = showingNameField (*page))
            return *field;
    // With no current tab the index is -1, so the first tab's button is taken.
    if (auto* button = getTabBar().getTabButton (juce::jmax (0, currentTab())))
        return *button;
    return *this;
}

void ChannelSection::editName (int strip)
{
    // A strip out of range or without a config node ends the request quietly. The routing has
    // already cleared the console's flag, so it is not tried again.
    Cchconfig* config = strip >= 0 && strip < strips::kConsoleStrips ? strips::config (strip) : nullptr;
    if (config == nullptr)
        return;
    launchSelectorPopup (std::make_unique<NameColourSelector> (config), editNameAnchor().getScreenBounds());
}
