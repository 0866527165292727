#pragma once
// The "Gate" page of the channel section: the noise gate of an input channel (strips 0-31) with
// its mode, range, times, key source and key filter. Every other strip has no gate: the page hides
// itself for them.

#include "mixer/pages/dynamicspage.h"

// The texts of the gate modes 0-4.
extern const char* const kGateModeLabels[5];

class ChannelGate : public DynamicsPage
{
public:
    // The six fader columns: range, attack, hold, release, filter type, frequency.
    enum Column : int
    {
        rangeColumn,
        attackColumn,
        holdColumn,
        releaseColumn,
        filterTypeColumn,
        frequencyColumn
    };

    explicit ChannelGate (MixerOwner& owner);

    rButton& getMode() { return mode; }

private:
    bool leavesOf (int strip, Leaves& out) const override;
    void computeTransfer() override;
    bool shapesTransfer (const Cparam* leaf) const override;
    void bindOwn() override;
    bool refreshOwn (const Cparam* leaf) override;
    void paintCaptions (juce::Graphics&) override;
    void placeOwn() override;

    rButton mode;
};
