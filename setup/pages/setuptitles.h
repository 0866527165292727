#pragma once
// The group titles of the setup pages: Arial bold 15 (or plain for a label) in the text colour,
// left-aligned and vertically centred in a box 30 pixels high.

#include <juce_graphics/juce_graphics.h>

#include <span>

struct SetupTitle
{
    const char* text;
    int x, y;
    int width = 200;
    bool bold = true;
};

void drawSetupTitles (juce::Graphics& g, std::span<const SetupTitle> titles);
