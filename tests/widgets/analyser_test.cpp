// Analyser display: band positions and bar heights, peak hold, the spectrograph's palette, and
// the automatic gain in both modes (taken in with the data, not by painting, and not disturbed by
// the display's own gain writes coming back through its owner).

#include "widgets/curves/curves_rta.h"

#include "tests/widgets/meter_support.h"
#include "tests/widgets/widget_fixture.h"

using namespace widgettest;
using namespace metertest;
using juce::Colour;

namespace
{
struct Analyser : ::testing::Test
{
    Analyser()
    {
        CrtaCurve::lastGainBelow = false;
        bands.fill (-32768);
        rta.setSize (200, 300);
        rta.setOpacity (1.0f);
        rta.setDataSource ([this] { return bands.data(); });
    }
    ~Analyser() override { CrtaCurve::lastGainBelow = false; }

    void frame (int level)
    {
        bands.fill (static_cast<juce::int16> (level));
        rta.dataArrived();
    }

    Trees trees;
    std::array<juce::int16, CrtaCurve::kBands> bands {};
    CrtaCurve rta;
};
} // namespace

TEST_F (Analyser, BarHeightsFollowTheScale)
{
    rta.setRange (60, false, 0, false);
    EXPECT_EQ (rta.getPixelScale(), 640);
    EXPECT_EQ (rta.getGainOffset(), 0);
    EXPECT_EQ (rta.getBandX (0), 0);
    EXPECT_EQ (rta.getBandX (37), 74);
    EXPECT_EQ (rta.getBandX (100), 200);

    // Level 0 reaches the top, −30 dB the middle, −60 dB and below nothing; above 0 is clamped.
    bands.fill (-7680);
    bands[10] = 0;
    bands[11] = -15360;
    bands[12] = 5000;
    bands[13] = -32768;
    bands[14] = -2560;
    rta.dataArrived();
    const struct
    {
        int band, height;
    } cases[] = { { 0, 150 }, { 10, 300 }, { 11, 0 }, { 12, 300 }, { 13, 0 }, { 14, 250 } };
    for (const auto& c : cases)
        EXPECT_EQ (rta.getBarHeight (c.band), c.height) << c.band;

    const Colour bar (0xff00a0ff);
    juce::Image image = paintImage (rta);
    EXPECT_EQ (countNear (image, { 0, 150, 2, 150 }, bar), 300);
    EXPECT_EQ (countNear (image, { 0, 60, 2, 90 }, bar), 0);
    EXPECT_EQ (countNear (image, { 28, 50, 2, 250 }, bar), 500); // band 14: rows 50-299
    // Repainting shows the same frame and leaves the gain alone.
    const juce::Image again = paintImage (rta);
    EXPECT_EQ (countNear (again, { 0, 150, 2, 150 }, bar), 300);

    // The gain offset lifts every band.
    rta.setRange (60, false, 10, false);
    EXPECT_EQ (rta.getGainOffset(), 2560);
    frame (-7680);
    EXPECT_EQ (rta.getBarHeight (0), 200);
    rta.setRange (60, false, 50, false); // clamped to 90 − range
    EXPECT_EQ (rta.getGainOffset(), 30 * 256);

    // Without a data source nothing is taken in.
    CrtaCurve idle;
    idle.setSize (200, 300);
    idle.setRange (60, false, 0, false);
    idle.dataArrived();
    EXPECT_EQ (idle.getBarHeight (0), 0);
}

