#pragma once
// A user window's content: the columns of fader layer 7 or 8 like the fader section shows them,
// with or without the upper mixer strips, and three buttons at its right edge: "Edit" (the layer
// editor pop-up), "Move" (reorder the columns by dragging them on the drag pad) and the upper
// strips on or off (the layer's "showmix"). While it exists it receives the change records at its
// rank; after a change of its layer it fits its window to its new size.

#include "mixer/mixerowner.h"
#include "mixer/mousepad.h"
#include "mixer/strips/channelstrip.h"
#include "mixer/strips/mixerstrip.h"
#include "model/queue/cmessage.h"
#include "model/queue/receivers.h"
#include "widgets/controls/xbutton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <vector>

class Cuserbank;

class UserSection : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kStrips = 80;
    static constexpr int kHeight = 684, kCompactHeight = 378, kNarrowWidth = 128;

    // bank: 6 or 7 (fader layer 7 or 8).
    UserSection (MixerOwner& owner, int bank);
    ~UserSection() override;

    // Shows the layer's used columns (the upper strips only with "showmix" on).
    void showBank();
    // Refreshes what the record changed; the result is always false.
    bool handleMessage (const Cmessage& record);

    int getBank() const { return bankIndex; }
    int getShownCount() const { return shownCount; }
    bool showsMixer() const { return showMixer; }
    ChannelStrip& getChannelStrip (int i) { return *channelStrips[static_cast<size_t> (i)]; }
    MixerStrip& getMixerStrip (int i) { return *mixerStrips[static_cast<size_t> (i)]; }
    iButton& getEditButton() { return editButton; }
    iButton& getMoveButton() { return moveButton; }
    iButton& getShowMixerButton() { return showMixerButton; }
    MousePad* getDragPad() { return dragPad.get(); }

    void resized() override;
    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override;

private:
    Cuserbank* layer() const;
    // The values of the used columns that hold a strip (empty columns left out).
    std::vector<int> usedEntries() const;
    // The section's new size after a change of its layer: laid out, its window fitted to it.
    void refit();

    const int bankIndex;
    int shownCount = 0;
    bool showMixer = true;
    MixerOwner& owner;
    std::array<std::unique_ptr<ChannelStrip>, kStrips> channelStrips;
    std::array<std::unique_ptr<MixerStrip>, kStrips> mixerStrips;
    iButton editButton;
    iButton moveButton;
    iButton showMixerButton;
    std::unique_ptr<MousePad> dragPad;
    int shownSelection = -1;
    RecordReceivers::Registration registration;
};
