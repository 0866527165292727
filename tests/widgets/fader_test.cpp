// Fader scale and channel fader: scale ticks of every layout, the channel fader's meter law,
// layout, printed scale, drag distance, automatic strip selection and the auto slider.

#include "widgets/controls/faderscale.h"
#include "widgets/controls/mfader.h"

#include "tests/widgets/meter_support.h"
#include "tests/widgets/widget_fixture.h"

using namespace widgettest;
using namespace metertest;
using juce::Colour;

namespace
{
const Colour kTick (0xff8a8a8a);

// A horizontal run of tick pixels: y, first x and the end (exclusive).
struct TickRun
{
    int y, x, end;
};

// The run is drawn in the colour from x to end − 1, and neither just before nor just after it.
void expectRun (const juce::Image& image, const TickRun& r, Colour colour, const std::string& what)
{
    EXPECT_EQ (countNear (image, { r.x, r.y, r.end - r.x, 1 }, colour), r.end - r.x) << what << " run at y " << r.y;
    if (r.x > 0)
    {
        EXPECT_FALSE (near (image.getPixelAt (r.x - 1, r.y), colour)) << what << " before run at y " << r.y;
    }
    if (r.end < image.getWidth())
    {
        EXPECT_FALSE (near (image.getPixelAt (r.end, r.y), colour)) << what << " after run at y " << r.y;
    }
}

juce::Image paintOnly (juce::Component& c, void (*paintIt) (juce::Component&, juce::Graphics&))
{
    return drawImage (c.getWidth(), c.getHeight(), Colour (0x00000000), [&] (juce::Graphics& g) { paintIt (c, g); });
}

void drag (juce::Slider& s, juce::Point<float> from, juce::Point<float> to)
{
    s.mouseDown (mouseEvent (s, from, {}, from));
    s.mouseDrag (mouseEvent (s, to, {}, from, true));
    s.mouseUp (mouseEvent (s, to, {}, from, true));
}
} // namespace

TEST (FaderScale, TickPositionsOfTheLayouts)
{
    // 60 × 130: spacing 120 / divisions.
    const char* texts[] = { "a", "b", "c", "d" };
    const struct
    {
        int type;
        int divisions;
        std::vector<TickRun> runs;
        int tickPixels; // every tick pixel of the scale
    } cases[] = {
        // Six divisions of 20: ticks from x 16 at 20j + 5, the 0 dB mark long from x 4.
        { 0, 0, { { 5, 16, 60 }, { 25, 16, 60 }, { 85, 16, 60 }, { 105, 4, 60 }, { 125, 16, 60 } }, 6 * 44 + 56 },
        // Five divisions of 24, shifted up one pixel per mark.
        { 1, 0, { { 10, 16, 60 }, { 33, 16, 60 }, { 56, 16, 60 }, { 79, 4, 60 }, { 125, 16, 60 } }, 5 * 44 + 56 },
        // Frequencies: no tick at the top mark but a line at y 5; ticks stop before the labels.
        { 3, 0, { { 5, 0, 45 }, { 25, 0, 30 }, { 125, 0, 30 } }, 45 + 6 * 30 },
        // Level law: 8 divisions of 15, the 0 dB tick (j = 2) long.
        { 6, 0, { { 5, 16, 60 }, { 35, 4, 60 }, { 125, 16, 60 } }, 8 * 44 + 56 },
        // Full-width ticks only.
        { 11, 0, { { 5, 0, 60 }, { 65, 0, 60 }, { 125, 0, 60 } }, 7 * 60 },
        // The owner's labels: ticks stop one pixel before the label column, the last one at w − 15.
        { 10, 4, { { 5, 0, 39 }, { 95, 0, 39 }, { 125, 0, 45 } }, 4 * 39 + 45 },
        // No divisions: only the final tick, at y 5.
        { 10, -1, { { 5, 0, 45 } }, 45 },
        // Unknown layouts draw nothing.
        { 12, 0, {}, 0 },
    };
    for (const auto& c : cases)
    {
        FaderScale scale (c.type);
        scale.setSize (60, 130);
        if (c.type == 10)
            scale.setRangeScale (juce::jmax (0, c.divisions), texts, 0);
        const juce::Image image = paintImage (scale);
        const std::string what = "type " + std::to_string (c.type) + " divisions " + std::to_string (scale.getDivisions());
        for (const auto& r : c.runs)
            expectRun (image, r, kTick, what);
        EXPECT_EQ (countNear (image, image.getBounds(), kTick, 0), c.tickPixels) << what;
        if (c.tickPixels == 0)
        {
            EXPECT_EQ (countNear (image, image.getBounds(), Colour (0x00000000), 0), 60 * 130) << what;
        }
    }

    FaderScale empty (10);
    empty.setRangeScale (0, nullptr, 0);
    empty.setSize (40, 100);
    EXPECT_EQ (empty.getSpacing(), 0.0f);
    FaderScale five (5);
    five.setSize (20, 110);
    EXPECT_EQ (five.getDivisions(), 5);
    EXPECT_FLOAT_EQ (five.getSpacing(), 20.0f);
}

