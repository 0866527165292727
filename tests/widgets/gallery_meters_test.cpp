// Gallery of the meters, fader scales, channel faders and curve displays in typical states,
// written as PNG files under <build>/gallery/widgets for a reviewer to look at. Each board is
// checked to have been written and to show something.

#include "widgets/controls/faderscale.h"
#include "widgets/controls/gmeter.h"
#include "widgets/controls/mfader.h"
#include "widgets/curves/curves.h"
#include "widgets/curves/curves_dyn.h"
#include "widgets/curves/curves_rta.h"
#include "widgets/look/widgetfonts.h"

#include "tests/widgets/gallery_board.h"
#include "tests/widgets/meter_support.h"
#include "tests/widgets/widget_fixture.h"

using namespace widgettest;
using namespace metertest;
using juce::Colour;

namespace
{
// The gallery board, with captions at least 70 pixels wide.
class Board : public GalleryBoard
{
public:
    // The base takes the larger of 70 and the control's own width, so a 5 pixel wide meter gets a
    // 70 pixel caption and a 120 pixel curve keeps 120.
    Board (int w, int h) : GalleryBoard (w, h, 70) {}
};

// A light panel behind a dark scale.
struct Panel : juce::Component
{
    // Fills its whole area, so it has to be placed before the control that belongs on it: children
    // added later are drawn on top.
    void paint (juce::Graphics& g) override { g.fillAll (Colour (0xffb8b8b8)); }
};
} // namespace

TEST (Gallery, Meters)
{
    ConnectedScope connected;
    Board board (900, 420);
    // Left edge of the next control. It runs on through the blocks of the top row, each adding its
    // own step, and goes back to 10 for the lamps.
    int x = 10;
    // Level kinds: a steady level then a few falling calls.
    for (int kind : { 0, 1 })
        for (int bars : { 1, 2 })
        {
            // The level kinds' default scale is dark: a light panel behind them.
            board.place (std::make_unique<Panel>(), { x, 10, 40, 220 }, "");
            auto m = std::make_unique<gMeter> (kind);
            m->barCount = bars;
            auto& meter = board.place (std::move (m), { x, 10, 40, 220 }, "kind " + juce::String (kind) + (bars == 2 ? " stereo" : ""));
            meter.setLevel (amplitude (-3.0f), 0);
            meter.setLevel (amplitude (-24.0f), 1);
            x += 60;
        }
    // Gain-reduction kinds.
    const float reductions[] = { 0, 0, 24.0f, 7.0f, 5.0f, 4.0f, 12.0f };
    // The kind is also the index into reductions, whose first two zeros just fill the places of
    // kinds 0 and 1. Kind 3, for example, gets 7. A further kind needs a further entry there.
    for (int kind = 2; kind <= 6; ++kind)
    {
        const int w = kind >= 5 ? 5 : 34;
        auto m = std::make_unique<gMeter> (kind);
        m->setLight();
        auto& meter = board.place (std::move (m), { x, 10, w, 220 }, "kind " + juce::String (kind));
        meter.setLevel (amplitude (-reductions[kind]), 0);
        x += kind >= 5 ? 40 : 60;
    }
    auto word = std::make_unique<gMeter> (4);
    word->setLight();
    board.place (std::move (word), { x, 10, 34, 220 }, "4, word -1536").setGainReduction16 (-1536);
    x += 60;

    // Bars of every style.
    for (int style : { 0, 1, 3 })
    {
        auto bar = std::make_unique<xMeter> (style);
        bar->setRange (-12.0f);
        auto& b = board.place (std::move (bar), { x, 10, 10, 220 }, "xMeter " + juce::String (style));
        b.setValue (style == 0 ? -1.0f : -5.0f);
        x += 50;
    }

    // Lamps: types 0-24, unlit and lit.
    x = 10;
    // Each type takes one column of 34 pixels, as x moves on after the lit lamp alone: unlit at y
    // 270, lit at 300. Type 24 lands at 10 + 24 * 34 = 826, inside the board's 900.
    for (int type = 0; type <= 24; ++type)
        for (bool lit : { false, true })
        {
            auto led = std::make_unique<gui_meter_led> (type, type);
            const juce::Image picture = gui_meter_led::pictureOf (type, lit);
            // Types 0 to 4 have a fixed size of 12 by 5. From type 10 on the control is half as
            // high as its picture, so a picture 20 high gives a lamp 10 high.
            const int w = type <= 4 ? 12 : picture.getWidth();
            const int h = type <= 4 ? 5 : (type >= 10 ? picture.getHeight() / 2 : picture.getHeight());
            led->setLit (lit);
            board.place (std::move (led), { x, lit ? 300 : 270, w, h }, lit ? "" : juce::String (type));
            if (lit)
                x += 34;
        }
    board.save ("meters");
}

