// The surface's slots and positions, its display writers and the senders of single elements
// (faders, lights, rings, strip cells). The whole-surface operations are in surfacerefresh.cpp.

#include "setup/surface/surfacefeedback.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "setup/midi/midicom.h"
#include "setup/surface/surfacetext.h"

#include <algorithm>
#include <cstring>

namespace
{
bool enabled() { return surfaceEnabled.load (std::memory_order_relaxed); }

// Valid positions are those of the strips; the master fader is not among them and has its own
// cache and sender.
bool validPosition (int position) { return position >= 0 && position < SurfaceFeedback::kPositions; }

// System-exclusive header of the surface's strip display.
constexpr uint8_t kDisplayHeader[] = { 0xF0, 0x00, 0x00, 0x66, 0x14, 0x12 };
// Each cell takes seven places in a row, six characters and a separator, so the eight cells fill
// 56 and the bottom row starts at 56. Position 3 is at 21 in the top row and 77 in the bottom one.
constexpr int kCellChars = 6;
constexpr int kBottomRowStart = 56;
} // namespace

// The bottom row's message is built once and kept. writeFxLcd only overwrites the characters of
// single cells, so the header, separators and end byte set here must stay in place.
SurfaceFeedback::SurfaceFeedback (CMidiCom& midiToUse) : midi (midiToUse)
{
    // F0 00 00 66 14 12 38, eight cells of six characters and 7C, F7.
    std::memcpy (lcdBottomRowTemplate, kDisplayHeader, sizeof (kDisplayHeader));
    lcdBottomRowTemplate[6] = kBottomRowStart;
    for (int p = 0; p < kPositions; ++p)
    {
        // Cell p starts at byte 7 + 7 * p. The last one has its characters in bytes 56 to 61 and
        // its separator in 62, which leaves 63 for the end byte.
        std::memset (lcdBottomRowTemplate + 7 + 7 * p, ' ', kCellChars);
        lcdBottomRowTemplate[7 + 7 * p + kCellChars] = 0x7C;
    }
    lcdBottomRowTemplate[63] = 0xF7;
    resetState();
}

// Takes a copy of the surface's modes so that a caller can make all its decisions on the same
// values. Without a local tree the copy keeps its defaults and present is not set, which
// positionOf checks.
SurfaceFeedback::Modes SurfaceFeedback::readModes()
{
    Modes modes;
    const Clocal* local = localTree();
    if (local == nullptr || local->midi == nullptr)
        return modes;
    const Cmidinode& node = *local->midi;
    modes.present = true;
    modes.channel = node.channel->getValue();
    modes.effect = node.effect->getValue();
    modes.fxparam = node.fxparam->getValue();
    modes.encoder = node.encoder->getValue();
    modes.flip = node.par2fdr->getValue() != 0;
    return modes;
}

//==============================================================================
int SurfaceFeedback::channelOfSlot (int slot)
{
    // A bank that runs past the last strip gives empty slots instead of wrapping round.
    if (slot < 0 || slot >= kEmptySlot)
        return kEmptySlot;
    const Croot* root = consoleRoot;
    // Without a console the layer counts as 0 and slots are strips in order. That also guarantees
    // a console whenever the code below uses root, because only layers 1 and 2 get that far.
    const int layer = root != nullptr ? root->guiPrefs->midibank->getValue() : 0;
    if (layer != 1 && layer != 2)
        return slot;
    // User fader layers 7 and 8.
    const Cuserbank& bank = *root->guiPrefs->banks[static_cast<size_t> (layer + 5)];
    // Slots past the layer's count are empty, whatever number is still stored in them.
    if (slot >= bank.count->getValue())
        return kEmptySlot;
    // The stored number is limited to 0 to kEmptySlot, so a caller that rules out kEmptySlot has a
    // valid strip number.
    return std::clamp (bank.channels[static_cast<size_t> (slot)]->getValue(), 0, static_cast<int> (kEmptySlot));
}

