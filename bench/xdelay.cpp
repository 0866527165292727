// A display that answers as an X server far away: it listens as display :N and passes every
// connection on to the real server's local socket, holding what goes each way for a given time
// (a link with that latency each way, as a remote X server or an "ssh -X" session gives), and
// counts the round trips: the replies the server sends, those to requests that a client sent
// together (before it had any of their replies) counted once.
//
//   xdelay LISTEN_DISPLAY_NUMBER SERVER_DISPLAY_NUMBER DELAY_MS
//
// It holds the display number as an X server does (the lock file /tmp/.X<N>-lock, made only where
// no other program holds it), so that it never takes a number in use; "auto" for the listening
// number takes the first free one from 100 up. It prints "listening :N" once clients may connect
// (with the number it took), and at each SIGUSR1 the totals so far over all
// connections on one line: "trips=T replies=R events=E errors=G", then "replies" and the replies
// to each kind of request ("KIND:N"), then "trips" and the round trips that each kind of request
// began (the first of the requests sent together that was answered). A kind is the request's name
// where it is one of the core protocol's that have a reply, the extension's name (as the client
// asked for it, spaces as "_") for an extension's request, else the request's code. It ends at SIGTERM or SIGINT.

#include <algorithm>
#include <array>
#include <map>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t reportAsked = 0;
volatile std::sig_atomic_t endAsked = 0;

struct Totals
{
    long long trips = 0, replies = 0, events = 0, errors = 0;
} totals;

// Bytes on their way one direction, each chunk held until its time.
struct Pipe
{
    struct Chunk
    {
        Clock::time_point due;
        std::string bytes;
        size_t sent = 0;
        bool answers = false; // it holds a reply
    };
    long long answersDelivered = 0; // chunks holding a reply written to the receiver
    std::deque<Chunk> waiting;
    bool closed = false; // the sender has closed its side
};

// A number of 2 or 4 bytes in the connection's byte order.
uint32_t numberAt (const std::string& s, size_t at, int bytes, bool bigEndian)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | static_cast<uint32_t> (static_cast<unsigned char> (s[at + static_cast<size_t> (bigEndian ? i : bytes - 1 - i)]));
    return v;
}

// The client's side of one connection, read request by request (the setup block first), so that
// each reply is known by the request it answers: the number of replies to each request code, and
// of round trips begun by each.
std::map<int, long long> repliesByRequest, tripsByRequest;

// The request code of QueryExtension, and the names of the extensions the server answered for, by
// their major code (the same for every connection to the one server).
constexpr int kQueryExtension = 98;
std::map<int, std::string> extensionNames;

// The kind of request of a code: the core protocol's requests that have a reply by name.
std::string kindOf (int code)
{
    static const std::map<int, const char*> core {
        { 3, "GetWindowAttributes" }, { 14, "GetGeometry" },     { 15, "QueryTree" },        { 16, "InternAtom" },
        { 17, "GetAtomName" },         { 20, "GetProperty" },     { 21, "ListProperties" },   { 23, "GetSelectionOwner" },
        { 26, "GrabPointer" },         { 31, "GrabKeyboard" },    { 38, "QueryPointer" },     { 39, "GetMotionEvents" },
        { 40, "TranslateCoordinates" }, { 43, "GetInputFocus" },  { 44, "QueryKeymap" },      { 47, "QueryFont" },
        { 48, "QueryTextExtents" },    { 49, "ListFonts" },       { 52, "GetFontPath" },      { 73, "GetImage" },
        { 83, "ListInstalledColormaps" }, { 84, "AllocColor" },   { 85, "AllocNamedColor" },  { 91, "QueryColors" },
        { 92, "LookupColor" },         { 97, "QueryBestSize" },   { 98, "QueryExtension" },   { 99, "ListExtensions" },
        { 101, "GetKeyboardMapping" }, { 103, "GetKeyboardControl" }, { 106, "GetPointerControl" }, { 108, "GetScreenSaver" },
        { 110, "ListHosts" },          { 116, "SetPointerMapping" }, { 117, "GetPointerMapping" }, { 118, "SetModifierMapping" },
        { 119, "GetModifierMapping" },
    };
    if (const auto name = core.find (code); name != core.end())
        return name->second;
    if (const auto name = extensionNames.find (code); name != extensionNames.end())
        return name->second;
    return std::to_string (code);
}

struct ClientStream
{
    bool bigEndian = false;
    bool setupDone = false;
    std::string pending;
    uint16_t sequence = 0;
    std::array<unsigned char, 65536> codeOf {}; // the request code of each sequence number
    std::map<uint16_t, std::string> extensionAsked; // the name asked for by each QueryExtension not yet answered
    // How many chunks holding replies had reached the client when it sent each request.
    std::array<long long, 65536> sentAfter {};
    const Pipe* answers = nullptr;

