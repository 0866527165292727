#pragma once
// The channel section: the editor of the selected channel ("/-stat/selidx") across the top of the
// main window, ten tabbed pages over one strip. It binds the visible page to the selected channel,
// routes every change record to the pages that show the changed node, follows the console's
// channel screen, opens the name and colour pop-up when the console asks for it and keeps the main
// window's title in step with the connection. On the Mixer tab it lies behind the fader viewport
// below its tab bar.

#include "effects/rack/chanfx.h"
#include "mixer/channelrouting.h"
#include "mixer/mixerowner.h"
#include "mixer/pages/channelcomp.h"
#include "mixer/pages/channelconfig.h"
#include "mixer/pages/channeldetail.h"
#include "mixer/pages/channeleq.h"
#include "mixer/pages/channelgate.h"
#include "mixer/pages/channelmain.h"
#include "mixer/pages/channelmixer.h"
#include "mixer/pages/channelsends.h"
#include "model/queue/cmessage.h"
#include "model/queue/receivers.h"
#include "widgets/frame/modulecomponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class ChannelSection : public juce::Component, public juce::ChangeListener, private ChannelRecordTargets
{
public:
    static constexpr int kWidth = 3926, kHeight = 342;
    static constexpr int kTabs = 10;
    static constexpr int kFxTab = fxLowTab; // "FX1 - 4"
    static constexpr const char* kNotConnectedTitle = "Z74 EDIT [Device: (Not Connected)]";

    explicit ChannelSection (MixerOwner& owner);
    ~ChannelSection() override;

    // Routes one change record to the pages; the result is ignored by the caller.
    bool handleMessage (const Cmessage& record);

    juce::TabbedButtonBar& getTabBar() { return tabs.getTabbedButtonBar(); }
    // The picture button of tab i (lit while the tab is current).
    iButton* getTabIcon (int tab) const { return tabs.getTabPicture (tab); }
    const juce::String& getTitle() const { return title; }

    ChannelMixer& getMixerPage() { return *mixerPage; }
    ChannelDetail& getDetailPage() { return *detailPage; }
    ChannelConfig& getConfigPage() { return *configPage; }
    ChannelGate& getGatePage() { return *gatePage; }
    ChannelComp& getDynPage() { return *dynPage; }
    ChannelEq& getEqPage() { return *eqPage; }
    ChannelSends& getSendsPage() { return *sendsPage; }
    ChannelMain& getMainPage() { return *mainPage; }
    Cchanfx& getFxPage (int half) { return half == 0 ? *fxLowPage : *fxHighPage; }

    // Where the console's edit-name request points its pop-up: the Mixer page's name field while it
    // is on screen, else a name field shown on the current page, else the current tab's button.
    juce::Component& editNameAnchor();

    void paint (juce::Graphics&) override {}
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    // The reaction to a change of the current tab (also run by the owner after building
    // everything, on connecting and on a change of the GUI scale).
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

private:
    // The page of tab 1-7, null for the other tabs.
    ChannelPage* channelPage (int tab) const;

    // The routing's targets.
    int currentTab() const override;
    void pageRecord (int tab, const Cmessage& record) override;
    void bindPage (int tab, int strip) override;
    void selectTab (int tab) override;
    void selectionMoved (int strip) override;
    void runTabReaction() override { changeListenerCallback (nullptr); }
    void rebuildTitle() override;
    void ownerToFront() override { owner.bringOwnerToFront(); }
    void mixerMeter (float inputLevel, float outputLevel) override;
    void endMove() override { mixerPage->endMove(); }
    void editName (int strip) override;

    juce::String title;
    int titleStatus = -1; // the connection status the title was last made for
    MixerOwner& owner;
    ModuleTabbedComponent tabs;
    std::unique_ptr<ChannelMixer> mixerPage;
    std::unique_ptr<ChannelDetail> detailPage;
    std::unique_ptr<ChannelConfig> configPage;
    std::unique_ptr<ChannelGate> gatePage;
    std::unique_ptr<ChannelComp> dynPage;
    std::unique_ptr<ChannelEq> eqPage;
    std::unique_ptr<ChannelSends> sendsPage;
    std::unique_ptr<ChannelMain> mainPage;
    std::unique_ptr<Cchanfx> fxLowPage;
    std::unique_ptr<Cchanfx> fxHighPage;
    std::array<ChannelPage*, 7> pages {}; // tabs 1-7
    RecordReceivers::Registration registration;
};
