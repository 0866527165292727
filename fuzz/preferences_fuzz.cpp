// Feeds arbitrary bytes to the preferences file's reader, as the start does, into a tree that holds
// the editor preferences beside a node that no line may reach. A text it refuses leaves the
// preferences as they were; a text it takes gives preferences whose saved text it takes again, to
// the same preferences. Built as a libFuzzer target with clang, or as a corpus replayer elsewhere.

#include "model/console/clocalprefs.h"
#include "model/files/startup.h"
#include "model/files/textformat.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace
{
struct PreferencesTree
{
    Cnode root { "/", NodeType::Root, 0 };
    Cnode* other;
    Clocalprefs* prefs;

    PreferencesTree()
    {
        other = root.add<Cnode> ("ch", NodeType::Group, 0);
        other->add<Cparam> ("n", 0, -12, 12);
        prefs = root.add<Clocalprefs>();
        root.buildPaths();
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static PreferencesTree tree;
    // The text is copied into an exactly sized heap block so that a read past its end is caught.
    auto text = std::make_unique<char[]> (size > 0 ? size : 1);
    std::memcpy (text.get(), data, size);

    const std::string before = toText (*tree.prefs, 1);
    const std::string otherBefore = toText (*tree.other, 1);
    const bool taken = loadPreferencesText (tree.root, text.get(), size);
    if (toText (*tree.other, 1) != otherBefore)
        std::abort(); // a line reached outside the preferences
    const std::string saved = toText (*tree.prefs, 1);
    if (! taken)
    {
        if (saved != before)
            std::abort(); // a refused text changed something
        return 0;
    }

    // The exit save writes the preferences' text: the next start takes it whole.
    PreferencesTree next;
    if (! loadPreferencesText (next.root, saved.data(), saved.size()) || toText (*next.prefs, 1) != saved)
        std::abort();
    return 0;
}
