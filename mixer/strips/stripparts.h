#pragma once
// The small controls that the mixer strips and the bus and matrix sections build alike: value and
// pan bars, the transparent switches over a curve, the equaliser overview curve, the style of a
// transfer curve by its switch, and the equaliser bands copied into a curve.

#include "model/tree/cnode.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"
#include "widgets/curves/curves.h"
#include "widgets/curves/curves_dyn.h"

#include <memory>

namespace StripParts
{
inline constexpr juce::uint32 kAccent = 0xff63a9ff, kInactive = 0xff808080;

// A horizontal bar slider; a pan bar has a transparent ground (the pan display), the accent
// colour and returns to its middle step on a double click.
std::unique_ptr<xFader> makeBar (bool pan);
// A switch laid over a curve: it draws nothing, shows its leaf and leaves the clicks to its
// owner (the listener given), which switches the leaf or opens its page.
std::unique_ptr<xButton> makeIndicator (Cparam* leaf, juce::Button::Listener& owner);
// The equaliser curve of an overview: no band handles, the accent colour.
std::unique_ptr<CeqCurve> makeEqCurve();
// A transfer curve drawn thick and blue while its processing is on, thin and grey while off.
void styleGraph (Cdyngraph& graph, const Cparam* on);
// Copies the first bandCount bands of strip x's equaliser into the curve, with the low cut of a
// channel (x < 32) when lowCut is set; the curve's mode follows "eq/on" (and the low cut).
void loadEqCurve (CeqCurve& curve, int x, int bandCount, bool lowCut);
} // namespace StripParts
