// The card setup page against the console simulator: the controls and notes of each card type,
// the MADI source boxes, what it sends (the user's changes only), the recorder card's settings,
// and screenshots in <build>/gallery/setup.

#include "tests/pages/page_rig.h"

#include "setup/card/cardtypes.h"
#include "setup/pages/cardsetup.h"
#include "setup/recorder/sdrecorder.h"

namespace
{
using Strings = std::vector<std::string>;

// Drives a CardSetup page between two sides: report() plays a value coming from the console, and a
// toggle or a chosen item plays the user. Either way the change travels as records that
// records.pump() hands to the page, and takeReceived() then returns and clears what reached the
// simulator. A test therefore pumps before it looks, and an empty list means that nothing went out
// since the last look.
class CardPage : public pagerig::SimRig
{
protected:
    // The rig comes first because the page is built on its trees. The last takeReceived() drops
    // the traffic of the set-up, so that a test's first look shows its own messages alone.
    void SetUp() override
    {
        SimRig::SetUp();
        page = std::make_unique<CardSetup>();
        page->setSize (600, 370);
        records.feed (page);
        records.pump();
        takeReceived();
    }

    // Reverse order of SetUp: the page goes while the rig it was built on still stands.
    void TearDown() override
    {
        page.reset();
        SimRig::TearDown();
    }

    // The console reports a value.
    void report (Cparam* target, int step)
    {
        // setIntFromConsole marks the value as the console's, where a click stands for the user's;
        // the tests rely on this difference when they expect nothing to be sent. The pump lets the
        // page react before report() returns.
        target->setIntFromConsole (step);
        records.pump();
    }

    // Looks at direct children only, so a group counts as one control and its buttons do not
    // appear. isVisible() reads the component's own flag, which works although the page is not on
    // the desktop.
    std::vector<juce::Component*> visibleControls()
    {
        std::vector<juce::Component*> out;
        for (auto* c : page->getChildren())
            if (c->isVisible())
                out.push_back (c);
        return out;
    }

