// The editors with meters and overlays: the graphic equalisers and their analyser overlay, the
// combinator, the de-esser, the limiter and the exciter; binding, records, meters and pictures.

#include "tests/effects/effects_fixture.h"

#include "effects/window/effectwindow.h"
#include "link/metersets.h"

#include <cmath>
#include <cstring>

namespace
{
using fxtest::EffectsTest;
using fxtest::typeOf;

class MeterEditors : public EffectsTest
{
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        makePages();
    }

    void TearDown() override
    {
        // The overlays' hold on the analyser set ends with the overlay.
        root->prefs->rta->rtaongeq->setValue (-1);
        deliver();
        for (int slot = 0; slot < kNumFxSlots; ++slot)
            toggleEffectWindow (slot, false);
        EffectsTest::TearDown();
    }

    // Sets the slot's type and opens (or rebuilds) its window; the slot's editor.
    template <typename Editor>
    Editor& open (int slot, const std::string& keyword)
    {
        setType (slot, keyword);
        toggleEffectWindow (slot, true);
        deliver();
        auto* editor = dynamic_cast<Editor*> (gEffectEditors[static_cast<size_t> (slot)].get());
        EXPECT_NE (editor, nullptr) << keyword;
        return *editor;
    }

    // Sets a leaf and delivers the records.
    void set (Cparam* leaf, int value)
    {
        leaf->setValue (value);
        deliver();
    }

    void click (juce::Button& button)
    {
        button.triggerClick();
        EXPECT_TRUE (widgettest::runPosted());
        deliver();
    }

    // Hands a meter block to both rack pages.
    void meters (int set, const void* words)
    {
        for (auto& p : pages)
            p->handleMessage ({ 'M', 1, static_cast<uint16_t> (set), const_cast<void*> (words) });
    }

    Crtaprefs& rta() { return *root->prefs->rta; }
    Cstate& stat() { return *root->stat; }
    Cparam* localSwitch (int slot, int k) { return local->effects[static_cast<size_t> (slot)]->fxbtn[static_cast<size_t> (k)]; }
};

//==============================================================================
// Graphic equalisers.

// "GEQ2" side B: 31 band faders and the level fader at their places on leaves 33-64, double
// click to 0 dB; "Reset All" writes only that side, and nothing for bands already at 0 dB.
TEST_F (MeterEditors, GraphicEqFadersAndResetAll)
{
    auto& geq = open<Cfxgeq> (0, "GEQ2");
    set (&fxlayer (0), 1);
    ASSERT_EQ (geq.getOffset(), 32);
    ASSERT_TRUE (geq.isDual());
    for (int i = 0; i < Cfxgeq::kFaders; ++i)
    {
        FxFader& fader = geq.getFader (i);
        EXPECT_EQ (fader.getPosition(), juce::Point<int> (i < 31 ? 35 + 21 * i : 700, 40)) << i;
        EXPECT_EQ (geq.getBoundLeaf (i), &param (0, 32 + i)) << i;
        EXPECT_EQ (fader.getFader().getDoubleClickReturnValue(), 30.0) << i;
    }
    EXPECT_TRUE (geq.getAbButton().isVisible());
    EXPECT_TRUE (geq.getAbButton().getToggleState());

    for (int k : { 3, 40, 50, 63 })
        param (0, k).setFloat (4.5f);
    deliver();
    capture.take();
    geq.getResetButton().triggerClick();
    ASSERT_TRUE (widgettest::runPosted());
    const auto records = capture.take();
    std::vector<int> written;
    for (const Cmessage& r : records)
        written.push_back (static_cast<const Cparam*> (r.pointer)->getIndex() / 256);
    EXPECT_EQ (written, (std::vector<int> { 40, 50, 63 }));
    EXPECT_FLOAT_EQ (param (0, 3).getFloat(), 4.5f);
    EXPECT_EQ (param (0, 50).getValue(), 30);

    // The stereo types show one page without the A/B button.
    auto& teq = open<Cfxgeq> (1, "TEQ");
    EXPECT_FALSE (teq.isDual());
    EXPECT_TRUE (teq.isTrueEq());
    EXPECT_TRUE (teq.getAbButton().getBounds().isEmpty());
    EXPECT_EQ (teq.getBoundLeaf (31), &param (1, 31));
}

