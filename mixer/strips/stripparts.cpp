/*
 * Builds the small controls and brings curves in line with the console tree. The make functions
 * pass ownership to the caller, who still has to place and show the control. styleGraph and
 * loadEqCurve read the leaves once per call, so they must run again after a leaf changes.
 */
#include "mixer/strips/stripparts.h"

#include "mixer/strips/stripnodes.h"

using juce::Colour;

namespace StripParts
{
std::unique_ptr<xFader> makeBar (bool pan)
{
    auto bar = std::make_unique<xFader> (1);
    bar->setSliderStyle (juce::Slider::LinearBar);
    if (pan)
    {
        bar->setColour (juce::Slider::backgroundColourId, Colour (0x00000000));
        bar->setColour (juce::Slider::rotarySliderFillColourId, Colour (kAccent));
        bar->setColour (juce::Slider::textBoxOutlineColourId, Colour (0xff4b4b4b));
        // The pan leaves have 101 steps, 0-100, so step 50 is -100 + 50 * 2 = 0, the centre.
        bar->setDoubleClickReturnValue (true, 50.0);
    }
    return bar;
}

std::unique_ptr<xButton> makeIndicator (Cparam* leaf, juce::Button::Listener& owner)
{
    auto button = std::make_unique<xButton> ("", Colour (kAccent));
    button->setColour (juce::TextButton::buttonColourId, Colour (0x00000000));
    button->setColour (juce::TextButton::buttonOnColourId, Colour (0x00000000));
    button->setColour (juce::TextButton::textColourOnId, Colour (kAccent));
    button->setColour (juce::TextButton::textColourOffId, Colour (0x00000000));
    button->setParam (leaf);
    // Once the button is off its own listener list, the owner alone decides what a click does.
    button->removeListener (button.get());
    button->addListener (&owner);
    return button;
}

std::unique_ptr<CeqCurve> makeEqCurve()
{
    auto curve = std::make_unique<CeqCurve>();
    curve->setBandCount (0);
    for (int i : { 0, 1 })
    {
        curve->setLineColour (i, Colour (kAccent));
        curve->setFillColour (i, Colour (kAccent).withAlpha (0.35f));
    }
    return curve;
}

void styleGraph (Cdyngraph& graph, const Cparam* on)
{
    const bool active = on != nullptr && on->getValue() != 0;
    graph.lineWidth = active ? 2.2f : 1.0f;
    graph.curveColour = Colour (active ? kAccent : kInactive);
}

void loadEqCurve (CeqCurve& curve, int x, int bandCount, bool lowCut)
{
    const Cchannel* c = strips::channel (x);
    if (c == nullptr || c->eq == nullptr)
        return;
    // From here on lowCut also vouches for the preamp and its low-cut leaves, which only strips
    // below 32 have.
    lowCut = lowCut && x < 32 && c->preamp != nullptr && c->preamp->hpf != nullptr;
    if (lowCut)
        curve.setLowCut (c->preamp->hpf->getFloat());
    // Asking for six bands on a four-band channel copies four.
    const int bands = juce::jmin (bandCount, static_cast<int> (c->eq->bands.size()));
    for (int b = 0; b < bands; ++b)
    {
        const Cpeqband& band = *c->eq->bands[static_cast<size_t> (b)];
        curve.setBand (x, b, band.type->getValue(), band.f->getFloat(), band.g->getFloat(), band.q->getFloat());
    }
    // Bit 0 is the equaliser and bit 1 the low cut: both on gives 1 + 2 = 3, the low cut alone 2.
    curve.mode = c->eq->on->getValue() + (lowCut ? 2 * c->preamp->hpon->getValue() : 0);
    curve.repaint();
}
} // namespace StripParts
