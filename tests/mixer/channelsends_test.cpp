// The "Sends" page in-process: the sends of inputs and of buses and mains, the subgroup tap, the
// tap shared by a pair, the global taps mode with and without its question, linked destinations
// (pan faders, on buttons moved outward, the chain picture), renamed destinations, the meter sets
// and the gallery pictures.

#include "mixer/pages/channelsends.h"

#include "tests/mixer/mixer_fixture.h"
#include "tests/model/scripted_dialogs.h"

namespace mixertest
{
namespace
{
// Binds one page to a strip and compares its controls with the model's leaves. Leaves set before
// setChannel are picked up by the binding; a change made while a strip is shown is handed to the
// page as a record through handleMessage.
class SendsPage : public ::testing::Test
{
protected:
    SendsPage() { page.setSize (930, 306); }

    // Strip indexes: 0 to 47 are inputs, 48 to 63 buses, 64 to 69 matrices, 70 and 71 mains. So 52
    // is bus 5 and 66 is matrix 3.
    Cchannel& strip (int s) { return *trees.root->strips[static_cast<size_t> (s)]; }
    // k counts from 0, so send (0, 2) is send 03. The two sends of a pair, such as 0 and 1, hold
    // the same type leaf: writing the tap of one changes both.
    Cchsend& send (int s, int k) { return *strip (s).mix->sends[static_cast<size_t> (k)]; }
    void set (Cparam* leaf, int value)
    {
        change (leaf, value, [this] (const Cmessage& r) { page.handleMessage (r); });
    }
    // The tap lit in the send's column, or -1.
    int litTap (int k)
    {
        // Looks at toggle states alone, not at visibility, and returns the lowest lit index.
        for (int t = 0; t < ChannelSends::kTaps; ++t)
            if (page.getTap (k, t).getToggleState())
                return t;
        return -1;
    }
    int textPixels (juce::Rectangle<int> area) { return pixels (paintImage (page), area, 0xffededed, 40); }

