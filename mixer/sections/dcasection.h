#pragma once
// The eight DCA strips (strip indices 72-79) side by side: the content of the "DCA 1-8" window.
// While it exists it receives the change records at its rank.

#include "mixer/mixerowner.h"
#include "mixer/strips/channelstrip.h"
#include "model/queue/cmessage.h"
#include "model/queue/receivers.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class DcaSection : public juce::Component
{
public:
    static constexpr int kWidth = 381, kHeight = 378;
    static constexpr int kStrips = 8;

    explicit DcaSection (MixerOwner& owner);
    ~DcaSection() override;

    // Refreshes what the record changed; the result is always false.
    bool handleMessage (const Cmessage& record);

    ChannelStrip& getStrip (int i) { return *strips[static_cast<size_t> (i)]; }

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    [[maybe_unused]] MixerOwner& owner;
    std::array<std::unique_ptr<ChannelStrip>, kStrips> strips;
    RecordReceivers::Registration registration;
};
