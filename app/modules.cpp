#include "app/modules.h"

#include "app/apppictures.h"
#include "link/page/connectpage.h"
#include "model/console/croot.h"
#include "model/console/cstate.h"

namespace
{
constexpr int kScreenSetup = 3;
constexpr int kScreenAssign = 9;
} // namespace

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
SetupModule::SetupModule (ConnectPage* page) : ModuleComponent ("SetupModule", std::make_unique<SetupModuleTabbedComponent> (page))
{
    receiveRecords (RecordReceivers::setupModule);
}

void SetupModule::tabChanged()
{
    if (juce::Component* page = getTabs().getCurrentContentComponent())
        page->resized();
}

AssignModule::AssignModule() : ModuleComponent ("AssignModule")
{
    const char* const names[] = { "Set A", "Set B", "Set C" };
    for (int set = 0; set < 3; ++set)
    {
        userControls[static_cast<size_t> (set)] = std::make_unique<UserControl> (set);
        getTabs().addTab (names[set], juce::Colour (ModuleTabbedComponent::kTabColour), userControls[static_cast<size_t> (set)].get(), false);
    }
    receiveRecords (RecordReceivers::assignModule);
}

AssignModule::~AssignModule()
{
    // The tabs show the pages without owning them: they let them go first.
    getTabs().clearTabs();
}

void AssignModule::handleUserControls (const Cmessage& record)
{
    for (auto& page : userControls)
        page->handleMessage (record);
}

void AssignModule::handleMessage (const Cmessage& record)
{
    Cparam* assignPage = consoleRoot != nullptr ? consoleRoot->stat->pages[kScreenAssign] : nullptr;
    if (assignPage != nullptr && record.pointer == assignPage && assignPage->getValue() > 0)
        getTabBar().setCurrentTabIndex (assignPage->getValue() - 1, true);
    else
        handleUserControls (record);
}

RecorderModule::RecorderModule (MainContentComponent& ownerComponent) : ModuleComponent ("RecorderModule"), owner (ownerComponent)
{
    receiveRecords (RecordReceivers::recorderModule);
}

