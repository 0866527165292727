// The library entries against their files: clearing an entry, rebuilding all of them from the
// library files, and bringing them in line with the files at start.

#include "model/files/libraryentries.h"
#include "tests/model/show_files_fixture.h"

namespace
{
class LibraryEntriesTest : public ShowFilesTest
{
protected:
    Clibpreset& entry (int kind, int row) { return *consoleRoot->libs->entry (kind, row); }
    std::string values (int kind, int row) { return toText (entry (kind, row), 0).substr (static_cast<size_t> (entry (kind, row).getPathLength())); }
    void fill (int kind, int row, const char* name)
    {
        entry (kind, row).name->setText (name);
        entry (kind, row).flags->setValue (9);
        entry (kind, row).hasdata->setValue (1);
    }
};

TEST_F (LibraryEntriesTest, ClearingKeepsPositionAndKind)
{
    fill (1, 7, "Verb");
    entry (1, 7).clearLibraryEntry();
    EXPECT_EQ (values (1, 7), " 8 \"\" 1 %0000000000000000 0\n");
    // The scratch entry of the library pages starts at position 1.
    EXPECT_EQ (localNodes().lib->temp->pos->getValue(), 1);
}

TEST_F (LibraryEntriesTest, RefreshRebuildsEveryEntryFromItsFile)
{
    for (int kind = 0; kind < 3; ++kind)
        fill (kind, 0, "stale");
    fill (0, 9, "gone");
    // An effects preset whose header names another position keeps its own.
    data.write (CfileStore::libraryFileName (1, 4), headerLine ("61 \"Plate\" 1 %0000000000000100 1") + "type PLAT\n");
    // A factory header reads like a current one, unpadded.
    data.write (CfileStore::libraryFileName (0, 0), "#2.0# 1 \"Kick\" 0 %0011000000010000 1\n/eq ON\n");
    // A header with fewer values keeps the later ones and still holds a preset.
    data.write (CfileStore::libraryFileName (2, 1), "#2.7# 2 \"Short\"\n/config/routing REC\n");
    // Not presets: a file without a header, an empty file, a folder.
    data.write (CfileStore::libraryFileName (2, 0), "/config/routing REC\n");
    data.write (CfileStore::libraryFileName (1, 0), "");
    data.file (CfileStore::libraryFileName (0, 9)).createDirectory();

    EXPECT_EQ (refreshLibraryEntries(), 100);
    EXPECT_EQ (values (1, 4), " 5 \"Plate\" 1 %0000000000000100 1\n");
    EXPECT_EQ (values (0, 0), " 1 \"Kick\" 0 %0011000000010000 1\n");
    EXPECT_EQ (values (2, 1), " 2 \"Short\" 2 %0000000000000000 1\n");
    for (auto [kind, row] : { std::pair { 2, 0 }, { 1, 0 }, { 0, 9 }, { 0, 50 } })
        EXPECT_EQ (entry (kind, row).hasdata->getValue() + entry (kind, row).name->getString().size(), 0u) << kind << " " << row;
    EXPECT_EQ (entry (0, 9).pos->getValue(), 10);
}
} // namespace
