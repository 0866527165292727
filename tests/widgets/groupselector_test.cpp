// The group pop-up (DCA and mute group membership of strips 1-64) and the assign-set chooser:
// texts, layout, the bits a click switches, the stereo-link partner, and the openers called.

#include "widgets/selectors/groupselector.h"

#include "tests/widgets/selector_fixture.h"

using namespace widgettest;
using namespace selectortest;

namespace
{
// Drives the group pop-up through real clicks and checks the result in the console tree. A test
// sets the strips' group masks, empties the change capture, builds the pop-up and clicks; it then
// compares the leaf values, the buttons' toggle states and, where it matters, the captured
// changes. Bit j of a strip's mask stands for group j + 1, so the masks are written in binary. The
// assign-set test at the end needs no tree: it checks the calls recorded by the openers instead.
struct GroupSelectTest : ::testing::Test
{
    // Strips count from 0, and the index is not checked. The leaf belongs to the tree, so neither
    // accessor may be used once a test has reset trees.root.
    Cparam* dca (int strip) { return trees.root->strips[static_cast<size_t> (strip)]->grp->dca; }
    Cparam* mute (int strip) { return trees.root->strips[static_cast<size_t> (strip)]->grp->mute; }

    Trees trees;
};
} // namespace

TEST_F (GroupSelectTest, TextsAndLayoutOfBothForms)
{
    for (bool muteForm : { false, true })
    {
        GroupSelect popup (muteForm);
        EXPECT_EQ (popup.getWidth(), 722);
        EXPECT_EQ (popup.getHeight(), 192);
        EXPECT_EQ (popup.getNumGroups(), muteForm ? 6 : 8);
        EXPECT_EQ (popup.getSelectedGroup(), 0);

        // The samples pin a grid of 16 columns, 45 pixels apart, and rows 35 apart: strip 40 is
        // column 8 of row 2, so x = 2 + 8 * 45 = 362 and y = 3 + 2 * 35 = 73.
        const struct
        {
            int strip;
            const char* text;
            juce::Rectangle<int> bounds;
        } strips[] = { { 0, "Ch 01", { 2, 3, 43, 32 } },      { 17, "Ch 18", { 47, 38, 43, 32 } },
                       { 40, "Fx 1L", { 362, 73, 43, 32 } }, { 47, "Fx 4R", { 677, 73, 43, 32 } },
                       { 63, "Bus 16", { 677, 108, 43, 32 } } };
        for (const auto& s : strips)
        {
            EXPECT_EQ (popup.getStripButton (s.strip).getButtonText(), s.text);
            EXPECT_EQ (popup.getStripButton (s.strip).getBounds(), s.bounds) << s.strip;
        }
        // Matrices, mains and DCAs are not offered.
        EXPECT_EQ (popup.getNumChildComponents(), 64 + popup.getNumGroups());

        // Both forms are asked for all eight indices, so the mute form must answer the two it
        // lacks with a null pointer.
        for (int j = 0; j < 8; ++j)
        {
            xButton* b = popup.getGroupButton (j);
            if (muteForm && j >= 6)
            {
                EXPECT_EQ (b, nullptr) << j;
                continue;
            }
            ASSERT_NE (b, nullptr);
            // The parentheses matter: + binds tighter than ?:, so without them only the DCA text
            // would get its number.
            EXPECT_EQ (b->getButtonText(), (muteForm ? "MuteGrp " : "DCA ") + juce::String (j + 1));
            // The six wider mute buttons run from x = 100 to 550 + 72 = 622, which leaves 100
            // pixels on either side of the 722.
            EXPECT_EQ (b->getBounds(), muteForm ? juce::Rectangle<int> (90 * j + 100, 152, 72, 32)
                                                : juce::Rectangle<int> (90 * j + 23, 152, 43, 32));
            EXPECT_EQ (b->getToggleState(), j == 0);
        }
    }
}

TEST_F (GroupSelectTest, StripClicksSwitchTheSelectedGroupsBit)
{
    // Groups 1 and 8 for strip 4, so it is lit for the first group and dark for the third.
    dca (4)->setValue (0b10000001);
    mute (9)->setValue (0b100000);
    // Setting up the masks may have been captured too; emptied here, the capture shows only what
    // the clicks cause.
    trees.capture.take();

    GroupSelect dcaForm (false);
    EXPECT_TRUE (dcaForm.getStripButton (4).getToggleState()); // group 1 selected
    click (*dcaForm.getGroupButton (2));
    EXPECT_EQ (dcaForm.getSelectedGroup(), 2);
    EXPECT_FALSE (dcaForm.getStripButton (4).getToggleState());
    EXPECT_TRUE (dcaForm.getGroupButton (2)->getToggleState());
    EXPECT_FALSE (dcaForm.getGroupButton (0)->getToggleState());
    // Choosing a group changes what the strip buttons show but writes nothing to the tree.
    EXPECT_TRUE (trees.capture.take().empty());

    click (dcaForm.getStripButton (4));
    // Only bit 2 flips: 0b10000001 becomes 0b10000101, and the memberships in groups 1 and 8 stay.
    EXPECT_EQ (dca (4)->getValue(), 0b10000101);
    EXPECT_TRUE (dcaForm.getStripButton (4).getToggleState());
    EXPECT_EQ (trees.takeLeaves(), std::vector<const Cnode*> { dca (4) });
    click (dcaForm.getStripButton (4));
    EXPECT_EQ (dca (4)->getValue(), 0b10000001);
    EXPECT_FALSE (dcaForm.getStripButton (4).getToggleState());

    // The selected group's button stays lit when clicked again.
    click (*dcaForm.getGroupButton (2));
    EXPECT_TRUE (dcaForm.getGroupButton (2)->getToggleState());
    click (*dcaForm.getGroupButton (7));
    click (dcaForm.getStripButton (63));
    // The last strip with the last DCA group, the top bit of the eight-bit mask.
    EXPECT_EQ (dca (63)->getValue(), 0b10000000);

    GroupSelect muteForm (true);
    click (*muteForm.getGroupButton (5));
    EXPECT_TRUE (muteForm.getStripButton (9).getToggleState());
    click (muteForm.getStripButton (9));
    EXPECT_EQ (mute (9)->getValue(), 0);
    click (muteForm.getStripButton (10));
    EXPECT_EQ (mute (10)->getValue(), 0b100000);
    // The mute form works on its own leaf; the DCA mask of the same strip stays untouched.
    EXPECT_EQ (dca (9)->getValue(), 0);
}

