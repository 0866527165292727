/*
 * Routes the surface calls through one atomic pointer, with a plain Surface, whose base methods
 * send nothing, in place of a missing one. The free functions look the pointer up on each call, so
 * a newly installed surface gets the next call without any change to the callers. surfaceEnabled
 * is a separate flag: the forwarding here does not test it.
 */
#include "model/seams/surface.h"

namespace
{
Surface silent;
std::atomic<Surface*> installedSurface { nullptr };
} // namespace

std::atomic<bool> surfaceEnabled { false };

Surface& surface()
{
    // Pairs with the release store in setSurface: a thread that sees the pointer also sees the
    // object as it was built before the store.
    Surface* s = installedSurface.load (std::memory_order_acquire);
    return s != nullptr ? *s : silent;
}

// Waits for no call under way, so the previous surface must outlive those that other threads have
// already begun on it.
void setSurface (Surface* installed) { installedSurface.store (installed, std::memory_order_release); }

int surfaceStripOfChannel (int strip) { return surface().stripOfChannel (strip); }
void surfaceShowChannelName (int strip) { surface().showChannelName (strip); }
void surfaceShowEqBand (int encoder, Cnode* band) { surface().showEqBand (encoder, band); }
void surfaceShowFxParam (int parameter, int stepAboveMin, int numSteps) { surface().showFxParam (parameter, stepAboveMin, numSteps); }
bool surfaceShowPan (int strip, Cparam* pan) { return surface().showPan (strip, pan); }
void surfaceShowGain (int strip, Cparam* gain) { surface().showGain (strip, gain); }
void surfaceShowTrim (int strip, Cparam* trim) { surface().showTrim (strip, trim); }
void surfaceSendMasterFader (int position) { surface().sendMasterFader (position); }
bool surfaceSendFader (int strip, int position) { return surface().sendFader (strip, position); }
bool surfaceSendMuteLed (int strip, int on) { return surface().sendMuteLed (strip, on); }
void surfaceSendSoloLed (int strip, int value) { surface().sendSoloLed (strip, value); }
void surfaceSendRudeSoloLed (bool flag) { surface().sendRudeSoloLed (flag); }
bool surfaceShowMainAssignLed (int strip, int value) { return surface().showMainAssignLed (strip, value); }
void surfaceShowPhantomLed (int strip, int value) { surface().showPhantomLed (strip, value); }
bool surfaceSendRecLed (int strip, int value) { return surface().sendRecLed (strip, value); }
void surfaceShowSelectLed (int strip) { surface().showSelectLed (strip); }
void surfaceSendsOnFaderChanged() { surface().sendsOnFaderChanged(); }
void surfaceFlipChanged() { surface().flipChanged(); }
void surfaceLeaveFxMode() { surface().leaveFxMode(); }
void surfaceFxTypeChanged() { surface().fxTypeChanged(); }
void surfaceRefreshEncoders() { surface().refreshEncoders(); }
void midiSendShort (int status, int data1, int data2) { surface().sendShort (status, data1, data2); }

void surfaceResetState()
{
    // Only the cache and the flag change: the pointer stays, so the same surface still gets the
    // calls that follow.
    surface().resetState();
    surfaceEnabled.store (false, std::memory_order_relaxed);
}