// Searches the bank for the strip and gives its position, or -1 if the surface is off, the modes
// are absent, or the strip is out of range or not in the bank. With strips in order and the bank
// at 16, strip 19 is at position 3. If a user layer holds a strip twice, the first position is the
// one found.
int SurfaceFeedback::positionOf (int strip, const Modes& modes)
{
    if (! enabled() || ! modes.present || strip < 0 || strip >= kEmptySlot)
        return -1;
    for (int p = 0; p < kPositions; ++p)
        if (channelOfSlot (modes.channel + p) == strip)
            return p;
    return -1;
}

// Takes a strip number and returns its position on the surface, -1 if it is not shown.
int SurfaceFeedback::stripOfChannel (int strip)
{
    const juce::ScopedLock sl (lock);
    return positionOf (strip, readModes());
}

//==============================================================================
void SurfaceFeedback::note (int number, int velocity) { midi.midiSendShort (0x90, number, velocity); }

void SurfaceFeedback::ring (int position, int value) { midi.midiSendShort (0xB0, 0x30 + position, value); }

// Splits a 14-bit value into two 7-bit data bytes, low part first: 10000 goes out as 16 and 78,
// since 78 * 128 + 16 = 10000. Bits above the fourteenth are dropped, so values must stay within 0
// to 16383.
void SurfaceFeedback::pitchBend (int status, int value) { midi.midiSendShort (status, value & 0x7F, (value >> 7) & 0x7F); }

void SurfaceFeedback::sendShort (int status, int data1, int data2) { midi.midiSendShort (status, data1, data2); }

// Writes one cell; first is its place in the display, not a position. The message is 15 bytes
// long: header, place, six characters, separator and end byte.
void SurfaceFeedback::cell (int first, const std::string& text)
{
    uint8_t message[CMidiCom::kSysexLength];
    std::memcpy (message, kDisplayHeader, sizeof (kDisplayHeader));
    message[6] = static_cast<uint8_t> (first);
    const std::string chars = surfacetext::displayText (text, kCellChars);
    // Copies six characters whatever the length of the text, so displayText has to return at least
    // that many.
    std::memcpy (message + 7, chars.data(), kCellChars);
    message[13] = 0x7C;
    message[14] = 0xF7;
    midi.midiSendSysex (message);
}

// Sends both cells at once and compares with nothing; callers that want to avoid repeats check
// their own caches first.
void SurfaceFeedback::writeLcd (int position, const std::string& top, const std::string& bottom)
{
    const juce::ScopedLock sl (lock);
    if (! enabled() || ! validPosition (position))
        return;
    cell (7 * position, top);
    cell (7 * position + kBottomRowStart, bottom);
}

void SurfaceFeedback::writeFxLcd (int position, const std::string& top, const std::string& bottom)
{
    const juce::ScopedLock sl (lock);
    if (! enabled() || ! validPosition (position))
        return;
    // The template is brought up to date whichever way the text is sent, so a row queued later for
    // another position carries this cell's current value too.
    const std::string chars = surfacetext::displayText (bottom, kCellChars);
    std::memcpy (lcdBottomRowTemplate + 7 + 7 * position, chars.data(), kCellChars);

    // Only the first 16 characters of the top text are compared. An unchanged top text means that
    // only the value has moved.
    const std::string topKey = top.substr (0, 16);
    if (topKey != lcdTopTextCache[static_cast<size_t> (position)])
    {
        lcdTopTextCache[static_cast<size_t> (position)] = topKey;
        // Takes the lock a second time on the same thread, which JUCE's critical section allows.
        // Other methods here rely on that too, so the lock must stay re-entrant.
        writeLcd (position, top, bottom);
    }
    else
    {
        // Fast changes of one value: the whole bottom row goes out once per 100 ms.
        midi.midiQueueLcdRow (lcdBottomRowTemplate);
    }
}

