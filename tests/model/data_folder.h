#pragma once
// Test helpers for the data-folder files: a temporary folder that stands in for the user's
// application-data folder, and running background text loads captured by a RecordCapture.

#include "filestore.h"
#include "record_capture.h"
#include "textformat.h"

#include <juce_core/juce_core.h>

#include <string>

class TemporaryDataFolder
{
public:
    TemporaryDataFolder()
        : folder (juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("z74-data", "", false))
    {
        folder.createDirectory();
        setApplicationDataFolder (folder);
    }
    ~TemporaryDataFolder()
    {
        setApplicationDataFolder ({});
        folder.deleteRecursively();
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