// "RTA" moves the overlay between slots through "rtaongeq"; the overlays hold the analyser set
// once while a slot carries one.
TEST_F (MeterEditors, RtaOverlayMovesBetweenSlots)
{
    auto& first = open<Cfxgeq> (0, "GEQ");
    auto& third = open<Cfxgeq> (2, "GEQ2");
    const int before = metersets::holders (metersets::kAnalyserSet);

    click (first.getRtaButton());
    EXPECT_EQ (rta().rtaongeq->getValue(), 0);
    EXPECT_TRUE (first.getGraph().isVisible());
    EXPECT_TRUE (first.getRtaButton().getToggleState());
    EXPECT_EQ (metersets::holders (metersets::kAnalyserSet), before + 1);

    click (third.getRtaButton());
    EXPECT_EQ (rta().rtaongeq->getValue(), 2);
    EXPECT_FALSE (first.getGraph().isVisible());
    EXPECT_FALSE (first.getRtaButton().getToggleState());
    EXPECT_TRUE (third.getGraph().isVisible());
    EXPECT_TRUE (third.getRtaButton().getToggleState());
    EXPECT_EQ (metersets::holders (metersets::kAnalyserSet), before + 1);

    // The carrying slot lets go: the graph hides and the overlays' hold ends.
    click (third.getRtaButton());
    EXPECT_EQ (rta().rtaongeq->getValue(), -1);
    EXPECT_FALSE (third.getGraph().isVisible());
    EXPECT_FALSE (third.getRtaButton().getToggleState());
    EXPECT_EQ (metersets::holders (metersets::kAnalyserSet), before);
}

// The analyser source that the overlay's slot asks the console for.
TEST_F (MeterEditors, RtaOverlaySource)
{
    auto& geq = open<Cfxgeq> (3, "GEQ2");
    set (&fxlayer (3), 1);
    struct Case
    {
        const char* what;
        int options, solo, post, source, selidx;
        int expected;
    };
    const Case cases[] = {
        { "this slot's side B, post", 0, 0, 1, 5, 0, 179 },
        { "this slot's side B, pre", 0, 0, 0, 5, 0, 81 },
        { "solo priority with a solo", 0x20, 1, 0, 5, 0, 72 },
        { "solo priority with a solo, post", 0x24, 1, 1, 5, 0, 170 },
        { "solo priority without a solo", 0x20, 0, 0, 5, 0, 81 },
        { "the user's source: the selected strip", 0x04, 0, 0, 0, 5, 5 },
        { "the user's source: the monitor", 0x04, 0, 0, 1, 5, 72 },
        { "the user's source: a strip, post", 0x04, 0, 1, 12, 5, 108 },
    };
    set (rta().rtaongeq, 3);
    for (const Case& c : cases)
    {
        SCOPED_TRACE (c.what);
        set (rta().options, c.options);
        set (rta().source, c.source);
        set (stat().selidx, c.selidx);
        set (stat().solo, c.solo);
        set (stat().rtageqpost, c.post);
        // The source is worked out again when the slot's editor is bound again or the tap or
        // the solo changes.
        refreshRtaOnGeqEditor();
        deliver();
        EXPECT_EQ (stat().rtasource->getValue(), c.expected);
        EXPECT_EQ (root->action->setrtasrc->getValue(), c.expected);
        EXPECT_TRUE (geq.getTapButtons().getButton (c.post)->getToggleState());
    }

    // Source 0 follows the selected strip when the slot's editor is bound again.
    set (rta().options, 0x04);
    set (rta().source, 0);
    set (stat().rtageqpost, 0);
    set (stat().selidx, 9);
    refreshRtaOnGeqEditor();
    deliver();
    EXPECT_EQ (root->action->setrtasrc->getValue(), 9);
    set (rta().rtaongeq, -1);
}

// The overlay's graph: opacity from "visibility", the bar or spectrograph mode, and the shared
// bands, preset at the start and filled by every equaliser editor's set-15 record.
TEST_F (MeterEditors, RtaOverlayGraph)
{
    auto& carrier = open<Cfxgeq> (0, "GEQ");
    auto& other = open<Cfxgeq> (1, "GEQ");
    geqRtaBands.fill (7);
    set (rta().visibility, 12);
    set (rta().rtaongeq, 0);
    EXPECT_EQ (geqRtaBands[0], -32768);
    EXPECT_EQ (geqRtaBands[99], -32768);
    EXPECT_FLOAT_EQ (carrier.getGraph().getOpacity(), 0.75f);
    set (rta().visibility, 0);
    EXPECT_FLOAT_EQ (carrier.getGraph().getOpacity(), 0.0f);
    EXPECT_TRUE (carrier.getGraph().isVisible());
    EXPECT_FALSE (other.getGraph().isVisible());

    set (stat().rtamodegeq, 1);
    EXPECT_TRUE (carrier.getGraph().isSpectrograph());
    EXPECT_TRUE (carrier.getSpecButton().getToggleState());

    // One record reaches the hidden editor too: close the carrier's window first.
    toggleEffectWindow (0, false);
    std::array<juce::int16, 100> bands {};
    for (int i = 0; i < 100; ++i)
        bands[static_cast<size_t> (i)] = static_cast<juce::int16> (-256 * i);
    meters (metersets::kAnalyserSet, bands.data());
    EXPECT_EQ (geqRtaBands, bands);
    set (rta().rtaongeq, -1);
}

