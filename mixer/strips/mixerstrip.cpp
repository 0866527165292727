/*
 * Builds the part of a mixer column with gain, sends, gate, equaliser, dynamics and pan, and keeps
 * it in step with the console tree. The constructor creates only the controls that the strip's
 * index range and node call for, so a control the strip lacks stays a null pointer and later code
 * tests for it. refresh() then ties the controls to their leaves, because the head-amp, the send
 * types and the bus links decide which leaf a bar shows. handleMessage() compares the pointer in a
 * change record with those leaves and redoes the smallest part that depends on it. Clicks go the
 * other way: they toggle a leaf, or select the strip and open the matching tab.
 */
#include "mixer/strips/mixerstrip.h"

#include "mixer/channelsection.h"
#include "mixer/mixerpictures.h"
#include "mixer/strips/namefield.h"
#include "mixer/strips/stripnodes.h"
#include "mixer/strips/stripparts.h"
#include "model/console/cheadamp.h"
#include "model/queue/dispatcher.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/selectors/namepopup.h"

using juce::Colour;
using juce::Slider;
using juce::TextButton;

using StripParts::makeBar;

namespace
{
constexpr juce::uint32 kGrey = 0xff808080, kText = 0xffededed;
constexpr int kGrpType = 5; // a send of type "GRP": the bus is fed as a group

// A null leaf matches nothing, so a record with a null pointer is not mistaken for one about a
// control that has no leaf.
bool is (const void* pointer, const Cparam* leaf) { return leaf != nullptr && pointer == leaf; }

// The mask keeps the index within eight colours: colour 10 gives entry 2, the same as colour 2.
Colour scribble (int strip) { return Colour (kScribbleColours[strips::colourOf (strip) & 7]); }

std::unique_ptr<iButton> makePictureSwitch (MixerPictures::StripButton which)
{
    auto button = std::make_unique<iButton>();
    button->setImages (MixerPictures::stripButton (which, false), MixerPictures::stripButton (which, true));
    button->setTriggeredOnMouseDown (true);
    return button;
}

void showLeafOn (juce::Button& button, const Cparam* leaf)
{
    // Only the value 1 shows as on. With a notification the toggle would reach buttonClicked() as
    // if the user had clicked.
    button.setToggleState (leaf != nullptr && leaf->getValue() == 1, juce::dontSendNotification);
}

// Binds a bar to a leaf (range and value without notification) and shows it; null hides it.
void bindBar (xFader& bar, Cparam* leaf)
{
    if (leaf == nullptr)
    {
        bar.setVisible (false);
        return;
    }
    // setParam is kept for a change of leaf; a bar already bound to this one just re-reads its
    // value.
    if (bar.getParam() != leaf)
        bar.setParam (leaf);
    else
        bar.refresh();
    bar.setVisible (true);
}
} // namespace

