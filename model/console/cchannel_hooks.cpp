// Change hooks of the strip sections: the insert assignment map and the MIDI surface mirror.
// The console-side state they read ("-prefs", "-stat") and the local "midi" node are looked up
// when a hook runs; a node that is not there reads as OFF (no selection, mode 0).

#include "model/console/cchannel.h"

#include "model/console/croot.h"
#include "model/seams/surface.h"

#include <atomic>

namespace
{
std::atomic<HeadampLookup> headampLookup { nullptr };

int leafValue (Cnode* container, const char* path, int absent)
{
    if (container == nullptr)
        return absent;
    const Cparam* leaf = findParam (*container, path);
    return leaf != nullptr ? leaf->getValue() : absent;
}

bool remoteEnabled (const Croot* root) { return root != nullptr && leafValue (root->prefs, "remote/enable", 0) == 1; }

// The selected strip 0-71, or -1 when there is no selection.
int selectedStrip (const Croot* root) { return root != nullptr ? leafValue (root->stat, "selidx", -1) : -1; }

bool sendsOnFader (const Croot* root) { return root != nullptr && leafValue (root->stat, "sendsonfader", 0) == 1; }

// A surface mode leaf of the local "midi" node ("encoder", "effect"); 0 when absent.
int midiMode (const char* path) { return leafValue (localRoot, path, 0); }

bool surfaceActive() { return surfaceEnabled.load (std::memory_order_relaxed); }

Cchannel* stripOf (Cnode& section) { return dynamic_cast<Cchannel*> (section.getParent()); }

// Fader positions on the surface run 0-16383.
int sendFaderPosition (const Cparam& level) { return level.getValue() * 16384 / 161; }
} // namespace

Croot* consoleTreeOf (const Cnode& node)
{
    const Cnode* top = &node;
    while (top->getParent() != nullptr)
        top = top->getParent();
    return dynamic_cast<Croot*> (const_cast<Cnode*> (top));
}

void setHeadampLookup (HeadampLookup lookup) { headampLookup.store (lookup); }

Cnode* lookupHeadampForSource (int source, bool controllableOnly)
{
    const HeadampLookup lookup = headampLookup.load();
    return lookup != nullptr ? lookup (source, controllableOnly) : nullptr;
}

//==============================================================================
void Cchconfig::changed()
{
    if (localRoot != nullptr && remoteEnabled (consoleTreeOf (*this)))
        surfaceShowChannelName (index);

    // A new source may put another head-amp behind the strip.
    if (index < 40)
    {
        if (Cchannel* strip = stripOf (*this))
        {
            if (strip->mix != nullptr)
                strip->mix->changed();
            if (strip->preamp != nullptr)
                strip->preamp->changed();
        }
    }
}

void Cchpreamp::changed()
{
    if (index >= 40)
        return;
    if (localRoot == nullptr || ! remoteEnabled (consoleTreeOf (*this)))
        return;

    Cnode* headamp = nullptr;
    Cchannel* strip = stripOf (*this);
    if (strip != nullptr && strip->config != nullptr && strip->config->source != nullptr)
        headamp = lookupHeadampForSource (strip->config->source->getValue() - 1, true);

    if (headamp != nullptr)
    {
        if (Cparam* gain = findParam (*headamp, "gain"))
            surfaceShowGain (index, gain);
        if (const Cparam* phantom = findParam (*headamp, "phantom"))
            surfaceShowPhantomLed (index, phantom->getValue());
        return;
    }

    if (trim != nullptr)
        surfaceShowTrim (index, trim);
    if (midiMode ("midi/effect") == 0 && midiMode ("midi/encoder") == 0)
        surfaceSendRecLed (index, 0);
}