TEST (Gallery, FaderScalesAndChannelFaders)
{
    ConnectedScope connected;
    Board board (1100, 420);
    LeafTree tree;
    int x = 10;
    const char* own[] = { "-inf", "-20", "-10", "0" };
    for (int type = 0; type <= 11; ++type)
    {
        auto scale = std::make_unique<FaderScale> (type);
        // The 4 must match the number of labels in own, since the pointer passed on carries no
        // length.
        if (type == 10)
            scale->setRangeScale (4, own, 0);
        board.place (std::move (scale), { x, 10, type == 3 ? 60 : 44, 180 }, "type " + juce::String (type));
        x += type == 3 ? 80 : 64;
    }

    x = 10;
    for (int style = 0; style <= 4; ++style)
    {
        Cparam* leaf = tree.add ("fader", style, -90.0f, 10.0f, 1024, "#f");
        // Style 0 stands at step 700 and each further style 100 lower, down to 300 for style 4.
        // The leaf holds its value before the fader is bound to it.
        tree.preset (leaf, 700 - style * 100);
        auto f = std::make_unique<mFader> (style);
        f->setParam (leaf);
        const int w = style == 0 ? 50 : style == 4 ? 30 : 40;
        auto& fader = board.place (std::move (f), { x, 220, w, style == 0 ? 180 : 170 }, "style " + juce::String (style));
        fader.setMeterLevel (amplitude (-6.0f), 0);
        x += w + 40;
    }
    // Both passes use the same step, levels, auto position and gain reduction, so autoVisible is
    // the one setting that can make the two pictures differ.
    for (bool autoShown : { false, true })
    {
        Cparam* leaf = tree.add ("fader", 9, -90.0f, 10.0f, 1024, "#f");
        tree.preset (leaf, 820);
        auto f = std::make_unique<mFader> (0);
        f->autoVisible = autoShown;
        f->meterCount = 2;
        f->setParam (leaf);
        auto& fader = board.place (std::move (f), { x, 220, 50, 180 }, autoShown ? "auto shown" : "stereo");
        fader.setMeterLevel (amplitude (-2.0f), 0);
        fader.setMeterLevel (amplitude (-14.0f), 1);
        fader.setAutoPosition (2000, 0);
        fader.setGainReduction16 (-1024);
        x += 90;
    }
    board.save ("fader_scales_channel_faders");
}

