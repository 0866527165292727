// The tap position pop-up: which line a click picks, what it writes and that it closes its box.

#include "routing/grid/tapselector.h"

#include "tests/routing/routing_fixture.h"

using namespace routingtest;

namespace
{
class TapSelectorTest : public PageTest
{
protected:
    Cparam* tap() { return root().outputs[2]->pos; }

    // A press and release on the click surface at a position of the pop-up.
    static void clickAt (TapSelector& selector, int y)
    {
        auto& surface = selector.getClickSurface();
        click (surface, { 60, y - surface.getY() });
    }
};
} // namespace

TEST_F (TapSelectorTest, SizeAndClickSurface)
{
    TapSelector selector (tap());
    EXPECT_EQ (selector.getWidth(), 136);
    EXPECT_EQ (selector.getHeight(), 194);
    EXPECT_EQ (selector.getClickSurface().getBounds(), juce::Rectangle<int> (4, 4, 130, 189));
    EXPECT_EQ (selector.getClickSurface().getName(), "tapBtn");
}

TEST_F (TapSelectorTest, AClickPicksItsLine)
{
    struct Case
    {
        int y;
        int line;
    };
    // line = (y - 2) / 21, within 0..8: the top margin picks "Input/LC", below the last line
    // "Post Fader".
    const Case cases[] = { { 4, 0 }, { 22, 0 }, { 23, 1 }, { 100, 4 }, { 169, 7 }, { 170, 8 }, { 192, 8 } };
    for (const Case& c : cases)
    {
        preset (tap(), c.line == 4 ? 0 : 4);
        TapSelector selector (tap());
        clickAt (selector, c.y);
        EXPECT_EQ (tap()->getValue(), c.line) << "y " << c.y;
        EXPECT_EQ (selector.getCurrentValue(), c.line);
        const auto records = posted();
        ASSERT_EQ (records.size(), 1u) << "y " << c.y;
        EXPECT_EQ (records[0].pointer, tap());
    }
    EXPECT_EQ (TapSelector::lineAt (0), 0);
    EXPECT_EQ (TapSelector::lineAt (-30), 0);
    EXPECT_EQ (TapSelector::lineAt (500), 8);
}

TEST_F (TapSelectorTest, PickingTheValueAlreadySetWritesNothingButCloses)
{
    preset (tap(), 6);
    {
        auto owned = std::make_unique<TapSelector> (tap());
        TapSelector* selector = owned.get();
        juce::CallOutBox::launchAsynchronously (std::move (owned), { 300, 300, 0, 0 }, nullptr);
        ASSERT_TRUE (waitFor ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }));
        clickAt (*selector, 6 * 21 + 10);
    }
    EXPECT_TRUE (waitFor ([] { return juce::Component::getCurrentlyModalComponent() == nullptr; }));
    EXPECT_EQ (tap()->getValue(), 6);
    EXPECT_TRUE (posted().empty());
}

TEST_F (TapSelectorTest, NamesColoursAndTheFrameOfTheCurrentLine)
{
    EXPECT_STREQ (kTapPositionNames[0], "Input/LC");
    EXPECT_STREQ (kTapPositionNames[7], "Pre Fader + Mute");
    EXPECT_STREQ (kTapPositionNames[8], "Post Fader");
    const juce::uint32 pairs[5] = { 0xfffb3333, 0xff63ff67, 0xffe6fb33, 0xff0060ff, 0xfffb33f4 };
    for (int p = 0; p < 9; ++p)
        EXPECT_EQ (tapColour (p), juce::Colour (pairs[p / 2])) << p;

    preset (tap(), 5);
    TapSelector selector (tap());
    const juce::Image image = paintImage (selector);
    // The frame of line 5 in blue, at (1, 106, 134, 21); the circle of line 5 filled, line 4's
    // outlined.
    EXPECT_PIXEL (image, 60, 106, 0xff63a9ff);
    EXPECT_PIXEL (image, 60, 126, 0xff63a9ff);
    EXPECT_PIXEL (image, 11, 21 * 5 + 11, 0xffe6fb33);
    EXPECT_PIXEL (image, 11, 21 * 4 + 11, 0xff111111);
}