TEST_F (GroupSelectTest, LinkedPartnerReceivesTheWholeMaskWhenFadersAndMutesAreLinked)
{
    const struct
    {
        int strip;
        int partner;
        bool fdrmute;
        // The clicked strip goes from 0b00000001 to 0b00000101. A linked partner gets that mask as
        // a copy, not merged: its own bit 7 is lost, where merging would give 0b10000101.
        int partnerAfter;
    } cases[] = {
        // Channels 3/4 linked, click channel 3 (strip 2) into DCA 3; the partner had DCA 8 only.
        { 2, 3, true, 0b00000101 },
        // The odd strip of the pair: the partner is the one before.
        { 3, 2, true, 0b00000101 },
        { 2, 3, false, 0b10000000 },
        // Buses 1/2.
        { 48, 49, true, 0b00000101 },
    };
    for (const auto& c : cases)
    {
        trees.root->strips[static_cast<size_t> (c.strip)]->linkLeaf->setValue (1);
        trees.root->config->linkFdrmute->setValue (c.fdrmute ? 1 : 0);
        // Both masks are set anew for each case, because the case before leaves its results in the
        // same strips.
        dca (c.strip)->setValue (0b00000001);
        dca (c.partner)->setValue (0b10000000);
        trees.capture.take();

        GroupSelect popup (false);
        click (*popup.getGroupButton (2));
        click (popup.getStripButton (c.strip));
        EXPECT_EQ (dca (c.strip)->getValue(), 0b00000101) << c.strip;
        EXPECT_EQ (dca (c.partner)->getValue(), c.partnerAfter) << c.strip << " fdrmute " << c.fdrmute;
        // The partner's button follows its mask: lit when bit 2 was copied over, dark when it
        // still holds only 0b10000000.
        EXPECT_EQ (popup.getStripButton (c.partner).getToggleState(), c.fdrmute) << c.strip;
        trees.root->strips[static_cast<size_t> (c.strip)]->linkLeaf->setValue (0);
    }

    // Not linked: only the clicked strip changes.
    trees.root->config->linkFdrmute->setValue (1);
    // Fader and mute linking is on here, so only the missing stereo link keeps strip 7 from
    // receiving the mask.
    dca (7)->setValue (0b10000000);
    GroupSelect popup (false);
    click (popup.getStripButton (6));
    EXPECT_EQ (dca (6)->getValue(), 0b00000001);
    EXPECT_EQ (dca (7)->getValue(), 0b10000000);
}

TEST_F (GroupSelectTest, StaysOpenAndSurvivesWithoutConsoleTree)
{
    auto popup = std::make_unique<GroupSelect> (true);
    ModalHost host (*popup);
    click (popup->getStripButton (0));
    click (*popup->getGroupButton (1));
    // Neither a strip click nor a group click closes this pop-up, so several memberships can be
    // changed in one go.
    EXPECT_FALSE (host.closedWithZero());

    trees.local.reset();
    trees.root.reset();
    GroupSelect orphan (false);
    click (orphan.getStripButton (0));
    // With no leaf to write, the click must not leave the button lit, as a button toggling by
    // itself would.
    EXPECT_FALSE (orphan.getStripButton (0).getToggleState());
}

TEST (AssignSelect, TextsLayoutOpenersAndClose)
{
    RecordingOpeners openers;
    const char* const texts[] = { "Set A", "Set B", "Set C", "Edit" };
    const char* const calls[] = { "assign set 0", "assign set 1", "assign set 2", "edit assigns on" };
    for (int k = 0; k < 4; ++k)
    {
        auto popup = std::make_unique<AssignSelect>();
        EXPECT_EQ (popup->getWidth(), 72);
        EXPECT_EQ (popup->getHeight(), 128);
        EXPECT_EQ (popup->getButton (k).getButtonText(), texts[k]);
        EXPECT_EQ (popup->getButton (k).getBounds(), juce::Rectangle<int> (2, 3 + 32 * k, 68, 26));
        ModalHost host (*popup);
        click (popup->getButton (k));
        // Stops the test before calls[0] is read from an empty list.
        ASSERT_EQ (openers.calls.size(), 1u);
        EXPECT_EQ (openers.calls[0], calls[k]);
        // One recorder serves all four rounds, so it is emptied for the next round's count of one.
        openers.calls.clear();
        EXPECT_TRUE (host.closedWithZero()) << texts[k];
    }

    // Narrower than four pixels: the buttons get no width.
    AssignSelect narrow;
    // The buttons are 4 pixels narrower than the pop-up (72 gives 68), so a width of 3 would come
    // to -1; it has to end as 0.
    narrow.setSize (3, 128);
    EXPECT_EQ (narrow.getButton (0).getWidth(), 0);
    // Without a parent the choice still reaches the opener.
    click (narrow.getButton (1));
    EXPECT_EQ (openers.calls, std::vector<std::string> { "assign set 1" });
}
