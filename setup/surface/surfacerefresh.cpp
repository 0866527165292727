// The surface's strip names, its assignment display and the operations that redraw the whole
// surface: after a bank, mode, flip or sends-on-fader change, and when it is switched on or off.

#include "setup/surface/surfacefeedback.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "setup/midi/midicom.h"
#include "setup/surface/surfacetext.h"

#include <algorithm>

namespace
{
// Static storage lets the resolver be installed before a surface object exists. It is atomic
// because it may be stored on one thread while refreshEncoders loads it on another.
std::atomic<SurfaceFeedback::UserEncoderResolver> userEncoderResolver { nullptr };

bool enabled() { return surfaceEnabled.load (std::memory_order_relaxed); }

const std::string kBlankCell (6, ' ');
// Send levels run over 161 steps; the surface's faders over 16384 positions.
int sendFaderPosition (const Cparam& level) { return level.getValue() * 16384 / 161; }

int selectedStripOf (const Croot& root) { return root.stat->selidx->getValue(); }
bool sendsOnFaderOf (const Croot& root) { return root.stat->sendsonfader->getValue() == 1; }
} // namespace

int surfaceBandOfEncoder (int strip, int encoder)
{
    // The results count from 0. Encoder 5 gives pair 2, so band 2 on strip 10 but band 3 on strip
    // 50. The mask keeps the index inside the table.
    static constexpr int kWideBands[] = { 0, 2, 3, 5 };
    return strip < Croot::kFirstBus ? encoder / 2 : kWideBands[(encoder / 2) & 3];
}

Cchsend* surfaceSendOnFader (const Croot& root, int strip)
{
    // The range check also turns away matrices, DCAs and the empty slot, so the strip can index
    // root.strips below.
    if (! sendsOnFaderOf (root) || strip < 0 || strip >= Croot::kFirstMatrix)
        return nullptr;
    const int selected = selectedStripOf (root);
    // The owner is the strip that holds the send, whichever side is selected. With strip 5
    // selected, fader strip 50 gives owner 5, bus 2; with strip 50 selected, fader strip 5 gives
    // the same pair. If both lie on the same side, owner stays -1 and there is no send.
    int owner = -1, bus = -1;
    if (selected < Croot::kFirstBus && strip >= Croot::kFirstBus)
        owner = selected, bus = strip - Croot::kFirstBus;
    else if (selected >= Croot::kFirstBus && selected < Croot::kFirstMatrix && strip < Croot::kFirstBus)
        owner = strip, bus = selected - Croot::kFirstBus;
    if (owner < 0)
        return nullptr;
    const Cchmix* mix = root.strips[static_cast<size_t> (owner)]->mix;
    return mix != nullptr && bus < static_cast<int> (mix->sends.size()) ? mix->sends[static_cast<size_t> (bus)] : nullptr;
}

//==============================================================================
void SurfaceFeedback::setUserEncoderResolver (UserEncoderResolver resolver) { userEncoderResolver.store (resolver); }

//==============================================================================
void SurfaceFeedback::showChannelName (int strip)
{
    // juce::CriticalSection is re-entrant, so showSelectedChannel can take the lock again from in
    // here.
    const juce::ScopedLock sl (lock);
    const Croot* root = consoleRoot;
    if (! enabled() || root == nullptr)
        return;
    const Modes modes = readModes();
    const int p = positionOf (strip, modes);
    // The cell is left alone while it holds something else: an effect parameter, a user encoder or
    // a value being shown.
    if (p >= 0 && ! modes.fxMode() && ! modes.userMode() && ! valueShown[static_cast<size_t> (p)])
    {
        if (strip < Croot::kStripCount)
            writeLcd (p, root->stat->selidx->getEnumText (strip), root->strips[static_cast<size_t> (strip)]->config->name->getString());
        else
            writeLcd (p, "DCA" + std::to_string (strip - 71), root->dcas[static_cast<size_t> (strip - 72)]->config->name->getString());
    }
    // The assignment display follows the selected strip even when that strip lies outside the
    // eight slots, hence a test of its own.
    if (strip == selectedStripOf (*root))
        showSelectedChannel();
}

