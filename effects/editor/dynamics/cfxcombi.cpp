/*
 * Runs the editor of effect types 59 and 60 by binding a static table of control rows to the
 * parameter leaves of one side of a slot. attach() chooses the side and the selected band,
 * rowLeaf() points the band controls at that band's leaves, and handleMessage() takes in both
 * meter data and notices of changed leaves. Local leaves hold the selected band and the solo,
 * meter mode and reset switches; attach() and handleMessage() copy console values into them, while
 * clicks write to the console. The slot, the offset and the cached meter mode are shared state, so
 * attach() must come before anything that reads parameters.
 */
#include "effects/editor/dynamics/cfxcombi.h"

#include "effects/art/fxart.h"
#include "effects/art/meterpanelart.h"
#include "effects/editor/factory.h"
#include "model/console/clocal.h"
#include "model/console/fxtable.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

#include <cmath>

namespace
{
using FxArt::Picture;
using FxArt::Shape;
using FxRow::Kind;

// Parameters of one side, counted from 0.
constexpr int kOn = 0, kSoloBand = 1, kAutoRel = 5, kSbcOn = 7, kSpacing = 8, kSlope = 9, kBandThreshold = 13, kBandGain = 14,
              kBandLock = 15, kMeterSel = 28;
// The second side repeats the numbering of the first, 29 leaves further on. Within a side the band
// leaves come in threes from 13, so band 4 has 25, 26 and 27, just before the meter mode at 28.
constexpr int kSideLeaves = 29;
constexpr int kMeterSet = 14;
constexpr int kSoloButton = 2, kBypassButton = 4; // the local switches of the band solo and the band reset
constexpr int kSbcButton = 0, kPeakButton = 1;    // the local switches of the meter modes

constexpr Picture kKnob { Shape::knob, 45 * 64, 45, 64, FxArt::amber };
constexpr Picture kSwitchOff { Shape::button, 16, 11, 1, 0 };
constexpr Picture kSwitchOn { Shape::button, 16, 11, 1, 1 };

FxControlRow knob (int leaf, int x, int y, const char* caption = nullptr)
{
    FxControlRow row { Kind::knob, leaf, x, y, kKnob, {}, FxRow::anyRange };
    row.caption = caption;
    return row;
}

// Swapping exchanges only the two pictures; the leaf and its value keep their meaning.
FxControlRow smallSwitch (int leaf, int x, int y, bool swapped = false)
{
    return { Kind::toggle, leaf, x, y, swapped ? kSwitchOn : kSwitchOff, swapped ? kSwitchOff : kSwitchOn, FxRow::noLabel };
}

// The order of the rows must match the row constants of the class: the constructor fetches the
// solo and A/B controls by number and rowLeaf() picks out the band rows by number. A row inserted
// in the middle shifts all the later ones.
const FxEditorTable kCombi = []
{
    FxEditorTable t { .name = "Cfxcombi", .types = { 59, 60 } };
    t.titled = false;
    auto& rows = t.controls;
    rows.push_back (knob (2, 80, 27));
    rows.push_back (knob (3, 151, 27));
    rows.push_back (knob (4, 222, 27));
    rows.push_back (knob (6, 293, 27));
    rows.push_back (knob (kSpacing, 364, 27));
    rows.push_back (knob (10, 435, 27));
    rows.push_back (knob (11, 80, 121));
    rows.push_back (knob (12, 151, 121));
    rows.push_back (knob (kBandThreshold, 364, 121, "Band Thr"));
    rows.push_back (knob (kBandGain, 435, 121, "Band Gain"));
    rows.push_back (smallSwitch (kAutoRel, 268, 68));
    rows.push_back (smallSwitch (kBandLock, 411, 164));
    rows.push_back (smallSwitch (kSbcOn, 218, 123));
    rows.push_back (smallSwitch (kSlope, 218, 136));
    // Bound to a local on/off switch and not to parameter 1, because that parameter holds a band
    // number plus one, or 0 for no solo. soloClicked() translates between the two.
    rows.push_back (smallSwitch (FxLeaf::button + kSoloButton, 218, 149));
    // "On" shows the solo switch's faces the other way round.
    rows.push_back (smallSwitch (kOn, 218, 162, true));
    FxControlRow ab { Kind::toggle, FxLeaf::layer, 0, 88, { Shape::typeButton, PanelArt::kCombiButtonWidth, PanelArt::kCombiButtonHeight, 1, 0, "A" },
                      { Shape::typeButton, PanelArt::kCombiButtonWidth, PanelArt::kCombiButtonHeight, 1, 1, "B" } };
    ab.flags = FxRow::noLabel;
    ab.types = FxRow::onlyFor ({ 60 });
    rows.push_back (ab);
    t.perPage = kSideLeaves;
    return t;
}();

int truncated (double x) { return static_cast<int> (std::trunc (x)); }
} // namespace

