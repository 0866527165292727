/*
 * Creates the check boxes and All buttons from a layout table and translates between buttons,
 * leaves and indexes. One index serves a leaf, its label and its box; another serves a group and
 * its All button. The lookups turn a pointer into such an index, which setGroup and refresh then
 * take.
 */
#include "show/togglegroups.h"

#include "widgets/look/widgetcolours.h"

ToggleGroups::ToggleGroups (juce::Component& page, juce::Button::Listener& pageListener, std::vector<Cparam*> toggleLeaves,
                            const std::vector<std::string>& labels, std::vector<ToggleGroup> layout)
    : leaves (std::move (toggleLeaves)), groups (std::move (layout)), listener (pageListener)
{
    // Sized before the loop so each box lands at its leaf's index; a leaf outside every group
    // keeps a null box, hence the null checks elsewhere.
    toggles.resize (leaves.size());
    for (const ToggleGroup& g : groups)
    {
        for (int k = 0; k < g.count; ++k)
        {
            const auto i = static_cast<size_t> (g.first + k);
            auto box = std::make_unique<tButton> (juce::String (labels[i]));
            box->setParam (leaves[i]);
            // Neighbouring boxes overlap by 6: with y 40, box 3 spans 100 to 126 and box 4 starts
            // at 120.
            box->setBounds (g.x, g.y + 20 * k, g.width, 26);
            box->addListener (&listener);
            page.addAndMakeVisible (*box);
            toggles[i] = std::move (box);
        }
        auto all = std::make_unique<xButton> ("All", juce::Colour (WidgetColours::accent));
        all->setClickingTogglesState (true);
        all->setBounds (g.allAt.x, g.allAt.y, 40, 26);
        all->addListener (&listener);
        page.addAndMakeVisible (*all);
        allButtons.push_back (std::move (all));
    }
}

ToggleGroups::~ToggleGroups()
{
    for (auto& box : toggles)
        if (box != nullptr)
            box->removeListener (&listener);
    for (auto& all : allButtons)
        all->removeListener (&listener);
}

int ToggleGroups::toggleOfLeaf (const void* leaf) const
{
    for (size_t i = 0; i < leaves.size(); ++i)
        if (leaves[i] == leaf)
            return static_cast<int> (i);
    return -1;
}

int ToggleGroups::toggleOfButton (const juce::Button* button) const
{
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i].get() == button)
            return static_cast<int> (i);
    return -1;
}

int ToggleGroups::groupOfAllButton (const juce::Button* button) const
{
    for (size_t g = 0; g < allButtons.size(); ++g)
        if (allButtons[g].get() == button)
            return static_cast<int> (g);
    return -1;
}

// The end is exclusive: first 25 and count 32 cover toggles 25 to 56.
int ToggleGroups::groupOfToggle (int toggle) const
{
    for (size_t g = 0; g < groups.size(); ++g)
        if (toggle >= groups[g].first && toggle < groups[g].first + groups[g].count)
            return static_cast<int> (g);
    return -1;
}

// Writes all the leaves before any box is refreshed. The group index is not checked, so a lookup's
// -1 must be sorted out first.
void ToggleGroups::setGroup (int g, int value)
{
    const ToggleGroup& group = groups[static_cast<size_t> (g)];
    for (int k = 0; k < group.count; ++k)
        leaf (group.first + k).setValue (value);
    for (int k = 0; k < group.count; ++k)
        refresh (group.first + k);
}

// Ignores an index out of range, so the -1 of a failed lookup does no harm here.
void ToggleGroups::refresh (int toggle)
{
    if (toggle >= 0 && toggle < size() && toggles[static_cast<size_t> (toggle)] != nullptr)
        toggles[static_cast<size_t> (toggle)]->refresh();
}

void ToggleGroups::refreshAll()
{
    for (int i = 0; i < size(); ++i)
        refresh (i);
}
