#pragma once
// What the fuzz targets of the control surface and the user-assign engine share: for one input,
// the trees as built, the MIDI object on ports held in memory with its output open (its row
// thread is never started: the rig sends the waiting row itself), the surface switched on, the
// user-assign engine hosted as the set pages host it, and a clock that moves only when the rig
// moves it. Every change record is played through the change dispatcher and the engine in
// posting order, as the queue thread and the set pages play them.

#include "fuzz/fuzz_support.h"
#include "link/platform.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filestore.h"
#include "model/files/textformat.h"
#include "model/queue/dispatcher.h"
#include "setup/assign/userassign.h"
#include "setup/midi/midicom.h"
#include "setup/midi/recordingmidiports.h"
#include "setup/surface/surfacefeedback.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace fuzzsupport
{
class SurfaceRig : public ChangeSink
{
public:
    static constexpr int kUserControls = kUserEncoders + kUserButtons;

    SurfaceRig()
    {
        freshTrees();
        resetUserAssignEngine();
        now = 1000;
        lastTick = now;
        platform::setMillisecondClock (&clock);
        setChangeSink (this);
        auto owned = std::make_unique<RecordingMidiPorts> (juce::StringArray { "Surface In" }, juce::StringArray { "Surface Out" });
        ports = owned.get();
        // Opened on the ports themselves, so that the MIDI object starts no thread.
        ports->selectOutput ("Surface Out");
        midi = std::make_unique<CMidiCom> (std::move (owned));
        midi->midiSelectInput ("Surface In");
        consoleRoot->prefs->remoteEnable->setValue (1);
        play();
        midi->getSurface().setEnabled (true);
        play();
    }

    ~SurfaceRig() override
    {
        midi.reset();
        records.clear();
        setChangeSink (nullptr);
        platform::setMillisecondClock (nullptr);
        setConsoleLink (nullptr, nullptr);
        setConsoleLinkSeam ({});
        resetUserAssignEngine();
    }

    SurfaceRig (const SurfaceRig&) = delete;
    SurfaceRig& operator= (const SurfaceRig&) = delete;

    void post (const Cmessage& record, bool) override { records.push_back (record); }

    // The code of control 0-11 of a set (encoders 0-3, then buttons 0-7), as the configuration
    // page or the console writes it.
    static Cparam& codeLeaf (int set, int control)
    {
        const auto s = static_cast<size_t> (set);
        return control < kUserEncoders ? *consoleRoot->config->userEncoders[s][static_cast<size_t> (control)]
                                       : *consoleRoot->config->userButtons[s][static_cast<size_t> (control - kUserEncoders)];
    }

    // What the set pages run at their start.
    void decodeSets()
    {
        for (int set = 0; set < kUserSets; ++set)
            userAssignDecodeSet (set);
        play();
    }

    // Plays every waiting record, and those that playing them posts, until none is left. Records
    // that never stop coming are a fault.
    void play()
    {
        for (int round = 0; ! records.empty(); ++round)
        {
            if (round > 10000)
                std::abort();
            std::vector<Cmessage> batch;
            batch.swap (records);
            for (Cmessage r : batch)
            {
                if (r.kind == 'X')
                {
                    runLoadJobStep (r.pointer);
                    continue;
                }
                if (r.kind == 'I')
                    r.kind = 'N';
                dispatchChange (r);
                for (int set = 0; set < kUserSets; ++set)
                    userAssignHandleRecord (set, r);
            }
        }
    }

    // Moves the clock on; every 50 ms a tick record, as the subscription thread posts one. The
    // waiting display row goes out when its period has passed. What the surface was sent must be
    // MIDI that it can read: a short message of a status byte and two data bytes, or a
    // system-exclusive message whose bytes between F0 and F7 are data bytes.
    void advance (uint32_t milliseconds)
    {
        now += milliseconds;
        while (now - lastTick >= 50)
        {
            lastTick += 50;
            postRecord ({ 'T', kTickType, 0, nullptr }, false);
            play();
        }
        midi->serviceLcdRow (now);
        for (const std::vector<uint8_t>& message : ports->takeSent())
        {
            const bool sysex = message.size() >= 2 && message.front() == 0xF0 && message.back() == 0xF7;
            if (! sysex && (message.size() != 3 || message[0] < 0x80 || message[0] >= 0xF0))
                std::abort();
            for (size_t i = 1; i + (sysex ? 1 : 0) < message.size(); ++i)
                if (message[i] >= 0x80)
                    std::abort();
        }
    }

    // One message from the surface, as its MIDI input delivers it.
    void input (const uint8_t* bytes, size_t count)
    {
        if (count == 0)
            return;
        ports->inject ("Surface In", std::vector<uint8_t> (bytes, bytes + count));
        play();
    }

    RecordingMidiPorts* ports = nullptr;
    std::unique_ptr<CMidiCom> midi;

private:
    static uint32_t clock() { return now; }

    static inline uint32_t now = 1000;
    uint32_t lastTick = 0;
    std::vector<Cmessage> records;
};
} // namespace fuzzsupport
