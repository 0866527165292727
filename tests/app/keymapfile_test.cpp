// The key map file's reader: the files the editor writes come back whole; a file that is too
// large, nested too deep, not XML, or not a key map of the editor's commands is refused before
// anything of it reaches the key mappings.

#include "app/keymapfile.h"
#include "tests/app/editor_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
class KeyMapFileTest : public ::testing::Test
{
protected:
    std::unique_ptr<juce::XmlElement> parse (const std::string& text) { return parseKeyMap (text.data(), text.size(), manager); }
    juce::KeyPressMappingSet& mappings() { return *manager.getKeyMappings(); }
    // What the editor writes at quit.
    std::string written() { return keyMapText (*keyMapElement (mappings())); }

    juce::ApplicationCommandManager manager;
    EditorCommands commands { manager };
};

// A sound key map with a mapping and an unmapping, for cases built on it.
std::string soundEntries()
{
    return "<MAPPING commandId=\"1001\" description=\"Quit\" key=\"ctrl + W\"/>\n"
           "<UNMAPPING commandId=\"2000\" description=\"Open Home/Mixer window\" key=\"shift + home\"/>\n";
}

TEST_F (KeyMapFileTest, TheFilesTheEditorWritesComeBackWhole)
{
    // A first start's file holds the root alone.
    const auto first = parse (written());
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (first->getNumChildElements(), 0);

    // Keys added and removed, and the list of every key (which names each default key).
    const juce::KeyPress ctrlW ('w', juce::ModifierKeys::commandModifier, 0);
    mappings().addKeyPress (juce::StandardApplicationCommandIDs::quit, ctrlW);
    mappings().addKeyPress (MainContentComponent::homeMixerCommand, juce::KeyPress (juce::KeyPress::F5Key, juce::ModifierKeys::altModifier | juce::ModifierKeys::shiftModifier, 0));
    mappings().removeKeyPress (juce::KeyPress (juce::KeyPress::homeKey, juce::ModifierKeys::shiftModifier, 0));
    const std::string changed = written();
    const std::string every = keyMapText (*mappings().createXml (false));
    const std::string expected = commands.allKeys();
    for (const std::string& text : { changed, every })
    {
        const auto keyMap = parse (text);
        ASSERT_NE (keyMap, nullptr) << text;
        mappings().resetToDefaultMappings();
        ASSERT_TRUE (mappings().restoreFromXml (*keyMap));
        EXPECT_EQ (commands.allKeys(), expected);
    }
    EXPECT_TRUE (mappings().containsMapping (juce::StandardApplicationCommandIDs::quit, ctrlW));

    // Edited by hand: a byte order mark, comments, CR LF line ends, references in the values.
    const std::string edited = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- mine -->\r\n<KEYMAPPINGS basedOnDefaults='1'>\r\n"
                               "  <MAPPING commandId=\"1001\" description=\"Quit &amp; save &#x263A; &#65;\" key=\"ctrl + W\"/>\r\n"
                               "</KEYMAPPINGS>\r\n";
    EXPECT_NE (parse (edited), nullptr);
}

