#pragma once
// Saving single states to files anywhere on disk and loading them back: a user channel bank
// (".bnk"), one effects slot (".efx"), a scoped channel preset (".chn"), a scene (".scn") and a
// snippet (".snp"); and the half copy of a dual effect. Every chooser and box goes through the
// Dialogs seam (dialogs.h). A cancelled chooser does nothing; a file that cannot be written or
// read is reported in the dialog's failure box with the message "This wasn't a valid file...".

#include <string>

namespace juce
{
class File;
}

// File kinds, with their extensions (".chn" ...) and masks ("*.chn" ...).
enum class FileKind
{
    ChannelPreset,
    EffectsPreset,
    RoutingPreset,
    Show,
    Scene,
    Snippet,
    UserBank
};
const char* fileExtension (FileKind kind);
const char* fileMask (FileKind kind);
// The path with its extension replaced by (or given) the kind's.
std::string withKindExtension (const std::string& path, FileKind kind);

// Where the choosers start: the user's home folder (its parent when it is not a folder).
juce::File homeFolder();

// A name from an entry or strip made safe as part of a file name: letters, digits, blank and
// - _ . ( ) + & stay, every other character becomes "_", and no two dots follow each other.
std::string sanitizeFileName (const std::string& name);
// folder + "/" + the sanitised name when the result lies directly in the folder; else a
// default File.
juce::File fileInFolder (const juce::File& folder, const std::string& name);

// User bank n (1-8) of the editor preferences.
bool saveBankPresetAs (int bank, const std::string& name);
bool openBankPreset (int bank);
// Effects slot s (0-7). An effects preset applies only its "type" and "par" lines, as the user's
// edits of the slot.
bool saveEffectsPresetAs (int slot);
// The lines of an effects preset that a slot takes: "type" and "par" (with its children), each
// without the white space and the one "/" before it, ending in a line feed.
std::string effectsPresetLines (const std::string& text);
bool openEffectsPreset (int slot);

// Channel presets of strip n (0-71) in the recall scope (channelRecallScope, channelpreset.h).
inline constexpr const char* kChannelScopeNames[7] = { "HA Config", "Scribble Strip", "Gate", "Comp", "EQ", "Sends", "Main" };
// The strip's name ("config" "name", else its default name such as "Ch 01"), sanitised.
std::string stripFileName (int strip);
// home + "/" + the strip's name, "_" and the scope's name when exactly one scope bit is set,
// ".chn".
std::string channelPresetDefaultPath (int strip, int scopeMask);
// Builds the scoped text of strip n in the file store's buffer; its length (0 for nothing).
int buildScopedChannelPresetText (int strip, int scopeMask);
bool saveChannelPresetWithScope (int strip);

// Write the store buffer (header over its first 128 bytes, the text after it) as a snippet or
// scene file from the show's copy-paste buffer, whose name becomes the chosen file's base name.
bool saveSnippetAsFile (const std::string& name);
bool saveSceneAsFile (bool reset, const std::string& name);
// The whole console state as a scene file.
bool saveConsoleStateAsScene();
// Recalls a chosen scene file through the scene-safe filter.
bool openSceneFile();

// Copies one half of a dual effect's parameters (the first m of the slot) onto the other: with
// direction set half A takes half B, else half B takes half A. Each parameter takes its twin
// (fxTwinParam): the same name with the other half's letter, else the same place in the other
// half (parameter i and m/2 + i).
void copyFxHalves (int slot, int parameterCount, bool direction);