TEST (MFader, MeterLawAndDisplayMapping)
{
    ConnectedScope connected;
    // Display of held levels: style 0 on its −60 bar with the three-piece law, style 1 linear to −80.
    const struct
    {
        int style;
        float db, display, range;
    } cases[] = { { 0, 2.0f, 4.0f, -60.0f },   { 0, -5.0f, -10.0f, -60.0f }, { 0, -20.0f, -30.0f, -60.0f },
                  { 0, -30.0f, -40.0f, -60.0f }, { 0, -50.0f, -50.0f, -60.0f }, { 0, -69.0f, -59.5f, -60.0f },
                  { 3, -20.0f, -30.0f, -60.0f }, { 1, -40.0f, -40.0f, -80.0f }, { 2, -40.0f, -40.0f, -60.0f } };
    for (const auto& c : cases)
    {
        mFader f (c.style);
        f.setSize (c.style == 0 ? 50 : 40, 300);
        f.setMeterLevel (amplitude (c.db), 0);
        const float h = static_cast<float> (f.getLevelBar (0).getHeight());
        const float expected = c.display <= c.range ? h : c.display / c.range * h;
        EXPECT_NEAR (f.getLevelBar (0).getBarTop(), expected, 0.01f) << "style " << c.style << " at " << c.db;
    }

    // Rise at once, fall only by 3 dB: a bar stops up to 3 dB above the level.
    mFader f (0);
    f.setSize (50, 300);
    f.setStereo (true);
    f.setMeterLevel (amplitude (-20.0f), 1);
    for (float e : { -23.0f, -26.0f, -29.0f, -29.0f })
    {
        f.setMeterLevel (amplitude (-30.5f), 1);
        EXPECT_NEAR (f.getHeld (1), e, 1e-3f);
    }
    markBar (f.getLevelBar (1));
    f.setMeterLevel (amplitude (-31.0f), 1); // 2 dB below: nothing changes, nothing repaints
    EXPECT_TRUE (isMarked (f.getLevelBar (1)));
    EXPECT_EQ (f.getHeld (0), -70.0f);

    // Silence falls to the floor (−70, or −80 for style 1) and rests within 3 dB below it.
    for (int style : { 0, 1 })
    {
        mFader quiet (style);
        quiet.setSize (40, 300);
        quiet.setMeterLevel (amplitude (-22.0f), 0);
        for (int i = 0; i < 40; ++i)
            quiet.setMeterLevel (0.0f, 0);
        EXPECT_NEAR (quiet.getHeld (0), style == 1 ? -82.0f : -70.0f, 1e-3f) << style;
    }

    // Gain reduction (the bar shows while the auto slider does): an unchanged word repaints nothing.
    f.autoVisible = true;
    f.resized();
    f.setGainReduction16 (-768);
    EXPECT_EQ (f.getHeldGain(), -9.0f);
    markBar (f.getGainBar());
    f.setGainReduction16 (-768);
    EXPECT_TRUE (isMarked (f.getGainBar()));

    // Without a console every level call empties both bars and sets the floor.
    ConnectedScope offline (false);
    f.setMeterLevel (amplitude (-10.0f), 0);
    for (int bar : { 0, 1 })
    {
        EXPECT_EQ (f.getHeld (bar), -70.0f);
        EXPECT_EQ (f.getLevelBar (bar).getBarTop(), 123.0f);
    }
    f.setGainReduction16 (-3072);
    EXPECT_EQ (f.getHeldGain(), 0.0f);
    EXPECT_EQ (f.getGainBar().getBarTop(), static_cast<float> (f.getGainBar().getHeight()));
}

