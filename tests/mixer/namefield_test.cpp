// The scribble field of a strip (its colours, names and clicks) and the in/out column of the
// channel pages.

#include "mixer/strips/channelinputfield.h"
#include "mixer/strips/namefield.h"
#include "widgets/selectors/iconselector.h"

#include "tests/mixer/mixer_fixture.h"

namespace mixertest
{
namespace
{
class NameFieldTest : public ::testing::Test
{
protected:
    Trees trees;
    Cstate& stat = *trees.root->stat;
};
} // namespace

TEST_F (NameFieldTest, ColoursFollowTheScribbleTable)
{
    struct Case
    {
        int colour;
        juce::uint32 background, outline, text;
    };
    // 0 grey text on black; 8 black text on grey in a black outline; 12 blue text and outline on
    // black.
    const Case cases[] = { { 0, 0xff000000, 0, 0xff808080 },
                           { 3, 0xffe6fb33, 0, 0xff000000 },
                           { 8, 0xff808080, 0xff000000, 0xff000000 },
                           { 12, 0xff000000, 0xff0060ff, 0xff0060ff } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.colour);
        EXPECT_EQ (NameField::backgroundOf (c.colour), juce::Colour (c.background));
        EXPECT_EQ (NameField::textOf (c.colour), juce::Colour (c.text));
        NameField field (4, false);
        field.setSize (45, 30);
        field.setText ("MMMMM");
        field.setColour (c.colour);
        const juce::Image image = paintImage (field);
        EXPECT_PIXEL (image, 2, 2, c.background);
        if (c.outline != 0)
        {
            EXPECT_PIXEL (image, 0, 15, c.outline);
        }
        EXPECT_GT (pixels (image, { 2, 2, 41, 26 }, c.text, 40), 10);
    }
}

TEST_F (NameFieldTest, NamesAndTheUnshownField)
{
    NameField field (0, false);
    field.setChannel (4);
    EXPECT_EQ (field.getText(), "Ch 05"); // an empty name shows the default name
    trees.root->strips[4]->config->name->setText ("Vox");
    trees.root->strips[4]->config->color->setValue (9);
    field.setChannel (4);
    EXPECT_EQ (field.getText(), "Vox");
    EXPECT_EQ (field.getColourIndex(), 9);
    field.setChannel (74);
    EXPECT_EQ (field.getText(), "DCA 3");
    field.setChannel (90); // beyond the strips: only the index
    EXPECT_EQ (field.getStrip(), 90);
    EXPECT_EQ (field.getText(), "DCA 3");

    field.setSize (45, 30);
    field.setShown (false);
    const juce::Image black = paintImage (field);
    EXPECT_EQ (pixels (black, black.getBounds(), 0xff000000, 0), 45 * 30);
}

TEST_F (NameFieldTest, ClicksSelectOrOpenThePopUps)
{
    NameField channel (12, false);
    channel.setChannel (12);
    clickWith (channel.getButton());
    EXPECT_EQ (stat.selidx->getValue(), 12);
    EXPECT_EQ (openCallOut(), nullptr);

    // A DCA field selects nothing; with the right button it opens the DCA's name and colour.
    NameField dca (74, false);
    dca.setChannel (74);
    clickWith (dca.getButton());
    EXPECT_EQ (stat.selidx->getValue(), 12);
    EXPECT_EQ (openCallOut(), nullptr);
    clickWith (dca.getButton(), kRightButton);
    auto* popup = openPopup<NameColourSelector>();
    ASSERT_NE (popup, nullptr);
    popup->chooseColourAt (NameColourSelector::kSwatchTop + 5 * NameColourSelector::kSwatchHeight + 2);
    EXPECT_EQ (trees.root->dcas[2]->config->color->getValue(), 5);
    dismissCallOut();

    clickWith (channel.getButton(), kCtrl);
    EXPECT_NE (openPopup<NameColourSelector>(), nullptr);
    dismissCallOut();
    EXPECT_EQ (stat.selidx->getValue(), 12);

    // Icon mode opens the icon picker; an unclickable field does nothing.
    NameField icon (12, true);
    clickWith (icon.getButton());
    EXPECT_NE (openPopup<ScribblesSelect>(), nullptr);
    dismissCallOut();
    icon.clickable = false;
    clickWith (icon.getButton());
    EXPECT_EQ (openCallOut(), nullptr);
}

TEST_F (NameFieldTest, InputFieldShowsTheStripAndResetsItsMeters)
{
    ConnectedScope online (true);
    RecordingOwner owner;
    ChannelInputfield field (owner);
    field.setBounds (ChannelInputfield::kX, ChannelInputfield::kY, ChannelInputfield::kWidth, ChannelInputfield::kHeight);
    EXPECT_TRUE (field.getNameField().isIconMode());
    EXPECT_EQ (field.getNameField().getBounds(), juce::Rectangle<int> (3, 3, 74, 54));
    EXPECT_EQ (field.getOutMeter().getBounds(), juce::Rectangle<int> (36, 70, 41, 205));

    // Without a name of its own the strip shows no second caption.
    field.setChannel (50);
    EXPECT_EQ (field.getNameField().getText(), "Bus 3");
    const juce::Rectangle<int> caption (0, 57, 80, 18);
    EXPECT_LT (pixels (paintImage (field), caption, 0xffededed, 60), 5);
    trees.root->strips[50]->config->name->setText ("Drums");
    trees.root->strips[50]->config->icon->setValue (3);
    field.setChannel (50);
    field.setInLevel (1.0f);
    field.setOutLevel (0.5f);
    const juce::Image named = paintImage (field);
    EXPECT_GT (pixels (named, caption, 0xffededed, 60), 5);
    saveGalleryPicture (named, "channel-inout-field");

    // Another strip: both meters drop to the bottom until the next meter set.
    EXPECT_GT (field.getInMeter().getHeld (0), -1.0f);
    field.setChannel (51);
    EXPECT_LT (field.getInMeter().getHeld (0), -60.0f);
    EXPECT_LT (field.getOutMeter().getHeld (0), -60.0f);
}
} // namespace mixertest
