// The routing pages around their grids: row labels by console model, the footnote, the devices on
// the AES50 ports and the installed card, the remap and record/play controls of the Inputs tab,
// the scroll click, and which change records make a page repaint.

#include "routing/pages/routrouting.h"

#include "model/console/aes50devices.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"
#include "widgets/look/devicepictures.h"

#include "tests/routing/routing_fixture.h"

using namespace routingtest;

namespace
{
class RoutingPage : public PageTest
{
protected:
    Cparam* name (int strip) { return root().strips[static_cast<size_t> (strip)]->config->name; }
    Cparam* src (int output) { return root().outputs[static_cast<size_t> (output)]->src; }
    void routeAll (int code, int value)
    {
        for (int row = 0; row < 16; ++row)
            if (Cparam* leaf = getSourceNode (code, row))
                preset (leaf, value);
    }
};

// Counts the pixels of an area that are not the page's dark panel nor its frame grey.
int drawnPixels (const juce::Image& image, juce::Rectangle<int> area)
{
    const int total = area.getWidth() * area.getHeight();
    return total - widgettest::countNear (image, area, juce::Colour (0xff808080), 2);
}
} // namespace

TEST_F (RoutingPage, RowLabelsByModel)
{
    presetText (name (0), "Kick");
    presetText (name (2), "");
    presetText (name (70), "Mains");
    presetText (name (48), "Wedge 1");
    struct Case
    {
        int model;
        int code;
        int row;
        int source;
        const char* label;
    };
    const Case cases[] = {
        { 0, 1, 15, 26, "16: Kick" },      { 1, 1, 0, 0, "1: Off" },           // 16 outputs with connectors
        { 2, 1, 7, 26, "8: Kick" },        { 2, 1, 8, 26, "*9: Kick" },        // 8: the rest carry "*"
        { 5, 1, 0, 1, "*1: Mains" },       { 8, 1, 15, 2, "*16: Mains" },      // none
        { 0, 1, 3, 28, "4: " },            { 0, 4, 0, 28, "1: " },             // an unnamed strip
        { 0, 3, 0, 0, "1: Insert" },       { 0, 3, 5, 4, "6: Wedge 1" },       //
        { 0, 3, 6, 26, "AES/EBU L" },      { 0, 3, 7, 74, "AES/EBU R" },       // whatever their source
        { 0, 4, 0, 74, "1: Monitor L" },   { 0, 4, 1, 75, "2: Monitor R" },  { 0, 4, 2, 76, "3: Talkback" },
    };
    for (const Case& c : cases)
    {
        consoleModelIndex.store (c.model);
        auto p = routingPage (c.code);
        preset (getSourceNode (c.code, c.row), c.source);
        EXPECT_EQ (p->rowLabel (c.row), c.label) << "model " << c.model << " code " << c.code << " row " << c.row;
    }
    auto inputs = routingPage (0);
    EXPECT_EQ (inputs->rowLabel (3), "Channel 25-32");
    EXPECT_TRUE (inputs->isRowLabelCentred (3));
    auto aes = routingPage (6);
    EXPECT_EQ (aes->rowLabel (0), "AES50-A 1-8");
    EXPECT_EQ (aes->rowLabel (11), "AES50-B 41-48");
    consoleModelIndex.store (0);
    auto xlr = routingPage (7);
    EXPECT_EQ (xlr->rowLabel (3), "Outputs 13-16");
    EXPECT_EQ (routingPage (5)->rowLabel (1), "Outputs 9-16");
    auto aux = routingPage (3);
    EXPECT_FALSE (aux->isRowLabelCentred (5));
    EXPECT_TRUE (aux->isRowLabelCentred (6));
}

TEST_F (RoutingPage, FootnoteOnlyWhereOutputsHaveNoConnector)
{
    const juce::Colour footnote (0xffbdbbba);
    const juce::Rectangle<int> lines (10, 21 * 16 + 116, 500, 36);
    for (int model : { 0, 1, 2, 5 })
    {
        consoleModelIndex.store (model);
        auto p = routingPage (1);
        const juce::Image image = paintImage (*p);
        const int pixels = widgettest::countNear (image, lines, footnote, 30);
        if (model <= 1)
            EXPECT_EQ (pixels, 0) << model;
        else
            EXPECT_GT (pixels, 200) << model;
    }
}

TEST_F (RoutingPage, DevicesOnThePortsFillThreeSlots)
{
    using P = std::vector<Aes50Placement>;
    struct Case
    {
        const char* text;
        P placements;
    };
    const Case cases[] = {
        { "EEEE", P { { 3, 0 } } },                                 // a second large device needs two free slots
        { "AAAA", P { { -1, 0 }, { -1, 1 }, { -1, 2 } } },          //
        { "AE", P { { -1, 0 }, { 3, 1 } } },                        //
        { "AAE", P { { -1, 0 }, { -1, 1 } } },                      // the large one no longer fits
        { "EA", P { { 3, 0 }, { -1, 2 } } },                        //
        { "1A[`b", P { { -1, 0 } } },                               // skipped: no row, or class 0
        { "", P {} },                                               //
        { "[", P {} },                                              //
    };
    for (const Case& c : cases)
        EXPECT_EQ (aes50Placements (c.text), c.placements) << '"' << c.text << '"';

    // On the Inputs tab: port A with four large devices shows one picture over slots 0-1 and
    // leaves slot 2 empty; port B with three stage boxes fills all three.
    presetText (root().stat->aes50A, "EEEE");
    presetText (root().stat->aes50B, "GWX");
    auto p = routingPage (0);
    const juce::Image image = paintImage (*p);
    EXPECT_GT (drawnPixels (image, { 116, 244, 160, 88 }), 3000);
    EXPECT_EQ (drawnPixels (image, { 116, 384, 160, 24 }), 0);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_GT (drawnPixels (image, { 532, 244 + 70 * slot, 160, 26 }), 1500) << slot;
}

