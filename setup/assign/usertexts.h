#pragma once
// What the user-assign pages show and write, away from their controls: the names and texts of
// each control's code on a set page, the selector lists of the configuration page, each row's
// selectors read from a code, and the code written back from a row's selectors. Reads the
// console tree (consoleRoot) for names, effects types and the console's show.

#include <string>
#include <vector>

class Cparam;

namespace usertexts
{
// "Ch01" ... "Grp6" (strips 0-79 and mute groups 80-85), exactly four characters; the DCAs read
// "Dca1" ... "Dca8" on buttons and "DCA1" ... "DCA8" on knobs. Empty outside 0-85.
std::string stripLabel (int strip, bool button);

// The set colours, by colour index & 7.
unsigned int setColour (int colourIndex);

// A set page's encoder: the name field's text and the leaf its knob and value label show (none:
// the knob is disabled, or for the card recorder's position knob, driven by the page).
struct EncoderView
{
    std::string name = "-";
    Cparam* leaf = nullptr;
    bool positionKnob = false; // 'U0': the card recorder's position
    bool markerKnob = false;   // 'U1'
    bool sessionKnob = false;  // 'U2'
};
EncoderView encoderView (int set, int encoder);

// A set page's button text.
std::string buttonText (int set, int button);

// The selector lists of the configuration page: the items of list kind 0-42, at most count of
// them (count < 0: all).
std::vector<std::string> listItems (int kind, int count = -1);

// One row of the configuration page: the type and up to three value selectors, each a list kind
// with its item count and the selected item index.
struct Selector
{
    int list = -1; // -1: hidden
    int count = 0;
    int value = 0;
};
struct Row
{
    Selector type;
    Selector values[3];
};
// The row of control 0-11 (encoders 0-3, buttons 4-11) as its code reads; an unparsable code
// reads "Not assigned".
Row readRow (int set, int control);
// The selectors of a row for a type and values, as the row would be shown after a change of
// the given selector (0 the type, 1-3 the values): a new type keeps only the values whose
// selectors already show the list the type uses there; a Jump to Page row that chose another
// strip (or screen) goes back to page 0.
Row composeRow (bool button, const Row& before, int changed, int newValue);
// The code a row writes.
std::string codeOf (bool button, const Row& row);
} // namespace usertexts
