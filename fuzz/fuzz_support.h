#pragma once
// What the fuzz targets of the data files, the imports and the surface share: fresh trees for
// every input (so that an input's outcome never depends on the inputs before it), the background
// loads that an input started run to their end, a data folder of the process's own, and dialogs
// that answer from the input.
//
// Built as a library of its own, optimised and outside the coverage feedback: it runs for every
// input, and its own branches tell the fuzzer nothing about the code under test.

#include "model/queue/cmessage.h"
#include "model/seams/dialogs.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzsupport
{
// Keeps the load steps ('X') that are posted while it is installed and drops every other record.
class LoadSteps : public ChangeSink
{
public:
    LoadSteps();
    ~LoadSteps() override;
    LoadSteps (const LoadSteps&) = delete;
    LoadSteps& operator= (const LoadSteps&) = delete;

    void post (const Cmessage& record, bool) override;
    // Runs every load, one line at a time as the queue thread does, until none is left.
    void runAll();

private:
    std::vector<void*> jobs;
};

// Both trees as they were built, the copy-paste buffers, no undo snapshot. The trees are built
// at the first call; later calls give every leaf its first value again through its setter
// (nothing is posted).
void freshTrees();

// A folder of the process's own that stands in for the user's application-data folder. It lies
// in /dev/shm where there is one, so that the flushes of whole-file writes cost nothing. Removed
// when the process ends normally.
class DataFolder
{
public:
    DataFolder();
    ~DataFolder();
    DataFolder (const DataFolder&) = delete;
    DataFolder& operator= (const DataFolder&) = delete;

    // Empties the folder.
    void clear() const;
    // A file relative to the folder, written whole (with its folders).
    juce::File write (const std::string& relative, std::string_view bytes) const;

    juce::File folder;
};

// Dialogs that answer every question with one button and every chooser with the paths given,
// in order (none left: cancelled). A chooser of several files takes all the paths left.
class AnsweringDialogs : public Dialogs
{
public:
    AnsweringDialogs();
    ~AnsweringDialogs() override;
    AnsweringDialogs (const AnsweringDialogs&) = delete;
    AnsweringDialogs& operator= (const AnsweringDialogs&) = delete;

    void answer (int button, std::vector<std::string> chosen);

    void showMessage (Icon, const std::string&, const std::string&, const std::string&) override {}
    int ask (Icon, const std::string&, const std::string&, const std::vector<std::string>& buttons) override;
    std::string chooseFileToOpen (const std::string&, const std::string&, const std::string&) override { return take(); }
    std::string chooseFileToSave (const std::string&, const std::string&, const std::string&) override { return take(); }
    std::vector<std::string> chooseFilesToOpen (const std::string&, const std::string&, const std::string&) override;

private:
    std::string take();

    int buttonAnswer = -1;
    std::vector<std::string> paths;
    size_t next = 0;
};

// The input cut at each occurrence of the separator, at most limit parts; the last part runs to
// the end.
std::vector<std::string_view> splitInput (std::string_view input, char separator, size_t limit);
} // namespace fuzzsupport
