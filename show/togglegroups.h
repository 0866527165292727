#pragma once
// Columns of check boxes bound to 0/1 leaves, each column with an "All" button under it: the
// scene safes page and the snippet filter are built from a table of such groups (first toggle,
// count, x, first y, box width, All button place). A box is 26 high and the boxes stand 20
// apart; an All button changes its own state on every click and remembers only the last value
// it wrote.

#include "widgets/controls/xbutton.h"

#include "model/tree/cnode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <string>
#include <vector>

struct ToggleGroup
{
    int first;
    int count;
    int x;
    int y;
    int width;
    juce::Point<int> allAt;
};

class ToggleGroups
{
public:
    // One check box per leaf with its label, laid out by the groups; the page listens to the
    // boxes and to the All buttons.
    ToggleGroups (juce::Component& page, juce::Button::Listener& listener, std::vector<Cparam*> leaves,
                  const std::vector<std::string>& labels, std::vector<ToggleGroup> groups);
    ~ToggleGroups();

    int size() const { return static_cast<int> (toggles.size()); }
    int groupCount() const { return static_cast<int> (groups.size()); }
    const ToggleGroup& group (int g) const { return groups[static_cast<size_t> (g)]; }
    tButton& toggle (int i) { return *toggles[static_cast<size_t> (i)]; }
    xButton& allButton (int g) { return *allButtons[static_cast<size_t> (g)]; }
    Cparam& leaf (int i) const { return *leaves[static_cast<size_t> (i)]; }

    // The toggle of a leaf, or of a button; -1 for none.
    int toggleOfLeaf (const void* leaf) const;
    int toggleOfButton (const juce::Button* button) const;
    // The group of an All button, or of a toggle; -1 for none.
    int groupOfAllButton (const juce::Button* button) const;
    int groupOfToggle (int toggle) const;

    // Writes the value to every leaf of the group and shows the group's boxes.
    void setGroup (int g, int value);
    // Shows leaves in their boxes, without notification.
    void refresh (int toggle);
    void refreshAll();

private:
    std::vector<Cparam*> leaves;
    std::vector<ToggleGroup> groups;
    std::vector<std::unique_ptr<tButton>> toggles;
    std::vector<std::unique_ptr<xButton>> allButtons;
    juce::Button::Listener& listener;
};
