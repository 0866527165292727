#pragma once
// A folder whose listing fails part way, as on a failing disk or a network file system that drops
// its connection: while a FailingFolderReads lives, every listing of the folder that the standard
// library's directory iterator opens (through the system's fdopendir) returns its first entry and
// then fails with an I/O error. Other listings, and those that the framework makes (opendir), read
// as ever. The test executable takes the system's fdopendir, readdir and closedir for this
// (failing_folder_reads.cpp); outside a FailingFolderReads they only pass each call on.

#include <juce_core/juce_core.h>

class FailingFolderReads
{
public:
    explicit FailingFolderReads (const juce::File& folder);
    ~FailingFolderReads();
    FailingFolderReads (const FailingFolderReads&) = delete;
    FailingFolderReads& operator= (const FailingFolderReads&) = delete;

    // How many reads failed so far.
    int failures() const;
};
