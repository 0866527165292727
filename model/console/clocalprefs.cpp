// Construction of the editor preferences ("-guiprefs"), its user channel banks and window states.

#include "model/console/clocalprefs.h"

#include "model/console/userbanks.h"
#include "model/tree/leafbuild.h"

using namespace leafbuild;

// The position in this table is the window index and the text becomes the name of that window's
// node, so entry 19 gives the node "fx1". Moving an entry gives a saved window state to another
// window.
const char* const Clocalprefs::kWindowNames[kWindows] = { "main", "setup",  "rout",   "scene", "libs", "mon",  "rec",
                                                          "asign", "setA",  "setB",   "setC",  "meter", "rta", "buses1",
                                                          "buses2", "matrix", "dcas", "usr1",  "usr2", "fx1",  "fx2",
                                                          "fx3",  "fx4",   "fx5",    "fx6",   "fx7",  "fx8",  "mainmtr" };

Cuserbank::Cuserbank (int n) : Cnode (n, "bank%d", NodeType::EditorPrefs, n)
{
    count = addInt (*this, "count", n, 0, kPlaces);
    showmix = addStarting (*this, new Cparam ("showmix", 0, 2, kOnOff), 1);
    // Bank n takes entry n - 1. The range test keeps the read inside the table, and a number
    // outside it gets an empty name.
    name = addStartingText (*this, new Cparam ("name", 0, 12), n >= 1 && n <= kUserBankCount ? kUserBankNames[n - 1] : "");
    channelGroup = add<Cnode> ("channels", NodeType::EditorPrefs, 0);
    // These leaves share one name and the index n, so only their place in the group, or in
    // channels, tells the columns apart.
    for (auto& channel : channels)
        channel = addInt (*channelGroup, "channel", n, 0, kEmptyPlace);
}

Cwindowstate::Cwindowstate (int position, const char* windowName) : Cnode (windowName, NodeType::EditorPrefs, position)
{
    actpage = addOnOff (*this, "actpage");
    state = addStartingText (*this, new Cparam ("state", 0, 64), "");
}

Clocalprefs::Clocalprefs() : Cnode ("-guiprefs", NodeType::EditorPrefs, 0)
{
    // The scale starts at 1.0 (step 5000); written before the leaf is attached, so it posts nothing.
    auto* scale = new Cparam ("guiscale", 0, 0.5f, 3.0f, 25001, "%5.3f");
    // 25001 steps from 0.5 to 3.0 make each step 0.0001, so 1.0 lies 0.5 / 0.0001 = 5000 steps
    // above the minimum.
    scale->setFloat (1.0);
    guiscale = appendChild (scale);

    // The order of these calls matters: a leaf put in between moves the later values by one place,
    // and a preferences file saved before would load into the wrong leaves.
    sendslink = addOnOff (*this, "sendslink");
    fdrfine = addOnOff (*this, "fdrfine");
    tapflash = addOnOff (*this, "tapflash");
    winrestore = addOnOff (*this, "winrestore");
    busselect = addOnOff (*this, "busselect");
    rtacompact = addOnOff (*this, "rtacompact");
    reccompact = addOnOff (*this, "reccompact");
    maincompact = addOnOff (*this, "maincompact");
    for (auto& leaf : winontop)
        leaf = addOnOff (*this, "winontop");
    for (auto& leaf : updrate)
        leaf = addOnOff (*this, "updrate");
    showControl[0] = addStarting (*this, new Cparam ("show_control", 0, 0, 3), 3);
    showControl[1] = addInt (*this, "show_control", 0, 0, 1);
    activebank = addInt (*this, "activebank", 0, 0, 7);
    activechannel = addInt (*this, "activechannel", 0, 0, 79);
    midibank = addInt (*this, "midibank", 0, 0, 2);

    for (int n = 1; n <= kUserBanks; ++n)
        banks[static_cast<size_t> (n - 1)] = add<Cuserbank> (n);

    Cnode* windows = add<Cnode> ("windows", NodeType::EditorPrefs, kWindows);
    for (int w = 0; w < kWindows; ++w)
        windowStates[static_cast<size_t> (w)] = windows->add<Cwindowstate> (w, kWindowNames[w]);

    Cnode* mixersync = add<Cnode> ("mixersync", NodeType::EditorPrefs, 2);
    synchannel = addInt (*mixersync, "synchannel", 0, 0, 1);
    syncscreen = addInt (*mixersync, "syncscreen", 0, 0, 1);

    // midiin is built before midiout although the class declares them the other way round; the
    // order here is the one the preferences file follows.
    ipaddr = addText (*add<Cnode> ("ipaddress", NodeType::EditorPrefs, 0), "ipaddr", 0, 16);
    midiin = addText (*add<Cnode> ("midiinput", NodeType::EditorPrefs, 0), "midiin", 0, 64);
    midiout = addText (*add<Cnode> ("midioutput", NodeType::EditorPrefs, 0), "midiout", 0, 64);
}
