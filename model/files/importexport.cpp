/*
 * Moves presets, snippets, scenes and whole shows between the data folder and files the user picks
 * in a dialog, and writes library presets. Exports copy the stored file of an entry marked as
 * holding data to a name built from its number and name. Imports run the other way: the source's
 * header is tried on a scratch entry, the file is copied over the entry's own, and the real header
 * read then fills the entry from that copy. A show import tests the whole text on a scratch tree
 * and asks the user before it resets the local show. The functions share lastChosenPath, which has
 * to hold the chosen folder before exportEntry runs.
 */
#include "model/files/importexport.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filedialogs.h"
#include "model/files/filestore.h"
#include "model/files/libraryentries.h"
#include "model/files/showexport.h"
#include "model/files/showfile.h"
#include "model/files/textformat.h"
#include "model/seams/dialogs.h"
#include "model/show/showops.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace
{
constexpr const char* kInvalidFile = "This wasn't a valid file...";

void failureBox (const char* title) { dialogs().showMessage (Dialogs::Icon::Warning, title, kInvalidFile, "OK"); }

// Null while there is no console tree, so callers test the result before they touch an entry.
Cshowfile* localShowFile() { return consoleRoot != nullptr ? consoleRoot->localShow->showfile : nullptr; }

// Padding adds zeros but cuts nothing: 7 gives "07" and 100 stays "100".
juce::String twoDigits (int n) { return juce::String (n).paddedLeft ('0', 2); }
juce::String threeDigits (int n) { return juce::String (n).paddedLeft ('0', 3); }

// Copies a data-folder file to number-name.extension in the folder lastChosenPath.
bool exportEntry (const std::string& source, int number, const std::string& name, const char* extension)
{
    const juce::File folder (lastChosenPath);
    if (! juce::File::isAbsolutePath (lastChosenPath))
        return false;
    // Scene 7 named "Intro" asks fileInFolder for "07-Intro.scn"; a default File as the answer
    // ends the export before anything is copied.
    const juce::File target = fileInFolder (folder, (twoDigits (number) + "-").toStdString() + name + extension);
    if (target == juce::File())
        return false;
    // The source is relative to the data folder and the target absolute, hence the two flags. A
    // missing or empty source makes the copy fail.
    return fileStore().copyFile (source, target.getFullPathName().toStdString(), false, true);
}

// Whether a data-folder file that is there passes opens, the header test its load uses. A file
// that is gone or cannot be read passes: its copy then fails.
bool fileThereOpensAs (const std::string& name, bool (*opens) (std::string_view))
{
    char head[CfileStore::kFileHeadBytes];
    const int count = fileStore().readFileHead (name, head);
    // The buffer has no terminator, so the count travels with it in the view. The start of the
    // file is enough for both header tests, as the line end they look for has to lie within the
    // header's size.
    return count <= 0 || opens ({ head, static_cast<size_t> (count) });
}

// An entry that cannot be exported, whether its file does not read (readsAsEntry false) or its
// copy fails, is left out and stays selected, and the others go on; one box at the end says so.
template <typename Export, typename Reads>
bool exportSelected (const char* title, EntrySelection& selection, const Export& exportOne, const Reads& readsAsEntry)
{
    // An empty path means the chooser was cancelled, which returns false without a box and leaves
    // the selection as it was.
    const std::string path = dialogs().chooseFolder (title, homeFolder().getFullPathName().toStdString());
    if (path.empty())
        return false;
    if (! juce::File::isAbsolutePath (path) || ! juce::File (path).isDirectory())
    {
        failureBox ("Failed to save file...");
        return false;
    }
    // Has to be set before the loop: exportOne gets just the index, and exportEntry takes the
    // target folder from here.
    lastChosenPath = path;
    bool allExported = true;
    for (int i = 0; i < static_cast<int> (selection.size()); ++i)
    {
        if (selection[static_cast<size_t> (i)] == 0)
            continue;
        // The test comes first, so a file that does not read as an entry is not copied out.
        if (! readsAsEntry (i) || ! exportOne (i))
        {
            allExported = false;
            continue;
        }
        // Cleared only after a successful copy, so what remains selected afterwards is what failed
        // and can be tried again.
        selection[static_cast<size_t> (i)] = 0;
    }
    // Done after a partly failed export too; the early returns above leave the value alone.
    if (consoleRoot != nullptr)
        consoleRoot->stat->utils->setValue (0);
    if (! allExported)
        failureBox ("Failed to save file...");
    return allExported;
}

// The head of a file (its first line, at most 128 bytes), read once for the checks below.
struct FileHead
{
    // The read fills bytes while count is being initialised; bytes has no initialiser of its own
    // that could overwrite it. A negative result would turn into a huge size in text(), so count
    // is held at 0 or more.
    explicit FileHead (const std::string& path) : count (std::max (fileStore().readFileHead (path, bytes, true), 0)) {}
    // The view points into this object's own buffer and must not outlive it.
    std::string_view text() const { return { bytes, static_cast<size_t> (count) }; }

    char bytes[CfileStore::kFileHeadBytes];
    int count;
};

// Whether the head is a header whose values all apply to a scratch entry. "#2." headers carry
// their values from byte 5, older ones from byte 2.
enum class HeaderForm
{
    None,
    Current,
    Older
};

// Looks at the first bytes alone: "#2." is Current, any other text beginning "#" is Older, and an
// empty or unread file is None. The length is checked before the three bytes are compared, as the
// buffer is not filled beyond count.
HeaderForm headerForm (const FileHead& head)
{
    if (head.count < 1 || head.bytes[0] != '#')
        return HeaderForm::None;
    return head.count >= 3 && std::memcmp (head.bytes, "#2.", 3) == 0 ? HeaderForm::Current : HeaderForm::Older;
}

// Copies the header's values, from the given byte up to a line end, a zero byte or the header
// size, into a terminated string and applies them to the scratch entry. The caller chooses a
// scratch type and a start byte that fit the header's form.
bool headerApplies (const FileHead& head, Cnode& scratch, int from)
{
    if (head.count < 1 || head.bytes[0] != '#')
        return false;
    // One byte more than the header size, so the terminator fits even when no line end is found.
    char values[kFileHeaderSize + 1];
    int n = 0;
    for (int i = from; i < head.count && i < kFileHeaderSize && head.bytes[i] != '\n' && head.bytes[i] != '\r' && head.bytes[i] != 0; ++i)
        values[n++] = head.bytes[i];
    values[n] = 0;
    ScopedThreadChangeSink silent (nullptr);
    scratch.buildPaths();
    return applyValues (scratch, values);
}

bool libraryHeaderValid (const std::string& path, int kind, int index)
{
    // The null sink is declared before the scratch entry, so the entry is built, filled and
    // destroyed while the sink is in force. The other checks below keep the same order.
    ScopedThreadChangeSink silent (nullptr);
    const FileHead head (path);
    const HeaderForm form = headerForm (head);
    Clibpreset scratch (index + 1, "", kind);
    return form != HeaderForm::None && headerApplies (head, scratch, form == HeaderForm::Current ? 5 : 2);
}

bool sceneHeaderValid (const std::string& path, int index)
{
    ScopedThreadChangeSink silent (nullptr);
    // A scene or snippet file that does not open with a whole header line is none: its import
    // would take an entry whose header does not read.
    const FileHead head (path);
    if (! opensWithWholeHeader (head.text()))
        return false;
    // The two forms need different entry types: an older header is tried on the legacy entry, as
    // the later readSceneHeader does with the real ones.
    switch (headerForm (head))
    {
        case HeaderForm::Current:
        {
            Csceneentry scratch (index, "", "");
            return headerApplies (head, scratch, 5);
        }
        case HeaderForm::Older:
        {
            Csceneentry_V1 scratch (index, "", "");
            return headerApplies (head, scratch, 2);
        }
        // Not reached after the test above, which already asks for a leading "#"; it keeps the
        // switch complete.
        case HeaderForm::None:
            break;
    }
    return false;
}

// Older headers are refused here, unlike for scenes, because readSnippetHeader takes the "#2."
// form alone and would fail after the copy had replaced the entry's file.
bool snippetHeaderValid (const std::string& path, int index)
{
    ScopedThreadChangeSink silent (nullptr);
    Cbitentry scratch (index, "");
    const FileHead head (path);
    return opensWithWholeHeader (head.text()) && headerForm (head) == HeaderForm::Current && headerApplies (head, scratch, 5);
}

// Any kind other than 1 and 2 counts as the channel library, here and in presetExtension.
const char* presetMask (int kind) { return kind == 1 ? "*.efx" : kind == 2 ? "*.rou" : "*.chn"; }
const char* presetExtension (int kind) { return kind == 1 ? ".efx" : kind == 2 ? ".rou" : ".chn"; }

// The chosen files of an import, or none (a cancelled chooser, or a first path that is not a
// file, which is reported).
std::vector<std::string> chooseImports (const char* title, const std::string& patterns)
{
    std::vector<std::string> files = dialogs().chooseFilesToOpen (title, homeFolder().getFullPathName().toStdString(), patterns);
    if (files.empty())
        return files;
    // Just the first path is looked at here; a later one that names no file fails on its own in
    // the import loops.
    if (files.front().empty())
    {
        failureBox ("Failed to open file...");
        return {};
    }
    return files;
}

// Hands its argument back so that callers can report and return in one step, with one box however
// many files were left out.
bool reportSkipped (bool allTaken)
{
    if (! allTaken)
        failureBox ("Failed to open file...");
    return allTaken;
}

// Applies every line of text below root (paths relative to it; lines end at CR or LF); with
// stopAtFailure the first line that does not apply ends it. True when every line applied and at
// least one line was not blank or a comment.
bool applyAllLines (Cnode& root, const std::string& text, bool stopAtFailure)
{
    Cnode* base = &root;
    bool all = true;
    bool any = false;
    size_t start = 0;
    std::string line;
    while (start < text.size())
    {
        // CR and LF each end a line, so "a\r\nb" is applied as "a", an empty line and "b". The
        // empty line does not count towards any.
        size_t end = text.find_first_of ("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        line.assign (text, start, end - start);
        // Set before the line is tried: any tells that the text has content, all that nothing
        // failed. A text of blank lines and comments thus returns false even when each line is
        // accepted.
        const size_t first = line.find_first_not_of (" \t");
        if (first != std::string::npos && line[first] != '#')
            any = true;
        if (! applyLine (root, line.c_str(), base))
        {
            all = false;
            // The scratch check stops here since one bad line settles its answer; the real import
            // passes false and goes on to the lines that follow.
            if (stopAtFailure)
                break;
        }
        start = end + 1;
    }
    return all && any;
}

// Whether the whole show file applies to a scratch copy of its target node.
bool showTextValid (const std::string& text, bool current)
{
    // The scratch targets mirror the real ones in importShowFile: a current text is applied below
    // a show file node, an older one below the scenes node. Both scratch trees are gone when this
    // returns, so the local show is untouched whatever the text holds.
    ScopedThreadChangeSink silent (nullptr);
    if (current)
    {
        Cshow scratch;
        scratch.buildPaths();
        return applyAllLines (*scratch.showfile, text, true);
    }
    Cscenenode scratch;
    scratch.buildPaths();
    return applyAllLines (scratch, text, true);
}
} // namespace

//==============================================================================
bool exportLibraryPresetFile (int kind, int index)
{
    Clibpreset* entry = consoleRoot != nullptr ? consoleRoot->libs->entry (kind, index) : nullptr;
    if (entry == nullptr || entry->hasdata->getValue() < 1)
        return false;
    // Presets are numbered from 1 in the exported name, so index 0 becomes "01-...", in line with
    // the store's own library file names.
    return exportEntry (CfileStore::libraryFileName (kind, index), index + 1, entry->name->getString(), presetExtension (kind));
}

bool exportSnippetFile (int index)
{
    Cshowfile* show = localShowFile();
    // The range is tested before the array is indexed. Snippets and scenes keep their zero-based
    // number in the exported name: index 0 gives "00-...".
    if (show == nullptr || index < 0 || index > 99 || show->snippets[static_cast<size_t> (index)]->hasdata->getValue() == 0)
        return false;
    return exportEntry (CfileStore::snippetFileName (index), index, show->snippets[static_cast<size_t> (index)]->name->getString(), ".snp");
}

bool exportSceneFile (int index)
{
    Cshowfile* show = localShowFile();
    if (show == nullptr || index < 0 || index > 99 || show->scenes[static_cast<size_t> (index)]->hasdata->getValue() == 0)
        return false;
    return exportEntry (CfileStore::sceneFileName (index), index, show->scenes[static_cast<size_t> (index)]->name->getString(), ".scn");
}

bool exportSelectedPresets (int kind, EntrySelection& selection)
{
    return exportSelected ("Export selected presets to...", selection, [kind] (int i) { return exportLibraryPresetFile (kind, i); },
                           [kind] (int i) { return libraryFileHoldsPreset (kind, i); });
}

// The snippet test asks for the "#2." form, while the scene test below also lets older headers
// through, matching what each kind can load.
bool exportSelectedSnippets (EntrySelection& selection)
{
    return exportSelected ("Export selected snippet files to...", selection, &exportSnippetFile,
                           [] (int i) { return fileThereOpensAs (CfileStore::snippetFileName (i), &opensWithSnippetHeader); });
}

bool exportSelectedScenes (EntrySelection& selection)
{
    return exportSelected ("Export selected scene files to...", selection, &exportSceneFile,
                           [] (int i) { return fileThereOpensAs (CfileStore::sceneFileName (i), &opensWithWholeHeader); });
}

//==============================================================================
std::string sceneImportPatterns()
{
    std::string patterns = "*.scn";
    // Adds ten groups, "*.001;*.002" up to "*.010" first and "*.091" up to "*.100" last. Older
    // shows keep scenes in files with such a bare number as the extension.
    for (int run = 0; run < 10; ++run)
    {
        patterns += ",  ";
        for (int k = 1; k <= 10; ++k)
            patterns += (k > 1 ? ";" : "") + ("*." + threeDigits (run * 10 + k)).toStdString();
    }
    return patterns;
}

// Fills consecutive entries from first. The entry number moves on only after a success, so a file
// that cannot be copied leaves no gap: with first 10 and an empty second file, the first and third
// files go to entries 10 and 11. An invalid header ends the whole import instead, and the presets
// taken before it stay.
bool importPresetFiles (int kind, int first)
{
    const std::vector<std::string> files = chooseImports ("Please select preset(s) you want to import...", presetMask (kind));
    if (files.empty() || consoleRoot == nullptr)
        return false;
    CfileStore& store = fileStore();
    int t = first;
    bool allTaken = true;
    for (size_t f = 0; f < files.size() && f <= 100 && t >= 0 && t <= 99; ++f)
    {
        lastChosenPath = files[f];
        const juce::File source = CfileStore::resolve (files[f], true);
        if (! source.existsAsFile() || source.getSize() == 0)
        {
            // Nothing to copy: the next file goes to the same entry.
            allTaken = false;
            continue;
        }
        // A file without a valid header ends the import before anything changes.
        if (! libraryHeaderValid (files[f], kind, t))
            return reportSkipped (false);
        const std::string target = CfileStore::libraryFileName (kind, t);
        if (! store.copyFile (files[f], target, true, false))
        {
            allTaken = false;
            continue;
        }
        // The real entry is filled only once its file is in place, from the copy and not from the
        // source.
        if (! store.readLibraryHeader (kind, t))
        {
            // The file changed under us: keep the entry and its file in agreement.
            Clibpreset* entry = consoleRoot->libs->entry (kind, t);
            entry->name->setText ("");
            entry->hasdata->setValue (0);
            store.deleteFile (target);
            return reportSkipped (false);
        }
        ++t;
    }
    return reportSkipped (allTaken);
}

namespace
{
// Unlike the preset import, each file keeps its place: with first 10 and an invalid second file,
// entries 10 and 12 are filled and 11 stays as it was. The callers supply the header check, the
// real header read and the clearing for their kind.
template <typename Valid, typename Read, typename Clear>
bool importShowEntries (const char* title, const std::string& patterns, int first, bool snippets, const Valid& valid, const Read& read,
                        const Clear& clear)
{
    const std::vector<std::string> files = chooseImports (title, patterns);
    Cshowfile* show = localShowFile();
    if (files.empty() || show == nullptr)
        return false;
    CfileStore& store = fileStore();
    bool allTaken = true;
    int t = first;
    for (size_t f = 0; f < files.size() && t <= 99; ++f, ++t)
    {
        // A negative first drops the leading files: with first -1 the second file goes to entry 0.
        if (t < 0)
            continue;
        lastChosenPath = files[f];
        const std::string target = snippets ? CfileStore::snippetFileName (t) : CfileStore::sceneFileName (t);
        // The check has to come before the copy, which replaces the file the entry already has.
        // When either fails, the entry and its file are left as they were.
        if (! valid (files[f], t) || ! store.copyFile (files[f], target, true, false))
        {
            allTaken = false;
            continue;
        }
        if (read (t))
        {
            // Set after the header read, so the entry counts as filled whatever value the read
            // left there.
            Cparam* hasdata = snippets ? show->snippets[static_cast<size_t> (t)]->hasdata : show->scenes[static_cast<size_t> (t)]->hasdata;
            hasdata->setValue (1);
        }
        else
        {
            // The copy has already replaced the old file, so the former entry cannot be kept and
            // is emptied instead.
            clear (t);
            allTaken = false;
        }
    }
    return reportSkipped (allTaken);
}
} // namespace

bool importSnippetFiles (int first)
{
    return importShowEntries ("Please select snippet(s) you want to import...", "*.snp", first, true, &snippetHeaderValid,
                              [] (int t) { return fileStore().readSnippetHeader (t); }, &clearLocalSnippet);
}

bool importSceneFiles (int first)
{
    return importShowEntries ("Please select scene(s) you want to import...", sceneImportPatterns(), first, false, &sceneHeaderValid,
                              [] (int t) { return fileStore().readSceneHeader (t); }, &clearLocalScene);
}

//==============================================================================
bool writeLibraryPreset (int kind, int index, std::string& text, const std::string& name, int flags)
{
    Clibpreset* entry = consoleRoot != nullptr ? consoleRoot->libs->entry (kind, index) : nullptr;
    if (entry == nullptr || index > 99)
        return false;
    // Kept for the way back: the header is made from the live entry, so the entry has to change
    // before it is known whether the write succeeds.
    const std::string oldName = entry->name->getString();
    const int oldHasdata = entry->hasdata->getValue();
    const int oldFlags = entry->flags->getValue();

    entry->name->setText (name.c_str());
    entry->hasdata->setValue (1);
    // A routing preset keeps the flags it has; the flags argument is ignored for that kind.
    if (kind != CfileStore::RoutingLibrary)
        entry->flags->setValue (flags);
    // The header is written over the start of the caller's text, so the caller must leave those
    // bytes free and begin the body after them. A shorter text is first filled up with spaces to
    // make room.
    if (text.size() < static_cast<size_t> (kFileHeaderSize))
        text.resize (kFileHeaderSize, ' ');
    makeFileHeader (text.data(), *entry);
    if (fileStore().writeFile (CfileStore::libraryFileName (kind, index), text.data(), text.size(), false))
        return true;

    // A failed write leaves the old file standing, so putting the old values back makes entry and
    // file agree again. The caller's text keeps the new header.
    entry->name->setText (oldName.c_str());
    entry->hasdata->setValue (oldHasdata);
    entry->flags->setValue (oldFlags);
    failureBox ("Failed to save file...");
    return false;
}

//==============================================================================
bool exportShowFile()
{
    Cshowfile* show = localShowFile();
    if (show == nullptr)
        return false;
    // The show name may hold characters that a file name cannot, so it is sanitised before it
    // becomes the suggested name.
    const std::string start = homeFolder().getChildFile (juce::String (sanitizeFileName (show->header->name->getString())) + ".shw").getFullPathName().toStdString();
    const std::string path = dialogs().chooseFileToSave ("Save showfile, scene and snippet files...", start, "*.shw");
    if (path.empty())
        return false;
    if (! juce::File::isAbsolutePath (path))
    {
        failureBox ("Failed to save file...");
        return false;
    }
    return runShowExport (withKindExtension (path, FileKind::Show));
}

bool importShowFile()
{
    Cshowfile* show = localShowFile();
    Clocal* local = localTree();
    const std::string path = dialogs().chooseFileToOpen ("Please select showfile to import...", homeFolder().getFullPathName().toStdString(), "*.shw");
    if (path.empty() || show == nullptr || local == nullptr)
        return false;
    lastChosenPath = path;

    // The whole file is read and checked before anything of the local show changes.
    const juce::File file (juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File());
    // A relative path becomes a default File, which yields no text and so ends in the same failure
    // box as an unreadable file.
    std::string text; // empty unless read
    readDataFile (file, CfileStore::kMaxFileBytes, text);
    const bool current = text.compare (0, 3, "#2.") == 0;
    if (text.empty() || ! showTextValid (text, current))
    {
        failureBox ("Failed to open showfile...");
        return false;
    }
    // The answer is the index of the button, so 0 is "Ok" and anything else leaves the show alone.
    if (dialogs().ask (Dialogs::Icon::Question, "Import showfile...", "The local show, its scenes and snippets will be replaced!", { "Ok", "Cancel" })
        != 0)
        return false;

    // From here on the old show is gone and there is no way back; later failures just empty single
    // entries.
    initialiseShowData();
    CfileStore& store = fileStore();
    // Takes off the four characters of ".shw": "Gig.shw" gives the base "Gig", beside which the
    // scene and snippet files are looked for.
    const juce::String base = juce::String (path).dropLastCharacters (4);
    lastChosenPath = base;

    if (current)
    {
        applyAllLines (*show, text, false);
        local->scenes->consoleSceneControl->pos->setValue (0);
        // An entry keeps its data mark only if its file came along: scene 7 needs "Gig.007.scn".
        // One that the show text leaves empty is cleared without trying a copy.
        for (int i = 0; i < Cshowfile::kSceneCount; ++i)
            if (show->scenes[static_cast<size_t> (i)]->hasdata->getValue() == 0
                || ! store.copyFile ((base + "." + threeDigits (i) + ".scn").toStdString(), CfileStore::sceneFileName (i), true, false))
                clearLocalScene (i);
        // Shows of the first generation numbered their snippet files from 1.
        const int offset = text.size() > 3 && text[3] == '0' ? 1 : 0;
        // With the offset at 1, snippet 0 comes from "Gig.001.snp"; otherwise from "Gig.000.snp".
        // The target number stays j in both cases.
        for (int j = 0; j < Cshowfile::kSnippetCount; ++j)
            if (show->snippets[static_cast<size_t> (j)]->hasdata->getValue() == 0
                || ! store.copyFile ((base + "." + threeDigits (j + offset) + ".snp").toStdString(), CfileStore::snippetFileName (j), true, false))
                clearLocalSnippet (j);
        copyLocalShowSafesToConsole();
        return true;
    }

    // The older layout fills the legacy show; what an earlier import left there is forgotten.
    Cshowfile_V1& legacy = *local->scenes->legacyShow;
    // The text sets only the scenes it names, so a mark left standing here would pass for an
    // imported scene in the loop below.
    for (Csceneentry_V1* scene : legacy.scenes)
        scene->hasdata->setValue (0);
    applyAllLines (*local->scenes, text, false);
    // The legacy list starts with scene 1: its element 0 goes to show scene 1 and element 98 to
    // scene 99. Show scene 0 gets nothing from it.
    for (int k = 1; k <= 99; ++k)
    {
        const Csceneentry_V1& from = *legacy.scenes[static_cast<size_t> (k - 1)];
        Csceneentry& to = *show->scenes[static_cast<size_t> (k)];
        if (from.hasdata->getValue() == 0)
        {
            clearLocalScene (k);
            continue;
        }
        to.name->setText (from.name->getString().c_str());
        to.notes->setText (from.notes->getString().c_str());
        to.safes->setValue (from.safes->getValue());
        to.hasdata->setValue (1);
    }
    local->scenes->consoleCueControl->pos->setValue (0);
    // Runs after the marks were carried over, since they decide which files to fetch. Older scene
    // files have no ".scn": scene 7 is "Gig.007".
    for (int i = 0; i < Cshowfile::kSceneCount; ++i)
        if (show->scenes[static_cast<size_t> (i)]->hasdata->getValue() == 0
            || ! store.copyFile ((base + "." + threeDigits (i)).toStdString(), CfileStore::sceneFileName (i), true, false))
            clearLocalScene (i);
    applyLegacyShowSafes();
    return true;
}
