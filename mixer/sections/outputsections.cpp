/*
 * Shows eight output strips side by side, each with an equaliser curve, a dynamics graph, a
 * gain-reduction meter and, where wanted, a pan bar above it. OutputSection builds and lays out
 * the children and sorts incoming records by node type, refreshing just what a record can affect.
 * BusSection and MatrixSection choose the strips and, in applyLevels(), say which meter values
 * belong to which fader. The per-position arrays share one index, the position, and stripAt()
 * turns it into a strip number. Records start to arrive once the constructor has built the
 * children.
 */
#include "mixer/sections/outputsections.h"

#include "mixer/channelsection.h"
#include "mixer/fadersection.h"
#include "mixer/strips/namefield.h"
#include "mixer/strips/stripnodes.h"
#include "mixer/strips/stripparts.h"

namespace
{
// Records name a leaf by its address. The null test keeps a record without a pointer from matching
// a leaf that the strip does not have.
bool is (const void* pointer, const Cparam* leaf) { return leaf != nullptr && pointer == leaf; }

// Bank 0 gives the first eight buses and bank 1 the next eight, kFirstBus + 8 to kFirstBus + 15. A
// larger bank would run past them, so BusSection limits it to 0-1.
std::array<int, OutputSection::kPositions> busStrips (int bank)
{
    std::array<int, OutputSection::kPositions> s {};
    for (int i = 0; i < OutputSection::kPositions; ++i)
        s[static_cast<size_t> (i)] = Croot::kFirstBus + 8 * bank + i;
    return s;
}
} // namespace

OutputSection::OutputSection (MixerOwner& ownerComponent, const juce::String& name, std::array<int, kPositions> stripList,
                              std::array<bool, kPositions> panned, int sectionWidth, int gap, int rank)
    : owner (ownerComponent), positionStrips (stripList), width (sectionWidth), mainsGap (gap)
{
    setName (name);
    for (int i = 0; i < kPositions; ++i)
    {
        const auto p = static_cast<size_t> (i);
        const int x = stripAt (i);
        Cchannel* c = strips::channel (x);
        // The position's slots all stay null, and resized() passes over it.
        if (c == nullptr)
            continue;
        dynMeters[p] = std::make_unique<gMeter> (5);
        addAndMakeVisible (*dynMeters[p]);
        dynGraphs[p] = std::make_unique<Cdyngraph> (kGraphPoints);
        StripParts::styleGraph (*dynGraphs[p], c->dyn->on);
        addAndMakeVisible (*dynGraphs[p]);
        eqCurves[p] = StripParts::makeEqCurve();
        addAndMakeVisible (*eqCurves[p]);
        updateEqCurve (i);
        eqButtons[p] = StripParts::makeIndicator (c->eq->on, *this);
        addAndMakeVisible (*eqButtons[p]);
        dynButtons[p] = StripParts::makeIndicator (c->dyn->on, *this);
        addAndMakeVisible (*dynButtons[p]);
        // A pan bar needs both the section's flag and a pan leaf in the strip; without either the
        // slot stays null, so users of panBars test it.
        if (panned[p] && c->mix->pan != nullptr)
        {
            panBars[p] = StripParts::makeBar (true);
            panBars[p]->setParam (c->mix->pan);
            addAndMakeVisible (*panBars[p]);
        }
        strips[p] = std::make_unique<ChannelStrip> (owner, x);
        strips[p]->setChannel (x);
        addAndMakeVisible (*strips[p]);
    }
    // Calls resized() at once if the size changes, which places the children and computes the
    // dynamics curves, so it has to follow the loop that creates them.
    setSize (width, kHeight);
    registration = recordReceivers().add (rank, [this] (const Cmessage& record) { handleMessage (record); });
}

// Stops the records first, since the handler reaches into the children that are destroyed next.
OutputSection::~OutputSection() { registration.reset(); }

void OutputSection::updateEqCurve (int position)
{
    if (auto& curve = eqCurves[static_cast<size_t> (position)])
        StripParts::loadEqCurve (*curve, stripAt (position), 6, false);
}

void OutputSection::recomputeDyn (int position)
{
    if (auto& graph = dynGraphs[static_cast<size_t> (position)])
        graph->computeDynCurve (stripAt (position));
}

