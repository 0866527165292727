// The surface input's dispatch, its faders and its V-pots. The keys are in inputkeys.cpp.

#include "setup/surface/inputdispatch.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "setup/assign/userassign.h"
#include "setup/midi/midicom.h"
#include "setup/surface/input_internal.h"

#include <algorithm>

using namespace surfaceinput;

namespace surfaceinput
{
Modes readModes (const Clocal& local)
{
    const Cmidinode& node = *local.midi;
    Modes modes;
    modes.channel = node.channel->getValue();
    // The limit keeps the slot index built in editedSlot within the effects slots.
    modes.effect = std::clamp (node.effect->getValue(), 0, kNumFxSlots);
    modes.fxparam = node.fxparam->getValue();
    modes.encoder = node.encoder->getValue();
    modes.flip = node.par2fdr->getValue() != 0;
    return modes;
}

SurfaceFeedback* runSurface()
{
    CMidiCom* midi = midiCom.load();
    return midi != nullptr ? &midi->getSurface() : nullptr;
}

// Slots count from 1 and the array from 0: effect 3 is fxUnits[2]. Effect 0, the channel modes,
// falls back to the first unit instead of index -1.
Cfxunit& editedSlot (const Croot& root, const Modes& modes) { return *root.fxUnits[static_cast<size_t> (std::max (modes.effect, 1) - 1)]; }

int editedParamCount (const Croot& root, const Modes& modes) { return fxParamCount (editedSlot (root, modes).getEffectType()); }

Cnode* controllableHeadamp (const Croot& root, int strip)
{
    const Cparam* source = root.strips[static_cast<size_t> (strip)]->config->source;
    return source != nullptr ? lookupHeadampForSource (source->getValue() - 1, true) : nullptr;
}
} // namespace surfaceinput

namespace
{
constexpr int kFaderRange = 16384;
constexpr int kMasterFader = 8;
constexpr int kJogWheel = 60;
constexpr int kFirstVpot = 16;

// Maps a 14-bit position onto steps 0 to steps - 1: with 1024 steps, 8192 gives 512 and the top
// value 16383 gives 1023. The wide product cannot overflow even for a leaf with many steps.
int scaled (int v, int steps) { return static_cast<int> (static_cast<long long> (v) * steps / kFaderRange); }

// Finds what the fader carries in a fixed order: the master goes straight to the main stereo
// strip, then come effects parameters when flipped, then the strip or DCA of the banked slot. A
// strip's fader moves a send level instead when surfaceSendOnFader returns one.
void moveFader (Croot& root, const Modes& modes, int fader, int v)
{
    int strip = Croot::kMainStereo;
    if (fader != kMasterFader)
    {
        if (modes.fxMode() && modes.flip)
        {
            // The faders carry the effects parameters.
            const int p = fader + modes.fxparam;
            // A fader beyond the type's last parameter does nothing; it does not fall through to a
            // channel fader.
            if (p < editedParamCount (root, modes))
                if (Cfxpar* leaf = editedSlot (root, modes).getParam (p))
                    leaf->setValue (leaf->getMinStep() + scaled (v, leaf->getNumSteps()));
            return;
        }
        strip = surfaceChannelOfSlot (modes.channel + fader);
        if (strip == SurfaceFeedback::kEmptySlot)
            return;
        // Numbers from kStripCount on stand for DCAs, which have no entry in strips, so they must
        // be handled before the lookups below.
        if (strip >= Croot::kStripCount)
        {
            root.dcas[static_cast<size_t> (strip - Croot::kStripCount)]->fader->setValue (scaled (v, 1024));
            return;
        }
    }
    if (Cchsend* send = surfaceSendOnFader (root, strip))
        send->level->setValue (scaled (v, 161));
    else
        root.strips[static_cast<size_t> (strip)]->mix->fader->setValue (scaled (v, 1024));
}

// Steps the leaf and shows its value on the strip's cells until the strip is redrawn.
void stepShowingValue (int position, Cparam& leaf, int delta, const char* label)
{
    // Stepped first, so that the text written next shows the new value, after any limit the leaf
    // applies.
    leaf.stepValue (delta);
    surfaceWriteLcd (position, label, leaf.valueText());
    if (SurfaceFeedback* surface = runSurface())
        surface->setValueShown (position, true);
}

// In FX mode the V-pots belong to the effects parameters, whatever the encoder mode says;
// otherwise the encoder mode picks the leaf.
void turnVpot (Croot& root, const Modes& modes, int n, int delta)
{
    if (modes.fxMode())
    {
        // Parameters beyond the type's count are inert leaves.
        if (Cfxpar* leaf = editedSlot (root, modes).getParam (modes.fxparam + n))
            leaf->stepValue (delta);
        return;
    }
    switch (modes.encoder)
    {
        case SurfaceFeedback::Gain:
        {
            const int strip = surfaceChannelOfSlot (modes.channel + n);
            if (strip >= Croot::kFirstFxReturn)
                return;
            // The head-amp gain comes first; the strip's trim is the substitute when there is no
            // head-amp that may be controlled. A head-amp without a gain leaf leaves the turn
            // without effect.
            if (Cnode* headamp = controllableHeadamp (root, strip))
            {
                if (Cparam* gain = findParam (*headamp, "gain"))
                    stepShowingValue (n, *gain, delta, " GAIN ");
            }
            else if (const Cchpreamp* preamp = root.strips[static_cast<size_t> (strip)]->preamp; preamp != nullptr && preamp->trim != nullptr)
            {
                stepShowingValue (n, *preamp->trim, delta, " TRIM ");
            }
            break;
        }
        case SurfaceFeedback::Pan:
        {
            const int strip = surfaceChannelOfSlot (modes.channel + n);
            if (strip < Croot::kFirstMatrix || strip == Croot::kMainStereo)
                if (Cparam* pan = root.strips[static_cast<size_t> (strip)]->mix->pan)
                    stepShowingValue (n, *pan, delta, " PAN ");
            break;
        }
        case SurfaceFeedback::Eq:
        {
            // Equaliser turns act on the selected strip, not on the one above the V-pot. The index
            // is limited before it is used on the strips array.
            const int selected = std::clamp (root.stat->selidx->getValue(), 0, Croot::kStripCount - 1);
            const Cchpeq* eq = root.strips[static_cast<size_t> (selected)]->eq;
            const int band = surfaceBandOfEncoder (selected, n);
            if (eq == nullptr || band >= static_cast<int> (eq->bands.size()))
                return;
            const Cpeqband& b = *eq->bands[static_cast<size_t> (band)];
            SurfaceFeedback* surface = runSurface();
            const bool pushed = surface != nullptr && surface->isVpotPushed (n);
            // V-pots work in pairs: an even n steps g, or type while it is pushed, and an odd n
            // steps f, or q while pushed. Without a surface nothing counts as pushed.
            Cparam* leaf = n % 2 == 0 ? (pushed ? b.type : b.g) : (pushed ? b.q : b.f);
            leaf->stepValue (delta);
            break;
        }
        default:
            if (modes.userMode() && n < kUserEncoders)
                turnAssignEncoder (root.stat->userbank->getValue(), n, delta);
            break;
    }
}
} // namespace

