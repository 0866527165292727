#pragma once
// The lower half of a mixer column (47 x 374): the strip's scribble field, solo button, DCA
// lamps, level value box and fader with its meters, the automix button of channels 1-8, the
// mute-group lamps and the mute button. While sends on fader is active ("local/busmaster" 0-15,
// or 17 for the M/C level) the fader, the value box and a send-on button of the input strips
// (and for the M/C level the bus strips too) show a send instead of the strip's own level.

#include "mixer/mixerowner.h"
#include "mixer/strips/namefield.h"
#include "model/queue/cmessage.h"
#include "widgets/controls/mfader.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xtextbox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class ChannelStrip : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kWidth = 47, kHeight = 374;
    static constexpr int kDcaLamps = 8, kMuteGroupLamps = 6;

    // x: the strip index 0-79 the strip is built for; the owner then calls setChannel.
    ChannelStrip (MixerOwner& owner, int x);
    ~ChannelStrip() override;

    // Binds the strip to strip index x and shows it.
    void setChannel (int x);
    // Refreshes what the record changed; the result is always false.
    bool handleMessage (const Cmessage& record);
    // The mute button's text and colours, and whether the strip is muted by a group.
    void updateMuteStyle();

    // The sends-on-fader value the strip was last bound with (the sections copy it before they
    // re-bind on a change of "local/busmaster").
    void setBusMaster (int value) { busMaster = value; }
    int getBusMaster() const { return busMaster; }
    // Whether the fader shows a send (or the M/C level) in place of the strip's own level.
    bool showsSendOnFader() const;

    int getStrip() const { return strip; }
    bool isSelected() const { return selected; }
    bool isMutedByGroup() const { return mutedByGroup; }
    NameField& getNameField() { return nameField; }
    xButton& getSoloButton() { return soloButton; }
    gButton& getDcaLamp (int i) { return *dcaLamps[static_cast<size_t> (i)]; }
    gButton* getAutomixButton() { return automixButton.get(); }
    xTextbox& getValueBox() { return valueBox; }
    mFader& getFader() { return fader; }
    xButton& getMuteGroupLamp (int j) { return *muteGroupLamps[static_cast<size_t> (j)]; }
    xButton& getMuteButton() { return muteButton; }
    iButton& getSendOnButton() { return sendOnButton; }

    void resized() override;
    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override;

private:
    // The DCA lamps from "grp/dca"; recolour also gives each its DCA's colours.
    void showDcaLamps (bool recolour);
    void colourDcaLamp (int i);
    void showMuteGroupLamps();
    void showAutomix();
    void showSelection();
    void updateLampVisibility();
    // Re-reads the mute button, the fader with its value box or the send-on button when the leaf
    // is theirs; false when it is none of them.
    bool refreshControlOf (const void* leaf);
    // The strip whose colour frames the fader while sends on fader is active (-1 for none).
    int sendTargetStrip() const;

    [[maybe_unused]] MixerOwner& owner;
    NameField nameField;
    xButton soloButton { "Solo", juce::Colour (0xfffed641) };
    xTextbox valueBox;
    xButton muteButton;
    mFader fader { 0 };
    std::array<std::unique_ptr<gButton>, kDcaLamps> dcaLamps;
    std::unique_ptr<gButton> automixButton;
    std::array<std::unique_ptr<xButton>, kMuteGroupLamps> muteGroupLamps;
    iButton sendOnButton;

    int strip;
    int busMaster;
    bool selected = false;
    bool selectionShown = false; // whether the value box shows the selected colour
    bool mutedByGroup = false;
    bool ownFader = true; // the last binding showed the strip's own fader and mute
    Cparam* soloLeaf = nullptr;
};