//==============================================================================
bool OutputSection::handleMessage (const Cmessage& record)
{
    // An empty first position means that the strips were not built, so there is nothing to
    // refresh.
    if (consoleRoot == nullptr || strips[0] == nullptr)
        return false;
    if (strips::isMeterSet (record))
    {
        // Set 16 carries gain reduction, indexed by strip number after the first 16 words: strip
        // 64 reads word 80. Other sets are left to the derived section.
        if (record.index == 16)
            for (int i = 0; i < kPositions; ++i)
                StripColumns::showGainReduction (dynMeters[static_cast<size_t> (i)].get(), strips::meterWord (record, 16 + stripAt (i)));
        else
            applyLevels (record);
        return false;
    }
    if (record.kind != 'N')
        return false;

    const void* leaf = record.pointer;
    auto eachStrip = [&] {
        for (auto& strip : strips)
            strip->handleMessage (record);
    };
    switch (record.type)
    {
        case NodeType::EditorPrefs:
            // Of the editor preferences only this leaf is passed on to the strips.
            if (is (leaf, consoleRoot->guiPrefs->fdrfine))
                eachStrip();
            break;
        case NodeType::EditorLocal:
            if (is (leaf, strips::busmasterLeaf()))
                for (int i = 0; i < kPositions; ++i)
                    if (stripAt (i) < Croot::kFirstMatrix)
                    {
                        ChannelStrip& strip = *strips[static_cast<size_t> (i)];
                        strip.setBusMaster (strips::busmaster());
                        strip.setChannel (stripAt (i));
                        strip.repaint();
                    }
            break;
        case NodeType::Group:
            if (is (leaf, strips::selidxLeaf()))
            {
                eachStrip();
                // The frame around the selected strip is drawn by this component's own paint(), so
                // refreshing the strips alone would leave it at the old place.
                repaint();
            }
            break;
        case NodeType::MuteGroups:
        case NodeType::ConsolePrefs:
        case NodeType::LinkTable: // the link symbols follow a link change while the window is open
            eachStrip();
            break;
        case NodeType::StripConfig:
        case NodeType::Mix:
        case NodeType::Dca:
        case NodeType::SoloSwitches:
            // The pan bars belong to the section and not to the strips, so the one bound to the
            // changed leaf is refreshed here before the record goes on to every strip.
            for (auto& pan : panBars)
                if (pan != nullptr && is (leaf, pan->getParam()))
                    pan->refresh();
            eachStrip();
            break;
        case NodeType::Equaliser:
            for (int i = 0; i < kPositions; ++i)
            {
                xButton& button = *eqButtons[static_cast<size_t> (i)];
                if (is (leaf, button.getParam()))
                {
                    button.refresh();
                    // The on/off leaf changes only how the curve is shown, so its mode is set and
                    // it is repainted without loading the bands again.
                    eqCurves[static_cast<size_t> (i)]->mode = button.getParam()->getValue();
                    eqCurves[static_cast<size_t> (i)]->repaint();
                }
            }
            break;
        case NodeType::EqBand:
            // The record's strip is not compared here: a change of any band reloads all the curves
            // of the section.
            for (int i = 0; i < kPositions; ++i)
                updateEqCurve (i);
            break;
        case NodeType::Dynamics:
            for (int i = 0; i < kPositions; ++i)
            {
                xButton& button = *dynButtons[static_cast<size_t> (i)];
                // The "on" leaf changes the graph's style but not its shape. Any other dynamics
                // leaf of the same strip recomputes the curve: a record with index 64 touches only
                // the position that shows strip 64.
                if (is (leaf, button.getParam()))
                {
                    button.refresh();
                    StripParts::styleGraph (*dynGraphs[static_cast<size_t> (i)], button.getParam());
                    dynGraphs[static_cast<size_t> (i)]->repaint();
                }
                else if (record.index == stripAt (i))
                {
                    recomputeDyn (i);
                }
            }
            break;
        default: break;
    }
    return false;
}

