#include "model/files/startup.h"

#include "model/console/clocal.h"
#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "model/console/userbanks.h"
#include "model/files/filestore.h"
#include "model/files/libraryentries.h"
#include "model/files/showfile.h"
#include "model/files/textformat.h"
#include "model/show/undo.h"
#include "model/tree/valuetext.h"

#include <juce_core/juce_core.h>

#include <cstring>
#include <ostream>
#include <string_view>

std::atomic<int> consoleModelIndex { 0 };

namespace
{
std::atomic<ResourceLookup> installedLookup { nullptr };

juce::File dataFile (const char* name) { return applicationDataFolder().getChildFile (name); }

// Whether every line that is neither blank nor a comment names its node by a path that begins
// with "-guiprefs" ("/-guiprefs"): from the root, and from any node that a line before it made
// the base, such a path resolves inside the preferences or nowhere. (A path such as "/" names the
// root, whose first leaves are the preferences' own in a scratch tree, but not in the console
// tree.)
bool namesOnlyPreferences (const char* text, size_t size)
{
    static constexpr char kPrefs[] = "-guiprefs";
    constexpr size_t prefsLength = sizeof (kPrefs) - 1;
    for (size_t start = 0; start < size;)
    {
        size_t end = start;
        while (end < size && text[end] != '\n' && text[end] != '\r')
            ++end;
        size_t p = start;
        while (p < end && treetext::isBlank (text[p]))
            ++p;
        if (p < end && text[p] != '#')
        {
            if (text[p] == '/')
                ++p;
            if (end - p < prefsLength || std::memcmp (text + p, kPrefs, prefsLength) != 0)
                return false;
            p += prefsLength;
            if (p < end && text[p] != '/' && ! treetext::isBlank (text[p]))
                return false;
        }
        start = end + 1;
    }
    return true;
}

// The console-state text that the editor writes for a console tree (saveInitFile).
std::string consoleStateText (Croot& root)
{
    std::string text;
    for (const std::string& part : consoleStateParts())
        if (const Cnode* node = root.find (part.c_str()))
            toText (*node, text, 1);
    return text;
}

// Applies the console-state text to the tree only when it is whole and every line of it applies
// to a scratch console tree first (loadWholeTextValidated). False, with the tree unchanged,
// otherwise.
bool loadConsoleStateText (Croot& root, const char* text, size_t size)
{
    Croot scratch;
    scratch.buildPaths();
    return loadWholeTextValidated (root, scratch, consoleStateText (scratch), text, size);
}

// Loads a data file with load, which gets the file's text without a UTF-8 byte order mark. A
// file that is there but does not load wholly (or is refused unread) is kept aside (keepAside:
// beside any kept before), so that the exit save cannot overwrite it. False when the file is
// missing (or a folder) or was kept aside: the caller then starts as if it were missing.
template <typename Load>
bool loadWholeOrPutAside (const juce::File& file, const juce::File& aside, Load load)
{
    std::string data;
    const FileRead found = readDataFile (file, kMaxDataFileBytes, data);
    if (found == FileRead::Missing)
        return false;
    if (found == FileRead::Read)
    {
        const std::string_view text = withoutByteOrderMark (data);
        if (load (text.data(), text.size()))
            return true;
    }
    keepAside (file, aside);
    return false;
}

// Loads the show store; a file that is there but does not load is kept aside. The scenes and
// snippets then follow their files (restoreSceneEntriesFromFiles): found by their headers where
// the store lacks them (all of them without it) or holds older values, emptied where their files
// are gone.
void loadLocalShow()
{
    const auto loadShow = [] (const char* text, size_t size) {
        Cshow* local = consoleRoot != nullptr ? consoleRoot->localShow : nullptr;
        return local != nullptr && loadShowText (*local, text, size);
    };
    if (loadWholeOrPutAside (showStoreFile(), rejectedShowStoreFile(), loadShow))
        copyLocalShowSafesToConsole();
    restoreSceneEntriesFromFiles();
    restoreSnippetEntriesFromFiles();
}
} // namespace

juce::File prefsFile() { return dataFile ("Z74-Edit/Z74Edit.prefs"); }
juce::File initFile() { return dataFile ("Z74-Edit/Z74Edit.init"); }
juce::File rejectedShowStoreFile() { return dataFile ("Z74-Edit/Qshow/showfile.shw.bad"); }
juce::File rejectedInitFile() { return dataFile ("Z74-Edit/Z74Edit.init.bad"); }
juce::File rejectedPrefsFile() { return dataFile ("Z74-Edit/Z74Edit.prefs.bad"); }

bool loadPreferencesText (Cnode& root, const char* text, size_t size)
{
    if (text == nullptr || ! namesOnlyPreferences (text, size))
        return false;
    // The scratch tree holds the preferences alone.
    Cnode scratch ("/", NodeType::Root, 0);
    const Clocalprefs* prefs = scratch.add<Clocalprefs>();
    scratch.buildPaths();
    return loadWholeTextValidated (root, scratch, toText (*prefs, 1), text, size);
}

