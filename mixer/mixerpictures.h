#pragma once
// The mixer's own pictures, drawn by code at their pixel sizes and kept in the framework's image
// cache: the channel section's ten tab icons (36 x 36, normal and lit), the channel strip's
// send-on button (24 x 24, normal and pressed) and its two stereo-link symbols (14 x 13, one per
// side of a pair), and the mixer strip's insert and polarity (14 x 14) and phantom power
// (15 x 14) buttons, normal and pressed; the 36 x 36 buttons of the Mixer page and the user
// sections (save, load and move a fader layer, edit it, show its upper strips).

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace MixerPictures
{
inline constexpr int kTabIcons = 10;

// Tab icon 0-9 ("Mixer" ... "FX5 - 8"), normal or lit.
juce::Image tabIcon (int tab, bool lit);

juce::Image sendOnNormal();
juce::Image sendOnPressed();
// The stereo-link symbol of the first strip of a linked pair (even index), drawn at its right edge
// and pointing at its partner on the right, and of the second strip, pointing left.
juce::Image linkToRight();
juce::Image linkToLeft();

enum class StripButton
{
    insert,
    polarity,
    phantom
};
juce::Image stripButton (StripButton which, bool pressed);

// The mixer's picture of that key (below 256 the pictures above; the pages' own from 256 up),
// drawn once and then taken from the image cache.
juce::Image cachedPicture (int key, const std::function<juce::Image()>& draw);
enum class PanelButton
{
    save,
    load,
    move,
    edit,
    showMixer
};
juce::Image panelButton (PanelButton which, bool pressed);
} // namespace MixerPictures
