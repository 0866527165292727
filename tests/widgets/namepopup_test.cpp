// The name and colour pop-up: its texts and layout, what each choice writes, when it closes, the
// name box's filter, the swatches it paints, and what happens when it is torn down.

#include "widgets/selectors/namepopup.h"

#include "tests/widgets/selector_fixture.h"

using namespace widgettest;
using namespace selectortest;

namespace
{
struct NamePopupTest : ::testing::Test
{
    NamePopupTest()
    {
        config = trees.root->strips[3]->config;
        config->name->setText ("Gtr");
        config->color->setValue (2);
        trees.capture.take();
    }

    Trees trees;
    Cchconfig* config = nullptr;
};
} // namespace

TEST_F (NamePopupTest, TextsAndLayout)
{
    NameColourSelector popup (config);
    EXPECT_EQ (popup.getWidth(), 120);
    EXPECT_EQ (popup.getHeight(), 328);
    EXPECT_TRUE (popup.isAlwaysOnTop());
    EXPECT_EQ (popup.getNameBox().getBounds(), juce::Rectangle<int> (10, 10, 100, 20));
    EXPECT_EQ (popup.getPresets().getBounds(), juce::Rectangle<int> (10, 33, 100, 20));
    EXPECT_EQ (popup.getColourArea().getBounds(), juce::Rectangle<int> (10, 60, 104, 260));
    EXPECT_EQ (popup.getNameBox().getName(), "xBox");
    EXPECT_EQ (popup.getNameBox().getText(), "Gtr");
    EXPECT_EQ (popup.getShownColour(), 2);

    xCombobox& presets = popup.getPresets();
    ASSERT_EQ (presets.getNumItems(), 148);
    EXPECT_EQ (presets.getSelectedId(), 1);
    const struct
    {
        int position;
        const char* text;
    } samples[] = { { 0, "- select -" }, { 1, "BD" }, { 2, "Kick Drum" }, { 72, "Vocals" }, { 96, "Input" }, { 138, "Delay Tower" } };
    for (const auto& s : samples)
    {
        EXPECT_EQ (presets.getItemText (s.position), s.text);
        EXPECT_EQ (presets.getItemId (s.position), s.position + 1);
    }
    // The last nine are first names: short words that fit a scribble strip.
    for (int p = 139; p < 148; ++p)
    {
        const juce::String name = presets.getItemText (p);
        EXPECT_TRUE (name.isNotEmpty() && name.length() <= 12 && juce::CharacterFunctions::isUpperCase (name[0])) << name;
    }

    // The first item's own notification arrives later and writes nothing.
    ASSERT_TRUE (runPosted());
    EXPECT_TRUE (trees.capture.take().empty());
}

TEST_F (NamePopupTest, ColourRowsWriteTheColourAndClose)
{
    const struct
    {
        int y;
        int colour;
    } rows[] = { { 59, 0 }, { 61, 0 }, { 75, 0 }, { 76, 1 }, { 77, 1 }, { 204, 9 }, { 315, 15 }, { 316, 15 }, { 318, 15 }, { 400, 15 } };
    for (const auto& r : rows)
        EXPECT_EQ (NameColourSelector::colourAt (r.y), r.colour) << "y " << r.y;

    auto popup = std::make_unique<NameColourSelector> (config);
    ModalHost host (*popup);
    popup->chooseColourAt (76);
    EXPECT_EQ (config->color->getValue(), 1);
    EXPECT_EQ (popup->getShownColour(), 1);
    EXPECT_EQ (trees.takeLeaves(), std::vector<const Cnode*> { config->color });
    EXPECT_TRUE (host.closedWithZero());

    // The colour already set: no change record, and the pop-up still closes.
    auto again = std::make_unique<NameColourSelector> (config);
    ModalHost host2 (*again);
    again->chooseColourAt (61 + 16);
    EXPECT_TRUE (trees.capture.take().empty());
    EXPECT_TRUE (host2.closedWithZero());
}