Cfxcombi::Cfxcombi() : FxTableEditor (kCombi)
{
    for (int band = 0; band < kBands; ++band)
    {
        meters[static_cast<size_t> (band)] = std::make_unique<Ccombimtr> (band);
        addAndMakeVisible (*meters[static_cast<size_t> (band)]);
    }
    for (jButton* area : { &bandSelector, &meterArea })
    {
        addAndMakeVisible (*area);
        area->addListener (this);
    }
    // The A/B button stays in front of everything made after it.
    getControl (kAbButton)->toFront (false);
    // The solo switch has written its local leaf: the user's click moves the console's band solo.
    if (auto* solo = dynamic_cast<juce::Button*> (getControl (kSoloSwitch)))
        solo->onClick = [this] { soloClicked(); };
}

Cfxcombi::~Cfxcombi()
{
    bandSelector.removeListener (this);
    meterArea.removeListener (this);
}

// Adds the offset of the side shown: n = 14 is leaf 14 on the first side and leaf 43 on the
// second.
Cparam* Cfxcombi::param (int n) const { return fxParamLeaf (getSlot(), offset + n); }

// Null when there is no local tree or the slot is out of range, so callers test the result before
// using it.
Cparam* Cfxcombi::bandLeaf() const
{
    Clocal* local = localTree();
    return local != nullptr && getSlot() >= 0 && getSlot() < kNumFxSlots ? local->effects[static_cast<size_t> (getSlot())]->fxcombisel : nullptr;
}

Cparam* Cfxcombi::localSwitch (int k) const
{
    Clocal* local = localTree();
    return local != nullptr && getSlot() >= 0 && getSlot() < kNumFxSlots ? local->effects[static_cast<size_t> (getSlot())]->fxbtn[static_cast<size_t> (k)]
                                                                       : nullptr;
}

// Clamped to 0-4 because the result is used to compute leaf numbers; without a leaf, band 0 counts
// as selected.
int Cfxcombi::getSelectedBand() const
{
    const Cparam* band = bandLeaf();
    return band != nullptr ? juce::jlimit (0, kBands - 1, band->getValue()) : 0;
}

Cparam* Cfxcombi::rowLeaf (const FxControlRow& row) const
{
    // The band knobs and the lock switch show the selected band's three leaves.
    const auto& rows = getTable().controls;
    // Rows are recognised by address, so the argument has to be an element of the table itself and
    // not a copy. With band 2 selected the three rows move from leaves 13, 14 and 15 to 19, 20 and
    // 21.
    for (int k : { kBandThresholdKnob, kBandGainKnob, kLockSwitch })
        if (&row == &rows[static_cast<size_t> (k)])
            return param (row.leaf + 3 * getSelectedBand());
    return FxTableEditor::rowLeaf (row);
}

