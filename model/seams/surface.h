#pragma once
// What the tree hooks and the change dispatcher tell the MIDI control surface: motor faders,
// lights, encoder rings and display text. Every operation returns at once (or reports that
// nothing was sent) while the surface is switched off, which it is until the surface bridge
// switches it on from the MIDI setup.

#include <atomic>

class Cnode;
class Cparam;

// Set while the control surface is switched on in the MIDI setup.
extern std::atomic<bool> surfaceEnabled;

// Position 0-7 at which the surface's current bank shows the strip (0-79), or -1 when the strip
// is not on the bank or the surface is off.
int surfaceStripOfChannel (int strip);

// Rewrites the strip's two display lines (label and scribble name).
void surfaceShowChannelName (int strip);

// Shows one EQ band on one encoder (even: gain, odd: frequency with Q).
void surfaceShowEqBand (int encoder, Cnode* band);

// Shows an effects parameter (0-63) of the slot edited on the surface.
void surfaceShowFxParam (int parameter, int stepAboveMin, int numSteps);

// Shows the pan on the strip's encoder ring; true when nothing was sent.
bool surfaceShowPan (int strip, Cparam* pan);

// Shows a head-amp gain, or the trim of a strip without a controllable head-amp.
void surfaceShowGain (int strip, Cparam* gain);
void surfaceShowTrim (int strip, Cparam* trim);

// Master fader position 0-16383.
void surfaceSendMasterFader (int position);

// Motor-fader position 0-16383 of a strip; true when nothing was sent.
bool surfaceSendFader (int strip, int position);

// Mute light from the strip's "on" value; always true.
bool surfaceSendMuteLed (int strip, int on);

void surfaceSendSoloLed (int strip, int value);
void surfaceSendRudeSoloLed (bool flag);

// Main-assign state on the record-arm light; false when it sent, true otherwise.
bool surfaceShowMainAssignLed (int strip, int value);

// Phantom power state on the record-arm light.
void surfaceShowPhantomLed (int strip, int value);

// Record-arm light; true when it sent.
bool surfaceSendRecLed (int strip, int value);

void surfaceShowSelectLed (int strip);
void surfaceSendsOnFaderChanged();
void surfaceFlipChanged();
void surfaceLeaveFxMode();
void surfaceFxTypeChanged();
void surfaceRefreshEncoders();

// Forgets everything cached for the surface and switches it off.
void surfaceResetState();

// One 3-byte MIDI message to the open output; nothing when no output is open.
void midiSendShort (int status, int data1, int data2);
