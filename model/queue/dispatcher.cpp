// The change dispatcher: surface feedback, gain models, link configuration and the offline
// imitation of the console (links, send links, loudspeaker groups, head-amp links, mute groups).

#include "model/queue/dispatcher.h"

#include "model/console/aes50devices.h"
#include "model/console/clocal.h"
#include "model/queue/dispatch_internal.h"
#include "model/seams/surface.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

using namespace dispatch;

namespace
{
// Applies a console's own reactions to change records of kind 'N' and 'L'. dispatchChange runs
// them in a fixed order: first those needed with or without a console, then, if none is connected,
// the imitated ones such as link copies and mute groups. Edits are recognised by record type and
// leaf address, and results are written back into the tree at consoleRoot. Besides that tree, the
// state kept here is the two link callbacks and the set of strips muted before a group took them.
// prepareChangeDispatcher has to run for a new tree, since it clears that set.
std::atomic<ConsoleConnectedQuery> connectedQuery { nullptr };
std::atomic<ConsoleLeafSender> leafSender { nullptr };

// Strips 0-63 that were already muted when a mute group took them over, so that switching the
// group off again leaves them muted. A strip is remembered only while a group that is ON holds it.
std::atomic<uint64_t> mutedBeforeGroup { 0 };

// Strip ranges by strip index: channels and aux inputs (with head-amps) lie below the effects
// returns, the strips with mute groups and mix sends below the matrices, the stereo-linkable pairs
// below the mains.
constexpr int kFirstFxReturn = Croot::kFirstFxReturn, kFirstBus = Croot::kFirstBus, kFirstMatrix = Croot::kFirstMatrix;
constexpr int kMainStereo = Croot::kMainStereo, kMainMono = Croot::kMainMono;
// The loudspeaker settings of the 16 monitoring outputs, from output 22 on.
constexpr int kSpeakerOutputs = 16, kFirstSpeakerOutput = 22;
// The head-amps behind the AES50 ports: 48 per port, from head-amp 32 on.
constexpr int kFirstAes50Headamp = 32, kAes50Headamps = 48;

// Routing indices of the first leaf of the AES50 A and B output blocks.
constexpr int kAes50RoutingBlocks[2] = { 5, 11 };

// Number of models for each speaker value, used as the upper bound of the model index: value 5
// allows models 0 to 3.
constexpr int kSpeakerModels[] = { 1, 6, 5, 8, 8, 4, 5 };

// setHeadampLookup takes a plain function pointer, so this wrapper turns the Cheadamp result into
// the Cnode that the strips' lookup returns.
Cnode* headampLookupForStrips (int source, bool controllableOnly) { return findHeadampForSource (source, controllableOnly); }

//==============================================================================
void refreshMixHooks (const Croot& root)
{
    for (int s = 0; s < kFirstMatrix; ++s)
        runMixHook (root, s);
    runMixHook (root, kMainStereo);
}

void runGateAndDynHooks (const Croot& root, int index)
{
    if (Cchannel* s = strip (root, index))
    {
        if (s->gate != nullptr)
            s->gate->changed();
        if (s->dyn != nullptr)
            s->dyn->changed();
    }
}

// The linked copy of one section from strip n to strip n + 1.
template <typename Section>
void copyLinkedSection (Section* Cchannel::*section, const Croot& root, int n)
{
    Cchannel* from = strip (root, n);
    Cchannel* to = strip (root, n + 1);
    if (from == nullptr || to == nullptr || from->*section == nullptr || to->*section == nullptr)
        return;
    (to->*section)->copyLinkedValuesFrom (*(from->*section));
}

Cheadamp* headampOfStrip (const Croot& root, int index, bool lockCheck)
{
    Cchannel* s = strip (root, index);
    if (s == nullptr || s->config == nullptr || s->config->source == nullptr)
        return nullptr;
    // The stored source counts from 1, so 0 becomes -1, for which the lookup returns null.
    return findHeadampForSource (s->config->source->getValue() - 1, lockCheck);
}

// copy: a single edit of the option, which linked pairs follow; a loaded option copies nothing.
void applyLinkConfigOption (const Croot& root, int option, bool on, bool copy)
{
    // From here on, "on" means that values are to be copied; a loaded option still reaches the
    // hooks of case 2.
    on = on && copy;
    for (int n = 0; n < kMainStereo; n += 2)
    {
        if (! pairLinked (root, n))
            continue;
        switch (option)
        {
            case 0:
                if (! on)
                    break;
                copyLinkedSection (&Cchannel::preamp, root, n);
                copyLinkedSection (&Cchannel::delay, root, n);
                if (n < kFirstFxReturn)
                {
                    Cheadamp* a = headampOfStrip (root, n, false);
                    Cheadamp* b = headampOfStrip (root, n + 1, false);
                    if (a != nullptr && b != nullptr)
                        b->copyValuesFrom (*a);
                }
                break;
            case 1:
                if (on)
                    copyLinkedSection (&Cchannel::eq, root, n);
                break;
            case 2:
                if (on)
                {
                    copyLinkedSection (&Cchannel::gate, root, n);
                    copyLinkedSection (&Cchannel::dyn, root, n);
                }
                // Outside the test above: the hooks run also when the option goes off or comes
                // from a load and no value was copied.
                runGateAndDynHooks (root, n);
                runGateAndDynHooks (root, n + 1);
                break;
            case 3:
                if (on)
                {
                    copyLinkedSection (&Cchannel::mix, root, n);
                    copyLinkedSection (&Cchannel::grp, root, n);
                }
                break;
            default:
                return;
        }
    }
}

//==============================================================================
// Send number `from` of every listed strip gives its "on" and "level" to send `to`.
void copySendOnAndLevel (Cchannel* s, int from, int to)
{
    if (s == nullptr || s->mix == nullptr || from < 0 || to < 0 || from >= s->mix->sendCount || to >= s->mix->sendCount)
        return;
    const Cchsend* a = s->mix->sends[static_cast<size_t> (from)];
    Cchsend* b = s->mix->sends[static_cast<size_t> (to)];
    b->on->setValue (a->on->getValue());
    b->level->setValue (a->level->getValue());
}

void copyPairOnLink (const Croot& root, int n)
{
    Cchannel* a = strip (root, n);
    Cchannel* b = strip (root, n + 1);
    if (a == nullptr || b == nullptr)
        return;

    // The even strip is the master: its linked values replace whatever the odd strip held.
    b->copyLinkedValuesFrom (*a);

    if (n < kFirstFxReturn && root.config != nullptr && isOn (root.config->linkHadly))
    {
        Cheadamp* ha = headampOfStrip (root, n, false);
        Cheadamp* hb = headampOfStrip (root, n + 1, false);
        if (ha != nullptr && hb != nullptr)
        {
            hb->gain->setValue (ha->gain->getValue());
            hb->phantom->setValue (ha->phantom->getValue());
        }
    }

    // A linked pair spreads hard left and right, on the strip and on its stereo sends.
    if (n < kFirstMatrix && a->mix != nullptr && b->mix != nullptr)
    {
        // The spread follows the copy, so it holds whatever pan the copy may have written.
        if (a->mix->pan != nullptr && b->mix->pan != nullptr)
        {
            a->mix->pan->setFloat (-100.0);
            b->mix->pan->setFloat (100.0);
        }
        // Steps over pairs: only the even send of each pair has its pan set, that is 0, 2, 4 and
        // so on.
        for (int j = 0; j < a->mix->sendCount && j < b->mix->sendCount; j += 2)
        {
            a->mix->sends[static_cast<size_t> (j)]->pan->setFloat (-100.0);
            b->mix->sends[static_cast<size_t> (j)]->pan->setFloat (100.0);
        }
    }

    if (n >= kFirstBus && n < kFirstMatrix)
    {
        const int bus = n - kFirstBus;
        // For the bus pair at kFirstBus + 2 the send numbers are 2 and 3, and the strips below the
        // buses copy send 2 to send 3.
        for (int s = 0; s < kFirstBus; ++s)
            copySendOnAndLevel (strip (root, s), bus, bus + 1);
    }
    else if (n >= kFirstMatrix && n < kMainStereo)
    {
        const int matrix = n - kFirstMatrix;
        // Matrices are fed from buses and mains, so the matrix strips between them are passed
        // over.
        for (int s = kFirstBus; s < Croot::kStripCount; ++s)
            if (s < kFirstMatrix || s >= kMainStereo)
                copySendOnAndLevel (strip (root, s), matrix, matrix + 1);
    }
}

// copy: a single edit of the link, which the pair follows; a loaded link copies nothing.
void linkSwitched (const Croot& root, int n, bool copy)
{
    if (n < 0 || n >= kMainStereo)
        return;
    // Clears the lowest bit to reach the even strip of the pair, so 7 becomes 6 and 6 stays.
    n &= ~1;
    const bool linked = pairLinked (root, n);
    if (linked && copy)
    {
        copyPairOnLink (root, n);
        if (isOn (soloSwitch (root, n)))
            setOnOff (soloSwitch (root, n + 1), true);
        if (isOn (soloSwitch (root, n + 1)))
            setOnOff (soloSwitch (root, n), true);
    }
    runGateAndDynHooks (root, n);
    if (! linked)
        runGateAndDynHooks (root, n + 1);

    runMixHook (root, n);
    runMixHook (root, n + 1);
    if (n >= kFirstBus && n < kFirstMatrix)
    {
        // Strips that send to the pair depend on its link as well, so their mix hooks run too:
        // channels for buses, buses and mains for matrices.
        for (int s = 0; s < kFirstBus; ++s)
            runMixHook (root, s);
    }
    else if (n >= kFirstMatrix)
    {
        for (int s = kFirstBus; s < kFirstMatrix; ++s)
            runMixHook (root, s);
        runMixHook (root, kMainStereo);
        runMixHook (root, kMainMono);
    }
}

//==============================================================================
// Whether a linked copy takes a change of a section of this type.
bool linkCopiesSection (const Croot& root, int type)
{
    // Each section follows its own link option, except strip config and sends, which a linked pair
    // shares whatever the options say. Types not listed are not copied.
    switch (type)
    {
        case NodeType::Delay:
        case NodeType::Preamp:
            return isOn (root.config->linkHadly);
        case NodeType::Equaliser:
        case NodeType::EqBand:
            return isOn (root.config->linkEq);
        case NodeType::Gate:
        case NodeType::Dynamics:
        case NodeType::Insert:
            return isOn (root.config->linkDyn);
        case NodeType::Mix:
            return isOn (root.config->linkFdrmute);
        case NodeType::StripConfig:
        case NodeType::Send:
            return true;
        default:
            return false;
    }
}

void copyLeafValue (Cparam& to, const Cparam& from)
{
    if (to.getType() == NodeType::Text)
    {
        const std::string text = from.getString();
        to.setTextExactly (text.c_str(), static_cast<int> (text.size()));
    }
    else
    {
        to.setValue (from.getValue());
    }
}

void mirrorHeadampChange (const Croot& root, int headamp, Cparam& leaf)
{
    if (! isOn (root.config->linkHadly) || headamp < 0 || headamp >= Croot::kHeadampCount)
        return;
    const Cheadamp* a = root.headamps[static_cast<size_t> (headamp)];
    const bool gain = &leaf == a->gain;
    if (! gain && &leaf != a->phantom)
        return;
    // The record names a head-amp, not a strip, so the strips are searched for those whose source
    // leads to it. If strip 4 uses it and is linked, the head-amp behind strip 5 takes the value.
    // With the lock check on, a head-amp the editor may not control neither gives nor takes one.
    for (int i = 0; i < kFirstFxReturn; ++i)
    {
        if (! pairLinked (root, i) || headampOfStrip (root, i, true) != a)
            continue;
        if (Cheadamp* p = headampOfStrip (root, i ^ 1, true))
        {
            if (gain)
                p->gain->setValue (a->gain->getValue());
            else
                p->phantom->setValue (a->phantom->getValue());
        }
    }
}

void mirrorSpeakerChange (const Croot& root, int a, const Cparam& leaf)
{
    if (a < 0 || a >= kSpeakerOutputs)
        return;
    auto speakerAt = [&root] (int k) { return root.outputs[static_cast<size_t> (kFirstSpeakerOutput + k)]->speaker; };
    CVqspeaker* sp = speakerAt (a);
    const int speaker = sp->speaker->getValue();
    if (speaker == 0)
        return;
    const int group = sp->group->getValue();

    if (group == 0)
    {
        // Outside a group there is no member to take a model from, so a new speaker starts at
        // model 0.
        if (&leaf == sp->speaker)
            sp->model->setValue (0);
        return;
    }

    // The edit either pulls settings in (group or speaker changed) or pushes them out (equaliser
    // or model changed). When pulling, members are copied in output order, so the last one
    // decides.
    for (int k = 0; k < kSpeakerOutputs; ++k)
    {
        CVqspeaker* other = speakerAt (k);
        if (k == a || other->group->getValue() != group)
            continue;
        if (&leaf == sp->group || &leaf == sp->speaker)
        {
            // Joining a group, or a new speaker within one, takes the group's settings.
            sp->eq->copyValuesFrom (*other->eq);
            // A model index has meaning only for the same speaker value, as the counts in
            // kSpeakerModels differ.
            if (other->speaker->getValue() == speaker)
                sp->model->copyValuesFrom (*other->model);
        }
        else if (&leaf == sp->eq)
        {
            if (other->speaker->getValue() != 0)
                other->eq->copyValuesFrom (*sp->eq);
        }
        else if (&leaf == sp->model)
        {
            if (other->speaker->getValue() == speaker)
                other->model->copyValuesFrom (*sp->model);
        }
    }

    // Runs after the loop, so a model taken from the group is checked as well. Changing to speaker
    // 5 with model 6 resets the model to 0, as 6 is not below 4. Speaker values past the table are
    // not checked.
    if (&leaf == sp->speaker && speaker < static_cast<int> (std::size (kSpeakerModels))
        && sp->model->getValue() >= kSpeakerModels[speaker])
        sp->model->setValue (0);
}

void mirrorLinkedChange (const Croot& root, int type, int index, Cparam* leaf)
{
    if (leaf == nullptr)
        return;

    if (type == NodeType::SoloSwitches)
    {
        const int s = leaf->getIndex();
        if (pairLinked (root, s))
            setOnOff (soloSwitch (root, s ^ 1), isOn (leaf));
        return;
    }

    if (type == NodeType::Send && index < Croot::kStripCount)
    {
        // A send to a linked bus (or matrix) feeds its partner alike; pan stays apart.
        auto* send = dynamic_cast<Cchsend*> (leaf->getParent());
        // There is no return after this step: the same leaf may also have to go to the strip's
        // linked partner below.
        if (send != nullptr)
        {
            // Send 4 of a channel goes to bus 4; if that bus is linked, send 5 takes its "on" and
            // "level". For strips from the buses up, the number means a matrix.
            const int b = send->sendNumber;
            const int destination = index < kFirstBus ? kFirstBus + b : kFirstMatrix + b;
            if (pairLinked (root, destination))
                copySendOnAndLevel (strip (root, index), b, b ^ 1);
        }
    }

    // Only an unlocked leaf of a strip below the mains is copied, and only if the option for its
    // section is on. Head-amp and loudspeaker records, whose index is not a strip, fail
    // linkCopiesSection and go on to the end.
    if (type >= 1 && type <= 17 && index < kMainStereo && pairLinked (root, index) && ! leaf->isLocked()
        && linkCopiesSection (root, type))
    {
        Cchannel* from = strip (root, index);
        Cchannel* to = strip (root, index ^ 1);
        const int prefix = from->getPathLength();
        const char* path = leaf->getPath();
        // The leaf must lie below the strip's path, and the slash test stops a longer name with
        // the same beginning from matching. For strip path /ch/05 and leaf path /ch/05/mix/on, the
        // partner is searched for mix/on.
        if (to != nullptr && std::strncmp (path, from->getPath(), static_cast<size_t> (prefix)) == 0 && path[prefix] == '/')
        {
            if (Cparam* partner = findParam (*to, path + prefix + 1))
                copyLeafValue (*partner, *leaf);
        }
        return;
    }

    if (type == NodeType::Headamp)
        mirrorHeadampChange (root, index, *leaf);
    else if (type == NodeType::Loudspeaker)
        mirrorSpeakerChange (root, index, *leaf);
}

//==============================================================================
// setMutes: a single edit of the group switch, whose strips follow it; a loaded switch leaves
// the strips' mutes as the load holds them.
void muteGroupSwitched (const Croot& root, int group, bool setMutes)
{
    if (group < 0 || group >= 6)
        return;
    const Cconfig& config = *root.config;
    const int bit = 1 << group;
    const bool groupOn = isOn (config.muteGroups[static_cast<size_t> (group)]);
    // Bit mask of the other groups that are on, in the same layout as a strip's mute value: groups
    // 0 and 2 give 5.
    int othersOn = 0;
    for (int k = 0; k < 6; ++k)
        if (k != group && isOn (config.muteGroups[static_cast<size_t> (k)]))
            othersOn |= 1 << k;
    const bool hardmute = isOn (root.prefs->hardmute);

    // Worked on as a local copy and stored once at the end; this load and store are not one atomic
    // step and rely on dispatchChange staying on the queue thread.
    uint64_t remembered = mutedBeforeGroup.load (std::memory_order_relaxed);
    for (int s = 0; s < kFirstMatrix; ++s)
    {
        Cchannel* st = strip (root, s);
        if (st == nullptr || st->grp == nullptr || st->grp->mute == nullptr || st->mix == nullptr)
            continue;
        // A strip in groups 0 and 2 has member 5. Switching group 0 while group 2 is on makes it
        // held, so its remembered mute stays as it is and switching group 0 off does not unmute
        // it.
        const int member = st->grp->mute->getValue();
        if ((member & bit) == 0)
            continue;
        // Held by another group that is ON: that group's switch decides (and remembers).
        const bool held = (member & othersOn) != 0;

        const uint64_t mask = uint64_t { 1 } << s;
        if (groupOn)
        {
            // Taken over by the group: remember a mute of the user's own.
            if (! held)
            {
                // Has to read the strip before the mute below is written, or each strip taken over
                // would be remembered as muted by the user.
                if (st->mix->on->getValue() == 0)
                    remembered |= mask;
                else
                    remembered &= ~mask;
            }
            // With hardmute on, or during a load, only the remembered bits change and the strip's
            // own switch is untouched.
            if (! hardmute && setMutes)
                st->mix->on->setValue (0);
        }
        else if (! held)
        {
            // Strip 3 open before the group: its bit was cleared, so it opens again here. Muted
            // before: its bit was set, so it stays muted, and the bit is dropped because no group
            // holds the strip now.
            const bool userMuted = (remembered & mask) != 0;
            remembered &= ~mask;
            if (! hardmute && setMutes && ! userMuted)
                st->mix->on->setValue (1);
        }
    }
    mutedBeforeGroup.store (remembered, std::memory_order_relaxed);

    // With hardmute the strips' switches were left alone, so running the mix hooks is the reaction
    // the strips get here.
    if (hardmute)
    {
        for (int s = 0; s < kFirstMatrix; ++s)
            runMixHook (root, s);
    }
}

//==============================================================================
void surfaceReactions (Croot& root, int type, Cparam* leaf)
{
    switch (type)
    {
        case NodeType::SoloSwitches:
            if (leaf != nullptr && remoteEnabled (root))
            {
                const int s = leaf->getIndex();
                if (surfaceStripOfChannel (s) >= 0)
                    surfaceSendSoloLed (s, leaf->getValue());
                // The common LED stands for the solos as a whole, with key solo counted in; the
                // search ends at the first one found.
                bool anySolo = root.stat->keysolo->getValue() > 0;
                for (int k = 0; k < Cstate::kSoloSwitchCount && ! anySolo; ++k)
                    anySolo = isOn (soloSwitch (root, k));
                surfaceSendRudeSoloLed (anySolo);
            }
            break;
        case NodeType::EditorMidi:
            if (Clocal* local = localTree(); local != nullptr && leaf != nullptr)
            {
                if (leaf == local->midi->channel)
                    surfaceLeaveFxMode();
                else if (surfaceEnabled.load (std::memory_order_relaxed))
                    surfaceRefreshEncoders();
                if (leaf == local->midi->par2fdr)
                    surfaceFlipChanged();
            }
            break;
        default:
            break;
    }
}
} // namespace

