// The user channel bank pop-up: texts and layout, the bank edits of each button (appending,
// removing with the gap closed, the blank-column rules, a full bank), the factory buttons, the name
// box, and the "activechannelsort" flag over the pop-up's life.

#include "widgets/selectors/bankselector.h"

#include "model/console/userbanks.h"
#include "widgets/selectors/stripnames.h"

#include "tests/widgets/selector_fixture.h"

using namespace widgettest;
using namespace selectortest;

namespace
{
// The same number marks a blank column inside a bank and picks the Blank button in getStripButton.
// The loop over k < B further down also relies on it lying above the strips' numbers.
constexpr int B = UserChannelSelect::kBlank;

struct BankSelectTest : ::testing::Test
{
    // The reference points into trees.root, so it must not be used once a test has reset that
    // tree.
    Cuserbank& bank (int n) { return *trees.root->guiPrefs->banks[static_cast<size_t> (n)]; }

    // Writes every place, not just the listed ones, so nothing is left from an earlier case. { 5,
    // 6, 7 } gives 5, 6, 7, 0, 0 and so on with a count of 3. Since 0 is also the number of the
    // first strip, only the count tells an entry from an unused place. The list must not be longer
    // than kPlaces, because the count is taken from its size.
    void setBank (int n, const std::vector<int>& entries)
    {
        Cuserbank& b = bank (n);
        for (int j = 0; j < Cuserbank::kPlaces; ++j)
            b.channels[static_cast<size_t> (j)]->setValue (j < static_cast<int> (entries.size()) ? entries[static_cast<size_t> (j)] : 0);
        b.count->setValue (static_cast<int> (entries.size()));
        // Drops the messages of the setup, so that a later look at the capture finds only what the
        // pop-up caused.
        trees.capture.take();
    }

    // Reads the bank as far as its count. Values left beyond the count do not show here, so tests
    // that care about them read the channels directly.
    std::vector<int> listed (int n)
    {
        Cuserbank& b = bank (n);
        std::vector<int> out;
        for (int j = 0; j < b.count->getValue(); ++j)
            out.push_back (b.channels[static_cast<size_t> (j)]->getValue());
        return out;
    }

    int sortFlag() { return trees.local->activechannelsort->getValue(); }

    Trees trees;
};
} // namespace

