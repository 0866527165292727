// Latency of the console link on loopback, against the console simulator:
//  - a "/node" request through UDP, the simulator, UDP again, the message thread and the change
//    queue until the value is in the tree;
//  - a leaf change from its setter through the change queue and UDP to the simulator's socket
//    (the 1 ms pause after each send is by design and lies outside the measured time).
//  - a full synchronisation in each direction: console to PC (2091 "/node" requests, each
//    answered before the next) and PC to console (2091 node lines with their 1 ms pacing, then
//    the 21 closing leaves), run on the synchronisation thread while the message thread runs
//    JUCE's blocking dispatch loop, as the application's main loop does.
// Each latency benchmark reports the median, 90th percentile and worst case of its iterations.
// Each walk also reports its floor, measured in the same run, and its median's ratio to it:
// console to PC, 2091 loopback round trips of two plain sockets whose threads block in recv
// (rtt_us is the median of one); PC to console, its pacing, 2091 ms + the 10 ms pause.
//
// It opens sockets, so run it inside a private network namespace:
//   unshare -n -- bash -c 'ip link set lo up && ./build/release/bench/link_bench'

#include "bench/link_bench_support.h"
#include "link/consolelink.h"
#include "link/osccom.h"
#include "tools/consolesim/consolesim.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/queue/threadstop.h"
#include "model/tree/cnode.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
using linkbench::MessageThread;
using linkbench::onlyLoopbackIsUp;
using Clock = std::chrono::steady_clock;

constexpr int kWalkLength = 2091;

// The editor's side as the application runs it: the message thread, the OSC object aimed at
// the simulator, and the change queue.
class Rig
{
public:
    Rig()
    {
        root = buildConsoleTree();
        ok = sim.startOnFreeLoopbackAddress();
        messages.call ([this] {
            com = std::make_unique<osc::OscCom>();
            com->getUdpConnection()->disconnect();
            com->getUdpConnection()->connect (sim.getAddress());
            com->setConnected (true);
            queue = std::make_unique<ChangeQueueHost> (nullptr, com->makeQueueHooks());
        });
    }

    ~Rig()
    {
        sim.stop();
        messages.call ([this] {
            // The receive thread posts the console's values into the queue: it stops before the
            // queue goes.
            if (com != nullptr)
                com->getUdpConnection()->disconnect();
            queue.reset();
            com.reset();
        });
    }

    Cparam& leaf (const char* path) { return *findParam (*root, path); }

    MessageThread messages;
    bool ok = false;
    std::unique_ptr<Croot> root;
    consolesim::ConsoleSim sim;
    std::unique_ptr<osc::OscCom> com;
    std::unique_ptr<ChangeQueueHost> queue;
};

