#include "model/files/showfile.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/console/cshow.h"
#include "model/files/filestore.h"
#include "model/files/textformat.h"

#include <juce_core/juce_core.h>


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

bool loadShowText (Cshow& show, const char* text, size_t length)
{
    Cshow scratch;
    scratch.buildPaths();
    return loadTextValidated (show, scratch, text, length);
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
    Cshow* local = localShow();
    auto* readHeader = installedStore().readSceneHeader;
    if (local == nullptr || readHeader == nullptr)
        return;
    for (int i = 0; i < Cshowfile::kSceneCount; ++i)
        if (readHeader (i))
            local->showfile->scenes[static_cast<size_t> (i)]->hasdata->setValue (1);
}

void resendShowSafes()
{
    if (Cshow* console = consoleShow())
        for (Cparam* mask : console->showfile->header->masks)
            mask->notify();
}
