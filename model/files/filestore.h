#pragma once
// The data-folder file store behind the local show's scenes and snippets and the preset
// libraries: the file names, the store buffer through which file contents pass, whole-file and
// header reads and writes, copies and deletes, and loading scene and snippet files into the
// console state, through the console when connected or into the mirror in the background.
//
// File names are relative to the folder that holds "Z74-Edit/" unless a caller passes an
// absolute path. Files are never kept open; every whole-file write goes through a temporary
// file in the folder of the file it replaces, which it replaces only once it is complete.

#include "model/files/showfile.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace juce
{
class File;
}
class Cbitentry;
class Cnode;
class Cparam;
class Csceneentry;
class Csceneentry_V1;

// The folder that holds "Z74-Edit/": the user's application-data folder, unless it was moved
// (tests point it at a temporary folder; a default File restores the user's folder).
juce::File applicationDataFolder();
void setApplicationDataFolder (const juce::File& folder);

// The most any data file of the editor may hold: its text files (console state, preferences, show
// store, scenes, snippets, presets and the files users open or import) are some hundreds of kB
// at most, even with every name at its longest. A larger file is refused without being read.
inline constexpr size_t kMaxDataFileBytes = 4 * 1024 * 1024;

// What a read of a data file found.
enum class FileRead
{
    Read,    // the whole file (or the start asked for) was read
    Missing, // no such file, or a folder
    Refused  // something else is there: not a regular file (a pipe, a device, a socket; a
             // symbolic link counts as what it names), larger than the limit, or unreadable
};
// Reads a whole regular file of at most limit bytes into out (empty unless Read; a UTF-8 byte
// order mark is kept). The read never waits on a pipe or a device: the file is opened without
// waiting for a writer, and read (then in the ordinary, waiting mode) only once it is known to be
// a regular file within the limit (a file that grows past the limit while it is read is refused
// too).
FileRead readDataFile (const juce::File& file, size_t limit, std::string& out);
// The text without the UTF-8 byte order mark it may begin with.
std::string_view withoutByteOrderMark (std::string_view text);
// Reads at most count bytes of the start of such a file into buffer; the count read goes to
// bytesRead (0 unless Read).
FileRead readDataFileStart (const juce::File& file, size_t limit, char* buffer, size_t count, size_t& bytesRead);

// Replaces target with size bytes of data: written to a temporary file beside it that then
// replaces it, the target's folders created as needed. A target that is a symbolic link stays:
// the file it names (at the end of a chain of links) is replaced, or made where it is missing in a
// folder that exists; a link that names anything else than a regular file (a folder, a device), a
// chain of more than kMaxLinks links (a loop) or a link that cannot be read fails. A target that
// is a folder fails too; anything else (a pipe, a socket) is replaced. The file that is replaced
// keeps its mode (permission bits); a new file has the mode of any new file. False on any
// failure; the old file then stays.
bool replaceFileWith (const juce::File& target, const char* data, size_t size);
// The longest chain of symbolic links that a save follows (as the system's own limit).
inline constexpr int kMaxLinks = 40;
// The same with a text; an empty text deletes the target instead (true when it is gone).
bool saveTextFile (const juce::File& target, const std::string& text);
// Deletes the file at the path (a link itself, not what it names); false for a folder, true when
// nothing is there.
bool deleteDataFile (const juce::File& file);
// Whether the path names a folder (through links). The framework's File::isDirectory also takes
// a socket or a block device for a folder.
bool isFolder (const juce::File& file);
// Moves a data file that the start refused out of the way of the exit saves, as itself (a link is
// moved, not what it names): to aside ("X.bad") or, where that name is taken, to the first free
// of "X.bad.2", "X.bad.3" and so on. A file kept aside is never replaced, nor one that appears
// under the chosen name meanwhile. False when the file could not be moved; it then stays where it
// was, under its one name.
bool keepAside (const juce::File& file, const juce::File& aside);
// The calls of the system that keepAside moves a file with, for tests that take the ways of file
// systems without a rename that never replaces; a null entry is the system's own call. Each
// returns 0, or -1 with errno set. Set only while no keepAside runs.
struct KeepAsideCalls
{
    // Renames from to to unless to is taken (renameat2 with RENAME_NOREPLACE); EINVAL or ENOSYS
    // where the file system or the system cannot.
    int (*renameNoReplace) (const char* from, const char* to) = nullptr;
    // Removes a name (unlink).
    int (*unlink) (const char* path) = nullptr;
};
void setKeepAsideCalls (KeepAsideCalls calls);
// Called with each file and folder that a whole-file write flushes to the disk, in order (tests
// watch it); null for none.
using FlushObserver = void (*) (const juce::File& flushed);
void setFlushObserver (FlushObserver observer);
// Removes what whole-file writes that were cut short (a crash, a power cut) left in the data
// folder: the hidden temporary files beside the editor's own files in "Z74-Edit/", its "Qshow/"
// and its "Qlib/"; and, for each of those files that is a symbolic link, the temporary files of
// the file it names, beside that file, wherever it is (a save through the link makes them there).
// Nothing else is touched. A folder that cannot be read to its end (a file system error) is passed
// over; nothing is thrown.
void removeStaleTemporaryFiles();

