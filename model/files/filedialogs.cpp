/*
 * Asks the user for a path, gives it the extension of the wanted file kind, and then either writes
 * text to it or reads it and loads it into the console tree. The choosers go through one helper
 * that tells a cancelled dialog from an unusable path, and results go through another that shows
 * the failure box. Saves of scenes, snippets and scoped channel presets write the file store's
 * single text buffer, so that buffer must hold the right text before the write, and building a new
 * text replaces what it held. The remaining functions make file names from strip or entry names
 * and copy parameters between the halves of an effect.
 */
#include "model/files/filedialogs.h"

#include "model/console/croot.h"
#include "model/files/channelpreset.h"
#include "model/files/filestore.h"
#include "model/files/showexport.h"
#include "model/files/textformat.h"
#include "model/queue/dispatcher.h"
#include "model/seams/dialogs.h"

#include <juce_core/juce_core.h>

namespace
{
struct KindText
{
    const char* extension;
    const char* mask;
};
// Indexed by the numeric value of FileKind, so the rows must stay in the order of that enum; a new
// kind needs its row at the same place.
constexpr KindText kKinds[] = { { ".chn", "*.chn" }, { ".efx", "*.efx" }, { ".rou", "*.rou" }, { ".shw", "*.shw" },
                                { ".scn", "*.scn" }, { ".snp", "*.snp" }, { ".bnk", "*.bnk" } };

constexpr const char* kInvalidFile = "This wasn't a valid file...";

void failureBox (const char* title) { dialogs().showMessage (Dialogs::Icon::Warning, title, kInvalidFile, "OK"); }

// Callers pass a sanitised name plus fixed text, so no separator in a name can lead out of the
// home folder.
std::string inHome (const std::string& name) { return homeFolder().getChildFile (name).getFullPathName().toStdString(); }

// The chosen file of a dialog with the kind's extension; false when cancelled. A path that is
// not absolute is answered with the failure box.
bool choose (bool save, const char* title, const std::string& start, FileKind kind, const char* failureTitle, juce::File& chosen)
{
    const std::string path = save ? dialogs().chooseFileToSave (title, start, fileMask (kind)) : dialogs().chooseFileToOpen (title, start, fileMask (kind));
    // A cancelled chooser gives an empty path and ends without a box.
    if (path.empty())
        return false;
    // Must come before the juce::File is made, since that class expects an absolute path.
    if (! juce::File::isAbsolutePath (path))
    {
        failureBox (failureTitle);
        return false;
    }
    // The extension is forced when opening too: picking "a.txt" for a scene opens "a.scn".
    chosen = juce::File (withKindExtension (path, kind));
    return true;
}

// The result of a write or read, with the failure box when it failed.
bool reported (bool ok, const char* failureTitle)
{
    if (! ok)
        failureBox (failureTitle);
    return ok;
}

Cuserbank* userBank (int bank)
{
    // Banks count from 1 here, but the array from 0; any number outside the array gives null,
    // which callers report as a failure.
    if (consoleRoot == nullptr || consoleRoot->guiPrefs == nullptr || bank < 1 || bank > static_cast<int> (consoleRoot->guiPrefs->banks.size()))
        return nullptr;
    return consoleRoot->guiPrefs->banks[static_cast<size_t> (bank - 1)];
}

Cfxunit* fxUnit (int slot) { return consoleRoot != nullptr && slot >= 0 && slot < 8 ? consoleRoot->fxUnits[static_cast<size_t> (slot)] : nullptr; }

// Loads a chosen file into a node in the background; the read and the start are reported. An
// effects preset brings only its slot's type and parameters, as the user's edits of the slot.
bool openInto (const char* title, FileKind kind, Cnode* node, bool effectsPreset)
{
    juce::File chosen;
    if (! choose (false, title, homeFolder().getFullPathName().toStdString(), kind, "Failed to open scene file...", chosen))
        return false;
    std::string body;
    // The conditions run left to right, so a null node (a bank or slot that does not exist) fails
    // before the file is read. An empty file counts as a failure as well.
    bool ok = node != nullptr && readDataFile (chosen, CfileStore::kMaxFileBytes, body) == FileRead::Read && ! body.empty();
    if (ok)
    {
        if (effectsPreset)
            body = effectsPresetLines (body);
        // Tested again because the filter can leave nothing, for example when the file has neither
        // a "type" nor a "par" line.
        ok = ! body.empty() && (effectsPreset ? startPresetLoad (*node, body) : startTextLoad (*node, body));
    }
    return reported (ok, "Failed to open scene file...");
}

// Returns either the caller's buffer or a string literal, so the result must be used while the
// buffer lives. Effects returns go in left and right pairs: strip 43 gives (43 - 40) / 2 + 1 = 2
// and an odd remainder, so "Fx 2R". Strips 70 and 71 have fixed names.
const char* defaultStripName (int strip, char (&buffer)[16])
{
    if (strip < 32)
        std::snprintf (buffer, sizeof (buffer), "Ch %02d", strip + 1);
    else if (strip < 40)
        std::snprintf (buffer, sizeof (buffer), "Aux %d", strip - 31);
    else if (strip < 48)
        std::snprintf (buffer, sizeof (buffer), "Fx %d%c", (strip - 40) / 2 + 1, (strip - 40) % 2 == 0 ? 'L' : 'R');
    else if (strip < 64)
        std::snprintf (buffer, sizeof (buffer), "Bus %d", strip - 47);
    else if (strip < 70)
        std::snprintf (buffer, sizeof (buffer), "Matrix %d", strip - 63);
    else
        return strip == 70 ? "LR" : "M/C";
    return buffer;
}
} // namespace

