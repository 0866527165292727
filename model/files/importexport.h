#pragma once
// Moving the data folder's preset, scene and snippet files in and out: exporting selected
// entries as named files into a chosen folder, importing chosen files into consecutive entries,
// storing a library entry with its header, and exporting and importing a whole local show with
// its scene and snippet files. Choosers and boxes go through the Dialogs seam.
//
// Exported names are lastChosenPath, "/", a number, "-", the entry's name made safe
// (sanitizeFileName) and the extension: library presets number i + 1 ("01".."100"), scenes and
// snippets i ("00".."99"). A name that would leave the folder is refused.

#include <array>
#include <cstdint>
#include <string>

// One byte per entry of a page's list, non-zero for a selected entry.
using EntrySelection = std::array<uint8_t, 100>;

// Single-entry exports into the folder lastChosenPath; true when the file was copied.
bool exportLibraryPresetFile (int kind, int index);
bool exportSnippetFile (int index);
bool exportSceneFile (int index);

// Folder exports: choose a folder, export every selected entry in order and clear its byte. An
// entry that cannot be exported, for whatever reason, is left out and stays selected: one that
// holds nothing, a file that is gone, empty, refused (readDataFile) or cannot be written, a scene
// or snippet whose file does not read as one (opensWithWholeHeader, opensWithSnippetHeader, as
// its load), and a preset whose file does not begin with "#" (libraryFileHoldsPreset, as the
// libraries are read at start). The others are exported, and one box at the end reports what was
// left out (the result is false then). Once a folder is chosen the loop runs to its end and sets
// "-stat/utils" to 0.
bool exportSelectedPresets (int kind, EntrySelection& selection);
bool exportSelectedSnippets (EntrySelection& selection);
bool exportSelectedScenes (EntrySelection& selection);

// The filter of the scene import: "*.scn" and "*.001" to "*.100".
std::string sceneImportPatterns();

// Imports of chosen files into entries from first on. Every file's header is checked before it
// is copied, so an entry and its file always agree. Presets: the first file without a valid
// library header ends the import (its entry is left as it was). Scenes and snippets: a file
// that cannot be taken leaves its entry as it was and the next file goes to the next entry.
// Files that were not taken are reported in one box at the end; the result is false then.
bool importPresetFiles (int kind, int first);
bool importSnippetFiles (int first);
bool importSceneFiles (int first);

// Stores library entry index of kind: name, "hasdata" 1, flags (channel and effects presets),
// the 128-byte header over the first bytes of text, and text as the entry's library file. When
// the file cannot be written the entry keeps its old values (reported). False for index > 99.
bool writeLibraryPreset (int kind, int index, std::string& text, const std::string& name, int flags);

// The whole local show: export through the show export thread (showexport.h); import of a
// current (#2.) or older show file with its companion files. The import checks the whole file
// and asks before it resets the local show.
bool exportShowFile();
bool importShowFile();
