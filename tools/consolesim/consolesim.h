#pragma once
// A console simulator: it answers the editor's link protocol on a UDP port from its own copy of
// the console tree, for tests, benchmarks and development runs. Discovery, status, subscriptions
// and their periodic reports, keep-alive, node requests and node-text lines, show commands,
// meters and pushes of console-side changes, with switches for faults. It starts as a console at
// rest: the default configuration of the model it plays, meters that read silence and no gain
// reduction.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class Croot;
class Cnode;
class Cparam;

namespace consolesim
{
struct Options
{
    std::string bindAddress = "127.0.0.1";
    int port = 10023;
    std::string name = "SimConsole";
    std::string model = "Z74"; // its default configuration is the start state (Z74's for a name that is no model's)
    std::string firmware = "3.10";
    // The address that "/xinfo" and "/status" replies claim; empty: the bound address, or for a
    // simulator bound to 0.0.0.0 (to hear broadcasts) the local address that the request reached
    // (for a broadcast, the address of the interface it arrived on).
    std::string claimedAddress;
    bool verbose = false;
};

// Switches that make the simulator misbehave; each may be changed while it runs.
struct Faults
{
    std::atomic<bool> stopStatesReports { false };
    std::atomic<int> withholdReply { 0 };          // reply number k (node replies and "/" echoes, from 1) is never sent
    std::atomic<int> withholdCount { 1 };          // with withholdReply: this many replies from k on are never sent
    std::atomic<int> delayReply { 0 };             // reply number k goes out only after delayMs
    std::atomic<int> delayMs { 0 };
    std::atomic<bool> wrongAddress { false };      // "/xinfo" and "/status" claim another address
    std::atomic<bool> wrongName { false };         // "/status" names another console
    std::atomic<bool> badFirmware { false };       // "/xinfo" reports firmware "3.07"
    std::atomic<bool> wrongBlobSizes { false };    // reports with a wrong length or count word
    std::atomic<bool> foreignPort { false };       // everything is sent from a second, ephemeral port
    std::atomic<bool> noSlashEcho { false };       // node-text lines ("/") are not echoed
    std::atomic<bool> duplicateReplies { false };  // every node reply and "/" echo is sent twice
    std::atomic<bool> echoChanges { false };       // every received leaf change is pushed back to the "/xremote" clients
    std::atomic<bool> malformedBeforeReplies { false }; // each node reply is preceded by one malformed packet of every kind
    std::atomic<bool> frozen { false };            // nothing at all is sent (replies, reports, pushes); requests are still logged
    std::atomic<bool> changingMeters { false };    // meter words carry a count that rises with every report, not a console at rest
};

enum class Malformed
{
    Truncated,      // a leaf message whose float argument is cut off
    OversizedBlob,  // a report whose blob size word exceeds the datagram
    BadTypeTags,    // a type-tag string that does not begin with ','
    NoNulInAddress, // an address that runs to the end of the datagram
};

// One datagram the simulator received.
struct Received
{
    std::chrono::steady_clock::time_point time; // when the kernel received it
    std::string fromAddress;
    int fromPort = 0;
    std::string address;   // empty when the datagram was not a well-formed message
    std::string typeTags;
    std::vector<char> bytes;
};

class ConsoleSim
{
public:
    // Sets of meters and their sizes in words.
    static constexpr int kMeterSetSizes[17] = { 70, 96, 49, 22, 82, 27, 4, 16, 6, 32, 32, 5, 4, 48, 80, 50, 48 };
    static constexpr int kClientLifetimeMs = 10000; // "/xremote" and subscriptions without renewal
    static constexpr int kReportTickMs = 50;        // a report's period is its rate times this

    explicit ConsoleSim (Options options = {});
    ~ConsoleSim();

    ConsoleSim (const ConsoleSim&) = delete;
    ConsoleSim& operator= (const ConsoleSim&) = delete;

    // Binds the configured address and port and starts answering. False when the bind fails.
    bool start();
    // Binds 127.a.b.c on the configured port with a random a.b.c that is free, so that
    // simulators of tests running side by side never share an address. False after attempts.
    bool startOnFreeLoopbackAddress (int attempts = 64);
    void stop();

    const std::string& getAddress() const { return options.bindAddress; }
    int getPort() const { return options.port; }
    // The ephemeral port that the foreignPort fault sends from.
    int getForeignPort() const { return foreignPort; }

    Faults faults;

    // A change made on the console: applied to the simulator's tree as value text and pushed to
    // every "/xremote" client. False when the path names no leaf or the text does not parse.
    bool setValueText (const char* path, const char* text);
    std::string valueText (const char* path) const;
    int stepOf (const char* path) const;

