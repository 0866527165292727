// consolesim: plays a console on a UDP port until interrupted.
//
//   consolesim [--help] [--address A] [--port P] [--name N] [--model M] [--firmware F] [--verbose]
//              [--no-states] [--withhold K] [--delay K:MS] [--wrong-address] [--wrong-name]
//              [--bad-firmware] [--bad-blobs] [--foreign-port] [--no-slash-echo]
//              [--echo-changes] [--malformed] [--changing-meters]
//              [--flood meters|faders:ADDRESS] [--flood-rate N] [--flood-seconds S]
//
// It starts as a console of its model (--model, default Z74) at rest: the model's default
// configuration, and meter reports that read silence and no gain reduction. --changing-meters
// makes every meter word a count that rises with each report instead, for measurements that need
// values that change. A leaf change that a client sends is passed on to the "/xremote" clients
// (the sender among them) only with --echo-changes.
//
// It answers only the hosts that talk to it. On a loopback address (the default, 127.0.0.1) an
// editor reaches it only by that address typed on its connection page ("Manual IP"): discovery
// probes never go to loopback. Bound to 0.0.0.0 inside a private network namespace with a subnet
// (scripts/in-netns.sh --subnet), it hears the editor's broadcast probe to 10.74.0.255 and
// answers with the local address each request reached (10.74.0.1 for that probe, 127.0.0.1 for
// requests sent to 127.0.0.1), so the editor finds it by broadcast and by hand alike.
//
// While it runs, SIGUSR1 freezes it (it receives but sends nothing: no replies, reports or
// pushes, as a console whose cable was pulled) and SIGUSR2 lets it answer again.
//
// With --flood, each SIGHUP starts a flood of its "/xremote" clients, for benchmarks: N
// datagrams a second (default 20000) for S seconds (default 30). "meters" sends meter reports of
// every set from the console's own address and port; "faders:ADDRESS" sends fader changes from
// ADDRESS on the console's port, a host that is not the console (the address must be one of this
// machine's).

#include "tools/consolesim/consolesim.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace
{
volatile std::sig_atomic_t stopRequested = 0;

volatile std::sig_atomic_t freezeRequested = 0;
volatile std::sig_atomic_t floodRequested = 0;

void onSignal (int) { stopRequested = 1; }
void onFreeze (int) { freezeRequested = 1; }
void onResume (int) { freezeRequested = 0; }
void onFlood (int) { floodRequested = 1; }

// The switches, on the standard output where they were asked for (--help, exit status 0), else on
// the standard error after a wrong one (status 2).
int usage (const char* program, bool asked = false)
{
    std::fprintf (asked ? stdout : stderr,
                  "usage: %s [--help] [--address A] [--port P] [--name N] [--model M] [--firmware F] [--verbose]\n"
                  "          [--no-states] [--withhold K] [--delay K:MS] [--wrong-address] [--wrong-name]\n"
                  "          [--bad-firmware] [--bad-blobs] [--foreign-port] [--no-slash-echo]\n"
                  "          [--echo-changes] [--malformed] [--changing-meters]\n"
                  "          [--flood meters|faders:ADDRESS] [--flood-rate N] [--flood-seconds S]\n",
                  program);
    return asked ? 0 : 2;
}
} // namespace