    uint32_t number (size_t at, int bytes) const { return numberAt (pending, at, bytes, bigEndian); }

    void take (const char* data, size_t size)
    {
        if (pending.empty() && ! setupDone && size > 0)
            bigEndian = data[0] == 'B';
        pending.append (data, size);
        size_t at = 0;
        for (;;)
        {
            if (! setupDone)
            {
                if (pending.size() - at < 12)
                    break;
                const size_t name = number (at + 6, 2), auth = number (at + 8, 2);
                const size_t length = 12 + (name + 3) / 4 * 4 + (auth + 3) / 4 * 4;
                if (pending.size() - at < length)
                    break;
                at += length;
                setupDone = true;
                continue;
            }
            if (pending.size() - at < 4)
                break;
            size_t length = 4 * static_cast<size_t> (number (at + 2, 2));
            if (length == 0)
            {
                if (pending.size() - at < 8)
                    break;
                length = 4 * static_cast<size_t> (number (at + 4, 4));
            }
            if (pending.size() - at < length)
                break;
            codeOf[++sequence] = static_cast<unsigned char> (pending[at]);
            if (codeOf[sequence] == kQueryExtension && length >= 8)
                extensionAsked[sequence] = pending.substr (at + 8, std::min<size_t> (number (at + 4, 2), length - 8));
            sentAfter[sequence] = answers != nullptr ? answers->answersDelivered : 0;
            at += length;
        }
        pending.erase (0, at);
    }
};

// The server's side of one connection, read message by message: the setup block first, then
// replies (type 1, 32 bytes and 4 for each unit of their length), errors and events (32 bytes; a
// generic event, type 35, carries a length as a reply does).
struct ServerStream
{
    ClientStream* requests = nullptr;
    long long lastTrip = -1; // the replies the client had had when it sent the request of the last round trip
    bool answered = false; // the last chunk read held a reply
    bool bigEndian = false;
    bool setupDone = false;
    std::string pending;

    uint32_t number32 (const std::string& s, size_t at) const { return numberAt (s, at, 4, bigEndian); }
    uint32_t number16 (const std::string& s, size_t at) const { return numberAt (s, at, 2, bigEndian); }

    void take (const char* data, size_t size)
    {
        pending.append (data, size);
        size_t at = 0;
        for (;;)
        {
            if (! setupDone)
            {
                if (pending.size() - at < 8)
                    break;
                const size_t length = 8 + 4 * static_cast<size_t> (number16 (pending, at + 6));
                if (pending.size() - at < length)
                    break;
                at += length;
                setupDone = true;
                continue;
            }
            if (pending.size() - at < 32)
                break;
            const auto type = static_cast<unsigned char> (pending[at]) & 0x7f;
            size_t length = 32;
            if (type == 1 || type == 35)
                length += 4 * static_cast<size_t> (number32 (pending, at + 4));
            if (pending.size() - at < length)
                break;
            if (type == 1)
            {
                ++totals.replies;
                answered = true;
                if (requests != nullptr)
                {
                    const auto sequence = static_cast<uint16_t> (number16 (pending, at + 2));
                    const int code = requests->codeOf[sequence];
                    ++repliesByRequest[code];
                    // Requests sent together, before the client had any of their replies, are
                    // one round trip.
                    if (requests->sentAfter[sequence] != lastTrip)
                    {
                        ++totals.trips;
                        ++tripsByRequest[code];
                        lastTrip = requests->sentAfter[sequence];
                    }
                    if (const auto asked = requests->extensionAsked.find (sequence); asked != requests->extensionAsked.end())
                    {
                        // Present (byte 8), with its major code (byte 9).
                        if (pending[at + 8] != 0)
                        {
                            std::string name = asked->second;
                            std::replace (name.begin(), name.end(), ' ', '_');
                            extensionNames[static_cast<unsigned char> (pending[at + 9])] = name;
                        }
                        requests->extensionAsked.erase (asked);
                    }
                }
            }
            else if (type == 0)
                ++totals.errors;
            else
                ++totals.events;
            at += length;
        }
        pending.erase (0, at);
    }
};

struct Connection
{
    int client = -1, server = -1;
    Pipe up, down; // client to server, server to client
    ServerStream stream;
    ClientStream requests;
};

sockaddr_un addressOf (const std::string& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::snprintf (address.sun_path, sizeof (address.sun_path), "%s", path.c_str());
    return address;
}

