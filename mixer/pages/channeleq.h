#pragma once
// The "EQ" page of the channel section: the selected strip's parametric equaliser on its response
// curve, one handle per band (four on strips 0-47, six on 48-71, plus the low cut of channels),
// the Mode, Gain, Freq and Qual boxes of each band, three faders for the selected band, band on
// buttons that park a band's gain, RESET to the default bands, and the console analyser's
// spectrum of the strip as an overlay behind the curve.

#include "link/metersets.h"
#include "mixer/pages/channelpage.h"
#include "mixer/strips/channelinputfield.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"
#include "widgets/curves/curves.h"
#include "widgets/curves/curves_rta.h"

#include <array>

class Cchannel;

// Band names of the select buttons (band 1 to 6) and the colour of each band.
extern const char* const kEqBandNames[6];
extern const juce::uint32 kBandColours[6];
// The 14 type texts of a band's type leaf, in its order.
extern const char* const kEqTypeNames[14];

class ChannelEq : public ChannelPage, public juce::Button::Listener
{
public:
    static constexpr int kBands = 6;
    static constexpr juce::uint32 kLowCutHandleColour = 0xffa6f3f7;
    // The x of band column i.
    static constexpr int columnX (int i) { return 220 + 82 * i; }

    explicit ChannelEq (MixerOwner& owner);

    void setChannel (int strip) override;
    bool handleMessage (const Cmessage& record) override;

    // Re-reads everything of the bound strip.
    void refreshAll();
    // Copies one band into the curve and repaints it.
    void updateCurveBand (int band);
    // Points the console's analyser at the shown channel.
    void setRtaSource();
    // The overlay's data: the page's copy of meter set 15.
    const juce::int16* rtaData() const { return eqRtaBandLevels.data(); }

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    // The controls, for the owner's tests and pictures.
    int getBandCount() const { return bandCount; }
    int getSelectedBand() const { return selectedBand; }
    bool hasCrossover (int band) const { return band == 0 ? band1Crossover : band == 5 ? band6Crossover : false; }
    xCombobox& getModeBox (int i) { return modeBoxes[static_cast<size_t> (i)]; }
    xTextbox& getGainBox (int i) { return gainBoxes[static_cast<size_t> (i)]; }
    xTextbox& getFreqBox (int i) { return freqBoxes[static_cast<size_t> (i)]; }
    xTextbox& getQualBox (int i) { return qualBoxes[static_cast<size_t> (i)]; }
    xButton& getSelectButton (int i) { return selectButtons[static_cast<size_t> (i)]; }
    iButton& getBandOnButton (int i) { return bandOnButtons[static_cast<size_t> (i)]; }
    xFader& getFader (int which) { return faders[static_cast<size_t> (which)]; }
    xButton& getEqButton() { return eqButton; }
    xButton& getResetButton() { return resetButton; }
    xButton& getRtaButton() { return rtaButton; }
    tButton& getPreButton() { return preButton; }
    tButton& getSpecButton() { return specButton; }
    iButton& getLowCutButton() { return lowCutButton; }
    xTextbox& getLowCutBox() { return lowCutBox; }
    CeqCurve& getCurve() { return curve; }
    CrtaCurve& getOverlay() { return overlay; }
    const MeterSetUse& getAnalyserUse() const { return analyserUse; }
    ChannelInputfield& getInOutField() { return inOutField; }

private:
    Cchannel* boundStrip() const;
    // Whether band on button i may show (besides its type): refreshAll step 7's rules.
    bool bandOnAllowed (int i) const;
    void showBandOn (int i);
    void bindFaders();
    void selectBand (int band);
    // Gain, Freq and Qual boxes of the selected band in the accent colour, the others in text colour.
    void showSelectedColours();
    void clickBandOn (int i);
    void reset();
    void setCurveFlags();
    void resetParkedGains();

    std::array<juce::Image, 4> images;
    xTextbox lowCutBox;
    std::array<xTextbox, kBands> gainBoxes, freqBoxes, qualBoxes;
    std::array<xCombobox, kBands> modeBoxes;
    xButton rtaButton { "RTA", juce::Colour (0xff63a9ff) };
    tButton preButton { "Pre" };
    tButton specButton { "Spec" };
    xButton eqButton { "EQ", juce::Colour (0xff63a9ff) };
    xButton resetButton { "RESET", juce::Colour (0xff63a9ff) };
    iButton lowCutButton;
    std::array<xButton, kBands> selectButtons;
    std::array<iButton, kBands> bandOnButtons;
    CeqCurve curve;
    CrtaCurve overlay;
    std::array<xFader, 3> faders { xFader (1), xFader (1), xFader (1) };
    ChannelInputfield inOutField;

    int bandCount = 4;
    int selectedBand = 0;
    bool band1Crossover = false;
    bool band6Crossover = false;
    bool bound = false;
    // The strip whose gains the band on buttons hold parked (-1 none).
    int parkedStrip = -1;
    std::array<juce::int16, CrtaCurve::kBands> eqRtaBandLevels {};
    // The overlay's hold on the analyser data, shared with the analyser window and graphic-EQ overlays.
    MeterSetUse analyserUse { metersets::kAnalyserSet };
};
