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

// What the show store needs of the data-folder file store. Every entry may be left null, which
// reads as: the user's application-data folder, no scene or snippet file can be read, and
// whole-file writes through a temporary file in the target's folder.
struct ShowFileStore
{
    // The folder that holds "Z74-Edit/".
    juce::File (*dataFolder)() = nullptr;
    // Reads the header of "Z74-Edit/Qshow/scene.NNN" into the local show's scene entry; true
    // when the file was read and began with "#".
    bool (*readSceneHeader) (int scene) = nullptr;
    // Reads the header of "Z74-Edit/Qshow/snippet.NNN" into the local show's snippet entry; true
    // when the file was read and began with "#2.".
    bool (*readSnippetHeader) (int snippet) = nullptr;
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

// For each scene 0-99 that the local show holds as empty and whose file header reads (the
// header's values then in the entry), marks the entry as holding data; the same for the snippets.
// An entry that holds data keeps its values, its file unread. The start runs both after the show
// store (or without it): a scene or snippet saved after the store's last write, before a crash,
// is held as empty there, though its file is on the disk.
void restoreSceneEntriesFromFiles();
void restoreSnippetEntriesFromFiles();

// Posts a change record for each of the console show's ten masks, in leaf order, so that every
// window refreshes its scene-safe controls.
void resendShowSafes();
