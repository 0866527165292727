#include "setup/midi/midicom.h"

#include "link/platform.h"
#include "model/console/cfxunit.h"
#include "model/console/croot.h"
#include "model/queue/threadstop.h"
#include "model/seams/surface.h"
#include "setup/assign/userassign.h"
#include "setup/midi/surfaceinput.h"
#include "setup/surface/inputdispatch.h"
#include "setup/surface/surfacefeedback.h"

#include <cstring>

std::atomic<CMidiCom*> midiCom { nullptr };

namespace
{
// The effects parameters mirror themselves on the surface only while remote control is on.
bool remoteControlEnabled()
{
    const Croot* root = consoleRoot;
    return root != nullptr && root->prefs->remoteEnable->getValue() == 1;
}

void installFxRemoteQuery (bool install)
{
    FxUnitLinks links = getFxUnitLinks();
    if (! install && links.remoteEnabled != &remoteControlEnabled)
        return;
    links.remoteEnabled = install ? &remoteControlEnabled : nullptr;
    setFxUnitLinks (links);
}
} // namespace

//==============================================================================
void CMidiInputCb::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    surfaceInputDispatcher (message.getRawData(), message.getRawDataSize());
}

//==============================================================================
CMidiCom::CMidiCom() : CMidiCom (makeDeviceMidiPorts()) {}

CMidiCom::CMidiCom (std::unique_ptr<MidiPorts> portsToUse) : juce::Thread ("MidiCom"), ports (std::move (portsToUse))
{
    feedback = std::make_unique<SurfaceFeedback> (*this);
    setSurface (feedback.get());
    installFxRemoteQuery (true);
    // The surface's keys, faders and encoders, and the user encoders that its user modes show.
    setSurfaceInputHandler (&dispatchSurfaceInput);
    SurfaceFeedback::setUserEncoderResolver (&resolveAssignTarget);
    midiCom.store (this);
}

CMidiCom::~CMidiCom()
{
    CMidiCom* self = this;
    midiCom.compare_exchange_strong (self, nullptr);
    if (&surface() == feedback.get())
        setSurface (nullptr);
    surfaceEnabled.store (false);
    installFxRemoteQuery (false);
    SurfaceFeedback::setUserEncoderResolver (nullptr);

    // The thread ends within one wait of at most a period (200 ms is its usual bound), but it is
    // never killed by force: on a loaded machine that left its objects half torn down.
    stopThreadWithoutForce (*this, kStopWaitMs);
    if (inputName.isNotEmpty() && ports->inputIsEnabled (inputName))
        ports->disableInput (inputName, inputCallback);

    {
        const juce::ScopedLock sl (midiLock);
        ports.reset();
    }
    feedback.reset();
}

juce::StringArray CMidiCom::midiInputNames() { return ports->inputNames(); }

juce::StringArray CMidiCom::midiOutputNames() { return ports->outputNames(); }

bool CMidiCom::midiSelectOutput (const juce::String& name)
{
    {
        // Other threads may be sending on the output that closes here.
        const juce::ScopedLock sl (midiLock);
        ports->selectOutput (name);
    }
    outputName = name;
    if (! isThreadRunning())
        startThread();
    return true;
}

bool CMidiCom::midiOutputIsOpen()
{
    const juce::ScopedLock sl (midiLock);
    return ports != nullptr && ports->outputIsOpen();
}

bool CMidiCom::midiSelectInput (const juce::String& name)
{
    if (name == inputName)
        return true;
    // Not under midiLock: closing an input waits for its callback, which may be sending.
    if (inputName.isNotEmpty() && ports->inputIsEnabled (inputName))
        ports->disableInput (inputName, inputCallback);
    inputName = name;
    ports->enableInput (name, inputCallback);
    return true;
}

bool CMidiCom::midiInputIsOpen() { return inputName.isNotEmpty() && ports->inputIsEnabled (inputName); }

void CMidiCom::midiSendShort (int status, int data1, int data2)
{
    const uint8_t bytes[3] = { static_cast<uint8_t> (status), static_cast<uint8_t> (data1), static_cast<uint8_t> (data2) };
    const juce::ScopedLock sl (midiLock);
    if (ports != nullptr)
        ports->sendNow (bytes, 3);
}

void CMidiCom::midiSendSysex (const uint8_t (&bytes)[kSysexLength])
{
    const juce::ScopedLock sl (midiLock);
    if (ports != nullptr)
        ports->sendNow (bytes, kSysexLength);
}

void CMidiCom::midiQueueLcdRow (const uint8_t (&row)[kLcdRowLength])
{
    // Under the lock, so that the thread never sends half of one row and half of the next.
    const juce::ScopedLock sl (midiLock);
    std::memcpy (pendingLcdRow, row, sizeof (pendingLcdRow));
    pendingLcdRowLength = kLcdRowLength;
    pendingLcdRowFlag = true;
}

bool CMidiCom::lcdRowPending() const
{
    const juce::ScopedLock sl (midiLock);
    return pendingLcdRowFlag;
}

int CMidiCom::serviceLcdRow (uint32_t now)
{
    const juce::ScopedLock sl (midiLock);
    const uint32_t since = now - lastRowPass;
    if (rowPassDone && since < kLcdRowPeriodMs)
        return static_cast<int> (kLcdRowPeriodMs - since);
    rowPassDone = true;
    lastRowPass = now;
    if (pendingLcdRowFlag)
    {
        // Without an output the row is dropped like every other send.
        if (ports != nullptr)
            ports->sendNow (pendingLcdRow, pendingLcdRowLength);
        pendingLcdRowFlag = false;
    }
    return static_cast<int> (kLcdRowPeriodMs);
}

void CMidiCom::run()
{
    while (! threadShouldExit())
        wait (serviceLcdRow (platform::millisecondCounter()));
}
