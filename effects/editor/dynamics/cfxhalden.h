#pragma once
// The Halden exciter ("EDI"): five knobs, three switches and a phase-correlation indicator drawn
// by the panel (meter set 14).

#include "effects/editor/tableeditor.h"

class Cfxhalden : public FxTableEditor
{
public:
    static constexpr int kIndicatorX = 304, kIndicatorY = 23, kSegmentPitch = 14;

    Cfxhalden();

    bool handleMessage (const Cmessage& record) override;

    // 0 (in phase) to 10; 0 until meter data arrives.
    int getCorrelationLevel() const { return level; }
    // Where the indicator's segment stands.
    int getIndicatorX() const { return kIndicatorX + kSegmentPitch * level; }

protected:
    void paintOver (juce::Graphics&) override;

private:
    int level = 0;
};