// What the store and the show stepping need of the console link. Every entry may be left
// empty, which reads as not connected and sends nothing.
struct ConsoleLinkSeam
{
    // The link's connected flag.
    std::function<bool()> isConnected;
    // Makes the text the link's pending node text and runs its transfer to the console.
    std::function<void (std::string text)> transferText;
    // Sends one leaf to the console at once, "/-" paths included.
    std::function<bool (Cparam& leaf)> sendNode;
};
void setConsoleLinkSeam (ConsoleLinkSeam seam);
const ConsoleLinkSeam& consoleLinkSeam();
bool linkIsConnected();

// The lines of a text that may go to the console: those whose path resolves exactly in the
// console tree to a node outside "/-". Each kept line ends in a line feed.
std::string consoleTextOnly (const std::string& text);

class CfileStore
{
public:
    // Library kinds.
    enum : int
    {
        ChannelLibrary = 0,
        EffectsLibrary = 1,
        RoutingLibrary = 2
    };
    // The most a file read or a store write takes; larger files are refused, not cut.
    static constexpr size_t kMaxFileBytes = kMaxDataFileBytes;
    // What a library page reads of a preset file.
    static constexpr int kFileHeadBytes = 2048;

    CfileStore() = default;

    // "Z74-Edit/Qshow/scene.NNN" and "Z74-Edit/Qshow/snippet.NNN" (i 0-99),
    // "Z74-Edit/Qlib/libchan.NNN", "libfx" and "librout" with the number i + 1 (i 0-99).
    static std::string sceneFileName (int i);
    static std::string snippetFileName (int i);
    static std::string libraryFileName (int kind, int i);
    // A path relative to the data folder, or an absolute one.
    static juce::File resolve (const std::string& path, bool absolute);

    // The store buffer: the text of the last read or of a save being assembled (the header in
    // its first 128 bytes, the body from byte 128 on). Its size is the store length; it grows
    // as needed.
    std::string& store() { return storeBuffer; }
    int getStoreLength() const { return static_cast<int> (storeBuffer.size()); }

    // Writes length bytes of data over the file (created with its folders when missing).
    bool writeFile (const std::string& path, const char* data, size_t length, bool absolute);
    // Writes the first length bytes of the store buffer over the file; length 0 deletes it.
    bool writeStoreTo (const juce::File& file, size_t length);
    // Writes the node's text (toText with the cut) over the file; an empty text deletes it.
    bool writeNodeTextTo (const juce::File& file, const Cnode& node, int cut);
    bool writeNodeTextTo (const std::string& path, const Cnode& node, int cut, bool absolute);
    // Copies a source that exists and is not empty over the target (the same file counts as
    // copied) and stamps the copy with the current time.
    bool copyFile (const std::string& source, const std::string& target, bool sourceAbsolute, bool targetAbsolute);
    // Deletes a file named relative to the data folder; a missing file counts as deleted.
    bool deleteFile (const std::string& path);

    // Reads the whole scene or snippet file into the store buffer; true when at least one byte
    // was read.
    bool readSceneFile (int i);
    bool readSnippetFile (int i);
    // Reads at most kFileHeadBytes of a file into buffer (which holds that many); the count
    // read, 0 when the path is empty, names a folder or no file, or the file is refused
    // (readDataFile).
    int readFileHead (const std::string& path, char* buffer, bool absolute = false);

    // Header reads: the file's first line (at most 128 bytes) applied to its entry. True only
    // when the file opens with a whole header line (opensWithWholeHeader) and every value
    // applied; a header line cut short applies nothing.
    // Scene i: "#2." headers from byte 5 into the local show's scene entry; older headers from
    // byte 2 into the legacy scene entry, whose name, notes and safes then go to the scene (those
    // the header does not set stay the scene's own).
    bool readSceneHeader (int i);
    // Snippet i: "#2." headers only, into the local show's snippet entry.
    bool readSnippetHeader (int i);
    // Library kind 0-2, row 0-99: any header beginning "#", from byte 5 for "#2." else byte 2,
    // into that library entry of "-libs".
    bool readLibraryHeader (int kind, int i);
    // The show store's scan of scene file i: Missing when there is no file (or a folder), Unread
    // when it is there but does not open with a whole header line (empty too) or is refused, else
    // Read, its header applied as by readSceneHeader (the values that apply).
    EntryFile scanSceneFile (int i);
    // The same for snippet file i, whose header begins with "#2.", applied as by
    // readSnippetHeader.
    EntryFile scanSnippetFile (int i);
    // Whether the header of scene or snippet file i holds the values that the local show's entry
    // i holds: read into a copy of the entry, every value applies and the entry's header comes
    // out the same. False when the header does not read (no file, none of its kind).
    bool sceneFileHoldsEntry (int i);
    bool snippetFileHoldsEntry (int i);