TEST_F (BankSelectTest, TextsAndLayout)
{
    // The bank is filled before the pop-up is built, because the toggles checked below are
    // expected without any refresh in between.
    setBank (2, { 3, 17, B, 72 });
    UserChannelSelect popup (2);
    popup.setTopLeftPosition (40, 50);
    EXPECT_EQ (popup.getBounds(), juce::Rectangle<int> (40, 50, 722, 212));

    const struct
    {
        // Bounds are relative to the pop-up. Columns are 45 pixels apart and rows 35, with up to
        // 16 strips in a row: strip 39 is column 7 of row 2, so x = 2 + 7 * 45 = 317 and y = 3 + 2
        // * 35 = 73. The row from 64 ends after eight strips, and 72 starts the next one at y =
        // 178.
        int k;
        const char* text;
        juce::Rectangle<int> bounds;
    } buttons[] = {
        { 0, "Ch 01", { 2, 3, 43, 32 } },      { 15, "Ch 16", { 677, 3, 43, 32 } },   { 16, "Ch 17", { 2, 38, 43, 32 } },
        { 39, "Aux 8", { 317, 73, 43, 32 } },  { 47, "Fx 4R", { 677, 73, 43, 32 } },  { 48, "Bus 1", { 2, 108, 43, 32 } },
        { 64, "Matrix 1", { 2, 143, 43, 32 } }, { 70, "LR", { 272, 143, 43, 32 } },   { 71, "M/C", { 317, 143, 43, 32 } },
        { 72, "DCA 1", { 2, 178, 43, 32 } },   { 79, "DCA 8", { 317, 178, 43, 32 } }, { B, "Blank", { 407, 178, 88, 32 } },
    };
    for (const auto& b : buttons)
    {
        EXPECT_EQ (popup.getStripButton (b.k).getButtonText(), b.text) << b.k;
        EXPECT_EQ (popup.getStripButton (b.k).getBounds(), b.bounds) << b.k;
    }
    EXPECT_EQ (popup.getInitButton().getButtonText(), "Init Bank");
    EXPECT_EQ (popup.getInitButton().getBounds(), juce::Rectangle<int> (542, 178, 88, 32));
    EXPECT_EQ (popup.getClearButton().getButtonText(), "Clear All");
    EXPECT_EQ (popup.getClearButton().getBounds(), juce::Rectangle<int> (632, 178, 88, 32));
    EXPECT_TRUE (popup.getClearButton().getToggleState());
    EXPECT_EQ (popup.getNameBox().getBounds(), juce::Rectangle<int> (632, 148, 88, 20));
    // setBank leaves the name alone, so this is the name the bank has in a fresh tree.
    EXPECT_EQ (popup.getNameBox().getText(), "17-32 DCA");
    EXPECT_EQ (UserChannelSelect (6).getInitButton().getButtonText(), "Init Name");

    // The listed strips are on, the others off; Blank is always on, with light text.
    for (int k = 0; k < B; ++k)
        EXPECT_EQ (popup.getStripButton (k).getToggleState(), k == 3 || k == 17 || k == 72) << k;
    EXPECT_TRUE (popup.getStripButton (B).getToggleState());
    EXPECT_EQ (popup.getStripButton (B).findColour (juce::TextButton::textColourOnId), juce::Colour (0xffededed));

    // "Bank Name:" right-aligned in (542, 148, 88, 20).
    const juce::Image image = paintImage (popup);
    EXPECT_GT (countNear (image, { 560, 148, 70, 20 }, juce::Colour (0xffededed), 60), 30);
    // The empty left end of the label's area is what proves the right alignment; the count above
    // would not rule out text that fills the whole width.
    EXPECT_EQ (countNear (image, { 542, 148, 14, 20 }, juce::Colour (0xffededed), 60), 0);
}

TEST_F (BankSelectTest, StripsAppendAndRemoveClosingTheGap)
{
    setBank (0, { 5, 6, 7 });
    UserChannelSelect popup (0);

    click (popup.getStripButton (40));
    EXPECT_EQ (listed (0), (std::vector<int> { 5, 6, 7, 40 }));
    EXPECT_TRUE (popup.getStripButton (40).getToggleState());

    // Strip 6 sits in place 1, so 7 and 40 each move down by one and the count drops from 4 to 3.
    click (popup.getStripButton (6));
    EXPECT_EQ (listed (0), (std::vector<int> { 5, 7, 40 }));
    // The place freed at the end must be zeroed too. It lies beyond the new count, where listed()
    // cannot see it.
    EXPECT_EQ (bank (0).channels[3]->getValue(), 0);
    EXPECT_FALSE (popup.getStripButton (6).getToggleState());

    // A stale toggle (the bank changed elsewhere): switching off a strip that is not listed.
    popup.getStripButton (20).setToggleState (true, juce::dontSendNotification);
    // The button shows on, so this click switches it off and asks for a removal. With no strip 20
    // in the bank, the other entries must stay as they are.
    click (popup.getStripButton (20));
    EXPECT_EQ (listed (0), (std::vector<int> { 5, 7, 40 }));
}

