// The surface's keys: strip keys, V-pot pushes, encoder assignment, banks, flip, effects slots,
// console screens, mute groups, user buttons, transport, cursor keys and sends on fader.

#include "setup/surface/inputdispatch.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/queue/dispatcher.h"
#include "setup/assign/recorderlinks.h"
#include "setup/assign/userassign.h"
#include "setup/surface/input_internal.h"

#include <algorithm>

using namespace surfaceinput;

namespace
{
// First note of each block of keys; the note less this number is the key's index in its block.
// Notes 0 to 31 need no constant: they are four rows of eight strip keys. The surface's lights use
// the same numbers, so the light of mute group 2 and its key are both note 76.
constexpr int kFirstVpotPush = 32;
constexpr int kFirstEncoderAssign = 40;
constexpr int kFirstFxSlotKey = 54;
constexpr int kFirstScreenKey = 62;
constexpr int kFirstMuteGroupKey = 74;
constexpr int kFirstUserKey = 84;
constexpr int kFirstCursorKey = 96;
constexpr int kZoomKey = 100;
// Values of the screen leaf, used as indexes into the screens' pages as well.
constexpr int kFxScreen = 5, kUsbScreen = 7;

// The row is note / 8 and the position note & 7. Note 19 is row 2 (MUTE) at position 3; with the
// bank starting at 16 it acts on slot 19.
void stripKey (Croot& root, const Modes& modes, int note)
{
    const int strip = surfaceChannelOfSlot (modes.channel + (note & 7));
    // An empty slot of a user fader layer ignores every key.
    if (strip == SurfaceFeedback::kEmptySlot)
        return;
    // Strip numbers from kStripCount up are DCAs. They have no channel, so the pointer stays null
    // for them and every branch below must rule them out before using it.
    const bool channelStrip = strip < Croot::kStripCount;
    Cchannel* channel = channelStrip ? root.strips[static_cast<size_t> (strip)] : nullptr;
    switch (note / 8)
    {
        // The key follows the encoder mode: phantom power in Gain, the st assignment in Pan, the
        // equaliser's switch in Eq. In the other modes, or on a strip outside the tested range, it
        // does nothing.
        case 0: // REC
            if (modes.encoder == SurfaceFeedback::Gain && strip < Croot::kFirstFxReturn)
            {
                // A strip may have no head amplifier that can be controlled, or one without a
                // phantom leaf; the key is then ignored.
                if (Cnode* headamp = controllableHeadamp (root, strip))
                    if (Cparam* phantom = findParam (*headamp, "phantom"))
                        phantom->toggle();
            }
            else if (modes.encoder == SurfaceFeedback::Pan && strip < Croot::kFirstMatrix)
            {
                channel->mix->st->toggle();
            }
            else if (modes.encoder == SurfaceFeedback::Eq && channelStrip && channel->eq != nullptr)
            {
                channel->eq->on->toggle();
            }
            break;
        case 1: // SOLO
            toggleSoloFromSurface (strip);
            break;
        case 2: // MUTE
            // DCAs come first because the last branch uses the channel. When the strip has a send
            // on its fader, the key toggles that send and leaves the strip's own mute alone.
            if (! channelStrip)
                root.dcas[static_cast<size_t> (strip - Croot::kStripCount)]->on->toggle();
            else if (Cchsend* send = surfaceSendOnFader (root, strip))
                send->on->toggle();
            else
                channel->mix->on->toggle();
            break;
        default: // SELECT
            // Solo follows the selection only if the preference is on and the solo state is
            // already nonzero. DCAs take part in this, but selidx accepts only channel strips, so
            // a DCA's key leaves the selected channel as it was.
            if (root.config->solo->followsel->getValue() != 0 && root.stat->solo->getValue() != 0)
                root.stat->soloSwitches[static_cast<size_t> (strip)]->setValue (1);
            if (channelStrip)
                root.stat->selidx->setValue (strip);
            break;
    }
}

// The EQ mode is tested first, then effects; what is left are the channel modes, where the push
// only restores the display.
void vpotPush (Croot& root, const Modes& modes, int n)
{
    SurfaceFeedback* surface = runSurface();
    if (modes.encoder == SurfaceFeedback::Eq)
    {
        // Held, the V-pot edits its band's second parameter.
        if (surface != nullptr)
            surface->setVpotPushed (n, true);
        return;
    }
    if (modes.fxMode())
    {
        // The parameter goes to the middle of its range.
        const int parameter = modes.fxparam + n;
        // V-pots past the effect's last parameter do nothing: with 12 parameters and the bank at
        // 8, n = 5 gives 13 and is ignored. The middle is rounded down, so a minimum step of 0 and
        // 101 steps give 50.
        if (parameter < editedParamCount (root, modes))
            if (Cfxpar* leaf = editedSlot (root, modes).getParam (parameter))
                leaf->setValue (leaf->getMinStep() + leaf->getNumSteps() / 2);
        return;
    }
    // The strip shows its name again.
    if (surface != nullptr)
        surface->setValueShown (n, false);
    surfaceRefreshEncoders();
}

// Effects mode and flip are ended before the new mode is set. The user set is (mode - 1) / 2 in
// whole numbers, which turns 1, 3 and 5 into 0, 1 and 2.
void encoderAssign (Croot& root, Clocal& local, int mode)
{
    local.midi->effect->setValue (0);
    local.midi->par2fdr->setValue (0);
    // The set first, so that the new mode's redraw finds it.
    if (mode == SurfaceFeedback::UserA || mode == SurfaceFeedback::UserB || mode == SurfaceFeedback::UserC)
        root.stat->userbank->setValue ((mode - 1) / 2);
    local.midi->encoder->setValue (mode);
}

void stepBank (Clocal& local, int delta)
{
    Cparam& channel = *local.midi->channel;
    // A step past either end stops at the end: with a limit of 72, bank 68 plus 8 gives 72, and
    // bank 3 less 8 gives 0.
    channel.setValue (std::clamp (channel.getValue() + delta, 0, surfaceBankLimit()));
}

// Slots count from 1 here, and 0 in the effect leaf means that no slot is chosen. The parameter
// bank of the slot being left is stored before anything changes, so that coming back to it resumes
// at the same parameters.
void effectsSlotKey (Croot& root, Clocal& local, const Modes& modes, int slot)
{
    SurfaceFeedback* surface = runSurface();
    Cmidinode& midi = *local.midi;
    if (surface != nullptr)
        surface->setFxParamBank (modes.effect, modes.fxparam);
    Cparam& fxPage = *root.stat->pages[kFxScreen];
    if (modes.effect == slot)
    {
        // The same slot again: back to the channel modes.
        midi.effect->setValue (0);
        midi.par2fdr->setValue (0);
        fxPage.setValue (0);
        root.stat->screenLeaf->setValue (kFxScreen);
        return;
    }
    fxPage.setValue (slot);
    root.stat->screenLeaf->setValue (kFxScreen);
    midi.effect->setValue (slot);
    midi.fxparam->setValue (surface != nullptr ? surface->getFxParamBank (slot) : 0);
    // This leaf counts from 0, unlike the effect leaf: slot 3 is stored as 2.
    local.lib->actfx->setValue (slot - 1);
}

// Does nothing when the recorder offers no transport function.
void transport (int code)
{
    if (const RecorderOperations recorder = recorderOperations(); recorder.tapeTransport != nullptr)
        recorder.tapeTransport (code);
}
} // namespace