void SurfaceFeedback::showSelectedChannel()
{
    // The 12 characters are divided up: 0-1 hold the mode code written by refreshEncoders, 2-5 the
    // strip label, 6-11 either "SENDS" or the source.
    const juce::ScopedLock sl (lock);
    const Croot* root = consoleRoot;
    if (! enabled() || root == nullptr)
        return;
    const int selected = selectedStripOf (*root);
    writeDisplay (2, surfacetext::selectedStripLabel (selected), 4);
    const bool sendsOnFader = sendsOnFaderOf (*root);
    // Blanking all six cells first matters because the source label is right-aligned and varies in
    // length; a shorter one would leave characters of the old one standing.
    writeDisplay (6, sendsOnFader ? " SENDS" : "      ", 6);
    if (sendsOnFader)
        return;

    // These defaults mean no source and no routing block; they stay for strips from the effects
    // returns on, for which sourceLabel returns an empty text.
    int source = 0, block = -1;
    if (selected < Croot::kFirstFxReturn)
    {
        if (const Cparam* sourceLeaf = root->strips[static_cast<size_t> (selected)]->config->source)
            source = sourceLeaf->getValue();
        // Inputs 1-32 lie in the four input blocks, aux inputs in the fifth ("AUX").
        const int b = source - 1;
        // Sources count from 1. Source 20 gives b 19 and block 2, source 33 gives b 32 and block
        // 4. From b 36 on there is no routing block, and sourceLabel uses its fixed labels.
        if (b >= 0 && b < 36)
            block = root->config->routingLeaves[static_cast<size_t> (Cconfig::kInBlock + b / 8)]->getValue();
    }
    const std::string label = surfacetext::sourceLabel (selected, source, block);
    // Right-aligns the label to end at character 11: the four characters of "In05" start at 8.
    if (! label.empty())
        writeDisplay (12 - static_cast<int> (label.size()), label, static_cast<int> (label.size()));
}

//==============================================================================
void SurfaceFeedback::showStripFader (int strip)
{
    // The caller must hold the lock, have checked consoleRoot and pass a real strip, not a DCA or
    // empty slot; nothing is checked again here.
    const Croot& root = *consoleRoot;
    if (const Cchsend* send = surfaceSendOnFader (root, strip))
    {
        sendMuteLed (strip, send->on->getValue());
        // Level step 80 becomes 80 * 16384 / 161 = 8141, and step 160 becomes 16282, inside the
        // 16384 positions.
        sendFader (strip, sendFaderPosition (*send->level));
        return;
    }
    const Cchmix& mix = *root.strips[static_cast<size_t> (strip)]->mix;
    sendMuteLed (strip, mix.on->getValue());
    // A fader value of 1023 becomes 16368, so 1024 steps fill the 16384 positions.
    sendFader (strip, mix.fader->getValue() * 16);
}