TEST_F (NamePopupTest, PresetsWriteTheNameAndClose)
{
    auto popup = std::make_unique<NameColourSelector> (config);
    ModalHost host (*popup);
    ASSERT_TRUE (runPosted());

    popup->getPresets().setSelectedItemIndex (0, juce::sendNotificationSync);
    EXPECT_TRUE (trees.capture.take().empty());
    EXPECT_FALSE (host.closedWithZero());

    popup->getPresets().setSelectedItemIndex (2, juce::sendNotificationSync);
    EXPECT_EQ (config->name->getString(), "Kick Drum");
    EXPECT_EQ (trees.takeLeaves(), std::vector<const Cnode*> { config->name });
    EXPECT_TRUE (host.closedWithZero());
}

TEST_F (NamePopupTest, EscapeAndReturnCommitAndCloseFocusLossOnlyCommits)
{
    {
        // Escape commits here (unlike the bound text box, which restores).
        auto popup = std::make_unique<NameColourSelector> (config);
        ModalHost host (*popup);
        NameColourSelectTextbox& box = popup->getNameBox();
        box.setText ("Lead Vox", juce::dontSendNotification);
        EXPECT_TRUE (box.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
        ASSERT_TRUE (runPosted());
        EXPECT_EQ (config->name->getString(), "Lead Vox");
        EXPECT_TRUE (host.closedWithZero());
    }
    {
        auto popup = std::make_unique<NameColourSelector> (config);
        ModalHost host (*popup);
        popup->getNameBox().setText ("Bass DI", juce::dontSendNotification);
        popup->textEditorReturnKeyPressed (popup->getNameBox());
        EXPECT_EQ (config->name->getString(), "Bass DI");
        EXPECT_TRUE (host.closedWithZero());
    }
    {
        auto popup = std::make_unique<NameColourSelector> (config);
        ModalHost host (*popup);
        trees.capture.take();
        popup->getNameBox().setText ("Keys", juce::dontSendNotification);
        popup->textEditorFocusLost (popup->getNameBox());
        EXPECT_EQ (config->name->getString(), "Keys");
        EXPECT_EQ (trees.takeLeaves(), std::vector<const Cnode*> { config->name });
        EXPECT_FALSE (host.closedWithZero());

        // The same text again: equal and valid, so no change record.
        popup->textEditorFocusLost (popup->getNameBox());
        popup->textEditorReturnKeyPressed (popup->getNameBox());
        EXPECT_TRUE (trees.capture.take().empty());
    }
}

TEST_F (NamePopupTest, NameBoxTakesTwelveCharactersOfTheAllowedSet)
{
    EXPECT_EQ (juce::String (NameColourSelectTextbox::kAllowedCharacters).length(), 82);

    NameColourSelector popup (config);
    NameColourSelectTextbox& box = popup.getNameBox();
    const struct
    {
        const char* typed;
        const char* kept;
    } cases[] = {
        { "Overhead Left", "Overhead Lef" },
        { "A/B \"x\" @~", "AB x " },
        { "Gtr (L)+[R]?", "Gtr (L)+[R]?" },
        { "1-2,3:4_5!#$%&'*.", "1-2,3:4_5!#$" },
        { "\xc3\xa9t\xc3\xa9", "t" },
    };
    for (const auto& c : cases)
    {
        box.setText ({}, juce::dontSendNotification);
        box.insertTextAtCaret (juce::String::fromUTF8 (c.typed));
        EXPECT_EQ (box.getText(), c.kept) << c.typed;
    }
}

TEST_F (NamePopupTest, SwatchesAndHighlight)
{
    config->color->setValue (9);
    NameColourSelector popup (config);
    const juce::Image image = paintImage (popup);

    // Colour 9: the highlight is the 4 px outline of (7, 201, 106, 22).
    EXPECT_PIXEL (image, 60, 201, 0xff63a9ff);
    EXPECT_PIXEL (image, 60, 204, 0xff63a9ff);
    EXPECT_PIXEL (image, 60, 222, 0xff63a9ff);
    EXPECT_PIXEL (image, 7, 212, 0xff63a9ff);
    EXPECT_PIXEL (image, 112, 212, 0xff63a9ff);
    EXPECT_PIXEL (image, 60, 200, 0xff808080);
    EXPECT_PIXEL (image, 5, 212, 0xff111111);
    // Swatch 9: red frame around a black field with red text.
    const int y9 = 60 + 16 * 9;
    EXPECT_PIXEL (image, 100, y9 + 8, 0xff000000);
    EXPECT_PIXEL (image, 20, y9 + 8, 0xff000000);
    EXPECT_GT (countNear (image, { 40, y9 + 1, 40, 14 }, juce::Colour (0xfffb3333), 40), 20);
    // Plain swatches: black text on the colour, grey text on black for colour 0.
    EXPECT_PIXEL (image, 100, 60 + 16 * 3 + 8, 0xffe6fb33);
    EXPECT_GT (countNear (image, { 40, 60 + 16 * 3, 40, 16 }, juce::Colour (0xff000000), 40), 20);
    EXPECT_GT (countNear (image, { 40, 60, 40, 16 }, juce::Colour (0xff808080), 40), 20);
    // Swatch 8: grey inner field.
    EXPECT_PIXEL (image, 100, 60 + 16 * 8 + 8, 0xff808080);
    // Swatch 15: white frame around a black field.
    EXPECT_PIXEL (image, 100, 60 + 16 * 15, 0xffffffff);
    EXPECT_PIXEL (image, 100, 60 + 16 * 15 + 8, 0xff000000);
}

// Dismissed (a click outside the call-out box) with a typed name still in the focused name box:
// the name is written while the pop-up and its leaf are alive, and the focus loss that the
// framework delivers later finds nothing to touch.
TEST_F (NamePopupTest, TearDownWithFocusInTheNameBoxCommitsTheTypedName)
{
    auto owned = std::make_unique<NameColourSelector> (config);
    juce::Component::SafePointer<NameColourSelector> popup (owned.get());
    juce::CallOutBox& box = juce::CallOutBox::launchAsynchronously (std::move (owned), { 300, 300, 40, 20 }, nullptr);
    ASSERT_TRUE (runPosted());
    ASSERT_NE (popup.getComponent(), nullptr);

    NameColourSelectTextbox& nameBox = popup->getNameBox();
    nameBox.grabKeyboardFocus();
    EXPECT_TRUE (nameBox.hasKeyboardFocus (false));
    nameBox.setText ({}, juce::dontSendNotification);
    nameBox.insertTextAtCaret ("Choir L");
    trees.capture.take();

    box.dismiss();
    ASSERT_TRUE (runUntil ([&] { return popup.getComponent() == nullptr; }));
    EXPECT_EQ (config->name->getString(), "Choir L");
    EXPECT_EQ (trees.takeLeaves(), std::vector<const Cnode*> { config->name });
    ASSERT_TRUE (runPosted());
    EXPECT_TRUE (trees.capture.take().empty());

    // Deleted without any edit: nothing is written.
    {
        NameColourSelector quiet (config);
    }
    EXPECT_TRUE (trees.capture.take().empty());
}

// A preset chosen after typing wins over the typed name, also at teardown.
TEST_F (NamePopupTest, PresetAfterTypingIsNotOverwrittenAtTearDown)
{
    {
        NameColourSelector popup (config);
        popup.getNameBox().insertTextAtCaret ("xx");
        popup.getPresets().setSelectedItemIndex (5, juce::sendNotificationSync);
    }
    EXPECT_EQ (config->name->getString(), "SD");
}

// Without a parent (never shown in a box, or the box already gone) every choice still writes
// and nothing breaks.
TEST_F (NamePopupTest, PopupWithoutParent)
{
    NameColourSelector popup (config);
    popup.chooseColourAt (300);
    EXPECT_EQ (config->color->getValue(), 15);
    popup.getPresets().setSelectedItemIndex (3, juce::sendNotificationSync);
    EXPECT_EQ (config->name->getString(), "Bass Drum");
    popup.getNameBox().setText ("Horns", juce::dontSendNotification);
    popup.textEditorEscapeKeyPressed (popup.getNameBox());
    EXPECT_EQ (config->name->getString(), "Horns");

    NameColourSelector none (nullptr);
    none.chooseColourAt (100);
    none.textEditorReturnKeyPressed (none.getNameBox());
    none.getPresets().setSelectedItemIndex (2, juce::sendNotificationSync);
    EXPECT_EQ (config->name->getString(), "Horns");
}
