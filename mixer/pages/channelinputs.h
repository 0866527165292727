#pragma once
// What the Config and Channel pages share: the texts of the source and insert lists, who uses an
// insert point, the long strip names, and the two confirmations (linking a pair, taking an insert
// point another strip uses).

#include "model/console/stripnames.h"

#include <juce_core/juce_core.h>

class Cchannel;
class Cheadamp;
class Cparam;
class iButton;
class xFader;
struct Cmessage;


namespace ChannelInputs
{
inline constexpr int kSourceEntries = 65; // "config/source" 0-64
inline constexpr int kInsertEntries = 23; // "insert/sel" 0-22
inline constexpr int kNoUser = 72;

// list 0: source entry 0-64, as the routing feeds it ("05 : A13"); list 1: insert entry 0-22,
// bracketed while an effects half or aux output is fed from elsewhere ("[Fx1L:HALL]").
juce::String getSourceText (int list, int entry);

// The first strip, searching 0-31 and then 48-71, other than the excluded one, whose insert
// "sel" is sel; kNoUser when there is none.
int findInsertUser (int excludedStrip, int sel);

// The other side of an insert entry's pair (1 <-> 2, 3 <-> 4 ...).
inline int twin (int entry) { return entry % 2 == 1 ? entry + 1 : entry - 1; }

// Whether insert entry v is free for strip s: nobody else uses it, and main LR (which takes a
// pair) does not stand in the way.
bool insertIsFree (int strip, int entry);

// The insert choice of strip s: writes "insert/sel" := v, after asking when another strip uses
// the entry; Cancel posts the leaf again unchanged, so that the list shows the stored entry.
void chooseInsert (int strip, int entry);

// The head amp that feeds the strip's source when the editor may control it, else null.
Cheadamp* feedingHeadamp (const Cchannel& s);
// Whether the record changes which input feeds the strip: its source, the routing switch, or
// the routing block of its source in the active set.
bool feedChanged (const Cchannel& s, const Cmessage& record);

// A switch or fader bound to the leaf, shown only while there is one.
void bindShown (iButton& button, Cparam* leaf);
void bindShown (xFader& fader, Cparam* leaf);

// A click on the link switch of strip s: linking asks first while "/-prefs/confirm_general" is
// on; unlinking never asks. True when the flag was toggled.
bool toggleLink (int strip);
} // namespace ChannelInputs
