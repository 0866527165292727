/*
 * Starts a child program with fork and exec in a process group of its own, then follows it by its
 * pid until its exit status has been collected. The status is kept once collected, and from then
 * on no signal is sent and no wait is made, since the system may give the pid to another process.
 * Both running() and the destructor collect it through reap(), and waitForExit() polls running().
 */
#include "tests/e2e/process.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace e2e
{
namespace
{
constexpr Millis kTerminateLimit { 5000 };
}

Process::Process (const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment, const std::string& logPath,
                  Errors errors)
    : log (logPath)
{
    // With no arguments pid stays -1, so started() is false and the other methods leave processes
    // alone.
    if (arguments.empty())
        return;
    // Everything the child needs is prepared before the fork.
    std::vector<std::string> envText;
    // Inherited entries that the caller names are left out here, so a name never appears twice in
    // the child's environment.
    for (char** e = environ; *e != nullptr; ++e)
    {
        const std::string entry (*e);
        const std::string name = entry.substr (0, entry.find ('='));
        if (environment.count (name) == 0)
            envText.push_back (entry);
    }
    for (const auto& [name, value] : environment)
        if (! value.empty())
            envText.push_back (name + "=" + value);
    // These arrays only point into arguments and envText, so neither may change before the exec.
    std::vector<char*> argv, envp;
    for (const std::string& a : arguments)
        argv.push_back (const_cast<char*> (a.c_str()));
    argv.push_back (nullptr);
    for (const std::string& e : envText)
        envp.push_back (const_cast<char*> (e.c_str()));
    envp.push_back (nullptr);

    // Close-on-exec drops this descriptor in the child, while the copies that dup2 makes on 1 and
    // 2 stay open.
    const int logFd = ::open (log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int errorPipe[2] = { -1, -1 };
    if (errors == Errors::toPipeWithoutReader && ::pipe2 (errorPipe, O_CLOEXEC) == 0)
        ::close (errorPipe[0]);
    pid = ::fork();
    if (pid == 0)
    {
        if (logFd >= 0)
        {
            ::dup2 (logFd, 1);
            ::dup2 (logFd, 2);
        }
        // Comes after the log's dup2 calls, so that only standard error leaves the log.
        if (errorPipe[1] >= 0)
            ::dup2 (errorPipe[1], 2);
        ::setpgid (0, 0);
        // A program without a folder is looked for on the search path.
        ::execvpe (argv[0], argv.data(), envp.data());
        ::_exit (127);
    }
    if (logFd >= 0)
        ::close (logFd);
    if (errorPipe[1] >= 0)
        ::close (errorPipe[1]);
}

Process::~Process()
{
    if (pid <= 0 || exitStatus.has_value())
        return;
    // The program and what it started (its process group).
    ::kill (-pid, SIGTERM);
    ::kill (-pid, SIGCONT); // a stopped program ends only once it goes on
    if (! waitForExit (kTerminateLimit).has_value())
    {
        ::kill (-pid, SIGKILL);
        int status = 0;
        if (::waitpid (pid, &status, 0) == pid)
            reap (status);
    }
}

// An exit with 3 gives 3; an end by SIGKILL (9) gives 137.
void Process::reap (int status)
{
    if (WIFEXITED (status))
        exitStatus = WEXITSTATUS (status);
    else if (WIFSIGNALED (status))
        exitStatus = 128 + WTERMSIG (status);
    else
        exitStatus = -1;
}

void Process::pause (bool stopped)
{
    if (pid > 0 && ! exitStatus.has_value())
        ::kill (-pid, stopped ? SIGSTOP : SIGCONT);
}

void Process::signal (int number)
{
    if (pid > 0 && ! exitStatus.has_value())
        ::kill (pid, number);
}

bool Process::running()
{
    if (pid <= 0 || exitStatus.has_value())
        return false;
    int status = 0;
    // WNOHANG returns 0 while the child lives, and a child stopped by pause() also counts as
    // running.
    if (::waitpid (pid, &status, WNOHANG) == pid)
    {
        reap (status);
        return false;
    }
    return true;
}

std::optional<int> Process::waitForExit (Millis limit)
{
    waitUntil ([this] { return ! running(); }, limit);
    return exitStatus;
}

std::string Process::logTail (int lines) const
{
    std::ifstream in (log);
    std::vector<std::string> all;
    for (std::string line; std::getline (in, line);)
        all.push_back (line);
    std::ostringstream out;
    // With 100 lines and a limit of 30 it starts at index 70; the comparison keeps the unsigned
    // subtraction from wrapping for a shorter log.
    for (size_t i = all.size() > static_cast<size_t> (lines) ? all.size() - static_cast<size_t> (lines) : 0; i < all.size(); ++i)
        out << all[i] << "\n";
    return out.str();
}
void Process::printStacks() const
{
    if (pid <= 0 || exitStatus.has_value())
        return;
    const std::string command = "command -v gdb >/dev/null && gdb -p " + std::to_string (pid)
                                + " -batch -ex 'thread apply all bt 30' 2>&1 | grep -v '^\\[New LWP'";
    // Flushed first, so that text already buffered here comes before what the shell writes.
    std::fflush (stdout);
    if (std::system (command.c_str()) != 0)
        std::printf ("e2e: no stacks (no debugger, or it could not attach)\n");
    std::fflush (stdout);
}
} // namespace e2e
