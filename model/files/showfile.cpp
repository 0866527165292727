#include "model/files/showfile.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/console/cshow.h"
#include "model/files/filestore.h"
#include "model/files/textformat.h"

#include <juce_core/juce_core.h>

#include <array>
#include <string_view>

namespace
{
juce::File defaultDataFolder() { return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory); }

bool defaultWriteFile (const juce::File& target, const std::string& text) { return replaceFileWith (target, text.data(), text.size()); }

ShowFileStore& installedStore()
{
    static ShowFileStore store;
    return store;
}

Cshow* localShow() { return consoleRoot != nullptr ? consoleRoot->localShow : nullptr; }
Cshow* consoleShow() { return consoleRoot != nullptr ? consoleRoot->consoleShow : nullptr; }

// Applies the lines of text (ending at CR or LF, any length) to the tree below root; with
// stopAtFailure the first line that does not apply ends the walk.
bool applyLines (Cnode& root, const char* text, size_t length, bool stopAtFailure)
{
    Cnode* base = &root;
    bool allApplied = true;
    std::string line;
    size_t start = 0;
    while (start < length)
    {
        size_t end = start;
        while (end < length && text[end] != '\r' && text[end] != '\n')
            ++end;
        line.assign (text + start, end - start);
        if (! applyLine (root, line.c_str(), base))
        {
            allApplied = false;
            if (stopAtFailure)
                break;
        }
        start = end + 1;
    }
    return allApplied;
}

// Whether a text holds a line that is neither blank nor a comment.
bool holdsAnyLine (const char* text, size_t size)
{
    bool lineStart = true;
    for (size_t i = 0; i < size; ++i)
    {
        const char c = text[i];
        if (c == '\n' || c == '\r')
            lineStart = true;
        else if (lineStart && c != ' ' && c != '\t')
        {
            if (c != '#')
                return true;
            lineStart = false;
        }
    }
    return false;
}

// Whether every line of a text (ending at CR or LF) is one that the tree text format holds: at
// most kMaxTextLine characters, and no control character but the tab.
bool holdsOnlyTextLines (const char* text, size_t size)
{
    size_t length = 0;
    for (size_t i = 0; i < size; ++i)
    {
        const char c = text[i];
        if (c == '\n' || c == '\r')
            length = 0;
        else if ((treetext::isControl (c) && c != '\t') || ++length > static_cast<size_t> (kMaxTextLine))
            return false;
    }
    return true;
}

// The path of the line that begins at text[start], up to its first blank or line end, without a
// leading "/" (both name the same node from the root).
std::string_view linePath (const char* text, size_t start, size_t end)
{
    while (start < end && treetext::isBlank (text[start]))
        ++start;
    if (start < end && text[start] == '/')
        ++start;
    size_t p = start;
    while (p < end && ! treetext::isBlank (text[p]))
        ++p;
    return { text + start, p - start };
}

// Whether a text that the editor always writes whole, every line and in the same order, is whole:
// it ends with a line end, and its lines name, in order, the path of every line of expected (the
// text the editor writes for the tree); blank lines, comments and further lines between them
// aside. A file cut anywhere, at a line end as well as inside a line or a value list, is not whole.
bool holdsEveryLineOf (const char* text, size_t size, const std::string& expected)
{
    if (size == 0 || (text[size - 1] != '\n' && text[size - 1] != '\r'))
        return false;
    size_t at = 0; // in text
    for (size_t start = 0; start < expected.size();)
    {
        size_t end = expected.find ('\n', start);
        if (end == std::string::npos)
            end = expected.size();
        const std::string_view wanted = linePath (expected.data(), start, end);
        start = end + 1;
        if (wanted.empty())
            continue;
        for (;;)
        {
            if (at >= size)
                return false;
            size_t lineEnd = at;
            while (lineEnd < size && text[lineEnd] != '\n' && text[lineEnd] != '\r')
                ++lineEnd;
            const std::string_view found = linePath (text, at, lineEnd);
            at = lineEnd + 1;
            if (found == wanted)
                break;
        }
    }
    return true;
}

