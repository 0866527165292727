#pragma once
// Two small pop-ups of the mixer:
// - GroupSelect edits DCA group (8) or mute group (6) membership of the first 64 strips: pick a
//   group, then switch strips in or out of it. It stays open until the user clicks outside it.
// - AssignSelect chooses a user-assign set window (A, B, C) or the assign editor, then closes.

#include "model/tree/cnode.h"
#include "widgets/controls/xbutton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class GroupSelect : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kStrips = 64;
    static constexpr int kWidth = 722;
    static constexpr int kHeight = 192;

    // muteGroups: true edits the mute groups, false the DCA groups.
    explicit GroupSelect (bool muteGroups);
    ~GroupSelect() override;

    void resized() override;
    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override;

    int getNumGroups() const { return muteGroups ? 6 : 8; }
    int getSelectedGroup() const { return selectedGroup; }
    xButton& getStripButton (int strip) { return *stripButtons[static_cast<size_t> (strip)]; }
    // Group buttons beyond the form's count do not exist (null).
    xButton* getGroupButton (int group) { return groupButtons[static_cast<size_t> (group)].get(); }

    // The membership leaf of a strip (0-63) in the console tree: "grp/mute" or "grp/dca".
    Cparam* editedLeaf (int strip) const;

private:
    void toggleStrip (int strip);

    bool muteGroups;
    int selectedGroup = 0;
    std::array<std::unique_ptr<xButton>, kStrips> stripButtons;
    std::array<std::unique_ptr<xButton>, 8> groupButtons;
};

class AssignSelect : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kWidth = 72;
    static constexpr int kHeight = 128;

    explicit AssignSelect (juce::Component* owner = nullptr);
    ~AssignSelect() override;

    void resized() override;
    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override;

    xButton& getButton (int k) { return *buttons[static_cast<size_t> (k)]; }

private:
    std::array<std::unique_ptr<xButton>, 4> buttons;
};
