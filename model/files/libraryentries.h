#pragma once
// The entries of the three preset libraries ("-libs": 100 channel, effects and routing
// positions) against their library files "Qlib/libchan.NNN", "libfx.NNN" and "librout.NNN". An
// entry says what a position holds (name, kind, flags, whether it holds a preset); a library
// file holds the preset text, headed by a line made of the entry's values.

#include <string>

// Rebuilds every entry from the library files, position by position: a file that exists and
// begins with "#" gives its header's values and holds a preset; any other position is cleared.
// Each entry's pos is its own position afterwards, whatever a header said. Returns 100.
int refreshLibraryEntries();

// At start, after the entries were restored from the console state: a position without a
// preset file is cleared; a preset file whose entry is empty (saved after the last console-state
// save, which happens at exit) gives the entry its header; where both hold a preset the entry,
// with its name, is kept.
void reconcileLibraryEntries();

// Whether library kind 0-2, row 0-99 has a file that begins with "#".
bool libraryFileHoldsPreset (int kind, int row);

// The whole library file of kind and row; false when it is missing, a folder, empty or refused
// (readDataFile).
bool readLibraryPresetFile (int kind, int row, std::string& text);
