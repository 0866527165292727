// Construction of the console preferences ("-prefs").

#include "model/console/cprefs.h"

#include "model/tree/leafbuild.h"

using namespace leafbuild;

namespace
{
const char* const kClockRates[] = { "48K", "44K1" };
const char* const kClockSources[] = { "INT", "AES50A", "AES50B", "CARD" };
const char* const kShowControl[] = { "CUES", "SCENES", "SNIPPETS" };
const char* const kClockModes[] = { "24h", "12h" };
const char* const kMuteSense[] = { "NORM", "INV" };
const char* const kRecControl[] = { "USB", "UREC" };

const char* const kRemoteProtocols[] = { "MC", "HUI", "CC" };
const char* const kRemotePorts[] = { "MIDI", "CARD", "RTP" };

const char* const kCardInterfaces[] = { "FW", "USB" };
const char* const kCardModes[] = { "32/32", "16/16", "32/8", "8/32" };
// The first four texts match kCardModes position by position; "8/8" and "2/2" exist only here, so
// positions 4 and 5 have no counterpart there.
const char* const kUsbModes[] = { "32/32", "16/16", "32/8", "8/32", "8/8", "2/2" };
const char* const kAdatClock[] = { "IN", "OUT" };
const char* const kAdatSync[] = { "WC", "ADAT1", "ADAT2", "ADAT3", "ADAT4" };
const char* const kMadiModes[] = { "56", "64" };
const char* const kMadiIn[] = { "1-32", "9-40", "17-48", "25-56", "33-64" };
// "NONE" comes first, so a channel range sits one position later than in kMadiIn: "9-40" is 1
// there and 2 here. A value can't be copied between the two leaves unchanged.
const char* const kMadiOut[] = { "NONE", "1-32", "9-40", "17-48", "25-56", "33-64" };
const char* const kMadiSources[] = { "OFF", "OPT", "COAX", "BOTH" };
const char* const kUrecTracks[] = { "32Ch", "16Ch", "8Ch" };
const char* const kUrecPlayback[] = { "SD", "USB" };
const char* const kUrecRouting[] = { "REC", "PLAY", "AUTO" };
const char* const kUrecCards[] = { "SD1", "SD2" };

// After "OFF" at 0, position p stands for 25 + 5 * (p - 1) percent, so position 4 is "40%" and
// position 12 is "80%".
const char* const kRtaVisibility[] = { "OFF", "25%", "30%", "35%", "40%", "45%", "50%", "55%", "60%", "65%", "70%", "75%", "80%" };
const char* const kPrePost[] = { "PRE", "POST" };
const char* const kRtaModes[] = { "BAR", "SPEC" };
const char* const kDetectors[] = { "PEAK", "RMS" };
// The position equals the hold time in seconds, with 0 for off.
const char* const kPeakHold[] = { "OFF", "1s", "2s", "3s", "4s", "5s", "6s", "7s", "8s" };

// One address group of "ip": the int leaves "0" to "3".
Cnode* addAddressGroup (Cnode& ip, const char* name, std::array<Cparam*, 4>& bytes)
{
    // The group node is returned for the caller to keep, while the four leaf pointers go into the
    // caller's array, so both ways lead to the same leaves. The tree gets its leaves in array
    // order.
    Cnode* group = ip.add<Cnode> (name, NodeType::ConsolePrefs, 0);
    static const char* const kByteNames[] = { "0", "1", "2", "3" };
    for (size_t b = 0; b < bytes.size(); ++b)
        bytes[b] = addInt (*group, kByteNames[b], 0, 0, 255);
    return group;
}
} // namespace

//==============================================================================
Ccardp::Ccardp() : Cnode ("card", NodeType::CardPrefs, 0)
{
    // The second argument is the leaf's index, not its place under "card": several leaves share 0
    // or 1. The place follows from the order of these calls.
    UFifc = addEnum (*this, "UFifc", 0, kCardInterfaces);
    UFmode = addEnum (*this, "UFmode", 1, kCardModes);
    USBmode = addEnum (*this, "USBmode", 1, kUsbModes);
    ADATwc = addEnum (*this, "ADATwc", 0, kAdatClock);
    ADATsync = addEnum (*this, "ADATsync", 1, kAdatSync);
    MADImode = addEnum (*this, "MADImode", 0, kMadiModes);
    MADIin = addEnum (*this, "MADIin", 0, kMadiIn);
    MADIout = addEnum (*this, "MADIout", 0, kMadiOut);
    MADIsrc = addEnum (*this, "MADIsrc", 0, kMadiSources);
    URECtracks = addEnum (*this, "URECtracks", 0, kUrecTracks);
    URECplayb = addEnum (*this, "URECplayb", 1, kUrecPlayback);
    URECrout = addEnum (*this, "URECrout", 2, kUrecRouting);
    URECsdsel = addEnum (*this, "URECsdsel", 3, kUrecCards);
}

