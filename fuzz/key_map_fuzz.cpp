// Feeds arbitrary bytes to the key map file's reader and, when it takes them, restores the key
// mappings of a command manager that knows the editor's commands from them, as the main window
// does at start. What the editor would then write at quit must read again, to the same keys.
// Built as a libFuzzer target with clang, or as a corpus replayer elsewhere.

#include "app/keymapfile.h"
#include "tests/app/editor_commands.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace
{
struct Editor
{
    juce::ScopedJuceInitialiser_GUI gui;
    juce::ApplicationCommandManager manager;
    EditorCommands commands { manager };
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static Editor editor;
    juce::KeyPressMappingSet& mappings = *editor.manager.getKeyMappings();
    mappings.resetToDefaultMappings();

    // The text is copied into an exactly sized heap block so that a read past its end is caught.
    auto text = std::make_unique<char[]> (size > 0 ? size : 1);
    std::memcpy (text.get(), data, size);
    const std::unique_ptr<juce::XmlElement> keyMap = parseKeyMap (text.get(), size, editor.manager);
    if (keyMap == nullptr)
        return 0;
    if (! mappings.restoreFromXml (*keyMap))
        std::abort(); // taken, but not a key map

    const std::string keys = editor.commands.allKeys();
    const std::string written = keyMapText (*keyMapElement (mappings));
    const std::unique_ptr<juce::XmlElement> again = parseKeyMap (written.data(), written.size(), editor.manager);
    if (again == nullptr)
        std::abort(); // the editor's own file would be put aside at the next start
    mappings.resetToDefaultMappings();
    mappings.restoreFromXml (*again);
    if (editor.commands.allKeys() != keys)
        std::abort();
    return 0;
}
