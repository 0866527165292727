#include "model/seams/surface.h"

// The surface output is driven by the MIDI surface bridge. Until a bridge switches the surface
// on, no strip is on a bank and no MIDI output is open: every operation sends nothing and
// reports so.

std::atomic<bool> surfaceEnabled { false };

int surfaceStripOfChannel (int /*strip*/) { return -1; }

void surfaceShowChannelName (int /*strip*/) {}

void surfaceShowEqBand (int /*encoder*/, Cnode* /*band*/) {}

void surfaceShowFxParam (int /*parameter*/, int /*stepAboveMin*/, int /*numSteps*/) {}

bool surfaceShowPan (int /*strip*/, Cparam* /*pan*/) { return true; } // nothing sent

void surfaceShowGain (int /*strip*/, Cparam* /*gain*/) {}

void surfaceShowTrim (int /*strip*/, Cparam* /*trim*/) {}

void surfaceSendMasterFader (int /*position*/) {}

bool surfaceSendFader (int /*strip*/, int /*position*/) { return true; } // nothing sent

bool surfaceSendMuteLed (int /*strip*/, int /*on*/) { return true; }

void surfaceSendSoloLed (int /*strip*/, int /*value*/) {}

void surfaceSendRudeSoloLed (bool /*flag*/) {}

bool surfaceShowMainAssignLed (int /*strip*/, int /*value*/) { return true; } // nothing sent

void surfaceShowPhantomLed (int /*strip*/, int /*value*/) {}

bool surfaceSendRecLed (int /*strip*/, int /*value*/) { return false; } // nothing sent

void surfaceShowSelectLed (int /*strip*/) {}

void surfaceSendsOnFaderChanged() {}

void surfaceFlipChanged() {}

void surfaceLeaveFxMode() {}

void surfaceFxTypeChanged() {}

void surfaceRefreshEncoders() {}

void surfaceResetState() { surfaceEnabled.store (false, std::memory_order_relaxed); }

void midiSendShort (int /*status*/, int /*data1*/, int /*data2*/) {}
