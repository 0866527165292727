#pragma once
// Files in the data folder that are not what the editor writes there: a named pipe nobody
// writes, a symbolic link to an endless device, a sparse file far over the size limit. Each is
// made in place of the file at the path (its folders made first).

#include <juce_core/juce_core.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace oddfiles
{
enum class Kind
{
    Fifo,
    LinkToDevZero,
    Sparse
};

inline const char* name (Kind kind)
{
    switch (kind)
    {
        case Kind::Fifo: return "a named pipe";
        case Kind::LinkToDevZero: return "a link to /dev/zero";
        case Kind::Sparse: return "a sparse 3 GB file";
    }
    return "";
}

// True when the file was made.
inline bool make (const juce::File& file, Kind kind)
{
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    const std::string path = file.getFullPathName().toStdString();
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
    }
    return false;
}

inline constexpr Kind kAll[] = { Kind::Fifo, Kind::LinkToDevZero, Kind::Sparse };
} // namespace oddfiles
