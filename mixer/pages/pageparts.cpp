/*
 * Applies the shared looks to value boxes and pan faders, and feeds the in/out field from meter
 * records.
 */
#include "mixer/pages/pageparts.h"

#include "mixer/strips/stripnodes.h"

void useValueBoxLook (xTextbox& box)
{
    box.setColour (juce::TextEditor::outlineColourId, juce::Colour (0xff111111));
    box.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0xff111111));
    box.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
}

void usePanFaderLook (xFader& fader, int centreStep)
{
    fader.setSliderStyle (juce::Slider::LinearBar);
    fader.setColour (juce::Slider::backgroundColourId, juce::Colours::transparentBlack);
    fader.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xff63a9ff));
    fader.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xff4b4b4b));
    // The return value is a step, not a pan position: the default 50 is the middle of 0-100.
    fader.setDoubleClickReturnValue (true, centreStep);
}

bool showInOutMeters (ChannelInputfield& field, const Cmessage& record)
{
    // The record is checked before either meter is touched, so false means nothing changed and the
    // caller can try its own handling.
    if (! strips::isMeterSet (record) || record.index != 6)
        return false;
    field.getInMeter().setLevel (strips::meterFloat (record, 0), 0);
    field.getOutMeter().setLevel (strips::meterFloat (record, 3), 0);
    return true;
}