//==============================================================================
const char* fileExtension (FileKind kind) { return kKinds[static_cast<int> (kind)].extension; }
const char* fileMask (FileKind kind) { return kKinds[static_cast<int> (kind)].mask; }

std::string withKindExtension (const std::string& path, FileKind kind)
{
    // The + 1 steps over the dot of the table's extension; JUCE puts the dot back.
    return juce::File (path).withFileExtension (fileExtension (kind) + 1).getFullPathName().toStdString();
}

juce::File homeFolder()
{
    const juce::File home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    return home.isDirectory() ? home : home.getParentDirectory();
}

std::string sanitizeFileName (const std::string& name)
{
    const juce::String in = juce::String::fromUTF8 (name.c_str());
    juce::String out;
    for (auto p = in.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const juce::juce_wchar c = *p;
        // Path separators and colons fall outside this set, so "A/B" becomes "A_B" and stays one
        // file name. A run of three dots becomes "._.", because the third dot follows an
        // underscore.
        const bool safe = juce::CharacterFunctions::isLetterOrDigit (c) || c == ' ' || c == '-' || c == '_' || c == '.' || c == '(' || c == ')'
                          || c == '+' || c == '&';
        // No ".." anywhere: a dot right after a dot becomes "_".
        if (! safe || (c == '.' && out.endsWithChar ('.')))
            out << '_';
        else
            out << juce::String::charToString (c);
    }
    return out.toStdString();
}

juce::File fileInFolder (const juce::File& folder, const std::string& name)
{
    const std::string safe = sanitizeFileName (name);
    if (folder == juce::File() || safe.empty())
        return {};
    const juce::File file = folder.getChildFile (juce::String::fromUTF8 (safe.c_str()));
    // Comparing the parent refuses any name that does not resolve to a direct child of the folder.
    return file.getParentDirectory() == folder ? file : juce::File();
}

//==============================================================================
bool saveBankPresetAs (int bank, const std::string& name)
{
    juce::File chosen;
    if (! choose (true, "Save as bank preset...", inHome (sanitizeFileName (name) + ".bnk"), FileKind::UserBank, "Failed to save file...", chosen))
        return false;
    const Cuserbank* node = userBank (bank);
    // An unknown bank shows up only here, after the chooser, as the failure box with nothing
    // written. The cut of path length + 1 also takes the slash after the bank's path, leaving
    // lines relative to the bank.
    return reported (node != nullptr && fileStore().writeNodeTextTo (chosen, *node, node->getPathLength() + 1), "Failed to save file...");
}

bool openBankPreset (int bank) { return openInto ("Please select bank preset...", FileKind::UserBank, userBank (bank), false); }

