/*
 * Brings the tree's library entries into line with the preset files on disk; the file decides
 * whether a position is filled. Both passes walk the same grid and test a position by the first
 * byte of its file, then take the header or clear the entry. They differ in one case: a refresh
 * rereads each header, while a reconcile leaves an entry that already has data as it is.
 */
#include "model/files/libraryentries.h"

#include "model/console/croot.h"
#include "model/files/filestore.h"

#include <juce_core/juce_core.h>

namespace
{
template <typename Visit>
void forEachEntry (const Visit& visit)
{
    if (consoleRoot == nullptr)
        return;
    // Rows are the outer loop, so all kinds of one row are visited before the next row begins;
    // refreshLibraryEntries() relies on this order.
    for (int row = 0; row < Clibs::kEntriesPerLibrary; ++row)
        for (int kind = 0; kind < Clibs::kLibraryCount; ++kind)
            visit (kind, row, *consoleRoot->libs->entry (kind, row));
}

// Takes the file's header into the entry; a header with fewer values keeps the later ones, and
// the position holds a preset all the same.
void takeHeader (int kind, int row, Clibpreset& entry)
{
    fileStore().readLibraryHeader (kind, row);
    entry.hasdata->setValue (1);
}
} // namespace

bool libraryFileHoldsPreset (int kind, int row)
{
    if (kind < 0 || kind >= Clibs::kLibraryCount || row < 0 || row >= Clibs::kEntriesPerLibrary)
        return false;
    char first = 0;
    size_t read = 0;
    const juce::File file = CfileStore::resolve (CfileStore::libraryFileName (kind, row), false);
    // The count is tested as well as the byte, so a file that yields nothing is no preset.
    return readDataFileStart (file, CfileStore::kMaxFileBytes, &first, 1, read) == FileRead::Read && read == 1 && first == '#';
}

// Does not look for the leading "#", so true here does not mean that libraryFileHoldsPreset()
// would agree.
bool readLibraryPresetFile (int kind, int row, std::string& text)
{
    const juce::File file = CfileStore::resolve (CfileStore::libraryFileName (kind, row), false);
    return readDataFile (file, CfileStore::kMaxFileBytes, text) == FileRead::Read && ! text.empty();
}

int refreshLibraryEntries()
{
    forEachEntry ([] (int kind, int row, Clibpreset& entry)
                  {
                      if (libraryFileHoldsPreset (kind, row))
                          takeHeader (kind, row, entry);
                      else
                          entry.clearLibraryEntry();
                      // The last kind closes the row: by then its headers are taken or its entries
                      // cleared, and neither can overwrite pos any more. Row 4 gets pos 5 in each
                      // library.
                      if (kind == Clibs::kLibraryCount - 1)
                          for (int k = 0; k < Clibs::kLibraryCount; ++k)
                              consoleRoot->libs->entry (k, row)->pos->setValue (row + 1);
                  });
    return Clibs::kEntriesPerLibrary;
}

void reconcileLibraryEntries()
{
    forEachEntry ([] (int kind, int row, Clibpreset& entry)
                  {
                      if (! libraryFileHoldsPreset (kind, row))
                          entry.clearLibraryEntry();
                      else if (entry.hasdata->getValue() == 0)
                          takeHeader (kind, row, entry);
                      // Set last, because taking a header or clearing the entry may have changed
                      // it.
                      entry.pos->setValue (row + 1);
                  });
}
