#pragma once
// The pictures of the EQ, Config and Channel pages, drawn by code at their pixel sizes and kept in the
// framework's image cache: the EQ page's low-cut switch (48 x 48, dark off, cyan on) and band on
// switch (36 x 36, blank off, a power symbol on blue); the Config and Channel pages' switches
// (24 x 24, normal and pressed), and their chain icons (40 x 36, the EQ's 84 x 36), on and off.

#include <juce_graphics/juce_graphics.h>

namespace ChannelPictures
{
juce::Image lowCutSwitch (bool on);
juce::Image bandOnSwitch (bool on);

// The 24 x 24 switches of the Config page.
enum class Switch
{
    linkToRight, // the first strip of a pair: the link points right
    linkToLeft,
    phantom,
    polarity,
    lowCut,
    delay,
    insert,
    insertPosition,
    pre,  // the insert before the processing
    post, // the insert after it
    mainStereo,
    mono,
};
juce::Image switchPicture (Switch which, bool pressed);

// Chain icons of the signal flow, on or off.
enum class Chain
{
    phantom,
    delay,
    lowCut,
    gate,
    eq,  // 84 x 36
    dyn,
};
juce::Image chainIcon (Chain which, bool on);
} // namespace ChannelPictures
