/*
 * Routes incoming records to 80 columns of strips and shows the columns of the active fader layer.
 * A record reaches handleMessage through the receiver registered in the constructor; meter sets
 * are taken out first and written straight to the meters, and node changes are then sorted by type
 * to the strips they concern. Both strip arrays are addressed by strip index, while the layer's
 * entries turn a column position into such an index, so a new layer only changes visibility and
 * place. A changed selection is put off to the message loop and handled there from the current
 * model value.
 */
#include "mixer/fadersection.h"

#include "mixer/faderlayers.h"
#include "mixer/strips/stripnodes.h"

#include <cmath>

namespace StripColumns
{
// Dividing by 256 gives dB and by 20 the power of ten: -1536 is -6 dB, so 10^-0.3 or about 0.5,
// and 0 gives 1.0. A strip without the meter may pass null.
void showGainReduction (gMeter* meter, int16_t value)
{
    // The value is the gain in 1/256 dB (0 without reduction); the meter takes it as a linear gain.
    if (meter != nullptr)
        meter->setLevel (std::pow (10.0f, static_cast<float> (value) / (256.0f * 20.0f)), 0);
}

void applyMeterSet (const Cmessage& record, std::array<std::unique_ptr<MixerStrip>, 80>& mixers,
                    std::array<std::unique_ptr<ChannelStrip>, 80>& channels)
{
    // Neither the index nor the pointer is checked, so both arrays must be completely filled
    // before the first meter set arrives.
    auto fader = [&] (int i) -> mFader& { return channels[static_cast<size_t> (i)]->getFader(); };
    switch (record.index)
    {
        case 0:
            for (int i = 0; i < 70; ++i)
                fader (i).setMeterLevel (strips::meterFloat (record, i), 0);
            break;
        case 2: fader (Croot::kMainMono).setMeterLevel (strips::meterFloat (record, 24), 0); break;
        // Values 16 to 23 go to the eight DCA strips; 24 and 25 feed meter channels 0 and 1 of the
        // same main fader.
        case 5:
            for (int i = 0; i < 8; ++i)
                fader (strips::kFirstDca + i).setMeterLevel (strips::meterFloat (record, 16 + i), 0);
            fader (Croot::kMainStereo).setMeterLevel (strips::meterFloat (record, 24), 0);
            fader (Croot::kMainStereo).setMeterLevel (strips::meterFloat (record, 25), 1);
            break;
        // The 96 words lie in four runs: 0-31 gates and 32-63 dynamics of strips 0-31, 64-87
        // dynamics of strips 48-71, 88-95 the faders of strips 0-7. Word 69, for example, is j = 5
        // and belongs to strip 53.
        case 16:
            for (int i = 0; i < 32; ++i)
            {
                showGainReduction (mixers[static_cast<size_t> (i)]->getGateMeter(), strips::meterWord (record, i));
                showGainReduction (mixers[static_cast<size_t> (i)]->getDynMeter(), strips::meterWord (record, 32 + i));
            }
            for (int j = 0; j < 24; ++j)
                showGainReduction (mixers[static_cast<size_t> (48 + j)]->getDynMeter(), strips::meterWord (record, 64 + j));
            // The fader takes the raw 16-bit word here, without the conversion to linear gain that
            // showGainReduction makes.
            for (int j = 0; j < 8; ++j)
                fader (j).setGainReduction16 (strips::meterWord (record, 88 + j));
            break;
        default: break;
    }
}

bool takesNodeChange (const Cmessage& record, std::array<std::unique_ptr<MixerStrip>, 80>& mixers,
                      std::array<std::unique_ptr<ChannelStrip>, 80>& channels)
{
    // Standing first, this drops meter sets too while there is no console, and it lets a caller
    // that gets true use consoleRoot unchecked.
    if (consoleRoot == nullptr)
        return false;
    if (strips::isMeterSet (record))
    {
        applyMeterSet (record, mixers, channels);
        return false;
    }
    return record.kind == 'N';
}

void showBusMaster (std::array<std::unique_ptr<ChannelStrip>, 80>& channels)
{
    for (int i = 0; i < Croot::kFirstMatrix; ++i)
    {
        ChannelStrip& strip = *channels[static_cast<size_t> (i)];
        // The setting goes in before setChannel and repaint, so both already run with the new
        // value.
        strip.setBusMaster (strips::busmaster());
        strip.setChannel (i);
        strip.repaint();
    }
}
} // namespace StripColumns

