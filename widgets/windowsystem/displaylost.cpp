#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/displaylost.h"

#include "widgets/windowsystem/x11.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace windowsystem
{
namespace
{
std::atomic<bool> lost { false };

#if JUCE_LINUX || JUCE_BSD
void (*programHandler)() = nullptr;
XIOErrorHandler before = nullptr;
bool installed = false;

int onLostConnection (::Display* d)
{
    if (! lost.load() && d == x11::display())
    {
        lost.store (true);
        if (programHandler != nullptr)
            programHandler();
    }
    return before != nullptr ? before (d) : 0;
}

void install()
{
    if (programHandler == nullptr || installed || x11::display() == nullptr)
        return;
    before = juce::X11Symbols::getInstance()->xSetIOErrorHandler (&onLostConnection);
    installed = true;
}

// The standard error stream while the framework connects: a pipe whose reading end is held here.
std::atomic<bool> connecting { false };
int heldError = -1;
int savedError = -1;

void holdError()
{
    int ends[2];
    std::fflush (stderr);
    // Not blocking: what does not fit in the pipe is lost, and never stops the connect.
    if (::pipe2 (ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    savedError = ::fcntl (STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (savedError < 0 || ::dup2 (ends[1], STDERR_FILENO) < 0)
    {
        if (savedError >= 0)
            ::close (savedError);
        savedError = -1;
        ::close (ends[0]);
        ::close (ends[1]);
        return;
    }
    ::close (ends[1]);
    heldError = ends[0];
}

// Writes what was held, a text written twice in a row (once at each of the framework's attempts)
// once, on lines of its own.
void releaseError()
{
    if (savedError < 0)
        return;
    std::fflush (stderr);
    ::dup2 (savedError, STDERR_FILENO);
    ::close (savedError);
    savedError = -1;
    std::string held;
    char buffer[4096];
    for (ssize_t n; (n = ::read (heldError, buffer, sizeof buffer)) > 0;)
        held.append (buffer, static_cast<size_t> (n));
    ::close (heldError);
    heldError = -1;
    if (held.empty())
        return;
    const size_t half = held.size() / 2;
    if (held.size() % 2 == 0 && held.compare (0, half, held, half, half) == 0)
        held.resize (half);
    if (held.back() != '\n')
        held += '\n';
    for (size_t written = 0; written < held.size();)
    {
        const ssize_t n = ::write (STDERR_FILENO, held.data() + written, held.size() - written);
        if (n <= 0)
            break;
        written += static_cast<size_t> (n);
    }
}

// The client library's exit after a connection lost while the framework connects (the only exit
// there: the framework's handler of X errors ignores them all).
void lostWhileConnecting()
{
    if (! connecting.exchange (false))
        return;
    lost.store (true);
    releaseError();
    if (programHandler != nullptr)
        programHandler();
}
#endif
} // namespace

void onDisplayLost (void (*handler)())
{
#if JUCE_LINUX || JUCE_BSD
    programHandler = handler;
    if (handler != nullptr)
        install();
    else if (installed)
    {
        if (x11::display() != nullptr)
            juce::X11Symbols::getInstance()->xSetIOErrorHandler (before);
        installed = false;
    }
#else
    (void) handler;
#endif
}

bool displayLost() { return lost.load(); }

FrameworkConnecting::FrameworkConnecting()
{
#if JUCE_LINUX || JUCE_BSD
    static const bool registered = std::atexit (&lostWhileConnecting) == 0;
    (void) registered;
    holdError();
    connecting.store (true);
#endif
}

FrameworkConnecting::~FrameworkConnecting()
{
#if JUCE_LINUX || JUCE_BSD
    connecting.store (false);
    releaseError();
    install();
#endif
}
} // namespace windowsystem
