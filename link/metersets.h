#pragma once
// The console's meter sets as pages and windows see them: the one table of what each set that a
// page shows holds, who reads it and who asks the console for it, and the count of the displays
// that keep a set subscribed.
//
// A set that several displays show at once (the analyser data of set 15: the analyser window,
// the channel EQ overlay and the graphic-EQ overlays) has one owner, the count: it is subscribed
// while any display holds it and unsubscribed when the last one lets go. Held sets are
// subscribed again whenever the link subscribes its default sets, that is after a connection
// and after a synchronisation, so that a display open across a reconnection keeps its data.

#include "link/decoders.h"

namespace metersets
{
// Who asks the console for a set.
enum class Subscriber
{
    metersWindowTab, // the Meters window, for the set of its visible tab
    defaultSet,      // the link, with its default sets after connecting
    monitorWindow,   // the Monitor window while it is open
    recorderWindow,  // the Recorder window while it is open
    analyserDisplays // every display of analyser data, through one count
};

struct Entry
{
    int set;
    int words; // the set's size, from the one size list
    const char* readers;
    const char* content;
    Subscriber subscriber;
};

inline constexpr int kAnalyserSet = 15;
inline constexpr int kMainMeterSet = 5;

inline constexpr Entry kTable[] = {
    { 1, reports::kMeterSetSizes[1], "Meterinput",
      "0-31 level of channels 1-32; 32-63 gate gain reduction of channels 1-32; 64-95 dynamics gain reduction of channels 1-32",
      Subscriber::metersWindowTab },
    { 2, reports::kMeterSetSizes[2], "Meteroutput",
      "0-15 buses 1-16; 16-21 matrices 1-6; 22 main L; 23 main R; 24 M/C; 25-40 dynamics gain reduction of buses 1-16; "
      "41-46 of matrices 1-6; 47 of main LR; 48 of M/C",
      Subscriber::defaultSet },
    { 3, reports::kMeterSetSizes[3], "Meterreturn",
      "0-5 aux sends 1-6; 6-13 aux returns 1-8; 14-21 effects returns 1L, 1R .. 4L, 4R", Subscriber::metersWindowTab },
    { 4, reports::kMeterSetSizes[4], "Meterio",
      "0-31 inputs 1-32; 32-39 aux returns 1-8; 40-55 outputs 1-16; 56-71 Tressbus outputs 1-16; 72-77 aux sends 1-6; "
      "78-79 AES/EBU outputs 1-2; 80-81 monitor L, R",
      Subscriber::metersWindowTab },
    { kMainMeterSet, reports::kMeterSetSizes[kMainMeterSet], "MainSoloMeter", "24 main L; 25 main R; 26 M/C or solo",
      Subscriber::defaultSet },
    { 11, reports::kMeterSetSizes[11], "MonitorControl, TalkbackControl A and B, OscControl",
      "0 monitor L; 1 monitor R; 2 talkback level; 3 talkback gain reduction; 4 oscillator level", Subscriber::monitorWindow },
    { 12, reports::kMeterSetSizes[12], "RecordControl", "0-1 record meter L, R; 2-3 playback meter L, R", Subscriber::recorderWindow },
    { kAnalyserSet, reports::kMeterSetSizes[kAnalyserSet], "RtaModule, the channel EQ overlay, the graphic-EQ overlays",
      "100 signed 16-bit analyser bands in 1/256 dB, two to a word, lowest band first", Subscriber::analyserDisplays },
};

// The table's entry of a set, or null for a set that no page shows.
const Entry* find (int set);

// A meter word as the 32-bit float it carries (1.0 = full scale).
float wordAsFloat (const void* buffer, int word);

// The number of displays that hold the set (0 for a set out of range).
int holders (int set);
} // namespace metersets

// One display's hold on a meter set. Message thread only.
class MeterSetUse
{
public:
    explicit MeterSetUse (int set);
    // Lets go of the set.
    ~MeterSetUse();

    MeterSetUse (const MeterSetUse&) = delete;
    MeterSetUse& operator= (const MeterSetUse&) = delete;

    // Counts this display once (a second hold counts nothing) and subscribes the set, again when
    // it already was: the console renews it. Sends nothing while not connected.
    void hold();
    // Stops counting this display; the last display's release unsubscribes the set while
    // connected, unless it is one of the link's default sets. Nothing happens when it was not
    // held.
    void release();

    bool isHeld() const { return held; }
    int getSet() const { return set; }

private:
    const int set;
    bool held = false;
};

class OscSub;
// Subscribes every held set that is not one of the link's default sets (the link calls it with
// its default subscriptions).
void subscribeHeldMeterSets (OscSub& sub);