TEST (Gallery, Curves)
{
    Trees trees;
    Croot& root = *trees.console;
    Board board (1100, 640);

    // Envelope times, key filters.
    Cchgate& gate = *root.strips[0]->gate;
    gate.attack->setValue (40);
    gate.hold->setValue (30);
    gate.release->setValue (70);
    auto time = std::make_unique<CtimeCurve> (0);
    board.place (std::move (time), { 10, 10, 120, 70 }, "CtimeCurve gate");
    int x = 150;
    for (int type : { 1, 2, 5, 8 })
    {
        auto env = std::make_unique<CenvCurve> (0);
        env->setLineColour (Colour (0xff63a9ff));
        env->setFillColour (Colour (0xff63a9ff).withAlpha (0.5f));
        auto& e = board.place (std::move (env), { x, 10, 120, 70 }, "CenvCurve type " + juce::String (type));
        e.setKeyFilter (type == 2 ? 4000.0f : 600.0f, type);
        x += 140;
    }

    // EQ: a channel with four bands and the low cut, and a bus with six.
    const Colour bandColours[6] = { Colour (0xffff5a5a), Colour (0xffffd800), Colour (0xff00ec27),
                                    Colour (0xff63a9ff), Colour (0xffc86bff), Colour (0xffff9a00) };
    auto eq = std::make_unique<CeqCurve>();
    auto& channel = board.place (std::move (eq), { 10, 110, 420, 200 }, "CeqCurve channel, EQ and low cut on");
    channel.backgroundColour = Colour (0xff000000);
    for (int b = 0; b < 6; ++b)
        channel.setBandColour (b, bandColours[b]);
    channel.setBand (0, 0, 1, 90.0f, 5.0f, 1.0f);
    channel.setBand (0, 1, 2, 450.0f, -6.0f, 2.0f);
    channel.setBand (0, 2, 3, 2500.0f, 8.0f, 3.0f);
    channel.setBand (0, 3, 4, 9000.0f, -3.0f, 1.0f);
    channel.setLowCut (40.0f);
    channel.mode = 3;
    // Bands 0 to 3 and the low cut make five. The selected index counts from 0, so 2 is the band
    // at 2500.
    channel.setBandCount (5);
    channel.setSelectedBand (2);

    auto bus = std::make_unique<CeqCurve>();
    auto& b6 = board.place (std::move (bus), { 450, 110, 420, 200 }, "CeqCurve matrix, LR24 low cut and BU18 high cut, EQ off");
    b6.backgroundColour = Colour (0xff000000);
    // The two filter types are stated twice, here in the tree and again in setBand for bands 0 and
    // 5. Keep both places equal, 13 and 10, or tree and curve disagree.
    root.strips[64]->eq->bands[0]->type->setValue (13);
    root.strips[64]->eq->bands[5]->type->setValue (10);
    b6.setBand (64, 0, 13, 80.0f, 0.0f, 1.0f);
    b6.setBand (64, 2, 2, 1200.0f, 4.0f, 1.5f);
    b6.setBand (64, 5, 10, 12000.0f, 0.0f, 1.0f);
    b6.mode = 0;
    auto small = std::make_unique<CeqCurve>();
    auto& s = board.place (std::move (small), { 890, 110, 40, 30 }, "40 wide");
    s.backgroundColour = Colour (0xff000000);
    s.mode = 1;
    s.setBand (3, 1, 2, 1000.0f, 9.0f, 2.0f);

    // Transfer curves.
    x = 10;
    const struct
    {
        int mode;
        const char* name;
    } gates[] = { { 3, "GATE" }, { 4, "DUCK" }, { 0, "EXP2" }, { 2, "EXP4" } };
    // The four graphs share the gate of strip 0, which each pass sets anew. computeGateCurve
    // therefore runs within the pass, before the next mode replaces this one.
    for (const auto& g : gates)
    {
        gate.mode->setValue (g.mode);
        gate.thr->setFloat (-40.0);
        gate.range->setFloat (30.0);
        auto graph = std::make_unique<Cdyngraph> (100);
        auto& d = board.place (std::move (graph), { x, 340, 100, 100 }, g.name);
        d.computeGateCurve (0);
        x += 120;
    }
    Cchcomp& dyn = *root.strips[0]->dyn;
    for (int knee : { 0, 4 })
        for (int mode : { 0, 1 })
        {
            dyn.mode->setValue (mode);
            dyn.thr->setFloat (-30.0);
            dyn.ratio->setValue (7);
            dyn.knee->setFloat (knee);
            auto graph = std::make_unique<Cdyngraph> (100);
            auto& d = board.place (std::move (graph), { x, 340, 100, 100 },
                                   juce::String (mode == 0 ? "COMP" : "EXP") + " knee " + juce::String (knee));
            d.computeDynCurve (0);
            x += 120;
        }

    // Analyser: bars with peaks and grid, and a spectrograph.
    ConnectedScope connected;
    // This flag is static and outlives the curves. It is cleared here so that a value left by
    // another test cannot change the pictures, and again at the end so that none is passed on.
    CrtaCurve::lastGainBelow = false;
    // Static storage lets the data source lambdas below reach the array without a capture and
    // keeps the returned pointer valid. Both analysers read this one array.
    static std::array<juce::int16, 100> bands {};
    root.prefs->rta->peakhold->setValue (2);
    root.stat->rtasource->setValue (98 + 3);
    struct Dark : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (Colour (0xff000000)); }
    };
    auto backdrop = std::make_unique<Dark>();
    board.place (std::move (backdrop), { 10, 470, 400, 150 }, "");
    auto bars = std::make_unique<CrtaCurve>();
    auto& rta = board.place (std::move (bars), { 10, 470, 400, 150 }, "CrtaCurve bars, peak hold 2 s, grid");
    rta.setOpacity (0.7f);
    rta.setDataSource ([] { return bands.data(); });
    rta.setRange (60, false, 12, true);
    // A peak at band 40 that falls by 250 per band to both sides, roughened by 0 to 899 depending
    // on band and frame. Band 40 in frame 0 gives -2560 - 0 - 1480 % 900 = -3140. The lowest
    // possible value, at band 99, is about -18200, so it still fits 16 bits after the further 3000
    // are taken off below.
    auto shape = [] (int i, int t) { return -2560 - std::abs (i - 40) * 250 - (i * 37 + t * 13) % 900; };
    for (int t = 0; t < 6; ++t)
    {
        // Frames 0 to 2 come at full height and frames 3 to 5 come 3000 lower, so the bars drop
        // and leave a gap in which held peaks can show. The array is filled completely before
        // dataArrived is called.
        for (int i = 0; i < 100; ++i)
            bands[static_cast<size_t> (i)] = static_cast<juce::int16> (shape (i, t) - (t < 3 ? 0 : 3000));
        rta.dataArrived();
    }

    auto backdrop2 = std::make_unique<Dark>();
    board.place (std::move (backdrop2), { 450, 470, 400, 150 }, "");
    auto spectro = std::make_unique<CrtaCurve>();
    auto& sp = board.place (std::move (spectro), { 450, 470, 400, 150 }, "CrtaCurve spectrograph");
    sp.setOpacity (1.0f);
    sp.setDataSource ([] { return bands.data(); });
    sp.setSpectrograph (true);
    sp.setRange (30, false, 6, true);
    sp.clear();
    for (int t = 0; t < 150; ++t)
    {
        // The shape moves down one band every three frames and wraps around, which draws a slanted
        // line. Its peak starts at band 40, reaches band 0 in frame 120, comes back in at band 99
        // in frame 123 and ends at band 91. Halving the values brings them closer to 0 than in the
        // bars.
        for (int i = 0; i < 100; ++i)
            bands[static_cast<size_t> (i)] = static_cast<juce::int16> (shape ((i + t / 3) % 100, t) / 2);
        sp.dataArrived();
    }
    board.save ("curves");
    CrtaCurve::lastGainBelow = false;
}