// Creates the controls but leaves some unbound: the gain bar, the value box, the phantom switch
// and the pair pan bars get their leaves in refresh(). Children added later lie above earlier
// ones.
MixerStrip::MixerStrip (MixerOwner& ownerComponent, int x) : owner (ownerComponent), strip (x)
{
    setName ("Mixer-Channelstrip");
    // Filled before the bars are made, since each bar takes its first colour from here and
    // setSendColour() relies on the two agreeing.
    sendColours.fill (Colour (kGrey));
    Cchannel* c = node();
    if (c == nullptr)
        return; // a DCA, or no console tree: an empty strip

    // bindGain() has the same limit of 40 and uses both controls without a null test, so the two
    // limits must change together.
    if (x < 40)
    {
        valueBox = std::make_unique<xTextbox>();
        valueBox->showUnit = false;
        valueBox->setFont (arialFont (14.0f, false));
        valueBox->setJustification (juce::Justification::centred);
        // Added hidden; bindGain() shows the box and the bar once there is a gain leaf.
        addChildComponent (*valueBox);
        gainBar = makeBar (false);
        addChildComponent (*gainBar);
    }

    if (isInput() || hasMatrixSends())
    {
        const int sends = isInput() ? kSends : kMatrixSends;
        const int pairs = isInput() ? kPairs : kMatrixPairs;
        for (int k = 0; k < sends; ++k)
        {
            auto& bar = sendBars[static_cast<size_t> (k)];
            bar = makeBar (false);
            bar->setColour (Slider::rotarySliderFillColourId, sendColours[static_cast<size_t> (k)]);
            // The tree may hold fewer sends than the strip has bars; a bar beyond the last send is
            // left unbound.
            if (c->mix != nullptr && k < static_cast<int> (c->mix->sends.size()))
                bar->setParam (c->mix->sends[static_cast<size_t> (k)]->level);
            addAndMakeVisible (*bar);
            // Only inputs get these buttons, for sends that feed a bus as a group. A button shares
            // the bounds of its bar.
            if (isInput())
            {
                auto& button = sendButtons[static_cast<size_t> (k)];
                button = std::make_unique<xButton> ("On", Colour (StripParts::kAccent));
                addChildComponent (*button);
            }
        }
        for (int j = 0; j < pairs; ++j)
        {
            pairPanBars[static_cast<size_t> (j)] = makeBar (true);
            addChildComponent (*pairPanBars[static_cast<size_t> (j)]);
        }
    }

    if (c->insert != nullptr)
    {
        insertButton = makePictureSwitch (MixerPictures::StripButton::insert);
        insertButton->leaf = c->insert->on;
        insertButton->refresh();
        insertButton->addListener (this);
        addAndMakeVisible (*insertButton);
    }
    if (x < 32)
    {
        // No leaf is set here, because the phantom leaf belongs to the head-amp and that depends
        // on the strip's source; bindGain() looks it up.
        phantomButton = makePictureSwitch (MixerPictures::StripButton::phantom);
        phantomButton->addListener (this);
        addAndMakeVisible (*phantomButton);
    }
    if (c->preamp != nullptr && (x < 40 || (x >= 64 && x < 70)))
    {
        polarityButton = makePictureSwitch (MixerPictures::StripButton::polarity);
        polarityButton->leaf = c->preamp->invert;
        polarityButton->refresh();
        polarityButton->addListener (this);
        addAndMakeVisible (*polarityButton);
    }

    // Each switch lies above the curve and the meter it covers, so that it takes their clicks.
    if (c->gate != nullptr)
    {
        gateGraph = std::make_unique<Cdyngraph> (kGraphPoints);
        gateMeter = std::make_unique<gMeter> (6);
        gateButton = StripParts::makeIndicator (c->gate->on, *this);
        for (juce::Component* part : { static_cast<juce::Component*> (gateGraph.get()), static_cast<juce::Component*> (gateMeter.get()),
                                       static_cast<juce::Component*> (gateButton.get()) })
            addAndMakeVisible (part);
    }
    if (c->eq != nullptr)
    {
        eqCurve = StripParts::makeEqCurve();
        addAndMakeVisible (*eqCurve);
        eqButton = StripParts::makeIndicator (c->eq->on, *this);
        addAndMakeVisible (*eqButton);
    }
    if (c->dyn != nullptr)
    {
        dynGraph = std::make_unique<Cdyngraph> (kGraphPoints);
        dynMeter = std::make_unique<gMeter> (5);
        dynButton = StripParts::makeIndicator (c->dyn->on, *this);
        for (juce::Component* part : { static_cast<juce::Component*> (dynGraph.get()), static_cast<juce::Component*> (dynMeter.get()),
                                       static_cast<juce::Component*> (dynButton.get()) })
            addAndMakeVisible (part);
    }
    if (c->mix != nullptr && c->mix->pan != nullptr)
    {
        panBar = makeBar (true);
        panBar->setParam (c->mix->pan);
        addAndMakeVisible (*panBar);
    }
}

MixerStrip::~MixerStrip()
{
    // The strip takes itself off its buttons before the members are destroyed. The send buttons
    // are not in the list because the constructor never adds the strip as their listener.
    for (juce::Button* b : { static_cast<juce::Button*> (insertButton.get()), static_cast<juce::Button*> (phantomButton.get()),
                             static_cast<juce::Button*> (polarityButton.get()), static_cast<juce::Button*> (gateButton.get()),
                             static_cast<juce::Button*> (eqButton.get()), static_cast<juce::Button*> (dynButton.get()) })
        if (b != nullptr)
            b->removeListener (this);
}

Cchannel* MixerStrip::node() const { return strips::channel (strip); }

Cparam* MixerStrip::pairLink (int j) const
{
    // A link leaf belongs to a pair and is looked up by the pair's first strip: pair 2 of an input
    // asks for kFirstBus + 4.
    return strips::linkLeafOf ((isInput() ? Croot::kFirstBus : Croot::kFirstMatrix) + 2 * j);
}

