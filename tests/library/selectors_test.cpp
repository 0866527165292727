// The main section's paste and preset pop-ups.

#include "tests/library/library_fixture.h"

#include <cstring>

namespace
{
using librarytest::LibraryRig;

// Fixture for the pop-up tests. Its constructor sets every bchnscope toggle to 1, so a box found
// unticked afterwards was switched off by the pop-up's own rules or by a click in the test.
class SelectorsTest : public LibraryRig
{
protected:
    SelectorsTest()
    {
        for (Cparam* toggle : lib().bchnscope)
            toggle->setValue (1);
        deliver();
    }
    // Copies the raw bytes with no terminating zero; the end is known from channelPresetLength
    // alone. The text must fit channelPresetBuffer, as nothing here checks its size.
    void setBuffer (const std::string& text)
    {
        std::memcpy (channelPresetBuffer, text.data(), text.size());
        channelPresetLength = static_cast<int> (text.size());
    }
    // Indices of the enabled boxes in ascending order, so a test can compare them with a literal
    // list.
    std::vector<int> enabledItems (PasteSelect& paste)
    {
        std::vector<int> items;
        for (int i = 0; i < 7; ++i)
            if (paste.getChecks().box (i).isEnabled())
                items.push_back (i);
        return items;
    }
};

TEST_F (SelectorsTest, APresetFileEnablesOnlyThePartsItHolds)
{
    // The text has config and EQ lines, which account for items 1 and 4 being the enabled ones
    // below.
    setBuffer ("#2.7# header\n/config \"Vocal\" 1 RD\n  /eq ON\n/eq/1 PEQ 200 3 2\n");
    // The selection index counts from zero, so 2 shows up as "Channel 03" in toText().
    leaf ("-stat/selidx").setValue (2);
    // The value -1 stands for a preset file as the source; a value from 0 up is a strip index, so
    // the 5 used further down reads "Channel 06".
    PasteSelect paste (-1);
    EXPECT_EQ (paste.getWidth(), 120);
    EXPECT_EQ (paste.getHeight(), 246);
    EXPECT_EQ (paste.getActionButton().getButtonText(), "Load");
    EXPECT_EQ (enabledItems (paste), (std::vector<int> { 1, 4 }));
    // Leaf 0 still holds 1 from the constructor, yet its box is unticked because the part is
    // disabled.
    EXPECT_FALSE (paste.getChecks().box (0).getToggleState());
    EXPECT_TRUE (paste.getChecks().box (4).getToggleState());
    EXPECT_EQ (paste.fromText(), "FROM: File");
    EXPECT_EQ (paste.toText(), "TO: Channel 03");

    // "Select All" off and on: only the two enabled parts follow; the others keep their leaves.
    for (Cparam* toggle : lib().bchnscope)
        toggle->setValue (0);
    click (paste.getChecks().getSelectAll());
    // Collected from the leaves and not from the boxes, to prove that the click reached the
    // parameters behind the enabled parts and left the others at 0.
    std::vector<int> on;
    for (int i = 0; i < 7; ++i)
        if (lib().bchnscope[static_cast<size_t> (i)]->getValue() == 1)
            on.push_back (i);
    EXPECT_EQ (on, (std::vector<int> { 1, 4 }));
    EXPECT_TRUE (paste.getChecks().box (1).getToggleState());
    EXPECT_FALSE (paste.getChecks().box (0).getToggleState());

    // A strip copy offers every part, whatever the buffer holds.
    PasteSelect copy (5);
    EXPECT_EQ (enabledItems (copy).size(), 7u);
    EXPECT_EQ (copy.fromText(), "FROM: Channel 06");
    EXPECT_EQ (copy.getActionButton().getButtonText(), "Paste");
    EXPECT_STREQ (kStripLongNames[45], "Fx Return 3R");
    EXPECT_STREQ (kStripLongNames[71], "Main M/C");
}

TEST_F (SelectorsTest, PasteTakesTheTicksOfTheMomentAndClosesItsBox)
{
    leaf ("ch/01/config/name").setText ("Copied");
    leaf ("ch/01/eq/on").setValue (1);
    buildChannelPresetText (0);
    // The preset text was built from strip 0 before this line, so the selection now names the
    // target, ch/04, and no longer matters for the source.
    leaf ("-stat/selidx").setValue (3);

    auto owned = std::make_unique<PasteSelect> (0);
    // The call-out box takes ownership of the pop-up in the next statement. This pointer turns
    // null when the component is deleted, which is how the test sees the box close.
    juce::Component::SafePointer<PasteSelect> paste (owned.get());
    juce::CallOutBox::launchAsynchronously (std::move (owned), { 100, 100, 10, 10 }, nullptr);
    ASSERT_NE (paste, nullptr);

    // The EQ is unticked and pasted at once: its record has not passed the queue yet.
    click (paste->getChecks().box (4));
    capture.take();
    // triggerClick() posts the click instead of running it, so the posted messages must run before
    // any result can be checked.
    paste->getActionButton().triggerClick();
    ASSERT_TRUE (widgettest::runPosted());
    deliver();
    EXPECT_EQ (leaf ("ch/04/config/name").getString(), "Copied");
    // The source strip has its EQ on, so a 0 here shows that the unticked part was left out while
    // the name was still pasted.
    EXPECT_EQ (leaf ("ch/04/eq/on").getValue(), 0);
    EXPECT_TRUE (widgettest::runUntil ([&] { return paste == nullptr; }));
}

TEST_F (SelectorsTest, PresetPopUpInBothModes)
{
    PresetSelect load (1);
    EXPECT_EQ (load.getHeight(), 68);
    EXPECT_EQ (load.getWidth(), 120);
    // Load mode has no part list, which is why it is 68 high against 246 in save mode.
    EXPECT_EQ (load.getChecks(), nullptr);
    load.resized();
    EXPECT_EQ (load.getTopButton().getButtonText(), "Load scene");
    EXPECT_EQ (load.getBottomButton().getButtonText(), "Load preset");
    click (load.getTopButton());
    click (load.getBottomButton());
    EXPECT_EQ (dialogs.titles(), (std::vector<std::string> { "Please select scenefile...", "Please select channel preset..." }));

    PresetSelect save (0);
    EXPECT_EQ (save.getHeight(), 246);
    save.resized();
    EXPECT_EQ (save.getTopButton().getButtonText(), "Save as scene");
    EXPECT_EQ (save.getBottomButton().getButtonText(), "Save as preset");
    ASSERT_NE (save.getChecks(), nullptr);
    EXPECT_EQ (save.getChecks()->box (6).getButtonText(), "Main/Fader");
    // The rows start at 62 and are 22 apart, so box 6 sits at 62 + 132 = 194.
    EXPECT_EQ (save.getChecks()->box (6).getY(), 62 + 6 * 22);

    // "Select All" on, then off: all seven leaves and ticks follow.
    click (save.getChecks()->getSelectAll());
    click (save.getChecks()->getSelectAll());
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ (lib().bchnscope[static_cast<size_t> (i)]->getValue(), 0) << i;
        EXPECT_FALSE (save.getChecks()->box (i).getToggleState()) << i;
    }
    click (save.getChecks()->box (3));
    click (save.getTopButton());
    click (save.getBottomButton());
    EXPECT_EQ (dialogs.titles(), (std::vector<std::string> { "Save as scene file...", "Save as channel preset file..." }));
}
} // namespace