//==============================================================================
// Combinator.

// The band selector's rows, the knobs and the lock switch of the selected band, and the band
// solo, which follows the console's "SoloBd" when the editor opens and moves only when the
// user selects a band.
TEST_F (MeterEditors, CombinatorBandsAndSolo)
{
    Cparam* selected = local->effects[0]->fxcombisel;
    set (selected, 3);
    setType (0, "CMB2");
    set (&param (0, 1), 2); // "SoloBd" "Bd2"
    capture.take();
    auto& combi = open<Cfxcombi> (0, "CMB2");
    EXPECT_EQ (param (0, 1).getValue(), 2);
    EXPECT_EQ (combi.getSelectedBand(), 1);
    EXPECT_EQ (localSwitch (0, 2)->getValue(), 1);

    struct Case
    {
        int y, band;
    };
    for (const Case& c : { Case { 120, 4 }, Case { 130, 4 }, Case { 131, 3 }, Case { 160, 1 }, Case { 180, 0 } })
    {
        SCOPED_TRACE (c.y);
        combi.selectBandAt (c.y);
        deliver();
        EXPECT_EQ (combi.getSelectedBand(), c.band);
        EXPECT_EQ (combi.getBoundLeaf (Cfxcombi::kBandThresholdKnob), &param (0, 13 + 3 * c.band));
        EXPECT_EQ (combi.getBoundLeaf (Cfxcombi::kBandGainKnob), &param (0, 14 + 3 * c.band));
        EXPECT_EQ (combi.getBoundLeaf (Cfxcombi::kLockSwitch), &param (0, 15 + 3 * c.band));
        EXPECT_EQ (param (0, 1).getValue(), c.band + 1); // the solo moves with the user's choice
    }

    // Side B: the same rows on leaves 30-58, the solo of side B left alone.
    set (&param (0, 30), 0);
    set (&fxlayer (0), 1);
    EXPECT_EQ (combi.getOffset(), 29);
    EXPECT_EQ (combi.getBoundLeaf (Cfxcombi::kBandGainKnob), &param (0, 29 + 14));
    EXPECT_EQ (param (0, 30).getValue(), 0);
    EXPECT_EQ (param (0, 1).getValue(), 1);

    // The solo switch clicked with band 1 selected solos "Bd2"; clicked again, "OFF".
    combi.selectBandAt (160);
    deliver();
    auto& soloSwitch = *static_cast<juce::Button*> (combi.getControl (Cfxcombi::kSoloSwitch));
    click (soloSwitch);
    EXPECT_EQ (param (0, 30).getValue(), 2);
    click (soloSwitch);
    EXPECT_EQ (param (0, 30).getValue(), 0);
    // The switch's own record writes nothing: it may copy a solo that has changed again since.
    set (localSwitch (0, 2), 1);
    EXPECT_EQ (param (0, 30).getValue(), 0);
}

TEST_F (MeterEditors, CombinatorMeterModesAndCrossover)
{
    auto& combi = open<Cfxcombi> (0, "CMB");
    const char* const modes[] = { "PEAK", "SBC", "GR" };
    for (int click = 0; click < 3; ++click)
    {
        combi.nextMeterMode();
        deliver();
        const int mode = (click + 1) % 3;
        EXPECT_EQ (combi.getMeterMode(), mode);
        EXPECT_EQ (param (0, 28).getValue(), mode);
        char text[16] {};
        param (0, 28).printValue (text, sizeof (text));
        EXPECT_STREQ (text, modes[click]);
        EXPECT_EQ (localSwitch (0, 0)->getValue(), mode == 2 ? 1 : 0);
        EXPECT_EQ (localSwitch (0, 1)->getValue(), mode == 1 ? 1 : 0);
    }
    // The mode's switches only show it: their records write nothing back.
    set (localSwitch (0, 0), 1);
    set (localSwitch (0, 1), 1);
    EXPECT_EQ (param (0, 28).getValue(), 0);

    struct Case
    {
        double spacing;
        std::array<int, 4> splits;
    };
    for (const Case& c : { Case { 0.0, { 33, 66, 99, 132 } }, Case { 50.0, { 53, 92, 124, 149 } }, Case { -50.0, { 21, 44, 74, 112 } } })
        EXPECT_EQ (Cfxcombi::splitPoints (c.spacing), c.splits) << c.spacing;
}

