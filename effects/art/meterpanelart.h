#pragma once
// The artwork of the effect panels with meters and overlays: the graphic equalisers, the
// combinator, the de-esser, the limiter and the Halden exciter. Drawn by code at the sizes the
// panels place them at and kept in the framework's image cache.

#include <juce_graphics/juce_graphics.h>

namespace PanelArt
{
//==============================================================================
// Graphic equaliser.

// The band names written upwards, one 21-pixel column each: 651 x 38.
juce::Image geqLabelStrip();
// "LEVEL" written upwards: 14 x 40.
juce::Image geqLevelCaption();
// A corner piece beside the faders naming the boost (upper) or cut (lower) half: 17 x 24.
juce::Image geqCorner (bool upper);
// The title of the four equaliser types: 240 x 22.
juce::Image geqTitle (bool dual, bool trueEq);
inline constexpr int kGeqTitleWidth = 240, kGeqTitleHeight = 22;

//==============================================================================
// Combinator.

// The colour of band 0-4, low to high.
juce::Colour combiBandColour (int band);
// Band k's selector row: state 0 plain, 1 selected, 2 locked: 80 x 13.
juce::Image combiRow (int band, int state);
// The legend of a meter mode (0 "GR", 1 "PEAK", 2 "SBC"): 180 x 12.
juce::Image combiLegend (int mode);
// The scale between two band meters, for peak levels or for gain (GR and SBC): 26 x 132. The
// meters' LED j sits at y 3 + 6j of it.
juce::Image combiScale (bool peak);
// The marker of a band's gain beside its meter: 7 x 5.
juce::Image combiGainMarker (int band);
// The plate over the A/B button's place of the stereo type: 40 x 32.
juce::Image combiCover();
inline constexpr int kCombiButtonWidth = 40, kCombiButtonHeight = 32;

//==============================================================================
// De-esser.

// Two titles stacked, stereo above and dual below: 80 x 28.
juce::Image deesserTitle();
// Two captions stacked, the dual type's above and the stereo type's below: 104 x 24.
juce::Image deesserCaption();
// Six 7-pixel rows: side A, side B, left, right, middle, sides: 60 x 42.
juce::Image deesserSectionLabels();
// The caption of the "MS" switch: 52 x 10.
juce::Image deesserMsLabel();

//==============================================================================
// Limiter and Halden.

// The gain-reduction scale between the limiter's two meters, 3 to 18 dB: 16 x 101.
juce::Image limiterScale();
// A segment of the correlation indicator in look 0-2: 12 x 10.
juce::Image haldenSegment (int look);
// The scale under the correlation indicator: 170 x 14.
juce::Image haldenScale();
} // namespace PanelArt