void SurfaceFeedback::writeDisplay (int first, const std::string& text, int count)
{
    const juce::ScopedLock sl (lock);
    // The display has 12 characters, and a text that would run past the end is refused whole, not
    // cut.
    if (! enabled() || count <= 0 || first < 0 || first + count > 12)
        return;
    const std::string chars = surfacetext::displayText (text, count);
    for (int i = 0; i < count; ++i)
    {
        const int c = static_cast<unsigned char> (chars[static_cast<size_t> (i)]);
        // Controller numbers fall from left to right: character 0 is 0x4B and character 11 is
        // 0x40. Codes below 64 go out as they are, so '5' stays 53; higher ones keep their low
        // five bits, so 'A' and 'a' both become 1.
        midi.midiSendShort (0xB0, 0x4B - first - i, c < 64 ? c : c & 0x1F);
    }
}

void SurfaceFeedback::blankStrip (int position)
{
    const juce::ScopedLock sl (lock);
    if (! enabled() || ! validPosition (position))
        return;
    const std::string blanks (kCellChars, ' ');
    // While flipped, the fader is blanked as well: it goes to 0, and its cache is set to match so
    // that later comparisons use its real position.
    if (readModes().flipped())
    {
        writeFxLcd (position, blanks, blanks);
        faderCache[static_cast<size_t> (position)] = 0;
        pitchBend (0xE0 + position, 0);
    }
    else
    {
        writeLcd (position, blanks, blanks);
    }
    ring (position, 0);
}

//==============================================================================
bool SurfaceFeedback::sendFader (int strip, int value)
{
    const juce::ScopedLock sl (lock);
    const Modes modes = readModes();
    // While flipped, the faders do not follow the strips' levels, so the change is dropped and the
    // cache left alone.
    if (modes.flipped())
        return true;
    const int p = positionOf (strip, modes);
    // The result is true when nothing had to be sent and false when the fader was moved.
    if (p < 0 || faderCache[static_cast<size_t> (p)] == value)
        return true;
    faderCache[static_cast<size_t> (p)] = value;
    pitchBend (0xE0 + p, value);
    return false;
}

// The master has a fixed channel, the ninth (0xE8), so neither bank nor flip matters here.
void SurfaceFeedback::sendMasterFader (int value)
{
    const juce::ScopedLock sl (lock);
    if (! enabled() || value == masterFaderCache)
        return;
    masterFaderCache = value;
    pitchBend (0xE8, value);
}

// Tells whether a strip is silenced from outside, by a mute group or a DCA. Each source counts
// only while its preference is 1, and strips from the first matrix up are never reported.
bool SurfaceFeedback::mutedByGroupOrDca (int strip) const
{
    const Croot* root = consoleRoot;
    if (root == nullptr || strip < 0 || strip >= Croot::kFirstMatrix)
        return false;
    const Cgrpmap* groups = root->strips[static_cast<size_t> (strip)]->grp;
    if (groups == nullptr)
        return false;
    if (root->prefs->hardmute->getValue() == 1 && groups->mute != nullptr)
    {
        // Bit g stands for group g, so a mask of 5 means groups 0 and 2. One active group is
        // enough.
        const int mask = groups->mute->getValue();
        for (int g = 0; g < 6; ++g)
            if ((mask & (1 << g)) != 0 && root->config->muteGroups[static_cast<size_t> (g)]->getValue() == 1)
                return true;
    }
    if (root->prefs->dcamute->getValue() == 1 && groups->dca != nullptr)
    {
        // The same kind of mask, but the test is the other way round: a DCA mutes when its on leaf
        // is 0, a mute group when its leaf is 1.
        const int mask = groups->dca->getValue();
        for (int d = 0; d < 8; ++d)
            if ((mask & (1 << d)) != 0 && root->dcas[static_cast<size_t> (d)]->on->getValue() == 0)
                return true;
    }
    return false;
}

