// Construction of the console status ("-stat") and the user-parameter follow rule.

#include "model/console/cstate.h"

#include "model/tree/leafbuild.h"

#include <cctype>
#include <iterator>

using namespace leafbuild;

namespace
{
// The selectable strips 0-71; the DCAs cannot be selected.
const char* const kSelectable[] = {
    "Ch01", "Ch02", "Ch03", "Ch04", "Ch05", "Ch06", "Ch07", "Ch08", "Ch09", "Ch10", "Ch11", "Ch12", "Ch13", "Ch14", "Ch15", "Ch16",
    "Ch17", "Ch18", "Ch19", "Ch20", "Ch21", "Ch22", "Ch23", "Ch24", "Ch25", "Ch26", "Ch27", "Ch28", "Ch29", "Ch30", "Ch31", "Ch32",
    "Aux1", "Aux2", "Aux3", "Aux4", "Aux5", "Aux6", "Aux7", "Aux8", "Fx1L", "Fx1R", "Fx2L", "Fx2R", "Fx3L", "Fx3R", "Fx4L", "Fx4R",
    "Bus1", "Bus2", "Bus3", "Bus4", "Bus5", "Bus6", "Bus7", "Bus8", "Bus9", "Bs10", "Bs11", "Bs12", "Bs13", "Bs14", "Bs15", "Bs16",
    "Mtx1", "Mtx2", "Mtx3", "Mtx4", "Mtx5", "Mtx6", "LR",   "M/C",
};
// A text's position is the strip index, so "Fx1L" is 40, "LR" is 70 and "M/C" is 71. The check
// catches a text that was added or dropped, but not two that were swapped.
static_assert (std::size (kSelectable) == 72);

const char* const kLockModes[] = { "OFF", "ON", "PFL" };
const char* const kRtaModes[] = { "BAR", "SPEC" };

// The position is the screen number. The same texts serve as values of the "screen" leaf and as
// names of the page containers, so the page tables below keep this order.
const char* const kScreens[] = { "CHAN", "METER", "ROUTE", "SETUP", "LIB", "FX", "MON", "USB", "SCENE", "ASSIGN", "LOCK" };
const char* const kChanPages[] = { "HOME", "CONFIG", "GATE", "DYN", "EQ", "MIX", "MAIN" };
const char* const kMeterPages[] = { "CHANNEL", "MIXBUS", "AUX/FX", "IN/OUT", "RTA" };
const char* const kRoutePages[] = { "HOME", "ANAOUT", "AUXOUT", "W71OUT", "CARDOUT", "AES50A", "AES50B", "XLROUT" };
const char* const kSetupPages[] = { "GLOB", "CONF", "REMOTE", "NETW", "NAMES", "PREAMPS", "CARD" };
const char* const kLibPages[] = { "CHAN", "EFFECT", "ROUTE" };
const char* const kFxPages[] = { "HOME", "FX1", "FX2", "FX3", "FX4", "FX5", "FX6", "FX7", "FX8" };
const char* const kMonPages[] = { "MONITOR", "TALKA", "TALKB", "OSC" };
const char* const kUsbPages[] = { "HOME", "CONFIG" };
const char* const kScenePages[] = { "HOME", "SCENES", "BITS", "PARSAFE", "CHNSAFE", "MIDI" };
const char* const kAssignPages[] = { "HOME", "SETA", "SETB", "SETC" };
// This screen has a single page, but it still gets a table so that every entry of pages[] is
// filled.
const char* const kLockPages[] = { "LOCK" };

const char* const kTapeStates[] = { "STOP", "PPAUSE", "PLAY", "RPAUSE", "REC", "FF", "REW" };
// The first three states have the same values as in kTapeStates, but REC is 3 here and 4 there, so
// the two state leaves cannot be compared by number.
const char* const kUrecStates[] = { "STOP", "PPAUSE", "PLAY", "REC" };

// The "page" leaf of one screen's page container.
template <size_t N>
Cparam* addPageLeaf (Cnode& page, int screen, const char* const (&texts)[N])
{
    // The table is taken by reference to keep its length N, which gives the leaf its number of
    // choices.
    return addEnum (page, "page", screen, texts);
}
} // namespace

//==============================================================================
Ctape::Ctape() : Cnode ("tape", NodeType::Recorder, 0)
{
    state = addEnum (*this, "state", 0, kTapeStates);
    title = addText (*this, "title", 1, 32);
    path = addText (*this, "path", 1, 32);
    // 35999 seconds is 9:59:59.
    etime = addInt (*this, "etime", 2, 0, 35999, Unit::Seconds);
    // Unlike the elapsed time, this one may go below zero, so its start of 0 is given explicitly.
    rtime = addStarting (*this, new Cparam ("rtime", 2, -1000, 35999, Unit::Seconds), 0);
}

