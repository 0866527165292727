// The displays of the start-up test (tests/app/display_at_start.sh), from outside the editor.
//
//   display_helper hold FREE
//     Takes every client slot of the display DISPLAY names but FREE (0 or 1), says "ready" once
//     the server has let the freed one go, then "shown" once another client shows a window (on a
//     connection it holds, so that it needs no slot of its own). It holds them until it ends.
//   display_helper cut SERVER_SOCKET BYTES
//     A display that passes each connection on to the server's socket and cuts it (both ways) as
//     the client sends more than that many bytes, what the server sent until then passed on: it
//     says "display N" (127.0.0.1:N, a TCP display), then for each connection cut "cut". A
//     connection that ends before says "ended after B" (the bytes the client sent).

#include <X11/Xlib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
int hold (int free)
{
    Display* watch = XOpenDisplay (nullptr);
    if (watch == nullptr)
        return 1;
    const Window root = DefaultRootWindow (watch);
    XSelectInput (watch, root, SubstructureNotifyMask);
    XSync (watch, False);
    std::vector<Display*> held;
    while (Display* d = XOpenDisplay (nullptr))
        held.push_back (d);
    if (free > 0 && ! held.empty())
    {
        // The server has let the slot go once it has destroyed what the client made.
        Display* last = held.back();
        held.pop_back();
        const Window mark = XCreateSimpleWindow (last, DefaultRootWindow (last), 0, 0, 1, 1, 0, 0, 0);
        XSync (last, False);
        XCloseDisplay (last);
        for (XEvent e;;)
        {
            XNextEvent (watch, &e);
            if (e.type == DestroyNotify && e.xdestroywindow.window == mark)
                break;
        }
    }
    std::printf ("ready\n");
    std::fflush (stdout);
    for (XEvent e;;)
    {
        XNextEvent (watch, &e);
        if (e.type == MapNotify && e.xmap.event == root)
        {
            std::printf ("shown\n");
            std::fflush (stdout);
        }
    }
}

bool writeAll (int to, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t n = ::write (to, data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t> (n);
    }
    return true;
}

struct Relay
{
    int client = -1, server = -1;
    long sent = 0;
};

int cut (const char* serverSocket, long bytes)
{
    std::signal (SIGPIPE, SIG_IGN);
    const int listener = ::socket (AF_INET, SOCK_STREAM, 0);
    const int reuse = 1;
    ::setsockopt (listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    int number = 100;
    for (; number < 1000; ++number)
    {
        address.sin_port = htons (static_cast<uint16_t> (6000 + number));
        if (::bind (listener, reinterpret_cast<sockaddr*> (&address), sizeof address) == 0)
            break;
    }
    if (number == 1000 || ::listen (listener, 8) != 0)
        return 1;
    std::printf ("display %d\n", number);
    std::fflush (stdout);
    std::vector<Relay> relays;
    for (;;)
    {
        std::vector<pollfd> polled { { listener, POLLIN, 0 } };
        for (const Relay& r : relays)
        {
            polled.push_back ({ r.client, POLLIN, 0 });
            polled.push_back ({ r.server, POLLIN, 0 });
        }
        if (::poll (polled.data(), polled.size(), -1) < 0)
            continue;
        const size_t polledRelays = relays.size();
        if (polled[0].revents & POLLIN)
        {
            Relay r;
            r.client = ::accept (listener, nullptr, nullptr);
            r.server = ::socket (AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un to {};
            to.sun_family = AF_UNIX;
            std::strncpy (to.sun_path, serverSocket, sizeof to.sun_path - 1);
            if (r.client >= 0 && ::connect (r.server, reinterpret_cast<sockaddr*> (&to), sizeof to) == 0)
                relays.push_back (r);
            else
            {
                ::close (r.client);
                ::close (r.server);
            }
        }
        for (size_t i = 0; i < polledRelays; ++i)
        {
            Relay& r = relays[i];
            bool end = false;
            char buffer[65536];
            if (polled[1 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR))
            {
                const ssize_t n = ::read (r.client, buffer, sizeof buffer);
                if (n <= 0)
                {
                    std::printf ("ended after %ld\n", r.sent);
                    end = true;
                }
                else
                {
                    const long passed = std::min<long> (n, bytes - r.sent);
                    end = ! writeAll (r.server, buffer, static_cast<size_t> (passed));
                    r.sent += passed;
                    if (passed < n && ! end)
                    {
                        std::printf ("cut\n");
                        end = true;
                    }
                }
            }
            if (! end && (polled[2 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR)))
            {
                const ssize_t n = ::read (r.server, buffer, sizeof buffer);
                end = n <= 0 || ! writeAll (r.client, buffer, static_cast<size_t> (n));
            }
            if (end)
            {
                std::fflush (stdout);
                ::shutdown (r.client, SHUT_RDWR);
                ::close (r.client);
                ::close (r.server);
                r.client = -1;
            }
        }
        std::erase_if (relays, [] (const Relay& r) { return r.client < 0; });
    }
}
} // namespace

int main (int argc, char** argv)
{
    if (argc == 3 && std::strcmp (argv[1], "hold") == 0)
        return hold (std::atoi (argv[2]));
    if (argc == 4 && std::strcmp (argv[1], "cut") == 0)
        return cut (argv[2], std::atol (argv[3]));
    std::fprintf (stderr, "usage: display_helper hold FREE | cut SERVER_SOCKET BYTES\n");
    return 2;
}