// Returns true in every case, whether or not the light was changed.
bool SurfaceFeedback::sendMuteLed (int strip, int on)
{
    const juce::ScopedLock sl (lock);
    const int p = positionOf (strip, readModes());
    if (p < 0)
        return true;
    // The light's state: 0 muted (lit), 1 on (dark), 2 muted by a group or DCA (flashing). It is
    // sent only when it differs from what the light shows.
    int state = on != 0 ? 1 : 0;
    // Only a strip that is itself on can flash; its own mute comes first and gives a steady light.
    if (on == 1 && mutedByGroupOrDca (strip))
        state = 2;
    int& cached = muteCache[static_cast<size_t> (p)];
    if (state == cached)
        return true;
    cached = state;
    // Velocity 127 lights the key, 1 makes it flash and 0 turns it off. Notes 16 to 23 are also
    // the MUTE keys' own numbers.
    note (16 + p, state == 2 ? 1 : state == 0 ? 127 : 0);
    return true;
}

// Expects a valid position and the lock already held. Any nonzero value counts as lit, so a change
// from 1 to 2 sends nothing.
void SurfaceFeedback::setSoloLedAt (int position, int value)
{
    const int lit = value != 0 ? 1 : 0;
    if (soloCache[static_cast<size_t> (position)] == lit)
        return;
    soloCache[static_cast<size_t> (position)] = lit;
    note (8 + position, lit != 0 ? 127 : 0);
}

void SurfaceFeedback::sendSoloLed (int strip, int value)
{
    const juce::ScopedLock sl (lock);
    if (const int p = positionOf (strip, readModes()); p >= 0)
        setSoloLedAt (p, value);
}

void SurfaceFeedback::sendRudeSoloLed (bool flag)
{
    const juce::ScopedLock sl (lock);
    if (enabled())
        note (115, flag ? 1 : 0);
}

// Expects a valid position and the lock already held. The value is cached as given and only 1
// lights the key. Returns true if a message was sent.
bool SurfaceFeedback::setRecLedAt (int position, int value)
{
    if (recCache[static_cast<size_t> (position)] == value)
        return false;
    recCache[static_cast<size_t> (position)] = value;
    note (position, value == 1 ? 127 : 0);
    return true;
}

bool SurfaceFeedback::sendRecLed (int strip, int value)
{
    const juce::ScopedLock sl (lock);
    const int p = positionOf (strip, readModes());
    return p >= 0 && setRecLedAt (p, value);
}

// The REC lights show this assignment only in Pan mode, the mode in which the REC key toggles it.
// The result is the reverse of sendRecLed's: false means that the light was changed.
bool SurfaceFeedback::showMainAssignLed (int strip, int value)
{
    const juce::ScopedLock sl (lock);
    const Modes modes = readModes();
    if (modes.fxMode() || modes.encoder != Pan)
        return true;
    return ! sendRecLed (strip, value);
}

// The counterpart for Gain mode, where the REC key toggles phantom power. Both share one cache per
// position, so the mode test keeps one meaning from overwriting the other.
void SurfaceFeedback::showPhantomLed (int strip, int value)
{
    const juce::ScopedLock sl (lock);
    const Modes modes = readModes();
    if (! modes.fxMode() && modes.encoder == Gain)
        sendRecLed (strip, value);
}

void SurfaceFeedback::setUserButtonLed (int button, bool on)
{
    const juce::ScopedLock sl (lock);
    if (enabled() && button >= 0 && button < 7)
        note (84 + button, on ? 127 : 0);
}

void SurfaceFeedback::setMuteGroupLed (int group, bool on)
{
    const juce::ScopedLock sl (lock);
    if (enabled() && group >= 0 && group < 6)
        note (74 + group, on ? 127 : 0);
}

