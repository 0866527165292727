#pragma once
// The precision limiter ("LIM"): six faders, the stereo-link and auto-gain switches and a
// two-channel gain-reduction meter of LEDs (meter set 14).

#include "effects/editor/dynamics/ledmeters.h"
#include "effects/editor/tableeditor.h"

#include <array>

class Cfxlimiter : public FxTableEditor
{
public:
    static constexpr int kFaders = 6;
    static constexpr int kStLinkSwitch = 6, kAutoGainSwitch = 7; // table rows

    Cfxlimiter();

    bool handleMessage (const Cmessage& record) override;
    void resized() override;

    Climitmtr& getMeter (int k) { return *meters[static_cast<size_t> (k)]; }

protected:
    void paintOver (juce::Graphics&) override;

private:
    std::array<std::unique_ptr<Climitmtr>, 2> meters;
};
