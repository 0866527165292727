#pragma once
// A program started by the end-to-end harness (the editor): its own environment, its output in
// a log file, and an exit that the harness waits for with a limit. A program still running when
// the object goes is ended (SIGTERM, then SIGKILL).

#include "tests/e2e/desktop.h"

#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e
{
class Process
{
public:
    // Where the program's standard error goes: the log file, or a pipe whose reading end is
    // closed, as when its reader has exited (a remote session whose link dropped, a launcher that
    // closed its end): a write to it fails, or ends a program that does not ignore SIGPIPE.
    enum class Errors
    {
        toLog,
        toPipeWithoutReader
    };

    // Runs the program with this process's environment changed by the given entries (an empty
    // value removes the variable); standard output goes to the log file, standard error as given.
    Process (const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment, const std::string& logPath,
             Errors errors = Errors::toLog);
    ~Process();
    Process (const Process&) = delete;
    Process& operator= (const Process&) = delete;

    bool started() const { return pid > 0; }
    bool running();
    // Stops the program and what it started where they are (SIGSTOP), as a busy machine leaves
    // them without a turn, or lets them go on (SIGCONT). The object's end stops them for good.
    void pause (bool stopped);
    // Sends the program alone the signal, as the system asks a program to quit (SIGTERM at a
    // logout or a shutdown, SIGHUP when its terminal closes).
    void signal (int number);
    // The exit status once the program has ended within the limit (a signal counts as 128 +
    // its number); empty while it still runs.
    std::optional<int> waitForExit (Millis limit);
    const std::string& logPath() const { return log; }
    // The last lines of the log.
    std::string logTail (int lines = 30) const;
    // Prints every thread's stack of the program, while it runs, to the standard output (where
    // a debugger is installed): what a program that does not end waits for.
    void printStacks() const;

private:
    void reap (int status);

    pid_t pid = -1;
    std::optional<int> exitStatus;
    std::string log;
};
} // namespace e2e