//==============================================================================
void MixerStrip::refresh()
{
    // The helpers below dereference node() without a test, so this check has to come first.
    Cchannel* c = node();
    if (c == nullptr)
        return;
    bindGain();
    if (gateGraph != nullptr)
        recomputeGate();
    if (eqCurve != nullptr)
        updateEqCurve();
    if (dynGraph != nullptr)
        recomputeDyn();
    if (isInput())
        bindInputSends();
    else if (hasMatrixSends())
        bindMatrixSends();
}

void MixerStrip::bindGain()
{
    if (strip >= 40)
        return;
    Cchannel& c = *node();
    const int source = c.config->source != nullptr ? c.config->source->getValue() : 0;
    // Source values count from 1 here and the lookup from 0: source 5 asks for head-amp source 4.
    // When no head-amp is found, the bar works the preamp's trim instead, and its colour tells
    // which of the two is shown.
    Cheadamp* headamp = c.config->source != nullptr ? findHeadampForSource (source - 1, true) : nullptr;

    Cparam* gain = headamp != nullptr ? headamp->gain : c.preamp->trim;
    gainBar->setColour (Slider::rotarySliderFillColourId, Colour (headamp != nullptr ? kHeadampGain : kTrimGain));
    if (gain != nullptr)
    {
        if (gainBar->getParam() != gain)
            gainBar->setParam (gain);
        else
            gainBar->refresh();
        valueBox->setParam (gain);
    }
    gainBar->setVisible (gain != nullptr);
    valueBox->setVisible (gain != nullptr);

    if (phantomButton != nullptr)
    {
        // The leaf follows the head-amp at every bind. Without a head-amp it is null, so the
        // switch shows off and is disabled.
        phantomButton->leaf = headamp != nullptr ? headamp->phantom : nullptr;
        showLeafOn (*phantomButton, phantomButton->leaf);
        phantomButton->setEnabled (phantomButton->leaf != nullptr);
    }
}

void MixerStrip::recomputeGate()
{
    // Needs a gate graph: callers test for it, and one exists only when the node has a gate, which
    // makes the dereference valid.
    StripParts::styleGraph (*gateGraph, node()->gate->on);
    gateGraph->computeGateCurve (strip);
}

void MixerStrip::recomputeDyn()
{
    StripParts::styleGraph (*dynGraph, node()->dyn->on);
    dynGraph->computeDynCurve (strip);
}

void MixerStrip::updateEqCurve()
{
    // Tested here because handleMessage() calls this for band and preamp records without checking
    // that the strip has a curve.
    if (eqCurve != nullptr)
        StripParts::loadEqCurve (*eqCurve, strip, strip < 48 ? 4 : 6, true);
}

void MixerStrip::setSendColour (int k, Colour colour)
{
    // The cached colour saves setting the slider's colour again when nothing changed, as refresh()
    // runs through all sends even if one alone was altered.
    Colour& shown = sendColours[static_cast<size_t> (k)];
    if (shown == colour)
        return;
    shown = colour;
    sendBars[static_cast<size_t> (k)]->setColour (Slider::rotarySliderFillColourId, colour);
}

void MixerStrip::bindInputSends()
{
    Cchmix& mix = *node()->mix;
    for (int k = 0; k < kSends; ++k)
    {
        Cchsend& send = *mix.sends[static_cast<size_t> (k)];
        xFader& bar = *sendBars[static_cast<size_t> (k)];
        xButton& button = *sendButtons[static_cast<size_t> (k)];
        const Colour bus = scribble (Croot::kFirstBus + k);
        // Types below 5 show a level bar, in the bus colour when the send is on and grey when it
        // is off. A group send has no level to show, so its bar is hidden and the button is bound
        // to the on leaf.
        if (send.type->getValue() < kGrpType)
        {
            setSendColour (k, send.on->getValue() != 0 ? bus : Colour (kGrey));
            bindBar (bar, send.level);
            button.setVisible (false);
        }
        else
        {
            bar.setVisible (false);
            button.setColour (TextButton::buttonOnColourId, bus);
            button.setColour (TextButton::textColourOnId, bus);
            button.setParam (send.on);
        }
    }
    // Must follow the loop above, which shows the bar of every send that is not a group; run
    // earlier, the bars hidden here would come back. With pair 1 linked, bar 2 keeps the level,
    // bar 3 is hidden and the pan bar shows the pan of send 2. A pair whose first send is a group
    // gets no pan bar, linked or not.
    for (int j = 0; j < kPairs; ++j)
    {
        Cchsend& first = *mix.sends[static_cast<size_t> (2 * j)];
        xFader& pan = *pairPanBars[static_cast<size_t> (j)];
        if (strips::valueOf (pairLink (j)) != 0 && first.type->getValue() < kGrpType)
        {
            sendBars[static_cast<size_t> (2 * j + 1)]->setVisible (false);
            sendButtons[static_cast<size_t> (2 * j + 1)]->setVisible (false);
            bindBar (pan, first.pan);
        }
        else
        {
            pan.setVisible (false);
        }
    }
}

