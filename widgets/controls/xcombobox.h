#pragma once
// Combo box bound to a leaf: item position i stands for the leaf's step minStep + i. The owner
// adds one item per step, in step order, with item ids 1, 2, 3 ...

#include "model/tree/cnode.h"

#include <juce_gui_basics/juce_gui_basics.h>

class xCombobox : public juce::ComboBox, public juce::ComboBox::Listener
{
public:
    xCombobox();

    // For an owner that stored the leaf in `leaf`: show it and start writing it.
    void setParam();
    void setParam (Cparam* newLeaf)
    {
        leaf = newLeaf;
        setParam();
    }
    // Selects the leaf's item without notification; a step without an item clears the box.
    void refresh();

    void comboBoxChanged (juce::ComboBox*) override;

    Cparam* leaf = nullptr;
};
