/*
 * Builds a DCA node with its on switch, fader and config, and passes its changes outward: first to
 * the mixes of the member strips, then, while remote control is enabled, to the control surface.
 */
#include "model/console/cdca.h"

#include "model/console/croot.h"
#include "model/seams/surface.h"

namespace
{
const char* const kOnOff[] = { "OFF", "ON" };

// The console preference "-prefs/remote/enable"; a missing node reads as OFF.
bool remoteEnabled (const Croot* root)
{
    if (root == nullptr || root->prefs == nullptr)
        return false;
    const Cparam* enable = findParam (*root->prefs, "remote/enable");
    return enable != nullptr && enable->getValue() == 1;
}
} // namespace

Cdca::Cdca (int dca) : Cnode (dca + 1, "%1d", NodeType::Dca, dca)
{
    const int strip = 72 + dca;
    on = add<Cparam> ("on", strip, 2, kOnOff);
    fader = add<Cparam> ("fader", strip, -90.0f, 10.0f, 1024, "#f");
    config = add<Cchconfig> (strip);
}

void Cdca::changed()
{
    Croot* root = consoleTreeOf (*this);
    if (root == nullptr)
        return;

    // Everything mirrored from the member strips follows the DCA.
    const int bit = 1 << index;
    // Only strips 0-63 are scanned. Each strip's "dca" leaf is a bit mask: DCA index 2 tests bit
    // value 4, so a mask of 5 refreshes the strip for indices 0 and 2 but not 1.
    for (int s = 0; s < 64; ++s)
    {
        Cchannel* strip = root->strips[static_cast<size_t> (s)];
        if (strip == nullptr || strip->grp == nullptr || strip->grp->dca == nullptr || strip->mix == nullptr)
            continue;
        if ((strip->grp->dca->getValue() & bit) != 0)
            strip->mix->changed();
    }

    if (remoteEnabled (root) && surfaceStripOfChannel (getStrip()) >= 0)
    {
        surfaceSendMuteLed (getStrip(), on->getValue());
        surfaceSendFader (getStrip(), fader->getValue() * 16);
    }
}
