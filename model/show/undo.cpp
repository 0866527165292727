/*
 * Keeps one text copy of the console tree for undo and turns the previous, next, undo and go keys
 * into changes of tree leaves. The local "undopoint" ties the two together: 0 means nothing to
 * undo, 1 a snapshot held here, 2 a state held by the console. Previous and next move a cursor
 * leaf, and go raises a request leaf for the show pages to answer; the restored snapshot is the
 * one thing loaded from here. A snapshot has to be taken before the load that it is meant to undo.
 */
#include "model/show/undo.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filestore.h"
#include "model/files/textformat.h"
#include "model/seams/dialogs.h"
#include "model/tree/valuetext.h"

#include <juce_core/juce_core.h>

#include <cstring>

namespace
{
struct UndoSnapshot
{
    std::string text; // empty: no snapshot
    std::string time = "00:00:00";
};

UndoSnapshot& snapshot()
{
    static UndoSnapshot s;
    return s;
}

void setUndoPoint (int value)
{
    if (Clocal* local = localTree())
        local->undopoint->setValue (value);
}

int undoPoint()
{
    Clocal* local = localTree();
    return local != nullptr ? local->undopoint->getValue() : 0;
}

bool askRestore (const std::string& message)
{
    // The answer is the position of the chosen button, so 0 is "Ok" and another answer leaves the
    // state alone.
    return dialogs().ask (Dialogs::Icon::Question, "Restore console state?", message, { "Ok", "Cancel" }) == 0;
}

// The entries of one show-control mode.
struct Entries
{
    enum Kind
    {
        Cues,
        Scenes,
        Snippets
    };
    Kind kind = Cues;
    int count = 0;
    const Cshowfile* show = nullptr;

    // An entry that a cursor may stop at: a cue with a number, a scene or snippet with data.
    bool usable (int i) const
    {
        // The index is not tested here; stepPrevious and stepNext ask once it lies within 0 to
        // count - 1.
        const auto n = static_cast<size_t> (i);
        switch (kind)
        {
            case Cues: return show->cues[n]->numb->getValue() != 0;
            case Scenes: return show->scenes[n]->hasdata->getValue() != 0;
            default: return show->snippets[n]->hasdata->getValue() != 0;
        }
    }
    // An entry that stepping passes over: a skipped cue, a scene or snippet without data.
    bool passedOver (int i) const { return kind == Cues ? show->cues[static_cast<size_t> (i)]->skip->getValue() != 0 : ! usable (i); }
};

void stepPrevious (const Entries& e, Cparam& pos)
{
    // For cues the skip flag moves the search on and the number decides at the end, so an
    // unskipped cue without a number ends the search and the cursor stays. With the cursor on 4
    // and cues 3 and 2 skipped, i runs 3, 2, 1 and the cursor lands on a numbered cue 1.
    int i = pos.getValue() - 1;
    if (i >= e.count)
        return;
    if (e.kind == Entries::Cues)
    {
        while (i > 1 && e.passedOver (i))
            --i;
        // A skipped cue 1 steps back to cue 0 without a test.
        if (i == 1 && e.passedOver (1))
            i = 0;
    }
    else
    {
        // Entry 0 is reached without a test.
        while (i > 0 && e.passedOver (i))
            --i;
    }
    if (i >= 0 && e.usable (i))
        pos.setValue (i);
}

void stepNext (const Entries& e, Cparam& pos)
{
    // A cursor of -1 starts the search at entry 0.
    int i = pos.getValue() + 1;
    if (i < 0)
        return;
    // The loop halts at the last entry, so the index stays inside the table. With scenes 5 to 99
    // empty, i ends at 99, which is not usable, and the cursor stays on 4.
    const int last = e.count - 1;
    while (i < last && e.passedOver (i))
        ++i;
    if (i <= last && e.usable (i))
        pos.setValue (i);
}
} // namespace

void resetUndoSnapshot() { snapshot() = {}; }

