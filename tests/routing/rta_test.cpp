// The analyser page: the source it asks the console for, what it takes from the console when it
// starts and when compact mode ends, the gain controls of the two display ranges, the option
// boxes, the band data, the frequency labels, the compact layout, what it sends and the analyser
// data it holds (against the console simulator), and screenshots in <build>/gallery/routing.

#include "tests/routing/meter_fixture.h"

#include "routing/rta/rtamodule.h"

#include <cmath>

namespace
{
using routingtest::MeterBuffer;
using Strings = std::vector<std::string>;

// The bytes of 100 band levels as the console sends them in set 15.
MeterBuffer bandBuffer (int offset = 0)
{
    // The levels go in as raw 16-bit values in host byte order. Band 0 with offset 0 gives -256 *
    // 10 = -2560, and the lowest possible value is -256 * 49 = -12544, so the cast to int16 loses
    // nothing. A different offset gives a different frame.
    MeterBuffer buffer;
    std::array<juce::int16, 100> bands {};
    for (int i = 0; i < 100; ++i)
        bands[static_cast<size_t> (i)] = static_cast<juce::int16> (-256 * (10 + ((i * 13 + offset) % 40)));
    std::memcpy (buffer.words.data(), bands.data(), sizeof (bands));
    return buffer;
}

// Hosts one page of 800 x 460 on the rig's parameter tree. The page is built after the rig is up
// and destroyed before it goes down, so it never outlives the tree it works on.
class Rta : public routingtest::TreeRig
{
protected:
    void SetUp() override
    {
        TreeRig::SetUp();
        rta = std::make_unique<RtaModule> (nullptr);
        rta->setSize (800, 460);
        // Plays the records left by building the page, so that a test starts from a settled state.
        records.pump();
    }

    void TearDown() override
    {
        rta.reset();
        TreeRig::TearDown();
    }

    Crtaprefs& p() { return *root->prefs->rta; }
    Cstate& st() { return *root->stat; }

    // Images of a scale with its labels.
    static juce::Image scalePicture (FaderScale& scale) { return widgettest::paintImage (scale); }

    // Counts the pixels that differ. Images of different size give -1, so a comparison with 0
    // fails for them too instead of reading outside the smaller one.
    static int differingPixels (const juce::Image& a, const juce::Image& b)
    {
        if (a.getBounds() != b.getBounds())
            return -1;
        int n = 0;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                n += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
        return n;
    }

