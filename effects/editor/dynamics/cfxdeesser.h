#pragma once
// The de-essers ("DES", "DES2"): two sections of a low and a high reduction knob with their
// lamps and a "Male" switch, the stereo type's "MS" switch, and four arcs of LEDs (meter set
// 10). "DES" shows its shared "Low", "High" and "Male" on both sections unless "MS" is on, when
// the right section edits the sides; "DES2" shows side A left and side B right.

#include "effects/editor/dynamics/ledmeters.h"
#include "effects/editor/tableeditor.h"

#include <array>

class Cfxdeesser : public FxTableEditor
{
public:
    // Table rows.
    static constexpr int kLeftLowKnob = 0, kLeftHighKnob = 1, kRightLowKnob = 2, kRightHighKnob = 3;
    static constexpr int kFirstLamp = 4; // "Lo" and "Hi" lamps of knob k: row 4 + k
    static constexpr int kLeftMale = 8, kRightMale = 9, kMsSwitch = 10;

    Cfxdeesser();

    void attach (int fxSlot, int page, int fxType) override;
    bool handleMessage (const Cmessage& record) override;

    bool isDual() const { return dual; }
    // The right section shows the left section's leaves ("DES" with "MS" off).
    bool isMirrored() const;
    Cdeessermtr& getMeter (int k) { return *meters[static_cast<size_t> (k)]; }

    void resized() override;

protected:
    Cparam* rowLeaf (const FxControlRow& row) const override;
    void paintOver (juce::Graphics&) override;

private:
    bool dual = false;
    std::array<std::unique_ptr<Cdeessermtr>, 4> meters;
};
