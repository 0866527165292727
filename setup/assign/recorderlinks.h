#pragma once
// The recorder operations that the control surface's transport keys and the user-assignable
// buttons call: the USB recorder's transport and the card recorder's session and marker
// commands. They belong to the recorder pages' library part, which installs them; until then
// every call does nothing. Also the one console command the buttons send beside leaves: the USB
// recorder's requested state.
//
// Any thread may call and install.

struct RecorderOperations
{
    void (*tapeTransport) (int code) = nullptr; // 0 stop, 1 play, 2 rewind, 3 forward, 4 record
    void (*selectSdSession) (int session) = nullptr; // 1-based
    void (*selectSdMarker) (int marker) = nullptr;   // 1-based
    void (*previousSdMarker)() = nullptr;
    void (*nextSdMarker)() = nullptr;
    void (*addSdMarker)() = nullptr;
};

void setRecorderOperations (const RecorderOperations& operations);
RecorderOperations recorderOperations();

// Asks the console for a USB recorder state ("/-stat/tape/state") without changing the local
// leaf: by default through the run's subscription object, which sends only while connected.
// Tests install their own sender; null restores the default.
using TapeStateSender = void (*) (int state);
void setTapeStateSender (TapeStateSender sender);
void sendTapeStateRequest (int state);
