#pragma once
// Pictures drawn by code once and then kept in the framework's image cache, each under a key of
// its own.

#include <juce_graphics/juce_graphics.h>

#include <functional>

// The cached picture of that key, or a fresh drawing that is then cached (an invalid drawing is
// not).
juce::Image cachedPicture (juce::int64 key, const std::function<juce::Image()>& draw);
// The same for a picture drawn into a transparent width x height image.
juce::Image cachedPicture (juce::int64 key, int width, int height, const std::function<void (juce::Graphics&)>& draw);