    // Members are built in this order and destroyed in reverse, so the trees and the owner exist
    // before the page and outlive it.
    Trees trees;
    RecordingOwner owner;
    ChannelSends page { owner };
};

TEST_F (SendsPage, InputsSendToSixteenBusesWithSixTaps)
{
    // Set before the strip is bound and not sent as a record, so the taps found lit below show
    // that setChannel reads the leaf itself.
    send (3, 4).type->setValue (2);
    page.setChannel (3);
    EXPECT_TRUE (page.isVisible());
    EXPECT_EQ (page.getNumSends(), 16);
    for (int k = 0; k < 16; ++k)
    {
        EXPECT_TRUE (page.getTap (k, 5).isVisible()) << k;
        EXPECT_EQ (page.getLevelFader (k).getParam(), send (3, k).level) << k;
        // Send k goes to strip 48 + k: the first name shows strip 48, the last one, k = 15, strip
        // 63.
        EXPECT_EQ (page.getName (k).getStrip(), 48 + k);
        EXPECT_FALSE (page.getName (k).clickable);
    }
    EXPECT_EQ (litTap (4), 2);
    EXPECT_EQ (litTap (5), 2); // the pair's shared tap
    EXPECT_TRUE (page.getGlobalTaps().isVisible());
    EXPECT_GT (textPixels ({ 86, 150, 60, 18 }), 10); // "Changes"
    EXPECT_EQ (page.getPanFader (0).getDoubleClickReturnValue(), 50.0);
    EXPECT_FALSE (page.getLevelBox (0).showUnit);

    // Matrices have no sends.
    page.setChannel (66);
    EXPECT_FALSE (page.isVisible());
}

TEST_F (SendsPage, TheSubgroupTapHidesTheLevelsAndGrowsTheOnButtons)
{
    strip (48 + 2).linkLeaf->setValue (1); // buses 3 and 4 linked
    send (0, 2).type->setValue (5);         // send 03 "GRP"
    page.setChannel (0);
    // Sends 2 and 3 share the type leaf written above, so one write puts both columns on the
    // subgroup tap.
    for (int k : { 2, 3 })
    {
        EXPECT_FALSE (page.getLevelFader (k).isVisible()) << k;
        EXPECT_FALSE (page.getLevelBox (k).isVisible()) << k;
        // Twice the usual 18 px, moved 9 px left to keep its centre: for k = 2, x is 147 + 92 - 9
        // = 230 and the centre 248, as for an unlinked button at 239. The 5 px shift of a linked
        // pair does not apply here.
        EXPECT_EQ (page.getOnButton (k).getBounds(), juce::Rectangle<int> (147 + 46 * k - 9, 204, 36, 36)) << k;
    }
    // Pan fader j serves sends 2j and 2j + 1. Buses 3 and 4 are linked, which would show fader 1,
    // but the subgroup tap hides it.
    EXPECT_FALSE (page.getPanFader (1).isVisible());
    EXPECT_TRUE (page.getLevelFader (1).isVisible());
    EXPECT_EQ (page.getOnButton (1).getBounds(), juce::Rectangle<int> (147 + 46, 134, 18, 18));

    // Back to "Post Fader": the levels and the pan of the linked pair come back.
    set (send (0, 2).type, 4);
    EXPECT_TRUE (page.getLevelFader (3).isVisible());
    EXPECT_TRUE (page.getPanFader (1).isVisible());
    EXPECT_EQ (page.getPanFader (1).getParam(), send (0, 2).pan);
    // The linked pair moves apart by 5 px each once the levels show: from 239 to 234 and, for the
    // next button, from 285 to 290.
    EXPECT_EQ (page.getOnButton (2).getBounds(), juce::Rectangle<int> (147 + 46 * 2 - 5, 134, 18, 18));
    EXPECT_EQ (page.getOnButton (3).getBounds(), juce::Rectangle<int> (147 + 46 * 3 + 5, 134, 18, 18));
}

TEST_F (SendsPage, ATapOnTheSecondSendOfAPairWritesTheSharedLeaf)
{
    page.setChannel (6);
    send (6, 0).type->setValue (0);
    // Drops the record of the setup write, so that the list checked after the click holds the
    // click's own writes.
    trees.capture.take();
    clickWith (page.getTap (1, 3)); // "Pre Fader" on send 2
    EXPECT_EQ (send (6, 0).type->getValue(), 3);
    EXPECT_EQ (send (6, 1).type, send (6, 0).type);
    EXPECT_EQ (trees.takeLeaves(), std::vector<const Cnode*> { send (6, 0).type });
    // The test delivers the record itself; this one record has to refresh both columns, because
    // they read the same leaf.
    page.handleMessage (recordOf (send (6, 0).type));
    EXPECT_EQ (litTap (0), 3);
    EXPECT_EQ (litTap (1), 3);
    // No other strip changed.
    EXPECT_EQ (send (7, 0).type->getValue(), 0);
}

TEST_F (SendsPage, GlobalTapsModeAsksOnceAndWritesEveryInput)
{
    // An answer is the index of a button: 0 is "Ok", 1 is "Cancel". takeShown empties the list, so
    // each check counts the questions since the last one.
    ScriptedDialogs dialogs;
    Cparam* sendslink = trees.root->guiPrefs->sendslink;
    Cparam* confirm = trees.root->prefs->confirm_general;
    sendslink->setValue (1);
    confirm->setValue (1);
    // All inputs start from tap 4, a value that neither click on this pair writes, so an unwanted
    // or a missed write shows.
    for (int s = 0; s < 48; ++s)
        send (s, 4).type->setValue (4);
    page.setChannel (10);
    page.handleMessage (recordOf (sendslink));
    EXPECT_TRUE (page.getGlobalTaps().getToggleState());
    EXPECT_GT (textPixels ({ 86, 182, 64, 18 }), 5);

    // Cancel: nothing changes and the selectors show the leaves again.
    dialogs.answer (1);
    // The setup above wrote leaves too; without this the check for no writes after Cancel would
    // find them.
    trees.capture.take();
    clickWith (page.getTap (5, 1));
    const auto asked = dialogs.takeShown();
    ASSERT_EQ (asked.size(), 1u);
    EXPECT_EQ (asked[0].title, "Global send taps mode!");
    EXPECT_EQ (asked[0].message, "Apply changes to all channels?");
    EXPECT_EQ (asked[0].buttons, (std::vector<std::string> { "Ok", "Cancel" }));
    EXPECT_TRUE (trees.takeLeaves().empty());
    EXPECT_EQ (litTap (5), 4);

    // Ok: the pair's tap on all 48 inputs, the shown strip included.
    dialogs.answer (0);
    clickWith (page.getTap (4, 2));
    EXPECT_EQ (dialogs.takeShown().size(), 1u);
    for (int s = 0; s < 48; ++s)
        EXPECT_EQ (send (s, 4).type->getValue(), 2) << s;
    // Strip 48 is the first one past the inputs, so it would be hit if the loop over them ran one
    // too far.
    EXPECT_EQ (send (48, 4).type->getValue(), 0); // buses are not inputs

    // Without confirmation no question.
    confirm->setValue (0);
    clickWith (page.getTap (0, 5));
    EXPECT_TRUE (dialogs.takeShown().empty());
    for (int s : { 0, 31, 47 })
        EXPECT_EQ (send (s, 0).type->getValue(), 5) << s;

    // On a bus the tap stays the bus's own, without a question.
    confirm->setValue (1);
    // The mode and the confirmation are both still on, so the absent question comes from the strip
    // being a bus.
    page.setChannel (50);
    clickWith (page.getTap (2, 1));
    EXPECT_TRUE (dialogs.takeShown().empty());
    EXPECT_EQ (send (50, 2).type->getValue(), 1);
    EXPECT_EQ (send (51, 2).type->getValue(), 0);
}

TEST_F (SendsPage, BusesSendToSixMatrices)
{
    page.setChannel (52); // bus 5
    EXPECT_EQ (page.getNumSends(), 6);
    // Runs over all 16 columns, because those from 6 on still exist and have to be hidden rather
    // than left over from an input's layout.
    for (int k = 0; k < 16; ++k)
    {
        EXPECT_EQ (page.getOnButton (k).isVisible(), k < 6) << k;
        EXPECT_EQ (page.getLevelFader (k).isVisible(), k < 6) << k;
        EXPECT_EQ (page.getName (k).isVisible(), k < 6) << k;
        EXPECT_EQ (page.getTap (k, 4).isVisible(), k < 6) << k;
        EXPECT_FALSE (page.getTap (k, 5).isVisible()) << k;
    }
    EXPECT_EQ (page.getName (0).getStrip(), 64);
    EXPECT_EQ (page.getLevelFader (5).getParam(), send (52, 5).level);
    // Columns are 60 px apart here instead of 46: the third one starts at 132 + 2 * 60 = 252.
    EXPECT_EQ (page.getLevelBox (2).getBounds(), juce::Rectangle<int> (132 + 120, 154, 60, 17));
    EXPECT_FALSE (page.getGlobalTaps().isVisible());
    // This area spans both texts beside the global taps button and ends at x = 130, just before
    // the first level box at 132.
    EXPECT_EQ (textPixels ({ 86, 150, 44, 64 }), 0);
    for (int j = 0; j < 8; ++j)
        EXPECT_FALSE (page.getPanFader (j).isVisible()) << j;
    for (int main : { 70, 71 })
    {
        page.setChannel (main);
        EXPECT_TRUE (page.isVisible());
        EXPECT_EQ (page.getNumSends(), 6);
    }
}

TEST_F (SendsPage, LinkedMatricesShowTheChainAndThePan)
{
    page.setChannel (55);
    const juce::Rectangle<int> chain (176 + 120, 113, 20, 20);
    // The page may already paint this colour here, so the chain is detected as an increase over
    // the unlinked picture.
    const int before = pixels (paintImage (page), chain, 0xff63a9ff, 40);
    set (strip (66).linkLeaf, 1); // matrices 3 and 4
    EXPECT_TRUE (page.getPanFader (1).isVisible());
    EXPECT_EQ (page.getPanFader (1).getParam(), send (55, 2).pan);
    EXPECT_FALSE (page.getPanFader (0).isVisible());
    EXPECT_GT (pixels (paintImage (page), chain, 0xff63a9ff, 40), before + 5);
    set (strip (66).linkLeaf, 0);
    EXPECT_FALSE (page.getPanFader (1).isVisible());
}

TEST_F (SendsPage, DestinationChangesRebindTheInputPage)
{
    page.setChannel (1);
    // A rename of bus 7.
    Cparam* name = strip (54).config->name;
    name->setText ("Wedges");
    page.handleMessage (recordOf (name));
    EXPECT_EQ (page.getName (6).getText(), "Wedges");
    set (strip (54).config->color, 2);
    EXPECT_EQ (page.getName (6).getColourIndex(), 2);

    // Linking buses 5 and 6: their pan fader shows and the on buttons move 5 px outward.
    const int x4 = page.getOnButton (4).getX(), x5 = page.getOnButton (5).getX();
    // Bus 5 is strip 52, so its pair is (52 - 48) / 2 = 2, the index of the pan fader.
    set (strip (52).linkLeaf, 1);
    EXPECT_TRUE (page.getPanFader (2).isVisible());
    EXPECT_EQ (page.getOnButton (4).getX(), x4 - 5);
    EXPECT_EQ (page.getOnButton (5).getX(), x5 + 5);

    // The strip's own sends: level, on and pan refresh.
    set (send (1, 4).level, 120);
    EXPECT_EQ (page.getLevelFader (4).getFader().getValue(), 120.0);
    EXPECT_EQ (page.getLevelBox (4).getText(), page.getLevelBox (4).valueText());
    set (send (1, 4).on, 0);
    EXPECT_FALSE (page.getOnButton (4).getToggleState());
    set (send (1, 4).pan, 20);
    EXPECT_EQ (page.getPanFader (2).getValue(), 20.0);
    // Another strip's sends do not.
    set (send (2, 4).level, 10);
    EXPECT_EQ (page.getLevelFader (4).getFader().getValue(), 120.0);
}

TEST_F (SendsPage, MeterSetsShowTheDestinations)
{
    ConnectedScope online (true);
    MeterSet set0 (0);
    // A floor for strips 0 to 69: a fader that read the wrong index would show -40 dB instead of
    // its destination's level. The decibels are 20 * log10 of the value.
    for (int i = 0; i < 70; ++i)
        set0.setFloat (i, 0.01f); // -40 dB
    set0.setFloat (48 + 3, 0.5f);  // bus 4: -6 dB
    set0.setFloat (64 + 1, 0.25f); // matrix 2: -12 dB
    page.setChannel (0);
    page.handleMessage (set0.record);
    EXPECT_NEAR (page.getLevelFader (3).getHeld (0), -6.02f, 0.1f);
    EXPECT_NEAR (page.getLevelFader (0).getHeld (0), -40.0f, 0.1f);
    // From here on fader 1 belongs to matrix 2 and reads value 65; with an input's destinations it
    // would read value 49, which is -40 dB.
    page.setChannel (60);
    page.handleMessage (set0.record);
    EXPECT_NEAR (page.getLevelFader (1).getHeld (0), -12.04f, 0.1f);

    MeterSet set6 (6);
    set6.setFloat (0, 1.0f);
    set6.setFloat (3, 0.1f);
    page.handleMessage (set6.record);
    EXPECT_NEAR (page.getInputField().getInMeter().getHeld (0), 0.0f, 0.1f);
    EXPECT_NEAR (page.getInputField().getOutMeter().getHeld (0), -20.0f, 0.1f);
}

TEST_F (SendsPage, GalleryPictures)
{
    strip (50).linkLeaf->setValue (1);
    send (4, 8).type->setValue (5);
    for (int k = 0; k < 16; ++k)
        send (4, k).level->setValue (40 + 7 * k);
    strip (49).config->name->setText ("IEM 2");
    strip (49).config->color->setValue (4);
    page.setChannel (4);
    saveGalleryPicture (paintImage (page), "channel-sends");
    // Written while the input is still shown; the link reaches the picture through the setChannel
    // that follows.
    strip (64).linkLeaf->setValue (1);
    page.setChannel (56);
    saveGalleryPicture (paintImage (page), "channel-sends-bus");
}
} // namespace
} // namespace mixertest
