// The channel section in-process: its ten tabs and icons, Escape, the reaction to a tab change,
// the window title, the Mixer page's meter and name field, the console's channel screen and its
// edit-name request, and the gallery pictures of the section.

#include "mixer/channelsection.h"

#include "mixer/strips/stripnodes.h"
#include "widgets/controls/xbutton.h"
#include "widgets/selectors/namepopup.h"

#include "tests/mixer/mixer_fixture.h"

namespace mixertest
{
namespace
{
class ChannelSectionTest : public ::testing::Test
{
protected:
    ChannelSectionTest()
    {
        section.setSize (ChannelSection::kWidth, ChannelSection::kHeight);
        // Whatever the construction posted runs first.
        EXPECT_TRUE (runPosted());
        owner.subscribed.clear();
    }

    void deliver (const Cmessage& record) { section.handleMessage (record); }
    void set (Cparam* leaf, int value) { change (leaf, value, [this] (const Cmessage& r) { deliver (r); }); }
    int tab() { return section.getTabBar().getCurrentTabIndex(); }
    void selectTab (int t)
    {
        const int fronts = owner.widthButtonFronts;
        section.getTabBar().setCurrentTabIndex (t, true);
        EXPECT_TRUE (tabChangeHandled (fronts));
    }
    // True once the section has handled the tab change that followed the count of fronts given
    // (every change brings the width button to the front).
    bool tabChangeHandled (int fronts)
    {
        return runUntil ([&] { return owner.widthButtonFronts > fronts; });
    }

    Trees trees;
    RecordingOwner owner;
    RecordingFrame frame;
    ChannelSection section { owner };
    Cstate& stat = *trees.root->stat;
};
} // namespace

TEST (ChannelSectionOnItsOwn, ConstructionEndsWithTheMixerTabsWholeReaction)
{
    Trees trees;
    RecordingOwner owner;
    RecordingFrame frame;
    ChannelSection section { owner };
    ASSERT_TRUE (runUntil ([&] { return owner.widthButtonFronts > 0; }));
    EXPECT_EQ (owner.subscribed, (std::vector<int> { 6, 9, 14, 10 }));
    for (int i = 0; i < ChannelSection::kTabs; ++i)
        EXPECT_EQ (section.getTabIcon (i)->getToggleState(), i == 0) << i;
}

TEST_F (ChannelSectionTest, TenTabsWithTheirIconsLitForTheCurrentOne)
{
    const char* const names[] = { "Mixer", "Channel", "Config", "Gate", "Dyn", "EQ", "Sends", "Main", "FX1 - 4", "FX5 - 8" };
    ASSERT_EQ (section.getTabBar().getNumTabs(), 10);
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ (section.getTabBar().getTabNames()[i], names[i]);
        ASSERT_NE (section.getTabIcon (i), nullptr);
        EXPECT_EQ (section.getTabIcon (i)->getImageWidth(), 36);
        EXPECT_EQ (section.getTabIcon (i)->getImageHeight(), 36);
    }
    EXPECT_EQ (tab(), 0);
    EXPECT_EQ (section.getFxPage (1).getHalf(), 1);
    EXPECT_EQ (section.getChildComponent (0)->getBounds(), juce::Rectangle<int> (0, 0, 2258, 342));

    // A click on an icon selects its tab; exactly the current tab's icon is lit.
    const int fronts = owner.widthButtonFronts;
    section.getTabIcon (3)->triggerClick();
    ASSERT_TRUE (tabChangeHandled (fronts));
    EXPECT_EQ (tab(), 3);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ (section.getTabIcon (i)->getToggleState(), i == 3) << i;
}

TEST_F (ChannelSectionTest, EscapeWithoutModifiersSelectsTheMixerTab)
{
    selectTab (5);
    const int fronts = owner.widthButtonFronts;
    EXPECT_FALSE (section.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::shiftModifier, 0)));
    ASSERT_TRUE (runPosted());
    EXPECT_EQ (tab(), 5);
    EXPECT_FALSE (section.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::ctrlModifier, 0)));
    ASSERT_TRUE (runPosted());
    EXPECT_EQ (tab(), 5);
    EXPECT_EQ (owner.widthButtonFronts, fronts);
    // Escape selects "Mixer" and still lets the window's other key handlers see the key.
    EXPECT_FALSE (section.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    ASSERT_TRUE (tabChangeHandled (fronts));
    EXPECT_EQ (tab(), 0);
}

TEST_F (ChannelSectionTest, ATabChangeBindsTheVisiblePageAndSubscribesTheMeterSets)
{
    stat.selidx->setValue (21);
    const int fronts = owner.widthButtonFronts;
    selectTab (4);
    EXPECT_EQ (section.getDynPage().getChannel(), 21);
    EXPECT_EQ (owner.subscribed, (std::vector<int> { 6, 9, 14, 10 }));
    EXPECT_GT (owner.widthButtonFronts, fronts);

    // A hidden page keeps its strip; the visible one follows the selection, then gets the record.
    set (stat.selidx, 30);
    EXPECT_EQ (section.getDynPage().getChannel(), 30);
    EXPECT_EQ (section.getEqPage().getChannel(), 0);
    EXPECT_GT (owner.analyserRefreshes, 0);
    selectTab (8); // the effects tabs bind nothing
    set (stat.selidx, 31);
    ASSERT_TRUE (runUntil ([&] { return section.getMixerPage().getNameField().getStrip() == 31; }));
    EXPECT_EQ (section.getDynPage().getChannel(), 30);
    EXPECT_EQ (section.getMixerPage().getNameField().getStrip(), 31);
    EXPECT_EQ (section.getMixerPage().getNameField().getText(), "Ch 32");

    // Connecting renews the subscriptions.
    owner.subscribed.clear();
    set (trees.local->setup->network->status, 2);
    EXPECT_EQ (owner.subscribed, (std::vector<int> { 6, 9, 14, 10 }));
}

