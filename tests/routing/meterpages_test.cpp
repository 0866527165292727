// The meter pages and the main meter: their tables against the table of meter sets, which words
// reach which meters, the numbers that turn red while their strip is muted, the reset after a tab
// change, and screenshots in <build>/gallery/routing.

#include "tests/routing/meter_fixture.h"

#include "routing/meters/mainsolometer.h"
#include "routing/meters/meterpages.h"

#include <cmath>
#include <set>

namespace
{
using routingtest::MeterBuffer;

constexpr juce::uint32 kRed = MeterPage::kMutedColour;

// A level of d dB as the console sends it.
float linear (float d) { return std::pow (10.0f, d / 20.0f); }

// Distinct levels per word, so that a word on the wrong meter shows.
void fillDistinct (MeterBuffer& buffer)
{
    for (size_t i = 0; i < buffer.words.size(); ++i)
        buffer.words[i] = linear (-2.0f - static_cast<float> (i % 48));
}

// What a meter of that kind shows after one value.
float shownAfter (int kind, float value)
{
    gMeter reference (kind);
    reference.setLevel (value, 0);
    return reference.getHeld (0);
}

class MeterPages : public routingtest::TreeRig
{
protected:
    void SetUp() override
    {
        TreeRig::SetUp();
        pages = makeMeterPages();
        for (auto& page : pages)
            page->setSize (800, 432);
        // Every strip plays (a fresh tree has them all muted).
        for (int strip = 0; strip < Croot::kStripCount; ++strip)
            muteOf (strip).setValue (1);
        records.pump();
    }

    void TearDown() override
    {
        pages.clear();
        TreeRig::TearDown();
    }

    Cparam& muteOf (int strip) { return *root->strips[static_cast<size_t> (strip)]->mix->on; }

    // The numbers of the page painted red now, as "text@x,y".
    std::set<std::string> redNumbers (MeterPage& page)
    {
        const juce::Image image = widgettest::paintImage (page);
        std::set<std::string> red;
        for (const MeterText& n : page.getTable().numbers)
            if (widgettest::countNear (image, n.area, juce::Colour (kRed), 40) > 0)
                red.insert (n.text.toStdString() + "@" + std::to_string (n.area.getX()) + "," + std::to_string (n.area.getY()));
        return red;
    }