void Cfxcombi::attach (int fxSlot, int newPage, int fxType)
{
    // Slot and offset are set first because param() and localSwitch() below already depend on
    // them.
    slot = fxSlot;
    offset = newPage > 0 ? kSideLeaves : 0;

    // The selected band follows a soloed band, so that opening the window or switching sides
    // leaves the console's band solo as it is.
    Cparam* solo = param (kSoloBand);
    Cparam* soloSwitch = localSwitch (kSoloButton);
    if (solo != nullptr && soloSwitch != nullptr)
    {
        // The solo parameter counts bands from 1: a value of 3 selects band 2, and 0 leaves the
        // selection alone and only clears the switch.
        if (const int v = solo->getValue(); v != 0)
        {
            if (Cparam* band = bandLeaf())
                band->setValue (v - 1);
            soloSwitch->setValue (1);
        }
        else
        {
            soloSwitch->setValue (0);
        }
    }

    // Comes after the band selection is settled, since rowLeaf() derives the leaves of the band
    // controls from it.
    FxTableEditor::attach (fxSlot, newPage, fxType);

    const Cparam* mode = param (kMeterSel);
    meterMode = mode != nullptr ? mode->getValue() : 0;
    resetMeters();
    // The two mode switches mirror one value: mode 1 lights peak, mode 2 lights the side chain
    // switch and mode 0 neither.
    if (Cparam* sbc = localSwitch (kSbcButton))
        sbc->setValue (meterMode == 2 ? 1 : 0);
    if (Cparam* peak = localSwitch (kPeakButton))
        peak->setValue (meterMode == 1 ? 1 : 0);
    repaint();
}

void Cfxcombi::resetMeters()
{
    for (auto& meter : meters)
        meter->reset();
}

void Cfxcombi::selectBandAt (int y)
{
    // Rows are 13 pixels high and run downwards while bands count upwards. For y = 135 the row is
    // (135 - 118) / 13 = 1, which is band 3; the clamp keeps a y outside the area within 0-4.
    const int row = (y - bandSelectorArea().getY()) / 13;
    const int band = juce::jlimit (0, kBands - 1, kBands - 1 - row);
    // The user moves a band solo along with the selection.
    if (Cparam* solo = param (kSoloBand); solo != nullptr && solo->getValue() != 0)
        solo->setValue (band + 1);
    if (Cparam* selected = bandLeaf())
        selected->setValue (band);
    // Binding again with the same slot, page and type moves the band knobs and the lock switch to
    // the new band's leaves.
    attach (getSlot(), getPage(), getType());
}

// Steps through modes 0, 1, 2 and back to 0. The attach() at the end then updates the mode
// switches and clears the meters, whose LEDs mean something else in each mode.
void Cfxcombi::nextMeterMode()
{
    if (Cparam* mode = param (kMeterSel))
    {
        mode->setValue (meterMode >= 2 ? 0 : meterMode + 1);
        meterMode = mode->getValue();
    }
    attach (getSlot(), getPage(), getType());
}

// Writes the selected band plus one, so soloing band 2 stores 3; switching off stores 0.
void Cfxcombi::soloClicked()
{
    const Cparam* soloSwitch = localSwitch (kSoloButton);
    if (Cparam* solo = param (kSoloBand); solo != nullptr && soloSwitch != nullptr)
        solo->setValue (soloSwitch->getValue() == 1 ? getSelectedBand() + 1 : 0);
}

void Cfxcombi::buttonClicked (juce::Button* button)
{
    // The mouse position is taken relative to the editor, not the button, because selectBandAt()
    // subtracts the top of the area itself.
    if (button == &bandSelector)
        selectBandAt (getMouseXYRelative().y);
    else if (button == &meterArea)
        nextMeterMode();
}

