/*
 * Sends show commands to the console and edits the local show in place. A console command first
 * looks at the console entry in the tree, then goes through the function that
 * setConsoleShowCommands installed, so a refusal, a lost link and an empty function all end in
 * false. Local operations write the tree through its setters and keep the scene and snippet files
 * in step through the file store. Snippet sections are gathered in the file store's shared text
 * buffer, chosen by the global snippetChannelFlags, which a caller sets beforehand.
 */
#include "model/show/showops.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filestore.h"
#include "model/files/showfile.h"
#include "model/files/textformat.h"
#include "model/queue/dispatcher.h"

namespace
{
// The static is built on first use and starts with empty functions, so nothing is sent until
// commands are installed.
ConsoleShowCommands& installedCommands()
{
    static ConsoleShowCommands commands;
    return commands;
}

Cshowfile* consoleShowFile() { return consoleRoot != nullptr ? consoleRoot->consoleShow->showfile : nullptr; }
Cshowfile* localShowFile() { return consoleRoot != nullptr ? consoleRoot->localShow->showfile : nullptr; }

bool consoleSceneHolds (int index)
{
    Cshowfile* show = consoleShowFile();
    // The range tests come before the cast, since -1 turned into size_t would be a huge index.
    return show != nullptr && index >= 0 && index < Cshowfile::kSceneCount && show->scenes[static_cast<size_t> (index)]->hasdata->getValue() != 0;
}

bool consoleSnippetHolds (int index)
{
    Cshowfile* show = consoleShowFile();
    return show != nullptr && index >= 0 && index < Cshowfile::kSnippetCount
           && show->snippets[static_cast<size_t> (index)]->hasdata->getValue() != 0;
}

// Answers 0 for a missing show, an index out of range and an unused cue alike, so that callers
// refuse all three with one comparison.
int consoleCueNumber (int index)
{
    Cshowfile* show = consoleShowFile();
    if (show == nullptr || index < 0 || index >= Cshowfile::kCueCount)
        return 0;
    return show->cues[static_cast<size_t> (index)]->numb->getValue();
}

// Runs the send only while connected; true when it went out.
template <typename Send, typename... Args>
bool sendWhileConnected (const Send& send, Args&&... args)
{
    // The test for an empty function must stand before the call, since calling an empty
    // std::function throws. The function's own answer becomes the result.
    return linkIsConnected() && send && send (std::forward<Args> (args)...);
}

bool inKindRange (const std::string& kind, int index)
{
    // Snippets share the scene count here. An unknown kind also gets that count, but the kind test
    // in the return refuses it.
    const int count = kind == "cue" ? Cshowfile::kCueCount : Cshowfile::kSceneCount;
    return index >= 0 && index < count && (kind == "cue" || kind == "scene" || kind == "snippet");
}

void markConsoleUndoPoint()
{
    // The value 2 tells the undo command that the console holds the undo point; takeUndoSnapshot
    // writes 1 for a snapshot held here.
    if (Clocal* local = localTree())
        local->undopoint->setValue (2);
}

void append (std::string& text, const Cnode* part)
{
    if (part != nullptr)
        toText (*part, text, 0);
}
} // namespace

void setConsoleShowCommands (ConsoleShowCommands commands) { installedCommands() = std::move (commands); }

//==============================================================================
bool renameSnippetOnConsole (const std::string& name, int index)
{
    if (index > 99 || ! consoleSnippetHolds (index))
        return false;
    return sendWhileConnected (installedCommands().sendRename, "snippet", index, name, "");
}

bool renameSceneOnConsole (const std::string& name, const std::string& notes, int index)
{
    if (index > 99 || ! consoleSceneHolds (index))
        return false;
    return sendWhileConnected (installedCommands().sendRename, "scene", index, name, notes);
}

bool renameCueOnConsole (int index, const std::string& name)
{
    if (index > 499 || consoleCueNumber (index) == 0)
        return false;
    return sendWhileConnected (installedCommands().sendRename, "cue", index, name, "");
}

bool copyCueOnConsole (int sourceIndex, int number)
{
    // Reading the number before the index test works because consoleCueNumber answers 0 for an
    // index out of range. The destination sent is a cue number, not an index: index 4 and number
    // 250 go out as 4 and 250.
    const int source = consoleCueNumber (sourceIndex);
    if (sourceIndex > 499 || source == 0 || source == number)
        return false;
    return sendWhileConnected (installedCommands().sendCopy, "cue", sourceIndex, number);
}

bool loadSnippetOnConsole (int index)
{
    if (index > 99 || ! consoleSnippetHolds (index))
        return false;
    return sendWhileConnected (installedCommands().sendLoad, "snippet", index);
}

