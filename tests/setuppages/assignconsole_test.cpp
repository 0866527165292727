// The set page's buttons against the console simulator: a tape button asks the console for the
// next recorder state, and a MIDI button's values reach the console. Opens sockets: run inside a
// private network namespace (./test.sh does).

#include "link/consolelink.h"
#include "link/discovery.h"
#include "tests/link/session_support.h"
#include "tests/setuppages/assignpages_fixture.h"
#include "tools/consolesim/consolesim.h"

using namespace assignpages;
using namespace widgettest;

namespace
{
struct AssignConsole : AssignPagesTest
{
    consolesim::ConsoleSim sim;
    std::unique_ptr<ConsoleLink> link;

    AssignConsole()
    {
        EXPECT_TRUE (sim.startOnFreeLoopbackAddress());
        link = std::make_unique<ConsoleLink> (nullptr);
        setConsoleAddress (sim.getAddress());
        link->com.setConnected (true);
        // The run's own roads to the console: the link's subscription object for the USB
        // recorder's state, the link's leaf sends for values under "/-".
        setTapeStateSender (nullptr);
        setConsoleLinkSeam ({ [this] { return link->com.isConnected(); }, nullptr, [this] (Cparam& leaf) { return link->com.sendNode (leaf); } });
    }

    ~AssignConsole() override
    {
        setConsoleLinkSeam ({});
        link->com.setConnected (false);
        link.reset();
        sim.stop();
    }

    // The integer arguments that reached the address, once count messages have.
    std::vector<int> valuesAt (const std::string& address, size_t count)
    {
        EXPECT_TRUE (sim.waitForReceived (address, count, 5000)) << address;
        std::vector<int> values;
        for (const auto& r : linktest::receivedWith (sim, address))
        {
            const auto args = linktest::argumentsOf (r.bytes);
            values.push_back (! args.empty() && args[0].tag == 'i' ? args[0].i : -1);
        }
        return values;
    }

    void click (int button)
    {
        page (0).getButton (button).triggerClick();
        EXPECT_TRUE (runPosted());
        play();
    }
};

TEST_F (AssignConsole, ButtonsReachTheConsole)
{
    code (0, 4, "T4"); // USB Play/Stop
    put ("-stat/tape/state", 2);
    click (0);
    EXPECT_EQ (valuesAt ("/-stat/tape/state", 1), (std::vector<int> { 0 }));
    // The local state waits for the console's report.
    EXPECT_EQ (leaf ("-stat/tape/state").getValue(), 2);

    code (0, 5, "MC02100");
    click (1);
    EXPECT_EQ (valuesAt ("/-stat/userpar/02/value", 2), (std::vector<int> { 127, 0 }));
}
} // namespace
