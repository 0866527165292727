#include "model/files/filestore.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/showfile.h"
#include "model/files/textformat.h"
#include "model/show/scenesafe.h"
#include "model/show/undo.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#if ! JUCE_WINDOWS
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
juce::File& movedDataFolder()
{
    static juce::File folder;
    return folder;
}

ConsoleLinkSeam& installedLinkSeam()
{
    static ConsoleLinkSeam seam;
    return seam;
}

KeepAsideCalls& installedKeepAsideCalls()
{
    static KeepAsideCalls calls;
    return calls;
}

std::atomic<FlushObserver> flushObserver { nullptr };

std::filesystem::path pathOf (const juce::File& file) { return std::filesystem::path (file.getFullPathName().toStdString()); }

// Forces what was written to a file, or to a folder's list of names, onto the disk.
bool flushToDisk (const juce::File& fileOrFolder)
{
    bool flushed = true;
#if ! JUCE_WINDOWS
    const int fd = ::open (fileOrFolder.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC);
    flushed = fd >= 0 && ::fsync (fd) == 0;
    if (fd >= 0)
        ::close (fd);
#endif
    if (const FlushObserver observer = flushObserver.load())
        observer (fileOrFolder);
    return flushed;
}

bool isThreeDigits (std::string_view s) { return s.size() == 3 && std::all_of (s.begin(), s.end(), [] (char c) { return c >= '0' && c <= '9'; }); }

// Whether a file name is the one that a whole-file write to a file of the given stem and extension
// (as the framework splits a file name: "scene" and ".007") gives its temporary file: "." + stem +
// "_temp" + hex digits + extension.
bool isTemporaryName (std::string_view name, std::string_view stem, std::string_view extension)
{
    if (! name.starts_with ('.'))
        return false;
    name.remove_prefix (1);
    if (! name.starts_with (stem))
        return false;
    name.remove_prefix (stem.size());
    if (! name.starts_with ("_temp"))
        return false;
    name.remove_prefix (5);
    if (name.size() <= extension.size() || ! name.ends_with (extension))
        return false;
    name.remove_suffix (extension.size());
    return std::all_of (name.begin(), name.end(), [] (char c) { return std::isxdigit (static_cast<unsigned char> (c)) != 0; });
}

// Whether stem + "." + ext names a file that the editor keeps in the data folder's subfolder (""
// for "Z74-Edit/" itself, "Qshow" or "Qlib").
bool isEditorFile (std::string_view folder, std::string_view stem, std::string_view ext)
{
    if (folder.empty())
        return stem == "Z74Edit" && (ext == "prefs" || ext == "init" || ext == "keys");
    if (folder == "Qshow")
        return (stem == "showfile" && ext == "shw") || ((stem == "scene" || stem == "snippet") && isThreeDigits (ext));
    if (folder == "Qlib")
        return (stem == "libchan" || stem == "libfx" || stem == "librout") && isThreeDigits (ext);
    return false;
}

// Whether a file name is one of the editor's own files in the data folder's subfolder.
bool isEditorFile (std::string_view folder, std::string_view name)
{
    const size_t dot = name.rfind ('.');
    return dot != std::string_view::npos && isEditorFile (folder, name.substr (0, dot), name.substr (dot + 1));
}

// Whether a file name is one that a whole-file write of one of the editor's own files in the data
// folder's subfolder gives its temporary file.
bool isTemporaryOf (std::string_view folder, std::string_view name)
{
    const size_t mark = name.find ("_temp");
    const size_t dot = name.rfind ('.');
    if (mark == std::string_view::npos || mark == 0 || dot == std::string_view::npos || dot < mark)
        return false;
    const std::string_view stem = name.substr (1, mark - 1);
    return isTemporaryName (name, stem, name.substr (dot)) && isEditorFile (folder, stem, name.substr (dot + 1));
}

using treetext::isBlank;
using treetext::isControl;

Cshow* localShow() { return consoleRoot != nullptr ? consoleRoot->localShow : nullptr; }

// Reads at most count bytes of the file's start: what the read found (readDataFile), the number
// read in read (0 unless Read).
FileRead readStartOf (const juce::File& file, char* buffer, int count, int& read)
{
    size_t n = 0;
    const FileRead found = count > 0 ? readDataFileStart (file, kMaxDataFileBytes, buffer, static_cast<size_t> (count), n) : FileRead::Refused;
    read = static_cast<int> (n);
    return found;
}

// The same, the number read alone: 0 when there is no file or it is refused.
int readStart (const juce::File& file, char* buffer, int count)
{
    int read = 0;
    readStartOf (file, buffer, count, read);
    return read;
}

#if ! JUCE_WINDOWS
// A file descriptor that closes itself.
struct OpenFile
{
    int fd = -1;
    OpenFile() = default;
    OpenFile (const OpenFile&) = delete;
    OpenFile& operator= (const OpenFile&) = delete;
    ~OpenFile()
    {
        if (fd >= 0)
            ::close (fd);
    }
};

