// The engine's tables: decoding the codes, resolving and turning encoders, the tap flashing, and
// the reactions to change records. Presses and lit states are in userbuttons.cpp.

#include "setup/assign/userassign.h"

#include "link/platform.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filestore.h"
#include "setup/assign/userassign_internal.h"
#include "setup/assign/usercode.h"
#include "setup/surface/surfacefeedback.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace userassign
{
// The function-local static is built on the first call, whichever thread makes it. Callers take
// the mutex inside the tables themselves; it is not recursive, so a function that holds it must
// not call userEncoderTable, userButtonTable or resolveEncoder.
Tables& tables()
{
    static Tables instance;
    return instance;
}

// Clamped so that any value of the leaf gives a usable index into the per-set arrays.
int activeSet (const Croot& root) { return std::clamp (root.stat->userbank->getValue(), 0, kUserSets - 1); }

int flashesAfterTap (const Croot& root) { return root.guiPrefs->tapflash->getValue() != 0 ? -1 : taptimer::kFlashesAfterTaps; }

// The lamps of all sets lie in one flat array, set after set. Without a local tree the call does
// nothing.
void showButtonState (int set, int button, bool lit)
{
    if (Clocal* local = localTree())
        local->user->buttonstate[static_cast<size_t> (set * kUserButtons + button)]->setValue (lit ? 1 : 0);
}

bool consoleConnected() { return linkIsConnected(); }

// Does nothing while no sender is installed or the link is down; the value is not kept for later.
void sendToConsole (Cparam& leaf)
{
    const ConsoleLinkSeam& link = consoleLinkSeam();
    if (link.sendNode && consoleConnected())
        link.sendNode (leaf);
}
} // namespace userassign

using namespace userassign;