// The band meters by mode, fed from set 14 at the slot's words; a band's gain change clears its
// meter.
TEST_F (MeterEditors, CombinatorMeters)
{
    auto& combi = open<Cfxcombi> (2, "CMB");
    std::array<float, 80> words {};
    auto feed = [&] (float w) {
        for (int band = 0; band < 5; ++band)
            words[static_cast<size_t> (20 + 2 * band)] = w;
        meters (14, words.data());
    };
    auto range = [] (int from, int to) {
        std::vector<int> v;
        for (int k = from; k <= to; ++k)
            v.push_back (k);
        return v;
    };

    // "GR": band gain 0 dB, a word of -1/3 (x = -1.5).
    feed (-1.0f / 3.0f);
    EXPECT_EQ (combi.getMeter (0).litLeds(), (std::vector<int> { 10, 11 }));
    EXPECT_EQ (combi.getMeter (4).litLeds(), (std::vector<int> { 10, 11 }));
    set (&param (2, 14), 22); // band 0's gain: its meter clears at once
    EXPECT_TRUE (combi.getMeter (0).litLeds().empty());
    EXPECT_FALSE (combi.getMeter (1).litLeds().empty());

    set (&param (2, 28), 1); // "PEAK"
    EXPECT_TRUE (combi.getMeter (1).litLeds().empty());
    feed (1.0f);
    EXPECT_EQ (combi.getMeter (2).litLeds(), range (1, 20));
    feed (0.0f);
    EXPECT_TRUE (combi.getMeter (2).litLeds().empty());

    set (&param (2, 28), 2); // "SBC"
    feed (0.0f);
    EXPECT_EQ (combi.getMeter (3).litLeds(), (std::vector<int> { 10 }));
}

//==============================================================================
// De-esser, limiter and exciter.

TEST_F (MeterEditors, DeesserSections)
{
    auto& des = open<Cfxdeesser> (0, "DES");
    // "MS" off: both sections show the shared "Low", "High" and "Male".
    EXPECT_TRUE (des.isMirrored());
    EXPECT_EQ (des.getBoundLeaf (Cfxdeesser::kRightLowKnob), &param (0, 0));
    EXPECT_EQ (des.getBoundLeaf (Cfxdeesser::kRightHighKnob), &param (0, 1));
    EXPECT_EQ (des.getBoundLeaf (Cfxdeesser::kRightMale), &param (0, 4));
    EXPECT_TRUE (des.getControl (Cfxdeesser::kMsSwitch)->isVisible());
    set (&param (0, 0), 20);
    EXPECT_EQ (static_cast<FxRotary*> (des.getControl (Cfxdeesser::kRightLowKnob))->getFrame(),
               static_cast<FxRotary*> (des.getControl (Cfxdeesser::kLeftLowKnob))->getFrame());

    // The "Lo" and "Hi" switches are indicators: a click changes nothing, before and after "MS"
    // changes.
    auto clickLamps = [&] {
        for (int k = 0; k < 4; ++k)
        {
            auto& lamp = *static_cast<FxButton*> (des.getControl (Cfxdeesser::kFirstLamp + k));
            const bool lit = lamp.getToggleState();
            click (lamp);
            EXPECT_EQ (lamp.getToggleState(), lit) << k;
        }
        EXPECT_EQ (param (0, 0).getValue(), 20);
        EXPECT_EQ (param (0, 2).getValue(), 20);
    };
    set (&param (0, 2), 20);
    clickLamps();
    set (&param (0, 5), 1); // "MS" on: the right section edits the sides
    EXPECT_FALSE (des.isMirrored());
    EXPECT_EQ (des.getBoundLeaf (Cfxdeesser::kRightLowKnob), &param (0, 2));
    EXPECT_EQ (des.getBoundLeaf (Cfxdeesser::kRightHighKnob), &param (0, 3));
    clickLamps();

    // "DES2": side A left, side B right, no "MS".
    auto& dual = open<Cfxdeesser> (1, "DES2");
    EXPECT_TRUE (dual.getControl (Cfxdeesser::kMsSwitch)->getBounds().isEmpty());
    EXPECT_EQ (dual.getBoundLeaf (Cfxdeesser::kRightLowKnob), &param (1, 2));
    EXPECT_EQ (dual.getBoundLeaf (Cfxdeesser::kRightMale), &param (1, 5));
    set (&param (1, 5), 1);
    EXPECT_TRUE (static_cast<FxButton*> (dual.getControl (Cfxdeesser::kRightMale))->getToggleState());
    EXPECT_FALSE (static_cast<FxButton*> (dual.getControl (Cfxdeesser::kLeftMale))->getToggleState());
}