//==============================================================================
void setConsoleLink (ConsoleConnectedQuery isConnected, ConsoleLeafSender sendNode)
{
    connectedQuery.store (isConnected);
    leafSender.store (sendNode);
}

bool isConsoleConnected()
{
    // Loaded once, so the null test and the call use the same pointer even if setConsoleLink runs
    // meanwhile.
    const ConsoleConnectedQuery query = connectedQuery.load();
    return query != nullptr && query();
}

void sendSoloSwitches()
{
    if (Clocal* local = localTree())
        local->sendsolo->setValue (1);
    Croot* root = consoleRoot;
    const ConsoleLeafSender send = leafSender.load();
    if (root == nullptr || send == nullptr || ! isConsoleConnected())
        return;
    // With the sender's 1 ms wait per leaf, the 80 switches hold the caller for at least 80 ms.
    for (int s = 0; s < Cstate::kSoloSwitchCount; ++s)
        send (*soloSwitch (*root, s));
}

std::function<void (const Cmessage&)> changeDispatchHook() { return &dispatchChange; }

void prepareChangeDispatcher()
{
    setHeadampLookup (&headampLookupForStrips);
    // The bits go by strip number, so without this clearing they would be applied to the strips of
    // the new tree.
    mutedBeforeGroup.store (0, std::memory_order_relaxed);
    resetSoloSources();
}