void MixerStrip::bindMatrixSends()
{
    Cchmix& mix = *node()->mix;
    // Limits the work to sends that exist. With four sends the pair loop below stops after pair 1,
    // because 2 * 2 is not below 4.
    const int sends = juce::jmin (kMatrixSends, static_cast<int> (mix.sends.size()));
    for (int k = 0; k < sends; ++k)
    {
        Cchsend& send = *mix.sends[static_cast<size_t> (k)];
        setSendColour (k, send.on->getValue() != 0 ? scribble (Croot::kFirstMatrix + k) : Colour (kGrey));
        bindBar (*sendBars[static_cast<size_t> (k)], send.level);
    }
    // As with the inputs, the pairs come after the levels so that the second bar of a linked pair
    // stays hidden.
    for (int j = 0; j < kMatrixPairs && 2 * j < sends; ++j)
    {
        xFader& pan = *pairPanBars[static_cast<size_t> (j)];
        if (strips::valueOf (pairLink (j)) != 0)
        {
            sendBars[static_cast<size_t> (2 * j + 1)]->setVisible (false);
            bindBar (pan, mix.sends[static_cast<size_t> (2 * j)]->pan);
        }
        else
        {
            pan.setVisible (false);
        }
    }
}

//==============================================================================
bool MixerStrip::handleMessage (const Cmessage& record)
{
    // Every path returns false, even after a match, so the result does not tell the caller whether
    // the strip used the record.
    Cchannel* c = node();
    if (record.kind != 'N' || c == nullptr)
        return false;
    const int t = record.type;
    const void* leaf = record.pointer;

    // 1. The gain and the phantom power, wherever their records come from (a head-amp).
    if (gainBar != nullptr && is (leaf, gainBar->getParam()))
    {
        gainBar->refresh();
        valueBox->refresh();
    }
    else if (phantomButton != nullptr && is (leaf, phantomButton->leaf))
    {
        showLeafOn (*phantomButton, phantomButton->leaf);
    }

    // 2, 3. The links and colours of the buses (inputs) or matrices (the others).
    if ((t == NodeType::LinkTable || t == NodeType::StripConfig) && (isInput() || hasMatrixSends()))
    {
        const int first = isInput() ? Croot::kFirstBus : Croot::kFirstMatrix;
        const int count = isInput() ? kSends : kMatrixSends;
        for (int k = 0; k < count; ++k)
        {
            // Only even k is tested for links, as one leaf serves two neighbours. These records
            // belong to a bus or matrix, so they too must be handled before the index test.
            const bool mine = t == NodeType::LinkTable ? (k % 2 == 0 && is (leaf, strips::linkLeafOf (first + k)))
                                                        : is (leaf, strips::config (first + k)->color);
            if (! mine)
                continue;
            refresh();
            // The matrix labels are drawn in paint() and change between numbers, pair names and
            // "Pan" with the link, so rebinding the bars is not enough.
            if (t == NodeType::LinkTable)
                repaint();
            return false;
        }
    }

    // 4. The strip's own nodes.
    if (record.index != strip)
        return false;
    switch (t)
    {
        case NodeType::StripConfig:
            // Another source can mean another head-amp, which changes the gain leaf, the phantom
            // leaf and the bar's colour.
            if (strip < 40 && is (leaf, c->config->source))
                refresh();
            break;
        case NodeType::Preamp:
            // Besides the polarity and the gain, the hpf and hpon leaves matter here: a change of
            // either reloads the equaliser curve.
            if (polarityButton != nullptr && is (leaf, polarityButton->leaf))
                polarityButton->refresh();
            else if (gainBar != nullptr && is (leaf, gainBar->getParam()))
            {
                gainBar->refresh();
                valueBox->refresh();
            }
            else if (is (leaf, c->preamp->hpf) || is (leaf, c->preamp->hpon))
                updateEqCurve();
            break;
        case NodeType::Gate:
            if (gateGraph == nullptr)
                break;
            // The button depends on the on leaf alone, but any gate record leads to a new curve.
            // The dynamics below work the same way.
            if (is (leaf, c->gate->on))
                gateButton->refresh();
            recomputeGate();
            break;
        case NodeType::Dynamics:
            if (dynButton == nullptr)
                break;
            if (is (leaf, c->dyn->on))
                dynButton->refresh();
            recomputeDyn();
            break;
        case NodeType::Insert:
            if (insertButton != nullptr && is (leaf, insertButton->leaf))
                insertButton->refresh();
            break;
        case NodeType::Equaliser:
            if (eqButton != nullptr && is (leaf, c->eq->on))
            {
                eqButton->refresh();
                updateEqCurve();
            }
            break;
        case NodeType::EqBand: updateEqCurve(); break;
        case NodeType::Send:
        {
            if (! isInput() && ! hasMatrixSends())
                break;
            // Keeps the loop within both the bars built and the sends in the tree.
            const int count = juce::jmin (isInput() ? kSends : kMatrixSends, static_cast<int> (c->mix->sends.size()));
            for (int k = 0; k < count; ++k)
            {
                const Cchsend& send = *c->mix->sends[static_cast<size_t> (k)];
                // A new level leaves the layout and colours alone, so refreshing one bar is
                // enough.
                if (is (leaf, send.level))
                {
                    sendBars[static_cast<size_t> (k)]->refresh();
                    return false;
                }
                // Switching a send changes its bar's colour, hence the full refresh. The button is
                // refreshed for inputs only, because matrix sends have none.
                if (is (leaf, send.on))
                {
                    if (isInput())
                        sendButtons[static_cast<size_t> (k)]->refresh();
                    refresh();
                    return false;
                }
                // The type decides between bar and button, and the first type of a pair also
                // decides whether its pan bar appears.
                if (isInput() && is (leaf, send.type))
                {
                    refresh();
                    return false;
                }
            }
            // Reached when the leaf was no level, on or type leaf. Comparing with the bound leaf
            // means a pan bar reacts only to the send it was last bound to.
            for (auto& pan : pairPanBars)
                if (pan != nullptr && is (leaf, pan->getParam()))
                    pan->refresh();
            break;
        }
        case NodeType::Mix:
            if (panBar != nullptr && is (leaf, panBar->getParam()))
                panBar->refresh();
            break;
        default: break;
    }
    return false;
}

