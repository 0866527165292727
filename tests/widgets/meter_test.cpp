// Meters: the bar mapping and drawing of xMeter, the rise-and-fall law, display mapping,
// gain-reduction words, parking without a console, layout and scale of gMeter, and the lamps.

#include "widgets/controls/gmeter.h"

#include "tests/widgets/meter_support.h"
#include "tests/widgets/widget_fixture.h"

using namespace widgettest;
using namespace metertest;
using juce::Colour;

namespace
{
std::unique_ptr<gMeter> makeMeter (int kind, int w = 40, int h = 200, int bars = 1, bool labels = true)
{
    auto m = std::make_unique<gMeter> (kind);
    m->barCount = bars;
    m->levelLabels = labels;
    m->setSize (w, h);
    return m;
}

// The bar boundary a display value gives on a bar of that range and height.
float barTopFor (float display, float range, float height) { return display <= range ? height : display / range * height; }
} // namespace

TEST (XMeter, ValueMapsToTheBarBoundaryAndStylesFillTheirSide)
{
    xMeter bar (0);
    bar.setRange (-70.0f);
    bar.setSize (10, 140);
    const struct
    {
        float value, top;
    } cases[] = { { -80.0f, 140.0f }, { -70.0f, 140.0f }, { -35.0f, 70.0f }, { 0.0f, 0.0f }, { 7.0f, -14.0f } };
    for (const auto& c : cases)
    {
        bar.setValue (c.value);
        EXPECT_FLOAT_EQ (bar.getBarTop(), c.top) << c.value;
    }

    // A rising level bar fills below its boundary; the top tenth turns from yellow to red.
    bar.setValue (-35.0f);
    juce::Image half = paintImage (bar);
    EXPECT_EQ (half.getPixelAt (5, 60).getAlpha(), 0);
    EXPECT_PIXEL (half, 5, 135, 0xff00ec27);
    bar.setValue (0.0f);
    juce::Image full = paintImage (bar);
    EXPECT_TRUE (near (full.getPixelAt (5, 0), Colour (0xffff0000), 16)) << hex (full.getPixelAt (5, 0));
    EXPECT_GT (full.getPixelAt (5, 13).getGreen(), 200); // yellow at a tenth of the height

    // Styles 1 and 3 hang from the top; an unknown style draws nothing.
    for (int style : { 1, 3 })
    {
        xMeter hanging (style);
        hanging.setRange (-12.0f);
        hanging.setSize (4, 120);
        hanging.setValue (-6.0f); // boundary at 60: the bar covers rows 0 .. 59
        const juce::Image image = paintImage (hanging);
        EXPECT_GT (image.getPixelAt (1, 58).getAlpha(), 100) << style;
        EXPECT_EQ (image.getPixelAt (1, 61).getAlpha(), 0) << style;
    }
    xMeter none (7);
    none.setSize (4, 40);
    none.setValue (0.0f);
    EXPECT_EQ (countNear (paintImage (none), { 0, 0, 4, 40 }, Colour (0x00000000), 0), 160);
}

TEST (GMeter, LevelsRiseAtOnceAndFallByThreeOrOne)
{
    ConnectedScope connected;
    for (int kind : { 0, 1 })
    {
        auto m = makeMeter (kind);
        m->setLevel (amplitude (-20.0f), 0);
        EXPECT_NEAR (m->getHeld (0), -20.0f, 1e-4f);
        // Falling towards a steady −40.5 dB: 3 dB steps, then 1 dB, settling within 1 dB above.
        const float expected[] = { -23, -26, -29, -32, -35, -38, -39, -40, -40, -40 };
        for (float e : expected)
        {
            m->setLevel (amplitude (-40.5f), 0);
            EXPECT_NEAR (m->getHeld (0), e, 1e-3f) << "kind " << kind;
        }
        // The other channel is separate.
        EXPECT_EQ (m->getHeld (1), -70.0f);

        // Silence (−127 dB) falls by 3 per call and comes to rest within 3 dB below the bottom:
        // from −21 dB through −69 to −72.
        auto quiet = makeMeter (kind);
        quiet->setLevel (amplitude (-21.0f), 0);
        for (int i = 0; i < 30; ++i)
            quiet->setLevel (0.0f, 0);
        EXPECT_NEAR (quiet->getHeld (0), -72.0f, 1e-3f);
    }
}