namespace
{
// The first userpar of the encoders: 24 + set × 4 + encoder.
constexpr int kFirstEncoderUserpar = 24;

// The MIDI binding a code writes into its control's userpar: blank when it has none.
struct Binding
{
    char type = ' ';
    int channel = 0;
    int number = 0;
};

// decodeUserControl calls this for every code it decodes, with or without a binding: the blank
// default overwrites what the control's previous code left behind.
void bindUserpar (Cuserpar& userpar, const Binding& binding)
{
    userpar.midiType.store (binding.type, std::memory_order_relaxed);
    userpar.midiChannel.store (binding.channel, std::memory_order_relaxed);
    userpar.midiNumber.store (binding.number, std::memory_order_relaxed);
}

// Channels count from 1 to 16 and numbers from 0 to 127. The ids built as channel × 1000 + number
// rely on this range to stay distinct.
bool midiChannelAndNumber (const UserCode& code) { return code.a >= 1 && code.a <= 16 && code.b >= 0 && code.b <= 127; }

Cparam* stripFader (Croot& root, int strip)
{
    // The DCA faders continue the numbering after the strips: with 72 strips, 71 is the last strip
    // and 74 gives dcas[2].
    if (strip >= 0 && strip < Croot::kStripCount)
        return root.strips[static_cast<size_t> (strip)]->mix->fader;
    if (strip >= Croot::kStripCount && strip < Croot::kStripCount + 8)
        return root.dcas[static_cast<size_t> (strip - Croot::kStripCount)]->fader;
    return nullptr;
}

// Send level nn of strip cc: channels 0-47 have 16 sends, buses and the mains 6 (the matrix sends).
Cparam* sendLevel (Croot& root, int strip, int send)
{
    // The upper limit of the send depends on the kind of strip, so send 10 exists for strip 5 but
    // not for a bus. The matrices fall in neither group and give null.
    const bool channel = strip >= 0 && strip < Croot::kFirstBus && send < 16;
    const bool bus = ((strip >= Croot::kFirstBus && strip < Croot::kFirstMatrix) || strip == Croot::kMainStereo || strip == Croot::kMainMono) && send < 6;
    // Neither test above has a lower bound for the send; a negative one must stop here, before the
    // cast to size_t turns it into a huge index.
    if ((! channel && ! bus) || send < 0)
        return nullptr;
    const Cchmix* mix = root.strips[static_cast<size_t> (strip)]->mix;
    // The strip's own list has the last word: a send within the general limits still gives null
    // when this strip has fewer.
    return mix != nullptr && send < static_cast<int> (mix->sends.size()) ? mix->sends[static_cast<size_t> (send)]->level : nullptr;
}

// Parameter c of the selected channel: 0 fader; 1-5 the gate (channels 0-31); 6-12 the dynamics
// (not the aux inputs and effects returns).
Cparam* selectedChannelParameter (Croot& root, int c)
{
    // Clamped so that the index below stays inside the strips whatever the leaf holds.
    const int selected = std::clamp (root.stat->selidx->getValue(), 0, Croot::kStripCount - 1);
    Cchannel& strip = *root.strips[static_cast<size_t> (selected)];
    if (c == 0)
        return strip.mix->fader;
    if (c >= 1 && c <= 5 && selected < Croot::kFirstAuxIn && strip.gate != nullptr)
    {
        // The order of this array defines the codes 1 to 5; for example c = 3 reads gate[2], the
        // attack. Reordering it would change what stored codes control.
        Cparam* const gate[] = { strip.gate->thr, strip.gate->range, strip.gate->attack, strip.gate->hold, strip.gate->release };
        return gate[c - 1];
    }
    // Checked besides the null test, so the aux inputs and effects returns get no dynamics
    // parameter whatever their strip object holds.
    const bool withoutDynamics = selected >= Croot::kFirstAuxIn && selected < Croot::kFirstBus;
    if (c >= 6 && c <= 12 && ! withoutDynamics && strip.dyn != nullptr)
    {
        // As with the gate, the order is the code: c = 9 reads dyn[3], the mgain leaf.
        Cparam* const dyn[] = { strip.dyn->thr, strip.dyn->ratio, strip.dyn->knee, strip.dyn->mgain, strip.dyn->attack, strip.dyn->hold, strip.dyn->release };
        return dyn[c - 6];
    }
    // Null means that the selected strip lacks this parameter. The encoder's entry stays valid,
    // and a later selection can give it a target again.
    return nullptr;
}

bool surfaceInUserMode()
{
    const Clocal* local = localTree();
    if (local == nullptr)
        return false;
    const int mode = local->midi->encoder->getValue();
    return mode == SurfaceFeedback::UserA || mode == SurfaceFeedback::UserB || mode == SurfaceFeedback::UserC;
}

// Turns a parsed code into a table entry and, for the kinds 'M' and 'R', a binding; for the others
// the binding stays blank. A malformed code keeps its kind but gets no target. For the rest,
// finding a target decides validity, except for 'D'.
UserEncoderEntry decodeEncoderCode (Croot& root, const UserCode& code, Cparam* userparValue, Binding& binding)
{
    UserEncoderEntry entry;
    entry.kind = code.kind;
    if (! code.wellFormed)
        return entry;
    switch (code.kind)
    {
        case 'F': entry.target = stripFader (root, code.a); break;
        case 'P':
            if (code.a < Croot::kStripCount)
                entry.target = root.strips[static_cast<size_t> (code.a)]->mix->pan;
            break;
        case 'S': entry.target = sendLevel (root, code.a, code.b); break;
        case 'X':
            if (code.a < kNumFxSlots && code.b < kFxParamsPerSlot)
            {
                // The type leaf goes into aux so that userAssignNodeChanged also reacts when the
                // slot's effect type changes, not just the parameter. The id packs slot and
                // parameter: slot 2, parameter 5 gives 2 × 256 + 5 = 517.
                const Cfxunit& unit = *root.fxUnits[static_cast<size_t> (code.a)];
                entry.target = unit.getParam (code.b);
                entry.aux = unit.getTypeParam();
                entry.id = 256 * code.a + code.b;
            }
            break;
        case 'M':
            if ((code.letter == 'C' || code.letter == 'N' || code.letter == 'P') && midiChannelAndNumber (code))
            {
                // The encoder turns the value leaf of its own userpar, and the binding written
                // beside it says which MIDI message that value stands for. Channel 3, number 64
                // gives the id 3064.
                binding = { code.letter, code.a, code.b };
                entry.target = userparValue;
                entry.id = code.a * 1000 + code.b;
            }
            break;
        case 'R':
            binding = { 'E', 0, code.a };
            entry.target = userparValue;
            entry.id = code.a;
            break;
        case 'D':
            // Its target follows the selection.
            entry.valid = code.a >= 0 && code.a <= 12;
            // Returns before the common test at the end, which would mark the entry invalid
            // because it has no target yet; resolveEncoder fills that in.
            entry.sub = code.a;
            return entry;
        case 'U':
            // Code 0 shows the console's etime leaf, while turnAssignEncoder steps the local one;
            // userAssignNodeChanged copies the console's value to the local leaf when it changes.
            if (code.a == 0)
                entry.target = root.stat->urec->etime;
            else if (Clocal* local = localTree(); local != nullptr && code.a <= 2)
                entry.target = code.a == 1 ? local->urec->marker : local->urec->session;
            entry.id = code.a;
            break;
        default: break;
    }
    // An out-of-range number, an unknown kind and an absent leaf all end here the same way, as an
    // entry without target.
    entry.valid = entry.target != nullptr;
    return entry;
}

// Unlike for encoders, a valid entry need not have a target: the kinds 'P', 'S', 'T', 'L' and most
// of 'U' are described by their id alone. Where a target exists, a change of that leaf makes
// userAssignNodeChanged refresh the button.
UserButtonEntry decodeButtonCode (Croot& root, int set, int button, const UserCode& code, Binding& binding)
{
    UserButtonEntry entry;
    entry.kind = code.kind;
    if (! code.wellFormed)
        return entry;
    Cparam* userparValue = root.stat->userpars[static_cast<size_t> (set * kUserButtons + button)]->value;
    const int n = code.a;
    switch (code.kind)
    {
        case 'P':
            // Sends on fader and the CHAN screen select strip nn: a selectable strip only.
            entry.valid = (! code.sendsOnFader && code.b != 0) || n < Croot::kStripCount;
            // Packs strip, c and b into separate bytes: n = 3, c = 2, b = 1 gives 196608 + 512 + 1
            // = 197121. Sends on fader puts 0xFF00 in the low half instead, so n = 3 gives 261888.
            entry.id = code.sendsOnFader ? 65536 * n + 0xFF00 : 65536 * n + 256 * code.c + code.b;
            break;
        case 'O':
            // One number range covers three groups: 0-71 the strips, 72-79 the DCAs and 80-85 the
            // mute groups. So 75 is dcas[3] and 83 is muteGroups[3]; from 86 on there is no target
            // and the entry is invalid.
            if (n < 80)
                entry.target = n < Croot::kStripCount ? root.strips[static_cast<size_t> (n)]->mix->on : root.dcas[static_cast<size_t> (n - 72)]->on;
            else if (n < 86)
                entry.target = root.config->muteGroups[static_cast<size_t> (n - 80)];
            entry.valid = entry.target != nullptr;
            entry.id = n;
            break;
        case 'I':
            // The gap in the range leaves out the aux inputs and effects returns. A strip inside
            // the range may still have no insert, hence the null test before its leaf is read.
            if ((n < Croot::kFirstAuxIn || (n >= Croot::kFirstBus && n < Croot::kStripCount)) && root.strips[static_cast<size_t> (n)]->insert != nullptr)
                entry.target = root.strips[static_cast<size_t> (n)]->insert->on;
            entry.valid = entry.target != nullptr;
            break;
        case 'X':
            if (n < kNumFxSlots && code.b < kFxParamsPerSlot)
            {
                const Cfxunit& unit = *root.fxUnits[static_cast<size_t> (n)];
                entry.target = unit.getParam (code.b);
                entry.aux = unit.getTypeParam();
                entry.id = 256 * n + code.b;
            }
            entry.valid = entry.target != nullptr;
            break;
        case 'M':
            // Buttons accept the lower-case letters 'c' and 'n' as well, which decodeEncoderCode
            // rejects. The letter is kept unchanged in the binding, so the two cases stay
            // distinguishable.
            if ((code.letter == 'C' || code.letter == 'N' || code.letter == 'P' || code.letter == 'c' || code.letter == 'n') && midiChannelAndNumber (code))
            {
                binding = { code.letter, code.a, code.b };
                entry.target = userparValue;
                entry.id = code.a * 1000 + code.b;
                entry.valid = true;
            }
            break;
        case 'R':
            // Type 'B' marks a button, where decodeEncoderCode writes 'E' for an encoder; the
            // channel is not used and stays 0.
            binding = { 'B', 0, n };
            entry.target = userparValue;
            entry.id = n;
            entry.valid = true;
            break;
        case 'S':
            // The number's hundreds select a group, and groups 1 and 3 are not accepted: 250 and
            // 899 are valid, 150 and 350 are not.
            entry.valid = n < 100 || (n >= 200 && n < 300) || (n >= 400 && n < 900);
            entry.id = n;
            break;
        case 'T':
            entry.valid = n <= 9;
            entry.id = n;
            break;
        case 'U':
            entry.valid = n <= 13;
            entry.id = n;
            // Just these two numbers have a leaf of their own to follow. The others are refreshed
            // when the state leaf of either recorder changes.
            if (n == 12)
                entry.target = root.prefs->card->URECplayb;
            else if (n == 13)
                entry.target = root.config->routswitch;
            break;
        case 'L':
            entry.valid = n < 200;
            entry.id = n;
            break;
        case 'A':
            if (n <= 1)
                entry.target = n == 0 ? root.config->amixX : root.config->amixY;
            entry.valid = entry.target != nullptr;
            entry.id = n;
            break;
        default: break;
    }
    return entry;
}

// Resolves encoder e of a set ('D' follows the selection) and gives its target.
Cparam* resolveEncoder (Croot& root, int set, int encoder)
{
    Tables& t = tables();
    // The target is written back into the table under the lock, because turnAssignEncoder later
    // steps whatever is stored there.
    const std::lock_guard<std::mutex> lock (t.mutex);
    UserEncoderEntry& entry = t.encoders[static_cast<size_t> (set)][static_cast<size_t> (encoder)];
    if (entry.kind == 'D' && entry.valid)
        entry.target = selectedChannelParameter (root, entry.sub);
    return entry.target;
}

// Resolves the encoder and, when its set is the active one, shows it on the surface.
void resolveAndShow (Croot& root, int set, int encoder)
{
    // Resolving comes first and does not depend on the display conditions: an encoder of a set
    // that is not shown still needs its current target. The lock is already released when the
    // surface is called.
    Cparam* target = resolveEncoder (root, set, encoder);
    if (set == activeSet (root) && root.prefs->remoteEnable->getValue() == 1 && surfaceInUserMode())
        surfaceShowUserEncoder (encoder, target);
}

// Overwrites the count of every button in the set, whatever its kind, so a button that later gets
// a code inherits the preference. The set must be valid; it is used as an index unchecked.
void setFlashCounts (int set, int count)
{
    Tables& t = tables();
    const std::lock_guard<std::mutex> lock (t.mutex);
    for (UserButtonEntry& entry : t.buttons[static_cast<size_t> (set)])
        entry.tap.flashesLeft = count;
}

// Tells whether a leaf can change which page, strip or layer is showing, and with it the lamps of
// the 'P' buttons. The local leaves are compared only when a local tree exists.
bool isPageLeaf (const Croot& root, const Clocal* local, const Cnode* leaf)
{
    if (leaf == root.stat->screenLeaf || leaf == root.stat->selidx || leaf == root.stat->sendsonfader)
        return true;
    for (const Cparam* page : root.stat->pages)
        if (leaf == page)
            return true;
    if (local != nullptr)
        for (const Cfxnode* slot : local->effects)
            if (leaf == slot->fxlayer)
                return true;
    return false;
}

// Recomputes the set's page buttons.
void refreshSetPageButtons (int set)
{
    // The table is read through userButtonTable, which returns a copy, so the mutex is free again
    // when the state is refreshed.
    for (int b = 0; b < kUserButtons; ++b)
        if (userButtonTable (set, b).kind == 'P')
            userButtonRefreshState (set, b);
}
} // namespace

