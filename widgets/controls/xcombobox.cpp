/*
 * Maps a leaf's steps to item positions and back. setParam shows the leaf and starts listening,
 * refresh selects its item silently, and comboBoxChanged writes the user's choice.
 */
#include "widgets/controls/xcombobox.h"

#include "widgets/look/widgetcolours.h"

xCombobox::xCombobox() : juce::ComboBox ("xCombobox")
{
    setColour (outlineColourId, juce::Colour (WidgetColours::outline));
    setColour (backgroundColourId, juce::Colour (WidgetColours::darkField));
    setColour (textColourId, juce::Colour (WidgetColours::text));
    setColour (arrowColourId, juce::Colour (WidgetColours::accent));
}

void xCombobox::setParam()
{
    if (leaf == nullptr)
        return;
    setVisible (true);
    // JUCE drops a repeated listener, so binding again is harmless.
    addListener (this);
    refresh();
}

void xCombobox::refresh()
{
    if (leaf == nullptr)
        return;
    // With a lowest step of 1, a leaf at 3 selects position 2.
    const int position = leaf->getValue() - leaf->getMinStep();
    if (position >= 0 && position < getNumItems())
        setSelectedItemIndex (position, juce::dontSendNotification);
    else
        setSelectedId (0, juce::dontSendNotification);
}

void xCombobox::comboBoxChanged (juce::ComboBox*)
{
    if (leaf == nullptr)
        return;
    // A typed text that is no item (position -1) selects the lowest step.
    const int position = getSelectedItemIndex();
    leaf->setValue (position < 0 ? leaf->getMinStep() : leaf->getMinStep() + position);
}