    std::vector<std::unique_ptr<MeterPage>> pages;
};

TEST_F (MeterPages, FollowTheTableOfMeterSets)
{
    struct Expected
    {
        const char* name;
        const char* tab;
        int set;
        std::set<int> levelLabels;
        std::set<int> grLabels;
    };
    const Expected expected[4] = {
        { "Meterinput", "Channel", 1, { 16 }, { 47, 79 } },
        { "Meteroutput", "Mix Bus", 2, { 0, 16, 22, 24 }, { 40, 46, 47, 48 } },
        { "Meterreturn", "Aux/FX", 3, { 0, 6, 14 }, {} },
        { "Meterio", "In/Out", 4, { 16, 32, 56, 78, 80 }, {} },
    };
    ASSERT_EQ (pages.size(), 4u);
    for (size_t p = 0; p < 4; ++p)
    {
        MeterPage& page = *pages[p];
        const Expected& e = expected[p];
        SCOPED_TRACE (e.name);
        EXPECT_EQ (page.getName(), e.name);
        EXPECT_STREQ (kMeterTabNames[p], e.tab);
        EXPECT_EQ (page.getSet(), e.set);
        const metersets::Entry* entry = metersets::find (e.set);
        ASSERT_NE (entry, nullptr);
        EXPECT_STREQ (entry->readers, e.name);
        // Meter i shows word i: one meter per word of the set.
        EXPECT_EQ (page.getNumMeters(), entry->words);
        EXPECT_EQ (entry->words, reports::kMeterSetSizes[e.set]);

        for (int i = 0; i < page.getNumMeters(); ++i)
        {
            const MeterRow& row = page.getTable().meters[static_cast<size_t> (i)];
            gMeter& meter = page.getMeter (i);
            EXPECT_EQ (meter.getKind(), row.kind);
            EXPECT_EQ (meter.getBounds(), row.bounds) << "meter " << i;
            EXPECT_EQ (meter.levelLabels, e.levelLabels.count (i) == 1) << "meter " << i;
            EXPECT_EQ (meter.gainLabels, e.grLabels.count (i) == 1) << "meter " << i;
            EXPECT_TRUE (meter.lightScale) << "meter " << i;
            EXPECT_EQ (row.bounds.getHeight(), 100);
            // A level meter with labels is 34 wide instead of 24; gain reduction 38.
            EXPECT_EQ (row.bounds.getWidth(), row.kind == 1 ? (row.levelLabels ? 34 : 24) : 38) << "meter " << i;
        }
    }
    // The "Channel" page: levels, then gate and dynamics gain reduction of 32 channels each.
    EXPECT_EQ (pages[0]->getMeter (31).getKind(), 1);
    EXPECT_EQ (pages[0]->getMeter (32).getKind(), 2);
    EXPECT_EQ (pages[0]->getMeter (95).getKind(), 3);
    EXPECT_EQ (pages[0]->getMeter (17).getX(), 20 + 24 * 17);
    EXPECT_EQ (pages[1]->getMeter (24).getX(), 630); // M/C
    EXPECT_EQ (pages[2]->getMeter (21).getX(), 668); // effects return 4R
    EXPECT_EQ (pages[3]->getMeter (81).getX(), 756); // monitor R
}

TEST_F (MeterPages, EachPageTakesOnlyItsOwnSetWordIOnMeterI)
{
    MeterBuffer buffer;
    fillDistinct (buffer);
    for (auto& page : pages)
    {
        SCOPED_TRACE (page->getName().toStdString());
        for (int set = 0; set < reports::kMeterSets; ++set)
            if (set != page->getSet())
            {
                EXPECT_FALSE (page->handleMessage (buffer.record (set)));
            }
        // The right set with another type byte is no meter record.
        page->handleMessage (buffer.record (page->getSet(), 2));
        for (int i = 0; i < page->getNumMeters(); ++i)
            ASSERT_EQ (page->getMeter (i).getHeld (0), kMeterScaleBottoms[page->getMeter (i).getKind()]) << "meter " << i;

        ASSERT_TRUE (MeterConnection::isConnected());
        EXPECT_FALSE (page->handleMessage (buffer.record (page->getSet())));
        for (int i = 0; i < page->getNumMeters(); ++i)
        {
            const int kind = page->getMeter (i).getKind();
            EXPECT_NE (page->getMeter (i).getHeld (0), kMeterScaleBottoms[kind]) << "meter " << i;
            EXPECT_EQ (page->getMeter (i).getHeld (0), shownAfter (kind, buffer.words[static_cast<size_t> (i)])) << "meter " << i;
        }
    }
}

TEST_F (MeterPages, MainMeterShowsWords24To26OfSet5)
{
    MainSoloMeter mainMeter;
    ASSERT_EQ (gMainSoloMeter, &mainMeter);
    mainMeter.setSize (130, 270);
    MeterBuffer buffer;
    buffer.words.fill (linear (-1.0f));
    buffer.words[24] = linear (-10.0f);
    buffer.words[25] = linear (-20.0f);
    buffer.words[26] = linear (-40.0f);

    // Handed every record through the receivers of the run: other sets leave it alone.
    records.deliver (buffer.record (2));
    records.deliver (buffer.record (5, 0));
    EXPECT_EQ (mainMeter.getMeter (MainSoloMeter::left).getHeld (0), -70.0f);

    records.deliver (buffer.record (5));
    EXPECT_EQ (mainMeter.getMeter (MainSoloMeter::left).getHeld (0), shownAfter (0, buffer.words[24]));
    EXPECT_EQ (mainMeter.getMeter (MainSoloMeter::right).getHeld (0), shownAfter (0, buffer.words[25]));
    EXPECT_EQ (mainMeter.getMeter (MainSoloMeter::monoSolo).getHeld (0), shownAfter (0, buffer.words[26]));

    // Its switches and places: grey ticks on all three, labels on L only.
    for (auto m : { MainSoloMeter::monoSolo, MainSoloMeter::left, MainSoloMeter::right })
    {
        EXPECT_EQ (mainMeter.getMeter (m).getKind(), 0);
        EXPECT_TRUE (mainMeter.getMeter (m).lightScale);
        EXPECT_EQ (mainMeter.getMeter (m).levelLabels, m == MainSoloMeter::left);
    }
    EXPECT_EQ (mainMeter.getMeter (MainSoloMeter::monoSolo).getBounds(), juce::Rectangle<int> (10, 8, 41, 200));
    EXPECT_EQ (mainMeter.getMeter (MainSoloMeter::left).getBounds(), juce::Rectangle<int> (46, 8, 41, 200));
    EXPECT_EQ (mainMeter.getMeter (MainSoloMeter::right).getBounds(), juce::Rectangle<int> (76, 8, 41, 200));

    // The window's reset.
    mainMeter.resetBars();
    EXPECT_EQ (mainMeter.getMeter (MainSoloMeter::left).getHeld (0), -70.0f);

    // A mute never colours its labels.
    records.deliver (buffer.record (5));
    muteOf (70).setValue (0);
    const juce::Image image = widgettest::paintImage (mainMeter);
    EXPECT_EQ (widgettest::countNear (image, image.getBounds(), juce::Colour (kRed), 40), 0);
    routingtest::saveGalleryPicture (mainMeter, "main-meter");
}

TEST_F (MeterPages, NumbersTurnRedWhileTheirStripIsMuted)
{
    struct Case
    {
        int strip;
        std::set<std::string> red[4]; // per page: Channel, Mix Bus, Aux/FX, In/Out
    };
    const Case cases[] = {
        { 4, { { "5@106,120" }, {}, {}, {} } },                                // channel 5: "Channel" only
        { 50, { {}, { "3@88,134", "3@88,300" }, {}, {} } },                     // bus 3: both "3"s on "Mix Bus"
        { 65, { {}, { "2@488,134", "2@488,300" }, {}, {} } },                   // matrix 2
        { 70, { {}, { "LR@690,134", "LR@690,300" }, {}, {} } },                 // main LR
        { 71, { {}, { "M/C@640,134", "M/C@640,300" }, {}, {} } },               // mono/centre
        { 33, { {}, {}, { "2@304,130" }, {} } },                                // aux return 2, never aux send 2
        { 42, { {}, {}, { "2@568,130" }, {} } },                                // effects return 2 by its left strip
        { 43, { {}, {}, {}, {} } },                                             // ... and never by its right one
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE ("strip " + std::to_string (c.strip));
        muteOf (c.strip).setValue (0);
        records.pump();
        for (size_t p = 0; p < 4; ++p)
            EXPECT_EQ (redNumbers (*pages[p]), c.red[p]) << pages[p]->getName();
        muteOf (c.strip).setValue (1);
        records.pump();
        for (auto& page : pages)
            for (const MeterText& n : page->getTable().numbers)
                EXPECT_FALSE (MeterPage::isMuted (n)) << n.text;
    }
}

TEST_F (MeterPages, ATabChangeStartsEveryBarAtItsScaleBottom)
{
    MeterBuffer buffer;
    buffer.words.fill (linear (-3.0f));
    for (auto& page : pages)
    {
        SCOPED_TRACE (page->getName().toStdString());
        page->handleMessage (buffer.record (page->getSet()));
        for (int i = 0; i < page->getNumMeters(); ++i)
            page->getMeter (i).setLevel (linear (-3.0f), 1);
        ASSERT_NE (page->getMeter (0).getHeld (0), -70.0f);

        page->updateMeterScales();
        std::set<float> bottoms;
        for (int i = 0; i < page->getNumMeters(); ++i)
        {
            gMeter& meter = page->getMeter (i);
            EXPECT_EQ (meter.getHeld (0), kMeterScaleBottoms[meter.getKind()]);
            EXPECT_EQ (meter.getHeld (1), kMeterScaleBottoms[meter.getKind()]);
            bottoms.insert (meter.getHeld (0));
        }
        for (float b : bottoms)
            EXPECT_TRUE (b == -70.0f || b == -60.0f || b == -18.0f) << b;
    }
}

TEST_F (MeterPages, Gallery)
{
    MeterBuffer buffer;
    for (size_t i = 0; i < buffer.words.size(); ++i)
        buffer.words[i] = linear (-1.0f - static_cast<float> ((i * 7) % 60));
    muteOf (4).setValue (0);
    muteOf (50).setValue (0);
    muteOf (33).setValue (0);
    records.pump();
    const char* const names[4] = { "meters-channel", "meters-mix-bus", "meters-aux-fx", "meters-in-out" };
    for (size_t p = 0; p < 4; ++p)
    {
        const juce::Image empty = widgettest::paintImage (*pages[p]);
        pages[p]->handleMessage (buffer.record (pages[p]->getSet()));
        const juce::Image image = widgettest::paintImage (*pages[p]);
        // The frame and the dark panel; the bars moved.
        EXPECT_PIXEL (image, 2, 2, 0xff3e3e3e);
        EXPECT_PIXEL (image, 7, 7, 0xff111111);
        int changed = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                changed += image.getPixelAt (x, y) != empty.getPixelAt (x, y) ? 1 : 0;
        EXPECT_GT (changed, 20 * pages[p]->getNumMeters()) << names[p];
        routingtest::saveGalleryPicture (*pages[p], names[p]);
    }
}
} // namespace