//==============================================================================
Cheadamp* findHeadampForSource (int source, bool lockCheck)
{
    const Croot* root = consoleRoot;
    if (root == nullptr || root->config == nullptr || source < 0 || source >= 38)
        return nullptr;
    const int h = root->config->headampForSource (source + 1);
    if (h < 0 || h >= Croot::kHeadampCount)
        return nullptr;
    Cheadamp* headamp = root->headamps[static_cast<size_t> (h)];
    if (! lockCheck)
        return headamp;

    if (headamp->gainModel.load() == 0)
        return nullptr;
    // Bit value 2 refuses control of every head-amp; 4 and 8 turn on the check for port A and port
    // B below.
    const int flags = root->prefs->haflags->getValue();
    if ((flags & 2) != 0)
        return nullptr;
    for (int port = 0; port < 2; ++port)
    {
        if ((flags & (port == 0 ? 4 : 8)) == 0)
            continue;
        const std::string devices = (port == 0 ? root->stat->aes50A : root->stat->aes50B)->getString();
        // Only the first character of the port's string is looked at; an empty string or a
        // character without a table row locks nothing.
        const Aes50Device* device = devices.empty() ? nullptr : aes50DeviceRow (devices[0]);
        if (device == nullptr || device->sharesControl == 0)
            continue;
        // Head-amps that this port sends out to such a device are the device's to control.
        for (int i = 0; i < 6; ++i)
        {
            // A block value of 5 stands for head-amps 40 to 47, so head-amp 42 is refused if any
            // of the port's six output blocks holds 5.
            const int block = root->config->routingLeaves[static_cast<size_t> (kAes50RoutingBlocks[port] + i)]->getValue();
            if (h >= 8 * block && h < 8 * block + 8)
                return nullptr;
        }
    }
    return headamp;
}