namespace surfaceinput
{
void keyPress (Croot& root, Clocal& local, int note)
{
    // Read once, before any edit, so the handlers work from the modes as they were when the key
    // went down.
    const Modes modes = readModes (local);
    if (note < kFirstVpotPush)
    {
        stripKey (root, modes, note);
        return;
    }
    if (note < kFirstEncoderAssign)
    {
        vpotPush (root, modes, note - kFirstVpotPush);
        return;
    }
    if (note < kFirstEncoderAssign + 6)
    {
        encoderAssign (root, local, note - kFirstEncoderAssign);
        return;
    }
    if (note >= kFirstFxSlotKey && note < kFirstFxSlotKey + kNumFxSlots)
    {
        effectsSlotKey (root, local, modes, note - kFirstFxSlotKey + 1);
        return;
    }
    if (note >= kFirstScreenKey && note < kFirstScreenKey + 8)
    {
        // METER ... SCENE; the shown screen's key goes back to CHAN.
        const int screen = note - kFirstScreenKey + 1;
        // Notes 62 to 69 are screens 1 to 8, and 0 is CHAN. Note 62 shows screen 1, or CHAN if
        // screen 1 is already up.
        root.stat->screenLeaf->setValue (root.stat->screenLeaf->getValue() == screen ? 0 : screen);
        return;
    }
    if (note >= kFirstMuteGroupKey && note < kFirstMuteGroupKey + 6)
    {
        root.config->muteGroups[static_cast<size_t> (note - kFirstMuteGroupKey)]->toggle();
        return;
    }
    if (note >= kFirstUserKey && note < kFirstUserKey + 7)
    {
        runUserButton (note - kFirstUserKey);
        return;
    }
    switch (note)
    {
        case 46: stepBank (local, -8); break;
        case 47: stepBank (local, 8); break;
        case 48: stepBank (local, -1); break;
        case 49: stepBank (local, 1); break;
        case 50: local.midi->par2fdr->toggle(); break;
        case 51: root.action->homescreen->setValue (1); break;
        case 52: local.midi->fxparam->stepValue (-8); break;
        case 53:
            // Moves on only if parameters remain after the eight shown. With 20 parameters, 8 is
            // below 12 and becomes 16, which shows the last four; from 16 there is no further
            // step.
            if (modes.fxMode() && modes.fxparam < editedParamCount (root, modes) - 8)
                local.midi->fxparam->stepValue (8);
            break;
        case 91: transport (2); break; // rewind
        case 92: transport (3); break; // forward
        case 93: transport (0); break; // stop
        case 94: transport (1); break; // play
        case 95: transport (4); break; // record
        case 101: root.stat->sendsonfader->toggle(); break;
        default:
            if (note >= kFirstCursorKey && note <= kZoomKey)
            {
                // Notes 96 to 100 become directions 0 to 4. Zoom has no effect in surfaceNavigate;
                // its work is the block below, which ends the value display of all positions.
                surfaceNavigate (note - kFirstCursorKey, false);
                if (note == kZoomKey && surfaceEnabled.load (std::memory_order_relaxed))
                {
                    surfaceRefreshEncoders();
                    if (SurfaceFeedback* surface = runSurface())
                        for (int p = 0; p < SurfaceFeedback::kPositions; ++p)
                            surface->setValueShown (p, false);
                }
            }
            break;
    }
}

// Only V-pots held in EQ mode and user buttons have something to end on release; other releases
// are ignored.
void keyRelease (Croot&, Clocal& local, int note)
{
    if (note >= kFirstVpotPush && note < kFirstVpotPush + SurfaceFeedback::kPositions)
    {
        if (local.midi->encoder->getValue() == SurfaceFeedback::Eq)
            if (SurfaceFeedback* surface = runSurface())
                surface->setVpotPushed (note - kFirstVpotPush, false);
    }
    else if (note >= kFirstUserKey && note < kFirstUserKey + 7)
    {
        // Push-type MIDI and remote buttons go back to 0.
        runUserButtonRelease (note - kFirstUserKey);
    }
}
} // namespace surfaceinput

