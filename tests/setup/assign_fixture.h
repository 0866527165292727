#pragma once
// The surface fixture with the user-assign engine hosted as the set pages host it, a console link
// that records what it is asked to send, recorder operations that record their calls, and the
// surface's input on "Surface In".

#include "model/files/filestore.h"
#include "model/show/showops.h"
#include "setup/assign/recorderlinks.h"
#include "setup/assign/userassign.h"
#include "tests/setup/surface_fixture.h"

#include <mutex>
#include <string>
#include <vector>

namespace assigntest
{
using namespace surfacetest;

// What the console was asked: "PATH VALUE" for leaves, "tape N", "load KIND N", and the recorder
// operations by name ("transport N", "session N", "marker N", "previous", "next", "add").
inline std::mutex callsMutex;
inline std::vector<std::string> calls;
inline std::atomic<bool> connected { true };

inline void note (const std::string& call)
{
    const std::lock_guard<std::mutex> lock (callsMutex);
    calls.push_back (call);
}

inline std::vector<std::string> takeCalls()
{
    const std::lock_guard<std::mutex> lock (callsMutex);
    auto out = std::move (calls);
    calls.clear();
    return out;
}

struct AssignTest : SurfaceTest
{
    AssignTest()
    {
        resetUserAssignEngine();
        connected = true;
        takeCalls();
        setConsoleLinkSeam ({ [] { return connected.load(); }, nullptr, [] (Cparam& leaf) {
                                 note (std::string (leaf.getPath()) + " " + leaf.valueText());
                                 return true;
                             } });
        setTapeStateSender ([] (int state) { note ("tape " + std::to_string (state)); });
        RecorderOperations recorder;
        recorder.tapeTransport = [] (int code) { note ("transport " + std::to_string (code)); };
        recorder.selectSdSession = [] (int n) { note ("session " + std::to_string (n)); };
        recorder.selectSdMarker = [] (int n) { note ("marker " + std::to_string (n)); };
        recorder.previousSdMarker = [] { note ("previous"); };
        recorder.nextSdMarker = [] { note ("next"); };
        recorder.addSdMarker = [] { note ("add"); };
        setRecorderOperations (recorder);
        ConsoleShowCommands show;
        show.sendLoad = [] (const std::string& kind, int index) {
            note ("load " + kind + " " + std::to_string (index));
            return true;
        };
        setConsoleShowCommands (show);

        for (int set = 0; set < kUserSets; ++set)
            userAssignDecodeSet (set);
        play();
        midi->midiSelectInput ("Surface In");
        ports->takeSent();
    }

    ~AssignTest() override
    {
        midi->midiSelectInput ({});
        setConsoleShowCommands ({});
        setRecorderOperations ({});
        setTapeStateSender (nullptr);
        setConsoleLinkSeam ({});
        resetUserAssignEngine();
    }

    // Plays every waiting record through the dispatcher and the three sets' engine, the way the
    // queue thread and the set pages do.
    void play()
    {
        const bool settled = capture.playAll ([] (const Cmessage& r) {
            dispatchChange (r);
            for (int set = 0; set < kUserSets; ++set)
                userAssignHandleRecord (set, r);
        });
        EXPECT_TRUE (settled) << "the records never settle";
    }

    // Writes a control's code, as the configuration page or the console does.
    void code (int set, bool button, int control, const char* text)
    {
        Cparam* leaf = button ? root->config->userButtons[static_cast<size_t> (set)][static_cast<size_t> (control)]
                              : root->config->userEncoders[static_cast<size_t> (set)][static_cast<size_t> (control)];
        leaf->setText (text);
        play();
    }

    // Sets a leaf and plays the records.
    void put (const char* path, int step)
    {
        leaf (path).setValue (step);
        play();
    }

    // One message from the surface, its records played; returns what the surface was sent.
    std::vector<std::string> input (std::vector<uint8_t> bytes)
    {
        ports->takeSent();
        EXPECT_TRUE (ports->inject ("Surface In", bytes));
        play();
        return hexAll (ports->takeSent());
    }

    void press (int note) { input ({ 0x90, static_cast<uint8_t> (note), 0x7F }); }
    void release (int note) { input ({ 0x90, static_cast<uint8_t> (note), 0x00 }); }
    // A V-pot turn of n ticks (negative: anticlockwise), at most 3 per message.
    void turn (int vpot, int ticks)
    {
        const uint8_t data = static_cast<uint8_t> (ticks < 0 ? 0x40 | -ticks : ticks);
        input ({ 0xB0, static_cast<uint8_t> (16 + vpot), data });
    }

    // A tick record, as the subscription thread posts one every 50 ms.
    void tick()
    {
        clockNow += 50;
        postRecord ({ 'T', 3, 0, nullptr }, false);
        play();
    }

    int buttonState (int set, int button) { return local->user->buttonstate[static_cast<size_t> (set * 8 + button)]->getValue(); }
};
} // namespace assigntest
