// The loudspeaker setup page: the table's cells, choosing an output, the model list of each type,
// and a model left over from another type.

#include "routing/pages/routvqsetup.h"

#include "routing/common/loudspeakers.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"

#include "tests/routing/routing_fixture.h"

using namespace routingtest;

namespace
{
class VqSetup : public PageTest
{
protected:
    Coutputs& output (int row) { return *root().outputs[static_cast<size_t> (22 + row)]; }
    CVqspeaker& speaker (int row) { return *output (row).speaker; }

    static juce::StringArray items (const juce::ComboBox& combo)
    {
        juce::StringArray texts;
        for (int i = 0; i < combo.getNumItems(); ++i)
            texts.add (combo.getItemText (i));
        return texts;
    }
};
} // namespace

TEST_F (VqSetup, CellsOfTheTable)
{
    preset (speaker (0).speaker, 3);
    preset (speaker (0).group, 2);
    preset (output (0).src, 76);
    preset (output (0).pos, 7);
    preset (speaker (1).speaker, 0);
    preset (speaker (1).group, 1); // a group without a speaker is not shown
    preset (output (1).src, 4);
    preset (output (1).pos, 1);
    preset (speaker (2).speaker, 1);
    preset (speaker (2).group, 0);
    RoutVqSetup page;
    EXPECT_EQ (page.getNumRows(), 16);
    const juce::StringArray row0 { "1", "B", "Vq12", "Talkback", "Pre Fdr + Mute" };
    const juce::StringArray row1 { "2", "", "-", "MixBus 01", "IN/LC + Mute" };
    for (int c = 1; c <= 5; ++c)
    {
        EXPECT_EQ (page.cellText (0, c), row0[c - 1]) << c;
        EXPECT_EQ (page.cellText (1, c), row1[c - 1]) << c;
    }
    EXPECT_EQ (page.cellText (2, 2), " ");
    EXPECT_EQ (page.cellText (15, 1), "16");
    EXPECT_EQ (page.cellText (16, 1), "");

    // A source or tap change made on another tab (an output record) shows here.
    output (1).src->setValue (26);
    output (1).pos->setValue (8);
    deliverTo (page);
    EXPECT_EQ (page.cellText (1, 4), "DirOut Ch 01");
    EXPECT_EQ (page.cellText (1, 5), "Post Fader");
}

TEST_F (VqSetup, ChoosingAnOutputRebindsTheControls)
{
    preset (speaker (4).speaker, 5);
    preset (speaker (4).eq, 2);
    preset (speaker (4).model, 3);
    preset (speaker (4).group, 1);
    RoutVqSetup page;
    page.setSize (1002, 518);
    // Output 1 until a row is clicked, with no highlighted row.
    EXPECT_EQ (page.getSelectedRow(), 0);
    EXPECT_EQ (page.getTable().getSelectedRow(), -1);
    EXPECT_EQ (page.getTypeCombo().leaf, speaker (0).speaker);
    EXPECT_EQ (items (page.getModelCombo()), juce::StringArray { "None" });

    page.cellClicked (4, 3, mouseEvent (page, { 0.0f, 0.0f }));
    EXPECT_EQ (page.getTable().getSelectedRow(), 4);
    EXPECT_EQ (page.getTypeCombo().getText(), "Vq15B");
    EXPECT_EQ (page.getEqCombo().getText(), "Speech");
    EXPECT_EQ (page.getModelCombo().getNumItems(), 4);
    EXPECT_EQ (page.getModelCombo().getSelectedItemIndex(), 3);
    paintImage (page); // binds the group selector
    EXPECT_EQ (page.getGroupSelector().getParam(), speaker (4).group);
    EXPECT_TRUE (page.getGroupSelector().getButton (1)->getToggleState());

    // The controls write the chosen output's leaves.
    page.getEqCombo().setSelectedItemIndex (4, juce::sendNotificationSync);
    EXPECT_EQ (speaker (4).eq->getValue(), 4);
    EXPECT_EQ (speaker (0).eq->getValue(), 0);
}

TEST_F (VqSetup, ATypeChangeRefillsTheModels)
{
    RoutVqSetup page;
    page.setSize (1002, 518);
    forgetRecords();
    for (int type = 0; type < kLoudspeakerTypes; ++type)
    {
        page.getTypeCombo().setSelectedItemIndex (type, juce::sendNotificationSync);
        deliverTo (page);
        const int count = kLoudspeakerTypeTable[static_cast<size_t> (type)].modelCount;
        EXPECT_EQ (page.getModelCombo().getNumItems(), count) << type;
        EXPECT_EQ (page.getModelCombo().getItemText (0), "None");
        EXPECT_EQ (page.getTypeCombo().getText(), kLoudspeakerTypeTable[static_cast<size_t> (type)].name);
    }
    const int counts[kLoudspeakerTypes] = { 1, 6, 5, 8, 8, 4, 5 };
    for (int type = 0; type < kLoudspeakerTypes; ++type)
        EXPECT_EQ (kLoudspeakerTypeTable[static_cast<size_t> (type)].modelCount, counts[type]);
}

TEST_F (VqSetup, AModelBeyondTheTypesListShowsNothing)
{
    // Model 7 chosen for a type with 8 entries, then a type with 6: the model stays 7 (the type
    // change writes only the type) but no entry and no picture stand for it.
    preset (speaker (0).speaker, 3);
    RoutVqSetup page;
    page.setSize (1002, 518);
    page.getModelCombo().setSelectedItemIndex (7, juce::sendNotificationSync);
    deliverTo (page);
    EXPECT_EQ (speaker (0).model->getValue(), 7);
    EXPECT_EQ (page.getModelCombo().getText(), "Studio 12 Main");
    const juce::Rectangle<int> modelPicture (780, 160, 120, 140);
    EXPECT_GT (widgettest::countNear (paintImage (page), modelPicture, juce::Colour (0xff808080), 0), 0);
    const int greyWithPicture = widgettest::countNear (paintImage (page), modelPicture, juce::Colour (0xff808080), 0);

    speaker (0).speaker->setValue (1);
    deliverTo (page);
    EXPECT_EQ (speaker (0).model->getValue(), 7);
    EXPECT_EQ (page.getModelCombo().getNumItems(), 6);
    EXPECT_EQ (page.getModelCombo().getSelectedItemIndex(), -1);
    EXPECT_EQ (page.getModelCombo().getText(), "");
    EXPECT_EQ (loudspeakerModel (1, 7), nullptr);
    EXPECT_GT (widgettest::countNear (paintImage (page), modelPicture, juce::Colour (0xff808080), 0), greyWithPicture);
}
