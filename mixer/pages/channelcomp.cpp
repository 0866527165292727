/*
 * Supplies the compressor and expander part of a dynamics page: which parameters the eight columns
 * show, which of them shape the curve, and the page's own selectors and captions. beginBinding
 * caches the strip's dynamics node in dyn and its automatic-time state in autoTime; bindOwn,
 * refreshOwn, columnShown and paintCaptions rely on these two, so beginBinding has to run before
 * them.
 */
#include "mixer/pages/channelcomp.h"

#include "mixer/strips/stripnodes.h"

namespace
{
const char* const kKneeLabels[] = { "0", "1", "2", "3", "4", "5" };
const char* const kModeLabels[] = { "Comp", "Exp" };
const char* const kEnvelopeLabels[] = { "Lin", "Log" };
const char* const kDetectorLabels[] = { "Peak", "RMS" };
const juce::Colour kText (0xffededed);

DynamicsPage::Shape compShape()
{
    // Type-11 scales beside every fader.
    return { 1, 2, 3, 2, { 190, 144, 62, 17 }, { 186, 160, 44, 114 }, { 232, 169, 38, 102 },
             { { 280, 280, 42, 11 }, { 330, 326, 46, 11 }, { 380, 375, 54, 11 }, { 450, 440, 52, 11 },
               { 500, 492, 59, 11 }, { 550, 550, 62, 11 }, { 670, 668, 42, 11 }, { 720, 713, 62, 11 } } };
}
} // namespace

ChannelComp::ChannelComp (MixerOwner& ownerComponent)
    : DynamicsPage (ownerComponent, "ChannelComp", compShape()),
      knee (true, kKneeLabels, 6, 16, kText),
      mode (false, kModeLabels, 2, 62, kText),
      envelope (true, kEnvelopeLabels, 2, 19, kText),
      detector (true, kDetectorLabels, 2, 19, kText)
{
    autoButton.setButtonText ("Auto Time");
    addAndMakeVisible (autoButton);
    addAndMakeVisible (knee);
    addAndMakeVisible (mode);
    addAndMakeVisible (envelope);
    addAndMakeVisible (detector);
    placeOwn();
}

// Returns false for a strip without a dynamics node, before out is touched. Otherwise sharedLeaves
// fills the common part and the faders follow in the order of the Column enum, which columnShown
// relies on; reorder both together.
bool ChannelComp::leavesOf (int strip, Leaves& out) const
{
    const Cchannel* c = strips::channel (strip);
    const Cchcomp* d = c != nullptr ? c->dyn : nullptr;
    if (d == nullptr)
        return false;
    sharedLeaves (*d, out);
    out.faders = { d->ratio, d->mix, d->mgain, d->attack, d->hold, d->release, d->filter->type, d->filter->f };
    return true;
}

void ChannelComp::computeTransfer() { getTransferGraph().computeDynCurve (channel); }

// Names the parameters that alter the transfer curve; a further input to the curve belongs here
// too. The null test covers the time before the first binding.
bool ChannelComp::shapesTransfer (const Cparam* p) const
{
    return dyn != nullptr && (p == dyn->thr || p == dyn->knee || p == dyn->ratio || p == dyn->on || p == dyn->mode);
}

// With automatic times on, columns 3 to 5 drop out: 2 and 6 each pass one comparison, 4 passes
// neither.
bool ChannelComp::columnShown (int i) const { return ! autoTime || i < attackColumn || i > releaseColumn; }

// Reads the node without a null test, so it may run only for a strip on which leavesOf returns
// true.
void ChannelComp::beginBinding()
{
    dyn = strips::channel (channel)->dyn;
    autoTime = dyn->autoOn->getValue() == 1;
}

void ChannelComp::bindOwn()
{
    autoButton.setParam (dyn->autoOn);
    mode.setParam (dyn->mode);
    detector.setParam (dyn->det);
    if (autoTime)
        envelope.setVisible (false);
    else
        envelope.setParam (dyn->env);
    knee.setParam (dyn->knee);
}

bool ChannelComp::refreshOwn (const Cparam* p)
{
    if (p == dyn->autoOn)
    {
        // The switch decides which columns and captions exist, so refreshing the button alone is
        // not enough: the strip is bound again and the page repainted.
        autoButton.refresh();
        setChannel (channel);
        repaint();
        return true;
    }
    for (rButton* selector : { &mode, &envelope, &detector, &knee })
        if (p == selector->getParam())
        {
            selector->refresh();
            return true;
        }
    return false;
}

void ChannelComp::paintCaptions (juce::Graphics& g)
{
    const auto centred = juce::Justification::centred;
    g.drawText ("Knee", 334, 116, 50, 18, juce::Justification::centredLeft, false);
    g.drawText ("Threshold", 160, 274, 95, 18, centred, false);
    g.drawText ("GR", 240, 274, 20, 18, centred, false);
    g.drawText ("Ratio", 270, 274, 50, 18, centred, false);
    g.drawText ("Mix", 320, 274, 50, 18, centred, false);
    g.drawText ("Gain", 370, 274, 50, 18, centred, false);
    if (! autoTime)
    {
        g.drawText ("Attack", 440, 274, 50, 18, centred, false);
        g.drawText ("Hold", 490, 274, 50, 18, centred, false);
        g.drawText ("Release", 540, 274, 50, 18, centred, false);
    }
    if (bound && leaves.keysrc != nullptr)
        g.drawText ("Key Source", 620, 118, 95, 18, juce::Justification::centredLeft, false);
    g.drawText ("Type", 660, 274, 50, 18, centred, false);
    g.drawText ("Frequency", 700, 274, 80, 18, centred, false);
}

void ChannelComp::placeOwn()
{
    mode.setBounds (213, 116, 124, 18);
    knee.setBounds (334, 20, 43, 96);
    envelope.setBounds (386, 30, 43, 38);
    detector.setBounds (386, 74, 43, 38);
    autoButton.setBounds (470, 114, 78, 24);
}
