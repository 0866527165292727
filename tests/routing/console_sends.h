#pragma once
// The console side of the status-leaf sends: the link objects aimed at a console simulator on a
// free loopback address and marked connected, and a reader of the values the simulator received
// at an address. It opens sockets: run inside a private network namespace (./test.sh does).

#include "link/consolelink.h"
#include "tests/link/session_support.h"
#include "tools/consolesim/consolesim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace routingtest
{
class ConsoleSends
{
public:
    ConsoleSends()
    {
        EXPECT_TRUE (sim.startOnFreeLoopbackAddress());
        link = std::make_unique<ConsoleLink> (nullptr);
        setConsoleAddress (sim.getAddress());
        link->com.setConnected (true);
    }

    ~ConsoleSends()
    {
        link->com.setConnected (false);
        link.reset();
        sim.stop();
    }

    void setConnected (bool connected) { link->com.setConnected (connected); }

    // The integer arguments of the messages that reached the address since the last call, in
    // order. Everything sent before the call has arrived by then (datagrams arrive in order).
    std::vector<int> valuesAt (const std::string& address)
    {
        const std::string marker = "/flush" + std::to_string (++flushes);
        EXPECT_TRUE (link->com.sendAddressOnly (marker.c_str()));
        EXPECT_TRUE (sim.waitForReceived (marker, 1, 3000));
        std::vector<int> values;
        for (const auto& r : sim.received())
            if (r.address == address)
            {
                const auto args = linktest::argumentsOf (r.bytes);
                values.push_back (! args.empty() && args[0].tag == 'i' ? args[0].i : -1);
            }
        sim.clearReceived();
        return values;
    }

private:
    consolesim::ConsoleSim sim;
    std::unique_ptr<ConsoleLink> link;
    int flushes = 0;
};
} // namespace routingtest
