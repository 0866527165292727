// The routing grid: which cell a position hits, what a click writes on each kind of tab (plain,
// Ctrl or right button; invert column; the "keep active tap" choice) and where its markers go.

#include "routing/grid/tapselector.h"
#include "routing/pages/routrouting.h"

#include "tests/routing/routing_fixture.h"

using namespace routingtest;

namespace
{
// The centre of a body cell of a grid.
juce::Point<int> cellCentre (const RoutControl& grid, int column, int row)
{
    const int w = grid.getWidth() / juce::jmax (1, grid.getColumns());
    return { column * w + w / 2, 42 + 21 * row + 10 };
}

class RoutingGrid : public PageTest
{
protected:
    Coutputs& output (int i) { return *root().outputs[static_cast<size_t> (i)]; }
    Cparam& routing (int index) { return *root().config->routingLeaves[static_cast<size_t> (index)]; }

    // The call-out box that a click opened, or null when none opens.
    static juce::CallOutBox* openBox()
    {
        waitFor ([] { return dynamic_cast<juce::CallOutBox*> (juce::Component::getCurrentlyModalComponent()) != nullptr; });
        return dynamic_cast<juce::CallOutBox*> (juce::Component::getCurrentlyModalComponent());
    }
};
} // namespace

TEST_F (RoutingGrid, CellsUnderTheEdgesOfTheBody)
{
    consoleModelIndex.store (0);
    struct Case
    {
        int code;
        juce::Point<int> at;
        juce::Point<int> cell; // column, row; -1 none
    };
    // Output 1-16: 78 columns of 21 over 1639 pixels, 16 rows below two header rows of 21.
    // Inputs: 20 columns of 40 over 801 pixels, 4 rows.
    const Case cases[] = {
        { 1, { 0, 0 }, { 0, -1 } },     { 1, { 30, 41 }, { 1, -1 } },       // header rows: no row
        { 1, { 30, 42 }, { 1, 0 } },    { 1, { 30, 63 }, { 1, 0 } },        // the first body row starts at 42; the body
        { 1, { 30, 64 }, { 1, 1 } },    { 1, { 1638, 378 }, { 77, 15 } },   // is 21R + 1 high; the bottom row is R - 1
        { 0, { 799, 126 }, { 19, 3 } }, { 0, { 800, 100 }, { 19, 2 } },     //
        { 0, { 801, 100 }, { -1, 2 } }, { 0, { 10, 127 }, { 0, -1 } },      // outside the grid
    };
    for (const Case& c : cases)
    {
        auto p = routingPage (c.code);
        EXPECT_EQ (p->getGrid().cellAt (c.at), c.cell) << "code " << c.code << " at " << c.at.toString();
    }
}

TEST_F (RoutingGrid, HeaderClicksAndAGridWithoutRowsWriteNothing)
{
    // The XLR Output tab of a model without XLR outputs is the two header rows and one pixel row
    // of body: a click there hits no row (it used to write "OUT/1-4").
    consoleModelIndex.store (5);
    auto xlr = routingPage (7);
    ASSERT_EQ (xlr->getGrid().getRows(), 0);
    EXPECT_EQ (xlr->getGrid().getHeight(), 43);
    preset (&routing (21), 2);
    for (int y : { 0, 20, 41, 42 })
        click (xlr->getGrid(), { 40, y });
    EXPECT_EQ (routing (21).getValue(), 2);
    EXPECT_TRUE (posted().empty());

    consoleModelIndex.store (0);
    auto outputs = routingPage (1);
    preset (output (0).src, 5);
    for (int y : { 0, 20, 21, 41 })
        click (outputs->getGrid(), { 10 * 21 + 5, y });
    EXPECT_EQ (output (0).src->getValue(), 5);
    EXPECT_TRUE (posted().empty());
}

TEST_F (RoutingGrid, XlrRowsByConsoleModel)
{
    const int rowsByModel[9] = { 4, 4, 2, 2, 2, 0, 2, 0, 0 };
    for (int model = 0; model < 9; ++model)
    {
        consoleModelIndex.store (model);
        auto p = routingPage (7);
        EXPECT_EQ (p->getGrid().getRows(), rowsByModel[model]) << model;
        EXPECT_EQ (p->getGrid().getHeight(), 21 * rowsByModel[model] + 43) << model;
    }
}

