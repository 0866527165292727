#pragma once
// The "Sends" page of the channel section: the sends of a strip with their on switch, level, tap
// point and, for a linked destination pair, the pair's pan. Inputs (strips 0-47) send to the 16
// mix buses with six taps; buses and mains send to the 6 matrices with five. Matrices have no
// sends: the page hides itself for them. The global taps mode applies a tap chosen on an input to
// the same send of all 48 inputs.

#include "mixer/pages/channelpage.h"
#include "mixer/strips/channelinputfield.h"
#include "mixer/strips/namefield.h"
#include "widgets/controls/mfader.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"

#include <array>
#include <memory>

class Cchsend;

class ChannelSends : public ChannelPage, public juce::Button::Listener
{
public:
    static constexpr int kSends = 16, kTaps = 6, kPans = 8;
    static constexpr const char* kGlobalTitle = "Global send taps mode!";
    static constexpr const char* kGlobalQuestion = "Apply changes to all channels?";

    explicit ChannelSends (MixerOwner& owner);
    ~ChannelSends() override;

    void setChannel (int strip) override;
    bool handleMessage (const Cmessage& record) override;
    void buttonClicked (juce::Button*) override;

    void resized() override;
    void paint (juce::Graphics&) override;

    // Whether the bound strip sends to the matrices (a bus or a main).
    bool sendsToMatrices() const;
    int getNumSends() const { return sendsToMatrices() ? 6 : kSends; }
    juce::ToggleButton& getTap (int send, int tap) { return *taps[static_cast<size_t> (kTaps * send + tap)]; }
    iButton& getOnButton (int send) { return *onButtons[static_cast<size_t> (send)]; }
    mFader& getLevelFader (int send) { return *levelFaders[static_cast<size_t> (send)]; }
    xTextbox& getLevelBox (int send) { return *levelBoxes[static_cast<size_t> (send)]; }
    NameField& getName (int send) { return *names[static_cast<size_t> (send)]; }
    xFader& getPanFader (int pair) { return *panFaders[static_cast<size_t> (pair)]; }
    iButton& getGlobalTaps() { return globalTaps; }
    ChannelInputfield& getInputField() { return inputField; }

private:
    // What the page shows for the bound strip: sends, taps and where their columns stand.
    struct Kind
    {
        int sends, taps, firstDestination, pitch, levelBoxX, levelBoxWidth, panX, panPitch;
    };
    Kind kind() const;
    Cchsend* sendOf (int send) const;
    // Whether the destinations of send pair j (sends 2j, 2j + 1) are linked.
    bool pairLinked (int pair) const;
    bool isDestinationLink (const Cparam* leaf) const;
    void chooseTap (int send, int tap);

    iButton globalTaps;
    std::array<std::unique_ptr<juce::ToggleButton>, kSends * kTaps> taps;
    std::array<std::unique_ptr<iButton>, kSends> onButtons;
    std::array<std::unique_ptr<mFader>, kSends> levelFaders;
    std::array<std::unique_ptr<xTextbox>, kSends> levelBoxes;
    std::array<std::unique_ptr<NameField>, kSends> names;
    std::array<std::unique_ptr<xFader>, kPans> panFaders;
    ChannelInputfield inputField;
};