void takeUndoSnapshot()
{
    UndoSnapshot& s = snapshot();
    const juce::Time now = juce::Time::getCurrentTime();
    char time[16];
    formatText (time, sizeof (time), "%02d", now.getHours());
    s.time = time;
    formatText (time, sizeof (time), "%02d", now.getMinutes());
    s.time += std::string (":") + time;
    formatText (time, sizeof (time), "%02d", now.getSeconds());
    s.time += std::string (":") + time;

    // toText adds to the text it is given, so the previous snapshot has to go first.
    s.text.clear();
    if (consoleRoot != nullptr)
        toText (*consoleRoot, s.text, 0);
    setUndoPoint (1);
}

void restoreUndoSnapshot()
{
    UndoSnapshot& s = snapshot();
    if (s.text.empty())
        return;
    // The load owns a copy, so a snapshot taken meanwhile does not disturb it.
    if (consoleRoot != nullptr)
        startTextLoad (*consoleRoot, s.text);
    // Makes the undo a single one: a second press finds no text and undo point 0.
    s.text.clear();
    setUndoPoint (0);
}

bool hasUndoSnapshot() { return ! snapshot().text.empty(); }

std::string undoTimeText() { return snapshot().time; }

void runShowControlCommand (int command)
{
    if (consoleRoot != nullptr)
        runShowControlCommand (command, consoleRoot->guiPrefs->showControl[0]->getValue());
}

void runShowControlCommand (int command, int setting)
{
    Croot* root = consoleRoot;
    Clocal* local = localTree();
    if (root == nullptr || local == nullptr)
        return;

    // Undo does not depend on the show-control mode, so it is settled before the mode is worked
    // out.
    if (command == ShowUndo)
    {
        // Both tests are needed: without a text there is nothing to load, and an undo point of 2
        // means that the state to go back to is the console's, even if an older snapshot is still
        // held.
        if (hasUndoSnapshot() && undoPoint() == 1)
        {
            if (askRestore ("Before last cue load: " + undoTimeText()))
                restoreUndoSnapshot();
        }
        else if (undoPoint() == 2)
        {
            if (askRestore ("Before last cue or scene load."))
            {
                // Cleared before the send, so that a second press does not ask again.
                setUndoPoint (0);
                Cparam* doundo = findParam (*root, "-action/doundo");
                if (doundo != nullptr)
                {
                    doundo->setValue (1);
                    if (consoleLinkSeam().sendNode)
                        consoleLinkSeam().sendNode (*doundo);
                }
            }
        }
        return;
    }

    // The mode and its show.
    int mode = setting;
    Cshow* show = root->localShow;
    if (mode == 3)
    {
        show = root->consoleShow;
        // The sum folds show and kind into one number: setting 3 with a console preference of 1
        // gives 4, where 4 % 3 = 1 picks scenes and 4 not being below 3 picks the console's
        // controls.
        mode = 3 + root->prefs->show_control->getValue();
    }
    if (mode < 0 || mode > 5)
        return;
    const Cscenenode& scenes = *local->scenes;
    Cparam* pos = nullptr;
    Cparam* request = nullptr;
    Entries entries;
    entries.show = show->showfile;
    switch (mode % 3)
    {
        case 0:
        {
            const Ccuecontrol* control = mode < 3 ? scenes.localCueControl : scenes.consoleCueControl;
            pos = control->pos;
            request = control->go;
            entries.kind = Entries::Cues;
            entries.count = Cshowfile::kCueCount;
            break;
        }
        case 1:
        {
            const Cscenecontrol* control = mode < 3 ? scenes.localSceneControl : scenes.consoleSceneControl;
            pos = control->pos;
            request = control->load;
            entries.kind = Entries::Scenes;
            entries.count = Cshowfile::kSceneCount;
            break;
        }
        default:
        {
            const Cbitcontrol* control = mode < 3 ? scenes.localBitControl : scenes.consoleBitControl;
            pos = control->pos;
            request = control->load;
            entries.kind = Entries::Snippets;
            entries.count = Cshowfile::kSnippetCount;
            break;
        }
    }

    switch (command)
    {
        case ShowPrevious: stepPrevious (entries, *pos); break;
        case ShowNext: stepNext (entries, *pos); break;
        case ShowGo:
            // A request still standing (none of the pages was there to answer it) is posted
            // again, so that the page that answers now sees it.
            if (pos->getValue() == show->current->getValue())
                break;
            if (request->getValue() == 1)
                request->notify();
            else
                request->setValue (1);
            break;
        default: break;
    }
}
