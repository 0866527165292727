// The fader section: showing and ordering the active fader layer, the routing of records and meter
// sets to its 160 strips, stepping the selection through the layer, and the drag pad.

#include "mixer/faderlayers.h"
#include "mixer/fadersection.h"
#include "mixer/mousepad.h"

#include "tests/mixer/mixer_fixture.h"

namespace mixertest
{
namespace
{
class FaderSectionTest : public ::testing::Test
{
protected:
    FaderSectionTest()
    {
        for (int h = 0; h < Cheadamp::kLocalHeadamps; ++h)
            root.headamps[static_cast<size_t> (h)]->updateGainModel();
        section.setBounds (0, 0, FaderSection::kWidth, FaderSection::kHeight);
        prefs.activebank->setValue (0);
        section.showBank();
    }

    // As the change queue hands it over; the section follows a selection change when the
    // message loop gets to it.
    void deliver (const Cmessage& record)
    {
        section.handleMessage (record);
        EXPECT_TRUE (runPosted());
    }
    void set (Cparam* leaf, int value) { change (leaf, value, [this] (const Cmessage& r) { deliver (r); }); }

    // Sets the active layer's columns (and count) and shows it.
    void useLayer (std::initializer_list<int> entries, int bank = 0)
    {
        Cuserbank& layer = *prefs.banks[static_cast<size_t> (bank)];
        int k = 0;
        for (int e : entries)
            layer.channels[static_cast<size_t> (k++)]->setValue (e);
        layer.count->setValue (k);
        prefs.activebank->setValue (bank);
        section.showBank();
    }
    std::vector<int> columns (int bank = 0)
    {
        std::vector<int> out;
        const Cuserbank& layer = *prefs.banks[static_cast<size_t> (bank)];
        for (int k = 0; k < layer.count->getValue(); ++k)
            out.push_back (FaderLayers::entry (layer, k));
        return out;
    }

