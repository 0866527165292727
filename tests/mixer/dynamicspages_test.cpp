// The "Dyn" and "Gate" pages in-process: which strips show them, the binding of their controls
// (the automatic times of the dynamics), what each change record refreshes or recomputes, the
// meter set of the selected channel, the key-source names, the key solo sent to the console and
// the gallery pictures.

#include "mixer/pages/channelcomp.h"
#include "mixer/pages/channelgate.h"
#include "mixer/pages/keysource.h"

#include "tests/mixer/mixer_fixture.h"
#include "tests/routing/console_sends.h"

namespace mixertest
{
namespace
{
// Each test binds a compressor or gate page to a strip with setChannel, then changes parameter
// leaves and checks the page's controls, graphs and meters. A leaf written before setChannel is
// picked up by the binding itself, while one written afterwards shows once its record goes through
// handleMessage. Several tests use that gap: they write a leaf silently, then see which later
// record makes the page read it. Meter values come in by the same handleMessage path, as meter-set
// records.
constexpr juce::uint32 kGrey = 0xff808080, kBlue = 0xff63a9ff;

// Trees, owner and pages are declared in that order, so they are destroyed in reverse: the pages
// go first, while the leaves they are bound to and the owner they were given still exist. Both
// pages receive the records sent through set(), so each also sees the other section's records and
// has to cope with them.
class DynamicsPages : public ::testing::Test
{
protected:
    DynamicsPages()
    {
        // The size has to be set before painting, since the pixel rectangles in the tests are
        // coordinates within this 800 x 306 layout. The casts give the list a single element type.
        for (juce::Component* page : { static_cast<juce::Component*> (&comp), static_cast<juce::Component*> (&gate) })
            page->setSize (800, 306);
    }

    // The section pointer is dereferenced unchecked, so the strip passed in must own a dynamics
    // section; the same holds for gateOf and its gate.
    Cchcomp& dynOf (int strip) { return *trees.root->strips[static_cast<size_t> (strip)]->dyn; }
    Cchgate& gateOf (int strip) { return *trees.root->strips[static_cast<size_t> (strip)]->gate; }
    // Sets a leaf and hands its record to both pages, as the channel section does.
    void set (Cparam* leaf, int value)
    {
        change (leaf, value, [this] (const Cmessage& r) {
            comp.handleMessage (r);
            gate.handleMessage (r);
        });
    }
    // Copies the graph's 110 points so that two moments can be compared exactly. Points that were
    // not recomputed are identical floats, so no tolerance is needed.
    static std::vector<float> curve (const Cdyngraph& graph)
    {
        std::vector<float> points;
        for (int i = 0; i < 110; ++i)
            points.push_back (graph.getPoint (i));
        return points;
    }
    // Text pixels of a caption area of the painted page.
    int captionPixels (DynamicsPage& page, juce::Rectangle<int> area) { return pixels (paintImage (page), area, 0xffededed, 40); }