void reportPercentiles (benchmark::State& state, std::vector<double>& micros)
{
    if (micros.empty())
        return;
    std::sort (micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p90_us"] = micros[micros.size() * 9 / 10];
    state.counters["max_us"] = micros.back();
}

template <typename Condition>
bool spinUntil (Condition&& condition, std::chrono::milliseconds limit)
{
    const auto end = Clock::now() + limit;
    while (! condition())
    {
        if (Clock::now() > end)
            return false;
        std::this_thread::yield();
    }
    return true;
}

void BM_NodeRequestRoundTrip (benchmark::State& state)
{
    if (! onlyLoopbackIsUp())
    {
        state.SkipWithError ("run inside a private network namespace (unshare -n)");
        return;
    }
    Rig rig;
    if (! rig.ok)
    {
        state.SkipWithError ("simulator could not bind");
        return;
    }
    Cparam& fader = rig.leaf ("ch/01/mix/fader");
    // The steps that the reply's value texts give a fader.
    Cparam scratch ("fader", 0, -90.0f, 10.0f, 1024, "#f");
    const char* const texts[] = { "-10.0", "-20.0" };
    int steps[2];
    for (int k = 0; k < 2; ++k)
    {
        scratch.setText (texts[k]);
        steps[k] = scratch.getValue();
    }
    std::vector<double> micros;
    int next = 0;
    for (auto _ : state)
    {
        // The console holds a new value; the editor asks for the fader's container.
        next = 1 - next;
        rig.sim.setValueText ("ch/01/mix/fader", texts[next]);
        const int expected = steps[next];

        const auto start = Clock::now();
        rig.com->queueNodeRequest ("ch/01/mix");
        rig.com->sendPendingRequest();
        if (! spinUntil ([&] { return fader.getValue() == expected; }, std::chrono::milliseconds (20000)))
        {
            state.SkipWithError ("no reply");
            break;
        }
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        state.SetIterationTime (elapsed.count());
        micros.push_back (elapsed.count() * 1e6);
    }
    reportPercentiles (state, micros);
}

void BM_LeafChangeToConsole (benchmark::State& state)
{
    if (! onlyLoopbackIsUp())
    {
        state.SkipWithError ("run inside a private network namespace (unshare -n)");
        return;
    }
    Rig rig;
    if (! rig.ok)
    {
        state.SkipWithError ("simulator could not bind");
        return;
    }
    Cparam& fader = rig.leaf ("ch/02/mix/fader");
    std::vector<double> micros;
    size_t sent = 0;
    int step = 0;
    for (auto _ : state)
    {
        step = (step + 1) % 1024;
        const auto start = Clock::now();
        fader.setValue (step);
        ++sent;
        if (! rig.sim.waitForReceived ("/ch/02/mix/fader", sent, 20000))
        {
            state.SkipWithError ("not received");
            break;
        }
        const auto arrived = rig.sim.received().back().time;
        const std::chrono::duration<double> elapsed = arrived - start;
        state.SetIterationTime (elapsed.count());
        micros.push_back (elapsed.count() * 1e6);
        // The queue pauses 1 ms after each send; the next change starts once it is idle again.
        spinUntil ([&] { return rig.queue->getQueue().isIdle(); }, std::chrono::milliseconds (20000));
        if (micros.size() % 256 == 0)
            rig.sim.clearReceived(), sent = 0;
    }
    reportPercentiles (state, micros);
}
} // namespace

namespace
{
// The message thread, the trees, the link objects aimed at the simulator and the change queue.
class SyncRig
{
public:
    static constexpr int kWalkLimitMs = 60000;

    SyncRig()
    {
        root = buildConsoleTree();
        local = buildLocalTree();
        ok = sim.startOnFreeLoopbackAddress();
        messages.call ([this] {
            link = std::make_unique<ConsoleLink> (nullptr);
            link->com.getUdpConnection()->disconnect();
            link->com.getUdpConnection()->connect (sim.getAddress());
            link->com.setConnected (true);
            queue = std::make_unique<ChangeQueueHost> (nullptr, link->com.makeQueueHooks());
        });
    }

    ~SyncRig()
    {
        sim.stop();
        messages.call ([this] {
            // The receive thread posts the console's values into the queue: it stops before the
            // queue goes.
            if (link != nullptr)
                link->com.getUdpConnection()->disconnect();
            queue.reset();
            link.reset();
        });
    }

    // One whole run of the synchronisation thread in the given direction. Empty when it
    // completed, otherwise what went wrong. A walk that has not ended in time is cancelled, as
    // the user would, rather than left running.
    std::string synchronise (int direction)
    {
        findParam (*local, "setup/network/sync_dir")->setValue (direction);
        sim.clearReceived();
        link->sync.startThread();
        if (! link->sync.waitForThreadToExit (kWalkLimitMs))
        {
            stopThreadWithoutForce (link->sync, osc::Synchroniser::kCancelWaitMs);
            return "the walk did not end within " + std::to_string (kWalkLimitMs / 1000) + " s (" + std::to_string (link->sync.getRequestCount())
                   + " requests made); cancelled";
        }
        // The simulator logs a message once it has handled (and answered) it: wait for the last.
        if (! sim.waitForReceived (direction == 0 ? "/node" : "/", kWalkLength, 20000) || ! sim.waitForReceived ("/showdump", 1, 20000))
            return "the console did not receive the whole walk";
        return {};
    }