TEST (GMeter, LevelDisplayMapping)
{
    ConnectedScope connected;
    // held → display: 2·held above −10 dB, held − 10 below; the bar (range −70) is empty at −60.
    const struct
    {
        float db, display;
    } cases[] = { { 0.0f, 0.0f }, { -5.0f, -10.0f }, { -9.0f, -18.0f }, { -10.0f, -20.0f }, { -30.0f, -40.0f },
                  { -60.0f, -70.0f }, { 3.0f, 6.0f } };
    for (const auto& c : cases)
    {
        auto m = makeMeter (0);
        m->setLevel (amplitude (c.db), 0);
        const float h = static_cast<float> (m->getBar (0).getHeight());
        EXPECT_EQ (h, 193.0f);
        EXPECT_NEAR (m->getBar (0).getBarTop(), barTopFor (c.display, -70.0f, h), 0.01f) << c.db;
    }

    // 16-bit level words are amplitude × 32767; a negative word counts as silence.
    auto m = makeMeter (1);
    m->setLevel16 (99, 32767);
    EXPECT_NEAR (m->getHeld (0), 0.0f, 1e-3f);
    auto quiet = makeMeter (1);
    quiet->setLevel16 (0, -32768);
    EXPECT_EQ (quiet->getHeld (0), -70.0f);

    // An unchanged level returns before touching the bar.
    m->setLevel (1.0f, 0);
    markBar (m->getBar (0));
    m->setLevel (1.0f, 0);
    EXPECT_TRUE (isMarked (m->getBar (0)));
}

TEST (GMeter, GainReductionKindsAndWords)
{
    ConnectedScope connected;
    // A reduction of r dB shows bottom + r, clamped to the bar.
    const struct
    {
        int kind;
        float reduction, held;
    } cases[] = { { 2, 10.0f, -50.0f }, { 2, 60.0f, 0.0f }, { 3, 6.0f, -12.0f }, { 3, 30.0f, 0.0f }, { 4, 3.0f, -9.0f },
                  { 5, 4.5f, -4.5f }, { 6, 12.0f, -18.0f } };
    for (const auto& c : cases)
    {
        auto m = makeMeter (c.kind);
        m->setLevel (amplitude (-c.reduction), 0);
        EXPECT_NEAR (m->getHeld (0), c.held, 1e-3f) << "kind " << c.kind;
        const float h = static_cast<float> (m->getBar (0).getHeight());
        EXPECT_NEAR (m->getBar (0).getBarTop(), barTopFor (c.held, kMeterScaleBottoms[c.kind], h), 0.01f);
        markBar (m->getBar (0));
        m->setLevel (amplitude (-c.reduction), 0);
        EXPECT_TRUE (isMarked (m->getBar (0))) << "an unchanged reduction repaints nothing";
    }

    // Words in 1/256 dB on the 12 dB scale: 0 is empty, −3072 full, positive words stay empty.
    auto m = makeMeter (4);
    const struct
    {
        int word;
        float held;
    } words[] = { { -3072, 0.0f }, { -768, -9.0f }, { 512, -12.0f }, { -6000, 0.0f }, { 0, -12.0f } };
    for (const auto& w : words)
    {
        m->setGainReduction16 (static_cast<juce::int16> (w.word));
        EXPECT_EQ (m->getHeld (0), w.held) << w.word;
        EXPECT_NEAR (m->getBar (0).getBarTop(), barTopFor (w.held, -12.0f, 193.0f), 0.01f) << w.word;
    }
}

TEST (GMeter, WithoutAConsoleEveryCallParksTheMeter)
{
    ConnectedScope connected;
    auto level = makeMeter (0, 40, 200, 2);
    level->resized();
    level->setLevel (1.0f, 0);
    level->setLevel (0.5f, 1);
    auto reduction = makeMeter (4);
    reduction->setLevel (amplitude (-6.0f), 0);

    ConnectedScope offline (false);
    // An unchanged level too: the meter does not keep showing what it held.
    level->setLevel (1.0f, 0);
    reduction->setLevel (amplitude (-6.0f), 0);
    for (int ch : { 0, 1 })
    {
        EXPECT_EQ (level->getHeld (ch), -70.0f);
        EXPECT_EQ (level->getBar (ch).getBarTop(), 193.0f);
    }
    EXPECT_EQ (reduction->getHeld (0), -12.0f);
    EXPECT_EQ (reduction->getBar (0).getBarTop(), 193.0f);

    // A gain-reduction word keeps its value but shows an empty bar.
    reduction->setGainReduction16 (-3072);
    EXPECT_EQ (reduction->getHeld (0), 0.0f);
    EXPECT_EQ (reduction->getBar (0).getBarTop(), 193.0f);
}

TEST (GMeter, LayoutOfEveryKind)
{
    using R = juce::Rectangle<int>;
    const struct
    {
        int kind, bars;
        bool labels;
        R bar0, bar1;
        float divisionPixels;
    } cases[] = {
        { 0, 1, true, { 15, 6, 12, 193 }, {}, 195.0f / 14.0f },
        { 0, 2, true, { 12, 6, 8, 193 }, { 22, 6, 8, 193 }, 195.0f / 14.0f },
        { 1, 1, true, { 15, 6, 12, 193 }, {}, 195.0f / 14.0f },
        { 1, 1, false, { 5, 6, 12, 193 }, {}, 195.0f / 14.0f },
        { 1, 2, true, { 14, 6, 8, 193 }, { 16, 6, 8, 193 }, 195.0f / 14.0f },
        { 1, 2, false, { 3, 6, 8, 193 }, { 13, 6, 8, 193 }, 195.0f / 14.0f },
        { 2, 1, true, { 10, 1, 10, 193 }, {}, 195.0f / 6.0f },
        { 3, 2, true, {}, {}, 195.0f / 6.0f }, // two bars on a gain-reduction kind: neither is laid out
        { 5, 1, false, { 1, 1, 3, 198 }, {}, 0.0f },
    };
    for (const auto& c : cases)
    {
        auto m = makeMeter (c.kind, 40, 200, c.bars, c.labels);
        EXPECT_EQ (m->getBar (0).getBounds(), c.bar0) << "kind " << c.kind << " bars " << c.bars;
        EXPECT_EQ (m->getBar (1).getBounds(), c.bar1) << "kind " << c.kind << " bars " << c.bars;
        EXPECT_FLOAT_EQ (m->getDivisionPixels(), c.divisionPixels) << "kind " << c.kind;
        // The layout leaves the bars empty.
        EXPECT_EQ (m->getHeld (0), kMeterScaleBottoms[c.kind]);
    }
}

