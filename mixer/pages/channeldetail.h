#pragma once
// The "Channel" page of the channel section: a one-screen overview of the selected strip as a row
// of panels in signal-flow order (input, gate, insert, EQ and dynamics in the strip's own order,
// main out, bus or matrix sends), each with the most used controls of its block. The panels move
// when the insert is switched between PRE and POST or the dynamics are placed before the EQ.

#include "mixer/pages/channelpage.h"
#include "mixer/strips/channelinputfield.h"
#include "widgets/controls/faderscale.h"
#include "widgets/controls/gmeter.h"
#include "widgets/controls/mfader.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"
#include "widgets/curves/curves.h"
#include "widgets/curves/curves_dyn.h"

#include <array>

class Cchannel;

// Panel titles: "Channel Input", "Noise Gate", "Equalizer", "Dynamics", "Main Out", "Bus Sends",
// "Matrix Sends", "Ins".
extern const char* const kChannelDetailTitles[8];

class ChannelDetail : public ChannelPage, public juce::Button::Listener, public juce::ComboBox::Listener
{
public:
    enum ImageButtonIndex
    {
        linkButton,
        phantomButton,
        polarityButton,
        delayButton,
        insertButton,
        lowCutButton,
        mainStereoButton,
        monoButton,
        kImageButtons
    };
    enum FaderIndex
    {
        gainFader,
        trimFader,
        lowCutFader,
        kInputFaders
    };
    static constexpr int kSends = 16;

    explicit ChannelDetail (MixerOwner& owner);
    ~ChannelDetail() override;

    void setChannel (int strip) override;
    bool handleMessage (const Cmessage& record) override;

    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    // The controls, for the owner's tests and pictures.
    iButton& getImageButton (int i) { return imageButtons[static_cast<size_t> (i)]; }
    xFader& getInputFader (int i) { return inputFaders[static_cast<size_t> (i)]; }
    xFader& getSendFader (int n) { return sendFaders[static_cast<size_t> (n)]; }
    iButton& getSendButton (int n) { return sendButtons[static_cast<size_t> (n)]; }
    xFader& getSendPanFader (int k) { return sendPanFaders[static_cast<size_t> (k)]; }
    gButton& getDcaButton (int k) { return dcaButtons[static_cast<size_t> (k)]; }
    xButton& getMuteGroupButton (int g) { return muteButtons[static_cast<size_t> (g)]; }
    gButton& getAutomixButton (int k) { return automixButtons[static_cast<size_t> (k)]; }
    xButton& getGateButton() { return gateButton; }
    xButton& getEqButton() { return eqButton; }
    xButton& getDynButton() { return dynButton; }
    iButton& getInsertPositionButton() { return insertPositionButton; }
    iButton& getDynPositionButton() { return dynPositionButton; }
    xCombobox& getInsertSelector() { return insertSelector; }
    mFader& getGateThreshold() { return gateThreshold; }
    mFader& getDynThreshold() { return dynThreshold; }
    gMeter& getGateMeter() { return gateMeter; }
    gMeter& getDynMeter() { return dynMeter; }
    xTextbox& getPanBox() { return panBox; }
    xFader& getPanFader() { return panFader; }
    CeqCurve& getEqGraph() { return eqGraph; }
    Cdyngraph& getGateGraph() { return gateGraph; }
    Cdyngraph& getDynGraph() { return dynGraph; }
    ChannelInputfield& getInOutField() { return inOutField; }
    int getInsertPosition() const { return insertPosition; }
    int getDynamicsPosition() const { return dynamicsPosition; }

private:
    Cchannel* boundStrip() const;
    // An effects return whose unit side is an insert ("INS"): it has no main assignment or pan.
    bool isInsertReturn() const;
    void bindSends (Cchannel& s);
    void colourDcaButton (int k);
    void setEqGraph (Cchannel& s);
    void colourGraphs (Cchannel& s);
    void showDynText (Cchannel& s);
    // Insert POST shift i and dynamics PRE shift d.
    int shiftI() const { return insertPosition == 1 ? 27 : 0; }
    int shiftD() const { return dynamicsPosition == 1 ? 0 : 119; }

    std::array<iButton, kImageButtons> imageButtons;
    xButton gateButton { "Gate", juce::Colour (0xff63a9ff) };
    xButton eqButton { "EQ", juce::Colour (0xff63a9ff) };
    xButton dynButton { "Comp", juce::Colour (0xff63a9ff) };
    mFader gateThreshold { 1 };
    mFader dynThreshold { 2 };
    gMeter gateMeter { 2 };
    gMeter dynMeter { 3 };
    std::array<FaderScale, kInputFaders> scales { FaderScale (0), FaderScale (2), FaderScale (3) };
    std::array<xFader, kInputFaders> inputFaders { xFader (0), xFader (0), xFader (0) };
    iButton insertPositionButton, dynPositionButton;
    xCombobox insertSelector;
    std::array<xFader, kSends> sendFaders { xFader (1), xFader (1), xFader (1), xFader (1), xFader (1), xFader (1),
                                            xFader (1), xFader (1), xFader (1), xFader (1), xFader (1), xFader (1),
                                            xFader (1), xFader (1), xFader (1), xFader (1) };
    std::array<gButton, 2> automixButtons;
    std::array<gButton, 8> dcaButtons;
    std::array<xButton, 6> muteButtons;
    Cdyngraph gateGraph { 100 };
    Cdyngraph dynGraph { 100 };
    CeqCurve eqGraph;
    xTextbox panBox;
    xFader panFader { 0 };
    std::array<iButton, kSends> sendButtons;
    std::array<xFader, 8> sendPanFaders { xFader (0), xFader (0), xFader (0), xFader (0),
                                          xFader (0), xFader (0), xFader (0), xFader (0) };
    ChannelInputfield inOutField;

    int insertPosition = -1;
    int dynamicsPosition = -1;
};