// Meter records end in the first branch. For the others the pointer names the changed leaf, and
// the branches below compare it with the leaves this editor depends on, on the side now shown.
bool Cfxcombi::handleMessage (const Cmessage& record)
{
    if (record.kind == 'M')
    {
        if (const float* words = slotMeterWords (record, kMeterSet, 10, getSlot()))
            showMeterWords (words);
        return false;
    }
    if (record.kind != 'N' || record.pointer == nullptr || getSlot() < 0)
        return false;

    // The bound knobs and switches re-read their leaves.
    FxTableEditor::handleMessage (record);
    const auto* node = static_cast<const Cnode*> (record.pointer);

    // The record's pointer was checked for null above, so a match also proves that param() found a
    // leaf and can be read here.
    if (node == param (kMeterSel))
    {
        meterMode = param (kMeterSel)->getValue();
        if (Cparam* sbc = localSwitch (kSbcButton))
            sbc->setValue (meterMode == 2 ? 1 : 0);
        if (Cparam* peak = localSwitch (kPeakButton))
            peak->setValue (meterMode == 1 ? 1 : 0);
        resetMeters();
        repaint();
    }
    if (node == param (kSpacing))
        repaint();
    // The selection follows the solo here, but this branch binds nothing again; the band controls
    // are bound anew where a record names the band leaf, further down.
    if (node == param (kSoloBand))
    {
        const int v = param (kSoloBand)->getValue();
        if (v != 0)
            if (Cparam* band = bandLeaf())
                band->setValue (v - 1);
        if (Cparam* soloSwitch = localSwitch (kSoloButton))
            soloSwitch->setValue (juce::jlimit (0, 1, v));
        return false;
    }
    // All five bands are checked, not just the selected one, since each gain marker and each lock
    // state is on screen. The meter is reset because showGainReduction() leaves the LEDs before
    // its starting point untouched, so those lit for the old gain would stay on.
    for (int band = 0; band < kBands; ++band)
    {
        if (node == param (kBandGain + 3 * band))
        {
            meters[static_cast<size_t> (band)]->reset();
            repaint();
            return false;
        }
        if (node == param (kBandLock + 3 * band))
            repaint();
    }

    // The meter-mode and solo switches only show the console's values: their records write
    // nothing back, since they may come after the value has changed again.
    if (Cparam* bandReset = localSwitch (kBypassButton); node == bandReset && bandReset->getValue() == 1)
    {
        const int b = getSelectedBand();
        if (Cparam* threshold = param (kBandThreshold + 3 * b))
            threshold->setFloat (0.0f);
        if (Cparam* gain = param (kBandGain + 3 * b))
            gain->setFloat (0.0f);
        if (Cparam* lock = param (kBandLock + 3 * b))
            lock->setValue (0);
        bandReset->setValue (0);
    }

    Clocal* local = localTree();
    Cparam* layer = local != nullptr && getSlot() < kNumFxSlots ? local->effects[static_cast<size_t> (getSlot())]->fxlayer : nullptr;
    // A new band or a new layer both need the rows bound again; the layer's value serves as the
    // page, so anything above 0 shows the second side.
    if (node == bandLeaf() || (layer != nullptr && node == layer))
    {
        attach (getSlot(), layer != nullptr ? layer->getValue() : getPage(), getType());
        repaint();
    }
    return false;
}

// The ten words interleave bands and sides: band 3 on the second side reads word 2 * 3 + 1 = 7.
void Cfxcombi::showMeterWords (const float* words)
{
    const int side = offset != 0 ? 1 : 0;
    for (int band = 0; band < kBands; ++band)
    {
        const double w = words[2 * band + side];
        Ccombimtr& meter = *meters[static_cast<size_t> (band)];
        switch (meterMode)
        {
            case 0:
            {
                const Cparam* gain = param (kBandGain + 3 * band);
                // One unit of the word spans six LEDs and the gain sets where the bar starts. For
                // w = -1.5 the argument is -8.5, which extends the bar by 8 LEDs.
                meter.showGainReduction (6.0 * w + 0.5, gain != nullptr ? gain->getFloat() : 0.0);
                break;
            }
            // Converts an amplitude to decibels, 0.5 giving about -6. Zero and negative words have
            // no logarithm and become -100, below the lowest threshold of the meter, so it goes
            // dark.
            case 1: meter.showPeak (w > 0.0 ? 20.0 * std::log10 (w) : -100.0); break;
            case 2: meter.showDot (6.0 * w + 0.5); break;
            default: break;
        }
    }
}

void Cfxcombi::resized()
{
    FxTableEditor::resized();
    for (int band = 0; band < kBands; ++band)
        meters[static_cast<size_t> (band)]->setBounds (517 + 39 * band, 36, 13, 126);
    bandSelector.setBounds (bandSelectorArea());
    meterArea.setBounds (meterAreaBounds());
}