//==============================================================================
UserEncoderEntry userEncoderTable (int set, int encoder)
{
    if (! validSet (set) || encoder < 0 || encoder >= kUserEncoders)
        return {};
    Tables& t = tables();
    const std::lock_guard<std::mutex> lock (t.mutex);
    // Returned by value: the caller's copy stays consistent after the lock is gone, but later
    // changes to the table do not show in it.
    return t.encoders[static_cast<size_t> (set)][static_cast<size_t> (encoder)];
}

UserButtonEntry userButtonTable (int set, int button)
{
    if (! validSet (set) || button < 0 || button >= kUserButtons)
        return {};
    Tables& t = tables();
    const std::lock_guard<std::mutex> lock (t.mutex);
    return t.buttons[static_cast<size_t> (set)][static_cast<size_t> (button)];
}

int savedScreenViews (int screen)
{
    // An unknown screen reads as 0, the same value that resetUserAssignEngine gives to all saved
    // views.
    if (screen < 0 || screen >= kSavedScreenViews)
        return 0;
    Tables& t = tables();
    const std::lock_guard<std::mutex> lock (t.mutex);
    return t.savedViews[static_cast<size_t> (screen)];
}

// Reads the control's code string from the console tree, parses it and replaces the control's
// binding and table entry. Parsing and decoding run before the mutex is taken, which is held just
// for the store. An invalid set or control, or a missing tree, changes nothing.
void decodeUserControl (bool button, int set, int control)
{
    Croot* root = consoleRoot;
    if (root == nullptr || ! validSet (set) || control < 0 || control >= (button ? kUserButtons : kUserEncoders))
        return;
    const auto s = static_cast<size_t> (set);
    const auto c = static_cast<size_t> (control);
    Binding binding;
    if (button)
    {
        const UserCode code = parseUserCode (root->config->userButtons[s][c]->getString(), true);
        UserButtonEntry entry = decodeButtonCode (*root, set, control, code, binding);
        bindUserpar (*root->stat->userpars[static_cast<size_t> (set * kUserButtons + control)], binding);
        {
            Tables& t = tables();
            const std::lock_guard<std::mutex> lock (t.mutex);
            // A new code starts its tap timing afresh but keeps the set's flash preference.
            entry.tap.flashesLeft = t.buttons[s][c].tap.flashesLeft;
            t.buttons[s][c] = entry;
        }
        // Has to follow the store, since the new entry decides the lamp, and sits outside the
        // block so that the mutex is released first.
        userButtonRefreshState (set, control);
        return;
    }
    // The encoders' userpars come after those of the buttons: set 1, encoder 2 uses 24 + 4 + 2 =
    // 30.
    Cuserpar& userpar = *root->stat->userpars[static_cast<size_t> (kFirstEncoderUserpar + set * kUserEncoders + control)];
    const UserCode code = parseUserCode (root->config->userEncoders[s][c]->getString(), false);
    const UserEncoderEntry entry = decodeEncoderCode (*root, code, userpar.value, binding);
    bindUserpar (userpar, binding);
    {
        Tables& t = tables();
        const std::lock_guard<std::mutex> lock (t.mutex);
        t.encoders[s][c] = entry;
    }
    // For a 'D' code this step supplies the target; until then the stored entry has none.
    resolveAndShow (*root, set, control);
}

