/*
 * Interposes three directory calls and forwards each to the next definition. The constructor
 * records a folder's device and inode; fdopendir enters matching streams in a shared map, readdir
 * looks them up there to decide whether to fail, and closedir removes them. One mutex guards this
 * state, which all instances share, so a second instance would replace the first's folder.
 */
#include "tests/model/failing_folder_reads.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>

namespace
{
struct Faults
{
    std::mutex lock;
    bool armed = false;
    dev_t device = 0;
    ino_t inode = 0;
    // The listings of the folder that are open, with whether each returned an entry.
    std::map<DIR*, bool> listings;
    int failures = 0;
};

Faults& faults()
{
    static Faults f;
    return f;
}

template <typename Call>
Call systemCall (const char* name)
{
    // RTLD_NEXT skips this executable's own definition; a plain call by name would recurse.
    return reinterpret_cast<Call> (::dlsym (RTLD_NEXT, name));
}

bool isDots (const char* name) { return std::strcmp (name, ".") == 0 || std::strcmp (name, "..") == 0; }
} // namespace

extern "C" DIR* fdopendir (int fd)
{
    static const auto next = systemCall<DIR* (*) (int)> ("fdopendir");
    DIR* listing = next (fd);
    Faults& f = faults();
    std::lock_guard<std::mutex> hold (f.lock);
    struct stat info {};
    // Comparing device and inode matches the folder however its path was spelled.
    if (listing != nullptr && f.armed && ::fstat (fd, &info) == 0 && info.st_dev == f.device && info.st_ino == f.inode)
        f.listings[listing] = false;
    return listing;
}

extern "C" struct dirent* readdir (DIR* listing)
{
    static const auto next = systemCall<struct dirent* (*) (DIR*)> ("readdir");
    Faults& f = faults();
    std::unique_lock<std::mutex> hold (f.lock);
    const auto failing = f.listings.find (listing);
    if (failing == f.listings.end())
    {
        hold.unlock();
        return next (listing);
    }
    if (failing->second)
    {
        ++f.failures;
        errno = EIO;
        return nullptr;
    }
    struct dirent* entry = next (listing);
    // Dot entries don't count: after ".", ".." and "a", the fourth read fails. A folder without
    // other entries ends normally.
    failing->second = entry != nullptr && ! isDots (entry->d_name);
    return entry;
}

extern "C" int closedir (DIR* listing)
{
    static const auto next = systemCall<int (*) (DIR*)> ("closedir");
    {
        Faults& f = faults();
        std::lock_guard<std::mutex> hold (f.lock);
        // Erased before the real close, since another thread's new stream may reuse the address
        // once it is freed.
        f.listings.erase (listing);
    }
    return next (listing);
}

FailingFolderReads::FailingFolderReads (const juce::File& folder)
{
    struct stat info {};
    Faults& f = faults();
    std::lock_guard<std::mutex> hold (f.lock);
    f.armed = ::stat (folder.getFullPathName().toRawUTF8(), &info) == 0;
    f.device = info.st_dev;
    f.inode = info.st_ino;
    f.failures = 0;
}

FailingFolderReads::~FailingFolderReads()
{
    Faults& f = faults();
    std::lock_guard<std::mutex> hold (f.lock);
    f.armed = false;
    // Listings still open read normally from here on.
    f.listings.clear();
}

int FailingFolderReads::failures() const
{
    Faults& f = faults();
    std::lock_guard<std::mutex> hold (f.lock);
    return f.failures;
}
