#pragma once
// The upper half of a mixer column (47 x 306), above its channel strip: a compact overview of the
// strip's input gain, insert, polarity and phantom power, gate and dynamics (transfer curves and
// gain-reduction meters), equaliser curve, send levels and pan. Its controls work directly; a plain
// click on a processing indicator opens the matching page of the channel section for this strip
// and selects it, a click with Ctrl or the right button switches the processing on or off. The DCA
// strips (72-79) have an empty mixer strip.

#include "mixer/mixerowner.h"
#include "model/queue/cmessage.h"
#include "widgets/controls/gmeter.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"
#include "widgets/curves/curves.h"
#include "widgets/curves/curves_dyn.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class Cchannel;

class MixerStrip : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kWidth = 47, kHeight = 306;
    static constexpr int kSends = 16, kPairs = 8, kMatrixSends = 6, kMatrixPairs = 3;
    static constexpr int kGraphPoints = 43;
    static constexpr juce::uint32 kHeadampGain = 0xfffb8c33, kTrimGain = 0xff63a9ff, kSendOff = 0xff808080;

    // x: the strip index 0-79; the section runs refresh right after.
    MixerStrip (MixerOwner& owner, int x);
    ~MixerStrip() override;

    // Re-binds the variable controls (gain, phantom, sends, pans) and redraws the curves.
    void refresh();
    // Copies the equaliser bands and the low cut into the curve.
    void updateEqCurve();
    // Refreshes what the record changed; the result is always false.
    bool handleMessage (const Cmessage& record);

    int getStrip() const { return strip; }
    bool isSelected() const { return selected; }
    // Members absent for the strip's kind are null.
    xTextbox* getValueBox() { return valueBox.get(); }
    xFader* getGainBar() { return gainBar.get(); }
    xFader* getSendBar (int k) { return sendBars[static_cast<size_t> (k)].get(); }
    xButton* getSendButton (int k) { return sendButtons[static_cast<size_t> (k)].get(); }
    xFader* getPairPanBar (int j) { return pairPanBars[static_cast<size_t> (j)].get(); }
    iButton* getInsertButton() { return insertButton.get(); }
    iButton* getPolarityButton() { return polarityButton.get(); }
    iButton* getPhantomButton() { return phantomButton.get(); }
    xButton* getGateButton() { return gateButton.get(); }
    xButton* getDynButton() { return dynButton.get(); }
    xButton* getEqButton() { return eqButton.get(); }
    xFader* getPanBar() { return panBar.get(); }
    CeqCurve* getEqCurve() { return eqCurve.get(); }
    Cdyngraph* getGateGraph() { return gateGraph.get(); }
    Cdyngraph* getDynGraph() { return dynGraph.get(); }
    gMeter* getGateMeter() { return gateMeter.get(); }
    gMeter* getDynMeter() { return dynMeter.get(); }
    // The caption of matrix send row i (0-5) of a bus or main strip: "Mtx 1" ... "Mtx 6", or for a
    // linked pair "Mtx 1-2" (and so on) over "Pan".
    juce::String matrixSendLabel (int i) const;
    // The bar colour of a send bar.
    juce::Colour getSendBarColour (int k) const { return sendColours[static_cast<size_t> (k)]; }

    void resized() override;
    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override;

private:
    bool isInput() const { return strip < 48; }
    // Buses and both mains carry matrix sends.
    bool hasMatrixSends() const { return (strip >= 48 && strip < 64) || strip == 70 || strip == 71; }
    Cchannel* node() const;
    void bindGain();
    void recomputeGate();
    void recomputeDyn();
    void bindInputSends();
    void bindMatrixSends();
    void setSendColour (int k, juce::Colour colour);
    // The pair link switch of buses 2j + 1 / 2j + 2 (inputs) or matrices 2j + 1 / 2j + 2 (others).
    Cparam* pairLink (int j) const;

    std::unique_ptr<gMeter> gateMeter;
    std::unique_ptr<gMeter> dynMeter;
    [[maybe_unused]] MixerOwner& owner;
    std::unique_ptr<xTextbox> valueBox;
    std::unique_ptr<xFader> gainBar;
    std::array<std::unique_ptr<xFader>, kSends> sendBars;
    std::array<std::unique_ptr<xButton>, kSends> sendButtons;
    std::array<std::unique_ptr<xFader>, kPairs> pairPanBars;
    std::unique_ptr<iButton> insertButton;
    std::unique_ptr<iButton> polarityButton;
    std::unique_ptr<iButton> phantomButton;
    std::unique_ptr<Cdyngraph> gateGraph;
    std::unique_ptr<xButton> gateButton;
    std::unique_ptr<CeqCurve> eqCurve;
    std::unique_ptr<xButton> eqButton;
    std::unique_ptr<Cdyngraph> dynGraph;
    std::unique_ptr<xButton> dynButton;
    std::unique_ptr<xFader> panBar;
    std::array<juce::Colour, kSends> sendColours;
    const int strip;
    bool selected = false;
};