int listenOn (const std::string& path)
{
    const int s = ::socket (AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = addressOf (path);
    ::unlink (path.c_str());
    if (s < 0 || ::bind (s, reinterpret_cast<const sockaddr*> (&address), sizeof (address)) != 0 || ::listen (s, 16) != 0)
    {
        std::fprintf (stderr, "xdelay: cannot listen at %s: %s\n", path.c_str(), std::strerror (errno));
        std::exit (1);
    }
    return s;
}

int connectTo (const std::string& path)
{
    const int s = ::socket (AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = addressOf (path);
    if (s < 0 || ::connect (s, reinterpret_cast<const sockaddr*> (&address), sizeof (address)) != 0)
    {
        if (s >= 0)
            ::close (s);
        return -1;
    }
    return s;
}

// Reads what the socket has into the pipe, due after the delay; false once it has closed.
bool readInto (int from, Pipe& pipe, Clock::duration delay, std::string* copy)
{
    char buffer[65536];
    const ssize_t n = ::read (from, buffer, sizeof (buffer));
    if (n <= 0)
    {
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            return true;
        pipe.closed = true;
        return false;
    }
    pipe.waiting.push_back ({ Clock::now() + delay, std::string (buffer, static_cast<size_t> (n)), 0 });
    if (copy != nullptr)
        copy->assign (buffer, static_cast<size_t> (n));
    return true;
}

// Writes what is due; false where the receiver has gone.
bool writeDue (int to, Pipe& pipe)
{
    const auto now = Clock::now();
    while (! pipe.waiting.empty() && pipe.waiting.front().due <= now)
    {
        auto& chunk = pipe.waiting.front();
        const ssize_t n = ::write (to, chunk.bytes.data() + chunk.sent, chunk.bytes.size() - chunk.sent);
        if (n < 0)
            return errno == EINTR || errno == EAGAIN;
        chunk.sent += static_cast<size_t> (n);
        if (chunk.sent < chunk.bytes.size())
            return true;
        if (chunk.answers)
            ++pipe.answersDelivered;
        pipe.waiting.pop_front();
    }
    return true;
}

// The lock file of an X server's display number: it holds the number while the program that made
// it runs (its process number, as X servers write it). One left by a program that has ended is
// taken over.
std::string lockPath (int number) { return "/tmp/.X" + std::to_string (number) + "-lock"; }

bool holdNumber (int number)
{
    const std::string path = lockPath (number);
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const int fd = ::open (path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
        if (fd >= 0)
        {
            char text[16];
            const int length = std::snprintf (text, sizeof (text), "%10d\n", static_cast<int> (::getpid()));
            const bool written = ::write (fd, text, static_cast<size_t> (length)) == length;
            ::close (fd);
            if (! written)
                ::unlink (path.c_str());
            return written;
        }
        if (errno != EEXIST)
            return false;
        // Held: by a program that still runs, or one that has ended without removing it.
        char text[16] {};
        const int held = ::open (path.c_str(), O_RDONLY);
        if (held < 0)
            return false;
        const ssize_t n = ::read (held, text, sizeof (text) - 1);
        ::close (held);
        const long owner = n > 0 ? std::strtol (text, nullptr, 10) : 0;
        if (owner <= 0 || ::kill (static_cast<pid_t> (owner), 0) == 0 || errno != ESRCH)
            return false;
        ::unlink (path.c_str());
    }
    return false;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf (stderr, "usage: xdelay LISTEN_DISPLAY_NUMBER SERVER_DISPLAY_NUMBER DELAY_MS\n");
        return 2;
    }
    int number = -1;
    if (std::strcmp (argv[1], "auto") == 0)
    {
        for (int n = 100; n < 1000 && number < 0; ++n)
            if (::access (("/tmp/.X11-unix/X" + std::to_string (n)).c_str(), F_OK) != 0 && holdNumber (n))
                number = n;
    }
    else if (holdNumber (std::atoi (argv[1])))
        number = std::atoi (argv[1]);
    if (number < 0)
    {
        std::fprintf (stderr, "xdelay: display number %s is in use (or none is free)\n", argv[1]);
        return 1;
    }
    const std::string listenPath = "/tmp/.X11-unix/X" + std::to_string (number);
    const std::string serverPath = std::string ("/tmp/.X11-unix/X") + argv[2];
    const auto delay = std::chrono::duration_cast<Clock::duration> (std::chrono::duration<double, std::milli> (std::atof (argv[3])));

    struct sigaction report {};
    report.sa_handler = [] (int) { reportAsked = 1; };
    ::sigaction (SIGUSR1, &report, nullptr);
    struct sigaction end {};
    end.sa_handler = [] (int) { endAsked = 1; };
    ::sigaction (SIGTERM, &end, nullptr);
    ::sigaction (SIGINT, &end, nullptr);
    std::signal (SIGPIPE, SIG_IGN);

    const int listener = listenOn (listenPath);
    std::printf ("listening :%d\n", number);
    std::fflush (stdout);
    std::vector<std::unique_ptr<Connection>> connections;

    while (endAsked == 0)
    {
        if (reportAsked != 0)
        {
            reportAsked = 0;
            std::printf ("trips=%lld replies=%lld events=%lld errors=%lld", totals.trips, totals.replies, totals.events, totals.errors);
            for (const auto* counts : { &repliesByRequest, &tripsByRequest })
            {
                std::printf (counts == &repliesByRequest ? " replies" : " trips");
                for (const auto& [code, count] : *counts)
                    std::printf (" %s:%lld", kindOf (code).c_str(), count);
            }
            std::printf ("\n");
            std::fflush (stdout);
        }
        std::vector<pollfd> fds { { listener, POLLIN, 0 } };
        const auto now = Clock::now();
        auto next = Clock::time_point::max();
        // A socket is asked whether it takes more only once its first chunk is due.
        const auto wants = [&now, &next] (const Pipe& pipe) -> short {
            if (pipe.waiting.empty())
                return 0;
            if (pipe.waiting.front().due <= now)
                return POLLOUT;
            next = std::min (next, pipe.waiting.front().due);
            return 0;
        };
        for (const auto& c : connections)
        {
            fds.push_back ({ c->client, static_cast<short> (POLLIN | wants (c->down)), 0 });
            fds.push_back ({ c->server, static_cast<short> (POLLIN | wants (c->up)), 0 });
        }
        auto wait = std::chrono::duration_cast<std::chrono::nanoseconds> (std::chrono::milliseconds (200));
        if (next != Clock::time_point::max())
            wait = std::clamp (std::chrono::duration_cast<std::chrono::nanoseconds> (next - now), std::chrono::nanoseconds (0), wait);
        const timespec timeout { static_cast<time_t> (wait.count() / 1000000000), static_cast<long> (wait.count() % 1000000000) };
        if (::ppoll (fds.data(), fds.size(), &timeout, nullptr) < 0 && errno != EINTR)
            break;

        if ((fds[0].revents & POLLIN) != 0)
        {
            const int client = ::accept (listener, nullptr, nullptr);
            const int server = client >= 0 ? connectTo (serverPath) : -1;
            if (server >= 0)
            {
                ::fcntl (client, F_SETFL, O_NONBLOCK);
                ::fcntl (server, F_SETFL, O_NONBLOCK);
                auto c = std::make_unique<Connection>();
                c->stream.requests = &c->requests;
                c->requests.answers = &c->down;
                c->client = client;
                c->server = server;
                connections.push_back (std::move (c));
            }
            else if (client >= 0)
                ::close (client);
        }
        for (size_t i = 0; i < connections.size() && 1 + 2 * i + 1 < fds.size(); ++i)
        {
            Connection& c = *connections[i];
            if ((fds[1 + 2 * i].revents & (POLLIN | POLLHUP)) != 0 && ! c.up.closed)
            {
                std::string got;
                if (readInto (c.client, c.up, delay, &got) && ! got.empty())
                {
                    if (! c.requests.setupDone && c.requests.pending.empty() && ! got.empty())
                        c.stream.bigEndian = got[0] == 'B';
                    c.requests.take (got.data(), got.size());
                }
            }
            if ((fds[2 + 2 * i].revents & (POLLIN | POLLHUP)) != 0 && ! c.down.closed)
            {
                std::string got;
                if (readInto (c.server, c.down, delay, &got) && ! got.empty())
                {
                    c.stream.answered = false;
                    c.stream.take (got.data(), got.size());
                    c.down.waiting.back().answers = c.stream.answered;
                }
            }
        }
        for (auto& c : connections)
        {
            writeDue (c->server, c->up);
            writeDue (c->client, c->down);
        }
        // A connection ends once either side has closed and nothing is left to pass on.
        connections.erase (std::remove_if (connections.begin(), connections.end(),
                                           [] (const std::unique_ptr<Connection>& c) {
                                               const bool done = (c->up.closed && c->up.waiting.empty()) || (c->down.closed && c->down.waiting.empty());
                                               if (done)
                                               {
                                                   ::close (c->client);
                                                   ::close (c->server);
                                               }
                                               return done;
                                           }),
                           connections.end());
    }
    ::unlink (listenPath.c_str());
    ::unlink (lockPath (number).c_str());
    return 0;
}
