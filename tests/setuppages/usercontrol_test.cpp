// The configuration page: each row's selectors read from its code, the codes its choices write,
// the colour column, and rows that follow codes changed elsewhere.

#include "model/files/startup.h"
#include "tests/setuppages/assignpages_fixture.h"

using namespace assignpages;
using namespace widgettest;

namespace
{
// Works the page through its selectors. Column 0 is the type of a row, and columns 1 to 3 are the
// selectors whose lists depend on the choices to their left. Rows 0 to 3 are encoders and 4 to 11
// buttons.
struct UserControlPage : AssignPagesTest
{
    // Chooses an item of a row's selector by its text, as the user would.
    void choose (int set, int row, int column, const juce::String& text)
    {
        UserComboBox& box = control (set).getSelector (row, column);
        // A fatal check leaves only this helper, not the test that called it; the test is marked
        // as failed and goes on with its next step.
        ASSERT_TRUE (box.isVisible()) << row << "/" << column;
        for (int i = 0; i < box.getNumItems(); ++i)
            if (box.getItemText (i) == text)
            {
                box.choose (i);
                play();
                // Leaves at once, because a choice can refill the lists and the loop would go on
                // over changed items. When several items share a text, the first one wins.
                return;
            }
        FAIL() << "no item " << text << " in selector " << row << "/" << column;
    }

    // Reads the list whether or not the selector is visible.
    std::vector<juce::String> items (int set, int row, int column)
    {
        std::vector<juce::String> out;
        const UserComboBox& box = control (set).getSelector (row, column);
        for (int i = 0; i < box.getNumItems(); ++i)
            out.push_back (box.getItemText (i));
        return out;
    }