void SurfaceFeedback::showSelectLed (int strip)
{
    const juce::ScopedLock sl (lock);
    if (! enabled())
        return;
    showSelectedChannel();
    const Modes modes = readModes();
    // In EQ mode the encoders are redrawn on every call, before the early return below, because
    // the selection can change without the light moving: strip 3 in bank 0 and strip 11 in bank 8
    // are both at position 3.
    if (modes.encoder == Eq)
        refreshEncoders();

    const int p = positionOf (strip, modes);
    if (p == selectedStrip)
        return;
    // The old light goes out before the new one comes on. Despite its name, selectedStrip holds a
    // position, with a negative number when no light is on.
    if (selectedStrip >= 0)
        note (24 + selectedStrip, 0);
    if (p >= 0)
        note (24 + p, 127);
    selectedStrip = p;
}

//==============================================================================
bool SurfaceFeedback::showRing (int strip, Cparam* leaf, const char* label, bool centred, int mode)
{
    const juce::ScopedLock sl (lock);
    const Modes modes = readModes();
    // The ring belongs to one encoder mode at a time; changes of leaves that belong to another
    // mode are dropped here.
    if (leaf == nullptr || modes.fxMode() || modes.encoder != mode)
        return true;
    const int p = positionOf (strip, modes);
    if (p < 0)
        return true;
    const int v = leaf->getStepAboveMin();
    // The cache holds the leaf's step, not the ring's coarser value, so the shown text still
    // follows changes too small to move the ring.
    if (v == ringCache[static_cast<size_t> (p)])
        return true;
    ringCache[static_cast<size_t> (p)] = v;
    ring (p, surfacetext::ringValue (v, leaf->getNumSteps(), centred));
    // The cell shows the value only while the position's flag is set; otherwise the text there is
    // left as it is.
    if (valueShown[static_cast<size_t> (p)])
        writeLcd (p, label, leaf->valueText());
    // False means that the ring was sent; the early returns above give true.
    return false;
}

bool SurfaceFeedback::showPan (int strip, Cparam* pan) { return showRing (strip, pan, " PAN ", true, Pan); }

void SurfaceFeedback::showGain (int strip, Cparam* gain) { showRing (strip, gain, " GAIN ", false, Gain); }

void SurfaceFeedback::showTrim (int strip, Cparam* trim) { showRing (strip, trim, " TRIM ", false, Gain); }

// Even encoders show a band's gain with its type below, odd ones its frequency with its q below.
// The mode is not checked here, and everything is sent even if the value is unchanged, because the
// second parameter may be what moved.
void SurfaceFeedback::showEqBand (int encoder, Cnode* node)
{
    const juce::ScopedLock sl (lock);
    // The cast gives null for a null node as well as for one that is not an equaliser band, and
    // both are then ignored.
    auto* band = dynamic_cast<Cpeqband*> (node);
    if (! enabled() || band == nullptr || encoder < 0 || encoder >= kPositions)
        return;
    ring (encoder, 0);
    const bool frequency = encoder % 2 != 0;
    Cparam& shown = frequency ? *band->f : *band->g;
    const int v = shown.getStepAboveMin();
    ringCache[static_cast<size_t> (encoder)] = v;
    ring (encoder, surfacetext::ringValue (v, shown.getNumSteps(), ! frequency));
    writeLcd (encoder, shown.valueText(), (frequency ? band->q : band->type)->valueText());
}