void SurfaceFeedback::refreshFaders()
{
    const juce::ScopedLock sl (lock);
    const Croot* root = consoleRoot;
    const Modes modes = readModes();
    if (! enabled() || root == nullptr || ! modes.present)
        return;

    for (int i = 0; i < kPositions; ++i)
    {
        const auto at = static_cast<size_t> (i);
        const int s = channelOfSlot (modes.channel + i);
        // Ends any temporary value display, so that showChannelName may write this cell again.
        valueShown[at] = false;
        // The solo switches are indexed by strip and DCA alike, 0-79; the empty slot has none and
        // shows dark.
        setSoloLedAt (i, s < kEmptySlot ? root->stat->soloSwitches[static_cast<size_t> (s)]->getValue() : 0);

        if (s == kEmptySlot)
        {
            // An empty slot: blank cells, fader down, mute light dark.
            writeLcd (i, kBlankCell, kBlankCell);
            // The position goes out directly instead of through sendFader, so the cache has to be
            // set by hand to match it.
            faderCache[at] = 0;
            pitchBend (0xE0 + i, 0);
            // The cache holds the "on" value, not the light: 1 means unmuted, which is a dark
            // light.
            if (muteCache[at] != 1)
            {
                muteCache[at] = 1;
                note (16 + i, 0);
            }
        }
        else if (s >= Croot::kStripCount)
        {
            const Cdca& dca = *root->dcas[static_cast<size_t> (s - Croot::kStripCount)];
            sendMuteLed (s, dca.on->getValue());
            sendFader (s, dca.fader->getValue() * 16);
            // In effects mode the cells belong to the effect's parameters, so just the fader and
            // mute light are brought up to date.
            if (! modes.fxMode())
                writeLcd (i, "DCA" + std::to_string (s - 71), dca.config->name->getString());
        }
        else
        {
            showStripFader (s);
            if (! modes.fxMode())
                writeLcd (i, root->stat->selidx->getEnumText (s), root->strips[static_cast<size_t> (s)]->config->name->getString());
        }

        // -1 matches no real ring or light value, so the next send for this position goes out even
        // if the value is the same as before.
        ringCache[at] = -1;
        recCache[at] = -1;
        // DCAs have neither gain nor pan to show, and in effects mode refreshEncoders draws the
        // rings.
        if (modes.fxMode() || s >= Croot::kStripCount)
        {
            ring (i, 0);
            continue;
        }

        const Cchannel& strip = *root->strips[static_cast<size_t> (s)];
        if (modes.encoder == Gain && s < Croot::kFirstFxReturn)
        {
            const Cparam* source = strip.config->source;
            // The source leaf counts from 1 while the lookup counts from 0, so source 1 is passed
            // as 0.
            Cnode* headamp = source != nullptr ? lookupHeadampForSource (source->getValue() - 1, true) : nullptr;
            if (headamp != nullptr)
            {
                showGain (s, findParam (*headamp, "gain"));
                if (const Cparam* phantom = findParam (*headamp, "phantom"))
                    showPhantomLed (s, phantom->getValue());
            }
            else
            {
                // Without a head amplifier the ring falls back to the strip's own trim, or goes
                // dark if it has none, and the record light is put out.
                if (strip.preamp != nullptr && strip.preamp->trim != nullptr)
                    showTrim (s, strip.preamp->trim);
                else
                    ring (i, 0);
                setRecLedAt (i, 0);
            }
        }
        else if (modes.encoder == Pan && (s < Croot::kFirstMatrix || s == Croot::kMainStereo))
        {
            showPan (s, strip.mix->pan);
            sendRecLed (s, strip.mix->st != nullptr ? strip.mix->st->getValue() : 0);
        }
        else
        {
            ring (i, 0);
            // In the equaliser and user modes the record lights are left to refreshEncoders, which
            // sets them itself.
            if (modes.encoder == Pan)
                setRecLedAt (i, 0);
        }
    }
    showSelectLed (selectedStripOf (*root));
}

