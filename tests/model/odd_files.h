#pragma once
// Files in the data folder that are not what the editor writes there: a named pipe nobody
// writes, a symbolic link to an endless device, a sparse file far over the size limit, a Unix
// socket (which the framework's File::isDirectory takes for a folder), an empty file and a file
// nobody may read (mode 000). Each is made in place of the file at the path (its folders made
// first).

#include <juce_core/juce_core.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace oddfiles
{
enum class Kind
{
    Fifo,
    LinkToDevZero,
    Sparse,
    Socket,
    Empty,
    Unreadable
};

inline const char* name (Kind kind)
{
    switch (kind)
    {
        case Kind::Fifo: return "a named pipe";
        case Kind::LinkToDevZero: return "a link to /dev/zero";
        case Kind::Sparse: return "a sparse 3 GB file";
        case Kind::Socket: return "a Unix socket";
        case Kind::Empty: return "an empty file";
        case Kind::Unreadable: return "an unreadable file (mode 000)";
    }
    return "";
}

// A Unix socket bound at the path, left behind by a closed listener. A socket's path is short, so
// it is bound in a new folder of its own under /tmp and then moved to the path.
inline bool makeSocket (const std::string& path)
{
    char folder[] = "/tmp/z74-socketXXXXXX";
    if (::mkdtemp (folder) == nullptr)
        return false;
    const std::string bound = std::string (folder) + "/s";
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy (address.sun_path, bound.c_str(), bound.size() + 1);
    const int fd = ::socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool made = fd >= 0 && ::bind (fd, reinterpret_cast<const sockaddr*> (&address), sizeof (address)) == 0
                      && std::rename (bound.c_str(), path.c_str()) == 0;
    if (fd >= 0)
        ::close (fd);
    ::unlink (bound.c_str());
    ::rmdir (folder);
    return made;
}

// True when the file was made. An unreadable file holds text.
inline bool make (const juce::File& file, Kind kind, const std::string& text = "#\n")
{
    file.getParentDirectory().createDirectory();
    const std::string path = file.getFullPathName().toStdString();
    ::unlink (path.c_str());
    switch (kind)
    {
        case Kind::Fifo:
            return ::mkfifo (path.c_str(), 0600) == 0;
        case Kind::LinkToDevZero:
            return ::symlink ("/dev/zero", path.c_str()) == 0;
        case Kind::Sparse:
        {
            const int fd = ::open (path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            const bool made = fd >= 0 && ::ftruncate (fd, static_cast<off_t> (3) * 1024 * 1024 * 1024) == 0;
            if (fd >= 0)
                ::close (fd);
            return made;
        }
        case Kind::Socket:
            return makeSocket (path);
        case Kind::Empty:
        case Kind::Unreadable:
        {
            const std::string held = kind == Kind::Empty ? std::string() : text;
            const int fd = ::open (path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            const bool made = fd >= 0 && ::write (fd, held.data(), held.size()) == static_cast<ssize_t> (held.size());
            if (fd >= 0)
                ::close (fd);
            return made && (kind == Kind::Empty || ::chmod (path.c_str(), 0) == 0);
        }
    }
    return false;
}

// Whether the file at the path is still that kind of file (not followed, for the link).
inline bool is (const juce::File& file, Kind kind)
{
    struct stat info {};
    if (::lstat (file.getFullPathName().toRawUTF8(), &info) != 0)
        return false;
    switch (kind)
    {
        case Kind::Fifo: return S_ISFIFO (info.st_mode);
        case Kind::LinkToDevZero: return S_ISLNK (info.st_mode);
        case Kind::Sparse: return S_ISREG (info.st_mode) && info.st_size == static_cast<off_t> (3) * 1024 * 1024 * 1024;
        case Kind::Socket: return S_ISSOCK (info.st_mode);
        case Kind::Empty: return S_ISREG (info.st_mode) && info.st_size == 0;
        case Kind::Unreadable: return S_ISREG (info.st_mode) && (info.st_mode & 07777) == 0;
    }
    return false;
}

// The files that are no regular file within the size limit.
inline constexpr Kind kAll[] = { Kind::Fifo, Kind::LinkToDevZero, Kind::Sparse, Kind::Socket };
// Files that are there but give no text at all, as a reader finds them: empty, far over the size
// limit, a link to an endless device, and unreadable (see WithoutReadOverride).
inline constexpr Kind kTextless[] = { Kind::Empty, Kind::Sparse, Kind::LinkToDevZero, Kind::Unreadable };

// Mode 000 keeps no one out who runs as root, as the tests may: while a WithoutReadOverride
// lives, the thread that made it lacks the two capabilities by which root reads any file
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), so that an unreadable file cannot be read, as for any
// other user. Every other file stays readable as its mode lets its owner read it, and a thread
// that lacks the capabilities anyway is not changed.
class WithoutReadOverride
{
public:
    WithoutReadOverride()
    {
        if (::syscall (SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct without[2] = { saved[0], saved[1] };
        without[0].effective &= ~(CAP_TO_MASK (CAP_DAC_OVERRIDE) | CAP_TO_MASK (CAP_DAC_READ_SEARCH));
        dropped = ::syscall (SYS_capset, &header, without) == 0;
    }
    ~WithoutReadOverride()
    {
        if (dropped)
            ::syscall (SYS_capset, &header, saved);
    }
    WithoutReadOverride (const WithoutReadOverride&) = delete;
    WithoutReadOverride& operator= (const WithoutReadOverride&) = delete;

private:
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct saved[2] {};
    bool dropped = false;
};
} // namespace oddfiles