int main (int argc, char** argv)
{
    consolesim::Options options;
    struct Switches
    {
        bool noStates = false, wrongAddress = false, wrongName = false, badFirmware = false, badBlobs = false;
        bool foreignPort = false, noSlashEcho = false, echoChanges = false, malformed = false, changingMeters = false;
        int withhold = 0, delay = 0, delayMs = 0;
        std::string flood;
        int floodRate = 20000, floodSeconds = 30;
    } s;

    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        auto value = [&] () -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--help" || arg == "-h")
            return usage (argv[0], true);
        if (arg == "--address" && (v = value()))
            options.bindAddress = v;
        else if (arg == "--port" && (v = value()))
            options.port = std::atoi (v);
        else if (arg == "--name" && (v = value()))
            options.name = v;
        else if (arg == "--model" && (v = value()))
            options.model = v;
        else if (arg == "--firmware" && (v = value()))
            options.firmware = v;
        else if (arg == "--withhold" && (v = value()))
            s.withhold = std::atoi (v);
        else if (arg == "--delay" && (v = value()) && std::strchr (v, ':') != nullptr)
            s.delay = std::atoi (v), s.delayMs = std::atoi (std::strchr (v, ':') + 1);
        else if (arg == "--flood" && (v = value()))
            s.flood = v;
        else if (arg == "--flood-rate" && (v = value()))
            s.floodRate = std::atoi (v);
        else if (arg == "--flood-seconds" && (v = value()))
            s.floodSeconds = std::atoi (v);
        else if (arg == "--verbose")
            options.verbose = true;
        else if (arg == "--no-states")
            s.noStates = true;
        else if (arg == "--wrong-address")
            s.wrongAddress = true;
        else if (arg == "--wrong-name")
            s.wrongName = true;
        else if (arg == "--bad-firmware")
            s.badFirmware = true;
        else if (arg == "--bad-blobs")
            s.badBlobs = true;
        else if (arg == "--foreign-port")
            s.foreignPort = true;
        else if (arg == "--no-slash-echo")
            s.noSlashEcho = true;
        else if (arg == "--echo-changes")
            s.echoChanges = true;
        else if (arg == "--malformed")
            s.malformed = true;
        else if (arg == "--changing-meters")
            s.changingMeters = true;
        else
            return usage (argv[0]);
    }

    const bool floodMeters = s.flood == "meters";
    const std::string floodFrom = s.flood.rfind ("faders:", 0) == 0 ? s.flood.substr (7) : std::string();
    if (! s.flood.empty() && ! floodMeters && floodFrom.empty())
        return usage (argv[0]);

    consolesim::ConsoleSim sim (options);
    auto& f = sim.faults;
    f.stopStatesReports = s.noStates;
    f.withholdReply = s.withhold;
    f.delayReply = s.delay;
    f.delayMs = s.delayMs;
    f.wrongAddress = s.wrongAddress;
    f.wrongName = s.wrongName;
    f.badFirmware = s.badFirmware;
    f.wrongBlobSizes = s.badBlobs;
    f.foreignPort = s.foreignPort;
    f.noSlashEcho = s.noSlashEcho;
    f.echoChanges = s.echoChanges;
    f.malformedBeforeReplies = s.malformed;
    f.changingMeters = s.changingMeters;

    if (! sim.start())
    {
        std::fprintf (stderr, "consolesim: cannot bind %s:%d\n", options.bindAddress.c_str(), options.port);
        return 1;
    }
    std::printf ("consolesim: %s \"%s\" listening on %s:%d\n", options.model.c_str(), options.name.c_str(),
                 sim.getAddress().c_str(), sim.getPort());
    std::fflush (stdout);

    std::signal (SIGINT, onSignal);
    std::signal (SIGTERM, onSignal);
    std::signal (SIGUSR1, onFreeze);
    std::signal (SIGUSR2, onResume);
    if (! s.flood.empty())
        std::signal (SIGHUP, onFlood);
    bool wasFlooding = false;
    while (! stopRequested)
    {
        if (floodRequested != 0)
        {
            floodRequested = 0;
            const auto kind = floodMeters ? consolesim::ConsoleSim::FloodKind::meterReports : consolesim::ConsoleSim::FloodKind::foreignFaders;
            if (sim.startFlood (kind, s.floodRate, s.floodSeconds, floodFrom))
                std::printf ("consolesim: flood of %s, %d a second for %d s\n", s.flood.c_str(), s.floodRate, s.floodSeconds);
            else
                std::printf ("consolesim: cannot flood from %s\n", floodFrom.c_str());
        }
        if (wasFlooding && ! sim.isFlooding())
            std::printf ("consolesim: flood ended, %zu datagrams sent\n", sim.floodSentCount());
        wasFlooding = sim.isFlooding();
        if (f.frozen.exchange (freezeRequested != 0) != (freezeRequested != 0))
            std::printf ("consolesim: %s\n", freezeRequested != 0 ? "frozen" : "answering again");
        std::fflush (stdout);
        std::this_thread::sleep_for (std::chrono::milliseconds (50));
    }
    sim.stop();
    return 0;
}
