#pragma once
// The graphic and true-response equalisers ("GEQ", "GEQ2", "TEQ", "TEQ2"): 31 band faders and a
// level fader per side, an A/B button for the dual types, "Reset All", and the console's
// analyser drawn behind the faders of the one slot that "/-prefs/rta/rtaongeq" names, with its
// "Pre"/"Post" tap and bar or spectrograph display.

#include "effects/editor/tableeditor.h"
#include "widgets/controls/xbutton.h"
#include "widgets/curves/curves_rta.h"

#include <array>

// The analyser bands that every equaliser overlay shows: 100 levels in 1/256 dB, written from
// each set-15 record and preset to -32768 when an overlay starts.
extern std::array<juce::int16, CrtaCurve::kBands> geqRtaBands;

class Cfxgeq : public FxTableEditor, public juce::Button::Listener
{
public:
    static constexpr int kFaders = 32;
    static constexpr int kFaderX0 = 35, kFaderPitch = 21, kLevelFaderX = 700, kFaderY = 40;

    Cfxgeq();
    ~Cfxgeq() override;

    void attach (int fxSlot, int page, int fxType) override;
    bool handleMessage (const Cmessage& record) override;
    void buttonClicked (juce::Button*) override;

    void paint (juce::Graphics&) override;
    void resized() override;

    // The overlay of this slot starts: bands preset, graph set from the analyser preferences,
    // source sent, analyser bands subscribed, "RTA" on.
    void startRtaOverlay();
    // Works out the analyser source for this slot and side and sends it to the console.
    void updateGeqRtaSource();
    // Every fader of the page shown to 0 dB.
    void resetAllBands();
    void bringFadersToFront();

    bool isDual() const { return dual; }
    bool isTrueEq() const { return trueEq; }
    int getOffset() const { return offset; }
    FxFader& getFader (int i) { return *static_cast<FxFader*> (getControl (i)); }
    FxButton& getAbButton() { return *static_cast<FxButton*> (getControl (kFaders)); }
    xButton& getResetButton() { return resetButton; }
    xButton& getRtaButton() { return rtaButton; }
    rButton& getTapButtons() { return tapButtons; }
    tButton& getSpecButton() { return specButton; }
    CrtaCurve& getGraph() { return graph; }

private:
    bool carriesOverlay() const;

    bool dual = false;
    bool trueEq = false;
    int offset = 0;
    xButton resetButton;
    xButton rtaButton;
    rButton tapButtons;
    tButton specButton;
    CrtaCurve graph;
};

// The overlay counts as a user of the analyser bands (meter set 15) from its start until
// "rtaongeq" names no slot: the rack page hands it every record of that leaf.
void geqOverlayPreferenceChanged (const Cnode* node);