    Ccardp& prefs() { return *root->prefs->card; }
    std::unique_ptr<CardSetup> page;
};

TEST_F (CardPage, EachCardTypeShowsItsControls)
{
    struct Case
    {
        int type;
        std::vector<juce::Component*> shown;
    };
    // Types 6, 8 and 9 have no row; 6 serves below for the combo's place.
    const Case cases[] = {
        { 0, {} },
        { 1, { &page->getInterfaceGroup(), &page->getCombo (CardSetup::ufChannels) } },
        { 2, { &page->getCombo (CardSetup::usbChannels) } },
        { 3, {} },
        { 4, { &page->getWordClockGroup(), &page->getCombo (CardSetup::syncSource) } },
        { 5,
          { &page->getMadiModeGroup(), &page->getCombo (CardSetup::madiInputs), &page->getCombo (CardSetup::madiOutputs), &page->getFibreBox(),
            &page->getCoaxBox() } },
        { 7, {} },
        { 10,
          { &page->getCombo (CardSetup::usbChannels), &page->getPlaybackGroup(), &page->getRoutingGroup(), &page->getCardGroup(),
            &page->getTracksGroup(), &page->getFormatButton() } },
        { 11, {} },
    };
    // One page goes through the types in turn, so a control left over from the previous type fails
    // as surely as a missing one: after type 5 shows five controls, type 7 must show none.
    for (const Case& c : cases)
    {
        SCOPED_TRACE (cards::titleOf (c.type));
        report (root->stat->xcardtype, c.type);
        EXPECT_EQ (page->getCardType(), c.type);
        auto shown = visibleControls();
        auto wanted = c.shown;
        // The children come in the page's order and the table in its own; sorting both pointer
        // lists makes the comparison one of sets.
        std::sort (shown.begin(), shown.end());
        std::sort (wanted.begin(), wanted.end());
        EXPECT_EQ (shown, wanted);
    }
    // The USB combo's place follows the card type at the next layout.
    report (root->stat->xcardtype, 10);
    EXPECT_EQ (page->getCombo (CardSetup::usbChannels).getBounds(), juce::Rectangle<int> (240, 264, 136, 24));
    report (root->stat->xcardtype, 6);
    EXPECT_EQ (page->getCombo (CardSetup::usbChannels).getBounds(), juce::Rectangle<int> (146, 152, 136, 24));
    // Nothing was taken since SetUp, so this covers every card type reported above: showing,
    // hiding and moving controls sends nothing.
    EXPECT_TRUE (takeReceived().empty());
    EXPECT_STREQ (cards::labelOf (10), "LIVE");
}

// Both boxes share the one value MADIsrc, in which fibre counts 1 and coax 2. The report of 1
// ticks fibre alone, ticking coax makes it 1 + 2 = 3, and clearing fibre leaves 3 - 1 = 2.
TEST_F (CardPage, MadiSourceBoxesSendOnlyWhatTheUserChanges)
{
    report (root->stat->xcardtype, 5);
    // The console reports optical: the boxes show it, and nothing goes back.
    report (prefs().MADIsrc, 1);
    EXPECT_TRUE (page->getFibreBox().getToggleState());
    EXPECT_FALSE (page->getCoaxBox().getToggleState());
    EXPECT_TRUE (takeReceived().empty());

    // The synchronous notification runs the page's reaction inside this call, as a real click
    // would; without a notification the page would not hear of the change.
    page->getCoaxBox().setToggleState (true, juce::sendNotificationSync);
    records.pump();
    EXPECT_EQ (takeReceived(), (Strings { "/-prefs/card/MADIsrc ,i 3" }));
    EXPECT_EQ (local->setup->madisrc2->getValue(), 1);
    page->getFibreBox().setToggleState (false, juce::sendNotificationSync);
    records.pump();
    EXPECT_EQ (takeReceived(), (Strings { "/-prefs/card/MADIsrc ,i 2" }));
    EXPECT_EQ (prefs().MADIsrc->getValue(), 2);

    // The bound groups and the combos: a click or a choice is sent, a console report is not.
    page->getMadiModeGroup().getButton (1)->setToggleState (true, juce::sendNotificationSync);
    // The item's index is the value sent. The outputs are chosen twice before one pump, and both 3
    // and 0 must arrive in that order: the later choice does not swallow the earlier one.
    page->getCombo (CardSetup::madiInputs).setSelectedItemIndex (2, juce::sendNotificationSync);
    page->getCombo (CardSetup::madiOutputs).setSelectedItemIndex (3, juce::sendNotificationSync);
    page->getCombo (CardSetup::madiOutputs).setSelectedItemIndex (0, juce::sendNotificationSync); // "None"
    records.pump();
    EXPECT_EQ (takeReceived(), (Strings { "/-prefs/card/MADImode ,i 1", "/-prefs/card/MADIin ,i 2", "/-prefs/card/MADIout ,i 3",
                                          "/-prefs/card/MADIout ,i 0" }));
    // The user had just chosen mode 1, so this report has to move the group back to button 0
    // without that move being taken for a click.
    report (prefs().MADImode, 0);
    report (prefs().MADIin, 4);
    EXPECT_TRUE (page->getMadiModeGroup().getButton (0)->getToggleState());
    EXPECT_EQ (page->getCombo (CardSetup::madiInputs).getSelectedItemIndex(), 4);
    EXPECT_TRUE (takeReceived().empty());

    report (root->stat->xcardtype, 1);
    report (prefs().UFifc, 1);
    EXPECT_TRUE (page->getInterfaceGroup().getButton (1)->getToggleState());
    EXPECT_TRUE (takeReceived().empty());
    // The report left button 1 on, which makes button 0 a real change, sent as 0.
    page->getInterfaceGroup().getButton (0)->setToggleState (true, juce::sendNotificationSync);
    records.pump();
    EXPECT_EQ (takeReceived(), (Strings { "/-prefs/card/UFifc ,i 0" }));
}

// While the recorder plays, a new card or playback choice is refused: the value stays, the group
// returns to its old button and nothing is sent. Once it has stopped, the same playback choice
// goes through.
TEST_F (CardPage, RecorderCardSettingsUseTheRecordersWriters)
{
    report (root->stat->xcardtype, 10);
    report (root->stat->urec->state, sdrec::play);
    page->getCardGroup().getButton (1)->setToggleState (true, juce::sendNotificationSync);
    records.pump();
    EXPECT_EQ (prefs().URECsdsel->getValue(), 0);
    EXPECT_TRUE (page->getCardGroup().getButton (0)->getToggleState());
    // The refused card choice tells the user in one dialog. The playback choice below is not
    // checked for one.
    ASSERT_EQ (dialogs.takeShown().size(), 1u);
    page->getPlaybackGroup().getButton (1)->setToggleState (true, juce::sendNotificationSync);
    records.pump();
    // The click had already turned button 1 on, so the refusal must put the group back, or it
    // would show a setting that was not taken.
    EXPECT_TRUE (page->getPlaybackGroup().getButton (0)->getToggleState());
    EXPECT_TRUE (takeReceived().empty());

    report (root->stat->urec->state, sdrec::stop);
    // This click is a change again only because the refusal turned the group back to button 0.
    page->getPlaybackGroup().getButton (1)->setToggleState (true, juce::sendNotificationSync);
    records.pump();
    EXPECT_EQ (takeReceived(), (Strings { "/-prefs/card/URECplayb ,i 1" }));

    // The card sizes and the Format/Erase text.
    root->urecHelper->sd1info->setText ("64GB SDXC");
    // Playing the text's record is what splits it up: "64GB SDXC" gives the size 64, and the
    // button's text becomes "Erase".
    records.pump();
    EXPECT_EQ (local->urec->size1->getValue(), 64);
    EXPECT_EQ (page->getFormatButton().getButtonText(), "Erase");
}

TEST_F (CardPage, Gallery)
{
    struct Shot
    {
        int type;
        const char* name;
    };
    // A ready card and both MADI boxes ticked (3 = 1 + 2) are set up first, so that the recorder
    // and MADI pictures show filled-in pages.
    root->urecHelper->sd1info->setText ("32GB SDHC");
    report (root->urecHelper->sd1state, sdrec::cardReady);
    report (prefs().MADIsrc, 3);
    for (const Shot& shot : { Shot { 0, "card-none" }, Shot { 5, "card-madi" }, Shot { 10, "card-recorder" }, Shot { 11, "card-server" } })
    {
        report (root->stat->xcardtype, shot.type);
        // Types 0 and 11 show no controls, so the title is what can be checked in all four
        // pictures: more than 20 pixels near its colour, which an empty page would not have.
        const juce::Image image = widgettest::paintImage (*page);
        // The title in the top left.
        EXPECT_GT (widgettest::countNear (image, { 50, 7, 340, 24 }, juce::Colour (0xffededed), 40), 20) << shot.name;
        pagerig::saveGalleryPicture (*page, "setup", shot.name);
    }
}
} // namespace
