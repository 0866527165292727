/*
 * Supplies the key-source names, fills the box that lists them, and switches the key solo and
 * radio groups for the pages. A source's value is its index in the name table, so table order,
 * separators and item ids have to change together.
 */
#include "mixer/pages/keysource.h"

#include "link/consolelink.h"
#include "model/console/croot.h"

const char* const kKeySourceNames[kKeySources] = {
    "Self",
    "Channel 01", "Channel 02", "Channel 03", "Channel 04", "Channel 05", "Channel 06", "Channel 07", "Channel 08",
    "Channel 09", "Channel 10", "Channel 11", "Channel 12", "Channel 13", "Channel 14", "Channel 15", "Channel 16",
    "Channel 17", "Channel 18", "Channel 19", "Channel 20", "Channel 21", "Channel 22", "Channel 23", "Channel 24",
    "Channel 25", "Channel 26", "Channel 27", "Channel 28", "Channel 29", "Channel 30", "Channel 31", "Channel 32",
    "Aux 1", "Aux 2", "Aux 3", "Aux 4", "Aux 5", "Aux 6", "Aux 7", "Aux 8",
    "Fx Rtn 1L", "Fx Rtn 1R", "Fx Rtn 2L", "Fx Rtn 2R", "Fx Rtn 3L", "Fx Rtn 3R", "Fx Rtn 4L", "Fx Rtn 4R",
    "Bus 01", "Bus 02", "Bus 03", "Bus 04", "Bus 05", "Bus 06", "Bus 07", "Bus 08",
    "Bus 09", "Bus 10", "Bus 11", "Bus 12", "Bus 13", "Bus 14", "Bus 15", "Bus 16",
};

void fillKeySourceBox (xCombobox& box)
{
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
    box.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff4b4b4b));
    box.setColour (juce::ComboBox::textColourId, juce::Colour (0xffededed));
    box.setColour (juce::ComboBox::arrowColourId, juce::Colour (0xffededed));
    for (int i = 0; i < kKeySources; ++i)
    {
        // Values 33-40 are the auxes and 41-48 the effect returns; the returns get no separator
        // and stay in the aux block.
        if (i == 1 || i == 33 || i == 49)
            box.addSeparator();
        // JUCE keeps item id 0 for "nothing selected", so value 0 ("Self") gets id 1 and "Bus 16"
        // gets id 65.
        box.addItem (kKeySourceNames[i], i + 1);
    }
}

void toggleKeySolo()
{
    if (consoleRoot == nullptr || consoleRoot->stat == nullptr)
        return;
    Cparam* keysolo = consoleRoot->stat->keysolo;
    // Toggled before sending, so that the node goes out in its new state.
    keysolo->toggle();
    consoleLinkSendNode (*keysolo);
}

void lightRadioEntry (rButton& group, int value)
{
    if (group.getButton (value) != nullptr)
    {
        group.select (value);
        return;
    }
    // With no matching entry none may stay lit; dontSendNotification keeps listeners from taking
    // this for a click.
    for (int i = 0; i < group.getNumButtons(); ++i)
        group.getButton (i)->setToggleState (false, juce::dontSendNotification);
}