    // A hidden selector may still hold an old text, so it gets a marker of its own that no item
    // can be confused with.
    juce::String shown (int set, int row, int column)
    {
        const UserComboBox& box = control (set).getSelector (row, column);
        return box.isVisible() ? box.getText() : juce::String ("(hidden)");
    }
};

TEST_F (UserControlPage, ChoicesWriteTheirCodes)
{
    struct Step
    {
        int column;
        const char* item;
    };
    struct Case
    {
        int set;
        int row;
        std::vector<Step> steps;
        const char* code;
    };
    // Items count from 1 and codes from 0, with the buses starting at 48: MixBus 03 becomes 50,
    // and MixBus 01 with Send 06 becomes S4805. MIDI channels keep their number. The row that ends
    // in T0 changes its type halfway, so nothing of the insert may remain in the code. For MP16000
    // no program is chosen, which leaves 000.
    const Case cases[] = {
        { 1, 1, { { 0, "Fader" }, { 1, "MixBus 03" } }, "F50" },
        { 0, 4, { { 0, "Jump to Page" }, { 1, "FX" }, { 2, "FX3" }, { 3, "L2" } }, "P0253" },
        { 0, 5, { { 0, "Jump to Page" }, { 1, "SendsOnFdr" }, { 2, "Channel 08" } }, "P070S" },
        { 0, 6, { { 0, "Inserts" }, { 1, "MixBus 02" }, { 0, "USB Recorder" } }, "T0" },
        { 0, 7, { { 0, "Midi Toggle" }, { 1, "Note" }, { 2, "Channel 05" }, { 3, " 64" } }, "Mn05064" },
        { 0, 0, { { 0, "Midi" }, { 1, "Pgm Chg" }, { 2, "Channel 16" } }, "MP16000" },
        { 0, 1, { { 0, "Selected Ch" }, { 1, "Dyn. thr" } }, "DF" },
        { 0, 2, { { 0, "Sends" }, { 1, "MixBus 01" }, { 2, "Send 06" } }, "S4805" },
        { 2, 8, { { 0, "Cue Recall" }, { 1, " " } }, "S400" },
        { 2, 9, { { 0, "SD Marker" }, { 1, "Marker   3" } }, "L102" },
        { 2, 10, { { 0, "Effect Button" }, { 1, "FX 2 Params" } }, "X100" },
        { 2, 11, { { 0, "Remote" }, { 1, "LATCH" } }, "R034" },
    };
    for (const Case& c : cases)
    {
        // The order of the steps matters: each choice decides what the selector to its right
        // offers.
        for (const Step& s : c.steps)
            choose (c.set, c.row, s.column, s.item);
        EXPECT_EQ (codeOf (c.set, c.row), c.code) << c.code;
    }
    // Ties set 1, row 1 to its leaf: sets become letters, and encoders count from 1 in the path.
    EXPECT_EQ (leaf ("config/userctrl/B/enc/2").getString(), "F50");
}

TEST_F (UserControlPage, RowsReadTheirCodes)
{
    struct Case
    {
        int row;
        const char* code;
        std::vector<const char*> shown; // type, then selectors 1-3
    };
    // A selector shows only where the code leaves a choice. S6400 is a matrix, which has no sends,
    // so its third column is hidden; MP03001 hides its program number. Codes that name nothing
    // usable, such as F99, I33 or plain text, read "Not assigned". For the CHAN screen the strip
    // comes first in the code but last on the page: P0500 is HOME of Channel 06.
    const Case cases[] = {
        { 0, "S0715", { "Sends", "Channel 08", "Send 16", "(hidden)" } },
        { 0, "S6400", { "Sends", "Matrix 1", "(hidden)", "(hidden)" } },
        { 0, "F99", { "Not assigned", "(hidden)", "(hidden)", "(hidden)" } },
        { 0, "MP03001", { "Midi", "Pgm Chg", "Channel 03", "(hidden)" } },
        { 0, "nonsense", { "Not assigned", "(hidden)", "(hidden)", "(hidden)" } },
        { 4, "P0010", { "Jump to Page", "METER", "CHANNEL", "(hidden)" } },
        { 4, "P0500", { "Jump to Page", "CHAN", "HOME", "Channel 06" } },
        { 4, "I48", { "Inserts", "MixBus 01", "(hidden)", "(hidden)" } },
        { 4, "I33", { "Not assigned", "(hidden)", "(hidden)", "(hidden)" } },
        { 4, "Mc01000", { "Midi Toggle", "Ctrl Chg", "Channel 01", "  0" } },
        { 4, "L150", { "SD Marker", "Marker  51", "(hidden)", "(hidden)" } },
    };
    for (const Case& c : cases)
    {
        // Written on the console: the row follows.
        code (0, c.row, c.code);
        // Hidden columns are compared too, since rows 0 and 4 are reused and a selector shown for
        // an earlier code must go away again.
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ (shown (0, c.row, column), juce::String (c.shown[static_cast<size_t> (column)])) << c.code << " column " << column;
    }
}

TEST_F (UserControlPage, ListsFollowTheirRow)
{
    choose (0, 4, 0, "Midi Toggle");
    EXPECT_EQ (items (0, 4, 1), (std::vector<juce::String> { "Ctrl Chg", "Note" }));
    choose (0, 4, 0, "Midi Push");
    // Pushing allows one message type more than toggling, so the list has to be refilled when only
    // the type changes.
    EXPECT_EQ (items (0, 4, 1).size(), 3u);

    // A channel's sends, then a bus's matrix sends.
    choose (0, 0, 0, "Sends");
    EXPECT_EQ (items (0, 0, 2).size(), 16u);
    choose (0, 0, 1, "MixBus 04");
    EXPECT_EQ (items (0, 0, 2).size(), 6u);

    // Another strip for the CHAN screen goes back to its first page.
    choose (0, 5, 0, "Jump to Page");
    choose (0, 5, 2, "EQ");
    choose (0, 5, 3, "Channel 03");
    // Channel 03 is written as 02, and the 00 behind it shows that the EQ page chosen before was
    // given up.
    EXPECT_EQ (codeOf (0, 5), "P0200");

    // Effects parameters by the slot's type; taps bracket what cannot take a tempo.
    root->fxUnits[0]->getTypeParam()->parseValue ("DLY", 3);
    play();
    choose (0, 6, 0, "Effect Button");
    const auto tap = items (0, 6, 2);
    // Fatal, because the checks below index into the list.
    ASSERT_EQ (tap.size(), 64u);
    EXPECT_EQ (tap[0], "[Mix]");
    EXPECT_EQ (tap[1], "Time");
    EXPECT_EQ (tap[12], "- Param 13 -");

    // The control names by console model.
    const int model = consoleModelIndex.load();
    // The four names stand for list entries 0, 3, 4 and 11: the first and last encoder, then the
    // first and last button. Both the button numbers and the brackets change with the model.
    const std::pair<int, std::vector<const char*>> models[] = {
        { 1, { "Encoder 1", "Encoder 4", "Button 5", "Button 12" } },
        { 3, { "[Encoder 1]", "[Encoder 4]", "Button 1", "Button 8" } },
        { 7, { "Encoder 1", "[Encoder 4]", "Button 3", "[Button 12]" } },
    };
    for (const auto& [index, names] : models)
    {
        consoleModelIndex = index;
        const auto list = usertexts::listItems (0);
        ASSERT_EQ (list.size(), 12u);
        EXPECT_EQ ((std::vector<std::string> { list[0], list[3], list[4], list[11] }), (std::vector<std::string> (names.begin(), names.end())))
            << "model " << index;
    }
    // The model index is shared by the whole program, so the value saved above is put back for the
    // tests that follow.
    consoleModelIndex = model;
}

TEST_F (UserControlPage, TheColourColumnPicksAndShowsTheSetColour)
{
    UserControl& page = control (0);
    page.setBounds (0, 0, 800, 470);
    // 40 pixels below the top of the column.
    juce::Button& column = page.getColourButton();
    // Each colour is a band 16 pixels high, so y 40 falls into band 2 (32 to 47).
    const auto at = juce::Point<float> (20.0f, 40.0f);
    widgettest::mouseDown (column, mouseEvent (column, at));
    widgettest::mouseUp (column, mouseEvent (column, at));
    play();
    EXPECT_EQ (leaf ("config/userctrl/A/color").getValue(), 2);
    EXPECT_EQ (page.getColour(), 2);

    // Far below clamps to the last colour; the page frames it.
    page.colourClickedAt (1000);
    play();
    // 1000 / 16 would be band 62, which is held to the last one, 15.
    EXPECT_EQ (page.getColour(), 15);
    const juce::Image image = paintImage (page);
    // The bands begin at y 60 on the page, and the added 8 hits the middle of one: y 308 for
    // colour 15 and y 84 for colour 1.
    EXPECT_PIXEL (image, 30, 60 + 16 * 15 + 8, 0xff63a9ff);
    EXPECT_PIXEL (image, 40, 60 + 16 * 1 + 8, 0xfffb3333); // colour 1 filled
}

TEST_F (UserControlPage, Gallery)
{
    const char* const codes[] = { "F03", "S4902", "X101", "MC05007", "P0253", "O72", "Mn01064", "S412", "T4", "U09", "L100", "A1" };
    for (int c = 0; c < 12; ++c)
        code (0, c, codes[c]);
    put ("config/userctrl/A/color", 10);
    UserControl& page = control (0);
    page.setBounds (0, 0, 800, 470);
    const juce::Image image = paintImage (page);
    ASSERT_TRUE (savePng (image, "usercontrol-set-a"));
    EXPECT_PIXEL (image, 5, 5, 0xff111111);
}
} // namespace
