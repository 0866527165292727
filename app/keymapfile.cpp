#include "app/keymapfile.h"

#include <cstring>
#include <utility>

using namespace keymapfile;

namespace
{
// The characters of a tag or attribute name (of plain ASCII), and those it may start with.
bool isNameStart (char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':'; }
bool isNameChar (char c) { return isNameStart (c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

bool isBlank (char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool startsWith (const char* text, size_t size, size_t at, const char* prefix)
{
    const size_t length = std::strlen (prefix);
    return size - at >= length && std::memcmp (text + at, prefix, length) == 0;
}

// The position just past the first occurrence of mark from at on, or 0 when there is none.
size_t pastMark (const char* text, size_t size, size_t at, const char* mark)
{
    const size_t length = std::strlen (mark);
    for (size_t i = at; i + length <= size; ++i)
        if (std::memcmp (text + i, mark, length) == 0)
            return i + length;
    return 0;
}

// Skips the reference at text[i] ('&'): one of the five named ones, or the number of a character
// ("&#65;", "&#x41;"). False for anything else, which the framework's reader would look up in a
// document type and could read as markup.
bool skipReference (const char* text, size_t size, size_t& i)
{
    for (const char* named : { "&amp;", "&quot;", "&apos;", "&lt;", "&gt;" })
        if (startsWith (text, size, i, named))
        {
            i += std::strlen (named);
            return true;
        }
    size_t j = i + 1;
    if (j >= size || text[j] != '#')
        return false;
    ++j;
    const bool hex = j < size && (text[j] == 'x' || text[j] == 'X');
    if (hex)
        ++j;
    const size_t first = j;
    long value = 0;
    for (; j < size && j - first < 8; ++j)
    {
        const int digit = juce::CharacterFunctions::getHexDigitValue (static_cast<juce::juce_wchar> (static_cast<unsigned char> (text[j])));
        if (digit < 0 || (! hex && digit > 9))
            break;
        value = value * (hex ? 16 : 10) + digit;
    }
    if (j == first || j >= size || text[j] != ';' || value < 1 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    i = j + 1;
    return true;
}

// Whether a text has a shape that the framework's XML reader takes with its recursion bounded
// and its loops ending: start tags "<name attribute="value" ...>" or ".../>" with XML names of
// plain ASCII and their attributes separated by blanks, end tags, comments, processing
// instructions outside the elements (the XML declaration), text, and the references of
// skipReference; at most kMaxElements elements, nested at most kMaxDepth deep, every one closed.
// Anything else fails here, before the reader could read it otherwise than it is counted.
bool hasBoundedShape (const char* text, size_t size)
{
    int depth = 0, elements = 0;
    size_t i = 0;
    while (i < size)
    {
        const char c = text[i];
        if (c == '&')
        {
            if (! skipReference (text, size, i))
                return false;
            continue;
        }
        if (c != '<')
        {
            ++i;
            continue;
        }
        // A processing instruction only outside the elements: inside one, the framework's reader
        // skips it and then goes back before it for the text that follows, for ever.
        if (startsWith (text, size, i, "<!--") || (depth == 0 && startsWith (text, size, i, "<?")))
        {
            const bool comment = text[i + 1] == '!';
            i = pastMark (text, size, i + (comment ? 4 : 2), comment ? "-->" : "?>");
            if (i == 0)
                return false;
            continue;
        }
        if (startsWith (text, size, i, "</"))
        {
            i = pastMark (text, size, i + 2, ">");
            if (i == 0 || --depth < 0)
                return false;
            continue;
        }

        ++i;
        if (i >= size || ! isNameStart (text[i]) || ++elements > kMaxElements)
            return false;
        while (i < size && isNameChar (text[i]))
            ++i;
        for (;;)
        {
            const size_t nameEnd = i;
            while (i < size && isBlank (text[i]))
                ++i;
            if (i >= size)
                return false;
            if (text[i] == '>')
            {
                ++i;
                if (++depth > kMaxDepth)
                    return false;
                break;
            }
            if (text[i] == '/')
            {
                if (i + 1 >= size || text[i + 1] != '>')
                    return false;
                i += 2;
                break;
            }
            if (i == nameEnd || ! isNameStart (text[i]))
                return false;
            while (i < size && isNameChar (text[i]))
                ++i;
            while (i < size && isBlank (text[i]))
                ++i;
            if (i >= size || text[i] != '=')
                return false;
            ++i;
            while (i < size && isBlank (text[i]))
                ++i;
            if (i >= size || (text[i] != '"' && text[i] != '\''))
                return false;
            const char quote = text[i++];
            while (i < size && text[i] != quote)
            {
                if (text[i] == '<')
                    return false;
                if (text[i] != '&')
                    ++i;
                else if (! skipReference (text, size, i))
                    return false;
            }
            if (i >= size)
                return false;
            ++i;
        }
    }
    return depth == 0;
}

bool isKnownCommand (const juce::String& id, const juce::ApplicationCommandManager& commands)
{
    return id.isNotEmpty() && id.length() <= 8 && id.containsOnly ("0123456789abcdefABCDEF")
           && commands.getCommandForID (id.getHexValue32()) != nullptr;
}

// Whether the framework's reader reads the text as this key: the same code (a letter in either
// case, as the framework compares keys) and the same modifiers.
bool readsAs (const juce::String& text, const juce::KeyPress& key) { return juce::KeyPress::createFromDescription (text) == key; }

// A key press that the file can hold: one that reads back as itself when written.
bool isKeyDescription (const juce::String& text)
{
    const juce::KeyPress key = juce::KeyPress::createFromDescription (text);
    return key.isValid() && readsAs (keyText (key), key);
}

bool isSoundEntry (const juce::XmlElement& entry, const juce::ApplicationCommandManager& commands)
{
    const juce::String& tag = entry.getTagName();
    return (tag == "MAPPING" || tag == "UNMAPPING") && entry.getFirstChildElement() == nullptr
           && isKnownCommand (entry.getStringAttribute ("commandId"), commands) && isKeyDescription (entry.getStringAttribute ("key"));
}
} // namespace

std::unique_ptr<juce::XmlElement> parseKeyMap (const char* text, size_t size, const juce::ApplicationCommandManager& commands)
{
    if (text == nullptr || size > static_cast<size_t> (kMaxSize))
        return {};
    const std::string_view body = withoutByteOrderMark ({ text, size });
    text = body.data();
    size = body.size();
    if (std::memchr (text, 0, size) != nullptr || ! juce::CharPointer_UTF8::isValidString (text, static_cast<int> (size))
        || ! hasBoundedShape (text, size))
        return {};

    std::unique_ptr<juce::XmlElement> keyMap = juce::XmlDocument::parse (juce::String::fromUTF8 (text, static_cast<int> (size)));
    if (keyMap == nullptr || keyMap->getTagName() != "KEYMAPPINGS")
        return {};
    for (const juce::XmlElement* entry : keyMap->getChildIterator())
        if (! isSoundEntry (*entry, commands))
            return {};
    return keyMap;
}

juce::String keyText (const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    if (code == 0)
        return {};
    const juce::KeyPress bare (code, key.getModifiers(), 0);
    const juce::String framework = bare.getTextDescription();
    if (readsAs (framework, bare))
        return framework;
    // The framework's text of the modifiers alone: that of a letter with them, without the letter.
    const juce::String modifiers = juce::KeyPress ('A', key.getModifiers(), 0).getTextDescription().dropLastCharacters (1);
    if (code > 0)
        return modifiers + "#" + juce::String::toHexString (code);
    // The keys that the framework reads by their names but does not write, their codes being below
    // zero on this platform.
    const std::pair<int, const char*> named[] = {
        { juce::KeyPress::playKey, "play" },
        { juce::KeyPress::stopKey, "stop" },
        { juce::KeyPress::fastForwardKey, "fast forward" },
        { juce::KeyPress::rewindKey, "rewind" },
    };
    for (const auto& [namedCode, name] : named)
        if (code == namedCode)
            return modifiers + name;
    return framework;
}

std::unique_ptr<juce::XmlElement> keyMapElement (const juce::KeyPressMappingSet& mappings)
{
    juce::ApplicationCommandManager& commands = mappings.getCommandManager();
    juce::KeyPressMappingSet defaults (commands);
    defaults.resetToDefaultMappings();

    auto keyMap = std::make_unique<juce::XmlElement> ("KEYMAPPINGS");
    keyMap->setAttribute ("basedOnDefaults", true);
    const auto add = [&] (const char* tag, juce::CommandID id, const juce::KeyPress& key) {
        juce::XmlElement* entry = keyMap->createNewChildElement (tag);
        entry->setAttribute ("commandId", juce::String::toHexString (static_cast<int> (id)));
        entry->setAttribute ("description", commands.getDescriptionOfCommand (id));
        entry->setAttribute ("key", keyText (key));
    };
    for (int i = 0; i < commands.getNumCommands(); ++i)
    {
        const juce::CommandID id = commands.getCommandForIndex (i)->commandID;
        for (const juce::KeyPress& key : mappings.getKeyPressesAssignedToCommand (id))
            if (! defaults.containsMapping (id, key))
                add ("MAPPING", id, key);
    }
    for (int i = 0; i < commands.getNumCommands(); ++i)
    {
        const juce::CommandID id = commands.getCommandForIndex (i)->commandID;
        for (const juce::KeyPress& key : defaults.getKeyPressesAssignedToCommand (id))
            if (! mappings.containsMapping (id, key))
                add ("UNMAPPING", id, key);
    }
    return keyMap;
}

std::string keyMapText (const juce::XmlElement& keyMap)
{
    juce::XmlElement::TextFormat format;
    format.addDefaultHeader = true;
    format.dtd = {};
    return keyMap.toString (format).toStdString();
}

std::unique_ptr<juce::XmlElement> readKeyMapFile (const juce::File& file, const juce::ApplicationCommandManager& commands, FileRead* found)
{
    std::string text;
    const FileRead read = readDataFile (file, static_cast<size_t> (kMaxSize), text);
    if (found != nullptr)
        *found = read;
    if (read != FileRead::Read)
        return {};
    return parseKeyMap (text.data(), text.size(), commands);
}