//==============================================================================
void OutputSection::resized()
{
    // Keeps the size fixed; with the size already right JUCE does not call resized() again.
    setSize (width, kHeight);
    for (int i = 0; i < kPositions; ++i)
    {
        const auto p = static_cast<size_t> (i);
        if (strips[p] == nullptr)
            continue;
        const int a = columnX (i);
        const int b = a + 2;
        eqCurves[p]->setBounds (b, 4, 43, 32);
        // The button covers the curve exactly and was added after it, so it lies in front and
        // takes the clicks.
        eqButtons[p]->setBounds (b, 4, 43, 32);
        // The button spans both graph and meter: 39 for the graph plus 4 for the meter, which
        // starts at a + 41 = b + 39, make its 43.
        dynButtons[p]->setBounds (b, 39, 43, 32);
        dynGraphs[p]->setBounds (b, 39, 39, 32);
        // Computed after the graph has its bounds; the constructor does not compute it separately.
        recomputeDyn (i);
        dynMeters[p]->setBounds (a + 41, 39, 4, 32);
        if (panBars[p] != nullptr)
            panBars[p]->setBounds (b, 75, 43, 19);
        strips[p]->setBounds (a, 94, 47, ChannelStrip::kHeight);
    }
}

void OutputSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xffbdbbba));
    g.setColour (juce::Colour (0xff000000));
    g.fillRect (getLocalBounds().reduced (2));
    const int selected = strips::selectedStrip();
    for (int i = 0; i < kPositions; ++i)
        if (stripAt (i) == selected)
        {
            g.setColour (juce::Colour (StripParts::kAccent));
            // Children are painted over their parent, so the frame, which runs from y 2 to 102,
            // lies behind the strip from y 94 down. A strip stands at one position at most, hence
            // the break.
            g.drawRect (columnX (i), 2, 47, 100, 1);
            break;
        }
}

void OutputSection::buttonClicked (juce::Button* button)
{
    for (int i = 0; i < kPositions; ++i)
    {
        xButton* eq = eqButtons[static_cast<size_t> (i)].get();
        xButton* dyn = dynButtons[static_cast<size_t> (i)].get();
        if (button != eq && button != dyn)
            continue;
        // A switching click changes the section's on/off leaf and leaves the tab and the selection
        // alone.
        if (isSwitchingClick())
        {
            static_cast<xButton*> (button)->toggleParam();
            return;
        }
        // A plain click opens the matching tab and then selects the strip. Without a channel
        // section the selection is still made.
        if (ChannelSection* section = owner.getChannelSectionOrNull())
            section->getTabBar().setCurrentTabIndex (button == dyn ? ChannelRecordTargets::dynTab : ChannelRecordTargets::eqTab, true);
        if (Cparam* selidx = strips::selidxLeaf())
            selidx->setValue (stripAt (i));
        return;
    }
}

//==============================================================================
BusSection::BusSection (MixerOwner& owner, int bankIndex)
    : OutputSection (owner, "Bus Section", busStrips (juce::jlimit (0, 1, bankIndex)), { true, true, true, true, true, true, true, true }, kWidth, 0,
                     bankIndex == 0 ? RecordReceivers::busSection1 : RecordReceivers::busSection2),
      bank (juce::jlimit (0, 1, bankIndex))
{
}

// Set 5 holds the bus levels in a row: in bank 1 position 0 reads value 8 and position 7 reads
// value 15.
void BusSection::applyLevels (const Cmessage& record)
{
    if (record.index == 5)
        for (int i = 0; i < kPositions; ++i)
            faderAt (i).setMeterLevel (strips::meterFloat (record, 8 * bank + i), 0);
}

// Only the last position, the stereo main, is flagged for a pan bar.
MatrixSection::MatrixSection (MixerOwner& owner)
    : OutputSection (owner, "Matrix Section", { 64, 65, 66, 67, 68, 69, Croot::kMainMono, Croot::kMainStereo },
                     { false, false, false, false, false, false, false, true }, kWidth, 18, RecordReceivers::matrixSection)
{
}

void MatrixSection::applyLevels (const Cmessage& record)
{
    switch (record.index)
    {
        case 0:
            // In set 0 the matrix levels stand at their strip numbers, so position 0 (strip 64)
            // reads value 64.
            for (int i = 0; i < kMonoPosition; ++i)
                faderAt (i).setMeterLevel (strips::meterFloat (record, 64 + i), 0);
            break;
        // Value 24 means the mono main in set 2 but the first side of the stereo main in set 5, so
        // the set has to be told apart before the value is read.
        case 2: faderAt (kMonoPosition).setMeterLevel (strips::meterFloat (record, 24), 0); break;
        case 5:
            // The stereo fader shows two levels: value 24 goes to its meter channel 0 and value 25
            // to channel 1.
            faderAt (kStereoPosition).setMeterLevel (strips::meterFloat (record, 24), 0);
            faderAt (kStereoPosition).setMeterLevel (strips::meterFloat (record, 25), 1);
            break;
        default: break;
    }
}