void SurfaceFeedback::showFxParam (int parameter, int v, int steps)
{
    const juce::ScopedLock sl (lock);
    const Modes modes = readModes();
    const Croot* root = consoleRoot;
    // The slot less 1 indexes the effects units, so a number above kNumFxSlots has to stop here.
    if (! enabled() || ! modes.fxMode() || root == nullptr || modes.effect > kNumFxSlots)
        return;
    // Only the eight parameters from the bank's start are on the surface. With the bank at 8,
    // parameter 10 is at position 2 and parameter 16 is not shown.
    if (parameter < modes.fxparam || parameter >= modes.fxparam + kPositions)
        return;
    const int p = parameter - modes.fxparam;
    // An unchanged step skips the fader and the text too, not just the ring.
    if (v == ringCache[static_cast<size_t> (p)])
        return;
    ringCache[static_cast<size_t> (p)] = v;

    const Cfxunit& unit = *root->fxUnits[static_cast<size_t> (modes.effect - 1)];
    const int type = unit.getEffectType();
    // The graphic equalisers' bands are centred on 0 dB.
    const bool centred = type >= 23 && type <= 26;
    ring (p, surfacetext::ringValue (v, steps, centred));

    std::string value;
    if (const Cfxpar* leaf = unit.getParam (parameter))
        value = surfacetext::dropFirstBlank (leaf->valueText() + surfacetext::unitSuffix (leaf->getUnitFlags()));
    const std::string name = fxParamName (type, parameter);

    if (modes.flip)
    {
        // Scales the step to the fader's 14-bit range: step 50 of 100 gives 8192, the middle. The
        // product is formed in 64 bits so that it can't overflow, and a count of 0 is treated as 1
        // to avoid dividing by zero.
        const int position = static_cast<int> (static_cast<long long> (v) * 16384 / std::max (steps, 1));
        // Kept in step with the real fader, so that sendFader compares with the true position once
        // flip is off.
        faderCache[static_cast<size_t> (p)] = position;
        pitchBend (0xE0 + p, position);
        // A flipped fader can change its value quickly, so the text takes the path that queues the
        // bottom row while the name stays the same.
        writeFxLcd (p, name, value);
    }
    else
    {
        writeLcd (p, name, value);
    }
}

void SurfaceFeedback::showUserEncoder (int encoder, Cparam* leaf)
{
    const juce::ScopedLock sl (lock);
    if (! enabled())
        return;
    // An encoder without a leaf gets a blank strip. blankStrip checks the position again, so a
    // number out of range has no effect.
    if (leaf == nullptr || encoder < 0 || encoder >= kUserEncoders)
    {
        blankStrip (encoder);
        return;
    }
    const int v = leaf->getStepAboveMin();
    // Only the value is compared. New texts for an unchanged value don't reach the display from
    // here.
    if (v == ringCache[static_cast<size_t> (encoder)])
        return;
    ringCache[static_cast<size_t> (encoder)] = v;
    ring (encoder, surfacetext::ringValue (v, leaf->getNumSteps(), false));

    const Croot* root = consoleRoot;
    // The set indexes the stored texts, so it is limited to the existing sets; without a console
    // set 0 is used.
    const int set = root != nullptr ? std::clamp (root->stat->userbank->getValue(), 0, kUserSets - 1) : 0;
    const std::string name = surfacetext::dropSeparators (userEncoderNameText[static_cast<size_t> (set)][static_cast<size_t> (encoder)]);
    const std::string value = surfacetext::dropFirstBlank (userEncoderValueText[static_cast<size_t> (set)][static_cast<size_t> (encoder)]);
    writeLcd (encoder, name, value);
}

// Stores the texts without sending them. They have to be set before showUserEncoder is called for
// the new value, since that is where they are read.
void SurfaceFeedback::setUserEncoderTexts (int set, int encoder, const std::string& name, const std::string& value)
{
    const juce::ScopedLock sl (lock);
    if (set < 0 || set >= kUserSets || encoder < 0 || encoder >= kUserEncoders)
        return;
    userEncoderNameText[static_cast<size_t> (set)][static_cast<size_t> (encoder)] = name;
    userEncoderValueText[static_cast<size_t> (set)][static_cast<size_t> (encoder)] = value;
}

//==============================================================================
bool SurfaceFeedback::isVpotPushed (int position)
{
    const juce::ScopedLock sl (lock);
    // A position out of range counts as not pushed, so callers need no check of their own.
    return validPosition (position) && vpotPushed[static_cast<size_t> (position)];
}

