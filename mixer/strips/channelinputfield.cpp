/*
 * Lays out and draws one strip's name field over two level meters; setChannel stores the strip
 * index that paint reads later, so a change of strip reaches the caption through the repaint.
 */
#include "mixer/strips/channelinputfield.h"

#include "mixer/strips/stripnodes.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/selectors/stripnames.h"

ChannelInputfield::ChannelInputfield (MixerOwner& ownerComponent) : owner (ownerComponent)
{
    const Cchconfig* first = strips::config (0);
    const juce::String name (first != nullptr ? first->name->getString() : std::string());
    nameField.setText (name.isEmpty() ? juce::String (" ") : name);
    nameField.setColour (0);
    addAndMakeVisible (nameField);
    addAndMakeVisible (inMeter);
    addAndMakeVisible (outMeter);
}

void ChannelInputfield::setChannel (int x)
{
    strip = x;
    nameField.setChannel (x);
    inMeter.resetBars();
    outMeter.resetBars();
    // The bounds stay the same on a change of strip, so JUCE would not call resized by itself.
    inMeter.resized();
    outMeter.resized();
    repaint();
}

void ChannelInputfield::resized()
{
    nameField.setBounds (3, 3, 74, 54);
    inMeter.setBounds (2, 70, 41, 205);
    outMeter.setBounds (getWidth() / 2 - 4, 70, 41, 205);
}

void ChannelInputfield::paint (juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.setColour (juce::Colour (0xff111111));
    g.fillRect (2, 2, w - 4, h - 6);
    g.setColour (juce::Colour (0xffededed));
    g.setFont (arialFont (14.0f, false));
    g.drawText ("In", 4, h - 28, w / 2, 20, juce::Justification::centred, true);
    g.drawText ("Out", w / 2 - 4, h - 28, w / 2, 20, juce::Justification::centred, true);
    // The fixed strip name is added just when the strip has a name of its own. The test for a
    // config node comes before the table is indexed with strip.
    if (const Cchconfig* node = strips::config (strip); node != nullptr && ! node->name->getString().empty())
        g.drawText (kStripNames[strip], 0, 57, w, 18, juce::Justification::centred, true);
}