    Trees trees;
    Croot& root = *trees.root;
    Clocalprefs& prefs = *root.guiPrefs;
    RecordingOwner owner;
    FaderSection section { owner };
};
} // namespace

TEST_F (FaderSectionTest, ShowsTheActiveLayerInItsOrder)
{
    useLayer ({ 5, 80, 72, 5, 48 });
    EXPECT_EQ (section.getWidth(), 5 * 47);
    EXPECT_EQ (section.getHeight(), 686);
    // A strip listed twice ends at its last column; an empty entry leaves its column empty.
    EXPECT_EQ (section.getMixerStrip (5).getBounds(), juce::Rectangle<int> (3 * 47, 0, 47, 306));
    EXPECT_EQ (section.getChannelStrip (5).getBounds(), juce::Rectangle<int> (3 * 47, 304, 47, 374));
    EXPECT_EQ (section.getChannelStrip (72).getX(), 2 * 47);
    EXPECT_EQ (section.getChannelStrip (48).getX(), 4 * 47);
    EXPECT_TRUE (section.getChannelStrip (5).isVisible());
    EXPECT_FALSE (section.getChannelStrip (6).isVisible());
    EXPECT_FALSE (section.getMixerStrip (0).isVisible());

    // The same count lays the columns out again without resizing.
    section.setSize (2000, FaderSection::kHeight);
    useLayer ({ 6, 7, 8, 9, 10 });
    EXPECT_EQ (section.getWidth(), 2000);
    EXPECT_EQ (section.getChannelStrip (10).getX(), 4 * 47);

    // An empty layer: no column and a section 0 px wide.
    useLayer ({});
    EXPECT_EQ (section.getWidth(), 0);
    EXPECT_FALSE (section.getChannelStrip (6).isVisible());
}

TEST_F (FaderSectionTest, ACountChangeReShowsTheLayerOnlyWhileItIsBeingEdited)
{
    useLayer ({ 1, 2, 3 });
    Cuserbank& layer = *prefs.banks[0];
    layer.channels[3]->setValue (4);
    trees.local->activechannelsort->setValue (0);
    set (layer.count, 4);
    EXPECT_EQ (section.getShownCount(), 3);
    trees.local->activechannelsort->setValue (1);
    deliver (recordOf (layer.count));
    EXPECT_EQ (section.getShownCount(), 4);
    EXPECT_TRUE (section.getChannelStrip (4).isVisible());
    // A layer change re-shows it whatever the flag.
    trees.local->activechannelsort->setValue (0);
    prefs.banks[2]->count->setValue (2);
    set (prefs.activebank, 2);
    EXPECT_EQ (section.getShownCount(), 2);
}

TEST_F (FaderSectionTest, SelectionSteppingThroughTheLayer)
{
    useLayer ({ 3, 74, 9, 80 });
    Cparam& position = *prefs.activechannel;
    Cparam& selidx = *root.stat->selidx;
    set (&selidx, 3);
    EXPECT_EQ (position.getValue(), 0); // the selection's first column
    EXPECT_EQ (owner.subscribed, std::vector<int> { 6 });

    // Next over a DCA column moves only the position; the next step continues from there.
    selectChannelInFaderLayer (FaderLayers::kNext);
    EXPECT_EQ (selidx.getValue(), 3);
    EXPECT_EQ (position.getValue(), 1);
    selectChannelInFaderLayer (FaderLayers::kNext);
    EXPECT_EQ (selidx.getValue(), 9);
    deliver (recordOf (&selidx));
    EXPECT_EQ (position.getValue(), 2);
    // The last column is empty: it is only stepped onto; beyond the last column nothing happens.
    selectChannelInFaderLayer (FaderLayers::kNext);
    EXPECT_EQ (position.getValue(), 3);
    selectChannelInFaderLayer (FaderLayers::kNext);
    EXPECT_EQ (position.getValue(), 3);
    EXPECT_EQ (selidx.getValue(), 9);

    selectChannelInFaderLayer (FaderLayers::kFirst);
    EXPECT_EQ (selidx.getValue(), 3);
    // Last on an empty column (first on a DCA column alike) moves the position there instead of
    // selecting the M/C strip.
    selectChannelInFaderLayer (FaderLayers::kLast);
    EXPECT_EQ (selidx.getValue(), 3);
    EXPECT_EQ (position.getValue(), 3);
    selectChannelInFaderLayer (FaderLayers::kPrevious);
    EXPECT_EQ (selidx.getValue(), 9);
    // A layer without columns has no first or last one.
    useLayer ({});
    selectChannelInFaderLayer (FaderLayers::kLast);
    selectChannelInFaderLayer (FaderLayers::kFirst);
    EXPECT_EQ (selidx.getValue(), 9);
}

TEST_F (FaderSectionTest, DraggingAColumnReordersTheLayer)
{
    const std::initializer_list<int> start { 10, 11, 12, 13, 14, 15, 16 };
    struct Case
    {
        int from, to;
        std::vector<int> expected;
    };
    const Case cases[] = {
        { 5, 2, { 10, 11, 15, 12, 13, 14, 16 } }, // columns 2-4 shift one to the right
        { 2, 5, { 10, 11, 13, 14, 15, 12, 16 } }, // columns 3-5 shift one to the left
        { 3, 3, { 10, 11, 12, 13, 14, 15, 16 } }, // onto itself: nothing
        { 3, 7, { 10, 11, 12, 13, 14, 15, 16 } }, // beyond the used columns: nothing
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::to_string (c.from) + " to " + std::to_string (c.to));
        useLayer (start);
        trees.local->activechannelsort->setValue (0);
        MousePad pad (0);
        pad.setBounds (0, 0, 7 * 47, 660);
        trees.capture.take();
        widgettest::mouseDown (pad, widgettest::mouseEvent (pad, { 2.0f + 47.0f * static_cast<float> (c.from) + 20.0f, 100.0f }));
        widgettest::mouseDrag (pad, widgettest::mouseEvent (pad, { 2.0f + 47.0f * static_cast<float> (c.to) + 5.0f, 100.0f }));
        EXPECT_EQ (pad.getSource(), c.from);
        EXPECT_EQ (pad.getTarget(), c.to);
        widgettest::mouseUp (pad, widgettest::mouseEvent (pad, { 0.0f, 0.0f }));
        EXPECT_EQ (columns(), c.expected);
        EXPECT_EQ (trees.local->activechannelsort->getValue(), 1);
        EXPECT_EQ (pad.getSource(), -1);
        // A move posts the count's record, so that every view re-shows the layer.
        const auto leaves = trees.takeLeaves();
        const bool moved = c.from != c.to && c.to < 7;
        EXPECT_EQ (std::count (leaves.begin(), leaves.end(), prefs.banks[0]->count), moved ? 1 : 0);
    }
    EXPECT_EQ (trees.local->activechannelsort->getValue(), 0); // the last pad went