// The LED meters of the three panels, fed through the rack page at slot 2's words.
TEST_F (MeterEditors, DynamicsMeters)
{
    std::array<float, 80> words {};
    auto& des = open<Cfxdeesser> (2, "DES");
    words[8] = 0.4f;
    meters (10, words.data());
    EXPECT_EQ (des.getMeter (0).litLeds(), (std::vector<int> { 3, 4, 5, 6 }));
    meters (10, words.data());
    EXPECT_EQ (des.getMeter (0).litLeds(), (std::vector<int> { 2, 3, 4, 5, 6 }));
    words[8] = 0.0f;
    for (int k = 0; k < 8; ++k)
        meters (10, words.data());
    EXPECT_TRUE (des.getMeter (0).litLeds().empty());
    // Meters 2 and 3 curve the other way.
    EXPECT_EQ (des.getMeter (2).getLed (0).getX(), 40);
    EXPECT_EQ (des.getMeter (0).getLed (0).getX(), 0);

    auto& lim = open<Cfxlimiter> (2, "LIM");
    EXPECT_EQ (lim.getBoundLeaf (5), &param (2, 5));
    EXPECT_EQ (lim.getBoundLeaf (Cfxlimiter::kAutoGainSwitch), &param (2, 7));
    struct Case
    {
        float x;
        int lit;
    };
    for (const Case& c : { Case { 0.05f, 10 }, Case { 0.1f, 19 }, Case { 0.1015625f, 20 }, Case { 0.0f, 0 }, Case { 2.0f, 20 } })
    {
        words[20] = c.x;
        meters (14, words.data());
        EXPECT_EQ (static_cast<int> (lim.getMeter (0).litLeds().size()), c.lit) << c.x;
        if (c.lit > 0)
        {
            EXPECT_EQ (lim.getMeter (0).litLeds().back(), c.lit - 1) << c.x;
        }
    }
    // 101 pixels high: LEDs 0-16 lie inside.
    EXPECT_EQ (lim.getMeter (1).getHeight(), 101);
    EXPECT_LE (lim.getMeter (1).getLed (16).getBottom(), 101);
    EXPECT_GT (lim.getMeter (1).getLed (17).getBottom(), 101);

    auto& edi = open<Cfxhalden> (2, "EDI");
    EXPECT_EQ (edi.getIndicatorX(), 304);
    for (const Case& c : { Case { 1.0f, 0 }, Case { 0.5f, 5 }, Case { 0.0909f, 10 }, Case { -3.0f, 10 }, Case { 1.5f, 0 } })
    {
        words[20] = c.x;
        meters (14, words.data());
        EXPECT_EQ (edi.getCorrelationLevel(), c.lit) << c.x;
        EXPECT_EQ (edi.getIndicatorX(), 304 + 14 * c.lit) << c.x;
    }
}

// Every editor of these families at its size, into the gallery, with meters lit.
TEST_F (MeterEditors, Gallery)
{
    std::array<float, 80> words {};
    for (const char* keyword : { "GEQ", "GEQ2", "TEQ", "TEQ2", "CMB", "CMB2", "DES", "DES2", "LIM", "EDI" })
    {
        SCOPED_TRACE (keyword);
        setType (0, keyword);
        toggleEffectWindow (0, true);
        deliver();
        CEffectContent& e = *gEffectEditors[0];
        words.fill (0.0f);
        words[0] = 0.45f;
        words[1] = 0.04f;
        words[2] = 0.7f;
        words[3] = 0.2f;
        words[4] = 0.3f;
        for (int set : { 10, 14 })
            for (int k = 0; k < 2; ++k)
                meters (set, words.data());
        juce::String name (keyword);
        fxtest::saveToGallery (e, "editor-" + name.toLowerCase());
    }
}
} // namespace