void applyAes50DeviceKinds (int port)
{
    Croot* root = consoleRoot;
    if (root == nullptr || port < 0 || port > 1)
        return;
    const std::string text = (port == 0 ? root->stat->aes50A : root->stat->aes50B)->getString();

    char digits[6] = { ' ', ' ', ' ', ' ', ' ', ' ' };
    // Ten characters carry the block digits at positions 4 to 9; any other length is read as
    // device letters.
    if (text.size() == 10)
    {
        // The console spelt the block kinds out.
        std::memcpy (digits, text.data() + 4, sizeof (digits));
    }
    else if (! text.empty())
    {
        int written = 0;
        // Walks the chain of devices, each adding its blocks until six are filled. The text is not
        // empty here, so the first read is in range, and the test at the end stops the walk at the
        // last letter or after four.
        for (size_t pos = 0, letters = 1;; ++pos, ++letters)
        {
            const char c = text[pos];
            if (const Aes50Device* device = aes50DeviceRow (c))
                for (int b = 0; b < device->blocks && written < 6; ++b)
                    digits[written++] = static_cast<char> ('0' + device->kind);
            // Only a leading run of 'A' devices passes its blocks on to the next device.
            if (c != 'A' || pos + 1 >= text.size() || letters >= 4)
                break;
        }
    }

    // Eight head-amps share one digit: on port 1, i = 10 is head-amp 90 and takes digits[1].
    for (int i = 0; i < kAes50Headamps; ++i)
    {
        Cheadamp* headamp = root->headamps[static_cast<size_t> (kFirstAes50Headamp + kAes50Headamps * port + i)];
        const char d = digits[i / 8];
        // Digits 1 to 4 become the model; blanks and other characters give 0, for which a
        // lock-checked lookup returns null. The store precedes the hook, which then finds the new
        // model.
        headamp->gainModel.store (d >= '1' && d <= '4' ? d - '0' : 0);
        headamp->changed();
    }
}