void resolveAssignTarget (int encoder)
{
    Croot* root = consoleRoot;
    if (root == nullptr || encoder < 0 || encoder >= kUserEncoders)
        return;
    // Works on the active set alone, so the caller needs to know just the encoder's position.
    resolveAndShow (*root, activeSet (*root), encoder);
}

// Chooses the leaf and the number of steps under the lock, then applies them after releasing it,
// so that stepValue and the console send never run with the tables locked.
void turnAssignEncoder (int set, int encoder, int delta)
{
    Croot* root = consoleRoot;
    Clocal* local = localTree();
    if (root == nullptr || local == nullptr || ! validSet (set) || encoder < 0 || encoder >= kUserEncoders)
        return;
    Cparam* stepped = nullptr;
    // For a fader the fraction is cut off after multiplying by the whole delta: one tick gives
    // 1024 / 161 = 6 steps, but a delta of 3 gives 3072 / 161 = 19, not 18.
    int by = 0;
    char kind = 0;
    {
        Tables& t = tables();
        const std::lock_guard<std::mutex> lock (t.mutex);
        UserEncoderEntry& entry = t.encoders[static_cast<size_t> (set)][static_cast<size_t> (encoder)];
        kind = entry.kind;
        if (! entry.valid)
            return;
        if (kind == 'U')
        {
            // Steps the local leaves by id instead of using entry.target, which for id 0 is the
            // console's own leaf.
            Cparam* const leaves[] = { local->urec->etime, local->urec->marker, local->urec->session };
            stepped = leaves[std::clamp (entry.id, 0, 2)];
            by = delta;
        }
        else if (entry.target == nullptr)
        {
            return;
        }
        else if (kind == 'F' || (kind == 'D' && entry.sub == 0))
        {
            // A fader moves 6 of its 1024 steps per tick.
            stepped = entry.target;
            by = delta * 1024 / 161;
        }
        else if (kind == 'D' || kind == 'M' || kind == 'P' || kind == 'S' || kind == 'X')
        {
            // Leaves with few values need several ticks per step.
            const int n = entry.target->getNumSteps();
            // The fewer the steps, the more ticks each one takes: 2 steps need 96 / 3 + 1 = 33
            // ticks, 10 need 9 and 95 need 2. From 96 steps on the result is 1 and the delta is
            // applied directly.
            const int ticksPerStep = n <= 1 ? 96 : 96 / (n + 1) + 1;
            stepped = entry.target;
            // The count is kept in the table entry between calls, so slow turning adds up and
            // turning back cancels ticks already collected.
            entry.ticks += delta;
            if (ticksPerStep < 2)
            {
                by = delta;
                entry.ticks = 0;
            }
            else if (std::abs (entry.ticks) >= ticksPerStep)
            {
                by = delta > 0 ? 1 : -1;
                // One call gives at most one step here and drops the surplus: with 33 ticks per
                // step, a delta of 40 from rest moves by 1 and the count restarts at 0.
                entry.ticks = 0;
            }
        }
    }
    // Reached with nothing to do while ticks are still being collected, and for kinds without a
    // branch above, such as 'R', whose entry is valid but is not stepped here.
    if (stepped == nullptr || by == 0)
        return;
    // Remembered so that a MIDI value is sent only if the step changed it, not when the leaf
    // stayed where it was.
    const int before = stepped->getValue();
    stepped->stepValue (by);
    // MIDI values live under "/-", which the change queue never sends.
    if (kind == 'M' && stepped->getValue() != before)
        sendToConsole (*stepped);
}