//==============================================================================
void dispatchSurfaceInput (const uint8_t* bytes, int count)
{
    // Only three-byte messages are handled, so the reads of bytes 0 to 2 below stay within the
    // buffer.
    if (! surfaceEnabled.load (std::memory_order_relaxed) || bytes == nullptr || count != 3)
        return;
    Croot* root = consoleRoot;
    Clocal* local = localTree();
    if (root == nullptr || local == nullptr)
        return;
    const int status = bytes[0];
    const int data1 = bytes[1] & 0x7F;
    const int data2 = bytes[2] & 0x7F;
    const Modes modes = readModes (*local);

    if (status >= 0xE0 && status <= 0xE8)
    {
        // Pitch bend sends the low seven bits first: 127 and 127 give 127 + 128 * 127 = 16383, the
        // top of the fader. The status byte's low digit is the fader, 8 being the master.
        moveFader (*root, modes, status - 0xE0, data1 + 128 * data2);
    }
    else if (status == 0x90)
    {
        // Keys arrive as note-on messages both ways: 127 is a press, and any other velocity is
        // taken as a release.
        if (data2 == 127)
            keyPress (*root, *local, data1);
        else
            keyRelease (*root, *local, data1);
    }
    else if (status == 0xB0)
    {
        if (data1 == kJogWheel)
        {
            // The wheel gives one step per message in the direction of bit 6; its tick count is
            // not used.
            surfaceNavigate ((data2 & 0x40) == 0 ? 1 : 0, true);
            return;
        }
        // Relative turns: the low four bits count ticks, bit 6 turns anticlockwise.
        int delta = data2 & 15;
        if ((data2 & 0x40) != 0)
            delta = -delta;
        // Limits fast turns to three steps a message: 0x45 is five ticks anticlockwise, -5, and
        // becomes -3.
        delta = std::clamp (delta, -3, 3);
        if (data1 >= kFirstVpot && data1 < kFirstVpot + SurfaceFeedback::kPositions)
            turnVpot (*root, modes, data1 - kFirstVpot, delta);
    }
}

bool surfaceEqModeActive()
{
    const Clocal* local = localTree();
    // Looks at the encoder mode alone; whether an effects slot is being edited plays no part.
    return surfaceEnabled.load (std::memory_order_relaxed) && local != nullptr && local->midi->encoder->getValue() == SurfaceFeedback::Eq;
}

int surfaceBankLimit()
{
    const Croot* root = consoleRoot;
    const int layer = root != nullptr ? root->guiPrefs->midibank->getValue() : 0;
    // A missing root gives layer 0 and returns here, so the code below can use root without a
    // test.
    if (layer != 1 && layer != 2)
        return Croot::kStripCount;
    // User fader layers 7 and 8.
    const Cuserbank& bank = *root->guiPrefs->banks[static_cast<size_t> (layer + 5)];
    // Layer 1 reads banks[6] and layer 2 banks[7]. The limit leaves the last position on the
    // bank's last entry; a bank with fewer entries than the surface has positions gives 0 rather
    // than a negative limit.
    return std::max (0, bank.count->getValue() - SurfaceFeedback::kPositions);
}