void surfaceNavigate (int direction, bool jog)
{
    static constexpr int kCodes[] = { 0, 3, 1, 2, 4 }; // up, down, left, right, zoom
    Croot* root = consoleRoot;
    Clocal* local = localTree();
    if (root == nullptr || local == nullptr || direction < 0 || direction > 4)
        return;
    const int code = kCodes[direction];
    // The screen indexes the pages, so a value outside the range is brought to the nearest valid
    // one.
    const int screen = std::clamp (root->stat->screenLeaf->getValue(), 0, Cstate::kScreenCount - 1);
    Cparam& page = *root->stat->pages[static_cast<size_t> (screen)];
    // Left and right step the shown screen's page, whichever screen it is.
    if (code == 1 || code == 2)
    {
        page.stepValue (code == 1 ? -1 : 1);
        return;
    }
    if (code != 0 && code != 3)
        return;
    // Up is -1 and down is +1. The jog wheel passes 1 when turned clockwise, which is down and so
    // steps forward.
    const int delta = code == 0 ? -1 : 1;
    // Page 0 has no slot, and page 1 is effects[0]. On the USB screen only the jog wheel moves the
    // position; the up and down keys leave it alone.
    if (screen == kFxScreen && page.getValue() > 0 && page.getValue() <= kNumFxSlots)
        local->effects[static_cast<size_t> (page.getValue() - 1)]->fxlayer->stepValue (delta);
    else if (screen == kUsbScreen && jog)
        local->rec->usb->dirpos->stepValue (delta);
}