TEST_F (Analyser, PeakHoldMarkersAndFall)
{
    rta.setRange (60, false, 0, false);
    trees.console->prefs->rta->peakhold->setValue (1); // one second: 20 frames, then 50 per frame

    frame (-7680);
    EXPECT_EQ (rta.getPeakLevel (0), -7680);
    EXPECT_EQ (rta.getPeakMarker (0), 150);
    for (int i = 1; i <= 19; ++i)
        frame (-15360);
    EXPECT_EQ (rta.getPeakLevel (0), -7680);
    // The previous frame's peak shows above the empty bar.
    const juce::Image image = paintImage (rta);
    EXPECT_PIXEL (image, 0, 150, 0xff80ffff);
    EXPECT_PIXEL (image, 1, 150, 0xff80ffff);
    EXPECT_EQ (countNear (image, { 0, 0, 2, 300 }, Colour (0xff80ffff)), 2);
    frame (-15360);
    EXPECT_EQ (rta.getPeakLevel (0), -7730);
    EXPECT_EQ (rta.getPeakMarker (0), 149);
    frame (-15360);
    EXPECT_EQ (rta.getPeakLevel (0), -7780);

    // A higher level takes over at once; a bar that reaches the marker hides it.
    frame (-2560);
    EXPECT_EQ (rta.getPeakLevel (0), -2560);
    frame (-2560);
    EXPECT_EQ (countNear (paintImage (rta), { 0, 0, 2, 300 }, Colour (0xff80ffff)), 0);

    // Hold off: the peak follows the level and no marker is left.
    trees.console->prefs->rta->peakhold->setValue (0);
    frame (-7680);
    EXPECT_EQ (rta.getPeakLevel (0), -7680);
    EXPECT_EQ (rta.getPeakMarker (0), -1);
    // Four seconds: 80 frames of hold, then 12 per frame.
    trees.console->prefs->rta->peakhold->setValue (4);
    frame (-2560);
    for (int i = 0; i < 80; ++i)
        frame (-15360);
    EXPECT_EQ (rta.getPeakLevel (0), -2572);
}

TEST_F (Analyser, PaletteAndSpectrographRows)
{
    const struct
    {
        int index;
        juce::uint32 argb;
    } entries[] = { { 0, 0x00000000 },   { 1, 0xb0000005 },   { 49, 0xb00000fa },  { 50, 0xb00000ff },
                    { 99, 0xb000faff },  { 100, 0xb000fffa }, { 149, 0xb000ff00 }, { 150, 0xb000ff00 },
                    { 199, 0xb0faff00 }, { 200, 0xb0fffa00 }, { 249, 0xb0ff0000 } };
    for (const auto& e : entries)
        EXPECT_EQ (rta.getPaletteEntry (e.index).getARGB(), e.argb) << e.index;

    rta.setSpectrograph (true);
    EXPECT_EQ (rta.getSpectrogram().getWidth(), 200);
    EXPECT_EQ (rta.getSpectrogram().getHeight(), 300);
    rta.setRange (30, false, 0, false);
    rta.clear();
    rta.setOpacity (0.5f);
    // One palette step is 0.12 dB over the 30 dB below the top.
    bands.fill (-32768);
    bands[0] = 0;     // index 249
    bands[1] = -3840; // −15 dB: index 124
    bands[2] = -7680; // −30 dB: below the palette, transparent
    bands[3] = 1000;  // above the top: clamped to 249
    rta.dataArrived();
    const juce::Image& s = rta.getSpectrogram();
    const auto expect = [&] (int x, int y, int index)
    {
        const Colour want = rta.getPaletteEntry (index).withMultipliedAlpha (0.5f);
        EXPECT_TRUE (near (s.getPixelAt (x, y), want, 2)) << "x " << x << " y " << y << ": " << hex (s.getPixelAt (x, y)) << " not " << hex (want);
    };
    expect (0, 299, 249);
    expect (1, 299, 249);
    expect (2, 299, 124);
    expect (4, 299, 0);
    expect (6, 299, 249);
    // The next report scrolls the rows up by one.
    bands.fill (-3840);
    rta.dataArrived();
    expect (0, 298, 249);
    expect (0, 299, 124);
    EXPECT_EQ (s.getPixelAt (0, 297).getAlpha(), 0);
    // Painting draws the spectrogram.
    EXPECT_TRUE (near (paintImage (rta).getPixelAt (0, 298), Colour (0xffff0000).withAlpha (0.5f * 0xb0 / 255.0f), 3));
}

