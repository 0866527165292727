/*
 * Holds two pop-ups. The first assigns strips to DCA or mute groups: each strip has one leaf with
 * a bit per group, a strip click flips the bit of the selected group, and a group click selects
 * which bit is shown. After either click resized() sets the toggles again from the leaves, so the
 * leaves are what counts and not the buttons. The second has four buttons that open an assign
 * window, after which the pop-up closes.
 */
#include "widgets/selectors/groupselector.h"

#include "model/console/croot.h"
#include "widgets/frame/windowopeners.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/selectors/selectorpopup.h"
#include "widgets/selectors/stripnames.h"

namespace
{
std::unique_ptr<xButton> toggleButton (const juce::String& text)
{
    auto button = std::make_unique<xButton>();
    button->setButtonText (text);
    button->setClickingTogglesState (true);
    return button;
}
} // namespace

//==============================================================================
GroupSelect::GroupSelect (bool isMuteForm) : muteGroups (isMuteForm)
{
    // The strip and group buttons must exist before setSize(), which calls resized(), and that
    // uses both arrays.
    for (int i = 0; i < kStrips; ++i)
    {
        auto button = toggleButton (kStripNames[i]);
        addAndMakeVisible (*button);
        button->addListener (this);
        stripButtons[static_cast<size_t> (i)] = std::move (button);
    }
    for (int j = 0; j < getNumGroups(); ++j)
    {
        auto button = toggleButton (muteGroups ? "MuteGrp " + juce::String (j + 1) : "DCA " + juce::String (j + 1));
        addAndMakeVisible (*button);
        button->addListener (this);
        groupButtons[static_cast<size_t> (j)] = std::move (button);
    }
    setSize (kWidth, kHeight);
    setVisible (true);
    selectedGroup = 0;
    // Lays out once more so that the toggles show the group just selected.
    resized();
}

GroupSelect::~GroupSelect()
{
    for (auto& b : stripButtons)
        b->removeListener (this);
    // The constructor fills just the first getNumGroups() places, so any others are null.
    for (auto& b : groupButtons)
        if (b != nullptr)
            b->removeListener (this);
}

// Returns the mask that this form edits for a strip, or null when the strip number is out of range
// or a part of the model is absent. Callers may therefore pass a neighbour's number without
// checking it first.
Cparam* GroupSelect::editedLeaf (int strip) const
{
    if (consoleRoot == nullptr || strip < 0 || strip >= kStrips)
        return nullptr;
    const Cchannel* channel = consoleRoot->strips[static_cast<size_t> (strip)];
    if (channel == nullptr || channel->grp == nullptr)
        return nullptr;
    return muteGroups ? channel->grp->mute : channel->grp->dca;
}

void GroupSelect::resized()
{
    for (int i = 0; i < kStrips; ++i)
    {
        xButton& b = *stripButtons[static_cast<size_t> (i)];
        // Sixteen buttons to a row: strip 35 is column 3 of row 2, at x = 137, y = 73.
        b.setBounds ((i % 16) * 45 + 2, (i / 16) * 35 + 3, 43, 32);
        const Cparam* leaf = editedLeaf (i);
        // The shift is done before the &. A mask of 5 has groups 0 and 2: 5 >> 2 is 1, so the
        // strip is on for group 2, while 5 >> 1 is 2, whose lowest bit is 0, so it is off for
        // group 1.
        b.setToggleState (leaf != nullptr && (leaf->getValue() >> selectedGroup & 1) != 0, juce::dontSendNotification);
    }
    for (int j = 0; j < getNumGroups(); ++j)
    {
        xButton& b = *groupButtons[static_cast<size_t> (j)];
        if (muteGroups)
            b.setBounds (90 * j + 100, 152, 72, 32);
        else
            b.setBounds (90 * j + 23, 152, 43, 32);
        b.setToggleState (j == selectedGroup, juce::dontSendNotification);
    }
}

void GroupSelect::paint (juce::Graphics& g) { g.fillAll (juce::Colour (WidgetColours::darkField)); }

void GroupSelect::toggleStrip (int strip)
{
    Cparam* leaf = editedLeaf (strip);
    if (leaf == nullptr)
        return;
    // With group 2 selected the mask is 4: a value of 5 becomes 1 and a value of 1 becomes 5. The
    // other groups' bits stay as they are.
    const int mask = 1 << selectedGroup;
    const int value = leaf->getValue();
    leaf->setValue ((value & mask) != 0 ? value & ~mask : value | mask);

    // A stereo-linked pair shares its group membership when the link carries faders and mutes:
    // the partner gets the whole mask, whether or not this click changed anything.
    const Cchannel* channel = consoleRoot->strips[static_cast<size_t> (strip)];
    const Cconfig* config = consoleRoot->config;
    if (channel->linkLeaf != nullptr && channel->linkLeaf->getValue() == 1 && config != nullptr && config->linkFdrmute != nullptr
        && config->linkFdrmute->getValue() == 1)
    {
        // Pairs begin at even numbers, so 6 goes with 7 and 7 with 6. Copying the whole value also
        // replaces the partner's membership in the other groups.
        if (Cparam* partner = editedLeaf (strip % 2 == 1 ? strip - 1 : strip + 1))
            partner->setValue (leaf->getValue());
    }
}

void GroupSelect::buttonClicked (juce::Button* button)
{
    for (int i = 0; i < kStrips; ++i)
    {
        if (stripButtons[static_cast<size_t> (i)].get() == button)
        {
            toggleStrip (i);
            // The clicked button has already flipped itself. Reading the leaves again corrects it
            // if there was no leaf to change, and shows the linked partner's new state.
            resized();
            return;
        }
    }
    for (int j = 0; j < getNumGroups(); ++j)
    {
        if (groupButtons[static_cast<size_t> (j)].get() == button)
        {
            selectedGroup = j;
            resized();
            return;
        }
    }
}

//==============================================================================
AssignSelect::AssignSelect (juce::Component*)
{
    // The order is tied to buttonClicked(), which takes 0-2 as the set number and 3 as the edit
    // window.
    const char* const texts[] = { "Set A", "Set B", "Set C", "Edit" };
    for (size_t k = 0; k < buttons.size(); ++k)
    {
        buttons[k] = std::make_unique<xButton>();
        buttons[k]->setButtonText (texts[k]);
        addAndMakeVisible (*buttons[k]);
        buttons[k]->addListener (this);
    }
    setSize (kWidth, kHeight);
    setVisible (true);
}

AssignSelect::~AssignSelect()
{
    for (auto& b : buttons)
        b->removeListener (this);
}

void AssignSelect::resized()
{
    for (int k = 0; k < 4; ++k)
        buttons[static_cast<size_t> (k)]->setBounds (2, 3 + 32 * k, juce::jmax (0, getWidth() - 4), 26);
}

void AssignSelect::paint (juce::Graphics& g) { g.fillAll (juce::Colour (WidgetColours::darkField)); }

void AssignSelect::buttonClicked (juce::Button* button)
{
    // Opening a window may lead to this pop-up being deleted, so a safe pointer tells afterwards
    // whether it still exists.
    juce::Component::SafePointer<AssignSelect> self (this);
    for (int k = 0; k < 4; ++k)
    {
        if (buttons[static_cast<size_t> (k)].get() != button)
            continue;
        if (k < 3)
            windowOpeners().showAssignSetWindow (k);
        else
            windowOpeners().toggleEditAssignWindow (true);
        // Leaves the loop at once, because another pass would read the buttons of an object that
        // may be gone.
        break;
    }
    if (self != nullptr)
        closeSelectorPopup (*this);
}
