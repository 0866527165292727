#pragma once
// The five-band combinator ("CMB", "CMB2"): ten knobs, six switches, the A/B button of the dual
// type, a band selector whose band the last two knobs and the lock switch follow, the crossover
// bar and five band meters that show gain reduction, peak level or the side chain.

#include "effects/editor/dynamics/ledmeters.h"
#include "effects/editor/tableeditor.h"

#include <array>

class Cfxcombi : public FxTableEditor, public juce::Button::Listener
{
public:
    static constexpr int kBands = 5;
    // Table rows: knobs 0-9, then the switches, then the A/B button.
    static constexpr int kBandThresholdKnob = 8, kBandGainKnob = 9;
    static constexpr int kAutoRelSwitch = 10, kLockSwitch = 11, kSbcOnSwitch = 12, kSlopeSwitch = 13, kSoloSwitch = 14, kOnSwitch = 15,
                         kAbButton = 16;
    // The band selector's rows (band 4 at the top) and the meter area, in the editor.
    static juce::Rectangle<int> bandSelectorArea() { return { 280, 118, 13, 65 }; }
    static juce::Rectangle<int> meterAreaBounds() { return { 506, 12, 190, 190 }; }

    Cfxcombi();
    ~Cfxcombi() override;

    void attach (int fxSlot, int page, int fxType) override;
    bool handleMessage (const Cmessage& record) override;
    void buttonClicked (juce::Button*) override;

    void resized() override;

    // A click in the band selector at height y (editor coordinates) selects the band of its row.
    void selectBandAt (int y);
    // A click in the meter area: the next meter mode.
    void nextMeterMode();
    // A click on the solo switch (after it toggled its leaf): the selected band solos, or none.
    void soloClicked();

    int getMeterMode() const { return meterMode; }
    int getOffset() const { return offset; }
    int getSelectedBand() const;
    Ccombimtr& getMeter (int band) { return *meters[static_cast<size_t> (band)]; }
    juce::Button& getBandSelector() { return bandSelector; }
    juce::Button& getMeterAreaButton() { return meterArea; }

    // The crossover bar's four split points, in pixels from its left end, for the value of
    // "XOSpc" (-50 to +50).
    static std::array<int, 4> splitPoints (double spacing);

protected:
    Cparam* rowLeaf (const FxControlRow& row) const override;
    void paintOver (juce::Graphics&) override;

private:
    // Parameter n (0-based, of side A's numbering) of the side shown.
    Cparam* param (int n) const;
    // The slot's local leaves: the selected band and switch k.
    Cparam* bandLeaf() const;
    Cparam* localSwitch (int k) const;
    void resetMeters();
    void showMeterWords (const float* words);

    int offset = 0;
    int meterMode = 0;
    std::array<std::unique_ptr<Ccombimtr>, kBands> meters;
    jButton bandSelector;
    jButton meterArea;
};