//==============================================================================
void dispatchChange (const Cmessage& record)
{
    Croot* root = consoleRoot;
    if ((record.kind != 'N' && record.kind != 'L') || record.pointer == nullptr || root == nullptr)
        return;
    // A value that a load applied: the load holds the values that the console's reactions to a
    // single edit would set (partners, group members, mutes), so none of them is imitated.
    const bool singleEdit = record.kind == 'N';
    auto* node = static_cast<Cnode*> (record.pointer);
    // Null for a record about a whole node; steps that need a single value then do nothing.
    Cparam* leaf = node->isLeaf() ? static_cast<Cparam*> (node) : nullptr;
    const int type = record.type;
    const int index = record.index;
    Cstate& stat = *root->stat;

    // 1. Reactions by type.
    switch (type)
    {
        case NodeType::LinkConfig:
            if (leaf != nullptr)
                applyLinkConfigOption (*root, leaf->getIndex(), isOn (leaf), singleEdit);
            break;
        case NodeType::MonoBus:
            refreshMixHooks (*root);
            break;
        case NodeType::Oscillator:
            root->config->osc->changed();
            break;
        case NodeType::Aes50Status:
            if (leaf != nullptr && (leaf->getIndex() == 0 || leaf->getIndex() == 1))
                applyAes50DeviceKinds (leaf->getIndex());
            break;
        default:
            surfaceReactions (*root, type, leaf);
            break;
    }

    // 2. Selection, sends on fader, and the recorder card's positions in the local tree.
    if (leaf == stat.selidx)
    {
        if (remoteEnabled (*root))
        {
            surfaceShowSelectLed (stat.selidx->getValue());
            if (isOn (stat.sendsonfader))
                surfaceSendsOnFaderChanged();
        }
    }
    else if (leaf == stat.sendsonfader)
    {
        if (remoteEnabled (*root))
            surfaceSendsOnFaderChanged();
    }
    else if (type == NodeType::Group && leaf != nullptr)
    {
        Clocal* local = localTree();
        if (local != nullptr && leaf == root->urecHelper->sessionpos)
        {
            local->urec->session->setValue (leaf->getValue());
            local->urec->marker->notify();
        }
        else if (local != nullptr && leaf == root->urecHelper->markerpos)
        {
            local->urec->marker->setValue (leaf->getValue());
        }
    }

    // 3. Solo and talkback.
    reactSoloAndTalkback (*root, type, index, leaf);

    // 4. The console performs the rest itself and reports the results.
    if (isConsoleConnected())
        return;

    // 5. Switching a stereo link.
    if (type == NodeType::LinkTable)
        linkSwitched (*root, index, singleEdit);

    // 6. Linked copies.
    if (singleEdit)
        mirrorLinkedChange (*root, type, index, leaf);

    // 7. Automix enable.
    if (type == NodeType::AutomixEnable)
    {
        for (int s = 0; s < 8; ++s)
            if (Cchannel* st = strip (*root, s); st != nullptr && st->automix != nullptr)
                st->automix->changed();
    }

    // 8. Mute groups.
    if (type == NodeType::MuteGroups)
        muteGroupSwitched (*root, index, singleEdit);

    // 9. Mute behaviour preferences.
    if (leaf != nullptr && (leaf == root->prefs->hardmute || leaf == root->prefs->dcamute))
    {
        for (int s = 0; s < kFirstMatrix; ++s)
            runMixHook (*root, s);
        return;
    }

    // 10. The routing switch: the pages show the routing of the block group now in use.
    if (leaf != nullptr && leaf == root->config->routswitch)
    {
        // Value 1 picks the five playback block leaves, any other value the five input ones.
        const int first = leaf->getValue() == 1 ? Cconfig::kPlayBlock : Cconfig::kInBlock;
        for (int r = first; r < first + 5; ++r)
        {
            Crouting* routing = root->config->routingLeaves[static_cast<size_t> (r)];
            // The routing values themselves did not change, yet hook and post run so that whatever
            // shows them is refreshed.
            routing->changed();
            routing->postChange();
        }
    }
}
