// The combo box maps item positions to steps; the text box shows value text with its unit and
// hands typed text to the leaf's parser.

#include "widgets/controls/xcombobox.h"
#include "widgets/controls/xtextbox.h"

#include "tests/widgets/widget_fixture.h"

using namespace widgettest;

TEST (XCombobox, PositionIsStepAboveTheMinimum)
{
    LeafTree tree;
    Cparam* zeroBased = tree.add ("sel", 0, 0, 5);
    Cparam* oneBased = tree.add ("bank", 1, 1, 4);
    tree.preset (zeroBased, 0);
    tree.preset (oneBased, 3);

    xCombobox box;
    for (int i = 0; i < 6; ++i)
        box.addItem ("item " + juce::String (i), i + 1);
    box.setParam (zeroBased);
    EXPECT_TRUE (box.isVisible());
    EXPECT_EQ (box.getSelectedItemIndex(), 0);

    box.setSelectedId (3, juce::sendNotificationSync); // position 2
    EXPECT_EQ (zeroBased->getValue(), 2);
    EXPECT_EQ (tree.capture.take().size(), 1u);
    box.setSelectedId (3, juce::sendNotificationSync);
    EXPECT_TRUE (tree.capture.take().empty());

    // A leaf counted from 1: position 0 is step 1.
    box.setParam (oneBased);
    EXPECT_EQ (box.getSelectedItemIndex(), 2);
    box.setSelectedItemIndex (0, juce::sendNotificationSync);
    EXPECT_EQ (oneBased->getValue(), 1);
    box.setSelectedItemIndex (3, juce::sendNotificationSync);
    EXPECT_EQ (oneBased->getValue(), 4);
    tree.capture.take();

    // A text that is no item writes the lowest step.
    box.setText ("typed", juce::sendNotificationSync);
    EXPECT_EQ (oneBased->getValue(), 1);
}

TEST (XCombobox, RefreshShowsWithoutWritingAndClearsForStepsWithoutItem)
{
    LeafTree tree;
    Cparam* leaf = tree.add ("sel", 0, 0, 20);
    tree.preset (leaf, 1);
    xCombobox box;
    box.addItemList ({ "a", "b", "c" }, 1);
    box.setParam (leaf);
    leaf->setValue (2);
    tree.capture.take();
    box.refresh();
    EXPECT_EQ (box.getSelectedItemIndex(), 2);
    leaf->setValue (9);
    tree.capture.take();
    box.refresh();
    EXPECT_EQ (box.getSelectedItemIndex(), -1);
    EXPECT_TRUE (box.getText().isEmpty());
    EXPECT_EQ (leaf->getValue(), 9);
    EXPECT_TRUE (tree.capture.take().empty());
}

TEST (XTextbox, ValueTextWithUnit)
{
    LeafTree tree;
    Cparam* level = tree.add ("fader", 0, -90.0f, 10.0f, 1024, "#f");
    Cparam* plain = tree.add ("count", 1, 0, 100);
    tree.preset (level, 512);
    tree.preset (plain, 42);

    xTextbox box;
    box.setParam (level);
    const juce::String printed (level->valueText());
    EXPECT_EQ (box.getText(), printed + " dB");
    box.showUnit = false;
    box.refresh();
    EXPECT_EQ (box.getText(), printed);
    box.showUnit = true;
    box.setParam (plain);
    EXPECT_EQ (box.getText(), "42");
    EXPECT_TRUE (tree.capture.take().empty());
}

TEST (XTextbox, ReturnAndFocusLossCommitEscapeRestores)
{
    LeafTree tree;
    Cparam* leaf = tree.add ("count", 0, 0, 100);
    tree.preset (leaf, 42);
    xTextbox box;
    box.setParam (leaf);
    EXPECT_FALSE (box.isCommitDisabled());

    // Text the parser rejects leaves the leaf and brings its text back.
    box.setText ("abc");
    box.textEditorReturnKeyPressed (box);
    EXPECT_EQ (leaf->getValue(), 42);
    EXPECT_EQ (box.getText(), "42");
    EXPECT_TRUE (tree.capture.take().empty());

    box.setText ("57");
    box.textEditorReturnKeyPressed (box);
    EXPECT_EQ (leaf->getValue(), 57);
    EXPECT_EQ (tree.capture.take().size(), 1u);
    EXPECT_EQ (box.getHighlightedRegion().getLength(), 2);

    box.setText ("12");
    box.textEditorEscapeKeyPressed (box);
    EXPECT_EQ (box.getText(), "57");
    EXPECT_EQ (leaf->getValue(), 57);

    box.setText ("13");
    box.textEditorFocusLost (box);
    EXPECT_EQ (leaf->getValue(), 13);
    EXPECT_TRUE (box.getHighlightedRegion().isEmpty());
    tree.capture.take();

    // Display only: nothing typed ever reaches the leaf.
    box.setDisplayOnly();
    EXPECT_TRUE (box.isReadOnly());
    box.setText ("99");
    box.textEditorReturnKeyPressed (box);
    box.textEditorFocusLost (box);
    EXPECT_EQ (leaf->getValue(), 13);
    EXPECT_TRUE (tree.capture.take().empty());

    // Binding again makes it editable.
    box.setParam (leaf);
    EXPECT_FALSE (box.isReadOnly());
    box.setText ("14");
    box.commit();
    EXPECT_EQ (leaf->getValue(), 14);
}

// Leaving a box, or pressing Return, without typing reads back the text it shows: that is the
// value's own step, not a neighbour's ("100.0" m, 100.02 printed in five places, is not taken as
// 99.98 m; "-0.1" dB as 0.0 dB).
TEST (XTextbox, ReadingBackTheShownTextKeepsTheValue)
{
    LeafTree tree;
    Cparam* metres = tree.add ("delay_mt", 0, 0.1029f, 171.5f, 4998, "%5.2f", Unit::Metres);
    Cparam* fader = tree.add ("fader", 1, -90.0f, 10.0f, 1024, "#f");
    tree.preset (metres, 2913);
    tree.preset (fader, 764);
    ASSERT_EQ (metres->valueText(), "100.0");
    ASSERT_EQ (fader->valueText(), " -0.1");

    xTextbox box;
    for (Cparam* leaf : { metres, fader })
    {
        const int step = leaf->getValue();
        box.setParam (leaf);
        box.textEditorFocusLost (box);
        box.textEditorReturnKeyPressed (box);
        EXPECT_EQ (leaf->getValue(), step) << leaf->getName();
    }
    EXPECT_TRUE (tree.capture.take().empty());
}

TEST (XTextbox, TypedTextIsStoredAsValidUtf8)
{
    LeafTree tree;
    Cparam* title = tree.add ("title", 0, 4);
    xTextbox box;
    box.setParam (title);

    // Four bytes hold "a" and one two-byte character; the second does not fit and is left out
    // whole rather than cut in half.
    box.setText (juce::String::fromUTF8 ("a\xc3\xa9\xc3\xa9"));
    box.textEditorReturnKeyPressed (box);
    EXPECT_EQ (title->getString(), "a\xc3\xa9");
    EXPECT_EQ (box.getText(), juce::String::fromUTF8 ("a\xc3\xa9"));
}
