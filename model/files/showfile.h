#pragma once
// The show store: the local show saved to and loaded from "Z74-Edit/Qshow/showfile.shw", and the
// whole-show operations that keep the scene-safe masks of the two shows equal.
//
// The store file is the text of the local show's "showfile" subtree in the tree text format, the
// path cut after "/-show/", so that every line begins with "showfile/". It has no header line
// and holds all 500 cues, 100 scenes and 100 snippets: 701 lines.

#include <string>

namespace juce
{
class File;
}
class Cnode;
class Cshow;

// What a look at a scene or snippet file of the local show found.
enum class EntryFile
{
    Missing, // no file, or a folder in its place
    Unread,  // a file whose header does not read: empty, without the header its kind takes, its
             // header line not whole (cut inside it), or refused unread (readDataFile)
    Read     // its header was read into the entry: every value, or those that apply
};

// What the show store needs of the data-folder file store. Every entry may be left null, which
// reads as: the user's application-data folder, no scene or snippet file can be looked at, and
// whole-file writes through a temporary file in the target's folder.
struct ShowFileStore
{
    // The folder that holds "Z74-Edit/".
    juce::File (*dataFolder)() = nullptr;
    // Looks at "Z74-Edit/Qshow/scene.NNN" and says what it found; where the file's header
    // stands over the store (Read: a whole header line that begins with "#"), its values are
    // read into the local show's scene entry.
    EntryFile (*scanSceneFile) (int scene) = nullptr;
    // The same for "Z74-Edit/Qshow/snippet.NNN", whose header stands when its whole line begins
    // with "#2.": its values go to the local show's snippet entry.
    EntryFile (*scanSnippetFile) (int snippet) = nullptr;
    // Replaces the whole file with the text, creating its folders; the target changes only
    // when the new content is complete.
    bool (*writeFile) (const juce::File& target, const std::string& text) = nullptr;
};

void setShowFileStore (const ShowFileStore& store);

// "Z74-Edit/Qshow/showfile.shw" in the data folder.
juce::File showStoreFile();

// The show store text of a show: its "showfile" subtree with the lines cut after the show's
// path and its slash.
std::string showStoreText (const Cshow& show);

// Copies the console show's ten masks into the local show header (clamped, through the setter),
// then writes the show store file. False when there is no console tree or the write failed.
bool saveLocalShowFile();

// Applies a show store text to a show, relative to the show node, only when the text is whole
// (loadWholeTextValidated: it holds a line of every entry that the store holds, in order, and
// ends with a line end) and every line of it applies to a scratch show first. False, with the show
// unchanged, otherwise.
bool loadShowText (Cshow& show, const char* text, size_t length);

// Loads the show store file into the local show with loadShowText. False, with the local show
// unchanged, when the file is missing, refused (readDataFile), or not whole or holds a line that
// does not apply.
bool loadLocalShowFile();

// Applies text to target only when every line of it applies to scratch first: a detached tree
// of the same shape and names as target (same kind of node, built by the caller). True when the
// text was applied.
bool loadTextValidated (Cnode& target, Cnode& scratch, const char* text, size_t length);

// The same for a file that the editor always writes whole, every line and in the same order (the
// console state, the preferences, the show store), where whole is the text the editor writes for
// scratch: the text is applied only when it holds a line that is neither blank nor a comment,
// every line is at most kMaxTextLine characters with no control character but the tab, it ends
// with a line end, and its lines name, in order, the path of every line of whole (blank lines,
// comments and further lines between them aside). A text cut anywhere, also at a line end or
// inside a value list, is not whole: loaded, it would leave the leaves of its missing lines at
// the values they had before.
bool loadWholeTextValidated (Cnode& target, Cnode& scratch, const std::string& whole, const char* text, size_t length);

// Copies the ten masks of the local show header into the console's show header (clamped,
// through the setter: a changed mask posts its record; nothing is sent to the console).
void copyLocalShowSafesToConsole();

// Copies the ten masks of the legacy show's "global" (local tree, "scenes/show") into the local
// show header, then on to the console's show.
void applyLegacyShowSafes();

// Makes each scene 0-99 of the local show (the snippets alike) what its file holds. The start
// runs both after the show store (or without it), which is written only at exit while the files
// are written and deleted at once: after a crash the store may list a scene whose file is gone,
// lack one saved since, or hold the values an entry had before its file was saved again.
// - A file whose header reads: the header's values (those that apply) stand, and the entry holds
//   data. The pages change each value of a header (names, notes, scene safes, snippet masks) only
//   together with a write of the file: where the store differs, it holds what the file held
//   before.
// - No file: an entry that the store holds with data is emptied as a delete empties it (the file
//   stays missing, nothing is deleted); one held as empty stays as the store has it (scene safes
//   set on an empty row live only there).
// - A file whose header does not read (its header line cut short too): the entry keeps the
//   store's values.
// Without a file store's scans nothing changes.
void restoreSceneEntriesFromFiles();
void restoreSnippetEntriesFromFiles();

// Posts a change record for each of the console show's ten masks, in leaf order, so that every
// window refreshes its scene-safe controls.
void resendShowSafes();