    // A trailing empty column is dropped; the pad narrows with the layer.
    useLayer ({ 1, 80, 2 });
    MousePad pad (0);
    pad.setBounds (0, 0, 3 * 47, 660);
    widgettest::mouseDown (pad, widgettest::mouseEvent (pad, { 2.0f + 47.0f + 5.0f, 10.0f }));
    widgettest::mouseDrag (pad, widgettest::mouseEvent (pad, { 2.0f + 94.0f + 5.0f, 10.0f }));
    widgettest::mouseUp (pad, widgettest::mouseEvent (pad, { 0.0f, 0.0f }));
    EXPECT_EQ (columns(), (std::vector<int> { 1, 2 }));
    EXPECT_EQ (pad.getWidth(), 2 * 47);
    // An empty layer: a drop changes nothing.
    useLayer ({});
    MousePad empty (0);
    widgettest::mouseDown (empty, widgettest::mouseEvent (empty, { 10.0f, 10.0f }));
    widgettest::mouseUp (empty, widgettest::mouseEvent (empty, { 60.0f, 10.0f }));
    EXPECT_TRUE (columns().empty());
    EXPECT_EQ (MousePad::columnAt (1), 0); // (1 - 2) / 47 truncates toward zero
}

TEST_F (FaderSectionTest, RecordsReachTheirStrips)
{
    useLayer ({ 2, 50, 74 });
    // A DCA's colour shows on every strip's lamp of that DCA (all 160 strips get the record)...
    root.dcas[2]->config->color->setValue (3);
    deliver (recordOf (root.dcas[2]->config->color));
    for (int i : { 0, 40, 63 })
        EXPECT_EQ (section.getChannelStrip (i).getDcaLamp (2).findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xffe6fb33)) << i;
    // ... and a bus colour on every input's send bar.
    root.strips[50]->config->color->setValue (2);
    root.strips[10]->mix->sends[2]->on->setValue (1);
    deliver (recordOf (root.strips[50]->config->color));
    EXPECT_EQ (section.getMixerStrip (10).getSendBarColour (2), juce::Colour (0xff63ff67));
    // A channel's colour reaches only its own pair.
    root.strips[2]->config->color->setValue (1);
    deliver (recordOf (root.strips[2]->config->color));
    EXPECT_EQ (section.getChannelStrip (2).getNameField().getColourIndex(), 1);

    // Sends on fader: the strips 0-63 re-bind.
    set (trees.local->busmaster, 3);
    EXPECT_EQ (section.getChannelStrip (2).getFader().getParam(), root.strips[2]->mix->sends[3]->level);
    EXPECT_EQ (section.getChannelStrip (50).getFader().getParam(), root.strips[50]->mix->fader);
    set (trees.local->busmaster, 16);
    EXPECT_EQ (section.getChannelStrip (2).getFader().getParam(), root.strips[2]->mix->fader);

    // A routing change re-binds every mixer strip's gain.
    root.strips[30]->config->source->setValue (31);
    deliver (recordOf (root.config->routingLeaves[0]));
    Cheadamp* headamp = findHeadampForSource (30, true);
    ASSERT_NE (headamp, nullptr);
    EXPECT_EQ (section.getMixerStrip (30).getGainBar()->getParam(), headamp->gain);
}