TEST_F (RoutingGrid, SourceClickOnAnOutputTabAndTheKeepTapChoice)
{
    struct Case
    {
        int routtapsel;
        int tapAfter;
    };
    // routtapsel 0 keeps the tap position; k also sets position k - 1 (9: "POST").
    for (const Case c : { Case { 0, 2 }, Case { 9, 8 }, Case { 5, 4 } })
    {
        auto p = routingPage (1);
        preset (local().routing->routtapsel, c.routtapsel);
        preset (output (0).src, 0);
        preset (output (0).pos, 2);
        click (p->getGrid(), cellCentre (p->getGrid(), 27, 0));
        EXPECT_EQ (output (0).src->getValue(), 26) << c.routtapsel; // channel 1's direct output
        EXPECT_EQ (output (0).pos->getValue(), c.tapAfter) << c.routtapsel;
        if (c.routtapsel == 9)
        {
            EXPECT_EQ (output (0).pos->valueText(), "POST");
        }
        EXPECT_EQ (output (0).invert->getValue(), 0);
    }

    // The Aux Output and Tressbus tabs route their own outputs.
    auto aux = routingPage (3);
    click (aux->getGrid(), cellCentre (aux->getGrid(), 1, 7));
    EXPECT_EQ (output (39).src->getValue(), 0);
    click (aux->getGrid(), cellCentre (aux->getGrid(), 77, 6));
    EXPECT_EQ (output (38).src->getValue(), 76);
    auto tressbus = routingPage (4);
    click (tressbus->getGrid(), cellCentre (tressbus->getGrid(), 2, 15));
    EXPECT_EQ (output (37).src->getValue(), 1);
}

TEST_F (RoutingGrid, CtrlOrRightClickOpensTheTapSelectorAndWritesNoSource)
{
    auto p = routingPage (1);
    preset (output (3).src, 7);
    preset (local().routing->routtapsel, 9);
    for (const juce::ModifierKeys mods : { juce::ModifierKeys (juce::ModifierKeys::ctrlModifier),
                                           juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier) })
    {
        click (p->getGrid(), cellCentre (p->getGrid(), 40, 3), mods);
        juce::CallOutBox* box = openBox();
        ASSERT_NE (box, nullptr);
        auto* selector = dynamic_cast<TapSelector*> (box->getChildComponent (0));
        ASSERT_NE (selector, nullptr);
        EXPECT_EQ (selector->getCurrentValue(), output (3).pos->getValue());
        box->dismiss();
        EXPECT_TRUE (waitFor ([] { return juce::Component::getCurrentlyModalComponent() == nullptr; }));
        EXPECT_EQ (output (3).src->getValue(), 7);
        EXPECT_TRUE (posted().empty());
    }
}

TEST_F (RoutingGrid, TheInvertColumnTogglesOnlyInvert)
{
    auto p = routingPage (1);
    preset (output (5).src, 30);
    preset (output (5).pos, 6);
    preset (local().routing->routtapsel, 3);
    for (int expected : { 1, 0 })
    {
        click (p->getGrid(), cellCentre (p->getGrid(), 0, 5));
        EXPECT_EQ (output (5).invert->getValue(), expected);
        EXPECT_EQ (output (5).src->getValue(), 30);
        EXPECT_EQ (output (5).pos->getValue(), 6);
        const auto records = posted();
        ASSERT_EQ (records.size(), 1u);
        EXPECT_EQ (records[0].pointer, output (5).invert);
    }
}

TEST_F (RoutingGrid, InputsTabWritesTheBankInUseOrTheOtherOne)
{
    struct Case
    {
        int routswitch;
        juce::ModifierKeys mods;
        int writtenIndex; // routing index: IN 9-16 is 1, PLAY 9-16 is 26
    };
    const juce::ModifierKeys plain, right (juce::ModifierKeys::rightButtonModifier), ctrl (juce::ModifierKeys::ctrlModifier);
    const Case cases[] = { { 0, plain, 1 }, { 0, right, 26 }, { 0, ctrl, 26 }, { 1, plain, 26 }, { 1, right, 1 } };
    for (const Case& c : cases)
    {
        preset (root().config->routswitch, c.routswitch);
        preset (&routing (1), 0);
        preset (&routing (26), 0);
        auto p = routingPage (0);
        click (p->getGrid(), cellCentre (p->getGrid(), 4, 1), c.mods);
        EXPECT_EQ (routing (c.writtenIndex).getValue(), 4) << c.routswitch;
        EXPECT_EQ (routing (c.writtenIndex == 1 ? 26 : 1).getValue(), 0) << c.routswitch;
    }
    EXPECT_EQ (routing (1).getPath(), std::string ("/config/routing/IN/9-16"));
    EXPECT_EQ (routing (26).getPath(), std::string ("/config/routing/PLAY/9-16"));
}

