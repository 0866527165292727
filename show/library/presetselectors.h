#pragma once
// The main section's two pop-ups for channel presets and scenes, shown in call-out boxes
// pointing at the button that opened them; both are made each time they open.
//   PasteSelect: pastes the channel preset buffer onto the selected channel, the parts chosen by
//   seven check boxes (the "bchnscope" toggles). Its source is the strip the buffer was copied
//   from, or -1 for a preset read from a file, whose missing parts cannot be ticked.
//   PresetSelect: mode 0 saves the whole console state as a scene file or the selected channel
//   as a preset file within the scope; mode 1 loads a scene file or a preset file (which then
//   opens the paste pop-up through "-action/pastepreset").

#include "model/console/stripnames.h"
#include "widgets/controls/xbutton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>


// The seven scope check boxes and "Select All" of both pop-ups.
class ScopeChecks
{
public:
    ScopeChecks (juce::Component& owner, juce::Button::Listener& listener);

    void place (int x, int firstY, int width);
    // Every enabled box's leaf := the "Select All" state; the ticks follow without notification.
    void selectAll();
    tButton& box (int i) { return *boxes[static_cast<size_t> (i)]; }
    xButton& getSelectAll() { return selectAllButton; }

private:
    xButton selectAllButton;
    std::array<std::unique_ptr<tButton>, 7> boxes;
};

class PasteSelect : public juce::Component, public juce::Button::Listener
{
public:
    // source: the strip (0-71) the buffer was copied from, or -1 for a preset file.
    explicit PasteSelect (int source);
    ~PasteSelect() override;

    // Enables the check boxes of the parts that the buffer holds, and unticks the others.
    void refreshPasteItems();

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    int getSource() const { return source; }
    xButton& getActionButton() { return action; }
    ScopeChecks& getChecks() { return checks; }
    juce::String fromText() const;
    juce::String toText() const;

private:
    const int source;
    xButton action;
    ScopeChecks checks;
};

class PresetSelect : public juce::Component, public juce::Button::Listener
{
public:
    // mode 0: save (scene, channel preset within the scope), 1: load (scene, channel preset).
    explicit PresetSelect (int mode);
    ~PresetSelect() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    int getMode() const { return mode; }
    xButton& getTopButton() { return top; }
    xButton& getBottomButton() { return bottom; }
    // Save mode only; null in load mode.
    ScopeChecks* getChecks() { return checks.get(); }

private:
    const int mode;
    xButton top;
    xButton bottom;
    std::unique_ptr<ScopeChecks> checks;
};