TEST (MFader, LayoutOfEveryStyle)
{
    using R = juce::Rectangle<int>;
    mFader strip (0);
    EXPECT_EQ (strip.getFader().getName(), "main");
    EXPECT_EQ (strip.getFader().getMaximum(), 4096.0);
    strip.setSize (50, 300);
    EXPECT_EQ (strip.getLevelBar (0).getBounds(), R (40, 90, 2, 123));
    EXPECT_FALSE (strip.getLevelBar (1).isVisible());
    EXPECT_EQ (strip.getFader().getBounds(), R (10, 1, 30, 300));
    EXPECT_FALSE (strip.getAutoSlider().isVisible());
    EXPECT_FALSE (strip.getGainBar().isVisible());

    strip.setStereo (true);
    EXPECT_EQ (strip.getLevelBar (0).getBounds(), R (39, 90, 2, 123));
    EXPECT_EQ (strip.getLevelBar (1).getBounds(), R (42, 90, 2, 123));
    EXPECT_TRUE (strip.getLevelBar (1).isVisible());

    strip.autoVisible = true;
    strip.resized();
    EXPECT_TRUE (strip.getAutoSlider().isVisible());
    EXPECT_EQ (strip.getAutoSlider().getBounds(), R (40, 6, 10, 106));
    EXPECT_EQ (strip.getAutoSlider().getName(), "auto");
    EXPECT_EQ (strip.getGainBar().getBounds(), R (40, 12, 2, 47));
    EXPECT_TRUE (strip.getGainBar().isVisible());

    const struct
    {
        int style, w;
        const char* name;
        R bar, fader;
        double maximum;
    } cases[] = { { 1, 40, "knob", { 22, 9, 8, 182 }, { 11, 0, 26, 200 }, 4096.0 },
                  { 2, 40, "knob", { 22, 9, 8, 182 }, { 11, 0, 26, 200 }, 4096.0 },
                  { 3, 40, "knob", { 22, 9, 8, 182 }, { 11, 0, 28, 200 }, 4096.0 },
                  { 4, 30, "lcr", { 12, 9, 8, 182 }, { 0, 0, 30, 200 }, 161.0 } };
    for (const auto& c : cases)
    {
        mFader f (c.style);
        f.setSize (c.w, 200);
        EXPECT_EQ (f.getFader().getName(), c.name);
        EXPECT_EQ (f.getFader().getMaximum(), c.maximum);
        EXPECT_EQ (f.getLevelBar (0).getBounds(), c.bar) << c.style;
        EXPECT_EQ (f.getFader().getBounds(), c.fader) << c.style;
        EXPECT_TRUE (f.getAutoSlider().getBounds().isEmpty());
    }
}

TEST (MFader, PrintedScales)
{
    const auto paintFader = [] (juce::Component& c, juce::Graphics& g) { static_cast<mFader&> (c).paint (g); };
    const Colour light (0xffededed);

    // Style 0, 50 × 300: 16 ticks from x 10 at trunc(10.375j + 67); the groove (x 22-26) covers
    // five pixels of each; tick 4 reaches w − 3; the bottom line at 67 + 166.
    mFader strip (0);
    strip.setSize (50, 300);
    const juce::Image image = paintOnly (strip, paintFader);
    for (int j = 0; j < 16; ++j)
    {
        const int y = static_cast<int> (static_cast<float> (j) * 10.375f + 67.0f);
        EXPECT_EQ (countNear (image, { 9, y, 41, 1 }, light), j == 4 ? 32 : 24) << "tick " << j;
        EXPECT_TRUE (near (image.getPixelAt (10, y), light)) << j;
    }
    EXPECT_EQ (countNear (image, { 0, 233, 50, 1 }, light), 42);
    // The meter's black strip under the bars, and the groove.
    EXPECT_PIXEL (image, 40, 150, 0xff000000);
    EXPECT_PIXEL (image, 41, 150, 0xff000000);
    EXPECT_PIXEL (image, 22, 150, 0xff2f2f2f);
    EXPECT_PIXEL (image, 26, 150, 0xff3b3b3b);
    EXPECT_PIXEL (image, 24, 150, 0xff000000);
    // Labels left of the ticks.
    EXPECT_GT (countNear (image, { 0, 60, 10, 120 }, light, 60), 10);
    strip.showLabels = false;
    EXPECT_EQ (countNear (paintOnly (strip, paintFader), { 0, 60, 10, 120 }, light, 60), 0);

    // Style 1: eight divisions of 22.75 from y 9, ticks from x 13; style 3 long and short ticks;
    // style 4 ticks without labels.
    const struct
    {
        int style, w;
        std::vector<TickRun> runs;
    } cases[] = { { 1, 40, { { 9, 0, 40 }, { 31, 13, 38 }, { 191, 13, 38 } } },
                  { 3, 40, { { 9, 14, 38 }, { 31, 16, 36 }, { 54, 14, 38 }, { 191, 14, 38 } } },
                  { 4, 30, { { 9, 0, 30 }, { 31, 2, 28 }, { 54, 0, 30 }, { 191, 0, 30 } } } };
    for (const auto& c : cases)
    {
        mFader f (c.style);
        f.setSize (c.w, 200);
        const juce::Image scale = paintOnly (f, paintFader);
        for (const auto& r : c.runs)
            expectRun (scale, r, kTick, "style " + std::to_string (c.style));
    }
}