bool loadSceneOnConsole (int index)
{
    // The send is the last test, so the undo point is marked once the load command has gone out; a
    // refused load leaves an earlier undo point standing.
    if (index > 99 || ! consoleSceneHolds (index) || ! sendWhileConnected (installedCommands().sendLoad, "scene", index))
        return false;
    markConsoleUndoPoint();
    return true;
}

bool loadCueOnConsole (int index)
{
    if (index > 499 || consoleCueNumber (index) == 0 || ! sendWhileConnected (installedCommands().sendLoad, "cue", index))
        return false;
    markConsoleUndoPoint();
    return true;
}

bool saveOnConsole (const std::string& kind, int index, const std::string& name, const std::string& notes)
{
    return inKindRange (kind, index) && sendWhileConnected (installedCommands().sendSave, kind, index, name, notes);
}

bool deleteOnConsole (const std::string& kind, int index)
{
    return inKindRange (kind, index) && sendWhileConnected (installedCommands().sendDelete, kind, index);
}

bool copyOnConsole (const std::string& kind, int sourceIndex, int destination)
{
    return inKindRange (kind, sourceIndex) && sendWhileConnected (installedCommands().sendCopy, kind, sourceIndex, destination);
}

bool addCueOnConsole (int cueNumber) { return cueNumber > 0 && sendWhileConnected (installedCommands().sendAddCue, cueNumber); }

//==============================================================================
void clearLocalCue (int index)
{
    Cshowfile* show = localShowFile();
    if (show == nullptr || index < 0 || index >= Cshowfile::kCueCount)
        return;
    Ccueentry& cue = *show->cues[static_cast<size_t> (index)];
    cue.name->setText ("");
    cue.skip->setValue (0);
    // -1 stands for no scene or snippet, since 0 is a usable index. A leftover index would let the
    // cue recall old data once it got a number again.
    cue.scene->setValue (-1);
    cue.bit->setValue (-1);
    cue.numb->setValue (0);
    cue.miditype->setValue (0);
    cue.midichan->setValue (0);
    cue.midipara1->setValue (0);
    cue.midipara2->setValue (0);
}

void clearLocalScene (int index)
{
    Cshowfile* show = localShowFile();
    if (show == nullptr || index < 0 || index >= Cshowfile::kSceneCount)
        return;
    // The entry and its file go together: a file left behind would hold a scene that the show says
    // is empty.
    show->scenes[static_cast<size_t> (index)]->makeEmpty();
    fileStore().deleteFile (CfileStore::sceneFileName (index));
}

void clearLocalSnippet (int index)
{
    Cshowfile* show = localShowFile();
    if (show == nullptr || index < 0 || index >= Cshowfile::kSnippetCount)
        return;
    show->snippets[static_cast<size_t> (index)]->makeEmpty();
    fileStore().deleteFile (CfileStore::snippetFileName (index));
}

namespace
{
// Whether the local show's scene or snippet i holds data.
bool sceneHolds (const Cshowfile& show, int i)
{
    // The index comes from a cue, where -1 stands for none, so the range test also answers for a
    // cue without a scene.
    return i >= 0 && i < Cshowfile::kSceneCount && show.scenes[static_cast<size_t> (i)]->hasdata->getValue() > 0;
}

bool snippetHolds (const Cshowfile& show, int i)
{
    return i >= 0 && i < Cshowfile::kSnippetCount && show.snippets[static_cast<size_t> (i)]->hasdata->getValue() > 0;
}
} // namespace

bool localCueRecalls (int index)
{
    const Cshowfile* show = localShowFile();
    if (show == nullptr || index < 0 || index >= Cshowfile::kCueCount)
        return false;
    const Ccueentry& cue = *show->cues[static_cast<size_t> (index)];
    return cue.numb->getValue() != 0 && (sceneHolds (*show, cue.scene->getValue()) || snippetHolds (*show, cue.bit->getValue()));
}