// Each split point starts at a fifth of the 166 pixel bar and moves with the spacing, with other
// factors for negative values. A spacing of 0 gives 33, 66, 99 and 132; 50 gives 53, 92, 124 and
// 149; -50 gives 21, 44, 74 and 112.
std::array<int, 4> Cfxcombi::splitPoints (double spacing)
{
    // The nearest whole value: -50 stays -50.
    const double x = std::floor (spacing + 0.5);
    const double f1 = x >= 0 ? 0.24 : 0.14;
    const double f2 = x >= 0 ? 0.32 : 0.26;
    const double f4 = x >= 0 ? 0.2 : 0.24;
    return { truncated ((x * f1 / 100.0 + 0.2) * 166.0), truncated ((x * f2 / 100.0 + 0.4) * 166.0), truncated ((x * 0.3 / 100.0 + 0.6) * 166.0),
             truncated ((x * f4 / 100.0 + 0.8) * 166.0) };
}

void Cfxcombi::paintOver (juce::Graphics& g)
{
    const int type = getType();
    const juce::Colour text (WidgetColours::text);

    // Captions of the small switches and the unit's name.
    g.setFont (arialFont (10.0f, true));
    g.setColour (text);
    g.drawText ("AUTO", 262, 56, 28, 11, juce::Justification::centred, false);
    g.drawText ("LOCK", 403, 176, 32, 11, juce::Justification::centred, false);
    const char* const captions[4] = { "SBC", "48dB", "SOLO", "ON" };
    for (int k = 0; k < 4; ++k)
        g.drawText (captions[k], 238, 123 + 13 * k, 40, 11, juce::Justification::centredLeft, false);
    g.setFont (arialFont (14.0f, true));
    g.drawText (juce::String (fxLongName (type)).toUpperCase(), 60, 188, 210, 18, juce::Justification::centredLeft, false);

    // The band rows.
    const int selected = getSelectedBand();
    // Selection takes precedence over the lock, so a locked band looks locked only while another
    // is selected. Band 4 lands at y = 118, the top of the click area, and the 13 pixel pitch must
    // stay equal to the one in selectBandAt().
    for (int band = 0; band < kBands; ++band)
    {
        const Cparam* lock = param (kBandLock + 3 * band);
        const int state = band == selected ? 1 : lock != nullptr && lock->getValue() != 0 ? 2 : 0;
        g.drawImageAt (PanelArt::combiRow (band, state), 280, 170 - 13 * band);
    }

    if (! fxTypeIsDual (type))
        g.drawImageAt (PanelArt::combiCover(), 0, 88);

    // The meter panel.
    g.setColour (juce::Colour (0xff0d0d0d));
    g.fillRoundedRectangle (meterAreaBounds().toFloat(), 4.0f);
    g.drawImageAt (PanelArt::combiLegend (meterMode), 512, 18);
    const bool peak = meterMode == 1;
    for (int j = 0; j < 4; ++j)
        g.drawImageAt (PanelArt::combiScale (peak), 530 + 39 * j, 33);
    for (int band = 0; band < kBands; ++band)
    {
        g.setColour (juce::Colour (WidgetColours::black));
        g.fillRect (509 + 39 * band, 34, 7, 129);
        // Three pixels per step of gain, upwards: a gain of 6 puts the marker at y = 136. Peak
        // mode has no use for the gain and leaves the marker out.
        if (! peak)
            if (const Cparam* gain = param (kBandGain + 3 * band))
                g.drawImageAt (PanelArt::combiGainMarker (band), 509 + 39 * band, 154 - 3 * gain->getValue());
    }

    // The crossover bar: five band ranges between the split points.
    const Cparam* spacing = param (kSpacing);
    const auto split = splitPoints (spacing != nullptr ? spacing->getFloat() : 0.0);
    int from = 0;
    for (int band = 0; band < kBands; ++band)
    {
        // The last band runs to 166, the same width splitPoints() scales by; the two numbers have
        // to change together.
        const int to = band < 4 ? split[static_cast<size_t> (band)] : 166;
        g.setColour (PanelArt::combiBandColour (band));
        g.fillRect (519 + from, 174, to - from, 6);
        from = to;
    }
    // The dividing lines come after the fills, which would otherwise paint over them.
    g.setColour (juce::Colour (WidgetColours::black));
    for (int s : split)
        g.drawVerticalLine (519 + s, 174.0f, 180.0f);
}
