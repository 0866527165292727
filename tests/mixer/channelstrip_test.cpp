// The channel strip: its bindings under sends on fader, the mute styles, the automix, DCA and
// mute-group buttons, the DCA strips, the selection and the link symbols; and a gallery row.

#include "mixer/strips/channelstrip.h"

#include "mixer/strips/stripnodes.h"

#include "tests/mixer/mixer_fixture.h"

namespace mixertest
{
namespace
{
// Strips are made inside each test, not held by the fixture, because their binding depends on the
// leaves at that moment: set the bus master and the other leaves first, then call makeStrip. Later
// changes are handed to the strip as records.
class ChannelStripTest : public ::testing::Test
{
protected:
    // A strip bound as its section binds it, at its size.
    std::unique_ptr<ChannelStrip> makeStrip (int x)
    {
        // x is the strip index used across the section: below 72 it is a strip of the root, from
        // 72 on it is DCA x - 72.
        auto strip = std::make_unique<ChannelStrip> (owner, x);
        strip->setChannel (x);
        strip->setBounds (0, 0, ChannelStrip::kWidth, ChannelStrip::kHeight);
        return strip;
    }

    // Writes the leaf and tells no strip about it. Values seen here: 4 puts send 05 on the input
    // faders, 16 gives the strips their own faders, and 17 selects the M/C level.
    void setBusMaster (int value)
    {
        trees.local->busmaster->setValue (value);
    }

    // Has to stay ahead of root, which is initialised from it.
    Trees trees;
    RecordingOwner owner;
    Croot& root = *trees.root;
};
} // namespace

TEST_F (ChannelStripTest, SendsOnFaderBindingsByBusMaster)
{
    struct Case
    {
        int busMaster;
        int strip;
        const char* faderPath; // relative to the strip's node (the DCA for 72-79)
        const char* sendOnPath; // null: the send-on button is hidden
        bool muteShown;
    };
    const Case cases[] = {
        // Sends on fader to bus 5: the input strips show send 05; buses and beyond keep their own.
        { 4, 0, "mix/05/level", "mix/05/on", false },
        { 4, 47, "mix/05/level", "mix/05/on", false },
        { 4, 48, "mix/fader", nullptr, true },
        { 4, 70, "mix/fader", nullptr, true },
        { 4, 72, "fader", nullptr, true },
        // The M/C level: inputs and buses; matrices, mains and DCAs keep their faders.
        { 17, 3, "mix/mlevel", "mix/mono", false },
        { 17, 63, "mix/mlevel", "mix/mono", false },
        { 17, 64, "mix/fader", nullptr, true },
        { 17, 71, "mix/fader", nullptr, true },
        { 16, 3, "mix/fader", nullptr, true },
        { 16, 50, "mix/fader", nullptr, true },
    };
    // The paths are looked up in the tree and compared as pointers with what the controls hold, so
    // a control bound to the same leaf of another strip fails.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::to_string (c.busMaster) + " strip " + std::to_string (c.strip));
        // Before makeStrip, since the strip picks its leaves when it is bound.
        setBusMaster (c.busMaster);
        auto strip = makeStrip (c.strip);
        // Both branches are cast to Cnode&, because a conditional expression needs one common
        // type. Strip 72 becomes DCA index 0.
        Cnode& node = c.strip >= 72 ? static_cast<Cnode&> (*root.dcas[static_cast<size_t> (c.strip - 72)])
                                    : static_cast<Cnode&> (*root.strips[static_cast<size_t> (c.strip)]);
        EXPECT_EQ (strip->getFader().getParam(), findParam (node, c.faderPath));
        EXPECT_EQ (strip->getValueBox().getParam(), findParam (node, c.faderPath));
        EXPECT_EQ (strip->getMuteButton().isVisible(), c.muteShown);
        EXPECT_EQ (strip->getSendOnButton().isVisible(), c.sendOnPath != nullptr);
        if (c.sendOnPath != nullptr)
        {
            EXPECT_EQ (strip->getSendOnButton().leaf, findParam (node, c.sendOnPath));
        }
        // The mute-group lamps go away together with the mute button, while the DCA lamps stay.
        // With bus master 4, strip 0 shows DCA lamps alone, strip 48 shows both kinds, and strip
        // 70 shows neither.
        const bool lamps = c.strip < 64 && c.muteShown;
        EXPECT_EQ (strip->getMuteGroupLamp (0).isVisible(), lamps);
        EXPECT_EQ (strip->getDcaLamp (0).isVisible(), c.strip < 64);
    }
}

