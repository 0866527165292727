#pragma once
// The change dispatcher: the console's own reactions to edits, in one place. The queue thread
// hands it every record it fans out (values received from the console included). Some reactions
// run always: control-surface feedback, the gain models behind the AES50 ports, link
// configuration and mono-bus refreshes, the solo indicator and talkback, and the recorder-card
// mirror in the local tree. The rest imitate the console while the editor works alone and are
// skipped while it is connected, because the console then performs them and reports each result:
// stereo-link copies, send links, loudspeaker groups, head-amp links, switching a link, mute
// groups and the routing-switch re-post. Those that change values follow single edits only.
//
// Wiring by the owner of the link and the queue:
//   setConsoleLink ([] { auto* c = oscCom.load(); return c != nullptr && c->isConnected(); },
//                   [] (Cnode& leaf) { auto* c = oscCom.load(); return c != nullptr && c->sendNode (leaf); });
//   QueueHooks hooks = oscCom.load()->makeQueueHooks();
//   hooks.dispatch = changeDispatchHook();
// buildConsoleTree installs findHeadampForSource as the strips' head-amp lookup.

#include "model/queue/cmessage.h"

#include <array>
#include <functional>

class Cheadamp;
class Cnode;

// The link's connected flag, and its send of one leaf to the console (which waits 1 ms after
// the send). Without them the editor counts as not connected and nothing is sent.
using ConsoleConnectedQuery = bool (*)();
using ConsoleLeafSender = bool (*) (Cnode& leaf);
void setConsoleLink (ConsoleConnectedQuery isConnected, ConsoleLeafSender sendNode);
bool isConsoleConnected();

// Runs the reactions to one record; anything but an 'N' or 'L' record is ignored. An 'L' record
// (a value that a background load of a whole state applied) sets off no imitated reaction that
// changes a value: such a load ends with exactly the values it holds. A preset applied to one
// target comes as edits ('N'). Queue thread only.
void dispatchChange (const Cmessage& record);

// The entry for QueueHooks::dispatch.
std::function<void (const Cmessage&)> changeDispatchHook();

// The solo key of strip 0-79 on a page, and on the MIDI surface (which always selects the strip
// when "followsolo" is on).
void toggleSolo (int strip);
void toggleSoloFromSurface (int strip);

// Solos only the strip (and its linked partner); unless forced, pressing the only soloed strip's
// key clears every solo. A strip of -1 clears every solo.
void soloExclusive (int strip, bool forced);

// Marks the next solo report of the console as stale ("local/sendsolo") and, while connected,
// sends the 80 solo switches one by one.
void sendSoloSwitches();

// The head-amp (0-159) behind an input source (a strip's config "source" minus 1: 0-31 local
// inputs, 32-37 aux inputs 1-6) through the routing block in use, or null. With lockCheck, null
// also for a head-amp the editor may not control: no gain model, remote preamp control on, or
// sent out to an AES50 device that shares head-amp control.
Cheadamp* findHeadampForSource (int source, bool lockCheck);

// Sets the gain models of the 48 head-amps behind AES50 port 0 (A) or 1 (B) from the devices the
// console reports on that port, then runs their change hooks.
void applyAes50DeviceKinds (int port);

// The strips found by the last solo derivation: a strip index (plus 256 in AFL mode) or -1.
std::array<int, 16> soloSourceList();

// Called when a console tree is built: installs the head-amp lookup into the strips and forgets
// what the dispatcher remembered about the previous tree.
void prepareChangeDispatcher();