    // What has arrived, oldest first.
    std::vector<Received> received() const;
    size_t countReceived (std::string_view address) const;
    size_t countReceived (const std::function<bool (const Received&)>& matches) const;
    bool waitForReceived (std::string_view address, size_t count, int timeoutMs) const;
    void clearReceived();
    // Clients registered by "/xremote".
    size_t remoteClientCount() const;
    // Datagrams sent so far, to every client.
    size_t sentCount() const { return sent.load(); }
    // The report subscriptions that are active, of every client.
    size_t subscriptionCount() const;
    // The replies counted so far (node replies and "/" echoes, withheld ones too), as the
    // withholdReply and delayReply faults number them.
    int replyCountSoFar() const;

    // Sends one malformed packet of the given kind to a client.
    void sendMalformed (Malformed kind, const std::string& toAddress, int toPort);

    // A flood, for benchmarks: perSecond datagrams a second to every "/xremote" client for the
    // given time, on a thread of its own. Meter reports (each set in turn, every one of its size)
    // go from the console's own socket; fader changes from a socket bound to fromAddress on the
    // console's port, a host that is not the console. False when the simulator does not run or
    // that socket cannot be bound. A flood that runs is ended first.
    enum class FloodKind
    {
        meterReports,
        foreignFaders
    };
    bool startFlood (FloodKind kind, int perSecond, int seconds, const std::string& fromAddress = {});
    void stopFlood();
    bool isFlooding() const { return flooding.load(); }
    // Datagrams the floods have sent so far.
    size_t floodSentCount() const { return floodSent.load(); }

private:
    struct Endpoint
    {
        uint32_t address = 0; // network order
        uint16_t port = 0;    // network order
        bool operator< (const Endpoint& o) const { return address != o.address ? address < o.address : port < o.port; }
        bool operator== (const Endpoint& o) const = default;
    };

    enum class ReportKind
    {
        States,
        Solo,
        Prefs,
        UsbNames,
        Meters
    };

    struct Subscription
    {
        ReportKind kind = ReportKind::States;
        int meterSet = 0;
        int first = 0, last = 0;
        int periodMs = 50;
        std::chrono::steady_clock::time_point nextReport;
        std::chrono::steady_clock::time_point expires;
    };

    struct DelayedSend
    {
        std::chrono::steady_clock::time_point due;
        Endpoint to;
        std::vector<char> bytes;
    };

    using Clock = std::chrono::steady_clock;

    bool bindAndRun();
    void run();
    // reached: the local address (network order) the datagram was sent to, 0 when unknown.
    void handleDatagram (const char* data, int length, const Endpoint& from, uint32_t reached);
    void handleLeafMessage (const char* data, int length, Cnode& node);
    void handleNodeTextLine (const std::string& line, const char* data, int length, const Endpoint& from);
    void handleSubscribe (const char* data, int length, bool batch, const Endpoint& from);
    void sendReports (Clock::time_point now);
    void sendReport (const Endpoint& to, const std::string& alias, const Subscription& s);
    void sendShowContainers (const Cnode& node, int depth, const Endpoint& to);
    void sendReply (const Endpoint& to, std::vector<char> bytes);
    void sendBytes (const Endpoint& to, const char* bytes, size_t length);
    void pushLeaf (const Cparam& leaf);
    std::string claimedAddress (uint32_t reached) const;
    void sendMalformedLocked (Malformed kind, const Endpoint& to);
    void runFlood (FloodKind kind, int perSecond, int seconds, int fd);

    Options options;
    std::unique_ptr<Croot> tree;
    int socketFd = -1;
    int foreignFd = -1;
    int foreignPort = 0;
    std::thread thread;
    std::atomic<bool> running { false };
    std::atomic<size_t> sent { 0 };
    std::thread floodThread;
    std::atomic<bool> flooding { false };
    std::atomic<size_t> floodSent { 0 };

    mutable std::mutex stateLock;
    std::map<Endpoint, Clock::time_point> remoteClients;
    std::map<std::pair<Endpoint, std::string>, Subscription> subscriptions;
    std::vector<DelayedSend> delayed;
    // Bound to every address: the local address each client last reached, which answers it.
    std::map<Endpoint, uint32_t> localAddresses;
    int replyCount = 0;
    uint32_t meterCounter = 0;

    mutable std::mutex logLock;
    mutable std::condition_variable logChanged;
    std::vector<Received> log;
};

// Whether the kernel stamps each datagram when it arrives; waits until it does. The kernel turns
// arrival stamps on a moment after the first socket on the machine asks for them, and until then
// stamps a datagram when it is read. A socket that asks for stamps calls this before it counts on
// them.
bool waitForArrivalStamps (int timeoutMs = 20000);
} // namespace consolesim