//==============================================================================
void MixerStrip::resized()
{
    if (valueBox != nullptr)
    {
        valueBox->setBounds (2, 1, 43, 19);
        gainBar->setBounds (2, 19, 43, 9);
    }
    if (insertButton != nullptr)
        insertButton->setBounds (2, 31, 14, 14);
    if (phantomButton != nullptr)
        phantomButton->setBounds (16, 31, 15, 14);
    if (polarityButton != nullptr)
        polarityButton->setBounds (31, 31, 14, 14);
    for (int k = 0; k < kSends; ++k)
    {
        if (sendBars[static_cast<size_t> (k)] == nullptr)
            continue;
        // Input rows are 8 pixels apart and 9 high, so neighbours share a line. Matrix rows are 22
        // apart, which leaves 10 pixels above each bar for its label.
        const juce::Rectangle<int> area = isInput() ? juce::Rectangle<int> (2, 48 + 8 * k, 43, 9) : juce::Rectangle<int> (2, 56 + 22 * k, 43, 12);
        sendBars[static_cast<size_t> (k)]->setBounds (area);
        if (sendButtons[static_cast<size_t> (k)] != nullptr)
            sendButtons[static_cast<size_t> (k)]->setBounds (area);
    }
    // Each pan bar lands on the second bar of its pair, which is hidden while the pan shows. For
    // input pair 1 both start at 56 + 16 = 48 + 8 * 3 = 72; for matrix pair 1 at 78 + 44 = 56 + 22
    // * 3 = 122.
    for (int j = 0; j < kPairs; ++j)
        if (auto& pan = pairPanBars[static_cast<size_t> (j)])
            pan->setBounds (isInput() ? juce::Rectangle<int> (2, 56 + 16 * j, 43, 8) : juce::Rectangle<int> (2, 78 + 44 * j, 43, 12));
    if (gateGraph != nullptr)
    {
        gateGraph->setBounds (2, 180, 39, 32);
        gateMeter->setBounds (40, 180, 4, 32);
        // The switch spans graph and meter together, x 2 to 45, so a click on either reaches it.
        gateButton->setBounds (2, 180, 43, 32);
        recomputeGate();
    }
    if (eqCurve != nullptr)
    {
        eqCurve->setBounds (2, 215, 43, 32);
        eqButton->setBounds (2, 215, 43, 32);
    }
    if (dynGraph != nullptr)
    {
        dynGraph->setBounds (2, 250, 39, 32);
        dynMeter->setBounds (40, 250, 4, 32);
        dynButton->setBounds (2, 250, 43, 32);
        recomputeDyn();
    }
    if (panBar != nullptr)
        panBar->setBounds (2, 285, 43, 19);
}

