#pragma once
// Start-up and exit: creating both trees, loading the data folder's files into them (falling
// back to the program's embedded defaults), the exit saves, the embedded default configuration
// of each console model and the factory preset libraries.
//
// Files, relative to the folder that holds "Z74-Edit/" (applicationDataFolder, filestore.h):
//   "Z74-Edit/Z74Edit.prefs"  the editor preferences ("-guiprefs"), paths without the leading "/"
//   "Z74-Edit/Z74Edit.init"   the console state: the 76 subtrees of consoleStateParts
//   "Z74-Edit/Qshow/showfile.shw"  the local show store (showfile.h)

#include "resources/resources.h"

#include <atomic>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace juce
{
class File;
}
class Cnode;

// The console model (0-8: K47, Z74, Z74R, K47C, K47P, V8, K47RACK, K47CORE, Z74C) chosen on
// the connection page; 0 at start-up. It picks the default configuration of loadFactoryInit.
extern std::atomic<int> consoleModelIndex;

juce::File prefsFile();
juce::File initFile();
// Where a show store file that failed to load at start-up is kept, so that the exit save does
// not overwrite it: "Z74-Edit/Qshow/showfile.shw.bad", or the first free of ".bad.2", ".bad.3"...
// beside it when that is taken (keepAside, filestore.h).
juce::File rejectedShowStoreFile();
// The same for a console-state file: "Z74-Edit/Z74Edit.init.bad", and for a preferences file:
// "Z74-Edit/Z74Edit.prefs.bad".
juce::File rejectedInitFile();
juce::File rejectedPrefsFile();

// Applies a preferences text (size bytes, no NUL needed) to the tree below root, a node whose
// child "-guiprefs" holds the preferences (the console root), only when the whole of it loads:
// it holds a line that is neither blank nor a comment, every line is at most kMaxTextLine
// characters with no control character but the tab, every path begins with "-guiprefs" (so that
// no line names anything outside it), it is whole (it ends with a line end and holds, in order, a
// line of every path that savePrefsFile writes: a cut file would leave the rest at the builders'
// start values, not the defaults), and every line applies to a scratch "-guiprefs" first. False,
// with the tree unchanged, otherwise.
bool loadPreferencesText (Cnode& root, const char* text, size_t size);

// The 76 subtrees of the console-state file, in file order, relative to the console root.
const std::vector<std::string>& consoleStateParts();

// Builds the console tree and then the local tree, with their paths, and makes them the run's
// consoleRoot and localRoot. They live until the process ends; a second call (tests) replaces
// them.
void createTrees();
// Deletes both trees (tests).
void destroyTrees();

// The start-up sequence, run once before the change queue exists (nothing it writes is posted): the
// stale temporary files of cut-short saves removed, trees, undo snapshot, preferences or the
// default user banks, console state or the model's default configuration, the library entries
// checked against the library files, start values, the local show (its scenes and snippets that
// the show store lacks or holds as empty found by their file headers), the connection address,
// aes50 state 31 and the show copy-paste buffers. A preferences file that does not load wholly
// (loadPreferencesText) is kept aside as rejectedPrefsFile (keepAside: an older one stays, the new
// one takes the next free name), and the default user banks load instead. A console-state file is
// tried on a scratch tree first; one that does not load wholly (or holds no line, or is not whole:
// it lacks a line of the 76 subtrees or its last line end) goes to rejectedInitFile in the same
// way, and the default configuration loads instead. A show store file that does not load wholly
// (loadShowText) goes to rejectedShowStoreFile in the same way, and the scenes and snippets are
// then found by their file headers alone. A data file that is refused unread (readDataFile: not a
// regular file, or larger than kMaxDataFileBytes) is kept aside in the same way.
void initialiseEditorData();

// The exit saves (console state first, then preferences, then the show store). Each writes
// through a temporary file; an empty text deletes the file. False when the write failed.
bool savePrefsFile();
bool saveInitFile();
// The exit saves in order: the console state (unless withConsoleState is false), the
// preferences and the show store. Silent when they succeed; each one that fails writes one line
// naming its file to errors (the application passes the standard error stream).
void runExitSaves (bool withConsoleState, std::ostream& errors);
// The line of a failed exit save.
void reportFailedSave (const juce::File& file, std::ostream& errors);

// Applies the embedded default configuration of consoleModelIndex to the console tree. False
// when there is none.
bool loadFactoryInit();
// Writes the embedded factory presets over library files 001-076 (channel), 001-054 (effects)
// and 001-004 (routing), byte for byte; higher numbers are left alone. A missing preset ends
// its kind (the other kinds are still written). False when a preset was missing or a write
// failed.
bool restoreFactoryLibraries();

// Where the embedded data comes from (tests replace it); null restores resourceById.
using ResourceLookup = ResourceData (*) (int id);
void setResourceLookup (ResourceLookup lookup);
// The embedded data with the given number, through the installed lookup.
ResourceData embeddedResource (int id);