void Cchinsert::changed()
{
    const Croot* root = consoleTreeOf (*this);
    Cnode* map = root != nullptr ? root->insertHelper : nullptr;

    // Slot s of the map (1 = "FX1L" ... 22 = "AUX6") is its leaf s - 1.
    auto setSlot = [map] (int slot, int value) {
        if (map == nullptr)
            return;
        Cnode* leaf = map->firstChildOrNull();
        for (int i = 1; i < slot && leaf != nullptr; ++i)
            leaf = leaf->nextSiblingOrNull();
        if (leaf != nullptr && leaf->isLeaf())
            static_cast<Cparam*> (leaf)->setValue (value);
    };

    const int slot = sel->getValue();
    if (slot == 0)
    {
        if (lastSel != 0)
            setSlot (lastSel, 0);
        lastSel = 0;
        return;
    }
    lastSel = slot;
    setSlot (slot, insertCode (index));
}

void Cchpeq::changed()
{
    for (Cpeqband* band : bands)
        band->changed();

    if (surfaceActive() && midiMode ("midi/encoder") == 4 && midiMode ("midi/effect") == 0)
        surfaceSendRecLed (index, on->getValue());
}

void Cpeqband::changed()
{
    if (! surfaceActive() || midiMode ("midi/encoder") != 4 || selectedStrip (consoleTreeOf (*this)) != index)
        return;

    // Strips below 48 have 4-band equalisers, one band per encoder pair; the 6-band equalisers
    // show bands 1, 3, 4 and 6 (bands 2 and 5 are not on the surface).
    int pair = -1;
    if (index < 48)
        pair = band < 4 ? band : -1;
    else
        pair = band == 0 ? 0 : band == 2 ? 1 : band == 3 ? 2 : band == 5 ? 3 : -1;
    if (pair < 0)
        return;
    surfaceShowEqBand (2 * pair, this);
    surfaceShowEqBand (2 * pair + 1, this);
}

void Cchmix::changed()
{
    const Croot* root = consoleTreeOf (*this);
    if (remoteEnabled (root))
    {
        if (sendsOnFader (root))
        {
            // The bus faders show the selected strip's sends, or the strip faders show the
            // selected bus's sends: those faders belong to the sends' hooks.
            const int selected = selectedStrip (root);
            const bool busShowsSends = selected >= 0 && selected < 48 && index >= 48 && index < 64;
            const bool stripShowsSend = selected >= 48 && selected < 64 && index < 48;
            if (busShowsSends || stripShowsSend)
                return;
        }

        if (surfaceStripOfChannel (index) >= 0)
        {
            surfaceSendMuteLed (index, on->getValue());
            if (surfaceSendFader (index, fader->getValue() * 16))
            {
                const bool nothingSent = st == nullptr || surfaceShowMainAssignLed (index, st->getValue());
                if (nothingSent && pan != nullptr)
                    surfaceShowPan (index, pan);
            }
        }
        if (index == 70)
            surfaceSendMasterFader (fader->getValue() * 16);
    }

    for (Cchsend* send : sends)
        send->changed();
}

void Cchsend::changed()
{
    const Croot* root = consoleTreeOf (*this);
    if (! remoteEnabled (root) || ! sendsOnFader (root))
        return;

    const int selected = selectedStrip (root);
    int target = -1;
    if (selected >= 0 && selected < 48)
    {
        // The selected strip's sends show on the bus faders.
        if (index == selected)
            target = 48 + sendNumber;
    }
    else if (selected >= 48 && selected < 64)
    {
        // The selected bus's send of every strip shows on that strip's fader.
        if (index < 48 && sendNumber == selected - 48)
            target = index;
    }
    if (target < 0)
        return;
    surfaceSendMuteLed (target, on->getValue());
    surfaceSendFader (target, sendFaderPosition (*level));
}

void Cgrpmap::changed()
{
    if (Cchannel* strip = stripOf (*this); strip != nullptr && strip->mix != nullptr)
        strip->mix->changed();

    // Group membership changes what a mute by group or DCA affects: every listener re-evaluates
    // mutes on a repeated "hardmute" record.
    const Croot* root = consoleTreeOf (*this);
    if (root == nullptr || root->prefs == nullptr)
        return;
    const Cparam* hardmute = findParam (*root->prefs, "hardmute");
    const bool groupMutes = (hardmute != nullptr && hardmute->getValue() == 1) || leafValue (root->prefs, "dcamute", 0) == 1;
    if (groupMutes && hardmute != nullptr)
        hardmute->notify();
}