TEST_F (BankSelectTest, BlankColumnRules)
{
    const struct
    {
        const char* what;
        // A blank is appended only after a strip. A removal also drops blanks that end up at
        // either end: { 4, B, 9 } without 4 leaves { B, 9 } and becomes { 9 }, without 9 it leaves
        // { 4, B } and becomes { 4 }. A blank that still has strips on both sides stays.
        std::vector<int> before;
        int clicked;
        std::vector<int> after;
    } cases[] = {
        { "blank on an empty bank", {}, B, {} },
        { "blank after a strip", { 4 }, B, { 4, B } },
        { "no second blank at the end", { 4, B }, B, { 4, B } },
        { "strip after a blank", { 4, B }, 9, { 4, B, 9 } },
        { "blank between strips", { 4, B, 9 }, B, { 4, B, 9, B } },
        { "removing the only strip before a trailing blank", { 4, B }, 4, {} },
        { "removing the first strip before a blank", { 4, B, 9 }, 4, { 9 } },
        { "removing the strip after a blank", { 4, B, 9 }, 9, { 4 } },
        { "leading blanks go too", { 4, B, B, 9, 10 }, 4, { 9, 10 } },
        { "a middle strip leaves its blank", { 4, B, 9, 10 }, 9, { 4, B, 10 } },
    };
    for (const auto& c : cases)
    {
        setBank (3, c.before);
        // A new pop-up for each case, so its toggles start from the bank just written.
        UserChannelSelect popup (3);
        click (popup.getStripButton (c.clicked));
        EXPECT_EQ (listed (3), c.after) << c.what;
        // Blank is not a state of the bank, so a click must leave it lit whether or not a blank
        // was added.
        EXPECT_TRUE (popup.getStripButton (B).getToggleState()) << c.what;
    }
}

TEST_F (BankSelectTest, FullBankRefusesWithoutReenteringTheClick)
{
    std::vector<int> full;
    // Fills all 80 places, with a blank where strip 50 would be. Strip 50 is thus the one strip
    // that is not listed, and its button starts off.
    for (int s = 0; s < 80; ++s)
        full.push_back (s == 50 ? B : s);
    setBank (5, full);

    UserChannelSelect popup (5);
    EXPECT_FALSE (popup.getStripButton (50).getToggleState());
    click (popup.getStripButton (50));
    EXPECT_FALSE (popup.getStripButton (50).getToggleState());
    EXPECT_EQ (listed (5), full);

    click (popup.getStripButton (B));
    EXPECT_EQ (listed (5), full);

    // The bank filled up elsewhere while the pop-up showed strip 50 as off: the refused switch
    // must not come back as a switch-off that removes strip 50 from its new place.
    std::vector<int> before (full.begin(), full.end() - 1);
    // 79 entries: strip 79 is left out, so the pop-up built next still sees a free place.
    setBank (5, before);
    UserChannelSelect stale (5);
    // Written straight to the leaves, behind the pop-up's back: strip 50 takes the last place and
    // the count reaches 80, while the button still shows it as off.
    bank (5).channels[79]->setValue (50);
    bank (5).count->setValue (80);
    const std::vector<int> nowFull = listed (5);
    trees.capture.take();
    click (stale.getStripButton (50));
    EXPECT_FALSE (stale.getStripButton (50).getToggleState());
    EXPECT_EQ (listed (5), nowFull);
    // The refused click may raise the sort flag, but a message for any other leaf would mean that
    // the bank was written after all.
    for (const Cnode* leaf : trees.takeLeaves())
        EXPECT_EQ (leaf, trees.local->activechannelsort);
}

