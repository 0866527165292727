/*
 * Writes the local show as one text file and copies its scene and snippet files beside it.
 * runShowExport() creates the worker and hands it to the installed progress window, or to the
 * headless one, which starts it. The worker writes the show text first, then the companions, and
 * publishes its fraction and result through atomics. The result counts only once the thread has
 * ended.
 */
#include "model/files/showexport.h"

#include "model/console/croot.h"
#include "model/files/filestore.h"
#include "model/files/textformat.h"
#include "model/queue/threadstop.h"
#include "model/seams/dialogs.h"

juce::String lastChosenPath;

namespace
{
class HeadlessFileProgress : public FileProgressWindow
{
public:
    void runThread (juce::Thread& job, const std::string&, const std::atomic<double>&) override
    {
        // A thread that did not start is not waited for; otherwise the wait has no time limit.
        if (job.startThread())
            job.waitForThreadToExit (-1);
    }
};

HeadlessFileProgress headless;
// Not owned here: whoever installs a window keeps it alive while it is in use. Null brings back
// the headless one.
std::atomic<FileProgressWindow*> installedWindow { nullptr };

juce::String threeDigits (int i) { return juce::String (i).paddedLeft ('0', 3); }
} // namespace

FileProgressWindow& fileProgressWindow()
{
    // Loaded once, so the pointer tested is the one used even if another thread installs a
    // different window in between.
    FileProgressWindow* w = installedWindow.load();
    return w != nullptr ? *w : headless;
}

void setFileProgressWindow (FileProgressWindow* installed) { installedWindow.store (installed); }

//==============================================================================
std::string showExportText()
{
    std::string text = "#2.7#\n";
    if (consoleRoot == nullptr)
        return text;
    const Cshowfile& show = *consoleRoot->localShow->showfile;
    // One more than the path, to drop the slash after it: lines begin with the name of the node
    // below the show file.
    const int cut = show.getPathLength() + 1;
    toText (*show.header, text, cut);
    // Every cue with a number: a gap in the list does not end it.
    for (const Ccueentry* cue : show.cues)
        if (cue->numb->getValue() != 0)
            toText (*cue, text, cut);
    for (const Csceneentry* scene : show.scenes)
        if (scene->hasdata->getValue() != 0)
            toText (*scene, text, cut);
    for (const Cbitentry* snippet : show.snippets)
        if (snippet->hasdata->getValue() != 0)
            toText (*snippet, text, cut);
    return text;
}

ShowExportThread::ShowExportThread (juce::File file) : juce::Thread ("show export"), target (std::move (file)) {}

// The thread has to end here, while target, progress and ok still exist, because run() uses them.
ShowExportThread::~ShowExportThread() { stopThreadWithoutForce (*this, 10000); }

void ShowExportThread::run()
{
    progress = 0.0;
    // Cleared first, so that the early return below counts as a failure.
    ok = false;
    juce::Thread::sleep (0);
    if (consoleRoot == nullptr)
        return;
    const Cshowfile& show = *consoleRoot->localShow->showfile;
    // A failed write does not stop the companion copies, but the result stays false, as nothing
    // sets allWritten back to true.
    bool allWritten = saveTextFile (target, showExportText());

    const juce::String path = target.getFullPathName();
    // Drops the four characters of ".shw": "/x/Gig.shw" gives "/x/Gig", and scene 7 goes to
    // "/x/Gig.007.scn".
    const juce::String base = path.dropLastCharacters (4);
    if (base.isNotEmpty())
    {
        // The number of copies to come, as the divisor of the fraction: with three scenes and one
        // snippet each copy adds 0.25. With none, copy is not called and nothing is divided by
        // zero.
        int n = 0;
        for (const Csceneentry* scene : show.scenes)
            n += scene->hasdata->getValue() != 0 ? 1 : 0;
        for (const Cbitentry* snippet : show.snippets)
            n += snippet->hasdata->getValue() != 0 ? 1 : 0;

        CfileStore& store = fileStore();
        int k = 0;
        // A data-folder file that is missing or empty is left out without a failure; a copy of
        // one that exists must succeed.
        auto copy = [&] (const std::string& source, const juce::String& suffix)
        {
            progress = static_cast<double> (++k) / n;
            const juce::File from = CfileStore::resolve (source, false);
            if (! store.copyFile (source, (base + suffix).toStdString(), false, true) && from.existsAsFile() && from.getSize() > 0)
                allWritten = false;
            juce::Thread::sleep (1);
        };
        for (int i = 0; i < Cshowfile::kSceneCount; ++i)
            if (show.scenes[static_cast<size_t> (i)]->hasdata->getValue() != 0)
                copy (CfileStore::sceneFileName (i), "." + threeDigits (i) + ".scn");
        for (int j = 0; j < Cshowfile::kSnippetCount; ++j)
            if (show.snippets[static_cast<size_t> (j)]->hasdata->getValue() != 0)
                copy (CfileStore::snippetFileName (j), "." + threeDigits (j) + ".snp");
    }
    progress = 0.0;
    // Stored last, so succeeded() cannot be true while files are still being written.
    ok = allWritten;
}

bool runShowExport (const juce::String& path)
{
    lastChosenPath = path;
    bool done = false;
    // A path that is not absolute starts no job and ends in the same box as a failed write.
    if (juce::File::isAbsolutePath (path))
    {
        ShowExportThread job { juce::File (path) };
        fileProgressWindow().runThread (job, ShowExportThread::kTitle, job.getProgress());
        // Waits again in case the window returned early: the result must be final before it is
        // read.
        job.waitForThreadToExit (-1);
        done = job.succeeded();
    }
    // Shortened after a failure too.
    lastChosenPath = path.dropLastCharacters (4);
    if (! done)
        dialogs().showMessage (Dialogs::Icon::Warning, "Failed to save file...", "This wasn't a valid file...", "OK");
    return done;
}