// Each entry as its file leaves it (scanFile looks at the file and takes a header that stands
// into the entry): holding data after its header, emptied when its file is gone, as it was when
// the file's header does not read.
template <typename Entry, size_t count>
void restoreEntriesFromFiles (const std::array<Entry*, count>& entries, EntryFile (*scanFile) (int))
{
    if (scanFile == nullptr)
        return;
    for (size_t i = 0; i < count; ++i)
    {
        Entry& entry = *entries[i];
        switch (scanFile (static_cast<int> (i)))
        {
            case EntryFile::Read: entry.hasdata->setValue (1); break;
            case EntryFile::Missing:
                if (entry.hasdata->getValue() != 0)
                    entry.makeEmpty();
                break;
            case EntryFile::Unread: break;
        }
    }
}
} // namespace

void setShowFileStore (const ShowFileStore& store) { installedStore() = store; }

juce::File showStoreFile()
{
    const ShowFileStore& store = installedStore();
    const juce::File folder = store.dataFolder != nullptr ? store.dataFolder() : defaultDataFolder();
    return folder.getChildFile ("Z74-Edit/Qshow/showfile.shw");
}

std::string showStoreText (const Cshow& show) { return toText (*show.showfile, show.getPathLength() + 1); }

bool saveLocalShowFile()
{
    Cshow* local = localShow();
    Cshow* console = consoleShow();
    if (local == nullptr || console == nullptr)
        return false;

    // The local show keeps the console's scene safes.
    for (size_t m = 0; m < kShowSafeMaskCount; ++m)
        local->showfile->header->masks[m]->setValue (console->showfile->header->masks[m]->getValue());

    const ShowFileStore& store = installedStore();
    auto* write = store.writeFile != nullptr ? store.writeFile : &defaultWriteFile;
    return write (showStoreFile(), showStoreText (*local));
}

bool loadTextValidated (Cnode& target, Cnode& scratch, const char* text, size_t length)
{
    if (text == nullptr)
        return false;
    {
        // The scratch tree is thrown away: its changes must not reach the queue.
        ScopedThreadChangeSink silent (nullptr);
        if (! applyLines (scratch, text, length, true))
            return false;
    }
    return applyLines (target, text, length, false);
}

bool loadWholeTextValidated (Cnode& target, Cnode& scratch, const std::string& whole, const char* text, size_t length)
{
    if (text == nullptr || ! holdsAnyLine (text, length) || ! holdsOnlyTextLines (text, length) || ! holdsEveryLineOf (text, length, whole))
        return false;
    return loadTextValidated (target, scratch, text, length);
}

bool loadShowText (Cshow& show, const char* text, size_t length)
{
    Cshow scratch;
    scratch.buildPaths();
    return loadWholeTextValidated (show, scratch, showStoreText (scratch), text, length);
}

bool loadLocalShowFile()
{
    Cshow* local = localShow();
    const juce::File file = showStoreFile();
    std::string data;
    if (local == nullptr || readDataFile (file, kMaxDataFileBytes, data) != FileRead::Read)
        return false;

    const std::string_view text = withoutByteOrderMark (data);
    return loadShowText (*local, text.data(), text.size());
}

void copyLocalShowSafesToConsole()
{
    Cshow* local = localShow();
    Cshow* console = consoleShow();
    if (local == nullptr || console == nullptr)
        return;
    for (size_t m = 0; m < kShowSafeMaskCount; ++m)
        console->showfile->header->masks[m]->setValue (local->showfile->header->masks[m]->getValue());
}

void applyLegacyShowSafes()
{
    Cshow* local = localShow();
    auto* tree = dynamic_cast<Clocal*> (localRoot);
    if (local == nullptr || tree == nullptr)
        return;
    const Cshowfile_V1& legacy = *tree->scenes->legacyShow;
    for (size_t m = 0; m < kShowSafeMaskCount; ++m)
        local->showfile->header->masks[m]->setValue (legacy.masks[m]->getValue());
    copyLocalShowSafesToConsole();
}

void restoreSceneEntriesFromFiles()
{
    if (Cshow* local = localShow())
        restoreEntriesFromFiles (local->showfile->scenes, installedStore().scanSceneFile);
}

void restoreSnippetEntriesFromFiles()
{
    if (Cshow* local = localShow())
        restoreEntriesFromFiles (local->showfile->snippets, installedStore().scanSnippetFile);
}

void resendShowSafes()
{
    if (Cshow* console = consoleShow())
        for (Cparam* mask : console->showfile->header->masks)
            mask->notify();
}