TEST_F (RoutingPage, InstalledCardFollowsItsRecord)
{
    auto p = routingPage (5);
    ShownPage shown (*p, 1002, 518);
    const juce::Rectangle<int> picture (130, 192, DevicePictures::kCardWidth, DevicePictures::kCardHeight);
    EXPECT_EQ (drawnPixels (paintImage (*p), picture), 0);

    // The card type is a status leaf: its record (type 49) repaints the card tab, which used to
    // keep the old picture until something else repainted it.
    shown.forget();
    root().stat->xcardtype->setValue (10);
    deliver ({ [&] (const Cmessage& r) { p->handleMessage (r); } });
    EXPECT_TRUE (shown.repainted());
    EXPECT_GT (drawnPixels (paintImage (*p), picture), 5000);
}

TEST_F (RoutingPage, StripNamesRepaintEveryOutputTab)
{
    // Codes 1 and 3 show strip names as well as code 4: a name record (type 7) repaints them all.
    preset (src (0), 26);
    preset (src (16), 26);
    preset (src (22), 26);
    for (int code : { 1, 3, 4 })
    {
        auto p = routingPage (code);
        ShownPage shown (*p, 1002, 518);
        shown.forget();
        name (0)->setText ("Snare");
        deliver ({ [&] (const Cmessage& r) { p->handleMessage (r); } });
        EXPECT_TRUE (shown.repainted()) << code;
        EXPECT_EQ (p->rowLabel (0), "1: Snare");
        name (0)->setText ("Kick");
        forgetRecords();
    }
}

TEST_F (RoutingPage, RemapCombosAndRecordPlay)
{
    preset (root().config->routswitch, 0);
    preset (root().config->routingLeaves[4], 3);
    preset (root().config->routingLeaves[29], 12);
    auto p = routingPage (0);
    xCombobox& in = *p->getRemapCombo (0);
    xCombobox& play = *p->getRemapCombo (1);
    EXPECT_EQ (in.getNumItems(), 13);
    EXPECT_EQ (in.getText(), "Local 1-6");
    EXPECT_EQ (play.getText(), "Card 1-6");
    EXPECT_EQ (in.getItemText (4), "AES50 A1-2");
    EXPECT_TRUE (p->getRecordPlay()->getButton (0)->getToggleState());
    EXPECT_EQ (p->getKeepTapCombo(), nullptr);

    // The default text colour until the first routswitch record.
    const juce::Colour text (0xffededed), blue (0xff63a9ff);
    EXPECT_EQ (in.findColour (juce::ComboBox::textColourId), text);
    EXPECT_EQ (play.findColour (juce::ComboBox::textColourId), text);

    auto toPage = [&] (const Cmessage& r) { p->handleMessage (r); };
    root().config->routswitch->setValue (1);
    deliver ({ toPage });
    EXPECT_TRUE (p->getRecordPlay()->getButton (1)->getToggleState());
    EXPECT_EQ (in.findColour (juce::ComboBox::textColourId), text);
    EXPECT_EQ (play.findColour (juce::ComboBox::textColourId), blue);
    root().config->routswitch->setValue (0);
    deliver ({ toPage });
    EXPECT_EQ (in.findColour (juce::ComboBox::textColourId), blue);
    EXPECT_EQ (play.findColour (juce::ComboBox::textColourId), text);

    // A remap leaf changed elsewhere shows in its combo; choosing an item writes it.
    root().config->routingLeaves[4]->setValue (0);
    deliver ({ toPage });
    EXPECT_EQ (in.getText(), "Aux Ins");
    play.setSelectedItemIndex (7, juce::sendNotificationSync);
    EXPECT_EQ (root().config->routingLeaves[29]->getValue(), 7);
}

TEST_F (RoutingPage, KeepTapComboFollowsItsLeaf)
{
    auto p = routingPage (4);
    xCombobox& keep = *p->getKeepTapCombo();
    EXPECT_EQ (keep.getNumItems(), 10);
    EXPECT_EQ (keep.getText(), "keep active tap");
    local().routing->routtapsel->setValue (9);
    deliver ({ [&] (const Cmessage& r) { p->handleMessage (r); } });
    EXPECT_EQ (keep.getText(), "Post Fader");
    keep.setSelectedItemIndex (3, juce::sendNotificationSync);
    EXPECT_EQ (local().routing->routtapsel->getValue(), 3);
}

TEST_F (RoutingPage, ClickBesideARowScrollsToItsSource)
{
    auto p = routingPage (1);
    juce::Viewport& view = *p->getViewport();
    EXPECT_EQ (view.getWidth(), 1002 - 110);
    EXPECT_EQ (view.getHeight(), 21 * 16 + 62);
    EXPECT_FALSE (view.isVerticalScrollBarShown());
    const int widest = p->getGrid().getWidth() - view.getViewWidth();
    preset (src (0), 76);
    preset (src (1), 0);
    preset (src (3), 38);

    struct Case
    {
        int y;
        int viewX; // -1: unchanged
    };
    // row = (y - 44) / 21, truncated toward zero: y 30 still counts as row 0.
    const Case cases[] = { { 50, widest }, { 66, 0 }, { 30, widest }, { 22, -1 }, { 110, widest / 2 }, { 44 + 21 * 16, -1 } };
    for (const Case& c : cases)
    {
        view.setViewPosition (123, 0);
        click (*p, { 40, c.y });
        EXPECT_NEAR (view.getViewPositionX(), c.viewX < 0 ? 123 : c.viewX, 1) << "y " << c.y;
    }
}