TEST_F (ChannelStripTest, TheSendTargetFramesTheFader)
{
    // Bus master 4 targets bus 5, which is strip 48 + 4 = 52; the frame of the input strips takes
    // its colour from there.
    root.strips[52]->config->color->setValue (2); // bus 5: green
    setBusMaster (4);
    auto input = makeStrip (6);
    const juce::Image framed = paintImage (*input);
    EXPECT_PIXEL (framed, 1, 200, 0xff63ff67);
    EXPECT_PIXEL (framed, 45, 100, 0xff63ff67);
    auto bus = makeStrip (50);
    // Strip 50 is a bus and keeps its own fader under this bus master, so the column where the
    // frame ran has none of the target's colour.
    EXPECT_EQ (pixels (paintImage (*bus), { 1, 85, 1, 264 }, 0xff63ff67), 0);

    // A colour change of the target repaints; the frame takes the new colour.
    root.strips[52]->config->color->setValue (1);
    input->handleMessage (recordOf (root.strips[52]->config->color));
    EXPECT_PIXEL (paintImage (*input), 1, 200, 0xfffb3333);

    // The sends-on-fader change re-binds through the section; the strip shows its own fader again.
    setBusMaster (16);
    // The existing strip has not heard of the leaf written above. It is given the new mode first
    // and then bound again, so that setChannel chooses the leaves under that mode.
    input->setBusMaster (16);
    input->setChannel (6);
    EXPECT_EQ (input->getFader().getParam(), root.strips[6]->mix->fader);
    // Looks for the later colour, 0xfffb3333, because the target was recoloured before the frame
    // went away.
    EXPECT_EQ (pixels (paintImage (*input), { 1, 85, 1, 264 }, 0xfffb3333), 0);
}

TEST_F (ChannelStripTest, AnInputWithoutSourceShowsABlackNameField)
{
    // Set before binding, so the first check covers setChannel and the one after the record covers
    // handleMessage.
    root.strips[2]->config->source->setValue (0);
    auto strip = makeStrip (2);
    EXPECT_FALSE (strip->getNameField().isFieldShown());
    root.strips[2]->config->source->setValue (3);
    strip->handleMessage (recordOf (root.strips[2]->config->source));
    EXPECT_TRUE (strip->getNameField().isFieldShown());
}

TEST_F (ChannelStripTest, AutomixButtonFollowsTheEnabledGroup)
{
    auto strip = makeStrip (2);
    ASSERT_NE (strip->getAutomixButton(), nullptr);
    EXPECT_EQ (makeStrip (8)->getAutomixButton(), nullptr);
    Cparam* group = root.strips[2]->automix->group;
    // The click writes the group leaf; the button's text and the fader's automix mark are checked
    // after the record has been handed back to the strip.
    auto click = [&] {
        clickWith (*strip->getAutomixButton());
        strip->handleMessage (recordOf (group));
    };

    // Only the Y enable on: the group becomes Y, then off again.
    root.config->amixY->setValue (1);
    // The strip got no record of the enable, so the click has to read it when pressed. The group
    // goes from 0 to 2, and the next click takes it back to 0.
    click();
    EXPECT_EQ (group->getValue(), 2);
    EXPECT_EQ (strip->getAutomixButton()->getButtonText(), "Y");
    EXPECT_TRUE (strip->getFader().autoVisible);
    click();
    EXPECT_EQ (group->getValue(), 0);
    EXPECT_FALSE (strip->getFader().autoVisible);
    // Neither enable: the group is set to off.
    root.config->amixY->setValue (0);
    // Starts from a group that is no longer enabled: the click must clear it to 0 and not step on
    // to 2.
    group->setValue (1);
    click();
    EXPECT_EQ (group->getValue(), 0);
    EXPECT_EQ (strip->getAutomixButton()->getButtonText(), " ");
}