    // Puts the header of the local show's scene or snippet entry i over the first 128 bytes of
    // the store buffer and writes it as the scene or snippet file. Nothing is written for an
    // empty store buffer. A text read from a file whose header line is shorter (the older
    // format's) has that line replaced instead, and an older scene's body begins with what its
    // load started from (restoreOldSceneDefaults), so that it loads as before.
    bool saveSceneFile (int i);
    bool saveSnippetFile (int i);
    // The export forms: from the show's scene or snippet copy-paste buffer to an absolute path.
    // A scene copy with rename set takes the name, empty notes, "hasdata" 1 and "safes" 0; a
    // snippet copy always takes the name and "hasdata" 1. An older scene's text is kept as by
    // saveSceneFile.
    bool saveSceneCopyAs (const std::string& path, const std::string& name, bool rename);
    bool saveSnippetCopyAs (const std::string& path, const std::string& name);

    // Loads scene i into the console state: takes the undo snapshot, repairs the older format
    // (also where a rewrite gave such a scene the current header: its body opens with the
    // repair, applied as the older form's and not filtered), leaves out the lines the scene
    // safes protect (scenes 1-99; scene 0 is applied whole) and delivers the text: to the
    // console when connected, else as a background load into the console tree. False, with
    // nothing changed, when the file cannot be read or is no scene: it does not open with a
    // whole header line (opensWithWholeHeader).
    bool loadSceneFile (int i);
    // The same for a scene file anywhere, always filtered.
    bool loadSceneFileFrom (const std::string& absolutePath);
    // Loads snippet i whole (no undo snapshot, no filter); refused, with nothing changed, without
    // a whole "#2." header line (opensWithSnippetHeader).
    bool loadSnippetFile (int i);
    // Scene i (as loadSceneFile) followed by snippet j, as one text; refused, with nothing
    // changed, when either is refused.
    bool loadSceneAndSnippetFiles (int scene, int snippet);
    // Reads the whole file and starts a background load of it into the node.
    bool loadFileIntoNode (const juce::File& file, Cnode& node);

    // The repair applied before a scene text of the older format: every effects-return EQ off
    // and the output blocks 1-16 routed to "OUT1-4" .. "OUT13-16".
    static void restoreOldSceneDefaults();

private:
    enum class HeaderRead
    {
        Missing,   // no file, or a folder
        Unread,    // empty, without the header its kind takes, refused (readDataFile), or no
                   // entry to read it into
        Partial,   // read, but not every value applied
        Applied
    };
    static EntryFile scanned (HeaderRead read);
    // Into the local show's entry i (and the local tree's legacy scene entry), or into the
    // entries given.
    HeaderRead readSceneHeaderInto (int i);
    HeaderRead readSceneHeaderInto (int i, Csceneentry& scene, Csceneentry_V1& legacy);
    HeaderRead readSnippetHeaderInto (int i);
    HeaderRead readSnippetHeaderInto (int i, Cbitentry& snippet);
    // Whether two entries of one kind give the same header line.
    static bool sameHeader (const Cnode& a, const Cnode& b);
    bool readWholeFile (const juce::File& file, std::string& out) const;
    bool saveEntryFile (const Cnode& entry, const juce::File& target);
    // A scene text that is one (opensWithWholeHeader) as it is recalled: takes the undo snapshot
    // and, for the older form or a rewrite of one (whose body opens with the repair), applies the
    // older form's repair; then the text, filtered by the safes or whole.
    static std::string recallScene (std::string text, bool filtered);
    bool loadScene (const juce::File& file, bool filtered);
    // To the console when connected (only the lines it knows, outside "/-"; "nodedata" set
    // for the transfer), else as a background load into the console tree.
    static bool deliver (std::string text);

    std::string storeBuffer;
};

// The editor's one file store.
CfileStore& fileStore();

// Fills the show store's file seam (showfile.h) with this store: its data folder, its scans of
// scene and snippet files and its whole-file writer.
void installShowFileStore();

// Whether a text opens with a header line that is whole, as the editor writes one: "#" first and
// a line end within the header's kFileHeaderSize bytes. A scene or snippet file that does not is
// none: its header does not read, and it does not load.
bool opensWithWholeHeader (std::string_view text);
// Whether a text opens as a snippet file must: a whole header line (opensWithWholeHeader) of the
// current form, "#2." first. A snippet file that does not is none, as a scene file above.
bool opensWithSnippetHeader (std::string_view text);

// The text of a scene as it is recalled: the lines after the first (the header), each without
// the white space before it, empty lines and the lines that isSceneSafe protects left out; a
// kept line (rewritten in place where the filter did) ends in a line feed.
std::string filterSceneText (const std::string& text);
