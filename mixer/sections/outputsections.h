#pragma once
// The bus and matrix sections: eight output strips side by side, each a channel strip under a
// small processing header (equaliser curve, dynamics curve with its gain-reduction meter and, for
// the buses and the main LR, a pan bar). BusSection shows buses 1-8 (bank 0) or 9-16 (bank 1);
// MatrixSection matrices 1-6, then, after a gap, the main M/C and the main LR. The window that
// shows a section builds it; while it exists it receives the change records at its rank.

#include "mixer/mixerowner.h"
#include "mixer/strips/channelstrip.h"
#include "model/queue/cmessage.h"
#include "model/queue/receivers.h"
#include "widgets/controls/gmeter.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"
#include "widgets/curves/curves.h"
#include "widgets/curves/curves_dyn.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class OutputSection : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kPositions = 8;
    static constexpr int kHeight = 470;
    static constexpr int kGraphPoints = 32;

    ~OutputSection() override;

    // The strip index shown at position 0-7.
    int stripAt (int position) const { return positionStrips[static_cast<size_t> (position)]; }
    // Refreshes what the record changed; the result is always false.
    bool handleMessage (const Cmessage& record);
    // Copies the strip's six equaliser bands into the curve of position i.
    void updateEqCurve (int position);

    ChannelStrip& getStrip (int position) { return *strips[static_cast<size_t> (position)]; }
    xButton& getEqButton (int position) { return *eqButtons[static_cast<size_t> (position)]; }
    xButton& getDynButton (int position) { return *dynButtons[static_cast<size_t> (position)]; }
    xFader* getPanBar (int position) { return panBars[static_cast<size_t> (position)].get(); }
    CeqCurve& getEqCurve (int position) { return *eqCurves[static_cast<size_t> (position)]; }
    Cdyngraph& getDynGraph (int position) { return *dynGraphs[static_cast<size_t> (position)]; }
    gMeter& getDynMeter (int position) { return *dynMeters[static_cast<size_t> (position)]; }
    // The left edge of position i's column.
    int columnX (int position) const { return 2 + 47 * position + (position >= kMainsPosition ? mainsGap : 0); }

    void resized() override;
    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override;

protected:
    static constexpr int kMainsPosition = 6;

    // strips: by position; panned: the positions with a pan bar; mainsGap: extra pixels before
    // positions 6 and 7; rank: where the section receives the change records.
    OutputSection (MixerOwner& owner, const juce::String& name, std::array<int, kPositions> strips, std::array<bool, kPositions> panned,
                   int width, int mainsGap, int rank);

    // The levels of meter sets 0, 2 and 5 to the strips' bars (each section takes its own values).
    virtual void applyLevels (const Cmessage& record) = 0;
    mFader& faderAt (int position) { return strips[static_cast<size_t> (position)]->getFader(); }

private:
    void recomputeDyn (int position);

    MixerOwner& owner;
    const std::array<int, kPositions> positionStrips;
    const int width;
    const int mainsGap;
    std::array<std::unique_ptr<gMeter>, kPositions> dynMeters;
    std::array<std::unique_ptr<Cdyngraph>, kPositions> dynGraphs;
    std::array<std::unique_ptr<CeqCurve>, kPositions> eqCurves;
    std::array<std::unique_ptr<xButton>, kPositions> eqButtons;
    std::array<std::unique_ptr<xButton>, kPositions> dynButtons;
    std::array<std::unique_ptr<xFader>, kPositions> panBars;
    std::array<std::unique_ptr<ChannelStrip>, kPositions> strips;
    RecordReceivers::Registration registration;
};

// Buses 1-8 (bank 0) or 9-16 (bank 1), each with its pan bar.
class BusSection : public OutputSection
{
public:
    static constexpr int kWidth = 381;

    BusSection (MixerOwner& owner, int bank);

    int getBank() const { return bank; }

private:
    void applyLevels (const Cmessage& record) override;

    const int bank;
};

// Matrices 1-6, then the main M/C and the main LR (with its balance bar) after an 18 px gap.
class MatrixSection : public OutputSection
{
public:
    static constexpr int kWidth = 399;
    static constexpr int kMonoPosition = 6, kStereoPosition = 7;

    explicit MatrixSection (MixerOwner& owner);

private:
    void applyLevels (const Cmessage& record) override;
};