void SurfaceFeedback::setVpotPushed (int position, bool pushed)
{
    const juce::ScopedLock sl (lock);
    if (validPosition (position))
        vpotPushed[static_cast<size_t> (position)] = pushed;
}

bool SurfaceFeedback::isValueShown (int position)
{
    const juce::ScopedLock sl (lock);
    return validPosition (position) && valueShown[static_cast<size_t> (position)];
}

// Changes the flag only. The cell keeps its text until something redraws it, which is why the key
// handlers also refresh the encoders.
void SurfaceFeedback::setValueShown (int position, bool shown)
{
    const juce::ScopedLock sl (lock);
    if (validPosition (position))
        valueShown[static_cast<size_t> (position)] = shown;
}

// An unknown slot gives 0, so its parameters start from the first.
int SurfaceFeedback::getFxParamBank (int slot)
{
    const juce::ScopedLock sl (lock);
    return slot >= 0 && slot < static_cast<int> (fxParamBank.size()) ? fxParamBank[static_cast<size_t> (slot)] : 0;
}

void SurfaceFeedback::setFxParamBank (int slot, int firstParameter)
{
    const juce::ScopedLock sl (lock);
    if (slot >= 0 && slot < static_cast<int> (fxParamBank.size()))
        fxParamBank[static_cast<size_t> (slot)] = firstParameter;
}

//==============================================================================
namespace
{
// Runs the operation on the surface of the current MIDI object, or not at all if there is none.
// The pointer is loaded once, so the test and the call use the same object. The functions below
// can therefore be called without a MIDI object.
template <typename Operation>
void onRunSurface (Operation&& operation)
{
    if (CMidiCom* m = midiCom.load())
        operation (m->getSurface());
}
} // namespace

int surfaceChannelOfSlot (int slot)
{
    // Stays empty when there is no surface, so the strip keys then find no strip and do nothing.
    int strip = SurfaceFeedback::kEmptySlot;
    onRunSurface ([&] (SurfaceFeedback& s) { strip = s.channelOfSlot (slot); });
    return strip;
}

void surfaceWriteLcd (int position, const std::string& top, const std::string& bottom)
{
    onRunSurface ([&] (SurfaceFeedback& s) { s.writeLcd (position, top, bottom); });
}

void surfaceWriteFxLcd (int position, const std::string& top, const std::string& bottom)
{
    onRunSurface ([&] (SurfaceFeedback& s) { s.writeFxLcd (position, top, bottom); });
}

void surfaceWriteDisplay (int first, const std::string& text, int count)
{
    onRunSurface ([&] (SurfaceFeedback& s) { s.writeDisplay (first, text, count); });
}

void surfaceBlankStrip (int position)
{
    onRunSurface ([&] (SurfaceFeedback& s) { s.blankStrip (position); });
}

void surfaceSetUserButtonLed (int button, bool on)
{
    onRunSurface ([&] (SurfaceFeedback& s) { s.setUserButtonLed (button, on); });
}

void surfaceSetMuteGroupLed (int group, bool on)
{
    onRunSurface ([&] (SurfaceFeedback& s) { s.setMuteGroupLed (group, on); });
}

void surfaceSetUserEncoderTexts (int set, int encoder, const std::string& name, const std::string& value)
{
    onRunSurface ([&] (SurfaceFeedback& s) { s.setUserEncoderTexts (set, encoder, name, value); });
}

void surfaceShowUserEncoder (int encoder, Cparam* leaf)
{
    onRunSurface ([&] (SurfaceFeedback& s) { s.showUserEncoder (encoder, leaf); });
}

void surfaceShowSelectedChannel()
{
    onRunSurface ([] (SurfaceFeedback& s) { s.showSelectedChannel(); });
}

void surfaceSetEnabled (bool on)
{
    onRunSurface ([on] (SurfaceFeedback& s) { s.setEnabled (on); });
}

void surfaceRefreshFaders()
{
    onRunSurface ([] (SurfaceFeedback& s) { s.refreshFaders(); });
}