Curec::Curec() : Cnode ("urec", NodeType::Recorder, 0)
{
    state = addEnum (*this, "state", 0, kUrecStates);
    // 359999999 milliseconds is 99:59:59.999. The tape counts in seconds, so times of the two
    // transports need converting before they are compared.
    etime = addInt (*this, "etime", 1, 0, 359999999, Unit::Milliseconds);
    rtime = addInt (*this, "rtime", 2, 0, 359999999, Unit::Milliseconds);
}

//==============================================================================
Cuserpar::Cuserpar (int entry) : Cnode (entry + 1, "%02d", NodeType::UserParams, entry)
{
    // The node's name counts from 1 and its index from 0: entry 23, the last switch, is "24", and
    // entry 24, the first program-change target, is "25".
    value = addInt (*this, "value", entry, 0, 127);
}

// Keeps the entries bound to the same MIDI message in step. Program-change targets (entries
// 24-35) take the value of another target, or the program number of a switch (entries 0-23,
// which act only from 64 up).
void Cuserpar::changed()
{
    // The binding is read once into locals, so the checks and the whole loop below work with the
    // same values.
    const char kind = midiType.load (std::memory_order_relaxed);
    const int channel = midiChannel.load (std::memory_order_relaxed);
    const int number = midiNumber.load (std::memory_order_relaxed);
    // An unbound entry has channel 0 and leaves here. Without this, unbound entries would count as
    // bound alike.
    if (channel < 1 || channel > 16 || number < 0 || number > 127)
        return;
    if (kind != 'C' && kind != 'c' && kind != 'N' && kind != 'n' && kind != 'P')
        return;

    const int entry = getIndex();
    const int v = value->getValue();
    const bool programChange = kind == 'P';
    // A switch passes its program on only in the upper half of the range, so its return to 0 does
    // nothing. Targets are exempt because their value is itself a program number, and 5 is as
    // valid as 100.
    if (programChange && entry < kFirstProgramTarget && v < 64)
        return;

    Cnode* group = getParent();
    if (group == nullptr)
        return;
    // Upper and lower case mean the same kind of message, so 'c' and 'C' entries follow each
    // other. The cast is needed because toupper is undefined for negative char values.
    const int letter = std::toupper (static_cast<unsigned char> (kind));
    // The other entries are found as siblings, so only those under the same parent can follow.
    for (Cnode* node = group->firstChildOrNull(); node != nullptr; node = node->nextSiblingOrNull())
    {
        auto* other = dynamic_cast<Cuserpar*> (node);
        if (other == nullptr || other == this)
            continue;
        // Channel and kind must agree in both cases. The number is compared only further down, as
        // program changes treat it differently.
        if (other->midiChannel.load (std::memory_order_relaxed) != channel
            || std::toupper (static_cast<unsigned char> (other->midiType.load (std::memory_order_relaxed))) != letter)
            continue;

        if (! programChange)
        {
            // Control changes and notes also need the same number. Entries that already hold the
            // value are left alone: if entry 3 moves to 90 and sets entry 10, then entry 10's own
            // pass finds entry 3 at 90 and stops there.
            if (other->midiNumber.load (std::memory_order_relaxed) == number && other->value->getValue() != v)
                other->value->setValue (v);
        }
        else if (other->getIndex() >= kFirstProgramTarget)
        {
            // The number is not compared: every target on the channel takes the program. A target
            // hands on its value, a switch its bound number. A switch bound to program 12 that
            // goes to 127 therefore sets the targets to 12, not 127. Other switches are never
            // written here.
            other->value->setValue (entry >= kFirstProgramTarget ? v : number);
        }
    }
}