    MessageThread messages;
    bool ok = false;
    std::unique_ptr<Croot> root;
    std::unique_ptr<Clocal> local;
    consolesim::ConsoleSim sim;
    std::unique_ptr<ConsoleLink> link;
    std::unique_ptr<ChangeQueueHost> queue;
};

// The loopback round trip floor: a datagram of a node request's size bounced between two
// plain UDP sockets on loopback, each read by a thread that blocks in recv. The median of count.
double loopbackRoundTripMicros (int count)
{
    auto bound = [] {
        const int fd = ::socket (AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
        ::bind (fd, reinterpret_cast<sockaddr*> (&a), sizeof (a));
        socklen_t length = sizeof (a);
        ::getsockname (fd, reinterpret_cast<sockaddr*> (&a), &length);
        return std::pair (fd, a);
    };
    const auto [client, clientAddress] = bound();
    const auto [echo, echoAddress] = bound();
    std::thread echoing ([fd = echo, to = clientAddress] {
        char buffer[64];
        while (::recv (fd, buffer, sizeof (buffer), 0) > 1)
            ::sendto (fd, buffer, sizeof (buffer), 0, reinterpret_cast<const sockaddr*> (&to), sizeof (to));
    });
    std::vector<double> micros;
    char buffer[64] = "/node\0\0\0,s\0\0ch/01/mix";
    for (int k = 0; k < count; ++k)
    {
        const auto start = Clock::now();
        ::sendto (client, buffer, sizeof (buffer), 0, reinterpret_cast<const sockaddr*> (&echoAddress), sizeof (echoAddress));
        ::recv (client, buffer, sizeof (buffer), 0);
        micros.push_back (std::chrono::duration<double, std::micro> (Clock::now() - start).count());
    }
    ::sendto (client, buffer, 1, 0, reinterpret_cast<const sockaddr*> (&echoAddress), sizeof (echoAddress)); // stops the echo
    echoing.join();
    ::close (client);
    ::close (echo);
    std::sort (micros.begin(), micros.end());
    return micros[micros.size() / 2];
}

void fullSynchronisation (benchmark::State& state, int direction)
{
    if (! onlyLoopbackIsUp())
    {
        state.SkipWithError ("run inside a private network namespace (unshare -n)");
        return;
    }
    SyncRig rig;
    if (! rig.ok)
    {
        state.SkipWithError ("simulator could not bind");
        return;
    }
    const double rttMicros = loopbackRoundTripMicros (kWalkLength);
    const double floorMs = direction == 0 ? kWalkLength * rttMicros / 1000.0 : kWalkLength * 1.0 + 10.0;
    std::vector<double> millis;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        if (const std::string failure = rig.synchronise (direction); ! failure.empty())
        {
            state.SkipWithError (failure.c_str());
            break;
        }
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        state.SetIterationTime (elapsed.count());
        millis.push_back (elapsed.count() * 1000.0);
    }
    if (millis.empty())
        return;
    std::sort (millis.begin(), millis.end());
    const double median = millis[millis.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["rtt_us"] = rttMicros;
    state.counters["floor_ms"] = floorMs;
    state.counters["ratio"] = median / floorMs;
}

void BM_FullSyncMixerToPc (benchmark::State& state) { fullSynchronisation (state, 0); }
void BM_FullSyncPcToMixer (benchmark::State& state) { fullSynchronisation (state, 1); }
} // namespace

BENCHMARK (BM_NodeRequestRoundTrip)->UseManualTime()->Unit (benchmark::kMicrosecond)->Iterations (2000);
BENCHMARK (BM_LeafChangeToConsole)->UseManualTime()->Unit (benchmark::kMicrosecond)->Iterations (500);
BENCHMARK (BM_FullSyncMixerToPc)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (7);
BENCHMARK (BM_FullSyncPcToMixer)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (5);