TEST_F (FaderSectionTest, MeterSetsReachTheirBars)
{
    ConnectedScope online (true);
    MeterSet set0 (0), set2 (2), set5 (5), set16 (16);
    set0.setFloat (0, 1.0f);
    set0.setFloat (69, 0.1f);
    set2.setFloat (24, 0.5f);
    set5.setFloat (18, 1.0f);
    set5.setFloat (24, 0.1f);
    set5.setFloat (25, 1.0f);
    set16.setWord (3, -768);  // gate of channel 4: 3 dB of gain reduction
    set16.setWord (64, -1536); // dynamics of bus 1: 6 dB
    set16.setWord (87, -512);  // M/C: 2 dB
    set16.setWord (88, -1024); // automix of channel 1: -8 dB
    set16.setWord (89, 4000);  // channel 2: beyond -12 dB shows -12
    for (auto* s : { &set0, &set2, &set5, &set16 })
        deliver (s->record);

    EXPECT_NEAR (section.getChannelStrip (0).getFader().getHeld (0), 0.0f, 0.01f);
    EXPECT_NEAR (section.getChannelStrip (69).getFader().getHeld (0), -20.0f, 0.01f);
    EXPECT_NEAR (section.getChannelStrip (71).getFader().getHeld (0), -6.02f, 0.01f);
    EXPECT_NEAR (section.getChannelStrip (74).getFader().getHeld (0), 0.0f, 0.01f);
    EXPECT_NEAR (section.getChannelStrip (70).getFader().getHeld (0), -20.0f, 0.01f);
    EXPECT_NEAR (section.getChannelStrip (70).getFader().getHeld (1), 0.0f, 0.01f);
    // Gain reductions show as dB below the meter's top: 3 dB on the gate's 30 dB scale.
    EXPECT_NEAR (section.getMixerStrip (3).getGateMeter()->getHeld (0), -30.0f + 3.0f, 0.01f);
    EXPECT_NEAR (section.getMixerStrip (48).getDynMeter()->getHeld (0), -9.0f + 6.0f, 0.01f);
    EXPECT_NEAR (section.getMixerStrip (71).getDynMeter()->getHeld (0), -9.0f + 2.0f, 0.01f);
    EXPECT_NEAR (section.getChannelStrip (0).getFader().getHeldGain(), -8.0f, 0.01f);
    EXPECT_NEAR (section.getChannelStrip (1).getFader().getHeldGain(), -12.0f, 0.01f);
}

TEST_F (FaderSectionTest, Gallery)
{
    for (int x : { 0, 1, 2, 3 })
    {
        root.strips[static_cast<size_t> (x)]->config->source->setValue (x + 1);
        root.strips[static_cast<size_t> (x)]->mix->sends[static_cast<size_t> (x)]->level->setValue (60 + 20 * x);
        root.strips[static_cast<size_t> (x)]->mix->sends[static_cast<size_t> (x)]->on->setValue (1);
    }
    root.strips[0]->config->name->setText ("Kick");
    root.strips[0]->config->color->setValue (1);
    root.strips[0]->gate->on->setValue (1);
    root.strips[0]->dyn->on->setValue (1);
    root.strips[0]->dyn->thr->setValue (60);
    root.strips[0]->eq->on->setValue (1);
    root.strips[0]->eq->bands[1]->g->setValue (50);
    root.strips[1]->mix->sends[4]->type->setValue (5);
    root.config->linkLeaves[50]->setValue (1);
    root.config->linkLeaves[64]->setValue (1);
    for (int b = 0; b < 4; ++b)
        root.strips[static_cast<size_t> (48 + b)]->config->color->setValue (b + 2);
    root.stat->selidx->setValue (1);
    useLayer ({ 0, 1, 2, 3, 80, 48, 64, 70, 71, 72 });
    const juce::Image image = paintImage (section);
    EXPECT_PIXEL (image, 47, 100, 0xff63a9ff); // the selected column's frame
    saveGalleryPicture (image, "fader-section");
}
} // namespace mixertest