TEST_F (Analyser, AutomaticGainInBarsMode)
{
    Crtaprefs& prefs = *trees.console->prefs->rta;
    rta.setRange (60, true, 0, false);
    EXPECT_EQ (rta.getGainOffset(), 4608) << "switching automatic gain on keeps the offset";

    // Loud enough (average −40 dB + 18 dB is above −24 dB): steps down by 0.25 dB and publishes it.
    frame (-10240);
    EXPECT_EQ (rta.getGainOffset(), 4544);
    EXPECT_EQ (rta.getHoldFrames(), 0);
    EXPECT_FLOAT_EQ (prefs.gain->getFloat(), 18.0f); // 17.75 dB on the leaf's 6 dB steps
    frame (-10240);
    EXPECT_EQ (rta.getGainOffset(), 4480);

    // Quiet: the direction turns, the gain rises once and then pauses 20 frames.
    frame (-20000);
    EXPECT_EQ (rta.getGainOffset(), 4544);
    EXPECT_EQ (rta.getHoldFrames(), 20);
    EXPECT_TRUE (CrtaCurve::lastGainBelow);
    for (int i = 0; i < 20; ++i)
        frame (-20000);
    EXPECT_EQ (rta.getGainOffset(), 4544);
    frame (-20000);
    EXPECT_EQ (rta.getGainOffset(), 4608);

    // Painting takes nothing in.
    for (int i = 0; i < 5; ++i)
        paintImage (rta);
    EXPECT_EQ (rta.getGainOffset(), 4608);

    // An overload pulls the offset to the loudest band at once and pauses 20 frames.
    bands.fill (-20000);
    bands[50] = -1000;
    rta.dataArrived();
    EXPECT_EQ (rta.getGainOffset(), 1000);
    EXPECT_EQ (rta.getHoldFrames(), 20);

    // The owner echoes the display's own gain write back: the pause goes on. A real change of
    // the settings ends it.
    rta.setRange (60, true, static_cast<int> (prefs.gain->getFloat()), false);
    EXPECT_EQ (rta.getHoldFrames(), 20);
    EXPECT_EQ (rta.getGainOffset(), 1000);
    frame (-20000);
    EXPECT_EQ (rta.getHoldFrames(), 19);
    rta.setRange (30, true, 0, false);
    EXPECT_EQ (rta.getHoldFrames(), 0);
    EXPECT_EQ (rta.getGainOffset(), 1000);
    EXPECT_EQ (rta.getMaxGain(), 60);
}

TEST_F (Analyser, AutomaticGainInSpectrographMode)
{
    Crtaprefs& prefs = *trees.console->prefs->rta;
    rta.setSpectrograph (true);
    rta.setRange (60, true, 0, false);
    prefs.gain->setFloat (42.0);

    // Overload: the offset drops to the loudest band, pauses 10 frames, writes nothing.
    bands.fill (-20000);
    bands[3] = 256;
    rta.dataArrived();
    EXPECT_EQ (rta.getGainOffset(), -256);
    EXPECT_EQ (rta.getHoldFrames(), 10);
    EXPECT_FLOAT_EQ (prefs.gain->getFloat(), 42.0f);
    for (int i = 0; i < 10; ++i)
        frame (-20000);
    EXPECT_EQ (rta.getGainOffset(), -256);
    EXPECT_EQ (rta.getHoldFrames(), 0);

    // Quiet (average below −28 dB): rises by 0.25 dB per frame and publishes it.
    frame (-20000);
    EXPECT_EQ (rta.getGainOffset(), -192);
    frame (-20000);
    frame (-20000);
    frame (-20000);
    EXPECT_EQ (rta.getGainOffset(), 0);
    frame (-20000);
    EXPECT_EQ (rta.getGainOffset(), 64);
    EXPECT_FLOAT_EQ (prefs.gain30->getFloat(), 0.0f);
    // Loud (average at or above −28 dB with the offset): falls while above 0.
    frame (-1000);
    EXPECT_EQ (rta.getGainOffset(), 0);
    frame (-1000);
    EXPECT_EQ (rta.getGainOffset(), 0);
}
