// A soak of the console link against the console simulator, run by hand: cycles of connecting,
// a PC-to-console synchronisation and a quiet time, with the threads of the application (the
// message thread in JUCE's blocking dispatch loop, the subscription thread, the change queue and
// the UDP thread) and the real clocks. The simulator answers throughout, so every "Lost
// connection!" is a false one: the program counts them and fails when there is any. Each cycle
// also prints the longest time without a states report decoded on the message thread.
//
//   link_soak [--cycles N] [--idle-seconds S] [--busy-message-thread MS] [--everywhere IP]
//
//   --cycles N                 cycles (default 30)
//   --idle-seconds S           the quiet time after each synchronisation (default 20)
//   --busy-message-thread MS   the message thread is kept busy for MS once each synchronisation
//                              has ended, as a long paint, a burst of changes to show or a loaded
//                              machine keep it (default 0)
//   --everywhere IP            the simulator binds 0.0.0.0 and the editor connects to IP, as
//                              run.sh --simulator does (needs scripts/in-netns.sh --subnet and
//                              10.74.0.1)
//
// It opens sockets, so run it inside a private network namespace:
//   scripts/in-netns.sh ./build/release/bench/link_soak

#include "bench/link_bench_support.h"
#include "link/consolelink.h"
#include "link/linkleaves.h"
#include "tools/consolesim/consolesim.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/queue/cmessagequeue.h"
#include "model/queue/threadstop.h"
#include "model/seams/dialogs.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace
{
using linkbench::MessageThread;
using linkbench::onlyLoopbackIsUp;
using Clock = std::chrono::steady_clock;

// The user: "PC -> Mixer", then "Continue"; a lost connection is counted and answered "Cancel".
class SoakDialogs : public Dialogs
{
public:
    SoakDialogs() { setDialogs (this); }
    ~SoakDialogs() override { setDialogs (nullptr); }

    void showMessage (Icon, const std::string& title, const std::string&, const std::string&) override
    {
        std::printf ("  box: %s\n", title.c_str());
    }

    int ask (Icon, const std::string& title, const std::string&, const std::vector<std::string>&) override
    {
        if (title == "Synchronize (recommended)")
            return 1;
        if (title == "Synchronize from PC")
            return 0;
        if (title.find ("Lost connection!") != std::string::npos)
        {
            ++lost;
            return 1;
        }
        std::printf ("  question: %s\n", title.c_str());
        return -1;
    }

    std::string chooseFileToOpen (const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string chooseFileToSave (const std::string&, const std::string&, const std::string&) override { return {}; }

    std::atomic<int> lost { 0 };
};

template <typename Condition>
bool waitFor (Condition&& condition, std::chrono::milliseconds limit)
{
    const auto end = Clock::now() + limit;
    while (! condition())
    {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }
    return true;
}

const char* option (int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp (argv[i], name) == 0)
            return argv[i + 1];
    return nullptr;
}

int number (int argc, char** argv, const char* name, int fallback, int least)
{
    const char* text = option (argc, argv, name);
    return text != nullptr ? std::max (least, std::atoi (text)) : fallback;
}
} // namespace

