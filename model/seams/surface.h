#pragma once
// What the tree hooks and the change dispatcher tell the MIDI control surface: motor faders,
// lights, encoder rings and display text. The surface bridge installs its implementation of
// Surface; until then (and while no bridge runs) a silent stand-in answers: no strip is on the
// surface's bank, nothing is sent, and every operation reports so. The free functions below are
// what the hooks call; each forwards to the installed surface.

#include <atomic>

class Cnode;
class Cparam;

class Surface
{
public:
    virtual ~Surface() = default;

    // Position 0-7 at which the surface's current bank shows the strip (0-79), or -1 when the
    // strip is not on the bank or the surface is off.
    virtual int stripOfChannel (int /*strip*/) { return -1; }
    // Rewrites the strip's two display lines (label and scribble name).
    virtual void showChannelName (int /*strip*/) {}
    // Shows one EQ band on one encoder (even: gain, odd: frequency with Q).
    virtual void showEqBand (int /*encoder*/, Cnode* /*band*/) {}
    // Shows an effects parameter (0-63) of the slot edited on the surface.
    virtual void showFxParam (int /*parameter*/, int /*stepAboveMin*/, int /*numSteps*/) {}
    // Shows the pan on the strip's encoder ring; true when nothing was sent.
    virtual bool showPan (int /*strip*/, Cparam* /*pan*/) { return true; }
    // Shows a head-amp gain, or the trim of a strip without a controllable head-amp.
    virtual void showGain (int /*strip*/, Cparam* /*gain*/) {}
    virtual void showTrim (int /*strip*/, Cparam* /*trim*/) {}
    // Master fader position 0-16383.
    virtual void sendMasterFader (int /*position*/) {}
    // Motor-fader position 0-16383 of a strip; true when nothing was sent.
    virtual bool sendFader (int /*strip*/, int /*position*/) { return true; }
    // Mute light from the strip's "on" value; always true.
    virtual bool sendMuteLed (int /*strip*/, int /*on*/) { return true; }
    virtual void sendSoloLed (int /*strip*/, int /*value*/) {}
    virtual void sendRudeSoloLed (bool /*flag*/) {}
    // Main-assign state on the record-arm light; false when it sent, true otherwise.
    virtual bool showMainAssignLed (int /*strip*/, int /*value*/) { return true; }
    // Phantom power state on the record-arm light.
    virtual void showPhantomLed (int /*strip*/, int /*value*/) {}
    // Record-arm light; true when it sent.
    virtual bool sendRecLed (int /*strip*/, int /*value*/) { return false; }
    virtual void showSelectLed (int /*strip*/) {}
    virtual void sendsOnFaderChanged() {}
    virtual void flipChanged() {}
    virtual void leaveFxMode() {}
    virtual void fxTypeChanged() {}
    virtual void refreshEncoders() {}
    // Forgets everything cached for the surface (surfaceResetState also switches it off).
    virtual void resetState() {}
    // One 3-byte MIDI message to the open output; nothing when no output is open.
    virtual void sendShort (int /*status*/, int /*data1*/, int /*data2*/) {}
};

// The installed surface (the silent stand-in until one is installed).
Surface& surface();
// Installs a surface (not owned); null restores the stand-in.
void setSurface (Surface* installed);

// Set while the control surface is switched on in the MIDI setup.
extern std::atomic<bool> surfaceEnabled;

int surfaceStripOfChannel (int strip);
void surfaceShowChannelName (int strip);
void surfaceShowEqBand (int encoder, Cnode* band);
void surfaceShowFxParam (int parameter, int stepAboveMin, int numSteps);
bool surfaceShowPan (int strip, Cparam* pan);
void surfaceShowGain (int strip, Cparam* gain);
void surfaceShowTrim (int strip, Cparam* trim);
void surfaceSendMasterFader (int position);
bool surfaceSendFader (int strip, int position);
bool surfaceSendMuteLed (int strip, int on);
void surfaceSendSoloLed (int strip, int value);
void surfaceSendRudeSoloLed (bool flag);
bool surfaceShowMainAssignLed (int strip, int value);
void surfaceShowPhantomLed (int strip, int value);
bool surfaceSendRecLed (int strip, int value);
void surfaceShowSelectLed (int strip);
void surfaceSendsOnFaderChanged();
void surfaceFlipChanged();
void surfaceLeaveFxMode();
void surfaceFxTypeChanged();
void surfaceRefreshEncoders();
// Forgets everything cached for the surface and switches it off.
void surfaceResetState();
void midiSendShort (int status, int data1, int data2);