TEST_F (KeyMapFileTest, UnsoundFilesAreRefused)
{
    const std::string root = "<KEYMAPPINGS basedOnDefaults=\"1\">\n";
    const std::string end = "</KEYMAPPINGS>\n";
    std::string deep = root, tooDeep = root, tooLarge = root + soundEntries() + "<!--", tooMany = root;
    for (int i = 0; i < 80000; ++i) // within the size limit, never closed
        deep += "<a>";
    for (int i = 0; i < keymapfile::kMaxDepth; ++i)
        tooDeep += "<a>";
    for (int i = 0; i < keymapfile::kMaxDepth; ++i)
        tooDeep += "</a>";
    tooDeep += end;
    tooLarge += std::string (keymapfile::kMaxSize, '-') + "-->" + end;
    for (int i = 0; i < keymapfile::kMaxElements; ++i)
        tooMany += juce::String::formatted ("<MAPPING commandId=\"1001\" key=\"ctrl + #%x\"/>", 0x10000 + i).toStdString();
    tooMany += end;
    ASSERT_LE (deep.size(), static_cast<size_t> (keymapfile::kMaxSize));
    ASSERT_LE (tooMany.size(), static_cast<size_t> (keymapfile::kMaxSize));

    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {
        { "nested 80,000 deep", deep },
        { "nested one level too deep", tooDeep },
        { "larger than the limit", tooLarge },
        { "more entries than the limit", tooMany },
        { "an entry with an entry in it", root + "<MAPPING commandId=\"1001\" key=\"ctrl + W\"><MAPPING commandId=\"1001\" key=\"ctrl + E\"/></MAPPING>" + end },
        { "a command the editor does not know", root + soundEntries() + "<MAPPING commandId=\"7777\" key=\"ctrl + E\"/>" + end },
        { "a command that is no number", root + "<MAPPING commandId=\"zz1001\" key=\"ctrl + E\"/>" + end },
        { "no command", root + "<MAPPING key=\"ctrl + E\"/>" + end },
        { "no key", root + "<MAPPING commandId=\"1001\" key=\"\"/>" + end },
        { "an entry of another kind", root + soundEntries() + "<NOTE commandId=\"1001\" key=\"ctrl + E\"/>" + end },
        { "text among the entries", root + soundEntries() + "words" + end },
        { "another root", "<KEYS>" + soundEntries() + "</KEYS>" },
        { "not XML", "<KEYMAPPINGS basedOnDefaults=\"1\"><MAPP" },
        { "never closed", root + soundEntries() },
        { "closed once too often", root + soundEntries() + end + end },
        { "a document type", "<!DOCTYPE KEYMAPPINGS [<!ENTITY e \"<a><a></a></a>\">]>\n" + root + "&e;" + end },
        { "a reference the reader would take as markup", root + "&<a><a><a>;" + end },
        { "character data", root + "<![CDATA[<a>]]>" + end },
        { "a processing instruction before text in an element", root + "<?x?>words" + end },
        { "a NUL byte", root + soundEntries() + std::string (1, '\0') + end },
        { "invalid UTF-8", root + "<MAPPING commandId=\"1001\" description=\"\xff\" key=\"ctrl + E\"/>" + end },
        { "attributes not apart", root + "<MAPPING commandId=\"1001\"key=\"ctrl + E\"/>" + end },
        { "empty", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (parse (c.text), nullptr) << c.what;

    // What the cases are built on is taken.
    EXPECT_NE (parse (root + soundEntries() + end), nullptr);
}

// Every key that the key map editor can record, with every set of modifiers, is written to the key
// map file and read back from it as the same key, by the framework's reader: also those whose
// text in the framework reads as another key (a key typing "/" with a modifier, which the
// framework writes as "/" alone; the keypad's Delete, which it reads as Delete).
TEST_F (KeyMapFileTest, EveryKeyReadsBackAsItself)
{
    using juce::KeyPress;
    // What a key press can carry: a character and the key code it types (with the window system's
    // key symbol for keys that type nothing), or the code of a key with a name, a function key or a
    // key of the keypad.
    std::vector<KeyPress> keys;
    for (int c = 1; c < 0x250; ++c)
        keys.emplace_back (c, juce::ModifierKeys(), static_cast<juce::juce_wchar> (c));
    for (int c : { 0x436, 0x20ac, 0xfffd, 0x1f600, 0x10ffff })
        keys.emplace_back (c, juce::ModifierKeys(), static_cast<juce::juce_wchar> (c));
    for (int symbol : { 0xff61, 0xff67, 0x1008ff14 }) // Print, Menu, a media key
        keys.emplace_back (symbol);
    for (int code : { KeyPress::spaceKey, KeyPress::escapeKey, KeyPress::returnKey, KeyPress::tabKey, KeyPress::deleteKey, KeyPress::backspaceKey,
                      KeyPress::insertKey, KeyPress::upKey, KeyPress::downKey, KeyPress::leftKey, KeyPress::rightKey, KeyPress::pageUpKey,
                      KeyPress::pageDownKey, KeyPress::homeKey, KeyPress::endKey, KeyPress::playKey, KeyPress::stopKey, KeyPress::fastForwardKey,
                      KeyPress::rewindKey, KeyPress::numberPadAdd, KeyPress::numberPadSubtract, KeyPress::numberPadMultiply, KeyPress::numberPadDivide,
                      KeyPress::numberPadSeparator, KeyPress::numberPadDecimalPoint, KeyPress::numberPadEquals, KeyPress::numberPadDelete })
        keys.emplace_back (code);
    for (int n = 0; n < 10; ++n)
        keys.emplace_back (KeyPress::numberPad0 + n);
    for (int n = 0; n < 16; ++n)
        keys.emplace_back (KeyPress::F1Key + n);
    for (int n = 0; n < 8; ++n)
        keys.emplace_back (KeyPress::F17Key + n);
    for (int n = 0; n < 11; ++n)
        keys.emplace_back (KeyPress::F25Key + n);
    keys.emplace_back (KeyPress::numberPadDivide, juce::ModifierKeys(), '/'); // the keypad's slash types one
    // The character of a press as it comes, but none for a capital without Shift, which the
    // framework takes for a mistake.
    const auto typed = [] (const KeyPress& key, int modifiers) {
        const juce::juce_wchar c = key.getTextCharacter();
        return juce::CharacterFunctions::isUpperCase (c) && (modifiers & juce::ModifierKeys::shiftModifier) == 0 ? 0 : c;
    };

    const juce::File folder = juce::File::createTempFile ("z74-keys");
    ASSERT_TRUE (folder.createDirectory());
    const juce::File file = folder.getChildFile ("Z74Edit.keys");
    using Mods = juce::ModifierKeys;
    const int shift = Mods::shiftModifier, ctrl = Mods::ctrlModifier, alt = Mods::altModifier;
    for (const int modifiers : { 0, shift, ctrl, alt, ctrl | shift, ctrl | alt, shift | alt, ctrl | shift | alt })
    {
        // In files of some hundreds of keys, as the file's limits allow.
        for (size_t first = 0; first < keys.size(); first += 400)
        {
            mappings().resetToDefaultMappings();
            for (size_t k = first; k < std::min (keys.size(), first + 400); ++k)
                mappings().addKeyPress (juce::StandardApplicationCommandIDs::quit,
                                        KeyPress (keys[k].getKeyCode(), Mods (modifiers), typed (keys[k], modifiers)));
            const juce::Array<KeyPress> assigned = mappings().getKeyPressesAssignedToCommand (juce::StandardApplicationCommandIDs::quit);
            const std::string text = keyMapText (*keyMapElement (mappings()));
            ASSERT_TRUE (replaceFileWith (file, text.data(), text.size()));

            const std::unique_ptr<juce::XmlElement> read = readKeyMapFile (file, manager);
            ASSERT_NE (read, nullptr) << "modifiers " << modifiers;
            mappings().clearAllKeyPresses();
            ASSERT_TRUE (mappings().restoreFromXml (*read));
            const juce::Array<KeyPress> back = mappings().getKeyPressesAssignedToCommand (juce::StandardApplicationCommandIDs::quit);
            // The same keys (a key the framework adds twice, told apart only by the character
            // it types, which no key map file holds, aside).
            for (const KeyPress& key : assigned)
                EXPECT_TRUE (back.contains (key)) << "key code 0x" << juce::String::toHexString (key.getKeyCode()) << " modifiers " << modifiers
                                                  << " written as \"" << keyText (key) << "\"";
            for (const KeyPress& key : back)
                EXPECT_TRUE (assigned.contains (key)) << "read 0x" << juce::String::toHexString (key.getKeyCode()) << " modifiers "
                                                      << key.getModifiers().getRawFlags() << " from \"" << keyText (key) << "\"";
        }
    }
    folder.deleteRecursively();
}

TEST_F (KeyMapFileTest, AFileIsReadNoFurtherThanTheLimit)
{
    const juce::File folder = juce::File::createTempFile ("z74-keys");
    ASSERT_TRUE (folder.createDirectory());
    const juce::File file = folder.getChildFile ("Z74Edit.keys");
    EXPECT_EQ (readKeyMapFile (file, manager), nullptr); // missing
    ASSERT_TRUE (file.replaceWithText ("<KEYMAPPINGS basedOnDefaults=\"1\">" + soundEntries() + "</KEYMAPPINGS>"));
    EXPECT_NE (readKeyMapFile (file, manager), nullptr);
    // A file without end.
    EXPECT_EQ (readKeyMapFile (juce::File ("/dev/zero"), manager), nullptr);
    folder.deleteRecursively();
}
} // namespace