// What a file's status says of it: a folder counts as missing, anything but a regular file within
// the limit is refused.
FileRead judge (const struct stat& info, size_t limit)
{
    if (S_ISDIR (info.st_mode))
        return FileRead::Missing;
    if (! S_ISREG (info.st_mode) || info.st_size < 0 || static_cast<unsigned long long> (info.st_size) > limit)
        return FileRead::Refused;
    return FileRead::Read;
}

// Opens a regular file within the limit for reading; its size goes to size. Anything else is not
// opened at all (a device), and the open never waits (a pipe put in its place meanwhile); what
// was opened is looked at again, and once it is known to be a regular file it is read in the
// ordinary, waiting mode (a network or user-space file system may answer a read that must not wait
// with "try again").
FileRead openRegularFile (const juce::File& file, size_t limit, OpenFile& opened, size_t& size)
{
    if (file == juce::File())
        return FileRead::Missing;
    const juce::String fullPath = file.getFullPathName();
    const char* path = fullPath.toRawUTF8();
    struct stat info {};
    if (::stat (path, &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Refused;
    if (const FileRead found = judge (info, limit); found != FileRead::Read)
        return found;
    opened.fd = ::open (path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened.fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Refused;
    if (::fstat (opened.fd, &info) != 0)
        return FileRead::Refused;
    if (const FileRead found = judge (info, limit); found != FileRead::Read)
        return found;
    const int flags = ::fcntl (opened.fd, F_GETFL);
    if (flags < 0 || ::fcntl (opened.fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return FileRead::Refused;
    size = static_cast<size_t> (info.st_size);
    return FileRead::Read;
}

std::string nativePath (const juce::File& file) { return file.getFullPathName().toStdString(); }

int renameNoReplace (const char* from, const char* to)
{
    const KeepAsideCalls& calls = installedKeepAsideCalls();
    return calls.renameNoReplace != nullptr ? calls.renameNoReplace (from, to) : ::renameat2 (AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int unlinkName (const char* path)
{
    const KeepAsideCalls& calls = installedKeepAsideCalls();
    return calls.unlink != nullptr ? calls.unlink (path) : ::unlink (path);
}

// Moves from to to unless something (even a dangling link) is there: 0, or the error, EEXIST
// when the name is taken.
int moveWithoutReplacing (const char* from, const char* to)
{
    if (renameNoReplace (from, to) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system (or system) that cannot rename so: a second name, which is never made over
    // another one, and then the first name removed. The link itself gets the second name. Where
    // the first name cannot be removed, the file has not moved: the second name goes again, so
    // that no second name of it lingers.
    if (::linkat (AT_FDCWD, from, AT_FDCWD, to, 0) == 0)
    {
        if (unlinkName (from) == 0)
            return 0;
        const int error = errno;
        unlinkName (to);
        return error;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOTSUP)
        return errno;
    // Nor one without second names (a FAT file system): the name is looked at just before the
    // rename, the best it allows.
    struct stat info {};
    if (::lstat (to, &info) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    return ::rename (from, to) == 0 ? 0 : errno;
}

// The file that a save to path replaces: path itself unless it is a symbolic link; else the file
// at the end of the chain of links (each relative to its link's folder), named through its
// folder's real path, since a juce::File shortens ".." by the letters, not as the system resolves
// it. False for a chain of more than kMaxLinks links, a link that cannot be read, or a folder that
// does not exist. throughLink tells whether a link was followed.
bool fileToReplace (const std::string& path, std::string& named, bool& throughLink)
{
    named = path;
    throughLink = false;
    for (int links = 0;; ++links)
    {
        struct stat info {};
        if (::lstat (named.c_str(), &info) != 0)
        {
            if (errno != ENOENT)
                return false;
            break;
        }
        if (! S_ISLNK (info.st_mode))
            break;
        if (links == kMaxLinks)
            return false;
        char to[PATH_MAX];
        const ssize_t length = ::readlink (named.c_str(), to, sizeof (to));
        if (length <= 0 || static_cast<size_t> (length) >= sizeof (to))
            return false;
        throughLink = true;
        const std::string next (to, static_cast<size_t> (length));
        named = next.front() == '/' ? next : named.substr (0, named.rfind ('/') + 1) + next;
    }
    if (! throughLink)
        return true;
    const size_t slash = named.rfind ('/');
    char* folder = ::realpath (slash == 0 ? "/" : named.substr (0, slash).c_str(), nullptr);
    if (folder == nullptr)
        return false;
    std::string real (folder);
    std::free (folder);
    if (real.back() != '/')
        real.push_back ('/');
    named = real + named.substr (slash + 1);
    return true;
}

// Reads up to count bytes into buffer; the count read, or -1 on an error.
ssize_t readUpTo (int fd, char* buffer, size_t count)
{
    size_t done = 0;
    while (done < count)
    {
        const ssize_t n = ::read (fd, buffer + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += static_cast<size_t> (n);
    }
    return static_cast<ssize_t> (done);
}
#endif

// The values of a header line: the first line of the data (at most 128 bytes), from the
// position on, NUL-terminated in line.
void headerValues (const char* data, int count, int from, char (&line)[kFileHeaderSize + 1])
{
    int n = 0;
    for (int i = from; i < count && i < kFileHeaderSize && data[i] != '\n' && data[i] != '\r' && data[i] != 0; ++i)
        line[n++] = data[i];
    line[n] = 0;
}

bool beginsWithVersion2 (const char* data, size_t size) { return size >= 3 && std::memcmp (data, "#2.", 3) == 0; }
bool beginsWithVersion2 (const std::string& text) { return beginsWithVersion2 (text.data(), text.size()); }

// What a scene of the older format starts from: its files predate these values.
constexpr const char* kOlderSceneDefaults[][2] = {
    { "fxrtn/01/eq/on", "OFF" },           { "fxrtn/02/eq/on", "OFF" },         { "fxrtn/03/eq/on", "OFF" },
    { "fxrtn/04/eq/on", "OFF" },           { "fxrtn/05/eq/on", "OFF" },         { "fxrtn/06/eq/on", "OFF" },
    { "fxrtn/07/eq/on", "OFF" },           { "fxrtn/08/eq/on", "OFF" },         { "config/routing/OUT/1-4", "OUT1-4" },
    { "config/routing/OUT/5-8", "OUT5-8" }, { "config/routing/OUT/9-12", "OUT9-12" }, { "config/routing/OUT/13-16", "OUT13-16" },
};

// The length of the first line of a file's text, its line end included, when it is a header
// line shorter than the editor writes one (the older format's, or a preset's unpadded "#2.0#"
// line); otherwise the header's 128 bytes.
size_t shortHeaderLength (const std::string& text)
{
    const size_t end = text.empty() || text[0] != '#' ? std::string::npos : text.find_first_of ("\r\n");
    if (end == std::string::npos || end >= static_cast<size_t> (kFileHeaderSize - 1))
        return kFileHeaderSize;
    return end + (text.compare (end, 2, "\r\n") == 0 ? 2 : 1);
}

// The older form's repair as keepOlderSceneLoad writes it into a rewritten scene's body.
std::string olderSceneRepairLines()
{
    std::string lines;
    for (const auto& value : kOlderSceneDefaults)
        lines += std::string ("/") + value[0] + " " + value[1] + "\n";
    return lines;
}

// A scene text of the current form whose body opens with the older form's repair, as a rewrite
// of an older scene writes it: the repair lines are taken out of the text, to be applied as the
// older form's load applies them, before and outside the safes' filter. True when they were
// there. A scene the editor saves begins its body with the configuration, never so.
bool takeOlderSceneRepair (std::string& text)
{
    if (! beginsWithVersion2 (text))
        return false;
    const size_t end = text.find_first_of ("\r\n");
    if (end == std::string::npos)
        return false;
    const size_t body = end + (text.compare (end, 2, "\r\n") == 0 ? 2 : 1);
    const std::string repair = olderSceneRepairLines();
    if (text.compare (body, repair.size(), repair) != 0)
        return false;
    text.erase (body, repair.size());
    return true;
}

// A scene text of the older format about to take the current header: what its load started
// from goes into its body, where its load finds it again (takeOlderSceneRepair), so that it
// still loads as it did, safes or not.
void keepOlderSceneLoad (std::string& text)
{
    if (! opensWithWholeHeader (text) || beginsWithVersion2 (text))
        return;
    text.insert (shortHeaderLength (text), olderSceneRepairLines());
}

// Gives a text leaf the text of another as it is.
void copyText (Cparam& to, const Cparam& from)
{
    const std::string text = from.getString();
    to.setTextExactly (text.data(), static_cast<int> (text.size()));
}

// The text, or an empty text, ending in a line feed.
void endLine (std::string& text)
{
    if (! text.empty() && text.back() != '\n')
        text.push_back ('\n');
}
} // namespace

//==============================================================================
juce::File applicationDataFolder()
{
    const juce::File& moved = movedDataFolder();
    if (moved != juce::File())
        return moved;
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}

void setApplicationDataFolder (const juce::File& folder) { movedDataFolder() = folder; }

#if ! JUCE_WINDOWS
FileRead readDataFile (const juce::File& file, size_t limit, std::string& out)
{
    out.clear();
    OpenFile opened;
    size_t size = 0;
    const FileRead found = openRegularFile (file, limit, opened, size);
    if (found != FileRead::Read)
        return found;
    out.resize (size);
    const ssize_t n = readUpTo (opened.fd, out.data(), size);
    if (n < 0)
    {
        out.clear();
        return FileRead::Refused;
    }
    out.resize (static_cast<size_t> (n));
    // A file that grew while it was read: on to its end, within the limit.
    char more[4096];
    for (;;)
    {
        const ssize_t m = readUpTo (opened.fd, more, sizeof (more));
        if (m < 0 || out.size() + static_cast<size_t> (m) > limit)
        {
            out.clear();
            return FileRead::Refused;
        }
        if (m == 0)
            return FileRead::Read;
        out.append (more, static_cast<size_t> (m));
    }
}

FileRead readDataFileStart (const juce::File& file, size_t limit, char* buffer, size_t count, size_t& bytesRead)
{
    bytesRead = 0;
    OpenFile opened;
    size_t size = 0;
    const FileRead found = openRegularFile (file, limit, opened, size);
    if (found != FileRead::Read)
        return found;
    const ssize_t n = buffer != nullptr ? readUpTo (opened.fd, buffer, count) : -1;
    if (n < 0)
        return FileRead::Refused;
    bytesRead = static_cast<size_t> (n);
    return FileRead::Read;
}
#else
FileRead readDataFile (const juce::File& file, size_t limit, std::string& out)
{
    out.clear();
    if (! file.exists() || file.isDirectory())
        return FileRead::Missing;
    if (file.getSize() < 0 || static_cast<unsigned long long> (file.getSize()) > limit)
        return FileRead::Refused;
    juce::FileInputStream in (file);
    juce::MemoryBlock data;
    if (! in.openedOk() || in.readIntoMemoryBlock (data, static_cast<juce::pointer_sized_int> (limit) + 1) > limit)
        return FileRead::Refused;
    out.assign (static_cast<const char*> (data.getData()), data.getSize());
    return FileRead::Read;
}

FileRead readDataFileStart (const juce::File& file, size_t limit, char* buffer, size_t count, size_t& bytesRead)
{
    bytesRead = 0;
    if (! file.exists() || file.isDirectory())
        return FileRead::Missing;
    if (file.getSize() < 0 || static_cast<unsigned long long> (file.getSize()) > limit)
        return FileRead::Refused;
    juce::FileInputStream in (file);
    if (! in.openedOk() || buffer == nullptr)
        return FileRead::Refused;
    bytesRead = static_cast<size_t> (std::max (0, in.read (buffer, static_cast<int> (count))));
    return FileRead::Read;
}
#endif

std::string_view withoutByteOrderMark (std::string_view text)
{
    return text.starts_with ("\xEF\xBB\xBF") ? text.substr (3) : text;
}

bool isFolder (const juce::File& file)
{
#if ! JUCE_WINDOWS
    struct stat info {};
    return file != juce::File() && ::stat (nativePath (file).c_str(), &info) == 0 && S_ISDIR (info.st_mode);
#else
    return file.isDirectory();
#endif
}

bool deleteDataFile (const juce::File& file)
{
    if (file == juce::File() || isFolder (file))
        return false;
#if ! JUCE_WINDOWS
    return ::unlink (nativePath (file).c_str()) == 0 || errno == ENOENT;
#else
    return file.deleteFile();
#endif
}

bool keepAside (const juce::File& file, const juce::File& aside)
{
    if (file == juce::File() || aside == juce::File())
        return false;
    // Far more kept files than anyone lets gather; past them the file stays where it is.
    constexpr int kMaxKeptAside = 10000;
    for (int n = 1; n <= kMaxKeptAside; ++n)
    {
        const juce::File to = n == 1 ? aside : aside.getSiblingFile (aside.getFileName() + "." + juce::String (n));
#if ! JUCE_WINDOWS
        const int error = moveWithoutReplacing (nativePath (file).c_str(), nativePath (to).c_str());
        if (error != EEXIST)
            return error == 0;
#else
        if (! to.exists())
            return file.moveFileTo (to);
#endif
    }
    return false;
}

bool replaceFileWith (const juce::File& target, const char* data, size_t size)
{
    if (target == juce::File() || target.getParentDirectory().createDirectory().failed())
        return false;
#if ! JUCE_WINDOWS
    // Through a link, the file it names; the mode of the file that is replaced.
    std::string namedPath;
    bool throughLink = false;
    if (! fileToReplace (nativePath (target), namedPath, throughLink))
        return false;
    const juce::File named = throughLink ? juce::File (namedPath) : target;
    struct stat info {};
    bool keepMode = false;
    if (::stat (namedPath.c_str(), &info) == 0)
    {
        if (S_ISDIR (info.st_mode) || (throughLink && ! S_ISREG (info.st_mode)))
            return false;
        keepMode = S_ISREG (info.st_mode);
    }
    else if (errno != ENOENT)
    {
        return false;
    }
#else
    if (target.isDirectory())
        return false;
    const juce::File& named = target;
#endif
    // Named "." + name + "_temp" + hex digits + extension (removeStaleTemporaryFiles knows it);
    // removed again when anything below fails.
    juce::TemporaryFile temp (named, juce::TemporaryFile::useHiddenFile);
    {
        juce::FileOutputStream out (temp.getFile(), 8192);
        if (! out.openedOk())
            return false;
#if ! JUCE_WINDOWS
        // The mode of the file it replaces, before any of the data is written.
        if (keepMode && ::chmod (nativePath (temp.getFile()).c_str(), info.st_mode & 0777) != 0)
            return false;
#endif
        if (size > 0 && ! out.write (data, size))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }
    // The temporary file must hold everything, on the disk, before it takes the target's place;
    // the folder is flushed after the rename so that the new name survives a power cut too.
    if (temp.getFile().getSize() != static_cast<juce::int64> (size) || ! flushToDisk (temp.getFile()))
        return false;
    std::error_code error;
    std::filesystem::rename (pathOf (temp.getFile()), pathOf (named), error);
    if (error)
        return false;
    return flushToDisk (named.getParentDirectory());
}

void setFlushObserver (FlushObserver observer) { flushObserver.store (observer); }

void setKeepAsideCalls (KeepAsideCalls calls) { installedKeepAsideCalls() = calls; }

void removeStaleTemporaryFiles()
{
    const juce::File folder = applicationDataFolder().getChildFile ("Z74-Edit");
    for (const char* sub : { "", "Qshow", "Qlib" })
    {
        const juce::File in = *sub != 0 ? folder.getChildFile (sub) : folder;
        if (! in.isDirectory())
            continue;
        for (const juce::File& file : in.findChildFiles (juce::File::findFiles, false, ".*_temp*"))
            if (isTemporaryOf (sub, file.getFileName().toStdString()))
                file.deleteFile();
#if ! JUCE_WINDOWS
        // A save through a symbolic link makes its temporary file beside the file the link names.
        // The walk takes the forms that report an error, never throw: a folder that cannot be
        // read to its end is left there, and the next one is walked.
        std::error_code error;
        for (std::filesystem::directory_iterator it (pathOf (in), error), end; ! error && it != end; it.increment (error))
        {
            const std::filesystem::directory_entry& entry = *it;
            std::error_code notLink;
            std::string named;
            bool throughLink = false;
            if (! entry.is_symlink (notLink) || ! isEditorFile (sub, entry.path().filename().string())
                || ! fileToReplace (entry.path().string(), named, throughLink))
                continue;
            const juce::File target (named);
            const std::string stem = target.getFileNameWithoutExtension().toStdString();
            const std::string extension = target.getFileExtension().toStdString();
            for (const juce::File& file : target.getParentDirectory().findChildFiles (juce::File::findFiles, false, ".*_temp*"))
                if (isTemporaryName (file.getFileName().toStdString(), stem, extension))
                    file.deleteFile();
        }
#endif
    }
}

bool saveTextFile (const juce::File& target, const std::string& text)
{
    if (text.empty())
        return deleteDataFile (target);
    return replaceFileWith (target, text.data(), text.size());
}

void setConsoleLinkSeam (ConsoleLinkSeam seam) { installedLinkSeam() = std::move (seam); }
const ConsoleLinkSeam& consoleLinkSeam() { return installedLinkSeam(); }

bool linkIsConnected()
{
    const ConsoleLinkSeam& seam = installedLinkSeam();
    return seam.isConnected && seam.isConnected();
}

std::string consoleTextOnly (const std::string& text)
{
    std::string out;
    Croot* root = consoleRoot;
    if (root == nullptr)
        return out;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = start;
        while (end < text.size() && ! isControl (text[end]))
            ++end;
        // The link sends only lines that begin with "/": the path runs to the first blank.
        if (end > start + 1 && text[start] == '/')
        {
            size_t pathEnd = start + 1;
            while (pathEnd < end && ! isBlank (text[pathEnd]))
                ++pathEnd;
            const Cnode* node = root->findExact (text.data() + start + 1, static_cast<int> (pathEnd - start - 1));
            if (node != nullptr && node != root && std::strncmp (node->getPath(), "/-", 2) != 0)
            {
                out.append (text, start, end - start);
                out.push_back ('\n');
            }
        }
        start = end + 1;
    }
    return out;
}

bool opensWithWholeHeader (std::string_view text)
{
    if (text.empty() || text[0] != '#')
        return false;
    const std::string_view head = text.substr (0, kFileHeaderSize);
    return head.find_first_of ("\r\n") != std::string_view::npos;
}

bool opensWithSnippetHeader (std::string_view text) { return text.starts_with ("#2.") && opensWithWholeHeader (text); }

std::string filterSceneText (const std::string& text)
{
    std::string out;
    size_t start = 0;
    // The first line is the header.
    while (start < text.size() && text[start] != '\n' && text[start] != '\r')
        ++start;
    std::string line;
    while (start < text.size())
    {
        while (start < text.size() && (isControl (text[start]) || isBlank (text[start])))
            ++start;
        size_t end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        if (end > start)
        {
            line.assign (text, start, end - start);
            char* offered = line.data() + (line[0] == '/' ? 1 : 0);
            if (! isSceneSafe (offered))
            {
                out += line;
                out.push_back ('\n');
            }
        }
        start = end;
    }
    return out;
}

//==============================================================================
std::string CfileStore::sceneFileName (int i) { return (juce::String ("Z74-Edit/Qshow/scene.") + juce::String (i).paddedLeft ('0', 3)).toStdString(); }

std::string CfileStore::snippetFileName (int i) { return (juce::String ("Z74-Edit/Qshow/snippet.") + juce::String (i).paddedLeft ('0', 3)).toStdString(); }

std::string CfileStore::libraryFileName (int kind, int i)
{
    static const char* const names[] = { "libchan", "libfx", "librout" };
    const char* name = kind >= 0 && kind < 3 ? names[kind] : names[0];
    return (juce::String ("Z74-Edit/Qlib/") + name + "." + juce::String (i + 1).paddedLeft ('0', 3)).toStdString();
}

juce::File CfileStore::resolve (const std::string& path, bool absolute)
{
    if (path.empty())
        return {};
    if (absolute)
        return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
    return applicationDataFolder().getChildFile (path);
}

bool CfileStore::readWholeFile (const juce::File& file, std::string& out) const { return readDataFile (file, kMaxFileBytes, out) == FileRead::Read; }

bool CfileStore::writeFile (const std::string& path, const char* data, size_t length, bool absolute)
{
    return replaceFileWith (resolve (path, absolute), data, length);
}

bool CfileStore::writeStoreTo (const juce::File& file, size_t length)
{
    if (length == 0)
        return saveTextFile (file, {});
    if (length > storeBuffer.size())
        return false;
    return replaceFileWith (file, storeBuffer.data(), length);
}

bool CfileStore::writeNodeTextTo (const juce::File& file, const Cnode& node, int cut) { return saveTextFile (file, toText (node, cut)); }

bool CfileStore::writeNodeTextTo (const std::string& path, const Cnode& node, int cut, bool absolute)
{
    const std::string text = toText (node, cut);
    return writeFile (path, text.data(), text.size(), absolute);
}

bool CfileStore::copyFile (const std::string& source, const std::string& target, bool sourceAbsolute, bool targetAbsolute)
{
    const juce::File from = resolve (source, sourceAbsolute);
    const juce::File to = resolve (target, targetAbsolute);
    if (to == juce::File() || ! from.existsAsFile() || from.getSize() == 0)
        return false;
    if (from != to)
    {
        std::string data;
        if (! readWholeFile (from, data) || ! replaceFileWith (to, data.data(), data.size()))
            return false;
    }
    return to.setLastModificationTime (juce::Time::getCurrentTime());
}

bool CfileStore::deleteFile (const std::string& path)
{
    const juce::File file = resolve (path, false);
    return file != juce::File() && deleteDataFile (file);
}

bool CfileStore::readSceneFile (int i) { return readWholeFile (resolve (sceneFileName (i), false), storeBuffer) && ! storeBuffer.empty(); }

bool CfileStore::readSnippetFile (int i) { return readWholeFile (resolve (snippetFileName (i), false), storeBuffer) && ! storeBuffer.empty(); }

int CfileStore::readFileHead (const std::string& path, char* buffer, bool absolute)
{
    if (buffer == nullptr)
        return 0;
    return readStart (resolve (path, absolute), buffer, kFileHeadBytes);
}

//==============================================================================
CfileStore::HeaderRead CfileStore::readSceneHeaderInto (int i)
{
    Cshow* show = localShow();
    Clocal* local = localTree();
    if (show == nullptr || local == nullptr || i < 0 || i >= Cshowfile::kSceneCount)
        return HeaderRead::Unread;
    return readSceneHeaderInto (i, *show->showfile->scenes[static_cast<size_t> (i)], *local->scenes->legacyScene);
}

CfileStore::HeaderRead CfileStore::readSceneHeaderInto (int i, Csceneentry& scene, Csceneentry_V1& legacy)
{
    if (i < 0 || i >= Cshowfile::kSceneCount)
        return HeaderRead::Unread;
    char head[kFileHeaderSize];
    int count = 0;
    if (readStartOf (resolve (sceneFileName (i), false), head, kFileHeaderSize, count) == FileRead::Missing)
        return HeaderRead::Missing;
    if (! opensWithWholeHeader ({ head, static_cast<size_t> (count) }))
        return HeaderRead::Unread;

    char values[kFileHeaderSize + 1];
    if (beginsWithVersion2 (head, static_cast<size_t> (count)))
    {
        headerValues (head, count, 5, values);
        return applyValues (scene, values) ? HeaderRead::Applied : HeaderRead::Partial;
    }

    // The older header: into the legacy entry, then its name, notes and safes. The legacy entry
    // starts from the scene's own, so that a value the header does not set stays the scene's.
    copyText (*legacy.name, *scene.name);
    copyText (*legacy.notes, *scene.notes);
    legacy.safes->setValue (scene.safes->getValue());
    headerValues (head, count, 2, values);
    const bool applied = applyValues (legacy, values);
    copyText (*scene.name, *legacy.name);
    copyText (*scene.notes, *legacy.notes);
    scene.safes->setValue (legacy.safes->getValue());
    return applied ? HeaderRead::Applied : HeaderRead::Partial;
}

bool CfileStore::readSceneHeader (int i) { return readSceneHeaderInto (i) == HeaderRead::Applied; }

EntryFile CfileStore::scanned (HeaderRead read)
{
    switch (read)
    {
        case HeaderRead::Missing: return EntryFile::Missing;
        case HeaderRead::Unread: return EntryFile::Unread;
        case HeaderRead::Partial:
        case HeaderRead::Applied: break;
    }
    return EntryFile::Read;
}

EntryFile CfileStore::scanSceneFile (int i) { return scanned (readSceneHeaderInto (i)); }

CfileStore::HeaderRead CfileStore::readSnippetHeaderInto (int i)
{
    Cshow* show = localShow();
    if (show == nullptr || i < 0 || i >= Cshowfile::kSnippetCount)
        return HeaderRead::Unread;
    return readSnippetHeaderInto (i, *show->showfile->snippets[static_cast<size_t> (i)]);
}

CfileStore::HeaderRead CfileStore::readSnippetHeaderInto (int i, Cbitentry& snippet)
{
    if (i < 0 || i >= Cshowfile::kSnippetCount)
        return HeaderRead::Unread;
    char head[kFileHeaderSize];
    int count = 0;
    if (readStartOf (resolve (snippetFileName (i), false), head, kFileHeaderSize, count) == FileRead::Missing)
        return HeaderRead::Missing;
    if (! opensWithSnippetHeader ({ head, static_cast<size_t> (count) }))
        return HeaderRead::Unread;
    char values[kFileHeaderSize + 1];
    headerValues (head, count, 5, values);
    return applyValues (snippet, values) ? HeaderRead::Applied : HeaderRead::Partial;
}

bool CfileStore::readSnippetHeader (int i) { return readSnippetHeaderInto (i) == HeaderRead::Applied; }

EntryFile CfileStore::scanSnippetFile (int i) { return scanned (readSnippetHeaderInto (i)); }

bool CfileStore::sameHeader (const Cnode& a, const Cnode& b)
{
    char headerOfA[kFileHeaderSize], headerOfB[kFileHeaderSize];
    makeFileHeader (headerOfA, a);
    makeFileHeader (headerOfB, b);
    return std::memcmp (headerOfA, headerOfB, kFileHeaderSize) == 0;
}

bool CfileStore::sceneFileHoldsEntry (int i)
{
    Cshow* show = localShow();
    if (show == nullptr || i < 0 || i >= Cshowfile::kSceneCount)
        return false;
    const Csceneentry& entry = *show->showfile->scenes[static_cast<size_t> (i)];
    // The header goes into a copy of the entry, whose changes go nowhere.
    ScopedThreadChangeSink silent (nullptr);
    Csceneentry copy (i, "", "");
    Csceneentry_V1 legacy (i, "", "");
    copy.buildPaths();
    legacy.buildPaths();
    copy.copyValuesFrom (entry);
    return readSceneHeaderInto (i, copy, legacy) == HeaderRead::Applied && sameHeader (copy, entry);
}

bool CfileStore::snippetFileHoldsEntry (int i)
{
    Cshow* show = localShow();
    if (show == nullptr || i < 0 || i >= Cshowfile::kSnippetCount)
        return false;
    const Cbitentry& entry = *show->showfile->snippets[static_cast<size_t> (i)];
    ScopedThreadChangeSink silent (nullptr);
    Cbitentry copy (i, "");
    copy.buildPaths();
    copy.copyValuesFrom (entry);
    return readSnippetHeaderInto (i, copy) == HeaderRead::Applied && sameHeader (copy, entry);
}

bool CfileStore::readLibraryHeader (int kind, int i)
{
    Clibpreset* entry = consoleRoot != nullptr ? consoleRoot->libs->entry (kind, i) : nullptr;
    if (entry == nullptr)
        return false;
    char head[kFileHeaderSize];
    const int count = readStart (resolve (libraryFileName (kind, i), false), head, kFileHeaderSize);
    if (count < 1 || head[0] != '#')
        return false;
    char values[kFileHeaderSize + 1];
    headerValues (head, count, beginsWithVersion2 (head, static_cast<size_t> (count)) ? 5 : 2, values);
    return applyValues (*entry, values);
}

//==============================================================================
bool CfileStore::saveEntryFile (const Cnode& entry, const juce::File& target)
{
    if (storeBuffer.empty() || storeBuffer.size() > kMaxFileBytes)
        return false;
    // A text read from a file whose header line is shorter keeps its body whole: the header
    // takes the place of that line.
    storeBuffer.replace (0, std::min (shortHeaderLength (storeBuffer), storeBuffer.size()), kFileHeaderSize, ' ');
    if (storeBuffer.size() > kMaxFileBytes)
        return false;
    makeFileHeader (storeBuffer.data(), entry);
    return writeStoreTo (target, storeBuffer.size());
}

bool CfileStore::saveSceneFile (int i)
{
    Cshow* show = localShow();
    if (show == nullptr || i < 0 || i >= Cshowfile::kSceneCount)
        return false;
    keepOlderSceneLoad (storeBuffer);
    return saveEntryFile (*show->showfile->scenes[static_cast<size_t> (i)], resolve (sceneFileName (i), false));
}

bool CfileStore::saveSnippetFile (int i)
{
    Cshow* show = localShow();
    if (show == nullptr || i < 0 || i >= Cshowfile::kSnippetCount)
        return false;
    return saveEntryFile (*show->showfile->snippets[static_cast<size_t> (i)], resolve (snippetFileName (i), false));
}

bool CfileStore::saveSceneCopyAs (const std::string& path, const std::string& name, bool rename)
{
    if (sceneClipboard == nullptr)
        return false;
    if (rename)
    {
        sceneClipboard->name->setText (name.c_str());
        sceneClipboard->notes->setText ("");
        sceneClipboard->hasdata->setValue (1);
        sceneClipboard->safes->setValue (0);
    }
    keepOlderSceneLoad (storeBuffer);
    return saveEntryFile (*sceneClipboard, resolve (path, true));
}

bool CfileStore::saveSnippetCopyAs (const std::string& path, const std::string& name)
{
    if (snippetClipboard == nullptr)
        return false;
    snippetClipboard->name->setText (name.c_str());
    snippetClipboard->hasdata->setValue (1);
    return saveEntryFile (*snippetClipboard, resolve (path, true));
}

//==============================================================================
bool CfileStore::deliver (std::string text)
{
    Croot* root = consoleRoot;
    if (root == nullptr)
        return false;
    if (linkIsConnected())
    {
        // Only lines that the console knows, outside its own "/-" space, go over the wire.
        text = consoleTextOnly (text);
        if (text.empty())
            return true;
        if (Clocal* local = localTree())
            local->setup->nodedata->setValue (1);
        if (installedLinkSeam().transferText)
            installedLinkSeam().transferText (std::move (text));
        return true;
    }
    return startTextLoad (*root, text);
}

std::string CfileStore::recallScene (std::string text, bool filtered)
{
    const bool older = ! beginsWithVersion2 (text) || takeOlderSceneRepair (text);
    takeUndoSnapshot();
    if (older)
        restoreOldSceneDefaults();
    return filtered ? filterSceneText (text) : std::move (text);
}

bool CfileStore::loadScene (const juce::File& file, bool filtered)
{
    std::string text;
    // A file that is not a scene changes nothing.
    if (consoleRoot == nullptr || ! readWholeFile (file, text) || ! opensWithWholeHeader (text))
        return false;
    return deliver (recallScene (std::move (text), filtered));
}

bool CfileStore::loadSceneFile (int i)
{
    if (i < 0 || i >= Cshowfile::kSceneCount)
        return false;
    return loadScene (resolve (sceneFileName (i), false), i > 0);
}

bool CfileStore::loadSceneFileFrom (const std::string& absolutePath) { return loadScene (resolve (absolutePath, true), true); }

bool CfileStore::loadSnippetFile (int i)
{
    std::string text;
    if (consoleRoot == nullptr || i < 0 || i >= Cshowfile::kSnippetCount || ! readWholeFile (resolve (snippetFileName (i), false), text)
        || ! opensWithSnippetHeader (text))
        return false;
    return deliver (std::move (text));
}

bool CfileStore::loadSceneAndSnippetFiles (int scene, int snippet)
{
    std::string sceneText, snippetText;
    if (consoleRoot == nullptr || scene < 0 || scene >= Cshowfile::kSceneCount || snippet < 0 || snippet >= Cshowfile::kSnippetCount
        || ! readWholeFile (resolve (sceneFileName (scene), false), sceneText) || ! opensWithWholeHeader (sceneText)
        || ! readWholeFile (resolve (snippetFileName (snippet), false), snippetText))
        return false;
    // A snippet without a whole header of the current form is refused before anything changes,
    // as a scene file that is none.
    if (! opensWithSnippetHeader (snippetText))
        return false;

    std::string text = recallScene (std::move (sceneText), scene > 0);
    endLine (text);
    text += snippetText;
    return deliver (std::move (text));
}

bool CfileStore::loadFileIntoNode (const juce::File& file, Cnode& node)
{
    std::string text;
    if (! readWholeFile (file, text))
        return false;
    return startTextLoad (node, text);
}

void CfileStore::restoreOldSceneDefaults()
{
    Croot* root = consoleRoot;
    if (root == nullptr)
        return;
    for (const auto& value : kOlderSceneDefaults)
        if (Cparam* leaf = findParam (*root, value[0]))
            leaf->parseValue (value[1], static_cast<int> (std::strlen (value[1])));
}

//==============================================================================
CfileStore& fileStore()
{
    static CfileStore store;
    return store;
}

void installShowFileStore()
{
    ShowFileStore seam;
    seam.dataFolder = &applicationDataFolder;
    seam.scanSceneFile = [] (int scene) { return fileStore().scanSceneFile (scene); };
    seam.scanSnippetFile = [] (int snippet) { return fileStore().scanSnippetFile (snippet); };
    seam.writeFile = [] (const juce::File& target, const std::string& text) { return replaceFileWith (target, text.data(), text.size()); };
    setShowFileStore (seam);
}