    std::unique_ptr<RtaModule> rta;
};

// Checks how list source, tap, selection and solo combine into the one number the console gets.
// From source 2 on, the strip is the source minus 2, source 1 is strip 72 and source 0 is the
// selected strip; post adds 98. So "Mono" is 73 - 2 = 71, and "monitor, post" is 72 + 98 = 170.
TEST_F (Rta, SourceToTheConsole)
{
    struct Case
    {
        const char* what;
        // Bit 5 of options (32) is solo priority. It takes effect only together with a solo, and
        // then the monitor replaces the chosen source: source 5 gives 170 in the first case and 5
        // - 2 = 3 in the second.
        int options, solo, selidx, pos, source;
        int console;
    };
    const Case cases[] = {
        { "solo priority with a solo, post", 32, 1, 0, 1, 5, 170 },
        { "solo priority without a solo", 32, 0, 0, 0, 5, 3 },
        { "a solo without solo priority", 0, 1, 0, 0, 5, 3 },
        { "selected channel", 0, 0, 7, 0, 0, 7 },
        { "monitor, post", 0, 0, 7, 1, 1, 170 },
        { "Chan 01, post", 0, 0, 0, 1, 2, 98 },
        { "Mono", 0, 0, 0, 0, 73, 71 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE (c.what);
        set (p().options, c.options);
        set (st().solo, c.solo);
        set (st().selidx, c.selidx);
        set (p().pos, c.pos);
        set (p().source, c.source);
        // Only the finished combination is checked, because the five writes above pass through
        // mixtures of this case and the one before.
        EXPECT_EQ (st().rtasource->getValue(), c.console);
        EXPECT_EQ (root->action->setrtasrc->getValue(), c.console);
    }

    // "Selected Ch" follows the selection, window open or not.
    set (p().options, 0);
    set (p().pos, 0);
    set (p().source, 0);
    set (st().selidx, 9);
    EXPECT_EQ (st().rtasource->getValue(), 9);
    set (st().selidx, 12);
    EXPECT_EQ (st().rtasource->getValue(), 12);
    EXPECT_EQ (rta->getSourceList().getText(), "Selected Ch");

    // An unchanged console source is not set again.
    root->action->setrtasrc->setValue (0);
    records.pump();
    set (p().decay, 3);
    set (st().selidx, 12);
    // The 0 written above serves as a marker. If the page had sent its unchanged source again, the
    // leaf would hold 12.
    EXPECT_EQ (root->action->setrtasrc->getValue(), 0);
}

// The reverse of the mapping above: start() reads the console's number and sets the page's source
// and tap from it, without changing the console.
TEST_F (Rta, StartTakesTheConsolesSource)
{
    // A console source that the list cannot name.
    set (p().source, 5);
    // Written after the source, because a change of the source makes the page compute a console
    // number of its own, here 3, which would replace the 80.
    set (st().rtasource, 80);
    rta->start();
    records.pump();
    EXPECT_EQ (p().source->getValue(), -1);
    EXPECT_EQ (rta->getSourceList().getSelectedId(), 0);
    EXPECT_EQ (p().pos->getValue(), 0);
    // A pos change then keeps the console's strip 80 and only moves its tap.
    set (p().pos, 1);
    // 80 + 98 = 178. The tap is moved on the console's number, since source -1 names no strip to
    // compute from.
    EXPECT_EQ (st().rtasource->getValue(), 178);
    set (p().pos, 0);
    EXPECT_EQ (st().rtasource->getValue(), 80);

    struct Case
    {
        int console, source, selidx;
        int expectedSource, expectedPos;
        const char* item;
    };
    // 170 is 98 or more, so it is post: 170 - 98 = 72, the monitor. 12 is pre and becomes source
    // 12 + 2 = 14. 103 - 98 = 5 would be source 7, but strip 5 is selected and the source was
    // already 0, so it stays 0.
    const Case cases[] = {
        { 170, 5, 0, 1, 1, "Monitor" },
        { 12, 5, 0, 14, 0, "Chan 13" },
        { 103, 0, 5, 0, 1, "Selected Ch" }, // the selected strip, post: stays "Selected Ch"
        { 40, 3, 0, 42, 0, "Fx 1L" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE (c.console);
        set (st().selidx, c.selidx);
        set (p().source, c.source);
        // The console's number comes last, as the writes to selection and source before it can
        // change this leaf.
        set (st().rtasource, c.console);
        rta->start();
        records.pump();
        EXPECT_EQ (p().source->getValue(), c.expectedSource);
        EXPECT_EQ (p().pos->getValue(), c.expectedPos);
        EXPECT_EQ (rta->getSourceList().getText(), c.item);
        EXPECT_EQ (rta->getPosSelector().getButton (c.expectedPos)->getToggleState(), true);
        EXPECT_EQ (st().rtasource->getValue(), c.console);
    }
}

TEST_F (Rta, BandDataIsCopiedFromSet15Only)
{
    rta->start();
    for (auto level : rta->getBandLevels())
        ASSERT_EQ (level, RtaModule::kFloor);

    MeterBuffer buffer = bandBuffer();
    records.deliver (buffer.record (14));
    // Neither a record of set 14 nor a set 15 record made with 2 as its second argument may touch
    // the levels.
    records.deliver (buffer.record (15, 2));
    for (auto level : rta->getBandLevels())
        ASSERT_EQ (level, RtaModule::kFloor);

    records.deliver (buffer.record (15));
    // 200 bytes are the 100 levels of two bytes each. Comparing raw memory shows that the page
    // keeps them unscaled.
    EXPECT_EQ (std::memcmp (rta->getBandLevels().data(), buffer.words.data(), 200), 0);
    EXPECT_EQ (rta->getGraph().getBarHeight (0) > 0, true);

    // The levels stay until the next start refills them with the floor.
    rta->stop();
    EXPECT_EQ (std::memcmp (rta->getBandLevels().data(), buffer.words.data(), 200), 0);
    rta->start();
    for (auto level : rta->getBandLevels())
        ASSERT_EQ (level, RtaModule::kFloor);
}

TEST_F (Rta, RangeRebindsTheGainControls)
{
    // Scales built by hand with the expected labels. The labels are checked through their drawing,
    // so the size must equal that of the page's scale, or differingPixels returns -1.
    FaderScale reference60 (10), reference30 (10);
    const char* labels60[] = { "60", "50", "40", "30", "20", "10" };
    const char* labels30[] = { "30", "25", "20", "15", "10", "5" };
    reference60.setRangeScale (6, labels60, 0);
    reference30.setRangeScale (6, labels30, 0);
    reference60.setSize (52, 106);
    reference30.setSize (52, 106);

    FaderScale& scale = rta->getScale (RtaModule::gainFader);
    EXPECT_EQ (rta->getFader (RtaModule::gainFader).getParam(), p().gain);
    EXPECT_EQ (rta->getField (RtaModule::gainFader).getParam(), p().gain);
    EXPECT_EQ (differingPixels (scalePicture (scale), scalePicture (reference60)), 0);
    EXPECT_EQ (rta->getGraph().getMaxGain(), 60); // a 30 dB display

    set (p().range, 1);
    EXPECT_EQ (rta->getFader (RtaModule::gainFader).getParam(), p().gain30);
    EXPECT_EQ (rta->getField (RtaModule::gainFader).getParam(), p().gain30);
    EXPECT_EQ (rta->getGraph().getMaxGain(), 30); // a 60 dB display
    EXPECT_EQ (differingPixels (scalePicture (scale), scalePicture (reference30)), 0);

    // The gain fader writes one step to both leaves: 3 dB a step here, 6 dB on the other range.
    rta->getFader (RtaModule::gainFader).setValue (3, juce::sendNotificationSync);
    records.pump();
    EXPECT_EQ (p().gain30->getValue(), 3);
    EXPECT_EQ (p().gain->getValue(), 3);
    EXPECT_EQ (rta->getField (RtaModule::gainFader).getText(), "9 dB");

    set (p().range, 0);
    EXPECT_EQ (rta->getFader (RtaModule::gainFader).getParam(), p().gain);
    // The step stays 3 and only its meaning changes: 3 * 3 = 9 dB before, 3 * 6 = 18 dB now.
    EXPECT_EQ (rta->getField (RtaModule::gainFader).getText(), "18 dB");
    EXPECT_EQ (rta->getFader (RtaModule::gainFader).getValue(), 3.0);
}

TEST_F (Rta, OptionBoxesAreTheBitsOfOptions)
{
    set (p().options, 0);
    // Both boxes are switched before any record is played, so the second must build on the value
    // the first has just written. Otherwise bit 2 would be lost and 32 would remain instead of 36.
    for (int bit : { 2, 5 })
        rta->getOptionBox (bit).setToggleState (true, juce::sendNotificationSync);
    records.pump();
    EXPECT_EQ (p().options->getValue(), 0b100100);
    rta->getOptionBox (5).setToggleState (false, juce::sendNotificationSync);
    records.pump();
    EXPECT_EQ (p().options->getValue(), 0b000100);

    // The other direction: bits 0, 1 and 4 are set from outside and the boxes must follow.
    set (p().options, 0b010011);
    for (int bit = 0; bit < RtaModule::kOptionBoxes; ++bit)
        EXPECT_EQ (rta->getOptionBox (bit).getToggleState(), ((0b010011 >> bit) & 1) != 0) << bit;
}

TEST_F (Rta, FrequencyLabelsAtBothWidths)
{
    struct Case
    {
        int graphWidth;
        int label;
        int x;
        bool shown;
    };
    // 670 is the graph width of the 800 wide page, 388 that of a compact page 400 wide. At 388
    // labels 1 and 9 drop out while 2, 10, 16 and the last one stay; at 440 label 1 is back.
    const Case cases[] = {
        { 670, 0, -4, true },   { 670, 1, 58, true },    { 670, 9, 370, true },  { 670, 15, 572, true },
        { 670, 17, 650, true }, { 388, 1, 29, false },   { 388, 2, 52, true },   { 388, 9, 210, false },
        { 388, 10, 249, true }, { 388, 16, 340, true },  { 388, 17, 373, true }, { 440, 1, 35, true },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE (std::to_string (c.graphWidth) + " " + RtaModule::frequencyLabelText (c.label));
        EXPECT_EQ (RtaModule::frequencyLabelX (c.label, c.graphWidth), c.x);
        EXPECT_EQ (RtaModule::frequencyLabelShown (c.label, c.graphWidth), c.shown);
    }
    EXPECT_STREQ (RtaModule::frequencyLabelText (17), "Hz  ");

    // Drawn where they belong: "40" on the wide page, and not on a narrow compact one.
    auto textIn = [] (RtaModule& page, juce::Rectangle<int> area) {
        return widgettest::countNear (widgettest::paintImage (page), area, juce::Colour (0xffededed), 40);
    };
    EXPECT_GT (textIn (*rta, { 58, 460 - 72, 30, 18 }), 5);
    set (root->guiPrefs->rtacompact, 1);
    rta->setSize (400, 200);
    // 29 and 52 are the positions of labels 1 and 2 at graph width 388 from the table above: the
    // first must be left out, the second drawn.
    EXPECT_EQ (textIn (*rta, { 29, 200 - 20, 30, 18 }), 0);
    EXPECT_GT (textIn (*rta, { 52, 200 - 20, 30, 18 }), 5);
}

TEST_F (Rta, CompactLayoutShowsTheGraphAlone)
{
    auto visibleChildren = [this] {
        int n = 0;
        for (auto* c : rta->getChildren())
            n += c->isVisible() ? 1 : 0;
        return n;
    };
    EXPECT_EQ (rta->getGraph().getBounds(), juce::Rectangle<int> (6, 6, 670, 382));
    EXPECT_EQ (rta->getSourceList().getBounds(), juce::Rectangle<int> (690, 20, 100, 22));
    EXPECT_EQ (rta->getFader (RtaModule::visibilityFader).getBounds(), juce::Rectangle<int> (745, 220, 32, 114));
    EXPECT_EQ (rta->getRangeSelector().getBounds(), juce::Rectangle<int> (526, 413, 50, 47));
    EXPECT_EQ (rta->getCompactButton().getBounds(), juce::Rectangle<int> (6, 6, 36, 36));
    EXPECT_GT (visibleChildren(), 20);

    // The size does not change here, so the switch itself must lay the page out again. The compact
    // graph leaves 12 pixels of the width and 26 of the height: 800 - 12 = 788 and 460 - 26 = 434.
    set (root->guiPrefs->rtacompact, 1);
    EXPECT_EQ (visibleChildren(), 2);
    EXPECT_TRUE (rta->getGraph().isVisible());
    EXPECT_TRUE (rta->getCompactButton().isVisible());
    EXPECT_TRUE (rta->getCompactButton().getToggleState());
    EXPECT_EQ (rta->getGraph().getBounds(), juce::Rectangle<int> (6, 6, 788, 434));
    rta->setSize (400, 200);
    EXPECT_EQ (rta->getCompactButton().getBounds(), juce::Rectangle<int> (6, 6, 18, 18));

    set (root->guiPrefs->rtacompact, 0);
    EXPECT_GT (visibleChildren(), 20);
    // The full layout keeps fixed margins of 130 and 78 around the graph: 400 - 130 = 270 and 200
    // - 78 = 122, as 800 - 130 = 670 and 460 - 78 = 382 above.
    EXPECT_EQ (rta->getGraph().getBounds(), juce::Rectangle<int> (6, 6, 270, 122));
}

TEST_F (Rta, LeavingCompactModeShowsTheConsolesSource)
{
    set (p().source, 5);
    set (root->guiPrefs->rtacompact, 1);
    rta->start();
    records.pump();
    // The console moves its analyser to channel 13 while the page is compact.
    root->stat->rtasource->setIntFromConsole (12);
    records.pump();
    // While compact, the page keeps its own source although the console has moved on.
    EXPECT_EQ (p().source->getValue(), 5);

    set (root->guiPrefs->rtacompact, 0);
    EXPECT_EQ (p().source->getValue(), 14);
    EXPECT_EQ (rta->getSourceList().getText(), "Chan 13");
    // The page must adopt the console's 12 (source 12 + 2 = 14) and not push its old source 5,
    // which would put 3 here.
    EXPECT_EQ (st().rtasource->getValue(), 12);
}

TEST_F (Rta, Gallery)
{
    set (p().mode, 0);
    set (p().peakhold, 2);
    set (p().gain, 4);
    set (p().options, 0b100001);
    // Set before start(), which takes its source from this leaf.
    set (st().rtasource, 12);
    rta->start();
    records.pump();
    // Three different frames, so the graph is drawn after changing levels: band 0 goes from -2560
    // to -2816 to -3072.
    for (int k = 0; k < 3; ++k)
    {
        MeterBuffer buffer = bandBuffer (k);
        records.deliver (buffer.record (15));
    }
    const juce::Image image = widgettest::paintImage (*rta);
    EXPECT_PIXEL (image, 0, 0, 0xffbdbbba);
    EXPECT_PIXEL (image, 780, 440, 0xff111111);
    EXPECT_GT (widgettest::countNear (image, rta->getGraph().getBounds(), juce::Colour (0xff00a0ff), 60), 500);
    routingtest::saveGalleryPicture (*rta, "rta");

    set (root->guiPrefs->rtacompact, 1);
    rta->setSize (400, 200);
    routingtest::saveGalleryPicture (*rta, "rta-compact");
}

//==============================================================================
class RtaOnTheLink : public routingtest::SimRig
{
protected:
    void SetUp() override
    {
        SimRig::SetUp();
        rta = std::make_unique<RtaModule> (nullptr);
        records.pump();
        // Drops what setting up has sent, so that a test's list holds only its own messages.
        takeReceived();
    }

    void TearDown() override
    {
        rta.reset();
        SimRig::TearDown();
    }

    std::unique_ptr<RtaModule> rta;
};

TEST_F (RtaOnTheLink, SendsItsSettingsAndTheConsoleSource)
{
    Crtaprefs& p = *root->prefs->rta;
    // One leaf at a time, each played before the next, which fixes the order of the messages
    // compared below.
    for (auto [leaf, step] : { std::pair { p.options, 32 }, { root->stat->solo, 1 }, { p.pos, 1 }, { p.source, 5 } })
    {
        leaf->setValue (step);
        records.pump();
    }
    p.det->setValue (1);
    p.decay->setValue (4);
    records.pump();
    // The tap moves the console's present source (0) to post; then solo priority takes the monitor.
    EXPECT_EQ (takeReceived(), (Strings { "/-action/setrtasrc ,i 98", "/-prefs/rta/pos ,i 1", "/-action/setrtasrc ,i 170",
                                          "/-prefs/rta/source ,i 5", "/-prefs/rta/det ,i 1",
                                          "/-prefs/rta/decay ,f " + std::to_string (4.0f / 18.0f) }));
}

// The analyser data is held by the window's page and by any EQ overlay that shows it: it goes
// only when the last of them lets go.
TEST_F (RtaOnTheLink, AnalyserDataHasOneCount)
{
    root->guiPrefs->updrate[1]->setValue (1);
    // The page's source already is the console's, so that starting sends no settings.
    root->prefs->rta->pos->setValue (0);
    // Source 2 with the tap at pre is strip 2 - 2 = 0, the console's present source.
    root->prefs->rta->source->setValue (2);
    records.pump();
    takeReceived();
    rta->start();
    records.pump();
    EXPECT_TRUE (rta->holdsAnalyserData());
    MeterSetUse overlay (15);
    overlay.hold();
    // The second hold subscribes again although the page already holds the data, hence two equal
    // messages. The count decides only when to unsubscribe.
    EXPECT_EQ (takeReceived(), (Strings { "/batchsubscribe ,ssiii meters/15 /meters/15 0 0 2", "/batchsubscribe ,ssiii meters/15 /meters/15 0 0 2" }));

    rta->stop();
    // Nothing may be sent here, because the overlay still holds the data and an unsubscribe would
    // cut it off.
    EXPECT_TRUE (takeReceived().empty());
    overlay.release();
    EXPECT_EQ (takeReceived(), (Strings { "/unsubscribe ,s meters/15" }));
}
} // namespace
