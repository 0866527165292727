#include "app/systemquit.h"

#include "link/platform.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <iterator>
#include <unistd.h>

#if JUCE_LINUX || JUCE_BSD
namespace
{
constexpr int kSignals[] = { SIGTERM, SIGHUP, SIGINT };
// The handlers there were before the object (one exists at a time).
struct sigaction previous[std::size (kSignals)];

struct sigaction ignoring()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset (&ignore.sa_mask);
    return ignore;
}

// As the process starts (a static initialiser, before the framework's initialisation puts its
// own handler on SIGINT): which of the signals the program was started to ignore. SIGPIPE is
// ignored from then on.
struct AtStart
{
    bool ignored[std::size (kSignals)] {};

    AtStart()
    {
        for (size_t i = 0; i < std::size (kSignals); ++i)
        {
            struct sigaction now {};
            ignored[i] = sigaction (kSignals[i], nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
        }
        const struct sigaction ignore = ignoring();
        sigaction (SIGPIPE, &ignore, nullptr);
    }
};
const AtStart atStart;

// The signal the handler raises. It lasts as long as the process: a handler still running on
// another thread as the object goes must not write to a file that has been closed meanwhile, or
// to another one opened since under the same number.
platform::WakeSignal& raised()
{
    static platform::WakeSignal signal;
    return signal;
}

// The handle the handler writes to while the object exists, else -1.
std::atomic<int> raisedHandle { -1 };
static_assert (std::atomic<int>::is_always_lock_free);

void onSignal (int)
{
    const int savedErrno = errno;
    if (const int handle = raisedHandle.load(); handle >= 0)
    {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write (handle, &one, sizeof (one));
    }
    errno = savedErrno;
}

void take (int handle)
{
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t taken = ::read (handle, &count, sizeof (count));
}
} // namespace
#endif

SystemQuitRequests::SystemQuitRequests (std::function<void()> quitToCall) : quit (std::move (quitToCall))
{
#if JUCE_LINUX || JUCE_BSD
    const int handle = raised().handle();
    if (handle < 0)
        return;
    // A raise left over from an earlier object's time is not a request to this one.
    take (handle);
    juce::LinuxEventLoop::registerFdCallback (handle, [this] (int h) {
        take (h);
        if (quit)
            quit();
    });
    raisedHandle.store (handle);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset (&action.sa_mask);
    // The other threads' system calls that the signal interrupts go on where they can.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size (kSignals); ++i)
    {
        sigaction (kSignals[i], &action, &previous[i]);
        // A signal the editor was started to ignore stays ignored, also once the object has
        // gone: the framework's handler that took an ignored SIGINT's place does not come back.
        if (atStart.ignored[i] || previous[i].sa_handler == SIG_IGN)
        {
            previous[i] = ignoring();
            sigaction (kSignals[i], &previous[i], nullptr);
        }
    }
    handling = true;
#endif
}

SystemQuitRequests::~SystemQuitRequests()
{
#if JUCE_LINUX || JUCE_BSD
    if (! handling)
        return;
    for (size_t i = 0; i < std::size (kSignals); ++i)
        sigaction (kSignals[i], &previous[i], nullptr);
    raisedHandle.store (-1);
    juce::LinuxEventLoop::unregisterFdCallback (raised().handle());
#endif
}
