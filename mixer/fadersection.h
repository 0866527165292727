#pragma once
// The fader section: the main window's mixing surface inside its drag-scrolling viewport. 80
// columns, one per strip index, each a mixer strip above a channel strip, created once; the active
// fader layer decides which columns show and in which order. It routes the change records and the
// meter sets of the strips to them.

#include "mixer/mixerowner.h"
#include "mixer/strips/channelstrip.h"
#include "mixer/strips/mixerstrip.h"
#include "model/queue/cmessage.h"
#include "model/queue/receivers.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class Cuserbank;

// The strips of one set of 80 columns (the fader section's, a user section's): the change records
// and meter sets they share.
namespace StripColumns
{
// Meter sets 0, 2, 5 and 16 to the strips' meters, by direct indexing (strip i of either array
// is strip index i).
void applyMeterSet (const Cmessage& record, std::array<std::unique_ptr<MixerStrip>, 80>& mixers,
                    std::array<std::unique_ptr<ChannelStrip>, 80>& channels);
// A gain-reduction meter fed a set-16 value (1/256 dB of gain).
void showGainReduction (gMeter* meter, int16_t value);
// A record's first stop: a meter set goes to the strips' meters here. True where it is a node
// change for the strips to see (and there is a console).
bool takesNodeChange (const Cmessage& record, std::array<std::unique_ptr<MixerStrip>, 80>& mixers,
                      std::array<std::unique_ptr<ChannelStrip>, 80>& channels);
// The channel strips of the inputs, aux inputs, effect returns and buses show the bus master setting.
void showBusMaster (std::array<std::unique_ptr<ChannelStrip>, 80>& channels);
} // namespace StripColumns

class FaderSection : public juce::Component, private juce::AsyncUpdater
{
public:
    static constexpr int kWidth = 3760, kHeight = 686;
    static constexpr int kStripWidth = 47;
    static constexpr int kStrips = 80;

    explicit FaderSection (MixerOwner& owner);
    ~FaderSection() override;

    bool handleMessage (const Cmessage& record);
    // Shows the active fader layer ("-guiprefs/activebank"): the section is as wide as the
    // layer's column count.
    void showBank();
    int getShownCount() const { return shownCount; }

    ChannelStrip& getChannelStrip (int i) { return *channelStrips[static_cast<size_t> (i)]; }
    MixerStrip& getMixerStrip (int i) { return *mixerStrips[static_cast<size_t> (i)]; }

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    void eachChannelStrip (const Cmessage& record);
    void eachMixerStrip (const Cmessage& record);
    // A change of the selected channel: the strips show it, "activechannel" moves to its column
    // and meter set 6 is subscribed again. A run of changes is followed once, when the message
    // loop gets to it.
    void handleAsyncUpdate() override;

    MixerOwner& owner;
    std::array<std::unique_ptr<MixerStrip>, kStrips> mixerStrips;
    std::array<std::unique_ptr<ChannelStrip>, kStrips> channelStrips;
    int shownCount = 80;
    int shownSelection = -1; // the strip whose mixer strip shows the selection frame
    RecordReceivers::Registration registration;
};