TEST (MFader, DragDistanceFollowsTheFinePreference)
{
    mFader small (0);
    small.setSize (50, 36);
    EXPECT_EQ (small.getFader().getMouseDragSensitivity(), 250);

    mFader f (0);
    f.setSize (50, 200); // no preferences tree: the ordinary distance
    EXPECT_EQ (f.getFader().getMouseDragSensitivity(), 164);

    Trees trees;
    Cparam* level = trees.console->strips[3]->mix->fader;
    level->setValue (0);
    f.setParam (level);
    EXPECT_EQ (f.getFader().getMaximum(), 1023.0);
    f.resized();
    EXPECT_EQ (f.getFader().getMouseDragSensitivity(), 164);
    // Half the distance moves half the range.
    drag (f.getFader(), { 15.0f, 150.0f }, { 15.0f, 68.0f });
    EXPECT_NEAR (level->getValue(), 511, 2);

    trees.console->guiPrefs->fdrfine->setValue (1);
    f.resized();
    EXPECT_EQ (f.getFader().getMouseDragSensitivity(), 400);
}

TEST (MFader, MovingAStripFaderSelectsItsStrip)
{
    Trees trees;
    Cparam* selidx = trees.console->stat->selidx;
    selidx->setValue (0);
    mFader f (0);
    f.setSize (50, 300);
    f.setParam (trees.console->strips[12]->mix->fader);

    f.getFader().setValue (600.0, juce::sendNotificationSync);
    EXPECT_EQ (trees.console->strips[12]->mix->fader->getValue(), 600);
    EXPECT_EQ (selidx->getValue(), 0) << "autosel off";

    trees.console->prefs->autosel->setValue (1);
    f.getFader().setValue (610.0, juce::sendNotificationSync);
    EXPECT_EQ (selidx->getValue(), 12);

    // A fader bound to a send level selects nothing.
    selidx->setValue (2);
    mFader send (1);
    send.setSize (40, 200);
    send.setParam (trees.console->strips[12]->mix->sends[0]->level);
    send.getFader().setValue (100.0, juce::sendNotificationSync);
    EXPECT_EQ (trees.console->strips[12]->mix->sends[0]->level->getValue(), 100);
    EXPECT_EQ (selidx->getValue(), 2);
}

TEST (MFader, AutoSliderWritesOnlyWhileShown)
{
    LeafTree tree;
    Cparam* weight = tree.add ("weight", 0, -12.0f, 12.0f, 49, "%+5.1f");
    tree.preset (weight, 24);
    mFader f (0);
    f.setSize (50, 300);
    f.setAutoParam (weight);
    EXPECT_EQ (f.getAutoSlider().getValue(), 24.0);
    EXPECT_EQ (f.getAutoSlider().getMaximum(), 48.0);

    f.getAutoSlider().setValue (30.0, juce::sendNotificationSync);
    EXPECT_EQ (weight->getValue(), 24);
    EXPECT_TRUE (tree.capture.take().empty());

    f.autoVisible = true;
    f.resized();
    f.getAutoSlider().setValue (31.0, juce::sendNotificationSync);
    EXPECT_EQ (weight->getValue(), 31);
    EXPECT_EQ (tree.capture.take().size(), 1u);
    EXPECT_EQ (f.getAutoSlider().getMinValue(), 0.0);
    EXPECT_EQ (f.getAutoSlider().getMaxValue(), 48.0);

    weight->setValue (5);
    f.refreshAuto();
    EXPECT_EQ (f.getAutoSlider().getValue(), 5.0);
    EXPECT_EQ (weight->getValue(), 5);
}
