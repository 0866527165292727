/*
 * Fits the shared dynamics page to the noise gate by handing it a layout, the gate's parameter
 * leaves and the captions, and by adding one control of its own, the mode selector. leavesOf
 * supplies the leaves of a strip, bindOwn and refreshOwn keep the selector on the mode leaf, and
 * shapesTransfer names the leaves on which the drawn transfer curve depends. The fader order is
 * shared: gateShape, the Column enum and the leaves must list the six columns alike.
 */
#include "mixer/pages/channelgate.h"

#include "mixer/pages/keysource.h"
#include "mixer/strips/stripnodes.h"

const char* const kGateModeLabels[5] = { "Exp 2:1", "Exp 3:1", "Exp 4:1", "Gate", "Ducker" };

namespace
{
DynamicsPage::Shape gateShape()
{
    // The range fader has the gate's threshold scale (type 4), the times and the filter plain
    // tick lines (type 11).
    return { 0, 1, 2, 1, { 208, 144, 62, 17 }, { 208, 160, 44, 114 }, { 260, 169, 38, 102 },
             { { 310, 305, 62, 4, 47 }, { 450, 440, 52, 11 }, { 500, 492, 59, 11 }, { 550, 550, 62, 11 },
               { 670, 668, 42, 11 }, { 720, 713, 62, 11 } } };
}
} // namespace

ChannelGate::ChannelGate (MixerOwner& ownerComponent)
    : DynamicsPage (ownerComponent, "ChannelGate", gateShape()), mode (true, kGateModeLabels, 5, 18, juce::Colour (0xffededed))
{
    addAndMakeVisible (mode);
    // Called here because a virtual call from the base constructor would not reach this class's
    // override.
    placeOwn();
}

bool ChannelGate::leavesOf (int strip, Leaves& out) const
{
    const Cchannel* c = strips::channel (strip);
    const Cchgate* g = c != nullptr ? c->gate : nullptr;
    if (g == nullptr)
        return false;
    // False above means the strip has no gate, and out is then left untouched. The faders follow
    // the Column order, which shapesTransfer relies on when it indexes rangeColumn.
    sharedLeaves (*g, out);
    out.faders = { g->range, g->attack, g->hold, g->release, g->filter->type, g->filter->f };
    return true;
}

void ChannelGate::computeTransfer() { getTransferGraph().computeGateCurve (channel); }

bool ChannelGate::shapesTransfer (const Cparam* p) const
{
    // The times and the key filter are left out, as changing them does not count as reshaping the
    // curve.
    return p == leaves.thr || p == leaves.faders[rangeColumn] || p == leaves.on || p == leaves.mode;
}

void ChannelGate::bindOwn()
{
    mode.setParam (leaves.mode);
    // Subtracting the lowest step turns the value into a zero-based label index, so the lowest
    // mode lights "Exp 2:1" and the one three steps above it lights "Gate".
    lightRadioEntry (mode, leaves.mode->getValue() - leaves.mode->getMinStep());
}

bool ChannelGate::refreshOwn (const Cparam* p)
{
    if (p != leaves.mode)
        return false;
    lightRadioEntry (mode, leaves.mode->getValue() - leaves.mode->getMinStep());
    return true;
}

void ChannelGate::paintCaptions (juce::Graphics& g)
{
    const auto left = juce::Justification::centredLeft;
    const auto centred = juce::Justification::centred;
    g.drawText ("Mode", 336, 120, 50, 18, left, false);
    g.drawText ("Threshold", 200, 274, 95, 18, left, false);
    g.drawText ("GR", 268, 274, 20, 18, left, false);
    g.drawText ("Range", 308, 274, 95, 18, left, false);
    g.drawText ("Key Source", 620, 118, 95, 18, left, false);
    g.drawText ("Attack", 440, 274, 50, 18, centred, false);
    g.drawText ("Hold", 490, 274, 50, 18, centred, false);
    g.drawText ("Release", 540, 274, 50, 18, centred, false);
    g.drawText ("Type", 660, 274, 50, 18, centred, false);
    g.drawText ("Frequency", 700, 274, 80, 18, centred, false);
}

void ChannelGate::placeOwn() { mode.setBounds (336, 28, 68, 90); }
