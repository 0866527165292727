#pragma once
// The tree text format: the one line format of every data file, scene, snippet, show and preset
// file, the undo snapshot and the console's node replies. A line names a container by its path
// and lists the values of its leaves in child order, each as the leaf's value text; a path alone
// sets the base for the relative paths of the lines that follow.

#include "model/tree/cnode.h"

#include <mutex>
#include <string>
#include <string_view>

namespace juce
{
class File;
}
struct QueueHooks;

// Longest line the readers of text in memory take; a longer run is read as several lines. A
// container's line must fit in it.
inline constexpr int kMaxTextLine = 512;
// The header line of scene, snippet and library files.
inline constexpr int kFileHeaderSize = 128;

namespace treetext
{
// A control character (below 0x20, the tab too) ends a line; the ones after it are skipped.
inline bool isControl (char c) { return static_cast<unsigned char> (c) < 0x20; }
// Blanks separate a line's path and its values.
inline bool isBlank (char c) { return c == ' ' || c == '\t'; }
} // namespace treetext

// Serialises the subtree of node into buffer[position .. size) and returns the new position.
// cut: the number of leading path characters left out of each line (0 absolute paths, 1 without
// the leading "/", a container's path length: its descendants' lines read relative to it).
// Child containers whose names begin with "-" are not entered. A container is entered only with
// at least kMaxTextLine bytes of room, and nothing is written past size. complete is false when
// something did not fit; the text then ends after the last whole line written. The text is
// followed by a NUL when there is room for one.
int toText (const Cnode& node, char* buffer, int position, int cut, int size, bool& complete);
// The same into a string that grows as needed (never incomplete).
void toText (const Cnode& node, std::string& out, int cut);
std::string toText (const Cnode& node, int cut = 0);

// Writes the 128-byte header line of entry into header[0 .. 128): "#2.7#", a blank and the value
// text of each of the entry's leaves on its first line (texts in double quotes), cut at byte 126,
// blanks up to byte 126 and a line feed in byte 127.
void makeFileHeader (char* header, const Cnode& entry);

// The lock that keeps two loads of text in memory apart. Taken before the queue lock.
std::recursive_mutex& treeLock();

// Applies a block of text (length bytes, no NUL needed) to the tree below root, under the tree
// lock. Lines end at control characters and are at most kMaxTextLine characters. True when every
// line applied; a failing line does not stop the load.
bool loadText (Cnode& root, const char* text, int length);
// Reads a text file (readDataFile, within kMaxDataFileBytes) and applies it line by line (lines end
// at CR and LF, any length), without the tree lock. False when the file cannot be read or a line
// failed.
bool loadFile (Cnode& root, const juce::File& file);

// Applies one NUL-terminated line. A path that begins with "/" is looked up from root, any other
// from base; a path alone makes its node the new base. The node a line names must lie in root's
// subtree. Blank lines and comments ("#") succeed and change nothing.
bool applyLine (Cnode& root, const char* line, Cnode*& base);

// Applies a NUL-terminated value list to node, from position on: a leaf takes one value, a
// container fills the leaves below it depth first and stops at its first failing child. Missing
// values keep the old ones; an empty value (trailing blank) empties a text leaf and fails any
// other. Under a "/dyn" container, values that run out right before "mix" set it to 100 %.
bool applyValuesAt (Cnode& node, const char* text, int& position);
bool applyValues (Cnode& node, const char* text);

// Background loads: the queue thread applies one line at a time between other records.
// Queues a load of text (length bytes) into the tree below root by posting an 'X' record. With
// ownsText the job takes the text, which must come from new[], and deletes it at the end (also
// when nothing could be queued). False when nothing was queued (no text, negative length, no
// change queue). For text that holds whole states (scene, snippet, show, undo): every change of
// the load posts 'L' (see LoadChangeSink).
bool startTextLoad (Cnode& root, const char* text, int length, bool ownsText);
bool startTextLoad (Cnode& root, const std::string& text);
// The same for a preset applied to one target (a strip, an effects slot): it counts as the
// user's edits of that target, so every change posts 'N' and whatever follows an edit (a linked
// partner, linked effect halves) follows all of it.
bool startPresetLoad (Cnode& target, std::string_view text);
// The same for text whose values the console holds already (what was sent to it): every change
// posts 'I', shown but never sent back.
bool startIncomingTextLoad (Cnode& root, std::string_view text);
// Applies the next line of a job (the pointer of an 'X' record) and posts the job again while
// text remains; frees the job after its last line.
void runLoadJobStep (void* job);
// Frees a job that will not run again (the queue stops with it waiting).
void discardLoadJob (void* job);
// Installs the two functions above as the queue's load hooks.
void setTextLoadHooks (QueueHooks& hooks);
