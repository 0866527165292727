/*
 * Plays a mixing console on the network for tests: it answers OSC requests over UDP from a
 * parameter tree of its own. One thread drains the socket, applies each datagram to the tree or to
 * the client lists, logs it, and then sends the reports and delayed replies that have come due.
 * Tests reach the same tree from their own threads, so stateLock guards the tree, clients,
 * subscriptions and delayed replies, while logLock guards the log of what arrived. The two locks
 * are taken one after the other, not nested. Switches in faults bend the answers, and a second
 * thread can flood the clients with messages.
 */
#include "tools/consolesim/consolesim.h"

#include "link/decoders.h"
#include "link/oscmessage.h"
#include "model/console/consolemodel.h"
#include "model/console/croot.h"
#include "model/files/textformat.h"
#include "model/queue/cmessage.h"
#include "model/tree/cnode.h"
#include "resources/resources.h"

#include <oscpack/osc/OscOutboundPacketStream.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

namespace consolesim
{
namespace
{
using Clock = std::chrono::steady_clock;

// Room for one outgoing message built with oscpack, which throws when a message outgrows its
// buffer. The builders below cut the buffer down to the bytes written before it is sent.
constexpr size_t kMaxDatagram = 1500;

// The simulator's tree never posts into the editor's change queue, even in the same process.
struct NoPosting
{
    // The setting lasts as long as the object, so a function declares it before its first touch of
    // the tree. The constructor, the destructor, run() and setValueText() each hold one of their
    // own.
    ScopedThreadChangeSink scope { nullptr };
};

// Takes the address in network byte order, as sockaddr_in and Endpoint hold it, so callers must
// not convert it first.
std::string addressText (uint32_t address)
{
    in_addr a {};
    a.s_addr = address;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop (AF_INET, &a, text, sizeof (text));
    return text;
}

// Accepts null and gives null for a container as well, so the result of lookup() can be passed
// straight in and one check covers both an unknown path and a path that is no leaf.
Cparam* leafOf (Cnode* node) { return node != nullptr && node->isLeaf() ? static_cast<Cparam*> (node) : nullptr; }

// Drops one leading slash, so "/ch/01/mix" from a message address and "ch/01/mix" from a text line
// find the same node. The length goes along because a string_view need not end in a null.
Cnode* lookup (Croot& root, std::string_view path)
{
    if (! path.empty() && path.front() == '/')
        path.remove_prefix (1);
    return root.findExact (path.data(), static_cast<int> (path.size()));
}

// The value as the console writes it in a node line: texts in double quotes.
void appendValueText (std::string& line, const Cparam& leaf)
{
    line.push_back (' ');
    if (leaf.getType() == NodeType::Text)
    {
        line.push_back ('"');
        line += leaf.getString();
        line.push_back ('"');
        return;
    }
    const std::string text = leaf.valueText();
    // Leading blanks of the formatted value are cut, so that exactly one space separates two
    // values: "  -10.0" becomes "-10.0". For a text of blanks alone the search gives npos, which
    // min() turns into the size, and nothing is added instead of substr throwing.
    line += text.substr (std::min (text.find_first_not_of (' '), text.size()));
}

// "/path v1 v2 ...\n": a leaf's own value, or the values of a container's own leaves.
std::string nodeLine (const Cnode& node)
{
    std::string line = node.getPath();
    if (node.isLeaf())
        appendValueText (line, static_cast<const Cparam&> (node));
    // For a leaf the loop starts at null and does nothing, its value being written already. In a
    // container, nested containers are passed over but leaves after them still count, unlike in
    // containerMessage(), which stops at the first nested container.
    for (const Cnode* child = node.isLeaf() ? nullptr : node.firstChildOrNull(); child != nullptr; child = child->nextSiblingOrNull())
        if (child->isLeaf())
            appendValueText (line, static_cast<const Cparam&> (*child));
    line.push_back ('\n');
    return line;
}

// A leaf as the console pushes it: int32 step, text, or the step as a fraction of the range.
std::vector<char> leafMessage (const Cparam& leaf)
{
    std::vector<char> buffer (kMaxDatagram);
    osc::OutboundPacketStream out (buffer.data(), buffer.size());
    out << osc::BeginMessage (leaf.getPath());
    // Types other than integer, enumeration and text go out as a fraction: step 512 with a highest
    // step of 1023 is sent as about 0.5005. handleLeafMessage() multiplies and rounds, which gives
    // 512 back. A highest step of 0 sends 0 rather than dividing by zero.
    const int kind = leaf.getType();
    if (kind == NodeType::Integer || kind == NodeType::Enumeration)
        out << static_cast<osc::int32> (leaf.getValue());
    else if (kind == NodeType::Text)
        out << leaf.getString().c_str();
    else
        out << (leaf.getMaxStep() > 0 ? static_cast<float> (leaf.getValue()) / static_cast<float> (leaf.getMaxStep()) : 0.0f);
    out << osc::EndMessage;
    buffer.resize (out.Size());
    return buffer;
}

// A container's leading leaves in one message, each as the console pushes a leaf.
std::vector<char> containerMessage (const Cnode& node)
{
    std::vector<char> buffer (kMaxDatagram);
    osc::OutboundPacketStream out (buffer.data(), buffer.size());
    out << osc::BeginMessage (node.getPath());
    // Ends at the first child that is a container, so the arguments line up one to one with the
    // leading children. handleLeafMessage() walks a container in the same order.
    for (const Cnode* c = node.firstChildOrNull(); c != nullptr && c->isLeaf(); c = c->nextSiblingOrNull())
    {
        const auto& leaf = static_cast<const Cparam&> (*c);
        const int kind = leaf.getType();
        if (kind == NodeType::Integer || kind == NodeType::Enumeration)
            out << static_cast<osc::int32> (leaf.getValue());
        else if (kind == NodeType::Text)
            out << leaf.getString().c_str();
        else
            out << (leaf.getMaxStep() > 0 ? static_cast<float> (leaf.getValue()) / static_cast<float> (leaf.getMaxStep()) : 0.0f);
    }
    out << osc::EndMessage;
    buffer.resize (out.Size());
    return buffer;
}

// Builds an answer of string arguments only, one per list entry and in that order. Everything
// together, with the padding OSC adds to each string, has to fit in kMaxDatagram.
std::vector<char> stringsMessage (const char* address, std::initializer_list<std::string> strings)
{
    std::vector<char> buffer (kMaxDatagram);
    osc::OutboundPacketStream out (buffer.data(), buffer.size());
    out << osc::BeginMessage (address);
    for (const auto& s : strings)
        out << s.c_str();
    out << osc::EndMessage;
    buffer.resize (out.Size());
    return buffer;
}

// The buffer is sized from the content and not from kMaxDatagram, so a long meter report fits. The
// 32 spare bytes cover the address's null and padding (at most 4), the type tags (4), the blob's
// length (4) and the blob's padding (at most 3).
std::vector<char> blobMessage (const std::string& address, const std::vector<unsigned char>& blob)
{
    std::vector<char> buffer (blob.size() + address.size() + 32);
    osc::OutboundPacketStream out (buffer.data(), buffer.size());
    out << osc::BeginMessage (address.c_str()) << osc::Blob (blob.data(), static_cast<osc::osc_bundle_element_size_t> (blob.size()))
        << osc::EndMessage;
    buffer.resize (out.Size());
    return buffer;
}

// A meter word of a console at rest: silence, and no gain reduction. The float sets carry
// linear levels (0 is silence) and, for their gain-reduction meters, linear gains (1.0 is no
// reduction). Set 14's effect meters read 0 as no reduction too; set 15 holds two analyser bands
// of 1/256 dB to a word, at their floor; set 16 gains in 1/256 dB, 0 without reduction.
int32_t restingMeterWord (int set, int word)
{
    constexpr int32_t silence = 0;
    // The words are handed on as integers, so a float level travels as its bit pattern: 1.0f is
    // 0x3f800000.
    const int32_t unity = std::bit_cast<int32_t> (1.0f);
    switch (set)
    {
        case 1: return word >= 32 ? unity : silence;               // 32-95: gate and dynamics of channels 1-32
        case 2: return word >= 25 ? unity : silence;               // 25-48: dynamics of buses, matrices, mains
        case 6: return word == 1 || word == 2 ? unity : silence;   // gate and dynamics of the selected strip
        case 11: return word == 3 ? unity : silence;               // the talkback's compressor
        // Two signed 16-bit bands in one word, each 0x8000 or -32768, which at 1/256 dB a step is
        // -128 dB.
        case 15: return static_cast<int32_t> (0x80008000u);
        default: return silence;
    }
}

// Blob contents are little-endian, although OSC's own numbers are big-endian: 50 is stored as 32
// 00 00 00 in hex. The blob must already reach to at + 4, since nothing here makes it grow.
void putLittleEndian (std::vector<unsigned char>& blob, size_t at, int32_t value)
{
    const auto v = static_cast<uint32_t> (value);
    for (int k = 0; k < 4; ++k)
        blob[at + static_cast<size_t> (k)] = static_cast<unsigned char> (v >> (8 * k));
}

// Applies value texts to a node's leaves in order, depth-first, as the console reads a line.
void applyValueTexts (Cnode& node, const std::vector<std::string>& values, size_t& next)
{
    // The index next is shared by the whole recursion, so a nested container uses up values before
    // its later siblings get theirs. With a leaf, a container of two leaves and another leaf,
    // three values fill the first leaf and the nested pair, and the last leaf keeps what it had.
    // Values beyond the last leaf are ignored.
    if (next >= values.size())
        return;
    if (Cparam* leaf = leafOf (&node))
    {
        const std::string& v = values[next++];
        leaf->parseValue (v.c_str(), static_cast<int> (v.size()));
        return;
    }
    for (Cnode* child = node.firstChildOrNull(); child != nullptr && next < values.size(); child = child->nextSiblingOrNull())
        applyValueTexts (*child, values, next);
}

std::vector<std::string> splitValues (std::string_view text)
{
    std::vector<std::string> values;
    size_t pos = 0;
    while (pos < text.size())
    {
        while (pos < text.size() && std::isspace (static_cast<unsigned char> (text[pos])))
            ++pos;
        if (pos >= text.size())
            break;
        if (text[pos] == '"')
        {
            const size_t close = text.find ('"', pos + 1);
            // A quote that is never closed takes the rest of the line. The position then moves one
            // past the end of the text, which the loop conditions allow for.
            const size_t end = close == std::string_view::npos ? text.size() : close;
            values.emplace_back (text.substr (pos + 1, end - pos - 1));
            pos = end + 1;
        }
        else
        {
            size_t end = pos;
            while (end < text.size() && ! std::isspace (static_cast<unsigned char> (text[end])))
                ++end;
            values.emplace_back (text.substr (pos, end - pos));
            pos = end;
        }
    }
    return values;
}

int openBoundSocket (const std::string& address, int port, bool& addressInUse)
{
    addressInUse = false;
    // Non-blocking, because run() reads until recvmsg fails to learn that the queue is empty. A
    // blocking socket would hold it there and no reports would go out.
    const int fd = ::socket (AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_port = htons (static_cast<uint16_t> (port));
    // Both options make the kernel attach control data to each datagram: the local address it
    // reached, which run() reads, and its reception time, which arrivalTime() reads. Their results
    // are not checked, since both readers have a fallback for missing data.
    const int on = 1;
    ::setsockopt (fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof (on));
    ::setsockopt (fd, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof (on));
    if (::inet_pton (AF_INET, address.c_str(), &a.sin_addr) != 1 || ::bind (fd, reinterpret_cast<sockaddr*> (&a), sizeof (a)) != 0)
    {
        // errno is read before close(), which may overwrite it.
        addressInUse = errno == EADDRINUSE;
        ::close (fd);
        return -1;
    }
    return fd;
}

// The kernel's stamp of a datagram read with its control data (zero without one).
timespec stampOf (msghdr& m)
{
    // Expects a header that recvmsg has filled in, with its control buffer still alive.
    for (cmsghdr* c = CMSG_FIRSTHDR (&m); c != nullptr; c = CMSG_NXTHDR (&m, c))
    {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SO_TIMESTAMPNS)
        {
            timespec stamp {};
            // Copied out byte by byte rather than through a cast pointer, as the control data need
            // not be aligned for a timespec.
            std::memcpy (&stamp, CMSG_DATA (c), sizeof (stamp));
            return stamp;
        }
    }
    return {};
}

// When the kernel received the datagram, on the steady clock: what the simulator's own thread
// was doing at that moment does not shift it.
std::chrono::steady_clock::time_point arrivalTime (msghdr& m)
{
    // The stamp is on the real-time clock, which can be set while the program runs, so only the
    // datagram's age is taken from it and subtracted from the steady clock. Without a stamp the
    // moment of reading has to do.
    const auto steadyNow = std::chrono::steady_clock::now();
    const timespec stamp = stampOf (m);
    if (stamp.tv_sec == 0)
        return steadyNow;
    timespec realNow {};
    ::clock_gettime (CLOCK_REALTIME, &realNow);
    // The nanosecond part may be negative and still add up: stamped at 10.900 s and read at 11.100
    // s gives 1 s less 0.8 s, an age of 0.2 s.
    const auto age = std::chrono::seconds (realNow.tv_sec - stamp.tv_sec) + std::chrono::nanoseconds (realNow.tv_nsec - stamp.tv_nsec);
    return steadyNow - std::chrono::duration_cast<std::chrono::steady_clock::duration> (age);
}

// Tells which port the kernel chose for a socket bound to port 0, in host byte order; 0 means it
// could not be read.
int boundPort (int fd)
{
    sockaddr_in a {};
    socklen_t len = sizeof (a);
    if (::getsockname (fd, reinterpret_cast<sockaddr*> (&a), &len) != 0)
        return 0;
    return ntohs (a.sin_port);
}
} // namespace

ConsoleSim::ConsoleSim (Options simOptions) : options (std::move (simOptions))
{
    // No lock is needed in here, because the simulator's thread is not started before
    // bindAndRun().
    NoPosting quiet;
    tree = std::make_unique<Croot>();
    tree->buildPaths();
    // The values of a console at rest, as the editor starts from them: the embedded default
    // configuration of the model, chosen by its name as the editor chooses it.
    const ResourceData defaults = resourceById (Resource::DefaultConfiguration + consoleModelIndexFor (options.model, 1));
    loadText (*tree, defaults.data, defaults.size);
    tree->stat->aes50State->setValue (31); // no AES50 device on either port
}

ConsoleSim::~ConsoleSim()
{
    // The threads must have ended before the tree goes, since run() reads and changes it. Freeing
    // the tree also happens without posting changes.
    stop();
    NoPosting quiet;
    tree.reset();
}

// A datagram to itself is stamped while it is sent once stamps on arrival are on: its stamp is
// then no later than the moment the send returned.
bool waitForArrivalStamps (int timeoutMs)
{
    const int fd = ::socket (AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const int on = 1;
    sockaddr_in self {};
    self.sin_family = AF_INET;
    self.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    socklen_t length = sizeof (self);
    // Each step runs only if the one before it worked. Binding to port 0 lets the kernel pick a
    // port, and getsockname then writes it into self, which makes self the address to send to. If
    // a step fails the loop is never entered and the answer is false.
    bool stamped = ::setsockopt (fd, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof (on)) == 0
                   && ::bind (fd, reinterpret_cast<sockaddr*> (&self), sizeof (self)) == 0
                   && ::getsockname (fd, reinterpret_cast<sockaddr*> (&self), &length) == 0;
    // The deadline is looked at between rounds, and one round may wait up to timeoutMs for its
    // datagram, so the whole call can last about twice that long.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (timeoutMs);
    bool arrivalStamps = false;
    while (stamped && ! arrivalStamps && std::chrono::steady_clock::now() < end)
    {
        const char marker = 's';
        stamped = ::sendto (fd, &marker, 1, 0, reinterpret_cast<sockaddr*> (&self), sizeof (self)) == 1;
        // Taken straight after the send and before the read, since the comparison below depends on
        // this order.
        timespec sent {};
        ::clock_gettime (CLOCK_REALTIME, &sent);
        pollfd p { fd, POLLIN, 0 };
        if (! stamped || ::poll (&p, 1, timeoutMs) != 1)
            break;
        char byte = 0;
        iovec io { &byte, 1 };
        alignas (cmsghdr) char control[128];
        msghdr m {};
        m.msg_iov = &io;
        m.msg_iovlen = 1;
        m.msg_control = control;
        m.msg_controllen = sizeof (control);
        if (::recvmsg (fd, &m, 0) != 1)
            break;
        const timespec stamp = stampOf (m);
        // A stamp no later than the end of the send was made on arrival. If the send ended at
        // 5.000150 s, a stamp of 5.000100 s passes, while 5.000400 s was made later, on the way to
        // the reader, and leads to another try.
        arrivalStamps = stamp.tv_sec != 0 && (stamp.tv_sec < sent.tv_sec || (stamp.tv_sec == sent.tv_sec && stamp.tv_nsec <= sent.tv_nsec));
        if (! arrivalStamps)
            ::poll (nullptr, 0, 1); // the kernel's worker turns them on
    }
    ::close (fd);
    return arrivalStamps;
}

bool ConsoleSim::start() { return bindAndRun(); }

bool ConsoleSim::startOnFreeLoopbackAddress (int attempts)
{
    std::random_device seed;
    std::mt19937 random (seed());
    std::uniform_int_distribution<int> byte (1, 254);
    for (int k = 0; k < attempts; ++k)
    {
        options.bindAddress = "127." + std::to_string (byte (random)) + "." + std::to_string (byte (random)) + "." + std::to_string (byte (random));
        if (bindAndRun())
            return true;
    }
    return false;
}

bool ConsoleSim::bindAndRun()
{
    if (running.load())
        return false;
    bool inUse = false;
    socketFd = openBoundSocket (options.bindAddress, options.port, inUse);
    if (socketFd < 0)
        return false;
    // A second socket on the same address with a port the kernel picks. sendBytes() uses it when
    // faults.foreignPort is set, so that answers come from a port the client did not talk to.
    foreignFd = openBoundSocket (options.bindAddress, 0, inUse);
    if (foreignFd < 0)
    {
        ::close (socketFd);
        // A failed start leaves no open socket behind, and start() can be called again.
        socketFd = -1;
        return false;
    }
    foreignPort = boundPort (foreignFd);
    // The port chosen for 0 is written back, so later uses of options.port, such as the flood's
    // own socket or another start, get the real one.
    if (options.port == 0)
        options.port = boundPort (socketFd);
    // The log's arrival times are the kernel's only once it stamps datagrams as they arrive.
    if (! waitForArrivalStamps())
        std::fprintf (stderr, "consolesim: the kernel does not stamp datagrams on arrival\n");
    // Set before the thread exists: run() loops only while it is true and would otherwise end at
    // once.
    running.store (true);
    thread = std::thread ([this] { run(); });
    return true;
}

void ConsoleSim::stop()
{
    // The order matters. The flood may be sending on socketFd, so it ends first; then run() is
    // told to end and is joined; only then are the sockets closed, since a closed descriptor's
    // number can be given to another file while a thread still uses it. A second call finds
    // running false and returns.
    stopFlood();
    if (! running.exchange (false))
        return;
    if (thread.joinable())
        thread.join();
    ::close (socketFd);
    ::close (foreignFd);
    socketFd = foreignFd = -1;
}

void ConsoleSim::run()
{
    NoPosting quiet;
    // Larger than the largest UDP payload, so no datagram is cut short.
    std::vector<char> buffer (65536);
    while (running.load())
    {
        // Waits at most 2 ms, so reports and delayed replies keep going out when nothing arrives,
        // and stop() is noticed soon.
        pollfd p { socketFd, POLLIN, 0 };
        ::poll (&p, 1, 2);
        for (;;)
        {
            sockaddr_in from {};
            iovec data { buffer.data(), buffer.size() };
            alignas (cmsghdr) char control[CMSG_SPACE (sizeof (in_pktinfo)) + CMSG_SPACE (sizeof (timespec))] {};
            // Built anew for each datagram, because recvmsg overwrites the name and control
            // lengths with what it filled in, and reusing them could leave too little room for the
            // next one.
            msghdr message {};
            message.msg_name = &from;
            message.msg_namelen = sizeof (from);
            message.msg_iov = &data;
            message.msg_iovlen = 1;
            message.msg_control = control;
            message.msg_controllen = sizeof (control);
            const ssize_t n = ::recvmsg (socketFd, &message, 0);
            // Normally the queue is empty; any other error also ends this round, and the next poll
            // tries again. An empty datagram returns 0 and is still logged.
            if (n < 0)
                break;
            // Address and port stay in network byte order here and in the client lists, so
            // sendBytes() copies them as they are. They are converted only for the log.
            const Endpoint sender { from.sin_addr.s_addr, from.sin_port };
            // The local address the datagram reached: for a broadcast, the address of the
            // interface it arrived on.
            uint32_t reached = 0;
            for (cmsghdr* c = CMSG_FIRSTHDR (&message); c != nullptr; c = CMSG_NXTHDR (&message, c))
                if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO)
                {
                    in_pktinfo info {};
                    std::memcpy (&info, CMSG_DATA (c), sizeof (info));
                    reached = info.ipi_spec_dst.s_addr;
                }

            Received entry;
            entry.time = arrivalTime (message);
            entry.fromAddress = addressText (sender.address);
            entry.fromPort = ntohs (sender.port);
            entry.bytes.assign (buffer.data(), buffer.data() + n);
            // A datagram that does not parse is still logged with its raw bytes and sender, with
            // address and type tags left empty.
            OscMessageView view;
            if (parseOscMessage (buffer.data(), static_cast<int> (n), view))
            {
                entry.address = view.address;
                entry.typeTags = view.typeTags;
            }
            if (options.verbose)
                std::printf ("%s:%d %s ,%s\n", entry.fromAddress.c_str(), entry.fromPort, entry.address.c_str(), entry.typeTags.c_str());
            {
                std::lock_guard<std::mutex> lock (stateLock);
                // Needed only when bound to all addresses: the client expects answers from the
                // address it wrote to, and sendBytes() looks that up here. With one bound address
                // the socket already answers from it.
                if (reached != 0 && options.bindAddress == "0.0.0.0")
                    localAddresses[sender] = reached;
                handleDatagram (buffer.data(), static_cast<int> (n), sender, reached);
            }
            // Logged once handled, so that a test that saw it arrive also sees its effect.
            {
                std::lock_guard<std::mutex> lock (logLock);
                log.push_back (std::move (entry));
            }
            // Wakes waitForReceived() after logLock is released, so the waiting thread can take it
            // at once.
            logChanged.notify_all();
        }
        // Reports go out once per round, after the waiting datagrams were handled, so a
        // subscription gets its first report in the round that received it.
        std::lock_guard<std::mutex> lock (stateLock);
        sendReports (Clock::now());
    }
}

//==============================================================================
// Requests

void ConsoleSim::handleDatagram (const char* data, int length, const Endpoint& from, uint32_t reached)
{
    // Runs on the simulator's thread with stateLock held by run(), as do the methods it calls;
    // none of them may take that lock again.
    OscMessageView view;
    if (! parseOscMessage (data, length, view))
        return;
    const std::string address (view.address);
    const std::string tags (view.typeTags);
    std::vector<OscArgument> args;
    forEachOscArgument (view, [&args] (const OscArgument& a) {
        args.push_back (a);
        return true;
    });
    // A message with fewer readable arguments than type tags is dropped whole. The branches below
    // rely on this: once the tags are "s", args[0] exists.
    if (args.size() != tags.size())
        return;
    const auto now = Clock::now();

    if (address == "/xinfo")
    {
        // This answer and the one to "/status" go out through sendBytes(), so they are not
        // numbered as replies and the faults that withhold, delay or double a reply do not touch
        // them.
        const auto reply = stringsMessage ("/xinfo", { claimedAddress (reached), options.name, options.model, faults.badFirmware.load() ? "3.07" : options.firmware });
        sendBytes (from, reply.data(), reply.size());
    }
    else if (address == "/status")
    {
        const auto reply = stringsMessage ("/status", { "active", claimedAddress (reached), faults.wrongName.load() ? options.name + "X" : options.name });
        sendBytes (from, reply.data(), reply.size());
    }
    else if (address == "/xremote")
    {
        // Asking again moves the end of the client's time forward. A client that stays silent for
        // kClientLifetimeMs is dropped by sendReports() and gets no more pushed changes.
        remoteClients[from] = now + std::chrono::milliseconds (kClientLifetimeMs);
    }
    else if (address == "/formatsubscribe" || address == "/batchsubscribe")
    {
        handleSubscribe (data, length, address == "/batchsubscribe", from);
    }
    else if (address == "/renew")
    {
        if (tags == "s")
        {
            // The key holds the sender as well as the name, so a client renews its own
            // subscriptions only. A name without a subscription is ignored and creates none.
            auto it = subscriptions.find ({ from, std::string (args[0].s) });
            if (it != subscriptions.end())
                it->second.expires = now + std::chrono::milliseconds (kClientLifetimeMs);
        }
    }
    else if (address == "/unsubscribe")
    {
        // With a name only that subscription ends. Without arguments the client loses all its
        // subscriptions and its pushed changes too.
        if (tags == "s")
        {
            subscriptions.erase ({ from, std::string (args[0].s) });
        }
        else if (tags.empty())
        {
            remoteClients.erase (from);
            // erase() returns the next entry, since the erased iterator is no longer valid.
            for (auto it = subscriptions.begin(); it != subscriptions.end();)
                it = it->first.first == from ? subscriptions.erase (it) : std::next (it);
        }
    }
    else if (address == "/node")
    {
        if (tags != "s")
            return;
        // An unknown path gets no answer at all, and so uses up no reply number.
        Cnode* node = lookup (*tree, args[0].s);
        if (node == nullptr)
            return;
        if (faults.malformedBeforeReplies.load())
            for (Malformed kind : { Malformed::Truncated, Malformed::OversizedBlob, Malformed::BadTypeTags, Malformed::NoNulInAddress })
                sendMalformedLocked (kind, from);
        const std::string line = nodeLine (*node);
        sendReply (from, stringsMessage ("node", { line }));
    }
    else if (address == "/")
    {
        if (tags == "s")
            handleNodeTextLine (std::string (args[0].s), data, length, from);
    }
    else if (address == "/showdump")
    {
        // The console's show, each container as one message with its leading leaves.
        sendShowContainers (*tree->consoleShow, 0, from);
    }
    else if (! address.empty() && address[0] == '/' && ! tags.empty())
    {
        // A leaf or container message: applied silently (show commands and unknown addresses
        // resolve to no node and only land in the log).
        if (Cnode* node = lookup (*tree, address))
            handleLeafMessage (data, length, *node);
    }
}

void ConsoleSim::handleLeafMessage (const char* data, int length, Cnode& node)
{
    OscMessageView view;
    if (! parseOscMessage (data, length, view))
        return;
    // A leaf takes the first argument itself; a container hands its arguments to its children in
    // order, one each, until a child is no leaf.
    Cnode* target = node.isLeaf() ? &node : node.firstChildOrNull();
    std::vector<Cparam*> changed;
    forEachOscArgument (view, [&] (const OscArgument& a) {
        Cparam* leaf = leafOf (target);
        if (leaf == nullptr)
            return false;
        // The old value is kept for comparison, so that only leaves that really changed are
        // echoed; a message repeating the current value causes no push.
        const int before = leaf->getValue();
        const std::string beforeText = leaf->getString();
        // An integer is the step itself. A float is a fraction of the range: 0.75 with a highest
        // step of 160 gives step 120. A string sent to a leaf that is not text changes nothing but
        // still uses up that leaf's place, while a float that is not finite, or another type, ends
        // the message there. Earlier arguments stay applied.
        if (a.tag == 'i')
            leaf->setValue (a.i);
        else if (a.tag == 'f' && std::isfinite (a.f))
            leaf->setValue (static_cast<int> (std::lround (static_cast<double> (a.f) * leaf->getMaxStep())));
        else if (a.tag == 's' && leaf->getType() == NodeType::Text)
            leaf->setText (std::string (a.s).c_str());
        else if (a.tag != 's')
            return false;
        if (leaf->getValue() != before || leaf->getString() != beforeText)
            changed.push_back (leaf);
        // After a single leaf there is no next target, so a second argument ends the walk.
        target = node.isLeaf() ? nullptr : target->nextSiblingOrNull();
        return true;
    });
    if (faults.echoChanges.load())
        for (Cparam* leaf : changed)
            pushLeaf (*leaf);
}

void ConsoleSim::handleNodeTextLine (const std::string& line, const char* data, int length, const Endpoint& from)
{
    // "ch/01/mix ON -10.0 ...", possibly ending in a line feed.
    size_t pathEnd = 0;
    // The path runs to the first white space: "ch/01/mix ON -10.0" splits into "ch/01/mix" and the
    // values ON and -10.0. A line without values leaves the node as it is.
    while (pathEnd < line.size() && ! std::isspace (static_cast<unsigned char> (line[pathEnd])))
        ++pathEnd;
    if (Cnode* node = lookup (*tree, std::string_view (line).substr (0, pathEnd)))
    {
        const auto values = splitValues (std::string_view (line).substr (pathEnd));
        size_t next = 0;
        applyValueTexts (*node, values, next);
    }
    // The echo repeats the received bytes exactly, and it is sent even when the path was unknown,
    // so it shows arrival and not that a value was set.
    if (! faults.noSlashEcho.load())
        sendReply (from, std::vector<char> (data, data + length));
}

void ConsoleSim::handleSubscribe (const char* data, int length, bool batch, const Endpoint& from)
{
    OscMessageView view;
    if (! parseOscMessage (data, length, view))
        return;
    // Accepts one or more strings after the alias, then three integers: in "sssiii" the first tag
    // that is not s stands at 3, which is the length less 3. The length test comes first, because
    // comparing at size - 3 in a shorter text would start beyond its end.
    const std::string tags (view.typeTags);
    // "/formatsubscribe" ,s s... iii and "/batchsubscribe" ,ssiii
    if (tags.size() < 5 || tags.compare (tags.size() - 3, 3, "iii") != 0 || tags.find_first_not_of ('s') != tags.size() - 3
        || (batch && tags != "ssiii"))
        return;
    // handleDatagram() has already matched the argument count to the tags, so the first argument
    // and the last three are there.
    std::vector<OscArgument> args;
    forEachOscArgument (view, [&args] (const OscArgument& a) {
        args.push_back (a);
        return true;
    });
    const std::string alias (args[0].s);
    Subscription s;
    s.first = args[args.size() - 3].i;
    s.last = args[args.size() - 2].i;
    // The last argument counts report ticks, so 2 means every second tick. Zero and negative
    // values count as one, which keeps the period above zero.
    s.periodMs = std::max (1, args.back().i) * kReportTickMs;
    if (batch)
    {
        if (alias.rfind ("meters/", 0) != 0)
            return;
        s.kind = ReportKind::Meters;
        // Skips the 7 characters of "meters/", so "meters/6" is set 6. The range is checked here
        // because sendReport() uses the number as an index into kMeterSetSizes without looking
        // again.
        s.meterSet = std::atoi (alias.c_str() + 7);
        if (s.meterSet < 0 || s.meterSet > 16)
            return;
    }
    else if (alias == "hidden/states")
        s.kind = ReportKind::States;
    else if (alias == "hidden/solo")
        s.kind = ReportKind::Solo;
    else if (alias == "hidden/prefs")
        s.kind = ReportKind::Prefs;
    else if (alias.rfind ("usb/dirnames", 0) == 0)
        s.kind = ReportKind::UsbNames;
    else
        return;

    const auto now = Clock::now();
    s.expires = now + std::chrono::milliseconds (kClientLifetimeMs);
    // Sender and alias together make the key: one client can hold several subscriptions, and two
    // clients the same alias, each with its own period and end.
    const auto key = std::make_pair (from, alias);
    auto existing = subscriptions.find (key);
    // A repeated subscription replaces the old one without delaying its next report.
    s.nextReport = existing != subscriptions.end() ? existing->second.nextReport : now;
    subscriptions[key] = s;
}

//==============================================================================
// Reports and sends

void ConsoleSim::sendReports (Clock::time_point now)
{
    // Clients whose time has run out go first. The loop steps by erase()'s result, as removing an
    // entry invalidates its iterator.
    for (auto it = remoteClients.begin(); it != remoteClients.end();)
        it = it->second < now ? remoteClients.erase (it) : std::next (it);

    for (auto it = delayed.begin(); it != delayed.end();)
    {
        // Goes out directly and not through sendReply(), which would give it a new number and
        // could hold it back again.
        if (it->due <= now)
        {
            sendBytes (it->to, it->bytes.data(), it->bytes.size());
            it = delayed.erase (it);
        }
        else
        {
            ++it;
        }
    }

    for (auto it = subscriptions.begin(); it != subscriptions.end();)
    {
        Subscription& s = it->second;
        // Checked before the report is due, so an expired subscription does not get one last
        // report.
        if (s.expires < now)
        {
            it = subscriptions.erase (it);
            continue;
        }
        if (s.nextReport <= now)
        {
            // Counted from now and not from the time it was due, so a late round skips ahead
            // instead of sending a burst to catch up. This happens also while states reports are
            // stopped, so they resume at their usual pace.
            s.nextReport = now + std::chrono::milliseconds (s.periodMs);
            if (! (s.kind == ReportKind::States && faults.stopStatesReports.load()))
                sendReport (it->first.first, it->first.second, s);
        }
        ++it;
    }
}

void ConsoleSim::sendReport (const Endpoint& to, const std::string& alias, const Subscription& s)
{
    const bool wrong = faults.wrongBlobSizes.load();
    std::vector<unsigned char> blob;
    // The reports carry what this console holds (a key solo, a solo switch or a preference it was
    // sent stays so in every later report), each value where the editor's decoder reads it; what
    // it keeps no leaf for reads 0. A report of the wrong size carries no values.
    auto putValue = [&blob, wrong] (size_t offset, const Cparam* leaf, int width) {
        // The blob is filled with zeros beforehand, so returning here leaves the field at 0. With
        // a wrong size it also keeps writes at the normal offsets from running past the shorter
        // blob.
        if (wrong || leaf == nullptr)
            return;
        // Fields of 4 bytes are integers and other widths are text. At most width - 1 bytes are
        // copied, which leaves the closing zero in place: a field of 32 takes up to 31 characters.
        if (width == 4)
        {
            putLittleEndian (blob, offset, leaf->getValue());
            return;
        }
        const std::string text = leaf->getString(); // zero-terminated in its field
        std::memcpy (blob.data() + offset, text.data(), std::min (text.size(), static_cast<size_t> (width - 1)));
    };
    switch (s.kind)
    {
        case ReportKind::States:
        {
            blob.assign (wrong ? 200 : 204, 0);
            // The first word counts the words after it: 204 bytes are 51 words, so it says 50. In
            // the shorter blob it says 49 and agrees with that size.
            putLittleEndian (blob, 0, static_cast<int32_t> (blob.size() / 4 - 1));
            size_t offset = 4;
            for (const reports::StatesField& field : reports::kStatesFields)
            {
                putValue (offset, field.inLocalTree ? nullptr : leafOf (lookup (*tree, field.path())), field.bytes);
                // Moves on for fields without a leaf too, or each later field would land in the
                // wrong place.
                offset += static_cast<size_t> (field.bytes);
            }
            break;
        }
        case ReportKind::Solo:
            blob.assign (wrong ? 320 : 324, 0);
            putLittleEndian (blob, 0, static_cast<int32_t> (blob.size() / 4 - 1));
            for (int k = 0; k < reports::kSoloValues; ++k)
                putValue (4 + 4 * static_cast<size_t> (k), tree->stat->soloSwitches[static_cast<size_t> (k)], 4);
            break;
        case ReportKind::Prefs:
            blob.assign (wrong ? 56 : 60, 0);
            putLittleEndian (blob, 0, static_cast<int32_t> (blob.size() / 4 - 1));
            for (int k = 0; k < reports::kPrefsValues; ++k)
                putValue (4 + 4 * static_cast<size_t> (k), leafOf (lookup (*tree, reports::kPrefsAddresses[k])), 4);
            break;
        case ReportKind::UsbNames:
        {
            // This console has no folder on a stick (its states report gives no entries): the
            // names it reports are empty.
            const int names = std::clamp (s.last - s.first, 0, 43);
            // Each name has 32 bytes: a request from 0 to 10 gives 10 names, a blob of 324 bytes
            // and a count of 80. The number was limited to 0 to 43, so a reversed range gives the
            // count word alone.
            blob.assign (4 + 32 * static_cast<size_t> (names), 0);
            putLittleEndian (blob, 0, static_cast<int32_t> (blob.size() / 4 - 1));
            break;
        }
        case ReportKind::Meters:
        {
            const int count = kMeterSetSizes[s.meterSet];
            blob.assign (4 * static_cast<size_t> (count + 1), 0);
            // For meters the wrong-size fault leaves the blob as long as it should be and makes
            // the count one too small, so the two contradict each other.
            putLittleEndian (blob, 0, wrong ? count - 1 : count);
            const bool changing = faults.changingMeters.load();
            for (int k = 0; k < count; ++k)
                putLittleEndian (blob, 4 * static_cast<size_t> (k + 1),
                                 changing ? static_cast<int32_t> (meterCounter + static_cast<uint32_t> (k)) : restingMeterWord (s.meterSet, k));
            // The next report then differs in every word: a counter of 5 gives 5, 6, 7 and so on,
            // and the one after it 6, 7, 8. The counter is shared by all meter sets and clients.
            if (changing)
                ++meterCounter;
            break;
        }
    }
    const auto message = blobMessage (alias, blob);
    sendBytes (to, message.data(), message.size());
}

void ConsoleSim::sendShowContainers (const Cnode& node, int depth, const Endpoint& to)
{
    if (node.isLeaf())
        return;
    const Cnode* first = node.firstChildOrNull();
    // findExact is called on a non-const node, hence the cast; the node is only searched.
    const Cnode* hasData = const_cast<Cnode&> (node).findExact ("hasdata", 7);
    // The show's header and cue position, and the entries marked as holding data.
    const bool send = hasData != nullptr ? hasData->isLeaf() && static_cast<const Cparam*> (hasData)->getValue() == 1 : depth <= 2;
    // A container that begins with another container has no leading leaves and would make an empty
    // message. Its children are still visited below, as are those of an entry marked as holding no
    // data.
    if (send && first != nullptr && first->isLeaf())
    {
        const auto message = containerMessage (node);
        sendBytes (to, message.data(), message.size());
    }
    for (const Cnode* c = first; c != nullptr; c = c->nextSiblingOrNull())
        sendShowContainers (*c, depth + 1, to);
}

// Numbers the replies from 1, and withheld and delayed ones count too, so a test can aim at a
// given one. Withholding from 3 with a count of 2 drops replies 3 and 4 and lets 5 through; a
// count of 0 works as 1. With the delay set to 0 no reply matches, as no number is 0.
void ConsoleSim::sendReply (const Endpoint& to, std::vector<char> bytes)
{
    const int number = ++replyCount;
    const int withheld = faults.withholdReply.load();
    if (withheld > 0 && number >= withheld && number < withheld + std::max (1, faults.withholdCount.load()))
        return;
    if (number == faults.delayReply.load())
    {
        delayed.push_back ({ Clock::now() + std::chrono::milliseconds (faults.delayMs.load()), to, std::move (bytes) });
        return;
    }
    sendBytes (to, bytes.data(), bytes.size());
    if (faults.duplicateReplies.load())
        sendBytes (to, bytes.data(), bytes.size());
}

bool ConsoleSim::startFlood (FloodKind kind, int perSecond, int seconds, const std::string& fromAddress)
{
    // Ends and joins an earlier flood first. This must come before the new thread is assigned,
    // because assigning over a std::thread that is still joinable ends the program.
    stopFlood();
    if (! running.load() || perSecond <= 0 || seconds <= 0)
        return false;
    int fd = socketFd;
    int own = -1;
    if (kind == FloodKind::foreignFaders)
    {
        bool inUse = false;
        // Bound to another address but to the simulator's own port, so the clients see messages
        // that differ from the console's in the source address alone. The flood thread closes this
        // socket when it is done.
        own = openBoundSocket (fromAddress, options.port, inUse);
        if (own < 0)
            return false;
        fd = own;
    }
    // Set before the thread starts, or its loop could see false and end without sending.
    flooding.store (true);
    floodThread = std::thread ([this, kind, perSecond, seconds, fd, own] {
        runFlood (kind, perSecond, seconds, fd);
        if (own >= 0)
            ::close (own);
        flooding.store (false);
    });
    return true;
}

// The join is needed also after a flood that ended by itself, as its thread stays joinable until
// then.
void ConsoleSim::stopFlood()
{
    flooding.store (false);
    if (floodThread.joinable())
        floodThread.join();
}

void ConsoleSim::runFlood (FloodKind kind, int perSecond, int seconds, int fd)
{
    // What goes out, in turn: a report of every meter set, or fader changes to every channel that
    // would each move the fader.
    std::vector<std::vector<char>> messages;
    if (kind == FloodKind::meterReports)
    {
        for (int set = 0; set < static_cast<int> (std::size (kMeterSetSizes)); ++set)
        {
            std::vector<unsigned char> blob (4 * static_cast<size_t> (kMeterSetSizes[set] + 1), 0);
            putLittleEndian (blob, 0, kMeterSetSizes[set]);
            for (int k = 0; k < kMeterSetSizes[set]; ++k)
            {
                // Levels run from 0.25 to 0.6875 in eight steps, shifted by the set number, so
                // neighbouring meters show different values.
                const float level = 0.25f + 0.5f * static_cast<float> ((k + set) % 8) / 8.0f;
                std::memcpy (blob.data() + 4 * (k + 1), &level, 4);
            }
            messages.push_back (blobMessage ("meters/" + std::to_string (set), blob));
        }
    }
    else
    {
        // Gives 64 messages, with 0.2 and 0.8 next to each other for each channel. Sent in a
        // circle, each one finds its fader at the other value and so moves it.
        for (int channel = 1; channel <= 32; ++channel)
            for (const float value : { 0.2f, 0.8f })
            {
                char address[32];
                std::snprintf (address, sizeof (address), "/ch/%02d/mix/fader", channel);
                std::vector<char> buffer (kMaxDatagram);
                osc::OutboundPacketStream out (buffer.data(), buffer.size());
                out << osc::BeginMessage (address) << value << osc::EndMessage;
                messages.emplace_back (out.Data(), out.Data() + out.Size());
            }
    }

    const auto start = Clock::now();
    const auto end = start + std::chrono::seconds (seconds);
    std::vector<Endpoint> clients;
    auto nextClients = start;
    long long done = 0;
    for (auto now = start; flooding.load() && now < end; now = Clock::now())
    {
        // The client list is copied every 100 ms, so the lock is held only briefly and the sends
        // below do not hold up the simulator's thread. A client that comes or goes is noticed with
        // that delay.
        if (now >= nextClients)
        {
            std::lock_guard<std::mutex> lock (stateLock);
            clients.clear();
            for (const auto& [client, expires] : remoteClients)
                clients.push_back (client);
            nextClients = now + std::chrono::milliseconds (100);
        }
        // What is due follows from the time passed, not from the number of sleeps: at 2000 a
        // second, 10 ms after the start 20 messages are due. A late wake-up is made good in the
        // next round.
        const long long due = std::chrono::duration_cast<std::chrono::microseconds> (now - start).count() * perSecond / 1000000;
        for (; done < due && flooding.load(); ++done)
        {
            // Every client gets each message, so the rate holds per client. The count also rises
            // while there are none, so the first one to appear is not hit by a backlog.
            const auto& m = messages[static_cast<size_t> (done) % messages.size()];
            for (const Endpoint& to : clients)
            {
                sockaddr_in a {};
                a.sin_family = AF_INET;
                a.sin_addr.s_addr = to.address;
                a.sin_port = to.port;
                // Sent past sendBytes(), so faults such as frozen do not hold the flood back, and
                // it is counted apart in floodSent.
                if (::sendto (fd, m.data(), m.size(), 0, reinterpret_cast<const sockaddr*> (&a), sizeof (a)) >= 0)
                    ++floodSent;
            }
        }
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
    }
}

void ConsoleSim::sendBytes (const Endpoint& to, const char* bytes, size_t length)
{
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = to.address;
    a.sin_port = to.port;
    const int fd = faults.foreignPort.load() ? foreignFd : socketFd;
    // Nothing leaves and sent does not rise, but requests are still applied and logged: to its
    // clients the console has simply gone silent.
    if (faults.frozen.load())
        return;
    // An iovec has no const form; sendmsg only reads from it.
    iovec data { const_cast<char*> (bytes), length };
    msghdr message {};
    message.msg_name = &a;
    message.msg_namelen = sizeof (a);
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    // Bound to every address, it answers from the address the client talks to.
    alignas (cmsghdr) char control[CMSG_SPACE (sizeof (in_pktinfo))] {};
    // Callers hold stateLock, which guards this table.
    if (const auto local = localAddresses.find (to); local != localAddresses.end())
    {
        message.msg_control = control;
        message.msg_controllen = sizeof (control);
        cmsghdr* c = CMSG_FIRSTHDR (&message);
        c->cmsg_level = IPPROTO_IP;
        c->cmsg_type = IP_PKTINFO;
        c->cmsg_len = CMSG_LEN (sizeof (in_pktinfo));
        in_pktinfo info {};
        // On sending, this field sets the datagram's source address; the interface index stays 0,
        // which leaves the route to the kernel.
        info.ipi_spec_dst.s_addr = local->second;
        std::memcpy (CMSG_DATA (c), &info, sizeof (info));
    }
    if (::sendmsg (fd, &message, 0) >= 0)
        ++sent;
}

// Goes to every registered client, also to the one whose message caused the change.
void ConsoleSim::pushLeaf (const Cparam& leaf)
{
    const auto message = leafMessage (leaf);
    for (const auto& [client, expires] : remoteClients)
        sendBytes (client, message.data(), message.size());
}

std::string ConsoleSim::claimedAddress (uint32_t reached) const
{
    std::string own = options.claimedAddress.empty() ? options.bindAddress : options.claimedAddress;
    if (options.claimedAddress.empty() && own == "0.0.0.0" && reached != 0)
        own = addressText (reached);
    if (! faults.wrongAddress.load())
        return own;
    // Another loopback address, so that nothing that trusts the claim leaves the machine.
    in_addr a {};
    inet_pton (AF_INET, own.c_str(), &a);
    const uint32_t host = ntohl (a.s_addr);
    // Changes only the last byte and keeps it within 1 to 254: 5 becomes 6, and 254 becomes 1. The
    // result always differs from the address given.
    a.s_addr = htonl ((host & 0xffffff00u) | (((host & 0xffu) % 254u) + 1u));
    return addressText (a.s_addr);
}

void ConsoleSim::sendMalformedLocked (Malformed kind, const Endpoint& to)
{
    std::vector<char> bytes;
    // Lengths are passed by hand, because the messages contain nulls at which a plain C string
    // would end.
    auto append = [&bytes] (const void* p, size_t n) { bytes.insert (bytes.end(), static_cast<const char*> (p), static_cast<const char*> (p) + n); };
    switch (kind)
    {
        case Malformed::Truncated:
            append ("/ch/01/mix/fader\0\0\0\0,f\0\0", 24); // the float itself is missing
            break;
        case Malformed::OversizedBlob:
            // The blob claims 0x7ffffff0 bytes and only 4 follow.
            append ("hidden/states\0\0\0,b\0\0\x7f\xff\xff\xf0\0\0\0\0", 28);
            break;
        case Malformed::BadTypeTags:
            // The type tags lack their leading comma; the two floats after them are complete.
            append ("/ch/01/mix/fader\0\0\0\0ff\0\0\x3f\0\0\0\x3f\0\0\0", 32);
            break;
        case Malformed::NoNulInAddress:
            // Ends right after the 16th character, so a reader looking for the address's null runs
            // into the end of the datagram.
            append ("/ch/01/mix/fader", 16);
            break;
    }
    sendBytes (to, bytes.data(), bytes.size());
}

//==============================================================================
// Test-side access

bool ConsoleSim::setValueText (const char* path, const char* text)
{
    // Needed here as well, because this runs on the caller's thread and not on the simulator's.
    NoPosting quiet;
    std::lock_guard<std::mutex> lock (stateLock);
    Cparam* leaf = leafOf (lookup (*tree, path));
    if (leaf == nullptr || ! leaf->setText (text))
        return false;
    // Pushed even when the text set equals the old value, unlike the echo in handleLeafMessage().
    // The result is false, with nothing sent, when the path is no leaf or the leaf refuses the
    // text.
    pushLeaf (*leaf);
    return true;
}

std::string ConsoleSim::valueText (const char* path) const
{
    std::lock_guard<std::mutex> lock (stateLock);
    const Cparam* leaf = leafOf (lookup (*tree, path));
    return leaf != nullptr ? leaf->valueText() : std::string();
}

int ConsoleSim::stepOf (const char* path) const
{
    std::lock_guard<std::mutex> lock (stateLock);
    const Cparam* leaf = leafOf (lookup (*tree, path));
    // Gives -1 for a path that is unknown or no leaf.
    return leaf != nullptr ? leaf->getValue() : -1;
}

std::vector<Received> ConsoleSim::received() const
{
    std::lock_guard<std::mutex> lock (logLock);
    // A copy, so the caller can go through it while more datagrams arrive.
    return log;
}

size_t ConsoleSim::countReceived (std::string_view address) const
{
    std::lock_guard<std::mutex> lock (logLock);
    return static_cast<size_t> (std::count_if (log.begin(), log.end(), [&] (const Received& r) { return r.address == address; }));
}

// The given function runs with logLock held, so it must not call received(), countReceived() or
// another method that takes this lock.
size_t ConsoleSim::countReceived (const std::function<bool (const Received&)>& matches) const
{
    std::lock_guard<std::mutex> lock (logLock);
    return static_cast<size_t> (std::count_if (log.begin(), log.end(), matches));
}

bool ConsoleSim::waitForReceived (std::string_view address, size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock (logLock);
    // Counts the whole log since it was last cleared, not just new arrivals, so it returns at once
    // when enough are there already. To wait for a fresh message, clear the log first or ask for
    // one more than counted before. False means the time ran out.
    return logChanged.wait_for (lock, std::chrono::milliseconds (timeoutMs), [&] {
        return static_cast<size_t> (std::count_if (log.begin(), log.end(), [&] (const Received& r) { return r.address == address; })) >= count;
    });
}

void ConsoleSim::clearReceived()
{
    std::lock_guard<std::mutex> lock (logLock);
    log.clear();
}

size_t ConsoleSim::remoteClientCount() const
{
    std::lock_guard<std::mutex> lock (stateLock);
    // Includes a client whose time is over until the next sendReports() removes it.
    return remoteClients.size();
}

int ConsoleSim::replyCountSoFar() const
{
    std::lock_guard<std::mutex> lock (stateLock);
    return replyCount;
}

size_t ConsoleSim::subscriptionCount() const
{
    std::lock_guard<std::mutex> lock (stateLock);
    return subscriptions.size();
}

void ConsoleSim::sendMalformed (Malformed kind, const std::string& toAddress, int toPort)
{
    in_addr a {};
    // Text that is no IPv4 address is ignored and nothing is sent.
    if (inet_pton (AF_INET, toAddress.c_str(), &a) != 1)
        return;
    std::lock_guard<std::mutex> lock (stateLock);
    // The port is given in host byte order and converted here, since Endpoint holds network order.
    sendMalformedLocked (kind, { a.s_addr, htons (static_cast<uint16_t> (toPort)) });
}
} // namespace consolesim
