#pragma once
// The "Config" page of the channel section: what lies between the selected strip's input and its
// processing. The input source, the head-amp gain and phantom power (or the digital trim where no
// controllable head amp feeds the source), polarity, the low cut, the input delay with its
// distance in metres and feet, the stereo link with the neighbouring strip and the insert (on,
// before or after the processing, which effects half or aux output), with the inserted effect's
// name and picture and a small picture of the strip's processing chain.

#include "mixer/pages/channelpage.h"
#include "mixer/strips/channelinputfield.h"
#include "model/console/distancemirrors.h"
#include "widgets/controls/faderscale.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"

#include <array>

class Cchannel;

class ChannelConfig : public ChannelPage, public juce::Button::Listener, public juce::ComboBox::Listener
{
public:
    enum ButtonIndex
    {
        linkButton,
        phantomButton,
        polarityButton,
        lowCutButton,
        delayButton,
        insertPositionButton,
        insertOnButton,
        kButtons
    };
    enum FaderIndex
    {
        gainFader,
        trimFader,
        lowCutFader,
        delayFader,
        kFaders
    };

    explicit ChannelConfig (MixerOwner& owner);
    ~ChannelConfig() override;

    void setChannel (int strip) override;
    bool handleMessage (const Cmessage& record) override;

    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    // The controls, for the owner's tests and pictures.
    iButton& getButton (int i) { return buttons[static_cast<size_t> (i)]; }
    xFader& getFader (int i) { return faders[static_cast<size_t> (i)]; }
    xTextbox& getValueBox (int i) { return valueBoxes[static_cast<size_t> (i)]; }
    xTextbox& getFeetBox() { return feetBox; }
    xTextbox& getMetreBox() { return metreBox; }
    xCombobox& getSourceList() { return sourceList; }
    xCombobox& getInsertList() { return insertList; }
    iButton& getInsertPreButton() { return insertPreButton; }
    iButton& getInsertPostButton() { return insertPostButton; }
    ChannelInputfield& getInOutField() { return inOutField; }
    int getInsertType() const { return insertType; }
    int getInsertSlot() const { return insertSlot; }

private:
    Cchannel* boundStrip() const;
    void rebuildLists();
    void copyDelayToMirrors();
    void paintChainIcons (juce::Graphics&);

    iButton insertPreButton, insertPostButton;
    std::array<iButton, kButtons> buttons;
    std::array<xFader, kFaders> faders { xFader (0), xFader (0), xFader (0), xFader (0) };
    std::array<FaderScale, kFaders> scales { FaderScale (0), FaderScale (2), FaderScale (3), FaderScale (11) };
    std::array<xTextbox, kFaders> valueBoxes;
    xTextbox feetBox, metreBox;
    DistanceMirrors delayMirrors; // the bound strip's delay time and its distance boxes' leaves
    xCombobox sourceList;
    xCombobox insertList;
    ChannelInputfield inOutField;

    int insertType = -1;
    int insertSlot = -1;
};