void SurfaceFeedback::refreshEncoders()
{
    const juce::ScopedLock sl (lock);
    const Croot* root = consoleRoot;
    const Modes modes = readModes();
    if (! enabled() || root == nullptr || ! modes.present)
        return;

    if (modes.fxMode())
    {
        // fxMode guarantees an effect of at least 1, so the index is never negative; the upper
        // clamp keeps a too large slot number inside the array.
        const Cfxunit& unit = *root->fxUnits[static_cast<size_t> (std::min (modes.effect, kNumFxSlots) - 1)];
        const int count = fxParamCount (unit.getEffectType());
        for (int i = 0; i < kPositions; ++i)
        {
            ringCache[static_cast<size_t> (i)] = -1;
            const int q = modes.fxparam + i;
            // With fxparam 8, encoder 3 shows parameter 11; encoders past the type's last
            // parameter are blanked.
            if (q < count)
            {
                const Cfxpar& leaf = *unit.getParam (q);
                showFxParam (q, leaf.getStepAboveMin(), leaf.getNumSteps());
            }
            else
            {
                blankStrip (i);
            }
            setRecLedAt (i, 0);
        }
        writeDisplay (0, "F" + std::to_string (modes.effect), 2);
        // Keys 40-45 stand for the six encoder modes, none of which applies while an effect is
        // edited.
        for (int k = 0; k < 6; ++k)
            note (40 + k, 0);
        return;
    }

    if (modes.userMode())
    {
        // Loaded once, so all four encoders are drawn by the same resolver even if another is
        // installed meanwhile.
        const UserEncoderResolver resolve = userEncoderResolver.load();
        for (int i = 0; i < kUserEncoders; ++i)
        {
            ringCache[static_cast<size_t> (i)] = -1;
            if (resolve != nullptr)
                resolve (i);
            else
                showUserEncoder (i, nullptr);
        }
        // The user modes use just the first four encoders; the rest would otherwise keep texts of
        // the previous mode.
        for (int i = kUserEncoders; i < kPositions; ++i)
            blankStrip (i);
        for (int i = 0; i < kPositions; ++i)
            setRecLedAt (i, 0);
    }
    else if (modes.encoder == Eq)
    {
        const int selected = selectedStripOf (*root);
        const Cchpeq* eq = root->strips[static_cast<size_t> (selected)]->eq;
        for (int i = 0; i < kPositions; ++i)
        {
            ringCache[static_cast<size_t> (i)] = -1;
            // The size check matters because strips differ in their number of bands, and some have
            // no equaliser at all.
            const int band = surfaceBandOfEncoder (selected, i);
            if (eq != nullptr && band < static_cast<int> (eq->bands.size()))
                showEqBand (i, eq->bands[static_cast<size_t> (band)]);
            else
                blankStrip (i);
        }
        for (int i = 0; i < kPositions; ++i)
        {
            // The rings edit the selected strip, but each record light shows whether the equaliser
            // of its own slot's strip is on; DCAs and empty slots stay dark.
            const int s = channelOfSlot (modes.channel + i);
            const Cchpeq* stripEq = s < Croot::kStripCount ? root->strips[static_cast<size_t> (s)]->eq : nullptr;
            setRecLedAt (i, stripEq != nullptr ? stripEq->on->getValue() : 0);
        }
    }
    else
    {
        // Gain and pan rings are drawn along with the faders. The lock is taken again there, which
        // re-entrancy allows.
        refreshFaders();
    }

    static const char* const kModeCodes[] = { "GN", "UA", "PA", "UB", "EQ", "UC" };
    // The clamp protects the table from an out-of-range leaf value. Mode 2 writes "PA" and lights
    // key 42 alone.
    const int mode = std::clamp (modes.encoder, 0, 5);
    writeDisplay (0, kModeCodes[mode], 2);
    for (int k = 0; k < 6; ++k)
        note (40 + k, k == mode ? 127 : 0);
}

void SurfaceFeedback::fxTypeChanged()
{
    const juce::ScopedLock sl (lock);
    if (! enabled())
        return;
    // A remembered first parameter may not exist in the new effect type, so every slot starts from
    // parameter 0 again.
    fxParamBank.fill (0);
    refreshEncoders();
}

void SurfaceFeedback::leaveFxMode()
{
    if (! enabled())
        return;
    // The setters run outside the surface lock.
    if (Clocal* local = localTree())
    {
        // The effect is cleared before the encoder mode is touched, so a redraw caused by the
        // second setter already finds effects mode ended. Gain mode is kept; every other mode
        // becomes Pan.
        local->midi->effect->setValue (0);
        if (local->midi->encoder->getValue() != Gain)
            local->midi->encoder->setValue (Pan);
    }
    refreshFaders();
}

void SurfaceFeedback::flipChanged()
{
    const juce::ScopedLock sl (lock);
    if (! enabled())
        return;
    const bool flip = readModes().flip;
    note (50, flip ? 127 : 0);
    if (flip)
        return;
    // Forgets the sent positions, so that no fader is skipped as unchanged when the strips' levels
    // return.
    faderCache.fill (-1);
    refreshFaders();
    refreshEncoders();
}