int main (int argc, char** argv)
{
    const int cycles = number (argc, argv, "--cycles", 30, 1);
    const int idleSeconds = number (argc, argv, "--idle-seconds", 20, 1);
    const int busyMs = number (argc, argv, "--busy-message-thread", 0, 0);
    const char* everywhere = option (argc, argv, "--everywhere");
    if (! onlyLoopbackIsUp() && std::getenv ("Z74_SUBNET") == nullptr)
    {
        std::fprintf (stderr, "link_soak: run inside a private network namespace (scripts/in-netns.sh)\n");
        return 2;
    }

    SoakDialogs answers;
    consolesim::Options options;
    if (everywhere != nullptr)
        options.bindAddress = "0.0.0.0";
    consolesim::ConsoleSim sim (options);
    if (everywhere != nullptr ? ! sim.start() : ! sim.startOnFreeLoopbackAddress())
    {
        std::fprintf (stderr, "link_soak: the simulator could not bind\n");
        return 2;
    }
    const juce::String address (everywhere != nullptr ? everywhere : sim.getAddress().c_str());

    int falseLost = 0, failed = 0;
    {
        MessageThread messages;
        std::unique_ptr<Croot> root;
        std::unique_ptr<Clocal> local;
        std::unique_ptr<ConsoleLink> link;
        std::unique_ptr<ChangeQueueHost> queue;
        messages.call ([&] {
            root = buildConsoleTree();
            local = buildLocalTree();
            link = std::make_unique<ConsoleLink> (nullptr);
            queue = std::make_unique<ChangeQueueHost> (nullptr, link->com.makeQueueHooks());
            link->startSubscriptions();
        });

        std::printf ("link_soak: %d cycles of connect, PC -> Mixer, %d s idle (message thread busy %d ms after each walk), against %s\n",
                     cycles, idleSeconds, busyMs, address.toRawUTF8());
        for (int cycle = 1; cycle <= cycles; ++cycle)
        {
            const int lostBefore = answers.lost.load();
            const size_t showdumps = sim.countReceived ("/showdump");
            const auto start = Clock::now();
            // A console found and connected to, as the connection page does it; the connection
            // start asks for the direction and runs the walk behind its progress window.
            messages.call ([&] {
                bool isNew = false;
                link->devices.addOrUpdate (address, "SimConsole", "Z74", "3.10", isNew);
                linkleaves::setValue (linkleaves::local ("setup/network/status"), 1);
                link->devices.selectDevice (0);
                link->devices.connect();
            });
            // The walk ends with "/showdump" and its meter subscriptions; then the quiet time.
            const bool walked = waitFor ([&] { return link->com.isConnected(); }, std::chrono::seconds (20))
                                && waitFor ([&] { return sim.countReceived ("/showdump") > showdumps; }, std::chrono::seconds (120))
                                && waitFor ([&] { return ! link->sync.isThreadRunning(); }, std::chrono::seconds (20));
            const double walkSeconds = std::chrono::duration<double> (Clock::now() - start).count();
            sim.clearReceived();
            if (! walked)
            {
                ++failed;
                std::printf ("cycle %2d: no connection or walk\n", cycle);
            }
            if (busyMs > 0)
                juce::MessageManager::callAsync ([busyMs] { std::this_thread::sleep_for (std::chrono::milliseconds (busyMs)); });

            const auto idleEnd = Clock::now() + std::chrono::seconds (idleSeconds);
            uint32_t longestGap = 0;
            waitFor (
                [&] {
                    const uint32_t last = link->sub.getLastStatesReport();
                    const uint32_t since = juce::Time::getMillisecondCounter() - last;
                    if (last != 0 && since < 0x80000000u)
                        longestGap = std::max (longestGap, since);
                    return answers.lost.load() != lostBefore || Clock::now() >= idleEnd;
                },
                std::chrono::seconds (idleSeconds + 1));
            const bool lost = answers.lost.load() != lostBefore;
            if (lost)
            {
                ++falseLost;
                // The box has been answered; the editor searches again.
                waitFor ([&] { return linkleaves::valueOf (linkleaves::local ("setup/network/status")) == 0; }, std::chrono::seconds (5));
            }
            std::printf ("cycle %2d: walk %.1f s, longest wait for a decoded states report %u ms, %s\n", cycle, walkSeconds, longestGap,
                         lost ? "FALSE LOST CONNECTION" : "connected throughout");
            std::fflush (stdout);
            messages.call ([&] { link->devices.disconnect(); });
        }

        messages.call ([&] {
            stopThreadWithoutForce (link->sub, 2000);
            link->com.getUdpConnection()->disconnect();
            queue.reset();
            link.reset();
            local.reset();
            root.reset();
        });
    }
    sim.stop();
    std::printf ("link_soak: %d cycles, %d false lost connections, %d cycles without a connection or walk\n", cycles, falseLost, failed);
    return falseLost == 0 && failed == 0 ? 0 : 1;
}