FaderSection::FaderSection (MixerOwner& ownerComponent) : owner (ownerComponent)
{
    setName ("FaderSection");
    for (int i = 0; i < kStrips; ++i)
    {
        channelStrips[static_cast<size_t> (i)] = std::make_unique<ChannelStrip> (owner, i);
        addAndMakeVisible (*channelStrips[static_cast<size_t> (i)]);
        mixerStrips[static_cast<size_t> (i)] = std::make_unique<MixerStrip> (owner, i);
        addAndMakeVisible (*mixerStrips[static_cast<size_t> (i)]);
    }
    // Taken from the model at the start, so that the first change of selection also repaints the
    // strip that loses the frame.
    shownSelection = strips::selectedStrip();
    // Registered after the loop, because a record may arrive from here on and its handling
    // dereferences the strips.
    registration = recordReceivers().add (RecordReceivers::faderSection, [this] (const Cmessage& record) { handleMessage (record); });
}

FaderSection::~FaderSection()
{
    // The receiver goes first: in the other order a record could still post an update after the
    // pending one was cancelled.
    registration.reset();
    cancelPendingUpdate();
}

void FaderSection::showBank()
{
    const Cuserbank* layer = FaderLayers::activeLayer();
    if (layer == nullptr)
        return;
    // Hiding all columns first takes away the strips that belong only to the previous layer.
    for (int i = 0; i < kStrips; ++i)
    {
        mixerStrips[static_cast<size_t> (i)]->setVisible (false);
        channelStrips[static_cast<size_t> (i)]->setVisible (false);
    }
    const int count = layer->count->getValue();
    // An entry of 80 or more has no strip here: its column stays blank but still counts towards
    // the width.
    for (int k = 0; k < count; ++k)
        if (const int e = FaderLayers::entry (*layer, k); e < kStrips)
        {
            mixerStrips[static_cast<size_t> (e)]->setVisible (true);
            channelStrips[static_cast<size_t> (e)]->setVisible (true);
        }
    if (count != shownCount)
    {
        // Set before setBounds, whose resized call lays out shownCount columns. A layer of 16
        // columns makes the section 752 pixels wide.
        shownCount = count;
        setBounds (getX(), getY(), count * kStripWidth, kHeight);
    }
    else
    {
        // With an equal count the size stays the same and JUCE would not call resized, yet the
        // order of the strips may be new.
        resized();
    }
    for (int i = 0; i < kStrips; ++i)
    {
        channelStrips[static_cast<size_t> (i)]->setChannel (i);
        mixerStrips[static_cast<size_t> (i)]->refresh();
    }
}

// Position k gives the place and the entry gives the strip: the strip named by entry 3 goes to x =
// 141. If a layer names a strip twice, it ends up in the later column, as a component has only one
// place.
void FaderSection::resized()
{
    const Cuserbank* layer = FaderLayers::activeLayer();
    if (layer == nullptr)
        return;
    for (int k = 0; k < shownCount; ++k)
        if (const int e = FaderLayers::entry (*layer, k); e < kStrips)
        {
            mixerStrips[static_cast<size_t> (e)]->setBounds (kStripWidth * k, 0, kStripWidth, MixerStrip::kHeight);
            channelStrips[static_cast<size_t> (e)]->setBounds (kStripWidth * k, 304, kStripWidth, ChannelStrip::kHeight);
        }
}

void FaderSection::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xff000000)); }

//==============================================================================
void FaderSection::eachChannelStrip (const Cmessage& record)
{
    for (auto& strip : channelStrips)
        strip->handleMessage (record);
}

void FaderSection::eachMixerStrip (const Cmessage& record)
{
    for (auto& strip : mixerStrips)
        strip->handleMessage (record);
}