void SurfaceFeedback::sendsOnFaderChanged()
{
    const Croot* root = consoleRoot;
    Clocal* local = localTree();
    if (! enabled() || root == nullptr || local == nullptr)
        return;

    // Carries the wanted bank start out of the locked block; -1 means the bank stays where it is.
    int newStart = -1;
    {
        const juce::ScopedLock sl (lock);
        const bool on = sendsOnFaderOf (*root);
        note (101, on ? 127 : 0);
        // With a user fader layer on the surface the bank start is left alone.
        if (root->guiPrefs->midibank->getValue() == 0)
        {
            const int selected = selectedStripOf (*root);
            if (on)
            {
                // The bank to return to is the one from before sends on fader came on, however
                // often the selection changes meanwhile.
                if (! sendsOnFaderActive)
                    sendsOnFaderBank = local->midi->channel->getValue();
                sendsOnFaderActive = true;
                // Moves to the strips whose sends the faders can stand for. From bank 16 with
                // strip 3 selected, 16 is remembered and the bank moves to the first bus;
                // switching off restores 16. With a matrix or main strip selected the bank stays.
                if (selected < Croot::kFirstBus)
                    newStart = Croot::kFirstBus;
                else if (selected < Croot::kFirstMatrix)
                    newStart = 0;
            }
            else if (sendsOnFaderActive)
            {
                newStart = sendsOnFaderBank;
                sendsOnFaderActive = false;
            }
        }
    }
    // The setter runs outside the surface lock.
    if (newStart >= 0)
        local->midi->channel->setValue (newStart);
    // Needed even when the bank did not move, since the same faders and mute keys now stand for
    // other values.
    refreshFaders();
}

void SurfaceFeedback::setEnabled (bool on)
{
    if (! on)
    {
        resetState();
        return;
    }
    // Must come before the setters and redraws below, which do nothing while the flag is off.
    surfaceEnabled.store (true);

    // The setters run outside the surface lock; each change they post redraws its part.
    Clocal* local = localTree();
    if (local != nullptr)
    {
        local->midi->channel->setValue (0);
        local->midi->effect->setValue (0);
        local->midi->encoder->setValue (Pan);
        local->midi->par2fdr->setValue (0);
    }
    {
        const juce::ScopedLock sl (lock);
        // Darkens the eight lights directly and forgets the selected strip, so that both agree
        // that none is lit.
        for (int i = 0; i < kPositions; ++i)
            note (24 + i, 0);
        selectedStrip = -1;
    }
    // Runs after the bank was set to 0, so that is the start it remembers if sends on fader is
    // already on. It also draws the faders.
    sendsOnFaderChanged();

    const Croot* root = consoleRoot;
    if (root == nullptr)
        return;
    // The user encoders are resolved again.
    root->stat->userbank->notify();
    {
        const juce::ScopedLock sl (lock);
        // Cache and motor are set together, so later comparisons start from the position really
        // sent.
        masterFaderCache = root->mainStereo->mix->fader->getValue() * 16;
        pitchBend (0xE8, masterFaderCache);
    }
    // Modes that were already set post nothing: draw the encoders and the assignment display
    // here, so that a surface switched on again shows them too.
    refreshEncoders();
}

void SurfaceFeedback::resetState()
{
    const juce::ScopedLock sl (lock);
    // -1 is no valid light or ring value, so the first send after switching on again is not taken
    // for a repeat.
    muteCache.fill (-1);
    faderCache.fill (0);
    soloCache.fill (-1);
    ringCache.fill (-1);
    recCache.fill (-1);
    fxParamBank.fill (0);
    vpotPushed.fill (false);
    valueShown.fill (false);
    // Cleared under the lock, so a routine already drawing finishes first, and one that then gets
    // the lock and tests the flag stops.
    surfaceEnabled.store (false);
    masterFaderCache = 0;
    selectedStrip = -1;
    sendsOnFaderActive = false;
    for (auto& text : lcdTopTextCache)
        text.clear();
}