void userTapFlashTick (int set)
{
    if (! validSet (set))
        return;
    // Read once, so that all buttons of the set are judged against the same moment.
    const uint32_t now = platform::millisecondCounter();
    // The lamp changes are collected under the lock and shown after it, so that no leaf is set
    // while the tables are locked.
    std::vector<std::pair<int, bool>> lamps;
    {
        Tables& t = tables();
        const std::lock_guard<std::mutex> lock (t.mutex);
        for (int b = 0; b < kUserButtons; ++b)
        {
            UserButtonEntry& entry = t.buttons[static_cast<size_t> (set)][static_cast<size_t> (b)];
            // Flashing belongs to effect parameter buttons; an entry without target is skipped.
            if (entry.kind != 'X' || entry.target == nullptr)
                continue;
            // An empty result means that the lamp stays as it is; only a returned value is passed
            // on.
            if (const std::optional<bool> lamp = taptimer::flashTick (entry.tap, now))
                lamps.emplace_back (b, *lamp);
        }
    }
    for (const auto& [button, lit] : lamps)
        showButtonState (set, button, lit);
}

// Handles one changed leaf for one set, so a change that concerns several sets needs a call for
// each. The order matters: changed codes are decoded first, then the special leaves, and last the
// leaf is compared with the targets in the tables. True does not cover everything done: the
// tapflash, etime and page button updates do not set it.
bool userAssignNodeChanged (int set, int type, int index, Cnode* leaf)
{
    Croot* root = consoleRoot;
    Clocal* local = localTree();
    if (root == nullptr || ! validSet (set) || leaf == nullptr)
        return false;

    if (type == NodeType::UserControls)
    {
        // The low two bits are the encoder and the bits above them the set: index 6 is set 1,
        // encoder 2.
        if ((index & 0x3FC) == set * 4)
        {
            decodeUserControl (false, set, index & 3);
            return true;
        }
        // Button codes start at 256, with three bits for the button: index 269 is 256 + 8 + 5, so
        // set 1, button 5.
        if ((index & 0x3F8) == 256 + set * 8)
        {
            decodeUserControl (true, set, index & 7);
            return true;
        }
        return false;
    }

    if (leaf == root->guiPrefs->tapflash)
    {
        setFlashCounts (set, flashesAfterTap (*root));
        return false;
    }
    // Scene, snippet and cue buttons light by either show's position; transport buttons by the
    // recorders' states.
    if (leaf == root->localShow->current || leaf == root->consoleShow->current || leaf == root->stat->tape->state
        || leaf == root->stat->urec->state)
    {
        // Refreshes the whole set without looking at kinds.
        for (int b = 0; b < kUserButtons; ++b)
            userButtonRefreshState (set, b);
        return true;
    }
    if (leaf == root->stat->urec->etime)
    {
        if (local != nullptr)
            local->urec->etime->setValue (root->stat->urec->etime->getValue());
        return false;
    }

    bool matched = false;
    if (leaf == root->stat->selidx || leaf == root->stat->userbank)
    {
        // A 'D' encoder follows the selection; the surface shows a newly active set whole.
        const bool bankChanged = leaf == root->stat->userbank;
        // On a change of bank the encoders are only resolved here, because the refresh of the
        // whole surface below shows them together; showing each one as well would do the work
        // twice. On a change of selection each one is shown singly.
        for (int e = 0; e < kUserEncoders; ++e)
        {
            if (userEncoderTable (set, e).kind != 'D')
                continue;
            matched = true;
            if (bankChanged)
                resolveEncoder (*root, set, e);
            else
                resolveAndShow (*root, set, e);
        }
        // This runs once per set, and the test for the active set keeps the other sets from
        // triggering the same refresh. It must come after the loop, so that the surface finds the
        // new targets.
        if (bankChanged && set == activeSet (*root) && root->prefs->remoteEnable->getValue() == 1 && surfaceInUserMode())
            surfaceRefreshEncoders();
    }
    // No else: selidx also counts as a page leaf, so after the 'D' encoders the same change
    // refreshes the page buttons, and the leaf may still be a target below.
    if (isPageLeaf (*root, local, leaf))
        refreshSetPageButtons (set);

    for (int e = 0; e < kUserEncoders; ++e)
    {
        // The leaf was checked for null at the top, so an entry without target cannot match.
        // Matching aux shows the encoder again when the effect type changes.
        const UserEncoderEntry entry = userEncoderTable (set, e);
        if (leaf == entry.target || (entry.aux != nullptr && leaf == entry.aux))
        {
            resolveAndShow (*root, set, e);
            matched = true;
        }
    }
    // Does not stop at the first match, since several controls may be assigned to the same leaf.
    for (int b = 0; b < kUserButtons; ++b)
    {
        const UserButtonEntry entry = userButtonTable (set, b);
        if (leaf == entry.target || (entry.aux != nullptr && leaf == entry.aux))
        {
            userButtonRefreshState (set, b);
            matched = true;
        }
    }
    return matched;
}

