#pragma once
// Reading and writing the key map file: the framework's key-mapping XML, a root "KEYMAPPINGS"
// with one "MAPPING" or "UNMAPPING" element per key press added to or removed from a command's
// default keys. The file comes from outside: its size and shape are checked before the
// framework's XML reader sees it, and then its content, so that only a key map of the editor's
// own commands reaches the key mappings.

#include "model/files/filestore.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstddef>
#include <memory>
#include <string>

namespace keymapfile
{
// A key map of every command with several keys each holds a few hundred elements in some tens of
// kB, nested two levels deep.
inline constexpr int kMaxSize = 256 * 1024; // bytes
inline constexpr int kMaxElements = 1000;   // the root and its entries
inline constexpr int kMaxDepth = 8;
} // namespace keymapfile

// The key map in text (size bytes, as the file holds it; a UTF-8 byte order mark is skipped) as
// the element to restore the key mappings from, or null when it is not a sound key map: larger
// than kMaxSize, not valid UTF-8 or holding a NUL, of a shape the check does not take (more
// elements than kMaxElements, nested deeper than kMaxDepth, a document type, a character data
// section, a processing instruction inside an element, a reference other than the five named
// ones and a character number), not XML, a root other than "KEYMAPPINGS", or an entry that is
// not a "MAPPING" or "UNMAPPING" without children, names a command that commands does not know,
// or a key that keyText does not write back as a text that reads as it.
std::unique_ptr<juce::XmlElement> parseKeyMap (const char* text, size_t size, const juce::ApplicationCommandManager& commands);

// A key's text in the key map file, which the framework's reader (KeyPress::createFromDescription)
// reads back as the same key: the framework's own text where it does so; else, with the same
// modifiers, the key code in the framework's "#" form (the keypad's Delete, which the framework
// writes as "numpad delete" and reads as Delete) or, for a key with a name but a code below zero
// (the media keys here), its name. The character a key types is left out, as the framework's
// reader gives none: the framework writes any key that types "/" as "/" alone, whatever its
// modifiers. Empty for a key with code 0 (none).
juce::String keyText (const juce::KeyPress& key);

// The element of the key map file for the key mappings: as the framework's createXml (true) makes
// it (the keys added to the default keys and those removed from them), each key in keyText.
std::unique_ptr<juce::XmlElement> keyMapElement (const juce::KeyPressMappingSet& mappings);

// The text of the key map file for such an element: UTF-8 XML with the XML declaration and no
// document type.
std::string keyMapText (const juce::XmlElement& keyMap);

// Reads a key map file with parseKeyMap. Null as there, and for a file that is missing or refused
// (readDataFile: not a regular file, or larger than kMaxSize, which is not read at all); what the
// read found goes to found, when given.
std::unique_ptr<juce::XmlElement> readKeyMapFile (const juce::File& file, const juce::ApplicationCommandManager& commands,
                                                  FileRead* found = nullptr);
