#pragma once
// A fixture for the show and file operations: both trees, the copy-paste buffers, a temporary
// data folder behind the file store and the show store, scripted dialogs and a capture of the
// change records (whose background loads runLoads applies).

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filestore.h"
#include "model/files/showexport.h"
#include "model/files/showfile.h"
#include "model/files/startup.h"
#include "model/show/showops.h"
#include "model/show/undo.h"
#include "tests/model/data_folder.h"
#include "tests/model/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

// Dialogs whose multi-file chooser answers from a script of its own.
class ImportDialogs : public ScriptedDialogs
{
public:
    void answerFiles (std::vector<std::string> files) { fileAnswers.push_back (std::move (files)); }

    std::vector<std::string> chooseFilesToOpen (const std::string& title, const std::string& folder, const std::string& patterns) override
    {
        filesTitles.push_back (title);
        filesPatterns.push_back (patterns);
        if (fileAnswers.empty())
            return {};
        auto files = std::move (fileAnswers.front());
        fileAnswers.pop_front();
        (void) folder;
        return files;
    }

    std::vector<std::string> filesTitles, filesPatterns;

private:
    std::deque<std::vector<std::string>> fileAnswers;
};

class ShowFilesTest : public ::testing::Test
{
protected:
    ShowFilesTest()
    {
        installShowFileStore();
        createTrees();
        buildClipboards();
        // The copy-paste buffers live for the whole run: keep them as other tests expect them.
        savedScene.copyValuesFrom (*sceneClipboard);
        savedSnippet.copyValuesFrom (*snippetClipboard);
        outside.createDirectory();
    }
    ~ShowFilesTest() override
    {
        runLoads();
        sceneClipboard->copyValuesFrom (savedScene);
        snippetClipboard->copyValuesFrom (savedSnippet);
        setConsoleLinkSeam ({});
        setConsoleShowCommands ({});
        resetUndoSnapshot();
        destroyTrees();
        setShowFileStore ({});
        outside.deleteRecursively();
        lastChosenPath = {};
    }

    void runLoads() { runBackgroundLoads (capture); }

    Cparam& leaf (const char* path)
    {
        Cparam* found = findParam (*consoleRoot, path + (path[0] == '/' ? 1 : 0));
        if (found == nullptr)
            throw std::runtime_error (path);
        return *found;
    }
    Cshowfile& local() { return *consoleRoot->localShow->showfile; }
    Cshowfile& console() { return *consoleRoot->consoleShow->showfile; }
    Clocal& localNodes() { return *localTree(); }

    // A file outside the data folder (absolute path).
    std::string outsidePath (const std::string& name) const { return outside.getChildFile (name).getFullPathName().toStdString(); }
    void writeOutside (const std::string& name, const std::string& text) const
    {
        outside.getChildFile (name).getParentDirectory().createDirectory();
        outside.getChildFile (name).replaceWithData (text.data(), text.size());
    }
    std::string readOutside (const std::string& name) const { return outside.getChildFile (name).loadFileAsString().toStdString(); }

    // The titles of the boxes shown since the last call.
    std::vector<std::string> boxTitles() { return dialogs.takeBoxTitles(); }

    TemporaryDataFolder data;
    RecordCapture capture;
    Csceneentry savedScene { 0, "", "" };
    Cbitentry savedSnippet { 0, "" };
    ImportDialogs dialogs;
    const juce::File outside = uniqueTemporaryFolder ("z74-out");
};

// A 128-byte header line of the current form with the given values.
inline std::string headerLine (const std::string& values, const char* version = "#2.7#")
{
    std::string line = std::string (version) + " " + values;
    line.resize (127, ' ');
    return line + "\n";
}
