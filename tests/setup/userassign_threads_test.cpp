// The user-assign engine used from two threads at once, as in the editor: the surface turns a
// user encoder on the MIDI input's thread while the message thread re-decodes the set's codes and
// ticks the tap flashing. Every turn lands on one of the encoder's targets; ./test.sh --tsan runs
// this under ThreadSanitizer.

#include "tests/setup/assign_fixture.h"

#include <atomic>
#include <thread>

using namespace assigntest;

namespace
{
TEST_F (AssignTest, SurfaceTurnsWhileThePagesRedecode)
{
    code (0, false, 0, "F00");
    code (0, true, 0, "X001");
    put ("ch/01/mix/fader", 0);
    put ("ch/02/mix/fader", 0);
    press (41); // user set A on the V-pots
    ASSERT_EQ (local->midi->encoder->getValue(), SurfaceFeedback::UserA);

    constexpr int kTurns = 100;
    std::atomic<bool> done { false };
    // The message thread: the records go to the dispatcher and the set's engine, the encoder's
    // code flips between two faders, and the tick drives the flashing.
    std::thread messageThread ([&] {
        int round = 0;
        while (! done.load())
        {
            root->config->userEncoders[0][0]->setText (++round % 2 == 0 ? "F00" : "F01");
            postRecord ({ 'T', 3, 0, nullptr }, false);
            for (Cmessage r : capture.take())
            {
                if (r.kind == 'I')
                    r.kind = 'N';
                dispatchChange (r);
                userAssignHandleRecord (0, r);
            }
            std::this_thread::yield();
        }
    });
    // The MIDI input's thread: single ticks on V-pot 1, and the tap key.
    std::thread inputThread ([&] {
        for (int i = 0; i < kTurns; ++i)
        {
            ports->inject ("Surface In", { 0xB0, 16, 0x01 });
            ports->inject ("Surface In", { 0x90, 84, 0x7F });
        }
    });
    inputThread.join();
    done = true;
    messageThread.join();
    play();

    // A fader moves 6 steps a tick; every tick moved one of the two.
    EXPECT_EQ (leaf ("ch/01/mix/fader").getValue() + leaf ("ch/02/mix/fader").getValue(), 6 * kTurns);
}
} // namespace
