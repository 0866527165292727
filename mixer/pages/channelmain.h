#pragma once
// The "Main" page of the channel section: how the selected strip reaches the mains (main stereo
// and mono/centre assignment, pan or balance, mono/centre level, and a picture of the resulting
// left, centre and right levels) and which DCA, mute and automix groups it belongs to.
// Matrices and the mono/centre main have no such page; the main stereo bus shows its balance
// only; an effects return whose unit is used as an insert keeps only its groups.

#include "mixer/pages/channelpage.h"
#include "mixer/strips/channelinputfield.h"
#include "widgets/controls/faderscale.h"
#include "widgets/controls/gmeter.h"
#include "widgets/controls/mfader.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"

#include <array>
#include <memory>

// The linear gains of a strip's left, mono/centre and right bus feeds, before its fader level.
struct PanPicture
{
    float left = 0.0f, centre = 0.0f, right = 0.0f;
};

// What the strip (0-63) feeds the mains by its assignments, pan, mono level, stereo link and the
// panning mode; nothing for the other strips.
PanPicture computePanPicture (int strip);
// The position 0-161 of a panning bar showing a level of d dB (+10 dB at the top).
int panBarPosition (double decibels);

class ChannelMain : public ChannelPage, public juce::Button::Listener
{
public:
    // The colour of a DCA button while on, and of its text, for the DCA's colour 0-15.
    struct DcaLook
    {
        juce::Colour on, text;
    };
    static DcaLook dcaLook (int colour);

    explicit ChannelMain (MixerOwner& owner);
    ~ChannelMain() override;

    void setChannel (int strip) override;
    bool handleMessage (const Cmessage& record) override;
    void buttonClicked (juce::Button*) override;

    void resized() override;
    void paint (juce::Graphics&) override;

    bool isInsertMode() const { return insertMode; }
    const PanPicture& getPanPicture() const { return picture; }
    iButton& getMainStereo() { return mainStereo; }
    iButton& getMonoCentre() { return monoCentre; }
    mFader& getMonoLevel() { return monoLevel; }
    mFader& getBar (int i) { return *bars[static_cast<size_t> (i)]; }
    rButton& getPanMode() { return panMode; }
    xTextbox& getMonoBox() { return monoBox; }
    xTextbox& getPanBox() { return panBox; }
    xTextbox& getWeightBox() { return weightBox; }
    gButton& getDcaButton (int i) { return dcaButtons[static_cast<size_t> (i)]; }
    xButton& getMuteButton (int i) { return muteButtons[static_cast<size_t> (i)]; }
    gButton& getAutomixButton (int k) { return automixButtons[static_cast<size_t> (k)]; }
    xFader& getPanFader() { return panFader; }
    xFader& getWeightFader() { return weightFader; }
    gMeter& getAutomixMeter() { return automixMeter; }
    FaderScale& getWeightScale() { return weightScale; }
    iButton& getDcaEdit() { return dcaEdit; }
    iButton& getMuteEdit() { return muteEdit; }
    ChannelInputfield& getInputField() { return inputField; }

private:
    // Whether the page shows anything for the strip.
    static bool showsStrip (int strip);
    // The source leaf (l or r) of the effects unit that feeds the return strip, or null.
    static Cparam* insertSourceOf (int strip);
    void computePanning();
    void showDcaButtons();
    void showMuteButtons();
    void showAutomixButtons();
    void colourDcaButton (int i);

    iButton mainStereo;
    iButton monoCentre;
    mFader monoLevel { 3 };
    std::array<std::unique_ptr<mFader>, 3> bars;
    rButton panMode;
    xTextbox monoBox;
    xTextbox panBox;
    xTextbox weightBox;
    std::array<gButton, 8> dcaButtons;
    std::array<xButton, 6> muteButtons;
    std::array<gButton, 2> automixButtons;
    xFader panFader { 1 };
    xFader weightFader { 0 };
    gMeter automixMeter { 4 };
    FaderScale weightScale { 8 };
    iButton dcaEdit;
    iButton muteEdit;
    ChannelInputfield inputField;
    bool insertMode = false;
    PanPicture picture;
};