void MixerStrip::paint (juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    // The selection is read while painting, so the frame follows a new selection only when the
    // strip is repainted.
    selected = strips::selectedStrip() == strip;
    g.setColour (Colour (selected ? 0xff3e3e3e : 0xff212121));
    g.fillRect (getLocalBounds().reduced (1));
    if (selected)
    {
        g.setColour (Colour (StripParts::kAccent));
        // One pixel taller than the component, so the bottom edge is clipped and the frame stays
        // open below.
        g.drawRect (0, 0, w, h + 1, 1);
    }
    if (! hasMatrixSends())
        return;
    g.setColour (Colour (kText));
    g.setFont (arialFont (10.0f, false));
    // A label ends where its bar begins: label 1 runs from y 68 to 78, and bar 1 starts at 56 + 22
    // = 78.
    for (int i = 0; i < kMatrixSends; ++i)
        g.drawText (matrixSendLabel (i), 2, 46 + 22 * i, 43, 10, juce::Justification::centred, false);
}

juce::String MixerStrip::matrixSendLabel (int i) const
{
    static const char* const kPairLabels[3] = { "Mtx 1-2", "Mtx 3-4", "Mtx 5-6" };
    // Unlinked, index 2 gives "Mtx 3". Linked, index 2 gives "Mtx 3-4" and index 3 gives "Pan", as
    // the pan bar then takes the second row.
    if (strips::valueOf (pairLink (i / 2)) == 0)
        return "Mtx " + juce::String (i + 1);
    return i % 2 == 0 ? kPairLabels[i / 2] : "Pan";
}

void MixerStrip::buttonClicked (juce::Button* button)
{
    // A switching click changes a parameter and returns without selecting the strip or moving the
    // tab, even if no button below matches.
    if (isSwitchingClick())
    {
        // The leaf test matters for the phantom switch, whose leaf is null without a head-amp.
        // These buttons are refreshed at once after the toggle.
        for (iButton* b : { insertButton.get(), polarityButton.get(), phantomButton.get() })
            if (button == b && b->leaf != nullptr)
            {
                b->leaf->toggle();
                b->refresh();
                return;
            }
        for (xButton* b : { gateButton.get(), dynButton.get(), eqButton.get() })
            if (button == b)
            {
                b->toggleParam();
                return;
            }
        return;
    }

    // An ordinary click leaves the parameter alone. The value -1 means the button has no tab, and
    // then the strip is only selected.
    int tab = -1;
    if (button == insertButton.get() || button == polarityButton.get() || button == phantomButton.get())
        tab = ChannelRecordTargets::configTab;
    else if (button == gateButton.get())
        tab = ChannelRecordTargets::gateTab;
    else if (button == dynButton.get())
        tab = ChannelRecordTargets::dynTab;
    else if (button == eqButton.get())
        tab = ChannelRecordTargets::eqTab;
    if (tab >= 0)
        if (ChannelSection* section = owner.getChannelSectionOrNull())
            section->getTabBar().setCurrentTabIndex (tab, true);
    // Runs whether or not a channel section exists, so the click still selects the strip when
    // there is no tab bar to switch.
    if (Cparam* selidx = strips::selidxLeaf())
        selidx->setValue (strip);
}