    Trees trees;
    RecordingOwner owner;
    ChannelComp comp { owner };
    ChannelGate gate { owner };
};

TEST_F (DynamicsPages, KeySourceNames)
{
    // One entry for "Self" plus 64 sources. The cases sit on the edges of the groups, where an
    // offset error would show: 32 is the last channel, 33 the first aux, 49 the first bus and 64
    // the last.
    ASSERT_EQ (comp.getKeySource().getNumItems(), 65);
    const std::pair<int, const char*> cases[] = { { 0, "Self" },       { 1, "Channel 01" }, { 32, "Channel 32" }, { 33, "Aux 1" },
                                                  { 41, "Fx Rtn 1L" }, { 48, "Fx Rtn 4R" },  { 49, "Bus 01" },     { 64, "Bus 16" } };
    comp.setChannel (2);
    gate.setChannel (2);
    for (auto [value, text] : cases)
    {
        SCOPED_TRACE (value);
        set (dynOf (2).keysrc, value);
        set (gateOf (2).keysrc, value);
        EXPECT_EQ (comp.getKeySource().getText(), text);
        EXPECT_EQ (gate.getKeySource().getText(), text);
        // The list index equals the leaf's value, but the id is one higher because JUCE reserves
        // id 0 for "nothing selected". Value 0, "Self", thus has id 1.
        EXPECT_EQ (comp.getKeySource().getItemId (value), value + 1);
    }
    // Choosing an item writes the leaf.
    gate.getKeySource().setSelectedItemIndex (34, juce::sendNotificationSync);
    // The synchronous notification above runs the change callback before returning, so the leaf
    // can be checked at once: index 34 is written as value 34, not as id 35.
    EXPECT_EQ (gateOf (2).keysrc->getValue(), 34);
}

TEST_F (DynamicsPages, DynHiddenForAuxInputsAndReturnsWhichIgnoreRecords)
{
    ConnectedScope online (true);
    comp.setChannel (3);
    EXPECT_TRUE (comp.isVisible());
    // The first and last strips of the hidden range, 32 and 47, with two from between them.
    for (int strip : { 32, 35, 40, 47 })
    {
        comp.setChannel (strip);
        EXPECT_FALSE (comp.isVisible()) << strip;
        EXPECT_FALSE (comp.hasSection());
    }
    // Records of the strip it showed before and meter sets change nothing now.
    const double before = comp.getThresholdFader().getFader().getValue();
    // Strip 3 was the last one shown with a section. A page still bound to it would move its
    // threshold fader here.
    set (dynOf (3).thr, 10);
    EXPECT_EQ (comp.getThresholdFader().getFader().getValue(), before);
    MeterSet set6 (6);
    set6.setFloat (2, 0.1f);
    comp.handleMessage (set6.record);
    // The 0.1 sent is 20 dB of reduction, which would lift the bar well off its -18 dB bottom. A
    // held value below -17 means that nothing arrived.
    EXPECT_LT (comp.getGainReductionMeter().getHeld (0), -17.0f);
    // Laying the page out again must not bring a hidden page back.
    comp.resized();
    EXPECT_FALSE (comp.isVisible());
}

TEST_F (DynamicsPages, MatricesAndMainsShowAllButTheKeySource)
{
    for (int strip : { 64, 69, 70, 71 })
    {
        SCOPED_TRACE (strip);
        comp.setChannel (strip);
        EXPECT_TRUE (comp.isVisible());
        EXPECT_FALSE (comp.getKeySource().isVisible());
        // The caption is checked by its pixels, because hiding the selector component does not by
        // itself show that its text is gone too. Strip 50 below is the counter-check that this
        // rectangle is where the caption is painted.
        EXPECT_EQ (captionPixels (comp, { 620, 118, 70, 18 }), 0);
        EXPECT_EQ (comp.getThresholdFader().getParam(), dynOf (strip).thr);
        EXPECT_EQ (comp.getFader (ChannelComp::ratioColumn).getParam(), dynOf (strip).ratio);
        EXPECT_EQ (comp.getFader (ChannelComp::frequencyColumn).getParam(), dynOf (strip).filter->f);
        EXPECT_EQ (comp.getMode().getParam(), dynOf (strip).mode);
        EXPECT_EQ (comp.getInputField().getStrip(), strip);
    }
    comp.setChannel (50);
    EXPECT_TRUE (comp.getKeySource().isVisible());
    EXPECT_GT (captionPixels (comp, { 620, 118, 70, 18 }), 20);
}

TEST_F (DynamicsPages, AutoTimeHidesTheTimesUntilTheConsoleSwitchesItOff)
{
    // Written before setChannel and without a record, so this covers the state found on binding;
    // the record sent further down covers the change while the page is showing.
    dynOf (5).autoOn->setValue (1);
    comp.setChannel (5);
    auto timesShown = [this] (bool shown) {
        for (int i : { ChannelComp::attackColumn, ChannelComp::holdColumn, ChannelComp::releaseColumn })
        {
            EXPECT_EQ (comp.getFader (i).isVisible(), shown) << i;
            EXPECT_EQ (comp.getScale (i).isVisible(), shown) << i;
            EXPECT_EQ (comp.getBox (i).isVisible(), shown) << i;
        }
        EXPECT_EQ (comp.getEnvelope().isVisible(), shown);
        EXPECT_EQ (comp.getTimeGraph().isVisible(), shown);
        // The comparison turns the pixel count into a yes or no that must match the expected
        // state, so the captions have to disappear and return together with their faders.
        EXPECT_EQ (captionPixels (comp, { 440, 274, 150, 18 }) > 20, shown);
        // The other columns stay.
        EXPECT_TRUE (comp.getFader (ChannelComp::gainColumn).isVisible());
        EXPECT_TRUE (comp.getBox (ChannelComp::filterTypeColumn).isVisible());
    };
    EXPECT_TRUE (comp.isAutoTime());
    EXPECT_TRUE (comp.getAutoTime().getToggleState());
    timesShown (false);

    set (dynOf (5).autoOn, 0);
    EXPECT_FALSE (comp.isAutoTime());
    EXPECT_FALSE (comp.getAutoTime().getToggleState());
    timesShown (true);
    // Controls that were hidden when the channel was set must still be bound to its leaves once
    // they appear.
    EXPECT_EQ (comp.getFader (ChannelComp::holdColumn).getParam(), dynOf (5).hold);
    EXPECT_EQ (comp.getBox (ChannelComp::releaseColumn).getParam(), dynOf (5).release);
}

TEST_F (DynamicsPages, SwitchesGreyTheirCurvesAtOnce)
{
    comp.setChannel (4);
    gate.setChannel (4);
    set (dynOf (4).on, 1);
    set (dynOf (4).filter->on, 1);
    set (gateOf (4).filter->on, 1);
    // The blue state is checked first, so that the grey found below is known to come from the
    // switch records and not from a starting colour.
    EXPECT_EQ (comp.getTransferGraph().curveColour, juce::Colour (kBlue));
    EXPECT_EQ (comp.getFilterGraph().lineColour, juce::Colour (kBlue));

    set (dynOf (4).on, 0);
    EXPECT_FALSE (comp.getActive().getToggleState());
    EXPECT_EQ (comp.getTransferGraph().curveColour, juce::Colour (kGrey));
    set (dynOf (4).filter->on, 0);
    EXPECT_FALSE (comp.getFilter().getToggleState());
    EXPECT_EQ (comp.getFilterGraph().lineColour, juce::Colour (kGrey));
    EXPECT_EQ (comp.getFilterGraph().fillColour, juce::Colour (kGrey).withAlpha (0.5f));
    set (gateOf (4).filter->on, 0);
    EXPECT_EQ (gate.getFilterGraph().lineColour, juce::Colour (kGrey));
    // The other page's section is not touched by these records.
    EXPECT_TRUE (gate.getFilter().isVisible());
}

TEST_F (DynamicsPages, DynRecordsRecomputeOnlyWhatTheyShape)
{
    comp.setChannel (6);
    Cchcomp& d = dynOf (6);
    set (d.thr, 60);
    const auto shaped = curve (comp.getTransferGraph());

    // A threshold moved without its record: only a record of a leaf that shapes the curve
    // brings it in.
    d.thr->setValue (110);
    for (Cparam* leaf : { d.mgain, d.mix, d.det, d.env, d.attack })
    {
        // Flipping between 0 and 1 gives each leaf a value different from its present one,
        // whatever that was. The curve must keep the shape it had for threshold 60 although the
        // leaf already holds 110.
        set (leaf, leaf->getValue() == 0 ? 1 : 0);
        EXPECT_EQ (curve (comp.getTransferGraph()), shaped) << leaf->getPath();
    }
    set (d.ratio, 11);
    EXPECT_NE (curve (comp.getTransferGraph()), shaped);
    EXPECT_EQ (comp.getFader (ChannelComp::ratioColumn).getValue(), 11.0);
    set (d.thr, 110);
    EXPECT_EQ (comp.getThresholdBox().getText(), "-5.0 dB");

    // The key filter's records arrive with the dynamics' type: the graph moves with them.
    const float before = comp.getFilterGraph().keyFrequency;
    // The graph's frequency is compared with the leaf's converted value from getFloat, while the
    // fader further down holds the raw step, 150.
    set (d.filter->f, 150);
    EXPECT_NE (comp.getFilterGraph().keyFrequency, before);
    EXPECT_NEAR (comp.getFilterGraph().keyFrequency, d.filter->f->getFloat(), 1.0f);
    EXPECT_EQ (recordOf (d.filter->f).type, NodeType::Dynamics);
    EXPECT_EQ (comp.getFader (ChannelComp::frequencyColumn).getValue(), 150.0);

    // The selectors follow.
    set (d.knee, 4);
    EXPECT_TRUE (comp.getKnee().getButton (4)->getToggleState());
    set (d.det, 1);
    EXPECT_TRUE (comp.getDetector().getButton (1)->getToggleState());
}

TEST_F (DynamicsPages, GateRecordsRecomputeOnlyWhatTheyShape)
{
    gate.setChannel (9);
    Cchgate& g = gateOf (9);
    set (g.on, 1);
    set (g.thr, 100);
    const auto shaped = curve (gate.getTransferGraph());
    // Moved silently: if one of the records below recomputed the curve, it would pick up 20 in
    // place of 100 and the points would differ.
    g.thr->setValue (20);
    for (Cparam* leaf : { g.attack, g.hold, g.release, g.filter->type })
    {
        set (leaf, 7);
        EXPECT_EQ (curve (gate.getTransferGraph()), shaped) << leaf->getPath();
    }
    EXPECT_EQ (gate.getFader (ChannelGate::releaseColumn).getValue(), 7.0);
    // Each of threshold, range, on and mode recomputes.
    for (Cparam* leaf : { g.thr, g.range, g.on, g.mode })
    {
        const auto previous = curve (gate.getTransferGraph());
        // The threshold is moved silently before each record, alternating 140, 20, 140, 20 over
        // the four passes. A recompute therefore has a new threshold to show even where the leaf
        // itself might leave the points alone.
        g.thr->setValue (g.thr->getValue() == 20 ? 140 : 20);
        // In the threshold's own pass the leaf already holds the new value, so the test depends on
        // the record being delivered even though the value stays the same. The other leaves flip
        // between zero and non-zero.
        set (leaf, leaf == g.thr ? g.thr->getValue() : (leaf->getValue() == 0 ? 1 : 0));
        EXPECT_NE (curve (gate.getTransferGraph()), previous) << leaf->getPath();
    }
    // Switching the gate off greys its curve.
    set (g.on, 0);
    EXPECT_EQ (gate.getTransferGraph().curveColour, juce::Colour (kGrey));
    set (g.mode, 3);
    EXPECT_TRUE (gate.getMode().getButton (3)->getToggleState());
    EXPECT_EQ (gate.getMode().getButton (3)->getButtonText(), "Gate");
}

TEST_F (DynamicsPages, GateModeOutsideTheEntriesLightsNone)
{
    gate.setChannel (0);
    // An entry is lit first so that the out-of-range index 7 has something to clear; the mode has
    // five entries, 0 to 4.
    gate.getMode().select (2);
    lightRadioEntry (gate.getMode(), 7);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE (gate.getMode().getButton (i)->getToggleState()) << i;
    lightRadioEntry (gate.getMode(), 4);
    EXPECT_TRUE (gate.getMode().getButton (4)->getToggleState());
}

TEST_F (DynamicsPages, GateOnlyOnChannels)
{
    gate.setChannel (7);
    EXPECT_TRUE (gate.isVisible());
    for (int strip : { 32, 40, 48, 64, 70 })
    {
        gate.setChannel (strip);
        EXPECT_FALSE (gate.isVisible()) << strip;
    }
    // Channel 31 is the last strip with a gate page. Coming back from hidden strips must both show
    // the page and bind its controls to the new strip.
    gate.setChannel (31);
    EXPECT_TRUE (gate.isVisible());
    EXPECT_EQ (gate.getThresholdFader().getParam(), gateOf (31).thr);
    EXPECT_EQ (gate.getFader (ChannelGate::rangeColumn).getParam(), gateOf (31).range);
    EXPECT_EQ (gate.getScale (ChannelGate::rangeColumn).getType(), 4);
    EXPECT_EQ (gate.getScale (ChannelGate::attackColumn).getType(), 11);
    EXPECT_EQ (gate.getInputField().getStrip(), 31);
}

TEST_F (DynamicsPages, MeterSetSixFeedsTheMetersOfEachPage)
{
    ConnectedScope online (true);
    comp.setChannel (1);
    gate.setChannel (1);
    MeterSet set6 (6);
    set6.setFloat (0, 1.0f);   // 0 dB in
    set6.setFloat (1, 0.5f);   // -6 dB: the gate's reduction
    set6.setFloat (2, 0.25f);  // -12 dB: the compressor's reduction
    set6.setFloat (3, 0.1f);   // -20 dB out
    comp.handleMessage (set6.record);
    gate.handleMessage (set6.record);
    EXPECT_NEAR (comp.getInputField().getInMeter().getHeld (0), 0.0f, 0.1f);
    EXPECT_NEAR (comp.getInputField().getOutMeter().getHeld (0), -20.0f, 0.1f);
    // Gain-reduction meters hold bottom - dB: -18 dB for the compressor's, -60 dB for the gate's.
    EXPECT_NEAR (comp.getGainReductionMeter().getHeld (0), -18.0f + 12.04f, 0.1f);
    // Worked through: 0.5 is 6.02 dB of reduction, so the bar holds -60 + 6.02 = -53.98. The
    // compressor's 0.25 is 12.04 dB and holds -18 + 12.04 = -5.96.
    EXPECT_NEAR (gate.getGainReductionMeter().getHeld (0), -60.0f + 6.02f, 0.1f);
    EXPECT_NEAR (gate.getInputField().getOutMeter().getHeld (0), -20.0f, 0.1f);

    // Set 16 is not theirs.
    comp.getGainReductionMeter().resetBars();
    MeterSet set16 (16);
    set16.setFloat (2, 1.0f);
    comp.handleMessage (set16.record);
    EXPECT_LT (comp.getGainReductionMeter().getHeld (0), -17.0f);
}

TEST_F (DynamicsPages, SoloSendsTheKeySoloAndFollowsTheConsole)
{
    routingtest::ConsoleSends sends;
    ConnectedScope online (true);
    comp.setChannel (0);
    gate.setChannel (0);
    Cparam* keysolo = trees.root->stat->keysolo;
    keysolo->setValue (0);
    // Reading the values also consumes them, so this discards whatever the reset above sent and
    // leaves the later checks with their own click's value.
    sends.valuesAt ("/-stat/keysolo");

    clickWith (comp.getSolo());
    EXPECT_EQ (keysolo->getValue(), 1);
    EXPECT_EQ (sends.valuesAt ("/-stat/keysolo"), std::vector<int> { 1 });
    // Both buttons toggle one shared leaf. The compressor's click raised it to 1, so the gate's
    // click has to take it back to 0 rather than send 1 again.
    clickWith (gate.getSolo());
    EXPECT_EQ (keysolo->getValue(), 0);
    EXPECT_EQ (sends.valuesAt ("/-stat/keysolo"), std::vector<int> { 0 });

    // A change from the console shows on both pages.
    set (keysolo, 1);
    EXPECT_TRUE (comp.getSolo().getToggleState());
    EXPECT_TRUE (gate.getSolo().getToggleState());
}

TEST_F (DynamicsPages, GalleryPictures)
{
    Cchcomp& d = dynOf (0);
    // The leaves are set before setChannel, so the binding brings them into the picture and no
    // records are needed.
    d.on->setValue (1);
    d.thr->setValue (80);
    d.ratio->setValue (6);
    d.filter->on->setValue (1);
    d.filter->type->setValue (5);
    d.filter->f->setValue (90);
    trees.root->strips[0]->config->name->setText ("Vocal");
    comp.setChannel (0);
    const juce::Image dyn = paintImage (comp);
    // The pixel counts make sure that an enabled, blue curve was really painted; saving a picture
    // alone would not notice an empty graph.
    EXPECT_GT (pixels (dyn, { 215, 32, 110, 76 }, kBlue, 30), 50); // the transfer curve
    EXPECT_GT (pixels (dyn, { 622, 32, 156, 76 }, kBlue, 30), 50); // the key filter
    saveGalleryPicture (dyn, "channel-dyn");

    // Strip 66 with automatic times gives the sparsest layout: neither the key source nor the
    // attack, hold and release controls are shown.
    dynOf (66).autoOn->setValue (1);
    comp.setChannel (66);
    saveGalleryPicture (paintImage (comp), "channel-dyn-matrix-auto");

    Cchgate& g = gateOf (0);
    g.on->setValue (1);
    g.mode->setValue (3);
    g.thr->setValue (90);
    g.keysrc->setValue (34);
    gate.setChannel (0);
    const juce::Image gatePicture = paintImage (gate);
    EXPECT_GT (pixels (gatePicture, { 215, 32, 110, 76 }, kBlue, 30), 50);
    saveGalleryPicture (gatePicture, "channel-gate");
}
} // namespace
} // namespace mixertest