const std::vector<std::string>& consoleStateParts()
{
    static const std::vector<std::string> parts = [] {
        std::vector<std::string> p { "-prefs", "-libs/ch", "-libs/fx", "-libs/r", "-show/prepos", "config" };
        auto numbered = [&p] (const char* group, int count) {
            for (int i = 1; i <= count; ++i)
                p.push_back (std::string (group) + "/" + juce::String (i).paddedLeft ('0', 2).toStdString());
        };
        numbered ("ch", 32);
        numbered ("auxin", 8);
        numbered ("fxrtn", 8);
        numbered ("bus", 16);
        for (const char* last : { "mtx", "main", "dca", "fx", "outputs", "headamp" })
            p.push_back (last);
        return p;
    }();
    return parts;
}

void destroyTrees()
{
    delete localTree();
    delete consoleRoot;
}

void createTrees()
{
    destroyTrees();
    buildConsoleTree().release();
    buildLocalTree().release();
}

void initialiseEditorData()
{
    // The change queue does not exist yet: nothing written here is posted.
    ScopedThreadChangeSink silent (nullptr);

    installShowFileStore();
    removeStaleTemporaryFiles();
    createTrees();
    resetUndoSnapshot();
    Croot& root = *consoleRoot;
    Clocal& local = *localTree();

    // Preferences, or the factory user banks.
    const auto loadPreferences = [&root] (const char* text, size_t size) { return loadPreferencesText (root, text, size); };
    if (! loadWholeOrPutAside (prefsFile(), rejectedPrefsFile(), loadPreferences))
        for (int bank = 0; bank < 6; ++bank)
            loadDefaultUserBank (*root.guiPrefs, bank);

    // Console state, or the model's default configuration; the library entries then follow
    // the library files (a preset saved after the last exit has a file but no entry yet).
    const auto loadConsoleState = [&root] (const char* text, size_t size) { return loadConsoleStateText (root, text, size); };
    if (! loadWholeOrPutAside (initFile(), rejectedInitFile(), loadConsoleState))
        loadFactoryInit();
    reconcileLibraryEntries();

    root.prefs->remoteIoenable->setValue (0);
    root.stat->soloact->setValue (0);
    root.stat->autosave->setValue (0);
    root.stat->xcardtype->setValue (0);

    loadLocalShow();

    // The console's stored address is where the editor connects.
    char address[32];
    formatText (address, sizeof (address), "%d.%d.%d.%d", root.prefs->addr[0]->getValue(), root.prefs->addr[1]->getValue(),
                root.prefs->addr[2]->getValue(), root.prefs->addr[3]->getValue());
    local.setup->network->ipaddr->setText (address);

    root.stat->aes50State->setValue (31);
    buildClipboards();
}

bool savePrefsFile()
{
    if (consoleRoot == nullptr)
        return false;
    return saveTextFile (prefsFile(), toText (*consoleRoot->guiPrefs, 1));
}

bool saveInitFile()
{
    Croot* root = consoleRoot;
    if (root == nullptr)
        return false;
    return saveTextFile (initFile(), consoleStateText (*root));
}

void reportFailedSave (const juce::File& file, std::ostream& errors)
{
    errors << "z74: could not save " << file.getFullPathName().toStdString() << std::endl;
}

void runExitSaves (bool withConsoleState, std::ostream& errors)
{
    if (withConsoleState && ! saveInitFile())
        reportFailedSave (initFile(), errors);
    if (! savePrefsFile())
        reportFailedSave (prefsFile(), errors);
    if (! saveLocalShowFile())
        reportFailedSave (showStoreFile(), errors);
}

bool loadFactoryInit()
{
    const int model = consoleModelIndex.load();
    if (consoleRoot == nullptr || model < 0 || model >= Resource::DefaultConfigurationCount)
        return false;
    const ResourceData data = embeddedResource (Resource::DefaultConfiguration + model);
    if (data.data == nullptr)
        return false;
    loadText (*consoleRoot, data.data, data.size);
    return true;
}

bool restoreFactoryLibraries()
{
    struct Kind
    {
        int library, base, count;
    };
    static constexpr Kind kinds[] = { { CfileStore::ChannelLibrary, Resource::FactoryChannelPresets, Resource::FactoryChannelPresetCount },
                                      { CfileStore::EffectsLibrary, Resource::FactoryEffectsPresets, Resource::FactoryEffectsPresetCount },
                                      { CfileStore::RoutingLibrary, Resource::FactoryRoutingPresets, Resource::FactoryRoutingPresetCount } };
    bool complete = true;
    for (const Kind& kind : kinds)
    {
        for (int i = 0; i < kind.count; ++i)
        {
            const ResourceData data = embeddedResource (kind.base + i);
            if (data.data == nullptr)
            {
                complete = false;
                break;
            }
            const std::string name = CfileStore::libraryFileName (kind.library, i);
            if (! fileStore().writeFile (name, data.data, static_cast<size_t> (data.size), false))
                complete = false;
        }
    }
    return complete;
}

void setResourceLookup (ResourceLookup lookup) { installedLookup.store (lookup); }

ResourceData embeddedResource (int id)
{
    const ResourceLookup lookup = installedLookup.load();
    return lookup != nullptr ? lookup (id) : resourceById (id);
}