// The result is false on each path, whether or not a strip took the record.
bool FaderSection::handleMessage (const Cmessage& record)
{
    if (! StripColumns::takesNodeChange (record, mixerStrips, channelStrips))
        return false;

    const int t = record.type;
    const int x = record.index;
    // Used only as an address: comparing it with the model's leaves tells which parameter changed.
    const void* leaf = record.pointer;
    auto mixer = [&] (int i) { mixerStrips[static_cast<size_t> (i)]->handleMessage (record); };
    auto channel = [&] (int i) { channelStrips[static_cast<size_t> (i)]->handleMessage (record); };
    Clocalprefs& prefs = *consoleRoot->guiPrefs;

    switch (t)
    {
        case NodeType::StripConfig:
        case NodeType::Mix:
            if (x < strips::kConsoleStrips)
            {
                mixer (x);
                channel (x);
            }
            else if (x < kStrips)
            {
                channel (x);
            }
            // The name or colour of a bus, matrix or DCA shows on every strip.
            if (t == NodeType::StripConfig && ((x >= Croot::kFirstBus && x <= 69) || x > 71))
                for (int i = 0; i < kStrips; ++i)
                {
                    // Indices 70 and 71 do not lead here. Strip x may get the same record a second
                    // time, so its handling must bear repetition.
                    mixer (i);
                    channel (i);
                }
            break;
        case NodeType::Preamp: eachMixerStrip (record); break;
        case NodeType::Gate:
        case NodeType::Dynamics:
        case NodeType::Equaliser:
        case NodeType::EqBand:
            if (x < strips::kConsoleStrips)
                mixer (x);
            break;
        case NodeType::Insert:
            if (Cchannel* c = strips::channel (x); c != nullptr && c->insert != nullptr && leaf == c->insert->on)
                mixer (x);
            break;
        case NodeType::Send:
            // The channel strip hears only of the level or switch of one of its own sends, while
            // the mixer strip below gets each send record.
            if (Cchannel* c = strips::channel (x); c != nullptr && x < Croot::kFirstBus)
                for (const Cchsend* send : c->mix->sends)
                    if (leaf == send->level || leaf == send->on)
                        channel (x);
            if (x < kStrips)
                mixer (x);
            break;
        case NodeType::Automix:
            if (x < 8)
                channel (x);
            break;
        case NodeType::Dca:
        case NodeType::MuteGroups:
        case NodeType::ConsolePrefs:
        case NodeType::AutomixEnable: eachChannelStrip (record); break;
        case NodeType::LinkTable:
            eachChannelStrip (record);
            eachMixerStrip (record);
            break;
        case NodeType::SoloSwitches:
            // Strips from the first bus up get any solo change; those below it only the change of
            // their own switch.
            for (int i = 0; i < kStrips; ++i)
                if (i >= Croot::kFirstBus || leaf == strips::soloSwitch (i))
                    channel (i);
            break;
        case NodeType::EditorLocal:
            if (leaf == strips::busmasterLeaf())
                StripColumns::showBusMaster (channelStrips);
            break;
        case NodeType::EditorPrefs:
            if (leaf == prefs.fdrfine)
                eachChannelStrip (record);
            else if (const Cuserbank* layer = FaderLayers::activeLayer(); layer != nullptr && leaf == layer->count)
            {
                // MousePad::drop sets this flag to 1 and the pad's destructor clears it. While it
                // is 0, a changed column count does not lay out the section again.
                if (strips::valueOf (localTree() != nullptr ? localTree()->activechannelsort : nullptr) != 0)
                    showBank();
            }
            else if (leaf == prefs.activebank)
                showBank();
            break;
        case NodeType::Group:
            if (leaf == strips::selidxLeaf())
                triggerAsyncUpdate();
            break;
        default: break;
    }

    // Kept outside the switch, so that a haflags change refreshes the mixer strips even if a case
    // above has already handled the record.
    if (t == NodeType::Headamp || t == NodeType::Routing || leaf == consoleRoot->prefs->haflags)
        for (auto& strip : mixerStrips)
            strip->refresh();
    return false;
}

void FaderSection::handleAsyncUpdate()
{
    Cparam* selidx = strips::selidxLeaf();
    if (selidx == nullptr)
        return;
    // The record that caused the update is gone by now, so a new one is made from the leaf as it
    // stands.
    eachChannelStrip (selidx->changeRecord (false));
    const int selected = selidx->getValue();
    // Finds the column of the selected strip: with entries 4, 9, 2 and strip 9 selected,
    // activechannel becomes 1. If the layer lacks the strip, activechannel keeps its value.
    if (const Cuserbank* layer = FaderLayers::activeLayer())
        for (int k = 0; k < layer->count->getValue(); ++k)
            if (FaderLayers::entry (*layer, k) == selected)
            {
                consoleRoot->guiPrefs->activechannel->setValue (k);
                break;
            }
    owner.subscribeMeterSet (6);
    // The section paints nothing but its ground; of the mixer strips only the two whose selection
    // frame changes repaint.
    for (int i : { shownSelection, selected })
        if (i >= 0 && i < kStrips)
            mixerStrips[static_cast<size_t> (i)]->repaint();
    // Stored last, because the loop above still needs the previous strip to clear its frame.
    shownSelection = selected;
}