TEST (GMeter, ScaleTicksAndLines)
{
    const Colour dark (0xff111111);
    // Kind 0, 40 × 200, dark scale: p = 195/14; long ticks at trunc(2ip + 5) span x 13..29, short
    // ones at trunc((2i + 1)p + 5) x 13..27; lines at y 5 and 199 span x 5..34.
    auto m = makeMeter (0);
    const juce::Image scale = drawImage (40, 200, Colour (0x00000000), [&] (juce::Graphics& g) { m->paint (g); });
    const float p = 195.0f / 14.0f;
    for (int i = 1; i < 7; ++i)
    {
        const int longY = static_cast<int> (2.0f * static_cast<float> (i) * p + 5.0f);
        const int shortY = static_cast<int> (static_cast<float> (2 * i + 1) * p + 5.0f);
        EXPECT_EQ (countNear (scale, { 12, longY, 28, 1 }, dark), 17) << "long tick " << i;
        EXPECT_EQ (countNear (scale, { 12, shortY, 28, 1 }, dark), 15) << "short tick " << i;
    }
    EXPECT_EQ (countNear (scale, { 0, 199, 40, 1 }, dark), 30);
    EXPECT_EQ (countNear (scale, { 0, 5, 40, 1 }, dark), 30);
    // Labels sit left of the ticks.
    EXPECT_GT (countNear (scale, { 0, 0, 12, 200 }, dark, 40), 10);

    // Kinds 2-4: ticks at trunc(i·p) from x 6, width w − 20; a light scale draws grey ticks and
    // light labels at the right.
    auto gr = makeMeter (3);
    gr->setLight();
    const juce::Image grScale = drawImage (40, 200, Colour (0x00000000), [&] (juce::Graphics& g) { gr->paint (g); });
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ (countNear (grScale, { 0, static_cast<int> (static_cast<float> (i) * 195.0f / 6.0f), 26, 1 }, Colour (0xff8a8a8a)), 20)
            << i;
    EXPECT_GT (countNear (grScale, { 26, 0, 14, 200 }, Colour (0xffededed), 40), 10);

    // Kinds 5 and 6 are a black field.
    auto thin = makeMeter (6, 5, 60);
    EXPECT_EQ (countNear (drawImage (5, 60, Colour (0x00000000), [&] (juce::Graphics& g) { thin->paint (g); }), { 0, 0, 5, 60 },
                          Colour (0xff000000), 0),
               300);
}

TEST (GuiMeterLed, LampsDrawTheirStateAndPictures)
{
    gui_meter_led plain (2, 7);
    plain.setSize (6, 3);
    EXPECT_EQ (plain.getIndex(), 7);
    EXPECT_PIXEL (paintImage (plain), 2, 1, 0xff4d0000);
    plain.setLit (true);
    EXPECT_PIXEL (paintImage (plain), 2, 1, 0xffff0000);

    // Pair types draw the lit or the unlit picture; strip types the lower or upper frame.
    for (int type : { 5, 9, 10, 17, 24 })
    {
        gui_meter_led led (type, 0);
        const juce::Image lit = gui_meter_led::pictureOf (type, true);
        const juce::Image unlit = gui_meter_led::pictureOf (type, false);
        ASSERT_TRUE (lit.isValid()) << type;
        const bool strip = type >= 10;
        const int w = lit.getWidth(), h = strip ? lit.getHeight() / 2 : lit.getHeight();
        led.setSize (w, h);
        const juce::Point<int> centre (w / 2, h / 2);
        const juce::Image off = paintImage (led);
        led.setLit (true);
        const juce::Image on = paintImage (led);
        EXPECT_EQ (off.getPixelAt (centre.x, centre.y), unlit.getPixelAt (centre.x, centre.y)) << type;
        EXPECT_EQ (on.getPixelAt (centre.x, centre.y), lit.getPixelAt (centre.x, centre.y + (strip ? h : 0))) << type;
        EXPECT_NE (on.getPixelAt (centre.x, centre.y), off.getPixelAt (centre.x, centre.y)) << type;
    }

    gui_meter_led beyond (25, 0);
    beyond.setSize (8, 8);
    beyond.setLit (true);
    EXPECT_EQ (countNear (paintImage (beyond), { 0, 0, 8, 8 }, Colour (0x00000000), 0), 64);
}