TEST_F (BankSelectTest, ClearAndFactoryButtons)
{
    setBank (1, { 1, 2, 3 });
    // Marks the places far beyond the count of 3, to show how far the factory reset reaches.
    for (int j = 30; j < 80; ++j)
        bank (1).channels[static_cast<size_t> (j)]->setValue (77);
    bank (1).name->setText ("Mine");

    UserChannelSelect popup (1);
    click (popup.getInitButton());
    std::vector<int> expected;
    for (int s = 0; s < 16; ++s)
        expected.push_back (s);
    for (int s = 72; s < 80; ++s)
        expected.push_back (s);
    EXPECT_EQ (listed (1), expected);
    EXPECT_EQ (bank (1).channels[30]->getValue(), 0);
    // The factory list has 16 + 8 = 24 entries. Place 30 is zeroed although it lies past them,
    // while place 32 keeps its mark, so the reset ends before place 32.
    EXPECT_EQ (bank (1).channels[32]->getValue(), 77);
    EXPECT_EQ (bank (1).name->getString(), "1-16 DCA");
    EXPECT_EQ (popup.getNameBox().getText(), "1-16 DCA");
    EXPECT_TRUE (popup.getStripButton (72).getToggleState());
    EXPECT_FALSE (popup.getStripButton (16).getToggleState());

    click (popup.getClearButton());
    EXPECT_TRUE (listed (1).empty());
    // Clearing goes further than the factory reset: the marks from place 32 up must be gone as
    // well.
    for (const Cparam* entry : bank (1).channels)
        EXPECT_EQ (entry->getValue(), 0);
    EXPECT_FALSE (popup.getStripButton (0).getToggleState());

    // Banks 6 and 7 have no factory content: only the name comes back.
    setBank (7, { 8, 9 });
    bank (7).name->setText ("Keys");
    UserChannelSelect user (7);
    click (user.getInitButton());
    EXPECT_EQ (listed (7), (std::vector<int> { 8, 9 }));
    EXPECT_EQ (bank (7).name->getString(), "User 2");
}

TEST_F (BankSelectTest, NameBoxTakesTwelveCharacters)
{
    UserChannelSelect popup (4);
    xTextbox& box = popup.getNameBox();
    box.setText ({}, juce::dontSendNotification);
    // Inserted as if typed, so that the box's length limit applies. Of the 18 characters the first
    // 12 stay, which cuts the text after "Wedg".
    box.insertTextAtCaret ("Monitor/Wedges 1-6");
    EXPECT_EQ (box.getText(), "Monitor/Wedg");
    // The return key is what carries the text from the box to the bank's name.
    box.textEditorReturnKeyPressed (box);
    EXPECT_EQ (bank (4).name->getString(), "Monitor/Wedg");
}

TEST_F (BankSelectTest, ActiveChannelSortWhileThePopupExists)
{
    EXPECT_EQ (sortFlag(), 0);
    {
        UserChannelSelect popup (0);
        setActiveChannelSort (1); // the opener
        EXPECT_EQ (sortFlag(), 1);
        // Lowered by hand so that the next check can tell whether a strip click raises the flag by
        // itself.
        trees.local->activechannelsort->setValue (0);
        click (popup.getStripButton (33));
        EXPECT_EQ (sortFlag(), 1);
    }
    // The pop-up went out of scope at the brace above, and its end lowers the flag.
    EXPECT_EQ (sortFlag(), 0);

    // Launched in its call-out box: 1 while it is open, 0 once it is dismissed.
    UserChannelSelect::launch (2, { 200, 200, 60, 20 });
    EXPECT_EQ (sortFlag(), 1);
    // The box becomes modal only once messages have run, so the test pumps them until it appears.
    // The assertion also protects the cast below from a null result.
    ASSERT_TRUE (runUntil ([] { return dynamic_cast<juce::CallOutBox*> (juce::Component::getCurrentlyModalComponent()) != nullptr; }));
    auto* box = dynamic_cast<juce::CallOutBox*> (juce::Component::getCurrentlyModalComponent());
    box->dismiss();
    // Dismissing takes effect through the message loop as well. Waiting for both conditions keeps
    // the box from living on into the next test.
    ASSERT_TRUE (runUntil ([&] { return sortFlag() == 0 && juce::Component::getCurrentlyModalComponent() == nullptr; }));
}

TEST_F (BankSelectTest, WithoutConsoleTreeNothingBreaks)
{
    // From here on bank() and sortFlag() must not be called, as both go through these pointers.
    // The test has no expectations: it passes if building, clicking and painting run to the end.
    trees.local.reset();
    trees.root.reset();
    UserChannelSelect popup (9);
    click (popup.getStripButton (3));
    click (popup.getInitButton());
    click (popup.getClearButton());
    paintImage (popup);
}