bool saveEffectsPresetAs (int slot)
{
    juce::File chosen;
    if (! choose (true, "Save as effects preset...", homeFolder().getFullPathName().toStdString(), FileKind::EffectsPreset, "Failed to save file...", chosen))
        return false;
    const Cfxunit* unit = fxUnit (slot);
    return reported (unit != nullptr && fileStore().writeNodeTextTo (chosen, *unit, 6), "Failed to save file...");
}

std::string effectsPresetLines (const std::string& text)
{
    std::string out;
    forEachPresetLine (text,
                       [&out] (std::string_view, std::string_view body)
                       {
                           // The path ends at the first blank, or is the whole line when there is
                           // none.
                           const std::string_view path = body.substr (0, body.find (' '));
                           // Comparing with "par/" at the start keeps "par/01" but drops a longer
                           // word such as "params".
                           if (path == "type" || path == "par" || path.rfind ("par/", 0) == 0)
                               out.append (body).append ("\n");
                       });
    return out;
}

bool openEffectsPreset (int slot) { return openInto ("Please select effects preset...", FileKind::EffectsPreset, fxUnit (slot), true); }

//==============================================================================
std::string stripFileName (int strip)
{
    if (consoleRoot == nullptr || strip < 0 || strip >= Croot::kStripCount)
        return {};
    const Cchannel& s = *consoleRoot->strips[static_cast<size_t> (strip)];
    std::string name = s.config != nullptr ? s.config->name->getString() : std::string();
    char buffer[16];
    // A default name is sanitised like a given one, so strip 71 turns from "M/C" into "M_C".
    if (name.empty())
        name = defaultStripName (strip, buffer);
    return sanitizeFileName (name);
}

std::string channelPresetDefaultPath (int strip, int scopeMask)
{
    std::string name = stripFileName (strip);
    // Only a mask with a single bit matches: 0x10 equals 1 << 4 and adds "_EQ", while 0x30 matches
    // no bit and adds nothing.
    for (int bit = 0; bit < 7; ++bit)
        if (scopeMask == (1 << bit))
            name += std::string ("_") + kChannelScopeNames[bit];
    return inHome (name + ".chn");
}

int buildScopedChannelPresetText (int n, int scope)
{
    // This is the buffer that scene and snippet saves also write, so the text must be written out
    // before anything else fills it. It starts with the first section, without a header line.
    std::string& text = fileStore().store();
    text.clear();
    if (consoleRoot == nullptr || n < 0 || n >= Croot::kStripCount)
        return 0;
    const Cchannel& strip = *consoleRoot->strips[static_cast<size_t> (n)];
    auto put = [&] (const Cnode* section) { appendStripSection (text, strip, section); };
    auto bit = [scope] (int b) { return (scope >> b) & 1; };
    const Cchmix* mix = strip.mix;

    if (bit (0))
    {
        put (strip.preamp);
        put (strip.delay);
    }
    if (bit (1))
        appendStripConfig (text, strip);
    if (bit (2))
        put (strip.gate);
    if (bit (3))
        put (strip.dyn);
    if (bit (4))
        put (strip.eq);
    // Matrices (64-69) have no sends and are left out. Strips below 48 have up to 16 sends, buses
    // and mains up to 6.
    if (bit (5) && mix != nullptr && ! (n >= 64 && n < 70))
    {
        const size_t count = n < 48 ? 16 : 6;
        for (size_t i = 0; i < count && i < mix->sends.size(); ++i)
            put (mix->sends[i]);
    }
    // Leaves that are null on this strip add no line.
    if (bit (6) && mix != nullptr)
        for (const Cparam* leaf : { mix->fader, mix->st, mix->pan, mix->mono, mix->mlevel })
            put (leaf);
    // The head-amp shares bit 0 with preamp and delay but comes last, as in the full preset text.
    // It is looked up from the source value less one.
    if (bit (0) && strip.config != nullptr && strip.config->source != nullptr)
        appendHeadampLine (text, findHeadampForSource (strip.config->source->getValue() - 1, true));
    return static_cast<int> (text.size());
}

