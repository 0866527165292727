#pragma once
// The "Dyn" page of the channel section: the compressor or expander of a channel, bus, matrix or
// main, with its knee, mode, detector and envelope selectors, automatic time constants, key source
// and key filter. Aux inputs and effects returns have none: the page hides itself for them.

#include "mixer/pages/dynamicspage.h"

class ChannelComp : public DynamicsPage
{
public:
    // The eight fader columns: ratio, mix, gain, attack, hold, release, filter type, frequency.
    enum Column : int
    {
        ratioColumn,
        mixColumn,
        gainColumn,
        attackColumn,
        holdColumn,
        releaseColumn,
        filterTypeColumn,
        frequencyColumn
    };

    explicit ChannelComp (MixerOwner& owner);

    // Whether dyn/auto was on at the last binding (attack, hold, release and the envelope are then
    // not shown).
    bool isAutoTime() const { return autoTime; }
    xButton& getAutoTime() { return autoButton; }
    rButton& getKnee() { return knee; }
    rButton& getMode() { return mode; }
    rButton& getEnvelope() { return envelope; }
    rButton& getDetector() { return detector; }

private:
    bool leavesOf (int strip, Leaves& out) const override;
    void computeTransfer() override;
    bool shapesTransfer (const Cparam* leaf) const override;
    bool columnShown (int i) const override;
    bool timeGraphShown() const override { return ! autoTime; }
    void beginBinding() override;
    void bindOwn() override;
    bool refreshOwn (const Cparam* leaf) override;
    void paintCaptions (juce::Graphics&) override;
    void placeOwn() override;

    Cchcomp* dyn = nullptr;
    bool autoTime = false;
    xButton autoButton;
    rButton knee;
    rButton mode;
    rButton envelope;
    rButton detector;
};