//==============================================================================
Cstate::Cstate() : Cnode ("-stat", NodeType::Group, 0)
{
    // The numbers 100 to 106 are each given to one leaf of this node, out of sequence with the
    // order in which the leaves are added (106 is "lock").
    selidx = addEnum (*this, "selidx", 100, kSelectable);
    chfaderbank = addInt (*this, "chfaderbank", 101, 0, 79);
    grpfaderbank = addInt (*this, "grpfaderbank", 102, 0, 3);
    sendsonfader = addOnOff (*this, "sendsonfader", 103);
    bussendbank = addInt (*this, "bussendbank", 0, 0, 3);
    eqband = addInt (*this, "eqband", 0, 0, 5);
    solo = addOnOff (*this, "solo");
    soloact = addOnOff (*this, "soloact");
    keysolo = addOnOff (*this, "keysolo");
    userbank = addInt (*this, "userbank", 0, 0, 2);
    autosave = addOnOff (*this, "autosave");
    lock = addEnum (*this, "lock", 106, kLockModes);
    usbmounted = addOnOff (*this, "usbmounted", 1);
    remote = addOnOff (*this, "remote", 104);
    rtamodeeq = addEnum (*this, "rtamodeeq", 0, kRtaModes);
    rtamodegeq = addEnum (*this, "rtamodegeq", 0, kRtaModes);
    rtaeqpre = addOnOff (*this, "rtaeqpre");
    rtageqpost = addOnOff (*this, "rtageqpost");
    rtasource = addInt (*this, "rtasource", 0, 0, 195);
    xcardtype = addInt (*this, "xcardtype", 0, 0, 12);
    xcardsync = addOnOff (*this, "xcardsync");
    geqonfdr = addOnOff (*this, "geqonfdr");
    geqpos = addInt (*this, "geqpos", 105, 0, 2103);

    screen = add<Cnode> ("screen", NodeType::Screen, 0);
    screenLeaf = addEnum (*screen, "screen", 0, kScreens);
    mutegrp = addOnOff (*screen, "mutegrp");
    utils = addOnOff (*screen, "utils");
    // Container s takes its name from the same table as the "screen" leaf: value 5 is "FX", whose
    // page is the leaf "screen/FX/page" in pages[5].
    for (int s = 0; s < kScreenCount; ++s)
        screenPages[static_cast<size_t> (s)] = screen->add<Cnode> (kScreens[s], NodeType::ScreenPage, s);
    // Written out rather than looped because the tables differ in length and so in type. In each
    // line the array positions, the screen number and the table must all mean the same screen.
    pages[0] = addPageLeaf (*screenPages[0], 0, kChanPages);
    pages[1] = addPageLeaf (*screenPages[1], 1, kMeterPages);
    pages[2] = addPageLeaf (*screenPages[2], 2, kRoutePages);
    pages[3] = addPageLeaf (*screenPages[3], 3, kSetupPages);
    pages[4] = addPageLeaf (*screenPages[4], 4, kLibPages);
    pages[5] = addPageLeaf (*screenPages[5], 5, kFxPages);
    pages[6] = addPageLeaf (*screenPages[6], 6, kMonPages);
    pages[7] = addPageLeaf (*screenPages[7], 7, kUsbPages);
    pages[8] = addPageLeaf (*screenPages[8], 8, kScenePages);
    pages[9] = addPageLeaf (*screenPages[9], 9, kAssignPages);
    pages[10] = addPageLeaf (*screenPages[10], 10, kLockPages);

    aes50 = add<Cnode> ("aes50", NodeType::Aes50Status, 0);
    aes50A = addText (*aes50, "A", 0, 16);
    aes50B = addText (*aes50, "B", 1, 16);
    aes50State = addInt (*aes50, "state", 2, 0, 31);

    // Solo switches of strips 0-79, all OFF.
    solosw = add<Cnode> ("solosw", NodeType::SoloSwitches, 0);
    for (int s = 0; s < kSoloSwitchCount; ++s)
    {
        // Builds a two-digit name counting from 1: s = 8 gives "09" and s = 79 gives "80". The
        // zeros after the digits end the string.
        char name[4] = { static_cast<char> ('0' + (s + 1) / 10), static_cast<char> ('0' + (s + 1) % 10), 0, 0 };
        // The range goes beyond the 72 selectable strips, because the eight DCAs, strips 72 to 79,
        // have solo switches too.
        soloSwitches[static_cast<size_t> (s)] = addStarting (*solosw, new Cparam (name, s, 2, kOnOff), 0);
    }

    talk = add<Cnode> ("talk", NodeType::Talkback, 0);
    talkA = addOnOff (*talk, "A", 0);
    talkB = addOnOff (*talk, "B", 1);

    osc = add<Cnode> ("osc", NodeType::Oscillator, 0);
    oscOn = addOnOff (*osc, "on");

    tape = add<Ctape>();

    userpar = add<Cnode> ("userpar", NodeType::Group, 0);
    // All entries share this one parent, which Cuserpar::changed() relies on to find those bound
    // alike.
    for (int e = 0; e < Cuserpar::kCount; ++e)
        userpars[static_cast<size_t> (e)] = userpar->add<Cuserpar> (e);

    urec = add<Curec>();
}
