#pragma once
// A disk that is full, whoever runs the tests (a read-only file or folder stops no one running as
// root): while a FullDisk lives, the process can make no file larger than the room given. A
// write past it fails (EFBIG) instead of ending the process (SIGXFSZ); reading is not affected.

#include <sys/resource.h>

#include <csignal>

class FullDisk
{
public:
    explicit FullDisk (rlim_t room)
        : previousHandler (std::signal (SIGXFSZ, SIG_IGN))
    {
        getrlimit (RLIMIT_FSIZE, &previous);
        const rlimit small { room, previous.rlim_max };
        setrlimit (RLIMIT_FSIZE, &small);
    }
    ~FullDisk()
    {
        setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }
    FullDisk (const FullDisk&) = delete;
    FullDisk& operator= (const FullDisk&) = delete;

private:
    void (*previousHandler) (int);
    rlimit previous {};
};