TEST_F (ChannelSectionTest, TheWindowTitleFollowsTheConnection)
{
    Csetnetwork& network = *trees.local->setup->network;
    network.console->setText ("FOH");
    network.ipaddr->setText ("192.168.1.40");
    {
        ConnectedScope offline (false);
        // Every status, 2 included while the link has not set its connected flag yet.
        for (int status : { 0, 1, 2, 3 })
        {
            frame.title = {};
            set (network.status, status);
            EXPECT_EQ (frame.title, "Z74 EDIT [Device: (Not Connected)]") << status;
            EXPECT_EQ (section.getTitle(), frame.title);
        }
    }
    ConnectedScope online (true);
    const int repaints = owner.ownerRepaints;
    set (network.status, 1);
    EXPECT_EQ (frame.title, "Z74 EDIT [FOH, IP: 192.168.1.40]");
    EXPECT_GT (owner.ownerRepaints, repaints);
    // The same status announced again (the link does so every few seconds while it searches)
    // repaints nothing.
    const int settled = owner.ownerRepaints;
    deliver (recordOf (network.status));
    EXPECT_EQ (owner.ownerRepaints, settled);
    EXPECT_EQ (frame.title, "Z74 EDIT [FOH, IP: 192.168.1.40]");

    set (network.sync, 1);
    EXPECT_EQ (owner.ownerFronts, 1);
}

TEST_F (ChannelSectionTest, MeterSetSixDrivesTheMixerMeterOnlyOnTheMixerTab)
{
    ConnectedScope online (true);
    MeterSet set6 (6);
    set6.setFloat (0, 1.0f);  // 0 dB
    set6.setFloat (3, 0.1f);  // -20 dB
    gMeter& meter = section.getMixerPage().getMeter();
    deliver (set6.record);
    EXPECT_NEAR (meter.getHeld (0), 0.0f, 0.01f);
    EXPECT_NEAR (meter.getHeld (1), -20.0f, 0.01f);

    meter.resetBars();
    selectTab (4);
    deliver (set6.record);
    EXPECT_LT (meter.getHeld (0), -60.0f);
    EXPECT_LT (meter.getHeld (1), -60.0f);
}

TEST_F (ChannelSectionTest, TheConsoleScreenAndTheEditNameRequest)
{
    Cparam* chan = stat.pages[0];
    int fronts = owner.widthButtonFronts;
    chan->parseValue ("MIX", 3);
    deliver (recordOf (chan));
    ASSERT_TRUE (tabChangeHandled (fronts));
    EXPECT_EQ (tab(), 6); // "Sends", not "Mixer"
    fronts = owner.widthButtonFronts;
    chan->parseValue ("HOME", 4);
    deliver (recordOf (chan));
    ASSERT_TRUE (tabChangeHandled (fronts));
    EXPECT_EQ (tab(), 1);

    // On screen, so that the anchor of the pop-up is found by what is showing.
    section.addToDesktop (0);
    section.setVisible (true);
    selectTab (0);
    EXPECT_EQ (&section.editNameAnchor(), &section.getMixerPage().getNameField());
    // On another tab the Mixer page's name field is not on screen: the pop-up points at the
    // name field on the current page, or at the current tab where the page has none.
    selectTab (5);
    EXPECT_EQ (&section.editNameAnchor(), &section.getEqPage().getInOutField().getNameField());
    selectTab (8);
    EXPECT_EQ (&section.editNameAnchor(), section.getTabBar().getTabButton (8));
    selectTab (5);

    stat.selidx->setValue (6);
    set (trees.root->action->editname, 1);
    EXPECT_EQ (trees.root->action->editname->getValue(), 0);
    auto* popup = openPopup<NameColourSelector>();
    ASSERT_NE (popup, nullptr);
    EXPECT_EQ (popup->getShownColour(), trees.root->strips[6]->config->color->getValue());
    popup->getNameBox().setText ("Kick", juce::dontSendNotification);
    popup->textEditorReturnKeyPressed (popup->getNameBox());
    EXPECT_EQ (trees.root->strips[6]->config->name->getString(), "Kick");
    dismissCallOut();
    section.removeFromDesktop();
}

TEST_F (ChannelSectionTest, OnTheSendsPageTheEditNamePopUpPointsAtTheStripNotADestination)
{
    section.addToDesktop (0);
    section.setVisible (true);
    stat.selidx->setValue (2);
    selectTab (6);
    EXPECT_EQ (&section.editNameAnchor(), &section.getSendsPage().getInputField().getNameField());
    section.removeFromDesktop();
}

TEST_F (ChannelSectionTest, GalleryPictures)
{
    stat.selidx->setValue (4);
    trees.root->strips[4]->config->name->setText ("Snare");
    trees.root->strips[4]->config->color->setValue (3);
    set (stat.selidx, 4);
    ASSERT_TRUE (runUntil ([&] { return section.getMixerPage().getNameField().getStrip() == 4; }));
    section.setSize (1172, ChannelSection::kHeight);
    const juce::Image mixer = paintImage (section);
    // The Mixer page's column: its name field in the strip's colour, the default name under it.
    EXPECT_GT (pixels (mixer, { 0, 37, 43, 30 }, 0xffe6fb33), 100);
    saveGalleryPicture (mixer, "channel-section-mixer");
    selectTab (5);
    const juce::Image eq = paintImage (section);
    EXPECT_GT (pixels (eq, { 0, 0, 1172, 36 }, 0xff63a9ff, 2), 50); // the lit "EQ" icon
    saveGalleryPicture (eq, "channel-section-eq");
}
} // namespace mixertest