TEST_F (ChannelStripTest, MuteStylesOfHardMuteAndDcaMute)
{
    Cchannel& ch = *root.strips[9];
    auto strip = makeStrip (9);
    EXPECT_EQ (strip->getMuteButton().getButtonText(), "Mute");
    EXPECT_FALSE (strip->isMutedByGroup());

    // In mute group 2 with hard mute: muted by the group while switch 2 is on.
    root.prefs->hardmute->setValue (1);
    // The leaf is a bit mask: value 2 is bit 1, which is mute group 2, lamp index 1 and switch
    // index 1. Being assigned lights the lamp but does not mute while the switch is off.
    ch.grp->mute->setValue (2);
    strip->handleMessage (recordOf (ch.grp->mute));
    EXPECT_TRUE (strip->getMuteGroupLamp (1).getToggleState());
    EXPECT_FALSE (strip->isMutedByGroup());
    root.config->muteGroups[1]->setValue (1);
    strip->handleMessage (recordOf (root.config->muteGroups[1]));
    EXPECT_TRUE (strip->isMutedByGroup());
    EXPECT_EQ (strip->getMuteButton().findColour (juce::TextButton::textColourOnId), juce::Colour (0xffff4242));

    // DCA mute: assigned to DCA 3, which is off.
    root.prefs->hardmute->setValue (0);
    // Hard mute is off now, so mute group 2, still assigned and switched on, no longer counts.
    // That is why the strip can come out unmuted at the end of this part.
    root.prefs->dcamute->setValue (1);
    // Value 4 is bit 2, which is DCA 3, held at index 2. The strip gets no record of this write or
    // of the two preferences; the record of the DCA's on leaf makes it work out its state from all
    // of them.
    ch.grp->dca->setValue (4);
    root.dcas[2]->on->setValue (0);
    strip->handleMessage (recordOf (root.dcas[2]->on));
    EXPECT_TRUE (strip->isMutedByGroup());
    root.dcas[2]->on->setValue (1);
    strip->handleMessage (recordOf (root.dcas[2]->on));
    EXPECT_FALSE (strip->isMutedByGroup());

    // Inverted mutes: "On" in green.
    root.prefs->invertmutes->setValue (1);
    strip->handleMessage (recordOf (root.prefs->invertmutes));
    EXPECT_EQ (strip->getMuteButton().getButtonText(), "On");
    EXPECT_EQ (strip->getMuteButton().findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xff22ff22));
}

TEST_F (ChannelStripTest, LampsAndSoloWriteTheirLeaves)
{
    Cchannel& ch = *root.strips[9];
    auto strip = makeStrip (9);
    // A lamp flips its own bit in the mask: index 3 gives 1 << 3 = 8, and index 5 in the mute
    // groups gives 1 << 5 = 32.
    clickWith (strip->getDcaLamp (3));
    EXPECT_EQ (ch.grp->dca->getValue(), 8);
    strip->handleMessage (recordOf (ch.grp->dca));
    EXPECT_TRUE (strip->getDcaLamp (3).getToggleState());
    EXPECT_EQ (strip->getDcaLamp (3).getButtonText(), "4");
    clickWith (strip->getMuteGroupLamp (5));
    EXPECT_EQ (ch.grp->mute->getValue(), 32);

    // DCA 4 takes a colour: its lamp follows.
    root.dcas[3]->config->color->setValue (12);
    // The record belongs to the DCA, not to strip 9, yet the strip has to act on it because its
    // lamp shows that DCA's colour.
    strip->handleMessage (recordOf (root.dcas[3]->config->color));
    EXPECT_EQ (strip->getDcaLamp (3).findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xff000000));
    EXPECT_EQ (strip->getDcaLamp (3).findColour (juce::TextButton::textColourOnId), juce::Colour (0xff0060ff));

    Cparam* solo = root.stat->soloSwitches[9];
    clickWith (strip->getSoloButton());
    EXPECT_EQ (solo->getValue(), 1);
    strip->handleMessage (recordOf (solo));
    EXPECT_TRUE (strip->getSoloButton().getToggleState());
}

TEST_F (ChannelStripTest, DcaStripFollowsItsOnAndFaderRecords)
{
    // Index 74 - 72 = 2 gives dcas[2].
    auto strip = makeStrip (74); // DCA 3
    Cdca& dca = *root.dcas[2];
    EXPECT_EQ (strip->getMuteButton().getParam(), dca.on);
    // The records of /dca/3/on and fader carry the DCA number 2, not the strip index 74.
    dca.on->setValue (0);
    const Cmessage onRecord = recordOf (dca.on);
    EXPECT_EQ (onRecord.index, 2);
    strip->handleMessage (onRecord);
    EXPECT_FALSE (strip->getMuteButton().getToggleState());
    dca.fader->setValue (512);
    strip->handleMessage (recordOf (dca.fader));
    EXPECT_EQ (static_cast<int> (strip->getFader().getFader().getValue()), 512);

    dca.config->name->setText ("Drums");
    strip->handleMessage (recordOf (dca.config->name));
    EXPECT_EQ (strip->getNameField().getText(), "Drums");
    // The DCA strip is washed grey.
    EXPECT_GT (pixels (paintImage (*strip), { 2, 330, 40, 10 }, 0xff2b2b2b, 6), 100);
}