TEST_F (RoutingGrid, BlockTabsWriteTheColumn)
{
    consoleModelIndex.store (0);
    struct Case
    {
        int code;
        int row;
        int column;
        const char* path;
    };
    const Case cases[] = {
        { 5, 3, 25, "/config/routing/CARD/25-32" },    { 6, 0, 4, "/config/routing/AES50A/1-8" },
        { 6, 11, 20, "/config/routing/AES50B/41-48" }, { 7, 1, 9, "/config/routing/OUT/5-8" },
    };
    for (const Case& c : cases)
    {
        auto p = routingPage (c.code);
        click (p->getGrid(), cellCentre (p->getGrid(), c.column, c.row));
        Cparam* leaf = findParam (root(), c.path + 1);
        ASSERT_NE (leaf, nullptr) << c.path;
        EXPECT_EQ (leaf->getValue(), c.column) << c.path;
        EXPECT_EQ (getSourceNode (c.code, c.row), leaf);
    }
}

TEST_F (RoutingGrid, LookupsOfEveryTab)
{
    EXPECT_EQ (getTapNode (1, 15), root().outputs[15]->pos);
    EXPECT_EQ (getTapNode (-1, 15), root().outputs[15]->invert);
    EXPECT_EQ (getTapNode (3, 7), root().outputs[39]->pos);
    EXPECT_EQ (getTapNode (-4, 0), root().outputs[22]->invert);
    for (int type : { 0, 5, 6, 7, 99, 2, -2 })
        EXPECT_EQ (getTapNode (type, 0), nullptr) << type;
    EXPECT_EQ (getSourceNode (1, 16), nullptr);
    EXPECT_EQ (getSourceNode (2, 0), nullptr);
    EXPECT_EQ (getSourceNode (0, 4), nullptr);
}

TEST_F (RoutingGrid, MarkersOfTheXlrTabUseTheHalvesOfTheBlockColumn)
{
    consoleModelIndex.store (0);
    auto p = routingPage (7);
    preset (&routing (21), 3); // OUT 1-4
    preset (&routing (22), 3); // OUT 5-8
    const juce::Image image = paintImage (p->getGrid());
    const juce::Colour blue (0xff63a9ff);
    // Column 3 spans x 102..135: row 0's dot sits in the left half, row 1's in the right half.
    EXPECT_GT (widgettest::countNear (image, { 102, 42, 17, 21 }, blue), 60);
    EXPECT_EQ (widgettest::countNear (image, { 120, 42, 15, 21 }, blue), 0);
    EXPECT_GT (widgettest::countNear (image, { 119, 63, 16, 21 }, blue), 60);
    EXPECT_EQ (widgettest::countNear (image, { 102, 63, 17, 21 }, blue), 0);
}

TEST_F (RoutingGrid, OutputMarkersTakeTheColourOfTheirTap)
{
    auto p = routingPage (1);
    preset (output (0).src, 4);  // column 5
    preset (output (0).pos, 8);  // post fader: outlined
    preset (output (1).src, 4);
    preset (output (1).pos, 3);  // pre EQ + mute: filled
    preset (output (1).invert, 1);
    const juce::Image image = paintImage (p->getGrid());
    const juce::Rectangle<int> cell0 (5 * 21, 42, 21, 21), cell1 (5 * 21, 63, 21, 21);
    EXPECT_GT (widgettest::countNear (image, cell0, tapColour (8), 40), 10);
    EXPECT_GT (widgettest::countNear (image, cell1, tapColour (3), 40), 100);
    // Outlined against filled: the centre of row 0's circle stays black.
    EXPECT_PIXEL (image, 5 * 21 + 11, 42 + 11, 0xff000000);
    // The phase sign of the inverted row in the invert column, none in row 0's.
    EXPECT_GT (widgettest::countNear (image, { 0, 63, 21, 21 }, juce::Colour (0xffededed), 60), 10);
    EXPECT_EQ (widgettest::countNear (image, { 2, 44, 17, 17 }, juce::Colour (0xffededed), 60), 0);
}