// Chooses the load from what the cue's scene and snippet hold. With scene 4 and snippet 7 both
// holding data, one call loads the two files. If snippet 7 is empty, scene 4 loads alone and the
// scene cursor moves to 4; if scene 4 is empty instead, snippet 7 loads and the snippet cursor
// moves to 7.
bool loadLocalCue (int index)
{
    Cshowfile* show = localShowFile();
    Clocal* local = localTree();
    if (show == nullptr || local == nullptr || index < 0 || index >= Cshowfile::kCueCount)
        return false;
    const Ccueentry& cue = *show->cues[static_cast<size_t> (index)];
    if (cue.numb->getValue() == 0)
        return false;
    const int s = cue.scene->getValue();
    const int b = cue.bit->getValue();

    // A page's cursor moves only once its file has loaded.
    if (sceneHolds (*show, s))
    {
        if (snippetHolds (*show, b))
            return fileStore().loadSceneAndSnippetFiles (s, b);
        if (! fileStore().loadSceneFile (s))
            return false;
        local->scenes->localSceneControl->pos->setValue (s);
        return true;
    }
    if (snippetHolds (*show, b))
    {
        if (! fileStore().loadSnippetFile (b))
            return false;
        local->scenes->localBitControl->pos->setValue (b);
        return true;
    }
    return false;
}

bool initialiseShowData()
{
    Cshowfile* show = localShowFile();
    if (show == nullptr)
        return false;
    show->header->name->setText ("Z74-Edit Show");
    for (Cparam* mask : show->header->masks)
        mask->setValue (0);
    show->header->version->setText ("Z74-Edit 3.00");
    for (int i = 0; i < Cshowfile::kSnippetCount; ++i)
        clearLocalSnippet (i);
    for (int i = 0; i < Cshowfile::kSceneCount; ++i)
        clearLocalScene (i);
    for (int i = 0; i < Cshowfile::kCueCount; ++i)
        clearLocalCue (i);
    // The save comes last so that the emptied show is what gets stored; its result is the only one
    // reported.
    return saveLocalShowFile();
}

//==============================================================================
std::array<int, 13> snippetChannelFlags {};

// Strips can be chained by passing the returned length as the next position: if strip 0 returns
// 120, strip 1 starts at 120. The sections come in a fixed order, and as the flags start at 0,
// nothing is appended until some are set.
int writeSnippetChannel (int n, int position)
{
    std::string& text = fileStore().store();
    if (consoleRoot == nullptr || n < 0 || n >= Croot::kStripCount || position < 0)
        return position;
    text.resize (static_cast<size_t> (position), ' ');
    const Cchannel& strip = *consoleRoot->strips[static_cast<size_t> (n)];
    const Cchmix* mix = strip.mix;
    auto flag = [] (int i) { return snippetChannelFlags[static_cast<size_t> (i)] != 0; };
    auto sends = [&] (size_t first, size_t count)
    {
        // The bound on the list lets a strip with fewer sends write just those it has: with 6
        // sends, sends (0, 8) stops after index 5.
        if (mix != nullptr)
            for (size_t i = first; i < first + count && i < mix->sends.size(); ++i)
                append (text, mix->sends[i]);
    };

    if (flag (0))
    {
        // The source value is one higher than the number looked up, so 1 asks for 0. A null answer
        // adds nothing.
        if (strip.config != nullptr && strip.config->source != nullptr)
            append (text, findHeadampForSource (strip.config->source->getValue() - 1, true));
        append (text, strip.preamp);
        append (text, strip.delay);
    }
    if (flag (1))
        append (text, strip.config);
    if (flag (2))
        append (text, strip.eq);
    if (flag (3))
    {
        append (text, strip.gate);
        append (text, strip.dyn);
    }
    if (flag (4))
        append (text, strip.insert);
    if (flag (5))
        append (text, strip.grp);
    if (flag (6) && mix != nullptr)
    {
        append (text, mix->fader);
        append (text, mix->pan);
    }
    if (flag (7) && mix != nullptr)
        append (text, mix->on);
    if (n < 48)
    {
        if (flag (8))
            sends (0, 8);
        if (flag (9))
            sends (8, 4);
        if (flag (10))
            sends (12, 4);
    }
    if (flag (11) && mix != nullptr)
    {
        append (text, mix->mono);
        append (text, mix->mlevel);
    }
    // Strips 48-63 and 70-71 write their first six sends here; strips 64-69 write no sends at all.
    if (flag (12) && ((n >= 48 && n < 64) || n == 70 || n == 71))
        sends (0, 6);
    return static_cast<int> (text.size());
}

void setCurrentEntry (Cshow& show, int row)
{
    show.current->setValue (row);
    if (consoleRoot == nullptr || row < 0)
        return;
    if (&show == consoleRoot->consoleShow)
    {
        consoleRoot->localShow->current->setValue (-1);
        return;
    }
    Cparam* console = consoleRoot->consoleShow->current;
    if (console->getValue() < 0)
        return;
    // The leaf takes -1 first, because it is the leaf itself that is handed to the link.
    console->setValue (-1);
    if (const ConsoleLinkSeam& link = consoleLinkSeam(); linkIsConnected() && link.sendNode)
        link.sendNode (*console);
}