Crtaprefs::Crtaprefs() : Cnode ("rta", NodeType::Group, 0)
{
    visibility = addEnum (*this, "visibility", 0, kRtaVisibility);
    // 11 steps include both ends, so one step is 60 / 10 = 6 dB.
    gain = add<Cparam> ("gain", 0, 0.0f, 60.0f, 11, "%.0f", Unit::Decibels);
    autogain = addOnOff (*this, "autogain");
    // The range begins at -1, one below the first source number, and the leaf is set to -1
    // explicitly as its starting value; rtaongeq below does the same.
    source = addStarting (*this, new Cparam ("source", 0, -1, 73), -1);
    pos = addEnum (*this, "pos", 0, kPrePost);
    mode = addEnum (*this, "mode", 0, kRtaModes);
    // 63 is the largest value of six bits, matching the six binary digits of the format: 5 reads
    // as %000101.
    options = addFormatted (*this, "options", 0, 63, "%%%06b");
    det = addEnum (*this, "det", 0, kDetectors);
    decay = add<Cparam> ("decay", 0, 0.25f, 16.0f, -19, "%.2f", Unit::Seconds);
    peakhold = addEnum (*this, "peakhold", 0, kPeakHold);
    rtaoneq = addInt (*this, "rtaoneq", 0, 0, 1);
    rtaongeq = addStarting (*this, new Cparam ("rtaongeq", 0, -1, 7), -1);
    range = addOnOff (*this, "range");
    // The same 11 steps over half the range of gain make one step 3 dB, so a step number means a
    // different level in each of the two leaves.
    gain30 = add<Cparam> ("gain30", 0, 0.0f, 30.0f, 11, "%.0f", Unit::Decibels);
}

//==============================================================================
Cprefs::Cprefs() : Cnode ("-prefs", NodeType::ConsolePrefs, 0)
{
    // The local tree's setup node holds a Cprefs of its own besides the console's, so a leaf added
    // or changed in this constructor appears in both trees.
    style = addText (*this, "style", 0, 64);
    // The step count sets the grid: 19 steps from 10 to 100 are 5 apart, the 51 of lcdcont are 2
    // apart and the 10 of lamp are 10 apart.
    bright = add<Cparam> ("bright", 0, 10.0f, 100.0f, 19, "%f");
    lcdcont = add<Cparam> ("lcdcont", 0, 0.0f, 100.0f, 51, "%f");
    ledbright = add<Cparam> ("ledbright", 0, 10.0f, 100.0f, 19, "%f");
    lamp = add<Cparam> ("lamp", 0, 10.0f, 100.0f, 10, "%f");
    lampon = addOnOff (*this, "lampon");
    clockrate = addEnum (*this, "clockrate", 0, kClockRates);
    clocksource = addEnum (*this, "clocksource", 0, kClockSources);
    // The three confirmations start at 1 instead of using addOnOff like the plain switches around
    // them.
    confirm_general = addStarting (*this, new Cparam ("confirm_general", 0, 2, kOnOff), 1);
    confirm_overwrite = addStarting (*this, new Cparam ("confirm_overwrite", 0, 2, kOnOff), 1);
    confirm_sceneload = addStarting (*this, new Cparam ("confirm_sceneload", 0, 2, kOnOff), 1);
    viewrtn = addOnOff (*this, "viewrtn");
    selfollowsbank = addOnOff (*this, "selfollowsbank");
    scene_advance = addOnOff (*this, "scene_advance");
    safe_masterlevels = addOnOff (*this, "safe_masterlevels");
    // Four flags packed into one number, hence the limit 15: the value 5 has bits 0 and 2 set and
    // reads as %0101.
    haflags = addFormatted (*this, "haflags", 0, 15, "%%%04b");
    autosel = addOnOff (*this, "autosel");
    // The starting value 1 is a position in kShowControl, so the leaf begins at "SCENES";
    // reordering that table would change the start.
    show_control = addStarting (*this, new Cparam ("show_control", 0, 3, kShowControl), 1);
    clockmode = addEnum (*this, "clockmode", 0, kClockModes);
    hardmute = addOnOff (*this, "hardmute");
    dcamute = addOnOff (*this, "dcamute");
    invertmutes = addEnum (*this, "invertmutes", 0, kMuteSense);
    name = addText (*this, "name", 0, 24);
    rec_control = addEnum (*this, "rec_control", 0, kRecControl);

    ip = add<Cnode> ("ip", NodeType::ConsolePrefs, 0);
    // ipAddr keeps the group node and addr its four leaves; mask and gateway follow the same
    // pattern.
    ipAddr = addAddressGroup (*ip, "addr", addr);
    ipMask = addAddressGroup (*ip, "mask", mask);
    ipGateway = addAddressGroup (*ip, "gateway", gateway);

    remote = add<Cnode> ("remote", NodeType::ConsolePrefs, 0);
    // In this group the indices 0 to 3 do follow the order of the leaves.
    remoteEnable = addOnOff (*remote, "enable", 0);
    remoteProtocol = addEnum (*remote, "protocol", 1, kRemoteProtocols);
    remotePort = addEnum (*remote, "port", 2, kRemotePorts);
    // 16383 is 2^14 - 1, one bit for each of the 14 "midiIO" leaves of the local setup node, where
    // leaf k takes bit k: the value 5 turns on leaves 0 and 2. The local tree refers to this leaf
    // by the path "-prefs/remote/ioenable", so the names of the group and the leaf must stay as
    // they are.
    remoteIoenable = addFormatted (*remote, "ioenable", 3, 16383, "%%%014b");

    card = add<Ccardp>();
    rta = add<Crtaprefs>();
}