bool saveChannelPresetWithScope (int strip)
{
    const int scope = channelRecallScope();
    if (scope == 0)
    {
        dialogs().showMessage (Dialogs::Icon::Warning, "Sorry, preset has no data!", "Please select at least one scope...", "Ok");
        return false;
    }
    juce::File chosen;
    if (! choose (true, "Save as channel preset file...", channelPresetDefaultPath (strip, scope), FileKind::ChannelPreset, "Failed to save file...", chosen))
        return false;
    const int length = buildScopedChannelPresetText (strip, scope);
    // A scope can be set and still give no text, for example only "Sends" (0x20) on matrix strip
    // 64. Stopping here matters, because writeStoreTo with length 0 deletes the chosen file.
    if (length == 0)
    {
        dialogs().showMessage (Dialogs::Icon::Warning, "Sorry, preset has no data!", "Please check scope settings...", "Ok");
        return false;
    }
    return reported (fileStore().writeStoreTo (chosen, static_cast<size_t> (length)), "Failed to save file...");
}

//==============================================================================
namespace
{
template <typename Save>
bool saveEntryAsFile (const char* title, FileKind kind, const std::string& name, const Save& save)
{
    juce::File chosen;
    if (! choose (true, title, inHome (sanitizeFileName (name) + fileExtension (kind)), kind, "Failed to save file...", chosen))
        return false;
    // Remembered before the save runs, so it stays set even when the save fails.
    lastChosenPath = chosen.getFullPathName();
    const juce::String fileName = chosen.getFileName();
    // Drops the extension, four characters with its dot for scenes and snippets; choose has made
    // sure it is there. "Intro.scn" gives the entry name "Intro".
    const std::string base = fileName.dropLastCharacters (4).toStdString();
    return reported (save (chosen.getFullPathName().toStdString(), base), "Failed to save file...");
}
} // namespace

bool saveSnippetAsFile (const std::string& name)
{
    return saveEntryAsFile ("Save as snippet file...", FileKind::Snippet, name,
                            [] (const std::string& path, const std::string& base) { return fileStore().saveSnippetCopyAs (path, base); });
}

bool saveSceneAsFile (bool reset, const std::string& name)
{
    // With reset set, the copied scene entry takes the file's base name, empty notes and no safes;
    // otherwise its own values go into the header.
    return saveEntryAsFile ("Save as scene file...", FileKind::Scene, name,
                            [reset] (const std::string& path, const std::string& base) { return fileStore().saveSceneCopyAs (path, base, reset); });
}

bool saveConsoleStateAsScene()
{
    if (consoleRoot == nullptr)
        return false;
    std::string& text = fileStore().store();
    // Blanks hold the place of the header. As the text does not begin with "#", the save treats it
    // as having no older header line: it adds no older-scene defaults and replaces exactly these
    // 128 bytes.
    text.assign (kFileHeaderSize, ' ');
    toText (*consoleRoot, text, 0);
    return saveSceneAsFile (true, "scene");
}

bool openSceneFile()
{
    juce::File chosen;
    if (! choose (false, "Please select scenefile...", homeFolder().getFullPathName().toStdString(), FileKind::Scene, "Failed to open scene file...", chosen))
        return false;
    lastChosenPath = chosen.getFullPathName();
    return reported (chosen.existsAsFile() && fileStore().loadSceneFileFrom (chosen.getFullPathName().toStdString()), "Failed to open scene file...");
}

//==============================================================================
void copyFxHalves (int slot, int m, bool direction)
{
    const Cfxunit* unit = fxUnit (slot);
    if (unit == nullptr || m < 2)
        return;
    // Parameters pair by name where the names tell the halves apart ("LowA" with "LowB"), else by
    // their place in the halves.
    const int type = unit->getEffectType();
    // With m = 16 and pairing by place, parameters 3 and 11 are twins: direction set writes 3 from
    // 11, cleared writes 11 from 3.
    for (int i = 0; i < m; ++i)
    {
        // direction set: half A takes half B.
        if (fxParamOnSideB (type, i, m) == direction)
            continue;
        Cfxpar* to = unit->getParam (i);
        const Cfxpar* from = unit->getParam (fxTwinParam (type, i, m));
        // A pair with a missing side is skipped and the rest are still copied.
        if (to == nullptr || from == nullptr)
            continue;
        // Text parameters carry a string, so they are copied as text; the others by value.
        if (to->getLaw().kind == NodeType::Text)
            to->setText (from->getString().c_str());
        else
            to->setValue (from->getValue());
    }
}