TEST_F (ChannelStripTest, SelectionRecolours)
{
    auto strip = makeStrip (5);
    root.stat->selidx->setValue (5);
    // One record serves strips gaining and losing the selection: each compares the leaf's value
    // with its own index, here 5.
    strip->handleMessage (recordOf (root.stat->selidx));
    EXPECT_TRUE (strip->isSelected());
    EXPECT_EQ (strip->getValueBox().findColour (juce::TextEditor::textColourId), juce::Colour (0xff63a9ff));
    // Changing the editor's colours must leave its text as the value's own text.
    EXPECT_EQ (strip->getValueBox().getText(), strip->getValueBox().valueText());
    const juce::Image selected = paintImage (*strip);
    EXPECT_PIXEL (selected, 0, 200, 0xff63a9ff);
    EXPECT_PIXEL (selected, 3, 350, 0xff3e3e3e);

    root.stat->selidx->setValue (6);
    strip->handleMessage (recordOf (root.stat->selidx));
    EXPECT_FALSE (strip->isSelected());
    EXPECT_EQ (strip->getValueBox().findColour (juce::TextEditor::textColourId), juce::Colour (0xffededed));
}

TEST_F (ChannelStripTest, LinkSymbolStandsTowardsThePartner)
{
    root.config->linkLeaves[0]->setValue (1); // channels 1 and 2
    auto first = makeStrip (0);
    auto second = makeStrip (1);
    // Mirrored areas, each 1 px from an edge of the 47 px strip: x 1 to 14 and 32 to 45. Both are
    // checked on both strips, so a symbol on the wrong side or on two sides fails.
    const juce::Rectangle<int> left (1, 107, 14, 13), right (32, 107, 14, 13);
    const juce::Image a = paintImage (*first), b = paintImage (*second);
    EXPECT_GT (pixels (a, right, 0xff63a9ff, 40), 4);
    EXPECT_EQ (pixels (a, left, 0xff63a9ff, 40), 0);
    EXPECT_GT (pixels (b, left, 0xff63a9ff, 40), 4);
    EXPECT_EQ (pixels (b, right, 0xff63a9ff, 40), 0);
}

// Sets up strips in differing states and saves two pictures, without comparing any pixels.
TEST_F (ChannelStripTest, GalleryRow)
{
    ConnectedScope online (true);
    for (int x = 0; x < 4; ++x)
        root.strips[static_cast<size_t> (x)]->config->source->setValue (x + 1);
    root.strips[0]->config->name->setText ("Kick");
    root.strips[0]->config->color->setValue (1);
    root.strips[1]->config->name->setText ("Snare");
    root.strips[1]->config->color->setValue (11);
    // A mask again: 5 is 4 + 1, so DCAs 1 and 3. With mute group 2 assigned, and its switch and
    // hard mute turned on below, this strip is painted as muted by its group.
    root.strips[1]->grp->dca->setValue (5);
    root.strips[1]->grp->mute->setValue (2);
    root.config->linkLeaves[2]->setValue (1);
    root.strips[3]->automix->group->setValue (1);
    root.config->amixX->setValue (1);
    root.stat->selidx->setValue (2);
    root.prefs->hardmute->setValue (1);
    root.config->muteGroups[1]->setValue (1);
    // Five inputs, bus 5, matrix 3, the two mains and DCA 3. The image is ten strips of 47 px
    // wide, so a longer list needs a wider image and a higher loop limit.
    const int shown[] = { 0, 1, 2, 3, 33, 52, 66, 70, 71, 74 };
    juce::Image row (juce::Image::ARGB, 47 * 10, ChannelStrip::kHeight, true);
    juce::Graphics g (row);
    std::vector<std::unique_ptr<ChannelStrip>> strips;
    for (int k = 0; k < 10; ++k)
    {
        strips.push_back (makeStrip (shown[k]));
        strips.back()->getFader().setMeterLevel (0.3f, 0);
        g.drawImageAt (paintImage (*strips.back()), 47 * k, 0);
    }
    saveGalleryPicture (row, "channel-strips");
    // Strips made from here on are bound to send 05; the row above is already painted and saved.
    setBusMaster (4);
    juce::Image sends (juce::Image::ARGB, 47 * 3, ChannelStrip::kHeight, true);
    juce::Graphics gs (sends);
    for (int k = 0; k < 3; ++k)
        gs.drawImageAt (paintImage (*makeStrip (k)), 47 * k, 0);
    saveGalleryPicture (sends, "channel-strips-sends-on-fader");
}
} // namespace mixertest
