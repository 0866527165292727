#pragma once
// Test helpers for the data-folder files: a temporary folder that stands in for the user's
// application-data folder, and running background text loads captured by a RecordCapture.

#include "model/files/filestore.h"
#include "model/files/textformat.h"
#include "tests/model/record_capture.h"

#include <juce_core/juce_core.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

// A new, empty folder under the temporary folder. Test processes run in parallel, so the name
// carries the process and a random part, and the folder is made at once.
inline juce::File uniqueTemporaryFolder (const char* stem)
{
    const juce::File tmp = juce::File::getSpecialLocation (juce::File::tempDirectory);
    for (;;)
    {
        const juce::File f = tmp.getChildFile (juce::String (stem) + "-" + juce::String (static_cast<int> (::getpid()))
                                               + "-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
        if (! f.exists() && f.createDirectory())
            return f;
    }
}

class TemporaryDataFolder
{
public:
    TemporaryDataFolder()
        : folder (uniqueTemporaryFolder ("z74-data"))
    {
        setApplicationDataFolder (folder);
    }
    ~TemporaryDataFolder()
    {
        setApplicationDataFolder ({});
        // Not the framework's deleteRecursively, which takes a socket for a folder and stops there.
        std::error_code error;
        std::filesystem::remove_all (folder.getFullPathName().toStdString(), error);
    }

    juce::File file (const std::string& relative) const { return folder.getChildFile (relative); }
    void write (const std::string& relative, const std::string& text) const
    {
        file (relative).getParentDirectory().createDirectory();
        file (relative).replaceWithData (text.data(), text.size());
    }
    std::string read (const std::string& relative) const
    {
        juce::MemoryBlock data;
        file (relative).loadFileAsData (data);
        return std::string (static_cast<const char*> (data.getData()), data.getSize());
    }

    const juce::File folder;
};

// Runs every background load posted to the capture until none is left; the other records are
// dropped.
inline void runBackgroundLoads (RecordCapture& capture)
{
    for (bool ran = true; ran;)
    {
        ran = false;
        for (const Cmessage& record : capture.take())
            if (record.kind == 'X')
            {
                runLoadJobStep (record.pointer);
                ran = true;
            }
    }
}
