#pragma once
// The show export: one ".shw" file with the local show's header, cues and the entries of every
// scene and snippet that holds data, and beside it a copy of each such scene and snippet file
// (base + ".NNN.scn" / ".NNN.snp", base = the show file's path without its extension). It runs
// on a worker thread behind a progress window.

#include <juce_core/juce_core.h>

#include <atomic>
#include <string>

// The last path chosen in the file dialogs; the show export leaves the chosen path without its
// extension in it.
extern juce::String lastChosenPath;

// Where long file jobs show their progress. The application installs a modal window; until
// then a headless stand-in starts the job and waits for it to end.
class FileProgressWindow
{
public:
    virtual ~FileProgressWindow() = default;

    // Starts the job's thread and shows the title and the fraction (0 to 1) until it ends.
    virtual void runThread (juce::Thread& job, const std::string& title, const std::atomic<double>& fraction) = 0;
};
FileProgressWindow& fileProgressWindow();
void setFileProgressWindow (FileProgressWindow* installed);

// The text of the show file: "#2.7#" and a line feed, the header line ("show ..."), the line of
// every cue that holds a number, then the lines of the scenes and snippets that hold data.
std::string showExportText();

// The export thread: writes the show file to target and the companion files beside it.
class ShowExportThread : public juce::Thread
{
public:
    static constexpr const char* kTitle = "Saving showfile, scene and snippet files...";

    explicit ShowExportThread (juce::File target);
    ~ShowExportThread() override;

    void run() override;

    const std::atomic<double>& getProgress() const { return progress; }
    // After the run: the show file was written and every companion whose data-folder file
    // exists was copied.
    bool succeeded() const { return ok.load(); }

private:
    const juce::File target;
    std::atomic<double> progress { 0.0 };
    std::atomic<bool> ok { false };
};

// Runs the export of the local show to the absolute path behind the progress window and leaves
// lastChosenPath as the path without its last four characters. A failure is reported in a box
// titled "Failed to save file..."; the result is false then.
bool runShowExport (const juce::String& path);