void userAssignDecodeSet (int set)
{
    for (int e = 0; e < kUserEncoders; ++e)
        decodeUserControl (false, set, e);
    for (int b = 0; b < kUserButtons; ++b)
        decodeUserControl (true, set, b);
    // Must come after decoding, because decodeUserControl carries over the old count of each
    // button, which after a reset is not the preference.
    if (Croot* root = consoleRoot)
        setFlashCounts (set, flashesAfterTap (*root));
}

bool userAssignHandleRecord (int set, const Cmessage& record)
{
    if (isTick (record))
    {
        userTapFlashTick (set);
        return false;
    }
    // Only records of these two kinds have their pointer treated as a node below; the cast would
    // be wrong for a record that carries something else.
    if (record.kind != 'N' && record.kind != 'I')
        return false;
    return userAssignNodeChanged (set, record.type, record.index, static_cast<Cnode*> (record.pointer));
}

// Clears the tables alone, leaving the userpar bindings and lamps untouched. The flash counts go
// with the entries, so userAssignDecodeSet has to run for each set to make its controls work
// again.
void resetUserAssignEngine()
{
    Tables& t = tables();
    const std::lock_guard<std::mutex> lock (t.mutex);
    for (auto& set : t.encoders)
        set.fill ({});
    for (auto& set : t.buttons)
        set.fill ({});
    t.savedViews.fill (0);
}
