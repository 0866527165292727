#include "mixer/pages/channelmixer.h"

#include "mixer/strips/stripnodes.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/selectors/stripnames.h"

ChannelMixer::ChannelMixer (MixerOwner& ownerComponent) : owner (ownerComponent)
{
    setName ("Mixer");
    shownStrip = juce::jlimit (0, strips::kConsoleStrips - 1, strips::selectedStrip());
    nameField.setChannel (shownStrip);
    meter.setStereo();
    meter.setLight();
    addAndMakeVisible (nameField);
    addAndMakeVisible (meter);
}

ChannelMixer::~ChannelMixer() { cancelPendingUpdate(); }

void ChannelMixer::showSelectedStrip (int strip)
{
    shownStrip = strip;
    triggerAsyncUpdate();
}

void ChannelMixer::handleAsyncUpdate()
{
    nameField.setChannel (shownStrip);
    repaint (defaultNameArea());
}

void ChannelMixer::endMove() {}

void ChannelMixer::resized()
{
    nameField.setBounds (0, 1, 43, 30);
    meter.setBounds (1, 44, 43, 80);
}

void ChannelMixer::paint (juce::Graphics& g)
{
    const int h = getHeight();
    g.fillAll (juce::Colour (0xff000000));
    g.setColour (juce::Colour (0xff2f2f2f));
    g.fillRect (0, 0, kColumnWidth, h);
    if (h > 0)
    {
        g.setColour (juce::Colour (0xff8a8a8a));
        g.fillRect (42, 0, 1, h);
        g.fillRect (43, 0, 1, h);
    }
    g.setColour (juce::Colour (0xffededed));
    g.setFont (arialFont (12.0f, false));
    const int selected = strips::selectedStrip();
    if (selected >= 0 && selected < strips::kStrips)
        g.drawText (kStripNames[selected], defaultNameArea(), juce::Justification::centred, true);
}
